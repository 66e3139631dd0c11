#include "game/flow/states/GameGlobalKeys.h"

#include <utility>

namespace Ashgrave
{

// Named, not anonymous: the build compiles several sources as one, and
// these short names must not meet those of the others.
namespace GlobalKeyRules
{

constexpr int kReleased = 0;
constexpr int kPressed = 2;

constexpr int kKeyEscape = 1;
constexpr int kKeyDigit5 = 6;
constexpr int kKeyReturn = 28;
constexpr int kKeySpace = 57;
constexpr int kKeySysRq = 183;

constexpr int kModeDefendArea = 1;
constexpr int kModeTutorial = 6;
constexpr int kModeSurvival = 9;

// The game actions of the key bindings that the rules know.
constexpr int kShowPickableItems = 4;
constexpr int kReloadWeapon = 5;
constexpr int kHeal = 7;
constexpr int kDrink = 8;
constexpr int kFirstWeaponSlot = 9;
constexpr int kThirdWeaponSlot = 11;
constexpr int kPauseMenu = 17;
constexpr int kTeammatesAttack = 21;
constexpr int kTeammatesRegroup = 23;
constexpr int kToggleInventoryWindow = 32;
constexpr int kToggleAchievementsWindow = 36;
constexpr int kToggleConsole = 39;
constexpr int kNextTutorialMessage = 40;
constexpr int kPrevTutorialMessage = 41;
constexpr int kEnchantAmmunition = 42;
constexpr int kEscape = 43;
constexpr int kToggleDoctrineWindow = 47;
constexpr int kToggleJournalWindow = 48;

/// The game action whose experience a squad order pays.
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
    case kToggleInventoryWindow:
        offset = 0;
        return "Inventory";
    case 33:
        offset = 1;
        return "CharacterInfo";
    case 34:
        offset = 2;
        return "Quests";
    case 35:
        offset = 3;
        return "WorldMap";
    case kToggleAchievementsWindow:
        offset = 4;
        return "Achievements";
    case kToggleDoctrineWindow:
        offset = 5;
        return "Doctrines";
    case kToggleJournalWindow:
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
    if (state == "Console" && code == kKeyReturn)
        return true;
    if (state == "PlayerDead" && mode == kModeSurvival && code == kKeyEscape)
        return true;
    if ((state == "GameEndStatistics" || state == "Leaderboards" || state == "PlayMenu") && code == kKeyEscape)
        return true;
    // The dialog's answers are the digit keys, Space goes on and Escape ends it.
    return state == "Dialog" && ((code >= kKeyEscape && code <= kKeyDigit5) || code == kKeySpace);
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
    if (event.code == kKeySysRq && event.state == kReleased && state != "Console")
        game->TakeScreenshot();

    const int mode = game->GetGameModeType();
    if (state != "Console" && (mode == kModeDefendArea || mode == kModeSurvival) && event.code == kKeyReturn)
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
        if (event.code == kKeyEscape)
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
    case kShowPickableItems:
        if (!console && event.state == kPressed)
            game->ShowPickupHints(true);
        else if (!console && event.state == kReleased)
            game->ShowPickupHints(false);
        return true;
    case kReloadWeapon:
        if (console)
            return true;
        if (Debounced(stamps, kReloadStamp, time, 500))
            game->ReloadWeapon();
        return false;
    case kHeal:
    case kDrink:
        if (console)
            return true;
        if (Debounced(stamps, action == kHeal ? kHealStamp : kDrinkStamp, time, 1000) && game->HasPlayerUnit())
        {
            const bool squadMember = game->IsShiftDown();
            if (action == kHeal)
                game->Heal(squadMember);
            else
                game->Drink(squadMember);
        }
        return false;
    case kPauseMenu:
        if (event.state != kPressed)
            return true;
        if (state == "GameRuntime")
            game->MoveToState(game->HasPromotionWaiting() ? "CharacterInfo" : "InGameMenuPanel");
        else if (state != "StoryBoard" && state != "FadeIn" && state != "FadeOut")
            game->MoveToState("GameRuntime");
        return true;
    case kToggleConsole:
        // The developer console opens over the running game and closes
        // again on the key's release, as the windows do.
        if (event.state == kReleased && (state == "GameRuntime" || console))
            game->MoveToState(console ? "GameRuntime" : "Console");
        return true;
    case kEnchantAmmunition:
        if (console)
            return true;
        if (state == "Inventory")
            return false;
        if (Debounced(stamps, kEnchantStamp, time, 500) && game->HasPlayerUnit())
            game->EnchantWeaponAmmo();
        return false;
    case kEscape:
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
    if (action >= kFirstWeaponSlot && action <= kThirdWeaponSlot)
    {
        if (console)
            return true;
        if (state == "Dialog" || state == "Inventory")
            return false;
        if (event.state == kReleased)
            return true;
        const int slot = action - kFirstWeaponSlot;
        if (Debounced(stamps, kWeaponSlotStamps + slot, time, 200))
            game->SelectWeaponSlot(slot + 1);
        return false;
    }
    if (action >= kTeammatesAttack && action <= kTeammatesRegroup)
    {
        if (console)
            return true;
        if (state == "Dialog" || !game->CanOrderSquad())
            return false;
        const int order = action - kTeammatesAttack;
        if (Debounced(stamps, kSquadOrderStamps + order, time, 500))
        {
            game->OrderSquad(action);
            if (Debounced(stamps, kSquadExperienceStamps + order, time, 5000))
                game->GainExperience(kSquadOrderExperience);
        }
        return false;
    }
    if (action == kNextTutorialMessage || action == kPrevTutorialMessage)
    {
        if (game->GetGameModeType() != kModeTutorial)
            return false;
        const bool next = action == kNextTutorialMessage;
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
