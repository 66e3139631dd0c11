/*
 * Puts a textured plane into the scene and feeds it from a camera through an Ogre render texture.
 * BuildPlane has to come before SetEnabled, which gives the entity its material and, for a mirror,
 * hands it to the listener. The first switch-on makes texture, target, texture unit and reflection
 * through CreateTarget; later ones reuse them. ReleaseTarget undoes that set-up both after a
 * failed step and from Cleanup, so it has to cope with a half-finished one. Ogre objects are
 * called resourceName throughout, while name may change to the material's.
 */
#include "graphics/scene/SurfaceCamera.h"

#include "graphics/scene/SurfacePlane.h"

#include "graphics/scene/SurfaceCameraEffectManager.h"

#include "graphics/bridge/ApiLink.h"
#include "graphics/objects/Pass.h"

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

#include <iostream>

namespace Prismane
{

namespace
{

/// There is no native message box here: the text goes to standard error,
/// as the application manager's message boxes do.
void ShowMessageBox(const std::string& text, const std::string& caption)
{
    std::cerr << caption << ": " << text << std::endl;
}

}

// No Ogre resource is made here. The manager has to be set before the body runs, because the node
// look-up gets its scene through it. A mode other than MODE_MIRROR falls back to MODE_SCREEN: 2
// gives a screen.
CSurfaceCamera::CSurfaceCamera(const std::string& surfaceName, const std::string& parentNodeName,
                               Ogre::Camera* render, Ogre::Camera* source, int surfaceMode,
                               CSurfaceCameraEffectManager* owner)
    : manager(owner),
      name(surfaceName),
      renderCamera(render),
      renderTarget(nullptr),
      plane(surfaceName),
      entity(nullptr),
      parentNode(nullptr),
      enabled(0),
      mode(surfaceMode == MODE_MIRROR ? MODE_MIRROR : MODE_SCREEN),
      resourceName(surfaceName),
      ownMaterial(false),
      textureUnit(nullptr),
      reflecting(false)
{
    // A screen's listener keeps null cameras and is not attached to the target, so its render
    // camera is not moved.
    if (mode == MODE_MIRROR)
        listener.SetCameras(renderCamera, this, source);
    parentNode = FindParentNode(parentNodeName);
    if (parentNode == nullptr)
        ShowMessageBox("CSurfaceCamera: TODO - please put a decent message here ", parentNodeName);
}

CSurfaceCamera::~CSurfaceCamera()
{
    Cleanup();
}

Ogre::SceneManager* CSurfaceCamera::SceneManager() const
{
    // Without a manager the result is null, which the node look-up, BuildPlane and DestroyEntity
    // all check for.
    return manager ? manager->GetManager() : nullptr;
}

Ogre::SceneNode* CSurfaceCamera::FindParentNode(const std::string& parentNodeName) const
{
    return FindSceneNode(SceneManager(), parentNodeName);
}

bool CSurfaceCamera::BuildPlane(const Ogre::Vector3& size, unsigned int tiling, const Ogre::Vector3& upVector,
                                const Ogre::Vector3& normal, const Ogre::Vector3& segments)
{
    Ogre::SceneManager* scene = SceneManager();
    // An existing entity refuses a second build, which would ask Ogre for the same mesh and entity
    // names again.
    if (parentNode == nullptr || scene == nullptr || entity != nullptr)
        return false;
    // The mesh is made at the origin with the node's offset along the normal
    // folded into the plane, so the plane equation is in world terms (the
    // mirror reflects about it) and the node keeps only the other two
    // coordinates.
    const Ogre::Vector3 position = parentNode->getPosition();
    parentNode->setPosition(Ogre::Vector3::ZERO);
    // With the node at (2, 5, 3) and normal (0, 1, 0), the plane gets d = -5, so the mesh is made
    // at height 5 and the node ends at (2, 0, 3). The centre is still (2, 5, 3).
    const SSurfacePlane folded = FoldIntoPlane(position, normal);
    plane = folded.plane;
    try
    {
        // The mesh must exist before createEntity, which finds it by this name. Segment counts
        // lose their fraction: 4.7 becomes 4.
        mesh = Ogre::MeshManager::getSingleton().createPlane(
            resourceName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, plane, size.x, size.y,
            static_cast<int>(segments.x), static_cast<int>(segments.y), true, 1, Ogre::Real(tiling),
            Ogre::Real(tiling), upVector, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
            Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true, true);
        entity = scene->createEntity(resourceName, resourceName);
        parentNode->attachObject(entity);
    }
    catch (const Ogre::Exception&)
    {
        DestroyEntity();
        // A failed build gives the node its old position back, since other objects may hang on it.
        parentNode->setPosition(position);
        return false;
    }
    parentNode->setPosition(folded.nodePosition);
    return true;
}

bool CSurfaceCamera::SetEnabled(const std::string& materialName, const Ogre::Vector3& textureSize, int enable)
{
    try
    {
        if (!enable)
        {
            // Switching off detaches the listener but keeps target, texture and material, so the
            // next switch-on skips CreateTarget and ignores its material name and size.
            if (renderTarget != nullptr)
                renderTarget->removeListener(&listener);
            enabled = 0;
            return true;
        }
        if (renderTarget == nullptr && !CreateTarget(materialName, textureSize))
            return false;
        if (mode == MODE_MIRROR)
        {
            // Passed at each switch-on, because the plane is built after the listener is
            // constructed. With a null entity the listener has nothing to hide.
            listener.SetEntity(entity);
            // Once only, however often the surface is switched on.
            renderTarget->removeListener(&listener);
            renderTarget->addListener(&listener);
        }
        enabled = enable;
        return true;
    }
    catch (const Ogre::Exception&)
    {
        return false;
    }
}

bool CSurfaceCamera::CreateTarget(const std::string& materialName, const Ogre::Vector3& textureSize)
{
    try
    {
        // The order matters: the texture unit refers to the texture by name, MakeMirror needs the
        // unit, and ShowTextureIn settles the name that the entity's material is set from.
        CreateTexture(textureSize);
        ShowTextureIn(materialName);
        if (mode == MODE_MIRROR)
            MakeMirror();
        if (entity != nullptr)
            entity->setMaterialName(name);
        renderTarget->setAutoUpdated(true);
        return true;
    }
    catch (const Ogre::Exception&)
    {
        // Half a target would make the next switch-on skip the set-up.
        ReleaseTarget();
        return false;
    }
}

void CSurfaceCamera::CreateTexture(const Ogre::Vector3& textureSize)
{
    // Width and height come from x and y with fractions cut off; z is not used. The 0 asks for no
    // mipmaps.
    texture = Ogre::TextureManager::getSingleton().createManual(
        resourceName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, Ogre::TEX_TYPE_2D,
        static_cast<Ogre::uint>(textureSize.x), static_cast<Ogre::uint>(textureSize.y), 0, Ogre::PF_R8G8B8A8,
        Ogre::TU_RENDERTARGET);
    renderTarget = texture->getBuffer()->getRenderTarget();
    // The viewport covers the whole texture. Colour and depth are cleared each frame, or the
    // previous image would show through, and overlays stay out of the picture.
    Ogre::Viewport* viewport = renderTarget->addViewport(renderCamera, 0, 0.0f, 0.0f, 1.0f, 1.0f);
    viewport->setClearEveryFrame(true, Ogre::FBT_COLOUR | Ogre::FBT_DEPTH);
    viewport->setBackgroundColour(Ogre::ColourValue::Black);
    viewport->setOverlaysEnabled(false);
}

void CSurfaceCamera::ShowTextureIn(const std::string& materialName)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    if (materialName.empty())
    {
        material = materials.create(resourceName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        // Set after create has succeeded: if create throws, ReleaseTarget must not remove a
        // material this surface did not make.
        ownMaterial = true;
    }
    else
    {
        material = materials.getByName(materialName);
        // Tested before a pass is touched. The exception goes no further than CreateTarget, which
        // rolls back and returns false.
        if (!material || material->getNumTechniques() == 0 || material->getTechnique(0)->getNumPasses() == 0)
            OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "no material pass for " + materialName,
                        "CSurfaceCamera::SetEnabled");
    }
    // A material fresh from Ogre already has one technique with one pass, so this holds for both
    // branches.
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    textureUnit = pass->createTextureUnitState(resourceName);
    textureUnit->setName(resourceName);
    // A borrowed material keeps its depth settings but renames the surface: "Screen1" shown in
    // "Wall" is then called "Wall", while its texture stays "Screen1".
    if (ownMaterial)
    {
        pass->setDepthCheckEnabled(true);
        pass->setDepthWriteEnabled(true);
    }
    else
        name = materialName;
}

void CSurfaceCamera::MakeMirror()
{
    // Projects the texture from the render camera, so each point of the plane shows what that
    // camera sees there.
    textureUnit->setProjectiveTexturing(true, renderCamera);
    // By value: the camera must not keep a pointer into this surface.
    const Ogre::Plane& mirror = plane;
    renderCamera->enableReflection(mirror);
    // Cuts away whatever lies behind the mirror, which would otherwise block the view of the
    // reflected camera.
    renderCamera->enableCustomNearClipPlane(mirror);
    reflecting = true;
}

void CSurfaceCamera::Update()
{
    if (renderTarget != nullptr)
        renderTarget->update(true);
}

void CSurfaceCamera::Cleanup()
{
    // The listener goes first, while the target still exists, and the entity goes before the
    // material and mesh it uses. Pointers are cleared along the way, so the destructor may run
    // this again after an explicit call.
    if (renderTarget != nullptr)
        renderTarget->removeListener(&listener);
    DestroyEntity();
    ReleaseTarget();
    if (mesh)
        Ogre::MeshManager::getSingleton().remove(mesh);
    mesh.reset();
    enabled = 0;
}

void CSurfaceCamera::ReleaseTarget()
{
    // The unit must go before the material is dropped, because it is found through it. In a
    // borrowed material this is the one thing to take back.
    RemoveTextureUnit();
    if (ownMaterial && material)
        Ogre::MaterialManager::getSingleton().remove(material);
    material.reset();
    ownMaterial = false;
    // Undoes the renaming by ShowTextureIn, so a surface whose switch-on failed carries its own
    // name again.
    name = resourceName;
    // The texture takes its render target and the viewport with it; the
    // camera would go on answering that viewport.
    if (renderTarget != nullptr && renderCamera != nullptr && renderTarget->getNumViewports() > 0 &&
        renderCamera->getViewport() == renderTarget->getViewport(0))
        renderCamera->_notifyViewport(nullptr);
    if (texture)
        Ogre::TextureManager::getSingleton().remove(texture);
    texture.reset();
    renderTarget = nullptr;
    // If the set-up failed before MakeMirror finished, the flag is still false and the camera's
    // settings are left alone.
    if (reflecting && renderCamera != nullptr)
    {
        renderCamera->disableReflection();
        renderCamera->disableCustomNearClipPlane();
    }
    reflecting = false;
}

void CSurfaceCamera::RemoveTextureUnit()
{
    if (textureUnit == nullptr || !material || material->getNumTechniques() == 0)
        return;
    Ogre::Technique* technique = material->getTechnique(0);
    if (technique->getNumPasses() == 0)
        return;
    Ogre::Pass* pass = technique->getPass(0);
    // Searched by pointer, since the unit's index shifts when units before it are removed from a
    // shared material.
    for (unsigned short index = 0; index < pass->getNumTextureUnitStates(); ++index)
        if (pass->getTextureUnitState(index) == textureUnit)
        {
            // The unit's API object, if a script was handed one, is kept by
            // the pass's and would outlive the unit.
            Core::IBaseApiInterface* linked = FindApiLink(
                pass->getUserObjectBindings(),
                [](Core::IBaseApiInterface* api) { return dynamic_cast<TorvaneApi::CPass*>(api) != nullptr; });
            if (linked != nullptr)
                dynamic_cast<TorvaneApi::CPass*>(linked)->ReleaseUnitWrapper(textureUnit);
            pass->removeTextureUnitState(index);
            break;
        }
    textureUnit = nullptr;
}

void CSurfaceCamera::DestroyEntity()
{
    Ogre::SceneManager* scene = SceneManager();
    // A scene reset may have taken the entity already: only the one that is
    // still registered under our name is ours to destroy.
    if (entity != nullptr && scene != nullptr && scene->hasEntity(resourceName) &&
        scene->getEntity(resourceName) == entity)
        scene->destroyEntity(entity);
    entity = nullptr;
    // The listener must forget the entity too, or the next render would call setVisible on a
    // destroyed object.
    listener.SetEntity(nullptr);
}

}
