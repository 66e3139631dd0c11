/*
 * Answers each template request with an empty result: null, 0 or false. Each operation first
 * passes its own name to NoteNotLoaded, which keeps the names already logged.
 */
#include "module/RPGTemplateManager.h"

#include "GameManager.h"

#include <Core/Log.h>

namespace Ashgrave
{

CRPGTemplateManager::CRPGTemplateManager() = default;
CRPGTemplateManager::~CRPGTemplateManager() = default;

void CRPGTemplateManager::NoteNotLoaded(const char* operation)
{
    // The set holds operation names without the kind, so GetCount for RTK_ITEMS and then for
    // RTK_QUESTS logs one line.
    if (!noted.insert(operation).second)
        return;
    if (Core::ILog* log = GetRPGGameManager().GetGameLog())
        log->Write(std::string("The role-playing templates are not loaded: ") + operation + " finds nothing\n",
                   Core::LMT_WARNING);
}

void CRPGTemplateManager::LoadAll() { NoteNotLoaded("LoadAll"); }

TorvaneApi::IRpgGameSettings* CRPGTemplateManager::GetRpgGameSettings()
{
    NoteNotLoaded("GetRpgGameSettings");
    return nullptr;
}

int CRPGTemplateManager::GetCount(ERPGTemplateKind)
{
    NoteNotLoaded("GetCount");
    // Agrees with Get, which has no template at any index: a loop up to this count never runs.
    return 0;
}

Core::CBase* CRPGTemplateManager::Find(ERPGTemplateKind, const std::string&)
{
    NoteNotLoaded("Find");
    return nullptr;
}

Core::CBase* CRPGTemplateManager::Get(ERPGTemplateKind, int)
{
    NoteNotLoaded("Get");
    return nullptr;
}

Core::CBase* CRPGTemplateManager::GetOrCreate(ERPGTemplateKind, const std::string&)
{
    NoteNotLoaded("GetOrCreate");
    return nullptr;
}

bool CRPGTemplateManager::Remove(ERPGTemplateKind, const std::string&)
{
    NoteNotLoaded("Remove");
    return false;
}

bool CRPGTemplateManager::Save(ERPGTemplateKind)
{
    NoteNotLoaded("Save");
    return false;
}

}
