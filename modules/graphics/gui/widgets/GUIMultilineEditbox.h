#ifndef PRISMANE_GUIMULTILINEEDITBOX_H
#define PRISMANE_GUIMULTILINEEDITBOX_H

// The wrapper of CEGUI multi-line edit boxes.

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUIEditboxes.h>

#include <string>

namespace TorvaneApi
{

/// What the multi-line edit box adds to the window family.
struct CGUIMultilineEditboxTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUIMultilineEditbox"

    /// "Readonly" and "Word_wrapped", right before "Component"; each is set
    /// only by exactly "True".
    template <class B>
    static void OwnRows(B& rows)
    {
        FlagRow(rows, "Readonly", &IGUIMultilineEditbox::IsReadOnly, &IGUIMultilineEditbox::SetReadOnly);
        FlagRow(rows, "Word_wrapped", &IGUIMultilineEditbox::IsWordWrapped, &IGUIMultilineEditbox::SetWordWrapping);
    }
    /// 320 by 200, sizes 10 by 10 to 1024 by 1024, whatever the window's name.
    static void DefaultSizes(IGUIWindow& wrapper);
};

/// A multi-line edit box's wrapper.
class CGUIMultilineEditbox : public CGUIWindowFamily<IGUIMultilineEditbox, CGUIMultilineEditboxTraits>
{
public:
    /// Wraps a multi-line edit box window for the facade.
    CGUIMultilineEditbox(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    bool HasInputFocus() override;
    bool IsReadOnly() override;
    unsigned int GetCaratIndex() override;
    unsigned int GetSelectionStartIndex() override;
    unsigned int GetSelectionEndIndex() override;
    unsigned int GetSelectionLength() override;
    unsigned int GetMaxTextLength() override;
    bool IsWordWrapped() override;
    /// The scroll bar's one wrapper; E_ITEM_NOT_FOUND with CEGUI's message when the box has lost it.
    IGUIScrollbar* GetVertScrollbar() override;
    /// The scroll bar's one wrapper; E_ITEM_NOT_FOUND with CEGUI's message when the box has lost it.
    IGUIScrollbar* GetHorzScrollbar() override;
    TorvaneMath::CRectangle GetTextRenderArea() override;
    unsigned int GetLineNumberFromIndex(unsigned int index) override;
    void InitialiseComponents() override;
    void SetReadOnly(bool value) override;
    void SetCaratIndex(unsigned int index) override;
    void SetSelection(unsigned int start, unsigned int end) override;
    void SetMaxTextLength(unsigned int length) override;
    void EnsureCaratIsVisible() override;
    void SetWordWrapping(bool value) override;
    void SetSelectionBrushImage(IGUIImage* image) override;
    /// The image's one wrapper; E_ITEM_NOT_FOUND with CEGUI's message when CEGUI fails.
    IGUIImage* GetSelectionBrushImage() override;
};

}

#endif
