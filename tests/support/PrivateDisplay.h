#ifndef TESTS_SUPPORT_PRIVATEDISPLAY_H
#define TESTS_SUPPORT_PRIVATEDISPLAY_H

// An X server (Xvfb) of one test's own, for a test whose host draws for a
// long time but reads no pixels back: on the shared display it would hold
// every other windowed test back (they take that display in turns), on its
// own it runs beside them. The server picks a free display number itself
// and reports it once it accepts connections (-displayfd), so two tests
// starting one at the same moment never share a number. While it lives,
// DISPLAY names it, so the test's own connection and every host it starts
// use it; it ends, and DISPLAY is restored, when the object goes.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport
{

class CPrivateDisplay
{
public:
    /// Starts the server and waits (up to `waitMilliseconds`) until it
    /// answers; Error() says why when it did not.
    explicit CPrivateDisplay(int waitMilliseconds = 30000)
    {
        if (const char* previous = std::getenv("DISPLAY"))
        {
            hadDisplay = true;
            previousDisplay = previous;
        }
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0)
        {
            error = std::string("pipe: ") + std::strerror(errno);
            return;
        }
        const std::string fd = std::to_string(pipeEnds[1]);
        server = ::fork();
        if (server == 0)
        {
            ::close(pipeEnds[0]);
            const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                                  "tcp", nullptr};
            ::execvp("Xvfb", const_cast<char* const*>(argv));
            ::_exit(127);
        }
        ::close(pipeEnds[1]);
        if (server < 0)
        {
            error = std::string("fork: ") + std::strerror(errno);
            ::close(pipeEnds[0]);
            return;
        }
        std::string number;
        pollfd reader{pipeEnds[0], POLLIN, 0};
        while (number.find('\n') == std::string::npos && ::poll(&reader, 1, waitMilliseconds) > 0)
        {
            char buffer[32];
            const ssize_t got = ::read(pipeEnds[0], buffer, sizeof(buffer));
            if (got <= 0)
                break;
            number.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(pipeEnds[0]);
        const std::size_t end = number.find('\n');
        if (end == std::string::npos || end == 0)
        {
            error = "Xvfb did not report a display (is it installed? ./test.sh installs it)";
            return;
        }
        name = ":" + number.substr(0, end);
        ::setenv("DISPLAY", name.c_str(), 1);
    }

    ~CPrivateDisplay()
    {
        if (server > 0)
        {
            ::kill(server, SIGTERM);
            int status = 0;
            ::waitpid(server, &status, 0);
        }
        if (hadDisplay)
            ::setenv("DISPLAY", previousDisplay.c_str(), 1);
        else
            ::unsetenv("DISPLAY");
    }

    CPrivateDisplay(const CPrivateDisplay&) = delete;
    CPrivateDisplay& operator=(const CPrivateDisplay&) = delete;

    /// True when the server runs and DISPLAY names it.
    bool Started() const { return !name.empty(); }
    /// Why the server did not start; empty when it did.
    const std::string& Error() const { return error; }
    /// The display's name (":N"); empty when it did not start.
    const std::string& Name() const { return name; }

private:
    pid_t server = -1;
    std::string name;
    std::string error;
    bool hadDisplay = false;
    std::string previousDisplay;
};

}

#endif
