#ifndef PRISMANE_ANIMATIONMANAGER_H
#define PRISMANE_ANIMATIONMANAGER_H

#include <Core/Collection.h>

#include "graphics/scene/AnimationsCollection.h"

#include <memory>

namespace Ogre
{
class Entity;
class SceneManager;
}

namespace Prismane
{

class CAnimationFrame;

/// The graphics module's animation player: one animations collection per
/// registered entity (the manager owns them), all advanced once per frame.
/// The application manager calls Update with each frame's seconds and
/// Release when the scene is reset or ends. Frame-tag receivers may
/// register, unregister and release entities, their own included, during
/// Update: the frame's walk skips what left.
class CAnimationManager : public Core::CCollection<Ogre::Entity*, CAnimationsCollection>
{
public:
    /// An empty manager, not paused, without a scene manager yet.
    CAnimationManager();
    /// Deletes every collection.
    ~CAnimationManager() override;

    /// Keeps the scene manager the animated entities live in.
    void Init(Ogre::SceneManager* sceneManager);
    /// The scene manager given to Init.
    Ogre::SceneManager* GetSceneManager() const { return sceneManager; }

    /// Registers the entity with every animation state it has; null (and
    /// nothing registered) when it has none; E_ALREADY_EXISTS when it is registered already.
    CAnimationsCollection* RegisterEntity(Ogre::Entity* entity);
    /// Removes and deletes the entity's collection; E_ITEM_NOT_FOUND when it is not registered.
    void UnregisterEntity(Ogre::Entity* entity);
    /// Deletes every collection.
    void UnregisterAllEntities();
    /// Deletes the entity's collection when it has one: the entity is about
    /// to be destroyed, and the frame must not ask a dead entity whether it
    /// is visible.
    void ForgetEntity(Ogre::Entity* entity);
    /// Whether the entity has a collection here.
    bool IsEntityRegistered(Ogre::Entity* entity);
    /// The entity's collection; E_ITEM_NOT_FOUND when it is not registered.
    CAnimationsCollection* GetAnimationsCollection(Ogre::Entity* entity);
    /// The registry itself.
    Core::CCollection<Ogre::Entity*, CAnimationsCollection>* GetAllAnimationCollections() { return this; }

    /// Holds the manager and pauses every collection.
    void Pause();
    /// Releases the manager and resumes every collection.
    void Resume();
    /// Whether the manager is held.
    bool IsPaused() const { return paused; }

    /// The per-frame step of every collection, unless the manager is paused.
    void Update(float seconds);

    /// Registers the collection under the entity; a taken entity keeps its collection.
    bool AddInstance(Ogre::Entity* entity, CAnimationsCollection* collection) override;
    /// Deletes the entity's collection.
    bool RemoveInstance(Ogre::Entity* entity) override;
    /// Forgets the entity's collection (the caller keeps it).
    bool ClearInstance(Ogre::Entity* entity) override;
    /// Deletes every collection and empties the registry.
    void Release() override;
    /// Forgets every collection (the caller keeps them).
    void Clear() override;

private:
    typedef Core::CCollection<Ogre::Entity*, CAnimationsCollection> Base;

    Ogre::SceneManager* sceneManager;
    bool paused;
    /// What the frame steps of the registry's collections and their states,
    /// in one dense array, safe against what frame-tag receivers do.
    std::unique_ptr<CAnimationFrame> frame;
};

}

#endif
