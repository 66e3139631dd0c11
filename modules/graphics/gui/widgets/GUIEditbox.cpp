#include "graphics/gui/widgets/GUIEditbox.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include <CEGUI/widgets/Editbox.h>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUIEditbox, CGUIEditboxTraits>;

const char* const CGUIEditboxTraits::kClassName = "TorvaneApi::CGUIEditbox";

namespace
{
Prismane::CHeldGuiObject<CEGUI::Editbox> EditboxOf(Prismane::CHeldGuiObject<CEGUI::Window>&& window)
{
    return std::move(window).As<CEGUI::Editbox>();
}
}

void CGUIEditboxTraits::DefaultSizes(IGUIWindow& wrapper)
{
    if (wrapper.GetName().find("_auto_") == std::string::npos)
    {
        wrapper.SetWidth(120.0f);
        wrapper.SetHeight(32.0f);
    }
    wrapper.SetMinSize(10.0f, 10.0f);
    wrapper.SetMaxSize(1024.0f, 1024.0f);
}

CGUIEditbox::CGUIEditbox(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowFamily(ceguiWindow, guiFacade)
{
}

bool CGUIEditbox::HasInputFocus() { return EditboxOf(Live())->hasInputFocus(); }
bool CGUIEditbox::IsReadOnly() { return EditboxOf(Live())->isReadOnly(); }
bool CGUIEditbox::IsTextMasked() { return EditboxOf(Live())->isTextMasked(); }
bool CGUIEditbox::IsTextValid() { return EditboxOf(Live())->getTextMatchState() == CEGUI::RegexMatcher::MS_VALID; }

std::string CGUIEditbox::GetValidationString()
{
    return WindowFamilyDetail::Text(EditboxOf(Live())->getValidationString());
}

unsigned int CGUIEditbox::GetCaratIndex() { return static_cast<unsigned int>(EditboxOf(Live())->getCaretIndex()); }

unsigned int CGUIEditbox::GetSelectionStartIndex()
{
    return static_cast<unsigned int>(EditboxOf(Live())->getSelectionStartIndex());
}

unsigned int CGUIEditbox::GetSelectionEndIndex()
{
    return static_cast<unsigned int>(EditboxOf(Live())->getSelectionEndIndex());
}

unsigned int CGUIEditbox::GetSelectionLength() { return static_cast<unsigned int>(EditboxOf(Live())->getSelectionLength()); }
unsigned int CGUIEditbox::GetMaskCodePoint() { return EditboxOf(Live())->getMaskCodePoint(); }
unsigned int CGUIEditbox::GetMaxTextLength() { return static_cast<unsigned int>(EditboxOf(Live())->getMaxTextLength()); }
void CGUIEditbox::SetReadOnly(bool value) { EditboxOf(Live())->setReadOnly(value); }
void CGUIEditbox::SetTextMasked(bool value) { EditboxOf(Live())->setTextMasked(value); }

void CGUIEditbox::SetValidationString(const std::string& pattern)
{
    SetValidationKeepingTheOld(*EditboxOf(Live()), WindowFamilyDetail::Text(pattern));
}

void CGUIEditbox::SetCaratIndex(unsigned int index) { EditboxOf(Live())->setCaretIndex(index); }
void CGUIEditbox::SetSelection(unsigned int start, unsigned int end) { EditboxOf(Live())->setSelection(start, end); }
void CGUIEditbox::SetMaskCodePoint(unsigned int codePoint) { EditboxOf(Live())->setMaskCodePoint(codePoint); }
void CGUIEditbox::SetMaxTextLength(unsigned int length) { EditboxOf(Live())->setMaxTextLength(length); }

}
