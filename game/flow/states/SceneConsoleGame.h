#ifndef ASHGRAVE_SCENECONSOLEGAME_H
#define ASHGRAVE_SCENECONSOLEGAME_H

// What the console's commands change in the running game: the scene
// actor's lists and player unit and the game singleton's pause, saves and
// scene loads, reached afresh at every command.

#include <string>
#include <vector>

namespace Ashgrave
{

class CActorScene;

/// Carries out the console command `name` with its arguments on the scene
/// and the game around it (the words: game/base/console/SceneConsole.h).
void RunConsoleCommandOnScene(CActorScene& scene, const std::string& name, const std::vector<std::string>& arguments);

}

#endif
