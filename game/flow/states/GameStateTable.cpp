/*
 * Holds the fixed data the state machine is built from: rows saying how each state treats its
 * operations, and a separate list of names. The machine walks the name list, finds each name's row
 * to construct the state, then walks the rows to add the states. Both lists must therefore hold
 * the same 32 names, spelled identically.
 */
#include "game/flow/states/GameStateTable.h"

#include <cstring>

namespace Ashgrave
{

// The array is a function-local static, built on the first call, so references and row pointers
// taken from it stay valid afterwards. Fields are filled by position, and two swapped columns
// would still compile.
const std::array<SGameStateRow, kGameStateCount>& GameStateRows()
{
    // PlayerDead, for example, reads S, S, S, S, E, S, B, B: its screen takes Enter to Check and
    // the keys, mouse events are dropped, and GUI events and paused updates get the default. With
    // B in place of that E, mouse events would go on to the scene's player.
    constexpr EStateOp B = EStateOp::Inherited;
    constexpr EStateOp E = EStateOp::Empty;
    constexpr EStateOp S = EStateOp::Screen;
    static const std::array<SGameStateRow, kGameStateCount> rows = {{
        // name, class, then Enter, Leave, Update, Check, OnMouseEvent, OnKeyEvent, OnGUIEvent, PausedUpdate:
        // B the default, E nothing at all, S the state's screen.
        {"MainMenu",          "CMainMenuGameState",          S, S, S, B, B, B, S, B},
        {"InGameMenu",        "CInGameMenuGameState",        S, S, E, B, B, B, S, B},
        {"GameRuntime",       "CGameRuntimeGameState",       S, S, S, B, B, S, S, B},
        {"PlayerDead",        "CGamePlayerDeadGameState",    S, S, S, S, E, S, B, B},
        {"Options",           "COptionsGameState",           S, S, E, B, B, B, S, B},
        {"KeyConfig",         "CConfigKeysGameState",        S, S, E, B, S, S, S, B},
        {"Inventory",         "CInventoryGameState",         S, S, S, B, S, S, S, B},
        {"Console",           "CConsoleGameState",           S, S, S, B, S, S, S, B},
        {"SceneLoad",         "CSceneLoadingGameState",      B, B, B, B, B, B, B, B},
        {"IssueCommands",     "CIssueCommandsGameState",     B, B, E, B, B, B, E, B},
        {"WorldMap",          "CWorldMapGameState",          S, S, S, B, E, S, S, B},
        {"Quests",            "CQuestsGameState",            S, S, S, B, E, S, S, B},
        {"Journal",           "CJournalGameState",           S, S, S, B, E, S, S, B},
        {"ExchangeSell",      "CExchangeSellGameState",      S, S, S, B, E, E, S, B},
        {"LoadSave",          "CContinueGameState",          S, S, E, B, B, B, S, B},
        {"Exit",              "CExitGameState",              B, B, E, B, B, B, E, B},
        {"Credits",           "CCreditsGameState",           S, S, E, B, B, B, E, B},
        {"GameEndStatistics", "CGameEndStatisticsGameState", S, S, E, B, B, S, S, B},
        {"Leaderboards",      "CLeaderboardsGameState",      S, S, E, B, B, S, S, B},
        {"CharacterInfo",     "CCharacterInfoGameState",     S, S, S, B, E, S, S, S},
        {"Dialog",            "CDialogGameState",            S, S, S, B, E, S, S, B},
        {"Achievements",      "CAchievementsGameState",      S, S, S, B, E, S, S, B},
        {"InGameMenuPanel",   "CInGameMenuPanelGameState",   S, S, S, B, E, S, S, B},
        {"StoryBoard",        "CStoryBoardGameState",        S, B, B, B, B, B, B, B},
        {"Ep1Intro",          "CEp1IntroGameState",          S, B, B, B, B, B, B, B},
        {"PrologueOutro",     "CPrologueOutroGameState",     S, B, B, B, B, B, B, B},
        {"FadeIn",            "CFadeInGameState",            S, S, S, B, B, S, B, B},
        {"FadeOut",           "CFadeOutGameState",           S, S, S, B, B, S, B, B},
        {"SubwayEntrance",    "CSubwayEntranceGameState",    S, S, E, B, B, B, S, B},
        {"PlayMenu",          "CPlayMenuGameState",          S, S, E, B, B, S, S, B},
        {"YesNoState",        "CYesNoGameState",             S, S, E, B, B, B, S, B},
        {"Doctrines",         "CDoctrinesGameState",         S, S, S, B, E, S, S, S},
    }};
    return rows;
}

// SubwayEntrance stands 17th here but 29th in the rows; the other names keep the same relative
// order in both. A name removed without lowering kGameStateCount still compiles and leaves a null
// pointer at the end, which the lookup by name cannot take.
const std::array<const char*, kGameStateCount>& GameStateCreationOrder()
{
    static const std::array<const char*, kGameStateCount> order = {{
        "MainMenu", "InGameMenu", "GameRuntime", "PlayerDead",
        "Options", "KeyConfig", "Inventory", "Console",
        "SceneLoad", "IssueCommands", "WorldMap", "Quests",
        "Journal", "ExchangeSell", "LoadSave", "Exit",
        "SubwayEntrance", "Credits", "GameEndStatistics", "Leaderboards",
        "CharacterInfo", "Dialog", "Achievements", "InGameMenuPanel",
        "StoryBoard", "Ep1Intro", "PrologueOutro", "FadeIn",
        "FadeOut", "PlayMenu", "YesNoState", "Doctrines",
    }};
    return order;
}

// Scans the rows from the top and matches the exact, case-sensitive name, which must not be null.
// A caller that dereferences the result directly relies on the name being in the table.
const SGameStateRow* FindGameStateRow(const char* name)
{
    for (const SGameStateRow& row : GameStateRows())
    {
        // Compares characters, not pointers, because equal names from different places need not
        // share an address.
        if (std::strcmp(row.name, name) == 0)
            return &row;
    }
    return nullptr;
}

}
