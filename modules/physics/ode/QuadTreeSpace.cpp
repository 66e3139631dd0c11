/*
 * Creates ODE's quad tree space and hands its id to CSpace, whose destructor destroys it.
 */
#include "physics/ode/QuadTreeSpace.h"

#include "physics/ode/OdeMath.h"

namespace Kinetar
{
namespace Ode
{

namespace
{

dSpaceID Create(CSpace* parent, const Ogre::Vector3& centre, const Ogre::Vector3& extents, int depth)
{
    dVector3 odeCentre;
    dVector3 odeExtents;
    ToOde(centre, odeCentre);
    ToOde(extents, odeExtents);
    // With a null parent ODE makes a top space; otherwise it adds the new space to the parent.
    return dQuadTreeSpaceCreate(parent ? parent->GetId() : nullptr, odeCentre, odeExtents, depth);
}

}

CQuadTreeSpace::CQuadTreeSpace(CSpace* parent, const Ogre::Vector3& centre, const Ogre::Vector3& extents, int depth)
    : CSpace(Create(parent, centre, extents, depth))
{
}

}
}
