// The look the character window's information pages share.

#include "game/screens/character/InfoPageLayout.h"

#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>

namespace Ashgrave
{

// Both functions write fixed or freshly computed values straight to the window they are given and
// keep no state, so repeating a call is harmless.
void StyleInfoText(TorvaneApi::IGUIWindow& window)
{
    window.SetPropertyValue("VertScrollbar", "True");
    window.SetPropertyValue("FrameEnabled", "False");
    window.SetPropertyValue("BackgroundEnabled", "False");
    // Wrapped text overflows only downwards, where the vertical scroll bar reaches it.
    window.SetPropertyValue("HorzFormatting", "WordWrapLeftAligned");
    window.SetPropertyValue("VertFormatting", "TopAligned");
}

void CentreInfoTitle(TorvaneApi::IGUIWindow& window, const std::string& title)
{
    TorvaneApi::IGUIFont* font = window.GetFont(true);
    const float width = font != nullptr ? font->GetTextExtent(title, 1.0f) : 0.0f;
    // A title 100 wide starts at 267 - 50 = 217; without a font the width counts as 0 and the
    // title starts at 267.
    window.SetPosition(kInfoTitleCentre - width * 0.5f, window.GetYPosition());
    window.SetText(title);
}

}
