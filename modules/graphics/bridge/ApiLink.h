#ifndef PRISMANE_APILINK_H
#define PRISMANE_APILINK_H

// The link from an Ogre object back to its API object, and the one
// find-or-make step every family uses to hand out API objects.
//
// Ogre objects with user bindings (movable objects, nodes, renderables) keep
// the link in their bindings: a shared holder whose destructor releases the
// API object, so destroying the Ogre object by any road (a facade removal, a
// scene reset, Ogre called directly) deletes its API object. Objects without
// bindings (resources and the like) are linked through CApiSideLinks.
//
// Links are read and written under the graphics render section, like every
// other use of the scene: two unguarded finds of one object could make two
// API objects.

#include <TorvaneApi/BaseApiInterface.h>

#include <OGRE/OgreMovableObject.h>
#include <OGRE/OgreNode.h>
#include <OGRE/OgreUserObjectBindings.h>

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Prismane
{

/// Hears that the link of an Ogre object ended: the object went, by any
/// road, or its API objects were released (ReleaseApiLink). The unique
/// names watch the objects their walks pass this way.
class ILinkEndWatch
{
public:
    /// The watched link ended.
    virtual void LinkEnded() = 0;

protected:
    ~ILinkEndWatch() = default;
};

/// The API object the bindings link to; null when there is none.
Core::IBaseApiInterface* GetApiLink(const Ogre::UserObjectBindings& bindings);
/// GetApiLink, also setting `type` to that API object's own (most derived)
/// class (null with it).
Core::IBaseApiInterface* GetApiLink(const Ogre::UserObjectBindings& bindings, const std::type_info*& type);

/// The newest API object linked to the bindings that `wanted` accepts;
/// null when none does. Older links stay alive with the newest (SetApiLink),
/// so an object asked for as one class, then another, then the first again
/// gets its first API object back.
Core::IBaseApiInterface* FindApiLink(const Ogre::UserObjectBindings& bindings,
                                     bool (*wanted)(Core::IBaseApiInterface* api));

/// Links the bindings to api. An API object linked before stays alive (and
/// valid for whoever holds it) until the Ogre object goes, then both are
/// released, newest first.
void SetApiLink(Ogre::UserObjectBindings& bindings, Core::IBaseApiInterface* api);

/// Releases every API object linked to the bindings now (newest first),
/// leaving them unlinked; bindings without a link change nothing. For Ogre
/// objects whose end comes later than their removal (Ogre keeps removed
/// passes until the next frame): their API objects go with the removal.
void ReleaseApiLink(Ogre::UserObjectBindings& bindings);

/// Lets `watch` hear when the link of the bindings ends, in place of the
/// link's earlier watch; the link holds it weakly, so a watch gone by then
/// hears nothing. A link made later (SetApiLink) keeps this one alive, so
/// the watch still hears the object go. False, and nothing watched, for
/// bindings without a link.
bool WatchLinkEnd(const Ogre::UserObjectBindings& bindings, const std::shared_ptr<ILinkEndWatch>& watch);

/// The bindings that carry an Ogre object's link. Some movable objects
/// (cameras) are renderables too, each part with bindings of its own: the
/// movable object's are the ones that count.
template <class O>
Ogre::UserObjectBindings& LinkBindingsOf(O* object)
{
    if constexpr (std::is_base_of<Ogre::MovableObject, O>::value)
        return static_cast<Ogre::MovableObject*>(object)->getUserObjectBindings();
    else if constexpr (std::is_base_of<Ogre::Node, O>::value)
        return static_cast<Ogre::Node*>(object)->getUserObjectBindings();
    else
        return object->getUserObjectBindings();
}

/// The API object of class W for `object`: a linked one that is a W,
/// otherwise a new `W(object, parent)` that becomes the object's link. Null
/// for a null object.
template <class W, class O, class P>
W* FindOrMake(O* object, const P& parent)
{
    if (object == nullptr)
        return nullptr;
    Ogre::UserObjectBindings& bindings = LinkBindingsOf(object);
    // Mostly the newest link is of the class asked for: known from the
    // link's slot alone, without a cross-cast or a read of the API object
    // (listings ask once per object of a family).
    const std::type_info* newestType = nullptr;
    Core::IBaseApiInterface* newest = GetApiLink(bindings, newestType);
    if (newest != nullptr && *newestType == typeid(W))
        return static_cast<W*>(newest);
    Core::IBaseApiInterface* linked =
        FindApiLink(bindings, [](Core::IBaseApiInterface* api) { return dynamic_cast<W*>(api) != nullptr; });
    if (linked != nullptr)
        return dynamic_cast<W*>(linked);
    W* made = new W(object, parent);
    SetApiLink(bindings, made);
    return made;
}

}

#endif
