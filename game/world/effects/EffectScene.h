#ifndef ASHGRAVE_EFFECTS_EFFECTSCENE_H
#define ASHGRAVE_EFFECTS_EFFECTSCENE_H

// What the units, weapons and effects ask of the running scene's pool of
// effects: a pooled effect started at a place, or a free one to start
// themselves. The scene actor answers it; a part finds it with
// SceneFace<IEffectScene>() and shows nothing without one.

#include <TorvaneMath/Vector3.h>

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CEffect;

/// The running scene's effects.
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
    /// A free effect of the type, not started; null when none is free.
    virtual CEffect* AcquireEffect(int type) = 0;
    /// Runs the pooled effects by the milliseconds.
    virtual void UpdateEffectPool(int elapsedMilliseconds) = 0;
};

}

#endif
