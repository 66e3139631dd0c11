/*
 * Keeps the list of hints with one selected entry, drives the window that shows them, and fills
 * the separate help panel. A new hint enters through AddHint, which selects it and may pass it on
 * to ShowHint; the buttons arrive in HandleButton and page, close or reopen. RefreshHintButtons
 * pulls the shared selection back into the list, so it has to run before the selection is used as
 * an index. A timed hint starts a timer that UpdateHintTimer must be fed for the window to close.
 * The hint windows may be null and are then skipped, whereas the help panel is fetched by name on
 * each call.
 */
#include "game/screens/hud/HUDHints.h"

#include "game/base/EngineApis.h"
#include "game/base/SceneFace.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/UnitScene.h"
#include "game/world/views/HUDScene.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>

namespace Ashgrave
{

namespace
{

/// The help text of each screen's topic.
struct SHudHelpTopic
{
    const char* topic;
    const char* text;
};
// ShowHelp compares topics exactly, including case. It does not stop at the first match, so of two
// rows with the same topic the later one would win.
const SHudHelpTopic kHudHelpTopics[] = {
    {"Inventory", "Test inventory"},       {"CharacterInfo", "Test character"}, {"Quests", "Test quests"},
    {"Journal", "Journal help"},           {"Achievements", "Test achievements"}, {"Dialog", "Test dialog"},
};
const char* const kHudHelpDefaultText = "Test default";
const char* const kHudHelpTitle = "Help";
/// The title is centred on this x of the panel.
constexpr float kHudHelpTitleCentre = 267.0f;

// Accepts null because the window pointers stay null until SetWindows has been called.
void ShowHintPart(TorvaneApi::IGUIWindow* window)
{
    if (window != nullptr)
        window->Show();
}

void HideHintPart(TorvaneApi::IGUIWindow* window)
{
    if (window != nullptr)
        window->Hide();
}

}

void CScenePlayerEffects::SpawnEffectAtPlayer(int effectType)
{
    auto* scene = SceneFace<IHUDScene>();
    auto* units = SceneFace<IUnitScene>();
    if (scene == nullptr || units == nullptr)
        return;
    if (CBaseUnit* player = units->GetPlayerUnit())
        scene->SpawnEffect(effectType, player->GetPosition(), nullptr, false, 0);
}

// Marking the timer done keeps UpdateHintTimer from counting, and from hiding the window, before a
// timed hint has started it.
CHUDHints::CHUDHints(IHUDPlayerEffects* theEffects) : effects(theEffects) { hintTimer.done = true; }

IHUDPlayerEffects& CHUDHints::Effects()
{
    static CScenePlayerEffects sceneEffects;
    return effects != nullptr ? *effects : sceneEffects;
}

void CHUDHints::SetWindows(const SHUDHintWindows& theWindows) { windows = theWindows; }

void CHUDHints::AddHint(SHUDNewHint hint)
{
    // Title and text are copied into the list here, because the originals are moved into ShowHint
    // further down.
    Hints.push_back(HUDHint{hint.title, hint.text});
    // The newest hint becomes the selected one even if the player was on an older one: with three
    // hints the index is 2.
    SelectedHint = static_cast<std::int32_t>(Hints.size()) - 1;
    RefreshHintButtons();
    if (hint.open)
        ShowHint(SHUDShownHint{std::move(hint.title), std::move(hint.text), hint.displayTime});
}

void CHUDHints::StepHint(bool forward)
{
    // This may step one past either end; the refresh pulls it back before the list is indexed.
    // With three hints, forward from 2 gives 3 and returns to 2, and back from 0 gives -1 and
    // returns to 0, so paging stops at the ends without wrapping.
    SelectedHint += forward ? 1 : -1;
    RefreshHintButtons();
    // After the hints were cleared there is none to show (the window is hidden then).
    if (Hints.empty())
        return;
    const HUDHint& hint = Hints[static_cast<std::size_t>(SelectedHint)];
    ShowHint(SHUDShownHint{hint.title, hint.text, 0.0f});
}

void CHUDHints::ClearHints()
{
    Hints.clear();
    HideHintPart(windows.open);
    HideHintPart(windows.window);
}

// Fills the window from the hint passed in, without looking at the list or the selection.
void CHUDHints::ShowHint(SHUDShownHint hint)
{
    if (windows.title != nullptr)
        windows.title->SetText(hint.title);
    if (windows.messages != nullptr)
        windows.messages->SetText(hint.text);
    ShowHintPart(windows.window);
    HideHintPart(windows.open);
    if (hint.displayTime == 0.0f)
    {
        // A hint to stay: the timer of an earlier timed one must not hide it.
        hintTimer.done = true;
        return;
    }
    // Reached by timed hints alone, since an untimed one has returned above.
    if (HintSpawnsEffect)
        Effects().SpawnEffectAtPlayer(kHintEffectType);
    // The ramp runs from 0 to 1 at the reciprocal of the display time: 4 seconds give a rate of
    // 0.25 per second.
    hintTimer.Start(0.0f, 1.0f, 1.0f / hint.displayTime, 0.0f, 0.0f, false);
}

// Clamps the selection and sets both buttons from it. With a single hint both end up disabled.
// With an empty list the first branch sets -1 and the last one 0, so the selection is then 0
// although there is no entry.
void CHUDHints::RefreshHintButtons()
{
    const std::int32_t count = static_cast<std::int32_t>(Hints.size());
    if (SelectedHint >= count - 1)
    {
        SelectedHint = count - 1;
        if (windows.next != nullptr)
            windows.next->Disable();
    }
    else if (windows.next != nullptr)
        windows.next->Enable();
    if (SelectedHint > 0)
    {
        if (windows.previous != nullptr)
            windows.previous->Enable();
    }
    else
    {
        SelectedHint = 0;
        if (windows.previous != nullptr)
            windows.previous->Disable();
    }
}

void CHUDHints::ShowSelectedHint()
{
    // The selection outlives a clearing of the list: it may point past it then.
    if (SelectedHint < 0 || static_cast<std::size_t>(SelectedHint) >= Hints.size())
        return;
    const HUDHint& hint = Hints[static_cast<std::size_t>(SelectedHint)];
    if (windows.title != nullptr)
        windows.title->SetText(hint.title);
    if (windows.messages != nullptr)
        windows.messages->SetText(hint.text);
    ShowHintPart(windows.window);
    HideHintPart(windows.open);
    // Opened by the player, it stays until closed.
    hintTimer.done = true;
}

void CHUDHints::UpdateHintTimer(int elapsedMilliseconds)
{
    if (hintTimer.done)
        return;
    // The ramp counts in seconds, so a 16 millisecond frame adds 0.016.
    hintTimer.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
    if (hintTimer.done)
        HideHintPart(windows.window);
}

void CHUDHints::AttachHintWindow(TorvaneApi::IGUIWindow* sheet)
{
    if (sheet == nullptr)
        return;
    if (windows.window != nullptr)
        sheet->AddChildWindow(windows.window);
    // The sheet is known to be non-null here, so an unset hudSheet does not match and the sheet is
    // treated as another screen's.
    if (sheet == windows.hudSheet)
    {
        // On the HUD the window only shows what comes; paging is for the screens.
        HideHintPart(windows.next);
        HideHintPart(windows.previous);
        HideHintPart(windows.close);
        return;
    }
    ShowHintPart(windows.next);
    ShowHintPart(windows.previous);
    ShowHintPart(windows.close);
    if (windows.open == nullptr)
        return;
    sheet->AddChildWindow(windows.open);
    // The reopen button is offered only while the hint window is not visible and there is a hint
    // to reopen.
    const bool windowShown = windows.window != nullptr && windows.window->IsVisible();
    if (!windowShown && !Hints.empty())
        windows.open->Show();
    else
        windows.open->Hide();
}

void CHUDHints::HandleButton(std::uint32_t id)
{
    switch (id)
    {
    case BUTTON_HINT_NEXT:
        StepHint(true);
        break;
    case BUTTON_HINT_PREVIOUS:
        StepHint(false);
        break;
    case BUTTON_HINT_CLOSE:
        HideHintPart(windows.window);
        ShowHintPart(windows.open);
        break;
    case BUTTON_HINT_OPEN:
        // The window and the button are swapped here too, because ShowSelectedHint returns early
        // when no valid hint is selected.
        ShowHintPart(windows.window);
        HideHintPart(windows.open);
        ShowSelectedHint();
        break;
    default:
        break;
    }
}

TorvaneApi::IGUIInterface* CHUDHelp::GUI() const { return gui != nullptr ? gui : EngineApis().GetGUI(); }

void CHUDHelp::ShowHelp(std::string topic)
{
    TorvaneApi::IGUIInterface* panelGui = GUI();
    if (panelGui == nullptr)
        return;
    TorvaneApi::IGUIWindow* panel = panelGui->WindowGet("HelpInfo");
    panel->Show();
    panel->Activate();

    TorvaneApi::IGUIWindow* title = panelGui->WindowGet("HelpTitle");
    title->SetText(kHudHelpTitle);
    TorvaneApi::IGUIFont* font = title->GetFont(true);
    // Half the text's width is taken off the centre: a 40-pixel title starts at 267 - 20 = 247.
    // Without a font the extent is 0 and the title starts at the centre itself.
    const float extent = font != nullptr ? font->GetTextExtent(kHudHelpTitle, 1.0f) : 0.0f;
    title->SetPosition(kHudHelpTitleCentre - extent * 0.5f, title->GetYPosition());

    TorvaneApi::IGUIWindow* text = panelGui->WindowGet("HelpText");
    text->Show();
    text->SetPropertyValue("NormalTextColour", "FF000000");
    const char* help = kHudHelpDefaultText;
    for (const SHudHelpTopic& entry : kHudHelpTopics)
        if (topic == entry.topic)
            help = entry.text;
    text->SetText(help);
}

void CHUDHelp::HideHelp()
{
    if (TorvaneApi::IGUIInterface* panelGui = GUI())
        panelGui->WindowGet("HelpInfo")->Hide();
}

}
