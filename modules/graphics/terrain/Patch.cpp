#include "graphics/terrain/Patch.h"

#include "graphics/terrain/IndexHandler.h"

#include <Core/ValueGuard.h>

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreNode.h>
#include <OGRE/OgreRenderQueue.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreVertexIndexData.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ET
{

namespace
{

const unsigned int kOppositeDirection[4] = { DIR_SOUTH, DIR_WEST, DIR_NORTH, DIR_EAST };

/// Writes the vector's first `count` components at out and returns the
/// place after them.
float* writeFloats(float* out, const Ogre::Real* values, int count)
{
    for (int i = 0; i < count; ++i)
        *out++ = static_cast<float>(values[i]);
    return out;
}

}

Patch::Patch(const Ogre::String& name, TerrainDescription* theDescription, bool theAutoDelete,
             IndexHandler* theIndexHandler, unsigned int theNumLevels, Ogre::Real theErrorFactor,
             unsigned int theVertexOptions, Ogre::Real theMorphStart)
    : Ogre::MovableObject(name), description(theDescription), autoDelete(theAutoDelete),
      indexHandler(theIndexHandler), vertexOptions(theVertexOptions), numLevels(theNumLevels),
      errorFactor(Core::ValueGuard::CheckFinite(theErrorFactor, "ET::Patch::Patch", Core::ValueGuard::Positive())),
      morphStart(Core::ValueGuard::CheckFinite(theMorphStart, "ET::Patch::Patch", Core::ValueGuard::SRange{0, 1, true, false}))
{
    if (description == nullptr || indexHandler == nullptr || description->getWidth() != indexHandler->getWidth() ||
        description->getHeight() != indexHandler->getHeight())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Sizes of the terrain description and index handler don't match",
                    "ET::Patch::Patch");
    numLevels = std::max(1U, std::min(numLevels, indexHandler->getNumLODs()));
    if (numLevels < 2)
        vertexOptions &= ~static_cast<unsigned int>(VO_LODMORPH);
    lastBoundLevel = numLevels + 1;
    switchDistances.assign(numLevels, 0);
    const unsigned int b = blockSize();
    for (unsigned int level = 1; level < numLevels; ++level)
        blockErrors.emplace_back((description->getWidth() - 1) / b, (description->getHeight() - 1) / b, 0.0f);
    setCastShadows(false);
    material = Ogre::MaterialManager::getSingleton().getDefaultMaterial(false);
    createVertexData();
    IndexSet all;
    for (unsigned int i = 0; i < description->getNumVertices(); ++i)
        all.insert(all.end(), i);
    updateVertices(all);
    description->addListener(this);
}

Patch::~Patch()
{
    for (unsigned int direction = 0; direction < 4; ++direction)
        if (neighbours[direction] != nullptr)
            neighbours[direction]->neighbours[kOppositeDirection[direction]] = nullptr;
    if (description != nullptr)
        description->removeListener(this);
}

void Patch::verticesChanged(const IndexSet& indices) { updateVertices(indices); }

void Patch::descriptionDestroyed()
{
    description = nullptr;
    if (autoDelete)
        delete this;
}

void Patch::setNeighbour(unsigned int direction, Patch* patch)
{
    if (direction > DIR_WEST)
        return;
    const unsigned int opposite = kOppositeDirection[direction];
    if (neighbours[direction] != nullptr)
        neighbours[direction]->neighbours[opposite] = nullptr;
    if (patch != nullptr && patch->neighbours[opposite] != nullptr)
        patch->neighbours[opposite]->neighbours[direction] = nullptr;
    neighbours[direction] = patch;
    if (patch != nullptr)
        patch->neighbours[opposite] = this;
}

Patch* Patch::getNeighbour(unsigned int direction) const
{
    return direction <= DIR_WEST ? neighbours[direction] : nullptr;
}

void Patch::setMaterial(const Ogre::MaterialPtr& theMaterial)
{
    // Without a material the renderer would have no technique to draw with.
    material = theMaterial ? theMaterial : Ogre::MaterialManager::getSingleton().getDefaultMaterial(false);
}

void Patch::createVertexData()
{
    vertexData.reset(new Ogre::VertexData());
    vertexData->vertexStart = 0;
    vertexData->vertexCount = description->getNumVertices();
    Ogre::VertexDeclaration* declaration = vertexData->vertexDeclaration;
    std::size_t offset = 0;
    const auto add = [&](Ogre::VertexElementType type, Ogre::VertexElementSemantic semantic, unsigned short index) {
        offset += declaration->addElement(0, offset, type, semantic, index).getSize();
    };
    add(Ogre::VET_FLOAT3, Ogre::VES_POSITION, 0);
    if (vertexOptions & VO_NORMALS)
        add(Ogre::VET_FLOAT3, Ogre::VES_NORMAL, 0);
    if (vertexOptions & VO_TANGENTS)
        add(Ogre::VET_FLOAT3, Ogre::VES_TANGENT, 0);
    if (vertexOptions & VO_BINORMALS)
        add(Ogre::VET_FLOAT3, Ogre::VES_BINORMAL, 0);
    add(Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
    if (vertexOptions & VO_TEXCOORD2)
        add(Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 1);
    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    mainBuffer = buffers.createVertexBuffer(offset, vertexData->vertexCount, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
                                            false);
    vertexData->vertexBufferBinding->setBinding(0, mainBuffer);
    if (!morphing())
        return;
    declaration->addElement(1, 0, Ogre::VET_FLOAT1, Ogre::VES_BLEND_WEIGHTS);
    for (unsigned int k = 0; k + 1 < numLevels; ++k)
    {
        Ogre::HardwareVertexBufferSharedPtr deltas = buffers.createVertexBuffer(
            sizeof(float), vertexData->vertexCount, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
        void* locked = deltas->lock(Ogre::HardwareBuffer::HBL_DISCARD);
        std::memset(locked, 0, deltas->getSizeInBytes());
        deltas->unlock();
        deltaBuffers.push_back(deltas);
    }
    // Stream 1 is bound before the first camera chooses a level, so that a
    // draw never meets a declaration without its buffer.
    vertexData->vertexBufferBinding->setBinding(1, deltaBuffers[0]);
}

void Patch::updateVertices(const IndexSet& indices)
{
    if (description == nullptr || indices.empty())
        return;
    writeVertices(indices);
    updateBounds();
    if (numLevels >= 2)
        computeErrors(changedBlocks(indices));
}

void Patch::writeVertices(const IndexSet& indices)
{
    // Only the span from the first to the last changed vertex is locked:
    // a brush stroke touches a few rows, not the whole tile.
    const unsigned int first = *indices.begin();
    const unsigned int last = std::min(*indices.rbegin(), description->getNumVertices() - 1);
    if (first > last)
        return;
    const std::size_t stride = mainBuffer->getVertexSize();
    char* base = static_cast<char*>(mainBuffer->lock(first * stride, (last - first + 1) * stride,
                                                     Ogre::HardwareBuffer::HBL_NORMAL));
    for (const unsigned int index : indices)
    {
        if (index > last)
            break;
        const std::pair<unsigned int, unsigned int> at = description->getVertexCoords(index);
        float* out = reinterpret_cast<float*>(base + (index - first) * stride);
        out = writeFloats(out, description->getVertexPosition(at.first, at.second).ptr(), 3);
        if (vertexOptions & VO_NORMALS)
            out = writeFloats(out, description->getVertexNormal(at.first, at.second).ptr(), 3);
        if (vertexOptions & VO_TANGENTS)
            out = writeFloats(out, description->getVertexTangent(at.first, at.second).ptr(), 3);
        if (vertexOptions & VO_BINORMALS)
            out = writeFloats(out, description->getVertexBinormal(at.first, at.second).ptr(), 3);
        out = writeFloats(out, description->getVertexTexCoord(at.first, at.second).ptr(), 2);
        if (vertexOptions & VO_TEXCOORD2)
            writeFloats(out, description->getVertexLocalTexCoord(at.first, at.second).ptr(), 2);
    }
    mainBuffer->unlock();
}

void Patch::updateBounds()
{
    Ogre::Vector3 low = description->getVertexPosition(0U, 0U);
    Ogre::Vector3 high = low;
    for (unsigned int i = 1; i < description->getNumVertices(); ++i)
    {
        const Ogre::Vector3 position = description->getVertexPosition(i);
        low.makeFloor(position);
        high.makeCeil(position);
    }
    boundingBox.setExtents(low, high);
    centre = (low + high) * 0.5f;
    radius = (high - centre).length();
}

std::vector<unsigned int> Patch::changedBlocks(const IndexSet& indices) const
{
    const unsigned int b = blockSize();
    const unsigned int blocksX = description->getWidth() / b;
    const unsigned int blocksZ = description->getHeight() / b;
    IndexSet blocks;
    const auto mark = [&](unsigned int bx, unsigned int bz) {
        if (bx < blocksX && bz < blocksZ)
            blocks.insert(bz * blocksX + bx);
    };
    for (const unsigned int index : indices)
    {
        const std::pair<unsigned int, unsigned int> at = description->getVertexCoords(index);
        const unsigned int bx = at.first / b;
        const unsigned int bz = at.second / b;
        // A vertex on a block's left or top edge is also on the right or
        // bottom edge of the block before it; a corner touches the block
        // diagonally above-left as well (the last corner of the patch only
        // belongs to that one).
        const bool left = at.first > 0 && at.first % b == 0;
        const bool top = at.second > 0 && at.second % b == 0;
        mark(bx, bz);
        if (left)
            mark(bx - 1, bz);
        if (top)
            mark(bx, bz - 1);
        if (left && top)
            mark(bx - 1, bz - 1);
    }
    return std::vector<unsigned int>(blocks.begin(), blocks.end());
}

void Patch::computeErrors(const std::vector<unsigned int>& blocks)
{
    const unsigned int b = blockSize();
    std::vector<Array2D<float>> err(numLevels - 1, Array2D<float>(b + 1, b + 1, 0.0f));
    std::vector<float*> deltas;
    if (morphing())
        for (const Ogre::HardwareVertexBufferSharedPtr& buffer : deltaBuffers)
            deltas.push_back(static_cast<float*>(buffer->lock(Ogre::HardwareBuffer::HBL_NORMAL)));
    for (const unsigned int block : blocks)
        computeBlockErrors(block, err, deltas.empty() ? nullptr : deltas.data());
    if (morphing())
        for (const Ogre::HardwareVertexBufferSharedPtr& buffer : deltaBuffers)
            buffer->unlock();
    rebuildSwitchDistances();
}

void Patch::computeBlockErrors(unsigned int block, std::vector<Array2D<float>>& err, float* const* deltas)
{
    const unsigned int n = numLevels;
    const unsigned int b = blockSize();
    const unsigned int width = description->getWidth();
    const unsigned int height = description->getHeight();
    const unsigned int blocksX = width / b;
    const unsigned int x0 = (block % blocksX) * b;
    const unsigned int z0 = (block / blocksX) * b;
    const auto y = [this](unsigned int x, unsigned int z) { return description->getVertexPosition(x, z).y; };
    const auto onBorder = [&](unsigned int x, unsigned int z) {
        return x == 0 || z == 0 || x == width - 1 || z == height - 1;
    };
    for (unsigned int L = n - 1; L >= 1; --L)
    {
        const unsigned int c = 1U << L;
        const unsigned int e = c / 2;
        for (unsigned int g = z0; g < z0 + b; g += c)
            for (unsigned int f = x0; f < x0 + b; f += c)
            {
                const unsigned int h = f - x0, l = g - z0;
                Array2D<float>& corners = err[L - 1];
                corners.at(h, l) = corners.at(h + c, l) = corners.at(h, l + c) = corners.at(h + c, l + c) = 0;
                for (unsigned int F = L; F <= n - 1; ++F)
                {
                    Array2D<float>& E = err[F - 1];
                    const float d1 = (y(f, g) + y(f + c, g)) / 2 - y(f + e, g) - E.at(h, l) - E.at(h + c, l);
                    const float d2 = (y(f, g + c) + y(f + c, g + c)) / 2 - y(f + e, g + c) - E.at(h, l + c) -
                                     E.at(h + c, l + c);
                    const float d3 = (y(f, g) + y(f, g + c)) / 2 - y(f, g + e) - E.at(h, l) - E.at(h, l + c);
                    const float d4 = (y(f + c, g) + y(f + c, g + c)) / 2 - y(f + c, g + e) - E.at(h + c, l) -
                                     E.at(h + c, l + c);
                    const float d5 = (y(f, g + c) + y(f + c, g)) / 2 - y(f + e, g + e) - E.at(h, l + c) -
                                     E.at(h + c, l);
                    E.at(h + e, l) = d1 / 2;
                    E.at(h + e, l + c) = d2 / 2;
                    E.at(h, l + e) = d3 / 2;
                    E.at(h + c, l + e) = d4 / 2;
                    E.at(h + e, l + e) = d5 / 2;
                    if (F != L || deltas == nullptr)
                        continue;
                    float* delta = deltas[L - 1];
                    const auto put = [&](unsigned int x, unsigned int z, float value, bool always) {
                        if (always || !onBorder(x, z))
                            delta[description->getVertexIndex(x, z)] = value;
                    };
                    put(f + e, g, d1, false);
                    put(f + e, g + c, d2, false);
                    put(f, g + e, d3, false);
                    put(f + c, g + e, d4, false);
                    put(f + e, g + e, d5, true);
                }
            }
    }
    for (unsigned int k = 0; k + 1 < n; ++k)
    {
        float largest = 0;
        const Array2D<float>& values = err[k];
        for (std::size_t i = 0; i < values.getCount(); ++i)
            largest = std::max(largest, std::fabs(values.data()[i]));
        blockErrors[k].at(x0 / b, z0 / b) = 2 * largest;
    }
}

void Patch::rebuildSwitchDistances()
{
    switchDistances[0] = 0;
    for (unsigned int k = 0; k + 1 < numLevels; ++k)
    {
        const Array2D<float>& errors = blockErrors[k];
        const float largest = errors.getCount() == 0 ? 0 : *std::max_element(errors.data(), errors.data() + errors.getCount());
        const Ogre::Real distance = largest * 0.5f / errorFactor;
        switchDistances[k + 1] = std::max(switchDistances[k], distance * distance);
    }
}

const Ogre::String& Patch::getMovableType() const
{
    static const Ogre::String type = "EditableTerrainPatch";
    return type;
}

const Ogre::AxisAlignedBox& Patch::getBoundingBox() const { return boundingBox; }

Ogre::Real Patch::getBoundingRadius() const { return radius; }

Ogre::uint32 Patch::getTypeFlags() const { return Ogre::SceneManager::WORLD_GEOMETRY_TYPE_MASK; }

void Patch::_notifyCurrentCamera(Ogre::Camera* camera)
{
    Ogre::MovableObject::_notifyCurrentCamera(camera);
    const Ogre::Vector3 position = camera->getDerivedPosition();
    const Ogre::AxisAlignedBox& box = getWorldBoundingBox(true);
    // The distance to the box, 0 inside it.
    Ogre::Vector3 toBox = Ogre::Vector3::ZERO;
    toBox.makeFloor(position - box.getMinimum());
    toBox.makeCeil(position - box.getMaximum());
    squaredCameraDistance = toBox.squaredLength();
    currentLevel = numLevels - 1;
    for (unsigned int i = 1; i < numLevels; ++i)
        if (squaredCameraDistance < switchDistances[i])
        {
            currentLevel = i - 1;
            break;
        }
    if (morphing())
        chooseMorph();
}

void Patch::chooseMorph()
{
    unsigned int next = currentLevel + 1;
    while (next < numLevels && switchDistances[next] <= switchDistances[currentLevel])
        ++next;
    if (next >= numLevels)
    {
        next = numLevels;
        morphFactor = 0;
    }
    else
    {
        const Ogre::Real from = switchDistances[currentLevel];
        const Ogre::Real r = (squaredCameraDistance - from) / (switchDistances[next] - from);
        morphFactor = std::max((r - morphStart) / (1 - morphStart), Ogre::Real(0));
    }
    if (next == lastBoundLevel)
        return;
    vertexData->vertexBufferBinding->setBinding(1, deltaBuffers[next < numLevels ? next - 1 : 0]);
    lastBoundLevel = next;
}

void Patch::_updateRenderQueue(Ogre::RenderQueue* queue)
{
    lightsDirty = true;
    queue->addRenderable(this, mRenderQueueID);
}

void Patch::visitRenderables(Ogre::Renderable::Visitor* visitor, bool) { visitor->visit(this, 0, false); }

const Ogre::MaterialPtr& Patch::getMaterial() const { return material; }

Ogre::Technique* Patch::getTechnique() const
{
    return material->getBestTechnique(material->getLodIndex(squaredCameraDistance));
}

void Patch::getRenderOperation(Ogre::RenderOperation& op)
{
    const auto levelOf = [this](unsigned int direction) {
        return neighbours[direction] != nullptr ? neighbours[direction]->currentLevel : 0U;
    };
    op.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    op.useIndexes = true;
    op.vertexData = vertexData.get();
    op.indexData = indexHandler->requestIndexData(currentLevel, levelOf(DIR_NORTH), levelOf(DIR_EAST),
                                                  levelOf(DIR_SOUTH), levelOf(DIR_WEST));
}

void Patch::getWorldTransforms(Ogre::Matrix4* xform) const
{
    if (mParentNode != nullptr)
        *xform = _getParentNodeFullTransform();
    else
        *xform = Ogre::Matrix4::IDENTITY;
}

Ogre::Real Patch::getSquaredViewDepth(const Ogre::Camera* camera) const
{
    const Ogre::Vector3 worldCentre = mParentNode != nullptr ? _getParentNodeFullTransform() * centre : centre;
    return (worldCentre - camera->getDerivedPosition()).squaredLength();
}

const Ogre::LightList& Patch::getLights() const
{
    // A patch made by its page has no creator of its own: its node's scene
    // manager knows the lights.
    Ogre::SceneManager* scene = mManager;
    if (scene == nullptr && getParentSceneNode() != nullptr)
        scene = getParentSceneNode()->getCreator();
    if (lightsDirty && scene != nullptr)
    {
        const Ogre::Vector3 worldCentre = mParentNode != nullptr ? _getParentNodeFullTransform() * centre : centre;
        scene->_populateLightList(worldCentre, radius, lights, 0xFFFFFFFF);
        lightsDirty = false;
    }
    return lights;
}

void Patch::_updateCustomGpuParameter(const Ogre::GpuProgramParameters::AutoConstantEntry& constantEntry,
                                      Ogre::GpuProgramParameters* params) const
{
    if (constantEntry.data == kMorphFactorParameter)
        params->_writeRawConstant(constantEntry.physicalIndex, morphFactor);
    else
        Ogre::Renderable::_updateCustomGpuParameter(constantEntry, params);
}

}
