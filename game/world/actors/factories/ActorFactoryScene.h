#ifndef ASHGRAVE_ACTORFACTORYSCENE_H
#define ASHGRAVE_ACTORFACTORYSCENE_H

// The factories of the scene actors: "Scene", the scene actor of every game
// scene, and "IntroScene", the staged scene behind the main menu. A scene
// file brings one scene actor (the bare actor, which the game singleton
// finds by its name after the load). Made at run time (ActorCreate), a
// scene is complete: its player actor "Player", its input, its flow events
// and the game singleton's current scene. Taking it down lets the scene
// release what it holds first (once), and makes the current scene forget
// it (CurrentScene.h), so nothing reaches a deleted scene afterwards.

#include "game/world/actors/factories/GameActorFactory.h"

namespace Ashgrave
{

class CActorIntroScene;
class CActorScene;

/// What the two scene factories share, beyond the actor class.
class CSceneFactoryBase : public CGameActorFactory
{
public:
    /// A scene factory of the row.
    explicit CSceneFactoryBase(const SFactoryRow& theRow) : CGameActorFactory(theRow) {}

    /// The bare scene actor (the common Create), known as a live scene until its removal.
    TorvaneApi::IActor* Create(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                               bool persistent) override;
    using CGameActorFactory::Create;
    /// The complete scene: its player "Player" made through the logic
    /// module, input registered, the flow events of its own blueprint, the
    /// game's current scene, automatic update off. Nothing is caught: the
    /// player's refusal (no physics world) reaches the caller.
    TorvaneApi::IActor* CreateInstance(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                       bool persistent) override;
    using CGameActorFactory::CreateInstance;
    /// The scene's Release when it has not run yet, the current scene is
    /// forgotten when it is this actor, then the common removal.
    void Destroy(TorvaneApi::IComponent* object) override;

    /// Every live scene made by a scene factory forgets the actor (before it is deleted).
    static void ForgetInLiveScenes(TorvaneApi::IActor* actor);
    /// The scene whose run-time set-up is making its player now (the scene
    /// the player joins), or null.
    static CActorScene* SceneInSetUp();

private:
    /// Deletes a scene whose set-up failed, without its release (it set nothing up).
    void Discard(CActorScene* scene);
};

/// "Scene": the scene actor, automatic update off (it slices its own frame).
class CActorFactoryScene : public CSceneFactoryBase
{
public:
    /// Type "Scene" with the scene's flow events and OnEndGame.
    CActorFactoryScene();
    /// The factory's row.
    static const SFactoryRow& Row();

protected:
    TorvaneApi::IActor* BuildActor(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name) override;
};

/// "IntroScene": the intro scene actor, made and taken down as a scene.
class CActorFactoryIntroScene : public CSceneFactoryBase
{
public:
    /// Type "IntroScene" with the scene's flow events and OnEndGame.
    CActorFactoryIntroScene();
    /// The factory's row.
    static const SFactoryRow& Row();

protected:
    TorvaneApi::IActor* BuildActor(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name) override;
};

}

#endif
