#ifndef TESTS_GAME_TRADEFIXTURE_H
#define TESTS_GAME_TRADEFIXTURE_H

// A party member (Bob) trading on the sample layout: the main character
// (Hero) is the player's unit whose serum is the party's, a trader and a
// locker stand by as real NPCs, the confirmation's yes completes a sale for
// real, and the two amount sliders keep what they are given.

#include "tests/game/support/InventoryActionsFixture.h"
#include "tests/game/support/RpgFakes.h"
#include "tests/support/gui/StubGUIWindow.h"

#include "game/world/inventory/PartyList.h"
#include "game/world/units/party/MainCharacterUnit.h"
#include "game/world/units/party/NPCUnit.h"

#include <TorvaneApi/GUIButtons.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace TradeFixture
{

/// The neighbours of the fixture, whose sale is the unit's real one.
class CSellingNeighbours : public InventoryActionsFixture::CRecordingNeighbours
{
public:
    void CompleteSale(Ashgrave::CTeammateUnit& unit) override
    {
        calls.push_back("sale");
        unit.CompleteSale();
    }
};

/// A slider keeping its maximum, value and click step (-1: never set).
class CSliderRecord : public MenuFakes::TMenuWindow<CStubGUIWindow<TorvaneApi::IGUISlider>>
{
public:
    using TMenuWindow::TMenuWindow;
    float GetCurrentValue() override { return current; }
    float GetMaxValue() override { return maximum; }
    float GetClickStep() override { return step; }
    TorvaneApi::IGUIThumb* GetThumb() override { return nullptr; }
    void InitialiseComponents() override {}
    void SetMaxValue(float value) override { maximum = value; }
    void SetCurrentValue(float value) override { current = value; }
    void SetClickStep(float value) override { step = value; }

    float current = -1.0f;
    float maximum = -1.0f;
    float step = -1.0f;
};

class CTradeTest : public InventoryActionsFixture::CInventoryActionsTest
{
protected:
    void SetUp() override
    {
        CInventoryActionsTest::SetUp();
        hero = std::make_unique<Ashgrave::CMainCharacterUnit>("Hero", nullptr, "MainCharacterUnit", nullptr);
        world.player = hero.get();
        locker.Locker = 1;
        itemTemplate.SetPropertyValue("Name", "Thing");
        multiSlider = Slider("MultiItemSlider");
        serumSlider = Slider("DepositSerumSlider");
    }
    void TearDown() override
    {
        Ashgrave::GetPartyList().Clear();
        world.player = nullptr;
        hero.reset();
        CInventoryActionsTest::TearDown();
    }

    /// The sample's slider of that name replaced by one that keeps its values.
    CSliderRecord* Slider(const std::string& name)
    {
        auto slider = std::make_unique<CSliderRecord>(gui, name, "TaharezLook/Slider");
        CSliderRecord* made = slider.get();
        gui.windows[name] = std::move(slider);
        return made;
    }
    /// Bob's record `index` holding `quantity` pieces of kind `type`, worth
    /// `value` serum each by its template, selected.
    Ashgrave::CInventoryItem& Hold(int index, int type, int quantity, float value, bool stackable = true)
    {
        itemTemplate.SetPropertyValue("Type", std::to_string(type));
        itemTemplate.SetPropertyValue("Trade_value", std::to_string(value));
        itemTemplate.SetPropertyValue("Stackable", stackable ? "1" : "0");
        unit->Inventory.selectedSlot = index;
        return Fill(index, type, quantity);
    }
    /// Bob's weapon slot (1 .. 3) holding a common weapon worth `value`, worn to `durability` of 100.
    Ashgrave::CInventoryItem& Arm(int slot, float value, int durability)
    {
        itemTemplate.SetPropertyValue("Type", "1");
        itemTemplate.SetPropertyValue("Trade_value", std::to_string(value));
        itemTemplate.SetPropertyValue("Stackable", "0");
        Ashgrave::CInventoryItem& record = unit->Inventory.weaponSlots[static_cast<std::size_t>(slot - 1)];
        record.itemTemplate = &itemTemplate;
        record.templateName = record.name = "Thing";
        record.type = 1;
        record.quantity = 0;
        record.stats.rarity = 0;
        record.stats.durability = durability;
        record.stats.maxDurability = 100;
        return record;
    }
    /// The pieces of the test's template in the partner's trade list.
    static int Stock(const Ashgrave::CNPCUnit& partner)
    {
        int pieces = 0;
        for (const Ashgrave::CInventoryItem& record : partner.Inventory.tradeItems)
            if (!record.IsEmpty())
                pieces += record.quantity > 0 ? record.quantity : 1;
        return pieces;
    }
    /// What Bob is paid for one piece worth `value` at a trader.
    float SellPrice(float value) { return unit->RpgRecord.GetTradePrice(value, true); }
    float& PlayerSerum() { return hero->RpgRecord.serum; }
    void TradeWith(Ashgrave::CNPCUnit& partner) { Ashgrave::GetPartyList().tradePartner = &partner; }

    RpgFakes::CFakeWorld world;
    RpgFakes::CHandedRpgGame game{world};
    CSellingNeighbours selling;
    InventoryActionsFixture::CHandedNeighbours handedSelling{selling};
    std::unique_ptr<Ashgrave::CMainCharacterUnit> hero;
    Ashgrave::CNPCUnit trader{"Trader", nullptr, "NPCUnit", nullptr};
    Ashgrave::CNPCUnit locker{"Locker", nullptr, "NPCUnit", nullptr};
    CSliderRecord* multiSlider = nullptr;
    CSliderRecord* serumSlider = nullptr;
};

}

#endif
