#ifndef PRISMANE_GUITHUMB_H
#define PRISMANE_GUITHUMB_H

// The wrapper of CEGUI thumbs: the draggable knob of a scroll bar or slider.

#include "graphics/gui/widgets/GUIButton.h"

#include <TorvaneApi/GUIButtons.h>

namespace TorvaneApi
{

/// What the thumb changes in the window family: nothing but its name.
struct CGUIThumbTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUIThumb"
};

/// A thumb's wrapper.
class CGUIThumb : public CGUIButtonFamily<IGUIThumb, CGUIThumbTraits>
{
public:
    /// Wraps a thumb window for the facade.
    CGUIThumb(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    bool IsHotTracked() override;
    bool IsVertFree() override;
    bool IsHorzFree() override;
    GUIRange GetVertRange() override;
    GUIRange GetHorzRange() override;
    void SetHotTracked(bool value) override;
    void SetVertFree(bool value) override;
    void SetHorzFree(bool value) override;
    void SetVertRange(float minimum, float maximum) override;
    void SetHorzRange(float minimum, float maximum) override;
};

}

#endif
