// The facade's PickMeshInstances to the triangle over 500 cubes in a row
// along the camera's ray, beside a bare Ogre RaySceneQuery that tests the
// same cubes' front faces with Ogre::Math::intersects, their local
// triangles read once beforehand as the facade's cache keeps them: the
// facade adds its render section, its filters, the check that each mesh is
// unchanged and the API objects.
//
// The facade runs over an application manager that was never set up,
// given the headless Ogre's scene manager: no display is needed.

#include "bench/BenchmarkPairs.h"

#include "tests/support/HeadlessFacade.h"
#include "tests/support/MeshFixtures.h"

#include "graphics/facade/MeshTriangleCache.h"
#include "graphics/objects/SceneObjects.h"

#include <OGRE/Ogre.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace
{

const BenchSupport::Sized<int> kCubes(500, 20);
const float kWidth = 320;
const float kHeight = 240;

struct SScene
{
    TestSupport::CHeadlessFacade headless;
    TestSupport::CMeshFixtures fixtures;
    TorvaneApi::ICamera* camera = nullptr;
};

std::unique_ptr<SScene> shared;

/// 500 cubes of shared and own vertices, one behind the other down the
/// camera's view, each with its API object, as after a scene load.
SScene& Shared()
{
    if (shared)
        return *shared;
    shared = std::make_unique<SScene>();
    TorvaneApi::CGraphicsAPIInterface& facade = shared->headless.facade;
    Ogre::SceneManager& scene = *shared->headless.ogre.Scene();
    shared->fixtures.Keep(TestSupport::MakeSharedCubeMesh("Shared"));
    shared->fixtures.Keep(TestSupport::MakeSplitCubeMesh("Split", Ogre::HardwareIndexBuffer::IT_32BIT));
    for (int i = 0; i < kCubes; ++i)
    {
        const std::string name = "Cube" + std::to_string(i);
        facade.MeshInstanceAdd(name, i % 2 ? "Split" : "Shared");
        scene.getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 0, -3.0f - 2.0f * i))
            ->attachObject(scene.getEntity(name));
    }
    scene.getRootSceneNode()->_update(true, false);
    Ogre::Camera* camera = shared->headless.ogre.Camera();
    camera->setNearClipDistance(0.1f);
    shared->camera = dynamic_cast<TorvaneApi::ICamera*>(Prismane::LinkedMovable(camera, facade.GetFacadeRef()));
    return *shared;
}

void FacadePickMeshInstances(benchmark::State& state)
{
    SScene& scene = Shared();
    for (auto _ : state)
    {
        auto picked = scene.headless.facade.PickMeshInstances(scene.camera, kWidth / 2, kHeight / 2, kWidth,
                                                              kHeight, true);
        if (picked.size() != std::size_t(kCubes))
            state.SkipWithError("not every cube picked");
        benchmark::DoNotOptimize(picked.data());
    }
}

/// A mesh's local triangles, flat: what the bare side caches.
struct SFlatMesh
{
    std::vector<Ogre::Vector3> vertices;
    std::vector<Ogre::uint32> indices;
};

void BareRayQueryTriangles(benchmark::State& state)
{
    SScene& scene = Shared();
    Ogre::SceneManager& ogreScene = *scene.headless.ogre.Scene();
    Ogre::Camera* camera = scene.headless.ogre.Camera();
    std::unordered_map<const Ogre::Mesh*, SFlatMesh> meshes;
    for (const char* name : {"Shared", "Split"})
    {
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().getByName(name);
        Prismane::SPlacedTriangles flat;
        Prismane::PlaceMesh(Prismane::CMeshTriangleCache::Read(*mesh),
                            {Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE}, flat);
        meshes[mesh.get()] = {flat.vertices, flat.indices};
    }
    std::vector<Ogre::Vector3> placed;
    for (auto _ : state)
    {
        const Ogre::Ray ray = camera->getCameraToViewportRay(0.5f, 0.5f);
        Ogre::RaySceneQuery* query = ogreScene.createRayQuery(ray);
        query->setQueryTypeMask(Ogre::SceneManager::ENTITY_TYPE_MASK);
        Ogre::RaySceneQueryResult entries = query->execute();
        std::sort(entries.begin(), entries.end());
        std::vector<std::pair<int, Ogre::MovableObject*>> picked;
        for (const Ogre::RaySceneQueryResultEntry& entry : entries)
        {
            auto* entity = static_cast<Ogre::Entity*>(entry.movable);
            const Ogre::SceneNode* node = entity->getParentSceneNode();
            const SFlatMesh& mesh = meshes.at(entity->getMesh().get());
            placed.clear();
            for (const Ogre::Vector3& v : mesh.vertices)
                placed.push_back(node->_getDerivedOrientation() * (v * node->_getDerivedScale()) +
                                 node->_getDerivedPosition());
            for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            {
                if (Ogre::Math::intersects(ray, placed[mesh.indices[i]], placed[mesh.indices[i + 1]],
                                           placed[mesh.indices[i + 2]], true, false)
                        .first)
                {
                    picked.emplace_back(static_cast<int>(entry.distance), entity);
                    break;
                }
            }
        }
        ogreScene.destroyQuery(query);
        benchmark::DoNotOptimize(picked.data());
    }
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(
        argc, argv,
        { { "PickMeshInstances to the triangle over 500 meshes", "FacadePickMeshInstances", FacadePickMeshInstances,
            "BareRayQueryTriangles", BareRayQueryTriangles } },
        "engine/plain", 1.50);
    shared.reset();
    return result;
}
