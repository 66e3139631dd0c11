// Bodies: masses lie along the axis their geometries do, and a body's own
// gravity replaces the world's while it is on.

#include "physics/ode/Body.h"
#include "physics/ode/CapsuleGeometry.h"
#include "physics/ode/CylinderGeometry.h"
#include "physics/ode/ForwardFixedStepHandler.h"
#include "physics/ode/StepListener.h"
#include "physics/ode/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

using namespace Kinetar::Ode;

/// Runs the bodies' per-step hook, as the physics module's pre-step does.
class CBodySteps : public IStepListener
{
public:
    explicit CBodySteps(CWorld& theWorld) : world(theWorld) {}
    // Asks the world for its bodies at each step, so bodies created after the listener was set are
    // stepped too.
    bool PreStep(dReal) override
    {
        for (CBody* body : world.GetBodies())
            body->Step();
        return true;
    }
    // Held by reference, so the world has to outlive the listener.
    CWorld& world;
};

// ODE's own capsules and cylinders lie along z, while here both the geometry and the mass are
// expected along y. If only one of them were turned, a body would spin about the wrong axis.
TEST(OdeBodyTest, CapsuleAndCylinderMassesTurnAboutTheLongAxisOfTheirGeometry)
{
    CWorld world(nullptr);
    const dReal radius = 0.5;
    const dReal length = 4;
    struct SKind
    {
        const char* name;
        std::function<void(CBody&)> mass;
        std::function<std::unique_ptr<CGeometry>()> geometry;
    };
    const SKind kinds[] = {
        {"capsule", [&](CBody& b) { b.SetCapsuleMass(1, radius, length); },
         [&] { return std::make_unique<CCapsuleGeometry>(radius, length); }},
        {"cylinder", [&](CBody& b) { b.SetCylinderMass(1, radius, length); },
         [&] { return std::make_unique<CCylinderGeometry>(radius, length); }},
    };
    for (const SKind& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        CBody body(&world);
        kind.mass(body);
        std::unique_ptr<CGeometry> geometry = kind.geometry();
        geometry->SetBody(&body);

        // The geometry's longest extent shows its axis...
        dReal box[6];
        // ODE fills the box as min and max per axis: x, then y, then z. The body is not rotated,
        // so these extents are along its own axes.
        dGeomGetAABB(geometry->GetId(), box);
        const dReal extent[3] = {box[1] - box[0], box[3] - box[2], box[5] - box[4]};
        EXPECT_GT(extent[1], extent[0]);
        EXPECT_GT(extent[1], extent[2]);
        // ...and a long solid is easiest to turn about that same axis.
        const dMass mass = body.GetMass();
        // ODE stores the inertia as three rows of four values, so the diagonal is at 0, 5 and 10.
        const dReal ixx = mass.I[0];
        const dReal iyy = mass.I[5];
        const dReal izz = mass.I[10];
        // For the cylinder, per unit of mass: r²/2 = 0.125 about y against r²/4 + L²/12 = 1.396
        // across it.
        EXPECT_LT(iyy, ixx);
        EXPECT_NEAR(ixx, izz, 1e-9);
        // The geometry goes while the body it is attached to still exists.
        geometry.reset();
    }
}

TEST(OdeBodyTest, SpecialGravityReplacesTheWorldsAndGivesBackTheSavedSwitch)
{
    CWorld world(nullptr);
    world.SetGravity(Ogre::Vector3(0, -10, 0));
    CForwardFixedStepHandler handler(&world, CForwardFixedStepHandler::MODE_QUICK_STEP, 0.01);
    CBodySteps steps(world);
    handler.SetStepListener(&steps);

    // Both settings are tried, so a switch that simply came back on would fail the second round.
    for (const bool worldGravity : {true, false})
    {
        SCOPED_TRACE(worldGravity);
        CBody body(&world);
        body.SetBoxMass(3, Ogre::Vector3(1, 1, 1));
        body.SetAffectedByGravity(worldGravity);

        body.EnableSpecialGravity(Ogre::Vector3(2, 5, 0));
        EXPECT_FALSE(body.IsAffectedByGravity());
        for (int frame = 0; frame < 10; ++frame)
            handler.Step(0.1);
        // Ten frames of 0.1 make one second, so the velocity equals the acceleration. With the
        // world's gravity added, y would be -5 instead of 5.
        EXPECT_TRUE(body.GetLinearVelocity().positionEquals(Ogre::Vector3(2, 5, 0), 1e-3f))
            << body.GetLinearVelocity();

        body.DisableSpecialGravity();
        EXPECT_FALSE(body.UsesSpecialGravity());
        EXPECT_EQ(worldGravity, body.IsAffectedByGravity());
    }
}

}
