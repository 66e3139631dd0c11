/*
 * Spreads each database request over the registered serializers and folds their answers into one
 * result. Requests that read or write go through ForEachActive, while version changes walk the
 * whole registry, so a serializer switched on later already has them. Key checks and their
 * failures are left to the registry.
 */
#include "database/model/DatabaseProvider.h"

namespace TorvaneApi
{

CDatabaseProvider::CDatabaseProvider(const std::string& name) { SetName(name); }

template <class Act>
void CDatabaseProvider::ForEachActive(Act act) const
{
    serializers.ForEach([&](IDatabaseSerializer* serializer) {
        // The flag is read when each serializer's turn comes, so one that is switched off earlier
        // in the same walk is passed over.
        if (serializer->GetActive())
            act(serializer);
    });
}

bool CDatabaseProvider::AddDatabaseSerializer(IDatabaseSerializer* serializer)
{
    // Null must be turned away first, because the next line asks the object for the name it is
    // keyed by.
    if (serializer == nullptr)
        return false;
    return serializers.Add(serializer->GetName(), serializer);
}

bool CDatabaseProvider::RemoveDatabaseSerializer(const std::string& name) { return serializers.Remove(name); }

void CDatabaseProvider::RemoveAllDatabaseSerializers() { serializers.RemoveAll(); }

IDatabaseSerializer* CDatabaseProvider::GetDatabaseSerializer(const std::string& name) { return serializers.Get(name); }

DatabaseSerializers& CDatabaseProvider::GetAllDatabaseSerializers() { return serializers.GetEntries(); }

bool CDatabaseProvider::Serialize(void* archive, bool load, std::uint16_t data,
                                  Core::ISerializableAdditionalData* additional)
{
    // One serializer's failure does not keep the others from their turn.
    bool succeeded = true;
    ForEachActive([&](IDatabaseSerializer* serializer) {
        // The call stands left of && so that it runs even after a failure: with answers true,
        // false, true all three serializers are asked and the result is false. With no active
        // serializer it stays true. An exception is not caught here and ends the walk.
        succeeded = serializer->Serialize(archive, load, data, additional) && succeeded;
    });
    return succeeded;
}

void CDatabaseProvider::SetDefaultSerializationVersion(float version)
{
    serializers.ForEach([&](IDatabaseSerializer* serializer) { serializer->SetDefaultVersion(version); });
}

void CDatabaseProvider::SetSceneSerializationVersion(float version)
{
    serializers.ForEach([&](IDatabaseSerializer* serializer) { serializer->SetSceneVersion(version); });
}

void CDatabaseProvider::UseLatestSerializationVersion()
{
    serializers.ForEach([](IDatabaseSerializer* serializer) { serializer->UseLatestVersion(); });
}

void CDatabaseProvider::SerializeFiltered(void* archive, bool load, std::uint16_t data, DatabaseNameList first,
                                          DatabaseNameList second)
{
    ForEachActive([&](IDatabaseSerializer* serializer) {
        // The lists are passed on without a move, since the next serializer needs them too.
        serializer->SerializeFiltered(archive, load, data, first, second);
    });
}

void CDatabaseProvider::SerializeObject(Core::CBase* object, bool load, std::uint16_t data,
                                        Core::ISerializableAdditionalData* additional)
{
    ForEachActive([&](IDatabaseSerializer* serializer) { serializer->SerializeObject(object, load, data, additional); });
}

const char* CDatabaseProvider::PropertyOwnerClass() const { return "TorvaneApi::CDatabaseProvider"; }

const char* CDatabaseProvider::PropertySourceFile() const { return kDatabaseSourceFile; }

}
