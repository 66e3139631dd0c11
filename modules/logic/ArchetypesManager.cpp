#include "ArchetypesManager.h"

CArchetypesManager::~CArchetypesManager()
{
    archetypes.Clear();
}
