#ifndef PRISMANE_CARRIEDOBJECT_H
#define PRISMANE_CARRIEDOBJECT_H

// A tag point carrying an object outside its mesh instance's list of
// attached objects: Ogre's tag point only keeps a bare pointer to its child
// object, and the object a bare pointer to its parent node. The carry ties
// the two so that whichever goes first lets go of the other: a guard in the
// tag point's bindings detaches the object when the tag point dies or is
// freed, and the object's own destructor calls ReleaseCarrier.

namespace Ogre
{
class MovableObject;
class TagPoint;
}

namespace Prismane
{

/// Makes the tag point carry the object, which then follows it; the object
/// the tag point carried before is let go. Ogre's ERR_INVALIDPARAMS when the
/// object hangs elsewhere already.
void CarryOnTagPoint(Ogre::TagPoint& tagPoint, Ogre::MovableObject& object);

/// Lets go of the tag point that carries the object (its child pointer is
/// cleared, and a carry of CarryOnTagPoint ends); nothing for an object on
/// no tag point.
void ReleaseCarrier(Ogre::MovableObject& object);

}

#endif
