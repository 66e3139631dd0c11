/*
 * Turns the frame's elapsed seconds into whole milliseconds for the current game scene's player
 * update; with no scene it changes nothing.
 */
#include "game/screens/gui/GraphicsCallback.h"

#include "game/base/CurrentScene.h"
#include "game/base/GameScene.h"

namespace Ashgrave
{

GraphicsCallback::GraphicsCallback() = default;
GraphicsCallback::~GraphicsCallback() = default;

bool GraphicsCallback::CallPre(void* data)
{
    const float seconds = data != nullptr ? *static_cast<const float*>(data) : 0.0f;
    // The cast truncates: 0.0169 seconds become 16 milliseconds.
    const int elapsedMilliseconds = static_cast<int>(seconds * 1000.0f);
    if (IGameScene* scene = CurrentScene().GetGameScene())
        scene->UpdatePlayerFrame(elapsedMilliseconds);
    return true;
}

}
