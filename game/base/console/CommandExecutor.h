#ifndef ASHGRAVE_COMMANDEXECUTOR_H
#define ASHGRAVE_COMMANDEXECUTOR_H

// Whatever carries out the developer console's commands: the scene actor
// (the game's commands) and the game console (its own filter commands).

#include <string>
#include <vector>

namespace Ashgrave
{

/// Executes console commands; the base ignores them.
class CCommandExecutor
{
public:
    virtual ~CCommandExecutor() = default;

    /// Carries out `name` with its `arguments`; the base does nothing.
    virtual void Execute(std::string name, std::vector<std::string> arguments)
    {
        static_cast<void>(name);
        static_cast<void>(arguments);
    }
};

}

#endif
