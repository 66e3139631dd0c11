#ifndef GRAPHICS_SCENE_DYNAMICRENDERABLE_H
#define GRAPHICS_SCENE_DYNAMICRENDERABLE_H

#include <OGRE/OgreSimpleRenderable.h>

#include <cstddef>

namespace Prismane
{

/// Geometry made at run time: a simple renderable whose hardware buffers
/// grow and shrink by powers of two, so that geometry changing a little
/// every frame does not reallocate every frame. Subclasses say what a vertex
/// holds and fill the buffers.
class CDynamicRenderable : public Ogre::SimpleRenderable
{
public:
    /// An empty renderable; call Initialize before use.
    explicit CDynamicRenderable(const Ogre::String& name);
    /// Frees the vertex and index data.
    ~CDynamicRenderable() override;

    /// Sets how the vertices are drawn and whether through indexes, and
    /// makes the (empty) vertex and index data.
    void Initialize(Ogre::RenderOperation::OperationType operationType, bool useIndexes);

    /// The squared distance from the camera to the centre of the bounds.
    Ogre::Real getSquaredViewDepth(const Ogre::Camera* camera) const override;
    /// The length of the farther corner of the bounds from the origin.
    Ogre::Real getBoundingRadius() const override;

protected:
    /// The capacity to hold count items, coming from capacity: halved while
    /// count fits in half of it, doubled (from at least 1) until count fits.
    static std::size_t NextCapacity(std::size_t capacity, std::size_t count);

    /// Describes a vertex in the vertex data's declaration.
    virtual void CreateVertexDeclaration() = 0;
    /// Writes the geometry into the hardware buffers.
    virtual void FillHardwareBuffers() = 0;

    /// Makes the buffers fit vertexCount vertices and indexCount indexes
    /// (the latter only with indexes); a replaced buffer keeps nothing.
    void PrepareHardwareBuffers(std::size_t vertexCount, std::size_t indexCount);
    /// Marks the bounds empty (null, both corners at the origin).
    void SetEmptyBounds();

private:
    std::size_t vertexBufferCapacity;
    std::size_t indexBufferCapacity;
};

}

#endif
