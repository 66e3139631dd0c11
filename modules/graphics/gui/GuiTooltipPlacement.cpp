#include "graphics/gui/GuiTooltipPlacement.h"

#include <CEGUI/GUIContext.h>
#include <CEGUI/WindowManager.h>
#include <CEGUI/widgets/Tooltip.h>

#include <algorithm>
#include <cmath>

namespace Prismane
{

CGuiTooltipPlacement::CGuiTooltipPlacement()
{
    created = CEGUI::WindowManager::getSingleton().subscribeEvent(
        CEGUI::WindowManager::EventWindowCreated, CEGUI::Event::Subscriber(&CGuiTooltipPlacement::HandleCreated, this));
}

CGuiTooltipPlacement::~CGuiTooltipPlacement()
{
    // Once CEGUI's window manager is gone its events are too.
    if (CEGUI::WindowManager::getSingletonPtr() != nullptr && created.isValid())
        created->disconnect();
}

bool CGuiTooltipPlacement::HandleCreated(const CEGUI::EventArgs& args)
{
    auto* tooltip = dynamic_cast<CEGUI::Tooltip*>(static_cast<const CEGUI::WindowEventArgs&>(args).window);
    if (tooltip == nullptr)
        return false;
    // The tooltip's own subscriptions go with it; they need no record here.
    tooltip->subscribeEvent(CEGUI::Element::EventMoved, CEGUI::Event::Subscriber(&CGuiTooltipPlacement::KeepOnScreen));
    tooltip->subscribeEvent(CEGUI::Element::EventSized, CEGUI::Event::Subscriber(&CGuiTooltipPlacement::KeepOnScreen));
    tooltip->setMousePassThroughEnabled(true);
    return false;
}

bool CGuiTooltipPlacement::KeepOnScreen(const CEGUI::EventArgs& args)
{
    // The move made here is a move too: its event finds the tooltip placed.
    // Only the graphics thread moves windows, so one flag serves them all.
    static bool placing = false;
    if (placing)
        return false;
    // Moves and resizes are element events: their arguments name an element.
    auto* window = dynamic_cast<CEGUI::Window*>(static_cast<const CEGUI::ElementEventArgs&>(args).element);
    if (window == nullptr)
        return false;
    CEGUI::Window& tooltip = *window;
    const CEGUI::Sizef& screen = tooltip.getGUIContext().getSurfaceSize();
    const CEGUI::Rectf rect = tooltip.getUnclippedOuterRect().get();
    // Images of a set made for a screen of no size scale without end: such a
    // tooltip's area is not finite, or, rounded to whole pixels, of a
    // negative size. It has no place on the screen to keep.
    for (const float value : {screen.d_width, screen.d_height, rect.left(), rect.top(), rect.right(), rect.bottom()})
        if (!std::isfinite(value))
            return false;
    if (rect.getWidth() < 0.0f || rect.getHeight() < 0.0f)
        return false;
    // A tooltip wider or taller than the screen keeps its left or top edge on it.
    const float left = std::max(0.0f, std::min(rect.left(), screen.d_width - rect.getWidth()));
    const float top = std::max(0.0f, std::min(rect.top(), screen.d_height - rect.getHeight()));
    if (left == rect.left() && top == rect.top())
        return false;
    struct SPlacing
    {
        SPlacing() { placing = true; }
        ~SPlacing() { placing = false; }
    } during;
    tooltip.setPosition(tooltip.getPosition() +
                        CEGUI::UVector2(CEGUI::UDim(0, left - rect.left()), CEGUI::UDim(0, top - rect.top())));
    return false;
}

}
