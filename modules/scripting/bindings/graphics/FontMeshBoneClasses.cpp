// Bones, tag points and skeleton instances. A tag point is no bone to the
// interfaces, yet both offer the same transform operations under the same
// names: one entry block serves both classes, and each adds its own.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/CoreEntries.h"
#include "scripting/bindings/graphics/FontMeshParts.h"

#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>

#include <string>

namespace Quillex
{

// Named so that no helper meets another unit's in a unity build.
namespace FontMesh
{

namespace
{

using luabind::class_;
using TorvaneApi::IBone;
using TorvaneApi::ISkeletonInstance;
using TorvaneApi::ITagPoint;
using TorvaneApi::TRANSFORM_SPACE;
using TorvaneMath::CQuaternion;
using TorvaneMath::CRadian;
using TorvaneMath::CVector3;

/// The transform overloads bones and tag points share, picked by their
/// parameters.
template <class Class>
struct CTransformOverloads
{
    // Describes bones, tag points and skeleton instances to luabind and registers them in that
    // order. The pose, transform and world blocks are templates over the bound class, so one text
    // produces the entries of both IBone and ITagPoint, with CTransformOverloads supplying the
    // matching member pointer types. The builders run these blocks on one local description, add
    // what only their class has, and return it. Skeleton instances take the resource block from
    // FontMeshParts.h instead. Registration itself happens only in BindFontMeshBoneClasses.
    typedef void (Class::*FromQuaternion)(const CQuaternion&);
    // Four numbers select this form and a single quaternion the one above, so SetOrientation is
    // resolved by argument count alone.
    typedef void (Class::*FromFourFloats)(float, float, float, float);
    // Serves SetPosition, SetScale and Scale alike, since the three share one parameter list; so
    // does FromThreeFloats. If one of them changes its signature, it needs an alias of its own.
    typedef void (Class::*FromVector)(const CVector3&);
    typedef void (Class::*FromThreeFloats)(float, float, float);
    // The space has to be passed from Lua even if the C++ declaration gives it a default, because
    // a member pointer carries none. Translate therefore takes two arguments in this form and four
    // in the float form.
    typedef void (Class::*MoveByVector)(const CVector3&, TRANSFORM_SPACE);
    typedef void (Class::*MoveByThreeFloats)(float, float, float, TRANSFORM_SPACE);
    // Rotate takes three arguments here and two in the quaternion form. The angle is a CRadian
    // object, not a bare number.
    typedef void (Class::*TurnAboutAxis)(const CVector3&, const CRadian&, TRANSFORM_SPACE);
    typedef void (Class::*TurnByQuaternion)(const CQuaternion&, TRANSFORM_SPACE);
};

/// Handle, binding pose and control entries of a bone or tag point.
template <class Class>
void DefPoseEntries(class_<Class>& bound)
{
    // GetName comes from Core::CBase, so Class has to derive from it. DefResourceEntries lists
    // GetName too; a class should take only one of the two blocks, or the name is registered twice
    // with equal parameters and a call cannot choose between them.
    bound.def("NeedUpdate", &Class::NeedUpdate)
        .def("GetHandle", &Class::GetHandle)
        .def("CreateChild", &Class::CreateChild)
        .def("SetBindingPose", &Class::SetBindingPose)
        .def("Reset", &Class::Reset)
        .def("SetManuallyControlled", &Class::SetManuallyControlled)
        .def("IsManuallyControlled", &Class::IsManuallyControlled)
        .def("GetBindingPoseInverseScale", &Class::GetBindingPoseInverseScale)
        .def("GetBindingPoseInversePosition", &Class::GetBindingPoseInversePosition)
        .def("GetBindingPoseInverseOrientation", &Class::GetBindingPoseInverseOrientation)
        .def("GetName", &Core::CBase::GetName);
}

/// Local placement, inheritance and motion entries of a bone or tag point.
template <class Class>
void DefTransformEntries(class_<Class>& bound)
{
    // Class is a template parameter, so the members of Overloads are dependent names and the casts
    // below need typename to treat them as types.
    typedef CTransformOverloads<Class> Overloads;
    bound.def("GetOrientation", &Class::GetOrientation)
        .def("SetOrientation", static_cast<typename Overloads::FromQuaternion>(&Class::SetOrientation))
        .def("SetOrientation", static_cast<typename Overloads::FromFourFloats>(&Class::SetOrientation))
        .def("ResetOrientation", &Class::ResetOrientation)
        .def("SetPosition", static_cast<typename Overloads::FromVector>(&Class::SetPosition))
        .def("SetPosition", static_cast<typename Overloads::FromThreeFloats>(&Class::SetPosition))
        .def("GetPosition", &Class::GetPosition)
        .def("SetScale", static_cast<typename Overloads::FromVector>(&Class::SetScale))
        .def("SetScale", static_cast<typename Overloads::FromThreeFloats>(&Class::SetScale))
        .def("GetScale", &Class::GetScale)
        .def("SetInheritOrientation", &Class::SetInheritOrientation)
        .def("GetInheritOrientation", &Class::GetInheritOrientation)
        .def("SetInheritScale", &Class::SetInheritScale)
        .def("GetInheritScale", &Class::GetInheritScale)
        .def("Scale", static_cast<typename Overloads::FromVector>(&Class::Scale))
        .def("Scale", static_cast<typename Overloads::FromThreeFloats>(&Class::Scale))
        .def("Translate", static_cast<typename Overloads::MoveByVector>(&Class::Translate))
        .def("Translate", static_cast<typename Overloads::MoveByThreeFloats>(&Class::Translate))
        .def("Roll", &Class::Roll)
        .def("Pitch", &Class::Pitch)
        .def("Yaw", &Class::Yaw)
        .def("Rotate", static_cast<typename Overloads::TurnAboutAxis>(&Class::Rotate))
        .def("Rotate", static_cast<typename Overloads::TurnByQuaternion>(&Class::Rotate))
        .def("AddChild", &Class::AddChild);
}

/// Child removal and world placement entries of a bone or tag point.
template <class Class>
void DefWorldEntries(class_<Class>& bound)
{
    // RemoveAllChildren is the only removal both classes share; taking out a single child by
    // number, name or object is bound for bones alone, in DefBoneChildEntries.
    bound.def("RemoveAllChildren", &Class::RemoveAllChildren)
        .def("GetAbsoluteOrientation", &Class::GetAbsoluteOrientation)
        .def("GetAbsolutePosition", &Class::GetAbsolutePosition)
        .def("GetAbsoluteScale", &Class::GetAbsoluteScale);
}

/// The overloads of the bone's child look-ups, picked by their parameters.
namespace BoneOverloads
{
// The three tag point aliases serve GetTagPoint by number or name and RemoveTagPoint by number,
// name or object. For example, bone:RemoveTagPoint(2) goes by index and
// bone:RemoveTagPoint("grip") by name.
typedef ITagPoint* (IBone::*TagPointByIndex)(unsigned short);
// The string is taken by value, unlike the names in SkeletonInstanceOverloads. A cast has to
// repeat the declared parameter type exactly; const std::string& would match no overload and fail
// to compile.
typedef ITagPoint* (IBone::*TagPointByName)(std::string);
// Luabind turns nil into a null pointer, and of the three removal forms only this one accepts it,
// so RemoveTagPoint(nil) reaches the operation with null.
typedef ITagPoint* (IBone::*TagPointByObject)(ITagPoint*);
typedef IBone* (IBone::*BoneByIndex)(unsigned short);
typedef IBone* (IBone::*BoneByName)(std::string);
typedef IBone* (IBone::*BoneByObject)(IBone*);
}

/// The child tag point and child bone entries of a bone.
void DefBoneChildEntries(class_<IBone>& bound)
{
    using namespace BoneOverloads;
    // Look-ups and removals hand back raw pointers that Lua does not own. A script variable
    // holding a bone or tag point does not extend its life.
    bound.def("GetNumTagPoints", &IBone::GetNumTagPoints)
        .def("GetNumBones", &IBone::GetNumBones)
        .def("GetParentBone", &IBone::GetParentBone)
        .def("GetTagPoint", static_cast<TagPointByIndex>(&IBone::GetTagPoint))
        .def("GetTagPoint", static_cast<TagPointByName>(&IBone::GetTagPoint))
        .def("RemoveTagPoint", static_cast<TagPointByName>(&IBone::RemoveTagPoint))
        .def("RemoveTagPoint", static_cast<TagPointByObject>(&IBone::RemoveTagPoint))
        .def("RemoveTagPoint", static_cast<TagPointByIndex>(&IBone::RemoveTagPoint))
        .def("GetBone", static_cast<BoneByIndex>(&IBone::GetBone))
        .def("GetBone", static_cast<BoneByName>(&IBone::GetBone))
        .def("RemoveBone", static_cast<BoneByName>(&IBone::RemoveBone))
        .def("RemoveBone", static_cast<BoneByObject>(&IBone::RemoveBone))
        .def("RemoveBone", static_cast<BoneByIndex>(&IBone::RemoveBone));
}

class_<IBone> BoneClass()
{
    class_<IBone> bound("IBone");
    // Kept out of the shared blocks, so GetParent exists in Lua for bones but not for tag points,
    // whose owner is asked for through GetParentEntity.
    bound.def("GetParent", &IBone::GetParent);
    DefPoseEntries(bound);
    DefTransformEntries(bound);
    DefWorldEntries(bound);
    // The signatures added here name ITagPoint before that class is registered. This works because
    // luabind looks a class up when a call converts a value, not when the entry is defined.
    DefBoneChildEntries(bound);
    DefPropertyValueEntries(bound);
    return bound;
}

/// One `SetChildObject` operation of the tag point, by the kind it carries.
template <class Child>
using SetChild = void (ITagPoint::*)(Child*);

/// The owner and carried-object entries of a tag point; the extended
/// particle system's form has no Lua class to take its argument from.
void DefTagPointOwnerEntries(class_<ITagPoint>& bound)
{
    using namespace TorvaneApi;
    // SetChildObject has eight forms that differ only in the pointer type. As the Lua classes are
    // unrelated, the class of the argument picks the form: a light fits only the ILight one. nil
    // fits all eight equally, so luabind reports an ambiguous call instead of passing null. A new
    // kind of child needs its own line here and a registered Lua class.
    bound.def("GetParentEntity", &ITagPoint::GetParentEntity)
        .def("SetParentEntity", &ITagPoint::SetParentEntity)
        .def("SetChildObject", static_cast<SetChild<IMeshInstance>>(&ITagPoint::SetChildObject))
        .def("SetChildObject", static_cast<SetChild<IBillboardChain>>(&ITagPoint::SetChildObject))
        .def("SetChildObject", static_cast<SetChild<IRibbonTrail>>(&ITagPoint::SetChildObject))
        .def("SetChildObject", static_cast<SetChild<ILight>>(&ITagPoint::SetChildObject))
        .def("SetChildObject", static_cast<SetChild<ICamera>>(&ITagPoint::SetChildObject))
        .def("SetChildObject", static_cast<SetChild<IProjector>>(&ITagPoint::SetChildObject))
        .def("SetChildObject", static_cast<SetChild<IBillboardSet>>(&ITagPoint::SetChildObject))
        .def("SetChildObject", static_cast<SetChild<IParticleSystem>>(&ITagPoint::SetChildObject))
        .def("UpdateFromParent", &ITagPoint::UpdateFromParent);
}

class_<ITagPoint> TagPointClass()
{
    class_<ITagPoint> bound("ITagPoint");
    DefTagPointOwnerEntries(bound);
    DefPoseEntries(bound);
    DefTransformEntries(bound);
    // Only tag points list NumChildren; a bone offers GetNumTagPoints and GetNumBones instead, one
    // count for each kind of child.
    bound.def("NumChildren", &ITagPoint::NumChildren);
    DefWorldEntries(bound);
    DefPropertyValueEntries(bound);
    return bound;
}

/// The overloads of the skeleton instance, picked by their parameters.
namespace SkeletonInstanceOverloads
{
// The four creation forms are separated by count and type: CreateBone(), CreateBone(7),
// CreateBone("hand") and CreateBone("hand", 7). With both values the name comes first; the reverse
// order matches no form.
typedef IBone* (ISkeletonInstance::*CreateUnnamed)();
typedef IBone* (ISkeletonInstance::*CreateByHandle)(unsigned short);
typedef IBone* (ISkeletonInstance::*CreateByName)(const std::string&);
typedef IBone* (ISkeletonInstance::*CreateByNameAndHandle)(const std::string&, unsigned short);
// Identical in type to CreateByHandle; the def line decides between GetBone and CreateBone by the
// operation it names.
typedef IBone* (ISkeletonInstance::*BoneByHandle)(unsigned short);
typedef IBone* (ISkeletonInstance::*BoneByName)(const std::string&);
}

/// Animation, tag point and bone entries of a skeleton instance.
void DefSkeletonInstanceEntries(class_<ISkeletonInstance>& bound)
{
    using namespace SkeletonInstanceOverloads;
    // The bones CreateBone returns are not adopted by Lua, so dropping the script's reference
    // leaves them in place.
    bound.def("GetParentEntity", &ISkeletonInstance::GetParentEntity)
        .def("GetNumAnimations", &ISkeletonInstance::GetNumAnimations)
        .def("GetAnimation", &ISkeletonInstance::GetAnimation)
        .def("CreateAnimation", &ISkeletonInstance::CreateAnimation)
        .def("CreateTagPointOnBone", &ISkeletonInstance::CreateTagPointOnBone)
        .def("FreeTagPoint", &ISkeletonInstance::FreeTagPoint)
        .def("AddLinkedSkeletonAnimationSource", &ISkeletonInstance::AddLinkedSkeletonAnimationSource)
        .def("RemoveAllLinkedSkeletonAnimationSources", &ISkeletonInstance::RemoveAllLinkedSkeletonAnimationSources)
        .def("CreateBone", static_cast<CreateUnnamed>(&ISkeletonInstance::CreateBone))
        .def("CreateBone", static_cast<CreateByHandle>(&ISkeletonInstance::CreateBone))
        .def("CreateBone", static_cast<CreateByName>(&ISkeletonInstance::CreateBone))
        .def("CreateBone", static_cast<CreateByNameAndHandle>(&ISkeletonInstance::CreateBone))
        .def("GetNumBones", &ISkeletonInstance::GetNumBones)
        .def("GetRootBone", &ISkeletonInstance::GetRootBone)
        .def("GetBone", static_cast<BoneByHandle>(&ISkeletonInstance::GetBone))
        .def("GetBone", static_cast<BoneByName>(&ISkeletonInstance::GetBone))
        .def("SetBindingPose", &ISkeletonInstance::SetBindingPose)
        .def("Reset", &ISkeletonInstance::Reset)
        .def("HasAnimation", &ISkeletonInstance::HasAnimation)
        .def("SetBlendMode", &ISkeletonInstance::SetBlendMode)
        .def("UpdateTransforms", &ISkeletonInstance::UpdateTransforms)
        .def("OptimiseAllAnimations", &ISkeletonInstance::OptimiseAllAnimations)
        .def("GetManualBonesDirty", &ISkeletonInstance::GetManualBonesDirty)
        .def("HasManualBones", &ISkeletonInstance::HasManualBones);
}

class_<ISkeletonInstance> SkeletonInstanceClass()
{
    class_<ISkeletonInstance> bound("ISkeletonInstance");
    DefSkeletonInstanceEntries(bound);
    // GetSize is not part of the shared resource block, and the font, skeleton, mesh and
    // compositor classes do not list it. Moving it into the block would require it of them all.
    bound.def("GetSize", &ISkeletonInstance::GetSize);
    DefResourceEntries(bound, "IsManuallyLoaded", &ISkeletonInstance::IsManuallyLoaded);
    return bound;
}

}

}

// Called at the end of BindFontMeshAndSkeletonClasses, after the exception handler step and the
// mesh and skeleton registrations.
void BindFontMeshBoneClasses(lua_State* state)
{
    using namespace FontMesh;
    // The order of the three is free as far as the definitions go, but all must be registered
    // before a script runs: a bone's GetTagPoint needs ITagPoint, and a skeleton instance's
    // GetBone needs IBone.
    luabind::module(state)[BoneClass()];
    luabind::module(state)[TagPointClass()];
    luabind::module(state)[SkeletonInstanceClass()];
}

}
