#ifndef PRISMANE_API_MATERIAL_H
#define PRISMANE_API_MATERIAL_H

// The API object of a material resource. Materials carry no user bindings:
// their link back lives in the facade's side table (ApiSideLinks.h), which
// releases the API object once the material is gone. Its techniques' API
// objects live in the techniques' own bindings (CTechnique::Of), so they go
// with the techniques, however those go. The material keeps them by place
// too (ChildLinks.h), for walks down to the units.

#include "graphics/objects/ChildLinks.h"
#include "graphics/objects/PassSettersWrapper.h"

#include <Core/PropertyTable.h>

#include <OGRE/OgreMaterial.h>

#include <string>

namespace TorvaneApi
{

class CTechnique;

/// What differs in the every-pass setters of a material.
struct SMaterialSetters
{
    static constexpr const char* kClassName = "TorvaneApi::CMaterial";
    typedef int Anisotropy;
};

/// Borrows the material: the material manager creates and destroys it. Ogre's
/// failures pass unchanged except where an operation says otherwise.
class CMaterial : public CPassSettersWrapper<IMaterial, Ogre::Material, SMaterialSetters>
{
public:
    /// The material's API object; `facade` may be empty for materials
    /// reached before any facade handed them out. Not serializable until
    /// told so: materials read from disk stay out of the project.
    CMaterial(Ogre::Material* material, const FacadeRef& theFacade);

    /// Appends a new technique to the material and hands out its API object;
    /// Ogre's failures E_INVALID_OPERATION.
    static CTechnique* NewTechnique(Ogre::Material& material, const FacadeRef& theFacade);

    /// The material's property table (every material shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// The material's API object through the side table of the facade that
    /// `theFacade` holds (made when missing); null for no material or once
    /// that facade has gone.
    static CMaterial* Of(const Ogre::MaterialPtr& material, const FacadeRef& theFacade);

    /// The material's own name.
    std::string& GetName() override;
    /// A copy of the material under `name` in its group, with a new API object
    /// (not serializable, "Component" "False"); the parent is not used.
    /// Ogre's failures E_ITEM_NOT_FOUND.
    CBase* Clone(const std::string& name, CBase* parent) override;

    /// The facade, or null once it has gone.
    IGraphicsInterface* GetParent() override { return GetFacade(); }
    /// Whether the material draws transparently.
    bool IsTransparent() override { return GetOgreObject()->isTransparent(); }
    /// Sets whether objects of this material receive shadows.
    void SetReceiveShadows(bool enabled) override { GetOgreObject()->setReceiveShadows(enabled); }
    /// Whether objects of this material receive shadows.
    bool GetReceiveShadows() override { return GetOgreObject()->getReceiveShadows(); }
    /// Sets whether transparent objects of this material cast shadows.
    void SetTransparencyCastsShadows(bool enabled) override { GetOgreObject()->setTransparencyCastsShadows(enabled); }
    /// Whether transparent objects of this material cast shadows.
    bool GetTransparencyCastsShadows() override { return GetOgreObject()->getTransparencyCastsShadows(); }
    /// A new technique's API object; Ogre's failures E_INVALID_OPERATION.
    ITechnique* CreateTechnique() override;
    /// The technique of that name; E_ITEM_NOT_FOUND when there is none.
    ITechnique* GetTechnique(const std::string& name) override;
    /// The technique at that index; E_ITEM_NOT_FOUND past the count.
    ITechnique* GetTechnique(unsigned short index) override;
    /// How many techniques the material has.
    unsigned short GetNumTechniques() override;
    /// Removes the technique with the API objects of it, its passes and
    /// their units; E_ITEM_NOT_FOUND past the count, nothing removed.
    void RemoveTechnique(unsigned short index) override;
    /// Removes every technique with the API objects of them, their passes and units.
    void RemoveAllTechniques() override;
    /// The supported technique at that index; E_ITEM_NOT_FOUND past the count.
    ITechnique* GetSupportedTechnique(unsigned short index) override;
    /// How many techniques the hardware supports (known once compiled).
    unsigned short GetNumSupportedTechniques() override;
    /// How many LOD levels the scheme of that name has.
    unsigned short GetNumLodLevels(const std::string& schemeName) override;
    /// How many LOD levels the scheme of that index has.
    unsigned short GetNumLodLevels(unsigned short schemeIndex) override;
    /// The best supported technique for the LOD index; E_ITEM_NOT_FOUND when there is none.
    ITechnique* GetBestTechnique(unsigned short lodIndex) override;
    /// Copies techniques and settings onto a material of this module, which
    /// keeps its name, handle and group; E_ITEM_NOT_FOUND for any other target.
    void CopyDetailsTo(IMaterial* target) override;
    /// Finds the supported techniques; Ogre's failures E_INVALID_OPERATION.
    void Compile(bool autoManageTextureUnits) override;
    /// Sets the LOD values: finite, at most Limits::kMaxMaterialLodLevels of them.
    void SetLodLevels(const float* values, unsigned int count) override;
    /// The LOD index of a value as the LOD strategy transforms it (finite).
    unsigned short GetLodIndex(float value) override;
    /// The LOD index of a squared distance (finite, not below 0).
    unsigned short GetLodIndexSquaredDepth(float squaredDepth) override;
    /// Loads the material in the calling thread.
    void Load() override { GetOgreObject()->load(false); }
    /// Reloads the material.
    void Reload() override { GetOgreObject()->reload(); }
    /// Whether the material can be reloaded.
    bool IsReloadable() override { return GetOgreObject()->isReloadable(); }
    /// Whether the material is loaded by hand.
    bool IsManuallyLoaded() override { return GetOgreObject()->isManuallyLoaded(); }
    /// Unloads the material.
    void Unload() override { GetOgreObject()->unload(); }
    /// The material's size in bytes.
    unsigned int GetSize() override { return static_cast<unsigned int>(GetOgreObject()->getSize()); }
    /// Whether the material is loaded.
    bool IsLoaded() override { return GetOgreObject()->isLoaded(); }
    /// Sets a named parameter; false when the material has none of that name.
    bool SetParameter(const std::string& name, const std::string& value) override
    {
        return GetOgreObject()->setParameter(name, value);
    }
    /// The text of a named parameter (empty when the material has none of that name).
    std::string GetParameter(const std::string& name) override { return GetOgreObject()->getParameter(name); }

    /// The LOD values as "LOD_levels" writes them: each "%f" and one space.
    std::string LodLevelsText() const;
    /// Sets the LOD values from "LOD_levels" text: each value ends at a space.
    void SetLodLevelsText(const std::string& text);

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The technique's API object, made when missing.
    CTechnique* TechniqueWrapper(Ogre::Technique* technique) const;
    /// Hands Ogre the LOD values after the guard.
    void ApplyLodLevels(const Ogre::Material::LodValueList& values, const char* operation);

    /// The API objects of the techniques asked for by index, by place.
    CChildLinks<Ogre::Technique, CTechnique> techniqueLinks;
};

}

#endif
