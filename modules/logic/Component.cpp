/*
 * Implements the base shared by components and behaviors, then the plain component and its
 * factory. A component keeps links in several directions: to its parent actor, to the event
 * handlers that target it, to its attached behaviors and to a scripting object. Most of the care
 * here goes into undoing those links in a workable order, since the other side may call back and
 * change a list during the walk. Events raised by a component on itself pass through RaiseOwnEvent
 * to the virtual RaiseEvent, so each family picks its own dispatch form.
 */
#include "logic/Component.h"

#include <Core/PropertyText.h>

#include "logic/EventDispatch.h"
#include "logic/EventHandlerBlueprint.h"

#include <Core/CoreProperty.h>
#include <Core/PropertyTable.h>
#include <Core/Event.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Behavior.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/Scripting.h>

#include <algorithm>
#include <cstdio>
#include <list>

using TorvaneApi::IActor;
using TorvaneApi::IBehavior;
using TorvaneApi::IComponent;
using TorvaneApi::IComponentFactory;
using TorvaneApi::IEventHandler;
using TorvaneApi::IScriptingInterpretor;
using TorvaneApi::IScriptingObject;


namespace
{

/// The name of a scripting object, of its interpretor or of that
/// interpretor's process (which = 0, 1, 2); empty where a link is missing.
std::string ScriptingLinkName(IScriptingObject* object, int which)
{
    // Each link is followed only when the one before it exists, so a null object leaves both
    // pointers null and gives an empty name for every choice.
    IScriptingInterpretor* interpretor = object != nullptr ? object->GetParentInterpretor() : nullptr;
    TorvaneApi::IScriptingProcess* process = interpretor != nullptr ? interpretor->GetParentProcess() : nullptr;
    switch (which)
    {
    case 0: return object != nullptr ? object->GetName() : std::string();
    case 1: return interpretor != nullptr ? interpretor->GetName() : std::string();
    // Any value other than 0 or 1 ends here, not just 2.
    default: return process != nullptr ? process->GetName() : std::string();
    }
}

}

// ---- IComponent ---------------------------------------------------------------

IComponent::IComponent(const std::string& name, IScriptingObject* theScriptingObject, const std::string& theTypeName,
                       IComponentFactory* theFactory)
    : typeName(theTypeName),
      parentActor(nullptr),
      factory(theFactory),
      enabled(true),
      placeable(false),
      notifiable(nullptr),
      timeElapsedSinceLastUpdate(0),
      updateTimeout(0),
      exactExecutionTimeout(false),
      typeID(TorvaneApi::CTID_COMPONENT),
      automaticUpdate(true),
      acceptKeyboardInput(false),
      acceptMouseInput(false),
      acceptJoystickInput(false),
      position(0.0f, 0.0f, 0.0f),
      orientation(1.0f, 0.0f, 0.0f, 0.0f),
      scale(1.0f, 1.0f, 1.0f),
      direction(0.0f, 0.0f, -1.0f),
      // Left open by the base; kinds set it when they make their object.
      // Visible suits every object that has nothing to hide.
      visible(true),
      // Not in an actor yet; the parent actor writes its counter on attach.
      attachOrder(-1),
      locked(false)
{
    SetName(name);
    // Fills the object, interpretor and process pointers together, which is why the initializer
    // list leaves them out.
    SetScriptingObject(theScriptingObject);
}

// Built once on the first call and shared by every component that uses this table. The getters
// receive the component and read it at each query, so the link rows follow later changes.
// Update_timeout is cut to 16 bits on writing: "1000" stays 1000, while "70000" ends as 4464.
const Core::CPropertyTable& IComponent::ClassProperties()
{
    typedef Core::CPropertyTable Row;
    const unsigned int shown = Row::READ_ONLY;
    // "Placeable", "Automatic_update", "Persistent" and "Type_ID" are linked
    // but each family shows them its own way: here they answer the text
    // they were declared with, and the actor family reads its fields.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<IComponent>("TorvaneApi::IComponent", ".\\Component")
            .Linked("Name", Core::CPT_STRING, shown, "The name of the component based implementation",
                    [](IComponent& c) { return c.GetName(); }, nullptr)
            .Linked("Type", Core::CPT_STRING, shown, "The type of the component",
                    [](IComponent& c) { return c.typeName; }, nullptr)
            .Stored("Description", Core::CPT_STRING, Row::WRITABLE,
                    "The description text associated with this component")
            .Linked("Placeable", Core::CPT_BOOL, shown,
                    "This tells us if the component based implementation is placeable. A placeable component can be "
                    "moved, rotated or translated into the scene. If child components of this component are also "
                    "placeable they will be moved, rotated, translated also",
                    nullptr, nullptr)
            .Linked("Automatic_update", Core::CPT_BOOL, shown,
                    "Tells if this component based implementation will be updating automatically when the engine "
                    "asks or it will be updated manually. Useful when you want some component based implementation "
                    "to update at certain time periods or even on other threads",
                    nullptr, nullptr)
            .Initial("True")   // as constructed
            .Linked("Persistent", Core::CPT_BOOL, Row::WRITABLE,
                    "This tells if this component based implementation will persist over many scenes. If true the "
                    "component object together with the object instance within will be transported to the next "
                    "scene at scene load",
                    nullptr, nullptr)
            .DefaultOption(0)
            .Field("Locked", Core::CPT_BOOL, shown,
                   "Tells us that this component based object is locked on delete and detachment from the parent "
                   "actor",
                   &IComponent::locked)
            .Linked("Type_ID", Core::CPT_INT, shown,
                    "This tells the type of each component based object. There are three default types "
                    "corresponding to the three default component based implementations: actor, component, behavior",
                    nullptr, nullptr)
            .Initial("0")   // as constructed: the families set their type ID afterwards
            .Field("Accept_keyboard_input", Core::CPT_BOOL, shown,
                   "This tells if this component based implementation will handle keyboard input. If true the "
                   "component will receive keyboard input events each time the user uses the keyboard",
                   &IComponent::acceptKeyboardInput)
            .DefaultOption(0)
            .Field("Accept_mouse_input", Core::CPT_BOOL, shown,
                   "This tells if this component based implementation will handle mouse input. If true the "
                   "component will receive mouse input events each time the user uses the mouse",
                   &IComponent::acceptMouseInput)
            .DefaultOption(0)
            .Field("Accept_joystick_input", Core::CPT_BOOL, shown,
                   "This tells if this component based implementation will handle joystick input. If true the "
                   "component will receive joystick input events each time the user uses the joystick",
                   &IComponent::acceptJoystickInput)
            .DefaultOption(0)
            .Linked("Update_timeout", Core::CPT_INT, Row::WRITABLE,
                    "This allows the component based implementation to update at specific time frames. 0 defaults "
                    "for always update",
                    [](IComponent& c) { return std::to_string(c.updateTimeout); },
                    [](IComponent& c, const std::string& value) {
                        // Kept to 16 bits.
                        c.updateTimeout = static_cast<int16_t>(Core::PropertyText::ToInteger<int>(value));
                    })
            .Field("Exact_execution_timeout", Core::CPT_BOOL, Row::WRITABLE,
                   "Is telling if the component based implementation needs exact time frame execution. In general, "
                   "when executing in a specific time frame there are minor time differences which are not taken "
                   "into account. This ensure that all the elapsed time will be used when calling update",
                   &IComponent::exactExecutionTimeout)
            .DefaultOption(0)
            .Linked("Parent_actor", Core::CPT_STRING, shown,
                    "The parent actor of a component based implementation. Each component based implementation can "
                    "be part of an actor, this way the engine ensuring endless component based combinations for "
                    "construction. For example, the user can define actors that are children for other actors which "
                    "also are children for other actors and so on",
                    [](IComponent& c) { return c.parentActor != nullptr ? c.parentActor->GetName() : std::string(); },
                    nullptr)
            .Linked("Scripting_process", Core::CPT_STRING, shown,
                    "This tells us the scripting process on which this component based object is tied to. This is "
                    "always the parent process of the scripting object linked to this component",
                    [](IComponent& c) { return ScriptingLinkName(c.scriptingObject, 2); }, nullptr)
            .Linked("Scripting_interpretor", Core::CPT_STRING, shown,
                    "This tells us the scripting interpretor on which this component based object is tied to. This "
                    "is always the parent interpretor of the scripting object linked to this component",
                    [](IComponent& c) { return ScriptingLinkName(c.scriptingObject, 1); }, nullptr)
            .Linked("Scripting_object", Core::CPT_STRING, shown,
                    "This tells us the scripting object linked to this component based implementation. Linking a "
                    "scripting object to a component gives the component the possibility to execute scripting code "
                    "by linking event handlers to scripting events",
                    [](IComponent& c) { return ScriptingLinkName(c.scriptingObject, 0); }, nullptr)
            .Stored("Role", Core::CPT_STRING, Row::WRITABLE,
                    "The Role of this component. This holds the type of this component into the parent actor and "
                    "helps us differentiate between components of the same type part of one actor")
            .Stored("Prefab_state", Core::CPT_STRING, Row::HIDDEN | Row::NOT_SERIALIZED, "", "False")
            .Build();
    return table;
}

const Core::CPropertyTable* IComponent::GetClassPropertyTable() const { return &ClassProperties(); }

// Gives the class access to the file-local helper, with the same meaning of the number: 0 object,
// 1 interpretor, 2 process.
std::string IComponent::ScriptingLinkText(IScriptingObject* object, int which)
{
    return ScriptingLinkName(object, which);
}

// The derived parts are already destroyed when this runs, so virtual calls that come back from the
// actor or a handler reach the versions of IComponent.
IComponent::~IComponent()
{
    // Its actor would go on walking a freed component: leave it first. The
    // actor may not list it at all; then only the back-link was left, and a
    // destructor must not throw.
    if (parentActor != nullptr)
    {
        try
        {
            parentActor->ComponentRemove(this);
        }
        catch (...)
        {
        }
        // Cleared even when the removal threw, so the handler clean-up below runs with no parent
        // left.
        parentActor = nullptr;
    }
    // A handler that still listed this object would later signal freed
    // memory: every handler that targets it drops it, once per listing,
    // whether it came through ListenToHandler or a bare AddTarget. (Those
    // handlers are alive: a handler that goes erases itself from its
    // targets' lists.)
    listenedHandlers.clear();
    // The entries are moved to a local list because a handler that drops its target may edit
    // targetingHandlers, which would break a loop over the member itself.
    std::list<IEventHandler*> handlers;
    handlers.swap(targetingHandlers);
    for (IEventHandler* handler : handlers)
        handler->RemoveTarget(this);
}

// The base only records the choice; CBehavior's override also informs the logic manager.
void IComponent::SetAutomaticUpdate(bool automatic) { automaticUpdate = automatic; }

void IComponent::SetVisible(bool value) { visible = value; }

void IComponent::Disable() { enabled = false; }

void IComponent::Enable() { enabled = true; }

// Hands out the field itself, so a write through the reference moves the component without any
// call to SetPosition. GetOrientation, GetScale and GetDirection work the same way.
TorvaneMath::CVector3& IComponent::GetPosition() { return position; }

TorvaneMath::CQuaternion& IComponent::GetOrientation() { return orientation; }

TorvaneMath::CVector3& IComponent::GetScale() { return scale; }

// Stores the value and nothing more: at this level neither the wrapped object nor any other
// component is moved.
void IComponent::SetPosition(const TorvaneMath::CVector3& value) { position = value; }

void IComponent::SetOrientation(const TorvaneMath::CQuaternion& value) { orientation = value; }

void IComponent::SetScale(const TorvaneMath::CVector3& value) { scale = value; }

TorvaneMath::CVector3& IComponent::GetDirection() { return direction; }

// Direction and orientation are separate fields here; setting one does not recompute the other.
void IComponent::SetDirection(const TorvaneMath::CVector3& value) { direction = value; }

// Writes the back-link only and does not add the component to the actor's list. The destructor
// uses this link to ask the actor for removal, so it must be null or point to a living actor.
void IComponent::SetParentActor(IActor* actor) { parentActor = actor; }

// Null means that there is no underlying object. A kind that stands for one overrides this, and
// SetInstanced then reaches that object too.
Core::CBase* IComponent::GetWrappedObject() { return nullptr; }

// Listening twice to the same handler is recorded twice, and each StopListeningToHandler undoes
// one of the two. The handler is told first, so if AddTarget throws, nothing has been recorded
// here.
void IComponent::ListenToHandler(IEventHandler* handler)
{
    if (handler == nullptr)
        return;
    handler->AddTarget(this);
    listenedHandlers.push_back(handler);
}

// Handles one recorded listening. A handler that was not recorded is left alone, so a target set
// by a bare AddTarget is not undone here.
void IComponent::StopListeningToHandler(IEventHandler* handler)
{
    const auto found = std::find(listenedHandlers.begin(), listenedHandlers.end(), handler);
    if (found == listenedHandlers.end())
        return;
    // Erased before the handler drops its target: the handler then trims a
    // listed entry left without a target, which would be a second one.
    listenedHandlers.erase(found);
    handler->RemoveTarget(this);
}

// Covers the recorded handlers, with one removal for each entry, so a handler recorded twice is
// asked twice.
void IComponent::StopListeningToAllHandlers()
{
    std::list<IEventHandler*> handlers;
    // The member is empty before the first removal, so a handler that tries to trim its entry
    // finds none and cannot disturb the loop.
    handlers.swap(listenedHandlers);
    for (IEventHandler* handler : handlers)
        handler->RemoveTarget(this);
}

// Hook for derived kinds; the base keeps its lists without it.
void IComponent::OnHandlerTargetRemoved(IEventHandler*) {}

void IComponent::OnHandlerTargetAdded(IEventHandler*) {}

// Adds to the list without checking for null or duplicates, and does not call the behavior's
// RegisterComponent. The position in this list decides the number in the script name given by
// PublishAttachedBehaviors.
void IComponent::AttachBehavior(IBehavior* behavior) { attachedBehaviors.push_back(behavior); }

// Drops the first match only: a behavior attached twice is still attached once afterwards. One
// that is not in the list is ignored.
void IComponent::DetachBehavior(IBehavior* behavior)
{
    auto found = std::find(attachedBehaviors.begin(), attachedBehaviors.end(), behavior);
    if (found != attachedBehaviors.end())
        attachedBehaviors.erase(found);
}

void IComponent::OnComponentAttached(IComponent*, CComponentsCollection*) {}

void IComponent::OnComponentDetached(IComponent*, CComponentsCollection*) {}

void IComponent::Update(int) {}

// Makes this component visible to scripts as "_parent", followed by its behaviors. Without a
// scripting object or an interpretor nothing is published. The interpretor is asked from the
// object again here, not taken from the pointer cached by SetScriptingObject.
void IComponent::PublishScriptingVariables()
{
    if (scriptingObject == nullptr)
        return;
    IScriptingInterpretor* interpretor = scriptingObject->GetParentInterpretor();
    if (interpretor == nullptr)
        return;
    interpretor->SetGlobal("_parent", static_cast<IComponent&>(*this));
    PublishAttachedBehaviors(interpretor);
}

void IComponent::HandleKeyboardInput(TorvaneApi::IControlExecutionInfo*) {}

void IComponent::HandleMouseInput(TorvaneApi::IControlExecutionInfo*) {}

void IComponent::HandleJoystickInput(TorvaneApi::IControlExecutionInfo*) {}

// Appends one message with code 0 and no text, keeping what the caller's list already held, so the
// list is not empty afterwards.
void IComponent::GetDiagnostics(std::list<TorvaneApi::CComponentMessage>& messages)
{
    messages.push_back(TorvaneApi::CComponentMessage{0, std::string()});
}

void IComponent::Reserved() {}

// The base cannot copy itself and answers null whatever the arguments, so a caller must be ready
// for that.
Core::CBase* IComponent::Clone(const std::string&, Core::CBase*) { return nullptr; }

void IComponent::SetInstanced(bool instanced)
{
    // The qualified call runs the base version; an unqualified one would call this override again
    // without end.
    Core::CBase::SetInstanced(instanced);
    // The wrapped object needs the same mark, because the actor factory collects only instanced
    // scene objects when it takes an actor apart.
    if (Core::CBase* wrapped = GetWrappedObject())
        wrapped->SetInstanced(instanced);
}

// Tells each attached behavior to let go of this object, and has to run before the object is
// deleted. The list is not cleared here: an entry leaves it when the behavior calls
// DetachBehavior, and CBehavior's own UnregisterComponent does nothing.
void IComponent::ReleaseApiObject()
{
    // A copy: a behavior's UnregisterComponent usually detaches itself from
    // this object, which changes the list being walked.
    const std::list<IBehavior*> behaviors(attachedBehaviors);
    for (IBehavior* behavior : behaviors)
        if (behavior != nullptr)
            behavior->UnregisterComponent(this);
}

// Takes the interpretor and process from the object at this moment. If the object gets another
// interpretor later, these two copies stay as they were until this is called again. Null clears
// all three pointers.
void IComponent::SetScriptingObject(IScriptingObject* object)
{
    scriptingObject = object;
    scriptingInterpretor = object != nullptr ? object->GetParentInterpretor() : nullptr;
    scriptingProcess = scriptingInterpretor != nullptr ? scriptingInterpretor->GetParentProcess() : nullptr;
}

// Publishes the behaviors as "_a_behavior0", "_a_behavior1" and so on, in the order of attachment.
void IComponent::PublishAttachedBehaviors(IScriptingInterpretor* interpretor)
{
    if (interpretor == nullptr)
        return;
    int index = 0;
    for (IBehavior* behavior : attachedBehaviors)
    {
        // Large enough for any index: the prefix has 11 characters, an int adds at most 11 with
        // its sign, and the terminator makes 23.
        char globalName[32];
        // The number advances before the null check, so a null entry uses up its number: with the
        // second of three entries null, the names set are "_a_behavior0" and "_a_behavior2".
        std::snprintf(globalName, sizeof(globalName), "_a_behavior%d", index++);
        if (behavior != nullptr)
            interpretor->SetGlobal(globalName, *behavior);
    }
}

// Raises a lifecycle event on this object only when its blueprint has a handler for the ID;
// otherwise the event is left untouched. Start, for example, passes 4 and has no effect without a
// handler at 4.
void IComponent::RaiseOwnEvent(Core::CEvent& event, int id)
{
    if (blueprint == nullptr || blueprint->GetEventHandler(static_cast<int16_t>(id)) == nullptr)
        return;
    // Written on every raise because callers reuse one static event.
    event.SetID(id);
    // A virtual call, so a CBehavior dispatches in the behavior form and a CComponent in the
    // component form.
    RaiseEvent(&event);
}

// ---- IComponentFactory --------------------------------------------------------

IComponentFactory::IComponentFactory() {}

IComponentFactory::~IComponentFactory() {}

namespace Axilane
{

// ---- CComponent ---------------------------------------------------------------

CComponent::CComponent(const std::string& name, IScriptingObject* theScriptingObject, const std::string& theTypeName,
                       IComponentFactory* theFactory)
    : IComponent(name, theScriptingObject, theTypeName, theFactory)
{
    blueprint = std::make_unique<CEventHandlerBlueprint>(this);
}

CComponent::~CComponent()
{
    // Done before the base destructor leaves the actor and the handlers. From here on
    // RaiseOwnEvent finds no blueprint and returns at once.
    blueprint.reset();
    // Passing null also clears the cached interpretor and process.
    SetScriptingObject(nullptr);
}

void* CComponent::ReservedQuery(void*) { return nullptr; }

int CComponent::RaiseEvent(Core::IEvent* event) { return DispatchEvent(*this, event, DispatchForm::Component); }

// Writes are dropped at this level, whether the property is named by index or by name.
void CComponent::SetPropertyValue(int, const std::string&, Core::CPropertiesCollection*) {}

void CComponent::SetPropertyValue(const std::string&, const std::string&, Core::CPropertiesCollection*) {}

// An empty text is the answer for every property here, so it does not tell a caller whether the
// property exists.
std::string CComponent::GetPropertyValue(int, Core::CPropertiesCollection*) { return std::string(); }

std::string CComponent::GetPropertyValue(const std::string&, Core::CPropertiesCollection*) { return std::string(); }

// ---- CComponentFactory --------------------------------------------------------

CComponentFactory::CComponentFactory() { blueprint = std::make_unique<CEventHandlerBlueprint>(nullptr); }

CComponentFactory::~CComponentFactory()
{
    blueprint.reset();
}

// The type name is read at each call, so a name set by a derived factory is what its components
// carry. The new object stores this factory as its maker and is handed out as a raw pointer to be
// deleted through Destroy.
IComponent* CComponentFactory::Create(IScriptingObject* scriptingObject, const std::string& name)
{
    return new CComponent(name, scriptingObject, typeName, this);
}

// This factory makes no instances: callers get null and must check for it.
IComponent* CComponentFactory::CreateInstance(IScriptingObject*, const std::string&) { return nullptr; }

// Null is allowed, since delete ignores it. Leaving the parent actor and the event handlers is
// done by the IComponent destructor.
void CComponentFactory::Destroy(IComponent* object) { delete object; }

}
