#ifndef ASHGRAVE_TRADERSUPPLIES_H
#define ASHGRAVE_TRADERSUPPLIES_H

// What the trade panel and the purchases share: the nine supply offers a
// trader with ammunition sells beside its trade list (trade slots 20 .. 28),
// who buys (the selected party member, else the player's unit), and the
// small text and window steps both take.

#include <array>
#include <string>

namespace TorvaneApi
{
class IGUIInterface;
class IGUIWindow;
class IRPGItemsTemplate;
}

namespace Ashgrave
{

class CBaseUnit;
class CTeammateUnit;

/// One supply offer: a pack of ammunition or throwables for the player's unit.
struct STradeSupply
{
    int slot;                  ///< its trade slot, 20 .. 28
    const char* templateName;  ///< the item template whose "Trade_value" prices one pack
    int pack;                  ///< pieces in one pack
    int windowId;              ///< the id of its direct-buy button
    int store;                 ///< the player's ammunition store it fills (CUnitAmmunition)
    const char* rowWindow;     ///< the panel's row
    const char* directButton;  ///< the panel's direct-buy button
    const char* rowTooltip;    ///< the row's tooltip, one "%4.2f" for the pack's price
    const char* buttonTooltip; ///< the direct-buy button's tooltip, as the row's
    const char* buyTooltip;    ///< the popup's "PTNBuy" tooltip, as the row's
};

/// The first trade slot of the supply offers.
constexpr int kFirstSupplySlot = 20;
/// The last trade slot of the supply offers.
constexpr int kLastSupplySlot = 28;

/// The nine offers in slot order.
const std::array<STradeSupply, 9>& TradeSupplies();
/// The offer of a trade slot, or null for a slot outside 20 .. 28.
const STradeSupply* TradeSupplyOfSlot(int slot);
/// The offer of a direct-buy button's window id, or null for another id.
const STradeSupply* TradeSupplyOfWindow(int windowId);

/// The player's unit, or null.
CBaseUnit* TradePlayerUnit();
/// The selected party member as a party unit, or null.
CTeammateUnit* TradeSelectedMember();
/// Who buys: the selected party member, else the player's unit; null when neither.
CBaseUnit* TradeReceiver();

/// Whether the member's item list takes a piece of the template (a free
/// record, or a stack of a stackable template); a doctrine manual needs a
/// free record.
bool CanTakeTradeItem(CTeammateUnit& member, TorvaneApi::IRPGItemsTemplate* itemTemplate);

/// printf-style text with one float ("%4.2f") or int argument, of any length.
std::string TradeText(const char* format, double value);
std::string TradeText(const char* format, int value);
/// The window of that name in the loaded layouts, or null.
TorvaneApi::IGUIWindow* TradeWindow(TorvaneApi::IGUIInterface& gui, const std::string& name);
/// Shows a text as a HUD message of kind 2, the kind of refusals.
void ShowTradeRefusal(const std::string& text);

}

#endif
