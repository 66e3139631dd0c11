/*
 * Takes a key to an open browser page in three stages: read the address, check its characters,
 * start the browser. OpenWebPage runs them in that order and stops at the first that fails, with a
 * log line and false. The check must stay ahead of the start, because the address goes unchanged
 * to another program. The ini file is parsed anew at each call, so no address is kept in between.
 */
#include "game/flow/states/screens/WebPage.h"

#include "game/flow/GameManager.h"

#include <Core/INIReader.h>
#include <Core/Log.h>
#include <Core/os/Paths.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <strings.h>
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
    // execvp takes pointers to writable characters, hence this array and the local copy of the
    // address. The null pointer ends the argument list.
    char program[] = "xdg-open";
    char* arguments[] = {program, &argument[0], nullptr};
    const pid_t middle = fork();
    if (middle < 0)
        return false;
    if (middle == 0)
    {
        if (fork() == 0)
        {
            // execvp returns only when it fails. _exit then ends the child without running the
            // exit handlers or flushing the stdio buffers it inherited from the game.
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

bool IsPlainWebAddress(const std::string& address, std::string& why)
{
    // Longer than any page of ours, and than browsers keep in their history.
    const std::size_t kLongest = 2048;
    if (address.size() > kLongest)
    {
        why = "it is longer than " + std::to_string(kLongest) + " characters";
        return false;
    }
    std::size_t at = 0;
    for (const char* scheme : {"https://", "http://"})
    {
        const std::size_t length = std::strlen(scheme);
        if (address.size() >= length && strncasecmp(address.c_str(), scheme, length) == 0)
        {
            at = length;
            break;
        }
    }
    if (at == 0)
    {
        why = "it does not start with http:// or https://";
        return false;
    }
    const std::size_t hostStart = at;
    while (at < address.size() &&
           (std::isalnum(static_cast<unsigned char>(address[at])) || address[at] == '.' || address[at] == '-'))
        ++at;
    if (at == hostStart || address[hostStart] == '-' || address[hostStart] == '.')
    {
        why = "it names no host";
        return false;
    }
    if (at < address.size() && address[at] == ':')
    {
        const std::size_t portStart = ++at;
        // Five digits at most: of ":123456" the loop takes 12345, and the 6 left over fails the
        // check after the port.
        while (at < address.size() && std::isdigit(static_cast<unsigned char>(address[at])) && at - portStart < 5)
            ++at;
        if (at == portStart)
        {
            why = "its port is no number";
            return false;
        }
    }
    // A bare user name fails here too, since the host loop stops at its '@'.
    if (at < address.size() && address[at] != '/' && address[at] != '?' && address[at] != '#')
    {
        why = "its host ends in '" + std::string(1, address[at]) + "'";
        return false;
    }
    for (; at < address.size(); ++at)
    {
        const unsigned char c = static_cast<unsigned char>(address[at]);
        // Non-ASCII text has to be percent-encoded to pass, as its UTF-8 bytes are 0x80 and up.
        if (c <= 0x20 || c >= 0x7F || std::strchr("\"<>\\^`{|}", c) != nullptr)
        {
            why = "it holds a space, a control or non-ASCII character, a quote or a bracket";
            return false;
        }
    }
    return true;
}

std::string ReadWebAddress(const std::string& key)
{
    Core::CINIReader reader;
    reader.fileName = Core::Os::JoinPath(GetRPGGameManager().GetProjectDirectory(), "Emberfall.ini");
    reader.chapter = "Emberfall";
    // To the caller a file that does not parse looks like an unset key, so OpenWebPage logs both
    // at info level.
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
    std::string why;
    if (!IsPlainWebAddress(address, why))
    {
        WriteWebLog("Emberfall.ini's " + key + " is no plain web address (" + why + "): no web page opens",
                    Core::LMT_WARNING);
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
