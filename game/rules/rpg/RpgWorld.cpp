/*
 * Answers the rules' calls to the scene, the HUD, the quests and the party when none of these
 * partners exists. Each call passes the name of its partner to Note and then returns null, 0 or
 * false, or simply returns, so that the rules run on without testing for a scene first. Note keeps
 * a set of the names it has met and logs a name only once, which keeps calls repeated during play
 * from flooding the log. The arguments of the calls are ignored.
 */
#include "game/rules/rpg/RpgWorld.h"

#include "game/base/GameLog.h"

#include <Core/Log.h>

namespace Ashgrave
{

namespace
{

// These texts serve both as the wording of the log line and as the key by which Note tells
// partners apart, so changing a text also changes which calls share a line.
const char* const kAbsentScene = "the scene's player and party";
const char* const kEventsQuestManager = "the quest manager";
const char* const kEventsDialogWindow = "the dialog window";
const char* const kEventsGameMode = "the game mode";
const char* const kEventsHud = "the HUD messages of game events";
const char* const kEventsTargetPanel = "the HUD's target panel";
const char* const kEventsEffects = "the effects of game events";
const char* const kEventsMinimap = "the minimap";
const char* const kEventsSpawners = "the scene's enemy spawners";
const char* const kEventsParty = "the party list";

}

void CAbsentRpgWorld::Note(const char* partner)
{
    // The set compares the text, not the pointer, so two constants with equal wording count as one
    // partner. The name is entered before the log is asked for; a partner first reached while
    // there is no log gets no line later from this object.
    if (!noted.insert(partner).second)
        return;
    if (Core::ILog* log = GameLog())
        log->Write(std::string("Not in the game yet, so the role-playing rules skip it: ") + partner + "\n",
                   Core::LMT_INFO);
}

IRpgUnit* CAbsentRpgWorld::GetPlayerUnit()
{
    Note(kAbsentScene);
    return nullptr;
}

int CAbsentRpgWorld::GetUnitCount()
{
    Note(kAbsentScene);
    // A count of 0 keeps a loop over the unit list from asking GetUnitAt for anything.
    return 0;
}

IRpgUnit* CAbsentRpgWorld::GetUnitAt(int)
{
    Note(kAbsentScene);
    return nullptr;
}

// --- levels, rewards and the HUD's level display -----------------------------

namespace
{

// The level, health, stamina, notice, flash and portrait calls share this name, so whichever comes
// first writes the line and the others stay quiet.
const char* const kAbsentHudDisplay = "the HUD's level, health and stamina display";
const char* const kAbsentEffects = "the scene's effects";
const char* const kAbsentUnitFlags = "the units' resistant flag";

}

void CAbsentRpgWorld::SetPlayerLevel(std::int16_t) { Note(kAbsentHudDisplay); }

void CAbsentRpgWorld::SetPartyMemberLevel(IRpgUnit*, std::int16_t) { Note(kAbsentHudDisplay); }

void CAbsentRpgWorld::ShowHealth(float, float) { Note(kAbsentHudDisplay); }

void CAbsentRpgWorld::ShowStamina(float, float) { Note(kAbsentHudDisplay); }

void CAbsentRpgWorld::ShowPartyMemberHealth(IRpgUnit*, float, float) { Note(kAbsentHudDisplay); }

void CAbsentRpgWorld::ShowLevelMessage(int, const std::string&) { Note(kAbsentHudDisplay); }

void CAbsentRpgWorld::ShowPromotionNotice(const std::string&, const std::string&) { Note(kAbsentHudDisplay); }

void CAbsentRpgWorld::StartLevelUpFlash() { Note(kAbsentHudDisplay); }

void CAbsentRpgWorld::PulseAvatarBorder(bool) { Note(kAbsentHudDisplay); }

void CAbsentRpgWorld::SpawnLevelUpEffect(int) { Note(kAbsentEffects); }

bool CAbsentRpgWorld::IsResistant(IRpgUnit*)
{
    Note(kAbsentUnitFlags);
    return false;
}

// --- doctrines and the HUD's doctrine icons ----------------------------------

namespace
{

const char* const kAbsentDoctrineIcons = "the HUD's doctrine icons";
const char* const kAbsentDoctrineTrace = "the scene's doctrine trace";
const char* const kAbsentTeammatesCommand = "the teammates' command";
// Has the same wording as kEventsParty, so the count of conscious members and the party's best
// values produce one log line between them.
const char* const kAbsentPartyList = "the party list";
const char* const kAbsentTeammateFields = "the units' teammate fields";

}

void CAbsentRpgWorld::SetDoctrineIcon(int, const std::string&, const std::string&, bool)
{
    Note(kAbsentDoctrineIcons);
}

void CAbsentRpgWorld::SetDoctrineIconProgress(int, float) { Note(kAbsentDoctrineIcons); }

bool CAbsentRpgWorld::IsDoctrineTraceOn()
{
    Note(kAbsentDoctrineTrace);
    return false;
}

int CAbsentRpgWorld::GetTeammatesCommand()
{
    Note(kAbsentTeammatesCommand);
    // 0 stands for no command, so no rule that waits for Attack, Hold or Regroup sees its order
    // given.
    return 0;
}

int CAbsentRpgWorld::CountConsciousPartyMembers()
{
    Note(kAbsentPartyList);
    return 0;
}

bool CAbsentRpgWorld::IsPlayerControlled(IRpgUnit&)
{
    Note(kAbsentTeammateFields);
    return false;
}

void CAbsentRpgWorld::AddTeammateBonus(IRpgUnit&, int, float) { Note(kAbsentTeammateFields); }

void CAbsentRpgWorld::ResetTeammateBonuses(IRpgUnit&) { Note(kAbsentTeammateFields); }

// --- game events, experience, trade and achievements -------------------------

void CAbsentRpgWorld::PassEventToQuestManager(const CGameEvent&) { Note(kEventsQuestManager); }

void CAbsentRpgWorld::PassEventToDialogWindow(const CGameEvent&) { Note(kEventsDialogWindow); }

void CAbsentRpgWorld::PassEventToGameMode(const CGameEvent&) { Note(kEventsGameMode); }

void CAbsentRpgWorld::ShowEventMessage(int, const std::string&) { Note(kEventsHud); }

void CAbsentRpgWorld::PostServiceNotice(const std::string&) { Note(kEventsHud); }

void CAbsentRpgWorld::AnnounceService(const std::string&, int, const std::string&) { Note(kEventsHud); }

void CAbsentRpgWorld::StartEventEffect(int) { Note(kEventsEffects); }

void CAbsentRpgWorld::ShowTargetInfo(const std::string&, const std::string&, int, float, float, int, bool)
{
    Note(kEventsTargetPanel);
}

void CAbsentRpgWorld::SetMinimapKindVisible(int, bool) { Note(kEventsMinimap); }

void CAbsentRpgWorld::ApplyEnemySpawnerTemplate(const std::string&) { Note(kEventsSpawners); }

int CAbsentRpgWorld::GetPartyBestSkillLevel(int)
{
    // The best values answer 0, the same as for a game without a party, so they add nothing to a
    // sum they enter.
    Note(kEventsParty);
    return 0;
}

int CAbsentRpgWorld::GetPartyBestPrimaryValue(int)
{
    Note(kEventsParty);
    return 0;
}

float CAbsentRpgWorld::GetPartyBestBonus(const std::string&)
{
    Note(kEventsParty);
    return 0.0f;
}

bool CAbsentRpgWorld::IsQuestActive(const std::string&)
{
    Note(kEventsQuestManager);
    return false;
}

void CAbsentRpgWorld::GenerateRandomQuest(int, const std::string&) { Note(kEventsQuestManager); }

}
