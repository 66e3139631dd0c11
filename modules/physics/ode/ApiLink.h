#ifndef KINETAR_APILINK_H
#define KINETAR_APILINK_H

// The link from an engine object (world, body, geometry, joint, space,
// material, ray, trigger, force) back to the API object that wraps it. The
// engine object owns its API object through the link: destroying the engine
// object by any road (a removal, a world cleared, the module ending) releases
// the API object, so no API object outlives what it wraps.

#include <TorvaneApi/TorvaneAPIInterface.h>

namespace Kinetar
{

class CApiLink
{
public:
    CApiLink() = default;
    CApiLink(const CApiLink&) = delete;
    CApiLink& operator=(const CApiLink&) = delete;
    /// Releases the linked API object, if any.
    ~CApiLink() { link.ReleaseTorvaneAPIInterface(); }

    /// Links the API object (null: none). A previous link is dropped, not
    /// released: the caller replaces one wrapper with another on purpose.
    void Set(Core::IBaseApiInterface* api) { link.SetInterface(api); }
    /// The linked API object, or null.
    Core::IBaseApiInterface* Get() const { return const_cast<CTorvaneAPIInterface&>(link).GetInterface(); }
    /// Releases the linked API object now and empties the link.
    void Release() { link.ReleaseTorvaneAPIInterface(); }

private:
    CTorvaneAPIInterface link;
};

}

#endif
