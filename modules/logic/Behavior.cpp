/*
 * Gives behaviors their lifecycle by turning operations such as Start or Disable into events
 * raised on the behavior itself. Each one hands a static event and a system ID to RaiseOwnEvent,
 * which does nothing when the blueprint has no handler for that ID and otherwise calls the virtual
 * RaiseEvent, here the behavior form of the dispatch. Enable and Disable also change the enabled
 * flag, after the handler has run. Component registration and serialization are empty here.
 */
#include "logic/Behavior.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Scripting.h>

#include "logic/EventDispatch.h"
#include "logic/EventHandlerBlueprint.h"
#include "logic/LogicManager.h"
#include <Core/PropertyText.h>

using Core::CCoreException;
using Core::CCoreProperty;
using Core::CPropertiesCollection;
using TorvaneApi::IBehavior;
using TorvaneApi::IComponent;
using TorvaneApi::IScriptingInterpretor;
using TorvaneApi::IScriptingObject;

namespace Axilane
{

namespace
{

const char* const kBehaviorSourceFile = ".\\Behavior";

// The lifecycle events a behavior raises on itself, by their system IDs.
const int ON_ENABLE = 1;
// These numbers must match the behavior factory's event table, where OnDisable is 2 and OnReset is
// 3. Handlers are found by number, so a mismatch would run another event's handler or none.
const int ON_DISABLE = 2;
const int ON_RESET = 3;
const int ON_START = 4;
const int ON_STOP = 5;
const int ON_PAUSE = 6;

}

// ---- TorvaneApi::IBehavior ------------------------------------------------------

}

namespace TorvaneApi
{

IBehavior::IBehavior(const std::string& name, IScriptingObject* theScriptingObject, const std::string& theTypeName,
                     IComponentFactory* theFactory)
    : IComponent(name, theScriptingObject, theTypeName, theFactory),
      initialized(false),
      acceptingMultipleComponents(true)
{
    // Replaces the CTID_COMPONENT that the IComponent constructor has just set.
    typeID = CTID_BEHAVIOR;
    SetIEventableName(std::string());
    SetIEventableID(0);
}

IBehavior::~IBehavior() {}

}

namespace Axilane
{

// ---- CBehavior ------------------------------------------------------------------

CBehavior::CBehavior(const std::string& name, IScriptingObject* theScriptingObject, const std::string& theTypeName,
                     TorvaneApi::IComponentFactory* theFactory)
    : IBehavior(name, theScriptingObject, theTypeName, theFactory)
{
    enabled = true;
    blueprint = std::make_unique<CEventHandlerBlueprint>(this);
}

CBehavior::~CBehavior()
{
    // Released here, while the object is still a CBehavior, because the blueprint was given this
    // behavior as its owner.
    blueprint.reset();
}

void CBehavior::RegisterComponent(IComponent*) {}

void CBehavior::UnregisterComponent(IComponent*) {}

void CBehavior::UnregisterAllComponents() {}

void CBehavior::Initialize() { initialized = true; }

void CBehavior::Uninitialize() { initialized = false; }

void CBehavior::Reset()
{
    // One event serves the Reset of every behavior; RaiseOwnEvent writes its ID before each raise.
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
    // The field is written first, so the manager already finds the new value when it is called.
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
    // Published as an IBehavior, where the base version publishes an IComponent.
    interpretor->SetGlobal("_parent", static_cast<IBehavior&>(*this));
    PublishAttachedBehaviors(interpretor);
}

int CBehavior::RaiseEvent(Core::IEvent* event) { return DispatchEvent(*this, event, DispatchForm::Behavior); }


// ---- Core::ISerializable --------------------------------------------------------

int CBehavior::PreSerialize(void*, bool, void*, Core::ISerializableAdditionalData*) { return 0; }

int CBehavior::Serialize(void*, bool, void*, Core::ISerializableAdditionalData*) { return 0; }

int CBehavior::PostSerialize(void*, bool, void*, Core::ISerializableAdditionalData*) { return 0; }

}
