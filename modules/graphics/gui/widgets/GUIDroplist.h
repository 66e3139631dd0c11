#ifndef PRISMANE_GUIDROPLIST_H
#define PRISMANE_GUIDROPLIST_H

// The wrapper of CEGUI combo boxes' drop-down lists: a list box wrapper in
// all but its rows, its sizes and its new items, which keep CEGUI's
// selection colours.

#include "graphics/gui/widgets/GUIListbox.h"

#include <TorvaneApi/GUIListboxes.h>

namespace TorvaneApi
{

/// What the drop list adds to the window family.
struct CGUIDroplistTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUIDroplist"
    static const bool kSetsSelectionColours = false;

    /// Three of the list's flags, right before "Component" (the scroll bars
    /// are the combo box's to show).
    template <class B>
    static void OwnRows(B& rows)
    {
        typedef IGUIListbox L;
        FlagRow(rows, "Sort", &L::IsSortEnabled, &L::SetSortingEnabled);
        FlagRow(rows, "Multi_select", &L::IsMultiselectEnabled, &L::SetMultiselectEnabled);
        FlagRow(rows, "Item_tooltips", &L::IsItemTooltipsEnabled, &L::SetItemTooltipsEnabled);
    }
    /// Neither scroll bar forced to show.
    static void Prepare(CEGUI::Window& window);
    /// 120 by 400, sizes 10 by 10 to 1024 by 1024.
    static void DefaultSizes(IGUIWindow& wrapper);
};

/// The wrapper of one of CEGUI's combo boxes' drop-down lists.
class CGUIDroplist : public CGUIListFamily<IGUIDroplist, CGUIDroplistTraits>
{
public:
    /// Wraps the window for the facade.
    CGUIDroplist(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);
};

}

#endif
