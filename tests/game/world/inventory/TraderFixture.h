#ifndef TESTS_GAME_TRADERFIXTURE_H
#define TESTS_GAME_TRADERFIXTURE_H

// A trader and the party that trades with it, on the sample layout's
// windows: the player's unit "Hero" (selected, the one who pays), a
// teammate "Bob", the trader as the party's trade partner, templates of the
// test's own and a logic module that makes the pickup carriers the trade
// hands items over on. HUD messages reach the test's world.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameShellFakes.h"
#include "tests/game/support/MenuSectionFakes.h"
#include "tests/game/support/RpgFakes.h"
#include "tests/game/support/ScreenGuiFakes.h"
#include "tests/support/BuildTree.h"
#include "tests/support/MemoryLog.h"

#include "game/world/inventory/PartyList.h"
#include "game/world/inventory/UnitInventory.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGNPCTemplate.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"
#include "game/world/things/items/Item.h"

#include <Core/CoreException.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TraderFixture
{

using Ashgrave::CInventoryItem;

/// Template rows a test sets: name and value text.
using SRows = std::initializer_list<std::pair<const char*, std::string>>;

/// The logic module: makes every asked actor a pickup item, or refuses
/// (throws) the next `refusals` ones; notes what it made and removed.
class CCarrierLogic : public GameShellFakes::FakeLogic
{
public:
    explicit CCarrierLogic(std::vector<std::string>& theCalls) : FakeLogic(theCalls) {}
    TorvaneApi::IActor* ActorCreate(const std::string& name, const std::string& typeName,
                                    TorvaneApi::IScriptingObject*) override
    {
        if (refusals > 0)
        {
            --refusals;
            throw Core::CCoreException(3, "Refused", "CCarrierLogic::ActorCreate", "TraderFixture", __LINE__);
        }
        calls.push_back("create " + name + " " + typeName);
        made.push_back(std::make_unique<Ashgrave::CItem>(name, nullptr, typeName, nullptr));
        return made.back().get();
    }
    void ActorRemove(TorvaneApi::IActor* actor) override { calls.push_back("remove " + actor->GetName()); }

    int refusals = 0;
    std::vector<std::unique_ptr<Ashgrave::CItem>> made;
};

class CTraderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Ashgrave::CUnitInventory::ReleaseSharedSlotWindows();
        gui.LoadLayouts(TestSupport::SampleFolder() + "/Media/GUI");
        gui.font = &font;
        gui.renderWidth = 1280.0f;
        gui.renderHeight = 1024.0f;
        apis.gui = &gui;
        apis.logic = &logic;
        hero = std::make_unique<Ashgrave::CTeammateUnit>("Hero", nullptr, "TeammateUnit", nullptr);
        mate = std::make_unique<Ashgrave::CTeammateUnit>("Bob", nullptr, "TeammateUnit", nullptr);
        trader = std::make_unique<Ashgrave::CNPCUnit>("Trader", nullptr, "NPCUnit", nullptr);
        trader->Template = npcTemplate;
        world.player = hero.get();
        Ashgrave::CPartyList& party = Ashgrave::GetPartyList();
        party.members = {hero.get(), mate.get()};
        party.selectedIndex = 0;
        party.tradePartner = trader.get();
        // The refresh makes the member who trades the owner of the goods.
        trader->Inventory.SetOwner(hero.get());
    }
    void TearDown() override
    {
        Ashgrave::GetPartyList().Clear();
        trader.reset();
        mate.reset();
        hero.reset();
        Ashgrave::CUnitInventory::ReleaseSharedSlotWindows();
    }

    /// An item template of the game: its name, kind and the rows given.
    Ashgrave::CRPGItemsTemplate* Template(const std::string& name, int type, SRows rows = {})
    {
        Ashgrave::CRPGItemsTemplate* made = game.templates.GetOrCreateItemsTemplate(name);
        made->SetPropertyValue("Name", name);
        made->SetPropertyValue("Type", std::to_string(type));
        for (const auto& row : rows)
            made->SetPropertyValue(row.first, row.second);
        return made;
    }
    /// Trade record `index` holding `quantity` pieces of the template.
    CInventoryItem& Offer(int index, Ashgrave::CRPGItemsTemplate* itemTemplate, int quantity = 0)
    {
        CInventoryItem& item = trader->Inventory.tradeItems[static_cast<std::size_t>(index)];
        item.itemTemplate = itemTemplate;
        item.templateName = itemTemplate->GetPropertyValue("Name");
        item.name = item.templateName;
        item.type = itemTemplate->GetPropertyValueAsInt("Type");
        item.quantity = quantity;
        return item;
    }
    /// What the hero pays for something of that value.
    float Buying(float value) { return hero->RpgRecord.GetTradePrice(value, false); }
    /// The hero's trade skills make every price its value.
    void TradeAtValue() { hero->RpgRecord.GetPrimaryAttribute(Ashgrave::RPG_CHARISMA)->value = 100; }
    float& HeroSerum() { return hero->RpgRecord.serum; }
    MenuFakes::CWindowRecord& W(const std::string& name) { return gui.Record(name); }
    /// A property of a window the layout or the inventory made.
    std::string Property(TorvaneApi::IGUIWindow* window, const std::string& name)
    {
        auto* recorded = dynamic_cast<MenuFakes::CMenuWindow*>(window);
        return recorded != nullptr ? recorded->record.properties[name] : "(not recorded)";
    }
    /// The HUD messages of kind 2 so far, joined by " | ", and forgotten.
    std::string TakeRefusals()
    {
        std::string joined;
        for (const std::string& call : world.calls)
            if (call.rfind("message 2 ", 0) == 0)
                joined += (joined.empty() ? "" : " | ") + call.substr(10);
        world.calls.clear();
        return joined;
    }

    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog{&log};
    GameFaceFakes::CHandedPlace place;
    MenuFakes::CMenuGUI gui;
    ScreenFakes::CFakeFont font;
    std::vector<std::string> logicCalls;
    CCarrierLogic logic{logicCalls};
    GameFaceFakes::CHandedApis apis;
    RpgFakes::CFakeWorld world;
    RpgFakes::CHandedRpgGame game{world};
    Ashgrave::CRPGNPCTemplate* npcTemplate = game.templates.GetOrCreateNPCTemplate("Merchant");
    std::unique_ptr<Ashgrave::CTeammateUnit> hero;
    std::unique_ptr<Ashgrave::CTeammateUnit> mate;
    std::unique_ptr<Ashgrave::CNPCUnit> trader;
};

}

#endif
