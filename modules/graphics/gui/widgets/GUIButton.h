#ifndef PRISMANE_GUIBUTTON_H
#define PRISMANE_GUIBUTTON_H

// The wrapper of CEGUI buttons (CEGUI::ButtonBase and the button classes
// that have no wrapper of their own).

#include "GUIWindowFamily.h"

#include <string>

namespace TorvaneApi
{

/// What the button wrapper adds to the window family.
struct CGUIButtonTraits
{
    static const char* const kClassName;            ///< "TorvaneApi::CGUIButton"
    static const bool kLookNFeelRow = true;         ///< has the "LookNFeel" row
    static const bool kEmptyLookNFeelApplies = true; ///< an empty "LookNFeel" reaches CEGUI too

    /// The stored "MouseButtonDownAutoRepeat" row, right after "ID".
    template <class B>
    static void RowsAfterId(B& rows)
    {
        rows.Stored("MouseButtonDownAutoRepeat", Core::CPT_BOOL, Core::CPropertyTable::WRITABLE,
                    "Tells whether or not this button will send continuous down button events while hold pressed");
    }
    /// No rows of its own before "Component".
    template <class B>
    static void OwnRows(B&)
    {
    }
    /// 120 by 32, sizes 10 by 10 to 1024 by 1024; a part of another window
    /// ("_auto_" in its name) keeps its size and gets only the limits.
    static void DefaultSizes(IGUIWindow& wrapper);
};

/// A button window's wrapper.
class CGUIButton : public CGUIWindowFamily<IGUIButton, CGUIButtonTraits>
{
public:
    /// Wraps a button window for the facade.
    CGUIButton(CEGUI::Window* window, CGUIAPIInterface* facade);

    /// Whether the button is held down.
    bool IsPushed() override;
};

}

#endif
