#ifndef PRISMANE_GUIRADIOBUTTON_H
#define PRISMANE_GUIRADIOBUTTON_H

// The wrapper of CEGUI radio buttons: one selected button per group id
// among the siblings.

#include "graphics/gui/widgets/GUIButton.h"

#include <TorvaneApi/GUIButtons.h>

#include <string>

namespace TorvaneApi
{

/// What the radio button changes in the window family.
struct CGUIRadioButtonTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUIRadioButton"

    /// "GroupID", right after "Type".
    template <class B>
    static void RowsAfterType(B& rows)
    {
        rows.Linked("GroupID", Core::CPT_INT, Core::CPropertyTable::WRITABLE, "The type group id this button is part of",
                    [](IGUIRadioButton& button) { return Prismane::GuiText::IntText(button.GetGroupID()); },
                    [](IGUIRadioButton& button, const std::string& value) {
                        button.SetGroupID(Prismane::GuiText::ToInt(value));
                    });
    }
    /// 120 by 32, sizes 10 by 10 to 1024 by 1024.
    static void DefaultSizes(IGUIWindow& wrapper);
};

/// A radio button's wrapper.
class CGUIRadioButton : public CGUIButtonFamily<IGUIRadioButton, CGUIRadioButtonTraits>
{
public:
    /// Wraps a radio button window for the facade.
    CGUIRadioButton(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    bool IsSelected() override;
    int GetGroupID() override;
    void SetSelected(bool selected) override;
    void SetGroupID(int group) override;
    /// The same wrapper each time while the same button stays selected.
    IGUIRadioButton* GetSelectedButtonInGroup() override;
};

}

#endif
