#ifndef ASHGRAVE_EFFECTSCENE_H
#define ASHGRAVE_EFFECTSCENE_H

// What the parts that show an effect ask of the running scene: a pooled
// effect of a type started at a place (an explosion, a pickup refused, a
// treatment, the thunder). The scene actor carries this side and owns the
// pool; a part finds it through SceneFace (game/base/SceneFace.h) and shows
// nothing without it.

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
};

}

#endif
