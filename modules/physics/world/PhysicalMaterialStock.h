#ifndef KINETAR_PHYSICALMATERIALSTOCK_H
#define KINETAR_PHYSICALMATERIALSTOCK_H

// The named materials every world draws from. It always holds the default
// material: shapes made without one use it, and shapes whose material is
// removed fall back to it, so a shape never points at a destroyed material.

#include "physics/world/PhysicalMaterial.h"

#include <Core/Collection.h>

#include <functional>
#include <string>

namespace Kinetar
{

class CPhysicalMaterialStock : public Core::CCollection<std::string, CPhysicalMaterial>
{
    typedef Core::CCollection<std::string, CPhysicalMaterial> Base;

public:
    /// Called before a material is destroyed, with the default that takes
    /// its place: whoever links shapes to materials moves them over.
    typedef std::function<void(CPhysicalMaterial& removed, CPhysicalMaterial& replacement)> RemovalHandler;

    /// The name of the material that is always there.
    static const char* const DefaultName;

    /// A stock holding only the default material.
    CPhysicalMaterialStock();
    /// Destroys every material.
    ~CPhysicalMaterialStock() override;

    /// A new material with the initial settings; null when the name is taken.
    CPhysicalMaterial* NewMaterial(const std::string& name);
    /// A new material with source's settings; null when the name is taken.
    CPhysicalMaterial* NewCopy(const std::string& name, const CPhysicalMaterial& source);
    /// The default material (never null).
    CPhysicalMaterial* GetDefault();
    /// Removes and destroys a material after the removal handler moved its
    /// users to the default; the default itself and unknown names are
    /// refused with false.
    bool RemoveMaterial(const std::string& name);
    /// As RemoveMaterial: every removal by name keeps the default and its users safe.
    bool RemoveInstance(std::string name) override;
    /// Installs the handler told about every removal (an empty one: nobody is told).
    void SetRemovalHandler(RemovalHandler handler);

private:
    RemovalHandler removalHandler;
};

}

#endif
