// Stand-ins for two doctrine rules the game events and the experience rules
// call, until the doctrine rules are in the library: weak definitions, so
// the real ones replace them at link time without a change here. This file
// goes when the doctrine rules land. It compiles on its own (outside the
// batches): a weak and a real definition must not meet in one batch.

#include "rpg/Doctrine.h"
#include "rpg/UnitRpgManager.h"

namespace Ashgrave
{

__attribute__((weak)) void CUnitRpgManager::RefreshModifiers() {}

__attribute__((weak)) void CUnitRpgManager::ApplyDoctrineTriggers(CDoctrineTriggerEvent&) {}

}
