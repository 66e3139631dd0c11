#ifndef TORVANEAPI_BASEAPIINTERFACE_H
#define TORVANEAPI_BASEAPIINTERFACE_H

namespace Core
{

/// The release side of every API object. An engine object's back-link
/// (CTorvaneAPIInterface) holds its API object as this type; releasing the
/// link calls ReleaseApiObject, which each API class implements for its kind
/// (a graphics wrapper deletes itself; others do nothing). Deleting an API
/// object through this type runs its whole destructor.
class IBaseApiInterface
{
public:
    IBaseApiInterface() {}
    IBaseApiInterface(const IBaseApiInterface&) {}
    IBaseApiInterface& operator=(const IBaseApiInterface&) { return *this; }
    virtual ~IBaseApiInterface() {}

    virtual void ReleaseApiObject() = 0;
};

}

#endif
