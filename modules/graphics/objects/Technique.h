#ifndef PRISMANE_API_TECHNIQUE_H
#define PRISMANE_API_TECHNIQUE_H

// The API object of one technique of a material. The technique's user
// bindings hold the link, so the API object goes with the technique (a
// removal, a material's end, Ogre called directly). It keeps no pointer to
// its material's API object: that one lives in the facade's side table and
// may be released first (the facade goes before the materials do), so the
// material's API object is found again from the technique when asked for.
//
// Ogre does not delete the passes a technique drops at once: they wait in a
// graveyard until the next frame. Their API objects must not wait with them
// (their technique may be gone, and their callers must not reach it), so
// every road that drops passes releases their API objects first.
//
// The technique keeps its passes' API objects by place (ChildLinks.h), and
// its material keeps the technique's, for walks down to the units.

#include "graphics/bridge/ApiLink.h"
#include "graphics/objects/ChildLinks.h"
#include "graphics/objects/PassSettersWrapper.h"

#include <Core/PropertyTable.h>

#include <OGRE/OgreTechnique.h>

#include <string>

namespace TorvaneApi
{

class CPass;

/// What differs in the every-pass setters of a technique.
struct STechniqueSetters
{
    static constexpr const char* kClassName = "TorvaneApi::CTechnique";
    typedef unsigned int Anisotropy;
};

/// Borrows the technique: its material creates and destroys it. Ogre's
/// failures pass unchanged except where an operation says otherwise.
class CTechnique : public CPassSettersWrapper<ITechnique, Ogre::Technique, STechniqueSetters>
{
public:
    /// The technique's API object, with the facade of its material's.
    CTechnique(Ogre::Technique* technique, const FacadeRef& theFacade);
    CTechnique(const CTechnique&) = delete;
    CTechnique& operator=(const CTechnique&) = delete;
    /// Releases the API objects of the passes the technique dropped into
    /// Ogre's graveyard on its way out.
    ~CTechnique() override;

    /// The technique's API object: the linked one, or a new one that becomes
    /// its link. Null for null.
    static CTechnique* Of(Ogre::Technique* technique, const FacadeRef& theFacade);
    /// Releases the API objects of the technique's passes (and their units):
    /// the passes are about to be dropped.
    static void ReleasePassWrappers(const Ogre::Technique& technique);

    /// The technique's property table (every technique shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// What its material's kept link to it watches.
    const CChildToken& ChildToken() const { return childToken; }

    /// Renames the technique.
    void SetName(const std::string& name) override;
    /// The technique's own name.
    std::string& GetName() override;
    /// A new technique named `name` at the end of the same material, without
    /// passes, with this object's stored values and "Component" "False"; the
    /// parent is not used. Ogre's failures E_INVALID_OPERATION.
    CBase* Clone(const std::string& name, CBase* parent) override;

    /// Its material's API object (found or made), or null once the facade has gone.
    IMaterial* GetParent() override;
    /// Whether the hardware can draw it.
    bool IsSupported() override { return GetOgreObject()->isSupported(); }
    /// A new pass's API object; Ogre's failures E_INVALID_OPERATION.
    IPass* CreatePass() override;
    /// The pass of that name; E_ITEM_NOT_FOUND when there is none.
    IPass* GetPass(const std::string& name) override;
    /// The pass at that index; E_ITEM_NOT_FOUND past the count.
    IPass* GetPass(unsigned short index) override;
    /// How many passes the technique has.
    unsigned short GetNumPasses() override { return GetOgreObject()->getNumPasses(); }
    /// Removes the pass with the API objects of it and its units;
    /// E_ITEM_NOT_FOUND past the count, nothing removed.
    void RemovePass(unsigned short index) override;
    /// Removes every pass with the API objects of them and their units.
    void RemoveAllPasses() override;
    /// Moves a pass; false (nothing moved) when either index is past the count.
    bool MovePass(unsigned short sourceIndex, unsigned short destinationIndex) override;
    /// The resource group of its material.
    std::string GetResourceGroup() override { return GetOgreObject()->getResourceGroup(); }
    /// Whether the technique draws transparently.
    bool IsTransparent() override { return GetOgreObject()->isTransparent(); }
    /// Whether its material is loaded.
    bool IsLoaded() override { return GetOgreObject()->isLoaded(); }
    /// Sets the LOD index the technique is used at.
    void SetLodIndex(unsigned short index) override { GetOgreObject()->setLodIndex(index); }
    /// The LOD index the technique is used at.
    unsigned short GetLodIndex() override { return GetOgreObject()->getLodIndex(); }
    /// Sets the scheme the technique belongs to.
    void SetSchemeName(const std::string& schemeName) override { GetOgreObject()->setSchemeName(schemeName); }
    /// The scheme the technique belongs to.
    std::string GetSchemeName() override { return GetOgreObject()->getSchemeName(); }
    /// Whether every pass writes depth.
    bool IsDepthWriteEnabled() override { return GetOgreObject()->isDepthWriteEnabled(); }
    /// Whether every pass tests depth.
    bool IsDepthCheckEnabled() override { return GetOgreObject()->isDepthCheckEnabled(); }
    /// Whether a pass writes no colour.
    bool HasColourWriteDisabled() override { return GetOgreObject()->hasColourWriteDisabled(); }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The API objects of the passes asked for by index, by place.
    CChildLinks<Ogre::Pass, CPass> passLinks;
    /// Watched by its material's kept link.
    CChildToken childToken;
};

inline CTechnique* CTechnique::Of(Ogre::Technique* technique, const FacadeRef& theFacade)
{
    // Inline: walks from a material to its units ask at every step.
    return Prismane::FindOrMake<CTechnique>(technique, theFacade);
}

}

#endif
