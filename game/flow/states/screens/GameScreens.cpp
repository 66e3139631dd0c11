/*
 * Builds one screen object per listed game state and hands it to the state table under the state's
 * name. The names are plain strings and are the link between a state and its screen; code
 * elsewhere, such as the in-game menu's move to "GameRuntime", uses the same spelling. Several
 * states share a class and differ by the constructor argument alone.
 */
#include "game/flow/states/screens/GameScreens.h"

#include "game/flow/states/GameStates.h"
#include "game/flow/states/screens/AchievementsScreen.h"
#include "game/flow/states/screens/CharacterInfoScreen.h"
#include "game/flow/states/screens/ConsoleScreen.h"
#include "game/flow/states/screens/CreditsScreen.h"
#include "game/flow/states/screens/CutSceneScreen.h"
#include "game/flow/states/screens/DialogScreen.h"
#include "game/flow/states/screens/DoctrinesScreen.h"
#include "game/flow/states/screens/FadeScreen.h"
#include "game/flow/states/screens/GameRuntimeScreen.h"
#include "game/flow/states/screens/InGameMenuScreen.h"
#include "game/flow/states/screens/InventoryScreen.h"
#include "game/flow/states/screens/JournalScreen.h"
#include "game/flow/states/screens/LeaderboardsScreen.h"
#include "game/flow/states/screens/MainMenuScreen.h"
#include "game/flow/states/screens/PanelMenuScreen.h"
#include "game/flow/states/screens/PlayMenuScreen.h"
#include "game/flow/states/screens/PlayerDeadScreen.h"
#include "game/flow/states/screens/QuestsScreen.h"
#include "game/flow/states/screens/SheetScreen.h"
#include "game/flow/states/screens/SubwayEntranceScreen.h"
#include "game/flow/states/screens/WindowScreen.h"
#include "game/flow/states/screens/WorldMapScreen.h"
#include "game/flow/states/screens/YesNoScreen.h"

#include <memory>

namespace Ashgrave
{

// Each screen is passed as a temporary unique_ptr, so this function keeps no pointer to it.
void PlugGameScreens(CGameStates& states)
{
    states.SetScreen("MainMenu", std::make_unique<CMainMenuScreen>());
    states.SetScreen("PlayMenu", std::make_unique<CPlayMenuScreen>());
    // The two fades repeat their state's name as an argument, because a finished fade moves on to
    // the next state of the state it was told it belongs to. The class holds that name as a const
    // char*, which suits a literal, as it lasts for the whole program.
    states.SetScreen("FadeIn", std::make_unique<CFadeScreen>("FadeIn", false));
    states.SetScreen("FadeOut", std::make_unique<CFadeScreen>("FadeOut", true));
    // Three separate objects of one class: the constant selects the cut scene, and no member data
    // is shared between them.
    states.SetScreen("StoryBoard", std::make_unique<CCutSceneScreen>(kStoryBoardCutScene));
    states.SetScreen("Ep1Intro", std::make_unique<CCutSceneScreen>(kEp1IntroCutScene));
    states.SetScreen("PrologueOutro", std::make_unique<CCutSceneScreen>(kPrologueOutroCutScene));
    states.SetScreen("PlayerDead", std::make_unique<CPlayerDeadScreen>());
    // The plain sheet class serves both the continue and the statistics screens, each described by
    // its constant.
    states.SetScreen("LoadSave", std::make_unique<CSheetScreen>(kContinueSheetScreen));
    states.SetScreen("GameEndStatistics", std::make_unique<CSheetScreen>(kStatisticsSheetScreen));
    states.SetScreen("Leaderboards", std::make_unique<CLeaderboardsScreen>());
    states.SetScreen("YesNoState", std::make_unique<CYesNoScreen>());
    states.SetScreen("Credits", std::make_unique<CCreditsScreen>());
    states.SetScreen("GameRuntime", std::make_unique<CGameRuntimeScreen>());
    states.SetScreen("InGameMenu", std::make_unique<CInGameMenuScreen>());
    states.SetScreen("InGameMenuPanel", std::make_unique<CPanelMenuScreen>());
    states.SetScreen("WorldMap", std::make_unique<CWorldMapScreen>());
    states.SetScreen("Quests", std::make_unique<CQuestsScreen>());
    states.SetScreen("Journal", std::make_unique<CJournalScreen>());
    states.SetScreen("Achievements", std::make_unique<CAchievementsScreen>());
    // The sell window needs no class of its own; the generic window screen is given its
    // description.
    states.SetScreen("ExchangeSell", std::make_unique<CWindowScreen>(kExchangeSellWindow));
    states.SetScreen("Dialog", std::make_unique<CDialogScreen>());
    states.SetScreen("Inventory", std::make_unique<CInventoryScreen>());
    states.SetScreen("Console", std::make_unique<CConsoleScreen>());
    states.SetScreen("SubwayEntrance", std::make_unique<CSubwayEntranceScreen>());
    states.SetScreen("CharacterInfo", std::make_unique<CCharacterInfoScreen>());
    states.SetScreen("Doctrines", std::make_unique<CDoctrinesScreen>());
}

}
