#include "ArchetypesManager.h"

namespace Axilane
{

CArchetypesManager::~CArchetypesManager()
{
    archetypes.Clear();
}

}
