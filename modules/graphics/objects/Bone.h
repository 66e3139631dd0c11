#ifndef PRISMANE_BONE_H
#define PRISMANE_BONE_H

// The API object of a bone, and the node-like operations it shares with the
// tag point's (TagPoint.h): Ogre's tag point is a bone, so both forward them
// to Ogre's bone alike. Every operation reads or writes Ogre's bone at once.

#include "graphics/bridge/Wrapper.h"

#include <Core/ApiError.h>
#include <Core/PropertyTable.h>

#include <OGRE/OgreBone.h>

#include <string>

namespace TorvaneApi
{

class CSkeletonInstance;

/// Throws `code` naming `function` when a bone of `skeleton` has no name,
/// before a bone without a name is made: Ogre names such bones "" and only
/// asserts that no other bone has that name, which ends the process.
void RefuseSecondUnnamedBone(Ogre::Skeleton& skeleton, Core::CCoreException::ERROR_CODE code,
                             const std::string& function);
/// The skeleton (instance) that made `bone`, a bone or a tag point.
Ogre::Skeleton& SkeletonOf(Ogre::Bone& bone);

/// The operations a bone and a tag point answer alike. Operations that take
/// a space read GTS_PARENT and GTS_WORLD as such and any other value as
/// local. Callers hold the render section.
template <class I, class O>
class CBoneOperations : public CWrapper<I, O>
{
public:
    /// `className` names the class in failures ("TorvaneApi::CBone").
    CBoneOperations(O* bone, const FacadeRef& theFacade, const char* theClassName)
        : CWrapper<I, O>(bone, theFacade), className(theClassName)
    {
    }

    /// The world transform, scale included.
    TorvaneMath::CMatrix4 GetFullTransform() override;
    /// Marks the bone for a transform update, its parent too when asked.
    void NeedUpdate(bool forceParentUpdate) override { this->GetOgreObject()->needUpdate(forceParentUpdate); }
    /// The handle in the skeleton.
    unsigned short GetHandle() override { return this->GetOgreObject()->getHandle(); }
    /// Makes the current transform the binding pose.
    void SetBindingPose() override { this->GetOgreObject()->setBindingPose(); }
    /// Returns to the binding pose.
    void Reset() override { this->GetOgreObject()->reset(); }
    /// Sets whether code rather than animations moves the bone.
    void SetManuallyControlled(bool manual) override { this->GetOgreObject()->setManuallyControlled(manual); }
    /// True when code rather than animations moves the bone.
    bool IsManuallyControlled() override { return this->GetOgreObject()->isManuallyControlled(); }
    /// The inverse binding-pose world scale.
    TorvaneMath::CVector3 GetBindingPoseInverseScale() override;
    /// The inverse binding-pose world position.
    TorvaneMath::CVector3 GetBindingPoseInversePosition() override;
    /// The inverse binding-pose world orientation.
    TorvaneMath::CQuaternion GetBindingPoseInverseOrientation() override;

    // ---- local transform --------------------------------------------------
    /// The local orientation.
    TorvaneMath::CQuaternion GetOrientation() override;
    /// Sets the local orientation from w, x, y, z.
    void SetOrientation(float w, float x, float y, float z) override;
    /// Sets the local orientation, not normalised.
    void SetOrientation(const TorvaneMath::CQuaternion& orientation) override;
    /// Resets the local orientation to identity.
    void ResetOrientation() override { this->GetOgreObject()->resetOrientation(); }
    /// Sets the local position.
    void SetPosition(float x, float y, float z) override { SetPosition(TorvaneMath::CVector3(x, y, z)); }
    /// Sets the local position.
    void SetPosition(const TorvaneMath::CVector3& position) override;
    /// The local position.
    TorvaneMath::CVector3 GetPosition() override;
    /// Sets the local scale.
    void SetScale(float x, float y, float z) override { SetScale(TorvaneMath::CVector3(x, y, z)); }
    /// Sets the local scale.
    void SetScale(const TorvaneMath::CVector3& scale) override;
    /// The local scale.
    TorvaneMath::CVector3 GetScale() override;
    /// Sets whether the parent's orientation applies.
    void SetInheritOrientation(bool inherit) override { this->GetOgreObject()->setInheritOrientation(inherit); }
    /// True when the parent's orientation applies.
    bool GetInheritOrientation() override { return this->GetOgreObject()->getInheritOrientation(); }
    /// Sets whether the parent's scale applies.
    void SetInheritScale(bool inherit) override { this->GetOgreObject()->setInheritScale(inherit); }
    /// True when the parent's scale applies.
    bool GetInheritScale() override { return this->GetOgreObject()->getInheritScale(); }
    /// Multiplies the local scale by (x, y, z).
    void Scale(float x, float y, float z) override { this->GetOgreObject()->scale(x, y, z); }
    /// Multiplies the local scale by the vector.
    void Scale(const TorvaneMath::CVector3& scale) override;

    // ---- moves in a space ---------------------------------------------------
    /// Moves by (x, y, z) in the space.
    void Translate(float x, float y, float z, TRANSFORM_SPACE relativeTo) override;
    /// Moves by the vector in the space.
    void Translate(const TorvaneMath::CVector3& move, TRANSFORM_SPACE relativeTo) override;
    /// Turns about Z in the space.
    void Roll(const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo) override;
    /// Turns about X in the space.
    void Pitch(const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo) override;
    /// Turns about Y in the space.
    void Yaw(const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo) override;
    /// Turns by the quaternion in the space.
    void Rotate(const TorvaneMath::CQuaternion& rotation, TRANSFORM_SPACE relativeTo) override;
    /// Turns by the angle about the axis in the space.
    void Rotate(const TorvaneMath::CVector3& axis, const TorvaneMath::CRadian& angle,
                TRANSFORM_SPACE relativeTo) override;

    // ---- children and world transform -----------------------------------------
    /// Hangs the scene node below; E_ALREADY_EXISTS when it has a parent already.
    void AddChild(INode* child) override;
    /// Unhooks every child; none is destroyed.
    void RemoveAllChildren() override { this->GetOgreObject()->removeAllChildren(); }
    /// The world orientation.
    TorvaneMath::CQuaternion GetAbsoluteOrientation() override;
    /// The world position.
    TorvaneMath::CVector3 GetAbsolutePosition() override;
    /// The world scale.
    TorvaneMath::CVector3 GetAbsoluteScale() override;

protected:
    typedef Core::CPropertyTableBuilder<CBoneOperations> Builder;

    /// "Name" (writes ignored).
    static void NameRow(Builder& builder, const std::string& description);
    /// "Handle" (writes ignored).
    static void HandleRow(Builder& builder, unsigned int flags, const std::string& description);
    /// "Manually_controlled".
    static void ManualRow(Builder& builder, const std::string& description);
    /// The "Position", "Orientation" and "Scale" collections; `noun` names
    /// the object in their descriptions ("bone").
    static void TransformRows(Builder& builder, const std::string& noun);
    /// The "Orientation" collection (written as given, not normalised).
    static void OrientationRows(Builder& builder, const std::string& noun);
    /// A collection "X", "Y", "Z" over one vector of the bone.
    static void VectorRows(Builder& builder, const char* collection, const std::string& what,
                           Ogre::Vector3 (*get)(const O&), void (*set)(O&, const Ogre::Vector3&));

    /// The failure text of one of this class's operations.
    std::string Function(const char* operation) const { return Core::ApiFunction(className, operation); }

private:
    const char* className;
};

/// A bone of a mesh instance's skeleton, linked through the bone's node
/// bindings. It knows the skeleton instance's API object it came from.
class CBone : public CBoneOperations<IBone, Ogre::Bone>
{
public:
    /// The bone of `skeleton` (kept, not owned); the facade is the skeleton's.
    CBone(Ogre::Bone* bone, CSkeletonInstance* theSkeleton);

    /// The bone property table.
    static const Core::CPropertyTable& ClassProperties();
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

    /// The skeleton instance the bone came from.
    ISkeletonInstance* GetParent() override;
    /// The parent bone's API object; null when the parent is none or no bone.
    IBone* GetParentBone() override;
    /// A new child bone, without a name; E_ITEM_NOT_FOUND when Ogre refuses (a
    /// handle in use) or another bone of the skeleton has no name.
    IBone* CreateChild(unsigned short handle, const TorvaneMath::CVector3& translate,
                       const TorvaneMath::CQuaternion& rotate) override;

    // ---- children by kind: E_ITEM_NOT_FOUND for none of the asked kind ------------------
    /// The number of children that are tag points.
    unsigned short GetNumTagPoints() override;
    /// The number of children that are bones, tag points included.
    unsigned short GetNumBones() override;
    /// The child tag point of that name.
    ITagPoint* GetTagPoint(std::string name) override;
    /// The child tag point at that position.
    ITagPoint* GetTagPoint(unsigned short index) override;
    /// Unhooks the child tag point of that name and hands it out.
    ITagPoint* RemoveTagPoint(std::string name) override;
    /// Unhooks the child tag point of the given one's name and hands it out.
    ITagPoint* RemoveTagPoint(ITagPoint* tagPoint) override;
    /// Unhooks the child tag point at that position and hands it out.
    ITagPoint* RemoveTagPoint(unsigned short index) override;
    /// The child bone of that name.
    IBone* GetBone(std::string name) override;
    /// The child bone at that position.
    IBone* GetBone(unsigned short index) override;
    /// Unhooks the child bone of that name and hands it out.
    IBone* RemoveBone(std::string name) override;
    /// Unhooks the child bone of the given one's name and hands it out.
    IBone* RemoveBone(IBone* bone) override;
    /// Unhooks the child bone at that position and hands it out.
    IBone* RemoveBone(unsigned short index) override;

private:
    /// Which children a lookup accepts, and what it says when there is none.
    struct CChildKind
    {
        bool (*accepts)(Ogre::Node*);
        const char* noName;
        const char* noIndex;
    };
    static const CChildKind kBoneChildren;
    static const CChildKind kTagPointChildren;

    /// The child of that name, checked to be of the kind.
    Ogre::Bone* NamedChild(const std::string& name, const CChildKind& kind, const char* operation) const;
    /// The child at that position, checked to be of the kind.
    Ogre::Bone* ChildAt(unsigned short index, const CChildKind& kind, const char* operation) const;
    /// The API object of a bone found below this one.
    IBone* BoneApi(Ogre::Bone* bone);
    /// The API object of a tag point found below this one.
    ITagPoint* TagPointApi(Ogre::Bone* tagPoint);
    /// Counts the children that are of class K.
    template <class K>
    unsigned short CountChildren() const;

    CSkeletonInstance* skeleton;
};

}

#endif
