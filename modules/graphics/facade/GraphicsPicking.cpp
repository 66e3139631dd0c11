#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/ApiLink.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/facade/MeshTriangleCache.h"
#include "graphics/objects/Camera.h"
#include "graphics/objects/Mesh.h"
#include "graphics/objects/MeshInstance.h"
#include "graphics/objects/Node.h"
#include "graphics/objects/SceneObjects.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreMath.h>
#include <OGRE/OgrePlane.h>
#include <OGRE/OgreRay.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSceneQuery.h>
#include <OGRE/OgreViewport.h>

#include <algorithm>
#include <climits>
#include <list>
#include <memory>
#include <string>

// The picks cast Ogre's scene queries and keep the entities that pass their
// tests; to the triangle they test the front faces of the meshes' stored
// positions, placed where the entities' nodes stand. The meshes' local
// geometry comes from the facade's triangle cache, so a pick locks no
// buffer of a mesh it tested before.

namespace TorvaneApi
{

namespace
{

using Prismane::CMeshTriangleCache;
using Prismane::SLocalMesh;
using Prismane::SPlacedTriangles;
using Prismane::SPlacement;

/// Where the running nearest distance starts: farther than any distance
/// a pick hands back.
constexpr Ogre::Real kFarAway = 2147483648.0f;

/// The tests of the picks' filters, beyond being a visible entity, which
/// every pick asks for.
enum EPickTest : unsigned
{
    kNearer = 1,          ///< the entry's distance is below the running nearest
    kFlagsZeroOrShown = 2, ///< visibility flags 0, or sharing a bit with the viewport's mask
    kCameraOutside = 4,   ///< the camera is outside the entity's world box
    kHasApiObject = 8,    ///< the entity has its mesh instance API object
    kFlagsShown = 16,     ///< the visibility flags share a bit with the viewport's mask
};

constexpr unsigned kPickNodeTests = kNearer | kCameraOutside;
constexpr unsigned kPickMeshInstanceTests = kNearer | kFlagsZeroOrShown | kCameraOutside;
constexpr unsigned kPickSubMeshTests = kNearer | kFlagsZeroOrShown;
/// The all-hits ray pick and the rectangle pick.
constexpr unsigned kPickListTests = kFlagsZeroOrShown | kCameraOutside | kHasApiObject | kFlagsShown;

/// What the filters compare with: the camera, where it is and what its
/// viewport shows.
struct SView
{
    Ogre::Camera* camera;
    Ogre::Vector3 eye;
    Ogre::uint32 mask;
};

SView ViewOf(ICamera* camera, const char* operation)
{
    Ogre::Camera* ogreCamera = Prismane::OgreObjectOf<CCamera>(camera, operation);
    const Ogre::Viewport* viewport = ogreCamera->getViewport();
    // The screen point is read in the viewport's units: without one there
    // is no screen to point at.
    if (viewport == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "The camera is shown by no viewport", operation, __LINE__);
    return {ogreCamera, ogreCamera->getDerivedPosition(), viewport->getVisibilityMask()};
}

template <class W>
bool IsA(Core::IBaseApiInterface* api)
{
    return dynamic_cast<W*>(api) != nullptr;
}

/// The entity's mesh instance API object; null when none was made.
CMeshInstance* ApiObjectOf(Ogre::Entity* entity)
{
    return dynamic_cast<CMeshInstance*>(
        Prismane::FindApiLink(entity->getUserObjectBindings(), &IsA<CMeshInstance>));
}

/// The entity when the movable passes the tests; null otherwise.
Ogre::Entity* Passing(Ogre::MovableObject* movable, Ogre::Real distance, Ogre::Real nearest, unsigned tests,
                      const SView& view)
{
    auto* entity = dynamic_cast<Ogre::Entity*>(movable);
    if (entity == nullptr || !entity->isVisible())
        return nullptr;
    const Ogre::uint32 flags = entity->getVisibilityFlags();
    const bool shown = (flags & view.mask) != 0;
    if (((tests & kNearer) && !(distance < nearest)) || ((tests & kFlagsZeroOrShown) && flags != 0 && !shown) ||
        ((tests & kFlagsShown) && !shown))
        return nullptr;
    // The box the query found the entity by.
    if ((tests & kCameraOutside) && entity->getWorldBoundingBox().contains(view.eye))
        return nullptr;
    if ((tests & kHasApiObject) && ApiObjectOf(entity) == nullptr)
        return nullptr;
    return entity;
}

/// Destroys a scene query through the scene manager that made it.
struct SQueryEnd
{
    Ogre::SceneManager* scene;
    void operator()(Ogre::SceneQuery* query) const { scene->destroyQuery(query); }
};

/// The entities on the ray with their box distances, in Ogre's order.
Ogre::RaySceneQueryResult QueryRay(Ogre::SceneManager& scene, const Ogre::Ray& ray)
{
    std::unique_ptr<Ogre::RaySceneQuery, SQueryEnd> query(scene.createRayQuery(ray, 0xFFFFFFFF), SQueryEnd{&scene});
    query->setQueryTypeMask(Ogre::SceneManager::ENTITY_TYPE_MASK);
    query->setSortByDistance(false);
    Ogre::RaySceneQueryResult results = query->execute();
    query->clearResults();
    return results;
}

/// The entities inside the volume, in Ogre's order.
std::list<Ogre::MovableObject*> QueryVolume(Ogre::SceneManager& scene, const Ogre::PlaneBoundedVolume& volume)
{
    std::unique_ptr<Ogre::PlaneBoundedVolumeListSceneQuery, SQueryEnd> query(
        scene.createPlaneBoundedVolumeQuery(Ogre::PlaneBoundedVolumeList{volume}, 0xFFFFFFFF), SQueryEnd{&scene});
    query->setQueryTypeMask(Ogre::SceneManager::ENTITY_TYPE_MASK);
    std::list<Ogre::MovableObject*> movables = query->execute().movables;
    query->clearResults();
    return movables;
}

/// A distance as the picks hand it back: truncated toward zero.
int Truncated(Ogre::Real distance)
{
    return distance < Ogre::Real(INT_MAX) ? static_cast<int>(distance) : INT_MAX;
}

SPlacement PlacementOf(const Ogre::SceneNode& node)
{
    return {node._getDerivedPosition(), node._getDerivedOrientation(), node._getDerivedScale()};
}

/// Counts the front faces the ray hits the way the picks do: a hit at t
/// counts when `nearest` is negative or above t, and becomes the nearest.
/// True when one counted; with `firstOnly` it stops there.
bool CountFrontHits(const SPlacedTriangles& placed, const Ogre::Ray& ray, Ogre::Real& nearest, bool firstOnly = false)
{
    bool counted = false;
    const std::vector<Ogre::Vector3>& v = placed.vertices;
    const std::vector<Ogre::uint32>& index = placed.indices;
    for (std::size_t i = 0; i + 2 < index.size(); i += 3)
    {
        // Indices past the vertices (a broken mesh) name no triangle.
        if (std::max({index[i], index[i + 1], index[i + 2]}) >= v.size())
            continue;
        const std::pair<bool, Ogre::Real> hit =
            Ogre::Math::intersects(ray, v[index[i]], v[index[i + 1]], v[index[i + 2]], true, false);
        if (hit.first && (nearest < 0 || hit.second < nearest))
        {
            nearest = hit.second;
            counted = true;
            if (firstOnly)
                break;
        }
    }
    return counted;
}

/// Whether the ray hits a front face of the placed triangles at all.
bool AnyFrontHit(const SPlacedTriangles& placed, const Ogre::Ray& ray)
{
    Ogre::Real nearest = -1;
    return CountFrontHits(placed, ray, nearest, true);
}

/// The entity's mesh placed where its node stands, in the cache's scratch
/// storage; null for an entity without an API object or a node, which is
/// then not tested and never hit.
const SPlacedTriangles* PlacedMesh(CMeshTriangleCache& cache, Ogre::Entity* entity)
{
    const Ogre::SceneNode* node = entity->getParentSceneNode();
    if (node == nullptr || ApiObjectOf(entity) == nullptr)
        return nullptr;
    SPlacedTriangles& placed = cache.Scratch();
    Prismane::PlaceMesh(cache.Get(entity->getMesh()), PlacementOf(*node), placed);
    return &placed;
}

/// Whether the ray hits a front face of the entity's mesh, counting as
/// CountFrontHits.
bool HitsMesh(CMeshTriangleCache& cache, Ogre::Entity* entity, const Ogre::Ray& ray, Ogre::Real& nearest)
{
    const SPlacedTriangles* placed = PlacedMesh(cache, entity);
    return placed != nullptr && CountFrontHits(*placed, ray, nearest);
}

/// The nearest entity of PickNode and PickMeshInstance with its box
/// distance; null when none passes.
std::pair<Ogre::Real, Ogre::Entity*> PickNearest(Ogre::SceneManager& scene, CMeshTriangleCache& cache,
                                                 const SView& view, const Ogre::Ray& ray, unsigned tests,
                                                 bool triangles)
{
    Ogre::Real nearest = kFarAway;
    Ogre::Entity* best = nullptr;
    for (const Ogre::RaySceneQueryResultEntry& entry : QueryRay(scene, ray))
    {
        Ogre::Entity* entity = Passing(entry.movable, entry.distance, nearest, tests, view);
        // Triangle hits lower the nearest distance while they count; the
        // chosen entity sets it back to its box distance.
        if (entity == nullptr || (triangles && !HitsMesh(cache, entity, ray, nearest)))
            continue;
        best = entity;
        nearest = entry.distance;
    }
    return {nearest, best};
}

/// The mesh's local geometry: the cache's while the mesh manager holds the
/// mesh, read into `uncached` otherwise.
const SLocalMesh& LocalGeometry(CMeshTriangleCache& cache, const Ogre::Mesh& mesh, SLocalMesh& uncached)
{
    const Ogre::MeshPtr shared = Prismane::SharedMesh(mesh);
    if (shared)
        return cache.Get(shared);
    uncached = CMeshTriangleCache::Read(mesh);
    return uncached;
}

SPlacement PlacementFrom(const TorvaneMath::CVector3& position, const TorvaneMath::CQuaternion& orientation,
                         const TorvaneMath::CVector3& scale)
{
    return {Prismane::ToOgre(position), Prismane::ToOgre(orientation), Prismane::ToOgre(scale)};
}

/// Hands the placed triangles out in arrays the caller frees with delete[].
void HandOut(const SPlacedTriangles& placed, unsigned int& vertexCount, TorvaneMath::CVector3*& vertices,
             unsigned int& indexCount, unsigned int*& indices)
{
    auto newVertices = std::make_unique<TorvaneMath::CVector3[]>(placed.vertices.size());
    auto newIndices = std::make_unique<unsigned int[]>(placed.indices.size());
    std::transform(placed.vertices.begin(), placed.vertices.end(), newVertices.get(),
                   [](const Ogre::Vector3& v) { return Prismane::FromOgre(v); });
    std::copy(placed.indices.begin(), placed.indices.end(), newIndices.get());
    vertexCount = static_cast<unsigned int>(placed.vertices.size());
    indexCount = static_cast<unsigned int>(placed.indices.size());
    vertices = newVertices.release();
    indices = newIndices.release();
}

/// The drag plane's normal of an axis code 0-5: the first choice, or the
/// one used when the first is seen too edge-on.
Ogre::Vector3 DragNormal(int axis, bool edgeOn)
{
    static const Ogre::Vector3 first[6] = {Ogre::Vector3::UNIT_Z, Ogre::Vector3::UNIT_X, Ogre::Vector3::UNIT_Y,
                                           Ogre::Vector3::UNIT_X, Ogre::Vector3::UNIT_Z, Ogre::Vector3::UNIT_Y};
    static const Ogre::Vector3 second[6] = {Ogre::Vector3::UNIT_X, Ogre::Vector3::UNIT_Y, Ogre::Vector3::UNIT_Z,
                                            Ogre::Vector3::UNIT_X, Ogre::Vector3::UNIT_Z, Ogre::Vector3::UNIT_Y};
    return (edgeOn ? second : first)[axis];
}

/// Where the camera's ray through the viewport point meets the plane; the
/// ray's origin when it runs along the plane (Ogre's distance is then 0).
Ogre::Vector3 PointOnPlane(const Ogre::Camera& camera, const Ogre::Plane& plane, float x, float y)
{
    const Ogre::Ray ray = camera.getCameraToViewportRay(x, y);
    return ray.getPoint(ray.intersects(plane).second);
}

}

TorvaneMath::CVector3 CGraphicsAPIInterface::GetAxisDragOffset(ICamera* camera, const float& width,
                                                               const float& height, int axis, int mode,
                                                               const float& startX, const float& startY,
                                                               const float& endX, const float& endY,
                                                               const TorvaneMath::CVector3& position, int unused)
{
    CHeldGraphicsContext held(this);
    const Ogre::Camera* ogreCamera = Prismane::OgreObjectOf<CCamera>(camera, "GetAxisDragOffset");
    if (axis < 0 || axis > 5)
        return TorvaneMath::CVector3();
    const Ogre::Vector3 at = Prismane::ToOgre(position);
    // A plane seen nearly edge-on turns a small mouse move into a huge one:
    // past 70 degrees the other plane through the axis takes over.
    const Ogre::Vector3 toCamera = (ogreCamera->getDerivedPosition() - at).normalisedCopy();
    Ogre::Vector3 normal = DragNormal(axis, false);
    if (Ogre::Math::ACos(toCamera.dotProduct(normal)).valueDegrees() > 70)
        normal = DragNormal(axis, true);
    const Ogre::Plane plane(normal, at);
    const Ogre::Vector3 offset = PointOnPlane(*ogreCamera, plane, endX / width, endY / height) -
                                 PointOnPlane(*ogreCamera, plane, startX / width, startY / height);
    if (axis >= 3)
        return Prismane::FromOgre(offset);
    static const int keptComponent[3] = {1, 2, 0};
    const int component = keptComponent[axis];
    Ogre::Vector3 kept = Ogre::Vector3::ZERO;
    kept[component] = (mode == 1 || mode == 2) ? (offset.x + offset.y + offset.z) / 3 : offset[component];
    return Prismane::FromOgre(kept);
}

void CGraphicsAPIInterface::GetMeshInformation(IMesh* mesh, unsigned int& vertexCount,
                                               TorvaneMath::CVector3*& vertices, unsigned int& indexCount,
                                               unsigned int*& indices, const TorvaneMath::CVector3& position,
                                               const TorvaneMath::CQuaternion& orientation,
                                               const TorvaneMath::CVector3& scale)
{
    CHeldGraphicsContext held(this);
    const Ogre::Mesh* ogreMesh = Prismane::OgreObjectOf<CMesh>(mesh, "GetMeshInformation");
    SLocalMesh uncached;
    SPlacedTriangles& placed = triangleCache->Scratch();
    Prismane::PlaceMesh(LocalGeometry(*triangleCache, *ogreMesh, uncached), PlacementFrom(position, orientation, scale),
                        placed);
    HandOut(placed, vertexCount, vertices, indexCount, indices);
}

void CGraphicsAPIInterface::GetSubMeshInformation(IMesh* mesh, unsigned short index, unsigned int& vertexCount,
                                                  TorvaneMath::CVector3*& vertices, unsigned int& indexCount,
                                                  unsigned int*& indices, const TorvaneMath::CVector3& position,
                                                  const TorvaneMath::CQuaternion& orientation,
                                                  const TorvaneMath::CVector3& scale, bool& sharedAdded)
{
    CHeldGraphicsContext held(this);
    const Ogre::Mesh* ogreMesh = Prismane::OgreObjectOf<CMesh>(mesh, "GetSubMeshInformation");
    if (index >= ogreMesh->getNumSubMeshes())
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "The mesh has no sub-mesh " + std::to_string(index),
                                   "GetSubMeshInformation", __LINE__);
    SLocalMesh uncached;
    SPlacedTriangles& placed = triangleCache->Scratch();
    Prismane::PlaceSubMesh(LocalGeometry(*triangleCache, *ogreMesh, uncached), index,
                           PlacementFrom(position, orientation, scale), sharedAdded, placed);
    HandOut(placed, vertexCount, vertices, indexCount, indices);
}

INode* CGraphicsAPIInterface::PickNode(ICamera* camera, float x, float y, float width, float height, bool triangles)
{
    CHeldGraphicsContext held(this);
    const SView view = ViewOf(camera, "PickNode");
    const Ogre::Ray ray = view.camera->getCameraToViewportRay(x / width, y / height);
    const Ogre::Entity* best =
        PickNearest(Scene("PickNode"), *triangleCache, view, ray, kPickNodeTests, triangles).second;
    Ogre::SceneNode* node = best != nullptr ? best->getParentSceneNode() : nullptr;
    if (node == nullptr)
        return nullptr;
    return dynamic_cast<CNode*>(Prismane::FindApiLink(node->getUserObjectBindings(), &IsA<CNode>));
}

std::pair<int, IMeshInstance*> CGraphicsAPIInterface::PickMeshInstance(ICamera* camera, float x, float y, float width,
                                                                       float height, bool triangles)
{
    CHeldGraphicsContext held(this);
    const SView view = ViewOf(camera, "PickMeshInstance");
    const Ogre::Ray ray = view.camera->getCameraToViewportRay(x / width, y / height);
    const std::pair<Ogre::Real, Ogre::Entity*> best =
        PickNearest(Scene("PickMeshInstance"), *triangleCache, view, ray, kPickMeshInstanceTests, triangles);
    if (best.second == nullptr)
        return {0, nullptr};
    return {Truncated(best.first), Prismane::LinkedObject<CMeshInstance>(best.second, facadeRef)};
}

std::vector<IMeshInstance*> CGraphicsAPIInterface::PickMeshInstancesInRectangle(ICamera* camera, float left,
                                                                                float top, float right, float bottom,
                                                                                float width, float height, int unused)
{
    CHeldGraphicsContext held(this);
    const SView view = ViewOf(camera, "PickMeshInstancesInRectangle");
    const Ogre::PlaneBoundedVolume volume =
        view.camera->getCameraToViewportBoxVolume(left / width, top / height, right / width, bottom / height, false);
    std::vector<IMeshInstance*> picked;
    for (Ogre::MovableObject* movable : QueryVolume(Scene("PickMeshInstancesInRectangle"), volume))
    {
        if (Ogre::Entity* entity = Passing(movable, 0, 0, kPickListTests, view))
            picked.push_back(ApiObjectOf(entity));
    }
    return picked;
}

std::vector<std::pair<int, IMeshInstance*>> CGraphicsAPIInterface::PickMeshInstances(ICamera* camera, float x,
                                                                                     float y, float width,
                                                                                     float height, bool triangles)
{
    CHeldGraphicsContext held(this);
    const SView view = ViewOf(camera, "PickMeshInstances");
    const Ogre::Ray ray = view.camera->getCameraToViewportRay(x / width, y / height);
    Ogre::RaySceneQueryResult entries = QueryRay(Scene("PickMeshInstances"), ray);
    std::sort(entries.begin(), entries.end());
    std::vector<std::pair<int, IMeshInstance*>> picked;
    for (const Ogre::RaySceneQueryResultEntry& entry : entries)
    {
        Ogre::Entity* entity = Passing(entry.movable, entry.distance, 0, kPickListTests, view);
        if (entity == nullptr)
            continue;
        // Only whether a face is hit counts here: the first one settles it.
        const SPlacedTriangles* placed = triangles ? PlacedMesh(*triangleCache, entity) : nullptr;
        if (triangles && (placed == nullptr || !AnyFrontHit(*placed, ray)))
            continue;
        picked.emplace_back(Truncated(entry.distance), ApiObjectOf(entity));
    }
    return picked;
}

std::pair<IMeshInstance*, ISubmeshInstance*> CGraphicsAPIInterface::PickSubMeshInstance(ICamera* camera, float x,
                                                                                        float y, float width,
                                                                                        float height)
{
    CHeldGraphicsContext held(this);
    const SView view = ViewOf(camera, "PickSubMeshInstance");
    const Ogre::Ray ray = view.camera->getCameraToViewportRay(x / width, y / height);
    Ogre::Real nearest = kFarAway;
    std::pair<IMeshInstance*, ISubmeshInstance*> best(nullptr, nullptr);
    SPlacedTriangles& placed = triangleCache->Scratch();
    for (const Ogre::RaySceneQueryResultEntry& entry : QueryRay(Scene("PickSubMeshInstance"), ray))
    {
        Ogre::Entity* entity = Passing(entry.movable, entry.distance, nearest, kPickSubMeshTests, view);
        CMeshInstance* meshInstance = entity != nullptr ? ApiObjectOf(entity) : nullptr;
        const Ogre::SceneNode* node = entity != nullptr ? entity->getParentSceneNode() : nullptr;
        if (meshInstance == nullptr || node == nullptr)
            continue;
        const SLocalMesh& local = triangleCache->Get(entity->getMesh());
        const std::size_t count = std::min<std::size_t>(meshInstance->GetSubMeshInstancesCount(), local.subMeshes.size());
        // The nearest distance stays the triangle's: later entries must
        // come nearer than the face itself.
        for (std::size_t i = 0; i < count; ++i)
        {
            bool sharedAdded = false;
            Prismane::PlaceSubMesh(local, i, PlacementOf(*node), sharedAdded, placed);
            if (CountFrontHits(placed, ray, nearest))
                best = {meshInstance, meshInstance->GetSubMeshInstance(static_cast<unsigned short>(i))};
        }
    }
    return best;
}

}
