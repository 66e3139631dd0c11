#include "graphics/scene/DynamicRenderableManager.h"

#include "graphics/scene/DynamicLineRenderable.h"

#include <OGRE/OgreException.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreSceneNode.h>

namespace Prismane
{

CDynamicRenderableManager::CDynamicRenderableManager() : sceneManager(nullptr)
{
}

CDynamicRenderableManager::~CDynamicRenderableManager()
{
    Release();
}

CDynamicRenderable* CDynamicRenderableManager::AddRenderable(const std::string& name,
                                                             const std::string& materialName,
                                                             Ogre::RenderOperation::OperationType operationType)
{
    // A second renderable under a taken name would belong to nobody.
    if (GetInstance(name))
        return nullptr;
    return Register(name, new CDynamicLineRenderable(name, operationType), materialName);
}

CDynamicRenderable* CDynamicRenderableManager::AddRenderable(const std::string& name,
                                                             CDynamicRenderable* renderable,
                                                             const std::string& materialName)
{
    if (!renderable || GetInstance(name))
        return nullptr;
    return Register(name, renderable, materialName);
}

CDynamicRenderable* CDynamicRenderableManager::Register(const std::string& name, CDynamicRenderable* renderable,
                                                        const std::string& materialName)
{
    AddInstance(name, renderable);
    if (materialName.empty())
        return renderable;
    // An unknown material keeps the renderable drawing with the one it has.
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(materialName, Ogre::RGN_AUTODETECT);
    if (material)
        renderable->setMaterial(material);
    return renderable;
}

CDynamicRenderable* CDynamicRenderableManager::GetRenderable(const std::string& name)
{
    return GetInstance(name);
}

bool CDynamicRenderableManager::RemoveRenderable(const std::string& name)
{
    CDynamicRenderable* renderable = GetInstance(name);
    if (!renderable)
        return false;
    if (Ogre::SceneNode* node = renderable->getParentSceneNode())
        DetachDynamicFromNode(node, renderable);
    return RemoveInstance(name);
}

void CDynamicRenderableManager::AttachDynamicToNode(Ogre::SceneNode* node, CDynamicRenderable* renderable)
{
    if (!node || !renderable)
        return;
    try
    {
        node->attachObject(renderable);
    }
    catch (const Ogre::Exception&)
    {
        // Already shown somewhere: the renderable stays where it is.
    }
}

void CDynamicRenderableManager::DetachDynamicFromNode(Ogre::SceneNode* node, CDynamicRenderable* renderable)
{
    // Ogre would tell a renderable it is detached even when node does not
    // hold it, leaving its real node with a pointer that outlives it.
    if (!node || !renderable || renderable->getParentSceneNode() != node)
        return;
    try
    {
        node->detachObject(renderable);
    }
    catch (const Ogre::Exception&)
    {
        // Not attached to this node: nothing to undo.
    }
}

}
