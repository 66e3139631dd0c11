/*
 * Hands a node's derived transform to a list of movables whenever Ogre reports that the node moved
 * or the attachment changed. Both notifications run updateMovables, and addMovable places a
 * newcomer at once, so all these paths end in place. The list and each movable's container pointer
 * change together; the movables themselves are not deleted here.
 */
#include "graphics/terrain/MovableContainer.h"

#include "graphics/terrain/Movable.h"

#include <OGRE/OgreNode.h>

#include <algorithm>

namespace ET
{

MovableContainer::MovableContainer(const Ogre::String& name) : Ogre::MovableObject(name) {}

MovableContainer::~MovableContainer()
{
    const std::vector<Movable*> listed = movables;
    movables.clear();
    for (Movable* movable : listed)
        movable->setContainer(nullptr);
}

void MovableContainer::addMovable(Movable* movable)
{
    // Runs before the push: setContainer first takes the movable out of the container it has, so
    // adding it here twice leaves one entry, moved to the end.
    movable->setContainer(this);
    movables.push_back(movable);
    place(*movable);
}

void MovableContainer::removeMovable(Movable* movable)
{
    const std::vector<Movable*>::iterator found = std::find(movables.begin(), movables.end(), movable);
    if (found == movables.end())
        return;
    movables.erase(found);
    movable->setContainer(nullptr);
}

const Ogre::String& MovableContainer::getMovableType() const
{
    static const Ogre::String type = "ET::MovableContainer";
    return type;
}

const Ogre::AxisAlignedBox& MovableContainer::getBoundingBox() const
{
    static const Ogre::AxisAlignedBox box(0, 0, 0, 0, 0, 0);
    return box;
}

Ogre::Real MovableContainer::getBoundingRadius() const { return 0; }

void MovableContainer::_updateRenderQueue(Ogre::RenderQueue*) {}

void MovableContainer::visitRenderables(Ogre::Renderable::Visitor*, bool) {}

void MovableContainer::_notifyMoved()
{
    Ogre::MovableObject::_notifyMoved();
    updateMovables();
}

void MovableContainer::_notifyAttached(Ogre::Node* parent, bool isTagPoint)
{
    // The base call sets the parent node that place reads, so it has to come first.
    Ogre::MovableObject::_notifyAttached(parent, isTagPoint);
    updateMovables();
}

void MovableContainer::updateMovables()
{
    for (Movable* movable : movables)
        place(*movable);
}

void MovableContainer::place(Movable& movable) const
{
    const Ogre::Node* node = getParentNode();
    if (node == nullptr)
    {
        movable.setPlacement(Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE);
        return;
    }
    movable.setPlacement(node->_getDerivedPosition(), node->_getDerivedOrientation(), node->_getDerivedScale());
}

}
