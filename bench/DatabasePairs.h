#ifndef BENCH_DATABASEPAIRS_H
#define BENCH_DATABASEPAIRS_H

// The database benchmark's pairs live in several files, one family of
// stages each; every file gives its pairs through one function here, and
// the program's main runs them all together.

#include "bench/BenchmarkPairs.h"

#include <vector>

namespace DatabaseBench
{

/// Scene save and load of billboard sets and particle systems (DatabaseEffectsPairs.cpp).
std::vector<BenchSupport::Pair> EffectsPairs();
/// Scene save and load of a graphics scene with skinned mesh instances and
/// what hangs on their bones (DatabaseGraphicsPairs.cpp).
std::vector<BenchSupport::Pair> GraphicsPairs();
/// Scene save and load of actors with their components and handlers, and
/// behaviors, on the logic and scripting modules (DatabaseLogicPairs.cpp).
std::vector<BenchSupport::Pair> LogicPairs();

/// Scene save and load of a physics world's bodies, box geometries and joints (DatabasePhysicsPairs.cpp).
std::vector<BenchSupport::Pair> PhysicsPairs();
/// Whole-project save and load, the project's and the scene's stages, of a
/// scene of graphics, physics, logic and scripts (DatabaseProjectPairs.cpp).
std::vector<BenchSupport::Pair> ProjectPairs();

}

#endif
