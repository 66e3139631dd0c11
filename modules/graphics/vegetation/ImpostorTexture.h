#ifndef FORESTS_IMPOSTORTEXTURE_H
#define FORESTS_IMPOSTORTEXTURE_H

// The picture atlas of one entity kind (mesh and materials) for the whole
// process: the entity rendered from 8 directions around it and 4 heights
// above it into one texture of 8 columns and 4 rows, and a material per
// cell that scrolls the atlas to that cell. An atlas is rendered once and
// kept as a PNG file in the working folder, which later runs load instead
// of rendering again. Every impostor batch of the kind holds the atlas; the
// last one to let go deletes it.

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgreMaterial.h>
#include <OGRE/OgreTexture.h>
#include <OGRE/OgreVector.h>

#include <map>
#include <memory>

namespace Ogre
{
class Entity;
class RenderTexture;
class SceneManager;
}

namespace Forests
{

class ImpostorPage;

/// Atlas columns: directions around the entity.
constexpr int IMPOSTOR_YAW_ANGLES = 8;
/// Atlas rows: heights above the entity.
constexpr int IMPOSTOR_PITCH_ANGLES = 4;
/// Pixels along each side of one atlas cell.
constexpr int IMPOSTOR_RESOLUTION = 128;
/// The render queue the entity alone is drawn in while its atlas renders.
constexpr Ogre::uint8 IMPOSTOR_RENDER_QUEUE = 61;

class ImpostorTexture : public CTorvaneAPIInterface
{
public:
    /// With a page: the atlas of the entity's kind, made for the page when
    /// missing, counted as one more user (pair with removeTexture). Without:
    /// only looks the registered atlas up, or answers null.
    static ImpostorTexture* getTexture(ImpostorPage* group, Ogre::Entity* entity);
    /// Ends one use of the atlas; the last use deletes it, so an atlas
    /// outlives every batch drawing with it. Does nothing when the pointer
    /// is no longer registered.
    static void removeTexture(ImpostorTexture* texture);
    /// The number of atlases in the process.
    static std::size_t getTextureCount() { return selfList.size(); }

    /// The kind an entity belongs to: its mesh name, "-" and each sub-entity's
    /// material name, then "-8_4_RAO".
    static Ogre::String getEntityKey(Ogre::Entity* entity);
    /// The atlas file name without extension: "Impostor.", 32 capital letters
    /// folded from the key's bytes, "." and the cell size.
    static Ogre::String getFileBaseName(const Ogre::String& entityKey, int size = IMPOSTOR_RESOLUTION);

    /// Removes the atlas and its materials from Ogre and the key from the registry.
    ~ImpostorTexture();
    ImpostorTexture(const ImpostorTexture&) = delete;
    ImpostorTexture& operator=(const ImpostorTexture&) = delete;

    /// The material showing the cell of a pitch row and yaw column.
    const Ogre::MaterialPtr& getMaterial(int pitchIndex, int yawIndex) const { return material[pitchIndex][yawIndex]; }
    /// The atlas as read from its image file.
    const Ogre::TexturePtr& getAtlas() const { return texture; }
    /// The kind's key.
    const Ogre::String& getKey() const { return entityKey; }
    /// The bounding box of the first entity of the kind.
    const Ogre::AxisAlignedBox& getEntityBoundingBox() const { return boundingBox; }
    /// Twice the radius: the side of the square one cell shows.
    float getEntityDiameter() const { return entityDiameter; }
    /// The largest half extent of the box along x, y and z.
    float getEntityRadius() const { return entityRadius; }
    /// The box centre in the entity's own space.
    const Ogre::Vector3& getEntityCenter() const { return entityCenter; }
    /// The batches currently holding the atlas.
    int getUserCount() const { return userCount; }

private:
    /// Takes the kind's measures from the entity, registers the key, loads
    /// or renders the atlas and makes the cell materials.
    ImpostorTexture(ImpostorPage* group, Ogre::Entity* entity);
    /// Loads the atlas file, or renders the atlas and writes the file when
    /// there is none, none can be read, or force is set.
    void renderTextures(bool force);
    /// With the scene isolated for the entity: loads the atlas file, or
    /// renders the cells into target and writes and loads the file.
    void loadOrRender(Ogre::RenderTexture* target, bool force);
    /// Writes the target's pixels as one PNG file, whole or not at all.
    void writeAtlasFile(Ogre::RenderTexture* target, const Ogre::String& fileName) const;
    /// Makes the "BinFolder" group read the working folder as it is now.
    static void indexAtlasFolder();
    /// Loads an image file of the "BinFolder" group as the atlas; throws
    /// when it is missing or unreadable.
    void loadAtlas(const Ogre::String& fileName);
    /// As loadAtlas; false instead of a throw, nothing left behind.
    bool tryLoadAtlas(const Ogre::String& fileName);
    /// Makes the 32 cell materials over the atlas.
    void createMaterials(int blendMode);
    /// Removes the atlas and the materials from Ogre's managers while they exist.
    void destroyResources();
    /// The next name of prefix, numbered by the counter all prefixes share.
    static Ogre::String getUniqueID(const Ogre::String& prefix);

    Ogre::SceneManager* sceneMgr;
    Ogre::Entity* entity;
    Ogre::String entityKey;
    Ogre::MaterialPtr material[IMPOSTOR_PITCH_ANGLES][IMPOSTOR_YAW_ANGLES];
    Ogre::TexturePtr texture;
    Ogre::AxisAlignedBox boundingBox;
    float entityDiameter;
    float entityRadius;
    Ogre::Vector3 entityCenter;
    int userCount;

    static std::map<Ogre::String, std::unique_ptr<ImpostorTexture>> selfList;
    static unsigned long GUID;
};

}

#endif
