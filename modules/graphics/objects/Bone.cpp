/*
 * Puts bones and tag points of an Ogre skeleton behind the API's interfaces, forwarding each
 * operation to the wrapped Ogre object. The operations both kinds share are one template over an
 * interface and an Ogre type, instantiated here for the two pairs. Setters check their numbers
 * first and hand the check a lambda that names the operation for its error. The property rows are
 * built of lambdas that receive the bone, so one static table serves every CBone. CBone adds the
 * tree: a child is looked up by name or index, tested for its kind, and then turned into its API
 * object.
 */
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/Bone.h"

#include "graphics/bridge/ApiLink.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/Node.h"
#include "graphics/objects/SceneValueGuard.h"
#include "graphics/objects/SkeletonInstance.h"
#include "graphics/objects/TagPoint.h"

#include <Core/ApiError.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreSkeleton.h>
#include <OGRE/OgreTagPoint.h>

#include <string>

namespace TorvaneApi
{

namespace
{

using Prismane::FixedText;
using Prismane::kVectorAxes;
using Prismane::FromOgre;
using Prismane::ToOgre;

typedef Core::CPropertyTable T;

/// A float row's number, finite, or refused naming `function`.
float BoneReal(const std::string& text, const std::string& function)
{
    return Core::ValueGuard::FiniteText<float>(text, function);
}

}

// ---- the operations a bone and a tag point share ----------------------------

template <class I, class O>
TorvaneMath::CMatrix4 CBoneOperations<I, O>::GetFullTransform()
{
    // Ogre works the matrix out again here if the node has changed since the last read, so this
    // call can cost more than a plain getter.
    return FromOgre(this->GetOgreObject()->_getFullTransform());
}

// Ogre fixes the three inverse values when the binding pose is set, and moving the bone afterwards
// leaves them alone. Scale is kept as its reciprocal: a bone bound at a derived scale of 2 gives
// 0.5.
template <class I, class O>
TorvaneMath::CVector3 CBoneOperations<I, O>::GetBindingPoseInverseScale()
{
    return FromOgre(this->GetOgreObject()->_getBindingPoseInverseScale());
}

template <class I, class O>
TorvaneMath::CVector3 CBoneOperations<I, O>::GetBindingPoseInversePosition()
{
    // The derived position at binding time, negated: a bone bound at (0, 2, 0) gives (0, -2, 0).
    return FromOgre(this->GetOgreObject()->_getBindingPoseInversePosition());
}

template <class I, class O>
TorvaneMath::CQuaternion CBoneOperations<I, O>::GetBindingPoseInverseOrientation()
{
    return FromOgre(this->GetOgreObject()->_getBindingPoseInverseOrientation());
}

template <class I, class O>
TorvaneMath::CQuaternion CBoneOperations<I, O>::GetOrientation()
{
    return FromOgre(this->GetOgreObject()->getOrientation());
}

template <class I, class O>
void CBoneOperations<I, O>::SetOrientation(float w, float x, float y, float z)
{
    // The numbers come in the order w, x, y, z, while the property rows go X, Y, Z, W. The lambda
    // puts off building the operation's name until the check asks for it.
    this->GetOgreObject()->setOrientation(Prismane::Rotation(TorvaneMath::CQuaternion(w, x, y, z), [&] { return Function("SetOrientation"); }));
}

template <class I, class O>
void CBoneOperations<I, O>::SetOrientation(const TorvaneMath::CQuaternion& orientation)
{
    this->GetOgreObject()->setOrientation(Prismane::Rotation(orientation, [&] { return Function("SetOrientation"); }));
}

template <class I, class O>
void CBoneOperations<I, O>::SetPosition(const TorvaneMath::CVector3& position)
{
    this->GetOgreObject()->setPosition(Prismane::FiniteVector(position, [&] { return Function("SetPosition"); }));
}

template <class I, class O>
TorvaneMath::CVector3 CBoneOperations<I, O>::GetPosition()
{
    return FromOgre(this->GetOgreObject()->getPosition());
}

template <class I, class O>
void CBoneOperations<I, O>::SetScale(const TorvaneMath::CVector3& scale)
{
    this->GetOgreObject()->setScale(Prismane::FiniteVector(scale, [&] { return Function("SetScale"); }));
}

template <class I, class O>
TorvaneMath::CVector3 CBoneOperations<I, O>::GetScale()
{
    return FromOgre(this->GetOgreObject()->getScale());
}

template <class I, class O>
void CBoneOperations<I, O>::Scale(const TorvaneMath::CVector3& scale)
{
    // Multiplies the scale the bone has, axis by axis, where SetScale replaces it: a bone at (2,
    // 1, 1) scaled by (3, 1, 1) ends at (6, 1, 1).
    this->GetOgreObject()->scale(Prismane::FiniteVector(scale, [&] { return Function("Scale"); }));
}

template <class I, class O>
void CBoneOperations<I, O>::Translate(float x, float y, float z, TRANSFORM_SPACE relativeTo)
{
    // Adds to the present position; the space says along whose axes the move is measured.
    this->GetOgreObject()->translate(Prismane::FiniteVector(x, y, z, [&] { return Function("Translate"); }), ToOgre(relativeTo));
}

template <class I, class O>
void CBoneOperations<I, O>::Translate(const TorvaneMath::CVector3& move, TRANSFORM_SPACE relativeTo)
{
    this->GetOgreObject()->translate(Prismane::FiniteVector(move, [&] { return Function("Translate"); }), ToOgre(relativeTo));
}

// Ogre rolls about the Z axis, pitches about X and yaws about Y; the space says whose axes those
// are.
template <class I, class O>
void CBoneOperations<I, O>::Roll(const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo)
{
    this->GetOgreObject()->roll(Prismane::FiniteAngle(angle, [&] { return Function("Roll"); }), ToOgre(relativeTo));
}

template <class I, class O>
void CBoneOperations<I, O>::Pitch(const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo)
{
    this->GetOgreObject()->pitch(Prismane::FiniteAngle(angle, [&] { return Function("Pitch"); }), ToOgre(relativeTo));
}

template <class I, class O>
void CBoneOperations<I, O>::Yaw(const TorvaneMath::CRadian& angle, TRANSFORM_SPACE relativeTo)
{
    this->GetOgreObject()->yaw(Prismane::FiniteAngle(angle, [&] { return Function("Yaw"); }), ToOgre(relativeTo));
}

template <class I, class O>
void CBoneOperations<I, O>::Rotate(const TorvaneMath::CQuaternion& rotation, TRANSFORM_SPACE relativeTo)
{
    // Ogre multiplies the turn onto the present orientation, on the right in local space and on
    // the left in parent space, so the order of several turns changes the result.
    this->GetOgreObject()->rotate(Prismane::Rotation(rotation, [&] { return Function("Rotate"); }), ToOgre(relativeTo));
}

template <class I, class O>
void CBoneOperations<I, O>::Rotate(const TorvaneMath::CVector3& axis, const TorvaneMath::CRadian& angle,
                                   TRANSFORM_SPACE relativeTo)
{
    // Axis and angle are both checked before Ogre's rotate runs, so a check that throws leaves the
    // orientation as it was.
    this->GetOgreObject()->rotate(Prismane::DirectionVector(axis, [&] { return Function("Rotate"); }),
                                  Prismane::FiniteAngle(angle, [&] { return Function("Rotate"); }), ToOgre(relativeTo));
}

template <class I, class O>
void CBoneOperations<I, O>::AddChild(INode* child)
{
    // The interface pointer says nothing of the class behind it, and the Ogre node can be reached
    // only through a CNode. The cast also gives null for a null child, so that is refused below as
    // well.
    CNode* node = dynamic_cast<CNode*>(child);
    if (node == nullptr)
        Core::ThrowApiError(Core::E_ALREADY_EXISTS, "Not a node of the graphics module", Function("AddChild"),
                            Core::kGraphicsApiSource, __LINE__);
    // Ogre throws when the child already has a parent; the caller then sees the same error code as
    // for a foreign node.
    Prismane::TranslateOgreErrors(Core::E_ALREADY_EXISTS, Function("AddChild"),
                                  [&] { this->GetOgreObject()->addChild(node->GetOgreObject()); });
}

template <class I, class O>
TorvaneMath::CQuaternion CBoneOperations<I, O>::GetAbsoluteOrientation()
{
    // The absolute getters read Ogre's derived values, which combine the bone's own transform with
    // those of its parents. Ogre brings them up to date on reading when a parent has moved.
    return FromOgre(this->GetOgreObject()->_getDerivedOrientation());
}

template <class I, class O>
TorvaneMath::CVector3 CBoneOperations<I, O>::GetAbsolutePosition()
{
    return FromOgre(this->GetOgreObject()->_getDerivedPosition());
}

template <class I, class O>
TorvaneMath::CVector3 CBoneOperations<I, O>::GetAbsoluteScale()
{
    return FromOgre(this->GetOgreObject()->_getDerivedScale());
}

// ---- the rows a bone and a tag point share ------------------------------------

template <class I, class O>
void CBoneOperations<I, O>::NameRow(Builder& builder, const std::string& description)
{
    // The null in the setter's place goes with the read-only flag: there is no code to rename a
    // bone through its property.
    builder.Linked("Name", Core::CPT_STRING, T::READ_ONLY, description,
                   [](CBoneOperations& bone) { return bone.GetOgreObject()->getName(); }, nullptr);
}

// The flags are left to the caller so that each class can set them for its own table; the row has
// no setter whichever flags it gets.
template <class I, class O>
void CBoneOperations<I, O>::HandleRow(Builder& builder, unsigned int flags, const std::string& description)
{
    builder.Linked("Handle", Core::CPT_INT, flags, description,
                   [](CBoneOperations& bone) { return Core::PropertyText::FromNumber(bone.GetOgreObject()->getHandle()); },
                   nullptr);
}

template <class I, class O>
void CBoneOperations<I, O>::ManualRow(Builder& builder, const std::string& description)
{
    builder
        .Linked("Manually_controlled", Core::CPT_BOOL, T::WRITABLE, description,
                [](CBoneOperations& bone) {
                    return Core::PropertyText::FromBool(bone.GetOgreObject()->isManuallyControlled());
                },
                [](CBoneOperations& bone, const std::string& text) {
                    bone.GetOgreObject()->setManuallyControlled(Core::PropertyText::ToBool(text));
                })
        .Options({"False", "True"});
}

// The lambdas outlive this call inside the table and keep `collection` as a bare pointer, so it
// has to be a string literal or something else that lasts as long. `what` is used only while the
// rows are built, so a temporary will do.
template <class I, class O>
void CBoneOperations<I, O>::VectorRows(Builder& builder, const char* collection, const std::string& what,
                                       Ogre::Vector3 (*get)(const O&), void (*set)(O&, const Ogre::Vector3&))
{
    builder.Collection(collection);
    for (int axis = 0; axis < 3; ++axis)
        builder.Linked(
            kVectorAxes[axis], Core::CPT_FLOAT, T::WRITABLE,
            std::string("The ") + kVectorAxes[axis] + " axis value of the " + what,
            [get, axis](CBoneOperations& bone) { return FixedText(get(*bone.GetOgreObject())[axis]); },
            [get, set, collection, axis](CBoneOperations& bone, const std::string& text) {
                // Ogre takes the vector as a whole, so the other two axes are read back and
                // written again unchanged: "5" written to the second row of (1, 2, 3) sets (1, 5,
                // 3).
                Ogre::Vector3 value = get(*bone.GetOgreObject());
                // The error names the row by collection and axis. Parsing comes before the set, so
                // a refused text changes nothing on the bone.
                value[axis] = BoneReal(text, bone.Function((std::string(collection) + "_" + kVectorAxes[axis]).c_str()));
                set(*bone.GetOgreObject(), value);
            });
    builder.EndCollection();
}

template <class I, class O>
void CBoneOperations<I, O>::TransformRows(Builder& builder, const std::string& noun)
{
    // Lambdas without captures turn into the plain function pointers VectorRows takes. They return
    // the vector by value, though Ogre's getter gives a reference, and settle which overload of
    // the setter is meant.
    VectorRows(
        builder, "Position", noun + " position", [](const O& bone) { return bone.getPosition(); },
        [](O& bone, const Ogre::Vector3& value) { bone.setPosition(value); });
    OrientationRows(builder, noun);
    VectorRows(
        builder, "Scale", noun + " scale", [](const O& bone) { return bone.getScale(); },
        [](O& bone, const Ogre::Vector3& value) { bone.setScale(value); });
}

template <class I, class O>
void CBoneOperations<I, O>::OrientationRows(Builder& builder, const std::string& noun)
{
    // Pairs each row's name with the quaternion member it reads and writes, so one loop makes all
    // four rows. The order here is the order of the rows in the table.
    static const struct
    {
        const char* name;
        Ogre::Real Ogre::Quaternion::*component;
        const char* what;
    } rows[] = {{"X", &Ogre::Quaternion::x, "X axis"},
                {"Y", &Ogre::Quaternion::y, "Y axis"},
                {"Z", &Ogre::Quaternion::z, "Z axis"},
                {"W", &Ogre::Quaternion::w, "W angle"}};
    builder.Collection("Orientation");
    for (const auto& row : rows)
    {
        // The lambdas below copy these two pointers and so do not depend on the loop's variable.
        Ogre::Real Ogre::Quaternion::*component = row.component;
        const char* name = row.name;
        // Written as given: the bone keeps an orientation that is not
        // normalised; Ogre normalises it by its length, so not all zero.
        builder.Linked(
            row.name, Core::CPT_FLOAT, T::READ_ONLY, std::string("The ") + row.what + " value of the " + noun +
                                                         " orientation",
            [component](CBoneOperations& bone) {
                return FixedText(bone.GetOgreObject()->getOrientation().*component);
            },
            [component, name](CBoneOperations& bone, const std::string& text) {
                const std::string function = bone.Function((std::string("Orientation_") + name).c_str());
                // One component is replaced and the other three stay as Ogre holds them.
                Ogre::Quaternion orientation = bone.GetOgreObject()->getOrientation();
                orientation.*component = BoneReal(text, function);
                // The check needs the whole quaternion, since one component can be harmless alone
                // and not with the rest: writing W as 0 on the identity (1, 0, 0, 0) would leave
                // four zeros, which have no length to normalise by.
                Core::ValueGuard::CheckQuaternion(orientation.w, orientation.x, orientation.y, orientation.z, function);
                bone.GetOgreObject()->setOrientation(orientation);
            });
    }
    builder.EndCollection();
}

// The template's bodies are in this source file, so other files link against these two
// instantiations. A further pair of interface and Ogre type needs its own line here.
template class CBoneOperations<IBone, Ogre::Bone>;
template class CBoneOperations<ITagPoint, Ogre::TagPoint>;

// Meant to be called before Ogre is asked for the new bone, so that a refusal leaves the skeleton
// as it was. The caller picks the error code, to match what its own operation reports.
void RefuseSecondUnnamedBone(Ogre::Skeleton& skeleton, Core::CCoreException::ERROR_CODE code,
                             const std::string& function)
{
    if (skeleton.hasBone(""))
        Core::ThrowApiError(code, "The skeleton has a bone without a name already", function,
                            Core::kGraphicsApiSource, __LINE__);
}

namespace
{

/// Ogre's bone keeps its maker to itself; a pointer to that member, formed
/// where it is accessible, reads it from any bone.
struct CBoneCreatorAccess : Ogre::Bone
{
    // The member has to be named through the derived struct: C++ refuses a pointer to a protected
    // member formed through the base's name. The pointer's type is still that of a member of
    // Ogre::Bone, so it applies to bones that are not of this struct.
    static constexpr Ogre::Skeleton* Ogre::Bone::*creator = &CBoneCreatorAccess::mCreator;
};

}

// The creator is dereferenced unchecked, so the bone must have been made by a skeleton.
Ogre::Skeleton& SkeletonOf(Ogre::Bone& bone) { return *(bone.*CBoneCreatorAccess::creator); }

// ---- the bone --------------------------------------------------------------------

namespace
{

// Ogre::TagPoint derives from Ogre::Bone, so a tag point passes this test too; IsTagPoint is the
// narrower one. Both answer false for null.
bool IsBone(Ogre::Node* node) { return dynamic_cast<Ogre::Bone*>(node) != nullptr; }

bool IsTagPoint(Ogre::Node* node) { return dynamic_cast<Ogre::TagPoint*>(node) != nullptr; }

}

// The values go by position: the test, the message for a failed lookup by name, then the one for a
// failed lookup by index. NamedChild and ChildAt use them so.
const CBone::CChildKind CBone::kBoneChildren = {IsBone,
                                                "There is no bone with the specified name attached to this bone",
                                                "There is no bone with the specified index attached to this bone"};

const CBone::CChildKind CBone::kTagPointChildren = {
    IsTagPoint, "There is no tag point with the specified name attached to this bone",
    "There is no tag point with the specified index attached to this bone"};

// A null skeleton is allowed: the bone then gets an empty facade reference and GetParent answers
// null. The pointer is passed on to the bone objects made through this one.
CBone::CBone(Ogre::Bone* bone, CSkeletonInstance* theSkeleton)
    : CBoneOperations(bone, theSkeleton != nullptr ? theSkeleton->GetFacadeRef() : FacadeRef(), "TorvaneApi::CBone"),
      skeleton(theSkeleton)
{
}

const Core::CPropertyTable& CBone::ClassProperties()
{
    // Built on the first call and kept from then on; C++ makes the initialisation of a local
    // static run once even when threads meet here.
    static const Core::CPropertyTable table = [] {
        Builder builder("TorvaneApi::CBone", Core::kGraphicsApiSource);
        NameRow(builder, "The name of the bone");
        HandleRow(builder, T::READ_ONLY, "The internal handle defining this bone");
        ManualRow(builder, "Tells whether or not this bone is manually controlled by code. If this is true then the "
                           "bone will not be updated when the animation is updated but the user will have the "
                           "control when to update and when not");
        TransformRows(builder, "bone");
        return builder.Build();
    }();
    return table;
}

ISkeletonInstance* CBone::GetParent() { return skeleton; }

// Null for a root bone, and equally for a parent that is not a bone, since the cast answers null
// in both cases.
IBone* CBone::GetParentBone()
{
    Ogre::Node* parent = Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, Function("GetParentBone"),
                                                       [&] { return GetOgreObject()->getParent(); });
    Ogre::Bone* bone = dynamic_cast<Ogre::Bone*>(parent);
    return bone != nullptr ? BoneApi(bone) : nullptr;
}

IBone* CBone::CreateChild(unsigned short handle, const TorvaneMath::CVector3& translate,
                          const TorvaneMath::CQuaternion& rotate)
{
    // Has to come before createChild, which would already have added the bone to the skeleton.
    RefuseSecondUnnamedBone(SkeletonOf(*GetOgreObject()), Core::E_ITEM_NOT_FOUND, Function("CreateChild"));
    Ogre::Bone* child = Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, Function("CreateChild"), [&] {
        // Ogre refuses a handle that its skeleton already uses, and that error is translated here
        // too. The position and rotation are checked while the arguments are formed, before Ogre
        // makes anything.
        return GetOgreObject()->createChild(handle, Prismane::FiniteVector(translate, [&] { return Function("CreateChild"); }),
                                            Prismane::Rotation(rotate, [&] { return Function("CreateChild"); }));
    });
    CBone* made = new CBone(child, skeleton);
    // Ties the new API object to the Ogre bone through its user bindings, so that the object can
    // be reached again from the Ogre side.
    Prismane::SetApiLink(child->getUserObjectBindings(), made);
    return made;
}

template <class K>
unsigned short CBone::CountChildren() const
{
    // Ogre keeps all children in one list, so counting a kind means walking it. With two plain
    // bones and one tag point attached, the count for Ogre::TagPoint is 1 and for Ogre::Bone 3, as
    // a tag point is a bone to the cast.
    unsigned short count = 0;
    for (unsigned short index = 0; index < GetOgreObject()->numChildren(); ++index)
        if (dynamic_cast<K*>(GetOgreObject()->getChild(index)) != nullptr)
            ++count;
    return count;
}

unsigned short CBone::GetNumTagPoints() { return CountChildren<Ogre::TagPoint>(); }

unsigned short CBone::GetNumBones() { return CountChildren<Ogre::Bone>(); }

// Fails in two ways under one error code: Ogre throws when no child has the name, and a child of
// the wrong kind is refused with the kind's own message.
Ogre::Bone* CBone::NamedChild(const std::string& name, const CChildKind& kind, const char* operation) const
{
    Ogre::Node* child = Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, Function(operation),
                                                      [&] { return GetOgreObject()->getChild(name); });
    if (!kind.accepts(child))
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, kind.noName, Function(operation), Core::kGraphicsApiSource,
                            __LINE__);
    // The cast needs no check of its own: both kinds' tests accept nothing but an Ogre::Bone or a
    // class derived from it.
    return static_cast<Ogre::Bone*>(child);
}

// The index counts children of every kind, not those of the wanted one. With a bone at 0 and a tag
// point at 1, GetTagPoint(1) finds the tag point and GetTagPoint(0) is refused.
Ogre::Bone* CBone::ChildAt(unsigned short index, const CChildKind& kind, const char* operation) const
{
    // Ogre answers null past the last child.
    Ogre::Node* child = index < GetOgreObject()->numChildren() ? GetOgreObject()->getChild(index) : nullptr;
    if (child == nullptr || !kind.accepts(child))
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, kind.noIndex, Function(operation), Core::kGraphicsApiSource,
                            __LINE__);
    return static_cast<Ogre::Bone*>(child);
}

// Hands on this bone's skeleton for the case that an object must be made, so the bone passed in
// has to belong to the same skeleton.
IBone* CBone::BoneApi(Ogre::Bone* bone) { return Prismane::FindOrMake<CBone>(bone, skeleton); }

ITagPoint* CBone::TagPointApi(Ogre::Bone* tagPoint)
{
    // The cast is unchecked: the pointer must come from a lookup with kTagPointChildren, as it
    // does in the callers here. Any other bone would be undefined behaviour.
    return Prismane::FindOrMake<CTagPoint>(static_cast<Ogre::TagPoint*>(tagPoint), GetFacadeRef());
}

ITagPoint* CBone::GetTagPoint(std::string name)
{
    return TagPointApi(NamedChild(name, kTagPointChildren, "GetTagPoint"));
}

ITagPoint* CBone::GetTagPoint(unsigned short index)
{
    return TagPointApi(ChildAt(index, kTagPointChildren, "GetTagPoint"));
}

ITagPoint* CBone::RemoveTagPoint(std::string name)
{
    // Looked up before the removal, because afterwards this bone no longer lists the child and the
    // name would not find it.
    Ogre::Bone* child = NamedChild(name, kTagPointChildren, "RemoveTagPoint");
    // Ogre's removeChild detaches the node without destroying it, so the object returned still
    // stands for a living tag point.
    GetOgreObject()->removeChild(child);
    return TagPointApi(child);
}

// The pointer must not be null, as its name is read at once. The name then decides which child
// goes, so the tag point has to be attached to this bone.
ITagPoint* CBone::RemoveTagPoint(ITagPoint* tagPoint) { return RemoveTagPoint(tagPoint->GetName()); }

ITagPoint* CBone::RemoveTagPoint(unsigned short index)
{
    Ogre::Bone* child = ChildAt(index, kTagPointChildren, "RemoveTagPoint");
    // Later children may change their index once one is removed, so an index found earlier should
    // not be used again after this.
    GetOgreObject()->removeChild(child);
    return TagPointApi(child);
}

IBone* CBone::GetBone(std::string name) { return BoneApi(NamedChild(name, kBoneChildren, "GetBone")); }

IBone* CBone::GetBone(unsigned short index) { return BoneApi(ChildAt(index, kBoneChildren, "GetBone")); }

IBone* CBone::RemoveBone(std::string name)
{
    Ogre::Bone* child = NamedChild(name, kBoneChildren, "RemoveBone");
    // The bone leaves this parent but still belongs to its skeleton, which is why BoneApi can go
    // on using the same skeleton pointer.
    GetOgreObject()->removeChild(child);
    return BoneApi(child);
}

// Works by name like its tag point counterpart: null is not allowed, and a bone that is no child
// here ends in the failed name lookup unless a child shares its name.
IBone* CBone::RemoveBone(IBone* bone) { return RemoveBone(bone->GetName()); }

IBone* CBone::RemoveBone(unsigned short index)
{
    Ogre::Bone* child = ChildAt(index, kBoneChildren, "RemoveBone");
    GetOgreObject()->removeChild(child);
    return BoneApi(child);
}

}
