// The "Rays" section of a physics world: one "Ray" element per ray. A ray
// is made along -Z from the origin; its block gives its own values.

#include "database/physics/PhysicsSections.h"

#include "database/reading/DatabaseConverters.h"
#include "database/physics/PhysicsObjectSection.h"
#include "database/physics/PhysicsWorldsRun.h"

#include <TorvaneApi/Editor.h>
#include <TorvaneApi/PhysicsRay.h>
#include <TorvaneApi/PhysicsWorld.h>
#include <TorvaneMath/Vector3.h>

#include <tinyxml.h>

#include <string>

namespace Vaultane
{

namespace
{

Core::CBase* RayThroughEditor(const CPhysicsWorldsRun& run, const TiXmlElement&, const std::string& name)
{
    return run.PhysicsEditor().RayCreate(name, 0, 0, 0);
}

Core::CBase* RayDirect(const CPhysicsWorldsRun& run, const TiXmlElement& element, const std::string& name)
{
    const char* type = element.Attribute("Type");
    return run.World().AddRay(name, GetRayTypeFromString(type != nullptr ? type : ""), TorvaneMath::CVector3(0, 0, 0),
                              TorvaneMath::CVector3(0, 0, -1), 10.0f, 1);
}

const SPhysicsObjectKind& RayKind()
{
    static const SPhysicsObjectKind kind = [] {
        SPhysicsObjectKind k;
        k.objectElement = "Ray";
        k.noun = "ray";
        // The files have always spelt the ray's clash line so.
        k.mergeClashTail = " ' exisint already. We cannot merge it into the current scene\n";
        k.attributes = {"Name", "Type", "Instanced"};
        k.getAll = [](TorvaneApi::IWorld& world) { return AsBaseObjects(world.RayGetAll()); };
        k.has = [](TorvaneApi::IWorld& world, const std::string& name) { return world.HasRay(name); };
        k.throughEditor = RayThroughEditor;
        k.direct = RayDirect;
        return k;
    }();
    return kind;
}

}

void SavePhysicsRays(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& section)
{
    SavePhysicsObjects(run, world, section, RayKind());
}

void LoadPhysicsRays(CPhysicsWorldsRun& run, TiXmlElement& section)
{
    LoadPhysicsObjects(run, section, RayKind());
}

}
