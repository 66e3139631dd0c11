#ifndef TORVANEAPI_GRAPHICSOVERLAYS_H
#define TORVANEAPI_GRAPHICSOVERLAYS_H

// Overlays and overlay elements.

#include <Core/Base.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GraphicsTypes.h>
#include <TorvaneMath/Angle.h>

#include <string>

namespace TorvaneApi
{

/// The units of an overlay element's position and size.
enum METRICS_MODE : int
{
    GGMM_RELATIVE = 0,
    GGMM_PIXELS = 1,
    GGMM_RELATIVE_ASPECT_ADJUSTED = 2
};

/// A screen-space layer holding 2-D containers and 3-D scene nodes.
class IOverlay : public Core::CBase
{
public:
    // GetName: Core::CBase's (the overlay's name)
    /// The graphics API object that made the overlay.
    virtual IGraphicsInterface* GetParent() { NotYetImplemented("TorvaneApi::IOverlay::GetParent"); }
    /// Shows the overlay.
    virtual void Show() { NotYetImplemented("TorvaneApi::IOverlay::Show"); }
    /// Hides the overlay.
    virtual void Hide() { NotYetImplemented("TorvaneApi::IOverlay::Hide"); }
    /// Whether the overlay is shown.
    virtual bool IsVisible() { NotYetImplemented("TorvaneApi::IOverlay::IsVisible"); }
    /// The overlay's z-order (0-65535).
    virtual int GetZOrder() { NotYetImplemented("TorvaneApi::IOverlay::GetZOrder"); }
    /// Sets the scroll offset.
    virtual void SetScroll(float x, float y) { NotYetImplemented("TorvaneApi::IOverlay::SetScroll"); }
    /// The horizontal scroll offset.
    virtual float GetScrollX() { NotYetImplemented("TorvaneApi::IOverlay::GetScrollX"); }
    /// The vertical scroll offset.
    virtual float GetScrollY() { NotYetImplemented("TorvaneApi::IOverlay::GetScrollY"); }
    /// Scrolls by that offset.
    virtual void Scroll(float dx, float dy) { NotYetImplemented("TorvaneApi::IOverlay::Scroll"); }
    /// Sets the rotation.
    virtual void SetRotate(TorvaneMath::CRadian angle) { NotYetImplemented("TorvaneApi::IOverlay::SetRotate"); }
    /// The rotation.
    virtual TorvaneMath::CRadian GetRotate() { NotYetImplemented("TorvaneApi::IOverlay::GetRotate"); }
    /// Rotates by that angle.
    virtual void Rotate(TorvaneMath::CRadian angle) { NotYetImplemented("TorvaneApi::IOverlay::Rotate"); }
    /// Sets the scale.
    virtual void SetScale(float x, float y) { NotYetImplemented("TorvaneApi::IOverlay::SetScale"); }
    /// The horizontal scale.
    virtual float GetScaleX() { NotYetImplemented("TorvaneApi::IOverlay::GetScaleX"); }
    /// The vertical scale.
    virtual float GetScaleY() { NotYetImplemented("TorvaneApi::IOverlay::GetScaleY"); }
    /// Not supported: throws code 4.
    virtual IOverlayElement* GetElementAt(float x, float y) { NotYetImplemented("TorvaneApi::IOverlay::GetElementAt"); }
    /// Not supported: throws code 4.
    virtual IOverlayElement* OverlayGetElement(std::string name) { NotYetImplemented("TorvaneApi::IOverlay::OverlayGetElement"); }
    /// The container of that name, looked up among every overlay's elements.
    virtual IOverlayContainer* OverlayGetContainer(std::string name) { NotYetImplemented("TorvaneApi::IOverlay::OverlayGetContainer"); }
    /// The text area of that name, looked up among every overlay's elements.
    virtual IOverlayTextAreaElement* OverlayGetTextAreaElement(std::string name) { NotYetImplemented("TorvaneApi::IOverlay::OverlayGetTextAreaElement"); }
    /// The panel of that name, looked up among every overlay's elements.
    virtual IOverlayPanelElement* OverlayGetPanelElement(std::string name) { NotYetImplemented("TorvaneApi::IOverlay::OverlayGetPanelElement"); }
    /// The border panel of that name, looked up among every overlay's elements.
    virtual IOverlayBorderPanelElement* OverlayGetBorderPanelElement(std::string name) { NotYetImplemented("TorvaneApi::IOverlay::OverlayGetBorderPanelElement"); }
    /// Sets the caption of the element of that name (UTF-8 text).
    virtual void SetElementText(std::string elementName, std::string text) { NotYetImplemented("TorvaneApi::IOverlay::SetElementText"); }
    /// Adds the container to the overlay's 2-D layer.
    virtual void Add2dElement(IOverlayContainer* container) { NotYetImplemented("TorvaneApi::IOverlay::Add2dElement"); }
    /// Removes the container from the overlay's 2-D layer.
    virtual void Remove2dElement(IOverlayContainer* container) { NotYetImplemented("TorvaneApi::IOverlay::Remove2dElement"); }
    /// Adds the scene node to the overlay's 3-D layer.
    virtual void Add3dElement(INode* node) { NotYetImplemented("TorvaneApi::IOverlay::Add3dElement"); }
    /// Removes the scene node from the overlay's 3-D layer.
    virtual void Remove3dElement(INode* node) { NotYetImplemented("TorvaneApi::IOverlay::Remove3dElement"); }
    /// Removes every 2-D and 3-D element.
    virtual void Clear() { NotYetImplemented("TorvaneApi::IOverlay::Clear"); }
};

/// An overlay element of no particular kind: the answer of the element
/// look-ups that are not supported, so it has no operations.
class IOverlayElement : public Core::CBase
{
};

/// An overlay element that holds other elements.
class IOverlayContainer : public Core::CBase
{
public:
    /// The graphics API object that made the element.
    virtual IGraphicsInterface* GetParent() { NotYetImplemented("TorvaneApi::IOverlayContainer::GetParent"); }
    /// Shows the element.
    virtual void Show() { NotYetImplemented("TorvaneApi::IOverlayContainer::Show"); }
    /// Hides the element.
    virtual void Hide() { NotYetImplemented("TorvaneApi::IOverlayContainer::Hide"); }
    /// Enables or disables the element.
    virtual void SetEnabled(bool enabled) { NotYetImplemented("TorvaneApi::IOverlayContainer::SetEnabled"); }
    /// Whether the element is shown.
    virtual bool IsVisible() { NotYetImplemented("TorvaneApi::IOverlayContainer::IsVisible"); }
    /// Whether the element is enabled.
    virtual bool IsEnabled() { NotYetImplemented("TorvaneApi::IOverlayContainer::IsEnabled"); }
    /// Sets width and height, in the element's metrics mode.
    virtual void SetDimensions(float width, float height) { NotYetImplemented("TorvaneApi::IOverlayContainer::SetDimensions"); }
    /// Sets the position relative to the parent, in the element's metrics mode.
    virtual void SetPosition(float left, float top) { NotYetImplemented("TorvaneApi::IOverlayContainer::SetPosition"); }
    /// Sets the width.
    virtual void SetWidth(float width) { NotYetImplemented("TorvaneApi::IOverlayContainer::SetWidth"); }
    /// Sets the height.
    virtual void SetHeight(float height) { NotYetImplemented("TorvaneApi::IOverlayContainer::SetHeight"); }
    /// Sets the left edge.
    virtual void SetLeft(float left) { NotYetImplemented("TorvaneApi::IOverlayContainer::SetLeft"); }
    /// Sets the top edge.
    virtual void SetTop(float top) { NotYetImplemented("TorvaneApi::IOverlayContainer::SetTop"); }
    /// The width.
    virtual float GetWidth() { NotYetImplemented("TorvaneApi::IOverlayContainer::GetWidth"); }
    /// The height.
    virtual float GetHeight() { NotYetImplemented("TorvaneApi::IOverlayContainer::GetHeight"); }
    /// The left edge.
    virtual float GetLeft() { NotYetImplemented("TorvaneApi::IOverlayContainer::GetLeft"); }
    /// The top edge.
    virtual float GetTop() { NotYetImplemented("TorvaneApi::IOverlayContainer::GetTop"); }
    /// Sets the material the element is drawn with.
    virtual void SetMaterialName(std::string name) { NotYetImplemented("TorvaneApi::IOverlayContainer::SetMaterialName"); }
    /// The material the element is drawn with.
    virtual std::string GetMaterialName() { NotYetImplemented("TorvaneApi::IOverlayContainer::GetMaterialName"); }
    /// Sets the caption, UTF-8 text.
    virtual void SetCaption(std::string caption) { NotYetImplemented("TorvaneApi::IOverlayContainer::SetCaption"); }
    /// Sets the caption, wide text.
    virtual void SetWideCaption(std::wstring caption) { NotYetImplemented("TorvaneApi::IOverlayContainer::SetWideCaption"); }
    /// The caption as UTF-8 text.
    virtual std::string GetCaption() { NotYetImplemented("TorvaneApi::IOverlayContainer::GetCaption"); }
    /// The caption as wide text.
    virtual std::wstring GetWideCaption() { NotYetImplemented("TorvaneApi::IOverlayContainer::GetWideCaption"); }
    /// Sets the element's colour.
    virtual void SetColour(const CColourValue& colour) { NotYetImplemented("TorvaneApi::IOverlayContainer::SetColour"); }
    /// The element's colour.
    virtual CColourValue GetColour() { NotYetImplemented("TorvaneApi::IOverlayContainer::GetColour"); }
    /// Sets the units of position and size; other values change nothing.
    virtual void SetMetricsMode(METRICS_MODE mode) { NotYetImplemented("TorvaneApi::IOverlayContainer::SetMetricsMode"); }
    /// The units of position and size.
    virtual METRICS_MODE GetMetricsMode() { NotYetImplemented("TorvaneApi::IOverlayContainer::GetMetricsMode"); }
    /// Sets the horizontal alignment; other values change nothing.
    virtual void SetHorizontalAllignement(HORIZONTAL_ALLIGNEMENT alignment) { NotYetImplemented("TorvaneApi::IOverlayContainer::SetHorizontalAllignement"); }
    /// The horizontal alignment.
    virtual HORIZONTAL_ALLIGNEMENT GetHorizontalAllignement() { NotYetImplemented("TorvaneApi::IOverlayContainer::GetHorizontalAllignement"); }
    /// Sets the vertical alignment; other values change nothing.
    virtual void SetVerticalAllignement(VERTICAL_ALLIGNEMENT alignment) { NotYetImplemented("TorvaneApi::IOverlayContainer::SetVerticalAllignement"); }
    /// The vertical alignment.
    virtual VERTICAL_ALLIGNEMENT GetVerticalAllignement() { NotYetImplemented("TorvaneApi::IOverlayContainer::GetVerticalAllignement"); }
};

/// An overlay element showing text; it shares the container's first operations
/// without being a container.
class IOverlayTextAreaElement : public Core::CBase
{
public:
    /// The graphics API object that made the element.
    virtual IGraphicsInterface* GetParent() { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::GetParent"); }
    /// Shows the element.
    virtual void Show() { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::Show"); }
    /// Hides the element.
    virtual void Hide() { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::Hide"); }
    /// Enables or disables the element.
    virtual void SetEnabled(bool enabled) { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::SetEnabled"); }
    /// Whether the element is shown.
    virtual bool IsVisible() { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::IsVisible"); }
    /// Whether the element is enabled.
    virtual bool IsEnabled() { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::IsEnabled"); }
    /// Sets width and height, in the element's metrics mode.
    virtual void SetDimensions(float width, float height) { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::SetDimensions"); }
    /// Sets the position relative to the parent, in the element's metrics mode.
    virtual void SetPosition(float left, float top) { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::SetPosition"); }
    /// Sets the width.
    virtual void SetWidth(float width) { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::SetWidth"); }
    /// Sets the height.
    virtual void SetHeight(float height) { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::SetHeight"); }
    /// Sets the left edge.
    virtual void SetLeft(float left) { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::SetLeft"); }
    /// Sets the top edge.
    virtual void SetTop(float top) { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::SetTop"); }
    /// The width.
    virtual float GetWidth() { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::GetWidth"); }
    /// The height.
    virtual float GetHeight() { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::GetHeight"); }
    /// The left edge.
    virtual float GetLeft() { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::GetLeft"); }
    /// The top edge.
    virtual float GetTop() { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::GetTop"); }
    /// Sets the material the element is drawn with.
    virtual void SetMaterialName(std::string name) { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::SetMaterialName"); }
    /// The material the element is drawn with.
    virtual std::string GetMaterialName() { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::GetMaterialName"); }
    /// Sets the caption, UTF-8 text.
    virtual void SetCaption(std::string caption) { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::SetCaption"); }
    /// Sets the caption, wide text.
    virtual void SetWideCaption(std::wstring caption) { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::SetWideCaption"); }
    /// The caption as UTF-8 text.
    virtual std::string GetCaption() { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::GetCaption"); }
    /// The caption as wide text.
    virtual std::wstring GetWideCaption() { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::GetWideCaption"); }
    /// Sets the element's colour.
    virtual void SetColour(const CColourValue& colour) { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::SetColour"); }
    /// The element's colour.
    virtual CColourValue GetColour() { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::GetColour"); }
    /// Sets the units of position and size; other values change nothing.
    virtual void SetMetricsMode(METRICS_MODE mode) { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::SetMetricsMode"); }
    /// The units of position and size.
    virtual METRICS_MODE GetMetricsMode() { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::GetMetricsMode"); }
    /// Sets the horizontal alignment; other values change nothing.
    virtual void SetHorizontalAllignement(HORIZONTAL_ALLIGNEMENT alignment) { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::SetHorizontalAllignement"); }
    /// The horizontal alignment.
    virtual HORIZONTAL_ALLIGNEMENT GetHorizontalAllignement() { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::GetHorizontalAllignement"); }
    /// Sets the vertical alignment; other values change nothing.
    virtual void SetVerticalAllignement(VERTICAL_ALLIGNEMENT alignment) { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::SetVerticalAllignement"); }
    /// The vertical alignment.
    virtual VERTICAL_ALLIGNEMENT GetVerticalAllignement() { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::GetVerticalAllignement"); }
    /// Sets the character height.
    virtual void SetCharHeight(float height) { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::SetCharHeight"); }
    /// The character height.
    virtual float GetCharHeight() { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::GetCharHeight"); }
    /// Sets the width of a space.
    virtual void SetSpaceWidth(float width) { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::SetSpaceWidth"); }
    /// The width of a space.
    virtual float GetSpaceWidth() { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::GetSpaceWidth"); }
    /// Sets the font.
    virtual void SetFontName(std::string name) { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::SetFontName"); }
    /// The font's name.
    virtual std::string GetFontName() { NotYetImplemented("TorvaneApi::IOverlayTextAreaElement::GetFontName"); }
};

/// A textured rectangle that holds other elements.
class IOverlayPanelElement : public IOverlayContainer
{
public:
    /// Sets how often the texture of that layer repeats across the panel.
    virtual void SetTiling(float x, float y, unsigned short layer) { NotYetImplemented("TorvaneApi::IOverlayPanelElement::SetTiling"); }
    /// How often the texture of layer 0 repeats horizontally.
    virtual float GetTileX() { NotYetImplemented("TorvaneApi::IOverlayPanelElement::GetTileX"); }
    /// How often the texture of layer 0 repeats vertically.
    virtual float GetTileY() { NotYetImplemented("TorvaneApi::IOverlayPanelElement::GetTileY"); }
    /// Sets the texture coordinates of the panel's corners.
    virtual void SetUV(float u1, float v1, float u2, float v2) { NotYetImplemented("TorvaneApi::IOverlayPanelElement::SetUV"); }
    /// Sets whether only the panel's children are drawn.
    virtual void SetTransparent(bool transparent) { NotYetImplemented("TorvaneApi::IOverlayPanelElement::SetTransparent"); }
    /// Whether only the panel's children are drawn.
    virtual bool GetTransparent() { NotYetImplemented("TorvaneApi::IOverlayPanelElement::GetTransparent"); }
    /// Adds a text area as a child.
    virtual void AddChild(IOverlayTextAreaElement* element) { NotYetImplemented("TorvaneApi::IOverlayPanelElement::AddChild"); }
    /// Adds a panel as a child.
    virtual void AddChild(IOverlayPanelElement* element) { NotYetImplemented("TorvaneApi::IOverlayPanelElement::AddChild"); }
    /// Adds a border panel as a child.
    virtual void AddChild(IOverlayBorderPanelElement* element) { NotYetImplemented("TorvaneApi::IOverlayPanelElement::AddChild"); }
    /// Removes the child of that name.
    virtual void RemoveChild(std::string name) { NotYetImplemented("TorvaneApi::IOverlayPanelElement::RemoveChild"); }
};

/// A panel with a separately textured border.
class IOverlayBorderPanelElement : public IOverlayContainer
{
public:
    /// Sets how often the texture of that layer repeats across the panel.
    virtual void SetTiling(float x, float y, unsigned short layer) { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::SetTiling"); }
    /// How often the texture of layer 0 repeats horizontally.
    virtual float GetTileX() { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::GetTileX"); }
    /// How often the texture of layer 0 repeats vertically.
    virtual float GetTileY() { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::GetTileY"); }
    /// Sets the texture coordinates of the panel's corners.
    virtual void SetUV(float u1, float v1, float u2, float v2) { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::SetUV"); }
    /// Sets whether only the panel's children are drawn.
    virtual void SetTransparent(bool transparent) { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::SetTransparent"); }
    /// Whether only the panel's children are drawn.
    virtual bool GetTransparent() { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::GetTransparent"); }
    /// Sets the widths of the four borders.
    virtual void SetBorderSize(float left, float right, float top, float bottom) { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::SetBorderSize"); }
    /// The width of the left border.
    virtual float GetBorderLeftSize() { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::GetBorderLeftSize"); }
    /// The width of the right border.
    virtual float GetBorderRightSize() { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::GetBorderRightSize"); }
    /// The height of the top border.
    virtual float GetBorderTopSize() { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::GetBorderTopSize"); }
    /// The height of the bottom border.
    virtual float GetBorderBottomSize() { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::GetBorderBottomSize"); }
    /// Adds a text area as a child.
    virtual void AddChild(IOverlayTextAreaElement* element) { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::AddChild"); }
    /// Adds a panel as a child.
    virtual void AddChild(IOverlayPanelElement* element) { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::AddChild"); }
    /// Adds a border panel as a child.
    virtual void AddChild(IOverlayBorderPanelElement* element) { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::AddChild"); }
    /// Removes the child of that name.
    virtual void RemoveChild(std::string name) { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::RemoveChild"); }
    /// Sets the material the borders are drawn with.
    virtual void SetBorderMaterialName(std::string name) { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::SetBorderMaterialName"); }
    /// Sets the texture coordinates of the top left border cell.
    virtual void SetTopLeftBorderUV(float u1, float v1, float u2, float v2) { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::SetTopLeftBorderUV"); }
    /// Sets the texture coordinates of the top right border cell.
    virtual void SetTopRightBorderUV(float u1, float v1, float u2, float v2) { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::SetTopRightBorderUV"); }
    /// Sets the texture coordinates of the top border cell.
    virtual void SetTopBorderUV(float u1, float v1, float u2, float v2) { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::SetTopBorderUV"); }
    /// Sets the texture coordinates of the left border cell.
    virtual void SetLeftBorderUV(float u1, float v1, float u2, float v2) { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::SetLeftBorderUV"); }
    /// Sets the texture coordinates of the right border cell.
    virtual void SetRightBorderUV(float u1, float v1, float u2, float v2) { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::SetRightBorderUV"); }
    /// Sets the texture coordinates of the bottom left border cell.
    virtual void SetBottomLeftBorderUV(float u1, float v1, float u2, float v2) { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::SetBottomLeftBorderUV"); }
    /// Sets the texture coordinates of the bottom right border cell.
    virtual void SetBottomRightBorderUV(float u1, float v1, float u2, float v2) { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::SetBottomRightBorderUV"); }
    /// Sets the texture coordinates of the bottom border cell.
    virtual void SetBottomBorderUV(float u1, float v1, float u2, float v2) { NotYetImplemented("TorvaneApi::IOverlayBorderPanelElement::SetBottomBorderUV"); }
};

}

#endif
