// The options screen: entering fills every control from the settings,
// apply stores every control and writes main.ini, the sliders act at
// once, the screen returns where it came from, and a failed write keeps
// the screen open with an Error line.

#include "tests/game/flow/states/OptionsScreenFakes.h"

#include "game/base/settings/OptionFactors.h"
#include "game/flow/states/screens/OptionsControls.h"

#include "tests/support/BuildTree.h"
#include "tests/support/IniValues.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using OptionsFakes::CCombobox;
using OptionsFakes::CSlider;
// Whole lists are compared in this type, so a missing, extra or misplaced item fails a check just
// as a wrong text does.
typedef std::vector<std::string> Texts;

/// One combo box of the sheet: its items and the item the initial settings show.
struct SOptionsComboCase
{
    // The name under which `SetUp` adds the box and under which the tests look it up again.
    const char* widget;
    // The items in the order of the list; the position of an item here is also the identifier it
    // must carry.
    Texts items;
    const char* shown;
};

// This table both creates the boxes in `SetUp` and checks them after entering, so a row added here
// is covered without further code. The resolution, bloom and distortion boxes are left out because
// other rules hold for them: the first is sorted and built from the video modes, the other two are
// disabled.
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

/// One slider, the text beside it and what the initial settings show.
struct SOptionsSliderCase
{
    const char* widget;
    const char* valueText;
    // The slider's position as a fraction, where 1.0 stands for 100 percent.
    float shown;
    // The same value as text: a position of 0.7 has "70%" beside it.
    const char* percent;
};

// The widget names do not always tell the setting. `OptVolumeDialogSlider` shows and stores the
// sepia percent, here 70, while the dialog volume is a separate setting that stays at 65 in the
// tests below.
const SOptionsSliderCase kOptionsSliders[] = {
    {"OptMouseSensSlider", "OptMouseSensValue", 0.5f, "50%"},
    {"OptVolumeDialogSlider", "OptVolumeDialogValue", 0.7f, "70%"},
    {"OptVolumeOveralSlider", "OptVolumeOveralValue", 0.8f, "80%"},
    {"OptVolumeMusicSlider", "OptVolumeMusicValue", 0.5f, "50%"},
    {"OptVolumeBkgSlider", "OptVolumeBkgValue", 0.5f, "50%"},
    {"OptVolumeFxSlider", "OptVolumeFxValue", 0.6f, "60%"},
};

/// The options sheet with every control, over video modes of two render systems.
class OptionsScreenTest : public OptionsFakes::COptionsScreensTest
{
protected:
    void SetUp() override
    {
        COptionsScreensTest::SetUp();
        // The sheet starts hidden, so finding it visible after entering proves that the screen
        // itself showed it.
        gui.Add<OptionsFakes::CWindow>("Options").visible = false;
        for (const SOptionsComboCase& combo : kOptionsCombos)
            gui.Add<CCombobox>(combo.widget);
        // These three boxes have no row in the table and must be added by hand; without them the
        // screen would treat them as missing controls.
        for (const char* name : {"OptResolutionCombo", "OptBloomCombo", "OptDistortionCombo"})
            gui.Add<CCombobox>(name);
        for (const SOptionsSliderCase& slider : kOptionsSliders)
        {
            gui.Add<CSlider>(slider.widget);
            gui.Add<OptionsFakes::CWindow>(slider.valueText);
        }
        // The modes are picked to hit one rule each: the same size at two colour depths, a size
        // that is too narrow, the configured 1600 x 900, and two modes without "@". Of those two,
        // "1440 x 900" has neither a '2' nor a '3' and is dropped, while "2560x1440" has a '2' and
        // is kept with its own spacing.
        graphics.systems.push_back(std::make_unique<OptionsFakes::CRenderSystem>(Texts{
            "1920 x 1080 @ 32-bit colour", "1920 x 1080 @ 16-bit colour", "1024 x 768 @ 32-bit colour",
            "1280 x 720 @ 32-bit colour", "1600 x 900 @ 32-bit colour", "1440 x 900", "2560x1440"}));
        // The second system repeats a size of the first, to show that duplicates are removed
        // across systems, and adds one that is a single pixel below the 1280 limit.
        graphics.systems.push_back(
            std::make_unique<OptionsFakes::CRenderSystem>(Texts{"1280 x 720 @ 32-bit colour", "1279 x 1000 @ 32"}));
    }

    // The result of the lookup is dereferenced unchecked, so the name must belong to a combo box
    // that is still in the fake GUI. Tests that remove controls may use this for the remaining
    // ones only.
    CCombobox& Combo(const std::string& name) { return *gui.Get<CCombobox>(name); }
    CSlider& Slider(const std::string& name) { return *gui.Get<CSlider>(name); }
    std::string TextOf(const std::string& name) { return gui.Get<OptionsFakes::CWindow>(name)->GetText(); }
    /// Picks the item of that text as the player would.
    void Pick(const std::string& combo, const std::string& item)
    {
        // Selecting the item changes the box and nothing else: no event is delivered here, so a
        // setting can change only once the test clicks apply.
        CCombobox& box = Combo(combo);
        box.SetItemSelectState(box.FindItemWithText(item, nullptr), true);
        // Guards the test data: if the item is not in the list, the failure names the box here
        // instead of showing up later as a wrong setting. A fatal assertion in a helper returns
        // from the helper alone, and the calling test runs on.
        ASSERT_EQ(item, box.GetText()) << combo;
    }
    // The screen is entered through the state machine and not by a direct call, so the state that
    // was current before becomes the one to return to.
    void OpenOptions() { ASSERT_TRUE(Game().GetGameStates().MoveToState("Options")); }
    std::string MainIni() const { return TestSupport::ReadFile(folder + "/Main.ini"); }
};

TEST_F(OptionsScreenTest, EnteringShowsTheSheetPausesTheGameAndFillsEveryControlFromTheSettings)
{
    // The sheet is fetched before entering so that its address can be compared with the root sheet
    // the screen sets.
    OptionsFakes::CWindow& sheet = *gui.Get<OptionsFakes::CWindow>("Options");
    OpenOptions();
    EXPECT_EQ("Options", Current());
    EXPECT_TRUE(sheet.visible);
    EXPECT_EQ(&sheet, gui.root);
    // The full list of recorded calls is compared, so their order counts and an additional
    // recorded call fails the test as well.
    EXPECT_EQ((Texts{"MouseCursorShow", "SetRootSheet", "SignalRedraw"}), gui.calls);
    EXPECT_TRUE(Game().IsPaused());
    EXPECT_FALSE(gui.outsideContext);

    for (const SOptionsComboCase& test : kOptionsCombos)
    {
        CCombobox& combo = Combo(test.widget);
        EXPECT_EQ(test.items, combo.Texts()) << test.widget;
        EXPECT_EQ(test.shown, combo.Selected()) << test.widget;
        // One reset for one entry. The screen can be entered many times with the same widgets, and
        // the resolution test below relies on a second entry not doubling the items.
        EXPECT_EQ(1, combo.resets) << test.widget;
        for (std::size_t index = 0; index < combo.items.size(); ++index)
        {
            // These lists are not sorted, so identifier and position agree; in the resolution list
            // they do not.
            EXPECT_EQ(index, combo.items[index]->id) << test.widget;
            EXPECT_EQ("SelectionImage/SelectionItemImage", combo.items[index]->brush) << test.widget;
        }
    }
    for (const SOptionsSliderCase& test : kOptionsSliders)
    {
        EXPECT_FLOAT_EQ(test.shown, Slider(test.widget).value) << test.widget;
        EXPECT_EQ(test.percent, TextOf(test.valueText)) << test.widget;
    }
    // Bloom and distortion show their settings for reading only.
    for (const char* name : {"OptBloomCombo", "OptDistortionCombo"})
    {
        EXPECT_EQ((Texts{"On", "Off"}), Combo(name).Texts()) << name;
        EXPECT_EQ("On", Combo(name).Selected()) << name;
        EXPECT_FALSE(Combo(name).enabled) << name;
    }
}

TEST_F(OptionsScreenTest, TheResolutionsAreTheSortedDistinctSizesFrom1280PixelsWide)
{
    OpenOptions();
    // The reference stays valid for the whole test, because the second entry refills the same
    // widget.
    CCombobox& resolutions = Combo("OptResolutionCombo");
    EXPECT_TRUE(resolutions.sorting);
    // 16-bit and 32-bit modes of one size give one item, and so does the
    // second render system's; 1024 and 1279 pixels are too narrow; a mode
    // without "@" counts whole, but only with a '2' or '3' in it.
    EXPECT_EQ((Texts{"1280 x 720", "1600 x 900", "1920 x 1080", "2560x1440"}), resolutions.Texts());
    // The identifiers are gathered in the order shown, to be compared with the order in which the
    // sizes were found.
    std::vector<unsigned int> ids;
    for (const auto& item : resolutions.items)
        ids.push_back(item->id);
    // Traced through the modes: 1920 x 1080 is found first and gets 0, its 16-bit twin and 1024 x
    // 768 are skipped, 1280 x 720 gets 1, 1600 x 900 gets 2, 1440 x 900 is dropped and 2560x1440
    // gets 3. Sorting then moves 1920 x 1080 to the third place, which gives 1, 2, 0, 3.
    EXPECT_EQ((std::vector<unsigned int>{1, 2, 0, 3}), ids);   // numbered as found
    EXPECT_EQ("1600 x 900", resolutions.Selected());

    // A configured size no renderer lists joins the list, sorted, with the
    // next identifier, and shows; untouched, apply keeps it.
    Settings().SetResolution("800 x 600");
    // The list is built on entering, so the screen must be left and opened again for the new
    // resolution to appear.
    Game().GetGameStates().MoveToState("MainMenu");
    OpenOptions();
    // The order is that of the texts and not of the numbers: "800 x 600" comes last because '8'
    // sorts after '2'. The lower limit of 1280 pixels does not apply to the configured size.
    EXPECT_EQ((Texts{"1280 x 720", "1600 x 900", "1920 x 1080", "2560x1440", "800 x 600"}), resolutions.Texts());
    EXPECT_EQ(4u, resolutions.items.back()->id);
    EXPECT_EQ("800 x 600", resolutions.Selected());
    Click(Ashgrave::COptionsScreen::kApplyButton);
    EXPECT_EQ("800 x 600", Settings().GetResolution());
}

TEST_F(OptionsScreenTest, ARendererThatCannotListItsModesLeavesOnlyTheConfiguredSizeWithAWarning)
{
    // Must be set before the screen opens, since the modes are asked for while entering.
    graphics.renderSystemsFail = true;
    OpenOptions();
    EXPECT_EQ(Texts{"1600 x 900"}, Combo("OptResolutionCombo").Texts());
    EXPECT_EQ(1, log.Count("video modes could not be listed"));
    // The failure stays within the resolution box; the other controls are still filled.
    EXPECT_EQ("Normal", Combo("OptDifficultyCombo").Selected());
    // Apply keeps the resolution rather than storing the empty box.
    Combo("OptResolutionCombo").SetText("");
    Click(Ashgrave::COptionsScreen::kApplyButton);
    EXPECT_EQ("1600 x 900", Settings().GetResolution());
}

TEST_F(OptionsScreenTest, ApplyStoresEachControlInItsSettingWritesMainIniAndReturns)
{
    // The file holds just some of the keys the screen can change, along with sections it has no
    // control for. The test writes it without loading it, so the controls show the fixture's
    // settings and the file serves as the text that apply has to update.
    Write("Main.ini", "[engine]\r\nDifficulty = Normal\r\nHardcore = Off\r\nLOD = High\r\nMouseSensitivity = 50\r\n"
                      "SepiaPercent = 70\r\n[/engine]\r\n\r\n"
                      "[graphics]\r\nBloom = On\r\nFSAA = Level 8\r\nFullscreen = 1\r\n"
                      "Resolution = 1600 x 900 @ 32-bit colour\r\n[/graphics]\r\n\r\n"
                      "[physics]\r\nRagdolls = On\r\n[/physics]\r\n\r\n[logic]\r\nKept = 1\r\n[/logic]\r\n\r\n"
                      "[scripting]\r\nKept = 2\r\n[/scripting]\r\n\r\n"
                      "[sound]\r\nDriver = Generic Software\r\nVolumeDialog = 65\r\nVolumeMusic = 50\r\n"
                      "[/sound]\r\n\r\n");
    OpenOptions();
    // A reference to the live settings, captured by the lambdas below, so that they read the
    // values of the moment they are called.
    Ashgrave::CSettingsManager& s = Settings();
    struct SCase
    {
        const char* widget;
        const char* item;
        // A getter that is called after apply, not a value taken when the table is built; a stored
        // value would still be the old one.
        std::function<std::string()> stored;
        const char* expected;
    };
    // Every row picks an item other than the one shown at first, so a control that apply forgets
    // is noticed. Two rows store a text that differs from the item: "Medium" anti-aliasing becomes
    // "Level 4", and sound hardware "On" becomes "Generic Hardware".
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
    // All picks are made before the one click on apply, so a control that stored its value in the
    // setting of another would be caught.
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
    // The percent is cut and not rounded: 0.999 gives 99, where rounding would give 100. The 0.7
    // row guards the arithmetic: 0.7f lies slightly below 0.7, so cutting a product computed in
    // double precision would give 69 instead of the expected 70.
    const SSliderCase sliders[] = {
        {"OptMouseSensSlider", 0.999f, [&] { return s.GetMouseSensitivity(); }, 99},
        {"OptVolumeDialogSlider", 0.07f, [&] { return s.GetSepiaPercent(); }, 7},
        {"OptVolumeOveralSlider", 1.0f, [&] { return s.GetVolumeOverall(); }, 100},
        {"OptVolumeMusicSlider", 0.0f, [&] { return s.GetVolumeMusic(); }, 0},
        {"OptVolumeBkgSlider", 0.33f, [&] { return s.GetVolumeBackground(); }, 33},
        {"OptVolumeFxSlider", 0.7f, [&] { return s.GetVolumeFX(); }, 70},
    };
    // The positions are set without a slider event. With the event the volumes and the sepia
    // percent would take effect at once, and the test could not tell what apply itself stores.
    for (const SSliderCase& test : sliders)
        Slider(test.widget).value = test.value;
    // Nothing is stored before apply.
    EXPECT_EQ("Normal", s.GetDifficulty());
    EXPECT_EQ(50, s.GetMouseSensitivity());

    Click(Ashgrave::COptionsScreen::kApplyButton);
    for (const SCase& test : combos)
        EXPECT_EQ(test.expected, test.stored()) << test.widget;
    for (const SSliderCase& test : sliders)
        EXPECT_EQ(test.expected, test.stored()) << test.widget;
    // The box was set to "Off" above, yet the setting keeps its value.
    EXPECT_EQ("On", s.GetBloom());
    EXPECT_EQ(65, s.GetVolumeDialog());   // no control of the screen reaches it
    // Apply must also hand the difficulty on to the game, which is asked here separately from the
    // settings.
    EXPECT_EQ("Hard", Game().GetDifficulty());
    EXPECT_EQ("MainMenu", Current());
    EXPECT_TRUE(Errors().empty());
    // The whole file is compared, including line ends, section order and the sections without
    // controls. Full screen "Off" is written as 0, and the resolution keeps the "@ 32-bit colour"
    // that the setting itself does not hold. Keys the file lacked are not added: the overall
    // volume is now 100, but no line for it appears.
    EXPECT_EQ("[engine]\r\nDifficulty = Hard\r\nHardcore = On\r\nLOD = Low\r\nMouseSensitivity = 99\r\n"
              "SepiaPercent = 7\r\n[/engine]\r\n\r\n"
              "[graphics]\r\nBloom = On\r\nFSAA = Level 4\r\nFullscreen = 0\r\n"
              "Resolution = 1920 x 1080 @ 32-bit colour\r\n[/graphics]\r\n\r\n"
              "[physics]\r\nRagdolls = Off\r\n[/physics]\r\n\r\n[logic]\r\nKept = 1\r\n[/logic]\r\n\r\n"
              "[scripting]\r\nKept = 2\r\n[/scripting]\r\n\r\n"
              "[sound]\r\nDriver = Generic Hardware\r\nVolumeDialog = 65\r\nVolumeMusic = 0\r\n[/sound]\r\n\r\n",
              MainIni());
    // Apply writes a second file, input.ini, which must begin with the keyboard section; a
    // position of 0 also rules out a missing or empty file.
    EXPECT_EQ(0u, TestSupport::ReadFile(folder + "/input.ini").find("[keyboard]\r\n"));
}

TEST_F(OptionsScreenTest, StoredTextsShowTheirItemsAndTheShownItemsStoreTheirTexts)
{
    // A pick of "" leaves the box as it was filled.
    struct SCase
    {
        // The first two fields are the stored texts before entering, the next two the items they
        // must show, then come the items to pick and last the texts stored after apply.
        const char* fsaa;
        const char* driver;
        const char* fsaaShown;
        const char* driverShown;
        const char* fsaaPicked;
        const char* driverPicked;
        const char* fsaaStored;
        const char* driverStored;
    };
    // An unknown driver such as "OpenAL Soft" shows "Off", the same item as "Generic Software".
    // Apply therefore must not store a box that was left alone, or the third row would lose its
    // driver to "Generic Software" although just the anti-aliasing was changed.
    const SCase cases[] = {
        {"Level 4", "Generic Hardware", "Medium", "On", "Low", "Off", "Level 2", "Generic Software"},
        {"Level 2", "Generic Software", "Low", "Off", "High", "On", "Level 8", "Generic Hardware"},
        {"None", "OpenAL Soft", "None", "Off", "Medium", "", "Level 4", "OpenAL Soft"},
        // A level the list lacks shows the first item; untouched, it stays stored as it was.
        {"Level 16", "", "None", "Off", "", "", "Level 16", ""},
        {"Level 16", "OpenAL Soft", "None", "Off", "", "On", "Level 16", "Generic Hardware"},
    };
    for (const SCase& test : cases)
    {
        // Both settings are set before the screen opens, because the boxes are filled from them on
        // entering. The previous case ended in the main menu, so each case gets a fresh entry.
        Settings().SetFSAA(test.fsaa);
        Settings().SetSoundDriver(test.driver);
        OpenOptions();
        EXPECT_EQ(test.fsaaShown, Combo("OptFSSACombo").Selected()) << test.fsaa;
        // "On" stands for "Generic Hardware" alone; the empty text and the other drivers show
        // "Off", which is the second item and so not a fallback to the first.
        EXPECT_EQ(test.driverShown, Combo("OptSoundCompCombo").Selected()) << test.driver;
        if (*test.fsaaPicked != '\0')
            Pick("OptFSSACombo", test.fsaaPicked);
        if (*test.driverPicked != '\0')
            Pick("OptSoundCompCombo", test.driverPicked);
        Click(Ashgrave::COptionsScreen::kApplyButton);
        EXPECT_EQ(test.fsaaStored, Settings().GetFSAA()) << test.fsaa;
        EXPECT_EQ(test.driverStored, Settings().GetSoundDriver()) << test.driver;
        EXPECT_EQ("MainMenu", Current()) << test.fsaa;
    }
    // The translation both ways, for a text of no item.
    EXPECT_EQ("Level 16", Ashgrave::ShownOptionText(Ashgrave::EOptionsTranslation::Antialiasing, "Level 16"));
    // A text without a translation is passed through unchanged in both directions, so no value is
    // lost on the way.
    EXPECT_EQ("Ultra", Ashgrave::StoredOptionText(Ashgrave::EOptionsTranslation::Antialiasing, "Ultra"));
}

TEST_F(OptionsScreenTest, TheVolumeAndSepiaSlidersActAtOnceAndOnlyApplyWritesTheFile)
{
    Write("Main.ini", "[engine]\r\nSepiaPercent = 70\r\n[/engine]\r\n\r\n");
    OpenOptions();
    // Moves the slider as the player would: first the new position, then the event. The order
    // matters because the event carries only the widget's identifier, and the screen reads the
    // position from the slider. The identifier must be the one that belongs to the named widget.
    const auto slide = [&](const char* widget, float value, int widgetId) {
        Slider(widget).value = value;
        Game().GetGameStates().DeliverGUIEvent(Ashgrave::COptionsScreen::kSliderMoved, widgetId);
    };
    slide("OptVolumeOveralSlider", 0.1f, 1049);
    slide("OptVolumeMusicSlider", 0.25f, 1050);
    slide("OptVolumeBkgSlider", 0.3f, 1051);
    slide("OptVolumeFxSlider", 0.45f, 1052);
    slide("OptVolumeDialogSlider", 0.2f, 1053);
    EXPECT_EQ((Texts{"10%", "25%", "30%", "45%", "20%"}),
              (Texts{TextOf("OptVolumeOveralValue"), TextOf("OptVolumeMusicValue"), TextOf("OptVolumeBkgValue"),
                     TextOf("OptVolumeFxValue"), TextOf("OptVolumeDialogValue")}));
    // The last entry is the dialog volume: it stays at 65 although `OptVolumeDialogSlider` was
    // moved, because that slider sets the sepia percent, now 20.
    EXPECT_EQ((std::vector<int>{10, 25, 30, 45, 20, 65}),
              (std::vector<int>{Settings().GetVolumeOverall(), Settings().GetVolumeMusic(),
                                Settings().GetVolumeBackground(), Settings().GetVolumeFX(),
                                Settings().GetSepiaPercent(), Settings().GetVolumeDialog()}));
    // What the music hears: the game's own factors are its options'.
    EXPECT_FLOAT_EQ(0.25f, Ashgrave::OptionFactors().GetVolumeFactor(Ashgrave::EVolumeChannel::Music));
    // The mouse slider's move shows its percent and waits for apply; other
    // ids and kinds do nothing.
    Slider("OptMouseSensSlider").value = 0.9f;
    Game().GetGameStates().DeliverGUIEvent(Ashgrave::COptionsScreen::kSliderMoved, 1054);
    EXPECT_EQ("90%", TextOf("OptMouseSensValue"));
    // A click with a slider's identifier and an event of another kind with the back button's
    // identifier: the screen must check both parts of an event, or the second one would close it.
    Game().GetGameStates().DeliverGUIEvent(Ashgrave::COptionsScreen::kClicked, 1050);
    Game().GetGameStates().DeliverGUIEvent(46, Ashgrave::COptionsScreen::kBackButton);
    // The slider stands at 90 percent, but the setting keeps its old value until apply.
    EXPECT_EQ(50, Settings().GetMouseSensitivity());
    EXPECT_EQ("Options", Current());

    // Back keeps the new values in effect, main.ini the old ones.
    Click(Ashgrave::COptionsScreen::kBackButton);
    EXPECT_EQ("MainMenu", Current());
    // The music volume was changed by the slider event and stays changed after going back; the
    // mouse sensitivity was never applied and is dropped.
    EXPECT_EQ(25, Settings().GetVolumeMusic());
    EXPECT_EQ(50, Settings().GetMouseSensitivity());
    EXPECT_EQ("[engine]\r\nSepiaPercent = 70\r\n[/engine]\r\n\r\n", MainIni());
    // Going back writes neither of the two files.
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
    // The screen was last entered from the key configuration, yet it still remembers the main
    // menu. If it took the key configuration as its return state, the two back buttons would lead
    // from one screen to the other without end.
    EXPECT_EQ("MainMenu", options->GetReturnState()->GetName());
    Click(Ashgrave::COptionsScreen::kBackButton);
    EXPECT_EQ("MainMenu", Current());
    // On leaving, the screen takes away the root sheet it had set.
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
    // A lookup of a missing window can return nothing or throw, and the screen must survive both.
    // The order of the two passes matters: the first one expects the reports, the second expects
    // none because the same screen has already made them.
    for (const bool throwing : {false, true})
    {
        // Clears the lines of the previous pass, so that the counts below belong to this one.
        log.Clear();
        gui.throwOnMissing = throwing;
        gui.Remove("OptLODCombo");
        gui.Remove("OptVolumeMusicSlider");
        gui.Remove("OptBloomCombo");
        gui.Remove("Options");
        // A control of the wrong kind counts as missing.
        gui.Add<OptionsFakes::CWindow>("OptHardcoreCombo");
        // A value other than the initial 50, so that a default stored in place of the missing
        // slider's value would be noticed.
        Settings().SetVolumeMusic(40);
        // Stands for a root sheet that belongs to someone else, which the screen must leave in
        // place when it has no sheet of its own.
        OptionsFakes::CWindow sceneSheet;
        gui.root = &sceneSheet;
        OpenOptions();
        EXPECT_EQ(&sceneSheet, gui.root) << "without its sheet the screen leaves the scene's root sheet";
        // The identifier of the removed music slider: its event must pass without effect.
        Game().GetGameStates().DeliverGUIEvent(Ashgrave::COptionsScreen::kSliderMoved, 1050);
        Click(Ashgrave::COptionsScreen::kApplyButton);
        EXPECT_EQ("MainMenu", Current());
        EXPECT_EQ(&sceneSheet, gui.root) << "nor does it take the root sheet away on leaving";
        // The second entry within the pass checks that the missing controls are not reported
        // again.
        OpenOptions();
        Click(Ashgrave::COptionsScreen::kBackButton);
        EXPECT_EQ(40, Settings().GetVolumeMusic());
        EXPECT_EQ("Normal", Combo("OptDifficultyCombo").Selected());
        // The sheet's name is searched with its quotes, so that other log lines containing the
        // word do not count.
        for (const char* name : {"OptLODCombo", "OptVolumeMusicSlider", "OptBloomCombo", "\"Options\"",
                                 "OptHardcoreCombo"})
            EXPECT_EQ(throwing ? 0 : 1, log.Count(name)) << name << (throwing ? " (already reported)" : "");
        // A missing control is worth a log line but not an Error line, unlike a failed write.
        EXPECT_TRUE(Errors().empty());
    }
}

TEST_F(OptionsScreenTest, AFailedWriteKeepsTheScreenOpenWithAnErrorLine)
{
    struct SCase
    {
        const char* what;
        // Puts the files or the folder into a state in which saving fails; it runs before the
        // screen opens.
        std::function<void()> breakFiles;
    };
    // The broken text of the first case is built with an explicit length, because a plain C string
    // would end at the zero byte in its middle and the file would be an ordinary one.
    const SCase cases[] = {
        {"main.ini cannot be written",
         [&] { Write("Main.ini", std::string("[engine]\nDifficulty = Normal\nOther = a\0b\n", 42)); }},
        {"input.ini cannot be replaced",
         [&] {
             // Puts a sound main.ini back, so that the failure of this case comes from input.ini
             // alone.
             Write("Main.ini", "[engine]\nDifficulty = Normal\n");
             // A directory takes the file's name, and the file placed in it keeps it from being
             // empty, so it cannot simply be replaced or removed as an empty one could.
             std::filesystem::create_directory(folder + "/input.ini");
             Write("input.ini/old", "old");
         }},
        {"the project folder is gone",
         [&] { Game().SetProjectDirectory(folder + "/gone"); }},
    };
    for (const SCase& test : cases)
    {
        // Without this, an error of an earlier case could satisfy the checks of a later one.
        log.Clear();
        test.breakFiles();
        OpenOptions();
        Pick("OptDifficultyCombo", "Easy");
        Click(Ashgrave::COptionsScreen::kApplyButton);
        // The choice is in effect but not claimed saved: the screen stays.
        EXPECT_EQ("Easy", Settings().GetDifficulty()) << test.what;
        EXPECT_EQ("Options", Current()) << test.what;
        const std::vector<std::string> errors = Errors();
        // Fatal on purpose: `back()` on an empty list is undefined, so the test must stop here.
        ASSERT_FALSE(errors.empty()) << test.what;
        EXPECT_NE(std::string::npos, errors.back().find("were not saved")) << test.what;
        // A failed apply must not trap the player; going back still works.
        Click(Ashgrave::COptionsScreen::kBackButton);
        EXPECT_EQ("MainMenu", Current()) << test.what;
        // `remove_all` copes with all three cases, whether input.ini is a directory with content,
        // a file or not there at all.
        std::filesystem::remove_all(folder + "/input.ini");
        // The last case points the game at a folder that does not exist; the proper one is set
        // again after each case.
        Game().SetProjectDirectory(folder);
    }
}

TEST_F(OptionsScreenTest, AFailingWindowIsReportedAndTheFlowGoesOn)
{
    // The broken window takes the sheet's name, so the failure occurs while the screen handles its
    // own sheet. The state change must still complete in both directions, with one log line for
    // each.
    gui.Add<OptionsFakes::CBrokenWindow>("Options");
    OpenOptions();
    EXPECT_EQ("Options", Current());
    EXPECT_EQ(1, log.Count("failed while entering"));
    Click(Ashgrave::COptionsScreen::kBackButton);
    EXPECT_EQ("MainMenu", Current());
    EXPECT_EQ(1, log.Count("failed while leaving"));
}

/// The texts of the layout's windows, by window name.
std::map<std::string, std::string> LayoutTexts(const std::string& path)
{
    // Stays empty if the file does not load, which the caller must check; otherwise every label
    // would merely seem to be missing.
    std::map<std::string, std::string> texts;
    TiXmlDocument document(path);
    if (!document.LoadFile())
        return texts;
    // The windows still to be visited. An explicit stack replaces recursion, and the order of the
    // visits does not matter because the result is keyed by name.
    std::vector<TiXmlElement*> open = {document.RootElement()};
    while (!open.empty())
    {
        TiXmlElement* element = open.back();
        open.pop_back();
        for (TiXmlElement* child = element->FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
        {
            // TinyXML returns null for an absent attribute, so both pointers must be checked
            // before a string is made from them.
            const char* name = child->Attribute("name");
            const char* value = child->Attribute("value");
            if (child->ValueStr() == "Property" && name != nullptr && value != nullptr && std::string(name) == "Text")
                texts[element->Attribute("name")] = value;
            // Windows nest, so child windows are visited later with their own name; a text
            // property always belongs to the window directly around it.
            if (child->ValueStr() == "Window")
                open.push_back(child);
        }
    }
    return texts;
}

using TestSupport::IniValues;

/// One control as the player meets it: its label in the layout, what it
/// shows from the sample's main.ini, the change made to it and the one
/// main.ini key apply then writes ("" for a control that writes none).
struct SOptionsSettingCase
{
    const char* widget;
    const char* label;
    const char* shows;   ///< the selected item; for a slider, the percent beside it
    // Null marks the row as a slider, and the test then uses `value` instead.
    const char* pick;    ///< the item picked (combo boxes)
    float value;         ///< the slider's new value (sliders)
    // An empty key marks a read-only control, for which the test expects no change in the file.
    const char* key;     ///< "section/key"
    // The text as it stands in the file, which can differ from the item: full screen "On" is
    // written as "1".
    const char* written;
};

// The keys must match the file letter by letter, including the spelling of "VegetatiomAnimation".
// Each row changes its control to something other than what it shows, since an unchanged value
// would leave no difference to find.
const SOptionsSettingCase kOptionsSettings[] = {
    {"OptDifficultyCombo", "Difficulty", "Normal", "Hard", 0, "engine/Difficulty", "Hard"},
    {"OptHardcoreCombo", "Hardcore", "Off", "On", 0, "engine/Hardcore", "On"},
    {"OptLODCombo", "Level of detail", "High", "Low", 0, "engine/LOD", "Low"},
    {"OptMouseSensSlider", "Mouse sensitivity", "50%", nullptr, 0.25f, "engine/MouseSensitivity", "25"},
    {"OptVolumeDialogSlider", "Old-film look", "70%", nullptr, 0.4f, "engine/SepiaPercent", "40"},
    // No renderer lists the configured 1024 x 768: the box adds it.
    {"OptResolutionCombo", "Resolution", "1024 x 768", "1920 x 1080", 0, "graphics/Resolution", "1920 x 1080"},
    {"OptFSSACombo", "Anti-aliasing", "High", "Medium", 0, "graphics/FSAA", "Level 4"},
    {"OptFullScreenCombo", "Full screen", "Off", "On", 0, "graphics/Fullscreen", "1"},
    {"OptVegetationCombo", "Vegetation animation", "On", "Off", 0, "graphics/VegetatiomAnimation", "Off"},
    {"OptDetailedCombo", "Post-process details", "High", "Low", 0, "graphics/PostProcessEffectsDetails", "Low"},
    {"OptLightingCombo", "Lighting", "High", "Medium", 0, "graphics/LightingDetails", "Medium"},
    {"OptShadowingCombo", "Shadows", "High", "None", 0, "graphics/ShadowingDetails", "None"},
    {"OptTextureCombo", "Textures", "High", "Low", 0, "graphics/TextureDetails", "Low"},
    {"OptFXDetailsCombo", "Effects", "High", "Medium", 0, "graphics/FXDetails", "Medium"},
    {"OptAddAnimationsCombo", "Extra animations", "On", "Off", 0, "graphics/AdditionalAnimations", "Off"},
    {"OptRagdollCombo", "Ragdolls", "On", "Off", 0, "physics/Ragdolls", "Off"},
    {"OptRagdollIntCombo", "Ragdoll interaction", "High", "Low", 0, "physics/RagdollInteraction", "Low"},
    {"OptSoundCompCombo", "Sound hardware", "Off", "On", 0, "sound/Driver", "Generic Hardware"},
    {"OptVolumeOveralSlider", "Overall volume", "80%", nullptr, 0.3f, "sound/VolumeOverall", "30"},
    {"OptVolumeMusicSlider", "Music volume", "50%", nullptr, 0.2f, "sound/VolumeMusic", "20"},
    {"OptVolumeBkgSlider", "Background volume", "50%", nullptr, 0.1f, "sound/VolumeBackground", "10"},
    {"OptVolumeFxSlider", "Effects volume", "60%", nullptr, 0.9f, "sound/VolumeFX", "90"},
    // Read-only: they show main.ini's value and apply stores nothing of theirs.
    {"OptBloomCombo", "Bloom", "Off", "On", 0, "", ""},
    {"OptDistortionCombo", "Distortion", "On", "Off", 0, "", ""},
};

TEST_F(OptionsScreenTest, EachLabelledControlShowsMainIniAndApplyWithOneChangeWritesOnlyItsKey)
{
    const std::map<std::string, std::string> labels =
        LayoutTexts(TestSupport::SampleFolder() + "/Media/GUI/Options.layout");
    ASSERT_FALSE(labels.empty()) << "Options.layout does not parse";
    // The sample's main.ini with an anti-aliasing key (it leaves the level
    // to the engine) and bloom off, so that every control has a key to write.
    std::string sample = TestSupport::ReadFile(TestSupport::SampleFolder() + "/Bin/Main.ini");
    // The position must be checked before it is used: adding 12 to the "not found" value wraps
    // round to 11, and the line would silently land in the wrong place.
    ASSERT_NE(std::string::npos, sample.find("\n[graphics]\n"));
    // The searched text is 12 characters long with its two line ends, so the new key becomes the
    // first line of the section.
    sample.insert(sample.find("\n[graphics]\n") + 12, "FSAA = Level 8\n");
    ASSERT_NE(std::string::npos, sample.find("\nBloom = On\n"));
    // The replaced text has 12 characters as well; both line ends are put back, so the
    // neighbouring lines stay intact.
    sample.replace(sample.find("\nBloom = On\n"), 12, "\nBloom = Off\n");
    // Replaces the fixture's modes by a list without the sample's configured size but with the
    // size that the resolution row picks.
    graphics.systems.clear();
    graphics.systems.push_back(std::make_unique<OptionsFakes::CRenderSystem>(
        Texts{"1280 x 1024 @ 32-bit colour", "1920 x 1080 @ 32-bit colour"}));

    for (const SOptionsSettingCase& test : kOptionsSettings)
    {
        const auto label = labels.find(std::string(test.widget) + "Label");
        EXPECT_TRUE(label != labels.end() && label->second == test.label)
            << test.widget << " is not labelled \"" << test.label << "\"";
        Write("Main.ini", sample);
        // Each row starts from the same file, freshly loaded, so the change of one row cannot show
        // up in the next.
        Settings().LoadSettings();
        // Must follow the loading, so that each row starts with a known preset whatever loading
        // leaves there.
        Settings().SetProfile("High");
        const std::map<std::string, std::string> before = IniValues(MainIni());
        OpenOptions();
        if (test.pick != nullptr)
        {
            EXPECT_EQ(test.shows, Combo(test.widget).Selected()) << test.widget;
            if (std::string(test.key).empty())
                Combo(test.widget).SetText(test.pick);   // the box is disabled: no item to pick
            else
                Pick(test.widget, test.pick);
        }
        else
        {
            // Cuts the six letters of "Slider" from the name and appends "Value":
            // `OptMouseSensSlider` becomes `OptMouseSensValue`, the text beside the slider.
            EXPECT_EQ(test.shows, TextOf(std::string(test.widget).replace(std::strlen(test.widget) - 6, 6, "Value")))
                << test.widget;
            Slider(test.widget).value = test.value;
        }
        Click(Ashgrave::COptionsScreen::kApplyButton);
        // Fatal, because a screen that stayed open would give the following rows a wrong starting
        // state.
        ASSERT_EQ("MainMenu", Current()) << test.widget;

        // Collects the differences in two passes: the first finds keys that are new or have
        // another value, the second finds keys that vanished, which a walk over the new file alone
        // would miss.
        std::map<std::string, std::string> changed;
        const std::map<std::string, std::string> after = IniValues(MainIni());
        for (const auto& value : after)
            if (before.count(value.first) == 0 || before.at(value.first) != value.second)
                changed.insert(value);
        for (const auto& value : before)
            if (after.count(value.first) == 0)
                changed[value.first] = "<gone>";
        std::map<std::string, std::string> expected;
        if (*test.key != '\0')
            expected[test.key] = test.written;
        // Comparing the full set of differences shows both that the key was written and that
        // nothing else was touched. For the read-only boxes both sides must be empty.
        EXPECT_EQ(expected, changed) << test.widget;
        // Only a new level of detail makes the graphics preset "Custom".
        const bool lod = std::string(test.widget) == "OptLODCombo";
        EXPECT_EQ(lod ? "Custom" : "High", Settings().GetProfile()) << test.widget;
    }
}

}
