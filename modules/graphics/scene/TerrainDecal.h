#ifndef PRISMANE_TERRAINDECAL_H
#define PRISMANE_TERRAINDECAL_H

// A terrain's material and its brush cursor: the base material (colour map
// times light map, then the cursor projected from an orthographic frustum
// looking down) and the splatting material built on top of it. Used under
// the render critical section.

#include "graphics/scene/SceneNodeWatch.h"

#include <OGRE/OgreMaterial.h>
#include <OGRE/OgreVector.h>

#include <memory>
#include <string>

namespace Ogre
{
class Frustum;
class SceneNode;
class TextureUnitState;
}

namespace ET
{
class SplattingMaterial;
}

namespace Prismane
{

class CTerrainDecal
{
public:
    /// The material `name` + "/Base" and the splatting material `name`, the
    /// cursor's node under `parent` (see NodeNameFor).
    CTerrainDecal(const std::string& name, Ogre::SceneNode* parent);
    /// Deletes the splatting material, removes the base material and destroys the node.
    ~CTerrainDecal();

    CTerrainDecal(const CTerrainDecal&) = delete;
    CTerrainDecal& operator=(const CTerrainDecal&) = delete;

    /// The name the cursor node of a terrain gets in that scene.
    static std::string NodeNameFor(const Ogre::SceneNode& parent, const std::string& terrainName);

    /// Rebuilds the base material over the terrain's colour and light maps,
    /// then the splatting material.
    void BuildMaterial(const std::string& terrainName);
    /// The cursor texture the next BuildMaterial uses.
    void SetTextureName(const std::string& name) { textureName = name; }
    /// The cursor's position relative to the terrain's node.
    void SetPosition(const Ogre::Vector3& position);
    /// The orthographic window x by y, near clip y.
    void SetSize(const Ogre::Vector2& size);
    /// Looking down (90 degrees about X), then turned by angle about Z.
    void SetRotation(const Ogre::Radian& angle);

    /// The splatting material's Ogre material: what the terrain draws with.
    const Ogre::MaterialPtr& GetMaterial() const;
    /// The splatting material.
    ET::SplattingMaterial& GetSplattingMaterial() const { return *splattingMaterial; }
    /// The base material.
    const Ogre::MaterialPtr& GetBaseMaterial() const { return baseMaterial; }
    /// The cursor texture's name.
    const std::string& GetTextureName() const { return textureName; }
    /// The projecting frustum.
    Ogre::Frustum* GetFrustum() const { return frustum.get(); }
    /// The cursor's node; null once someone destroyed it.
    Ogre::SceneNode* GetNode() const { return node; }
    /// The cursor's node's name; empty once the node was destroyed.
    const std::string& GetNodeName() const;
    /// The cursor's texture unit; null until the material is built.
    Ogre::TextureUnitState* GetTextureUnit() const { return textureUnit; }

private:
    /// Adds the cursor's pass to the technique.
    void AddDecalPass(Ogre::Technique* technique);
    /// Undoes what the constructor made so far.
    void Teardown();

    Ogre::MaterialPtr baseMaterial;
    std::string textureName;
    std::unique_ptr<Ogre::Frustum> frustum;
    /// Watched: the cursor's node is reachable by name too.
    CWatchedSceneNode node;
    std::unique_ptr<ET::SplattingMaterial> splattingMaterial;
    Ogre::TextureUnitState* textureUnit = nullptr;
};

}

#endif
