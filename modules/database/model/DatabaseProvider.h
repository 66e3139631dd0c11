#ifndef TORVANEAPI_DATABASEPROVIDER_H
#define TORVANEAPI_DATABASEPROVIDER_H

// A provider keeps serializers by name and passes every call on to the
// active ones; version changes reach the inactive ones too.

#include "database/model/DatabaseRegistry.h"

#include <TorvaneApi/Database.h>

#include <string>

namespace TorvaneApi
{

class CDatabaseProvider : public IDatabaseProvider
{
public:
    /// A provider named `name`, without serializers.
    explicit CDatabaseProvider(const std::string& name);
    /// Forgets the serializers without deleting them.
    ~CDatabaseProvider() override = default;

    /// Registers `serializer` under its name; a taken name throws E_ALREADY_EXISTS.
    bool AddDatabaseSerializer(IDatabaseSerializer* serializer) override;
    /// Removes and deletes the serializer; false when absent.
    bool RemoveDatabaseSerializer(const std::string& name) override;
    /// Removes and deletes every serializer.
    void RemoveAllDatabaseSerializers() override;
    /// The serializer of `name`; E_ALREADY_EXISTS when absent.
    IDatabaseSerializer* GetDatabaseSerializer(const std::string& name) override;
    /// The serializers by name.
    DatabaseSerializers& GetAllDatabaseSerializers() override;
    /// Passes the request to every active serializer, in name order.
    bool Serialize(void* archive, bool load, std::uint16_t data, Core::ISerializableAdditionalData* additional) override;
    /// Sets the default version of every serializer.
    void SetDefaultSerializationVersion(float version) override;
    /// Sets the scene-defined version of every serializer.
    void SetSceneSerializationVersion(float version) override;
    /// Every serializer loads through its latest version first.
    void UseLatestSerializationVersion() override;
    /// Passes the request to every active serializer.
    void SerializeFiltered(void* archive, bool load, std::uint16_t data, DatabaseNameList first,
                           DatabaseNameList second) override;
    /// Passes the request to every active serializer.
    void SerializeObject(Core::CBase* object, bool load, std::uint16_t data,
                         Core::ISerializableAdditionalData* additional) override;

protected:
    const char* PropertyOwnerClass() const override;
    const char* PropertySourceFile() const override;

private:
    /// Calls `act` on every active serializer, in name order.
    template <class Act>
    void ForEachActive(Act act) const;

    CDatabaseRegistry<std::string, IDatabaseSerializer> serializers{DR_SERIALIZERS};
};

}

#endif
