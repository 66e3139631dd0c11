#ifndef TORVANEAPI_PHYSICSJOINT_H
#define TORVANEAPI_PHYSICSJOINT_H

// A joint between bodies of a physics world.

#include "PhysicsTypes.h"

#include <Core/Base.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

/// A joint between two bodies (object type 41).
class IJoint : public Core::CBase
{
public:
    /// The world that holds the joint, or null.
    virtual IWorld* GetWorld() = 0;
    /// The first joined body, or null.
    virtual IDynamicShape* GetFirstBody() = 0;
    /// The second joined body, or null.
    virtual IDynamicShape* GetSecondBody() = 0;
};

}

#endif
