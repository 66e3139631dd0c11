// The dialog window over the game's quest manager: a chosen line gives the
// quest its activator waits for, the lines' quest terms read the manager's
// lists, a quest board's empty line takes one of the manager's board
// quests, and a quest that takes its lines back reaches the game's dialog
// window; the sample's warden gives his quest, which its location finishes.

#include "tests/game/support/DialogFakes.h"
#include "tests/game/support/QuestManagerFakes.h"
#include "tests/support/BuildTree.h"

#include "game/screens/dialog/DialogQuests.h"
#include "game/screens/dialog/DialogWindow.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManager.h"
#include "game/world/quests/QuestWorld.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/rules/rpg/data/RpgGameSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using Ashgrave::RPG_QUEST_STATE_ACTIVE;
using Ashgrave::RPG_QUEST_STATE_BOARD_READY;
using Ashgrave::RPG_QUEST_STATE_FAILED;
using Ashgrave::RPG_QUEST_STATE_FINISHED;
using Ashgrave::RPG_QUEST_STATE_WAITING;
using Strings = std::vector<std::string>;

/// The game's quest manager as the test's, or none.
class CQuestManagerAccess : public Ashgrave::IQuestManagerAccess
{
public:
    Ashgrave::CQuestManager* GetQuestManager() override { return manager; }

    Ashgrave::CQuestManager* manager = nullptr;

private:
    Ashgrave::CHandedFace<Ashgrave::IQuestManagerAccess> handed{*this};
};

class DialogQuestsGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DialogFakes::BindSampleDialog(apis, gui, font, dialog));
        access.manager = &game.quests;
        // The game hands its events to the quest manager once a scene built the quests.
        game.rpgWorld.onEvent = [this](const std::string& listener, const Ashgrave::CGameEvent& event) {
            if (listener == "quests")
                game.quests.ExecuteEvent(event);
        };
        ASSERT_TRUE(game.quests.InitQuestManager());
        dialog.SetPartnerName("Warden");
    }

    /// A text-dialog template of one or more lines: text, id, next template and condition each.
    Core::CPropertiesCollection& Talk(const std::string& name, const std::vector<Strings>& lines)
    {
        Core::CPropertiesCollection& made = *game.rpg.templates.GetGameSettings().GetOrCreateTextDialog(name);
        for (std::size_t index = 0; index < lines.size(); ++index)
        {
            const std::string option = "Option" + std::to_string(index + 1);
            made.SetPropertyValue(option, lines[index][0]);
            made.SetPropertyValue(option + "_id", lines[index][1]);
            made.SetPropertyValue(option + "_next", lines[index][2]);
            made.SetPropertyValue("SoundLine" + std::to_string(index + 1), lines[index][3]);
        }
        return made;
    }
    /// The offered lines as "number:id".
    Strings Offered() const
    {
        Strings offered;
        for (const Ashgrave::CDialogOption& option : dialog.OfferedOptions)
            offered.push_back(std::to_string(option.LineNumber) + ":" + std::to_string(option.LineId));
        return offered;
    }
    /// The text the first line window shows ("" when hidden).
    std::string FirstLine()
    {
        const MenuFakes::CWindowRecord& record = gui.Record("Line1");
        return record.visible ? record.text : "";
    }

    QuestManagerFakes::CQuestManagerGame game;
    CQuestManagerAccess access;
    MenuFakes::CMenuGUI gui;
    ScreenFakes::CFakeFont font;
    GameFaceFakes::CHandedApis apis;
    DialogFakes::CFakeDialogWorld world;
    Ashgrave::CDialogWindow dialog;
};

TEST_F(DialogQuestsGameTest, AChosenLineGivesTheQuestAndItsLineIsOfferedOnlyWhileTheQuestWaits)
{
    Ashgrave::CRPGQuestsTemplate& errand = game.QuestTemplate("Errand", {{"QuickInfo", 1}});
    errand.AddActivator("Select dialog line - NPC,Warden,20");
    errand.AddFinishCondition("Enter location,House,");
    game.File(errand, RPG_QUEST_STATE_WAITING);
    Talk("Greeting", {{"I will look into it.", "20", "None", "y#quest#Errand#waiting$"},
                      {"Goodbye.", "21", "None", ""}});

    dialog.AddDialogOption("Greeting");
    EXPECT_EQ((Strings{"1:20", "2:21"}), Offered());

    // Another partner's line of the same id gives nothing.
    dialog.SetPartnerName("Maren");
    dialog.AddDialogOption("Greeting");
    dialog.ChooseOption(1);
    game.quests.Update(10);
    EXPECT_EQ(Strings{"Errand"}, game.Names(RPG_QUEST_STATE_WAITING));

    dialog.SetPartnerName("Warden");
    dialog.AddDialogOption("Greeting");
    dialog.ChooseOption(1);
    EXPECT_EQ("state GameRuntime", world.calls.back()) << "the line ends the talk";
    game.quests.Update(10);
    EXPECT_EQ(Strings{"Errand"}, game.Names(RPG_QUEST_STATE_ACTIVE));
    EXPECT_EQ(Strings{"Errand alias"}, game.questList.Texts()) << "the quest log shows the given quest";

    dialog.AddDialogOption("Greeting");
    EXPECT_EQ(Strings{"1:21"}, Offered()) << "the quest is no longer waiting: its line goes";
}

TEST_F(DialogQuestsGameTest, TheSamplesWardenGivesTheOldHouseWhichTheHouseFinishesWithItsRewardAndASave)
{
    // The sample's own templates and scene settings, read where the game reads them.
    GameFaceFakes::CHandedPlace place(TestSupport::SampleFolder() + "/Bin");
    Ashgrave::CRPGTemplateManager& templates = game.rpg.templates;
    ASSERT_TRUE(templates.LoadQuestsTemplates());
    ASSERT_TRUE(templates.LoadItemsTemplates());
    ASSERT_TRUE(templates.GetGameSettings().LoadTextDialogs());
    ASSERT_TRUE(templates.GetGameSettings().LoadSceneSettings());
    game.questWorld.sceneName = "dovo_1.scs";
    ASSERT_TRUE(game.quests.InitQuestManager());
    ASSERT_NE(nullptr, game.quests.FindQuest("The old house", RPG_QUEST_STATE_WAITING));

    dialog.SetPartnerName("Warden Hale");
    dialog.AddDialogOption("Warden greeting");
    EXPECT_EQ((Strings{"1:20", "2:21"}), Offered());
    dialog.ChooseOption(1);
    game.quests.Update(10);
    ASSERT_NE(nullptr, game.quests.FindQuest("The old house", RPG_QUEST_STATE_ACTIVE));
    const Strings& calls = game.questWorld.calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "event Add journal entry@The old house@The old house"),
              calls.end())
        << "the quest's start adds its journal entry";
    dialog.AddDialogOption("Warden greeting");
    EXPECT_EQ(Strings{"1:21"}, Offered()) << "the warden gives the quest once";

    // The sample's other quest of the scene has paid its own kits by now.
    const auto kits = [&calls] { return std::count(calls.begin(), calls.end(), "item Medical Kit 0"); };
    const auto kitsBefore = kits();
    game.quests.ExecuteEvent(Ashgrave::CGameEvent::TwoTexts(1, "OldHouse", "dovo_1.scs"));
    game.quests.Update(10);
    game.quests.Update(10);
    EXPECT_NE(nullptr, game.quests.FindQuest("The old house", RPG_QUEST_STATE_FINISHED));
    EXPECT_EQ(kitsBefore + 1, kits()) << "its reward, once";
    EXPECT_EQ(1, game.managerWorld.saves) << "the finished quest saves the game";
}

TEST_F(DialogQuestsGameTest, AQuestTermReadsTheListOfItsStateWord)
{
    Ashgrave::CRPGQuestsTemplate& errand = game.QuestTemplate("Errand");
    const char* const words[] = {"waiting", "active", "finished", "failed", "done"};
    struct SCase
    {
        const char* what;
        int list;            ///< where the quest is filed; -1 nowhere
        bool noManager;      ///< the game has not built its quest manager
        const char* holds;   ///< per state word: 1 when "y#quest#Errand#<word>$" holds
    };
    const SCase cases[] = {
        {"waiting", RPG_QUEST_STATE_WAITING, false, "10000"},
        {"active", RPG_QUEST_STATE_ACTIVE, false, "01000"},
        {"finished", RPG_QUEST_STATE_FINISHED, false, "00100"},
        {"failed", RPG_QUEST_STATE_FAILED, false, "00010"},
        {"offered on the board, which no word names", RPG_QUEST_STATE_BOARD_READY, false, "00000"},
        {"in no list", -1, false, "00000"},
        {"filed, but no quest manager yet", RPG_QUEST_STATE_ACTIVE, true, "00000"},
    };
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(each.what);
        if (each.list >= 0)
            game.File(errand, each.list);
        access.manager = each.noManager ? nullptr : &game.quests;
        for (int word = 0; word < 5; ++word)
        {
            const bool holds = each.holds[word] == '1';
            const std::string term = std::string("#quest#Errand#") + words[word] + "$";
            EXPECT_EQ(holds, dialog.EvaluateCondition("y" + term)) << words[word];
            EXPECT_EQ(!holds, dialog.EvaluateCondition("n" + term)) << words[word];
        }
        EXPECT_FALSE(dialog.EvaluateCondition("y#quest#errand#active$")) << "names compare with their letter case";
        if (each.list >= 0)
            game.quests.ClearQuestList(each.list);
    }
}

TEST_F(DialogQuestsGameTest, ABoardLineTakesABoardQuestAndATakenOneIsReplacedOnceAccepted)
{
    for (const char* name : {"Rats", "Wolves"})
    {
        Ashgrave::CRPGQuestsTemplate& offer = game.QuestTemplate(name);
        offer.SetPropertyValue("Board_id", std::string(name) + " talk");
        game.File(offer, RPG_QUEST_STATE_BOARD_READY);
    }
    // The board's first line takes a quest; the others are no board lines.
    const Strings shut = {"", "32", "", "y#scene#Nowhere#x$"};
    Core::CPropertiesCollection& board =
        Talk("Board", {{"", "30", "", ""}, {"Goodbye.", "31", "None", ""}, shut, shut, shut});
    board.SetPropertyValueAsInt("Use_first", 1);
    dialog.IsBoard = 1;

    dialog.AddDialogOption("Board");
    ASSERT_EQ(1u, game.Names(RPG_QUEST_STATE_WAITING).size()) << "the board's line took a quest";
    const std::string taken = game.Names(RPG_QUEST_STATE_WAITING)[0];
    Ashgrave::CQuest* quest = game.quests.FindQuest(taken, RPG_QUEST_STATE_WAITING);
    EXPECT_EQ(RPG_QUEST_STATE_WAITING, quest->State);
    EXPECT_EQ(1, game.quests.GetQuestCount(RPG_QUEST_STATE_BOARD_READY));
    EXPECT_EQ("1) " + taken + " alias", FirstLine());
    ASSERT_EQ((Strings{"1:30", "2:31"}), Offered());
    EXPECT_EQ(taken + " talk", dialog.OfferedOptions[0].NextDialog);
    EXPECT_TRUE(Ashgrave::DialogQuests().IsWaiting(quest));

    // The player accepted it: the line empties and takes the other board quest.
    game.quests.MoveQuestToState(taken, RPG_QUEST_STATE_ACTIVE, true);
    EXPECT_FALSE(Ashgrave::DialogQuests().IsWaiting(quest));
    dialog.AddDialogOption("Board");
    ASSERT_EQ(1u, game.Names(RPG_QUEST_STATE_WAITING).size());
    const std::string other = game.Names(RPG_QUEST_STATE_WAITING)[0];
    EXPECT_NE(taken, other);
    EXPECT_EQ("1) " + other + " alias", FirstLine());

    // An empty board offers nothing; a quest the manager deleted is no waiting one.
    EXPECT_EQ(nullptr, Ashgrave::DialogQuests().TakeRandomBoardQuest().quest);
    Ashgrave::CQuest* gone = game.quests.FindQuest(other, RPG_QUEST_STATE_WAITING);
    ASSERT_TRUE(game.quests.RemoveQuest(gone->Id, RPG_QUEST_STATE_WAITING, true));
    EXPECT_FALSE(Ashgrave::DialogQuests().IsWaiting(gone));
}

TEST_F(DialogQuestsGameTest, AQuestTakingItsLinesBackReopensThemInTheGamesDialogWindow)
{
    Ashgrave::CDialogWindow& window = Ashgrave::GetDialogWindow();
    window.Clear();
    window.CloseLine({20, "Warden"});
    window.CloseLine({21, "Warden"});
    {
        // The game's own world of the quests, not the test's.
        Ashgrave::IQuestWorld* handed = Ashgrave::CFaceLookup<Ashgrave::IQuestWorld>::Hand(nullptr);
        Ashgrave::QuestWorld().RemoveDialogOption(20, "Warden");
        Ashgrave::QuestWorld().RemoveDialogOption(21, "Maren");
        Ashgrave::CFaceLookup<Ashgrave::IQuestWorld>::Hand(handed);
    }
    ASSERT_EQ(1u, window.ClosedLines.size());
    EXPECT_EQ(21, window.ClosedLines[0].LineId);
    EXPECT_EQ("Warden", window.ClosedLines[0].PartnerName);
    window.Clear();
}

}
