// The "Geometries" section of a physics world: one element per geometry,
// after the world's bodies. Each names its kind, its collision group, the
// body it is attached to and the mesh it was built from; its two
// orientations travel as attributes of their collection elements.

#include "database/physics/PhysicsSections.h"

#include "database/reading/DatabaseConverters.h"
#include "database/module/DatabaseLog.h"
#include "database/physics/PhysicsSectionRules.h"
#include "database/physics/PhysicsWorldsRun.h"
#include "database/scene/SceneStage.h"

#include <Core/Base.h>
#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Physics.h>

#include <tinyxml.h>

#include <functional>
#include <map>
#include <string>

namespace Vaultane
{

namespace
{

using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

const SPhysicsNodeRow kGeometryNodeRow = {"Node_link", false};
const char* const kTrimeshFailure = "Trimesh geometry cannot be created. Possible reason missing mesh template";

/// The attributes of a geometry element before "Instanced", in the order
/// they are written, each the geometry's row of that name.
const char* const kLinkAttributes[] = {"Name", "Collision_group_parent", "Dynamic_shape_parent", "Type",
                                       "Mesh_template"};

/// The two collections a geometry carries as attributes too: their rows are
/// written, but only the attributes are read back.
bool IsOrientationCollection(const std::string& name)
{
    return name == "Orientation" || name == "Offset_orientation";
}

/// What one direct creation is given besides its kind.
struct SGeometryRequest
{
    TorvaneApi::IWorld& world;
    const std::string& name;
    TorvaneApi::IPhysicsMaterial* material;
    TorvaneApi::ICollisionGroup* group;
    Core::CBase* mesh;
};

/// Every kind is made at the origin, unturned, unscaled and of unit size:
/// its own rows give it its place and dimensions afterwards.
typedef TorvaneApi::IStaticShape* (*GeometryMaker)(const SGeometryRequest&);

const CVector3 kShapeOrigin(0, 0, 0);
const CVector3 kShapeUnit(1, 1, 1);
const CQuaternion kShapeUnturned(1, 0, 0, 0);

TorvaneApi::IStaticShape* MakeStaticPlane(const SGeometryRequest& r)
{
    return r.world.AddStaticPlane(r.name, kShapeOrigin, kShapeUnturned, kShapeUnit, r.material, kShapeOrigin, r.group);
}
TorvaneApi::IStaticShape* MakeStaticBox(const SGeometryRequest& r)
{
    return r.world.AddStaticBox(r.name, kShapeOrigin, kShapeUnturned, kShapeUnit, r.material, kShapeUnit, r.group,
                                nullptr);
}
TorvaneApi::IStaticShape* MakeStaticSphere(const SGeometryRequest& r)
{
    return r.world.AddStaticSphere(r.name, kShapeOrigin, kShapeUnturned, kShapeUnit, r.material, 1.0f, r.group,
                                   nullptr);
}
TorvaneApi::IStaticShape* MakeStaticCapsule(const SGeometryRequest& r)
{
    return r.world.AddStaticCapsule(r.name, kShapeOrigin, kShapeUnturned, kShapeUnit, r.material, 1.0f, 1.0f, r.group,
                                    nullptr);
}
TorvaneApi::IStaticShape* MakeStaticCylinder(const SGeometryRequest& r)
{
    return r.world.AddStaticCylinder(r.name, kShapeOrigin, kShapeUnturned, kShapeUnit, r.material, 1.0f, 1.0f, r.group,
                                     nullptr);
}
TorvaneApi::IStaticShape* MakeStaticTerrain(const SGeometryRequest& r)
{
    return r.world.AddStaticTerrain(r.name, r.material, kShapeUnit, 1, 10, 1, 1.0f, nullptr, r.group);
}
TorvaneApi::IStaticShape* MakeStaticTrimesh(const SGeometryRequest& r)
{
    return r.world.AddStaticTrimesh(r.name, kShapeOrigin, kShapeUnturned, kShapeUnit, r.material, r.mesh, r.group);
}
TorvaneApi::IStaticShape* MakeStaticConvex(const SGeometryRequest& r)
{
    return r.world.AddStaticConvex(r.name, kShapeOrigin, kShapeUnturned, kShapeUnit, r.material, nullptr, r.group);
}

/// The makers by kind number; a composite (5) and a ray (6) are not made
/// on this road.
const GeometryMaker kGeometryMakers[] = {MakeStaticPlane,   MakeStaticBox,   MakeStaticSphere, MakeStaticCapsule,
                                         MakeStaticTrimesh, nullptr,         nullptr,          MakeStaticCylinder,
                                         MakeStaticTerrain, MakeStaticConvex};
const int kTrimeshKind = 4;

/// What one geometry element names, read once.
struct SGeometryElement
{
    explicit SGeometryElement(const TiXmlElement& element)
        : name(AttributeText(element, "Name")), type(AttributeText(element, "Type")),
          group(AttributeText(element, "Collision_group_parent")), body(AttributeText(element, "Dynamic_shape_parent")),
          mesh(AttributeText(element, "Mesh_template")), hasMesh(element.Attribute("Mesh_template") != nullptr)
    {
    }

    std::string name, type, group, body, mesh;
    bool hasMesh;
};

/// One load of the geometries section.
class CGeometriesLoad
{
public:
    explicit CGeometriesLoad(const CPhysicsWorldsRun& theRun)
        : run(theRun), world(theRun.World()), prefab(theRun.IsPrefab()),
          prefix(prefab ? theRun.Prefix() : std::string())
    {
    }

    /// Creates the geometry of one element and applies its rows; a failure
    /// ends this geometry only. A count of contacts past the bound refuses
    /// the geometry before it is made, with the line naming the count.
    void Read(TiXmlElement& element)
    {
        const SGeometryElement saved(element);
        if (RefusesContacts(element, saved.name))
            return;
        TryObject(
            [&] {
                TorvaneApi::IStaticShape* shape = run.OnEditorPath(element) ? ThroughEditor(saved) : Direct(saved);
                if (shape != nullptr)
                    ApplyRows(element, *shape);
            },
            [&] { return PhysicsFailureLine("Database - Reading physics geometry ' ", saved.name); });
    }

private:
    TorvaneApi::IPhysicsEditor& Editor() const { return run.PhysicsEditor(); }

    /// True, with its line logged, when the element's "Max_contacts" row is
    /// a count outside 0 to the most contacts (0 stands for one). Read wide:
    /// "-1" must not wrap into a count of four billion.
    static bool RefusesContacts(const TiXmlElement& element, const std::string& name)
    {
        const TiXmlElement* row = element.FirstChildElement("Max_contacts");
        const char* value = row != nullptr ? row->Attribute("Value") : nullptr;
        if (value == nullptr)
            return false;
        const long long count = Core::PropertyText::ToInteger<long long>(value);
        if (count >= 0 && count <= PhysicsFileBounds::kMostContacts)
            return false;
        LogPhysicsRefusal(PhysicsRecord("geometry", name), "Max_contacts", value,
                          "is outside 0 to the most contacts " + std::to_string(PhysicsFileBounds::kMostContacts) +
                              ": the geometry is refused");
        return true;
    }

    /// True, with the mode's line logged, when the geometry exists already.
    bool Clashes(const std::string& name) const
    {
        if (!world.HasStaticShape(name))
            return false;
        const std::string head = "Database - Physics geometry ' " + name + " ' existing already. ";
        if (prefab)
            LogDatabaseError(head + "We cannot create the specified prefab geometry\n");
        else if (run.IsMerge())
            LogDatabaseError(head + "We cannot merge it into the current scene\n");
        else
            LogDatabaseError(head + "The scene may not behave correctly\n");
        return true;
    }

    /// The name of the group an editor-made geometry goes into. A group the
    /// world was asked for by name may not carry it (the root one): the
    /// name asked for stands then.
    std::string EditorGroup(const SGeometryElement& saved) const
    {
        std::string asked;
        if (!prefab)
            asked = saved.group.empty() ? "RootSpace" : saved.group;
        else if (world.HasCollisionGroup(prefix + saved.group))
            asked = prefix + saved.group;
        TorvaneApi::ICollisionGroup* group =
            asked.empty() ? Editor().GetSelectedCollisionGroup() : world.GetCollisionGroup(asked);
        // An editor with no group selected has nowhere to put the geometry.
        if (group == nullptr)
            FailPhysicsCreation("Geometry cannot be created");
        return group->GetName().empty() ? asked : group->GetName();
    }

    TorvaneApi::IStaticShape* ThroughEditor(const SGeometryElement& saved) const
    {
        const std::string name = prefix + saved.name;
        if (Clashes(name))
            return nullptr;
        const std::string group = EditorGroup(saved);
        if (!saved.body.empty())
            Editor().SetParentDynamicShape(prefix + saved.body);
        else
            Editor().SetParentCollisionGroup(group);
        TorvaneApi::IStaticShape* shape = Editor().StaticShapeCreate(name, saved.type, group, saved.mesh, 0, 0, 0, 0);
        run.Notify(name);
        if (shape == nullptr)
            FailPhysicsCreation("Geometry cannot be created");
        // The next geometry of the prefab goes back into the same group.
        if (prefab)
            Editor().SetParentCollisionGroup(group);
        return shape;
    }

    TorvaneApi::IStaticShape* Direct(const SGeometryElement& saved) const
    {
        // The saved group is taken as it is, a prefab's too: the prefab's
        // groups were made under its prefix only on the editor road.
        TorvaneApi::ICollisionGroup* group = saved.group.empty() ? nullptr : world.GetCollisionGroup(saved.group);
        const int kind = GetGeometryTypeFromString(saved.type);
        TorvaneApi::IStaticShape* shape =
            kind == kTrimeshKind ? DirectTrimesh(saved, group) : DirectShape(kind, nullptr, group, prefix + saved.name);
        if (shape == nullptr)
            FailPhysicsCreation("Geometry cannot be created");
        // The world leaves a plane's API object unnamed: without its name the
        // next save would write the plane under none.
        if (shape->GetName().empty())
            shape->SetName(prefix + saved.name);
        if (!saved.body.empty())
            shape->SetDynamicShape(world.GetDynamicShape(prefix + saved.body));
        return shape;
    }

    TorvaneApi::IStaticShape* DirectShape(int kind, Core::CBase* mesh, TorvaneApi::ICollisionGroup* group,
                                          const std::string& name) const
    {
        const GeometryMaker make = kGeometryMakers[kind];
        if (make == nullptr)
            return nullptr;
        TorvaneApi::IPhysicsMaterial* material = run.Physics().MaterialGetFromStock("Default_physics_material");
        return make(SGeometryRequest{world, name, material, group, mesh});
    }

    /// A trimesh needs its mesh: any failure on the way names the template.
    TorvaneApi::IStaticShape* DirectTrimesh(const SGeometryElement& saved, TorvaneApi::ICollisionGroup* group) const
    {
        TorvaneApi::IGraphicsInterface* graphics = run.Graphics();
        TorvaneApi::IStaticShape* shape = nullptr;
        try
        {
            if (saved.hasMesh && graphics != nullptr)
                shape = DirectShape(kTrimeshKind, graphics->MeshGetByName(saved.mesh), group, prefix + saved.name);
        }
        catch (const Core::CCoreException&)
        {
        }
        if (shape == nullptr)
            FailPhysicsCreation(kTrimeshFailure);
        return shape;
    }

    /// A geometry inside a body is placed by the body and its offsets: its
    /// saved place in the world is the body's pose with the offsets applied,
    /// and setting it would move the body (by offsets not read yet), so it
    /// is passed over.
    void ApplyRows(TiXmlElement& element, TorvaneApi::IStaticShape& shape) const
    {
        ReadPhysicsRows(run, element, shape, kGeometryNodeRow, [&shape](const TiXmlElement& collection) {
            const std::string& name = collection.ValueStr();
            const bool inBody = shape.GetDynamicShape() != nullptr;
            if (inBody && (name == "Position" || name == "Orientation"))
                return true;
            if (!IsOrientationCollection(name))
                return false;
            ReadOrientation(collection, shape);
            return true;
        });
    }

    /// An orientation from the collection element's attributes, named after
    /// the collection's first four rows (x, y, z, w); a missing one keeps
    /// the identity's part. An offset counts only inside a body.
    static void ReadOrientation(const TiXmlElement& element, TorvaneApi::IStaticShape& shape)
    {
        const bool offset = element.ValueStr() == "Offset_orientation";
        if (offset && shape.GetDynamicShape() == nullptr)
            return;
        const Core::CPropertiesCollection* collection = shape.GetCollection(element.ValueStr());
        const CQuaternion orientation = ReadPhysicsQuaternion(
            CQuaternion(),
            [&](int part) -> const char* {
                if (collection == nullptr || part >= collection->GetNumProperties())
                    return nullptr;
                return element.Attribute(collection->GetProperty(part)->GetName().c_str());
            },
            "Vaultane::LoadPhysicsGeometries::" + element.ValueStr());
        if (offset)
            shape.SetOffsetQuaternion(orientation);
        else
            shape.SetOrientation(orientation);
    }

    const CPhysicsWorldsRun& run;
    TorvaneApi::IWorld& world;
    const bool prefab;
    const std::string prefix;
};

/// Gives the element of an orientation collection its parts as attributes.
void WriteOrientationAttributes(TiXmlElement& element, TorvaneApi::IStaticShape& shape)
{
    for (TiXmlElement* row = element.FirstChildElement(); row != nullptr; row = row->NextSiblingElement())
    {
        if (!IsOrientationCollection(row->ValueStr()))
            continue;
        Core::CPropertiesCollection* collection = shape.GetCollection(row->ValueStr());
        for (int index = 0; collection != nullptr && index < 4 && index < collection->GetNumProperties(); ++index)
        {
            const std::string part = collection->GetProperty(index)->GetName();
            row->SetAttribute(part, shape.GetPropertyValue(part, collection));
        }
    }
}

}

void SavePhysicsGeometries(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& section)
{
    for (TorvaneApi::IStaticShape* shape : world.StaticShapeGetAll())
    {
        if (!run.Writes(*shape))
            continue;
        TiXmlElement* element = section.InsertEndChild(TiXmlElement("Geometry"))->ToElement();
        for (const char* attribute : kLinkAttributes)
            element->SetAttribute(attribute, shape->GetPropertyValue(attribute));
        CPhysicsWorldsRun::WriteInstanced(*element, *shape);
        CPhysicsWorldsRun::WriteBlock(*element, *shape);
        WriteOrientationAttributes(*element, *shape);
    }
}

// A geometry that cannot be made, or that refuses one of its rows, ends
// that geometry only: its line is logged and the next one is read. A
// geometry made before a later step failed stays in the world.
//
// A space of more geometries than the bound takes its first ones, and one
// line refuses the rest: each step collides a space's geometries.
void LoadPhysicsGeometries(CPhysicsWorldsRun& run, TiXmlElement& section)
{
    const auto spaceOf = [](const TiXmlElement& element) {
        const std::string group = AttributeText(element, "Collision_group_parent");
        return group.empty() ? std::string("RootSpace") : group;
    };
    std::map<std::string, std::size_t> counts;
    for (const TiXmlElement* element = section.FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement())
        ++counts[spaceOf(*element)];
    std::map<std::string, std::size_t> left;
    for (const auto& count : counts)
        left[count.first] = PhysicsElementsRead(count.second, PhysicsFileBounds::kMostGeometriesInSpace,
                                                PhysicsRecord("space", count.first), "Geometries", "geometries");
    CGeometriesLoad load(run);
    for (TiXmlElement* element = section.FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement())
    {
        std::size_t& room = left[spaceOf(*element)];
        if (room == 0)
            continue;
        --room;
        load.Read(*element);
    }
}

}
