#include "graphics/input/ControlManager.h"

#include <algorithm>

namespace Prismane
{

// Out-of-line definitions: callers may bind the constants by reference.
const std::int32_t CControlManager::REFUSED;
const int CControlManager::MAPPING_COUNT;

CControlManager& CControlManager::GetSingleton()
{
    static CControlManager registry;
    return registry;
}

CControlManager::CControlManager()
    : ownerModule(nullptr), nextId(0), multipleInput(false), initialCounts{}, defaultInput(true)
{
}

CControlManager::~CControlManager()
{
    Release();
}

std::int32_t CControlManager::AddControlManager(CBaseControlManager* manager)
{
    if (manager == nullptr || GetInstance(manager->GetName()) != nullptr)
        return REFUSED;
    if (!AddInstance(manager->GetName(), manager))
        return REFUSED;
    // Every id ever given keeps its position, so the list is indexed by id.
    managersById.push_back(manager);
    manager->SetId(nextId);
    return nextId++;
}

CBaseControlManager* CControlManager::GetControlManager(std::int32_t id) const
{
    if (id < 0 || id >= std::int32_t(managersById.size()))
        return nullptr;
    return managersById[id];
}

bool CControlManager::ExecuteManager(std::int32_t id, CControlExecutionInfo& record)
{
    CBaseControlManager* const manager = GetControlManager(id);
    return manager ? manager->Execute(record) : false;
}

bool CControlManager::RemoveInstance(std::string name)
{
    if (!ForgetId(name))
        return false;
    return Core::CCollection<std::string, CBaseControlManager>::RemoveInstance(name);
}

bool CControlManager::ClearInstance(std::string name)
{
    if (!ForgetId(name))
        return false;
    return Core::CCollection<std::string, CBaseControlManager>::ClearInstance(name);
}

bool CControlManager::ForgetId(const std::string& name)
{
    CBaseControlManager* const manager = GetInstance(name);
    if (manager == nullptr)
        return false;
    std::replace(managersById.begin(), managersById.end(), manager, static_cast<CBaseControlManager*>(nullptr));
    return true;
}

void CControlManager::Release()
{
    // The slots stay (empty) so that ids given later still index the list.
    std::fill(managersById.begin(), managersById.end(), nullptr);
    Core::CCollection<std::string, CBaseControlManager>::Release();
}

std::string CControlManager::GetMapping(int index) const
{
    return index >= 0 && index < MAPPING_COUNT ? mappings[index] : std::string();
}

void CControlManager::SetMapping(int index, const std::string& text)
{
    if (index >= 0 && index < MAPPING_COUNT)
        mappings[index] = text;
}

std::int16_t CControlManager::GetInitialCount(int index) const
{
    return index >= 0 && index < MAPPING_COUNT ? initialCounts[index] : 0;
}

void CControlManager::SetInitialCount(int index, std::int16_t count)
{
    if (index >= 0 && index < MAPPING_COUNT)
        initialCounts[index] = count;
}

}
