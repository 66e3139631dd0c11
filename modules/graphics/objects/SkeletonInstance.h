#ifndef PRISMANE_SKELETONINSTANCE_H
#define PRISMANE_SKELETONINSTANCE_H

// The API object of a mesh instance's skeleton: its bones and the tag
// points that carry objects on them.

#include "graphics/objects/Skeleton.h"

#include <OGRE/OgreSkeletonInstance.h>

#include <string>

namespace TorvaneApi
{

class CBone;

/// The skeleton Ogre copies for one animated mesh instance. Bones made or
/// found here know this object as their skeleton; tag points know the
/// facade. Callers hold the render section.
class CSkeletonInstance : public CSkeletonOperations<ISkeletonInstance, Ogre::SkeletonInstance>
{
public:
    /// The skeleton instance of `owner`, the mesh instance's API object
    /// (kept, not owned).
    CSkeletonInstance(Ogre::SkeletonInstance* skeleton, const FacadeRef& theFacade, IMeshInstance* theOwner)
        : CSkeletonOperations(skeleton, theFacade, "TorvaneApi::CSkeletonInstance"), owner(theOwner)
    {
    }

    /// The skeleton instance property table.
    static const Core::CPropertyTable& ClassProperties();
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

    /// The mesh instance that made this object.
    IMeshInstance* GetParentEntity() override { return owner; }

    /// Removes the animation of that name; E_ITEM_NOT_FOUND when Ogre refuses.
    void RemoveAnimation(const std::string& name) override;
    /// Borrows the named skeleton's animations, scaled; E_ITEM_NOT_FOUND when Ogre refuses.
    void AddLinkedSkeletonAnimationSource(const std::string& skeletonName, float scale) override;
    /// A new tag point on the bone at the offset; E_INVALID_OPERATION when Ogre refuses.
    ITagPoint* CreateTagPointOnBone(IBone* bone, const TorvaneMath::CQuaternion& orientation,
                                    const TorvaneMath::CVector3& position) override;
    /// Gives the tag point back to Ogre; its API object goes with it. Code 5
    /// when Ogre refuses.
    void FreeTagPoint(ITagPoint* tagPoint) override;

    // ---- bones: creations make a new API object, lookups find or make it --
    /// A new bone of that name and handle; E_ALREADY_EXISTS when Ogre refuses.
    IBone* CreateBone(const std::string& name, unsigned short handle) override;
    /// A new bone of that name; E_ALREADY_EXISTS when Ogre refuses.
    IBone* CreateBone(const std::string& name) override;
    /// A new bone of that handle, without a name; E_ALREADY_EXISTS when Ogre
    /// refuses or another bone has no name.
    IBone* CreateBone(unsigned short handle) override;
    /// A new bone with the next free handle, without a name;
    /// E_INVALID_OPERATION when Ogre refuses or another bone has no name.
    IBone* CreateBone() override;
    /// The first root bone; E_ALREADY_EXISTS when there is none.
    IBone* GetRootBone() override;
    /// The bone of that name; E_ALREADY_EXISTS when there is none.
    IBone* GetBone(const std::string& name) override;
    /// The bone of that handle; E_ALREADY_EXISTS when there is none.
    IBone* GetBone(unsigned short handle) override;

    /// Brings the bones' derived transforms up to date.
    void UpdateTransforms() override { GetOgreObject()->_updateTransforms(); }
    /// The resource's size in bytes.
    unsigned int GetSize() override { return static_cast<unsigned int>(GetOgreObject()->getSize()); }

private:
    /// Wraps a bone Ogre has just made in a new API object.
    IBone* MadeBone(Ogre::Bone* bone);
    /// The API object of a bone Ogre found.
    IBone* FoundBone(Ogre::Bone* bone);

    IMeshInstance* owner;
};

}

#endif
