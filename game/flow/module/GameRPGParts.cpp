/*
 * Turns the scene-flow steps into calls on shared game objects: the GUI callback, the maps, the
 * quest manager, the journal and the party list. The one piece of state held here is the location
 * name, which SetCurrentLocation stores and PrepareForScene reads, so the name has to be set
 * first. The scene is looked up again at each step that needs it, and steps on the quests are
 * skipped while there is no quest manager.
 */
#include "game/flow/module/GameRPGParts.h"

#include "game/flow/GameManager.h"
#include "game/world/actors/ActorScene.h"
#include "game/world/inventory/PartyList.h"
#include "game/screens/gui/GUICallback.h"
#include "game/world/quests/JournalManager.h"
#include "game/world/quests/QuestManager.h"
#include "game/screens/windows/GameMaps.h"

namespace Ashgrave
{

namespace
{

/// The maps' side of the current scene; null without a scene actor.
IMinimapScene* CurrentMapsScene()
{
    // A missing scene and a scene of another type both fail the cast, so either way the caller
    // gets null.
    auto* scene = dynamic_cast<CActorScene*>(GetRPGGameManager().GetCurrentScene());
    return scene != nullptr ? &scene->GetSceneMaps() : nullptr;
}

/// The quest manager lets the scene's quests go.
void ClearQuests()
{
    if (CQuestManager* quests = QuestManager())
        quests->Clear();
}

}

CGameRPGParts::CGameRPGParts() = default;
CGameRPGParts::~CGameRPGParts() = default;

void CGameRPGParts::LoadGUIFonts() { GetRPGGameManager().GetGUICallback().LoadGUIFonts(); }
void CGameRPGParts::SetupGUI() { GetRPGGameManager().GetGUICallback().SetupGUI(); }

void CGameRPGParts::Initialize()
{
    GameMaps().CreateWindows(&GetRPGGameManager().GetGUICallback());
}

void CGameRPGParts::OnSceneLoaded(const std::string&)
{
    // The maps learn just whether a scene exists; the name passed in is not used.
    GameMaps().OnSceneLoaded(GetRPGGameManager().GetCurrentScene() != nullptr);
    if (CQuestManager* quests = QuestManager())
        quests->InitQuestManager();
    GameJournal().InitJournal();
}

void CGameRPGParts::SetCurrentLocation(const std::string& sceneName) { locationScene = sceneName; }
void CGameRPGParts::PrepareForScene() { GameMaps().PrepareForScene(locationScene, CurrentMapsScene()); }

void CGameRPGParts::LoadSceneSettings() { GameMaps().LoadSceneSettings(CurrentMapsScene()); }
void CGameRPGParts::OnGameStartedHook()
{
    if (CQuestManager* quests = QuestManager())
        quests->FillQuestBoard(true);
}

void CGameRPGParts::OnSceneUnloaded()
{
    GameMaps().Release();
    ClearQuests();
    // The party list points at the scene's units, which go with it.
    GetPartyList().Clear();
}

void CGameRPGParts::PrepareSceneLoad()
{
    GameMaps().Reset();
    ClearQuests();
    // The party list points at the scene's units, which go with it.
    GetPartyList().Clear();
}

// Unlike PrepareSceneLoad, this leaves the quests and the party list as they are.
void CGameRPGParts::EndGame() { GameMaps().Reset(); }

void CGameRPGParts::Update(std::uint64_t elapsedMilliseconds)
{
    GameMaps().Update(static_cast<std::int64_t>(elapsedMilliseconds));
    // The quests take a signed 32-bit step, so the elapsed time must not exceed 2147483647 ms.
    if (CQuestManager* quests = QuestManager())
        quests->Update(static_cast<std::int32_t>(elapsedMilliseconds));
}

}
