#ifndef ASHGRAVE_ENGINEAPIS_H
#define ASHGRAVE_ENGINEAPIS_H

// The other modules' API objects as the game found them at its start
// (SModuleInterfaces); a module that is not loaded answers null.

#include "game/base/FaceLookup.h"
#include "game/base/ModuleInterfaces.h"

namespace Ashgrave
{

/// The other modules' API objects.
class IEngineApis
{
public:
    virtual ~IEngineApis() = default;
    /// The graphics module's interface; null without one.
    virtual TorvaneApi::IGraphicsInterface* GetGraphics() const = 0;
    /// The physics module's interface; null without one.
    virtual TorvaneApi::IPhysicsInterface* GetPhysics() const = 0;
    /// The sound module's interface; null without one.
    virtual TorvaneApi::ISoundInterface* GetSound() const = 0;
    /// The scripting module's interface; null without one.
    virtual TorvaneApi::IScriptingInterface* GetScripting() const = 0;
    /// The logic module's interface; null without one.
    virtual TorvaneApi::ILogicInterface* GetLogic() const = 0;
    /// The GUI interface; null without one.
    virtual TorvaneApi::IGUIInterface* GetGUI() const = 0;
    /// The input interface; null without one.
    virtual TorvaneApi::IInputInterface* GetInput() const = 0;
};

template <>
IEngineApis& CFaceLookup<IEngineApis>::Own();

/// The other modules' API objects to use now.
inline IEngineApis& EngineApis() { return CFaceLookup<IEngineApis>::Get(); }

}

#endif
