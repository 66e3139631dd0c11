// Health, hits, fainting and death of the unit base, the retargeting when
// another unit goes, and the type tables the searches of weapons and AI use.
// The operations that change what ShouldFaint or IsDead answer count the
// change, and moves are noted too: the scene's reaper rests and its range
// queries read their copies of the positions only while nothing changed.

#include "game/world/units/BaseUnit.h"

#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/world/units/BaseUnitState.h"
#include "game/world/units/UnitScene.h"

#include <algorithm>
#include <iterator>

namespace Ashgrave
{

namespace
{

/// Footprints and heights by unit type name.
struct SUnitBoundsRow
{
    const char* typeName;
    SUnitBounds bounds;
};

// The middle number is the height, from 0.5 for DedaroHalfUnit to 2.5 for the fat and marauder
// types. A type absent here gets the default bounds.
const SUnitBoundsRow kUnitBounds[] = {
    {"GoonUnit", {0.25f, 2.0f, 0.25f}},          {"TeammateUnit", {0.25f, 2.0f, 0.25f}},
    {"NPCUnit", {0.25f, 2.0f, 0.25f}},           {"MainCharacterUnit", {0.25f, 2.0f, 0.25f}},
    {"EnemyUnit", {0.25f, 2.0f, 0.25f}},         {"DedaroFatUnit", {0.25f, 2.5f, 0.25f}},
    {"DedaroMarauderUnit", {0.25f, 2.5f, 0.25f}}, {"DedaroMarauderGunnerUnit", {0.25f, 2.5f, 0.25f}},
    {"DedaroBabyUnit", {0.25f, 1.5f, 0.25f}},    {"DedaroHoundUnit", {0.25f, 1.5f, 0.25f}},
    {"DedaroHalfUnit", {0.25f, 0.5f, 0.25f}},    {"DedaroCutUnit", {0.25f, 2.0f, 0.25f}},
    {"DedaroTallUnit", {0.25f, 2.0f, 0.25f}},    {"DedaroWardenUnit", {0.25f, 2.0f, 0.25f}},
    {"DedaroSpitUnit", {0.25f, 2.0f, 0.25f}}};

// GoonUnit is kept out because its side depends on the scene; AddEnemyTypeNames adds it when the
// scene counts goons as enemies.
const char* const kEnemyTypeNames[] = {"EnemyUnit",          "DedaroCutUnit",           "DedaroFatUnit",
                                       "DedaroHalfUnit",     "DedaroTallUnit",          "DedaroWardenUnit",
                                       "DedaroSpitUnit",     "DedaroBabyUnit",          "DedaroMarauderUnit",
                                       "DedaroMarauderGunnerUnit", "DedaroHoundUnit"};

const char* const kGoonTypeName = "GoonUnit";

}

// The answer can be null, and the callers here test it: a unit without a health attribute is
// neither dead nor due to faint, and a hit takes nothing from it.
CRPGAttribute* CBaseUnit::Attribute(int kind) const
{
    // The record's look-up is not const; reading an attribute changes nothing.
    return const_cast<CUnitRpgManager&>(RpgRecord).GetSecondaryAttribute(kind);
}

// A unit that can faint is never dead by this test, even at zero health; ShouldFaint takes over
// for it.
bool CBaseUnit::IsDead() const
{
    const CRPGAttribute* health = Attribute(RPG_HEALTH);
    return !CanFaint && health != nullptr && health->current <= 0.0f;
}

bool CBaseUnit::IsDeathHandled() { return DeathHandled; }

// MovedUnits is bounded, and one unit can stand in it several times. When it is full it is emptied
// and MovedUnitsRound goes up, which marks that the earlier entries are gone.
void CBaseUnit::SetPosition(const TorvaneMath::CVector3& value)
{
    CActor::SetPosition(value);
    if (MovedUnits.size() >= kMovedUnitsKept)
    {
        MovedUnits.clear();
        ++MovedUnitsRound;
    }
    MovedUnits.push_back(this);
}

// Down keeps the answer false after Faint, so one loss of health brings one faint until Revive
// clears the flag.
bool CBaseUnit::ShouldFaint()
{
    const CRPGAttribute* health = Attribute(RPG_HEALTH);
    return CanFaint && !Down && health != nullptr && health->current <= 0.0f;
}

void CBaseUnit::Faint()
{
    NoteFaintOrDeathChange();
    Down = true;
    StopWalking();
    SwitchTo(FaintState);
    SwitchLantern(false);
}

// Health goes back to its maximum before Down is cleared; the other way round, ShouldFaint would
// be true in between and the unit could faint again at once.
void CBaseUnit::Revive()
{
    NoteFaintOrDeathChange();
    SwitchTo(IdleState);
    if (CRPGAttribute* health = Attribute(RPG_HEALTH))
        health->SetCurrent(health->maximum);
    SwitchLantern(true);
    SetVisible(true);
    Down = false;
}

void CBaseUnit::TakeHit(float damage, CWeapon*, TorvaneApi::IActor* attacker, std::uint8_t kind,
                        const TorvaneMath::CVector3& hitDirection)
{
    // A given direction wins. Without one it runs from the attacker to the unit, not normalised:
    // attacker at (1, 0, 1) and unit at (4, 0, 5) give (3, 0, 4). With neither, the direction of
    // the last hit stays.
    if (hitDirection != TorvaneMath::CVector3(0.0f, 0.0f, 0.0f))
        HitDirection = hitDirection;
    else if (attacker != nullptr)
        HitDirection = GetPosition() - attacker->GetPosition();
    LastHitKind = kind;
    NoteFaintOrDeathChange();
    if (CRPGAttribute* health = Attribute(RPG_HEALTH))
        health->Decrease(damage);
}

void CBaseUnit::Die(bool)
{
    CRpgRandom& random = RpgGame().GetRandom();
    const int rotation = random.Below(180);
    const int width = random.Below(100);
    const int height = random.Below(100);
    TorvaneMath::CVector3 where = GetPosition();
    where.y += 0.05f;
    // Each side of the decal is 0.2 plus a hundredth of its draw, so a width draw of 50 gives 0.7.
    Scene().AddDecal("BloodDecal1", where, 0.2f + static_cast<float>(width) * 0.01f,
                     0.2f + static_cast<float>(height) * 0.01f, static_cast<float>(rotation), 1, 40);
    NoteFaintOrDeathChange();
    DeathHandled = true;
}

void CBaseUnit::OnUnitDied(TorvaneApi::IActor* actor)
{
    TellWeaponUnitDied(actor);
    RetargetFrom(actor);
}

void CBaseUnit::OnUnitFainted(TorvaneApi::IActor* actor)
{
    TellWeaponUnitFainted(actor);
    RetargetFrom(actor);
}

void CBaseUnit::RetargetFrom(TorvaneApi::IActor* actor)
{
    CBaseUnitState* const aiming[] = {WalkState, RunState, SprintState, StrafeState, RotateState, AttackState};
    bool anyAimed = false;
    for (const CBaseUnitState* state : aiming)
        anyAimed = anyAimed || (state != nullptr && state->TargetActor == actor);
    if (!anyAimed)
        return;
    // Fetched only once some state is known to aim at the gone actor. Should there be no player
    // unit, the target becomes null, and the attack state then looks for a unit ahead.
    CBaseUnit* player = Scene().GetPlayerUnit();
    for (CBaseUnitState* state : aiming)
        if (state != nullptr && state->TargetActor == actor)
            state->TargetActor = player;
}

// --- type tables ----------------------------------------------------------------------

SUnitBounds CBaseUnit::GetUnitBoundsByType(const std::string& unitTypeName)
{
    for (const SUnitBoundsRow& row : kUnitBounds)
        if (unitTypeName == row.typeName)
            return row.bounds;
    return SUnitBounds();
}

void CBaseUnit::AddEnemyTypeNames(std::list<std::string>& names)
{
    names.insert(names.end(), std::begin(kEnemyTypeNames), std::end(kEnemyTypeNames));
    if (Scene().GetGoonsAreEnemies())
        names.push_back(kGoonTypeName);
}

bool CBaseUnit::IsEnemyTypeName(const std::string& typeName)
{
    return std::find(std::begin(kEnemyTypeNames), std::end(kEnemyTypeNames), typeName) != std::end(kEnemyTypeNames);
}

void CBaseUnit::AddFriendlyTypeNames(std::list<std::string>& names)
{
    const std::vector<std::string>& friendly = GetFriendlyTypeNames();
    names.insert(names.end(), friendly.begin(), friendly.end());
}

// Both lists are built once and live to the end of the program, so the reference stays valid. It
// does not follow a later change of the goon setting: ask again rather than keep it.
const std::vector<std::string>& CBaseUnit::GetFriendlyTypeNames()
{
    static const std::vector<std::string> withGoons = {"TeammateUnit", "MainCharacterUnit", kGoonTypeName};
    static const std::vector<std::string> withoutGoons = {"TeammateUnit", "MainCharacterUnit"};
    return Scene().GetGoonsAreEnemies() ? withoutGoons : withGoons;
}

}
