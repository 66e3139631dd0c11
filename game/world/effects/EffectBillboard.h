#ifndef ASHGRAVE_EFFECTBILLBOARD_H
#define ASHGRAVE_EFFECTBILLBOARD_H

// The one billboard an effect shows while it runs (the bullet trail, the
// muzzle flash): added to the effect's set at its start, in the effect's
// own size (a set's default size is Ogre's hundred units), removed at its
// end, and turned along a shot, under the graphics section, since the
// render thread draws the set.

namespace TorvaneMath
{
class CVector3;
}

namespace TorvaneApi
{
class IBillboard;
class IBillboardSet;
}

namespace Ashgrave
{

/// Adds a billboard of that size (metres) at the set's origin when the set
/// has none from this effect; the billboard held.
TorvaneApi::IBillboard* AddEffectBillboard(TorvaneApi::IBillboardSet* set, TorvaneApi::IBillboard* held, float width,
                                           float height);
/// Removes the held billboard from the set; null afterwards.
TorvaneApi::IBillboard* RemoveEffectBillboard(TorvaneApi::IBillboardSet* set, TorvaneApi::IBillboard* held);
/// Turns the set's billboards along a direction (a unit vector); nothing without a set.
void PointEffectBillboards(TorvaneApi::IBillboardSet* set, const TorvaneMath::CVector3& direction);

}

#endif
