/*
 * Steers a depth-of-field effect from what the camera sees. Create builds the effect, a lens and a
 * ray query together; each Update casts a ray along the camera's view, moves the lens's focus
 * toward the nearest hit at a limited speed, and passes the resulting depths to the effect. Manual
 * focus skips the ray but still passes the depths on. The created flag guards the frame and
 * adjustment calls, so they do nothing before Create or after Destroy.
 */
#include "graphics/effects/DOFManager.h"

#include "graphics/effects/DOFLens.h"
#include "graphics/effects/DepthOfFieldEffect.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneQuery.h>

#include <algorithm>

namespace Prismane
{

namespace
{
const float INITIAL_FOCUS_DISTANCE = 10.0f;
const float INITIAL_F_STOP = 1.5f;
const float FRAME_SIZE = 3.5f;
const float CIRCLE_OF_CONFUSION = 0.003f;
// How fast automatic focus travels, in units per second.
const float FOCUS_SPEED = 20.0f;
const float FOCUS_STEP = 10.0f;
const float FOCUS_NUDGE = 0.1f;
const float F_STOP_STEP = 5.0f;
const float MIN_F_STOP = 0.5f;
const float MAX_F_STOP = 12.0f;
}

// The focus mode is set here and by SetFocusMode only; Create and Destroy leave it alone.
CDOFManager::CDOFManager()
    : viewport(nullptr),
      camera(nullptr),
      sceneManager(nullptr),
      rayQuery(nullptr),
      created(0),
      focusMode(FOCUS_AUTOMATIC)
{
}

CDOFManager::~CDOFManager()
{
    Destroy();
}

void CDOFManager::Create(Ogre::SceneManager* scene, Ogre::Viewport* targetViewport, Ogre::Camera* targetCamera)
{
    // Checked before Destroy, so a call with a null argument leaves an existing effect running.
    if (scene == nullptr || targetViewport == nullptr || targetCamera == nullptr)
        return;
    // The old effect must go first, because the effect registers fixed names with Ogre that can be
    // taken only once.
    Destroy();
    effect.reset(new DepthOfFieldEffect(targetViewport));
    // The field of view is read once here; Update does not follow later changes of the camera's.
    lens.reset(new CDOFLens(targetCamera->getFOVy().valueRadians(), INITIAL_F_STOP, FRAME_SIZE, CIRCLE_OF_CONFUSION));
    viewport = targetViewport;
    camera = targetCamera;
    sceneManager = scene;
    lens->SetFocusDistance(INITIAL_FOCUS_DISTANCE);
    effect->SetEnabled(true);
    // The full mask lets the query accept objects with any query flag set.
    rayQuery = sceneManager->createRayQuery(Ogre::Ray(), 0xFFFFFFFF);
    // "What lies ahead" is the nearest hit, whatever order the scene keeps.
    rayQuery->setSortByDistance(true);
    // Set after everything that can throw, so a failed build never counts as created.
    created = 1;
}

void CDOFManager::Destroy()
{
    created = 0;
    // The query belongs to the scene manager that made it, which must therefore still exist here.
    // Clearing the pointer makes a second Destroy harmless.
    if (rayQuery != nullptr)
        sceneManager->destroyQuery(rayQuery);
    rayQuery = nullptr;
    if (effect != nullptr)
        effect->SetEnabled(false);
    lens.reset();
    effect.reset();
}

void CDOFManager::Update(float seconds)
{
    if (!created || !effect->GetEnabled())
        return;
    if (focusMode == FOCUS_AUTOMATIC)
    {
        const float current = lens->GetFocusDistance();
        const float target = FocusTarget(current);
        // The step is capped at the target so the focus cannot swing past it: 0.05 seconds allow 1
        // unit, so from 10 toward 10.4 it stops at 10.4, and toward 30 it reaches 11.
        if (target > current)
            lens->SetFocusDistance(std::min(current + seconds * FOCUS_SPEED, target));
        else if (target < current)
            lens->SetFocusDistance(std::max(current - seconds * FOCUS_SPEED, target));
    }
    float nearDepth = 0.0f, focalDepth = 0.0f, farDepth = 0.0f;
    lens->ComputeDepths(nearDepth, focalDepth, farDepth);
    // Runs in both modes, which is how a changed f-stop or manual focus distance reaches the
    // effect.
    effect->SetDepths(nearDepth, focalDepth, farDepth);
}

float CDOFManager::FocusTarget(float current)
{
    // The derived values include the camera's parent nodes, so the ray is in world space.
    focusRay.setOrigin(camera->getDerivedPosition());
    focusRay.setDirection(camera->getDerivedDirection());
    rayQuery->setRay(focusRay);
    const Ogre::RaySceneQueryResult& hits = rayQuery->execute();
    // Keeping the current distance on a miss makes Update leave the focus where it is, for example
    // when the camera looks at empty sky.
    return hits.empty() ? current : hits.front().distance;
}

void CDOFManager::ChangeFocusDistance(float delta)
{
    if (!created || focusMode != FOCUS_MANUAL)
        return;
    lens->SetFocusDistance(lens->GetFocusDistance() + delta * FOCUS_STEP + FOCUS_NUDGE);
}

void CDOFManager::ChangeFStop(float delta)
{
    if (!created)
        return;
    // A delta of 0.1 moves the f-stop by 0.5; from 11.8 it would reach 12.3 and is held at 12.
    lens->SetFStop(std::clamp(lens->GetFStop() + delta * F_STOP_STEP, MIN_F_STOP, MAX_F_STOP));
}

}
