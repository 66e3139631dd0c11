/*
 * Manages the vertex and index data behind geometry that is rewritten at run time. Initialize
 * creates the data and asks the subclass for the vertex layout; after that the subclass calls
 * PrepareHardwareBuffers with its counts before it locks and fills the buffers. The two capacities
 * record how many items the current buffers can hold, so a buffer is replaced only when its
 * capacity changes.
 */
#include "graphics/scene/DynamicRenderable.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreHardwareBufferManager.h>

#include <algorithm>
#include <cmath>

namespace Prismane
{

namespace
{
const unsigned short BINDING_POSITION = 0;
}

CDynamicRenderable::CDynamicRenderable(const Ogre::String& name)
    : Ogre::SimpleRenderable(name), vertexBufferCapacity(0), indexBufferCapacity(0)
{
    mRenderOp.vertexData = nullptr;
    mRenderOp.indexData = nullptr;
}

CDynamicRenderable::~CDynamicRenderable()
{
    delete mRenderOp.vertexData;
    delete mRenderOp.indexData;
    mRenderOp.vertexData = nullptr;
    mRenderOp.indexData = nullptr;
}

void CDynamicRenderable::Initialize(Ogre::RenderOperation::OperationType operationType, bool useIndexes)
{
    // Called once per object; a second call starts over with empty data.
    delete mRenderOp.vertexData;
    delete mRenderOp.indexData;
    mRenderOp.operationType = operationType;
    mRenderOp.useIndexes = useIndexes;
    mRenderOp.vertexData = new Ogre::VertexData();
    mRenderOp.indexData = useIndexes ? new Ogre::IndexData() : nullptr;
    // Zero means no buffer yet. NextCapacity returns at least 1, so the next
    // PrepareHardwareBuffers creates a buffer even for a count of 0.
    vertexBufferCapacity = 0;
    indexBufferCapacity = 0;
    SetEmptyBounds();
    // Comes last because the override adds its elements to the vertex data created above.
    CreateVertexDeclaration();
}

void CDynamicRenderable::SetEmptyBounds()
{
    mBox.setExtents(Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    // Has to follow setExtents, which would make the box finite again.
    mBox.setNull();
}

std::size_t CDynamicRenderable::NextCapacity(std::size_t capacity, std::size_t count)
{
    if (capacity != 0 && capacity >= count)
    {
        // The comparison is strict, so exactly half full does not shrink: capacity 16 with count 5
        // becomes 8, while capacity 8 with count 4 stays 8. It also stops at 1, since no count is
        // below 0.
        while (count < capacity / 2)
            capacity /= 2;
        return capacity;
    }
    // Doubling 0 would loop forever, hence the start from 1: count 5 goes 1, 2, 4, 8.
    capacity = std::max<std::size_t>(capacity, 1);
    while (capacity < count)
        capacity *= 2;
    return capacity;
}

void CDynamicRenderable::PrepareHardwareBuffers(std::size_t vertexCount, std::size_t indexCount)
{
    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    const std::size_t vertexCapacity = NextCapacity(vertexBufferCapacity, vertexCount);
    if (vertexCapacity != vertexBufferCapacity)
    {
        vertexBufferCapacity = vertexCapacity;
        // The size comes from the declaration, so Initialize must have run before.
        const std::size_t vertexSize = mRenderOp.vertexData->vertexDeclaration->getVertexSize(BINDING_POSITION);
        mRenderOp.vertexData->vertexBufferBinding->setBinding(
            BINDING_POSITION, buffers.createVertexBuffer(vertexSize, vertexCapacity,
                                                         Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY, false));
    }
    mRenderOp.vertexData->vertexStart = 0;
    mRenderOp.vertexData->vertexCount = vertexCount;

    // Without indexes indexData is null and must not be touched.
    if (!mRenderOp.useIndexes)
        return;
    const std::size_t indexCapacity = NextCapacity(indexBufferCapacity, indexCount);
    if (indexCapacity != indexBufferCapacity)
    {
        // Indexes are 16 bits wide, so they can address vertices 0 to 65535 only.
        indexBufferCapacity = indexCapacity;
        mRenderOp.indexData->indexBuffer = buffers.createIndexBuffer(
            Ogre::HardwareIndexBuffer::IT_16BIT, indexCapacity, Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY, false);
    }
    mRenderOp.indexData->indexStart = 0;
    mRenderOp.indexData->indexCount = indexCount;
}

Ogre::Real CDynamicRenderable::getSquaredViewDepth(const Ogre::Camera* camera) const
{
    // The centre from the corners: an empty renderable keeps both corners at
    // the origin, where Ogre's own centre would refuse a null box.
    const Ogre::Vector3 centre = (mBox.getMinimum() + mBox.getMaximum()) * 0.5f;
    return (camera->getDerivedPosition() - centre).squaredLength();
}

Ogre::Real CDynamicRenderable::getBoundingRadius() const
{
    return std::sqrt(std::max(mBox.getMinimum().squaredLength(), mBox.getMaximum().squaredLength()));
}

}
