/*
 * Converts points and directions between world and local space from one stored placement, and
 * keeps the link to a container consistent from both ends: destruction and a change of container
 * both go through removeMovable, which calls back into setContainer with null.
 */
#include "graphics/terrain/Movable.h"

#include "graphics/terrain/MovableContainer.h"

namespace ET
{

Movable::Movable()
    : position(Ogre::Vector3::ZERO), scale(Ogre::Vector3::UNIT_SCALE), orientation(Ogre::Quaternion::IDENTITY),
      container(nullptr)
{
}

Movable::~Movable()
{
    if (container != nullptr)
        container->removeMovable(this);
}

Ogre::Vector3 Movable::worldToLocal(const Ogre::Vector3& v) const { return (orientation.Inverse() * (v - position)) / scale; }

Ogre::Vector3 Movable::localToWorld(const Ogre::Vector3& v) const { return position + orientation * (v * scale); }

Ogre::Vector3 Movable::rotateToWorld(const Ogre::Vector3& v) const { return orientation * v; }

Ogre::Vector3 Movable::rotateToLocal(const Ogre::Vector3& v) const { return orientation.Inverse() * v; }

void Movable::setPlacement(const Ogre::Vector3& thePosition, const Ogre::Quaternion& theOrientation,
                           const Ogre::Vector3& theScale)
{
    position = thePosition;
    orientation = theOrientation;
    scale = theScale;
}

void Movable::setContainer(MovableContainer* theContainer)
{
    // Skipped for null, since removeMovable itself ends in setContainer(nullptr) and would
    // otherwise be entered again.
    if (container != nullptr && theContainer != nullptr)
        container->removeMovable(this);
    container = theContainer;
}

}
