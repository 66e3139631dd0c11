#include "game/world/player/PlayerStateScene.h"

#include "game/base/SceneFace.h"
#include "game/world/player/ActorPlayer.h"
#include "game/world/player/PlayerScene.h"

namespace Ashgrave
{

CActorPlayer* CPlayerStateScene::Player()
{
    IPlayerScene* scene = SceneFace<IPlayerScene>();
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
