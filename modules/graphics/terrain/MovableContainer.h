#ifndef ET_MOVABLECONTAINER_H
#define ET_MOVABLECONTAINER_H

// An Ogre movable object that draws nothing and carries kit objects along:
// attached to a node, it gives each listed Movable the node's world
// placement; detached, the identity placement.

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgreMovableObject.h>

#include <vector>

namespace ET
{

class Movable;

class MovableContainer : public Ogre::MovableObject
{
public:
    /// An empty container of the given Ogre name.
    explicit MovableContainer(const Ogre::String& name);
    /// Leaves every listed movable without a container.
    ~MovableContainer() override;

    /// Lists the movable (leaving its old container) and places it.
    void addMovable(Movable* movable);
    /// Drops a listed movable and clears its container; others are ignored.
    void removeMovable(Movable* movable);

    /// "ET::MovableContainer".
    const Ogre::String& getMovableType() const override;
    /// One shared box with every bound 0.
    const Ogre::AxisAlignedBox& getBoundingBox() const override;
    /// 0.
    Ogre::Real getBoundingRadius() const override;
    /// Adds nothing: there is nothing to draw.
    void _updateRenderQueue(Ogre::RenderQueue* queue) override;
    /// Visits nothing: there are no renderables.
    void visitRenderables(Ogre::Renderable::Visitor* visitor, bool debugRenderables = false) override;
    /// Moves the listed movables along.
    void _notifyMoved() override;
    /// Attaches as usual, then moves the listed movables along.
    void _notifyAttached(Ogre::Node* parent, bool isTagPoint = false) override;

private:
    /// Gives every listed movable the parent node's world placement, or the
    /// identity one when detached.
    void updateMovables();
    void place(Movable& movable) const;

    std::vector<Movable*> movables;
};

}

#endif
