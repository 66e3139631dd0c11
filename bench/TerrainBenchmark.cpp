// The terrain kit's height query beside a plain bilinear sample: the flat
// terrain's getHeightAt at 100,000 local points of a 257 x 257 heightmap
// against the bilinear sample of a std::vector<float> of the same heights
// at the same points. The kit finds the point's triangle and reads the
// edge beyond the terrain; the plain side only blends four heights.
//
// And the frame time of the same 257 x 257 hills drawn by the kit (a page
// of 64 patches of 33 x 33 vertices at their finest level, as the terrains
// manager makes it) beside bare Ogre drawing the same grid as one manual
// object: the same vertices with the same elements, the same triangles,
// one material of the same kind, along the same fixed camera flight. This
// pair needs an X display (Xvfb will do); without one its sides skip.

#include "bench/BenchmarkApplication.h"
#include "bench/BenchmarkPairs.h"

#include "graphics/terrain/FlatTerrain.h"
#include "graphics/terrain/Page.h"
#include "graphics/terrain/Patch.h"

#include <Core/os/CriticalSection.h>

#include <OGRE/Ogre.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

const BenchSupport::Sized<unsigned int> kSize(257, 65);
const float kSpacing = 2;
const float kHeightScale = 40;
const BenchSupport::Sized<std::size_t> kPoints(100000, 1000);

float HeightOf(unsigned int x, unsigned int z) { return 0.5f + 0.25f * std::sin(x * 0.1f) * std::cos(z * 0.07f); }

struct SScene
{
    std::vector<float> heights;                // row after row
    std::unique_ptr<ET::FlatTerrain> terrain;  // the same heights
    std::vector<Ogre::Vector2> points;         // local, inside the terrain
};

const SScene& Scene()
{
    static SScene scene;
    if (!scene.terrain)
    {
        ET::Array2D<float> heights(kSize, kSize, 0.0f);
        for (unsigned int z = 0; z < kSize; ++z)
            for (unsigned int x = 0; x < kSize; ++x)
            {
                heights.at(x, z) = HeightOf(x, z);
                scene.heights.push_back(HeightOf(x, z));
            }
        scene.terrain = std::make_unique<ET::FlatTerrain>(heights, Ogre::Vector2(kSpacing, kSpacing), kHeightScale);
        // A fixed walk over the whole terrain (a linear congruential
        // sequence), the same for both sides.
        unsigned int state = 12345;
        const float extent = (kSize - 1) * kSpacing;
        for (std::size_t i = 0; i < kPoints; ++i)
        {
            state = state * 1664525u + 1013904223u;
            const float x = (state >> 8) / 16777216.0f * extent;
            state = state * 1664525u + 1013904223u;
            const float z = (state >> 8) / 16777216.0f * extent;
            scene.points.emplace_back(x, z);
        }
    }
    return scene;
}

void KitGetHeightAt(benchmark::State& state)
{
    const SScene& scene = Scene();
    const ET::FlatTerrain& terrain = *scene.terrain;
    for (auto _ : state)
    {
        float sum = 0;
        for (const Ogre::Vector2& point : scene.points)
            sum += terrain.getHeightAt(point.x, point.y);
        benchmark::DoNotOptimize(sum);
    }
}

void PlainBilinearSample(benchmark::State& state)
{
    const SScene& scene = Scene();
    const std::vector<float>& heights = scene.heights;
    for (auto _ : state)
    {
        float sum = 0;
        for (const Ogre::Vector2& point : scene.points)
        {
            const float u = point.x / kSpacing, v = point.y / kSpacing;
            const unsigned int i = std::min(static_cast<unsigned int>(u), kSize - 2);
            const unsigned int j = std::min(static_cast<unsigned int>(v), kSize - 2);
            const float fx = u - i, fz = v - j;
            const float* row = &heights[j * kSize + i];
            const float low = row[0] + (row[1] - row[0]) * fx;
            const float high = row[kSize] + (row[kSize + 1] - row[kSize]) * fx;
            sum += (low + (high - low) * fz) * kHeightScale;
        }
        benchmark::DoNotOptimize(sum);
    }
}

// ---- frame time ----------------------------------------------------------

const char* const kVideoMode = "640 x 480";
const char* const kRenderSystem = "OpenGL Rendering Subsystem";
/// Frames of the camera's flight, timed as one iteration.
const BenchSupport::Sized<int> kFlightFrames(60, 5);
/// Frames each side draws untimed after it is put in the scene: the first
/// ones build the GL buffers and programs, which no later frame pays.
const int kWarmUpFrames = 3;
/// The terrains manager's page: 33 x 33 tiles, one level of detail, error
/// factor 0.005, normals, two texture coordinate sets (morphing drops out
/// with one level), morph start 0.5.
const unsigned int kTileSize = 33;
const unsigned int kVertexOptions = ET::VO_NORMALS | ET::VO_TEXCOORD2 | ET::VO_LODMORPH;

/// The engine's application with a lit scene holding the kit's page and
/// the plain manual object of the same grid, each under a node of its own
/// that the side being timed hangs under the root.
class CFrameScene
{
public:
    CFrameScene() : application(kVideoMode, kRenderSystem, false), error(application.Error())
    {
        if (!error.empty())
            return;
        Core::Os::CScopedLock lock(*application.Manager().GetRenderCriticalSection());
        Ogre::SceneManager& scene = *application.Manager().GetSceneManager();
        scene.setAmbientLight(Ogre::ColourValue(0.3f, 0.3f, 0.3f));
        Ogre::Light* sun = scene.createLight("BenchSun");
        sun->setType(Ogre::Light::LT_DIRECTIONAL);
        Ogre::SceneNode* sunNode = scene.getRootSceneNode()->createChildSceneNode();
        sunNode->setDirection(Ogre::Vector3(1, -1, 1).normalisedCopy(), Ogre::Node::TS_WORLD);
        sunNode->attachObject(sun);
        MakeCamera(scene);
        MakeMaterial();
        MakeTerrain(scene);
        MakeGrid(scene);
    }

    ~CFrameScene()
    {
        if (!error.empty())
            return;
        Core::Os::CScopedLock lock(*application.Manager().GetRenderCriticalSection());
        Ogre::SceneManager& scene = *application.Manager().GetSceneManager();
        Hide();
        page.reset();
        terrain.reset();
        scene.destroyManualObject(grid);
        scene.destroySceneNode(pageNode);
        scene.destroySceneNode(gridNode);
    }

    /// Hangs the one node under the root, the other off it.
    void Show(Ogre::SceneNode* shown)
    {
        Core::Os::CScopedLock lock(*application.Manager().GetRenderCriticalSection());
        Hide();
        application.Manager().GetSceneManager()->getRootSceneNode()->addChild(shown);
    }

    /// Flies the camera along its path, a frame at each of `frames` steps;
    /// false when a frame failed.
    bool Fly(int frames)
    {
        Core::Os::CScopedLock lock(*application.Manager().GetRenderCriticalSection());
        Ogre::Root& root = Ogre::Root::getSingleton();
        for (int frame = 0; frame < frames; ++frame)
        {
            // Diagonally across the hills at a little above their tops,
            // looking ahead and down, turning slowly.
            const float t = float(frame % kFlightFrames) / kFlightFrames;
            const float extent = (kSize - 1) * kSpacing;
            const Ogre::Vector3 at(extent * (0.1f + 0.8f * t), kHeightScale * 1.5f, extent * (0.1f + 0.6f * t));
            const float heading = 0.6f + 1.2f * t;
            cameraNode->setPosition(at);
            cameraNode->lookAt(at + Ogre::Vector3(std::cos(heading) * 100, -45, std::sin(heading) * 100),
                               Ogre::Node::TS_WORLD);
            if (!root.renderOneFrame())
                return false;
        }
        return true;
    }

    BenchSupport::CBenchmarkApplication application;
    std::string error;
    Ogre::SceneNode* pageNode = nullptr;
    Ogre::SceneNode* gridNode = nullptr;

private:
    void Hide()
    {
        for (Ogre::SceneNode* node : { pageNode, gridNode })
            if (node != nullptr && node->getParent() != nullptr)
                node->getParent()->removeChild(node);
    }

    void MakeCamera(Ogre::SceneManager& scene)
    {
        Ogre::Camera* camera = application.Manager().GetCamera();
        camera->setNearClipDistance(1);
        camera->setFarClipDistance(2000);
        if (camera->getParentSceneNode() == nullptr)
            scene.getRootSceneNode()->createChildSceneNode()->attachObject(camera);
        cameraNode = camera->getParentSceneNode();
    }

    void MakeMaterial()
    {
        // Lit, one diffuse colour, back faces culled: the same for both.
        material = Ogre::MaterialManager::getSingleton().create("BenchTerrainGround", Ogre::RGN_DEFAULT);
        Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
        pass->setLightingEnabled(true);
        pass->setDiffuse(0.45f, 0.6f, 0.3f, 1);
        pass->setAmbient(0.45f, 0.6f, 0.3f);
        material->load();
    }

    void MakeTerrain(Ogre::SceneManager& scene)
    {
        ET::Array2D<float> heights(kSize, kSize, 0.0f);
        for (unsigned int z = 0; z < kSize; ++z)
            for (unsigned int x = 0; x < kSize; ++x)
                heights.at(x, z) = HeightOf(x, z);
        terrain = std::make_unique<ET::FlatTerrain>(heights, Ogre::Vector2(kSpacing, kSpacing), kHeightScale);
        page = std::make_unique<ET::Page>("BenchTerrainPage", terrain.get(), kTileSize, kTileSize, false, 1, 0.005f,
                                          kVertexOptions, 0.5f);
        page->setMaterial(material);
        pageNode = scene.createSceneNode("BenchTerrainPageNode");
        pageNode->attachObject(page.get());
    }

    /// The same vertices, elements and triangles as the page's finest level,
    /// in one buffer of 32-bit indices.
    void MakeGrid(Ogre::SceneManager& scene)
    {
        grid = scene.createManualObject("BenchTerrainGrid");
        grid->setDynamic(false);
        grid->estimateVertexCount(kSize * kSize);
        grid->estimateIndexCount((kSize - 1) * (kSize - 1) * 6);
        grid->begin(material->getName(), Ogre::RenderOperation::OT_TRIANGLE_LIST, Ogre::RGN_DEFAULT);
        for (unsigned int z = 0; z < kSize; ++z)
            for (unsigned int x = 0; x < kSize; ++x)
            {
                grid->position(terrain->getVertexPosition(x, z));
                grid->normal(terrain->getVertexNormal(x, z));
                grid->textureCoord(terrain->getVertexTexCoord(x, z));
                grid->textureCoord(terrain->getVertexLocalTexCoord(x, z));
            }
        // The patches' winding: (x, z), (x, z + 1), (x + 1, z) and so on.
        const auto vertex = [](unsigned int x, unsigned int z) { return x + z * kSize; };
        for (unsigned int z = 0; z + 1 < kSize; ++z)
            for (unsigned int x = 0; x + 1 < kSize; ++x)
            {
                grid->triangle(vertex(x, z), vertex(x, z + 1), vertex(x + 1, z));
                grid->triangle(vertex(x, z + 1), vertex(x + 1, z + 1), vertex(x + 1, z));
            }
        grid->end();
        gridNode = scene.createSceneNode("BenchTerrainGridNode");
        gridNode->attachObject(grid);
    }

    Ogre::SceneNode* cameraNode = nullptr;
    Ogre::MaterialPtr material;
    std::unique_ptr<ET::FlatTerrain> terrain;
    std::unique_ptr<ET::Page> page;
    Ogre::ManualObject* grid = nullptr;
};

std::unique_ptr<CFrameScene> frameScene;

/// The shared scene, made on first use, with `shown` in it and warmed up;
/// null (the side skipped) without a display or when the set-up failed.
CFrameScene* Use(benchmark::State& state, Ogre::SceneNode* CFrameScene::*shown)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
    {
        state.SkipWithError("DISPLAY is not set: this benchmark needs an X server (e.g. Xvfb)");
        return nullptr;
    }
    if (!frameScene)
        frameScene = std::make_unique<CFrameScene>();
    if (!frameScene->error.empty())
    {
        state.SkipWithError(frameScene->error.c_str());
        return nullptr;
    }
    frameScene->Show(frameScene.get()->*shown);
    if (!frameScene->Fly(kWarmUpFrames))
    {
        state.SkipWithError("a frame failed");
        return nullptr;
    }
    return frameScene.get();
}

void Fly(benchmark::State& state, Ogre::SceneNode* CFrameScene::*shown)
{
    CFrameScene* scene = Use(state, shown);
    if (!scene)
        return;
    for (auto _ : state)
        if (!scene->Fly(kFlightFrames))
        {
            state.SkipWithError("a frame failed");
            return;
        }
    state.SetItemsProcessed(state.iterations() * kFlightFrames);
}

void KitTerrainFlight(benchmark::State& state) { Fly(state, &CFrameScene::pageNode); }

void OgreGridFlight(benchmark::State& state) { Fly(state, &CFrameScene::gridNode); }

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    using BenchSupport::Pair;
    Pair flight{ "frame time of a 257x257 terrain along a fixed camera path", "KitTerrainFlight", KitTerrainFlight,
                 "OgreGridFlight", OgreGridFlight };
    flight.ownTarget = 1.10;
    const int result = BenchSupport::RunPairs(
        argc, argv,
        { { "getHeightAt at 100,000 points", "KitGetHeightAt", KitGetHeightAt, "PlainBilinearSample",
            PlainBilinearSample },
          flight },
        "kit/plain", 1.30);
    frameScene.reset();
    return result;
}
