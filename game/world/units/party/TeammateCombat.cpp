// A teammate's hits, going down, revival and death: the blood, voice and
// decal a hit leaves, the death voice of its voice kind, the die effect and
// what its going down and death tell the game.

#include "game/world/units/party/TeammateUnit.h"

#include "game/base/SceneFace.h"
#include "game/world/effects/DieEffect.h"
#include "game/world/effects/Effect.h"
#include "game/world/effects/EffectScene.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/data/RPGAlliesTemplate.h"
#include "game/world/units/Weapon.h"
#include "game/world/views/GameMapsView.h"

#include <cstddef>
#include <string>

namespace Ashgrave
{

namespace
{

/// The voices of a voice kind: hurt effect, the bound of its pool skip draw, death effect (0: none).
struct STeammateVoiceRow
{
    int voiceKind;
    int hurtEffect;
    int hurtSkipBound;
    int deathEffect;
};
const STeammateVoiceRow kTeammateVoices[] = {
    {0, 72, 4, 84},   // "EffectTeammateAttacked", "EffectTeammateDie"
    {1, 73, 3, 85},   // "EffectTeammate2Attacked", "EffectTeammate2Die"
    {2, 74, 3, 86},
    {3, 75, 3, 87},
    {CTeammateUnit::kFemaleVoice, 96, 3, 99},          // "EffectTeammateFemaleAttacked", "...FemaleDie"
    {CTeammateUnit::kMainCharacterVoice, 59, 6, 84},   // "EffectCharacterAttacked", "EffectTeammateDie"
};

const STeammateVoiceRow* TeammateVoiceOf(int voiceKind)
{
    for (const STeammateVoiceRow& row : kTeammateVoices)
        if (row.voiceKind == voiceKind)
            return &row;
    return nullptr;
}

constexpr int kTeammateHitBurstBloodEffect = 10;   // "EffectHitBurstBlood"
constexpr int kTeammateSpitHitEffect = 185;        // "ExplosionMultiParticleSpitHit"
constexpr int kTeammateBodyHitEffect = 46;         // "EffectBodyHit"
constexpr int kTeammateDieEffect = 16;             // "EffectDie"
constexpr int kTeammateSpitterKind = 15;
constexpr int kTeammateDownEvent = 68;     // "Teammate state down"
constexpr int kTeammatePartyChangedEvent = 6;

/// The weapon kinds whose hits leave no body-hit sound: bat, grenade
/// thrower, bazooka, flame thrower, mine planter, axe, pipe, plank.
bool TeammateHitsWithoutBodySound(int kind)
{
    for (int silent : {2, 10, 12, 13, 14, 18, 19, 20})
        if (kind == silent)
            return true;
    return false;
}

}

void CTeammateUnit::TakeHit(float damage, CWeapon* weapon, TorvaneApi::IActor* attacker, std::uint8_t kind,
                            const TorvaneMath::CVector3& hitDirection)
{
    CAIUnit::TakeHit(damage, weapon, attacker, kind, hitDirection);
    CRpgRandom& random = RpgGame().GetRandom();
    auto* effects = SceneFace<IEffectScene>();
    TorvaneMath::CVector3 centre = GetPosition();
    centre.y += Height * 0.5f;
    const int burst = weapon != nullptr && weapon->kind == kTeammateSpitterKind ? kTeammateSpitHitEffect : kTeammateHitBurstBloodEffect;
    if (effects != nullptr)
        effects->SpawnEffect(burst, centre, nullptr, false, 0);
    // The draws happen in the same order with or without a scene.
    if (const STeammateVoiceRow* voice = TeammateVoiceOf(VoiceKind))
    {
        const int skip = random.Below(voice->hurtSkipBound);
        if (effects != nullptr)
            effects->SpawnEffect(voice->hurtEffect, centre, nullptr, false, skip);
    }
    if (weapon != nullptr && random.Below(100) > 50 && !TeammateHitsWithoutBodySound(weapon->kind) && effects != nullptr)
        effects->SpawnEffect(kTeammateBodyHitEffect, centre, nullptr, false, 0);
    if (random.Below(100) > 50)
    {
        TorvaneMath::CVector3 where = GetPosition();
        where.y += 0.05f;
        const float rotation = static_cast<float>(random.Below(180));
        const float width = 0.1f + 0.01f * static_cast<float>(random.Below(100));
        const float depth = 0.1f + 0.01f * static_cast<float>(random.Below(100));
        Scene().AddDecal("BloodDecal1", where, width, depth, rotation, 1, 40);
    }
}

void CTeammateUnit::PlayDeathVoice()
{
    const STeammateVoiceRow* voice = TeammateVoiceOf(VoiceKind);
    auto* effects = SceneFace<IEffectScene>();
    if (voice != nullptr && effects != nullptr)
        effects->SpawnEffect(voice->deathEffect, GetPosition(), nullptr, false, 0);
}

void CTeammateUnit::Faint()
{
    EnablePhysicsBoxes(false);
    CAIUnit::Faint();
    // A loaded party goes down quietly, and its marker shows through the fog
    // so that the player finds the teammate the save left lying.
    if (QuietRevive)
        GameMapsView().GetMinimap().SetMarkerFlag(MINIMAP_TEAMMATE, this, false);
    else
        PlayDeathVoice();
    QuietRevive = false;
    BurningLevel = 0;
}

void CTeammateUnit::Revive()
{
    CAIUnit::Revive();
    EnablePhysicsBoxes(true);
}

void CTeammateUnit::Die(bool quiet)
{
    CAIUnit::Die(quiet);
    // What the fallen member carried is left on the ground for the party:
    // one piece of every record (the drop gives up a single piece of a
    // stack, and only of the kinds that can lie there), then the weapon of
    // every filled slot.
    for (std::size_t index = 0; index < Inventory.items.size(); ++index)
        if (!Inventory.items[index].IsEmpty())
        {
            Inventory.selectedSlot = static_cast<int>(index);
            DropSelectedInventoryItem();
        }
    for (int slot = 1; slot <= 3; ++slot)
        if (!Inventory.GetWeaponSlot(slot)->IsEmpty())
        {
            Inventory.lastSelectedEquipSlot = slot;
            DropSelectedSlotWeapon();
        }
    PlayDeathVoice();
    if (auto* effects = SceneFace<IEffectScene>())
        if (CEffect* die = effects->AcquireEffect(kTeammateDieEffect))
        {
            die->SetPosition(GetPosition());
            if (auto* dieEffect = dynamic_cast<CDieEffect*>(die))
                dieEffect->StartForUnit(this, false);
            else
                die->Activate();
        }
    const CGameEvent changed(kTeammatePartyChangedEvent);
    RpgGame().DispatchGameEvent(&changed);
}

void CTeammateUnit::OnUnitDied(TorvaneApi::IActor* actor)
{
    CAIUnit::OnUnitDied(actor);
    ClearTargetsAt(actor);
}

void CTeammateUnit::OnUnitFainted(TorvaneApi::IActor* actor)
{
    CAIUnit::OnUnitFainted(actor);
    ClearTargetsAt(actor);
    if (actor != static_cast<TorvaneApi::IActor*>(this) || Template == nullptr)
        return;
    const CGameEvent down = CGameEvent::Named(kTeammateDownEvent, Template->GetPropertyValue("Name"));
    RpgGame().DispatchGameEvent(&down);
}

}
