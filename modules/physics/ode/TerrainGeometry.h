#ifndef KINETAR_ODE_TERRAINGEOMETRY_H
#define KINETAR_ODE_TERRAINGEOMETRY_H

#include "physics/ode/Geometry.h"

#include <functional>

namespace Kinetar
{
namespace Ode
{
namespace Detail
{

/// A terrain's height source and ODE's data over it; a base, so that they
/// exist before the ODE geometry that reads them and go after it.
struct STerrainSamples
{
    STerrainSamples(std::function<dReal(int x, int z)> heights, dReal width, dReal depth, int widthSamples,
                    int depthSamples, dReal thickness);
    ~STerrainSamples();
    STerrainSamples(const STerrainSamples&) = delete;
    STerrainSamples& operator=(const STerrainSamples&) = delete;

    static dReal Height(void* self, int x, int z);

    std::function<dReal(int x, int z)> heights;
    dHeightfieldDataID data;
};

}

/// A heightfield whose heights come from a callback. It is centred on its
/// position with heights along local Y: sample (x, z) lies at
/// (x·width/(widthSamples-1) - width/2, height, z·depth/(depthSamples-1) - depth/2).
class CTerrainGeometry : private Detail::STerrainSamples, public CGeometry
{
public:
    /// The height of sample (x, z), x below the width samples and z below the
    /// depth samples. Asked for while collisions run: it must stay valid and
    /// give the same heights for the geometry's lifetime.
    using HeightSource = std::function<dReal(int x, int z)>;

    /// A heightfield of `width` × `depth` with the given sample counts (each
    /// at least 2), `thickness` below its lowest sample, in `space` (null: none).
    CTerrainGeometry(HeightSource theHeights, dReal width, dReal depth, int widthSamples, int depthSamples,
                     dReal thickness, dSpaceID space = nullptr);
};

}
}

#endif
