/*
 * Builds the party's lists from the scene's units and answers questions about them. The selection
 * side works on the stored members list: a rebuild fills it and selects index 0, and stepping or
 * selecting by name then moves only the index. Counts, best values and the kit search refill
 * queryMembers from the current scene first, so they need no earlier rebuild and leave the
 * selection alone. The wounded and exhausted lookups and the buyback clearing read members as last
 * built, so they depend on a rebuild having run.
 */
#include "game/world/inventory/PartyList.h"

#include "game/base/CurrentScene.h"
#include "game/world/inventory/InventoryTrades.h"
#include "game/world/inventory/PartyMemberLookups.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/RPGBaseLevel.h"
#include "game/rules/rpg/RPGSkill.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <algorithm>
#include <limits>

namespace Ashgrave
{

namespace
{

/// maximum / current of the attribute: how much of it is missing; infinite at 0.
float PartyMissingRatio(CBaseUnit& unit, int kind)
{
    const CRPGAttribute* attribute = unit.GetRpgRecord().GetSecondaryAttribute(kind);
    if (attribute == nullptr)
        return 0.0f;
    // Returning here also keeps the division below from a zero divisor. Infinity outranks every
    // finite ratio, and between two members at zero the earlier one stays, since infinity is not
    // greater than infinity.
    if (attribute->current <= 0.0f)
        return std::numeric_limits<float>::infinity();
    // With a maximum of 100, a current value of 80 gives 1.25 and one of 25 gives 4, so the larger
    // ratio has the larger share missing.
    return attribute->maximum / attribute->current;
}

/// The member with the largest ratio above 1; the first wins a tie.
CBaseUnit* PartyMostMissing(const std::vector<CBaseUnit*>& list, int kind)
{
    CBaseUnit* found = nullptr;
    // A full attribute gives exactly 1 and a missing one gives 0; neither exceeds this start, so
    // such members are never picked.
    float best = 1.0f;
    for (CBaseUnit* unit : list)
    {
        if (unit == nullptr)
            continue;
        const float ratio = PartyMissingRatio(*unit, kind);
        if (ratio > best)
        {
            best = ratio;
            found = unit;
        }
    }
    return found;
}

}

bool CPartyList::IsJoinedTeammate(CBaseUnit& unit)
{
    // The units carry no joined-the-party mark yet: every teammate of the
    // scene counts as joined. Goons and NPCs have other type names.
    return unit.GetTypeName() == "TeammateUnit";
}

void CPartyList::Collect(std::vector<CBaseUnit*>& list, CBaseUnit* player, const std::vector<CBaseUnit*>& units)
{
    list.clear();
    if (player != nullptr)
        list.push_back(player);
    // The player is already at the front, so the pointer comparison keeps it from being listed
    // twice.
    for (CBaseUnit* unit : units)
        if (unit != nullptr && unit != player && IsJoinedTeammate(*unit))
            list.push_back(unit);
}

void CPartyList::Collect(std::vector<CBaseUnit*>& list)
{
    IUnitScene* scene = CurrentScene().GetUnitScene();
    if (scene == nullptr)
    {
        // Without a scene, the old pointers must go: they would refer to units of a scene that is
        // no longer current.
        list.clear();
        return;
    }
    Collect(list, scene->GetPlayerUnit(), scene->GetUnits());
}

void CPartyList::Rebuild()
{
    // The trade partner is left as it is; only Clear resets it.
    Collect(members);
    selectedIndex = members.empty() ? -1 : 0;
}

void CPartyList::RebuildFrom(CBaseUnit* player, const std::vector<CBaseUnit*>& units)
{
    Collect(members, player, units);
    selectedIndex = members.empty() ? -1 : 0;
}

void CPartyList::Clear()
{
    members.clear();
    selectedIndex = -1;
    tradePartner = nullptr;
}

CBaseUnit* CPartyList::GetMember(unsigned int index) const
{
    return index < members.size() ? members[index] : nullptr;
}

CBaseUnit* CPartyList::GetSelected() const
{
    if (selectedIndex < 0 || static_cast<std::size_t>(selectedIndex) >= members.size())
        return nullptr;
    return members[static_cast<std::size_t>(selectedIndex)];
}

CBaseUnit* CPartyList::Step(int step)
{
    if (members.empty() || selectedIndex < 0)
        return nullptr;
    // The count is made signed so that a step of -1 stays negative in the remainder below.
    const int count = static_cast<int>(members.size());
    // One round at most: with every member down there is nobody to stop at,
    // and the selection stays where it was.
    int index = selectedIndex;
    for (int visited = 0; visited < count; ++visited)
    {
        // Adding the count brings a negative remainder back into range: with 3 members, index 0
        // and step -1, the remainder is -1, plus 3 is 2, the last member. The final visit of the
        // round lands on the selected member itself, so a sole standing member is returned again.
        index = ((index + step) % count + count) % count;
        CBaseUnit* member = members[static_cast<std::size_t>(index)];
        if (member != nullptr && !member->IsDown())
        {
            selectedIndex = index;
            return member;
        }
    }
    return nullptr;
}

CBaseUnit* CPartyList::SelectNext() { return Step(1); }

CBaseUnit* CPartyList::SelectPrevious() { return Step(-1); }

int CPartyList::IndexOfMember(const std::string& name) const
{
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i] != nullptr && members[i]->GetName() == name)
            return static_cast<int>(i);
    return -1;
}

void CPartyList::SelectByName(const std::string& name)
{
    // There is no early exit, so with duplicate names this can select a different member than
    // IndexOfMember reports.
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i] != nullptr && members[i]->GetName() == name)
            selectedIndex = static_cast<std::int32_t>(i);
}

CBaseUnit* CPartyList::GetMostWoundedMember() const { return PartyMostMissing(members, RPG_HEALTH); }

CBaseUnit* CPartyList::GetMostExhaustedMember() const { return PartyMostMissing(members, RPG_STAMINA); }

void CPartyList::RebuildQueryMembers() { Collect(queryMembers); }

int CPartyList::CountConsciousMembers()
{
    RebuildQueryMembers();
    return static_cast<int>(std::count_if(queryMembers.begin(), queryMembers.end(),
                                          [](CBaseUnit* unit) { return unit != nullptr && !unit->IsDown(); }));
}

int CPartyList::GetBestPrimaryAttribute(int kind)
{
    RebuildQueryMembers();
    int best = 0;
    for (CBaseUnit* unit : queryMembers)
        if (unit != nullptr && !unit->IsDown())
            if (const CRPGBaseLevel* level = unit->GetRpgRecord().GetPrimaryAttribute(kind))
                best = std::max(best, level->value);
    return best;
}

int CPartyList::GetBestSkill(int kind)
{
    RebuildQueryMembers();
    int best = 0;
    for (CBaseUnit* unit : queryMembers)
        if (unit != nullptr && !unit->IsDown())
            if (const CRPGSkill* skill = unit->GetRpgRecord().GetSkill(kind))
                best = std::max(best, skill->value);
    return best;
}

float CPartyList::GetBestBonus(int code)
{
    RebuildQueryMembers();
    float best = 0.0f;
    // Other codes are answered with 0 before the lookup is asked.
    if (code != 50 && code != 51 && code != 52 && code != 70 && code != 71)
        return best;
    for (CBaseUnit* unit : queryMembers)
        if (unit != nullptr && !unit->IsDown())
            best = std::max(best, PartyMemberLookups().GetPartyBonus(*unit, code));
    return best;
}

CInventoryItem* CPartyList::FindMedicalKit()
{
    RebuildQueryMembers();
    // The cast yields null for a null entry as well, so no separate check is needed. The record
    // found is handed out itself, and the healing code takes the used piece off it directly.
    for (CBaseUnit* unit : queryMembers)
        if (CTeammateUnit* member = dynamic_cast<CTeammateUnit*>(unit))
            if (CInventoryItem* kit = PartyMemberLookups().FindMedicalKit(member->Inventory))
                return kit;
    return nullptr;
}

void CPartyList::ClearBuybackFlags()
{
    for (CBaseUnit* unit : members)
        if (CTeammateUnit* member = dynamic_cast<CTeammateUnit*>(unit))
            InventoryTrades().ClearBuybackFlags(member->Inventory);
    if (tradePartner != nullptr)
        InventoryTrades().ClearBuybackFlags(tradePartner->Inventory);
}

CPartyList& GetPartyList()
{
    static CPartyList list;
    return list;
}

}
