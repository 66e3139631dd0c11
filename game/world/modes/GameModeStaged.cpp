// The two modes without waves: the intro behind the main menu, which
// stages its scene and lets a dedaro growl now and then, and the tutorial,
// which shows the control tips one at a time.

#include "game/world/modes/GameModes.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/ProjectPlace.h"
#include "game/base/settings/GameSettings.h"
#include "game/base/settings/SettingsManager.h"
#include "game/world/units/BaseUnit.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <cstdlib>

namespace Ashgrave
{

namespace
{

/// One kind of growl: its pooled effect type and how many pooled effects
/// of it a growl may pass over (a fresh draw modulo this number).
struct SGrowlKind
{
    int effectType;
    // Must stay above zero because it divides a draw; 7 allows 0 to 6 effects to be passed over.
    int skipModulus;
};

/// By the first draw modulo 9: common, baby, cut, fat, half, warden, the
/// plain growl (twice), tall.
const SGrowlKind kGrowlKinds[9] = {{127, 7}, {125, 3}, {133, 9}, {139, 8}, {129, 4},
                                   {131, 3}, {1, 9},   {137, 5}, {1, 9}};

/// A growl's coordinate from a draw: 0 .. 25 as they are, 26 .. 49 to the
/// other side (-1 .. -24).
float GrowlCoordinate(int draw)
{
    // A draw of 75 leaves 25 and stays 25; 76 leaves 26 and becomes -1; 99 leaves 49 and becomes
    // -24.
    const int value = draw % 50;
    return static_cast<float>(value > 25 ? 25 - value : value);
}

// Adds the line break itself, so callers pass text without one. When the game has no log the line
// is dropped.
void WriteModeLog(const std::string& line)
{
    if (Core::ILog* log = GameLog())
        log->Write(line + "\n", Core::LMT_WARNING);
}

}

// ---------------------------------------------------------------------------
// the intro

const TorvaneMath::CVector3 CGameModeIntro::kViewerPosition(-26.11f, 12.57f, 2.97f);
const TorvaneMath::CVector3 CGameModeIntro::kViewerDirection(0.795f, -0.564f, -0.222f);

// The timer counts as done until Init starts it, so a PausedUpdate that came before Init would
// stage a growl at once.
CGameModeIntro::CGameModeIntro(IGameModeScene* owner) : TPlainGameMode(owner) { growlTimer.done = true; }

void CGameModeIntro::Init()
{
    if (scene != nullptr)
    {
        scene->SetMeshInstanceMaterial("MeshInstance0", "wpn_m1918_bar");
        scene->PlaceViewer(kViewerPosition, kViewerDirection);
    }
    // The timer runs from 0 to 1 at 0.1 per second, so the first growl is due after about 10
    // seconds.
    growlTimer.Start(0.0f, 1.0f, 0.1f, 0.0f, 0.0f, false);
    if (scene != nullptr)
        scene->ResumeMeshInstanceAnimations("MeshInstance1");
}

// Each call either advances the timer or stages a growl. The call in which the timer runs out
// still returns early, and the growl comes with the next one.
void CGameModeIntro::PausedUpdate(int elapsedMilliseconds)
{
    if (!growlTimer.done)
    {
        growlTimer.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
        return;
    }
    // The draws stand in statements of their own, which fixes their order; as arguments of one
    // call they could be evaluated in any order. They are made even without a scene.
    const int kind = std::rand();
    const float x = GrowlCoordinate(std::rand());
    const float z = GrowlCoordinate(std::rand());
    // A draw of 13 gives 13 % 9 = 4, the kind {129, 4}: effect type 129 with 0 to 3 pooled effects
    // passed over.
    const SGrowlKind& growl = kGrowlKinds[kind % 9];
    const int skip = std::rand() % growl.skipModulus;
    if (scene != nullptr)
        scene->SpawnModeEffect(growl.effectType, TorvaneMath::CVector3(x, 0.0f, z), skip);
    // The next growl comes 100 / (r + 1) seconds on: 10 to 100 s.
    growlTimer.Start(0.0f, 1.0f, static_cast<float>(std::rand() % 10 + 1) * 0.01f, 0.0f, 0.0f, false);
}

// ---------------------------------------------------------------------------
// the tutorial

const std::vector<std::string>& CGameModeTutorial::Tips()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> tips = {
        "Use W, A, S, D to move your character, use mouse to rotate, wheel to zoom",
        "Press and hold left mouse button to shoot or hit with melee weapons",
        "Press right mouse button or E key to loot items on the ground, Alt key to reveal loot",
        "Use the I key to enter the inventory window, use the left mouse button to interact",
        "Use the P key to enter the character window",
        "Use the L key to enter the quests window",
        "Use the M key to open the current location map",
        "Use the O key to enter the achievements window",
        "Press and hold CTRL key to access panel menu",
        "Press and hold SHIFT key to run, TAB key to toggle between walk/run",
        "Use the R key to reload your weapon",
        "Use the F key to toggle the lantern, use Z to throw a flare",
        "Use the G key to throw a grenade, use X to plant a mine",
        "Use the Q key to heal yourself using a health pack",
        "Use the B key to refresh your stamina using a bottle of water",
        "Use SHIFT+Q combination to heal the least healthy squad member",
        "Use SHIFT+B combination to refresh the most tired squad member",
        "Press and hold SPACE key to scavenge for resources when the scavenge symbol appears",
        "Running and using your weapons will slowly deplete your stamina",
        "When low on stamina the chance to hit with ranged and melee weapons decreases",
        "When low on stamina the damage done with melee weapons decreases",
        "You can order your team squad members to attack the nearest enemies using T key",
        "You can order your team squad members to hold current position using Y key",
        "You can order your team squad members to follow you using U key",
        "Your accuracy will decrease when shooting dedaros outside cursor range",
    };
    return tips;
}

CGameModeTutorial::CGameModeTutorial(IGameModeScene* owner) : CGameMode(kGameModeTutorial, owner), tips(Tips())
{
    // The wait starts with construction, so the first timed tip appears after kTipSeconds of
    // updates, not at once.
    RestartTipTimer();
}

// The third argument is a rate per second on the way from 0 to 1, so the reciprocal makes the wait
// last kTipSeconds.
void CGameModeTutorial::RestartTipTimer() { tipTimer.Start(0.0f, 1.0f, 1.0f / kTipSeconds, 0.0f, 0.0f, false); }

// Shows the next tip whenever the timer runs out. Between calls tipIndex names the tip to come,
// not the one on show.
void CGameModeTutorial::Update(int elapsedMilliseconds)
{
    if (!tipTimer.done)
        tipTimer.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
    // The timer is tested again after its update, so the tip changes in the same frame in which
    // the wait ends.
    if (!tipTimer.done)
        return;
    if (tipIndex >= tips.size())
        tipIndex = 0;
    // After the wrap the index can be out of range only when the list is empty; the strip then
    // gets an empty text.
    SetStripText(tipIndex < tips.size() ? tips[tipIndex] : std::string(), false);
    ++tipIndex;
    RestartTipTimer();
}

// No step forward is needed here, since tipIndex already names the tip after the one on show; only
// the wrap past the end is handled.
void CGameModeTutorial::ShowNextTip()
{
    if (tipIndex >= tips.size())
        tipIndex = 0;
    ShowTipAtIndex();
}

void CGameModeTutorial::ShowPreviousTip()
{
    // The tip on show is the one before tipIndex; the one before that comes.
    const std::int64_t previous = static_cast<std::int64_t>(tipIndex) - 2;
    // With 25 tips, tipIndex 5 (tip 4 on show) goes to 3, while tipIndex 1 (tip 0 on show) gives
    // -1 and wraps to 24, the last tip. The subtraction is done in a signed type because an
    // unsigned one could not go below zero.
    tipIndex = previous < 0 ? static_cast<std::uint32_t>(tips.size()) - 1 : static_cast<std::uint32_t>(previous);
    ShowTipAtIndex();
}

// Common end of both manual steps. It moves tipIndex on, as Update does, and restarts the wait so
// that a tip picked by hand stays its full time.
void CGameModeTutorial::ShowTipAtIndex()
{
    if (tipIndex < tips.size())
        SetStripText(tips[tipIndex], true);
    else
        SetStripText(std::string(), false);
    ++tipIndex;
    RestartTipTimer();
}

// Does nothing until Init has obtained the window and again after Release. A GUI failure is logged
// and goes no further, so the caller's index and timer still move on.
void CGameModeTutorial::SetStripText(const std::string& text, bool fitWidth)
{
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    if (window == nullptr || gui == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    try
    {
        // The width is measured before the text is set; without a font it stays as it was and the
        // text is still shown.
        if (fitWidth)
            if (TorvaneApi::IGUIFont* font = window->GetFont(true))
                window->SetWidth(font->GetTextExtent(text, 1.0f));
        window->SetText(text);
    }
    catch (const Core::CCoreException& failure)
    {
        WriteModeLog("The tutorial's tip is not shown: " + failure.GetDescription());
    }
}

void CGameModeTutorial::Init()
{
    if (TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI())
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        try
        {
            const float height = gui->GetRenderAreaHeight();
            // A window of the name left by an earlier tutorial is taken again:
            // the GUI refuses a second one.
            window = gui->IsWindowPresent(kWindowName) ? gui->WindowGet(kWindowName)
                                                       : gui->WindowAdd("TaharezLook/StaticText", kWindowName, "");
            // The HUD window is optional: without it the strip is not attached to a parent here,
            // and the rest of the setup goes on.
            if (gui->IsWindowPresent("PlayerDefaultHUD"))
                gui->WindowGet("PlayerDefaultHUD")->AddChildWindow(window);
            // The strip sits 300 above the middle of the render area: at a height of 1080 that is
            // 540 - 300 = 240.
            window->SetPosition(50.0f, height * 0.5f - 300.0f);
            window->SetSize(2000.0f, 32.0f);
            window->SetPropertyValue("FrameEnabled", "False");
            window->SetPropertyValue("BackgroundEnabled", "False");
            window->SetSerializable(false);
            window->Show();
        }
        catch (const Core::CCoreException& failure)
        {
            WriteModeLog("The tutorial shows no tips: " + failure.GetDescription());
        }
    }
    // Outside the GUI block, so the maps are hidden even when there is no GUI or the strip could
    // not be made.
    if (scene != nullptr)
        scene->DisableMapWindows();
}

void CGameModeTutorial::Release()
{
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    if (window != nullptr && gui != nullptr)
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        try
        {
            window->SetText(std::string());
            gui->WindowRemove(std::string(kWindowName));
        }
        catch (const Core::CCoreException& failure)
        {
            WriteModeLog("The tutorial's strip stays: " + failure.GetDescription());
        }
    }
    // Cleared even when the removal failed, so later SetStripText calls return early instead of
    // using the old pointer.
    window = nullptr;
    CGameMode::Release();
}

// A defeat is the one ending handled here; any other leaves the tutorial running.
void CGameModeTutorial::EndGame(bool defeated)
{
    if (defeated)
        OnPlayerDead();
}

void CGameModeTutorial::OnPlayerDead()
{
    // Noted before the scene check, so the flag is set even without a scene. This method never
    // clears it.
    if (GameSettings().GetHardcore() == "On")
        hardcore = true;
    if (scene == nullptr)
        return;
    // In the editor the death screen is left out, but the steps after it still run.
    if (!ProjectPlace().IsEditorMode())
        scene->ShowPlayerDeadScreen();
    scene->NotifyPlayerUnitDown();
    // The standing teammates wait in a row beside the player's start.
    const TorvaneMath::CVector3 start = scene->GetPlayerStart();
    int place = 0;
    scene->ForEachStandingTeammate([&start, &place](CBaseUnit& unit) {
        // Counted up before use, so the first teammate stands 0.5 from the start along x, the
        // second 1.0, and the start itself stays free.
        ++place;
        unit.SetPosition(start + TorvaneMath::CVector3(0.5f * static_cast<float>(place), 0.0f, 0.0f));
    });
    scene->ClearTargetInfo();
}

}
