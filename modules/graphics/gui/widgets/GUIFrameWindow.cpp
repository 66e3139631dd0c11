#include "graphics/gui/widgets/GUIFrameWindow.h"

#include "graphics/gui/widgets/GUIWindowFamily.inl"

#include "graphics/gui/resources/GUIImageSets.h"

#include <CEGUI/widgets/FrameWindow.h>
#include <CEGUI/widgets/PushButton.h>
#include <CEGUI/widgets/Titlebar.h>

namespace TorvaneApi
{

template class CGUIWindowFamily<IGUIFrameWindow, CGUIFrameWindowTraits>;

const char* const CGUIFrameWindowTraits::kClassName = "TorvaneApi::CGUIFrameWindow";

namespace
{

Prismane::CHeldGuiObject<CEGUI::FrameWindow> Frame(Prismane::CHeldGuiObject<CEGUI::Window>&& window)
{
    return std::move(window).As<CEGUI::FrameWindow>();
}

/// "set/image" as CEGUI names it.
CEGUI::String CursorName(const std::string& imageSet, const std::string& image)
{
    return WindowFamilyDetail::Text(Prismane::GuiImageSets::ImageName(imageSet, image));
}

}

// A window without its parts cannot be wrapped: CEGUI's refusal leaves here.
void CGUIFrameWindowTraits::Prepare(CEGUI::Window& window)
{
    static_cast<CEGUI::FrameWindow&>(window).getCloseButton()->setInheritsTooltipText(true);
    static_cast<CEGUI::FrameWindow&>(window).getTitlebar()->setInheritsTooltipText(true);
}

void CGUIFrameWindowTraits::DefaultSizes(IGUIWindow& wrapper)
{
    wrapper.SetWidth(400.0f);
    wrapper.SetHeight(400.0f);
    wrapper.SetMinSize(32.0f, 16.0f);
    wrapper.SetMaxSize(1024.0f, 1024.0f);
}

CGUIFrameWindow::CGUIFrameWindow(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade)
    : CGUIWindowFamily(ceguiWindow, guiFacade)
{
}

bool CGUIFrameWindow::IsSizingEnabled() { return Frame(Live())->isSizingEnabled(); }
bool CGUIFrameWindow::IsFrameEnabled() { return Frame(Live())->isFrameEnabled(); }
bool CGUIFrameWindow::IsTitleBarEnabled() { return Frame(Live())->isTitleBarEnabled(); }
bool CGUIFrameWindow::IsCloseButtonEnabled() { return Frame(Live())->isCloseButtonEnabled(); }
bool CGUIFrameWindow::IsRollupEnabled() { return Frame(Live())->isRollupEnabled(); }
bool CGUIFrameWindow::IsRolledup() { return Frame(Live())->isRolledup(); }
float CGUIFrameWindow::GetSizingBorderThickness() { return Frame(Live())->getSizingBorderThickness(); }
void CGUIFrameWindow::SetSizingEnabled(bool value) { Frame(Live())->setSizingEnabled(value); }
void CGUIFrameWindow::SetFrameEnabled(bool value) { Frame(Live())->setFrameEnabled(value); }
void CGUIFrameWindow::SetTitleBarEnabled(bool value) { Frame(Live())->setTitleBarEnabled(value); }
void CGUIFrameWindow::SetCloseButtonEnabled(bool value) { Frame(Live())->setCloseButtonEnabled(value); }
void CGUIFrameWindow::SetRollupEnabled(bool value) { Frame(Live())->setRollupEnabled(value); }
void CGUIFrameWindow::ToggleRollup() { Frame(Live())->toggleRollup(); }
void CGUIFrameWindow::SetSizingBorderThickness(float pixels) { Frame(Live())->setSizingBorderThickness(pixels); }

void CGUIFrameWindow::OffsetPixelPosition(float x, float y)
{
    Frame(Live())->offsetPixelPosition(CEGUI::Vector2f(x, y));
}

bool CGUIFrameWindow::IsDragMovingEnabled() { return Frame(Live())->isDragMovingEnabled(); }
void CGUIFrameWindow::SetDragMovingEnabled(bool value) { Frame(Live())->setDragMovingEnabled(value); }

IGUIImage* CGUIFrameWindow::GetNSSizingCursorImage()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetNSSizingCursorImage",
                   [&] { return FindImageWrapper(Frame(Live())->getNSSizingCursorImage()); });
}

IGUIImage* CGUIFrameWindow::GetEWSizingCursorImage()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetEWSizingCursorImage",
                   [&] { return FindImageWrapper(Frame(Live())->getEWSizingCursorImage()); });
}

IGUIImage* CGUIFrameWindow::GetNWSESizingCursorImage()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetNWSESizingCursorImage",
                   [&] { return FindImageWrapper(Frame(Live())->getNWSESizingCursorImage()); });
}

IGUIImage* CGUIFrameWindow::GetNESWSizingCursorImage()
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "GetNESWSizingCursorImage",
                   [&] { return FindImageWrapper(Frame(Live())->getNESWSizingCursorImage()); });
}

// The name forms let CEGUI's refusal of an unknown image reach the caller as it is.
void CGUIFrameWindow::SetNSSizingCursorImage(const std::string& imageSet, const std::string& image)
{
    Frame(Live())->setNSSizingCursorImage(CursorName(imageSet, image));
}

void CGUIFrameWindow::SetNSSizingCursorImage(IGUIImage* image)
{
    Frame(Live())->setNSSizingCursorImage(CeguiImageOf(image));
}

void CGUIFrameWindow::SetEWSizingCursorImage(const std::string& imageSet, const std::string& image)
{
    Frame(Live())->setEWSizingCursorImage(CursorName(imageSet, image));
}

void CGUIFrameWindow::SetEWSizingCursorImage(IGUIImage* image)
{
    Frame(Live())->setEWSizingCursorImage(CeguiImageOf(image));
}

void CGUIFrameWindow::SetNWSESizingCursorImage(const std::string& imageSet, const std::string& image)
{
    Frame(Live())->setNWSESizingCursorImage(CursorName(imageSet, image));
}

void CGUIFrameWindow::SetNWSESizingCursorImage(IGUIImage* image)
{
    Frame(Live())->setNWSESizingCursorImage(CeguiImageOf(image));
}

void CGUIFrameWindow::SetNESWSizingCursorImage(const std::string& imageSet, const std::string& image)
{
    Frame(Live())->setNESWSizingCursorImage(CursorName(imageSet, image));
}

void CGUIFrameWindow::SetNESWSizingCursorImage(IGUIImage* image)
{
    Frame(Live())->setNESWSizingCursorImage(CeguiImageOf(image));
}

IGUITitlebar* CGUIFrameWindow::GetTitlebar()
{
    return WrapAs<IGUITitlebar>("GetTitlebar", [this]() -> CEGUI::Window* { return Frame(Live())->getTitlebar(); });
}

}
