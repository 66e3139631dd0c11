#ifndef KINETAR_FORCESMANAGER_H
#define KINETAR_FORCESMANAGER_H

// The named forces of one world. Before every physics step they are updated
// (origins following geometries, durations running out) and then applied to
// the bodies they are attached to. A force is always taken off every body
// before it is destroyed, so no body's influences refer to a dead force.
//
// Creating, removing and releasing hold the world's lock; the update runs
// within the world's step, which holds it already.

#include "physics/world/Force.h"
#include "physics/world/WorldBodies.h"

#include <ode/ode.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kinetar
{

class CForcesManager
{
public:
    CForcesManager();
    /// Takes every force off the bodies, then destroys it.
    ~CForcesManager();
    CForcesManager(const CForcesManager&) = delete;
    CForcesManager& operator=(const CForcesManager&) = delete;

    /// The world whose bodies the forces act on.
    void SetApplication(IWorldBodies* world) { application = world; }
    /// The world whose bodies the forces act on.
    IWorldBodies* GetApplication() const { return application; }

    /// Makes a force of the request's values; null when the name is taken.
    CForce_* CreateForce(const CForceRequest& request);
    /// The force of a name; null when none.
    CForce_* GetForce(const std::string& name) const;
    /// Takes the force of a name off every body and destroys it; nothing when absent.
    void RemoveForce(const std::string& name);
    /// Every force, in name order.
    std::vector<CForce_*> GetAll() const;
    /// The number of forces.
    int GetSize() const { return static_cast<int>(forces.size()); }
    /// Makes every force that follows `geometry` stop following it (the geometry goes).
    void StopFollowing(const Ode::CGeometry* geometry);
    /// Advances the forces by one physics step and applies them to their bodies.
    void Update(dReal stepSize);
    /// Takes every force off every body, then destroys them all.
    void Release();

private:
    IWorldBodies* application = nullptr;
    std::map<std::string, std::unique_ptr<CForce_>> forces;
};

}

#endif
