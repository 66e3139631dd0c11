// The facade's animation rows: mesh instances registered with the
// animation manager, their collections, and the scene manager's animations.

#include "facade/GraphicsAPIInterface.h"

#include "objects/Animation.h"
#include "objects/AnimationsCollection.h"
#include "objects/MeshInstance.h"

#include "application/GraphicApplicationManager.h"

#include <Core/ApiError.h>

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

IAnimation* CGraphicsAPIInterface::CreateAnimation(std::string, float)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IGraphicsInterface::CreateAnimation", Core::kGraphicsApiSource, __LINE__);
}

IAnimation* CGraphicsAPIInterface::GetAnimation(std::string)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IGraphicsInterface::GetAnimation", Core::kGraphicsApiSource, __LINE__);
}

void CGraphicsAPIInterface::DestroyAnimation(IAnimation*)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IGraphicsInterface::DestroyAnimation", Core::kGraphicsApiSource, __LINE__);
}

void CGraphicsAPIInterface::DestroyAnimation(std::string)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IGraphicsInterface::DestroyAnimation", Core::kGraphicsApiSource, __LINE__);
}

void CGraphicsAPIInterface::DestroyAllAnimations()
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented",
                        "TorvaneApi::IGraphicsInterface::DestroyAllAnimations", Core::kGraphicsApiSource, __LINE__);
}

}
