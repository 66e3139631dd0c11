/*
 * Feeds ODE a heightfield whose samples are fetched through a callback. The samples base checks
 * its input, scans the whole grid once for the height range and builds ODE's data; only then is
 * the geom created over it. When ODE needs a height it calls Height, which forwards to the stored
 * source.
 */
#include "physics/ode/TerrainGeometry.h"

#include <algorithm>
#include <stdexcept>

namespace Kinetar
{
namespace Ode
{
namespace Detail
{

STerrainSamples::STerrainSamples(std::function<dReal(int x, int z)> source, dReal width, dReal depth,
                                 int widthSamples, int depthSamples, dReal thickness)
    : heights(std::move(source))
{
    // Sample spacing is the side divided by samples minus one: a width of 100 with 5 samples gives
    // 25, while a single sample leaves no cell.
    if (widthSamples < 2 || depthSamples < 2)
        throw std::invalid_argument("A terrain needs at least 2 samples along each side");
    if (!heights)
        throw std::invalid_argument("A terrain needs a height source");
    // ODE cannot know a callback's range: without bounds the terrain's box
    // would be infinite and every space would test it against everything.
    dReal low = heights(0, 0);
    dReal high = low;
    for (int z = 0; z < depthSamples; ++z)
        for (int x = 0; x < widthSamples; ++x)
        {
            const dReal height = heights(x, z);
            low = std::min(low, height);
            high = std::max(high, height);
        }
    data = dGeomHeightfieldDataCreate();
    // ODE keeps `this` as the callback's user data, so the object must stay at this address.
    dGeomHeightfieldDataBuildCallback(data, this, &STerrainSamples::Height, width, depth, widthSamples,
                                      depthSamples, 1, 0, thickness, 0);
    // Has to follow the build call, which sets the bounds to infinite.
    dGeomHeightfieldDataSetBounds(data, low, high);
}

STerrainSamples::~STerrainSamples()
{
    dGeomHeightfieldDataDestroy(data);
}

dReal STerrainSamples::Height(void* self, int x, int z)
{
    return static_cast<STerrainSamples*>(self)->heights(x, z);
}

}

CTerrainGeometry::CTerrainGeometry(HeightSource theHeights, dReal width, dReal depth, int widthSamples,
                                   int depthSamples, dReal thickness, dSpaceID space)
    : STerrainSamples(std::move(theHeights), width, depth, widthSamples, depthSamples, thickness),
      CGeometry(dCreateHeightfield(space, data, 1))
{
}

}
}
