#ifndef KINETAR_ODE_TRIANGLEMESHGEOMETRY_H
#define KINETAR_ODE_TRIANGLEMESHGEOMETRY_H

#include "physics/ode/Geometry.h"

#include <cstdint>
#include <vector>

namespace Kinetar
{
namespace Ode
{
namespace Detail
{

/// A triangle mesh's arrays and ODE's data over them; a base, so that they
/// exist before the ODE geometry that reads them and go after it.
struct STriangleMeshArrays
{
    STriangleMeshArrays(const std::vector<Ogre::Vector3>& vertices, std::vector<dTriIndex> indices);
    ~STriangleMeshArrays();
    STriangleMeshArrays(const STriangleMeshArrays&) = delete;
    STriangleMeshArrays& operator=(const STriangleMeshArrays&) = delete;

    std::vector<dReal> vertices;
    std::vector<dTriIndex> indices;
    dTriMeshDataID data;
};

}

/// A triangle mesh. ODE reads the vertex and index arrays while it collides,
/// so the geometry keeps its own copies for as long as it lives.
class CTriangleMeshGeometry : private Detail::STriangleMeshArrays, public CGeometry
{
public:
    /// A mesh of the given vertices and triangles (three indices each, from
    /// 16-bit index data) in `space` (null: none).
    CTriangleMeshGeometry(const std::vector<Ogre::Vector3>& theVertices, const std::vector<std::uint16_t>& theIndices,
                          dSpaceID space = nullptr);
    /// The same from 32-bit index data.
    CTriangleMeshGeometry(const std::vector<Ogre::Vector3>& theVertices, const std::vector<std::uint32_t>& theIndices,
                          dSpaceID space = nullptr);

    /// The number of vertices.
    std::size_t GetVertexCount() const { return vertices.size() / 3; }
    /// The number of indices (three per triangle).
    std::size_t GetIndexCount() const { return indices.size(); }

protected:
    /// Outline: every triangle's three edges.
    void AppendLocalOutline(std::vector<Ogre::Vector3>& lines) const override;
};

}
}

#endif
