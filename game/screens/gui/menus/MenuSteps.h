#ifndef ASHGRAVE_GUI_MENUS_MENUSTEPS_H
#define ASHGRAVE_GUI_MENUS_MENUSTEPS_H

// The window operations the builder's sections repeat: fetching by name
// (a missing window ends the section), centring, scaling, subscribing and
// the looks and colours of controls.

#include "game/screens/gui/menus/MenuBuild.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace TorvaneApi
{
class IGUIFrameWindow;
}

namespace Ashgrave
{

/// The steps of one section, on the build it runs in.
class CMenuSteps
{
public:
    /// The light and dark text colour sets of buttons.
    enum class Colours
    {
        Light,
        Dark
    };

    /// Runs `section` on `build`; a missing window or a GUI failure ends it after its line.
    static void Run(CMenuBuild& build, const std::function<void(CMenuSteps&)>& section);

    /// The build the steps work on.
    CMenuBuild& Build() { return build; }
    /// The window of that name; a missing one is logged and ends the section.
    TorvaneApi::IGUIWindow* Window(const std::string& name);
    /// The window of that name when present; null (and nothing logged) otherwise.
    TorvaneApi::IGUIWindow* WindowIfPresent(const std::string& name);
    /// The window table's window of that name; a missing one ends the section.
    TorvaneApi::IGUIWindow* TableWindow(const std::string& name);
    /// The frame window of that name; a missing one or another kind ends the section.
    TorvaneApi::IGUIFrameWindow* Frame(const std::string& name);
    /// A new window of that type and name (the present one of that name), a child of `parent`.
    TorvaneApi::IGUIWindow* Add(const std::string& type, const std::string& name, TorvaneApi::IGUIWindow* parent);

    /// Centres the window on the render area, moved by (dx, dy).
    void Centre(TorvaneApi::IGUIWindow* window, float dx = 0.0f, float dy = 0.0f);
    /// Scales the window's size and place from a design size to the render area.
    void Scale(TorvaneApi::IGUIWindow* window, int designWidth, int designHeight);
    /// Scales the window's size and place by target / design; a zero design
    /// size gives the window the target size at (0, 0).
    static void ScaleWindow(TorvaneApi::IGUIWindow* window, int designWidth, int designHeight, int targetWidth,
                            int targetHeight);
    /// Gives the window a look and keeps its size, the share of the parent
    /// as well as the pixels: a look may carry a size of its own
    /// (TaharezLook's frame windows do), which would drop the layout's.
    static void Look(TorvaneApi::IGUIWindow* window, const std::string& look);
    /// Sets each of the properties to "False".
    static void SwitchOff(TorvaneApi::IGUIWindow* window, std::initializer_list<const char*> properties);
    /// Grows the title bar by `extra` in height.
    static void TitleHeight(TorvaneApi::IGUIFrameWindow* frame, float extra);
    /// Grows the title bar by `extra`, then gives it that width and x.
    static void Title(TorvaneApi::IGUIFrameWindow* frame, float extra, float width, float x);
    /// Sets the three button text colours of the set.
    static void SetColours(TorvaneApi::IGUIWindow* window, Colours colours);

    /// Subscribes the push button's clicks with the callback.
    void Click(TorvaneApi::IGUIWindow* window);
    /// Subscribes the check box's state changes with the callback.
    void Check(TorvaneApi::IGUIWindow* window);
    /// Subscribes the list box's selection changes with the callback.
    void Select(TorvaneApi::IGUIWindow* window);
    /// Subscribes the slider's value changes with the callback.
    void Slide(TorvaneApi::IGUIWindow* window);
    /// Subscribes the clicks of the frame window's close button with the callback.
    void CloseClick(TorvaneApi::IGUIWindow* window);

    /// Hands the window to the record (nothing while the record is absent).
    void Keep(const std::string& record, const std::string& name, TorvaneApi::IGUIWindow* window);
    /// What the record holds under that name, or null.
    TorvaneApi::IGUIWindow* Held(const std::string& record, const std::string& name);

private:
    explicit CMenuSteps(CMenuBuild& theBuild) : build(theBuild) {}

    CMenuBuild& build;
};

}

#endif
