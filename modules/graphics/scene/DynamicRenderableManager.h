#ifndef GRAPHICS_SCENE_DYNAMICRENDERABLEMANAGER_H
#define GRAPHICS_SCENE_DYNAMICRENDERABLEMANAGER_H

#include "graphics/scene/DynamicRenderable.h"

#include <Core/Collection.h>

#include <OGRE/OgreRenderOperation.h>

#include <string>

namespace Ogre
{
class SceneManager;
class SceneNode;
}

namespace Prismane
{

/// The application's dynamic renderables by name. The manager owns them:
/// removing one or releasing the manager deletes them.
class CDynamicRenderableManager : public Core::CCollection<std::string, CDynamicRenderable>
{
public:
    /// An empty manager without a scene.
    CDynamicRenderableManager();
    /// Deletes the renderables still registered.
    ~CDynamicRenderableManager() override;

    /// Makes a line of the given operation type under name, with the named
    /// material unless it is empty; null (nothing made) when the name is taken.
    CDynamicRenderable* AddRenderable(const std::string& name, const std::string& materialName,
                                      Ogre::RenderOperation::OperationType operationType);
    /// Takes over renderable under name, setting the named material unless it
    /// is empty; null when the name is taken (the caller then keeps it).
    CDynamicRenderable* AddRenderable(const std::string& name, CDynamicRenderable* renderable,
                                      const std::string& materialName);
    /// The renderable under name, or null.
    CDynamicRenderable* GetRenderable(const std::string& name);
    /// Takes the renderable off its node and deletes it; false when the name
    /// is unknown.
    bool RemoveRenderable(const std::string& name);

    /// Shows renderable at node; a refusal by Ogre (already attached) is ignored.
    void AttachDynamicToNode(Ogre::SceneNode* node, CDynamicRenderable* renderable);
    /// Takes renderable off node; a refusal by Ogre (not attached there) is ignored.
    void DetachDynamicFromNode(Ogre::SceneNode* node, CDynamicRenderable* renderable);

    /// Remembers the scene the renderables are shown in.
    void SetManager(Ogre::SceneManager* manager) { sceneManager = manager; }
    /// The scene the renderables are shown in (null before SetManager).
    Ogre::SceneManager* GetManager() const { return sceneManager; }

private:
    CDynamicRenderableManager(const CDynamicRenderableManager&) = delete;
    CDynamicRenderableManager& operator=(const CDynamicRenderableManager&) = delete;

    /// Registers renderable and gives it the named material.
    CDynamicRenderable* Register(const std::string& name, CDynamicRenderable* renderable,
                                 const std::string& materialName);

    Ogre::SceneManager* sceneManager;
};

}

#endif
