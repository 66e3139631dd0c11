// The quest manager's save record: a game's quests, selection and dialog
// memory byte for byte and back into the quests a new scene load built, or
// over a running game; older records read by the fields their version
// holds; records cut short or holding impossible counts, or naming an
// active quest the scene lacks, refused without a change; the counts of the
// six kill kinds alone; texts longer than their fields cut to them; a
// save that leaves the live lists alone, so that finished quests a save
// writes as active pay nothing again; and random quests, whose run-time
// templates the record keeps, back whole in the next run of the game with
// the journal after them, a damaged random quest refused by its field.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/QuestManagerFakes.h"
#include "tests/game/world/quests/SaveRecordBytes.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

#include "game/screens/dialog/DialogWindow.h"
#include "game/world/quests/Condition.h"
#include "game/world/quests/JournalManager.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManager.h"
#include "game/world/units/Location.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"
#include "game/base/save/LoadSaveManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace QuestSaveTests
{

using namespace SaveRecordBytes;
using Ashgrave::CQuest;
using Ashgrave::DialogLinePair;
using Ashgrave::DialogLineState;
using Ashgrave::GetDialogWindow;
using Ashgrave::RPG_QUEST_STATE_ACTIVE;
using Ashgrave::RPG_QUEST_STATE_BOARD;
using Ashgrave::RPG_QUEST_STATE_BOARD_READY;
using Ashgrave::RPG_QUEST_STATE_FAILED;
using Ashgrave::RPG_QUEST_STATE_FINISHED;
using Ashgrave::RPG_QUEST_STATE_WAITING;
using Strings = std::vector<std::string>;

/// The quests' game with a save manager of its own.
class CSavingGame : public Ashgrave::IRpgGame
{
public:
    explicit CSavingGame(Ashgrave::IRpgGame& theGame) : game(theGame) {}

    Ashgrave::CRPGTemplateManager& GetTemplates() override { return game.GetTemplates(); }
    Ashgrave::CRpgRandom& GetRandom() override { return game.GetRandom(); }
    Ashgrave::IRpgWorld& GetRpgWorld() override { return game.GetRpgWorld(); }
    void DispatchGameEvent(const Ashgrave::CGameEvent* event) override { game.DispatchGameEvent(event); }
    Ashgrave::CAchievements& GetAchievements() override { return game.GetAchievements(); }
    Ashgrave::CLoadSaveManager* GetGameSaves() override { return &saves; }

    Ashgrave::CLoadSaveManager saves;

private:
    Ashgrave::IRpgGame& game;
    Ashgrave::CHandedFace<Ashgrave::IRpgGame> handed{*this};
};

/// The names of each list 0 .. 5 of the game's quests, joined.
std::string Lists(const QuestManagerFakes::CQuestManagerGame& game)
{
    std::string all;
    for (int list = 0; list < Ashgrave::CQuestManager::kListCount; ++list)
    {
        all += std::to_string(list) + ":";
        for (const std::string& name : game.Names(list))
            all += " " + name;
        all += ";";
    }
    return all;
}

/// One run of the game, beside the test's own: its templates, quests and
/// journal, the save file of its quest and journal records. A run made
/// after another knows none of the other's random quest templates and
/// numbers its random quests from 0, as the game started again does.
struct SGameRun
{
    explicit SGameRun(const std::string& folder) : file(saving.saves, folder)
    {
        game.questWorld.sceneName = "dovo_1.scs";
        Ashgrave::CRPGQuestsTemplate& well = game.QuestTemplate("Well");
        well.SetPropertyValue("Starting_scene", "");
        well.AddFinishCondition("Enter location,Nowhere,");
        game.managerWorld.locations["Ruins"] = &ruins;
    }
    ~SGameRun()
    {
        // The quests leave before the location they point at.
        for (int list = 0; list < Ashgrave::CQuestManager::kListCount; ++list)
            game.quests.ClearQuestList(list);
    }
    /// A scene load: the quests, then the journal, register with the game's
    /// saves as the game's scene load has them; the end mark after them.
    void LoadScene()
    {
        game.quests.Clear();
        EXPECT_TRUE(game.quests.InitQuestManager());
        EXPECT_TRUE(journal.InitJournal());
        file.MarkEnd();
    }
    /// Each entry of the journal's page as "title | text".
    std::vector<std::string> Page(int page) const
    {
        std::vector<std::string> shown;
        for (const auto& entry : journal.GetEntries(page))
            shown.push_back(entry->title + " | " + entry->text);
        return shown;
    }

    QuestManagerFakes::CQuestManagerGame game;
    CSavingGame saving{game.rpg};
    Ashgrave::CJournalManager journal;
    /// The scene's location that asks for a random quest.
    Ashgrave::CLocation ruins{"Ruins", nullptr, "Location", nullptr};
    CRecordFile file;
};

/// A quest entry's fields every record of 0.6 and later holds.
std::string Entry(const std::string& name, int list, bool tracked, int npcStart = 0, int npcEnd = 0,
                  const std::string& location = "", const std::string& scene = "")
{
    return Text128(name) + Int(list) + Bool(tracked) + Int(npcStart) + Int(npcEnd) + Text128(location) +
           Text128(scene);
}

/// What a record of the version every save writes starts with: the
/// version, the random quest counter and no random quests.
std::string Head(int randomQuestCounter = 0) { return Float(0.8f) + Int(randomQuestCounter) + Int(0); }

/// A record's dialog lists, all empty.
std::string NoDialogs(float version)
{
    return Int(0) + Int(0) + Int(0) + (version >= 0.3f ? Int(0) : "") + (version >= 0.7f ? Int(0) : "");
}

class QuestSaveTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        game.questWorld.sceneName = "dovo_1.scs";
        GetDialogWindow().Clear();
    }
    void TearDown() override
    {
        GetDialogWindow().Clear();
        TempFolderTest::TearDown();
    }

    /// A template of the current scene (it names none, and the scene has no setting).
    Ashgrave::CRPGQuestsTemplate& SceneQuest(const std::string& name, const std::map<std::string, int>& ints = {})
    {
        Ashgrave::CRPGQuestsTemplate& made = game.QuestTemplate(name, ints);
        made.SetPropertyValue("Starting_scene", "");
        return made;
    }
    /// A scene load: the quest log emptied, the scene's quests built again and
    /// the manager registered with the game's saves, the end mark after it.
    void LoadScene()
    {
        quests().Clear();
        ASSERT_TRUE(quests().InitQuestManager());
        file.MarkEnd();
    }
    /// The quest of that name in the list.
    CQuest& Quest(const std::string& name, int list)
    {
        CQuest* quest = quests().FindQuest(name, list);
        EXPECT_NE(nullptr, quest) << name << " in " << list;
        static CQuest none;
        return quest != nullptr ? *quest : none;
    }
    /// The counts of the quest's finish conditions, in order.
    static std::vector<int> Counts(const CQuest& quest)
    {
        std::vector<int> counts;
        for (unsigned int index = 0; index < quest.GetFinishConditionCount(); ++index)
            counts.push_back(quest.GetFinishCondition(index)->CurrentCount);
        return counts;
    }
    /// The names of each list 0 .. 5, joined.
    std::string AllLists() const { return Lists(game); }

    /// Five quests of the scene, one in each list but the candidates',
    /// with what a running game changes of them, and a dialog memory.
    void PlayAGame()
    {
        SceneQuest("Bridge");
        Ashgrave::CRPGQuestsTemplate& well = SceneQuest("Well", {{"Active_NPC_Start", 1}});
        well.SetPropertyValue("Help", "Find the well");
        well.AddFinishCondition("Kill enemies (name),Wolf,5");
        well.AddFinishCondition("Enter location,Well,");
        well.AddFinishCondition("Kill enemies (type),Dedaro Fat,3");
        SceneQuest("Mill").AddFinishCondition("Kill enemies (name),Rat,2");
        SceneQuest("Ruin");
        SceneQuest("Notice", {{"Board", 1}});
        LoadScene();

        quests().MoveQuestToState("Well", RPG_QUEST_STATE_ACTIVE, true);
        quests().MoveQuestToState("Mill", RPG_QUEST_STATE_FINISHED, false);
        quests().MoveQuestToState("Ruin", RPG_QUEST_STATE_FAILED, false);
        // The player took the board's quest: it waits for its activators.
        quests().MoveQuestToState("Notice", RPG_QUEST_STATE_WAITING, false);
        CQuest& active = Quest("Well", RPG_QUEST_STATE_ACTIVE);
        active.Location = "Old well";
        active.Scene = "dovo_2";
        active.RelatedNpcEndActive = 3;
        active.GetFinishCondition(0)->CurrentCount = 2;
        active.GetFinishCondition(1)->CurrentCount = 9;
        active.GetFinishCondition(2)->CurrentCount = 1;
        Quest("Mill", RPG_QUEST_STATE_FINISHED).GetFinishCondition(0)->CurrentCount = 2;

        Ashgrave::CDialogWindow& dialog = GetDialogWindow();
        dialog.ClosedLines = {{3, "Elder"}};
        dialog.ClosedFlaggedLines = {{4, "Smith"}};
        dialog.LineStates = {{12, true}, {13, false}};
        dialog.SeenDialogs = {"Greeting", "Farewell"};
        dialog.ChosenLines = {7, 9};
    }
    /// The record PlayAGame's game writes, from the record's layout; once
    /// loaded, the board quest is on the board, whose list is written last.
    static std::string PlayedRecord(bool loaded = false)
    {
        // Ids in template order: Bridge 0, Well 1, Mill 2, Ruin 3, Notice 4.
        const std::string notice = Entry("Notice", RPG_QUEST_STATE_BOARD_READY, false);
        return Head() + Int(5) + Entry("Bridge", RPG_QUEST_STATE_WAITING, true) + (loaded ? "" : notice) +
               Entry("Well", RPG_QUEST_STATE_ACTIVE, true, 1, 3, "Old well", "dovo_2") + Text1024("Find the well") +
               Int(2) + Int(1) + Entry("Mill", RPG_QUEST_STATE_FINISHED, false) +
               Entry("Ruin", RPG_QUEST_STATE_FAILED, false) + (loaded ? notice : "") + Int(1) +
               Int(1) + Int(3) + Text128("Elder") + Int(1) + Int(4) + Text128("Smith") +
               Int(2) + Int(12) + Bool(true) + Int(13) + Bool(false) +
               Int(2) + Text128("Greeting") + Text128("Farewell") + Int(2) + Int(7) + Int(9);
    }

    Ashgrave::CQuestManager& quests() { return game.quests; }
    /// A HUD tracked-quest entry's line: the quest's alias and its progress.
    static std::string HudEntry(const std::string& alias, const std::string& progress)
    {
        return "[font='Journal-13'][colour='FFFFFFFF']" + alias + "[font='hudAmmo'][colour='FFE0E0E0']    " + progress;
    }

    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog{&log};
    QuestManagerFakes::CQuestManagerGame game;
    CSavingGame saving{game.rpg};
    CRecordFile file{saving.saves, folder};
};

TEST_F(QuestSaveTest, AGameWritesItsRecordAndTheNextSceneLoadComesBackToTheSameGame)
{
    PlayAGame();
    const std::vector<Ashgrave::CSerializableInterface*> registered = saving.saves.GetObjects();
    ASSERT_EQ(2u, registered.size());
    EXPECT_EQ(&quests(), registered.front()) << "the scene load registered the manager";
    const std::string record = file.Save();
    EXPECT_TRUE(record == PlayedRecord()) << "the record's bytes differ from its layout";

    // A new game of the same scene: every quest waits, the board quest is a candidate.
    LoadScene();
    EXPECT_EQ(registered, saving.saves.GetObjects()) << "a scene load registers again, once";
    GetDialogWindow().Clear();
    ASSERT_EQ("0: Bridge Well Mill Ruin;1:;2:;3:;4: Notice;5:;", AllLists());
    ASSERT_TRUE(file.Load(record)) << log.Text();
    EXPECT_EQ("0: Bridge;1: Well;2: Mill;3: Ruin;4:;5: Notice;", AllLists())
        << "the waiting board quest is back on the board";
    CQuest& well = Quest("Well", RPG_QUEST_STATE_ACTIVE);
    EXPECT_TRUE(well.Tracked);
    EXPECT_EQ("Find the well", well.HelpText);
    EXPECT_EQ("Old well", well.Location);
    EXPECT_EQ("dovo_2", well.Scene);
    EXPECT_EQ(1, well.RelatedNpcStartActive);
    EXPECT_EQ(3, well.RelatedNpcEndActive);
    EXPECT_EQ((std::vector<int>{2, 0, 1}), Counts(well)) << "only the kill conditions' counts come back";
    EXPECT_EQ(std::vector<int>{0}, Counts(Quest("Mill", RPG_QUEST_STATE_FINISHED)));
    EXPECT_EQ(3, quests().GetFinishConditionCount()) << "the active quest's conditions are listed";

    // The quest log, the track button and the HUD show the loaded game.
    EXPECT_EQ(Strings{"Well alias"}, game.questList.Texts());
    EXPECT_EQ(well.Id, quests().GetSelectedQuestId());
    EXPECT_TRUE(game.trackButton.selected);
    // The type kill names no enemy: its line has no name.
    EXPECT_EQ((Strings{HudEntry("Well alias", " Wolf: 2/5,  : 1/3"), " ", " ", " ", " "}),
              game.managerWorld.Entries())
        << "the loaded counts show";
    EXPECT_EQ(1, game.managerWorld.pulseStops);

    const Ashgrave::CDialogWindow& dialog = GetDialogWindow();
    EXPECT_EQ((std::vector<DialogLinePair>{{3, "Elder"}}), dialog.ClosedLines);
    EXPECT_EQ((std::vector<DialogLinePair>{{4, "Smith"}}), dialog.ClosedFlaggedLines);
    ASSERT_EQ(2u, dialog.LineStates.size());
    EXPECT_EQ(2, dialog.GetLineState(13));
    EXPECT_EQ((Strings{"Greeting", "Farewell"}), dialog.SeenDialogs);
    EXPECT_EQ((std::vector<std::int32_t>{7, 9}), dialog.ChosenLines);

    EXPECT_TRUE(file.Save() == PlayedRecord(true)) << "the loaded game saves the same quests";
}

TEST_F(QuestSaveTest, ALoadOverARunningGameLeavesTheQuestLogWithTheLoadedActiveQuests)
{
    SceneQuest("Well", {{"QuickInfo", 1}});
    SceneQuest("Ford");
    LoadScene();
    quests().MoveQuestToState("Well", RPG_QUEST_STATE_ACTIVE, true);
    quests().RefreshTrackedQuests();
    ASSERT_EQ(Strings{"Well alias"}, game.questList.Texts());

    const std::string record = Float(0.7f) + Int(2) + Entry("Well", RPG_QUEST_STATE_FINISHED, false) +
                               Entry("Ford", RPG_QUEST_STATE_ACTIVE, true) + Text1024("") + Int(-1) +
                               NoDialogs(0.7f);
    ASSERT_TRUE(file.Load(record)) << log.Text();
    EXPECT_EQ("0:;1: Ford;2: Well;3:;4:;5:;", AllLists());
    EXPECT_EQ(Strings{"Ford alias"}, game.questList.Texts());
    EXPECT_EQ(Quest("Ford", RPG_QUEST_STATE_ACTIVE).Id, quests().GetSelectedQuestId());
    EXPECT_EQ((Strings{HudEntry("Ford alias", ""), " ", " ", " ", " "}), game.managerWorld.Entries());
}

TEST_F(QuestSaveTest, ALoadSwitchesAQuestLogShowingTheResolvedQuestsBackToTheActiveOnes)
{
    SceneQuest("Well");
    LoadScene();
    quests().MoveQuestToState("Well", RPG_QUEST_STATE_ACTIVE, true);
    const std::string record = file.Save();
    quests().ToggleQuestView();
    ASSERT_FALSE(game.questList.visible);

    ASSERT_TRUE(file.Load(record)) << log.Text();
    EXPECT_TRUE(quests().GetQuestViewFlag());
    EXPECT_TRUE(game.questList.visible);
    EXPECT_FALSE(game.resolvedList.visible);
    EXPECT_EQ("Well alias", game.title.text);
}

TEST_F(QuestSaveTest, OlderRecordsGiveTheFieldsTheirVersionHolds)
{
    Ashgrave::CRPGQuestsTemplate& well = SceneQuest("Well");
    well.SetPropertyValue("Help", "Template help");
    well.SetPropertyValue("Location", "WellLocation");
    well.AddFinishCondition("Kill enemies (name),Wolf,5");
    well.AddFinishCondition("Enter location,Well,");
    well.AddFinishCondition("Kill enemies (type),Dedaro Fat,3");
    SceneQuest("Ford");
    SceneQuest("Mill");

    // A record as each version wrote it: Well and Ford active (Ford selected,
    // the second line), Mill finished; one line of each dialog list.
    const auto record = [](float version) {
        const auto quest = [version](const std::string& name, int list, const std::string& help,
                                     const std::string& kills) {
            std::string bytes = Text128(name) + Int(list);
            if (version >= 0.2f)
                bytes += Bool(true);
            if (version >= 0.5f)
                bytes += Int(7) + Int(8);
            if (version >= 0.6f)
                bytes += Text128("Saved place") + Text128("dovo_3");
            if (list == RPG_QUEST_STATE_ACTIVE && version >= 0.5f)
                bytes += Text1024(help);
            if (list == RPG_QUEST_STATE_ACTIVE && version >= 0.4f)
                bytes += kills;
            return bytes;
        };
        std::string bytes = Float(version) + Int(3) +
                            quest("Well", RPG_QUEST_STATE_ACTIVE, "Saved help", Int(4) + Int(2)) +
                            quest("Ford", RPG_QUEST_STATE_ACTIVE, "", "") +
                            quest("Mill", RPG_QUEST_STATE_FINISHED, "", "");
        if (version >= 0.5f)
            bytes += Int(1);
        bytes += Int(1) + Int(3) + Text128("Elder") + Int(0) + Int(1) + Int(12) + Bool(false);
        if (version >= 0.3f)
            bytes += Int(1) + Text128("Greeting");
        return bytes;
    };
    struct SCase
    {
        float version;
        bool tracked;
        int npcStart;
        const char* location;
        const char* help;
        std::vector<int> counts;
        std::size_t seenDialogs;
        const char* selected;
    };
    const SCase cases[] = {
        {0.1f, false, 0, "WellLocation", "Template help", {0, 0, 0}, 0, "Well"},
        {0.2f, true, 0, "WellLocation", "Template help", {0, 0, 0}, 0, "Well"},
        {0.3f, true, 0, "WellLocation", "Template help", {0, 0, 0}, 1, "Well"},
        {0.4f, true, 0, "WellLocation", "Template help", {4, 0, 2}, 1, "Well"},
        {0.5f, true, 7, "WellLocation", "Saved help", {4, 0, 2}, 1, "Ford"},
        {0.6f, true, 7, "Saved place", "Saved help", {4, 0, 2}, 1, "Ford"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.version);
        LoadScene();
        ASSERT_TRUE(file.Load(record(c.version))) << "the record takes exactly its own bytes\n" << log.Text();
        EXPECT_EQ("0:;1: Well Ford;2: Mill;3:;4:;5:;", AllLists());
        const CQuest& loaded = Quest("Well", RPG_QUEST_STATE_ACTIVE);
        EXPECT_EQ(c.tracked, loaded.Tracked);
        EXPECT_EQ(c.npcStart, loaded.RelatedNpcStartActive);
        EXPECT_EQ(c.location, loaded.Location);
        EXPECT_EQ(c.help, loaded.HelpText);
        EXPECT_EQ(c.counts, Counts(loaded));
        EXPECT_EQ(c.version >= 0.6f ? "Saved place" : "", Quest("Mill", RPG_QUEST_STATE_FINISHED).Location);
        EXPECT_EQ(Quest(c.selected, RPG_QUEST_STATE_ACTIVE).Id, quests().GetSelectedQuestId())
            << "an older record selects the autoselect line";
        EXPECT_EQ(c.tracked, game.trackButton.selected);
        EXPECT_EQ((std::vector<DialogLinePair>{{3, "Elder"}}), GetDialogWindow().ClosedLines);
        EXPECT_EQ(c.seenDialogs, GetDialogWindow().SeenDialogs.size());
    }
}

TEST_F(QuestSaveTest, ARecordCutShortOrHoldingImpossibleCountsChangesNothing)
{
    PlayAGame();
    const std::string record = file.Save();
    ASSERT_TRUE(record == PlayedRecord());
    const std::size_t quests = Head().size();
    const std::size_t help = record.find(Text1024("Find the well"));
    const std::size_t options = record.find(Int(1) + Int(3) + Text128("Elder"));
    ASSERT_NE(std::string::npos, help);
    ASSERT_NE(std::string::npos, options);

    struct SCase
    {
        const char* what;
        std::string bytes;
        const char* logged;   ///< what the log names; null when the file just ends
    };
    const auto counted = [&record](std::size_t at, int count) {
        std::string bytes = record;
        return bytes.replace(at, 4, Int(count));
    };
    // The first entry's list follows its name.
    const std::string first = record.substr(quests + 4, 128).c_str();
    const std::string firstInNoList = "puts the quest ' " + first + " ' in the list 6, which is none of the 6";
    const std::string firstInListMinusOne = "puts the quest ' " + first + " ' in the list -1, which is none of the 6";
    const SCase cases[] = {
        {"the version cut", record.substr(0, 2), nullptr},
        {"the random quest counter cut", record.substr(0, 6), nullptr},
        {"the quest count cut", record.substr(0, quests + 2), nullptr},
        {"a name cut", record.substr(0, quests + 4 + 60), nullptr},
        {"the help text cut", record.substr(0, help + 500), nullptr},
        {"the last used id cut", record.substr(0, record.size() - 1), nullptr},
        {"a million quests", counted(quests, 1000000), "holds 1000000 quests"},
        {"a negative quest count", counted(quests, -1), "holds -1 quests"},
        {"dialog options past the end", counted(options, 0x7FFFFFFF), "holds 2147483647 dialog options"},
        {"a version that is no number", counted(0, 0x7FC00000),
         "holds nan in its field ' version ', which is not a finite number"},
        {"a version above the newest", Float(0.9f) + record.substr(4), "holds the version 0.9, above the newest, 0.8"},
        {"a quest in no list", counted(quests + 4 + 128, 6), firstInNoList.c_str()},
        {"a quest in a negative list", counted(quests + 4 + 128, -1), firstInListMinusOne.c_str()},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        LoadScene();
        GetDialogWindow().Clear();
        GetDialogWindow().SeenDialogs = {"Before"};
        game.managerWorld.pulseStops = 0;
        log.Clear();
        // A cut record ends the file; a whole one has the end mark after it.
        EXPECT_FALSE(c.logged == nullptr ? saving.saves.SerializeFile(Write("cut.sav", kChunk + c.bytes), true)
                                         : file.Load(c.bytes));
        EXPECT_EQ("0: Bridge Well Mill Ruin;1:;2:;3:;4: Notice;5:;", AllLists());
        EXPECT_TRUE(game.questList.Texts().empty());
        EXPECT_EQ(Strings{"Before"}, GetDialogWindow().SeenDialogs);
        EXPECT_EQ(0, game.managerWorld.pulseStops);
        if (c.logged != nullptr)
        {
            EXPECT_NE(std::string::npos, log.Text().find(c.logged)) << log.Text();
        }
    }
}

TEST_F(QuestSaveTest, AQuestTheSceneLacksIsSkippedUnlessItWasActive)
{
    SceneQuest("Well");
    struct SCase
    {
        const char* what;
        float version;
        int list;
        bool loads;
    };
    const SCase cases[] = {
        {"finished", 0.7f, RPG_QUEST_STATE_FINISHED, true},
        {"active, from a record that keeps kill counts", 0.4f, RPG_QUEST_STATE_ACTIVE, false},
        {"active, from a record too old to keep its counts", 0.3f, RPG_QUEST_STATE_ACTIVE, true},
        {"active", 0.7f, RPG_QUEST_STATE_ACTIVE, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        LoadScene();
        game.managerWorld.pulseStops = 0;
        // The scene's Well comes first and finishes; the gone quest's entry follows.
        const std::string gone = Text128("Gone") + Int(c.list) + Bool(true);
        const std::string record = c.version >= 0.7f
                                       ? Float(c.version) + Int(2) + Entry("Well", RPG_QUEST_STATE_FINISHED, false) +
                                             Entry("Gone", c.list, true) +
                                             (c.list == RPG_QUEST_STATE_ACTIVE ? Text1024("") : "") + Int(-1) +
                                             NoDialogs(c.version)
                                       : Float(c.version) + Int(2) + Text128("Well") + Int(RPG_QUEST_STATE_FINISHED) +
                                             Bool(false) + gone + NoDialogs(c.version);
        EXPECT_EQ(c.loads, file.Load(record)) << log.Text();
        EXPECT_EQ(c.loads ? "0:;1:;2: Well;3:;4:;5:;" : "0: Well;1:;2:;3:;4:;5:;", AllLists())
            << "a refused record moves no quest";
        EXPECT_EQ(c.loads ? 1 : 0, game.managerWorld.pulseStops);
        if (!c.loads)
        {
            EXPECT_NE(std::string::npos, log.Text().find("names the active quest ' Gone '")) << log.Text();
        }
        else
        {
            EXPECT_NE(std::string::npos,
                      log.Text().find("names the quest ' Gone ' the scene does not have; its entry is skipped"))
                << log.Text();
        }
    }
}

TEST_F(QuestSaveTest, TheSixKillKindsKeepTheirCountsInTheOrderOfTheFinishConditions)
{
    const char* const conditions[] = {
        "Enter location,Well,",                    // 1
        "Kill enemies (type),Dedaro Fat,3",        // 3
        "Pickup items,Herb,4",                     // 5
        "Kill enemies (name),Wolf,5",              // 10
        "Kill elite dedaros (type),Dedaro Fat,2",  // 12
        "Kill elite dedaros (name),Wolf,2",        // 13
        "Have items in inventory,Herb,1",          // 20
        "Kill enemies (weapon),Any,6",             // 29
        "Kill enemies (all)(name),Wolf,7",         // 35
    };
    Ashgrave::CRPGQuestsTemplate& hunt = SceneQuest("Hunt");
    for (const char* condition : conditions)
        hunt.AddFinishCondition(condition);
    LoadScene();
    quests().MoveQuestToState("Hunt", RPG_QUEST_STATE_ACTIVE, false);
    CQuest& active = Quest("Hunt", RPG_QUEST_STATE_ACTIVE);
    ASSERT_EQ(9u, active.GetFinishConditionCount());
    for (unsigned int index = 0; index < active.GetFinishConditionCount(); ++index)
        active.GetFinishCondition(index)->CurrentCount = 100 + static_cast<int>(index);

    const std::string kills = Int(101) + Int(103) + Int(104) + Int(105) + Int(107) + Int(108);
    const std::string record = file.Save();
    EXPECT_NE(std::string::npos, record.find(Text1024("") + kills + Int(active.Id)));

    LoadScene();
    ASSERT_TRUE(file.Load(record)) << log.Text();
    EXPECT_EQ((std::vector<int>{0, 101, 0, 103, 104, 105, 0, 107, 108}),
              Counts(Quest("Hunt", RPG_QUEST_STATE_ACTIVE)));
}

TEST_F(QuestSaveTest, TextsLongerThanTheirFieldsAreCutToThem)
{
    SceneQuest("Well");
    LoadScene();
    quests().MoveQuestToState("Well", RPG_QUEST_STATE_ACTIVE, false);
    CQuest& active = Quest("Well", RPG_QUEST_STATE_ACTIVE);
    active.Location = std::string(200, 'l');
    active.Scene = std::string(128, 's');
    active.HelpText = std::string(1500, 'h');
    GetDialogWindow().SeenDialogs = {std::string(300, 'd')};

    const std::string record = file.Save();
    EXPECT_TRUE(record == Head() + Int(1) +
                              Entry("Well", RPG_QUEST_STATE_ACTIVE, false, 0, 0, std::string(127, 'l'),
                                    std::string(127, 's')) +
                              Text1024(std::string(1023, 'h')) + Int(active.Id) + Int(0) + Int(0) + Int(0) + Int(1) +
                              Text128(std::string(127, 'd')) + Int(0));

    LoadScene();
    ASSERT_TRUE(file.Load(record)) << log.Text();
    EXPECT_EQ(std::string(127, 'l'), Quest("Well", RPG_QUEST_STATE_ACTIVE).Location);
    EXPECT_EQ(std::string(1023, 'h'), Quest("Well", RPG_QUEST_STATE_ACTIVE).HelpText);
}

TEST_F(QuestSaveTest, ASaveLeavesTheFinishedQuestsItWritesAsActiveFinishedAndUnpaid)
{
    // Keeper names two finished hidden quests and one still waiting; Other names none.
    Ashgrave::CRPGQuestsTemplate& keeper = SceneQuest("Keeper");
    keeper.SetPropertyValue("Related_hidden_quest", "Secret");
    keeper.SetPropertyValue("Related_hidden_quest_second", "Cellar");
    keeper.AddFinishCondition("Enter location,Nowhere,");
    Ashgrave::CRPGQuestsTemplate& other = SceneQuest("Other");
    other.SetPropertyValue("Related_hidden_quest", "Waiting");
    other.AddFinishCondition("Enter location,Nowhere,");
    for (const char* hidden : {"Secret", "Cellar"})
    {
        Ashgrave::CRPGQuestsTemplate& made = SceneQuest(hidden, {{"Hidden", 1}, {"QuickInfo", 1}});
        made.AddReward(Ashgrave::QUEST_REWARD_SERUM, "", 40);
        made.SetPropertyValue("Help", std::string(hidden) + " help");
    }
    SceneQuest("Waiting").AddActivator("Enter location,Nowhere,");
    LoadScene();
    quests().MoveQuestToState("Keeper", RPG_QUEST_STATE_ACTIVE, true);
    quests().MoveQuestToState("Other", RPG_QUEST_STATE_ACTIVE, true);
    quests().MoveQuestToState("Secret", RPG_QUEST_STATE_FINISHED, false);
    quests().MoveQuestToState("Cellar", RPG_QUEST_STATE_FINISHED, false);
    const std::string before = AllLists();
    const float serum = game.PlayerRecord().serum;

    const std::string record = file.Save();
    // The two finished quests are written as active, after the active ones,
    // with the tracked flag their templates give and their help texts.
    const std::string hiddenEntries = Entry("Secret", RPG_QUEST_STATE_ACTIVE, true) + Text1024("Secret help") +
                                      Entry("Cellar", RPG_QUEST_STATE_ACTIVE, true) + Text1024("Cellar help");
    EXPECT_EQ(std::string::npos, record.find(Text128("Secret") + Int(RPG_QUEST_STATE_FINISHED)));
    EXPECT_NE(std::string::npos,
              record.find(Entry("Other", RPG_QUEST_STATE_ACTIVE, true) + Text1024("") + hiddenEntries));

    EXPECT_EQ(before, AllLists()) << "the live lists stay as they were";
    EXPECT_FALSE(Quest("Secret", RPG_QUEST_STATE_FINISHED).Tracked);
    for (int frame = 0; frame < 3; ++frame)
        quests().Update(10);
    EXPECT_EQ(before, AllLists());
    EXPECT_FLOAT_EQ(serum, game.PlayerRecord().serum) << "no reward is paid twice";
    EXPECT_TRUE(file.Save() == record) << "a second save writes the same record";
}

}

namespace QuestSaveTests
{

/// What the first run of a game with random quests saved.
struct SRandomGameSave
{
    std::string record;     ///< the quest record and the journal's chunk after it
    std::string layout;     ///< the same from the records' layouts and the live templates
    std::string condition;  ///< the kill quest's finish condition
    std::string description;   ///< its "Description", which its "Alias" repeats
    std::vector<std::string> rewards[2];   ///< each random quest's rewards as "kind id amount"
};

class RandomQuestSaveTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        GetDialogWindow().Clear();
    }
    void TearDown() override
    {
        GetDialogWindow().Clear();
        TempFolderTest::TearDown();
    }

    /// The template's rewards as "kind id amount".
    static std::vector<std::string> Rewards(Ashgrave::CRPGQuestsTemplate& made)
    {
        std::vector<std::string> rewards;
        for (int index = 0; index < made.GetRewardsCount(); ++index)
        {
            const auto entry = static_cast<unsigned int>(index);
            rewards.push_back(std::to_string(made.GetRewardType(entry)) + " " + made.GetRewardId(entry) + " " +
                              std::to_string(made.GetRewardAmount(entry)));
        }
        return rewards;
    }
    /// The rewards' bytes in a random quest's record.
    static std::string RewardBytes(Ashgrave::CRPGQuestsTemplate& made)
    {
        std::string bytes = Int(made.GetRewardsCount());
        for (int index = 0; index < made.GetRewardsCount(); ++index)
        {
            const auto entry = static_cast<unsigned int>(index);
            bytes += Int(made.GetRewardType(entry)) + Counted(made.GetRewardId(entry)) +
                     Int(made.GetRewardAmount(entry));
        }
        return bytes;
    }

    /// A first run: the scene's "Well" active; the ruins ask for a quest to
    /// kill ghouls, which starts and has three kills counted; a quest
    /// without condition starts and ends at once; the journal holds an
    /// entry. Its save, and the record as its layout gives it.
    SRandomGameSave PlayFirstRun()
    {
        SRandomGameSave saved;
        SGameRun first(folder);
        first.game.rpg.templates.GetOrCreateMonstersTemplate("Ghoul")->SetPropertyValue("Use_in_random_quests",
                                                                                          "1");
        first.LoadScene();
        Ashgrave::CQuestManager& quests = first.game.quests;
        quests.MoveQuestToState("Well", RPG_QUEST_STATE_ACTIVE, true);
        first.game.rpg.random.Seed(7);
        quests.GenerateRandomQuest(1, &first.ruins);
        quests.GenerateRandomQuest(4, nullptr);
        for (int frame = 0; frame < 2; ++frame)
            quests.Update(10);
        EXPECT_EQ("0:;1: Well RandomQuest0;2: RandomQuest1;3:;4:;5:;", Lists(first.game));
        CQuest* hunt = quests.FindQuest("RandomQuest0", RPG_QUEST_STATE_ACTIVE);
        CQuest* done = quests.FindQuest("RandomQuest1", RPG_QUEST_STATE_FINISHED);
        if (hunt == nullptr || done == nullptr || hunt->GetFinishConditionCount() != 1)
        {
            ADD_FAILURE() << "the random quests did not start";
            return saved;
        }
        hunt->GetFinishCondition(0)->CurrentCount = 3;
        first.journal.AddJournalEntry("Ruins", "Ghouls by the ruins.");
        saved.record = first.file.Save();

        Ashgrave::CRPGQuestsTemplate& huntTemplate = *hunt->Template;
        Ashgrave::CRPGQuestsTemplate& doneTemplate = *done->Template;
        saved.condition = huntTemplate.GetFinishCondition(0);
        saved.description = huntTemplate.GetPropertyValue("Description");
        saved.rewards[0] = Rewards(huntTemplate);
        saved.rewards[1] = Rewards(doneTemplate);
        const std::string randomQuests =
            Int(2) + Text128("RandomQuest0") + Counted("Ruins") + Int(1) + Counted(saved.condition) +
            Counted(saved.description) + Counted(saved.description) + RewardBytes(huntTemplate) +
            Text128("RandomQuest1") + Counted("") + Int(0) + Counted(doneTemplate.GetPropertyValue("Description")) +
            Counted("") + RewardBytes(doneTemplate);
        const std::string entries = Int(3) + Entry("Well", RPG_QUEST_STATE_ACTIVE, true) + Text1024("") +
                                    Entry("RandomQuest0", RPG_QUEST_STATE_ACTIVE, false) + Text1024("") + Int(3) +
                                    Entry("RandomQuest1", RPG_QUEST_STATE_FINISHED, false);
        const std::string journal =
            Float(0.2f) + Int(1) + Text128("Ruins") + Counted("Ghouls by the ruins.") + Int(0) + Int(0);
        saved.layout = Float(0.8f) + Int(2) + randomQuests + entries + Int(quests.GetSelectedQuestId()) +
                       NoDialogs(0.8f) + kChunk + journal;
        return saved;
    }

    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog{&log};
};

TEST_F(RandomQuestSaveTest, ARandomQuestAndTheJournalAfterItComeBackWholeInTheNextRunOfTheGame)
{
    const SRandomGameSave saved = PlayFirstRun();
    ASSERT_FALSE(saved.record.empty());
    EXPECT_EQ(0u, saved.condition.rfind("Kill enemies (name),Ghoul,", 0)) << saved.condition;
    EXPECT_TRUE(saved.record == saved.layout) << "the record's bytes differ from its layout";

    SGameRun next(folder);
    next.LoadScene();
    Ashgrave::CQuestManager& quests = next.game.quests;
    ASSERT_EQ(nullptr, next.game.rpg.templates.FindQuestsTemplate("RandomQuest0"));
    // As the scene was populated, the ruins made a quest of their own by
    // the first name the new run gives: the saved quest of that name takes its place.
    quests.GenerateRandomQuest(5, &next.ruins);
    ASSERT_NE(nullptr, quests.FindQuest("RandomQuest0", RPG_QUEST_STATE_WAITING));
    ASSERT_TRUE(next.file.Load(saved.record)) << log.Text();

    EXPECT_EQ("0:;1: Well RandomQuest0;2: RandomQuest1;3:;4:;5:;", Lists(next.game));
    CQuest* hunt = quests.FindQuest("RandomQuest0", RPG_QUEST_STATE_ACTIVE);
    CQuest* done = quests.FindQuest("RandomQuest1", RPG_QUEST_STATE_FINISHED);
    ASSERT_NE(nullptr, hunt);
    ASSERT_NE(nullptr, done);
    EXPECT_TRUE(hunt->IsRandom);
    EXPECT_TRUE(done->IsRandom) << "a random quest is dropped, not renewed, when aborted or failed";
    EXPECT_EQ(&next.ruins, hunt->RandomQuestLocation.Get());
    EXPECT_TRUE(next.ruins.IsQuestGenerated()) << "the ruins ask for no second quest while theirs runs";
    EXPECT_EQ(3, hunt->GetFinishCondition(0)->CurrentCount);
    EXPECT_EQ(saved.condition, hunt->Template->GetFinishCondition(0));
    EXPECT_EQ(saved.description, hunt->Template->GetPropertyValue("Description"));
    EXPECT_EQ(saved.rewards[0], Rewards(*hunt->Template));
    EXPECT_EQ(saved.rewards[1], Rewards(*done->Template));
    EXPECT_EQ(2, quests.GetFinishConditionCount()) << "the random quest's kills count again";
    EXPECT_EQ(saved.description, hunt->Template->GetPropertyValue("Alias"));
    EXPECT_EQ((Strings{"Well alias", saved.description}), next.game.questList.Texts());

    EXPECT_EQ(Strings{"Ruins | Ghouls by the ruins."}, next.Page(Ashgrave::CJournalManager::kJournalPage))
        << "the journal after the quests loaded too";
    EXPECT_TRUE(next.file.Save() == saved.record) << "the continued game saves the same game";

    // The next random quest takes a name the loaded ones do not have.
    quests.GenerateRandomQuest(4, nullptr);
    EXPECT_NE(nullptr, quests.FindQuest("RandomQuest2", RPG_QUEST_STATE_WAITING));
    EXPECT_EQ(saved.rewards[1], Rewards(*done->Template));
}

TEST_F(RandomQuestSaveTest, ADamagedRandomQuestIsRefusedByItsFieldAndTheGameKeepsItsQuestsAndJournal)
{
    const SRandomGameSave saved = PlayFirstRun();
    const std::string& record = saved.record;
    ASSERT_TRUE(record == saved.layout);
    // The random quests' count follows the version and the counter; the kill
    // quest's conditions its name and its location "Ruins".
    const std::size_t randomQuests = 8;
    const std::size_t conditions = randomQuests + 4 + 128 + 4 + 5;
    const std::size_t description = record.find(Counted(saved.description));
    // The alias repeats the description.
    const std::size_t rewards = description + 2 * (4 + saved.description.size());
    const std::size_t second = record.find(Text128("RandomQuest1"));
    const std::size_t entries = record.find(Int(3) + Entry("Well", RPG_QUEST_STATE_ACTIVE, true));
    ASSERT_EQ(Int(1), record.substr(conditions, 4));
    ASSERT_NE(std::string::npos, description);
    ASSERT_EQ(Int(2), record.substr(rewards, 4));
    ASSERT_NE(std::string::npos, second);
    ASSERT_NE(std::string::npos, entries);

    const auto counted = [&record](std::size_t at, int count) {
        std::string bytes = record;
        return bytes.replace(at, 4, Int(count));
    };
    const auto named = [&record](const std::string& name) {
        std::string bytes = record;
        return bytes.replace(randomQuests + 4, 128, Text128(name));
    };
    const std::string kill = "' RandomQuest0 '";
    struct SCase
    {
        const char* what;
        std::string bytes;
        bool cut;               ///< the file ends with the bytes
        std::string logged;     ///< what the quest record's log line says
    };
    const SCase cases[] = {
        // Cut short, the random quests' count is more than the bytes left hold.
        {"cut in the kill quest's description", record.substr(0, description + 6), true,
         "holds 2 random quests with " + std::to_string(description + 6 - randomQuests - 4) +
             " bytes left, in the random quests"},
        {"cut in the second random quest's name", record.substr(0, second + 100), true,
         "ends in the name of a random quest"},
        {"a million random quests", counted(randomQuests, 1000000), false, "holds 1000000 random quests with"},
        {"a negative count of finish conditions", counted(conditions, -1), false,
         "holds -1 finish conditions with " + std::to_string(record.size() - conditions - 4 + 9) +
             " bytes left, in the finish conditions of the random quest " + kill},
        {"a description longer than the file", counted(description, 0x7FFFFFFF), false,
         "holds a text length of 2147483647 with " + std::to_string(record.size() - description - 4 + 9) +
             " bytes left, in the description of the random quest " + kill},
        {"rewards past the end", counted(rewards, 1000000), false,
         "holds 1000000 rewards with " + std::to_string(record.size() - rewards - 4 + 9) +
             " bytes left, in the rewards of the random quest " + kill},
        {"a designer's quest as a random one", named("Well"), false,
         "holds the random quest ' Well ', a name no random quest template had; the quests keep their state"},
        {"a random quest its counter had not reached", named("RandomQuest2"), false,
         "holds the random quest ' RandomQuest2 ', a name no random quest template had"},
        {"a random quest's number written otherwise", named("RandomQuest00"), false,
         "holds the random quest ' RandomQuest00 ', a name no random quest template had"},
        // A record of the version before the random quests refuses its
        // active random quest, as it always did.
        {"the same game in a 0.7 record", Float(0.7f) + record.substr(entries), false,
         "names the active quest ' RandomQuest0 ' the scene does not have"},
    };
    SGameRun next(folder);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        next.LoadScene();
        next.journal.AddJournalEntry("Before", "kept");
        log.Clear();
        EXPECT_FALSE(c.cut ? next.saving.saves.SerializeFile(Write("cut.sav", kChunk + c.bytes), true)
                           : next.file.Load(c.bytes));
        EXPECT_NE(std::string::npos, log.Text().find("Ashgrave - the quest save record " + c.logged)) << log.Text();
        EXPECT_EQ("0: Well;1:;2:;3:;4:;5:;", Lists(next.game)) << "the scene's quests stay as they were";
        EXPECT_EQ(nullptr, next.game.rpg.templates.FindQuestsTemplate("RandomQuest0"));
        Ashgrave::CRPGQuestsTemplate* well = next.game.rpg.templates.FindQuestsTemplate("Well");
        ASSERT_NE(nullptr, well);
        EXPECT_EQ(1, well->GetFinishConditionsCount());
        EXPECT_EQ(0, well->GetRewardsCount()) << "the designer's template is not written over";
        EXPECT_EQ(Strings{"Before | kept"}, next.Page(Ashgrave::CJournalManager::kJournalPage));
    }
}

}
