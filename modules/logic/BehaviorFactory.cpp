/*
 * Makes and deletes the default behaviors and lists the events they support. The blueprint filled
 * in the constructor belongs to the factory and has no owner object, while each behavior builds
 * its own. Behaviors are handed out as raw pointers and are meant to come back through Destroy.
 */
#include "logic/BehaviorFactory.h"

#include "logic/Behavior.h"
#include "logic/EventHandlerBlueprint.h"

namespace Axilane
{

namespace
{

/// The events these objects support, in the order the blueprint lists
/// them, at their system IDs.
const SSystemEvent kBehaviorEvents[] = {
    {"OnUpdate", 0},   {"OnKeyboardInput", 10}, {"OnMouseInput", 11}, {"OnJoystickInput", 12},
    {"OnGeneralPhysicsCollision", 15}, {"OnEnable", 1}, {"OnDisable", 2}, {"OnStart", 4},
    {"OnStop", 5},     {"OnPause", 6},          {"OnReset", 3},
};

}

CBehaviorFactory::CBehaviorFactory()
{
    typeName = "Default";
    blueprint = std::make_unique<CEventHandlerBlueprint>(nullptr);
    AddSupportedEvents(*blueprint, kBehaviorEvents);
}

CBehaviorFactory::~CBehaviorFactory()
{
    blueprint.reset();
}

TorvaneApi::IComponent* CBehaviorFactory::Create(TorvaneApi::IScriptingObject* scriptingObject,
                                                 const std::string& name)
{
    return new CBehavior(name, scriptingObject, typeName, this);
}

TorvaneApi::IComponent* CBehaviorFactory::CreateInstance(TorvaneApi::IScriptingObject* scriptingObject,
                                                         const std::string& name)
{
    return new CBehavior(name, scriptingObject, typeName, this);
}

void CBehaviorFactory::Destroy(TorvaneApi::IComponent* object)
{
    // The check is needed because the next step calls a method on the object, which delete alone
    // would not require.
    if (object == nullptr)
        return;
    // Must come before the delete: attached behaviors are told to unregister this object while it
    // is still whole.
    object->ReleaseApiObject();
    delete object;
}

}
