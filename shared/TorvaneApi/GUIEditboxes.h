#ifndef TORVANEAPI_GUIEDITBOXES_H
#define TORVANEAPI_GUIEDITBOXES_H

// The API objects of the GUI's text entry windows: one-line and multi-line
// edit boxes. Each interface adds its own operations after those of the
// window. Indices and lengths count characters of the box's text; every
// setting lives in the GUI library's widget and is read there on each call.
// The operations check no index: what the GUI library does with one past
// the text is its own affair.

#include <TorvaneApi/GUIWindow.h>

#include <string>

namespace TorvaneApi
{

class IGUIImage;
class IGUIScrollbar;

/// A one-line edit box: read-only and masked modes, a validation pattern,
/// a caret, a selection and a maximum text length.
class IGUIEditbox : public IGUIWindow
{
public:
    /// Whether the box has the keyboard focus.
    virtual bool HasInputFocus() = 0;
    /// Whether the user may not edit the text.
    virtual bool IsReadOnly() = 0;
    /// Whether each character shows as the mask character.
    virtual bool IsTextMasked() = 0;
    /// Whether the whole text matches the validation string, by the GUI
    /// library's last verdict (it judges the text when the pattern changes or
    /// the user types, and keeps a verdict its validity event accepted).
    virtual bool IsTextValid() = 0;
    /// The validation string (a regular expression).
    virtual std::string GetValidationString() = 0;
    /// The caret's index in the text.
    virtual unsigned int GetCaratIndex() = 0;
    /// Where the selection starts (the caret when nothing is selected).
    virtual unsigned int GetSelectionStartIndex() = 0;
    /// Where the selection ends (the caret when nothing is selected).
    virtual unsigned int GetSelectionEndIndex() = 0;
    /// How many characters are selected.
    virtual unsigned int GetSelectionLength() = 0;
    /// The code point shown in place of each character of a masked text.
    virtual unsigned int GetMaskCodePoint() = 0;
    /// The most characters the text may hold.
    virtual unsigned int GetMaxTextLength() = 0;
    /// Makes the text read-only or editable.
    virtual void SetReadOnly(bool value) = 0;
    /// Switches the masked mode on or off.
    virtual void SetTextMasked(bool value) = 0;
    /// Sets the validation string; a pattern the GUI library refuses fails with its exception.
    virtual void SetValidationString(const std::string& pattern) = 0;
    /// Moves the caret.
    virtual void SetCaratIndex(unsigned int index) = 0;
    /// Selects from `start` to `end`.
    virtual void SetSelection(unsigned int start, unsigned int end) = 0;
    /// Sets the mask character.
    virtual void SetMaskCodePoint(unsigned int codePoint) = 0;
    /// Sets the most characters the text may hold (native callers only).
    virtual void SetMaxTextLength(unsigned int length) = 0;
};

/// A multi-line edit box with a vertical and a horizontal scroll bar.
class IGUIMultilineEditbox : public IGUIWindow
{
public:
    /// Whether the box has the keyboard focus.
    virtual bool HasInputFocus() = 0;
    /// Whether the user may not edit the text.
    virtual bool IsReadOnly() = 0;
    /// The caret's index in the text.
    virtual unsigned int GetCaratIndex() = 0;
    /// Where the selection starts (the caret when nothing is selected).
    virtual unsigned int GetSelectionStartIndex() = 0;
    /// Where the selection ends (the caret when nothing is selected).
    virtual unsigned int GetSelectionEndIndex() = 0;
    /// How many characters are selected.
    virtual unsigned int GetSelectionLength() = 0;
    /// The most characters the text may hold.
    virtual unsigned int GetMaxTextLength() = 0;
    /// Whether lines wrap at the box's edge.
    virtual bool IsWordWrapped() = 0;
    /// The vertical scroll bar's wrapper (the same one on every call), or null.
    virtual IGUIScrollbar* GetVertScrollbar() = 0;
    /// The horizontal scroll bar's wrapper (the same one on every call), or null.
    virtual IGUIScrollbar* GetHorzScrollbar() = 0;
    /// The area the text is drawn in (left, top, right, bottom; pixels).
    virtual TorvaneMath::CRectangle GetTextRenderArea() = 0;
    /// The line, with the current formatting, that the character at `index` lies on.
    virtual unsigned int GetLineNumberFromIndex(unsigned int index) = 0;
    /// Lays out the box's parts again (the same as InitializeComponents).
    virtual void InitialiseComponents() = 0;
    /// Makes the text read-only or editable.
    virtual void SetReadOnly(bool value) = 0;
    /// Moves the caret.
    virtual void SetCaratIndex(unsigned int index) = 0;
    /// Selects from `start` to `end`.
    virtual void SetSelection(unsigned int start, unsigned int end) = 0;
    /// Sets the most characters the text may hold.
    virtual void SetMaxTextLength(unsigned int length) = 0;
    /// Scrolls the caret into view.
    virtual void EnsureCaratIsVisible() = 0;
    /// Switches word wrapping on or off.
    virtual void SetWordWrapping(bool value) = 0;
    /// Makes the image the brush the selection is drawn with.
    virtual void SetSelectionBrushImage(IGUIImage* image) = 0;
    /// The selection brush's image wrapper, or null when the box has none (native callers only).
    virtual IGUIImage* GetSelectionBrushImage() = 0;
};

}

#endif
