#include "graphics/vegetation/GrassPage.h"

#include "graphics/vegetation/PagedGeometry.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <string>

namespace Forests
{

namespace
{

/// "GrassPage" and the next number of the process: the names of the pages'
/// entity copies.
Ogre::String grassPageEntityName()
{
    static unsigned long counter = 0;
    return "GrassPage" + std::to_string(++counter);
}

}

GrassPage::GrassPage() : sceneMgr(nullptr), rootNode(nullptr)
{
}

GrassPage::~GrassPage()
{
    removeEntities();
}

void GrassPage::init(PagedGeometry* geom, const Ogre::Any&)
{
    sceneMgr = geom->getSceneManager();
    rootNode = geom->getSceneNode();
}

void GrassPage::addEntity(Ogre::Entity* entity, const Ogre::Vector3& position, const Ogre::Quaternion&,
                          const Ogre::Vector3&, const Ogre::ColourValue&)
{
    Ogre::SceneNode* node = rootNode->createChildSceneNode(Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    node->setPosition(position);
    // Listed first, so that a failed copy still leaves no node behind.
    nodeList.push_back(node);
    Ogre::Entity* copy = entity->clone(grassPageEntityName());
    copy->setCastShadows(false);
    copy->setRenderQueueGroup(entity->getRenderQueueGroup());
    node->attachObject(copy);
}

void GrassPage::removeEntities()
{
    for (Ogre::SceneNode* node : nodeList)
    {
        if (node->numAttachedObjects() > 0)
            sceneMgr->destroyEntity(static_cast<Ogre::Entity*>(node->getAttachedObject(0)));
        // Nodes the page makes have no names of their own: destroyed by pointer.
        sceneMgr->destroySceneNode(node);
    }
    nodeList.clear();
}

void GrassPage::setFade(bool, Ogre::Real, Ogre::Real)
{
}

void GrassPage::setVisible(bool show)
{
    for (Ogre::SceneNode* node : nodeList)
        node->setVisible(show, true);
}

}
