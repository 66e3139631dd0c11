#ifndef KINETAR_ODE_WORLD_H
#define KINETAR_ODE_WORLD_H

// One ODE world with its default space, contact joints and the scene it
// shows its bodies in. Bodies, joints, geometries and spaces made in a world
// must be destroyed before it.

#include "physics/ode/CollisionBudget.h"
#include "physics/ode/OdeRuntime.h"

#include <TorvaneApi/BaseApiInterface.h>

#include <OGRE/OgreVector.h>

#include <ode/ode.h>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace Ogre
{
class SceneManager;
}

namespace Kinetar
{
namespace Ode
{

class CBody;
class CContact;
class CSpace;
class ICollisionListener;
class IDebugDrawer;

/// A simulated world: its settings, its default space, collision and the
/// copy of body poses to the scene.
class CWorld
{
public:
    /// A world showing its bodies in `scene` (not owned; may be null).
    explicit CWorld(Ogre::SceneManager* theScene);
    /// Destroys the contact joints, the default space and the ODE world.
    ~CWorld();
    CWorld(const CWorld&) = delete;
    CWorld& operator=(const CWorld&) = delete;

    /// ODE's handle of the world.
    dWorldID GetId() const { return id; }
    /// The scene the bodies are shown in.
    Ogre::SceneManager* GetSceneManager() const { return scene; }

    /// Gravity acceleration.
    void SetGravity(const Ogre::Vector3& gravity);
    /// Gravity acceleration.
    Ogre::Vector3 GetGravity() const;
    /// Global error reduction parameter.
    void SetERP(dReal erp) { dWorldSetERP(id, erp); }
    /// Global error reduction parameter.
    dReal GetERP() const { return dWorldGetERP(id); }
    /// Global constraint force mixing.
    void SetCFM(dReal cfm) { dWorldSetCFM(id, cfm); }
    /// Global constraint force mixing.
    dReal GetCFM() const { return dWorldGetCFM(id); }
    /// The fastest a contact pushes overlapping bodies apart.
    void SetContactCorrectionVelocity(dReal velocity) { dWorldSetContactMaxCorrectingVel(id, velocity); }
    /// The fastest a contact pushes overlapping bodies apart.
    dReal GetContactCorrectionVelocity() const { return dWorldGetContactMaxCorrectingVel(id); }
    /// The overlap contacts tolerate (avoids jitter at rest).
    void SetContactSurfaceLayer(dReal depth) { dWorldSetContactSurfaceLayer(id, depth); }
    /// The overlap contacts tolerate.
    dReal GetContactSurfaceLayer() const { return dWorldGetContactSurfaceLayer(id); }

    /// Whether new bodies fall asleep when at rest.
    void SetAutoSleep(bool enabled) { dWorldSetAutoDisableFlag(id, enabled ? 1 : 0); }
    /// Whether new bodies fall asleep when at rest.
    bool GetAutoSleep() const { return dWorldGetAutoDisableFlag(id) != 0; }
    /// The linear speed under which a body counts as at rest.
    void SetAutoSleepLinearThreshold(dReal speed) { dWorldSetAutoDisableLinearThreshold(id, speed); }
    /// The linear speed under which a body counts as at rest.
    dReal GetAutoSleepLinearThreshold() const { return dWorldGetAutoDisableLinearThreshold(id); }
    /// The angular speed under which a body counts as at rest.
    void SetAutoSleepAngularThreshold(dReal speed) { dWorldSetAutoDisableAngularThreshold(id, speed); }
    /// The angular speed under which a body counts as at rest.
    dReal GetAutoSleepAngularThreshold() const { return dWorldGetAutoDisableAngularThreshold(id); }
    /// The steps a body must rest before it sleeps.
    void SetAutoSleepSteps(int steps) { dWorldSetAutoDisableSteps(id, steps); }
    /// The steps a body must rest before it sleeps.
    int GetAutoSleepSteps() const { return dWorldGetAutoDisableSteps(id); }
    /// The time a body must rest before it sleeps.
    void SetAutoSleepTime(dReal seconds) { dWorldSetAutoDisableTime(id, seconds); }
    /// The time a body must rest before it sleeps.
    dReal GetAutoSleepTime() const { return dWorldGetAutoDisableTime(id); }
    /// The samples the rest speeds are averaged over.
    void SetAutoSleepAverageSamples(unsigned int count) { dWorldSetAutoDisableAverageSamplesCount(id, count); }
    /// The samples the rest speeds are averaged over.
    unsigned int GetAutoSleepAverageSamples() const
    {
        return static_cast<unsigned int>(dWorldGetAutoDisableAverageSamplesCount(id));
    }

    /// Linear damping scale per step for new bodies.
    void SetLinearDamping(dReal scale) { dWorldSetLinearDamping(id, scale); }
    /// Linear damping scale per step.
    dReal GetLinearDamping() const { return dWorldGetLinearDamping(id); }
    /// Angular damping scale per step for new bodies.
    void SetAngularDamping(dReal scale) { dWorldSetAngularDamping(id, scale); }
    /// Angular damping scale per step.
    dReal GetAngularDamping() const { return dWorldGetAngularDamping(id); }

    /// The top space, which collisions start from.
    CSpace* GetDefaultSpace() const { return defaultSpace.get(); }
    /// The listener contacts go to (null: every contact is kept); not owned.
    void SetCollisionListener(ICollisionListener* listener) { collisionListener = listener; }
    /// The listener contacts go to.
    ICollisionListener* GetCollisionListener() const { return collisionListener; }

    /// The name the world's log lines give.
    void SetName(const std::string& newName) { name = newName; }
    /// The name the world's log lines give (empty for an unnamed world).
    const std::string& GetName() const { return name; }

    /// Finds the contacts of this step, from the default space down, and
    /// makes joints of those the listener accepts. Holds CollisionLock().
    /// Within the collision budget: once a pass has tested its pairs or made
    /// its contact joints, its other pairs are skipped with a Warning in the
    /// runtime log (see CCollisionBudget for how often).
    void Collide();
    /// The bounds of one pass's collision work.
    void SetCollisionLimits(const SCollisionLimits& limits) { budget.SetLimits(limits); }
    /// The bounds of one pass's collision work.
    const SCollisionLimits& GetCollisionLimits() const { return budget.GetLimits(); }
    /// The counts of the last collision pass.
    const CCollisionBudget& GetCollisionBudget() const { return budget; }
    /// Advances the simulation by `stepSize` seconds (ODE's quick step).
    void QuickStep(dReal stepSize);
    /// Advances the simulation by `stepSize` seconds (ODE's exact step).
    void Step(dReal stepSize);
    /// Destroys this step's contact joints.
    void ClearContacts() { dJointGroupEmpty(contacts); }
    /// Makes a contact joint of an accepted contact between its bodies.
    void AddContactJoint(const CContact& contact);

    /// Copies every body's pose to its scene node; holds the world lock.
    void Synchronise();
    /// The lock stepping and synchronising hold, so that the graphics
    /// thread never reads a pose mid-step.
    std::recursive_mutex& GetLock() const { return lock; }

    /// Whether every geometry is drawn as an outline; tells the drawer.
    void SetShowDebugGeometries(bool show);
    /// Whether the geometries are to be drawn for debugging.
    bool GetShowDebugGeometries() const { return showDebugGeometries; }
    /// Whether the contacts of the last step are drawn; hiding forgets them.
    void SetShowDebugContacts(bool show);
    /// Whether the contacts are to be drawn for debugging.
    bool GetShowDebugContacts() const { return showDebugContacts; }
    /// Who draws the outlines (null: nobody); not owned.
    void SetDebugDrawer(IDebugDrawer* drawer) { debugDrawer = drawer; }
    /// Who draws the outlines.
    IDebugDrawer* GetDebugDrawer() const { return debugDrawer; }
    /// The accepted contacts of the last collision pass while contacts are
    /// shown: position and normal of each.
    const std::vector<std::pair<Ogre::Vector3, Ogre::Vector3>>& GetDebugContacts() const { return debugContacts; }

    /// Registers a body (its constructor does).
    void AddBody(CBody* body);
    /// Forgets a body (its destructor does).
    void RemoveBody(CBody* body);
    /// The bodies of the world, in creation order.
    const std::vector<CBody*>& GetBodies() const { return bodies; }

    /// The API object of the physics world this ODE world belongs to (null:
    /// none). Not owned: the physics world owns it and keeps this in step.
    void SetApiLink(Core::IBaseApiInterface* link) { apiLink = link; }
    /// The API object of the physics world this ODE world belongs to.
    Core::IBaseApiInterface* GetApiLink() const { return apiLink; }

private:
    CRuntimeUse runtime;
    Ogre::SceneManager* scene;
    dWorldID id;
    dJointGroupID contacts;
    std::unique_ptr<CSpace> defaultSpace;
    ICollisionListener* collisionListener = nullptr;
    std::string name;
    CCollisionBudget budget;
    std::vector<CBody*> bodies;
    Core::IBaseApiInterface* apiLink = nullptr;
    mutable std::recursive_mutex lock;
    bool showDebugGeometries = false;
    bool showDebugContacts = false;
    IDebugDrawer* debugDrawer = nullptr;
    std::vector<std::pair<Ogre::Vector3, Ogre::Vector3>> debugContacts;
};

}
}

#endif
