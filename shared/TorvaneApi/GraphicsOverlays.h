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
    virtual IGraphicsInterface* GetParent() = 0;
    /// Shows the overlay.
    virtual void Show() = 0;
    /// Hides the overlay.
    virtual void Hide() = 0;
    /// Whether the overlay is shown.
    virtual bool IsVisible() = 0;
    /// The overlay's z-order (0-65535).
    virtual int GetZOrder() = 0;
    /// Sets the scroll offset.
    virtual void SetScroll(float x, float y) = 0;
    /// The horizontal scroll offset.
    virtual float GetScrollX() = 0;
    /// The vertical scroll offset.
    virtual float GetScrollY() = 0;
    /// Scrolls by that offset.
    virtual void Scroll(float dx, float dy) = 0;
    /// Sets the rotation.
    virtual void SetRotate(TorvaneMath::CRadian angle) = 0;
    /// The rotation.
    virtual TorvaneMath::CRadian GetRotate() = 0;
    /// Rotates by that angle.
    virtual void Rotate(TorvaneMath::CRadian angle) = 0;
    /// Sets the scale.
    virtual void SetScale(float x, float y) = 0;
    /// The horizontal scale.
    virtual float GetScaleX() = 0;
    /// The vertical scale.
    virtual float GetScaleY() = 0;
    /// Not supported: throws E_FEATURE_NOT_SUPPORTED.
    virtual IOverlayElement* GetElementAt(float x, float y) = 0;
    /// Not supported: throws E_FEATURE_NOT_SUPPORTED.
    virtual IOverlayElement* OverlayGetElement(std::string name) = 0;
    /// The container of that name, looked up among every overlay's elements.
    virtual IOverlayContainer* OverlayGetContainer(std::string name) = 0;
    /// The text area of that name, looked up among every overlay's elements.
    virtual IOverlayTextAreaElement* OverlayGetTextAreaElement(std::string name) = 0;
    /// The panel of that name, looked up among every overlay's elements.
    virtual IOverlayPanelElement* OverlayGetPanelElement(std::string name) = 0;
    /// The border panel of that name, looked up among every overlay's elements.
    virtual IOverlayBorderPanelElement* OverlayGetBorderPanelElement(std::string name) = 0;
    /// Sets the caption of the element of that name (UTF-8 text).
    virtual void SetElementText(std::string elementName, std::string text) = 0;
    /// Adds the container to the overlay's 2-D layer.
    virtual void Add2dElement(IOverlayContainer* container) = 0;
    /// Removes the container from the overlay's 2-D layer.
    virtual void Remove2dElement(IOverlayContainer* container) = 0;
    /// Adds the scene node to the overlay's 3-D layer.
    virtual void Add3dElement(INode* node) = 0;
    /// Removes the scene node from the overlay's 3-D layer.
    virtual void Remove3dElement(INode* node) = 0;
    /// Removes every 2-D and 3-D element.
    virtual void Clear() = 0;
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
    virtual IGraphicsInterface* GetParent() = 0;
    /// Shows the element.
    virtual void Show() = 0;
    /// Hides the element.
    virtual void Hide() = 0;
    /// Enables or disables the element.
    virtual void SetEnabled(bool enabled) = 0;
    /// Whether the element is shown.
    virtual bool IsVisible() = 0;
    /// Whether the element is enabled.
    virtual bool IsEnabled() = 0;
    /// Sets width and height, in the element's metrics mode.
    virtual void SetDimensions(float width, float height) = 0;
    /// Sets the position relative to the parent, in the element's metrics mode.
    virtual void SetPosition(float left, float top) = 0;
    /// Sets the width.
    virtual void SetWidth(float width) = 0;
    /// Sets the height.
    virtual void SetHeight(float height) = 0;
    /// Sets the left edge.
    virtual void SetLeft(float left) = 0;
    /// Sets the top edge.
    virtual void SetTop(float top) = 0;
    /// The width.
    virtual float GetWidth() = 0;
    /// The height.
    virtual float GetHeight() = 0;
    /// The left edge.
    virtual float GetLeft() = 0;
    /// The top edge.
    virtual float GetTop() = 0;
    /// Sets the material the element is drawn with.
    virtual void SetMaterialName(std::string name) = 0;
    /// The material the element is drawn with.
    virtual std::string GetMaterialName() = 0;
    /// Sets the caption, UTF-8 text.
    virtual void SetCaption(std::string caption) = 0;
    /// Sets the caption, wide text.
    virtual void SetWideCaption(std::wstring caption) = 0;
    /// The caption as UTF-8 text.
    virtual std::string GetCaption() = 0;
    /// The caption as wide text.
    virtual std::wstring GetWideCaption() = 0;
    /// Sets the element's colour.
    virtual void SetColour(const CColourValue& colour) = 0;
    /// The element's colour.
    virtual CColourValue GetColour() = 0;
    /// Sets the units of position and size; other values change nothing.
    virtual void SetMetricsMode(METRICS_MODE mode) = 0;
    /// The units of position and size.
    virtual METRICS_MODE GetMetricsMode() = 0;
    /// Sets the horizontal alignment; other values change nothing.
    virtual void SetHorizontalAllignement(HORIZONTAL_ALLIGNEMENT alignment) = 0;
    /// The horizontal alignment.
    virtual HORIZONTAL_ALLIGNEMENT GetHorizontalAllignement() = 0;
    /// Sets the vertical alignment; other values change nothing.
    virtual void SetVerticalAllignement(VERTICAL_ALLIGNEMENT alignment) = 0;
    /// The vertical alignment.
    virtual VERTICAL_ALLIGNEMENT GetVerticalAllignement() = 0;
};

/// An overlay element showing text; it shares the container's first operations
/// without being a container.
class IOverlayTextAreaElement : public Core::CBase
{
public:
    /// The graphics API object that made the element.
    virtual IGraphicsInterface* GetParent() = 0;
    /// Shows the element.
    virtual void Show() = 0;
    /// Hides the element.
    virtual void Hide() = 0;
    /// Enables or disables the element.
    virtual void SetEnabled(bool enabled) = 0;
    /// Whether the element is shown.
    virtual bool IsVisible() = 0;
    /// Whether the element is enabled.
    virtual bool IsEnabled() = 0;
    /// Sets width and height, in the element's metrics mode.
    virtual void SetDimensions(float width, float height) = 0;
    /// Sets the position relative to the parent, in the element's metrics mode.
    virtual void SetPosition(float left, float top) = 0;
    /// Sets the width.
    virtual void SetWidth(float width) = 0;
    /// Sets the height.
    virtual void SetHeight(float height) = 0;
    /// Sets the left edge.
    virtual void SetLeft(float left) = 0;
    /// Sets the top edge.
    virtual void SetTop(float top) = 0;
    /// The width.
    virtual float GetWidth() = 0;
    /// The height.
    virtual float GetHeight() = 0;
    /// The left edge.
    virtual float GetLeft() = 0;
    /// The top edge.
    virtual float GetTop() = 0;
    /// Sets the material the element is drawn with.
    virtual void SetMaterialName(std::string name) = 0;
    /// The material the element is drawn with.
    virtual std::string GetMaterialName() = 0;
    /// Sets the caption, UTF-8 text.
    virtual void SetCaption(std::string caption) = 0;
    /// Sets the caption, wide text.
    virtual void SetWideCaption(std::wstring caption) = 0;
    /// The caption as UTF-8 text.
    virtual std::string GetCaption() = 0;
    /// The caption as wide text.
    virtual std::wstring GetWideCaption() = 0;
    /// Sets the element's colour.
    virtual void SetColour(const CColourValue& colour) = 0;
    /// The element's colour.
    virtual CColourValue GetColour() = 0;
    /// Sets the units of position and size; other values change nothing.
    virtual void SetMetricsMode(METRICS_MODE mode) = 0;
    /// The units of position and size.
    virtual METRICS_MODE GetMetricsMode() = 0;
    /// Sets the horizontal alignment; other values change nothing.
    virtual void SetHorizontalAllignement(HORIZONTAL_ALLIGNEMENT alignment) = 0;
    /// The horizontal alignment.
    virtual HORIZONTAL_ALLIGNEMENT GetHorizontalAllignement() = 0;
    /// Sets the vertical alignment; other values change nothing.
    virtual void SetVerticalAllignement(VERTICAL_ALLIGNEMENT alignment) = 0;
    /// The vertical alignment.
    virtual VERTICAL_ALLIGNEMENT GetVerticalAllignement() = 0;
    /// Sets the character height.
    virtual void SetCharHeight(float height) = 0;
    /// The character height.
    virtual float GetCharHeight() = 0;
    /// Sets the width of a space.
    virtual void SetSpaceWidth(float width) = 0;
    /// The width of a space.
    virtual float GetSpaceWidth() = 0;
    /// Sets the font.
    virtual void SetFontName(std::string name) = 0;
    /// The font's name.
    virtual std::string GetFontName() = 0;
};

/// A textured rectangle that holds other elements.
class IOverlayPanelElement : public IOverlayContainer
{
public:
    /// Sets how often the texture of that layer repeats across the panel.
    virtual void SetTiling(float x, float y, unsigned short layer) = 0;
    /// How often the texture of layer 0 repeats horizontally.
    virtual float GetTileX() = 0;
    /// How often the texture of layer 0 repeats vertically.
    virtual float GetTileY() = 0;
    /// Sets the texture coordinates of the panel's corners.
    virtual void SetUV(float u1, float v1, float u2, float v2) = 0;
    /// Sets whether only the panel's children are drawn.
    virtual void SetTransparent(bool transparent) = 0;
    /// Whether only the panel's children are drawn.
    virtual bool GetTransparent() = 0;
    /// Adds a text area as a child.
    virtual void AddChild(IOverlayTextAreaElement* element) = 0;
    /// Adds a panel as a child.
    virtual void AddChild(IOverlayPanelElement* element) = 0;
    /// Adds a border panel as a child.
    virtual void AddChild(IOverlayBorderPanelElement* element) = 0;
    /// Removes the child of that name.
    virtual void RemoveChild(std::string name) = 0;
};

/// A panel with a separately textured border.
class IOverlayBorderPanelElement : public IOverlayContainer
{
public:
    /// Sets how often the texture of that layer repeats across the panel.
    virtual void SetTiling(float x, float y, unsigned short layer) = 0;
    /// How often the texture of layer 0 repeats horizontally.
    virtual float GetTileX() = 0;
    /// How often the texture of layer 0 repeats vertically.
    virtual float GetTileY() = 0;
    /// Sets the texture coordinates of the panel's corners.
    virtual void SetUV(float u1, float v1, float u2, float v2) = 0;
    /// Sets whether only the panel's children are drawn.
    virtual void SetTransparent(bool transparent) = 0;
    /// Whether only the panel's children are drawn.
    virtual bool GetTransparent() = 0;
    /// Sets the widths of the four borders.
    virtual void SetBorderSize(float left, float right, float top, float bottom) = 0;
    /// The width of the left border.
    virtual float GetBorderLeftSize() = 0;
    /// The width of the right border.
    virtual float GetBorderRightSize() = 0;
    /// The height of the top border.
    virtual float GetBorderTopSize() = 0;
    /// The height of the bottom border.
    virtual float GetBorderBottomSize() = 0;
    /// Adds a text area as a child.
    virtual void AddChild(IOverlayTextAreaElement* element) = 0;
    /// Adds a panel as a child.
    virtual void AddChild(IOverlayPanelElement* element) = 0;
    /// Adds a border panel as a child.
    virtual void AddChild(IOverlayBorderPanelElement* element) = 0;
    /// Removes the child of that name.
    virtual void RemoveChild(std::string name) = 0;
    /// Sets the material the borders are drawn with.
    virtual void SetBorderMaterialName(std::string name) = 0;
    /// Sets the texture coordinates of the top left border cell.
    virtual void SetTopLeftBorderUV(float u1, float v1, float u2, float v2) = 0;
    /// Sets the texture coordinates of the top right border cell.
    virtual void SetTopRightBorderUV(float u1, float v1, float u2, float v2) = 0;
    /// Sets the texture coordinates of the top border cell.
    virtual void SetTopBorderUV(float u1, float v1, float u2, float v2) = 0;
    /// Sets the texture coordinates of the left border cell.
    virtual void SetLeftBorderUV(float u1, float v1, float u2, float v2) = 0;
    /// Sets the texture coordinates of the right border cell.
    virtual void SetRightBorderUV(float u1, float v1, float u2, float v2) = 0;
    /// Sets the texture coordinates of the bottom left border cell.
    virtual void SetBottomLeftBorderUV(float u1, float v1, float u2, float v2) = 0;
    /// Sets the texture coordinates of the bottom right border cell.
    virtual void SetBottomRightBorderUV(float u1, float v1, float u2, float v2) = 0;
    /// Sets the texture coordinates of the bottom border cell.
    virtual void SetBottomBorderUV(float u1, float v1, float u2, float v2) = 0;
};

}

#endif
