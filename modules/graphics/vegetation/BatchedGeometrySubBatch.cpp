/*
 * Merges the queued sub meshes of one group into static buffers and hands them to the render queue
 * as one renderable. addSubMesh only records placements and adds up counts; build sizes and locks
 * the buffers from those counts, writes the meshes in queue order, then unlocks. Vertices and
 * indices stay in step because both are written in the same loop, with an index offset that counts
 * the vertices already written. Positions are stored relative to the parent's centre, so the
 * parent must have set it before build runs.
 */
#include "graphics/vegetation/BatchedGeometrySubBatch.h"

#include "graphics/bridge/ValueLimits.h"

#include <Core/ValueGuard.h>

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreNode.h>
#include <OGRE/OgreRenderOperation.h>
#include <OGRE/OgreRenderQueue.h>
#include <OGRE/OgreSubEntity.h>
#include <OGRE/OgreSubMesh.h>
#include <OGRE/OgreTechnique.h>

#include <cstring>
#include <utility>

namespace Forests
{

namespace
{

const char* const kBatchFallbackMaterial = "PagedGeometry_Batched_Material";

// The material a group draws with: a "_Batched" copy of the entity's (the
// copy takes the group's vertex colour tracking, not the entity's), or a
// plain one for an entity whose material is gone.
Ogre::MaterialPtr batchedMaterialOf(Ogre::SubEntity* ent)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    const Ogre::MaterialPtr original = materials.getByName(ent->getMaterialName());
    if (original)
    {
        // Material "Oak" yields "Oak_Batched". An existing copy is reused, so groups of the same
        // material but different vertex formats share it, and a change to its passes shows in all
        // of them.
        const std::string name = original->getName() + "_Batched";
        Ogre::MaterialPtr batched = materials.getByName(name);
        return batched ? batched : original->clone(name);
    }
    Ogre::MaterialPtr fallback = materials.getByName(kBatchFallbackMaterial, "General");
    if (!fallback)
        fallback = materials.create(kBatchFallbackMaterial, "General");
    if (!fallback)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                    "BatchedGeometry failed to create a material for entity with invalid material.",
                    "BatchedGeometry::SubBatch::SubBatch(BatchedGeometry *parent, SubEntity *ent)");
    return fallback;
}

// The colour in one 32-bit word, red in the lowest byte.
std::uint32_t packBatchColour(const Ogre::ColourValue& color)
{
    // Truncates rather than rounds: 0.5 * 255 = 127.5 becomes 127. Components have to lie between
    // 0 and 1 to fit the byte. The alpha of the colour is ignored and written as 255.
    const auto byteOf = [](float value) { return static_cast<std::uint32_t>(static_cast<std::uint8_t>(value * 255)); };
    return (255u << 24) | (byteOf(color.b) << 16) | (byteOf(color.g) << 8) | byteOf(color.r);
}

// The three colour bytes scaled by the queued colour; alpha stays.
std::uint32_t modulateBatchColour(std::uint32_t packed, const Ogre::ColourValue& color)
{
    // Takes one byte out, scales it and puts it back in its place: a byte of 200 with factor 0.5
    // becomes 100. Factors have to stay between 0 and 1 for the result to fit.
    const auto scaled = [packed](int shift, float factor) {
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(((packed >> shift) & 0xFF) * factor)) << shift;
    };
    return (packed & 0xFF000000u) | scaled(16, color.b) | scaled(8, color.g) | scaled(0, color.r);
}

// Goes through a float array because buffers hold 32-bit floats whatever type Ogre::Real is, and
// memcpy puts no alignment demand on the vertex bytes.
Ogre::Vector3 readBatchVector(const std::uint8_t* src)
{
    float values[3];
    std::memcpy(values, src, sizeof values);
    return Ogre::Vector3(values[0], values[1], values[2]);
}

void writeBatchVector(std::uint8_t* dest, const Ogre::Vector3& v)
{
    const float values[3] = { v.x, v.y, v.z };
    std::memcpy(dest, values, sizeof values);
}

// Indices 0, 1, 2 with offset 24 come out as 24, 25, 26. The returned pointer is just past the
// last index written, where the next mesh continues. Dest must be wide enough for the largest
// shifted index.
template <class Source, class Dest>
Dest* copyShiftedIndices(const Source* src, std::size_t count, Dest* dest, std::uint32_t offset)
{
    for (std::size_t i = 0; i < count; ++i)
        dest[i] = static_cast<Dest>(src[i] + offset);
    return dest + count;
}

}  // namespace

// The initialisers for the vertex and index data read meshType, which works because meshType is
// declared before them in the class. clone(false) copies the declaration and the layout but keeps
// referring to the mesh's own buffers, so build has to bind new buffers before it writes anything.
BatchedGeometry::SubBatch::SubBatch(BatchedGeometry* theParent, Ogre::SubEntity* ent)
    : meshType(ent->getSubMesh()),
      parent(theParent),
      material(batchedMaterialOf(ent)),
      vertexData(meshType->vertexData->clone(false)),
      indexData(meshType->indexData->clone(false))
{
    // Skinning data is of no use once the meshes are merged in place.
    Ogre::VertexDeclaration* decl = vertexData->vertexDeclaration;
    const Ogre::VertexElement* blendIndices = decl->findElementBySemantic(Ogre::VES_BLEND_INDICES);
    if (blendIndices != nullptr && decl->findElementBySemantic(Ogre::VES_BLEND_WEIGHTS) != nullptr)
    {
        // Unbinds the whole source that holds the blend indices, then closes the gap so the
        // remaining sources are numbered from 0 without holes. beginBuild relies on that when it
        // loops from 0 to the buffer count.
        vertexData->vertexBufferBinding->unsetBinding(blendIndices->getSource());
        decl->removeElement(Ogre::VES_BLEND_INDICES);
        decl->removeElement(Ogre::VES_BLEND_WEIGHTS);
        vertexData->closeGapsInBindings();
    }
    // The clones carry the template mesh's ranges. They restart at zero because addSubMesh adds up
    // the counts of the meshes really queued, the template included.
    vertexData->vertexStart = 0;
    vertexData->vertexCount = 0;
    indexData->indexStart = 0;
    indexData->indexCount = 0;
}

BatchedGeometry::SubBatch::~SubBatch() { clear(); }

void BatchedGeometry::SubBatch::addSubMesh(Ogre::SubEntity* ent, const Ogre::Vector3& position,
                                           const Ogre::Quaternion& orientation, const Ogre::Vector3& scale,
                                           const Ogre::ColourValue& color, Ogre::Entity* entity)
{
    Ogre::ColourValue stored = color;
    if (color != Ogre::ColourValue::White)
    {
        requireVertexColors = true;
        // packBatchColour puts r in the lowest byte, which suits ABGR. In ARGB the lowest byte is
        // blue, so r and b trade places first: colour (1, 0.5, 0) is stored as (0, 0.5, 1) and
        // packs to 0xFFFF7F00, which ARGB reads as full red and half green.
        switch (Ogre::VertexElement::getBestColourVertexElementType())
        {
        case Ogre::VET_COLOUR_ARGB:
            std::swap(stored.r, stored.b);
            break;
        case Ogre::VET_COLOUR_ABGR:
            break;
        default:
            OGRE_EXCEPT(Ogre::Exception::ERR_CANNOT_WRITE_TO_FILE, "Unknown RenderSystem color format",
                        "BatchedGeometry::SubBatch::addSubMesh()");
        }
    }
    Ogre::SubMesh* mesh = ent->getSubMesh();
    // Only the pointer to the sub mesh is kept, so the mesh must stay alive and keep its vertex
    // and index counts until build has read it.
    meshQueue.push_back(QueuedMesh{ mesh, position, orientation, scale, stored, entity });
    // These sums become the buffer sizes in beginBuild, so they must match what the write loop
    // produces for the queue.
    vertexData->vertexCount += mesh->vertexData->vertexCount;
    indexData->indexCount += mesh->indexData->indexCount;
}

void BatchedGeometry::SubBatch::build()
{
    std::vector<Target> targets;
    void* indices = beginBuild(targets);
    // Number of vertices written so far, which is what turns a mesh's own indices into indices of
    // the merged buffer. Meshes of 24 and 10 vertices get offsets 0 and 24, and a third would get
    // 34.
    std::uint32_t indexOffset = 0;
    for (const QueuedMesh& queued : meshQueue)
    {
        writeVertices(queued, targets);
        indices = writeIndices(queued, indices, indexOffset);
        indexOffset += static_cast<std::uint32_t>(queued.mesh->vertexData->vertexCount);
    }
    endBuild(targets);
}

void* BatchedGeometry::SubBatch::beginBuild(std::vector<Target>& targets)
{
    const char* const function = "BatchedGeometry::SubBatch::build";
    // Both counts are checked before the first buffer is made or locked.
    const std::size_t vertexCount = Core::ValueGuard::CheckCount(
        vertexData->vertexCount, Prismane::Limits::kMaxBatchedVertices, function);
    Core::ValueGuard::CheckCount(indexData->indexCount, Prismane::Limits::kMaxBatchedIndices, function);
    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    // Past 65535 vertices a 16-bit index cannot reach every vertex.
    const bool wide = vertexCount > 0xFFFF ||
                      meshType->indexData->indexBuffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT;
    // Replaces the mesh's index buffer that the clone referred to. The new one is write-only and
    // has no shadow copy, so merged data is not meant to be read back.
    indexData->indexBuffer = buffers.createIndexBuffer(
        wide ? Ogre::HardwareIndexBuffer::IT_32BIT : Ogre::HardwareIndexBuffer::IT_16BIT, indexData->indexCount,
        Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
    void* indices = indexData->indexBuffer->lock(Ogre::HardwareBuffer::HBL_DISCARD);

    Ogre::VertexDeclaration* decl = vertexData->vertexDeclaration;
    // Targets are appended in source order, so a target's position in the list equals its source
    // number; writeVertices depends on that. The buffers stay locked until endBuild.
    const auto addTarget = [&](unsigned short source) {
        Ogre::HardwareVertexBufferSharedPtr buffer = buffers.createVertexBuffer(
            decl->getVertexSize(source), vertexCount, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
        vertexData->vertexBufferBinding->setBinding(source, buffer);
        auto* data = static_cast<std::uint8_t*>(buffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
        targets.push_back(Target{ buffer, data, decl->findElementsBySource(source) });
    };
    // Read before the colour source is added, so the number is also the first free source for it.
    const auto sources = static_cast<unsigned short>(vertexData->vertexBufferBinding->getBufferCount());
    for (unsigned short source = 0; source < sources; ++source)
        addTarget(source);
    if (requireVertexColors)
    {
        // A format that already has a diffuse element needs no extra buffer, as convertVertex
        // scales its colours in place. Otherwise a source holding nothing but the colour is added,
        // and writeColours fills it.
        if (decl->findElementBySemantic(Ogre::VES_DIFFUSE) == nullptr)
        {
            decl->addElement(sources, 0, Ogre::VET_COLOUR, Ogre::VES_DIFFUSE);
            addTarget(sources);
        }
        material->getTechnique(0)->getPass(0)->setVertexColourTracking(Ogre::TVC_AMBIENT);
    }
    return indices;
}

void BatchedGeometry::SubBatch::writeVertices(const QueuedMesh& queued, std::vector<Target>& targets) const
{
    const Ogre::VertexData& source = *queued.mesh->vertexData;
    const std::size_t count = source.vertexCount;
    std::vector<std::uint8_t> scratch;
    for (std::size_t i = 0; i < targets.size(); ++i)
    {
        Target& target = targets[i];
        // A target beyond the mesh's own buffers has no source bytes to convert, so it takes the
        // queued colour throughout. White meshes in such a group get 0xFFFFFFFF, which keeps them
        // unchanged beside the tinted ones.
        if (i >= source.vertexBufferBinding->getBufferCount())
        {
            writeColours(queued, target);
            continue;
        }
        const Ogre::HardwareVertexBufferSharedPtr& buffer =
            source.vertexBufferBinding->getBuffer(static_cast<unsigned short>(i));
        // The write pointer advances by the mesh buffer's vertex size, so this has to equal the
        // size beginBuild gave the new buffer. The pointer lives in the target and carries on from
        // one queued mesh to the next.
        const std::size_t size = buffer->getVertexSize();
        scratch.resize(count * size);
        // Starts at the mesh's first vertex and reads only its count, so merged vertices are
        // numbered from 0 within the mesh and the index offset alone places them.
        buffer->readData(source.vertexStart * size, scratch.size(), scratch.data());
        for (std::size_t v = 0; v < count; ++v, target.data += size)
            convertVertex(queued, target.elements, &scratch[v * size], target.data);
    }
}

void BatchedGeometry::SubBatch::writeColours(const QueuedMesh& queued, Target& target) const
{
    const std::uint32_t packed = packBatchColour(queued.color);
    // The step of four bytes matches the colour source added in beginBuild, which has a single
    // packed colour per vertex.
    for (std::size_t v = 0; v < queued.mesh->vertexData->vertexCount; ++v, target.data += sizeof packed)
        std::memcpy(target.data, &packed, sizeof packed);
}

void BatchedGeometry::SubBatch::convertVertex(const QueuedMesh& queued,
                                              const Ogre::VertexDeclaration::VertexElementList& elements,
                                              const std::uint8_t* src, std::uint8_t* dest) const
{
    for (const Ogre::VertexElement& element : elements)
    {
        const std::uint8_t* from = src + element.getOffset();
        std::uint8_t* to = dest + element.getOffset();
        switch (element.getSemantic())
        {
        case Ogre::VES_POSITION:
            // Scale comes first, then rotation, then translation, and last the shift to the batch
            // centre. With no rotation, x = 1 at scale 2, placed at 10 with the centre at 8,
            // becomes 1 * 2 + 10 - 8 = 4.
            writeBatchVector(to, queued.orientation * (readBatchVector(from) * queued.scale) + queued.position -
                                     parent->getCenter());
            break;
        case Ogre::VES_NORMAL:
        case Ogre::VES_BINORMAL:
        case Ogre::VES_TANGENT:
            // Directions are only turned; position and centre have no meaning for them.
            writeBatchVector(to, queued.orientation * readBatchVector(from));
            break;
        case Ogre::VES_DIFFUSE:
        {
            std::uint32_t packed;
            std::memcpy(&packed, from, sizeof packed);
            // Multiplies the mesh's own vertex colour by the queued one, so a white entry leaves
            // the bytes as they were.
            packed = modulateBatchColour(packed, queued.color);
            std::memcpy(to, &packed, sizeof packed);
            break;
        }
        default:
            std::memcpy(to, from, Ogre::VertexElement::getTypeSize(element.getType()));
            break;
        }
    }
}

void* BatchedGeometry::SubBatch::writeIndices(const QueuedMesh& queued, void* dest, std::uint32_t offset) const
{
    const Ogre::IndexData& source = *queued.mesh->indexData;
    const Ogre::HardwareIndexBufferSharedPtr& buffer = source.indexBuffer;
    const std::size_t count = source.indexCount;
    std::vector<std::uint8_t> scratch(count * buffer->getIndexSize());
    buffer->readData(source.indexStart * buffer->getIndexSize(), scratch.size(), scratch.data());
    // A 32-bit source implies a 32-bit destination: the index type is part of the format text, so
    // the whole group shares it, and beginBuild goes wide for that type.
    if (buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT)
        return copyShiftedIndices(reinterpret_cast<const std::uint32_t*>(scratch.data()), count,
                                  static_cast<std::uint32_t*>(dest), offset);
    const auto* from = reinterpret_cast<const std::uint16_t*>(scratch.data());
    // Happens when 16-bit meshes together pass 65535 vertices: three of 30000 make 90000, so their
    // indices are widened while they are copied.
    if (indexData->indexBuffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT)
        return copyShiftedIndices(from, count, static_cast<std::uint32_t*>(dest), offset);
    return copyShiftedIndices(from, count, static_cast<std::uint16_t*>(dest), offset);
}

void BatchedGeometry::SubBatch::endBuild(std::vector<Target>& targets)
{
    indexData->indexBuffer->unlock();
    for (Target& target : targets)
        target.buffer->unlock();
    // The placements are baked into the buffers now. The counts stay, as the render operation
    // draws by them.
    meshQueue.clear();
    built = true;
}

void BatchedGeometry::SubBatch::clear()
{
    if (built)
    {
        // Only a built group has buffers of its own to drop; before that the data still refers to
        // the mesh's buffers.
        indexData->indexBuffer.reset();
        vertexData->vertexBufferBinding->unsetAllBindings();
        vertexData->vertexStart = 0;
        vertexData->vertexCount = 0;
        indexData->indexStart = 0;
        indexData->indexCount = 0;
    }
    meshQueue.clear();
    built = false;
}

void BatchedGeometry::SubBatch::addSelfToRenderQueue(Ogre::RenderQueue* queue, Ogre::uint8 group)
{
    // Before build the vertex and index data still refer to the template mesh's buffers, so there
    // is nothing of the group's own to draw.
    if (!built)
        return;
    // Loading comes first because the best technique is chosen among the supported ones, which are
    // known only once the material is compiled.
    if (!material->isLoaded())
        material->load();
    // The LOD value is the squared distance squared again: the batch pages'
    // materials carry their LOD distances in that measure.
    const Ogre::Real squared = parent->getMinDistanceSquared();
    bestTechnique = material->getBestTechnique(material->getLodIndex(squared * squared));
    queue->addRenderable(this, group);
}

void BatchedGeometry::SubBatch::getRenderOperation(Ogre::RenderOperation& op)
{
    // The operation receives plain pointers to data this group owns, so it is valid only while the
    // group lives and is not cleared. Merging simply appends index runs, which gives the right
    // shapes only for meshes that are triangle lists themselves.
    op.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    op.srcRenderable = this;
    op.useIndexes = true;
    op.vertexData = vertexData.get();
    op.indexData = indexData.get();
}

// The stored vertices are relative to the batch centre and the batch's node stands at that centre,
// so the node's transform puts them back where they were placed.
void BatchedGeometry::SubBatch::getWorldTransforms(Ogre::Matrix4* xform) const
{
    *xform = parent->_getParentNodeFullTransform();
}

Ogre::Real BatchedGeometry::SubBatch::getSquaredViewDepth(const Ogre::Camera* cam) const
{
    return (parent->_convertToLocal(cam->getDerivedPosition()) - parent->getCenter()).squaredLength();
}

// All groups of a batch are lit by the same list, found for the batch as a whole and not for a
// single group.
const Ogre::LightList& BatchedGeometry::SubBatch::getLights() const { return parent->queryLights(); }

}  // namespace Forests
