#include "game/base/console/ConsoleCommand.h"

#include "game/base/CurrentScene.h"
#include "game/base/GameLog.h"
#include "game/base/console/CommandExecutor.h"

#include <Core/Log.h>
#include <TorvaneApi/Actor.h>

#include <atomic>

namespace Ashgrave
{

namespace
{

/// The current scene actor, which carries the game's commands; null between scenes.
CCommandExecutor* CurrentSceneActor() { return dynamic_cast<CCommandExecutor*>(CurrentScene().GetCurrentScene()); }

/// Set once the game log said that commands are dropped.
std::atomic<bool> droppedCommandLogged{ false };

}

CConsoleCommand::CConsoleCommand(std::string theLine) : line(std::move(theLine)) {}

void CConsoleCommand::Execute() { ExecuteOn(CurrentSceneActor()); }

void CConsoleCommand::ExecuteOn(CCommandExecutor* target)
{
    if (line.empty())
        return;
    Parse();
    if (target != nullptr)
    {
        target->Execute(name, arguments);
        return;
    }
    // Said once: a player typing at an empty scene would fill the log.
    if (!droppedCommandLogged.exchange(true))
        if (Core::ILog* log = GameLog())
            log->Write("Ashgrave - console commands need the scene actor, which is not loaded; ' " + line +
                           " ' and later commands are dropped\n",
                       Core::LMT_WARNING);
}

void CConsoleCommand::Parse()
{
    name.clear();
    arguments.clear();
    const std::size_t firstSpace = line.find(' ');
    name = line.substr(0, firstSpace);
    if (firstSpace == std::string::npos)
        return;
    std::size_t start = firstSpace + 1;
    while (start <= line.size())
    {
        std::size_t space = line.find(' ', start);
        if (space == std::string::npos)
            space = line.size();
        if (space > start)
            arguments.push_back(line.substr(start, space - start));
        start = space + 1;
    }
}

}
