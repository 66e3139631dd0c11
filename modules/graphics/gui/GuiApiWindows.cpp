#include "GuiAPIInterface.h"

#include <TorvaneApi/GraphicsTypes.h>

namespace TorvaneApi
{

IGUIWindow* CGUIAPIInterface::WindowAdd(const std::string&, const std::string&, const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::WindowAdd");
}

void CGUIAPIInterface::WindowRemove(const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::WindowRemove");
}

void CGUIAPIInterface::WindowRemove(IGUIWindow*)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::WindowRemove");
}

IGUIWindow* CGUIAPIInterface::WindowGet(const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::WindowGet");
}

bool CGUIAPIInterface::IsWindowPresent(const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::IsWindowPresent");
}

void CGUIAPIInterface::WindowRemoveAll()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::WindowRemoveAll");
}

IGUIWindow* CGUIAPIInterface::LoadWindowLayout(const std::string&, bool)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::LoadWindowLayout");
}

IGUIWindow* CGUIAPIInterface::LoadWindowLayout(const std::string&, const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::LoadWindowLayout");
}

void CGUIAPIInterface::SetRootSheet(IGUIWindow*)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::SetRootSheet");
}

IGUIWindow* CGUIAPIInterface::GetRootSheet()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetRootSheet");
}

IGUIWindow* CGUIAPIInterface::GetWindowContainingMouse()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetWindowContainingMouse");
}

void CGUIAPIInterface::SetDefaultTooltip(IGUITooltip*)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::SetDefaultTooltip");
}

}
