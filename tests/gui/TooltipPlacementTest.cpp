// A tooltip stays inside the screen: one shown for a widget near the right
// or the bottom edge, too long to fit on either side of the cursor, is moved
// back onto the screen rather than run off its other edge. The tooltip is
// the game's kind (TaharezLook's), shown as a player's hover shows it. One
// drawn with images made for a screen of 0 x 0 has no area to place: it is
// shown where CEGUI puts it (its placement recursed without end).

#include "tests/support/GuiFacadeScene.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIResources.h>

#include <CEGUI/widgets/Tooltip.h>

#include <string>
#include <vector>

namespace
{
namespace TooltipPlacement
{

/// A widget, the cursor over it and its tooltip's text, in fractions of the
/// screen: the text grows (wider, or by lines) until its tooltip covers
/// `cover` of the screen's width or height.
struct SHoverRow
{
    const char* what;
    float left, top, right, bottom;   ///< the widget
    float x, y;                       ///< the cursor
    bool byLines;                     ///< grows in height, else in width
    float cover;
};

const SHoverRow kRows[] = {
    {"a wide tooltip at the right edge", 0.75f, 0.4f, 1.0f, 0.5f, 0.8f, 0.45f, false, 0.9f},
    {"a tall tooltip at the bottom edge", 0.4f, 0.75f, 0.5f, 1.0f, 0.45f, 0.8f, true, 0.9f},
    {"a wide and tall tooltip in the bottom right corner", 0.75f, 0.75f, 1.0f, 1.0f, 0.8f, 0.8f, true, 0.9f},
};

}

using namespace TooltipPlacement;

class TooltipPlacementTest : public TestSupport::CGuiSheetTest
{
};

TEST_F(TooltipPlacementTest, ALongTooltipNearTheRightOrBottomEdgeStaysInsideTheScreen)
{
    const CEGUI::Sizef screen(1024.0f, 768.0f);
    System().notifyDisplaySizeChanged(screen);
    Cegui(sheet).setArea(CEGUI::URect(CEGUI::UDim(0, 0), CEGUI::UDim(0, 0), CEGUI::UDim(1, 0), CEGUI::UDim(1, 0)));
    facade->SetDefaultTooltip("TaharezLook/Tooltip");
    CEGUI::Tooltip* tooltip = Context().getDefaultTooltipObject();
    ASSERT_NE(tooltip, nullptr);

    int count = 0;
    for (const SHoverRow& row : kRows)
    {
        SCOPED_TRACE(row.what);
        TorvaneApi::IGUIWindow* widget =
            Add<TorvaneApi::IGUIWindow>("TaharezLook/Button", "Widget" + std::to_string(++count));
        widget->SetPosition(row.left * screen.d_width, row.top * screen.d_height);
        widget->SetSize((row.right - row.left) * screen.d_width, (row.bottom - row.top) * screen.d_height);

        // The text, measured as the tooltip sizes itself to it.
        std::string text = "Start";
        const auto covered = [&] {
            tooltip->setText(text);
            const CEGUI::Sizef size = tooltip->getTextSize();
            return row.byLines ? size.d_height >= row.cover * screen.d_height
                               : size.d_width >= row.cover * screen.d_width;
        };
        while (!covered() && text.size() < 4000)
            text += row.byLines ? "\nthe previous saved game will be deleted" : " deleted";
        ASSERT_TRUE(covered()) << "the tooltip never grew to " << row.cover << " of the screen";
        widget->SetTooltipText(text);

        Context().injectMousePosition(0.0f, 0.0f);
        Context().injectTimePulse(0.1f);
        Context().injectMousePosition(row.x * screen.d_width, row.y * screen.d_height);
        Context().injectTimePulse(tooltip->getHoverTime() + 0.1f);
        Context().injectTimePulse(0.1f);
        ASSERT_EQ(tooltip->getTargetWindow(), &Cegui(widget));
        ASSERT_TRUE(tooltip->isVisible());
        const CEGUI::Rectf rect = tooltip->getUnclippedOuterRect().get();
        EXPECT_GE(rect.left(), -1.0f);
        EXPECT_GE(rect.top(), -1.0f);
        EXPECT_LE(rect.right(), screen.d_width + 1.0f);
        EXPECT_LE(rect.bottom(), screen.d_height + 1.0f);
        widget->Hide();
    }
    EXPECT_EQ(CeguiTroubles(), std::vector<std::string>());
}


TEST_F(TooltipPlacementTest, ATooltipOfImagesMadeForAScreenOfNoSizeIsShownWhereCeguiPutsIt)
{
    // A script can set that resolution on the set the tooltip draws with.
    TorvaneApi::IGUIImageSet* images = facade->ImageSetGet("TaharezLook");
    ASSERT_NE(images, nullptr);
    images->SetAutoScalingEnabled(true);
    images->SetNativeResolution(0.0f, 0.0f);
    images->NotifyScreenResolution(320.0f, 240.0f);
    facade->SetDefaultTooltip("TaharezLook/Tooltip");
    CEGUI::Tooltip* tooltip = Context().getDefaultTooltipObject();
    ASSERT_NE(tooltip, nullptr);
    TorvaneApi::IGUIWindow* widget = Add<TorvaneApi::IGUIWindow>("TaharezLook/Button", "Widget");
    widget->SetPosition(100.0f, 100.0f);
    widget->SetSize(50.0f, 50.0f);
    widget->SetTooltipText("Fury");

    Context().injectMousePosition(0.0f, 0.0f);
    Context().injectTimePulse(0.1f);
    Context().injectMousePosition(110.0f, 110.0f);
    Context().injectTimePulse(tooltip->getHoverTime() + 0.1f);
    Context().injectTimePulse(0.1f);
    EXPECT_EQ(tooltip->getTargetWindow(), &Cegui(widget));
    EXPECT_TRUE(tooltip->isVisible());
}

}
