#ifndef TORVANEAPI_BEHAVIOR_H
#define TORVANEAPI_BEHAVIOR_H

// Behaviors: logic objects that carry game logic through their handlers.

#include <Core/Event.h>
#include <Core/Notifiable.h>
#include <Core/Serializable.h>

#include <TorvaneApi/Component.h>

#include <string>

namespace TorvaneApi
{

/// A logic object with the lifecycle events OnStart, OnStop, OnPause and
/// OnReset (type ID 1).
class IBehavior : public IComponent, public Core::ISerializable
{
public:
    IBehavior(const std::string& name, IScriptingObject* theScriptingObject, const std::string& theTypeName,
              IComponentFactory* theFactory);
    ~IBehavior() override;

    virtual void RegisterComponent(IComponent* component) = 0;
    virtual void UnregisterComponent(IComponent* component) = 0;
    virtual void UnregisterAllComponents() = 0;
    virtual void Initialize() = 0;
    virtual void Uninitialize() = 0;
    /// Raises OnReset on itself when it has a handler for it.
    virtual void Reset() = 0;
    /// Raises OnStart on itself when it has a handler for it.
    virtual void Start() = 0;
    /// Raises OnStop on itself when it has a handler for it.
    virtual void Stop() = 0;
    /// Raises OnPause on itself when it has a handler for it.
    virtual void Pause() = 0;

    /// Queues the event with the logic queue, which takes it over. Before
    /// registration there is no queue: the event, handed over all the same,
    /// is destroyed and nothing else happens.
    void PostEvent(Core::IEvent* event)
    {
        if (notifiable != nullptr)
            notifiable->PostEvent(event);
        else if (event != nullptr)
            event->Destroy();
    }
    /// Delivers the event at once through the logic notifiable; nothing before registration.
    void SendEvent(Core::IEvent* event)
    {
        if (notifiable != nullptr)
            notifiable->RaiseEvent(event);
    }
    bool IsInitialized() const { return initialized; }
    bool IsAcceptingMultipleComponents() const { return acceptingMultipleComponents; }

protected:
    bool initialized;
    bool acceptingMultipleComponents;
};

/// Behavior factories are component factories that make behaviors.
typedef IComponentFactory IBehaviorFactory;

}

#endif
