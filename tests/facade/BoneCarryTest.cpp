// Projectors and extended particle systems hanging on bones of the skinned
// fixture mesh (bones "Root" > "Arm", "Hand"), carried by a tag point of
// the skeleton instance or hung by the mesh instance: they follow the bone,
// and whichever of object, tag point and mesh instance goes first, the
// others let go of it.

#include "tests/support/HeadlessOgre.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/ThrownException.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/ApiProjector.h"
#include "graphics/objects/MeshInstance.h"
#include "graphics/objects/ParticleSystemEx.h"
#include "graphics/objects/SkeletonInstance.h"
#include "graphics/objects/TagPoint.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace
{

using TorvaneApi::ITagPoint;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

// Hangs a projector and an extended particle system on the bones of one skinned instance and
// checks the links from both the Ogre side and the API side. A table of callbacks lets the same
// steps run for both kinds, and two routes lead onto a bone: a tag point made on the skeleton
// instance, or the mesh instance's own attach call. Tests pose the skeleton by hand through Pose
// and Settle, with no frame rendered. The callbacks use fixed object names, so a round removes its
// object before the next one adds it again.
class BoneCarryTest : public ::testing::Test
{
protected:
    BoneCarryTest() : facade(&manager, manager.GetRenderCriticalSection())
    {
        // The hero is attached below to a node of this same scene, so the manager gets the scene
        // before the facade adds anything.
        manager.SetDefaultSceneManager(ogre.Scene());
        // The extended systems' template is a ParticleFX one.
        if (Ogre::ParticleSystemManager::getSingleton().getTemplate("Smoke") == nullptr)
            Ogre::ParticleSystemManager::getSingleton().createTemplate("Smoke", Ogre::RGN_DEFAULT);
        // Both meshes are made before an instance names them. "Body" brings the bones; "Cube" has
        // no skeleton and serves the refusal test.
        fixtures.Keep(TestSupport::MakeSkinnedMesh("Body"));
        fixtures.Keep(TestSupport::MakeSharedCubeMesh("Cube"));
        hero = dynamic_cast<TorvaneApi::CMeshInstance*>(facade.MeshInstanceAdd("Hero", "Body"));
        node = ogre.Scene()->getRootSceneNode()->createChildSceneNode();
        // The entity has to hang from the node, or moving the node could not reach what its bones
        // carry.
        node->attachObject(hero->GetOgreObject());
    }
    /// The template manager outlives the test (one root a process).
    ~BoneCarryTest() override { Ogre::ParticleSystemManager::getSingleton().removeTemplate("Smoke"); }

    /// The kinds carried, by how they are made, found and removed.
    struct SKind
    {
        // Used only in the failure trace, to tell the rounds apart.
        const char* name;
        // Both kinds come back as Core::CBase so that one loop can hold either. The other
        // callbacks cast back with dynamic_cast, so an object must go to the callbacks of the kind
        // that made it; those of the other kind would get null.
        std::function<Core::CBase*(BoneCarryTest&)> add;
        std::function<Ogre::MovableObject*(Core::CBase*)> movable;
        // Once this has run, neither the API pointer nor the movable taken from it may be used.
        std::function<void(BoneCarryTest&, Core::CBase*)> remove;
        /// Through a tag point of the skeleton instance.
        std::function<void(ITagPoint&, Core::CBase*)> carry;
        /// Through the mesh instance.
        std::function<ITagPoint*(TorvaneApi::CMeshInstance&, Core::CBase*)> attach;
    };

    static const std::vector<SKind>& Kinds()
    {
        // Built on the first call and shared by the tests. The lambdas capture nothing and take
        // the fixture as an argument, so the table keeps no pointer to a fixture that has ended.
        static const std::vector<SKind> kinds = {
            {"projector", [](BoneCarryTest& t) -> Core::CBase* { return t.facade.ProjectorAdd("Spot"); },
             [](Core::CBase* o) -> Ogre::MovableObject* {
                 return dynamic_cast<TorvaneApi::CProjector*>(o)->GetOgreObject();
             },
             [](BoneCarryTest& t, Core::CBase* o) { t.facade.ProjectorRemove(dynamic_cast<TorvaneApi::IProjector*>(o)); },
             [](ITagPoint& tag, Core::CBase* o) { tag.SetChildObject(dynamic_cast<TorvaneApi::IProjector*>(o)); },
             [](TorvaneApi::CMeshInstance& m, Core::CBase* o) {
                 // The same bone and offset as ArmTagPoint uses, so the checks that follow hold
                 // for either route.
                 return m.AttachProjectorToBone("Arm", dynamic_cast<TorvaneApi::IProjector*>(o), CQuaternion(),
                                                CVector3(1, 0, 0));
             }},
            {"extended particle system",
             [](BoneCarryTest& t) -> Core::CBase* { return t.facade.ParticleSystemExAdd("Smoke1", "Smoke"); },
             [](Core::CBase* o) -> Ogre::MovableObject* {
                 return dynamic_cast<TorvaneApi::CParticleSystemEx*>(o)->GetOgreObject();
             },
             [](BoneCarryTest& t, Core::CBase* o) {
                 t.facade.ParticleSystemExRemove(dynamic_cast<TorvaneApi::IParticleSystemEx*>(o));
             },
             [](ITagPoint& tag, Core::CBase* o) { tag.SetChildObject(dynamic_cast<TorvaneApi::IParticleSystemEx*>(o)); },
             [](TorvaneApi::CMeshInstance& m, Core::CBase* o) {
                 return m.AttachParticleSystemExToBone("Arm", dynamic_cast<TorvaneApi::IParticleSystemEx*>(o),
                                                       CQuaternion(), CVector3(1, 0, 0));
             }},
        };
        return kinds;
    }

    // Asked of the hero at each call and not kept, because one test replaces the hero. The hero
    // must not be null here.
    TorvaneApi::ISkeletonInstance* Skeleton() { return hero->GetSkeleton(); }

    /// A tag point of the skeleton instance on "Arm", 1 along x, belonging to the hero.
    ITagPoint* ArmTagPoint()
    {
        ITagPoint* tag = Skeleton()->CreateTagPointOnBone(Skeleton()->GetBone("Arm"), CQuaternion(), CVector3(1, 0, 0));
        // Ogre adds the transform of the entity's node to a tag point only when the tag point
        // knows its parent entity.
        tag->SetParentEntity(hero);
        return tag;
    }

    // The cast is unchecked. It holds because the tag points here come from the skeleton instance
    // or the mesh instance.
    static Ogre::TagPoint* OgreTagPoint(ITagPoint* tag) { return static_cast<TorvaneApi::CTagPoint*>(tag)->GetOgreObject(); }

    /// Poses the skeleton at that time of "walk1", as a frame does.
    void Pose(float seconds)
    {
        Ogre::Entity* entity = hero->GetOgreObject();
        Ogre::AnimationState* walk = entity->getAnimationState(TestSupport::MeshFixtureNames::Walk);
        // Ogre applies only enabled animation states, so without this the time position would have
        // no effect.
        walk->setEnabled(true);
        walk->setTimePosition(seconds);
        // This resets the bones before it applies the states, so poses replace one another and do
        // not add up.
        entity->getSkeleton()->setAnimationState(*entity->getAllAnimationStates());
        Settle();
    }

    /// Brings the bones and their tag points up to date with the node.
    void Settle()
    {
        Ogre::Bone* root = hero->GetOgreObject()->getSkeleton()->getBone("Root");
        // The bones are not children of the scene node, so moving the node does not mark them as
        // out of date. Marking the root by hand makes the update run down through its child bones
        // to their tag points.
        root->needUpdate(true);
        root->_update(true, false);
    }

    // The order of these members matters: the facade is built from the manager, and destruction
    // runs in reverse, so both end while Ogre is still up.
    TestSupport::CHeadlessOgre ogre;
    TestSupport::CMeshFixtures fixtures;
    Prismane::CGraphicApplicationManager manager;
    TorvaneApi::CGraphicsAPIInterface facade;
    // Not owned here; the facade removes it by name. Null after a test has removed the instance
    // and until it adds a new one.
    TorvaneApi::CMeshInstance* hero = nullptr;
    // Belongs to the scene and outlives the hero, so a new hero can be attached to it.
    Ogre::SceneNode* node = nullptr;
};

TEST_F(BoneCarryTest, CarriedObjectsFollowTheBoneAsItAnimatesAndTheNodeMoves)
{
    for (const SKind& kind : Kinds())
        for (bool throughMeshInstance : {false, true})
        {
            SCOPED_TRACE(std::string(kind.name) + (throughMeshInstance ? " through the mesh instance" : ""));
            Core::CBase* object = kind.add(*this);
            Ogre::MovableObject* movable = kind.movable(object);
            ITagPoint* tag = nullptr;
            if (throughMeshInstance)
                tag = kind.attach(*hero, object);
            else
                kind.carry(*(tag = ArmTagPoint()), object);
            // Stops the test before a null tag point is dereferenced.
            ASSERT_NE(nullptr, tag);
            EXPECT_EQ(OgreTagPoint(tag), movable->getParentNode());
            EXPECT_EQ(movable, OgreTagPoint(tag)->getChildObject());

            // A new tag point has no up-to-date transform yet; without this the distance below
            // could measure that and not the animation.
            Settle();
            const Ogre::Vector3 rest = movable->_getParentNodeFullTransform().getTrans();
            Pose(1);   // the bones turn 30 degrees about y
            const Ogre::Vector3 turned = movable->_getParentNodeFullTransform().getTrans();
            // A point 1 unit from its axis moves 2 x sin(15 degrees), about 0.52, in a turn of 30
            // degrees, so 0.1 is well above rounding noise.
            EXPECT_GT(rest.distance(turned), 0.1f);
            EXPECT_TRUE(turned.positionEquals(OgreTagPoint(tag)->_getFullTransform().getTrans(), 1e-4f));

            node->translate(10, 0, 0);
            // Only the node has moved and the pose is still that of second 1, so the object must
            // shift by exactly the node's 10 units.
            Settle();
            EXPECT_TRUE(movable->_getParentNodeFullTransform().getTrans().positionEquals(turned + Ogre::Vector3(10, 0, 0),
                                                                                         1e-4f));
            // The rounds share one hero and node. Left posed at second 1, the next round would
            // read its rest position already turned, and the distance check would find no
            // movement.
            node->setPosition(Ogre::Vector3::ZERO);
            Pose(0);
            kind.remove(*this, object);
        }
}

TEST_F(BoneCarryTest, AProjectorOnABoneIsItsTagPointsAndIsListedAndDetachedByName)
{
    TorvaneApi::IProjector* spot = facade.ProjectorAdd("Spot");
    ITagPoint* tag = hero->AttachProjectorToBone("Hand", spot, CQuaternion(0, 0, 0, 1), CVector3(0, 2, 0));
    EXPECT_EQ(tag, spot->GetParentTagPoint());
    // The offset reads back as given, whatever rotation was passed beside it.
    EXPECT_EQ(tag->GetPosition().y, 2);
    EXPECT_EQ(std::vector<TorvaneApi::IProjector*>{spot},
              hero->GetBoneAttachedProjectors(Skeleton()->GetBone("Hand")));
    // A bone that carries no projector gives an empty list, not an error.
    EXPECT_TRUE(hero->GetBoneAttachedProjectors(Skeleton()->GetBone("Arm")).empty());
    // Detaching hands back the projector itself, still usable, with its link to the tag point
    // cleared.
    EXPECT_EQ(spot, hero->DetachProjectorFromBone("Spot"));
    EXPECT_EQ(nullptr, spot->GetParentTagPoint());
}

TEST_F(BoneCarryTest, RefusedAttachmentsAndCarriesHangNothing)
{
    TorvaneApi::IProjector* spot = facade.ProjectorAdd("Spot");
    Ogre::Frustum* frustum = dynamic_cast<TorvaneApi::CProjector*>(spot)->GetOgreObject();
    auto* cube = dynamic_cast<TorvaneApi::CMeshInstance*>(facade.MeshInstanceAdd("Box", "Cube"));
    const float nan = std::numeric_limits<float>::quiet_NaN();

    // Ogre's own refusals pass as they are: no such bone, no skeleton.
    EXPECT_THROW(hero->AttachProjectorToBone("Tail", spot, CQuaternion(), CVector3()), Ogre::Exception);
    EXPECT_THROW(cube->AttachProjectorToBone("Arm", spot, CQuaternion(), CVector3()), Ogre::Exception);
    // Each row pairs a call with the code and function name its exception must carry. A null
    // object is an item not found; a NaN offset or an all-zero quaternion, which is no rotation,
    // is an invalid operation.
    const struct
    {
        std::function<void()> call;
        int code;
        const char* function;
    } refusals[] = {
        {[&] { hero->AttachProjectorToBone("Arm", nullptr, CQuaternion(), CVector3()); }, Core::E_ITEM_NOT_FOUND,
         "TorvaneApi::CEntity::AttachProjectorToBone"},
        {[&] { hero->AttachProjectorToBone("Arm", spot, CQuaternion(), CVector3(nan, 0, 0)); },
         Core::E_INVALID_OPERATION, "TorvaneApi::CMeshInstance::AttachToBone"},
        {[&] { hero->AttachProjectorToBone("Arm", spot, CQuaternion(0, 0, 0, 0), CVector3()); },
         Core::E_INVALID_OPERATION, "TorvaneApi::CMeshInstance::AttachToBone"},
        {[&] { ArmTagPoint()->SetChildObject(static_cast<TorvaneApi::IProjector*>(nullptr)); }, Core::E_ITEM_NOT_FOUND,
         "TorvaneApi::CTagPoint::SetChildObject"},
        {[&] { ArmTagPoint()->SetChildObject(static_cast<TorvaneApi::IParticleSystemEx*>(nullptr)); },
         Core::E_ITEM_NOT_FOUND, "TorvaneApi::CTagPoint::SetChildObject"},
    };
    for (const auto& r : refusals)
    {
        const Core::CCoreException e = TestSupport::Thrown(r.call);
        EXPECT_EQ(r.code, e.GetErrorCode()) << r.function;
        EXPECT_EQ(r.function, e.GetSourceFunction());
    }
    // The refusals have to come before anything is hung. The tag points made by the last two rows
    // carry nothing, so they do not count here.
    EXPECT_TRUE(hero->GetOgreObject()->getAttachedObjects().empty());
    EXPECT_FALSE(frustum->isAttached());

    // An object hanging elsewhere stays where it is.
    node->attachObject(frustum);
    ITagPoint* tag = ArmTagPoint();
    const Core::CCoreException taken = TestSupport::Thrown([&] { tag->SetChildObject(spot); });
    EXPECT_EQ(Core::E_ITEM_NOT_FOUND, taken.GetErrorCode());
    EXPECT_EQ("TorvaneApi::CTagPoint::SetChildObject", taken.GetSourceFunction());
    // Both ends are checked: the old parent still holds the frustum, and the tag point stayed
    // empty.
    EXPECT_EQ(node, frustum->getParentNode());
    EXPECT_EQ(nullptr, OgreTagPoint(tag)->getChildObject());
}

TEST_F(BoneCarryTest, ATagPointCarryingAnotherObjectLetsGoOfTheFirst)
{
    ITagPoint* tag = ArmTagPoint();
    TorvaneApi::IProjector* spot = facade.ProjectorAdd("Spot");
    TorvaneApi::IParticleSystemEx* smoke = facade.ParticleSystemExAdd("Smoke1", "Smoke");
    tag->SetChildObject(spot);
    tag->SetChildObject(spot);   // again: nothing changes
    EXPECT_EQ(tag, spot->GetParentTagPoint());
    // A tag point carries one object at a time, of either kind, so taking the particle system
    // releases the projector.
    tag->SetChildObject(smoke);
    EXPECT_EQ(nullptr, spot->GetParentTagPoint());
    EXPECT_EQ(static_cast<TorvaneApi::CParticleSystemEx*>(smoke)->GetOgreObject(), OgreTagPoint(tag)->getChildObject());
    facade.ProjectorRemove(spot);
    facade.ParticleSystemExRemove(smoke);
    // Removing the carried system must clear the tag point's child, or it would point at an object
    // that is gone.
    EXPECT_EQ(nullptr, OgreTagPoint(tag)->getChildObject());
}

// Run under the sanitizer build: any dangling pointer left by one of these
// orders is a use after free in the steps that follow.
TEST_F(BoneCarryTest, WhicheverGoesFirstTheOthersLetGo)
{
    // Two kinds, two routes and three orders make twelve rounds. The trace prints the order as 0,
    // 1 or 2.
    enum First { OBJECT, TAG_POINT, MESH_INSTANCE };
    for (const SKind& kind : Kinds())
        for (bool throughMeshInstance : {false, true})
            for (First first : {OBJECT, TAG_POINT, MESH_INSTANCE})
            {
                SCOPED_TRACE(std::string(kind.name) + (throughMeshInstance ? " through the mesh instance" : "") +
                             " first " + std::to_string(first));
                // The round before may have removed the mesh instance. The new one takes the same
                // name, so removal must have freed it.
                if (hero == nullptr)
                {
                    hero = dynamic_cast<TorvaneApi::CMeshInstance*>(facade.MeshInstanceAdd("Hero", "Body"));
                    node->attachObject(hero->GetOgreObject());
                }
                Core::CBase* object = kind.add(*this);
                Ogre::MovableObject* movable = kind.movable(object);
                ITagPoint* tag = nullptr;
                if (throughMeshInstance)
                    tag = kind.attach(*hero, object);
                else
                    kind.carry(*(tag = ArmTagPoint()), object);
                // Read only in the OBJECT case, where the tag point outlives the object it
                // carried.
                Ogre::TagPoint* ogreTag = OgreTagPoint(tag);

                switch (first)
                {
                case OBJECT:
                    kind.remove(*this, object);
                    EXPECT_EQ(nullptr, ogreTag->getChildObject());
                    EXPECT_TRUE(hero->GetOgreObject()->getAttachedObjects().empty());
                    Pose(1);   // the tag point updates without its child
                    // The movable went with its object, so the checks after the switch, which use
                    // it, must be skipped.
                    continue;
                case TAG_POINT:
                    // Each route ends its tag point its own way: Ogre frees the one it made when
                    // the object is detached from the bone, while one made on the skeleton
                    // instance is freed there.
                    if (throughMeshInstance)
                        hero->GetOgreObject()->detachObjectFromBone(movable);
                    else
                        Skeleton()->FreeTagPoint(tag);
                    break;
                case MESH_INSTANCE:
                    facade.MeshInstanceRemove("Hero");
                    // Keeps later steps off the removed instance and tells the next round to make
                    // a new one.
                    hero = nullptr;
                    break;
                }
                EXPECT_FALSE(movable->isAttached());
                EXPECT_EQ(nullptr, movable->getParentNode());
                node->attachObject(movable);   // free to hang elsewhere
                node->detachObject(movable);
                kind.remove(*this, object);
            }
}

}
