// The key bindings: the defaults, the questions in both directions, the
// registration with the input interface and the file "input.ini".

#include "game/base/input/KeyBindings.h"

#include "game/base/input/KeyActions.h"
#include "game/base/input/KeyCodes.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameInputFakes.h"
#include "tests/support/BuildTree.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/ProjectFolderScope.h"
#include "tests/support/TempFolder.h"

#include <Core/Log.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CKeyBindings;
namespace KeyAction = Ashgrave::KeyActions;
namespace KeyCode = Ashgrave::KeyCodes;

// Covers CKeyBindings from its two tables, one for keys and one for mouse codes, out to the three
// things they touch: the input interface, the log and "input.ini". The fixture hands over fakes of
// these, so a test can bind, load or save and then look at the action stored, the codes registered
// and the lines logged. An action and a registration are separate facts: a code can be registered
// and still have no action. Tests of Load also rely on a rule about the log, that falling back to
// defaults leaves a line, so an empty log means the file itself was used.
const int kKeyUnbound = KeyAction::UNBOUND;
// The answer for a code that the defaults register but give no action. It equals the number of
// actions, 49, one past the last action number, so it can never be mistaken for an action.
const int kKeyRegistered = KeyAction::REGISTERED;

/// The bindings handed a project folder, a log and an input interface of
/// the test's own.
class KeyBindingsTest : public TestSupport::TempFolderTest
{
protected:
    // The base class runs first, because the folder it provides is passed on here. Escape is bound
    // in the fake keyboard before any bindings exist, which is why the tests find code 1
    // registered from the start.
    void SetUp() override
    {
        TempFolderTest::SetUp();
        place.folder = folder;
        apis.input = &input;
        input.keyboard.BindEscape();
    }

    /// Every entry of both tables as names, as the file shows them.
    static std::string Names(const CKeyBindings& bindings)
    {
        // Both kinds of empty entry, unbound and registered without an action, come out as
        // "Unknown". Two bindings with equal names may therefore still differ in the numbers they
        // answer.
        std::string names;
        for (int key = 0; key < CKeyBindings::KEY_CODES; ++key)
            names += CKeyBindings::GetActionName(bindings.GetActionForKey(key)) + ",";
        for (int code = 0; code < CKeyBindings::MOUSE_CODES; ++code)
            names += CKeyBindings::GetActionName(bindings.GetActionForMouseButton(code)) + ",";
        return names;
    }

    TestSupport::CMemoryLog log;
    GameInputFakes::CInput input;
    GameFaceFakes::CHandedPlace place;
    // Declared after the log it points to, so it is destroyed before that log.
    GameFaceFakes::CHandedLog handedLog{&log};
    GameFaceFakes::CHandedApis apis;
};

TEST_F(KeyBindingsTest, NewBindingsHoldNothingAndAnswerTheFallbackCodes)
{
    CKeyBindings bindings;
    // Both ends of the range and the codes just outside it: 237 is the last key and 238 is
    // refused, yet both answer the same as an empty entry.
    for (int key : {-1, 0, 1, 17, 237, 238})
        EXPECT_EQ(kKeyUnbound, bindings.GetActionForKey(key)) << key;
    for (int code : {-1, 0, 8, 9})
        EXPECT_EQ(kKeyUnbound, bindings.GetActionForMouseButton(code)) << code;
    // No key holds the action: Escape's code, not 0; no mouse code: 0.
    EXPECT_EQ(1, bindings.GetKeyForAction(KeyAction::WalkForward));
    EXPECT_EQ(0, bindings.GetMouseButtonForAction(KeyAction::FirePrimary));
    // Creating the bindings registers nothing; Escape is the fixture's own.
    EXPECT_EQ(std::set<int>{KeyCode::Escape}, input.keyboard.Codes());
}

// The numbers are what the bindings hold and the screens compare: a named
// action keeps its number and its name in input.ini.
TEST_F(KeyBindingsTest, ActionNamesBothWays)
{
    struct SName
    {
        int action;
        int number;
        const char* name;
    };
    // The text is what "input.ini" holds, and it need not match the constant's identifier.
    // Changing a text here would make existing files lose that binding, as an unmatched name
    // leaves its code without an action.
    const SName names[] = {{KeyAction::WalkForward, 0, "WalkForward"},
                           {KeyAction::Drink, 8, "Drink"},
                           {KeyAction::ToggleTeammate1Selection, 24, "TogglTeammate1Selection"},
                           {KeyAction::ToggleAchievementsWindow, 36, "ToggleAchivementsWindow"},
                           {KeyAction::EnchantCurrentWeaponAmmunition, 42, "EnchantCurrentWeaponAmunition"},
                           {KeyAction::ToggleJournalWindow, 48, "ToggleJournalWindow"}};
    for (const SName& name : names)
    {
        EXPECT_EQ(name.number, name.action) << name.name;
        EXPECT_EQ(name.name, CKeyBindings::GetActionName(name.number));
        EXPECT_EQ(name.number, CKeyBindings::GetActionByName(name.name));
    }
    EXPECT_EQ(49, KeyAction::COUNT);
    EXPECT_EQ(49, kKeyRegistered);
    EXPECT_EQ(51, kKeyUnbound);
    // The two marker numbers 49 and 51 have no name of their own, and neither has 50 between them.
    for (int action : {-1, kKeyRegistered, 50, kKeyUnbound, 1000})
        EXPECT_EQ("Unknown", CKeyBindings::GetActionName(action)) << action;
    // Names match exactly: a different case or a trailing blank is enough to miss. "Unknown" gets
    // the same answer as a name that does not exist, which is how a saved empty entry comes back
    // as unbound.
    for (const char* text : {"Unknown", "walkforward", "WalkForward ", ""})
        EXPECT_EQ(kKeyUnbound, CKeyBindings::GetActionByName(text)) << text;
}

TEST_F(KeyBindingsTest, DefaultsBindTheirTableInOrderAndRegisterEveryKey)
{
    CKeyBindings bindings;
    bindings.SetDefaults();
    // The last three rows are codes without a default action. They answer the registered marker
    // rather than the unbound one, because the defaults register the whole key range.
    const std::pair<int, int> keys[] = {{KeyCode::W, KeyAction::WalkForward},
                                        {KeyCode::S, KeyAction::WalkBackward},
                                        {KeyCode::LMenu, KeyAction::ShowPickableItems},
                                        {KeyCode::RMenu, KeyAction::ShowPickableItems},
                                        {KeyCode::E, KeyAction::PickupItem},
                                        {KeyCode::Q, KeyAction::Heal},
                                        {KeyCode::Digit3, KeyAction::SelectThirdWeaponSlot},
                                        {KeyCode::Space, KeyAction::Action},
                                        {KeyCode::RControl, KeyAction::PauseMenu},
                                        {KeyCode::Tab, KeyAction::ToggleRun},
                                        {KeyCode::J, KeyAction::ToggleJournalWindow},
                                        {KeyCode::F9, KeyAction::ToggleConsole},
                                        {KeyCode::Grave, KeyAction::ToggleConsole},
                                        {KeyCode::Left, KeyAction::PrevTutorialMessage},
                                        {KeyCode::Digit0, KeyAction::EnchantCurrentWeaponAmmunition},
                                        {KeyCode::Right, KeyAction::NextTutorialMessage},
                                        {KeyCode::Escape, KeyAction::Escape},
                                        {0, kKeyRegistered},
                                        {237, kKeyRegistered},
                                        {100, kKeyRegistered}};
    for (const auto& key : keys)
        EXPECT_EQ(key.second, bindings.GetActionForKey(key.first)) << "key " << key.first;
    // Indexed by mouse code. Codes 0 and 8 stay unbound while 5 and 6 are registered without an
    // action, which agrees with the registered set 1 to 7 checked below.
    const int mouse[CKeyBindings::MOUSE_CODES] = {kKeyUnbound,
                                                  KeyAction::FirePrimary,
                                                  KeyAction::PickupItem,
                                                  KeyAction::FirePrimary,
                                                  KeyAction::PickupItem,
                                                  kKeyRegistered,
                                                  kKeyRegistered,
                                                  KeyAction::RotateCharacter,
                                                  kKeyUnbound};
    for (int code = 0; code < CKeyBindings::MOUSE_CODES; ++code)
        EXPECT_EQ(mouse[code], bindings.GetActionForMouseButton(code)) << "mouse " << code;

    // "E" went from "Drink" to "PickupItem": "Drink" has no key.
    EXPECT_EQ(KeyCode::Escape, bindings.GetKeyForAction(KeyAction::Drink));
    EXPECT_EQ(KeyCode::E, bindings.GetKeyForAction(KeyAction::PickupItem));
    // Both Alt keys carry this action, and the left one, with the lower code, is the answer. The
    // mouse does the same: FirePrimary sits on 1 and 3 and answers 1.
    EXPECT_EQ(KeyCode::LMenu, bindings.GetKeyForAction(KeyAction::ShowPickableItems));
    for (int action : {KeyAction::ToggleTeammate1Selection, KeyAction::ToggleTeammate6Selection,
                       KeyAction::SelectAllTeammates, KeyAction::UnselectAllTeammates, KeyAction::HealTeammate,
                       KeyAction::DrinkTeammate, KeyAction::FireSecondary})
        EXPECT_EQ(KeyCode::Escape, bindings.GetKeyForAction(action)) << action;
    EXPECT_EQ(1, bindings.GetMouseButtonForAction(KeyAction::FirePrimary));
    EXPECT_EQ(2, bindings.GetMouseButtonForAction(KeyAction::PickupItem));
    EXPECT_EQ(0, bindings.GetMouseButtonForAction(KeyAction::FireSecondary));

    // All 238 key codes are registered, with or without an action. The set counts Escape once,
    // although the fixture had bound it already.
    EXPECT_EQ(static_cast<std::size_t>(CKeyBindings::KEY_CODES), input.keyboard.Codes().size());
    EXPECT_EQ((std::set<int>{1, 2, 3, 4, 5, 6, 7}), input.mouse.listener.codes);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(KeyBindingsTest, KeyTwoHundredThirtySevenAndMouseCodeZeroAreEntriesOfTheirOwn)
{
    CKeyBindings bindings;
    // Key 237 and mouse code 0 would share a slot if both tables lay in one array with the mouse
    // entries starting at 237. Binding the key must therefore leave the mouse code unbound, and
    // binding the mouse code must not overwrite the key.
    bindings.BindKey(237, KeyAction::ReloadWeapon);
    EXPECT_EQ(kKeyUnbound, bindings.GetActionForMouseButton(0));
    bindings.BindMouseButton(0, KeyAction::Heal);
    EXPECT_EQ(KeyAction::ReloadWeapon, bindings.GetActionForKey(237));
    EXPECT_EQ(KeyAction::Heal, bindings.GetActionForMouseButton(0));
    // Here 0 is a real code, while for an action without a mouse button the same 0 means none.
    EXPECT_EQ(0, bindings.GetMouseButtonForAction(KeyAction::Heal));
    EXPECT_EQ(237, bindings.GetKeyForAction(KeyAction::ReloadWeapon));
}

TEST_F(KeyBindingsTest, CodesOutOfRangeAreRefusedAndReachNothing)
{
    CKeyBindings bindings;
    // 238 is the first code past the keys, as 9 is for the mouse below.
    EXPECT_FALSE(bindings.BindKey(238, KeyAction::WalkForward));
    EXPECT_FALSE(bindings.BindKey(-1, KeyAction::WalkForward));
    EXPECT_FALSE(bindings.UnbindKey(238));
    EXPECT_FALSE(bindings.BindMouseButton(9, KeyAction::WalkForward));
    EXPECT_FALSE(bindings.BindMouseButton(-1, KeyAction::WalkForward));
    // Still the fallback answer, so none of the refused calls stored the action under some other
    // code.
    EXPECT_EQ(1, bindings.GetKeyForAction(KeyAction::WalkForward));
    EXPECT_EQ(std::set<int>{KeyCode::Escape}, input.keyboard.Codes());
    EXPECT_TRUE(input.mouse.listener.codes.empty());
}

TEST_F(KeyBindingsTest, UnbindingForgetsTheActionAndTheRegistration)
{
    CKeyBindings bindings;
    ASSERT_TRUE(bindings.BindKey(KeyCode::A, KeyAction::StrafeLeft));
    EXPECT_EQ((std::set<int>{KeyCode::Escape, KeyCode::A}), input.keyboard.Codes());
    EXPECT_TRUE(bindings.UnbindKey(KeyCode::A));
    // Unbound, not the registered marker: the entry returns to the state of new bindings. Escape's
    // registration is not touched.
    EXPECT_EQ(kKeyUnbound, bindings.GetActionForKey(KeyCode::A));
    EXPECT_EQ(std::set<int>{KeyCode::Escape}, input.keyboard.Codes());
}

TEST_F(KeyBindingsTest, WithoutTheSharedListenersTheBindingsAreKeptAndOneWarningSaysSo)
{
    // Before the game manager bound Escape, key 1 has no listener (code 7);
    // without its listener of code 7 the mouse neither.
    input.keyboard.bindings.clear();
    // Together with the cleared keyboard this leaves neither device a listener to share.
    input.mouse.bound = false;
    CKeyBindings bindings;
    bindings.SetDefaults();
    EXPECT_EQ(KeyAction::PickupItem, bindings.GetActionForKey(KeyCode::E));
    EXPECT_EQ(KeyAction::RotateCharacter, bindings.GetActionForMouseButton(7));
    EXPECT_TRUE(input.keyboard.Codes().empty());
    // One warning stands for both devices and all their codes, not one for each code that could
    // not be registered.
    ASSERT_EQ(1u, log.Lines().size());
    EXPECT_EQ(Core::LMT_WARNING, log.Lines()[0].second);

    // Without an input interface at all nothing is registered or logged.
    apis.input = nullptr;
    log.Clear();
    // A new object, since the first one already holds the defaults and would pass the check below
    // even if nothing were bound. The log is cleared above for a like reason: it still holds the
    // warning.
    CKeyBindings quiet;
    quiet.SetDefaults();
    EXPECT_EQ(KeyAction::PickupItem, quiet.GetActionForKey(KeyCode::E));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(KeyBindingsTest, SavedFileListsEveryCodeInTextOrder)
{
    CKeyBindings bindings;
    bindings.SetDefaults();
    ASSERT_TRUE(bindings.Save("input.ini"));
    const std::string text = TestSupport::ReadFile(folder + "/input.ini");
    // The codes are sorted as texts, so 10, 100 and 101 follow 1 and come before 2. Finding this
    // at position 0 also shows that nothing precedes the section.
    EXPECT_EQ(0u, text.find("[keyboard]\r\n0 = Unknown\r\n1 = Escape\r\n10 = Unknown\r\n100 = Unknown\r\n101 = Unknown"
                            "\r\n"));
    EXPECT_NE(std::string::npos, text.find("\r\n17 = WalkForward\r\n"));
    // In text order 99 is the last key, not 237, so its line stands right before the closing one.
    EXPECT_NE(std::string::npos, text.find("\r\n99 = Unknown\r\n[/keyboard]\r\n\r\n[mouse]\r\n"));
    const std::string mouse = "[mouse]\r\n0 = Unknown\r\n1 = FirePrimary\r\n2 = PickupItem\r\n3 = FirePrimary\r\n"
                              "4 = PickupItem\r\n5 = Unknown\r\n6 = Unknown\r\n7 = RotateCharacter\r\n8 = Unknown\r\n"
                              "[/mouse]\r\n\r\n";
    // Without this check a text shorter than the expected ending would make the subtraction below
    // wrap around to a huge position.
    ASSERT_GE(text.size(), mouse.size());
    EXPECT_EQ(mouse, text.substr(text.size() - mouse.size()));
    // 238 keys and 9 mouse codes give 247 lines. The other six are two headers, two closing lines
    // and the empty line after each section.
    EXPECT_EQ(247u + 6u, static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
}

TEST_F(KeyBindingsTest, AFileReadAndWrittenBackGivesTheSameBytesAndTheSameNames)
{
    CKeyBindings original;
    original.SetDefaults();
    // Gives the last key code a name, so that losing it on the way through the file would show; by
    // default it is written as "Unknown".
    original.BindKey(237, KeyAction::FirePrimary);
    ASSERT_TRUE(original.Save("input.ini"));
    const std::string written = TestSupport::ReadFile(folder + "/input.ini");

    CKeyBindings loaded;
    EXPECT_TRUE(loaded.Load("input.ini"));
    // Compared by name, not by number: a code the defaults only registered is saved as "Unknown"
    // and loaded as unbound, so the numbers differ where the file shows no difference.
    EXPECT_EQ(Names(original), Names(loaded));
    EXPECT_EQ(KeyCode::E, loaded.GetKeyForAction(KeyAction::PickupItem));
    EXPECT_EQ(1, loaded.GetMouseButtonForAction(KeyAction::FirePrimary));
    // With the first file gone, the bytes compared below can only come from the loaded bindings.
    std::filesystem::remove(folder + "/input.ini");
    ASSERT_TRUE(loaded.Save("input.ini"));
    EXPECT_EQ(written, TestSupport::ReadFile(folder + "/input.ini"));
}

TEST_F(KeyBindingsTest, LoadBindsWhatTheFileSaysAndKeepsTheRest)
{
    // The file's name starts with a capital while the load asks for "input.ini", so it must be
    // found regardless of case. Among the good lines stand an unknown action, two key codes out of
    // range, a key that is no number and a mouse code out of range.
    Write("Input.ini", "[keyboard]\n17 = NoSuchAction\n30 = Run\n300 = Run\n-1 = Run\nx = Run\n[/keyboard]\n"
                       "[mouse]\n1 = FireSecondary\n9 = Run\n");
    CKeyBindings bindings;
    // The file has no line for code 31, so the load must leave this binding as it is.
    bindings.BindKey(31, KeyAction::WalkBackward);
    EXPECT_TRUE(bindings.Load("input.ini"));
    EXPECT_EQ(kKeyUnbound, bindings.GetActionForKey(17));  // registered, but no action
    EXPECT_EQ(KeyAction::Run, bindings.GetActionForKey(30));
    EXPECT_EQ(KeyAction::WalkBackward, bindings.GetActionForKey(31));
    // "x" is no code: its line is skipped.
    EXPECT_EQ(kKeyUnbound, bindings.GetActionForKey(0));
    EXPECT_EQ(KeyAction::FireSecondary, bindings.GetActionForMouseButton(1));
    // Code 17 is registered although its action is unknown. 300, -1 and "x" added nothing, and 1
    // is the fixture's Escape.
    EXPECT_EQ((std::set<int>{1, 17, 30, 31}), input.keyboard.Codes());

    // The save replaces the file the load found, whatever its case.
    ASSERT_TRUE(bindings.Save("input.ini"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/input.ini"));
    EXPECT_NE(std::string::npos, TestSupport::ReadFile(folder + "/Input.ini").find("\r\n30 = Run\r\n"));
}

// Each faulty line of the file gives one line naming it and what the load
// does with it; the good lines around it still bind.
TEST_F(KeyBindingsTest, EachFaultyLineIsNamedOnce)
{
    struct SRow
    {
        const char* text; ///< input.ini
        const char* line;
    };
    // Most rows add "1 = Escape" so that the keyboard section binds at least one code; otherwise
    // its defaults would be used and a second line logged. The text "1e3" must be refused as a
    // whole, not read as 1 up to the letter. In the last row "30 = Run" follows a broken header
    // and gets no line of its own.
    const SRow rows[] = {
        {"[keyboard]\n17 = NoSuchAction\n", "input.ini [keyboard] \"17 = NoSuchAction\": \"NoSuchAction\" names no "
                                            "action; code 17 is left without one"},
        {"[keyboard]\n1 = Escape\n300 = Run\n", "input.ini [keyboard] \"300 = Run\": \"300\" is no code from 0 to "
                                                "237; the line is skipped"},
        {"[keyboard]\n1 = Escape\n1e3 = Run\n", "\"1e3\" is no code from 0 to 237; the line is skipped"},
        {"[keyboard]\n1 = Escape\n[mouse]\n9 = Run\n1 = FireSecondary\n",
         "input.ini [mouse] \"9 = Run\": \"9\" is no code from 0 to 8; the line is skipped"},
        {"[keyboard]\n1 = Escape\nRun\n", "input.ini [keyboard] \"Run\": not \"code = action\"; the line is skipped"},
        {"[keyboard]\n30 = Drink\n30 = Run\n",
         "input.ini [keyboard] \"30 = Run\": code 30 is bound again; this later line is used"},
        {"[keyboard\n30 = Run\n[keyboard]\n1 = Escape\n",
         "input.ini' line 1 \"[keyboard\": a section header without its \"]\""},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.text);
        log.Clear();
        const std::string text = row.text;
        // A text without a mouse section gets one, since a missing section would log a line too
        // and spoil the count of one.
        Write("input.ini", text.find("[mouse]") == std::string::npos ? text + "[mouse]\n1 = FireSecondary\n" : text);
        CKeyBindings bindings;
        EXPECT_TRUE(bindings.Load("input.ini"));
        EXPECT_EQ(1, log.Count(row.line)) << log.Text();
        // The total is checked beside the named line, so a second message about the same fault
        // would fail the row.
        EXPECT_EQ(1u, log.Lines().size()) << log.Text();
        EXPECT_EQ(KeyAction::FireSecondary, bindings.GetActionForMouseButton(1));
    }
    // Junk does not flood the log: ten lines named, one counts the rest.
    log.Clear();
    std::string junk = "[keyboard]\n1 = Escape\n";
    for (int i = 0; i < 50; ++i)
        junk += "junk\n";
    Write("input.ini", junk + "[mouse]\n1 = FireSecondary\n");
    CKeyBindings bindings;
    bindings.Load("input.ini");
    // Ten of the 50 junk lines are named and one more line counts the remaining 40.
    EXPECT_EQ(11u, log.Lines().size()) << log.Text();
    EXPECT_EQ(1, log.Count("input.ini: 40 more faulty lines are not named one by one")) << log.Text();
}

TEST_F(KeyBindingsTest, TheSampleFileLoadsWithoutALine)
{
    // Copied into the test's folder, because that is where the bindings are told to look.
    Write("input.ini", TestSupport::ReadFile(TestSupport::SampleFolder() + "/Bin/input.ini"));
    CKeyBindings bindings;
    bindings.Load("input.ini");
    EXPECT_EQ(KeyCode::W, bindings.GetKeyForAction(KeyAction::WalkForward));
    // W is also the default key for this action, so the check above would pass on a fallback too.
    // The empty log is what shows that the sample was read and had no faulty line.
    EXPECT_TRUE(log.Lines().empty()) << log.Text();
}

// Without bindings no key reaches the game (Escape does nothing): a file
// that cannot be read gives the defaults, and a section that binds no code
// its own, each with the line that says why; the other section is read.
TEST_F(KeyBindingsTest, AnUnreadableFileOrASectionThatBindsNoCodeGivesTheDefaults)
{
    CKeyBindings defaults;
    defaults.SetDefaults();
    // The literal is split after its first byte, as the "E" would otherwise be taken as another
    // hex digit of the escape. It holds zero bytes, so the row below builds its text from the
    // array's size, less the closing zero.
    static const char kGarbage[] = "\x7f" "ELF\x02\x01\0\0\xff\xfe garbage = junk\n";
    struct SRow
    {
        const char* damage;
        std::function<void(const std::string& path)> make;
        // A string rather than a literal, since most of the expected lines contain the path of
        // this run's folder.
        std::string line;
        int mouseOne;   ///< the action of mouse code 1 after the load
    };
    // The content is captured by value: the returned function runs later in the loop, when the
    // argument it was made from is gone.
    const auto text = [](const std::string& content) {
        return [content](const std::string& path) { TestSupport::WriteFile(path, content); };
    };
    const std::string path = folder + "/input.ini";
    // Lies beside the test's folder and starts with the same characters, so comparing path
    // beginnings without a separator would wrongly count it as inside.
    const std::string outside = folder + "-outside.ini";
    const TestSupport::CProjectFolderScope project(folder);
    // FirePrimary in the last column means that the mouse got its defaults as well. In the last
    // row just the keyboard falls back and the mouse line of the file still counts. The FIFO row
    // also shows that the load does not wait: an ordinary open for reading would block until
    // someone writes.
    const std::vector<SRow> rows = {
        {"missing", [](const std::string&) {},
         "input.ini is not read (Cannot open the file '" + path + "': no such file): the default key bindings are used",
         KeyAction::FirePrimary},
        {"a FIFO", [](const std::string& at) { ASSERT_EQ(0, ::mkfifo(at.c_str(), 0600)); },
         "input.ini is not read (Cannot open the file '" + path + "': not a regular file): the default key bindings "
         "are used",
         KeyAction::FirePrimary},
        {"a link out of the project",
         [&](const std::string& at) {
             // The target is a valid file with other actions. Had the link been followed, mouse
             // code 1 would answer FireSecondary instead of the default.
             TestSupport::WriteFile(outside, "[keyboard]\n17 = Run\n[mouse]\n1 = FireSecondary\n");
             std::filesystem::create_symlink(outside, at);
         },
         "input.ini is not read (Cannot open the file '" + path + "': outside the project folder): the default key "
         "bindings are used",
         KeyAction::FirePrimary},
        {"empty", text(""),
         "input.ini [keyboard] binds no code (No section 'keyboard' in '" + path + "'): its default bindings are used",
         KeyAction::FirePrimary},
        {"garbage", text(std::string(kGarbage, sizeof(kGarbage) - 1)),
         "input.ini [keyboard] binds no code (No section 'keyboard' in '" + path + "'): its default bindings are used",
         KeyAction::FirePrimary},
        {"a keyboard section of junk only", text("[keyboard]\njunk\n999 = Run\n[mouse]\n1 = FireSecondary\n"),
         "input.ini [keyboard] binds no code (no line of it gives a code from 0 to 237): its default bindings are "
         "used",
         KeyAction::FireSecondary},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.damage);
        log.Clear();
        // Clears what the row before left, since neither a FIFO nor a link can be created over an
        // existing name. For the link this removes the link itself, not its target.
        std::filesystem::remove(path);
        // An ASSERT inside the function returns from that function alone; this wrapper ends the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(row.make(path));
        CKeyBindings bindings;
        // The load answers true even when it had to use the defaults, so the answer does not tell
        // whether the file was read.
        EXPECT_TRUE(bindings.Load("input.ini"));
        EXPECT_EQ(1, log.Count(row.line)) << log.Text();
        for (int key = 0; key < CKeyBindings::KEY_CODES; ++key)
            ASSERT_EQ(defaults.GetActionForKey(key), bindings.GetActionForKey(key)) << "key " << key;
        EXPECT_EQ(KeyAction::Escape, bindings.GetActionForKey(KeyCode::Escape));
        EXPECT_EQ(row.mouseOne, bindings.GetActionForMouseButton(1));
    }
    // The file stands outside the test's folder and is therefore removed by hand.
    std::filesystem::remove(outside);
}

TEST_F(KeyBindingsTest, AFailedSaveAnswersFalseLogsAnErrorAndKeepsTheOldFile)
{
    // A folder stands where the file would go: it cannot be replaced.
    std::filesystem::create_directory(folder + "/input.ini");
    // A file inside keeps the folder from being empty, so it cannot be swapped for the new file,
    // and it shows afterwards that nothing was deleted.
    Write("input.ini/old", "old");
    CKeyBindings bindings;
    bindings.SetDefaults();
    EXPECT_FALSE(bindings.Save("input.ini"));
    EXPECT_EQ("old", TestSupport::ReadFile(folder + "/input.ini/old"));
    // The defaults log nothing here, so the single line belongs to the failed save.
    ASSERT_EQ(1u, log.Lines().size());
    EXPECT_EQ(Core::LMT_ERROR, log.Lines()[0].second);
}

}
