// Achievements: each rank of each category reached once at its threshold
// and announced with the achievement effect, the scene's thresholds, several
// ranks at once, the bonuses by rank, the reset at the main menu, and the
// page texts.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/MenuSectionFakes.h"
#include "tests/game/support/RpgEventsFixture.h"
#include "tests/game/support/ScreenGuiFakes.h"

#include "game/rules/rpg/Achievements.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/flow/states/screens/GameScreens.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RpgAchievementsTests
{

using Ashgrave::CAchievements;
using Ashgrave::CGameEvent;

// Feeds events into the game's achievements and reads back counts, ranks and what the fake world
// was told. OnGameEvent is where a count grows and ranks climb; the thresholds it compares with
// are the defaults or, after LoadThresholds, the scene's. Announcements appear in world.calls as a
// message followed by an effect, so tests clear that list just before the event of interest. The
// fixtures further down check the reset at the main menu and the windows that BuildPage fills.
class RpgAchievementsTest : public RpgEventsFixture::CRpgEventsTest
{
protected:
    /// Counts `times` events of a category into the achievements.
    void Count(int category, int times)
    {
        const CGameEvent event = EventOf(category);
        for (int index = 0; index < times; ++index)
            achievements().OnGameEvent(event);
    }

    // Gives an event that counts for the category. Kill categories start at 0 while the kinds in a
    // kill event start at 1, so category 2 needs kind 3. Whatever is neither a kill, serum nor
    // ammunition becomes a finished quest.
    static CGameEvent EventOf(int category)
    {
        if (category < CAchievements::kKinds)
            return CGameEvent::Kill("Dedaro", category + 1, 0, false, 0);
        if (category == CAchievements::kSerum)
            return CGameEvent(Ashgrave::GAME_EVENT_BLOOD_TO_SERUM);
        if (category == CAchievements::kAmmo)
            return CGameEvent(Ashgrave::GAME_EVENT_ENCHANT_AMMO);
        return CGameEvent::NamedFlag(Ashgrave::GAME_EVENT_FINISH_QUEST, "Quest", false);
    }

    // The object belongs to the game, so what a scene load does to it is visible here.
    CAchievements& achievements() { return game.GetAchievements(); }
};

// Each threshold is approached to one short of it, where the rank must not have moved, and then
// met by a single event. This catches a limit that is off by one in either direction.
TEST_F(RpgAchievementsTest, EachRankIsReachedOnceAtItsThresholdAndAnnounced)
{
    struct SRankCase
    {
        int category;
        int thresholds[3];
        const char* message;   ///< with %d for the threshold; null: silent
    };
    const SRankCase cases[] = {{0, {50, 150, 500}, "New achievement: Kill %d walker dedaros!!"},
                               {1, {50, 150, 500}, "New achievement: Kill %d halfling dedaros!!"},
                               {2, {25, 75, 250}, "New achievement: Kill %d buster dedaros!!"},
                               {4, {25, 75, 250}, "New achievement: Kill %d mantis dedaros!!"},
                               {8, {25, 75, 250}, "New achievement: Kill %d marauder dedaros!!"},
                               {9, {25, 75, 250}, "New achievement: Kill %d hound dedaros!!"},
                               {CAchievements::kAmmo, {10, 30, 80}, "New achievement: Enchanted ammunition: %d!!"},
                               {CAchievements::kSerum, {25, 75, 250}, nullptr},
                               {CAchievements::kQuests, {25, 50, 100}, nullptr}};
    for (const SRankCase& one : cases)
    {
        // Cases share one object, so counts and ranks of the previous one have to go first.
        achievements().Reset();
        int counted = 0;
        for (int level = 0; level < 3; ++level)
        {
            // Adds just what is missing: for 50, 150 and 500 that is 49, then 99, then 349 events,
            // with one more after each.
            Count(one.category, one.thresholds[level] - 1 - counted);
            EXPECT_EQ(level, achievements().GetRank(one.category)) << one.category << " before " << level;
            // Drops what earlier events caused, so the comparison below covers the deciding event
            // alone.
            world.calls.clear();
            Count(one.category, 1);
            counted = one.thresholds[level];
            EXPECT_EQ(level + 1, achievements().GetRank(one.category)) << one.category;
            // Stays empty for the categories without a message, which therefore must not play the
            // effect either.
            std::vector<std::string> expected;
            if (one.message != nullptr)
            {
                std::string text = one.message;
                // The announcement names the threshold; two characters are replaced, the length of
                // "%d".
                text.replace(text.find("%d"), 2, std::to_string(one.thresholds[level]));
                expected = {"message 9 " + text, "effect 118"};
            }
            EXPECT_EQ(expected, world.calls) << one.category << " rank " << level + 1;
        }
        world.calls.clear();
        // One event past the last threshold still counts but must not raise the rank to 4 or
        // repeat the last announcement.
        Count(one.category, 1);
        EXPECT_EQ(3, achievements().GetRank(one.category));
        EXPECT_TRUE(world.calls.empty()) << "past the third threshold nothing more is announced";
    }
}

// Kill kinds run from 1 to 10, so 0 and 11 lie just outside on either side. The true flag marks
// the quest as failed. Checking all categories also catches a count that lands in a neighbouring
// one.
TEST_F(RpgAchievementsTest, KillsOfNoKindAndFailedQuestsCountNowhere)
{
    achievements().OnGameEvent(CGameEvent::Kill("Rat", 0, 0, false, 0));
    achievements().OnGameEvent(CGameEvent::Kill("Rat", 11, 0, false, 0));
    achievements().OnGameEvent(CGameEvent::NamedFlag(Ashgrave::GAME_EVENT_FINISH_QUEST, "Lost", true));
    achievements().OnGameEvent(CGameEvent(Ashgrave::GAME_EVENT_PICKUP_ITEM));
    for (int category = 0; category < CAchievements::kCategories; ++category)
        EXPECT_EQ(0, achievements().GetCount(category)) << category;
}

TEST_F(RpgAchievementsTest, TheScenesThresholdsApplyAndLowerOnesClimbOnTheNextEvent)
{
    // Number 3 in the key stands for category 2. Its default first threshold is 25, so 39 kills
    // without a rank prove that the scene's 40 is in force.
    SetSceneValue("Ach3_1", 40);
    SetSceneValue("Ach11_1", 2);
    SetSceneValue("Ach11_2", 2);
    SetSceneValue("Ach11_3", 3);
    // Scene values take effect through this call, not when they are set.
    achievements().LoadThresholds();
    Count(2, 39);
    EXPECT_EQ(0, achievements().GetRank(2));
    world.calls.clear();
    Count(2, 1);
    const std::vector<std::string> buster = {"message 9 New achievement: Kill 40 buster dedaros!!", "effect 118"};
    EXPECT_EQ(buster, world.calls);

    // Marauders (kind 9) read the keys numbered 11; counts were made under
    // the defaults, and the ranks climb only when the next kill is counted.
    achievements().Reset();
    // Four kills are below the default 25 but above all three of the scene's thresholds 2, 2 and
    // 3.
    Count(8, 4);
    achievements().LoadThresholds();
    EXPECT_EQ(0, achievements().GetRank(8)) << "loading thresholds counts nothing";
    world.calls.clear();
    Count(8, 1);
    EXPECT_EQ(3, achievements().GetRank(8));
    // One event climbs three ranks and announces them in order, though two share a threshold. The
    // numbers are the thresholds passed, not the count, which is 5 by then.
    const std::vector<std::string> marauder = {"message 9 New achievement: Kill 2 marauder dedaros!!", "effect 118",
                                               "message 9 New achievement: Kill 2 marauder dedaros!!", "effect 118",
                                               "message 9 New achievement: Kill 3 marauder dedaros!!", "effect 118"};
    EXPECT_EQ(marauder, world.calls);
}

// Shows that loading a scene reads the thresholds itself, with no call to LoadThresholds by the
// test.
TEST_F(RpgAchievementsTest, ASceneLoadEndsWithTheScenesThresholds)
{
    SetSceneValue("Ach10_1", 7);
    // Confirms the default first, so the 7 afterwards can be put down to the load.
    EXPECT_EQ(10, achievements().GetThreshold(CAchievements::kAmmo, 0));
    game.OnSceneLoaded(false, std::string("C:\\Game\\Scenes\\") + kSceneName);
    EXPECT_EQ(7, achievements().GetThreshold(CAchievements::kAmmo, 0));
    EXPECT_EQ(25, achievements().GetThreshold(CAchievements::kQuests, 0)) << "the quests' thresholds are fixed";
}

TEST_F(RpgAchievementsTest, BonusesFollowTheRanks)
{
    struct SBonusCase
    {
        int rank;
        float damage;
        int hit;
        int ammoCritical;
    };
    const SBonusCase cases[] = {{0, 0.0f, 0, 0}, {1, 5.0f, 2, 5}, {2, 10.0f, 5, 10}, {3, 20.0f, 10, 15}};
    for (const SBonusCase& one : cases)
    {
        // Ranks are set directly for all categories, which tests the bonuses apart from the
        // counting that would normally raise them.
        achievements().rank.fill(one.rank);
        for (unsigned int kind = 1; kind <= 10; ++kind)
        {
            EXPECT_FLOAT_EQ(one.damage, achievements().GetDamageBonus(kind)) << kind << " rank " << one.rank;
            EXPECT_EQ(one.hit, achievements().GetHitBonus(kind)) << kind << " rank " << one.rank;
        }
        EXPECT_EQ(one.ammoCritical, achievements().GetAmmoCriticalBonus()) << one.rank;
        // Kinds outside 1 to 10 must give no bonus even when all ranks are 3, rather than read
        // past the ranks.
        EXPECT_FLOAT_EQ(0.0f, achievements().GetDamageBonus(0));
        EXPECT_FLOAT_EQ(0.0f, achievements().GetDamageBonus(11));
        EXPECT_EQ(0, achievements().GetHitBonus(11));
    }
}

/// The title screen on the recording GUI, for its reset of the achievements.
class RpgAchievementsMenuTest : public ScreenFakes::CScreenTest
{
protected:
    void SetUp() override
    {
        // The base goes first: the windows and screens added next are put into the GUI and manager
        // it prepares.
        CScreenTest::SetUp();
        gui.Add({"MainMenu", "MainMenuWindow", "ProfileMainWindow", "ProfileListWindow", "CurrentProfileName",
                 "ProfileList"});
        Ashgrave::PlugGameScreens(manager.GetGameStates());
    }
    void TearDown() override
    {
        // Done before the base's TearDown, so the counts of this test are cleared while the
        // fixture is still whole.
        manager.GetAchievements().Reset();
        CScreenTest::TearDown();
    }
};

// Counts, ranks and thresholds are all moved off their starting values before the menu is entered,
// so that each of the three has something to lose.
TEST_F(RpgAchievementsMenuTest, EnteringTheMainMenuStartsTheCountsAfresh)
{
    CAchievements& achievements = manager.GetAchievements();
    for (int index = 0; index < 60; ++index)
        achievements.OnGameEvent(CGameEvent::Kill("Walker", 1, 0, false, 0));
    for (int index = 0; index < 30; ++index)
        achievements.OnGameEvent(CGameEvent::NamedFlag(Ashgrave::GAME_EVENT_FINISH_QUEST, "Quest", false));
    // Changed after the kills were counted, so these low thresholds announce nothing; they are
    // there to be replaced by the defaults.
    achievements.thresholds[0] = {5, 6, 7};
    // Thirty quests exceed the 25 of the first rank. Without this check the zeros below could pass
    // on ranks that had never risen.
    ASSERT_EQ(1, achievements.GetRank(CAchievements::kQuests));
    manager.GetGameStates().MoveToState("MainMenu");
    for (int category = 0; category < CAchievements::kCategories; ++category)
    {
        EXPECT_EQ(0, achievements.GetCount(category)) << category;
        EXPECT_EQ(0, achievements.GetRank(category)) << category;
    }
    EXPECT_EQ(50, achievements.GetThreshold(0, 0)) << "the default thresholds are back";
}

TEST_F(RpgAchievementsTest, PageTextsShowCountNextThresholdRankAndBonuses)
{
    // Three kills leave the first rank unreached, so the text shows the count against 50, bonuses
    // of 0 and a part for the next level.
    Count(0, 3);
    EXPECT_EQ("        Kill walkers:    3 / 50 (Beginer)\n\nBonus against walkes:\n    Increase damage + 0%\n"
              "    Increase chance to hit + 0%\n\nNext level:\n    Increase damage + 5%\n"
              "    Increase chance to hit + 2%\n \nResistances:\n"
              "    Unarmed: [colour='FF000001'][font='Logbook-16Bold']None[font='Logbook-16']\n"
              "    Melee: [colour='FF000001'][font='Logbook-16Bold']None[font='Logbook-16']\n"
              "    Small arms: [font='Logbook-16Bold']None[font='Logbook-16']\n"
              "    Rifles: [font='Logbook-16Bold']None[font='Logbook-16']\n"
              "    Heavy weapons: [font='Logbook-16Bold']None[font='Logbook-16']",
              achievements().BuildPageText(0));
    // No event passes here, so the rank has to be set along with the count. At the third rank
    // there is no further threshold, and both the "/" figure and the next level part are gone.
    achievements().kills[1] = 600;
    achievements().rank[1] = 3;
    const std::string halfling = achievements().BuildPageText(1);
    // Finding the text at position 0 compares the beginning alone; what follows "Low" is left
    // open.
    EXPECT_EQ(0u, halfling.find("        Kill halflings:    600 (Master)\n\nBonus against halflings:\n"
                                "    Increase damage + 20%\n    Increase chance to hit + 10%\n \nResistances:\n"
                                "    Unarmed: [colour='FF000001'][font='Logbook-16Bold']None[font='Logbook-16']\n"
                                "    Melee: [colour='FF000001'][font='Logbook-16Bold']Low"))
        << halfling;
    // Thirty conversions are past 25, so the first rank's 10% applies and the count is shown
    // against the second threshold, 75.
    Count(CAchievements::kSerum, 30);
    EXPECT_EQ("        Convert blood to serum:    30 / 75 (Intermediate)\n\nBonuses:\n"
              "    Chance to make another serum - 10%\n\nNext level:\n    Chance to make another serum - 25%",
              achievements().BuildPageText(CAchievements::kSerum));
    achievements().rank[CAchievements::kAmmo] = 3;
    achievements().ammoEnhancements = 90;
    EXPECT_EQ("        Enhance ammunition:    90 (Master)\n\nBonuses:\n    Ammo critical hit chance - 50%",
              achievements().BuildPageText(CAchievements::kAmmo));
    EXPECT_EQ("        Resolved quests:    0 / 25 (Beginer)", achievements().BuildPageText(CAchievements::kQuests));
}

}

namespace RpgAchievementsPageTests
{

using Ashgrave::CAchievements;

/// A category window that knows its pixel size, as the page's windows do.
class CPageWindow : public MenuFakes::CMenuWindow
{
public:
    CPageWindow(MenuFakes::CMenuGUI& theGui, const std::string& name)
        : MenuFakes::CMenuWindow(theGui, name, "TaharezLook/Button")
    {
        // Four different numbers, so an avatar that swaps position and size or width and height
        // cannot pass.
        record.x = 30.0f;
        record.y = 40.0f;
        record.width = 64.0f;
        record.height = 48.0f;
    }
    float GetPixelSizeX() override { return record.width; }
    float GetPixelSizeY() override { return record.height; }
};

class RpgAchievementsPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The page code asks the handed apis for its GUI, so this has to be set before BuildPage
        // runs.
        apis.gui = &gui;
        gui.Make("DefaultWindow", "AchievementsWindow");
        for (int category = 0; category < CAchievements::kCategories; ++category)
        {
            const std::string name = CAchievements::WindowName(category);
            // The category is left without a window, so BuildPage has to skip it and carry on with
            // those after it.
            if (name == "DedaroHound")
                continue;   // the page lacks it: the others are still built
            auto window = std::make_unique<CPageWindow>(gui, name);
            // The pointer stays valid after the move below, which hands over ownership without
            // moving the window itself.
            achievements.SetWindow(category, window.get());
            gui.windows[name] = std::move(window);
            // The avatars are expected to hang under this same parent, so the category windows
            // need to be its children.
            gui.windows.at("AchievementsWindow")->AddChildWindow(gui.windows.at(name).get());
        }
    }

    // Declared first and so destroyed last, since apis and achievements both hold pointers into
    // it.
    MenuFakes::CMenuGUI gui;
    GameFaceFakes::CHandedApis apis;
    CAchievements achievements;
};

// Builds the page twice and compares the number of windows, then checks the texts and colours, and
// finally the avatars, which are separate windows laid over the category windows.
TEST_F(RpgAchievementsPageTest, EachCategoryGetsItsTextColoursAndAvatarOnce)
{
    // One kill gives the first tooltip a count of its own, so it differs from the text of an
    // untouched page.
    achievements.OnGameEvent(Ashgrave::CGameEvent::Kill("Walker", 1, 0, false, 0));
    achievements.BuildPage();
    const std::size_t made = gui.windows.size();
    achievements.BuildPage();
    EXPECT_EQ(made, gui.windows.size()) << "a second build reuses the avatars";

    const MenuFakes::CWindowRecord& walker = gui.Record("DedaroCommon");
    EXPECT_EQ(achievements.BuildPageText(0), walker.tooltip);
    EXPECT_EQ("FF59C3AC", walker.properties.at("NormalTextColour"));
    EXPECT_EQ("FFCE9A63", walker.properties.at("HoverTextColour"));
    EXPECT_EQ("FFCE9A63", walker.properties.at("PushedTextColour"));

    struct SAvatarCase
    {
        const char* window;
        const char* image;
        bool shown;
    };
    const SAvatarCase cases[] = {{"DedaroCommon", "set:Dedaro_PlayerHUD image:DedaroCommonAvatar", true},
                                 {"DedaroSpitter", "set:Dedaro_PlayerHUD image:DedaroSpittingAvatar", true},
                                 {"DedaroMarauder", "set:Dedaro_Character_Avatars image:DedaroMarauderAvatar", true},
                                 {"BloodSerum", "set:Dedaro_PlayerHUD image:BloodSerum", false},
                                 {"EnhanceAmmo", "set:Dedaro_PlayerHUD image:EnhanceAmmo", false}};
    for (const SAvatarCase& one : cases)
    {
        const std::string name = std::string(one.window) + "AchievementAvatar";
        // Stops the test if the avatar is missing, as its record is read next.
        ASSERT_EQ(1u, gui.windows.count(name)) << name;
        const MenuFakes::CWindowRecord& avatar = gui.Record(name);
        EXPECT_EQ("TaharezLook/StaticImage", avatar.type);
        EXPECT_EQ(one.image, avatar.properties.at("Image")) << name;
        EXPECT_EQ(gui.windows.at("AchievementsWindow").get(), avatar.parent) << name;
        // The avatar must cover the category window exactly, so these four are the numbers given
        // to CPageWindow.
        EXPECT_FLOAT_EQ(30.0f, avatar.x);
        EXPECT_FLOAT_EQ(40.0f, avatar.y);
        EXPECT_FLOAT_EQ(64.0f, avatar.width);
        EXPECT_FLOAT_EQ(48.0f, avatar.height);
        EXPECT_EQ("True", avatar.properties.at("Mouse_pass_trough"));
        EXPECT_EQ("False", avatar.properties.at("FrameEnabled"));
        EXPECT_EQ("false", avatar.properties.at("BackgroundEnabled"));
        EXPECT_EQ(one.shown, avatar.visible) << name;
    }
    // Quests get their text but no avatar, and their window is hidden.
    EXPECT_EQ(achievements.BuildPageText(CAchievements::kQuests), gui.Record("ResolvedQuests").tooltip);
    EXPECT_FALSE(gui.Record("ResolvedQuests").visible);
    EXPECT_EQ(0u, gui.windows.count("ResolvedQuestsAchievementAvatar"));
    EXPECT_EQ(0u, gui.windows.count("DedaroHoundAchievementAvatar"));
}

}
