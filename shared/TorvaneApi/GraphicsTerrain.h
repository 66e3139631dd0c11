#ifndef TORVANEAPI_GRAPHICSTERRAIN_H
#define TORVANEAPI_GRAPHICSTERRAIN_H

// Terrain, terrain brushes and paged vegetation. Their operations are added
// family by family; until then most of these interfaces only name the
// objects the graphics API hands out.

#include <Core/Base.h>
#include <TorvaneApi/GraphicsTypes.h>
#include <TorvaneMath/Vector3.h>

#include <utility>

namespace TorvaneApi
{

/// An editable height-field terrain.
class ITerrain : public Core::CBase
{
public:
    /// The first point where the ray from origin along direction meets the
    /// terrain, in world space; first is false when the ray misses.
    virtual std::pair<bool, TorvaneMath::CVector3> RayIntersects(const TorvaneMath::CVector3& origin,
                                                                const TorvaneMath::CVector3& direction) = 0;
};

/// A brush that paints heights or textures onto a terrain.
class ITerrainBrush : public Core::CBase
{
};

/// Paged vegetation: grass and trees loaded page by page around the camera.
class IPagedGeometry : public Core::CBase
{
};

/// The loader that places grass layers of paged vegetation.
class IGrassLoader : public Core::CBase
{
};

/// The loader that places trees of paged vegetation on the ground plane.
class ITreeLoader2D : public Core::CBase
{
};

/// The loader that places trees of paged vegetation at full 3-D positions.
class ITreeLoader3D : public Core::CBase
{
};

}

#endif
