#ifndef FORESTS_STATICBILLBOARDSET_H
#define FORESTS_STATICBILLBOARDSET_H

// Thousands of camera-facing rectangles that never move once built, drawn
// as one mesh: the four corners of a billboard share its centre and carry
// their corner number and half sizes in the normal, and a vertex program
// adds the camera-facing corner offset that updateAll sets once per frame
// and material. A set may fade out with distance through a second program
// and a faded copy of its material. Without vertex programs an ordinary
// Ogre billboard set does the work.

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreMaterial.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreVector.h>

#include <map>
#include <string>
#include <vector>

namespace Ogre
{
class Entity;
class SceneManager;
class SceneNode;
class SubMesh;
}

namespace Forests
{

/// How a static billboard set draws.
enum BillboardMethod
{
    BB_METHOD_COMPATIBLE = 0,  ///< an Ogre billboard set
    BB_METHOD_ACCELERATED = 1  ///< one static mesh and a vertex program
};

/// A billboard waiting for build.
struct StaticBillboard
{
    Ogre::Vector3 position;  ///< the centre (or bottom centre)
    Ogre::uint32 color;      ///< in the render system's vertex colour format
    float xScale;            ///< width
    float yScale;            ///< height
    Ogre::uint16 texcoordIndexU;  ///< the texture cell's column
    Ogre::uint16 texcoordIndexV;  ///< the texture cell's row
};

class StaticBillboardSet : public CTorvaneAPIInterface
{
public:
    /// A set drawing under a new child of rootSceneNode; accelerated falls
    /// back to compatible where the render system has no vertex programs.
    StaticBillboardSet(Ogre::SceneManager* mgr, Ogre::SceneNode* rootSceneNode,
                       int method = BB_METHOD_ACCELERATED);
    /// Removes everything the set made and its material references.
    ~StaticBillboardSet();
    StaticBillboardSet(const StaticBillboardSet&) = delete;
    StaticBillboardSet& operator=(const StaticBillboardSet&) = delete;

    /// Adds a billboard (shown after the next build when accelerated).
    void createBillboard(const Ogre::Vector3& position, float xScale = 1, float yScale = 1,
                         const Ogre::ColourValue& color = Ogre::ColourValue::White, Ogre::uint16 texcoordIndexU = 0,
                         Ogre::uint16 texcoordIndexV = 0);
    /// Turns the pending billboards into the set's entity.
    void build();
    /// Removes the built entity and mesh and the pending billboards.
    void clear();

    /// Draws with the named material; throws and changes nothing when no
    /// material has the name.
    void setMaterial(const Ogre::String& materialName);
    /// Fades out between the distances (ground plane, from the camera), or
    /// stops fading; throws when enabled without a material.
    void setFade(bool enabled, float visibleDist, float invisibleDist);
    /// BBO_CENTER or BBO_BOTTOM_CENTER; throws for any other origin.
    void setBillboardOrigin(Ogre::BillboardOrigin origin);
    /// The origin of the billboards' quads.
    Ogre::BillboardOrigin getBillboardOrigin() const { return static_cast<Ogre::BillboardOrigin>(bbOrigin); }
    /// Shows or hides everything the set draws.
    void setVisible(bool visible);
    /// Splits the texture into stacks x slices cells; refuses 0 of either.
    void setTextureStacksAndSlices(Ogre::uint16 stacks, Ogre::uint16 slices);
    /// The faded copy of the set's material for the distances, shared by
    /// sets of the same entity name, distances and scroll.
    Ogre::MaterialPtr getFadeMaterial(float visibleDist, float invisibleDist);

    /// The per-frame update of every set: the camera-facing quads and the
    /// scrolls of every material in use.
    static void updateAll(const Ogre::Vector3& cameraDirection);

    /// The method the set draws by (after any fallback).
    int getRenderMethod() const { return renderMethod; }
    /// The built entity; null before a build with billboards (and always
    /// when compatible).
    Ogre::Entity* getEntity() const { return entity; }
    /// The Ogre billboard set of the compatible method, else null.
    Ogre::BillboardSet* getFallbackSet() const { return fallbackSet; }
    /// The node everything the set shows hangs from.
    Ogre::SceneNode* getSceneNode() const { return node; }
    /// The set's material (null before setMaterial).
    const Ogre::MaterialPtr& getMaterial() const { return materialPtr; }
    /// The width and height of one texture cell in texture coordinates.
    Ogre::Vector2 getTextureFactors() const { return Ogre::Vector2(uFactor, vFactor); }
    /// The references the shared update holds on `material`; 0 when none.
    static int getMaterialReferenceCount(const Ogre::MaterialPtr& material);

private:
    /// What the shared update keeps per material in use.
    struct SBMaterialRef
    {
        int refCount;
        Ogre::MaterialPtr material;
        int origin;
    };
    typedef std::map<Ogre::Material*, SBMaterialRef> TMaterialRefs;

    /// The next unique name of `prefix`.
    static Ogre::String uniqueName(const Ogre::String& prefix);
    /// Makes the two sprite programs unless Ogre has them.
    static void createPrograms();
    /// Adds a reference to the material, recording origin when it is new.
    static void addMaterialRef(const Ogre::MaterialPtr& material, int origin);
    /// Drops a reference to the material.
    static void removeMaterialRef(const Ogre::MaterialPtr& material);
    /// Binds the sprite program's quad and scroll constants of a pass.
    static void bindSpriteConstants(Ogre::Pass* pass);
    /// The scroll of texture unit 0 of pass 0 of technique 0; 0 without one.
    static Ogre::Vector2 scrollOf(const Ogre::MaterialPtr& material);
    /// The material the entity draws with: the faded one when fading.
    const Ogre::MaterialPtr& drawnMaterial() const { return fadeEnabled ? fadeMaterialPtr : materialPtr; }
    /// Removes the built entity and its mesh.
    void destroyEntity();
    /// Fills the mesh's vertex buffer from the pending billboards; answers the bounds.
    Ogre::AxisAlignedBox fillVertices();
    /// Fills the mesh's 16-bit index buffer for `count` billboards.
    void fillIndices(std::size_t count);

    Ogre::SceneManager* sceneMgr;
    bool visible;
    Ogre::SceneNode* node;
    Ogre::Entity* entity;
    Ogre::MeshPtr mesh;
    Ogre::SubMesh* subMesh;
    Ogre::String entityName;
    Ogre::MaterialPtr materialPtr;
    Ogre::MaterialPtr fadeMaterialPtr;
    float uFactor;
    float vFactor;
    std::vector<StaticBillboard> billboardBuffer;
    int renderMethod;
    Ogre::BillboardSet* fallbackSet;
    int bbOrigin;
    bool fadeEnabled;
    float fadeVisibleDist;
    float fadeInvisibleDist;

    static int selfInstances;
    static TMaterialRefs materialRefs;
    static std::map<Ogre::String, Ogre::MaterialPtr> fadedMaterialMap;
    static unsigned long GUID;
};

}

#endif
