#ifndef ET_INDEXHANDLER_H
#define ET_INDEXHANDLER_H

// The triangle lists of one tile size, shared by every patch of that size:
// one per level of detail and combination of coarser neighbours, with the
// extra triangles that stitch a border to a coarser neighbour so that no
// crack opens between patches of different levels. The lists are computed
// on their own (computeIndices), so they can be checked without a render
// system; requestIndexData puts them into cached hardware index buffers.

#include <OGRE/OgrePrerequisites.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Ogre
{
class IndexData;
}

namespace ET
{

class IndexHandler
{
public:
    /// Lists for tiles of width x height vertices, each 2^n + 1 (or 1);
    /// throws for another size.
    IndexHandler(unsigned int width, unsigned int height);
    /// Deletes every cached index data.
    ~IndexHandler();
    IndexHandler(const IndexHandler&) = delete;
    IndexHandler& operator=(const IndexHandler&) = delete;

    /// The index data to draw a tile at `level` beside neighbours at the
    /// given levels (0: none; a level not above the own one stitches
    /// nothing), built on first request and kept by the handler. Null when
    /// the handler has no level or there is no hardware buffer manager.
    Ogre::IndexData* requestIndexData(unsigned int level, unsigned int north, unsigned int east, unsigned int south,
                                      unsigned int west);
    /// The vertex indices of that request, as requestIndexData writes them.
    std::vector<std::uint32_t> computeIndices(unsigned int level, unsigned int north, unsigned int east,
                                              unsigned int south, unsigned int west) const;

    /// Tile width in vertices.
    unsigned int getWidth() const { return width; }
    /// Tile height in vertices.
    unsigned int getHeight() const { return height; }
    /// Levels 0 .. count - 1 exist; level L draws every 2^L-th vertex.
    unsigned int getNumLODs() const { return numLODs; }
    /// True when the indices are 32 bits wide (more than 65536 vertices).
    bool usesWideIndices() const { return wideIndices; }

private:
    /// Own and neighbour levels of a request, neighbours not above the own
    /// level as 0, everything within the existing levels.
    struct SRequest
    {
        unsigned int level;
        unsigned int north;
        unsigned int east;
        unsigned int south;
        unsigned int west;
    };

    void findMaxLOD();
    SRequest reduce(unsigned int level, unsigned int north, unsigned int east, unsigned int south,
                    unsigned int west) const;
    std::vector<std::uint32_t> indicesOf(const SRequest& request) const;
    std::unique_ptr<Ogre::IndexData> createIndexData(const SRequest& request) const;
    void stitchEdge(std::vector<std::uint32_t>& indices, int side, unsigned int level, unsigned int neighbour,
                    bool omitFirst, bool omitLast) const;

    unsigned int width;
    unsigned int height;
    unsigned int numLODs;
    bool wideIndices;
    std::vector<std::map<std::uint32_t, std::unique_ptr<Ogre::IndexData>>> caches;
};

}

#endif
