#include "game/rules/rpg/RPGAttribute.h"

#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"

#include <cmath>

namespace Ashgrave
{

namespace
{

/// The game event that makes every party member rebuild its doctrine modifiers.
const std::int32_t kAttributeChangedEvent = 6;

/// Tells the party that a shown value changed, so that doctrines that
/// depend on health or stamina re-evaluate.
void AttributeAnnounceChange()
{
    CGameEvent event(kAttributeChangedEvent);
    RpgGame().DispatchGameEvent(&event);
}

/// The owner unit of the attribute's record, or null.
IRpgUnit* AttributeOwnerUnit(const CRPGAttribute& attribute)
{
    return attribute.owner != nullptr ? attribute.owner->GetOwner() : nullptr;
}

}

std::uint64_t CRPGAttribute::healthChanges = 0;

void CRPGAttribute::NoteChange()
{
    if (kind == RPG_HEALTH)
        ++healthChanges;
}

void CRPGAttribute::RecomputeMaximum()
{
    NoteChange();
    // An empty value is a record not filled yet; a unit lying down keeps its
    // empty Health, else a rebuild (the player's doctrines reach the whole
    // party) would heal a fainted or dead teammate without a revival.
    const IRpgUnit* unit = AttributeOwnerUnit(*this);
    const bool lyingDown = unit != nullptr && unit->IsDown();
    bool refill = (current <= 0.0f && !lyingDown) || current == maximum;
    // An exhausted Stamina stays exhausted: it recovers by regeneration only.
    if (kind == RPG_STAMINA && current <= 0.0f)
    {
        current = 0.0f;
        refill = false;
    }
    maximum = base + static_cast<float>(baseLevelGains.Sum() + flat.Sum() + extra.Sum());
    maximum += std::trunc(static_cast<float>(percent.Sum()) * maximum / 100.0f);
    if (refill && kind != RPG_ENCUMBRANCE)
        current = maximum;
}

void CRPGAttribute::Decrease(float amount)
{
    IRpgUnit* unit = AttributeOwnerUnit(*this);
    if (kind == RPG_STAMINA && unit != nullptr && RpgGame().GetRpgWorld().IsResistant(unit))
        return;
    NoteChange();
    current -= amount;
    if (current < 0.0f)
        current = 0.0f;
    if (kind == RPG_HEALTH || kind == RPG_STAMINA)
        RefreshHud();
}

void CRPGAttribute::Increase(float amount)
{
    NoteChange();
    current += amount;
    if (kind != RPG_ENCUMBRANCE && current > maximum)
        current = maximum;
    if (kind == RPG_HEALTH || kind == RPG_STAMINA)
        RefreshHud();
}

void CRPGAttribute::SetCurrent(float value)
{
    NoteChange();
    current = value;
    if (kind == RPG_HEALTH || kind == RPG_STAMINA)
        RefreshHud();
}

void CRPGAttribute::SetBase(float value)
{
    base = value;
    RecomputeMaximum();
    RefreshHud();
}

CRPGModifier* CRPGAttribute::SetBaseLevelGain(std::uint32_t baseLevelKind, std::int32_t points)
{
    CRPGModifier* gain = baseLevelGains.SetOrAdd(baseLevelKind, points);
    RecomputeMaximum();
    return gain;
}

void CRPGAttribute::RefreshHud()
{
    IRpgUnit* unit = AttributeOwnerUnit(*this);
    if (unit == nullptr || (kind != RPG_HEALTH && kind != RPG_STAMINA))
        return;
    IRpgWorld& world = RpgGame().GetRpgWorld();
    if (unit == world.GetPlayerUnit())
    {
        if (kind == RPG_HEALTH)
            world.ShowHealth(current, maximum);
        else
            world.ShowStamina(current, maximum);
        AttributeAnnounceChange();
    }
    else if (kind == RPG_HEALTH && unit->GetTypeName() == "TeammateUnit")
    {
        world.ShowPartyMemberHealth(unit, current, maximum);
        if (current > 0.0f)
            AttributeAnnounceChange();
    }
}

}
