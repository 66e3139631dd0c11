// The batched geometry's build beside Ogre's static geometry doing the same
// merge: 1,000 entities of one two-part cube (24 vertices, one material)
// on a 32 x 32 grid, queued and built into one set of GL buffers, then
// torn down untimed. Both sides read the meshes' shadow buffers and write
// static, write-only GL buffers of the same size; Ogre's also sorts into
// regions and LOD buckets, the batch also keeps the mesh order and grows
// its bounds per entity. The budget is one and a half times Ogre's.
//
// Both sides need an X display (Xvfb will do) and skip without DISPLAY.

#include "BenchmarkApplication.h"
#include "BenchmarkPairs.h"

#include "MeshFixtures.h"

#include "vegetation/BatchedGeometry.h"

#include <Core/os/CriticalSection.h>

#include <OGRE/Ogre.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

const int kSide = 32;
const int kEntities = 1000;

/// The application and the entities both sides merge.
class CForestScene
{
public:
    CForestScene() : application("320 x 240", "OpenGL Rendering Subsystem", false), error(application.Error())
    {
        if (!error.empty())
            return;
        scene = application.Manager().GetSceneManager();
        const Ogre::MeshPtr mesh = TestSupport::MakeSplitCubeMesh("VegetationBench.mesh");
        for (int i = 0; i < kEntities; ++i)
        {
            entities.push_back(scene->createEntity(mesh));
            positions.emplace_back(float(i % kSide) * 2, 0, float(i / kSide) * 2);
            orientations.emplace_back(Ogre::Degree(float(i * 37 % 360)), Ogre::Vector3::UNIT_Y);
            scales.emplace_back(1 + (i % 5) * 0.1f);
        }
    }

    BenchSupport::CBenchmarkApplication application;
    std::string error;
    Ogre::SceneManager* scene = nullptr;
    std::vector<Ogre::Entity*> entities;
    std::vector<Ogre::Vector3> positions;
    std::vector<Ogre::Quaternion> orientations;
    std::vector<Ogre::Vector3> scales;
};

std::unique_ptr<CForestScene> forest;

/// The shared scene, made on first use; null (benchmark skipped) without a
/// display or when the set-up failed.
CForestScene* Use(benchmark::State& state)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
    {
        state.SkipWithError("DISPLAY is not set: this benchmark needs an X server (e.g. Xvfb)");
        return nullptr;
    }
    if (!forest)
        forest.reset(new CForestScene());
    if (!forest->error.empty())
    {
        state.SkipWithError(forest->error.c_str());
        return nullptr;
    }
    return forest.get();
}

void BatchedGeometryBuild(benchmark::State& state)
{
    CForestScene* scene = Use(state);
    if (!scene)
        return;
    Core::Os::CScopedLock lock(*scene->application.Manager().GetRenderCriticalSection());
    Forests::BatchedGeometry batch(scene->scene, scene->scene->getRootSceneNode());
    for (auto _ : state)
    {
        for (int i = 0; i < kEntities; ++i)
            batch.addEntity(scene->entities[i], scene->positions[i], scene->orientations[i], scene->scales[i]);
        batch.build();
        state.PauseTiming();
        batch.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}

void StaticGeometryBuild(benchmark::State& state)
{
    CForestScene* scene = Use(state);
    if (!scene)
        return;
    Core::Os::CScopedLock lock(*scene->application.Manager().GetRenderCriticalSection());
    Ogre::StaticGeometry* geometry = scene->scene->createStaticGeometry("VegetationBench");
    // One region holds the whole grid, as the batch is one object.
    geometry->setRegionDimensions(Ogre::Vector3(1000, 1000, 1000));
    for (auto _ : state)
    {
        for (int i = 0; i < kEntities; ++i)
            geometry->addEntity(scene->entities[i], scene->positions[i], scene->orientations[i], scene->scales[i]);
        geometry->build();
        state.PauseTiming();
        geometry->reset();
        state.ResumeTiming();
    }
    scene->scene->destroyStaticGeometry(geometry);
    state.SetItemsProcessed(state.iterations() * kEntities);
}

}  // namespace

int main(int argc, char** argv)
{
    const int result = BenchSupport::RunPairs(
        argc, argv,
        { { "Build of 1,000 entities", "BatchedGeometryBuild", BatchedGeometryBuild, "StaticGeometryBuild",
            StaticGeometryBuild } },
        "batched/static geometry", 1.5);
    forest.reset();
    return result;
}
