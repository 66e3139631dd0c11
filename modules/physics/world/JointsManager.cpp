/*
 * Owns a world's joints in a map keyed by name; callers get plain pointers, which stay valid until
 * RemoveJoint or Release erases the entry.
 */
#include "physics/world/JointsManager.h"

#include "physics/world/NamedObjects.h"

#include "physics/ode/Joint.h"
#include "physics/ode/JointFactory.h"

#include <Core/CoreException.h>

namespace Kinetar
{

CJointsManager::CJointsManager() = default;

CJointsManager::~CJointsManager() { Release(); }

Ode::CJoint* CJointsManager::CreateJoint(Ode::CWorld* world, const std::string& name, int kind, Ode::CBody* first,
                                         Ode::CBody* second)
{
    // A joint made under a taken name could never be found or removed.
    if (joints.count(name) != 0)
        throw Core::CCoreException(Core::E_INVALID_OPERATION,
                                   "Physics - joint name already used: " + name, "CJointsManager::CreateJoint",
                                   "JointsManager", __LINE__);
    // The check above guarantees that emplace inserts; with a taken name it would keep the old
    // joint and return that one.
    return joints.emplace(name, Ode::MakeJoint(world, name, kind, first, second)).first->second.get();
}

void CJointsManager::RemoveJoint(const std::string& name) { joints.erase(name); }

Ode::CJoint* CJointsManager::GetJoint(const std::string& name) const { return NamedObject(joints, name); }

std::vector<Ode::CJoint*> CJointsManager::GetAll() const { return AllNamedObjects(joints); }

// Does nothing on an empty map, so the destructor can repeat a Release the world's Clear already
// made.
void CJointsManager::Release() { joints.clear(); }

}
