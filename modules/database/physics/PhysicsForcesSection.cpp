// The "Forces" section of a physics world: one "Force" element per force
// field. A force is made with zero vectors; its block gives its values.

#include "database/physics/PhysicsSections.h"

#include "database/reading/DatabaseConverters.h"
#include "database/physics/PhysicsObjectSection.h"
#include "database/physics/PhysicsWorldsRun.h"

#include <TorvaneApi/Editor.h>
#include <TorvaneApi/PhysicsForce.h>
#include <TorvaneApi/PhysicsWorld.h>
#include <TorvaneMath/Vector3.h>

#include <tinyxml.h>

#include <string>

namespace Vaultane
{

namespace
{

std::string ForceAttribute(const TiXmlElement& element, const char* name)
{
    const char* text = element.Attribute(name);
    return text != nullptr ? text : "";
}

Core::CBase* ForceThroughEditor(const CPhysicsWorldsRun& run, const TiXmlElement& element, const std::string& name)
{
    return run.PhysicsEditor().ForceCreate(name, ForceAttribute(element, "Action"), 0, 0, 0);
}

Core::CBase* ForceDirect(const CPhysicsWorldsRun& run, const TiXmlElement& element, const std::string& name)
{
    const TorvaneMath::CVector3 zero(0, 0, 0);
    return run.World().AddForce(name, GetForceTypeFromString(ForceAttribute(element, "Type")),
                                GetForceFalloffFromString(ForceAttribute(element, "Action")), zero, zero, zero, 1.0f);
}

const SPhysicsObjectKind& ForceKind()
{
    static const SPhysicsObjectKind kind = [] {
        SPhysicsObjectKind k;
        k.objectElement = "Force";
        k.noun = "force";
        k.attributes = {"Name", "Action", "Type", "Instanced"};
        k.getAll = [](TorvaneApi::IWorld& world) { return AsBaseObjects(world.ForceGetAll()); };
        k.has = [](TorvaneApi::IWorld& world, const std::string& name) { return world.HasForce(name); };
        k.throughEditor = ForceThroughEditor;
        k.direct = ForceDirect;
        return k;
    }();
    return kind;
}

}

void SavePhysicsForces(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& section)
{
    SavePhysicsObjects(run, world, section, ForceKind());
}

void LoadPhysicsForces(CPhysicsWorldsRun& run, TiXmlElement& section)
{
    LoadPhysicsObjects(run, section, ForceKind());
}

}
