#include "api/Geometry.h"

#include "api/ApiTables.h"
#include "api/ApiValues.h"
#include "api/Body.h"
#include "api/PhysicsAPIInterface.h"
#include "api/PhysicsApiCommon.h"
#include "api/PhysicsMaterial.h"
#include "api/World.h"

#include "world/PhysicalMaterialStock.h"
#include "world/PhysicsApplication.h"
#include "world/PhysicsApplicationManager.h"
#include "world/PhysicsEnumerations.h"
#include "ode/AxialGeometry.h"
#include "ode/Body.h"
#include "ode/BoxGeometry.h"
#include "ode/InfinitePlaneGeometry.h"
#include "ode/RayGeometry.h"
#include "ode/Space.h"
#include "ode/SphereGeometry.h"

#include <Core/os/CriticalSection.h>
#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreSceneManager.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace TorvaneApi
{

namespace
{

using OdeGeometry = Kinetar::Ode::CGeometry;

/// The kind's own class of the wrapped geometry, or null for another kind.
template <class K>
K* KindOf(OdeGeometry* geometry, int odeClass)
{
    return geometry->GetClass() == odeClass ? static_cast<K*>(geometry) : nullptr;
}

/// Holds the shape's world lock while an operation changes the geometry, so
/// that a world stepping on another thread never sees half a change.
class CWorldGuard
{
public:
    explicit CWorldGuard(const CWorld* world)
    {
        if (world != nullptr && world->GetApplication() != nullptr)
            lock.emplace(world->GetApplication()->GetLock());
    }

private:
    std::optional<Core::Os::CScopedLock> lock;
};

/// The ODE plane's own equation n·p = d: the distance is ODE's d, so what is
/// written is read back unchanged whatever the sign.
struct SPlaneParams
{
    Ogre::Vector3 normal;
    Ogre::Real distance;
};

SPlaneParams ReadPlane(dGeomID id)
{
    dVector4 params;
    dGeomPlaneGetParams(id, params);
    return {Ogre::Vector3(static_cast<Ogre::Real>(params[0]), static_cast<Ogre::Real>(params[1]),
                          static_cast<Ogre::Real>(params[2])),
            static_cast<Ogre::Real>(params[3])};
}

/// Ogre's Plane(normal, constant) is n·p = constant, the same plane as ODE's
/// n·p = d with d = constant.
void WritePlane(Kinetar::Ode::CInfinitePlaneGeometry& plane, const Ogre::Vector3& normal, Ogre::Real distance)
{
    plane.SetDefinition(Ogre::Plane(normal, distance));
}

/// The table each kind shows; the order of the kind collections follows.
enum ETableKind
{
    TK_OTHER,
    TK_BOX,
    TK_SPHERE,
    TK_PLANE,
    TK_CAPSULE,
    TK_CYLINDER,
    TK_RAY,
    TK_COUNT
};

ETableKind TableKindOf(int odeClass)
{
    switch (odeClass)
    {
    case dBoxClass: return TK_BOX;
    case dSphereClass: return TK_SPHERE;
    case dPlaneClass: return TK_PLANE;
    case dCapsuleClass: return TK_CAPSULE;
    case dCylinderClass: return TK_CYLINDER;
    case dRayClass: return TK_RAY;
    default: return TK_OTHER;
    }
}

float Component(const Ogre::Vector3& v, int axis) { return v[static_cast<size_t>(axis)]; }

void SetComponent(Ogre::Vector3& v, int axis, float value) { v[static_cast<size_t>(axis)] = value; }

/// x, y, z, w of a quaternion by axis 0..3.
float Component(const Ogre::Quaternion& q, int axis)
{
    const float parts[] = {q.x, q.y, q.z, q.w};
    return parts[axis];
}

void SetComponent(Ogre::Quaternion& q, int axis, float value)
{
    float* parts[] = {&q.x, &q.y, &q.z, &q.w};
    *parts[axis] = value;
}

}

/// The rows of the class table, built once per kind.
class CGeometry::CRows
{
public:
    static Core::CPropertyTable Build(ETableKind kind)
    {
        Builder<CGeometry> b("TorvaneApi::CGeometry", Kinetar::Api::kApiSourceFile, &Core::CBase::ClassProperties());
        Header(b);
        Poses(b);
        Filters(b);
        Material(b);
        KindCollections(b, kind);
        Trailer(b);
        return b.Build();
    }

private:
    static void Header(Builder<CGeometry>& b)
    {
        b.Linked("Name", Core::CPT_STRING, T::READ_ONLY, "", [](CGeometry& g) { return g.GetName(); }, nullptr)
            .Linked("Type", Core::CPT_STRING, T::READ_ONLY, "The type of the static shape",
                    [](CGeometry& g) { return Kinetar::GetStringFromPrimitiveType(g.GetType()); }, nullptr)
            .Options({"Plane", "Box", "Sphere", "Capsule", "Cylinder", "Terrain", "Convex", "Trimesh"})
            .Linked("Dynamic_shape_parent", Core::CPT_STRING, T::READ_ONLY,
                    "The dynamic shape parent of this static shape. If there is no parent defined then the static "
                    "shape will not be moved while the simulation is running, otherwise the shape will move once "
                    "with its parent shape",
                    [](CGeometry& g) { return g.BodyName(); }, nullptr)
            .Linked("Collision_group_parent", Core::CPT_STRING, T::READ_ONLY,
                    "The collision group parent of this static shape",
                    [](CGeometry& g) { return g.CollisionGroupName(); }, nullptr);
    }

    static void Poses(Builder<CGeometry>& b)
    {
        VectorRows(
            b, "Position", T::WRITABLE, AxisPattern("The ", " axis value of the static shape position"),
            [](CGeometry& g) { return ToOgre(g.GetPosition()); },
            [](CGeometry& g, const Ogre::Vector3& position) { g.SetPosition(ToApi(position)); });
        b.Collection("Offset_position");
        for (int axis = 0; axis < 3; ++axis)
            b.Linked(kAxes[axis], Core::CPT_FLOAT, T::WRITABLE,
                     std::string("The ") + kAxes[axis] +
                         " axis value of the static shape offset position inside the parent dynamic shape",
                     [axis](CGeometry& g) {
                         return g.HasBody() ? FormatFloat(Component(ToOgre(g.GetOffsetPosition()), axis))
                                            : std::string();
                     },
                     [axis](CGeometry& g, const std::string& text) {
                         Ogre::Vector3 offset = ToOgre(g.GetOffsetPosition());
                         SetComponent(offset, axis, static_cast<float>(ReadFloat(text)));
                         g.SetOffsetPosition(ToApi(offset));
                     });
        b.EndCollection().Collection("Orientation");
        for (int axis = 0; axis < 4; ++axis)
            b.Linked(kAxes[axis], Core::CPT_FLOAT, T::READ_ONLY,
                     axis < 3 ? std::string("The ") + kAxes[axis] + " axis value of the static shape orientation"
                              : std::string("The W angle value of the static shape orientation"),
                     [axis](CGeometry& g) { return FormatFloat(Component(ToOgre(g.GetOrientation()), axis)); },
                     [axis](CGeometry& g, const std::string& text) {
                         Ogre::Quaternion orientation = ToOgre(g.GetOrientation());
                         SetComponent(orientation, axis, static_cast<float>(ReadFloat(text)));
                         g.SetOrientation(ToApi(orientation));
                     });
        b.EndCollection().Collection("Offset_orientation");
        for (int axis = 0; axis < 4; ++axis)
            b.Linked(kAxes[axis], Core::CPT_FLOAT, T::READ_ONLY,
                     (axis < 3 ? std::string("The ") + kAxes[axis] + " axis value"
                               : std::string("The W angle value")) +
                         " of the static shape local orientation into the dynamic shape parent",
                     [axis](CGeometry& g) {
                         return g.HasBody() ? FormatFloat(Component(ToOgre(g.GetOffsetQuaternion()), axis))
                                            : std::string();
                     },
                     [axis](CGeometry& g, const std::string& text) {
                         Ogre::Quaternion offset = ToOgre(g.GetOffsetQuaternion());
                         SetComponent(offset, axis, static_cast<float>(ReadFloat(text)));
                         g.SetOffsetQuaternion(ToApi(offset));
                     });
        b.EndCollection();
    }

    static void Filters(Builder<CGeometry>& b)
    {
        b.Linked("Enabled", Core::CPT_BOOL, T::WRITABLE,
                 "Tells whether or not this static shape is enabled or not. Disabled shapes are not taken into "
                 "consideration by the physical simulation",
                 [](CGeometry& g) { return FormatBool(g.IsEnabled()); },
                 [](CGeometry& g, const std::string& text) { ReadBool(text) ? g.Enable() : g.Disable(); })
            .Linked("Category_bitfield", Core::CPT_INT, T::READ_ONLY,
                    "The value which defines the collision category this static shape collides with. Very useful "
                    "to limit the number of contacts for geometries we dont want to interact with",
                    [](CGeometry& g) { return FormatInt(static_cast<int>(g.GetCategoryBitfield())); }, nullptr)
            .Linked("Collision_bitfield", Core::CPT_INT, T::READ_ONLY,
                    "The value which defines the collision value witch all other collision categories will verify "
                    "against",
                    [](CGeometry& g) { return FormatInt(static_cast<int>(g.GetCollisionBitfield())); }, nullptr)
            .Linked("Max_contacts", Core::CPT_INT, T::WRITABLE,
                    "The maximum number of contacts this static shape will allow into a time step",
                    [](CGeometry& g) { return FormatInt(g.GetMaxContacts()); },
                    [](CGeometry& g, const std::string& text) {
                        g.SetMaxContacts(static_cast<unsigned int>(ReadInt(text)));
                    })
            .Linked("Contact_high_watermark", Core::CPT_INT, T::WRITABLE, "",
                    [](CGeometry& g) { return FormatInt(g.GetContactHighWaterMark()); }, nullptr);
    }

    /// A material value read from the shape's material object ("0" without
    /// one); writes are ignored: the value belongs to the shared material.
    template <class Read>
    static void MaterialRow(Builder<CGeometry>& b, const char* name, unsigned int flags, const std::string& description,
                            Read read)
    {
        b.Linked(name, Core::CPT_FLOAT, flags, description, [read](CGeometry& g) { return g.MaterialText(read); },
                 nullptr);
    }

    static void Material(Builder<CGeometry>& b)
    {
        b.Collection("Material")
            .Linked("Material_name", Core::CPT_PHYSICSMATERIAL, T::WRITABLE,
                    "The physical material this static shape is using currently. This defines properties of "
                    "interaction and also other settings like mass and density",
                    [](CGeometry& g) { return g.MaterialText([](IPhysicsMaterial& m) { return m.GetName(); }); },
                    [](CGeometry& g, const std::string& text) { g.InstallStockMaterial(text); });
        const unsigned int hiddenReadOnly = T::READ_ONLY | T::HIDDEN;
        MaterialRow(b, "Friction", T::HIDDEN, "", [](IPhysicsMaterial& m) { return FormatFloat(m.GetFriction()); });
        MaterialRow(b, "Bounciness", hiddenReadOnly, "",
                    [](IPhysicsMaterial& m) { return FormatFloat(m.GetBounciness()); });
        MaterialRow(b, "Erp", hiddenReadOnly, "", [](IPhysicsMaterial& m) { return FormatFloat(m.GetErp()); });
        MaterialRow(b, "Cfm", hiddenReadOnly, "", [](IPhysicsMaterial& m) { return FormatFloat(m.GetCfm()); });
        MaterialRow(b, "Density", hiddenReadOnly, "",
                    [](IPhysicsMaterial& m) { return FormatFloat(m.GetDensity()); });
        // Not read from the material: they answer the text the row holds.
        b.Linked("Linear_damping", Core::CPT_FLOAT, hiddenReadOnly, "", nullptr, nullptr)
            .Linked("Angular_damping", Core::CPT_FLOAT, hiddenReadOnly, "", nullptr, nullptr);
        MaterialRow(b, "Id", T::WRITABLE, "The internal id used by this static shape",
                    [](IPhysicsMaterial& m) { return FormatFloat(m.GetID()); });
        b.EndCollection();
    }

    /// A float row of a kind collection, answered and applied by the shape.
    template <class Read, class Write>
    static void SizeRow(Builder<CGeometry>& b, const char* name, const std::string& description, Read read, Write write)
    {
        b.Linked(name, Core::CPT_FLOAT, T::WRITABLE, description,
                 [read](CGeometry& g) { return FormatFloat(read(g)); },
                 [write](CGeometry& g, const std::string& text) { write(g, static_cast<float>(ReadFloat(text))); });
    }

    static void BoxSize(Builder<CGeometry>& b)
    {
        static const char* const names[] = {"Width", "Height", "Depth"};
        static const char* const words[] = {"width", "height", "depth"};
        b.Collection("Size");
        for (int axis = 0; axis < 3; ++axis)
            SizeRow(b, names[axis], std::string("The ") + words[axis] + " of the static box shape",
                    [axis](CGeometry& g) { return Component(ToOgre(g.BoxGeometryGetSize()), axis); },
                    [axis](CGeometry& g, float value) {
                        Ogre::Vector3 size = ToOgre(g.BoxGeometryGetSize());
                        SetComponent(size, axis, value);
                        g.BoxGeometrySetSize(ToApi(size));
                    });
        b.EndCollection();
    }

    static void PlaneDefinition(Builder<CGeometry>& b)
    {
        b.Collection("Direction");
        for (int axis = 0; axis < 3; ++axis)
            SizeRow(b, kAxes[axis], std::string("The ") + kAxes[axis] + " axis of the plane direction value",
                    [axis](CGeometry& g) { return Component(ToOgre(g.PlaneGeometryGetDirection()), axis); },
                    [axis](CGeometry& g, float value) {
                        Ogre::Vector3 normal = ToOgre(g.PlaneGeometryGetDirection());
                        SetComponent(normal, axis, value);
                        g.PlaneGeometrySetDefinition(ToApi(normal), g.PlaneGeometryGetDistance());
                    });
        b.EndCollection().Collection("Size");
        SizeRow(b, "Distance", "The distance to the plane from the center of the world",
                [](CGeometry& g) { return g.PlaneGeometryGetDistance(); },
                [](CGeometry& g, float value) { g.PlaneGeometrySetDefinition(g.PlaneGeometryGetDirection(), value); });
        b.EndCollection();
    }

    static void CapsuleSize(Builder<CGeometry>& b)
    {
        b.Collection("Size");
        SizeRow(b, "Radius", "The radius of the circle defining the capsule round end",
                [](CGeometry& g) { return g.CapsuleGeometryGetRadius(); },
                [](CGeometry& g, float value) { g.CapsuleGeometrySetRadius(value); });
        SizeRow(b, "Length", "The length of the cylinder inside the capped capsule",
                [](CGeometry& g) { return g.CapsuleGeometryGetLength(); },
                [](CGeometry& g, float value) { g.CapsuleGeometrySetLength(value); });
        b.EndCollection();
    }

    static void CylinderSize(Builder<CGeometry>& b)
    {
        b.Collection("Size");
        SizeRow(b, "Radius", "The radius of the circle defining the cylinder round end",
                [](CGeometry& g) { return g.CylinderGeometryGetRadius(); },
                [](CGeometry& g, float value) { g.CylinderGeometrySetRadius(value); });
        SizeRow(b, "Length", "The length of the cylinder",
                [](CGeometry& g) { return g.CylinderGeometryGetLength(); },
                [](CGeometry& g, float value) { g.CylinderGeometrySetLength(value); });
        b.EndCollection();
    }

    /// A ray's collections only hold what was written to them: the ray is
    /// driven through its own operations, not through these rows.
    static void RayDefinition(Builder<CGeometry>& b)
    {
        b.Collection("Start_position");
        for (int axis = 0; axis < 3; ++axis)
            b.Linked(kAxes[axis], Core::CPT_FLOAT, T::WRITABLE,
                     std::string("The ") + kAxes[axis] + " axis start position of the ray in world coordinates",
                     nullptr, nullptr);
        b.EndCollection().Collection("Direction");
        for (int axis = 0; axis < 3; ++axis)
            b.Linked(kAxes[axis], Core::CPT_FLOAT, T::WRITABLE,
                     std::string("The ") + kAxes[axis] + " axis direction value of the ray", nullptr, nullptr);
        b.EndCollection().Collection("Size");
        b.Linked("Length", Core::CPT_FLOAT, T::WRITABLE, "The length of the ray", nullptr, nullptr);
        b.EndCollection();
    }

    static void KindCollections(Builder<CGeometry>& b, ETableKind kind)
    {
        switch (kind)
        {
        case TK_BOX: BoxSize(b); break;
        case TK_SPHERE:
            b.Collection("Size");
            SizeRow(b, "Radius", "The radix of the static sphere shape",
                    [](CGeometry& g) { return g.SphereGeometryGetRadius(); },
                    [](CGeometry& g, float value) { g.SphereGeometrySetRadius(value); });
            b.EndCollection();
            break;
        case TK_PLANE: PlaneDefinition(b); break;
        case TK_CAPSULE: CapsuleSize(b); break;
        case TK_CYLINDER: CylinderSize(b); break;
        case TK_RAY: RayDefinition(b); break;
        default: break;
        }
    }

    static void Trailer(Builder<CGeometry>& b)
    {
        b.Linked("Node_link", Core::CPT_NODE, T::WRITABLE,
                 "The graphical node linked to this static shape. If this is defined the static shape will be synced "
                 "with this node and vice-versa whenever one of them is moved or rotated",
                 [](CGeometry& g) { return g.nodeLink; },
                 [](CGeometry& g, const std::string& text) { g.LinkNode(text); })
            .Stored("Mesh_template", Core::CPT_MESH, T::HIDDEN,
                    "The template of the mesh used to generate this static shape")
            .Linked("Trigger_flags", Core::CPT_INT, T::WRITABLE,
                    "The trigger flags defined for this static shape. The trigger collision algorithm will take this "
                    "into consideration when calculating whether or not this static shape should be colliding with "
                    "one type of a trigger or another",
                    [](CGeometry& g) { return FormatInt(g.GetTriggerFlags()); },
                    [](CGeometry& g, const std::string& text) { g.SetTriggerFlags(ReadInt(text)); });
        ComponentRows(b, "Tells whether or not this static shape has a component attached. If it has then we can use "
                         "this to define logical behaviors, attach it to actors and define scripted code for it");
    }
};

CGeometry::CGeometry(Kinetar::Ode::CGeometry* geometry, CWorld* world) : geometry(geometry), world(world)
{
    SetObjectType(Core::BOT_STATICSHAPE);
}

const Core::CPropertyTable& CGeometry::ClassProperties(int odeClass)
{
    static const Core::CPropertyTable tables[TK_COUNT] = {
        CRows::Build(TK_OTHER),  CRows::Build(TK_BOX),      CRows::Build(TK_SPHERE), CRows::Build(TK_PLANE),
        CRows::Build(TK_CAPSULE), CRows::Build(TK_CYLINDER), CRows::Build(TK_RAY)};
    return tables[TableKindOf(odeClass)];
}

const Core::CPropertyTable* CGeometry::_GetPropertyTable() const
{
    return &ClassProperties(geometry->GetClass());
}

void CGeometry::ReleaseApiObject()
{
    delete this;
}

// ---- helpers of the rows -----------------------------------------------------

bool CGeometry::HasBody() const
{
    return geometry->GetBody() != nullptr;
}

bool CGeometry::IsPlaceable() const
{
    // This ODE has no placeability query; of the kinds made here only the
    // infinite plane is not placeable (terrains are made placeable).
    return geometry->GetClass() != dPlaneClass;
}

std::string CGeometry::BodyName() const
{
    Kinetar::Ode::CBody* body = geometry->GetBody();
    if (body == nullptr || world == nullptr || world->GetApplication() == nullptr)
        return std::string();
    const auto& names = world->GetApplication()->GetNamesOfBodies();
    const auto found = names.find(body);
    return found != names.end() ? found->second : std::string();
}

Core::CBase* CGeometry::SpaceObject() const
{
    dSpaceID id = geometry->GetSpace();
    return id != nullptr ? Kinetar::Api::Linked<Core::CBase>(Kinetar::Ode::CSpace::FromId(id)) : nullptr;
}

std::string CGeometry::CollisionGroupName() const
{
    // A space nobody asked the API for has no object, hence no name to show.
    Core::CBase* group = SpaceObject();
    return group != nullptr ? group->GetName() : std::string();
}

void CGeometry::InstallStockMaterial(const std::string& name)
{
    Kinetar::CPhysicalMaterial* record =
        Kinetar::CPhysicsApplicationManager::GetSingleton().GetMaterialManager().GetInstance(name);
    if (record == nullptr)
        return;
    SetMaterial(Kinetar::Api::FindOrMake<CPhysicsMaterial>(record, Facade()));
}

CPhysicsAPIInterface* CGeometry::Facade() const
{
    return world != nullptr ? world->GetFacade() : nullptr;
}

IGraphicsInterface* CGeometry::Graphics() const
{
    CPhysicsAPIInterface* facade = Facade();
    return facade != nullptr ? facade->GetGraphicsInterface() : nullptr;
}

void CGeometry::WriteNodeLinks(const std::string& node, const std::string& shapeName, const std::string& worldName)
{
    IGraphicsInterface* graphics = Graphics();
    if (graphics == nullptr || node.empty())
        return;
    try
    {
        Kinetar::Api::CGraphicsSection section(graphics);
        // The node's API object lives in the graphics module, which only its
        // own interface can reach; the scene manager says whether it exists.
        Ogre::SceneManager* scene = Kinetar::CPhysicsApplicationManager::GetSingleton().GetSceneManager();
        if (scene != nullptr && !scene->hasSceneNode(node))
            return;
        if (INode* found = graphics->NodeGet(node))
        {
            found->SetPropertyValue("Static_shape_link", shapeName);
            found->SetPropertyValue("World_static_shape_link", worldName);
        }
    }
    catch (...)
    {
        // The link is this shape's own; a node that cannot take the back
        // reference does not stop it.
    }
}

void CGeometry::LinkNode(const std::string& node)
{
    if (node.empty() && !nodeLink.empty())
    {
        WriteNodeLinks(nodeLink, std::string(), std::string());
        nodeLink.clear();
    }
    nodeLink = node;
    if (!node.empty())
        WriteNodeLinks(node, GetName(), world != nullptr ? world->GetName() : std::string());
}

// ---- Core::CBase --------------------------------------------------------------

Core::CBase* CGeometry::Clone(const std::string& name, Core::CBase* base)
{
    // The copy goes into the group given, else into this shape's own group.
    auto* target = dynamic_cast<ICollisionGroup*>(base);
    IStaticShape* copy = CloneShape(name, target != nullptr ? target : GetCollisionGroup());
    Kinetar::Api::CopyCloneValues(*this, *copy);
    return copy;
}

IStaticShape* CGeometry::CloneShape(const std::string& name, ICollisionGroup* group)
{
    static const char* const function = "TorvaneApi::CGeometry::Clone";
    if (world == nullptr)
        Kinetar::Api::ThrowApiError(Core::E_INVALID_OPERATION, "Not yet implemented", function, __LINE__);
    const TorvaneMath::CVector3 position = GetPosition();
    const TorvaneMath::CQuaternion orientation = GetOrientation();
    const TorvaneMath::CVector3 one(1.0f, 1.0f, 1.0f);
    IPhysicsMaterial* material = GetMaterial();
    switch (GetType())
    {
    case Kinetar::GPT_BOX:
        return world->AddStaticBox(name, position, orientation, one, material, one, group, nullptr);
    case Kinetar::GPT_SPHERE:
        return world->AddStaticSphere(name, position, orientation, one, material, 1.0f, group, nullptr);
    case Kinetar::GPT_CCAPSULE:
        return world->AddStaticCapsule(name, position, orientation, one, material, 1.0f, 1.0f, group, nullptr);
    case Kinetar::GPT_CYLINDER:
        return world->AddStaticCylinder(name, position, orientation, one, material, 1.0f, 1.0f, group, nullptr);
    case Kinetar::GPT_TRIMESH:
        if (IStaticShape* copy = CloneTrimesh(name, group))
            return copy;
        break;
    default: break;
    }
    Kinetar::Api::ThrowApiError(Core::E_INVALID_OPERATION, "Not yet implemented", function, __LINE__);
}

IStaticShape* CGeometry::CloneTrimesh(const std::string& name, ICollisionGroup* group)
{
    std::string meshName;
    if (!_TryGetValue("Mesh_template", meshName) || meshName.empty())
        return nullptr;
    {
        Kinetar::Api::CGraphicsSection section(Graphics());
        if (!Ogre::MeshManager::getSingletonPtr() || !Ogre::MeshManager::getSingleton().getByName(meshName))
            return nullptr;
    }
    // The world's makers take the mesh by its name.
    Core::CBase meshSource;
    meshSource.SetName(meshName);
    return world->AddStaticTrimesh(name, GetPosition(), GetOrientation(), TorvaneMath::CVector3(1.0f, 1.0f, 1.0f),
                                   GetMaterial(), &meshSource, group);
}

// ---- world, material, body ------------------------------------------------------

IWorld* CGeometry::GetParentWorld()
{
    return world;
}

IWorld* CGeometry::GetWorld()
{
    return world;
}

void CGeometry::SetMaterial(IPhysicsMaterial* material)
{
    auto* own = dynamic_cast<CPhysicsMaterial*>(material);
    if (own == nullptr || own->GetRecord() == nullptr)
        Kinetar::Api::ThrowApiError(Core::E_INVALID_POINTER, "Invalid physics material",
                                    "TorvaneApi::CGeometry::SetMaterial", __LINE__);
    Kinetar::CPhysicalMaterial* record = own->GetRecord();
    CWorldGuard guard(world);
    geometry->SetMaterial(record);
    geometry->SetCategoryBits(record->values.categoryBits);
    geometry->SetCollideBits(record->values.collisionBits);
    // The contact values live in the record now installed: copying them into
    // it again would change nothing.
}

IPhysicsMaterial* CGeometry::GetMaterial()
{
    return Kinetar::Api::FindOrMake<CPhysicsMaterial>(geometry->GetMaterial(), Facade());
}

void CGeometry::SetDynamicShape(IDynamicShape* body)
{
    auto* own = dynamic_cast<CBody*>(body);
    if (own == nullptr || own->GetBody() == nullptr)
        Kinetar::Api::ThrowApiError(Core::E_INVALID_POINTER, "Invalid dynamic shape",
                                    "TorvaneApi::CGeometry::SetDynamicShape", __LINE__);
    // The body keeps its mass: attaching only makes the shape move with it.
    CWorldGuard guard(world);
    geometry->SetBody(own->GetBody());
}

IDynamicShape* CGeometry::GetDynamicShape()
{
    return Kinetar::Api::Linked<IDynamicShape>(geometry->GetBody());
}

ICollisionGroup* CGeometry::GetCollisionGroup()
{
    // Only a space already wrapped answers: asking a shape makes no group object.
    return dynamic_cast<ICollisionGroup*>(SpaceObject());
}

// ---- offsets ---------------------------------------------------------------------
// ODE keeps offsets only for geometries on a body: without one they are zero
// and cannot be set.

void CGeometry::SetOffsetPosition(const TorvaneMath::CVector3& position)
{
    CWorldGuard guard(world);
    if (HasBody())
        geometry->SetOffsetPosition(ToOgre(position));
}

void CGeometry::SetWorldOffsetPosition(const TorvaneMath::CVector3& position)
{
    CWorldGuard guard(world);
    Kinetar::Ode::CBody* body = geometry->GetBody();
    if (body != nullptr)
        geometry->SetOffsetPosition(body->GetOrientation().Inverse() * (ToOgre(position) - body->GetPosition()));
}

void CGeometry::SetOffsetQuaternion(const TorvaneMath::CQuaternion& orientation)
{
    CWorldGuard guard(world);
    if (HasBody())
        geometry->SetOffsetOrientation(ToOgre(orientation));
}

void CGeometry::SetWorldOffsetQuaternion(const TorvaneMath::CQuaternion& orientation)
{
    CWorldGuard guard(world);
    Kinetar::Ode::CBody* body = geometry->GetBody();
    if (body != nullptr)
        geometry->SetOffsetOrientation(body->GetOrientation().Inverse() * ToOgre(orientation));
}

TorvaneMath::CVector3 CGeometry::GetOffsetPosition()
{
    return HasBody() ? ToApi(geometry->GetOffsetPosition()) : TorvaneMath::CVector3(0.0f, 0.0f, 0.0f);
}

TorvaneMath::CQuaternion CGeometry::GetOffsetQuaternion()
{
    return ToApi(geometry->GetOffsetOrientation());
}

bool CGeometry::IsOffset()
{
    // Compared through the engine's getters, which hide the turn that lays
    // capsules and cylinders along their axis.
    return HasBody() && (geometry->GetOffsetPosition() != Ogre::Vector3::ZERO ||
                         geometry->GetOffsetOrientation() != Ogre::Quaternion::IDENTITY);
}

void CGeometry::ClearOffset()
{
    CWorldGuard guard(world);
    if (HasBody())
        geometry->ClearOffset();
}

// ---- pose ----------------------------------------------------------------------
// An infinite plane has no place in ODE (asking aborts): it reads as the
// origin, unturned, and ignores writes.

void CGeometry::SetPosition(const TorvaneMath::CVector3& position)
{
    CWorldGuard guard(world);
    if (IsPlaceable())
        geometry->SetPosition(ToOgre(position));
}

void CGeometry::SetOrientation(const TorvaneMath::CQuaternion& orientation)
{
    CWorldGuard guard(world);
    if (IsPlaceable())
        geometry->SetOrientation(ToOgre(orientation));
}

TorvaneMath::CVector3 CGeometry::GetPosition()
{
    return IsPlaceable() ? ToApi(geometry->GetPosition()) : TorvaneMath::CVector3(0.0f, 0.0f, 0.0f);
}

TorvaneMath::CQuaternion CGeometry::GetOrientation()
{
    return IsPlaceable() ? ToApi(geometry->GetOrientation()) : TorvaneMath::CQuaternion();
}

// ---- collision filters -------------------------------------------------------------

void CGeometry::Enable()
{
    CWorldGuard guard(world);
    geometry->Enable();
}

void CGeometry::Disable()
{
    CWorldGuard guard(world);
    geometry->Disable();
}

bool CGeometry::IsEnabled()
{
    return geometry->IsEnabled();
}

int CGeometry::GetType()
{
    switch (geometry->GetClass())
    {
    case dSphereClass: return Kinetar::GPT_SPHERE;
    case dBoxClass: return Kinetar::GPT_BOX;
    case dCapsuleClass: return Kinetar::GPT_CCAPSULE;
    case dCylinderClass: return Kinetar::GPT_CYLINDER;
    case dRayClass: return Kinetar::GPT_RAY;
    case dConvexClass: return Kinetar::GPT_CONVEX;
    case dGeomTransformClass: return Kinetar::GPT_COMPOSITE;
    case dTriMeshClass: return Kinetar::GPT_TRIMESH;
    case dHeightfieldClass: return Kinetar::GPT_TERRAIN;
    default: return Kinetar::GPT_PLANE;
    }
}

void CGeometry::SetCategoryBitfield(unsigned long bits)
{
    geometry->SetCategoryBits(static_cast<std::uint32_t>(bits));
}

void CGeometry::SetCollisionBitfield(unsigned long bits)
{
    geometry->SetCollideBits(static_cast<std::uint32_t>(bits));
}

unsigned long CGeometry::GetCategoryBitfield()
{
    return geometry->GetCategoryBits();
}

unsigned long CGeometry::GetCollisionBitfield()
{
    return geometry->GetCollideBits();
}

void CGeometry::SetMaxContacts(unsigned int count)
{
    geometry->SetMaxContacts(count);
}

unsigned int CGeometry::GetMaxContacts()
{
    return geometry->GetMaxContacts();
}

unsigned int CGeometry::GetContactHighWaterMark()
{
    return 0;
}

// ---- the shared material record ------------------------------------------------------
// Every shape made with a material points at the same record: a change made
// through one shape shows through all of them. Without a record, sets do
// nothing and gets answer 0.

void CGeometry::SetPhysicalMaterial(Kinetar::CPhysicalMaterial* material)
{
    geometry->SetMaterial(material);
}

Kinetar::CPhysicalMaterial* CGeometry::GetPhysicalMaterial()
{
    return geometry->GetMaterial();
}

namespace
{

void SetRecordValue(OdeGeometry& geometry, float Kinetar::CPhysicalMaterialValues::*field, float value)
{
    if (Kinetar::CPhysicalMaterial* record = geometry.GetMaterial())
        record->values.*field = value;
}

float GetRecordValue(const OdeGeometry& geometry, float Kinetar::CPhysicalMaterialValues::*field)
{
    const Kinetar::CPhysicalMaterial* record = geometry.GetMaterial();
    return record != nullptr ? record->values.*field : 0.0f;
}

}

void CGeometry::SetFriction(float value)
{
    SetRecordValue(*geometry, &Kinetar::CPhysicalMaterialValues::friction, value);
}

float CGeometry::GetFriction()
{
    return GetRecordValue(*geometry, &Kinetar::CPhysicalMaterialValues::friction);
}

void CGeometry::SetBounciness(float value)
{
    SetRecordValue(*geometry, &Kinetar::CPhysicalMaterialValues::bounciness, value);
}

float CGeometry::GetBounciness()
{
    return GetRecordValue(*geometry, &Kinetar::CPhysicalMaterialValues::bounciness);
}

void CGeometry::SetERP(float value)
{
    SetRecordValue(*geometry, &Kinetar::CPhysicalMaterialValues::erp, value);
}

float CGeometry::GetERP()
{
    return GetRecordValue(*geometry, &Kinetar::CPhysicalMaterialValues::erp);
}

void CGeometry::SetCFM(float value)
{
    SetRecordValue(*geometry, &Kinetar::CPhysicalMaterialValues::cfm, value);
}

float CGeometry::GetCFM()
{
    return GetRecordValue(*geometry, &Kinetar::CPhysicalMaterialValues::cfm);
}

void CGeometry::SetId(float value)
{
    id = value;
}

float CGeometry::GetId()
{
    return id;
}

void CGeometry::SetDensity(float value)
{
    SetRecordValue(*geometry, &Kinetar::CPhysicalMaterialValues::density, value);
}

float CGeometry::GetDensity()
{
    return GetRecordValue(*geometry, &Kinetar::CPhysicalMaterialValues::density);
}

// ---- kind operations -------------------------------------------------------------------

void CGeometry::SphereGeometrySetRadius(float radius)
{
    CWorldGuard guard(world);
    if (auto* sphere = KindOf<Kinetar::Ode::CSphereGeometry>(geometry, dSphereClass))
        sphere->SetRadius(radius);
}

float CGeometry::SphereGeometryGetRadius()
{
    auto* sphere = KindOf<Kinetar::Ode::CSphereGeometry>(geometry, dSphereClass);
    return sphere != nullptr ? sphere->GetRadius() : 0.0f;
}

float CGeometry::SphereGetPointDepth(const TorvaneMath::CVector3& point)
{
    return geometry->GetClass() == dSphereClass
               ? static_cast<float>(dGeomSpherePointDepth(geometry->GetId(), point.x, point.y, point.z))
               : 0.0f;
}

void CGeometry::BoxGeometrySetSize(const TorvaneMath::CVector3& size)
{
    CWorldGuard guard(world);
    if (auto* box = KindOf<Kinetar::Ode::CBoxGeometry>(geometry, dBoxClass))
        box->SetSize(ToOgre(size));
}

TorvaneMath::CVector3 CGeometry::BoxGeometryGetSize()
{
    auto* box = KindOf<Kinetar::Ode::CBoxGeometry>(geometry, dBoxClass);
    return box != nullptr ? ToApi(box->GetSize()) : TorvaneMath::CVector3(0.0f, 0.0f, 0.0f);
}

float CGeometry::BoxGetPointDepth(const TorvaneMath::CVector3& point)
{
    return geometry->GetClass() == dBoxClass
               ? static_cast<float>(dGeomBoxPointDepth(geometry->GetId(), point.x, point.y, point.z))
               : 0.0f;
}

void CGeometry::PlaneGeometrySetDefinition(const TorvaneMath::CVector3& normal, float distance)
{
    CWorldGuard guard(world);
    if (auto* plane = KindOf<Kinetar::Ode::CInfinitePlaneGeometry>(geometry, dPlaneClass))
        WritePlane(*plane, ToOgre(normal), distance);
}

TorvaneMath::CVector3 CGeometry::PlaneGeometryGetDirection()
{
    return geometry->GetClass() == dPlaneClass ? ToApi(ReadPlane(geometry->GetId()).normal)
                                               : TorvaneMath::CVector3(0.0f, 0.0f, 0.0f);
}

float CGeometry::PlaneGeometryGetDistance()
{
    return geometry->GetClass() == dPlaneClass ? ReadPlane(geometry->GetId()).distance : 0.0f;
}

float CGeometry::PlaneGetPointDepth(const TorvaneMath::CVector3& point)
{
    return geometry->GetClass() == dPlaneClass
               ? static_cast<float>(dGeomPlanePointDepth(geometry->GetId(), point.x, point.y, point.z))
               : 0.0f;
}

namespace
{

/// The capsule or cylinder of the wrapped geometry, or null for another kind.
Kinetar::Ode::CAxialGeometry* AxialOf(OdeGeometry* geometry, int odeClass)
{
    return KindOf<Kinetar::Ode::CAxialGeometry>(geometry, odeClass);
}

void SetAxialRadius(OdeGeometry* geometry, int odeClass, float radius)
{
    if (auto* axial = AxialOf(geometry, odeClass))
        axial->SetDefinition(radius, axial->GetLength());
}

void SetAxialLength(OdeGeometry* geometry, int odeClass, float length)
{
    if (auto* axial = AxialOf(geometry, odeClass))
        axial->SetDefinition(axial->GetRadius(), length);
}

float AxialRadius(OdeGeometry* geometry, int odeClass)
{
    auto* axial = AxialOf(geometry, odeClass);
    return axial != nullptr ? axial->GetRadius() : 0.0f;
}

float AxialLength(OdeGeometry* geometry, int odeClass)
{
    auto* axial = AxialOf(geometry, odeClass);
    return axial != nullptr ? axial->GetLength() : 0.0f;
}

}

void CGeometry::CapsuleGeometrySetRadius(float radius)
{
    CWorldGuard guard(world);
    SetAxialRadius(geometry, dCapsuleClass, radius);
}

void CGeometry::CapsuleGeometrySetLength(float length)
{
    CWorldGuard guard(world);
    SetAxialLength(geometry, dCapsuleClass, length);
}

float CGeometry::CapsuleGeometryGetRadius()
{
    return AxialRadius(geometry, dCapsuleClass);
}

float CGeometry::CapsuleGeometryGetLength()
{
    return AxialLength(geometry, dCapsuleClass);
}

float CGeometry::CapsuleGetPointDepth(const TorvaneMath::CVector3& point)
{
    return geometry->GetClass() == dCapsuleClass
               ? static_cast<float>(dGeomCapsulePointDepth(geometry->GetId(), point.x, point.y, point.z))
               : 0.0f;
}

void CGeometry::CylinderGeometrySetRadius(float radius)
{
    CWorldGuard guard(world);
    SetAxialRadius(geometry, dCylinderClass, radius);
}

void CGeometry::CylinderGeometrySetLength(float length)
{
    CWorldGuard guard(world);
    SetAxialLength(geometry, dCylinderClass, length);
}

float CGeometry::CylinderGeometryGetRadius()
{
    return AxialRadius(geometry, dCylinderClass);
}

float CGeometry::CylinderGeometryGetLength()
{
    return AxialLength(geometry, dCylinderClass);
}

float CGeometry::CylinderGetPointDepth(const TorvaneMath::CVector3& point)
{
    // ODE has no depth query for cylinders: measured in the cylinder's own
    // frame (axis along local Y), the nearer of the side and the caps.
    auto* cylinder = AxialOf(geometry, dCylinderClass);
    if (cylinder == nullptr)
        return 0.0f;
    const Ogre::Vector3 local =
        cylinder->GetOrientation().Inverse() * (ToOgre(point) - cylinder->GetPosition());
    const float side = cylinder->GetRadius() - std::sqrt(local.x * local.x + local.z * local.z);
    const float cap = cylinder->GetLength() * 0.5f - std::fabs(local.y);
    return std::min(side, cap);
}

void CGeometry::RayGeometrySetStart(const TorvaneMath::CVector3& start)
{
    CWorldGuard guard(world);
    if (auto* ray = KindOf<Kinetar::Ode::CRayGeometry>(geometry, dRayClass))
        ray->SetDefinition(ToOgre(start), ray->GetDirection());
}

void CGeometry::RayGeometrySetDirection(const TorvaneMath::CVector3& direction)
{
    CWorldGuard guard(world);
    if (auto* ray = KindOf<Kinetar::Ode::CRayGeometry>(geometry, dRayClass))
        ray->SetDefinition(ray->GetStart(), ToOgre(direction));
}

void CGeometry::RayGeometrySetLength(float length)
{
    CWorldGuard guard(world);
    if (auto* ray = KindOf<Kinetar::Ode::CRayGeometry>(geometry, dRayClass))
        ray->SetLength(length);
}

TorvaneMath::CVector3 CGeometry::RayGeometryGetStart()
{
    auto* ray = KindOf<Kinetar::Ode::CRayGeometry>(geometry, dRayClass);
    return ray != nullptr ? ToApi(ray->GetStart()) : TorvaneMath::CVector3(0.0f, 0.0f, 0.0f);
}

TorvaneMath::CVector3 CGeometry::RayGeometryGetDirection()
{
    auto* ray = KindOf<Kinetar::Ode::CRayGeometry>(geometry, dRayClass);
    return ray != nullptr ? ToApi(ray->GetDirection()) : TorvaneMath::CVector3(0.0f, 0.0f, 0.0f);
}

float CGeometry::RayGeometryGetLength()
{
    auto* ray = KindOf<Kinetar::Ode::CRayGeometry>(geometry, dRayClass);
    return ray != nullptr ? ray->GetLength() : 0.0f;
}

namespace
{

/// The terrain's surface height straight above or below point: ODE has no
/// height query on a heightfield, so a vertical ray through the whole
/// terrain finds the surface. No surface there: the point's own height.
float TerrainHeightAt(const OdeGeometry& terrain, const TorvaneMath::CVector3& point)
{
    dReal aabb[6];
    dGeomGetAABB(terrain.GetId(), aabb);
    const dReal top = aabb[3] + 1;
    dGeomID ray = dCreateRay(nullptr, top - aabb[2] + 1);
    dGeomRaySet(ray, point.x, top, point.z, 0, -1, 0);
    dContactGeom contact;
    const int hits = dCollide(ray, terrain.GetId(), 1, &contact, sizeof(dContactGeom));
    dGeomDestroy(ray);
    return hits > 0 ? static_cast<float>(contact.pos[1]) : point.y;
}

}

float CGeometry::TerrainGeometryGetHeightAt(const TorvaneMath::CVector3& point)
{
    return geometry->GetClass() == dHeightfieldClass ? TerrainHeightAt(*geometry, point) : 0.0f;
}

float CGeometry::TerrainGetPointDepth(const TorvaneMath::CVector3& point)
{
    return geometry->GetClass() == dHeightfieldClass ? TerrainHeightAt(*geometry, point) - point.y : 0.0f;
}

// ---- triggers and encapsulation ---------------------------------------------------------

void CGeometry::SetTriggerFlags(int flags)
{
    geometry->SetTriggerFlags(static_cast<std::uint32_t>(flags));
}

int CGeometry::GetTriggerFlags()
{
    return static_cast<int>(geometry->GetTriggerFlags());
}

void CGeometry::SetEncapsulator(IStaticShape*)
{
}

IStaticShape* CGeometry::GetEncapsulator()
{
    return nullptr;
}

}
