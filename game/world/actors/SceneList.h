#ifndef ASHGRAVE_SCENELIST_H
#define ASHGRAVE_SCENELIST_H

// One of the scene actor's lists of actors: ordered, growable, duplicates
// allowed unless the adder refuses them, never owning what it holds. The
// scene walks its lists and calls out to every actor on them, and the actor
// reached may take itself (or any other) out of the very list walked, a unit
// dying in its own update for one. A removal during a walk therefore leaves an
// empty place, which walks skip, and the places close once the last walk has
// ended; an actor appended during a walk is reached by that walk.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Ashgrave
{

/// The scene's ordered list of actors of type T (not owned).
template <class T>
class TSceneList
{
public:
    TSceneList() = default;
    TSceneList(const TSceneList&) = delete;
    TSceneList& operator=(const TSceneList&) = delete;

    /// Appends the actor (null is refused).
    void Append(T* actor)
    {
        if (actor != nullptr)
            items.push_back(actor);
    }

    /// Appends the actor unless it is listed already; whether it was appended.
    bool AppendUnique(T* actor)
    {
        if (actor == nullptr || Contains(actor))
            return false;
        items.push_back(actor);
        return true;
    }

    /// Whether the actor is listed.
    bool Contains(const T* actor) const
    {
        return actor != nullptr && std::find(items.begin(), items.end(), actor) != items.end();
    }

    /// Takes the actor's first occurrence out; false when it is not listed.
    bool RemoveFirst(const T* actor)
    {
        if (actor == nullptr)
            return false;
        const auto found = std::find(items.begin(), items.end(), actor);
        if (found == items.end())
            return false;
        if (walks > 0)
        {
            *found = nullptr;
            holes = true;
        }
        else
            items.erase(found);
        return true;
    }

    /// Takes every actor out.
    void Clear()
    {
        if (walks > 0)
        {
            std::fill(items.begin(), items.end(), nullptr);
            holes = !items.empty();
        }
        else
            items.clear();
    }

    /// How many actors are listed.
    std::size_t Count() const
    {
        return holes ? static_cast<std::size_t>(items.size() - std::count(items.begin(), items.end(), nullptr))
                     : items.size();
    }

    /// Whether no actor is listed.
    bool Empty() const { return Count() == 0; }

    /// The listed actors in order (a copy: callers may change the list).
    std::vector<T*> Snapshot() const
    {
        std::vector<T*> copy;
        copy.reserve(items.size());
        for (T* actor : items)
            if (actor != nullptr)
                copy.push_back(actor);
        return copy;
    }

    /// Calls `visit(actor)` for every listed actor in order; the visit may
    /// change the list.
    template <class F>
    void ForEach(F visit)
    {
        CWalkGuard guard(*this);
        for (std::size_t place = 0; place < items.size(); ++place)
            if (T* actor = items[place])
                visit(actor);
    }

    /// As ForEach, but stops once `visit(actor)` answers true; whether it stopped.
    template <class F>
    bool ForEachUntil(F visit)
    {
        CWalkGuard guard(*this);
        for (std::size_t place = 0; place < items.size(); ++place)
            if (T* actor = items[place])
                if (visit(actor))
                    return true;
        return false;
    }

    /// Calls `visit(actor)` for every listed actor; the visit must not
    /// change the list (queries: no walk bookkeeping).
    template <class F>
    void Read(F visit) const
    {
        // The actors lie apart on the heap: asking for one a few places
        // ahead overlaps its memory latency with the visits in between (a
        // range query touches every unit of the scene).
        const std::size_t count = items.size();
        for (std::size_t place = 0; place < count; ++place)
        {
            if (place + kPrefetchAhead < count)
                __builtin_prefetch(items[place + kPrefetchAhead]);
            if (T* actor = items[place])
                visit(actor);
        }
    }

private:
    /// Counts a running walk and closes the empty places after the last one,
    /// also when a visit throws.
    class CWalkGuard
    {
    public:
        explicit CWalkGuard(TSceneList& theList) : list(theList) { ++list.walks; }
        ~CWalkGuard()
        {
            if (--list.walks == 0 && list.holes)
            {
                list.items.erase(std::remove(list.items.begin(), list.items.end(), nullptr), list.items.end());
                list.holes = false;
            }
        }
        CWalkGuard(const CWalkGuard&) = delete;
        CWalkGuard& operator=(const CWalkGuard&) = delete;

    private:
        TSceneList& list;
    };

    static constexpr std::size_t kPrefetchAhead = 4;

    std::vector<T*> items;   ///< null marks a place emptied during a walk
    int walks = 0;
    bool holes = false;
};

}

#endif
