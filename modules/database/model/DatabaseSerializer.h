#ifndef TORVANEAPI_DATABASESERIALIZER_H
#define TORVANEAPI_DATABASESERIALIZER_H

// A serializer keeps the versions of one format and picks one on every
// call: a load takes the version the scene names, else the default one; a
// save always takes the highest version ever registered.

#include "database/model/DatabaseRegistry.h"

#include <TorvaneApi/Database.h>

#include <string>

namespace TorvaneApi
{

class CDatabaseSerializer : public IDatabaseSerializer
{
public:
    /// Active, default version 0.3, no scene-defined or latest version yet.
    explicit CDatabaseSerializer(const std::string& name);
    /// Forgets the interfaces without deleting them.
    ~CDatabaseSerializer() override = default;

    /// Registers `serializerInterface` under its version; a taken version throws E_ALREADY_EXISTS.
    bool AddDatabaseSerializerInterface(IDatabaseSerializerInterface* serializerInterface) override;
    /// Removes and deletes; the latest version stays.
    bool RemoveDatabaseSerializerInterface(float version) override;
    /// Removes and deletes every interface; the latest version stays.
    void RemoveAllDatabaseSerializerInterfaces() override;
    /// The interface of `version`; E_ALREADY_EXISTS when absent.
    IDatabaseSerializerInterface* GetDatabaseSerializerInterface(float version) override;
    /// The interfaces by version.
    DatabaseSerializerInterfaces& GetAllDatabaseSerializerInterfaces() override;
    /// Whether the provider passes calls on to this serializer.
    void SetActive(bool isActive) override { active = isActive; }
    /// Active from construction until SetActive(false).
    bool GetActive() override { return active; }
    /// Loads through the scene-defined, else the default version (E_ITEM_NOT_FOUND
    /// when neither is registered); saves through the latest.
    bool Serialize(void* archive, bool load, std::uint16_t data, Core::ISerializableAdditionalData* additional) override;
    /// Saves through the default version; a load does nothing.
    void SerializeFiltered(void* archive, bool load, std::uint16_t data, DatabaseNameList first,
                           DatabaseNameList second) override;
    /// Saves through the default version; a load does nothing.
    void SerializeObject(Core::CBase* object, bool load, std::uint16_t data,
                         Core::ISerializableAdditionalData* additional) override;
    /// The version a load falls back to.
    void SetDefaultVersion(float version) override { defaultVersion = version; }
    /// The version a load tries first.
    void SetSceneVersion(float version) override { sceneVersion = version; }
    /// The version a load tries first.
    float GetSceneVersion() override { return sceneVersion; }
    /// The version a load falls back to.
    float GetDefaultVersion() override { return defaultVersion; }
    /// Loads then try the latest version first.
    void UseLatestVersion() override { sceneVersion = latestVersion; }
    /// The highest version ever registered.
    float GetLatestVersion() override { return latestVersion; }

protected:
    const char* PropertyOwnerClass() const override;
    const char* PropertySourceFile() const override;

private:
    /// The interface of the default version for a save; E_ITEM_NOT_FOUND from `function` when absent.
    IDatabaseSerializerInterface* DefaultForSave(const char* function);

    bool active = true;
    CDatabaseRegistry<float, IDatabaseSerializerInterface> interfaces{DR_SERIALIZER_INTERFACES};
    float defaultVersion = 0.3f;
    float sceneVersion = 0.0f;
    float latestVersion = 0.0f;
};

}

#endif
