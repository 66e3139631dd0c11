#ifndef PRISMANE_SCENE_TERRAIN_RECORD_H
#define PRISMANE_SCENE_TERRAIN_RECORD_H

// One editable terrain of the module: the kit's height field with its
// colour map, light map, splatting maps and render page, and the decal
// (material and brush cursor). Every kit resource is named after the
// terrain. Used under the render critical section.

#include "graphics/scene/SceneNodeWatch.h"
#include "graphics/scene/TerrainDecal.h"
#include "graphics/terrain/Array2D.h"

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreImage.h>
#include <OGRE/OgreVector.h>

#include <memory>
#include <string>
#include <vector>

namespace ET
{
class DynamicTexture;
class FlatTerrain;
class Page;
class SplattingManager;
}

namespace Prismane
{

class CTerrain_
{
public:
    /// A terrain not created yet, under `parent`; its decal is made at once.
    CTerrain_(const std::string& theName, Ogre::SceneNode* parent);
    /// Releases its API object, then deletes the decal, the maps, the
    /// splatting manager, the page and the height field; last the node,
    /// when it was made for the terrain and is still there.
    ~CTerrain_();

    CTerrain_(const CTerrain_&) = delete;
    CTerrain_& operator=(const CTerrain_&) = delete;

    /// Builds the kit objects over the heights: scale.x and scale.y are the
    /// vertex spacing along x and z, scale.z a tenth of the vertical scale;
    /// `splatting` names the first ground texture. A failure leaves nothing built.
    void Create(const ET::Array2D<float>& description, const std::string& splatting, const Ogre::Vector3& theScale);

    /// The colour map as a B8G8R8 image.
    void GetColourMap(Ogre::Image& image) const;
    /// The light map as a B8G8R8 image.
    void GetLightMap(Ogre::Image& image) const;
    /// The heights as an 8-bit grey image.
    void GetHeightmap(Ogre::Image& image) const;
    /// The colour map takes the image (same size) and is uploaded.
    void SetColourMap(const Ogre::Image& image);
    /// The light map takes the image (same size) and is uploaded.
    void SetLightMap(const Ogre::Image& image);
    /// The heights come from the image (same size); shown after the next update.
    void SetHeightmap(const Ogre::Image& image);
    /// The images receive the coverage maps; another count receives nothing.
    void GetSplattingMaps(std::vector<Ogre::Image>& images);
    /// The coverage maps take the images and the material is rebuilt;
    /// another count changes nothing.
    void SetSplattingMaps(const std::vector<Ogre::Image>& images);
    /// Ground texture `oldName` goes on as `newName`: its channel and the
    /// coverage painted in it stay, and the material draws that channel with
    /// the new texture from the next frame on. An old name the terrain does
    /// not hold changes nothing; a new name whose texture cannot be loaded
    /// throws Ogre's exception before anything changes.
    void RenameSplattingTexture(const std::string& oldName, const std::string& newName);
    /// The light map for the default light, (1, -1, 1), white on grey 0.4.
    void ComputeLightmap();
    /// The light map for that light: shading, shadows in the ambient
    /// colour, blurred with radius 2.
    void ComputeLightmap(const Ogre::Vector3& direction, const Ogre::ColourValue& lightColour,
                         const Ogre::ColourValue& ambient);
    /// Box blur in place, rows then columns; elements closer than radius to
    /// an edge keep their value.
    static void Blur(ET::Array2D<Ogre::ColourValue>& map, unsigned int radius);

    /// The node was made for the terrain: it goes with the terrain.
    void OwnNode();

    /// The link to its API object.
    CTorvaneAPIInterface& ApiLink() { return link; }
    /// The name it is kept under.
    const std::string& GetName() const { return name; }
    /// The node it hangs under; null once someone destroyed it.
    Ogre::SceneNode* GetNode() const { return node; }
    /// The material and cursor.
    CTerrainDecal& GetDecal() const { return *decal; }
    /// The height field; null until created.
    ET::FlatTerrain* GetTerrain() const { return terrain.get(); }
    /// The colour map; null until created.
    ET::DynamicTexture* GetColourMapTexture() const { return colourMap.get(); }
    /// The light map; null until created.
    ET::DynamicTexture* GetLightMapTexture() const { return lightMap.get(); }
    /// The splatting manager; null until created.
    ET::SplattingManager* GetSplattingManager() const { return splatting.get(); }
    /// The render page; null until created.
    ET::Page* GetPage() const { return page.get(); }
    /// Spacing x, spacing z, a tenth of the vertical scale; zero until created.
    const Ogre::Vector3& GetScale() const { return scale; }

private:
    /// Deletes the kit objects in their order.
    void DestroyKitObjects();
    /// The coverage maps' count.
    std::size_t MapCount() const;
    /// Destroys the node when it is owned and still there.
    void DestroyOwnedNode();

    CTorvaneAPIInterface link;
    std::string name;
    /// Watched: the node is reachable by name, and whoever removes it must
    /// not leave the terrain pointing at it.
    CWatchedSceneNode node;
    std::unique_ptr<CTerrainDecal> decal;
    std::unique_ptr<ET::FlatTerrain> terrain;
    std::unique_ptr<ET::DynamicTexture> colourMap;
    std::unique_ptr<ET::DynamicTexture> lightMap;
    std::unique_ptr<ET::SplattingManager> splatting;
    std::unique_ptr<ET::Page> page;
    Ogre::Vector3 scale = Ogre::Vector3::ZERO;
    /// Whether the terrain made its node (and so destroys it).
    bool ownsNode = false;
};

}

#endif
