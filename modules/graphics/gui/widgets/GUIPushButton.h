#ifndef PRISMANE_GUIPUSHBUTTON_H
#define PRISMANE_GUIPUSHBUTTON_H

// The wrapper of CEGUI push buttons, which can be dressed with the four
// state images of one image set.

#include "graphics/gui/widgets/GUIButton.h"

#include <TorvaneApi/GUIButtons.h>

#include <string>

namespace TorvaneApi
{

/// What the push button changes in the button's rows.
struct CGUIPushButtonTraits : CGUIButtonTraits
{
    static const char* const kClassName;              ///< "TorvaneApi::CGUIPushButton"
    static const bool kEmptyLookNFeelApplies = false; ///< an empty "LookNFeel" changes nothing
    /// The push button's own wording of the "Mouse_pass_trough" row.
    static constexpr const char* kMousePassTroughNote =
        "This tells of the mouse user input can be acquired by this window. If false then the mouse events are "
        "passed to the windows below this one";

    /// "Image_set", right before "Component".
    template <class B>
    static void OwnRows(B& rows)
    {
        rows.Linked("Image_set", Core::CPT_STRING, Core::CPropertyTable::WRITABLE,
                    "This sets the image set this button uses for its state images. The image set needs to contain 4 "
                    "images : ButtonNormal, BootonHover, ButtonPushed, ButtonDisabled",
                    [](IGUIWindow& button) { return ImageSet(button); },
                    [](IGUIWindow& button, const std::string& value) { SetImageSet(button, value); });
    }

    /// The image set of the button's normal image ("" when it has none).
    static std::string ImageSet(IGUIWindow& button);
    /// Sets the four state images to those of set `value`; "" changes
    /// nothing. A set without one of them fails with E_ITEM_NOT_FOUND, the images set
    /// before it staying set.
    static void SetImageSet(IGUIWindow& button, const std::string& value);
};

/// A push button's wrapper.
class CGUIPushButton : public CGUIButtonFamily<IGUIPushButton, CGUIPushButtonTraits>
{
public:
    /// Wraps a push button window for the facade.
    CGUIPushButton(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);
};

}

#endif
