#include "objects/ManualObject.h"

#include "bridge/ApiSideLinks.h"
#include "facade/GraphicsAPIInterface.h"
#include "objects/Mesh.h"

namespace TorvaneApi
{

IMesh* CManualObject::ConvertToMesh(std::string meshName, std::string groupName)
{
    Ogre::MeshPtr mesh = GetOgreObject()->convertToMesh(meshName, groupName);
    auto* facade = dynamic_cast<CGraphicsAPIInterface*>(GetFacade());
    // Without a facade there is no table to link through; the mesh stays
    // with Ogre's mesh manager under its name.
    if (facade == nullptr)
        return nullptr;
    auto* made = new CMesh(mesh.get(), GetFacadeRef());
    facade->GetSideLinks().SetLink(mesh.get(), made, mesh);
    return made;
}

}
