#ifndef ET_FLATTERRAIN_H
#define ET_FLATTERRAIN_H

// The kit's height field: one height (0 to 1) per vertex of a regular grid,
// edited vertex by vertex or with brushes, and asked for heights, normals
// and ray hits between the vertices. Every query between vertices uses the
// description's own split of a quad, from (x + 1, z) to (x, z + 1), so that
// what is asked is what is drawn. Changed vertices wait in a set until the
// owner calls update, which hands them to the listeners in one batch.
//
// "Local" points are in world units before the terrain's placement (its
// Movable part), with the first vertex at the origin. Points beyond the
// terrain read its nearest edge.

#include "graphics/terrain/Array2D.h"
#include "graphics/terrain/Editable.h"
#include "graphics/terrain/Movable.h"
#include "graphics/terrain/TerrainDescription.h"
#include "graphics/terrain/Updatable.h"

#include <OGRE/OgreRay.h>

#include <cstdint>
#include <cstring>

#include <utility>

namespace ET
{

class Brush;

class FlatTerrain : public TerrainDescription, public Editable, public Movable, public Updatable
{
public:
    /// A copy of the heights, vertices spacing.x apart along x and spacing.y
    /// along z, a height of 1 being heightScale world units. Throws for a
    /// grid of fewer than 2 x 2 vertices, which has no quad to ask.
    FlatTerrain(const Array2D<float>& theHeights, const Ogre::Vector2& spacing, Ogre::Real heightScale);
    /// Tells every listener descriptionDestroyed, in registration order.
    ~FlatTerrain() override;

    using TerrainDescription::getHeight;
    using TerrainDescription::getVertexPosition;

    /// The world scale of the Movable part.
    Ogre::Vector3 getScale() const override;
    /// (x x spacing, height x height scale, z x spacing).
    Ogre::Vector3 getVertexPosition(unsigned int x, unsigned int z) const override;
    /// getNormalAt at the vertex.
    Ogre::Vector3 getVertexNormal(unsigned int x, unsigned int z) const override;
    /// getTangentAt at the vertex.
    Ogre::Vector3 getVertexTangent(unsigned int x, unsigned int z) const override;
    /// getBinormalAt at the vertex.
    Ogre::Vector3 getVertexBinormal(unsigned int x, unsigned int z) const override;
    /// (x / (width - 1), z / (height - 1)).
    Ogre::Vector2 getVertexTexCoord(unsigned int x, unsigned int z) const override;
    /// The same as getVertexTexCoord: the terrain is its own whole.
    Ogre::Vector2 getVertexLocalTexCoord(unsigned int x, unsigned int z) const override;

    /// The stored value of vertex (x, z); beyond the grid, the nearest edge vertex's.
    float getHeight(unsigned int x, unsigned int z) const;
    /// Stores the value (unclamped) and marks the vertex changed; a vertex
    /// beyond the grid is ignored.
    void setHeight(unsigned int x, unsigned int z, float value);
    /// Replaces every height with a copy of an array of the same size and
    /// marks every vertex changed; throws, changing nothing, for another size.
    void setHeightmap(const Array2D<float>& theHeights);
    /// The stored heights.
    const Array2D<float>& getHeightmap() const { return heights; }
    /// New spacing (x, z) and height scale; every vertex is marked changed.
    void setVertexScale(const Ogre::Vector2& spacing, Ogre::Real heightScale);
    /// (spacing x, height scale, spacing z).
    const Ogre::Vector3& getVertexScale() const { return vertexScale; }
    /// The terrain's size in local units: (last x, height scale, last z).
    const Ogre::Vector3& getExtents() const { return extents; }

    /// Whether the local point lies within 0 .. extents in x and z.
    bool isInBounds(Ogre::Real x, Ogre::Real z) const;
    /// Whether the world point's local x and z lie within the terrain.
    bool isInBounds(const Ogre::Vector3& point) const;

    /// The terrain's height at a local point, in local units.
    Ogre::Real getHeightAt(Ogre::Real x, Ogre::Real z) const;
    /// The world point on the terrain above or below a world point.
    Ogre::Vector3 getHeightAt(const Ogre::Vector3& point) const;
    /// Unit normal of the triangle at a local point.
    Ogre::Vector3 getNormalAt(Ogre::Real x, Ogre::Real z) const;
    /// The same at a world point, rotated to world space.
    Ogre::Vector3 getNormalAt(const Ogre::Vector3& point) const;
    /// Unit tangent (along x) of the triangle at a local point.
    Ogre::Vector3 getTangentAt(Ogre::Real x, Ogre::Real z) const;
    /// The same at a world point, rotated to world space.
    Ogre::Vector3 getTangentAt(const Ogre::Vector3& point) const;
    /// normal x tangent at a local point.
    Ogre::Vector3 getBinormalAt(Ogre::Real x, Ogre::Real z) const;
    /// The same at a world point, rotated to world space.
    Ogre::Vector3 getBinormalAt(const Ogre::Vector3& point) const;
    /// The quad's vertex normals blended bilinearly, normalised.
    Ogre::Vector3 getSmoothNormalAt(Ogre::Real x, Ogre::Real z) const;
    /// The same at a world point, rotated to world space.
    Ogre::Vector3 getSmoothNormalAt(const Ogre::Vector3& point) const;

    /// Raises (intensity > 0) or lowers the vertices under the brush centred
    /// at a local point by brush value x intensity, within 0 .. 1.
    void deform(Ogre::Real x, Ogre::Real z, const Brush& brush, Ogre::Real intensity);
    /// The same with the brush centred at a world point.
    void deform(const Ogre::Vector3& point, const Brush& brush, Ogre::Real intensity);

    /// Whether a world ray hits the surface, and the world point it hits.
    std::pair<bool, Ogre::Vector3> getRayIntersection(const Ogre::Ray& ray) const;

    /// Hands the changed vertices to every listener, then forgets them.
    void update() override;

private:
    /// Where a local point falls: quad (i, j) and the fractions within it.
    struct SCell
    {
        unsigned int i;
        unsigned int j;
        Ogre::Real fx;
        Ogre::Real fz;
    };

    /// A grid coordinate u clamped to 0 .. count - 1 (not a number reads
    /// 0), split into the cell's first vertex and the fraction within the
    /// cell; the last vertex belongs to the last cell, at fraction 1.
    static void locateAlong(Ogre::Real u, unsigned int count, unsigned int& cell, Ogre::Real& fraction);
    /// The bits of u read as an unsigned integer: from +0 up they rise with
    /// the value, and -0, every negative number and not a number lie above
    /// those of +infinity.
    static std::uint32_t orderOf(Ogre::Real u);
    SCell locate(Ogre::Real x, Ogre::Real z) const;
    void markAllDirty();
    bool hitsQuad(const Ogre::Ray& gridRay, unsigned int x, unsigned int z, Ogre::Vector3& hit) const;
    static Ogre::Vector3 extentsOf(unsigned int columns, unsigned int rows, const Ogre::Vector3& spacing);

    Array2D<float> heights;
    Ogre::Vector3 vertexScale;
    /// 1 / spacing along X and Z: locating a point multiplies, as a division
    /// per axis would cost more than the rest of a height query.
    Ogre::Vector2 inverseSpacing;
    Ogre::Vector3 extents;
    IndexSet dirtyVertices;
};

// The height query and the cell location it stands on are inline: callers
// ask heights by the hundred thousand (placing vegetation, light maps, the
// game's ground checks), and a call into the library for each would cost
// more than the query.

inline void FlatTerrain::locateAlong(Ogre::Real u, unsigned int count, unsigned int& cell, Ogre::Real& fraction)
{
    const Ogre::Real last = static_cast<Ogre::Real>(count - 1);
    u = u > 0 ? (u < last ? u : last) : 0;
    // Through a signed 32-bit integer: both conversions are then single
    // instructions (u is at most an array side).
    const int whole = static_cast<int>(u);
    cell = static_cast<unsigned int>(whole);
    fraction = u - static_cast<Ogre::Real>(whole);
    if (cell + 1 >= count)
    {
        cell = count - 2;
        fraction = 1;
    }
}

inline std::uint32_t FlatTerrain::orderOf(Ogre::Real u)
{
    static_assert(sizeof(Ogre::Real) == sizeof(std::uint32_t), "the terrain's reals are floats");
    std::uint32_t bits;
    std::memcpy(&bits, &u, sizeof bits);
    return bits;
}

inline FlatTerrain::SCell FlatTerrain::locate(Ogre::Real x, Ogre::Real z) const
{
    const Ogre::Real u = x * inverseSpacing.x;
    const Ogre::Real v = z * inverseSpacing.y;
    // Nearly every point asked lies inside, 0 <= u < last and the same for
    // v, where clamping changes nothing, no cell is the last vertex's and
    // the casts to int are defined: one integer comparison per axis tells
    // it (see orderOf), in place of locateAlong's clamps and edge check,
    // which cost a third of the query. Everything else (-0, beyond an edge,
    // on the far edge, not a number) takes locateAlong.
    if (orderOf(u) < orderOf(static_cast<Ogre::Real>(getWidth() - 1)) &&
        orderOf(v) < orderOf(static_cast<Ogre::Real>(getHeight() - 1)))
    {
        const int i = static_cast<int>(u);
        const int j = static_cast<int>(v);
        return SCell{ static_cast<unsigned int>(i), static_cast<unsigned int>(j), u - static_cast<Ogre::Real>(i),
                      v - static_cast<Ogre::Real>(j) };
    }
    SCell cell;
    locateAlong(u, getWidth(), cell.i, cell.fx);
    locateAlong(v, getHeight(), cell.j, cell.fz);
    return cell;
}

inline Ogre::Real FlatTerrain::getHeightAt(Ogre::Real x, Ogre::Real z) const
{
    const SCell c = locate(x, z);
    const float* row = &heights.at(c.i, c.j);
    const float h00 = row[0];
    const float h10 = row[1];
    const float h01 = row[getWidth()];
    const float h11 = row[getWidth() + 1];
    // The first triangle's plane, plus what the second adds beyond the
    // diagonal: the second plane differs from the first by
    // (h00 + h11 - h01 - h10) x max(fx + fz - 1, 0). So there is no branch,
    // which points falling on either side at random would mispredict. The
    // max is taken against a zero made at run time (fx is finite, so
    // fx - fx is +0): against a literal 0 GCC turns the select into just
    // such a branch, against a value it makes one maxss, cheaper than the
    // (t + |t|) / 2 that gives the same float.
    const Ogre::Real first = h00 + (h10 - h00) * c.fx + (h01 - h00) * c.fz;
    const Ogre::Real past = c.fx + c.fz - 1;
    const Ogre::Real zero = c.fx - c.fx;
    const Ogre::Real beyond = past > zero ? past : zero;
    return (first + (h00 + h11 - h01 - h10) * beyond) * vertexScale.y;
}

}

#endif
