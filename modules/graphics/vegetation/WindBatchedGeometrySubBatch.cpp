/*
 * Merges the queued meshes of one group into common buffers and adds to each vertex the values for
 * the wind program. The build extends the vertex declaration first, since beginBuild hands out
 * targets that already include the added elements; then it writes each queued mesh in turn and
 * ends with endBuild. The targets' data pointers and the index pointer carry the write position
 * from one mesh to the next, so vertices and indices must be written in the same mesh order.
 */
#include "graphics/vegetation/WindBatchedGeometrySubBatch.h"

#include "graphics/vegetation/PagedGeometry.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreSubMesh.h>

#include <cstring>

namespace Forests
{

namespace
{

unsigned short countTexCoords(const Ogre::VertexDeclaration& decl)
{
    unsigned short count = 0;
    for (const Ogre::VertexElement& element : decl.getElements())
        if (element.getSemantic() == Ogre::VES_TEXTURE_COORDINATES)
            ++count;
    return count;
}

void writeFloat4(std::uint8_t* dest, float x, float y, float z, float w)
{
    const float values[4] = { x, y, z, w };
    std::memcpy(dest, values, sizeof values);
}

}  // namespace

WindBatchedGeometry::WindSubBatch::WindSubBatch(WindBatchedGeometry* theParent, Ogre::SubEntity* ent)
    : SubBatch(theParent, ent)
{
}

void WindBatchedGeometry::WindSubBatch::build()
{
    Ogre::VertexDeclaration* decl = vertexData->vertexDeclaration;
    // The count serves as the first free coordinate index, which holds while the mesh numbers its
    // sets from 0 without gaps: with one set, the params get index 1 and the origin index 2.
    const unsigned short params = countTexCoords(*decl);
    const std::size_t buffers = vertexData->vertexBufferBinding->getBufferCount();
    if (buffers > 0)
    {
        const auto last = static_cast<unsigned short>(buffers - 1);
        decl->addElement(last, decl->getVertexSize(0), Ogre::VET_FLOAT4, Ogre::VES_TEXTURE_COORDINATES, params);
        decl->addElement(last, decl->getVertexSize(0), Ogre::VET_FLOAT4, Ogre::VES_TEXTURE_COORDINATES,
                         static_cast<unsigned short>(params + 1));
    }
    std::vector<Target> targets;
    void* indices = beginBuild(targets);
    std::uint32_t indexOffset = 0;
    for (const QueuedMesh& queued : meshQueue)
    {
        writeWindVertices(queued, targets, params);
        indices = writeIndices(queued, indices, indexOffset);
        // A mesh's indices count from its own first vertex, so they need shifting by the vertices
        // written before it: after meshes of 100 and 50 vertices, the third is shifted by 150.
        indexOffset += static_cast<std::uint32_t>(queued.mesh->vertexData->vertexCount);
    }
    endBuild(targets);
}

void WindBatchedGeometry::WindSubBatch::writeWindVertices(const QueuedMesh& queued, std::vector<Target>& targets,
                                                         unsigned short params) const
{
    const Ogre::VertexData& source = *queued.mesh->vertexData;
    const std::size_t count = source.vertexCount;
    const std::size_t buffers = source.vertexBufferBinding->getBufferCount();
    const Ogre::VertexDeclaration& decl = *vertexData->vertexDeclaration;
    const Ogre::VertexElement* paramsElement = decl.findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES, params);
    const Ogre::VertexElement* originElement =
        decl.findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES, static_cast<unsigned short>(params + 1));

    const PagedGeometry* geom = static_cast<const WindBatchedGeometry*>(parent)->getGeom();
    const Ogre::String& name = queued.entity->getName();
    const float factorX = geom != nullptr ? geom->getCustomParam(name, "windFactorX", 0) : 0;
    const float factorY = geom != nullptr ? geom->getCustomParam(name, "windFactorY", 0) : 0;
    // A flat entity has no height to be relative to: it does not sway along x.
    const float height = queued.entity->getBoundingBox().getMaximum().y;
    const float heightScale = height != 0 ? 1 / height : 0;

    // Kept across the buffers, because the position may lie in an earlier buffer than the last
    // one, where the params are written.
    std::vector<Ogre::Vector2> offsets(count, Ogre::Vector2::ZERO);
    std::vector<std::uint8_t> scratch;
    for (std::size_t i = 0; i < targets.size(); ++i)
    {
        Target& target = targets[i];
        if (i >= buffers)
        {
            // A buffer beyond the mesh's own has no source data to read, so just the colours are
            // filled in.
            writeColours(queued, target);
            continue;
        }
        // The mesh's own elements; the added two are written below.
        Ogre::VertexDeclaration::VertexElementList elements;
        bool hasPosition = false;
        std::size_t positionOffset = 0;
        for (const Ogre::VertexElement& element : target.elements)
        {
            // Indices from params up exist only in the merged declaration; the source vertex has
            // no bytes for them.
            if (element.getSemantic() == Ogre::VES_TEXTURE_COORDINATES && element.getIndex() >= params)
                continue;
            elements.push_back(element);
            if (element.getSemantic() == Ogre::VES_POSITION)
            {
                hasPosition = true;
                positionOffset = element.getOffset();
            }
        }
        const Ogre::HardwareVertexBufferSharedPtr& buffer =
            source.vertexBufferBinding->getBuffer(static_cast<unsigned short>(i));
        const std::size_t size = buffer->getVertexSize();
        const std::size_t destSize = target.buffer->getVertexSize();
        scratch.resize(count * size);
        buffer->readData(source.vertexStart * size, scratch.size(), scratch.data());
        const bool last = i + 1 == buffers && paramsElement != nullptr && originElement != nullptr;
        // The target pointer moves on with every vertex and ends behind this mesh, where the next
        // queued mesh begins.
        for (std::size_t v = 0; v < count; ++v, target.data += destSize)
        {
            const std::uint8_t* from = &scratch[v * size];
            if (hasPosition)
            {
                float xyz[3];
                std::memcpy(xyz, from + positionOffset, sizeof xyz);
                // Scaled, then turned, but not moved: the result is relative to the entity's
                // origin.
                const Ogre::Vector3 turned = queued.orientation * (Ogre::Vector3(xyz[0], xyz[1], xyz[2]) * queued.scale);
                offsets[v] = Ogre::Vector2(turned.x, turned.y);
            }
            convertVertex(queued, elements, from, target.data);
            if (!last)
                continue;
            // The height is the entity's unscaled top: with a top at 4, a vertex at turned height
            // 2 gets 0.5, and an upright tree queued at scale 2 reaches 2 at its top.
            writeFloat4(target.data + paramsElement->getOffset(), offsets[v].x, offsets[v].y * heightScale, factorX,
                        factorY);
            writeFloat4(target.data + originElement->getOffset(), queued.position.x, queued.position.y,
                        queued.position.z, 0);
        }
    }
}

}  // namespace Forests
