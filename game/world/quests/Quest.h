#ifndef ASHGRAVE_QUESTS_QUEST_H
#define ASHGRAVE_QUESTS_QUEST_H

// A quest: one running instance of a quest template. The quest manager
// makes it from the template, keeps it in the list of its state and moves it
// between the lists; the quest owns its three condition lists (built from
// the template's condition texts by the factories below) and carries out
// its own steps: the periodic update that activates, finishes or fails it,
// and the finish, fail and abort sequences with their messages, rewards,
// event lists and game events.

#include <Core/WatchedPointer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ashgrave
{

class CCondition;
class CLocation;
class CRPGQuestsTemplate;
class IQuestManagerLinks;

/// The quest states; a state's number is also the number of the quest manager's list that holds the quest.
enum ERpgQuestState
{
    RPG_QUEST_STATE_WAITING = 0,      ///< waiting for its activators
    RPG_QUEST_STATE_ACTIVE = 1,       ///< started; finish and fail conditions are watched
    RPG_QUEST_STATE_FINISHED = 2,     ///< finished
    RPG_QUEST_STATE_FAILED = 3,       ///< failed
    RPG_QUEST_STATE_BOARD = 4,        ///< a quest-board candidate, not offered yet
    RPG_QUEST_STATE_BOARD_READY = 5   ///< offered on the quest board
};

/// The reward kinds of a template's "Reward_type".
enum EQuestRewardKind
{
    QUEST_REWARD_SERUM = 0,
    QUEST_REWARD_ITEM = 1,
    QUEST_REWARD_DOCTRINE = 2,
    QUEST_REWARD_PRIMARY_ATTRIBUTE = 3,
    QUEST_REWARD_SECONDARY_ATTRIBUTE = 4,
    QUEST_REWARD_SKILL = 5,
    QUEST_REWARD_TEAMMATE = 6,
    QUEST_REWARD_DOCTRINE_ITEM = 7,
    QUEST_REWARD_DOCTRINE_ITEM_RANDOM = 8,
    QUEST_REWARD_WEAPON_RANDOM = 9
};

/// A dialog option of one of the quest's "Select dialog line" conditions.
struct SQuestDialogLine
{
    std::int32_t Number = 0;   ///< the dialog line number
    std::string TextDialog;    ///< the text-dialog template name
};

/// One running quest.
class CQuest
{
public:
    /// An empty record: no conditions, no template, waiting and tracked.
    CQuest();
    /// The conditions leave the manager's lists and are destroyed.
    ~CQuest();
    CQuest(const CQuest&) = delete;
    CQuest& operator=(const CQuest&) = delete;

    /// The template's "Name"; empty without a template.
    std::string GetName() const;

    // --- the condition lists ---------------------------------------------------

    /// The number of activators.
    std::size_t GetActivatorCount() const { return Activators.size(); }
    /// The number of finish conditions.
    std::size_t GetFinishConditionCount() const { return FinishConditions.size(); }
    /// The number of fail conditions.
    std::size_t GetFailConditionCount() const { return FailConditions.size(); }
    /// The activator at the index; null at or past the count.
    CCondition* GetActivator(unsigned int index) const;
    /// The finish condition at the index; null at or past the count.
    CCondition* GetFinishCondition(unsigned int index) const;
    /// The fail condition at the index; null at or past the count.
    CCondition* GetFailCondition(unsigned int index) const;
    /// Each activator leaves the game's quest manager's activator list and is destroyed.
    void ClearActivators();
    /// Each finish condition leaves the manager's finish-condition list and is destroyed.
    void ClearFinishConditions();
    /// Each fail condition leaves the manager's fail-condition list and is destroyed.
    void ClearFailConditions();

    // --- the condition factories (ConditionFactories.cpp) -----------------------

    /// Builds the condition of a condition text ("<kind>,<p1>,<p2>") and
    /// appends it to the activators; null (nothing built) for a text it cannot use.
    CCondition* CreateActivator(std::string text);
    /// As CreateActivator, appending to the finish conditions.
    CCondition* CreateFinishCondition(std::string text);
    /// As CreateActivator, appending to the fail conditions.
    CCondition* CreateFailCondition(std::string text);

    // --- the lifecycle ---------------------------------------------------------------

    /// One polling step of the conditions of the quest's state: may activate,
    /// finish or fail it. With tick, the related NPCs' markers are switched on.
    void Update(std::int32_t elapsed, bool tick);
    /// The finish sequence: message, rewards, post events, the "Finish quest" game event, party experience.
    void Finish();
    /// The fail sequence: message and the "Finish quest" game event marked failed.
    void Fail();
    /// The abort sequence: message and the abort events; no rewards, no game event.
    void Abort();
    /// Gives every reward of the template, in order.
    void GiveRewards();
    /// Runs the template's "Start_quest_events".
    void RunStartQuestEvents();
    /// Runs the template's "Post_quest_events".
    void RunPostQuestEvents();
    /// Runs the template's "Abort_quest_events".
    void RunAbortQuestEvents();
    /// Has a teammate of the template join the player at the level, then raises game event 6.
    void GiveTeammateReward(const std::string& templateName, int level);

    // --- the event texts (QuestEvents.cpp) --------------------------------------------

    /// Carries out one event text: "<kind>@<p1>@<p2>" (or with commas when
    /// the text holds no "@"); a text without separator or of an unknown
    /// kind does nothing.
    void RunEvent(std::string eventText);
    /// Shows one discussion line ("<key>,<speaker>,<seconds>@<spoken text>")
    /// as a HUD subtitle and gives its journal form; empty (nothing shown)
    /// for a line of another shape.
    std::string BuildSubtitleText(const std::string& line);

    // --- the record --------------------------------------------------------------------

    std::vector<std::unique_ptr<CCondition>> Activators;        ///< start the quest ("Activators")
    std::vector<std::unique_ptr<CCondition>> FinishConditions;  ///< finish it ("Finish_conditions")
    std::vector<std::unique_ptr<CCondition>> FailConditions;    ///< fail it ("Fail_conditions")
    CRPGQuestsTemplate* Template = nullptr;   ///< the quest template (not owned); null while being built
    std::int32_t Id = 0;                      ///< the quest manager's identifier
    std::int32_t State = RPG_QUEST_STATE_WAITING; ///< an ERpgQuestState number
    bool Tracked = true;                      ///< shown among the HUD's tracked quests
    bool IsRandom = false;                    ///< made as a random quest
    std::vector<SQuestDialogLine> DialogLines; ///< the options of the "Select dialog line" conditions
    /// The location that made this random quest (not owned); null for other
    /// quests and once the location has gone.
    Core::CWatchedPointer<CLocation> RandomQuestLocation;
    IQuestManagerLinks* Manager = nullptr;    ///< the quest manager that made the record (not owned)
    std::int32_t RelatedNpcStartActive = 0;   ///< non-zero: the start NPC shows its new-quest marker
    std::int32_t RelatedNpcEndActive = 0;     ///< non-zero: the end NPC shows its quest-reward marker
    std::string HelpText;                     ///< the template's "Help", else its "Objective"
    std::string Location;                     ///< the template's "Location"
    std::string Scene;                        ///< the template's "Scene"

private:
    /// Builds a condition of the text for the list of a role; null when the text builds nothing.
    CCondition* CreateCondition(const std::string& text, std::vector<std::unique_ptr<CCondition>>& list,
                                bool activator);
    /// The template's integer property; 0 without a template.
    int TemplateInt(const char* name) const;
    /// The template's text property; empty without a template.
    std::string TemplateText(const char* name) const;
    /// The waiting step: the activators.
    void UpdateWaiting(std::int32_t elapsed, bool tick);
    /// The active step: the fail conditions, then the finish conditions.
    void UpdateActive(std::int32_t elapsed, bool tick);
    /// The activation: active, start events, message; the conditions change the manager's lists.
    void Activate();
    /// The fail and finish conditions leave the manager's lists; the quest takes the state.
    void End(std::int32_t state);
    /// The related NPC's marker of that template property, when the quest shows markers.
    void ShowNpcMarker(const char* property, std::int32_t active, bool reward);
    /// The quest's text of a sequence, `prefix` and its "Alias", to the HUD:
    /// its notice, its log line of `logKind` and its message; nothing for a
    /// quest without an alias.
    void ShowQuestMessage(const char* prefix, int logKind) const;
    /// Asks the quest manager for a new board quest at the percent chance.
    void RollForBoardQuest(int chance) const;
    /// The location that made this random quest may make another.
    void ReleaseRandomQuestLocation();
    /// Each dialog line goes back out of the dialog window.
    void WithdrawDialogLines() const;
    /// The maps stop showing this quest's location.
    void ClearQuestMark();
    /// The "Finish quest" game event of this quest.
    void DispatchFinishEvent(bool failed) const;
    /// Runs each event text of a template list through the world.
    void RunEvents(int count, std::string (CRPGQuestsTemplate::*entry)(unsigned int));
};

/// A random doctrine name for the reward "Doctrine item random" among the
/// loot doctrines of random quests of that level ("Basic" .. "Legacy"); empty when none.
std::string PickRandomLootDoctrine(const std::string& levelName);

}

#endif
