/*
 * Defines the save manager's members; registration changes no state and SerializeFile returns
 * false for every path.
 */
#include "save/LoadSaveManager.h"

namespace Ashgrave
{

CLoadSaveManager::CLoadSaveManager() = default;
CLoadSaveManager::~CLoadSaveManager() = default;

void CLoadSaveManager::RegisterSelf() {}
void CLoadSaveManager::UnregisterSelf() {}
bool CLoadSaveManager::SerializeFile(const std::string&, bool) { return false; }

}
