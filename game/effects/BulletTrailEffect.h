#ifndef ASHGRAVE_BULLETTRAILEFFECT_H
#define ASHGRAVE_BULLETTRAILEFFECT_H

// The streak a bullet draws through the air: one oriented billboard on the
// effect's node, there while the effect runs.

#include "game/effects/Effect.h"

namespace TorvaneApi
{
class IBillboard;
class IBillboardSet;
}

namespace Ashgrave
{

/// The bullet-trail effect.
class CBulletTrailEffect : public CEffect
{
public:
    using CEffect::CEffect;

    /// Adds the trail's billboard, then starts as every effect does.
    void Activate() override;
    /// Removes the trail's billboard, then stops as every effect does.
    void Deactivate() override;

    /// The effect's billboard set, or null (a bare effect).
    TorvaneApi::IBillboardSet* GetBillboardSet() const { return BillboardSet; }
    /// Sets the billboard set (null: none); the billboard it held is forgotten.
    void SetBillboardSet(TorvaneApi::IBillboardSet* set);
    /// The trail's billboard while the effect runs, or null.
    TorvaneApi::IBillboard* GetBillboard() const { return Billboard; }

protected:
    TorvaneApi::IBillboardSet* BillboardSet = nullptr;
    TorvaneApi::IBillboard* Billboard = nullptr;
};

}

#endif
