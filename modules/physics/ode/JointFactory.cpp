/*
 * Maps a joint type number to the class that wraps it, then names the new joint and attaches it.
 * The caller owns the joint returned.
 */
#include "physics/ode/JointFactory.h"

#include "physics/ode/AngularMotorJoint.h"
#include "physics/ode/BallJoint.h"
#include "physics/ode/FixedJoint.h"
#include "physics/ode/HingeJoint.h"
#include "physics/ode/SliderJoint.h"
#include "physics/ode/SuspensionJoint.h"
#include "physics/ode/UniversalJoint.h"

namespace Kinetar
{
namespace Ode
{

namespace
{

std::unique_ptr<CJoint> MakeJointOfKind(CWorld* world, int kind)
{
    switch (kind)
    {
    case dJointTypeBall:
        return std::make_unique<CBallJoint>(world);
    case dJointTypeHinge:
        return std::make_unique<CHingeJoint>(world);
    case dJointTypeSlider:
        return std::make_unique<CSliderJoint>(world);
    case dJointTypeUniversal:
        return std::make_unique<CUniversalJoint>(world);
    case dJointTypeHinge2:
        return std::make_unique<CSuspensionJoint>(world);
    case dJointTypeFixed:
        return std::make_unique<CFixedJoint>(world);
    case dJointTypeAMotor:
        return std::make_unique<CAngularMotorJoint>(world);
    default:
        // Types without a class of their own end here too, such as ODE's contact joint (4).
        return std::make_unique<CJoint>(world);
    }
}

}

std::unique_ptr<CJoint> MakeJoint(CWorld* world, const std::string& name, int kind, CBody* first, CBody* second)
{
    std::unique_ptr<CJoint> joint = MakeJointOfKind(world, kind);
    joint->SetName(name);
    // A single body is passed as the first one whichever argument held it; with both null the
    // joint is attached to nothing.
    if (first != nullptr && second != nullptr)
        joint->Attach(first, second);
    else
        joint->Attach(first != nullptr ? first : second);
    return joint;
}

}
}
