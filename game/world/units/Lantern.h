#ifndef ASHGRAVE_LANTERN_H
#define ASHGRAVE_LANTERN_H

// The lantern a unit holds in its left hand: a warm spotlight with a
// battery of 3.6 hours of lit time. The battery drains only while the light
// is on and only for the player's own unit, slower and with a wider and
// longer beam by the doctrines of the player's character. Below a fifth of
// its charge the light dims in a straight line to nothing; below three
// fifths its power flickers about ten times a second.
//
// The light is made and removed through the graphics interface under its
// render section; everything else runs on the game's update thread.

#include "game/base/ramps/EaseRamp.h"

#include <cstdint>
#include <string>

namespace TorvaneApi
{
class IBone;
class ILight;
class IMeshInstance;
}

namespace Ashgrave
{

class CBaseUnit;

/// A unit's lantern.
class CLantern
{
public:
    /// Lit time of a full battery, milliseconds.
    static constexpr float kFullBattery = 12960000.0f;
    /// Power of the light at a good charge.
    static constexpr float kFullIntensity = 2.0f;
    /// Below this level the light dims.
    static constexpr float kDimLevel = 0.2f;
    /// Below this level the light flickers.
    static constexpr float kFlickerLevel = 0.6f;
    /// Reach of the light without bonuses.
    static constexpr float kBaseRange = 4.0f;
    /// Outer cone of the light without bonuses, degrees; the inner cone is 30 narrower.
    static constexpr float kBaseConeAngle = 70.0f;

    /// A lantern with a full battery and no light yet.
    CLantern();
    /// Removes the light when Destroy was not called.
    ~CLantern();
    CLantern(const CLantern&) = delete;
    CLantern& operator=(const CLantern&) = delete;

    /// Makes the light "<name>Lantern", hangs it on the bone of the mesh and
    /// fits it; false (no light) when the graphics interface gives none.
    bool Create(TorvaneApi::IBone* bone, TorvaneApi::IMeshInstance* mesh, const std::string& name, CBaseUnit* owner);
    /// Removes the light and forgets the owner.
    void Destroy();
    /// Switches the light on or off (nothing without a light).
    void SetVisible(bool visible);
    /// Whether the light is on; false without a light.
    bool IsVisible() const;
    /// Whether the light casts shadows (nothing without a light).
    void SetCastShadows(bool cast);
    /// Sets the reach of the light; an unchanged reach makes no call.
    void SetRange(float range);
    /// Sets the outer cone in degrees (inner 30 narrower); an unchanged cone makes no call.
    void SetConeAngle(float degrees);
    /// Adds lit time (seconds, may be negative), kept within empty and full.
    void AddBatteryTime(float seconds);
    /// Sets the charge as a percentage of a full battery.
    void SetBatteryLevel(float percent);
    /// One frame: drains the player's lit lantern, dims and flickers it.
    void Update(int elapsedMilliseconds);

    /// The charge from 0 (empty) to 1 (full).
    float GetBatteryLevel() const { return Battery / kFullBattery; }

    CBaseUnit* Owner = nullptr;             ///< the carrying unit, not owned
    TorvaneApi::ILight* Light = nullptr;    ///< the spotlight, made through the graphics interface
    float Battery = kFullBattery;           ///< lit time left, milliseconds
    float Intensity = kFullIntensity;       ///< the light's power before flicker
    CEaseRamp FlickerTimer;                 ///< paces the flicker

private:
    /// The intensity for a battery level: dimmed below kDimLevel.
    void ApplyIntensity(float level);
    /// Starts the flicker timer afresh.
    void RestartFlicker();
};

/// The shortest time between two accepted lantern toggles, milliseconds.
constexpr unsigned int kLanternToggleGuardMilliseconds = 500;

/// The player's "ToggleFlashlight" action: switches the unit's lantern off
/// when it is on and on when it is off, when more than
/// kLanternToggleGuardMilliseconds have passed from `lastToggle` to `time`
/// (event times, milliseconds); an accepted toggle stores `time` in
/// `lastToggle`. Whether it was accepted; a unit without a lantern ignores
/// the switch, but the toggle is still accepted.
bool ToggleLantern(CBaseUnit& unit, unsigned int time, unsigned int& lastToggle);

}

#endif
