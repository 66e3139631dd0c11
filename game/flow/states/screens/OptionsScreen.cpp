/*
 * Runs the options sheet over the paused game. On entry it fills each control from the settings
 * and records in `filled` what the control then shows. Apply reads the controls back, calls the
 * setters only where the reading differs from that record, and then saves the settings. Between
 * the two, a moved slider updates its percent text, and a live one stores its setting at once. The
 * record is therefore valid only after a fill, and both sides must read a widget in the same way.
 */
#include "game/flow/states/screens/OptionsScreen.h"

#include "game/flow/GameManager.h"
#include "game/flow/states/GameStates.h"
#include "game/flow/states/screens/HudWindowMoves.h"
#include "game/flow/states/screens/OptionsControls.h"
#include "game/flow/states/screens/ScreenFlow.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUICombobox.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsRenderTargets.h>
#include <TorvaneApi/HeldContext.h>

#include <cmath>
#include <cstdlib>

namespace Ashgrave
{

namespace
{

const char* const kOptionsSheet = "Options";
// Used both to move to the key configuration and to recognise the return from it, so it must equal
// that state's name.
const char* const kOptionsFromKeys = "KeyConfig";
const char* const kOptionsVideoMode = "Video Mode";

/// A render system's copy of its configuration options, whose records the
/// caller owns: released however the walk over it ends.
struct SOptionsConfigCopy
{
    Core::CCollection<std::string, TorvaneApi::CConfigOption> options;
    ~SOptionsConfigCopy() { options.Release(); }
};

/// The percent a slider (range 0 to 1) stands for, truncated toward zero;
/// false for a value that is no number.
bool OptionsSliderPercent(TorvaneApi::IGUISlider& slider, int& percent)
{
    // In float, as the slider keeps it: 0.7 reads back as 70, 0.999 as 99.
    const float value = slider.GetCurrentValue() * 100.0f;
    // Converting an infinity or a not-a-number to int is undefined, so such a value is refused
    // first and percent keeps what the caller put in it.
    if (!std::isfinite(value))
        return false;
    percent = static_cast<int>(value);
    return true;
}

/// Adds an item with the sheets' selection look.
void AddOptionsItem(TorvaneApi::IGUICombobox& combo, const std::string& text, int id)
{
    // When no item comes back there is nothing to style, and the entry is simply left out.
    if (TorvaneApi::IGUIListboxItem* item = combo.AddItem(text, id))
        item->SetSelectionBrushImage("SelectionImage", "SelectionItemImage");
}

/// The first item; null for an empty list (whose GetItem(0) fails).
TorvaneApi::IGUIListboxItem* FirstOptionsItem(TorvaneApi::IGUICombobox& combo)
{
    return combo.GetItemCount() == 0 ? nullptr : combo.GetItem(0);
}

/// Selects the item of exactly that text, or the first item when none has it.
void SelectOptionsItem(TorvaneApi::IGUICombobox& combo, const std::string& text)
{
    TorvaneApi::IGUIListboxItem* first = FirstOptionsItem(combo);
    if (first == nullptr)
        return;
    // The search starts after the given item, so a text held by the first item is not found. The
    // fallback then selects that same first item, which gives the right result.
    TorvaneApi::IGUIListboxItem* found = combo.FindItemWithText(text, first);
    combo.SetItemSelectState(found != nullptr ? found : first, true);
}

/// Whether an item has exactly that text: the first, or one after it.
bool HasOptionsItem(TorvaneApi::IGUICombobox& combo, const std::string& text)
{
    TorvaneApi::IGUIListboxItem* first = FirstOptionsItem(combo);
    return first != nullptr && (first->GetText() == text || combo.FindItemWithText(text, first) != nullptr);
}

/// True for a combo box without items.
bool IsEmptyOptionsList(TorvaneApi::IGUIWindow& window)
{
    // A window that is no combo box gives a null cast and counts as not empty.
    auto* combo = dynamic_cast<TorvaneApi::IGUICombobox*>(&window);
    return combo != nullptr && combo->GetItemCount() == 0;
}

}

COptionsScreen::COptionsScreen(CGameManager& theGame) : game(theGame), windows(theGame, "options") {}

// Remembers where Back and Apply lead. Coming from the pause menu, going to the keys and back
// again leaves the pause menu as the target; taking "KeyConfig" instead would send Back to the
// keys. The state is only pointed to, so it must still exist when the screen is left. Every entry
// fills the controls again, so edits not yet applied do not survive the visit to the keys.
void COptionsScreen::Enter(Core::CLogicState* previous)
{
    // Coming back from the key configuration keeps the state of the earlier visit.
    if (previous == nullptr || previous->GetName() != kOptionsFromKeys)
        returnState = previous;
    windows.Guarded("entering", [this] { Open(); });
}

void COptionsScreen::Open()
{
    OpenOverPausedGame(game, windows, kOptionsSheet);
    TorvaneApi::IGUIInterface* gui = game.GetGUI();
    if (gui == nullptr)
        return;
    // Held until the end of the function, so the whole fill runs within one hold of the interface.
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    FillControls(*gui);
}

void COptionsScreen::Leave(Core::CLogicState*)
{
    windows.Guarded("leaving", [this] { windows.HideSheet(kOptionsSheet); });
}

void COptionsScreen::OnGUIEvent(int id, int widgetId)
{
    windows.Guarded("handling a GUI event", [this, id, widgetId] { HandleGUIEvent(id, widgetId); });
}

// Acts on two kinds of event, slider moves and clicks, and ignores the rest. The slider branch
// returns early because its identifiers belong to sliders, not to the buttons below.
void COptionsScreen::HandleGUIEvent(int id, int widgetId)
{
    if (id == kSliderMoved)
    {
        ApplySlider(widgetId);
        return;
    }
    if (id != kClicked)
        return;
    switch (widgetId)
    {
    case kApplyButton:
        // The screen is left only when the settings were saved; otherwise the player stays and can
        // try again.
        if (Apply())
            Return();
        break;
    case kBackButton:
        // Calls no setter and saves nothing.
        Return();
        break;
    case kKeysButton:
        game.GetGameStates().MoveToState(kOptionsFromKeys);
        break;
    default:
        break;
    }
}

void COptionsScreen::FillControls(TorvaneApi::IGUIInterface& gui)
{
    // Drops the record of an earlier visit, so a control that cannot be filled this time is not
    // compared with an old reading.
    filled.clear();
    for (const SOptionsControl* control : OptionsFillOrder())
    {
        switch (control->kind)
        {
        case EOptionsControlKind::Combo:
            FillCombo(gui, *control);
            break;
        case EOptionsControlKind::Slider:
            FillSlider(gui, *control);
            break;
        case EOptionsControlKind::Resolution:
            FillResolutions(gui, *control);
            break;
        case EOptionsControlKind::ReadOnly:
            // Shown for the player to read; the screen has no say over them.
            if (TorvaneApi::IGUICombobox* combo = FillCombo(gui, *control))
                combo->Disable();
            break;
        }
    }
}

// Refills one box and returns it, or null when the sheet has no such combo box. Serves the
// read-only rows too, which the caller then disables.
TorvaneApi::IGUICombobox* COptionsScreen::FillCombo(TorvaneApi::IGUIInterface& gui, const SOptionsControl& control)
{
    TorvaneApi::IGUICombobox* combo = windows.FindAs<TorvaneApi::IGUICombobox>(gui, control.widget);
    if (combo == nullptr)
        return nullptr;
    // Without this, each new visit would add the same items again.
    combo->ResetList();
    for (std::size_t index = 0; index < control.items.size(); ++index)
        AddOptionsItem(*combo, control.items[index], static_cast<int>(index));
    const std::string stored = (game.GetSettings().*control.getText)();
    SelectOptionsItem(*combo, ShownOptionText(control.translation, stored));
    // Records the text shown, not the setting. A stored "Level 16" shows "None" and is recorded as
    // "None", so an untouched box reads as unchanged and the setting keeps "Level 16".
    filled[control.widget] = combo->GetText();
    return combo;
}

void COptionsScreen::FillSlider(TorvaneApi::IGUIInterface& gui, const SOptionsControl& control)
{
    TorvaneApi::IGUISlider* slider = windows.FindAs<TorvaneApi::IGUISlider>(gui, control.widget);
    if (slider == nullptr)
        return;
    // A setting of 70 becomes the position 0.7.
    slider->SetCurrentValue(static_cast<float>((game.GetSettings().*control.getPercent)()) / 100.0f);
    // Read back as apply will read it, so an untouched slider compares equal.
    int percent = 0;
    if (!OptionsSliderPercent(*slider, percent))
        return;
    // Kept as text so that sliders and combo boxes share one map; apply must build the same text
    // from its own reading.
    filled[control.widget] = std::to_string(percent);
    ShowPercent(gui, control, percent);
}

void COptionsScreen::ShowPercent(TorvaneApi::IGUIInterface& gui, const SOptionsControl& control, int percent)
{
    if (control.valueWidget == nullptr)
        return;
    if (TorvaneApi::IGUIWindow* text = windows.Find(gui, control.valueWidget))
        text->SetText(OptionsPercentText(percent));
}

// Gathers the sizes from every render system, adds the configured one if it is absent, and selects
// it. Without graphics, or after a failed listing, the configured size may be the only item.
void COptionsScreen::FillResolutions(TorvaneApi::IGUIInterface& gui, const SOptionsControl& control)
{
    TorvaneApi::IGUICombobox* combo = windows.FindAs<TorvaneApi::IGUICombobox>(gui, control.widget);
    if (combo == nullptr)
        return;
    // With sorting on, an item's identifier tells the order of adding, not its place in the list.
    // Nothing here relies on it: the box is read by its text.
    combo->SetSortingEnabled(true);
    combo->ResetList();
    int nextId = 0;
    if (TorvaneApi::IGraphicsInterface* graphics = game.GetGraphics())
    {
        try
        {
            const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
            for (TorvaneApi::IRenderSystem* system : graphics->RenderSystemGetAll())
            {
                // One copy per render system, released at the end of each round and also when an
                // exception leaves the loop.
                SOptionsConfigCopy copy{system->GetConfigOptions()};
                for (TorvaneApi::CConfigOption* option = copy.options.GetFirstInstance(); option != nullptr;
                     option = copy.options.GetNextInstance())
                {
                    if (option->name != kOptionsVideoMode)
                        continue;
                    for (const std::string& mode : option->possibleValues)
                        AddResolution(*combo, mode, nextId);
                }
            }
        }
        catch (const Core::CCoreException& failure)
        {
            // Modes added before the failure stay in the list, and the steps below still run.
            Warn("The video modes could not be listed: " + failure.GetDescription());
        }
    }
    // The size in force is offered even when no renderer lists it (a
    // window narrower than the listed modes), so an untouched box keeps it.
    const std::string configured = game.GetSettings().GetResolution();
    // A configured "1024 x 768" is too narrow for AddResolution and enters the list only here. An
    // empty setting adds nothing; the first item is then shown and recorded, so it is not stored
    // unless the player picks another.
    if (!configured.empty() && !HasOptionsItem(*combo, configured))
        AddOptionsItem(*combo, configured, nextId++);
    SelectOptionsItem(*combo, configured);
    filled[control.widget] = combo->GetText();
}

void COptionsScreen::AddResolution(TorvaneApi::IGUICombobox& combo, const std::string& videoMode, int& nextId) const
{
    if (videoMode.find_first_of("32") == std::string::npos)
        return;
    // "1280 x 1024 @ 32-bit colour": the size ends one character before the "@".
    std::string size = videoMode;
    // In "1280 x 1024 @ 32-bit colour" the "@" is at index 12, so the first 11 characters, "1280 x
    // 1024", are kept. A text without "@" is taken whole, and one starting with it leaves an empty
    // size, which the search for "x" then rejects.
    const std::string::size_type at = videoMode.find('@');
    if (at != std::string::npos)
        size = videoMode.substr(0, at == 0 ? 0 : at - 1);
    size = TrimString(size, ' ');
    // The number before the "x" is the width, and atoi stops at the space after it. "1280 x 1024"
    // gives 1280 and passes, "1024 x 768" gives 1024 and is refused. Text that is no number gives
    // 0 and is refused as well.
    const std::string::size_type x = size.find('x');
    if (x == std::string::npos || std::atoi(size.substr(0, x).c_str()) <= 1279)
        return;
    // The same size can come from several colour depths or render systems; it is listed once, and
    // a repeat uses up no identifier.
    if (HasOptionsItem(combo, size))
        return;
    AddOptionsItem(combo, size, nextId++);
}

// Returns whether the settings were saved, not whether anything changed. Without a GUI no control
// is read, but the settings are still saved.
bool COptionsScreen::Apply()
{
    TorvaneApi::IGUIInterface* gui = game.GetGUI();
    if (gui != nullptr)
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        // The record is not updated during this walk, so a changed sepia slider is stored at both
        // of its places in the order.
        for (const SOptionsControl* control : OptionsApplyOrder())
            ApplyControl(*gui, *control);
    }
    // The setters have already run by now, and a failed save does not undo them.
    if (game.GetSettings().SaveSettings())
        return true;
    // Leaving now would look like a saved change: the screen stays open.
    if (Core::ILog* log = GetRPGGameManager().GetGameLog())
        log->Write("Ashgrave - the options are in effect but were not saved; the options screen stays open\n",
                   Core::LMT_ERROR);
    return false;
}

void COptionsScreen::ApplyControl(TorvaneApi::IGUIInterface& gui, const SOptionsControl& control)
{
    CSettingsManager& settings = game.GetSettings();
    // A control without a record counts as changed. Skipping unchanged ones matters because
    // setters affect other settings, and because storing a fallback item would overwrite a value
    // the box could not show.
    const auto unchanged = [this, &control](const std::string& shown) {
        const auto before = filled.find(control.widget);
        return before != filled.end() && before->second == shown;
    };
    if (control.kind == EOptionsControlKind::Slider)
    {
        TorvaneApi::IGUISlider* slider = windows.FindAs<TorvaneApi::IGUISlider>(gui, control.widget);
        int percent = 0;
        if (slider != nullptr && OptionsSliderPercent(*slider, percent) && !unchanged(std::to_string(percent)))
            (settings.*control.setPercent)(percent);
        // Slider rows have no text accessors, so they must not reach the code below.
        return;
    }
    TorvaneApi::IGUIWindow* combo = windows.Find(gui, control.widget);
    if (combo == nullptr)
        return;
    // A box without a size (nothing listed, not even the configured one)
    // stores none: the resolution stays as main.ini has it.
    const std::string shown = combo->GetText();
    if (control.kind == EOptionsControlKind::Resolution && (IsEmptyOptionsList(*combo) || shown.empty()))
        return;
    // The null test is what keeps the read-only boxes from being stored. The shown word is
    // translated back first, so "Medium" antialiasing is stored as "Level 4".
    if (control.setText != nullptr && !unchanged(shown))
        (settings.*control.setText)(StoredOptionText(control.translation, shown));
}

// Handles a move while the sheet is open. With identifier 1052 at position 0.5, the text beside
// the slider becomes "50%" and the effects volume is set to 50. With 1054 only the text changes,
// and the mouse setting waits for apply.
void COptionsScreen::ApplySlider(int widgetId)
{
    const SOptionsControl* control = FindOptionsSlider(widgetId);
    TorvaneApi::IGUIInterface* gui = game.GetGUI();
    if (control == nullptr || gui == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    TorvaneApi::IGUISlider* slider = windows.FindAs<TorvaneApi::IGUISlider>(*gui, control->widget);
    int percent = 0;
    if (slider == nullptr || !OptionsSliderPercent(*slider, percent))
        return;
    ShowPercent(*gui, *control, percent);
    // Changes the setting in memory only; the save happens in Apply.
    if (control->live)
        (game.GetSettings().*control->setPercent)(percent);
}

void COptionsScreen::Return()
{
    // Without a remembered state there is nowhere to go, and the screen stays open.
    if (returnState != nullptr)
        game.GetGameStates().MoveToState(returnState);
}

void COptionsScreen::Warn(const std::string& text)
{
    // Without a game log the warning is dropped silently.
    if (Core::ILog* log = GetRPGGameManager().GetGameLog())
        log->Write("Ashgrave - " + text + "\n", Core::LMT_WARNING);
}

}
