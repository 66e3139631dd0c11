#ifndef PRISMANE_GRAPHICSSETTINGS_H
#define PRISMANE_GRAPHICSSETTINGS_H

// The graphics module's settings: the keys of the "graphics" section of
// Main.ini, turned into values with their defaults. The module, the
// application manager and the control manager take their values from here;
// no Ogre type is involved, so the parsing is tested without a display.

#include <Core/Module.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Prismane
{

class CGraphicsSettings
{
public:
    /// Which graphics application the module runs ("Program").
    enum PROGRAM
    {
        PROGRAM_NONE = 0, ///< "Program" absent or neither of the two names
        PROGRAM_ENGINE,   ///< "Engine"
        PROGRAM_EDITOR    ///< "Editor"
    };

    /// Measures the monitor the render window opens on, for the resolution
    /// "Default". Answers false when there is no monitor to measure.
    typedef std::function<bool(int& width, int& height)> MonitorSizeQuery;

    /// The longest window title kept: window managers show far less, and the
    /// X server refuses a title longer than its largest request.
    static constexpr std::size_t kMaxWindowNameBytes = 255;
    /// The longest other value kept (names, mappings, the effect list): as
    /// long as a file path may be.
    static constexpr std::size_t kMaxTextBytes = 4096;
    /// The smallest render window the resolution may ask for: the game lays
    /// its screens out in halves and quarters of it, so a window of 0 or 1
    /// pixels shows a title without a menu. 320 x 240 is the smallest the
    /// engine's GUI is tested at.
    static constexpr long long kMinResolutionWidth = 320;
    static constexpr long long kMinResolutionHeight = 240;
    /// CEGUI's logging level Warnings, the GUI's default log level: errors
    /// and warnings only.
    static constexpr int kGuiLogWarnings = 1;

    /// Every value at its default; no log line.
    CGraphicsSettings();

    /// Resets every value to its default, then applies the pairs of the
    /// section in the order of the map (the order the module's INI reader
    /// walks them). Keys are compared exactly, case included; unknown keys
    /// are ignored. For each logged key a line "read .ini property : <key>
    /// with value : <value>" joins logLines, in that same order.
    ///
    /// The resolution "Default" is replaced by "<width> x <height> @ 32-bit
    /// colour" from `monitorSize`, and that text is what is stored and
    /// logged; without a monitor (no query, or the query fails) it becomes
    /// empty, so the render system keeps its own video mode. A resolution
    /// that gives a width below kMinResolutionWidth or a height below
    /// kMinResolutionHeight ("0", "1", "1 x 1") becomes empty the same way,
    /// with a line in warningLines; any other text is kept for the render
    /// system to judge.
    ///
    /// Integers are read as a leading decimal integer in the C locale
    /// ("12px" is 12, a value that does not start with a number is 0) and
    /// held to the range of their field. Values longer than their bound
    /// (kMaxWindowNameBytes for the window title, kMaxTextBytes for every
    /// other key) are cut at the last whole UTF-8 character within it, the cut
    /// text is what is stored and logged, and a line joins warningLines.
    /// Bad values never fail the read.
    void Read(const Core::CIniPairs& pairs, const MonitorSizeQuery& monitorSize = MonitorSizeQuery());

    /// The leading decimal integer of `text`: optional blanks, an optional
    /// sign, digits; 0 when it does not start with a number. Held to
    /// [minimum, maximum].
    static long long ParseInteger(const std::string& text, long long minimum, long long maximum);

    // The module object.
    PROGRAM program;             ///< "Program"
    std::string startupScene;    ///< "StartupScene"; empty by default
    int16_t numberOfThreads;     ///< "NumberOfThreads"; 2 by default
    bool useDebugInformationGiven; ///< true when "UseDebugInformation" is present
    bool useDebugInformation;    ///< "UseDebugInformation" non-zero; meaningful only when given

    // The debug overlay of the application manager. Colours stay names
    // here; the manager turns them into colours ("Black" when unknown).
    int16_t characterSize;       ///< "CharacterSize"; 12
    std::string headColour;      ///< "HeadColour"; "Black"
    std::string textColour;      ///< "TextColour"; "White"
    std::string specialColour;   ///< "SpecialColour"; "Red"
    std::string moduleColour;    ///< "ModuleColour"; "Cyan"
    std::string readonlyColour;  ///< "ReadonlyColour"; "Blue"

    // The control manager.
    bool defaultInput;           ///< "DefaultInput" non-zero; true
    bool multiInput;             ///< "MultiInput" non-zero; false
    std::string miceMapping;     ///< "MiceMapping"; empty
    std::string keyboardMapping; ///< "KeyboardMapping"; empty
    int16_t initialMiceCount;    ///< "InitialMiceCount"; 0
    int16_t initialKeyboardsCount; ///< "InitialKeyboardsCount"; 0

    // The application manager.
    int16_t swapMice;            ///< "SwapMice"; 0
    int showMessageBoxes;        ///< "ShowMessageBoxes"; 1
    /// "ShowLoadingScreen"; 0, since showing it renders a frame from the
    /// thread that loads, which a project switches on knowingly.
    int showLoadingScreen;
    int showHUD;                 ///< "ShowHUD"; 0
    std::string guiLayout;       ///< "GUILayout"
    std::string guiSchemeName;   ///< "GUISchemeName"
    std::string guiLookNFeel;    ///< "GUILookNFeel"
    std::string guiFontFileName; ///< "GUIFontFileName"
    std::string guiFontName;     ///< "GUIFontName"
    std::string guiMouseArrowName;     ///< "GUIMouseArrorName" (the key is spelt so)
    std::string guiMouseArrowImageSet; ///< "GUIMouseArrorImageSet"
    /// "GUILogLevel": how much of CEGUI's own log reaches the engine's, as
    /// CEGUI's logging level (0 Errors, 1 Warnings, 2 Standard, 3
    /// Informative, 4 Insane); Warnings, so that the log stays the engine's.
    int guiLogLevel;
    std::string postProcessEffects;    ///< "PostProcessEffects"
    bool keyboardExclusive;      ///< "KeyboardMode" is "Exclusive"; true
    bool mouseExclusive;         ///< "MouseMode" is "Exclusive"; true

    // The Ogre application.
    std::string driver;          ///< "Driver": the render system's name; empty
    std::string resolution;      ///< "Resolution": Ogre's "Video Mode" text; empty
    std::string fsaa;            ///< "FSAA": Ogre's "Anti aliasing"; empty
    bool fullscreen;             ///< "Fullscreen" is "1"; false
    bool vsync;                  ///< "Sync" is "1"; false
    bool perfHUD;                ///< "PerfHUD" is "1"; false
    std::string sceneManagerType; ///< "SceneManagerType"; "DefaultSceneManager"
    std::string windowName;      ///< "WindowName": the render window's title; empty

    /// The lines the module logs for the keys read, in the order read.
    std::vector<std::string> logLines;
    /// One line per text cut to its bound, in the order read; the module
    /// logs them as warnings.
    std::vector<std::string> warningLines;
};

}

#endif
