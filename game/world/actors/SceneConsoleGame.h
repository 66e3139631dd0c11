#ifndef ASHGRAVE_SCENECONSOLEGAME_H
#define ASHGRAVE_SCENECONSOLEGAME_H

// The game the scene actor's console commands run in. The actor takes a
// typed command and hands it over with itself; the words are the console's
// (game/base/console/SceneConsole.h), what they change is the scene's lists
// and player unit and the game's pause, saves and scene loads, reached
// afresh at every command. The game flow answers; a test hands its own face
// with CHandedFace.

#include "game/base/FaceLookup.h"

#include <string>
#include <vector>

namespace Ashgrave
{

class CActorScene;

/// Carries out the console's commands on the scene and the game around it.
class ISceneConsoleGame
{
public:
    virtual ~ISceneConsoleGame() = default;
    /// Carries out the console command `name` with its arguments on `scene`
    /// and the game around it.
    virtual void RunCommand(CActorScene& scene, const std::string& name, const std::vector<std::string>& arguments) = 0;
};

template <>
ISceneConsoleGame& CFaceLookup<ISceneConsoleGame>::Own();

/// The game the scene's console commands run in now.
inline ISceneConsoleGame& SceneConsoleGame() { return CFaceLookup<ISceneConsoleGame>::Get(); }

}

#endif
