// Half a second of simulated time (steps of 0.005 s) of 100 and 1,000 unit
// boxes dropped on a plane: through the physics manager's step (the
// world's collision handler with its materials, its pre-step and forces),
// and through the API world's step as scripts and separate-thread worlds
// step it, each beside bare ODE on the same bodies, colliding its space with a fixed
// contact array and stepping with dWorldQuickStep. Both sides use the same
// world settings and the surface the default material gives. Each
// iteration starts from a fresh scene, whose set-up is not timed.

#include "bench/BenchmarkPairs.h"

#include "physics/world/PhysicalMaterialStock.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/world/PhysicsApplication.h"
#include "physics/world/PhysicsApplicationManager.h"

#include "physics/ode/Body.h"
#include "physics/ode/BoxGeometry.h"
#include "physics/ode/ForwardFixedStepHandler.h"
#include "physics/ode/InfinitePlaneGeometry.h"
#include "physics/ode/OdeRuntime.h"
#include "physics/ode/Space.h"
#include "physics/ode/World.h"

#include "physics/api/World.h"

#include <ode/ode.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace
{

using namespace Kinetar;

const dReal kStepSize = 0.005;
// Half a simulated second: the boxes fall for about 0.15 s and rest on the
// plane for the rest of it, as most of a game's bodies do; a longer run
// would only repeat that in every round.
const BenchSupport::Sized<int> kSteps(100, 10);
const Ogre::Vector3 kGravity(0, -9.81f, 0);
const float kCfm = 1e-5f;
const float kErp = 0.2f;
const float kCorrectionVelocity = 10.0f;
const float kSurfaceLayer = 0.001f;
const Ogre::Vector3 kBoxSize(1, 1, 1);
const dReal kDensity = 1.0;
// ODE's most contacts between two shapes, as the layer's shapes default to.
const int kMaxContacts = 32;

/// The boxes a pair named for `count` boxes runs on in the settled mode.
int Boxes(int count)
{
    return BenchSupport::BySize(count, count / 20);
}

/// Where box `i` of `count` starts: a square grid with gaps between the
/// boxes, each a little above the plane y = 0.
Ogre::Vector3 BoxPosition(int i, int count)
{
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    return Ogre::Vector3(1.5f * static_cast<float>(i % side), 0.6f, 1.5f * static_cast<float>(i / side));
}

/// A world of the manager with a step handler, the plane and the boxes,
/// every shape made with the default material.
struct SManagerScene
{
    explicit SManagerScene(int count)
    {
        world = manager.CreateWorld("Bench", kGravity, kCfm, kErp, kCorrectionVelocity, kSurfaceLayer);
        world->CreateStepper(nullptr, static_cast<float>(kStepSize), false);
        world->InstallCollisionListener();
        world->InstallStepListener();
        CPhysicalMaterial* material = manager.GetMaterialManager().GetDefault();
        const dSpaceID space = world->GetWorld()->GetDefaultSpace()->GetId();
        std::unique_ptr<Ode::CGeometry> plane(new Ode::CInfinitePlaneGeometry(Ogre::Plane(Ogre::Vector3::UNIT_Y, 0), space));
        plane->SetMaterial(material);
        world->AddGeometry("Plane", std::move(plane));
        for (int i = 0; i < count; ++i)
        {
            const std::string name = "Box" + std::to_string(i);
            std::unique_ptr<Ode::CBody> body(new Ode::CBody(world->GetWorld(), name));
            body->SetBoxMass(kDensity, kBoxSize);
            body->SetPosition(BoxPosition(i, count));
            std::unique_ptr<Ode::CGeometry> box(new Ode::CBoxGeometry(kBoxSize, space));
            box->SetMaterial(material);
            world->AddBody(name, std::move(body), std::move(box));
        }
    }

    CPhysicsApplicationManager manager;
    CPhysicsApplication* world = nullptr;   ///< owned by the manager
};

/// The same scene in bare ODE.
struct SBareScene
{
    explicit SBareScene(int count)
        : world(dWorldCreate()), space(dHashSpaceCreate(nullptr)), contacts(dJointGroupCreate(0)),
          plane(dCreatePlane(space, 0, 1, 0, 0))
    {
        dWorldSetGravity(world, kGravity.x, kGravity.y, kGravity.z);
        dWorldSetCFM(world, kCfm);
        dWorldSetERP(world, kErp);
        dWorldSetContactMaxCorrectingVel(world, kCorrectionVelocity);
        dWorldSetContactSurfaceLayer(world, kSurfaceLayer);
        for (int i = 0; i < count; ++i)
        {
            const dBodyID body = dBodyCreate(world);
            dMass mass;
            dMassSetBox(&mass, kDensity, kBoxSize.x, kBoxSize.y, kBoxSize.z);
            dBodySetMass(body, &mass);
            const Ogre::Vector3 position = BoxPosition(i, count);
            dBodySetPosition(body, position.x, position.y, position.z);
            const dGeomID box = dCreateBox(space, kBoxSize.x, kBoxSize.y, kBoxSize.z);
            dGeomSetBody(box, body);
        }
    }

    ~SBareScene()
    {
        dJointGroupDestroy(contacts);
        dSpaceDestroy(space);   // destroys its geometries
        dWorldDestroy(world);   // destroys its bodies
    }

    SBareScene(const SBareScene&) = delete;
    SBareScene& operator=(const SBareScene&) = delete;

    /// The surface two default materials combine into.
    static dSurfaceParameters Surface()
    {
        const CPhysicalMaterialValues defaults;
        dSurfaceParameters surface = {};
        surface.mode = dContactApprox1_1 | dContactApprox1_2 | dContactBounce | dContactSoftERP | dContactSoftCFM;
        surface.mu = defaults.friction;
        surface.bounce = defaults.bounciness;
        surface.soft_erp = defaults.erp;
        surface.soft_cfm = defaults.cfm;
        return surface;
    }

    static void Near(void* data, dGeomID first, dGeomID second)
    {
        SBareScene& scene = *static_cast<SBareScene*>(data);
        const dBodyID a = dGeomGetBody(first);
        const dBodyID b = dGeomGetBody(second);
        if (a && b && dAreConnectedExcluding(a, b, dJointTypeContact))
            return;
        dContact points[kMaxContacts];
        const int found = dCollide(first, second, kMaxContacts, &points[0].geom, sizeof(dContact));
        for (int i = 0; i < found; ++i)
        {
            points[i].surface = scene.surface;
            const dJointID joint = dJointCreateContact(scene.world, scene.contacts, &points[i]);
            dJointAttach(joint, a, b);
        }
    }

    void Step()
    {
        dSpaceCollide(space, this, &Near);
        dWorldQuickStep(world, kStepSize);
        dJointGroupEmpty(contacts);
    }

    dWorldID world;
    dSpaceID space;
    dJointGroupID contacts;
    dGeomID plane;
    const dSurfaceParameters surface = Surface();
};

template <int count>
void ThroughManager(benchmark::State& state)
{
    Ode::EnterThread();
    for (auto _ : state)
    {
        state.PauseTiming();
        auto scene = std::make_unique<SManagerScene>(Boxes(count));
        state.ResumeTiming();
        for (int step = 0; step < kSteps; ++step)
            scene->manager.Step(static_cast<float>(kStepSize));
        state.PauseTiming();
        if (std::abs(scene->world->GetElapsedTime() - kSteps * kStepSize) > kStepSize / 2)
            state.SkipWithError("the manager did not run every step");
        scene.reset();
        state.ResumeTiming();
    }
}

/// The same steps through the world's API object (IWorld::Step, in whole
/// milliseconds: the step size is 5 ms).
template <int count>
void ThroughApi(benchmark::State& state)
{
    Ode::EnterThread();
    const std::uint32_t milliseconds = static_cast<std::uint32_t>(kStepSize * 1000 + 0.5);
    for (auto _ : state)
    {
        state.PauseTiming();
        auto scene = std::make_unique<SManagerScene>(Boxes(count));
        TorvaneApi::IWorld* world = Api::FindOrMake<TorvaneApi::CWorld>(scene->world, nullptr);
        state.ResumeTiming();
        for (int step = 0; step < kSteps; ++step)
            world->Step(milliseconds);
        state.PauseTiming();
        if (std::abs(scene->world->GetElapsedTime() - kSteps * kStepSize) > kStepSize / 2)
            state.SkipWithError("the API world did not run every step");
        scene.reset();
        state.ResumeTiming();
    }
}

template <int count>
void BareOde(benchmark::State& state)
{
    Ode::EnterThread();
    for (auto _ : state)
    {
        state.PauseTiming();
        auto scene = std::make_unique<SBareScene>(Boxes(count));
        state.ResumeTiming();
        for (int step = 0; step < kSteps; ++step)
            scene->Step();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    // ODE stays initialised across both sides: closing it between them
    // would drop the benchmark thread's ODE data.
    const Ode::CRuntimeUse ode;
    const std::vector<BenchSupport::Pair> pairs = {
        { "100 boxes, 0.5 s, manager", "Manager/100", &ThroughManager<100>, "BareOde/100", &BareOde<100> },
        { "100 boxes, 0.5 s, API world", "Api/100", &ThroughApi<100>, "BareOde/100", &BareOde<100> },
        { "1000 boxes, 0.5 s, manager", "Manager/1000", &ThroughManager<1000>, "BareOde/1000", &BareOde<1000> },
        { "1000 boxes, 0.5 s, API world", "Api/1000", &ThroughApi<1000>, "BareOde/1000", &BareOde<1000> },
    };
    return BenchSupport::RunPairs(argc, argv, pairs, "engine/bare", 1.10);
}
