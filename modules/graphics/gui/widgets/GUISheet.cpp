/*
 * Supplies the plain window's name, starting size and "Background" row, the row being a
 * pass-through to a CEGUI property that depends on the window's look.
 */
#include "graphics/gui/widgets/GUISheet.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUISheet, CGUISheetTraits>;

const char* const CGUISheetTraits::kClassName = "TorvaneApi::CGUISheet";

void CGUISheetTraits::DefaultSizes(IGUIWindow& wrapper) { StartingSizes(wrapper, 1024.0f, 768.0f); }

// Windows whose look has no background read "" and ignore writes; asking
// first spares them CEGUI's logged exception.
std::string CGUISheetTraits::Background(IGUIWindow& sheet)
{
    // The handle needs a name of its own: a reference taken from the temporary would outlast the
    // handle behind it.
    const auto windowHeld = WindowOf(sheet);
    const CEGUI::Window& window = *windowHeld;
    if (!window.isPropertyPresent("BackgroundEnabled"))
        return std::string();
    return WindowFamilyDetail::Text(window.getProperty("BackgroundEnabled"));
}

void CGUISheetTraits::SetBackground(IGUIWindow& sheet, const std::string& value)
{
    const auto windowHeld = WindowOf(sheet);
    CEGUI::Window& window = *windowHeld;
    // The presence test covers a missing property only; text that CEGUI cannot parse still raises
    // its exception, which Converting handles under the API's error code.
    if (window.isPropertyPresent("BackgroundEnabled"))
        Prismane::GuiText::Converting<CEGUI::Exception>(
            Core::E_ITEM_NOT_FOUND, "TorvaneApi::CGUISheet::SetPropertyValue",
            [&] { window.setProperty("BackgroundEnabled", WindowFamilyDetail::Text(value)); });
}

CGUISheet::CGUISheet(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade) : CGUIWindowFamily(ceguiWindow, guiFacade)
{
}

}
