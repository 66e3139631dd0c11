/*
 * Holds the fixed list of nine supply offers and the small steps a trade needs around it: finding
 * an offer, finding the buyer, testing for room, formatting a price and reaching a window. An
 * offer is found by trade slot or by button id, and both lookups return a pointer into the one
 * constant table, so it stays valid and is not to be freed. The unit lookups ask the party list
 * and the world anew on each call, so their answer follows the current selection.
 */
#include "game/world/inventory/TraderSupplies.h"

#include "game/world/inventory/PartyList.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <TorvaneApi/GUI.h>

#include <cstdio>

namespace Ashgrave
{

namespace
{

// The player's stores list machine-gun bullets (2) before shotgun shells (3).
const std::array<STradeSupply, 9> kSupplies = {{
    {20, "Pistol ammo", 30, 1159, 0, "NpcTradeAmmo1", "NPCTradeDirectAmmo1",
     "    Pistol bullets\n(Right click to buy 30 pistol bullets with %4.2f serum)",
     "Click to buy 30 pistol bullets with %4.2f serum", "Buy 30 pistol bullets with %4.2f serum"},
    {21, "Rifle ammo", 20, 1160, 1, "NpcTradeAmmo2", "NPCTradeDirectAmmo2",
     "    Rifle bullets\n(Right click to buy 20 rifle bullets with %4.2f serum)",
     "Click to buy 20 rifle bullets with %4.2f serum", "Buy 20 rifle bullets with %4.2f serum"},
    {22, "Shotgun shells", 25, 1161, 3, "NpcTradeAmmo3", "NPCTradeDirectAmmo3",
     "    Shotgun shells\n(Right click to buy 25 shotgun shells with %4.2f serum)",
     "Click to buy 25 shotgun shells with %4.2f serum", "Buy 25 shotgun shells with %4.2f serum"},
    {23, "Machine gun ammo", 50, 1162, 2, "NpcTradeAmmo4", "NPCTradeDirectAmmo4",
     "    Machine gun bullets\n(Right click to buy 50 machine gun bullets with %4.2f serum)",
     "Click to buy 50 machine gun bullets with %4.2f serum", "Buy 50 machine gun bullets with %4.2f serum"},
    {24, "Fuel", 15, 1163, 4, "NpcTradeAmmo5", "NPCTradeDirectAmmo5",
     "    Flamethrower fuel\n(Right click to buy 15 flamethrower fuel with %4.2f serum)",
     "Click to buy 15 flamethrower fuel with %4.2f serum", "Buy 15 flamethrower fuel with %4.2f serum"},
    {25, "Rocket", 5, 1164, 5, "NpcTradeAmmo6", "NPCTradeDirectAmmo6",
     "    Bazooka projectiles\n(Right click to buy 5 bazooka projectiles with %4.2f serum)",
     "Click to buy 5 bazooka projectiles with %4.2f serum", "Buy 5 bazooka projectiles with %4.2f serum"},
    {26, "Grenades", 1, 1165, 6, "NpcTradeGrenades", "NPCTradeDirectGrenades",
     "    Grenades\n(Right click to buy 1 grenade with %4.2f serum)", "Click to buy 1 grenade with %4.2f serum",
     "Buy 1 grenade with %4.2f serum"},
    {27, "Mines", 1, 1166, 7, "NpcTradeMines", "NPCTradeDirectMines",
     "    Mines\n(Right click to buy 1 mine with %4.2f serum)", "Click to buy 1 mine with %4.2f serum",
     "Buy 1 mine with %4.2f serum"},
    {28, "Flares", 2, 1167, 8, "NpcTradeFlares", "NPCTradeDirectFlares",
     "    Flares\n(Right click to buy 2 flares with %4.2f serum)", "Click to buy 2 flares with %4.2f serum",
     "Buy 2 flares with %4.2f serum"},
}};

// Formats one value in two passes: the first only measures, the second writes into a string of
// that size. "%4.2f" with 3.5 measures 4 and gives "3.50". A format error or an empty result gives
// an empty string.
template <class Value>
std::string FormatOne(const char* format, Value value)
{
    const int length = std::snprintf(nullptr, 0, format, value);
    if (length <= 0)
        return std::string();
    std::string text(static_cast<std::size_t>(length), '\0');
    // The size passed is one more than the text, because snprintf counts its closing null, which
    // lands on the string's own terminator. Without the extra one the last character would be cut
    // off.
    std::snprintf(&text[0], text.size() + 1, format, value);
    return text;
}

}

const std::array<STradeSupply, 9>& TradeSupplies() { return kSupplies; }

const STradeSupply* TradeSupplyOfSlot(int slot)
{
    if (slot < kFirstSupplySlot || slot > kLastSupplySlot)
        return nullptr;
    // The slot is turned straight into an index, so the table must stay in slot order without
    // gaps: slot 23 gives index 3, the machine gun ammo.
    return &kSupplies[static_cast<std::size_t>(slot - kFirstSupplySlot)];
}

const STradeSupply* TradeSupplyOfWindow(int windowId)
{
    for (const STradeSupply& supply : kSupplies)
        if (supply.windowId == windowId)
            return &supply;
    return nullptr;
}

// The cast gives null both when there is no player unit and when it is of another type, so callers
// need one test.
CBaseUnit* TradePlayerUnit() { return dynamic_cast<CBaseUnit*>(RpgGame().GetRpgWorld().GetPlayerUnit()); }

CTeammateUnit* TradeSelectedMember() { return dynamic_cast<CTeammateUnit*>(GetPartyList().GetSelected()); }

CBaseUnit* TradeReceiver()
{
    // The selection is taken as a plain unit here, so one that TradeSelectedMember would turn down
    // still buys.
    CBaseUnit* selected = GetPartyList().GetSelected();
    return selected != nullptr ? selected : TradePlayerUnit();
}

bool CanTakeTradeItem(CTeammateUnit& member, TorvaneApi::IRPGItemsTemplate* itemTemplate)
{
    // The member's own test knows item templates only; a manual never stacks.
    if (auto* item = dynamic_cast<CRPGItemsTemplate*>(itemTemplate))
        return member.HasRoomForItem(item);
    // A null template also fails the cast above and arrives here, so it is refused before the
    // records are searched.
    if (itemTemplate == nullptr)
        return false;
    for (const CInventoryItem& record : member.Inventory.items)
        if (record.IsEmpty())
            return true;
    return false;
}

// The argument's type picks the overload, and the format must match it: a price for "%4.2f" has to
// be a floating-point value, since an int would go to the other overload and be read wrongly.
std::string TradeText(const char* format, double value) { return FormatOne(format, value); }

std::string TradeText(const char* format, int value) { return FormatOne(format, value); }

TorvaneApi::IGUIWindow* TradeWindow(TorvaneApi::IGUIInterface& gui, const std::string& name)
{
    return gui.IsWindowPresent(name) ? gui.WindowGet(name) : nullptr;
}

void ShowTradeRefusal(const std::string& text) { RpgGame().GetRpgWorld().ShowEventMessage(2, text); }

}
