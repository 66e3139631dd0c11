/*
 * Hands the two GUI set-up steps to the game manager's GUI callback and turns the remaining steps
 * into calls of Note. A step calls Note once for each part it would have worked on, and the
 * `noted` set drops repeats across all steps of this object. Which step reports a part therefore
 * depends on which one runs first.
 */
#include "game/module/AbsentRPGParts.h"

#include "game/GameManager.h"
#include "game/gui/GUICallback.h"

#include <Core/Log.h>

namespace Ashgrave
{

namespace
{

// Note tells parts apart by this text, so the steps share these constants; a second spelling of a
// part would get a log line of its own.
const char* const kAbsentMaps = "the map and minimap";
const char* const kAbsentPartsHud = "the HUD";
const char* const kAbsentWorldMapWindow = "the world map window";
const char* const kAbsentCharacter = "the character window";
const char* const kAbsentQuests = "the quests";
const char* const kAbsentJournal = "the journal";
const char* const kAbsentAchievements = "the achievements";
const char* const kAbsentParty = "the party list";

}

CAbsentRPGParts::CAbsentRPGParts() = default;
CAbsentRPGParts::~CAbsentRPGParts() = default;

void CAbsentRPGParts::Note(const char* part)
{
    // insert gives false for a part already in the set, so Update can call this on every run
    // without filling the log.
    if (!noted.insert(part).second)
        return;
    if (Core::ILog* log = GetRPGGameManager().GetGameLog())
        log->Write(std::string("Not in the game yet, so its steps do nothing: ") + part + "\n", Core::LMT_INFO);
}

void CAbsentRPGParts::LoadGUIFonts() { GetRPGGameManager().GetGUICallback().LoadGUIFonts(); }
void CAbsentRPGParts::SetupGUI() { GetRPGGameManager().GetGUICallback().SetupGUI(); }

void CAbsentRPGParts::Initialize()
{
    Note(kAbsentMaps);
    Note(kAbsentPartsHud);
    Note(kAbsentWorldMapWindow);
    Note(kAbsentCharacter);
}

void CAbsentRPGParts::OnSceneLoaded(const std::string&)
{
    Note(kAbsentQuests);
    Note(kAbsentJournal);
    // After Initialize this part is already in the set, so the first loaded scene adds three
    // lines, not four.
    Note(kAbsentWorldMapWindow);
    Note(kAbsentAchievements);
}

void CAbsentRPGParts::SetCurrentLocation(const std::string&) { Note(kAbsentWorldMapWindow); }
void CAbsentRPGParts::PrepareForScene() { Note(kAbsentMaps); }

void CAbsentRPGParts::LoadSceneSettings() { Note(kAbsentMaps); }
void CAbsentRPGParts::OnGameStartedHook() { Note(kAbsentQuests); }

void CAbsentRPGParts::OnSceneUnloaded()
{
    Note(kAbsentPartsHud);
    Note(kAbsentMaps);
    Note(kAbsentQuests);
    Note(kAbsentParty);
}

void CAbsentRPGParts::PrepareSceneLoad()
{
    Note(kAbsentMaps);
    Note(kAbsentQuests);
    Note(kAbsentParty);
    Note(kAbsentWorldMapWindow);
}

void CAbsentRPGParts::EndGame()
{
    Note(kAbsentMaps);
    Note(kAbsentWorldMapWindow);
}

void CAbsentRPGParts::Update(std::uint64_t)
{
    Note(kAbsentMaps);
    Note(kAbsentQuests);
    Note(kAbsentPartsHud);
    Note(kAbsentWorldMapWindow);
}

}
