#include "GUISheet.h"

#include "GUIWindowFamily.inl"

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUISheet, CGUISheetTraits>;

const char* const CGUISheetTraits::kClassName = "TorvaneApi::CGUISheet";

void CGUISheetTraits::DefaultSizes(IGUIWindow& wrapper)
{
    wrapper.SetWidth(1024.0f);
    wrapper.SetHeight(768.0f);
    wrapper.SetMinSize(10.0f, 10.0f);
    wrapper.SetMaxSize(1024.0f, 1024.0f);
}

std::string CGUISheetTraits::Background(IGUIWindow& sheet)
{
    try
    {
        return WindowFamilyDetail::Text(CeguiWindowOf(&sheet)->getProperty("BackgroundEnabled"));
    }
    catch (const CEGUI::Exception&)
    {
        return std::string();
    }
}

void CGUISheetTraits::SetBackground(IGUIWindow& sheet, const std::string& value)
{
    try
    {
        CeguiWindowOf(&sheet)->setProperty("BackgroundEnabled", WindowFamilyDetail::Text(value));
    }
    catch (const CEGUI::Exception&)
    {
        // Windows whose look has no background ignore the row.
    }
}

CGUISheet::CGUISheet(CEGUI::Window* window, CGUIAPIInterface* facade) : CGUIWindowFamily(window, facade) {}

}
