#include "graphics/scene/AnimationManager.h"

#include <Core/CoreException.h>

#include <OGRE/OgreAnimationState.h>
#include <OGRE/OgreEntity.h>

namespace Prismane
{

CAnimationManager::CAnimationManager() : sceneManager(nullptr), paused(false)
{
}

CAnimationManager::~CAnimationManager()
{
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
    if (states == nullptr)
        return nullptr;
    CAnimationsCollection* collection = new CAnimationsCollection(entity, states);
    AddInstance(entity, collection);
    for (const auto& named : states->getAnimationStates())
        collection->RegisterAnimationState(named.second);
    return collection;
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
    paused = false;
    for (auto& entry : entries)
        entry.second->Resume();
}

void CAnimationManager::Update(float seconds)
{
    if (paused)
        return;
    // A collection deleted by a frame-tag receiver has left the walk before
    // the walk's next step.
    Core::CUpdateList<CAnimationsCollection, Ogre::Entity*>::CWalk walk(walked);
    while (CAnimationsCollection* collection = walk.Next())
        collection->Update(seconds);
}

bool CAnimationManager::AddInstance(Ogre::Entity* entity, CAnimationsCollection* collection)
{
    if (collection != nullptr && GetInstance(entity) == nullptr)
        walked.Join(entity, collection);
    return Base::AddInstance(entity, collection);
}

bool CAnimationManager::RemoveInstance(Ogre::Entity* entity)
{
    walked.Leave(GetInstance(entity));
    return Base::RemoveInstance(entity);
}

bool CAnimationManager::ClearInstance(Ogre::Entity* entity)
{
    walked.Leave(GetInstance(entity));
    return Base::ClearInstance(entity);
}

void CAnimationManager::Release()
{
    walked.Clear();
    Base::Release();
}

void CAnimationManager::Clear()
{
    walked.Clear();
    Base::Clear();
}

}
