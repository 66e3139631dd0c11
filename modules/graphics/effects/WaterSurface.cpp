#include "graphics/effects/WaterSurface.h"

#include "graphics/scene/SurfacePlane.h"

#include "graphics/effects/WaterEffectManager.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreRenderTexture.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureManager.h>
#include <OGRE/OgreTextureUnitState.h>
#include <OGRE/OgreViewport.h>

#include <algorithm>

namespace Prismane
{

namespace
{

const char* const mainCameraName = "MainCamera";
const unsigned short reflectionUnit = 1;
const unsigned short refractionUnit = 2;

/// Texture unit `unit` of the first pass of the material's first
/// technique; Ogre's not-found error when the material has none.
Ogre::TextureUnitState* MaterialUnit(const std::string& materialName, unsigned short unit)
{
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(materialName);
    if (material && material->getNumTechniques() > 0)
    {
        Ogre::Technique* technique = material->getTechnique(0);
        if (technique->getNumPasses() > 0 && technique->getPass(0)->getNumTextureUnitStates() > unit)
            return technique->getPass(0)->getTextureUnitState(unit);
    }
    OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                "Material '" + materialName + "' has no texture unit " + std::to_string(unit) + " in its first pass",
                "CWaterSurface::CreateRenderTextures");
}

}

CWaterSurface::CWaterSurface(CWaterEffectManager* owner, const std::string& surfaceName,
                             const std::string& nodeName, const std::string& material, bool refractionOn,
                             int width, int height)
    : name(surfaceName),
      parentNodeName(nodeName),
      enabled(0),
      refraction(refractionOn),
      materialName(material),
      plane(surfaceName),
      entity(nullptr),
      useUnderwater(false),
      underwater(false),
      colour(0.5f, 0.5f, 0.5f, 1.0f),
      planeWidth(10),
      planeHeight(10),
      planeDepth(10),
      textureWidth(width),
      textureHeight(height),
      parentPosition(Ogre::Vector3::ZERO),
      refractionTarget(nullptr),
      reflectionTarget(nullptr),
      listedNodes([this](Ogre::SceneNode* node) { ForgetNode(node); }),
      manager(owner)
{
    plane.normal = Ogre::Vector3::UNIT_Y;
    plane.d = 0.0f;
}

CWaterSurface::~CWaterSurface()
{
    try
    {
        // Off first: the listeners must leave the targets before the targets
        // (or this surface) go away.
        SetEnabled(false);
        ReleaseRenderTextures();
        DestroyEntity();
        if (mesh)
            Ogre::MeshManager::getSingleton().remove(mesh);
    }
    catch (const Ogre::Exception&)
    {
        // A destructor must not throw; what Ogre refused to free is its own.
    }
    mesh.reset();
    ReleaseTorvaneAPIInterface();
}

Ogre::SceneManager* CWaterSurface::SceneManager() const
{
    return manager != nullptr ? manager->GetSceneManager() : nullptr;
}

Ogre::SceneNode* CWaterSurface::FindParentNode() const
{
    return FindSceneNode(SceneManager(), parentNodeName);
}

bool CWaterSurface::BuildPlane(const Ogre::Vector3& size, unsigned int tiling, const Ogre::Vector3& upVector,
                               const Ogre::Vector3& normal, const Ogre::Vector3& segments)
{
    Ogre::SceneNode* node = FindParentNode();
    if (node == nullptr || entity != nullptr)
        return false;
    // The mesh is made at the origin with the node's offset along the normal
    // folded into the plane, so the plane is in world terms (the camera
    // reflects about it) and the node keeps only the other two coordinates.
    parentPosition = node->getPosition();
    node->setPosition(Ogre::Vector3::ZERO);
    const SSurfacePlane folded = FoldIntoPlane(parentPosition, normal);
    plane = folded.plane;
    planeWidth = static_cast<std::int32_t>(size.x);
    planeHeight = static_cast<std::int32_t>(size.y);
    planeDepth = static_cast<std::int32_t>(size.z);
    if (!CreateEntity(size, tiling, upVector, segments))
    {
        node->setPosition(parentPosition);
        return false;
    }
    node->attachObject(entity);
    node->setPosition(folded.nodePosition);
    return true;
}

bool CWaterSurface::CreateEntity(const Ogre::Vector3& size, unsigned int tiling, const Ogre::Vector3& upVector,
                                 const Ogre::Vector3& segments)
{
    try
    {
        mesh = Ogre::MeshManager::getSingleton().createPlane(
            name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, plane, Ogre::Real(planeWidth),
            Ogre::Real(planeHeight), static_cast<int>(segments.x), static_cast<int>(segments.y), true, 1,
            Ogre::Real(tiling), Ogre::Real(tiling), upVector, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
            Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true, true);
        entity = SceneManager()->createEntity(name, name);
        entity->setMaterialName(materialName);
        entity->setCastShadows(false);
        return true;
    }
    catch (const Ogre::Exception&)
    {
        // A mesh of a taken name is another surface's: only ours goes.
        DestroyEntity();
        if (mesh)
            Ogre::MeshManager::getSingleton().remove(mesh);
        mesh.reset();
        return false;
    }
}

void CWaterSurface::SetEnabled(bool enable)
{
    enabled = enable ? 1 : 0;
    Ogre::Camera* camera = nullptr;
    Ogre::SceneManager* scene = SceneManager();
    if (enable && scene != nullptr && scene->hasCamera(mainCameraName))
        camera = scene->getCamera(mainCameraName);
    reflectionListener.Set(camera, entity, &plane, this);
    Switch(reflectionTarget, reflectionListener, enable);
    if (refraction)
    {
        refractionListener.Set(camera, entity, &plane, this);
        Switch(refractionTarget, refractionListener, enable);
    }
    ShowEntity(enable);
}

void CWaterSurface::Switch(Ogre::RenderTarget* target, CWaterListener& listener, bool on)
{
    if (target == nullptr)
        return;
    if (on)
    {
        // Once only, however often the surface is switched on.
        target->removeListener(&listener);
        target->addListener(&listener);
    }
    else
        target->removeAllListeners();
    target->setActive(on);
}

void CWaterSurface::CreateRenderTextures()
{
    try
    {
        refractionTarget = CreateRenderTexture(refractionTexture, "Refraction", refractionUnit);
        reflectionTarget = CreateRenderTexture(reflectionTexture, "Reflection", reflectionUnit);
    }
    catch (const Ogre::Exception&)
    {
        ReleaseRenderTextures();
        throw;
    }
}

Ogre::RenderTarget* CWaterSurface::CreateRenderTexture(SRenderTexture& target, const std::string& suffix,
                                                       unsigned short unit)
{
    Ogre::SceneManager* scene = SceneManager();
    if (scene == nullptr)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "No scene manager for the water surface '" + name + "'",
                    "CWaterSurface::CreateRenderTextures");
    Ogre::Camera* camera = scene->getCamera(mainCameraName);
    Ogre::TextureUnitState* textureUnit = MaterialUnit(materialName, unit);
    // Ogre 1.12 wants a depth of 1 for a 2-D texture.
    target.texture = Ogre::TextureManager::getSingleton().createManual(
        name + suffix, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, Ogre::TEX_TYPE_2D,
        static_cast<Ogre::uint>(textureWidth), static_cast<Ogre::uint>(textureHeight), 1, 0, Ogre::PF_R8G8B8A8,
        Ogre::TU_RENDERTARGET);
    Ogre::RenderTarget* renderTarget = target.texture->getBuffer()->getRenderTarget();
    // A new viewport claims the camera; the camera keeps answering the one
    // it rendered for (the window's), which compositors are put on.
    Ogre::Viewport* previousViewport = camera->getViewport();
    Ogre::Viewport* viewport = renderTarget->addViewport(camera, 0, 0.0f, 0.0f, 1.0f, 1.0f);
    camera->_notifyViewport(previousViewport);
    viewport->setBackgroundColour(Ogre::ColourValue::White);
    viewport->setOverlaysEnabled(false);
    // Rendered only while the surface is on: before, the water would show
    // in its own textures. A texture that never renders shows a steady
    // background instead of whatever the new memory held.
    renderTarget->setActive(false);
    viewport->clear(Ogre::FBT_COLOUR | Ogre::FBT_DEPTH, Ogre::ColourValue::White);
    target.previous = textureUnit->_getTexturePtr();
    target.unit = unit;
    textureUnit->setTexture(target.texture);
    return renderTarget;
}

void CWaterSurface::ReleaseRenderTextures()
{
    ReleaseRenderTexture(reflectionTexture, reflectionTarget);
    ReleaseRenderTexture(refractionTexture, refractionTarget);
}

void CWaterSurface::ReleaseRenderTexture(SRenderTexture& target, Ogre::RenderTarget*& renderTarget)
{
    if (!target.texture)
        return;
    // The material would keep the texture, and with it the render target,
    // alive: it gets back what it showed before (when that still exists).
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(materialName);
    if (material && material->getNumTechniques() > 0 && material->getTechnique(0)->getNumPasses() > 0)
    {
        Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
        if (pass->getNumTextureUnitStates() > target.unit &&
            pass->getTextureUnitState(target.unit)->_getTexturePtr() == target.texture)
        {
            Ogre::TextureUnitState* unit = pass->getTextureUnitState(target.unit);
            Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
            if (target.previous && textures.getByName(target.previous->getName(), target.previous->getGroup()) ==
                                       target.previous)
                unit->setTexture(target.previous);
            else
                unit->setBlank();
        }
    }
    // The camera must not go on answering a viewport that dies with the
    // target.
    if (renderTarget != nullptr && renderTarget->getNumViewports() > 0)
    {
        Ogre::Viewport* viewport = renderTarget->getViewport(0);
        Ogre::Camera* camera = viewport->getCamera();
        if (camera != nullptr && camera->getViewport() == viewport)
            camera->_notifyViewport(nullptr);
    }
    // Unloading frees the render target even if someone still holds the
    // texture.
    target.texture->unload();
    Ogre::TextureManager::getSingleton().remove(target.texture);
    target.texture.reset();
    target.previous.reset();
    renderTarget = nullptr;
}

int CWaterSurface::AddUnderWaterNode(Ogre::SceneNode* node)
{
    underWaterNodes.push_back(node);
    listedNodes.Hold(node);
    return 1;
}

int CWaterSurface::AddAboveWaterNode(Ogre::SceneNode* node)
{
    aboveWaterNodes.push_back(node);
    listedNodes.Hold(node);
    return 1;
}

void CWaterSurface::ForgetNode(Ogre::SceneNode* node)
{
    for (std::vector<Ogre::SceneNode*>* list : {&underWaterNodes, &aboveWaterNodes})
        list->erase(std::remove(list->begin(), list->end(), node), list->end());
}

void CWaterSurface::DestroyEntity()
{
    Ogre::SceneManager* scene = SceneManager();
    // A scene reset may have taken the entity already: only the one still
    // registered under our name is ours to destroy.
    if (entity != nullptr && scene != nullptr && scene->hasEntity(name) && scene->getEntity(name) == entity)
        scene->destroyEntity(entity);
    entity = nullptr;
    reflectionListener.Set(reflectionListener.GetCamera(), nullptr, &plane, this);
    refractionListener.Set(refractionListener.GetCamera(), nullptr, &plane, this);
}

void CWaterSurface::ShowEntity(bool visible) const
{
    if (entity != nullptr)
        entity->setVisible(visible);
}

}
