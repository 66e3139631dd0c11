#ifndef KINETAR_API_PHYSICSLIMITS_H
#define KINETAR_API_PHYSICSLIMITS_H

// Bounds for counts from outside input that make ODE allocate: a project or
// script may ask for any number, and the simulation must not try to hold it.

namespace Kinetar
{
namespace Limits
{

/// Samples along one side of a terrain: ODE keeps side * side heights, so
/// 1024 (a million samples, 8 MB) is far above any sensible terrain.
constexpr int kMaxTerrainNodesPerSide = 1024;
/// The edge length of a terrain in world units, so that its size times its
/// scale stays a float ODE can place.
constexpr int kMaxTerrainWorldSize = 1000000;

/// The smallest step of a world, in seconds. A frame hands the stepper at
/// most a quarter of a second to catch up on, so a step of 1e-4 (10 kHz, far
/// finer than the 100 to 1000 Hz real projects step at) costs at most 2,500
/// steps in one frame; a step of 1e-30 would never catch up.
constexpr double kMinStepSize = 0.0001;

/// The most worlds the module holds: each has its own ODE world, spaces and
/// stepper (maybe a thread); a project uses one or a few.
constexpr long long kMaxWorlds = 16;

/// The most contacts one geometry takes from one collision: dCollide gets
/// it as its int count and the contact array of every colliding pair is
/// allocated from it; a real project uses tens.
constexpr long long kMaxContacts = 256;

/// The most geometries one collision group holds: every step collides the
/// group's geometries with each other, and a load makes each through the
/// world's registries; scenes hold hundreds.
constexpr long long kMaxGeometriesPerGroup = 4096;

/// The most bodies one world holds: every step solves them all.
constexpr long long kMaxBodiesPerWorld = 4096;

/// The most wheels of one vehicle: each is a body, a geometry and a joint
/// the vehicle drives every step; a truck has eighteen.
constexpr long long kMaxVehicleWheels = 32;

}
}

#endif
