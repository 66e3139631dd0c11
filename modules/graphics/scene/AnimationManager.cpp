/*
 * Registers animated entities and passes each frame's time to their collections. RegisterEntity
 * builds a collection with its states and stores it through AddInstance, which joins it to the
 * shared frame; Update then hands the seconds to that frame and does not walk the registry itself.
 * The overrides that take collections out make them leave the frame first and call the base
 * registry second, so the frame holds no pointer to a collection that is gone. UnregisterEntity,
 * ForgetEntity and UnregisterAllEntities go through those overrides.
 */
#include "graphics/scene/AnimationManager.h"

#include "graphics/scene/AnimationFrame.h"

#include <Core/CoreException.h>

#include <OGRE/OgreAnimationState.h>
#include <OGRE/OgreEntity.h>

#include <memory>

namespace Prismane
{

CAnimationManager::CAnimationManager() : sceneManager(nullptr), paused(false), frame(new CAnimationFrame())
{
}

CAnimationManager::~CAnimationManager()
{
    // The frame member is destroyed after this body, so the collections can still leave it here.
    Release();
}

void CAnimationManager::Init(Ogre::SceneManager* value)
{
    sceneManager = value;
}

CAnimationsCollection* CAnimationManager::RegisterEntity(Ogre::Entity* entity)
{
    if (IsEntityRegistered(entity))
        throw Core::CCoreException(Core::E_ALREADY_EXISTS, "ANIMATION MANAGER - Entity already registered",
                                   "CAnimationManager::RegisterEntity", "AnimationManager", __LINE__);
    Ogre::AnimationStateSet* states = entity->getAllAnimationStates();
    // Ogre gives null for an entity without animation; nothing has been allocated or joined by
    // then.
    if (states == nullptr)
        return nullptr;
    // The states first, then the frame takes the collection whole: one
    // insertion among the frame's thousands of states, not one per state.
    auto collection = std::make_unique<CAnimationsCollection>(entity, states);
    for (const auto& named : states->getAnimationStates())
        collection->RegisterAnimationState(named.second);
    // The registry takes ownership here; the check at the top has shown that the entity's key is
    // free.
    CAnimationsCollection* registered = collection.release();
    AddInstance(entity, registered);
    return registered;
}

void CAnimationManager::UnregisterEntity(Ogre::Entity* entity)
{
    if (!RemoveInstance(entity))
        throw Core::CCoreException(Core::E_ITEM_NOT_FOUND,
                                   "ANIMATION MANAGER - Entity cannot be unregistered cause is not yet registered",
                                   "CAnimationManager::UnregisterEntity", "AnimationManager", __LINE__);
}

void CAnimationManager::UnregisterAllEntities()
{
    Release();
}

void CAnimationManager::ForgetEntity(Ogre::Entity* entity)
{
    // The result is dropped on purpose: an entity without a collection is no error here, unlike in
    // UnregisterEntity.
    RemoveInstance(entity);
}

bool CAnimationManager::IsEntityRegistered(Ogre::Entity* entity)
{
    return GetInstance(entity) != nullptr;
}

CAnimationsCollection* CAnimationManager::GetAnimationsCollection(Ogre::Entity* entity)
{
    CAnimationsCollection* collection = GetInstance(entity);
    if (collection == nullptr)
        throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "ANIMATION MANAGER - Animations collection not present",
                                   "CAnimationManager::GetAnimationsCollection", "AnimationManager", __LINE__);
    return collection;
}

void CAnimationManager::Pause()
{
    paused = true;
    for (auto& entry : entries)
        entry.second->Pause();
}

void CAnimationManager::Resume()
{
    // No earlier pause is remembered: a collection paused on its own before is resumed as well.
    paused = false;
    for (auto& entry : entries)
        entry.second->Resume();
}

void CAnimationManager::Update(float seconds)
{
    // Seconds passed in while paused are dropped, not saved up, so animations go on from where
    // they stood.
    if (paused)
        return;
    // Frame-tag receivers may delete this manager: nothing of it is touched after.
    frame->Update(seconds);
}

bool CAnimationManager::AddInstance(Ogre::Entity* entity, CAnimationsCollection* collection)
{
    // Tested before the base call, because a null collection or one refused for a taken entity
    // must not reach the frame.
    if (collection != nullptr && GetInstance(entity) == nullptr)
        frame->Join(*collection, entity);
    return Base::AddInstance(entity, collection);
}

bool CAnimationManager::RemoveInstance(Ogre::Entity* entity)
{
    if (CAnimationsCollection* collection = GetInstance(entity))
        frame->Leave(*collection);
    return Base::RemoveInstance(entity);
}

bool CAnimationManager::ClearInstance(Ogre::Entity* entity)
{
    // The collection lives on with the caller, so its destructor does not take it out of the frame
    // now; without this the frame would go on stepping it.
    if (CAnimationsCollection* collection = GetInstance(entity))
        frame->Leave(*collection);
    return Base::ClearInstance(entity);
}

void CAnimationManager::Release()
{
    // The collections leave while they are still alive, since Base::Release deletes them.
    for (auto& entry : entries)
        frame->Leave(*entry.second);
    Base::Release();
}

void CAnimationManager::Clear()
{
    for (auto& entry : entries)
        frame->Leave(*entry.second);
    Base::Clear();
}

}
