#ifndef KINETAR_ODE_BOXGEOMETRY_H
#define KINETAR_ODE_BOXGEOMETRY_H

#include "physics/ode/Geometry.h"

namespace Kinetar
{
namespace Ode
{

/// A box centred on its position.
class CBoxGeometry : public CGeometry
{
public:
    /// A box of the given edge lengths in `space` (null: none).
    explicit CBoxGeometry(const Ogre::Vector3& size, dSpaceID space = nullptr);

    /// Changes the edge lengths.
    void SetSize(const Ogre::Vector3& size);
    /// The edge lengths.
    Ogre::Vector3 GetSize() const;

protected:
    /// Outline: its 12 edges.
    void AppendLocalOutline(std::vector<Ogre::Vector3>& lines) const override;
};

}
}

#endif
