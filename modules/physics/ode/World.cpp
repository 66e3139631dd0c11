#include "physics/ode/World.h"

#include "physics/ode/Body.h"
#include "physics/ode/Contact.h"
#include "physics/ode/DebugObject.h"
#include "physics/ode/Geometry.h"
#include "physics/ode/HashTableSpace.h"
#include "physics/ode/OdeMath.h"
#include "physics/ode/OdeRuntime.h"

#include <Core/Log.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <exception>

namespace Kinetar
{
namespace Ode
{

namespace
{

/// What a collision pass carries through ODE's callbacks.
struct SPass
{
    ICollisionListener* listener;
    CCollisionBudget* budget;
    const std::string* world;
    /// The first error a pair raised; the pass skips the rest.
    std::exception_ptr fault;
};

/// ODE's name of a geometry kind, for the log.
const char* KindName(int kind)
{
    switch (kind)
    {
    case dSphereClass: return "sphere";
    case dBoxClass: return "box";
    case dCapsuleClass: return "capsule";
    case dCylinderClass: return "cylinder";
    case dPlaneClass: return "plane";
    case dRayClass: return "ray";
    case dConvexClass: return "convex";
    case dTriMeshClass: return "triangle mesh";
    case dHeightfieldClass: return "heightfield";
    default: return "geometry";
    }
}

/// Whether a hash space can sort bounds into its cells. The space turns
/// each bound into a cell index as an int, at least 2^minLevel wide, and
/// asserts the index fits: a not-a-number bound or one beyond that range
/// fails the assertion in the middle of the pass. Bounds that are infinite
/// outwards (a plane) go to the space's list of big boxes and are fine.
bool BoundsFitHashCells(const dReal aabb[6], int minLevel)
{
    for (int i = 0; i < 6; ++i)
        if (std::isnan(aabb[i]))
            return false;
    for (int i = 0; i < 6; i += 2)
        if (std::isinf(aabb[i]) || std::isinf(aabb[i + 1]))
            return std::isinf(aabb[i]) ? aabb[i] < 0 : aabb[i + 1] > 0;
    const dReal limit = std::ldexp(static_cast<dReal>(INT_MAX), minLevel < 0 ? minLevel : 0) / 2;
    for (int i = 0; i < 6; ++i)
        if (std::fabs(aabb[i]) >= limit)
            return false;
    return true;
}

/// Takes out of the pass every geometry of the space whose bounds ODE could
/// not sort (a body gone to not-a-number, a shape placed at an infinite
/// spot): it is disabled, with a line in the log, so the pass cannot fail
/// half way and leave the space locked against every later change.
void LeaveOutUnsortable(dSpaceID space, const std::string& world)
{
    int minLevel = 0;
    int maxLevel = 0;
    if (dSpaceGetClass(space) == dHashSpaceClass)
        dHashSpaceGetLevels(space, &minLevel, &maxLevel);
    const int count = dSpaceGetNumGeoms(space);
    for (int i = 0; i < count; ++i)
    {
        const dGeomID child = dSpaceGetGeom(space, i);
        if (dGeomIsSpace(child) || !dGeomIsEnabled(child))
            continue;
        dReal aabb[6];
        dGeomGetAABB(child, aabb);
        if (BoundsFitHashCells(aabb, minLevel))
            continue;
        dGeomDisable(child);
        char place[160];
        const dReal* at = dGeomGetPosition(child);
        std::snprintf(place, sizeof(place), "(%g, %g, %g)", at[0], at[1], at[2]);
        WriteRuntimeLine("Physics - The " + std::string(KindName(dGeomGetClass(child))) + " at " + place +
                             " in the world \"" + world +
                             "\" is left out of the collisions: its bounds are not finite or lie too far out\n",
                         Core::LMT_ERROR);
    }
}

void NearPair(SPass& pass, dGeomID first, dGeomID second);

/// ODE's callback for a pair its broadphase found.
void Near(void* data, dGeomID first, dGeomID second)
{
    SPass& pass = *static_cast<SPass*>(data);
    if (pass.fault)
        return;
    // An error of a pair (ODE's check, the listener's own) must not unwind
    // through the space's pass, which would leave the space locked: the
    // first is kept and thrown once the pass has ended.
    try
    {
        NearPair(pass, first, second);
    }
    catch (...)
    {
        pass.fault = std::current_exception();
    }
}

bool CollidesInternally(dSpaceID space)
{
    const CSpace* ours = CSpace::FromId(space);
    return !ours || ours->GetInternalCollisions();
}

/// Tests a pair (or a nested space against what lies outside it).
void NearPair(SPass& pass, dGeomID first, dGeomID second)
{
    // Past the budget the broadphase still hands over every pair it finds:
    // each costs a compare and a count, no test and no joint.
    if (pass.budget->Spent())
    {
        pass.budget->CountSkippedPair();
        return;
    }
    // A space met here is tested only against what lies outside it; its
    // inside is handled once, by CollideSpace, when its flag allows.
    if (dGeomIsSpace(first) || dGeomIsSpace(second))
    {
        dSpaceCollide2(first, second, &pass, &Near);
        return;
    }
    CGeometry* a = CGeometry::FromId(first);
    CGeometry* b = CGeometry::FromId(second);
    if (a && b)
    {
        pass.budget->CountPairTest();
        CollideGeometries(*a, *b, pass.listener);
    }
}

void CollideSpace(dSpaceID space, SPass& pass)
{
    LeaveOutUnsortable(space, *pass.world);
    if (CollidesInternally(space))
    {
        // ODE locks the space for the pass and unlocks it only at its normal
        // end: a check failing inside leaves it locked, and every removal or
        // destruction on it would fail ODE's check too. The space is marked
        // so those leave its ODE objects alone instead.
        try
        {
            dSpaceCollide(space, &pass, &Near);
        }
        catch (...)
        {
            if (CSpace* ours = CSpace::FromId(space))
                ours->MarkLocked();
            throw;
        }
    }
    const int count = dSpaceGetNumGeoms(space);
    for (int i = 0; i < count; ++i)
    {
        const dGeomID child = dSpaceGetGeom(space, i);
        if (dGeomIsSpace(child))
            CollideSpace(reinterpret_cast<dSpaceID>(child), pass);
    }
}

}

CWorld::CWorld(Ogre::SceneManager* theScene)
    : scene(theScene), id(dWorldCreate()), contacts(dJointGroupCreate(0)),
      defaultSpace(std::make_unique<CHashTableSpace>(nullptr))
{
}

CWorld::~CWorld()
{
    defaultSpace.reset();
    dJointGroupDestroy(contacts);
    dWorldDestroy(id);
}

void CWorld::SetGravity(const Ogre::Vector3& gravity) { dWorldSetGravity(id, gravity.x, gravity.y, gravity.z); }

Ogre::Vector3 CWorld::GetGravity() const
{
    dVector3 gravity;
    dWorldGetGravity(id, gravity);
    return ToOgre(gravity);
}

void CWorld::Collide()
{
    EnterThread();
    std::lock_guard<std::recursive_mutex> hold(CollisionLock());
    debugContacts.clear();
    budget.BeginPass();
    SPass pass{collisionListener, &budget, &name, nullptr};
    CollideSpace(defaultSpace->GetId(), pass);
    if (pass.fault)
        std::rethrow_exception(pass.fault);
    const std::string warning = budget.EndPass(name);
    if (!warning.empty())
        WriteRuntimeLine(warning, Core::LMT_WARNING);
}

void CWorld::QuickStep(dReal stepSize)
{
    EnterThread();
    dWorldQuickStep(id, stepSize);
}

void CWorld::Step(dReal stepSize)
{
    EnterThread();
    dWorldStep(id, stepSize);
}

void CWorld::AddContactJoint(const CContact& contact)
{
    const dGeomID first = contact.GetFirstGeometry()->GetId();
    const dGeomID second = contact.GetSecondGeometry()->GetId();
    const dJointID joint = dJointCreateContact(id, contacts, &contact.GetOdeContact());
    dJointAttach(joint, dGeomGetBody(first), dGeomGetBody(second));
    budget.CountContactJoint();
    if (showDebugContacts)
        debugContacts.emplace_back(contact.GetPosition(), contact.GetNormal());
}

void CWorld::SetShowDebugGeometries(bool show)
{
    showDebugGeometries = show;
    if (debugDrawer != nullptr)
        debugDrawer->ShowGeometriesChanged(show);
}

void CWorld::SetShowDebugContacts(bool show)
{
    showDebugContacts = show;
    if (!show)
        debugContacts.clear();
}

void CWorld::Synchronise()
{
    std::lock_guard<std::recursive_mutex> hold(lock);
    for (CBody* body : bodies)
        body->Synchronise();
    if (debugDrawer != nullptr)
        debugDrawer->Redraw();
}

void CWorld::AddBody(CBody* body) { bodies.push_back(body); }

void CWorld::RemoveBody(CBody* body) { bodies.erase(std::remove(bodies.begin(), bodies.end(), body), bodies.end()); }

}
}
