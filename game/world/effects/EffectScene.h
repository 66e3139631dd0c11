#ifndef ASHGRAVE_EFFECTSCENE_H
#define ASHGRAVE_EFFECTSCENE_H

// The scene's pooled effects as parts outside the scene start and run them
// (the window screens' opening and closing sounds, which keep playing while
// the game is paused behind a window). The scene actor, which owns the
// pool, answers it; a part finds it with SceneFace (game/base/SceneFace.h).

#include <TorvaneMath/Vector3.h>

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CEffect;

/// The running scene's pooled effects.
class IEffectScene
{
public:
    virtual ~IEffectScene() = default;
    /// Starts a pooled effect of the type at the place (following the
    /// target when given); `skip` more effects of the type are passed over
    /// first. Null when none is free, or, when asked, the main camera cannot
    /// see the place.
    virtual CEffect* SpawnEffect(int type, const TorvaneMath::CVector3& place, TorvaneApi::IActor* target,
                                 bool onlyIfVisible, int skip) = 0;
    /// Runs the pooled effects by the milliseconds.
    virtual void UpdateEffectPool(int elapsedMilliseconds) = 0;
};

}

#endif
