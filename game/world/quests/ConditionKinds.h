#ifndef ASHGRAVE_QUESTS_CONDITIONKINDS_H
#define ASHGRAVE_QUESTS_CONDITIONKINDS_H

// The table of the condition kinds: for each kind its name, the kind number
// its conditions store, the game-event type it waits for, which parameters
// its text fills, and the checks its conditions run on an event and on a
// poll. The conditions (Condition.cpp) and the condition factories
// (ConditionFactories.cpp) both read it.

#include <cstdint>

namespace Ashgrave
{

class CCondition;
class CGameEvent;

/// Which condition-text parameters (p1 before the second comma, p2 after it)
/// fill which fields of a kind's conditions.
enum EConditionParameters
{
    PARAMETERS_NONE,              ///< none
    PARAMETERS_TARGET,            ///< Target := p1
    PARAMETERS_TARGET_SECOND,     ///< Target := p1, SecondTarget := p2
    PARAMETERS_SECOND_AS_TARGET,  ///< Target := p2 (p1 unused)
    PARAMETERS_TARGET_COUNT,      ///< Target := p1, RequiredCount := number(p2)
    PARAMETERS_KILL_NAME,         ///< SetTargetName(p1), RequiredCount := number(p2)
    PARAMETERS_KILL_DEDARO,       ///< DedaroKind := by name(p1), RequiredCount := number(p2)
    PARAMETERS_KILL_WEAPON,       ///< WeaponType := by name(p1), RequiredCount := number(p2)
    PARAMETERS_WEAPONS,           ///< WeaponType := by name(p1), RequiredCount := number(p2)
    PARAMETERS_ATTRIBUTE,         ///< AttributeKind := by name(p1), RequiredValue := number(p2)
    PARAMETERS_SKILL,             ///< SkillKind := by name(p1), RequiredValue := number(p2)
    PARAMETERS_DURATION,          ///< DurationSeconds := number(p2)
    PARAMETERS_SERUM,             ///< SerumAmount := decimal number(p2)
    PARAMETERS_VALUE,             ///< Value := number(p2)
    PARAMETERS_LEVEL,             ///< Value := number(p2); an empty p2 means any level for an activator
    PARAMETERS_DIALOG_LINE        ///< Target := p1, DialogLine := number(p2), and the quest's dialog-line pair
};

/// One kind of condition.
struct SConditionKind
{
    std::int32_t number;               ///< the kind number of the designers' texts
    const char* name;                  ///< the kind name of the designers' texts
    std::int32_t storedKind;           ///< the Kind its conditions store
    std::int32_t eventType;            ///< the game-event type it waits for; 0 polled only
    EConditionParameters parameters;   ///< what its text fills
    /// Matches or counts an event of the kind's type; null for polled kinds.
    void (*onEvent)(CCondition& condition, const CGameEvent& event);
    bool eventWhileFulfilled;          ///< events still reach a fulfilled condition
    /// Evaluates the watched state at a poll; null when a poll does nothing.
    void (*onPoll)(CCondition& condition, std::int32_t elapsed);
    bool latching;                     ///< once fulfilled, polls change nothing
    std::int32_t defaultValue;         ///< Value before the text fills it
    bool leaderKill;                   ///< kill kinds: only leaders count
    bool countAllKills;                ///< kill kinds: teammates' kills count
    std::int32_t attackType;           ///< weapon kinds: 1 melee, 2 ranged
};

/// The row of a kind number; the "None" row for any other number.
const SConditionKind& ConditionKindRow(std::int32_t kind);

/// Whether a condition kind counts only in the update in which it became
/// fulfilled (locations, dialog lines and dialogs, the time-of-day check):
/// the quest clears such conditions after an update they did not complete.
bool IsMomentaryConditionKind(std::int32_t kind);

}

#endif
