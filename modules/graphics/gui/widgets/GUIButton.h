#ifndef PRISMANE_GUIBUTTON_H
#define PRISMANE_GUIBUTTON_H

// The wrapper of CEGUI buttons that have no class of their own, and what
// every button kind shares: IsPushed.

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <string>

namespace TorvaneApi
{

/// What the button wrapper adds to the window family.
struct CGUIButtonTraits : CGUIWindowTraits
{
    static const char* const kClassName;            ///< "TorvaneApi::CGUIButton"
    static const bool kEmptyLookNFeelApplies = true; ///< an empty "LookNFeel" reaches CEGUI too

    /// The stored "MouseButtonDownAutoRepeat" row, right after "ID".
    template <class B>
    static void RowsAfterId(B& rows)
    {
        rows.Stored("MouseButtonDownAutoRepeat", Core::CPT_BOOL, Core::CPropertyTable::WRITABLE,
                    "Tells whether or not this button will send continuous down button events while hold pressed");
    }
    /// 120 by 32, sizes 10 by 10 to 1024 by 1024; a part of another window
    /// ("_auto_" in its name) keeps its size and gets only the limits.
    static void DefaultSizes(IGUIWindow& wrapper);
};

/// Whether a CEGUI button window is held down (one body for every button kind).
bool IsButtonPushed(CEGUI::Window* window);

/// The window family of the button kinds: IsPushed reads CEGUI's button.
template <class Interface, class Traits>
class CGUIButtonFamily : public CGUIWindowFamily<Interface, Traits>
{
    typedef CGUIWindowFamily<Interface, Traits> Base;

public:
    using Base::Base;

    /// Whether the button is held down (not a check box's selection).
    bool IsPushed() override { return IsButtonPushed(this->Live().Get()); }
};

/// The wrapper of buttons that have no class of their own.
class CGUIButton : public CGUIButtonFamily<IGUIButton, CGUIButtonTraits>
{
public:
    /// Wraps a button window for the facade.
    CGUIButton(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);
};

}

#endif
