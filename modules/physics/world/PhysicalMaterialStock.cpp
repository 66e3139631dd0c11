/*
 * Keeps materials by name in the base collection, starting with the default one. RemoveInstance is
 * routed through RemoveMaterial, which refuses the default and lets the handler move users over
 * before the material goes.
 */
#include "physics/world/PhysicalMaterialStock.h"

namespace Kinetar
{

const char* const CPhysicalMaterialStock::DefaultName = "Default_physics_material";

CPhysicalMaterialStock::CPhysicalMaterialStock() { AddInstance(DefaultName, new CPhysicalMaterial(DefaultName)); }

CPhysicalMaterialStock::~CPhysicalMaterialStock() { Release(); }

CPhysicalMaterial* CPhysicalMaterialStock::NewMaterial(const std::string& name)
{
    if (Base::GetInstance(name) != nullptr)
        return nullptr;
    CPhysicalMaterial* material = new CPhysicalMaterial(name);
    AddInstance(name, material);
    return material;
}

CPhysicalMaterial* CPhysicalMaterialStock::NewCopy(const std::string& name, const CPhysicalMaterial& source)
{
    CPhysicalMaterial* material = NewMaterial(name);
    if (material != nullptr)
        material->CopyValues(source);
    return material;
}

CPhysicalMaterial* CPhysicalMaterialStock::GetDefault() { return Base::GetInstance(DefaultName); }

bool CPhysicalMaterialStock::RemoveMaterial(const std::string& name)
{
    CPhysicalMaterial* material = Base::GetInstance(name);
    if (material == nullptr || name == DefaultName)
        return false;
    // The removed material is still registered at this point, so the handler can compare the
    // shapes' material pointers with it.
    if (removalHandler)
        removalHandler(*material, *GetDefault());
    // Names the base explicitly: an unqualified call would reach the override below, which calls
    // this method again without end.
    return Base::RemoveInstance(name);
}

bool CPhysicalMaterialStock::RemoveInstance(std::string name) { return RemoveMaterial(name); }

void CPhysicalMaterialStock::SetRemovalHandler(RemovalHandler handler) { removalHandler = std::move(handler); }

}
