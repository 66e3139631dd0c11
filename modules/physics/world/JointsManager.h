#ifndef KINETAR_JOINTSMANAGER_H
#define KINETAR_JOINTSMANAGER_H

// The named joints of one world, released with the world's content. Joint
// kinds are asked for by ODE's joint type numbers (ode/JointFactory.h).
// Callers changing the joints hold the world's lock.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kinetar
{
namespace Ode
{
class CBody;
class CJoint;
class CWorld;
}

class CJointsManager
{
public:
    CJointsManager();
    /// Destroys every joint.
    ~CJointsManager();
    CJointsManager(const CJointsManager&) = delete;
    CJointsManager& operator=(const CJointsManager&) = delete;

    /// Makes a named joint of `kind` in `world` between the bodies given
    /// (either may be null: the static world). A taken name throws E_INVALID_OPERATION
    /// and makes nothing.
    Ode::CJoint* CreateJoint(Ode::CWorld* world, const std::string& name, int kind, Ode::CBody* first,
                             Ode::CBody* second);
    /// Destroys the joint of a name, if any.
    void RemoveJoint(const std::string& name);
    /// The joint of a name; null when none.
    Ode::CJoint* GetJoint(const std::string& name) const;
    /// Every joint, in name order.
    std::vector<Ode::CJoint*> GetAll() const;
    /// The number of joints.
    int GetSize() const { return static_cast<int>(joints.size()); }
    /// Destroys every joint.
    void Release();

private:
    std::map<std::string, std::unique_ptr<Ode::CJoint>> joints;
};

}

#endif
