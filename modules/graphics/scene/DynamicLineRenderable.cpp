/*
 * Collects points in memory and copies them to a vertex buffer as plain positions, drawn without
 * indexes. Adding or clearing points only changes the list and raises the dirty flag; what is
 * drawn stays as it was until FillHardwareBuffers runs. That call sizes the buffer through the
 * base class, writes the points and refits the bounds.
 */
#include "graphics/scene/DynamicLineRenderable.h"

#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreMaterialManager.h>

namespace Prismane
{

namespace
{
const unsigned short LINE_BINDING_POSITION = 0;
}

CDynamicLineRenderable::CDynamicLineRenderable(const Ogre::String& name,
                                               Ogre::RenderOperation::OperationType operationType)
    : CDynamicRenderable(name), dirty(true)
{
    // Initialize calls the virtual CreateVertexDeclaration, so it runs here and not in the base
    // constructor, where this class's override could not be reached yet.
    Initialize(operationType, false);
    setMaterial(Ogre::MaterialManager::getSingleton().getByName("BaseWhiteNoLighting", Ogre::RGN_AUTODETECT));
}

void CDynamicLineRenderable::AddPoint(Ogre::Real x, Ogre::Real y, Ogre::Real z)
{
    points.push_back(Ogre::Vector3(x, y, z));
    dirty = true;
}

Ogre::Vector3 CDynamicLineRenderable::GetPoint(std::uint16_t index) const
{
    return index < points.size() ? points[index] : Ogre::Vector3::ZERO;
}

void CDynamicLineRenderable::Clear()
{
    points.clear();
    dirty = true;
}

void CDynamicLineRenderable::CreateVertexDeclaration()
{
    mRenderOp.vertexData->vertexDeclaration->addElement(LINE_BINDING_POSITION, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
}

void CDynamicLineRenderable::FillHardwareBuffers()
{
    PrepareHardwareBuffers(points.size(), 0);
    dirty = false;
    // Without a point there is no front() to start the bounds from; the vertex count is already 0
    // by now.
    if (points.empty())
    {
        SetEmptyBounds();
        return;
    }
    Ogre::Vector3 minimum = points.front();
    Ogre::Vector3 maximum = points.front();
    {
        // Discarding the old contents is fine because every point is written again.
        Ogre::HardwareBufferLockGuard lock(mRenderOp.vertexData->vertexBufferBinding->getBuffer(LINE_BINDING_POSITION),
                                           Ogre::HardwareBuffer::HBL_DISCARD);
        float* out = static_cast<float*>(lock.pData);
        for (const Ogre::Vector3& point : points)
        {
            *out++ = point.x;
            *out++ = point.y;
            *out++ = point.z;
            minimum.makeFloor(point);
            maximum.makeCeil(point);
        }
    }
    mBox.setExtents(minimum, maximum);
}

}
