#ifndef ASHGRAVE_KEYACTIONS_H
#define ASHGRAVE_KEYACTIONS_H

// The game actions a key or mouse binding can trigger, their names in
// "input.ini", and the bindings a new player starts with.

#include <string>

namespace Ashgrave
{
namespace KeyActions
{

/// The named actions, numbered in the order of their names in "input.ini"
/// (0 "WalkForward" ... 48 "ToggleJournalWindow"). The key configuration
/// screen, the controllers and the global keys compare and bind these
/// numbers, so an action is never inserted or moved, only added at the end.
enum EKeyAction : int
{
    WalkForward,                      ///< 0 "WalkForward"
    WalkBackward,                     ///< 1 "WalkBackward"
    StrafeLeft,                       ///< 2 "StrafeLeft"
    StrafeRight,                      ///< 3 "StrafeRight"
    ShowPickableItems,                ///< 4 "ShowPickableItems": the pickup hints while held
    ReloadWeapon,                     ///< 5 "ReloadWeapon"
    PickupItem,                       ///< 6 "PickupItem"
    Heal,                             ///< 7 "Heal": a medical kit
    Drink,                            ///< 8 "Drink": water
    SelectFirstWeaponSlot,            ///< 9 "SelectFirstWeaponSlot"
    SelectSecondWeaponSlot,           ///< 10 "SelectSecondWeaponSlot"
    SelectThirdWeaponSlot,            ///< 11 "SelectThirdWeaponSlot"
    ThrowFlare,                       ///< 12 "ThrowFlare"
    ToggleFlashlight,                 ///< 13 "ToggleFlashlight"
    PlantMine,                        ///< 14 "PlantMine"
    ThrowGrenade,                     ///< 15 "ThrowGrenade"
    Action,                           ///< 16 "Action": use, revive, scavenge
    PauseMenu,                        ///< 17 "PauseMenu"
    Run,                              ///< 18 "Run" while held
    Sprint,                           ///< 19 "Sprint"
    ToggleRun,                        ///< 20 "ToggleRun"
    TeammatesAttack,                  ///< 21 "TeammatesAttack"
    TeammatesHold,                    ///< 22 "TeammatesHold"
    TeammatesRegroup,                 ///< 23 "TeammatesRegroup"
    ToggleTeammate1Selection,         ///< 24 "TogglTeammate1Selection"
    ToggleTeammate2Selection,         ///< 25 "TogglTeammate2Selection"
    ToggleTeammate3Selection,         ///< 26 "TogglTeammate3Selection"
    ToggleTeammate4Selection,         ///< 27 "TogglTeammate4Selection"
    ToggleTeammate5Selection,         ///< 28 "TogglTeammate5Selection"
    ToggleTeammate6Selection,         ///< 29 "TogglTeammate6Selection"
    SelectAllTeammates,               ///< 30 "SelectAllTeammates"
    UnselectAllTeammates,             ///< 31 "UnselectAllTeammates"
    ToggleInventoryWindow,            ///< 32 "ToggleInventoryWindow"
    ToggleCharacterWindow,            ///< 33 "ToggleCharacterWindow"
    ToggleQuestWindow,                ///< 34 "ToggleQuestWindow"
    ToggleMapWindow,                  ///< 35 "ToggleMapWindow"
    ToggleAchievementsWindow,         ///< 36 "ToggleAchivementsWindow"
    HealTeammate,                     ///< 37 "HealTeammate"
    DrinkTeammate,                    ///< 38 "DrinkTeammate"
    ToggleConsole,                    ///< 39 "ToggleConsole"
    NextTutorialMessage,              ///< 40 "NextTutorialMessage"
    PrevTutorialMessage,              ///< 41 "PrevTutorialMessage"
    EnchantCurrentWeaponAmmunition,   ///< 42 "EnchantCurrentWeaponAmunition"
    Escape,                           ///< 43 "Escape": the in-game menu, or back to the game
    FirePrimary,                      ///< 44 "FirePrimary"
    FireSecondary,                    ///< 45 "FireSecondary"
    RotateCharacter,                  ///< 46 "RotateCharacter": the mouse turns the unit
    ToggleDoctrineWindow,             ///< 47 "ToggleDoctrineWindow"
    ToggleJournalWindow               ///< 48 "ToggleJournalWindow"
};

/// The number of named actions.
const int COUNT = ToggleJournalWindow + 1;
/// A code registered with the input interface that triggers no action.
const int REGISTERED = 49;
/// A code bound to nothing: every entry's initial value, and what a text
/// that is no action name maps to.
const int UNBOUND = 51;

/// The name of an action number; "Unknown" for any other number.
std::string Name(int action);
/// The action number of an exact name; UNBOUND for any other text.
int ByName(const std::string& name);

/// One default binding: a key or mouse code and its action.
struct SDefault
{
    int code;
    int action;
};

/// The default key bindings, in the order they are bound (a code bound
/// twice keeps the later action).
const SDefault* DefaultKeys(int& count);
/// The default mouse bindings, in the order they are bound.
const SDefault* DefaultMouseButtons(int& count);

}
}

#endif
