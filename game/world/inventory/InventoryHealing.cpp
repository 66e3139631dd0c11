// Who is treated: the "use" action of a selected consumable (a battery goes
// into the lantern at once, a medical kit or water opens "PopupHeal" to
// pick the party member), the choice made in that popup, and a teammate
// that heals the most wounded member of the party by itself.

#include "game/world/inventory/InventoryWindow.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/inventory/PopupInput.h"
#include "game/world/inventory/UnitInventory.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/world/units/Lantern.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/party/TeammateUnit.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneMath/Vector2.h>

#include <cstdio>
#include <string>
#include <vector>

namespace Ashgrave
{

namespace
{

using TorvaneApi::IGUIInterface;
using TorvaneApi::IGUIWindow;

/// The entries of "PopupHeal", one per party member.
constexpr unsigned int kHealEntries = 6;
/// Below this share of its health a party member is treated by an automatic healer.
constexpr float kAutoHealBelow = 0.33f;
/// The automatic healer looks again after ten seconds when it treated someone, else after one.
constexpr float kAfterTreatmentSpeed = 0.1f;
constexpr float kIdleSpeed = 1.0f;

IGUIWindow* HealWindowNamed(IGUIInterface& gui, const std::string& name)
{
    return gui.IsWindowPresent(name) ? gui.WindowGet(name) : nullptr;
}

/// The tooltip of an entry: the member's name, level and the attribute treated.
std::string EntryTooltip(bool heals, CBaseUnit& member)
{
    CUnitRpgManager& record = member.GetRpgRecord();
    const CRPGAttribute* attribute = record.GetSecondaryAttribute(heals ? RPG_HEALTH : RPG_STAMINA);
    const double current = attribute != nullptr ? static_cast<double>(attribute->current) : 0.0;
    const double maximum = attribute != nullptr ? static_cast<double>(attribute->maximum) : 0.0;
    const char* format = heals ? "Heal  %s (Lvl: %d, HP: %4.2f/%4.2f)" : "Refresh  %s (Lvl: %d, ST: %4.2f/%4.2f)";
    const int length = std::snprintf(nullptr, 0, format, member.GetName().c_str(), record.characterLevel, current,
                                     maximum);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0u, '\0');
    if (length > 0)
        std::snprintf(&text[0], text.size() + 1, format, member.GetName().c_str(), record.characterLevel, current,
                      maximum);
    return text;
}

/// "PopupHeal" at the mouse cursor with one entry per party member (the
/// unit itself among them); a missing popup skips the entries of a kit and
/// ends the filling for water, a missing last entry ends it.
void FillHealPopup(bool heals)
{
    IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    TorvaneApi::CHeldContext<IGUIInterface> held(gui);
    if (IGUIWindow* popup = HealWindowNamed(*gui, "PopupHeal"))
        ShowPopupAtCursor(*gui, *popup);
    else if (!heals)
        return;
    const CPartyList& party = GetPartyList();
    const std::size_t size = party.GetMemberCount();
    for (unsigned int k = 1; k <= kHealEntries; ++k)
    {
        IGUIWindow* entry = HealWindowNamed(*gui, "PHFM" + std::to_string(k));
        if (entry == nullptr)
        {
            if (k == kHealEntries)
                return;
            continue;
        }
        if (k > size)
        {
            entry->SetText("N/A");
            entry->SetTooltipText("N/A");
            entry->Disable();
            continue;
        }
        CBaseUnit* member = party.GetMember(k - 1);
        if (member == nullptr)
        {
            entry->Disable();
            continue;
        }
        entry->SetText("on " + member->GetName());
        entry->SetTooltipText(EntryTooltip(heals, *member));
        entry->Enable();
    }
}

/// health / maximum health; 1 (nothing to heal) for a unit without a maximum.
float HealthRatio(CBaseUnit& unit)
{
    const CRPGAttribute* health = unit.GetRpgRecord().GetSecondaryAttribute(RPG_HEALTH);
    if (health == nullptr || !(health->maximum > 0.0f))
        return 1.0f;
    return health->current / health->maximum;
}

/// The candidates of the automatic healer: the player's unit, then the
/// scene's teammates that joined the party, in the scene's order.
std::vector<CTeammateUnit*> AutoHealCandidates()
{
    std::vector<CTeammateUnit*> candidates;
    IUnitScene* scene = CurrentScene().GetUnitScene();
    if (scene == nullptr)
        return candidates;
    CBaseUnit* player = scene->GetPlayerUnit();
    if (auto* member = dynamic_cast<CTeammateUnit*>(player))
        candidates.push_back(member);
    for (CBaseUnit* unit : scene->GetUnits())
        if (unit != nullptr && unit != player && CPartyList::IsJoinedTeammate(*unit))
            if (auto* member = dynamic_cast<CTeammateUnit*>(unit))
                candidates.push_back(member);
    return candidates;
}

}

void CTeammateUnit::UseSelectedConsumable()
{
    InventoryWindow().HideInventoryPopups(*this);
    const std::int32_t slot = Inventory.selectedSlot;
    if (slot < 0 || slot >= static_cast<std::int32_t>(Inventory.items.size()))
        return;
    CInventoryItem& item = Inventory.items[static_cast<std::size_t>(slot)];
    if (item.IsEmpty())
        return;
    switch (item.type)
    {
    case kItemLanternBattery:
    {
        if (!Lantern)
            return;
        const float old = Lantern->Battery;
        Lantern->SetBatteryLevel(static_cast<float>(item.stats.enchantIndex));
        // The record takes the old battery, its power in whole percent.
        item.stats.enchantIndex =
            static_cast<int>(static_cast<long long>(old) * 100 / static_cast<long long>(CLantern::kFullBattery));
        if (item.stats.enchantIndex > 0)
            item.BuildBatteryDescription(false);
        else
            Inventory.ClearItem(&item);
        InventoryWindow().RefreshInventoryWindow(*this);
        RpgGame().GetRpgWorld().ShowEventMessage(1, "Lantern batteries were replaced.");
        return;
    }
    case kItemMedicalKit:
        HealPopupHeals = true;
        FillHealPopup(true);
        return;
    case kItemWater:
        HealPopupHeals = false;
        FillHealPopup(false);
        return;
    default:
        return;
    }
}

void CTeammateUnit::HealPartyMember(int partyIndex)
{
    InventoryWindow().HideInventoryPopups(*this);
    if (partyIndex < 0)
        return;
    auto* member = dynamic_cast<CTeammateUnit*>(GetPartyList().GetMember(static_cast<unsigned int>(partyIndex)));
    if (member == nullptr)
        return;
    if (HealPopupHeals)
        UseMedicalKit(member, false);
    else
        DrinkWater(member);
}

void CTeammateUnit::AutoHealParty()
{
    CTeammateUnit* patient = nullptr;
    float lowest = 1.0f;
    for (CTeammateUnit* candidate : AutoHealCandidates())
    {
        if (candidate->HealthRegenerating)
            continue;
        const float ratio = HealthRatio(*candidate);
        if (ratio < lowest)
        {
            lowest = ratio;
            if (ratio < kAutoHealBelow)
                patient = candidate;
        }
    }
    if (patient != nullptr && !patient->HealthRegenerating)
    {
        UseMedicalKit(patient, true);
        AutoHealTimer.Start(0.0f, 1.0f, kAfterTreatmentSpeed, 0.0f, 0.0f, true);
        return;
    }
    AutoHealTimer.Start(0.0f, 1.0f, kIdleSpeed, 0.0f, 0.0f, true);
}

}
