// The quest manager's lists, the scene's quests, the frame's update and the
// dispatch of game events to the conditions.

#include "game/world/quests/QuestManager.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/world/modes/PlayedDialog.h"
#include "game/world/quests/Condition.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManagerWorld.h"
#include "game/world/quests/QuestRewardQueue.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/base/text/HUDText.h"
#include "game/base/save/LoadSaveManager.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsScene.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace Ashgrave
{

// Named, not anonymous: the build compiles several sources as one.
namespace Filing
{

/// The scene the engine starts with before a game: it has no quests.
const char* const kDefaultScene = "defaultscene.scs";
/// The quest log's state title and the x it is centred on.
const char* const kActiveQuestsTitle = "Active quests";
const float kStateTitleCentre = 210.0f;
/// The room the view label's button look keeps at each side of its text:
/// its end caps are drawn over the text's ends.
const float kStateTitleCaps = 12.0f;
/// The tick ramp runs from 0 to 1 at this speed per second: one tick every two seconds.
const float kTickRampSpeed = 0.5f;

/// The GUI's render section for the scope of one manager operation.
using CHeldGUI = TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface>;

/// Sets a GUI property the window's look may lack: the layouts are the
/// project's, and a look without the property costs only that property.
void TrySetProperty(TorvaneApi::IGUIWindow& window, const char* name, const char* value)
{
    // Each switch is set in its own call, so a look that lacks one still gets those that follow.
    // The catch takes Core::CCoreException and lets other exception types through to the caller.
    try
    {
        window.SetPropertyValue(name, value);
    }
    catch (const Core::CCoreException&)
    {
        WriteGameLogOnce(std::string("The quest log's text windows keep their look's ") + name +
                             ": the look has no such switch",
                         Core::LMT_INFO);
    }
}

/// The template's integer property; 0 without a template.
int TemplateInt(const CQuest& quest, const char* name)
{
    // The 0 reads as "off" for the flags asked through here: a quest without a template is not
    // hidden, repeatable or restarting, and does not save the game when it ends.
    return quest.Template != nullptr ? quest.Template->GetPropertyValueAsInt(name) : 0;
}

/// The template's text property; empty without a template.
std::string TemplateText(const CQuest& quest, const char* name)
{
    return quest.Template != nullptr ? quest.Template->GetPropertyValue(name) : std::string();
}

/// Whether the quest log lists the quest: a hidden quest stays out, and so
/// does one without an "Alias", whose empty line would take the selection
/// of its list from the quests the player can read.
bool HasLogLine(const CQuest& quest)
{
    // A quest without a template has Hidden 0 but an empty alias, so it gets no line; AddQuest
    // relies on this when it files such a quest as finished.
    return TemplateInt(quest, "Hidden") == 0 && !TemplateText(quest, "Alias").empty();
}

// Makes the copy lower case one byte at a time, so scene names can be compared without regard to
// case.
std::string Lowered(std::string text)
{
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative for bytes above 127; taking the byte as unsigned char keeps it in range.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// The entry at the index; null out of range.
template <class Entry>
Entry* At(const std::vector<Entry*>& list, int index)
{
    // The sign is tested before the cast: -1 turned into size_t would be a huge number, and the
    // order of the tests keeps the index from being used until both have passed.
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                         : nullptr;
}

// Looks a condition up by its id and skips null entries. Ids need to be unique within one list;
// the activators, the finish conditions and the fail conditions are searched separately.
CCondition* FindCondition(const std::vector<CCondition*>& list, std::int32_t id)
{
    for (CCondition* condition : list)
        if (condition != nullptr && condition->Id == id)
            return condition;
    return nullptr;
}

// Appends the condition unless it is null or its id is listed already. Registering a quest's
// conditions again is therefore harmless to the list: CreateQuest lists the activators, and
// RegisterQuestConditions may come with the same ones later.
void AddCondition(std::vector<CCondition*>& list, CCondition* condition)
{
    if (condition != nullptr && FindCondition(list, condition->Id) == nullptr)
        list.push_back(condition);
}

// Takes the first entry with the id off the list and tells whether there was one. The condition
// itself is not deleted, as the lists hold bare pointers to conditions made by the quests.
bool RemoveCondition(std::vector<CCondition*>& list, std::int32_t id)
{
    for (auto at = list.begin(); at != list.end(); ++at)
        if (*at != nullptr && (*at)->Id == id)
        {
            list.erase(at);
            return true;
        }
    return false;
}

/// Hands the event to each condition of the list; a condition listed during
/// the walk is reached too, one unlisted is not.
void HandEvent(const std::vector<CCondition*>& list, const CGameEvent& event)
{
    // The walk goes by index and asks for the size each time, because a condition's handler may
    // list another one: a push_back can move the vector's storage, which would leave an iterator
    // or a range-for dangling.
    for (std::size_t index = 0; index < list.size(); ++index)
        if (CCondition* condition = list[index])
            condition->OnGameEvent(event);
}

/// The reward lines as the reward window's plain text box shows them: the
/// quest log's font and colour tags go, and each line its indent.
std::string PlainRewardLines(const std::string& lines)
{
    // Worked case: two spaces, "[font='A']" and "Gold" give "Gold". The spaces fall away at the
    // line's start, the tag is jumped over without ending that start, and G is the first character
    // kept. A space after the tag would go too, while spaces inside the line stay.
    std::string plain;
    bool lineStart = true;
    for (std::size_t at = 0; at < lines.size();)
    {
        // The lengths 7 and 9 are those of the two tag openings. Near the end of the text compare
        // takes the shorter rest, which simply does not match.
        const bool tag = lines.compare(at, 7, "[font='") == 0 || lines.compare(at, 9, "[colour='") == 0;
        // An opening without its closing "']" gives npos, and the text is then copied character by
        // character like any other instead of being swallowed to the end.
        const std::size_t end = tag ? lines.find("']", at) : std::string::npos;
        if (end != std::string::npos)
        {
            at = end + 2;
            continue;
        }
        const char c = lines[at++];
        if (lineStart && c == ' ')
            continue;
        plain += c;
        // A kept newline starts the next line, so that line's indent is dropped as well; any other
        // kept character ends the start.
        lineStart = c == '\n';
    }
    return plain;
}

/// The ids of the quests of a list, for a walk that survives changes of the list.
std::vector<std::int32_t> IdsOf(const std::vector<CQuest*>& list)
{
    // The ids are copied out first, so filing or deleting quests cannot disturb the walk. The
    // caller looks each id up again and passes over those that have left the list; quests filed
    // after the copy wait for the next walk.
    std::vector<std::int32_t> ids;
    ids.reserve(list.size());
    for (const CQuest* quest : list)
        if (quest != nullptr)
            ids.push_back(quest->Id);
    return ids;
}

}

// Starts the ramp at once, so the first tick comes after a full run of it and not on the first
// frame.
CQuestManager::CQuestManager() { tickRamp.Start(0.0f, 1.0f, Filing::kTickRampSpeed, 0.0f, 0.0f, false); }

CQuestManager::~CQuestManager()
{
    // The quests are deleted while the manager is still whole, since a leaving quest calls back
    // into it. Only then is the manager taken off the save manager that owns it, if there is one.
    ClearAllLists();
    if (CLoadSaveManager* saves = GetOwner())
        saves->UnregisterObject(this);
}

void CQuestManager::SetQuestListWindow(TorvaneApi::IGUIListbox* window) { questList = window; }
void CQuestManager::SetQuestTextWindow(TorvaneApi::IGUIWindow* window) { questText = window; }
void CQuestManager::SetTrackButton(TorvaneApi::IGUICheckbox* window) { trackButton = window; }
void CQuestManager::SetAbortButton(TorvaneApi::IGUIWindow* window) { abortButton = window; }

// --- the lists -------------------------------------------------------------------------------------

CQuestManager::QuestList* CQuestManager::List(int list)
{
    // The one range check for list numbers. The methods below take the null as an unknown list and
    // answer with 0, null, false or an empty result, so a bad number does not reach the array.
    return list >= 0 && list < kListCount ? &lists[list] : nullptr;
}

const CQuestManager::QuestList* CQuestManager::List(int list) const
{
    return list >= 0 && list < kListCount ? &lists[list] : nullptr;
}

int CQuestManager::GetQuestCount(int list) const
{
    const QuestList* quests = List(list);
    return quests != nullptr ? static_cast<int>(quests->size()) : 0;
}

CQuest* CQuestManager::GetQuest(int index, int list) const
{
    const QuestList* quests = List(list);
    return quests != nullptr ? Filing::At(*quests, index) : nullptr;
}

// Finds a quest by name, which nothing here keeps unique within a list: of several with the same
// name, the one filed first is returned. Use FindQuestById where one particular record is meant.
CQuest* CQuestManager::FindQuest(const std::string& name, int list)
{
    const QuestList* quests = List(list);
    if (quests == nullptr)
        return nullptr;
    for (CQuest* quest : *quests)
        if (quest != nullptr && quest->GetName() == name)
            return quest;
    return nullptr;
}

CQuest* CQuestManager::FindQuestById(std::int32_t id, int list) const
{
    const QuestList* quests = List(list);
    if (quests == nullptr)
        return nullptr;
    for (CQuest* quest : *quests)
        if (quest != nullptr && quest->Id == id)
            return quest;
    return nullptr;
}

CQuest* CQuestManager::FindQuestInAnyList(std::int32_t id) const
{
    // The order decides when an id is in two lists. MoveQuestToState files a quest in its new list
    // before it takes it off the old one, so for that moment both hold the same record.
    for (int list : {RPG_QUEST_STATE_BOARD, RPG_QUEST_STATE_BOARD_READY, RPG_QUEST_STATE_WAITING,
                     RPG_QUEST_STATE_ACTIVE, RPG_QUEST_STATE_FINISHED, RPG_QUEST_STATE_FAILED})
        if (CQuest* quest = FindQuestById(id, list))
            return quest;
    return nullptr;
}

std::vector<CQuest*> CQuestManager::GetChildQuests(const std::string& parentName, int list) const
{
    std::vector<CQuest*> children;
    const QuestList* quests = List(list);
    // An empty parent name has to stop here: a quest without a "Parent_quest" gives an empty text
    // too, and would otherwise count as a child.
    if (parentName.empty() || quests == nullptr)
        return children;
    for (CQuest* quest : *quests)
        if (quest != nullptr && Filing::TemplateText(*quest, "Parent_quest") == parentName)
            children.push_back(quest);
    return children;
}

void CQuestManager::ClearQuestList(int list)
{
    QuestList* quests = List(list);
    if (quests == nullptr)
        return;
    // The list is emptied before the records go: a quest leaving calls back
    // into the manager, which must not find it any more.
    QuestList doomed;
    doomed.swap(*quests);
    // The marked quest is a bare pointer, so it is dropped before the record it points to is
    // deleted. A marked quest of another list keeps its mark.
    if (markedQuest != nullptr && std::find(doomed.begin(), doomed.end(), markedQuest) != doomed.end())
        markedQuest = nullptr;
    for (CQuest* quest : doomed)
        delete quest;
}

// Takes a quest off one list and tells whether it was there. With deleteQuest false the record
// lives on and belongs to the caller, who must file it or delete it; its mark stays as well, so a
// quest moved between lists remains marked.
bool CQuestManager::RemoveQuest(std::int32_t id, int list, bool deleteQuest)
{
    QuestList* quests = List(list);
    if (quests == nullptr)
        return false;
    for (auto at = quests->begin(); at != quests->end(); ++at)
        if (*at != nullptr && (*at)->Id == id)
        {
            CQuest* quest = *at;
            // The entry goes before the record is deleted, so a callback made while the quest is
            // leaving does not find it in this list.
            quests->erase(at);
            if (deleteQuest)
            {
                if (markedQuest == quest)
                    markedQuest = nullptr;
                delete quest;
            }
            return true;
        }
    return false;
}

void CQuestManager::ClearAllLists()
{
    // The condition lists hold bare pointers to conditions the quests made, so they are emptied
    // before the quests are deleted and no event can reach a condition of a record that is gone.
    ClearActivators();
    ClearFinishConditions();
    ClearFailConditions();
    for (int list : {RPG_QUEST_STATE_BOARD, RPG_QUEST_STATE_BOARD_READY, RPG_QUEST_STATE_WAITING,
                     RPG_QUEST_STATE_ACTIVE, RPG_QUEST_STATE_FINISHED, RPG_QUEST_STATE_FAILED})
        ClearQuestList(list);
}

// --- the condition lists ---------------------------------------------------------------------------------

CCondition* CQuestManager::GetActivator(int index) const { return Filing::At(activators, index); }
CCondition* CQuestManager::GetFinishCondition(int index) const { return Filing::At(finishConditions, index); }
CCondition* CQuestManager::GetFailCondition(int index) const { return Filing::At(failConditions, index); }
CCondition* CQuestManager::FindActivator(std::int32_t id) const { return Filing::FindCondition(activators, id); }
CCondition* CQuestManager::FindFinishCondition(std::int32_t id) const
{
    return Filing::FindCondition(finishConditions, id);
}
CCondition* CQuestManager::FindFailCondition(std::int32_t id) const
{
    return Filing::FindCondition(failConditions, id);
}
void CQuestManager::AddActivator(CCondition* condition) { Filing::AddCondition(activators, condition); }
void CQuestManager::AddFinishCondition(CCondition* condition) { Filing::AddCondition(finishConditions, condition); }
void CQuestManager::AddFailCondition(CCondition* condition) { Filing::AddCondition(failConditions, condition); }
void CQuestManager::RemoveActivator(std::int32_t id) { Filing::RemoveCondition(activators, id); }
void CQuestManager::RemoveFinishCondition(std::int32_t id) { Filing::RemoveCondition(finishConditions, id); }
void CQuestManager::RemoveFailCondition(std::int32_t id) { Filing::RemoveCondition(failConditions, id); }

// --- making and moving quests ------------------------------------------------------------------------------

CQuest* CQuestManager::CreateQuest(CRPGQuestsTemplate* questTemplate)
{
    // The caller owns the quest that is returned, and must file it with AddQuest or delete it. Its
    // activators are listed with the manager straight away, as it is going to wait for them; its
    // finish and fail conditions are listed by RegisterQuestConditions once it is active.
    if (questTemplate == nullptr)
        return nullptr;
    auto quest = std::make_unique<CQuest>();
    // A text that builds nothing is skipped: the quest keeps the conditions that were built.
    for (int index = 0; index < questTemplate->GetActivatorsCount(); ++index)
        AddActivator(quest->CreateActivator(questTemplate->GetActivator(static_cast<unsigned int>(index))));
    for (int index = 0; index < questTemplate->GetFinishConditionsCount(); ++index)
        quest->CreateFinishCondition(questTemplate->GetFinishCondition(static_cast<unsigned int>(index)));
    for (int index = 0; index < questTemplate->GetFailConditionsCount(); ++index)
        quest->CreateFailCondition(questTemplate->GetFailCondition(static_cast<unsigned int>(index)));

    quest->Template = questTemplate;
    // Ids count up from 0 within a scene, and InitQuestManager resets the count just after
    // emptying the lists. A quest made again from the same template gets a new id, so the old and
    // the fresh record can exist side by side.
    quest->Id = nextQuestId++;
    quest->Manager = this;
    quest->RelatedNpcStartActive = questTemplate->GetPropertyValueAsInt("Active_NPC_Start");
    quest->RelatedNpcEndActive = questTemplate->GetPropertyValueAsInt("Active_NPC_End");
    quest->HelpText = questTemplate->GetPropertyValue("Help");
    // A template without a "Help" text shows its "Objective" instead.
    if (quest->HelpText.empty())
        quest->HelpText = questTemplate->GetPropertyValue("Objective");
    quest->Location = questTemplate->GetPropertyValue("Location");
    quest->Scene = questTemplate->GetPropertyValue("Scene");
    return quest.release();
}

// Files the quest in a list and gives it its line in the log. True means the manager has taken the
// record over, false that it still belongs to the caller. The same id is refused twice in one list
// but not in two different ones. The quest's State is left as it is; setting it is up to the
// caller.
bool CQuestManager::AddQuest(CQuest* quest, int list)
{
    QuestList* quests = List(list);
    if (quest == nullptr || quests == nullptr || FindQuestById(quest->Id, list) != nullptr)
        return false;
    const bool listed = Filing::HasLogLine(*quest);
    switch (list)
    {
    case RPG_QUEST_STATE_ACTIVE:
    {
        quests->push_back(quest);
        if (quest->Template == nullptr)
            return true;
        // This overwrites whatever was set before, so a caller with its own wish for the tracking,
        // such as MoveQuestToState, has to set it after filing.
        quest->Tracked = Filing::TemplateInt(*quest, "QuickInfo") != 0;
        if (listed)
        {
            const std::string parentName = Filing::TemplateText(*quest, "Parent_quest");
            // A parent is found only if it is active already. Otherwise the parent id is -1 and
            // the line is added without one, so a parent should be filed before its children.
            CQuest* parent = parentName.empty() ? nullptr : FindQuest(parentName, RPG_QUEST_STATE_ACTIVE);
            AddQuestLine(Filing::TemplateText(*quest, "Alias"), quest->Id, parent != nullptr ? parent->Id : -1,
                         Filing::TemplateInt(*quest, "Autoselect") != 0);
        }
        return true;
    }
    case RPG_QUEST_STATE_FINISHED:
        quests->push_back(quest);
        if (listed)
            AddResolvedQuestLine(Filing::TemplateText(*quest, "Alias"), quest->Id);
        return true;
    case RPG_QUEST_STATE_FAILED:
        if (quest->Template == nullptr)
            return false;
        // A random quest is not given again: it stays on the failed list like a quest without the
        // switch.
        if (Filing::TemplateInt(*quest, "RestartOnFail") != 0 && !quest->IsRandom)
        {
            // The player gets the quest again from its start; the failed record goes.
            RequeueQuest(quest->Template);
            // The failed record may still be in the active list, as when UpdateActiveQuests calls,
            // or may have been taken out, as MoveQuestToState does. The first is removed and
            // deleted by id, the second is deleted here. Either way true is returned for a record
            // that no longer exists, so the caller must not touch it again. The fresh quest has
            // another id and is not hit.
            if (!RemoveQuest(quest->Id, RPG_QUEST_STATE_ACTIVE, true))
            {
                if (markedQuest == quest)
                    markedQuest = nullptr;
                delete quest;
            }
            return true;
        }
        quests->push_back(quest);
        if (listed)
            AddResolvedQuestLine(Filing::TemplateText(*quest, "Alias"), quest->Id);
        return true;
    default:
        // The board lists and the waiting list have no line in the quest log, so filing is all
        // there is to do.
        quests->push_back(quest);
        return true;
    }
}

void CQuestManager::RequeueQuest(CRPGQuestsTemplate* questTemplate)
{
    // The quest starts over as a new record with new conditions and a new id, and it goes to the
    // waiting list even if its template first put it on the board.
    CQuest* fresh = CreateQuest(questTemplate);
    if (fresh != nullptr && !AddQuest(fresh, RPG_QUEST_STATE_WAITING))
        delete fresh;
}

void CQuestManager::RegisterQuestConditions(CQuest* quest)
{
    if (quest == nullptr)
        return;
    // Which conditions are listed depends on State and not on the list the quest is in, so State
    // must be up to date before the call. A waiting quest listens for its start, an active one for
    // its end; a quest in another state adds none.
    if (quest->State == RPG_QUEST_STATE_WAITING)
    {
        for (unsigned int index = 0; index < quest->GetActivatorCount(); ++index)
            AddActivator(quest->GetActivator(index));
    }
    else if (quest->State == RPG_QUEST_STATE_ACTIVE)
    {
        for (unsigned int index = 0; index < quest->GetFailConditionCount(); ++index)
            AddFailCondition(quest->GetFailCondition(index));
        for (unsigned int index = 0; index < quest->GetFinishConditionCount(); ++index)
            AddFinishCondition(quest->GetFinishCondition(index));
    }
}

void CQuestManager::MoveQuestToState(const std::string& name, int list, bool tracked)
{
    CQuest* quest = nullptr;
    int found = RPG_QUEST_STATE_WAITING;
    // The search runs upwards from the waiting list, so list numbers below that are not looked at.
    // The loop steps once more after a hit: a quest found in the waiting list leaves found one
    // higher, and the decrement below brings it back.
    for (; found < kListCount && quest == nullptr; ++found)
        quest = FindQuest(name, found);
    if (quest == nullptr)
        return;
    --found;
    if (found != list && List(list) != nullptr)
    {
        const std::int32_t id = quest->Id;
        // This must be the same test AddQuest makes for a failed quest, because it tells whether
        // the record will still exist after the call.
        const bool restarts = list == RPG_QUEST_STATE_FAILED && Filing::TemplateInt(*quest, "RestartOnFail") != 0 &&
                              !quest->IsRandom;
        if (restarts)
        {
            // The restart replaces the record: it leaves its list and is gone.
            RemoveQuest(id, found, false);
            AddQuest(quest, list);
            return;
        }
        // Filing comes before removing, so a quest the new list refuses stays where it was, with
        // its old state.
        if (!AddQuest(quest, list))
            return;
        quest->State = list;
        RemoveQuest(id, found, false);
    }
    // Also reached when the quest is in the wanted list already: its conditions are then listed
    // again, which skips those present, and only its tracking changes.
    RegisterQuestConditions(quest);
    quest->Tracked = tracked;
}

void CQuestManager::SetQuestState(const std::string& name, int state, bool tracked)
{
    // Only the board itself files quests on the board.
    if (state < RPG_QUEST_STATE_WAITING || state > RPG_QUEST_STATE_FAILED)
        return;
    MoveQuestToState(name, state, tracked);
}

void CQuestManager::AbortCurrentQuest()
{
    Filing::CHeldGUI held(EngineApis().GetGUI());
    if (selectedLine == nullptr)
        return;
    const std::int32_t id = static_cast<std::int32_t>(selectedLine->GetID());
    CQuest* quest = FindQuestById(id, RPG_QUEST_STATE_ACTIVE);
    if (quest == nullptr || quest->Template == nullptr)
        return;
    // Abort needs the live record, so it comes first. The template and the random flag are then
    // copied out, because RemoveQuest deletes the quest and RequeueQuest still has to know what to
    // make again. A random quest is not made again.
    quest->Abort();
    CRPGQuestsTemplate* questTemplate = quest->Template;
    const bool random = quest->IsRandom;
    RemoveQuest(id, RPG_QUEST_STATE_ACTIVE, true);
    RemoveQuestLine(id);
    if (!random)
        RequeueQuest(questTemplate);
}

// --- the scene -----------------------------------------------------------------------------------------------

bool CQuestManager::InitQuestManager()
{
    Filing::CHeldGUI held(EngineApis().GetGUI());
    // Every scene load registers again: the save manager keeps one entry.
    if (CLoadSaveManager* saves = RpgGame().GetGameSaves())
        saves->RegisterObject(this);
    // The order matters: the old quests go before the ids start again at 0, and the log's views
    // are reset before the new scene's quests add their lines. Update does nothing until
    // initialised is set at the end.
    ClearAllLists();
    selectedQuestId = -1;
    nextQuestId = 0;
    ResetQuestLogViews();
    if (QuestWorld().GetCurrentSceneName() != Filing::kDefaultScene)
        CreateSceneQuests();
    awaitedDialog = nullptr;
    initialised = true;
    return true;
}

void CQuestManager::ResetQuestLogViews()
{
    IQuestManagerWorld& world = QuestManagerWorld();
    if (auto* hiddenList = dynamic_cast<TorvaneApi::IGUIListbox*>(world.FindWindow("QuestListHidden")))
        hiddenList->ResetList();
    if (TorvaneApi::IGUIWindow* page = world.FindWindow("QuestMultilineEditHidden"))
        page->SetText(std::string());
    if (TorvaneApi::IGUIWindow* title = world.FindWindow("QuestTitle"))
        ClearQuestTitle(*title);
    world.PostQuestNotice(std::string());

    if (TorvaneApi::IGUIWindow* state = world.FindWindow("QuestState"))
    {
        // The width is twice the distance from the left edge to the centre, which keeps the label
        // symmetric. If the text began at 160, x would be 148 and the width (210 - 148) * 2 = 124:
        // the text's 100 and 12 for each cap.
        const float x =
            CentredTextX(*state, Filing::kActiveQuestsTitle, Filing::kStateTitleCentre) - Filing::kStateTitleCaps;
        state->SetPosition(x, state->GetYPosition());
        state->SetWidth((Filing::kStateTitleCentre - x) * 2.0f);
        state->SetText(Filing::kActiveQuestsTitle);
        state->SetTooltipText(Filing::kActiveQuestsTitle);
    }
    // The pages' look, word-wrapped from the top with a scroll bar, is set
    // here once rather than with each page: every one of these switches
    // lays the window's text out anew.
    for (TorvaneApi::IGUIWindow* window : {questText.Get(), world.FindWindow("QuestMultilineEditHidden")})
        if (window != nullptr)
        {
            Filing::TrySetProperty(*window, "FrameEnabled", "False");
            Filing::TrySetProperty(*window, "BackgroundEnabled", "False");
            Filing::TrySetProperty(*window, "VertScrollbar", "True");
            Filing::TrySetProperty(*window, "HorzFormatting", "WordWrapLeftAligned");
            Filing::TrySetProperty(*window, "VertFormatting", "TopAligned");
        }
}

void CQuestManager::CreateSceneQuests()
{
    boardSizeAtSceneStart = 0;
    CRPGTemplateManager& templates = RpgGame().GetTemplates();
    // The key is the current scene's "Parent_scene", not its own name. Without scene settings it
    // stays empty, and the quests whose "Starting_scene" is empty are the ones that match.
    std::string sceneKey;
    if (TorvaneApi::IRpgSettingsScene* setting =
            templates.GetGameSettings().FindSceneSettings(QuestWorld().GetCurrentSceneName()))
        sceneKey = setting->GetPropertyValue("Parent_scene");
    sceneKey = Filing::Lowered(sceneKey);
    for (int index = 0; index < templates.GetQuestsTemplateCount(); ++index)
    {
        CRPGQuestsTemplate* questTemplate = templates.GetQuestsTemplate(static_cast<unsigned int>(index));
        if (questTemplate == nullptr || Filing::Lowered(questTemplate->GetPropertyValue("Starting_scene")) != sceneKey)
            continue;
        CQuest* quest = CreateQuest(questTemplate);
        const bool board = questTemplate->GetPropertyValueAsInt("Board") != 0;
        if (!AddQuest(quest, board ? RPG_QUEST_STATE_BOARD : RPG_QUEST_STATE_WAITING))
        {
            delete quest;
            continue;
        }
        // Counts the board quests that were really filed; a refused one has left the loop above.
        if (board)
            ++boardSizeAtSceneStart;
    }
}

void CQuestManager::Clear()
{
    Filing::CHeldGUI held(EngineApis().GetGUI());
    ClearAllLists();
    if (questList != nullptr)
        questList->ResetList();
    if (questText != nullptr)
        questText->SetText(std::string());
    // The lines and quests these pointed to have gone with the lists, so the pointers are dropped
    // and the next selection starts without an earlier line to recolour.
    selectedLine = nullptr;
    markedLocation = nullptr;
    markedQuest = nullptr;
    markedResolvedLine = nullptr;
    resolvedLineColour = 0;
    // A notice of the quests that went would show in the next game.
    QuestRewardQueue().Clear();
}

// --- the frame -------------------------------------------------------------------------------------------------

bool CQuestManager::AdvanceTick(std::int32_t elapsedMilliseconds)
{
    // The frame that fills the ramp still answers false; the next one finds it done, restarts it
    // and answers true. That frame's own time is not added to the new run, so ticks come slightly
    // more than two seconds apart.
    if (!tickRamp.done)
    {
        tickRamp.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
        return false;
    }
    tickRamp.Start(0.0f, 1.0f, Filing::kTickRampSpeed, 0.0f, 0.0f, true);
    IQuestManagerWorld& world = QuestManagerWorld();
    // The markers over the characters are cleared once per tick, before the quests are updated
    // with that same tick.
    if (world.HasSceneActor())
        world.ClearNpcQuestMarkers();
    return true;
}

void CQuestManager::Update(std::int32_t elapsedMilliseconds)
{
    if (!initialised || QuestManagerWorld().AreGameEventsBlocked())
        return;
    Filing::CHeldGUI held(EngineApis().GetGUI());
    const bool tick = AdvanceTick(elapsedMilliseconds);

    for (std::int32_t id : Filing::IdsOf(lists[RPG_QUEST_STATE_BOARD_READY]))
        if (CQuest* quest = FindQuestById(id, RPG_QUEST_STATE_BOARD_READY))
            quest->Update(elapsedMilliseconds, tick);

    // The waiting quests come before the active ones, so a quest that starts in this frame is in
    // the active list when that pass begins and is updated there in the same frame.
    UpdateWaitingQuests(elapsedMilliseconds, tick);
    const bool save = UpdateActiveQuests(elapsedMilliseconds, tick);
    // Saving waits until both passes are over, when the ended quests are in their new lists, and
    // happens once however many quests asked for it.
    if (save)
        QuestManagerWorld().SaveGame();
    if (awaitedDialog != nullptr && awaitedDialog->IsFinished())
        awaitedDialog = nullptr;
    RefreshTrackedQuests();
}

void CQuestManager::UpdateWaitingQuests(std::int32_t elapsedMilliseconds, bool tick)
{
    // Walked by id: a quest's start events may file, move or delete quests.
    for (std::int32_t id : Filing::IdsOf(lists[RPG_QUEST_STATE_WAITING]))
    {
        CQuest* quest = FindQuestById(id, RPG_QUEST_STATE_WAITING);
        if (quest == nullptr)
            continue;
        quest->Update(elapsedMilliseconds, tick);
        if (quest->State == RPG_QUEST_STATE_WAITING || FindQuestById(id, RPG_QUEST_STATE_WAITING) != quest)
            continue;
        // Between the two calls the record is in no list and belongs to this loop. Whatever state
        // the update left it in, a quest that is no longer waiting goes to the active list, where
        // the next pass deals with an end.
        RemoveQuest(id, RPG_QUEST_STATE_WAITING, false);
        // A quest the active list refuses (its id is there already) would belong to no list.
        if (!AddQuest(quest, RPG_QUEST_STATE_ACTIVE))
            delete quest;
    }
}

bool CQuestManager::UpdateActiveQuests(std::int32_t elapsedMilliseconds, bool tick)
{
    bool save = false;
    // Owns the repeated quests after they leave the active list, so they stay alive until the loop
    // is done.
    std::vector<std::unique_ptr<CQuest>> repeated;
    for (std::int32_t id : Filing::IdsOf(lists[RPG_QUEST_STATE_ACTIVE]))
    {
        CQuest* quest = FindQuestById(id, RPG_QUEST_STATE_ACTIVE);
        if (quest == nullptr)
            continue;
        quest->Update(elapsedMilliseconds, tick);
        const int state = quest->State;
        if (state != RPG_QUEST_STATE_FINISHED && state != RPG_QUEST_STATE_FAILED)
            continue;
        // The line leaves the log before the finish or fail sequence runs, and for every kind of
        // ending, including those that make the quest anew.
        RemoveQuestLine(id);
        if (state == RPG_QUEST_STATE_FINISHED)
        {
            // A quest the player was told of (not hidden, with an alias, as
            // its start is told) tells of its rewards too. The notice lists
            // them as they are paid: the party's experience at the end of the
            // finish may raise the player's level.
            const std::string alias = Filing::TemplateText(*quest, "Alias");
            const bool notify = Filing::TemplateInt(*quest, "Hidden") == 0 && !alias.empty();
            const std::string rewards =
                notify ? Filing::PlainRewardLines(GetQuestRewardsAsText(quest->Template)) : std::string();
            quest->Finish();
            if (!rewards.empty())
                QueueQuestReward(SQuestRewardNotice{alias, rewards});
        }
        else
            quest->Fail();
        // Asked after a failure too, in spite of the property's name.
        if (Filing::TemplateInt(*quest, "Save_on_finished") != 0)
            save = true;
        // The sequence may have taken the quest out of the list already.
        if (FindQuestById(id, RPG_QUEST_STATE_ACTIVE) != quest)
            continue;
        // Repeatable is tested before the end state, so such a quest goes to neither the finished
        // nor the failed list and starts over after both endings.
        if (Filing::TemplateInt(*quest, "Repeatable") != 0)
        {
            RemoveQuest(id, RPG_QUEST_STATE_ACTIVE, false);
            // RemoveQuest drops the mark only when it deletes the record itself; this one is
            // deleted later by its unique_ptr, so the mark has to be dropped by hand.
            if (markedQuest == quest)
                markedQuest = nullptr;
            repeated.emplace_back(quest);
            RequeueQuest(quest->Template);
            continue;
        }
        if (state == RPG_QUEST_STATE_FINISHED)
        {
            RemoveQuest(id, RPG_QUEST_STATE_ACTIVE, false);
            if (!AddQuest(quest, RPG_QUEST_STATE_FINISHED))
                delete quest;
            continue;
        }
        // A failed quest that restarts is removed and deleted by AddQuest itself.
        const bool restarts = Filing::TemplateInt(*quest, "RestartOnFail") != 0 && !quest->IsRandom;
        if (restarts)
        {
            AddQuest(quest, RPG_QUEST_STATE_FAILED);
            continue;
        }
        RemoveQuest(id, RPG_QUEST_STATE_ACTIVE, false);
        if (!AddQuest(quest, RPG_QUEST_STATE_FAILED))
            delete quest;
    }
    // The repeated records go only now, after every quest of the pass was visited.
    repeated.clear();
    return save;
}

// --- game events -------------------------------------------------------------------------------------------------

void CQuestManager::ExecuteEvent(const CGameEvent& event)
{
    // These three events change a quest's texts and are not handed to the conditions.
    if (event.type == kChangeQuestLocationEvent || event.type == kChangeQuestSceneEvent ||
        event.type == kChangeQuestHelpEvent)
    {
        ChangeQuestText(event);
        return;
    }
    // Fail conditions hear the event before finish conditions, so when one event concerns both,
    // the failure is noted first.
    Filing::HandEvent(activators, event);
    Filing::HandEvent(failConditions, event);
    Filing::HandEvent(finishConditions, event);
}

void CQuestManager::ChangeQuestText(const CGameEvent& event)
{
    const std::string value = event.GetSecondText();
    // An empty text may clear the help but not the location or the scene, which keep their old
    // value.
    if (value.empty() && event.type != kChangeQuestHelpEvent)
        return;
    // The active quest comes first, as a waiting one may carry the same name.
    CQuest* quest = FindQuest(event.GetName(), RPG_QUEST_STATE_ACTIVE);
    if (quest == nullptr)
        quest = FindQuest(event.GetName(), RPG_QUEST_STATE_WAITING);
    if (quest == nullptr || quest->Template == nullptr)
        return;
    Filing::CHeldGUI held(EngineApis().GetGUI());
    IQuestManagerWorld& world = QuestManagerWorld();
    switch (event.type)
    {
    case kChangeQuestLocationEvent:
        quest->Location = value;
        // The stored text is enough for a quest that is not marked; for the marked one the target
        // in the world has to move along with it.
        if (quest == markedQuest)
            MarkQuestLocation(*quest);
        break;
    case kChangeQuestSceneEvent:
        quest->Scene = value;
        if (quest == markedQuest)
        {
            world.ClearQuestSceneHighlight();
            world.HighlightQuestScene(value);
        }
        break;
    default:
        quest->HelpText = value;
        SelectQuestLine();
        break;
    }
}

// --- what the quests reach ------------------------------------------------------------------------------------------

bool CQuestManager::IsPlayedDialogFinished() { return awaitedDialog == nullptr || awaitedDialog->IsFinished(); }

void CQuestManager::ClearQuestMark()
{
    // Only forgets the mark. The world's target stays as it is; taking it away is what
    // UnmarkQuestLocation does.
    markedQuest = nullptr;
    markedLocation = nullptr;
}

void CQuestManager::UnmarkQuestLocation()
{
    if (markedLocation != nullptr)
        QuestWorld().RemoveQuestTarget(markedLocation);
    markedLocation = nullptr;
}

void CQuestManager::MarkQuestLocation(CQuest& quest)
{
    // The old target goes first, even when the quest turns out to have no location or no actor is
    // found for it, so a mark of an earlier place does not linger.
    UnmarkQuestLocation();
    if (quest.Location.empty())
        return;
    IQuestManagerWorld& world = QuestManagerWorld();
    TorvaneApi::IActor* location = world.FindLocationActor(quest.Location);
    // The template's "Second_location" steps in when the scene has no actor for the first one. It
    // is not tried for an empty Location, which has returned above.
    if (location == nullptr)
        location = world.FindLocationActor(Filing::TemplateText(quest, "Second_location"));
    if (location == nullptr)
        return;
    markedLocation = location;
    world.MarkQuestTarget(location);
}

}
