#ifndef FORESTS_BATCHEDGEOMETRYSUBBATCH_H
#define FORESTS_BATCHEDGEOMETRYSUBBATCH_H

// One group of a batched geometry: the sub meshes of one material and vertex
// format, queued with their placements and merged by build into one vertex
// buffer set and one index buffer, drawn as one renderable.

#include "graphics/vegetation/BatchedGeometry.h"

#include <OGRE/OgreColourValue.h>
#include <OGRE/OgreHardwareVertexBuffer.h>
#include <OGRE/OgreMaterial.h>
#include <OGRE/OgreRenderable.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Forests
{

class BatchedGeometry::SubBatch : public Ogre::Renderable
{
public:
    /// One sub mesh waiting for build, placed in the parent node's space.
    struct QueuedMesh
    {
        Ogre::SubMesh* mesh;
        Ogre::Vector3 position;
        Ogre::Quaternion orientation;
        Ogre::Vector3 scale;
        Ogre::ColourValue color;  ///< in the render system's vertex colour order
        Ogre::Entity* entity;     ///< null for plain batches
    };

    /// A group of ent's material ("_Batched" copy) and format, empty.
    SubBatch(BatchedGeometry* parent, Ogre::SubEntity* ent);
    /// Clears, then frees the vertex and index data.
    ~SubBatch() override;
    SubBatch(const SubBatch&) = delete;
    SubBatch& operator=(const SubBatch&) = delete;

    /// The "_Batched" material (or the one a page gave it).
    const Ogre::MaterialPtr& getMaterial() const override { return material; }
    /// The material's technique for the last camera's distance.
    Ogre::Technique* getTechnique() const override { return bestTechnique; }
    /// An indexed triangle list over the merged buffers.
    void getRenderOperation(Ogre::RenderOperation& op) override;
    /// The batch node's full transform.
    void getWorldTransforms(Ogre::Matrix4* xform) const override;
    /// Squared distance from cam (in the parent's space) to the batch centre.
    Ogre::Real getSquaredViewDepth(const Ogre::Camera* cam) const override;
    /// The lights the batch was given.
    const Ogre::LightList& getLights() const override;
    /// Merges every queued mesh into new static buffers and empties the queue.
    virtual void build();

    /// Queues ent's sub mesh; a colour other than white makes the group carry vertex colours.
    void addSubMesh(Ogre::SubEntity* ent, const Ogre::Vector3& position, const Ogre::Quaternion& orientation,
                    const Ogre::Vector3& scale, const Ogre::ColourValue& color, Ogre::Entity* entity);
    /// Drops the merged buffers and the queue.
    void clear();
    /// Queues a built group into group, picking the technique for the batch's distance.
    void addSelfToRenderQueue(Ogre::RenderQueue* queue, Ogre::uint8 group);

    /// Replaces the material drawn (the pages' fade copies).
    void setMaterial(const Ogre::MaterialPtr& mat) { material = mat; }
    /// The merged vertex data: declaration and, once built, buffers.
    const Ogre::VertexData* getVertexData() const { return vertexData.get(); }
    /// The merged index data, with its buffer once built.
    const Ogre::IndexData* getIndexData() const { return indexData.get(); }
    /// True once some queued mesh had a colour other than white.
    bool requiresVertexColors() const { return requireVertexColors; }
    /// True from build until clear.
    bool isBuilt() const { return built; }

protected:
    /// The vertex buffers of build, locked for writing, with their elements.
    struct Target
    {
        Ogre::HardwareVertexBufferSharedPtr buffer;
        std::uint8_t* data;
        Ogre::VertexDeclaration::VertexElementList elements;
    };

    /// Makes and locks the index buffer and one vertex buffer per source
    /// (a diffuse one too when colours are needed); returns the index pointer.
    void* beginBuild(std::vector<Target>& targets);
    /// Writes one queued mesh's vertices into the locked targets.
    void writeVertices(const QueuedMesh& queued, std::vector<Target>& targets) const;
    /// Fills the added colour buffer with one colour for the whole queued mesh.
    void writeColours(const QueuedMesh& queued, Target& target) const;
    /// Copies one queued mesh's indices, shifted by offset, to dest; returns the end.
    void* writeIndices(const QueuedMesh& queued, void* dest, std::uint32_t offset) const;
    /// Unlocks everything, empties the queue, marks the group built.
    void endBuild(std::vector<Target>& targets);
    /// Converts one vertex's elements of one source from src to dest.
    void convertVertex(const QueuedMesh& queued, const Ogre::VertexDeclaration::VertexElementList& elements,
                       const std::uint8_t* src, std::uint8_t* dest) const;

    Ogre::SubMesh* meshType;
    BatchedGeometry* parent;
    bool built = false;
    bool requireVertexColors = false;
    Ogre::MaterialPtr material;
    Ogre::Technique* bestTechnique = nullptr;
    std::unique_ptr<Ogre::VertexData> vertexData;
    std::unique_ptr<Ogre::IndexData> indexData;
    std::vector<QueuedMesh> meshQueue;
};

}  // namespace Forests

#endif
