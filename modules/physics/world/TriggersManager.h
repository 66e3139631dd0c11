#ifndef KINETAR_TRIGGERSMANAGER_H
#define KINETAR_TRIGGERSMANAGER_H

// The triggers of one world: a contact of a trigger's geometry is reported
// to the trigger, never made a contact joint. Callers adding or removing
// triggers hold the world's lock.

#include "physics/world/Trigger.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kinetar
{
namespace Ode
{
class CContact;
class CGeometry;
}

class CTriggersManager
{
public:
    CTriggersManager();
    /// Detaches and destroys every trigger.
    ~CTriggersManager();
    CTriggersManager(const CTriggersManager&) = delete;
    CTriggersManager& operator=(const CTriggersManager&) = delete;

    /// Makes a named trigger watching `geometry` (may be null); null when the name is taken.
    CTrigger_* AddTrigger(const std::string& name, Ode::CGeometry* geometry);
    /// Detaches and destroys the trigger of a name, if any.
    void RemoveTrigger(const std::string& name);
    /// The trigger of a name; null when none.
    CTrigger_* GetTrigger(const std::string& name) const;
    /// Every trigger, in name order.
    std::vector<CTrigger_*> GetAll() const;
    /// The number of triggers.
    int GetSize() const { return static_cast<int>(triggers.size()); }

    /// Hands a contact of `trigger`'s geometry with `other` to the trigger.
    /// Every contact of a trigger's shape comes here: inline, so a step's
    /// reports reach the trigger without a call of their own.
    void HandleContact(CTrigger_* trigger, Ode::CGeometry* other, Ode::CContact* contact)
    {
        trigger->OnContact(other, *contact);
    }
    /// Detaches and destroys every trigger.
    void Release();

private:
    std::map<std::string, std::unique_ptr<CTrigger_>> triggers;
};

}

#endif
