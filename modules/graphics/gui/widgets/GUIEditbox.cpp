#include "GUIEditbox.h"

#include "GUIWindowFamily.inl"

#include <CEGUI/widgets/Editbox.h>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUIEditbox, CGUIEditboxTraits>;

const char* const CGUIEditboxTraits::kClassName = "TorvaneApi::CGUIEditbox";

namespace
{
CEGUI::Editbox& Box(CEGUI::Window* window) { return *static_cast<CEGUI::Editbox*>(window); }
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

CGUIEditbox::CGUIEditbox(CEGUI::Window* window, CGUIAPIInterface* facade) : CGUIWindowFamily(window, facade) {}

bool CGUIEditbox::HasInputFocus() { return Box(Live()).hasInputFocus(); }
bool CGUIEditbox::IsReadOnly() { return Box(Live()).isReadOnly(); }
bool CGUIEditbox::IsTextMasked() { return Box(Live()).isTextMasked(); }
bool CGUIEditbox::IsTextValid() { return Box(Live()).getTextMatchState() == CEGUI::RegexMatcher::MS_VALID; }

std::string CGUIEditbox::GetValidationString()
{
    return WindowFamilyDetail::Text(Box(Live()).getValidationString());
}

unsigned int CGUIEditbox::GetCaratIndex() { return static_cast<unsigned int>(Box(Live()).getCaretIndex()); }

unsigned int CGUIEditbox::GetSelectionStartIndex()
{
    return static_cast<unsigned int>(Box(Live()).getSelectionStartIndex());
}

unsigned int CGUIEditbox::GetSelectionEndIndex()
{
    return static_cast<unsigned int>(Box(Live()).getSelectionEndIndex());
}

unsigned int CGUIEditbox::GetSelectionLength() { return static_cast<unsigned int>(Box(Live()).getSelectionLength()); }
unsigned int CGUIEditbox::GetMaskCodePoint() { return Box(Live()).getMaskCodePoint(); }
unsigned int CGUIEditbox::GetMaxTextLength() { return static_cast<unsigned int>(Box(Live()).getMaxTextLength()); }
void CGUIEditbox::SetReadOnly(bool value) { Box(Live()).setReadOnly(value); }
void CGUIEditbox::SetTextMasked(bool value) { Box(Live()).setTextMasked(value); }

void CGUIEditbox::SetValidationString(const std::string& pattern)
{
    SetValidationKeepingTheOld(Box(Live()), WindowFamilyDetail::Text(pattern));
}

void CGUIEditbox::SetCaratIndex(unsigned int index) { Box(Live()).setCaretIndex(index); }
void CGUIEditbox::SetSelection(unsigned int start, unsigned int end) { Box(Live()).setSelection(start, end); }
void CGUIEditbox::SetMaskCodePoint(unsigned int codePoint) { Box(Live()).setMaskCodePoint(codePoint); }
void CGUIEditbox::SetMaxTextLength(unsigned int length) { Box(Live()).setMaxTextLength(length); }

}
