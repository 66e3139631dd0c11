#include "game/flow/states/screens/WebPage.h"

#include "game/flow/GameManager.h"

#include <Core/INIReader.h>
#include <Core/Log.h>
#include <Core/os/Paths.h>

#include <cerrno>
#include <cstring>
#include <sys/wait.h>
#include <sys/types.h>
#include <unistd.h>

namespace Ashgrave
{

namespace
{

void WriteWebLog(const std::string& text, int type)
{
    if (Core::ILog* log = GetRPGGameManager().GetGameLog())
        log->Write(text + "\n", type);
}

/// Starts the browser on `address`; the address is one argument, never parsed by a shell.
bool StartBrowser(const std::string& address)
{
    // Two forks: the short-lived middle child is reaped here at once and the
    // browser, orphaned, is nobody's child to wait for.
    std::string argument = address;
    char program[] = "xdg-open";
    char* arguments[] = {program, &argument[0], nullptr};
    const pid_t middle = fork();
    if (middle < 0)
        return false;
    if (middle == 0)
    {
        if (fork() == 0)
        {
            execvp(program, arguments);
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(middle, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}

std::string ReadWebAddress(const std::string& key)
{
    Core::CINIReader reader;
    reader.fileName = Core::Os::JoinPath(GetRPGGameManager().GetProjectDirectory(), "Emberfall.ini");
    reader.chapter = "Emberfall";
    if (reader._ParseIniFile() != Core::CINIReader::PARSE_OK)
        return std::string();
    return reader._GetIniValue(key);
}

bool OpenWebPage(const std::string& key)
{
    const std::string address = ReadWebAddress(key);
    if (address.empty())
    {
        WriteWebLog("Emberfall.ini sets no address for " + key + ": no web page opens", Core::LMT_INFO);
        return false;
    }
    if (!StartBrowser(address))
    {
        WriteWebLog("The web page of " + key + " could not open: " + std::strerror(errno), Core::LMT_WARNING);
        return false;
    }
    return true;
}

}
