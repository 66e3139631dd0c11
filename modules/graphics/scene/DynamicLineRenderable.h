#ifndef GRAPHICS_SCENE_DYNAMICLINERENDERABLE_H
#define GRAPHICS_SCENE_DYNAMICLINERENDERABLE_H

#include "graphics/scene/DynamicRenderable.h"

#include <OGRE/OgreVector.h>

#include <cstdint>
#include <vector>

namespace Prismane
{

/// A list of points drawn as a line strip, a line list or single points
/// (chosen at creation) in plain white. Points are collected first; Update
/// writes them to the hardware.
class CDynamicLineRenderable : public CDynamicRenderable
{
public:
    /// An empty line drawn with the given operation type.
    CDynamicLineRenderable(const Ogre::String& name, Ogre::RenderOperation::OperationType operationType);

    /// Appends a point.
    void AddPoint(Ogre::Real x, Ogre::Real y, Ogre::Real z);
    /// The point at index (the origin past the last point).
    Ogre::Vector3 GetPoint(std::uint16_t index) const;
    /// The number of points.
    std::size_t GetNumPoints() const { return points.size(); }
    /// Removes every point.
    void Clear();
    /// Whether points changed since the buffers were last written.
    bool IsDirty() const { return dirty; }
    /// Writes the points into the hardware buffers and fits the bounds.
    void FillHardwareBuffers() override;

protected:
    /// One position of three floats per vertex.
    void CreateVertexDeclaration() override;

private:
    std::vector<Ogre::Vector3> points;
    bool dirty;
};

}

#endif
