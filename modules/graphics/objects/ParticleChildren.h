#ifndef PRISMANE_PARTICLECHILDREN_H
#define PRISMANE_PARTICLECHILDREN_H

// The API objects of a particle system's emitters, affectors and particles,
// kept by the system's API object. Ogre gives these parts no user bindings,
// and the system decides when they go (a removal, a clear, an assignment,
// the system's own end), so the system's API object owns their API objects
// and releases each as its part goes. An emitter is a particle too: it has
// one entry, under its particle's address.

#include <Core/Base.h>

#include <memory>
#include <unordered_map>

namespace TorvaneApi
{

class CParticleChildren
{
public:
    /// What a part is: what decides when Ogre destroys or reuses it.
    enum CHILD_KIND
    {
        CK_PARTICLE,         ///< a live particle (Ogre keeps it in its pool)
        CK_EMITTER,          ///< one of the system's own emitters
        CK_EMITTED_EMITTER,  ///< an emitter that flies as a particle
        CK_AFFECTOR
    };

    CParticleChildren() = default;
    CParticleChildren(const CParticleChildren&) = delete;
    CParticleChildren& operator=(const CParticleChildren&) = delete;
    /// Releases every API object still kept.
    ~CParticleChildren() { ForgetAll(); }

    /// The API object kept for the part as I, or null.
    template <class I>
    I* Find(const void* part) const
    {
        const auto found = children.find(part);
        return found == children.end() ? nullptr : dynamic_cast<I*>(found->second.api.get());
    }

    /// Keeps `api` for the part; one kept before is released. Returns `api`.
    template <class W>
    W* Keep(const void* part, CHILD_KIND kind, std::unique_ptr<W> api)
    {
        W* kept = api.get();
        std::unique_ptr<Core::CBase> previous = std::move(children[part].api);
        children[part] = CEntry{std::unique_ptr<Core::CBase>(std::move(api)), kind};
        return kept;
    }

    /// Releases the API object of the part (none: nothing happens).
    void Forget(const void* part);
    /// Releases the API objects of every part of that kind.
    void ForgetKind(CHILD_KIND kind);
    /// Releases every API object.
    void ForgetAll();

    /// How many API objects are kept.
    std::size_t GetSize() const { return children.size(); }

private:
    struct CEntry
    {
        std::unique_ptr<Core::CBase> api;
        CHILD_KIND kind = CK_PARTICLE;
    };

    std::unordered_map<const void*, CEntry> children;
};

}

#endif
