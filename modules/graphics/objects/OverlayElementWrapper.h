#ifndef PRISMANE_OVERLAYELEMENTWRAPPER_H
#define PRISMANE_OVERLAYELEMENTWRAPPER_H

// What the API objects of overlay elements share: the operations every
// element kind has (one body each, over Ogre's element), the panel
// operations the panel and the border panel share, and the one list of
// property rows their tables are cut from.
//
// The overlay manager owns the elements; the facade's removals release
// these objects. Callers hold the render critical section.

#include "graphics/bridge/OgreValues.h"
#include "graphics/bridge/Wrapper.h"

#include <Core/PropertyTable.h>
#include <Core/ValueGuard.h>

#include <OGRE/Overlay/OgreOverlayElement.h>
#include <OGRE/Overlay/OgrePanelOverlayElement.h>

#include <initializer_list>
#include <string>

namespace TorvaneApi
{

/// The element kinds with a property table, as bits: each row of the shared
/// element rows names the kinds that carry it.
enum OVERLAY_ELEMENT_KIND : unsigned int
{
    OEK_CONTAINER = 0x1,
    OEK_TEXT_AREA = 0x2,
    OEK_PANEL = 0x4,
    OEK_BORDER_PANEL = 0x8
};

/// The property table of the element kind `kind` (one OVERLAY_ELEMENT_KIND),
/// for class `className`: every row stored only, none reaching the element.
Core::CPropertyTable BuildOverlayElementTable(const char* className, unsigned int kind);

/// Sets the element's metrics mode; values outside the enumeration change nothing.
void SetOverlayMetricsMode(Ogre::OverlayElement& element, METRICS_MODE mode);
/// The element's metrics mode; a renderer value the enumeration lacks reads as pixels.
METRICS_MODE GetOverlayMetricsMode(const Ogre::OverlayElement& element);
/// Sets the horizontal alignment; values outside the enumeration change nothing.
void SetOverlayHorizontalAlignment(Ogre::OverlayElement& element, HORIZONTAL_ALLIGNEMENT alignment);
/// The horizontal alignment; a renderer value the enumeration lacks reads as centre.
HORIZONTAL_ALLIGNEMENT GetOverlayHorizontalAlignment(const Ogre::OverlayElement& element);
/// Sets the vertical alignment; values outside the enumeration change nothing.
void SetOverlayVerticalAlignment(Ogre::OverlayElement& element, VERTICAL_ALLIGNEMENT alignment);
/// The vertical alignment; a renderer value the enumeration lacks reads as top.
VERTICAL_ALLIGNEMENT GetOverlayVerticalAlignment(const Ogre::OverlayElement& element);

/// The renderer element behind an element API object of this module; E_ITEM_NOT_FOUND
/// naming `function` for null or a foreign object.
Ogre::OverlayElement& OgreElementOf(IOverlayTextAreaElement* element, const std::string& function);
Ogre::OverlayElement& OgreElementOf(IOverlayPanelElement* element, const std::string& function);
Ogre::OverlayElement& OgreElementOf(IOverlayBorderPanelElement* element, const std::string& function);

/// Refuses, naming `function`, any of `values` not finite or outside `range`
/// (checked all before anything changes).
void CheckOverlayNumbers(std::initializer_list<float> values, const std::string& function,
                         const Core::ValueGuard::SRange& range = Core::ValueGuard::AnyFinite());

/// The operations every overlay element kind shares, for interface I over
/// Ogre element O.
template <class I, class O>
class COverlayElementWrapper : public CWrapper<I, O>
{
public:
    COverlayElementWrapper(O* element, const FacadeRef& theFacade) : CWrapper<I, O>(element, theFacade) {}

    /// The facade that handed the element out, or null.
    IGraphicsInterface* GetParent() override { return this->GetFacade(); }
    void Show() override { this->GetOgreObject()->show(); }
    void Hide() override { this->GetOgreObject()->hide(); }
    void SetEnabled(bool enabled) override { this->GetOgreObject()->setEnabled(enabled); }
    bool IsVisible() override { return this->GetOgreObject()->isVisible(); }
    bool IsEnabled() override { return this->GetOgreObject()->isEnabled(); }
    /// Sizes are finite and at least 0, positions finite; so for the operations below.
    void SetDimensions(float width, float height) override
    {
        CheckOverlayNumbers({width, height}, Function("SetDimensions"), Core::ValueGuard::NotNegative());
        this->GetOgreObject()->setDimensions(width, height);
    }
    void SetPosition(float left, float top) override
    {
        CheckOverlayNumbers({left, top}, Function("SetPosition"));
        this->GetOgreObject()->setPosition(left, top);
    }
    void SetWidth(float width) override
    {
        CheckOverlayNumbers({width}, Function("SetWidth"), Core::ValueGuard::NotNegative());
        this->GetOgreObject()->setWidth(width);
    }
    void SetHeight(float height) override
    {
        CheckOverlayNumbers({height}, Function("SetHeight"), Core::ValueGuard::NotNegative());
        this->GetOgreObject()->setHeight(height);
    }
    void SetLeft(float left) override
    {
        CheckOverlayNumbers({left}, Function("SetLeft"));
        this->GetOgreObject()->setLeft(left);
    }
    void SetTop(float top) override
    {
        CheckOverlayNumbers({top}, Function("SetTop"));
        this->GetOgreObject()->setTop(top);
    }
    float GetWidth() override { return this->GetOgreObject()->getWidth(); }
    float GetHeight() override { return this->GetOgreObject()->getHeight(); }
    float GetLeft() override { return this->GetOgreObject()->getLeft(); }
    float GetTop() override { return this->GetOgreObject()->getTop(); }
    void SetMaterialName(std::string name) override { this->GetOgreObject()->setMaterialName(name); }
    std::string GetMaterialName() override { return this->GetOgreObject()->getMaterialName(); }
    void SetCaption(std::string caption) override { this->GetOgreObject()->setCaption(Ogre::DisplayString(caption)); }
    void SetWideCaption(std::wstring caption) override
    {
        this->GetOgreObject()->setCaption(Ogre::DisplayString(caption));
    }
    std::string GetCaption() override { return this->GetOgreObject()->getCaption().asUTF8(); }
    std::wstring GetWideCaption() override { return this->GetOgreObject()->getCaption().asWStr(); }
    /// Every channel finite.
    void SetColour(const CColourValue& colour) override
    {
        CheckOverlayNumbers({colour.r, colour.g, colour.b, colour.a}, Function("SetColour"));
        this->GetOgreObject()->setColour(Prismane::ToOgre(colour));
    }
    CColourValue GetColour() override { return Prismane::FromOgre(this->GetOgreObject()->getColour()); }
    void SetMetricsMode(METRICS_MODE mode) override { SetOverlayMetricsMode(*this->GetOgreObject(), mode); }
    METRICS_MODE GetMetricsMode() override { return GetOverlayMetricsMode(*this->GetOgreObject()); }
    void SetHorizontalAllignement(HORIZONTAL_ALLIGNEMENT alignment) override
    {
        SetOverlayHorizontalAlignment(*this->GetOgreObject(), alignment);
    }
    HORIZONTAL_ALLIGNEMENT GetHorizontalAllignement() override
    {
        return GetOverlayHorizontalAlignment(*this->GetOgreObject());
    }
    void SetVerticalAllignement(VERTICAL_ALLIGNEMENT alignment) override
    {
        SetOverlayVerticalAlignment(*this->GetOgreObject(), alignment);
    }
    VERTICAL_ALLIGNEMENT GetVerticalAllignement() override
    {
        return GetOverlayVerticalAlignment(*this->GetOgreObject());
    }

protected:
    /// The name a refusal of `operation` gives ("TorvaneApi::COverlayPanelElement::SetWidth").
    std::string Function(const char* operation) const
    {
        return std::string(this->GetClassPropertyTable()->GetClassName()) + "::" + operation;
    }
};

/// The operations the panel and the border panel share (O is, or derives,
/// Ogre's panel); `className` names the class in failures.
template <class I, class O>
class COverlayPanelWrapper : public COverlayElementWrapper<I, O>
{
public:
    COverlayPanelWrapper(O* panel, const FacadeRef& theFacade, const char* theClassName)
        : COverlayElementWrapper<I, O>(panel, theFacade), className(theClassName)
    {
    }

    /// Tiles above 0 on one of Ogre's texture coordinate sets: Ogre refuses others.
    void SetTiling(float x, float y, unsigned short layer) override
    {
        const std::string function = this->Function("SetTiling");
        CheckOverlayNumbers({x, y}, function, Core::ValueGuard::Positive());
        Core::ValueGuard::CheckCount(layer, OGRE_MAX_TEXTURE_COORD_SETS - 1, function);
        this->GetOgreObject()->setTiling(x, y, layer);
    }
    /// Layer 0's, whatever layer was tiled.
    float GetTileX() override { return this->GetOgreObject()->getTileX(0); }
    /// Layer 0's, whatever layer was tiled.
    float GetTileY() override { return this->GetOgreObject()->getTileY(0); }
    /// Finite coordinates.
    void SetUV(float u1, float v1, float u2, float v2) override
    {
        CheckOverlayNumbers({u1, v1, u2, v2}, this->Function("SetUV"));
        this->GetOgreObject()->setUV(u1, v1, u2, v2);
    }
    void SetTransparent(bool transparent) override { this->GetOgreObject()->setTransparent(transparent); }
    /// Always false, whatever SetTransparent set.
    bool GetTransparent() override { return false; }
    /// A null or foreign child is E_ITEM_NOT_FOUND.
    void AddChild(IOverlayTextAreaElement* element) override { AddOgreChild(element); }
    void AddChild(IOverlayPanelElement* element) override { AddOgreChild(element); }
    void AddChild(IOverlayBorderPanelElement* element) override { AddOgreChild(element); }
    /// Ogre's refusal of an unknown name passes.
    void RemoveChild(std::string name) override { this->GetOgreObject()->removeChild(name); }

private:
    template <class E>
    void AddOgreChild(E* element)
    {
        this->GetOgreObject()->addChild(&OgreElementOf(element, std::string(className) + "::AddChild"));
    }

    const char* className;
};

}

#endif
