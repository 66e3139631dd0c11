#ifndef TORVANEAPI_PHYSICSVEHICLE_H
#define TORVANEAPI_PHYSICSVEHICLE_H

// A wheeled vehicle of a physics world, its wheels and its engine.
//
// The vehicle's frame: forward is the chassis body's local +Z, up its local
// +Y. Steering +1 turns the vehicle counter-clockwise seen from above (to the
// left of a driver facing forward). Speeds of wheels and engine are in
// revolutions per minute, forces in newtons, torques in newton metres.

#include <TorvaneApi/PhysicsTypes.h>

#include <Core/Base.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>

#include <string>

namespace TorvaneApi
{
class IMeshInstance;
class INode;
class IVehicleEngine;
class IVehicleWheel;

/// A wheeled vehicle of a world: a chassis body with wheels on suspensions
/// and an engine driving them.
class IVehicle : public Core::CBase
{
public:
    /// The world the vehicle was made in.
    virtual IWorld* GetWorld() = 0;
    /// Adds a wheel made of a dynamic shape's body (and its scene node); the node argument is not used.
    virtual IVehicleWheel* AddWheel(const std::string& name, INode* node, IDynamicShape* shape) = 0;
    /// Adds a wheel of its own made from a mesh, at a world position, with a mass.
    virtual IVehicleWheel* AddWheel(const std::string& meshName, const TorvaneMath::CVector3& position,
                                    float mass) = 0;
    /// The chassis position.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// The chassis orientation.
    virtual TorvaneMath::CQuaternion GetOrientation() = 0;
    /// Moves the chassis, its wheels keeping their places on it.
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// Spring rate, damping and step size of every wheel's suspension.
    virtual void SetSuspension(float spring, float damping, float step) = 0;
    /// Driver inputs as keys: steer left, steer right, throttle, brake.
    virtual void SetInputs(bool left, bool right, bool throttle, bool brake) = 0;
    /// Driver inputs: steering (-1..1) and throttle (positive) or brake (negative).
    virtual void SetInputs(float steering, float throttleBrake) = 0;
    /// Driver inputs: steering (-1..1), throttle (0..1) and brake (0..1).
    virtual void SetInputs(float steering, float throttle, float brake) = 0;
    /// Steering alone (-1..1).
    virtual void SetSteering(float steering) = 0;
    /// The mesh instance of the chassis entity; null when it has none.
    virtual IMeshInstance* GetMeshInstance() = 0;
    /// The chassis as a dynamic shape.
    virtual IDynamicShape* GetDynamicShape() = 0;
    /// The chassis scene node's API object; null when it has none.
    virtual INode* GetNode() = 0;
    /// The wheel at an index, in the order wheels were added.
    virtual IVehicleWheel* GetWheel(unsigned int index) = 0;
    /// The chassis geometry as a static shape.
    virtual IStaticShape* GetStaticShape() = 0;
    /// The wheel whose geometry is that static shape's.
    virtual IVehicleWheel* FindWheel(IStaticShape* shape) = 0;
    /// The engine.
    virtual IVehicleEngine* GetEngine() = 0;
    /// The chassis speed along its forward axis (negative when reversing).
    virtual float GetVelocity() = 0;
    /// Reads a vehicle description; no description format exists, so it does nothing.
    virtual void Load(const std::string& fileName, const std::string& group) = 0;
};

/// One wheel of a vehicle, on a suspension that steers about the chassis'
/// up axis and lets the wheel roll about its axle.
class IVehicleWheel : public Core::CBase
{
public:
    /// The vehicle the wheel belongs to.
    virtual IVehicle* GetVehicle() = 0;
    /// How much steering, engine power and brake reach this wheel (0..1 each).
    virtual void SetFactors(float steer, float power, float brake) = 0;
    /// The tyre's contact: bounce, friction and sideways slip per unit speed.
    virtual void SetContact(float bounce, float friction, float slip) = 0;
    /// How much steering reaches this wheel (negative: steers the other way).
    virtual void SetSteerFactor(float factor) = 0;
    /// The largest steering angle, in radians.
    virtual void SetSteerLimit(float limit) = 0;
    /// The largest torque turning the wheel to its steering angle.
    virtual void SetSteerForce(float force) = 0;
    /// How fast the wheel turns to its steering angle (per radian of error, per second).
    virtual void SetSteerSpeed(float speed) = 0;
    /// Steering of this wheel alone (-1..1, before its steer factor).
    virtual void SetSteer(float position) = 0;
    /// How much engine power reaches this wheel.
    virtual void SetPowerFactor(float factor) = 0;
    /// How much brake force reaches this wheel.
    virtual void SetBrakeFactor(float factor) = 0;
    /// Spring rate, damping and step size of this wheel's suspension.
    virtual void SetSuspension(float spring, float damping, float step) = 0;
    /// The wheel's position.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// The wheel's orientation.
    virtual TorvaneMath::CQuaternion GetOrientation() = 0;
    /// Moves the wheel.
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// The wheel's rolling speed (revolutions per minute, positive forward).
    virtual float GetRPM() = 0;
    /// The wheel's steering angle in radians.
    virtual float GetSteer() = 0;
    /// The wheel scene node's API object; null when it has none.
    virtual INode* GetNode() = 0;
    /// The mesh instance of the wheel entity; null when it has none.
    virtual IMeshInstance* GetMeshInstance() = 0;
    /// The wheel as a dynamic shape.
    virtual IDynamicShape* GetDynamicShape() = 0;
    /// The wheel geometry as a static shape.
    virtual IStaticShape* GetStaticShape() = 0;
    /// The wheel's radius.
    virtual float GetRadius() = 0;
    /// Breaks the wheel off its suspension: it no longer steers, drives or brakes.
    virtual void SnapOff() = 0;
};

/// The engine and gearbox of a vehicle.
class IVehicleEngine : public Core::CBase
{
public:
    /// The vehicle the engine drives.
    virtual IVehicle* GetVehicle() = 0;
    /// Inputs as keys: full throttle, full brake.
    virtual void SetInputs(bool throttle, bool brake) = 0;
    /// Throttle (positive) or brake (negative), -1..1.
    virtual void SetInputs(float throttleBrake) = 0;
    /// Throttle and brake, 0..1 each.
    virtual void SetInputs(float throttle, float brake) = 0;
    /// The brake force applied now (brake force times brake input).
    virtual float GetBrakeForce() = 0;
    /// The engine torque at full throttle at that engine speed (0 past the rev limit).
    virtual float GetPowerAtRPM(float rpm) = 0;
    /// The wheel speed the engine drives towards in the current gear (rpm, signed).
    virtual float GetDesiredRPM() = 0;
    /// Shifts to the next higher gear, if any.
    virtual void ChangeUp() = 0;
    /// Shifts to the next lower gear, if any.
    virtual void ChangeDown() = 0;
    /// Selects the gear at an index, in the order gears were added.
    virtual void SetGear(unsigned int gear) = 0;
    /// Selects the gear with that code.
    virtual void SetGear(char code) = 0;
    /// The engine speed as a fraction of the rev limit.
    virtual float GetRevFactor() = 0;
    /// The current gear's code; 0 without gears.
    virtual char GetGearCode() = 0;
    /// The highest engine speed (rpm).
    virtual void SetRevLimit(float rpm) = 0;
    /// A torque curve rising straight from `minimum` at standstill to `maximum` at the rev limit.
    virtual void SetTorque(float minimum, float maximum) = 0;
    /// A constant torque.
    virtual void SetTorque(float torque) = 0;
    /// A torque curve of `count` values spread evenly from standstill to the rev limit.
    virtual void SetTorque(const float* values, unsigned int count) = 0;
    /// The brake force at full brake.
    virtual void SetBrakeForce(float force) = 0;
    /// Adds a gear (negative ratio: reverse, zero: neutral) with its code.
    virtual void AddGear(float ratio, char code) = 0;
    /// The final drive ratio, between gearbox and wheels.
    virtual void SetFinalDrive(float ratio) = 0;
    /// The automatic box shifts down below `down` and up above `up` engine rpm.
    virtual void SetAutoShiftRevs(float down, float up) = 0;
    /// Whether the box shifts between forward gears by itself.
    virtual void SetAutoBox(bool automatic) = 0;
};

}

#endif
