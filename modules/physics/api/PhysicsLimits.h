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

}
}

#endif
