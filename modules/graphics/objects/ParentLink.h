#ifndef PRISMANE_PARENTLINK_H
#define PRISMANE_PARENTLINK_H

// How a child's API object names the API object that made it without
// outliving it: the two need not go together (a child moved to another
// parent outlives its first parent's API object), so the child answers null
// once that API object has gone rather than a dangling pointer.

#include <memory>

namespace TorvaneApi
{

/// Kept by a parent API object: its children's links watch it.
class CParentToken
{
public:
    CParentToken() : token(std::make_shared<char>(0)) {}
    CParentToken(const CParentToken&) = delete;
    CParentToken& operator=(const CParentToken&) = delete;

    /// What the children watch.
    std::weak_ptr<char> Watch() const { return token; }

private:
    std::shared_ptr<char> token;
};

/// Kept by a child API object: its parent, while that lives.
template <class P>
class CParentLink
{
public:
    /// A link to `theParent`, watching its token.
    CParentLink(P* theParent, const CParentToken& parentToken) : parent(theParent), alive(parentToken.Watch()) {}

    /// The parent, or null once it has gone.
    P* Get() const { return alive.expired() ? nullptr : parent; }

private:
    P* parent;
    std::weak_ptr<char> alive;
};

}

#endif
