/*
 * Copies vertices and indices into flat arrays, checks the indices, and has ODE build its mesh
 * over those arrays. Both constructors convert their indices to ODE's index type and then share
 * one path: flatten, check, build the data, create the geom. The outline reads the same stored
 * arrays.
 */
#include "physics/ode/TriangleMeshGeometry.h"

#include "physics/ode/DebugOutline.h"

#include <OGRE/OgreMath.h>

#include <stdexcept>

namespace Kinetar
{
namespace Ode
{

namespace
{

template <class I>
std::vector<dTriIndex> Widened(const std::vector<I>& indices)
{
    return std::vector<dTriIndex>(indices.begin(), indices.end());
}

std::vector<dTriIndex> Checked(std::vector<dTriIndex> indices, std::size_t vertexCount)
{
    if (indices.empty() || indices.size() % 3 != 0)
        throw std::invalid_argument("A triangle mesh needs three indices per triangle and at least one triangle");
    // With 8 vertices the valid indices are 0 to 7. The outline uses them unchecked to address the
    // vertex array, so a bad one has to be stopped here.
    for (dTriIndex index : indices)
        if (index >= vertexCount)
            throw std::invalid_argument("A triangle mesh index refers past its vertices");
    return indices;
}

std::vector<dReal> Flattened(const std::vector<Ogre::Vector3>& vertices)
{
    std::vector<dReal> flat;
    flat.reserve(vertices.size() * 3);
    for (const Ogre::Vector3& vertex : vertices)
        flat.insert(flat.end(), {vertex.x, vertex.y, vertex.z});
    return flat;
}

}

namespace Detail
{

// Members are initialised in declaration order, so a throw from Checked comes before ODE's data
// exists and leaves nothing to destroy.
STriangleMeshArrays::STriangleMeshArrays(const std::vector<Ogre::Vector3>& source, std::vector<dTriIndex> triangles)
    : vertices(Flattened(source)), indices(Checked(std::move(triangles), source.size())),
      data(dGeomTriMeshDataCreate())
{
    // ODE keeps these pointers instead of copying, so neither vector may be resized afterwards.
    // The last count is of indices, not triangles: two triangles pass 6.
    dGeomTriMeshDataBuildDouble(data, vertices.data(), 3 * sizeof(dReal), static_cast<int>(source.size()),
                                indices.data(), static_cast<int>(indices.size()), 3 * sizeof(dTriIndex));
}

STriangleMeshArrays::~STriangleMeshArrays()
{
    dGeomTriMeshDataDestroy(data);
}

}

CTriangleMeshGeometry::CTriangleMeshGeometry(const std::vector<Ogre::Vector3>& theVertices,
                                             const std::vector<std::uint16_t>& theIndices, dSpaceID space)
    : STriangleMeshArrays(theVertices, Widened(theIndices)),
      CGeometry(dCreateTriMesh(space, data, nullptr, nullptr, nullptr))
{
}

CTriangleMeshGeometry::CTriangleMeshGeometry(const std::vector<Ogre::Vector3>& theVertices,
                                             const std::vector<std::uint32_t>& theIndices, dSpaceID space)
    : STriangleMeshArrays(theVertices, Widened(theIndices)),
      CGeometry(dCreateTriMesh(space, data, nullptr, nullptr, nullptr))
{
}

void CTriangleMeshGeometry::AppendLocalOutline(std::vector<Ogre::Vector3>& lines) const
{
    const auto vertex = [&](dTriIndex i) {
        // Undoes Flattened: vertex 2 sits at elements 6, 7 and 8.
        return Ogre::Vector3(static_cast<Ogre::Real>(vertices[3 * i]), static_cast<Ogre::Real>(vertices[3 * i + 1]),
                             static_cast<Ogre::Real>(vertices[3 * i + 2]));
    };
    // The modulo closes each triangle with edges 0-1, 1-2 and 2-0; an edge shared by two triangles
    // is added twice.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3)
        for (std::size_t k = 0; k < 3; ++k)
            DebugOutline::AddSegment(lines, vertex(indices[t + k]), vertex(indices[t + (k + 1) % 3]));
}

}
}
