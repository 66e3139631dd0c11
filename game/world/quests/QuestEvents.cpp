// The quests' event texts: the quest designer's scripting. Each text names
// a kind and up to two parameters; the kind table below says, once per kind,
// what its event does. Every effect on the game goes through the quests'
// world (QuestWorld.h), the game events through the rules' dispatch.

#include "game/world/quests/QuestEvents.h"

#include "game/base/GameLog.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestWorld.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/base/text/TextFunctions.h"

#include <Core/CoreException.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>
#include <Core/os/Paths.h>

#include <cctype>
#include <cmath>
#include <cstddef>
#include <vector>

namespace Ashgrave
{

// The kinds' actions carry the names of their effects, which other sources
// use too: they keep to a namespace of their own.
namespace QuestEventTexts
{
namespace
{

/// One event text taken apart: its kind's number and its two parameters.
struct SEventText
{
    int kind = 0;
    std::string p1;
    std::string p2;
};

/// What an event of a kind does.
typedef void (*EventAction)(CQuest& quest, const SEventText& event);

/// One quest-event kind: its number, its name in the template files and its
/// action (null: the game raises that event by itself; as a quest event it does nothing).
struct SQuestEventKind
{
    int number;
    const char* name;
    EventAction action;
};

// --- reading the parameters ---------------------------------------------------------------

/// The longest number text the dialog-line, item, serum and stage events
/// read: a longer parameter counts by its first seven characters.
const std::size_t kShortNumberLength = 7;
/// The most pieces one item event may add: each piece the inventory cannot
/// hold is dropped at the player's feet as an actor of its own.
const long long kMaxEventItems = 1000;
/// The highest level a created teammate may start at.
const long long kMaxTeammateLevel = 100;

/// The integer the text starts with, as the C library's atoi reads it (saturating).
int Integer(const std::string& text) { return Core::PropertyText::ToInteger<int>(text); }

/// The integer of the first seven characters of the text.
int ShortInteger(const std::string& text) { return Integer(text.substr(0, kShortNumberLength)); }

/// The text in lower case, character by character.
std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

/// Writes a warning of a quest's event to the game's log.
void WarnEvent(const CQuest& quest, const std::string& what)
{
    if (Core::ILog* log = GameLog())
        log->Write("The quest \"" + quest.GetName() + "\" skips an event: " + what + "\n", Core::LMT_WARNING);
}

/// The float the text starts with, as atof reads it; false (with a warning)
/// when it is no finite number, which no place, time or duration can take.
bool FiniteFloat(const CQuest& quest, const std::string& text, float& value)
{
    value = Core::PropertyText::ToFloating<float>(text);
    if (std::isfinite(value))
        return true;
    WarnEvent(quest, "\"" + text + "\" is not a finite number");
    return false;
}

/// The file name the quest data gives, when it names a file of that folder
/// and no other; an empty name (no file) stays empty, another is refused with a warning.
bool SafeFileName(const CQuest& quest, const std::string& name)
{
    if (Core::Os::IsSafeName(name))
        return true;
    if (!name.empty())
        WarnEvent(quest, "the file name \"" + name + "\" may not leave its folder");
    return false;
}

/// The text of the ".jrn" file of that name in the folder of the common
/// data; empty for a missing file or a refused name.
std::string ReadEventText(const CQuest& quest, const char* folder, const std::string& name)
{
    if (!SafeFileName(quest, name))
        return std::string();
    return QuestWorld().ReadProjectText(std::string("../Common/") + folder + "/" + name + ".jrn");
}

/// The text before the first `separator` and the text after it; without
/// one, the whole text, and `after` stays as it was.
void SplitAt(const std::string& text, const std::string& separator, std::string& before, std::string& after)
{
    const std::string::size_type at = text.find(separator);
    before = text.substr(0, at);
    if (at != std::string::npos)
        after = text.substr(at + separator.size());
}

// --- game events of the kind's own number ----------------------------------------------------

void Dispatch(const CGameEvent& event) { RpgGame().DispatchGameEvent(&event); }

void RaiseNothing(CQuest&, const SEventText& e) { Dispatch(CGameEvent(e.kind)); }

void RaiseNumber(CQuest&, const SEventText& e) { Dispatch(CGameEvent::Value(e.kind, ShortInteger(e.p1))); }

void RaiseName(CQuest&, const SEventText& e) { Dispatch(CGameEvent::Named(e.kind, e.p1)); }

void RaiseTwoTexts(CQuest&, const SEventText& e) { Dispatch(CGameEvent::TwoTexts(e.kind, e.p1, e.p2)); }

void RaiseItems(CQuest& quest, const SEventText& e)
{
    int count = ShortInteger(e.p2);
    try
    {
        // Only adding makes pieces; a removal of more than there are takes what there is.
        if (e.kind == GAME_EVENT_ADD_ITEMS)
            count = Core::ValueGuard::CheckCount(count, kMaxEventItems, "Ashgrave::CQuest::RunEvent::Add items");
    }
    catch (const Core::CCoreException& refusal)
    {
        WarnEvent(quest, refusal.GetDescription());
        return;
    }
    Dispatch(CGameEvent::NamedValue(e.kind, e.p1, count));
}

void RaiseMinimap(CQuest&, const SEventText& e)
{
    const int category = MinimapCategoryFromName(e.p1);
    if (category >= 0)
        Dispatch(CGameEvent::Value(e.kind, category));
}

// --- journal, hints and texts ------------------------------------------------------------------

void AddJournalEntry(CQuest& quest, const SEventText& e)
{
    QuestWorld().AddJournalEntry(e.p1, ReadEventText(quest, "Journal/Entries", e.p2));
}

void AddInfoEntry(CQuest& quest, const SEventText& e)
{
    QuestWorld().AddInfoEntry(e.p1, ReadEventText(quest, "Journal/Notes", e.p2));
}

void SelectJournalEntry(CQuest&, const SEventText& e) { QuestWorld().SelectJournalEntry(e.p1); }

void SelectInfoEntry(CQuest&, const SEventText& e) { QuestWorld().SelectInfoEntry(e.p1); }

/// How long an event's hint stays open, in seconds.
const float kHintSeconds = 15.0f;

void AddHint(CQuest& quest, const SEventText& e)
{
    QuestWorld().AddHint(e.p1, ReadEventText(quest, "Hints", e.p2), kHintSeconds, true);
}

void PlayHintSound(CQuest&, const SEventText& e) { QuestWorld().SetHintSound(Lower(e.p1) == "true"); }

void GameInfo(CQuest&, const SEventText& e)
{
    const std::string where = Lower(e.p2);
    if (where == "help")
        QuestWorld().PostQuestNotice(e.p1);
    else if (where == "big")
        QuestWorld().PostLogText(e.p1, 0);
    else
        QuestWorld().PostNotice(e.p1);
}

void AddSubtitle(CQuest& quest, const SEventText& e)
{
    const std::string file = ReadEventText(quest, "Discussions", e.p1);
    std::string title;
    std::string rest = file;
    SplitAt(file, "$", title, rest);
    std::string journal;
    for (std::string::size_type mark = rest.find('#'); mark != std::string::npos; mark = rest.find('#'))
    {
        journal += quest.BuildSubtitleText(rest.substr(0, mark)) + "\n \n";
        rest.erase(0, mark + 1);
    }
    QuestWorld().AddInfoEntry(title, journal);
}

/// Where the fade-in's storyboard pieces end.
const std::string kStoryboardPieceEnd = "###";

void ShowStoryboard(CQuest& quest, const SEventText& e)
{
    std::string title;
    std::string nextScene;
    SplitAt(e.p1, "#", title, nextScene);
    if (!nextScene.empty() && !SafeFileName(quest, nextScene))
        nextScene.clear();
    std::vector<std::string> lines;
    std::string rest = ReadEventText(quest, "Storyboard", e.p2);
    for (std::string::size_type end = rest.find(kStoryboardPieceEnd); end != std::string::npos;
         end = rest.find(kStoryboardPieceEnd))
    {
        lines.push_back(DecodeLineBreaks(rest.substr(0, end)));
        rest.erase(0, end + kStoryboardPieceEnd.size());
    }
    QuestWorld().ShowStoryboard(title, nextScene, lines);
}

// --- fades --------------------------------------------------------------------------------------

/// A fade's length when the event names none, in seconds.
const float kDefaultFadeSeconds = 5.0f;

/// Whether the parameter is left out: empty or a single blank.
bool LeftOut(const std::string& text) { return text.empty() || text == " "; }

void StartFade(CQuest& quest, const SEventText& e)
{
    std::string sound = LeftOut(e.p2) ? std::string() : e.p2;
    if (!sound.empty() && !SafeFileName(quest, sound))
        sound.clear();
    float seconds = kDefaultFadeSeconds;
    if (!LeftOut(e.p1) && !FiniteFloat(quest, e.p1, seconds))
        return;
    QuestWorld().StartFade(e.kind == 41, sound, seconds);
}

// --- scene, time and camera ------------------------------------------------------------------------

void SetSeason(CQuest&, const SEventText& e) { QuestWorld().SetSeason(e.p1); }

void SetPreset(CQuest&, const SEventText& e) { QuestWorld().SetWeatherPreset(e.p1); }

void SetTime(CQuest&, const SEventText& e) { QuestWorld().SetTimeOfDay(Integer(e.p1)); }

void ScaleTime(CQuest& quest, const SEventText& e)
{
    float factor = 0.0f;
    if (FiniteFloat(quest, e.p1, factor))
        QuestWorld().SetTimeFactor(factor);
}

void ShowFog(CQuest&, const SEventText&) { QuestWorld().RevealMaps(); }

/// How far one zoom event moves the bird's-eye camera.
const float kEventZoom = 500.0f;
/// How fast the bird's-eye camera turns by itself.
const float kEventAutoTurnSpeed = 25.0f;

void ZoomCamera(CQuest&, const SEventText& e)
{
    QuestWorld().ZoomCamera(Lower(e.p1) == "in" ? kEventZoom : -kEventZoom);
}

void CameraRotation(CQuest&, const SEventText& e)
{
    if (Lower(e.p1) == "on")
        QuestWorld().StartCameraAutoTurn(kEventAutoTurnSpeed);
    else
        QuestWorld().StopCameraAutoTurn();
}

void SaveGame(CQuest&, const SEventText&) { QuestWorld().SaveGame(); }

void InsideShop(CQuest&, const SEventText& e) { QuestWorld().SetInsideShop(Lower(e.p1) == "true"); }

void GoonsAreEnemies(CQuest&, const SEventText& e) { QuestWorld().SetGoonsAreEnemies(Lower(e.p1) == "true"); }

void GoonsAreEnemiesConfirm(CQuest&, const SEventText&) { QuestWorld().AskGoonsAreEnemies(); }

void ReviveTeammates(CQuest&, const SEventText&) { QuestWorld().ReviveAllUnits(); }

void ExplodeObject(CQuest&, const SEventText& e) { QuestWorld().ExplodeObject(e.p1); }

void ActivateObstacle(CQuest&, const SEventText& e)
{
    QuestWorld().ActivateEnforcedArea(e.p1, Lower(e.p2) == "true");
}

void ActivateTank(CQuest&, const SEventText& e) { QuestWorld().SetTankCanShoot(e.p1, Lower(e.p2) == "true"); }

void ShowHideNode(CQuest&, const SEventText& e) { QuestWorld().ShowNodes(e.p1, Lower(e.p2) == "show"); }

// --- the player and the units --------------------------------------------------------------------

void PlayerCanRun(CQuest&, const SEventText& e) { QuestWorld().SetPlayerCanRun(Lower(e.p1) == "true"); }

void SetTeammatesControl(CQuest&, const SEventText& e)
{
    QuestWorld().SetPlayerTeammatesControl(Lower(e.p1) == "true");
}

void SetAcceptInput(CQuest&, const SEventText& e) { QuestWorld().SetPlayerAcceptInput(Lower(e.p1) == "true"); }

// The symbol's switch is compared as written: "ON" switches it off.
void SetNpcInfoSymbol(CQuest&, const SEventText& e) { QuestWorld().SetNpcInfoSymbol(e.p1, e.p2 == "on"); }

void ActivateRelatedNpc(CQuest&, const SEventText& e)
{
    IQuestManagerLinks* manager = QuestWorld().GetQuestManager();
    if (manager == nullptr)
        return;
    const std::string end = Lower(e.p2);
    if (end == "start")
    {
        if (CQuest* waiting = manager->FindQuest(e.p1, RPG_QUEST_STATE_WAITING))
            waiting->RelatedNpcStartActive = 1;
    }
    else if (end == "end")
    {
        if (CQuest* active = manager->FindQuest(e.p1, RPG_QUEST_STATE_ACTIVE))
            active->RelatedNpcEndActive = 1;
    }
}

/// The teammates' order of the word (1 attack, 2 hold, 3 regroup); 0 for another word.
int TeammateOrder(const std::string& word)
{
    if (word == "attack")
        return 1;
    if (word == "hold")
        return 2;
    if (word == "regroup")
        return 3;
    return 0;
}

void TeammateCommand(CQuest&, const SEventText& e)
{
    const int order = TeammateOrder(e.p2);
    if (order == 0)
        return;
    if (e.p1 == "all")
        QuestWorld().OrderAllTeammates(order);
    else
        QuestWorld().OrderTeammate(e.p1, order);
}

/// How far apart, along x, the event places the teammates.
const float kTeammateSpacing = 0.5f;

/// The active teammates in a row from (x + 0.5, z), put there or walking.
void PlaceTeammates(CQuest& quest, const SEventText& e, bool walk)
{
    float x = 0.0f;
    float z = 0.0f;
    if (!FiniteFloat(quest, e.p1, x) || !FiniteFloat(quest, e.p2, z))
        return;
    const int count = QuestWorld().CountActiveTeammates();
    for (int index = 0; index < count; ++index)
        QuestWorld().PlaceActiveTeammate(index, x + kTeammateSpacing * static_cast<float>(index + 1), z, walk);
}

void MoveTeammates(CQuest& quest, const SEventText& e) { PlaceTeammates(quest, e, false); }

void TravelTeammates(CQuest& quest, const SEventText& e) { PlaceTeammates(quest, e, true); }

void MoveTeammatesFromShop(CQuest& quest, const SEventText& e)
{
    if (QuestWorld().IsInsideShop())
        PlaceTeammates(quest, e, false);
}

void MoveUnit(CQuest& quest, const SEventText& e)
{
    // "<x>#<z>": a part left out, or the whole place without "#", is 0.
    float x = 0.0f;
    float z = 0.0f;
    const std::string::size_type mark = e.p2.find('#');
    if (mark != std::string::npos &&
        (!FiniteFloat(quest, e.p2.substr(0, mark), x) || !FiniteFloat(quest, e.p2.substr(mark + 1), z)))
        return;
    if (e.p1 == "player")
        QuestWorld().RelocatePlayer(x, z);
    else
        QuestWorld().PlaceUnit(e.p1, x, z);
}

void MoveUnitFromShop(CQuest& quest, const SEventText& e)
{
    if (QuestWorld().IsInsideShop())
        MoveUnit(quest, e);
}

void ShowHideUnit(CQuest&, const SEventText& e)
{
    const bool show = Lower(e.p2) == "show";
    if (e.p1 == "player")
        QuestWorld().SetPlayerVisible(show);
    else
        QuestWorld().SetUnitVisible(e.p1, show);
}

void ValidateUnit(CQuest&, const SEventText& e) { QuestWorld().SetUnitValid(e.p1, Lower(e.p2) == "true"); }

void CreateTeammate(CQuest& quest, const SEventText& e)
{
    int level = 0;
    try
    {
        level = Core::ValueGuard::CheckCount(Integer(e.p2), kMaxTeammateLevel,
                                             "Ashgrave::CQuest::RunEvent::Create teammate");
    }
    catch (const Core::CCoreException& refusal)
    {
        WarnEvent(quest, refusal.GetDescription());
        return;
    }
    QuestWorld().CreateTeammateSpawner(e.p1, level, true);
}

// --- the kinds ------------------------------------------------------------------------------------

// Kinds without an action are events the game raises by itself (and "SH
// attacked"); "Adjust music volume" is handed to the music player, whose
// volume follows the player's settings alone, so it does nothing either.
const SQuestEventKind kQuestEventKinds[] = {
    {0, "None", nullptr},
    {1, "Enter location", nullptr},
    {2, "Location exit", nullptr},
    {3, "Kill enemy", nullptr},
    {4, "Finish quest", nullptr},
    {5, "Pickup item", nullptr},
    {6, "Add/remove doctrine", nullptr},
    {7, "Select dialog line", nullptr},
    {8, "Convert blood to serum", nullptr},
    {10, "Enchant ammo", nullptr},
    {11, "Heal using serum", nullptr},
    {12, "Defend area wave start", nullptr},
    {13, "Defend area wave end", nullptr},
    {14, "Player is dead", nullptr},
    {15, "Show dialog line", RaiseNumber},
    {16, "Hide dialog line", RaiseNumber},
    {17, "Next game stage", RaiseNothing},
    {18, "Defend stage start", nullptr},
    {19, "Defend stage end", nullptr},
    {20, "Defend stage fail", nullptr},
    {21, "Remove items from inventory", RaiseItems},
    {22, "Add items in inventory", RaiseItems},
    {23, "Use item as loot", RaiseTwoTexts},
    {24, "Add serum", RaiseNumber},
    {25, "Remove serum", RaiseNumber},
    {26, "Change quest location", RaiseTwoTexts},
    {27, "Show minimap object", RaiseMinimap},
    {28, "Hide minimap object", RaiseMinimap},
    {29, "Game info", GameInfo},
    {30, "Open NPC dialog", nullptr},
    {31, "Use enemy spawner", RaiseTwoTexts},
    {32, "Start game sound dialog", RaiseName},
    {33, "Pickup teammate", nullptr},
    {34, "Activate obstacle", ActivateObstacle},
    {35, "Finish game", RaiseNothing},
    {36, "Teammate command", TeammateCommand},
    {37, "Repair weapon", nullptr},
    {38, "Set NPC info symbol", SetNpcInfoSymbol},
    {39, "Activate related NPC", ActivateRelatedNpc},
    {40, "Move teammates", MoveTeammates},
    {41, "Start fade in", StartFade},
    {42, "Start fade out", StartFade},
    {43, "Travel teammates", TravelTeammates},
    {44, "Set teammates control", SetTeammatesControl},
    {45, "Set accept input", SetAcceptInput},
    {46, "Move to game stage", RaiseNumber},
    {47, "End game stage", RaiseNothing},
    {48, "Show/Hide node", ShowHideNode},
    {49, "Move unit", MoveUnit},
    {50, "Show/Hide unit", ShowHideUnit},
    {51, "Set time", SetTime},
    {52, "Scale time", ScaleTime},
    {53, "Save game", SaveGame},
    {54, "Load game", nullptr},
    {55, "Use item", nullptr},
    {56, "Revive teammates", ReviveTeammates},
    {57, "Create teammate", CreateTeammate},
    {58, "Goons are enemies", GoonsAreEnemies},
    {59, "Attack unit", nullptr},
    {60, "SH attacked", nullptr},
    {61, "Inside shop", InsideShop},
    {62, "Move teammates from shop", MoveTeammatesFromShop},
    {63, "Move unit from shop", MoveUnitFromShop},
    {64, "Goons are enemies(Confirm)", GoonsAreEnemiesConfirm},
    {65, "Change quest help", RaiseTwoTexts},
    {66, "Activate tank", ActivateTank},
    {67, "Teammate state up", nullptr},
    {68, "Teammate state down", nullptr},
    {69, "Change quest scene", RaiseTwoTexts},
    {70, "Zoom camera", ZoomCamera},
    {71, "Camera rotation", CameraRotation},
    {72, "Add journal entry", AddJournalEntry},
    {73, "Select journal entry", SelectJournalEntry},
    {74, "Adjust music volume", nullptr},
    {76, "Add subtitle", AddSubtitle},
    {78, "Player can run", PlayerCanRun},
    {79, "Add info entry", AddInfoEntry},
    {80, "Select info entry", SelectInfoEntry},
    {81, "Show storyboard", ShowStoryboard},
    {83, "Explode object", ExplodeObject},
    {86, "Add hint", AddHint},
    {87, "Set preset", SetPreset},
    {88, "Open teammate dialog", nullptr},
    {89, "Show FOW", ShowFog},
    {90, "Validate unit", ValidateUnit},
    {91, "Play hint sound", PlayHintSound},
    {92, "Set season", SetSeason},
};

/// The kind of that name; null for an unknown name.
const SQuestEventKind* FindKind(const std::string& name)
{
    for (const SQuestEventKind& kind : kQuestEventKinds)
        if (name == kind.name)
            return &kind;
    return nullptr;
}

/// A minimap category: its name and marker kind.
struct SMinimapCategory
{
    const char* name;
    int kind;
};

const SMinimapCategory kMinimapCategories[] = {
    {"Dedaros", 0},       {"Teammates", 1},    {"NPCs", 2},         {"Player", 3},
    {"Quest destinations", 4}, {"Items", 7},   {"Safe heaven", 8},  {"Buildings", 9},
    {"Shops", 11},        {"Defend areas", 12}, {"Dedaro spawners", 13}, {"Target", 21},
};

/// A speaker of the discussions and the avatar the HUD shows beside the line.
struct SAvatar
{
    const char* displayName;
    const char* image;
};

const SAvatar kAvatars[] = {
    {"Commander Halvard", "CommanderAvatar"},
    {"Halvard", "CommanderAvatar"},
    {"Sister Edda", "Teammate3Avatar"},
    {"Edda", "Teammate3Avatar"},
};

}
}



int QuestEventKindFromName(const std::string& name)
{
    const QuestEventTexts::SQuestEventKind* kind = QuestEventTexts::FindKind(name);
    return kind != nullptr ? kind->number : 0;
}

int MinimapCategoryFromName(const std::string& name)
{
    for (const QuestEventTexts::SMinimapCategory& category : QuestEventTexts::kMinimapCategories)
        if (name == category.name)
            return category.kind;
    return -1;
}

std::string GetAvatarImageName(const std::string& displayName)
{
    for (const QuestEventTexts::SAvatar& avatar : QuestEventTexts::kAvatars)
        if (displayName == avatar.displayName)
            return avatar.image;
    return std::string();
}

void CQuest::RunEvent(std::string eventText)
{
    // "@" separates when the text has one anywhere, so that parameters may hold commas.
    const char separator = eventText.find('@') != std::string::npos ? '@' : ',';
    const std::string::size_type first = eventText.find(separator);
    if (first == std::string::npos)
        return;
    const QuestEventTexts::SQuestEventKind* kind = QuestEventTexts::FindKind(eventText.substr(0, first));
    if (kind == nullptr || kind->action == nullptr)
        return;
    QuestEventTexts::SEventText event;
    event.kind = kind->number;
    const std::string::size_type second = eventText.find(separator, first + 1);
    if (second != std::string::npos)
    {
        event.p1 = eventText.substr(first + 1, second - first - 1);
        event.p2 = eventText.substr(second + 1);
    }
    kind->action(*this, event);
}

std::string CQuest::BuildSubtitleText(const std::string& line)
{
    const std::string::size_type at = line.find('@');
    if (at == std::string::npos)
        return std::string();
    const std::string head = line.substr(0, at);
    const std::string spoken = line.substr(at + 1);
    const std::string::size_type firstComma = head.find(',');
    if (firstComma == std::string::npos)
        return std::string();
    const std::string::size_type secondComma = head.find(',', firstComma + 1);
    if (secondComma == std::string::npos)
        return std::string();
    const std::string key = head.substr(0, firstComma);
    const std::string speaker = head.substr(firstComma + 1, secondComma - firstComma - 1);
    const std::string seconds = head.substr(secondComma + 1);

    // White text on the HUD is black on the journal's page.
    const std::string result = "[font='Postface-16Bold'][colour='FF004080']" + speaker +
                               ": [colour='FF000000'][font='Postface-16']" +
                               ReplaceAll(spoken, "FFFFFFFF", "FF000000");
    float duration = 0.0f;
    if (!seconds.empty() && !QuestEventTexts::FiniteFloat(*this, seconds, duration))
        duration = 0.0f;
    // The line breaks around the spoken text (a file's "\r\n" among them) stay off the HUD.
    const std::string::size_type begin = spoken.find_first_not_of("\r\n");
    const std::string hudText =
        begin == std::string::npos ? std::string() : spoken.substr(begin, spoken.find_last_not_of("\r\n") - begin + 1);
    QuestWorld().AddSubtitle(hudText, duration, key, GetAvatarImageName(speaker));
    return result;
}

}
