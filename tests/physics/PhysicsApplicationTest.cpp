// One physics world: how it combines materials into a contact, what its
// pre-step does to bodies, and what Clear leaves behind.

#include "tests/physics/CountedObjects.h"

#include "physics/world/PhysicalMaterial.h"
#include "physics/world/PhysicsApplication.h"

#include "physics/ode/Body.h"
#include "physics/ode/BoxGeometry.h"
#include "physics/ode/Contact.h"
#include "physics/ode/ForwardFixedStepHandler.h"
#include "physics/ode/OdeRuntime.h"
#include "physics/ode/Space.h"
#include "physics/ode/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using namespace Kinetar;
using TestSupport::CCountedBody;
using TestSupport::CCountedBox;

// Puts a single world through its callbacks directly, without a manager. The fixture enters the
// ODE thread and initialises the world before a test begins, since shapes are created in the
// world's default space. Contact tests build two shapes and a contact by hand, pass it to
// Collision and read back the surface it filled in. The others install a stepper and follow bodies
// through a step or through Clear.
class PhysicsApplicationTest : public ::testing::Test
{
protected:
    PhysicsApplicationTest()
    {
        Ode::EnterThread();
        application.Initialise(nullptr, nullptr);
    }

    /// A unit box in the world's default space, made with `material`.
    std::unique_ptr<Ode::CGeometry> Box(CPhysicalMaterial* material)
    {
        std::unique_ptr<Ode::CGeometry> box(
            new Ode::CBoxGeometry(Ogre::Vector3(1, 1, 1), application.GetWorld()->GetDefaultSpace()->GetId()));
        // Null is allowed here and gives a shape without a material, which two of the tests need.
        box->SetMaterial(material);
        return box;
    }

    // Declared first so that it is destroyed last, after the application has let go of its ODE
    // objects.
    Ode::CRuntimeUse ode;
    CPhysicsApplication application;
};

TEST_F(PhysicsApplicationTest, TwoMaterialsAreCombinedIntoTheContact)
{
    const int both = dContactMu2 | dContactApprox1_1 | dContactApprox1_2;
    const struct
    {
        float additionalFriction[2];
        bool useAdditionalFriction;
        int modeBits;      // expected among the contact's mode bits
        int absentBits;    // expected not among them
        dReal mu2;         // when the mu2 bit is set
    } cases[] = {
        // Default materials: both pyramids, no mu2.
        { { -1, -1 }, false, dContactApprox1_1 | dContactApprox1_2, dContactMu2 | dContactApprox1_N, 0 },
        // mu2 is the mean of the two additional frictions.
        { { 2, 4 }, true, both, dContactApprox1_N, 3 },
        // One side without an additional friction: no mu2 value.
        { { 2, -1 }, true, dContactApprox1_1 | dContactApprox1_2, dContactApprox1_N, 0 },
    };
    for (const auto& row : cases)
    {
        // The shapes hold plain pointers to these materials, so the materials are declared first
        // and outlive them.
        CPhysicalMaterial a("A"), b("B");
        a.values.friction = 10;
        b.values.friction = 30;
        a.values.bounciness = 0.2f;
        b.values.bounciness = 0.6f;
        a.values.additionalFriction = row.additionalFriction[0];
        b.values.additionalFriction = row.additionalFriction[1];
        // Only one side takes the flag from the row; the other keeps its default. The second row
        // still expects mu2.
        a.values.useAdditionalFriction = row.useAdditionalFriction;
        std::unique_ptr<Ode::CGeometry> first = Box(&a), second = Box(&b);
        dContactGeom point = {};
        Ode::CContact contact(first.get(), second.get(), point);

        EXPECT_TRUE(application.Collision(&contact));

        const dSurfaceParameters& surface = contact.GetOdeContact().surface;
        // Compares just the listed bits, so a mode bit named in neither mask does not affect the
        // result.
        EXPECT_EQ(row.modeBits, surface.mode & row.modeBits) << row.additionalFriction[1];
        EXPECT_EQ(0, surface.mode & row.absentBits) << row.additionalFriction[1];
        // Plain friction and bounciness are means as well: (10 + 30) / 2 = 20 and (0.2 + 0.6) / 2
        // = 0.4. Both sides keep the default erp and cfm, so those come out unchanged.
        EXPECT_DOUBLE_EQ(20, surface.mu);
        EXPECT_NEAR(0.4, surface.bounce, 1e-6);
        EXPECT_NEAR(0.01, surface.soft_erp, 1e-6);
        EXPECT_NEAR(0.1, surface.soft_cfm, 1e-6);
        // ODE uses mu2 only when its mode bit is set, so the value is compared only in rows that
        // expect the bit.
        if (row.modeBits & dContactMu2)
        {
            EXPECT_DOUBLE_EQ(row.mu2, surface.mu2);
        }
    }
}

TEST_F(PhysicsApplicationTest, AContactWithoutTwoMaterialsKeepsItsSurface)
{
    CPhysicalMaterial a("A");
    std::unique_ptr<Ode::CGeometry> first = Box(&a), second = Box(nullptr);
    dContactGeom point = {};
    Ode::CContact contact(first.get(), second.get(), point);

    // The contact still holds: a missing material leaves the surface alone but does not refuse the
    // collision.
    EXPECT_TRUE(application.Collision(&contact));
    EXPECT_EQ(0, contact.GetOdeContact().surface.mode);
}

// A body of its own gravity feels it through the pre-step, and only that.
TEST_F(PhysicsApplicationTest, SpecialGravityActsThroughThePreStep)
{
    // World gravity is set so that the zero y velocity at the end means something: this body must
    // not feel it.
    application.SetGravity(Ogre::Vector3(0, -9.81f, 0));
    application.CreateStepper(nullptr, 0.01f, false);
    application.InstallStepListener();
    std::unique_ptr<Ode::CBody> body(new Ode::CBody(application.GetWorld(), "Falling"));
    body->SetBoxMass(2, Ogre::Vector3(1, 1, 1));
    body->EnableSpecialGravity(Ogre::Vector3(4, 0, 0));
    // Ownership moves to the world here, so the returned pointer is what the test uses from now
    // on.
    Ode::CBody* added = application.AddBody("Falling", std::move(body), Box(nullptr));

    application.GetStepHandler()->Step(0.2);

    const Ogre::Vector3 velocity = added->GetLinearVelocity();
    // 4 units/s² over 0.2 s gives 0.8. The mass of 2 must not show in the result, as gravity is an
    // acceleration.
    EXPECT_NEAR(0.8f, velocity.x, 1e-3f);
    EXPECT_NEAR(0.0f, velocity.y, 1e-3f);
}

TEST_F(PhysicsApplicationTest, ClearLeavesNoContentHandlerOrWorld)
{
    application.CreateStepper(nullptr, 0.01f, false);
    application.InstallStepListener();
    const dSpaceID space = application.GetWorld()->GetDefaultSpace()->GetId();
    application.AddGeometry("Ground", std::unique_ptr<Ode::CGeometry>(new CCountedBox(space)));
    application.AddBody("Crate", std::unique_ptr<Ode::CBody>(new CCountedBody(application.GetWorld())),
                        std::unique_ptr<Ode::CGeometry>(new CCountedBox(space)));
    // Checked before Clear so that the zeros afterwards cannot come from objects that were never
    // counted. The two shapes are the ground and the crate's own.
    ASSERT_EQ(1, CCountedBody::alive);
    ASSERT_EQ(2, CCountedBox::alive);

    application.Clear();

    EXPECT_EQ(0, CCountedBody::alive);
    EXPECT_EQ(0, CCountedBox::alive);

    EXPECT_EQ(nullptr, application.GetWorld());
    EXPECT_EQ(nullptr, application.GetStepHandler());
    // Lookups by name must still work on a cleared application and return null.
    EXPECT_EQ(nullptr, application.FindBody("Crate"));
    EXPECT_EQ(nullptr, application.FindGeometry("Ground"));
    EXPECT_TRUE(application.GetNamesOfBodies().empty());
    EXPECT_TRUE(application.GetNamesOfGeometries().empty());
    EXPECT_EQ(0, application.GetSpacesManager().GetSize());
    // A cleared world can be built anew.
    EXPECT_NE(nullptr, application.Initialise(nullptr, nullptr));
}

}
