#ifndef ASHGRAVE_PARTYLIST_H
#define ASHGRAVE_PARTYLIST_H

// The game's view of the player's party: the player's unit first, then the
// teammates of the scene that joined it, in the scene's order. Every window
// of the party shows one member, the selected one, and steps to the next or
// previous standing member on the player's request. A second list is built
// the same way before every party-wide question, so that asking never moves
// the selection. The list also holds the NPC the party talks or trades with.
// The units are the scene's; the list only points at them.

#include <cstdint>
#include <string>
#include <vector>

namespace Ashgrave
{

class CBaseUnit;
class CInventoryItem;
class CNPCUnit;

/// The party's members, the selected one and the trade partner.
class CPartyList
{
public:
    CPartyList() = default;
    ~CPartyList() = default;
    CPartyList(const CPartyList&) = delete;
    CPartyList& operator=(const CPartyList&) = delete;

    /// The members anew from the current scene; the first one is selected (-1 when none).
    void Rebuild();
    /// The members anew: `player` (when not null), then every unit of `units`
    /// that joined the party; the first one is selected (-1 when none).
    void RebuildFrom(CBaseUnit* player, const std::vector<CBaseUnit*>& units);
    /// No members, no selection, no trade partner.
    void Clear();

    /// The member at `index`, or null past the end.
    CBaseUnit* GetMember(unsigned int index) const;
    /// How many members the list holds.
    std::size_t GetMemberCount() const { return members.size(); }
    /// The selected member, or null when none is.
    CBaseUnit* GetSelected() const;
    /// Selects the next standing member (wrapping) and returns it; null when
    /// nothing is selected, and, when every member is down, after one round.
    CBaseUnit* SelectNext();
    /// As SelectNext, backwards.
    CBaseUnit* SelectPrevious();
    /// The index of the first member of that name; -1 when none.
    int IndexOfMember(const std::string& name) const;
    /// Selects the last member of that name; the selection stays when none has it.
    void SelectByName(const std::string& name);

    /// The member with the largest share of health missing; null when every member is whole.
    CBaseUnit* GetMostWoundedMember() const;
    /// The member with the largest share of stamina missing; null when every member is rested.
    CBaseUnit* GetMostExhaustedMember() const;

    /// The question list anew from the current scene; the selection stays.
    void RebuildQueryMembers();
    /// How many members are not down.
    int CountConsciousMembers();
    /// The best level with modifiers of primary attribute 1 .. 6 among the standing members; 0 when none.
    int GetBestPrimaryAttribute(int kind);
    /// The best level with modifiers of skill 101 .. 110 among the standing members; 0 when none.
    int GetBestSkill(int kind);

    /// The best party bonus of that code (50, 51, 52, 70, 71) among the
    /// standing members, from 0; 0 for another code.
    float GetBestBonus(int code);
    /// The first medical kit in the members' inventories (the player's
    /// first, down members too); null when nobody carries one.
    CInventoryItem* FindMedicalKit();
    /// The buyback marks of every member's inventory and of the trade partner's cleared.
    void ClearBuybackFlags();

    /// Whether the list counts a scene unit as a party member besides the player.
    static bool IsJoinedTeammate(CBaseUnit& unit);

    // --- the data model, in declaration order ------------------------------------------

    std::vector<CBaseUnit*> members;       ///< the selection list, not owned
    std::vector<CBaseUnit*> queryMembers;  ///< the list of the party-wide questions, not owned
    std::int32_t selectedIndex = -1;       ///< the selected member's index; -1 none
    CNPCUnit* tradePartner = nullptr;      ///< the NPC of the dialog or trade, not owned

private:
    /// The party of the current scene into `list`.
    static void Collect(std::vector<CBaseUnit*>& list);
    /// The party of `player` and `units` into `list`.
    static void Collect(std::vector<CBaseUnit*>& list, CBaseUnit* player, const std::vector<CBaseUnit*>& units);
    /// One step of the selection by `step` (+1 or -1) to a standing member.
    CBaseUnit* Step(int step);
};

/// The game's party list; it lives as long as the game module.
CPartyList& GetPartyList();

}

#endif
