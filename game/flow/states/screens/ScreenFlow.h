#ifndef ASHGRAVE_SCREENFLOW_H
#define ASHGRAVE_SCREENFLOW_H

// What the game's screens do beyond their windows: opening over the paused
// game, moving the flow, asking for a scene with the start code the scene
// loader reads once it is loaded, and deleting a campaign's save files of
// the current profile.

#include "game/base/input/InputEventCopy.h"

#include <cstddef>
#include <string>

namespace Ashgrave
{

class CGameManager;
class CScreenWindows;

/// The save files of the story, deleted when it starts anew or is lost.
extern const char* const kStorySaveFiles[6];
/// How many entries kStorySaveFiles holds.
constexpr std::size_t kStorySaveFileCount = 6;
/// The menu scene: start code 0 leads to the main menu.
constexpr const char* kMenuScene = "intro2.scs";
/// The story's first scene.
constexpr const char* kStoryScene = "dovo_1.scs";

/// The folder above the project's Bin folder, where "Scenes" and "Common" lie.
std::string ProjectFolder();
/// The path of a scene file of the project.
std::string ScenePath(const std::string& sceneFile);
/// Stores the start code, then asks for the scene (a load, by path).
void RequestScene(const std::string& sceneFile, int startCode);
/// Asks for the scene (a load, by path) with the start code as it stands.
void LoadSceneByPath(const std::string& sceneFile);
/// The current profile's save folder; empty when its name could not name one.
std::string ProfileSaveFolder();
/// Deletes the named files from the current profile's save folder and
/// nothing else; a missing file is no error.
void DeleteSaveFiles(const char* const* fileNames, std::size_t count);
/// Opens a screen over the game: shows the mouse cursor, pauses `game` and
/// shows the sheet as the GUI's root sheet (the root stays as it is when the
/// GUI lacks the sheet). `windows` are `game`'s.
void OpenOverPausedGame(CGameManager& game, CScreenWindows& windows, const std::string& sheet);
/// Moves the game flow to the state of that name.
void MoveToGameState(const char* stateName);
/// A key the screen does not take: the scene's player steers by it, when there is one.
void PassKeyToPlayer(const SKeyEvent& event);
/// Runs the scene's own update, when a scene is loaded.
void UpdateLoadedScene(int elapsedMilliseconds);
/// The answer of "ConfirmAction" to the party list's selected member: it
/// carries out (`yes`) or drops its pending action; nothing without one.
void AnswerPendingAction(bool yes);

}

#endif
