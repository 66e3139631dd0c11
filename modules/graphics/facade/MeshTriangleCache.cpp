/*
 * Keeps the untransformed triangles of meshes so that the hardware buffers are locked only when a
 * mesh is new or changed. Get builds a cheap fingerprint of the mesh (state count, buffer
 * addresses, ranges), compares it with the one stored beside the kept geometry, and calls Read
 * again on a difference. PlaceMesh and PlaceSubMesh then turn that local geometry into placed
 * triangles without touching a buffer. Get reuses the probe member and may change the table, so
 * calls on one cache must not overlap.
 */
#include "graphics/facade/MeshTriangleCache.h"

#include <OGRE/OgreHardwareIndexBuffer.h>
#include <OGRE/OgreHardwareVertexBuffer.h>
#include <OGRE/OgreSubMesh.h>

#include <algorithm>
#include <iterator>

namespace Prismane
{

namespace
{

/// The positions of the vertex data's range: three floats of the position
/// element per vertex, read from the buffer bound at the element's source.
std::vector<Ogre::Vector3> ReadPositions(const Ogre::VertexData* data)
{
    std::vector<Ogre::Vector3> positions;
    if (data == nullptr || data->vertexCount == 0)
        return positions;
    // Filled with zeros at full length first, so vertex data without a position element still
    // gives one entry per vertex and indices into it stay in range.
    positions.resize(data->vertexCount, Ogre::Vector3::ZERO);
    const Ogre::VertexElement* element = data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    if (element == nullptr)
        return positions;
    const Ogre::HardwareVertexBufferSharedPtr& buffer = data->vertexBufferBinding->getBuffer(element->getSource());
    const std::size_t stride = buffer->getVertexSize();
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    // vertexStart counts vertices, so it is scaled to bytes: start 10 with a stride of 32 begins
    // 320 bytes in.
    auto* vertex = static_cast<unsigned char*>(lock.pData) + data->vertexStart * stride;
    for (Ogre::Vector3& position : positions)
    {
        float* floats = nullptr;
        element->baseVertexPointerToElement(vertex, &floats);
        position = Ogre::Vector3(floats[0], floats[1], floats[2]);
        vertex += stride;
    }
    return positions;
}

/// The index range of the sub-mesh, 16- or 32-bit as stored, whole triangles only.
std::vector<Ogre::uint32> ReadIndices(const Ogre::IndexData* data)
{
    std::vector<Ogre::uint32> indices;
    if (data == nullptr || !data->indexBuffer)
        return indices;
    // Integer division drops an incomplete last triangle: 100 indices become 99.
    const std::size_t count = data->indexCount / 3 * 3;
    indices.reserve(count);
    const Ogre::HardwareIndexBufferSharedPtr& buffer = data->indexBuffer;
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    if (buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT)
    {
        // The cast comes before the addition because indexStart counts indices, not bytes.
        const auto* first = static_cast<const Ogre::uint32*>(lock.pData) + data->indexStart;
        indices.assign(first, first + count);
    }
    else
    {
        const auto* first = static_cast<const Ogre::uint16*>(lock.pData) + data->indexStart;
        // The 16-bit indices are widened to 32 bits here, so later code handles one index type.
        indices.assign(first, first + count);
    }
    return indices;
}

void PlaceVertices(const std::vector<Ogre::Vector3>& local, const SPlacement& placement,
                   std::vector<Ogre::Vector3>& out)
{
    for (const Ogre::Vector3& vertex : local)
        out.push_back(placement(vertex));
}

void AppendIndices(const std::vector<Ogre::uint32>& indices, Ogre::uint32 offset, std::vector<Ogre::uint32>& out)
{
    for (Ogre::uint32 index : indices)
        out.push_back(index + offset);
}

using HeldBuffers = std::vector<std::weak_ptr<Ogre::HardwareBuffer>>;

void AddBuffer(const std::shared_ptr<Ogre::HardwareBuffer>& buffer, std::vector<const Ogre::HardwareBuffer*>& buffers,
               HeldBuffers* held)
{
    buffers.push_back(buffer.get());
    if (held != nullptr)
        held->push_back(buffer);
}

/// The position buffer and range of the vertex data.
void AddVertexSource(const Ogre::VertexData* data, std::vector<const Ogre::HardwareBuffer*>& buffers,
                     std::vector<std::size_t>& ranges, HeldBuffers* held)
{
    if (data == nullptr)
    {
        // The leading 0 or 1 tells absent vertex data from present data in the flat list. A range
        // of 24 vertices from 0 with element offset 0 is stored as 1, 0, 24, 0.
        ranges.push_back(0);
        return;
    }
    const Ogre::VertexElement* element = data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    if (element != nullptr && data->vertexBufferBinding->isBufferBound(element->getSource()))
        AddBuffer(data->vertexBufferBinding->getBuffer(element->getSource()), buffers, held);
    ranges.insert(ranges.end(), {1, data->vertexStart, data->vertexCount, element ? element->getOffset() : 0});
}

}

void PlaceMesh(const SLocalMesh& mesh, const SPlacement& placement, SPlacedTriangles& out)
{
    out.vertices.clear();
    out.indices.clear();
    bool sharedPlaced = false;
    Ogre::uint32 sharedOffset = 0;
    for (const SLocalSubMesh& sub : mesh.subMeshes)
    {
        // Taken before this sub-mesh adds its vertices, so it is where they will begin. Example:
        // sub-meshes 0 and 2 use 4 shared vertices and sub-mesh 1 has 3 of its own. Their indices
        // are shifted by 0, 0 and 4 in the order 0, 2, 1, because sub-mesh 2 goes back to
        // sharedOffset.
        const auto offset = static_cast<Ogre::uint32>(out.vertices.size());
        if (sub.usesShared)
        {
            if (!sharedPlaced)
            {
                sharedOffset = offset;
                sharedPlaced = true;
                PlaceVertices(mesh.sharedVertices, placement, out.vertices);
            }
            AppendIndices(sub.indices, sharedOffset, out.indices);
        }
        else
        {
            PlaceVertices(sub.vertices, placement, out.vertices);
            AppendIndices(sub.indices, offset, out.indices);
        }
    }
}

void PlaceSubMesh(const SLocalMesh& mesh, std::size_t index, const SPlacement& placement, bool& sharedAdded,
                  SPlacedTriangles& out)
{
    // Cleared even when nothing is placed below: a later sub-mesh on the shared vertices returns
    // with no vertices, and its indices refer to those the caller received earlier.
    out.vertices.clear();
    // An index past the last sub-mesh makes at throw std::out_of_range.
    const SLocalSubMesh& sub = mesh.subMeshes.at(index);
    if (!sub.usesShared)
        PlaceVertices(sub.vertices, placement, out.vertices);
    else if (!sharedAdded)
    {
        PlaceVertices(mesh.sharedVertices, placement, out.vertices);
        sharedAdded = true;
    }
    out.indices = sub.indices;
}

bool CMeshTriangleCache::SSource::operator==(const SSource& other) const
{
    return stateCount == other.stateCount && buffers == other.buffers && ranges == other.ranges;
}

// Clears the source but only appends to held, so the caller empties held beforehand. With held
// null, as for the probe, no weak references are made.
void CMeshTriangleCache::SourceOf(const Ogre::Mesh& mesh, SSource& source, HeldBuffers* held)
{
    source.stateCount = mesh.getStateCount();
    source.buffers.clear();
    source.ranges.clear();
    AddVertexSource(mesh.sharedVertexData, source.buffers, source.ranges, held);
    for (const Ogre::SubMesh* sub : mesh.getSubMeshes())
    {
        source.ranges.push_back(sub->useSharedVertices ? 1 : 0);
        if (!sub->useSharedVertices)
            AddVertexSource(sub->vertexData, source.buffers, source.ranges, held);
        const Ogre::IndexData* indices = sub->indexData;
        if (indices != nullptr && indices->indexBuffer)
        {
            AddBuffer(indices->indexBuffer, source.buffers, held);
            source.ranges.insert(source.ranges.end(), {indices->indexStart, indices->indexCount});
        }
        else
            source.ranges.push_back(0);
    }
}

SLocalMesh CMeshTriangleCache::Read(const Ogre::Mesh& mesh)
{
    SLocalMesh local;
    local.sharedVertices = ReadPositions(mesh.sharedVertexData);
    for (const Ogre::SubMesh* sub : mesh.getSubMeshes())
    {
        SLocalSubMesh part;
        part.usesShared = sub->useSharedVertices;
        if (!part.usesShared)
            part.vertices = ReadPositions(sub->vertexData);
        part.indices = ReadIndices(sub->indexData);
        local.subMeshes.push_back(std::move(part));
    }
    return local;
}

const SLocalMesh& CMeshTriangleCache::Get(const Ogre::MeshPtr& mesh)
{
    SourceOf(*mesh, probe, nullptr);
    // For a mesh not seen before this inserts an empty entry, whose expired weak pointer makes the
    // comparison below fail and so forces a read.
    SEntry& entry = entries[mesh.get()];
    // Owner comparison: no reference count is touched on the way.
    const bool same = !entry.mesh.owner_before(mesh) && !mesh.owner_before(entry.mesh) && !entry.mesh.expired();
    // Buffers still alive at the addresses read are the buffers read; one
    // gone may have left its address to a newcomer.
    const bool buffersAlive = std::none_of(entry.held.begin(), entry.held.end(),
                                           [](const std::weak_ptr<Ogre::HardwareBuffer>& held) { return held.expired(); });
    if (!same || !buffersAlive || !(entry.source == probe))
    {
        entry.mesh = mesh;
        entry.held.clear();
        SourceOf(*mesh, entry.source, &entry.held);
        entry.local = Read(*mesh);
        // Must follow the assignment of entry.mesh: an entry still without a live mesh would be
        // erased by the sweep, leaving the returned reference dangling. Erasing other entries does
        // not move this one.
        Sweep();
    }
    return entry.local;
}

void CMeshTriangleCache::Sweep()
{
    if (entries.size() < sweepAt)
        return;
    for (auto it = entries.begin(); it != entries.end();)
        it = it->second.mesh.expired() ? entries.erase(it) : std::next(it);
    // Doubling the surviving size keeps sweeps rare as the table grows: 44 survivors set the next
    // sweep at 88 entries, while 10 set it at the minimum of 64.
    sweepAt = std::max<std::size_t>(64, entries.size() * 2);
}

}
