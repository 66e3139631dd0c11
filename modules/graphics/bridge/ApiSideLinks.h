#ifndef PRISMANE_APISIDELINKS_H
#define PRISMANE_APISIDELINKS_H

// Back-links of Ogre objects that have no user bindings (resources, images,
// render targets, ...): a table from the Ogre object's address to its API
// object, owned by the graphics API object.
//
// Resources are shared objects: their entry keeps a weak reference, so an
// entry whose resource is gone is recognised even when a new resource took
// the same address, and its API object is released instead of being handed
// out for the newcomer.
//
// Used under the graphics render section, like every other use of the scene.

#include <TorvaneApi/BaseApiInterface.h>

#include <cstddef>
#include <memory>
#include <utility>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Prismane
{

class CApiSideLinks
{
public:
    CApiSideLinks() = default;
    CApiSideLinks(const CApiSideLinks&) = delete;
    CApiSideLinks& operator=(const CApiSideLinks&) = delete;
    /// Releases every API object still linked.
    ~CApiSideLinks();

    /// The API object of class W for the shared object: the linked one when
    /// it is a W and the object is the one it was made for, otherwise a new
    /// `W(object.get(), parent)` that becomes the link. Null for null.
    template <class W, class R, class P>
    W* FindOrMake(const std::shared_ptr<R>& object, const P& parent)
    {
        if (!object)
            return nullptr;
        if (const CEntry* entry = FindEntry(object.get(), object))
        {
            // The class it was made as answers without a cross-cast.
            if (entry->madeAs == &typeid(W))
                return static_cast<W*>(entry->made);
            if (W* converted = dynamic_cast<W*>(entry->api))
                return converted;
        }
        W* made = new W(object.get(), parent);
        Link(object.get(), made, object);
        return made;
    }

    /// The API object of a plain (not shared) object: the linked one when it
    /// is an I, otherwise a new `W(object, args...)` linked under the weak
    /// reference `alive`. Null for null. For objects whose API object holds
    /// only the object it was made for, so one found by address always
    /// stands for the object at that address.
    template <class I, class W = I, class O, class... A>
    I* FindOrLink(O* object, const std::weak_ptr<void>& alive, A&&... args)
    {
        if (object == nullptr)
            return nullptr;
        if (auto* linked = dynamic_cast<I*>(Find(object, alive)))
            return linked;
        W* made = new W(object, std::forward<A>(args)...);
        SetLink(object, made, alive);
        return made;
    }

    /// The API object linked to the object; null when there is none or the
    /// shared object it was made for is gone (that one is released). `alive`
    /// is the shared object (a shared or weak pointer of any type): compared
    /// by owner, so no reference count is touched on the way.
    template <class Owner>
    Core::IBaseApiInterface* Find(const void* object, const Owner& alive)
    {
        const CEntry* entry = FindEntry(object, alive);
        return entry != nullptr ? entry->api : nullptr;
    }
    /// Links the object to api, with the weak reference of the shared object.
    /// An API object linked before stays until its object is found gone or
    /// the table ends.
    void SetLink(const void* object, Core::IBaseApiInterface* api, const std::weak_ptr<void>& alive);

    /// Drops the object's link, releasing its API objects: the object is
    /// going (a removal of the facade's, or the renderer telling so). An
    /// object without a link changes nothing.
    void Forget(const void* object);
    /// Drops every link made under one of the shared objects `going` (the
    /// object's own and those of its parts, such as a mesh's sub-meshes),
    /// releasing their API objects: the shared objects are going, and a
    /// part's API object must not outlive them pointing into freed memory.
    void ForgetFollowers(const std::vector<std::weak_ptr<void>>& going);

    /// How many objects are linked (stale entries included until swept).
    std::size_t GetSize() const { return links.size(); }

private:
    struct CEntry
    {
        CEntry() = default;
        /// Takes over the other's API objects, which it then no longer
        /// releases.
        CEntry(CEntry&& other) noexcept;
        CEntry(const CEntry&) = delete;
        CEntry& operator=(const CEntry&) = delete;
        CEntry& operator=(CEntry&&) = delete;
        ~CEntry();

        Core::IBaseApiInterface* api = nullptr;
        std::weak_ptr<void> alive;
        /// The API object's own (most derived) class, and the object as
        /// that class (both null for a null API object).
        const std::type_info* madeAs = nullptr;
        void* made = nullptr;
        /// API objects linked before this one, released with it.
        std::unique_ptr<CEntry> previous;
        bool IsStale() const { return alive.expired(); }
    };

    /// The object's entry, as Find.
    template <class Owner>
    const CEntry* FindEntry(const void* object, const Owner& alive)
    {
        const auto found = links.find(object);
        if (found == links.end())
            return nullptr;
        const CEntry& entry = found->second;
        // Another object at the same address: the API object belonged to the
        // one that went.
        if (entry.IsStale() || alive.owner_before(entry.alive) || entry.alive.owner_before(alive))
        {
            Drop(object);
            return nullptr;
        }
        return &entry;
    }

    /// SetLink, answering the new entry.
    CEntry& Link(const void* object, Core::IBaseApiInterface* api, const std::weak_ptr<void>& alive);

    /// Removes the object's entry, releasing its API objects after the
    /// table has changed.
    void Drop(const void* object);

    /// Drops the entries of shared objects that are gone, once the table has
    /// doubled since the last sweep, so the table stays as large as what is
    /// alive.
    void SweepIfGrown();

    /// The entries live in the table's own nodes: a find reaches the entry
    /// without one more hop through memory.
    std::unordered_map<const void*, CEntry> links;
    std::size_t sizeAfterSweep = 0;
};

}

#endif
