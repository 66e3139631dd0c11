/*
 * Reports one fixed profile name, "Default"; the refresh does nothing and saving returns false.
 */
#include "profiles/ProfilesManager.h"

namespace Ashgrave
{

CProfilesManager::CProfilesManager() = default;
CProfilesManager::~CProfilesManager() = default;

void CProfilesManager::Initialize() {}
void CProfilesManager::RefreshProfileList() {}
std::string CProfilesManager::GetProfileName() const { return "Default"; }
bool CProfilesManager::SaveProfiles() { return false; }

}
