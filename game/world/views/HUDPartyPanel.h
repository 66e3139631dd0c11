#ifndef ASHGRAVE_VIEWS_HUDPARTYPANEL_H
#define ASHGRAVE_VIEWS_HUDPARTYPANEL_H

// The HUD's party panel as the world reaches it: the scene gives a party
// unit its card when the unit enters or joins and takes it away when the
// unit leaves, is dismissed or is forgotten; the inventory asks which party
// member a card's select button stands for, and a loaded game draws the
// cards afresh. The HUD answers it; the scene finds it through
// HUDPartyPanel(), which reaches the HUD's panel while its screen is built.

#include "game/base/FaceLookup.h"

#include <cstdint>

namespace Ashgrave
{

class CBaseUnit;

/// The party panel as the scene reaches it.
class IHUDPartyPanel
{
public:
    virtual ~IHUDPartyPanel() = default;
    /// A party unit enters the scene or joins the party: it gets a card.
    virtual void AddPartyMember(CBaseUnit* unit) = 0;
    /// A party unit leaves: its card goes and the others close up.
    virtual void RemovePartyMember(CBaseUnit* unit) = 0;
    /// A party unit became inactive: its card fades to 0.2.
    virtual void DimPartyMember(CBaseUnit* unit) = 0;
    /// A party unit is active again: its card is drawn full.
    virtual void UndimPartyMember(CBaseUnit* unit) = 0;
    /// Whether the unit has a card (the scene forgets a unit's card before the unit goes).
    virtual bool HasPartyMember(const CBaseUnit* unit) const = 0;
    /// Every card at alpha 1.0 while its unit is active, 0.5 while not.
    virtual void UpdatePartyAlpha() = 0;
    /// The party list place of the member whose select button has the window ID; -1 when none.
    virtual int GetPartyIndexBySelectButton(std::uint32_t id) = 0;
};

template <>
IHUDPartyPanel& CFaceLookup<IHUDPartyPanel>::Own();

/// The party panel the scene reaches now.
inline IHUDPartyPanel& HUDPartyPanel() { return CFaceLookup<IHUDPartyPanel>::Get(); }

}

#endif
