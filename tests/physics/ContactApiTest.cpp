// The contact view a collision listener gets: the values and shapes of the
// engine contact it wraps, and surface settings reaching that contact.

#include "tests/physics/PhysicsFacadeFixture.h"

#include "physics/world/PhysicsApplication.h"
#include "physics/api/Contact.h"
#include "physics/api/Geometry.h"
#include "physics/api/World.h"

#include "physics/ode/BoxGeometry.h"
#include "physics/ode/Contact.h"
#include "physics/ode/Space.h"
#include "physics/ode/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using TorvaneMath::CVector3;

// Sets up one contact between a floor known to the engine alone and a crate made through the API,
// so a view of it meets a geometry without a shape and one with a shape.
class ContactApiTest : public PhysicsFacadeFixture
{
protected:
    ContactApiTest() : world(World("Level"))
    {
        crate = Box(world, "Crate", CVector3(0, 0.9f, 0));
        // The floor is the engine's only: nobody asked the API for it.
        Kinetar::CPhysicsApplication& application = *dynamic_cast<TorvaneApi::CWorld&>(*world).GetApplication();
        const dSpaceID root = application.GetWorld()->GetDefaultSpace()->GetId();
        application.AddGeometry("Floor", std::make_unique<Kinetar::Ode::CBoxGeometry>(Ogre::Vector3(1, 1, 1), root));
        // The values differ from field to field, so a getter reading the wrong one shows up.
        // Components not set stay zero from the initialiser, which makes the normal (0, 1, 0).
        point.pos[0] = 1;
        point.pos[1] = 2;
        point.pos[2] = 3;
        point.normal[1] = 1;
        point.depth = 0.1;
        point.side1 = 4;
        point.side2 = 5;
        // Built last, because both geometries must already be registered to be found. The floor
        // goes first and the crate second, the order the tests expect back.
        contact.reset(new Kinetar::Ode::CContact(application.FindGeometry("Floor"), application.FindGeometry("Crate"),
                                                 point));
    }

    TorvaneApi::IWorld* world;
    TorvaneApi::IStaticShape* crate;
    dContactGeom point{};
    std::unique_ptr<Kinetar::Ode::CContact> contact;
};

TEST_F(ContactApiTest, TheViewReadsTheContactItWraps)
{
    // The view wraps the contact by reference, so it must not outlive it.
    TorvaneApi::CContact view(*contact);

    EXPECT_EQ(4, view.GetFirstSide());
    EXPECT_EQ(5, view.GetSecondSide());
    EXPECT_FLOAT_EQ(2, view.GetPosition().y);
    EXPECT_FLOAT_EQ(3, view.GetPosition().z);
    EXPECT_FLOAT_EQ(1, view.GetNormal().y);
    EXPECT_FLOAT_EQ(0.1f, view.GetPenetrationDepth());
    // Only a geometry the API was asked for has a shape; the view makes none.
    EXPECT_EQ(nullptr, view.GetFirstGeometry());
    EXPECT_EQ(crate, view.GetSecondGeometry());
}

TEST_F(ContactApiTest, SurfaceSettingsReachTheContact)
{
    TorvaneApi::CContact view(*contact);
    // The values are all different, so a setter writing to a neighbouring field would be caught
    // below.
    view.SetCoulombFriction(0.5f, 0.25f);
    view.SetBouncyness(0.3f, 0.2f);
    view.SetSoftness(0.4f, 0.01f);
    view.SetIndependentMotion(1.5f, 2.5f);
    view.SetForceDependentSlip(0.6f);
    view.SetAdditionalFDS(0.7f);
    view.SetFirstFrictionDirection(CVector3(0, 0, 1));
    view.SetFrictionMode(TorvaneApi::GCFT_BOTH_FRICTION_PYRAMIDS);
    view.Reserved();

    // Read from the wrapped contact and not from the view, which proves the settings arrived
    // there.
    const dSurfaceParameters& surface = contact->GetOdeContact().surface;
    EXPECT_FLOAT_EQ(0.5f, surface.mu);
    EXPECT_FLOAT_EQ(0.25f, surface.mu2);
    EXPECT_FLOAT_EQ(0.3f, surface.bounce);
    EXPECT_FLOAT_EQ(0.2f, surface.bounce_vel);
    EXPECT_FLOAT_EQ(0.4f, surface.soft_erp);
    EXPECT_FLOAT_EQ(0.01f, surface.soft_cfm);
    EXPECT_FLOAT_EQ(1.5f, surface.motion1);
    EXPECT_FLOAT_EQ(2.5f, surface.motion2);
    EXPECT_FLOAT_EQ(0.6f, surface.slip1);
    EXPECT_FLOAT_EQ(0.7f, surface.slip2);
    // The friction direction lies in the ODE contact itself, beside the surface parameters.
    EXPECT_FLOAT_EQ(1, contact->GetOdeContact().fdir1[2]);
    // In ODE these two bits choose the friction pyramid approximation, one for each friction
    // direction, so both must be set.
    EXPECT_EQ(0x3000, surface.mode & 0x3000);
    // ODE uses slip2 only when this mode bit is set, so storing the value alone would have no
    // effect.
    EXPECT_NE(0, surface.mode & dContactSlip2);
}

}
