/*
 * Forwards plane operations to a held Ogre plane, converting vectors both ways, and gives other
 * code access to that plane from an API pointer.
 */
#include "graphics/objects/Plane.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"

#include <Core/ApiError.h>

namespace TorvaneApi
{

CPlane::CPlane(const Ogre::Plane& thePlane) : plane(thePlane) {}

void CPlane::Set(const TorvaneMath::CVector3& a, const TorvaneMath::CVector3& b, const TorvaneMath::CVector3& c)
{
    // The order of points sets the facing: (0,0,0), (1,0,0), (0,1,0) give normal (0,0,1), and
    // swapping the last two flips it.
    plane.redefine(Prismane::ToOgre(a), Prismane::ToOgre(b), Prismane::ToOgre(c));
}

// With normal (0,0,1), d = -5 puts the plane at z = 5.
void CPlane::SetDistance(float distance) { plane.d = distance; }

void CPlane::SetNormal(TorvaneMath::CVector3 normal) { plane.normal = Prismane::ToOgre(normal); }

float CPlane::GetDistance(TorvaneMath::CVector3 point) { return plane.getDistance(Prismane::ToOgre(point)); }

int CPlane::GetSide(TorvaneMath::CVector3 point)
{
    switch (plane.getSide(Prismane::ToOgre(point)))
    {
    case Ogre::Plane::POSITIVE_SIDE:
        return 1;
    case Ogre::Plane::NEGATIVE_SIDE:
        return -1;
    default:
        return 0;
    }
}

TorvaneMath::CVector3 CPlane::ProjectVector(TorvaneMath::CVector3 vector)
{
    // Ogre's projection expects a unit normal.
    const Ogre::Vector3 projected = plane.projectVector(Prismane::ToOgre(vector));
    return TorvaneMath::CVector3(projected.x, projected.y, projected.z);
}

const char* CPlane::PropertySourceFile() const { return Core::kGraphicsApiSource; }
}

namespace Prismane
{

const Ogre::Plane& OgrePlaneOf(TorvaneApi::IPlane* plane, const char* function)
{
    // The cast gives null for a null pointer too, so one test covers both. The returned reference
    // lives as long as the plane object.
    const TorvaneApi::CPlane* own = dynamic_cast<const TorvaneApi::CPlane*>(plane);
    if (own == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "Invalid plane", function, Core::kGraphicsApiSource, __LINE__);
    return own->GetOgrePlane();
}

}
