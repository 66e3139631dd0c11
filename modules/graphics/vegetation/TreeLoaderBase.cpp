#include "graphics/vegetation/TreeLoaderBase.h"

#include "graphics/bridge/ValueLimits.h"
#include "graphics/vegetation/ColorMap.h"
#include "graphics/vegetation/PagedGeometry.h"

#include <Core/ValueGuard.h>

#include <algorithm>
#include <cmath>

namespace Forests
{

namespace
{

/// The low 8 bits of a number truncated toward zero, for any finite size:
/// steps outside 0..255 wrap as the stored byte would.
Ogre::uint8 treeLoaderLowByte(double value)
{
    double wrapped = std::fmod(std::trunc(value), 256.0);
    if (wrapped < 0)
        wrapped += 256.0;
    return static_cast<Ogre::uint8>(wrapped);
}

}

TreeLoaderBase::TreeLoaderBase(PagedGeometry* geometry, const Ogre::TRect<Ogre::Real>& bounds,
                               const char* guardName)
    : pageGridX(0),
      pageGridZ(0),
      pageSize(geometry->getPageSize()),
      gridBounds(bounds),
      actualBounds(bounds),
      maximumScale(kDefaultMaximumScale),
      minimumScale(0),
      colorMap(nullptr),
      colorMapFilter(MAPFILTER_NONE),
      geom(geometry)
{
    Core::ValueGuard::CheckFinite(bounds.left, guardName);
    Core::ValueGuard::CheckFinite(bounds.top, guardName);
    // Inverted bounds would clamp trees outside the grid.
    Core::ValueGuard::CheckFinite(bounds.right, guardName, Core::ValueGuard::Between(bounds.left, HUGE_VAL));
    Core::ValueGuard::CheckFinite(bounds.bottom, guardName, Core::ValueGuard::Between(bounds.top, HUGE_VAL));

    const Ogre::TRect<Ogre::Real>& pages = geometry->getBounds();
    gridBounds.left = pageSize * std::floor((bounds.left - pages.left) / pageSize) + pages.left;
    gridBounds.top = pageSize * std::floor((bounds.top - pages.top) / pageSize) + pages.top;
    gridBounds.right = pageSize * std::ceil((bounds.right - pages.left) / pageSize) + pages.left;
    gridBounds.bottom = pageSize * std::ceil((bounds.bottom - pages.top) / pageSize) + pages.top;
    // The extra column and row hold the trees exactly on the right or bottom edge.
    pageGridX = gridSide(std::ceil((gridBounds.right - gridBounds.left) / pageSize) + 1, guardName);
    pageGridZ = gridSide(std::ceil((gridBounds.bottom - gridBounds.top) / pageSize) + 1, guardName);
}

TreeLoaderBase::~TreeLoaderBase()
{
    // Colour maps are shared by reference count: a loader that kept its
    // reference past its own end would keep the map's texels in memory for
    // as long as the process runs, and a later loader of the same map would
    // find it already filtered the way the dead loader left it.
    if (colorMap != nullptr)
        colorMap->unload();
}

int TreeLoaderBase::gridSide(double span, const char* guardName) const
{
    Core::ValueGuard::CheckFinite(span, guardName,
                                  Core::ValueGuard::Between(1, static_cast<double>(Prismane::Limits::kMaxTreeGridSide)));
    return static_cast<int>(span);
}

void TreeLoaderBase::setColorMap(const Ogre::String& mapFile, MapChannel channel)
{
    ColorMap::replace(colorMap, mapFile, channel, colorMapFilter);
}

void TreeLoaderBase::setColorMapFilter(MapFilter filter)
{
    colorMapFilter = filter;
    if (colorMap != nullptr)
        colorMap->setFilter(colorMapFilter);
}

void TreeLoaderBase::setMaximumScale(Ogre::Real maxScale)
{
    maximumScale = Core::ValueGuard::CheckFinite(maxScale, "Forests::TreeLoader::setMaximumScale");
}

void TreeLoaderBase::setMinimumScale(Ogre::Real minScale)
{
    minimumScale = Core::ValueGuard::CheckFinite(minScale, "Forests::TreeLoader::setMinimumScale");
}

Ogre::Vector3 TreeLoaderBase::clampToBounds(const Ogre::Vector3& position) const
{
    Ogre::Vector3 clamped = position;
    if (clamped.x < actualBounds.left)
        clamped.x = actualBounds.left;
    else if (clamped.x > actualBounds.right)
        clamped.x = actualBounds.right;
    if (clamped.z < actualBounds.top)
        clamped.z = actualBounds.top;
    else if (clamped.z > actualBounds.bottom)
        clamped.z = actualBounds.bottom;
    return clamped;
}

int TreeLoaderBase::cellIndex(Ogre::Real offset, int cells) const
{
    // Clamped as a float: a far deletion radius must not overflow the int.
    const Ogre::Real cell = std::floor(offset / pageSize);
    return static_cast<int>(std::min(std::max(cell, 0.0f), static_cast<Ogre::Real>(cells - 1)));
}

Ogre::uint16 TreeLoaderBase::placeAcross(Ogre::Real offset) const
{
    // Rounding can put a tree a hair outside its cell; it stays on the edge
    // rather than wrapping to the other side.
    const Ogre::Real place = 65535.0f * offset / pageSize;
    return static_cast<Ogre::uint16>(std::min(std::max(place, 0.0f), 65535.0f));
}

TreeLoaderBase::CellPlace TreeLoaderBase::placeOf(Ogre::Real x, Ogre::Real z) const
{
    const Ogre::Real xrel = x - gridBounds.left;
    const Ogre::Real zrel = z - gridBounds.top;
    CellPlace place;
    place.cellX = cellIndex(xrel, pageGridX);
    place.cellZ = cellIndex(zrel, pageGridZ);
    place.xPos = placeAcross(xrel - place.cellX * pageSize);
    place.zPos = placeAcross(zrel - place.cellZ * pageSize);
    return place;
}

TreeLoaderBase::CellSpan TreeLoaderBase::cellsAround(Ogre::Real x, Ogre::Real z, Ogre::Real radius) const
{
    CellSpan span;
    span.minX = cellIndex(x - radius - gridBounds.left, pageGridX);
    span.minZ = cellIndex(z - radius - gridBounds.top, pageGridZ);
    span.maxX = cellIndex(x + radius - gridBounds.left, pageGridX);
    span.maxZ = cellIndex(z + radius - gridBounds.top, pageGridZ);
    return span;
}

Ogre::uint8 TreeLoaderBase::rotationStep(Ogre::Degree yaw)
{
    return treeLoaderLowByte(yaw.valueDegrees() / 360.0f * 255.0f);
}

Ogre::uint8 TreeLoaderBase::scaleStep(Ogre::Real scale) const
{
    const double step = (scale - minimumScale) / maximumScale * 255.0f;
    // A zero span leaves only the base: every tree takes step 0.
    return std::isfinite(step) ? treeLoaderLowByte(step) : 0;
}

bool TreeLoaderBase::toCell(PageDescription& page) const
{
    page.xIndex = static_cast<int>(page.xIndex - std::floor(gridBounds.left / pageSize));
    page.zIndex = static_cast<int>(page.zIndex - std::floor(gridBounds.top / pageSize));
    return page.xIndex >= 0 && page.zIndex >= 0 && page.xIndex < pageGridX && page.zIndex < pageGridZ;
}

Ogre::ColourValue TreeLoaderBase::colourAt(Ogre::Real x, Ogre::Real z) const
{
    if (colorMap == nullptr)
        return Ogre::ColourValue::White;
    return colorMap->getColorAtUnpacked(x, z, actualBounds);
}

void TreeLoaderBase::reloadAt(const Ogre::Vector3& point) const
{
    if (isUsedBy(geom))
        geom->reloadGeometryPage(point);
}

}
