#include "world/JointsManager.h"

#include "ode/AngularMotorJoint.h"
#include "ode/BallJoint.h"
#include "ode/FixedJoint.h"
#include "ode/HingeJoint.h"
#include "ode/SliderJoint.h"
#include "ode/SuspensionJoint.h"
#include "ode/UniversalJoint.h"

#include <Core/CoreException.h>

namespace Kinetar
{

namespace
{

std::unique_ptr<Ode::CJoint> MakeJoint(Ode::CWorld* world, int kind)
{
    switch (kind)
    {
    case dJointTypeBall:
        return std::make_unique<Ode::CBallJoint>(world);
    case dJointTypeHinge:
        return std::make_unique<Ode::CHingeJoint>(world);
    case dJointTypeSlider:
        return std::make_unique<Ode::CSliderJoint>(world);
    case dJointTypeUniversal:
        return std::make_unique<Ode::CUniversalJoint>(world);
    case dJointTypeHinge2:
        return std::make_unique<Ode::CSuspensionJoint>(world);
    case dJointTypeFixed:
        return std::make_unique<Ode::CFixedJoint>(world);
    case dJointTypeAMotor:
        return std::make_unique<Ode::CAngularMotorJoint>(world);
    default:
        return std::make_unique<Ode::CJoint>(world);
    }
}

}

CJointsManager::CJointsManager() = default;

CJointsManager::~CJointsManager() { Release(); }

Ode::CJoint* CJointsManager::CreateJoint(Ode::CWorld* world, const std::string& name, int kind, Ode::CBody* first,
                                         Ode::CBody* second)
{
    // A joint made under a taken name could never be found or removed.
    if (joints.count(name) != 0)
        throw Core::CCoreException(Core::CCoreException::E_INVALID_OPERATION,
                                   "Physics - joint name already used: " + name, "CJointsManager::CreateJoint",
                                   "JointsManager", __LINE__);
    std::unique_ptr<Ode::CJoint> joint = MakeJoint(world, kind);
    joint->SetName(name);
    if (first != nullptr && second != nullptr)
        joint->Attach(first, second);
    else
        joint->Attach(first != nullptr ? first : second);
    Ode::CJoint* created = joint.get();
    joints.emplace(name, std::move(joint));
    return created;
}

void CJointsManager::RemoveJoint(const std::string& name) { joints.erase(name); }

Ode::CJoint* CJointsManager::GetJoint(const std::string& name) const
{
    const auto it = joints.find(name);
    return it == joints.end() ? nullptr : it->second.get();
}

std::vector<Ode::CJoint*> CJointsManager::GetAll() const
{
    std::vector<Ode::CJoint*> all;
    for (const auto& entry : joints)
        all.push_back(entry.second.get());
    return all;
}

void CJointsManager::Release() { joints.clear(); }

}
