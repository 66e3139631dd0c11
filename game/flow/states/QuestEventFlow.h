#ifndef ASHGRAVE_QUESTEVENTFLOW_H
#define ASHGRAVE_QUESTEVENTFLOW_H

// What the quests' event texts ask of the game flow: a storyboard on the
// fade-in screen, a fade to black and back to the running game, and a save
// of the game. The quests reach the flow through these only, not through
// the game manager.

#include <string>
#include <vector>

namespace Ashgrave
{

/// The fade-in screen takes the title (its lines dropped), the scene file
/// loaded after the text (empty: none) and the lines; the game moves to
/// "StoryBoard" without the chapter's own texts. Nothing without "FadeIn".
void ShowQuestStoryboard(const std::string& title, const std::string& nextScene,
                         const std::vector<std::string>& lines);

/// "FadeIn" (or "FadeOut") over "BlackEmpty.bmp" for `seconds`, playing the
/// sound (empty: none), then back to "GameRuntime". Nothing without the state.
void StartQuestFade(bool fadeIn, const std::string& sound, float seconds);

/// The game manager saves the game, forced.
void SaveGameForQuest();

}

#endif
