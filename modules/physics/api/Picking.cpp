#include "physics/api/Picking.h"

#include "physics/api/PhysicsApiCommon.h"

#include "physics/world/PhysicsApplication.h"
#include "physics/world/PhysicsApplicationManager.h"
#include "physics/ode/CollisionListener.h"
#include "physics/ode/Contact.h"
#include "physics/ode/RayGeometry.h"

#include <Core/ApiError.h>
#include <TorvaneApi/Physics.h>

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreSceneManager.h>

#include <algorithm>
#include <limits>

namespace Kinetar
{
namespace Api
{

namespace
{

/// Beyond this a shape is never the nearest one.
constexpr double kFarthestPick = 10000000.0;

/// Remembers where a collision first touched and turns every contact down,
/// so that probing makes no contact joint.
class CProbe : public Ode::ICollisionListener
{
public:
    bool Collision(Ode::CContact* contact) override
    {
        if (!touched)
            point = contact->GetPosition();
        touched = true;
        return false;
    }

    bool touched = false;
    Ogre::Vector3 point = Ogre::Vector3::ZERO;
};

/// Where a hit shape is measured to: its position, or the touching point for
/// a shape that has none (ODE aborts on asking a plane for its position).
Ogre::Vector3 MeasuredPoint(const Ode::CGeometry& geometry, const CProbe& probe)
{
    return geometry.GetClass() == dPlaneClass ? probe.point : geometry.GetPosition();
}

/// Adds the hits of one world's registered shapes, under that world's lock.
void CollectWorldHits(CPhysicsApplication& world, Ode::CRayGeometry& ray, const Ogre::Vector3& eye,
                      std::vector<SPickHit>& hits)
{
    Core::Os::CScopedLock guard(world.GetLock());
    for (const auto& entry : world.GetNamesOfGeometries())
    {
        Ode::CGeometry& geometry = *entry.first;
        CProbe probe;
        if (ray.Collide(geometry, probe) > 0 && probe.touched)
            hits.push_back({eye.distance(MeasuredPoint(geometry, probe)), &geometry});
    }
}

/// The distance cut toward zero; a long ray's far hits stay in range.
int WholeDistance(double distance)
{
    return static_cast<int>(std::min(distance, static_cast<double>(std::numeric_limits<int>::max())));
}

TorvaneApi::IStaticShape* ShapeOf(const SPickHit& hit)
{
    return Linked<TorvaneApi::IStaticShape>(hit.geometry);
}

}

SPickRay CameraRay(const SPickRequest& request, const char* function)
{
    if (request.camera == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "No camera to pick from", function, kApiSourceFile, __LINE__);
    Ogre::SceneManager* scene = CPhysicsApplicationManager::GetSingleton().GetSceneManager();
    if (scene == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "No scene to pick in", function, kApiSourceFile, __LINE__);
    // The viewport's size is not needed: the ray goes through the view's
    // relative point, and a camera without a viewport is as good.
    const Ogre::Camera* camera = scene->getCamera(request.camera->GetName());
    const Ogre::Ray ray = camera->getCameraToViewportRay(request.x / request.width, request.y / request.height);
    return SPickRay{camera->getDerivedPosition(), ray, request.length};
}

std::vector<SPickHit> CollectHits(const std::vector<CPhysicsApplication*>& worlds, const SPickRay& pick)
{
    std::vector<SPickHit> hits;
    Ode::CRayGeometry ray(pick.length);
    ray.SetDefinition(pick.ray.getOrigin(), pick.ray.getDirection());
    for (CPhysicsApplication* world : worlds)
        CollectWorldHits(*world, ray, pick.eye, hits);
    return hits;
}

TorvaneApi::IStaticShape* NearestShape(const std::vector<SPickHit>& hits)
{
    const SPickHit* best = nullptr;
    for (const SPickHit& hit : hits)
        if (hit.distance < (best != nullptr ? best->distance : kFarthestPick))
            best = &hit;
    return best != nullptr ? ShapeOf(*best) : nullptr;
}

std::vector<std::pair<int, TorvaneApi::IStaticShape*>> RankedShapes(const std::vector<SPickHit>& hits)
{
    std::vector<std::pair<int, Ode::CGeometry*>> ranked;
    ranked.reserve(hits.size());
    for (const SPickHit& hit : hits)
        ranked.emplace_back(WholeDistance(hit.distance), hit.geometry);
    std::sort(ranked.begin(), ranked.end());
    std::vector<std::pair<int, TorvaneApi::IStaticShape*>> shapes;
    shapes.reserve(ranked.size());
    for (const auto& entry : ranked)
        shapes.emplace_back(entry.first, Linked<TorvaneApi::IStaticShape>(entry.second));
    return shapes;
}

}
}
