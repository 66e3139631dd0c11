#ifndef TORVANEAPI_COMPONENT_H
#define TORVANEAPI_COMPONENT_H

// The common base of every logic object (components, behaviors, actors) and
// of their factories.

#include <Core/Base.h>
#include <Core/Collection.h>
#include <Core/Eventable.h>
#include <Core/Persistent.h>
#include <Core/Stateable.h>
#include <Core/WatchedPointer.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace Core
{
class CEvent;
class INotifiable;
}

namespace TorvaneApi
{
class IActor;
class IBehavior;
class IComponentFactory;
class IControlExecutionInfo;
class IEventHandler;
class IEventHandlerBlueprint;
class IScriptingInterpretor;
class IScriptingObject;
class IScriptingProcess;

/// What a component's listener registration takes: a component listens to
/// an event handler by joining its targets, so its listener is the handler.
typedef IEventHandler IComponentListener;

/// One diagnostic line of a logic object.
struct CComponentMessage
{
    int type;            ///< log message type: 0 Info, 1 Error, 2 Warning
    std::string text;
};

/// The type IDs that tell the three families of logic objects apart.
enum COMPONENT_TYPE_ID
{
    CTID_COMPONENT = 0,
    CTID_BEHAVIOR = 1,
    CTID_ACTOR = 2
};

/// A component-based logic object: the state every component, behavior and
/// actor shares and the common property table they show to editors,
/// serializers and scripts.
class IComponent : public Core::CBase, public Core::IPersistent, public Core::CEventable, public Core::CStateable
{
public:
    /// The components of an actor by name.
    typedef Core::CCollection<std::string, IComponent> CComponentsCollection;

    IComponent(const std::string& name, IScriptingObject* theScriptingObject, const std::string& theTypeName,
               IComponentFactory* theFactory);
    ~IComponent() override;

    // --- operations every logic object offers, in their fixed order --------

    /// Stores whether the object is updated by the logic manager's walk.
    virtual void SetAutomaticUpdate(bool automatic);
    /// Stores the visible flag.
    virtual void SetVisible(bool visible);
    /// Disables the object.
    virtual void Disable();
    /// Enables the object.
    virtual void Enable();
    virtual TorvaneMath::CVector3& GetPosition();
    virtual TorvaneMath::CQuaternion& GetOrientation();
    virtual TorvaneMath::CVector3& GetScale();
    virtual void SetPosition(const TorvaneMath::CVector3& position);
    virtual void SetOrientation(const TorvaneMath::CQuaternion& orientation);
    virtual void SetScale(const TorvaneMath::CVector3& scale);
    virtual TorvaneMath::CVector3& GetDirection();
    virtual void SetDirection(const TorvaneMath::CVector3& direction);
    /// Stores the actor the object sits in (null detaches).
    virtual void SetParentActor(IActor* actor);
    /// The engine object the object stands for, or null.
    virtual Core::CBase* GetWrappedObject();
    /// Becomes a target of the handler (both sides record the link).
    virtual void ListenToHandler(IEventHandler* handler);
    /// Stops being a target of the handler; nothing when it is not one.
    virtual void StopListeningToHandler(IEventHandler* handler);
    /// Stops being a target of every handler it listens to.
    virtual void StopListeningToAllHandlers();
    /// Hook: a handler dropped this object from its targets.
    virtual void OnHandlerTargetRemoved(IEventHandler* handler);
    /// Hook: a handler added this object to its targets.
    virtual void OnHandlerTargetAdded(IEventHandler* handler);
    /// Appends a behavior to the attached behaviors.
    virtual void AttachBehavior(IBehavior* behavior);
    /// Removes the first occurrence of a behavior from the attached behaviors.
    virtual void DetachBehavior(IBehavior* behavior);
    /// Hook: an actor gained a component.
    virtual void OnComponentAttached(IComponent* component, CComponentsCollection* components);
    /// Hook: an actor lost a component.
    virtual void OnComponentDetached(IComponent* component, CComponentsCollection* components);
    /// One update, with the milliseconds since the previous one.
    virtual void Update(int elapsedMilliseconds);
    /// Publishes the object and its attached behaviors as Lua globals of its
    /// scripting object's interpretor.
    virtual void PublishScriptingVariables();
    /// Keyboard input for an object without an OnKeyboardInput handler.
    virtual void HandleKeyboardInput(IControlExecutionInfo* state);
    /// Mouse input for an object without an OnMouseInput handler.
    virtual void HandleMouseInput(IControlExecutionInfo* state);
    /// Joystick input for an object without an OnJoystickInput handler.
    virtual void HandleJoystickInput(IControlExecutionInfo* state);
    /// Appends the object's diagnostic messages.
    virtual void GetDiagnostics(std::list<CComponentMessage>& messages);
    /// Kept free for later use; does nothing.
    virtual void Reserved();

    // --- the same operations under their other names -------------------------
    // Callers written against the listener naming or the link naming of this
    // interface reach the one implementation above. Not virtual: the slot
    // order stays as it is, and a kind overrides an operation under its first
    // name only, which every name then reaches.

    /// The wrapped object, for callers that call it the linked object.
    Core::CBase* GetLinkedObject() { return GetWrappedObject(); }
    /// ListenToHandler, for callers that register the handler as a listener.
    void RegisterListener(IComponentListener* listener) { ListenToHandler(listener); }
    /// StopListeningToHandler, for callers that unregister a listener.
    void UnregisterListener(IComponentListener* listener) { StopListeningToHandler(listener); }
    /// StopListeningToAllHandlers, for callers that unregister every listener.
    void UnregisterAllListeners() { StopListeningToAllHandlers(); }
    /// ListenToHandler, for callers that link the handler to the object.
    void LinkEventHandler(IEventHandler* handler) { ListenToHandler(handler); }
    /// StopListeningToHandler, for callers that unlink the handler.
    void UnlinkEventHandler(IEventHandler* handler) { StopListeningToHandler(handler); }
    /// StopListeningToAllHandlers, for callers that unlink every handler.
    void UnlinkAllEventHandlers() { StopListeningToAllHandlers(); }
    /// The OnHandlerTargetAdded hook, for callers that call it on a link.
    void OnEventHandlerLinked(IEventHandler* handler) { OnHandlerTargetAdded(handler); }
    /// The OnHandlerTargetRemoved hook, for callers that call it on an unlink.
    void OnEventHandlerUnlinked(IEventHandler* handler) { OnHandlerTargetRemoved(handler); }
    /// PublishScriptingVariables, for callers that publish to the scripting object.
    void PublishToScriptingObject() { PublishScriptingVariables(); }
    /// PublishScriptingVariables, for callers that publish the script globals.
    void PublishScriptGlobals() { PublishScriptingVariables(); }

    // --- base-object overrides ------------------------------------------------

    /// Logic objects are not cloned: null.
    Core::CBase* Clone(const std::string& name, Core::CBase* base) override;
    /// Sets the object's own "Instanced" flag and the wrapped object's.
    void SetInstanced(bool instanced) override;
    /// Tells every attached behavior to forget this object.
    void ReleaseApiObject() override;

    // --- inline accessors ---------------------------------------------------

    /// Links a scripting object (its interpretor and process come with it); null unlinks.
    void SetScriptingObject(IScriptingObject* object);
    IScriptingObject* GetScriptingObject() const { return scriptingObject; }
    IScriptingInterpretor* GetScriptingInterpretor() const { return scriptingInterpretor; }
    IScriptingProcess* GetScriptingProcess() const { return scriptingProcess; }
    int GetTypeID() const { return typeID; }
    /// The type ID is fixed by the constructors: does nothing.
    void SetTypeID(int) {}
    bool GetAutomaticUpdate() const { return automaticUpdate; }
    IEventHandlerBlueprint* GetBlueprint() const { return blueprint.get(); }
    bool GetVisible() const { return visible; }
    bool IsEnabled() const { return enabled; }
    const std::string& GetTypeName() const { return typeName; }
    IActor* GetParentActor() const { return parentActor; }
    IComponentFactory* GetFactory() const { return factory; }
    std::list<IBehavior*>& GetAttachedBehaviors() { return attachedBehaviors; }
    std::list<void*>& GetInputSlots() { return inputSlots; }
    std::list<void*>& GetOutputSlots() { return outputSlots; }
    const std::list<IEventHandler*>& GetListenedHandlers() const { return listenedHandlers; }
    /// The notifiable the object posts its events to (the logic queue), or null.
    Core::INotifiable* GetNotifiable() const { return notifiable; }
    void SetNotifiable(Core::INotifiable* value) { notifiable = value; }
    void SetUpdateTimeout(int16_t milliseconds) { updateTimeout = milliseconds; }
    int16_t GetUpdateTimeout() const { return updateTimeout; }
    void SetTimeEllapsedSinceLastUpdate(int32_t milliseconds) { timeElapsedSinceLastUpdate = milliseconds; }
    int16_t GetTimeEllapsedSinceLastUpdate() const { return static_cast<int16_t>(timeElapsedSinceLastUpdate); }
    void SetFixedExecutionTimeout(bool exact) { exactExecutionTimeout = exact; }
    bool GetFixedExecutionTimeout() const { return exactExecutionTimeout; }
    void SetAcceptKeyboardInput(bool accept) { acceptKeyboardInput = accept; }
    bool GetAcceptKeyboardInput() const { return acceptKeyboardInput; }
    void SetAcceptMouseInput(bool accept) { acceptMouseInput = accept; }
    bool GetAcceptMouseInput() const { return acceptMouseInput; }
    void SetAcceptJoystickInput(bool accept) { acceptJoystickInput = accept; }
    bool GetAcceptJoystickInput() const { return acceptJoystickInput; }
    bool GetPlaceable() const { return placeable; }
    void SetPlaceable(bool value) { placeable = value; }
    bool GetLocked() const { return locked; }
    void SetLocked(bool value) { locked = value; }
    int GetAttachOrder() const { return attachOrder; }
    void SetAttachOrder(int order) { attachOrder = order; }

    // --- properties ------------------------------------------------------

    /// The common property table of every logic object. "Name", "Type",
    /// "Locked", the three input flags, the two timeout rows, "Parent_actor"
    /// and the scripting links read the object's fields; "Description",
    /// "Role" and "Prefab_state" are kept by each object.
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override;
    /// Publishes "_a_behavior0", "_a_behavior1", ... in the interpretor.
    void PublishAttachedBehaviors(IScriptingInterpretor* interpretor);
    /// The name of `object` (which = 0), of its interpretor (1) or of that
    /// interpretor's process (2); empty where a link is missing.
    static std::string ScriptingLinkText(IScriptingObject* object, int which);
    /// Raises the system event `id` on the object itself through `event` (a
    /// reusable event of the caller's) when its blueprint has a handler for it.
    void RaiseOwnEvent(Core::CEvent& event, int id);

    std::string typeName;
    IActor* parentActor;
    IComponentFactory* factory;
    bool enabled;
    bool placeable;
    Core::INotifiable* notifiable;
    int32_t timeElapsedSinceLastUpdate;    ///< read as 16 bits
    int16_t updateTimeout;
    bool exactExecutionTimeout;
    // Watched: the scripting module removes its processes, and the objects
    // in them, before the logic module ends its components, which then
    // must find them gone rather than read freed memory.
    Core::CWatchedPointer<IScriptingProcess> scriptingProcess;
    Core::CWatchedPointer<IScriptingInterpretor> scriptingInterpretor;
    Core::CWatchedPointer<IScriptingObject> scriptingObject;
    int typeID;
    std::list<IBehavior*> attachedBehaviors;
    bool automaticUpdate;
    std::list<void*> inputSlots;
    std::list<void*> outputSlots;
    /// Made by the concrete class, which also frees it first thing in its
    /// destructor (its handlers detach from objects still alive then).
    std::unique_ptr<IEventHandlerBlueprint> blueprint;
    bool acceptKeyboardInput;
    bool acceptMouseInput;
    bool acceptJoystickInput;
    TorvaneMath::CVector3 position;
    TorvaneMath::CQuaternion orientation;
    TorvaneMath::CVector3 scale;
    TorvaneMath::CVector3 direction;
    bool visible;
    int attachOrder;
    std::list<IEventHandler*> listenedHandlers;
    bool locked;

private:
    /// Keeps targetingHandlers in step with its own targets, whatever
    /// hooks a subclass overrides.
    friend class IEventHandler;

    /// Every handler whose targets list this object, once per listing,
    /// however the link was made (ListenToHandler or a bare AddTarget): the
    /// destructor finds each one here. Every handler in listenedHandlers is
    /// here at least as often.
    std::list<IEventHandler*> targetingHandlers;
};

/// Makes, and destroys, the logic objects of one type.
class IComponentFactory : public Core::CBase
{
public:
    IComponentFactory();
    ~IComponentFactory() override;

    /// A new object of the factory's type (the logic manager's add operations).
    virtual IComponent* Create(IScriptingObject* scriptingObject, const std::string& name) = 0;
    /// A new object made for an instance (the logic manager's create operations).
    virtual IComponent* CreateInstance(IScriptingObject* scriptingObject, const std::string& name) = 0;
    /// Destroys an object of the factory; nothing for null.
    virtual void Destroy(IComponent* object) = 0;

    /// The type registries key the factory by.
    const std::string& GetTypeName() const { return typeName; }
    /// The events the factory's objects support.
    IEventHandlerBlueprint* GetBlueprint() const { return blueprint.get(); }

protected:
    std::string typeName;
    std::unique_ptr<IEventHandlerBlueprint> blueprint;   ///< made by the concrete factory
};

}

#endif
