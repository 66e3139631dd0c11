// The game's side of the global key rules. The current scene actor is asked
// afresh at every call, so the rules never hold a scene that has gone.

#include "game/base/GameLog.h"
#include "game/base/PickupHintsScene.h"
#include "game/base/SceneFace.h"
#include "game/flow/GameManager.h"
#include "game/base/GameScene.h"
#include "game/screens/character/CharacterGUI.h"
#include "game/screens/hud/PlayerHUD.h"
#include "game/base/input/KeyActions.h"
#include "game/base/input/KeyBindings.h"
#include "game/base/input/KeyCodes.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/modes/GameModes.h"
#include "game/flow/states/GameGlobalKeys.h"
#include "game/flow/states/GameStates.h"
#include "game/flow/states/ShellGameState.h"
#include "game/world/things/DayNightCycleManager.h"
#include "game/world/things/DayNightCycleScene.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/party/PartyScene.h"
#include "game/world/units/party/TeammateUnit.h"

#include <Core/Log.h>
#include <Core/os/Clock.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsRenderTargets.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Input.h>

namespace Ashgrave
{

namespace
{

/// What the rules do through the game manager and the current scene actor.
class CGlobalKeysWorld : public IGlobalKeysGame
{
public:
    std::string GetCurrentState() const override
    {
        const Core::CLogicState* state = Manager().GetGameStates().GetCurrentState();
        return state != nullptr ? state->GetName() : std::string();
    }
    bool IsMenuScene() const override
    {
        CRPGGameManager& manager = Manager();
        return manager.GetCurrentSceneName() == manager.GetIntroScene();
    }
    int GetGameModeType() const override
    {
        CGameMode* mode = Mode();
        return mode != nullptr ? mode->GetNumber() : -1;
    }
    bool IsGameModeActive() const override
    {
        CGameMode* mode = Mode();
        return mode != nullptr && mode->IsActive();
    }
    int GetActionForKey(int key) const override { return Manager().GetKeyBindings().GetActionForKey(key); }
    std::uint32_t GetEventTime(const SKeyEvent& event) const override
    {
        if (Manager().IsEditorMode())
            return static_cast<std::uint32_t>(Core::Os::GetTickCount());
        return event.time;
    }
    bool IsShiftDown() const override
    {
        TorvaneApi::IInputInterface* input = Manager().GetInput();
        if (input == nullptr)
            return false;
        TorvaneApi::CHeldContext<TorvaneApi::IInputInterface> held(input);
        TorvaneApi::IKeyboardControlManager* keyboard = input->KeyboardControlManagerGet("Keyboard");
        return keyboard != nullptr && (keyboard->IsKeyDown(KeyCodes::LShift) || keyboard->IsKeyDown(KeyCodes::RShift));
    }
    bool HasPlayerUnit() const override { return Player() != nullptr; }
    bool HasPromotionWaiting() const override
    {
        CBaseUnit* player = Player();
        if (player == nullptr)
            return false;
        const CRPGRank& rank = player->GetRpgRecord().rank;
        if (rank.promotionsEarned - rank.promotionsTaken <= 0)
            return false;
        // A promotion is taken only with one of the doctrines the character
        // window offers for it. One it cannot offer (the settings hold none
        // of the promotion's level that the character has not learned, or
        // the scene allows no higher rank) waits for no click, so the pause
        // key goes on opening the panel menu.
        if (!CCharacterGUI::OffersPromotion(*player))
        {
            WriteGameLogOnce("A promotion is earned that the character window offers no doctrine for; the pause "
                             "key opens the panel menu",
                             Core::LMT_INFO);
            return false;
        }
        // The promotion is taken in the character window; until the game
        // has that window the pause key keeps opening the panel menu
        // rather than a state that shows nothing.
        const CShellGameState* window =
            dynamic_cast<const CShellGameState*>(Manager().GetGameStates().GetGameState("CharacterInfo"));
        if (window != nullptr && window->GetScreen() != nullptr)
            return true;
        WriteGameLogOnce("Not in the game yet, so the global keys' steps of it do nothing: "
                         "the character window a waiting promotion opens",
                         Core::LMT_INFO);
        return false;
    }
    bool CanOrderSquad() const override
    {
        // The quests take the command of the teammates away for a while (and give it back).
        CBaseUnit* player = Player();
        return player != nullptr && player->TeammatesControl;
    }

    void MoveToState(const std::string& name) override { Manager().GetGameStates().MoveToState(name); }
    void TakeScreenshot() override
    {
        TorvaneApi::IGraphicsInterface* graphics = Manager().GetGraphics();
        if (graphics == nullptr)
            return;
        TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        if (TorvaneApi::IRenderWindow* window = graphics->RenderWindowGetMain())
            window->WriteContentsToTimestampedFile("Dedaro", ".png");
    }
    void ShortenRest() override
    {
        if (CGameModeDefendArea* waves = dynamic_cast<CGameModeDefendArea*>(Mode()))
            waves->ShortenRest(1.0f);
        WithPlayerHUD([](CPlayerHUD& hud) {
            if (CHUDQuestLines* lines = hud.GetQuestLines())
                lines->PostQuestNotice(std::string());
        });
    }
    void SaveAndShortenRest() override
    {
        IDayNightCycleScene* scene = SceneFace<IDayNightCycleScene>();
        IGameScene* game = SceneFace<IGameScene>();
        if (scene == nullptr || game == nullptr)
            return;
        scene->GetDayNightCycle().SetCurrentTime(1700);
        Manager().SaveGame(true);
        game->SaveSceneState(true);
        WithPlayerHUD([](CPlayerHUD& hud) {
            if (CHUDQuestLines* lines = hud.GetQuestLines())
                lines->PostNotice("Your progress has been saved");
        });
        // The attack comes at dusk: the clock stands at 17:55 from here on.
        scene->GetDayNightCycle().SetCurrentTime(1755);
        scene->GetDayNightCycle().SetStopped(true);
        ShortenRest();
    }
    void ShowPickupHints(bool show) override
    {
        IPickupHintsScene* hints = SceneFace<IPickupHintsScene>();
        IDayNightCycleScene* scene = SceneFace<IDayNightCycleScene>();
        if (hints == nullptr || scene == nullptr)
            return;
        if (show)
            hints->ShowPickupHintsOnce();
        else
            hints->HidePickupHints();
        scene->GetDayNightCycle().SetFresnelAnimation(show);
    }
    void ReloadWeapon() override
    {
        CBaseUnit* player = Player();
        CWeapon* weapon = player != nullptr ? player->GetCurrentWeapon() : nullptr;
        if (weapon != nullptr && weapon->HasAmmo())
            weapon->Reload();
    }
    void Heal(bool squadMember) override
    {
        CTeammateUnit* player = PlayerMember();
        if (player == nullptr)
            return;
        CTeammateUnit* patient = player;
        if (squadMember)
        {
            CPartyList& party = GetPartyList();
            party.Rebuild();
            // Nobody wounded: nobody to treat, and no kit is spent.
            patient = dynamic_cast<CTeammateUnit*>(party.GetMostWoundedMember());
            if (patient == nullptr)
                return;
        }
        player->UseMedicalKit(patient, false);
    }
    void Drink(bool squadMember) override
    {
        CTeammateUnit* player = PlayerMember();
        if (player == nullptr)
            return;
        CTeammateUnit* drinker = player;
        if (squadMember)
        {
            CPartyList& party = GetPartyList();
            party.Rebuild();
            drinker = dynamic_cast<CTeammateUnit*>(party.GetMostExhaustedMember());
            if (drinker == nullptr)
                return;
        }
        player->DrinkWater(drinker);
    }
    void SelectWeaponSlot(int slot) override
    {
        CTeammateUnit* player = PlayerMember();
        if (player == nullptr || player->Vehicle != nullptr)
            return;
        const int before = player->GetActiveSlotNumber();
        player->SelectWeaponSlot(slot);
        if (player->GetActiveSlotNumber() == before)
            return;
        WithPlayerHUD([](CPlayerHUD& hud) {
            if (CHUDPlayerPanel* panel = hud.GetPlayerPanel())
                panel->RefreshWeaponPanel();
        });
    }
    void OrderSquad(int action) override
    {
        IPartyScene* scene = SceneFace<IPartyScene>();
        if (scene == nullptr)
            return;
        if (action == KeyActions::TeammatesAttack)
            scene->OrderTeammatesAttack();
        else if (action == KeyActions::TeammatesHold)
            scene->OrderTeammatesHold();
        else
            scene->OrderTeammatesRegroup();
    }
    void GainExperience(int action) override
    {
        // The action's gain goes to its stats, whose levels pass it on to
        // the character: what the call returns is already paid.
        if (CBaseUnit* player = Player())
            player->GetRpgRecord().experienceManager.GetExperienceFromAction(action);
    }
    void ShowTip(bool next) override
    {
        if (CGameModeTutorial* tutorial = dynamic_cast<CGameModeTutorial*>(Mode()))
        {
            if (next)
                tutorial->ShowNextTip();
            else
                tutorial->ShowPreviousTip();
        }
    }
    void EnchantWeaponAmmo() override
    {
        if (CBaseUnit* player = Player())
            player->GetRpgRecord().EnchantCurrentWeaponAmmo(player->GetCurrentWeapon());
    }

private:
    static CRPGGameManager& Manager() { return GetRPGGameManager(); }
    static CGameMode* Mode()
    {
        const IGameScene* scene = SceneFace<IGameScene>();
        return scene != nullptr ? scene->GetGameMode() : nullptr;
    }
    static CBaseUnit* Player()
    {
        IUnitScene* scene = SceneFace<IUnitScene>();
        return scene != nullptr ? scene->GetPlayerUnit() : nullptr;
    }
    /// The player unit as a party member (with an inventory and weapon slots), or null.
    static CTeammateUnit* PlayerMember() { return dynamic_cast<CTeammateUnit*>(Player()); }
};

}

std::unique_ptr<IGlobalKeysGame> MakeGlobalKeysWorld() { return std::make_unique<CGlobalKeysWorld>(); }

}
