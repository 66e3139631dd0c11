#ifndef TORVANE_API_BILLBOARDSETLIMITS_H
#define TORVANE_API_BILLBOARDSETLIMITS_H

// The size bound of one billboard set, shared by everything that fills one:
// a scene file read by the database and a script or the editor through the
// set's API object meet the same number.

namespace TorvaneApi
{
namespace Limits
{

/// The most billboards one set holds, and the largest pool it may keep.
/// Ogre rebuilds a set's vertices on the CPU every frame it is seen, four a
/// billboard, and the API keeps an object for each: 10,000 (40,000
/// vertices) is what a frame carries beside the rest of a scene; effects
/// use hundreds.
constexpr long long kMaxBillboardsPerSet = 10000;

}
}

#endif
