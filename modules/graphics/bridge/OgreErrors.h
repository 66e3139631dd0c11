#ifndef PRISMANE_OGREERRORS_H
#define PRISMANE_OGREERRORS_H

// Ogre's failures as the engine's: an operation of the graphics API that
// calls Ogre inside TranslateOgreErrors hands its callers a CCoreException
// with the operation's code, Ogre's bare description and the operation's
// name. Only Ogre's exception type is translated: a CCoreException the work
// throws itself, and any other exception, pass unchanged.

#include <Core/ApiError.h>
#include <Core/CoreException.h>

#include <OGRE/OgreException.h>

#include <string>

namespace Prismane
{

/// The class every failure of the graphics API object names.
constexpr const char* kFacadeClass = "TorvaneApi::CGraphicsAPIInterface";

/// Throws CCoreException(code, description) from the graphics API object's
/// operation (named "TorvaneApi::CGraphicsAPIInterface::" + operation).
[[noreturn]] inline void ThrowFacadeError(Core::CCoreException::ERROR_CODE code, const std::string& description,
                                          const char* operation, int line)
{
    Core::ThrowApiError(code, description, Core::ApiFunction(kFacadeClass, operation), Core::kGraphicsApiSource, line);
}

/// Ogre's singleton manager M (made with the root or the render system);
/// CCoreException `code` naming the facade's operation while there is none.
template <class M>
M& OgreManager(const char* operation, Core::CCoreException::ERROR_CODE code = Core::E_ITEM_NOT_FOUND)
{
    M* manager = M::getSingletonPtr();
    if (manager == nullptr)
        ThrowFacadeError(code, "The graphics are not set up", operation, __LINE__);
    return *manager;
}

/// The Ogre object behind an API object of this module (wrapper class W);
/// E_ITEM_NOT_FOUND naming the facade's operation for null or an object of
/// another kind.
template <class W, class I>
auto OgreObjectOf(I* api, const char* operation)
{
    W* wrapper = dynamic_cast<W*>(api);
    if (wrapper == nullptr)
        ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "Not an object of the graphics module", operation, __LINE__);
    return wrapper->GetOgreObject();
}

/// Runs work; an Ogre exception leaves as CCoreException `code` with its
/// description, naming the function `nameFunction()` gives. The name is made
/// only on failure: lookups called per frame build no text.
template <class NameFunction, class Work>
auto TranslateOgreErrorsNaming(Core::CCoreException::ERROR_CODE code, NameFunction nameFunction, Work work)
    -> decltype(work())
{
    try
    {
        return work();
    }
    catch (const Ogre::Exception& e)
    {
        Core::ThrowApiError(code, e.getDescription(), nameFunction(), Core::kGraphicsApiSource, __LINE__);
    }
}

/// Runs work; an Ogre exception leaves as CCoreException `code` with its
/// description, naming `function` ("TorvaneApi::CGraphicsAPIInterface::CameraAdd").
template <class Work>
auto TranslateOgreErrors(Core::CCoreException::ERROR_CODE code, const std::string& function, Work work)
    -> decltype(work())
{
    return TranslateOgreErrorsNaming(code, [&function] { return function; }, work);
}

}

#endif
