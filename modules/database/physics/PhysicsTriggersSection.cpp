// The "Triggers" section of a physics world: one "Trigger" element per
// trigger volume, naming the static shape it collides with. The geometries
// are read before the triggers, so the shape is found in the world.

#include "database/physics/PhysicsSections.h"

#include "database/physics/PhysicsObjectSection.h"
#include "database/physics/PhysicsWorldsRun.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/PhysicsStaticShape.h>
#include <TorvaneApi/PhysicsTrigger.h>
#include <TorvaneApi/PhysicsWorld.h>

#include <tinyxml.h>

#include <string>

namespace Vaultane
{

namespace
{

std::string TriggerAttribute(const TiXmlElement& element, const char* name)
{
    const char* text = element.Attribute(name);
    return text != nullptr ? text : "";
}

Core::CBase* TriggerThroughEditor(const CPhysicsWorldsRun& run, const TiXmlElement& element, const std::string& name)
{
    // Only a merge passes a kind on; the collision object comes with the block.
    const std::string type = run.IsMerge() ? TriggerAttribute(element, "Type") : std::string();
    return run.PhysicsEditor().TriggerCreate(name, type, 0, 0, 0);
}

/// The static shape the trigger collides with, or null: a name the world
/// does not hold leaves the trigger without one.
TorvaneApi::IStaticShape* TriggerShapeOf(const CPhysicsWorldsRun& run, const TiXmlElement& element)
{
    const std::string stored = TriggerAttribute(element, "Collision_object");
    if (stored.empty())
        return nullptr;
    try
    {
        return run.World().GetStaticShape(run.LoadedName(stored));
    }
    catch (const Core::CCoreException&)
    {
        return nullptr;
    }
}

Core::CBase* TriggerDirect(const CPhysicsWorldsRun& run, const TiXmlElement& element, const std::string& name)
{
    return run.World().AddTrigger(name, TriggerShapeOf(run, element));
}

const SPhysicsObjectKind& TriggerKind()
{
    static const SPhysicsObjectKind kind = [] {
        SPhysicsObjectKind k;
        k.objectElement = "Trigger";
        k.noun = "trigger";
        k.attributes = {"Name", "Collision_object", "Instanced"};
        k.getAll = [](TorvaneApi::IWorld& world) { return AsBaseObjects(world.TriggerGetAll()); };
        k.has = [](TorvaneApi::IWorld& world, const std::string& name) { return world.HasTrigger(name); };
        k.throughEditor = TriggerThroughEditor;
        k.direct = TriggerDirect;
        return k;
    }();
    return kind;
}

}

void SavePhysicsTriggers(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& section)
{
    SavePhysicsObjects(run, world, section, TriggerKind());
}

void LoadPhysicsTriggers(CPhysicsWorldsRun& run, TiXmlElement& section)
{
    LoadPhysicsObjects(run, section, TriggerKind());
}

}
