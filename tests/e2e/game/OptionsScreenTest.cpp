// The options screen in the running game as a player meets it (see
// GameWindow.h): every control shows its setting with a label beside it,
// each slider its handle and its percent, and an apply after one change
// writes that change alone.

#include "tests/e2e/game/GameWindow.h"
#include "tests/support/IniValues.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace GameWindow;

/// A control, the label a player reads beside it and what it shows from the
/// sample's Main.ini (a slider: the percent in the text named `value`).
struct SOptionsControlCase
{
    const char* widget;
    const char* label;
    const char* shows;
    const char* value;   ///< the slider's percent text; null for a combo box
};

const SOptionsControlCase kOptionsControls[] = {
    {"OptDifficultyCombo", "Difficulty", "Normal", nullptr},
    {"OptHardcoreCombo", "Hardcore", "Off", nullptr},
    {"OptMouseSensSlider", "Mouse sensitivity", "50%", "OptMouseSensValue"},
    {"OptLODCombo", "Level of detail", "High", nullptr},
    // Narrower than every listed mode, the configured size is offered all the same.
    {"OptResolutionCombo", "Resolution", "1024 x 768", nullptr},
    // Main.ini leaves anti-aliasing to the engine: the game's default, level 8.
    {"OptFSSACombo", "Anti-aliasing", "High", nullptr},
    {"OptFullScreenCombo", "Full screen", "Off", nullptr},
    {"OptVegetationCombo", "Vegetation animation", "On", nullptr},
    {"OptDetailedCombo", "Post-process details", "High", nullptr},
    {"OptLightingCombo", "Lighting", "High", nullptr},
    {"OptShadowingCombo", "Shadows", "High", nullptr},
    {"OptTextureCombo", "Textures", "High", nullptr},
    {"OptFXDetailsCombo", "Effects", "High", nullptr},
    {"OptAddAnimationsCombo", "Extra animations", "On", nullptr},
    {"OptBloomCombo", "Bloom", "On", nullptr},
    {"OptDistortionCombo", "Distortion", "On", nullptr},
    {"OptVolumeDialogSlider", "Old-film look", "70%", "OptVolumeDialogValue"},
    {"OptRagdollCombo", "Ragdolls", "On", nullptr},
    {"OptRagdollIntCombo", "Ragdoll interaction", "High", nullptr},
    {"OptSoundCompCombo", "Sound hardware", "Off", nullptr},
    {"OptVolumeOveralSlider", "Overall volume", "80%", "OptVolumeOveralValue"},
    {"OptVolumeMusicSlider", "Music volume", "50%", "OptVolumeMusicValue"},
    {"OptVolumeBkgSlider", "Background volume", "50%", "OptVolumeBkgValue"},
    {"OptVolumeFxSlider", "Effects volume", "60%", "OptVolumeFxValue"},
};

/// How far a label may stand from its control, in pixels.
const float kLabelReach = 40.0f;

bool Inside(const SShown& inner, const SShown& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

/// True for a label just left of the control on its row, or just above it in its column.
bool Beside(const SShown& label, const SShown& control)
{
    const bool left = label.right <= control.left + 1 && control.left - label.right <= kLabelReach &&
                      label.top < control.bottom && control.top < label.bottom;
    const bool above = label.bottom <= control.top + 1 && control.top - label.bottom <= kLabelReach &&
                       label.left < control.right && control.left < label.right;
    return left || above;
}

/// The shown static text of that text beside the control; null when none is.
const SShown* LabelOf(const SProbe& probe, const SShown& control, const std::string& text)
{
    for (const SShown& window : probe.windows)
        if (window.type.find("StaticText") != std::string::npos && window.text == text && Beside(window, control))
            return &window;
    return nullptr;
}

using TestSupport::IniValues;

class OptionsScreenWindowTest : public CGameWindowTest
{
protected:
    /// Opens the options from the title screen and waits until every
    /// control shows, each slider with its percent.
    void OpenOptions(SProbe* seen)
    {
        ASSERT_NO_FATAL_FAILURE(ClickId(kOptionsId, "the \"Options\" button"));
        ASSERT_NO_FATAL_FAILURE(Await(
            [](const SProbe& p) {
                if (p.root != "Options")
                    return false;
                for (const SOptionsControlCase& control : kOptionsControls)
                    if (!p.Shows(control.widget) || (control.value != nullptr && p.TextOf(control.value).empty()))
                        return false;
                return true;
            },
            "the options with every control", seen));
    }
};

TEST_F(OptionsScreenWindowTest, EveryControlShowsItsSettingWithItsLabelBesideItAndEachSliderItsHandleAndPercent)
{
    SProbe probe;
    SGrab options;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(OpenOptions(&probe));
        options = Snap("options");
        ASSERT_NO_FATAL_FAILURE(ClickId(1043, "the \"Back\" button"));
        ASSERT_NO_FATAL_FAILURE(AwaitShown("MainMenuWindow"));
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    ASSERT_FALSE(options.pixels.empty());
    const SShown* frame = probe.Named("OptionsWindow");
    ASSERT_NE(nullptr, frame) << probe.text;
    SShown screen;
    screen.right = float(options.width);
    screen.bottom = float(options.height);
    EXPECT_TRUE(Inside(*frame, screen)) << "the options window leaves the " << options.width << " x "
                                        << options.height << " window";
    for (const SOptionsControlCase& test : kOptionsControls)
    {
        // A closed combo box is its edit box; its drop list may reach below.
        const SShown* box =
            test.value == nullptr ? probe.After(test.widget, "__auto_editbox__") : probe.Named(test.widget);
        ASSERT_NE(nullptr, box) << test.widget;
        const SShown& control = *box;
        EXPECT_TRUE(Inside(control, *frame)) << test.widget;
        const SShown* label = LabelOf(probe, control, test.label);
        ASSERT_NE(nullptr, label) << test.widget << " has no label \"" << test.label << "\" beside it\n" << probe.text;
        EXPECT_TRUE(Inside(*label, *frame)) << test.label;
        if (test.value == nullptr)
        {
            EXPECT_EQ(test.shows, probe.TextOf(test.widget)) << test.widget;
            continue;
        }
        // The handle is smaller than its track and on it; the percent stands right of the slider.
        const SShown* thumb = probe.After(test.widget, "__auto_thumb__");
        ASSERT_NE(nullptr, thumb) << test.widget;
        EXPECT_TRUE(Inside(*thumb, control)) << test.widget;
        EXPECT_LT(thumb->bottom - thumb->top, (control.bottom - control.top) / 4) << test.widget;
        const SShown& percent = *probe.Named(test.value);
        EXPECT_EQ(test.shows, percent.text) << test.widget;
        EXPECT_TRUE(Beside(control, percent) && Inside(percent, *frame)) << test.value;
    }
    for (const char* button : {"OptionsKeyConfig", "OptionsOk", "OptionsCancel", "OptionClose"})
    {
        const SShown* shown = probe.Named(button);
        ASSERT_NE(nullptr, shown) << button;
        EXPECT_TRUE(Inside(*shown, *frame)) << button;
    }
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

TEST_F(OptionsScreenWindowTest, ApplyAfterPickingOnlyADifficultyWritesItAloneAndKeepsTheWindowsSize)
{
    const std::map<std::string, std::string> before = IniValues(HostRunner::ReadFile(bin + "/Main.ini"));
    ASSERT_EQ("1024 x 768", before.at("graphics/Resolution"));
    SGrab title, after;
    std::string written;
    const HostRunner::HostRun run = Play([&] {
        title = Snap("title");
        SProbe probe;
        ASSERT_NO_FATAL_FAILURE(OpenOptions(&probe));
        const SShown* box = probe.After("OptDifficultyCombo", "__auto_editbox__");
        ASSERT_NE(nullptr, box) << probe.text;
        ASSERT_NO_FATAL_FAILURE(Click(*box));
        ASSERT_NO_FATAL_FAILURE(ClickItem("__auto_droplist__", "Hard"));
        ASSERT_NO_FATAL_FAILURE(
            Await([](const SProbe& p) { return p.TextOf("OptDifficultyCombo") == "Hard"; }, "\"Hard\" picked"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kApplyId, "the \"Apply\" button"));
        ASSERT_NO_FATAL_FAILURE(AwaitShown("MainMenuWindow"));
        written = HostRunner::ReadFile(bin + "/Main.ini");
        after = Snap("applied");
        ClickExit();
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    std::map<std::string, std::string> changed;
    for (const auto& value : IniValues(written))
        if (before.count(value.first) == 0 || before.at(value.first) != value.second)
            changed.insert(value);
    EXPECT_EQ((std::map<std::string, std::string>{{"engine/Difficulty", "Hard"}}), changed) << written;
    EXPECT_EQ(title.width, after.width);
    EXPECT_EQ(title.height, after.height);
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

}
