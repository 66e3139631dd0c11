#include "game/world/units/ScavengeLogic.h"

#include "game/base/CurrentScene.h"
#include "game/base/GameLog.h"
#include "game/world/units/ScavengeScene.h"

#include <Core/Log.h>
#include <TorvaneApi/Actor.h>

#include <cmath>
#include <string>

namespace Ashgrave
{

namespace
{

/// The player's unit of the running scene; null without a scene, without a
/// scene actor that knows its player, or without a unit.
TorvaneApi::IActor* ScavengingPlayerUnit()
{
    IScavengeScene* scene = dynamic_cast<IScavengeScene*>(CurrentScene().GetCurrentScene());
    return scene != nullptr ? scene->GetPlayerUnit() : nullptr;
}

/// The straight-line distance in single precision.
float ScavengeDistance(const TorvaneMath::CVector3& from, const TorvaneMath::CVector3& to)
{
    const float dx = from.x - to.x;
    const float dy = from.y - to.y;
    const float dz = from.z - to.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}

CScavengeLogic::CScavengeLogic() : ScavengeState(kOutOfReach), ScavengeReach(2.0f), ScavengeTime(1.0f)
{
    ScavengeProgress.done = true;
}

void CScavengeLogic::OnScavengeComplete() { ScavengeState = kComplete; }

void CScavengeLogic::Reset() { ScavengeState = kOutOfReach; }

void CScavengeLogic::StartScavenging(float bonusPercent)
{
    // The shortened time replaces the old one: a later start shortens what
    // the earlier bonus left.
    ScavengeTime = ScavengeTime - ScavengeTime * bonusPercent / 100.0f;
    if (ScavengeTime > 0.0f && std::isfinite(ScavengeTime))
    {
        ScavengeProgress.Start(0.0f, 1.0f, 1.0f / ScavengeTime, 0.0f, 0.0f, true);
    }
    else
    {
        // No time left would give the timer an endless or undefined speed, and
        // the scavenge would never end: it takes no time instead.
        if (Core::ILog* log = GameLog())
            log->Write("Ashgrave - a scavenging bonus of " + std::to_string(bonusPercent) +
                           " percent leaves no time; the scavenge completes at once\n",
                       Core::LMT_WARNING);
        ScavengeTime = 0.0f;
        ScavengeProgress.Start(0.0f, 1.0f, 0.0f, 0.0f, 0.0f, true);
    }
    ScavengeState = kScavenging;
}

void CScavengeLogic::Update(std::int32_t elapsedMilliseconds, const TorvaneMath::CVector3& position)
{
    if (ScavengeState == kOutOfReach || ScavengeState == kInReach)
    {
        // The notification comes first, so an override still sees the state
        // of the previous frame. Without a player's unit nobody is in reach.
        TorvaneApi::IActor* player = ScavengingPlayerUnit();
        const float distance = player != nullptr ? ScavengeDistance(player->GetPosition(), position) : 0.0f;
        if (player != nullptr && distance < ScavengeReach)
        {
            OnPlayerInRange(distance);
            ScavengeState = kInReach;
        }
        else
        {
            OnPlayerOutOfRange();
            ScavengeState = kOutOfReach;
        }
    }
    else if (ScavengeState == kScavenging)
    {
        CheckComplete(elapsedMilliseconds);
    }
    // A completed scavenge stays complete until Reset.
}

void CScavengeLogic::OnPlayerInRange(float) {}

void CScavengeLogic::OnPlayerOutOfRange() {}

bool CScavengeLogic::CheckComplete(std::int32_t)
{
    if (!ScavengeProgress.done)
        return false;
    OnScavengeComplete();
    return true;
}

}
