// Contacts of real geometries handed to the logic module's general
// collider: the first geometry's registered component hears each one and
// passes it to its actor, and a component that goes leaves the list with
// the geometries behind it renumbered.

#include "tests/logicphysics/LogicPhysicsFixture.h"

#include "logic/Actor.h"
#include "logic/LogicAPIInterface.h"
#include "logic/LogicCallbacks.h"
#include "tests/support/physics/StubContact.h"

#include <TorvaneApi/ComponentsPhysics.h>

#include <string>
#include <vector>

namespace
{

/// A contact between two given geometries.
class PairContact : public CStubContact
{
public:
    // Keeps plain pointers and owns neither geometry; the second may be null, for a contact whose
    // other side has none.
    PairContact(TorvaneApi::IStaticShape* theFirst, TorvaneApi::IStaticShape* theSecond)
        : first(theFirst), second(theSecond)
    {
    }
    TorvaneApi::IStaticShape* GetFirstGeometry() override { return first; }
    TorvaneApi::IStaticShape* GetSecondGeometry() override { return second; }

private:
    TorvaneApi::IStaticShape* first;
    TorvaneApi::IStaticShape* second;
};

// A missing component becomes "-", so a contact with an unregistered second side reads "A hit -".
std::string NameOf(TorvaneApi::IComponent* component) { return component != nullptr ? component->GetName() : "-"; }

/// An actor that records the collisions its components pass on.
class HearingActor : public Axilane::CActor
{
public:
    HearingActor() : CActor("Ship", nullptr, "Actor", nullptr) {}
    // Overridden without calling the base, so a collision ends here as a line of text.
    void ForwardToParents(TorvaneApi::IContact*, TorvaneApi::IComponent* first,
                          TorvaneApi::IComponent* second) override
    {
        heard.push_back(NameOf(first) + " hit " + NameOf(second));
    }
    std::vector<std::string> heard;
};

// Fixture that feeds made-up contacts straight to the collider, with no simulation needed to
// produce them. Shape and OwnShape build components on real boxes, and Collide returns what the
// shared actor heard of one contact.
class GeneralColliderTest : public CLogicPhysicsTest
{
protected:
    void SetUp() override
    {
        // The base puts the physics facade into the logic manager first, and the world is made
        // after that.
        CLogicPhysicsTest::SetUp();
        level = World("Level");
    }

    void TearDown() override
    {
        // The base destroys the components, and only then can the list be expected to be empty;
        // checked earlier, it would still hold them.
        CLogicPhysicsTest::TearDown();
        EXPECT_TRUE(manager->GetGeneralColliderComponents().empty()) << "a destroyed component stayed listed";
    }

    /// A geometry component on a new box of that name, its parent the actor.
    TorvaneApi::IComponentStaticShape& Shape(const std::string& name, bool registered = true)
    {
        return Bound(Make<TorvaneApi::IComponentStaticShape>("StaticShape", name), registered);
    }

    /// As Shape, but the test destroys it itself.
    TorvaneApi::IComponentStaticShape& OwnShape(const std::string& name)
    {
        // Made by the factory directly and not through Make, so the test can destroy it at a
        // moment of its choosing.
        TorvaneApi::IComponent* made = FactoryOf("StaticShape").Create(nullptr, name);
        return Bound(dynamic_cast<TorvaneApi::IComponentStaticShape&>(*made), true);
    }

    // Shared by Shape and OwnShape. The box takes the component's name, which lets a test remove
    // it from the world by that name later.
    TorvaneApi::IComponentStaticShape& Bound(TorvaneApi::IComponentStaticShape& component, bool registered)
    {
        component.SetComponentObject(physics.Box(level, component.GetName(), TorvaneMath::CVector3(0, 0, 0)));
        component.SetParentActor(&actor);
        if (registered)
            api.GeometryComponentRegisterForGeneralCollider(&component);
        return component;
    }

    /// What the actor heard of one contact of the two geometries.
    std::vector<std::string> Collide(TorvaneApi::IStaticShape* first, TorvaneApi::IStaticShape* second)
    {
        // Cleared first, so the result covers this contact alone.
        actor.heard.clear();
        PairContact contact(first, second);
        // The collider must answer true even when no component hears the contact, as several cases
        // expect.
        EXPECT_TRUE(collider.OnGeneralCollision(nullptr, nullptr, &contact));
        return actor.heard;
    }

    TorvaneApi::IWorld* level = nullptr;
    // A member, so it outlives TearDown, where the components that point to it are destroyed.
    HearingActor actor;
    TorvaneApi::CLogicAPIInterface api;
    // Declared after api, whose address it takes.
    Axilane::CLogicPhysicsGeneralCollider collider{&api};
};

typedef std::vector<std::string> Heard;

TEST_F(GeneralColliderTest, EachContactReachesTheFirstGeometrysComponentOnce)
{
    auto& a = Shape("A");
    auto& b = Shape("B");
    auto& flagged = Shape("Flagged", false);
    // Writing the row does not register the component. Registering does set the row, as the check
    // on A further down shows.
    flagged.SetPropertyValue("Accept_general_collider_callback", "True");
    auto& disabled = Shape("Disabled");
    disabled.Disable();
    TorvaneApi::IStaticShape* loose = physics.Box(level, "Loose", TorvaneMath::CVector3(0, 0, 0));

    struct Case
    {
        const char* name;
        TorvaneApi::IStaticShape* first;
        TorvaneApi::IStaticShape* second;
        Heard heard;
    };
    // The first geometry decides whether anything is heard; the second only fills in the other
    // name. B is registered too, yet "A hit B" is expected once, with no mirrored "B hit A".
    const Case cases[] = {
        {"both registered", a.GetComponentObject(), b.GetComponentObject(), {"A hit B"}},
        {"the other way round", b.GetComponentObject(), a.GetComponentObject(), {"B hit A"}},
        {"second not registered", a.GetComponentObject(), loose, {"A hit -"}},
        {"second has no component", a.GetComponentObject(), nullptr, {"A hit -"}},
        {"first not registered", loose, a.GetComponentObject(), {}},
        {"first only flagged by its row", flagged.GetComponentObject(), a.GetComponentObject(), {}},
        {"first disabled", disabled.GetComponentObject(), a.GetComponentObject(), {}},
    };
    for (const Case& contact : cases)
    {
        SCOPED_TRACE(contact.name);
        EXPECT_EQ(Collide(contact.first, contact.second), contact.heard);
    }
    EXPECT_EQ(a.GetPropertyValue("Accept_general_collider_callback"), "True");
    // Both effects are checked: the row turns to "False", and a contact that was heard before is
    // now silent.
    api.GeometryComponentUnregisterFromGeneralCollider(&a);
    EXPECT_EQ(a.GetPropertyValue("Accept_general_collider_callback"), "False");
    EXPECT_EQ(Collide(a.GetComponentObject(), b.GetComponentObject()), Heard());
}

TEST_F(GeneralColliderTest, WithoutAParentActorTheCallEndsAtTheComponent)
{
    auto& a = Shape("A");
    // The component is still registered and linked, but has no actor to pass the contact to.
    a.SetParentActor(nullptr);
    EXPECT_EQ(Collide(a.GetComponentObject(), nullptr), Heard());
}

TEST_F(GeneralColliderTest, ADestroyedComponentLeavesTheListAndTheOnesBehindItMoveUp)
{
    auto& a = Shape("A");
    auto& b = OwnShape("B");
    auto& c = Shape("C");
    // Fetched before Destroy, after which b may not be touched; the box itself stays in the world.
    TorvaneApi::IStaticShape* bGeometry = b.GetComponentObject();
    FactoryOf("StaticShape").Destroy(&b);

    EXPECT_EQ(manager->GetGeneralColliderComponents(),
              (std::vector<TorvaneApi::IComponent*>{&a, &c}));
    // A geometry's id is its component's place in the list. C was third, at 2, and moves to 1 once
    // B is gone.
    EXPECT_EQ(c.GetComponentObject()->GetId(), 1.0f);
    EXPECT_EQ(Collide(c.GetComponentObject(), a.GetComponentObject()), Heard({"C hit A"}));
    // B's old place, 1, now belongs to C, so a lookup by a stale number would report C here.
    EXPECT_EQ(Collide(bGeometry, a.GetComponentObject()), Heard()) << "the destroyed component heard a contact";
    EXPECT_EQ(Collide(a.GetComponentObject(), bGeometry), Heard({"A hit -"}));
    // Steps the world with the orphaned box still in it.
    Step(level, 3);
}

TEST_F(GeneralColliderTest, ARemovedGeometryUnlinksItsComponentAndNoContactReachesIt)
{
    auto& a = Shape("A");
    auto& b = Shape("B");
    // The opposite direction: the geometry goes and the component stays, so the component has to
    // drop its pointer and its name.
    level->RemoveStaticShape("B");
    EXPECT_EQ(b.GetComponentObject(), nullptr);
    EXPECT_EQ(b.GetPropertyValue("Object"), "");
    Step(level, 3);
    // B has no geometry left to hand over, so null stands for the second side; A must still be
    // reached.
    EXPECT_EQ(Collide(a.GetComponentObject(), nullptr), Heard({"A hit -"}));
}

}
