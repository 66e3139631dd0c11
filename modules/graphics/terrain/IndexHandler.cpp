/*
 * Builds the triangle lists that draw a terrain tile at several levels of detail, with borders
 * that close against coarser neighbours. A request is first reduced to a canonical form, which
 * then serves as the key into one cache per level; on a miss indicesOf computes the list and
 * createIndexData copies it into a hardware buffer. computeIndices takes the same path without
 * cache or buffer. indicesOf lays the regular quads and leaves a band free along stitched sides,
 * which stitchEdge fills.
 */
#include "graphics/terrain/IndexHandler.h"

#include "graphics/bridge/ValueLimits.h"

#include <Core/ValueGuard.h>

#include <OGRE/OgreException.h>
#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreHardwareIndexBuffer.h>
#include <OGRE/OgreVertexIndexData.h>

#include <algorithm>
#include <cstring>

namespace ET
{

namespace
{

// North is the row z = 0 and west the column x = 0; south and east are the last row and column.
enum ETileSide
{
    SIDE_NORTH,
    SIDE_EAST,
    SIDE_SOUTH,
    SIDE_WEST
};

/// The n with 2^n + 1 = size (0 for a size of 1), or -1 when there is none.
int levelExponent(unsigned int size)
{
    if (size == 1)
        return 0;
    // The search starts at n = 1, so a size of 2 is refused although it equals 2^0 + 1. A size of
    // 33 gives 5.
    for (int n = 1; n <= 31; ++n)
        if ((1ULL << n) + 1 == size)
            return n;
    return -1;
}

/// The cache key: one byte per side, north highest.
std::uint32_t requestKey(unsigned int north, unsigned int east, unsigned int south, unsigned int west)
{
    // A level fits its byte because levelExponent stops at 31. North 2 and west 1 with the other
    // sides plain give 0x02000001.
    return (north << 24) | (east << 16) | (south << 8) | west;
}

}

IndexHandler::IndexHandler(unsigned int theWidth, unsigned int theHeight)
    : width(theWidth), height(theHeight), numLODs(0), wideIndices(false)
{
    findMaxLOD();
    // The tile's size sizes every index buffer: bounded before any is made.
    Core::ValueGuard::CheckCount(width, Prismane::Limits::kMaxTerrainTileSide, "ET::IndexHandler::IndexHandler");
    Core::ValueGuard::CheckCount(height, Prismane::Limits::kMaxTerrainTileSide, "ET::IndexHandler::IndexHandler");
    // With 65536 vertices the highest index is 65535, which still fits 16 bits. A 257 x 257 tile
    // has 66049 and needs 32. The product is taken in 64 bits so that it cannot overflow.
    wideIndices = static_cast<unsigned long long>(width) * height > 0x10000;
}

IndexHandler::~IndexHandler() = default;

void IndexHandler::findMaxLOD()
{
    const int alongX = levelExponent(width);
    const int alongZ = levelExponent(height);
    if (alongX < 0 || alongZ < 0)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Dimensions must satisfy (2^n)+1", "ET::IndexHandler::findMaxLOD");
    // The shorter side sets the limit: 33 x 17 has exponents 5 and 4, hence levels 0 to 3. The
    // coarsest step of 8 still leaves two quads along the shorter side. A side of one vertex gives
    // no levels, and requests then answer null or an empty list.
    numLODs = static_cast<unsigned int>(std::min(alongX, alongZ));
    caches.resize(numLODs);
}

IndexHandler::SRequest IndexHandler::reduce(unsigned int level, unsigned int north, unsigned int east,
                                            unsigned int south, unsigned int west) const
{
    // Patches ask within the handler's levels; anything beyond reads as the
    // coarsest level rather than a step wider than the tile.
    const unsigned int coarsest = numLODs - 1;
    SRequest request;
    // Needs at least one level, as numLODs - 1 would wrap round at 0; both callers test for that
    // first.
    request.level = std::min(level, coarsest);
    // Only a coarser neighbour needs stitching, since along a shared edge the finer tile adapts.
    // At level 1, neighbours 1, 0, 3, 2 reduce to 0, 0, 3, 2. Requests that draw the same
    // triangles thus share one buffer.
    const auto side = [&](unsigned int neighbour) {
        neighbour = std::min(neighbour, coarsest);
        return neighbour > request.level ? neighbour : 0U;
    };
    request.north = side(north);
    request.east = side(east);
    request.south = side(south);
    request.west = side(west);
    return request;
}

Ogre::IndexData* IndexHandler::requestIndexData(unsigned int level, unsigned int north, unsigned int east,
                                                unsigned int south, unsigned int west)
{
    if (numLODs == 0 || Ogre::HardwareBufferManager::getSingletonPtr() == nullptr)
        return nullptr;
    const SRequest request = reduce(level, north, east, south, west);
    // A missing key creates an empty entry, filled just below. The handler keeps ownership, so
    // callers must neither delete the result nor use it after the handler is gone.
    std::unique_ptr<Ogre::IndexData>& cached =
        caches[request.level][requestKey(request.north, request.east, request.south, request.west)];
    if (!cached)
        cached = createIndexData(request);
    return cached.get();
}

std::vector<std::uint32_t> IndexHandler::computeIndices(unsigned int level, unsigned int north, unsigned int east,
                                                        unsigned int south, unsigned int west) const
{
    if (numLODs == 0)
        return std::vector<std::uint32_t>();
    return indicesOf(reduce(level, north, east, south, west));
}

std::unique_ptr<Ogre::IndexData> IndexHandler::createIndexData(const SRequest& request) const
{
    const std::vector<std::uint32_t> indices = indicesOf(request);
    const unsigned int step = 1U << request.level;
    // An upper bound, not the count: a quad takes 6 indices and stitched bands take fewer per
    // cell. A plain 33 x 33 tile at level 0 uses 6144 of 8192, and indexCount below limits drawing
    // to the part written.
    const std::size_t room = static_cast<std::size_t>(width / step) * (height / step) * 8;
    std::unique_ptr<Ogre::IndexData> data(new Ogre::IndexData());
    data->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        wideIndices ? Ogre::HardwareIndexBuffer::IT_32BIT : Ogre::HardwareIndexBuffer::IT_16BIT, room,
        Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
    void* locked = data->indexBuffer->lock(Ogre::HardwareBuffer::HBL_DISCARD);
    // The element size written must match the buffer type chosen above. Narrowing to 16 bits loses
    // nothing, as wideIndices is false only when every vertex index fits.
    if (wideIndices)
        std::memcpy(locked, indices.data(), indices.size() * sizeof(std::uint32_t));
    else
        std::transform(indices.begin(), indices.end(), static_cast<std::uint16_t*>(locked),
                       [](std::uint32_t index) { return static_cast<std::uint16_t>(index); });
    data->indexBuffer->unlock();
    data->indexStart = 0;
    data->indexCount = indices.size();
    return data;
}

std::vector<std::uint32_t> IndexHandler::indicesOf(const SRequest& request) const
{
    const unsigned int step = 1U << request.level;
    std::vector<std::uint32_t> indices;
    indices.reserve(static_cast<std::size_t>(width / step) * (height / step) * 8);
    const auto vertex = [this](unsigned int x, unsigned int z) { return x + z * width; };
    // The interior leaves a band of one step free on every stitched side.
    const unsigned int firstZ = request.north != 0 ? step : 0;
    // Quads start at their lower corner, so the last row of vertices starts none. With height 17,
    // step 4 and a stitched south side, endZ is 12 and rows start at 0, 4 and 8.
    const unsigned int endZ = height - 1 - (request.south != 0 ? step : 0);
    const unsigned int firstX = request.west != 0 ? step : 0;
    const unsigned int endX = width - 1 - (request.east != 0 ? step : 0);
    for (unsigned int z = firstZ; z < endZ; z += step)
        for (unsigned int x = firstX; x < endX; x += step)
        {
            // Both triangles share the diagonal from (x + step, z) to (x, z + step), the split the
            // height queries use. Turning it would make the drawn surface differ from the queried
            // one.
            const std::uint32_t quad[6] = { vertex(x, z),        vertex(x, z + step),        vertex(x + step, z),
                                            vertex(x, z + step), vertex(x + step, z + step), vertex(x + step, z) };
            indices.insert(indices.end(), quad, quad + 6);
        }
    // The two flags follow the direction in which stitchEdge walks the side: north runs west to
    // east, east north to south, south east to west and west south to north. They tell whether the
    // side met at the start or the end is stitched too.
    if (request.north != 0)
        stitchEdge(indices, SIDE_NORTH, request.level, request.north, request.west != 0, request.east != 0);
    if (request.east != 0)
        stitchEdge(indices, SIDE_EAST, request.level, request.east, request.north != 0, request.south != 0);
    if (request.south != 0)
        stitchEdge(indices, SIDE_SOUTH, request.level, request.south, request.east != 0, request.west != 0);
    if (request.west != 0)
        stitchEdge(indices, SIDE_WEST, request.level, request.west, request.south != 0, request.north != 0);
    return indices;
}

void IndexHandler::stitchEdge(std::vector<std::uint32_t>& indices, int side, unsigned int level,
                              unsigned int neighbour, bool omitFirst, bool omitLast) const
{
    // Walking u along the side from o to l: E(u) on the border, I(u) one
    // fine step inside it. South and west walk backwards, so that every
    // side's triangles keep the interior's winding.
    const int fine = 1 << level;
    const int coarse = 1 << neighbour;
    // neighbour must be above level, so that half is a multiple of fine; otherwise the loops
    // below, which test for inequality, would step past their ends.
    const int half = coarse / 2;
    const bool backwards = side == SIDE_SOUTH || side == SIDE_WEST;
    const bool alongX = side == SIDE_NORTH || side == SIDE_SOUTH;
    const int last = static_cast<int>(alongX ? width : height) - 1;
    const int sign = backwards ? -1 : 1;
    const int start = backwards ? last : 0;
    const int end = backwards ? 0 : last;
    const int edgeLine = side == SIDE_NORTH || side == SIDE_WEST ? 0 : static_cast<int>(alongX ? height : width) - 1;
    const int innerLine = edgeLine == 0 ? fine : edgeLine - fine;
    const auto at = [&](int u, int line) {
        const unsigned int x = static_cast<unsigned int>(alongX ? u : line);
        const unsigned int z = static_cast<unsigned int>(alongX ? line : u);
        return static_cast<std::uint32_t>(x + z * width);
    };
    const auto emit = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    };
    // Level 0 against neighbour 2 gives fine 1, coarse 4, half 2. The first round emits E0 I0 I1,
    // E0 I1 I2, E0 I2 E4, E4 I2 I3 and E4 I3 I4. On the border only E0 and E4 appear, vertices the
    // coarser tile also has, so no crack opens.
    for (int u = start; u != end; u += sign * coarse)
    {
        // Where two stitched sides meet, the corner cell is divided along its diagonal from the
        // tile's corner. The first triangle here would reach into the other side's half and touch
        // a border vertex its neighbour lacks, so it is left out; the last triangle of the walk is
        // treated likewise below.
        for (int k = 0; k != half; k += fine)
            if (!(omitFirst && u == start && k == 0))
                emit(at(u, edgeLine), at(u + sign * k, innerLine), at(u + sign * (k + fine), innerLine));
        emit(at(u, edgeLine), at(u + sign * half, innerLine), at(u + sign * coarse, edgeLine));
        for (int k = half; k != coarse; k += fine)
            if (!(omitLast && u + sign * coarse == end && k == coarse - fine))
                emit(at(u + sign * coarse, edgeLine), at(u + sign * k, innerLine), at(u + sign * (k + fine), innerLine));
    }
}

}
