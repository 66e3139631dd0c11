/*
 * Drives the maps and the journal from the game's steps and notes the parts that have no code
 * behind them. The scene name travels in two steps: SetCurrentLocation keeps it and
 * PrepareForScene hands it to the maps, so the first must run before the second. Map steps that
 * need the scene look it up anew through CurrentMapsScene.
 */
#include "game/module/GameRPGParts.h"

#include "game/GameManager.h"
#include "game/actors/ActorScene.h"
#include "game/gui/GUICallback.h"
#include "game/quests/JournalManager.h"
#include "game/world/GameMaps.h"

#include <Core/Log.h>

namespace Ashgrave
{

namespace
{

const char* const kAbsentCharacter = "the character window";
const char* const kAbsentQuests = "the quests";
const char* const kAbsentAchievements = "the achievements";
const char* const kAbsentParty = "the party list";

/// The maps' side of the current scene; null without a scene actor.
IMinimapScene* CurrentMapsScene()
{
    // dynamic_cast gives null both when there is no scene and when the scene is of another class,
    // so one test covers both. The result points into the scene actor and is not kept here.
    auto* scene = dynamic_cast<CActorScene*>(GetRPGGameManager().GetCurrentScene());
    return scene != nullptr ? &scene->GetSceneMaps() : nullptr;
}

}

CGameRPGParts::CGameRPGParts() = default;
CGameRPGParts::~CGameRPGParts() = default;

void CGameRPGParts::Note(const char* part)
{
    // The quests are noted by five steps, Update among them, yet insert succeeds only once, so
    // they get a single line.
    if (!noted.insert(part).second)
        return;
    if (Core::ILog* log = GetRPGGameManager().GetGameLog())
        log->Write(std::string("Not in the game yet, so its steps do nothing: ") + part + "\n", Core::LMT_INFO);
}

void CGameRPGParts::LoadGUIFonts() { GetRPGGameManager().GetGUICallback().LoadGUIFonts(); }
void CGameRPGParts::SetupGUI() { GetRPGGameManager().GetGUICallback().SetupGUI(); }

void CGameRPGParts::Initialize()
{
    GameMaps().CreateWindows(&GetRPGGameManager().GetGUICallback());
    Note(kAbsentCharacter);
}

void CGameRPGParts::OnSceneLoaded(const std::string&)
{
    Note(kAbsentQuests);
    GameJournal().InitJournal();
    Note(kAbsentAchievements);
}

// Only stores the name; the maps see it at the next PrepareForScene.
void CGameRPGParts::SetCurrentLocation(const std::string& sceneName) { locationScene = sceneName; }
void CGameRPGParts::PrepareForScene() { GameMaps().PrepareForScene(locationScene, CurrentMapsScene()); }

void CGameRPGParts::LoadSceneSettings() { GameMaps().LoadSceneSettings(CurrentMapsScene()); }
void CGameRPGParts::OnGameStartedHook() { Note(kAbsentQuests); }

void CGameRPGParts::OnSceneUnloaded()
{
    GameMaps().Release();
    Note(kAbsentQuests);
    Note(kAbsentParty);
}

void CGameRPGParts::PrepareSceneLoad()
{
    GameMaps().Reset();
    Note(kAbsentQuests);
    Note(kAbsentParty);
}

void CGameRPGParts::EndGame() { GameMaps().Reset(); }

void CGameRPGParts::Update(std::uint64_t elapsedMilliseconds)
{
    // The maps take a signed count, hence the explicit cast of the unsigned milliseconds.
    GameMaps().Update(static_cast<std::int64_t>(elapsedMilliseconds));
    Note(kAbsentQuests);
}

}
