#ifndef PRISMANE_GUIFRAMEWINDOW_H
#define PRISMANE_GUIFRAMEWINDOW_H

// The wrapper of CEGUI frame windows.

#include "graphics/gui/widgets/GUIWindowFamily.h"

#include <TorvaneApi/GUIFrameWindow.h>

#include <string>

namespace TorvaneApi
{

/// What the frame window adds to the window family.
struct CGUIFrameWindowTraits : CGUIWindowTraits
{
    static const char* const kClassName;   ///< "TorvaneApi::CGUIFrameWindow"

    /// Its six flags, right before "Component": each is read back from the
    /// window, and switched on only by exactly "True".
    template <class B>
    static void OwnRows(B& rows)
    {
        FlagRow(rows, "Sizing", &IGUIFrameWindow::IsSizingEnabled, &IGUIFrameWindow::SetSizingEnabled);
        FlagRow(rows, "Frame", &IGUIFrameWindow::IsFrameEnabled, &IGUIFrameWindow::SetFrameEnabled);
        FlagRow(rows, "Titlebar", &IGUIFrameWindow::IsTitleBarEnabled, &IGUIFrameWindow::SetTitleBarEnabled);
        FlagRow(rows, "Close_button", &IGUIFrameWindow::IsCloseButtonEnabled,
                &IGUIFrameWindow::SetCloseButtonEnabled);
        FlagRow(rows, "Roll_up", &IGUIFrameWindow::IsRollupEnabled, &IGUIFrameWindow::SetRollupEnabled);
        FlagRow(rows, "Drag", &IGUIFrameWindow::IsDragMovingEnabled, &IGUIFrameWindow::SetDragMovingEnabled);
    }
    /// The close button and the title bar show the window's tooltip text.
    static void Prepare(CEGUI::Window& window);
    /// 400 by 400, sizes 32 by 16 to 1024 by 1024.
    static void DefaultSizes(IGUIWindow& wrapper);
};

/// A frame window's wrapper.
class CGUIFrameWindow : public CGUIWindowFamily<IGUIFrameWindow, CGUIFrameWindowTraits>
{
public:
    /// Wraps a frame window for the facade.
    CGUIFrameWindow(CEGUI::Window* ceguiWindow, CGUIAPIInterface* guiFacade);

    bool IsSizingEnabled() override;
    bool IsFrameEnabled() override;
    bool IsTitleBarEnabled() override;
    bool IsCloseButtonEnabled() override;
    bool IsRollupEnabled() override;
    bool IsRolledup() override;
    float GetSizingBorderThickness() override;
    void SetSizingEnabled(bool value) override;
    void SetFrameEnabled(bool value) override;
    void SetTitleBarEnabled(bool value) override;
    void SetCloseButtonEnabled(bool value) override;
    void SetRollupEnabled(bool value) override;
    void ToggleRollup() override;
    void SetSizingBorderThickness(float pixels) override;
    void OffsetPixelPosition(float x, float y) override;
    bool IsDragMovingEnabled() override;
    void SetDragMovingEnabled(bool value) override;
    IGUIImage* GetNSSizingCursorImage() override;
    IGUIImage* GetEWSizingCursorImage() override;
    IGUIImage* GetNWSESizingCursorImage() override;
    IGUIImage* GetNESWSizingCursorImage() override;
    void SetNSSizingCursorImage(const std::string& imageSet, const std::string& image) override;
    void SetNSSizingCursorImage(IGUIImage* image) override;
    void SetEWSizingCursorImage(const std::string& imageSet, const std::string& image) override;
    void SetEWSizingCursorImage(IGUIImage* image) override;
    void SetNWSESizingCursorImage(const std::string& imageSet, const std::string& image) override;
    void SetNWSESizingCursorImage(IGUIImage* image) override;
    void SetNESWSizingCursorImage(const std::string& imageSet, const std::string& image) override;
    void SetNESWSizingCursorImage(IGUIImage* image) override;
    IGUITitlebar* GetTitlebar() override;
};

}

#endif
