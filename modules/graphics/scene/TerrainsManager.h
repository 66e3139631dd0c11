#ifndef PRISMANE_TERRAINSMANAGER_H
#define PRISMANE_TERRAINSMANAGER_H

// The module's editable terrains and terrain brushes, each kept by name.
// The kit (TerrainKit.h) builds what a terrain draws; this side keeps the
// names, the nodes and the links to the API objects. Used under the render
// critical section, like the rest of the scene.

#include "scene/TerrainKit.h"

#include <Core/Collection.h>
#include <TorvaneApi/TorvaneAPIInterface.h>

#include <memory>
#include <string>

namespace Prismane
{

/// One terrain: its name, the node it hangs under and what the kit built.
class CEditableTerrain
{
public:
    /// A terrain not built yet, to hang under `node`.
    CEditableTerrain(const std::string& theName, Ogre::SceneNode* theNode) : name(theName), node(theNode) {}
    /// Releases its API object; what the kit built goes with it.
    ~CEditableTerrain() { link.ReleaseTorvaneAPIInterface(); }

    CEditableTerrain(const CEditableTerrain&) = delete;
    CEditableTerrain& operator=(const CEditableTerrain&) = delete;

    /// Has the kit build the terrain from the heights.
    void Create(ITerrainKit& kit, const CHeightArray& heights, const std::string& resourcePrefix,
                const Ogre::Vector3& extents);

    /// The link to its API object.
    CTorvaneAPIInterface& ApiLink() { return link; }
    /// The name it is kept under.
    const std::string& GetName() const { return name; }
    /// The node it hangs under.
    Ogre::SceneNode* GetNode() const { return node; }
    /// Whether the kit built it.
    bool IsCreated() const { return parts != nullptr; }

private:
    CTorvaneAPIInterface link;
    std::string name;
    Ogre::SceneNode* node;
    std::unique_ptr<ITerrainKitParts> parts;
};

/// One brush: a grid of strengths stretched over width x height.
class CTerrainBrushShape
{
public:
    /// A flat 2 x 2 brush of that size.
    CTerrainBrushShape(const std::string& theName, float theWidth, float theHeight)
        : name(theName), width(theWidth), height(theHeight), shape(2, 2, 0.0f)
    {
    }
    /// Releases its API object.
    ~CTerrainBrushShape() { link.ReleaseTorvaneAPIInterface(); }

    CTerrainBrushShape(const CTerrainBrushShape&) = delete;
    CTerrainBrushShape& operator=(const CTerrainBrushShape&) = delete;

    /// Replaces the strengths; the size stays.
    void SetShape(CHeightArray strengths) { shape = std::move(strengths); }
    /// The strengths.
    const CHeightArray& GetShape() const { return shape; }
    /// The width it covers.
    float GetWidth() const { return width; }
    /// The height it covers.
    float GetHeight() const { return height; }

    /// The link to its API object.
    CTorvaneAPIInterface& ApiLink() { return link; }
    /// The name it is kept under.
    const std::string& GetName() const { return name; }

private:
    CTorvaneAPIInterface link;
    std::string name;
    float width;
    float height;
    CHeightArray shape;
};

/// The terrains by name, with a second collection of the brushes by name.
/// Both own their elements.
class CTerrainsManager : public Core::CCollection<std::string, CEditableTerrain>
{
public:
    CTerrainsManager() = default;
    /// Deletes the brushes and terrains still held.
    ~CTerrainsManager() override { Release(); }

    // The manager owns its elements: a copy would delete them twice.
    CTerrainsManager(const CTerrainsManager&) = delete;
    CTerrainsManager& operator=(const CTerrainsManager&) = delete;

    /// Deletes the brushes, then the terrains.
    void Release() override;
    /// Deletes every terrain; the brushes stay.
    void RemoveAllTerrains() { Core::CCollection<std::string, CEditableTerrain>::Release(); }

    /// The brushes by name.
    Core::CCollection<std::string, CTerrainBrushShape>& GetBrushes() { return brushes; }

private:
    Core::CCollection<std::string, CTerrainBrushShape> brushes;
};

}

#endif
