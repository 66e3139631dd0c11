#ifndef PRISMANE_PARTICLEEXCALLS_H
#define PRISMANE_PARTICLEEXCALLS_H

// What the API objects of the extended particle systems share: the child
// API object behind an object (one per object, through its link), the
// object behind a child API object, and the failure their child operations
// report for any engine failure.

#include "graphics/bridge/ApiLink.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>

#include <OGRE/OgreException.h>

#include <string>

namespace Prismane
{

/// Runs work; an Ogre exception leaves as E_ITEM_NOT_FOUND "Property not
/// found" naming `function` (the engine's description is not passed on).
template <class Work>
auto ExtendedChildCall(const char* function, Work work) -> decltype(work())
{
    try
    {
        return work();
    }
    catch (const Ogre::Exception&)
    {
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Property not found", function, Core::kGraphicsApiSource,
                            __LINE__);
    }
}

/// The object behind the API object `api` of class W; E_INVALID_POINTER
/// naming `function` for null or an API object of another class.
template <class W, class I>
auto ExtendedObjectOf(I* api, const char* function)
{
    W* wrapper = dynamic_cast<W*>(api);
    if (wrapper == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "Invalid pointer", function, Core::kGraphicsApiSource, __LINE__);
    return wrapper->GetOgreObject();
}

}

#endif
