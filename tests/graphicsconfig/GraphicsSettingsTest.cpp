// The "graphics" section of Main.ini: each key with good and bad values, the
// defaults, the log lines the module writes, and the resolution "Default".

#include "graphics/config/GraphicsSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Prismane;

namespace
{

// Fields of type bool, int and string all come out of a getter as text, so one table can hold them
// together and one comparison serves them.
typedef std::function<std::string(const CGraphicsSettings&)> Getter;

// The overload follows the field's own type: a bool reads "true" or "false", a number its decimal
// digits. A short or a plain enumeration is promoted to int and so takes the int overload, which
// is why the program field is compared as "0", "1" or "2".
std::string Text(bool value) { return value ? "true" : "false"; }
std::string Text(int value) { return std::to_string(value); }
std::string Text(const std::string& value) { return value; }

// Has to be a macro because a member's name cannot be passed to a function. The lambda captures
// nothing and takes the settings as its argument, so one getter works for any settings object.
#define FIELD(member) [](const CGraphicsSettings& s) { return Text(s.member); }

/// A key of the section: the value it sets, that value's default, and
/// whether the module logs the key.
struct SField
{
    // Compared letter by letter, so it must be spelled just as the reader expects it, even where
    // the member is spelled differently: "Sync" sets vsync, "GUIMouseArrorName" sets
    // guiMouseArrowName.
    const char* key;
    Getter get;
    // Written as Text() writes it: "true" for a switch, but "1" for ShowMessageBoxes, which is a
    // number.
    const char* defaultValue;
    // When true, a read of the key must add exactly one line to logLines; when false it must add
    // none.
    bool logged;
};

// The table is the tests' whole knowledge of the section. A key without a row here is not watched
// by ExpectOthersAtDefault, and FieldOf throws for it.
const std::vector<SField>& Fields()
{
    // Built on the first call and kept until the program ends, so references into it stay valid.
    // The row for UseDebugInformation watches just the flag that says the key was given; the
    // switch itself has its own test below.
    static const std::vector<SField> fields = {
        {"CharacterSize", FIELD(characterSize), "12", false},
        {"HeadColour", FIELD(headColour), "Black", false},
        {"TextColour", FIELD(textColour), "White", false},
        {"SpecialColour", FIELD(specialColour), "Red", false},
        {"ModuleColour", FIELD(moduleColour), "Cyan", false},
        {"ReadonlyColour", FIELD(readonlyColour), "Blue", false},
        {"DefaultInput", FIELD(defaultInput), "true", true},
        {"MultiInput", FIELD(multiInput), "false", true},
        {"MiceMapping", FIELD(miceMapping), "", true},
        {"KeyboardMapping", FIELD(keyboardMapping), "", true},
        {"InitialMiceCount", FIELD(initialMiceCount), "0", true},
        {"InitialKeyboardsCount", FIELD(initialKeyboardsCount), "0", true},
        {"SwapMice", FIELD(swapMice), "0", true},
        {"ShowMessageBoxes", FIELD(showMessageBoxes), "1", true},
        {"ShowLoadingScreen", FIELD(showLoadingScreen), "0", true},
        {"ShowHUD", FIELD(showHUD), "0", true},
        {"GUILayout", FIELD(guiLayout), "", true},
        {"GUISchemeName", FIELD(guiSchemeName), "", true},
        {"GUILookNFeel", FIELD(guiLookNFeel), "", true},
        {"GUIFontFileName", FIELD(guiFontFileName), "", true},
        {"GUIFontName", FIELD(guiFontName), "", true},
        {"GUIMouseArrorName", FIELD(guiMouseArrowName), "", true},
        {"GUIMouseArrorImageSet", FIELD(guiMouseArrowImageSet), "", true},
        {"GUILogLevel", FIELD(guiLogLevel), "1", true},
        {"PostProcessEffects", FIELD(postProcessEffects), "", true},
        {"Driver", FIELD(driver), "", true},
        {"Resolution", FIELD(resolution), "", true},
        {"FSAA", FIELD(fsaa), "", true},
        {"Fullscreen", FIELD(fullscreen), "false", true},
        {"Sync", FIELD(vsync), "false", true},
        {"PerfHUD", FIELD(perfHUD), "false", true},
        {"SceneManagerType", FIELD(sceneManagerType), "DefaultSceneManager", true},
        {"WindowName", FIELD(windowName), "", true},
        {"KeyboardMode", FIELD(keyboardExclusive), "true", true},
        {"MouseMode", FIELD(mouseExclusive), "true", true},
        {"StartupScene", FIELD(startupScene), "", false},
        {"NumberOfThreads", FIELD(numberOfThreads), "2", false},
        {"Program", FIELD(program), "0", false},
        {"UseDebugInformation", FIELD(useDebugInformationGiven), "false", false},
    };
    return fields;
}

// The reference points into the static table, so a caller may keep it.
const SField& FieldOf(const std::string& key)
{
    for (const SField& field : Fields())
    {
        // The left side is a std::string, so this compares the characters and not two pointers.
        if (key == field.key)
            return field;
    }
    // An exception fails the running test in googletest, so a misspelt key in a case cannot pass
    // unnoticed.
    throw std::invalid_argument("no field for " + key);
}

/// Every field other than `key`'s holds its default.
void ExpectOthersAtDefault(const CGraphicsSettings& settings, const std::string& key)
{
    // Walks the whole table after each read, which is how a key that also touches a neighbour's
    // field is caught.
    for (const SField& field : Fields())
    {
        // No row has an empty key, so passing "" leaves nothing out and checks the full table.
        if (key != field.key)
        {
            // EXPECT and not ASSERT, so the loop goes on and one run shows each field that was
            // changed. The message gives both the changed field and the key that was read.
            EXPECT_EQ(field.defaultValue, field.get(settings)) << field.key << " changed by " << key;
        }
    }
}

// The expected log text is put together here alone, so a change of the module's wording needs one
// edit in the tests.
std::string LogLine(const std::string& key, const std::string& value)
{
    return "read .ini property : " + key + " with value : " + value;
}

// Plays the monitor query handed to Read: it fills in both sizes and returns true to say that they
// are valid.
bool Monitor1920x1080(int& width, int& height)
{
    width = 1920;
    height = 1080;
    return true;
}

}

TEST(GraphicsSettingsTest, WithoutKeysEveryValueIsItsDefaultAndNothingIsLogged)
{
    CGraphicsSettings settings;
    // An empty set of pairs is what a missing or empty section amounts to: the read has to succeed
    // without a key.
    settings.Read(Core::CIniPairs());
    ExpectOthersAtDefault(settings, "");
    EXPECT_TRUE(settings.logLines.empty());
    // The table knows this default as the text "0"; this line ties it to the enumerator that
    // callers use.
    EXPECT_EQ(CGraphicsSettings::PROGRAM_NONE, settings.program);
}

// Each case reads a single pair into a new object and checks three things: the key's own field,
// the defaults of the other fields, and the log. The expected value is the field after the read,
// while the log must show the value as it was written.
TEST(GraphicsSettingsTest, EachKeySetsOnlyItsValueAndLogsAsTheModuleDoes)
{
    struct SCase
    {
        const char* key;
        const char* value;
        const char* expected;
    };
    // A number that cannot be read gives 0 and not the default: "abc" sets CharacterSize to 0, not
    // 12, and "off" sets ShowMessageBoxes to 0 although its default is 1. Too large a number stops
    // at the limit instead of wrapping: the thirty digits, too many even for 64 bits, still give
    // 32767, and 3000000000 gives 2147483647 for ShowHUD. An empty SceneManagerType is a value too
    // and replaces "DefaultSceneManager".
    const SCase cases[] = {
        // Integers: the leading decimal integer, held to the field's range.
        {"CharacterSize", "16", "16"},
        {"CharacterSize", "20px", "20"},
        {"CharacterSize", "-4", "-4"},
        {"CharacterSize", "+7", "7"},
        {"CharacterSize", "abc", "0"},
        {"CharacterSize", "", "0"},
        {"CharacterSize", "px20", "0"},
        {"CharacterSize", "99999", "32767"},
        {"CharacterSize", "-99999", "-32768"},
        {"CharacterSize", "123456789012345678901234567890", "32767"},
        {"InitialMiceCount", "3", "3"},
        {"InitialKeyboardsCount", "2 keyboards", "2"},
        {"SwapMice", "1", "1"},
        {"ShowMessageBoxes", "0", "0"},
        {"ShowMessageBoxes", "off", "0"},
        {"ShowLoadingScreen", "1", "1"},
        {"ShowHUD", "5", "5"},
        {"ShowHUD", "3000000000", "2147483647"},
        {"NumberOfThreads", "4", "4"},
        {"NumberOfThreads", "many", "0"},
        // Integer switches: any non-zero number is on.
        {"DefaultInput", "0", "false"},
        {"DefaultInput", "2", "true"},
        {"DefaultInput", "-1", "true"},
        {"DefaultInput", "yes", "false"},
        {"MultiInput", "1", "true"},
        {"MultiInput", "true", "false"},
        // "1" and nothing else is on.
        {"Fullscreen", "1", "true"},
        {"Fullscreen", "true", "false"},
        {"Fullscreen", "Yes", "false"},
        {"Fullscreen", "01", "false"},
        {"Fullscreen", "0", "false"},
        {"Sync", "1", "true"},
        {"Sync", "2", "false"},
        {"PerfHUD", "1", "true"},
        {"PerfHUD", "", "false"},
        // "Exclusive", case included, and nothing else is exclusive.
        {"KeyboardMode", "Exclusive", "true"},
        {"KeyboardMode", "exclusive", "false"},
        {"KeyboardMode", "NonExclusive", "false"},
        {"KeyboardMode", "", "false"},
        {"MouseMode", "Exclusive", "true"},
        {"MouseMode", "Buffered", "false"},
        // Colours stay names, even unknown ones: the manager reads them.
        {"HeadColour", "Gold", "Gold"},
        {"TextColour", "gold", "gold"},
        {"SpecialColour", "Yellow", "Yellow"},
        {"ModuleColour", "Pink", "Pink"},
        {"ReadonlyColour", "Wheat", "Wheat"},
        // CEGUI's logging levels by name, case included; anything else
        // keeps Warnings.
        {"GUILogLevel", "Errors", "0"},
        {"GUILogLevel", "Warnings", "1"},
        {"GUILogLevel", "Standard", "2"},
        {"GUILogLevel", "Informative", "3"},
        {"GUILogLevel", "Insane", "4"},
        {"GUILogLevel", "informative", "1"},
        {"GUILogLevel", "3", "1"},
        {"GUILogLevel", "", "1"},
        // Texts, kept as written.
        {"MiceMapping", "Mouse0;Mouse1", "Mouse0;Mouse1"},
        {"KeyboardMapping", "Keyboard0", "Keyboard0"},
        {"GUILayout", "Sample.layout", "Sample.layout"},
        {"GUISchemeName", "TaharezLook", "TaharezLook"},
        {"GUILookNFeel", "TaharezLook.looknfeel", "TaharezLook.looknfeel"},
        {"GUIFontFileName", "DejaVuSans-10.font", "DejaVuSans-10.font"},
        {"GUIFontName", "DejaVuSans-10", "DejaVuSans-10"},
        {"GUIMouseArrorName", "MouseArrow", "MouseArrow"},
        {"GUIMouseArrorImageSet", "TaharezLook", "TaharezLook"},
        {"PostProcessEffects", "HDR,DOF", "HDR,DOF"},
        {"Driver", "OpenGL Rendering Subsystem", "OpenGL Rendering Subsystem"},
        {"Resolution", "800 x 600 @ 32-bit colour", "800 x 600 @ 32-bit colour"},
        {"Resolution", "default", "default"},
        {"FSAA", "4", "4"},
        {"SceneManagerType", "OctreeSceneManager", "OctreeSceneManager"},
        {"SceneManagerType", "", ""},
        {"WindowName", "Torvane = sample", "Torvane = sample"},
        {"StartupScene", "/Scenes/Start.scene", "/Scenes/Start.scene"},
        // The application to run: exactly one of two names.
        {"Program", "Engine", "1"},
        {"Program", "Editor", "2"},
        {"Program", "editor", "0"},
        {"Program", "Game", "0"},
    };
    for (const SCase& test : cases)
    {
        // The quotes make an empty value or a stray space visible in a failure message.
        SCOPED_TRACE(std::string(test.key) + " = \"" + test.value + "\"");
        const SField& field = FieldOf(test.key);
        // New for each case, so nothing an earlier case set can make a later one pass.
        CGraphicsSettings settings;
        settings.Read({{test.key, test.value}});
        EXPECT_EQ(test.expected, field.get(settings));
        // Skips the key just read, whose field may rightly differ from its default now.
        ExpectOthersAtDefault(settings, test.key);
        // The line carries the text from the file and not the parsed value: ShowHUD = 3000000000
        // is logged with those digits although the field holds 2147483647.
        if (field.logged)
            EXPECT_EQ(std::vector<std::string>{LogLine(test.key, test.value)}, settings.logLines);
        else
            EXPECT_TRUE(settings.logLines.empty());
    }
}

// Two flags are needed because "0" and an absent key both leave the switch off, and only
// useDebugInformationGiven tells them apart.
TEST(GraphicsSettingsTest, DebugInformationSwitchIsRememberedOnlyWhenGiven)
{
    struct SCase
    {
        const char* value; // null: the key is absent
        bool given;
        bool on;
    };
    // "7" is on like any non-zero number. "on" has no leading number and counts as 0, so the
    // switch is off, yet the key still counts as given.
    const SCase cases[] = {
        {nullptr, false, false}, {"1", true, true}, {"7", true, true},
        {"0", true, false},      {"on", true, false},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.value ? test.value : "(absent)");
        Core::CIniPairs pairs;
        // With a null value the pairs stay empty, which is how the case of the absent key is made.
        if (test.value)
            pairs["UseDebugInformation"] = test.value;
        CGraphicsSettings settings;
        settings.Read(pairs);
        EXPECT_EQ(test.given, settings.useDebugInformationGiven);
        EXPECT_EQ(test.on, settings.useDebugInformation);
        // Holds for the present key as well: UseDebugInformation is read without a log line.
        EXPECT_TRUE(settings.logLines.empty());
    }
}

TEST(GraphicsSettingsTest, AnUnknownGuiLogLevelIsNamedInAWarning)
{
    // "Informative" is the accepted value to compare with and must give no warning. The other
    // three are an unknown name, a known name in the wrong case and an empty text.
    for (const char* value : {"Informative", "Verbose", "informative", ""})
    {
        SCOPED_TRACE(value);
        CGraphicsSettings settings;
        settings.Read({{"GUILogLevel", value}});
        // The warning quotes the value as written, so an empty one shows as "". It also lists the
        // accepted names, so a level added to the reader changes this text too.
        const std::vector<std::string> warning = {
            "key GUILogLevel of section [graphics] is \"" + std::string(value) +
            "\", not Errors, Warnings, Standard, Informative or Insane; Warnings is used"};
        // Compares the whole list, so a second warning or one for the good value fails as well.
        EXPECT_EQ(std::string(value) == "Informative" ? std::vector<std::string>() : warning, settings.warningLines);
    }
}

TEST(GraphicsSettingsTest, KeysAreComparedWithTheirCaseAndUnknownOnesAreIgnored)
{
    CGraphicsSettings settings;
    // The first three differ from "Fullscreen" by case or by one trailing space. Their value "1"
    // would turn the switch on and write a log line, so a match that is too loose shows up in both
    // checks below.
    settings.Read({{"fullscreen", "1"}, {"FULLSCREEN", "1"}, {"Fullscreen ", "1"},
                   {"ShowFPS", "1"}, {"", "1"}});
    // "" matches no row, so fullscreen itself is checked along with the rest.
    ExpectOthersAtDefault(settings, "");
    EXPECT_TRUE(settings.logLines.empty());
}

TEST(GraphicsSettingsTest, LogLinesFollowTheReaderOrderAndSkipUnloggedKeys)
{
    CGraphicsSettings settings;
    // The order here is neither alphabetical nor that of the Fields() table, so the log can match
    // only if it follows the pairs as they were given.
    settings.Read({{"WindowName", "Sample"},
                   {"CharacterSize", "14"},
                   {"Driver", "OpenGL Rendering Subsystem"},
                   {"Program", "Engine"},
                   {"Fullscreen", "true"},
                   {"Unknown", "x"},
                   {"HeadColour", "Red"},
                   {"KeyboardMode", "Exclusive"}});
    // CharacterSize, Program and HeadColour are known but not logged, and "Unknown" is no key at
    // all: eight pairs leave four lines.
    const std::vector<std::string> expected = {
        LogLine("WindowName", "Sample"),
        LogLine("Driver", "OpenGL Rendering Subsystem"),
        LogLine("Fullscreen", "true"),
        LogLine("KeyboardMode", "Exclusive"),
    };
    EXPECT_EQ(expected, settings.logLines);
    // The keys without a log line must still take effect, so two of them are looked at here.
    EXPECT_EQ(14, settings.characterSize);
    EXPECT_EQ("Red", settings.headColour);
    // "true" is logged as written, yet it does not switch full screen on: only "1" does.
    EXPECT_FALSE(settings.fullscreen);
}

// One object is read twice. The second read must put back the defaults first, or settings removed
// from the file would live on in the object.
TEST(GraphicsSettingsTest, ReadingAgainStartsFromTheDefaults)
{
    CGraphicsSettings settings;
    settings.Read({{"Fullscreen", "1"}, {"SceneManagerType", "PCZSceneManager"}, {"UseDebugInformation", "1"}});
    // Names none of the first read's keys, so any value of theirs found below would be a leftover.
    settings.Read({{"Driver", "GL"}});
    EXPECT_FALSE(settings.fullscreen);
    EXPECT_EQ("DefaultSceneManager", settings.sceneManagerType);
    EXPECT_FALSE(settings.useDebugInformationGiven);
    // The log starts afresh too: the line for Fullscreen from the first read must be gone.
    EXPECT_EQ(std::vector<std::string>{LogLine("Driver", "GL")}, settings.logLines);
}

TEST(GraphicsSettingsTest, DefaultResolutionBecomesTheMonitorSizeAndIsLoggedSo)
{
    CGraphicsSettings settings;
    // The query is the second argument of Read. Fullscreen comes along to show that the replaced
    // resolution keeps its place in the log.
    settings.Read({{"Resolution", "Default"}, {"Fullscreen", "1"}}, Monitor1920x1080);
    // The size is written in the form of a video mode, "width x height @ 32-bit colour", the same
    // form a resolution given by hand has in these tests.
    EXPECT_EQ("1920 x 1080 @ 32-bit colour", settings.resolution);
    // The log names the mode that came out and not the word "Default", so a reader of the log sees
    // the size in use.
    const std::vector<std::string> expected = {
        LogLine("Resolution", "1920 x 1080 @ 32-bit colour"),
        LogLine("Fullscreen", "1"),
    };
    EXPECT_EQ(expected, settings.logLines);
}

TEST(GraphicsSettingsTest, DefaultResolutionWithoutAMonitorLeavesTheVideoModeUnset)
{
    // Two ways to have no monitor: no query at all, and a query that fails. Calling an empty
    // std::function throws std::bad_function_call, so Read has to test for it before the call.
    const CGraphicsSettings::MonitorSizeQuery noMonitor[] = {
        CGraphicsSettings::MonitorSizeQuery(),
        [](int& width, int& height) {
            // Sizes are filled in although the query fails. If Read looked at them and not at the
            // result, the resolution would become 640 x 480.
            width = 640;
            height = 480;
            return false;
        },
    };
    for (const auto& monitor : noMonitor)
    {
        CGraphicsSettings settings;
        settings.Read({{"Resolution", "Default"}}, monitor);
        // Empty is also the field's default, so a failed query ends like a file without the key,
        // except for the log line checked next.
        EXPECT_EQ("", settings.resolution);
        EXPECT_EQ(std::vector<std::string>{LogLine("Resolution", "")}, settings.logLines);
    }
}

TEST(GraphicsSettingsTest, OnlyTheExactValueDefaultAsksForTheMonitor)
{
    // Differences in case, a trailing space, an ordinary mode and an empty text: none may be taken
    // for "Default".
    const char* values[] = {"default", "DEFAULT", "Default ", "1024 x 768 @ 32-bit colour", ""};
    for (const char* value : values)
    {
        SCOPED_TRACE(value);
        int asked = 0;
        CGraphicsSettings settings;
        // Counts its calls and then gives a good size, so a wrong match would show twice: in the
        // count and in a resolution of 1920 x 1080.
        settings.Read({{"Resolution", value}}, [&asked](int& width, int& height) {
            ++asked;
            return Monitor1920x1080(width, height);
        });
        EXPECT_EQ(0, asked);
        // Without a match the text passes through unchanged, the trailing space of "Default "
        // included.
        EXPECT_EQ(value, settings.resolution);
    }
}

// A window of a pixel or none shows the game's title without its menu: such
// a resolution is refused with a line and the render system's own is used.
// Any other text is the render system's to judge.
TEST(GraphicsSettingsTest, AResolutionTooSmallForTheGameIsRefusedAndTheRenderSystemsOwnUsed)
{
    // Either side alone is enough for a refusal: 319 x 240 fails by one pixel of width and 320 x
    // 239 by one of height. A lone number is held to the limit as well, and a leading space does
    // not hide a small width.
    const char* refused[] = {"0", "1", "1 x 1", "0 x 0", "319 x 240", "320 x 239", " 1 x 768 @ 32-bit colour"};
    for (const char* value : refused)
    {
        SCOPED_TRACE(value);
        CGraphicsSettings settings;
        settings.Read({{"Resolution", value}});
        // A refused text is dropped and not raised to the minimum; the empty value leaves the
        // choice to the render system.
        EXPECT_EQ("", settings.resolution);
        EXPECT_EQ(std::vector<std::string>{"key Resolution of section [graphics] is \"" + std::string(value) +
                                           "\", smaller than 320 x 240; the render system's own video mode is used"},
                  settings.warningLines);
        // The log shows the value in use, which is empty, while the warning above quotes the
        // refused text. Both are needed to follow what happened.
        EXPECT_EQ(std::vector<std::string>{LogLine("Resolution", "")}, settings.logLines);
    }
    // 320 x 240 is the smallest size that passes, so the limit itself is allowed. "800" alone is
    // wide enough, and texts that do not start with a number are passed on untouched.
    const char* kept[] = {"320 x 240", "1024 x 768 @ 32-bit colour", "800", "wide x tall", "x 1", ""};
    for (const char* value : kept)
    {
        SCOPED_TRACE(value);
        CGraphicsSettings settings;
        settings.Read({{"Resolution", value}});
        EXPECT_EQ(value, settings.resolution);
        EXPECT_TRUE(settings.warningLines.empty());
    }
    // The monitor's size goes through the same rule.
    CGraphicsSettings settings;
    // Shows that the size check comes after "Default" has been replaced; a check of the text in
    // the file alone would let 1 x 1 through.
    settings.Read({{"Resolution", "Default"}}, [](int& width, int& height) {
        width = height = 1;
        return true;
    });
    EXPECT_EQ("", settings.resolution);
    EXPECT_EQ(1u, settings.warningLines.size());
}

TEST(GraphicsSettingsTest, LongValuesAreCutAtACharacterWithinTheirBoundAndSaySo)
{
    // Both limits come from the class, so the cases below move with them when a limit is changed.
    const std::size_t title = CGraphicsSettings::kMaxWindowNameBytes;
    const std::size_t text = CGraphicsSettings::kMaxTextBytes;
    // "é" is two bytes: one that would straddle the bound goes whole.
    const std::string titleAcrossBound = std::string(title - 1, 'a') + "\xC3\xA9";
    // The value and the kept text are std::string because they are built from the limits at run
    // time.
    struct Case
    {
        const char* key;
        std::string value;
        std::string kept;
        const char* section;   ///< the section the warning names
    };
    // The title that crosses the bound has title - 1 letters and a two-byte character, title + 1
    // bytes in all; cutting at the bound would split the character, so title - 1 bytes remain.
    // With title - 2 letters the same character ends exactly at the bound and stays. A text of
    // exactly the limit is not cut, and one byte more loses that byte.
    const Case cases[] = {
        {"WindowName", std::string(16u << 20, 'W'), std::string(title, 'W'), "graphics"},
        {"WindowName", titleAcrossBound, std::string(title - 1, 'a'), "graphics"},
        {"WindowName", std::string(title - 2, 'a') + "\xC3\xA9", std::string(title - 2, 'a') + "\xC3\xA9", "graphics"},
        {"GUILayout", std::string(text + 1, 'L'), std::string(text, 'L'), "graphics"},
        {"MiceMapping", std::string(text, 'M'), std::string(text, 'M'), "graphics"},
        // The engine's key, seen by every module: its warning names its own section.
        {"StartupScene", "/" + std::string(text, 'S'), "/" + std::string(text - 1, 'S'), "engine"},
    };
    for (const Case& c : cases)
    {
        // Gives the length and not the value, since the first one is 16 MiB long.
        SCOPED_TRACE(std::string(c.key) + " of " + std::to_string(c.value.size()) + " bytes");
        CGraphicsSettings settings;
        settings.Read({{c.key, c.value}});
        EXPECT_EQ(c.kept, FieldOf(c.key).get(settings));
        // The log carries the kept text, never the whole value.
        const std::vector<std::string> logged = {LogLine(c.key, c.kept)};
        // StartupScene is cut like the others but has no log line, so its list must stay empty.
        EXPECT_EQ(FieldOf(c.key).logged ? logged : std::vector<std::string>(), settings.logLines);
        // The count given is that of the bytes really kept: for the title with the split character
        // it is one less than the limit.
        const std::vector<std::string> warning = {
            "key " + std::string(c.key) + " of section [" + c.section + "] is " + std::to_string(c.value.size()) +
            " bytes long; only its first " + std::to_string(c.kept.size()) + " are used"};
        // A value that fits must pass without a warning, also when it fills the bound exactly.
        EXPECT_EQ(c.kept.size() < c.value.size() ? warning : std::vector<std::string>(), settings.warningLines);
    }
}
