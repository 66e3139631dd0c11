#ifndef PRISMANE_TRIGGEREDAREA_H
#define PRISMANE_TRIGGEREDAREA_H

// The API object of an area trigger. It keeps nothing of its own: every
// operation reads or writes the trigger at once. The trigger's manager owns
// the trigger; removing the trigger releases this object, which must not be
// used afterwards. Callers on other threads than the render thread hold the
// render critical section.

#include <TorvaneApi/Graphics.h>

namespace Prismane
{
class CAreaTrigger;
}

namespace TorvaneApi
{

class CTriggeredArea : public ITriggeredArea
{
public:
    /// Stands for `area` (borrowed); links nothing: the facade sets the link.
    explicit CTriggeredArea(Prismane::CAreaTrigger* theArea);

    /// The wrapped trigger.
    Prismane::CAreaTrigger* GetAreaTrigger() const { return area; }

    /// The trigger's link calls this when the trigger goes.
    void ReleaseApiObject() override { delete this; }

    /// Sets the shape (0 sphere, 1 box; any other is never entered).
    void SetShape(AREATRIGGER_SHAPE shape) override;
    /// Stores the type.
    void SetType(AREATRIGGER_TYPE type) override;
    /// Sets the size.
    void SetSize(const TorvaneMath::CVector3& size) override;
    /// The shape.
    AREATRIGGER_SHAPE GetShape() override;
    /// The type.
    AREATRIGGER_TYPE GetType() override;
    /// The size.
    TorvaneMath::CVector3 GetSize() override;
    /// Places the area.
    void SetPosition(const TorvaneMath::CVector3& position) override;
    /// The position.
    TorvaneMath::CVector3 GetPosition() override;
    /// Watches the node's scene node with the volume; a null or foreign node
    /// throws E_INVALID_POINTER (invalid pointer).
    void AddNodeToCheck(INode* node, OBJECT_BOUNDINGAREA_TYPE boundingType,
                        const TorvaneMath::CVector3& bounds) override;
    /// Stops watching the node; E_INVALID_POINTER for a null or foreign node.
    void RemoveNodeFromChecking(INode* node) override;
    /// Stops watching every node.
    void RemoveAllNodesFromChecking() override;
    /// Whether the node is watched; E_INVALID_POINTER for a null or foreign node.
    bool IsNodeRegisteredToCheck(INode* node) override;
    /// Whether the last check found the node inside; E_INVALID_POINTER for a null or foreign node.
    bool IsNodeInTriggerArea(INode* node) override;
    /// Reports to the callback (null: none).
    void SetCallback(ITriggeredAreaCallback* callback) override;
    /// The callback, or null.
    ITriggeredAreaCallback* GetCallback() override;
    /// Raises the events on the receiver (null: none).
    void SetEventableInterface(Core::IEventable* eventable) override;
    /// The receiver, or null.
    Core::IEventable* GetEventable() override;
    /// The event raised when a node enters.
    void SetObjectEnterEventId(short id) override;
    /// The event raised while a node is outside.
    void SetObjectLeaveEventId(short id) override;
    /// The event raised while a node stays inside.
    void SetObjectInEventId(short id) override;
    /// The event raised when a node enters.
    short GetObjectEnterEventId() override;
    /// The event raised while a node is outside.
    short GetObjectLeaveEventId() override;
    /// The event raised while a node stays inside.
    short GetObjectInEventId() override;

protected:
    /// An area has no properties: any name is "Property not found" of this class.
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CTriggeredArea"; }
    /// The graphics API's source file, as in its other failures.
    const char* PropertySourceFile() const override;

private:
    Prismane::CAreaTrigger* area;
};

}

#endif
