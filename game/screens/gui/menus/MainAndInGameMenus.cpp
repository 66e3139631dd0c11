// The in-game menu and the main menu: drawn for 1920 x 1080, scaled to the
// render area, their buttons centred and pushed down by a share of the
// menu's height.

#include "game/screens/gui/menus/MenuSections.h"
#include "game/screens/gui/menus/MenuSteps.h"

#include <TorvaneApi/GUI.h>

namespace Ashgrave
{

namespace
{
namespace MainAndInGameMenusParts
{

using TorvaneApi::IGUIWindow;

/// A menu button and its look.
struct CMenuButtonRow
{
    const char* name;
    const char* look;
};

void LayOutMenuWindow(CMenuSteps& steps, const char* name, bool enlarge)
{
    IGUIWindow* menu = steps.Window(name);
    steps.Scale(menu, 1920, 1080);
    if (enlarge)
    {
        const float width = menu->GetWidth();
        const float height = menu->GetHeight();
        menu->SetSize(width + width / 5.0f, height + height / 5.0f);
    }
    const CMenuBuild& build = steps.Build();
    menu->SetPosition(static_cast<float>(build.halfWidth) - menu->GetWidth() / 2.0f,
                      static_cast<float>(build.rh / 7) * 2.5f);
    CMenuSteps::SwitchOff(menu, {"Frame", "Roll_up", "Close_button"});
}

IGUIWindow* LayOutMenuButton(CMenuSteps& steps, const CMenuButtonRow& row, float share)
{
    IGUIWindow* button = steps.Window(row.name);
    CMenuSteps::Look(button, row.look);
    button->SetText(std::string());
    steps.Scale(button, 1024, 768);
    steps.Click(button);
    IGUIWindow* menu = button->GetParent();
    if (menu != nullptr)
    {
        button->SetXPosition(menu->GetWidth() / 2.0f - button->GetWidth() / 2.0f);
        button->SetYPosition(button->GetYPosition() + menu->GetHeight() / share);
    }
    button->Show();
    return button;
}

}
}

void BuildMainAndInGameMenus(CMenuBuild& build)
{
    using namespace MainAndInGameMenusParts;
    // Each menu in a section of its own: a window one menu's layout lacks
    // must not leave the other's buttons without their clicks (the title's
    // are the way out of the game).
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        LayOutMenuWindow(steps, "InGameMenuWindow", false);
        for (const CMenuButtonRow& row : {CMenuButtonRow{"InGameResume", "Dedaro/MenusSheet/ResumeButton"},
                                          CMenuButtonRow{"InGameOptions", "Dedaro/MenusSheet/OptionsButton"},
                                          CMenuButtonRow{"InGameExit", "Dedaro/MenusSheet/ExitButton"}})
            LayOutMenuButton(steps, row, 7.0f);
    });
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        LayOutMenuWindow(steps, "MainMenuWindow", true);
        for (const CMenuButtonRow& row : {CMenuButtonRow{"Profiles", "Dedaro/MenusSheet/ProfilesButton"},
                                          CMenuButtonRow{"OptionsButton", "Dedaro/MenusSheet/OptionsButton"},
                                          CMenuButtonRow{"CreditsButton", "Dedaro/MenusSheet/CreditsButton"},
                                          CMenuButtonRow{"Tutorial", "Dedaro/MenusSheet/PlayButton"},
                                          CMenuButtonRow{"ExitGame", "Dedaro/MenusSheet/ExitButton"}})
        {
            IGUIWindow* button = LayOutMenuButton(steps, row, 17.0f);
            // Credits are not offered yet: the button shows but takes no click.
            if (std::string(row.name) == "CreditsButton")
                button->Disable();
        }
    });
}

}
