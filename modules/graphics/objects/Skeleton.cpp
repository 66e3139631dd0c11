/*
 * Creates and looks up the animations of skeleton resources and of mesh instances' skeletons, and
 * builds the property table of the resource. Both animation calls check their input, ask Ogre with
 * its errors translated, and end in LinkAnimation, which hands the facade's side table and a
 * lifetime token to a callable that makes or finds the API object. The facade must still exist for
 * that last step. The property table takes no part in this path.
 */
#include "graphics/objects/Skeleton.h"

#include "graphics/bridge/ApiSideLinks.h"
#include "graphics/bridge/FacadeLinks.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/Animation.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreSkeletonInstance.h>
#include <OGRE/OgreSkeletonManager.h>

namespace TorvaneApi
{

namespace
{

typedef Core::CPropertyTable T;

}

// Holds the steps both callers share, while `make` decides whether an API object is created or
// looked up first. Code and operation come from the caller, so a facade that has gone is reported
// as E_ALREADY_EXISTS by CreateAnimation and as E_ITEM_NOT_FOUND by GetAnimation.
template <class I, class O>
template <class Make>
IAnimation* CSkeletonOperations<I, O>::LinkAnimation(Ogre::Animation* animation, Core::CCoreException::ERROR_CODE code,
                                                     const char* operation, Make make)
{
    auto* graphics = this->GetFacadeLinks();
    if (graphics == nullptr)
        Core::ThrowApiError(code, "The graphics interface has gone", Function(operation), Core::kGraphicsApiSource,
                            __LINE__);
    // An instance answers its master's handle: the animations are the master's.
    const Ogre::ResourcePtr master =
        Ogre::SkeletonManager::getSingleton().getByHandle(this->GetOgreObject()->getHandle());
    // The weak pointer shows when the master has gone without keeping it in memory, as a shared
    // pointer stored with the link would.
    return make(animation, graphics->GetSideLinks(), std::weak_ptr<void>(master));
}

// The length is checked before Ogre is asked, so a refused one, such as -1 or NaN, leaves no
// animation behind.
template <class I, class O>
IAnimation* CSkeletonOperations<I, O>::CreateAnimation(const std::string& name, float length)
{
    // A still pose may last 0 seconds.
    Core::ValueGuard::CheckFinite(length, [&] { return Function("CreateAnimation"); }, Core::ValueGuard::NotNegative());
    Ogre::Animation* animation =
        Prismane::TranslateOgreErrors(Core::E_ALREADY_EXISTS, Function("CreateAnimation"),
                                      [&] { return this->GetOgreObject()->createAnimation(name, length); });
    return LinkAnimation(animation, Core::E_ALREADY_EXISTS, "CreateAnimation",
                         [](Ogre::Animation* made, Prismane::CApiSideLinks& links, const std::weak_ptr<void>& alive) {
                             // An animation made a moment ago has no API object yet, so one is
                             // created and linked without a lookup.
                             auto* api = new CAnimation(made, FacadeRef());
                             links.SetLink(made, api, alive);
                             return api;
                         });
}

// With 3 animations, indexes 0 to 2 pass and 3 is refused; with none, 0 is refused too.
template <class I, class O>
IAnimation* CSkeletonOperations<I, O>::GetAnimation(unsigned short index)
{
    // Ogre only asserts the index.
    if (index >= this->GetOgreObject()->getNumAnimations())
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "There is no animation with the specified index",
                            Function("GetAnimation"), Core::kGraphicsApiSource, __LINE__);
    Ogre::Animation* animation = Prismane::TranslateOgreErrors(
        Core::E_ITEM_NOT_FOUND, Function("GetAnimation"), [&] { return this->GetOgreObject()->getAnimation(index); });
    return LinkAnimation(animation, Core::E_ITEM_NOT_FOUND, "GetAnimation",
                         [](Ogre::Animation* found, Prismane::CApiSideLinks& links, const std::weak_ptr<void>& alive) {
                             // Unlike a new animation, this one may already have an API object
                             // from CreateAnimation or an earlier lookup, so the side table is
                             // consulted.
                             return Prismane::LinkedAnimation(found, links, FacadeRef(), alive);
                         });
}

// The template bodies above are visible in this source file alone, so both pairs of interface and
// Ogre class are instantiated here; a further pair needs its own line.
template class CSkeletonOperations<ISkeleton, Ogre::Skeleton>;
template class CSkeletonOperations<ISkeletonInstance, Ogre::SkeletonInstance>;

const Core::CPropertyTable& CSkeleton::ClassProperties()
{
    // Plain texts: a null reader answers the text the property holds and a
    // null writer ignores the write, so none reaches Ogre's skeleton.
    static const Core::CPropertyTable table = [] {
        Core::CPropertyTableBuilder<CSkeleton> builder("TorvaneApi::CSkeleton", Core::kGraphicsApiSource);
        // Returns a pointer because a lambda's deduced return type drops the reference and would
        // copy the builder; Options must reach the original, right after the row it belongs to.
        const auto row = [&builder](const char* name, Core::COREPROPERTY_TYPE type, unsigned int flags) {
            return &builder.Linked(name, type, flags, "", nullptr, nullptr);
        };
        row("Name", Core::CPT_STRING, T::READ_ONLY);
        row("Group", Core::CPT_STRING, T::WRITABLE);
        row("Has_animation", Core::CPT_STRING, T::READ_ONLY)->Options({"False", "True"});
        row("Animations_number", Core::CPT_INT, T::WRITABLE);
        row("Bones_number", Core::CPT_INT, T::WRITABLE);
        row("Blend_mode", Core::CPT_STRING, T::WRITABLE)->Options({"Average", "Cumulative"});
        for (const char* flag : {"Has_manual_bones", "Reloadable", "Manually_loaded", "Loaded"})
            row(flag, Core::CPT_STRING, T::READ_ONLY)->Options({"False", "True"});
        return builder.Build();
    }();
    return table;
}

}
