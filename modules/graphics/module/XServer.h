#ifndef PRISMANE_XSERVER_H
#define PRISMANE_XSERVER_H

// What the graphics module asks of the X server itself, beside what Ogre
// does with it: the default screen's size, the process's X error handlers
// and the wait for the server's answers. Only XServer.cpp includes Xlib,
// whose macros (None, Bool, Status, DisplayString, ...) would take over
// names of the sources compiled in one batch with it: that source compiles
// on its own, and this header declares nothing of Xlib's.

namespace Core
{
class ILog;
}

namespace Ogre
{
class RenderWindow;
}

namespace Prismane
{

/// The size of the default screen, for the resolution "Default"; false
/// without a display. Runs after PrepareX, like every X call here.
bool DefaultScreenSize(int& width, int& height);

/// Makes Xlib safe for several threads before anything touches X, then
/// installs the module's handlers in place of Xlib's, which print and exit:
/// an X error on any connection is counted and logged as one Error line,
/// and a lost connection is logged and ends the process at once.
void PrepareX();

/// The log the X error handlers write to from now on: the last module's
/// that registered one, since Xlib's handlers are process-wide and take no
/// context.
void SetXErrorLog(Core::ILog* log);

/// Stops the X error handlers writing to `log` if it is still theirs: the
/// handlers outlive the module that owns it.
void ForgetXErrorLog(Core::ILog* log);

/// How many X errors the process has had, so that a set-up sees one of its own.
unsigned XErrorCount();

/// Waits until the X server has answered every request of the render
/// window's connection, so that the errors they cause have been handled.
void SyncWithXServer(Ogre::RenderWindow* window);

}

#endif
