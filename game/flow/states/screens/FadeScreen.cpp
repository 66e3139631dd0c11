/*
 * Runs a timed fade over the whole picture, with an optional sound and, when fading in, story
 * text. The setters fill in the settings before Enter, which pauses the game and puts the level at
 * its start: 1 is opaque, 0 is clear. Each Update first waits out the delay, then advances the
 * hold, the sound and the level in that order. The fade ends through FinishFade, which moves to
 * the next state when Step calls it but not when Leave does. Space turns the pages and can end the
 * story before the fade is over.
 */
#include "game/flow/states/screens/FadeScreen.h"

#include "game/base/input/KeyCodes.h"
#include "game/flow/GameManager.h"
#include "game/base/settings/OptionFactors.h"
#include "game/flow/states/GameStates.h"
#include "game/flow/states/ShellGameState.h"
#include "game/flow/states/screens/ScreenCodes.h"
#include "game/flow/states/screens/ScreenFlow.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Sound.h>

#include <cmath>

namespace Ashgrave
{

namespace
{

const char* const kFadeOverlay = "Dedaro/Fade";
const char* const kStorySheet = "StoryText";
const char* const kStoryTitle = "StoryTextTitle";
const char* const kStoryText = "StoryTextText";
const char* const kStoryContinue = "StoryTextContinue";
/// The speed of a fade without a usable duration: done at its first step.
constexpr float kInstantFade = 1e9f;
/// The hold ramp's speed once the sound has played: it never arrives again.
constexpr float kHoldAfterSound = 1e-8f;

// Runs from 0 to 1 in the given time: 5 seconds make a speed of 0.2 per second. The time must be
// above zero, which both callers check, since it is a divisor.
void StartSecondsRamp(CEaseRamp& ramp, float seconds)
{
    ramp.Start(0.0f, 1.0f, 1.0f / seconds, 0.0f, 0.0f, false);
}

/// The start code of a scene loaded from the story pages.
int StartCodeAfterStory(const std::string& scene)
{
    if (scene == kStoryScene)
        return 5;
    if (scene == kMenuScene)
        return 0;
    // Reached for scenes other than the two fixed ones: start mode 7 is kept, any other becomes 6.
    return GetRPGGameManager().GetSceneStartMode() == 7 ? 7 : 6;
}

}

CFadeScreen::CFadeScreen(const char* stateName, bool fadeOut)
    : state(stateName), fadeOutScreen(fadeOut), picture(fadeOut ? "credits.bmp" : "black.bmp"),
      soundFile(fadeOut ? "Discussion10.ogg" : "Discussion0.ogg")
{
    // Done means nothing to wait for; StartFade restarts just the ramps that have a positive time.
    delayRamp.done = true;
    holdRamp.done = true;
    overlays.UseMaterial(kFadeOverlay, kFadeOverlay);
}

CFadeScreen::~CFadeScreen() { StopSound(); }

void CFadeScreen::SetTimings(float delaySeconds, float fadeSeconds, float holdSeconds)
{
    delay = delaySeconds;
    // A duration that is no time at all (or no number) ends the fade at its
    // first step, so the level stays a plain opacity for the material.
    speed = fadeSeconds > 0.0f && std::isfinite(fadeSeconds) ? 1.0f / fadeSeconds : kInstantFade;
    hold = holdSeconds;
}

void CFadeScreen::SetTitle(const std::string& text)
{
    // A new title begins a new text, so the old pages go and AddLine has to follow this call.
    title = text;
    lines.clear();
}

void CFadeScreen::AddLine(const std::string& text) { lines.push_back(text); }

void CFadeScreen::SetContinueText(const std::string& text) { continueText = text; }

void CFadeScreen::Enter(Core::CLogicState*)
{
    GetRPGGameManager().PauseGame(true);
    StartFade();
    if (fadeOutScreen)
        return;
    // ShowStoryText puts up the first line, so the index must match it; one kept from an earlier
    // visit would make Space skip pages.
    page = 0;
    ShowStoryText();
    windows.ShowSheet(kStorySheet);
}

void CFadeScreen::StartFade()
{
    if (delay > 0.0f)
        StartSecondsRamp(delayRamp, delay);
    // A hold of zero is what UpdateSound takes as "no sound", so an empty file name switches the
    // sound off until SetTimings gives a new hold.
    if (soundFile.empty())
        hold = 0.0f;
    if (hold > 0.0f)
        StartSecondsRamp(holdRamp, hold);
    level = fadeOutScreen ? 0.0f : 1.0f;
    fadingIn = !fadeOutScreen;
    fadingOut = fadeOutScreen;
    overlays.UseMaterial(kFadeOverlay, kFadeOverlay);
    overlays.SetPicture(kFadeOverlay, picture);
    overlays.Show(kFadeOverlay);
    // No time passes in this step, so it cannot finish the fade; it writes the starting alpha.
    // Otherwise the overlay would keep its old alpha through the delay, when Update returns before
    // its own Step.
    Step(0);
}

void CFadeScreen::ShowStoryText()
{
    TorvaneApi::IGUIInterface* gui = CScreenWindows::GUI();
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    if (TorvaneApi::IGUIWindow* titleWindow = windows.Find(kStoryTitle))
    {
        TorvaneApi::IGUIFont* font = titleWindow->GetFont(true);
        // The trailing spaces count in the measured width but are not shown, which puts the title
        // a little left of centre. With a render width of 1000 and a measure of 200 it starts at
        // 400; without a font it starts at the middle.
        const float width = font != nullptr ? font->GetTextExtent(title + "      ", 1.0f) : 0.0f;
        titleWindow->SetXPosition(gui->GetRenderAreaWidth() * 0.5f - width * 0.5f);
        titleWindow->SetText(title);
    }
    if (!lines.empty())
        windows.SetText(kStoryText, lines.front());
    windows.SetText(kStoryContinue, continueText);
}

void CFadeScreen::Leave(Core::CLogicState*)
{
    // The machine is already moving elsewhere: the fade only reaches its end level.
    if (IsFading())
        FinishFade(false);
    StopSound();
}

void CFadeScreen::Update(int elapsedMilliseconds)
{
    if (updateScene)
        UpdateLoadedScene(elapsedMilliseconds);
    const float elapsed = static_cast<float>(elapsedMilliseconds) * 0.001f;
    // The update that completes the delay returns too, so hold, sound and level start moving with
    // the next one.
    if (delay > 0.0f && !delayRamp.done)
    {
        delayRamp.Update(elapsed);
        return;
    }
    if (!holdRamp.done)
        holdRamp.Update(elapsed);
    UpdateSound();
    Step(elapsedMilliseconds);
}

void CFadeScreen::UpdateSound()
{
    TorvaneApi::ISoundInterface* soundApi = GetRPGGameManager().GetSound();
    if (soundApi == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::ISoundInterface> held(soundApi);
    try
    {
        // A positive hold marks a sound as wanted. Both failure paths below set it to zero, so a
        // stream that cannot be made is not tried again on each update.
        if (sound == nullptr && holdRamp.done && hold > 0.0f)
        {
            sound = soundApi->SoundStreamAdd(std::string(state) + "Sound", soundFile, false, TorvaneApi::GSSC_OGG);
            if (sound != nullptr)
            {
                sound->SetGain(OptionFactors().GetVolumeFactor(EVolumeChannel::Music));
                sound->Play(false);
            }
            else
                hold = 0.0f;
        }
        if (sound != nullptr && sound->GetState() == TorvaneApi::GSSS_STOPED)
        {
            soundApi->SoundStreamRemove(sound);
            sound = nullptr;
            // The hold is still positive and the stream is null, so a finished ramp would start
            // the sound again at the next update. At this speed the ramp needs about 100 million
            // seconds.
            holdRamp.Start(0.0f, 1.0f, kHoldAfterSound, 0.0f, 0.0f, false);
        }
    }
    catch (const Core::CCoreException& failure)
    {
        // A sound that cannot play is left out; the fade goes on silent.
        hold = 0.0f;
        sound = nullptr;
        if (Core::ILog* log = GetRPGGameManager().GetGameLog())
            log->Write("The fade's sound \"" + soundFile + "\" does not play: " + failure.GetDescription() + "\n",
                       Core::LMT_WARNING);
    }
}

void CFadeScreen::StopSound()
{
    if (sound == nullptr)
        return;
    TorvaneApi::ISoundInterface* soundApi = GetRPGGameManager().GetSound();
    TorvaneApi::ISoundStream* playing = sound;
    // Cleared before the sound module is asked, so the member is null on each way out, and a
    // second call, as from Leave and then the destructor, does nothing.
    sound = nullptr;
    if (soundApi == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::ISoundInterface> held(soundApi);
    try
    {
        soundApi->SoundStreamRemove(playing);
    }
    catch (const Core::CCoreException&)
    {
        // The sound module may have let its streams go already.
    }
}

void CFadeScreen::Step(int elapsedMilliseconds)
{
    // The speed is per second and the time in milliseconds: a fade of 27 seconds moves the level
    // by about 0.0006 in a step of 16 ms.
    const float change = speed * static_cast<float>(elapsedMilliseconds) * 0.001f;
    if (fadingOut)
    {
        level += change;
        if (level > 1.0f)
            FinishFade(true);
    }
    if (fadingIn)
    {
        level -= change;
        if (level <= 0.0f)
            FinishFade(true);
    }
    // After a finish the level is already set to exactly 0 or 1, so an overshoot from a long step
    // does not reach the overlay.
    overlays.SetAlpha(kFadeOverlay, level);
}

void CFadeScreen::FinishFade(bool moveOn)
{
    // The end level depends on fadingOut, so it is taken before the flags are cleared. The flags
    // in turn go down before the move, so that the fade no longer counts as running when the state
    // is left.
    level = fadingOut ? 1.0f : 0.0f;
    fadingIn = false;
    fadingOut = false;
    overlays.SetAlpha(kFadeOverlay, level);
    if (!moveOn)
        return;
    CGameStates& states = GetRPGGameManager().GetGameStates();
    Core::CLogicState* self = states.GetState(state);
    // Without a next state the machine stays here with the overlay at its end level until
    // something else moves it.
    if (self != nullptr && self->GetNextState() != nullptr)
        states.MoveToState(self->GetNextState());
}

void CFadeScreen::OnKeyEvent(const SKeyEvent& event)
{
    if (event.code != KeyCodes::Space)
    {
        PassKeyToPlayer(event);
        return;
    }
    if (event.state != ScreenCodes::kPressed)
        return;
    // With three lines, the presses on pages 0 and 1 turn the page and the one on page 2 leaves.
    // With one line or none, the first press leaves.
    if (page + 1 < static_cast<int>(lines.size()))
    {
        ++page;
        windows.SetText(kStoryText, lines[static_cast<std::size_t>(page)]);
        windows.SetText(kStoryContinue, continueText);
        return;
    }
    LeaveStory();
}

void CFadeScreen::LeaveStory()
{
    // Space does not follow the state's own next state: it leads to the running game, or to the
    // load of nextScene when one is set.
    if (nextScene.empty())
    {
        MoveToGameState("GameRuntime");
        return;
    }
    const std::string scene = nextScene;
    // The name is used up by this load, so a later story without a new one returns to the running
    // game.
    nextScene.clear();
    RequestScene(scene, StartCodeAfterStory(scene));
    MoveToGameState("InGameMenu");
    windows.HideSheet(ScreenCodes::kMainMenuSheet);
    windows.Hide(ScreenCodes::kPlayMenuWindow);
}

// The fade is the screen inside a shell state, hence two casts. An unknown name, another kind of
// state or another kind of screen gives null, which callers must check.
CFadeScreen* FindFadeScreen(const char* stateName)
{
    auto* shell = dynamic_cast<CShellGameState*>(GetRPGGameManager().GetGameStates().GetState(stateName));
    return shell != nullptr ? dynamic_cast<CFadeScreen*>(shell->GetScreen()) : nullptr;
}

}
