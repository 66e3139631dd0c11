// The "Bodies" section of a physics world: one element per body, after the
// world's collision groups and before its geometries, which name their
// bodies.

#include "database/physics/PhysicsSections.h"

#include "database/module/DatabaseLog.h"
#include "database/physics/PhysicsSectionRules.h"
#include "database/physics/PhysicsWorldsRun.h"
#include "database/scene/SceneStage.h"

#include <Core/Base.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Physics.h>

#include <tinyxml.h>

#include <string>

namespace Vaultane
{

namespace
{

const SPhysicsNodeRow kBodyNodeRow = {"Node", true};
const char* const kQuaternionParts[] = {"X", "Y", "Z", "W"};

/// The part of a quaternion row by its name, or -1.
int QuaternionPart(const std::string& name)
{
    for (int part = 0; part < 4; ++part)
        if (name == kQuaternionParts[part])
            return part;
    return -1;
}

/// The physics engine keeps a body's quaternion unit length, so the four
/// rows of "Orientation" set one by one would each be scaled against the
/// others' old values and the saved orientation lost: the rows are set as
/// one quaternion. A collection with any other row is read as usual.
bool ReadBodyOrientation(const TiXmlElement& collection, TorvaneApi::IDynamicShape& body)
{
    if (collection.ValueStr() != "Orientation")
        return false;
    const char* texts[4] = {nullptr, nullptr, nullptr, nullptr};
    for (const TiXmlElement* row = collection.FirstChildElement(); row != nullptr; row = row->NextSiblingElement())
    {
        const int part = QuaternionPart(row->ValueStr());
        if (part < 0 || row->Attribute("Value") == nullptr || AttributeText(*row, "Custom") == "True")
            return false;
        texts[part] = row->Attribute("Value");
    }
    body.SetOrientation(ReadPhysicsQuaternion(
        body.GetOrientation(), [&texts](int part) { return texts[part]; }, "Vaultane::LoadPhysicsBodies::Orientation"));
    return true;
}

/// The body of one element made through the editor; null when the run
/// refuses an existing name (its line is logged).
TorvaneApi::IDynamicShape* BodyThroughEditor(const CPhysicsWorldsRun& run, const std::string& name)
{
    if (run.IsPrefab() && run.World().HasDynamicShape(name))
    {
        LogDatabaseError("Database - Physics body instance ' " + name +
                         " ' existing. We cannot create the specified prefab body\n");
        return nullptr;
    }
    if (run.IsMerge() && run.World().HasDynamicShape(name))
    {
        LogDatabaseError("Database - Physics body ' " + name +
                         " ' existing already. We cannot merge it into the current scene\n");
        return nullptr;
    }
    TorvaneApi::IDynamicShape* body = run.PhysicsEditor().DynamicShapeCreate(name, "", "", 0, 0, 0, 0);
    run.Notify(name);
    if (body == nullptr)
        FailPhysicsCreation("Geometry cannot be created");
    return body;
}

/// The body of one element made straight in the world, which refuses a
/// name it holds already.
TorvaneApi::IDynamicShape* BodyDirect(const CPhysicsWorldsRun& run, const std::string& name)
{
    TorvaneApi::IPhysicsMaterial* material = run.Physics().MaterialGetFromStock("Default_physics_material");
    TorvaneApi::IDynamicShape* body =
        run.World().AddDynamic(name, TorvaneMath::CVector3(0, 0, 0), TorvaneMath::CQuaternion(1, 0, 0, 0),
                               TorvaneMath::CVector3(1, 1, 1), material, nullptr);
    if (body == nullptr)
        FailPhysicsCreation("Physics body cannot be created");
    return body;
}

}

void SavePhysicsBodies(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& section)
{
    for (TorvaneApi::IDynamicShape* body : world.DynamicShapeGetAll())
    {
        if (!run.Writes(*body))
            continue;
        TiXmlElement* element = section.InsertEndChild(TiXmlElement("Body"))->ToElement();
        element->SetAttribute("Name", body->GetPropertyValue("Name"));
        CPhysicsWorldsRun::WriteInstanced(*element, *body);
        CPhysicsWorldsRun::WriteBlock(*element, *body);
    }
}

// A body that cannot be made, or that refuses one of its rows, ends that
// body only: its line is logged and the next body is read, so the rest of
// the scene still loads. A body made before its rows failed stays. A world
// of more bodies than the bound takes its first ones, and one line refuses
// the rest: each step solves every body.
void LoadPhysicsBodies(CPhysicsWorldsRun& run, TiXmlElement& section)
{
    std::size_t count = 0;
    for (const TiXmlElement* element = section.FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement())
        ++count;
    std::size_t left = PhysicsElementsRead(count, PhysicsFileBounds::kMostBodiesInWorld,
                                           PhysicsRecord("world", run.World().GetName()), "Bodies", "bodies");
    for (TiXmlElement* element = section.FirstChildElement(); element != nullptr && left > 0;
         element = element->NextSiblingElement(), --left)
    {
        const std::string saved = AttributeText(*element, "Name");
        TryObject(
            [&] {
                const std::string name = run.LoadedName(saved);
                TorvaneApi::IDynamicShape* body =
                    run.OnEditorPath(*element) ? BodyThroughEditor(run, name) : BodyDirect(run, name);
                if (body != nullptr)
                    ReadPhysicsRows(run, *element, *body, kBodyNodeRow, [body](const TiXmlElement& collection) {
                        return ReadBodyOrientation(collection, *body);
                    });
            },
            [&] { return PhysicsFailureLine("Database - Reading physics body ' ", saved); });
    }
}

}
