#ifndef KINETAR_ODE_SPACE_H
#define KINETAR_ODE_SPACE_H

// A collision space: a group of geometries (and spaces) tested against each
// other. The world finds a space back from its ODE id through the id's data.

#include "physics/ode/ApiLink.h"

#include <ode/ode.h>

namespace Kinetar
{
namespace Ode
{

class CGeometry;

/// The base of the space kinds.
class CSpace
{
public:
    /// Destroys the ODE space (its geometries too when auto cleanup is on).
    virtual ~CSpace();
    CSpace(const CSpace&) = delete;
    CSpace& operator=(const CSpace&) = delete;

    /// The space of an ODE space made here; null for other ids.
    static CSpace* FromId(dSpaceID id);

    /// ODE's handle of the space.
    dSpaceID GetId() const { return id; }
    /// The space this one is in; null at the top.
    dSpaceID GetParent() const { return dGeomGetSpace(reinterpret_cast<dGeomID>(id)); }

    /// Whether destroying the space destroys the ODE geometries still in
    /// it. Off by default: our geometries own their ODE geometries.
    void SetAutoCleanup(bool on) { dSpaceSetCleanup(id, on ? 1 : 0); }
    /// Whether destroying the space destroys its geometries.
    bool GetAutoCleanup() const { return dSpaceGetCleanup(id) != 0; }
    /// Whether the geometries in the space are tested against each other
    /// (off: only against geometries outside it).
    void SetInternalCollisions(bool on) { internalCollisions = on; }
    /// Whether the geometries in the space are tested against each other.
    bool GetInternalCollisions() const { return internalCollisions; }

    /// The number of geometries (and spaces) directly in the space.
    int GetGeometryCount() const { return dSpaceGetNumGeoms(id); }
    /// Takes a geometry out of the space (it then collides with nothing).
    void RemoveGeometry(CGeometry& geometry);

    /// Marks the space as left locked by a collision pass that failed inside
    /// ODE: from then on nothing is taken out of it, and its ODE space is
    /// never destroyed (ODE would fail its check in a destructor, and
    /// end the process).
    void MarkLocked() { locked = true; }
    /// Whether a failed collision pass left the space locked.
    bool IsLocked() const { return locked; }
    /// Whether the ODE space holding `geometry` was left locked (false
    /// when it is in no space or in one not made here).
    static bool IsLockedSpaceOf(dGeomID geometry);

    /// The API object wrapping the space (null: none); owned: released with it.
    void SetApiLink(Core::IBaseApiInterface* link) { apiLink.Set(link); }
    /// The API object wrapping the space.
    Core::IBaseApiInterface* GetApiLink() const { return apiLink.Get(); }

protected:
    /// Takes ownership of a space made by the kind.
    explicit CSpace(dSpaceID theId);

private:
    dSpaceID id;
    bool internalCollisions = true;
    bool locked = false;
    CApiLink apiLink;
};

}
}

#endif
