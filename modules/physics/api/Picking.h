#ifndef KINETAR_API_PICKING_H
#define KINETAR_API_PICKING_H

// Picking static shapes under a screen point: one walk over a list of worlds
// that the facade (every world) and a world API object (itself) share.
//
// The ray starts at the camera's derived position, so a camera on a node
// picks from where it really is. The ray geometry is made in no space: no
// world's collision pass sees it, and no contact of it becomes a joint.
// Distances go from the camera to each hit shape's position; a shape with no
// position (an infinite plane) is measured to the point where the ray meets it.
//
// Callers hold the render section (the camera is read) and, over several
// worlds, the manager's lock, so that no world goes while it is walked.

#include <Core/Base.h>

#include <OGRE/OgreRay.h>

#include <string>
#include <utility>
#include <vector>

namespace TorvaneApi
{
class IGraphicsInterface;
class IStaticShape;
}

namespace Kinetar
{
class CPhysicsApplication;

namespace Ode
{
class CGeometry;
}

namespace Api
{

/// Where a pick looks: from the camera's eye along the ray through the
/// screen point, for a length.
struct SPickRay
{
    Ogre::Vector3 eye;
    Ogre::Ray ray;
    float length;
};

/// One shape the ray meets.
struct SPickHit
{
    double distance;
    Ode::CGeometry* geometry;
};

/// The screen point and the ray length of a pick.
struct SPickRequest
{
    Core::CBase* camera;   ///< its name finds the Ogre camera
    float x, y, width, height;
    float length;
};

/// The ray of a pick from the camera of that name in the manager's scene:
/// through (x / width, y / height) of the camera's view. A camera without
/// viewport picks as well (the view's proportions are the camera's). A null
/// camera or no scene fail naming `function`; an unknown camera name
/// propagates the scene manager's exception. Callers hold the render section.
SPickRay CameraRay(const SPickRequest& request, const char* function);

/// Every static shape of the worlds the ray meets, world by world; each
/// world's lock is held while it is walked.
std::vector<SPickHit> CollectHits(const std::vector<CPhysicsApplication*>& worlds, const SPickRay& ray);

/// The nearest hit's API object, among hits nearer than 10000000; null when
/// none (or when the nearest shape has no API object).
TorvaneApi::IStaticShape* NearestShape(const std::vector<SPickHit>& hits);

/// Every hit as (whole distance, API object or null), nearest first; equal
/// distances in shape order.
std::vector<std::pair<int, TorvaneApi::IStaticShape*>> RankedShapes(const std::vector<SPickHit>& hits);

}
}

#endif
