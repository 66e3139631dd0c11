#ifndef KINETAR_ODE_JOINT_H
#define KINETAR_ODE_JOINT_H

// A constraint between two bodies (or a body and the static world), with
// the fields the physics module keeps beside ODE's: a name, the API
// object's link and the rules by which the joint breaks.
//
// Joint parameters are addressed by our stable codes 0-11 (low stop, high
// stop, velocity, max force, fudge factor, bounce, CFM, stop ERP, stop CFM,
// suspension ERP, suspension CFM, ERP) and an axis 1-3; ODE numbers them
// differently and shifted them between versions, so every code goes through
// one table.

#include "physics/ode/ApiLink.h"

#include <OGRE/OgreVector.h>

#include <ode/ode.h>

#include <string>

namespace Core
{
class IBaseApiInterface;
}

namespace Kinetar
{
namespace Ode
{

class CBody;
class CWorld;

/// What tells one ODE joint kind from another: the ODE functions behind
/// CJoint's shared operations, null where the kind lacks one (the
/// operation then does nothing or gives zero).
struct SJointKind
{
    /// Makes a joint of the kind in a world (and joint group).
    using Creator = dJointID (*)(dWorldID, dJointGroupID);
    /// Sets an ODE parameter.
    using ParameterSetter = void (*)(dJointID, int, dReal);
    /// Reads an ODE parameter.
    using ParameterGetter = dReal (*)(dJointID, int);
    /// Sets a world-space point or direction from its three coordinates.
    using VectorSetter = void (*)(dJointID, dReal, dReal, dReal);
    /// Reads a world-space point or direction.
    using VectorGetter = void (*)(dJointID, dVector3);
    /// Reads an angle, a position or their rates.
    using ValueGetter = dReal (*)(dJointID);

    /// Makes the ODE joint.
    Creator create = nullptr;
    /// Sets a parameter.
    ParameterSetter setParameter = nullptr;
    /// Reads a parameter.
    ParameterGetter getParameter = nullptr;
    /// Sets the anchor.
    VectorSetter setAnchor = nullptr;
    /// Reads the anchor as seen on the first body.
    VectorGetter getAnchor = nullptr;
    /// Reads the anchor as seen on the second body.
    VectorGetter getSecondAnchor = nullptr;
    /// Sets the first and the additional axis.
    VectorSetter setAxis[2] = {};
    /// Reads the first and the additional axis.
    VectorGetter getAxis[2] = {};
    /// Reads the angle about the first axis.
    ValueGetter getAngle = nullptr;
    /// Reads the rate of that angle.
    ValueGetter getAngleRate = nullptr;
    /// Reads the position along the axis.
    ValueGetter getPosition = nullptr;
    /// Reads the rate of that position.
    ValueGetter getPositionRate = nullptr;
    /// Adds a force or torque along the axis; ODE's calls take one, two or
    /// three values by kind, so a kind sets at most one of these three.
    void (*addForce1)(dJointID, dReal) = nullptr;
    /// Adds forces or torques along two axes.
    void (*addForce2)(dJointID, dReal, dReal) = nullptr;
    /// Adds torques about three axes.
    void (*addForce3)(dJointID, dReal, dReal, dReal) = nullptr;
};

/// A joint of a world; the plain class is ODE's null joint (no constraint),
/// the kinds derive from it and hand it their SJointKind.
class CJoint
{
public:
    /// The number of our parameter codes (0 to PARAMETER_COUNT - 1).
    static const int PARAMETER_COUNT = 12;

    /// A joint that constrains nothing.
    explicit CJoint(CWorld* theWorld);
    /// Leaves its bodies' breakable lists and destroys the ODE joint.
    virtual ~CJoint();
    CJoint(const CJoint&) = delete;
    CJoint& operator=(const CJoint&) = delete;

    /// ODE's parameter number for our code and axis (1-3); codes of a later
    /// axis group (256 + code) keep their group. Throws std::out_of_range
    /// for an unknown code or axis.
    static int ToOdeParameter(int code, int axis);
    /// The joint of an ODE joint made here; null for other ids.
    static CJoint* FromId(dJointID id);

    /// ODE's handle of the joint.
    dJointID GetId() const { return id; }
    /// ODE's joint type number (dJointTypeBall...).
    int GetType() const { return dJointGetType(id); }
    /// The world the joint lives in.
    CWorld* GetWorld() const { return world; }

    /// Attaches the joint between a body and the static world.
    void Attach(CBody* body);
    /// Attaches the joint between two bodies (either may be null: the world).
    void Attach(CBody* first, CBody* second);
    /// Detaches the joint from its bodies.
    void Detach();
    /// The first body (null: none).
    CBody* GetFirstBody() const;
    /// The second body (null: none).
    CBody* GetSecondBody() const;

    /// The anchor point in world space (kinds without one ignore it).
    void SetAnchor(const Ogre::Vector3& anchor);
    /// The anchor point on the first body, in world space.
    Ogre::Vector3 GetAnchor() const;
    /// How far the anchor on the second body drifted from the first one.
    Ogre::Vector3 GetAnchorError() const;
    /// The (first) axis in world space.
    void SetAxis(const Ogre::Vector3& axis);
    /// The (first) axis.
    Ogre::Vector3 GetAxis() const;
    /// The second axis.
    void SetAdditionalAxis(const Ogre::Vector3& axis);
    /// The second axis.
    Ogre::Vector3 GetAdditionalAxis() const;
    /// The angle about the (first) axis.
    dReal GetAngle() const;
    /// The rate of that angle.
    dReal GetAngleRate() const;
    /// The position along the axis (sliding kinds).
    dReal GetPosition() const;
    /// The rate of that position.
    dReal GetPositionRate() const;
    /// Adds a force (sliding kinds) or torque along the joint's axes.
    void AddForce(dReal first, dReal second = 0, dReal third = 0);

    /// Sets a parameter by our code for an axis (1-3); kinds without
    /// parameters ignore it.
    void SetParameter(int code, dReal value, int axis = 1);
    /// A parameter by our code for an axis; 0 on kinds without parameters.
    dReal GetParameter(int code, int axis = 1) const;

    /// Starts recording the forces the joint applies.
    void EnableFeedback();
    /// Stops recording them.
    void DisableFeedback();
    /// True while recording.
    bool HasFeedback() const { return dJointGetFeedback(id) != nullptr; }
    /// The force on the first body in the last step (zero without feedback).
    Ogre::Vector3 GetFirstForce() const;
    /// The torque on the first body in the last step.
    Ogre::Vector3 GetFirstTorque() const;
    /// The force on the second body in the last step.
    Ogre::Vector3 GetSecondForce() const;
    /// The torque on the second body in the last step.
    Ogre::Vector3 GetSecondTorque() const;

    /// True when a joint connects the two bodies.
    static bool AreConnected(const CBody* first, const CBody* second);
    /// True when a joint of another ODE type than `type` connects them.
    static bool AreConnectedExcluding(const CBody* first, const CBody* second, int type);

    /// The joint's name.
    void SetName(const std::string& text) { name = text; }
    /// The joint's name.
    const std::string& GetName() const { return name; }
    /// The API object wrapping the joint (null: none); owned: released with it.
    void SetApiLink(Core::IBaseApiInterface* link) { apiLink.Set(link); }
    /// The API object wrapping the joint.
    Core::IBaseApiInterface* GetApiLink() const { return apiLink.Get(); }

    /// Breaks the joint when a speed offered exceeds the speed threshold.
    void SetBreakableOnSpeed(bool on);
    /// Whether the joint breaks on speed.
    bool GetBreakableOnSpeed() const { return breakOnSpeed; }
    /// Breaks the joint when the contact speeds it took add up past the
    /// endurance threshold.
    void SetBreakableOnEndurance(bool on);
    /// Whether the joint breaks on endurance.
    bool GetBreakableOnEndurance() const { return breakOnEndurance; }
    /// The speed above which the joint breaks.
    void SetSpeedThreshold(float threshold) { speedThreshold = threshold; }
    /// The speed above which the joint breaks.
    float GetSpeedThreshold() const { return speedThreshold; }
    /// The accumulated contact speed above which the joint breaks.
    void SetEnduranceThreshold(float threshold) { enduranceThreshold = threshold; }
    /// The accumulated contact speed above which the joint breaks.
    float GetEnduranceThreshold() const { return enduranceThreshold; }
    /// True once broken (detached from both bodies, out of their lists).
    bool IsBroken() const { return broken; }

    /// Offers the relative speed of a contact on one of the joint's bodies;
    /// true when the joint breaks now.
    bool UpdateBreakable(float relativeSpeed);
    /// Offers a body's speed for this step; non-zero when the joint breaks now.
    int ApplySpeed(float bodySpeed);

protected:
    /// Makes and owns an ODE joint of `kind`, which must outlive the joint.
    CJoint(CWorld* theWorld, const SJointKind& theKind);

private:
    bool IsBreakable() const { return breakOnSpeed || breakOnEndurance; }
    void UpdateBreakableLists();
    void LeaveBreakableLists();
    void Break();

    CWorld* world;
    const SJointKind& kind;
    dJointID id;
    dJointFeedback feedback;
    std::string name;
    CApiLink apiLink;
    bool breakOnSpeed = false;
    bool breakOnEndurance = false;
    float speedThreshold = 0;
    float enduranceThreshold = 0;
    float endurance = 0;
    bool broken = false;
};

}
}

#endif
