#ifndef ASHGRAVE_CUTSCENESCREEN_H
#define ASHGRAVE_CUTSCENESCREEN_H

// The cut-scene states "StoryBoard", "Ep1Intro" and "PrologueOutro" only
// prepare a fade screen and move into it. They differ by a row of settings
// (which fade, its timings, sound, picture, texts and next state), so one
// class serves all three.

#include "game/flow/states/GameScreen.h"

namespace Ashgrave
{

class CFadeScreen;

/// What one cut scene sets on its fade before moving into it.
struct SCutScene
{
    const char* fadeState;   ///< "FadeIn" or "FadeOut"
    float delay;             ///< seconds before the fade moves
    float fade;              ///< the fade's duration in seconds
    float hold;              ///< seconds from the delay's end to the sound
    bool updateScene;        ///< the fade updates the scene
    const char* soundFile;   ///< the spoken sound; "" none
    const char* picture;     ///< the overlay's picture; null keeps the fade's
    bool storyTexts;         ///< sets the story pages of the loaded scene (the story board)
    const char* nextState;   ///< where the finished fade goes; null none
    bool statisticsAfter;    ///< outside the story campaigns, the fade goes on to "GameEndStatistics"
};

/// The cut scenes' rows.
extern const SCutScene kStoryBoardCutScene;
extern const SCutScene kEp1IntroCutScene;
extern const SCutScene kPrologueOutroCutScene;

/// The screen of one cut-scene state.
class CCutSceneScreen : public IGameScreen
{
public:
    /// The screen of the cut scene `row` (kept).
    explicit CCutSceneScreen(const SCutScene& row) : scene(row) {}

    /// Prepares the fade and moves into it.
    void Enter(Core::CLogicState* previous) override;

private:
    /// The story pages of the loaded scene, when the story board's start flag is set.
    void SetStoryTexts(CFadeScreen& fade) const;
    /// Where the fade goes once finished.
    const char* NextState() const;

    const SCutScene& scene;
};

}

#endif
