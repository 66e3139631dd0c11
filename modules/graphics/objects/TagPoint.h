#ifndef PRISMANE_TAGPOINT_H
#define PRISMANE_TAGPOINT_H

// The API object of a tag point.

#include "graphics/objects/Bone.h"

#include <OGRE/OgreTagPoint.h>

namespace TorvaneApi
{

/// A tag point of a skeleton: where objects hang from a bone. It answers
/// the bone's node-like operations; it knows the facade, not a skeleton.
class CTagPoint : public CBoneOperations<ITagPoint, Ogre::TagPoint>
{
public:
    CTagPoint(Ogre::TagPoint* tagPoint, const FacadeRef& theFacade);

    /// The tag point property table.
    static const Core::CPropertyTable& ClassProperties();
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

    /// The world transform of the mesh instance the tag point belongs to.
    TorvaneMath::CMatrix4 GetParentEntityTransform() override;
    /// The transform relative to that mesh instance.
    TorvaneMath::CMatrix4 GetFullLocalTransform() override;
    /// The mesh instance the tag point belongs to; null when it has none.
    IMeshInstance* GetParentEntity() override;
    /// Makes the tag point belong to the mesh instance.
    void SetParentEntity(IMeshInstance* meshInstance) override;
    /// Carries the particle system.
    void SetChildObject(IParticleSystem* particleSystem) override;
    /// Carries the billboard set.
    void SetChildObject(IBillboardSet* billboardSet) override;
    /// Carries the camera.
    void SetChildObject(ICamera* camera) override;
    /// Carries the light.
    void SetChildObject(ILight* light) override;
    /// Carries the ribbon trail.
    void SetChildObject(IRibbonTrail* ribbonTrail) override;
    /// Carries the billboard chain.
    void SetChildObject(IBillboardChain* billboardChain) override;
    /// Carries the mesh instance.
    void SetChildObject(IMeshInstance* meshInstance) override;
    using CBoneOperations::SetChildObject;

    /// Carries the extended particle system, which follows the tag point.
    void SetChildObject(IParticleSystemEx* particleSystem) override;
    /// Carries the projector's frustum, which follows the tag point.
    void SetChildObject(IProjector* projector) override;

    /// Recomputes the world transform from the parent's.
    void UpdateFromParent() override { GetOgreObject()->_update(false, true); }
    /// A new child bone, without a name, of the parent mesh instance's skeleton;
    /// E_ITEM_NOT_FOUND when Ogre refuses (a handle in use) or another bone of
    /// the skeleton has no name.
    IBone* CreateChild(unsigned short handle, const TorvaneMath::CVector3& translate,
                       const TorvaneMath::CQuaternion& rotate) override;
    /// The number of children of every kind.
    unsigned short NumChildren() override { return GetOgreObject()->numChildren(); }

private:
    /// Makes the tag point carry `object` (of a wrapper W of this module);
    /// E_ITEM_NOT_FOUND when Ogre refuses.
    template <class W, class A>
    void CarryObject(A* api);
    /// As CarryObject, and the object follows the tag point; each of the
    /// two lets go of the other when it goes first.
    template <class W, class A>
    void CarryFollowing(A* api);
};

}

#endif
