#ifndef KINETAR_API_JOINT_H
#define KINETAR_API_JOINT_H

// The API object of one joint. A thin view: its values are read live from
// the wrapped joint and its operations go to it. The joint owns this object
// through its back link and releases it when it is destroyed, so the pointer
// held here is always valid.

#include <TorvaneApi/Physics.h>

#include <Core/PropertyTable.h>

#include <string>

namespace Kinetar
{
namespace Ode
{
class CAngularMotorJoint;
class CJoint;
}
}

namespace TorvaneApi
{

class CWorld;

/// A joint (object type 41): its kind, bodies, anchor, axes, per-axis
/// parameters and breaking rules. Which axis and parameter rows its table
/// has depends on its kind, fixed when the object is made.
class CJoint : public IJoint
{
public:
    /// Wraps joint, made in world (not owned; world may be null in tests).
    CJoint(Kinetar::Ode::CJoint* theJoint, CWorld* theWorld);
    /// Touches nothing: the joint is being destroyed.
    ~CJoint() override = default;
    CJoint(const CJoint&) = delete;
    CJoint& operator=(const CJoint&) = delete;

    /// The property table of the joints of a kind (0-7; others: a ball's).
    static const Core::CPropertyTable& PropertiesOf(int type);
    /// ODE's joint type of a kind (0-7; others: a ball's).
    static int EngineTypeOf(int type);

    /// The wrapped joint.
    Kinetar::Ode::CJoint* GetEngineJoint() const { return joint; }
    /// The world API object the joint was made or found in.
    CWorld* GetWorldObject() const { return world; }

    // ---- Core::CBase --------------------------------------------------------
    /// Deletes this object (the joint's link is the only owner).
    void ReleaseApiObject() override;
    /// The wrapped joint's name.
    std::string& GetName() override;
    /// A new joint of this kind through the world, held by the first body
    /// alone, with this object's stored values; "Component" reads "False".
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;

    // ---- IJoint -------------------------------------------------------------
    IWorld* GetWorld() override;
    void SetBreakableOnSpeed(bool breakable) override;
    void SetBreakableOnEndurance(bool breakable) override;
    void SetBreakableSpeedTreshold(float threshold) override;
    void SetBreakableEnduranceTreshold(float threshold) override;
    bool GetBreakableOnSpeed() override;
    bool GetBreakableOnEndurance() override;
    float GetBreakableSpeedTreshold() override;
    float GetBreakableEnduranceTreshold() override;
    int GetType() override;
    void Detach() override;
    void Attach(IDynamicShape* first, IDynamicShape* second) override;
    void Attach(IDynamicShape* shape) override;
    bool AreConnected(IDynamicShape* first, IDynamicShape* second) override;
    bool AreConnectedExcluding(IDynamicShape* first, IDynamicShape* second, int type) override;
    IDynamicShape* GetFirstBody() override;
    IDynamicShape* GetSecondBody() override;
    TorvaneMath::CVector3 GetFirstForce() override;
    TorvaneMath::CVector3 GetFirstTorque() override;
    TorvaneMath::CVector3 GetSecondForce() override;
    TorvaneMath::CVector3 GetSecondTorque() override;
    void SetAnchor(const TorvaneMath::CVector3& anchor) override;
    TorvaneMath::CVector3 GetAnchor() override;
    TorvaneMath::CVector3 GetAnchorError() override;
    void SetAxis(int number, ANGULAR_RELATIVE_ORIENTATION orientation,
                 const TorvaneMath::CVector3& direction) override;
    void SetAxis(const TorvaneMath::CVector3& direction) override;
    TorvaneMath::CVector3 GetAxis(int number) override;
    TorvaneMath::CVector3 GetAxis() override;
    void SetAdditionalAxis(const TorvaneMath::CVector3& direction) override;
    TorvaneMath::CVector3 GetAdditionalAxis() override;
    float GetAngle(int number) override;
    float GetAngle() override;
    float GetAngleRate(int number) override;
    float GetAngleRate() override;
    float GetPosition() override;
    float GetPositionRate() override;
    void SetParameter(JOINT_PARAMETER_TYPE parameter, float value, int axis) override;
    float GetParameter(JOINT_PARAMETER_TYPE parameter, int axis) override;
    unsigned long GetID() override;
    void AddTorque(float x, float y, float z) override;
    void AddForce(float x, float y, float z) override;
    void SetMode(ANGULAR_MOROR_MODE mode) override;
    ANGULAR_MOROR_MODE GetMode() override;
    void SetAxisCount(int count) override;
    int GetAxisCount() override;
    ANGULAR_RELATIVE_ORIENTATION GetAxisRelativeOrientation(int number) override;
    void SetAngle(int number, float angle) override;
    void EnableFeedback() override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return table; }

private:
    /// The joint as an angular motor; null for other kinds, whose motor
    /// operations are ignored (ODE stops the program on them).
    Kinetar::Ode::CAngularMotorJoint* Motor() const;

    Kinetar::Ode::CJoint* joint;
    CWorld* world;
    const Core::CPropertyTable* table;
    /// The joint's name as GetName last handed it out by reference.
    std::string shownName;
};

}

#endif
