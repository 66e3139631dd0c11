/*
 * Implements the module's API object as a thin layer over one registry of providers. Version
 * settings are passed straight to the providers registered at that moment and are not stored here,
 * so a provider added later gets no earlier setting from this class. EnterContext and LeaveContext
 * forward to the borrowed critical section; the other methods do not enter it themselves, so a
 * caller brackets its calls.
 */
#include "database/module/DatabaseAPIInterface.h"

namespace TorvaneApi
{

CDatabaseAPIInterface::CDatabaseAPIInterface(Core::Os::CCriticalSection* theCriticalSection)
    : criticalSection(theCriticalSection)
{
}

void CDatabaseAPIInterface::EnterContext() { criticalSection->Enter(); }

void CDatabaseAPIInterface::LeaveContext() { criticalSection->Leave(); }

void CDatabaseAPIInterface::Log(const std::string&) {}

bool CDatabaseAPIInterface::AddDatabaseProvider(IDatabaseProvider* provider)
{
    // Tested before GetName is called on the pointer; the name read here becomes the registry key.
    if (provider == nullptr)
        return false;
    return providers.Add(provider->GetName(), provider);
}

bool CDatabaseAPIInterface::RemoveDatabaseProvider(const std::string& name) { return providers.Remove(name); }

void CDatabaseAPIInterface::RemoveAllDatabaseProviders() { providers.RemoveAll(); }

IDatabaseProvider* CDatabaseAPIInterface::GetDatabaseProvider(const std::string& name) { return providers.Get(name); }

// Answers a reference, so callers share its cursor; CVaultane::Serialize walks a copy for that
// reason.
DatabaseProviders& CDatabaseAPIInterface::GetAllDatabaseProviders() { return providers.GetEntries(); }

void CDatabaseAPIInterface::SetDefaultSerializationVersion(float newVersion)
{
    providers.ForEach([&](IDatabaseProvider* provider) { provider->SetDefaultSerializationVersion(newVersion); });
}

void CDatabaseAPIInterface::SetSceneSerializationVersion(float newVersion)
{
    providers.ForEach([&](IDatabaseProvider* provider) { provider->SetSceneSerializationVersion(newVersion); });
}

void CDatabaseAPIInterface::UseLatestSerializationVersion()
{
    providers.ForEach([](IDatabaseProvider* provider) { provider->UseLatestSerializationVersion(); });
}

const char* CDatabaseAPIInterface::PropertyOwnerClass() const { return "TorvaneApi::CDatabaseAPIInterface"; }

const char* CDatabaseAPIInterface::PropertySourceFile() const { return kDatabaseSourceFile; }

}
