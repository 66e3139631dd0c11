// The batched geometry's build beside Ogre's static geometry doing the same
// merge: 1,000 entities of one two-part cube (24 vertices, one material)
// on a 32 x 32 grid, queued and built into one set of GL buffers, then
// torn down untimed. Both sides read the meshes' shadow buffers and write
// static, write-only GL buffers of the same size; Ogre's also sorts into
// regions and LOD buckets, the batch also keeps the mesh order and grows
// its bounds per entity. The budget is one and a half times Ogre's.
//
// And the frame time of a field of 10,000 showcase trees (the sample's
// tree, 300 triangles) along a fixed camera path: the kit's paged geometry
// with a 3D tree loader, batch pages out to 150 units and impostor pages
// out to 600, updated every frame, beside Ogre's static geometry holding
// the same 10,000 entities in regions of the kit's page size. The kit must
// not be slower than drawing every tree whole.
//
// All sides need an X display (Xvfb will do) and skip without DISPLAY. The
// application runs in a project folder of its own (removed at the end),
// which is the working folder the impostor atlases are written to.

#include "bench/BenchmarkApplication.h"
#include "bench/BenchmarkPairs.h"

#include "tests/support/BuildTree.h"
#include "tests/support/MeshFixtures.h"

#include "graphics/vegetation/BatchPage.h"
#include "graphics/vegetation/BatchedGeometry.h"
#include "graphics/vegetation/ImpostorPage.h"
#include "graphics/vegetation/PagedGeometry.h"
#include "graphics/vegetation/TreeLoader3D.h"

#include <Core/os/CriticalSection.h>

#include <OGRE/Ogre.h>
#include <OGRE/OgreCodec.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{

const int kSide = 32;
const BenchSupport::Sized<int> kEntities(1000, 50);

/// The one application of every benchmark here (Ogre allows one root),
/// made on first use.
std::unique_ptr<BenchSupport::CBenchmarkApplication> application;

BenchSupport::CBenchmarkApplication& Application()
{
    if (!application)
        application = std::make_unique<BenchSupport::CBenchmarkApplication>("640 x 480", "OpenGL Rendering Subsystem",
                                                                             false);
    return *application;
}

/// The application and the entities both sides merge.
class CForestScene
{
public:
    CForestScene() : application(Application()), error(application.Error())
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

    BenchSupport::CBenchmarkApplication& application;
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

// ---- frame time of a tree field -----------------------------------------

const char* const kFieldGroup = "VegetationBenchField";
const BenchSupport::Sized<int> kTrees(10000, 300);
/// The field's side: a tree per 100 square units on average.
const float kFieldSide = 1000;
/// The kit's page side, and the static geometry's region side.
const float kPageSize = 50;
/// Batch pages out to here, fading into impostors over the transition.
const float kBatchRange = 150;
const float kBatchTransition = 30;
/// Impostor pages out to here, fading out over the transition.
const float kImpostorRange = 600;
const float kImpostorTransition = 50;
/// Frames of one lap of the camera's flight, timed as one iteration.
const BenchSupport::Sized<int> kFlightFrames(60, 5);
/// Laps each side flies untimed after it is shown: the first frames load
/// every page in reach and render the impostor atlas, which no later frame
/// pays; the lap after that meets the pages as later laps do.
const int kWarmUpLaps = 1;

/// The sample's showcase tree and its materials, in a group of their own.
bool LoadShowcaseTree(std::string& error)
{
    Ogre::Root& root = Ogre::Root::getSingleton();
    // Textures and impostor atlases are PNG files.
    if (!Ogre::Codec::isCodecRegistered("png"))
        root.loadPlugin(std::string(TORVANE_OGRE_PLUGIN_DIR) + "/Codec_STBI");
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.addResourceLocation(TestSupport::SampleFolder() + "/Media/Meshes", "FileSystem", kFieldGroup);
    groups.addResourceLocation(TestSupport::SampleFolder() + "/Media/Textures", "FileSystem", kFieldGroup);
    groups.initialiseResourceGroup(kFieldGroup);
    // Only the vegetation's script: the folder's others need plug-ins the
    // bench does not load.
    std::ifstream script(TestSupport::SampleFolder() + "/Media/Materials/ShowcaseVegetation.material",
                         std::ios::binary);
    if (!script)
    {
        error = "the sample's ShowcaseVegetation.material is missing";
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(script)), std::istreambuf_iterator<char>());
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(&text[0], text.size()));
    Ogre::MaterialManager::getSingleton().parseScript(stream, kFieldGroup);
    return true;
}

/// A lit scene of 10,000 trees twice: in the kit's paged geometry and in
/// Ogre's static geometry, only the side being timed shown.
class CTreeField
{
public:
    CTreeField() : application(Application()), error(application.Error())
    {
        if (!error.empty())
            return;
        Core::Os::CScopedLock lock(*application.Manager().GetRenderCriticalSection());
        scene = application.Manager().GetSceneManager();
        if (!LoadShowcaseTree(error))
            return;
        scene->setAmbientLight(Ogre::ColourValue(0.5f, 0.5f, 0.5f));
        sun = scene->createLight("VegetationBenchSun");
        sun->setType(Ogre::Light::LT_DIRECTIONAL);
        sunNode = scene->getRootSceneNode()->createChildSceneNode();
        sunNode->setDirection(Ogre::Vector3(1, -1, 1).normalisedCopy(), Ogre::Node::TS_WORLD);
        sunNode->attachObject(sun);
        MakeCamera();
        tree = scene->createEntity("VegetationBenchTree", "showcase_tree.mesh", kFieldGroup);
        MakeKitField();
        MakeStaticField();
    }

    ~CTreeField()
    {
        if (scene == nullptr)
            return;
        Core::Os::CScopedLock lock(*application.Manager().GetRenderCriticalSection());
        // The pages go before the loader that filled them and the entity
        // they copied.
        geometry.reset();
        loader.reset();
        if (field != nullptr)
            scene->destroyStaticGeometry(field);
        if (tree != nullptr)
            scene->destroyEntity(tree);
        if (sun != nullptr)
        {
            scene->destroyLight(sun);
            scene->destroySceneNode(sunNode);
        }
        if (Ogre::ResourceGroupManager::getSingleton().resourceGroupExists(kFieldGroup))
            Ogre::ResourceGroupManager::getSingleton().destroyResourceGroup(kFieldGroup);
    }

    /// Shows the kit's trees (true) or the static geometry's (false).
    void Show(bool kit)
    {
        Core::Os::CScopedLock lock(*application.Manager().GetRenderCriticalSection());
        kitShown = kit;
        field->setVisible(!kit);
        geometry->setVisible(kit);
        // Hidden, the kit's pages hide at once; shown, they show next frame.
        geometry->update();
    }

    /// Flies the camera along its lap, a frame at each of `frames` steps,
    /// the kit's geometry updated before each frame while it is shown;
    /// false when a frame failed.
    bool Fly(int frames)
    {
        Core::Os::CScopedLock lock(*application.Manager().GetRenderCriticalSection());
        Ogre::Root& root = Ogre::Root::getSingleton();
        for (int frame = 0; frame < frames; ++frame)
        {
            // A circle of radius 300 round the field's middle, a little above
            // the crowns, looking ahead along it and slightly down.
            const float angle = 2 * Ogre::Math::PI * float(frame % kFlightFrames) / kFlightFrames;
            const Ogre::Vector3 at(kFieldSide / 2 + 300 * std::cos(angle), 12, kFieldSide / 2 + 300 * std::sin(angle));
            cameraNode->setPosition(at);
            cameraNode->lookAt(at + Ogre::Vector3(-std::sin(angle) * 100, -8, std::cos(angle) * 100),
                               Ogre::Node::TS_WORLD);
            if (kitShown)
                geometry->update();
            if (!root.renderOneFrame())
                return false;
        }
        return true;
    }

    BenchSupport::CBenchmarkApplication& application;
    std::string error;

private:
    void MakeCamera()
    {
        Ogre::Camera* camera = application.Manager().GetCamera();
        camera->setNearClipDistance(1);
        // Both sides draw nothing beyond the impostors' reach.
        camera->setFarClipDistance(kImpostorRange + kImpostorTransition);
        if (camera->getParentSceneNode() == nullptr)
            scene->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
        cameraNode = camera->getParentSceneNode();
        // Upright on every frame: a free node's lookAt turns from where it
        // last looked, and would roll the view differently for each side.
        cameraNode->setFixedYawAxis(true, Ogre::Vector3::UNIT_Y);
    }

    /// The trees' places, the same for both sides: uniform over the field,
    /// any heading, scales 0.8 to 1.2.
    template <class Add>
    static void PlantTrees(const Add& add)
    {
        std::mt19937 random(20261219);
        std::uniform_real_distribution<float> place(0, kFieldSide), heading(0, 360), scale(0.8f, 1.2f);
        for (int i = 0; i < kTrees; ++i)
        {
            const float x = place(random), z = place(random);
            add(Ogre::Vector3(x, 0, z), Ogre::Degree(heading(random)), scale(random));
        }
    }

    void MakeKitField()
    {
        geometry = std::make_unique<Forests::PagedGeometry>(application.Manager().GetCamera(), kPageSize);
        const Ogre::TRect<Ogre::Real> bounds(0, 0, kFieldSide, kFieldSide);
        geometry->setBounds(bounds);
        geometry->addDetailLevel<Forests::BatchPage>(kBatchRange, kBatchTransition);
        geometry->addDetailLevel<Forests::ImpostorPage>(kImpostorRange, kImpostorTransition);
        loader = std::make_unique<Forests::TreeLoader3D>(geometry.get(), bounds);
        geometry->setPageLoader(loader.get());
        PlantTrees([this](const Ogre::Vector3& at, Ogre::Degree yaw, float scale) {
            loader->addTree(tree, at, yaw, scale);
        });
        geometry->setVisible(false);
    }

    void MakeStaticField()
    {
        field = scene->createStaticGeometry("VegetationBenchField");
        field->setRegionDimensions(Ogre::Vector3(kPageSize, kFieldSide, kPageSize));
        field->setOrigin(Ogre::Vector3::ZERO);
        PlantTrees([this](const Ogre::Vector3& at, Ogre::Degree yaw, float scale) {
            field->addEntity(tree, at, Ogre::Quaternion(yaw, Ogre::Vector3::UNIT_Y), Ogre::Vector3(scale));
        });
        field->build();
        field->setVisible(false);
    }

    Ogre::SceneManager* scene = nullptr;
    Ogre::Light* sun = nullptr;
    Ogre::SceneNode* sunNode = nullptr;
    Ogre::SceneNode* cameraNode = nullptr;
    Ogre::Entity* tree = nullptr;
    std::unique_ptr<Forests::PagedGeometry> geometry;
    std::unique_ptr<Forests::TreeLoader3D> loader;
    Ogre::StaticGeometry* field = nullptr;
    bool kitShown = false;
};

std::unique_ptr<CTreeField> treeField;

/// The shared field, made on first use, with one side shown and warmed up;
/// null (the side skipped) without a display or when the set-up failed.
CTreeField* UseField(benchmark::State& state, bool kit)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
    {
        state.SkipWithError("DISPLAY is not set: this benchmark needs an X server (e.g. Xvfb)");
        return nullptr;
    }
    if (!treeField)
        treeField = std::make_unique<CTreeField>();
    if (!treeField->error.empty())
    {
        state.SkipWithError(treeField->error.c_str());
        return nullptr;
    }
    treeField->Show(kit);
    if (!treeField->Fly(kWarmUpLaps * kFlightFrames))
    {
        state.SkipWithError("a frame failed");
        return nullptr;
    }
    return treeField.get();
}

void FlyOverField(benchmark::State& state, bool kit)
{
    CTreeField* field = UseField(state, kit);
    if (!field)
        return;
    for (auto _ : state)
        if (!field->Fly(kFlightFrames))
        {
            state.SkipWithError("a frame failed");
            return;
        }
    state.SetItemsProcessed(state.iterations() * kFlightFrames);
}

void PagedTreeFieldFlight(benchmark::State& state) { FlyOverField(state, true); }

void StaticTreeFieldFlight(benchmark::State& state) { FlyOverField(state, false); }

}  // namespace

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    using BenchSupport::Pair;
    Pair flight{ "frame time of a 10,000-tree field along a fixed camera path", "PagedTreeFieldFlight",
                 PagedTreeFieldFlight, "StaticTreeFieldFlight", StaticTreeFieldFlight };
    flight.ownTarget = 1.0;
    const int result = BenchSupport::RunPairs(
        argc, argv,
        { { "Build of 1,000 entities", "BatchedGeometryBuild", BatchedGeometryBuild, "StaticGeometryBuild",
            StaticGeometryBuild },
          flight },
        "kit/static geometry", 1.5);
    treeField.reset();
    forest.reset();
    application.reset();
    return result;
}
