// Ragdolls: made, found and removed through the world, their bone settings,
// their bodies in depth-first order, a drop onto the floor and the factory
// that the module takes out of Ogre when it ends.

#include "tests/physics/PhysicsFacadeFixture.h"

#include "physics/module/Kinetar.h"
#include "physics/world/RagdollsManager.h"
#include "physics/api/Body.h"
#include "physics/api/PhysicsMaterial.h"
#include "physics/api/Ragdoll.h"
#include "physics/api/World.h"

#include "physics/ode/Body.h"
#include "physics/ode/EntityInformer.h"
#include "physics/ode/Geometry.h"
#include "physics/ode/Joint.h"
#include "physics/ode/Ragdoll.h"

#include "tests/support/ThrownException.h"

#include <OGRE/OgreBone.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSkeletonInstance.h>
#include <OGRE/OgreSkeletonManager.h>
#include <OGRE/OgreSubMesh.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using TorvaneApi::CBoneSettings;
using TorvaneApi::IDynamicShape;
using TorvaneApi::IRagdoll;
using TorvaneApi::IWorld;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

// Builds a small skinned mesh in code, adds ragdolls of it to a world and checks their settings,
// rows, bodies, picks and removal. A ragdoll starts as a scene object without bodies;
// TakePhysicalControl makes them, so bone settings that shape the bodies are written before that
// call. Most checks go through the API interfaces, and Engine() reaches the engine object behind
// them for joints, geometries and bones. Run() steps the world and then synchronises, after which
// bone positions can be read from the scene. The last test stands apart from the fixture, with its
// own Ogre and module.
const char* const kMesh = "RagdollTest.mesh";
const char* const kSkeleton = "RagdollTest.skeleton";
// The leg bone lies turned a quarter about Z.
const Ogre::Quaternion kLegTurn(Ogre::Degree(90), Ogre::Vector3::UNIT_Z);

/// A world with a floor whose top is y = 0, and a skinned mesh whose
/// skeleton stands upright: Pelvis, with Spine (and Head above it) and Leg
/// (to the side) as children, in that order. A node 2 m up carries ragdolls.
class RagdollTest : public PhysicsFacadeFixture
{
protected:
    RagdollTest()
    {
        world = World("W");
        world->CreateStepper(0.01f, false);
        world->SetCollisionListener();
        world->SetStepListener();
        // The box is centred at y = -0.5 and 1 high, which puts its top at -0.5 + 0.5 = 0, the
        // height the settling test measures against.
        world->AddStaticBox("Floor", CVector3(0, -0.5f, 0), CQuaternion(), CVector3(1, 1, 1), nullptr,
                            CVector3(20, 1, 20), nullptr, nullptr);
        node = ogre.Scene()->getRootSceneNode()->createChildSceneNode("RagdollNode", Ogre::Vector3(0, 2, 0));
        MakeSkinnedMesh();
    }

    // This body runs before the base fixture is torn down, so the manager and Ogre are still
    // alive. The manager lets go first, while the skeleton its ragdolls were built on is still
    // registered.
    ~RagdollTest() override
    {
        manager.ReleaseAll();
        Ogre::SkeletonManager::getSingleton().remove(kSkeleton, Ogre::RGN_DEFAULT);
    }

    // Ogre numbers bones in order of creation: Pelvis 0, Spine 1, Head 2, Leg 3. The vertex
    // assignments below and the informer test use these bare numbers, so reordering the createBone
    // calls would bind vertices to other bones.
    void MakeSkinnedMesh()
    {
        // The last argument marks the skeleton as manual: it is filled in here, and Ogre looks for
        // no file of that name.
        Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create(kSkeleton, Ogre::RGN_DEFAULT, true);
        Ogre::Bone* pelvis = skeleton->createBone("Pelvis");
        Ogre::Bone* spine = skeleton->createBone("Spine");
        Ogre::Bone* head = skeleton->createBone("Head");
        Ogre::Bone* leg = skeleton->createBone("Leg");
        // The order of the children matters: Spine before Leg gives the depth-first order Pelvis,
        // Spine, Head, Leg that the body tests expect.
        pelvis->addChild(spine);
        pelvis->addChild(leg);
        spine->addChild(head);
        // Positions are relative to the parent bone. Head therefore stands 0.6 + 0.4 = 1 above
        // Pelvis, at y = 3 in the world once the node's 2 is added.
        spine->setPosition(0, 0.6f, 0);
        head->setPosition(0, 0.4f, 0);
        leg->setPosition(0.4f, -0.5f, 0);
        leg->setOrientation(kLegTurn);
        // Takes the bones' present places as the rest pose that skinning is measured from, so it
        // has to follow the positions and the leg's turn.
        skeleton->setBindingPose();

        Ogre::MeshPtr mesh = ogre.MakeCubeMesh(kMesh, 0.5f);
        mesh->_notifySkeleton(skeleton);
        Ogre::SubMesh* sub = mesh->getSubMesh(0);
        // The +X face moves with the leg, the rest with the pelvis.
        const std::vector<Ogre::Vector3> positions = Kinetar::Ode::CEntityInformer(*mesh).GetVertices();
        for (size_t vertex = 0; vertex < positions.size(); ++vertex)
        {
            // The cube's vertices lie at x = -0.25 or 0.25, so 0.2 splits them without comparing
            // floats for equality. Corners of neighbouring faces at x = 0.25 go to the leg too.
            // Spine and Head get no vertex at all, which the informer test relies on.
            const unsigned short bone = positions[vertex].x > 0.2f ? 3 : 0;
            sub->addBoneAssignment(Ogre::VertexBoneAssignment{static_cast<unsigned int>(vertex), bone, 1.0f});
        }
        mesh->_compileBoneAssignments();
    }

    IRagdoll* Add(const std::string& name) { return world->RagdollAdd(name, kMesh, "RagdollNode"); }

    // The cast is to a reference, so an object of another class throws std::bad_cast instead of
    // giving null. The result refers to the ragdoll's own engine object and must not be used after
    // the ragdoll is removed.
    static Kinetar::Ode::CRagdoll& Engine(IRagdoll* ragdoll)
    {
        return *dynamic_cast<TorvaneApi::CRagdoll&>(*ragdoll).GetRagdoll();
    }

    // Keeps the order of the shapes, so that callers can compare traversal order as well as names.
    static std::vector<std::string> BodyNames(const std::vector<IDynamicShape*>& shapes)
    {
        std::vector<std::string> names;
        for (IDynamicShape* shape : shapes)
            names.push_back(dynamic_cast<TorvaneApi::CBody&>(*shape).GetBody()->GetName());
        return names;
    }

    /// Where the bone's origin is in the world, as the scene shows it.
    Ogre::Vector3 BoneInWorld(IRagdoll* ragdoll, const std::string& bone) const
    {
        // The bone's derived position is relative to the skeleton, so it is turned by the node's
        // orientation and then moved by its position. The node's scale is left out, which holds as
        // long as the node is unscaled.
        return node->_getDerivedPosition() + node->_getDerivedOrientation() *
                                                  Engine(ragdoll).getSkeleton()->getBone(bone)->_getDerivedPosition();
    }

    // Steps in slices of 10 ms, rounding up: 500 gives 50 steps, 15 would give two. Synchronise
    // follows the last step, before callers read bones from the scene.
    void Run(int milliseconds)
    {
        for (int done = 0; done < milliseconds; done += 10)
            world->Step(10);
        world->Synchronise();
    }

    IWorld* world = nullptr;
    // Belongs to the scene manager, so the fixture never deletes it.
    Ogre::SceneNode* node = nullptr;
};

// API and engine number their geometry and joint kinds differently, so each code is checked on the
// way in and again after the way back. A wrong pair of tables that happened to cancel out would
// still fail the first check.
TEST_F(RagdollTest, BoneSettingsCodesConvertToTheEngineAndBack)
{
    const struct
    {
        // 7 is no API geometry: it takes the type of a freshly made SBoneSettings, which reads
        // back as 3, not as 7.
        int geometry, engineGeometry, readBack;
    } geometries[] = {{1, 1, 1}, {2, 0, 2}, {3, 2, 3}, {7, Kinetar::Ode::SBoneSettings().geometryType, 3}};
    for (const auto& row : geometries)
    {
        CBoneSettings settings;
        settings.SetGeometryType(row.geometry);
        EXPECT_EQ(row.engineGeometry, TorvaneApi::CRagdoll::ToEngine(settings).geometryType) << row.geometry;
        EXPECT_EQ(row.readBack, TorvaneApi::CRagdoll::FromEngine(TorvaneApi::CRagdoll::ToEngine(settings)).GetGeometryType());
    }
    const struct
    {
        // 7 is unknown here as well and falls to engine joint 1, the same as API joint 0. Engine
        // code 4 appears in no row, which is why it serves as the unknown joint below.
        int joint, engineJoint, readBack;
    } joints[] = {{0, 1, 0}, {1, 2, 1}, {2, 3, 2}, {3, 7, 3}, {4, 5, 4}, {5, 6, 5}, {6, 9, 6}, {7, 1, 0}};
    for (const auto& row : joints)
    {
        CBoneSettings settings;
        settings.SetJointType(row.joint);
        EXPECT_EQ(row.engineJoint, TorvaneApi::CRagdoll::ToEngine(settings).jointType) << row.joint;
        EXPECT_EQ(row.readBack, TorvaneApi::CRagdoll::FromEngine(TorvaneApi::CRagdoll::ToEngine(settings)).GetJointType());
    }
    // Engine codes the API has no name for.
    Kinetar::Ode::SBoneSettings engine;
    // The fallback depends on the direction: an unknown engine geometry reads as 1, while the
    // unknown API geometry above came back as 3.
    engine.geometryType = 4;
    engine.jointType = 4;
    engine.collapseType = 5;
    EXPECT_EQ(1, TorvaneApi::CRagdoll::FromEngine(engine).GetGeometryType());
    EXPECT_EQ(0, TorvaneApi::CRagdoll::FromEngine(engine).GetJointType());
    EXPECT_EQ(0, TorvaneApi::CRagdoll::FromEngine(engine).GetCollapseType());

    // Through a ragdoll: every field comes back as written.
    IRagdoll* ragdoll = Add("R");
    CBoneSettings written;
    written.SetGeometryType(2);
    written.SetJointType(4);
    written.SetCollapseType(1);
    written.SetPrimaryAxis(CVector3(0, 1, 0));
    written.SetSecondaryAxis(CVector3(1, 0, 0));
    written.SetMass(3.5f);
    written.SetRadius(0.25f);
    // High and low stops get opposite signs, so a mix-up of the two ends would show.
    written.SetPrimaryHiStop(0.5f);
    written.SetPrimaryLowStop(-0.5f);
    written.SetSecondaryHiStop(0.25f);
    written.SetSecondaryLowStop(-0.25f);
    written.SetLinearDamping(0.1f);
    written.SetAngularDamping(0.2f);
    ragdoll->SetDefaultBoneSettings(written);
    const CBoneSettings read = ragdoll->GetDefaultBoneSettings();
    EXPECT_EQ(2, read.GetGeometryType());
    EXPECT_EQ(4, read.GetJointType());
    EXPECT_EQ(1, read.GetCollapseType());
    EXPECT_EQ(1.0f, read.GetPrimaryAxis().y);
    EXPECT_EQ(1.0f, read.GetSecondaryAxis().x);
    // The two arrays pair up by index and must keep the same order. Comparison is exact: a value
    // that was rounded on the way through the engine settings would fail.
    const float expected[] = {3.5f, 0.25f, 0.5f, -0.5f, 0.25f, -0.25f, 0.1f, 0.2f};
    const float actual[] = {read.GetMass(),          read.GetRadius(),          read.GetPrimaryHiStop(),
                            read.GetPrimaryLowStop(), read.GetSecondaryHiStop(), read.GetSecondaryLowStop(),
                            read.GetLinearDamping(),  read.GetAngularDamping()};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(expected[i], actual[i]) << i;
}

// The writes go to one ragdoll in turn, so a later row starts from what an earlier one left. The
// render queue name is case-sensitive: "render_queue_8" is not recognised and selects
// Render_queue_main. Writes to Name and to the LOD bias Factor leave the old value.
TEST_F(RagdollTest, PropertyRowsReadBackWhatWasWritten)
{
    IRagdoll* ragdoll = Add("R");
    const struct
    {
        const char* row;
        const char* collection;
        const char* written;
        const char* read;
    } rows[] = {
        {"LightMask", nullptr, "5", "5"},
        {"LightMask", nullptr, "-1", "-1"}, // all 32 bits, shown signed
        {"Render_queue_group", nullptr, "Render_queue_8", "Render_queue_8"},
        {"Render_queue_group", nullptr, "render_queue_8", "Render_queue_main"},
        {"Rendering_distance", nullptr, "12.5", "  12.50000"},
        {"Visible", nullptr, "False", "False"},
        {"Visible", nullptr, "TRUE", "False"},
        {"Cast_shadows", nullptr, "True", "True"},
        {"Display_skeleton", nullptr, "True", "True"},
        {"Material", nullptr, "", ""},
        {"Name", nullptr, "Other", "R"},
        {"Factor", "Mesh_LOD_bias", "2.5", "1"},
    };
    for (const auto& r : rows)
    {
        // Factor belongs to a nested collection and has to be looked up through it. A null
        // collection means the ragdoll's top-level rows.
        Core::CPropertiesCollection* collection =
            r.collection != nullptr ? ragdoll->GetCollection(r.collection) : nullptr;
        ragdoll->SetPropertyValue(r.row, r.written, collection);
        EXPECT_EQ(r.read, ragdoll->GetPropertyValue(r.row, collection)) << r.row << " " << r.written;
    }
    // The last write to LightMask was "-1"; the getter shows it as the unsigned mask with every
    // bit set.
    EXPECT_EQ(0xFFFFFFFFu, ragdoll->GetLightMask());
    const struct
    {
        const char* row;
        const char* read;
    } readOnly[] = {{"Mesh", kMesh},           {"Parent_node", "RagdollNode"}, {"Has_skeleton", "True"},
                    {"Skeleton_name", kSkeleton}, {"Manual_LOD_levels_loaded", "0"}, {"Selectable", "True"},
                    {"Component", ""},           {"Override_polygon_mode", "True"}};
    for (const auto& r : readOnly)
        EXPECT_EQ(r.read, ragdoll->GetPropertyValue(r.row)) << r.row;
    EXPECT_EQ("R", ragdoll->GetPropertyValue(0));

    // Without its collection the same Factor row is not found.
    TestSupport::ExpectCoreException([&] { ragdoll->GetPropertyValue("Factor"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     "TorvaneApi::CRagdoll::GetPropertyValue", ".\\PhysicsAPIInterface");
    TestSupport::ExpectCoreException([&] { ragdoll->SetPropertyValue(25, "1"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     "TorvaneApi::CRagdoll::SetPropertyValue", ".\\PhysicsAPIInterface");
}

TEST_F(RagdollTest, DroppedOnTheFloorItSettlesWithItsBonesFollowingThenTurnsToStone)
{
    IRagdoll* ragdoll = Add("R");
    // Read before any step, with the ragdoll still in its rest pose: the head is at y = 3, so the
    // check after the fall wants it below 2.
    const float headBefore = BoneInWorld(ragdoll, "Head").y;
    // The third argument says whether the ragdoll starts out static, the fourth is an optional
    // material for its shapes. False lets it fall.
    ragdoll->TakePhysicalControl(world, nullptr, false, nullptr);
    ASSERT_TRUE(ragdoll->isPhysical());
    EXPECT_FALSE(ragdoll->isStatic());

    Run(4000);

    // It fell and lies on the floor, at rest, in one piece.
    EXPECT_LT(BoneInWorld(ragdoll, "Head").y, headBefore - 1.0f);
    for (IDynamicShape* shape : ragdoll->DynamicShapeGetAll())
    {
        const Kinetar::Ode::CBody& body = *dynamic_cast<TorvaneApi::CBody&>(*shape).GetBody();
        // The lower bound lets a body centre sink 5 cm below the floor's top at most; one that
        // fell through would be far lower.
        EXPECT_GT(body.GetPosition().y, -0.05f) << body.GetName();
        EXPECT_LT(body.GetPosition().y, 1.0f) << body.GetName();
        EXPECT_LT(body.GetLinearVelocity().length(), 0.2f) << body.GetName();
    }
    // Each bone sits where the physics holds it: at its joint.
    Engine(ragdoll).VisitBones([&](const Kinetar::Ode::SPhysicalBone& bone) {
        // A bone without a joint, such as the root, has no anchor to be compared with.
        if (bone.joint == nullptr)
            return;
        // Compares the bone in the scene with the joint in the physics, so it fails both when the
        // bodies come apart and when the skeleton does not follow them.
        EXPECT_LT(BoneInWorld(ragdoll, bone.bone->getName()).distance(bone.joint->GetAnchor()), 0.02f)
            << bone.bone->getName();
    });

    ragdoll->TurnToStone();
    EXPECT_TRUE(ragdoll->isStatic());
    // Taken after the turn to stone, so that the exact comparison below covers only the time in
    // which nothing may move.
    const Ogre::Vector3 head = BoneInWorld(ragdoll, "Head");
    // Knocked and left to fall again, stone does not move.
    for (IDynamicShape* shape : ragdoll->DynamicShapeGetAll())
        shape->SetLinearVelocity(CVector3(0, 5, 0));
    Run(500);
    EXPECT_EQ(head, BoneInWorld(ragdoll, "Head"));
}

// The collapse type of the spine decides which bones get bodies of their own: with 0 all four do,
// with 1 the spine alone does not, with 2 the head above it goes as well.
TEST_F(RagdollTest, BodiesComeDepthFirstAndCollapsedBonesHaveNone)
{
    const struct
    {
        int spineCollapse;
        std::vector<std::string> bodies;
    } cases[] = {
        {0, {"Pelvis", "Spine", "Head", "Leg"}}, // depth first, not breadth first
        {1, {"Pelvis", "Head", "Leg"}},          // the spine rides on the pelvis, the head joins it
        {2, {"Pelvis", "Leg"}},                  // the whole branch rides on the pelvis
    };
    for (const auto& c : cases)
    {
        // Each round reuses the name "R", so the ragdoll must be removed at the end of the round
        // or the next addition would be refused.
        IRagdoll* ragdoll = Add("R");
        CBoneSettings spine;
        spine.SetCollapseType(c.spineCollapse);
        // Has to come before TakePhysicalControl, which creates the bodies from the settings it
        // finds.
        ragdoll->SetBoneSettings("Spine", spine);
        ragdoll->TakePhysicalControl(world, nullptr, false, nullptr);
        EXPECT_EQ(c.bodies, BodyNames(ragdoll->DynamicShapeGetAll())) << c.spineCollapse;
        std::vector<IDynamicShape*> appended;
        ragdoll->GetDynamicShapes(appended);
        EXPECT_EQ(ragdoll->DynamicShapeGetAll(), appended);
        if (c.spineCollapse == 1)
        {
            const Kinetar::Ode::SPhysicalBone* head = Engine(ragdoll).FindBone("Head");
            ASSERT_NE(nullptr, head);
            // With the spine's body gone, the head's joint must attach to the nearest ancestor
            // that still has one, the pelvis.
            EXPECT_EQ(Engine(ragdoll).FindBone("Pelvis")->body.get(), head->joint->GetFirstBody());
        }
        world->RagdollRemove("R");
    }
}

TEST_F(RagdollTest, ABonesDynamicShapeIsFoundByBoneNameOnce)
{
    IRagdoll* ragdoll = Add("R");
    EXPECT_EQ(nullptr, ragdoll->GetDynamicShape("Head")); // no bodies yet
    ragdoll->TakePhysicalControl(world, nullptr, false, nullptr);
    IDynamicShape* head = ragdoll->GetDynamicShape("Head");
    ASSERT_NE(nullptr, head);
    // Asking again must give the same object, so callers may compare shapes by pointer.
    EXPECT_EQ(head, ragdoll->GetDynamicShape("Head"));
    EXPECT_EQ(head, ragdoll->GetBoneDynamicShape("Head"));
    // Index 2 follows from the depth-first order: Pelvis 0, Spine 1, Head 2.
    EXPECT_EQ(head, ragdoll->DynamicShapeGetAll()[2]);
    EXPECT_EQ(std::vector<std::string>{"Head"}, BodyNames({head}));
    // Unknown names, including ones that differ only in case, give null and do not throw.
    EXPECT_EQ(nullptr, ragdoll->GetDynamicShape("Tail"));
    EXPECT_EQ(nullptr, ragdoll->GetDynamicShape("head"));
}

TEST_F(RagdollTest, TakingControlWithAMaterialGivesItToEveryBonesShape)
{
    IRagdoll* ragdoll = Add("R");
    TorvaneApi::IPhysicsMaterial* rubber = facade.MaterialAddToStock("Rubber");
    ragdoll->TakePhysicalControl(world, nullptr, true, rubber);
    EXPECT_TRUE(ragdoll->isStatic());
    int shapes = 0;
    Engine(ragdoll).VisitBones([&](const Kinetar::Ode::SPhysicalBone& bone) {
        ++shapes;
        EXPECT_EQ(dynamic_cast<TorvaneApi::CPhysicsMaterial&>(*rubber).GetRecord(), bone.geometry->GetMaterial());
    });
    // The count makes sure that the visit reached all four bones; with none visited, the material
    // check inside would pass unnoticed.
    EXPECT_EQ(4, shapes);

    // A world is required, while the material may be null. The refused call comes while the
    // ragdoll is already under control, which it stays until the release below.
    TestSupport::ExpectCoreException([&] { ragdoll->TakePhysicalControl(nullptr, nullptr, false, nullptr); },
                                     Core::CCoreException::E_INVALID_POINTER,
                                      "Invalid null argument", "TorvaneApi::CRagdoll::TakePhysicalControl");
    ragdoll->ReleasePhysicalControl();
    EXPECT_FALSE(ragdoll->isPhysical());
    EXPECT_TRUE(ragdoll->DynamicShapeGetAll().empty());
}

// The four refusals have different causes but report the same code and message, so callers can't
// tell them apart by the exception. What matters is that a failed addition leaves no entry in the
// world and no object in the scene.
TEST_F(RagdollTest, RefusedAdditionsLeaveTheWorldAndTheSceneAsTheyWere)
{
    ogre.MakeCubeMesh("Unskinned.mesh");
    ASSERT_NE(nullptr, Add("Taken"));
    const struct
    {
        const char* name;
        const char* mesh;
        const char* node;
    } refused[] = {
        {"Taken", kMesh, "RagdollNode"},        // a name in use
        {"NoMesh", "Missing.mesh", "RagdollNode"},
        {"NoSkeleton", "Unskinned.mesh", "RagdollNode"},
        {"NoNode", kMesh, "MissingNode"},
    };
    for (const auto& r : refused)
    {
        TestSupport::ExpectCoreException([&] { world->RagdollAdd(r.name, r.mesh, r.node); },
                                         Core::CCoreException::E_INVALID_OPERATION,
                                         "Unable to add ragdoll", "TorvaneApi::CWorld::RagdollAdd");
        EXPECT_EQ(1u, world->RagdollGetAll().size()) << r.name;
        // "Taken" is left out because a ragdoll of that name rightly exists; for it the unchanged
        // count of 1 is the proof.
        if (std::string(r.name) != "Taken")
        {
            EXPECT_FALSE(world->HasRagdoll(r.name));
            EXPECT_FALSE(ogre.Scene()->hasMovableObject(r.name, Kinetar::Ode::CRagdoll::MOVABLE_TYPE)) << r.name;
        }
    }
    // The one object on the node is the ragdoll added first. A failed addition that had attached
    // its entity would raise the count.
    EXPECT_EQ(1u, node->numAttachedObjects());
}

// B is added before A, yet the list gives A first: it is ordered by name, not by time of addition.
TEST_F(RagdollTest, RagdollsAreFoundListedAndRemovedByName)
{
    IRagdoll* second = Add("B");
    IRagdoll* first = Add("A");
    EXPECT_EQ(first, world->RagdollGet("A"));
    EXPECT_EQ((std::vector<IRagdoll*>{first, second}), world->RagdollGetAll());
    EXPECT_EQ("A", first->GetName());
    EXPECT_EQ("RagdollNode", first->GetParentSceneNodeName());
    EXPECT_EQ(world, first->GetWorld());

    TestSupport::ExpectCoreException([&] { world->RagdollGet("C"); },
                                     Core::CCoreException::E_INVALID_OPERATION, "Unable to add ragdoll",
                                     "TorvaneApi::CWorld::RagdollGet");
    TestSupport::ExpectCoreException([&] { world->RagdollRemove("C"); },
                                     Core::CCoreException::E_INVALID_OPERATION, "Unable to remove ragdoll",
                                     "TorvaneApi::CWorld::RagdollRemove");

    // The ragdoll is removed while it has bodies, so the removal has to clear the physics as well
    // as the scene object.
    first->TakePhysicalControl(world, nullptr, false, nullptr);
    world->RagdollRemove("A");
    EXPECT_FALSE(world->HasRagdoll("A"));
    EXPECT_TRUE(world->HasRagdoll("B"));
    EXPECT_FALSE(ogre.Scene()->hasMovableObject("A", Kinetar::Ode::CRagdoll::MOVABLE_TYPE));
    Run(100); // the removed ragdoll's bodies are gone from the world
}

TEST_F(RagdollTest, APickNamesTheNearestBoneBodyTheRayMeets)
{
    IRagdoll* ragdoll = Add("R");
    ragdoll->TakePhysicalControl(world, nullptr, false, nullptr);
    IDynamicShape* shape = nullptr;
    // The ray starts at y = 5 above the upright ragdoll and points down. It meets the head at
    // about y = 3 before spine and pelvis, which lie on the same line.
    TorvaneApi::IRay* down = world->AddRay("Down", 0, CVector3(0, 5, 0), CVector3(0, -1, 0), 10, 0);
    ASSERT_TRUE(ragdoll->Pick(down, shape, CVector3()));
    EXPECT_EQ(ragdoll->GetDynamicShape("Head"), shape);

    IDynamicShape* untouched = shape;
    // Moved to x = 5, well clear of the leg at 0.4. A miss returns false and leaves the caller's
    // shape pointer as it was.
    TorvaneApi::IRay* aside = world->AddRay("Aside", 0, CVector3(5, 5, 0), CVector3(0, -1, 0), 10, 0);
    EXPECT_FALSE(ragdoll->Pick(aside, shape, CVector3()));
    EXPECT_EQ(untouched, shape);
    TestSupport::ExpectCoreException([&] { ragdoll->Pick(nullptr, shape, CVector3()); },
                                     Core::CCoreException::E_INVALID_POINTER, "Invalid null argument",
                                     "TorvaneApi::CRagdoll::Pick");
}

// Bones are given by number, 3 being the leg. The fit uses just the vertices assigned to that bone
// and returns null when there are none to fit around.
TEST_F(RagdollTest, TheInformerFitsShapesAroundTheVerticesABoneMoves)
{
    const Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().getByName(kMesh, Ogre::RGN_DEFAULT);
    const Kinetar::Ode::CEntityInformer informer(*mesh);
    // The leg's vertices: the face x = 0.25 of the half-metre cube.
    const auto aligned = informer.CreateAlignedBox(3, nullptr);
    ASSERT_NE(nullptr, aligned);
    // All the leg's vertices share x = 0.25, so the box is flat along X and half a metre wide
    // along Y and Z.
    EXPECT_TRUE(aligned->GetSize().positionEquals(Ogre::Vector3(0, 0.5f, 0.5f), 1e-4f));
    EXPECT_TRUE(aligned->GetPosition().positionEquals(Ogre::Vector3(0.25f, 0, 0), 1e-4f));
    const auto oriented = informer.CreateOrientedBox(3, nullptr);
    ASSERT_NE(nullptr, oriented);
    // The same face measured in the leg's own axes: after the quarter turn about Z the leg's Y
    // runs along the mesh's X, so the flat side moves from X to Y. The position stays in mesh
    // space.
    EXPECT_TRUE(oriented->GetSize().positionEquals(Ogre::Vector3(0.5f, 0, 0.5f), 1e-4f));
    EXPECT_TRUE(oriented->GetPosition().positionEquals(Ogre::Vector3(0.25f, 0, 0), 1e-4f));
    EXPECT_TRUE(oriented->GetOrientation().equals(kLegTurn, Ogre::Degree(0.1f)));
    const auto capsule = informer.CreateOrientedCapsule(3, nullptr);
    ASSERT_NE(nullptr, capsule);
    EXPECT_TRUE(capsule->GetPosition().positionEquals(Ogre::Vector3(0.25f, 0, 0), 1e-4f));

    // A bone that moves no vertex, a bone the skeleton lacks, a mesh without a skeleton.
    EXPECT_EQ(nullptr, informer.CreateOrientedBox(1, nullptr));
    EXPECT_EQ(nullptr, informer.CreateAlignedBox(9, nullptr));
    EXPECT_EQ(nullptr, Kinetar::Ode::CEntityInformer(*ogre.MakeCubeMesh("Unskinned.mesh")).CreateOrientedCapsule(0, nullptr));
}

// Written without the fixture because it starts and ends a module itself. Ogre has to exist before
// the factory can be registered with its root.
TEST(RagdollFactory, TheModuleTakesItOutOfOgreWhenItEnds)
{
    TestSupport::CHeadlessOgre ogre;
    Kinetar::CRagdollsManager::RegisterFactory();
    // Without this check the final one would also pass if the factory had never been registered.
    ASSERT_TRUE(ogre.Root().hasMovableObjectFactory(Kinetar::Ode::CRagdoll::MOVABLE_TYPE));

    Kinetar::CKinetar* module = new Kinetar::CKinetar();
    module->CreateInterfaces();
    module->DestroyInterfaces();
    module->EndModule();

    EXPECT_FALSE(ogre.Root().hasMovableObjectFactory(Kinetar::Ode::CRagdoll::MOVABLE_TYPE));
}

}
