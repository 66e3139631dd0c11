#include "game/world/actors/factories/ActorFactoryPlayer.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/world/actors/ActorScene.h"
#include "game/world/actors/factories/ActorFactoryScene.h"
#include "game/world/player/ActorPlayer.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/PhysicsInterface.h>

namespace Ashgrave
{

namespace
{

// The scene updates its human player at each frame's start, so a player
// loaded with a scene switches its automatic update off itself.
const SFactoryRow kPlayerRow = {"Player", false, false, nullptr, 0};

const char* const kPlayerCreateInstance = "CActorFactoryPlayer::CreateInstance";

}

CActorFactoryPlayer::CActorFactoryPlayer() : TGameActorFactory<CActorPlayer>(kPlayerRow) {}

const SFactoryRow& CActorFactoryPlayer::Row() { return kPlayerRow; }

TorvaneApi::IActor* CActorFactoryPlayer::CreateInstance(TorvaneApi::IScriptingObject* scriptingObject,
                                                        const std::string& name, bool persistent)
{
    // The player joins the scene whose set-up makes it, else the current
    // scene; counted with the new one, a scene holds one player at most.
    CActorScene* joined = CSceneFactoryBase::SceneInSetUp();
    if (joined == nullptr)
        joined = dynamic_cast<CActorScene*>(CurrentScene().GetCurrentScene());
    if (joined != nullptr && joined->CountPlayerActors() + 1 > 1)
        throw Core::CCoreException(Core::CCoreException::E_INVALID_OPERATION,
                                   "No more than one player per scene allowed", kPlayerCreateInstance, __FILE__,
                                   __LINE__);
    TorvaneApi::IPhysicsInterface* physics = EngineApis().GetPhysics();
    if (physics == nullptr || physics->WorldGetAll().empty())
        throw Core::CCoreException(
            Core::CCoreException::E_INVALID_OPERATION,
            "There is no physical world created, we need at least one world before creating the player actor",
            kPlayerCreateInstance, __FILE__, __LINE__);
    TorvaneApi::IActor* actor = nullptr;
    try
    {
        actor = Create(scriptingObject, name, persistent);
        if (actor == nullptr)
            return nullptr;
        CActorPlayer& player = dynamic_cast<CActorPlayer&>(*actor);
        MarkInstanced(player);
        if (TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics())
        {
            const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
            player.SetCamera(graphics->CameraGet("MainCamera"));
        }
        player.SetAutomaticUpdate(false);
        return actor;
    }
    catch (...)
    {
        // A player that cannot be finished is not handed out half made; the
        // logic module reports the missing actor.
    }
    if (actor != nullptr)
        try
        {
            CommonRemoval(actor);
        }
        catch (...)
        {
        }
    return nullptr;
}

}
