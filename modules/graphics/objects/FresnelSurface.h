#ifndef PRISMANE_FRESNELSURFACE_H
#define PRISMANE_FRESNELSURFACE_H

// The API object of a water surface. The surface holds it in its link and
// releases it when the surface goes, whoever deletes the surface.

#include "graphics/objects/KitObjectWrapper.h"

#include "graphics/effects/WaterSurface.h"

#include <string>

namespace TorvaneApi
{

class CFresnelSurface : public CKitObjectWrapper<IFresnelSurface, Prismane::CWaterSurface>
{
public:
    /// Stands for `surface`, named after it; builds no property table and
    /// links nothing (the facade sets the surface's link).
    CFresnelSurface(Prismane::CWaterSurface* surface, const FacadeRef& theFacade);

    /// The wrapped surface.
    Prismane::CWaterSurface* GetSurface() const { return GetEngineObject(); }

    /// The surface's name, whatever SetName was given.
    std::string& GetName() override;
    /// The node's scene node is hidden while the reflection renders; null throws E_INVALID_POINTER.
    void AddUnderSurfaceNode(INode* node) override;
    /// The node's scene node is hidden while the refraction renders; null throws E_INVALID_POINTER.
    void AddAboveSurfaceNode(INode* node) override;
    /// Custom parameter `index` of the plane's first sub-entity becomes (x, y, z, 1);
    /// a surface without plane throws E_ITEM_NOT_FOUND.
    void UpdateCustomParameterByIndex(unsigned int index, const TorvaneMath::CVector3& value) override;
    bool GetUseUnderwater() override { return GetSurface()->GetUseUnderwater(); }
    void SetUseUnderwater(bool use) override { GetSurface()->SetUseUnderwater(use); }
    /// Starts or stops the surface's render targets and shows or hides the plane.
    void Enable(bool enable) override { GetSurface()->SetEnabled(enable); }
    bool IsEnabled() override { return GetSurface()->GetEnabled() != 0; }
    /// The facade's node of the surface's parent node name.
    INode* GetParentNode() override;
    /// Records the material name; the surface keeps drawing with its current material.
    void SetMaterialName(const std::string& name) override { GetSurface()->SetMaterialName(name); }
    std::string GetMaterialName() override { return GetSurface()->GetMaterialName(); }
    /// Nothing: the surface keeps its fog mode.
    void SetFogMode(FOG_MODE) override {}
    /// Nothing sets a surface's fog: always FOG_NONE.
    int GetFogMode() override { return FOG_NONE; }
    /// Records the plane size, each component truncated to a whole number.
    void SetPlaneSize(const TorvaneMath::CVector3& size) override;
    /// The recorded plane size, its whole numbers read as unsigned.
    TorvaneMath::CVector3 GetPlaneSize() override;
    /// Records the position; the built plane stays where it is.
    void SetPosition(const TorvaneMath::CVector3& position) override;
    TorvaneMath::CVector3 GetPosition() override;

protected:
    /// Names the class in property failures.
    const Core::CPropertyTable* GetClassPropertyTable() const override;

private:
    /// The scene node of a node API object; null throws E_INVALID_POINTER naming `operation`.
    static Ogre::SceneNode* SceneNodeOf(INode* node, const char* operation);

    /// The surface's name, handed out by reference.
    std::string surfaceName;
};

}

#endif
