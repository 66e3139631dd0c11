#ifndef ASHGRAVE_CURRENTSCENE_H
#define ASHGRAVE_CURRENTSCENE_H

// The scene the game plays now, as the parts that act in it (units,
// effects, the scene actor and its factory, the frame callback) find it:
// its actor "Scene", the game's side of it and its file name.

#include "game/base/FaceLookup.h"

#include <string>

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class IGameScene;
class IUnitScene;

/// The current scene.
class ICurrentScene
{
public:
    virtual ~ICurrentScene() = default;
    /// The loaded scene's actor "Scene"; null between scenes.
    virtual TorvaneApi::IActor* GetCurrentScene() const = 0;
    /// The game's side of the scene actor; null without a scene or when the actor has none.
    virtual IGameScene* GetGameScene() const = 0;
    /// The lower-case file name of the last loaded scene.
    virtual const std::string& GetCurrentSceneName() const = 0;
    /// The intro scene's file name ("intro2.scs"): no game is loaded or saved there.
    virtual const std::string& GetIntroScene() const = 0;
    /// Forgets the current scene when it is `scene` (its factory is taking it down).
    virtual void ForgetScene(const TorvaneApi::IActor* scene) = 0;
    /// Makes the actor the current scene (a scene factory made it at run time).
    virtual void AdoptScene(TorvaneApi::IActor* scene) = 0;
    /// The scene actor's face for the units; null without a scene or when
    /// the actor has none. Units ask it every frame, so a face finds it once
    /// when the scene changes and keeps it, never a stale one.
    virtual IUnitScene* GetUnitScene() const = 0;
    /// How the current scene was entered (the scene start mode the game
    /// states set before the load: 1 after a lost game, 5 for the story's
    /// first scene); 0 when none was set.
    virtual int GetSceneStartMode() const { return 0; }
};

template <>
ICurrentScene& CFaceLookup<ICurrentScene>::Own();

/// The current scene to use now.
inline ICurrentScene& CurrentScene() { return CFaceLookup<ICurrentScene>::Get(); }

}

#endif
