#ifndef FORESTS_TREELOADERBASE_H
#define FORESTS_TREELOADERBASE_H

// What both tree loaders share apart from their records: the square grid of
// cells that coincides with the paged geometry's pages, the bounds trees are
// clamped into, the scale span and base, the colour map, and the arithmetic
// that packs a tree into its cell and unpacks it again.

#include "graphics/vegetation/MapGrid.h"
#include "graphics/vegetation/PageLoader.h"

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreCommon.h>
#include <OGRE/OgreMath.h>
#include <OGRE/OgreString.h>
#include <OGRE/OgreVector.h>

namespace Forests
{

class ColorMap;
class PagedGeometry;

class TreeLoaderBase : public PageLoader
{
public:
    /// The default span of the stored scale (its base defaults to 0).
    static constexpr Ogre::Real kDefaultMaximumScale = 2.0f;

    TreeLoaderBase(const TreeLoaderBase&) = delete;
    TreeLoaderBase& operator=(const TreeLoaderBase&) = delete;
    /// Lets go of the colour map (see the definition), then the page loader
    /// leaves every paged geometry using it.
    ~TreeLoaderBase() override;

    /// Unloads the current colour map; loads mapFile's map through channel
    /// unless mapFile is empty, and gives it the loader's filter.
    void setColorMap(const Ogre::String& mapFile, MapChannel channel = CHANNEL_COLOR);
    /// The colour map, or null: every tree is white.
    ColorMap* getColorMap() const { return colorMap; }
    /// Stores the filter and hands it to the colour map, if any.
    void setColorMapFilter(MapFilter filter);
    /// The filter the next colour map gets.
    MapFilter getColorMapFilter() const { return colorMapFilter; }

    /// Sets the span of the stored scale; stored trees keep their steps.
    void setMaximumScale(Ogre::Real maxScale);
    /// The span of the stored scale.
    Ogre::Real getMaximumScale() const { return maximumScale; }
    /// Sets the base of the stored scale; stored trees keep their steps.
    void setMinimumScale(Ogre::Real minScale);
    /// The base of the stored scale.
    Ogre::Real getMinimumScale() const { return minimumScale; }

    /// The bounds given at construction: trees are clamped into them.
    const Ogre::TRect<Ogre::Real>& getBounds() const { return actualBounds; }
    /// The bounds widened outward to whole pages of the paged geometry.
    const Ogre::TRect<Ogre::Real>& getGridBounds() const { return gridBounds; }
    /// The number of cell columns.
    int getPageGridWidth() const { return pageGridX; }
    /// The number of cell rows.
    int getPageGridDepth() const { return pageGridZ; }

protected:
    /// A cell of the grid, and a tree's place across it in 1/65535 steps.
    struct CellPlace
    {
        int cellX;           ///< the column
        int cellZ;           ///< the row
        Ogre::uint16 xPos;   ///< across the cell from its left edge
        Ogre::uint16 zPos;   ///< across the cell from its top edge
    };
    /// The range of cells a deletion scans, ends included.
    struct CellSpan
    {
        int minX;  ///< the first column
        int minZ;  ///< the first row
        int maxX;  ///< the last column
        int maxZ;  ///< the last row
    };

    /// Lays the grid over bounds widened to geom's pages; geom is not owned.
    /// Throws (the value guard's refusal) for bounds that are not finite,
    /// inverted, or need a grid above the bound.
    TreeLoaderBase(PagedGeometry* geom, const Ogre::TRect<Ogre::Real>& bounds, const char* guardName);

    /// (x, z) moved onto the nearest edge of the actual bounds; y unchanged.
    Ogre::Vector3 clampToBounds(const Ogre::Vector3& position) const;
    /// The cell and place of a clamped position.
    CellPlace placeOf(Ogre::Real x, Ogre::Real z) const;
    /// The cells the square around the circle overlaps, clamped into the grid.
    CellSpan cellsAround(Ogre::Real x, Ogre::Real z, Ogre::Real radius) const;
    /// The yaw step: degrees / 360 x 255, truncated, its low 8 bits.
    static Ogre::uint8 rotationStep(Ogre::Degree yaw);
    /// The scale step: (scale - base) / span x 255, truncated, its low 8 bits.
    Ogre::uint8 scaleStep(Ogre::Real scale) const;
    /// The yaw of a yaw step.
    static Ogre::Degree yawOf(Ogre::uint8 rotation) { return Ogre::Degree(rotation * 360.0f / 255.0f); }
    /// The scale of a scale step.
    Ogre::Real scaleOf(Ogre::uint8 scale) const { return maximumScale / 255.0f * scale + minimumScale; }
    /// The distance from a cell's edge of a place across it.
    Ogre::Real offsetOf(Ogre::uint16 place) const { return place / 65535.0f * pageSize; }
    /// The left edge of a column.
    Ogre::Real cellLeft(int cellX) const { return gridBounds.left + pageSize * cellX; }
    /// The top edge of a row.
    Ogre::Real cellTop(int cellZ) const { return gridBounds.top + pageSize * cellZ; }
    /// The number of cells.
    std::size_t cellCount() const { return static_cast<std::size_t>(pageGridX) * pageGridZ; }
    /// Turns the page's absolute indices into cell indices, in place; false
    /// when the page lies off the grid.
    bool toCell(PageDescription& page) const;
    /// The colour a tree at (x, z) takes: the colour map's, or white.
    Ogre::ColourValue colourAt(Ogre::Real x, Ogre::Real z) const;
    /// Reloads the paged geometry's pages under point while it still uses
    /// this loader (a destroyed one no longer does).
    void reloadAt(const Ogre::Vector3& point) const;

    int pageGridX;
    int pageGridZ;
    Ogre::Real pageSize;
    Ogre::TRect<Ogre::Real> gridBounds;
    Ogre::TRect<Ogre::Real> actualBounds;
    Ogre::Real maximumScale;
    Ogre::Real minimumScale;
    ColorMap* colorMap;
    MapFilter colorMapFilter;
    PagedGeometry* geom;

private:
    /// The page grid side for a span of grid bounds, refused above the bound.
    int gridSide(double span, const char* guardName) const;
    /// The place across a cell of an offset into it, held to 0..65535.
    Ogre::uint16 placeAcross(Ogre::Real offset) const;
    /// The column or row of an offset into the grid, held to 0..cells - 1.
    int cellIndex(Ogre::Real offset, int cells) const;
};

}

#endif
