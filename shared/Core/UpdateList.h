#ifndef CORE_UPDATELIST_H
#define CORE_UPDATELIST_H

// The objects one update pass visits (a logic tick, an animation frame), in
// key order, as a dense array: a pass visits up to tens of thousands of
// objects, and stepping through a tree of separately allocated nodes costs
// several times the update calls themselves. Joining and leaving cost a
// search and a move of the array, which happen far less often than passes.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace Core
{

/// Objects by key, walked in ascending key order (names byte by byte,
/// pointers by address). It refers to its objects and never deletes them.
///
/// Walks are safe against what the objects reached do, as the registries'
/// are: an object may leave (itself or any other) or join during a walk,
/// and walks may nest. A leaving object keeps an empty place, which walks
/// skip, until no walk runs, so that the walks' positions stay valid; a
/// joining object after a walk's position is reached by that walk, one
/// before it is not.
///
/// With a class `P`, each place also holds its object as a `P` (found once,
/// when it joins; null when it is none), through which a walk looks ahead
/// into the objects it will reach (CWalk::Ahead); `P` void keeps none.
template <class V, class K = std::string, class P = void>
class CUpdateList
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
        explicit CWalk(CUpdateList& walked) : list(&walked), next(0), outer(walked.walks) { walked.walks = this; }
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
        friend class CUpdateList;
        static constexpr size_t kPrefetchAhead = 4;

        CUpdateList* list;   ///< null once the list is gone
        size_t next;         ///< index of the next place to visit
        CWalk* outer;
    };

    CUpdateList() : walks(nullptr), emptyPlaces(0) {}
    CUpdateList(const CUpdateList&) = delete;
    CUpdateList& operator=(const CUpdateList&) = delete;

    /// An owner destroyed during a walk over its own list (an actor removed
    /// by one of its components' updates) ends that walk instead of leaving
    /// it on freed memory.
    ~CUpdateList()
    {
        for (CWalk* walk = walks; walk != nullptr; walk = walk->outer)
            walk->list = nullptr;
    }

    /// Adds the object under `key`; false, and nothing changes, when it is
    /// listed already or null.
    bool Join(const K& key, V* object)
    {
        if (object == nullptr || Holds(object))
            return false;
        const size_t place = std::upper_bound(keys.begin(), keys.end(), key, std::less<K>()) - keys.begin();
        keys.insert(keys.begin() + place, key);
        objects.insert(objects.begin() + place, object);
        if constexpr (kPrepared)
            prepared.insert(prepared.begin() + place, dynamic_cast<P*>(object));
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
        if constexpr (kPrepared)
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

    /// Asks for every object's memory ahead of a walk. A walk looks a few
    /// places ahead by itself, which never happens in short lists walked
    /// one after another (an entity's few animations): their owner calls
    /// this early, so that fetching them overlaps its other work.
    void Prefetch() const
    {
        for (V* object : objects)
            __builtin_prefetch(object);
    }

    /// Asks for the memory of the array of places, whose address the list's
    /// own memory holds: the first stage of looking ahead into its objects,
    /// before Prefetch reads the places.
    void PrefetchPlaces() const
    {
        if (!objects.empty())
            __builtin_prefetch(objects.data());
    }

    /// Whether the object is listed.
    bool Holds(const V* object) const
    {
        return object != nullptr && std::find(objects.begin(), objects.end(), object) != objects.end();
    }

private:
    static constexpr bool kPrepared = !std::is_void<P>::value;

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
            if constexpr (kPrepared)
                prepared[kept] = prepared[place];
            std::swap(keys[kept], keys[place]);
            ++kept;
        }
        objects.resize(kept);
        if constexpr (kPrepared)
            prepared.resize(kept);
        keys.resize(kept);
        emptyPlaces = 0;
    }

    // What a walk reads and writes comes first, so that it shares one
    // cache line: an actor's list is reached once per actor every tick.
    std::vector<V*> objects;         ///< what the tick walks; null marks a place left during a walk
    CWalk* walks;                    ///< innermost first
    size_t emptyPlaces;
    std::vector<P*> prepared;        ///< each place's object as a P, or null (none when P is void)
    std::vector<K> keys;             ///< the key of each place, ascending
};

}

#endif
