#ifndef TESTS_SCRIPTING_PHYSICSBINDINGSFIXTURE_H
#define TESTS_SCRIPTING_PHYSICSBINDINGSFIXTURE_H

// Scripts against the real physics module in a headless scene: the API
// object is the global `papi`, as the engine publishes it.

#include "tests/scripting/BindingsFixture.h"

#include "tests/support/physics/PhysicsFacadeRig.h"

namespace TestSupport
{

class CPhysicsBindingsTest : public CBindingsTest, protected CPhysicsFacadeRig
{
protected:
    CPhysicsBindingsTest() { Global("papi", static_cast<TorvaneApi::IPhysicsInterface*>(&facade)); }
};

}

#endif
