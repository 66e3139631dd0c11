// The NPC unit without a body (a game without graphics dresses it from its
// template all the same): its services and map symbols from the template
// and its quest flags, that nothing hurts it, the night's serum and new
// trade stock over the scene's clock, and the walk along a closed path of a
// movement graph, waiting at the nodes that ask for it. Its partners (the
// clock, the trade stock, the maps, the quest board) are the test's own.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/RpgFakes.h"

#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGNPCTemplate.h"
#include "game/world/units/party/NPCBrain.h"
#include "game/world/units/party/NPCPartners.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/PartyItems.h"

#include "tests/support/MemoryLog.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Graph.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Ashgrave::CNPCUnit;
using TorvaneMath::CVector3;

/// The NPC's partners: a clock the test sets; the rest noted.
class CRecordingNPCPartners : public Ashgrave::INPCPartners
{
public:
    int GetTimeOfDay() override { return time; }
    void GenerateTradeStock(CNPCUnit&) override { ++stockBuilds; }
    bool AddTradeItem(CNPCUnit& npc, TorvaneApi::IActor*) override
    {
        addingSeen = npc.AddingTradeItem;
        return true;
    }
    void SelectTradeItem(CNPCUnit&, int) override {}
    void SetMarkerVisible(CNPCUnit&, int kind, bool visible) override { markers.emplace_back(kind, visible); }
    void RemoveMarker(CNPCUnit&, int kind) override { removed.push_back(kind); }
    void FillQuestBoard() override { ++boardFills; }

    /// The one marker kind last shown, or 0 (all hidden, or none set).
    int Shown() const
    {
        int shown = 0;
        for (const auto& marker : markers)
            if (marker.second)
                shown = marker.first;
        return shown;
    }

    int time = 1200;
    int stockBuilds = 0;
    int boardFills = 0;
    bool addingSeen = false;
    std::vector<std::pair<int, bool>> markers;
    std::vector<int> removed;

private:
    Ashgrave::CHandedFace<Ashgrave::INPCPartners> handed{*this};
};

/// A graph node at a place, with a "Timeout" when given one.
class CPathNode : public TorvaneApi::IGraphNode
{
public:
    CPathNode(const CVector3& at, const char* timeout)
    {
        SetPosition(at);
        if (timeout != nullptr)
        {
            AddProperty("Timeout");
            SetPropertyValue("Timeout", timeout);
        }
    }
    bool IsLinkedWithNode(TorvaneApi::IGraphNode*) override { return false; }
    void _UnlinkFromNode(TorvaneApi::IGraphNode*, TorvaneApi::IGraphSegment*) override {}
    void _LinkToNode(TorvaneApi::IGraphNode*, TorvaneApi::IGraphSegment*) override {}
    TorvaneApi::IGraphNode* GetFirstLinkedNode() override { return nullptr; }
    TorvaneApi::IGraphNode* GetNextLinkedNode() override { return nullptr; }
};

/// A cycle that hands out its nodes one after the other, round.
class CRoundCycle : public TorvaneApi::IGraphCycle
{
public:
    TorvaneApi::IGraphNode* GetNextTargetNode() override
    {
        if (nodes.empty())
            return nullptr;
        TorvaneApi::IGraphNode* node = nodes[next];
        next = (next + 1) % nodes.size();
        return node;
    }
    TorvaneApi::IGraphNode* GetPreviousTargetNode() override { return nullptr; }
    void Invalidate(TorvaneApi::IGraphNode*) override {}
    void ManualSetTargetNode(TorvaneApi::IGraphNode*) override {}

    std::vector<TorvaneApi::IGraphNode*> nodes;
    std::size_t next = 0;
};

/// A movement graph of one cycle over a closed path of nodes.
class CPathGraph : public TorvaneApi::IGraph
{
public:
    int RaiseEvent(Core::IEvent*) override { return 0; }
    TorvaneApi::IGraphCycle* AddCycle(const std::string& name) override
    {
        cycles.push_back("add " + name);
        return &cycle;
    }
    TorvaneApi::IGraphCycle* GetCycle(const std::string&) override { return &cycle; }
    void RemoveCycle(const std::string& name) override { cycles.push_back("remove " + name); }

    CRoundCycle cycle;
    std::vector<std::string> cycles;
};

/// An NPC brain without the party's AI: the AI unit's planner and states,
/// and its own step to a position (straight there).
class CDirectStepBrain : public Ashgrave::INPCBrain
{
public:
    std::unique_ptr<Ashgrave::CAIPlanner> MakePlanner(CNPCUnit&) override { return nullptr; }
    bool InitilizeStates(CNPCUnit&) override { return false; }
    bool WalkTo(CNPCUnit&, const CVector3&) override { return false; }

private:
    Ashgrave::CHandedFace<Ashgrave::INPCBrain> handed{*this};
};

class NPCUnitTest : public ::testing::Test
{
protected:
    /// An NPC template of these values.
    void MakeTemplate(const std::string& name, const std::map<std::string, std::string>& values)
    {
        Ashgrave::CRPGNPCTemplate* npc = game.templates.GetOrCreateNPCTemplate(name);
        npc->SetPropertyValue("Name", name);
        npc->SetPropertyValue("Mesh", "human_m1.mesh");
        for (const auto& value : values)
            npc->SetPropertyValue(value.first, value.second);
    }
    /// A new NPC dressed from that template.
    std::unique_ptr<CNPCUnit> Dressed(const std::string& templateName)
    {
        auto npc = std::make_unique<CNPCUnit>("Npc" + templateName, nullptr, "NPCUnit", nullptr);
        npc->SetPropertyValue("Template", templateName);
        return npc;
    }

    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog{&log};
    GameFaceFakes::CHandedApis apis;   // no graphics: the NPCs stay bare
    GameFaceFakes::CHandedScene scene;
    Ashgrave::CAbsentRpgWorld world;
    RpgFakes::CHandedRpgGame game{world};
    CRecordingNPCPartners partners;
};

TEST_F(NPCUnitTest, ServicesAndTheMapSymbolComeFromTheTemplateAndTheQuestFlags)
{
    struct SRow
    {
        const char* what;
        std::map<std::string, std::string> values;
        bool newQuest;
        bool questReward;
        int shown;
        int state;
    };
    const std::vector<SRow> rows = {
        {"a doctor before a board", {{"Doctor", "1"}, {"Board", "1"}}, false, false, 19, 1},
        {"a board", {{"Board", "1"}}, false, false, 15, 1},
        {"a locker", {{"Locker", "1"}}, false, false, 16, 1},
        {"a trader of weapons", {{"Type", "1"}}, false, false, 17, 1},
        {"a trader of doctrines", {{"Type", "4"}, {"Has_doctrines", "1"}}, false, false, 18, 1},
        {"anyone else", {{"Type", "2"}, {"Has_doctrines", "1"}}, false, false, 2, 1},
        {"a new quest", {{"Type", "1"}}, true, false, 5, 2},
        {"a reward before a new quest", {{"Type", "1"}}, true, true, 6, 3},
        {"something to say", {{"Has_info", "1"}}, false, false, 2, 4},
    };
    int index = 0;
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        const std::string name = "Service" + std::to_string(index++);
        MakeTemplate(name, row.values);
        std::unique_ptr<CNPCUnit> npc = Dressed(name);
        npc->NewQuest = row.newQuest;
        npc->QuestReward = row.questReward;
        partners.markers.clear();
        npc->Update(16);
        EXPECT_EQ(8u, partners.markers.size()) << "every marker kind is set";
        EXPECT_EQ(row.shown, partners.Shown());
        EXPECT_EQ(row.state, npc->MarkerState);
        partners.markers.clear();
        npc->Update(16);
        EXPECT_TRUE(partners.markers.empty()) << "nothing changes while the symbol stays";
    }

    // The services themselves, and the name the NPC shows.
    MakeTemplate("Smith", {{"Has_ammo", "0"}, {"Can_repair", "1"}, {"Add_bonus", "1"}, {"Alias", "Old Smith"},
                           {"Serum_ammount", "40"}});
    std::unique_ptr<CNPCUnit> smith = Dressed("Smith");
    EXPECT_EQ((std::vector<int>{0, 1, 1, 0, 0, 0}),
              (std::vector<int>{smith->HasAmmo, smith->CanRepair, smith->AddBonus, smith->Board, smith->Locker,
                                smith->Doctor}));
    EXPECT_EQ("Smith", smith->GetNPCName());
    EXPECT_EQ("Old Smith", smith->GetDisplayName());
    EXPECT_EQ(40.0f, smith->GetRpgRecord().serum);
    EXPECT_TRUE(smith->UsesLantern);
    EXPECT_EQ(smith->GetUnitTemplate(), game.templates.FindNPCTemplate("Smith"));
    MakeTemplate("Plain", {});
    EXPECT_EQ("Plain", Dressed("Plain")->GetDisplayName()) << "without an alias the name is shown";
    std::unique_ptr<CNPCUnit> board = Dressed("Service1");
    EXPECT_FALSE(board->UsesLantern) << "a board carries no lantern";
    EXPECT_EQ("", board->GetPropertyValue("ShoesColour")) << "nor clothing colours";

    // Making the NPC active or not tells its spawner and takes its plain marker off the maps.
    struct CSpawner : Ashgrave::INPCSpawnerLink
    {
        void RemoveSpawnedUnit(CNPCUnit*) override { ++removals; }
        void SetValid(bool valid) override { valids.push_back(valid); }
        int removals = 0;
        std::vector<bool> valids;
    } spawner;
    smith->SetSpawner(&spawner);
    smith->SetActive(true);
    smith->SetActive(false);
    EXPECT_EQ((std::vector<bool>{true, false}), spawner.valids);
    EXPECT_EQ((std::vector<int>{2, 2}), partners.removed);
    EXPECT_TRUE(smith->AddTradeItem(nullptr));
    EXPECT_TRUE(partners.addingSeen);
    EXPECT_FALSE(smith->AddingTradeItem);
    smith.reset();
    EXPECT_EQ(1, spawner.removals) << "the spawner forgets the NPC that goes";
}

TEST_F(NPCUnitTest, ATradersGoodsGoThroughTheSpawnersRecordAndItKeepsNoOtherList)
{
    using Ashgrave::EAllyItemList;
    Ashgrave::CRPGItemsTemplate* rifle = game.templates.GetOrCreateItemsTemplate("Rifle_Mosin");
    rifle->SetPropertyValue("Name", "Rifle_Mosin");
    CNPCUnit trader("Maren", nullptr, "NPCUnit", nullptr);
    CNPCUnit copy("Other", nullptr, "NPCUnit", nullptr);
    EXPECT_EQ(20, trader.CountItems(EAllyItemList::TradeList));
    EXPECT_EQ(0, trader.CountItems(EAllyItemList::Backpack));
    EXPECT_EQ(0, trader.CountItems(EAllyItemList::WeaponSlots));
    EXPECT_EQ(&trader, trader.Inventory.tradeItems[0].owner) << "the NPC owns its goods";

    Ashgrave::CInventoryItem good;
    good.itemTemplate = rifle;
    good.templateName = "Rifle_Mosin";
    good.name = "Mosin rifle";
    good.quantity = 2;
    good.stats.durability = 33;
    trader.SetItem(EAllyItemList::TradeList, 19, Ashgrave::SavedItemOf(good));
    trader.SetItem(EAllyItemList::Backpack, 0, Ashgrave::SavedItemOf(good));
    Ashgrave::SSavedItem record;
    trader.GetItem(EAllyItemList::TradeList, 19, record);
    copy.SetItem(EAllyItemList::TradeList, 19, record);
    const Ashgrave::CInventoryItem& arrived = copy.Inventory.tradeItems[19];
    EXPECT_EQ(rifle, arrived.itemTemplate);
    EXPECT_EQ("Mosin rifle", arrived.name);
    EXPECT_EQ(2, arrived.quantity);
    EXPECT_EQ(33, arrived.stats.durability);
    EXPECT_TRUE(trader.Inventory.items[0].IsEmpty()) << "an NPC has no backpack the records reach";
    trader.GetItem(EAllyItemList::Backpack, 0, record);
    EXPECT_EQ("", record.templateName);

    copy.ClearItem(EAllyItemList::TradeList, 19);
    EXPECT_TRUE(copy.Inventory.tradeItems[19].IsEmpty());
    copy.ClearItem(EAllyItemList::TradeList, 20);  // beyond the list: nothing
}

TEST_F(NPCUnitTest, AnUnknownTemplateSaysSoAndTheNPCKeepsWhatItHad)
{
    MakeTemplate("Keeper", {{"Alias", "Kept"}, {"Doctor", "1"}});
    std::unique_ptr<CNPCUnit> npc = Dressed("Keeper");
    npc->SetPropertyValue("Template", "NoSuchNPC");
    EXPECT_EQ(nullptr, npc->GetUnitTemplate());
    EXPECT_EQ("Kept", npc->GetDisplayName());
    EXPECT_EQ(1, npc->Doctor);
    EXPECT_TRUE(npc->Invulnerable);
    EXPECT_EQ(1, log.Count("finds no NPC template \"NoSuchNPC\"")) << log.Text();

    // A property the NPC does not have is refused by name and by index, naming the NPC's operation.
    const std::vector<std::pair<std::string, std::function<void()>>> missing = {
        {"CNPCUnit::SetPropertyValue", [&npc] { npc->SetPropertyValue("NoSuchRow", "1"); }},
        {"CNPCUnit::GetPropertyValue", [&npc] { npc->GetPropertyValue("NoSuchRow"); }},
        {"CNPCUnit::SetPropertyValue", [&npc] { npc->SetPropertyValue(100000, "1"); }},
    };
    for (const auto& row : missing)
    {
        try
        {
            row.second();
            ADD_FAILURE() << row.first << " did not throw";
        }
        catch (const Core::CCoreException& failure)
        {
            EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, failure.GetErrorCode());
            EXPECT_EQ("Property not found", failure.GetDescription());
            EXPECT_EQ(row.first, failure.GetSourceFunction());
            EXPECT_EQ(".\\NPCUnit", failure.GetSourceFile());
        }
    }

    // A template that names no mesh leaves the NPC bare, but it is who the template says.
    MakeTemplate("Bodiless", {{"Alias", "Ghost"}});
    game.templates.FindNPCTemplate("Bodiless")->SetPropertyValue("Mesh", "None");
    npc->SetPropertyValue("Template", "Bodiless");
    EXPECT_EQ("Ghost", npc->GetDisplayName());
    EXPECT_EQ(0, npc->Doctor);
}

TEST_F(NPCUnitTest, NothingHurtsADressedNPC)
{
    for (bool dressed : {false, true})
    {
        SCOPED_TRACE(dressed ? "dressed" : "bare");
        MakeTemplate("Burning", {});
        auto npc = std::make_unique<CNPCUnit>("Burner", nullptr, "NPCUnit", nullptr);
        if (dressed)
            npc->SetPropertyValue("Template", "Burning");
        Ashgrave::CRPGAttribute* health = npc->RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_HEALTH);
        ASSERT_NE(nullptr, health);
        health->maximum = 100.0f;
        health->current = 100.0f;
        npc->BurningLevel = 2;
        npc->UpdateAI(1000);
        EXPECT_EQ(dressed, npc->Invulnerable);
        EXPECT_EQ(dressed, health->current == 100.0f) << health->current;
    }
}

TEST_F(NPCUnitTest, TheNightsWorkIsDoneOnceBetweenMidnightAndOneOclock)
{
    MakeTemplate("Trader", {{"Type", "1"}, {"Serum_ammount", "100"}, {"Serum_step", "50"}});
    MakeTemplate("Board", {{"Board", "1"}});
    MakeTemplate("Locker", {{"Locker", "1"}, {"Type", "1"}});
    MakeTemplate("Talker", {{"Type", "2"}});
    std::unique_ptr<CNPCUnit> trader = Dressed("Trader");
    std::unique_ptr<CNPCUnit> board = Dressed("Board");
    std::unique_ptr<CNPCUnit> locker = Dressed("Locker");
    std::unique_ptr<CNPCUnit> talker = Dressed("Talker");
    partners.stockBuilds = 0;
    struct SStep
    {
        int time;
        float serum;
        int stocks;
        int fills;
    };
    const std::vector<SStep> steps = {
        {2300, 100.0f, 0, 0}, {0, 100.0f, 0, 0},   {1, 150.0f, 1, 1},  {30, 150.0f, 1, 1}, {59, 150.0f, 1, 1},
        {99, 150.0f, 1, 1},   {100, 150.0f, 1, 1}, {45, 200.0f, 2, 2}, {0, 200.0f, 2, 2},  {30, 200.0f, 2, 2},
    };
    for (const SStep& step : steps)
    {
        SCOPED_TRACE("at " + std::to_string(step.time));
        partners.time = step.time;
        for (CNPCUnit* npc : {trader.get(), board.get(), locker.get(), talker.get()})
            npc->Update(1000);
        EXPECT_EQ(step.serum, trader->GetRpgRecord().serum);
        EXPECT_EQ(step.stocks, partners.stockBuilds) << "only the trader restocks";
        EXPECT_EQ(step.fills, partners.boardFills);
    }
    EXPECT_EQ(game.templates.FindNPCTemplate("Locker")->GetPropertyValueAsFloat("Serum_ammount"), locker->GetRpgRecord().serum);
}

TEST_F(NPCUnitTest, TheNPCWalksItsClosedPathAndStandsAtANodeItsTimeout)
{
    // A: pass on; B: stand two seconds; C: no "Timeout" at all; D: a wait
    // that could never end counts as none; then A again.
    CPathNode a(CVector3(0.0f, 0.0f, 10.0f), "0");
    CPathNode b(CVector3(10.0f, 0.0f, 10.0f), "2");
    CPathNode c(CVector3(10.0f, 0.0f, 0.0f), nullptr);
    CPathNode d(CVector3(5.0f, 0.0f, 0.0f), "-3");
    auto graph = std::make_unique<CPathGraph>();
    graph->cycle.nodes = {&a, &b, &c, &d};
    CNPCUnit npc("Walker", nullptr, "NPCUnit", nullptr);
    npc.SetMovementGraph(graph.get());
    npc.CreatePathCycle();
    EXPECT_EQ((std::vector<std::string>{"add WalkerNPCMove"}), graph->cycles);

    // The path's turns, not the walk: a brain without the NPC states lets the
    // NPC step straight to each node it heads for.
    CDirectStepBrain directSteps;
    auto at = [&npc](const CPathNode& node) { return npc.GetPosition() == node.GetPosition(); };
    npc.UpdatePathMove(100);
    EXPECT_TRUE(at(b)) << "A is passed at once";
    int standing = 0;
    while (at(b) && standing < 100)
    {
        npc.UpdatePathMove(100);
        ++standing;
    }
    // The wait runs 2 s in steps of 0.1 s; the step that ends it walks on.
    EXPECT_GE(standing, 20);
    EXPECT_LE(standing, 22);
    EXPECT_TRUE(at(c));
    npc.UpdatePathMove(100);
    EXPECT_TRUE(at(d)) << "C, without a timeout, is passed at once";
    npc.UpdatePathMove(100);
    EXPECT_TRUE(at(a)) << "D is passed at once and the path closes";

    // The scene stops the NPC near the player and sends it on.
    npc.StopPathMove();
    npc.UpdatePathMove(100);
    npc.UpdatePathMove(100);
    EXPECT_TRUE(at(a));
    npc.StartPathMove();
    npc.UpdatePathMove(100);
    EXPECT_TRUE(at(b));

    // Stopping the walk removes the cycle; a graph that goes first leaves nothing dangling.
    npc.StopWalking();
    EXPECT_EQ("remove WalkerNPCMove", graph->cycles.back());
    npc.CreatePathCycle();
    graph.reset();
    npc.UpdatePathMove(100);
    npc.StartPathMove();
    npc.StopWalking();
    EXPECT_TRUE(at(b));
    EXPECT_FALSE(npc.Moving);
}

}
