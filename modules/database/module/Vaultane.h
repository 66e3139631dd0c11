#ifndef VAULTANE_VAULTANE_H
#define VAULTANE_VAULTANE_H

// The module object of the database module library: answers the engine's
// load and save requests by handing them to every registered provider. It
// builds the object model at start-up (one file-system provider, serializer
// and format) and gives the format the other modules' API objects.

#include <Core/ChildModule.h>

#include <memory>

namespace Core
{
namespace Os
{
class CCriticalSection;
}
}

namespace TorvaneApi
{
class CDatabaseAPIInterface;
class IInputInterface;
}

namespace Vaultane
{

class CFileSystemDatabaseProvider;
class CFileSystemDatabaseSerializer;
class CFileSystemDatabaseSerializerInterface;

class CVaultane : public Core::CChildModule
{
public:
    CVaultane();
    ~CVaultane() override;

    CVaultane(const CVaultane&) = delete;
    CVaultane& operator=(const CVaultane&) = delete;

    /// Takes the configuration (the "database" section has no keys of its
    /// own) and makes the module log the database log.
    int InitializeData(Core::CIniPairs* values) override;
    /// Logs, then the base's.
    int CreateInternalHandlers() override;
    /// Logs; there are no handlers to delete.
    int DestroyInternalHandlers() override;
    /// The module's log, and the database log.
    int RegisterLogHandler(Core::ILog* newLog) override;
    /// Logs and deletes the module object.
    int EndModule() override;
    /// Publishes the API object ("Vaultane" 1.0) and builds the file-system
    /// provider, serializer and format under it.
    int CreateInterfaces() override;
    /// Withdraws and deletes the API object and what CreateInterfaces built.
    int DestroyInterfaces() override;
    /// Looks the other modules' API objects up and hands them to the format;
    /// a lookup that fails leaves its interface empty.
    int RegisterAditionalInterfaces(Core::CInterfaceCollectionsByModule* interfaces) override;
    /// Before any other module prepares a load (the module's serialization
    /// priority is the lowest), checks that the project or scene it names
    /// can be read; E_FILE_NOT_FOUND (logged) when not, which ends the load.
    int PreSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;
    /// Passes the request to every provider in name order; E_INVALID_OPERATION
    /// when any of them failed (the failure is logged where it happened).
    int Serialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;

    /// The published API object; null outside CreateInterfaces..DestroyInterfaces.
    TorvaneApi::CDatabaseAPIInterface* GetApiObject() const { return apiObject.get(); }
    /// The file-system format; null outside CreateInterfaces..DestroyInterfaces.
    CFileSystemDatabaseSerializerInterface* GetFileSystemFormat() const { return fileSystemFormat.get(); }

private:
    /// One Info line in the module log, when there is a log.
    void WriteLog(const std::string& text);

    /// Lent to the API object, whose callers bracket their calls with it.
    std::unique_ptr<Core::Os::CCriticalSection> criticalSection;
    std::unique_ptr<TorvaneApi::CDatabaseAPIInterface> apiObject;
    // The model refers to these without owning them; the module releases
    // them with the API object.
    std::unique_ptr<CFileSystemDatabaseProvider> provider;
    std::unique_ptr<CFileSystemDatabaseSerializer> serializer;
    std::unique_ptr<CFileSystemDatabaseSerializerInterface> fileSystemFormat;
    /// Looked up but handed to nobody: no stage reads input.
    TorvaneApi::IInputInterface* input = nullptr;
};

}

#endif
