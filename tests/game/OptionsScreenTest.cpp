// The options screen: entering fills every control from the settings,
// apply stores every control and writes main.ini, the sliders act at
// once, the screen returns where it came from, and a failed write keeps
// the screen open with an Error line.

#include "tests/game/OptionsScreenFakes.h"

#include "game/states/screens/OptionsControls.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

using OptionsFakes::CCombobox;
using OptionsFakes::CSlider;
// Combo contents are compared as whole lists, so both the order and the number of items count in
// each check that uses this type.
typedef std::vector<std::string> Texts;

/// One combo box of the sheet: its items and the item the initial settings show.
struct SOptionsComboCase
{
    const char* widget;
    Texts items;
    const char* shown;
};

// The item order is part of the check, because the entering test also expects each item's id to
// equal its position here. The shown texts are what the player reads and not always what is
// stored: Medium antialiasing, for one, is kept as "Level 4".
const SOptionsComboCase kOptionsCombos[] = {
    {"OptDifficultyCombo", {"Easy", "Normal", "Hard", "Impossible"}, "Normal"},
    {"OptHardcoreCombo", {"On", "Off"}, "Off"},
    {"OptLODCombo", {"Low", "Medium", "High", "Custom"}, "High"},
    {"OptFSSACombo", {"None", "Low", "Medium", "High"}, "High"},
    {"OptFullScreenCombo", {"On", "Off"}, "On"},
    {"OptVegetationCombo", {"On", "Off"}, "On"},
    {"OptDetailedCombo", {"Low", "Medium", "High"}, "High"},
    {"OptLightingCombo", {"Low", "Medium", "High"}, "High"},
    {"OptShadowingCombo", {"None", "Low", "Medium", "High"}, "High"},
    {"OptTextureCombo", {"Low", "Medium", "High"}, "High"},
    {"OptFXDetailsCombo", {"Low", "Medium", "High"}, "High"},
    {"OptAddAnimationsCombo", {"On", "Off"}, "On"},
    {"OptRagdollCombo", {"On", "Off"}, "On"},
    {"OptRagdollIntCombo", {"Low", "Medium", "High"}, "High"},
    {"OptSoundCompCombo", {"On", "Off"}, "Off"},
};

/// One slider and the value the initial settings show.
struct SOptionsSliderCase
{
    const char* widget;
    float shown;
};

// Sliders run from 0 to 1 while the settings are whole percentages, so a mouse sensitivity of 50
// shows as 0.5. OptVolumeDialogSlider carries the sepia percentage despite its name, which is why
// it shows 0.7 and not the dialogue volume of 65.
const SOptionsSliderCase kOptionsSliders[] = {
    {"OptMouseSensSlider", 0.5f},   {"OptVolumeDialogSlider", 0.7f}, {"OptVolumeOveralSlider", 0.8f},
    {"OptVolumeMusicSlider", 0.5f}, {"OptVolumeBkgSlider", 0.5f},    {"OptVolumeFxSlider", 0.6f},
};

/// The options sheet with every control, over video modes of two render systems.
class OptionsScreenTest : public OptionsFakes::COptionsScreensTest
{
protected:
    // All controls have to be in the fake GUI before a test opens the screen, since entering is
    // what looks them up and fills them.
    void SetUp() override
    {
        COptionsScreensTest::SetUp();
        // The sheet starts hidden, so a visible sheet later can only be the result of entering the
        // state.
        gui.Add<OptionsFakes::CWindow>("Options").visible = false;
        for (const SOptionsComboCase& combo : kOptionsCombos)
            gui.Add<CCombobox>(combo.widget);
        // These three stay out of kOptionsCombos because the common checks don't fit them: the
        // resolution ids don't follow the list order, and the other two must stay unfilled.
        for (const char* name : {"OptResolutionCombo", "OptBloomCombo", "OptDistortionCombo"})
            gui.Add<CCombobox>(name);
        for (const SOptionsSliderCase& slider : kOptionsSliders)
            gui.Add<CSlider>(slider.widget);
        // The first system mixes the cases the filter has to tell apart: one size in two colour
        // depths, a size that is too narrow, and two modes without "@". Of those two, "1440 x 900"
        // has neither a 2 nor a 3 and is dropped, while "2560x1440" stays and keeps its spelling.
        graphics.systems.push_back(std::make_unique<OptionsFakes::CRenderSystem>(Texts{
            "1920 x 1080 @ 32-bit colour", "1920 x 1080 @ 16-bit colour", "1024 x 768 @ 32-bit colour",
            "1280 x 720 @ 32-bit colour", "1600 x 900 @ 32-bit colour", "1440 x 900", "2560x1440"}));
        // The second system repeats a size of the first, which must not appear twice, and adds a
        // width one pixel below the limit of 1280.
        graphics.systems.push_back(
            std::make_unique<OptionsFakes::CRenderSystem>(Texts{"1280 x 720 @ 32-bit colour", "1279 x 1000 @ 32"}));
    }

    // The result is dereferenced unchecked, so ask only for a control that was added under this
    // name as a combo box. The same goes for Slider.
    CCombobox& Combo(const std::string& name) { return *gui.Get<CCombobox>(name); }
    CSlider& Slider(const std::string& name) { return *gui.Get<CSlider>(name); }
    /// Picks the item of that text as the player would.
    void Pick(const std::string& combo, const std::string& item)
    {
        CCombobox& box = Combo(combo);
        box.SetItemSelectState(box.FindItemWithText(item, nullptr), true);
        // Comparing the box text catches a misspelt item here instead of in a later check. A
        // failed ASSERT leaves only this helper; the calling test is marked failed but runs on.
        ASSERT_EQ(item, box.GetText()) << combo;
    }
    // The state that is current at this call is the one the screen later returns to, so a test
    // that wants another return target must move there first.
    void OpenOptions() { ASSERT_TRUE(Game().GetGameStates().MoveToState("Options")); }
    // Reads the file as it stands on disk, so the comparisons also cover the CRLF line ends and
    // the blank lines between sections.
    std::string MainIni() const { return TestSupport::ReadFile(folder + "/Main.ini"); }
};

TEST_F(OptionsScreenTest, EnteringShowsTheSheetPausesTheGameAndFillsEveryControlFromTheSettings)
{
    OptionsFakes::CWindow& sheet = *gui.Get<OptionsFakes::CWindow>("Options");
    OpenOptions();
    EXPECT_EQ("Options", Current());
    EXPECT_TRUE(sheet.visible);
    EXPECT_EQ(&sheet, gui.root);
    // The whole call list is compared: the cursor is shown, the root sheet set and one redraw
    // requested, in that order and with nothing in between.
    EXPECT_EQ((Texts{"MouseCursorShow", "SetRootSheet", "SignalRedraw"}), gui.calls);
    EXPECT_TRUE(Game().IsPaused());
    EXPECT_FALSE(gui.outsideContext);

    for (const SOptionsComboCase& test : kOptionsCombos)
    {
        CCombobox& combo = Combo(test.widget);
        EXPECT_EQ(test.items, combo.Texts()) << test.widget;
        EXPECT_EQ(test.shown, combo.Selected()) << test.widget;
        // One reset per entry means the old items are cleared before the new ones go in; without
        // it a second visit would double the list.
        EXPECT_EQ(1, combo.resets) << test.widget;
        for (std::size_t index = 0; index < combo.items.size(); ++index)
        {
            // The id is the position in the list, counted from 0. The resolution box is the
            // exception and has its own test.
            EXPECT_EQ(index, combo.items[index]->id) << test.widget;
            EXPECT_EQ("SelectionImage/SelectionItemImage", combo.items[index]->brush) << test.widget;
        }
    }
    for (const SOptionsSliderCase& test : kOptionsSliders)
        EXPECT_FLOAT_EQ(test.shown, Slider(test.widget).value) << test.widget;
    // Bloom and distortion are never filled.
    EXPECT_EQ(0, Combo("OptBloomCombo").resets);
    // Both boxes are in the GUI here, so the zero means the screen leaves them alone and not that
    // it failed to find them.
    EXPECT_EQ(0, Combo("OptDistortionCombo").resets);
}

TEST_F(OptionsScreenTest, TheResolutionsAreTheSortedDistinctSizesFrom1280PixelsWide)
{
    OpenOptions();
    CCombobox& resolutions = Combo("OptResolutionCombo");
    // The box does the sorting, so the displayed order is independent of the order in which the
    // modes were found.
    EXPECT_TRUE(resolutions.sorting);
    // 16-bit and 32-bit modes of one size give one item, and so does the
    // second render system's; 1024 and 1279 pixels are too narrow; a mode
    // without "@" counts whole, but only with a '2' or '3' in it.
    EXPECT_EQ((Texts{"1280 x 720", "1600 x 900", "1920 x 1080", "2560x1440"}), resolutions.Texts());
    // 1920 x 1080 is the first mode found and gets id 0, then 1280 x 720 gets 1, 1600 x 900 gets 2
    // and 2560x1440 gets 3. Read in sorted order that makes 1, 2, 0, 3, so an id can't serve as an
    // index into the shown list.
    std::vector<unsigned int> ids;
    for (const auto& item : resolutions.items)
        ids.push_back(item->id);
    EXPECT_EQ((std::vector<unsigned int>{1, 2, 0, 3}), ids);   // numbered as found
    EXPECT_EQ("1600 x 900", resolutions.Selected());

    // A size the list lacks shows the first item, which apply then stores.
    Settings().SetResolution("800 x 600");
    // The list is filled on entry, so the screen has to be left and opened again before the
    // changed setting can show.
    Game().GetGameStates().MoveToState("MainMenu");
    OpenOptions();
    EXPECT_EQ(4u, resolutions.items.size());   // built afresh, not added to
    EXPECT_EQ("1280 x 720", resolutions.Selected());
    // Nothing was picked, yet apply replaces 800 x 600: it stores what the box shows, not only
    // what the player changed.
    Click(Ashgrave::COptionsScreen::kApplyButton);
    EXPECT_EQ("1280 x 720", Settings().GetResolution());
}

TEST_F(OptionsScreenTest, ARendererThatCannotListItsModesLeavesTheListEmptyWithAWarning)
{
    // Must be set before the screen opens, because the modes are asked for while entering.
    graphics.renderSystemsFail = true;
    OpenOptions();
    EXPECT_TRUE(Combo("OptResolutionCombo").items.empty());
    EXPECT_EQ(1, log.Count("video modes could not be listed"));
    // The failure stays confined to the one list; the other controls are filled as usual.
    EXPECT_EQ("Normal", Combo("OptDifficultyCombo").Selected());
    // Apply keeps the resolution rather than storing the empty box.
    Combo("OptResolutionCombo").SetText("");
    Click(Ashgrave::COptionsScreen::kApplyButton);
    EXPECT_EQ("1600 x 900", Settings().GetResolution());
}

TEST_F(OptionsScreenTest, ApplyStoresEachControlInItsSettingWritesMainIniAndReturns)
{
    // The file holds only some of the keys the screen can change, plus sections it has no control
    // for. That lets the comparison at the end show which lines are rewritten, which are kept and
    // that none are added.
    Write("Main.ini", "[engine]\r\nDifficulty = Normal\r\nHardcore = Off\r\nLOD = High\r\nMouseSensitivity = 50\r\n"
                      "SepiaPercent = 70\r\n[/engine]\r\n\r\n"
                      "[graphics]\r\nBloom = On\r\nFSAA = Level 8\r\nFullscreen = 1\r\n"
                      "Resolution = 1600 x 900 @ 32-bit colour\r\n[/graphics]\r\n\r\n"
                      "[physics]\r\nRagdolls = On\r\n[/physics]\r\n\r\n[logic]\r\nKept = 1\r\n[/logic]\r\n\r\n"
                      "[scripting]\r\nKept = 2\r\n[/scripting]\r\n\r\n"
                      "[sound]\r\nDriver = Generic Software\r\nVolumeDialog = 65\r\nVolumeMusic = 50\r\n"
                      "[/sound]\r\n\r\n");
    OpenOptions();
    Ashgrave::CSettingsManager& s = Settings();
    // The getter is held as a function so that it runs after apply. A plain value would be read
    // while the table is built and would only show the old setting.
    struct SCase
    {
        const char* widget;
        const char* item;
        std::function<std::string()> stored;
        const char* expected;
    };
    // Each picked item differs from the one the initial settings show, so a row can't pass on a
    // setting that apply left untouched. Two rows are translated on the way: Medium becomes "Level
    // 4", and On for sound becomes "Generic Hardware".
    const SCase combos[] = {
        {"OptDifficultyCombo", "Hard", [&] { return s.GetDifficulty(); }, "Hard"},
        {"OptHardcoreCombo", "On", [&] { return s.GetHardcore(); }, "On"},
        {"OptLODCombo", "Low", [&] { return s.GetLOD(); }, "Low"},
        {"OptResolutionCombo", "1920 x 1080", [&] { return s.GetResolution(); }, "1920 x 1080"},
        {"OptFSSACombo", "Medium", [&] { return s.GetFSAA(); }, "Level 4"},
        {"OptFullScreenCombo", "Off", [&] { return s.GetFullscreen(); }, "Off"},
        {"OptVegetationCombo", "Off", [&] { return s.GetVegetationAnimation(); }, "Off"},
        {"OptDetailedCombo", "Low", [&] { return s.GetPostProcessEffectsDetails(); }, "Low"},
        {"OptLightingCombo", "Medium", [&] { return s.GetLightingDetails(); }, "Medium"},
        {"OptShadowingCombo", "None", [&] { return s.GetShadowingDetails(); }, "None"},
        {"OptTextureCombo", "Low", [&] { return s.GetTextureDetails(); }, "Low"},
        {"OptFXDetailsCombo", "Medium", [&] { return s.GetFXDetails(); }, "Medium"},
        {"OptAddAnimationsCombo", "Off", [&] { return s.GetAdditionalAnimations(); }, "Off"},
        {"OptRagdollCombo", "Off", [&] { return s.GetRagdolls(); }, "Off"},
        {"OptRagdollIntCombo", "Low", [&] { return s.GetRagdollInteraction(); }, "Low"},
        {"OptSoundCompCombo", "On", [&] { return s.GetSoundDriver(); }, "Generic Hardware"},
    };
    for (const SCase& test : combos)
        Pick(test.widget, test.item);
    // Bloom and distortion are read and stored nowhere, whatever they show.
    Combo("OptBloomCombo").SetText("Off");
    struct SSliderCase
    {
        const char* widget;
        float value;
        std::function<int()> stored;
        int expected;
    };
    // The values pin down the conversion to whole percentages. 0.999 must give 99, which rules out
    // rounding to the nearest number. 0.7f is really about 0.69999999, so multiplying in double
    // precision and cutting off would give 69 where 70 is expected.
    const SSliderCase sliders[] = {
        {"OptMouseSensSlider", 0.999f, [&] { return s.GetMouseSensitivity(); }, 99},
        {"OptVolumeDialogSlider", 0.07f, [&] { return s.GetSepiaPercent(); }, 7},
        {"OptVolumeOveralSlider", 1.0f, [&] { return s.GetVolumeOverall(); }, 100},
        {"OptVolumeMusicSlider", 0.0f, [&] { return s.GetVolumeMusic(); }, 0},
        {"OptVolumeBkgSlider", 0.33f, [&] { return s.GetVolumeBackground(); }, 33},
        {"OptVolumeFxSlider", 0.7f, [&] { return s.GetVolumeFX(); }, 70},
    };
    for (const SSliderCase& test : sliders)
        Slider(test.widget).value = test.value;
    // Nothing is stored before apply.
    EXPECT_EQ("Normal", s.GetDifficulty());
    // Setting a slider's value in the fake sends no event, so the mouse sensitivity and the rest
    // must still be the initial ones here.
    EXPECT_EQ(50, s.GetMouseSensitivity());

    Click(Ashgrave::COptionsScreen::kApplyButton);
    for (const SCase& test : combos)
        EXPECT_EQ(test.expected, test.stored()) << test.widget;
    for (const SSliderCase& test : sliders)
        EXPECT_EQ(test.expected, test.stored()) << test.widget;
    // The box was set to Off just before, so On proves that apply doesn't read it.
    EXPECT_EQ("On", s.GetBloom());
    EXPECT_EQ(65, s.GetVolumeDialog());   // no control of the screen reaches it
    // Apply also hands the difficulty to the game object, which keeps its own copy apart from the
    // settings manager.
    EXPECT_EQ("Hard", Game().GetDifficulty());
    EXPECT_EQ("MainMenu", Current());
    EXPECT_TRUE(Errors().empty());
    // Only values of keys already present change. The overall volume is now 100 in the settings
    // but has no key in the file, so no line appears for it. Fullscreen is written as 0 although
    // the setting reads Off, and the resolution keeps its colour depth suffix although the box
    // shows the bare size.
    EXPECT_EQ("[engine]\r\nDifficulty = Hard\r\nHardcore = On\r\nLOD = Low\r\nMouseSensitivity = 99\r\n"
              "SepiaPercent = 7\r\n[/engine]\r\n\r\n"
              "[graphics]\r\nBloom = On\r\nFSAA = Level 4\r\nFullscreen = 0\r\n"
              "Resolution = 1920 x 1080 @ 32-bit colour\r\n[/graphics]\r\n\r\n"
              "[physics]\r\nRagdolls = Off\r\n[/physics]\r\n\r\n[logic]\r\nKept = 1\r\n[/logic]\r\n\r\n"
              "[scripting]\r\nKept = 2\r\n[/scripting]\r\n\r\n"
              "[sound]\r\nDriver = Generic Hardware\r\nVolumeDialog = 65\r\nVolumeMusic = 0\r\n[/sound]\r\n\r\n",
              MainIni());
    // Apply writes the input file too, and here it didn't exist before. A find result of 0 means
    // the file begins with this section.
    EXPECT_EQ(0u, TestSupport::ReadFile(folder + "/input.ini").find("[keyboard]\r\n"));
}

TEST_F(OptionsScreenTest, StoredTextsShowTheirItemsAndTheShownItemsStoreTheirTexts)
{
    // Each row follows one value through a round trip: the stored text, the item shown for it on
    // entry, and the text that apply stores back.
    struct SCase
    {
        const char* fsaa;
        const char* driver;
        const char* fsaaShown;
        const char* driverShown;
        const char* fsaaStored;
        const char* driverStored;
    };
    // The last two rows don't survive the trip. "OpenAL Soft" and an empty driver both show as
    // Off, and apply then replaces them with "Generic Software".
    const SCase cases[] = {
        {"Level 4", "Generic Hardware", "Medium", "On", "Level 4", "Generic Hardware"},
        {"Level 2", "Generic Software", "Low", "Off", "Level 2", "Generic Software"},
        {"None", "OpenAL Soft", "None", "Off", "None", "Generic Software"},
        // A level the list lacks shows (and then stores) the first item.
        {"Level 16", "", "None", "Off", "None", "Generic Software"},
    };
    for (const SCase& test : cases)
    {
        Settings().SetFSAA(test.fsaa);
        Settings().SetSoundDriver(test.driver);
        OpenOptions();
        EXPECT_EQ(test.fsaaShown, Combo("OptFSSACombo").Selected()) << test.fsaa;
        EXPECT_EQ(test.driverShown, Combo("OptSoundCompCombo").Selected()) << test.driver;
        Click(Ashgrave::COptionsScreen::kApplyButton);
        EXPECT_EQ(test.fsaaStored, Settings().GetFSAA()) << test.fsaa;
        EXPECT_EQ(test.driverStored, Settings().GetSoundDriver()) << test.driver;
        // The return matters for the loop as well: the next row's settings show only if the screen
        // is entered anew.
        EXPECT_EQ("MainMenu", Current()) << test.fsaa;
    }
    // The translation both ways, for a text of no item.
    EXPECT_EQ("Level 16", Ashgrave::ShownOptionText(Ashgrave::EOptionsTranslation::Antialiasing, "Level 16"));
    // A text without a translation passes through unchanged in both directions. "Level 16" thus
    // reaches the box as it is, matches no item there, and only then does the first item take its
    // place.
    EXPECT_EQ("Ultra", Ashgrave::StoredOptionText(Ashgrave::EOptionsTranslation::Antialiasing, "Ultra"));
}

TEST_F(OptionsScreenTest, TheVolumeAndSepiaSlidersActAtOnceAndOnlyApplyWritesTheFile)
{
    // The file's 70 differs from the 20 that the sepia slider sets below, so a write that came too
    // early would show.
    Write("Main.ini", "[engine]\r\nSepiaPercent = 70\r\n[/engine]\r\n\r\n");
    OpenOptions();
    // The event carries only its kind and the control's id, not the position. The slider therefore
    // has to hold its new value before the event is delivered, as the screen reads it from the
    // control.
    const auto slide = [&](const char* widget, float value, int widgetId) {
        Slider(widget).value = value;
        Game().GetGameStates().DeliverGUIEvent(Ashgrave::COptionsScreen::kSliderMoved, widgetId);
    };
    slide("OptVolumeOveralSlider", 0.1f, 1049);
    slide("OptVolumeMusicSlider", 0.25f, 1050);
    slide("OptVolumeBkgSlider", 0.3f, 1051);
    slide("OptVolumeFxSlider", 0.45f, 1052);
    slide("OptVolumeDialogSlider", 0.2f, 1053);
    // The fifth number is the sepia percentage, moved by the slider with the dialogue name. The
    // sixth is the real dialogue volume, which must still be 65.
    EXPECT_EQ((std::vector<int>{10, 25, 30, 45, 20, 65}),
              (std::vector<int>{Settings().GetVolumeOverall(), Settings().GetVolumeMusic(),
                                Settings().GetVolumeBackground(), Settings().GetVolumeFX(),
                                Settings().GetSepiaPercent(), Settings().GetVolumeDialog()}));
    // The factor is the music percentage divided by 100. The overall volume of 10 isn't multiplied
    // in, which would have given 0.025.
    EXPECT_FLOAT_EQ(0.25f, Settings().GetMusicVolumeFactor());
    // The mouse slider sends no live event; other ids and kinds do nothing.
    Slider("OptMouseSensSlider").value = 0.9f;
    Game().GetGameStates().DeliverGUIEvent(Ashgrave::COptionsScreen::kSliderMoved, 1054);
    Game().GetGameStates().DeliverGUIEvent(Ashgrave::COptionsScreen::kClicked, 1050);
    // The id alone isn't enough: the Back button's id with another kind of event must not leave
    // the screen.
    Game().GetGameStates().DeliverGUIEvent(46, Ashgrave::COptionsScreen::kBackButton);
    EXPECT_EQ(50, Settings().GetMouseSensitivity());
    EXPECT_EQ("Options", Current());

    // Back keeps the new values in effect, main.ini the old ones.
    Click(Ashgrave::COptionsScreen::kBackButton);
    EXPECT_EQ("MainMenu", Current());
    EXPECT_EQ(25, Settings().GetVolumeMusic());
    // The mouse slider still stands at 0.9, so 50 shows that Back doesn't collect the controls the
    // way apply does.
    EXPECT_EQ(50, Settings().GetMouseSensitivity());
    EXPECT_EQ("[engine]\r\nSepiaPercent = 70\r\n[/engine]\r\n\r\n", MainIni());
    // Neither the live sliders nor Back may create the input file; that is left to apply.
    EXPECT_FALSE(std::filesystem::exists(folder + "/input.ini"));
}

TEST_F(OptionsScreenTest, TheKeyConfigurationComesBackHereAndTheScreenStillReturnsToTheMainMenu)
{
    OpenOptions();
    Click(Ashgrave::COptionsScreen::kKeysButton);
    EXPECT_EQ("KeyConfig", Current());
    EXPECT_FALSE(gui.Get<OptionsFakes::CWindow>("Options")->visible);
    Click(Ashgrave::CConfigKeysScreen::kBackButton);
    EXPECT_EQ("Options", Current());
    // Coming back from the key configuration must not make that screen the return state. If it
    // did, Back would bounce the player between the two screens without ever reaching the main
    // menu.
    EXPECT_EQ("MainMenu", options->GetReturnState()->GetName());
    Click(Ashgrave::COptionsScreen::kBackButton);
    EXPECT_EQ("MainMenu", Current());
    // Leaving takes the sheet away as the root as well as hiding it.
    EXPECT_EQ(nullptr, gui.root);
    EXPECT_FALSE(gui.Get<OptionsFakes::CWindow>("Options")->visible);

    // Opened from another state, the screen returns there.
    Game().GetGameStates().MoveToState("InGameMenu");
    OpenOptions();
    Click(Ashgrave::COptionsScreen::kApplyButton);
    EXPECT_EQ("InGameMenu", Current());
}

TEST_F(OptionsScreenTest, MissingControlsAreSkippedAndReportedOnce)
{
    // Both passes share one screen object. The second makes a failed lookup throw, and it also
    // finds out whether the screen remembers what it reported in the first.
    for (const bool throwing : {false, true})
    {
        log.Clear();
        gui.throwOnMissing = throwing;
        gui.Remove("OptLODCombo");
        gui.Remove("OptVolumeMusicSlider");
        gui.Remove("OptBloomCombo");
        gui.Remove("Options");
        // A control of the wrong kind counts as missing.
        gui.Add<OptionsFakes::CWindow>("OptHardcoreCombo");
        // With the music slider gone nothing may write this setting, so 40 has to survive the
        // event, the apply and the second visit below.
        Settings().SetVolumeMusic(40);
        // Stands for the sheet of a running scene, which the screen must neither replace nor clear
        // when it has no sheet of its own.
        OptionsFakes::CWindow sceneSheet;
        gui.root = &sceneSheet;
        OpenOptions();
        EXPECT_EQ(&sceneSheet, gui.root) << "without its sheet the screen leaves the scene's root sheet";
        // 1050 is the id of the music slider removed above, so the handler has to cope with an
        // event whose control it can't find.
        Game().GetGameStates().DeliverGUIEvent(Ashgrave::COptionsScreen::kSliderMoved, 1050);
        Click(Ashgrave::COptionsScreen::kApplyButton);
        EXPECT_EQ("MainMenu", Current());
        EXPECT_EQ(&sceneSheet, gui.root) << "nor does it take the root sheet away on leaving";
        // The second visit looks for the missing controls again; a count of 1 below proves it
        // doesn't repeat the reports.
        OpenOptions();
        Click(Ashgrave::COptionsScreen::kBackButton);
        EXPECT_EQ(40, Settings().GetVolumeMusic());
        EXPECT_EQ("Normal", Combo("OptDifficultyCombo").Selected());
        // The quotes around Options limit the match to the sheet's own name. OptBloomCombo is
        // expected too, since the screen reports it missing even though it never fills it.
        for (const char* name : {"OptLODCombo", "OptVolumeMusicSlider", "OptBloomCombo", "\"Options\"",
                                 "OptHardcoreCombo"})
            EXPECT_EQ(throwing ? 0 : 1, log.Count(name)) << name << (throwing ? " (already reported)" : "");
        // A missing control is no Error line, and it doesn't make the apply fail.
        EXPECT_TRUE(Errors().empty());
    }
}

TEST_F(OptionsScreenTest, AFailedWriteKeepsTheScreenOpenWithAnErrorLine)
{
    struct SCase
    {
        const char* what;
        std::function<void()> breakFiles;
    };
    // The first file has a null character inside a value. The string is built with an explicit
    // length because a plain conversion from the literal would stop at that null and lose the
    // rest.
    const SCase cases[] = {
        {"main.ini cannot be written",
         [&] { Write("Main.ini", std::string("[engine]\nDifficulty = Normal\nOther = a\0b\n", 42)); }},
        {"input.ini cannot be replaced",
         [&] {
             // Main.ini is in order here, so the failure can only come from the input file. A
             // directory with something in it holds that name, and a file can't simply take its
             // place.
             Write("Main.ini", "[engine]\nDifficulty = Normal\n");
             std::filesystem::create_directory(folder + "/input.ini");
             Write("input.ini/old", "old");
         }},
        {"the project folder is gone",
         [&] { Game().SetProjectDirectory(folder + "/gone"); }},
    };
    for (const SCase& test : cases)
    {
        log.Clear();
        test.breakFiles();
        OpenOptions();
        Pick("OptDifficultyCombo", "Easy");
        Click(Ashgrave::COptionsScreen::kApplyButton);
        // The choice is in effect but not claimed saved: the screen stays.
        EXPECT_EQ("Easy", Settings().GetDifficulty()) << test.what;
        EXPECT_EQ("Options", Current()) << test.what;
        // Several Error lines may be logged for one failure. Only the last is checked, the one
        // saying that the settings were not saved.
        const std::vector<std::string> errors = Errors();
        ASSERT_FALSE(errors.empty()) << test.what;
        EXPECT_NE(std::string::npos, errors.back().find("were not saved")) << test.what;
        // Back needs no successful write, so a player with an unwritable folder isn't stuck in the
        // screen.
        Click(Ashgrave::COptionsScreen::kBackButton);
        EXPECT_EQ("MainMenu", Current()) << test.what;
        // Undoes the breakage for the next case. Removing a path that doesn't exist is no error,
        // so the same line serves all three.
        std::filesystem::remove_all(folder + "/input.ini");
        Game().SetProjectDirectory(folder);
    }
}

TEST_F(OptionsScreenTest, AFailingWindowIsReportedAndTheFlowGoesOn)
{
    // Takes the place of the working sheet from SetUp under the same name, so the screen finds a
    // window that then fails when used.
    gui.Add<OptionsFakes::CBrokenWindow>("Options");
    OpenOptions();
    // The state change completes although its entry failed. Otherwise the Back click below would
    // have no screen to act on.
    EXPECT_EQ("Options", Current());
    EXPECT_EQ(1, log.Count("failed while entering"));
    Click(Ashgrave::COptionsScreen::kBackButton);
    EXPECT_EQ("MainMenu", Current());
    EXPECT_EQ(1, log.Count("failed while leaving"));
}

}
