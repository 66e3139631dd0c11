/*
 * Keeps the failures of the three registries as ready-made refusals, from which the registry
 * template picks one by its kind and throws it.
 */
#include "database/model/DatabaseRegistry.h"

#include <Core/CoreException.h>

namespace TorvaneApi
{

const char* const kDatabaseSourceFile = "DatabaseAPIInterface";

namespace
{

// Every registry reports a taken key with the same text (callers match it).
const char* const kTakenText = "Cannot register database provider (a provider with the same name may already be registered)";

struct SRegistryFailures
{
    // The taken text is the same for all registries, so the function name inside the refusal is
    // what tells them apart.
    Core::CRefusal taken;
    Core::CRefusal absent;
};

const SRegistryFailures& Failures(DATABASE_REGISTRY registry)
{
    // The rows stand in the order of DATABASE_REGISTRY, whose value is the index: DR_SERIALIZERS
    // is 1 and gets the second row. A new registry needs its row at the position of its
    // enumerator. Being static, the table is built on the first call and outlives it, so the two
    // functions below can hand out references into it.
    static const SRegistryFailures table[] = {
        {{Core::E_ALREADY_EXISTS, kTakenText, "TorvaneApi::CDatabaseAPIInterface::AddDatabaseProvider",
          kDatabaseSourceFile, __LINE__},
         {Core::E_ALREADY_EXISTS, "There is no registered provider with the supplied name",
          "TorvaneApi::CDatabaseAPIInterface::GetDatabaseProvider", kDatabaseSourceFile, __LINE__}},
        {{Core::E_ALREADY_EXISTS, kTakenText, "TorvaneApi::CDatabaseProvider::AddDatabaseSerializer",
          kDatabaseSourceFile, __LINE__},
         {Core::E_ALREADY_EXISTS, "There is no registered serialized with the supplied name",
          "TorvaneApi::CDatabaseProvider::GetDatabaseSerializer", kDatabaseSourceFile, __LINE__}},
        {{Core::E_ALREADY_EXISTS, kTakenText, "TorvaneApi::CDatabaseSerializer::AddDatabaseSerializerInterface",
          kDatabaseSourceFile, __LINE__},
         {Core::E_ALREADY_EXISTS, "There is no registered serialized with the supplied name",
          "TorvaneApi::CDatabaseSerializer::GetDatabaseSerializerInterface", kDatabaseSourceFile, __LINE__}},
    };
    return table[registry];
}

}

const Core::CRefusal& DatabaseRegistryTaken(DATABASE_REGISTRY registry) { return Failures(registry).taken; }

const Core::CRefusal& DatabaseRegistryAbsent(DATABASE_REGISTRY registry) { return Failures(registry).absent; }

}
