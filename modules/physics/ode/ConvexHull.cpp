/*
 * Builds a convex hull by quickhull and merges its triangles into polygon faces. CQuickhull starts
 * from a tetrahedron and keeps a list of the points outside each triangle; while a live triangle
 * has such points, the farthest one is added and the triangles it can see are replaced.
 * CConvexHull then groups coplanar triangles, renumbers the corners in use and traces each group's
 * boundary. Corner numbers are indices into the input until that renumbering, and the winding set
 * for the first tetrahedron carries through to the finished faces.
 */
#include "physics/ode/ConvexHull.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

namespace Kinetar
{
namespace Ode
{

namespace
{

// The hull is built in double precision: Ogre's floats lose coplanarity
// tests on large coordinates.
struct SPoint
{
    double x, y, z;
};

SPoint operator-(const SPoint& a, const SPoint& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(const SPoint& a, const SPoint& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
SPoint Cross(const SPoint& a, const SPoint& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(const SPoint& a) { return std::sqrt(Dot(a, a)); }

using Edge = std::pair<int, int>;

// A hull face in progress, with corners wound so that the unit normal points outward and normal·p
// = distance on its plane. `outside` lists points above it that are still to be handled. A
// replaced face is only marked not alive, so the indices of the others stay valid.
struct STriangle
{
    std::array<int, 3> corners;
    SPoint normal;
    double distance;
    std::vector<int> outside;
    bool alive;
};

// Holds the working state of one hull. Build moves the result out of it, so it is meant to run
// once per object.
class CQuickhull
{
public:
    explicit CQuickhull(const std::vector<Ogre::Vector3>& input)
    {
        points.reserve(input.size());
        // The largest absolute coordinate sets the tolerance: 50 gives an epsilon of 5e-5. The
        // floor of 1e-3 keeps it at 1e-9 or more, even when all points are at the origin.
        double extent = 0;
        for (const Ogre::Vector3& p : input)
        {
            points.push_back({p.x, p.y, p.z});
            extent = std::max({extent, std::abs(double(p.x)), std::abs(double(p.y)), std::abs(double(p.z))});
        }
        // Points within this distance of a face count as on it.
        epsilon = 1e-6 * std::max(extent, 1e-3);
    }

    std::vector<STriangle> Build()
    {
        if (points.size() < 4)
            throw std::invalid_argument("A convex hull needs at least 4 points");
        Start();
        // Grow appends triangles, so the size is read again on each turn and the new faces get
        // their own turn later. The index stays valid where an iterator might not.
        for (std::size_t face = 0; face < triangles.size(); ++face)
            if (triangles[face].alive && !triangles[face].outside.empty())
                Grow(face);
        std::vector<STriangle> hull;
        for (STriangle& triangle : triangles)
            if (triangle.alive)
                hull.push_back(std::move(triangle));
        return hull;
    }

    double Epsilon() const { return epsilon; }

private:
    // Signed distance from the triangle's plane: positive outside, negative on the hull's side.
    double Height(const STriangle& triangle, int point) const
    {
        return Dot(triangle.normal, points[static_cast<std::size_t>(point)]) - triangle.distance;
    }

    const SPoint& At(int index) const { return points[static_cast<std::size_t>(index)]; }

    // Returns the point with the greatest distance by the given measure, or -1 when even that one
    // is within epsilon, which is how Start detects degenerate input. On a tie the lowest index
    // wins.
    int Farthest(double (CQuickhull::*distance)(int, const std::array<int, 4>&) const,
                 const std::array<int, 4>& base) const
    {
        int best = 0;
        double bestDistance = -1;
        for (int i = 0; i < static_cast<int>(points.size()); ++i)
        {
            const double d = (this->*distance)(i, base);
            if (d > bestDistance)
            {
                best = i;
                bestDistance = d;
            }
        }
        return bestDistance > epsilon ? best : -1;
    }

    double FromPoint(int i, const std::array<int, 4>& base) const { return Length(At(i) - At(base[0])); }
    double FromLine(int i, const std::array<int, 4>& base) const
    {
        // Not zero, because Start picks base[1] more than epsilon away from base[0].
        const SPoint along = At(base[1]) - At(base[0]);
        return Length(Cross(along, At(i) - At(base[0]))) / Length(along);
    }
    double FromPlane(int i, const std::array<int, 4>& base) const
    {
        // Not zero either, as base[2] has already been found to lie off the line through the first
        // two.
        const SPoint normal = Cross(At(base[1]) - At(base[0]), At(base[2]) - At(base[0]));
        return std::abs(Dot(normal, At(i) - At(base[0]))) / Length(normal);
    }

    // The first tetrahedron: a point, the farthest from it, the farthest
    // from their line, the farthest from their plane.
    void Start()
    {
        std::array<int, 4> base{0, 0, 0, 0};
        // The farthest from any point is an extreme point; the farthest
        // from that one gives a long first edge.
        base[0] = Farthest(&CQuickhull::FromPoint, base);
        if (base[0] < 0)
            throw std::invalid_argument("A convex hull needs points that are not all the same");
        // Needs no check for -1: base[0] was chosen for being more than epsilon from point 0, so
        // at least that point is far enough from it.
        base[1] = Farthest(&CQuickhull::FromPoint, base);
        base[2] = Farthest(&CQuickhull::FromLine, base);
        if (base[2] < 0)
            throw std::invalid_argument("A convex hull needs points that are not all on one line");
        base[3] = Farthest(&CQuickhull::FromPlane, base);
        if (base[3] < 0)
            throw std::invalid_argument("A convex hull needs points that are not all on one plane");
        // The average of the four corners lies strictly inside the tetrahedron, so a side whose
        // normal has it above the plane is wound the wrong way, and swapping two corners turns it
        // round.
        const SPoint inside = {(At(base[0]).x + At(base[1]).x + At(base[2]).x + At(base[3]).x) / 4,
                               (At(base[0]).y + At(base[1]).y + At(base[2]).y + At(base[3]).y) / 4,
                               (At(base[0]).z + At(base[1]).z + At(base[2]).z + At(base[3]).z) / 4};
        const std::array<std::array<int, 3>, 4> sides{{{base[0], base[1], base[2]},
                                                       {base[0], base[3], base[1]},
                                                       {base[1], base[3], base[2]},
                                                       {base[2], base[3], base[0]}}};
        for (std::array<int, 3> corners : sides)
        {
            STriangle triangle = Make(corners);
            if (Dot(triangle.normal, inside) - triangle.distance > 0)
                triangle = Make({corners[0], corners[2], corners[1]});
            triangles.push_back(std::move(triangle));
        }
        // The tetrahedron's own corners may be offered too: they lie on or below its faces, so
        // Assign drops them.
        std::vector<int> all(points.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = static_cast<int>(i);
        Assign(all, 0);
    }

    STriangle Make(const std::array<int, 3>& corners) const
    {
        SPoint normal = Cross(At(corners[1]) - At(corners[0]), At(corners[2]) - At(corners[0]));
        const double length = Length(normal);
        normal = {normal.x / length, normal.y / length, normal.z / length};
        return {corners, normal, Dot(normal, At(corners[0])), {}, true};
    }

    // Gives each point to the first face from `first` on it lies above;
    // points above none are inside and drop out.
    void Assign(const std::vector<int>& candidates, std::size_t first)
    {
        // A point goes to one face only, even if it lies above several. That is enough to keep it
        // in play, since Grow passes it on when that face is removed.
        for (int point : candidates)
            for (std::size_t face = first; face < triangles.size(); ++face)
                if (triangles[face].alive && Height(triangles[face], point) > epsilon)
                {
                    triangles[face].outside.push_back(point);
                    break;
                }
    }

    // Adds the farthest point above `face`: every face that sees it goes,
    // and the horizon (their edges not shared among them) fans out to it.
    void Grow(std::size_t face)
    {
        const std::vector<int>& above = triangles[face].outside;
        // Copied out as an index, because the loop below clears the list that `above` refers to.
        const int apex = *std::max_element(above.begin(), above.end(), [&](int a, int b) {
            return Height(triangles[face], a) < Height(triangles[face], b);
        });
        std::set<Edge> seen;
        std::vector<int> orphans;
        // The face being grown is among those removed, since its listed points were all more than
        // epsilon above it. Each call therefore uses up one point as a corner, which makes Build
        // end.
        for (STriangle& triangle : triangles)
            if (triangle.alive && Height(triangle, apex) > epsilon)
            {
                triangle.alive = false;
                for (int i = 0; i < 3; ++i)
                    seen.insert({triangle.corners[static_cast<std::size_t>(i)],
                                 triangle.corners[static_cast<std::size_t>((i + 1) % 3)]});
                orphans.insert(orphans.end(), triangle.outside.begin(), triangle.outside.end());
                triangle.outside.clear();
            }
        const std::size_t first = triangles.size();
        // Edges are directed, and neighbouring triangles run along a shared edge in opposite
        // directions. An edge whose reverse is absent is thus on the horizon, and keeping its
        // direction winds the new triangle outward like the one it replaces.
        for (const Edge& edge : seen)
            if (seen.count({edge.second, edge.first}) == 0)
                triangles.push_back(Make({edge.first, edge.second, apex}));
        // The apex is now a corner, so only the other points of the removed faces need a new home.
        orphans.erase(std::remove(orphans.begin(), orphans.end(), apex), orphans.end());
        Assign(orphans, first);
    }

    std::vector<SPoint> points;
    std::vector<STriangle> triangles;
    double epsilon = 0;
};

// The boundary of coplanar triangles, as one counter-clockwise loop.
std::vector<int> Outline(const std::vector<const STriangle*>& group)
{
    // Triangles 0,1,2 and 0,2,3 share the edge 2-0, present in both directions and so dropped.
    // What remains is 0-1, 1-2, 2-3 and 3-0, which gives the loop 0,1,2,3.
    std::set<Edge> edges;
    for (const STriangle* triangle : group)
        for (std::size_t i = 0; i < 3; ++i)
            edges.insert({triangle->corners[i], triangle->corners[(i + 1) % 3]});
    std::map<int, int> next;
    for (const Edge& edge : edges)
        if (edges.count({edge.second, edge.first}) == 0)
            next[edge.first] = edge.second;
    std::vector<int> loop;
    int corner = next.begin()->first;
    do
    {
        // The size test in the loop condition bounds the walk, should the edges not lead back to
        // the first corner.
        loop.push_back(corner);
        corner = next[corner];
    } while (corner != loop.front() && loop.size() <= next.size());
    return loop;
}

}

CConvexHull::CConvexHull(const std::vector<Ogre::Vector3>& input)
{
    CQuickhull quickhull(input);
    const std::vector<STriangle> triangles = quickhull.Build();
    // Group coplanar triangles: a convex solid has one face per plane.
    std::vector<std::vector<const STriangle*>> groups;
    // Each triangle is compared with the first of a group, not the latest, so small differences
    // cannot add up along a chain. The groups point into `triangles`, which must stay unchanged
    // while they are in use.
    for (const STriangle& triangle : triangles)
    {
        auto same = std::find_if(groups.begin(), groups.end(), [&](const std::vector<const STriangle*>& group) {
            const STriangle& other = *group.front();
            return Dot(other.normal, triangle.normal) > 1 - 1e-9 &&
                   std::abs(other.distance - triangle.distance) <= quickhull.Epsilon();
        });
        if (same == groups.end())
            groups.push_back({&triangle});
        else
            same->push_back(&triangle);
    }
    std::map<int, unsigned int> cornerOf;
    for (const auto& group : groups)
        for (const STriangle* triangle : group)
            for (int corner : triangle->corners)
                cornerOf[corner] = 0;
    // The map runs in order of input index, so if points 2, 5 and 7 are used they become corners
    // 0, 1 and 2. The coordinates come from the input, not from the double copies.
    for (auto& entry : cornerOf)
    {
        entry.second = static_cast<unsigned int>(corners.size());
        corners.push_back(input[static_cast<std::size_t>(entry.first)]);
    }
    for (const auto& group : groups)
    {
        const STriangle& plane = *group.front();
        SFace face{Ogre::Vector3(static_cast<Ogre::Real>(plane.normal.x), static_cast<Ogre::Real>(plane.normal.y),
                                 static_cast<Ogre::Real>(plane.normal.z)),
                   plane.distance,
                   {}};
        for (int corner : Outline(group))
            face.corners.push_back(cornerOf[corner]);
        faces.push_back(std::move(face));
    }
}

}
}
