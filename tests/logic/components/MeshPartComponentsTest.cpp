// Skeleton-instance and submesh-instance components: the mesh instance
// "Entity" names, and the part of it "Object" links.

#include "tests/logic/components/SceneComponentFixture.h"
#include "tests/support/graphics/StubSubmeshInstance.h"

#include "logic/components/MeshPartComponents.h"

#include <TorvaneApi/GraphicsMeshes.h>

namespace
{

using Axilane::CComponentSkeletonInstance;
using Axilane::CComponentSubEntity;
using SceneComponentTests::CSceneComponentTest;
using SceneComponentTests::ExpectFailure;

/// A submesh instance of a mesh instance.
class FakeSubmeshInstance : public LogicFakes::Instanced<CStubSubmeshInstance>
{
public:
    // The parent is handed in rather than looked up, so GetParent answers with the instance the
    // fixture chose. SetComponentObject(&cloak) reads "Knight" back through this pointer. It is a
    // plain pointer and is not owned.
    FakeSubmeshInstance(const std::string& name, TorvaneApi::IMeshInstance* theOwner) : Instanced(name), owner(theOwner)
    {
    }
    TorvaneApi::IMeshInstance* GetParent() override { return owner; }
    TorvaneApi::IMeshInstance* owner;
};

/// A mesh instance with or without skeleton, whose submesh instances are
/// found by name.
class PartedMeshInstance : public LogicFakes::FakeMeshInstance
{
public:
    using FakeMeshInstance::FakeMeshInstance;
    // Both skeleton answers come from the one pointer, so they cannot disagree: a null pointer
    // means no skeleton and a null result.
    bool HasSkeleton() override { return skeleton != nullptr; }
    TorvaneApi::ISkeletonInstance* GetSkeleton() override { return skeleton; }
    TorvaneApi::ISubmeshInstance* GetSubMeshInstance(const std::string& name) override
    {
        // The first exact name match wins. An empty list, as the statue has, goes straight to the
        // throw.
        for (TorvaneApi::ISubmeshInstance* submesh : submeshes)
            if (submesh->GetName() == name)
                return submesh;
        // SubmeshLinksByItsSubmeshName expects this text to come out of the component's
        // SetPropertyValue, so the two must change together.
        throw Core::CCoreException(5, "Submesh not found", "PartedMeshInstance", ".\\Test", __LINE__);
    }

    TorvaneApi::ISkeletonInstance* skeleton = nullptr;
    std::vector<TorvaneApi::ISubmeshInstance*> submeshes;
};

// The parts take the address of their mesh instance when they are constructed, so the way back
// from instance to part is filled in by SetUp. Both directions have to agree, because "Entity"
// followed by "Object" walks down from the instance while SetComponentObject walks up from the
// part.
class MeshPartComponentsTest : public CSceneComponentTest
{
protected:
    void SetUp() override
    {
        CSceneComponentTest::SetUp();
        knight.skeleton = &knightSkeleton;
        horse.skeleton = &horseSkeleton;
        knight.submeshes = {&armour, &cloak};
        // Only the mesh instances are registered by name. Skeletons and submeshes are reached
        // through their instance, as the components do it.
        for (Core::CBase* object : std::initializer_list<Core::CBase*>{&knight, &horse, &statue})
            graphics.Add(*object);
    }

    PartedMeshInstance knight{"Knight"};
    PartedMeshInstance horse{"Horse"};
    PartedMeshInstance statue{"Statue"};   ///< no skeleton, no submeshes
    LogicFakes::FakeSkeletonInstance knightSkeleton{"KnightSkeleton", &knight};
    LogicFakes::FakeSkeletonInstance horseSkeleton{"HorseSkeleton", &horse};
    FakeSubmeshInstance armour{"Armour", &knight};
    FakeSubmeshInstance cloak{"Cloak", &knight};
};

TEST_F(MeshPartComponentsTest, SkeletonLinksTheMeshInstancesSkeletonWhateverTheText)
{
    auto& component = Make<CComponentSkeletonInstance>("SkeletonInstance");
    // Without a parent there is nothing to take a skeleton from. The call is ignored and does not
    // throw.
    component.SetPropertyValue("Object", "x");   // no mesh instance yet
    EXPECT_EQ(component.GetPropertyValue("Object"), "");

    component.SetPropertyValue("Entity", "Knight");
    // The text matches no object, and "KnightSkeleton" is read back later. The getter therefore
    // reports the name of the linked skeleton and not the text that was set.
    component.SetPropertyValue("Object", "x");
    EXPECT_EQ(component.GetComponentObject(), &knightSkeleton);
    component.SetPropertyValue("Object", "anything");
    EXPECT_EQ(component.GetComponentObject(), &knightSkeleton);
    EXPECT_EQ(component.GetPropertyValue("Object"), "KnightSkeleton");
    EXPECT_EQ(component.GetPropertyValue("Entity"), "Knight");

    // A failed look-up or an empty text keeps the parent; another mesh
    // instance keeps the skeleton until "Object" is set again.
    ExpectFailure([&] { component.SetPropertyValue("Entity", "Nobody"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "Object not found");
    component.SetPropertyValue("Entity", "");
    EXPECT_EQ(component.GetPropertyValue("Entity"), "Knight");
    // From here the two properties point at different instances: "Entity" reads "Horse" while the
    // linked object is still the knight's skeleton.
    component.SetPropertyValue("Entity", "Horse");
    EXPECT_EQ(component.GetComponentObject(), &knightSkeleton);
    EXPECT_EQ(component.GetPropertyValue("Entity"), "Horse");
}

TEST_F(MeshPartComponentsTest, SkeletonDropsAParentWithoutSkeleton)
{
    auto& component = Make<CComponentSkeletonInstance>("SkeletonInstance");
    component.SetPropertyValue("Entity", "Knight");
    component.SetPropertyValue("Object", "x");
    // The statue is found, so nothing is thrown. It has no skeleton, though, and the component
    // ends with no parent instead of going back to the knight.
    component.SetPropertyValue("Entity", "Statue");
    EXPECT_EQ(component.GetPropertyValue("Entity"), "");
    // With the parent gone this behaves like the first call on a fresh component, except that the
    // skeleton linked earlier survives.
    component.SetPropertyValue("Object", "x");
    EXPECT_EQ(component.GetComponentObject(), &knightSkeleton);
}

TEST_F(MeshPartComponentsTest, SkeletonParentStaysWithoutGraphicsModule)
{
    auto& component = Make<CComponentSkeletonInstance>("SkeletonInstance");
    component.SetPropertyValue("Entity", "Knight");
    manager->SetGraphicsInterface(nullptr);
    // Without a graphics module the assignment is dropped without an exception, so the old parent
    // is still there after the module is put back.
    component.SetPropertyValue("Entity", "Horse");
    manager->SetGraphicsInterface(&graphics);
    EXPECT_EQ(component.GetPropertyValue("Entity"), "Knight");
}

TEST_F(MeshPartComponentsTest, SubmeshLinksByItsSubmeshName)
{
    auto& component = Make<CComponentSubEntity>("SubmeshInstance");
    component.SetPropertyValue("Object", "Armour");   // no mesh instance yet
    EXPECT_EQ(component.GetPropertyValue("Object"), "");

    component.SetPropertyValue("Entity", "Knight");
    component.SetPropertyValue("Object", "Armour");
    EXPECT_EQ(component.GetComponentObject(), &armour);
    EXPECT_EQ(component.GetPropertyValue("Object"), "Armour");

    // The parent is known here, so the name reaches the knight's submesh list and the look-up
    // failure passes through the component. The check after the empty text shows that neither call
    // disturbed the link to the armour.
    ExpectFailure([&] { component.SetPropertyValue("Object", "Helmet"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "Submesh not found");
    component.SetPropertyValue("Object", "");
    EXPECT_EQ(component.GetComponentObject(), &armour);
    // The statue is accepted as parent here although the skeleton component drops it, since a
    // submesh link does not depend on a skeleton. The armour stays linked even though the statue
    // does not hold it.
    component.SetPropertyValue("Entity", "Statue");
    EXPECT_EQ(component.GetComponentObject(), &armour);
    EXPECT_EQ(component.GetPropertyValue("Entity"), "Statue");
}

TEST_F(MeshPartComponentsTest, SetComponentObjectTakesThePartsMeshInstanceAndNilUnlinks)
{
    auto& submesh = Make<CComponentSubEntity>("SubmeshInstance");
    auto& skeleton = Make<CComponentSkeletonInstance>("SkeletonInstance");
    // No "Entity" was set before. The parent is derived from the part itself: the cloak's
    // GetParent gives the knight, and the horse's skeleton was built with the horse.
    submesh.SetComponentObject(&cloak);
    skeleton.SetComponentObject(&horseSkeleton);
    EXPECT_EQ(submesh.GetPropertyValue("Entity"), "Knight");
    EXPECT_EQ(skeleton.GetPropertyValue("Entity"), "Horse");

    submesh.SetComponentObject(nullptr);
    skeleton.SetComponentObject(nullptr);
    // The element type is spelled out because a braced list of two different pointer types has no
    // common type to deduce.
    for (TorvaneApi::IComponent* component : std::initializer_list<TorvaneApi::IComponent*>{&submesh, &skeleton})
    {
        SCOPED_TRACE(component->GetTypeName());
        EXPECT_EQ(component->GetWrappedObject(), nullptr);
        EXPECT_EQ(component->GetPropertyValue("Entity"), "");
        EXPECT_EQ(component->GetPropertyValue("Object"), "");
    }
}

TEST_F(MeshPartComponentsTest, TransformsStayInTheComponent)
{
    auto& component = Make<CComponentSubEntity>("SubmeshInstance");
    // The values are set with a submesh linked and still read back from the component, so a link
    // does not redirect the transform.
    component.SetComponentObject(&armour);
    component.SetPosition(TorvaneMath::CVector3(1, 2, 3));
    component.SetVisible(false);
    EXPECT_EQ(component.GetPosition(), TorvaneMath::CVector3(1, 2, 3));
    EXPECT_FALSE(component.GetVisible());
}

}
