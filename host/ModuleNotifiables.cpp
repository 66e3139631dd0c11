#include "host/ModuleNotifiables.h"

#include <Core/Event.h>
#include <Core/Eventable.h>
#include <Core/ParentModule.h>

namespace
{

/// Load and save requests raised on a module's notifiable run every module's
/// serialization hooks at once: a module that loads an archetype this way
/// waits for the result. Returns true when the event was one of them.
bool RaiseSerialization(Core::IModule* parent, Core::IEvent* event, int& result)
{
    unsigned int category = 0;
    Core::CEventable::TranslateEventType(event->GetType(), &category);
    if (category != Core::CET_LOAD && category != Core::CET_SAVE)
        return false;
    Core::CParentModule* root = dynamic_cast<Core::CParentModule*>(parent);
    result = root != nullptr ? root->RaiseEvent(event) : 1;
    return true;
}

/// Hands a posted event to the root module's queue with `handler`; the
/// event is the queue's from then on, or destroyed when there is no root.
void PostToRoot(Core::IModule* parent, Core::IEvent* event, Core::INotifiable* handler)
{
    if (event == nullptr)
        return;
    Core::CParentModule* root = dynamic_cast<Core::CParentModule*>(parent);
    if (root != nullptr)
        root->PostEvent(event, handler);
    else
        event->Destroy();
}

}

CModuleNotifiable::CModuleNotifiable(const std::string& name)
    : Core::CNotifiable(nullptr, name),
      graphicEventable(nullptr),
      soundEventable(nullptr),
      databaseEventable(nullptr),
      logicEventable(nullptr),
      scriptEventable(nullptr),
      physicsEventable(nullptr)
{
}

int CModuleNotifiable::RegisterParentModule(Core::IModule* module)
{
    parentModule = module;
    Core::CParentModule* root = dynamic_cast<Core::CParentModule*>(module);
    const auto find = [root](const char* moduleName) -> Core::IEventable* {
        return root != nullptr ? root->GetExternalIEventable(std::string(moduleName)) : nullptr;
    };
    graphicEventable = find("GraphicModule");
    soundEventable = find("SoundModule");
    databaseEventable = find("Vaultane");
    logicEventable = find("Axilane");
    scriptEventable = find("ScriptModule");
    physicsEventable = find("PhysicModule");
    return 0;
}

int CModuleNotifiable::RaiseEvent(Core::IEvent* event)
{
    if (event == nullptr)
        return 0;
    int result = 0;
    if (RaiseSerialization(parentModule, event, result))
        return result;

    // Only plain events 0x101 to 0x108 pass (category 0 included in the test).
    if (event->GetType() - 0x101u > 7u)
        return 0;
    for (Core::IEventable* eventable :
         { graphicEventable, soundEventable, databaseEventable, logicEventable, scriptEventable, physicsEventable })
    {
        if (eventable != nullptr)
            return eventable->RaiseEvent(event);
    }
    return 0;
}

int CModuleNotifiable::PostEvent(Core::IEvent* event)
{
    PostToRoot(parentModule, event, this);
    return 0;
}

CMainNotifiable::CMainNotifiable() : Core::CNotifiable(nullptr, "MainNotifiable")
{
}

int CMainNotifiable::RaiseEvent(Core::IEvent* event)
{
    int result = 0;
    if (event != nullptr && RaiseSerialization(parentModule, event, result))
        return result;
    return 0;
}

int CMainNotifiable::PostEvent(Core::IEvent* event)
{
    PostToRoot(parentModule, event, this);
    return 0;
}

int CMainNotifiable::RegisterParentModule(Core::IModule* module)
{
    parentModule = module;
    return 0;
}
