/*
 * Wraps an engine ragdoll, which is also an Ogre entity, for API callers. Most methods hand their
 * call straight to it; the rest translate between API and engine terms. Bone settings go through
 * code tables, while collision groups and rays are matched to engine objects by the API link those
 * carry. Bodies come back as API shapes through ShapeOf. The property rows are built once by CRows
 * and mostly call the same public methods, so text and typed access share one path.
 */
#include "physics/api/Ragdoll.h"

#include "physics/api/ApiTables.h"
#include "physics/api/ApiValues.h"
#include "physics/api/Body.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/PhysicsMaterial.h"
#include "physics/api/World.h"

#include "physics/world/PhysicsApplication.h"
#include "physics/world/PhysicsEnumerations.h"
#include "physics/world/Ray.h"
#include "physics/world/RaysManager.h"

#include "physics/ode/Body.h"
#include "physics/ode/Ragdoll.h"
#include "physics/ode/RayGeometry.h"
#include "physics/ode/Space.h"
#include "physics/ode/World.h"

#include <OGRE/OgreMesh.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSkeletonInstance.h>
#include <OGRE/OgreSubEntity.h>

#include <Core/ApiError.h>
#include <Core/os/CriticalSection.h>
#include <TorvaneApi/RenderQueueGroups.h>

#include <cstdio>
#include <utility>

namespace TorvaneApi
{

namespace
{

using Code = std::pair<int, int>;

// (API code, engine code) pairs; the engine's geometry codes are ODE's
// classes, its joint codes ODE's joint types.
const Code kGeometryCodes[] = {{1, 1}, {2, 0}, {3, 2}};
// The two numberings do not run in step (3 goes to 7, but 4 goes to 5), hence a table instead of
// an offset. Each code stands once on either side, so the two lookups undo each other: 6 becomes 9
// and 9 becomes 6 again. A new row must keep that.
const Code kJointCodes[] = {{0, 1}, {1, 2}, {2, 3}, {3, 7}, {4, 5}, {5, 6}, {6, 9}};

/// The engine code of an API code; `fallback` for a code the table lacks.
template <std::size_t N>
int ToEngineCode(const Code (&table)[N], int code, int fallback)
{
    // The table size is deduced, so added rows are searched without further changes. The first
    // match wins.
    for (const Code& row : table)
        if (row.first == code)
            return row.second;
    // An unknown code is no error; the caller decides through the fallback what it becomes.
    return fallback;
}

/// The API code of an engine code; `fallback` for a code the table lacks.
template <std::size_t N>
int ToApiCode(const Code (&table)[N], int code, int fallback)
{
    // The same search from the other column: in the geometry table engine code 0 gives API code 2.
    for (const Code& row : table)
        if (row.second == code)
            return row.first;
    return fallback;
}

// Collapse codes are the same number on both sides and need no table, just this range test: 0, 1
// and 2 pass, -1 and 3 do not.
bool IsCollapseCode(int code) { return code >= 0 && code <= 2; }

// For Ogre calls made directly by the rows. The reference is taken without a test, so the wrapped
// ragdoll must exist.
Ogre::Entity& EntityOf(CRagdoll& ragdoll) { return *ragdoll.GetRagdoll(); }

/// The engine space of a group of `world` (null: the world's own space).
dSpaceID RagdollSpace(Kinetar::CPhysicsApplication& world, ICollisionGroup* group)
{
    // Engine spaces keep their API object as this base type, so the group is cast across to it
    // before comparing. A null group gives a null link and skips the search.
    const auto* link = dynamic_cast<Core::IBaseApiInterface*>(group);
    if (link != nullptr)
        for (const auto& entry : world.GetSpacesManager().GetAll())
            if (entry.second->GetApiLink() == link)
                return entry.second->GetId();
    // Also the result for a group that no space of this world is linked to, for example one made
    // in another world: the ragdoll then goes into the default space and no error is raised.
    return world.GetWorld()->GetDefaultSpace()->GetId();
}

// Marked as not returning, so callers can go on using the tested pointer. The line is passed in so
// that the error points at the caller and not at this helper.
[[noreturn]] void ThrowNullArgument(const char* function, int line)
{
    Core::ThrowApiError(Core::E_INVALID_POINTER, "Invalid null argument", function, kApiSourceFile, line);
}

}

/// The rows of the class table.
class CRagdoll::CRows
{
public:
    // Splits the long row list into groups on one builder. Options refer to the row added just
    // before them, so each group has to finish its last row before the next group starts.
    static Core::CPropertyTable Build()
    {
        Builder<CRagdoll> b("TorvaneApi::CRagdoll", Kinetar::Api::kApiSourceFile);
        Instance(b);
        Appearance(b);
        Flags(b);
        Trailer(b);
        return b.Build();
    }

private:
    // Rows on the instance itself. The chain is broken once, to add the render queue texts in a
    // loop.
    static void Instance(Builder<CRagdoll>& b)
    {
        b.Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the mesh instance",
                 [](CRagdoll& r) { return r.GetName(); }, nullptr)
            .Linked("Mesh", Core::CPT_STRING, T::READ_ONLY, "The name of the mesh resource base of this mesh instance",
                    [](CRagdoll& r) { return r.GetMeshName(); }, nullptr)
            .Linked("LightMask", Core::CPT_INT, T::WRITABLE,
                    "The light mask set for this mesh instance. This will filter what lights affect this object",
                    [](CRagdoll& r) { return FormatInt(static_cast<std::int32_t>(r.GetLightMask())); },
                    [](CRagdoll& r, const std::string& text) {
                        // The mask travels as a signed number: with all bits set it is shown as
                        // "-1", and the cast turns -1 back into 4294967295.
                        r.SetLightMask(static_cast<std::uint32_t>(ReadInt(text)));
                    })
            .Linked("Render_queue_group", Core::CPT_STRING, T::WRITABLE,
                    "The render group of this mesh instance. The render groups are defining ways of rendering groups "
                    "of objects in a particular order with respect to other groups. Useful prioritizing transparent "
                    "objects which cant otherwise respect correct transparency",
                    [](CRagdoll& r) { return Kinetar::GetStringFromRenderQueueGroup(r.GetRenderQueueGroup()); },
                    [](CRagdoll& r, const std::string& text) {
                        // Ogre's queue numbers have eight bits, hence the narrowing.
                        r.SetRenderQueueGroup(static_cast<std::uint8_t>(Kinetar::GetRenderQueueGroupFromString(text)));
                    });
        // Adds one choice per known queue to the row made just above. The loop must stay between
        // that row and the next, or the choices would land on another row.
        for (const Core::CTextValue& queue : kRenderQueueGroupTexts)
            b.Options({queue.text});
        b.Linked("Override_polygon_mode", Core::CPT_STRING, T::WRITABLE,
                 "The polygon mode to draw for this mesh instance. This will override the material settings on this "
                 "matter",
                 [](CRagdoll&) { return FormatBool(true); },
                 [](CRagdoll& r, const std::string& text) { r.SetPolygonModeOverrideable(ReadBool(text)); })
            .Options({"False", "True"});
    }

    // Rows on how the instance is drawn. The LOD factor sits in its own collection and goes
    // directly to the entity, where 0 and 99 are Ogre's usual limits for the most and the least
    // detailed level.
    static void Appearance(Builder<CRagdoll>& b)
    {
        b.Linked("Rendering_distance", Core::CPT_FLOAT, T::WRITABLE,
                 "The distance from the camera at which the mesh instance will not be rendered. Useful in defining "
                 "large visible areas and prioritize how far each mesh instance can be seen",
                 [](CRagdoll& r) { return Padded(r.GetRenderingDistance()); },
                 [](CRagdoll& r, const std::string& text) {
                     // The text is checked before the setter is called, so a negative or
                     // non-finite distance changes nothing. 0 passes and means to Ogre that there
                     // is no distance limit.
                     r.SetRenderingDistance(
                         static_cast<float>(ReadFloat(text, "TorvaneApi::CRagdoll::Rendering_distance", NotNegative())));
                 })
            .Linked("Parent_node", Core::CPT_STRING, T::READ_ONLY, "The parent node for this mesh instance",
                    [](CRagdoll& r) { return r.GetParentSceneNodeName(); }, nullptr)
            .Linked("Material", Core::CPT_MATERIAL, T::WRITABLE,
                    "The material set for this mesh instance. Note that this property is only used to automatically "
                    "set the material for all submeshes of the mesh instance but for finer control you should go to "
                    "each submesh instance and set it separately",
                    [](CRagdoll&) { return std::string(); },
                    [](CRagdoll& r, const std::string& text) {
                        // Submeshes may each have their own material, so the row reads as empty
                        // text. Writing that empty text back must not disturb them, which this
                        // test ensures.
                        if (!text.empty())
                            r.SetMaterialName(text);
                    })
            .Stored("Static_mesh_parent", Core::CPT_STRING, T::READ_ONLY,
                    "The static mesh parent if available. When rendering a large quantity of static mesh instances "
                    "is better to group them into static meshes which will render them all at once")
            .Linked("Submeshes_number", Core::CPT_INT, T::READ_ONLY, "The number of submeshes this mesh instance contains",
                    [](CRagdoll& r) { return FormatInt(r.GetSubMeshInstancesCount()); }, nullptr)
            .Linked("Display_skeleton", Core::CPT_BOOL, T::HIDDEN | T::NOT_SERIALIZED, "",
                    [](CRagdoll& r) { return FormatBool(r.GetDisplaySkeleton()); },
                    [](CRagdoll& r, const std::string& text) { r.SetDisplaySkeleton(ReadBool(text)); })
            .Options({"False", "True"})
            .Collection("Mesh_LOD_bias")
            .Linked("Factor", Core::CPT_FLOAT, T::WRITABLE, "The LOD factor for this specific mesh",
                    [](CRagdoll&) { return std::string("1"); },
                    [](CRagdoll& r, const std::string& text) {
                        // Ogre asserts on a factor <= 0.
                        EntityOf(r).setMeshLodBias(
                            static_cast<Ogre::Real>(ReadFloat(text, "TorvaneApi::CRagdoll::Mesh_LOD_bias_Factor", Positive())), 0, 99);
                    })
            .EndCollection();
    }

    // Rows with the choices "False" and "True". Flag gives them all the same form; a row differs
    // in its reader, its flags and, where one is passed, its writer.
    static void Flags(Builder<CRagdoll>& b)
    {
        Flag(b, "Cast_shadows", T::WRITABLE, "Tells whether or not this mesh instance will cast shadows",
             [](CRagdoll& r) { return r.GetCastShadows(); },
             [](CRagdoll& r, const std::string& text) { r.SetCastShadows(ReadBool(text)); });
        Flag(b, "Normalise_normals", T::HIDDEN,
             "Tells whether or not this mesh instance will allow normals to be normalized with each rendering "
             "operation. This is useful in cases when the parent node is scalled and in order to have propert "
             "lighting the mesh instances attached to that node needs to be also",
             [](CRagdoll&) { return false; });
        Flag(b, "Hardware_animation_enabled", T::WRITABLE,
             "Tells whether or not this mesh instance runs animation code in hardware",
             [](CRagdoll& r) { return r.IsHardwareAnimationEnabled(); });
        Flag(b, "Has_vertex_animation", T::READ_ONLY, "Tells if this mesh instance has vertex animations",
             [](CRagdoll& r) { return r.HasVertexAnimation(); });
        // Asked of the Ogre entity directly, like the shared skeleton row below.
        Flag(b, "Has_skeleton", T::READ_ONLY,
             "Tells whether or not this mesh instance has a skeleton. If it doesn't it still can be animated since "
             "it can have vertex or pose animations which don't need a skeleton to animate",
             [](CRagdoll& r) { return EntityOf(r).hasSkeleton(); });
        Flag(b, "Shares_skeleton_instance", T::READ_ONLY,
             "Tells whether or not this mesh instance shares skeleton with other mesh instances",
             [](CRagdoll& r) { return EntityOf(r).sharesSkeletonInstance(); });
        b.Linked("Manual_LOD_levels_loaded", Core::CPT_BOOL, T::READ_ONLY,
                 "Tells whether or not this mesh instance has manual LOD levels loaded. You can easily load separate "
                 "mesh instances for each LOD level you define this way being able to control way better the "
                 "quality of each level",
                 [](CRagdoll& r) { return FormatInt(static_cast<long long>(EntityOf(r).getNumManualLodLevels())); },
                 nullptr)
            .Options({"False", "True"});
        Flag(b, "Attached", T::READ_ONLY, "Tells whether or not this mesh instance is attached to a node",
             [](CRagdoll& r) { return r.IsAttached(); });
        Flag(b, "Visible", T::WRITABLE, "Tells whether or not this mesh instance is visible",
             [](CRagdoll& r) { return r.GetVisible(); },
             [](CRagdoll& r, const std::string& text) { r.SetVisible(ReadBool(text)); });
        Flag(b, "Use_collision", T::READ_ONLY | T::HIDDEN, "", [](CRagdoll&) { return false; });
    }

    // The closing rows. Stored ones have no accessor: their text is kept with the object's
    // properties, starting from the given default where there is one. The default option is an
    // index into the choices, so 0 stands for "False".
    static void Trailer(Builder<CRagdoll>& b)
    {
        b.Linked("Skeleton_name", Core::CPT_SKELETON, T::WRITABLE,
                 "This is the name of the skeleton resource used by this mesh instance",
                 [](CRagdoll& r) { return r.GetSkeletonName(); }, nullptr)
            .Stored("Selectable", Core::CPT_BOOL, T::READ_ONLY, "Tells whether or not this mesh instance is selectable",
                    "True")
            .Options({"False", "True"})
            .Stored("Prefab_state", Core::CPT_STRING, T::HIDDEN | T::NOT_SERIALIZED, "", "False")
            .Stored("Component", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not this object has a component attached. If it has then it can attach to "
                    "logical behaviors, actors and run scripted code")
            .Options({"False", "True"})
            .DefaultOption(0);
    }

    /// A "False"/"True" row read from the entity; writes go to `write` (null: ignored).
    template <class R, class W = std::nullptr_t>
    static void Flag(Builder<CRagdoll>& b, const char* name, unsigned int flags, const char* description, R read,
                     W write = nullptr)
    {
        // The reader is captured by value because the row outlives this call. W needs its default
        // type, since a template argument cannot be deduced from a default function argument;
        // without it, the calls that pass no writer would not compile.
        b.Linked(name, Core::CPT_STRING, flags, description, [read](CRagdoll& r) { return FormatBool(read(r)); },
                 write)
            .Options({"False", "True"});
    }

    /// "%10.5f": the width the rendering distance has always been shown with.
    static std::string Padded(float value)
    {
        // The largest float has 39 digits before the point; with sign, point and five decimals
        // that makes 46 characters, so 64 are enough. 100 is shown as "100.00000" behind one
        // space.
        char text[64];
        std::snprintf(text, sizeof(text), "%10.5f", static_cast<double>(value));
        return text;
    }
};

// Keeps both pointers without owning them. The ragdoll is read here and must not be null; the
// world may be, and Pick tests for that. The name is a copy, so later changes to it do not reach
// the entity.
CRagdoll::CRagdoll(Kinetar::Ode::CRagdoll* theRagdoll, CWorld* theWorld)
    : ragdoll(theRagdoll), world(theWorld), name(theRagdoll->getName())
{
}

const Core::CPropertyTable& CRagdoll::ClassProperties()
{
    // Built on the first call and shared by all ragdolls from then on.
    static const Core::CPropertyTable table = CRows::Build();
    return table;
}

// Starts from the engine's default settings and overwrites them field by field, so that a code
// without an engine meaning leaves the default standing.
Kinetar::Ode::SBoneSettings CRagdoll::ToEngine(const CBoneSettings& settings)
{
    Kinetar::Ode::SBoneSettings engine;
    // The fallback is the field's own default, read before the assignment. API code 2 becomes 0,
    // while 9 has no row and leaves the type unchanged.
    engine.geometryType = ToEngineCode(kGeometryCodes, settings.GetGeometryType(), engine.geometryType);
    engine.jointType = ToEngineCode(kJointCodes, settings.GetJointType(), engine.jointType);
    // Same rule without a table: a value outside 0 to 2 is dropped and the default stays.
    if (IsCollapseCode(settings.GetCollapseType()))
        engine.collapseType = settings.GetCollapseType();
    engine.primaryAxis = ToOgre(settings.GetPrimaryAxis());
    engine.secondaryAxis = ToOgre(settings.GetSecondaryAxis());
    // From here on the numbers are taken over as they are, without a range test.
    engine.mass = settings.GetMass();
    engine.radius = settings.GetRadius();
    engine.primaryHiStop = settings.GetPrimaryHiStop();
    engine.primaryLowStop = settings.GetPrimaryLowStop();
    engine.secondaryHiStop = settings.GetSecondaryHiStop();
    engine.secondaryLowStop = settings.GetSecondaryLowStop();
    engine.linearDamping = settings.GetLinearDamping();
    engine.angularDamping = settings.GetAngularDamping();
    return engine;
}

// The way back. Engine codes without an API code turn into fixed ones (geometry 1, joint 0,
// collapse 0), so such a setting does not survive a trip through the API and back.
CBoneSettings CRagdoll::FromEngine(const Kinetar::Ode::SBoneSettings& engine)
{
    CBoneSettings settings;
    // Engine code 0 gives 2; a class outside the table, such as 5, gives 1.
    settings.SetGeometryType(ToApiCode(kGeometryCodes, engine.geometryType, 1));
    settings.SetJointType(ToApiCode(kJointCodes, engine.jointType, 0));
    settings.SetCollapseType(IsCollapseCode(engine.collapseType) ? engine.collapseType : 0);
    settings.SetPrimaryAxis(ToApi(engine.primaryAxis));
    settings.SetSecondaryAxis(ToApi(engine.secondaryAxis));
    settings.SetMass(engine.mass);
    settings.SetRadius(engine.radius);
    settings.SetPrimaryHiStop(engine.primaryHiStop);
    settings.SetPrimaryLowStop(engine.primaryLowStop);
    settings.SetSecondaryHiStop(engine.secondaryHiStop);
    settings.SetSecondaryLowStop(engine.secondaryLowStop);
    settings.SetLinearDamping(engine.linearDamping);
    settings.SetAngularDamping(engine.angularDamping);
    return settings;
}

// The object must have been made with new and is gone after this call.
void CRagdoll::ReleaseApiObject() { delete this; }

// Returns this object's own copy, so writing through the reference renames the API object and not
// the entity.
std::string& CRagdoll::GetName() { return name; }

// The world given at construction; TakePhysicalControl does not change it, even when called with
// another one.
IWorld* CRagdoll::GetWorld() { return world; }

// Unknown codes do not fail here: ToEngine replaces them with the engine's defaults, and
// GetDefaultBoneSettings then returns what was really stored.
void CRagdoll::SetDefaultBoneSettings(CBoneSettings settings) { ragdoll->SetDefaultBoneSettings(ToEngine(settings)); }

CBoneSettings CRagdoll::GetDefaultBoneSettings() { return FromEngine(ragdoll->GetDefaultBoneSettings()); }

// Converted just like the default settings, with the same treatment of unknown codes.
void CRagdoll::SetBoneSettings(const std::string& boneName, CBoneSettings settings)
{
    ragdoll->SetBoneSettings(boneName, ToEngine(settings));
}

void CRagdoll::SetSelfCollisions(bool collide) { ragdoll->SetSelfCollisions(collide); }

// Turns API arguments into engine ones and hands them over. The world is required; group and
// material are optional and fall back to the world's default space and to no material record.
void CRagdoll::TakePhysicalControl(IWorld* target, ICollisionGroup* group, bool isStatic, IPhysicsMaterial* material)
{
    // The cast gives null both for a null target and for a world of some other implementation, so
    // one test covers both.
    auto* ours = dynamic_cast<CWorld*>(target);
    // Tested from the outside in, each step needing the one before: the API world, its
    // application, and that application's engine world.
    if (ours == nullptr || ours->GetApplication() == nullptr || ours->GetApplication()->GetWorld() == nullptr)
        ThrowNullArgument("TorvaneApi::CRagdoll::TakePhysicalControl", __LINE__);
    Kinetar::CPhysicsApplication& application = *ours->GetApplication();
    // Taken before the group is looked up, because RagdollSpace walks the world's spaces, and held
    // until the ragdoll has been handed over.
    Core::Os::CScopedLock guard(application.GetLock());
    // A null material, or one that is not a CPhysicsMaterial, ends as a null record and not as an
    // error.
    const auto* record = dynamic_cast<CPhysicsMaterial*>(material);
    ragdoll->TakePhysicalControl(application.GetWorld(), RagdollSpace(application, group), isStatic,
                                 record != nullptr ? record->GetRecord() : nullptr);
}

void CRagdoll::TurnToStone() { ragdoll->TurnToStone(); }

void CRagdoll::ReleasePhysicalControl() { ragdoll->ReleasePhysicalControl(); }

bool CRagdoll::isPhysical() { return ragdoll->IsPhysical(); }

bool CRagdoll::isStatic() { return ragdoll->IsStatic(); }

void CRagdoll::LoadFromFile(const std::string&, const std::string&) {}

// Finds the engine ray behind the API ray, lets the ragdoll test it against its bodies, and
// returns the body hit as an API shape. The shape argument is written on a hit alone; after false
// it still holds what the caller put there.
bool CRagdoll::Pick(IRay* ray, IDynamicShape*& shape, const TorvaneMath::CVector3&)
{
    if (ray == nullptr)
        ThrowNullArgument("TorvaneApi::CRagdoll::Pick", __LINE__);
    auto* rayWorld = dynamic_cast<CWorld*>(ray->GetWorld());
    // The ray is registered in its own world, so that one is searched first; the ragdoll's world
    // stands in when the ray names none of this class.
    CWorld* owner = rayWorld != nullptr ? rayWorld : world;
    if (owner == nullptr || owner->GetApplication() == nullptr)
        return false;
    // Engine rays hold their API object as this base type, so the pointer is cast before it is
    // compared by identity.
    const auto* link = dynamic_cast<Core::IBaseApiInterface*>(ray);
    for (Kinetar::CRay_* engineRay : owner->GetApplication()->GetRaysManager().GetAll())
    {
        if (engineRay->GetApiLink() != link)
            continue;
        Kinetar::Ode::CBody* body = nullptr;
        Ogre::Vector3 position;
        // The matching ray has been found and tested, so a miss ends the search; the remaining
        // rays belong to other API objects.
        if (!ragdoll->Pick(engineRay->GetGeometry().GetId(), body, position))
            return false;
        shape = ShapeOf(body);
        return true;
    }
    return false;
}

// An entity may have no mesh yet; empty text then stands for "none".
std::string CRagdoll::GetMeshName() { return ragdoll->getMesh() ? ragdoll->getMesh()->getName() : std::string(); }

std::uint32_t CRagdoll::GetLightMask() { return ragdoll->getLightMask(); }

void CRagdoll::SetLightMask(std::uint32_t mask) { ragdoll->setLightMask(mask); }

// Also the upper bound for the submesh index tests further down.
int CRagdoll::GetSubMeshInstancesCount() { return static_cast<int>(ragdoll->getNumSubEntities()); }

// Ogre sets the material on all submeshes, replacing what was set on single ones before.
void CRagdoll::SetMaterialName(const std::string& material) { ragdoll->setMaterialName(material); }

void CRagdoll::SetSubMeshInstanceMaterialName(const std::string& material, std::int16_t index)
{
    // An index outside the submeshes is ignored: with three of them, 0 to 2 work and 3 does
    // nothing. The test for negatives is needed because the cast below would turn -1 into a huge
    // index.
    if (index >= 0 && index < GetSubMeshInstancesCount())
        ragdoll->getSubEntity(static_cast<std::size_t>(index))->setMaterialName(material);
}

void CRagdoll::SetDisplaySkeleton(bool display) { ragdoll->setDisplaySkeleton(display); }

bool CRagdoll::GetDisplaySkeleton() { return ragdoll->getDisplaySkeleton(); }

// Level 0 is the most detailed, so the maximum detail index is normally the smaller number. Ogre
// asserts that the factor is above 0.
void CRagdoll::SetMaterialLodBias(float factor, std::uint16_t maxDetailIndex, std::uint16_t minDetailIndex)
{
    ragdoll->setMaterialLodBias(factor, maxDetailIndex, minDetailIndex);
}

// Sets the material bias, the same as the method above. The mesh bias is reached through the
// "Factor" row.
void CRagdoll::SetLodBias(float factor, std::uint16_t maxDetailIndex, std::uint16_t minDetailIndex)
{
    SetMaterialLodBias(factor, maxDetailIndex, minDetailIndex);
}

// Detaches without destroying; the object is returned and still needs an owner to look after it.
// Ogre throws when nothing of that name is attached.
Ogre::MovableObject* CRagdoll::DetachObjectFromBone(const std::string& movableName)
{
    return ragdoll->detachObjectFromBone(movableName);
}

void CRagdoll::DetachAllObjectsFromBone() { ragdoll->detachAllObjectsFromBone(); }

// The object's own switch, not whether it is on screen: an entity beyond its rendering distance
// still reads true.
bool CRagdoll::GetVisible() { return ragdoll->getVisible(); }

void CRagdoll::SetVisible(bool visible) { ragdoll->setVisible(visible); }

bool CRagdoll::IsAttached() { return ragdoll->isAttached(); }

void CRagdoll::SetCastShadows(bool cast) { ragdoll->setCastShadows(cast); }

bool CRagdoll::GetCastShadows() { return ragdoll->getCastShadows(); }

// Works on the mesh resource of the given name, not on this ragdoll's mesh, so all entities using
// that resource are affected.
void CRagdoll::SetGenerateTangents(const std::string& meshName)
{
    // Returns the resource already there if the mesh was loaded before. The two trues ask for
    // shadow copies of the vertex and index buffers, which lets the tangent build read them back.
    const Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().load(
        meshName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, Ogre::HBU_CPU_TO_GPU,
        Ogre::HBU_GPU_ONLY, true, true);
    unsigned short source = 0;
    unsigned short index = 0;
    // The call fills in the texture coordinate set to build from and the slot to write to, so it
    // has to run first. It returns true when the mesh seems to have tangents already, and building
    // them again is then skipped.
    if (!mesh->suggestTangentVectorBuildParams(Ogre::VES_TANGENT, source, index))
        mesh->buildTangentVectors(Ogre::VES_TANGENT, source, index, false, false, false);
}

void CRagdoll::SetRenderingDistance(float distance) { ragdoll->setRenderingDistance(distance); }

float CRagdoll::GetRenderingDistance() { return ragdoll->getRenderingDistance(); }

bool CRagdoll::IsHardwareAnimationEnabled() { return ragdoll->isHardwareAnimationEnabled(); }

int CRagdoll::GetSoftwareAnimationRequests() { return ragdoll->getSoftwareAnimationRequests(); }

int CRagdoll::GetSoftwareAnimationNormalsRequests() { return ragdoll->getSoftwareAnimationNormalsRequests(); }

// Ogre counts these requests, and with normals it raises both counters. Each call needs a matching
// removal with the same flag, or the entity goes on animating in software.
void CRagdoll::AddSoftwareAnimationRequest(bool normals) { ragdoll->addSoftwareAnimationRequest(normals); }

// Ogre throws when there is no request left to take back.
void CRagdoll::RemoveSoftwareAnimationRequest(bool normals) { ragdoll->removeSoftwareAnimationRequest(normals); }

bool CRagdoll::HasVertexAnimation() { return ragdoll->hasVertexAnimation(); }

// For an entity on a bone, Ogre answers with the scene node of the entity that owns the bone.
// Empty text means not attached.
std::string CRagdoll::GetParentSceneNodeName()
{
    return ragdoll->getParentSceneNode() != nullptr ? ragdoll->getParentSceneNode()->getName() : std::string();
}

// The direct parent, which for an entity on a bone is the tag point and not a scene node; there
// the two names differ.
std::string CRagdoll::GetParentNodeName()
{
    return ragdoll->getParentNode() != nullptr ? ragdoll->getParentNode()->getName() : std::string();
}

// A mesh without a skeleton gives empty text.
std::string CRagdoll::GetSkeletonName()
{
    return ragdoll->getSkeleton() != nullptr ? ragdoll->getSkeleton()->getName() : std::string();
}

// Replaces the whole mask, while the next setters change single bits: from 5, adding 2 gives 7,
// and removing 1 then gives 6.
void CRagdoll::SetVisibilityFlags(std::uint32_t flags) { ragdoll->setVisibilityFlags(flags); }

std::uint32_t CRagdoll::GetVisibilityFlags() { return ragdoll->getVisibilityFlags(); }

void CRagdoll::AddVisibilityFlags(std::uint32_t flags) { ragdoll->addVisibilityFlags(flags); }

void CRagdoll::RemoveVisibilityFlags(std::uint32_t flags) { ragdoll->removeVisibilityFlags(flags); }

void CRagdoll::SetRenderQueueGroup(std::uint8_t queue) { ragdoll->setRenderQueueGroup(queue); }

std::uint8_t CRagdoll::GetRenderQueueGroup() { return ragdoll->getRenderQueueGroup(); }

void CRagdoll::SetPolygonModeOverrideable(bool overrideable)
{
    // Ogre keeps this setting per submesh, so it is written to each one. True lets the camera's
    // polygon mode take the place of the material's.
    for (std::size_t i = 0; i < ragdoll->getNumSubEntities(); ++i)
        ragdoll->getSubEntity(i)->setPolygonModeOverrideable(overrideable);
}

void CRagdoll::SetCustomParameter(std::int16_t subMesh, std::size_t index, const TorvaneMath::CVector4& value)
{
    // Same index rule as for submesh materials: out of range does nothing. The API vector's t is
    // Ogre's w.
    if (subMesh >= 0 && subMesh < GetSubMeshInstancesCount())
        ragdoll->getSubEntity(static_cast<std::size_t>(subMesh))
            ->setCustomParameter(index, Ogre::Vector4(value.x, value.y, value.z, value.t));
}

TorvaneMath::CVector4 CRagdoll::GetCustomParameter(std::int16_t subMesh, std::size_t index)
{
    // Out of range gives zeros, which a caller cannot tell from a parameter really set to zero.
    if (subMesh < 0 || subMesh >= GetSubMeshInstancesCount())
        return TorvaneMath::CVector4(0, 0, 0, 0);
    // Ogre throws when this index was never set on the submesh.
    const Ogre::Vector4& value = ragdoll->getSubEntity(static_cast<std::size_t>(subMesh))->getCustomParameter(index);
    return TorvaneMath::CVector4(value.x, value.y, value.z, value.w);
}

// The one way from an engine body to an API shape here, used by Pick and by the bone queries. The
// shape is tied to the ragdoll's own world.
IDynamicShape* CRagdoll::ShapeOf(Kinetar::Ode::CBody* body) const
{
    return Kinetar::Api::FindOrMake<CBody>(body, world);
}

// Appends one shape per physical bone, in the order the ragdoll visits them. What the vector
// already holds is kept, so callers can gather several ragdolls in one.
void CRagdoll::GetDynamicShapes(std::vector<IDynamicShape*>& shapes)
{
    // get() lends the body; the bone keeps owning it.
    ragdoll->VisitBones([&](const Kinetar::Ode::SPhysicalBone& bone) { shapes.push_back(ShapeOf(bone.body.get())); });
}

// Another name for GetDynamicShape, with the same null result.
IDynamicShape* CRagdoll::GetBoneDynamicShape(const std::string& boneName) { return GetDynamicShape(boneName); }

std::vector<IDynamicShape*> CRagdoll::DynamicShapeGetAll()
{
    // Starts from an empty vector, so the result holds this ragdoll's shapes and nothing else.
    std::vector<IDynamicShape*> shapes;
    GetDynamicShapes(shapes);
    return shapes;
}

IDynamicShape* CRagdoll::GetDynamicShape(const std::string& boneName)
{
    const Kinetar::Ode::SPhysicalBone* bone = ragdoll->FindBone(boneName);
    // A bone name the ragdoll does not find gives null, not an error, so callers must test the
    // result.
    return bone != nullptr ? ShapeOf(bone->body.get()) : nullptr;
}

}
