// The builder's closing steps: the on-screen log console gets its windows
// and size, the cursor starts in the middle, the GUI redraws.

#include "game/gui/menus/MenuSections.h"
#include "game/gui/menus/MenuSteps.h"

#include "game/console/LogConsole.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneMath/Vector2.h>

namespace Ashgrave
{

void BuildMenuSection17(CMenuBuild& build)
{
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        CMenuBuild& shared = steps.Build();
        TorvaneApi::IGUIWindow* list = steps.Window("LogConsoleList");
        TorvaneApi::IGUIWindow* window = steps.Window("LogConsoleWindow");
        if (shared.logConsole != nullptr)
        {
            shared.logConsole->SetWindows(window, dynamic_cast<TorvaneApi::IGUIListbox*>(list));
            shared.logConsole->SetSize(static_cast<float>(shared.rw), 300.0f);
        }
        shared.gui->MouseCursorSetPosition(
            TorvaneMath::CVector2(static_cast<float>(shared.rw / 2), static_cast<float>(shared.rh / 2)));
        shared.gui->SignalRedraw();
    });
}

}
