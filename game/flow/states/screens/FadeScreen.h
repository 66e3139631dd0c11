#ifndef ASHGRAVE_FADESCREEN_H
#define ASHGRAVE_FADESCREEN_H

// The fade screens "FadeIn" and "FadeOut": a full-screen picture whose
// opacity ramps between clear and opaque, after a delay, with an optional
// spoken sound, and (fading in) a titled story text shown page by page on
// the sheet "StoryText". The cut scenes and other parts of the game prepare
// a fade through its setters, set the state's next state and move to it; a
// finished fade moves on to that next state, the last page with Space loads
// the next scene when one is set.

#include "game/base/ramps/EaseRamp.h"
#include "game/flow/states/GameScreen.h"
#include "game/flow/states/screens/ScreenOverlays.h"
#include "game/flow/states/screens/ScreenWindows.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TorvaneApi
{
class ISoundStream;
}

namespace Ashgrave
{

/// The screen of "FadeIn" (fading in, with the story text) or "FadeOut".
class CFadeScreen : public IGameScreen
{
public:
    /// The screen of the state `stateName`; `fadeOut` picks the fade out and its defaults.
    CFadeScreen(const char* stateName, bool fadeOut);
    /// Stops a playing sound.
    ~CFadeScreen() override;
    CFadeScreen(const CFadeScreen&) = delete;
    CFadeScreen& operator=(const CFadeScreen&) = delete;

    /// Sets the delay, the fade's duration and the hold before the sound (seconds).
    void SetTimings(float delaySeconds, float fadeSeconds, float holdSeconds);
    /// Sets the story page title and drops the pages.
    void SetTitle(const std::string& text);
    /// Appends a story page.
    void AddLine(const std::string& text);
    /// Sets the text of "StoryTextContinue".
    void SetContinueText(const std::string& text);
    /// Sets the scene file loaded after the last page (empty: none).
    void SetNextScene(const std::string& sceneFile) { nextScene = sceneFile; }
    /// Sets the picture the overlay shows.
    void SetPicture(const std::string& file) { picture = file; }
    /// Sets the spoken sound file (empty: none).
    void SetSoundFile(const std::string& file) { soundFile = file; }
    /// Whether the fade updates the scene every frame.
    void SetUpdateScene(bool update) { updateScene = update; }

    /// The overlay's opacity, 0 clear to 1 opaque.
    float GetLevel() const { return level; }
    /// True while the level still moves.
    bool IsFading() const { return fadingIn || fadingOut; }
    /// True while the spoken sound plays.
    bool IsSoundPlaying() const { return sound != nullptr; }
    /// The story pages.
    const std::vector<std::string>& GetLines() const { return lines; }
    /// The story page title.
    const std::string& GetTitle() const { return title; }
    /// The scene loaded after the last page.
    const std::string& GetNextScene() const { return nextScene; }

    /// Pauses the game, starts the fade; fading in, shows the first page.
    void Enter(Core::CLogicState* previous) override;
    /// Finishes the fade's level and stops the sound.
    void Leave(Core::CLogicState* next) override;
    /// The delay, the sound and the fade.
    void Update(int elapsedMilliseconds) override;
    /// Space turns the pages, then loads the next scene or goes to the game.
    void OnKeyEvent(const SKeyEvent& event) override;

private:
    /// Restarts the ramps, shows the picture and sets the start level.
    void StartFade();
    /// Moves the level by the elapsed time; a finished fade moves to the state's next state.
    void Step(int elapsedMilliseconds);
    /// Ends the fade at its end level; `moveOn` moves to the state's next state.
    void FinishFade(bool moveOn);
    /// Shows the title, the first page and the continue text.
    void ShowStoryText();
    /// Starts the spoken sound, when its time has come.
    void UpdateSound();
    /// Destroys the playing sound.
    void StopSound();
    /// After the last page: loads the next scene or goes to the game.
    void LeaveStory();

    const char* state;
    bool fadeOutScreen;
    std::string picture;
    float level = 0.0f;
    float speed = 0.2f;
    bool fadingIn = false;
    bool fadingOut = false;
    float delay = 1.0f;
    CEaseRamp delayRamp;
    std::string soundFile;
    TorvaneApi::ISoundStream* sound = nullptr;
    CEaseRamp holdRamp;
    float hold = 5.0f;
    bool updateScene = true;
    std::string title;
    std::string continueText;
    std::vector<std::string> lines;
    std::int16_t page = 0;
    std::string nextScene;
    CScreenWindows windows;
    CScreenOverlays overlays;
};

/// The fade screen of the state of that name ("FadeIn" or "FadeOut"); null when it has none.
CFadeScreen* FindFadeScreen(const char* stateName);

}

#endif
