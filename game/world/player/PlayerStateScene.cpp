#include "game/world/player/PlayerStateScene.h"

#include "game/base/CurrentScene.h"
#include "game/world/actors/ActorScene.h"
#include "game/world/player/ActorPlayer.h"

namespace Ashgrave
{

CActorScene* CPlayerStateScene::Scene() { return dynamic_cast<CActorScene*>(CurrentScene().GetCurrentScene()); }

CActorPlayer* CPlayerStateScene::Player()
{
    CActorScene* scene = Scene();
    return scene != nullptr && !scene->IsReleased() ? dynamic_cast<CActorPlayer*>(scene->GetHumanPlayer()) : nullptr;
}

bool CPlayerStateScene::HasPlayer() const
{
    CActorPlayer* player = Player();
    return player != nullptr && player->GetControlledUnit() != nullptr;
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
    if (CActorScene* scene = Scene())
        scene->Update(elapsedMilliseconds);
}

void CPlayerStateScene::PausedUpdate(int elapsedMilliseconds)
{
    if (CActorScene* scene = Scene())
        scene->PausedUpdate(elapsedMilliseconds);
}

bool CPlayerStateScene::ShowsGameGUI() const
{
    CActorScene* scene = Scene();
    return scene != nullptr && scene->GetShowGameGUI();
}

void CPlayerStateScene::ClearPauseToggle()
{
    if (CActorScene* scene = Scene())
        scene->SetPauseToggle(false);
}

}
