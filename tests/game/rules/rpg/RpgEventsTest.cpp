// Game events: the fixed order of their dispatch over a party (recording
// listeners, a goon that hears nothing, an event raised inside another, the
// event block, the player's times down), what the player's record does with
// them, and blood turned into serum.

#include "tests/game/support/RpgEventsFixture.h"

#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGSpawnItemsTemplate.h"
#include "game/rules/rpg/data/RPGSpawnMonstersTemplate.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace RpgEventsTests
{

using Ashgrave::CGameEvent;

/// A unit whose inventory notes what the record moves: the unit base has
/// no inventory and answers "none".
class CStockedUnit : public GameTests::CBoundUnit
{
public:
    using CBoundUnit::CBoundUnit;
    // Nothing is stored. The request becomes one line of text, so a test can compare template
    // name, count and order in a single vector, and true tells the caller the add succeeded.
    bool AddItemsByTemplate(const std::string& templateName, int count) override
    {
        moved.push_back("add " + templateName + " " + std::to_string(count));
        return true;
    }
    // Returning the full count reports every requested item as removed, whatever the unit was ever
    // given. A remove therefore needs no earlier add.
    int RemoveItemsByTemplate(const std::string& templateName, int count) override
    {
        moved.push_back("remove " + templateName + " " + std::to_string(count));
        return count;
    }

    // Entries stay in call order and pile up over the life of the unit.
    std::vector<std::string> moved; ///< "add Medkit 2", "remove Rope 1", ...
};

/// A unit that notes in a shared list each time its record is fetched.
class CListeningUnit : public CStockedUnit
{
public:
    // The list is kept by reference and must outlive the unit. The fixture below passes the
    // world's own call list, so record fetches and the world's notes share one timeline.
    CListeningUnit(const std::string& theTypeName, const std::string& name, std::vector<std::string>& theHeard)
        : CStockedUnit(theTypeName, name), heard(theHeard)
    {
    }
    // Fetching the record is the only sign that a unit was asked, so each fetch counts as hearing
    // the event. Checks in the tests read the RpgRecord field directly, because going through this
    // method would add a note of its own.
    Ashgrave::CUnitRpgManager& GetRpgRecord() override
    {
        heard.push_back("record " + GetUnitName());
        return CStockedUnit::GetRpgRecord();
    }

private:
    std::vector<std::string>& heard;
};

// A scene with a player, two teammates and a goon, all writing to world.calls. A test sends an
// event through Dispatch and then compares the whole list, so an extra, missing or misplaced
// listener shows up as a difference in the sequence.
class RpgDispatchTest : public RpgEventsFixture::CRpgEventsTest
{
protected:
    void SetUp() override
    {
        CRpgEventsTest::SetUp();
        world.player = &player;
        // The player is listed here as well as in world.player, so a dispatch that asked each
        // listed unit would note him twice. The goon stands between the teammates, which shows
        // that skipping him does not end the walk before Cole.
        world.units = {&player, &first, &goon, &second};
    }

    // The event is handed on by address. A temporary built in the call lives until the calling
    // statement ends, which covers the whole dispatch, including events raised inside it.
    void Dispatch(const CGameEvent& event) { game.DispatchGameEvent(&event); }

    // Besides the unit names, only the type names tell these four apart: the two "TeammateUnit"
    // entries are asked for their records, the "GoonUnit" is not.
    CListeningUnit player{"MainCharacterUnit", "Hero", world.calls};
    CListeningUnit first{"TeammateUnit", "Ada", world.calls};
    CListeningUnit goon{"GoonUnit", "Brute", world.calls};
    CListeningUnit second{"TeammateUnit", "Cole", world.calls};
};

TEST_F(RpgDispatchTest, EveryListenerHearsTheEventOnceInTheFixedOrder)
{
    // The quests see a kill before the achievements count it; the goon and
    // the player's own place in the unit list hear nothing more.
    int killsSeenByQuests = -1;
    // Both variables start at -1, a value no count gives, so a listener that was never called
    // fails the check instead of passing by chance.
    int killsSeenByMode = -1;
    // The counter is read while the dispatch is still running, which is the only way to see on
    // which side of a listener the counting happens.
    world.onEvent = [&](const std::string& listener, const CGameEvent&) {
        if (listener == "quests")
            killsSeenByQuests = game.GetAchievements().GetCount(0);
        if (listener == "mode")
            killsSeenByMode = game.GetAchievements().GetCount(0);
    };
    Dispatch(CGameEvent::Kill("Walker", 1, 0, false, 0));
    // The number after a listener is the event type, here 3 for a kill. "record Hero" comes once
    // although he is also in the unit list, and there is no "record Brute".
    const std::vector<std::string> expected = {"quests 3", "record Hero", "record Ada", "record Cole", "dialog 3",
                                               "mode 3"};
    EXPECT_EQ(expected, world.calls);
    // 0 at the quests and 1 at the mode place the achievement count between those two listeners.
    EXPECT_EQ(0, killsSeenByQuests);
    EXPECT_EQ(1, killsSeenByMode);
}

// All party records hear these events, but changing serum or inventory is left to the player's. If
// each record acted, one gift of 30 serum would be paid out once per party member.
TEST_F(RpgDispatchTest, OnlyThePlayersRecordActsOnTheInventoryAndSerumEvents)
{
    Dispatch(CGameEvent::Value(Ashgrave::GAME_EVENT_ADD_SERUM, 30));
    Dispatch(CGameEvent::NamedValue(Ashgrave::GAME_EVENT_ADD_ITEMS, "Medkit", 2));
    EXPECT_FLOAT_EQ(30.0f, player.RpgRecord.serum);
    for (CListeningUnit* other : {&first, &goon, &second})
    {
        // The unit's name is added to the failure text, since the loop gives no other hint which
        // of the three went wrong.
        EXPECT_FLOAT_EQ(0.0f, other->RpgRecord.serum) << other->GetUnitName();
        EXPECT_TRUE(other->moved.empty()) << other->GetUnitName();
    }
    EXPECT_EQ(std::vector<std::string>{"add Medkit 2"}, player.moved);
}

TEST_F(RpgDispatchTest, AListenersOwnEventIsDispatchedInsideTheCurrentOne)
{
    world.onEvent = [&](const std::string& listener, const CGameEvent& event) {
        // The check on the type is what ends the nesting. The raised event reaches the quests too,
        // and without the check it would raise another one each time.
        if (listener == "quests" && event.type == Ashgrave::GAME_EVENT_FINISH_QUEST)
        {
            // A local is enough here, because the inner dispatch has finished with the event
            // before this block is left.
            const CGameEvent raised(Ashgrave::GAME_EVENT_NEXT_GAME_STAGE);
            game.DispatchGameEvent(&raised);
        }
    };
    Dispatch(CGameEvent::NamedFlag(Ashgrave::GAME_EVENT_FINISH_QUEST, "Q", false));
    // Type 4 is the finished quest, 17 the event raised from it. The inner event runs through all
    // its listeners, up to "mode 17", before the outer one goes on to the records. With a queue,
    // "quests 17" would follow "mode 4" instead.
    const std::vector<std::string> expected = {
        "quests 4", "quests 17", "record Hero", "record Ada", "record Cole", "dialog 17", "mode 17",
        "record Hero", "record Ada", "record Cole", "dialog 4", "mode 4"};
    EXPECT_EQ(expected, world.calls);
}

/// A teammate that leaves the scene's unit list while its record hears an event.
class CLeavingUnit : public GameTests::CBoundUnit
{
public:
    explicit CLeavingUnit(RpgFakes::CFakeWorld& theWorld) : CBoundUnit("TeammateUnit", "Leaver"), scene(theWorld) {}
    // The note is written first, then the unit takes its own pointer out of the list. The object
    // itself lives on, so returning its record afterwards is still valid. The record may be
    // fetched only while the unit is listed, since erase needs an element that was found.
    Ashgrave::CUnitRpgManager& GetRpgRecord() override
    {
        scene.calls.push_back("record Leaver");
        scene.units.erase(std::find(scene.units.begin(), scene.units.end(), this));
        return CBoundUnit::GetRpgRecord();
    }

private:
    RpgFakes::CFakeWorld& scene;
};

TEST_F(RpgDispatchTest, TheUnitListIsReadAgainBeforeEachPosition)
{
    // The list's new length decides: the unit that moved into the leaver's
    // place was not asked, the last one is, and nothing is read past the end.
    CLeavingUnit leaving(world);
    // This replaces the list made in SetUp and leaves the player out of it. He is still asked,
    // because he is reached through world.player.
    world.units = {&leaving, &first, &second};
    // A kill: no record rule of its own fetches the party's records on it.
    Dispatch(CGameEvent::Kill("Walker", 1, 0, false, 0));
    // Position 0 asks the leaver, and the list shrinks to Ada and Cole. Position 1 is now Cole,
    // and position 2 lies past the new length of 2, so the walk ends without Ada.
    const std::vector<std::string> expected = {"quests 3", "record Hero", "record Leaver", "record Cole",
                                               "dialog 3", "mode 3"};
    EXPECT_EQ(expected, world.calls);
}

TEST_F(RpgDispatchTest, PlayerDeadCountsOnceAfterEveryListener)
{
    int downSeenByMode = -1;
    // The lambda overwrites its variable on each event, so the value left for the check is the one
    // seen during the second dispatch.
    world.onEvent = [&](const std::string& listener, const CGameEvent&) {
        if (listener == "mode")
            downSeenByMode = player.RpgRecord.timesDown;
    };
    Dispatch(CGameEvent::Value(Ashgrave::GAME_EVENT_PLAYER_DEAD, 4));
    Dispatch(CGameEvent::Value(Ashgrave::GAME_EVENT_PLAYER_DEAD, 4));
    EXPECT_EQ(2, player.RpgRecord.timesDown);
    // In the second event the mode still sees 1, the count from the first. Counting before the
    // listeners would show 2 here, although the final total would be the same.
    EXPECT_EQ(1, downSeenByMode);
    // Ada's record hears the event as well, but the times down are kept by the player's record
    // alone.
    EXPECT_EQ(0, first.RpgRecord.timesDown);
}

TEST_F(RpgDispatchTest, WithoutAPlayerTheUnitListenersAreSkippedAndSaidOnce)
{
    // The units stay listed; only the player pointer is cleared. The missing "record Ada" and
    // "record Cole" below therefore show that the whole unit step depends on having a player.
    world.player = nullptr;
    Dispatch(CGameEvent::Value(Ashgrave::GAME_EVENT_PLAYER_DEAD, 1));
    Dispatch(CGameEvent::Kill("Walker", 1, 0, false, 0));
    const std::vector<std::string> expected = {"quests 14", "dialog 14", "mode 14", "quests 3", "dialog 3", "mode 3"};
    EXPECT_EQ(expected, world.calls);
    // The achievements do not need a player: the kill is counted all the same.
    EXPECT_EQ(1, game.GetAchievements().GetCount(0));
    const std::string log = gameLog.Text();
    const std::string line = "A game event came without a scene player";
    const auto said = log.find(line);
    // This has to stop the test on failure. If the line were missing, said would be npos, said + 1
    // would wrap to 0, and the next search would run from the start and say nothing about a second
    // line.
    ASSERT_NE(std::string::npos, said) << log;
    // Two events came without a player, so a warning per event would be found again after the
    // first hit.
    EXPECT_EQ(std::string::npos, log.find(line, said + 1)) << log;
}

TEST_F(RpgDispatchTest, TheEventBlockDropsEveryEventUntilTheNextGameStarts)
{
    game.OnGameEnded();
    ASSERT_TRUE(game.AreGameEventsBlocked());
    Dispatch(CGameEvent::Kill("Walker", 1, 0, false, 0));
    Dispatch(CGameEvent::Value(Ashgrave::GAME_EVENT_PLAYER_DEAD, 1));
    // The block stands before the first listener: not even the quests are told.
    EXPECT_TRUE(world.calls.empty());
    EXPECT_EQ(0, game.GetAchievements().GetCount(0));
    EXPECT_EQ(0, player.RpgRecord.timesDown);
    game.OnGameStarted();
    Dispatch(CGameEvent::Kill("Walker", 1, 0, false, 0));
    // The count is 1 and not 2, so the kill sent during the block was dropped for good and not
    // held back until the game started.
    EXPECT_EQ(1, game.GetAchievements().GetCount(0));
}

/// The player's record alone, on the recording world.
class RpgRecordEventsTest : public RpgEventsFixture::CRpgEventsTest
{
protected:
    // With the player alone in the scene, each effect a test sees comes from his record or the
    // world, not from a teammate.
    void SetUp() override
    {
        CRpgEventsTest::SetUp();
        world.player = &player;
        world.units = {&player};
    }

    void Dispatch(const CGameEvent& event) { game.DispatchGameEvent(&event); }

    /// The world's notes that are HUD messages, minimap or spawner calls.
    std::vector<std::string> Effects() const
    {
        // Calling rfind with position 0 tests for a prefix only, so a note that merely contains
        // one of the words further on is not kept. The order of the calls is preserved, and the
        // listeners' own notes, such as "quests 3", are left out.
        std::vector<std::string> kept;
        for (const std::string& call : world.calls)
            if (call.rfind("message", 0) == 0 || call.rfind("minimap", 0) == 0 || call.rfind("spawners", 0) == 0)
                kept.push_back(call);
        return kept;
    }

    // A stocked unit is enough here: its item moves matter, while fetches of its record are not
    // noted.
    CStockedUnit player{"MainCharacterUnit", "Hero"};
};

TEST_F(RpgRecordEventsTest, SerumAndItemsAreAnnouncedAndMoved)
{
    Ashgrave::CRPGTemplateManager& templates = game.GetTemplates();
    ASSERT_NE(nullptr, templates.GetOrCreateItemsTemplate("Bandage"));
    // Only the Bandage gets an alias. Its message shows "Clean bandage" while the inventory is
    // still asked for "Bandage"; the Rope, with no alias set, is announced by its template name.
    templates.FindItemsTemplate("Bandage")->SetPropertyValue("Alias", "Clean bandage");
    ASSERT_NE(nullptr, templates.GetOrCreateItemsTemplate("Rope"));
    // The serum goes 20 + 5 = 25, then 25 - 50 stops at 0. The second message still says 50, the
    // amount asked for and not the 25 really taken.
    player.RpgRecord.serum = 20.0f;
    Dispatch(CGameEvent::Value(Ashgrave::GAME_EVENT_ADD_SERUM, 5));
    Dispatch(CGameEvent::Value(Ashgrave::GAME_EVENT_REMOVE_SERUM, 50));
    Dispatch(CGameEvent::NamedValue(Ashgrave::GAME_EVENT_ADD_ITEMS, "Bandage", 3));
    Dispatch(CGameEvent::NamedValue(Ashgrave::GAME_EVENT_REMOVE_ITEMS, "Rope", 1));
    Dispatch(CGameEvent::Value(Ashgrave::GAME_EVENT_SHOW_MINIMAP_OBJECT, 4));
    Dispatch(CGameEvent::Value(Ashgrave::GAME_EVENT_HIDE_MINIMAP_OBJECT, 6));
    // Both templates can go before the checks, because the recorded texts are strings of their
    // own.
    templates.RemoveItemsTemplate("Bandage");
    templates.RemoveItemsTemplate("Rope");
    const std::vector<std::string> expected = {"message 16 Receive 5 serum",
                                               "message 17 Lost 50 serum",
                                               "message 16 3 Clean bandage was added to inventory",
                                               "message 17 1 Rope was removed from inventory",
                                               "minimap 4 shown",
                                               "minimap 6 hidden"};
    EXPECT_EQ(expected, Effects());
    EXPECT_FLOAT_EQ(0.0f, player.RpgRecord.serum) << "serum never falls below 0";
    const std::vector<std::string> moved = {"add Bandage 3", "remove Rope 1"};
    EXPECT_EQ(moved, player.moved);
}

TEST_F(RpgRecordEventsTest, ALongItemAliasIsAnnouncedWhole)
{
    // Designers' aliases may run past any fixed line length.
    const std::string alias(400, 'x');
    game.GetTemplates().GetOrCreateItemsTemplate("Scroll")->SetPropertyValue("Alias", alias);
    Dispatch(CGameEvent::NamedValue(Ashgrave::GAME_EVENT_ADD_ITEMS, "Scroll", 1));
    game.GetTemplates().RemoveItemsTemplate("Scroll");
    // The count, the 400 characters of the alias and the ending must all arrive, so text cut at a
    // fixed buffer size would fail the comparison.
    EXPECT_EQ(std::vector<std::string>{"message 16 1 " + alias + " was added to inventory"}, Effects());
}

TEST_F(RpgRecordEventsTest, SpawnerSwitchesFollowTheSecondTextAndMissingNamesWarn)
{
    Ashgrave::CRPGTemplateManager& templates = game.GetTemplates();
    ASSERT_NE(nullptr, templates.GetOrCreateSpawnItemsTemplate("Crates"));
    ASSERT_NE(nullptr, templates.GetOrCreateSpawnMonstersTemplate("Nest"));
    struct SSwitchCase
    {
        int type;
        const char* name;
        const char* second;
        const char* property;
        int expected;
    };
    // Only "no", in any mix of upper and lower case, switches off; "yes" and even "maybe" switch
    // on. Within each template the expected value flips from row to row, so an event that changed
    // nothing could not pass two rows in succession.
    const SSwitchCase cases[] = {{Ashgrave::GAME_EVENT_USE_ITEM_AS_LOOT, "Crates", "No", "Use_as_loot", 0},
                                 {Ashgrave::GAME_EVENT_USE_ITEM_AS_LOOT, "Crates", "yes", "Use_as_loot", 1},
                                 {Ashgrave::GAME_EVENT_USE_ITEM_AS_LOOT, "Crates", "nO", "Use_as_loot", 0},
                                 {Ashgrave::GAME_EVENT_USE_ITEM_AS_LOOT, "Crates", "maybe", "Use_as_loot", 1},
                                 {Ashgrave::GAME_EVENT_USE_ENEMY_SPAWNER, "Nest", "NO", "Active", 0},
                                 {Ashgrave::GAME_EVENT_USE_ENEMY_SPAWNER, "Nest", "", "Active", 1}};
    for (const SSwitchCase& one : cases)
    {
        Dispatch(CGameEvent::TwoTexts(one.type, one.name, one.second));
        // The two finders return different types, and the conditional operator needs a common one.
        // The shared base is enough, since the property is read by its name.
        Core::CBase* found = one.type == Ashgrave::GAME_EVENT_USE_ENEMY_SPAWNER
                                 ? static_cast<Core::CBase*>(templates.FindSpawnMonstersTemplate(one.name))
                                 : static_cast<Core::CBase*>(templates.FindSpawnItemsTemplate(one.name));
        EXPECT_EQ(one.expected, found->GetPropertyValueAsInt(one.property)) << one.second;
    }
    Dispatch(CGameEvent::TwoTexts(Ashgrave::GAME_EVENT_USE_ENEMY_SPAWNER, "Nowhere", "no"));
    templates.RemoveSpawnItemsTemplate("Crates");
    templates.RemoveSpawnMonstersTemplate("Nest");
    // The two enemy spawner rows leave one note each. The four item rows change only their
    // template, and "Nowhere" ends in a warning before any spawner is called.
    const std::vector<std::string> spawners = {"spawners Nest", "spawners Nest"};
    EXPECT_EQ(spawners, Effects()) << "a missing spawner template reaches no spawner";
    EXPECT_NE(std::string::npos, gameLog.Text().find("\"Nowhere\", which does not exist")) << gameLog.Text();
}

TEST_F(RpgRecordEventsTest, BloodTurnsIntoSerumByThePartysBestAndRaisesItsEvent)
{
    struct SBloodCase
    {
        float blood;
        int survival;
        int intelligence;
        float bonus;
        float serum;       ///< after one conversion
        int conversions;   ///< counted by the achievements
    };
    // With 10 and 10 one blood gives 0.2 serum, and a bonus of 50 lifts that by half to 0.3.
    // Levels of 12 and 12 still give 0.2, while 3 and 1 give nothing, yet that conversion uses up
    // its blood and counts. Half a unit of blood is too little: nothing is taken and nothing is
    // counted.
    const SBloodCase cases[] = {{5.0f, 10, 10, 0.0f, 0.2f, 1},  {1.0f, 10, 10, 50.0f, 0.3f, 1},
                                {2.0f, 12, 12, 0.0f, 0.2f, 1},  {1.0f, 3, 1, 0.0f, 0.0f, 1},
                                {0.5f, 10, 10, 0.0f, 0.0f, 0}};
    for (const SBloodCase& one : cases)
    {
        // The achievement count would otherwise grow from row to row, and the expected 1 would
        // hold for the first row only.
        game.GetAchievements().Reset();
        player.RpgRecord.serum = 0.0f;
        player.RpgRecord.blood = one.blood;
        // The conversion takes its skill, attribute and bonus from what the world answers for the
        // party's best, so the player's own levels need no setting.
        world.partyBestSkillLevel = one.survival;
        world.partyBestPrimaryValue = one.intelligence;
        world.partyBestBonus = one.bonus;
        // No event is dispatched by the test itself. The count checked below can rise only if the
        // conversion raises its own event and that reaches the achievements.
        player.RpgRecord.ConvertBloodToSerum();
        EXPECT_FLOAT_EQ(one.serum, player.RpgRecord.serum) << one.blood << " " << one.survival;
        // One call turns exactly one unit of blood, however much there is: 5 becomes 4.
        EXPECT_FLOAT_EQ(one.conversions == 1 ? one.blood - 1.0f : one.blood, player.RpgRecord.blood);
        EXPECT_EQ(one.conversions, game.GetAchievements().GetCount(Ashgrave::CAchievements::kSerum));
    }
}

TEST(RpgGameEventShapesTest, EachMakerFillsItsShapeAndLeavesTheRestEmpty)
{
    // The numbers 2, 7 and 13 all differ, so two swapped fields could not go unnoticed.
    const CGameEvent kill = CGameEvent::Kill("Walker", 2, 7, true, 13);
    EXPECT_EQ(Ashgrave::GAME_EVENT_KILL_ENEMY, kill.type);
    EXPECT_EQ("Walker", kill.GetName());
    EXPECT_EQ(2, kill.kind);
    EXPECT_EQ(7, kill.subtype);
    EXPECT_TRUE(kill.leader);
    EXPECT_EQ(13, kill.weaponSubtype);
    EXPECT_EQ(0, kill.value);
    const CGameEvent texts = CGameEvent::TwoTexts(1, "Gate", "town.scs");
    EXPECT_EQ("town.scs", texts.GetSecondText());
    EXPECT_FALSE(texts.flag);
    EXPECT_EQ(0, texts.kind);
}

}
