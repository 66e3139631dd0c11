// The play menu (new game or continue, in three game modes), the main
// menu's title and version text, the world map's border, and the play
// buttons' tooltips.

#include "game/gui/menus/MenuSections.h"
#include "game/gui/menus/MenuSteps.h"

#include <TorvaneApi/GUI.h>

#include <functional>

namespace Ashgrave
{

namespace
{
namespace MenuSection16Parts
{

using TorvaneApi::IGUIWindow;

/// A play button: where it stands is computed from the buttons made before.
struct CPlayButton
{
    const char* name;
    const char* look;
    unsigned int id;
    bool enabled;
    const char* tooltip;
};

const CPlayButton kPlayButtons[] = {
    {"NewPrologueButton", "Dedaro/PlayWindow/PrologueNew", 4100, true,
     "Start Prologue/Tutorial \n \n[font='Logbook-16Bold'][colour='FFFF0000'](The previous saved game will be deleted)"},
    {"ContinuePrologueButton", "Dedaro/PlayWindow/PrologueContinue", 4101, true,
     "Continue the current Prologue game"},
    {"NewSurvivalButton", "Dedaro/PlayWindow/SurvivalNew", 4102, false,
     "Start Survival \n \n[font='Logbook-16Bold'][colour='FFFF0000'](The previous saved game will be deleted)"},
    {"ContinueSurvivalButton", "Dedaro/PlayWindow/SurvivalContinue", 4103, false,
     "Continue the current Survival game"},
    {"NewEpisode1Button", "Dedaro/PlayWindow/Episode1New", 4105, true,
     "Start Story \n \n[font='Logbook-16Bold'][colour='FFFF0000'](The previous saved game will be deleted)"},
    {"ContinueEpisode1Button", "Dedaro/PlayWindow/Episode1Continue", 4104, true,
     "Continue the current Story game"},
};

/// The confirmation's "yes" (1080) and "no" (1081) buttons.
const char* const kConfirmAnswers[] = {"ConfirmActionYes", "ConfirmActionNo"};

/// The play buttons in creation order, as far as made.
struct CPlayGrid
{
    IGUIWindow* made[6] = {};
};

/// The place of button `index`, from the sizes of the buttons before it.
TorvaneApi::IGUIWindow* PlayButtonAt(const CPlayGrid& grid, int index) { return grid.made[index]; }

void PlacePlayButton(const CPlayGrid& grid, int index, IGUIWindow* button)
{
    switch (index)
    {
    case 0:
        button->SetPosition(5.0f, 68.0f);
        break;
    case 1:
        // One pixel further right than the other rows' continue buttons.
        button->SetPosition(PlayButtonAt(grid, 0)->GetWidth() + 1.0f, 68.0f);
        break;
    case 2:
        button->SetPosition(5.0f, PlayButtonAt(grid, 1)->GetHeight() + 83.0f);
        break;
    case 3:
        button->SetPosition(PlayButtonAt(grid, 2)->GetWidth(), PlayButtonAt(grid, 0)->GetHeight() + 83.0f);
        break;
    case 4:
        button->SetPosition(5.0f, PlayButtonAt(grid, 0)->GetHeight() * 2.0f + 98.0f);
        break;
    default:
        button->SetPosition(PlayButtonAt(grid, 4)->GetWidth(), PlayButtonAt(grid, 1)->GetHeight() * 2.0f + 98.0f);
        break;
    }
}

IGUIWindow* AddPlayMenu(CMenuSteps& steps, IGUIWindow* mainMenu)
{
    const CMenuBuild& build = steps.Build();
    IGUIWindow* menu = steps.Add("TaharezLook/FrameWindow", "PlayMenuMainWindow", nullptr);
    CMenuSteps::Look(menu, "Dedaro/PlaySheet/FrameWindow");
    CMenuSteps::SwitchOff(menu, {"Close_button", "Frame", "Titlebar"});
    menu->SetWidth(497.0f);
    menu->SetHeight(423.0f);
    menu->SetPosition(static_cast<float>(build.halfWidth) - menu->GetWidth() / 2.0f,
                      static_cast<float>(build.rh / 7) * 2.5f);
    mainMenu->AddChildWindow(menu);
    menu->Hide();

    CPlayGrid grid;
    for (int index = 0; index < 6; ++index)
    {
        const CPlayButton& row = kPlayButtons[index];
        IGUIWindow* button = steps.Add("TaharezLook/Button", row.name, nullptr);
        CMenuSteps::Look(button, row.look);
        button->SetWidth(241.0f);
        button->SetHeight(97.0f);
        button->SetID(row.id);
        steps.Click(button);
        menu->AddChildWindow(button);
        PlacePlayButton(grid, index, button);
        // Survival is not offered yet: both its buttons stay disabled.
        if (!row.enabled)
            button->Disable();
        grid.made[index] = button;
    }
    return menu;
}

/// A static picture of the menus: no frame or background, no mouse input.
void MakeBorderless(IGUIWindow* image, const char* picture)
{
    image->SetPropertyValue("Image", picture);
    image->SetPropertyValue("FrameEnabled", "False");
    image->SetPropertyValue("BackgroundEnabled", "False");
    image->SetPropertyValue("Mouse_pass_trough", "True");
    image->SetPropertyValue("Clipped_by_parent", "False");
}

void AddMenuDecorations(CMenuSteps& steps, IGUIWindow* mainMenu)
{
    const CMenuBuild& build = steps.Build();
    IGUIWindow* title = steps.Add("TaharezLook/StaticImage", "MainMenuTitle", mainMenu);
    title->SetWidth(1221.0f);
    title->SetHeight(170.0f);
    title->SetPosition(static_cast<float>(build.halfWidth - 510), static_cast<float>(build.rh / 7));
    MakeBorderless(title, "set:Dedaro_Title image:Background");

    IGUIWindow* version = steps.Add("TaharezLook/StaticText", "VersionNo", mainMenu);
    version->SetPosition(static_cast<float>(build.halfWidth - 275), static_cast<float>(build.rh - build.rh / 18));
    version->SetSize(700.0f, 24.0f);
    version->SetPropertyValue("FrameEnabled", "False");
    version->SetPropertyValue("BackgroundEnabled", "false");
    version->SetPropertyValue("Always_on_top", "True");
    version->SetFont("Marquee");
    version->Show();
    version->SetText("Velnorra @ Ember Fall (alpha 0.8.0.1 version)");

    IGUIWindow* border = steps.Add("TaharezLook/StaticImage", "MapBorderImage", steps.TableWindow("Worldmap"));
    MakeBorderless(border, "set:Dedaro_Windows_Map image:Background");
    border->Show();
}

}
}

void BuildMenuSection16(CMenuBuild& build)
{
    using namespace MenuSection16Parts;
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        IGUIWindow* mainMenu = steps.TableWindow("MainMenu");
        AddPlayMenu(steps, mainMenu);
        AddMenuDecorations(steps, mainMenu);
    });
    // The tooltips: a button that is not there is passed over.
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        for (const CPlayButton& row : kPlayButtons)
            if (IGUIWindow* button = steps.WindowIfPresent(row.name))
                button->SetTooltipText(row.tooltip);
    });
    // The confirmation the play menu asks in ("ConfirmAction", loaded with
    // the layouts): its answers reach the states as clicks 1080 and 1081.
    // No other section listens to them; a layout without them is passed over.
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        for (const char* answer : kConfirmAnswers)
            if (IGUIWindow* button = steps.WindowIfPresent(answer))
                steps.Click(button);
    });
}

}
