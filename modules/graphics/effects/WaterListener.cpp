/*
 * Holds borrowed pointers for the render-texture listeners and switches the water and a list of
 * nodes together. The surface calls Set again when it is switched or loses its entity, so camera
 * and entity may be null.
 */
#include "graphics/effects/WaterListener.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneNode.h>

namespace Prismane
{

CWaterListener::CWaterListener() : camera(nullptr), entity(nullptr), plane(nullptr), surface(nullptr) {}

CWaterListener::~CWaterListener() {}

void CWaterListener::Set(Ogre::Camera* renderCamera, Ogre::Entity* waterEntity, const Ogre::MovablePlane* waterPlane,
                         CWaterSurface* owner)
{
    camera = renderCamera;
    entity = waterEntity;
    plane = waterPlane;
    surface = owner;
}

void CWaterListener::ShowWater(bool visible, const std::vector<Ogre::SceneNode*>& nodes) const
{
    // The water itself never shows in its own textures.
    if (entity != nullptr)
        entity->setVisible(visible);
    // The second argument carries the change down to child nodes.
    for (Ogre::SceneNode* node : nodes)
        node->setVisible(visible, true);
}

}
