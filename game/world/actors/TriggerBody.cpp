/*
 * Keeps watched pointers to a trigger's components and finds the node behind them, whose place,
 * turn and scale shape the box a point is tested against.
 */
#include "game/world/actors/TriggerBody.h"

#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneMath/Quaternion.h>

#include <cmath>

namespace Ashgrave
{

namespace
{

/// Half the edge of the primitive box mesh.
constexpr float kMeshHalfEdge = 0.5f;

TorvaneApi::INode* NodeOf(TorvaneApi::IComponent* component)
{
    auto* node = dynamic_cast<TorvaneApi::IComponentNode*>(component);
    return node != nullptr ? node->GetComponentObject() : nullptr;
}

}

void CTriggerBody::NoteAttachedComponent(TorvaneApi::IComponent* component)
{
    if (component != nullptr && attachedNodeComponent.Get() == nullptr && component->GetTypeName() == "Node")
        attachedNodeComponent = component;
}

void CTriggerBody::ForgetBodyComponent(const TorvaneApi::IComponent* component)
{
    if (component == nullptr)
        return;
    // Separate tests, since one component can sit in two members, as when a factory's node
    // component was also noted on attaching.
    if (component == nodeComponent.Get())
        nodeComponent = nullptr;
    if (component == meshInstanceComponent.Get())
        meshInstanceComponent = nullptr;
    if (component == attachedNodeComponent.Get())
        attachedNodeComponent = nullptr;
}

TorvaneApi::INode* CTriggerBody::FindAreaNode() const
{
    if (TorvaneApi::INode* node = NodeOf(nodeComponent.Get()))
        return node;
    // Reached also when the factory's component is set but yields no node.
    return NodeOf(attachedNodeComponent.Get());
}

bool BoxAreaHolds(TorvaneApi::INode* node, const TorvaneMath::CVector3& centre, float halfEdge,
                  const TorvaneMath::CVector3& point)
{
    TorvaneMath::CVector3 local = point - centre;
    TorvaneMath::CVector3 half(halfEdge, halfEdge, halfEdge);
    if (node != nullptr)
    {
        const TorvaneMath::CVector3 scale = node->GetAbsoluteScale();
        // Only the move and the turn are undone here; the scale goes into the half extents, so a
        // zero scale divides nothing.
        local = node->GetAbsoluteOrientation().UnitInverse() * (point - node->GetAbsolutePosition());
        // A scale of (4, 2, -6) gives half extents (2, 1, 3); without fabs a mirrored axis would
        // hold no point.
        half = TorvaneMath::CVector3(std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)) * kMeshHalfEdge;
    }
    return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y && std::fabs(local.z) <= half.z;
}

}
