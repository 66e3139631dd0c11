#ifndef PRISMANE_DOFMANAGER_H
#define PRISMANE_DOFMANAGER_H

// Depth of field as the application drives it: the effect on one viewport
// and a lens that says where the picture is sharp. In automatic focus the
// lens follows, at a bounded speed, whatever lies straight ahead of the
// camera; in manual focus the focus distance changes only when asked.

#include <OGRE/OgreRay.h>

#include <memory>

namespace Ogre
{
class Camera;
class RaySceneQuery;
class SceneManager;
class Viewport;
}

namespace Prismane
{

class CDOFLens;
class DepthOfFieldEffect;

class CDOFManager
{
public:
    /// The two focus modes.
    enum FocusMode
    {
        FOCUS_AUTOMATIC = 0,
        FOCUS_MANUAL = 1
    };

    CDOFManager();
    /// Destroys the effect when still created (before Ogre's root goes).
    ~CDOFManager();

    CDOFManager(const CDOFManager&) = delete;
    CDOFManager& operator=(const CDOFManager&) = delete;

    /// Builds the effect on viewport for camera, focused at 10 in automatic
    /// mode, and enables it. Does nothing without a scene manager, viewport
    /// or camera; a created manager is destroyed first. Ogre's exceptions
    /// pass through and leave the manager not created.
    void Create(Ogre::SceneManager* sceneManager, Ogre::Viewport* viewport, Ogre::Camera* camera);
    /// Takes the effect, its compositor and its depth texture away again.
    void Destroy();
    /// Moves the focus toward what the camera looks at (automatic focus)
    /// and hands the lens's depths to the effect; seconds since the last frame.
    void Update(float seconds);

    /// In manual focus: moves the focus distance by delta (scaled).
    void ChangeFocusDistance(float delta);
    /// Moves the f-stop by delta (scaled), within [0.5, 12].
    void ChangeFStop(float delta);

    /// Sets the focus mode (FOCUS_AUTOMATIC or FOCUS_MANUAL).
    void SetFocusMode(int mode) { focusMode = mode; }
    /// The focus mode.
    int GetFocusMode() const { return focusMode; }
    /// Whether Create built the effect (and Destroy has not yet removed it).
    bool IsCreated() const { return created != 0; }
    /// The effect and the lens while created, else null.
    DepthOfFieldEffect* GetEffect() const { return effect.get(); }
    CDOFLens* GetLens() const { return lens.get(); }

private:
    /// The distance to the first object straight ahead of the camera, or
    /// current when the ray hits nothing.
    float FocusTarget(float current);

    std::unique_ptr<DepthOfFieldEffect> effect;
    std::unique_ptr<CDOFLens> lens;
    Ogre::Viewport* viewport;
    Ogre::Camera* camera;
    Ogre::SceneManager* sceneManager;
    Ogre::RaySceneQuery* rayQuery;
    Ogre::Ray focusRay;
    int created;
    int focusMode;
};

}

#endif
