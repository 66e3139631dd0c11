#include "game/base/input/KeyActions.h"

#include <iterator>

namespace Ashgrave
{
namespace KeyActions
{

namespace
{

const char* const kKeyActionNames[COUNT] = {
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

// OIS key codes. "E" is bound to "Drink" first and to "PickupItem" later, so
// by default "Drink" has no key: the order is part of the defaults.
const SDefault kDefaultKeyBindings[] = {
    {17, 0},   {31, 1},   {30, 2},   {32, 3},   {56, 4},   {184, 4},  {19, 5},   {18, 8},   {16, 7},
    {2, 9},    {3, 10},   {4, 11},   {44, 12},  {33, 13},  {45, 14},  {34, 15},  {57, 16},  {18, 6},
    {29, 17},  {157, 17}, {42, 18},  {54, 19},  {15, 20},  {20, 21},  {21, 22},  {22, 23},  {23, 32},
    {25, 33},  {38, 34},  {36, 48},  {37, 47},  {50, 35},  {24, 36},  {67, 39},  {41, 39},  {203, 41},
    {11, 42},  {205, 40}, {1, 43}};

const SDefault kDefaultMouseBindings[] = {{7, 46}, {1, 44}, {3, 44}, {2, 6}, {4, 6}, {5, REGISTERED}, {6, REGISTERED}};

}

std::string Name(int action)
{
    if (action < 0 || action >= COUNT)
        return "Unknown";
    return kKeyActionNames[action];
}

int ByName(const std::string& name)
{
    for (int action = 0; action < COUNT; ++action)
    {
        if (name == kKeyActionNames[action])
            return action;
    }
    return UNBOUND;
}

const SDefault* DefaultKeys(int& count)
{
    count = static_cast<int>(std::size(kDefaultKeyBindings));
    return kDefaultKeyBindings;
}

const SDefault* DefaultMouseButtons(int& count)
{
    count = static_cast<int>(std::size(kDefaultMouseBindings));
    return kDefaultMouseBindings;
}

}
}
