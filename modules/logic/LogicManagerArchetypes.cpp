// The logic manager's archetype operations.

#include "logic/LogicManager.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Actor.h>

namespace Axilane
{

namespace
{

/// Archetype failures name the manager and this file.
constexpr Core::CFailureSite kArchetypeFailures("CLogicManager", ".\\LogicManagerArchetypes.cpp");

/// Takes the entry that holds `archetype` out of a factory's archetypes,
/// whatever key it is stored under (the archetype's name may have changed
/// since).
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
    if (own != nullptr && actors.factories.Find(own->GetTypeName()) == nullptr)
        kArchetypeFailures.Fail(Core::E_ITEM_NOT_FOUND, actors.texts.noFactoryOfObject,
                                kArchetypeFailures.Function("ArchetypeRemove"), __LINE__);
    // The archetype is not an actor: it is not handed to the factory's
    // Destroy, which takes actors apart. Both registries forget it first, so
    // nothing finds it half gone.
    if (own != nullptr)
        Forget(own->GetArchetypes(), archetype);
    archetypes.GetArchetypes().ClearValue(archetype);
    archetype->ReleaseApiObject();
    delete archetype;
}

void CLogicManager::ArchetypeRemoveAll()
{
    while (TorvaneApi::IArchetype* archetype = archetypes.GetArchetypes().GetFirst())
        ArchetypeRemove(archetype);
}

void CLogicManager::ReleaseArchetypes()
{
    CArchetypesManager::CArchetypes& all = archetypes.GetArchetypes();
    while (TorvaneApi::IArchetype* archetype = all.GetFirst())
    {
        try
        {
            ArchetypeRemove(archetype);
        }
        catch (const Core::CCoreException&)
        {
            // Its factory was unregistered and keeps it: whoever holds that
            // factory holds the archetype.
            all.ClearValue(archetype);
        }
    }
}

}
