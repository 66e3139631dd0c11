// The world, material, body, geometry and collision-group components over
// real worlds: their link rows, the placement they read from and pass to
// their object, and links that end when the physics module removes the
// object or its world.

#include "tests/logicphysics/LogicPhysicsFixture.h"

#include "logic/components/PhysicsShapeComponents.h"

#include <Core/CoreException.h>

#include <functional>

namespace
{


/// One kind found by "Object" in the world "World" links.
struct WorldLinkedCase
{
    // Make builds the component from this text. The removal test also compares it to choose the
    // remove call, and there a text that is neither "DynamicShape" nor "StaticShape" is treated as
    // a collision group.
    const char* typeName;
    const char* missing;   ///< what a name the world does not hold raises (code 5)
    // Adds an object with the given name to the given world and returns it as the base pointer,
    // which the tests compare with GetWrappedObject. The caller picks world and name, so one case
    // can fill several worlds.
    std::function<Core::CBase*(TorvaneApi::IWorld&, const std::string&)> add;
};

// Holds the table of kinds that the look-up, binding and removal tests loop over. A new row runs
// through all three, but the binding and removal tests also branch by kind and need a matching
// branch.
class PhysicsShapeComponentsTest : public CLogicPhysicsTest
{
protected:
    // A member rather than a static table, because the first two lambdas capture `this` to build
    // their objects with the fixture's helpers.
    const WorldLinkedCase kWorldLinked[3] = {
        {"DynamicShape", "Unable to fnd body",
         [this](TorvaneApi::IWorld& world, const std::string& name) { return Ball(&world, name); }},
        {"StaticShape", "Unable to fnd geometry",
         [this](TorvaneApi::IWorld& world, const std::string& name) {
             return physics.Box(&world, name, TorvaneMath::CVector3(0, 0, 0));
         }},
        {"CollisionGroup", "Unable to find the space with the specified name",
         [](TorvaneApi::IWorld& world, const std::string& name) {
             return world.AddCollisionGroup(name, 0, 1, 0, 0, 0, 100, 100, 100, 3);
         }},
    };
};

// Takes each kind through the link states in order: no world, a world without the object, then the
// world that holds it. Each failed write is followed by a check that the link before it is still
// there.
TEST_F(PhysicsShapeComponentsTest, WorldLinkedKindsFindTheirObjectInTheLinkedWorldAndTakeItsWorld)
{
    TorvaneApi::IWorld* level = World("Level");
    World("Other");
    for (const WorldLinkedCase& kind : kWorldLinked)
    {
        SCOPED_TRACE(kind.typeName);
        // The objects stay in "Level" from one pass to the next, so each gets its own name, such
        // as "ThingDynamicShape".
        Core::CBase* object = kind.add(*level, std::string("Thing") + kind.typeName);
        TorvaneApi::IComponent& component = Make(kind.typeName);
        EXPECT_EQ(component.GetPropertyValue("World"), "");
        EXPECT_EQ(component.GetPropertyValue("Object"), "");

        // "Object" needs "World" first; empty texts change nothing.
        component.SetPropertyValue("Object", object->GetName());
        component.SetPropertyValue("World", "");
        // The "Object" text written before there was a world is dropped without an exception, and
        // the row reads back empty.
        EXPECT_EQ(component.GetPropertyValue("Object"), "");
        EXPECT_EQ(component.GetWrappedObject(), nullptr);

        component.SetPropertyValue("World", "Other");
        ExpectFailure([&] { component.SetPropertyValue("World", "Nowhere"); },
                      Core::CCoreException::E_INVALID_OPERATION, "Unable to get physic world");
        // The failed look-up of "Nowhere" leaves the link made just before it, so a bad name does
        // not clear the row.
        EXPECT_EQ(component.GetPropertyValue("World"), "Other");
        // The object is not in "Other": its look-up fails, nothing binds.
        ExpectFailure([&] { component.SetPropertyValue("Object", object->GetName()); },
                      Core::CCoreException::E_ITEM_NOT_FOUND, kind.missing);
        EXPECT_EQ(component.GetWrappedObject(), nullptr);

        // The name that failed in "Other" now succeeds, which shows that the look-up follows the
        // linked world and not any world that has such an object.
        component.SetPropertyValue("World", "Level");
        component.SetPropertyValue("Object", object->GetName());
        EXPECT_EQ(component.GetWrappedObject(), object);
        ExpectFailure([&] { component.SetPropertyValue("Object", "Missing"); },
                      Core::CCoreException::E_ITEM_NOT_FOUND, kind.missing);
        EXPECT_EQ(component.GetWrappedObject(), object);

        // A later "World" changes only the world link.
        component.SetPropertyValue("World", "Other");
        EXPECT_EQ(component.GetPropertyValue("World"), "Other");
        // The two rows now disagree on purpose: "World" reads "Other" while the object still lives
        // in "Level".
        EXPECT_EQ(component.GetPropertyValue("Object"), object->GetName());
    }
}

// Binds through the typed SetComponentObject instead of the "Object" row, so no look-up by name
// takes part.
TEST_F(PhysicsShapeComponentsTest, BindingAnObjectMakesItsOwnWorldTheWorldLink)
{
    TorvaneApi::IWorld* level = World("Level");
    World("Other");
    for (const WorldLinkedCase& kind : kWorldLinked)
    {
        SCOPED_TRACE(kind.typeName);
        Core::CBase* object = kind.add(*level, std::string("Thing") + kind.typeName);
        TorvaneApi::IComponent& component = Make(kind.typeName);
        // Linking "Other" first makes the check below count: "Level" can then come from nothing
        // but the bound object.
        component.SetPropertyValue("World", "Other");
        // SetComponentObject takes a different object type for each kind, so the typed interface
        // has to be found first. The first two casts give null when the kind differs; the last one
        // casts to a reference and throws std::bad_cast if the component is none of the three.
        if (auto* body = dynamic_cast<TorvaneApi::IComponentDynamicShape*>(&component))
            body->SetComponentObject(dynamic_cast<TorvaneApi::IDynamicShape*>(object));
        else if (auto* geometry = dynamic_cast<TorvaneApi::IComponentStaticShape*>(&component))
            geometry->SetComponentObject(dynamic_cast<TorvaneApi::IStaticShape*>(object));
        else
            dynamic_cast<TorvaneApi::IComponentCollisionGroup&>(component)
                .SetComponentObject(dynamic_cast<TorvaneApi::ICollisionGroup*>(object));
        EXPECT_EQ(component.GetPropertyValue("World"), "Level");
        EXPECT_EQ(component.GetPropertyValue("Object"), object->GetName());
    }
}

// These two kinds need no "World" row before "Object". An unknown name raises a different code for
// each: E_INVALID_OPERATION for a world, E_ITEM_NOT_FOUND for a material.
TEST_F(PhysicsShapeComponentsTest, WorldAndMaterialKindsFindTheirObjectThroughThePhysicsModule)
{
    TorvaneApi::IWorld* level = World("Level");
    TorvaneApi::IPhysicsMaterial* ice = physics.facade.MaterialAddToStock("Ice");
    ASSERT_NE(ice, nullptr);

    auto& world = Make<TorvaneApi::IComponentWorld>("World");
    world.SetPropertyValue("Object", "Level");
    EXPECT_EQ(world.GetComponentObject(), level);
    ExpectFailure([&] { world.SetPropertyValue("Object", "Nowhere"); },
                  Core::CCoreException::E_INVALID_OPERATION, "Unable to get physic world");
    EXPECT_EQ(world.GetPropertyValue("Object"), "Level");

    auto& material = Make<TorvaneApi::IComponentPhysicsMaterial>("PhysicsMaterial");
    material.SetPropertyValue("Object", "Ice");
    EXPECT_EQ(material.GetComponentObject(), ice);
    ExpectFailure([&] { material.SetPropertyValue("Object", "Lava"); }, Core::CCoreException::E_ITEM_NOT_FOUND,
                  "Unable to get the material with the supplied name");
    EXPECT_EQ(material.GetPropertyValue("Object"), "Ice");
}

TEST_F(PhysicsShapeComponentsTest, BodyPlacementIsTheBodys)
{
    TorvaneApi::IWorld* level = World("Level");
    TorvaneApi::IDynamicShape* ball = Ball(level, "Ball", TorvaneMath::CVector3(1, 2, 3));
    auto& component = Make<TorvaneApi::IComponentDynamicShape>("DynamicShape");
    component.SetComponentObject(ball);

    EXPECT_EQ(component.GetPosition(), TorvaneMath::CVector3(1, 2, 3));
    component.SetPosition(TorvaneMath::CVector3(4, 5, 6));
    // Read from the ball itself, not the component, to show that the write went through to the
    // body.
    EXPECT_EQ(ball->GetPosition(), TorvaneMath::CVector3(4, 5, 6));
    component.SetScale(TorvaneMath::CVector3(2, 2, 2));
    // A body has no scale to set: after writing (2, 2, 2) the component still reads (1, 1, 1), and
    // nothing is raised.
    EXPECT_EQ(component.GetScale(), TorvaneMath::CVector3(1, 1, 1));
    // A position with a NaN is refused before it reaches the body, which keeps (4, 5, 6).
    ExpectFailure([&] { component.SetPosition(TorvaneMath::CVector3(NAN, 0, 0)); }, Core::E_INVALID_OPERATION, "");
    EXPECT_EQ(ball->GetPosition(), TorvaneMath::CVector3(4, 5, 6));

    // Stepping moves the body; the component reads where it went.
    Step(level, 10);
    // The last position written had y = 5, so a smaller y has to come from the moved body and not
    // from a value the component kept.
    EXPECT_LT(component.GetPosition().y, 5.0f);
}

/// One geometry kind: how to make it, what GetScale then reads from a
/// scale of (9, 9, 9), and what SetScale of (2, 3, 4) leaves it reading.
struct ScaleCase
{
    const char* name;
    std::function<TorvaneApi::IStaticShape*(TorvaneApi::IWorld&)> add;
    // A 9 in this vector marks an element that the geometry type does not supply.
    TorvaneMath::CVector3 read;
    TorvaneMath::CVector3 readAfterSet;
};

// How many elements carry a dimension depends on the type. The sphere made with 0.5 fills x alone
// and reads (0.5, 9, 9). The capsule and cylinder made with 0.5 and 2.0 read (2, 0.5, 9): the
// second number goes to x, the first to y. After SetScale(2, 3, 4) the sphere takes just the 2,
// the capsule and cylinder the 2 and 3.
TEST_F(PhysicsShapeComponentsTest, GeometryScaleStandsForTheDimensionsOfItsType)
{
    using TorvaneMath::CQuaternion;
    using TorvaneMath::CVector3;
    const CVector3 one(1, 1, 1);
    const CVector3 origin(0, 0, 0);
    const ScaleCase cases[] = {
        {"box",
         [&](TorvaneApi::IWorld& w) {
             // All three elements are the box's size, so no 9 is left: it reads (1, 2, 3), then
             // (2, 3, 4).
             return w.AddStaticBox("box", origin, CQuaternion(), one, nullptr, CVector3(1, 2, 3), nullptr, nullptr);
         },
         CVector3(1, 2, 3), CVector3(2, 3, 4)},
        {"sphere",
         [&](TorvaneApi::IWorld& w) { return w.AddStaticSphere("sphere", origin, CQuaternion(), one, nullptr, 0.5f,
                                                               nullptr, nullptr); },
         CVector3(0.5f, 9, 9), CVector3(2, 9, 9)},
        {"capsule",
         [&](TorvaneApi::IWorld& w) { return w.AddStaticCapsule("capsule", origin, CQuaternion(), one, nullptr, 0.5f,
                                                                2.0f, nullptr, nullptr); },
         CVector3(2, 0.5f, 9), CVector3(2, 3, 9)},
        {"cylinder",
         [&](TorvaneApi::IWorld& w) { return w.AddStaticCylinder("cylinder", origin, CQuaternion(), one, nullptr,
                                                                 0.5f, 2.0f, nullptr, nullptr); },
         CVector3(2, 0.5f, 9), CVector3(2, 3, 9)},
        {"plane",
         [&](TorvaneApi::IWorld& w) {
             // A plane supplies no dimension, so the nines come back unchanged both before and
             // after SetScale.
             return w.AddStaticPlane("plane", origin, CQuaternion(), one, nullptr, one, nullptr);
         },
         CVector3(9, 9, 9), CVector3(9, 9, 9)},
    };
    TorvaneApi::IWorld* level = World("Level");
    for (const ScaleCase& kind : cases)
    {
        SCOPED_TRACE(kind.name);
        TorvaneApi::IStaticShape* geometry = kind.add(*level);
        ASSERT_NE(geometry, nullptr);
        auto& component = Make<TorvaneApi::IComponentStaticShape>("StaticShape");
        component.SetComponentObject(geometry);
        // The kept scale: the elements GetScale does not write stay as they were.
        component.TorvaneApi::IComponent::SetScale(CVector3(9, 9, 9));
        EXPECT_EQ(component.GetScale(), kind.read);
        component.SetScale(CVector3(2, 3, 4));
        // The qualified call skips the geometry's own SetScale and resets just the kept scale.
        // Without it, a 2 or 3 read below might be the kept value instead of the geometry's
        // dimension.
        component.TorvaneApi::IComponent::SetScale(CVector3(9, 9, 9));
        EXPECT_EQ(component.GetScale(), kind.readAfterSet);
    }
}

TEST_F(PhysicsShapeComponentsTest, GeometryPlacementIsTheGeometrys)
{
    TorvaneApi::IWorld* level = World("Level");
    TorvaneApi::IStaticShape* box = physics.Box(level, "Box", TorvaneMath::CVector3(1, 2, 3));
    auto& component = Make<TorvaneApi::IComponentStaticShape>("StaticShape");
    component.SetComponentObject(box);
    EXPECT_EQ(component.GetPosition(), TorvaneMath::CVector3(1, 2, 3));
    component.SetPosition(TorvaneMath::CVector3(0, 1, 0));
    EXPECT_EQ(box->GetPosition(), TorvaneMath::CVector3(0, 1, 0));
    ExpectFailure([&] { component.SetScale(TorvaneMath::CVector3(-1, 1, 1)); }, Core::E_INVALID_OPERATION, "");
    // The negative scale was refused as a whole, so the box still has the size it was made with.
    EXPECT_EQ(box->BoxGeometryGetSize(), TorvaneMath::CVector3(1, 1, 1));
}

TEST_F(PhysicsShapeComponentsTest, RemovedObjectsAndWorldsLeaveTheirComponentsUnlinked)
{
    TorvaneApi::IWorld* level = World("Level");
    TorvaneApi::IWorld* other = World("Other");
    for (const WorldLinkedCase& kind : kWorldLinked)
    {
        SCOPED_TRACE(kind.typeName);
        // One name serves both worlds, so removing it from "Level" also tests that the component
        // linked to its namesake in "Other" is left alone.
        const std::string name = std::string("Thing") + kind.typeName;
        kind.add(*level, name);
        Core::CBase* kept = kind.add(*other, name);
        TorvaneApi::IComponent& removed = Make(kind.typeName);
        removed.SetPropertyValue("World", "Level");
        removed.SetPropertyValue("Object", name);
        TorvaneApi::IComponent& staying = Make(kind.typeName);
        staying.SetPropertyValue("World", "Other");
        staying.SetPropertyValue("Object", name);

        // Each kind has its own remove call. The type name is wrapped in std::string because
        // comparing two char pointers would compare addresses, not text.
        if (std::string(kind.typeName) == "DynamicShape")
            level->RemoveDynamicShape(name);
        else if (std::string(kind.typeName) == "StaticShape")
            level->RemoveStaticShape(name);
        else
            level->RemoveCollisionGroup(name);
        EXPECT_EQ(removed.GetWrappedObject(), nullptr);
        EXPECT_EQ(removed.GetPropertyValue("Object"), "");
        // Removing the object ends the object link alone; the world link stays, since "Level"
        // still exists.
        EXPECT_EQ(removed.GetPropertyValue("World"), "Level");
        removed.SetPosition(TorvaneMath::CVector3(1, 1, 1));   // nothing linked: the cache keeps it
        EXPECT_EQ(removed.GetPosition(), TorvaneMath::CVector3(1, 1, 1));
        EXPECT_EQ(staying.GetWrappedObject(), kept);
        // Steps the world while the unlinked component is still alive, so a link left half undone
        // would have a chance to show.
        Step(level, 3);
    }

    auto& worldComponent = Make<TorvaneApi::IComponentWorld>("World");
    worldComponent.SetPropertyValue("Object", "Level");
    // From here on `level` points at a removed world and must not be used; the last step therefore
    // runs on `other`.
    EXPECT_TRUE(physics.facade.WorldRemove("Level"));
    EXPECT_EQ(worldComponent.GetComponentObject(), nullptr);
    EXPECT_EQ(Make("DynamicShape", "late").GetPropertyValue("World"), "");
    Step(other, 3);
}

TEST_F(PhysicsShapeComponentsTest, OnlyTheShapeKindsArePlaceableAndOnlyTheBodyTakesAutomaticUpdate)
{
    for (const char* typeName : {"World", "PhysicsMaterial", "DynamicShape", "StaticShape", "CollisionGroup"})
    {
        SCOPED_TRACE(typeName);
        const std::string type = typeName;
        const bool shape = type == "DynamicShape" || type == "StaticShape";
        TorvaneApi::IComponent& component = Make(typeName);
        component.SetPropertyValue("Placeable", "True");
        // For kinds that are not placeable the write of "True" is ignored without an exception,
        // and the flag stays false.
        EXPECT_EQ(component.GetPlaceable(), shape);
        component.SetPropertyValue("Automatic_update", "False");
        // The same goes for "Automatic_update": kinds other than the body ignore "False" and keep
        // reading "True".
        EXPECT_EQ(component.GetPropertyValue("Automatic_update"), type == "DynamicShape" ? "False" : "True");
        // By index as by name.
        int index = 0;
        // The row's index is searched for because it can differ between kinds. The loop has no
        // upper bound and relies on every kind listed above having a "Placeable" row.
        while (component.GetProperty(index)->GetName() != "Placeable")
            ++index;
        // This turns the flag off for the two shape kinds; for the others it was already false, so
        // there the write just has to do no harm.
        component.SetPropertyValue(index, "False");
        EXPECT_EQ(component.GetPlaceable(), false);
    }
    auto& geometry = Make<TorvaneApi::IComponentStaticShape>("StaticShape");
    EXPECT_EQ(geometry.GetPropertyValue("Accept_general_collider_callback"), "False");
    // The row sets the flag that the getter reads, and the manager's list of general collider
    // components stays empty.
    geometry.SetPropertyValue("Accept_general_collider_callback", "True");
    EXPECT_TRUE(geometry.GetAcceptGeneralColliderCallback());
    EXPECT_TRUE(manager->GetGeneralColliderComponents().empty()) << "the row registers nothing";
}

}
