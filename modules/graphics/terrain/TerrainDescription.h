#ifndef ET_TERRAINDESCRIPTION_H
#define ET_TERRAINDESCRIPTION_H

// A grid of vertices as the patches see it: positions, normals, texture
// coordinates and one triangle list, and who to tell when vertices change.
// The patches never read heights themselves, so one patch class draws a
// whole terrain or a window of it (SubDescription) alike.

#include "graphics/terrain/TerrainListener.h"

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <OGRE/OgreVector.h>

#include <utility>
#include <vector>

namespace ET
{

class TerrainDescription : public CTorvaneAPIInterface
{
public:
    /// Listeners are not owned; derived classes tell them of the end.
    virtual ~TerrainDescription();

    /// The description's own world scale.
    virtual Ogre::Vector3 getScale() const = 0;
    /// Vertex (x, z) in the description's local space.
    virtual Ogre::Vector3 getVertexPosition(unsigned int x, unsigned int z) const = 0;
    /// Unit normal at vertex (x, z).
    virtual Ogre::Vector3 getVertexNormal(unsigned int x, unsigned int z) const = 0;
    /// Unit tangent (along x) at vertex (x, z).
    virtual Ogre::Vector3 getVertexTangent(unsigned int x, unsigned int z) const = 0;
    /// Binormal (normal x tangent) at vertex (x, z).
    virtual Ogre::Vector3 getVertexBinormal(unsigned int x, unsigned int z) const = 0;
    /// Coordinate of vertex (x, z) across the whole terrain, 0 to 1.
    virtual Ogre::Vector2 getVertexTexCoord(unsigned int x, unsigned int z) const = 0;
    /// Coordinate of vertex (x, z) across this description only, 0 to 1.
    virtual Ogre::Vector2 getVertexLocalTexCoord(unsigned int x, unsigned int z) const = 0;
    /// Number of indices of the triangle list: (width - 1) x (height - 1) x 6.
    virtual unsigned int getNumIndices() const;
    /// The vertex index at position i of the triangle list.
    virtual unsigned int getIndex(unsigned int i) const;
    /// Called after a listener is added; does nothing here.
    virtual void listenerAdded(TerrainListener* listener);

    /// Vertices along x.
    unsigned int getWidth() const { return width; }
    /// Vertices along z.
    unsigned int getHeight() const { return height; }
    /// width x height.
    unsigned int getNumVertices() const { return numVertices; }
    /// x + z x width.
    unsigned int getVertexIndex(unsigned int x, unsigned int z) const { return x + z * width; }
    /// (index mod width, index div width).
    std::pair<unsigned int, unsigned int> getVertexCoords(unsigned int index) const;
    /// getVertexPosition at the coordinates of the index.
    Ogre::Vector3 getVertexPosition(unsigned int index) const;

    /// Appends the listener, then calls listenerAdded.
    void addListener(TerrainListener* listener);
    /// Removes the listener's first occurrence, if any.
    void removeListener(TerrainListener* listener);

    /// The common triangle list of a width x height grid: the size...
    static unsigned int numIndicesOf(unsigned int gridWidth, unsigned int gridHeight);
    /// ... and its entry i. Each quad is (x, z), (x, z + 1), (x + 1, z) and
    /// (x, z + 1), (x + 1, z + 1), (x + 1, z): split from (x + 1, z) to (x, z + 1).
    static unsigned int indexOf(unsigned int gridWidth, unsigned int i);

protected:
    /// A description of width x height vertices.
    TerrainDescription(unsigned int theWidth, unsigned int theHeight);

    /// Tells every listener verticesChanged, in registration order.
    void notifyVerticesChanged(const IndexSet& indices);
    /// Tells every listener descriptionDestroyed once and forgets them all.
    void notifyDestroyed();

private:
    unsigned int numVertices;
    unsigned int width;
    unsigned int height;
    std::vector<TerrainListener*> listeners;
};

}

#endif
