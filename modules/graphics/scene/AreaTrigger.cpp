/*
 * Tests watched nodes against one sphere or box and tells a callback and an event receiver the
 * outcome. Update walks a flat copy of the watched set, asks Contains, stores the answer through
 * SetInside and passes it to ReportNode. The watched set and the inside set each take their own
 * hold on a node with the manager, so a node in both is held twice.
 */
#include "graphics/scene/AreaTrigger.h"

#include "graphics/scene/AreaTriggerManager.h"

#include "graphics/bridge/ApiLink.h"

#include <Core/Event.h>
#include <Core/Eventable.h>
#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreSceneNode.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Prismane
{

namespace
{

enum REPORT
{
    R_ENTER,
    R_INSIDE,
    // Sent at each check that finds the node outside, even if it never was inside, so
    // OnObjectLeaveTrigger repeats too.
    R_OUTSIDE
};

/// Whether q lies in the box centred at c with half sizes h, boundary included.
bool InBox(const Ogre::Vector3& q, const Ogre::Vector3& c, const Ogre::Vector3& h)
{
    return std::fabs(q.x - c.x) <= h.x && std::fabs(q.y - c.y) <= h.y && std::fabs(q.z - c.z) <= h.z;
}

/// Whether a corner of the box centred at `centre` with full size `full`
/// lies in the box centred at `c` with half sizes `h`. The corners are tried
/// in a fixed order, the first one inside ending the test.
bool AnyCornerIn(const Ogre::Vector3& centre, const Ogre::Vector3& full, const Ogre::Vector3& c,
                 const Ogre::Vector3& h)
{
    static const float kSigns[8][3] = { { 1, -1, 1 }, { -1, -1, 1 }, { -1, -1, -1 }, { 1, -1, -1 },
                                        { 1, 1, 1 },  { -1, 1, 1 },  { -1, 1, -1 },  { 1, 1, -1 } };
    const Ogre::Vector3 half = full * 0.5f;
    for (const float* sign : kSigns)
    {
        const Ogre::Vector3 corner(centre.x + sign[0] * half.x, centre.y + sign[1] * half.y,
                                   centre.z + sign[2] * half.z);
        if (InBox(corner, c, h))
            return true;
    }
    return false;
}

/// The node's API object, or null when it has none.
TorvaneApi::INode* NodeApiObject(Ogre::SceneNode* node)
{
    Core::IBaseApiInterface* api = FindApiLink(node->getUserObjectBindings(), [](Core::IBaseApiInterface* linked) {
        return dynamic_cast<TorvaneApi::INode*>(linked) != nullptr;
    });
    return dynamic_cast<TorvaneApi::INode*>(api);
}

}

CAreaTrigger::CAreaTrigger(const std::string& theName, CAreaTriggerManager& theManager)
    : position(Ogre::Vector3::ZERO),
      name(theName),
      shape(0),
      type(0),
      size(Ogre::Vector3::UNIT_SCALE),
      callback(nullptr),
      receiver(nullptr),
      enterEventId(41),
      outsideEventId(42),
      insideEventId(43),
      manager(theManager),
      watchedChanges(0),
      walkChanges(0),
      removed(false)
{
}

// Gives back both kinds of hold. The keys are read before each set is released, since they are
// gone afterwards.
CAreaTrigger::~CAreaTrigger()
{
    RemoveAllNodesFromChecking();
    for (Ogre::SceneNode* node = insideNodes.GetFirstInstanceKey(); node; node = insideNodes.GetNextInstanceKey())
        manager.DropNode(node);
    insideNodes.Release();
    // The API object goes with the area: nobody could use it afterwards.
    link.ReleaseTorvaneAPIInterface();
}

void CAreaTrigger::AddNodeToCheck(Ogre::SceneNode* node, int volumeType, const Ogre::Vector3& vector)
{
    if (node == nullptr || watchedNodes.GetInstance(node) != nullptr)
        return;
    // Zero stays for an unknown type, which leaves the node without extent. For a sphere the -1 in
    // y is the mark Contains reads: (2, 5, 5) is stored as (2, -1, -1).
    Ogre::Vector3 volume = Ogre::Vector3::ZERO;
    if (volumeType == NV_SPHERE)
        volume = Ogre::Vector3(vector.x, -1, -1);
    else if (volumeType == NV_BOX)
        volume = vector;
    manager.HoldNode(node);
    // RemoveNodeFromChecking leaves a node in the inside set, so it may be there already. Starting
    // the flag from that set keeps SetInside from taking a second hold for it.
    watchedNodes.AddInstance(node, new CWatchedNode{ volume, insideNodes.GetInstance(node) != nullptr });
    ++watchedChanges;
}

void CAreaTrigger::RemoveNodeFromChecking(Ogre::SceneNode* node)
{
    // Dropping an unwatched node would use up a hold that belongs to the inside set or to another
    // trigger.
    if (!watchedNodes.RemoveInstance(node))
        return;
    ++watchedChanges;
    manager.DropNode(node);
}

void CAreaTrigger::RemoveAllNodesFromChecking()
{
    for (Ogre::SceneNode* node = watchedNodes.GetFirstInstanceKey(); node; node = watchedNodes.GetNextInstanceKey())
        manager.DropNode(node);
    watchedNodes.Release();
    ++watchedChanges;
}

// Drops no hold: the manager erases the node's guard itself, and DropNode could touch the dying
// node to restore its listener.
void CAreaTrigger::ForgetNode(Ogre::SceneNode* node)
{
    if (watchedNodes.RemoveInstance(node))
        ++watchedChanges;
    insideNodes.RemoveInstance(node);
}

bool CAreaTrigger::Contains(int shape, const Ogre::Vector3& areaPosition, const Ogre::Vector3& size,
                            const Ogre::Vector3& nodePosition, const Ogre::Vector3& volume)
{
    const bool nodeIsSphere = volume.y < 0;
    if (shape == 0)
    {
        // Touching counts: with an area radius of 5 and a node radius of 2, a distance of 7 is
        // inside.
        if (nodeIsSphere)
            return areaPosition.distance(nodePosition) <= size.x + volume.x;
        return AnyCornerIn(nodePosition, volume, areaPosition, Ogre::Vector3(size.x));
    }
    if (shape == 1)
    {
        const Ogre::Vector3 half = nodeIsSphere ? Ogre::Vector3(volume.x) : volume;
        return AnyCornerIn(areaPosition, size, nodePosition, half);
    }
    return false;
}

bool CAreaTrigger::SetInside(Ogre::SceneNode* node, CWatchedNode& watched, bool inside)
{
    const bool wasInside = watched.inside;
    // Without this exit a node staying inside would take another hold at every check.
    if (inside == wasInside)
        return wasInside;
    watched.inside = inside;
    if (inside)
    {
        manager.HoldNode(node);
        insideNodes.AddInstance(node, new unsigned char(0));
    }
    else
    {
        insideNodes.RemoveInstance(node);
        manager.DropNode(node);
    }
    return wasInside;
}

void CAreaTrigger::ReportNode(int what, Ogre::SceneNode* node, float distance, Core::CEvent& event)
{
    TorvaneApi::INode* const api = NodeApiObject(node);
    if (callback != nullptr)
    {
        if (what == R_ENTER)
            callback->OnObjectEnterTrigger(api, distance);
        else if (what == R_INSIDE)
            callback->OnObjectInTrigger(api, distance);
        else
            callback->OnObjectLeaveTrigger(api, distance);
    }
    // The callback may have removed the trigger or changed its receiver.
    if (removed || receiver == nullptr)
        return;
    const std::int16_t id = what == R_ENTER ? enterEventId : what == R_INSIDE ? insideEventId : outsideEventId;
    event.SetID(id);
    event.SetData(api);
    receiver->RaiseEvent(&event);
}

void CAreaTrigger::RefreshWalk()
{
    // The walk points into watchedNodes, so its entries may be followed only while both counters
    // agree.
    if (walkChanges == watchedChanges)
        return;
    walk.clear();
    for (CWatchedNode* watched = watchedNodes.GetFirstInstance(); watched; watched = watchedNodes.GetNextInstance())
        walk.emplace_back(watchedNodes.GetCurrentInstanceKey(), watched);
    walkChanges = watchedChanges;
}

void CAreaTrigger::Update(Core::CEvent& event)
{
    // A report may change the watched set (a receiver removing or
    // destroying a node, adding one): the walk is then built again and goes
    // on after the node it reported.
    RefreshWalk();
    std::size_t next = 0;
    while (next < walk.size() && !removed)
    {
        Ogre::SceneNode* const node = walk[next].first;
        CWatchedNode& watched = *walk[next].second;
        const Ogre::Vector3& nodePosition = node->_getDerivedPosition();
        const bool inside = Contains(shape, position, size, nodePosition, watched.volume);
        // Stored before the report, so a callback asking IsNodeInTriggerArea gets the new answer.
        // It runs with nobody listening too: a callback set later gets R_INSIDE, not R_ENTER, for
        // a node already in.
        const bool wasInside = SetInside(node, watched, inside);
        ++next;
        if (callback == nullptr && receiver == nullptr)
            continue;
        const std::uint32_t changes = watchedChanges;
        ReportNode(inside ? (wasInside ? R_INSIDE : R_ENTER) : R_OUTSIDE, node, position.distance(nodePosition), event);
        if (changes == watchedChanges)
            continue;
        RefreshWalk();
        // Finds the first entry past the reported node, which may be gone and serves only as a
        // key. If B of A, B, C, D is reported and B and C are removed, the walk becomes A, D and
        // next becomes 1. This needs the walk in ascending key order; a node added below the key
        // waits for the next check.
        const auto after = std::upper_bound(walk.begin(), walk.end(), node,
                                            [](Ogre::SceneNode* key, const std::pair<Ogre::SceneNode*, CWatchedNode*>& entry) {
                                                // std::less orders even unrelated pointers, which
                                                // the plain operator does not promise.
                                                return std::less<Ogre::SceneNode*>()(key, entry.first);
                                            });
        next = static_cast<std::size_t>(after - walk.begin());
    }
}

}
