#ifndef ASHGRAVE_GAMEFLOW_H
#define ASHGRAVE_GAMEFLOW_H

// What the parts below the game flow ask of it: a move to a state by its
// name (the scene's lost game, a quest's question), a quest's storyboard
// on the fade-in screen, a fade to black and back to the running game, and
// a save of the game. The flow answers with its states and its manager; a
// test hands its own face with CHandedFace.

#include "game/base/FaceLookup.h"

#include <string>
#include <vector>

namespace Ashgrave
{

/// The game flow as the parts below it move it.
class IGameFlow
{
public:
    virtual ~IGameFlow() = default;

    /// Moves the game flow to the state of that name.
    virtual void MoveToState(const std::string& stateName) = 0;
    /// The fade-in screen takes the title (its lines dropped), the scene
    /// file loaded after the text (empty: none) and the lines; the game
    /// moves to "StoryBoard" without the chapter's own texts. Nothing
    /// without "FadeIn".
    virtual void ShowStoryboard(const std::string& title, const std::string& nextScene,
                                const std::vector<std::string>& lines) = 0;
    /// "FadeIn" (or "FadeOut") over "BlackEmpty.bmp" for `seconds`, playing
    /// the sound (empty: none), then back to "GameRuntime". Nothing without
    /// the state.
    virtual void StartFade(bool fadeIn, const std::string& sound, float seconds) = 0;
    /// The game is saved, forced.
    virtual void SaveGame() = 0;
    /// Whether the game flow stands in the state of that name now; false
    /// for a flow without states.
    virtual bool IsInState(const std::string& stateName) const
    {
        (void)stateName;
        return false;
    }
};

template <>
IGameFlow& CFaceLookup<IGameFlow>::Own();

/// The game flow to move now.
inline IGameFlow& GameFlow() { return CFaceLookup<IGameFlow>::Get(); }

}

#endif
