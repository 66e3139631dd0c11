#ifndef ASHGRAVE_CONSOLECOMMAND_H
#define ASHGRAVE_CONSOLECOMMAND_H

// One line typed into the developer console: its command word and the
// words after it, split at spaces (nothing is quoted), handed to the scene
// actor, which carries the game's commands.

#include <string>
#include <vector>

namespace Ashgrave
{

class CCommandExecutor;

/// A typed line, parsed into a command and its arguments.
class CConsoleCommand
{
public:
    /// A command for `line`, not parsed yet.
    explicit CConsoleCommand(std::string line);

    /// Parses the line and hands it to the current scene actor; without one
    /// the command is dropped (said once in the game log).
    void Execute();
    /// Parses the line and hands it to `target`; null drops it the same way.
    void ExecuteOn(CCommandExecutor* target);

    /// The command word; empty until parsed, and for a line that starts with a space.
    const std::string& GetName() const { return name; }
    /// The words after the command word, in order, none empty.
    const std::vector<std::string>& GetArguments() const { return arguments; }
    /// The line as typed.
    const std::string& GetLine() const { return line; }

private:
    /// Splits the line into name and arguments.
    void Parse();

    std::string name;
    std::vector<std::string> arguments;
    std::string line;
};

}

#endif
