#include "DatabaseAPIInterface.h"

namespace TorvaneApi
{

CDatabaseAPIInterface::CDatabaseAPIInterface(Core::Os::CCriticalSection* criticalSection)
    : criticalSection(criticalSection)
{
}

void CDatabaseAPIInterface::EnterContext() { criticalSection->Enter(); }

void CDatabaseAPIInterface::LeaveContext() { criticalSection->Leave(); }

void CDatabaseAPIInterface::Log(const std::string&) {}

bool CDatabaseAPIInterface::AddDatabaseProvider(IDatabaseProvider* provider)
{
    if (provider == nullptr)
        return false;
    return providers.Add(provider->GetName(), provider);
}

bool CDatabaseAPIInterface::RemoveDatabaseProvider(const std::string& name) { return providers.Remove(name); }

void CDatabaseAPIInterface::RemoveAllDatabaseProviders() { providers.RemoveAll(); }

IDatabaseProvider* CDatabaseAPIInterface::GetDatabaseProvider(const std::string& name) { return providers.Get(name); }

DatabaseProviders& CDatabaseAPIInterface::GetAllDatabaseProviders() { return providers.GetEntries(); }

void CDatabaseAPIInterface::SetDefaultSerializationVersion(float version)
{
    providers.ForEach([&](IDatabaseProvider* provider) { provider->SetDefaultSerializationVersion(version); });
}

void CDatabaseAPIInterface::SetSceneSerializationVersion(float version)
{
    providers.ForEach([&](IDatabaseProvider* provider) { provider->SetSceneSerializationVersion(version); });
}

void CDatabaseAPIInterface::UseLatestSerializationVersion()
{
    providers.ForEach([](IDatabaseProvider* provider) { provider->UseLatestSerializationVersion(); });
}

const char* CDatabaseAPIInterface::PropertyOwnerClass() const { return "TorvaneApi::CDatabaseAPIInterface"; }

const char* CDatabaseAPIInterface::PropertySourceFile() const { return kDatabaseSourceFile; }

}
