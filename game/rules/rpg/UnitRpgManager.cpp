/*
 * Builds a character's record with its starting values, finds its parts by kind, and clears and
 * recomputes them. Primary attributes and skills sit in arrays ordered by consecutive kinds, so a
 * lookup is a range check and a subtraction; secondary attributes go through a place table.
 * Lookups return null for a foreign kind, and the setters then do nothing. A rebuild calls
 * ClearModifiers and ResetDoctrineBonuses before effects are added and RecomputeAll after them.
 */
#include "game/rules/rpg/UnitRpgManager.h"

#include "game/rules/rpg/Doctrine.h"
#include "game/rules/rpg/RpgUnit.h"

namespace Ashgrave
{

namespace
{

/// A kind and its display name.
struct SKindName
{
    int kind;
    const char* name;
};

const SKindName kKindNames[] = {
    {RPG_STRENGTH, "Strength"},       {RPG_ENDURANCE, "Endurance"},   {RPG_AGILITY, "Agility"},
    {RPG_ACCURACY, "Accuracy"},       {RPG_CHARISMA, "Charisma"},     {RPG_INTELLIGENCE, "Intelligence"},
    {RPG_HEALTH, "Health"},           {RPG_STAMINA, "Stamina"},       {RPG_CRITICAL_HIT, "Critical hit"},
    {RPG_DEFENSE, "Defense"},         {RPG_ARMOR, "Armor"},           {RPG_ENCUMBRANCE, "Encumbrance"},
    {RPG_MELEE, "Melee"},             {RPG_UNARMED, "Unarmed"},       {RPG_SMALL_ARMS, "Small arms"},
    {RPG_RIFLES, "Rifles"},           {RPG_HEAVY_WEAPONS, "Heavy weapons"}, {RPG_MEDICAL, "Medical"},
    {RPG_EXPLOSIVES, "Explosives"},   {RPG_MECHANICAL, "Mechanical"}, {RPG_LEADERSHIP, "Leadership"},
    {RPG_SURVIVAL, "Survival"}};

/// A secondary attribute's place in the record and its start value.
struct SAttributeStart
{
    int kind;
    float start;
    bool fillCurrent;   ///< the constructor sets the current value too
};

/// The record's order of the secondary attributes.
const SAttributeStart kAttributeStarts[] = {{RPG_HEALTH, 40.0f, true},       {RPG_STAMINA, 20.0f, true},
                                            {RPG_DEFENSE, 5.0f, false},      {RPG_ARMOR, 0.0f, false},
                                            {RPG_CRITICAL_HIT, 1.0f, false}, {RPG_ENCUMBRANCE, 0.0f, true}};

/// The skills whose flag the constructor sets.
bool FlaggedSkill(int kind) { return kind >= RPG_MELEE && kind <= RPG_MEDICAL; }

const int kStartLevel = 5;

}

const char* RpgKindName(int kind)
{
    for (const SKindName& entry : kKindNames)
        if (entry.kind == kind)
            return entry.name;
    // An unknown kind gives an empty text and never null, so callers can use the result as a
    // string directly. The names are literals and must not be freed.
    return "";
}

CUnitRpgManager::CUnitRpgManager()
{
    // This and the owner pointers below hold the record's own address, so the record has to stay
    // where it was built.
    experienceManager.owner = this;
    for (int index = 0; index < 6; ++index)
    {
        CRPGBaseLevel& level = baseLevels[static_cast<std::size_t>(index)];
        level.owner = this;
        // Relies on the six primary kinds being consecutive from RPG_STRENGTH, the same layout
        // GetPrimaryAttribute uses to turn a kind back into an index.
        level.kind = RPG_STRENGTH + index;
        level.name = RpgKindName(level.kind);
        level.value = kStartLevel;
        level.SetLevel(kStartLevel);
    }
    for (std::size_t index = 0; index < secondaryAttributes.size(); ++index)
    {
        CRPGAttribute& attribute = secondaryAttributes[index];
        // The array's size drives this loop, so the start table needs a row for each secondary
        // attribute, in the order GetSecondaryAttribute expects.
        const SAttributeStart& start = kAttributeStarts[index];
        attribute.owner = this;
        attribute.kind = start.kind;
        attribute.name = RpgKindName(start.kind);
        attribute.SetBase(start.start);
        attribute.maximum = start.start;
        attribute.RefreshHud();
        // Health starts full at 40 of 40. Defense gets 5 as base and maximum, but its current
        // value is not set here.
        if (start.fillCurrent)
            attribute.SetCurrent(start.start);
    }
    for (int index = 0; index < 10; ++index)
    {
        CRPGSkill& skill = skills[static_cast<std::size_t>(index)];
        skill.owner = this;
        skill.kind = RPG_MELEE + index;
        skill.name = RpgKindName(skill.kind);
        skill.value = kStartLevel;
        skill.SetLevel(kStartLevel);
        skill.flag = FlaggedSkill(skill.kind);
    }
}

// The body runs before any member is destroyed, so the doctrines, which point back to this record,
// go while the rest of it is still whole.
CUnitRpgManager::~CUnitRpgManager() { ClearDoctrines(); }

CRPGBaseLevel* CUnitRpgManager::GetPrimaryAttribute(int kind)
{
    if (kind < RPG_STRENGTH || kind > RPG_INTELLIGENCE)
        return nullptr;
    return &baseLevels[static_cast<std::size_t>(kind - RPG_STRENGTH)];
}

CRPGAttribute* CUnitRpgManager::GetSecondaryAttribute(int kind)
{
    // The record keeps the attributes in its own order, not by kind; the
    // units ask for Health several times a frame, so the place is a table.
    static const int kPlaceOfKind[] = {0, 1, 4, 2, 3, 5};   // kinds 10 .. 15
    if (kind < RPG_HEALTH || kind > RPG_ENCUMBRANCE)
        return nullptr;
    // The kind 2 above RPG_HEALTH takes place 4, where kAttributeStarts puts RPG_CRITICAL_HIT. The
    // two tables must be changed together.
    return &secondaryAttributes[static_cast<std::size_t>(kPlaceOfKind[kind - RPG_HEALTH])];
}

CRPGSkill* CUnitRpgManager::GetSkill(int kind)
{
    if (kind < RPG_MELEE || kind > RPG_SURVIVAL)
        return nullptr;
    return &skills[static_cast<std::size_t>(kind - RPG_MELEE)];
}

CDoctrine* CUnitRpgManager::GetDoctrine(int index) const
{
    // The index is a position in the list and shifts when an earlier doctrine is forgotten;
    // FindDoctrine's id does not.
    if (index < 0 || index >= GetDoctrineCount())
        return nullptr;
    return doctrines[static_cast<std::size_t>(index)].get();
}

CDoctrine* CUnitRpgManager::FindDoctrine(int id) const
{
    for (const std::unique_ptr<CDoctrine>& doctrine : doctrines)
        if (doctrine->id == id)
            return doctrine.get();
    return nullptr;
}

void CUnitRpgManager::SetBaseLevel(int kind, int level)
{
    if (CRPGBaseLevel* record = GetPrimaryAttribute(kind))
    {
        record->SetLevel(level);
        // Sets the effective value to the plain level, without modifiers, until the next
        // recompute.
        record->value = level;
    }
}

void CUnitRpgManager::SetSkillLevel(int kind, int level)
{
    if (CRPGSkill* record = GetSkill(kind))
    {
        record->SetLevel(level);
        record->value = level;
    }
}

void CUnitRpgManager::SetSecondaryBase(int kind, int base)
{
    if (CRPGAttribute* record = GetSecondaryAttribute(kind))
        record->SetBase(static_cast<float>(base));
}

// Empties the modifiers but calls no recompute itself; callers run RecomputeAll once the new
// modifiers are in.
void CUnitRpgManager::ClearModifiers()
{
    for (CRPGBaseLevel& level : baseLevels)
    {
        level.ClearFlatModifiers();
        level.ClearPercentModifiers();
    }
    for (CRPGAttribute& attribute : secondaryAttributes)
    {
        attribute.ClearFlatModifiers();
        attribute.ClearPercentModifiers();
    }
    for (CRPGSkill& skill : skills)
    {
        skill.ClearFlatModifiers();
        skill.ClearPercentModifiers();
    }
}

void CUnitRpgManager::RecomputeAll()
{
    for (CRPGBaseLevel& level : baseLevels)
        level.Recompute();
    for (CRPGAttribute& attribute : secondaryAttributes)
        attribute.RecomputeMaximum();
    for (CRPGSkill& skill : skills)
        skill.Recompute();
}

void CUnitRpgManager::ResetDoctrineBonuses()
{
    doctrineBonuses.Clear();
    // The ammo limit bonuses are kept by the unit and not in doctrineBonuses, so they need their
    // own reset. A record without an owner has none to reset.
    if (owner != nullptr)
        owner->ResetAmmoLimitBonuses();
}

// Destroys the doctrines without an event or a rebuild, unlike ForgetDoctrine. Pointers obtained
// from the lookups are invalid afterwards.
void CUnitRpgManager::ClearDoctrines() { doctrines.clear(); }

}
