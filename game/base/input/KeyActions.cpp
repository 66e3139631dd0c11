/*
 * Holds the fixed tables that link action numbers to their names in the bindings file and to the
 * default key and mouse codes. Name indexes the name table and ByName searches it, so the position
 * of a string is its action number. The default tables are handed out as a pointer and a count,
 * and the caller binds their entries from first to last.
 */
#include "game/base/input/KeyActions.h"

#include "game/base/input/KeyCodes.h"

#include <iterator>

namespace Ashgrave
{
namespace KeyActions
{

namespace
{

/// The actions' names in "input.ini", by number.
const char* const kKeyActionNames[] = {
    "WalkForward",         "WalkBackward",           "StrafeLeft",
    "StrafeRight",         "ShowPickableItems",      "ReloadWeapon",
    "PickupItem",          "Heal",                   "Drink",
    "SelectFirstWeaponSlot", "SelectSecondWeaponSlot", "SelectThirdWeaponSlot",
    "ThrowFlare",          "ToggleFlashlight",       "PlantMine",
    "ThrowGrenade",        "Action",                 "PauseMenu",
    "Run",                 "Sprint",                 "ToggleRun",
    "TeammatesAttack",     "TeammatesHold",          "TeammatesRegroup",
    "TogglTeammate1Selection", "TogglTeammate2Selection", "TogglTeammate3Selection",
    "TogglTeammate4Selection", "TogglTeammate5Selection", "TogglTeammate6Selection",
    "SelectAllTeammates",  "UnselectAllTeammates",   "ToggleInventoryWindow",
    "ToggleCharacterWindow", "ToggleQuestWindow",    "ToggleMapWindow",
    "ToggleAchivementsWindow", "HealTeammate",       "DrinkTeammate",
    "ToggleConsole",       "NextTutorialMessage",    "PrevTutorialMessage",
    "EnchantCurrentWeaponAmunition", "Escape",       "FirePrimary",
    "FireSecondary",       "RotateCharacter",        "ToggleDoctrineWindow",
    "ToggleJournalWindow"};
// The array takes its size from its strings, so a missing or extra name stops the build. Two
// swapped names would still pass: the order has to be kept by hand, in step with EKeyAction.
static_assert(std::size(kKeyActionNames) == COUNT, "every action has its name, in the order of the numbers");

// "E" is bound to "Drink" first and to "PickupItem" later, so by default
// "Drink" has no key: the order is part of the defaults.
const SDefault kDefaultKeyBindings[] = {
    {KeyCodes::W, WalkForward},
    {KeyCodes::S, WalkBackward},
    {KeyCodes::A, StrafeLeft},
    {KeyCodes::D, StrafeRight},
    {KeyCodes::LMenu, ShowPickableItems},
    {KeyCodes::RMenu, ShowPickableItems},
    {KeyCodes::R, ReloadWeapon},
    {KeyCodes::E, Drink},
    {KeyCodes::Q, Heal},
    {KeyCodes::Digit1, SelectFirstWeaponSlot},
    {KeyCodes::Digit2, SelectSecondWeaponSlot},
    {KeyCodes::Digit3, SelectThirdWeaponSlot},
    {KeyCodes::Z, ThrowFlare},
    {KeyCodes::F, ToggleFlashlight},
    {KeyCodes::X, PlantMine},
    {KeyCodes::G, ThrowGrenade},
    {KeyCodes::Space, Action},
    {KeyCodes::E, PickupItem},
    {KeyCodes::LControl, PauseMenu},
    {KeyCodes::RControl, PauseMenu},
    {KeyCodes::LShift, Run},
    {KeyCodes::RShift, Sprint},
    {KeyCodes::Tab, ToggleRun},
    {KeyCodes::T, TeammatesAttack},
    {KeyCodes::Y, TeammatesHold},
    {KeyCodes::U, TeammatesRegroup},
    {KeyCodes::I, ToggleInventoryWindow},
    {KeyCodes::P, ToggleCharacterWindow},
    {KeyCodes::L, ToggleQuestWindow},
    {KeyCodes::J, ToggleJournalWindow},
    {KeyCodes::K, ToggleDoctrineWindow},
    {KeyCodes::M, ToggleMapWindow},
    {KeyCodes::O, ToggleAchievementsWindow},
    {KeyCodes::F9, ToggleConsole},
    {KeyCodes::Grave, ToggleConsole},
    {KeyCodes::Left, PrevTutorialMessage},
    {KeyCodes::Digit0, EnchantCurrentWeaponAmmunition},
    {KeyCodes::Right, NextTutorialMessage},
    {KeyCodes::Escape, Escape}};

// Mouse codes of the input interface's mouse listener.
const SDefault kDefaultMouseBindings[] = {{7, RotateCharacter}, {1, FirePrimary}, {3, FirePrimary}, {2, PickupItem},
                                          {4, PickupItem},      {5, REGISTERED},  {6, REGISTERED}};

}

// REGISTERED (49) and UNBOUND (51) both lie past the last name and give "Unknown", so the text
// does not tell them apart. ByName turns "Unknown" into 51.
std::string Name(int action)
{
    if (action < 0 || action >= COUNT)
        return "Unknown";
    return kKeyActionNames[action];
}

// Compares case and spelling exactly, and the table's spelling counts, not the enumerator's:
// "ToggleAchivementsWindow" gives 36, while "ToggleAchievementsWindow" gives UNBOUND.
int ByName(const std::string& name)
{
    for (int action = 0; action < COUNT; ++action)
    {
        if (name == kKeyActionNames[action])
            return action;
    }
    return UNBOUND;
}

// The pointer leads to a static table, which the caller must not free; count is overwritten with
// its length.
const SDefault* DefaultKeys(int& count)
{
    count = static_cast<int>(std::size(kDefaultKeyBindings));
    return kDefaultKeyBindings;
}

// Codes 5 and 6 are in this list with REGISTERED, so that binding the defaults registers them
// although they trigger no action.
const SDefault* DefaultMouseButtons(int& count)
{
    count = static_cast<int>(std::size(kDefaultMouseBindings));
    return kDefaultMouseBindings;
}

}
}
