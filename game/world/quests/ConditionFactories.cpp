// The condition factories of a quest: a condition text names the kind,
// then its two parameters, split at commas ("Pickup items,Any,2"); the
// kind's row says which fields the parameters fill.

#include "game/world/quests/Condition.h"
#include "game/world/quests/ConditionKinds.h"
#include "game/world/quests/Quest.h"
#include "game/rules/rpg/data/RpgNames.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

namespace Ashgrave
{

namespace
{

/// The identifier the next condition built takes; shared by every quest and never reset.
std::int32_t nextConditionId = 0;

/// A number parameter holds at most this many characters; the rest is not read.
const std::size_t NUMBER_LENGTH = 7;

/// The part of a number parameter that is read: its leading blanks
/// skipped, then an optional sign and what follows it.
std::string NumberText(const std::string& text, bool& negative)
{
    std::string shortened = text.substr(0, NUMBER_LENGTH);
    std::size_t at = 0;
    while (at < shortened.size() && std::isspace(static_cast<unsigned char>(shortened[at])))
        ++at;
    negative = false;
    if (at < shortened.size() && (shortened[at] == '+' || shortened[at] == '-'))
    {
        negative = shortened[at] == '-';
        ++at;
    }
    return shortened.substr(at);
}

/// An integer parameter read like atoi: the leading digits; 0 when there are none.
std::int32_t ReadInteger(const std::string& text)
{
    bool negative = false;
    const std::string digits = NumberText(text, negative);
    std::int32_t value = 0;
    // Seven characters cannot overflow; a number without digits stays 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return negative ? -value : value;
}

/// A decimal parameter read like atof, in the C locale whatever the process locale is.
float ReadDecimal(const std::string& text)
{
    bool negative = false;
    const std::string digits = NumberText(text, negative);
    float value = 0.0f;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
        value = 0.0f;
    return negative ? -value : value;
}

/// Fills the condition's fields from the text's two parameters as its kind's row says.
void FillParameters(CCondition& condition, const SConditionKind& row, const std::string& p1,
                    const std::string& p2, bool activator, CQuest& quest)
{
    switch (row.parameters)
    {
    case PARAMETERS_NONE:
        break;
    case PARAMETERS_TARGET:
        condition.SetTarget(p1);
        break;
    case PARAMETERS_TARGET_SECOND:
        condition.SetTarget(p1);
        condition.SetSecondTarget(p2);
        break;
    case PARAMETERS_SECOND_AS_TARGET:
        condition.SetTarget(p2);
        break;
    case PARAMETERS_TARGET_COUNT:
        condition.SetTarget(p1);
        condition.RequiredCount = ReadInteger(p2);
        break;
    case PARAMETERS_KILL_NAME:
        condition.SetTargetName(p1);
        condition.RequiredCount = ReadInteger(p2);
        break;
    case PARAMETERS_KILL_DEDARO:
        condition.DedaroKind = DedaroKindFromName(p1);
        condition.RequiredCount = ReadInteger(p2);
        break;
    case PARAMETERS_KILL_WEAPON:
    case PARAMETERS_WEAPONS:
        condition.WeaponType = WeaponTypeFromName(p1);
        condition.RequiredCount = ReadInteger(p2);
        break;
    case PARAMETERS_ATTRIBUTE:
        condition.AttributeKind = AttributeKindFromName(p1);
        condition.RequiredValue = ReadInteger(p2);
        break;
    case PARAMETERS_SKILL:
        condition.SkillKind = SkillKindFromName(p1);
        condition.RequiredValue = ReadInteger(p2);
        break;
    case PARAMETERS_DURATION:
        condition.DurationSeconds = ReadInteger(p2);
        break;
    case PARAMETERS_SERUM:
        condition.SerumAmount = ReadDecimal(p2);
        break;
    case PARAMETERS_VALUE:
        condition.Value = ReadInteger(p2);
        break;
    case PARAMETERS_LEVEL:
        // An activator without a level waits for any level-up.
        condition.Value = ReadInteger(activator && p2.empty() ? std::string("-1") : p2);
        break;
    case PARAMETERS_DIALOG_LINE:
        condition.SetTarget(p1);
        condition.DialogLine = ReadInteger(p2);
        // The quest takes the option away again when it ends.
        quest.DialogLines.push_back({condition.DialogLine, p1});
        break;
    }
}

}

CCondition* CQuest::CreateCondition(const std::string& text, std::vector<std::unique_ptr<CCondition>>& list,
                                    bool activator)
{
    const std::size_t first = text.find(',');
    if (first == std::string::npos)
        return nullptr;
    std::string p1;
    std::string p2;
    const std::size_t second = text.find(',', first + 1);
    if (second != std::string::npos)
    {
        p1 = text.substr(first + 1, second - first - 1);
        p2 = text.substr(second + 1);
    }
    const std::int32_t kind = ConditionKindFromName(text.substr(0, first));
    if (kind < 0)
        return nullptr;

    auto condition = std::make_unique<CCondition>(this, kind);
    condition->Id = nextConditionId++;
    FillParameters(*condition, ConditionKindRow(kind), p1, p2, activator, *this);
    list.push_back(std::move(condition));
    return list.back().get();
}

CCondition* CQuest::CreateActivator(std::string text) { return CreateCondition(text, Activators, true); }

CCondition* CQuest::CreateFinishCondition(std::string text) { return CreateCondition(text, FinishConditions, false); }

CCondition* CQuest::CreateFailCondition(std::string text) { return CreateCondition(text, FailConditions, false); }

}
