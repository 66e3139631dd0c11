/*
 * Turns calls on a tag point into calls on the Ogre tag point it wraps, and hands Ogre's results
 * back as API objects. What comes in as an interface pointer is first cast to this module's own
 * wrapper to reach the Ogre object inside; what goes out is looked up or made through the link
 * between an Ogre object and its API object. Hanging an object takes one of two paths: CarryObject
 * gives it straight to Ogre, CarryFollowing goes through CarryOnTagPoint. Ogre's failures in these
 * calls come out as E_ITEM_NOT_FOUND with the API operation named.
 */
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/TagPoint.h"

#include "graphics/bridge/ApiLink.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/ApiProjector.h"
#include "graphics/objects/Camera.h"
#include "graphics/objects/Light.h"
#include "graphics/objects/MovableWrapper.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/SceneValueGuard.h"
#include "graphics/objects/SkeletonInstance.h"
#include "graphics/scene/CarriedObject.h"

#include <Core/ApiError.h>

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSkeleton.h>

#include <string>

namespace TorvaneApi
{

namespace
{

typedef Core::CPropertyTable T;

/// A row whose text nothing sets: it reads empty and ignores writes.
template <class B>
void UnsetRow(B& builder, const char* name, Core::COREPROPERTY_TYPE type, const char* description)
{
    // The two nulls stand where other rows pass their getter and setter. The row is still
    // WRITABLE, so a write to it is accepted and dropped rather than refused.
    builder.Linked(name, type, T::WRITABLE, description, nullptr, nullptr);
}

}

CTagPoint::CTagPoint(Ogre::TagPoint* tagPoint, const FacadeRef& theFacade)
    : CBoneOperations(tagPoint, theFacade, "TorvaneApi::CTagPoint")
{
}

// The table is built on the first call and shared by all tag points from then on. The language
// makes that first build happen once even when two threads ask together.
const Core::CPropertyTable& CTagPoint::ClassProperties()
{
    static const Core::CPropertyTable table = [] {
        Builder builder("TorvaneApi::CTagPoint", Core::kGraphicsApiSource);
        UnsetRow(builder, "Parent_mesh_instance", Core::CPT_STRING, "The parent mesh instance of this tagpoint");
        HandleRow(builder, T::WRITABLE, "The internal handle internally defining this tagpoint");
        NameRow(builder, "The name of this tagpoint");
        ManualRow(builder, "Tells whether or not this tag point is manually controlled. If is not then the user "
                           "needs to update it whenever he sees it necessary");
        TransformRows(builder, "tagpoint");
        // Holds no count, even when the tag point has children; NumChildren asks Ogre for the real
        // number.
        UnsetRow(builder, "Children_number", Core::CPT_INT, "The number of children this tagpoint contains");
        return builder.Build();
    }();
    return table;
}

TorvaneMath::CMatrix4 CTagPoint::GetParentEntityTransform()
{
    return Prismane::FromOgre(GetOgreObject()->getParentEntityTransform());
}

// Ogre keeps this matrix from the tag point's last update, so a move made since then shows only
// after UpdateFromParent or Ogre's own update.
TorvaneMath::CMatrix4 CTagPoint::GetFullLocalTransform()
{
    return Prismane::FromOgre(GetOgreObject()->_getFullLocalTransform());
}

IMeshInstance* CTagPoint::GetParentEntity()
{
    Ogre::Entity* entity = Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, Function("GetParentEntity"),
                                                         [&] { return GetOgreObject()->getParentEntity(); });
    // Having no mesh instance is an ordinary answer here, not an error. CreateChild relies on it.
    if (entity == nullptr)
        return nullptr;
    // The API object comes from the entity's link, so the caller gets the same wrapper the rest of
    // the module uses. The cast yields null if the linked object is not a mesh instance.
    return dynamic_cast<IMeshInstance*>(Prismane::LinkedMovable(entity, GetFacadeRef()));
}

void CTagPoint::SetParentEntity(IMeshInstance* meshInstance)
{
    // The cast gives null for a null pointer as well as for a foreign implementation of the
    // interface. Both are refused below, so this method cannot be used to clear the parent.
    auto* wrapper = dynamic_cast<CWrapper<IMeshInstance, Ogre::Entity>*>(meshInstance);
    if (wrapper == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Not a mesh instance of the graphics module",
                            Function("SetParentEntity"), Core::kGraphicsApiSource, __LINE__);
    Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, Function("SetParentEntity"),
                                  [&] { GetOgreObject()->setParentEntity(wrapper->GetOgreObject()); });
}

// W is the concrete wrapper and A the interface the caller passed. Each SetChildObject overload
// names W itself, because the interface alone gives no way to the Ogre object. A null or foreign
// object throws before Ogre is touched, so what hung here stays.
template <class W, class A>
void CTagPoint::CarryObject(A* api)
{
    W* wrapper = dynamic_cast<W*>(api);
    if (wrapper == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Not an object of the graphics module", Function("SetChildObject"),
                            Core::kGraphicsApiSource, __LINE__);
    Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, Function("SetChildObject"),
                                  [&] { GetOgreObject()->setChildObject(wrapper->GetOgreObject()); });
}

void CTagPoint::SetChildObject(IParticleSystem* particleSystem)
{
    CarryObject<CWrapper<IParticleSystem, Ogre::ParticleSystem>>(particleSystem);
}

void CTagPoint::SetChildObject(IBillboardSet* billboardSet)
{
    CarryObject<CWrapper<IBillboardSet, Ogre::BillboardSet>>(billboardSet);
}

void CTagPoint::SetChildObject(ICamera* camera) { CarryObject<CWrapper<ICamera, Ogre::Camera>>(camera); }

void CTagPoint::SetChildObject(ILight* light) { CarryObject<CWrapper<ILight, Ogre::Light>>(light); }

void CTagPoint::SetChildObject(IRibbonTrail* ribbonTrail)
{
    CarryObject<CWrapper<IRibbonTrail, Ogre::RibbonTrail>>(ribbonTrail);
}

void CTagPoint::SetChildObject(IBillboardChain* billboardChain)
{
    CarryObject<CWrapper<IBillboardChain, Ogre::BillboardChain>>(billboardChain);
}

void CTagPoint::SetChildObject(IMeshInstance* meshInstance)
{
    CarryObject<CWrapper<IMeshInstance, Ogre::Entity>>(meshInstance);
}

// Makes the same check as CarryObject but passes both Ogre objects to CarryOnTagPoint, which ties
// them to each other, instead of calling setChildObject directly.
template <class W, class A>
void CTagPoint::CarryFollowing(A* api)
{
    W* wrapper = dynamic_cast<W*>(api);
    if (wrapper == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Not an object of the graphics module", Function("SetChildObject"),
                            Core::kGraphicsApiSource, __LINE__);
    Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, Function("SetChildObject"),
                                  [&] { Prismane::CarryOnTagPoint(*GetOgreObject(), *wrapper->GetOgreObject()); });
}

void CTagPoint::SetChildObject(IParticleSystemEx* particleSystem)
{
    CarryFollowing<CParticleSystemEx>(particleSystem);
}

void CTagPoint::SetChildObject(IProjector* projector) { CarryFollowing<CProjector>(projector); }

IBone* CTagPoint::CreateChild(unsigned short handle, const TorvaneMath::CVector3& translate,
                              const TorvaneMath::CQuaternion& rotate)
{
    // Runs before Ogre creates anything, so a refusal leaves the skeleton as it was. The child
    // made below has no name, and a skeleton may hold only one such bone.
    RefuseSecondUnnamedBone(SkeletonOf(*GetOgreObject()), Core::E_ITEM_NOT_FOUND, Function("CreateChild"));
    Ogre::Bone* child = Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, Function("CreateChild"), [&] {
        // The operation name is passed as a lambda, so its text need not be built unless a check
        // has to report it.
        return GetOgreObject()->createChild(handle, Prismane::FiniteVector(translate, [&] { return Function("CreateChild"); }),
                                            Prismane::Rotation(rotate, [&] { return Function("CreateChild"); }));
    });
    // The new bone belongs to the skeleton of the mesh instance carrying
    // this tag point (none when it hangs from no mesh instance).
    IMeshInstance* owner = GetParentEntity();
    CSkeletonInstance* skeleton =
        owner != nullptr ? dynamic_cast<CSkeletonInstance*>(owner->GetSkeleton()) : nullptr;
    // The skeleton is null when the tag point has no parent entity, so the new bone's API object
    // is made without one in that case.
    CBone* made = new CBone(child, skeleton);
    // Stores the link in the Ogre bone's own bindings, so that later lookups from the bone reach
    // this object instead of making a second one.
    Prismane::SetApiLink(child->getUserObjectBindings(), made);
    return made;
}

}
