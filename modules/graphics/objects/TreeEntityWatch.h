#ifndef PRISMANE_TREEENTITYWATCH_H
#define PRISMANE_TREEENTITYWATCH_H

// The tree loaders keep each kind's template entity as a bare pointer, and
// one entity may be the template of several loaders while Ogre gives an
// entity one listener: this one watch listens to every template entity
// (those without a listener of their own) for all the tree loaders' API
// objects, and tells each holder when an entity goes. Graphics thread (or
// render section) only.

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreMovableObject.h>

#include <map>
#include <set>

namespace TorvaneApi
{

/// Keeps trees of template entities.
class ITreeKindHolder
{
public:
    virtual ~ITreeKindHolder() = default;
    /// The entity goes: its trees must go too (the pointer is only compared).
    virtual void DropKind(Ogre::Entity* entity) = 0;
};

class CTreeEntityWatch : private Ogre::MovableObject::Listener
{
public:
    /// The module's one watch.
    static CTreeEntityWatch& Get();

    /// Tells `holder` when `entity` goes; nothing when another listener has the entity.
    void Watch(Ogre::Entity* entity, ITreeKindHolder* holder);
    /// Tells `holder` nothing more.
    void Forget(ITreeKindHolder* holder);

private:
    void objectDestroyed(Ogre::MovableObject* object) override;

    /// One watched entity: the pointer as given (a going entity is no longer
    /// an Entity, so it is never cast back) and who holds its trees.
    struct SWatched
    {
        Ogre::Entity* entity = nullptr;
        std::set<ITreeKindHolder*> holders;
    };
    std::map<const Ogre::MovableObject*, SWatched> watched;
};

}

#endif
