#ifndef PRISMANE_WATERSURFACE_H
#define PRISMANE_WATERSURFACE_H

// A Fresnel water plane: a plane mesh at a scene node whose material mixes
// two render textures of the main camera's view, the reflection (the scene
// mirrored in the plane, texture unit 1) and the refraction (the scene
// without what lies above the water, texture unit 2).

#include "graphics/effects/WaterReflectionListener.h"
#include "graphics/effects/WaterRefractionListener.h"
#include "graphics/scene/SceneNodeWatch.h"

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreMovablePlane.h>
#include <OGRE/OgreTexture.h>
#include <OGRE/OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Ogre
{
class Camera;
class Entity;
class RenderTarget;
class SceneManager;
class SceneNode;
}

namespace Prismane
{

class CWaterEffectManager;

class CWaterSurface : public CTorvaneAPIInterface
{
public:
    /// A surface of that name for the node of that name ("SceneRoot" is the
    /// root node), drawn with the named material; refraction says whether
    /// the refraction texture is rendered while the surface is on. Nothing
    /// is made in Ogre until the plane is built and the manager adds it.
    CWaterSurface(CWaterEffectManager* manager, const std::string& name, const std::string& parentNodeName,
                  const std::string& materialName, bool refraction, int textureWidth, int textureHeight);
    /// Switches the surface off, then gives back its render textures,
    /// entity and mesh and releases its API object.
    ~CWaterSurface();

    CWaterSurface(const CWaterSurface&) = delete;
    CWaterSurface& operator=(const CWaterSurface&) = delete;

    /// Creates the plane mesh and its entity on the parent node, the plane
    /// through the node's position along the normal's axis. False (nothing
    /// raised) without a parent node or when Ogre refuses.
    bool BuildPlane(const Ogre::Vector3& size, unsigned int tiling, const Ogre::Vector3& upVector,
                    const Ogre::Vector3& normal, const Ogre::Vector3& segments);
    /// Switches the surface on (its listeners render the textures, the water
    /// shows) or off (the textures stop, the water hides). Without
    /// refraction the refraction texture is never rendered.
    void SetEnabled(bool enable);
    /// Creates the refraction and the reflection render texture, each with a
    /// viewport of the camera "MainCamera", and shows them in texture units
    /// 2 and 1 of the material. They start white and are rendered only
    /// while the surface is on. Raises Ogre's error, leaving nothing behind.
    void CreateRenderTextures();
    /// Gives both render textures back to Ogre and takes them out of the
    /// material; the surface must be off.
    void ReleaseRenderTextures();

    /// Renames the node the plane is built at.
    void SetParentNodeName(const std::string& nodeName) { parentNodeName = nodeName; }
    /// Adds a node hidden while the reflection renders; answers 1. A listed
    /// node leaves both lists when it is destroyed.
    int AddUnderWaterNode(Ogre::SceneNode* node);
    /// Adds a node hidden while the refraction renders; answers 1.
    int AddAboveWaterNode(Ogre::SceneNode* node);

    /// The surface's name: its key in the manager and the name of its mesh
    /// and entity.
    const std::string& GetName() const { return name; }
    /// The name of the node the plane is built at.
    const std::string& GetParentNodeName() const { return parentNodeName; }
    /// The material drawing the water.
    const std::string& GetMaterialName() const { return materialName; }
    /// Records a material name; the water keeps drawing with the material
    /// it was built with (its texture units hold this surface's textures).
    void SetMaterialName(const std::string& material) { materialName = material; }
    /// Records the plane size, each value truncated toward zero; the built
    /// plane keeps its size.
    void SetPlaneSize(float width, float height, float depth)
    {
        planeWidth = static_cast<std::int32_t>(width);
        planeHeight = static_cast<std::int32_t>(height);
        planeDepth = static_cast<std::int32_t>(depth);
    }
    /// 1 while switched on.
    std::int32_t GetEnabled() const { return enabled; }
    /// Whether the refraction texture is rendered while switched on.
    bool GetRefraction() const { return refraction; }
    /// The water plane in world terms.
    const Ogre::MovablePlane& GetPlane() const { return plane; }
    /// The water entity; null until the plane is built.
    Ogre::Entity* GetEntity() const { return entity; }
    /// The render targets; null until the manager has added the surface.
    Ogre::RenderTarget* GetRefractionTarget() const { return refractionTarget; }
    Ogre::RenderTarget* GetReflectionTarget() const { return reflectionTarget; }
    /// The render textures' size.
    int GetTextureWidth() const { return textureWidth; }
    int GetTextureHeight() const { return textureHeight; }
    /// The plane's size as built (10 each before).
    int GetPlaneWidth() const { return planeWidth; }
    int GetPlaneHeight() const { return planeHeight; }
    int GetPlaneDepth() const { return planeDepth; }
    /// The parent node's position before the build.
    const Ogre::Vector3& GetParentPosition() const { return parentPosition; }
    /// Records a position; the built plane stays where it is.
    void SetParentPosition(const Ogre::Vector3& position) { parentPosition = position; }
    /// The nodes hidden while the reflection or the refraction renders.
    const std::vector<Ogre::SceneNode*>& GetUnderWaterNodes() const { return underWaterNodes; }
    const std::vector<Ogre::SceneNode*>& GetAboveWaterNodes() const { return aboveWaterNodes; }
    /// The listeners rendering the two textures.
    const CWaterRefractionListener& GetRefractionListener() const { return refractionListener; }
    const CWaterReflectionListener& GetReflectionListener() const { return reflectionListener; }
    /// The manager the surface belongs to; the scene manager comes from it.
    CWaterEffectManager* GetManager() const { return manager; }

    /// The underwater flags and the colour the API wrapper keeps here.
    bool GetUseUnderwater() const { return useUnderwater; }
    void SetUseUnderwater(bool use) { useUnderwater = use; }
    bool GetUnderwater() const { return underwater; }
    void SetUnderwater(bool under) { underwater = under; }
    const Ogre::ColourValue& GetColour() const { return colour; }
    void SetColour(const Ogre::ColourValue& value) { colour = value; }

private:
    /// One render texture and what its texture unit showed before.
    struct SRenderTexture
    {
        Ogre::TexturePtr texture;
        Ogre::TexturePtr previous;
        unsigned short unit = 0;
    };

    Ogre::SceneManager* SceneManager() const;
    Ogre::SceneNode* FindParentNode() const;
    /// Makes the mesh and entity; false (nothing left behind) when Ogre
    /// refuses.
    bool CreateEntity(const Ogre::Vector3& size, unsigned int tiling, const Ogre::Vector3& upVector,
                      const Ogre::Vector3& segments);
    Ogre::RenderTarget* CreateRenderTexture(SRenderTexture& target, const std::string& suffix, unsigned short unit);
    void ReleaseRenderTexture(SRenderTexture& target, Ogre::RenderTarget*& renderTarget);
    /// Attaches or detaches one listener and (de)activates its target.
    static void Switch(Ogre::RenderTarget* target, CWaterListener& listener, bool on);
    void DestroyEntity();
    /// Takes a destroyed node out of both lists.
    void ForgetNode(Ogre::SceneNode* node);
    void ShowEntity(bool visible) const;

    std::string name;
    std::string parentNodeName;
    std::int32_t enabled;
    bool refraction;
    std::string materialName;
    Ogre::MovablePlane plane;
    Ogre::Entity* entity;
    bool useUnderwater;
    bool underwater;
    Ogre::ColourValue colour;
    std::int32_t planeWidth;
    std::int32_t planeHeight;
    std::int32_t planeDepth;
    std::int32_t textureWidth;
    std::int32_t textureHeight;
    Ogre::Vector3 parentPosition;
    Ogre::RenderTarget* refractionTarget;
    Ogre::RenderTarget* reflectionTarget;
    std::vector<Ogre::SceneNode*> underWaterNodes;
    std::vector<Ogre::SceneNode*> aboveWaterNodes;
    // After the lists: it empties them of destroyed nodes, and goes first.
    CSceneNodeWatch listedNodes;
    CWaterRefractionListener refractionListener;
    CWaterReflectionListener reflectionListener;
    CWaterEffectManager* manager;

    // What the surface made in Ogre, so that it gives back exactly that.
    Ogre::MeshPtr mesh;
    SRenderTexture refractionTexture;
    SRenderTexture reflectionTexture;
};

}

#endif
