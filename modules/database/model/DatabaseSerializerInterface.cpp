/*
 * Gives a format neutral answers to every request, so that a derived one overrides just the
 * operations it stores something for.
 */
#include "database/model/DatabaseSerializerInterface.h"

#include "database/model/DatabaseRegistry.h"

namespace TorvaneApi
{

bool CDatabaseSerializerInterface::Serialize(void*, bool, std::uint16_t, Core::ISerializableAdditionalData*)
{
    // True matters because the provider combines the answers with &&, where a false would fail the
    // whole request.
    return true;
}

void CDatabaseSerializerInterface::SerializeFiltered(void*, bool, std::uint16_t, DatabaseNameList, DatabaseNameList) {}

void CDatabaseSerializerInterface::SerializeObject(Core::CBase*, bool, std::uint16_t, Core::ISerializableAdditionalData*)
{
}

const char* CDatabaseSerializerInterface::PropertyOwnerClass() const
{
    return "TorvaneApi::CDatabaseSerializerInterface";
}

const char* CDatabaseSerializerInterface::PropertySourceFile() const { return kDatabaseSourceFile; }

}
