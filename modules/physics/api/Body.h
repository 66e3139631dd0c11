#ifndef KINETAR_API_BODY_H
#define KINETAR_API_BODY_H

// The API object of one dynamic shape (a rigid body). A thin view: its values
// are read live from the wrapped body and its operations go to it. The body
// owns this object through its back link and releases it when it is
// destroyed, so the pointer held here is always valid.

#include <TorvaneApi/Physics.h>

#include <Core/PropertyTable.h>

#include <string>
#include <vector>

namespace Kinetar
{
namespace Ode
{
class CBody;
}
}

namespace TorvaneApi
{

class CWorld;

/// A dynamic shape (object type 36): the body's pose, velocities, forces,
/// sleeping, damping, gravity, attached geometries and scene node.
class CBody : public IDynamicShape
{
public:
    /// Wraps body, made in world (not owned; world may be null in tests).
    CBody(Kinetar::Ode::CBody* theBody, CWorld* theWorld);
    /// Touches nothing: the body is being destroyed.
    ~CBody() override = default;
    CBody(const CBody&) = delete;
    CBody& operator=(const CBody&) = delete;

    /// The class's property table (every body shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// The wrapped body.
    Kinetar::Ode::CBody* GetBody() const { return body; }
    /// The world API object the body was made in.
    CWorld* GetWorldObject() const { return world; }

    /// Ties the body to the scene node of that name in the module's scene
    /// (the empty name, or a name no node has, leaves it untied); the
    /// remembered node object does not change.
    void SetNodeName(const std::string& name);
    /// The name of the body's scene node, or empty.
    std::string GetNodeName() const;

    // ---- Core::CBase --------------------------------------------------------
    /// Deletes this object (the body's link is the only owner).
    void ReleaseApiObject() override;
    /// A new body of that name through the world, at this body's pose, with
    /// this object's stored values; "Component" reads "False" on it.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;

    // ---- IDynamicShape ------------------------------------------------------
    void AttachToNode(INode* node) override;
    void DetachFromNode() override;
    INode* GetParentNode() override { return parentNode; }
    void SetPosition(const TorvaneMath::CVector3& position) override;
    void SetOrientation(const TorvaneMath::CQuaternion& orientation) override;
    void SetLinearVelocity(const TorvaneMath::CVector3& velocity) override;
    void SetAngularVelocity(const TorvaneMath::CVector3& velocity) override;
    TorvaneMath::CVector3 GetPosition() override;
    TorvaneMath::CQuaternion GetOrientation() override;
    TorvaneMath::CVector3 GetLinearVelocity() override;
    TorvaneMath::CVector3 GetAngularVelocity() override;
    void AddForce(const TorvaneMath::CVector3& force) override;
    void AddTorque(const TorvaneMath::CVector3& torque) override;
    void AddRelativeForce(const TorvaneMath::CVector3& force) override;
    void AddRelativeTorque(const TorvaneMath::CVector3& torque) override;
    void AddForceAt(const TorvaneMath::CVector3& force, const TorvaneMath::CVector3& position) override;
    void AddForceAtRelative(const TorvaneMath::CVector3& force, const TorvaneMath::CVector3& position) override;
    void AddRelativeForceAt(const TorvaneMath::CVector3& force, const TorvaneMath::CVector3& position) override;
    void AddRelativeForceAtRelative(const TorvaneMath::CVector3& force,
                                    const TorvaneMath::CVector3& position) override;
    TorvaneMath::CVector3 GetForce() override;
    TorvaneMath::CVector3 GetTorque() override;
    TorvaneMath::CVector3 GetPointWorldPosition(const TorvaneMath::CVector3& point) override;
    TorvaneMath::CVector3 GetPointWorldVelocity(const TorvaneMath::CVector3& point) override;
    TorvaneMath::CVector3 GetPointVelocity(const TorvaneMath::CVector3& point) override;
    TorvaneMath::CVector3 GetPointBodyPosition(const TorvaneMath::CVector3& point) override;
    TorvaneMath::CVector3 GetVectorToWorld(const TorvaneMath::CVector3& vector) override;
    TorvaneMath::CVector3 GetVectorFromWorld(const TorvaneMath::CVector3& vector) override;
    void Wake() override;
    void Sleep() override;
    bool IsAwake() override;
    void SetAutoSleep(bool autoSleep) override;
    bool GetAutoSleep() override;
    void SetAutoSleepLinearThreshold(float threshold) override;
    float GetAutoSleepLinearThreshold() override;
    void SetAutoSleepAngularThreshold(float threshold) override;
    float GetAutoSleepAngularThreshold() override;
    void SetAutoSleepSteps(int steps) override;
    int GetAutoSleepSteps() override;
    void SetAutoSleepTime(float time) override;
    float GetAutoSleepTime() override;
    void SetAutoSleepDefaults() override;
    void SetFiniteRotationMode(bool finite) override;
    bool GetFiniteRotationMode() override;
    void SetFiniteRotationAxis(const TorvaneMath::CVector3& axis) override;
    TorvaneMath::CVector3 GetFiniteRotationAxis() override;
    unsigned int GetJointCount() override;
    IJoint* GetJoint(unsigned int index) override;
    unsigned int GetStaticShapeCount() override;
    IStaticShape* GetStaticShape(unsigned int index) override;
    void SetAffectedByGravity(bool affected) override;
    bool GetAffectedByGravity() override;
    void SetDamping(float linear, float angular) override;
    float GetLinearDamping() override;
    float GetAngularDamping() override;
    int GetID() override;
    IWorld* GetWorld() override;
    bool UseSpecialGravityForce() override;
    void EnableSpecialGravityForce(const TorvaneMath::CVector3& gravity) override;
    void SetEnableSpecialGravityForce(bool enable) override;
    void SetSpecialGravityForce(const TorvaneMath::CVector3& gravity) override;
    TorvaneMath::CVector3 GetSpecialGravityForce() override;
    void DisableSpecialGravityForce() override;
    void AddStaticShape(IStaticShape* shape) override;
    void RemoveStaticShape(IStaticShape* shape) override;
    std::vector<IStaticShape*> GetStaticShapes() override;
    void SetTriggerFlags(unsigned int flags) override;
    unsigned int GetTriggerFlags() override;
    void SetUserData(unsigned int data) override { userWord = data; }
    unsigned int GetUserData() override { return userWord; }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    Kinetar::Ode::CBody* body;
    CWorld* world;
    INode* parentNode = nullptr;
    unsigned int userWord = 0;
};

}

#endif
