// The facade's animation rows: mesh instances registered with the
// animation manager, their collections, and the scene manager's own node
// animations (made, found and destroyed here, each with one API object that
// goes when its animation does).

#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/objects/Animation.h"
#include "graphics/objects/AnimationsCollection.h"
#include "graphics/objects/MeshInstance.h"

#include "graphics/application/GraphicApplicationManager.h"

#include "graphics/bridge/OgreErrors.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreSceneManager.h>

namespace TorvaneApi
{

namespace
{

/// The entity behind a mesh instance of this module; E_ITEM_NOT_FOUND for null or another object.
Ogre::Entity* EntityOf(IMeshInstance* meshInstance, const char* operation)
{
    auto* wrapper = dynamic_cast<CMeshInstance*>(meshInstance);
    if (wrapper == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "Not a mesh instance of the graphics module", operation,
                                   __LINE__);
    return wrapper->GetOgreObject();
}

}

IAnimationsCollection* CGraphicsAPIInterface::AnimationRegisterMeshInstance(IMeshInstance* meshInstance)
{
    CHeldGraphicsContext held(this);
    const char* operation = "AnimationRegisterMeshInstance";
    Ogre::Entity* entity = EntityOf(meshInstance, operation);
    Prismane::CAnimationsCollection* collection = Manager(operation).GetAnimationManager().RegisterEntity(entity);
    return Prismane::LinkedAnimationsCollection(collection, meshInstance);
}

void CGraphicsAPIInterface::AnimationUnregisterMeshInstance(IMeshInstance* meshInstance)
{
    CHeldGraphicsContext held(this);
    const char* operation = "AnimationUnregisterMeshInstance";
    Manager(operation).GetAnimationManager().UnregisterEntity(EntityOf(meshInstance, operation));
}

void CGraphicsAPIInterface::AnimationUnregisterAllMeshInstances()
{
    CHeldGraphicsContext held(this);
    Manager("AnimationUnregisterAllMeshInstances").GetAnimationManager().UnregisterAllEntities();
}

IAnimationsCollection* CGraphicsAPIInterface::AnimationGetCollection(IMeshInstance* meshInstance)
{
    CHeldGraphicsContext held(this);
    const char* operation = "AnimationGetCollection";
    Ogre::Entity* entity = EntityOf(meshInstance, operation);
    return Prismane::LinkedAnimationsCollection(
        Manager(operation).GetAnimationManager().GetAnimationsCollection(entity), meshInstance);
}

bool CGraphicsAPIInterface::AnimationIsMeshInstanceRegistered(IMeshInstance* meshInstance)
{
    CHeldGraphicsContext held(this);
    const char* operation = "AnimationIsMeshInstanceRegistered";
    return Manager(operation).GetAnimationManager().IsEntityRegistered(EntityOf(meshInstance, operation));
}

std::vector<IAnimation*> CGraphicsAPIInterface::AnimationGetAll()
{
    CHeldGraphicsContext held(this);
    std::vector<IAnimation*> list;
    for (const auto& entry : Scene("AnimationGetAll").getAnimations())
        list.push_back(Prismane::LinkedAnimation(entry.second, *sideLinks, facadeRef, sceneAnimationsAlive));
    return list;
}

IAnimation* CGraphicsAPIInterface::CreateAnimation(std::string name, float length)
{
    const char* operation = "CreateAnimation";
    // A still pose may last 0 seconds.
    Core::ValueGuard::CheckFinite(length, Core::ApiFunction(Prismane::kFacadeClass, operation),
                                  Core::ValueGuard::NotNegative());
    return Guarded(Core::E_ALREADY_EXISTS, operation, [&] {
        Ogre::Animation* animation = Scene(operation).createAnimation(name, length);
        // A new API object even when the address had one: that one belonged
        // to an animation destroyed behind the facade's back.
        auto* made = new CAnimation(animation, facadeRef);
        sideLinks->SetLink(animation, made, sceneAnimationsAlive);
        return static_cast<IAnimation*>(made);
    });
}

IAnimation* CGraphicsAPIInterface::GetAnimation(std::string name)
{
    const char* operation = "GetAnimation";
    return Guarded(Core::E_ITEM_NOT_FOUND, operation, [&] {
        Ogre::Animation* animation = Scene(operation).getAnimation(name);
        return static_cast<IAnimation*>(
            Prismane::LinkedAnimation(animation, *sideLinks, facadeRef, sceneAnimationsAlive));
    });
}

void CGraphicsAPIInterface::DestroyAnimation(IAnimation* animation)
{
    if (animation == nullptr)
        Prismane::ThrowFacadeError(Core::E_ALREADY_EXISTS, "No animation given", "DestroyAnimation", __LINE__);
    DestroyAnimation(animation->GetName());
}

void CGraphicsAPIInterface::DestroyAnimation(std::string name)
{
    const char* operation = "DestroyAnimation";
    Guarded(Core::E_ALREADY_EXISTS, operation, [&] {
        Ogre::SceneManager& scene = Scene(operation);
        // Ogre throws for an unknown name; a known one releases its API
        // object first, so no script keeps an object for freed memory. The
        // scene's animation state of that name goes with the animation.
        if (scene.hasAnimation(name))
            sideLinks->Forget(scene.getAnimation(name));
        scene.destroyAnimation(name);
    });
}

void CGraphicsAPIInterface::ForgetSceneAnimations()
{
    CHeldGraphicsContext held(this);
    Ogre::SceneManager* scene = manager != nullptr ? manager->GetSceneManager() : nullptr;
    if (scene == nullptr)
        return;
    for (const auto& entry : scene->getAnimations())
        sideLinks->Forget(entry.second);
}

void CGraphicsAPIInterface::DestroyAllAnimations()
{
    const char* operation = "DestroyAllAnimations";
    Guarded(Core::E_ALREADY_EXISTS, operation, [&] {
        Ogre::SceneManager& scene = Scene(operation);
        for (const auto& entry : scene.getAnimations())
            sideLinks->Forget(entry.second);
        // Every animation state of the scene goes too.
        scene.destroyAllAnimations();
    });
}

}
