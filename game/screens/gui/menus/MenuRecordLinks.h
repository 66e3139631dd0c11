#ifndef ASHGRAVE_GUI_MENUS_MENURECORDLINKS_H
#define ASHGRAVE_GUI_MENUS_MENURECORDLINKS_H

// The game's records that take windows from the menu build ("console",
// "achievements", "journal", "character", "dialog", "quests"): the builder's
// keep and held hooks look the record up in one table, so a record joins
// with one row. A record the table does not list takes nothing and holds nothing.

namespace Ashgrave
{

struct CMenuBuild;

/// Sets the build's keep and held hooks to the game's records.
void LinkMenuRecords(CMenuBuild& build);

}

#endif
