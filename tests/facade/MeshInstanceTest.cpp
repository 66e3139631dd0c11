// The mesh instance's API object on a headless scene manager: its property
// table, its sub-mesh instances and materials, objects hung on its bones,
// its clone, the animation collection, and the API objects going with the
// Ogre objects.

#include "tests/support/HeadlessOgre.h"
#include "tests/support/RefusedRows.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/ThrownException.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/MeshInstance.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/SubEntity.h"

#include <Core/CoreException.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::CMeshInstance;
using TorvaneApi::CSubEntity;
using TorvaneApi::IBone;

/// API objects that count their deletions, linked before the mesh instance
/// is asked: it hands them out as its own.
int destroyedWrappers = 0;

// Inherits the base constructors, so Prismane::LinkedObject can build it where it would build a
// plain CMeshInstance. It shares one counter with CCountedSubEntity, so a test reads a single
// total for both kinds.
class CCountedMeshInstance : public CMeshInstance
{
public:
    using CMeshInstance::CMeshInstance;
    // The override compiles only while the base destructor is virtual, and that is also what makes
    // the count rise when the object is deleted through a base pointer.
    ~CCountedMeshInstance() override { ++destroyedWrappers; }
};

// The sub-entity counterpart. Prismane::FindOrMake builds it over an Ogre sub-entity, with the
// mesh instance as parent.
class CCountedSubEntity : public CSubEntity
{
public:
    using CSubEntity::CSubEntity;
    ~CCountedSubEntity() override { ++destroyedWrappers; }
};

// Each test gets its own Ogre root, scene and facade, so names such as "Hero" can be used again
// from one test to the next.
class MeshInstanceTest : public ::testing::Test
{
protected:
    // The facade takes only the manager's address here. The body runs after all the members are
    // built, and it sets the default scene manager before any test can add an object. "Body" is
    // the skinned mesh with two sub-meshes, "Cube" the one without a skeleton.
    MeshInstanceTest() : facade(&manager, manager.GetRenderCriticalSection())
    {
        manager.SetDefaultSceneManager(ogre.Scene());
        fixtures.Keep(TestSupport::MakeSkinnedMesh("Body"));
        fixtures.Keep(TestSupport::MakeSharedCubeMesh("Cube"));
    }

    Ogre::SceneManager& Scene() { return *ogre.Scene(); }

    /// A new mesh instance of the mesh, made through the facade.
    CMeshInstance* Add(const std::string& name, const std::string& mesh = "Body")
    {
        // The facade returns an interface, and the cast gives null if its object is not a
        // CMeshInstance. A name must be free in the scene, so a loop that adds "Hero" again has to
        // destroy the previous one first.
        return dynamic_cast<CMeshInstance*>(facade.MeshInstanceAdd(name, mesh));
    }

    /// The API object of a movable object the scene made by itself.
    template <class I>
    I* Wrap(Ogre::MovableObject* object)
    {
        return dynamic_cast<I*>(Prismane::LinkedMovable(object, facade.GetFacadeRef()));
    }

    // Members are built from top to bottom and destroyed the other way round. The facade therefore
    // goes first, while the manager, the meshes and Ogre itself still exist.
    TestSupport::CHeadlessOgre ogre;
    TestSupport::CMeshFixtures fixtures;
    Prismane::CGraphicApplicationManager manager;
    TorvaneApi::CGraphicsAPIInterface facade;
};

TEST_F(MeshInstanceTest, PropertiesByNameReadAndWriteTheEntity)
{
    // Each row writes one text and names the text that must be read back. Equal texts mean the
    // value is taken over. Different ones mean that it is ignored, converted or kept elsewhere:
    // "Submeshes_number" still reads 2 after "5", because the mesh has two sub-meshes, and a
    // distance of "100" comes back with a leading space and five decimals.
    const struct
    {
        const char* collection;   // null: the mesh instance's top level
        const char* name;
        // Null skips the write, so the row checks the initial value alone, as "Selectable" does.
        const char* written;
        const char* read;
    } cases[] = {
        {nullptr, "Name", "Other", "Hero"},   // read-only: writes are ignored
        {nullptr, "Mesh", "Cube", "Body"},
        {nullptr, "LightMask", "7", "7"},
        {nullptr, "Render_queue_group", "Render_queue_7", "Render_queue_7"},
        {nullptr, "Override_polygon_mode", "False", "True"},   // the sub-entities keep the real flags
        {nullptr, "Rendering_distance", "100", " 100.00000"},
        {nullptr, "Parent_node", "Holder", ""},
        {nullptr, "Material", "BaseWhite", ""},
        {nullptr, "Static_mesh_parent", "Batch", "Batch"},
        {nullptr, "Submeshes_number", "5", "2"},
        {nullptr, "Display_skeleton", "True", "True"},
        {"Mesh_LOD_bias", "Factor", "2.5", "1"},
        {nullptr, "Cast_shadows", "False", "False"},
        {nullptr, "Normalise_normals", "True", "False"},
        {nullptr, "Has_vertex_animation", "True", "False"},
        {nullptr, "Has_skeleton", "False", "True"},
        {nullptr, "Shares_skeleton_instance", "True", "False"},
        {nullptr, "Manual_LOD_levels_loaded", "2", "0"},
        {nullptr, "Attached", "True", "False"},
        {nullptr, "Visible", "true", "False"},   // only "True" is true
        {nullptr, "Use_collision", "True", "False"},
        {nullptr, "Skeleton_name", "Other", "Body.skeleton"},
        {nullptr, "Selectable", nullptr, "true"},
        {nullptr, "Prefab_state", "True", "True"},
        {nullptr, "Component", "True", "True"},
    };
    // Every row works on a new instance, so a value written by one row cannot change what a later
    // row reads.
    for (const auto& c : cases)
    {
        CMeshInstance* instance = Add("Hero");
        // Factor belongs to a nested collection and has to be looked up through it. The other rows
        // pass null, which means the top level.
        Core::CPropertiesCollection* collection = c.collection ? instance->GetCollection(c.collection) : nullptr;
        if (c.written != nullptr)
            instance->SetPropertyValue(c.name, c.written, collection);
        EXPECT_EQ(c.read, instance->GetPropertyValue(c.name, collection)) << c.name;
        // Frees the name for the next round. The instance pointer must not be used after this.
        Scene().destroyEntity("Hero");
    }

    CMeshInstance* instance = Add("Hero");
    // "Range" does not exist at the top level. "Factor" does exist, but inside Mesh_LOD_bias, and
    // a lookup without a collection does not descend into nested ones, so both calls fail alike.
    for (const std::function<void()>& call : std::vector<std::function<void()>>{
             [&] { instance->SetPropertyValue("Range", "1"); }, [&] { instance->GetPropertyValue("Factor"); }})
    {
        const Core::CCoreException missing = TestSupport::Thrown(call);
        EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, missing.GetErrorCode());
        EXPECT_EQ("Property not found", missing.GetDescription());
    }
    // The reported source is compared as exact text and carries the class name CEntity, although
    // the object is a CMeshInstance.
    EXPECT_EQ("TorvaneApi::CEntity::SetPropertyValue",
              TestSupport::Thrown([&] { instance->SetPropertyValue("Range", "1"); }).GetSourceFunction());
}

// Checks the Ogre entity itself, where the table above compares only the texts the property system
// gives back.
TEST_F(MeshInstanceTest, ValuesWrittenByNameReachOgre)
{
    CMeshInstance* instance = Add("Hero");
    Ogre::Entity& entity = *instance->GetOgreObject();
    // The node has to exist before the instance can be attached to it by name. With a real
    // attachment, Parent_node and Attached report the scene's state, whereas writing these
    // properties on a loose instance has no effect.
    facade.NodeAdd("Holder");
    facade.MeshInstanceAttachToNode(instance, "Holder");

    instance->SetPropertyValue("Render_queue_group", "Render_queue_7");
    instance->SetPropertyValue("Visible", "False");
    instance->SetPropertyValue("Override_polygon_mode", "False");
    // The text is translated to Ogre's own queue number: Render_queue_7 is RENDER_QUEUE_7, which
    // has the value 70.
    EXPECT_EQ(70, entity.getRenderQueueGroup());
    EXPECT_FALSE(entity.getVisible());
    // The flag is written on the instance but lives in the sub-entities, so the test looks at the
    // second one to see that the write goes past the first.
    EXPECT_FALSE(entity.getSubEntity(1)->getPolygonModeOverrideable());
    EXPECT_EQ("Holder", instance->GetPropertyValue("Parent_node"));
    EXPECT_EQ("True", instance->GetPropertyValue("Attached"));
}

// Follows a sub-mesh instance from lookup to material. Writes on the mesh instance reach both
// sub-entities, while writes by index or on the sub-mesh instance reach one.
TEST_F(MeshInstanceTest, SubMeshInstancesAndMaterials)
{
    ogre.MakeMaterial("Steel");
    CMeshInstance* instance = Add("Hero");
    Ogre::Entity& entity = *instance->GetOgreObject();

    ASSERT_EQ(2, instance->GetSubMeshInstancesCount());
    // The cast selects the overload that takes an index rather than the one that takes a name.
    TorvaneApi::ISubmeshInstance* upper = instance->GetSubMeshInstance(static_cast<unsigned short>(0));
    EXPECT_EQ(upper, instance->GetSubMeshInstance(static_cast<unsigned short>(0))) << "found again, not made";
    EXPECT_EQ(upper, instance->GetSubMeshInstance("Upper"));
    EXPECT_EQ(instance, upper->GetParent());
    ASSERT_NE(nullptr, instance->GetMesh());
    // Two instances of "Body" answer with the same mesh object, so the API object goes with the
    // Ogre mesh and not with the instance that asked for it.
    EXPECT_EQ(instance->GetMesh(), facade.MeshInstanceAdd("Twin", "Body")->GetMesh()) << "one mesh, one API object";
    ASSERT_NE(nullptr, upper->GetSubMesh());
    EXPECT_EQ(upper->GetSubMesh(), instance->GetSubMeshInstance("Upper")->GetSubMesh());

    // One write sets the material of both sub-entities.
    instance->SetPropertyValue("Material", "Steel");
    EXPECT_EQ("Steel", entity.getSubEntity(0)->getMaterialName());
    EXPECT_EQ("Steel", entity.getSubEntity(1)->getMaterialName());
    // Reading gives an empty text even after a write, since each sub-entity holds a material of
    // its own. The names have to be read from the sub-entities.
    EXPECT_EQ("", instance->GetPropertyValue("Material"));
    instance->SetPropertyValue("Material", "");
    EXPECT_EQ("Steel", entity.getSubEntity(1)->getMaterialName()) << "an empty name keeps the material";

    // Indices out of range change nothing and raise nothing.
    for (short index : {-1, 2})
        instance->SetSubMeshInstanceMaterialName("BaseWhite", index);
    // The indices tried are -1 and 2, just outside the valid 0 and 1. Both sub-entities must keep
    // the material they had.
    EXPECT_EQ("Steel", entity.getSubEntity(0)->getMaterialName());
    EXPECT_EQ("Steel", entity.getSubEntity(1)->getMaterialName());
    // A valid index changes that one sub-entity and leaves its neighbour at "Steel".
    instance->SetSubMeshInstanceMaterialName("BaseWhite", 1);
    EXPECT_EQ("Steel", entity.getSubEntity(0)->getMaterialName());
    EXPECT_EQ("BaseWhite", entity.getSubEntity(1)->getMaterialName());

    // The sub-mesh instance's own table reads its real flags.
    TorvaneApi::ISubmeshInstance* lower = instance->GetSubMeshInstance(static_cast<unsigned short>(1));
    // The write reaches the lower sub-entity alone: it then reads "False" while the upper one
    // still reads "True".
    lower->SetPropertyValue("Override_polygon_mode", "False");
    EXPECT_EQ("False", lower->GetPropertyValue("Override_polygon_mode"));
    EXPECT_EQ("True", upper->GetPropertyValue("Override_polygon_mode"));
    lower->SetPropertyValue("Visible", "False");
    EXPECT_FALSE(entity.getSubEntity(1)->isVisible());
    // An empty material name is ignored here as well, so "BaseWhite" from the indexed call above
    // stays.
    lower->SetPropertyValue("Material_name", "");
    EXPECT_EQ("BaseWhite", lower->GetPropertyValue("Material_name"));
    // "Material" is a key of the mesh instance. The sub-mesh instance calls its own
    // "Material_name", so the lookup fails, and the error names CSubEntity as its source.
    EXPECT_EQ("TorvaneApi::CSubEntity::GetPropertyValue",
              TestSupport::Thrown([&] { lower->GetPropertyValue("Material"); }).GetSourceFunction());
}

TEST_F(MeshInstanceTest, UnknownSubMeshInstancesIndicesAndBonesChangeNothing)
{
    CMeshInstance* instance = Add("Hero");
    CMeshInstance* cube = Add("Box", "Cube");

    // Index 2 is one past the last sub-mesh and "Middle" names none. Both lookups must fail with
    // the same code and source.
    for (const std::function<void()>& call : std::vector<std::function<void()>>{
             [&] { instance->GetSubMeshInstance(static_cast<unsigned short>(2)); },
             [&] { instance->GetSubMeshInstance("Middle"); }})
    {
        const Core::CCoreException error = TestSupport::Thrown(call);
        EXPECT_EQ(Core::CCoreException::E_ALREADY_EXISTS, error.GetErrorCode());
        EXPECT_EQ("CEntity::GetSubEntity", error.GetSourceFunction());
        // Finding the text at position 0 tests the prefix alone and leaves the rest of the message
        // free to change.
        EXPECT_EQ(0u, error.GetDescription().find("CGraphicsAPIInterface - "));
    }
    // No manual levels are loaded for this mesh, so even index 0 is out of range.
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              TestSupport::Thrown([&] { instance->GetManualLODLevel(0); }).GetErrorCode());

    // Ogre refuses an unknown bone; nothing hangs on the skeleton then.
    Ogre::Light* light = Scene().createLight("Torch");
    // Ogre's own exception comes through here, not a CCoreException. The two checks after it look
    // at both ends, the entity and the light, so a half-made attachment would show.
    EXPECT_THROW(instance->AttachLightToBone("Tail", Wrap<TorvaneApi::ILight>(light), {}, {}), Ogre::Exception);
    EXPECT_TRUE(instance->GetOgreObject()->getAttachedObjects().empty());
    EXPECT_FALSE(light->isAttached());

    // A cube has no animations: no collection, and nothing registered.
    const Core::CCoreException notAnimated = TestSupport::Thrown([&] { cube->GetAnimationsCollection(); });
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, notAnimated.GetErrorCode());
    EXPECT_EQ("TorvaneApi::CEntity::GetAnimationsCollection", notAnimated.GetSourceFunction());
    // The failed request must not leave an entry behind, or the facade would report a collection
    // that the cube cannot have.
    EXPECT_FALSE(facade.AnimationIsMeshInstanceRegistered(cube));
}

// Runs one sequence over seven kinds of object: attach to "Arm", then list by no bone, by the
// right bone and by another bone.
TEST_F(MeshInstanceTest, ObjectsOfEachKindHangOnBonesAndAreListedByBone)
{
    // The lists hold a different interface type for each kind, so they are compared as plain
    // addresses. That works as long as the listed pointer and the object's CBase pointer have the
    // same address.
    typedef std::vector<void*> Listed;
    const auto listed = [](auto list) { return Listed(list.begin(), list.end()); };
    const struct
    {
        const char* kind;
        // Makes the Ogre object straight in the scene. All kinds can use the name "Thing", because
        // Ogre keeps names apart by type of movable object.
        std::function<Ogre::MovableObject*(Ogre::SceneManager&)> make;
        // Takes the common base, so that one loop can drive all the kinds, and casts back to the
        // interface that its attach method wants.
        std::function<TorvaneApi::ITagPoint*(CMeshInstance&, Core::CBase*)> attach;
        // A null bone asks for the objects on all bones of the instance.
        std::function<Listed(CMeshInstance&, IBone*)> list;
    } kinds[] = {
        // Particle systems need Ogre's controller manager to hang anywhere,
        // which the headless root lacks.
        {"manual object", [](Ogre::SceneManager& s) { return s.createManualObject("Thing"); },
         [](CMeshInstance& m, Core::CBase* o) {
             return m.AttachManualObjectToBone("Arm", dynamic_cast<TorvaneApi::IManualObject*>(o), {}, {});
         },
         [&](CMeshInstance& m, IBone* b) { return listed(m.GetBoneAttachedManualObjects(b)); }},
        {"mesh instance", [](Ogre::SceneManager& s) { return s.createEntity("Thing", "Cube"); },
         [](CMeshInstance& m, Core::CBase* o) {
             return m.AttachMeshInstanceToBone("Arm", dynamic_cast<TorvaneApi::IMeshInstance*>(o), {}, {});
         },
         [&](CMeshInstance& m, IBone* b) { return listed(m.GetBoneAttachedMeshInstances(b)); }},
        {"billboard set", [](Ogre::SceneManager& s) { return s.createBillboardSet("Thing"); },
         [](CMeshInstance& m, Core::CBase* o) {
             return m.AttachBillboardSetToBone("Arm", dynamic_cast<TorvaneApi::IBillboardSet*>(o), {}, {});
         },
         [&](CMeshInstance& m, IBone* b) { return listed(m.GetBoneAttachedBillboardSets(b)); }},
        {"light", [](Ogre::SceneManager& s) { return s.createLight("Thing"); },
         [](CMeshInstance& m, Core::CBase* o) {
             return m.AttachLightToBone("Arm", dynamic_cast<TorvaneApi::ILight*>(o), {}, {});
         },
         [&](CMeshInstance& m, IBone* b) { return listed(m.GetBoneAttachedLights(b)); }},
        {"camera", [](Ogre::SceneManager& s) { return s.createCamera("Thing"); },
         [](CMeshInstance& m, Core::CBase* o) {
             return m.AttachCameraToBone("Arm", dynamic_cast<TorvaneApi::ICamera*>(o), {}, {});
         },
         [&](CMeshInstance& m, IBone* b) { return listed(m.GetBoneAttachedCameras(b)); }},
        {"billboard chain", [](Ogre::SceneManager& s) { return s.createBillboardChain("Thing"); },
         [](CMeshInstance& m, Core::CBase* o) {
             return m.AttachBillboardChainToBone("Arm", dynamic_cast<TorvaneApi::IBillboardChain*>(o), {}, {});
         },
         [&](CMeshInstance& m, IBone* b) { return listed(m.GetBoneAttachedBillboardChains(b)); }},
        {"ribbon trail", [](Ogre::SceneManager& s) { return s.createRibbonTrail("Thing"); },
         [](CMeshInstance& m, Core::CBase* o) {
             return m.AttachRibbonTrailToBone("Arm", dynamic_cast<TorvaneApi::IRibbonTrail*>(o), {}, {});
         },
         [&](CMeshInstance& m, IBone* b) { return listed(m.GetBoneAttachedRibbonTrails(b)); }},
    };
    for (const auto& kind : kinds)
    {
        CMeshInstance* instance = Add("Hero");
        IBone* arm = instance->GetSkeleton()->GetBone("Arm");
        IBone* hand = instance->GetSkeleton()->GetBone("Hand");
        // Listing must also work on an instance with nothing attached, and give an empty list.
        EXPECT_TRUE(kind.list(*instance, nullptr).empty()) << kind.kind;

        // Ogre's object gets its API object here, and the lists are expected to hand out this same
        // one later.
        Core::CBase* object = Wrap<Core::CBase>(kind.make(Scene()));
        TorvaneApi::ITagPoint* first = kind.attach(*instance, object);
        // An assertion rather than an expectation, as the list checks below mean nothing if the
        // attachment failed.
        ASSERT_NE(nullptr, first) << kind.kind;
        // With one object on "Arm", the null bone and "Arm" must each list it, and "Hand" must
        // list nothing. An ignored bone argument would fail the last check.
        EXPECT_EQ(Listed{object}, kind.list(*instance, nullptr)) << kind.kind;
        EXPECT_EQ(Listed{object}, kind.list(*instance, arm)) << kind.kind;
        EXPECT_TRUE(kind.list(*instance, hand).empty()) << kind.kind;
        // The next kind needs the name "Hero" again. The bones and the tag point came from this
        // instance and are not used after it.
        Scene().destroyEntity("Hero");
    }

    // A ribbon trail is a billboard chain to Ogre, not to the lists.
    CMeshInstance* instance = Add("Hero");
    // Ogre derives RibbonTrail from BillboardChain, so a lookup by base class would put the trail
    // in both lists. It has to appear among the ribbon trails alone.
    instance->AttachRibbonTrailToBone("Hand", Wrap<TorvaneApi::IRibbonTrail>(Scene().createRibbonTrail("Trail")), {},
                                      {});
    EXPECT_TRUE(instance->GetBoneAttachedBillboardChains(nullptr).empty());
    EXPECT_EQ(1u, instance->GetBoneAttachedRibbonTrails(nullptr).size());
}

// Detaches by object name, by API object and all at once. Each way must leave the Ogre object in
// its scene and its API object linked.
TEST_F(MeshInstanceTest, DetachingLeavesTheObjectAndItsApiObjectAlive)
{
    CMeshInstance* instance = Add("Hero");
    TorvaneApi::ILight* torch = Wrap<TorvaneApi::ILight>(Scene().createLight("Torch"));
    TorvaneApi::IMeshInstance* sword = Add("Sword", "Cube");
    // Both objects hang on the same bone, which shows that tag points belong to attachments and
    // not to bones.
    TorvaneApi::ITagPoint* first = instance->AttachLightToBone("Arm", torch, {}, {});
    TorvaneApi::ITagPoint* second = instance->AttachMeshInstanceToBone("Arm", sword, {}, {});
    EXPECT_NE(first, second) << "every attachment makes its own tag point";
    EXPECT_EQ(first, torch->GetParentTagPoint());

    // The argument is the name of the attached object, not of the bone, and the result is that
    // object's API object.
    EXPECT_EQ(torch, instance->DetachLightFromBone("Torch"));
    EXPECT_FALSE(Scene().getLight("Torch")->isAttached());
    EXPECT_EQ(torch, facade.LightGet("Torch")) << "the API object is the one handed out before";
    // Null means here that the detached object is not a light, not that nothing was detached: the
    // next check finds the sword loose.
    EXPECT_EQ(nullptr, instance->DetachLightFromBone("Sword")) << "an object of another kind is no light";
    EXPECT_FALSE(Scene().getEntity("Sword")->isAttached());

    // The light was detached above and has to hang on a bone again before the overload that takes
    // the API object can be tried.
    instance->AttachLightToBone("Hand", torch, {}, {});
    instance->DetachObjectFromBone(torch);
    EXPECT_FALSE(Scene().getLight("Torch")->isAttached());

    // Two objects on different bones, so that the call without arguments has to clear more than a
    // single bone.
    instance->AttachLightToBone("Hand", torch, {}, {});
    instance->AttachMeshInstanceToBone("Root", sword, {}, {});
    instance->DetachAllObjectsFromBone();
    EXPECT_TRUE(instance->GetOgreObject()->getAttachedObjects().empty());
    // The sword is still found under its name, with the same API object as before it was attached.
    EXPECT_EQ(sword, facade.MeshInstanceGet("Sword"));
}

TEST_F(MeshInstanceTest, CloneSharesTheMeshAndCopiesTheValues)
{
    CMeshInstance* instance = Add("Hero");
    // These values are set before cloning and differ in what happens to them: Static_mesh_parent
    // and Prefab_state go over to the copy, while Component starts again at "False".
    instance->SetPropertyValue("Component", "True");
    instance->SetPropertyValue("Static_mesh_parent", "Batch");
    instance->SetPropertyValue("Prefab_state", "True");
    instance->SetPropertyValue("LightMask", "5");

    auto* copy = dynamic_cast<CMeshInstance*>(instance->Clone("Copy", nullptr));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(copy, facade.MeshInstanceGet("Copy")) << "linked to the new entity";
    // Compares the mesh pointers, so a clone that duplicated the mesh data would fail even with
    // equal contents.
    EXPECT_EQ(instance->GetOgreObject()->getMesh(), copy->GetOgreObject()->getMesh());
    EXPECT_EQ("Copy", copy->GetPropertyValue("Name"));
    EXPECT_EQ("False", copy->GetPropertyValue("Component"));
    EXPECT_EQ("True", instance->GetPropertyValue("Component")) << "the original keeps its own value";
    EXPECT_EQ("Batch", copy->GetPropertyValue("Static_mesh_parent"));
    EXPECT_EQ("True", copy->GetPropertyValue("Prefab_state"));

    // Each owns its table: a later change reaches only one of them.
    copy->SetPropertyValue("Static_mesh_parent", "Other");
    EXPECT_EQ("Batch", instance->GetPropertyValue("Static_mesh_parent"));

    // The name now belongs to the first copy, so cloning to it again is refused, and the error
    // names Clone itself as its source.
    const Core::CCoreException taken = TestSupport::Thrown([&] { instance->Clone("Copy", nullptr); });
    EXPECT_EQ(Core::CCoreException::E_ALREADY_EXISTS, taken.GetErrorCode());
    EXPECT_EQ("TorvaneApi::CEntity::Clone", taken.GetSourceFunction());
    EXPECT_EQ(0u, taken.GetDescription().find("CGraphicsAPIInterface - "));
}

// Counts destructor calls to show that removing one mesh instance also frees the API objects of
// its sub-entities.
TEST_F(MeshInstanceTest, ARemovedMeshInstanceFreesItsApiObjectAndThoseOfItsSubEntities)
{
    // Made directly in the scene and not through the facade, so that the counted class is the
    // first API object linked to the entity.
    Ogre::Entity* entity = Scene().createEntity("Hero", "Body");
    auto* instance = Prismane::LinkedObject<CCountedMeshInstance>(entity, facade.GetFacadeRef());
    // Links a counted object to both sub-entities, with the counted instance as their parent.
    for (unsigned int index = 0; index < entity->getNumSubEntities(); ++index)
        Prismane::FindOrMake<CCountedSubEntity>(entity->getSubEntity(index), static_cast<CMeshInstance*>(instance));
    // Makes sure that the facade and the instance hand out the counted objects. If either made
    // plain ones instead, the total at the end would be too low.
    ASSERT_EQ(instance, facade.MeshInstanceGet("Hero"));
    ASSERT_NE(nullptr, dynamic_cast<CCountedSubEntity*>(instance->GetSubMeshInstance(static_cast<unsigned short>(1))));

    // The counter is global, so it is cleared right before the removal to leave out anything
    // destroyed earlier.
    destroyedWrappers = 0;
    facade.MeshInstanceRemove("Hero");
    // One mesh instance and its two sub-entities make three. A lower number means an object was
    // left behind.
    EXPECT_EQ(3, destroyedWrappers);
}

TEST_F(MeshInstanceTest, TheAnimationCollectionIsRegisteredOnceAndFoundAgain)
{
    CMeshInstance* instance = Add("Hero");
    // Registration happens on the first request, so the instance must be unknown to the facade
    // before it.
    ASSERT_FALSE(facade.AnimationIsMeshInstanceRegistered(instance));
    TorvaneApi::IAnimationsCollection* collection = instance->GetAnimationsCollection();
    ASSERT_NE(nullptr, collection);
    EXPECT_TRUE(facade.AnimationIsMeshInstanceRegistered(instance));
    // Asking again, through the instance or through the facade, must return the first collection
    // and not register a second.
    EXPECT_EQ(collection, instance->GetAnimationsCollection());
    EXPECT_EQ(collection, facade.AnimationGetCollection(instance));
}

// Tries the bad numbers by property name and then by direct call. Both ways must raise an error
// instead of handing the number to Ogre.
TEST_F(MeshInstanceTest, LodBiasesAndDistancesOgreCannotTakeAreRefused)
{
    CMeshInstance* instance = Add("Guarded", "Cube");
    // Each row holds a collection, a property and a text. The bias has to lie above zero, so 0, -2
    // and nan are refused. A distance may be neither negative nor infinite.
    TestSupport::ExpectRowsRefused(*instance, "TorvaneApi::CMeshInstance",
                                   {{"Mesh_LOD_bias", "Factor", "0"},
                                    {"Mesh_LOD_bias", "Factor", "-2"},
                                    {"Mesh_LOD_bias", "Factor", "nan"},
                                    {nullptr, "Rendering_distance", "-1"},
                                    {nullptr, "Rendering_distance", "inf"}});
    const struct
    {
        // Serves as the label of a failure and as the last part of the expected source function.
        const char* operation;
        std::function<void()> call;
    } calls[] = {
        {"SetMeshLodBias", [&] { instance->SetMeshLodBias(0, 0, 99); }},
        {"SetMaterialLodBias", [&] { instance->SetMaterialLodBias(-1, 0, 99); }},
    };
    // The bias is the first argument, 0 in one call and -1 in the other. The remaining two are
    // Ogre's default detail indices, so the bias alone causes the refusal.
    for (const auto& c : calls)
    {
        const Core::CCoreException failure = TestSupport::Thrown(c.call);
        EXPECT_EQ(Core::E_INVALID_OPERATION, failure.GetErrorCode()) << c.operation;
        EXPECT_EQ(std::string("TorvaneApi::CMeshInstance::") + c.operation, failure.GetSourceFunction());
    }
    // A valid bias must still be accepted after the refusals. An exception here would fail the
    // test.
    instance->SetPropertyValue("Factor", "0.5", instance->GetCollection("Mesh_LOD_bias"));
}

}
