#include "graphics/module/XServer.h"

#include <Core/Log.h>

#include <OGRE/OgreException.h>
#include <OGRE/OgreRenderWindow.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

// Xlib's macros clash with other headers, so it comes last.
#include <X11/Xlib.h>

namespace Prismane
{

namespace
{

/// The log the X error handlers write to: the last module's that registered
/// one. Xlib's handlers are process-wide and take no context.
std::atomic<Core::ILog*> xErrorLog{nullptr};
/// Counts the X errors of the process, so that a set-up sees one of its own.
std::atomic<unsigned> xErrorCount{0};

/// An X error on any connection of the process: one Error line; Xlib goes
/// on when the handler returns, and the set-up it happened in fails.
int OnXError(Display* display, XErrorEvent* error)
{
    ++xErrorCount;
    char text[256] = "";
    XGetErrorText(display, error->error_code, text, sizeof(text));
    if (Core::ILog* log = xErrorLog.load())
        log->Write("Graphics - X error: " + std::string(text) + " (request " + std::to_string(error->request_code) +
                       "." + std::to_string(error->minor_code) + ", resource " +
                       std::to_string(error->resourceid) + ")\n",
                   Core::LMT_ERROR);
    return 0;
}

/// The connection to the X server is gone (the server ended or dropped the
/// client). Xlib ends the process when this returns, so it does not: one
/// Error line, then _Exit(1). Nothing else runs, on purpose: static
/// destructors and atexit handlers (Ogre's, CEGUI's, the GL driver's) would
/// run while other threads still render and may use the dead connection.
int OnXIOError(Display*)
{
    if (Core::ILog* log = xErrorLog.load())
        log->Write("Graphics - the connection to the X server is lost; the process ends\n", Core::LMT_ERROR);
    else
        std::fputs("Graphics - the connection to the X server is lost; the process ends\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

}

bool DefaultScreenSize(int& width, int& height)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    const int screen = DefaultScreen(display);
    width = DisplayWidth(display, screen);
    height = DisplayHeight(display, screen);
    XCloseDisplay(display);
    return true;
}

void PrepareX()
{
    XInitThreads();
    XSetErrorHandler(OnXError);
    XSetIOErrorHandler(OnXIOError);
}

void SyncWithXServer(Ogre::RenderWindow* window)
{
    if (window == nullptr)
        return;
    Display* display = nullptr;
    try
    {
        window->getCustomAttribute("XDISPLAY", &display);
    }
    catch (const Ogre::Exception&)
    {
        // A render system without an X connection of its own.
        return;
    }
    if (display != nullptr)
        XSync(display, False);
}

void SetXErrorLog(Core::ILog* log) { xErrorLog = log; }

void ForgetXErrorLog(Core::ILog* log) { xErrorLog.compare_exchange_strong(log, nullptr); }

unsigned XErrorCount() { return xErrorCount; }

}
