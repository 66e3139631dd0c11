#ifndef CORE_INTERFACECOLLECTION_H
#define CORE_INTERFACECOLLECTION_H

#include <string>

#include <Core/Collection.h>
#include <Core/Interface.h>

namespace Core
{

/// The API objects one module publishes, by interface version. Versions are
/// compared exactly, so 1.0, 1.001 and 1.00001 are three different entries.
class IInterfaceCollection
{
public:
    virtual ~IInterfaceCollection() {}

    /// Publishes an initialized API object under its version; 0 on success,
    /// non-zero for null or a version already taken.
    virtual int AddInterface(IInterface* apiObject) = 0;
    /// Withdraws the object of that version (does not delete it); 0 when it was there.
    virtual int RemoveInterface(float interfaceVersion) = 0;
    /// How many objects are published.
    virtual int GetInterfacesNumber() const = 0;
    /// The object published under that exact version, or null.
    virtual IInterface* GetInterface(float interfaceVersion) = 0;
};

/// The API object `published` holds under `version`, as Api; null when the
/// module is absent (a null collection), holds none, holds one of another
/// type, or the look-up fails: no module depends on another being there.
template <class Api>
Api* FindPublished(IInterfaceCollection* published, float version)
{
    if (published == nullptr)
        return nullptr;
    try
    {
        return dynamic_cast<Api*>(published->GetInterface(version));
    }
    catch (...)
    {
        return nullptr;
    }
}

/// The interface collection every module carries.
class CInterfaceCollection : public IInterfaceCollection
{
public:
    int AddInterface(IInterface* apiObject) override;
    int RemoveInterface(float interfaceVersion) override;
    int GetInterfacesNumber() const override;
    IInterface* GetInterface(float interfaceVersion) override;

    /// Withdraws every object (deletes none).
    void Clear() { interfaces.Clear(); }

private:
    CCollection<float, IInterface> interfaces;
};

/// Every module's interface collection by module name: what
/// RegisterAditionalInterfaces hands each module.
typedef CCollection<std::string, IInterfaceCollection> CInterfaceCollectionsByModule;

}

#endif
