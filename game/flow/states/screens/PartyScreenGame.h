#ifndef ASHGRAVE_STATES_SCREENS_PARTYSCREENGAME_H
#define ASHGRAVE_STATES_SCREENS_PARTYSCREENGAME_H

// The party half the game's faces of the member screens (the inventory,
// the character sheet) share: the party list rebuilt, its selection stepped
// and the player's unit selected, written once for every screen's interface.

#include "game/base/SceneFace.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/party/TeammateUnit.h"

namespace Ashgrave
{

/// The selected party member as a party unit, or null.
inline CTeammateUnit* SelectedPartyMember() { return dynamic_cast<CTeammateUnit*>(GetPartyList().GetSelected()); }

/// The party operations of a member screen's interface, over the game's party list.
template <class Interface>
class TPartyScreenGame : public Interface
{
public:
    /// Rebuilds the party list from the scene.
    void RebuildParty() override { GetPartyList().Rebuild(); }
    /// Whether a member is selected.
    bool HasSelectedMember() override { return GetPartyList().GetSelected() != nullptr; }
    /// Steps to the next standing member; true when one is selected after.
    bool SelectNextMember() override { return GetPartyList().SelectNext() != nullptr; }
    /// Steps to the previous standing member; true when one is selected after.
    bool SelectPreviousMember() override { return GetPartyList().SelectPrevious() != nullptr; }
    /// Selects the player's own unit, when the scene has one.
    void SelectPlayerMember() override
    {
        IUnitScene* scene = SceneFace<IUnitScene>();
        if (CBaseUnit* player = scene != nullptr ? scene->GetPlayerUnit() : nullptr)
            GetPartyList().SelectByName(player->GetName());
    }
};

}

#endif
