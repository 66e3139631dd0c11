/*
 * Default behaviour behind the page contract: empty hooks that a page kind overrides only where it
 * needs them, and bookkeeping for the page's true bounds. The bounds grow with each entity added,
 * relative to the page centre, until they are cleared.
 */
#include "graphics/vegetation/GeometryPage.h"

#include "graphics/vegetation/EntityBounds.h"

#include <OGRE/OgreEntity.h>

namespace Forests
{

GeometryPage::GeometryPage()
    : centerPoint(Ogre::Vector3::ZERO),
      xIndex(0),
      zIndex(0),
      inactiveTime(0),
      visible(false),
      fadeEnabled(false),
      pending(false),
      loaded(false),
      needUnload(false),
      keepLoaded(false),
      trueBoundsUndefined(true),
      userData(nullptr)
{
}

GeometryPage::~GeometryPage() = default;

void GeometryPage::setRegion(Ogre::Real, Ogre::Real, Ogre::Real, Ogre::Real) {}

void GeometryPage::build() {}

void GeometryPage::update() {}

const Ogre::AxisAlignedBox& GeometryPage::getBoundingBox()
{
    return trueBounds;
}

void GeometryPage::addEntityToBoundingBox(Ogre::Entity* ent, const Ogre::Vector3& position,
                                          const Ogre::Quaternion& rotation, const Ogre::Vector3& scale)
{
    // A box that only decides when a page touches a band.
    const Ogre::AxisAlignedBox entityBounds = placedEntityBounds(ent, rotation, scale);

    // The centre must be set before entities are added, since boxes already merged are not shifted
    // when it changes.
    const Ogre::Vector3 offset = position - centerPoint;
    const Ogre::Vector3 low = offset + entityBounds.getMinimum();
    const Ogre::Vector3 high = offset + entityBounds.getMaximum();
    if (trueBoundsUndefined)
    {
        // The first entity replaces the box instead of growing it: one spanning x 5 to 7 gives 5
        // to 7, where merging with the cleared box would give 0 to 7.
        trueBounds.setExtents(low, high);
        trueBoundsUndefined = false;
        return;
    }
    Ogre::Vector3 minimum = trueBounds.getMinimum();
    Ogre::Vector3 maximum = trueBounds.getMaximum();
    minimum.makeFloor(low);
    maximum.makeCeil(high);
    trueBounds.setExtents(minimum, maximum);
}

void GeometryPage::clearBoundingBox()
{
    // A cleared box is a point at the centre, so the flag alone tells it from real bounds.
    trueBounds.setExtents(Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    trueBoundsUndefined = true;
}

}  // namespace Forests
