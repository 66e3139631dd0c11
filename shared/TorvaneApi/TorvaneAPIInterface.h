#ifndef TORVANEAPI_TORVANEAPIINTERFACE_H
#define TORVANEAPI_TORVANEAPIINTERFACE_H

#include <TorvaneApi/BaseApiInterface.h>

/// The link from an engine object back to its API object, carried as a base
/// by engine classes that have API objects. A facade that meets the engine
/// object reads the link to find the existing API object instead of making a
/// second one. The link does not own the API object.
class CTorvaneAPIInterface
{
public:
    CTorvaneAPIInterface() : apiInterface(nullptr) {}
    CTorvaneAPIInterface(const CTorvaneAPIInterface& other) : apiInterface(other.apiInterface) {}

    /// Both links then name the same API object: only the owner of the engine
    /// object that owns the API object should release its link.
    CTorvaneAPIInterface& operator=(const CTorvaneAPIInterface& other)
    {
        apiInterface = other.apiInterface;
        return *this;
    }

    void SetInterface(Core::IBaseApiInterface* object) { apiInterface = object; }
    Core::IBaseApiInterface* GetInterface() { return apiInterface; }

    /// Lets the API object react (ReleaseApiObject) and empties the link, so a
    /// second call does nothing.
    void ReleaseTorvaneAPIInterface()
    {
        if (apiInterface == nullptr)
            return;
        // Empty the link before the call: a release may destroy the engine
        // object that carries this link.
        Core::IBaseApiInterface* object = apiInterface;
        apiInterface = nullptr;
        object->ReleaseApiObject();
    }

private:
    Core::IBaseApiInterface* apiInterface;
};

#endif
