#include "game/flow/states/screens/KeyConfigTable.h"

namespace Ashgrave
{

const std::array<SKeyConfigAction, kKeyConfigActionCount>& KeyConfigActions()
{
    static const std::array<SKeyConfigAction, kKeyConfigActionCount> actions = {{
        {"KC_Forward", 1084, 0},
        {"KC_Backward", 1085, 1},
        {"KC_Left", 1086, 2},
        {"KC_Right", 1087, 3},
        {"KC_Run", 1112, 18},
        {"KC_Sprint", 1131, 19},
        {"KC_Character", 1089, 33},
        {"KC_Inventory", 1090, 32},
        {"KC_Quests", 1091, 34},
        {"KC_Doctrine", 2093, 47},
        {"KC_Journal", 2094, 48},
        {"KC_Map", 1092, 35},
        {"KC_Achievements", 1093, 36},
        {"KC_Fire", 1098, 44},
        {"KC_Pickup", 1099, 6},
        {"KC_Heal", 1100, 7},
        {"KC_Drink", 1101, 8},
        {"KC_Throw_Grenade", 1102, 15},
        {"KC_Throw_Flare", 1103, 12},
        {"KC_Plant_Mine", 1104, 14},
        {"KC_Action", 1105, 16},
        {"KC_Activate_1", 1106, 9},
        {"KC_Activate_2", 1107, 10},
        {"KC_Activate_3", 1108, 11},
        {"KC_Show_Loot", 1109, 4},
        {"KC_Show_Menus", 1110, 17},
        {"KC_Toggle_Run", 1111, 20},
        {"KC_TM_Attack", 1115, 21},
        {"KC_TM_Hold", 1116, 22},
        {"KC_TM_Regroup", 1117, 23},
        {"KC_TM_Toggle_Sel_1", 1118, 24},
        {"KC_TM_Toggle_Sel_2", 1119, 25},
        {"KC_TM_Toggle_Sel_3", 1120, 26},
        {"KC_TM_Toggle_Sel_4", 1121, 27},
        {"KC_TM_Toggle_Sel_5", 1122, 28},
        {"KC_TM_Toggle_Sel_6", 1123, 29},
        {"KC_TM_Toggle_Sel_All", 1124, 30},
        {"KC_TM_Toggle_Unsel_All", 1125, 31},
    }};
    return actions;
}

const std::array<SKeyConfigPage, kKeyConfigPageCount>& KeyConfigPages()
{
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
    for (const SKeyConfigAction& action : KeyConfigActions())
    {
        if (action.id == widgetId)
            return &action;
    }
    return nullptr;
}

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
    return page.tabPrefix + std::to_string(number);
}

}
