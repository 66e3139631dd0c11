#ifndef KINETAR_ODE_VEHICLEENGINE_H
#define KINETAR_ODE_VEHICLEENGINE_H

// The engine and gearbox of a vehicle. It turns the driver's throttle into a
// torque at the driven wheels and a wheel speed to drive them towards: the
// engine speed follows the driven wheels through the current gear and the
// final drive, the torque comes from a curve over engine speed, and past the
// rev limit the engine gives nothing. The automatic box moves between
// forward gears (positive ratios) at the shift revs.

#include "physics/ode/ApiLink.h"

#include <utility>
#include <vector>

namespace Kinetar
{
namespace Ode
{

class CVehicleEngine
{
public:
    CVehicleEngine() = default;
    CVehicleEngine(const CVehicleEngine&) = delete;
    CVehicleEngine& operator=(const CVehicleEngine&) = delete;

    /// Full throttle and full brake as keys.
    void SetInputs(bool throttle, bool brake);
    /// Throttle (positive) or brake (negative), clamped to -1..1.
    void SetInputs(float throttleBrake);
    /// Throttle and brake, each clamped to 0..1.
    void SetInputs(float throttleInput, float brakeInput);
    /// The throttle input (0..1).
    float GetThrottle() const { return throttle; }
    /// The brake force applied now: the brake force times the brake input.
    float GetBrakeForce() const { return brakeForce * brake; }
    /// The torque at full throttle at an engine speed; 0 past the rev limit.
    float GetPowerAtRPM(float rpm) const;
    /// The wheel speed (rpm) the engine drives towards: the wheel speed at
    /// the rev limit in the current gear, signed by the gear; 0 in neutral
    /// or without throttle.
    float GetDesiredRPM() const;
    /// The torque at the wheels now (before each wheel's power factor).
    float GetWheelTorque() const;
    /// The engine speed (rpm) the last update found.
    float GetRPM() const { return rpm; }

    /// Shifts to the next gear in the order they were added, if any.
    void ChangeUp();
    /// Shifts to the previous gear, if any.
    void ChangeDown();
    /// Selects the gear at an index; an index past the last does nothing.
    void SetGear(unsigned int gear);
    /// Selects the first gear with that code; an unknown code does nothing.
    void SetGear(char code);
    /// The engine speed as a fraction of the rev limit.
    float GetRevFactor() const;
    /// The code of the current gear; 0 without gears.
    char GetGearCode() const;
    /// The gear ratio now: 1 (direct drive) without gears.
    float GetGearRatio() const;

    /// The highest engine speed (rpm, more than 0).
    void SetRevLimit(float limit);
    /// A straight torque curve from `minimum` at standstill to `maximum` at the rev limit.
    void SetTorque(float minimum, float maximum);
    /// A constant torque.
    void SetTorque(float torque);
    /// A torque curve of `count` values spread evenly from standstill to the rev limit.
    void SetTorque(const float* values, unsigned int count);
    /// The brake force at full brake.
    void SetBrakeForce(float force) { brakeForce = force; }
    /// Adds a gear: a negative ratio drives backwards, zero is neutral.
    void AddGear(float ratio, char code) { gears.emplace_back(ratio, code); }
    /// The ratio between gearbox and wheels.
    void SetFinalDrive(float ratio) { finalDrive = ratio; }
    /// Engine speeds below which the automatic box shifts down and above which it shifts up.
    void SetAutoShiftRevs(float down, float up);
    /// Whether the box shifts between forward gears by itself.
    void SetAutoBox(bool automatic) { autoBox = automatic; }

    /// Takes the driven wheels' mean speed (rpm) for this step: sets the
    /// engine speed and lets the automatic box shift.
    void Update(float wheelRpm);

    /// The API object wrapping the engine (null: none); owned: released with it.
    void SetApiLink(Core::IBaseApiInterface* link) { apiLink.Set(link); }
    /// The API object wrapping the engine.
    Core::IBaseApiInterface* GetApiLink() const { return apiLink.Get(); }

private:
    bool IsForward(std::size_t index) const { return index < gears.size() && gears[index].first > 0; }
    void AutoShift();

    std::vector<std::pair<float, char>> gears;
    std::size_t gear = 0;
    std::vector<float> torque;
    float revLimit = 6000;
    float finalDrive = 1;
    float brakeForce = 0;
    float throttle = 0;
    float brake = 0;
    float rpm = 0;
    float shiftDown = 0;
    float shiftUp = 0;
    bool autoBox = false;
    CApiLink apiLink;
};

}
}

#endif
