#ifndef TESTS_SUPPORT_INIVALUES_H
#define TESTS_SUPPORT_INIVALUES_H

// The values of a settings file as the game reads them back, for tests that
// compare a Main.ini before and after a change key by key.

#include <map>
#include <sstream>
#include <string>

namespace TestSupport
{

/// An INI text's values by "section/key" ("graphics/Resolution"). The game
/// writes a resolution with its colour depth and drops it on reading: the
/// value here is the size alone, so both forms compare equal.
inline std::map<std::string, std::string> IniValues(const std::string& text)
{
    const auto trimmed = [](const std::string& part) {
        const std::string::size_type first = part.find_first_not_of(" \r");
        if (first == std::string::npos)
            return std::string();
        return part.substr(first, part.find_last_not_of(" \r") - first + 1);
    };
    std::map<std::string, std::string> values;
    std::istringstream lines(text);
    std::string line, section;
    while (std::getline(lines, line))
    {
        line = trimmed(line);
        const std::string::size_type equals = line.find('=');
        if (line.size() > 1 && line.front() == '[')
            section = line[1] == '/' ? std::string() : line.substr(1, line.size() - 2);
        else if (equals != std::string::npos && line.front() != ';')
            values[section + "/" + trimmed(line.substr(0, equals))] = trimmed(line.substr(equals + 1));
    }
    const auto resolution = values.find("graphics/Resolution");
    if (resolution != values.end() && resolution->second.find(" @ ") != std::string::npos)
        resolution->second.erase(resolution->second.find(" @ "));
    return values;
}

}

#endif
