#ifndef ASHGRAVE_GUI_MENUS_MENUSECTIONS_H
#define ASHGRAVE_GUI_MENUS_MENUSECTIONS_H

// The sections of the menu window builder, numbered as the builder runs
// them. A section whose window is missing logs the name and returns.

#include "game/gui/menus/MenuBuild.h"

namespace Ashgrave
{

/// Frame windows of the menu screens and the windows handed to records.
void BuildMenuSection2(CMenuBuild& build);
/// In-game menu and main menu.
void BuildMenuSection4(CMenuBuild& build);
/// Buttons, check boxes and lists of the menu screens.
void BuildMenuSection5(CMenuBuild& build);
/// Volume sliders and key-configuration pages.
void BuildMenuSection8(CMenuBuild& build);
/// Story text windows.
void BuildMenuSection11(CMenuBuild& build);
/// Profile windows.
void BuildMenuSection15(CMenuBuild& build);
/// Play menu, main-menu title, version text, map border and play tooltips.
void BuildMenuSection16(CMenuBuild& build);
/// Log console, mouse cursor and redraw.
void BuildMenuSection17(CMenuBuild& build);

}

#endif
