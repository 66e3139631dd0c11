/*
 * Passes input, weapon-slot requests and updates from the game states to the current scene,
 * keeping no state of its own. Input and slot calls go through Player(), and slot calls narrow its
 * result further to a party member; where a link is null, the call does nothing or returns 0. The
 * updates and the GUI and pause switches go straight to the scene and need no player.
 */
#include "game/world/player/PlayerStateScene.h"

#include "game/base/SceneFace.h"
#include "game/world/player/ActorPlayer.h"
#include "game/world/player/PlayerScene.h"
#include "game/world/units/party/TeammateUnit.h"
#include "game/world/views/HUDPlayerPanel.h"
#include "game/world/views/PlayerHUDViewAccess.h"

namespace Ashgrave
{

CActorPlayer* CPlayerStateScene::Player()
{
    IPlayerScene* scene = SceneFace<IPlayerScene>();
    // A released scene counts as no scene here, so input stops reaching its player even while the
    // scene object can still be found.
    return scene != nullptr && !scene->IsReleased() ? dynamic_cast<CActorPlayer*>(scene->GetHumanPlayer()) : nullptr;
}

bool CPlayerStateScene::HasPlayer() const
{
    CActorPlayer* player = Player();
    return player != nullptr && player->GetControlledUnit() != nullptr;
}

CTeammateUnit* CPlayerStateScene::PlayerMember()
{
    // A controlled unit that is no CTeammateUnit gives null, so HasPlayer() can be true while
    // GetWeaponSlot() returns 0.
    CActorPlayer* player = Player();
    return player != nullptr ? dynamic_cast<CTeammateUnit*>(player->GetControlledUnit()) : nullptr;
}

int CPlayerStateScene::GetWeaponSlot() const
{
    const CTeammateUnit* member = PlayerMember();
    return member != nullptr ? member->ActiveWeaponSlot : 0;
}

void CPlayerStateScene::SetWeaponSlot(int slot)
{
    CTeammateUnit* member = PlayerMember();
    if (member == nullptr)
        return;
    const int before = member->ActiveWeaponSlot;
    member->SelectWeaponSlot(slot);
    // Compares the slot actually held afterwards, not the one asked for: a selection that leaves
    // the slot as it was does not refresh the panel.
    if (member->ActiveWeaponSlot == before)
        return;
    WithPlayerHUDView([](IPlayerHUDView& hud) {
        if (IHUDPlayerPanel* panel = hud.GetPlayerPanel())
            panel->RefreshWeaponPanel();
    });
}

void CPlayerStateScene::PlayerMouseEvent(const SMouseEvent& event)
{
    if (CActorPlayer* player = Player())
        player->OnMouseInput(event);
}

void CPlayerStateScene::PlayerKeyEvent(const SKeyEvent& event)
{
    if (CActorPlayer* player = Player())
        player->OnKeyboardInput(event);
}

void CPlayerStateScene::Update(int elapsedMilliseconds)
{
    if (IPlayerScene* scene = SceneFace<IPlayerScene>())
        scene->Update(elapsedMilliseconds);
}

void CPlayerStateScene::PausedUpdate(int elapsedMilliseconds)
{
    if (IPlayerScene* scene = SceneFace<IPlayerScene>())
        scene->PausedUpdate(elapsedMilliseconds);
}

bool CPlayerStateScene::ShowsGameGUI() const
{
    const IPlayerScene* scene = SceneFace<IPlayerScene>();
    return scene != nullptr && scene->GetShowGameGUI();
}

void CPlayerStateScene::ClearPauseToggle()
{
    if (IPlayerScene* scene = SceneFace<IPlayerScene>())
        scene->SetPauseToggle(false);
}

}
