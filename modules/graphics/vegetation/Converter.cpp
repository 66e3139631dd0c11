/*
 * Splits a mesh's shared vertices into a private set for each sub mesh that uses them. The sub
 * mesh's indices are read into memory and numbered by first use, the vertices they name are copied
 * in that new order, and the indices are rewritten to match. One VertexIndexMap carries the
 * numbering through all three steps, so that vertices and indices agree. The shared data is
 * deleted after the last sub mesh has been served.
 */
#include "graphics/vegetation/Converter.h"

#include <OGRE/OgreException.h>
#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreSubMesh.h>
#include <OGRE/OgreVertexIndexData.h>

#include <cstring>
#include <vector>

namespace Forests
{

namespace
{

template <class Index>
std::size_t numberConverterIndices(const Index* indices, std::size_t count, VertexIndexMap& indexMap)
{
    // emplace() leaves a known index alone, and the size is taken before the insertion, so new
    // numbers run on without gaps. Into an empty map, indices 7, 3, 7, 9 give 7 to 0, 3 to 1, 9 to
    // 2, and a count of 3.
    for (std::size_t i = 0; i < count; ++i)
        indexMap.emplace(indices[i], static_cast<std::uint32_t>(indexMap.size()));
    return indexMap.size();
}

template <class Index>
void remapConverterIndices(Index* indices, std::size_t count, const VertexIndexMap& indexMap)
{
    // at() finds each index because the map was built from this same array. The new number fits
    // Index too: 16-bit indices name at most 65536 distinct vertices, so the highest is 65535.
    for (std::size_t i = 0; i < count; ++i)
        indices[i] = static_cast<Index>(indexMap.at(indices[i]));
}

// The sub mesh's own copy of the shared vertices it uses, in the order of
// indexMap's new indices.
Ogre::VertexData* copyUsedConverterVertices(const Ogre::VertexData& shared, const VertexIndexMap& indexMap)
{
    auto* own = new Ogre::VertexData();
    own->vertexCount = indexMap.size();
    own->vertexDeclaration = shared.vertexDeclaration->clone();
    for (const auto& binding : shared.vertexBufferBinding->getBindings())
    {
        const Ogre::HardwareVertexBufferSharedPtr& old = binding.second;
        const std::size_t size = old->getVertexSize();
        Ogre::HardwareVertexBufferSharedPtr made = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
            size, own->vertexCount, old->getUsage(), old->hasShadowBuffer());
        std::vector<std::uint8_t> from(old->getSizeInBytes());
        old->readData(0, from.size(), from.data());
        std::vector<std::uint8_t> to(made->getSizeInBytes());
        // Walks the map, not the buffer, so unused vertices are left behind. With 32-byte vertices
        // and 7 mapped to 0, bytes 224 to 255 move to 0 to 31.
        for (const auto& entry : indexMap)
            std::memcpy(&to[entry.second * size], &from[entry.first * size], size);
        made->writeData(0, to.size(), to.data(), true);
        own->vertexBufferBinding->setBinding(binding.first, made);
    }
    return own;
}

void convertConverterSubMesh(Ogre::SubMesh& subMesh, const Ogre::VertexData& shared)
{
    const Ogre::HardwareIndexBufferSharedPtr& buffer = subMesh.indexData->indexBuffer;
    const std::size_t count = subMesh.indexData->indexCount;
    const std::size_t start = subMesh.indexData->indexStart;
    std::vector<std::uint8_t> indices(count * buffer->getIndexSize());
    buffer->readData(start * buffer->getIndexSize(), indices.size(), indices.data());
    VertexIndexMap indexMap;
    // Throws on an unknown index type before anything is written, which leaves the else branch
    // below to 16-bit indices.
    CountVertices(buffer->getType(), indices.data(), count, indexMap);
    Ogre::VertexData* own = copyUsedConverterVertices(shared, indexMap);
    if (buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT)
        remapConverterIndices(reinterpret_cast<std::uint32_t*>(indices.data()), count, indexMap);
    else
        remapConverterIndices(reinterpret_cast<std::uint16_t*>(indices.data()), count, indexMap);
    buffer->writeData(start * buffer->getIndexSize(), indices.size(), indices.data());
    subMesh.useSharedVertices = false;
    subMesh.vertexData = own;
}

}  // namespace

std::size_t CountVertices(Ogre::HardwareIndexBuffer::IndexType type, const void* indices, std::size_t count,
                          VertexIndexMap& indexMap)
{
    switch (type)
    {
    case Ogre::HardwareIndexBuffer::IT_16BIT:
        return numberConverterIndices(static_cast<const std::uint16_t*>(indices), count, indexMap);
    case Ogre::HardwareIndexBuffer::IT_32BIT:
        return numberConverterIndices(static_cast<const std::uint32_t*>(indices), count, indexMap);
    default:
        // By value like every other Ogre failure, so that a caller's
        // catch (Ogre::Exception&) sees it and nothing leaks.
        OGRE_EXCEPT(Ogre::Exception::ERR_CANNOT_WRITE_TO_FILE, "Unknown index buffer type",
                    "Converter.cpp::CountVertices");
    }
}

void ConvertSharedVertexData(Ogre::Mesh& mesh)
{
    if (mesh.sharedVertexData == nullptr)
        return;
    for (Ogre::SubMesh* subMesh : mesh.getSubMeshes())
        if (subMesh->useSharedVertices)
            convertConverterSubMesh(*subMesh, *mesh.sharedVertexData);
    delete mesh.sharedVertexData;
    // Cleared so that a second call returns at the top instead of reading freed memory.
    mesh.sharedVertexData = nullptr;
}

}  // namespace Forests
