#include "game/actors/factories/ActorFactoryScene.h"

#include "game/CurrentScene.h"
#include "game/actors/ActorScene.h"

#include <TorvaneApi/EventHandler.h>

#include <algorithm>
#include <exception>
#include <vector>

namespace Ashgrave
{

namespace
{

const SFactoryEvent kSceneEvents[] = {
    {"OnStart", 0, 115},
    {"OnStop", 0, 114},
    {"OnPause", 0, 112},
    {"OnResume", 0, 113},
    {"OnRunShowCursor", 0, 116},
    {"OnRunHideCursor", 0, 117},
    {"OnQuitApplication", 0, 118},
    {"OnNewGame", 0, 119},
    // The end of a game reaches every actor the scene holds.
    {"OnEndGame", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, 216},
};

const SFactoryRow kSceneRow = {"Scene", true, false, kSceneEvents, sizeof(kSceneEvents) / sizeof(kSceneEvents[0])};

/// The scene actors made by any scene factory and not removed yet: a factory
/// of an earlier project load may have made them. The logic module makes and
/// removes actors under its own section, one at a time.
std::vector<CActorScene*>& LiveScenes()
{
    static std::vector<CActorScene*> scenes;
    return scenes;
}

}

CActorFactoryScene::CActorFactoryScene() : TGameActorFactory<CActorScene>(kSceneRow) {}

const SFactoryRow& CActorFactoryScene::Row() { return kSceneRow; }

TorvaneApi::IActor* CActorFactoryScene::Create(TorvaneApi::IScriptingObject* scriptingObject,
                                               const std::string& name, bool persistent)
{
    TorvaneApi::IActor* actor = TGameActorFactory<CActorScene>::Create(scriptingObject, name, persistent);
    if (auto* scene = dynamic_cast<CActorScene*>(actor))
        LiveScenes().push_back(scene);
    return actor;
}

void CActorFactoryScene::Destroy(TorvaneApi::IComponent* object)
{
    TorvaneApi::IActor* actor = dynamic_cast<TorvaneApi::IActor*>(object);
    if (actor == nullptr)
        return;
    // The scene goes whatever its release does; a failure of it follows.
    std::exception_ptr failure;
    if (CActorScene* scene = dynamic_cast<CActorScene*>(actor))
    {
        try
        {
            if (!scene->IsReleased())
                scene->Release();
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        std::vector<CActorScene*>& scenes = LiveScenes();
        scenes.erase(std::remove(scenes.begin(), scenes.end(), scene), scenes.end());
    }
    CurrentScene().ForgetScene(actor);
    CommonRemoval(actor);
    if (failure)
        std::rethrow_exception(failure);
}

void CActorFactoryScene::ForgetInLiveScenes(TorvaneApi::IActor* actor)
{
    // A copy: a scene's forgetting must not depend on the list staying put.
    const std::vector<CActorScene*> scenes = LiveScenes();
    for (CActorScene* scene : scenes)
        scene->ForgetActor(actor);
}

}
