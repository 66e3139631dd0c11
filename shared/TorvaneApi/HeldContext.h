#ifndef TORVANEAPI_HELDCONTEXT_H
#define TORVANEAPI_HELDCONTEXT_H

namespace TorvaneApi
{

/// Holds an API object's render section for a scope, through its
/// EnterContext/LeaveContext, which follow the object when it is detached
/// from its manager (a section pointer taken from GetContext does not).
/// Holds nothing when there is no API object or it cannot be entered.
/// `Api` is any API object with EnterContext and LeaveContext (graphics, GUI).
template <class Api>
class CHeldContext
{
public:
    explicit CHeldContext(Api* theApi) : api(nullptr)
    {
        if (theApi == nullptr)
            return;
        try
        {
            theApi->EnterContext();
            this->api = theApi;
        }
        catch (...)
        {
        }
    }
    CHeldContext(const CHeldContext&) = delete;
    CHeldContext& operator=(const CHeldContext&) = delete;
    ~CHeldContext()
    {
        if (api != nullptr)
            api->LeaveContext();
    }

private:
    Api* api;   ///< the entered object, or null
};

}

#endif
