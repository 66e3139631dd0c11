/*
 * Builds static geometry out of many randomly turned copies of one mesh, either scattered around
 * an origin or placed on the surface of a template mesh. Both generators create a temporary
 * entity, queue it once per copy with its own position and turn, and then build the geometry. For
 * a template, ReadMeshGeometry first flattens the submeshes into parallel vertex and normal arrays
 * plus one index list, which the two placing methods walk. All randomness comes from Ogre's shared
 * generator, so the order and number of draws affect the result.
 */
#include "graphics/scene/InstancedGeometryManager.h"

#include <Core/CoreException.h>

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreHardwareBuffer.h>
#include <OGRE/OgreMath.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreStaticGeometry.h>
#include <OGRE/OgreSubMesh.h>

#include <cmath>

namespace Prismane
{

namespace
{

/// A turn of 0 to 359 degrees (Ogre's random numbers) about axis. The axis
/// is normalised so that a copy is never scaled by the rotation; a zero
/// axis gives no turn.
Ogre::Quaternion RandomTurn(const Ogre::Vector3& axis)
{
    // Drawn before the axis is tested, so a zero axis uses up a random number like any other and
    // later draws do not shift.
    const Ogre::Degree angle(Ogre::Math::RangeRandom(0.0f, 359.0f));
    if (axis.isZeroLength())
        return Ogre::Quaternion::IDENTITY;
    return Ogre::Quaternion(angle, axis.normalisedCopy());
}

/// Ogre's random number from the lower bound truncated toward zero to the
/// exact upper bound: a size of 5 draws from -2 to 2.5.
Ogre::Real RandomOffset(Ogre::Real size)
{
    // Truncation makes the range lopsided for odd sizes: a size of 1 draws from 0 to 0.5, a size
    // of 4 evenly from -2 to 2.
    return Ogre::Math::RangeRandom(std::trunc(-size / 2.0f), size / 2.0f);
}

bool IsUnitAxis(const Ogre::Vector3& axis)
{
    // The comparison is exact: (0, 1, 0) passes, while (0, 2, 0) and (0, -1, 0) do not.
    return axis == Ogre::Vector3::UNIT_X || axis == Ogre::Vector3::UNIT_Y || axis == Ogre::Vector3::UNIT_Z;
}

/// Destroys the temporary entity whatever happens to the build.
class CTemporaryEntity
{
public:
    // If createEntity throws, for instance because the name is taken, the destructor does not run
    // and there is nothing to destroy.
    CTemporaryEntity(Ogre::SceneManager* theScene, const std::string& name, const std::string& meshName)
        : scene(theScene), entity(theScene->createEntity(name, meshName))
    {
    }
    ~CTemporaryEntity() { scene->destroyEntity(entity); }
    // A copy would destroy the same entity a second time.
    CTemporaryEntity(const CTemporaryEntity&) = delete;
    CTemporaryEntity& operator=(const CTemporaryEntity&) = delete;

    Ogre::Entity* Get() const { return entity; }

private:
    Ogre::SceneManager* scene;
    Ogre::Entity* entity;
};

/// Appends the float3 element of that semantic of every vertex of data,
/// transformed by place; zeros when the vertices carry no such element.
template <class Place>
void ReadVertexElement(const Ogre::VertexData& data, Ogre::VertexElementSemantic semantic,
                       std::vector<Ogre::Vector3>& out, Place place)
{
    // The element must hold three floats; its type is not checked here.
    const Ogre::VertexElement* element = data.vertexDeclaration->findElementBySemantic(semantic);
    if (element == nullptr)
    {
        // The padding keeps the normals parallel to the vertices, so one index serves both arrays.
        // RandomTurn later answers such a zero normal with no turn.
        out.insert(out.end(), data.vertexCount, Ogre::Vector3::ZERO);
        return;
    }
    const Ogre::HardwareVertexBufferSharedPtr buffer = data.vertexBufferBinding->getBuffer(element->getSource());
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    // The vertex data may begin inside a larger buffer: with vertexStart 10 and 32 bytes per
    // vertex, reading starts at byte 320.
    auto* vertex = static_cast<unsigned char*>(lock.pData) + data.vertexStart * buffer->getVertexSize();
    for (size_t i = 0; i < data.vertexCount; ++i, vertex += buffer->getVertexSize())
    {
        float* value = nullptr;
        // Adds the element's offset within the vertex, so interleaved layouts work too.
        element->baseVertexPointerToElement(vertex, &value);
        out.push_back(place(Ogre::Vector3(value[0], value[1], value[2])));
    }
}

// Appends the indices of one submesh, shifted by where its vertices start in the merged array:
// with offset 100, index 3 becomes 103. The output is 32 bits wide even for 16-bit buffers,
// because merged indices can pass 65535.
void ReadIndices(const Ogre::IndexData& data, std::uint32_t offset, std::vector<std::uint32_t>& out)
{
    const Ogre::HardwareIndexBufferSharedPtr& buffer = data.indexBuffer;
    if (!buffer || data.indexCount == 0)
        return;
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    if (buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT)
    {
        // indexStart counts indices, not bytes, so it is added after the cast; the same holds for
        // the 16-bit branch.
        const auto* index = static_cast<const std::uint32_t*>(lock.pData) + data.indexStart;
        for (size_t i = 0; i < data.indexCount; ++i)
            out.push_back(index[i] + offset);
    }
    else
    {
        const auto* index = static_cast<const std::uint16_t*>(lock.pData) + data.indexStart;
        for (size_t i = 0; i < data.indexCount; ++i)
            out.push_back(index[i] + offset);
    }
}

}

// Until a scene manager is set, both generators return null.
CInstancedGeometryManager::CInstancedGeometryManager() : sceneManager(nullptr) {}

Ogre::StaticGeometry* CInstancedGeometryManager::GenerateRandomInstancedGeometry(
    const std::string& name, const std::string& meshName, const std::string& materialName, unsigned int count,
    const Ogre::Vector3& origin, const Ogre::Vector3& size, const Ogre::Vector3& upAxis, const Ogre::Vector3& scale,
    bool castShadows)
{
    if (sceneManager == nullptr)
        return nullptr;
    try
    {
        // Entity names are unique within a scene, so this one is taken until the guard goes out of
        // scope, after the build or while an exception unwinds.
        CTemporaryEntity entity(sceneManager, meshName + "staticTemp", meshName);
        if (!materialName.empty())
            entity.Get()->setMaterialName(materialName);
        // The scene manager owns the geometry; callers get a pointer they must not delete.
        Ogre::StaticGeometry* geometry = sceneManager->createStaticGeometry(name);
        geometry->setOrigin(origin);
        // With any other axis the copies all stand at origin and differ only in their turn.
        const bool scatter = IsUnitAxis(upAxis);
        for (unsigned int i = 0; i < count; ++i)
        {
            Ogre::Vector3 offset(Ogre::Vector3::ZERO);
            if (scatter)
            {
                // The draw order is part of what a seeded scene reproduces.
                offset.z = RandomOffset(size.z);
                offset.y = RandomOffset(size.y);
                offset.x = RandomOffset(size.x);
            }
            // RandomTurn makes the only draw in this call, so the evaluation order of the
            // arguments cannot change the sequence.
            geometry->addEntity(entity.Get(), origin + offset, RandomTurn(upAxis), scale);
        }
        geometry->setCastShadows(castShadows);
        geometry->build();
        return geometry;
    }
    catch (const Ogre::Exception& error)
    {
        // Callers see Ogre's failures as the core exception type, with only the description
        // carried over.
        throw Core::CCoreException(Core::CCoreException::E_INVALID_OPERATION, error.getDescription(),
                                   "CInstancedGeometryManager::GenerateRandomInstancedGeometry",
                                   ".\\InstancedGeometryManager", 70);
    }
}

Ogre::StaticGeometry* CInstancedGeometryManager::GenerateFromMeshTemplate(
    const std::string& name, const std::string& templateMeshName, const std::string& instanceMeshName,
    const Ogre::Vector3& position, const Ogre::Vector3& scale, const Ogre::Vector3& upVector, bool useVertices,
    unsigned int density, bool alignToNormals, bool castShadows)
{
    if (sceneManager == nullptr)
        return nullptr;
    // Shadow buffers: the template's vertices are read back.
    const Ogre::MeshPtr templateMesh = Ogre::MeshManager::getSingleton().load(
        templateMeshName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME,
        Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true, true);
    // No handler here converts exceptions, so Ogre's own reach the caller, unlike in
    // GenerateRandomInstancedGeometry.
    CTemporaryEntity entity(sceneManager, "Static@@Temp", instanceMeshName);
    std::vector<Ogre::Vector3> vertices;
    std::vector<Ogre::Vector3> normals;
    std::vector<std::uint32_t> indices;
    // The position is already added to the vertices here, so the placing methods use them as they
    // are. The scale parameter applies to the copies, not to the template.
    ReadMeshGeometry(templateMesh, vertices, normals, indices, position, Ogre::Quaternion::IDENTITY,
                     Ogre::Vector3::UNIT_SCALE);
    Ogre::StaticGeometry* geometry = sceneManager->createStaticGeometry(name);
    geometry->setOrigin(position);
    // The density check below matters because PlaceInTriangles subtracts 1 from the unsigned
    // value. On that branch upVector and alignToNormals play no part.
    if (useVertices)
        PlaceOnVertices(geometry, entity.Get(), vertices, normals, scale, upVector, density, alignToNormals);
    else if (!indices.empty() && density > 0)
        PlaceInTriangles(geometry, entity.Get(), vertices, normals, indices, scale, density);
    geometry->setCastShadows(castShadows);
    geometry->build();
    return geometry;
}

void CInstancedGeometryManager::PlaceOnVertices(Ogre::StaticGeometry* geometry, Ogre::Entity* entity,
                                                const std::vector<Ogre::Vector3>& vertices,
                                                const std::vector<Ogre::Vector3>& normals, const Ogre::Vector3& scale,
                                                const Ogre::Vector3& upVector, unsigned int density,
                                                bool alignToNormals)
{
    for (size_t i = 0; i < vertices.size(); ++i)
    {
        // A higher density thins the copies: a vertex is kept with a chance of 1 / (density - 1),
        // so 5 keeps about a quarter and 2 keeps them all. For 0 and 1 nothing is drawn and every
        // vertex gets a copy.
        if (density > 1 && Ogre::Math::RangeRandom(1.0f, Ogre::Real(density)) > 2.0f)
            continue;
        const Ogre::Vector3& axis = alignToNormals ? normals[i] : upVector;
        geometry->addEntity(entity, vertices[i], RandomTurn(axis), scale);
    }
}

void CInstancedGeometryManager::PlaceInTriangles(Ogre::StaticGeometry* geometry, Ogre::Entity* entity,
                                                 const std::vector<Ogre::Vector3>& vertices,
                                                 const std::vector<Ogre::Vector3>& normals,
                                                 const std::vector<std::uint32_t>& indices,
                                                 const Ogre::Vector3& scale, unsigned int density)
{
    // Each round places three copies, so the density is rounded up to a multiple of three: 1 to 3
    // give one round, 4 to 6 give two. Density must be at least 1, or the subtraction wraps
    // around.
    const unsigned int rounds = (density - 1) / 3 + 1;
    // Indices are taken as separate triples; one or two left over at the end are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
    {
        Ogre::Vector3 a = vertices[indices[i]];
        Ogre::Vector3 b = vertices[indices[i + 1]];
        Ogre::Vector3 c = vertices[indices[i + 2]];
        // The first corner's normal serves as the turning axis for all copies in the triangle.
        const Ogre::Vector3& axis = normals[indices[i]];
        // Each corner moves to the middle of its edge in turn, so the copies
        // walk inwards round after round.
        for (unsigned int round = 0; round < rounds; ++round)
        {
            a = (a + b) / 2.0f;
            geometry->addEntity(entity, a, RandomTurn(axis), scale);
            b = (b + c) / 2.0f;
            geometry->addEntity(entity, b, RandomTurn(axis), scale);
            // Uses a as already moved: from (0,0), (4,0), (0,4) the first round gives a = (2,0), b
            // = (2,2) and c = (1,2).
            c = (c + a) / 2.0f;
            geometry->addEntity(entity, c, RandomTurn(axis), scale);
        }
    }
}

void CInstancedGeometryManager::ReadMeshGeometry(const Ogre::MeshPtr& mesh, std::vector<Ogre::Vector3>& vertices,
                                                 std::vector<Ogre::Vector3>& normals,
                                                 std::vector<std::uint32_t>& indices, const Ogre::Vector3& position,
                                                 const Ogre::Quaternion& orientation, const Ogre::Vector3& scale)
{
    vertices.clear();
    normals.clear();
    indices.clear();
    // Scales first, then turns, then moves, so the scale follows the mesh's own axes and the
    // position is not scaled.
    const auto place = [&](const Ogre::Vector3& vertex) { return orientation * (vertex * scale) + position; };
    const auto keep = [](const Ogre::Vector3& normal) { return normal; };
    // Where each submesh's vertices start in the arrays; the shared data is
    // read once, by the first submesh that uses it.
    std::uint32_t sharedOffset = 0;
    bool sharedRead = false;
    for (const Ogre::SubMesh* subMesh : mesh->getSubMeshes())
    {
        const Ogre::VertexData* data = subMesh->useSharedVertices ? mesh->sharedVertexData : subMesh->vertexData;
        // Has to be taken before the vertices are appended, since it is where this submesh's
        // vertices will begin.
        std::uint32_t offset = static_cast<std::uint32_t>(vertices.size());
        // For example, with 100 shared vertices read first and 50 of a second submesh's own, the
        // second gets offset 100, and a third using the shared data goes back to offset 0.
        if (subMesh->useSharedVertices && sharedRead)
            offset = sharedOffset;
        else if (data != nullptr)
        {
            ReadVertexElement(*data, Ogre::VES_POSITION, vertices, place);
            ReadVertexElement(*data, Ogre::VES_NORMAL, normals, keep);
            if (subMesh->useSharedVertices)
            {
                sharedRead = true;
                sharedOffset = offset;
            }
        }
        // Indices are appended for every submesh that has them, including those whose shared
        // vertices were read earlier.
        if (subMesh->indexData != nullptr)
            ReadIndices(*subMesh->indexData, offset, indices);
    }
}

}
