#ifndef ET_MOVABLE_H
#define ET_MOVABLE_H

// The world placement of a kit object (position, orientation, scale) and
// the conversions between world space and its local space. The placement
// follows the container the object belongs to, if any.

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

namespace ET
{

class MovableContainer;

class Movable
{
public:
    /// At the origin, unrotated, unscaled, in no container.
    Movable();
    /// Leaves its container.
    virtual ~Movable();
    Movable(const Movable&) = delete;
    Movable& operator=(const Movable&) = delete;

    /// orientation^-1 x (v - position), divided by scale.
    Ogre::Vector3 worldToLocal(const Ogre::Vector3& v) const;
    /// position + orientation x (v times scale); the inverse of worldToLocal.
    Ogre::Vector3 localToWorld(const Ogre::Vector3& v) const;
    /// orientation x v, for directions.
    Ogre::Vector3 rotateToWorld(const Ogre::Vector3& v) const;
    /// orientation^-1 x v, for directions.
    Ogre::Vector3 rotateToLocal(const Ogre::Vector3& v) const;

    /// World position.
    const Ogre::Vector3& getPosition() const { return position; }
    /// World scale.
    const Ogre::Vector3& getMovableScale() const { return scale; }
    /// World orientation.
    const Ogre::Quaternion& getOrientation() const { return orientation; }
    /// Sets the whole placement (the container does, when it moves).
    void setPlacement(const Ogre::Vector3& thePosition, const Ogre::Quaternion& theOrientation,
                      const Ogre::Vector3& theScale);

    /// The container it belongs to, or null.
    MovableContainer* getContainer() const { return container; }
    /// Records the container; a new one makes the old one drop it first.
    void setContainer(MovableContainer* theContainer);

private:
    Ogre::Vector3 position;
    Ogre::Vector3 scale;
    Ogre::Quaternion orientation;
    MovableContainer* container;
};

}

#endif
