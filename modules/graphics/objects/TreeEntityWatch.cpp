/*
 * Maps each template entity to the set of holders that have trees of it, and turns Ogre's single
 * destruction callback into one DropKind call per holder. Watch adds a holder, Forget takes one
 * out of every entry, and objectDestroyed removes the whole entry before telling its holders.
 */
#include "graphics/objects/TreeEntityWatch.h"

#include <vector>

namespace TorvaneApi
{

CTreeEntityWatch& CTreeEntityWatch::Get()
{
    static CTreeEntityWatch watch;
    return watch;
}

void CTreeEntityWatch::Watch(Ogre::Entity* entity, ITreeKindHolder* holder)
{
    const Ogre::MovableObject* const key = entity;
    if (watched.count(key) == 0)
    {
        if (entity->getListener() != nullptr)
            return;
        entity->setListener(this);
        watched[key].entity = entity;
    }
    watched[key].holders.insert(holder);
}

void CTreeEntityWatch::Forget(ITreeKindHolder* holder)
{
    for (auto it = watched.begin(); it != watched.end();)
    {
        it->second.holders.erase(holder);
        if (!it->second.holders.empty())
        {
            ++it;
            continue;
        }
        // The last holder has left, so the entity's listener slot is freed. Erase returns the next
        // iterator, which keeps the walk valid.
        it->second.entity->setListener(nullptr);
        it = watched.erase(it);
    }
}

void CTreeEntityWatch::objectDestroyed(Ogre::MovableObject* object)
{
    const auto found = watched.find(object);
    if (found == watched.end())
        return;
    // Taken out first: a holder may forget itself while it drops the kind.
    Ogre::Entity* const entity = found->second.entity;
    const std::vector<ITreeKindHolder*> told(found->second.holders.begin(), found->second.holders.end());
    watched.erase(found);
    for (ITreeKindHolder* holder : told)
        holder->DropKind(entity);
}

}
