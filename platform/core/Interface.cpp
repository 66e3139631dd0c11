/*
 * Files API objects under their version number, one per version, and gives an interface its
 * version and parent module. CInterface's Destroy only resets those two fields and does not free
 * the object.
 */
#include <Core/Interface.h>
#include <Core/InterfaceCollection.h>

namespace Core
{

int CInterface::Initialize(float interfaceVersion, IModule* module)
{
    version = interfaceVersion;
    parentModule = module;
    return 0;
}

int CInterface::Destroy()
{
    version = 0.0f;
    parentModule = nullptr;
    return 0;
}

int CInterfaceCollection::AddInterface(IInterface* apiObject)
{
    // Null is tested first because the version is read from the object. A version already taken is
    // refused, which keeps the earlier object.
    if (apiObject == nullptr || interfaces.GetInstance(apiObject->GetVersion()) != nullptr)
        return 1;
    return interfaces.AddInstance(apiObject->GetVersion(), apiObject) ? 0 : 1;
}

int CInterfaceCollection::RemoveInterface(float interfaceVersion)
{
    return interfaces.ClearInstance(interfaceVersion) ? 0 : 1;
}

int CInterfaceCollection::GetInterfacesNumber() const
{
    return interfaces.GetSize();
}

IInterface* CInterfaceCollection::GetInterface(float interfaceVersion)
{
    return interfaces.GetInstance(interfaceVersion);
}

}
