#ifndef TESTS_SUPPORT_PHYSICS_PHYSICSFACADERIG_H
#define TESTS_SUPPORT_PHYSICS_PHYSICSFACADERIG_H

// The physics API object over the module's world manager, in a headless
// scene; every world and material the test made is gone afterwards.

#include "physics/world/PhysicsApplicationManager.h"
#include "physics/api/PhysicsAPIInterface.h"

#include "physics/ode/OdeRuntime.h"

#include "tests/support/HeadlessOgre.h"

#include <Core/os/CriticalSection.h>

#include <string>

namespace TestSupport
{

class CPhysicsFacadeRig
{
public:
    CPhysicsFacadeRig()
    {
        Kinetar::Ode::EnterThread();
        manager.SetSceneManager(ogre.Scene());
    }

    ~CPhysicsFacadeRig()
    {
        manager.ReleaseAll();
        facade.MaterialRemoveAllFromStock();
        manager.SetShowDebugObjects(false);
        manager.SetSceneManager(nullptr);
    }

    /// A world of that name with earth gravity.
    TorvaneApi::IWorld* World(const std::string& name)
    {
        return facade.WorldAdd(name, TorvaneMath::CVector3(0, -9.81f, 0), 1e-5f, 0.2f, 10, 0.001f);
    }

    /// A static box of unit size at a position.
    TorvaneApi::IStaticShape* Box(TorvaneApi::IWorld* world, const std::string& name,
                                  const TorvaneMath::CVector3& position,
                                  TorvaneApi::IPhysicsMaterial* material = nullptr)
    {
        return world->AddStaticBox(name, position, TorvaneMath::CQuaternion(), TorvaneMath::CVector3(1, 1, 1),
                                   material, TorvaneMath::CVector3(1, 1, 1), nullptr, nullptr);
    }

    TestSupport::CHeadlessOgre ogre;
    Kinetar::Ode::CRuntimeUse ode;
    Kinetar::CPhysicsApplicationManager& manager = Kinetar::CPhysicsApplicationManager::GetSingleton();
    Core::Os::CCriticalSection section;
    TorvaneApi::CPhysicsAPIInterface facade{0, &section};
};

}

#endif
