#ifndef ASHGRAVE_QUESTS_CONDITION_H
#define ASHGRAVE_QUESTS_CONDITION_H

// A quest condition watches one thing of the running game and raises its
// flag when that thing holds: a location entered, enemies killed, an item
// picked up, a time of day reached, a skill learned. The 48 kinds differ
// only in their name, the game-event type they wait for, which parameters
// their text fills and how they check: one class holds every parameter, and
// each condition follows the row of its kind in the kind table
// (ConditionKinds.cpp). Two things drive a condition: the quest manager
// hands it the game events (OnGameEvent), and its quest polls it (Update)
// and reads Fulfilled.

#include "game/base/ramps/EaseRamp.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Ashgrave
{

class CGameEvent;
class CQuest;
struct SConditionKind;

/// The condition kind numbers, as the designers' texts name them.
enum EConditionKind
{
    CONDITION_NONE = 0,
    CONDITION_ENTER_LOCATION = 1,
    CONDITION_LEAVE_LOCATION = 2,
    CONDITION_KILL_ENEMIES_TYPE = 3,
    CONDITION_FINISH_QUEST = 4,
    CONDITION_PICKUP_ITEMS = 5,
    CONDITION_TIME = 6,
    CONDITION_SELECT_DIALOG_LINE = 7,       ///< also what kinds 8 and 9 become
    CONDITION_SELECT_DIALOG_LINE_NPC = 8,
    CONDITION_SELECT_DIALOG_LINE_LOCATION = 9,
    CONDITION_KILL_ENEMIES_NAME = 10,
    CONDITION_SERUM = 11,
    CONDITION_KILL_ELITE_TYPE = 12,
    CONDITION_KILL_ELITE_NAME = 13,
    CONDITION_DEFEND_START_WAVE = 14,
    CONDITION_DEFEND_END_WAVE = 15,
    CONDITION_PLAYER_IS_DEAD = 16,
    CONDITION_DEFEND_START_STAGE = 17,
    CONDITION_DEFEND_END_STAGE = 18,
    CONDITION_DEFEND_FAIL_STAGE = 19,
    CONDITION_HAVE_ITEMS = 20,
    CONDITION_LEARN_DOCTRINE = 21,
    CONDITION_ATTRIBUTE = 22,
    CONDITION_SKILL = 23,
    CONDITION_OPEN_NPC_DIALOG = 24,
    CONDITION_PICKUP_TEAMMATE = 25,
    CONDITION_HAVE_RANGED_WEAPONS = 26,
    CONDITION_HAVE_MELEE_WEAPONS = 27,
    CONDITION_PLAYED_DIALOG_FINISHED = 28,
    CONDITION_KILL_ENEMIES_WEAPON = 29,
    CONDITION_CHECK_GAME_TIME = 30,
    CONDITION_QUEST_IS_FINISHED = 31,
    CONDITION_USE_ITEM = 32,
    CONDITION_DEDAROS_NUMBER = 33,
    CONDITION_TIME_PAST_VALUE = 34,
    CONDITION_KILL_ENEMIES_ALL_NAME = 35,
    CONDITION_TEAMMATE_STATE_UP = 36,
    CONDITION_TEAMMATE_STATE_DOWN = 37,
    CONDITION_PLAYER_LEVEL_UP = 38,
    CONDITION_SUBTITLE_END = 39,
    CONDITION_ENTER_RUNTIME = 40,
    CONDITION_RECRUIT_TEAMMATE = 41,
    CONDITION_DISMISS_TEAMMATE = 42,
    CONDITION_CONTROL_TEAMMATE = 43,
    CONDITION_OPEN_TEAMMATE_DIALOG = 44,
    CONDITION_TIREDNESS = 45,
    CONDITION_QUEST_IS_ACTIVE = 46,
    CONDITION_CURRENT_SCENE = 47,
    CONDITION_KIND_COUNT = 48
};

/// An integer ramp: the timer of the "Time" condition.
using CEaseRampInt = TEaseRamp<std::int32_t>;

/// One quest condition of any kind.
class CCondition
{
public:
    /// A condition of `kind` (a number of EConditionKind; any other number
    /// gives a plain "None" condition) owned by `owner`, with its kind's
    /// event type and parameter defaults; Id 0 until a factory numbers it.
    explicit CCondition(CQuest* owner, std::int32_t kind = CONDITION_NONE);
    virtual ~CCondition();
    CCondition(const CCondition&) = delete;
    CCondition& operator=(const CCondition&) = delete;

    /// A game event: an event of another type than EventType is ignored;
    /// otherwise the kind's check counts or matches it.
    virtual void OnGameEvent(const CGameEvent& event);
    /// A poll by the quest: the polled kinds evaluate their state here; the
    /// kill kinds hold once their count is reached; only "Time" uses the
    /// elapsed milliseconds.
    virtual void Update(std::int32_t elapsed);

    /// Target := text.
    void SetTarget(std::string text) { Target = std::move(text); }
    /// SecondTarget := text.
    void SetSecondTarget(std::string text) { SecondTarget = std::move(text); }
    /// The kill kinds' target: Target := name, and SecondTarget := the
    /// "Alias" of the enemy template of that name when there is one.
    void SetTargetName(std::string name);

    /// The name the designers' texts give the condition's kind.
    const char* GetKindName() const;

    std::int32_t Id = 0;          ///< unique within a run; the quest manager's lists are keyed by it
    std::int32_t Kind = 0;        ///< the kind number (7 for the three "Select dialog line" kinds)
    std::int32_t EventType = 0;   ///< the game-event type OnGameEvent reacts to; 0 for polled kinds
    bool Fulfilled = false;       ///< the condition holds
    CQuest* Quest = nullptr;      ///< the owning quest (not owned)

    // --- parameters and state; each kind uses the ones its row names ------------

    std::string Target;                 ///< a location, enemy, item, quest, scene, teammate, dialog or doctrine name
    std::string SecondTarget;           ///< a scene name, an enemy's alias or a picked-up unit's actor name
    std::int32_t RequiredCount = 0;     ///< kills, items or weapons needed
    std::int32_t CurrentCount = 0;      ///< kills, items or weapons counted or found
    std::int32_t DedaroKind = 0;        ///< the enemy template "Type" to kill; 0 any
    bool LeaderKill = false;            ///< only kills of leaders count (only of non-leaders when false)
    std::int32_t WeaponType = 0;        ///< the weapon type of a kill or of the weapons to have; 0 any
    bool CountAllKills = false;         ///< teammates' kills count too
    std::int32_t AttackType = 0;        ///< the weapons to have: 1 melee, 2 ranged
    std::int32_t DialogLine = 0;        ///< the dialog line to select
    std::int32_t Value = -1;            ///< a wave, stage, death, level, time, tiredness or enemy number
    std::int32_t LastTime = -1;         ///< the time of day at the previous poll; -1 none yet
    float SerumAmount = 0.0f;           ///< the serum to hold
    std::int32_t AttributeKind = 0;     ///< the primary attribute to reach
    std::int32_t SkillKind = 100;       ///< the skill to reach; 100 none
    std::int32_t RequiredValue = -1;    ///< the attribute value or skill level to reach
    std::int32_t ElapsedMs = 0;         ///< the time counted since the timer started
    std::int32_t DurationSeconds = 0;   ///< the time to wait
    bool Started = false;               ///< the timer has started
    CEaseRampInt Timer;                 ///< the waiting time's ramp

private:
    const SConditionKind* row;          ///< the kind's row in the kind table
};

/// The kind number of one of the 48 kind names, compared exactly; -1 for any other text.
std::int32_t ConditionKindFromName(std::string name);
/// The enemy template "Type" of a dedaro kind name ("Dedaro Fat" 3; the warden's former
/// "Dedaro Nazzi" still reads as 6); 0 ("Any") for any other text.
std::int32_t DedaroKindFromName(std::string name);

}

#endif
