#ifndef ASHGRAVE_CACHEDCAST_H
#define ASHGRAVE_CACHEDCAST_H

// A dynamic_cast that remembers its last answer. The frame's hot paths cast
// the same kinds of objects over and over: every unit asks the scene actor
// for a face of it (a cross-cast through the actor's many bases, each base
// compared by its type's name), every dedaro its states for their dedaro
// classes. The answer of a cast depends only on the object's dynamic type
// and on which of its bases the pointer points to (the pointer's offset
// from the whole object), so the cast keeps, per thread, the last pair of
// those it met and where the answer lay from the whole object: the next
// object of the same type, reached through the same base, is answered from
// that without the search. Another type or base casts again.

#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace Ashgrave
{

/// dynamic_cast<To*>(object), answered from the last cast of an object of
/// the same dynamic type reached through the same base when there was one.
template <class To, class From>
To* CachedCast(From* object)
{
    static_assert(std::is_polymorphic<From>::value, "a cached cast starts from a polymorphic class");
    if (object == nullptr)
        return nullptr;
    struct SLast
    {
        const std::type_info* type = nullptr;   ///< the dynamic type met last; null: none yet
        std::ptrdiff_t from = 0;                ///< the pointer's offset from its whole object
        std::ptrdiff_t to = 0;                  ///< the answer's offset from the whole object
        bool found = false;                     ///< the cast gave an object
    };
    thread_local SLast last;
    const std::type_info* type = &typeid(*object);
    // The whole object: a read of the object's own offset, not a search.
    const volatile char* whole = static_cast<const volatile char*>(dynamic_cast<const volatile void*>(object));
    const std::ptrdiff_t from = reinterpret_cast<const volatile char*>(object) - whole;
    if (type == last.type && from == last.from)
        return last.found ? reinterpret_cast<To*>(const_cast<char*>(whole + last.to)) : nullptr;
    To* cast = dynamic_cast<To*>(object);
    last.type = type;
    last.from = from;
    last.found = cast != nullptr;
    last.to = cast != nullptr ? reinterpret_cast<const volatile char*>(cast) - whole : 0;
    return cast;
}

}

#endif
