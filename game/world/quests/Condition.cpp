// The condition kinds' checks and their table, and the condition that
// follows its kind's row.

#include "game/world/quests/Condition.h"

#include "game/world/quests/ConditionKinds.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestWorld.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RPGBaseLevel.h"
#include "game/rules/rpg/RPGSkill.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"

#include <array>
#include <cctype>

namespace Ashgrave
{

namespace
{

// The wildcard is compared as text and with its exact letter case, so "any" is an ordinary name.
// Only the checks that test for it honour it; OnName, for example, looks for a thing really called
// "Any".
const char* const ANY = "Any";

/// The record of the unit the player controls, or null.
CUnitRpgManager* PlayerRecord()
{
    // Looked up again at every poll, because the controlled unit can change or be absent between
    // two polls. The checks that use the record treat null as not fulfilled.
    IRpgUnit* player = RpgGame().GetRpgWorld().GetPlayerUnit();
    return player != nullptr ? &player->GetRpgRecord() : nullptr;
}

/// Fulfilled once the count reaches the required count.
void HoldWhenCounted(CCondition& condition)
{
    // Only ever raises the flag and never clears it. With RequiredCount 3, counts 1 and 2 leave it
    // alone and 3 sets it; a RequiredCount of 0 holds at the first call.
    if (condition.CurrentCount >= condition.RequiredCount)
        condition.Fulfilled = true;
}

/// A copy of the text in lower case, character by character.
std::string Lowered(std::string text)
{
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can have for letters outside ASCII.
    for (char& letter : text)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

// --- event checks ------------------------------------------------------------------

void OnKill(CCondition& c, const CGameEvent& event)
{
    // Kills by weapon count whoever the enemy was; the other kinds tell leaders apart.
    if (c.Kind == CONDITION_KILL_ENEMIES_WEAPON)
    {
        if (c.WeaponType == event.weaponSubtype)
            ++c.CurrentCount;
        HoldWhenCounted(c);
        return;
    }
    // LeaderKill selects one side, not an addition: an elite kind ignores ordinary enemies, and an
    // ordinary kind ignores leaders.
    if (c.LeaderKill != event.leader)
        return;
    // A killer weapon type of 0 means someone other than the main character killed it.
    const bool counts = c.CountAllKills || event.weaponSubtype != 0;
    // The name kinds match on Target; the kinds left over, the two type kinds, match on
    // DedaroKind, where 0 accepts every type.
    if (c.Kind == CONDITION_KILL_ENEMIES_NAME || c.Kind == CONDITION_KILL_ELITE_NAME ||
        c.Kind == CONDITION_KILL_ENEMIES_ALL_NAME)
    {
        if (c.Target != ANY && c.Target != event.name)
            return;
    }
    else if (c.DedaroKind != 0 && c.DedaroKind != event.kind)
        return;
    // A matching kill with weapon type 0 leaves the count of kind 10 unchanged but raises that of
    // kind 35, whose row sets CountAllKills.
    if (counts)
        ++c.CurrentCount;
    HoldWhenCounted(c);
}

void OnItem(CCondition& c, const CGameEvent& event)
{
    if (c.Target != ANY && c.Target != event.name)
        return;
    // Each matching event adds exactly one. For "Pickup items,Any,2" the first pickup gives 1 of 2
    // and the second fulfils the condition. These kinds have no poll check, so even a required
    // count of 0 waits for a matching event.
    ++c.CurrentCount;
    HoldWhenCounted(c);
}

void OnPickupTeammate(CCondition& c, const CGameEvent& event)
{
    if (c.Target == ANY || (c.Target == event.name && c.SecondTarget == ANY) || c.SecondTarget == event.second)
        c.Fulfilled = true;
}

void OnAnyOrName(CCondition& c, const CGameEvent& event)
{
    if (c.Target == ANY || c.Target == event.name)
        c.Fulfilled = true;
}

void OnQuestFinished(CCondition& c, const CGameEvent& event)
{
    // The event's flag says the quest failed: a failed quest is no finished one.
    if (!event.flag && c.Target == event.name)
        c.Fulfilled = true;
}

void OnDialogLine(CCondition& c, const CGameEvent& event)
{
    if ((c.Target == ANY || c.Target == event.name) && c.DialogLine == event.value)
        c.Fulfilled = true;
}

void OnName(CCondition& c, const CGameEvent& event)
{
    // An exact match without a wildcard. Two of the kinds using it are repeating, but this check
    // never clears the flag; a further event can only set it again.
    if (c.Target == event.name)
        c.Fulfilled = true;
}

void OnEmptyOrName(CCondition& c, const CGameEvent& event)
{
    // The wildcard here is an empty Target, not "Any". The kinds using this check take Target from
    // the text's second parameter, so leaving that one blank accepts every name.
    if (c.Target.empty() || c.Target == event.name)
        c.Fulfilled = true;
}

void OnValueOrAny(CCondition& c, const CGameEvent& event)
{
    // The wildcard is -1. FillParameters overwrites the row's default, and a blank number reads as
    // 0, so a wave or stage text needs an explicit -1 to match all. Only a level-up activator gets
    // -1 from a blank parameter.
    if (c.Value == -1 || c.Value == event.value)
        c.Fulfilled = true;
}

void OnDeath(CCondition& c, const CGameEvent& event)
{
    // Here 0 is the wildcard instead of -1, so a text with a blank second parameter accepts any
    // death event.
    if (c.Value == 0 || c.Value == event.value)
        c.Fulfilled = true;
}

// OnGameEvent has already compared the event type, so arriving here is enough.
void OnAnyEvent(CCondition& c, const CGameEvent&) { c.Fulfilled = true; }

void OnLocation(CCondition& c, const CGameEvent& event)
{
    // The last event of the type decides; the names compare without letter case.
    c.Fulfilled = false;
    // The lowered names are written back into the condition, so Target and SecondTarget lose their
    // original case after the first event. Both names must match, and "Any" is no wildcard. An
    // event for another location clears the flag, which is why the location rows are repeating.
    c.Target = Lowered(c.Target);
    c.SecondTarget = Lowered(c.SecondTarget);
    c.Fulfilled = c.Target == Lowered(event.name) && c.SecondTarget == Lowered(event.second);
}

// --- poll checks ---------------------------------------------------------------------

void PollKillCount(CCondition& c, std::int32_t)
{
    // A count restored from a save, or a required count of 0, holds at the first poll.
    HoldWhenCounted(c);
}

void PollScene(CCondition& c, std::int32_t) { c.Fulfilled = QuestWorld().GetCurrentSceneName() == c.Target; }

void PollDedaros(CCondition& c, std::int32_t)
{
    // A negative count means no answer and never holds. With Value 2, counts 0 to 2 hold and 3
    // does not; the flag falls again when more enemies spawn.
    const int spawned = QuestWorld().CountSpawnedEnemies();
    c.Fulfilled = spawned >= 0 && spawned <= c.Value;
}

void PollTimePast(CCondition& c, std::int32_t)
{
    const int time = QuestWorld().GetTimeOfDay();
    // Strictly later than the value: with Value 600, time 600 does not hold and 601 does. The flag
    // drops again once the time of day wraps to a smaller number.
    c.Fulfilled = time >= 0 && time > c.Value;
}

// Detects the moment the clock reaches or crosses Value, even if no poll lands on it exactly. The
// flag is true only for the poll that sees this, or for as long as the time equals Value; the next
// poll clears it.
void PollCheckTime(CCondition& c, std::int32_t)
{
    const int time = QuestWorld().GetTimeOfDay();
    // LastTime is left alone here, so after a gap without a time the next valid poll compares
    // against the last time really seen.
    if (time < 0)
    {
        c.Fulfilled = false;
        return;
    }
    // With Value 600, last 590 and time 610 hold, while last 610 and time 620 do not. Across
    // midnight, Value 1430 with last 1420 and time 5 holds, since the clock must have passed 1430
    // on the way. A first poll, with last -1, holds only on an exact match.
    const int last = c.LastTime;
    if (time == c.Value)
        c.Fulfilled = true;
    else if (last == -1)
        c.Fulfilled = false;
    else
        // Passed the value since the last poll, or the day wrapped at midnight
        // after a poll that lay before the value.
        c.Fulfilled = (time > c.Value && last < c.Value) || (time < c.Value && last > time && last < c.Value);
    // Must come after the comparison, which needs the time of the previous poll.
    c.LastTime = time;
}

void PollSerum(CCondition& c, std::int32_t)
{
    CUnitRpgManager* record = PlayerRecord();
    c.Fulfilled = record != nullptr && record->serum >= c.SerumAmount;
}

void PollControlTeammate(CCondition& c, std::int32_t)
{
    IQuestWorld& world = QuestWorld();
    // With "Any" one controlled teammate is enough; otherwise the named one must be controlled.
    // The flag falls again when control ends.
    c.Fulfilled = c.Target == ANY ? world.CountControlledTeammates() > 0 : world.IsTeammateControlled(c.Target);
}

void PollHaveItems(CCondition& c, std::int32_t)
{
    const int found = QuestWorld().CountPlayerItems(c.Target);
    // A negative result means the items could not be counted: the condition does not hold, but
    // CurrentCount keeps the last number found. A result of 0 is a real count and does hold when
    // RequiredCount is 0.
    if (found < 0)
    {
        c.Fulfilled = false;
        return;
    }
    c.CurrentCount = found;
    c.Fulfilled = c.CurrentCount >= c.RequiredCount;
}

void PollHaveWeapons(CCondition& c, std::int32_t)
{
    // The row presets AttackType, 2 for ranged and 1 for melee, so both weapon kinds share this
    // check and the text supplies only the weapon type and count.
    const int found = QuestWorld().CountPlayerWeapons(c.AttackType, c.WeaponType);
    if (found < 0)
    {
        c.Fulfilled = false;
        return;
    }
    c.CurrentCount = found;
    c.Fulfilled = c.CurrentCount >= c.RequiredCount;
}

void PollAttribute(CCondition& c, std::int32_t)
{
    // A kind that is no primary attribute has no record to compare: it never holds.
    CUnitRpgManager* record = PlayerRecord();
    CRPGBaseLevel* attribute = record != nullptr ? record->GetPrimaryAttribute(c.AttributeKind) : nullptr;
    c.Fulfilled = attribute != nullptr && attribute->value >= c.RequiredValue;
}

void PollSkill(CCondition& c, std::int32_t)
{
    // As for attributes: an unknown skill never holds.
    CUnitRpgManager* record = PlayerRecord();
    CRPGSkill* skill = record != nullptr ? record->GetSkill(c.SkillKind) : nullptr;
    c.Fulfilled = skill != nullptr && skill->level >= c.RequiredValue;
}

void PollTiredness(CCondition& c, std::int32_t)
{
    float tiredness = 0.0f;
    // The fraction is cut off before the strict comparison: with Value 50, a tiredness of 50.9
    // becomes 50 and does not hold, while 51.0 does.
    c.Fulfilled = QuestWorld().GetPlayerTiredness(tiredness) && static_cast<int>(tiredness) > c.Value;
}

void PollQuestActive(CCondition& c, std::int32_t)
{
    IQuestManagerLinks* manager = QuestWorld().GetQuestManager();
    // The row latches: once the quest has been seen active the condition stays fulfilled, even
    // after that quest ends.
    c.Fulfilled = manager != nullptr && manager->FindQuest(c.Target, RPG_QUEST_STATE_ACTIVE) != nullptr;
}

void PollQuestEnded(CCondition& c, std::int32_t)
{
    // A quest that failed has ended as well as one that finished.
    IQuestManagerLinks* manager = QuestWorld().GetQuestManager();
    c.Fulfilled = manager != nullptr && (manager->FindQuest(c.Target, RPG_QUEST_STATE_FINISHED) != nullptr ||
                                         manager->FindQuest(c.Target, RPG_QUEST_STATE_FAILED) != nullptr);
}

void PollPlayedDialog(CCondition& c, std::int32_t)
{
    // Without a quest manager no dialog can be awaited.
    IQuestManagerLinks* manager = QuestWorld().GetQuestManager();
    // The row latches, so a single poll without a manager fulfils the condition for good.
    c.Fulfilled = manager == nullptr || manager->IsPlayedDialogFinished();
}

void PollTime(CCondition& c, std::int32_t elapsed)
{
    // Started is tested before Timer.done because the constructor leaves the timer done; in the
    // other order the condition would be fulfilled at its first poll.
    if (!c.Started)
    {
        // The poll that starts the timer does not count its elapsed time.
        const std::int32_t total = c.DurationSeconds * 1000;
        // The speed is the reciprocal of the whole time, and 0 for a zero duration to avoid
        // dividing by zero. Five seconds give a total of 5000 and a speed of 0.0002.
        const float speed = total != 0 ? 1.0f / static_cast<float>(total) : 0.0f;
        c.Timer.Start(0, total, speed, 0.0f, 0.0f, true);
        c.Started = true;
        return;
    }
    // Checked before the ramp advances, so the condition is fulfilled one poll after the update
    // that finishes the ramp, not in the same one.
    if (c.Timer.done)
    {
        c.Fulfilled = true;
        return;
    }
    c.ElapsedMs += elapsed;
    c.Timer.Update(static_cast<float>(elapsed));
}

// --- the table -----------------------------------------------------------------------

using P = EConditionParameters;

/// A row of a kind that waits for an event.
constexpr SConditionKind Event(std::int32_t number, const char* name, std::int32_t eventType, P parameters,
                               void (*check)(CCondition&, const CGameEvent&), std::int32_t defaultValue = -1)
{
    // The number is used twice, as the row's own and as the stored kind. The null poll check makes
    // Update() return at once, so these kinds change only through events.
    return {number, name, number, eventType, parameters, check, false, nullptr, false, defaultValue,
            false, false, 0};
}

/// A row of a kind that is polled; latching rows stop at the first hold.
constexpr SConditionKind Polled(std::int32_t number, const char* name, P parameters,
                                void (*check)(CCondition&, std::int32_t), bool latching = false)
{
    // Without an event check OnGameEvent() ignores these rows. A row that does not latch is
    // evaluated at every poll and can lose its flag again.
    return {number, name, number, 0, parameters, nullptr, false, check, latching, -1, false, false, 0};
}

/// A row of a kill kind.
constexpr SConditionKind Kill(std::int32_t number, const char* name, P parameters, bool leaderKill,
                              bool countAllKills)
{
    // Kill rows have both checks: events do the counting, and the poll compares the count when no
    // event arrives. Latching ends the polling once the count is reached.
    return {number, name, number, GAME_EVENT_KILL_ENEMY, parameters, OnKill, false, PollKillCount, true,
            -1, leaderKill, countAllKills, 0};
}

/// The same row whose events also reach a fulfilled condition.
constexpr SConditionKind Repeating(SConditionKind row)
{
    // The row is taken by value, so the wrapper changes a copy and can be nested around the other
    // row builders.
    row.eventWhileFulfilled = true;
    return row;
}

/// The same row storing another kind number.
constexpr SConditionKind StoredAs(SConditionKind row, std::int32_t storedKind)
{
    row.storedKind = storedKind;
    return row;
}

/// The same row with an attack type.
constexpr SConditionKind Attack(SConditionKind row, std::int32_t attackType)
{
    row.attackType = attackType;
    return row;
}

// A row's position must equal its number, because ConditionKindRow() indexes the table directly; a
// row inserted or moved would give every kind after it the wrong behaviour. The names are matched
// exactly against condition texts, so renaming one makes texts with the old name fail to create a
// condition.
const std::array<SConditionKind, CONDITION_KIND_COUNT> KINDS = {{
    {0, "None", 0, 0, P::PARAMETERS_NONE, nullptr, false, nullptr, false, -1, false, false, 0},
    Repeating(Event(1, "Enter location", GAME_EVENT_ENTER_LOCATION, P::PARAMETERS_TARGET_SECOND, OnLocation)),
    Repeating(Event(2, "Leave location", GAME_EVENT_LEAVE_LOCATION, P::PARAMETERS_TARGET_SECOND, OnLocation)),
    Kill(3, "Kill enemies (type)", P::PARAMETERS_KILL_DEDARO, false, false),
    Event(4, "Finish quest", GAME_EVENT_FINISH_QUEST, P::PARAMETERS_TARGET, OnQuestFinished),
    Event(5, "Pickup items", GAME_EVENT_PICKUP_ITEM, P::PARAMETERS_TARGET_COUNT, OnItem),
    Polled(6, "Time", P::PARAMETERS_DURATION, PollTime, true),
    Event(7, "Select dialog line - Any", GAME_EVENT_SELECT_DIALOG_LINE, P::PARAMETERS_DIALOG_LINE, OnDialogLine),
    StoredAs(Event(8, "Select dialog line - NPC", GAME_EVENT_SELECT_DIALOG_LINE, P::PARAMETERS_DIALOG_LINE,
                   OnDialogLine),
             CONDITION_SELECT_DIALOG_LINE),
    StoredAs(Event(9, "Select dialog line - Location", GAME_EVENT_SELECT_DIALOG_LINE, P::PARAMETERS_DIALOG_LINE,
                   OnDialogLine),
             CONDITION_SELECT_DIALOG_LINE),
    Kill(10, "Kill enemies (name)", P::PARAMETERS_KILL_NAME, false, false),
    Polled(11, "Serum", P::PARAMETERS_SERUM, PollSerum),
    Kill(12, "Kill elite dedaros (type)", P::PARAMETERS_KILL_DEDARO, true, false),
    Kill(13, "Kill elite dedaros (name)", P::PARAMETERS_KILL_NAME, true, false),
    Event(14, "Defend mode start wave", GAME_EVENT_WAVE_START, P::PARAMETERS_VALUE, OnValueOrAny, 0),
    Event(15, "Defend mode end wave", GAME_EVENT_WAVE_END, P::PARAMETERS_VALUE, OnValueOrAny, 0),
    Event(16, "Player is dead", GAME_EVENT_PLAYER_DEAD, P::PARAMETERS_VALUE, OnDeath, 0),
    Event(17, "Defend mode start stage", GAME_EVENT_STAGE_START, P::PARAMETERS_VALUE, OnValueOrAny),
    Event(18, "Defend mode end stage", GAME_EVENT_STAGE_END, P::PARAMETERS_VALUE, OnValueOrAny),
    Event(19, "Defend mode fail stage", GAME_EVENT_STAGE_FAIL, P::PARAMETERS_VALUE, OnValueOrAny),
    Polled(20, "Have items in inventory", P::PARAMETERS_TARGET_COUNT, PollHaveItems),
    Event(21, "Learn doctrine", GAME_EVENT_DOCTRINE, P::PARAMETERS_TARGET, OnName),
    Polled(22, "Attribute", P::PARAMETERS_ATTRIBUTE, PollAttribute),
    Polled(23, "Skill", P::PARAMETERS_SKILL, PollSkill),
    Repeating(Event(24, "Open NPC dialog", GAME_EVENT_OPEN_NPC_DIALOG, P::PARAMETERS_TARGET, OnName)),
    Event(25, "Pickup teammate", GAME_EVENT_PICKUP_TEAMMATE, P::PARAMETERS_TARGET_SECOND, OnPickupTeammate),
    Attack(Polled(26, "Have ranged weapons", P::PARAMETERS_WEAPONS, PollHaveWeapons), 2),
    Attack(Polled(27, "Have melee weapons", P::PARAMETERS_WEAPONS, PollHaveWeapons), 1),
    Polled(28, "Played dialog is finished", P::PARAMETERS_NONE, PollPlayedDialog, true),
    Kill(29, "Kill enemies (weapon)", P::PARAMETERS_KILL_WEAPON, false, false),
    Polled(30, "Check game time", P::PARAMETERS_VALUE, PollCheckTime),
    Polled(31, "Quest is finished", P::PARAMETERS_TARGET, PollQuestEnded, true),
    Event(32, "Use item", GAME_EVENT_USE_ITEM, P::PARAMETERS_TARGET_COUNT, OnItem),
    Polled(33, "Dedaros number", P::PARAMETERS_VALUE, PollDedaros),
    Polled(34, "Is current time past value", P::PARAMETERS_VALUE, PollTimePast),
    Kill(35, "Kill enemies (all)(name)", P::PARAMETERS_KILL_NAME, false, true),
    Event(36, "Teammate state up", GAME_EVENT_TEAMMATE_STATE_UP, P::PARAMETERS_TARGET, OnAnyOrName),
    Event(37, "Teammate state down", GAME_EVENT_TEAMMATE_STATE_DOWN, P::PARAMETERS_TARGET, OnAnyOrName),
    Event(38, "Player level up", GAME_EVENT_PLAYER_LEVEL_UP, P::PARAMETERS_LEVEL, OnValueOrAny),
    Event(39, "Subtitle end", GAME_EVENT_SUBTITLE_END, P::PARAMETERS_SECOND_AS_TARGET, OnEmptyOrName),
    Event(40, "Enter runtime", GAME_EVENT_ENTER_RUNTIME, P::PARAMETERS_NONE, OnAnyEvent),
    Event(41, "Recruit teammate", GAME_EVENT_RECRUIT_TEAMMATE, P::PARAMETERS_SECOND_AS_TARGET, OnEmptyOrName),
    Event(42, "Dismiss teammate", GAME_EVENT_DISMISS_TEAMMATE, P::PARAMETERS_SECOND_AS_TARGET, OnEmptyOrName),
    Polled(43, "Control teammate", P::PARAMETERS_TARGET, PollControlTeammate),
    Repeating(Event(44, "Open teammate dialog", GAME_EVENT_OPEN_TEAMMATE_DIALOG, P::PARAMETERS_TARGET, OnName)),
    Polled(45, "Tiredness", P::PARAMETERS_VALUE, PollTiredness),
    Polled(46, "Quest is active", P::PARAMETERS_TARGET, PollQuestActive, true),
    Polled(47, "Current scene", P::PARAMETERS_SECOND_AS_TARGET, PollScene),
}};

/// The enemy template "Type" numbers of the dedaro kind names, from 1.
const std::array<const char*, 10> DEDARO_KINDS = {{"Dedaro Common", "Dedaro Half", "Dedaro Fat", "Dedaro Cut",
                                                   "Dedaro Tall", "Dedaro Warden", "Dedaro Spitter", "Dedaro Baby",
                                                   "Dedaro Marauder", "Dedaro Hound"}};
/// The sixth kind's name before it became the warden: quest templates written then still hold it.
const char* const DEDARO_WARDEN_FORMER_NAME = "Dedaro Nazzi";
// Must agree with the position of "Dedaro Warden" in DEDARO_KINDS: index 5, plus 1.
const std::int32_t DEDARO_WARDEN_KIND = 6;

}

const SConditionKind& ConditionKindRow(std::int32_t kind)
{
    // An unknown number gets the "None" row, which has no checks, so such a condition never
    // changes its flag by itself. The reference points into the constant table, so a condition can
    // keep its address for life.
    return kind >= 0 && kind < CONDITION_KIND_COUNT ? KINDS[static_cast<std::size_t>(kind)] : KINDS[0];
}

bool IsMomentaryConditionKind(std::int32_t kind)
{
    // Covers the four repeating event kinds, the three dialog-line kinds and the game-time check.
    // Kinds 8 and 9 are listed for callers passing a table number, since a built condition stores
    // 7 for them.
    switch (kind)
    {
    case CONDITION_ENTER_LOCATION:
    case CONDITION_LEAVE_LOCATION:
    case CONDITION_SELECT_DIALOG_LINE:
    case CONDITION_SELECT_DIALOG_LINE_NPC:
    case CONDITION_SELECT_DIALOG_LINE_LOCATION:
    case CONDITION_OPEN_NPC_DIALOG:
    case CONDITION_CHECK_GAME_TIME:
    case CONDITION_OPEN_TEAMMATE_DIALOG:
        return true;
    default:
        return false;
    }
}

std::int32_t ConditionKindFromName(std::string name)
{
    // Returns the row's own number, not its stored kind: "Select dialog line - NPC" gives 8, which
    // lets the condition keep that row and its name. CreateCondition builds nothing on -1.
    for (const SConditionKind& row : KINDS)
        if (name == row.name)
            return row.number;
    return -1;
}

std::int32_t DedaroKindFromName(std::string name)
{
    // The index is shifted by one because 0 is reserved for "any type" in OnKill. An unrecognised
    // name therefore yields a condition that accepts every type, not one that matches nothing.
    for (std::size_t index = 0; index < DEDARO_KINDS.size(); ++index)
        if (name == DEDARO_KINDS[index])
            return static_cast<std::int32_t>(index) + 1;
    return name == DEDARO_WARDEN_FORMER_NAME ? DEDARO_WARDEN_KIND : 0;
}

CCondition::CCondition(CQuest* owner, std::int32_t kind) : Quest(owner), row(&ConditionKindRow(kind))
{
    // Kind takes the stored number while row stays with the requested one, so a condition built as
    // 9 has Kind 7 but still follows row 9. The values copied here are defaults that
    // FillParameters may overwrite afterwards.
    Kind = row->storedKind;
    EventType = row->eventType;
    Value = row->defaultValue;
    LeaderKill = row->leaderKill;
    CountAllKills = row->countAllKills;
    AttackType = row->attackType;
    // The timer waits, done, until the first poll starts it.
    Timer.done = true;
}

CCondition::~CCondition() = default;

void CCondition::OnGameEvent(const CGameEvent& event)
{
    if (row->onEvent == nullptr || event.type != EventType)
        return;
    // Stops counting once fulfilled, so CurrentCount normally stays at the required number.
    // Repeating rows pass through because a later location event must be able to clear the flag.
    if (Fulfilled && !row->eventWhileFulfilled)
        return;
    row->onEvent(*this, event);
}

void CCondition::Update(std::int32_t elapsed)
{
    // Latching rows keep their first success; the other polled rows go on being evaluated.
    // Event-only rows return here and keep whatever their events set.
    if (row->onPoll == nullptr || (Fulfilled && row->latching))
        return;
    row->onPoll(*this, elapsed);
}

void CCondition::SetTargetName(std::string name)
{
    Target = name;
    // Without a template of that name SecondTarget keeps its earlier value. "Any" goes through the
    // same lookup as a real name.
    if (CRPGMonstersTemplate* monster = RpgGame().GetTemplates().FindMonstersTemplate(name))
        SecondTarget = monster->GetPropertyValue("Alias");
}

// Read from the row, not from Kind, so the three dialog-line kinds keep their separate names
// although all of them store 7.
const char* CCondition::GetKindName() const { return row->name; }

}
