/*
 * Wraps one ODE collision space as an API object: it exposes the space's settings as text
 * properties, creates nested groups and shapes in the space, and looks up or removes those of the
 * world. New groups go from AddCollisionGroup through Add, which turns a refusal into an API
 * error, to Create, which makes the space and its wrapper under the application's lock. The shape
 * makers follow one path: Owner describes this group, SShapeArguments gathers the parameters, and
 * CreateStaticShape or CreateDynamicShape does the work. The setters that change the space take
 * the application's lock first. Groups find their parent by name, so a group must have its name
 * before anything is nested in it.
 */
#include "physics/api/CollisionGroup.h"

#include "physics/api/ApiLookups.h"
#include "physics/api/ApiTables.h"
#include "physics/api/ApiValues.h"
#include "physics/api/Geometry.h"
#include "physics/api/PhysicsAPIInterface.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/PhysicsMaterial.h"
#include "physics/api/ShapeCreation.h"
#include "physics/api/World.h"

#include "physics/world/PhysicsApplication.h"
#include "physics/world/PhysicsEnumerations.h"
#include "physics/world/SpacesManager.h"

#include "physics/ode/Geometry.h"
#include "physics/ode/HashTableSpace.h"
#include "physics/ode/QuadTreeSpace.h"
#include "physics/ode/Space.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/os/CriticalSection.h>

#include <cstdint>
#include <stdexcept>

namespace TorvaneApi
{

namespace
{

using Kinetar::EShapeKind;
using Kinetar::Api::CreateDynamicShape;
using Kinetar::Api::CreateStaticShape;
using Kinetar::Api::SShapeArguments;

// Shared ending of the operations this class does not offer. It never returns, which is why
// callers with a bool or int result need no return statement after it. The line is a parameter so
// that __LINE__ expands in the calling operation and the error points there instead of here.
[[noreturn]] void Refused(const char* operation, int line)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "not implemented",
                        Core::ApiFunction("TorvaneApi::CSpace", operation), kApiSourceFile, line);
}

/// The hash-table space, or null for another kind.
Kinetar::Ode::CHashTableSpace* HashOf(Kinetar::Ode::CSpace* space)
{
    // The check uses the runtime type, and a null space simply gives null, so callers need to test
    // only the result.
    return dynamic_cast<Kinetar::Ode::CHashTableSpace*>(space);
}

}

// Only stores the three pointers: it takes no lock, sets no name and does not link itself to the
// space. Create and the FindOrMake lookups are the ways this class obtains a wrapper.
CSpace::CSpace(Kinetar::Ode::CSpace* theSpace, Kinetar::CPhysicsApplication* theApplication, CWorld* theWorld)
    : space(theSpace), application(theApplication), world(theWorld)
{
}

// Builds the table on the first call and hands out the same one afterwards; the language
// guarantees that a local static is initialised once even when threads race for it. The row
// lambdas are written inside this member function, which gives them access to private helpers such
// as KindText and Level.
const Core::CPropertyTable& CSpace::ClassProperties()
{
    static const Core::CPropertyTable table = [] {
        // The base class's table is passed in as the parent, so its own static is built before
        // this one is finished.
        Builder<CSpace> b("TorvaneApi::CSpace", Kinetar::Api::kApiSourceFile, &Core::CBase::ClassProperties());
        // Values cross this table as text in both directions. A row with a setter parses the text
        // before it calls the method, so text that makes the parser throw leaves the space
        // untouched and the lock untaken. The setters call SetInternalCollisions and SetLevel
        // instead of the space itself, because those methods take the lock. The strings offered by
        // the Type row have to match what KindText returns.
        b.Linked("Name", Core::CPT_STRING, T::WRITABLE, "The name of the collision group",
                 [](CSpace& s) { return s.GetName(); }, nullptr)
            .Linked("Static_shape_count", Core::CPT_INT, T::READ_ONLY,
                    "The number of static shapes part of this collision group",
                    [](CSpace& s) { return FormatInt(s.GetStaticShapeCount()); }, nullptr)
            .Linked("Auto_cleanup", Core::CPT_BOOL, T::READ_ONLY | T::HIDDEN | T::NOT_SERIALIZED, "",
                    [](CSpace& s) { return FormatBool(s.GetAutoCleanup()); }, nullptr)
            .DefaultOption(0)
            .Linked("Internal_collisions", Core::CPT_BOOL, T::WRITABLE,
                    "Tells whether or not this collision group will execute collision inside it. Useful when "
                    "grouping special static shapes which wont need to collide between them",
                    [](CSpace& s) { return FormatBool(s.GetInternalCollisions()); },
                    [](CSpace& s, const std::string& text) { s.SetInternalCollisions(ReadBool(text)); })
            .Linked("Type", Core::CPT_STRING, T::READ_ONLY,
                    "The type of the collision group. Each type is suitable for a specific scene layout. While "
                    "simple group works ok for small groups of shapes in a small area, hash is working ok for large "
                    "number of shapes which are clustered together too closely while quad tree is better suitable "
                    "for large amounts of objects in a landscape environment",
                    [](CSpace& s) { return s.KindText(); }, nullptr)
            .Options({"Simple", "Hash", "Quad"})
            // The engine's handle of the group, given anew to every group made:
            // a file holding it would differ from one save of a scene to the next.
            .Linked("Id", Core::CPT_INT, T::READ_ONLY | T::NOT_SERIALIZED, "The internal id of the group",
                    [](CSpace& s) { return FormatInt(static_cast<long long>(s.GetID())); }, nullptr)
            .Linked("Min_level", Core::CPT_INT, T::WRITABLE,
                    "This applies only for hash collision group and it defines the minimum level for the cell size",
                    [](CSpace& s) { return FormatInt(s.Level(false)); },
                    [](CSpace& s, const std::string& text) { s.SetLevel(false, ReadInt(text)); })
            .Linked("Max_level", Core::CPT_INT, T::WRITABLE,
                    "This applies only for hash collision group and it defines the maximum level for the cell size",
                    [](CSpace& s) { return FormatInt(s.Level(true)); },
                    [](CSpace& s, const std::string& text) { s.SetLevel(true, ReadInt(text)); })
            .Linked("Collision_group_parent", Core::CPT_STRING, T::READ_ONLY, "",
                    [](CSpace& s) { return s.ParentName(); }, nullptr);
        // The component rows are added after the class's own rows, and Build then produces the
        // finished table.
        return ComponentRows(b, "Tells whether or not this object has a component attached. If it has then it can "
                                "define logic behaviors, can attach to actors and write scripted code for it")
            .Build();
    }();
    return table;
}

// Makes the space first and the wrapper second, both under one lock. The result is null only when
// the spaces manager gives no space; turning that into an error is left to Add.
CSpace* CSpace::Create(Kinetar::CPhysicsApplication& application, CWorld* world,
                       const Kinetar::CSpaceRequest& request)
{
    // The request is const and belongs to the caller, so the kind is corrected on a copy.
    Kinetar::CSpaceRequest folded = request;
    // Any unknown code becomes simple instead of failing: a request with kind 7, for example,
    // reaches the spaces manager as GST_SIMPLE, while GST_HASH and GST_QUAD pass through
    // unchanged.
    if (folded.kind != Kinetar::GST_HASH && folded.kind != Kinetar::GST_QUAD)
        folded.kind = Kinetar::GST_SIMPLE;
    // Held until the return, so that other threads taking this lock cannot come between the making
    // of the space, its wrapping and its naming.
    Core::Os::CScopedLock guard(application.GetLock());
    Kinetar::Ode::CSpace* made = application.GetSpacesManager().AddSpace(folded);
    // Must come before the wrapping, as there is no space to attach an object to.
    if (made == nullptr)
        return nullptr;
    CSpace* group = Kinetar::Api::FindOrMake<CSpace>(made, &application, world);
    // FindOrMake leaves a new wrapper unnamed. The name matters beyond display, since
    // AddCollisionGroup passes it on as the parent name of nested groups.
    group->SetName(folded.name);
    return group;
}

// `function` is the name of the public operation that the error will report, so each API entry
// point can share this code and still appear under its own name.
ICollisionGroup* CSpace::Add(Kinetar::CPhysicsApplication& application, CWorld* world,
                             const Kinetar::CSpaceRequest& request, const char* function)
{
    // Create signals refusal with null, but Translated works on exceptions. The lambda therefore
    // throws on null, and that exception becomes the E_INVALID_OPERATION error, as does a failure
    // thrown from deeper down that Translated handles.
    return Kinetar::Api::Translated(Core::E_INVALID_OPERATION, "Unable to create a physical space", function,
                                    __LINE__, [&] {
                                        CSpace* group = Create(application, world, request);
                                        if (group == nullptr)
                                            throw std::invalid_argument(request.name);
                                        return static_cast<ICollisionGroup*>(group);
                                    });
}

// The object must have been allocated with new, and neither it nor a pointer to it may be used
// after this call.
void CSpace::ReleaseApiObject() { delete this; }

// Copies the settings of the group but not its contents: the code makes a new space of the same
// kind and copies property values, without visiting nested groups or shapes.
Core::CBase* CSpace::Clone(const std::string& name, Core::CBase* parent)
{
    // A parent that is no collision group counts as none: the copy goes
    // under the world's root space.
    const TorvaneMath::CVector3 zero(0.0f, 0.0f, 0.0f);
    // The cast also gives null for a null parent, so both cases take the world branch below, which
    // needs a non-null world.
    auto* group = dynamic_cast<ICollisionGroup*>(parent);
    ICollisionGroup* copy = group != nullptr ? group->AddCollisionGroup(name, KindCode(), true, zero, zero, 0)
                                             : world->AddCollisionGroup(name, KindCode(), 1, 0, 0, 0, 0, 0, 0, 0);
    // The copy is made with internal collisions on. This step comes after creation because it
    // needs the finished object, and it brings over this group's own values.
    Kinetar::Api::CopyCloneValues(*this, *copy);
    return copy;
}

// ---- the space's settings ---------------------------------------------------------

IWorld* CSpace::GetWorld() { return world; }

// Nested groups count too, so this number can be larger than the size of the list from
// StaticShapeGetAll.
int CSpace::GetStaticShapeCount() { return space->GetGeometryCount(); }

void CSpace::SetInternalCollisions(bool on)
{
    // Changing the flag while another thread holding this lock works on the spaces would alter the
    // collision rules in the middle of its work.
    Core::Os::CScopedLock guard(application->GetLock());
    space->SetInternalCollisions(on);
}

bool CSpace::GetInternalCollisions() { return space->GetInternalCollisions(); }

unsigned long CSpace::GetID()
{
    // An ODE id is a pointer, so it goes through uintptr_t before being narrowed to the integer
    // type of the interface. The number identifies the group only while its space exists.
    return static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(space->GetId()));
}

void CSpace::SetAutoCleanup(bool) {}

bool CSpace::GetAutoCleanup() { return space->GetAutoCleanup(); }

// Derives the kind from the runtime type of the space, so no stored code can drift from the real
// space. Clone passes the result on as the kind of the copy, and KindText turns it into words.
int CSpace::KindCode() const
{
    if (HashOf(space) != nullptr)
        return Kinetar::GST_HASH;
    if (dynamic_cast<Kinetar::Ode::CQuadTreeSpace*>(space) != nullptr)
        return Kinetar::GST_QUAD;
    // Every type that is neither of the two above counts as simple.
    return Kinetar::GST_SIMPLE;
}

std::string CSpace::KindText() const
{
    switch (KindCode())
    {
    case Kinetar::GST_HASH: return "Hash";
    case Kinetar::GST_QUAD: return "Quad";
    default: return "Simple";
    }
}

// Serves both the Min_level and Max_level rows: false reads the minimum and true the maximum.
int CSpace::Level(bool maximum) const
{
    const Kinetar::Ode::CHashTableSpace* hash = HashOf(space);
    // A hash space can also have level 0, so a zero does not tell the two cases apart; the kind
    // does.
    if (hash == nullptr)
        return 0;
    // Levels are powers of two in ODE: level -3 stands for cells of size 1/8 and level 10 for
    // cells of size 1024.
    return maximum ? hash->GetMaxLevel() : hash->GetMinLevel();
}

void CSpace::SetLevel(bool maximum, int level)
{
    Kinetar::Ode::CHashTableSpace* hash = HashOf(space);
    // Needed for the property rows, which exist for every kind of group: setting a level on a
    // simple or quad group does nothing and raises no error.
    if (hash == nullptr)
        return;
    Core::Os::CScopedLock guard(application->GetLock());
    // ODE takes both levels in one call, so the one not being changed is read back and passed
    // again. With levels -3 and 10, SetLevel(true, 5) calls SetLevels(-3, 5), and SetLevel(false,
    // 0) calls SetLevels(0, 10). The reading is done under the lock, so another thread's locked
    // change cannot be lost in between.
    if (maximum)
        hash->SetLevels(hash->GetMinLevel(), level);
    else
        hash->SetLevels(level, hash->GetMaxLevel());
}

// Uses Linked, which only looks for an existing object, so reading the property never creates a
// wrapper as GetParentCollisionGroup may.
std::string CSpace::ParentName() const
{
    // A parent nobody asked the API for has no object, hence no name to show.
    auto* parent = Kinetar::Api::Linked<Core::CBase>(Kinetar::Ode::CSpace::FromId(space->GetParent()));
    // An empty result does not prove that the group is at the top: the parent may have no wrapper,
    // or a wrapper that has no name yet.
    return parent != nullptr ? parent->GetName() : std::string();
}

// ---- groups -------------------------------------------------------------------------

ICollisionGroup* CSpace::AddCollisionGroup(const std::string& name, int kind, bool internalCollisions,
                                           const TorvaneMath::CVector3& centre, const TorvaneMath::CVector3& extents,
                                           int depth)
{
    // A group object nobody named stands for the world's default space.
    if (GetName().empty())
        SetName(Kinetar::CSpacesManager::RootSpaceName);
    Kinetar::CSpaceRequest request;
    // The parent is handed over by name and not by pointer, which is why an unnamed group had to
    // be named just before. Calling this on an unnamed group with the name "walls" sends
    // parentName "RootSpace" and name "walls". The group keeps that new name even when the request
    // then fails.
    request.parentName = GetName();
    request.name = name;
    // Passed on unchecked, because Create replaces unknown codes.
    request.kind = kind;
    request.autoCleanup = false;
    request.internalCollisions = internalCollisions;
    request.centre = Kinetar::Api::ToOgre(centre);
    request.extents = Kinetar::Api::ToOgre(extents);
    request.depth = depth;
    return Add(*application, world, request, "TorvaneApi::CSpace::AddCollisionGroup");
}

ICollisionGroup* CSpace::GetCollisionGroup(const std::string& name)
{
    // The search covers the spaces manager and not just this group's children, so the result may
    // be nested somewhere else entirely.
    return Kinetar::Api::FoundApiObject<ICollisionGroup, CSpace>(
        Core::E_ITEM_NOT_FOUND, application->GetSpacesManager().FindSpace(name),
        "Unable to find the space with specified name", "TorvaneApi::CSpace::GetCollisionGroup", __LINE__,
        application, world);
}

ICollisionGroup* CSpace::GetParentCollisionGroup()
{
    // A parent met here for the first time gets an unnamed wrapper, so ParentName still returns an
    // empty string for it afterwards.
    return Kinetar::Api::FindOrMake<CSpace>(Kinetar::Ode::CSpace::FromId(space->GetParent()), application, world);
}

void CSpace::RemoveCollisionGroup(const std::string&) { Refused("RemoveCollisionGroup", __LINE__); }

// Walks all the spaces of the manager and keeps those whose ODE parent is this space. Only direct
// children qualify: if A holds B and B holds C, asking A gives B alone. Children without an API
// object are left out instead of being wrapped.
std::vector<ICollisionGroup*> CSpace::CollisionGroupGetAll()
{
    std::vector<ICollisionGroup*> groups;
    for (const auto& entry : application->GetSpacesManager().GetAll())
        if (entry.second->GetParent() == space->GetId())
            if (auto* group = Kinetar::Api::Linked<ICollisionGroup>(entry.second))
                groups.push_back(group);
    return groups;
}

// ---- shapes ---------------------------------------------------------------------------

std::vector<IStaticShape*> CSpace::StaticShapeGetAll()
{
    // The geometries are the keys of this map and the names its values, the reverse of the spaces
    // map above, hence `first` here and `second` there. Geometries in nested groups have a
    // different space id and are skipped, as are those without a static shape object.
    std::vector<IStaticShape*> shapes;
    for (const auto& entry : application->GetNamesOfGeometries())
        if (entry.first->GetSpace() == space->GetId())
            if (auto* shape = Kinetar::Api::Linked<IStaticShape>(entry.first))
                shapes.push_back(shape);
    return shapes;
}

IDynamicShape* CSpace::GetDynamicShape(const std::string& name)
{
    // The body is looked up in the whole world, with no check that it has anything to do with this
    // group.
    return Kinetar::Api::Linked<IDynamicShape>(application->FindBody(name));
}

IStaticShape* CSpace::GetStaticShape(const std::string& name)
{
    // The geometry found may lie in another group; StaticShapeGetAll is the call that filters by
    // this space.
    return Kinetar::Api::Linked<IStaticShape>(application->FindGeometry(name));
}

// Removal by name goes through the world and so is not limited to this group, unlike the overload
// that takes a pointer. The world must not be null here.
void CSpace::RemoveStaticShape(const std::string& name) { world->RemoveStaticShape(name); }

void CSpace::RemoveDynamicShape(const std::string& name) { world->RemoveDynamicShape(name); }

void CSpace::RemoveStaticShape(IStaticShape* shape)
{
    // One name for both errors below, so that they report the same operation.
    static const char* const function = "TorvaneApi::CSpace::RemoveStaticShape";
    // Only this module's own class gives access to the engine geometry. Another implementation of
    // IStaticShape yields null and is refused just like a null shape.
    auto* ours = dynamic_cast<CGeometry*>(shape);
    if (shape == nullptr || ours == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "Invalid static shape", function, kApiSourceFile, __LINE__);
    // The lock is taken inside the lambda, so when RemoveGeometry throws it is released by
    // unwinding before the error is translated. The step acts on the space alone; nothing here
    // deletes the API object of the shape.
    Kinetar::Api::Translated(Core::E_ITEM_NOT_FOUND, "Unable to find geometry", function, __LINE__, [&] {
        Core::Os::CScopedLock guard(application->GetLock());
        space->RemoveGeometry(*ours->GetGeometry());
    });
}

bool CSpace::ContainsStaticShape(IStaticShape*) { Refused("ContainsStaticShape", __LINE__); }

// The levels can still be read through the Min_level and Max_level properties, which use Level.
int CSpace::GetMinimumLevel() { Refused("GetMinimumLevel", __LINE__); }

int CSpace::GetMaximumLevel() { Refused("GetMaximumLevel", __LINE__); }

// ---- shape makers: the world's, in this space, their API objects unnamed ------------------

Kinetar::Api::SShapeOwner CSpace::Owner()
{
    // A group without a world, or a world without a facade, simply yields no graphics interface.
    const CPhysicsAPIInterface* facade = world != nullptr ? world->GetFacade() : nullptr;
    // The values are matched to the members of SShapeOwner by position, so their order must follow
    // that struct. The string names this class in error messages, and the final true keeps the API
    // objects of the new shapes unnamed.
    return {*application, world, facade != nullptr ? facade->GetGraphicsInterface() : nullptr, space,
            "TorvaneApi::CSpace", true};
}

IStaticShape* CSpace::AddStaticPlane(const std::string& name, const TorvaneMath::CVector3& position,
                                     const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& unused,
                                     IPhysicsMaterial* material, IPlane*)
{
    // A plane of a group always carries a material: the surface it stands for.
    const auto* ours = dynamic_cast<CPhysicsMaterial*>(material);
    // The cast is null for a null material and for a foreign implementation, and a material of the
    // right class may still lack its record. All three are refused before anything is created. The
    // other makers pass their material on without such a check here.
    if (ours == nullptr || ours->GetRecord() == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "Invalid physics material", "TorvaneApi::CSpace::AddStaticPlane",
                            kApiSourceFile, __LINE__);
    // The vector named `unused` travels in the position where the other makers pass their scale,
    // and the IPlane argument is ignored.
    return CreateStaticShape(Owner(), EShapeKind::STATIC_PLANE,
                             SShapeArguments::Placed(name, position, orientation, unused, material, nullptr));
}

IStaticShape* CSpace::AddStaticBox(const std::string& name, const TorvaneMath::CVector3& position,
                                   const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                   IPhysicsMaterial* material, const TorvaneMath::CVector3& size,
                                   Core::CBase* meshSource)
{
    // The pattern of the makers below: Placed fills in what shapes have in common, a chained call
    // adds what is special to this one, and the kind constant tells the shared creator what to
    // build. The kind and the chained call have to fit each other.
    return CreateStaticShape(Owner(), EShapeKind::STATIC_BOX,
                             SShapeArguments::Placed(name, position, orientation, scale, material, nullptr)
                                 .Boxed(size, meshSource));
}

IStaticShape* CSpace::AddStaticSphere(const std::string& name, const TorvaneMath::CVector3& position,
                                      const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                      IPhysicsMaterial* material, float radius, Core::CBase* meshSource)
{
    // Round expects a radius and a length. A sphere has no length, so 1 fills that place.
    return CreateStaticShape(Owner(), EShapeKind::STATIC_SPHERE,
                             SShapeArguments::Placed(name, position, orientation, scale, material, nullptr)
                                 .Round(radius, 1, meshSource));
}

IStaticShape* CSpace::AddStaticCapsule(const std::string& name, const TorvaneMath::CVector3& position,
                                       const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                       IPhysicsMaterial* material, float radius, float length,
                                       Core::CBase* meshSource)
{
    return CreateStaticShape(Owner(), EShapeKind::STATIC_CAPSULE,
                             SShapeArguments::Placed(name, position, orientation, scale, material, nullptr)
                                 .Round(radius, length, meshSource));
}

IStaticShape* CSpace::AddStaticCylinder(const std::string& name, const TorvaneMath::CVector3& position,
                                        const TorvaneMath::CQuaternion& orientation,
                                        const TorvaneMath::CVector3& scale, IPhysicsMaterial* material, float radius,
                                        float length, Core::CBase* meshSource)
{
    // The arguments are the same as for a capsule; only the kind tells the two apart.
    return CreateStaticShape(Owner(), EShapeKind::STATIC_CYLINDER,
                             SShapeArguments::Placed(name, position, orientation, scale, material, nullptr)
                                 .Round(radius, length, meshSource));
}

IStaticShape* CSpace::AddStaticTerrain(const std::string& name, IPhysicsMaterial* material,
                                       const TorvaneMath::CVector3& scale, int nodesPerSide, int worldSize,
                                       bool centred, float thickness, Core::CBase* node)
{
    // A terrain takes no position or orientation of its own, so the arguments start from the node
    // and the remaining fields are set one by one.
    SShapeArguments arguments = SShapeArguments::FromNode(name, material, node, nullptr);
    // Set after FromNode so that the caller's scale is the one that counts.
    arguments.scale = scale;
    arguments.nodesPerSide = nodesPerSide;
    arguments.worldSize = worldSize;
    arguments.centred = centred;
    arguments.thickness = thickness;
    return CreateStaticShape(Owner(), EShapeKind::STATIC_TERRAIN, arguments);
}

IStaticShape* CSpace::AddStaticTrimesh(const std::string& name, const TorvaneMath::CVector3& position,
                                       const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                       IPhysicsMaterial* material, Core::CBase* meshSource)
{
    // The shape comes from the mesh source, so there are no dimensions to pass.
    return CreateStaticShape(Owner(), EShapeKind::STATIC_TRIMESH,
                             SShapeArguments::Placed(name, position, orientation, scale, material, nullptr)
                                 .Meshed(meshSource));
}

IStaticShape* CSpace::AddStaticConvex(const std::string& name, const TorvaneMath::CVector3& position,
                                      const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                      IPhysicsMaterial* material, Core::CBase* meshSource)
{
    return CreateStaticShape(Owner(), EShapeKind::STATIC_CONVEX,
                             SShapeArguments::Placed(name, position, orientation, scale, material, nullptr)
                                 .Meshed(meshSource));
}

IDynamicShape* CSpace::AddDynamic(const std::string& name, const TorvaneMath::CVector3& position,
                                  const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& size,
                                  IPhysicsMaterial* material, Core::CBase* node)
{
    // This operation has no scale parameter, and a scale of one leaves sizes as they are.
    const TorvaneMath::CVector3 unscaled(1, 1, 1);
    // The size still goes in through Boxed, but with a null mesh source.
    return CreateDynamicShape(Owner(), EShapeKind::DYNAMIC,
                              SShapeArguments::Placed(name, position, orientation, unscaled, material, nullptr)
                                  .Boxed(size, nullptr)
                                  .Shown(node));
}

IDynamicShape* CSpace::AddDynamicBox(const std::string& name, const TorvaneMath::CVector3& position,
                                     const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                     IPhysicsMaterial* material, const TorvaneMath::CVector3& size,
                                     Core::CBase* meshSource, Core::CBase* node)
{
    // The dynamic makers mirror the static ones, with Shown adding the node as a last step and
    // CreateDynamicShape as the creator.
    return CreateDynamicShape(Owner(), EShapeKind::DYNAMIC_BOX,
                              SShapeArguments::Placed(name, position, orientation, scale, material, nullptr)
                                  .Boxed(size, meshSource)
                                  .Shown(node));
}

IDynamicShape* CSpace::AddDynamicSphere(const std::string& name, const TorvaneMath::CVector3& position,
                                        const TorvaneMath::CQuaternion& orientation,
                                        const TorvaneMath::CVector3& scale, IPhysicsMaterial* material, float radius,
                                        Core::CBase* meshSource, Core::CBase* node)
{
    // As with the static sphere, 1 takes the place of the length.
    return CreateDynamicShape(Owner(), EShapeKind::DYNAMIC_SPHERE,
                              SShapeArguments::Placed(name, position, orientation, scale, material, nullptr)
                                  .Round(radius, 1, meshSource)
                                  .Shown(node));
}

IDynamicShape* CSpace::AddDynamicCapsule(const std::string& name, const TorvaneMath::CVector3& position,
                                         const TorvaneMath::CQuaternion& orientation,
                                         const TorvaneMath::CVector3& scale, IPhysicsMaterial* material, float radius,
                                         float length, Core::CBase* meshSource, Core::CBase* node)
{
    return CreateDynamicShape(Owner(), EShapeKind::DYNAMIC_CAPSULE,
                              SShapeArguments::Placed(name, position, orientation, scale, material, nullptr)
                                  .Round(radius, length, meshSource)
                                  .Shown(node));
}

IDynamicShape* CSpace::AddDynamicCylinder(const std::string& name, const TorvaneMath::CVector3& position,
                                          const TorvaneMath::CQuaternion& orientation,
                                          const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                          float radius, float length, Core::CBase* meshSource, Core::CBase* node)
{
    return CreateDynamicShape(Owner(), EShapeKind::DYNAMIC_CYLINDER,
                              SShapeArguments::Placed(name, position, orientation, scale, material, nullptr)
                                  .Round(radius, length, meshSource)
                                  .Shown(node));
}

IDynamicShape* CSpace::AddDynamicConvex(const std::string& name, const TorvaneMath::CVector3& position,
                                        const TorvaneMath::CQuaternion& orientation,
                                        const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                        Core::CBase* meshSource, Core::CBase* node)
{
    return CreateDynamicShape(Owner(), EShapeKind::DYNAMIC_CONVEX,
                              SShapeArguments::Placed(name, position, orientation, scale, material, nullptr)
                                  .Meshed(meshSource)
                                  .Shown(node));
}

IStaticShape* CSpace::AddStaticConvex(const std::string& name, IPhysicsMaterial* material, Core::CBase* node)
{
    // The FROM_NODE kind separates this from the overload that takes a mesh source. With no
    // position, orientation or scale among the parameters, the node is the only source for them.
    return CreateStaticShape(Owner(), EShapeKind::STATIC_CONVEX_FROM_NODE,
                             SShapeArguments::FromNode(name, material, node, nullptr));
}

IStaticShape* CSpace::AddStaticTrimesh(const std::string& name, IPhysicsMaterial* material, Core::CBase* node)
{
    // Follows the convex overload above and differs only in the kind.
    return CreateStaticShape(Owner(), EShapeKind::STATIC_TRIMESH_FROM_NODE,
                             SShapeArguments::FromNode(name, material, node, nullptr));
}

}
