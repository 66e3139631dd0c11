// The logic manager's archetype operations.

#include "LogicManager.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Actor.h>

namespace
{

/// Takes the entry that holds `archetype` out of `archetypes`, whatever key
/// it is stored under (the archetype's name may have changed since).
void Forget(Core::CCollection<std::string, TorvaneApi::IArchetype>& archetypes, TorvaneApi::IArchetype* archetype)
{
    const std::string key = archetypes.GetKey(archetype);
    if (archetypes.GetInstance(key) == archetype)
        archetypes.ClearInstance(key);
}

}

void CLogicManager::ArchetypeRemove(TorvaneApi::IArchetype* archetype)
{
    if (archetype == nullptr)
        return;
    // An archetype whose factory was destroyed has no type left to check; it
    // is still removed.
    TorvaneApi::IActorFactory* own = archetype->GetFactory();
    if (own != nullptr && actorFactories.GetInstance(own->GetTypeName()) == nullptr)
        throw Core::CCoreException(Core::CCoreException::E_ITEM_NOT_FOUND,
                                   "There is no actor factory with the supplied type", "CLogicManager::ArchetypeRemove",
                                   ".\\LogicManagerArchetypes.cpp", __LINE__);
    // The archetype is not an actor: it is not handed to the factory's
    // Destroy, which takes actors apart. Both registries forget it first, so
    // nothing finds it half gone.
    if (own != nullptr)
        Forget(own->GetArchetypes(), archetype);
    Forget(archetypes.GetArchetypes(), archetype);
    archetype->ReleaseApiObject();
    delete archetype;
}

void CLogicManager::ArchetypeRemoveAll()
{
    while (TorvaneApi::IArchetype* archetype = archetypes.GetArchetypes().GetFirstInstance())
        ArchetypeRemove(archetype);
}
