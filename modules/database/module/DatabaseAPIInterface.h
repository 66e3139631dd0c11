#ifndef TORVANEAPI_DATABASEAPIINTERFACE_H
#define TORVANEAPI_DATABASEAPIINTERFACE_H

// The database module's published API object: the providers by name, and
// the module's critical section for callers that bracket several calls.

#include "database/model/DatabaseRegistry.h"

#include <Core/Interface.h>
#include <TorvaneApi/Database.h>

#include <string>

namespace TorvaneApi
{

class CDatabaseAPIInterface : public Core::CInterface, public IDatabaseInterface
{
public:
    /// Borrows the module's `criticalSection` (not owned).
    explicit CDatabaseAPIInterface(Core::Os::CCriticalSection* theCriticalSection);
    /// Forgets the providers without deleting them.
    ~CDatabaseAPIInterface() override = default;

    /// Takes the module's critical section.
    void EnterContext() override;
    /// Leaves the module's critical section.
    void LeaveContext() override;
    /// The module's critical section.
    Core::Os::CCriticalSection* GetCriticalSection() override { return criticalSection; }
    /// Takes the text and does nothing with it.
    void Log(const std::string& text) override;
    /// Registers `provider` under its name; a taken name throws E_ALREADY_EXISTS.
    bool AddDatabaseProvider(IDatabaseProvider* provider) override;
    /// Removes and deletes the provider; false when absent.
    bool RemoveDatabaseProvider(const std::string& name) override;
    /// Removes and deletes every provider.
    void RemoveAllDatabaseProviders() override;
    /// The provider of `name`; E_ALREADY_EXISTS when absent.
    IDatabaseProvider* GetDatabaseProvider(const std::string& name) override;
    /// The providers by name.
    DatabaseProviders& GetAllDatabaseProviders() override;
    /// Sets the default version of every serializer of every provider.
    void SetDefaultSerializationVersion(float newVersion) override;
    /// Sets the scene-defined version of every serializer of every provider.
    void SetSceneSerializationVersion(float newVersion) override;
    /// Every serializer of every provider loads through its latest version first.
    void UseLatestSerializationVersion() override;

protected:
    const char* PropertyOwnerClass() const override;
    const char* PropertySourceFile() const override;

private:
    Core::Os::CCriticalSection* criticalSection;   ///< the module's; not owned
    CDatabaseRegistry<std::string, IDatabaseProvider> providers{DR_PROVIDERS};
};

}

#endif
