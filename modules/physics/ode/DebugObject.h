#ifndef KINETAR_ODE_DEBUGOBJECT_H
#define KINETAR_ODE_DEBUGOBJECT_H

// How a geometry's debug outline reaches the screen. The ODE layer knows the
// shapes; the drawer, given by the module, knows where lines are drawn. A
// geometry owns its outline, so the outline goes with the geometry.

#include <OGRE/OgreVector.h>

#include <memory>
#include <vector>

namespace Kinetar
{
namespace Ode
{

class CGeometry;

/// The outline of one geometry as the drawer shows it.
class IDebugObject
{
public:
    virtual ~IDebugObject() = default;
};

/// Makes outlines and draws them.
class IDebugDrawer
{
public:
    virtual ~IDebugDrawer() = default;
    /// A new outline of `geometry`, which owns it and outlives it.
    virtual std::unique_ptr<IDebugObject> CreateObject(const CGeometry& geometry) = 0;
    /// The world's switch for every geometry's outline changed.
    virtual void ShowGeometriesChanged(bool show) = 0;
    /// Draws every outline at its geometry's pose, and the contacts; the
    /// world's synchronise calls it, under the render section.
    virtual void Redraw() = 0;
};

}
}

#endif
