#ifndef ASHGRAVE_GUI_MENUS_MENUBUILD_H
#define ASHGRAVE_GUI_MENUS_MENUBUILD_H

// What the sections of the menu window builder share: the GUI, the render
// area read once at the start, the receiver of every subscription, the
// window table and the records that take windows. Records the game does not
// have yet are seams that do nothing while unset.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Core
{
class IEventable;
}

namespace TorvaneApi
{
class IGUIInterface;
class IGUIWindow;
}

namespace Ashgrave
{

class CLogConsole;

/// The builder's shared state, filled by its first section.
struct CMenuBuild
{
    /// Hands `window` (named `name`) to the record named `record`.
    using KeepWindow = std::function<void(const std::string& record, const std::string& name, TorvaneApi::IGUIWindow* window)>;
    /// The window named `name` that the record named `record` holds, or null.
    using HeldWindow = std::function<TorvaneApi::IGUIWindow*(const std::string& record, const std::string& name)>;

    TorvaneApi::IGUIInterface* gui = nullptr;                  ///< every fetch, creation and subscription
    int16_t rw = 0;                                            ///< render-area width, truncated
    int16_t rh = 0;                                            ///< render-area height, truncated
    int halfWidth = 0;                                         ///< rw / 2, remainder dropped
    int halfHeight = 0;                                        ///< rh / 2, remainder dropped
    Core::IEventable* callback = nullptr;                      ///< receiver of every subscription
    std::map<std::string, TorvaneApi::IGUIWindow*> windows;    ///< the window table, by name
    std::function<void(const std::string&)> log;               ///< a line for the game log (unset: none)
    KeepWindow keep;                                           ///< records taking windows (unset: none)
    HeldWindow held;                                           ///< what a record holds (unset: nothing)
    CLogConsole* logConsole = nullptr;                         ///< the on-screen log console, or null
};

}

#endif
