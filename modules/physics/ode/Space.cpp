#include "physics/ode/Space.h"

#include "physics/ode/Geometry.h"
#include "physics/ode/OdeRuntime.h"

#include <Core/Log.h>

namespace Kinetar
{
namespace Ode
{

CSpace::CSpace(dSpaceID theId) : id(theId)
{
    // Our geometries destroy their own ODE geometries: a space destroying
    // them first would leave them with dangling ids.
    dSpaceSetCleanup(theId, 0);
    dGeomSetData(reinterpret_cast<dGeomID>(theId), this);
}

CSpace::~CSpace()
{
    if (locked || IsLockedSpaceOf(reinterpret_cast<dGeomID>(id)))
    {
        // Left to ODE's close: destroying it would fail ODE's lock check.
        dGeomSetData(reinterpret_cast<dGeomID>(id), nullptr);
        WriteRuntimeLine("Physics - A collision space left locked by a failed collision pass is not destroyed\n",
                         Core::LMT_ERROR);
        return;
    }
    dSpaceDestroy(id);
}

bool CSpace::IsLockedSpaceOf(dGeomID geometry)
{
    const dSpaceID holder = geometry != nullptr ? dGeomGetSpace(geometry) : nullptr;
    const CSpace* ours = FromId(holder);
    return ours != nullptr && ours->locked;
}

CSpace* CSpace::FromId(dSpaceID id)
{
    return id ? static_cast<CSpace*>(dGeomGetData(reinterpret_cast<dGeomID>(id))) : nullptr;
}

void CSpace::RemoveGeometry(CGeometry& geometry)
{
    if (!locked && dSpaceQuery(id, geometry.GetId()))
        dSpaceRemove(id, geometry.GetId());
}

}
}
