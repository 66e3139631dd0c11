/*
 * Runs the operations shared by the joint kinds through a table of ODE function pointers, where a
 * null entry turns a setter into nothing and a getter into zero. The ODE joint carries a pointer
 * back to its wrapper, and bodies are found through their own user data. A joint with a breaking
 * rule is listed with its attached bodies, so attaching, detaching and destroying leave those
 * lists while the ODE joint still knows its bodies. Breaking detaches the joint and sets a flag
 * that lasts until the next attach.
 */
#include "physics/ode/Joint.h"

#include "physics/ode/Body.h"
#include "physics/ode/OdeMath.h"
#include "physics/ode/World.h"

#include <stdexcept>

namespace Kinetar
{
namespace Ode
{

namespace
{

// Our codes in order: low stop, high stop, velocity, max force, fudge
// factor, bounce, CFM, stop ERP, stop CFM, suspension ERP, suspension CFM,
// ERP. ODE inserted LoVel and HiVel after Vel, so from max force on the
// numbers no longer match.
const int ODE_PARAMETERS[CJoint::PARAMETER_COUNT] = {
    dParamLoStop, dParamHiStop,  dParamVel,      dParamFMax,     dParamFudgeFactor, dParamBounce,
    dParamCFM,    dParamStopERP, dParamStopCFM,  dParamSuspensionERP, dParamSuspensionCFM, dParamERP};

const int AXIS_COUNT = 3;

// Relies on the user data of a body being its CBody; a null body, the static world, gives null.
CBody* BodyOf(dBodyID body) { return body ? static_cast<CBody*>(dBodyGetData(body)) : nullptr; }

dBodyID IdOf(const CBody* body) { return body ? body->GetId() : nullptr; }

const SJointKind NULL_KIND = {.create = dJointCreateNull};

void WriteVector(SJointKind::VectorSetter set, dJointID id, const Ogre::Vector3& v)
{
    if (set)
        set(id, v.x, v.y, v.z);
}

Ogre::Vector3 ReadVector(SJointKind::VectorGetter get, dJointID id)
{
    if (!get)
        return Ogre::Vector3::ZERO;
    // ODE writes nothing for a joint attached to no body (its axes and
    // anchors are kept relative to the bodies): such a joint reads zero,
    // never what the stack held.
    dVector3 v = {0, 0, 0, 0};
    get(id, v);
    return ToOgre(v);
}

dReal ReadValue(SJointKind::ValueGetter get, dJointID id) { return get ? get(id) : 0; }

}

CJoint::CJoint(CWorld* theWorld) : CJoint(theWorld, NULL_KIND) {}

CJoint::CJoint(CWorld* theWorld, const SJointKind& theKind)
    : world(theWorld), kind(theKind), id(theKind.create(theWorld->GetId(), nullptr)), feedback()
{
    dJointSetData(id, this);
}

CJoint::~CJoint()
{
    LeaveBreakableLists();
    dJointDestroy(id);
}

int CJoint::ToOdeParameter(int code, int axis)
{
    // A code may carry its own axis group in steps of 256, which adds to the axis: code 3 on axis
    // 2 and code 259 on axis 1 both give dParamFMax + 256.
    const int group = code / dParamGroup;
    const int index = code % dParamGroup;
    // The sum is checked too: code 259 on axis 3 would need a fourth group, so it throws.
    if (code < 0 || index >= PARAMETER_COUNT || axis < 1 || axis > AXIS_COUNT || group + axis > AXIS_COUNT)
        throw std::out_of_range("joint parameter " + std::to_string(code) + " on axis " + std::to_string(axis));
    return ODE_PARAMETERS[index] + dParamGroup * (group + axis - 1);
}

CJoint* CJoint::FromId(dJointID id) { return id ? static_cast<CJoint*>(dJointGetData(id)) : nullptr; }

void CJoint::Attach(CBody* body) { Attach(body, nullptr); }

void CJoint::Attach(CBody* first, CBody* second)
{
    // The old bodies are read from the ODE joint, so this comes before dJointAttach replaces them.
    LeaveBreakableLists();
    dJointAttach(id, IdOf(first), IdOf(second));
    // Cleared before the lists are updated, since UpdateBreakableLists does nothing for a broken
    // joint.
    broken = false;
    UpdateBreakableLists();
}

void CJoint::Detach()
{
    LeaveBreakableLists();
    dJointAttach(id, nullptr, nullptr);
}

CBody* CJoint::GetFirstBody() const { return BodyOf(dJointGetBody(id, 0)); }

CBody* CJoint::GetSecondBody() const { return BodyOf(dJointGetBody(id, 1)); }

void CJoint::SetAnchor(const Ogre::Vector3& anchor) { WriteVector(kind.setAnchor, id, anchor); }

Ogre::Vector3 CJoint::GetAnchor() const { return ReadVector(kind.getAnchor, id); }

Ogre::Vector3 CJoint::GetAnchorError() const
{
    // Without this check a kind that has only the first anchor would report that anchor negated as
    // its drift.
    if (!kind.getSecondAnchor)
        return Ogre::Vector3::ZERO;
    return ReadVector(kind.getSecondAnchor, id) - ReadVector(kind.getAnchor, id);
}

void CJoint::SetAxis(const Ogre::Vector3& axis) { WriteVector(kind.setAxis[0], id, axis); }

Ogre::Vector3 CJoint::GetAxis() const { return ReadVector(kind.getAxis[0], id); }

void CJoint::SetAdditionalAxis(const Ogre::Vector3& axis) { WriteVector(kind.setAxis[1], id, axis); }

Ogre::Vector3 CJoint::GetAdditionalAxis() const { return ReadVector(kind.getAxis[1], id); }

dReal CJoint::GetAngle() const { return ReadValue(kind.getAngle, id); }

dReal CJoint::GetAngleRate() const { return ReadValue(kind.getAngleRate, id); }

dReal CJoint::GetPosition() const { return ReadValue(kind.getPosition, id); }

dReal CJoint::GetPositionRate() const { return ReadValue(kind.getPositionRate, id); }

void CJoint::AddForce(dReal first, dReal second, dReal third)
{
    // The first entry set decides how many values are used; a hinge takes the first and drops the
    // others.
    if (kind.addForce1)
        kind.addForce1(id, first);
    else if (kind.addForce2)
        kind.addForce2(id, first, second);
    else if (kind.addForce3)
        kind.addForce3(id, first, second, third);
}

void CJoint::SetParameter(int code, dReal value, int axis)
{
    // Converted before the kind is looked at, so a bad code or axis throws even on a kind without
    // parameters.
    const int parameter = ToOdeParameter(code, axis);
    if (kind.setParameter)
        kind.setParameter(id, parameter, value);
}

dReal CJoint::GetParameter(int code, int axis) const
{
    const int parameter = ToOdeParameter(code, axis);
    return kind.getParameter ? kind.getParameter(id, parameter) : 0;
}

// ODE keeps the address and writes there during steps, so the buffer must stay in place while
// recording is on.
void CJoint::EnableFeedback() { dJointSetFeedback(id, &feedback); }

void CJoint::DisableFeedback() { dJointSetFeedback(id, nullptr); }

Ogre::Vector3 CJoint::GetFirstForce() const { return HasFeedback() ? ToOgre(feedback.f1) : Ogre::Vector3::ZERO; }

Ogre::Vector3 CJoint::GetFirstTorque() const { return HasFeedback() ? ToOgre(feedback.t1) : Ogre::Vector3::ZERO; }

Ogre::Vector3 CJoint::GetSecondForce() const { return HasFeedback() ? ToOgre(feedback.f2) : Ogre::Vector3::ZERO; }

Ogre::Vector3 CJoint::GetSecondTorque() const { return HasFeedback() ? ToOgre(feedback.t2) : Ogre::Vector3::ZERO; }

bool CJoint::AreConnected(const CBody* first, const CBody* second)
{
    return first && second && dAreConnected(first->GetId(), second->GetId()) != 0;
}

bool CJoint::AreConnectedExcluding(const CBody* first, const CBody* second, int type)
{
    return first && second && dAreConnectedExcluding(first->GetId(), second->GetId(), type) != 0;
}

void CJoint::SetBreakableOnSpeed(bool on)
{
    breakOnSpeed = on;
    UpdateBreakableLists();
}

void CJoint::SetBreakableOnEndurance(bool on)
{
    breakOnEndurance = on;
    UpdateBreakableLists();
}

bool CJoint::UpdateBreakable(float relativeSpeed)
{
    if (broken)
        return false;
    // Speeds add up over the calls, and reaching the threshold is not enough: with a threshold of
    // 10, speeds 4, 4 and 2 hold at 10 and a further 1 breaks the joint.
    if (breakOnEndurance)
        endurance += relativeSpeed;
    if ((breakOnSpeed && relativeSpeed > speedThreshold) || (breakOnEndurance && endurance > enduranceThreshold))
    {
        Break();
        return true;
    }
    return false;
}

int CJoint::ApplySpeed(float bodySpeed)
{
    if (broken || !breakOnSpeed || bodySpeed <= speedThreshold)
        return 0;
    Break();
    return 1;
}

void CJoint::UpdateBreakableLists()
{
    // A broken joint has no bodies; a rule changed now takes effect in the lists at the next
    // Attach.
    if (broken)
        return;
    for (CBody* body : {GetFirstBody(), GetSecondBody()})
    {
        if (!body)
            continue;
        if (IsBreakable())
            body->AddBreakableJoint(this);
        else
            body->RemoveBreakableJoint(this);
    }
}

void CJoint::LeaveBreakableLists()
{
    for (CBody* body : {GetFirstBody(), GetSecondBody()})
        if (body)
            body->RemoveBreakableJoint(this);
}

void CJoint::Break()
{
    // The joint stays alive for its owner to release; it only stops
    // constraining, so the bodies' walks over their lists can go on.
    Detach();
    // Detach leaves this flag as it is, so a joint detached by its owner does not count as broken.
    broken = true;
    // A joint attached again after breaking starts its sum from zero.
    endurance = 0;
}

}
}
