#include "game/world/effects/EffectNodeSetup.h"

#include "game/base/CriticalSectionLock.h"
#include "game/base/EngineApis.h"
#include "game/world/actors/factories/GameActorFactory.h"
#include "game/world/effects/Effect.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneMath/Vector3.h>

namespace Ashgrave
{

namespace
{

const char* const kEffectNodeSource = ".\\EffectNodeSetup";

/// Where a particle effect waits until it is placed.
const TorvaneMath::CVector3 kAsidePlace(0.0f, 1000.0f, 0.0f);

}

CEffectNodeSetup::CEffectNodeSetup(TorvaneApi::IGraphicsInterface* theGraphics, TorvaneApi::ILogicInterface* theLogic)
    : graphics(theGraphics), logic(theLogic)
{
}

CEffectNodeSetup::CEffectNodeSetup()
    : CEffectNodeSetup(EngineApis().GetGraphics(), EngineApis().GetLogic())
{
}

void CEffectNodeSetup::RequireInterfaces(const char* function) const
{
    if (graphics == nullptr || logic == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "An effect needs the graphics and the logic interface",
                            function, kEffectNodeSource, __LINE__);
}

void CEffectNodeSetup::SetUp(CEffect& effect, const SEffectNodeParts& parts) const
{
    RequireInterfaces("CEffectNodeSetup::SetUp");
    MarkInstanced(effect);
    effect.SetSerializable(false);
    if (parts.effectType != CEffect::kNoEffectType)
        effect.SetEffectType(parts.effectType);
    TorvaneApi::INode* node = AddNode(effect, parts);
    try
    {
        AddNodeComponent(effect, *node, parts);
    }
    catch (...)
    {
        // Once the effect's component stands for the node, the effect's
        // removal takes the node down; before that nobody would.
        if (!WrapsNode(effect.GetNodeComponent(), node))
            RemoveNode(node);
        throw;
    }
    effect.SetAutomaticUpdate(false);
    if (parts.setsDuration)
        effect.SetTimed(parts.timed, parts.duration);
}

TorvaneApi::INode* CEffectNodeSetup::AddNode(CEffect& effect, const SEffectNodeParts& parts) const
{
    const std::string& effectName = effect.GetName();
    // The render thread walks the scene graph while it draws a frame.
    CCriticalSectionLock held(graphics->GetCriticalSection());
    TorvaneApi::INode* node = graphics->NodeAdd(graphics->NodeGetUniqueName(effectName + "Node"));
    try
    {
        MarkInstanced(*node);
        node->SetSerializable(false);
        if (parts.beforeSceneRoot)
            parts.beforeSceneRoot(effect, *node);
        graphics->NodeGet("SceneRoot")->AddChildNode(node);
        if (parts.afterSceneRoot)
            parts.afterSceneRoot(effect, *node);
    }
    catch (...)
    {
        // The effect does not hold the node yet: it goes here or never.
        RemoveNode(node);
        throw;
    }
    return node;
}

void CEffectNodeSetup::AddNodeComponent(CEffect& effect, TorvaneApi::INode& node, const SEffectNodeParts& parts) const
{
    const std::string name = logic->ComponentGetUniqueName(effect.GetName() + "NodeComp");
    TorvaneApi::IComponent* component = logic->ComponentAdd(name, "Node", nullptr);
    auto* nodeComponent = dynamic_cast<TorvaneApi::IComponentNode*>(component);
    if (nodeComponent == nullptr)
    {
        logic->ComponentRemove(component);
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "The logic module's \"Node\" component wraps no node",
                            "CEffectNodeSetup::SetUp", kEffectNodeSource, __LINE__);
    }
    // Held and linked from here on: a failure below takes component and node
    // down with the effect.
    effect.SetNodeComponent(component);
    nodeComponent->SetComponentObject(&node);
    MarkInstanced(*component);
    {
        CCriticalSectionLock held(graphics->GetCriticalSection());
        node.SetPropertyValue("Component", "True");
    }
    component->SetLocked(true);
    component->SetSerializable(false);
    if (parts.placeAside)
        component->SetPosition(kAsidePlace);
    effect.ComponentAdd(component);
}

void CEffectNodeSetup::TakeDownNode(CEffect& effect) const
{
    TorvaneApi::IComponent* component = effect.GetNodeComponent();
    if (!effect.IsInstanced() || component == nullptr || !component->IsInstanced())
        return;
    // Once the other modules have gone (the engine's end), the logic module's
    // own removal takes the component apart with the effect.
    if (graphics == nullptr || logic == nullptr)
        return;
    auto* nodeComponent = dynamic_cast<TorvaneApi::IComponentNode*>(component);
    TorvaneApi::INode* node = nodeComponent != nullptr ? nodeComponent->GetComponentObject() : nullptr;
    // A set-up that failed before the component joined the effect left it outside.
    if (component->GetParentActor() == &effect)
        effect.ComponentRemove(component);
    RemoveNode(node);
    logic->ComponentRemove(component);
    effect.SetNodeComponent(nullptr);
}

bool CEffectNodeSetup::WrapsNode(TorvaneApi::IComponent* component, const TorvaneApi::INode* node)
{
    auto* nodeComponent = dynamic_cast<TorvaneApi::IComponentNode*>(component);
    return nodeComponent != nullptr && node != nullptr && nodeComponent->GetComponentObject() == node;
}

void CEffectNodeSetup::RemoveNode(TorvaneApi::INode* node) const
{
    if (node == nullptr)
        return;
    CCriticalSectionLock held(graphics->GetCriticalSection());
    graphics->NodeRemove(node);
}

}
