// What a chosen answer line does: the game hears of the choice, the line is
// remembered, the action its id encodes runs (trade, revive or recruit a
// fighter, recruit or dismiss the partner, raise a skill rank, train a
// skill), then the conversation goes on with the line's next template or
// ends.

#include "game/screens/dialog/DialogWindow.h"

#include "game/screens/dialog/DialogQuests.h"
#include "game/screens/dialog/DialogWorld.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RPGSkill.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <cstdlib>

namespace Ashgrave
{

namespace
{
namespace DialogActionsParts
{

/// The game events a chosen line raises.
constexpr std::int32_t kDialogNewFighterEvent = 6;
constexpr std::int32_t kDialogLineChosenEvent = 7;
constexpr std::int32_t kDialogTeammateRevivedEvent = 67;
constexpr std::int32_t kDialogTeammateRecruitedEvent = 84;
constexpr std::int32_t kDialogTeammateDismissedEvent = 85;

/// The action classes of the line ids; outside the ranges the id is its own class.
enum EDialogAction
{
    DIALOG_ACTION_TRADE = -1,
    DIALOG_ACTION_FIGHTER = -2,
    DIALOG_ACTION_RECRUIT = -3,
    DIALOG_ACTION_DISMISS = -4,
    DIALOG_ACTION_SKILL_RANK = -5,
    DIALOG_ACTION_TRAINING = -6
};

/// A range of line ids and its action class.
struct SDialogActionRange
{
    std::int32_t lowest;
    std::int32_t highest;
    EDialogAction action;
};

const SDialogActionRange kDialogActionRanges[] = {
    {-299, -100, DIALOG_ACTION_FIGHTER},    {-599, -500, DIALOG_ACTION_RECRUIT},
    {-699, -600, DIALOG_ACTION_DISMISS},    {-799, -700, DIALOG_ACTION_SKILL_RANK},
    {-899, -800, DIALOG_ACTION_TRAINING},
};

std::int32_t DialogActionOf(std::int32_t lineId)
{
    for (const SDialogActionRange& range : kDialogActionRanges)
        if (lineId >= range.lowest && lineId <= range.highest)
            return range.action;
    return lineId;
}

/// The serum a player cannot pay for a revive or a recruit.
const char* const kDialogReviveTooDear = "You cannot afford the cost of revive this fighter";
const char* const kDialogRecruitTooDear = "You cannot afford the cost of recruiting this fighter.";
const char* const kDialogLeadershipTooLow =
    "You may not recruit another fighter until you've increased your leadership skill.";
/// The HUD message kind of a refusal the player sees.
constexpr int kDialogRefusalMessage = 2;

/// The game modes in which anyone may recruit fighters.
constexpr int kDialogDefendAreaMode = 1;
constexpr int kDialogSurvivalMode = 9;

void DialogDispatch(const CGameEvent& event) { RpgGame().DispatchGameEvent(&event); }

/// The integer after `label` in the text; -1 when the label is absent.
int DialogNumberAfter(const std::string& text, const char* label)
{
    const std::size_t at = text.find(label);
    if (at == std::string::npos)
        return -1;
    return std::atoi(text.c_str() + at + std::char_traits<char>::length(label));
}

/// The skill level that leading another fighter needs with `members` in the party.
bool DialogLeadershipAllows(int members, int leadership)
{
    return !((members >= 1 && leadership < 5) || (members >= 2 && leadership < 10) ||
             (members >= 3 && leadership < 15));
}

}
}

using namespace DialogActionsParts;

void CDialogWindow::ExecuteChoice()
{
    const int number = PendingChoice;
    if (number == 0)
        return;
    PendingChoice = 0;
    if (number < 1 || number > kDialogLineCount || LineWindows[number - 1] == nullptr)
        return;
    const CDialogOption* found = FindOffered(number, true);
    if (found == nullptr)
        return;
    // The action may open another template, which rebuilds the offer.
    const CDialogOption option = *found;

    DialogDispatch(CGameEvent::NamedValue(kDialogLineChosenEvent, PartnerName, option.LineId));
    if (IsBoard != 0)
        DialogQuests().Update();
    ChosenLines.push_back(option.LineId);

    IDialogWorld& world = DialogWorld();
    switch (DialogActionOf(option.LineId))
    {
    case DIALOG_ACTION_TRADE:
        // The trade partner the talk set stays for the inventory.
        world.MoveToState("Inventory");
        return;
    case DIALOG_ACTION_FIGHTER:
        ReviveOrRecruitFighter(option.LineText);
        break;
    case DIALOG_ACTION_RECRUIT:
        if (CTeammateUnit* teammate = world.FindTeammateUnit(PartnerName); teammate != nullptr &&
                                                                            !teammate->PlayerControlled)
        {
            teammate->PlayerControlled = true;
            world.AddToParty(*teammate);
            teammate->GetRpgRecord().RefreshLevelDisplay();
            world.OrderRegroup(*teammate);
            if (CTeammateUnit* player = world.GetPlayerUnit())
                teammate->GetRpgRecord().RaiseLevelTo(player->GetRpgRecord().characterLevel);
            DialogDispatch(CGameEvent::Named(kDialogTeammateRecruitedEvent, PartnerName));
        }
        break;
    case DIALOG_ACTION_DISMISS:
        if (CTeammateUnit* teammate = world.FindTeammateUnit(PartnerName); teammate != nullptr &&
                                                                            teammate->PlayerControlled)
        {
            teammate->PlayerControlled = false;
            world.OrderHold(*teammate);
            world.RemoveFromParty(*teammate);
            DialogDispatch(CGameEvent::Named(kDialogTeammateDismissedEvent, PartnerName));
        }
        break;
    case DIALOG_ACTION_SKILL_RANK:
        if (CTeammateUnit* player = world.GetPlayerUnit(); player != nullptr && option.LineId <= -700 &&
                                                          option.LineId >= -719)
        {
            // -700 .. -709 rank 2 of the ten skills, -710 .. -719 rank 3.
            const int place = -700 - option.LineId;
            player->GetRpgRecord().TrainSkillRank(RPG_MELEE + place % 10, place < 10 ? 2 : 3);
        }
        break;
    case DIALOG_ACTION_TRAINING:
        if (CTeammateUnit* player = world.GetPlayerUnit(); player != nullptr && option.LineId <= -800 &&
                                                          option.LineId >= -809)
            player->GetRpgRecord().TrainSkill(RPG_MELEE + (-800 - option.LineId));
        break;
    default:
        break;
    }

    if (option.NextDialog == "None")
    {
        EndConversation();
        return;
    }
    DialogQuests().Update();
    AddDialogOption(option.NextDialog);
}

void CDialogWindow::EndConversation()
{
    IDialogWorld& world = DialogWorld();
    if (CTeammateUnit* teammate = world.FindTeammateUnit(PartnerName))
        teammate->ResetDialog();
    else if (CNPCUnit* npc = world.FindNPCUnit(PartnerName))
        npc->ResetDialog();
    world.ClearTradePartner();
    world.MoveToState("GameRuntime");
}

bool CDialogWindow::ReviveOrRecruitFighter(const std::string& lineText)
{
    IDialogWorld& world = DialogWorld();
    CTeammateUnit* player = world.GetPlayerUnit();
    if (player == nullptr)
        return false;
    CUnitRpgManager& purse = player->GetRpgRecord();
    const CRPGSkill* leadershipSkill = purse.GetSkill(RPG_LEADERSHIP);
    const int leadership = leadershipSkill != nullptr ? leadershipSkill->value : 0;
    const int members = world.CountPartyMembers();

    std::string name, second, third;
    if (!SplitFighterLine(lineText, name, second, third))
        return false;
    const int level = DialogNumberAfter(second, "Level: ");
    const int price = DialogNumberAfter(third, "Serum: ");
    if (level <= 0 || price <= 0)
        return false;

    if (CTeammateUnit* fighter = world.FindTeammateUnit(name))
    {
        if (!fighter->IsDown())
            return false;
        if (static_cast<float>(price) > purse.serum)
        {
            world.PostNotice(std::string(kDialogReviveTooDear) + ".");
            world.ShowMessage(kDialogRefusalMessage, kDialogReviveTooDear);
            return false;
        }
        purse.SpendSerum(static_cast<float>(price));
        world.ReviveUnit(*fighter);
        world.BringToPlayer(*fighter);
        DialogDispatch(CGameEvent::Named(kDialogTeammateRevivedEvent, name));
        return false;
    }

    const int mode = world.GetGameModeNumber();
    if (mode != kDialogDefendAreaMode && mode != kDialogSurvivalMode && !DialogLeadershipAllows(members, leadership))
    {
        world.PostNotice(kDialogLeadershipTooLow);
        return false;
    }
    if (static_cast<float>(price) > purse.serum)
    {
        world.PostNotice(kDialogRecruitTooDear);
        return false;
    }
    purse.SpendSerum(static_cast<float>(price));
    world.CreateTeammateSpawner(name, level, true);
    DialogDispatch(CGameEvent(kDialogNewFighterEvent));
    return true;
}

}
