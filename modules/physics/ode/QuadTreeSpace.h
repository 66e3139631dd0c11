#ifndef KINETAR_ODE_QUADTREESPACE_H
#define KINETAR_ODE_QUADTREESPACE_H

#include "physics/ode/Space.h"

#include <OGRE/OgreVector.h>

namespace Kinetar
{
namespace Ode
{

/// A space that splits a fixed region into a quad tree: for large, flat
/// worlds of mostly static geometries.
class CQuadTreeSpace : public CSpace
{
public:
    /// A space inside `parent` (null: a top space) covering the box of
    /// `centre` and half sizes `extents`, split `depth` times.
    CQuadTreeSpace(CSpace* parent, const Ogre::Vector3& centre, const Ogre::Vector3& extents, int depth);
};

}
}

#endif
