#include "ApiLink.h"

#include <OGRE/OgreAny.h>
#include <OGRE/OgreUserObjectBindings.h>

#include <memory>

namespace Prismane
{

namespace
{

const char* const kLinkKey = "TorvaneApi";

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

std::shared_ptr<CLink> LinkOf(const Ogre::UserObjectBindings& bindings)
{
    const Ogre::Any& held = bindings.getUserAny(kLinkKey);
    const std::shared_ptr<CLink>* link = Ogre::any_cast<std::shared_ptr<CLink>>(&held);
    return link != nullptr ? *link : nullptr;
}

}

Core::IBaseApiInterface* GetApiLink(const Ogre::UserObjectBindings& bindings)
{
    const std::shared_ptr<CLink> link = LinkOf(bindings);
    return link ? link->api : nullptr;
}

Core::IBaseApiInterface* FindApiLink(const Ogre::UserObjectBindings& bindings,
                                     bool (*wanted)(Core::IBaseApiInterface* api))
{
    for (std::shared_ptr<CLink> link = LinkOf(bindings); link; link = link->previous)
        if (link->api != nullptr && wanted(link->api))
            return link->api;
    return nullptr;
}

void SetApiLink(Ogre::UserObjectBindings& bindings, Core::IBaseApiInterface* api)
{
    bindings.setUserAny(kLinkKey, Ogre::Any(std::make_shared<CLink>(api, LinkOf(bindings))));
}

}
