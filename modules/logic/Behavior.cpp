#include "Behavior.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Scripting.h>

#include "EventDispatch.h"
#include "EventHandlerBlueprint.h"
#include "LogicManager.h"
#include <Core/PropertyText.h>

using Core::CCoreException;
using Core::CCoreProperty;
using Core::CPropertiesCollection;
using TorvaneApi::IBehavior;
using TorvaneApi::IComponent;
using TorvaneApi::IScriptingInterpretor;
using TorvaneApi::IScriptingObject;

namespace
{

const char* const SOURCE_FILE = ".\\Behavior";

// The lifecycle events a behavior raises on itself, by their system IDs.
const int ON_ENABLE = 1;
const int ON_DISABLE = 2;
const int ON_RESET = 3;
const int ON_START = 4;
const int ON_STOP = 5;
const int ON_PAUSE = 6;

}

// ---- TorvaneApi::IBehavior ------------------------------------------------------

namespace TorvaneApi
{

IBehavior::IBehavior(const std::string& name, IScriptingObject* scriptingObject, const std::string& typeName,
                     IComponentFactory* factory)
    : IComponent(name, scriptingObject, typeName, factory), initialized(false), acceptingMultipleComponents(true)
{
    typeID = CTID_BEHAVIOR;
    SetIEventableName(std::string());
    SetIEventableID(0);
}

IBehavior::~IBehavior() {}

}

// ---- CBehavior ------------------------------------------------------------------

CBehavior::CBehavior(const std::string& name, IScriptingObject* scriptingObject, const std::string& typeName,
                     TorvaneApi::IComponentFactory* factory)
    : IBehavior(name, scriptingObject, typeName, factory)
{
    enabled = true;
    blueprint = new CEventHandlerBlueprint(this);
}

CBehavior::~CBehavior()
{
    delete blueprint;
    blueprint = nullptr;
}

void CBehavior::RegisterComponent(IComponent*) {}

void CBehavior::UnregisterComponent(IComponent*) {}

void CBehavior::UnregisterAllComponents() {}

void CBehavior::Initialize() { initialized = true; }

void CBehavior::Uninitialize() { initialized = false; }

void CBehavior::Reset()
{
    static Core::CEvent event;
    RaiseOwnEvent(event, ON_RESET);
}

void CBehavior::Start()
{
    static Core::CEvent event;
    RaiseOwnEvent(event, ON_START);
}

void CBehavior::Stop()
{
    static Core::CEvent event;
    RaiseOwnEvent(event, ON_STOP);
}

void CBehavior::Pause()
{
    static Core::CEvent event;
    RaiseOwnEvent(event, ON_PAUSE);
}

void* CBehavior::ReservedQuery(void*) { return nullptr; }

void CBehavior::SetAutomaticUpdate(bool automatic)
{
    automaticUpdate = automatic;
    CLogicManager::GetInstance()->BehaviorSetAutomaticUpdate(this, automatic);
}

void CBehavior::Disable()
{
    // The handler runs while the behavior is still enabled.
    static Core::CEvent event;
    RaiseOwnEvent(event, ON_DISABLE);
    enabled = false;
}

void CBehavior::Enable()
{
    static Core::CEvent event;
    RaiseOwnEvent(event, ON_ENABLE);
    enabled = true;
}

void CBehavior::PublishScriptingVariables()
{
    if (scriptingObject == nullptr)
        return;
    IScriptingInterpretor* interpretor = scriptingObject->GetParentInterpretor();
    if (interpretor == nullptr)
        return;
    interpretor->SetGlobal("_parent", static_cast<IBehavior&>(*this));
    PublishAttachedBehaviors(interpretor);
}

int CBehavior::RaiseEvent(Core::IEvent* event) { return DispatchEvent(*this, event, DispatchForm::Behavior); }


// ---- Core::ISerializable --------------------------------------------------------

int CBehavior::PreSerialize(void*, bool, void*, Core::ISerializableAdditionalData*) { return 0; }

int CBehavior::Serialize(void*, bool, void*, Core::ISerializableAdditionalData*) { return 0; }

int CBehavior::PostSerialize(void*, bool, void*, Core::ISerializableAdditionalData*) { return 0; }

// ---- properties -------------------------------------------------------------------

void CBehavior::_WritePropertyValue(CCoreProperty& property, const std::string& value)
{
    // Every other linked property ("Persistent" and "Placeable" included)
    // is shown, never written, through this path.
    _WriteCommonProperty(property.GetName(), value);
}

std::string CBehavior::_ReadPropertyValue(CCoreProperty& property)
{
    std::string value;
    if (_ReadCommonProperty(property.GetName(), scriptingObject, value))
        return value;
    // "Persistent", "Automatic_update", "Placeable", "Type_ID": the text
    // stored in the property.
    return property.GetValue();
}
