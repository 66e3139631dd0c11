#ifndef ASHGRAVE_GUIHOST_H
#define ASHGRAVE_GUIHOST_H

// What the GUI callback builds on and hands its events to: the GUI
// module's interface, the game's log and the queue that carries GUI events
// from the GUI's thread to the game flow's next update.

namespace Core
{
class ILog;
}

namespace TorvaneApi
{
class IGUIInterface;
}

namespace Ashgrave
{

/// The host of the GUI callback.
class IGUIHost
{
public:
    virtual ~IGUIHost() = default;
    /// The GUI interface; null without one.
    virtual TorvaneApi::IGUIInterface* GetGUI() const = 0;
    /// The game's own log; null outside a running module.
    virtual Core::ILog* GetGameLog() const = 0;
    /// Queues a GUI event (its id and the window's ID) for the next update (any thread).
    virtual void PostGUIEvent(int id, int widgetId) = 0;
};

}

#endif
