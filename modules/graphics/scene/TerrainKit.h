#ifndef PRISMANE_TERRAINKIT_H
#define PRISMANE_TERRAINKIT_H

// The one seam between the module's terrain and vegetation registries and
// the kits that build the actual height fields, brushes' shapes and
// vegetation pages. The application manager holds one kit; until the real
// kits are wired in, the default one refuses every step with E_FEATURE_NOT_SUPPORTED, and
// tests install a recording kit of their own.

#include <OGRE/OgreVector.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
class Image;
class SceneNode;
}

namespace Prismane
{

class CPageLoader;

/// A grid of floats (heights, brush strengths), row after row.
class CHeightArray
{
public:
    /// width x height cells, each `fill`.
    CHeightArray(std::size_t theWidth, std::size_t theHeight, float fill)
        : width(theWidth), height(theHeight), cells(theWidth * theHeight, fill)
    {
    }

    /// Cells per row.
    std::size_t GetWidth() const { return width; }
    /// Rows.
    std::size_t GetHeight() const { return height; }
    /// The cell at column x of row y.
    float At(std::size_t x, std::size_t y) const { return cells[y * width + x]; }
    /// Every cell, row after row.
    const std::vector<float>& GetCells() const { return cells; }

private:
    std::size_t width;
    std::size_t height;
    std::vector<float> cells;
};

/// What a kit built for one terrain or page loader; goes with its owner.
class ITerrainKitParts
{
public:
    virtual ~ITerrainKitParts() = default;
};

/// The steps only a terrain or vegetation kit can do.
class ITerrainKit
{
public:
    virtual ~ITerrainKit() = default;

    /// Builds the terrain `name` from the heights (resources named after
    /// the prefix, scaled to the extents) and attaches it to the node.
    virtual std::unique_ptr<ITerrainKitParts> CreateTerrain(const std::string& name, Ogre::SceneNode* node,
                                                            const CHeightArray& heights,
                                                            const std::string& resourcePrefix,
                                                            const Ogre::Vector3& extents) = 0;
    /// The image's pixels (1, 2, 3 or 4 bytes each) as a grid of strengths.
    virtual CHeightArray ImageToArray(const Ogre::Image& image) = 0;
    /// Builds the placing machinery of the loader over its paged geometry.
    virtual std::unique_ptr<ITerrainKitParts> CreatePageLoader(const CPageLoader& loader) = 0;
};

/// The kit until the real ones are wired in: every step throws E_FEATURE_NOT_SUPPORTED.
class CUnbuiltTerrainKit : public ITerrainKit
{
public:
    /// Throws E_FEATURE_NOT_SUPPORTED.
    std::unique_ptr<ITerrainKitParts> CreateTerrain(const std::string& name, Ogre::SceneNode* node,
                                                    const CHeightArray& heights, const std::string& resourcePrefix,
                                                    const Ogre::Vector3& extents) override;
    /// Throws E_FEATURE_NOT_SUPPORTED.
    CHeightArray ImageToArray(const Ogre::Image& image) override;
    /// Throws E_FEATURE_NOT_SUPPORTED.
    std::unique_ptr<ITerrainKitParts> CreatePageLoader(const CPageLoader& loader) override;
};

}

#endif
