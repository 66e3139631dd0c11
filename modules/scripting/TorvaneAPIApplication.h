#ifndef QUILLEX_TORVANEAPIAPPLICATION_H
#define QUILLEX_TORVANEAPIAPPLICATION_H

// The object scripts reach as the global `Torvane`: it answers the engine
// interfaces the scripting module found when it looked up the other modules.
// It has no state of its own beyond those pointers, so one object serves
// every Lua state.

namespace TorvaneApi
{
class IGraphicsInterface;
class IGUIInterface;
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

/// The application object behind the global `Torvane`.
class CTorvaneAPIApplication
{
public:
    /// The one application object all Lua states share.
    static CTorvaneAPIApplication& Shared();

    /// Stores the interfaces the module found; states opened later see them.
    void SetInterfaces(const CEngineInterfaces& found) { interfaces = found; }

    /// The graphics module's interface, or null.
    TorvaneApi::IGraphicsInterface* GetGraphicsInterface() const { return interfaces.graphics; }
    /// The physics module's interface, or null.
    TorvaneApi::IPhysicsInterface* GetPhysicsInterface() const { return interfaces.physics; }
    /// The sound module's interface, or null.
    TorvaneApi::ISoundInterface* GetSoundInterface() const { return interfaces.sound; }
    /// The GUI module's interface, or null.
    TorvaneApi::IGUIInterface* GetGuiInterface() const { return interfaces.gui; }
    /// The logic module's interface, or null.
    TorvaneApi::ILogicInterface* GetLogicInterface() const { return interfaces.logic; }
    /// The scripting module's own API object, or null.
    TorvaneApi::IScriptingInterface* GetScriptInterface() const { return interfaces.scripting; }

private:
    CEngineInterfaces interfaces;
};

}

#endif
