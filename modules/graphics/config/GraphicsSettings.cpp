#include "graphics/config/GraphicsSettings.h"

#include <algorithm>
#include <climits>
#include <map>

namespace Prismane
{

namespace
{

const char* const defaultResolution = "Default";

int16_t ReadShort(const std::string& value)
{
    return static_cast<int16_t>(CGraphicsSettings::ParseInteger(value, INT16_MIN, INT16_MAX));
}

int ReadInt(const std::string& value)
{
    return static_cast<int>(CGraphicsSettings::ParseInteger(value, INT_MIN, INT_MAX));
}

bool ReadNonZero(const std::string& value)
{
    return CGraphicsSettings::ParseInteger(value, INT_MIN, INT_MAX) != 0;
}

/// The names of "GUILogLevel", in CEGUI's order of its logging levels:
/// each lets through its own messages and those of the names before it.
const char* const guiLogLevelNames[] = {"Errors", "Warnings", "Standard", "Informative", "Insane"};

/// Sets the GUI's log level from its name; any other text keeps the
/// default and says so.
void ReadGuiLogLevel(CGraphicsSettings& settings, const std::string& value)
{
    for (int level = 0; level < int(sizeof guiLogLevelNames / sizeof guiLogLevelNames[0]); ++level)
        if (value == guiLogLevelNames[level])
        {
            settings.guiLogLevel = level;
            return;
        }
    settings.warningLines.push_back("key GUILogLevel of section [graphics] is \"" + value +
                                    "\", not Errors, Warnings, Standard, Informative or Insane; Warnings is used");
}

/// How one key is applied, and whether the module logs it.
struct SKeyRule
{
    bool logged;
    void (*apply)(CGraphicsSettings& settings, const std::string& value);
};

const std::map<std::string, SKeyRule>& KeyRules()
{
    typedef CGraphicsSettings S;
    typedef const std::string& V;
    static const std::map<std::string, SKeyRule> rules = {
        {"UseDebugInformation", {false, [](S& s, V v) {
             s.useDebugInformationGiven = true;
             s.useDebugInformation = ReadNonZero(v);
         }}},
        {"CharacterSize", {false, [](S& s, V v) { s.characterSize = ReadShort(v); }}},
        {"HeadColour", {false, [](S& s, V v) { s.headColour = v; }}},
        {"TextColour", {false, [](S& s, V v) { s.textColour = v; }}},
        {"SpecialColour", {false, [](S& s, V v) { s.specialColour = v; }}},
        {"ModuleColour", {false, [](S& s, V v) { s.moduleColour = v; }}},
        {"ReadonlyColour", {false, [](S& s, V v) { s.readonlyColour = v; }}},
        {"DefaultInput", {true, [](S& s, V v) { s.defaultInput = ReadNonZero(v); }}},
        {"MultiInput", {true, [](S& s, V v) { s.multiInput = ReadNonZero(v); }}},
        {"MiceMapping", {true, [](S& s, V v) { s.miceMapping = v; }}},
        {"KeyboardMapping", {true, [](S& s, V v) { s.keyboardMapping = v; }}},
        {"InitialMiceCount", {true, [](S& s, V v) { s.initialMiceCount = ReadShort(v); }}},
        {"InitialKeyboardsCount", {true, [](S& s, V v) { s.initialKeyboardsCount = ReadShort(v); }}},
        {"SwapMice", {true, [](S& s, V v) { s.swapMice = ReadShort(v); }}},
        {"ShowMessageBoxes", {true, [](S& s, V v) { s.showMessageBoxes = ReadInt(v); }}},
        {"ShowLoadingScreen", {true, [](S& s, V v) { s.showLoadingScreen = ReadInt(v); }}},
        {"ShowHUD", {true, [](S& s, V v) { s.showHUD = ReadInt(v); }}},
        {"GUILayout", {true, [](S& s, V v) { s.guiLayout = v; }}},
        {"GUISchemeName", {true, [](S& s, V v) { s.guiSchemeName = v; }}},
        {"GUILookNFeel", {true, [](S& s, V v) { s.guiLookNFeel = v; }}},
        {"GUIFontFileName", {true, [](S& s, V v) { s.guiFontFileName = v; }}},
        {"GUIFontName", {true, [](S& s, V v) { s.guiFontName = v; }}},
        {"GUIMouseArrorName", {true, [](S& s, V v) { s.guiMouseArrowName = v; }}},
        {"GUIMouseArrorImageSet", {true, [](S& s, V v) { s.guiMouseArrowImageSet = v; }}},
        {"GUILogLevel", {true, ReadGuiLogLevel}},
        {"PostProcessEffects", {true, [](S& s, V v) { s.postProcessEffects = v; }}},
        {"Driver", {true, [](S& s, V v) { s.driver = v; }}},
        {"Resolution", {true, [](S& s, V v) { s.resolution = v; }}},
        {"FSAA", {true, [](S& s, V v) { s.fsaa = v; }}},
        {"Fullscreen", {true, [](S& s, V v) { s.fullscreen = (v == "1"); }}},
        {"Sync", {true, [](S& s, V v) { s.vsync = (v == "1"); }}},
        {"PerfHUD", {true, [](S& s, V v) { s.perfHUD = (v == "1"); }}},
        {"SceneManagerType", {true, [](S& s, V v) { s.sceneManagerType = v; }}},
        {"WindowName", {true, [](S& s, V v) { s.windowName = v; }}},
        {"KeyboardMode", {true, [](S& s, V v) { s.keyboardExclusive = (v == "Exclusive"); }}},
        {"MouseMode", {true, [](S& s, V v) { s.mouseExclusive = (v == "Exclusive"); }}},
        // Read by the module object itself; never logged.
        {"StartupScene", {false, [](S& s, V v) { s.startupScene = v; }}},
        {"NumberOfThreads", {false, [](S& s, V v) { s.numberOfThreads = ReadShort(v); }}},
        {"Program", {false, [](S& s, V v) {
             s.program = v == "Editor" ? S::PROGRAM_EDITOR
                       : v == "Engine" ? S::PROGRAM_ENGINE
                                       : S::PROGRAM_NONE;
         }}},
    };
    return rules;
}

/// How many bytes of a key's value are kept. Every value is bounded, so
/// that no key carries megabytes into the log or the window system.
std::size_t TextBound(const std::string& key)
{
    return key == "WindowName" ? CGraphicsSettings::kMaxWindowNameBytes : CGraphicsSettings::kMaxTextBytes;
}

/// The Main.ini section a key is written in, for the messages that name
/// it: the start-up scene is the engine's key, which every module sees.
const char* SectionOf(const std::string& key)
{
    return key == "StartupScene" ? "engine" : "graphics";
}

/// Cuts value to at most `bound` bytes without splitting a UTF-8 character;
/// true when it was cut.
bool CutToBound(std::string& value, std::size_t bound)
{
    if (value.size() <= bound)
        return false;
    std::size_t end = bound;
    // Continuation bytes (10xxxxxx) belong to the character before them.
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80)
        --end;
    value.resize(end);
    return true;
}

/// The text that replaces the resolution "Default": the monitor's size, or
/// nothing when no monitor can be measured.
std::string MonitorResolution(const CGraphicsSettings::MonitorSizeQuery& monitorSize)
{
    int width = 0;
    int height = 0;
    if (!monitorSize || !monitorSize(width, height))
        return std::string();
    // std::to_string, not a stream: digits never depend on the process locale.
    return std::to_string(width) + " x " + std::to_string(height) + " @ 32-bit colour";
}

/// Whether the resolution's text gives a side too small for the game's
/// screens: a whole number, then optionally "x" and another, either below
/// its minimum.
bool IsTooSmallResolution(const std::string& value)
{
    auto number = [&value](std::size_t& at, long long& read) {
        while (at < value.size() && (value[at] == ' ' || value[at] == '\t'))
            ++at;
        const std::size_t start = at;
        read = 0;
        for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at)
            read = std::min(read * 10 + (value[at] - '0'), 1000000LL);
        return at > start;
    };
    std::size_t at = 0;
    long long width = 0;
    long long height = 0;
    if (!number(at, width))
        return false;
    if (width < CGraphicsSettings::kMinResolutionWidth)
        return true;
    while (at < value.size() && value[at] == ' ')
        ++at;
    if (at >= value.size() || value[at] != 'x')
        return false;
    ++at;
    return number(at, height) && height < CGraphicsSettings::kMinResolutionHeight;
}

}

CGraphicsSettings::CGraphicsSettings()
    : program(PROGRAM_NONE),
      numberOfThreads(2),
      useDebugInformationGiven(false),
      useDebugInformation(false),
      characterSize(12),
      headColour("Black"),
      textColour("White"),
      specialColour("Red"),
      moduleColour("Cyan"),
      readonlyColour("Blue"),
      defaultInput(true),
      multiInput(false),
      initialMiceCount(0),
      initialKeyboardsCount(0),
      swapMice(0),
      showMessageBoxes(1),
      showLoadingScreen(0),
      showHUD(0),
      guiLogLevel(kGuiLogWarnings),
      keyboardExclusive(true),
      mouseExclusive(true),
      fullscreen(false),
      vsync(false),
      perfHUD(false),
      sceneManagerType("DefaultSceneManager")
{
}

void CGraphicsSettings::Read(const Core::CIniPairs& pairs, const MonitorSizeQuery& monitorSize)
{
    *this = CGraphicsSettings();
    const std::map<std::string, SKeyRule>& rules = KeyRules();
    for (const auto& pair : pairs)
    {
        auto rule = rules.find(pair.first);
        if (rule == rules.end())
            continue;
        std::string value = pair.second;
        if (pair.first == "Resolution" && value == defaultResolution)
            value = MonitorResolution(monitorSize);
        const std::size_t length = value.size();
        if (CutToBound(value, TextBound(pair.first)))
            warningLines.push_back("key " + pair.first + " of section [" + SectionOf(pair.first) + "] is " +
                                   std::to_string(length) + " bytes long; only its first " +
                                   std::to_string(value.size()) + " are used");
        if (pair.first == "Resolution" && IsTooSmallResolution(value))
        {
            warningLines.push_back("key Resolution of section [graphics] is \"" + value + "\", smaller than " +
                                   std::to_string(kMinResolutionWidth) + " x " + std::to_string(kMinResolutionHeight) +
                                   "; the render system's own video mode is used");
            value.clear();
        }
        rule->second.apply(*this, value);
        if (rule->second.logged)
            logLines.push_back("read .ini property : " + pair.first + " with value : " + value);
    }
}

long long CGraphicsSettings::ParseInteger(const std::string& text, long long minimum, long long maximum)
{
    // Digit by digit rather than strtol: no locale, and no overflow however
    // long the number is.
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    // The magnitude stops growing past any field's range; clamping follows.
    const long long ceiling = 100000000000000000LL; // 10^17: one more digit still fits
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    {
        if (value < ceiling)
            value = value * 10 + (text[at] - '0');
    }
    if (negative)
        value = -value;
    if (value < minimum)
        return minimum;
    if (value > maximum)
        return maximum;
    return value;
}

}
