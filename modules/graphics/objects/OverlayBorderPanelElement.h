#ifndef PRISMANE_OVERLAYBORDERPANELELEMENT_H
#define PRISMANE_OVERLAYBORDERPANELELEMENT_H

// The API object of an overlay border panel: a panel with a separately
// textured border. The overlay manager owns the element; the facade's
// element removals release this object. Callers hold the render critical
// section.

#include "graphics/objects/OverlayElementWrapper.h"

#include <OGRE/Overlay/OgreBorderPanelOverlayElement.h>

namespace TorvaneApi
{

class COverlayBorderPanelElement
    : public COverlayPanelWrapper<IOverlayBorderPanelElement, Ogre::BorderPanelOverlayElement>
{
public:
    /// Stands for the border panel, handed out by the facade.
    COverlayBorderPanelElement(Ogre::BorderPanelOverlayElement* panel, const FacadeRef& theFacade)
        : COverlayPanelWrapper(panel, theFacade, "TorvaneApi::COverlayBorderPanelElement")
    {
    }

    /// The border panel's property table (every border panel shares it); no
    /// row reaches the element.
    static const Core::CPropertyTable& ClassProperties();

    using IOverlayBorderPanelElement::Clone;
    /// A new border panel of that name through the facade with this one's
    /// stored values, its "Component" "False"; the element starts as the
    /// renderer makes it. Null without a facade.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;

    /// Finite and at least 0.
    void SetBorderSize(float left, float right, float top, float bottom) override
    {
        CheckOverlayNumbers({left, right, top, bottom}, Function("SetBorderSize"), Core::ValueGuard::NotNegative());
        GetOgreObject()->setBorderSize(left, right, top, bottom);
    }
    float GetBorderLeftSize() override { return GetOgreObject()->getLeftBorderSize(); }
    float GetBorderRightSize() override { return GetOgreObject()->getRightBorderSize(); }
    float GetBorderTopSize() override { return GetOgreObject()->getTopBorderSize(); }
    float GetBorderBottomSize() override { return GetOgreObject()->getBottomBorderSize(); }
    void SetBorderMaterialName(std::string name) override { GetOgreObject()->setBorderMaterialName(name); }
    // The border texture coordinates: finite.
    void SetTopLeftBorderUV(float u1, float v1, float u2, float v2) override
    {
        CheckOverlayNumbers({u1, v1, u2, v2}, Function("SetTopLeftBorderUV"));
        GetOgreObject()->setTopLeftBorderUV(u1, v1, u2, v2);
    }
    void SetTopRightBorderUV(float u1, float v1, float u2, float v2) override
    {
        CheckOverlayNumbers({u1, v1, u2, v2}, Function("SetTopRightBorderUV"));
        GetOgreObject()->setTopRightBorderUV(u1, v1, u2, v2);
    }
    void SetTopBorderUV(float u1, float v1, float u2, float v2) override
    {
        CheckOverlayNumbers({u1, v1, u2, v2}, Function("SetTopBorderUV"));
        GetOgreObject()->setTopBorderUV(u1, v1, u2, v2);
    }
    void SetLeftBorderUV(float u1, float v1, float u2, float v2) override
    {
        CheckOverlayNumbers({u1, v1, u2, v2}, Function("SetLeftBorderUV"));
        GetOgreObject()->setLeftBorderUV(u1, v1, u2, v2);
    }
    void SetRightBorderUV(float u1, float v1, float u2, float v2) override
    {
        CheckOverlayNumbers({u1, v1, u2, v2}, Function("SetRightBorderUV"));
        GetOgreObject()->setRightBorderUV(u1, v1, u2, v2);
    }
    void SetBottomLeftBorderUV(float u1, float v1, float u2, float v2) override
    {
        CheckOverlayNumbers({u1, v1, u2, v2}, Function("SetBottomLeftBorderUV"));
        GetOgreObject()->setBottomLeftBorderUV(u1, v1, u2, v2);
    }
    void SetBottomRightBorderUV(float u1, float v1, float u2, float v2) override
    {
        CheckOverlayNumbers({u1, v1, u2, v2}, Function("SetBottomRightBorderUV"));
        GetOgreObject()->setBottomRightBorderUV(u1, v1, u2, v2);
    }
    void SetBottomBorderUV(float u1, float v1, float u2, float v2) override
    {
        CheckOverlayNumbers({u1, v1, u2, v2}, Function("SetBottomBorderUV"));
        GetOgreObject()->setBottomBorderUV(u1, v1, u2, v2);
    }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
