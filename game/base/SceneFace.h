#ifndef ASHGRAVE_SCENEFACE_H
#define ASHGRAVE_SCENEFACE_H

// How a part finds a face of the running scene's actor (IUnitScene,
// IMusicScene, IDedaroScene, ...) without naming the actor's class: the
// scene actor is the world's and the flow's, every other part knows it only
// by the faces it answers. Every unit asks for faces every frame: the cast
// through the actor's many bases is answered from the last one (CachedCast).

#include "game/base/CachedCast.h"
#include "game/base/CurrentScene.h"

#include <TorvaneApi/Actor.h>

namespace Ashgrave
{

/// The current scene actor's face `Face`; null between scenes or when the
/// actor has no such face.
template <class Face>
Face* SceneFace()
{
    return CachedCast<Face>(CurrentScene().GetCurrentScene());
}

}

#endif
