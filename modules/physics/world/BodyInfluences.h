#ifndef KINETAR_BODYINFLUENCES_H
#define KINETAR_BODYINFLUENCES_H

// What currently acts on one dynamic body: the forces pushing it and the
// triggers watching it, in the order they came. Every dynamic body of a
// world has one, kept as the body's user data by the world; it lists, it
// owns nothing.

#include "physics/ode/Body.h"

#include <algorithm>
#include <vector>

namespace Kinetar
{
class CForce_;
class CTrigger_;

/// The forces and triggers acting on one body (not owned).
struct CBodyInfluences
{
    /// The record a body of a world carries; null for a body made elsewhere.
    static CBodyInfluences* Of(const Ode::CBody& body) { return static_cast<CBodyInfluences*>(body.GetUserData()); }

    /// Whether a force is listed.
    bool Holds(const CForce_* force) const { return std::find(forces.begin(), forces.end(), force) != forces.end(); }

    std::vector<CForce_*> forces;     ///< the forces acting on the body
    std::vector<CTrigger_*> triggers; ///< the triggers watching the body
};

}

#endif
