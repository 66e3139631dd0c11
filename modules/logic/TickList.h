#ifndef AXILANE_TICKLIST_H
#define AXILANE_TICKLIST_H

// The objects the logic tick visits, in key order, as dense arrays, with a
// walk that can look ahead of its position.
//
// A tick walks tens of thousands of logic objects that lie apart on the
// heap, each several cache lines large, and reaches an actor's components
// only through the actor: one object after another, every step waits for
// memory the step before could not know about. Looking ahead lets the tick
// ask for an object's memory a few steps before it is updated, in stages
// (an actor's array of components first, then the components it lists),
// so that the waits overlap instead of adding up.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace Axilane
{

/// Objects by key, walked in ascending key order. Each place also holds the
/// object as a `P` (found once, when it joins; null when it is none), which
/// a look-ahead uses to reach the object's own layout; `P` void keeps none.
/// The list refers to its objects and never deletes them.
///
/// Walks are safe against what the objects reached do: an object may leave
/// (itself or any other) or join during a walk, and walks may nest. A
/// leaving object keeps an empty place, which walks skip, until no walk
/// runs, so that the walks' positions stay valid; a joining object after a
/// walk's position is reached by that walk, one before it is not.
template <class V, class P = void>
class CTickList
{
public:
    /// One walk in key order; lives on the stack of the walking function.
    class CWalk
    {
    public:
// The walk stores its own address in the list and takes it out again in
// its destructor, which the compiler's dangling-pointer analysis cannot
// follow.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
        explicit CWalk(CTickList& walked) : list(&walked), next(0), outer(walked.walks) { walked.walks = this; }
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif
        CWalk(const CWalk&) = delete;
        CWalk& operator=(const CWalk&) = delete;
        ~CWalk()
        {
            if (list == nullptr)
                return;
            list->walks = outer;
            if (outer == nullptr)
                list->Compact();
        }

        /// The next object, or null at the end (also once the list itself
        /// has been destroyed).
        V* Next()
        {
            if (list == nullptr)
                return nullptr;
            const std::vector<V*>& objects = list->objects;
            while (next < objects.size())
            {
                // The objects lie apart on the heap: asking for one a few
                // places ahead now overlaps its memory latency with the
                // updates in between. A prefetch never faults, so an empty
                // place costs nothing.
                if (next + kPrefetchAhead < objects.size())
                    __builtin_prefetch(objects[next + kPrefetchAhead]);
                V* object = objects[next++];
                if (object != nullptr)
                    return object;
            }
            return nullptr;
        }

        /// The prepared form of the place `distance` places after the
        /// object Next gave last, or null (none given yet, an empty place,
        /// none prepared, past the end). What it gives is listed, so alive,
        /// until an update runs; it is only for asking for memory at once,
        /// and may leave the list before the walk gets there.
        P* Ahead(size_t distance) const
        {
            if (list == nullptr || next == 0)
                return nullptr;
            const size_t place = next - 1 + distance;
            return place < list->prepared.size() ? list->prepared[place] : nullptr;
        }

    private:
        friend class CTickList;
        static constexpr size_t kPrefetchAhead = 4;

        CTickList* list;   ///< null once the list is gone
        size_t next;       ///< index of the next place to visit
        CWalk* outer;
    };

    CTickList() : walks(nullptr), emptyPlaces(0) {}
    CTickList(const CTickList&) = delete;
    CTickList& operator=(const CTickList&) = delete;

    /// An owner destroyed during a walk over its own list (an actor removed
    /// by one of its components' updates) ends that walk instead of leaving
    /// it on freed memory.
    ~CTickList()
    {
        for (CWalk* walk = walks; walk != nullptr; walk = walk->outer)
            walk->list = nullptr;
    }

    /// Adds the object under `key`; false, and nothing changes, when it is
    /// listed already or null.
    bool Join(const std::string& key, V* object)
    {
        if (object == nullptr || Holds(object))
            return false;
        const size_t place = std::upper_bound(keys.begin(), keys.end(), key, std::less<std::string>()) - keys.begin();
        keys.insert(keys.begin() + place, key);
        objects.insert(objects.begin() + place, object);
        prepared.insert(prepared.begin() + place, Prepare(object));
        for (CWalk* walk = walks; walk != nullptr; walk = walk->outer)
            if (place < walk->next)
                ++walk->next;
        return true;
    }

    /// Takes the object out, whatever key it is listed under; false when it
    /// is not listed.
    bool Leave(const V* object)
    {
        if (object == nullptr)
            return false;
        const auto found = std::find(objects.begin(), objects.end(), object);
        if (found == objects.end())
            return false;
        // Emptied, not erased: a walk may stand behind the place, and
        // objects often leave one after another (a scene being emptied),
        // which would move the whole array each time.
        const size_t place = static_cast<size_t>(found - objects.begin());
        objects[place] = nullptr;
        prepared[place] = nullptr;
        ++emptyPlaces;
        if (walks == nullptr && emptyPlaces * 2 > objects.size())
            Compact();
        return true;
    }

    /// Takes every object out.
    void Clear()
    {
        std::fill(objects.begin(), objects.end(), nullptr);
        std::fill(prepared.begin(), prepared.end(), nullptr);
        emptyPlaces = objects.size();
        if (walks == nullptr)
            Compact();
    }

    /// Whether the object is listed.
    bool Holds(const V* object) const
    {
        return object != nullptr && std::find(objects.begin(), objects.end(), object) != objects.end();
    }

    /// Asks for the memory of the array of places, whose address the list's
    /// own memory holds: the first stage of looking ahead into its objects.
    void PrefetchPlaces() const
    {
        if (!objects.empty())
            __builtin_prefetch(objects.data());
    }

    /// Asks for every object's memory; the places themselves are read, so
    /// they should have been asked for (PrefetchPlaces) some time before.
    void PrefetchObjects() const
    {
        for (V* object : objects)
            __builtin_prefetch(object);
    }

private:
    /// The object as a P, found once so that looking ahead costs no cast.
    static P* Prepare(V* object)
    {
        if constexpr (std::is_void<P>::value)
            return nullptr;
        else
            return dynamic_cast<P*>(object);
    }

    /// Drops the empty places once no walk stands on them.
    void Compact()
    {
        if (emptyPlaces == 0)
            return;
        size_t kept = 0;
        for (size_t place = 0; place < objects.size(); ++place)
        {
            if (objects[place] == nullptr)
                continue;
            objects[kept] = objects[place];
            prepared[kept] = prepared[place];
            std::swap(keys[kept], keys[place]);
            ++kept;
        }
        objects.resize(kept);
        prepared.resize(kept);
        keys.resize(kept);
        emptyPlaces = 0;
    }

    // What a walk reads and writes comes first, so that it shares one
    // cache line: an actor's list is reached once per actor every tick.
    std::vector<V*> objects;         ///< what the tick walks; null marks a place left during a walk
    CWalk* walks;                    ///< innermost first
    size_t emptyPlaces;
    std::vector<P*> prepared;        ///< each place's object as a P, or null
    std::vector<std::string> keys;   ///< the key of each place, ascending
};

}

#endif
