#ifndef ASHGRAVE_EFFECTBILLBOARD_H
#define ASHGRAVE_EFFECTBILLBOARD_H

// The one billboard an effect shows while it runs (the bullet trail, the
// muzzle flash): added to the effect's set at its start, removed at its end,
// under the graphics section, since the render thread draws the set.

namespace TorvaneApi
{
class IBillboard;
class IBillboardSet;
}

namespace Ashgrave
{

/// Adds the billboard at the set's origin when the set has none from this effect; the billboard held.
TorvaneApi::IBillboard* AddEffectBillboard(TorvaneApi::IBillboardSet* set, TorvaneApi::IBillboard* held);
/// Removes the held billboard from the set; null afterwards.
TorvaneApi::IBillboard* RemoveEffectBillboard(TorvaneApi::IBillboardSet* set, TorvaneApi::IBillboard* held);

}

#endif
