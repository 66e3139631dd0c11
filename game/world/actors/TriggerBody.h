#ifndef ASHGRAVE_TRIGGERBODY_H
#define ASHGRAVE_TRIGGERBODY_H

// What a trigger area shows of itself in the scene: a node and a primitive
// mesh (a sphere or a box drawn in a trigger material), and the "Node" and
// "MeshInstance" components that stand for them in the trigger. A trigger
// that a scene file adds gets its components from the scene; one that game
// code makes gets them from its factory, which keeps them here and takes
// them down again. The members watch their components: one removed by
// someone else reads as none.
//
// A box area is the primitive box mesh (edge 1, centred on the node) as the
// trigger's node places, turns and scales it: a designer sizes the box by
// scaling the node in the editor, and sees the area he gets.

#include <Core/WatchedPointer.h>
#include <TorvaneApi/Component.h>
#include <TorvaneMath/Vector3.h>

namespace TorvaneApi
{
class INode;
}

namespace Ashgrave
{

/// The node and mesh-instance components of a trigger area.
class CTriggerBody
{
public:
    virtual ~CTriggerBody() = default;

    /// The node component the trigger's factory made; null until set.
    TorvaneApi::IComponent* GetNodeComponent() const { return nodeComponent.Get(); }
    /// Keeps (or, with null, forgets) the node component.
    void SetNodeComponent(TorvaneApi::IComponent* component) { nodeComponent = component; }
    /// The mesh-instance component the trigger's factory made; null until set.
    TorvaneApi::IComponent* GetMeshInstanceComponent() const { return meshInstanceComponent.Get(); }
    /// Keeps (or, with null, forgets) the mesh-instance component.
    void SetMeshInstanceComponent(TorvaneApi::IComponent* component) { meshInstanceComponent = component; }

    /// Notes a "Node" component attached to the trigger, the first while none is noted.
    void NoteAttachedComponent(TorvaneApi::IComponent* component);
    /// Forgets the component when it is one it keeps (it is being detached).
    void ForgetBodyComponent(const TorvaneApi::IComponent* component);
    /// The node the area stands on: the node component's node, else the
    /// node of the noted "Node" component (a scene file's); null when none.
    TorvaneApi::INode* FindAreaNode() const;

private:
    Core::CWatchedPointer<TorvaneApi::IComponent> nodeComponent;
    Core::CWatchedPointer<TorvaneApi::IComponent> meshInstanceComponent;
    Core::CWatchedPointer<TorvaneApi::IComponent> attachedNodeComponent;   ///< a scene file's "Node"
};

/// Whether `point` lies in the box area of a trigger: the unit box of its
/// node (placed, turned and scaled as the node is in the world), or,
/// without a node, the cube of half edge `halfEdge` around `centre`,
/// aligned with the world's axes. A point on a face counts as inside.
bool BoxAreaHolds(TorvaneApi::INode* node, const TorvaneMath::CVector3& centre, float halfEdge,
                  const TorvaneMath::CVector3& point);

}

#endif
