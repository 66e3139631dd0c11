// The console's command words on a journalling scene: each typed line, split
// as the console splits it, changes exactly what its row says; unknown words,
// counts and keywords change nothing; refused numbers and scene names change
// nothing and say why in the game log. Then the current scene actor takes
// the lines the console runs and hands each to the game around it, where an
// engine refusal costs that command only.

#include "game/world/actors/ActorScene.h"
#include "game/world/actors/SceneConsoleGame.h"
#include "game/base/console/CommandExecutor.h"
#include "game/base/console/ConsoleCommand.h"
#include "game/base/console/SceneConsole.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/support/MemoryLog.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{

using Ashgrave::ISceneConsole;
using Journal = std::vector<std::string>;

// The %g format drops trailing zeros and keeps six significant digits, so 2.5 stays "2.5", a bool
// reads "1" or "0", and a hundred million reads "1e+08". Expected journal entries have to be
// written in that form; whole numbers of seven digits or more would not be spelled out.
std::string Num(double value)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%g", value);
    return text;
}

/// A scene that writes every change into a journal and answers from its fields.
class CJournalScene : public ISceneConsole
{
public:
    bool IsGamePaused() override { return paused; }
    // Setters only write to the journal and leave the fields alone, so what the scene answers
    // stays as the test set it, even after a command that would change it.
    void PauseGame(bool pause) override { Note("Pause " + Num(pause)); }
    bool IsClockStopped() override { return clockStopped; }
    void StopClock(bool stop) override { Note("StopClock " + Num(stop)); }
    void SetTimeOfDay(int hhmm) override { Note("Time " + Num(hhmm)); }
    void SetClockSpeed(float speed) override { Note("ClockSpeed " + Num(speed)); }
    void SetWeaponBonus(const std::string& key, const std::string& value) override
    {
        Note("WeaponBonus " + key + " " + value);
    }
    void RaiseGameEvent(int type, int value) override { Note("Event " + Num(type) + " " + Num(value)); }
    int GetShadowTechnique() override { return shadows; }
    void SetShadowTechnique(int technique) override { Note("Shadows " + Num(technique)); }
    void ToggleMusicStreams() override { Note("Music"); }
    void FilterConsole(const std::string& word, const std::vector<std::string>& arguments) override
    {
        // Records the command word as well as its arguments, which is why "filter rpg" appears as
        // "Filter filter rpg".
        Note("Filter " + word + Joined(arguments));
    }
    void SaveGame() override { Note("Save"); }
    void LoadScene(const std::string& sceneFile) override { Note("Load " + sceneFile); }
    int GetGameModeType() override { return mode; }
    void SetStageWaveCount(int count) override { Note("Waves " + Num(count)); }
    void DamageStageAreas(float amount) override { Note("DamageAreas " + Num(amount)); }
    void SetLanternBattery(float percent) override { Note("Battery " + Num(percent)); }
    void AddSerum(float amount) override { Note("Serum " + Num(amount)); }
    void AddBonusPoints(int points) override { Note("BonusPoints " + Num(points)); }
    void FillThrower(EThrower thrower) override
    {
        Note(std::string("Thrower ") + (thrower == EThrower::Grenade ? "grenade"
                                        : thrower == EThrower::Flare ? "flare" : "mine"));
    }
    void SetMainCharacterAmmo(int count, bool add) override { Note("Ammo " + Num(count) + (add ? " added" : " set")); }
    void Equip(const std::string& templateName) override { Note("Equip " + templateName); }
    void SwitchUnitFlag(EUnitFlag flag, EUnitGroup group, ESwitch how) override
    {
        Note(std::string("Flag ") + (flag == EUnitFlag::Invulnerable ? "invulnerable" : "nofatigue") +
             (group == EUnitGroup::Teammates ? " teammates " : " main ") +
             (how == ESwitch::Toggle ? "toggle" : how == ESwitch::On ? "on" : "off"));
    }
    void KillMainCharacters() override { Note("KillMain"); }
    void KillTeammate(const std::string& name) override { Note("KillTeammate " + name); }
    void TeleportPlayer(const std::string& location) override { Note("Teleport " + location); }
    // An empty name is what a bare "respawn" hands over; the star makes it visible in the journal.
    void ResetSpawners(const std::string& name) override { Note("Respawn " + (name.empty() ? "*" : name)); }
    int CountSpawnedEnemies() override { return 4; }
    // Each list gets a different count, 1 to 6 for lists 0 to 5, so two lists swapped in the
    // "quests" answer would show. Their sum is the expected total of 21.
    int GetQuestCount(int list) override { return list + 1; }
    void SetQuestState(const std::string& name, int state) override { Note("Quest " + name + " " + Num(state)); }
    void PostLogText(const std::string& text) override { Note("Log " + text); }
    void ShowConsoleLine(const std::string& text, bool error) override
    {
        // Kept out of the journal, so the rows that check changes need not list answers and
        // errors, and a command that only reports an error still counts as changing nothing.
        console.push_back((error ? "Error " : "Answer ") + text);
    }
    bool GetShowGameGUI() override { return showGUI; }
    void ShowGameGUI(bool show) override { Note("ShowGUI " + Num(show)); }
    bool GetPlayerHitsResisted() override { return resisted; }
    void SetPlayerHitsResisted(bool value) override { Note("Resisted " + Num(value)); }
    void SwitchInfected() override { Note("SwitchInfected"); }
    void SetInfection(float level) override { Note("Infection " + Num(level)); }
    void SwitchTiredness() override { Note("SwitchTiredness"); }
    void SetTiredness(float level) override { Note("Tiredness " + Num(level)); }
    void DamagePlayer(float amount) override { Note("Damage " + Num(amount)); }
    void CreateTeammate(const std::string& templateName, int level) override
    {
        Note("Teammate " + templateName + " " + Num(level));
    }
    void LearnDoctrine(const std::string& name) override { Note("Learn " + name); }
    void UnlearnDoctrine(const std::string& name) override { Note("Unlearn " + name); }
    void UseCamera(bool free) override { Note(free ? "Camera free" : "Camera bird"); }
    void SetCameraProperty(const std::string& property, const std::string& value) override
    {
        Note("CameraProperty " + property + " " + value);
    }
    void SetWeatherPreset(const std::string& name) override { Note("Preset " + name); }
    void SetSeason(const std::string& name) override { Note("Season " + name); }
    void AddExperience(int kind, float amount) override { Note("Experience " + Num(kind) + " " + Num(amount)); }
    void IncreaseAttribute(int kind, float amount) override { Note("Increase " + Num(kind) + " " + Num(amount)); }
    void SetSkillRank(int kind, int rank) override { Note("Rank " + Num(kind) + " " + Num(rank)); }
    void SetLevel(int kind, int level) override { Note("Level " + Num(kind) + " " + Num(level)); }
    void SetSpawnerLevel(const std::string& name, int level) override
    {
        Note("SpawnerLevel " + name + " " + Num(level));
    }
    void SetAttributeBase(int kind, float value) override { Note("Base " + Num(kind) + " " + Num(value)); }
    void SetCharacterLevel(int level, int type) override
    {
        Note("CharacterLevel " + Num(level) + " " + Num(type));
    }

    // These starting values decide what the bare words do in the tables: with showGUI and resisted
    // true, "gui" and "mr" journal a 0, while "pause" and "pause time" journal a 1 because paused
    // and clockStopped are false.
    bool paused = false;
    bool clockStopped = false;
    int shadows = 0;
    int mode = 0;
    bool showGUI = true;
    bool resisted = true;
    Journal journal;
    Journal console;   ///< the lines the console's list shows, apart from what the commands change

private:
    void Note(const std::string& entry) { journal.push_back(entry); }
    static std::string Joined(const std::vector<std::string>& words)
    {
        // Puts a space before each word, so the result can be appended directly to the command
        // word and is empty when there are no arguments.
        std::string text;
        for (const std::string& word : words)
            text += " " + word;
        return text;
    }
};

/// Hands the console's parsed lines to the journalling scene.
class CCommandsOnScene : public Ashgrave::CCommandExecutor
{
public:
    explicit CCommandsOnScene(ISceneConsole& theScene) : scene(theScene) {}
    void Execute(std::string name, std::vector<std::string> arguments) override
    {
        Ashgrave::RunSceneConsoleCommand(scene, name, arguments);
    }

private:
    // Only a reference is held, so the scene has to outlive this executor; Type creates one for
    // each line and drops it on return.
    ISceneConsole& scene;
};

/// A typed line, the game mode it runs in, and what it changes.
struct SCommandCase
{
    const char* line;
    Journal changes;
    // Rows that name no mode run in mode 0, which is one of the modes with defend stages.
    int mode = 0;
};

// GoogleTest builds a new fixture for each test, so every test starts with an empty log. Within a
// test the log keeps growing until it is cleared.
class SceneConsoleCommandsTest : public ::testing::Test
{
protected:
    /// Runs each line on a fresh scene of the row's game mode and checks its changes and a quiet log.
    void RunCases(const std::vector<SCommandCase>& cases)
    {
        for (const SCommandCase& test : cases)
        {
            SCOPED_TRACE(test.line);
            // A new scene for each row keeps one command's entries out of the next row's
            // comparison.
            CJournalScene scene;
            scene.mode = test.mode;
            Type(scene, test.line);
            EXPECT_EQ(test.changes, scene.journal);
        }
        // Checked once after all rows, so a log line from any of them fails the test. It also
        // means that the ignored rows, such as an unknown word or "time 2400", must stay quiet in
        // the game log.
        EXPECT_EQ(0u, log.Lines().size()) << log.Text();
    }

    // Sends the text through the real splitting code instead of passing ready-made arguments, so
    // the tables also cover how spaces and case reach the commands.
    void Type(CJournalScene& scene, const std::string& line)
    {
        CCommandsOnScene target(scene);
        Ashgrave::CConsoleCommand(line).ExecuteOn(&target);
    }

    // The log is declared before handedLog, which takes its address: members are built in this
    // order and destroyed in reverse, so the log is there for as long as it is handed out.
    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog{&log};
};

// An empty list of changes means that the line is ignored without a log line. That covers unknown
// words, wrong argument counts and unknown keywords, and also a clock time outside 0 to 2359.
// Numbers that cannot be represented are a different case, with a test of their own below.
TEST_F(SceneConsoleCommandsTest, EachWorldGameAndPartyWordChangesWhatItsRowSays)
{
    // A bare word and a zero can differ: "serum" gives 10000 but "serum 0" a hundred million, and
    // "ammo" sets 32000 while "ammo 0" adds 30. Out-of-range amounts fall back to a fixed value:
    // "power 150" and "power -3" both give 100, "ammo 40000" adds 30, and "dfh -20" becomes 0. In
    // names a # stands for a space, so "Sniper#Rifle" equips "Sniper Rifle". Names of quests,
    // teammates, places and scenes keep their case, whereas the spawner name and the bonus key are
    // lowered.
    RunCases({
        // Upper case in the word and the keywords changes nothing; runs of spaces give no empty argument.
        {"PAUSE ON", {"Pause 1"}},
        {"pause  off", {"Pause 0"}},
        {"pause", {"Pause 1"}},
        {"pause time", {"StopClock 1"}},
        {"pause time OFF", {"StopClock 0"}},
        {"pause maybe", {}},
        {"pause time on now", {}},
        {"time 0", {"Time 0"}},
        {"time 2359", {"Time 2359"}},
        {"time 2400", {}},
        {"time -5", {}},
        {"time 1230h", {"Time 1230"}},
        {"time scale 2.5", {"ClockSpeed 2.5"}},
        {"wbonus Damage 10", {"WeaponBonus damage 10"}},
        {"wbonus damage", {}},
        {"showline 3", {"Event 15 3"}},
        {"hideline 2", {"Event 16 2"}},
        {"shadows", {"Shadows 17"}},
        {"power", {"Battery 100"}},
        {"power 40", {"Battery 40"}},
        {"power 150", {"Battery 100"}},
        {"power -3", {"Battery 100"}},
        {"power full", {"Battery 100"}},
        {"serum", {"Serum 10000"}},
        {"serum 0", {"Serum 1e+08"}},
        {"serum 12.5", {"Serum 12.5"}},
        {"bp", {"BonusPoints 10"}},
        {"bp 0", {"BonusPoints 1000"}},
        {"bp 7", {"BonusPoints 7"}},
        // Waves and defend areas only in the modes with defend stages (0, 1, 7, 8).
        {"waves", {"Waves 6"}, 1},
        {"waves 9", {"Waves 6"}, 0},
        {"waves 3", {"Waves 3"}, 8},
        {"waves 3", {}, 9},
        {"waves", {}, 6},
        {"dfh 300", {"DamageAreas 300"}, 1},
        {"dfh -20", {"DamageAreas 0"}, 1},
        {"dfh", {"DamageAreas 5000"}, 7},
        {"dfh 300", {}, 9},
        {"grenade", {"Thrower grenade"}},
        {"flare now", {"Thrower flare"}},
        {"mine", {"Thrower mine"}},
        {"music", {"Music"}},
        {"ammo", {"Ammo 32000 set"}},
        {"ammo 0", {"Ammo 30 added"}},
        {"ammo 40000", {"Ammo 30 added"}},
        {"ammo 100", {"Ammo 100 added"}},
        {"equip sniperifle", {"Equip Sniper Rifle"}},
        {"equip Sniper#Rifle", {"Equip Sniper Rifle"}},
        {"equip RIFLE", {"Equip Rifle"}},
        {"equip rifle knife", {}},
        {"respawn", {"Respawn *"}},
        {"respawn North", {"Respawn north"}},
        {"dedaros", {"Log Number of dedaros in scene: 4"}},
        {"quests",
         {"Log Total: 21, Waiting: 1, Active: 2, Finished: 3, Failed: 4, Board waiting: 5, Board ready: 6"}},
        {"quest Find ACTIVE", {"Quest Find 1"}},
        {"quest Find done", {}},
        {"god", {"Flag invulnerable main toggle"}},
        {"god ON", {"Flag invulnerable main on"}},
        {"god allies", {"Flag invulnerable teammates toggle"}},
        {"god maybe", {}},
        {"res off", {"Flag nofatigue main off"}},
        {"resistant teammates", {"Flag nofatigue teammates toggle"}},
        {"suicide", {"KillMain"}},
        {"suicide Bob", {"KillTeammate Bob"}},
        {"gui", {"ShowGUI 0"}},
        {"gui on", {"ShowGUI 1"}},
        {"gui maybe", {}},
        {"tel Dock", {"Teleport Dock"}},
        {"teleport", {}},
        {"mr", {"Resisted 0"}},
        {"mr on", {"Resisted 1"}},
        {"save", {"Save"}},
        {"save now", {"Save"}},
        {"load dovo_2", {"Load dovo_2.scs"}},
        {"load Level..2", {"Load Level..2.scs"}},
        {"filter rpg", {"Filter filter rpg"}},
        {"dgui 1", {}},
        // Words no row has, and a line that starts with a space (an empty word).
        {"fly", {}},
        {"pausetime", {}},
        {" pause on", {}},
        {"", {}},
    });
}

// The journal shows the kind numbers that the words are turned into, so a change to the word
// tables shows up here as a different number, for example 103 for small arms and 104 for rifles.
TEST_F(SceneConsoleCommandsTest, EachCharacterWordChangesWhatItsRowSays)
{
    // The same word is not valid everywhere: "armor" is refused by "add value" but is kind 14 for
    // "set value", and "strength" takes experience but no rank. After "set level", a word that is
    // no known kind is taken as a spawner's name, so "smalls" reaches SetSpawnerLevel where
    // "small" sets level 103. "player" takes a type word before the number, with "ranged" as type
    // 2, and an unknown type changes nothing.
    RunCases({
        {"infected", {"SwitchInfected"}},
        {"infected 0.5", {"Infection 0.5"}},
        {"tired", {"SwitchTiredness"}},
        {"tiredness 20", {"Tiredness 20"}},
        {"damage 15", {"Damage 15"}},
        {"damage", {}},
        {"teammate Old#Joe 3", {"Teammate Old Joe 3"}},
        {"learn Iron#Skin", {"Learn Iron Skin"}},
        {"unlearn Iron#Skin", {"Unlearn Iron Skin"}},
        {"camera free", {"Camera free"}},
        {"camera BIRD", {"Camera bird"}},
        {"camera height 30", {"CameraProperty CameraHeight 30"}},
        {"camera Behind 4", {"CameraProperty CameraBehindDistance 4"}},
        {"camera zoom 3", {}},
        {"preset HeavySnow", {"Preset HeavySnow"}},
        {"season Winter", {"Season Winter"}},
        // Small arms is "smalls", but "small" for "set level".
        {"add experience smalls 5", {"Experience 103 5"}},
        {"add experience strength 50", {"Experience 1 50"}},
        {"add experience small 5", {}},
        {"add value health 50", {"Increase 10 50"}},
        {"add value armor 50", {}},
        {"rank rifles 3", {"Rank 104 3"}},
        {"rank strength 3", {}},
        {"set level small 5", {"Level 103 5"}},
        {"set level smalls 5", {"SpawnerLevel smalls 5"}},
        {"set level strength 0", {"Level 1 0"}},
        {"set value health 50", {"Base 10 50"}},
        {"set value armor 3", {"Base 14 3"}},
        {"set level player ranged 12", {"CharacterLevel 12 2"}},
        {"set level player wizard 12", {}},
        {"set level strength", {}},
    });
}

TEST_F(SceneConsoleCommandsTest, NumbersNoRowCanTakeAreRefusedWithALogLineAndChangeNothing)
{
    // Besides nan and inf, the rows hold numbers too large for their type: 1e40 is beyond a
    // float's range of about 3.4e38, and 3000000000 is beyond the 2147483647 of a 32-bit int. Such
    // numbers are refused before any fallback applies, so "power 99999999999" does not become 100
    // as "power 150" does. A negative clock speed is refused with a log line too, unlike "time
    // -5", which is ignored quietly.
    const char* const lines[] = {
        "serum nan",       "serum inf",          "time scale nan",   "time scale -1",
        "infected inf",    "damage 1e40",        "power 99999999999", "bp -99999999999",
        "showline 99999999999", "set level strength 3000000000", "camera height nan", "add experience melee 99999999999",
    };
    for (const char* line : lines)
    {
        SCOPED_TRACE(line);
        // The log belongs to the fixture and outlives each pass, so without clearing it the count
        // of one line would fail from the second row on.
        log.Clear();
        CJournalScene scene;
        Type(scene, line);
        // The streamed front() is evaluated only when the check fails, which is exactly when the
        // journal has an entry to show.
        EXPECT_TRUE(scene.journal.empty()) << scene.journal.front();
        ASSERT_EQ(1u, log.Lines().size()) << log.Text();
        // The message quotes the whole line, word and arguments, so the log tells which command
        // was refused.
        EXPECT_EQ(1, log.Count("\"" + std::string(line) + "\" changes nothing")) << log.Text();
    }
}

TEST_F(SceneConsoleCommandsTest, TheConsoleShowsTheAnswersTheErrorsAndWithHelpEveryWord)
{
    struct SCase
    {
        const char* line;
        Journal console;
    };
    // An unknown word is an error on the console and is quoted in the case it was typed, "Fly". A
    // known word with a count of arguments that fits no form, such as "damage" alone, gives no
    // answer at all. Refused numbers also name the offending text after the reason.
    const SCase cases[] = {
        {"dedaros", {"Answer Number of dedaros in scene: 4"}},
        {"quests", {"Answer Total: 21, Waiting: 1, Active: 2, Finished: 3, Failed: 4, Board waiting: 5, Board ready: 6"}},
        {"Fly high", {"Error Unknown command \"Fly\": \"help\" lists the commands"}},
        {"serum nan", {"Error \"serum nan\" changes nothing: Not a finite number: nan"}},
        // Words that change something quietly say nothing, and neither does a count no row lists.
        {"time 1230", {}},
        {"damage", {}},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.line);
        CJournalScene scene;
        Type(scene, test.line);
        EXPECT_EQ(test.console, scene.console);
    }

    // "help" in any case: the title, then each word's use, a line a form, world
    // words before character words; aliases share their word's line, and
    // "help" changes nothing.
    CJournalScene scene;
    Type(scene, "HELP");
    EXPECT_TRUE(scene.journal.empty());
    // Stops the test when the help is nearly empty, since front() below needs at least one line.
    ASSERT_GE(scene.console.size(), 40u);
    EXPECT_EQ(std::string("Answer ") + Ashgrave::kConsoleHelpTitle, scene.console.front());
    // Compares whole lines, so a count of 1 means that the use is listed exactly as written and
    // not repeated, for instance once more for an alias.
    const auto shows = [&](const std::string& use) {
        return std::count(scene.console.begin(), scene.console.end(), "Answer " + use);
    };
    // Covers words with several forms, such as "time" and "set", whose forms each need a line of
    // their own, and words with aliases, where both names share one line.
    for (const char* use : {"filter all|none|rpg|console|<kind>...", "quest <name> waiting|active|finished|failed",
                            "resistant, res [on|off|teammates]", "teleport, tel <location>", "save", "load <scene>",
                            "damage <amount>", "tiredness, tired [level]", "time <hhmm>", "time scale <speed>",
                            "set level player <type> <level>", "set value <attribute> <value>"})
        EXPECT_EQ(1, shows(use)) << use;
    // Compares positions in the list. If the "load" line were missing, find would give end(),
    // which comes before nothing, and the check would fail.
    EXPECT_LT(std::find(scene.console.begin(), scene.console.end(), "Answer load <scene>"),
              std::find(scene.console.begin(), scene.console.end(), "Answer infected [level]"));
    for (const std::string& line : scene.console)
    {
        // Searching backwards from position 0 can match only at the very start, so 0 means that
        // the line begins with "Answer ".
        EXPECT_EQ(0u, line.rfind("Answer ", 0)) << line;
        EXPECT_EQ(std::string::npos, line.find('\n')) << line;
    }
}

TEST_F(SceneConsoleCommandsTest, ASceneNameThatWouldLeaveTheScenesFolderLoadsNothing)
{
    // Path separators of both kinds, the two dot names, an empty name and a control character are
    // refused. Dots inside a longer name are allowed: "Level..2" loads in the table of world
    // words.
    const std::vector<std::string> names = {"../dovo_1", "a/b", "a\\b", "..", ".", "", "dovo\t1"};
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        log.Clear();
        CJournalScene scene;
        // Typed lines carry no empty argument; the scene's own callers might.
        Ashgrave::RunSceneConsoleCommand(scene, "load", {name});
        EXPECT_TRUE(scene.journal.empty());
        EXPECT_EQ(1, log.Count("loads nothing")) << log.Text();
        // Must stop the test here, because the next check reads the first console line.
        ASSERT_EQ(1u, scene.console.size());
        // Only the start of the error is compared, up to "loads nothing"; the reason that follows
        // is left open. For the empty name the quoted command is "load " with its trailing space.
        EXPECT_EQ(0u, scene.console.front().rfind("Error \"load " + name + "\" loads nothing", 0))
            << scene.console.front();
    }
}

TEST_F(SceneConsoleCommandsTest, TheCurrentSceneActorTakesTheLinesTheConsoleRuns)
{
    // A real scene actor instead of the journalling one, so the results are read back from its own
    // state and its day and night cycle.
    Ashgrave::CActorScene scene{"Scene", nullptr, "Scene", nullptr};
    // Makes the scene the current one, which is where Execute without a target finds its executor.
    // It is declared after the scene and therefore destroyed first, so it does not keep pointing
    // at a scene that is gone.
    GameFaceFakes::CHandedScene current;
    current.scene = &scene;

    Ashgrave::CConsoleCommand("MR off").Execute();
    Ashgrave::CConsoleCommand("pause time").Execute();
    Ashgrave::CConsoleCommand("time 1230").Execute();
    // Out of range and ignored, so the clock still reads 1230 below.
    Ashgrave::CConsoleCommand("time 2400").Execute();
    EXPECT_FALSE(scene.GetPlayerHitsResisted());
    EXPECT_TRUE(scene.GetDayNightCycle().IsStopped());
    EXPECT_EQ(1230, scene.GetDayNightCycle().GetCurrentTime());
    // A scene without a player unit ignores the player's words.
    Ashgrave::CConsoleCommand("damage 10").Execute();
    Ashgrave::CConsoleCommand("camera height 30").Execute();
    // Covers every line above: neither the refused time nor the words for the absent player write
    // to the log.
    EXPECT_EQ(0u, log.Lines().size()) << log.Text();
}

TEST_F(SceneConsoleCommandsTest, TheSceneActorHandsEachCommandOnAndAnEngineRefusalCostsOnlyThatCommand)
{
    // The game around the scene, refusing the "weather" word as the engine would.
    class CRefusingGame : public Ashgrave::ISceneConsoleGame
    {
    public:
        void RunCommand(Ashgrave::CActorScene& scene, const std::string& name,
                        const std::vector<std::string>& arguments) override
        {
            // Recorded before the throw, so a refused command still appears in the list. The
            // comparison with expected checks that the actor passes itself and not some other
            // scene.
            ran.push_back(&scene == expected ? name + " " + arguments.at(0) : "another scene");
            if (name == "weather")
                throw Core::CCoreException(5, "No preset " + arguments.at(0), "CWeather::SetPreset",
                                           "SceneConsoleCommandsTest", __LINE__);
        }
        // Filled in only after the scene has been built, because the game is declared first.
        const Ashgrave::CActorScene* expected = nullptr;
        Journal ran;
    } game;
    Ashgrave::CActorScene scene{"Scene", nullptr, "Scene", nullptr};
    game.expected = &scene;
    // Hands the game out for the rest of the test. Declared after both game and scene, it is
    // destroyed before either of them.
    const Ashgrave::CHandedFace<Ashgrave::ISceneConsoleGame> handed(game);
    // Calls go through the base class, the type by which a console command knows its target.
    Ashgrave::CCommandExecutor& executor = scene;

    // The exception has to be caught inside the actor's Execute; if it came through, it would
    // reach whoever ran the console line.
    EXPECT_NO_THROW(executor.Execute("weather", {"Fog"}));
    executor.Execute("time", {"1230"});
    // "time" still reaches the game after "weather" was refused, so the failure leaves nothing
    // behind that blocks later commands.
    EXPECT_EQ((Journal{"weather Fog", "time 1230"}), game.ran);
    ASSERT_EQ(1u, log.Lines().size()) << log.Text();
    // The log line carries the command's name and the text of the exception.
    EXPECT_EQ(1, log.Count("\"weather\" failed: No preset Fog")) << log.Text();
    // The second half of a log entry is its level: a refused command is a warning, not an error.
    EXPECT_EQ(Core::LMT_WARNING, log.Lines()[0].second);
}

}
