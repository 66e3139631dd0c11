// The play menu on the main menu: new game or continue, in three game modes,
// the play buttons' tooltips, and the confirmation the new games ask in.

#include "game/screens/gui/menus/MenuSections.h"
#include "game/screens/gui/menus/MenuSteps.h"

#include <TorvaneApi/GUI.h>

#include <functional>

namespace Ashgrave
{

namespace
{
namespace PlayMenuParts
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

}
}

void BuildPlayMenu(CMenuBuild& build)
{
    using namespace PlayMenuParts;
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        AddPlayMenu(steps, steps.TableWindow("MainMenu"));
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
