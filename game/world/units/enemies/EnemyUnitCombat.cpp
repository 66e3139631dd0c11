// An enemy's hits and death: whom it turns on, the blood, sounds and decals
// a hit leaves, and what its death shows and tells the game.

#include "game/world/units/enemies/EnemyUnit.h"

#include "game/base/EngineApis.h"
#include "game/base/SceneFace.h"
#include "game/world/effects/DieEffect.h"
#include "game/world/effects/Effect.h"
#include "game/world/effects/EffectScene.h"
#include "game/world/effects/RagdollEffect.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/data/RPGMonstersTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/base/settings/GameSettings.h"
#include "game/world/units/BaseUnitState.h"
#include "game/world/units/CameraScene.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/party/TeammateUnit.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/HeldContext.h>

#include <cstdlib>

namespace Ashgrave
{

namespace
{

/// Death sounds by actor type name, tested in order; the last row is any other type.
struct SEnemyDeathSoundRow
{
    const char* typeName;
    int effectType;
    int drawBound;
};
const SEnemyDeathSoundRow kEnemyDeathSounds[] = {
    {"EnemyUnit", 128, 6},        {"DedaroBabyUnit", 126, 3},           {"DedaroHoundUnit", 142, 3},
    {"DedaroCutUnit", 134, 9},    {"DedaroFatUnit", 140, 4},            {"DedaroMarauderUnit", 140, 4},
    {"DedaroMarauderGunnerUnit", 140, 4}, {"DedaroHalfUnit", 130, 4},   {"DedaroWardenUnit", 132, 3},
    {"DedaroSpitUnit", 136, 9},   {"DedaroTallUnit", 138, 5},           {nullptr, 2, 8}};

/// The hit sound of a weapon's hit-sound kind (its kind number).
int HitSoundOfKind(int kind)
{
    switch (kind)
    {
    case 2:
        return 124;   // "EffectBaseballBatHit"
    case 3:
        return 7;     // "EffectMeleeKnifeHitSound"
    case 18:
        return 25;    // "EffectAxeHit"
    case 19:
        return 121;   // "EffectPipeHit"
    case 20:
        return 123;   // "EffectPlankHit"
    default:
        return 47;    // "EffectChestHit"
    }
}

/// The kinds whose hits always sound by their kind.
bool AlwaysSoundsByKind(int kind)
{
    for (int sounding : {1, 2, 3, 10, 12, 13, 14, 18, 19, 20})
        if (kind == sounding)
            return true;
    return false;
}

const int kBodyHitSound = 46;                 // "EffectBodyHit"

/// A party member's cheer after a good hit: the effect of its voice kind and
/// the bound of the draw that varies it.
struct SCheer
{
    int effect;
    int drawBound;
};

/// The cheer of a voice kind; false for the main character's voice (255), which has none.
bool CheerOfVoice(int voiceKind, SCheer& cheer)
{
    switch (voiceKind)
    {
    case 1:
        cheer = {93, 3};   // "EffectTeammate2SuccessfulAttack"
        return true;
    case 2:
        cheer = {94, 3};   // "EffectTeammate3SuccessfulAttack"
        return true;
    case 3:
        cheer = {95, 3};   // "EffectTeammate4SuccessfulAttack"
        return true;
    case CTeammateUnit::kFemaleVoice:
        cheer = {101, 6};  // "EffectTeammateFemaleSuccessfulAttack"
        return true;
    case CTeammateUnit::kMainCharacterVoice:
        return false;
    default:
        cheer = {92, 3};   // "EffectTeammateSuccessfulAttack"
        return true;
    }
}

}

// --- hits ---------------------------------------------------------------------------------

TorvaneMath::CVector3 CEnemyUnit::GetBloodPosition()
{
    CRpgRandom& random = RpgGame().GetRandom();
    TorvaneMath::CVector3 where = GetPosition();
    where.x += static_cast<float>(random.Below(10)) * 0.02f;
    where.y += Height * 0.5f + static_cast<float>(random.Below(10)) * 0.1f;
    where.z += static_cast<float>(random.Below(10)) * 0.02f;
    return where;
}

void CEnemyUnit::TakeHit(float damage, CWeapon* weapon, TorvaneApi::IActor* attacker, std::uint8_t kind,
                         const TorvaneMath::CVector3& hitDirection)
{
    if (attacker != nullptr)
    {
        auto* unit = dynamic_cast<CBaseUnit*>(attacker);
        // An exploding barrel is nobody to turn on.
        if (unit == nullptr || !unit->IsMapObject())
            ForceTargetBriefly(attacker);
    }
    CAIUnit::TakeHit(damage, weapon, attacker, kind, hitDirection);
    if (TakeHitState != nullptr)
        MoveToState(TakeHitState);
    CRpgRandom& random = RpgGame().GetRandom();
    auto* effects = SceneFace<IEffectScene>();
    try
    {
        // A kind's head bone may be missing from its mesh: the blood and the
        // sounds are skipped then, and the rest of the hit still happens.
        const TorvaneMath::CVector3 blood = GetBloodPosition();
        if (effects != nullptr)
            effects->SpawnEffect(kHitBurstBloodEffect, blood, nullptr, false, 0);
        if (weapon != nullptr)
        {
            const int roll = random.Below(100);
            const int sound = roll <= 50 || AlwaysSoundsByKind(weapon->kind) ? HitSoundOfKind(weapon->kind)
                                                                              : kBodyHitSound;
            if (effects != nullptr)
                effects->SpawnEffect(sound, blood, nullptr, false, 0);
        }
        if (random.Below(100) > 70)
        {
            int growl = kCommonGrowlEffect;
            int drawBound = 7;
            GetHitGrowlEffect(growl, drawBound);
            const int draw = random.Below(drawBound);
            if (effects != nullptr)
                effects->SpawnEffect(growl, blood, nullptr, false, draw);
        }
    }
    catch (const Core::CCoreException&)
    {
    }
    if (random.Below(100) > 70)
    {
        const int rotation = random.Below(180);
        const int width = random.Below(100);
        const int height = random.Below(100);
        TorvaneMath::CVector3 where = GetPosition();
        where.y += 0.05f;
        Scene().AddDecal("BloodDecal1", where, static_cast<float>(width) * 0.005f + 0.3f,
                         static_cast<float>(height) * 0.005f + 0.3f, static_cast<float>(rotation), 1, 40);
    }
    if (random.Below(1000) > 950)
    {
        // Each party member cheers in its own voice.
        auto* member = dynamic_cast<CTeammateUnit*>(attacker);
        SCheer cheer{};
        if (member != nullptr && CheerOfVoice(member->VoiceKind, cheer))
        {
            const int draw = random.Below(cheer.drawBound);
            if (effects != nullptr)
                effects->SpawnEffect(cheer.effect, GetPosition(), nullptr, false, draw);
        }
    }
}

// --- death ----------------------------------------------------------------------------------

void CEnemyUnit::Die(bool silent)
{
    CAIUnit::Die(silent);
    // The wave spawner takes its enemies away silently.
    if (silent)
        return;
    PlayDeathSound();
    ShowDeadBody();
    DispatchKillEvent();
    if (TemplateRecord == nullptr)
        TemplateRecord = RpgGame().GetTemplates().FindMonstersTemplate(GetPropertyValue("Template"));
    if (TemplateRecord == nullptr)
        return;
    DropLoot();
}

void CEnemyUnit::PlayDeathSound()
{
    CRpgRandom& random = RpgGame().GetRandom();
    if (random.Below(10) <= 7)
        return;
    for (const SEnemyDeathSoundRow& row : kEnemyDeathSounds)
        if (row.typeName == nullptr || typeName == row.typeName)
        {
            const int draw = random.Below(row.drawBound);
            if (auto* effects = SceneFace<IEffectScene>())
                effects->SpawnEffect(row.effectType, GetPosition(), nullptr, false, draw);
            return;
        }
}

void CEnemyUnit::ShowDeadBody()
{
    auto* effects = SceneFace<IEffectScene>();
    auto* view = SceneFace<ICameraScene>();
    if (RagdollEffect != nullptr || effects == nullptr || view == nullptr)
        return;
    const TorvaneMath::CVector3 where = GetPosition();
    TorvaneApi::ICamera* camera = view->GetMainCamera();
    bool seen = false;
    if (camera != nullptr)
    {
        TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
        seen = camera->IsPointVisible(where);
    }
    // Nobody sees an enemy die off screen: it gets neither body.
    if (!seen)
        return;
    CEffect* ragdoll = nullptr;
    if (AreRagdollsEnabled(GameSettings()) && LastHitKind == 0 && RpgGame().GetRandom().Below(10) > 4)
        ragdoll = effects->AcquireEffect(kRagdollEffect);
    if (ragdoll == nullptr)
    {
        CEffect* die = effects->AcquireEffect(kDieEffect);
        if (die == nullptr)
            return;
        die->SetPosition(where);
        if (auto* dieEffect = dynamic_cast<CDieEffect*>(die))
            dieEffect->StartForUnit(this, false);
        else
            die->Activate();
        return;
    }
    RagdollEffect = ragdoll;
    ragdoll->SetPosition(where);
    if (auto* ragdollEffect = dynamic_cast<CRagdollEffect*>(ragdoll))
        ragdollEffect->StartForUnit(this);
    else
        ragdoll->Activate();
}

void CEnemyUnit::DispatchKillEvent()
{
    if (TemplateRecord == nullptr)
        return;
    const CGameEvent kill = CGameEvent::Kill(TemplateRecord->GetPropertyValue("Name"),
                                             TemplateRecord->GetPropertyValueAsInt("Type"),
                                             TemplateRecord->GetPropertyValueAsInt("Subtype"), EnemyClass == 1,
                                             LastPlayerHitWeaponType);
    RpgGame().DispatchGameEvent(&kill);
}

}
