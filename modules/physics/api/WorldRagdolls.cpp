// The world's ragdolls: not built yet, refused with code 4.

#include "World.h"

#include "PhysicsApiCommon.h"

#include <string>
#include <vector>

namespace TorvaneApi
{
namespace
{
[[noreturn]] void Unsupported(const char* operation)
{
    Kinetar::Api::ThrowApiError(4, std::string(operation) + " is not supported by this version of the physics module",
                                std::string("TorvaneApi::CWorld::") + operation, __LINE__);
}
}

IRagdoll* CWorld::RagdollAdd(const std::string&, const std::string&, const std::string&)
{
    Unsupported("RagdollAdd");
}

void CWorld::RagdollRemove(const std::string&) { Unsupported("RagdollRemove"); }

IRagdoll* CWorld::RagdollGet(const std::string&) { Unsupported("RagdollGet"); }

bool CWorld::HasRagdoll(const std::string&) { Unsupported("HasRagdoll"); }

std::vector<IRagdoll*> CWorld::RagdollGetAll() { Unsupported("RagdollGetAll"); }

}
