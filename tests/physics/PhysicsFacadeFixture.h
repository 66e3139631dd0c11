#ifndef TESTS_PHYSICS_PHYSICSFACADEFIXTURE_H
#define TESTS_PHYSICS_PHYSICSFACADEFIXTURE_H

// The physics API object over the module's world manager, in a headless
// scene (see PhysicsFacadeRig.h).

#include "tests/support/physics/PhysicsFacadeRig.h"

#include <gtest/gtest.h>

/// The source file the physics API object's failures name.
inline constexpr const char* kPhysicsApiSource = ".\\PhysicsAPIInterface";

class PhysicsFacadeFixture : public ::testing::Test, protected TestSupport::CPhysicsFacadeRig
{
};

#endif
