/*
 * Stores a terrain as a grid of heights and answers questions about its surface: positions,
 * normals, tangents and ray hits. Each cell is split into two triangles along the same diagonal,
 * and the queries here rely on that split. Overloads taking a world point convert to local space,
 * call the local overload and convert the result back. Edits change the heights at once but only
 * collect vertex indices in dirtyVertices; update hands them to the listeners as one set.
 */
#include "graphics/terrain/FlatTerrain.h"

#include "graphics/terrain/Brush.h"
#include "graphics/terrain/TerrainBounds.h"

#include <Core/ValueGuard.h>

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreMath.h>
#include <OGRE/OgrePlane.h>

namespace ET
{

namespace
{

/// The unit normal of the plane through a, b, c: (b - a) x (c - a).
Ogre::Vector3 planeNormal(const Ogre::Vector3& a, const Ogre::Vector3& b, const Ogre::Vector3& c)
{
    // The order of the points decides the side the normal faces; callers list them so that level
    // ground gives +y.
    return (b - a).crossProduct(c - a).normalisedCopy();
}

/// The side itself when a terrain may have it; refused before anything of
/// the terrain is built on it.
unsigned int checkedTerrainSide(unsigned int side)
{
    return Core::ValueGuard::CheckCount(side, Bounds::kMaxTerrainVerticesPerSide, "ET::FlatTerrain::FlatTerrain");
}

/// value within 0 .. 1; not a number gives 0.
float clampedHeight(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

}

// Stored heights are multiplied by heightScale only when positions are built. Neither spacing may
// be zero, since the reciprocals are taken here.
FlatTerrain::FlatTerrain(const Array2D<float>& theHeights, const Ogre::Vector2& spacing, Ogre::Real heightScale)
    : TerrainDescription(checkedTerrainSide(theHeights.getWidth()), checkedTerrainSide(theHeights.getHeight())),
      Editable(spacing, theHeights.getWidth(), theHeights.getHeight()), heights(theHeights),
      vertexScale(spacing.x, heightScale, spacing.y), inverseSpacing(1 / spacing.x, 1 / spacing.y),
      extents(extentsOf(getWidth(), getHeight(), vertexScale))
{
    // A side needs two vertices to form one cell; with one, getVertexTexCoord would divide by
    // zero.
    if (getWidth() < 2 || getHeight() < 2)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "Heightmap must have at least 2 x 2 vertices",
                    "ET::FlatTerrain::FlatTerrain");
}

// Called from this destructor's body, while the heights and other members still exist.
FlatTerrain::~FlatTerrain() { notifyDestroyed(); }

Ogre::Vector3 FlatTerrain::extentsOf(unsigned int columns, unsigned int rows, const Ogre::Vector3& spacing)
{
    // A row of vertices has one cell fewer than vertices: 5 columns at spacing 2 span 8 units. The
    // y extent is the height of a stored value of 1.
    return Ogre::Vector3((columns - 1) * spacing.x, spacing.y, (rows - 1) * spacing.z);
}

Ogre::Vector3 FlatTerrain::getScale() const { return getMovableScale(); }

Ogre::Vector3 FlatTerrain::getVertexPosition(unsigned int x, unsigned int z) const
{
    // With scale (2, 100, 2), vertex (3, 1) at stored height 0.5 lies at (6, 50, 2). The indices
    // must be in range, as at does not clamp them.
    return Ogre::Vector3(x * vertexScale.x, heights.at(x, z) * vertexScale.y, z * vertexScale.z);
}

Ogre::Vector3 FlatTerrain::getVertexNormal(unsigned int x, unsigned int z) const
{
    // This is the flat normal of the one triangle found at the vertex's position, not an average
    // over its neighbours.
    return getNormalAt(x * vertexScale.x, z * vertexScale.z);
}

Ogre::Vector3 FlatTerrain::getVertexTangent(unsigned int x, unsigned int z) const
{
    return getTangentAt(x * vertexScale.x, z * vertexScale.z);
}

Ogre::Vector3 FlatTerrain::getVertexBinormal(unsigned int x, unsigned int z) const
{
    return getBinormalAt(x * vertexScale.x, z * vertexScale.z);
}

Ogre::Vector2 FlatTerrain::getVertexTexCoord(unsigned int x, unsigned int z) const
{
    // The first vertex gets 0 and the last gets exactly 1. The cast comes before the division,
    // which would otherwise drop the fraction.
    return Ogre::Vector2(static_cast<Ogre::Real>(x) / (getWidth() - 1), static_cast<Ogre::Real>(z) / (getHeight() - 1));
}

Ogre::Vector2 FlatTerrain::getVertexLocalTexCoord(unsigned int x, unsigned int z) const
{
    return getVertexTexCoord(x, z);
}

float FlatTerrain::getHeight(unsigned int x, unsigned int z) const
{
    // Indices past the edge read the last row or column, whereas setHeight ignores them.
    return heights.at(x < getWidth() ? x : getWidth() - 1, z < getHeight() ? z : getHeight() - 1);
}

void FlatTerrain::setHeight(unsigned int x, unsigned int z, float value)
{
    if (x >= getWidth() || z >= getHeight())
        return;
    // The value is stored as given; the limit to 0 to 1 is applied by deform, not here.
    heights.at(x, z) = value;
    dirtyVertices.insert(getVertexIndex(x, z));
}

void FlatTerrain::setHeightmap(const Array2D<float>& theHeights)
{
    // The extents, the edit size and the vertex indices all depend on the dimensions, so these
    // must not change.
    if (theHeights.getWidth() != getWidth() || theHeights.getHeight() != getHeight())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "New heightmap must have same dimensions as old one",
                    "ET::FlatTerrain::setHeightmap");
    heights = theHeights;
    markAllDirty();
}

// The scale, its reciprocal, the extents and the edit scale describe the same spacing and have to
// change together; a stale edit scale would make getEditRect pick the wrong vertices. Stored
// heights stay, but every vertex position may move, so all are marked.
void FlatTerrain::setVertexScale(const Ogre::Vector2& spacing, Ogre::Real heightScale)
{
    vertexScale = Ogre::Vector3(spacing.x, heightScale, spacing.y);
    inverseSpacing = Ogre::Vector2(1 / spacing.x, 1 / spacing.y);
    extents = extentsOf(getWidth(), getHeight(), vertexScale);
    setEditScale(spacing);
    markAllDirty();
}

void FlatTerrain::markAllDirty()
{
    // Indices rise, so the end is the fitting position hint for an ordered set.
    for (unsigned int index = 0; index < getNumVertices(); ++index)
        dirtyVertices.insert(dirtyVertices.end(), index);
}

bool FlatTerrain::isInBounds(Ogre::Real x, Ogre::Real z) const
{
    // The edges count as inside, and coordinates that are not numbers count as outside.
    return x >= 0 && x <= extents.x && z >= 0 && z <= extents.z;
}

bool FlatTerrain::isInBounds(const Ogre::Vector3& point) const
{
    const Ogre::Vector3 local = worldToLocal(point);
    // The point's height plays no part in the test.
    return isInBounds(local.x, local.z);
}

Ogre::Vector3 FlatTerrain::getHeightAt(const Ogre::Vector3& point) const
{
    Ogre::Vector3 local = worldToLocal(point);
    // Only the local y is replaced, so the point moves along the terrain's own vertical axis.
    local.y = getHeightAt(local.x, local.z);
    return localToWorld(local);
}

Ogre::Vector3 FlatTerrain::getNormalAt(Ogre::Real x, Ogre::Real z) const
{
    const SCell c = locate(x, z);
    // The diagonal runs from (i + 1, j) to (i, j + 1). Fractions 0.3 and 0.4 add up to 0.7 and
    // fall in the triangle at (i, j); 0.6 and 0.7 add up to 1.3 and fall in the other, which also
    // takes a sum of exactly 1.
    if (c.fx + c.fz < 1)
        return planeNormal(getVertexPosition(c.i, c.j), getVertexPosition(c.i, c.j + 1), getVertexPosition(c.i + 1, c.j));
    return planeNormal(getVertexPosition(c.i + 1, c.j), getVertexPosition(c.i, c.j + 1),
                       getVertexPosition(c.i + 1, c.j + 1));
}

Ogre::Vector3 FlatTerrain::getNormalAt(const Ogre::Vector3& point) const
{
    const Ogre::Vector3 local = worldToLocal(point);
    // A normal is a direction, so it goes back through rotateToWorld rather than localToWorld.
    return rotateToWorld(getNormalAt(local.x, local.z));
}

Ogre::Vector3 FlatTerrain::getTangentAt(Ogre::Real x, Ogre::Real z) const
{
    const SCell c = locate(x, z);
    // Follows the triangle's edge along x: row j belongs to the first triangle and row j + 1 to
    // the second, so the tangent lies in the same plane as the normal from getNormalAt.
    const unsigned int row = c.fx + c.fz < 1 ? c.j : c.j + 1;
    return (getVertexPosition(c.i + 1, row) - getVertexPosition(c.i, row)).normalisedCopy();
}

Ogre::Vector3 FlatTerrain::getTangentAt(const Ogre::Vector3& point) const
{
    const Ogre::Vector3 local = worldToLocal(point);
    return rotateToWorld(getTangentAt(local.x, local.z));
}

Ogre::Vector3 FlatTerrain::getBinormalAt(Ogre::Real x, Ogre::Real z) const
{
    // Both vectors are of unit length and at right angles, so the product needs no normalising. On
    // level ground +y crossed with +x gives -z.
    return getNormalAt(x, z).crossProduct(getTangentAt(x, z));
}

Ogre::Vector3 FlatTerrain::getBinormalAt(const Ogre::Vector3& point) const
{
    const Ogre::Vector3 local = worldToLocal(point);
    return rotateToWorld(getBinormalAt(local.x, local.z));
}

Ogre::Vector3 FlatTerrain::getSmoothNormalAt(Ogre::Real x, Ogre::Real z) const
{
    const SCell c = locate(x, z);
    const Ogre::Vector3 n00 = getVertexNormal(c.i, c.j);
    const Ogre::Vector3 n10 = getVertexNormal(c.i + 1, c.j);
    const Ogre::Vector3 n01 = getVertexNormal(c.i, c.j + 1);
    const Ogre::Vector3 n11 = getVertexNormal(c.i + 1, c.j + 1);
    // Blends along x on both rows of the cell, then along z between them. A blend of differing
    // unit vectors is shorter than 1, hence the final normalisation.
    const Ogre::Vector3 lower = n00 + (n10 - n00) * c.fx;
    const Ogre::Vector3 upper = n01 + (n11 - n01) * c.fx;
    return (lower + (upper - lower) * c.fz).normalisedCopy();
}

Ogre::Vector3 FlatTerrain::getSmoothNormalAt(const Ogre::Vector3& point) const
{
    const Ogre::Vector3 local = worldToLocal(point);
    return rotateToWorld(getSmoothNormalAt(local.x, local.z));
}

// Takes a local centre. A negative intensity lowers the ground; vertices inside the rectangle but
// outside the turned brush stay untouched and unmarked.
void FlatTerrain::deform(Ogre::Real x, Ogre::Real z, const Brush& brush, Ogre::Real intensity)
{
    const EditRect rect = getEditRect(x, z, brush);
    if (rect.isEmpty())
        return;
    const Ogre::Vector2 centre(x, z);
    for (unsigned int vz = rect.z0; vz <= rect.z1; ++vz)
        for (unsigned int vx = rect.x0; vx <= rect.x1; ++vx)
        {
            const std::pair<bool, Ogre::Vector2> under =
                brush.getBrushCoords(centre, Ogre::Vector2(vx * vertexScale.x, vz * vertexScale.z));
            // A height of 0.9 with brush value 0.5 and intensity 0.4 would reach 1.1 and is held
            // at 1. Going through setHeight also marks the vertex for update.
            if (under.first)
                setHeight(vx, vz, clampedHeight(heights.at(vx, vz) + brush.getValue(under.second) * intensity));
        }
}

void FlatTerrain::deform(const Ogre::Vector3& point, const Brush& brush, Ogre::Real intensity)
{
    const Ogre::Vector3 local = worldToLocal(point);
    deform(local.x, local.z, brush, intensity);
}

// Works in grid units, where the cell is a 1 x 1 square in x and z, and tests each triangle by
// meeting its plane and then checking where the point lies. hit is written only when true is
// returned.
bool FlatTerrain::hitsQuad(const Ogre::Ray& gridRay, unsigned int x, unsigned int z, Ogre::Vector3& hit) const
{
    const Ogre::Vector3 a(x, heights.at(x, z), z);
    const Ogre::Vector3 b(x + 1, heights.at(x + 1, z), z);
    const Ogre::Vector3 c(x, heights.at(x, z + 1), z + 1);
    const Ogre::Vector3 d(x + 1, heights.at(x + 1, z + 1), z + 1);
    // The tolerance closes the seams between neighbouring triangles and
    // quads, where rounding would let a ray slip through.
    const Ogre::Real kTolerance = 0.01f;
    const auto withinQuad = [&](const Ogre::Vector3& e) {
        return e.x >= -kTolerance && e.x <= 1 + kTolerance && e.z >= -kTolerance && e.z <= 1 + kTolerance;
    };
    // The corners a, b and c form the triangle at (x, z), the same split that getNormalAt uses.
    const Ogre::RayTestResult first = Ogre::Math::intersects(gridRay, Ogre::Plane(a, c, b));
    if (first.first)
    {
        const Ogre::Vector3 point = gridRay.getPoint(first.second);
        // Relative to corner a, e.x and e.z are the fractions across the cell, so their sum tells
        // the side of the diagonal.
        const Ogre::Vector3 e = point - a;
        if (withinQuad(e) && e.x + e.z <= 1 + kTolerance)
        {
            hit = point;
            return true;
        }
    }
    const Ogre::RayTestResult second = Ogre::Math::intersects(gridRay, Ogre::Plane(c, d, b));
    if (second.first)
    {
        const Ogre::Vector3 point = gridRay.getPoint(second.second);
        const Ogre::Vector3 e = point - a;
        if (withinQuad(e) && e.x + e.z >= 1 - kTolerance)
        {
            hit = point;
            return true;
        }
    }
    return false;
}

// Moves the ray into grid units, finds where it enters the box around the terrain, then walks from
// cell to cell until hitsQuad reports a hit. Without one, the returned point is zero and has no
// meaning.
std::pair<bool, Ogre::Vector3> FlatTerrain::getRayIntersection(const Ogre::Ray& ray) const
{
    // In grid units a vertex (a, b) lies at x = a, z = b, at its stored height.
    const Ogre::Vector3 origin = worldToLocal(ray.getOrigin()) / vertexScale;
    // The scale can differ per axis and changes the vector's length, so it is normalised again and
    // distances along the ray are in grid units.
    const Ogre::Vector3 direction = (rotateToLocal(ray.getDirection()) / vertexScale).normalisedCopy();
    const Ogre::Ray gridRay(origin, direction);
    const Ogre::AxisAlignedBox box(Ogre::Vector3::ZERO, Ogre::Vector3(getWidth(), 1, getHeight()));
    const Ogre::RayTestResult entry = Ogre::Math::intersects(gridRay, box);
    if (!entry.first)
        return std::make_pair(false, Ogre::Vector3::ZERO);

    Ogre::Vector3 p = gridRay.getPoint(entry.second);
    // The last cell starts one vertex before the last: 5 columns have cells 0 to 3. The indices
    // are signed so that a step below 0 ends the loop instead of wrapping.
    const long long lastX = static_cast<long long>(getWidth()) - 2;
    const long long lastZ = static_cast<long long>(getHeight()) - 2;
    // Clamps the entry point to a real cell, because the box reaches one unit past the last
    // vertex; not a number gives cell 0.
    const auto cellOf = [](Ogre::Real u, long long last) {
        return u > 0 ? (u < static_cast<Ogre::Real>(last) ? static_cast<long long>(u) : last) : 0LL;
    };
    long long X = cellOf(p.x, lastX);
    long long Z = cellOf(p.z, lastZ);
    const long long stepX = direction.x < 0 ? -1 : 1;
    const long long stepZ = direction.z < 0 ? -1 : 1;
    // The boundary ahead is the cell's far side when moving up and its near side when moving down.
    const Ogre::Real aheadX = direction.x < 0 ? 0.0f : 1.0f;
    const Ogre::Real aheadZ = direction.z < 0 ? 0.0f : 1.0f;
    // Every step moves one cell along x or z, so the walk ends within
    // width + height steps whatever the numbers.
    while (p.y >= -1 && p.y <= 2 && X >= 0 && X <= lastX && Z >= 0 && Z <= lastZ)
    {
        Ogre::Vector3 hit;
        // Multiplying by vertexScale undoes the division made for the grid ray, before the point
        // returns to world space.
        if (hitsQuad(gridRay, static_cast<unsigned int>(X), static_cast<unsigned int>(Z), hit))
            return std::make_pair(true, localToWorld(hit * vertexScale));
        // Distance along the ray to the next boundary on each axis. In cell 2 at p.x = 2.25, a
        // direction of 0.5 gives (2 - 2.25 + 1) / 0.5 = 1.5, and -0.5 gives (2 - 2.25) / -0.5 =
        // 0.5.
        const Ogre::Real tx = (X - p.x + aheadX) / direction.x;
        const Ogre::Real tz = (Z - p.z + aheadZ) / direction.z;
        // The nearer boundary is crossed first, so the walk enters the neighbour on that axis and
        // p moves to the crossing point.
        if (tz > tx)
        {
            X += stepX;
            p += direction * tx;
        }
        else
        {
            Z += stepZ;
            p += direction * tz;
        }
    }
    return std::make_pair(false, Ogre::Vector3::ZERO);
}

// Any number of edits between two calls reaches the listeners as a single notification; without
// edits they hear nothing.
void FlatTerrain::update()
{
    if (dirtyVertices.empty())
        return;
    // Edits a listener makes while it is told wait for the next update.
    IndexSet changed;
    changed.swap(dirtyVertices);
    notifyVerticesChanged(changed);
}

}
