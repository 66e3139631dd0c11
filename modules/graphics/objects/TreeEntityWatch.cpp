#include "objects/TreeEntityWatch.h"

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
    if (holders.count(entity) == 0)
    {
        if (entity->getListener() != nullptr)
            return;
        entity->setListener(this);
    }
    holders[entity].insert(holder);
}

void CTreeEntityWatch::Forget(ITreeKindHolder* holder)
{
    for (auto it = holders.begin(); it != holders.end();)
    {
        it->second.erase(holder);
        if (!it->second.empty())
        {
            ++it;
            continue;
        }
        it->first->setListener(nullptr);
        it = holders.erase(it);
    }
}

void CTreeEntityWatch::objectDestroyed(Ogre::MovableObject* object)
{
    const auto found = holders.find(static_cast<Ogre::Entity*>(object));
    if (found == holders.end())
        return;
    // Taken out first: a holder may forget itself while it drops the kind.
    const std::vector<ITreeKindHolder*> told(found->second.begin(), found->second.end());
    holders.erase(found);
    for (ITreeKindHolder* holder : told)
        holder->DropKind(static_cast<Ogre::Entity*>(object));
}

}
