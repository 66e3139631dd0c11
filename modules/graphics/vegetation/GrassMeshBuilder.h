#ifndef FORESTS_GRASSMESHBUILDER_H
#define FORESTS_GRASSMESHBUILDER_H

// One mesh of every blade one grass layer grows on one page: flat quads,
// crossed quads or sprites, positions relative to the page centre, the
// buffers written once in one pass. Sizes, angles and mirrors are drawn from
// Ogre's random numbers in a fixed order, so a page reseeded the same way
// grows the same mesh.

#include <OGRE/OgreMesh.h>
#include <OGRE/OgreString.h>

#include <cstddef>
#include <vector>

namespace Forests
{

class GrassLayer;
class GrassLoader;
struct PageDescription;

class GrassMeshBuilder
{
public:
    /// A builder for the layer's blades on the page, standing on the
    /// loader's ground heights.
    GrassMeshBuilder(const GrassLayer& layer, const GrassLoader& loader, const PageDescription& page);

    /// The mesh, named `name`, of `count` blades at the (x, z) pairs of
    /// positions; its indices are 32-bit when 16 bits cannot reach every
    /// vertex.
    Ogre::MeshPtr build(const Ogre::String& name, const std::vector<float>& positions, std::size_t count);

    /// The quads a blade of the render technique takes.
    static std::size_t quadsPerBlade(int renderTechnique);

private:
    class Writer;
    struct Blade;

    Blade nextBlade(float x, float z) const;
    void writeQuadBlade(Writer& out, float x, float z);
    void writeCrossBlade(Writer& out, float x, float z);
    void writeSpriteBlade(Writer& out, float x, float z);
    void writeUpright(Writer& out, const Blade& blade, Ogre::Real x1, Ogre::Real z1, Ogre::Real x2, Ogre::Real z2);
    void fillVertices(Ogre::SubMesh* sub, const std::vector<float>& positions, std::size_t count);
    void fillIndices(Ogre::SubMesh* sub, std::size_t quads) const;
    void finish(const Ogre::MeshPtr& mesh) const;

    const GrassLayer& layer;
    const GrassLoader& loader;
    const PageDescription& page;
    float minY;
    float maxY;
};

}

#endif
