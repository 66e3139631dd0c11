// The five key-configuration pages' buttons: looks, text colours and font,
// visibility and subscriptions.

#include "game/screens/gui/menus/MenuSections.h"
#include "game/screens/gui/menus/MenuSteps.h"

#include <TorvaneApi/GUI.h>

#include <string>
#include <vector>

namespace Ashgrave
{

namespace
{
namespace KeyConfigPagesParts
{

using TorvaneApi::IGUIWindow;

/// How a key-configuration window is dressed.
struct CKeyStyle
{
    const char* look;   ///< null: none set
    bool light;         ///< the light colours and the menu font
    bool show;
};

const CKeyStyle kMenuStyle{"Dedaro/MenuButton", true, true};
const CKeyStyle kHiddenMenuStyle{"Dedaro/MenuButton", true, false};
const CKeyStyle kCloseStyle{"Dedaro/CharacterSheet/CloseButton", false, true};

void DressKeyButton(CMenuSteps& steps, const std::string& name, const CKeyStyle& style)
{
    IGUIWindow* button = steps.Window(name);
    steps.Click(button);
    CMenuSteps::Look(button, style.look);
    if (style.light)
    {
        CMenuSteps::SetColours(button, CMenuSteps::Colours::Light);
        button->SetFont("InventoryMenu");
    }
    if (style.show)
        button->Show();
}

/// The page's apply, close and default buttons and its five page switches;
/// the first page's apply and default keep the layout's colours and font.
void DressPageControls(CMenuSteps& steps, int page)
{
    const std::string number = std::to_string(page);
    const bool light = page > 1;
    DressKeyButton(steps, "KC_Ok_" + number, {"Dedaro/OptionsSheet/KeysApply", light, true});
    DressKeyButton(steps, "KC_Close_" + number, kCloseStyle);
    DressKeyButton(steps, "KC_Default_" + number, {"Dedaro/OptionsSheet/KeysDefault", light, true});
    for (const char* target : {"PlayerControl", "Menus", "Actions", "Teammates", "Misc"})
        DressKeyButton(steps, std::string("KC_Show_") + target + "_" + number, kMenuStyle);
}

/// The key buttons of each page, in page order.
std::vector<std::vector<std::string>> KeyButtonsByPage()
{
    std::vector<std::string> teammates = {"KC_TM_Attack", "KC_TM_Hold", "KC_TM_Regroup"};
    for (int unit = 1; unit <= 6; ++unit)
        teammates.push_back("KC_TM_Toggle_Sel_" + std::to_string(unit));
    teammates.push_back("KC_TM_Toggle_Sel_All");
    teammates.push_back("KC_TM_Toggle_Unsel_All");
    return {
        {"KC_Forward", "KC_Backward", "KC_Left", "KC_Right", "KC_Run", "KC_Sprint"},
        {"KC_Character", "KC_Inventory", "KC_Quests", "KC_Map", "KC_Achievements", "KC_Doctrine"},
        {"KC_Fire", "KC_Pickup", "KC_Heal", "KC_Drink", "KC_Throw_Grenade", "KC_Throw_Flare", "KC_Plant_Mine",
         "KC_Action", "KC_Activate_1", "KC_Activate_2", "KC_Activate_3"},
        {"KC_Show_Loot", "KC_Show_Menus", "KC_Toggle_Run", "KC_Reload", "KC_Flashlight", "KC_Enchant", "KC_Console",
         "KC_Next_Tutorial", "KC_Prev_Tutorial"},
        teammates,
    };
}

}
}

void WireKeyConfigPages(CMenuBuild& build)
{
    using namespace KeyConfigPagesParts;
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        const std::vector<std::vector<std::string>> pages = KeyButtonsByPage();
        for (size_t page = 0; page < pages.size(); ++page)
        {
            DressPageControls(steps, static_cast<int>(page) + 1);
            // "KC_Sprint" keeps the visibility its layout gives it.
            for (const std::string& name : pages[page])
                DressKeyButton(steps, name, name == "KC_Sprint" ? kHiddenMenuStyle : kMenuStyle);
        }
    });
}

}
