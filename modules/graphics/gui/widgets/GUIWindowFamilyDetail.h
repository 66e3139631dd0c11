#ifndef PRISMANE_GUIWINDOWFAMILYDETAIL_H
#define PRISMANE_GUIWINDOWFAMILYDETAIL_H

// The small conversions the window wrappers share: the GUI context, texts
// and rectangles across to CEGUI, the value a property written by name takes.

#include "graphics/gui/GuiText.h"

#include <TorvaneMath/Rectangle.h>

#include <CEGUI/GUIContext.h>
#include <CEGUI/Property.h>
#include <CEGUI/System.h>
#include <CEGUI/Window.h>

#include <string>

namespace TorvaneApi
{
namespace WindowFamilyDetail
{

/// The GUI context every window lives in.
inline CEGUI::GUIContext& Context() { return CEGUI::System::getSingleton().getDefaultGUIContext(); }

/// `rect` as the engine's rectangle (left, top, right, bottom).
inline TorvaneMath::CRectangle Rectangle(const CEGUI::Rectf& rect)
{
    return TorvaneMath::CRectangle(rect.left(), rect.top(), rect.right(), rect.bottom());
}

/// A UTF-8 text as CEGUI's, and back.
inline CEGUI::String Text(const std::string& text) { return Prismane::GuiText::ToCegui(text); }
/// A CEGUI text as UTF-8.
inline std::string Text(const CEGUI::String& text) { return Prismane::GuiText::FromCegui(text); }

/// A value written to `property` as CEGUI takes it: an image property's old
/// image text as CEGUI's image name, the image tags of any other text likewise.
inline CEGUI::String CeguiValue(const CEGUI::Property& property, const std::string& value)
{
    const bool image = Prismane::GuiText::IsAsciiText(property.getDataType(), "Image");
    return image ? Prismane::GuiText::ImageToCegui(value) : Prismane::GuiText::MarkupToCegui(value);
}

}

}

#endif
