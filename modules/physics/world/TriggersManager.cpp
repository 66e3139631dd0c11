/*
 * Owns a world's triggers by name and detaches each from its shape before destroying it.
 */
#include "physics/world/TriggersManager.h"

#include "physics/world/NamedObjects.h"
#include "physics/world/Trigger.h"

namespace Kinetar
{

CTriggersManager::CTriggersManager() = default;

CTriggersManager::~CTriggersManager() { Release(); }

CTrigger_* CTriggersManager::AddTrigger(const std::string& name, Ode::CGeometry* geometry)
{
    if (triggers.count(name) != 0)
        return nullptr;
    // Only the trigger's end of the link is set here; the geometry's own pointer to its trigger is
    // set by CTrigger_::Link.
    std::unique_ptr<CTrigger_> trigger(new CTrigger_(name, geometry));
    CTrigger_* added = trigger.get();
    triggers.emplace(name, std::move(trigger));
    return added;
}

void CTriggersManager::RemoveTrigger(const std::string& name)
{
    const auto it = triggers.find(name);
    if (it == triggers.end())
        return;
    // No shape may keep a link to a destroyed trigger.
    it->second->Detach();
    triggers.erase(it);
}

std::vector<CTrigger_*> CTriggersManager::GetAll() const { return AllNamedObjects(triggers); }

CTrigger_* CTriggersManager::GetTrigger(const std::string& name) const { return NamedObject(triggers, name); }

void CTriggersManager::Release()
{
    // The trigger's destructor does not detach, so clearing the map alone would leave shapes
    // pointing at freed triggers.
    for (auto& entry : triggers)
        entry.second->Detach();
    triggers.clear();
}

}
