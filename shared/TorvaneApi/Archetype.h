#ifndef TORVANEAPI_ARCHETYPE_H
#define TORVANEAPI_ARCHETYPE_H

// Archetypes: named actor templates of one actor type, kept by the actor
// factory of that type.

#include <Core/Base.h>

namespace TorvaneApi
{

/// A named actor template.
class IArchetype : public Core::CBase
{
};

}

#endif
