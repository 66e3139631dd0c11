#ifndef PRISMANE_CHILDLINKS_H
#define PRISMANE_CHILDLINKS_H

// How a parent API object (a material, a technique) keeps the API objects of
// its Ogre children by their places, so that a walk from a material down to
// its units does not read each child's link back from Ogre's user bindings
// at every step.
//
// Ogre alone says what the children are, and the engine also adds, removes
// and moves them through Ogre directly (a material rebuilt, a pass moved, a
// material reloaded or copied over). So nothing here is told of a change: a
// kept link answers only while the child's API object lives (the link
// watches its token, never touching the object) and the Ogre child now at
// that place is the one it was kept for. A live API object means a live Ogre
// child, so that child's address cannot have been taken by another one. Any
// other ask finds nothing kept, and the parent falls back to the child's own
// link and keeps that answer.

#include <cstddef>
#include <memory>
#include <vector>

namespace TorvaneApi
{

/// Kept by a child API object: what its parent's kept links watch. Ended
/// first thing in the child's destructor, so that nothing finds the child
/// through its parent while it is going.
class CChildToken
{
public:
    CChildToken() : token(std::make_shared<char>(0)) {}
    CChildToken(const CChildToken&) = delete;
    CChildToken& operator=(const CChildToken&) = delete;

    /// What the parent's link watches.
    std::weak_ptr<char> Watch() const { return token; }
    /// The child is going: every link watching it answers nothing from now.
    void End() { token.reset(); }

private:
    std::shared_ptr<char> token;
};

/// The API objects (class W, with a `ChildToken()`) of a parent's Ogre
/// children (class O), each kept at the child's place.
template <class O, class W>
class CChildLinks
{
public:
    /// The API object kept for `child` at `place`; null when none is kept
    /// there for that child, or its API object has gone.
    W* Find(std::size_t place, const O* child) const
    {
        if (place >= links.size())
            return nullptr;
        const SLink& link = links[place];
        return link.child == child && !link.alive.expired() ? link.api : nullptr;
    }

    /// Keeps `api`, the API object of `child`, at `place` (in place of what
    /// was kept there).
    void Keep(std::size_t place, const O* child, W* api)
    {
        if (place >= links.size())
            links.resize(place + 1);
        links[place] = SLink{ child, api, api->ChildToken().Watch() };
    }

private:
    struct SLink
    {
        const O* child = nullptr;
        W* api = nullptr;
        std::weak_ptr<char> alive;
    };

    std::vector<SLink> links;
};

}

#endif
