#ifndef ASHGRAVE_BULLETTRAILEFFECT_H
#define ASHGRAVE_BULLETTRAILEFFECT_H

// The streak a bullet draws through the air: one oriented billboard on the
// effect's node, there while the effect runs, laid along the shot. A trail
// ends by itself a moment after the shot, as the muzzle flash does, so the
// pool's trails come back for the next shots.

#include "game/world/effects/Effect.h"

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
    /// How long a trail shows (milliseconds): about a bullet's flight across a scene.
    static constexpr std::int16_t kDuration = 80;

    /// A bullet-trail effect that ends by itself after kDuration.
    CBulletTrailEffect(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                       const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);

    /// Adds the trail's billboard, then starts as every effect does.
    void Activate() override;
    /// Removes the trail's billboard, then stops as every effect does.
    void Deactivate() override;
    /// Lays the trail along a shot from `from` to `to`: the effect stands
    /// halfway and its billboard, thin, spans the way, turned along it. A
    /// shot of no length leaves the trail where and how it was.
    void Stretch(const TorvaneMath::CVector3& from, const TorvaneMath::CVector3& to);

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
