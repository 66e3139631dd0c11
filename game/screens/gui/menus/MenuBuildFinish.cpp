// The builder's closing step: the cursor starts in the middle of the render
// area and the GUI redraws the dressed windows.

#include "game/screens/gui/menus/MenuSections.h"
#include "game/screens/gui/menus/MenuSteps.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneMath/Vector2.h>

namespace Ashgrave
{

void FinishMenuBuild(CMenuBuild& build)
{
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        const CMenuBuild& shared = steps.Build();
        shared.gui->MouseCursorSetPosition(
            TorvaneMath::CVector2(static_cast<float>(shared.rw / 2), static_cast<float>(shared.rh / 2)));
        shared.gui->SignalRedraw();
    });
}

}
