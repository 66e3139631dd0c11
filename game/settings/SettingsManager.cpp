/*
 * Keeps no state: loading, applying, setting a profile and starting or ending a game change
 * nothing, and saving returns false.
 */
#include "settings/SettingsManager.h"

namespace Ashgrave
{

CSettingsManager::CSettingsManager() = default;
CSettingsManager::~CSettingsManager() = default;

void CSettingsManager::LoadSettings() {}
bool CSettingsManager::SaveSettings() { return false; }
void CSettingsManager::ApplyCameraSettings() {}
void CSettingsManager::OnGameStarted() {}
void CSettingsManager::OnGameEnded() {}
// The text is the same whatever profile was set before.
std::string CSettingsManager::GetHardcore() const { return "Off"; }
void CSettingsManager::SetProfile(const std::string&) {}

}
