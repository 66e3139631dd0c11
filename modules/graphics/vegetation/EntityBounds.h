#ifndef FORESTS_ENTITYBOUNDS_H
#define FORESTS_ENTITYBOUNDS_H

// The box pages and batches grow by for one placed entity.

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreMatrix4.h>
#include <OGRE/OgreQuaternion.h>

namespace Forests
{

/// The entity's box turned by the rotation whose diagonal the scale
/// replaces: a cheap, slightly generous box, the one pages and batches have
/// always culled and banded by, kept so that they still do. Not yet moved
/// to the entity's position.
inline Ogre::AxisAlignedBox placedEntityBounds(Ogre::Entity* ent, const Ogre::Quaternion& rotation,
                                               const Ogre::Vector3& scale)
{
    Ogre::Matrix4 transform(rotation);
    transform[0][0] = scale.x;
    transform[1][1] = scale.y;
    transform[2][2] = scale.z;
    Ogre::AxisAlignedBox bounds = ent->getBoundingBox();
    bounds.transform(transform);
    return bounds;
}

}

#endif
