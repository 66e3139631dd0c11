#ifndef KINETAR_ODE_BODYMOVABLE_H
#define KINETAR_ODE_BODYMOVABLE_H

// What a body hangs on its scene node: an invisible movable object of the
// type the graphics module looks for, through which a module that does not
// link this one reaches the body's API object (IDynamicShapeCarrier).

#include <TorvaneApi/Physics.h>

#include <OGRE/OgreMovableObject.h>

namespace Kinetar
{
namespace Ode
{

class CBody;

/// The scene-graph stand-in of one body; no renderables, null bounds.
class CBodyMovable : public Ogre::MovableObject, public TorvaneApi::IDynamicShapeCarrier
{
public:
    /// The stand-in of `body`, which outlives it.
    explicit CBodyMovable(const CBody& theBody);

    /// The body's linked API object, or null while it has none.
    TorvaneApi::IDynamicShape* GetDynamicShape() override;

    /// kDynamicShapeMovableType.
    const Ogre::String& getMovableType() const override;
    /// Null: the stand-in has no extent of its own.
    const Ogre::AxisAlignedBox& getBoundingBox() const override { return Ogre::AxisAlignedBox::BOX_NULL; }
    /// 0: nothing to cull.
    Ogre::Real getBoundingRadius() const override { return 0; }
    /// Nothing to draw.
    void _updateRenderQueue(Ogre::RenderQueue*) override {}
    /// No renderables.
    void visitRenderables(Ogre::Renderable::Visitor*, bool) override {}

private:
    const CBody& body;
};

}
}

#endif
