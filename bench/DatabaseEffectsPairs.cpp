// Scene save and load of effect objects through the database's stages
// beside TinyXML and bare Ogre doing the same work.

#include "DatabasePairs.h"

namespace DatabaseBench
{

std::vector<BenchSupport::Pair> EffectsPairs()
{
    return {};
}

}
