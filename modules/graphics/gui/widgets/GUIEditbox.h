#ifndef PRISMANE_GUIEDITBOX_H
#define PRISMANE_GUIEDITBOX_H

// The wrapper of CEGUI one-line edit boxes.

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <CEGUI/Exceptions.h>

#include <TorvaneApi/GUIEditboxes.h>

#include <string>

namespace TorvaneApi
{

/// What the one-line edit box adds to the window family.
struct CGUIEditboxTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUIEditbox"

    /// "Readonly", "Text_masked" and "Validation_string", right before
    /// "Component"; the two flags are set only by exactly "True".
    template <class B>
    static void OwnRows(B& rows)
    {
        FlagRow(rows, "Readonly", &IGUIEditbox::IsReadOnly, &IGUIEditbox::SetReadOnly);
        FlagRow(rows, "Text_masked", &IGUIEditbox::IsTextMasked, &IGUIEditbox::SetTextMasked);
        rows.Linked("Validation_string", Core::CPT_STRING, Core::CPropertyTable::WRITABLE, std::string(),
                    [](IGUIEditbox& box) { return box.GetValidationString(); },
                    [](IGUIEditbox& box, const std::string& value) { box.SetValidationString(value); });
    }
    /// 120 by 32, sizes 10 by 10 to 1024 by 1024; a part of another window
    /// ("_auto_" in its name) keeps its size and gets only the limits.
    static void DefaultSizes(IGUIWindow& wrapper);
};

/// A one-line edit box's wrapper.
class CGUIEditbox : public CGUIWindowFamily<IGUIEditbox, CGUIEditboxTraits>
{
public:
    /// Wraps an edit box window for the facade.
    CGUIEditbox(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    bool HasInputFocus() override;
    bool IsReadOnly() override;
    bool IsTextMasked() override;
    bool IsTextValid() override;
    std::string GetValidationString() override;
    unsigned int GetCaratIndex() override;
    unsigned int GetSelectionStartIndex() override;
    unsigned int GetSelectionEndIndex() override;
    unsigned int GetSelectionLength() override;
    unsigned int GetMaskCodePoint() override;
    unsigned int GetMaxTextLength() override;
    void SetReadOnly(bool value) override;
    void SetTextMasked(bool value) override;
    /// A pattern CEGUI refuses fails with CEGUI's own exception, and the box
    /// keeps the pattern it had.
    void SetValidationString(const std::string& pattern) override;
    void SetCaratIndex(unsigned int index) override;
    void SetSelection(unsigned int start, unsigned int end) override;
    void SetMaskCodePoint(unsigned int codePoint) override;
    void SetMaxTextLength(unsigned int length) override;
};

/// Gives a text box (CEGUI's Editbox or Combobox) a new validation pattern.
/// CEGUI stores the pattern before its validator refuses it, and would then
/// show a pattern it does not apply: a refused pattern leaves the old one,
/// and the caller gets CEGUI's exception as it was thrown.
template <class TextBox>
void SetValidationKeepingTheOld(TextBox& box, const CEGUI::String& pattern)
{
    const CEGUI::String kept = box.getValidationString();
    try
    {
        box.setValidationString(pattern);
    }
    catch (const CEGUI::Exception&)
    {
        if (box.getValidationString() != kept)
            box.setValidationString(kept);
        throw;
    }
}

}

#endif
