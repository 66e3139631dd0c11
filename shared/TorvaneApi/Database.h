#ifndef TORVANEAPI_DATABASE_H
#define TORVANEAPI_DATABASE_H

// The database module's object model: the API object keeps providers by
// name, a provider keeps serializers by name, a serializer keeps serializer
// interfaces by format version and picks one on every call. A serializer
// interface is one version of one storage format.
//
// Every serialization call carries the request as the engine posts it: the
// archive (a pointer to a std::string: a path, or ";"-separated fields), the
// load flag, the request's data value (the Core::SF_* bits) and the
// request's additional data, which no format reads.

#include <Core/Base.h>
#include <Core/Collection.h>
#include <Core/os/CriticalSection.h>

#include <cstdint>
#include <list>
#include <string>

namespace Core
{
class ISerializableAdditionalData;
}

namespace TorvaneApi
{

class IDatabaseProvider;
class IDatabaseSerializer;
class IDatabaseSerializerInterface;

/// A list of names passed to a filtered serialization.
typedef std::list<std::string> DatabaseNameList;

/// One version of one storage format: does the actual reading and writing.
class IDatabaseSerializerInterface : public Core::CBase
{
public:
    /// Loads or saves what the request names; false when it failed (logged).
    virtual bool Serialize(void* archive, bool load, std::uint16_t data, Core::ISerializableAdditionalData* additional) = 0;
    /// The format version this interface implements.
    virtual float GetVersion() = 0;
    /// Saves what the two name lists select; no format acts on them.
    virtual void SerializeFiltered(void* archive, bool load, std::uint16_t data, DatabaseNameList first,
                                   DatabaseNameList second) = 0;
    /// Loads or saves one object; no format acts on it.
    virtual void SerializeObject(Core::CBase* object, bool load, std::uint16_t data,
                                 Core::ISerializableAdditionalData* additional) = 0;
};

/// The serializer interfaces by format version (ascending, compared exactly).
typedef Core::CCollection<float, IDatabaseSerializerInterface> DatabaseSerializerInterfaces;

/// Chooses among its serializer interfaces by version on every call.
class IDatabaseSerializer : public Core::CBase
{
public:
    /// Registers an interface under its version; E_ALREADY_EXISTS when the version is taken.
    virtual bool AddDatabaseSerializerInterface(IDatabaseSerializerInterface* serializerInterface) = 0;
    /// Removes and destroys the interface of that version; false when absent.
    virtual bool RemoveDatabaseSerializerInterface(float version) = 0;
    /// Removes and destroys every interface.
    virtual void RemoveAllDatabaseSerializerInterfaces() = 0;
    /// The interface of that version; E_ALREADY_EXISTS when absent.
    virtual IDatabaseSerializerInterface* GetDatabaseSerializerInterface(float version) = 0;
    /// The interfaces themselves.
    virtual DatabaseSerializerInterfaces& GetAllDatabaseSerializerInterfaces() = 0;
    /// Inactive serializers are skipped by their provider's calls.
    virtual void SetActive(bool active) = 0;
    virtual bool GetActive() = 0;
    /// Loads through the scene-defined version, else the default one (E_ITEM_NOT_FOUND
    /// when neither is registered); saves through the latest version. The
    /// chosen interface's result; a save without any interface is false.
    virtual bool Serialize(void* archive, bool load, std::uint16_t data, Core::ISerializableAdditionalData* additional) = 0;
    /// Saves through the default version (E_ITEM_NOT_FOUND when absent); a load does nothing.
    virtual void SerializeFiltered(void* archive, bool load, std::uint16_t data, DatabaseNameList first,
                                   DatabaseNameList second) = 0;
    /// Saves through the default version (E_ITEM_NOT_FOUND when absent); a load does nothing.
    virtual void SerializeObject(Core::CBase* object, bool load, std::uint16_t data,
                                 Core::ISerializableAdditionalData* additional) = 0;
    virtual void SetDefaultVersion(float version) = 0;
    virtual void SetSceneVersion(float version) = 0;
    virtual float GetSceneVersion() = 0;
    virtual float GetDefaultVersion() = 0;
    /// The scene-defined version becomes the latest version.
    virtual void UseLatestVersion() = 0;
    /// The highest version ever registered.
    virtual float GetLatestVersion() = 0;
};

/// The serializers by name (ascending).
typedef Core::CCollection<std::string, IDatabaseSerializer> DatabaseSerializers;

/// Passes every call on to its active serializers.
class IDatabaseProvider : public Core::CBase
{
public:
    /// Registers a serializer under its name; E_ALREADY_EXISTS when the name is taken.
    virtual bool AddDatabaseSerializer(IDatabaseSerializer* serializer) = 0;
    /// Removes and destroys the serializer of that name; false when absent.
    virtual bool RemoveDatabaseSerializer(const std::string& name) = 0;
    virtual void RemoveAllDatabaseSerializers() = 0;
    /// The serializer of that name; E_ALREADY_EXISTS when absent.
    virtual IDatabaseSerializer* GetDatabaseSerializer(const std::string& name) = 0;
    virtual DatabaseSerializers& GetAllDatabaseSerializers() = 0;
    /// Runs every active serializer; false when any of them failed.
    virtual bool Serialize(void* archive, bool load, std::uint16_t data, Core::ISerializableAdditionalData* additional) = 0;
    /// Reach inactive serializers too.
    virtual void SetDefaultSerializationVersion(float version) = 0;
    virtual void SetSceneSerializationVersion(float version) = 0;
    virtual void UseLatestSerializationVersion() = 0;
    virtual void SerializeFiltered(void* archive, bool load, std::uint16_t data, DatabaseNameList first,
                                   DatabaseNameList second) = 0;
    virtual void SerializeObject(Core::CBase* object, bool load, std::uint16_t data,
                                 Core::ISerializableAdditionalData* additional) = 0;
};

/// The providers by name (ascending).
typedef Core::CCollection<std::string, IDatabaseProvider> DatabaseProviders;

/// The database module's published interface ("Vaultane", version 1.0).
class IDatabaseInterface : public Core::CBase
{
public:
    /// Brackets a sequence of calls with the module's critical section.
    virtual void EnterContext() = 0;
    virtual void LeaveContext() = 0;
    virtual Core::Os::CCriticalSection* GetCriticalSection() = 0;
    /// Takes the text and does nothing with it.
    virtual void Log(const std::string& text) = 0;
    /// Registers a provider under its name; E_ALREADY_EXISTS when the name is taken.
    virtual bool AddDatabaseProvider(IDatabaseProvider* provider) = 0;
    /// Removes and destroys the provider of that name; false when absent.
    virtual bool RemoveDatabaseProvider(const std::string& name) = 0;
    virtual void RemoveAllDatabaseProviders() = 0;
    /// The provider of that name; E_ALREADY_EXISTS when absent.
    virtual IDatabaseProvider* GetDatabaseProvider(const std::string& name) = 0;
    virtual DatabaseProviders& GetAllDatabaseProviders() = 0;
    /// Switch every serializer of every provider.
    virtual void SetDefaultSerializationVersion(float version) = 0;
    virtual void SetSceneSerializationVersion(float version) = 0;
    virtual void UseLatestSerializationVersion() = 0;
};

}

#endif
