/*
 * Keeps the key configuration sheet as two constant tables, with lookups that turn a clicked
 * widget identifier into a row. The screen asks FindKeyConfigAction first and FindKeyConfigPage
 * second, so an identifier found in both would start a capture and not turn the page. Rows are
 * handed out by reference or pointer into function-local statics, so they stay valid between
 * calls, and the screen can tell pages apart by comparing addresses.
 */
#include "game/flow/states/screens/KeyConfigTable.h"

#include "game/base/input/KeyActions.h"

namespace Ashgrave
{

const std::array<SKeyConfigAction, kKeyConfigActionCount>& KeyConfigActions()
{
    // The array size is fixed by kKeyConfigActionCount: a row too many does not compile, but a row
    // too few leaves a zeroed one with a null widget name, so the count must change with the rows.
    // Identifiers must stay unique here and must not reuse the page tabs' numbers, which sit in
    // the gaps, such as 1094 to 1097 between 1093 and 1098.
    static const std::array<SKeyConfigAction, kKeyConfigActionCount> actions = {{
        {"KC_Forward", 1084, KeyActions::WalkForward},
        {"KC_Backward", 1085, KeyActions::WalkBackward},
        {"KC_Left", 1086, KeyActions::StrafeLeft},
        {"KC_Right", 1087, KeyActions::StrafeRight},
        {"KC_Run", 1112, KeyActions::Run},
        {"KC_Sprint", 1131, KeyActions::Sprint},
        {"KC_Character", 1089, KeyActions::ToggleCharacterWindow},
        {"KC_Inventory", 1090, KeyActions::ToggleInventoryWindow},
        {"KC_Quests", 1091, KeyActions::ToggleQuestWindow},
        {"KC_Doctrine", 2093, KeyActions::ToggleDoctrineWindow},
        {"KC_Journal", 2094, KeyActions::ToggleJournalWindow},
        {"KC_Map", 1092, KeyActions::ToggleMapWindow},
        {"KC_Achievements", 1093, KeyActions::ToggleAchievementsWindow},
        {"KC_Fire", 1098, KeyActions::FirePrimary},
        {"KC_Pickup", 1099, KeyActions::PickupItem},
        {"KC_Heal", 1100, KeyActions::Heal},
        {"KC_Drink", 1101, KeyActions::Drink},
        {"KC_Throw_Grenade", 1102, KeyActions::ThrowGrenade},
        {"KC_Throw_Flare", 1103, KeyActions::ThrowFlare},
        {"KC_Plant_Mine", 1104, KeyActions::PlantMine},
        {"KC_Action", 1105, KeyActions::Action},
        {"KC_Activate_1", 1106, KeyActions::SelectFirstWeaponSlot},
        {"KC_Activate_2", 1107, KeyActions::SelectSecondWeaponSlot},
        {"KC_Activate_3", 1108, KeyActions::SelectThirdWeaponSlot},
        {"KC_Show_Loot", 1109, KeyActions::ShowPickableItems},
        {"KC_Show_Menus", 1110, KeyActions::PauseMenu},
        {"KC_Toggle_Run", 1111, KeyActions::ToggleRun},
        {"KC_Reload", 2095, KeyActions::ReloadWeapon},
        {"KC_Flashlight", 2096, KeyActions::ToggleFlashlight},
        {"KC_Enchant", 2097, KeyActions::EnchantCurrentWeaponAmmunition},
        {"KC_Console", 2098, KeyActions::ToggleConsole},
        {"KC_Next_Tutorial", 2099, KeyActions::NextTutorialMessage},
        {"KC_Prev_Tutorial", 2100, KeyActions::PrevTutorialMessage},
        {"KC_TM_Attack", 1115, KeyActions::TeammatesAttack},
        {"KC_TM_Hold", 1116, KeyActions::TeammatesHold},
        {"KC_TM_Regroup", 1117, KeyActions::TeammatesRegroup},
        {"KC_TM_Toggle_Sel_1", 1118, KeyActions::ToggleTeammate1Selection},
        {"KC_TM_Toggle_Sel_2", 1119, KeyActions::ToggleTeammate2Selection},
        {"KC_TM_Toggle_Sel_3", 1120, KeyActions::ToggleTeammate3Selection},
        {"KC_TM_Toggle_Sel_4", 1121, KeyActions::ToggleTeammate4Selection},
        {"KC_TM_Toggle_Sel_5", 1122, KeyActions::ToggleTeammate5Selection},
        {"KC_TM_Toggle_Sel_6", 1123, KeyActions::ToggleTeammate6Selection},
        {"KC_TM_Toggle_Sel_All", 1124, KeyActions::SelectAllTeammates},
        {"KC_TM_Toggle_Unsel_All", 1125, KeyActions::UnselectAllTeammates},
    }};
    return actions;
}

const std::array<SKeyConfigPage, kKeyConfigPageCount>& KeyConfigPages()
{
    // Order matters for the first row only: the screen opens on it. All five tab buttons of a page
    // share its one identifier.
    static const std::array<SKeyConfigPage, kKeyConfigPageCount> pages = {{
        {"KeyConfigPlayerCtrl", 1094, "KC_Show_PlayerControl_"},
        {"KeyConfigMenus", 1095, "KC_Show_Menus_"},
        {"KeyConfigActions", 1096, "KC_Show_Actions_"},
        {"KeyConfigMisc", 1097, "KC_Show_Misc_"},
        {"KeyConfigTeammates", 1114, "KC_Show_Teammates_"},
    }};
    return pages;
}

const SKeyConfigAction* FindKeyConfigAction(int widgetId)
{
    // Returns the first match: 1098 gives the KC_Fire row, while 1094 gives null and the screen
    // goes on to the pages.
    for (const SKeyConfigAction& action : KeyConfigActions())
    {
        if (action.id == widgetId)
            return &action;
    }
    return nullptr;
}

// Also decides which clicks get through during a capture: a non-null answer lets the tab work
// while the key is still awaited.
const SKeyConfigPage* FindKeyConfigPage(int tabId)
{
    for (const SKeyConfigPage& page : KeyConfigPages())
    {
        if (page.tabId == tabId)
            return &page;
    }
    return nullptr;
}

std::string KeyConfigTabName(const SKeyConfigPage& page, int number)
{
    // The number has to become a string first, since adding an int to the prefix would only move
    // the pointer. "KC_Show_Misc_" and 3 give "KC_Show_Misc_3"; the range is not checked.
    return page.tabPrefix + std::to_string(number);
}

}
