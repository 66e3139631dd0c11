// The confirm button of the quest-reward window and the buttons of the
// subway map. They come from the layouts with their IDs, which the game
// states act on (1021 the reward's confirmation; 1136 .. 1143 the eight
// stations in order, 527 the cancel button, 1913 the quest log); each is
// subscribed, dressed and shown here. The subway map's state rewrites the
// station buttons' texts, tooltips and colours each time it opens.

#include "game/screens/gui/menus/MenuSections.h"
#include "game/screens/gui/menus/MenuSteps.h"

#include <TorvaneApi/GUI.h>

#include <string>

namespace Ashgrave
{

namespace
{
namespace SubwayButtonParts
{

/// The subway buttons' menu style, with the map's blue-green hover.
void DressSubwayButton(CMenuSteps& steps, const std::string& name)
{
    TorvaneApi::IGUIWindow* button = steps.Window(name);
    steps.Click(button);
    CMenuSteps::Look(button, "Dedaro/MenuButton");
    button->SetPropertyValue("NormalTextColour", "FFFFFFFF");
    button->SetPropertyValue("HoverTextColour", "FF59C3AC");
    button->SetPropertyValue("PushedTextColour", "FF59C3AC");
    button->SetFont("InventoryMenu");
    button->Show();
}

}
}

void WireQuestRewardButton(CMenuBuild& build)
{
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        // Its text colours and font stay the layout's.
        TorvaneApi::IGUIWindow* ok = steps.Window("QuestRewardOk");
        steps.Click(ok);
        CMenuSteps::Look(ok, "Dedaro/CharacterSheet/CloseButton");
        ok->Show();
    });
}

void WireSubwayButtons(CMenuBuild& build)
{
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        for (int station = 1; station <= 8; ++station)
            SubwayButtonParts::DressSubwayButton(steps, "SubwayBtn" + std::to_string(station));
        SubwayButtonParts::DressSubwayButton(steps, "SubwayCancel");
        // The quest log's button must report its clicks for the map to open the log.
        SubwayButtonParts::DressSubwayButton(steps, "SubwayQuests");
    });
}

}
