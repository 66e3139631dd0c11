/*
 * Chooses, for each request, the registered format version that carries it out, and hands the
 * request over unchanged. Three remembered versions steer the choice: the scene's and the default
 * one for loads, the latest for full saves, and the default one again for filtered and
 * single-object saves. They are plain numbers looked up at the time of the call, so a version may
 * be set before its interface is registered.
 */
#include "database/model/DatabaseSerializer.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>

namespace TorvaneApi
{

CDatabaseSerializer::CDatabaseSerializer(const std::string& name) { SetName(name); }

bool CDatabaseSerializer::AddDatabaseSerializerInterface(IDatabaseSerializerInterface* serializerInterface)
{
    if (serializerInterface == nullptr)
        return false;
    const float version = serializerInterface->GetVersion();
    const bool added = interfaces.Add(version, serializerInterface);
    // Reached only when the version was free, as a taken one throws in Add and leaves the latest
    // version alone. The order of registration does not matter: 0.3 followed by 0.2 keeps 0.3 as
    // the latest.
    if (version > latestVersion)
        latestVersion = version;
    return added;
}

bool CDatabaseSerializer::RemoveDatabaseSerializerInterface(float version) { return interfaces.Remove(version); }

void CDatabaseSerializer::RemoveAllDatabaseSerializerInterfaces() { interfaces.RemoveAll(); }

IDatabaseSerializerInterface* CDatabaseSerializer::GetDatabaseSerializerInterface(float version)
{
    return interfaces.Get(version);
}

DatabaseSerializerInterfaces& CDatabaseSerializer::GetAllDatabaseSerializerInterfaces()
{
    return interfaces.GetEntries();
}

bool CDatabaseSerializer::Serialize(void* archive, bool load, std::uint16_t data,
                                    Core::ISerializableAdditionalData* additional)
{
    if (!load)
    {
        // A save always writes the newest format; the module registers one
        // before any request can arrive.
        IDatabaseSerializerInterface* latest = interfaces.Find(latestVersion);
        // Removing an interface does not lower latestVersion, so the lookup can come back empty;
        // the save then returns false, where a load without a match throws.
        return latest != nullptr && latest->Serialize(archive, false, data, additional);
    }
    // A scene version that is not registered is no error by itself. Right after construction it is
    // 0.0, so with only 0.3 registered this lookup finds nothing and the default 0.3 is taken.
    IDatabaseSerializerInterface* chosen = interfaces.Find(sceneVersion);
    if (chosen == nullptr)
        chosen = interfaces.Find(defaultVersion);
    if (chosen == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND,
                            "There is no serialization version compatible with the project supplied one",
                            "TorvaneApi::CDatabaseSerializer::Serialize", kDatabaseSourceFile, __LINE__);
    return chosen->Serialize(archive, true, data, additional);
}

// Goes by the default version, not the latest: with 0.3 and 0.4 registered and the default left at
// 0.3, a full save uses 0.4 but the saves that come through here use 0.3. The caller's name is
// passed in so that the exception names the public method.
IDatabaseSerializerInterface* CDatabaseSerializer::DefaultForSave(const char* function)
{
    IDatabaseSerializerInterface* chosen = interfaces.Find(defaultVersion);
    if (chosen == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "The serialization interface we look for is not registered",
                            function, kDatabaseSourceFile, __LINE__);
    return chosen;
}

void CDatabaseSerializer::SerializeFiltered(void* archive, bool load, std::uint16_t data, DatabaseNameList first,
                                            DatabaseNameList second)
{
    // Leaving before the lookup means a load does not throw even when the default version is
    // missing.
    if (load)
        return;
    DefaultForSave("TorvaneApi::CDatabaseSerializer::SerializeFiltered")
        ->SerializeFiltered(archive, false, data, std::move(first), std::move(second));
}

void CDatabaseSerializer::SerializeObject(Core::CBase* object, bool load, std::uint16_t data,
                                          Core::ISerializableAdditionalData* additional)
{
    if (load)
        return;
    DefaultForSave("TorvaneApi::CDatabaseSerializer::SerializeObject")->SerializeObject(object, false, data, additional);
}

const char* CDatabaseSerializer::PropertyOwnerClass() const { return "TorvaneApi::CDatabaseSerializer"; }

const char* CDatabaseSerializer::PropertySourceFile() const { return kDatabaseSourceFile; }

}
