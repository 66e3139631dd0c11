#include "graphics/bridge/ApiLink.h"

#include <OGRE/OgreAny.h>
#include <OGRE/OgreUserObjectBindings.h>

#include <memory>
#include <typeinfo>

namespace Prismane
{

namespace
{

/// Held (shared) in the Ogre object's user bindings; the last copy going
/// tells its watch, then releases the API object, then any API object
/// linked before it.
struct CLink
{
    CLink(Core::IBaseApiInterface* theApi, std::shared_ptr<CLink> thePrevious)
        : api(theApi),
          previous(std::move(thePrevious))
    {
    }
    ~CLink()
    {
        if (std::shared_ptr<ILinkEndWatch> watching = endWatch.lock())
            watching->LinkEnded();
        if (api != nullptr)
            api->ReleaseApiObject();
    }
    CLink(const CLink&) = delete;
    CLink& operator=(const CLink&) = delete;

    Core::IBaseApiInterface* api;
    std::shared_ptr<CLink> previous;
    /// Who hears the link end (WatchLinkEnd); none by default.
    std::weak_ptr<ILinkEndWatch> endWatch;
};

/// What the bindings' keyless slot holds: the newest API object and its own
/// (most derived) class beside the shared link that keeps it, so a find reads
/// both straight from the slot, without following the link or touching the
/// API object. The slot sits where nothing else in the engine looks and Ogre
/// reads it without a keyed search.
struct CLinkSlot
{
    Core::IBaseApiInterface* api;
    const std::type_info* type;
    std::shared_ptr<CLink> link;
};

/// The slot, read in place (no shared pointer copied); null when unlinked.
const CLinkSlot* SlotOf(const Ogre::UserObjectBindings& bindings)
{
    return Ogre::any_cast<CLinkSlot>(&bindings.getUserAny());
}

}

Core::IBaseApiInterface* GetApiLink(const Ogre::UserObjectBindings& bindings)
{
    const CLinkSlot* slot = SlotOf(bindings);
    return slot != nullptr ? slot->api : nullptr;
}

Core::IBaseApiInterface* GetApiLink(const Ogre::UserObjectBindings& bindings, const std::type_info*& type)
{
    const CLinkSlot* slot = SlotOf(bindings);
    type = slot != nullptr ? slot->type : nullptr;
    return slot != nullptr ? slot->api : nullptr;
}

Core::IBaseApiInterface* FindApiLink(const Ogre::UserObjectBindings& bindings,
                                     bool (*wanted)(Core::IBaseApiInterface* api))
{
    const CLinkSlot* slot = SlotOf(bindings);
    for (const CLink* link = slot != nullptr ? slot->link.get() : nullptr; link != nullptr;
         link = link->previous.get())
        if (link->api != nullptr && wanted(link->api))
            return link->api;
    return nullptr;
}

void SetApiLink(Ogre::UserObjectBindings& bindings, Core::IBaseApiInterface* api)
{
    const CLinkSlot* newest = SlotOf(bindings);
    CLinkSlot slot{ api, api != nullptr ? &typeid(*api) : nullptr,
                    std::make_shared<CLink>(api, newest != nullptr ? newest->link : nullptr) };
    bindings.setUserAny(Ogre::Any(std::move(slot)));
}

bool WatchLinkEnd(const Ogre::UserObjectBindings& bindings, const std::shared_ptr<ILinkEndWatch>& watch)
{
    const CLinkSlot* slot = SlotOf(bindings);
    if (slot == nullptr || slot->link == nullptr)
        return false;
    std::weak_ptr<ILinkEndWatch>& current = slot->link->endWatch;
    // Watched already: the walks pass the same objects again and again.
    if (!current.owner_before(watch) && !watch.owner_before(current))
        return true;
    current = watch;
    return true;
}

void ReleaseApiLink(Ogre::UserObjectBindings& bindings)
{
    // Unlinked before anything is released: an API object whose release
    // looks at the bindings finds them empty.
    const Ogre::Any linked = bindings.getUserAny();
    bindings.setUserAny(Ogre::Any());
}

}
