#ifndef PRISMANE_PLANE_H
#define PRISMANE_PLANE_H

// The API object of a renderer plane: the value the facade's sky plane and
// shadow camera set-ups are built on.

#include <TorvaneApi/Graphics.h>

#include <OGRE/OgrePlane.h>

namespace TorvaneApi
{

class CPlane : public IPlane
{
public:
    /// A wrapper holding its own copy of the plane.
    explicit CPlane(const Ogre::Plane& plane);

    /// The plane the wrapper holds.
    const Ogre::Plane& GetOgrePlane() const { return plane; }

private:
    Ogre::Plane plane;
};

}

#endif
