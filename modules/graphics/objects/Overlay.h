#ifndef PRISMANE_OVERLAY_H
#define PRISMANE_OVERLAY_H

// The API object of an overlay: a screen-space layer of 2-D containers and
// 3-D scene nodes. The overlay manager owns the overlay; the facade releases
// this object when it drops its links. Callers hold the render critical
// section.

#include "graphics/bridge/Wrapper.h"

#include <Core/PropertyTable.h>

#include <OGRE/Overlay/OgreOverlay.h>

namespace TorvaneApi
{

class COverlay : public CWrapper<IOverlay, Ogre::Overlay>
{
public:
    /// Stands for the overlay, handed out by the facade.
    COverlay(Ogre::Overlay* overlay, const FacadeRef& theFacade) : CWrapper(overlay, theFacade) {}

    /// The overlay's property table (every overlay shares it); no row
    /// reaches the overlay, but a number it could not take is refused
    /// (z-order from 0 to 650, finite scroll and scale).
    static const Core::CPropertyTable& ClassProperties();

    using IOverlay::Clone;
    /// A new overlay of that name through the facade with this one's stored
    /// values, its "Component" "False"; the overlay starts empty. Null
    /// without a facade.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;

    /// The facade that handed the overlay out, or null.
    IGraphicsInterface* GetParent() override { return GetFacade(); }
    void Show() override { GetOgreObject()->show(); }
    void Hide() override { GetOgreObject()->hide(); }
    bool IsVisible() override { return GetOgreObject()->isVisible(); }
    int GetZOrder() override { return GetOgreObject()->getZOrder(); }
    /// Finite offsets; so for the scroll, scale and rotation below.
    void SetScroll(float x, float y) override;
    float GetScrollX() override { return GetOgreObject()->getScrollX(); }
    float GetScrollY() override { return GetOgreObject()->getScrollY(); }
    void Scroll(float dx, float dy) override;
    void SetRotate(TorvaneMath::CRadian angle) override;
    TorvaneMath::CRadian GetRotate() override;
    void Rotate(TorvaneMath::CRadian angle) override;
    void SetScale(float x, float y) override;
    float GetScaleX() override { return GetOgreObject()->getScaleX(); }
    float GetScaleY() override { return GetOgreObject()->getScaleY(); }
    /// Not supported: E_FEATURE_NOT_SUPPORTED.
    IOverlayElement* GetElementAt(float x, float y) override;
    /// Not supported: E_FEATURE_NOT_SUPPORTED.
    IOverlayElement* OverlayGetElement(std::string name) override;
    // The element look-ups search every overlay's elements, as the facade's
    // do; a missing element, one of another kind or a gone facade is E_ITEM_NOT_FOUND.
    IOverlayContainer* OverlayGetContainer(std::string name) override;
    IOverlayTextAreaElement* OverlayGetTextAreaElement(std::string name) override;
    IOverlayPanelElement* OverlayGetPanelElement(std::string name) override;
    IOverlayBorderPanelElement* OverlayGetBorderPanelElement(std::string name) override;
    /// Code 5 when no element of that name exists.
    void SetElementText(std::string elementName, std::string text) override;
    // The layer changes: Ogre's refusals and foreign objects are E_INVALID_OPERATION.
    void Add2dElement(IOverlayContainer* container) override;
    void Remove2dElement(IOverlayContainer* container) override;
    void Add3dElement(INode* node) override;
    void Remove3dElement(INode* node) override;
    void Clear() override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The facade's look-up `find` (a member of the facade) as this
    /// overlay's operation: its failures name `operation` of this class.
    template <class R>
    R* FindElement(R* (IGraphicsInterface::*find)(const std::string&, bool), const std::string& name,
                   const char* operation);
};

}

#endif
