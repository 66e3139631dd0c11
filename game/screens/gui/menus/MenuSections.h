#ifndef ASHGRAVE_GUI_MENUS_MENUSECTIONS_H
#define ASHGRAVE_GUI_MENUS_MENUSECTIONS_H

// The sections of the menu window builder, in the order the builder runs
// them. A section whose window is missing logs the name and returns.

#include "game/screens/gui/menus/MenuBuild.h"

namespace Ashgrave
{

/// Frame windows of the menu screens: looks, decorations, title bars, places.
void BuildMenuFrames(CMenuBuild& build);
/// The windows handed to the game's records (after the frames, which make the dialog's picture).
void HandWindowsToRecords(CMenuBuild& build);
/// The character sheet's windows handed to its record, the doctrine choice and the text fonts.
void BuildCharacterSheetWindows(CMenuBuild& build);
/// In-game menu and main menu, each in a section of its own.
void BuildMainAndInGameMenus(CMenuBuild& build);
/// Buttons, check boxes and lists of the menu screens.
void WireMenuControls(CMenuBuild& build);
/// Controls of the inventory screen, its trade window and their popups.
void WireInventoryTradeControls(CMenuBuild& build);
/// The quest-reward window's confirm button.
void WireQuestRewardButton(CMenuBuild& build);
/// The options window's volume sliders.
void WireVolumeSliders(CMenuBuild& build);
/// The key-configuration pages' buttons.
void WireKeyConfigPages(CMenuBuild& build);
/// The subway map's station, cancel and quest-log buttons.
void WireSubwayButtons(CMenuBuild& build);
/// The doctrine pages' buttons, tabs and page buttons.
void WireDoctrinePages(CMenuBuild& build);
/// Story text windows.
void BuildStoryTexts(CMenuBuild& build);
/// The image grid over the doctrine pages and the doctrine choice's icons, all hidden.
void BuildDoctrineImageGrid(CMenuBuild& build);
/// The character sheet's skill-row borders, skill-bonus slots and doctrine icon.
void BuildCharacterSheetImages(CMenuBuild& build);
/// The doctrine choice's icons at their final places.
void PlaceDoctrineOptionIcons(CMenuBuild& build);
/// Profile windows.
void BuildProfileDialogs(CMenuBuild& build);
/// Play menu with its tooltips and the confirmation's answers.
void BuildPlayMenu(CMenuBuild& build);
/// Main-menu title, version text and map border.
void BuildMenuDecorations(CMenuBuild& build);
/// The on-screen log console's windows and size.
void AttachLogConsole(CMenuBuild& build);
/// Mouse cursor in the middle and redraw.
void FinishMenuBuild(CMenuBuild& build);

}

#endif
