// Bone and camera components: the link rows, and the transform operations
// that reach the bone or the camera (or stay in the cache while nothing is
// linked).

#include "tests/logic/components/SceneComponentFixture.h"
#include "tests/support/graphics/StubCamera.h"

#include "logic/components/BoneCameraComponents.h"

#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>

namespace
{

using Axilane::CComponentBone;
using Axilane::CComponentCamera;
using SceneComponentTests::CSceneComponentTest;
using SceneComponentTests::ExpectFailure;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

/// A camera that keeps what it is given.
class FakeCamera : public LogicFakes::Instanced<CStubCamera, Core::BOT_CAMERA>
{
public:
    using Instanced::Instanced;
    // The setters write straight into public fields. A test can therefore compare what the
    // component sent, or change a field behind the component's back and see whether its getter
    // notices.
    void SetPosition(const CVector3& value) override { position = value; }
    CVector3 GetPosition() override { return position; }
    void SetDirection(const CVector3& value) override { direction = value; }
    CVector3 GetDirection() override { return direction; }
    void SetOrientation(const CQuaternion& value) override { orientation = value; }
    CQuaternion GetOrientation() override { return orientation; }
    void SetVisible(bool value) override { visible = value; }

    CVector3 position{0, 0, 0};
    // The starting values differ from those the tests write, so a matching check proves that a
    // write arrived.
    CVector3 direction{0, 0, -1};
    CQuaternion orientation;
    bool visible = true;
};

/// A bone that keeps what it is given.
class RecordingBone : public LogicFakes::FakeBone
{
public:
    using FakeBone::FakeBone;
    // Getters and setters share the fields below, so a value placed directly into `position` is
    // what the component reads next, unless it answers from its own cache.
    CVector3 GetPosition() override { return position; }
    void SetPosition(const CVector3& value) override { position = value; }
    CQuaternion GetOrientation() override { return orientation; }
    void SetOrientation(const CQuaternion& value) override { orientation = value; }
    CVector3 GetScale() override { return scale; }
    void SetScale(const CVector3& value) override { scale = value; }

    CVector3 position{0, 0, 0};
    CQuaternion orientation;
    CVector3 scale{1, 1, 1};
};

/// A skeleton whose bones are found by name.
class NamedBonesSkeleton : public LogicFakes::FakeSkeletonInstance
{
public:
    using FakeSkeletonInstance::FakeSkeletonInstance;
    // Linear search by name; the first match wins. An unknown name throws instead of returning
    // null, and the description is the text the bone link test expects for "Tail", so keep the two
    // in step.
    TorvaneApi::IBone* GetBone(const std::string& name) override
    {
        for (TorvaneApi::IBone* bone : bones)
            if (bone->GetName() == name)
                return bone;
        throw Core::CCoreException(5, "Bone not found", "NamedBonesSkeleton::GetBone", ".\\Test", __LINE__);
    }
    // Plain pointers that are not owned here; the fixture points them at its own members.
    std::vector<TorvaneApi::IBone*> bones;
};

/// A mesh instance with or without a skeleton.
class SkinnedMeshInstance : public LogicFakes::FakeMeshInstance
{
public:
    using FakeMeshInstance::FakeMeshInstance;
    // Derived from the pointer, so this answer and GetSkeleton() cannot disagree.
    bool HasSkeleton() override { return skeleton != nullptr; }
    TorvaneApi::ISkeletonInstance* GetSkeleton() override { return skeleton; }
    // Not owned. Null stands for a mesh instance without skeleton, which is how "Statue" stays.
    TorvaneApi::ISkeletonInstance* skeleton = nullptr;
};

// Sets up one camera and two mesh instances that can be found by name in the graphics fake. The
// bones are not added there: they are reached through the skeleton of "Knight".
class BoneCameraTest : public CSceneComponentTest
{
protected:
    void SetUp() override
    {
        CSceneComponentTest::SetUp();
        // The back pointers are set here because the members are built from the mesh instance down
        // to the bones: the skeleton cannot list its bones, nor the knight its skeleton, until all
        // of them exist.
        skeleton.bones = {&arm, &leg};
        knight.skeleton = &skeleton;
        // The list type is spelled out because the pointers have different static types, from
        // which a bare braced list could not deduce one element type.
        for (Core::CBase* object : std::initializer_list<Core::CBase*>{&eye, &knight, &statue})
            graphics.Add(*object);
    }

    // Members are built in this order. The skeleton takes the address of the knight and the bones
    // take that of the skeleton, so keep each object ahead of those that point to it; destruction
    // then starts with the bones.
    FakeCamera eye{"Eye"};
    SkinnedMeshInstance knight{"Knight"};
    SkinnedMeshInstance statue{"Statue"};   ///< no skeleton
    NamedBonesSkeleton skeleton{"KnightSkeleton", &knight};
    RecordingBone arm{"Arm", &skeleton};
    RecordingBone leg{"Leg", &skeleton};
};

TEST_F(BoneCameraTest, BoneLinksThroughItsMeshInstance)
{
    auto& bone = Make<CComponentBone>("Bone");
    // Without a mesh instance there is no skeleton to search. The write is dropped without an
    // exception and both rows stay empty.
    bone.SetPropertyValue("Object", "Arm");   // no mesh instance yet
    EXPECT_EQ(bone.GetComponentObject(), nullptr);
    EXPECT_EQ(bone.GetPropertyValue("Entity"), "");

    // The order matters: "Entity" selects the skeleton in which "Object" then looks up the bone.
    bone.SetPropertyValue("Entity", "Knight");
    bone.SetPropertyValue("Object", "Arm");
    EXPECT_EQ(bone.GetComponentObject(), &arm);
    EXPECT_EQ(bone.GetPropertyValue("Object"), "Arm");
    EXPECT_EQ(bone.GetPropertyValue("Entity"), "Knight");

    // A failed look-up and an empty text keep the link; another mesh
    // instance keeps the bone until "Object" is set again; a mesh instance
    // without skeleton ignores "Object".
    ExpectFailure([&] { bone.SetPropertyValue("Object", "Tail"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "Bone not found");
    // Clearing the link takes SetComponentObject(nullptr); an empty text does not do it.
    bone.SetPropertyValue("Object", "");
    EXPECT_EQ(bone.GetComponentObject(), &arm);
    bone.SetPropertyValue("Entity", "Statue");
    // "Leg" does exist in the knight's skeleton. Had the component gone on searching there, the
    // link would have moved from the arm to the leg.
    bone.SetPropertyValue("Object", "Leg");
    EXPECT_EQ(bone.GetComponentObject(), &arm);
    // The two rows may disagree for a while: "Entity" already says "Statue" while the linked bone
    // still belongs to "Knight".
    EXPECT_EQ(bone.GetPropertyValue("Entity"), "Statue");
}

TEST_F(BoneCameraTest, SetComponentObjectDerivesTheMeshInstanceAndNilUnlinks)
{
    auto& bone = Make<CComponentBone>("Bone");
    // Only the bone is passed. The leg was built on the skeleton and the skeleton on the knight,
    // and that chain is where the name "Knight" comes from.
    bone.SetComponentObject(&leg);
    EXPECT_EQ(bone.GetPropertyValue("Entity"), "Knight");
    // Unlinking drops the derived mesh instance together with the bone, so both rows read empty
    // again.
    bone.SetComponentObject(nullptr);
    EXPECT_EQ(bone.GetComponentObject(), nullptr);
    EXPECT_EQ(bone.GetPropertyValue("Entity"), "");
    EXPECT_EQ(bone.GetPropertyValue("Object"), "");
}

TEST_F(BoneCameraTest, BoneTransformsReachTheBone)
{
    auto& bone = Make<CComponentBone>("Bone");
    bone.SetComponentObject(&arm);
    bone.SetPosition(CVector3(1, 2, 3));
    bone.SetOrientation(CQuaternion(0, 1, 0, 0));
    bone.SetScale(CVector3(2, 2, 2));
    EXPECT_EQ(arm.position, CVector3(1, 2, 3));
    EXPECT_EQ(arm.orientation, CQuaternion(0, 1, 0, 0));
    EXPECT_EQ(arm.scale, CVector3(2, 2, 2));
    // Changed behind the component's back: a cached position would still be (1, 2, 3), so reading
    // (4, 5, 6) shows that the getter asks the bone.
    arm.position = CVector3(4, 5, 6);
    EXPECT_EQ(bone.GetPosition(), CVector3(4, 5, 6));
    EXPECT_EQ(bone.GetScale(), CVector3(2, 2, 2));
    EXPECT_EQ(bone.GetOrientation(), CQuaternion(0, 1, 0, 0));
    // Bones have no direction: the cache answers.
    bone.SetDirection(CVector3(1, 0, 0));
    EXPECT_EQ(bone.GetDirection(), CVector3(1, 0, 0));
    // RecordingBone keeps no visibility, so only the component's own answer is checked.
    bone.SetVisible(false);
    EXPECT_FALSE(bone.GetVisible());
}

TEST_F(BoneCameraTest, CameraLinksByNameAndKeepsItsLinkOnFailure)
{
    auto& camera = Make<CComponentCamera>("Camera");
    EXPECT_EQ(camera.GetPropertyValue("Object"), "");
    camera.SetPropertyValue("Object", "Eye");
    EXPECT_EQ(camera.GetComponentObject(), &eye);
    ExpectFailure([&] { camera.SetPropertyValue("Object", "Nobody"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "Object not found");
    camera.SetPropertyValue("Object", "");
    // One read covers both writes above: neither the failed look-up of "Nobody" nor the empty text
    // has replaced "Eye".
    EXPECT_EQ(camera.GetPropertyValue("Object"), "Eye");

    std::list<TorvaneApi::CComponentMessage> messages;
    camera.GetDiagnostics(messages);
    ASSERT_EQ(messages.size(), 1u);
    // Type 0 with an empty text is the answer of a linked component; an unlinked one reports type
    // 2 with a message.
    EXPECT_EQ(messages.front().type, 0);
    EXPECT_EQ(messages.front().text, "");
}

TEST_F(BoneCameraTest, CameraTransformsReachTheCameraButScaleDoesNothing)
{
    auto& camera = Make<CComponentCamera>("Camera");
    camera.SetPropertyValue("Object", "Eye");
    camera.SetPosition(CVector3(1, 2, 3));
    camera.SetDirection(CVector3(0, 0, 1));
    camera.SetOrientation(CQuaternion(0, 0, 1, 0));
    EXPECT_EQ(eye.position, CVector3(1, 2, 3));
    EXPECT_EQ(eye.direction, CVector3(0, 0, 1));
    EXPECT_EQ(eye.orientation, CQuaternion(0, 0, 1, 0));

    EXPECT_EQ(camera.GetPosition(), CVector3(1, 2, 3));
    // The component wrote (1, 2, 3) itself, so only a value set directly on the camera can tell a
    // live read from a cached one.
    eye.position = CVector3(7, 8, 9);
    EXPECT_EQ(camera.GetPosition(), CVector3(7, 8, 9));
    eye.direction = CVector3(1, 0, 0);
    EXPECT_EQ(camera.GetDirection(), CVector3(1, 0, 0));

    // The scale is neither forwarded nor cached: after writing (5, 5, 5) the component still
    // answers (1, 1, 1).
    camera.SetScale(CVector3(5, 5, 5));
    EXPECT_EQ(camera.GetScale(), CVector3(1, 1, 1));

    camera.SetVisible(false);
    EXPECT_FALSE(eye.visible);
    EXPECT_FALSE(camera.GetVisible());
}

TEST_F(BoneCameraTest, UnlinkedKindsKeepTransformsInTheCache)
{
    auto& camera = Make<CComponentCamera>("Camera");
    auto& bone = Make<CComponentBone>("Bone");
    camera.SetPosition(CVector3(1, 2, 3));
    camera.SetDirection(CVector3(0, 1, 0));
    camera.SetVisible(false);
    // The same call that reaches the bone once linked ends in the cache here, and the getter
    // returns it from there.
    bone.SetScale(CVector3(3, 3, 3));
    EXPECT_EQ(camera.GetPosition(), CVector3(1, 2, 3));
    EXPECT_EQ(camera.GetDirection(), CVector3(0, 1, 0));
    EXPECT_FALSE(camera.GetVisible());
    EXPECT_EQ(bone.GetScale(), CVector3(3, 3, 3));
    // "Eye" is registered in the graphics fake but linked by nobody, so hiding the unlinked
    // component must not touch it.
    EXPECT_TRUE(eye.visible);
}

}
