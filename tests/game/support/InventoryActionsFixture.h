/*
 * Lets a test drive a real teammate's inventory and read back, as one line of text, what it asked
 * of the code around it. CRecordingNeighbours stands behind eight interfaces at once and appends a
 * short text per noted call to a single list, so the order of calls across interfaces is kept.
 * CHandedNeighbours puts that one object behind each interface. The test class sets up the GUI
 * first and the unit last, and takes the unit down before the rest.
 */
#ifndef TESTS_GAME_INVENTORYACTIONSFIXTURE_H
#define TESTS_GAME_INVENTORYACTIONSFIXTURE_H

// A party member on the sample layout's windows, with the inventory's
// neighbouring operations recorded by name, for the tests of the pending
// action and of the item popups.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/MenuSectionFakes.h"
#include "tests/support/BuildTree.h"

#include "game/base/GameFlow.h"
#include "game/base/GoonsStanding.h"
#include "game/base/PendingDoctrine.h"
#include "game/world/inventory/InventoryTrades.h"
#include "game/world/inventory/InventoryWindow.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/inventory/PartyMemberLookups.h"
#include "game/world/inventory/WeaponOffers.h"
#include "game/world/inventory/WeaponScrapping.h"
#include "game/world/inventory/UnitInventory.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/world/units/party/TeammateUnit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace InventoryActionsFixture
{

/// The neighbouring operations of every face the inventory reaches, each noted by name in one list.
class CRecordingNeighbours : public Ashgrave::IInventoryWindow,
                             public Ashgrave::IInventoryTrades,
                             public Ashgrave::IWeaponScrapping,
                             public Ashgrave::IWeaponOffers,
                             public Ashgrave::IPartyMemberLookups,
                             public Ashgrave::IPendingDoctrine,
                             public Ashgrave::IGoonsStanding,
                             public Ashgrave::IGameFlow
{
public:
    // The units and items passed in are dropped, so the list shows which operations ran and in
    // what order, not whom they were for.
    void HideInventoryPopups(Ashgrave::CTeammateUnit&) override { calls.push_back("hide popups"); }
    void RefreshInventoryWindow(Ashgrave::CTeammateUnit&) override { calls.push_back("refresh"); }
    void CompleteSale(Ashgrave::CTeammateUnit&) override { calls.push_back("sale"); }
    void CompletePurchase(Ashgrave::CNPCUnit&, Ashgrave::CTeammateUnit&) override { calls.push_back("purchase"); }
    void ScrapForParts(Ashgrave::CTeammateUnit&, Ashgrave::CInventoryItem&) override { calls.push_back("scrap"); }
    void RebuildDescription(Ashgrave::CTeammateUnit&, Ashgrave::CInventoryItem&) override
    {
        calls.push_back("describe");
    }
    void ConfirmScrap(Ashgrave::CTeammateUnit&) override { calls.push_back("confirm scrap"); }
    void EndScrapMode(Ashgrave::CTeammateUnit&) override { calls.push_back("end scrap"); }
    void LearnPendingDoctrine() override { calls.push_back("learn"); }
    void UpgradePendingDoctrine() override { calls.push_back("upgrade"); }
    // The flag is folded into the text because the list holds only strings: true gives "goons
    // hostile", false gives "goons friendly".
    void SetGoonsAreEnemies(bool hostile) override { calls.push_back(hostile ? "goons hostile" : "goons friendly"); }
    void MoveToState(const std::string& state) override { calls.push_back("state " + state); }
    void ShowStoryboard(const std::string& title, const std::string&, const std::vector<std::string>&) override
    {
        calls.push_back("storyboard " + title);
    }
    void StartFade(bool fadeIn, const std::string&, float) override { calls.push_back(fadeIn ? "fade in" : "fade out"); }
    void SaveGame() override { calls.push_back("save"); }
    // Answers null and leaves no entry in the list, so a search for a kit cannot be seen through
    // Take.
    Ashgrave::CInventoryItem* FindMedicalKit(Ashgrave::CUnitInventory&) override { return nullptr; }
    void ClearBuybackFlags(Ashgrave::CUnitInventory&) override { calls.push_back("clear buyback"); }
    float GetPartyBonus(Ashgrave::CBaseUnit&, int) override { return 0.0f; }
    void EnchantAmmoText(Ashgrave::CTeammateUnit&, Ashgrave::CInventoryItem&, std::string& tooltip,
                         TorvaneApi::IGUIWindow&) override
    {
        tooltip = "Enchant offer";
    }
    // The text is written whatever the answer is: with bonusPossible false the caller gets false
    // together with "Bonus offer", and has to decide by the result, not by an empty tooltip.
    // RepairText works the same way.
    bool WeaponBonusText(Ashgrave::CTeammateUnit&, Ashgrave::CInventoryItem&, std::string& tooltip) override
    {
        tooltip = "Bonus offer";
        return bonusPossible;
    }
    bool RepairText(Ashgrave::CTeammateUnit&, Ashgrave::CInventoryItem&, std::string& tooltip) override
    {
        tooltip = "Repair with parts";
        return repairPossible;
    }

    /// The calls so far, joined by ", ", and forgotten.
    std::string Take()
    {
        std::string joined;
        // The separator goes in front of every entry but the first: "hide popups" then "refresh"
        // gives "hide popups, refresh", and no calls at all give an empty string.
        for (const std::string& call : calls)
            joined += (joined.empty() ? "" : ", ") + call;
        // Emptying the list makes each Take cover just the calls since the one before, so a test
        // can check one step at a time.
        calls.clear();
        return joined;
    }

    std::vector<std::string> calls;
    bool bonusPossible = false;
    bool repairPossible = false;
};

/// Hands the recording neighbours over as every face the inventory reaches, for its own lifetime.
class CHandedNeighbours
{
public:
    /// Hands `neighbours` over as every face until this object goes.
    explicit CHandedNeighbours(CRecordingNeighbours& neighbours)
        : window(neighbours), trades(neighbours), scrapping(neighbours), offers(neighbours), lookups(neighbours),
          doctrine(neighbours), goons(neighbours), flow(neighbours)
    {
    }

private:
    // All eight are built from the same object, which must outlive them. A further interface on
    // CRecordingNeighbours needs a member here and an entry in the constructor's list as well.
    Ashgrave::CHandedFace<Ashgrave::IInventoryWindow> window;
    Ashgrave::CHandedFace<Ashgrave::IInventoryTrades> trades;
    Ashgrave::CHandedFace<Ashgrave::IWeaponScrapping> scrapping;
    Ashgrave::CHandedFace<Ashgrave::IWeaponOffers> offers;
    Ashgrave::CHandedFace<Ashgrave::IPartyMemberLookups> lookups;
    Ashgrave::CHandedFace<Ashgrave::IPendingDoctrine> doctrine;
    Ashgrave::CHandedFace<Ashgrave::IGoonsStanding> goons;
    Ashgrave::CHandedFace<Ashgrave::IGameFlow> flow;
};

/// A teammate on the sample layout, with an item template to fill records with.
class CInventoryActionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The slot windows are released through a static call, not through one unit, so whatever
        // an earlier test left is dropped before this test's layouts are loaded.
        Ashgrave::CUnitInventory::ReleaseSharedSlotWindows();
        gui.LoadLayouts(TestSupport::SampleFolder() + "/Media/GUI");
        gui.renderWidth = 1280.0f;
        gui.renderHeight = 1024.0f;
        // Set before the unit is made, so the unit's constructor already has the fake GUI, with
        // its windows loaded, to work with.
        apis.gui = &gui;
        unit = std::make_unique<Ashgrave::CTeammateUnit>("Bob", nullptr, "TeammateUnit", nullptr);
    }
    void TearDown() override
    {
        // The party list is reached through a global call and is not part of the fixture, so it is
        // emptied while the unit still exists; the other way round it could be left holding a
        // destroyed teammate.
        Ashgrave::GetPartyList().Clear();
        unit.reset();
        Ashgrave::CUnitInventory::ReleaseSharedSlotWindows();
    }

    /// Inventory record `index` filled with an item of that kind and count.
    Ashgrave::CInventoryItem& Fill(int index, int type, int quantity = 0)
    {
        // The caller keeps `index` within the inventory's records, as nothing checks it here. The
        // reference points into the unit's own inventory and ends with the unit.
        Ashgrave::CInventoryItem& item = unit->Inventory.items[static_cast<std::size_t>(index)];
        // Every filled record points at the same template, so a value set on itemTemplate shows in
        // all of them.
        item.itemTemplate = &itemTemplate;
        item.templateName = "Thing";
        item.name = "Thing";
        item.type = type;
        item.quantity = quantity;
        return item;
    }
    // Throws std::out_of_range for a name that no window has.
    MenuFakes::CWindowRecord& W(const std::string& name) { return gui.Record(name); }

    // Declaration order matters: members are destroyed in reverse, so `apis` goes before the GUI
    // it points at and `handed` before `neighbours`.
    MenuFakes::CMenuGUI gui;
    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedPlace place;
    CRecordingNeighbours neighbours;
    CHandedNeighbours handed{neighbours};
    Ashgrave::CRPGItemsTemplate itemTemplate;
    std::unique_ptr<Ashgrave::CTeammateUnit> unit;
};

}

#endif
