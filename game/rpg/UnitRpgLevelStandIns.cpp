// A stand-in for the doctrine rule a character preset calls, until the
// doctrine rules are in the library: a weak definition, so the real one
// replaces it at link time without a change here. This file goes when the
// doctrine rules land. It compiles on its own (outside the batches): a weak
// and a real definition must not meet in one batch.

#include "rpg/Doctrine.h"
#include "rpg/UnitRpgManager.h"

namespace Ashgrave
{

__attribute__((weak)) CDoctrine* CUnitRpgManager::LearnDoctrine(const std::string&, bool) { return nullptr; }

}
