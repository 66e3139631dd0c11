#ifndef ASHGRAVE_ACTORFACTORYSCENE_H
#define ASHGRAVE_ACTORFACTORYSCENE_H

// The factory of the scene actor ("Scene"). A scene file brings one scene
// actor, which the game singleton finds by its name after the load. Taking
// it down lets the scene release what it holds first (once), and makes the
// current scene forget it (CurrentScene.h), so nothing reaches a deleted
// scene afterwards.

#include "game/actors/factories/GameActorFactory.h"

namespace Ashgrave
{

class CActorScene;

/// "Scene": the scene actor, automatic update off (it slices its own frame).
class CActorFactoryScene : public TGameActorFactory<CActorScene>
{
public:
    /// Type "Scene" with the scene's flow events and OnEndGame.
    CActorFactoryScene();
    /// The factory's row.
    static const SFactoryRow& Row();

    /// The bare scene actor (the common Create), known as a live scene until its removal.
    TorvaneApi::IActor* Create(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                               bool persistent) override;
    using TGameActorFactory<CActorScene>::Create;
    /// The scene's Release when it has not run yet, the current scene is
    /// forgotten when it is this actor, then the common removal.
    void Destroy(TorvaneApi::IComponent* object) override;

    /// Every live scene made by a scene factory forgets the actor (before it is deleted).
    static void ForgetInLiveScenes(TorvaneApi::IActor* actor);
};

}

#endif
