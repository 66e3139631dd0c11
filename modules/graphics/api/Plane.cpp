/*
 * Copies the renderer plane, so later changes to the source do not show.
 */
#include "Plane.h"

namespace TorvaneApi
{

CPlane::CPlane(const Ogre::Plane& plane) : plane(plane) {}

}
