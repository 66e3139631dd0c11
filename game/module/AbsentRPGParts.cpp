#include "module/AbsentRPGParts.h"

#include "GameManager.h"

#include <Core/Log.h>

namespace Ashgrave
{

namespace
{

const char* const kGuiCallback = "the game's GUI callback";
const char* const kMaps = "the map and the minimap";
const char* const kHud = "the HUD";
const char* const kWorldMapWindow = "the world map window";
const char* const kCharacter = "the character window";
const char* const kQuests = "the quests";
const char* const kJournal = "the journal";
const char* const kAchievements = "the achievements";
const char* const kParty = "the party list";

}

CAbsentRPGParts::CAbsentRPGParts() = default;
CAbsentRPGParts::~CAbsentRPGParts() = default;

void CAbsentRPGParts::Note(const char* part)
{
    if (!noted.insert(part).second)
        return;
    if (Core::ILog* log = GetRPGGameManager().GetGameLog())
        log->Write(std::string("The game has no ") + part + " yet: its steps do nothing\n", Core::LMT_INFO);
}

void CAbsentRPGParts::LoadGUIFonts() { Note(kGuiCallback); }
void CAbsentRPGParts::SetupGUI() { Note(kGuiCallback); }

void CAbsentRPGParts::Initialize()
{
    Note(kMaps);
    Note(kHud);
    Note(kWorldMapWindow);
    Note(kCharacter);
}

void CAbsentRPGParts::OnSceneLoaded(const std::string&)
{
    Note(kQuests);
    Note(kJournal);
    Note(kWorldMapWindow);
    Note(kAchievements);
}

void CAbsentRPGParts::SetCurrentLocation(const std::string&) { Note(kWorldMapWindow); }
void CAbsentRPGParts::PrepareForScene() { Note(kMaps); }

void CAbsentRPGParts::LoadSceneSettings() { Note(kMaps); }
void CAbsentRPGParts::OnGameStartedHook() { Note(kQuests); }

void CAbsentRPGParts::OnSceneUnloaded()
{
    Note(kHud);
    Note(kMaps);
    Note(kQuests);
    Note(kParty);
}

void CAbsentRPGParts::PrepareSceneLoad()
{
    Note(kMaps);
    Note(kQuests);
    Note(kParty);
    Note(kWorldMapWindow);
}

void CAbsentRPGParts::EndGame()
{
    Note(kMaps);
    Note(kWorldMapWindow);
}

void CAbsentRPGParts::Update(std::uint64_t)
{
    Note(kMaps);
    Note(kQuests);
    Note(kHud);
    Note(kWorldMapWindow);
}

}
