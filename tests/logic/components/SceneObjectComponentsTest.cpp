// Mesh-instance, paged-geometry and particle-system components: the
// "Object" link of each kind, the particle system that has no API object,
// and visibility as the only operation that reaches the object.

#include "tests/logic/components/SceneComponentFixture.h"
#include "tests/support/graphics/StubPagedGeometry.h"
#include "tests/support/graphics/StubParticleSystem.h"

#include "logic/components/SceneObjectComponents.h"

#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/GraphicsTerrain.h>

namespace
{

using Axilane::CComponentEntity;
using Axilane::CComponentPagedGeometry;
using Axilane::CComponentParticleSystem;
using SceneComponentTests::CSceneComponentTest;
using SceneComponentTests::ExpectFailure;
using TorvaneMath::CVector3;

/// A mesh instance that records its visibility; moving it throws (the base's answer).
class RecordingMeshInstance : public LogicFakes::FakeMeshInstance
{
public:
    using FakeMeshInstance::FakeMeshInstance;
    void SetVisible(bool value) override { visible = value; }
    // Starts true, so a later false proves that SetVisible reached the object, and a value still
    // true proves that it did not.
    bool visible = true;
};

/// A particle system that records its visibility.
class RecordingParticleSystem : public LogicFakes::Instanced<CStubParticleSystem, Core::BOT_PARTICLESYSTEM>
{
public:
    using Instanced::Instanced;
    void SetVisible(bool value) override { visible = value; }
    bool visible = true;
};

/// A paged-geometry field: it has no operations the component calls.
class FakePagedGeometry : public LogicFakes::Instanced<CStubPagedGeometry>
{
public:
    using Instanced::Instanced;
};

// Holds two objects of each family, so that a test can replace one link by another. The fake
// module keeps plain pointers to them; the base's TearDown destroys the components while these
// members still exist.
class SceneObjectTest : public CSceneComponentTest
{
protected:
    void SetUp() override
    {
        CSceneComponentTest::SetUp();
        // The element type is spelled out because the braces mix pointers to three classes, from
        // which no common list type could be deduced. Add needs only the name, and the look-up
        // later casts to the family asked for.
        for (Core::CBase* object :
             std::initializer_list<Core::CBase*>{&knight, &horse, &grass, &bushes, &smoke, &sparks})
            graphics.Add(*object);
        // Looking up this name returns null and does not throw, unlike a name that was not
        // registered.
        graphics.AddNull("Unmanaged");
    }

    RecordingMeshInstance knight{"Knight"};
    RecordingMeshInstance horse{"Horse"};
    FakePagedGeometry grass{"Grass"};
    FakePagedGeometry bushes{"Bushes"};
    RecordingParticleSystem smoke{"Smoke"};
    RecordingParticleSystem sparks{"Sparks"};
};

// Runs the same steps for each kind, first on an unlinked component and then on a linked one,
// because a failed look-up has to leave either state as it was.
TEST_F(SceneObjectTest, ObjectLinksByNameAndKeepsItsLinkOnEmptyTextOrFailure)
{
    struct Case
    {
        const char* type;
        const char* first;
        const char* second;
        const char* failure;   ///< what the look-up of an unknown name says
    };
    // The texts match what the fake module throws for each family: the paged geometry has its own
    // wording, the other two share the default one.
    const Case cases[] = {
        {"MeshInstance", "Knight", "Horse", "Object not found"},
        {"PagedGeometry", "Grass", "Bushes", "There is no paged geometry with the specified name"},
        {"ParticleSystem", "Smoke", "Sparks", "Object not found"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        TorvaneApi::IComponent& component = Make(c.type);
        EXPECT_EQ(component.GetPropertyValue("Object"), "");
        // Unknown on an unlinked component: it stays unlinked.
        ExpectFailure([&] { component.SetPropertyValue("Object", "Nothing"); },
                      Core::CCoreException::E_ITEM_NOT_FOUND, c.failure);
        EXPECT_EQ(component.GetWrappedObject(), nullptr);

        component.SetPropertyValue("Object", c.first);
        // Written over an existing link, so the second name has to replace the first without an
        // unlink in between.
        component.SetPropertyValue("Object", c.second);
        EXPECT_EQ(component.GetPropertyValue("Object"), c.second);
        ExpectFailure([&] { component.SetPropertyValue("Object", "Nothing"); },
                      Core::CCoreException::E_ITEM_NOT_FOUND, c.failure);
        component.SetPropertyValue("Object", "");
        // Covers both steps before it: had the failed look-up or the empty text dropped the link,
        // this would read an empty name and not, say, "Horse".
        EXPECT_EQ(component.GetPropertyValue("Object"), c.second);
    }
}

// A null answer is a result, not a failure: it replaces the link, whereas a look-up that throws
// leaves the link alone.
TEST_F(SceneObjectTest, ParticleSystemWithoutApiObjectEmptiesTheLink)
{
    auto& component = Make<CComponentParticleSystem>("ParticleSystem");
    // Linked to a real system first, so that the null answer has something to empty.
    component.SetPropertyValue("Object", "Smoke");
    component.SetPropertyValue("Object", "Unmanaged");
    EXPECT_EQ(component.GetComponentObject(), nullptr);
    EXPECT_EQ(component.GetPropertyValue("Object"), "");
    component.SetVisible(false);   // nothing to hide: only the flag
    EXPECT_FALSE(component.GetVisible());
    // Smoke was linked before; it would be hidden now if the component had held on to the old
    // object.
    EXPECT_TRUE(smoke.visible);
}

// All three kinds go through the common interface, so that one loop can compare them.
TEST_F(SceneObjectTest, OnlyVisibilityReachesTheObject)
{
    auto& mesh = Make<CComponentEntity>("MeshInstance");
    auto& paged = Make<CComponentPagedGeometry>("PagedGeometry");
    auto& particles = Make<CComponentParticleSystem>("ParticleSystem");
    mesh.SetPropertyValue("Object", "Knight");
    paged.SetPropertyValue("Object", "Grass");
    particles.SetPropertyValue("Object", "Smoke");
    for (TorvaneApi::IComponent* component : std::initializer_list<TorvaneApi::IComponent*>{&mesh, &paged, &particles})
    {
        // The node the object hangs on places it: transforms stay in the cache.
        component->SetPosition(CVector3(1, 2, 3));
        // The recording mesh instance throws when it is moved, so a transform passed on to it
        // would end the test here and not merely give a wrong value.
        component->SetScale(CVector3(2, 2, 2));
        EXPECT_EQ(component->GetPosition(), CVector3(1, 2, 3));
        EXPECT_EQ(component->GetScale(), CVector3(2, 2, 2));
        component->SetVisible(false);
        EXPECT_FALSE(component->GetVisible());
    }
    // Only the mesh instance and the particle system record a flag. For the paged geometry the
    // test checks just what the component itself reports.
    EXPECT_FALSE(knight.visible);
    EXPECT_FALSE(smoke.visible);
}

TEST_F(SceneObjectTest, UnlinkedComponentsOnlyRecordTheFlag)
{
    auto& mesh = Make<CComponentEntity>("MeshInstance");
    auto& particles = Make<CComponentParticleSystem>("ParticleSystem");
    mesh.SetVisible(false);
    particles.SetVisible(false);
    EXPECT_FALSE(mesh.GetVisible());
    EXPECT_FALSE(particles.GetVisible());
    // Both objects are registered with the module but linked to no component, so hiding the
    // components must leave them visible.
    EXPECT_TRUE(knight.visible);
    EXPECT_TRUE(smoke.visible);
}

}
