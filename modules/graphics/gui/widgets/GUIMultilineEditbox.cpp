#include "graphics/gui/widgets/GUIMultilineEditbox.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <CEGUI/widgets/MultiLineEditbox.h>
#include <CEGUI/widgets/Scrollbar.h>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUIMultilineEditbox, CGUIMultilineEditboxTraits>;

const char* const CGUIMultilineEditboxTraits::kClassName = "TorvaneApi::CGUIMultilineEditbox";

namespace
{
Prismane::CHeldGuiObject<CEGUI::MultiLineEditbox> MultiLineEditboxOf(Prismane::CHeldGuiObject<CEGUI::Window>&& window)
{
    return std::move(window).As<CEGUI::MultiLineEditbox>();
}
}

void CGUIMultilineEditboxTraits::DefaultSizes(IGUIWindow& wrapper) { StartingSizes(wrapper, 320.0f, 200.0f); }

CGUIMultilineEditbox::CGUIMultilineEditbox(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowFamily(ceguiWindow, guiFacade)
{
}

bool CGUIMultilineEditbox::HasInputFocus() { return MultiLineEditboxOf(Live())->hasInputFocus(); }
bool CGUIMultilineEditbox::IsReadOnly() { return MultiLineEditboxOf(Live())->isReadOnly(); }
unsigned int CGUIMultilineEditbox::GetCaratIndex() { return static_cast<unsigned int>(MultiLineEditboxOf(Live())->getCaretIndex()); }

unsigned int CGUIMultilineEditbox::GetSelectionStartIndex()
{
    return static_cast<unsigned int>(MultiLineEditboxOf(Live())->getSelectionStartIndex());
}

unsigned int CGUIMultilineEditbox::GetSelectionEndIndex()
{
    return static_cast<unsigned int>(MultiLineEditboxOf(Live())->getSelectionEndIndex());
}

unsigned int CGUIMultilineEditbox::GetSelectionLength()
{
    return static_cast<unsigned int>(MultiLineEditboxOf(Live())->getSelectionLength());
}

unsigned int CGUIMultilineEditbox::GetMaxTextLength()
{
    return static_cast<unsigned int>(MultiLineEditboxOf(Live())->getMaxTextLength());
}

bool CGUIMultilineEditbox::IsWordWrapped() { return MultiLineEditboxOf(Live())->isWordWrapped(); }

IGUIScrollbar* CGUIMultilineEditbox::GetVertScrollbar()
{
    return WrapAs<IGUIScrollbar>("GetVertScrollbar",
                                 [this]() -> CEGUI::Window* { return MultiLineEditboxOf(Live())->getVertScrollbar(); });
}

IGUIScrollbar* CGUIMultilineEditbox::GetHorzScrollbar()
{
    return WrapAs<IGUIScrollbar>("GetHorzScrollbar",
                                 [this]() -> CEGUI::Window* { return MultiLineEditboxOf(Live())->getHorzScrollbar(); });
}

TorvaneMath::CRectangle CGUIMultilineEditbox::GetTextRenderArea()
{
    return WindowFamilyDetail::Rectangle(MultiLineEditboxOf(Live())->getTextRenderArea());
}

unsigned int CGUIMultilineEditbox::GetLineNumberFromIndex(unsigned int index)
{
    return static_cast<unsigned int>(MultiLineEditboxOf(Live())->getLineNumberFromIndex(index));
}

void CGUIMultilineEditbox::InitialiseComponents() { Live()->initialiseComponents(); }
void CGUIMultilineEditbox::SetReadOnly(bool value) { MultiLineEditboxOf(Live())->setReadOnly(value); }
void CGUIMultilineEditbox::SetCaratIndex(unsigned int index) { MultiLineEditboxOf(Live())->setCaretIndex(index); }

void CGUIMultilineEditbox::SetSelection(unsigned int start, unsigned int end)
{
    MultiLineEditboxOf(Live())->setSelection(start, end);
}

void CGUIMultilineEditbox::SetMaxTextLength(unsigned int length) { MultiLineEditboxOf(Live())->setMaxTextLength(length); }
void CGUIMultilineEditbox::EnsureCaratIsVisible() { MultiLineEditboxOf(Live())->ensureCaretIsVisible(); }
void CGUIMultilineEditbox::SetWordWrapping(bool value) { MultiLineEditboxOf(Live())->setWordWrapping(value); }

void CGUIMultilineEditbox::SetSelectionBrushImage(IGUIImage* image)
{
    MultiLineEditboxOf(Live())->setSelectionBrushImage(CeguiImageOf(image));
}

IGUIImage* CGUIMultilineEditbox::GetSelectionBrushImage()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetSelectionBrushImage",
                   [this] { return FindImageWrapper(MultiLineEditboxOf(Live())->getSelectionBrushImage()); });
}

}
