#ifndef PRISMANE_GUISHEET_H
#define PRISMANE_GUISHEET_H

// The wrapper of CEGUI's plain windows (DefaultWindow): containers and the
// roots of window trees.

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <string>

namespace TorvaneApi
{

/// What the sheet wrapper changes in the window family.
struct CGUISheetTraits : CGUIWindowTraits
{
    static const char* const kClassName;              ///< "TorvaneApi::CGUISheet"
    static const bool kLookNFeelRow = false;          ///< no "LookNFeel" row

    /// "Background": CEGUI's "BackgroundEnabled" where the window has it.
    template <class B>
    static void OwnRows(B& rows)
    {
        rows.Linked("Background", Core::CPT_BOOL, Core::CPropertyTable::WRITABLE,
                    "This tells of the mouse user input can be aquired by this window. If false then the mouse events "
                    "are passed to the windows below this one",
                    [](IGUIWindow& sheet) { return Background(sheet); },
                    [](IGUIWindow& sheet, const std::string& value) { SetBackground(sheet, value); });
    }
    /// 1024 by 768, sizes 10 by 10 to 1024 by 1024.
    static void DefaultSizes(IGUIWindow& wrapper);

    /// The window's "BackgroundEnabled" text; empty where it has none.
    static std::string Background(IGUIWindow& sheet);
    /// Hands the text to "BackgroundEnabled"; a window without it ignores it.
    static void SetBackground(IGUIWindow& sheet, const std::string& value);
};

/// A plain window's wrapper.
class CGUISheet : public CGUIWindowFamily<IGUISheet, CGUISheetTraits>
{
public:
    /// Wraps a plain window for the facade.
    CGUISheet(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);
};

}

#endif
