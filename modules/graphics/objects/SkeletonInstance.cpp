/*
 * Serves the skeleton of one mesh instance: its property table, its bones and the tag points
 * attached to them. Calls check what they are given, run the Ogre operation with its exceptions
 * translated into API errors, and wrap a resulting bone or tag point in an API object. These API
 * objects hang on the Ogre object's user bindings, which is how a later lookup finds a bone's
 * object again and how freeing a tag point releases its own. New bones go through MadeBone and
 * existing ones through FoundBone.
 */
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/SkeletonInstance.h"

#include "graphics/bridge/ApiLink.h"
#include "graphics/bridge/Converters.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/Bone.h"
#include "graphics/objects/TagPoint.h"

#include <Core/ApiError.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreTagPoint.h>

#include <string>

namespace TorvaneApi
{

namespace
{

typedef Core::CPropertyTable T;
typedef Core::CPropertyTableBuilder<CSkeletonInstance> SkeletonTableBuilder;

/// A read-only row answering `read` of the skeleton instance.
template <class R>
SkeletonTableBuilder& ReadRow(SkeletonTableBuilder& builder, const char* name, Core::COREPROPERTY_TYPE type, R read)
{
    // The null writer goes with READ_ONLY: such a row has nothing that could carry a write to
    // Ogre.
    return builder.Linked(name, type, T::READ_ONLY, "", read, nullptr);
}

/// A read-only "True"/"False" row answering `read` of the skeleton instance.
template <class R>
void FlagRow(SkeletonTableBuilder& builder, const char* name, R read)
{
    // `read` is captured by value because the table calls this lambda long after FlagRow has
    // returned; a reference to the parameter would dangle.
    ReadRow(builder, name, Core::CPT_BOOL,
            [read](CSkeletonInstance& skeleton) { return Core::PropertyText::FromBool(read(skeleton)); })
        .Options({"False", "True"});
}

}

const Core::CPropertyTable& CSkeletonInstance::ClassProperties()
{
    // Built once, on first use, and shared by all instances. The rows receive the skeleton as an
    // argument, so none may capture a particular one.
    static const Core::CPropertyTable table = [] {
        SkeletonTableBuilder builder("TorvaneApi::CSkeletonInstance", Core::kGraphicsApiSource);
        ReadRow(builder, "Name", Core::CPT_STRING,
                [](CSkeletonInstance& skeleton) { return skeleton.GetOgreObject()->getName(); });
        ReadRow(builder, "Group", Core::CPT_STRING,
                [](CSkeletonInstance& skeleton) { return skeleton.GetOgreObject()->getGroup(); });
        ReadRow(builder, "Animations_number", Core::CPT_INT, [](CSkeletonInstance& skeleton) {
            return Core::PropertyText::FromNumber(skeleton.GetOgreObject()->getNumAnimations());
        });
        // Written out instead of using ReadRow because this row has a writer as well.
        builder
            .Linked("Blend_mode", Core::CPT_STRING, T::WRITABLE, "",
                    [](CSkeletonInstance& skeleton) {
                        return GetStringFromSkeletonAnimationBlendMode(skeleton.GetBlendMode());
                    },
                    [](CSkeletonInstance& skeleton, const std::string& text) {
                        // Goes through SetBlendMode and not straight to Ogre, so a converted value
                        // that is neither of the two modes leaves the blend mode as it was.
                        skeleton.SetBlendMode(static_cast<SKELETON_ANIMATION_BLEND_MODE>(
                            GetSkeletonAnimationBlendModeFromString(text)));
                    })
            .Options({"Average", "Cumulative"});
        FlagRow(builder, "Reloadable", [](CSkeletonInstance& skeleton) { return skeleton.IsReloadable(); });
        FlagRow(builder, "Manually_loaded", [](CSkeletonInstance& skeleton) { return skeleton.IsManuallyLoaded(); });
        FlagRow(builder, "Loaded", [](CSkeletonInstance& skeleton) { return skeleton.IsLoaded(); });
        ReadRow(builder, "Size", Core::CPT_INT, [](CSkeletonInstance& skeleton) {
            return Core::PropertyText::FromNumber(skeleton.GetSize());
        });
        return builder.Build();
    }();
    return table;
}

// The animations belong to the master skeleton, so a removal shows in every instance that shares
// it.
void CSkeletonInstance::RemoveAnimation(const std::string& name)
{
    Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, Function("RemoveAnimation"),
                                  [&] { GetOgreObject()->removeAnimation(name); });
}

// Only finiteness is asked of the scale, so 0 and negative values pass. The name is built inside a
// callable for the check, but as ready text for the translated call.
void CSkeletonInstance::AddLinkedSkeletonAnimationSource(const std::string& skeletonName, float scale)
{
    // Ogre scales every borrowed bone offset by it.
    Core::ValueGuard::CheckFinite(scale, [&] { return Function("AddLinkedSkeletonAnimationSource"); });
    Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, Function("AddLinkedSkeletonAnimationSource"),
                                  [&] { GetOgreObject()->addLinkedSkeletonAnimationSource(skeletonName, scale); });
}

ITagPoint* CSkeletonInstance::CreateTagPointOnBone(IBone* bone, const TorvaneMath::CQuaternion& orientation,
                                                   const TorvaneMath::CVector3& position)
{
    // The cast also gives null for a null bone, so one test covers both a missing bone and one
    // from another implementation.
    CBone* boneApi = dynamic_cast<CBone*>(bone);
    if (boneApi == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "Not a bone of the graphics module",
                            Function("CreateTagPointOnBone"), Core::kGraphicsApiSource, __LINE__);
    Ogre::TagPoint* tagPoint =
        Prismane::TranslateOgreErrors(Core::E_INVALID_OPERATION, Function("CreateTagPointOnBone"), [&] {
            return GetOgreObject()->createTagPointOnBone(boneApi->GetOgreObject(), Prismane::ToOgre(orientation),
                                                         Prismane::ToOgre(position));
        });
    CTagPoint* made = new CTagPoint(tagPoint, GetFacadeRef());
    // The link ties the API object's life to the tag point's bindings: the caller gets a pointer
    // that FreeTagPoint makes invalid.
    Prismane::SetApiLink(tagPoint->getUserObjectBindings(), made);
    return made;
}

void CSkeletonInstance::FreeTagPoint(ITagPoint* tagPoint)
{
    CTagPoint* tagPointApi = dynamic_cast<CTagPoint*>(tagPoint);
    if (tagPointApi == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Not a tag point of the graphics module", Function("FreeTagPoint"),
                            Core::kGraphicsApiSource, __LINE__);
    // Taken out before anything is freed, because clearing the bindings deletes tagPointApi and
    // the Ogre pointer is still needed for that step. If Ogre's call throws, the bindings and the
    // API object stay as they were.
    Ogre::TagPoint* freed = tagPointApi->GetOgreObject();
    Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, Function("FreeTagPoint"),
                                  [&] { GetOgreObject()->freeTagPoint(freed); });
    // Ogre keeps a freed tag point to hand out again: dropping its bindings
    // releases the API object now, so the next tag point starts bare.
    freed->getUserObjectBindings().clear();
}

// For bones Ogre has just created, which carry no API object yet. The bone's object receives this
// skeleton's API object, and the link on the bone lets FoundBone return the same object later.
IBone* CSkeletonInstance::MadeBone(Ogre::Bone* bone)
{
    CBone* made = new CBone(bone, this);
    Prismane::SetApiLink(bone->getUserObjectBindings(), made);
    return made;
}

// For bones that may or may not have been handed out before: those that came with the skeleton
// have no API object until they are first asked for, while those from CreateBone already have one.
IBone* CSkeletonInstance::FoundBone(Ogre::Bone* bone) { return Prismane::FindOrMake<CBone>(bone, this); }

IBone* CSkeletonInstance::CreateBone(const std::string& name, unsigned short handle)
{
    return MadeBone(Prismane::TranslateOgreErrors(Core::E_ALREADY_EXISTS, Function("CreateBone"),
                                                  [&] { return GetOgreObject()->createBone(name, handle); }));
}

IBone* CSkeletonInstance::CreateBone(const std::string& name)
{
    // Without a handle argument Ogre picks the handle itself.
    return MadeBone(Prismane::TranslateOgreErrors(Core::E_ALREADY_EXISTS, Function("CreateBone"),
                                                  [&] { return GetOgreObject()->createBone(name); }));
}

IBone* CSkeletonInstance::CreateBone(unsigned short handle)
{
    // Runs before Ogre's call, since afterwards the second unnamed bone would already be in the
    // skeleton.
    RefuseSecondUnnamedBone(*GetOgreObject(), Core::E_ALREADY_EXISTS, Function("CreateBone"));
    return MadeBone(Prismane::TranslateOgreErrors(Core::E_ALREADY_EXISTS, Function("CreateBone"),
                                                  [&] { return GetOgreObject()->createBone(handle); }));
}

IBone* CSkeletonInstance::CreateBone()
{
    // Same order as with a handle, but both the refusal and Ogre's own failure are reported as
    // E_INVALID_OPERATION here.
    RefuseSecondUnnamedBone(*GetOgreObject(), Core::E_INVALID_OPERATION, Function("CreateBone"));
    return MadeBone(Prismane::TranslateOgreErrors(Core::E_INVALID_OPERATION, Function("CreateBone"),
                                                  [&] { return GetOgreObject()->createBone(); }));
}

IBone* CSkeletonInstance::GetRootBone()
{
    const Ogre::Skeleton::BoneList& roots = GetOgreObject()->getRootBones();
    // front() on an empty list is undefined, so this test must come first. When a skeleton has
    // several roots, the first in Ogre's list is the one returned.
    if (roots.empty())
        Core::ThrowApiError(Core::E_ALREADY_EXISTS, "The skeleton has no bones", Function("GetRootBone"),
                            Core::kGraphicsApiSource, __LINE__);
    return FoundBone(roots.front());
}

// An unknown name needs no test beforehand, because Ogre throws for it and the exception is
// translated.
IBone* CSkeletonInstance::GetBone(const std::string& name)
{
    return FoundBone(Prismane::TranslateOgreErrors(Core::E_ALREADY_EXISTS, Function("GetBone"),
                                                   [&] { return GetOgreObject()->getBone(name); }));
}

// With 3 bones, handles 0 to 2 pass and 3 is refused before Ogre sees it.
IBone* CSkeletonInstance::GetBone(unsigned short handle)
{
    // Ogre only asserts the handle.
    if (handle >= GetOgreObject()->getNumBones())
        Core::ThrowApiError(Core::E_ALREADY_EXISTS, "There is no bone with the specified handle", Function("GetBone"),
                            Core::kGraphicsApiSource, __LINE__);
    return FoundBone(Prismane::TranslateOgreErrors(Core::E_ALREADY_EXISTS, Function("GetBone"),
                                                   [&] { return GetOgreObject()->getBone(handle); }));
}

}
