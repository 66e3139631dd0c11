/*
 * Ties the billboard to the effect's run by storing whatever the billboard helpers return, and
 * changes it before the base class switches the running state.
 */
#include "game/effects/BulletTrailEffect.h"

#include "game/effects/EffectBillboard.h"

namespace Ashgrave
{

void CBulletTrailEffect::Activate()
{
    Billboard = AddEffectBillboard(BillboardSet, Billboard);
    CEffect::Activate();
}

void CBulletTrailEffect::Deactivate()
{
    Billboard = RemoveEffectBillboard(BillboardSet, Billboard);
    CEffect::Deactivate();
}

void CBulletTrailEffect::SetBillboardSet(TorvaneApi::IBillboardSet* set)
{
    BillboardSet = set;
    Billboard = nullptr;
}

}
