#ifndef PRISMANE_DEFAULTCONTROLMANAGER_H
#define PRISMANE_DEFAULTCONTROLMANAGER_H

// How the input listeners make their managers: one manager of a kind, one
// shared default action, bound to every default code of that kind.

#include "graphics/input/ControlManager.h"

#include <cstdint>
#include <string>

namespace Core
{
class IModule;
}

namespace Prismane
{

/// Creates, initialises and registers a Manager named name with one shared
/// Action bound (no repeat) to each code; its registry id, or
/// CControlManager::REFUSED when the name is taken (nothing is kept then).
template <class Manager, class Binding, class Action, class Codes>
std::int32_t RegisterDefaultManager(const std::string& name, Core::IModule* owner, const Codes& codes)
{
    Manager* manager = new Manager(name, owner);
    manager->Initialize();
    const std::int32_t id = CControlManager::GetSingleton().AddControlManager(manager);
    if (id == CControlManager::REFUSED)
    {
        delete manager;
        return id;
    }
    // One shared action serves every default code: a module that installs
    // its handler on it through one binding gets all of them.
    Action* action = new Action(true);
    for (std::uint8_t code : codes)
        manager->AddBinding(new Binding(action, false, 0, code));
    return id;
}

}

#endif
