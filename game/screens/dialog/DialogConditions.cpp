// The condition language of the dialog lines, in which the template authors
// write when a line is offered: terms "negation#kind#name#value$", each
// testing one fact of the game, in a group that holds when all of them hold;
// "left||right" holds when the left group holds all of its terms or the
// right group any of its terms. A malformed term repeats the value of the
// term before it, which leaves the group's outcome as it was.

#include "game/screens/dialog/DialogWindow.h"

#include "game/screens/dialog/DialogQuests.h"
#include "game/screens/dialog/DialogWorld.h"
#include "game/world/units/party/TeammateUnit.h"

#include <climits>
#include <cstdlib>

namespace Ashgrave
{

namespace
{
namespace DialogConditionsParts
{

/// The integer at the start of the text, as the C library's atoi reads it;
/// a number past the int range stops at the range's end.
int DialogReadInteger(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

/// The test's result, inverted by the negation "n".
bool DialogNegated(const std::string& negation, bool result) { return negation == "n" ? !result : result; }

/// One kind of term and its test.
struct SDialogTermKind
{
    const char* kind;
    bool (CDialogWindow::*check)(const std::string&, const std::string&, const std::string&);
};

const SDialogTermKind kDialogTermKinds[] = {
    {"item", &CDialogWindow::CheckItemTerm},   {"teammate", &CDialogWindow::CheckTeammateTerm},
    {"quest", &CDialogWindow::CheckQuestTerm}, {"line", &CDialogWindow::CheckLineTerm},
    {"scene", &CDialogWindow::CheckSceneTerm},
};

/// The quest lists by their state words.
struct SDialogQuestState
{
    const char* word;
    EDialogQuestList list;
};

const SDialogQuestState kDialogQuestStates[] = {
    {"waiting", DIALOG_QUESTS_WAITING},
    {"active", DIALOG_QUESTS_ACTIVE},
    {"finished", DIALOG_QUESTS_FINISHED},
    {"failed", DIALOG_QUESTS_FAILED},
};

}
}

using namespace DialogConditionsParts;

bool CDialogWindow::EvaluateCondition(const std::string& expression)
{
    if (expression.empty())
        return true;
    const std::size_t bar = expression.find('|');
    if (bar == std::string::npos)
        return EvaluateTermGroup(expression, true);
    if (EvaluateTermGroup(expression.substr(0, bar), true))
        return true;
    // The right group starts after the two characters of "||".
    const std::size_t right = bar + 2;
    return EvaluateTermGroup(right < expression.size() ? expression.substr(right) : std::string(), false);
}

bool CDialogWindow::EvaluateTermGroup(const std::string& group, bool allMode)
{
    if (group.empty())
        return false;
    bool result = allMode;
    bool last = false;
    std::string rest = group;
    for (;;)
    {
        const std::size_t end = rest.find('$');
        if (end == std::string::npos)
            return result;
        const std::string term = rest.substr(0, end);
        rest.erase(0, end + 1);

        const std::size_t first = term.find('#');
        const std::size_t second = first == std::string::npos ? first : term.find('#', first + 1);
        const std::size_t third = second == std::string::npos ? second : term.find('#', second + 1);
        if (third != std::string::npos)
        {
            const std::string negation = term.substr(0, first);
            const std::string kind = term.substr(first + 1, second - first - 1);
            const std::string name = term.substr(second + 1, third - second - 1);
            const std::string value = term.substr(third + 1);
            for (const SDialogTermKind& known : kDialogTermKinds)
                if (kind == known.kind)
                    last = (this->*known.check)(negation, name, value);
        }

        if (allMode)
        {
            if (!(result && last))
                return false;
        }
        else
        {
            if (result || last)
                return true;
            result = false;
        }
    }
}

bool CDialogWindow::CheckItemTerm(const std::string& negation, const std::string& name, const std::string& value)
{
    CTeammateUnit* player = DialogWorld().GetPlayerUnit();
    const bool held = player != nullptr && player->HasInventoryItem(name) >= DialogReadInteger(value);
    return DialogNegated(negation, held);
}

bool CDialogWindow::CheckTeammateTerm(const std::string& negation, const std::string& name, const std::string&)
{
    CTeammateUnit* teammate = DialogWorld().FindTeammateUnit(name);
    return DialogNegated(negation, teammate != nullptr && teammate->PlayerControlled);
}

bool CDialogWindow::CheckQuestTerm(const std::string& negation, const std::string& name, const std::string& value)
{
    bool holds = false;
    for (const SDialogQuestState& state : kDialogQuestStates)
        if (value == state.word)
            holds = DialogQuests().HoldsQuest(state.list, name);
    return DialogNegated(negation, holds);
}

bool CDialogWindow::CheckLineTerm(const std::string& negation, const std::string& name, const std::string&)
{
    return DialogNegated(negation, IsLineChosen(DialogReadInteger(name)));
}

bool CDialogWindow::CheckSceneTerm(const std::string& negation, const std::string& name, const std::string&)
{
    return DialogNegated(negation, DialogWorld().GetCurrentSceneName() == name);
}

}
