/*
 * Update and Release both end in Reach, where a flag lets one log line through per object.
 */
#include "game/world/actors/SceneService.h"

#include "game/base/GameLog.h"

#include <Core/Log.h>

#include <utility>

namespace Ashgrave
{

CSceneService::CSceneService(std::string theName) : name(std::move(theName)) {}

void CSceneService::Update(int) { Reach(); }

void CSceneService::Release() { Reach(); }

void CSceneService::Reach()
{
    if (reached)
        return;
    // Set before the log is fetched, so a first step without a log still uses up the notice.
    reached = true;
    if (Core::ILog* log = GameLog())
        log->Write("Not in the game yet, so the scene's steps of it do nothing: " + name + "\n", Core::LMT_INFO);
}

}
