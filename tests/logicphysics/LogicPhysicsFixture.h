#ifndef TESTS_LOGICPHYSICS_LOGICPHYSICSFIXTURE_H
#define TESTS_LOGICPHYSICS_LOGICPHYSICSFIXTURE_H

// A logic manager whose physics interface is the physics module's own API
// object over real, headless ODE worlds; components are made by the
// built-in factories and destroyed before the worlds go.
//
//   TEST_F(CLogicPhysicsTest, BodyLinks)
//   {
//       TorvaneApi::IWorld* world = World("Level");
//       auto& component = Make("DynamicShape");
//       component.SetPropertyValue("World", "Level");
//       ...
//   }

#include "tests/support/BuiltInComponents.h"
#include "tests/support/LogicFakes.h"
#include "tests/support/ThrownException.h"
#include "tests/support/physics/PhysicsFacadeRig.h"

#include "logic/LogicManager.h"
#include "logic/module/BuiltInFactories.h"

#include <TorvaneApi/Physics.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace SceneComponentTests
{

/// Expects `call` to throw a core exception of `code` whose description
/// contains `description` (the check the logic component tests share).
inline void ExpectFailure(const std::function<void()>& call, int code, const std::string& description)
{
    const Core::CCoreException failure = TestSupport::Thrown(call);
    EXPECT_EQ(failure.GetErrorCode(), code);
    EXPECT_NE(failure.GetDescription().find(description), std::string::npos) << failure.GetDescription();
}

}

class CLogicPhysicsTest : public ::testing::Test, public TestSupport::CBuiltInComponents
{
protected:
    void SetUp() override
    {
        previousPhysics = manager->GetPhysicsInterface();
        manager->SetPhysicsInterface(&physics.facade);
    }

    void TearDown() override
    {
        // The components go first: the worlds they link outlive them.
        DestroyComponents();
        manager->SetPhysicsInterface(previousPhysics);
    }


    /// A world of that name with earth gravity that Step advances.
    TorvaneApi::IWorld* World(const std::string& name)
    {
        TorvaneApi::IWorld* world = physics.World(name);
        world->CreateStepper(0.01f, false);
        return world;
    }

    /// A dynamic unit sphere of that name at `position`.
    TorvaneApi::IDynamicShape* Ball(TorvaneApi::IWorld* world, const std::string& name,
                                    const TorvaneMath::CVector3& position = TorvaneMath::CVector3(0, 5, 0))
    {
        return world->AddDynamicSphere(name, position, TorvaneMath::CQuaternion(), TorvaneMath::CVector3(1, 1, 1),
                                       nullptr, 1.0f, nullptr, nullptr, nullptr);
    }

    /// Steps `world` `steps` times by 10 milliseconds.
    static void Step(TorvaneApi::IWorld* world, int steps)
    {
        for (int step = 0; step < steps; ++step)
            world->Step(10);
    }

    /// As SceneComponentTests::ExpectFailure.
    static void ExpectFailure(const std::function<void()>& call, int code, const std::string& description)
    {
        SceneComponentTests::ExpectFailure(call, code, description);
    }

    Axilane::CLogicManager* manager = Axilane::CLogicManager::GetInstance();
    TestSupport::CPhysicsFacadeRig physics;

private:
    TorvaneApi::IPhysicsInterface* previousPhysics = nullptr;
};

#endif
