/*
 * Presents an Ogre entity as the facade's mesh instance: a text property table, sub-entities, bone
 * attachments, LOD and skeletons. Table rows are lambdas that act on the wrapped entity or call
 * the class's own methods, so text edits and direct calls end in the same Ogre object. Attaching
 * resolves the API argument to its Ogre object and passes through AttachToBone; detaching and
 * listing go the other way, testing the movable type and then fetching the linked API object.
 * Projectors and extended particle systems take side paths that look them up by name. Several Ogre
 * failures are rethrown as API errors.
 */
#include "graphics/objects/MeshInstance.h"

#include "graphics/bridge/ApiSideLinks.h"
#include "graphics/bridge/Converters.h"
#include "graphics/bridge/FacadeLinks.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/ApiProjector.h"
#include "graphics/objects/ManualObject.h"
#include "graphics/objects/Mesh.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/SceneValueGuard.h"
#include "graphics/objects/SkeletonInstance.h"
#include "graphics/objects/SubEntity.h"

#include <Core/ApiError.h>
#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreMesh.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreParticleSystemManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSkeletonInstance.h>
#include <OGRE/OgreTagPoint.h>

#include <cstdint>
#include <type_traits>
#include <utility>

namespace TorvaneApi
{

namespace
{

// Shortens the flag names (T::WRITABLE, T::READ_ONLY and so on) in the property rows below.
typedef Core::CPropertyTable T;

/// The class the failures of a mesh instance name.
const std::string kClass = "TorvaneApi::CEntity::";

/// The movable type of the extended (ParticleUniverse) particle systems.
const char* const kParticleSystemExType = "ePUParticleSystem";

std::string MeshInstanceBool(bool value) { return Core::PropertyText::FromBool(value); }

/// A float row's number, finite and inside range, or refused naming the row.
float MeshInstanceReal(const std::string& text, const char* row, const Core::ValueGuard::SRange& range)
{
    // The row name becomes part of the error: "Rendering_distance" is reported as
    // "TorvaneApi::CMeshInstance::Rendering_distance". This prefix differs from kClass, which
    // names the class CEntity, so a caller that matches on function names meets both forms.
    return Core::ValueGuard::FiniteText<float>(text, std::string("TorvaneApi::CMeshInstance::") + row, range);
}

/// The function a refusal of a mesh instance operation names.
std::string MeshInstanceFunction(const char* operation)
{
    // Used where a number or an offset is refused; failures about objects and indexes build their
    // name from kClass instead.
    return std::string("TorvaneApi::CMeshInstance::") + operation;
}

std::string Int(int value) { return Core::PropertyText::FromNumber(value); }

// The kind tests compare Ogre's type name exactly and do not look at the C++ class. DetachWrapped
// and BoneAttached rely on them to make a static_cast valid, so a test may accept a type name only
// if its objects really derive from the Ogre class that the paired wrapper holds.
bool IsManualObject(const Ogre::MovableObject& o)
{
    return o.getMovableType() == Ogre::ManualObjectFactory::FACTORY_TYPE_NAME;
}
bool IsEntity(const Ogre::MovableObject& o) { return o.getMovableType() == Ogre::EntityFactory::FACTORY_TYPE_NAME; }
bool IsParticleSystem(const Ogre::MovableObject& o)
{
    return o.getMovableType() == Ogre::ParticleSystemFactory::FACTORY_TYPE_NAME;
}
bool IsBillboardSet(const Ogre::MovableObject& o)
{
    return o.getMovableType() == Ogre::BillboardSetFactory::FACTORY_TYPE_NAME;
}
// The zone scene manager makes lights of a type of its own.
bool IsLight(const Ogre::MovableObject& o)
{
    // Accepting both names keeps the later cast valid, because Ogre's PCZLight derives from
    // Ogre::Light.
    return o.getMovableType() == Ogre::LightFactory::FACTORY_TYPE_NAME || o.getMovableType() == "PCZLight";
}
// Ogre's scene managers create cameras themselves rather than through a movable object factory, so
// the type name is spelled out here.
bool IsCamera(const Ogre::MovableObject& o) { return o.getMovableType() == "Camera"; }
// A ribbon trail is a billboard chain too, but of a type of its own.
bool IsBillboardChain(const Ogre::MovableObject& o)
{
    return o.getMovableType() == Ogre::BillboardChainFactory::FACTORY_TYPE_NAME;
}
bool IsRibbonTrail(const Ogre::MovableObject& o)
{
    return o.getMovableType() == Ogre::RibbonTrailFactory::FACTORY_TYPE_NAME;
}
// Projectors draw through frustums that are no cameras.
bool IsProjectorFrustum(const Ogre::MovableObject& o) { return o.getMovableType() == "Frustum"; }

/// The Ogre object behind an API object of this module; another module's
/// object throws E_ITEM_NOT_FOUND naming the operation.
template <class W, class I>
auto OgreOf(I* api, const char* operation)
{
    // A dynamic_cast of a null pointer gives null, so a null argument ends in the same error as an
    // object of another family. The callers pass the result straight to Ogre and need no null test
    // of their own.
    W* wrapper = dynamic_cast<W*>(api);
    // The error carries the name of the public operation, not of this helper: for
    // AttachLightToBone it reads "TorvaneApi::CEntity::AttachLightToBone".
    if (wrapper == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Not a scene object of the graphics module", kClass + operation,
                            Core::kGraphicsApiSource, __LINE__);
    return wrapper->GetOgreObject();
}

/// True when the object hangs on a tag point of the bone: the bone is
/// known by the API object its Ogre bone links to.
bool IsOnBone(const Ogre::MovableObject& object, IBone& bone)
{
    // Ogre hangs an object on a bone through a tag point, which is a child node of the bone. The
    // way from object to bone is therefore two steps up: parent node, then that node's parent.
    // Either step may be null, and then the object counts as not on the bone.
    const Ogre::Node* tagPoint = object.getParentNode();
    const Ogre::Node* parent = tagPoint ? tagPoint->getParent() : nullptr;
    // The argument is cast to the base interface the link is compared as, so both sides are
    // pointers of one type. Without a common base, two pointers to the same object could differ
    // under multiple inheritance. A bone whose Ogre object links to no API object, or to a
    // different one, does not match.
    return parent != nullptr &&
           Prismane::GetApiLink(parent->getUserObjectBindings()) == static_cast<Core::IBaseApiInterface*>(&bone);
}

/// The facade's projector of that name, or null when it has none.
IProjector* ProjectorNamed(IGraphicsInterface* facade, const std::string& name)
{
    // The result is also null when the facade itself is null, so callers handle a lost facade and
    // an unknown name with one test.
    return facade != nullptr && facade->HasProjector(name) ? facade->ProjectorGet(name) : nullptr;
}

/// The group numbers the render-queue options list, in order.
const int kRenderQueueGroups[] = {0, 5, 10, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90, 95, 100, 105};

}

CMeshInstance::CMeshInstance(Ogre::Entity* entity, const FacadeRef& theFacade)
    : CMovableWrapper(entity, theFacade, Core::BOT_ENTITY)
{
}

// Defined in this file, where the header of CSkeletonInstance is included: destroying the
// unique_ptrs in `skeletons` needs the complete type.
CMeshInstance::~CMeshInstance() = default;

// ---- properties ---------------------------------------------------------------

const Core::CPropertyTable& CMeshInstance::ClassProperties()
{
    // Built on the first call and then shared by the mesh instances for the rest of the program.
    // The rows capture nothing and get the instance as a parameter, so one table can serve them
    // all. C++ makes the initialisation of a local static run once even when threads race for it.
    static const Core::CPropertyTable table = BuildPropertyTable();
    return table;
}

Core::CPropertyTable CMeshInstance::BuildPropertyTable()
{
    // In the rows below, M is the instance being read or written. A Linked row takes a getter and
    // a setter, with nullptr where there is no setter; a Stored row has neither, just a name, a
    // type, flags, a description and in places a starting text.
    typedef CMeshInstance M;
    Core::CPropertyTableBuilder<M> builder("TorvaneApi::CEntity", Core::kGraphicsApiSource);
    builder
        .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the mesh instance",
                [](M& m) { return m.GetOgreObject()->getName(); }, nullptr)
        .Linked("Mesh", Core::CPT_STRING, T::READ_ONLY, "The name of the mesh resource base of this mesh instance",
                [](M& m) {
                    // An entity without a mesh gives the empty text rather than a null
                    // dereference.
                    const Ogre::MeshPtr& mesh = m.GetOgreObject()->getMesh();
                    return mesh ? mesh->getName() : std::string();
                },
                nullptr)
        .Linked("LightMask", Core::CPT_INT, T::WRITABLE,
                "The light mask set for this mesh instance. This will filter what lights affect this object",
                [](M& m) { return Int(static_cast<int>(m.GetLightMask())); },
                [](M& m, const std::string& text) {
                    // Whole integers only ("1e308" is no mask); the empty text is 0, as it always was.
                    const int mask = text.empty() ? 0
                                                  : Core::ValueGuard::IntegerText<int>(
                                                        text, [] { return MeshInstanceFunction("LightMask"); });
                    // The mask travels as a signed int in both directions. A mask of 0xFFFFFFFF
                    // reads as -1, and -1 cast back to unsigned int is 0xFFFFFFFF again, so the
                    // bits survive a round trip. Parsing as unsigned here alone would break texts
                    // that the getter writes.
                    m.SetLightMask(static_cast<unsigned int>(mask));
                })
        .Linked("Render_queue_group", Core::CPT_STRING, T::WRITABLE,
                "The render group of this mesh instance. The render groups are defining ways of rendering groups of "
                "objects in a particular order with respect to other groups. Useful prioritizing transparent objects "
                "which cant otherwise respect correct transparency",
                [](M& m) { return GetStringFromRenderQueueGroup(m.GetOgreObject()->getRenderQueueGroup()); },
                [](M& m, const std::string& text) {
                    // Ogre holds the group in one byte, hence the cast. The text is turned into a
                    // number by the counterpart of the function the getter uses, so the two must
                    // change together.
                    m.GetOgreObject()->setRenderQueueGroup(static_cast<std::uint8_t>(GetRenderQueueGroupFromString(text)));
                });
    // The chain is interrupted so that the options can come from the same number-to-text function
    // as the getter; the texts offered then match the texts read. The loop has to stay directly
    // after the Render_queue_group row, before the next row is begun, because the options belong
    // to the row last added. It adds 16 entries, from group 0 to group 105.
    for (int group : kRenderQueueGroups)
        builder.Options({GetStringFromRenderQueueGroup(group).c_str()});
    builder
        // Reads "True" whatever was written: the sub-entities keep the real flags.
        .Linked("Override_polygon_mode", Core::CPT_STRING, T::WRITABLE,
                "The polygon mode to draw for this mesh instance. This will override the material settings on this "
                "matter",
                [](M&) { return MeshInstanceBool(true); },
                [](M& m, const std::string& text) { m.SetPolygonModeOverrideable(Core::PropertyText::ToBool(text)); })
        .Options({"False", "True"})
        .Linked("Rendering_distance", Core::CPT_FLOAT, T::WRITABLE,
                "The distance from the camera at which the mesh instance will not be rendered. Useful in defining "
                "large visible areas and prioritize how far each mesh instance can be seen",
                [](M& m) { return Prismane::FixedText(m.GetOgreObject()->getRenderingDistance(), 5, 10); },
                [](M& m, const std::string& text) {
                    // Zero is allowed, not just positive numbers, because Ogre takes a rendering
                    // distance of 0 as no limit. A negative or non-finite number is refused before
                    // the entity changes.
                    m.GetOgreObject()->setRenderingDistance(
                        MeshInstanceReal(text, "Rendering_distance", Core::ValueGuard::NotNegative()));
                })
        .Linked("Parent_node", Core::CPT_STRING, T::READ_ONLY, "The parent node for this mesh instance",
                [](M& m) -> std::string {
                    // A tag point is no scene node: an instance on a bone names none.
                    auto* node = dynamic_cast<Ogre::SceneNode*>(m.GetOgreObject()->getParentNode());
                    return node ? node->getName() : std::string();
                },
                nullptr)
        // Write-only: the sub-entities may each have another material.
        .Linked("Material", Core::CPT_MATERIAL, T::WRITABLE,
                "The material set for this mesh instance. Note that this property is only used to automatically set "
                "the material for all submeshes of the mesh instance but for finer control you should go to each "
                "submesh instance and set it separately",
                [](M&) { return std::string(); },
                [](M& m, const std::string& text) {
                    // The getter answers with the empty text, so writing back what was read must
                    // leave the materials alone. Without this test, such a round trip would pass
                    // an empty material name on to the sub-entities.
                    if (!text.empty())
                        m.SetMaterialName(text);
                })
        .Stored("Static_mesh_parent", Core::CPT_STRING, T::READ_ONLY,
                "The static mesh parent if available. When rendering a large quantity of static mesh instances is "
                "better to group them into static meshes which will render them all at once")
        .Linked("Submeshes_number", Core::CPT_INT, T::READ_ONLY, "The number of submeshes this mesh instance contains",
                [](M& m) { return Int(static_cast<int>(m.GetOgreObject()->getNumSubEntities())); }, nullptr)
        .Linked("Display_skeleton", Core::CPT_BOOL, T::HIDDEN | T::NOT_SERIALIZED, "",
                [](M& m) { return MeshInstanceBool(m.GetOgreObject()->getDisplaySkeleton()); },
                [](M& m, const std::string& text) {
                    m.GetOgreObject()->setDisplaySkeleton(Core::PropertyText::ToBool(text));
                })
        // The bias is applied, never read back: the factor always shows 1.
        // Ogre asserts on a factor that is not above zero.
        .Collection("Mesh_LOD_bias")
        .Linked("Factor", Core::CPT_FLOAT, T::WRITABLE, "The LOD factor for this specific mesh",
                [](M&) { return std::string("1"); },
                [](M& m, const std::string& text) {
                    // The name joins the collection and the row, so an error points to the Factor
                    // inside Mesh_LOD_bias.
                    const float factor = MeshInstanceReal(text, "Mesh_LOD_bias_Factor", Core::ValueGuard::Positive());
                    // The pair 0 and 99 leaves the choice of level practically unbounded: Ogre
                    // counts levels from 0, the most detailed, upwards. Writing this row therefore
                    // also replaces a narrower range set earlier through SetMeshLodBias.
                    m.GetOgreObject()->setMeshLodBias(factor, 0, 99);
                })
        .Initial("1")
        .EndCollection()
        .Linked("Cast_shadows", Core::CPT_STRING, T::WRITABLE,
                "Tells whether or not this mesh instance will cast shadows",
                [](M& m) { return MeshInstanceBool(m.GetOgreObject()->getCastShadows()); },
                [](M& m, const std::string& text) {
                    m.GetOgreObject()->setCastShadows(Core::PropertyText::ToBool(text));
                })
        .Options({"False", "True"})
        .Linked("Normalise_normals", Core::CPT_STRING, T::HIDDEN,
                "Tells whether or not this mesh instance will allow normals to be normalized with each rendering "
                "operation. This is useful in cases when the parent node is scalled and in order to have propert "
                "lighting the mesh instances attached to that node needs to be also",
                [](M&) { return MeshInstanceBool(false); }, nullptr)
        .Options({"False", "True"})
        .Linked("Hardware_animation_enabled", Core::CPT_STRING, T::WRITABLE,
                "Tells whether or not this mesh instance runs animation code in hardware",
                [](M& m) { return MeshInstanceBool(m.GetOgreObject()->isHardwareAnimationEnabled()); }, nullptr)
        .Options({"False", "True"})
        .Linked("Has_vertex_animation", Core::CPT_STRING, T::READ_ONLY,
                "Tells if this mesh instance has vertex animations",
                [](M& m) { return MeshInstanceBool(m.GetOgreObject()->hasVertexAnimation()); }, nullptr)
        .Options({"False", "True"})
        .Linked("Has_skeleton", Core::CPT_STRING, T::READ_ONLY,
                "Tells whether or not this mesh instance has a skeleton. If it doesn't it still can be animated since "
                "it can have vertex or pose animations which don't need a skeleton to animate",
                [](M& m) { return MeshInstanceBool(m.GetOgreObject()->hasSkeleton()); }, nullptr)
        .Options({"False", "True"})
        .Linked("Shares_skeleton_instance", Core::CPT_STRING, T::READ_ONLY,
                "Tells whether or not this mesh instance shares skeleton with other mesh instances",
                [](M& m) { return MeshInstanceBool(m.GetOgreObject()->sharesSkeletonInstance()); }, nullptr)
        .Options({"False", "True"})
        // A count under a boolean type: scene files carry the number.
        .Linked("Manual_LOD_levels_loaded", Core::CPT_BOOL, T::READ_ONLY,
                "Tells whether or not this mesh instance has manual LOD levels loaded. You can easily load separate "
                "mesh instances for each LOD level you define this way being able to control way better the quality "
                "of each level",
                [](M& m) { return Int(static_cast<int>(m.GetOgreObject()->getNumManualLodLevels())); }, nullptr)
        .Linked("Attached", Core::CPT_STRING, T::READ_ONLY,
                "Tells whether or not this mesh instance is attached to a node",
                [](M& m) { return MeshInstanceBool(m.GetOgreObject()->isAttached()); }, nullptr)
        .Options({"False", "True"})
        .Linked("Visible", Core::CPT_STRING, T::WRITABLE, "Tells whether or not this mesh instance is visible",
                [](M& m) { return MeshInstanceBool(m.GetOgreObject()->getVisible()); },
                [](M& m, const std::string& text) { m.GetOgreObject()->setVisible(Core::PropertyText::ToBool(text)); })
        .Options({"False", "True"})
        .Linked("Use_collision", Core::CPT_STRING, T::READ_ONLY | T::HIDDEN, "",
                [](M&) { return MeshInstanceBool(false); }, nullptr)
        .Options({"False", "True"})
        .Linked("Skeleton_name", Core::CPT_SKELETON, T::WRITABLE,
                "This is the name of the skeleton resource used by this mesh instance",
                [](M& m) {
                    // Ogre gives a null skeleton for an entity whose mesh has none; the row then
                    // reads as empty instead of failing as GetSkeleton does.
                    const Ogre::SkeletonInstance* skeleton = m.GetOgreObject()->getSkeleton();
                    return skeleton ? skeleton->getName() : std::string();
                },
                nullptr)
        .Stored("Selectable", Core::CPT_BOOL, T::READ_ONLY, "Tells whether or not this mesh instance is selectable",
                "true")
        .Stored("Prefab_state", Core::CPT_STRING, T::HIDDEN | T::NOT_SERIALIZED, "", "False")
        .Stored("Component", Core::CPT_BOOL, T::READ_ONLY,
                "Tells whether or not this object has a component attached. If it has then it can attach to logical "
                "behaviors, actors and run scripted code",
                "False")
        .DefaultOption(0);
    return builder.Build();
}

Core::CBase* CMeshInstance::Clone(const std::string& name, Core::CBase*)
{
    // Declared outside the try block so that just Ogre's own cloning is translated; failures while
    // linking or copying values pass as they are.
    Ogre::Entity* copy = nullptr;
    try
    {
        copy = GetOgreObject()->clone(name);
    }
    catch (const Ogre::Exception& e)
    {
        // Whatever made Ogre refuse, the code is E_ALREADY_EXISTS, the typical case being a name
        // already used in the scene. The real reason is in the description, so callers should not
        // conclude from the code alone that the name was taken.
        Core::ThrowApiError(Core::E_ALREADY_EXISTS, "CGraphicsAPIInterface - " + e.getDescription(), kClass + "Clone",
                            Core::kGraphicsApiSource, __LINE__);
    }
    // The Ogre copy has to get its API object first, because CopyCloneValues works between two API
    // objects. Ogre's clone knows nothing of the values kept on the API side, which is why they
    // are copied in a step of their own. The second parameter of Clone is ignored.
    CMeshInstance* api = Prismane::LinkedObject<CMeshInstance>(copy, GetFacadeRef());
    Prismane::CopyCloneValues(*this, *api);
    return api;
}

// ---- mesh, sub-entities and materials -------------------------------------------

IMesh* CMeshInstance::GetMesh()
{
    // The table that links meshes to their API objects belongs to the facade, so without the
    // facade there is nowhere to look up or keep the link, even though the Ogre mesh may still be
    // there.
    auto* graphics = GetFacadeLinks();
    if (graphics == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "The graphics API object has gone", kClass + "GetMesh",
                            Core::kGraphicsApiSource, __LINE__);
    return Prismane::LinkedMesh(GetOgreObject()->getMesh(), graphics->GetSideLinks(), GetFacadeRef());
}

namespace
{

/// Ogre's refusal to give a sub-entity, as the mesh instance reports it.
[[noreturn]] void ThrowSubEntityError(const std::string& description, int line)
{
    // The line is a parameter so that the error shows the place of the caller, not of this helper.
    // Being marked noreturn, the helper also lets the value-returning methods below end in a call
    // to it without a return statement.
    Core::ThrowApiError(Core::E_ALREADY_EXISTS, "CGraphicsAPIInterface - " + description, "CEntity::GetSubEntity",
                        Core::kGraphicsApiSource, line);
}

}

// Finds the sub-entity by the name its sub-mesh has in the mesh. An unknown name makes Ogre throw,
// and the catch turns that into the same error that the overload by index raises, so both report a
// missing sub-entity alike.
ISubmeshInstance* CMeshInstance::GetSubMeshInstance(const std::string& name)
{
    try
    {
        return Prismane::FindOrMake<CSubEntity>(GetOgreObject()->getSubEntity(name), this);
    }
    catch (const Ogre::Exception& e)
    {
        ThrowSubEntityError(e.getDescription(), __LINE__);
    }
}

ISubmeshInstance* CMeshInstance::GetSubMeshInstance(unsigned short index)
{
    // Checked here: Ogre only asserts the index in some builds.
    if (index >= GetOgreObject()->getNumSubEntities())
        ThrowSubEntityError("Index out of bounds.", __LINE__);
    // Reached with an index from 0 to count - 1: with three sub-entities, 2 passes and 3 has
    // already been refused. The API object also gets this mesh instance as its owner.
    return Prismane::FindOrMake<CSubEntity>(GetOgreObject()->getSubEntity(index), this);
}

unsigned short CMeshInstance::GetSubMeshInstancesCount()
{
    // Ogre counts in size_t; the cast fits the interface, whose index parameter is an unsigned
    // short too.
    return static_cast<unsigned short>(GetOgreObject()->getNumSubEntities());
}

void CMeshInstance::SetSubMeshInstanceMaterialName(const std::string& material, short index)
{
    // An index outside the range is ignored without an error, unlike in GetSubMeshInstance, which
    // throws. Callers that need to know whether the material was set must compare with
    // GetSubMeshInstancesCount first.
    if (index < 0 || static_cast<size_t>(index) >= GetOgreObject()->getNumSubEntities())
        return;
    GetOgreObject()->getSubEntity(static_cast<size_t>(index))->setMaterialName(material);
}

void CMeshInstance::SetMeshLodBias(float factor, unsigned short maxDetailIndex, unsigned short minDetailIndex)
{
    // Ogre asserts on a factor that is not above zero, so zero, negative and non-finite factors
    // are refused first. The function name is passed as a lambda, so the string is built only if
    // the check calls for it.
    Core::ValueGuard::CheckFinite(factor, [&] { return MeshInstanceFunction("SetMeshLodBias"); }, Core::ValueGuard::Positive());
    // Mind the order: maxDetailIndex is the most detailed level allowed and so the smaller number.
    // With 1 and 3, a computed level 0 becomes 1 and a level 5 becomes 3. A factor above 1 keeps
    // the detailed levels in use longer, one below 1 drops them sooner.
    GetOgreObject()->setMeshLodBias(factor, maxDetailIndex, minDetailIndex);
}

void CMeshInstance::SetMaterialLodBias(float factor, unsigned short maxDetailIndex, unsigned short minDetailIndex)
{
    // Same rules and index order as SetMeshLodBias, but for the technique levels of the materials,
    // which Ogre chooses independently of the mesh levels.
    Core::ValueGuard::CheckFinite(factor, [&] { return MeshInstanceFunction("SetMaterialLodBias"); }, Core::ValueGuard::Positive());
    GetOgreObject()->setMaterialLodBias(factor, maxDetailIndex, minDetailIndex);
}

void CMeshInstance::SetPolygonModeOverrideable(bool overrideable)
{
    // Ogre hands the flag on to the entity's current sub-entities and keeps no value on the entity
    // itself, so a sub-entity changed separately afterwards keeps its own setting.
    GetOgreObject()->setPolygonModeOverrideable(overrideable);
}

// ---- bones --------------------------------------------------------------------------

ITagPoint* CMeshInstance::AttachToBone(const std::string& bone, Ogre::MovableObject* movable,
                                       const TorvaneMath::CQuaternion& orientation,
                                       const TorvaneMath::CVector3& position)
{
    // Refused offsets are reported under AttachToBone for whichever kind of object is attached,
    // while a refused object is reported under the public method's own name.
    const std::string function = MeshInstanceFunction("AttachToBone");
    // Both offsets are converted before Ogre is called, so a refused rotation or position leaves
    // nothing attached. Moving the conversion behind the attach would lose that.
    const Ogre::Quaternion offsetOrientation = Prismane::Rotation(orientation, function);
    const Ogre::Vector3 offsetPosition = Prismane::FiniteVector(position, function);
    // Ogre's refusals, such as an unknown bone, an entity without a skeleton or an object that is
    // already attached elsewhere, pass to the caller unchanged. The offsets are relative to the
    // bone.
    Ogre::TagPoint* tagPoint = GetOgreObject()->attachObjectToBone(bone, movable, offsetOrientation, offsetPosition);
    // The caller gets the tag point's API object, through which the attachment can be reached
    // later.
    return Prismane::LinkedObject<CTagPoint>(tagPoint, GetFacadeRef());
}

Ogre::MovableObject* CMeshInstance::ParticleSystemExObject(IParticleSystemEx* particleSystemEx) const
{
    // Their API objects belong to another family: the scene finds the
    // system by its name.
    if (particleSystemEx == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Not a scene object of the graphics module",
                            kClass + "ParticleSystemEx", Core::kGraphicsApiSource, __LINE__);
    // The lookup needs both the name and the movable type, since Ogre keeps a separate set of
    // names for each type. It searches the scene manager of this entity, so a system from another
    // scene is not found, and Ogre's own exception for that passes unchanged.
    return GetOgreObject()->_getManager()->getMovableObject(particleSystemEx->GetName(), kParticleSystemExType);
}

// The public attach methods differ just in how the argument becomes an Ogre object. That step runs
// while the arguments of AttachToBone are evaluated, so a null object or one of another family is
// refused before anything is attached.
ITagPoint* CMeshInstance::AttachManualObjectToBone(const std::string& bone, IManualObject* manualObject,
                                                   const TorvaneMath::CQuaternion& orientation,
                                                   const TorvaneMath::CVector3& position)
{
    return AttachToBone(bone, OgreOf<CManualObject>(manualObject, "AttachManualObjectToBone"), orientation, position);
}

ITagPoint* CMeshInstance::AttachMeshInstanceToBone(const std::string& bone, IMeshInstance* meshInstance,
                                                   const TorvaneMath::CQuaternion& orientation,
                                                   const TorvaneMath::CVector3& position)
{
    return AttachToBone(bone, OgreOf<CMeshInstance>(meshInstance, "AttachMeshInstanceToBone"), orientation, position);
}

ITagPoint* CMeshInstance::AttachParticleSystemExToBone(const std::string& bone, IParticleSystemEx* particleSystemEx,
                                                       const TorvaneMath::CQuaternion& orientation,
                                                       const TorvaneMath::CVector3& position)
{
    // Takes the object from the scene by name instead of through OgreOf, because no wrapper class
    // here holds this kind of system.
    return AttachToBone(bone, ParticleSystemExObject(particleSystemEx), orientation, position);
}

ITagPoint* CMeshInstance::AttachParticleSystemToBone(const std::string& bone, IParticleSystem* particleSystem,
                                                     const TorvaneMath::CQuaternion& orientation,
                                                     const TorvaneMath::CVector3& position)
{
    return AttachToBone(bone, OgreOf<CParticleSystem>(particleSystem, "AttachParticleSystemToBone"), orientation,
                        position);
}

ITagPoint* CMeshInstance::AttachBillboardSetToBone(const std::string& bone, IBillboardSet* billboardSet,
                                                   const TorvaneMath::CQuaternion& orientation,
                                                   const TorvaneMath::CVector3& position)
{
    return AttachToBone(bone, OgreOf<CBillboardSet>(billboardSet, "AttachBillboardSetToBone"), orientation, position);
}

ITagPoint* CMeshInstance::AttachLightToBone(const std::string& bone, ILight* light,
                                            const TorvaneMath::CQuaternion& orientation,
                                            const TorvaneMath::CVector3& position)
{
    return AttachToBone(bone, OgreOf<CLight>(light, "AttachLightToBone"), orientation, position);
}

ITagPoint* CMeshInstance::AttachCameraToBone(const std::string& bone, ICamera* camera,
                                             const TorvaneMath::CQuaternion& orientation,
                                             const TorvaneMath::CVector3& position)
{
    return AttachToBone(bone, OgreOf<CCamera>(camera, "AttachCameraToBone"), orientation, position);
}

ITagPoint* CMeshInstance::AttachBillboardChainToBone(const std::string& bone, IBillboardChain* billboardChain,
                                                     const TorvaneMath::CQuaternion& orientation,
                                                     const TorvaneMath::CVector3& position)
{
    return AttachToBone(bone, OgreOf<CBillboardChain>(billboardChain, "AttachBillboardChainToBone"), orientation,
                        position);
}

ITagPoint* CMeshInstance::AttachRibbonTrailToBone(const std::string& bone, IRibbonTrail* ribbonTrail,
                                                  const TorvaneMath::CQuaternion& orientation,
                                                  const TorvaneMath::CVector3& position)
{
    return AttachToBone(bone, OgreOf<CRibbonTrail>(ribbonTrail, "AttachRibbonTrailToBone"), orientation, position);
}

ITagPoint* CMeshInstance::AttachProjectorToBone(const std::string& bone, IProjector* projector,
                                                const TorvaneMath::CQuaternion& orientation,
                                                const TorvaneMath::CVector3& position)
{
    // The projector's frustum is what hangs on the bone; the projector
    // manager's item keeps owning it.
    return AttachToBone(bone, OgreOf<CProjector>(projector, "AttachProjectorToBone"), orientation, position);
}

Ogre::MovableObject* CMeshInstance::DetachNamed(const std::string& name)
{
    // Ogre's detach by name may answer another attached object (the one
    // moved into the freed place): find the object first, detach it by
    // pointer. An unknown name gets Ogre's own refusal.
    for (Ogre::MovableObject* attached : GetOgreObject()->getAttachedObjects())
        if (attached->getName() == name)
        {
            // Detaching changes the container this loop walks through, so its iterators may not be
            // used afterwards. The method has to return at once; to detach several objects, the
            // matches would have to be collected first.
            GetOgreObject()->detachObjectFromBone(attached);
            return attached;
        }
    // Reached when no attached object has the name. Ogre then throws, so the return serves mainly
    // to complete the function.
    return GetOgreObject()->detachObjectFromBone(name);
}

// Detaches by name and answers with the API object of the expected kind W. W and isKind have to
// describe the same Ogre type, because the downcast relies on the test. The detaching comes before
// the test: an object of another kind is off the bone by then, and null tells the caller that it
// was not the kind asked for.
template <class W>
W* CMeshInstance::DetachWrapped(const std::string& name, KindTest isKind)
{
    // O is the Ogre class that W wraps, taken from the return type of its GetOgreObject: for
    // CMeshInstance it is Ogre::Entity. A new wrapper class thus needs no extra type parameter.
    typedef typename std::remove_pointer<decltype(std::declval<W&>().GetOgreObject())>::type O;
    Ogre::MovableObject* detached = DetachNamed(name);
    if (!isKind(*detached))
        return nullptr;
    // The test above makes this static_cast valid; Ogre only gave back the base class pointer.
    return Prismane::LinkedObject<W>(static_cast<O*>(detached), GetFacadeRef());
}

IManualObject* CMeshInstance::DetachManualObjectFromBone(const std::string& name)
{
    return DetachWrapped<CManualObject>(name, IsManualObject);
}

IMeshInstance* CMeshInstance::DetachMeshInstanceFromBone(const std::string& name)
{
    return DetachWrapped<CMeshInstance>(name, IsEntity);
}

IParticleSystemEx* CMeshInstance::DetachParticleSystemExFromBone(const std::string& name)
{
    // No kind test and no wrapper creation here: these systems get their API objects elsewhere, so
    // the existing link is followed. The dynamic_cast gives null when the linked object does not
    // offer the extended interface, with the object detached all the same.
    Ogre::MovableObject* detached = DetachNamed(name);
    return dynamic_cast<IParticleSystemEx*>(Prismane::FindLinkedMovable(detached));
}

IParticleSystem* CMeshInstance::DetachParticleSystemFromBone(const std::string& name)
{
    return DetachWrapped<CParticleSystem>(name, IsParticleSystem);
}

IBillboardSet* CMeshInstance::DetachBillboardSetFromBone(const std::string& name)
{
    return DetachWrapped<CBillboardSet>(name, IsBillboardSet);
}

ILight* CMeshInstance::DetachLightFromBone(const std::string& name) { return DetachWrapped<CLight>(name, IsLight); }

ICamera* CMeshInstance::DetachCameraFromBone(const std::string& name) { return DetachWrapped<CCamera>(name, IsCamera); }

IProjector* CMeshInstance::DetachProjectorFromBone(const std::string& name)
{
    // DetachNamed is not needed, since Ogre's returned object is not used: the projector is found
    // again by name in the facade. This works because the frustum on the bone bears the
    // projector's name. The detach happens before the lookup, so the error below does not mean
    // that the attachment is still in place.
    GetOgreObject()->detachObjectFromBone(name);
    IProjector* projector = ProjectorNamed(GetFacade(), name);
    if (projector == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND,
                            "No projector with the specified name attached to a bone of this entity",
                            kClass + "DetachProjectorFromBone", Core::kGraphicsApiSource, __LINE__);
    return projector;
}

IBillboardChain* CMeshInstance::DetachBillboardChainFromBone(const std::string& name)
{
    return DetachWrapped<CBillboardChain>(name, IsBillboardChain);
}

IRibbonTrail* CMeshInstance::DetachRibbonTrailFromBone(const std::string& name)
{
    return DetachWrapped<CRibbonTrail>(name, IsRibbonTrail);
}

// Most overloads of DetachObjectFromBone work by pointer, so objects of different kinds with the
// same name cannot be confused. The argument goes through the same check as on attaching: null or
// an object of another family throws E_ITEM_NOT_FOUND.
void CMeshInstance::DetachObjectFromBone(IRibbonTrail* ribbonTrail)
{
    GetOgreObject()->detachObjectFromBone(OgreOf<CRibbonTrail>(ribbonTrail, "DetachObjectFromBone"));
}

void CMeshInstance::DetachObjectFromBone(IBillboardChain* billboardChain)
{
    GetOgreObject()->detachObjectFromBone(OgreOf<CBillboardChain>(billboardChain, "DetachObjectFromBone"));
}

void CMeshInstance::DetachObjectFromBone(IProjector* projector)
{
    // GetName is called on the interface directly, without OgreOf, so null has to be refused here.
    if (projector == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Not a scene object of the graphics module",
                            kClass + "DetachObjectFromBone", Core::kGraphicsApiSource, __LINE__);
    // Goes by name, as DetachProjectorFromBone does: the attached object is the frustum, which is
    // known on the bone by the projector's name.
    GetOgreObject()->detachObjectFromBone(projector->GetName());
}

void CMeshInstance::DetachObjectFromBone(ICamera* camera)
{
    GetOgreObject()->detachObjectFromBone(OgreOf<CCamera>(camera, "DetachObjectFromBone"));
}

void CMeshInstance::DetachObjectFromBone(ILight* light)
{
    GetOgreObject()->detachObjectFromBone(OgreOf<CLight>(light, "DetachObjectFromBone"));
}

void CMeshInstance::DetachObjectFromBone(IBillboardSet* billboardSet)
{
    GetOgreObject()->detachObjectFromBone(OgreOf<CBillboardSet>(billboardSet, "DetachObjectFromBone"));
}

void CMeshInstance::DetachObjectFromBone(IParticleSystem* particleSystem)
{
    GetOgreObject()->detachObjectFromBone(OgreOf<CParticleSystem>(particleSystem, "DetachObjectFromBone"));
}

void CMeshInstance::DetachObjectFromBone(IMeshInstance* meshInstance)
{
    GetOgreObject()->detachObjectFromBone(OgreOf<CMeshInstance>(meshInstance, "DetachObjectFromBone"));
}

void CMeshInstance::DetachObjectFromBone(IParticleSystemEx* particleSystemEx)
{
    // The system is looked up in the scene by its name and then detached by pointer; the helper
    // also refuses null.
    GetOgreObject()->detachObjectFromBone(ParticleSystemExObject(particleSystemEx));
}

void CMeshInstance::DetachObjectFromBone(IManualObject* manualObject)
{
    GetOgreObject()->detachObjectFromBone(OgreOf<CManualObject>(manualObject, "DetachObjectFromBone"));
}

// Collects the attached objects of one kind as API objects, in the order Ogre keeps them. A null
// bone means no filter: with one light on a hand and one on a head, null gives both and the hand
// bone gives one. No match gives an empty list, not an error. As in DetachWrapped, W and isKind
// must belong together.
template <class W, class I>
std::vector<I*> CMeshInstance::BoneAttached(IBone* bone, KindTest isKind)
{
    typedef typename std::remove_pointer<decltype(std::declval<W&>().GetOgreObject())>::type O;
    std::vector<I*> found;
    for (Ogre::MovableObject* attached : GetOgreObject()->getAttachedObjects())
    {
        // Has to come before the static_cast below, since the attached objects are of mixed types.
        if (!isKind(*attached))
            continue;
        // Fetched before the bone is compared, so objects of this kind on other bones are linked
        // to an API object too, even though they are left out of the result.
        W* wrapper = Prismane::LinkedObject<W>(static_cast<O*>(attached), GetFacadeRef());
        if (bone == nullptr || IsOnBone(*attached, *bone))
            found.push_back(wrapper);
    }
    return found;
}

std::vector<IManualObject*> CMeshInstance::GetBoneAttachedManualObjects(IBone* bone)
{
    return BoneAttached<CManualObject, IManualObject>(bone, IsManualObject);
}

std::vector<IMeshInstance*> CMeshInstance::GetBoneAttachedMeshInstances(IBone* bone)
{
    return BoneAttached<CMeshInstance, IMeshInstance>(bone, IsEntity);
}

std::vector<IParticleSystem*> CMeshInstance::GetBoneAttachedParticleSystems(IBone* bone)
{
    return BoneAttached<CParticleSystem, IParticleSystem>(bone, IsParticleSystem);
}

std::vector<IBillboardSet*> CMeshInstance::GetBoneAttachedBillboardSets(IBone* bone)
{
    return BoneAttached<CBillboardSet, IBillboardSet>(bone, IsBillboardSet);
}

std::vector<ILight*> CMeshInstance::GetBoneAttachedLights(IBone* bone)
{
    return BoneAttached<CLight, ILight>(bone, IsLight);
}

std::vector<ICamera*> CMeshInstance::GetBoneAttachedCameras(IBone* bone)
{
    return BoneAttached<CCamera, ICamera>(bone, IsCamera);
}

std::vector<IProjector*> CMeshInstance::GetBoneAttachedProjectors(IBone* bone)
{
    // BoneAttached does not fit here: the attached object is a bare frustum, and its projector is
    // found through the facade by name, not through a link on the frustum. The meaning of a null
    // bone is the same as there.
    std::vector<IProjector*> found;
    for (Ogre::MovableObject* attached : GetOgreObject()->getAttachedObjects())
        if (IsProjectorFrustum(*attached) && (bone == nullptr || IsOnBone(*attached, *bone)))
            found.push_back(ProjectorNamed(GetFacade(), attached->getName()));
    return found;
}

std::vector<IBillboardChain*> CMeshInstance::GetBoneAttachedBillboardChains(IBone* bone)
{
    return BoneAttached<CBillboardChain, IBillboardChain>(bone, IsBillboardChain);
}

std::vector<IRibbonTrail*> CMeshInstance::GetBoneAttachedRibbonTrails(IBone* bone)
{
    return BoneAttached<CRibbonTrail, IRibbonTrail>(bone, IsRibbonTrail);
}

// ---- LOD, animation and skeleton sharing --------------------------------------------

void CMeshInstance::SetGenerateTangents(const std::string& mesh)
{
    // Shadowed buffers: the tangents are built from the copies in memory.
    Ogre::MeshPtr loaded = Ogre::MeshManager::getSingleton().load(
        mesh, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY,
        Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true, true);
    // Both numbers are filled in by Ogre's suggestion: the texture coordinate set to read from and
    // the index of the tangent element to write. The zeros are just starting values.
    unsigned short sourceSet = 0;
    unsigned short index = 0;
    // The suggestion answers true when the mesh already has tangents, so a second call for the
    // same mesh builds nothing. The three false arguments turn off splitting of mirrored faces,
    // splitting of rotated faces and storing parity in w. The work is done on the shared mesh
    // resource named by the argument, not on this entity, so other instances of that mesh see the
    // tangents as well.
    if (!loaded->suggestTangentVectorBuildParams(Ogre::VES_TANGENT, sourceSet, index))
        loaded->buildTangentVectors(Ogre::VES_TANGENT, sourceSet, index, false, false, false);
}

IMeshInstance* CMeshInstance::GetManualLODLevel(short index)
{
    // Checked here: Ogre only asserts the index in some builds.
    if (index < 0 || static_cast<size_t>(index) >= GetOgreObject()->getNumManualLodLevels())
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Manual LOD level index out of bounds",
                            kClass + "GetManualLODLevel", Core::kGraphicsApiSource, __LINE__);
    // The level is an entity of its own and gets its own API object. Whatever Ogre still throws
    // behind the index check is reported with the same code as a bad index, so callers have one
    // error to handle.
    return Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, kClass + "GetManualLODLevel", [&] {
        return Prismane::LinkedObject<CMeshInstance>(GetOgreObject()->getManualLodLevel(static_cast<size_t>(index)),
                                                     GetFacadeRef());
    });
}

ISkeletonInstance* CMeshInstance::GetSkeleton()
{
    // Asked from Ogre on each call rather than remembered, because sharing a skeleton with another
    // entity can replace it.
    Ogre::SkeletonInstance* skeleton = GetOgreObject()->getSkeleton();
    if (skeleton == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "The mesh instance has no skeleton", kClass + "GetSkeleton",
                            Core::kGraphicsApiSource, __LINE__);
    // One API object is kept per Ogre skeleton, matched by address: repeated calls give the same
    // pointer while the entity keeps its skeleton, and a different skeleton gets a new one.
    for (const std::unique_ptr<CSkeletonInstance>& made : skeletons)
        if (made->GetOgreObject() == skeleton)
            return made.get();
    // The mesh instance owns these objects, so callers must not delete them or use them after it
    // is gone. The vector holds unique_ptrs, not the objects themselves, so pointers handed out
    // earlier stay valid when it grows.
    skeletons.push_back(std::make_unique<CSkeletonInstance>(skeleton, GetFacadeRef(), this));
    return skeletons.back().get();
}

void CMeshInstance::AddSoftwareAnimationRequest(bool normalsAlso)
{
    // Ogre counts these requests, so each one needs a matching removal with the same flag. After
    // two requests with true and one removal with true, one request is still active and the
    // software animation goes on.
    GetOgreObject()->addSoftwareAnimationRequest(normalsAlso);
}

void CMeshInstance::RemoveSoftwareAnimationRequest(bool normalsAlso)
{
    // Ogre throws when there is no request left to remove, or when normals are to be removed
    // without a request that included them; that exception passes unchanged.
    GetOgreObject()->removeSoftwareAnimationRequest(normalsAlso);
}

void CMeshInstance::ShareSkeletonInstanceWith(IMeshInstance* other)
{
    // This entity takes over the skeleton instance of the other one, so both move with the same
    // bones. Ogre refuses when their meshes do not use the same skeleton. Afterwards GetSkeleton
    // follows the new Ogre pointer, so a skeleton API object fetched before the call should be
    // fetched again.
    GetOgreObject()->shareSkeletonInstanceWith(OgreOf<CMeshInstance>(other, "ShareSkeletonInstanceWith"));
}

IAnimationsCollection* CMeshInstance::GetAnimationsCollection()
{
    // The facade keeps the animation manager and the collections' API
    // objects: a registered entity gives its collection, another one is
    // registered now (null when it has no animations).
    IAnimationsCollection* collection = nullptr;
    // Registration is asked first so that an entity already known keeps its existing collection.
    // Without a facade the pointer stays null and ends in the same error as an entity without
    // animations, so the returned pointer is never null.
    if (IGraphicsInterface* graphics = GetFacade())
        collection = graphics->AnimationIsMeshInstanceRegistered(this) ? graphics->AnimationGetCollection(this)
                                                                      : graphics->AnimationRegisterMeshInstance(this);
    if (collection == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND,
                            "The specified entity is not animated thus it cannot have an animation collection",
                            kClass + "GetAnimationsCollection", Core::kGraphicsApiSource, __LINE__);
    return collection;
}

void CMeshInstance::SetRenderQueueGroup(unsigned short group)
{
    // The cast keeps the low eight bits, the size of Ogre's group number: 100 stays 100, while 300
    // arrives as 44. Unlike the Render_queue_group row, this takes the number directly, so groups
    // between the listed ones can be set too.
    GetOgreObject()->setRenderQueueGroup(static_cast<std::uint8_t>(group));
}

}
