#ifndef KINETAR_API_APILOOKUPS_H
#define KINETAR_API_APILOOKUPS_H

// Handing out the API objects of engine objects a world looked up: the one
// found by name, failing when there is none, or every one of a list. Each
// API object is made on first need and linked to its engine object.

#include "physics/api/PhysicsApiCommon.h"

#include <stdexcept>
#include <vector>

namespace Kinetar
{
namespace Api
{

/// The API object (interface I, class W, made from `engine` and `args`) of
/// what a lookup by name found; a null `engine` fails with `code` and
/// `message`, reported by `function`.
template <class I, class W, class E, class... A>
I* FoundApiObject(Core::CCoreException::ERROR_CODE code, E* engine, const char* message, const char* function, int line,
                  A... args)
{
    return Translated(code, message, function, line, [&] {
        if (engine == nullptr)
            throw std::out_of_range(message);
        return static_cast<I*>(FindOrMake<W>(engine, args...));
    });
}

/// The API objects (interface I, class W, each made from its engine object
/// and `args`) of every engine object listed, in the list's order.
template <class I, class W, class E, class... A>
std::vector<I*> AllApiObjects(const std::vector<E*>& engines, A... args)
{
    std::vector<I*> all;
    all.reserve(engines.size());
    for (E* engine : engines)
        all.push_back(FindOrMake<W>(engine, args...));
    return all;
}

}
}

#endif
