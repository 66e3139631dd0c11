/*
 * Keeps a spotlight and a battery count in step. Create obtains the light and applies the base
 * fit, after which Update runs once per frame: it drains the battery, refits the beam from the
 * owner's bonuses, then derives the light's power from the charge. Intensity holds the steady
 * power, and flicker is added only on the way to the light, so it never builds up. The setters
 * that reach for the light test it for null first, which lets them be called before Create and
 * after Destroy.
 */
#include "game/world/units/Lantern.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/SceneFace.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/ClockScene.h"
#include "game/world/units/UnitScene.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Constants.h>

#include <cmath>
#include <cstdlib>

namespace Ashgrave
{

namespace
{

constexpr float kFlickerSpeed = 10.0f;
constexpr float kConeTolerance = 1e-3f;

/// The day and night's time factor of the running scene; 1 without one.
float SceneTimeFactor()
{
    if (auto* clock = SceneFace<IClockScene>())
        return clock->GetTimeFactor();
    return 1.0f;
}

/// The player's unit of the running scene, or null.
CBaseUnit* PlayerUnit()
{
    IUnitScene* scene = CurrentScene().GetUnitScene();
    return scene != nullptr ? scene->GetPlayerUnit() : nullptr;
}

}

CLantern::CLantern() { FlickerTimer.done = true; }

CLantern::~CLantern()
{
    if (Light != nullptr)
        Destroy();
}

bool CLantern::Create(TorvaneApi::IBone* bone, TorvaneApi::IMeshInstance* mesh, const std::string& name,
                      CBaseUnit* owner)
{
    Owner = owner;
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics == nullptr)
        return false;
    // Held until the function returns, so the light is added, attached and fitted within one hold
    // of the graphics context.
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    Light = graphics->LightAdd(name + "Lantern");
    if (Light == nullptr)
        return false;
    // Made at run time: the scene's saves leave it out.
    Light->SetSerializable(false);
    // Without a mesh or a bone the light is still made and fitted, only not attached, and Create
    // still succeeds.
    if (mesh != nullptr && bone != nullptr)
        if (TorvaneApi::ITagPoint* tag = mesh->AttachLightToBone(bone->GetName(), Light, TorvaneMath::CQuaternion(),
                                                                 TorvaneMath::CVector3(0.0f, 0.0f, 0.0f)))
            tag->SetInheritOrientation(false);
    Light->SetCastShadows(false);
    Light->SetPowerScale(kFullIntensity);
    Light->SetDiffuseColour(TorvaneApi::CColourValue(1.0f, 0.678f, 0.356f, 1.0f));
    Light->SetSpecularColour(TorvaneApi::CColourValue(1.0f, 1.0f, 1.0f, 1.0f));
    Light->SetType(TorvaneApi::GLT_SPOTLIGHT);
    Light->SetPosition(TorvaneMath::CVector3(-0.016f, -0.189f, 0.2f));
    Light->SetDirection(TorvaneMath::CVector3(0.0f, -0.25f, 1.0f));
    SetRange(kBaseRange);
    SetConeAngle(kBaseConeAngle);
    RestartFlicker();
    return true;
}

void CLantern::Destroy()
{
    // The pointers are cleared even when the graphics interface is gone, so a second call, or the
    // destructor after it, finds nothing to remove.
    if (Light != nullptr)
    {
        if (TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics())
        {
            TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
            graphics->LightRemove(Light);
        }
    }
    Light = nullptr;
    Owner = nullptr;
}

void CLantern::SetVisible(bool visible)
{
    if (Light != nullptr)
        Light->SetVisible(visible);
}

bool CLantern::IsVisible() const { return Light != nullptr && Light->IsVisible(); }

void CLantern::SetCastShadows(bool cast)
{
    if (Light != nullptr)
        Light->SetCastShadows(cast);
}

void CLantern::SetRange(float range)
{
    // An exact comparison is enough here because, unlike the cone, the range goes through no unit
    // conversion.
    if (Light != nullptr && Light->GetAttenuationRange() != range)
        Light->SetAttenuation(range, 1.0f, 0.0f, 0.0f);
}

void CLantern::SetConeAngle(float degrees)
{
    if (Light == nullptr)
        return;
    const float outer = Light->GetSpotlightOuterAngle().valueRadians() * 180.0f / TorvaneMath::PI;
    // The light keeps radians: the round trip through them must not count
    // as a change, or the cone would be set again every frame.
    if (std::fabs(outer - degrees) < kConeTolerance)
        return;
    const float toRadians = TorvaneMath::PI / 180.0f;
    // At the base cone of 70 degrees the inner angle is 40 and the outer 70.
    Light->SetSpotlightRange(TorvaneMath::CRadian((degrees - 30.0f) * toRadians),
                             TorvaneMath::CRadian(degrees * toRadians), 1.0f);
}

void CLantern::ApplyIntensity(float level)
{
    // Dimming is continuous at the threshold: level 0.2 gives 2.0, 0.1 gives (1 - 0.1 / 0.2) * 2 =
    // 1.0, and 0 gives 0.
    Intensity = level < kDimLevel ? (1.0f - (kDimLevel - level) / kDimLevel) * kFullIntensity : kFullIntensity;
}

void CLantern::AddBatteryTime(float seconds)
{
    Battery += seconds * 1000.0f;
    if (Battery < 0.0f)
        Battery = 0.0f;
    if (Battery > kFullBattery)
        Battery = kFullBattery;
    // Update recomputes the intensity only below kDimLevel, so a recharge past that level has to
    // restore full power here. Setting the power also wipes out the last flicker offset.
    ApplyIntensity(GetBatteryLevel());
    if (Light != nullptr)
        Light->SetPowerScale(Intensity);
}

void CLantern::SetBatteryLevel(float percent)
{
    // 50 percent stores 6480000 milliseconds, and the intensity is worked out from the same
    // percentage as a fraction.
    Battery = percent * kFullBattery * 0.01f;
    ApplyIntensity(percent / 100.0f);
    if (Light != nullptr)
        Light->SetPowerScale(Intensity);
}

void CLantern::RestartFlicker() { FlickerTimer.Start(0.0f, 1.0f, kFlickerSpeed, 0.0f, 0.0f, true); }

void CLantern::Update(int elapsedMilliseconds)
{
    // A light that is off neither drains nor flickers; its charge waits unchanged.
    if (Light == nullptr || !Light->IsVisible())
        return;
    // Another unit's lantern skips the drain and the bonuses, but still dims and flickers by
    // whatever charge it was given.
    if (Owner != nullptr && Owner == PlayerUnit())
    {
        const CDoctrineBonuses& bonuses = Owner->RpgRecord.doctrineBonuses;
        const float reduction = bonuses.Get("Battery consumption");
        // With a reduction of 25 and a time factor of 1, a 16 millisecond frame costs 12
        // milliseconds of charge.
        Battery -= (1.0f - reduction / 100.0f) * SceneTimeFactor() * static_cast<float>(elapsedMilliseconds);
        // Bonuses are percentages on top of the base: 10 widens the cone from 70 to 77 degrees.
        // Running this each frame picks up changed bonuses, and the setters skip equal values.
        SetConeAngle(bonuses.Get("Lantern light spread") * kBaseConeAngle / 100.0f + kBaseConeAngle);
        SetRange(bonuses.Get("Lantern light distance") * kBaseRange / 100.0f + kBaseRange);
    }
    if (Battery < 0.0f)
    {
        Battery = 0.0f;
        Light->SetVisible(false);
        return;
    }
    const float level = GetBatteryLevel();
    if (level < kDimLevel)
    {
        ApplyIntensity(level);
        Light->SetPowerScale(Intensity);
    }
    if (level >= kFlickerLevel)
        return;
    if (FlickerTimer.done)
    {
        // The offset runs from -0.5 to 0.49, so full power varies between 1.5 and 2.49. From
        // kDimLevel up to kFlickerLevel the rolled power holds until the next roll; below
        // kDimLevel the steady power is set again on the following frame.
        Light->SetPowerScale(Intensity + static_cast<float>(std::rand() % 100 - 50) * 0.01f);
        RestartFlicker();
    }
    else
        FlickerTimer.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
}

bool ToggleLantern(CBaseUnit& unit, unsigned int time, unsigned int& lastToggle)
{
    // Unsigned subtraction keeps the gap right when the clock wraps past its maximum. A gap of
    // exactly 500 is still refused, 501 is accepted.
    if (time - lastToggle <= kLanternToggleGuardMilliseconds)
        return false;
    lastToggle = time;
    if (unit.IsLanternOn())
        unit.SwitchLanternOff();
    else
        unit.SwitchLanternOn();
    return true;
}

}
