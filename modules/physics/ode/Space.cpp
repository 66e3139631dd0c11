#include "physics/ode/Space.h"

#include "physics/ode/Geometry.h"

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

CSpace::~CSpace() { dSpaceDestroy(id); }

CSpace* CSpace::FromId(dSpaceID id)
{
    return id ? static_cast<CSpace*>(dGeomGetData(reinterpret_cast<dGeomID>(id))) : nullptr;
}

void CSpace::RemoveGeometry(CGeometry& geometry)
{
    if (dSpaceQuery(id, geometry.GetId()))
        dSpaceRemove(id, geometry.GetId());
}

}
}
