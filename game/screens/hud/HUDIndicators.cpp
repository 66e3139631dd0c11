/*
 * Writes the player's state into the HUD: name, level, bars, warning icons, doctrine icons, centre
 * images, the pause button, the target panel and the quest and notice lines. Some values are
 * passed in by the caller, while name, serum, research points and pause state are fetched through
 * the IHUDStatusGame interface, by default from the current scene. Windows come partly from the
 * sets given to SetWindows and partly by name from the GUI. Blinking is done by faders that
 * UpdatePulses must advance, and the timed centre images also need their own update calls. The
 * centre images share one fader, so starting or stopping one affects the others.
 */
#include "game/screens/hud/HUDIndicators.h"

#include "game/base/EngineApis.h"
#include "game/base/SceneFace.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/UnitScene.h"
#include "game/base/PauseToggleScene.h"
#include "game/world/views/HUDScene.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIWindow.h>

namespace Ashgrave
{

namespace
{

/// One pulse's timing: fade-out and fade-in seconds, endless, down to 0.3.
struct SHudPulse
{
    float fadeOut;
    float fadeIn;
};
constexpr std::int16_t kHudPulseEndless = -1;
constexpr float kHudPulseMinimumAlpha = 0.3f;
constexpr SHudPulse kIconPulse{0.5f, 0.5f};
constexpr SHudPulse kPenaltyPulse{0.6f, 0.6f};
constexpr SHudPulse kResearchPulse{0.5f, 0.8f};
constexpr SHudPulse kCentrePulse{0.5f, 1.0f};

/// Seconds the level-up and press-and-hold images stay.
constexpr float kLevelUpSeconds = 8.0f;
constexpr float kPressAndHoldSeconds = 2.0f;

/// The serum count is centred on this x of its parent.
constexpr float kSerumCentre = 408.0f;

// The two markups work as a pair: the first sets off a value inside a tooltip, and the second
// returns to the normal look for the text after it.
const char* const kValueMarkup = "[font='Journal-16Bold'][colour='FF004080']";
const char* const kPlainMarkup = "[font='Journal-16'][colour='FF000000']";

/// Stops a pulse and starts it afresh on the window; the start's result.
bool RestartPulse(CGUIFader& pulse, TorvaneApi::IGUIWindow* window, const SHudPulse& timing)
{
    // Stopping first puts back the alpha of the window that was pulsing; starting over a running
    // pulse would leave that window at whatever alpha it had reached.
    pulse.Stop();
    return pulse.Start(window, timing.fadeOut, timing.fadeIn, kHudPulseEndless, kHudPulseMinimumAlpha);
}

/// The tooltip of a bar: "<what>: current / maximum" as whole numbers.
std::string BarTooltip(const char* what, float current, float maximum)
{
    // The casts cut off the fraction, so 57.9 of 80 reads 57 / 80.
    return FormatHUDText("%s: %s%d / %d%s", what, kValueMarkup, static_cast<int>(current), static_cast<int>(maximum),
                         kPlainMarkup);
}

/// A bar's progress and tooltip; nothing without the bar.
void SetBar(TorvaneApi::IGUIProgressBar* bar, const char* what, float current, float maximum)
{
    if (bar == nullptr)
        return;
    // The bar takes a share of the maximum: 30 of 120 gives 0.25.
    bar->SetProgress(current / maximum);
    bar->SetTooltipText(BarTooltip(what, current, maximum));
}

/// The target panel's windows with their height below the panel's top.
struct SMonsterPanelRow
{
    const char* window;
    float offset;
};
// ShowMonsterInfo adds each offset to the panel's top, so rows with equal offsets line up: the
// four stat windows at 54, for instance. The names are looked up in the GUI as written.
const SMonsterPanelRow kMonsterPanelRows[] = {
    {"Monster_WindowBck_StaticImage", 0.0f},     {"Monster_StaticImage", 8.0f},
    {"HealthMonster_ProgressBar", 41.0f},        {"MonsterTextBackground_StaticImage", 50.0f},
    {"MonsterLevel_StaticImage", 50.0f},         {"MonsterName_StaticImage", 14.0f},
    {"Monster_Leader_StaticImage", 16.0f},       {"Monster_MiniBoss_StaticImage", 16.0f},
    {"Monster_Boss_StaticImage", 16.0f},         {"Monster_Health_StaticImage", 54.0f},
    {"Monster_Defense_StaticImage", 54.0f},      {"Monster_Run_StaticImage", 54.0f},
    {"Monster_Damage_StaticImage", 54.0f},
};
/// The panel's top is this share of the render area's height below the screen's top.
constexpr float kMonsterPanelTopShare = 1.0f / 50.0f;
/// How much lower the panel sits on a sheet that is not lowered.
constexpr float kMonsterPanelRaisedExtra = 100.0f;

void ShowPart(TorvaneApi::IGUIWindow* window)
{
    if (window != nullptr)
        window->Show();
}

void HidePart(TorvaneApi::IGUIWindow* window)
{
    if (window != nullptr)
        window->Hide();
}

}

// --- the scene's side -----------------------------------------------------------

bool CSceneStatusGame::GetPlayerName(std::string& name)
{
    // Without a scene or a player the result is false and the name is left untouched, which lets
    // the caller keep what it already shows.
    IUnitScene* scene = SceneFace<IUnitScene>();
    CBaseUnit* unit = scene != nullptr ? scene->GetPlayerUnit() : nullptr;
    if (unit == nullptr)
        return false;
    name = unit->GetDisplayName();
    return true;
}

float CSceneStatusGame::GetPlayerSerum()
{
    IUnitScene* scene = SceneFace<IUnitScene>();
    CBaseUnit* unit = scene != nullptr ? scene->GetPlayerUnit() : nullptr;
    // Without a player this gives 0 instead of reporting failure, so the HUD then shows a count of
    // 0 and does not keep the last one.
    return unit != nullptr ? unit->GetRpgRecord().serum : 0.0f;
}

bool CSceneStatusGame::GetResearchPoints(int& points)
{
    IUnitScene* scene = SceneFace<IUnitScene>();
    CBaseUnit* unit = scene != nullptr ? scene->GetPlayerUnit() : nullptr;
    if (unit == nullptr)
        return false;
    // The points are the number of doctrine choices still available on the player's record,
    // counted anew on each call.
    points = unit->GetRpgRecord().CountAvailableDoctrineChoices();
    return true;
}

bool CSceneStatusGame::IsRealTime()
{
    IPauseToggleScene* scene = SceneFace<IPauseToggleScene>();
    // Without a scene this reports false, and UpdatePauseButton then offers to return to real
    // time.
    return scene != nullptr && scene->GetPauseToggle();
}

// --- status indicators -----------------------------------------------------------

CHUDStatusIndicators::CHUDStatusIndicators(TorvaneApi::IGUIInterface* theGui, IHUDStatusGame* theGame)
    : gui(theGui), game(theGame)
{
    // Both timers begin as done so that RunCentreTimer ignores them until an image has been shown.
    levelUpTimer.done = true;
    pressAndHoldTimer.done = true;
}

// Prefers the GUI given at construction and otherwise asks the engine each time. The result is
// null when there is no GUI, which the callers check for.
TorvaneApi::IGUIWindow* CHUDStatusIndicators::Window(const std::string& name) const
{
    TorvaneApi::IGUIInterface* found = gui != nullptr ? gui : EngineApis().GetGUI();
    return found != nullptr ? found->WindowGet(name) : nullptr;
}

IHUDStatusGame& CHUDStatusIndicators::Game() const
{
    // Shared fallback for indicators that were built without a game of their own; it keeps no
    // state and asks the current scene on each call.
    static CSceneStatusGame sceneGame;
    return game != nullptr ? *game : sceneGame;
}

void CHUDStatusIndicators::SetWindows(const SHUDStatusWindows& theWindows) { windows = theWindows; }

void CHUDStatusIndicators::ForgetWindows()
{
    // With the pointers reset to null, the level, serum, health and stamina setters do nothing
    // until SetWindows is called again.
    windows = SHUDStatusWindows();
    // The slots hold copies of the icon and timer pointers, so they have to go together with the
    // window set.
    DoctrineIconSlots.clear();
    // A fresh pulse over a running one forgets its window without the alpha
    // that stopping would put back.
    for (CGUIFader* pulse : {&researchPointsPulse, &avatarBorderPulse, &accuracyPenaltyPulse, &slowRegenerationPulse,
                             &healPulse, &drinkPulse, &restingPulse, &centrePulse})
        *pulse = CGUIFader();
}

void CHUDStatusIndicators::SetPlayerName()
{
    std::string name;
    // Without a player the old name stays on screen.
    if (!Game().GetPlayerName(name))
        return;
    TorvaneApi::IGUIWindow* window = Window("PlayerName");
    if (window == nullptr)
        return;
    window->SetText(name);
    // The centre lies 12 pixels right of the window's middle: a window 200 wide centres the name
    // on 112. The height is left as it was.
    window->SetPosition(CentredTextX(*window, name, window->GetWidth() * 0.5f + 12.0f), window->GetYPosition());
}

void CHUDStatusIndicators::SetPlayerLevel(std::int16_t level)
{
    if (windows.level != nullptr)
        windows.level->SetText(FormatHUDText("%d", static_cast<int>(level)));
}

void CHUDStatusIndicators::UpdateSerum()
{
    const float serum = Game().GetPlayerSerum();
    if (windows.serum == nullptr)
        return;
    // The count drops the fraction while the tooltip keeps two decimals: 12.75 shows as 12 here
    // and as 12.75 in the tooltip.
    SetCentredText(*windows.serum, FormatHUDText("%d", static_cast<int>(serum)), kSerumCentre);
    windows.serum->SetTooltipText(FormatHUDText("Serum: %s%6.2f%s", kValueMarkup, serum, kPlainMarkup));
}

void CHUDStatusIndicators::SetHealth(float current, float maximum)
{
    SetBar(windows.health, "Health", current, maximum);
}

void CHUDStatusIndicators::SetStamina(float current, float maximum)
{
    SetBar(windows.stamina, "Stamina", current, maximum);
}

// Shows the icon and button while there are points to spend and hides them at zero. Each call with
// points starts the pulse afresh.
void CHUDStatusIndicators::UpdateResearchPoints()
{
    int points = 0;
    if (!Game().GetResearchPoints(points))
        return;
    TorvaneApi::IGUIWindow* icon = Window("ResearchPointsIcon");
    TorvaneApi::IGUIWindow* button = Window("ResearchPointsBtn");
    if (icon == nullptr || button == nullptr)
        return;
    if (points > 0)
    {
        icon->Show();
        button->Show();
        button->SetText(FormatHUDText(" [font='CharacterWindow-16Bold'][colour='FFFFFFFF']%d", points));
        RestartPulse(researchPointsPulse, icon, kResearchPulse);
        return;
    }
    icon->Hide();
    button->Hide();
    researchPointsPulse.Stop();
}

// Shows a warning with the size of the penalty once health is below 3 or tiredness above 50;
// exactly 3 and exactly 50 do not count. Tiredness adds only the part above its threshold.
void CHUDStatusIndicators::UpdateAccuracyPenalty(float health, float tiredness)
{
    TorvaneApi::IGUIWindow* icon = Window("AcccuracyPenaltyIcon");
    TorvaneApi::IGUIWindow* border = Window("AcccuracyPenaltyIconBorder");
    if (icon == nullptr || border == nullptr)
        return;
    if (health < 3.0f || tiredness > 50.0f)
    {
        // Low health adds a flat 10. Health 2 with tiredness 65 gives 10 + 15 = 25, shown as 25.00
        // percent.
        const float penalty = (health < 3.0f ? 10.0f : 0.0f) + (tiredness > 50.0f ? tiredness - 50.0f : 0.0f);
        // The icon's visibility serves as the on/off state. The pulse starts only on the change to
        // shown, so repeated calls do not restart it, while the tooltip below is renewed each
        // time.
        if (!icon->IsVisible())
        {
            icon->Show();
            border->Show();
            RestartPulse(accuracyPenaltyPulse, border, kPenaltyPulse);
        }
        // The percent sign is passed as an argument for the last %s, so it needs no escaping in
        // the format.
        icon->SetTooltipText(FormatHUDText("Your character is tired and cannot effectively engage in combat.\n"
                                           "Chance to hit %s- %4.2f%s",
                                           kValueMarkup, penalty, "%"));
        return;
    }
    if (icon->IsVisible())
    {
        icon->Hide();
        border->Hide();
        accuracyPenaltyPulse.Stop();
    }
}

// Follows the pattern of UpdateAccuracyPenalty, with its own thresholds: infection above 50 or
// tiredness above 25.
void CHUDStatusIndicators::UpdateSlowRegeneration(float infection, float tiredness)
{
    TorvaneApi::IGUIWindow* icon = Window("SlowRegenIcon");
    TorvaneApi::IGUIWindow* border = Window("SlowRegenBorder");
    if (icon == nullptr || border == nullptr)
        return;
    // Infection 60 with tiredness 40 gives 60 + 15 = 75, while infection 50 with tiredness 25
    // gives no warning at all.
    if (infection > 50.0f || tiredness > 25.0f)
    {
        // Past the threshold the whole infection counts, not only the part above it.
        const float penalty = (infection > 50.0f ? infection : 0.0f) + (tiredness > 25.0f ? tiredness - 25.0f : 0.0f);
        if (!icon->IsVisible())
        {
            icon->Show();
            icon->Activate();
            border->Show();
            RestartPulse(slowRegenerationPulse, border, kPenaltyPulse);
        }
        icon->SetTooltipText(FormatHUDText("Your health and stamina regeneration is affected.\n"
                                           "Health and stamina regeneration %s- %4.2f%s",
                                           kValueMarkup, penalty, "%"));
        return;
    }
    if (icon->IsVisible())
    {
        icon->Hide();
        border->Hide();
        slowRegenerationPulse.Stop();
    }
}

// Showing takes the first free slot, and hiding releases the first slot with the doctrine's ID.
// There is no check for an ID that is already shown, so showing it twice occupies two slots. Until
// ResetDoctrineIcons has filled the slot list, neither does anything.
void CHUDStatusIndicators::SetDoctrineIcon(HUDDoctrineIcon record)
{
    if (record.show)
    {
        for (HUDDoctrineSlot& slot : DoctrineIconSlots)
        {
            if (slot.inUse)
                continue;
            if (slot.icon != nullptr)
            {
                slot.icon->SetPropertyValue("Image", record.image);
                slot.icon->Show();
                slot.icon->SetTooltipText(record.tooltip);
            }
            if (slot.timer != nullptr)
            {
                slot.timer->Show();
                // A new icon starts with a full timer bar; SetDoctrineTimer sets it from then on.
                slot.timer->SetProgress(1.0f);
            }
            slot.doctrineId = record.doctrineId;
            slot.inUse = true;
            return;
        }
        // No slot is free, so the icon is not shown and the request is not kept for later.
        return;
    }
    for (HUDDoctrineSlot& slot : DoctrineIconSlots)
    {
        // The search does not look at inUse, although released slots keep their old ID. The slot
        // in use is still found first: showing fills the lowest free slot, so an old entry with
        // the same ID can only come after it, provided an ID is not shown twice at once.
        if (slot.doctrineId != record.doctrineId)
            continue;
        if (slot.icon != nullptr)
        {
            slot.icon->Hide();
            slot.icon->SetTooltipText(std::string());
        }
        if (slot.timer != nullptr)
        {
            slot.timer->Hide();
            slot.timer->SetProgress(0.0f);
        }
        slot.inUse = false;
        return;
    }
}

// Sets the bar of the first slot with this ID, where 1 is full and 0 is empty. An unknown ID
// changes nothing, and a released slot that still has the ID just has its hidden bar updated.
void CHUDStatusIndicators::SetDoctrineTimer(std::int32_t doctrineId, float fraction)
{
    for (HUDDoctrineSlot& slot : DoctrineIconSlots)
    {
        if (slot.doctrineId != doctrineId)
            continue;
        if (slot.timer != nullptr)
            slot.timer->SetProgress(fraction);
        return;
    }
}

// Hides the windows but leaves the slots marked as they were; ResetDoctrineIcons is what frees
// them.
void CHUDStatusIndicators::HideDoctrineIcons()
{
    for (TorvaneApi::IGUIWindow* icon : windows.doctrineIcons)
        HidePart(icon);
    for (TorvaneApi::IGUIProgressBar* timer : windows.doctrineTimers)
        HidePart(timer);
}

// Call it after SetWindows, because the slots copy their icon and timer pointers from the window
// set. The list is cleared first so that repeated calls do not add further slots for the same
// windows.
void CHUDStatusIndicators::ResetDoctrineIcons()
{
    HideDoctrineIcons();
    DoctrineIconSlots.clear();
    for (std::size_t i = 0; i < kDoctrineSlotCount; ++i)
        DoctrineIconSlots.push_back(HUDDoctrineSlot{windows.doctrineIcons[i], windows.doctrineTimers[i], -1, false});
}

void CHUDStatusIndicators::PulseAvatarBorder(bool on)
{
    // The pulse is stopped in either case, which puts back the border's alpha; the border itself
    // is neither shown nor hidden here.
    avatarBorderPulse.Stop();
    if (on)
        avatarBorderPulse.Start(Window("MainCharacterAvatar_StaticImage_Border"), kIconPulse.fadeOut,
                                kIconPulse.fadeIn, kHudPulseEndless, kHudPulseMinimumAlpha);
}

namespace
{

/// Shows and pulses an icon (the start's result), or hides it and stops its pulse.
bool SwitchPulsedIcon(TorvaneApi::IGUIWindow* icon, CGUIFader& pulse, bool on)
{
    // False can mean a missing icon, a pulse that did not start, or simply that the icon was
    // switched off.
    if (icon == nullptr)
        return false;
    if (on)
    {
        icon->Show();
        return RestartPulse(pulse, icon, kIconPulse);
    }
    icon->Hide();
    pulse.Stop();
    return false;
}

}

bool CHUDStatusIndicators::PulseHealIcon(bool on) { return SwitchPulsedIcon(Window("Heal_Image"), healPulse, on); }

bool CHUDStatusIndicators::PulseDrinkIcon(bool on) { return SwitchPulsedIcon(Window("Drink_Image"), drinkPulse, on); }

void CHUDStatusIndicators::ShowResting(bool on)
{
    TorvaneApi::IGUIWindow* image = Window("Resting_Image");
    // A call that changes nothing returns here, so the pulse is not restarted while the player
    // keeps resting. The heal and drink icons have no such check and begin their pulse again on
    // each call with true.
    if (image == nullptr || on == image->IsVisible())
        return;
    SwitchPulsedIcon(image, restingPulse, on);
}

// Moves the shared centre pulse to this image. An image that was pulsing before gets its alpha
// back but is not hidden; its own timer or hide call does that.
void CHUDStatusIndicators::StartCentreImage(const char* name)
{
    TorvaneApi::IGUIWindow* image = Window(name);
    if (image == nullptr)
        return;
    image->Show();
    RestartPulse(centrePulse, image, kCentrePulse);
}

void CHUDStatusIndicators::ShowLeavingArea() { StartCentreImage("LeavingAreaImage"); }

// This image has no timer, so it stays until this call or the scene's unloading. Stopping the
// shared pulse also stops it for another centre image that has taken it over.
void CHUDStatusIndicators::HideLeavingArea()
{
    HidePart(Window("LeavingAreaImage"));
    centrePulse.Stop();
}

void CHUDStatusIndicators::ShowLevelUpImage()
{
    // Starting the timer again gives the image its full 8 seconds, even if an earlier level-up is
    // still on screen.
    StartLinearRamp(levelUpTimer, kLevelUpSeconds);
    StartCentreImage("LevelUpImage");
}

void CHUDStatusIndicators::ShowPressAndHold()
{
    StartLinearRamp(pressAndHoldTimer, kPressAndHoldSeconds);
    StartCentreImage("PressAndHoldImage");
}

// Counts one image's timer down and hides that image on the call in which it finishes. Later calls
// return at the first check, so an expired timer does not go on stopping the shared pulse.
void CHUDStatusIndicators::RunCentreTimer(CEaseRamp& timer, int elapsedMilliseconds, const char* name)
{
    if (timer.done)
        return;
    // The timer counts in seconds, so 250 milliseconds add 0.25.
    timer.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
    if (!timer.done)
        return;
    // The shared pulse stops even when another image took it meanwhile;
    // that image stays shown at its own alpha.
    HidePart(Window(name));
    centrePulse.Stop();
}

void CHUDStatusIndicators::UpdateLevelUpImage(int elapsedMilliseconds)
{
    RunCentreTimer(levelUpTimer, elapsedMilliseconds, "LevelUpImage");
}

void CHUDStatusIndicators::UpdatePressAndHold(int elapsedMilliseconds)
{
    RunCentreTimer(pressAndHoldTimer, elapsedMilliseconds, "PressAndHoldImage");
}

void CHUDStatusIndicators::ShowProgress(HUDProgress progress)
{
    TorvaneApi::IGUIWindow* icon = Window("DefendAreaIcon_StaticImage");
    TorvaneApi::IGUIWindow* bar = Window("DefendArea_ProgressBar");
    TorvaneApi::IGUIWindow* info = Window("DefendAreaInfo_StaticImage");
    // The three windows are treated as one unit: if one is missing, the other two are left alone.
    if (icon == nullptr || bar == nullptr || info == nullptr)
        return;
    if (!progress.visible)
    {
        icon->Hide();
        bar->Hide();
        info->Hide();
        return;
    }
    for (TorvaneApi::IGUIWindow* window : {icon, bar, info})
        if (!window->IsVisible())
            window->Show();
    // Setting progress needs the progress bar interface; with a window of another type the label
    // is still updated. A value of 30 with a maximum of 120 fills a quarter.
    if (auto* progressBar = dynamic_cast<TorvaneApi::IGUIProgressBar*>(bar))
        progressBar->SetProgress(progress.value / progress.maximum);
    info->SetText(progress.label);
}

void CHUDStatusIndicators::UpdatePauseButton()
{
    TorvaneApi::IGUIInterface* found = gui != nullptr ? gui : EngineApis().GetGUI();
    // Asked first because WindowGet raises an error for a window that does not exist, and the
    // button may not be there.
    if (found == nullptr || !found->IsWindowPresent("PanelTogglePause"))
        return;
    TorvaneApi::IGUIWindow* toggle = found->WindowGet("PanelTogglePause");
    // The tooltip names what the button will do, not the current state: in real time it offers the
    // pause, otherwise the return to real time.
    if (Game().IsRealTime())
    {
        toggle->SetLookAndFeel("Dedaro/CharacterSheet/SubwayTeleportButton");
        toggle->SetTooltipText("Pause (Space)");
    }
    else
    {
        toggle->SetLookAndFeel("Dedaro/CharacterSheet/TogglePlay");
        toggle->SetTooltipText("Real time (Space)");
    }
}

void CHUDStatusIndicators::ClearTexts()
{
    // The window names are numbered from 1 to 5. The text windows are emptied but stay shown,
    // while the backgrounds behind them are hidden.
    for (int line = 1; line <= 5; ++line)
    {
        if (TorvaneApi::IGUIWindow* text = Window("InfoWindow" + std::to_string(line) + "_StaticImage"))
            text->SetText(std::string());
        HidePart(Window("InfoWindow" + std::to_string(line) + "BackgroundImage_StaticImage"));
    }
}

// Advances all eight pulses by the same elapsed time. The level-up and press-and-hold timers are
// separate and have their own update methods.
void CHUDStatusIndicators::UpdatePulses(int elapsedMilliseconds)
{
    for (CGUIFader* pulse : {&researchPointsPulse, &avatarBorderPulse, &accuracyPenaltyPulse, &slowRegenerationPulse,
                             &healPulse, &drinkPulse, &restingPulse, &centrePulse})
        pulse->Update(elapsedMilliseconds);
}

// Takes down what belongs to the scene: the doctrine icons and the leaving-area image with the
// centre pulse. The doctrine slots keep their entries.
void CHUDStatusIndicators::OnSceneUnloaded()
{
    HideDoctrineIcons();
    HidePart(Window("LeavingAreaImage"));
    centrePulse.Stop();
}

// --- quest lines -------------------------------------------------------------------

CHUDQuestLines::CHUDQuestLines(TorvaneApi::IGUIInterface* theGui, IHUDQuests* theQuests)
    : gui(theGui), quests(theQuests)
{
}

TorvaneApi::IGUIWindow* CHUDQuestLines::Window(const std::string& name) const
{
    TorvaneApi::IGUIInterface* found = gui != nullptr ? gui : EngineApis().GetGUI();
    return found != nullptr ? found->WindowGet(name) : nullptr;
}

void CHUDQuestLines::SetWindows(const SHUDQuestLineWindows& theWindows) { windows = theWindows; }

// Places the target panel's windows and, if a sheet is given, moves them onto it; it does not
// change whether they are shown. Only the height is set, each window keeping its x.
void CHUDQuestLines::ShowMonsterInfo(TorvaneApi::IGUIWindow* sheet, bool lowered)
{
    TorvaneApi::IGUIInterface* found = gui != nullptr ? gui : EngineApis().GetGUI();
    if (found == nullptr)
        return;
    // With a render height of 1000 the top is 20, so the health bar at offset 41 lands at 61 on a
    // lowered sheet and at 161 on one that is not.
    const float top = found->GetRenderAreaHeight() * kMonsterPanelTopShare;
    const float extra = lowered ? 0.0f : kMonsterPanelRaisedExtra;
    for (const SMonsterPanelRow& row : kMonsterPanelRows)
    {
        TorvaneApi::IGUIWindow* window = found->WindowGet(row.window);
        window->SetPosition(window->GetXPosition(), top + row.offset + extra);
        if (sheet != nullptr)
            sheet->AddChildWindow(window);
    }
}

// Switches the text lines only. The strips and icons are hidden in both cases, so showing the
// lines again does not bring them back.
void CHUDQuestLines::ShowQuestLines(bool show)
{
    for (std::size_t line = 0; line < kQuestLineCount; ++line)
    {
        if (show)
            ShowPart(windows.texts[line]);
        else
            HidePart(windows.texts[line]);
        HidePart(windows.strips[line]);
        HidePart(windows.icons[line]);
    }
}

int CHUDQuestLines::UntrackQuest(std::uint32_t windowId)
{
    // Both bounds have to hold before the subtraction below, since the ID is unsigned and the
    // difference is used as an array index. The first button's ID gives index 0 and the last gives
    // kQuestLineCount - 1.
    if (windowId < kFirstQuestLineButton || windowId >= kFirstQuestLineButton + kQuestLineCount)
        return 0;
    const std::int32_t questNumber = TrackedLineQuests[windowId - kFirstQuestLineButton];
    // Returns 0 when there is no quest source or the quest was not untracked; UpdateQuests, whose
    // result is passed on otherwise, then does not run.
    if (quests == nullptr || !quests->UntrackActiveQuest(questNumber))
        return 0;
    return quests->UpdateQuests();
}

void CHUDQuestLines::AddQuestEntry(HUDQuestEntry entry) { static_cast<void>(entry); }

// Scrolls the notices up by one line and writes the new one at the bottom. An empty text is
// ignored, so it does not push an older notice out.
void CHUDQuestLines::PostNotice(std::string text)
{
    if (text.empty())
        return;
    // The lines themselves hold the notices, so the HUD's clearing of its
    // texts leaves nothing to come back with the next one.
    const std::size_t last = windows.noticeTexts.size() - 1;
    // Goes from top to bottom because each line must read the one below before that one is
    // overwritten. With three lines holding A, B and C, posting D leaves B, C and D.
    for (std::size_t line = 0; line <= last; ++line)
    {
        TorvaneApi::IGUIWindow* shown = windows.noticeTexts[line];
        if (shown == nullptr)
            continue;
        // A missing line counts as empty, so the line above it is blanked and loses its strip.
        TorvaneApi::IGUIWindow* below = line < last ? windows.noticeTexts[line + 1] : nullptr;
        const std::string lineText = line < last ? (below != nullptr ? below->GetText() : std::string()) : text;
        shown->SetText(lineText);
        if (lineText.empty())
            HidePart(windows.noticeStrips[line]);
        else
            ShowPart(windows.noticeStrips[line]);
    }
}

// Unlike PostNotice this has a single line with no scrolling: a new text replaces the old one, and
// an empty text clears it and hides the strip.
void CHUDQuestLines::PostQuestNotice(std::string text)
{
    if (windows.helpText != nullptr)
        windows.helpText->SetText(text);
    if (text.empty())
        HidePart(windows.helpStrip);
    else
        ShowPart(windows.helpStrip);
}

void CHUDQuestLines::PostLogText(std::string text) { static_cast<void>(text); }

}
