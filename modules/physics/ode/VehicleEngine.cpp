/*
 * Turns driver inputs and wheel speed into a wheel torque, a target wheel speed and a brake force.
 * Update derives the engine speed from the wheels and may then shift gear; the torque getter
 * combines that stored speed with the throttle and current gear. Without gears the ratio is 1, and
 * without a curve the torque is 0.
 */
#include "physics/ode/VehicleEngine.h"

#include <algorithm>
#include <cmath>

namespace Kinetar
{
namespace Ode
{

namespace
{

float Clamped(float value, float low, float high) { return std::min(std::max(value, low), high); }
}

void CVehicleEngine::SetInputs(bool throttleKey, bool brakeKey)
{
    throttle = throttleKey ? 1.0f : 0.0f;
    brake = brakeKey ? 1.0f : 0.0f;
}

void CVehicleEngine::SetInputs(float throttleBrake)
{
    const float input = Clamped(throttleBrake, -1, 1);
    throttle = std::max(input, 0.0f);
    brake = std::max(-input, 0.0f);
}

void CVehicleEngine::SetInputs(float throttleInput, float brakeInput)
{
    throttle = Clamped(throttleInput, 0, 1);
    brake = Clamped(brakeInput, 0, 1);
}

float CVehicleEngine::GetPowerAtRPM(float engineRpm) const
{
    const float speed = std::fabs(engineRpm);
    if (torque.empty() || speed > revLimit)
        return 0;
    if (torque.size() == 1)
        return torque.front();
    const float place = speed / revLimit * static_cast<float>(torque.size() - 1);
    // The cap keeps below + 1 inside the curve at the limit itself. With values {100, 200, 150}
    // and a limit of 6000, 4500 rpm gives place 1.5 and torque 175; 6000 gives place 2, below 1,
    // along 1 and torque 150.
    const std::size_t below = std::min(static_cast<std::size_t>(place), torque.size() - 2);
    const float along = place - static_cast<float>(below);
    return torque[below] + (torque[below + 1] - torque[below]) * along;
}

float CVehicleEngine::GetDesiredRPM() const
{
    const float ratio = GetGearRatio() * finalDrive;
    if (throttle <= 0 || ratio == 0)
        return 0;
    // With a limit of 6000, gear ratio 3 and final drive 4 the target is 500 rpm; ratio -3 gives
    // -500. GetWheelTorque drops the sign, so the direction lies in this value alone.
    return revLimit / ratio;
}

float CVehicleEngine::GetWheelTorque() const
{
    return GetPowerAtRPM(rpm) * throttle * std::fabs(GetGearRatio() * finalDrive);
}

void CVehicleEngine::ChangeUp()
{
    if (gear + 1 < gears.size())
        ++gear;
}

void CVehicleEngine::ChangeDown()
{
    if (gear > 0)
        --gear;
}

void CVehicleEngine::SetGear(unsigned int index)
{
    // Gears are only ever added, so this check keeps `gear` a valid index whenever there are
    // gears.
    if (index < gears.size())
        gear = index;
}

void CVehicleEngine::SetGear(char code)
{
    const auto found = std::find_if(gears.begin(), gears.end(),
                                    [code](const std::pair<float, char>& entry) { return entry.second == code; });
    if (found != gears.end())
        gear = static_cast<std::size_t>(found - gears.begin());
}

float CVehicleEngine::GetRevFactor() const { return rpm / revLimit; }

char CVehicleEngine::GetGearCode() const { return gears.empty() ? '\0' : gears[gear].second; }

float CVehicleEngine::GetGearRatio() const { return gears.empty() ? 1.0f : gears[gear].first; }

void CVehicleEngine::SetRevLimit(float limit)
{
    // Speeds are measured against the limit: a limit of 0 would divide by it.
    if (limit > 0)
        revLimit = limit;
}

void CVehicleEngine::SetTorque(float minimum, float maximum) { torque = {minimum, maximum}; }

void CVehicleEngine::SetTorque(float constant) { torque = {constant}; }

void CVehicleEngine::SetTorque(const float* values, unsigned int count)
{
    // A null pointer empties the curve, and GetPowerAtRPM then gives 0.
    torque.assign(values, values == nullptr ? values : values + count);
}

void CVehicleEngine::SetAutoShiftRevs(float down, float up)
{
    shiftDown = down;
    shiftUp = up;
}

void CVehicleEngine::Update(float wheelRpm)
{
    rpm = std::fabs(wheelRpm * GetGearRatio() * finalDrive);
    if (autoBox)
        AutoShift();
}

void CVehicleEngine::AutoShift()
{
    // Only between forward gears: reverse and neutral are the driver's choice.
    if (!IsForward(gear))
        return;
    // At most one gear per update. Going from ratio 3 to 2 at 5000 rpm drops the engine to about
    // 3333 at the same wheel speed, so shiftDown has to lie below that or the box shifts straight
    // back.
    if (rpm > shiftUp && IsForward(gear + 1))
        ++gear;
    else if (rpm < shiftDown && gear > 0 && IsForward(gear - 1))
        --gear;
}

}
}
