// Skeletons, skeleton instances, bones and tag points through their API
// objects, over the skinned fixture mesh (bones "Root" > "Arm", "Hand") on a
// headless scene manager.

#include "tests/support/HeadlessOgre.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/RefusedRows.h"
#include "tests/support/ReleaseProbe.h"
#include "tests/support/ThrownException.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/Bone.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/Skeleton.h"
#include "graphics/objects/SkeletonInstance.h"
#include "graphics/objects/TagPoint.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{

using TestSupport::Thrown;
using TorvaneApi::IBone;
using TorvaneApi::ITagPoint;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

// Puts an entity with a skinned mesh into the scene and wraps its skeleton instance in an API
// object. Tests act through the API objects and check the results on the Ogre objects behind them,
// or count releases with the probe.
class SkeletonTest : public ::testing::Test
{
protected:
    SkeletonTest() : facade(&manager, manager.GetRenderCriticalSection())
    {
        manager.SetDefaultSceneManager(ogre.Scene());
        // The entity is created by mesh name, so the mesh has to exist in Ogre first; the fixture
        // object keeps it and hands it back for its name.
        entity = ogre.Scene()->createEntity("Hero", fixtures.Keep(TestSupport::MakeSkinnedMesh("Hero"))->getName());
        owner = dynamic_cast<TorvaneApi::IMeshInstance*>(Prismane::LinkedMovable(entity, facade.GetFacadeRef()));
        // The entity's own skeleton instance, not the master that the mesh holds: posing its bones
        // leaves the master alone. The owner is passed in so that GetParentEntity can answer with
        // it.
        skeleton = std::make_unique<TorvaneApi::CSkeletonInstance>(entity->getSkeleton(), facade.GetFacadeRef(),
                                                                   owner);
    }

    // A static_cast makes no check, so pass just bones that this module made; another
    // implementation of IBone would give undefined behaviour.
    static Ogre::Bone* OgreBone(IBone* bone) { return static_cast<TorvaneApi::CBone*>(bone)->GetOgreObject(); }
    static Ogre::TagPoint* OgreTagPoint(ITagPoint* tagPoint)
    {
        return static_cast<TorvaneApi::CTagPoint*>(tagPoint)->GetOgreObject();
    }
    /// A tag point on the bone at (0, 1, 0).
    ITagPoint* TagPointOn(IBone* bone) { return skeleton->CreateTagPointOnBone(bone, CQuaternion(), CVector3(0, 1, 0)); }
    /// The master skeleton's API object, through the facade's side table.
    TorvaneApi::CSkeleton* MasterSkeleton()
    {
        // Looks the object up by its Ogre skeleton and makes it on the first call, so repeated
        // calls give the same pointer.
        return facade.GetSideLinks().FindOrMake<TorvaneApi::CSkeleton>(entity->getMesh()->getSkeleton(),
                                                                       facade.GetFacadeRef());
    }

    /// An API object a test links to a tag point; before the scene, so that
    /// it outlives the scene should the link stay.
    TestSupport::CReleaseProbe probe;
    // Destruction runs backwards through these members. The scene therefore outlives the manager,
    // the facade and the wrapper built on top of it, while the probe above outlives them all.
    TestSupport::CHeadlessOgre ogre;
    TestSupport::CMeshFixtures fixtures;
    Prismane::CGraphicApplicationManager manager;
    TorvaneApi::CGraphicsAPIInterface facade;
    Ogre::Entity* entity = nullptr;
    TorvaneApi::IMeshInstance* owner = nullptr;
    // Declared last and so destroyed first, while the Ogre skeleton it wraps and the facade it was
    // given still exist.
    std::unique_ptr<TorvaneApi::CSkeletonInstance> skeleton;
};

// Runs the call and compares code and place. The description is optional, because some messages
// come from Ogre and are not ours to fix in a test.
void ExpectFailure(const std::function<void()>& call, int code, const std::string& function,
                   const std::string& description = std::string())
{
    const Core::CCoreException e = Thrown(call);
    EXPECT_EQ(e.GetErrorCode(), code) << function;
    EXPECT_EQ(e.GetSourceFunction(), function);
    if (!description.empty())
    {
        EXPECT_EQ(e.GetDescription(), description);
    }
}

// Asking for a bone by name or by handle must give the same API object, not two wrappers of one
// bone.
TEST_F(SkeletonTest, BonesByNameAndHandleAreOneObjectOfThisSkeleton)
{
    const auto& names = TestSupport::MeshFixtureNames::Bones();
    // An ASSERT because the loop indexes the name list by handle; with a different count the later
    // checks would mean nothing.
    ASSERT_EQ(skeleton->GetNumBones(), names.size());
    for (unsigned short handle = 0; handle < names.size(); ++handle)
    {
        IBone* bone = skeleton->GetBone(names[handle]);
        EXPECT_EQ(skeleton->GetBone(handle), bone) << names[handle];
        EXPECT_EQ(bone->GetName(), names[handle]);
        EXPECT_EQ(bone->GetHandle(), handle);
        // GetParent answers with the skeleton the bone belongs to. The bone above it in the
        // hierarchy is GetParentBone, which is null for the root.
        EXPECT_EQ(bone->GetParent(), skeleton.get());
    }
    EXPECT_EQ(skeleton->GetRootBone(), skeleton->GetBone("Root"));
    EXPECT_EQ(skeleton->GetBone("Arm")->GetParentBone(), skeleton->GetBone("Root"));
    EXPECT_EQ(skeleton->GetRootBone()->GetParentBone(), nullptr);
    EXPECT_EQ(skeleton->GetParentEntity(), owner);
    // Reaches a skeleton through the mesh instance instead of the fixture's own wrapper; both ways
    // must lead back to the same owner.
    EXPECT_EQ(owner->GetSkeleton()->GetParentEntity(), owner);
}

// A lookup that finds nothing carries the same code as a creation that clashes, so it is the
// reported function that tells the two apart.
TEST_F(SkeletonTest, RefusedBoneLookupsAndCreationsAreCodeSixAndChangeNothing)
{
    const std::string get = "TorvaneApi::CSkeletonInstance::GetBone";
    const std::string create = "TorvaneApi::CSkeletonInstance::CreateBone";
    const struct
    {
        std::function<void()> call;
        // A reference to one of the two strings above, not a copy, so they must live as long as
        // the table.
        const std::string& function;
    } cases[] = {
        {[&] { skeleton->GetBone("Tail"); }, get},
        {[&] { skeleton->GetBone(static_cast<unsigned short>(7)); }, get},
        {[&] { skeleton->CreateBone("Arm"); }, create},
        {[&] { skeleton->CreateBone(static_cast<unsigned short>(1)); }, create},
        {[&] { skeleton->CreateBone("Tail", 2); }, create},
    };
    for (const auto& c : cases)
        ExpectFailure(c.call, Core::CCoreException::E_ALREADY_EXISTS, c.function);
    // Still the three fixture bones. The last refused call used a free name with the taken handle
    // 2, and it must not leave a half-made "Tail" behind; the creation below would then clash.
    EXPECT_EQ(skeleton->GetNumBones(), 3);

    IBone* tail = skeleton->CreateBone("Tail");
    EXPECT_EQ(skeleton->GetBone("Tail"), tail);
    EXPECT_EQ(tail->GetParent(), skeleton.get());
    EXPECT_NE(skeleton->CreateBone(), tail);
}

// To Ogre a tag point is a bone, so it joins the same child list and shares its numbering.
TEST_F(SkeletonTest, TagPointsCountAsBonesAndAreFoundAgain)
{
    IBone* root = skeleton->GetBone("Root");
    ITagPoint* first = TagPointOn(root);
    ITagPoint* second = TagPointOn(root);
    EXPECT_NE(first, second);
    EXPECT_EQ(root->GetNumTagPoints(), 2);
    // Arm and Hand plus the two tag points make 4 children, of which GetNumTagPoints counts 2.
    EXPECT_EQ(root->GetNumBones(), 4);
    EXPECT_EQ(root->GetTagPoint(first->GetName()), first);
    // The index runs over the whole child list: 0 is Arm, 1 is Hand, 2 the first tag point and 3
    // the second.
    EXPECT_EQ(root->GetTagPoint(static_cast<unsigned short>(3)), second);
    EXPECT_EQ(first->GetPosition().y, 1);

    // A tag point's children: a bone it makes, counted by NumChildren.
    EXPECT_EQ(first->NumChildren(), 0);
    IBone* child = first->CreateChild(40, CVector3(1, 0, 0), CQuaternion());
    EXPECT_EQ(first->NumChildren(), 1);
    // Checked in Ogre, where the new bone has to hang under the tag point and not under the bone
    // that carries it.
    EXPECT_EQ(OgreBone(child)->getParent(), OgreTagPoint(first));
    ExpectFailure([&] { first->CreateChild(40, CVector3(), CQuaternion()); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "TorvaneApi::CTagPoint::CreateChild");

    // Ogre keeps a freed tag point for reuse: the links it carries go at once.
    Prismane::SetApiLink(OgreTagPoint(second)->getUserObjectBindings(), &probe);
    // The link must be released here and not when the scene ends. A reused tag point would
    // otherwise come back with the API object of its former user.
    skeleton->FreeTagPoint(second);
    EXPECT_EQ(root->GetNumTagPoints(), 1);
    EXPECT_EQ(probe.releases, 1);
}

// Missing children are refused with another code than missing bones of the skeleton. The message
// tells whether a name or an index was wrong.
TEST_F(SkeletonTest, UnknownChildrenAreCodeFiveAndChangeNothing)
{
    IBone* root = skeleton->GetBone("Root");
    TagPointOn(root);   // children: Arm, Hand, the tag point
    const std::string noBoneIndex = "There is no bone with the specified index attached to this bone";
    const std::string noTagName = "There is no tag point with the specified name attached to this bone";
    const std::string noTagIndex = "There is no tag point with the specified index attached to this bone";
    // Two kinds of miss share a message. Root's children have the indexes 0 to 2, so 3 and 9 do
    // not exist at all, while index 0 and "Arm" do exist but are a bone and not a tag point.
    const struct
    {
        std::function<void()> call;
        const char* function;
        std::string description;   // empty: Ogre's
    } cases[] = {
        {[&] { root->GetBone(static_cast<unsigned short>(3)); }, "TorvaneApi::CBone::GetBone", noBoneIndex},
        {[&] { root->GetBone("Tail"); }, "TorvaneApi::CBone::GetBone", ""},
        {[&] { root->GetTagPoint("Arm"); }, "TorvaneApi::CBone::GetTagPoint", noTagName},
        {[&] { root->GetTagPoint(static_cast<unsigned short>(0)); }, "TorvaneApi::CBone::GetTagPoint", noTagIndex},
        {[&] { root->GetTagPoint(static_cast<unsigned short>(9)); }, "TorvaneApi::CBone::GetTagPoint", noTagIndex},
        {[&] { root->RemoveBone(static_cast<unsigned short>(9)); }, "TorvaneApi::CBone::RemoveBone", noBoneIndex},
        {[&] { root->RemoveBone("Tail"); }, "TorvaneApi::CBone::RemoveBone", ""},
        {[&] { root->RemoveTagPoint("Hand"); }, "TorvaneApi::CBone::RemoveTagPoint", noTagName},
        {[&] { root->RemoveTagPoint(static_cast<unsigned short>(1)); }, "TorvaneApi::CBone::RemoveTagPoint",
         noTagIndex},
    };
    for (const auto& c : cases)
        ExpectFailure(c.call, Core::CCoreException::E_ITEM_NOT_FOUND, c.function, c.description);
    // The failed removals must not have unhooked anything, not even "Hand" or child 1, which exist
    // but were asked for as tag points.
    EXPECT_EQ(root->GetNumBones(), 3);
    EXPECT_EQ(root->GetNumTagPoints(), 1);
}

// Removing a child takes it out of its parent's list but does not destroy it, so the returned API
// object is the one handed out before.
TEST_F(SkeletonTest, RemovalsUnhookTheChildAndHandBackItsObject)
{
    IBone* root = skeleton->GetBone("Root");
    IBone* arm = root->GetBone("Arm");
    EXPECT_EQ(arm, skeleton->GetBone("Arm"));
    EXPECT_EQ(root->RemoveBone("Arm"), arm);
    EXPECT_EQ(root->GetNumBones(), 1);
    // The link is cut on the child's side as well, so Arm no longer takes over Root's movement.
    EXPECT_EQ(OgreBone(arm)->getParent(), nullptr);

    IBone* hand = skeleton->GetBone("Hand");
    // Removal by object instead of by name; it gives back the very object passed in.
    EXPECT_EQ(root->RemoveBone(hand), hand);
    ITagPoint* tagPoint = TagPointOn(root);
    // A tag point can be removed like a bone, which is different from FreeTagPoint: it is unhooked
    // and handed back, not given up for reuse.
    EXPECT_EQ(root->RemoveTagPoint(tagPoint), tagPoint);
    EXPECT_EQ(root->GetNumBones(), 0);
    EXPECT_EQ(skeleton->GetBone("Hand"), hand);   // alive outside the hierarchy
}

// Writes and reads rows by name. Numbers come back with six decimals, so "2" reads "2.000000".
TEST_F(SkeletonTest, BonePropertiesByName)
{
    IBone* arm = skeleton->GetBone("Arm");
    // Name and Handle are read-only, yet writing them is no error: "Other" and "9" are dropped and
    // the rows still read "Arm" and "1".
    const struct
    {
        const char* collection;   // null: the bone's own rows
        const char* name;
        const char* written;
        const char* read;
    } cases[] = {
        {"Position", "X", "1.5", "1.500000"},   {"Scale", "Z", "2", "2.000000"},
        {"Orientation", "W", "-1", "-1.000000"}, {nullptr, "Name", "Other", "Arm"},
        {nullptr, "Handle", "9", "1"},           {nullptr, "Manually_controlled", "True", "True"},
    };
    for (const auto& c : cases)
    {
        // A null collection stands for the bone's own rows. Position, Scale and Orientation have
        // collections of their own because they share names such as X.
        Core::CPropertiesCollection* collection = c.collection ? arm->GetCollection(c.collection) : nullptr;
        arm->SetPropertyValue(c.name, c.written, collection);
        EXPECT_EQ(arm->GetPropertyValue(c.name, collection), c.read) << c.name;
    }
    EXPECT_TRUE(arm->IsManuallyControlled());
    // Reads Ogre's bone, to show that the rows moved the real bone and not just their own texts.
    EXPECT_EQ(OgreBone(arm)->getPosition().x, 1.5f);
    EXPECT_EQ(OgreBone(arm)->getOrientation().w, -1.0f);
}

// Known rows without a value and unknown names behave differently: the first ignore a write, the
// second are refused.
TEST_F(SkeletonTest, TagPointPropertiesAndUnknownNames)
{
    ITagPoint* tagPoint = TagPointOn(skeleton->GetBone("Hand"));
    TagPointOn(skeleton->GetBone("Hand"));
    for (const char* unset : {"Parent_mesh_instance", "Children_number"})
    {
        tagPoint->SetPropertyValue(unset, "7");
        EXPECT_EQ(tagPoint->GetPropertyValue(unset), "") << unset;
    }
    // The 1 is the height at which TagPointOn places the tag point.
    EXPECT_EQ(tagPoint->GetPropertyValue("Y", tagPoint->GetCollection("Position")), "1.000000");

    IBone* bone = skeleton->GetBone("Hand");
    // Reading and writing an unknown name fail alike, and the place tells both the class and the
    // direction.
    ExpectFailure([&] { bone->SetPropertyValue("Colour", "1"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "TorvaneApi::CBone::SetPropertyValue",
                  "Property not found");
    ExpectFailure([&] { tagPoint->GetPropertyValue("Colour"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "TorvaneApi::CTagPoint::GetPropertyValue",
                  "Property not found");
}

// Compares each API turn with the same turn made by Ogre directly, so the expected values need no
// worked-out quaternions.
TEST_F(SkeletonTest, BoneTurnsInTheSpaceAskedAnyOtherBeingLocal)
{
    IBone* arm = skeleton->GetBone("Arm");
    // Tilts the parent so that world axes and the arm's own axes differ. With an upright parent
    // the spaces would agree and a wrong space would go unnoticed.
    OgreBone(skeleton->GetBone("Root"))->pitch(Ogre::Degree(90));
    arm->SetOrientation(0, 1, 0, 0);   // w first
    EXPECT_EQ(OgreBone(arm)->getOrientation(), Ogre::Quaternion(0, 1, 0, 0));

    const Ogre::Quaternion turn(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
    // 9 is no value of the enumeration and must fall back to local. Starting from no rotation,
    // parent and local turns come out equal, so the world case is the one that tells the spaces
    // apart.
    const struct
    {
        TorvaneApi::TRANSFORM_SPACE space;
        Ogre::Node::TransformSpace ogreSpace;
    } cases[] = {{TorvaneApi::GTS_WORLD, Ogre::Node::TS_WORLD},
                 {TorvaneApi::GTS_PARENT, Ogre::Node::TS_PARENT},
                 {static_cast<TorvaneApi::TRANSFORM_SPACE>(9), Ogre::Node::TS_LOCAL}};
    for (const auto& c : cases)
    {
        // Ogre's turns add to the present orientation. Without this reset, and the one after the
        // reference turn, a case would start from the result of the one before.
        OgreBone(arm)->resetOrientation();
        Ogre::Bone& reference = *OgreBone(arm);
        reference.yaw(Ogre::Degree(90), c.ogreSpace);
        const Ogre::Quaternion expected = reference.getOrientation();
        reference.resetOrientation();
        arm->Yaw(TorvaneMath::CRadian(Ogre::Math::HALF_PI), c.space);
        // Half pi as a float and 90 degrees converted to radians may round differently, hence a
        // small tolerance instead of equality.
        EXPECT_TRUE(OgreBone(arm)->getOrientation().equals(expected, Ogre::Radian(1e-4f))) << c.space;
    }
    // The world turn is not the local one under the pitched parent.
    OgreBone(arm)->resetOrientation();
    arm->Yaw(TorvaneMath::CRadian(Ogre::Math::HALF_PI), TorvaneApi::GTS_WORLD);
    // Proves that the loop means something: if the space were ignored, the world turn would equal
    // the plain 90 degrees about Y.
    EXPECT_FALSE(OgreBone(arm)->getOrientation().equals(turn, Ogre::Radian(1e-4f)));
}

// Two ways in, two ways to treat a bad value. An unknown number passed to SetBlendMode is ignored
// and keeps the old mode, while an unknown word in the property sets the average mode.
TEST_F(SkeletonTest, BlendModeTakesOnlyItsTwoValues)
{
    skeleton->SetBlendMode(TorvaneApi::GSABM_ANIMBLEND_CUMULATIVE);
    skeleton->SetBlendMode(static_cast<TorvaneApi::SKELETON_ANIMATION_BLEND_MODE>(2));
    EXPECT_EQ(skeleton->GetBlendMode(), TorvaneApi::GSABM_ANIMBLEND_CUMULATIVE);
    EXPECT_EQ(skeleton->GetPropertyValue("Blend_mode"), "Cumulative");
    // Cumulative is in force before this line, so the average mode read below was set by the
    // misspelt word and is not a leftover.
    skeleton->SetPropertyValue("Blend_mode", "cumulative");   // the words are exact
    EXPECT_EQ(skeleton->GetBlendMode(), TorvaneApi::GSABM_ANIMBLEND_AVERAGE);
    EXPECT_EQ(skeleton->GetPropertyValue("Name"), "Hero.skeleton");
    EXPECT_EQ(skeleton->GetPropertyValue("Animations_number"), "2");
}

// The rows of the master skeleton are not connected to Ogre, unlike those of the instance, whose
// Blend_mode does switch the mode.
TEST_F(SkeletonTest, SkeletonPropertiesAreTextsOgreNeverSees)
{
    TorvaneApi::CSkeleton* master = MasterSkeleton();
    EXPECT_EQ(MasterSkeleton(), master);
    master->SetPropertyValue("Blend_mode", "Cumulative");
    for (const char* name : {"Name", "Group", "Has_animation", "Animations_number", "Bones_number", "Blend_mode",
                             "Has_manual_bones", "Reloadable", "Manually_loaded", "Loaded"})
        EXPECT_EQ(master->GetPropertyValue(name), "") << name;
    // "Cumulative" was written above, yet Ogre's mode is still the average.
    EXPECT_EQ(entity->getMesh()->getSkeleton()->getBlendMode(), Ogre::ANIMBLEND_AVERAGE);
    // Methods, unlike the rows, do ask Ogre and see the three bones.
    EXPECT_EQ(master->GetNumBones(), 3);
    ExpectFailure([&] { master->SetPropertyValue("Colour", "1"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "TorvaneApi::CSkeleton::SetPropertyValue",
                  "Property not found");
}

// Animations belong to the master skeleton and are shared by its instances, so both wrappers must
// return the same object for an index.
TEST_F(SkeletonTest, AnimationsAreTheMastersOneObjectEach)
{
    TorvaneApi::CSkeleton* master = MasterSkeleton();
    TorvaneApi::IAnimation* first = master->GetAnimation(0);
    EXPECT_EQ(master->GetAnimation(0), first);
    EXPECT_EQ(skeleton->GetAnimation(0), first);
    // The fixture has two animations, indexes 0 and 1, so 2 is the first one that does not exist.
    ExpectFailure([&] { skeleton->GetAnimation(2); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "TorvaneApi::CSkeletonInstance::GetAnimation");
    ExpectFailure([&] { master->CreateAnimation("walk1", 1); },
                  Core::CCoreException::E_ALREADY_EXISTS, "TorvaneApi::CSkeleton::CreateAnimation");
    // The refused second "walk1" must not have been added.
    EXPECT_EQ(master->GetNumAnimations(), 2);
    ExpectFailure([&] { skeleton->RemoveAnimation("jump"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "TorvaneApi::CSkeletonInstance::RemoveAnimation");
}

// Refuses values that are not finite and a rotation of length zero. Such numbers would spread from
// a bone to its children with the next update.
TEST_F(SkeletonTest, BonesAndTagPointsRefuseNumbersOgreCannotTake)
{
    IBone* arm = skeleton->GetBone("Arm");
    ITagPoint* tag = TagPointOn(skeleton->GetBone("Root"));
    // Copied before the refused calls, because Ogre's getter would show a changed position
    // afterwards.
    const Ogre::Vector3 armPosition = OgreBone(arm)->getPosition();
    // One table serves both objects, as a tag point has the same Position, Scale and Orientation
    // rows; the class name passed along sets the expected place.
    const std::vector<TestSupport::CRefusedRow> rows = {{"Position", "Y", "nan"},
                                                        {"Scale", "Z", "inf"},
                                                        {"Orientation", "W", "nan"}};
    TestSupport::ExpectRowsRefused(*arm, "TorvaneApi::CBone", rows);
    TestSupport::ExpectRowsRefused(*tag, "TorvaneApi::CTagPoint", rows);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The direct methods need the same guard as the rows. A single bad component is enough to
    // refuse the whole vector, and the all-zero quaternion is refused although its numbers are
    // finite, since it cannot be normalised.
    const struct
    {
        const char* function;
        std::function<void()> call;
    } calls[] = {
        {"TorvaneApi::CBone::SetPosition", [&] { arm->SetPosition(nan, 0, 0); }},
        {"TorvaneApi::CBone::SetScale", [&] { arm->SetScale(CVector3(0, nan, 0)); }},
        {"TorvaneApi::CBone::SetOrientation", [&] { arm->SetOrientation(0, 0, 0, 0); }},
        {"TorvaneApi::CBone::Translate", [&] { arm->Translate(CVector3(nan, 0, 0), TorvaneApi::GTS_LOCAL); }},
        {"TorvaneApi::CTagPoint::SetPosition", [&] { tag->SetPosition(CVector3(0, 0, nan)); }},
    };
    for (const auto& c : calls)
    {
        const Core::CCoreException failure = TestSupport::Thrown(c.call);
        EXPECT_EQ(Core::E_INVALID_OPERATION, failure.GetErrorCode()) << c.function;
        EXPECT_EQ(c.function, failure.GetSourceFunction());
    }
    // Neither the refused rows nor the refused calls may have altered the arm, not even in the
    // components that were valid.
    EXPECT_EQ(armPosition, OgreBone(arm)->getPosition());
    EXPECT_EQ(Ogre::Vector3::UNIT_SCALE, OgreBone(arm)->getScale());
}

}
