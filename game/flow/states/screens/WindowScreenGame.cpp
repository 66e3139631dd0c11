/*
 * Carries out what the window screens ask of the game by passing each request to the current
 * scene, the HUD, the maps or the achievements. Scene and HUD are looked up again at every call
 * and no pointer to them is kept, because a scene can go away between two calls. Most scene
 * requests check both that the scene offers the needed interface and that it is not being taken
 * down. HUD requests go through WithPlayerHUD with a small function to run on the HUD. Own, at the
 * end, supplies the single object behind all this.
 */
#include "game/flow/states/screens/WindowScreenGame.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/PauseToggleScene.h"
#include "game/base/SceneFace.h"
#include "game/base/input/KeyCodes.h"
#include "game/screens/hud/PlayerHUD.h"
#include "game/screens/windows/GameMaps.h"
#include "game/base/GameScene.h"
#include "game/world/effects/EffectScene.h"
#include "game/world/units/UnitScene.h"
#include "game/rules/rpg/Achievements.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/world/units/party/TeammateUnit.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Input.h>
#include <TorvaneMath/Vector3.h>

namespace Ashgrave
{

namespace
{

/// Whether the current scene is being taken down (its Release has run):
/// the window screens leave it alone then.
bool SceneTakenDown()
{
    // No scene at all gives false, not true, so callers still need their own null check beside
    // this one.
    const IGameScene* scene = SceneFace<IGameScene>();
    return scene != nullptr && scene->IsReleased();
}

/// The game's own face: the current scene actor and the game's HUD.
class CGameWindowScreenGame : public IWindowScreenGame
{
public:
    // Without a usable scene this is false, which makes a window being entered pause the game.
    bool IsRealTime() override
    {
        const IPauseToggleScene* scene = SceneFace<IPauseToggleScene>();
        return scene != nullptr && !SceneTakenDown() && scene->GetPauseToggle();
    }

    bool SetRealTime(bool realTime) override
    {
        IPauseToggleScene* scene = SceneFace<IPauseToggleScene>();
        // The false result tells ToggleRealTime to leave the pause and the button alone.
        if (scene == nullptr || SceneTakenDown())
            return false;
        scene->SetPauseToggle(realTime);
        return true;
    }

    int GetGameModeType() override
    {
        IGameScene* scene = CurrentScene().GetGameScene();
        // The mode is asked for only once the scene says it has one. The -1 matches no mode the
        // world map tests for, so there the map window then depends on the scene's name alone.
        return scene != nullptr && scene->HasGameMode() ? scene->GetGameModeType() : -1;
    }

    // The world map screen uses this to show its places outside the episode's game mode too.
    bool IsSceneOnWorldMap() override { return GameMaps().Locations.HasLocation(CurrentScene().GetCurrentSceneName()); }

    void SpawnEffect(int type) override
    {
        IEffectScene* scene = SceneFace<IEffectScene>();
        if (scene != nullptr && !SceneTakenDown())
            scene->SpawnEffect(type, TorvaneMath::CVector3(0.0f, 0.0f, 0.0f), nullptr, false, 0);
    }

    void UpdateEffects(int elapsedMilliseconds) override
    {
        IEffectScene* scene = SceneFace<IEffectScene>();
        if (scene != nullptr && !SceneTakenDown())
            scene->UpdateEffectPool(elapsedMilliseconds);
    }

    void TreatPlayerInfection() override
    {
        IUnitScene* scene = SceneFace<IUnitScene>();
        if (scene == nullptr || SceneTakenDown())
            return;
        // The cast gives null both for a missing player unit and for one that is no CTeammateUnit;
        // in either case nothing is treated.
        if (auto* unit = dynamic_cast<CTeammateUnit*>(scene->GetPlayerUnit()))
            unit->TreatInfection();
    }

    bool IsShiftDown() override
    {
        TorvaneApi::IInputInterface* input = EngineApis().GetInput();
        if (input == nullptr)
            return false;
        // A missing input interface, a null keyboard and a Core exception from the lookup all
        // count as no Shift held. Other exception types pass through to the caller.
        try
        {
            TorvaneApi::IKeyboardControlManager* keyboard = input->KeyboardControlManagerGet("Keyboard");
            return keyboard != nullptr && (keyboard->IsKeyDown(KeyCodes::LShift) || keyboard->IsKeyDown(KeyCodes::RShift));
        }
        catch (const Core::CCoreException&)
        {
            // No keyboard of that name: no Shift held.
            return false;
        }
    }

    // The page is built from the rules' data, so this works without asking for a scene or the HUD.
    void FillAchievements() override { RpgGame().GetAchievements().BuildPage(); }

    void ShowHelp(const std::string& topic) override
    {
        // The topic is captured by reference, so the function has to run before ShowHelp returns;
        // storing it for later would leave the reference dangling.
        WithPlayerHUD([&topic](CPlayerHUD& hud) { hud.Help.ShowHelp(topic); });
    }

    void HideHelp() override
    {
        WithPlayerHUD([](CPlayerHUD& hud) { hud.Help.HideHelp(); });
    }

    void UpdatePauseButton() override
    {
        WithPlayerHUD([](CPlayerHUD& hud) {
            // The HUD can exist without its status indicators, so they need a check of their own.
            // The same holds for the quest lines and the player panel below, but not for Help and
            // PartyPanel, which are reached as direct members.
            if (CHUDStatusIndicators* status = hud.GetStatus())
                status->UpdatePauseButton();
        });
    }

    void UntrackQuest(int widgetId) override
    {
        WithPlayerHUD([widgetId](CPlayerHUD& hud) {
            // OnSharedClick passes only 1153 to 1157 here, so the change to an unsigned type keeps
            // the value.
            if (CHUDQuestLines* lines = hud.GetQuestLines())
                lines->UntrackQuest(static_cast<std::uint32_t>(widgetId));
        });
    }

    void HandleHUDButton(int widgetId) override
    {
        WithPlayerHUD([widgetId](CPlayerHUD& hud) { hud.HandleButton(static_cast<std::uint32_t>(widgetId)); });
    }

    void ShowMonsterInfo(TorvaneApi::IGUIWindow* window) override
    {
        WithPlayerHUD([window](CPlayerHUD& hud) {
            if (CHUDQuestLines* lines = hud.GetQuestLines())
                lines->ShowMonsterInfo(window, false);
        });
    }

    void AttachTeammateCommandButtons(TorvaneApi::IGUIWindow* window) override
    {
        // The buttons need a window to sit on, so the caller passes the one that is to carry them;
        // showing or hiding them is a separate call.
        WithPlayerHUD([window](CPlayerHUD& hud) { hud.PartyPanel.AttachCommandButtons(window); });
    }
    void ShowTeammateCommandButtons(bool show) override
    {
        WithPlayerHUD([show](CPlayerHUD& hud) { hud.PartyPanel.ShowTeammateCommandButtons(show); });
    }

    void HandleTeammateCommand(int widgetId) override
    {
        WithPlayerHUD([widgetId](CPlayerHUD& hud) {
            hud.PartyPanel.OnTeammateCommandButton(static_cast<std::uint32_t>(widgetId));
        });
    }

    void SelectTeammateByButton(int widgetId) override
    {
        WithPlayerHUD([widgetId](CPlayerHUD& hud) {
            // The raw widget id is passed on, and the party panel works out which member it
            // belongs to.
            hud.PartyPanel.OnInventoryPartyButton(static_cast<std::uint32_t>(widgetId));
        });
    }

    void RefreshWeaponPanel() override
    {
        WithPlayerHUD([](CPlayerHUD& hud) {
            if (CHUDPlayerPanel* panel = hud.GetPlayerPanel())
                panel->RefreshWeaponPanel();
        });
    }
};

}

// This specialization is declared in the header, so that each file calling WindowScreenGame()
// knows of it before the template is used.
template <>
IWindowScreenGame& CFaceLookup<IWindowScreenGame>::Own()
{
    // Built on the first call and shared by all later ones. That works because the class has no
    // fields, so no state carries over from one scene to the next.
    static CGameWindowScreenGame own;
    return own;
}

}
