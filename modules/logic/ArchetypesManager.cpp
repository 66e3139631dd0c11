/*
 * Empties the named archetype registry when its manager is destroyed.
 */
#include "logic/ArchetypesManager.h"

namespace Axilane
{

CArchetypesManager::~CArchetypesManager()
{
    archetypes.Clear();
}

}
