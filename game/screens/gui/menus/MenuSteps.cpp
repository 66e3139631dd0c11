#include "game/screens/gui/menus/MenuSteps.h"

#include <Core/CoreException.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIFrameWindow.h>

namespace Ashgrave
{

namespace
{

/// Thrown inside a section when a window is missing; Run catches it, so it
/// never leaves the builder.
struct CMissingMenuWindow
{
};

/// The GUI that made the window (the build's when the window has none).
TorvaneApi::IGUIInterface* InterfaceOf(TorvaneApi::IGUIWindow* window, TorvaneApi::IGUIInterface* fallback)
{
    TorvaneApi::IGUIInterface* own = window->GetGUIInterface();
    return own != nullptr ? own : fallback;
}

}

void CMenuSteps::Run(CMenuBuild& build, const std::function<void(CMenuSteps&)>& section)
{
    CMenuSteps steps(build);
    try
    {
        section(steps);
    }
    catch (const CMissingMenuWindow&)
    {
        // Already logged: the section stops, the build goes on with the next.
    }
    catch (const Core::CCoreException& failure)
    {
        // The layouts and looks are the project's data: one the GUI refuses
        // costs its section, not the menus.
        if (build.log)
            build.log("Menu builder: a section stopped: " + failure.GetDescription() + "\n");
    }
}

TorvaneApi::IGUIWindow* CMenuSteps::WindowIfPresent(const std::string& name)
{
    try
    {
        return build.gui->WindowGet(name);
    }
    catch (const Core::CCoreException&)
    {
        return nullptr;
    }
}

TorvaneApi::IGUIWindow* CMenuSteps::Window(const std::string& name)
{
    TorvaneApi::IGUIWindow* window = WindowIfPresent(name);
    if (window == nullptr)
    {
        if (build.log)
            build.log("Menu builder: the window \"" + name + "\" is missing, its section is skipped\n");
        throw CMissingMenuWindow();
    }
    return window;
}

TorvaneApi::IGUIWindow* CMenuSteps::TableWindow(const std::string& name)
{
    const auto found = build.windows.find(name);
    if (found != build.windows.end() && found->second != nullptr)
        return found->second;
    return Window(name);
}

TorvaneApi::IGUIFrameWindow* CMenuSteps::Frame(const std::string& name)
{
    auto* frame = dynamic_cast<TorvaneApi::IGUIFrameWindow*>(Window(name));
    if (frame == nullptr)
    {
        if (build.log)
            build.log("Menu builder: the window \"" + name + "\" is not a frame window, its section is skipped\n");
        throw CMissingMenuWindow();
    }
    return frame;
}

TorvaneApi::IGUIWindow* CMenuSteps::Add(const std::string& type, const std::string& name,
                                        TorvaneApi::IGUIWindow* parent)
{
    // A second project load finds the windows the first build made: the
    // GUI refuses a second window of a name, so the first is taken again.
    TorvaneApi::IGUIWindow* window = build.gui->IsWindowPresent(name) ? WindowIfPresent(name)
                                                                      : build.gui->WindowAdd(type, name, std::string());
    if (window == nullptr)
    {
        if (build.log)
            build.log("Menu builder: the window \"" + name + "\" could not be made, its section is skipped\n");
        throw CMissingMenuWindow();
    }
    if (parent != nullptr)
        parent->AddChildWindow(window);
    return window;
}

void CMenuSteps::Centre(TorvaneApi::IGUIWindow* window, float dx, float dy)
{
    const float width = window->GetWidth();
    const float height = window->GetHeight();
    window->SetPosition(static_cast<float>(build.halfWidth) - width / 2.0f + dx,
                        static_cast<float>(build.halfHeight) - height / 2.0f + dy);
}

void CMenuSteps::Scale(TorvaneApi::IGUIWindow* window, int designWidth, int designHeight)
{
    ScaleWindow(window, designWidth, designHeight, build.rw, build.rh);
}

void CMenuSteps::ScaleWindow(TorvaneApi::IGUIWindow* window, int designWidth, int designHeight, int targetWidth,
                             int targetHeight)
{
    if (designWidth == 0 || designHeight == 0)
    {
        // No design size to scale from: the window fills the target.
        window->SetSize(static_cast<float>(targetWidth), static_cast<float>(targetHeight));
        window->SetPosition(0.0f, 0.0f);
        return;
    }
    const float fx = static_cast<float>(targetWidth) / static_cast<float>(designWidth);
    const float fy = static_cast<float>(targetHeight) / static_cast<float>(designHeight);
    window->SetSize(window->GetWidth() * fx, window->GetHeight() * fy);
    window->SetPosition(window->GetXPosition() * fx, window->GetYPosition() * fy);
}

void CMenuSteps::Look(TorvaneApi::IGUIWindow* window, const std::string& look)
{
    // The GUI's own size text keeps both parts of each side, the share of
    // the parent and the pixels: read in pixels, a size relative to the
    // parent would come back as none.
    const std::string size = window->GetPropertyValue("Size");
    window->SetLookAndFeel(look);
    window->SetPropertyValue("Size", size);
}

void CMenuSteps::SwitchOff(TorvaneApi::IGUIWindow* window, std::initializer_list<const char*> properties)
{
    for (const char* property : properties)
        window->SetPropertyValue(property, "False");
}

void CMenuSteps::TitleHeight(TorvaneApi::IGUIFrameWindow* frame, float extra)
{
    TorvaneApi::IGUIWindow* bar = frame->GetTitlebar();
    if (bar != nullptr)
        bar->SetHeight(bar->GetHeight() + extra);
}

void CMenuSteps::Title(TorvaneApi::IGUIFrameWindow* frame, float extra, float width, float x)
{
    TorvaneApi::IGUIWindow* bar = frame->GetTitlebar();
    if (bar == nullptr)
        return;
    bar->SetHeight(bar->GetHeight() + extra);
    bar->SetWidth(width);
    bar->SetXPosition(x);
}

void CMenuSteps::SetColours(TorvaneApi::IGUIWindow* window, Colours colours)
{
    window->SetPropertyValue("NormalTextColour", colours == Colours::Light ? "FFFFFFFF" : "FF494137");
    window->SetPropertyValue("HoverTextColour", "FFCE9A63");
    window->SetPropertyValue("PushedTextColour", "FFCE9A63");
}

void CMenuSteps::Click(TorvaneApi::IGUIWindow* window)
{
    InterfaceOf(window, build.gui)->SubscribeWindowToPushButtonEvent(window, build.callback);
}

void CMenuSteps::Check(TorvaneApi::IGUIWindow* window)
{
    InterfaceOf(window, build.gui)->SubscribeWindowToCheckStateChangeCheckBoxEvent(window, build.callback);
}

void CMenuSteps::Select(TorvaneApi::IGUIWindow* window)
{
    InterfaceOf(window, build.gui)->SubscribeWindowToSelectionChangedListBoxEvent(window, build.callback);
}

void CMenuSteps::Slide(TorvaneApi::IGUIWindow* window)
{
    InterfaceOf(window, build.gui)->SubscribeWindowToValueChangedSliderEvent(window, build.callback);
}

void CMenuSteps::CloseClick(TorvaneApi::IGUIWindow* window)
{
    InterfaceOf(window, build.gui)->SubscribeWindowToCloseClickedFrameWindowEvent(window, build.callback);
}

void CMenuSteps::Keep(const std::string& record, const std::string& name, TorvaneApi::IGUIWindow* window)
{
    if (build.keep)
        build.keep(record, name, window);
}

TorvaneApi::IGUIWindow* CMenuSteps::Held(const std::string& record, const std::string& name)
{
    return build.held ? build.held(record, name) : nullptr;
}

}
