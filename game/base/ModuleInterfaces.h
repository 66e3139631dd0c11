#ifndef ASHGRAVE_MODULEINTERFACES_H
#define ASHGRAVE_MODULEINTERFACES_H

// The other modules' API objects as the game module finds them when the
// engine hands out the interfaces: the module keeps them for its own steps
// and hands them to the game's manager, whose IEngineApis (EngineApis.h)
// answers the game's parts from them. None is owned; a module that is not
// loaded leaves its pointer null.

namespace TorvaneApi
{
class IGraphicsInterface;
class IPhysicsInterface;
class ISoundInterface;
class IScriptingInterface;
class ILogicInterface;
class IGUIInterface;
class IInputInterface;
}

namespace Ashgrave
{

/// The other modules' API objects (not owned; null: absent).
struct SModuleInterfaces
{
    TorvaneApi::IGraphicsInterface* graphics = nullptr;     ///< the graphics module's
    TorvaneApi::IPhysicsInterface* physics = nullptr;       ///< the physics module's
    TorvaneApi::ISoundInterface* sound = nullptr;           ///< the sound module's
    TorvaneApi::IScriptingInterface* scripting = nullptr;   ///< the scripting module's
    TorvaneApi::ILogicInterface* logic = nullptr;           ///< the logic module's
    TorvaneApi::IGUIInterface* gui = nullptr;               ///< the GUI (the graphics module's)
    TorvaneApi::IInputInterface* input = nullptr;           ///< the input (the graphics module's)
};

}

#endif
