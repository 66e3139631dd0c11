/*
 * Holds the effect's state as plain members and leaves position and update to the engine's actor.
 * Starting and stopping only switch Active, which the pool compares before and after an update to
 * notice an effect that has ended.
 */
#include "effects/Effect.h"

namespace Ashgrave
{

// The frame of the effect actor: its behaviour follows with the effect pool.

CEffect::CEffect(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                 const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : Axilane::CActor(name, theScriptingObject, theTypeName, theFactory)
{
}

CEffect::~CEffect() = default;

void CEffect::SetPosition(const TorvaneMath::CVector3& place) { Axilane::CActor::SetPosition(place); }

void CEffect::SetFollowTarget(TorvaneApi::IActor* target) { FollowTarget = target; }

void CEffect::Activate() { Active = true; }

void CEffect::Deactivate() { Active = false; }

void CEffect::Update(int elapsedMilliseconds) { Axilane::CActor::Update(elapsedMilliseconds); }

void CEffect::SetTimed(bool timed, std::int16_t durationMilliseconds)
{
    Timed = timed;
    Duration = durationMilliseconds;
}

void CEffect::SetFollowUp(std::int32_t type)
{
    FollowUpType = type;
    // Derived from the type, so passing kNoEffectType is the way to clear a follow-up.
    FollowUp = type != kNoEffectType;
}

}
