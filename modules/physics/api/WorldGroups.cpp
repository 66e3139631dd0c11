// The world's collision groups: made under the world's default space, found
// by name, listed in name order.

#include "physics/api/World.h"

#include "physics/api/ApiLookups.h"
#include "physics/api/CollisionGroup.h"
#include "physics/api/PhysicsApiCommon.h"

#include "physics/world/PhysicsApplication.h"
#include "physics/world/SpacesManager.h"
#include "physics/ode/Space.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace TorvaneApi
{

ICollisionGroup* CWorld::AddCollisionGroup(const std::string& groupName, int type, int internalCollisions,
                                           float centreX, float centreY, float centreZ, float extentX, float extentY,
                                           float extentZ, int depth)
{
    Kinetar::CSpaceRequest request;
    request.parentName = Kinetar::CSpacesManager::RootSpaceName;
    request.name = groupName;
    request.kind = type;
    request.autoCleanup = false;
    request.internalCollisions = internalCollisions != 0;
    request.centre = Ogre::Vector3(centreX, centreY, centreZ);
    request.extents = Ogre::Vector3(extentX, extentY, extentZ);
    request.depth = depth;
    return CSpace::Add(*world, this, request, "TorvaneApi::CWorld::AddCollisionGroup");
}

ICollisionGroup* CWorld::GetCollisionGroup(const std::string& groupName)
{
    auto* space = world->GetSpacesManager().FindSpace(groupName);
    // A group first met here takes its registered name, as the list gives
    // it: a nameless one would save as "" and its children with no parent.
    const bool wrapped = space != nullptr && Kinetar::Api::Linked<ICollisionGroup>(space) != nullptr;
    ICollisionGroup* group = Kinetar::Api::FoundApiObject<ICollisionGroup, CSpace>(
        Core::E_ITEM_NOT_FOUND, space, "Unable to find the space with the specified name",
        "TorvaneApi::CWorld::GetCollisionGroup", __LINE__, world, this);
    if (!wrapped)
        group->SetName(groupName);
    return group;
}

std::vector<ICollisionGroup*> CWorld::CollisionGroupGetAll()
{
    std::vector<ICollisionGroup*> groups;
    for (const auto& entry : world->GetSpacesManager().GetAll())
    {
        // Only objects made here take the registered name: one met before
        // keeps whatever name it has.
        const bool wrapped = Kinetar::Api::Linked<ICollisionGroup>(entry.second) != nullptr;
        CSpace* group = Kinetar::Api::FindOrMake<CSpace>(entry.second, world, this);
        if (!wrapped)
            group->SetName(entry.first);
        groups.push_back(group);
    }
    return groups;
}

}
