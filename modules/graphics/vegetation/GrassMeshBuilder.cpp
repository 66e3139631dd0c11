/*
 * Turns a list of blade positions into one mesh. build creates the mesh, writes the vertices blade
 * by blade straight into a locked buffer, then the indices, and lastly sets the bounds, loads the
 * mesh and names its material; a failure on the way removes the mesh again. The blade writers
 * widen the height range in minY and maxY, which finish reads, so the vertices must come before
 * it. The range is not reset, so a builder serves for one mesh.
 */
#include "graphics/vegetation/GrassMeshBuilder.h"

#include "graphics/vegetation/ColorMap.h"
#include "graphics/vegetation/GrassLayer.h"
#include "graphics/vegetation/GrassLoader.h"
#include "graphics/vegetation/VertexColour.h"

#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreLogManager.h>
#include <OGRE/OgreMath.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreSubMesh.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace Forests
{

/// Appends vertex values to a locked buffer in declaration order.
class GrassMeshBuilder::Writer
{
public:
    // Nothing checks the buffer's end: what the blade writers put has to match the declared
    // elements exactly. The argument's type picks the overload.
    explicit Writer(void* start) : cursor(static_cast<unsigned char*>(start)) {}
    /// Appends one float.
    void put(float value) { append(&value, sizeof value); }
    /// Appends one packed colour.
    void put(Ogre::uint32 value) { append(&value, sizeof value); }

private:
    void append(const void* value, std::size_t size)
    {
        std::memcpy(cursor, value, size);
        cursor += size;
    }
    unsigned char* cursor;
};

/// What one blade draws from the random numbers and the colour map.
struct GrassMeshBuilder::Blade
{
    Ogre::uint32 colour;
    float halfWidth;
    float height;
};

namespace
{

/// What the three render techniques differ in.
struct SGrassTechniqueRow
{
    std::size_t quadsPerBlade;
    bool hasNormal;
};

// The technique number is the index, unchecked, so the rows must follow the enum's order.
// hasNormal also has to agree with what the technique's blade writer puts.
const SGrassTechniqueRow kGrassTechniques[] = {
    { 1, false },  // GRASSTECH_QUAD
    { 2, false },  // GRASSTECH_CROSSQUADS
    { 1, true },   // GRASSTECH_SPRITE: the normal carries the corner's offset
};

/// The most vertices 16-bit indices reach.
const std::size_t kGrassShortIndexVertices = 65536;

// Corners come as two at the top, then two at the bottom, and the triangles share the edge between
// the second and third: quad 1 becomes 4, 6, 5 and 5, 6, 7.
template <class Index>
void writeGrassIndices(void* start, std::size_t quads)
{
    Index* out = static_cast<Index*>(start);
    for (std::size_t q = 0; q < quads; ++q)
    {
        const Index base = static_cast<Index>(q * 4);
        const Index quad[6] = { base, Index(base + 2), Index(base + 1), Index(base + 1), Index(base + 2),
                                Index(base + 3) };
        std::memcpy(out, quad, sizeof quad);
        out += 6;
    }
}

/// Lowers the log detail while manual meshes load: Ogre warns about every
/// manual resource without a loader, and grass makes one per layer and page.
class GrassQuietLog
{
public:
    GrassQuietLog() : log(Ogre::LogManager::getSingletonPtr() ? Ogre::LogManager::getSingleton().getDefaultLog() : nullptr)
    {
        if (log != nullptr)
        {
            previous = log->getLogDetail();
            log->setLogDetail(static_cast<Ogre::LoggingLevel>(0));
        }
    }
    // Runs on a throw from the load too, so the log does not stay quiet.
    ~GrassQuietLog()
    {
        if (log != nullptr)
            log->setLogDetail(previous);
    }
    GrassQuietLog(const GrassQuietLog&) = delete;
    GrassQuietLog& operator=(const GrassQuietLog&) = delete;

private:
    Ogre::Log* log;
    Ogre::LoggingLevel previous = Ogre::LL_NORMAL;
};

}

// The height range starts inverted, so the first blade sets both ends. The layer, loader and page
// are held by reference and must outlive the builder.
GrassMeshBuilder::GrassMeshBuilder(const GrassLayer& grassLayer, const GrassLoader& grassLoader,
                                   const PageDescription& grassPage)
    : layer(grassLayer), loader(grassLoader), page(grassPage), minY(std::numeric_limits<float>::infinity()),
      maxY(-std::numeric_limits<float>::infinity())
{
}

std::size_t GrassMeshBuilder::quadsPerBlade(int renderTechnique)
{
    return kGrassTechniques[renderTechnique].quadsPerBlade;
}

Ogre::MeshPtr GrassMeshBuilder::build(const Ogre::String& name, const std::vector<float>& positions,
                                      std::size_t count)
{
    Ogre::MeshPtr mesh =
        Ogre::MeshManager::getSingleton().createManual(name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    try
    {
        Ogre::SubMesh* sub = mesh->createSubMesh();
        sub->useSharedVertices = false;
        fillVertices(sub, positions, count);
        fillIndices(sub, count * quadsPerBlade(layer.getRenderTechnique()));
        finish(mesh);
        sub->setMaterialName(layer.getMaterial()->getName());
    }
    catch (...)
    {
        Ogre::MeshManager::getSingleton().remove(mesh);
        throw;
    }
    return mesh;
}

void GrassMeshBuilder::fillVertices(Ogre::SubMesh* sub, const std::vector<float>& positions, std::size_t count)
{
    const SGrassTechniqueRow& row = kGrassTechniques[layer.getRenderTechnique()];
    sub->vertexData = OGRE_NEW Ogre::VertexData();
    sub->vertexData->vertexStart = 0;
    sub->vertexData->vertexCount = count * row.quadsPerBlade * 4;

    Ogre::VertexDeclaration* declaration = sub->vertexData->vertexDeclaration;
    size_t offset = declaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION).getSize();
    if (row.hasNormal)
        offset += declaration->addElement(0, offset, Ogre::VET_FLOAT4, Ogre::VES_NORMAL).getSize();
    offset += declaration->addElement(0, offset, vertexColourType(), Ogre::VES_DIFFUSE).getSize();
    offset += declaration->addElement(0, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES).getSize();

    // By now offset is the size of a whole vertex: 12 + 4 + 8 = 24 bytes for quads, and 16 more
    // for a sprite's normal, 40 together.
    Ogre::HardwareVertexBufferSharedPtr buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        offset, sub->vertexData->vertexCount, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
    sub->vertexData->vertexBufferBinding->setBinding(0, buffer);

    Writer out(buffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    for (std::size_t i = 0; i < count; ++i)
    {
        const float x = positions[2 * i], z = positions[2 * i + 1];
        switch (layer.getRenderTechnique())
        {
        case GRASSTECH_CROSSQUADS: writeCrossBlade(out, x, z); break;
        case GRASSTECH_SPRITE: writeSpriteBlade(out, x, z); break;
        default: writeQuadBlade(out, x, z); break;
        }
    }
    buffer->unlock();
}

// Writes six indices a quad. 16384 quads end at vertex 65535, the last one a 16-bit index can
// name, so they still fit; one more quad switches to 32 bits.
void GrassMeshBuilder::fillIndices(Ogre::SubMesh* sub, std::size_t quads) const
{
    // Past 16384 quads 16-bit indices would wrap onto earlier vertices.
    const bool wide = quads * 4 > kGrassShortIndexVertices;
    Ogre::HardwareIndexBufferSharedPtr buffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        wide ? Ogre::HardwareIndexBuffer::IT_32BIT : Ogre::HardwareIndexBuffer::IT_16BIT, quads * 6,
        Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    sub->indexData->indexBuffer = buffer;
    sub->indexData->indexStart = 0;
    sub->indexData->indexCount = quads * 6;
    void* start = buffer->lock(Ogre::HardwareBuffer::HBL_DISCARD);
    if (wide)
        writeGrassIndices<Ogre::uint32>(start, quads);
    else
        writeGrassIndices<Ogre::uint16>(start, quads);
    buffer->unlock();
}

void GrassMeshBuilder::finish(const Ogre::MeshPtr& mesh) const
{
    const Ogre::Real cx = page.centerPoint.x, cz = page.centerPoint.z;
    // x and z are made relative to the centre like the vertices, while heights stay as they are: a
    // page from 0 to 100 centred on 50 spans -50 to 50.
    const Ogre::AxisAlignedBox bounds(page.bounds.left - cx, minY, page.bounds.top - cz, page.bounds.right - cx, maxY,
                                      page.bounds.bottom - cz);
    mesh->_setBounds(bounds, true);
    mesh->_setBoundingSphereRadius((bounds.getMaximum() - bounds.getMinimum()).length() * 0.5f);
    GrassQuietLog quiet;
    mesh->load();
}

GrassMeshBuilder::Blade GrassMeshBuilder::nextBlade(float x, float z) const
{
    Blade blade;
    const ColorMap* colorMap = layer.getColorMap();
    blade.colour = colorMap != nullptr ? colorMap->getColorAt(x, z, layer.getMapBounds()) : 0xFFFFFFFF;
    // One number for both, so blades keep their proportions.
    const float r = Ogre::Math::UnitRandom();
    // Widths 1 to 3 and heights 2 to 4 with r at 0.5 give a half width of 1 and a height of 3.
    blade.halfWidth = (layer.getMinWidth() + r * (layer.getMaxWidth() - layer.getMinWidth())) * 0.5f;
    blade.height = layer.getMinHeight() + r * (layer.getMaxHeight() - layer.getMinHeight());
    return blade;
}

// The position is the middle of the blade's foot, and the angle turns the blade about it: at angle
// 0 it runs along x. The size is drawn before the angle, and swapping them would change what a
// seed grows.
void GrassMeshBuilder::writeQuadBlade(Writer& out, float x, float z)
{
    const Blade blade = nextBlade(x, z);
    const Ogre::Real angle = Ogre::Math::RangeRandom(0, Ogre::Math::TWO_PI);
    const Ogre::Real dx = std::cos(angle) * blade.halfWidth, dz = std::sin(angle) * blade.halfWidth;
    writeUpright(out, blade, x - dx, z - dz, x + dx, z + dz);
}

void GrassMeshBuilder::writeCrossBlade(Writer& out, float x, float z)
{
    const Blade blade = nextBlade(x, z);
    const Ogre::Real angle = Ogre::Math::RangeRandom(0, Ogre::Math::TWO_PI);
    const Ogre::Real dx = std::cos(angle) * blade.halfWidth, dz = std::sin(angle) * blade.halfWidth;
    writeUpright(out, blade, x - dx, z - dz, x + dx, z + dz);
    // The second quad uses (-dz, dx), a right angle from (dx, dz): at angle 0 the first runs along
    // x and this one along z. They share one size and colour, but each is tested for slope on its
    // own.
    writeUpright(out, blade, x + dz, z - dx, x - dz, z + dx);
}

// Each foot corner stands on its own ground height and the top edge runs parallel to the foot, so
// a blade on a slope is sheared and not tilted.
void GrassMeshBuilder::writeUpright(Writer& out, const Blade& blade, Ogre::Real x1, Ogre::Real z1, Ogre::Real x2,
                                    Ogre::Real z2)
{
    float y1 = 0, y2 = 0;
    if (loader.getHeightFunction() != nullptr)
    {
        y1 = loader.getHeightAt(x1, z1);
        y2 = loader.getHeightAt(x2, z2);
        // Too steep to stand on: the blade collapses to a line and draws nothing.
        if (std::fabs(y1 - y2) / (2 * blade.halfWidth) > layer.getMaxSlope())
        {
            // Flattened rather than skipped, because the vertex and index counts are already
            // fixed. With a width of 1 and feet at 0 and 1.5 the slope is 1.5, which a limit of 1
            // refuses.
            x2 = x1;
            z2 = z1;
            y2 = y1;
        }
    }
    const Ogre::Real cx = page.centerPoint.x, cz = page.centerPoint.z;
    // This order is the one writeGrassIndices relies on; the second texture coordinate is 0 at the
    // tip and 1 on the ground.
    const float corners[4][5] = { { x1, y1 + blade.height, z1, 0, 0 },
                                  { x2, y2 + blade.height, z2, 1, 0 },
                                  { x1, y1, z1, 0, 1 },
                                  { x2, y2, z2, 1, 1 } };
    for (const auto& corner : corners)
    {
        out.put(corner[0] - cx);
        out.put(corner[1]);
        out.put(corner[2] - cz);
        out.put(blade.colour);
        out.put(corner[3]);
        out.put(corner[4]);
    }
    minY = std::min({ minY, y1, y2 });
    maxY = std::max({ maxY, y1 + blade.height, y2 + blade.height });
}

// The four corners take the same root position, and the normal holds each one's offset from it,
// sideways and up. Sprites have no slope test, and the mirror is drawn after the size.
void GrassMeshBuilder::writeSpriteBlade(Writer& out, float x, float z)
{
    const float y = loader.getHeightAt(x, z);
    const Blade blade = nextBlade(x, z);
    // A random mirror, so neighbouring sprites do not all look alike.
    const bool straight = Ogre::Math::UnitRandom() > 0.5f;
    const float u0 = straight ? 0.0f : 1.0f, u1 = straight ? 1.0f : 0.0f;
    const float shape[4][4] = { { -blade.halfWidth, blade.height, u0, 0 },
                                { blade.halfWidth, blade.height, u1, 0 },
                                { -blade.halfWidth, 0, u0, 1 },
                                { blade.halfWidth, 0, u1, 1 } };
    for (const auto& corner : shape)
    {
        out.put(x - page.centerPoint.x);
        out.put(y);
        out.put(z - page.centerPoint.z);
        out.put(corner[0]);
        out.put(corner[1]);
        // The normal is declared with four floats, so two zeros fill it up; without them the
        // colour would land in the wrong place.
        out.put(0.0f);
        out.put(0.0f);
        out.put(blade.colour);
        out.put(corner[2]);
        out.put(corner[3]);
    }
    minY = std::min(minY, y);
    maxY = std::max(maxY, y + blade.height);
}

}
