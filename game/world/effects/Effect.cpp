/*
 * Runs an effect from Activate through Update to Deactivate. While the running flag is set, Update
 * first copies the followed actor's place, then adds the elapsed time and calls the virtual
 * Deactivate once the duration is reached. Changes to the scene node are made under the graphics
 * section.
 */
#include "game/world/effects/Effect.h"

#include "game/base/EngineApis.h"
#include "game/base/SceneFace.h"
#include "game/world/effects/EffectPool.h"
#include "game/world/effects/EffectScene.h"

#include <TorvaneApi/Component.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

namespace
{

/// The node the component wraps, or null.
TorvaneApi::INode* WrappedNode(TorvaneApi::IComponent* component)
{
    // A wrapped object that is not a node also gives null, and ShowNode then does nothing.
    return component == nullptr ? nullptr : dynamic_cast<TorvaneApi::INode*>(component->GetWrappedObject());
}

}

CEffect::CEffect(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                 const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : Axilane::CActor(name, theScriptingObject, theTypeName, theFactory)
{
}

CEffect::~CEffect()
{
    // The pool's lists hold plain pointers, so this one must be erased before it dangles.
    if (Pool != nullptr)
        Pool->Forget(this);
}

void CEffect::SetPosition(const TorvaneMath::CVector3& place)
{
    Axilane::CActor::SetPosition(place);
    if (NodeComponent == nullptr)
        return;
    // The component moves the scene node, which the render thread walks.
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    NodeComponent->SetPosition(place);
}

void CEffect::SetFollowTarget(TorvaneApi::IActor* target) { FollowTarget = target; }

void CEffect::ShowNode(bool show)
{
    TorvaneApi::INode* node = WrappedNode(NodeComponent);
    if (node == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    node->SetVisible(show, true);
}

void CEffect::Activate()
{
    ShowNode(true);
    Active = true;
    ActiveMilliseconds = 0;
}

// The pool also calls this on an effect it has just made, so it must work without an earlier
// Activate.
void CEffect::Deactivate()
{
    ShowNode(false);
    Active = false;
    // A pooled effect waits for its next use: it must not keep following an
    // actor that may be gone by then.
    FollowTarget = nullptr;
    if (!FollowUp)
        return;
    // Copied first because SetFollowUp overwrites it. Once cleared, a second Deactivate spawns
    // nothing.
    const std::int32_t followUpType = FollowUpType;
    SetFollowUp(kNoEffectType);
    if (auto* effects = SceneFace<IEffectScene>())
        effects->SpawnEffect(followUpType, GetPosition(), nullptr, false, 0);
}

void CEffect::Update(int elapsedMilliseconds)
{
    Axilane::CActor::Update(elapsedMilliseconds);
    if (!Active)
        return;
    // Moved before the duration check, so a follow-up spawned in this update starts at the
    // target's latest place.
    if (FollowTarget != nullptr)
        SetPosition(FollowTarget->GetPosition());
    if (!Timed)
        return;
    // With 33 ms updates, an 80 ms effect counts 33, 66, 99 and stops in the third.
    ActiveMilliseconds += elapsedMilliseconds;
    if (ActiveMilliseconds >= Duration)
        Deactivate();
}

void CEffect::SetTimed(bool timed, std::int16_t durationMilliseconds)
{
    Timed = timed;
    Duration = durationMilliseconds;
}

void CEffect::SetFollowUp(std::int32_t type)
{
    FollowUpType = type;
    FollowUp = type != kNoEffectType;
}

}
