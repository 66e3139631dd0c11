#include "Component.h"

#include <Core/PropertyText.h>

#include "EventDispatch.h"
#include "EventHandlerBlueprint.h"

#include <Core/CoreProperty.h>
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

enum PropertyAccess
{
    Writable = 0,
    ReadOnly = 1
};

enum PropertyStorage
{
    Unlinked = 0,
    Linked = 1
};

Core::CCoreProperty* Declare(IComponent& owner, const char* name, Core::COREPROPERTY_TYPE type, PropertyAccess access,
                             PropertyStorage storage, const char* description)
{
    return owner.DeclareProperty(name, type, access == ReadOnly, storage == Linked, description);
}

/// A "False"/"True" property; `defaultFalse` also marks "False" as the
/// default option for editors.
Core::CCoreProperty* DeclareBool(IComponent& owner, const char* name, PropertyAccess access, bool defaultFalse,
                                 const char* description)
{
    Core::CCoreProperty* property = owner.DeclareBoolProperty(name, access == ReadOnly, true, description);
    if (defaultFalse)
        property->SetDefaultOptionIndex(0);
    return property;
}

}

// ---- IComponent ---------------------------------------------------------------

IComponent::IComponent(const std::string& name, IScriptingObject* scriptingObject, const std::string& typeName,
                       IComponentFactory* factory)
    : typeName(typeName),
      parentActor(nullptr),
      factory(factory),
      enabled(true),
      placeable(false),
      notifiable(nullptr),
      timeElapsedSinceLastUpdate(0),
      updateTimeout(0),
      exactExecutionTimeout(false),
      scriptingProcess(nullptr),
      scriptingInterpretor(nullptr),
      scriptingObject(nullptr),
      typeID(TorvaneApi::CTID_COMPONENT),
      automaticUpdate(true),
      blueprint(nullptr),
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
    SetScriptingObject(scriptingObject);
}

void IComponent::_DeclareProperties()
{
    Core::CBase::_DeclareProperties();

    Declare(*this, "Name", Core::CPT_STRING, ReadOnly, Linked, "The name of the component based implementation")
        ->SetValue(GetName());
    Declare(*this, "Type", Core::CPT_STRING, ReadOnly, Linked, "The type of the component")->SetValue(typeName);
    Declare(*this, "Description", Core::CPT_STRING, Writable, Unlinked,
            "The description text associated with this component");
    DeclareBool(*this, "Placeable", ReadOnly, false,
                "This tells us if the component based implementation is placeable. A placeable component can be "
                "moved, rotated or translated into the scene. If child components of this component are also "
                "placeable they will be moved, rotated, translated also");
    DeclareBool(*this, "Automatic_update", ReadOnly, false,
                "Tells if this component based implementation will be updating automatically when the engine asks "
                "or it will be updated manually. Useful when you want some component based implementation to update "
                "at certain time periods or even on other threads")
        ->SetValue("True");   // as constructed
    DeclareBool(*this, "Persistent", Writable, true,
                "This tells if this component based implementation will persist over many scenes. If true the "
                "component object together with the object instance within will be transported to the next scene "
                "at scene load");
    DeclareBool(*this, "Locked", ReadOnly, false,
                "Tells us that this component based object is locked on delete and detachment from the parent actor");
    Declare(*this, "Type_ID", Core::CPT_INT, ReadOnly, Linked,
            "This tells the type of each component based object. There are three default types corresponding to "
            "the three default component based implementations: actor, component, behavior")
        ->SetValue("0");   // as constructed: the families set their type ID afterwards
    DeclareBool(*this, "Accept_keyboard_input", ReadOnly, true,
                "This tells if this component based implementation will handle keyboard input. If true the "
                "component will receive keyboard input events each time the user uses the keyboard");
    DeclareBool(*this, "Accept_mouse_input", ReadOnly, true,
                "This tells if this component based implementation will handle mouse input. If true the component "
                "will receive mouse input events each time the user uses the mouse");
    DeclareBool(*this, "Accept_joystick_input", ReadOnly, true,
                "This tells if this component based implementation will handle joystick input. If true the "
                "component will receive joystick input events each time the user uses the joystick");
    Declare(*this, "Update_timeout", Core::CPT_INT, Writable, Linked,
            "This allows the component based implementation to update at specific time frames. 0 defaults for "
            "always update");
    DeclareBool(*this, "Exact_execution_timeout", Writable, true,
                "Is telling if the component based implementation needs exact time frame execution. In general, "
                "when executing in a specific time frame there are minor time differences which are not taken into "
                "account. This ensure that all the elapsed time will be used when calling update");
    Declare(*this, "Parent_actor", Core::CPT_STRING, ReadOnly, Linked,
            "The parent actor of a component based implementation. Each component based implementation can be part "
            "of an actor, this way the engine ensuring endless component based combinations for construction. For "
            "example, the user can define actors that are children for other actors which also are children for "
            "other actors and so on");
    Declare(*this, "Scripting_process", Core::CPT_STRING, ReadOnly, Linked,
            "This tells us the scripting process on which this component based object is tied to. This is always "
            "the parent process of the scripting object linked to this component");
    Declare(*this, "Scripting_interpretor", Core::CPT_STRING, ReadOnly, Linked,
            "This tells us the scripting interpretor on which this component based object is tied to. This is "
            "always the parent interpretor of the scripting object linked to this component");
    Declare(*this, "Scripting_object", Core::CPT_STRING, ReadOnly, Linked,
            "This tells us the scripting object linked to this component based implementation. Linking a scripting "
            "object to a component gives the component the possibility to execute scripting code by linking event "
            "handlers to scripting events");
    Declare(*this, "Role", Core::CPT_STRING, Writable, Unlinked,
            "The Role of this component. This holds the type of this component into the parent actor and helps us "
            "differentiate between components of the same type part of one actor");
    Core::CCoreProperty* prefabState = Declare(*this, "Prefab_state", Core::CPT_STRING, Writable, Unlinked, "");
    prefabState->SetValue("False");
    prefabState->SetVisible(false);
    prefabState->SetSerializable(false);
}

IComponent::~IComponent()
{
    // A handler that still listed this object would later raise events on
    // freed memory: leave every handler before going. (Handlers are always
    // alive here: a blueprint detaches the listeners of a handler before
    // deleting it.)
    StopListeningToAllHandlers();
}

void IComponent::SetAutomaticUpdate(bool automatic) { automaticUpdate = automatic; }

void IComponent::SetVisible(bool value) { visible = value; }

void IComponent::Disable() { enabled = false; }

void IComponent::Enable() { enabled = true; }

TorvaneMath::CVector3& IComponent::GetPosition() { return position; }

TorvaneMath::CQuaternion& IComponent::GetOrientation() { return orientation; }

TorvaneMath::CVector3& IComponent::GetScale() { return scale; }

void IComponent::SetPosition(const TorvaneMath::CVector3& value) { position = value; }

void IComponent::SetOrientation(const TorvaneMath::CQuaternion& value) { orientation = value; }

void IComponent::SetScale(const TorvaneMath::CVector3& value) { scale = value; }

TorvaneMath::CVector3& IComponent::GetDirection() { return direction; }

void IComponent::SetDirection(const TorvaneMath::CVector3& value) { direction = value; }

void IComponent::SetParentActor(IActor* actor) { parentActor = actor; }

Core::CBase* IComponent::GetWrappedObject() { return nullptr; }

void IComponent::ListenToHandler(IEventHandler* handler)
{
    if (handler == nullptr)
        return;
    handler->AddTarget(this);
    listenedHandlers.push_back(handler);
}

void IComponent::StopListeningToHandler(IEventHandler* handler)
{
    auto found = std::find(listenedHandlers.begin(), listenedHandlers.end(), handler);
    if (found == listenedHandlers.end())
        return;
    handler->RemoveTarget(this);
    // Looked up again: the handler's callback may have changed the list.
    found = std::find(listenedHandlers.begin(), listenedHandlers.end(), handler);
    if (found != listenedHandlers.end())
        listenedHandlers.erase(found);
}

void IComponent::StopListeningToAllHandlers()
{
    std::list<IEventHandler*> handlers;
    handlers.swap(listenedHandlers);
    for (IEventHandler* handler : handlers)
        handler->RemoveTarget(this);
}

void IComponent::OnHandlerTargetRemoved(IEventHandler*) {}

void IComponent::OnHandlerTargetAdded(IEventHandler*) {}

void IComponent::AttachBehavior(IBehavior* behavior) { attachedBehaviors.push_back(behavior); }

void IComponent::DetachBehavior(IBehavior* behavior)
{
    auto found = std::find(attachedBehaviors.begin(), attachedBehaviors.end(), behavior);
    if (found != attachedBehaviors.end())
        attachedBehaviors.erase(found);
}

void IComponent::OnComponentAttached(IComponent*, CComponentsCollection*) {}

void IComponent::OnComponentDetached(IComponent*, CComponentsCollection*) {}

void IComponent::Update(int) {}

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

void IComponent::GetDiagnostics(std::list<TorvaneApi::CComponentMessage>& messages)
{
    messages.push_back(TorvaneApi::CComponentMessage{0, std::string()});
}

void IComponent::Reserved() {}

Core::CBase* IComponent::Clone(const std::string&, Core::CBase*) { return nullptr; }

void IComponent::SetInstanced(bool instanced)
{
    Core::CBase::SetInstanced(instanced);
    if (Core::CBase* wrapped = GetWrappedObject())
        wrapped->SetInstanced(instanced);
}

void IComponent::ReleaseApiObject()
{
    // A copy: a behavior's UnregisterComponent usually detaches itself from
    // this object, which changes the list being walked.
    const std::list<IBehavior*> behaviors(attachedBehaviors);
    for (IBehavior* behavior : behaviors)
        if (behavior != nullptr)
            behavior->UnregisterComponent(this);
}

void IComponent::SetScriptingObject(IScriptingObject* object)
{
    scriptingObject = object;
    scriptingInterpretor = object != nullptr ? object->GetParentInterpretor() : nullptr;
    scriptingProcess = scriptingInterpretor != nullptr ? scriptingInterpretor->GetParentProcess() : nullptr;
}

void IComponent::PublishAttachedBehaviors(IScriptingInterpretor* interpretor)
{
    if (interpretor == nullptr)
        return;
    int index = 0;
    for (IBehavior* behavior : attachedBehaviors)
    {
        char globalName[32];
        std::snprintf(globalName, sizeof(globalName), "_a_behavior%d", index++);
        if (behavior != nullptr)
            interpretor->SetGlobal(globalName, *behavior);
    }
}

bool IComponent::_WriteCommonProperty(const std::string& name, const std::string& value)
{
    const bool flag = value == "True";
    if (name == "Locked")
        locked = flag;
    else if (name == "Accept_keyboard_input")
        acceptKeyboardInput = flag;
    else if (name == "Accept_mouse_input")
        acceptMouseInput = flag;
    else if (name == "Accept_joystick_input")
        acceptJoystickInput = flag;
    else if (name == "Exact_execution_timeout")
        exactExecutionTimeout = flag;
    else if (name == "Update_timeout")
        updateTimeout = static_cast<int16_t>(Core::PropertyText::ToInteger<int>(value));   // kept to 16 bits
    else
        return false;
    return true;
}

bool IComponent::_ReadCommonProperty(const std::string& name, IScriptingObject* object, std::string& value)
{
    if (name == "Name")
        value = GetName();
    else if (name == "Type")
        value = typeName;
    else if (name == "Locked")
        value = Core::PropertyText::FromBool(locked);
    else if (name == "Accept_keyboard_input")
        value = Core::PropertyText::FromBool(acceptKeyboardInput);
    else if (name == "Accept_mouse_input")
        value = Core::PropertyText::FromBool(acceptMouseInput);
    else if (name == "Accept_joystick_input")
        value = Core::PropertyText::FromBool(acceptJoystickInput);
    else if (name == "Exact_execution_timeout")
        value = Core::PropertyText::FromBool(exactExecutionTimeout);
    else if (name == "Update_timeout")
        value = std::to_string(updateTimeout);
    else if (name == "Parent_actor")
        value = parentActor != nullptr ? parentActor->GetName() : std::string();
    else if (name == "Scripting_object" || name == "Scripting_interpretor" || name == "Scripting_process")
    {
        IScriptingInterpretor* interpretor = object != nullptr ? object->GetParentInterpretor() : nullptr;
        TorvaneApi::IScriptingProcess* process = interpretor != nullptr ? interpretor->GetParentProcess() : nullptr;
        if (name == "Scripting_object")
            value = object != nullptr ? object->GetName() : std::string();
        else if (name == "Scripting_interpretor")
            value = interpretor != nullptr ? interpretor->GetName() : std::string();
        else
            value = process != nullptr ? process->GetName() : std::string();
    }
    else
        return false;
    return true;
}

void IComponent::RaiseOwnEvent(Core::CEvent& event, int id)
{
    if (blueprint == nullptr || blueprint->GetEventHandler(static_cast<int16_t>(id)) == nullptr)
        return;
    event.SetID(id);
    RaiseEvent(&event);
}

// ---- IComponentFactory --------------------------------------------------------

IComponentFactory::IComponentFactory() : blueprint(nullptr) {}

IComponentFactory::~IComponentFactory() {}

// ---- CComponent ---------------------------------------------------------------

CComponent::CComponent(const std::string& name, IScriptingObject* scriptingObject, const std::string& typeName,
                       IComponentFactory* factory)
    : IComponent(name, scriptingObject, typeName, factory)
{
    blueprint = new CEventHandlerBlueprint(this);
}

CComponent::~CComponent()
{
    delete blueprint;
    blueprint = nullptr;
    SetScriptingObject(nullptr);
}

void* CComponent::ReservedQuery(void*) { return nullptr; }

int CComponent::RaiseEvent(Core::IEvent* event) { return DispatchEvent(*this, event, DispatchForm::Component); }

void CComponent::SetPropertyValue(int, const std::string&, Core::CPropertiesCollection*) {}

void CComponent::SetPropertyValue(const std::string&, const std::string&, Core::CPropertiesCollection*) {}

std::string CComponent::GetPropertyValue(int, Core::CPropertiesCollection*) { return std::string(); }

std::string CComponent::GetPropertyValue(const std::string&, Core::CPropertiesCollection*) { return std::string(); }

// ---- CComponentFactory --------------------------------------------------------

CComponentFactory::CComponentFactory() { blueprint = new CEventHandlerBlueprint(nullptr); }

CComponentFactory::~CComponentFactory()
{
    delete blueprint;
    blueprint = nullptr;
}

IComponent* CComponentFactory::Create(IScriptingObject* scriptingObject, const std::string& name)
{
    return new CComponent(name, scriptingObject, typeName, this);
}

IComponent* CComponentFactory::CreateInstance(IScriptingObject*, const std::string&) { return nullptr; }

void CComponentFactory::Destroy(IComponent* object) { delete object; }
