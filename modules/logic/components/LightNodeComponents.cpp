#include "logic/components/LightNodeComponents.h"

#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsNodes.h>

using TorvaneApi::ILight;
using TorvaneApi::INode;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

namespace Axilane
{

// ---- CComponentLight ------------------------------------------------------------

const Core::CPropertyTable& CComponentLight::ClassProperties()
{
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentLight", ".\\ComponentLight.cpp"), kPlaceable), "Object",
                  Core::CPT_LIGHT, "The light, by name", &CComponentLight::componentObject,
                  &TorvaneApi::IGraphicsInterface::LightGet)
            .Build();
    return table;
}

void CComponentLight::SetVisible(bool shown)
{
    ShownLinked(shown, [](ILight& light, bool flag) { light.SetVisible(flag); });
}

CVector3& CComponentLight::GetPosition()
{
    return Refreshed(position, [](ILight& light) { return light.GetPosition(); });
}

CVector3& CComponentLight::GetScale()
{
    // Only the range has a place in the scale; the other two stay as cached.
    Refreshed(scale.x, [](ILight& light) { return light.GetAttenuationRange(); });
    return scale;
}

void CComponentLight::SetPosition(const CVector3& value)
{
    Forwarded(position, value, [](ILight& light, const CVector3& v) { light.SetPosition(v); });
}

void CComponentLight::SetScale(const CVector3& value)
{
    Forwarded(scale, value, [](ILight& light, const CVector3& v) {
        light.SetAttenuation(v.x, light.GetAttenuationConstant(), light.GetAttenuationLiniar(),
                             light.GetAttenuationQuadric());
    });
}

CVector3& CComponentLight::GetDirection()
{
    return Refreshed(direction, [](ILight& light) { return light.GetDirection(); });
}

void CComponentLight::SetDirection(const CVector3& value)
{
    Forwarded(direction, value, [](ILight& light, const CVector3& v) { light.SetDirection(v); });
}

// ---- CComponentNode -------------------------------------------------------------

const Core::CPropertyTable& CComponentNode::ClassProperties()
{
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentNode", ".\\ComponentNode.cpp"), kPlaceable), "Object", Core::CPT_NODE,
                  "The scene node, by name", &CComponentNode::componentObject,
                  &TorvaneApi::IGraphicsInterface::NodeGet)
            .Build();
    return table;
}

void CComponentNode::SetVisible(bool shown)
{
    // What hangs on the node's children belongs to the actor too.
    ShownLinked(shown, [](INode& node, bool flag) { node.SetVisible(flag, true); });
}

CVector3& CComponentNode::GetPosition()
{
    // Read as often as the node is moved (a unit reads where it stands
    // before each step): the kept read goes to the renderer's node at once.
    if (const void* target = kept.target.Get())
        return position = kept.calls->read(target);
    return ReadFirst();
}

CVector3& CComponentNode::ReadFirst()
{
    INode* node = componentObject.Get();
    if (node == nullptr)
        return position;
    KeepMove(*node);
    return position = node->GetPosition();
}

CQuaternion& CComponentNode::GetOrientation()
{
    return Refreshed(orientation, [](INode& node) { return node.GetOrientation(); });
}

CVector3& CComponentNode::GetScale()
{
    return Refreshed(scale, [](INode& node) { return node.GetScale(); });
}

void CComponentNode::SetPosition(const CVector3& value)
{
    // Called for every moving actor each frame: the move kept at the first
    // one reaches the renderer's node at once, without reading the link or
    // the node's API object (each a cache miss on a frame of many actors).
    if (void* target = kept.target.Get())
        kept.calls->move(target, value);
    else
        MoveFirst(value);
}

void CComponentNode::MoveFirst(const CVector3& value)
{
    INode* node = componentObject.Get();
    if (node == nullptr)
    {
        position = value;
        return;
    }
    KeepMove(*node);
    kept.calls->move(kept.target.Get(), value);
}

void CComponentNode::KeepMove(INode& node)
{
    TorvaneApi::SPositionMove move = node.GetPositionMove();
    if (move.calls == nullptr || move.calls->move == nullptr || move.calls->read == nullptr)
    {
        // A node without plain calls of its own moves through SetPosition,
        // and is read through GetPosition.
        static const TorvaneApi::SPositionCalls kThroughTheNode{
            [](void* target, const CVector3& v) { static_cast<INode*>(target)->SetPosition(v); },
            [](const void* target) { return static_cast<INode*>(const_cast<void*>(target))->GetPosition(); }};
        move.target = &node;
        move.calls = &kThroughTheNode;
    }
    kept.calls = move.calls;
    // The target is the node's own (its renderer's node): it goes with the node.
    kept.target.Set(move.target, &node);
}

void CComponentNode::SetComponentObject(INode* object)
{
    componentObject = object;
    kept.target.Reset();
}

void CComponentNode::SetOrientation(const CQuaternion& value)
{
    Forwarded(orientation, value, [](INode& node, const CQuaternion& q) { node.SetOrientation(q); });
}

void CComponentNode::SetScale(const CVector3& value)
{
    Forwarded(scale, value, [](INode& node, const CVector3& v) { node.SetScale(v); });
}

// ---- creators ----------------------------------------------------------------------

void AddLightAndNodeComponents(SceneComponentCreators& creators)
{
    creators["Light"] = &CreateSceneComponent<CComponentLight>;
    creators["Node"] = &CreateSceneComponent<CComponentNode>;
}

}
