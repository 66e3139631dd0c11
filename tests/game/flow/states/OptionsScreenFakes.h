/*
 * Runs the options and key configuration screens inside a real game manager, with in-memory
 * windows, graphics and sound in place of the engine. The fixture's SetUp hands the fakes to the
 * manager, builds the flow states, plugs both screens in and moves to "MainMenu". A test then adds
 * windows by name, moves to a screen and calls Click, which sends a widget id through the game
 * states to the current screen. The screen finds its windows by name in the fake GUI, and the test
 * reads their fields back. The game manager is one object shared by the tests, so its settings are
 * restored both before and after each of them.
 */
#ifndef TESTS_GAME_OPTIONSSCREENFAKES_H
#define TESTS_GAME_OPTIONSSCREENFAKES_H

// What the options and key configuration screens meet: a GUI of named
// windows (plain windows, combo boxes and sliders) that records the
// screen-wide calls and whether each came inside the GUI's context, and a
// graphics interface with render systems offering video modes.

#include "tests/game/support/GameGraphicsFakes.h"
#include "tests/game/support/GameShellFakes.h"
#include "tests/game/support/RecordingWindowFakes.h"
#include "tests/support/StubGUIInterface.h"

#include "game/flow/GameManager.h"
#include "game/flow/states/GameStates.h"
#include "game/flow/states/screens/KeyConfigScreen.h"
#include "game/flow/states/screens/OptionsScreen.h"

#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

#include <Core/ApiError.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUICombobox.h>
#include <TorvaneApi/GraphicsRenderTargets.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace OptionsFakes
{

/// A plain window.
using CWindow = GameFakes::TSwitchedWindow<TorvaneApi::IGUIWindow>;

/// A window whose every operation fails, as one gone from under its wrapper.
class CBrokenWindow : public CStubGUIWindow<TorvaneApi::IGUIWindow>
{
};

/// A slider keeping its value.
class CSlider : public GameFakes::TSwitchedWindow<TorvaneApi::IGUISlider>
{
public:
    float GetCurrentValue() override { return value; }
    // With a maximum of 1, slider positions are fractions, so a percentage has to be scaled before
    // it is set and after it is read.
    float GetMaxValue() override { return 1.0f; }
    float GetClickStep() override { return 0.0f; }
    TorvaneApi::IGUIThumb* GetThumb() override { return nullptr; }
    void InitialiseComponents() override {}
    void SetMaxValue(float) override {}
    // Stores the value as given, without limiting it to the maximum, so a test sees exactly what
    // the screen passed.
    void SetCurrentValue(float theValue) override { value = theValue; }
    void SetClickStep(float) override {}

    // Lies below the range of a slider, so a test can tell one that was not set from one set to 0.
    float value = -1.0f;
};

/// A combo box as CEGUI keeps one: items sorted by text while sorting is
/// on, a search that starts after the item given, and a selected item's
/// text shown in the box.
class CCombobox : public GameFakes::TFakeItemList<GameFakes::TSwitchedWindow<TorvaneApi::IGUICombobox>>
{
public:
    bool IsPushed() override { return false; }
    bool GetSingleClickEnabled() override { return false; }
    bool IsDropDownListVisible() override { return false; }
    TorvaneApi::IGUIEditbox* GetEditbox() override { return nullptr; }
    TorvaneApi::IGUIPushButton* GetPushButton() override { return nullptr; }
    TorvaneApi::IGUIDroplist* GetDropDownList() override { return nullptr; }
    bool HasInputFocus() override { return false; }
    bool IsReadOnly() override { return true; }
    bool IsTextValid() override { return true; }
    std::string GetValidationString() override { return std::string(); }
    unsigned int GetCaratIndex() override { return 0; }
    unsigned int GetSelectionStartIndex() override { return 0; }
    unsigned int GetSelectionEndIndex() override { return 0; }
    unsigned int GetSelectionLength() override { return 0; }
    unsigned int GetMaxTextLength() override { return 0; }
    /// Fails for an index outside the list, as the engine's combo box does.
    TorvaneApi::IGUIListboxItem* GetItem(unsigned int index) override
    {
        // The index is unsigned, so this one comparison also catches a negative number converted
        // to it. With three items, 0 to 2 are valid and 3 throws; an empty list throws for any
        // index.
        if (index >= items.size())
            throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "no item " + std::to_string(index), "CCombobox::GetItem",
                                       "OptionsScreenFakes", __LINE__);
        return items[index].get();
    }
    // Answers the first item whose flag is set, or null when none is selected.
    TorvaneApi::IGUIListboxItem* GetSelectedItem() override
    {
        for (const auto& item : items)
            if (item->selected)
                return item.get();
        return nullptr;
    }
    // For an item that is not in the list, or for null, the answer is the number of items, an
    // index that GetItem refuses.
    unsigned int GetItemIndex(TorvaneApi::IGUIListboxItem* item) override { return IndexOf(item); }
    bool IsSortedEnabled() override { return sorting; }
    TorvaneApi::IGUIListboxItem* FindItemWithText(const std::string& itemText,
                                                  TorvaneApi::IGUIListboxItem* start) override
    {
        // Starts one past the given item, so passing the last hit finds the next one. With texts
        // A, B, A and the first A as start, the search begins at 1 and finds index 2. A start item
        // outside the list leaves nothing to search and gives null.
        for (std::size_t index = start != nullptr ? IndexOf(start) + 1 : 0; index < items.size(); ++index)
            if (items[index]->text == itemText)
                return items[index].get();
        return nullptr;
    }
    bool IsItemInList(TorvaneApi::IGUIListboxItem* item) override { return IndexOf(item) < items.size(); }
    void ShowDropList() override {}
    void HideDropList() override {}
    void SetSingleClickEnabled(bool) override {}
    void SetReadOnly(bool) override {}
    void SetValidationString(const std::string&) override {}
    void SetCaratIndex(unsigned int) override {}
    void SetSelection(unsigned int, unsigned int) override {}
    void SetMaxLength(unsigned int) override {}
    void ActivateEditBox() override {}
    TorvaneApi::IGUIListboxItem* AddItem(const std::string& itemText, int id) override
    {
        auto item = std::make_unique<GameFakes::CFakeListItem>(itemText, static_cast<unsigned int>(id));
        auto at = items.end();
        // The position comes from a binary search, so the items must already be in text order when
        // sorting is on. The order is that of characters, not of numbers: "1024 x 768" goes before
        // "800 x 600". An item whose text is already there goes behind its equals.
        if (sorting)
            at = std::upper_bound(items.begin(), items.end(), itemText,
                                  [](const std::string& a, const auto& b) { return a < b->text; });
        // The list owns the item and the caller gets a plain pointer. Later insertions move the
        // owning pointers but not the items, so it stays valid while the item is in the list.
        return items.insert(at, std::move(item))->get();
    }
    // Changes how later items are inserted and leaves the present ones where they are. Sorting has
    // to be switched on before filling the list.
    void SetSortingEnabled(bool setting) override { sorting = setting; }
    // GetItem throws for a bad index before anything is changed, so the earlier selection survives
    // the failure.
    void SetItemSelectState(unsigned int index, bool state) override { SetItemSelectState(GetItem(index), state); }
    void SetItemSelectState(TorvaneApi::IGUIListboxItem* item, bool state) override
    {
        // Clears the whole list first, so at most one item is selected at a time. A null item
        // therefore just removes the selection.
        for (const auto& each : items)
            each->selected = false;
        if (item == nullptr)
            return;
        item->SetSelected(state);
        // The box takes the item's text on selecting. Deselecting leaves the old text in the box,
        // so the box text and Selected() can differ.
        if (state)
            text = item->GetText();
    }
    void UpdateListItemData() override {}

    /// The items' texts in list order.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& item : items)
            texts.push_back(item->text);
        return texts;
    }
    /// The selected item's text, "" without one.
    std::string Selected() const
    {
        // Reads the items' flags and not the box text, so it shows whether an item was really
        // selected or the text merely set.
        for (const auto& item : items)
            if (item->selected)
                return item->text;
        return std::string();
    }

    bool sorting = false;

private:
    std::size_t IndexOf(TorvaneApi::IGUIListboxItem* item) const
    {
        // Compares addresses, not texts, so two items with the same text are told apart. Runs off
        // the end to items.size() when nothing matches, and the callers rely on that value to mean
        // absent.
        std::size_t index = 0;
        while (index < items.size() && items[index].get() != item)
            ++index;
        return index;
    }
};

/// A GUI of named windows; a name it does not hold answers null, or throws
/// as the real GUI does when `throwOnMissing` is set.
class CScreenGUI : public CStubGUIInterface
{
public:
    /// Adds a window of that kind and name.
    template <class Window>
    Window& Add(const std::string& name)
    {
        auto window = std::make_unique<Window>();
        // The reference is taken before the pointer is moved into the map. It stays valid until
        // the window is removed or another one is added under the same name, which destroys the
        // old window.
        Window& added = *window;
        windows[name] = std::move(window);
        return added;
    }
    /// The window of that name as a `Window` (null when absent).
    template <class Window>
    Window* Get(const std::string& name)
    {
        auto found = windows.find(name);
        // The cast gives null for a window of another kind too, so null does not prove that the
        // name is free.
        return found == windows.end() ? nullptr : dynamic_cast<Window*>(found->second.get());
    }
    /// Takes the window of that name away.
    void Remove(const std::string& name) { windows.erase(name); }

    // Counts instead of setting a flag, so contexts may be nested: after two enters and one leave
    // the GUI still counts as inside.
    void EnterContext() override { ++depth; }
    void LeaveContext() override { --depth; }
    TorvaneApi::IGUIWindow* WindowGet(const std::string& name) override
    {
        // Noted before the lookup, so asking for a missing window outside the context is recorded
        // too, even when the lookup throws. Lookups are not added to `calls`, which keeps that
        // list short enough to compare whole.
        Note();
        auto found = windows.find(name);
        if (found != windows.end())
            return found->second.get();
        if (throwOnMissing)
            Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Unknown window " + name, "CScreenGUI::WindowGet", "GUI", __LINE__);
        return nullptr;
    }
    void SetRootSheet(TorvaneApi::IGUIWindow* sheet) override
    {
        Note();
        // Keeps the pointer without owning it. Null is a normal value here: a screen passes it to
        // take its sheet away.
        root = sheet;
        calls.push_back("SetRootSheet");
    }
    void SignalRedraw() override
    {
        Note();
        calls.push_back("SignalRedraw");
    }
    void MouseCursorShow() override
    {
        Note();
        calls.push_back("MouseCursorShow");
    }

    std::map<std::string, std::unique_ptr<TorvaneApi::IGUIWindow>> windows;
    // A marker that differs from null, so a test can tell a root set to null from one left
    // untouched. It points at no window and may be compared but not dereferenced.
    TorvaneApi::IGUIWindow* root = reinterpret_cast<TorvaneApi::IGUIWindow*>(1);   ///< never set
    std::vector<std::string> calls;
    bool throwOnMissing = false;
    int depth = 0;
    bool outsideContext = false;

private:
    // Once a call has come outside the context the flag stays set, so a test can check it at the
    // end and still catch an early one.
    void Note() { outsideContext = outsideContext || depth <= 0; }
};

/// A render system offering the video modes it is given.
class CRenderSystem : public TorvaneApi::IRenderSystem
{
public:
    explicit CRenderSystem(std::vector<std::string> theModes) : modes(std::move(theModes)) {}
    TorvaneApi::IRenderSystemCapabilities* GetCapabilities() override { return nullptr; }
    void Reinitialize() override {}
    void Shutdown() override {}
    Core::CCollection<std::string, TorvaneApi::CConfigOption> GetConfigOptions() override
    {
        // Built anew on each call from `modes`, so a test may change the modes between two visits
        // of a screen.
        Core::CCollection<std::string, TorvaneApi::CConfigOption> options;
        auto* other = new TorvaneApi::CConfigOption;
        other->name = "Colour Depth";
        // Has the form of a resolution, so it stays off the list only if the screen picks the
        // option by its name and not by the look of its values.
        other->possibleValues = {"3200 x 2000"};   // not a video mode: never listed
        options.AddInstance(other->name, other);
        auto* video = new TorvaneApi::CConfigOption;
        video->name = "Video Mode";
        video->possibleValues = modes;
        options.AddInstance(video->name, video);
        return options;
    }

    std::vector<std::string> modes;
};

/// The graphics of the game tests with render systems of their own.
class CGraphics : public GameGraphicsFakes::CGraphics
{
public:
    std::vector<TorvaneApi::IRenderSystem*> RenderSystemGetAll() override
    {
        // Lets a test make the query fail as a whole, which is a different case from an empty list
        // of render systems.
        if (renderSystemsFail)
            Core::ThrowApiError(Core::E_INVALID_OPERATION, "No renderer", "CGraphics::RenderSystemGetAll", "Graphics",
                                __LINE__);
        std::vector<TorvaneApi::IRenderSystem*> all;
        // The caller gets plain pointers while `systems` keeps ownership, so they are good until a
        // test removes those entries.
        for (auto& system : systems)
            all.push_back(system.get());
        return all;
    }

    // Empty until a test adds a render system, so by default there are no video modes to offer.
    std::vector<std::unique_ptr<CRenderSystem>> systems;
    bool renderSystemsFail = false;
};

/// The game singleton with a project folder, a log, the fakes above and
/// its flow states built, the two screens plugged in; "MainMenu" current.
class COptionsScreensTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        // The game manager outlives the single test. Resetting it and the settings here as well as
        // in TearDown gives a known start even after a test that did not use this fixture.
        GameShellFakes::ResetGameManager();
        RestoreSettings();
        Ashgrave::CGameManager& theGame = Ashgrave::GetRPGGameManager();
        theGame.SetProjectDirectory(folder);
        theGame.SetGameLog(&log);
        Ashgrave::SModuleInterfaces found;
        found.gui = &gui;
        found.graphics = &graphics;
        found.sound = &sound;
        // The fakes are handed over before the states are built and the screens created, so the
        // interfaces are in place for whatever those look up.
        theGame.SetInterfaces(found);
        Ashgrave::CGameStates& states = theGame.GetGameStates();
        states.InitilizeStates();
        auto optionsScreen = std::make_unique<Ashgrave::COptionsScreen>(theGame);
        // The plain pointer has to be taken before the move, which leaves optionsScreen empty. The
        // game states own the screen from then on; the same goes for `keys` below.
        options = optionsScreen.get();
        states.SetScreen("Options", std::move(optionsScreen));
        auto keysScreen = std::make_unique<Ashgrave::CConfigKeysScreen>(theGame);
        keys = keysScreen.get();
        states.SetScreen("KeyConfig", std::move(keysScreen));
        // Gives the screens a state to return to: a screen opened straight from here goes back to
        // "MainMenu".
        states.MoveToState("MainMenu");
    }
    void TearDown() override
    {
        // Runs while the log, GUI, graphics and sound still exist. They are members of the fixture
        // and are destroyed after TearDown, whereas the manager that was given their addresses
        // lives on.
        GameShellFakes::ResetGameManager();
        RestoreSettings();
        // Drops the bindings a test captured, so they do not leak into the next one. A test that
        // needs the default keys has to bind them itself.
        Ashgrave::GetRPGGameManager().GetKeyBindings() = Ashgrave::CKeyBindings();
        Ashgrave::GetRPGGameManager().SetProjectDirectory(std::string());
        // Comes last, after the manager has let go of the project folder that belongs to the base
        // fixture.
        TempFolderTest::TearDown();
    }

    /// The singleton's settings back at their initial values, for the tests after this one.
    static void RestoreSettings()
    {
        Ashgrave::CSettingsManager& settings = Ashgrave::GetRPGGameManager().GetSettings();
        // Walks a list of member function pointers that share one signature and calls each with
        // the same value. A setting that a test changes but this function leaves out would carry
        // over into the tests that follow.
        for (void (Ashgrave::CSettingsManager::*set)(std::string) :
             {&Ashgrave::CSettingsManager::SetLOD, &Ashgrave::CSettingsManager::SetLightingDetails,
              &Ashgrave::CSettingsManager::SetShadowingDetails, &Ashgrave::CSettingsManager::SetTextureDetails,
              &Ashgrave::CSettingsManager::SetFXDetails, &Ashgrave::CSettingsManager::SetPostProcessEffectsDetails,
              &Ashgrave::CSettingsManager::SetRagdollInteraction})
            (settings.*set)("High");
        for (void (Ashgrave::CSettingsManager::*set)(std::string) :
             {&Ashgrave::CSettingsManager::SetFullscreen, &Ashgrave::CSettingsManager::SetVegetationAnimation,
              &Ashgrave::CSettingsManager::SetAdditionalAnimations, &Ashgrave::CSettingsManager::SetRagdolls})
            (settings.*set)("On");
        settings.SetBloom("On");
        settings.SetDistortion("On");
        settings.SetProfile(std::string());
        settings.SetDifficulty("Normal");
        settings.SetHardcore("Off");
        settings.SetResolution("1600 x 900");
        settings.SetFSAA("Level 8");
        settings.SetSoundDriver("Generic Software");
        settings.SetMouseSensitivity(50);
        settings.SetSepiaPercent(70);
        settings.SetVolumeOverall(80);
        settings.SetVolumeMusic(50);
        settings.SetVolumeBackground(50);
        settings.SetVolumeFX(60);
        settings.SetVolumeDialog(65);
    }

    Ashgrave::CGameManager& Game() { return Ashgrave::GetRPGGameManager(); }
    Ashgrave::CSettingsManager& Settings() { return Game().GetSettings(); }
    Ashgrave::CKeyBindings& Bindings() { return Game().GetKeyBindings(); }
    std::string Current() const { return GameShellFakes::CurrentStateName(); }
    // Sends just the id, to whichever state is current, and does not look for a window. A click on
    // a removed button can therefore still be simulated. Both screens are driven with the same
    // event number.
    void Click(int widgetId) { Game().GetGameStates().DeliverGUIEvent(Ashgrave::COptionsScreen::kClicked, widgetId); }
    /// The Error lines of the log.
    std::vector<std::string> Errors() const
    {
        // Gathers them afresh on each call and in log order, so errors.back() is the latest one.
        std::vector<std::string> errors;
        for (const TestSupport::CMemoryLog::Line& line : log.Lines())
            if (line.second == Core::LMT_ERROR)
                errors.push_back(line.first);
        return errors;
    }

    TestSupport::CMemoryLog log;
    CScreenGUI gui;
    CGraphics graphics;
    GameGraphicsFakes::CSound sound;
    // These two do not own the screens. They are null until SetUp has run and point at objects
    // held by the game states, so they must not be used once those screens are replaced.
    Ashgrave::COptionsScreen* options = nullptr;
    Ashgrave::CConfigKeysScreen* keys = nullptr;
};

}

#endif
