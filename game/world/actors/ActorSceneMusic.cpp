// The scene's side of its music: the game mode, the player's place and
// the sound-effect volume the player stands in.

#include "game/world/actors/ActorScene.h"

#include "game/world/actors/ActorBoxTriggers.h"
#include "game/world/units/BaseUnit.h"

namespace Ashgrave
{

bool CActorScene::IsMusicGameModeActive() { return GameMode != nullptr && GameMode->IsActive(); }

bool CActorScene::GetMusicListenerPlace(TorvaneMath::CVector3& at, TorvaneMath::CVector3& facing)
{
    CBaseUnit* unit = GetPlayerUnit();
    if (unit == nullptr)
        return false;
    at = unit->GetPosition();
    facing = unit->GetDirection();
    return true;
}

bool CActorScene::FindPlayerReverbPreset(std::string& preset)
{
    return SoundEffectVolumes.ForEachUntil([&preset](Axilane::CActor* actor) {
        auto* volume = dynamic_cast<CActorSoundVolume*>(actor);
        if (volume == nullptr || !volume->HoldsPlayer())
            return false;
        preset = volume->GetEffectPreset();
        return true;
    });
}

}
