/*
 * Builds the single game object on the first call, and hands a new profile name to the settings
 * before moving it into place.
 */
#include "GameManager.h"

namespace Ashgrave
{

CGameManager::CGameManager() = default;
CGameManager::~CGameManager() = default;

void CGameManager::SetProfile(std::string name)
{
    settings.SetProfile(name);
    profileName = std::move(name);
}

CRPGGameManager::CRPGGameManager() : gameSaveManager(std::make_unique<CLoadSaveManager>()) {}
CRPGGameManager::~CRPGGameManager() = default;

CRPGGameManager& GetRPGGameManager()
{
    static CRPGGameManager manager;
    return manager;
}

}
