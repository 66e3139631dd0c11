#include "game/flow/states/GameGlobalKeys.h"

#include "game/base/input/KeyActions.h"
#include "game/base/input/KeyCodes.h"

#include <utility>

namespace Ashgrave
{

// Named, not anonymous: the build compiles several sources as one, and
// these short names must not meet those of the others.
namespace GlobalKeyRules
{

constexpr int kReleased = 0;
constexpr int kPressed = 2;

constexpr int kModeDefendArea = 1;
constexpr int kModeTutorial = 6;
constexpr int kModeSurvival = 9;

/// The role-playing rules' game action whose experience a squad order pays.
constexpr int kSquadOrderExperience = 47;

// The debounce stamps by slot.
constexpr int kReloadStamp = 0;
constexpr int kHealStamp = 1;
constexpr int kDrinkStamp = 2;
constexpr int kWeaponSlotStamps = 3;      // three, one per slot
constexpr int kSquadOrderStamps = 6;      // three, one per order
constexpr int kSquadExperienceStamps = 9; // three, one per order
constexpr int kWindowStamps = 12;         // seven, one per window
constexpr int kTutorialStamps = 19;       // two, next and previous
constexpr int kEnchantStamp = 21;
constexpr int kEscapeStamp = 22;
static_assert(kEscapeStamp + 1 == CGameGlobalKeys::kStamps, "every guarded action has its stamp");

using Stamps = std::uint32_t[CGameGlobalKeys::kStamps];

/// The window state of a window toggle and its stamp's offset; null for another action.
const char* WindowOfAction(int action, int& offset)
{
    switch (action)
    {
    case KeyActions::ToggleInventoryWindow:
        offset = 0;
        return "Inventory";
    case KeyActions::ToggleCharacterWindow:
        offset = 1;
        return "CharacterInfo";
    case KeyActions::ToggleQuestWindow:
        offset = 2;
        return "Quests";
    case KeyActions::ToggleMapWindow:
        offset = 3;
        return "WorldMap";
    case KeyActions::ToggleAchievementsWindow:
        offset = 4;
        return "Achievements";
    case KeyActions::ToggleDoctrineWindow:
        offset = 5;
        return "Doctrines";
    case KeyActions::ToggleJournalWindow:
        offset = 6;
        return "Journal";
    default:
        return nullptr;
    }
}

/// Whether Escape from that state goes back to the running game.
bool EscapeResumes(const std::string& state)
{
    for (const char* name : {"Console", "Inventory", "WorldMap", "Quests", "Journal", "Doctrines", "Achievements",
                             "CharacterInfo", "PlayerDead", "InGameMenu"})
        if (state == name)
            return true;
    return false;
}

/// Whether the state takes the key itself before any action rule.
bool PassesOnAtOnce(const std::string& state, int mode, int code)
{
    if (state == "KeyConfig")
        return true;
    if (state == "Console" && code == KeyCodes::Return)
        return true;
    if (state == "PlayerDead" && mode == kModeSurvival && code == KeyCodes::Escape)
        return true;
    if ((state == "GameEndStatistics" || state == "Leaderboards" || state == "PlayMenu") && code == KeyCodes::Escape)
        return true;
    // The dialog's answers are the digit keys, Space goes on and Escape ends it.
    return state == "Dialog" && ((code >= KeyCodes::Escape && code <= KeyCodes::Digit5) || code == KeyCodes::Space);
}

/// True (and the stamp takes `time`) when more than `threshold` passed since the stamp.
bool Debounced(Stamps& stamps, int stamp, std::uint32_t time, std::uint32_t threshold)
{
    // Unsigned: a tick count that wrapped still measures the gap.
    if (time - stamps[stamp] <= threshold)
        return false;
    stamps[stamp] = time;
    return true;
}

bool HandleAction(IGlobalKeysGame* game, Stamps& stamps, int action, const SKeyEvent& event, std::uint32_t time,
                  const std::string& state);

bool HandleKey(IGlobalKeysGame* game, Stamps& stamps, const SKeyEvent& event)
{
    const std::string state = game->GetCurrentState();
    const std::uint32_t time = game->GetEventTime(event);
    if (event.code == KeyCodes::SysRq && event.state == kReleased && state != "Console")
        game->TakeScreenshot();

    const int mode = game->GetGameModeType();
    if (state != "Console" && (mode == kModeDefendArea || mode == kModeSurvival) && event.code == KeyCodes::Return)
    {
        // Return between waves ends the rest; while the mode waits for the
        // player it saves first, at the evening before the attack.
        if (state == "GameRuntime")
        {
            if (game->IsGameModeActive())
                game->ShortenRest();
            else
                game->SaveAndShortenRest();
        }
        return true;
    }
    if (PassesOnAtOnce(state, mode, event.code))
        return false;
    if (game->IsMenuScene())
    {
        // Behind the main menu runs the menu scene: no game action applies,
        // and Escape always leads back to the main menu, which then sees it.
        if (event.code == KeyCodes::Escape)
            game->MoveToState("MainMenu");
        return false;
    }
    return HandleAction(game, stamps, game->GetActionForKey(event.code), event, time, state);
}

/// The action table; true when consumed.
bool HandleAction(IGlobalKeysGame* game, Stamps& stamps, int action, const SKeyEvent& event, std::uint32_t time,
                  const std::string& state)
{
    const bool console = state == "Console";
    int window = 0;
    if (const char* windowState = WindowOfAction(action, window))
    {
        // A window opens and closes on the key's release only.
        if (event.state != kReleased || console || state == "InGameMenu")
            return true;
        if (Debounced(stamps, kWindowStamps + window, time, 200))
            game->MoveToState(state == windowState ? "GameRuntime" : windowState);
        return true;
    }
    switch (action)
    {
    case KeyActions::ShowPickableItems:
        if (!console && event.state == kPressed)
            game->ShowPickupHints(true);
        else if (!console && event.state == kReleased)
            game->ShowPickupHints(false);
        return true;
    case KeyActions::ReloadWeapon:
        if (console)
            return true;
        if (Debounced(stamps, kReloadStamp, time, 500))
            game->ReloadWeapon();
        return false;
    case KeyActions::Heal:
    case KeyActions::Drink:
        if (console)
            return true;
        if (Debounced(stamps, action == KeyActions::Heal ? kHealStamp : kDrinkStamp, time, 1000) &&
            game->HasPlayerUnit())
        {
            const bool squadMember = game->IsShiftDown();
            if (action == KeyActions::Heal)
                game->Heal(squadMember);
            else
                game->Drink(squadMember);
        }
        return false;
    case KeyActions::PauseMenu:
        if (event.state != kPressed)
            return true;
        if (state == "GameRuntime")
            game->MoveToState(game->HasPromotionWaiting() ? "CharacterInfo" : "InGameMenuPanel");
        else if (state != "StoryBoard" && state != "FadeIn" && state != "FadeOut")
            game->MoveToState("GameRuntime");
        return true;
    case KeyActions::ToggleConsole:
        // The developer console opens over the running game and closes
        // again on the key's release, as the windows do.
        if (event.state == kReleased && (state == "GameRuntime" || console))
            game->MoveToState(console ? "GameRuntime" : "Console");
        return true;
    case KeyActions::EnchantCurrentWeaponAmmunition:
        if (console)
            return true;
        if (state == "Inventory")
            return false;
        if (Debounced(stamps, kEnchantStamp, time, 500) && game->HasPlayerUnit())
            game->EnchantWeaponAmmo();
        return false;
    case KeyActions::Escape:
        if (!Debounced(stamps, kEscapeStamp, time, 500))
            return true;
        if (EscapeResumes(state))
            game->MoveToState("GameRuntime");
        else if (state != "FadeIn")
            game->MoveToState("InGameMenu");
        return true;
    default:
        break;
    }
    if (action >= KeyActions::SelectFirstWeaponSlot && action <= KeyActions::SelectThirdWeaponSlot)
    {
        if (console)
            return true;
        if (state == "Dialog" || state == "Inventory")
            return false;
        if (event.state == kReleased)
            return true;
        const int slot = action - KeyActions::SelectFirstWeaponSlot;
        if (Debounced(stamps, kWeaponSlotStamps + slot, time, 200))
            game->SelectWeaponSlot(slot + 1);
        return false;
    }
    if (action >= KeyActions::TeammatesAttack && action <= KeyActions::TeammatesRegroup)
    {
        if (console)
            return true;
        if (state == "Dialog" || !game->CanOrderSquad())
            return false;
        const int order = action - KeyActions::TeammatesAttack;
        if (Debounced(stamps, kSquadOrderStamps + order, time, 500))
        {
            game->OrderSquad(action);
            if (Debounced(stamps, kSquadExperienceStamps + order, time, 5000))
                game->GainExperience(kSquadOrderExperience);
        }
        return false;
    }
    if (action == KeyActions::NextTutorialMessage || action == KeyActions::PrevTutorialMessage)
    {
        if (game->GetGameModeType() != kModeTutorial)
            return false;
        const bool next = action == KeyActions::NextTutorialMessage;
        if (Debounced(stamps, kTutorialStamps + (next ? 0 : 1), time, 500))
            game->ShowTip(next);
        return false;
    }
    return false;
}

}

CGameGlobalKeys::CGameGlobalKeys(std::unique_ptr<IGlobalKeysGame> theGame) : game(std::move(theGame)) {}

bool CGameGlobalKeys::HandleKey(const SKeyEvent& event) { return GlobalKeyRules::HandleKey(game.get(), stamps, event); }

}
