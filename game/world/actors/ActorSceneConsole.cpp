// The scene actor takes the console's commands: the words and what they
// change are the game's (game/base/console/SceneConsole.h, game/world/actors/SceneConsoleGame.h).

#include "game/world/actors/ActorScene.h"

#include "game/base/GameLog.h"
#include "game/base/console/GameConsole.h"
#include "game/world/actors/SceneConsoleGame.h"

#include <Core/CoreException.h>
#include <Core/Log.h>

namespace Ashgrave
{

void CActorScene::Execute(std::string name, std::vector<std::string> arguments)
{
    // The commands run inside the game's update: an engine refusal (a
    // property the unit lacks, a preset the weather does not know) costs
    // the command, never the frame.
    try
    {
        SceneConsoleGame().RunCommand(*this, name, arguments);
    }
    catch (const Core::CCoreException& failure)
    {
        const std::string why = "\"" + name + "\" failed: " + failure.GetDescription();
        if (Core::ILog* log = GameLog())
            log->Write("Ashgrave - console: " + why + "\n", Core::LMT_WARNING);
        // The player typed it: the console says what went wrong under the line.
        GetGameConsole().ShowMessage(CGameConsole::kErrorKind, why);
    }
}

}
