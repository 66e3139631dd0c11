#ifndef ASHGRAVE_MUZZLEFLASHEFFECT_H
#define ASHGRAVE_MUZZLEFLASHEFFECT_H

// The flash at a gun's muzzle: one billboard on the effect's node and, when
// the settings ask for it, a small light, both there only for the flash's
// 50 milliseconds.

#include "game/world/effects/Effect.h"

namespace TorvaneApi
{
class IBillboard;
class IBillboardSet;
class ILight;
}

namespace Ashgrave
{

/// The muzzle-flash effect (effect type 9, timed, 50 ms).
class CMuzzleFlashEffect : public CEffect
{
public:
    /// The effect type number of muzzle flashes.
    static constexpr std::int32_t kType = 9;
    /// How long a flash shows (milliseconds).
    static constexpr std::int16_t kDuration = 50;
    /// The flash's size (metres): across, and out from the muzzle along the shot.
    static constexpr float kWidth = 0.3f;
    static constexpr float kLength = 0.45f;

    /// An inactive flash of that name, scripting object, type name and factory.
    CMuzzleFlashEffect(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                       const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);

    /// Adds the flash's billboard and shows the light, then starts as every effect does.
    void Activate() override;
    /// Hides the light and removes the billboard, then stops as every effect does.
    void Deactivate() override;

    /// The effect's billboard set, or null.
    TorvaneApi::IBillboardSet* GetBillboardSet() const { return BillboardSet; }
    /// Sets the billboard set (null: none); the billboard it held is forgotten.
    void SetBillboardSet(TorvaneApi::IBillboardSet* set);
    /// Turns the flash out of the muzzle along the shot (a unit vector).
    void PointAlong(const TorvaneMath::CVector3& shot);
    /// The flash's billboard while it runs, or null.
    TorvaneApi::IBillboard* GetBillboard() const { return Billboard; }
    /// The flash's light, or null.
    TorvaneApi::ILight* GetLight() const { return Light; }
    /// Sets the light (null: none).
    void SetLight(TorvaneApi::ILight* light) { Light = light; }

protected:
    TorvaneApi::IBillboardSet* BillboardSet = nullptr;
    TorvaneApi::IBillboard* Billboard = nullptr;
    TorvaneApi::ILight* Light = nullptr;

private:
    /// Shows or hides the light under the graphics section.
    void ShowLight(bool show);
};

}

#endif
