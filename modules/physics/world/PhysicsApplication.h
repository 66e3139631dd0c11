#ifndef KINETAR_PHYSICSAPPLICATION_H
#define KINETAR_PHYSICSAPPLICATION_H

// One physics world: the ODE world with its fixed-step handler, the named
// bodies and geometries made in it, and one manager per kind of object. It
// hears every contact of the world (triggers, materials, breakable joints
// and rays decide what becomes of it) and every step, before it runs.
//
// Locking: the manager's lock comes first, then this world's lock, then the
// ODE world's own lock (taken by its step handler and synchronise). Stepping,
// synchronising and every change of the world's content hold this world's
// lock, so the graphics thread never synchronises a world mid-change.
//
// A listener may remove shapes or clear the world from any of its calls:
// while the world steps, that waits until the step is over, since ODE is
// still walking the geometries and the handler is still running.

#include "physics/world/ActiveGeometriesManager.h"
#include "physics/world/DebugDisplay.h"
#include "physics/ode/ApiLink.h"
#include "physics/world/BodyInfluences.h"
#include "physics/world/ForcesManager.h"
#include "physics/world/JointsManager.h"
#include "physics/world/RagdollsManager.h"
#include "physics/world/RaysManager.h"
#include "physics/world/SpacesManager.h"
#include "physics/world/TriggersManager.h"
#include "physics/world/VehiclesManager.h"
#include "physics/world/WorldBodies.h"

#include "physics/ode/CollisionListener.h"
#include "physics/ode/StepListener.h"

#include <Core/os/CriticalSection.h>

#include <OGRE/OgreVector.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Ogre
{
class SceneManager;
}

namespace TorvaneApi
{
class IContact;
class IListener;
}

namespace Kinetar
{
class CPhysicalMaterial;

namespace Ode
{
class CBody;
class CContact;
class CForwardFixedStepHandler;
class CGeometry;
class CJoint;
class CWorld;
}

/// Makes the API view of a contact shown to a listener (the API layer knows how).
using ContactViewMaker = std::unique_ptr<TorvaneApi::IContact> (*)(Ode::CContact& contact);

class CPhysicsApplication : public Ode::ICollisionListener, public Ode::IStepListener, public IWorldBodies
{
public:
    CPhysicsApplication();
    /// Clears the world first, so nothing made in it outlives it.
    ~CPhysicsApplication() override;
    CPhysicsApplication(const CPhysicsApplication&) = delete;
    CPhysicsApplication& operator=(const CPhysicsApplication&) = delete;

    /// Creates the ODE world showing its bodies in `scene`; `owner` is handed on to the active geometries.
    Ode::CWorld* Initialise(Ogre::SceneManager* scene, void* owner);
    /// Creates the handler that steps the world in fixed steps of `stepSize`
    /// seconds (quick step, at most 0.25 s per call); a second call returns
    /// the existing handler unchanged.
    Ode::CForwardFixedStepHandler* CreateStepper(void* stepperData, float stepSize, bool separateThread);
    /// Runs the whole fixed steps `seconds` make up, under this world's
    /// lock; what the listener removed or cleared meanwhile happens after.
    /// False when no step ran (no handler, paused, or called from a step).
    bool Step(float seconds);
    /// True while a step or Clear runs (a listener's call comes from inside one).
    bool IsBusy() const { return stepping || clearing; }
    /// Marks the world as stepped by its owner rather than by the manager (needs a step handler).
    void SetSeparateThread(bool separate);
    /// True when the manager's step leaves this world to its owner.
    bool GetSeparateThread() const { return separateThread; }
    /// Suspends or resumes stepping (needs a step handler).
    void Pause(bool paused);
    /// Makes this world decide about every contact of its ODE world.
    void InstallCollisionListener();
    /// Makes this world hear every step before it runs.
    void InstallStepListener();
    /// Gravity acceleration of the world.
    void SetGravity(const Ogre::Vector3& gravity);
    /// Gravity acceleration of the world.
    Ogre::Vector3 GetGravity() const;

    /// The ODE world; null before Initialise and after Clear.
    Ode::CWorld* GetWorld() const { return world.get(); }
    /// The step handler; null before CreateStepper and after Clear.
    Ode::CForwardFixedStepHandler* GetStepHandler() const { return stepHandler.get(); }
    /// The named spaces.
    CSpacesManager& GetSpacesManager() { return spaces; }
    /// The forces.
    CForcesManager& GetForcesManager() { return forces; }
    /// The joints.
    CJointsManager& GetJointsManager() { return joints; }
    /// The rays.
    CRaysManager& GetRaysManager() { return rays; }
    /// The triggers.
    CTriggersManager& GetTriggersManager() { return triggers; }
    /// The ragdolls.
    CRagdollsManager& GetRagdollsManager() { return ragdolls; }
    /// The vehicles.
    CVehiclesManager& GetVehiclesManager() { return vehicles; }
    /// The active geometries and their affectors.
    CActiveGeometriesManager& GetActiveGeometriesManager() { return activeGeometries; }
    /// The lock stepping, synchronising and every content change hold.
    Core::Os::CCriticalSection& GetLock() override { return lock; }
    /// The world's debug display.
    CDebugDisplay& GetDebugDisplay() { return *debugDisplay; }
    /// The physics time the world's steps have covered since it was created.
    double GetElapsedTime() const { return elapsedTime; }

    /// Takes a static geometry under a name; a taken name throws E_ALREADY_EXISTS.
    Ode::CGeometry* AddGeometry(const std::string& name, std::unique_ptr<Ode::CGeometry> geometry);
    /// Takes a body and its geometry (null: none) under the body's name and
    /// gives the body an influences record as its user data; a taken name throws E_ALREADY_EXISTS.
    Ode::CBody* AddBody(const std::string& name, std::unique_ptr<Ode::CBody> body,
                        std::unique_ptr<Ode::CGeometry> geometry);
    /// Destroys the shape of a name: with `kind` 1 its body (detached from
    /// its joints first, which stay) and its geometry, otherwise its
    /// geometry only. An unknown name does nothing.
    void RemoveShape(const std::string& name, int kind);
    /// The body of a name; null when none.
    Ode::CBody* FindBody(const std::string& name) const;
    /// The geometry of a name (a body's too); null when none.
    Ode::CGeometry* FindGeometry(const std::string& name) const;
    /// The names of the bodies, by body.
    const std::map<Ode::CBody*, std::string>& GetNamesOfBodies() const override { return namesOfBodies; }
    /// The names of the geometries, by geometry.
    const std::map<Ode::CGeometry*, std::string>& GetNamesOfGeometries() const { return namesOfGeometries; }
    /// Gives every geometry made with `removed` the material `replacement`.
    void ReplaceMaterial(const CPhysicalMaterial* removed, CPhysicalMaterial* replacement);

    /// Destroys the world's content, its step handler and its ODE world:
    /// afterwards it is neither stepped nor synchronised.
    virtual void Clear();
    /// The same as Clear.
    virtual void Reset() { Clear(); }
    /// Links the world's API object (null: none), here and in the ODE world;
    /// owned: released when this world is destroyed, after its content.
    void SetApiLink(Core::IBaseApiInterface* link);
    /// The world's API object, or null.
    Core::IBaseApiInterface* GetApiLink() const { return apiLink.Get(); }
    /// Installs the listener consulted about contacts and told of steps,
    /// joint breaks and clearing (null: none), its contacts viewed through
    /// `views`; not owned: it must stay alive while installed.
    void SetListener(TorvaneApi::IListener* newListener, ContactViewMaker views);
    /// The installed listener, or null.
    TorvaneApi::IListener* GetListener() const { return listener; }

    /// Called on every world after the first load stage; nothing to do.
    virtual bool AfterLoadFirst() { return true; }
    /// Called on every world after the second load stage; nothing to do.
    virtual bool AfterLoadSecond() { return true; }

    /// Decides about one contact: true makes a contact joint of it.
    bool Collision(Ode::CContact* contact) override;
    /// Runs before every fixed step of `stepSize` seconds.
    bool PreStep(dReal stepSize) override;

private:
    /// Decides about a contact neither of whose shapes a trigger watches:
    /// apart from Collision, so that the trigger reports, most of a step's
    /// contacts in a world of triggers, do not pay for this part's frame.
    bool CollideShapes(Ode::CContact* contact);
    /// Combines the two shapes' materials into the contact's surface.
    static void CombineMaterials(const CPhysicalMaterial& a, const CPhysicalMaterial& b, Ode::CContact& contact);
    /// Gives the contact its surface: the listener's when it overrides the materials.
    void DecideMaterials(Ode::CContact& contact, TorvaneApi::IContact* view);
    /// Tells a listener that reports material contacts of this one.
    void ReportMaterialContact(const Ode::CContact& contact, TorvaneApi::IContact* view);
    /// Offers the contact's relative speed to the breakable joints of its bodies.
    void OfferContactSpeed(const Ode::CContact& contact);
    /// Offers the body's speed of this step to its breakable joints.
    void OfferBodySpeed(const Ode::CBody& body);
    /// Tells a listener that reports joint breaks of this one.
    void ReportJointBreak(const Ode::CJoint& joint, const Ode::CBody& body);
    /// Carries out the removals and the clearing asked for during a step.
    void RunDeferred();
    /// Detaches every joint from a body about to go.
    static void DetachJoints(Ode::CBody& body);

    Core::Os::CCriticalSection lock;
    // Declared first so it goes last: the API objects of the content are
    // released before the world's own.
    CApiLink apiLink;
    // Before the world and its content, so it outlives every outline.
    std::unique_ptr<CDebugDisplay> debugDisplay;
    void* stepperData = nullptr;
    void* owner = nullptr;
    Ogre::SceneManager* sceneManager = nullptr;
    // The handler and the managers' objects refer to the world: they go first.
    std::unique_ptr<Ode::CWorld> world;
    std::unique_ptr<Ode::CForwardFixedStepHandler> stepHandler;
    CSpacesManager spaces;
    CForcesManager forces;
    CJointsManager joints;
    CTriggersManager triggers;
    CRaysManager rays;
    CActiveGeometriesManager activeGeometries;
    // Released first by Clear: wheels hang on bodies the world owns.
    CVehiclesManager vehicles;
    CRagdollsManager ragdolls;
    bool separateThread = false;
    double elapsedTime = 0;
    TorvaneApi::IListener* listener = nullptr;
    ContactViewMaker contactViews = nullptr;
    // A step in progress: removals and clearing wait for its end.
    bool stepping = false;
    // Clear in progress: a listener clearing again from its report does nothing.
    bool clearing = false;
    bool clearDeferred = false;
    std::vector<std::pair<std::string, int>> deferredRemovals;
    std::map<std::string, std::unique_ptr<Ode::CBody>> bodiesByName;
    std::map<Ode::CBody*, std::string> namesOfBodies;
    std::map<Ode::CGeometry*, std::string> namesOfGeometries;
    std::map<std::string, std::unique_ptr<Ode::CGeometry>> geometriesByName;
    std::map<Ode::CBody*, std::unique_ptr<CBodyInfluences>> influences;
};

}

#endif
