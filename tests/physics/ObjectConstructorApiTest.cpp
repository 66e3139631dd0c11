// An object constructor measuring a mesh instance and building shapes that
// fit it, in any world, while what it builds belongs to its own world.

#include "tests/physics/PhysicsFacadeFixture.h"

#include "physics/world/PhysicsApplication.h"
#include "physics/api/Geometry.h"
#include "physics/api/ObjectConstructor.h"
#include "physics/api/World.h"

#include "physics/ode/EntityInformer.h"
#include "physics/ode/Geometry.h"
#include "physics/ode/Space.h"

#include "tests/support/MeshFixtures.h"
#include "tests/support/ThrownException.h"
#include "tests/support/graphics/StubMeshInstance.h"

#include <TorvaneApi/GraphicsMeshes.h>

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <algorithm>
#include <vector>

namespace
{

using TorvaneApi::IDynamicShape;
using TorvaneApi::IStaticShape;
using TorvaneApi::IWorld;
using TorvaneMath::CVector3;


/// A mesh instance that only knows its entity's name.
class CNamedMeshInstance : public CStubMeshInstance
{
public:
    // The entity's name is the link to the scene: the fixture creates an Ogre entity under the
    // same name, and no entity or mesh pointer is kept here.
    explicit CNamedMeshInstance(const std::string& name) { SetName(name); }
    // Nothing hangs on a bone of this stub, so this query and the others below answer with an
    // empty list whatever bone is passed.
    std::vector<IMeshInstance*> GetBoneAttachedMeshInstances(TorvaneApi::IBone*) override { return {}; }
    std::vector<TorvaneApi::IParticleSystem*> GetBoneAttachedParticleSystems(TorvaneApi::IBone*) override { return {}; }
    std::vector<TorvaneApi::IBillboardSet*> GetBoneAttachedBillboardSets(TorvaneApi::IBone*) override { return {}; }
    std::vector<TorvaneApi::ILight*> GetBoneAttachedLights(TorvaneApi::IBone*) override { return {}; }
    std::vector<TorvaneApi::ICamera*> GetBoneAttachedCameras(TorvaneApi::IBone*) override { return {}; }
    std::vector<TorvaneApi::IBillboardChain*> GetBoneAttachedBillboardChains(TorvaneApi::IBone*) override
    {
        return {};
    }
    std::vector<TorvaneApi::IRibbonTrail*> GetBoneAttachedRibbonTrails(TorvaneApi::IBone*) override { return {}; }
    TorvaneApi::INode* GetParentNode() override { return nullptr; }
};

// Two worlds and one object constructor that belongs to the first. The measured cube stands at x =
// 3 rather than at the origin, so a shape that ignored its node's position would show in the
// tests.
class ObjectConstructorApiTest : public PhysicsFacadeFixture
{
protected:
    // The mesh, the node and the entity come first and the constructor last, because the mesh
    // instance handed to ObjectConstructorAdd carries only a name and the entity of that name has
    // to be in the scene to be measured.
    ObjectConstructorApiTest() : home(World("Home")), away(World("Away")), crate("Crate")
    {
        ogre.MakeCubeMesh("Cube", 2);
        Ogre::SceneNode* node = ogre.Scene()->getRootSceneNode()->createChildSceneNode("Shelf", Ogre::Vector3(3, 0, 0));
        node->attachObject(ogre.Scene()->createEntity("Crate", "Cube"));
        constructor = facade.ObjectConstructorAdd(&crate, home);
    }

    // This body runs before the base fixture's members are destroyed, so the scene is still there
    // to take the entity back.
    ~ObjectConstructorApiTest() override { ogre.Scene()->destroyEntity("Crate"); }

    // Compares addresses, so it finds this very shape and not one that merely looks the same.
    template <class T>
    static bool Holds(const std::vector<T*>& all, T* one)
    {
        return std::find(all.begin(), all.end(), one) != all.end();
    }

    // The world given to ObjectConstructorAdd, and so the owner of what the constructor builds;
    // the other world only serves as a place to build in.
    IWorld* home;
    IWorld* away;
    CNamedMeshInstance crate;
    // Comes from the facade and is handed back through ObjectConstructorRemove, so the fixture
    // does not delete it.
    TorvaneApi::IObjectConstructor* constructor;
};

TEST_F(ObjectConstructorApiTest, MeasuresTheMeshAndBuildsFittingShapesAtItsNode)
{
    // The cube's edge is 2, so the radius is that of the sphere inside it, 1, and not the distance
    // to a corner, about 1.73.
    EXPECT_FLOAT_EQ(1, constructor->GetRadius());
    EXPECT_FLOAT_EQ(2, constructor->GetSize().y);

    IStaticShape* box = constructor->CreateStaticBox(home, nullptr);
    ASSERT_NE(nullptr, box);
    EXPECT_FLOAT_EQ(3, box->GetPosition().x);
    EXPECT_TRUE(Holds(home->StaticShapeGetAll(), box));
    // Without a group the shape goes to the world's root group.
    Kinetar::Ode::CGeometry* geometry = dynamic_cast<TorvaneApi::CGeometry&>(*box).GetGeometry();
    // Compares ODE space ids, since the geometry knows its space only by id. The casts to
    // references throw if an interface has another class behind it, which fails the test instead
    // of reading a null pointer.
    EXPECT_EQ(dynamic_cast<TorvaneApi::CWorld&>(*home).GetApplication()->GetSpacesManager().FindSpace("RootSpace")
                  ->GetId(),
              geometry->GetSpace());

    IStaticShape* mesh = constructor->CreateStaticTriangleMesh(home, nullptr);
    ASSERT_NE(nullptr, mesh);
    // The ODE class tells a real triangle mesh from a simpler solid around the same vertices.
    EXPECT_EQ(dTriMeshClass, dynamic_cast<TorvaneApi::CGeometry&>(*mesh).GetGeometry()->GetClass());

    // A second shape of the same kind gets a name of its own.
    IStaticShape* second = constructor->CreateStaticBox(home, nullptr);
    EXPECT_NE(box, second);
    // Two boxes and one triangle mesh: the world keeps static shapes of different kinds in one
    // list.
    EXPECT_EQ(3u, home->StaticShapeGetAll().size());
}

// The world passed to a create call decides which world lists the shape, while GetWorld on the
// shape answers with the constructor's own world. Code that looks a shape up through GetWorld must
// expect the two to differ.
TEST_F(ObjectConstructorApiTest, ShapesBuiltInAnotherWorldBelongToTheConstructorsWorld)
{
    IDynamicShape* sphere = constructor->CreateDynamicSphere(3, away, nullptr);
    IDynamicShape* box = constructor->CreateDynamicBox(2, away, nullptr);
    ASSERT_NE(nullptr, sphere);
    ASSERT_NE(nullptr, box);

    const std::vector<IDynamicShape*> built = away->DynamicShapeGetAll();
    EXPECT_TRUE(Holds(built, sphere));
    EXPECT_TRUE(Holds(built, box));
    EXPECT_TRUE(home->DynamicShapeGetAll().empty());
    // The sphere is listed by the away world only, yet names home as its world.
    EXPECT_EQ(home, sphere->GetWorld());
    EXPECT_EQ(1u, sphere->GetStaticShapeCount());
    // This 3 is the x of the node, as for the static box above, and not the 3 passed as the first
    // argument.
    EXPECT_FLOAT_EQ(3, sphere->GetPosition().x);
}

TEST_F(ObjectConstructorApiTest, BoneShapesFitTheVerticesEachBoneMoves)
{
    TestSupport::CMeshFixtures fixtures;
    Ogre::Entity* hero = ogre.Scene()->createEntity("Hero", fixtures.Keep(TestSupport::MakeSkinnedMesh("HeroMesh")));
    CNamedMeshInstance instance("Hero");
    TorvaneApi::IObjectConstructor* skinned = facade.ObjectConstructorAdd(&instance, home);
    // Looks behind the interface at the ODE geometry, whose class number tells a capsule from a
    // box.
    const auto classOf = [](IStaticShape* shape) {
        return dynamic_cast<TorvaneApi::CGeometry&>(*shape).GetGeometry()->GetClass();
    };

    // The first argument picks the bone: 1 and 2 move vertices of the skinned mesh, 0 is the root.
    EXPECT_EQ(dCapsuleClass, classOf(skinned->CreateOrientedCapsule(1, home, nullptr)));
    EXPECT_EQ(dBoxClass, classOf(skinned->CreateOrientedBox(2, home, nullptr)));
    EXPECT_EQ(dBoxClass, classOf(skinned->CreateAlignedBox(2, home, nullptr)));
    // The root bone moves no vertex: nothing fits it.
    TestSupport::ExpectCoreException([&] { skinned->CreateOrientedCapsule(0, home, nullptr); },
                                     Core::CCoreException::E_INVALID_OPERATION,
                                     "Unable to create physical box geometry from object constructor",
                                     "TorvaneApi::CObjectConstructor::CreateOrientedCapsule", kPhysicsApiSource);
    // The refused capsule left nothing behind: the count is still that of the three shapes built
    // before it.
    EXPECT_EQ(3u, home->StaticShapeGetAll().size());
    // The entity goes before the fixtures that keep its mesh, which are destroyed when the test
    // returns.
    ogre.Scene()->destroyEntity(hero);
}

TEST_F(ObjectConstructorApiTest, AssignAddsAnEntityAndUnAssignChangesNothing)
{
    const auto* own = dynamic_cast<TorvaneApi::CObjectConstructor*>(constructor);
    // Taken as a baseline, so the test does not depend on how many vertices the cube mesh has.
    const size_t vertices = own->GetInformer()->GetVertices().size();

    constructor->UnAssign();
    EXPECT_EQ(vertices, own->GetInformer()->GetVertices().size());
    constructor->Assign(&crate);
    // Assign appends without looking for duplicates: the same crate given a second time turns n
    // vertices into 2n.
    EXPECT_EQ(2 * vertices, own->GetInformer()->GetVertices().size());
}

// A null group is allowed and means the root group, but a null world or mesh instance is an
// invalid pointer. With valid arguments and no informer left to measure, the same calls fail as an
// invalid operation instead.
TEST_F(ObjectConstructorApiTest, NullArgumentsAndARemovedInformerAreRefused)
{
    TestSupport::ExpectCoreException([&] { constructor->CreateStaticBox(nullptr, nullptr); },
                                     Core::CCoreException::E_INVALID_POINTER, "Invalid world",
                                     "TorvaneApi::CObjectConstructor::CreateStaticBox", kPhysicsApiSource);
    TestSupport::ExpectCoreException([&] { constructor->CreateDynamicSphere(1, nullptr, nullptr); },
                                     Core::CCoreException::E_INVALID_POINTER,
                                     "Invalid world", "TorvaneApi::CObjectConstructor::CreateDynamicSphere", kPhysicsApiSource);
    TestSupport::ExpectCoreException([&] { constructor->Assign(nullptr); },
                                     Core::CCoreException::E_INVALID_POINTER, "Invalid mesh instance",
                                     "TorvaneApi::CObjectConstructor::Assign", kPhysicsApiSource);

    facade.ObjectConstructorRemove(constructor);
    // The removed constructor still answers, with a radius of 0 rather than the earlier 1.
    EXPECT_FLOAT_EQ(0, constructor->GetRadius());
    TestSupport::ExpectCoreException([&] { constructor->CreateDynamicSphere(1, home, nullptr); },
                                     Core::CCoreException::E_INVALID_OPERATION,
                                     "Unable to create physical sphere body from object constructor",
                                     "TorvaneApi::CObjectConstructor::CreateDynamicSphere", kPhysicsApiSource);
    TestSupport::ExpectCoreException([&] { constructor->CreateStaticTriangleMesh(home, nullptr); },
                                     Core::CCoreException::E_INVALID_OPERATION,
                                     "Unable to create physical trimesh geometry from object constructor",
                                     "TorvaneApi::CObjectConstructor::CreateStaticTriangleMesh", kPhysicsApiSource);
    EXPECT_TRUE(home->StaticShapeGetAll().empty());
}

}
