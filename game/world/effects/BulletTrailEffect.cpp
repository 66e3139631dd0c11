/*
 * Shows a shot as one thin billboard that is held from Activate to Deactivate. Stretch centres the
 * effect on the shot and turns the set even when no billboard is held, but the length is applied
 * only to a held one, so Activate has to come first.
 */
#include "game/world/effects/BulletTrailEffect.h"

#include "game/base/EngineApis.h"
#include "game/world/effects/EffectBillboard.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/HeldContext.h>

#include <cmath>

namespace Ashgrave
{

namespace
{

/// The trail's width, and the shortest shot it is laid along (metres).
const float kTrailWidth = 0.06f;
const float kShortestTrail = 0.001f;

}

CBulletTrailEffect::CBulletTrailEffect(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                       const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CEffect(name, theScriptingObject, theTypeName, theFactory)
{
    SetTimed(true, kDuration);
}

void CBulletTrailEffect::Activate()
{
    Billboard = AddEffectBillboard(BillboardSet, Billboard, kTrailWidth, kTrailWidth);
    CEffect::Activate();
}

void CBulletTrailEffect::Deactivate()
{
    Billboard = RemoveEffectBillboard(BillboardSet, Billboard);
    CEffect::Deactivate();
}

void CBulletTrailEffect::Stretch(const TorvaneMath::CVector3& from, const TorvaneMath::CVector3& to)
{
    TorvaneMath::CVector3 way = to - from;
    const float length = way.Length();
    // The negated comparison also turns away a NaN length, which would pass a plain "length <=
    // kShortestTrail" test.
    if (!(length > kShortestTrail) || !std::isfinite(length))
        return;
    way /= length;
    // From (0, 0, 0) to (0, 0, 10), way becomes (0, 0, 1), the place (0, 0, 5) and the height 10.
    SetPosition(from + way * (length * 0.5f));
    PointEffectBillboards(BillboardSet, way);
    if (Billboard == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> section(EngineApis().GetGraphics());
    Billboard->SetDimensions(kTrailWidth, length);
}

void CBulletTrailEffect::SetBillboardSet(TorvaneApi::IBillboardSet* set)
{
    // The old billboard is not removed from its set. With the pointer cleared, the next Activate
    // adds one to the new set.
    BillboardSet = set;
    Billboard = nullptr;
}

}
