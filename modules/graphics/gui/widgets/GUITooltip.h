#ifndef PRISMANE_GUITOOLTIP_H
#define PRISMANE_GUITOOLTIP_H

// The wrapper of CEGUI tooltips. It has no property table of its own: by
// name it reaches the CEGUI tooltip's properties, by index nothing (unless
// the caller hands in a collection).

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUIButtons.h>

namespace TorvaneApi
{

/// What the tooltip changes in the window family.
struct CGUITooltipTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUITooltip"
    static const bool kCommonRows = false; ///< no table: the CEGUI tooltip's properties only
};

/// A tooltip's wrapper.
class CGUITooltip : public CGUIWindowFamily<IGUITooltip, CGUITooltipTraits>
{
public:
    /// Wraps a tooltip window for the facade.
    CGUITooltip(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    void SetTargetWindow(IGUIWindow* window) override;
    IGUIWindow* GetTargetWindow() override;
    void ResetTimer() override;
    float GetHoverTime() override;
    void SetDisplayTime(float seconds) override;
    /// The fade time last set on this wrapper (CEGUI 0.8 tooltips do not fade).
    float GetFadeTime() override;
    void SetHoverTime(float seconds) override;
    float GetDisplayTime() override;
    /// Keeps the fade time for GetFadeTime; nothing fades.
    void SetFadeTime(float seconds) override;
    void PositionSelf() override;
    void SizeSelf() override;
    float GetTextSizeX() override;
    float GetTextSizeY() override;

private:
    float fadeTime = 0.33f;   ///< CEGUI 0.7's default fade time
};

}

#endif
