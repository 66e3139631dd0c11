#include "ApiLink.h"

#include <OGRE/OgreAny.h>
#include <OGRE/OgreUserObjectBindings.h>

#include <memory>

namespace Prismane
{

namespace
{

/// Held (shared) in the Ogre object's user bindings; the last copy going
/// releases the API object, then any API object linked before it.
struct CLink
{
    CLink(Core::IBaseApiInterface* api, std::shared_ptr<CLink> previous) : api(api), previous(std::move(previous)) {}
    ~CLink()
    {
        if (api != nullptr)
            api->ReleaseApiObject();
    }
    CLink(const CLink&) = delete;
    CLink& operator=(const CLink&) = delete;

    Core::IBaseApiInterface* api;
    std::shared_ptr<CLink> previous;
};

/// The newest link, read in place: walks and look-ups (every listing of a
/// family makes one per object) copy no shared pointer. The link sits in the
/// bindings' keyless slot, which nothing else in the engine uses and which
/// Ogre reads without a keyed search.
const CLink* LinkOf(const Ogre::UserObjectBindings& bindings)
{
    const std::shared_ptr<CLink>* link = Ogre::any_cast<std::shared_ptr<CLink>>(&bindings.getUserAny());
    return link != nullptr ? link->get() : nullptr;
}

}

Core::IBaseApiInterface* GetApiLink(const Ogre::UserObjectBindings& bindings)
{
    const CLink* link = LinkOf(bindings);
    return link != nullptr ? link->api : nullptr;
}

Core::IBaseApiInterface* FindApiLink(const Ogre::UserObjectBindings& bindings,
                                     bool (*wanted)(Core::IBaseApiInterface* api))
{
    for (const CLink* link = LinkOf(bindings); link != nullptr; link = link->previous.get())
        if (link->api != nullptr && wanted(link->api))
            return link->api;
    return nullptr;
}

void SetApiLink(Ogre::UserObjectBindings& bindings, Core::IBaseApiInterface* api)
{
    const std::shared_ptr<CLink>* newest = Ogre::any_cast<std::shared_ptr<CLink>>(&bindings.getUserAny());
    bindings.setUserAny(Ogre::Any(std::make_shared<CLink>(api, newest != nullptr ? *newest : nullptr)));
}

}
