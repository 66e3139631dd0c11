#include "physics/ode/World.h"

#include "physics/ode/Body.h"
#include "physics/ode/Contact.h"
#include "physics/ode/DebugObject.h"
#include "physics/ode/Geometry.h"
#include "physics/ode/HashTableSpace.h"
#include "physics/ode/OdeMath.h"

#include <Core/Log.h>

#include <algorithm>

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
};

bool CollidesInternally(dSpaceID space)
{
    const CSpace* ours = CSpace::FromId(space);
    return !ours || ours->GetInternalCollisions();
}

void Near(void* data, dGeomID first, dGeomID second)
{
    SPass& pass = *static_cast<SPass*>(data);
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
        dSpaceCollide2(first, second, data, &Near);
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
    if (CollidesInternally(space))
        dSpaceCollide(space, &pass, &Near);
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
    SPass pass{collisionListener, &budget};
    CollideSpace(defaultSpace->GetId(), pass);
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
