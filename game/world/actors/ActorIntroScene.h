#ifndef ASHGRAVE_ACTORINTROSCENE_H
#define ASHGRAVE_ACTORINTROSCENE_H

// The scene actor of the staged scene behind the main menu ("IntroScene").
// Nothing is played there: its frame runs only the music, the pooled
// effects and the game mode, the sound listener follows the main camera,
// and its set-up dresses the scene (compositors, car paint, lights,
// vegetation, day and night) and puts the main camera where the scene's
// camera "Camera0" stands, with the intro overlay "Dedaro/Intro" shown. The
// game finds it as the scene's "Scene" actor, like any scene actor.
//
// Threads: the game module's update thread; no lock of its own beyond the
// graphics section its graphics steps take.

#include "game/world/actors/ActorScene.h"

namespace Ashgrave
{

/// The scene actor of the intro scene.
class CActorIntroScene : public CActorScene
{
public:
    /// The longest frame the intro catches up in one update (milliseconds).
    static constexpr int kMaxFrame = 100;

    /// An intro scene actor of that name, scripting object, type name and factory.
    CActorIntroScene(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                     const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);

    /// While enabled: the frame (cut to 100 ms) in slices of the update
    /// step, each slice the music, the effects and the game mode, then the
    /// sound listener at the main camera.
    void Update(int elapsedMilliseconds) override;
    /// The music, the game mode's paused update and the effects, then the
    /// animations of "CharacterMeshInstance" go on.
    void PausedUpdate(int elapsedMilliseconds) override;
    /// Dresses the staged scene and places the main camera at "Camera0".
    void Populate() override;
    /// Undoes the set-up once; outside the editor the main camera is parked
    /// at (0, 10000, 0).
    void Release() override;

private:
    /// Every material pass of the day/night-coloured meshes with a fragment
    /// program takes the ambient colour as "FresnelColour".
    void ApplyFresnelColour(TorvaneApi::IGraphicsInterface& graphics);
    /// The sound listener takes the main camera's position and direction.
    void ListenAtCamera();
    /// The main camera found after the load, else the graphics' "MainCamera".
    TorvaneApi::ICamera* FindMainCamera(TorvaneApi::IGraphicsInterface& graphics);

    /// The listener's failure was reported (once per scene).
    bool ListenerWarned = false;
};

}

#endif
