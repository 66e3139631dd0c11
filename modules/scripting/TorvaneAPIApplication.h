#ifndef QUILLEX_TORVANEAPIAPPLICATION_H
#define QUILLEX_TORVANEAPIAPPLICATION_H

// The object scripts reach as the global `Torvane`: it answers the engine
// interfaces the scripting module found when it looked up the other modules,
// two clocks and a message box. The interfaces are class-wide, so every
// application object (the shared one and those scripts make with `Torvane()`)
// answers the same ones.

#include <cstdint>
#include <string>

namespace TorvaneApi
{
class IGraphicsInterface;
class IGUIInterface;
class IGUIOwners;
class ILogicInterface;
class IPhysicsInterface;
class IScriptingInterface;
class ISoundInterface;
}

namespace Quillex
{

/// The engine interfaces the scripting module looked up (null: absent).
struct CEngineInterfaces
{
    TorvaneApi::IGraphicsInterface* graphics = nullptr;
    TorvaneApi::IPhysicsInterface* physics = nullptr;
    TorvaneApi::ISoundInterface* sound = nullptr;
    TorvaneApi::IGUIInterface* gui = nullptr;
    TorvaneApi::ILogicInterface* logic = nullptr;
    TorvaneApi::IScriptingInterface* scripting = nullptr;
};

/// The application object behind the global `Torvane`. It holds nothing of
/// its own: what it answers is class-wide.
class CTorvaneAPIApplication
{
public:
    /// Another application object, reading the same class-wide interfaces.
    CTorvaneAPIApplication() = default;

    /// The application object every Lua state's `Torvane` global holds.
    static CTorvaneAPIApplication& Shared();

    /// Stores the interfaces the module found, for every application object.
    static void SetInterfaces(const CEngineInterfaces& found);

    /// Milliseconds from the tick `previous` to the tick `now` of a 32-bit
    /// millisecond counter, right across one wrap of the counter too.
    static std::uint32_t TicksBetween(std::uint32_t previous, std::uint32_t now) { return now - previous; }

    /// The graphics module's interface, or null.
    TorvaneApi::IGraphicsInterface* GetGraphicsInterface() const;
    /// The physics module's interface, or null.
    TorvaneApi::IPhysicsInterface* GetPhysicsInterface() const;
    /// The sound module's interface, or null.
    TorvaneApi::ISoundInterface* GetSoundInterface() const;
    /// The GUI module's interface, or null.
    TorvaneApi::IGUIInterface* GetGuiInterface() const;
    /// The owners' side of the GUI module's interface, or null: every call
    /// into a script makes its windows the scene's through it. Found once,
    /// when the interfaces are stored, since every call into Lua needs it.
    static TorvaneApi::IGUIOwners* GetGuiOwners() { return guiOwners; }
    /// The logic module's interface, or null.
    TorvaneApi::ILogicInterface* GetLogicInterface() const;
    /// The scripting module's own API object, or null.
    TorvaneApi::IScriptingInterface* GetScriptInterface() const;

    /// Milliseconds since the previous call by any script of any state (about
    /// 0 on the first call); the 32-bit counter may wrap in between.
    std::uint32_t GetEllapsedTime() const;
    /// Milliseconds of the monotonic clock (since boot on Linux), cut to 32
    /// bits, so it wraps after about 49.7 days.
    std::uint32_t GetTime() const;
    /// Writes "caption: text" to the scripting log and returns at once.
    void MessageBox(std::string text, std::string caption) const;

private:
    static CEngineInterfaces interfaces;
    static TorvaneApi::IGUIOwners* guiOwners;
};

}

#endif
