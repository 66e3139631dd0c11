// A quest's record and lifecycle: its condition lists, the polling step
// that activates, finishes or fails it, and the finish, fail and abort
// sequences.

#include "game/world/quests/Quest.h"

#include "game/world/quests/Condition.h"
#include "game/world/quests/ConditionKinds.h"
#include "game/world/quests/QuestWorld.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"
#include "game/world/units/Location.h"

namespace Ashgrave
{

namespace
{

/// The HUD's message kind of a quest's start, finish, fail and abort texts.
const int QUEST_MESSAGE_KIND = 13;
/// The HUD log's kinds of a quest's texts: started (and aborted), finished, failed.
const int QUEST_LOG_STARTED = 0;
const int QUEST_LOG_FINISHED = 1;
const int QUEST_LOG_FAILED = 2;
/// The game action whose experience every party member gets when a quest finishes.
const int FINISH_QUEST_ACTION = 1;

/// The chance in percent of a new board quest after a sequence, with and without "Board".
struct SBoardChance
{
    int board;
    int plain;
};
const SBoardChance FINISH_BOARD_CHANCE = {25, 5};
const SBoardChance FAIL_BOARD_CHANCE = {11, 1};
const SBoardChance ABORT_BOARD_CHANCE = {11, 1};

/// The level of the player's character; 1 without a player unit.
int PlayerLevel()
{
    IRpgUnit* player = RpgGame().GetRpgWorld().GetPlayerUnit();
    return player != nullptr ? player->GetRpgRecord().characterLevel : 1;
}

/// The momentary conditions of the list count no longer.
void ResetMomentary(const std::vector<std::unique_ptr<CCondition>>& list)
{
    for (const std::unique_ptr<CCondition>& condition : list)
        if (condition && IsMomentaryConditionKind(condition->Kind))
            condition->Fulfilled = false;
}

/// The entry of the list; null at or past its end.
CCondition* Entry(const std::vector<std::unique_ptr<CCondition>>& list, unsigned int index)
{
    return index < list.size() ? list[index].get() : nullptr;
}

/// Each condition of the list leaves the manager list of its role, then the list is emptied.
void ClearList(std::vector<std::unique_ptr<CCondition>>& list, void (IQuestManagerLinks::*remove)(std::int32_t))
{
    IQuestManagerLinks* manager = QuestWorld().GetQuestManager();
    for (const std::unique_ptr<CCondition>& condition : list)
        if (condition && manager != nullptr)
            (manager->*remove)(condition->Id);
    list.clear();
}

/// Runs the step on each condition of the list; empty entries are skipped.
template <class Step>
void ForEachCondition(const std::vector<std::unique_ptr<CCondition>>& list, Step step)
{
    for (const std::unique_ptr<CCondition>& condition : list)
        if (condition)
            step(*condition);
}

}

CQuest::CQuest() = default;

CQuest::~CQuest()
{
    ClearActivators();
    ClearFinishConditions();
    ClearFailConditions();
}

std::string CQuest::GetName() const { return TemplateText("Name"); }

CCondition* CQuest::GetActivator(unsigned int index) const { return Entry(Activators, index); }

CCondition* CQuest::GetFinishCondition(unsigned int index) const { return Entry(FinishConditions, index); }

CCondition* CQuest::GetFailCondition(unsigned int index) const { return Entry(FailConditions, index); }

void CQuest::ClearActivators() { ClearList(Activators, &IQuestManagerLinks::RemoveActivator); }

void CQuest::ClearFinishConditions() { ClearList(FinishConditions, &IQuestManagerLinks::RemoveFinishCondition); }

void CQuest::ClearFailConditions() { ClearList(FailConditions, &IQuestManagerLinks::RemoveFailCondition); }

int CQuest::TemplateInt(const char* name) const
{
    return Template != nullptr ? Template->GetPropertyValueAsInt(name) : 0;
}

std::string CQuest::TemplateText(const char* name) const
{
    return Template != nullptr ? Template->GetPropertyValue(name) : std::string();
}

// --- the polling step ------------------------------------------------------------------

void CQuest::Update(std::int32_t elapsed, bool tick)
{
    if (Template == nullptr)
        return;
    switch (State)
    {
    case RPG_QUEST_STATE_WAITING:
        UpdateWaiting(elapsed, tick);
        break;
    case RPG_QUEST_STATE_ACTIVE:
        UpdateActive(elapsed, tick);
        break;
    case RPG_QUEST_STATE_BOARD_READY:
        if (tick)
            ShowNpcMarker("Related_NPC_Start", RelatedNpcStartActive, false);
        break;
    default:
        break;
    }
}

void CQuest::UpdateWaiting(std::int32_t elapsed, bool tick)
{
    // A character below the quest's level does not even advance the activators.
    if (PlayerLevel() < TemplateInt("Character_level"))
        return;
    const bool needAll = TemplateInt("Activators_all") != 0;
    bool all = true;
    for (const std::unique_ptr<CCondition>& activator : Activators)
    {
        if (!activator)
            continue;
        activator->Update(elapsed);
        if (!needAll && activator->Fulfilled)
        {
            Activate();
            return;
        }
        // A "None" activator never holds the quest back.
        if (activator->Kind != CONDITION_NONE && !activator->Fulfilled)
            all = false;
    }
    if (all)
    {
        Activate();
        return;
    }
    ResetMomentary(Activators);
    if (tick)
        ShowNpcMarker("Related_NPC_Start", RelatedNpcStartActive, false);
}

void CQuest::UpdateActive(std::int32_t elapsed, bool tick)
{
    // Failing comes first: a quest that fails and finishes in one step fails.
    const bool failNeedsAll = TemplateInt("Fail_all") != 0;
    for (const std::unique_ptr<CCondition>& condition : FailConditions)
    {
        if (!condition)
            continue;
        condition->Update(elapsed);
        if (!failNeedsAll && condition->Fulfilled)
        {
            End(RPG_QUEST_STATE_FAILED);
            return;
        }
    }
    ResetMomentary(FailConditions);

    const bool finishNeedsAll = TemplateInt("Finish_all") != 0;
    bool all = true;
    for (const std::unique_ptr<CCondition>& condition : FinishConditions)
    {
        if (!condition)
            continue;
        condition->Update(elapsed);
        if (!finishNeedsAll && condition->Fulfilled)
        {
            End(RPG_QUEST_STATE_FINISHED);
            return;
        }
        if (condition->Kind != CONDITION_NONE && !condition->Fulfilled)
            all = false;
    }
    if (all)
    {
        End(RPG_QUEST_STATE_FINISHED);
        return;
    }
    ResetMomentary(FinishConditions);
    if (tick)
        ShowNpcMarker("Related_NPC_End", RelatedNpcEndActive, true);
}

void CQuest::Activate()
{
    State = RPG_QUEST_STATE_ACTIVE;
    RunStartQuestEvents();
    if (TemplateInt("Hidden") == 0)
        ShowQuestMessage("New quest started: ", QUEST_LOG_STARTED);
    // The quest now waits for its end: the activators stop hearing game events, the others start.
    if (IQuestManagerLinks* manager = QuestWorld().GetQuestManager())
    {
        ForEachCondition(Activators, [manager](CCondition& c) { manager->RemoveActivator(c.Id); });
        ForEachCondition(FailConditions, [manager](CCondition& c) { manager->AddFailCondition(&c); });
        ForEachCondition(FinishConditions, [manager](CCondition& c) { manager->AddFinishCondition(&c); });
    }
}

void CQuest::End(std::int32_t state)
{
    if (IQuestManagerLinks* manager = QuestWorld().GetQuestManager())
    {
        ForEachCondition(FailConditions, [manager](CCondition& c) { manager->RemoveFailCondition(c.Id); });
        ForEachCondition(FinishConditions, [manager](CCondition& c) { manager->RemoveFinishCondition(c.Id); });
    }
    State = state;
}

void CQuest::ShowNpcMarker(const char* property, std::int32_t active, bool reward)
{
    if (TemplateInt("Hidden") != 0)
        return;
    const std::string npc = TemplateText(property);
    IQuestWorld& world = QuestWorld();
    if (world.HasScene() && active != 0 && !npc.empty())
        world.ShowNpcQuestMarker(npc, reward);
}

// --- the end sequences ---------------------------------------------------------------------

void CQuest::Finish()
{
    if (Template == nullptr)
        return;
    const bool hidden = TemplateInt("Hidden") != 0;
    if (!hidden)
    {
        RollForBoardQuest(TemplateInt("Board") != 0 ? FINISH_BOARD_CHANCE.board : FINISH_BOARD_CHANCE.plain);
        ShowQuestMessage("Finished quest: ", QUEST_LOG_FINISHED);
    }
    ReleaseRandomQuestLocation();
    if (TemplateInt("Repeatable") != 0)
        WithdrawDialogLines();
    if (!hidden)
        GiveRewards();
    RunPostQuestEvents();
    ClearQuestMark();
    DispatchFinishEvent(false);
    if (!hidden)
        QuestWorld().GivePartyExperience(FINISH_QUEST_ACTION);
}

void CQuest::Fail()
{
    if (Template == nullptr)
        return;
    RollForBoardQuest(TemplateInt("Board") != 0 ? FAIL_BOARD_CHANCE.board : FAIL_BOARD_CHANCE.plain);
    ReleaseRandomQuestLocation();
    if (TemplateInt("Repeatable") != 0)
        WithdrawDialogLines();
    if (TemplateInt("Post_event_fail") != 0)
        RunPostQuestEvents();
    ClearQuestMark();
    if (TemplateInt("Hidden") != 0)
        return;
    ShowQuestMessage("Failed quest: ", QUEST_LOG_FAILED);
    DispatchFinishEvent(true);
}

void CQuest::Abort()
{
    if (Template == nullptr)
        return;
    RollForBoardQuest(TemplateInt("Board") != 0 ? ABORT_BOARD_CHANCE.board : ABORT_BOARD_CHANCE.plain);
    ReleaseRandomQuestLocation();
    // An abandoned quest takes its dialog options back whether it repeats or not.
    WithdrawDialogLines();
    ClearQuestMark();
    if (TemplateInt("Hidden") == 0)
        ShowQuestMessage("Abort quest: ", QUEST_LOG_STARTED);
    RunAbortQuestEvents();
}

void CQuest::ShowQuestMessage(const char* prefix, int logKind) const
{
    // A quest the player has no name for ends as quietly as it starts.
    const std::string alias = TemplateText("Alias");
    if (alias.empty())
        return;
    const std::string text = prefix + alias;
    IQuestWorld& world = QuestWorld();
    world.PostNotice(text);
    world.PostLogText(text, logKind);
    RpgGame().GetRpgWorld().ShowEventMessage(QUEST_MESSAGE_KIND, text);
}

void CQuest::RollForBoardQuest(int chance) const
{
    if (RpgGame().GetRandom().Below(100) >= chance)
        return;
    if (IQuestManagerLinks* manager = QuestWorld().GetQuestManager())
        manager->PlaceBoardQuest();
}

void CQuest::ReleaseRandomQuestLocation()
{
    if (CLocation* location = RandomQuestLocation.Get())
        location->ForgetGeneratedQuest();
}

void CQuest::WithdrawDialogLines() const
{
    IQuestWorld& world = QuestWorld();
    for (const SQuestDialogLine& line : DialogLines)
        world.RemoveDialogOption(line.Number, line.TextDialog);
}

void CQuest::ClearQuestMark()
{
    if (Manager == nullptr || Manager->GetMarkedQuest() != this)
        return;
    if (TorvaneApi::IActor* location = Manager->GetMarkedLocation())
    {
        QuestWorld().RemoveQuestTarget(location);
        Manager->ClearQuestMark();
    }
}

void CQuest::DispatchFinishEvent(bool failed) const
{
    const CGameEvent event = CGameEvent::NamedFlag(GAME_EVENT_FINISH_QUEST, TemplateText("Name"), failed);
    RpgGame().DispatchGameEvent(&event);
}

// --- the event lists ---------------------------------------------------------------------------

void CQuest::RunEvents(int count, std::string (CRPGQuestsTemplate::*entry)(unsigned int))
{
    if (Template == nullptr)
        return;
    for (int index = 0; index < count; ++index)
        QuestWorld().RunQuestEvent(*this, (Template->*entry)(static_cast<unsigned int>(index)));
}

void CQuest::RunStartQuestEvents()
{
    if (Template != nullptr)
        RunEvents(Template->GetStartQuestEventsCount(), &CRPGQuestsTemplate::GetStartQuestEvent);
}

void CQuest::RunPostQuestEvents()
{
    if (Template != nullptr)
        RunEvents(Template->GetPostQuestEventsCount(), &CRPGQuestsTemplate::GetPostQuestEvent);
}

void CQuest::RunAbortQuestEvents()
{
    if (Template != nullptr)
        RunEvents(Template->GetAbortQuestEventsCount(), &CRPGQuestsTemplate::GetAbortQuestEvent);
}

void CQuest::GiveTeammateReward(const std::string& templateName, int level)
{
    QuestWorld().CreateTeammateSpawner(templateName, level, true);
    const CGameEvent event(GAME_EVENT_DOCTRINE);
    RpgGame().DispatchGameEvent(&event);
}

}
