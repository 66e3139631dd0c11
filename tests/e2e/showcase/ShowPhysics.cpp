// The showcase's word "physics": a world, a falling ball and a trigger box
// made through the physics API, and an actor whose components link the
// ball and the trigger by name, as a scene file links them. The ball falls
// through the box; the trigger reports the contact to the trigger
// component, whose handler runs a script that writes one line to the engine
// log (the trigger reports once: its attempts are limited to one).

#include "tests/e2e/showcase/ShowcaseWords.h"

#include <TorvaneApi/Actor.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneApi/PhysicsDynamicShape.h>
#include <TorvaneApi/PhysicsInterface.h>
#include <TorvaneApi/PhysicsStaticShape.h>
#include <TorvaneApi/PhysicsTrigger.h>
#include <TorvaneApi/PhysicsWorld.h>
#include <TorvaneApi/Scripting.h>

#include <stdexcept>

namespace Showcase
{

namespace
{

const char* const PhysicsWorldName = "ShowcaseWorld";
const char* const PhysicsBallName = "ShowcaseBall";
const char* const PhysicsBoxName = "ShowcaseTriggerBox";
const char* const PhysicsTriggerName = "ShowcaseTrigger";
const char* const PhysicsActorName = "ShowcasePhysicsActor";
const char* const PhysicsProcessName = "ShowcasePhysics";
/// The event a trigger raises on its component for an object inside it.
const int EnteredEventId = 32;

/// The interfaces the word needs, or a throw that names the missing one.
void RequirePhysicsPlace(const CShowPlace& place)
{
    if (place.physics == nullptr)
        throw std::runtime_error("no physics interface (PhysicModule 1.0)");
    if (place.logic == nullptr)
        throw std::runtime_error("no logic interface (Axilane 1.0)");
    if (place.scripting == nullptr)
        throw std::runtime_error("no scripting interface (ScriptModule 1.0)");
}

/// The Lua event that tells the ball reached the trigger.
TorvaneApi::IScriptingObject* EnteredScriptObject(TorvaneApi::IScriptingInterface& scripting,
                                                  TorvaneApi::IScriptingEvent*& entered)
{
    TorvaneApi::IScriptingProcess* process = scripting.ProcessAdd(PhysicsProcessName, "Lua");
    TorvaneApi::IScriptingInterpretor* interpretor = process->InterpretorAdd("ShowcasePhysics", "LuaBind");
    TorvaneApi::IScriptingObject* object = interpretor->ObjectAdd("ShowcaseTriggerScript", "Default");
    auto* text = dynamic_cast<TorvaneApi::IScriptingEventText*>(object->EventAdd("OnEntered", "LUAText"));
    if (text == nullptr)
        throw std::runtime_error("the Lua event is not a text event");
    text->SetScriptText("print('Showcase - the ball entered the trigger')");
    entered = text;
    return object;
}

/// The world with a ball above a trigger box.
void BuildWorld(TorvaneApi::IPhysicsInterface& physics)
{
    TorvaneApi::IWorld* world =
        physics.WorldAdd(PhysicsWorldName, TorvaneMath::CVector3(0.0f, -9.81f, 0.0f), 1e-5f, 0.2f, 10.0f, 0.001f);
    // A world steps only once it has a stepper (here with the module's
    // updates), and reports contacts to triggers through its collision
    // listener.
    world->CreateStepper(0.01f, false);
    world->SetCollisionListener();
    const TorvaneMath::CQuaternion upright(1.0f, 0.0f, 0.0f, 0.0f);
    const TorvaneMath::CVector3 unit(1.0f, 1.0f, 1.0f);
    TorvaneApi::IDynamicShape* ball = world->AddDynamicSphere(PhysicsBallName, TorvaneMath::CVector3(0.0f, 4.0f, 0.0f),
                                                              upright, unit, nullptr, 0.25f, nullptr, nullptr, nullptr);
    // A trigger reports only the shapes whose flags meet its mask.
    ball->SetTriggerFlags(1);
    TorvaneApi::IStaticShape* box = world->AddStaticBox(PhysicsBoxName, TorvaneMath::CVector3(0.0f, 0.0f, 0.0f),
                                                        upright, unit, nullptr, TorvaneMath::CVector3(2.0f, 1.0f, 2.0f),
                                                        nullptr, nullptr);
    world->AddTrigger(PhysicsTriggerName, box)->SetMaximumAttempts(1);
}

/// A component of `typeName` on `actor` linked by its "World" and "Object" rows.
TorvaneApi::IComponent* LinkedComponent(TorvaneApi::ILogicInterface& logic, TorvaneApi::IActor& actor,
                                        const std::string& name, const char* typeName, const char* object,
                                        TorvaneApi::IScriptingObject* script)
{
    TorvaneApi::IComponent* component = logic.ComponentAdd(name, typeName, script);
    actor.ComponentAdd(component);
    component->SetPropertyValue("World", PhysicsWorldName);
    component->SetPropertyValue("Object", object);
    return component;
}

}

void ShowPhysics(const CShowPlace& place)
{
    RequirePhysicsPlace(place);
    BuildWorld(*place.physics);
    TorvaneApi::IScriptingEvent* entered = nullptr;
    TorvaneApi::IScriptingObject* script = EnteredScriptObject(*place.scripting, entered);
    TorvaneApi::ILogicInterface& logic = *place.logic;
    TorvaneApi::IActor* actor = logic.ActorAdd(PhysicsActorName, "Default", script);
    LinkedComponent(logic, *actor, "ShowcaseBallComponent", "DynamicShape", PhysicsBallName, script);
    TorvaneApi::IComponent* trigger =
        LinkedComponent(logic, *actor, "ShowcaseTriggerComponent", "Trigger", PhysicsTriggerName, script);
    trigger->GetBlueprint()->AddEventHandler("On" + std::to_string(EnteredEventId),
                                             TorvaneApi::EHCC_CALL_SCRIPT_EVENT_EXCLUSIVE, entered,
                                             static_cast<int16_t>(EnteredEventId), true);
}

}
