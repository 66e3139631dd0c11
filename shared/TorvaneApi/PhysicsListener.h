#ifndef TORVANEAPI_PHYSICSLISTENER_H
#define TORVANEAPI_PHYSICSLISTENER_H

// The listener a world consults and tells about contacts and steps.

#include <TorvaneApi/PhysicsTypes.h>

namespace TorvaneApi
{

/// Implemented by the modules that install a listener on a world. Scripts
/// can hold one but call nothing on it.
class IListener
{
public:
    virtual ~IListener() = default;
};

}

#endif
