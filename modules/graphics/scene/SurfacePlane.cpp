/*
 * Finds scene nodes by name and moves a node's offset along an axis-aligned normal into the plane
 * equation.
 */
#include "graphics/scene/SurfacePlane.h"

#include <OGRE/OgreSceneManager.h>

namespace Prismane
{

namespace
{

/// 0, 1 or 2 when normal lies along the x, y or z axis (either way); -1 otherwise.
int NormalAxis(const Ogre::Vector3& normal)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        Ogre::Vector3 unit(Ogre::Vector3::ZERO);
        unit[axis] = 1.0f;
        // The comparison is exact: (0, 0.999, 0) counts as no axis.
        if (normal == unit || normal == -unit)
            return axis;
    }
    return -1;
}

}

Ogre::SceneNode* FindSceneNode(Ogre::SceneManager* scene, const std::string& name)
{
    if (scene == nullptr)
        return nullptr;
    if (name == "SceneRoot")
        return scene->getRootSceneNode();
    // Asked first, because getSceneNode throws for an unknown name.
    return scene->hasSceneNode(name) ? scene->getSceneNode(name) : nullptr;
}

SSurfacePlane FoldIntoPlane(const Ogre::Vector3& nodePosition, const Ogre::Vector3& normal)
{
    SSurfacePlane result;
    const int axis = NormalAxis(normal);
    result.plane.normal = normal;
    // Either direction gives the same plane: at height 5, normal (0, -1, 0) yields d = 5, and -y +
    // 5 = 0 again means y = 5.
    result.plane.d = axis < 0 ? 0.0f : -normal[axis] * nodePosition[axis];
    result.nodePosition = Ogre::Vector3::ZERO;
    if (axis >= 0)
    {
        result.nodePosition = nodePosition;
        result.nodePosition[axis] = 0.0f;
    }
    return result;
}

}
