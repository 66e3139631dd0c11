#include "GuiAPIInterface.h"

#include "GUIManager.h"

#include <Core/PropertyTable.h>
#include <TorvaneApi/GraphicsTypes.h>

namespace TorvaneApi
{

CGUIAPIInterface::CGUIAPIInterface(Prismane::CGUIManager* manager, Core::Os::CCriticalSection* renderSection)
    : renderSection(renderSection), manager(manager)
{
}

CGUIAPIInterface::~CGUIAPIInterface() { sheets.Clear(); }

const Core::CPropertyTable& CGUIAPIInterface::ClassProperties()
{
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CGUIAPIInterface>("TorvaneApi::CGUIAPIInterface", "GuiAPIInterface").Build();
    return table;
}

const Core::CPropertyTable* CGUIAPIInterface::_GetPropertyTable() const { return &ClassProperties(); }

std::string CGUIAPIInterface::GetStartupLookNFeel() { return manager->GetGUILookNFeel(); }

void CGUIAPIInterface::SetPropertyValue(int index, const std::string& value, Core::CPropertiesCollection* collection)
{
    CBase::SetPropertyValue(index, value, collection);
}

void CGUIAPIInterface::SetPropertyValue(const std::string& name, const std::string& value,
                                        Core::CPropertiesCollection* collection)
{
    CBase::SetPropertyValue(name, value, collection);
}

std::string CGUIAPIInterface::GetPropertyValue(int index, Core::CPropertiesCollection* collection)
{
    return CBase::GetPropertyValue(index, collection);
}

std::string CGUIAPIInterface::GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection)
{
    return CBase::GetPropertyValue(name, collection);
}

void CGUIAPIInterface::EnterContext()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::EnterContext");
}

void CGUIAPIInterface::LeaveContext()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::LeaveContext");
}

Core::Os::CCriticalSection* CGUIAPIInterface::GetCriticalSection()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetCriticalSection");
}

void CGUIAPIInterface::Log(const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::Log");
}

IGUIInterface::CSheetCollection* CGUIAPIInterface::GetSheets()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetSheets");
}

std::string CGUIAPIInterface::GetStartupGuiFilename()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetStartupGuiFilename");
}

std::string CGUIAPIInterface::GetStartupSchemeName()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetStartupSchemeName");
}

std::string CGUIAPIInterface::GetStartupFontFilename()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetStartupFontFilename");
}

std::string CGUIAPIInterface::GetStartupFontName()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetStartupFontName");
}

std::string CGUIAPIInterface::GetStartupMouseArrowName()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetStartupMouseArrowName");
}

std::string CGUIAPIInterface::GetStartupMouseArrowImageSet()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetStartupMouseArrowImageSet");
}

void CGUIAPIInterface::LoadStartupScheme(const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::LoadStartupScheme");
}

void CGUIAPIInterface::CreateAndSetDefaultFont(const std::string&, const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::CreateAndSetDefaultFont");
}

void CGUIAPIInterface::CreateAndSetDefaultLayout(const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::CreateAndSetDefaultLayout");
}

void CGUIAPIInterface::SetRenderAreaSize(const TorvaneMath::CVector2&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::SetRenderAreaSize");
}

bool CGUIAPIInterface::IsQueingEnabled()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::IsQueingEnabled");
}

float CGUIAPIInterface::GetRenderAreaWidth()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetRenderAreaWidth");
}

float CGUIAPIInterface::GetRenderAreaHeight()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetRenderAreaHeight");
}

float CGUIAPIInterface::GetRenderAreaLeft()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetRenderAreaLeft");
}

float CGUIAPIInterface::GetRenderAreaTop()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetRenderAreaTop");
}

unsigned int CGUIAPIInterface::GetMaxTextureSize()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetMaxTextureSize");
}

unsigned int CGUIAPIInterface::GetHorzScreenDPI()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetHorzScreenDPI");
}

unsigned int CGUIAPIInterface::GetVertScreenDPI()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetVertScreenDPI");
}

void CGUIAPIInterface::ResetZValue()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::ResetZValue");
}

float CGUIAPIInterface::GetCurrentZ()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetCurrentZ");
}

void CGUIAPIInterface::AdvanceZValue()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::AdvanceZValue");
}

float CGUIAPIInterface::GetZLayer(unsigned int)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetZLayer");
}

std::string CGUIAPIInterface::GetIdentifierString()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetIdentifierString");
}

void CGUIAPIInterface::SignalRedraw()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::SignalRedraw");
}

void CGUIAPIInterface::RenderGUI()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::RenderGUI");
}

float CGUIAPIInterface::GetSingleClickTimeout()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetSingleClickTimeout");
}

void CGUIAPIInterface::MouseCursorShow()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::MouseCursorShow");
}

void CGUIAPIInterface::MouseCursorHide()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::MouseCursorHide");
}

bool CGUIAPIInterface::MouseCursorIsVisible()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::MouseCursorIsVisible");
}

void CGUIAPIInterface::MouseCursorDraw()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::MouseCursorDraw");
}

void CGUIAPIInterface::MouseCursorSetPosition(const TorvaneMath::CVector2&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::MouseCursorSetPosition");
}

TorvaneMath::CVector2 CGUIAPIInterface::MouseCursorGetPosition()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::MouseCursorGetPosition");
}

void CGUIAPIInterface::MouseCursorOffsetPosition(const TorvaneMath::CVector2&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::MouseCursorOffsetPosition");
}

float CGUIAPIInterface::GetMultiClickTimeout()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetMultiClickTimeout");
}

float CGUIAPIInterface::GetMultiClickToleranceAreaX()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetMultiClickToleranceAreaX");
}

float CGUIAPIInterface::GetMultiClickToleranceAreaY()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetMultiClickToleranceAreaY");
}

void CGUIAPIInterface::SetSingleClickTimeout(float)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::SetSingleClickTimeout");
}

void CGUIAPIInterface::SetMultiClickTimeout(float)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::SetMultiClickTimeout");
}

void CGUIAPIInterface::SetMultiClickToleranceAreaSize(float, float)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::SetMultiClickToleranceAreaSize");
}

void CGUIAPIInterface::SetDefaultMouseCursor(const std::string&, const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::SetDefaultMouseCursor");
}

float CGUIAPIInterface::GetMouseMoveScaling()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetMouseMoveScaling");
}

void CGUIAPIInterface::SetMouseMoveScalling(float)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::SetMouseMoveScalling");
}

unsigned int CGUIAPIInterface::GetSystemKeys()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetSystemKeys");
}

void CGUIAPIInterface::SetDefaultTooltip(const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::SetDefaultTooltip");
}

bool CGUIAPIInterface::InjectMouseMove(float, float)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::InjectMouseMove");
}

bool CGUIAPIInterface::InjectMouseLeaves()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::InjectMouseLeaves");
}

bool CGUIAPIInterface::InjectMouseButtonDown(GUI_MOUSE_BUTTON)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::InjectMouseButtonDown");
}

bool CGUIAPIInterface::InjectMouseButtonUp(GUI_MOUSE_BUTTON)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::InjectMouseButtonUp");
}

bool CGUIAPIInterface::InjectKeyDown(unsigned int)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::InjectKeyDown");
}

bool CGUIAPIInterface::InjectKeyUp(unsigned int)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::InjectKeyUp");
}

bool CGUIAPIInterface::InjectChar(unsigned int)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::InjectChar");
}

bool CGUIAPIInterface::InjectMouseWheelChange(float)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::InjectMouseWheelChange");
}

bool CGUIAPIInterface::InjectMousePosition(float, float)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::InjectMousePosition");
}

bool CGUIAPIInterface::InjectTimePulse(float)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::InjectTimePulse");
}

void CGUIAPIInterface::ParseLookNFeelSpecification(const std::string&, const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::ParseLookNFeelSpecification");
}

}
