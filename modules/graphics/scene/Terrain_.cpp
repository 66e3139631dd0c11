#include "graphics/scene/Terrain_.h"

#include "graphics/terrain/DynamicTexture.h"
#include "graphics/terrain/FlatTerrain.h"
#include "graphics/terrain/ImageArrays.h"
#include "graphics/terrain/Lightmap.h"
#include "graphics/terrain/Page.h"
#include "graphics/terrain/Patch.h"
#include "graphics/terrain/SplattingManager.h"
#include "graphics/terrain/SplattingMaterial.h"

#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

namespace Prismane
{

namespace
{

const char* const kTerrainGroup = "General";
/// Colour and light maps.
const Ogre::PixelFormat kMapFormat = Ogre::PF_B8G8R8;
/// Coverage maps: four channels each.
const Ogre::PixelFormat kCoverageFormat = Ogre::PF_A8B8G8R8;
/// The page's tiles, in vertices a side.
const unsigned int kTileSide = 33;
/// One detail level: the page draws every vertex.
const unsigned int kDetailLevels = 1;
const Ogre::Real kErrorFactor = 0.005f;
const unsigned int kVertexOptions = ET::VO_NORMALS | ET::VO_TEXCOORD2 | ET::VO_LODMORPH;
const Ogre::Real kMorphStart = 0.5f;
/// The blur of a computed light map softens its shadows' stairs.
const unsigned int kLightmapBlur = 2;

/// The element of the map along a row (alongRows) or a column.
Ogre::ColourValue& Element(ET::Array2D<Ogre::ColourValue>& map, bool alongRows, unsigned int line, unsigned int at)
{
    return alongRows ? map.at(at, line) : map.at(line, at);
}

/// One blur pass over every row (or column), in place.
void BlurLines(ET::Array2D<Ogre::ColourValue>& map, unsigned int radius, bool alongRows)
{
    const int length = static_cast<int>(alongRows ? map.getWidth() : map.getHeight());
    const int lines = static_cast<int>(alongRows ? map.getHeight() : map.getWidth());
    const int r = static_cast<int>(radius);
    const Ogre::Real span = static_cast<Ogre::Real>(2 * r + 1);
    // Only the lines away from the edges too: the whole border keeps its value.
    for (int line = r; line < lines - r; ++line)
        for (int at = r; at < length - r; ++at)
        {
            Ogre::ColourValue sum = Ogre::ColourValue::ZERO;
            for (int k = at - r; k <= at + r; ++k)
                sum += Element(map, alongRows, static_cast<unsigned int>(line), static_cast<unsigned int>(k));
            Element(map, alongRows, static_cast<unsigned int>(line), static_cast<unsigned int>(at)) = sum / span;
        }
}

} // namespace

CTerrain_::CTerrain_(const std::string& theName, Ogre::SceneNode* parent)
    : name(theName), decal(std::make_unique<CTerrainDecal>(theName, parent))
{
    node = parent;
}

CTerrain_::~CTerrain_()
{
    link.ReleaseTorvaneAPIInterface();
    // The splatting material listens to the manager: it leaves first.
    if (splatting)
        splatting->removeListener(&decal->GetSplattingMaterial());
    decal.reset();
    DestroyKitObjects();
    DestroyOwnedNode();
}

void CTerrain_::OwnNode() { ownsNode = true; }

void CTerrain_::DestroyOwnedNode()
{
    if (!ownsNode || node == nullptr)
        return;
    Ogre::SceneNode* const made = node;
    node = nullptr;
    made->getCreator()->destroySceneNode(made);
}

void CTerrain_::DestroyKitObjects()
{
    if (splatting && decal)
        splatting->removeListener(&decal->GetSplattingMaterial());
    colourMap.reset();
    lightMap.reset();
    splatting.reset();
    if (page && page->isAttached())
        page->detachFromParent();
    page.reset();
    terrain.reset();
}

void CTerrain_::Create(const ET::Array2D<float>& description, const std::string& splattingTexture,
                       const Ogre::Vector3& theScale)
{
    const unsigned int width = description.getWidth();
    const unsigned int height = description.getHeight();
    try
    {
        terrain =
            std::make_unique<ET::FlatTerrain>(description, Ogre::Vector2(theScale.x, theScale.y), theScale.z * 10);
        colourMap = std::make_unique<ET::DynamicTexture>(name + "ETColourMap", kTerrainGroup, width - 1, height - 1,
                                                         kMapFormat, Ogre::Vector2(1, 1), Ogre::ColourValue::White);
        lightMap = std::make_unique<ET::DynamicTexture>(name + "ETLightMap", kTerrainGroup, width, height, kMapFormat,
                                                        Ogre::Vector2(1, 1), Ogre::ColourValue::White);
        splatting = std::make_unique<ET::SplattingManager>(name + "ETSplattingMap", kTerrainGroup, width, height,
                                                           kCoverageFormat, Ogre::Vector2(1, 1), splattingTexture);
        // The record owns the page and deletes it before the height field,
        // so the page does not also go with the height field.
        page = std::make_unique<ET::Page>(name + "ETTerrain", terrain.get(), kTileSide, kTileSide, false, kDetailLevels,
                                          kErrorFactor, kVertexOptions, kMorphStart);
        decal->BuildMaterial(name);
        splatting->addListener(&decal->GetSplattingMaterial());
        page->setMaterial(decal->GetMaterial());
        node->attachObject(page.get());
        scale = theScale;
    }
    catch (...)
    {
        // Every resource is named after the terrain: a retry must find the names free.
        DestroyKitObjects();
        throw;
    }
}

void CTerrain_::GetColourMap(Ogre::Image& image) const
{
    image = ET::saveColourArrayToImage(colourMap->getColourArray(), kMapFormat);
}

void CTerrain_::GetLightMap(Ogre::Image& image) const
{
    image = ET::saveColourArrayToImage(lightMap->getColourArray(), kMapFormat);
}

void CTerrain_::GetHeightmap(Ogre::Image& image) const
{
    image = ET::saveRealArrayToImage(terrain->getHeightmap(), Ogre::PF_L8);
}

void CTerrain_::SetColourMap(const Ogre::Image& image)
{
    colourMap->setColourArray(ET::loadColourArrayFromImage(image));
    colourMap->update();
}

void CTerrain_::SetLightMap(const Ogre::Image& image)
{
    lightMap->setColourArray(ET::loadColourArrayFromImage(image));
    lightMap->update();
}

void CTerrain_::SetHeightmap(const Ogre::Image& image) { terrain->setHeightmap(ET::loadRealArrayFromImage(image)); }

std::size_t CTerrain_::MapCount() const { return splatting->getImpl()->getMaps().size(); }

void CTerrain_::GetSplattingMaps(std::vector<Ogre::Image>& images)
{
    if (images.size() != MapCount())
        return;
    const auto& maps = splatting->getImpl()->getMaps();
    for (std::size_t i = 0; i < images.size(); ++i)
        images[i] = ET::saveColourArrayToImage(maps[i]->getColourArray(), kMapFormat);
    splatting->update();
    terrain->update();
}

void CTerrain_::RenameSplattingTexture(const std::string& oldName, const std::string& newName)
{
    if (splatting->getChannelOfTexture().count(oldName) == 0)
        return;
    ET::SplattingMaterial& material = decal->GetSplattingMaterial();
    material.loadTexture(newName);
    // The manager tells its listeners nothing of a rename, so the material,
    // which names each channel's texture in its units, is told here.
    splatting->renameTexture(oldName, newName);
    material.renameTexture(oldName, newName);
}

void CTerrain_::SetSplattingMaps(const std::vector<Ogre::Image>& images)
{
    if (images.size() != MapCount())
        return;
    const auto& maps = splatting->getImpl()->getMaps();
    // Every image is read before any map changes: one that does not fit
    // leaves all the maps as they were.
    std::vector<ET::Array2D<Ogre::ColourValue>> colours;
    colours.reserve(images.size());
    for (std::size_t i = 0; i < images.size(); ++i)
    {
        colours.push_back(ET::loadColourArrayFromImage(images[i]));
        if (colours.back().getWidth() != maps[i]->getColourArray().getWidth() ||
            colours.back().getHeight() != maps[i]->getColourArray().getHeight())
            maps[i]->setColourArray(colours.back()); // raises the kit's size error
    }
    for (std::size_t i = 0; i < images.size(); ++i)
        maps[i]->setColourArray(colours[i]);
    decal->BuildMaterial(name);
    splatting->update();
    terrain->update();
}

void CTerrain_::ComputeLightmap()
{
    ComputeLightmap(Ogre::Vector3(1, -1, 1), Ogre::ColourValue::White, Ogre::ColourValue(0.4f, 0.4f, 0.4f, 1));
}

void CTerrain_::ComputeLightmap(const Ogre::Vector3& direction, const Ogre::ColourValue& lightColour,
                                const Ogre::ColourValue& ambient)
{
    // At the light map's own size: a map of any other size would be refused.
    const ET::Array2D<Ogre::ColourValue>& current = lightMap->getColourArray();
    ET::Array2D<Ogre::ColourValue> map(current.getWidth(), current.getHeight(), Ogre::ColourValue::White);
    ET::computeLightmapShading(map, *terrain, direction, lightColour, ambient);
    ET::computeLightmapShadows(map, *terrain, direction.x, direction.y, direction.z, ambient);
    Blur(map, kLightmapBlur);
    lightMap->setColourArray(map);
    lightMap->update();
}

void CTerrain_::Blur(ET::Array2D<Ogre::ColourValue>& map, unsigned int radius)
{
    BlurLines(map, radius, true);
    BlurLines(map, radius, false);
}

} // namespace Prismane
