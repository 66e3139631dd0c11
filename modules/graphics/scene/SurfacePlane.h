#ifndef PRISMANE_SURFACEPLANE_H
#define PRISMANE_SURFACEPLANE_H

// What the surfaces that render the scene into a texture (camera surfaces,
// water) share: finding their scene node by name, and the plane they lie
// in, made in world terms so that a camera can reflect about it.

#include <OGRE/OgrePlane.h>
#include <OGRE/OgreVector.h>

#include <string>

namespace Ogre
{
class SceneManager;
class SceneNode;
}

namespace Prismane
{

/// The scene node of that name ("SceneRoot" is the root node), or null.
Ogre::SceneNode* FindSceneNode(Ogre::SceneManager* scene, const std::string& name);

/// A surface's plane through its node.
struct SSurfacePlane
{
    /// The plane, the node's offset along the normal folded in.
    Ogre::Plane plane;
    /// Where the node stays: its other two coordinates (the origin when the
    /// normal is not along an axis, whose plane then goes through the origin).
    Ogre::Vector3 nodePosition;
};

/// The plane of normal through a node at nodePosition.
SSurfacePlane FoldIntoPlane(const Ogre::Vector3& nodePosition, const Ogre::Vector3& normal);

}

#endif
