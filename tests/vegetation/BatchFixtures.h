#ifndef TESTS_VEGETATION_BATCHFIXTURES_H
#define TESTS_VEGETATION_BATCHFIXTURES_H

// Meshes for the batched geometry's tests, built in code: a flat grid in
// the x-y plane with position, normal and one two-float texture coordinate
// in one buffer (the layout trees are exported with), and the reading back
// of merged buffers.

#include <OGRE/Ogre.h>

#include <cstdint>
#include <string>
#include <vector>

namespace VegetationTest
{

/// Position, normal, texture coordinate: 8 floats.
struct SGridVertex
{
    float position[3];
    float normal[3];
    float uv[2];
};

/// The vertex (column, row) of a grid of unit cells lies at (column, row, 0)
/// with normal +z; with diffuse, each vertex also carries diffuse (a packed
/// colour) as a second element of the same buffer.
inline Ogre::MeshPtr MakeGridMesh(const std::string& name, unsigned int columns, unsigned int rows,
                                  Ogre::HardwareIndexBuffer::IndexType indexType = Ogre::HardwareIndexBuffer::IT_16BIT,
                                  const std::string& material = "BaseWhite", const std::uint32_t* diffuse = nullptr)
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(
        name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    Ogre::SubMesh* sub = mesh->createSubMesh();
    sub->useSharedVertices = false;
    sub->setMaterialName(material);
    sub->vertexData = new Ogre::VertexData();
    Ogre::VertexDeclaration* decl = sub->vertexData->vertexDeclaration;
    decl->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    decl->addElement(0, 12, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    decl->addElement(0, 24, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
    if (diffuse != nullptr)
        decl->addElement(0, 32, Ogre::VET_COLOUR, Ogre::VES_DIFFUSE);
    const std::size_t stride = decl->getVertexSize(0);
    const std::size_t count = static_cast<std::size_t>(columns) * rows;
    std::vector<std::uint8_t> bytes(count * stride);
    for (unsigned int row = 0; row < rows; ++row)
        for (unsigned int column = 0; column < columns; ++column)
        {
            const SGridVertex vertex{ { float(column), float(row), 0 }, { 0, 0, 1 },
                                      { float(column) / columns, float(row) / rows } };
            std::uint8_t* at = &bytes[(row * columns + column) * stride];
            std::memcpy(at, &vertex, sizeof vertex);
            if (diffuse != nullptr)
                std::memcpy(at + 32, diffuse, 4);
        }
    Ogre::HardwareVertexBufferSharedPtr vertices = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        stride, count, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    vertices->writeData(0, bytes.size(), bytes.data(), true);
    sub->vertexData->vertexBufferBinding->setBinding(0, vertices);
    sub->vertexData->vertexCount = count;

    std::vector<std::uint32_t> indices;
    for (unsigned int row = 0; row + 1 < rows; ++row)
        for (unsigned int column = 0; column + 1 < columns; ++column)
        {
            const std::uint32_t corner = row * columns + column;
            for (std::uint32_t index : { corner, corner + 1, corner + columns, corner + 1, corner + columns + 1,
                                         corner + columns })
                indices.push_back(index);
        }
    Ogre::HardwareIndexBufferSharedPtr buffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        indexType, indices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    if (indexType == Ogre::HardwareIndexBuffer::IT_32BIT)
        buffer->writeData(0, indices.size() * 4, indices.data(), true);
    else
    {
        std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
        buffer->writeData(0, narrow.size() * 2, narrow.data(), true);
    }
    sub->indexData->indexBuffer = buffer;
    sub->indexData->indexCount = indices.size();
    mesh->_setBounds(Ogre::AxisAlignedBox(0, 0, 0, float(columns - 1), float(rows - 1), 0), false);
    mesh->_setBoundingSphereRadius(Ogre::Vector2(float(columns - 1), float(rows - 1)).length());
    mesh->load();
    return mesh;
}

/// Every vertex of a merged buffer, as bytes of one vertex each.
inline std::vector<std::vector<std::uint8_t>> ReadVertices(const Ogre::HardwareVertexBufferSharedPtr& buffer)
{
    const std::size_t size = buffer->getVertexSize();
    std::vector<std::uint8_t> bytes(buffer->getSizeInBytes());
    buffer->readData(0, bytes.size(), bytes.data());
    std::vector<std::vector<std::uint8_t>> vertices;
    for (std::size_t at = 0; at < bytes.size(); at += size)
        vertices.emplace_back(bytes.begin() + at, bytes.begin() + at + size);
    return vertices;
}

/// Three floats at offset of one vertex.
inline Ogre::Vector3 VectorAt(const std::vector<std::uint8_t>& vertex, std::size_t offset)
{
    float values[3];
    std::memcpy(values, &vertex[offset], sizeof values);
    return Ogre::Vector3(values[0], values[1], values[2]);
}

/// Every index of a merged index buffer, widened.
inline std::vector<std::uint32_t> ReadIndices(const Ogre::HardwareIndexBufferSharedPtr& buffer)
{
    std::vector<std::uint32_t> indices(buffer->getNumIndexes());
    if (buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT)
        buffer->readData(0, indices.size() * 4, indices.data());
    else
    {
        std::vector<std::uint16_t> narrow(indices.size());
        buffer->readData(0, narrow.size() * 2, narrow.data());
        indices.assign(narrow.begin(), narrow.end());
    }
    return indices;
}

}  // namespace VegetationTest

#endif
