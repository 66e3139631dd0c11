// The game's own face of the dialog window's world: the current scene
// actor, the party list, the party panel, the maps, the HUD and the flow
// states. The dialog's quests are the quest manager's (DialogQuestsGame.cpp).

#include "game/screens/dialog/DialogWorld.h"

#include "game/base/CurrentScene.h"
#include "game/base/SceneFace.h"
#include "game/base/GameScene.h"
#include "game/world/ai/AITeammateCommands.h"
#include "game/screens/hud/HUDPartyPanel.h"
#include "game/screens/hud/PlayerHUD.h"
#include "game/base/GameFlow.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/modes/GameMode.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/PartyScene.h"
#include "game/world/units/party/TeammateUnit.h"
#include "game/screens/windows/GameMaps.h"

#include <memory>

namespace Ashgrave
{

namespace
{
namespace DialogWorldGameParts
{

/// The game's own world of the dialog: the current scene's.
class CGameDialogWorld : public IDialogWorld
{
public:
    // Looks the scene up anew on each call and keeps no pointer, so a change of scene needs no
    // reset here. The result is null when there is no scene, no player unit, or a player unit that
    // isn't a CTeammateUnit, since a dynamic_cast of null gives null too.
    CTeammateUnit* GetPlayerUnit() override
    {
        IUnitScene* scene = SceneFace<IUnitScene>();
        return scene != nullptr ? dynamic_cast<CTeammateUnit*>(scene->GetPlayerUnit()) : nullptr;
    }
    CTeammateUnit* FindTeammateUnit(const std::string& name) override
    {
        IPartyScene* scene = SceneFace<IPartyScene>();
        return scene != nullptr ? dynamic_cast<CTeammateUnit*>(scene->FindTeammateUnit(name)) : nullptr;
    }
    // A unit found under this name but of another class comes back as null, just like a name that
    // isn't found, so callers can't tell the two apart.
    CNPCUnit* FindNPCUnit(const std::string& name) override
    {
        IPartyScene* scene = SceneFace<IPartyScene>();
        return scene != nullptr ? dynamic_cast<CNPCUnit*>(scene->FindNPCUnit(name)) : nullptr;
    }
    void ReviveUnit(CBaseUnit& unit) override
    {
        if (IPartyScene* scene = SceneFace<IPartyScene>())
            scene->ReviveUnit(&unit);
    }
    void BringToPlayer(CBaseUnit& unit) override
    {
        // The unit is shown before the player is looked up. Without a player it still becomes
        // visible, but stays where it was.
        unit.SetVisible(true);
        if (CTeammateUnit* player = GetPlayerUnit())
            unit.SetPosition(player->GetPosition());
    }
    void CreateTeammateSpawner(const std::string& templateName, int level, bool playerControlled) override
    {
        if (IPartyScene* scene = SceneFace<IPartyScene>())
            scene->CreateTeammateSpawner(templateName, level, playerControlled);
    }
    int GetGameModeNumber() override
    {
        const IGameScene* scene = SceneFace<IGameScene>();
        const CGameMode* mode = scene != nullptr ? scene->GetGameMode() : nullptr;
        // Both a missing scene and a scene without a mode give -1, so a caller has one value to
        // test for "no mode".
        return mode != nullptr ? mode->GetNumber() : -1;
    }
    std::string GetCurrentSceneName() override { return CurrentScene().GetCurrentSceneName(); }
    int CountPartyMembers() override
    {
        CPartyList& party = GetPartyList();
        // The list is rebuilt before it is counted, so the number doesn't come from an earlier
        // rebuild. This makes the call more than a read: it changes the shared party list, and
        // code holding on to the list's contents across it must allow for that.
        party.Rebuild();
        return static_cast<int>(party.GetMemberCount());
    }
    void AddToParty(CTeammateUnit& unit) override
    {
        // Both the maps and the party panel are handed a pointer to the caller's unit, not a copy.
        // The maps are updated first, then the panel.
        GameMaps().OnBothMaps([&unit](IMapView& map) { map.AddTeammateMarker(&unit); });
        HUDPartyPanel().AddPartyMember(&unit);
    }
    void RemoveFromParty(CTeammateUnit& unit) override { HUDPartyPanel().RemovePartyMember(&unit); }
    void OrderRegroup(CTeammateUnit& unit) override
    {
        // The planner receives the command as a unique_ptr, so ownership passes to it and nothing
        // here may keep using the command.
        unit.GetAIPlanner().SetCommand(std::make_unique<CAITeammateCommandRegroup>());
    }
    void OrderHold(CTeammateUnit& unit) override
    {
        unit.GetAIPlanner().SetCommand(std::make_unique<CAITeammateCommandHold>());
    }
    void PostNotice(const std::string& text) override
    {
        WithPlayerHUD([&text](CPlayerHUD& hud) {
            // The quest lines can be absent even when there is a HUD, so they are checked inside
            // the callback. The same text goes out twice, once as a notice and once to the log.
            if (CHUDQuestLines* lines = hud.GetQuestLines())
            {
                lines->PostNotice(text);
                lines->PostLogText(text);
            }
        });
    }
    void ShowMessage(int kind, const std::string& text) override
    {
        // The HUD takes an unsigned kind, so a negative one would wrap: -1 arrives as 4294967295.
        // Callers should pass zero or more.
        WithPlayerHUD([&](CPlayerHUD& hud) { hud.Messages.ShowMessage(static_cast<std::uint32_t>(kind), text); });
    }
    void MoveToState(const std::string& state) override { GameFlow().MoveToState(state); }
    // Clears only the pointer in the shared party list; the partner unit itself isn't touched.
    void ClearTradePartner() override { GetPartyList().tradePartner = nullptr; }
};

}
}

template <>
IDialogWorld& CFaceLookup<IDialogWorld>::Own()
{
    // Built on the first call and shared by all later ones. That works because the class has no
    // fields: every method fetches the scene, HUD or party list when it is called.
    static DialogWorldGameParts::CGameDialogWorld own;
    return own;
}

}
