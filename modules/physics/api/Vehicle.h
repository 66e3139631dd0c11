#ifndef KINETAR_API_VEHICLE_H
#define KINETAR_API_VEHICLE_H

// The API objects of a vehicle, its wheels and its engine: thin views that
// pass every value through to the engine objects. Each engine object owns
// its API object through its back link, so the pointers held here stay
// valid for as long as the API object lives. None of them has properties.

#include <TorvaneApi/Physics.h>

#include <Core/PropertyTable.h>

#include <string>

namespace Kinetar
{
namespace Ode
{
class CVehicle;
class CVehicleEngine;
class CVehicleWheel;
}
}

namespace TorvaneApi
{

class CWorld;

/// A vehicle: its pose, suspension, driver inputs, parts, wheels and engine.
class CVehicle : public IVehicle
{
public:
    /// Wraps vehicle, made in world (not owned); named after the vehicle.
    CVehicle(Kinetar::Ode::CVehicle* theVehicle, CWorld* theWorld);
    /// Touches nothing: the vehicle is being destroyed.
    ~CVehicle() override = default;
    CVehicle(const CVehicle&) = delete;
    CVehicle& operator=(const CVehicle&) = delete;

    /// The class's property table: no rows.
    static const Core::CPropertyTable& ClassProperties();
    /// The wrapped vehicle.
    Kinetar::Ode::CVehicle* GetEngineVehicle() const { return vehicle; }
    /// The world API object the vehicle was made in.
    CWorld* GetWorldObject() const { return world; }

    /// Deletes this object (the vehicle's link is the only owner).
    void ReleaseApiObject() override;

    // ---- IVehicle -------------------------------------------------------------
    IWorld* GetWorld() override;
    IVehicleWheel* AddWheel(const std::string& name, INode* node, IDynamicShape* shape) override;
    IVehicleWheel* AddWheel(const std::string& meshName, const TorvaneMath::CVector3& position, float mass) override;
    TorvaneMath::CVector3 GetPosition() override;
    TorvaneMath::CQuaternion GetOrientation() override;
    void SetPosition(const TorvaneMath::CVector3& position) override;
    void SetSuspension(float spring, float damping, float step) override;
    void SetInputs(bool left, bool right, bool throttle, bool brake) override;
    void SetInputs(float steering, float throttleBrake) override;
    void SetInputs(float steering, float throttle, float brake) override;
    void SetSteering(float steering) override;
    IMeshInstance* GetMeshInstance() override;
    IDynamicShape* GetDynamicShape() override;
    INode* GetNode() override;
    IVehicleWheel* GetWheel(unsigned int index) override;
    IStaticShape* GetStaticShape() override;
    IVehicleWheel* FindWheel(IStaticShape* shape) override;
    IVehicleEngine* GetEngine() override;
    float GetVelocity() override;
    void Load(const std::string& fileName, const std::string& group) override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// Refuses one more wheel past the most a vehicle has.
    void CheckWheelRoom(const char* function) const;

    Kinetar::Ode::CVehicle* vehicle;
    CWorld* world;
};

/// One wheel of a vehicle.
class CVehicleWheel : public IVehicleWheel
{
public:
    /// Wraps wheel of vehicle (not owned).
    CVehicleWheel(Kinetar::Ode::CVehicleWheel* theWheel, CVehicle* theVehicle);
    /// Touches nothing: the wheel is being destroyed.
    ~CVehicleWheel() override = default;
    CVehicleWheel(const CVehicleWheel&) = delete;
    CVehicleWheel& operator=(const CVehicleWheel&) = delete;

    /// The class's property table: no rows.
    static const Core::CPropertyTable& ClassProperties();
    /// The wrapped wheel.
    Kinetar::Ode::CVehicleWheel* GetWheel() const { return wheel; }

    /// Deletes this object (the wheel's link is the only owner).
    void ReleaseApiObject() override;

    // ---- IVehicleWheel --------------------------------------------------------
    IVehicle* GetVehicle() override { return vehicle; }
    void SetFactors(float steer, float power, float brake) override;
    void SetContact(float bounce, float friction, float slip) override;
    void SetSteerFactor(float factor) override;
    void SetSteerLimit(float limit) override;
    void SetSteerForce(float force) override;
    void SetSteerSpeed(float speed) override;
    void SetSteer(float position) override;
    void SetPowerFactor(float factor) override;
    void SetBrakeFactor(float factor) override;
    void SetSuspension(float spring, float damping, float step) override;
    TorvaneMath::CVector3 GetPosition() override;
    TorvaneMath::CQuaternion GetOrientation() override;
    void SetPosition(const TorvaneMath::CVector3& position) override;
    float GetRPM() override;
    float GetSteer() override;
    INode* GetNode() override;
    IMeshInstance* GetMeshInstance() override;
    IDynamicShape* GetDynamicShape() override;
    IStaticShape* GetStaticShape() override;
    float GetRadius() override;
    void SnapOff() override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    Kinetar::Ode::CVehicleWheel* wheel;
    CVehicle* vehicle;
};

/// The engine and gearbox of a vehicle.
class CVehicleEngine : public IVehicleEngine
{
public:
    /// Wraps engine of vehicle (not owned).
    CVehicleEngine(Kinetar::Ode::CVehicleEngine* theEngine, CVehicle* theVehicle);
    /// Touches nothing: the engine is being destroyed.
    ~CVehicleEngine() override = default;
    CVehicleEngine(const CVehicleEngine&) = delete;
    CVehicleEngine& operator=(const CVehicleEngine&) = delete;

    /// The class's property table: no rows.
    static const Core::CPropertyTable& ClassProperties();

    /// Deletes this object (the engine's link is the only owner).
    void ReleaseApiObject() override;

    // ---- IVehicleEngine -------------------------------------------------------
    IVehicle* GetVehicle() override { return vehicle; }
    void SetInputs(bool throttle, bool brake) override;
    void SetInputs(float throttleBrake) override;
    void SetInputs(float throttle, float brake) override;
    float GetBrakeForce() override;
    float GetPowerAtRPM(float rpm) override;
    float GetDesiredRPM() override;
    void ChangeUp() override;
    void ChangeDown() override;
    void SetGear(unsigned int gear) override;
    void SetGear(char code) override;
    float GetRevFactor() override;
    char GetGearCode() override;
    void SetRevLimit(float rpm) override;
    void SetTorque(float minimum, float maximum) override;
    void SetTorque(float torque) override;
    void SetTorque(const float* values, unsigned int count) override;
    void SetBrakeForce(float force) override;
    void AddGear(float ratio, char code) override;
    void SetFinalDrive(float ratio) override;
    void SetAutoShiftRevs(float down, float up) override;
    void SetAutoBox(bool automatic) override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    Kinetar::Ode::CVehicleEngine* engine;
    CVehicle* vehicle;
};

}

#endif
