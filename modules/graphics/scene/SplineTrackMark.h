#ifndef PRISMANE_SPLINETRACKMARK_H
#define PRISMANE_SPLINETRACKMARK_H

#include <OGRE/OgreVector.h>

namespace Prismane
{

/// A mark along a spline track: a position on the spline and the parameter
/// it was taken at.
struct SSplineTrackMark
{
    /// The position on the spline.
    Ogre::Vector3 position;
    /// The spline parameter of the position.
    float parameter;
};

}

#endif
