// The on-screen log console gets its frame window and list, and the render
// area's width.

#include "game/screens/gui/menus/MenuSections.h"
#include "game/screens/gui/menus/MenuSteps.h"

#include "game/base/console/LogConsole.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIListboxes.h>

namespace Ashgrave
{

void AttachLogConsole(CMenuBuild& build)
{
    CMenuSteps::Run(build, [](CMenuSteps& steps) {
        CMenuBuild& shared = steps.Build();
        TorvaneApi::IGUIWindow* list = steps.Window("LogConsoleList");
        TorvaneApi::IGUIWindow* window = steps.Window("LogConsoleWindow");
        // Both windows are fetched before this test, so the lookups happen even when no console is
        // set.
        if (shared.logConsole != nullptr)
        {
            // The cast yields null when the window found is not a list box, and SetWindows is then
            // handed that null.
            shared.logConsole->SetWindows(window, dynamic_cast<TorvaneApi::IGUIListbox*>(list));
            shared.logConsole->SetSize(static_cast<float>(shared.rw), 300.0f);
        }
    });
}

}
