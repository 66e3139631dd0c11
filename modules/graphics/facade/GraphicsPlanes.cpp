/*
 * Adds and removes planes through a registry that keeps two maps in step: key to plane, and plane
 * pointer back to key. The PlaneAdd overloads differ only in the Ogre value they build; AddPlane
 * does the rest under the graphics context, and PlaneRemove takes the reverse path from pointer to
 * key.
 */
#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/Plane.h"

#include <limits>
#include <stdexcept>

// The facade's planes: values of its own, not scene objects, so they live in
// a registry here rather than in the scene manager. The numbers are 32-bit
// and never reused, so that a plane removed long ago cannot name a newer one.

namespace TorvaneApi
{

std::int32_t CGraphicsAPIInterface::CPlaneRegistry::NextKey()
{
    // Tested before the increment, since signed overflow is undefined. With lastKey at 7 the call
    // returns 8; at the maximum it throws and leaves lastKey unchanged, so later calls throw too.
    if (lastKey == std::numeric_limits<std::int32_t>::max())
        throw std::overflow_error("No plane numbers left");
    return ++lastKey;
}

void CGraphicsAPIInterface::CPlaneRegistry::Add(std::int32_t key, std::unique_ptr<IPlane> plane)
{
    if (planes.AddInstance(key, plane.get()))
        keys[plane.release()] = key;
}

bool CGraphicsAPIInterface::CPlaneRegistry::Remove(const IPlane* plane)
{
    // The pointer serves only as a lookup value and is not dereferenced, so null or an unknown
    // plane simply yields false.
    const auto found = keys.find(plane);
    if (found == keys.end())
        return false;
    // Copied out first, because erase invalidates the iterator.
    const std::int32_t key = found->second;
    keys.erase(found);
    return planes.RemoveInstance(key);
}

template <class MakeValue>
IPlane* CGraphicsAPIInterface::AddPlane(MakeValue makeValue)
{
    CHeldGraphicsContext held(this);
    try
    {
        // makeValue runs inside the try, so a failing conversion is reported as the same facade
        // error as a failed registration.
        auto plane = std::make_unique<CPlane>(makeValue());
        CPlane* added = plane.get();
        added->SetKey(planes->NextKey());
        // The key is read through the raw pointer because the unique_ptr is being moved from in
        // the same call.
        planes->Add(added->GetKey(), std::move(plane));
        return added;
    }
    catch (...)
    {
        Prismane::ThrowFacadeError(Core::E_INVALID_OPERATION, "Cannot create plane", "PlaneAdd", __LINE__);
    }
}

IPlane* CGraphicsAPIInterface::PlaneAdd()
{
    return AddPlane([] { return Ogre::Plane(); });
}

IPlane* CGraphicsAPIInterface::PlaneAdd(const TorvaneMath::CVector3& normal, const TorvaneMath::CVector3& point)
{
    return AddPlane([&] { return Ogre::Plane(Prismane::ToOgre(normal), Prismane::ToOgre(point)); });
}

IPlane* CGraphicsAPIInterface::PlaneAdd(const TorvaneMath::CVector3& point1, const TorvaneMath::CVector3& point2,
                                        const TorvaneMath::CVector3& point3)
{
    return AddPlane([&] {
        // Point order decides which way the normal faces: (0,0,0), (1,0,0), (0,1,0) gives +Z, and
        // swapping the last two gives -Z.
        return Ogre::Plane(Prismane::ToOgre(point1), Prismane::ToOgre(point2),
                           Prismane::ToOgre(point3));
    });
}

IPlane* CGraphicsAPIInterface::PlaneAdd(const TorvaneMath::CVector3& normal, float distance)
{
    return AddPlane([&] { return Ogre::Plane(Prismane::ToOgre(normal), distance); });
}

void CGraphicsAPIInterface::PlaneRemove(IPlane* plane)
{
    CHeldGraphicsContext held(this);
    if (!planes->Remove(plane))
        Prismane::ThrowFacadeError(Core::E_INVALID_OPERATION, "Cannot delete plane", "PlaneRemove", __LINE__);
}

}
