#include "game/world/actors/factories/ActorFactoryScene.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/world/actors/ActorIntroScene.h"
#include "game/world/actors/ActorScene.h"

#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/Logic.h>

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
const SFactoryRow kIntroSceneRow = {"IntroScene", true, false, kSceneEvents,
                                    sizeof(kSceneEvents) / sizeof(kSceneEvents[0])};

/// The handlers a scene made at run time fills its own blueprint with: the
/// flow events reach the scene's children, the start does not; the scene
/// takes no handler for the application's quit.
const SFactoryEvent kOwnSceneEvents[] = {
    {"OnStart", 0, 115},
    {"OnStop", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, 114},
    {"OnPause", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, 112},
    {"OnResume", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, 113},
    {"OnRunShowCursor", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, 116},
    {"OnRunHideCursor", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, 117},
    {"OnNewGame", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, 119},
    {"OnEndGame", TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, 216},
};

/// The scene actors made by any scene factory and not removed yet: a factory
/// of an earlier project load may have made them. The logic module makes and
/// removes actors under its own section, one at a time.
std::vector<CActorScene*>& LiveScenes()
{
    static std::vector<CActorScene*> scenes;
    return scenes;
}

/// The scene whose set-up is making its player now, or null.
CActorScene* gSceneInSetUp = nullptr;

}

TorvaneApi::IActor* CSceneFactoryBase::Create(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                              bool persistent)
{
    TorvaneApi::IActor* actor = CGameActorFactory::Create(scriptingObject, name, persistent);
    if (auto* scene = dynamic_cast<CActorScene*>(actor))
        LiveScenes().push_back(scene);
    return actor;
}

TorvaneApi::IActor* CSceneFactoryBase::CreateInstance(TorvaneApi::IScriptingObject* scriptingObject,
                                                      const std::string& name, bool persistent)
{
    TorvaneApi::IActor* made = Create(scriptingObject, name, persistent);
    auto* scene = dynamic_cast<CActorScene*>(made);
    if (scene == nullptr)
        return made;
    MarkInstanced(*scene);
    if (TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic())
    {
        // The player joins as a child; the scene's own reaction to a "Player"
        // child lists it among its player actors once. A refused player (no
        // physics world) fails the scene's creation: the half-made scene,
        // which nobody would remove, goes first.
        TorvaneApi::IActor* player = nullptr;
        gSceneInSetUp = scene;
        try
        {
            player = logic->ActorCreate("Player", "Player", nullptr);
        }
        catch (...)
        {
            gSceneInSetUp = nullptr;
            Discard(scene);
            throw;
        }
        gSceneInSetUp = nullptr;
        MarkInstanced(*player);
        player->SetLocked(true);
        scene->ComponentAdd(player);
        scene->SetAcceptKeyboardInput(true);
        scene->SetAcceptMouseInput(true);
        logic->ComponentRegisterForKeyboardInput(scene);
        logic->ComponentRegisterForMouseInput(scene);
    }
    if (TorvaneApi::IEventHandlerBlueprint* own = scene->GetBlueprint())
        for (const SFactoryEvent& event : kOwnSceneEvents)
            own->AddEventHandler(event.name, event.callFlags, nullptr, event.handlerId, event.handlerId < 128);
    CurrentScene().AdoptScene(scene);
    scene->SetAutomaticUpdate(false);
    return scene;
}

CActorScene* CSceneFactoryBase::SceneInSetUp() { return gSceneInSetUp; }

void CSceneFactoryBase::Discard(CActorScene* scene)
{
    std::vector<CActorScene*>& scenes = LiveScenes();
    scenes.erase(std::remove(scenes.begin(), scenes.end(), scene), scenes.end());
    CommonRemoval(scene);
}

void CSceneFactoryBase::Destroy(TorvaneApi::IComponent* object)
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

void CSceneFactoryBase::ForgetInLiveScenes(TorvaneApi::IActor* actor)
{
    // A copy: a scene's forgetting must not depend on the list staying put.
    const std::vector<CActorScene*> scenes = LiveScenes();
    for (CActorScene* scene : scenes)
        scene->ForgetActor(actor);
}

CActorFactoryScene::CActorFactoryScene() : CSceneFactoryBase(kSceneRow) {}

const SFactoryRow& CActorFactoryScene::Row() { return kSceneRow; }

TorvaneApi::IActor* CActorFactoryScene::BuildActor(TorvaneApi::IScriptingObject* scriptingObject,
                                                   const std::string& name)
{
    return new CActorScene(name, scriptingObject, GetTypeName(), this);
}

CActorFactoryIntroScene::CActorFactoryIntroScene() : CSceneFactoryBase(kIntroSceneRow) {}

const SFactoryRow& CActorFactoryIntroScene::Row() { return kIntroSceneRow; }

TorvaneApi::IActor* CActorFactoryIntroScene::BuildActor(TorvaneApi::IScriptingObject* scriptingObject,
                                                        const std::string& name)
{
    return new CActorIntroScene(name, scriptingObject, GetTypeName(), this);
}

}
