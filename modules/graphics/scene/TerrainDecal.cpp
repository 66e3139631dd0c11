#include "graphics/scene/TerrainDecal.h"

#include "graphics/scene/TerrainColourPrograms.h"
#include "graphics/terrain/SplattingMaterial.h"

#include <OGRE/OgreFrustum.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureUnitState.h>

namespace Prismane
{

namespace
{

const char* const kDecalNodeBaseName = "DecalFrustumNode";
const char* const kDecalGroup = "General";

/// Looking down onto the terrain: the frustum's view axis turned onto the vertical.
Ogre::Quaternion LookingDown() { return Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_X); }

} // namespace

CTerrainDecal::CTerrainDecal(const std::string& name, Ogre::SceneNode* parent) : textureName("Brush_Round_simple.tga")
{
    const std::string materialName = name + "TerrainMaterial";
    try
    {
        baseMaterial = Ogre::MaterialManager::getSingleton().create(materialName + "/Base", kDecalGroup);
        frustum = std::make_unique<Ogre::Frustum>();
        node =
            parent->createChildSceneNode(NodeNameFor(*parent, name), Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
        node->attachObject(frustum.get());
        frustum->setProjectionType(Ogre::PT_ORTHOGRAPHIC);
        node->setOrientation(LookingDown());
        splattingMaterial = std::make_unique<ET::SplattingMaterial>(materialName, kDecalGroup, Ogre::PF_A8B8G8R8);
        splattingMaterial->setBaseMaterial(baseMaterial);
        splattingMaterial->setMorphing(true);
        splattingMaterial->setSplatRepeat(10, 10);
    }
    catch (...)
    {
        // The names are the terrain's: a retry must find them free.
        Teardown();
        throw;
    }
}

CTerrainDecal::~CTerrainDecal() { Teardown(); }

void CTerrainDecal::Teardown()
{
    splattingMaterial.reset();
    if (baseMaterial)
        Ogre::MaterialManager::getSingleton().remove(baseMaterial);
    baseMaterial.reset();
    if (node != nullptr)
    {
        Ogre::SceneNode* const made = node;
        node = nullptr;
        made->detachAllObjects();
        made->getCreator()->destroySceneNode(made);
    }
    frustum.reset();
}

std::string CTerrainDecal::NodeNameFor(const Ogre::SceneNode& parent, const std::string& terrainName)
{
    // Node names are scene-wide, so only one terrain can have the cursor
    // node its callers know by name. The first terrain of a scene gets it
    // (what a one-terrain scene and the scene files expect); any terrain
    // added while it is taken gets a name of its own.
    if (!parent.getCreator()->hasSceneNode(kDecalNodeBaseName))
        return kDecalNodeBaseName;
    return terrainName + "#" + kDecalNodeBaseName;
}

void CTerrainDecal::BuildMaterial(const std::string& terrainName)
{
    EnsureTerrainColourPrograms();
    baseMaterial->removeAllTechniques();
    textureUnit = nullptr;
    Ogre::Technique* const technique = baseMaterial->createTechnique();
    Ogre::Pass* const colour = technique->createPass();
    colour->setSceneBlending(Ogre::SBT_MODULATE);
    colour->setVertexProgram(kTerrainMorphProgram, true);
    colour->setFragmentProgram(kTerrainColourProgram, true);
    colour->createTextureUnitState(terrainName + "ETColourMap");
    colour->createTextureUnitState(terrainName + "ETLightMap");
    AddDecalPass(technique);
    // The cursor shows its own colour whatever the lights: only the maps' pass is lit.
    colour->setLightingEnabled(true);
    splattingMaterial->createMaterial();
}

void CTerrainDecal::AddDecalPass(Ogre::Technique* technique)
{
    Ogre::Pass* const pass = technique->createPass();
    pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    pass->setDepthBias(2.5f, 2.5f);
    pass->setLightingEnabled(false);
    pass->setSelfIllumination(Ogre::ColourValue(1, 0, 0, 1));
    textureUnit = pass->createTextureUnitState(textureName);
    textureUnit->setProjectiveTexturing(true, frustum.get());
    textureUnit->setTextureAddressingMode(Ogre::TextureUnitState::TAM_CLAMP);
    textureUnit->setTextureFiltering(Ogre::FO_POINT, Ogre::FO_LINEAR, Ogre::FO_NONE);
}

// A cursor whose node someone removed has nowhere to be: moving it does nothing.

void CTerrainDecal::SetPosition(const Ogre::Vector3& position)
{
    if (node != nullptr)
        node->setPosition(position);
}

void CTerrainDecal::SetSize(const Ogre::Vector2& size)
{
    frustum->setFOVy(Ogre::Degree(45));
    frustum->setNearClipDistance(size.y);
    frustum->setOrthoWindow(size.x, size.y);
}

void CTerrainDecal::SetRotation(const Ogre::Radian& angle)
{
    if (node != nullptr)
        node->setOrientation(LookingDown() * Ogre::Quaternion(angle, Ogre::Vector3::UNIT_Z));
}

const Ogre::MaterialPtr& CTerrainDecal::GetMaterial() const { return splattingMaterial->getMaterial(); }

const std::string& CTerrainDecal::GetNodeName() const
{
    static const std::string none;
    return node != nullptr ? node->getName() : none;
}

} // namespace Prismane
