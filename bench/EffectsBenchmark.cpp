// The cost of each scene effect: the frame time of one scene with the
// effect on, beside the same scene with it off, in milliseconds and as a
// ratio. Needs an X display (Xvfb will do) and the sample's media.

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/effects/DOFManager.h"
#include "graphics/effects/HDRCompositor.h"
#include "graphics/effects/SSAOListener.h"
#include "graphics/effects/WaterEffectManager.h"

#include <Core/os/CriticalSection.h>

#include <benchmark/benchmark.h>

#include "bench/BenchmarkApplication.h"
#include "bench/BenchmarkPairs.h"
#include "tests/support/BuildTree.h"

#include <OGRE/Ogre.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

using namespace Prismane;

namespace
{

const char* const kVideoMode = "640 x 480";
const char* const kRenderSystem = "OpenGL Rendering Subsystem";
const std::uint64_t kFrameMilliseconds = 16;
/// Frames each side renders untimed before it is timed: the first ones after
/// an effect is switched on build its render targets and compile its
/// shaders, which no later frame pays.
const BenchSupport::Sized<int> kWarmUpFrames(3, 1);

/// The engine's application over a lit scene of 64 cubes on a floor, with
/// a node for a water surface.
class CEffectScene
{
public:
    CEffectScene()
        : application(kVideoMode, kRenderSystem, false, (TestSupport::SampleFolder() + "/Media/Ondrel.zip").c_str()),
          error(application.Error())
    {
        if (!error.empty())
            return;
        Core::Os::CScopedLock lock(*Manager().GetRenderCriticalSection());
        Ogre::SceneManager& scene = *Manager().GetSceneManager();
        scene.setAmbientLight(Ogre::ColourValue(0.3f, 0.3f, 0.3f));
        Ogre::Light* sun = scene.createLight("Sun");
        sun->setType(Ogre::Light::LT_DIRECTIONAL);
        Ogre::SceneNode* sunNode = scene.getRootSceneNode()->createChildSceneNode();
        sunNode->setDirection(Ogre::Vector3(-1, -1, -1).normalisedCopy(), Ogre::Node::TS_WORLD);
        sunNode->attachObject(sun);
        for (int x = 0; x < 8; ++x)
            for (int z = 0; z < 8; ++z)
            {
                Ogre::Entity* cube = scene.createEntity(Ogre::SceneManager::PT_CUBE);
                Ogre::SceneNode* node = scene.getRootSceneNode()->createChildSceneNode(
                    Ogre::Vector3(x * 150.0f - 525.0f, 0.0f, -400.0f - z * 150.0f));
                node->setScale(0.5f, 0.5f, 0.5f);
                node->attachObject(cube);
            }
        scene.getRootSceneNode()->createChildSceneNode("WaterNode", Ogre::Vector3(0, -60, -800));
    }

    CGraphicApplicationManager& Manager() { return application.Manager(); }
    bool Frame() { return Manager().Update(kFrameMilliseconds); }

private:
    BenchSupport::CBenchmarkApplication application;

public:
    std::string error;
};

std::unique_ptr<CEffectScene> shared;

/// The shared scene, made on first use; null (benchmark skipped) without a
/// display or when the set-up failed.
CEffectScene* Use(benchmark::State& state)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
    {
        state.SkipWithError("DISPLAY is not set: this benchmark needs an X server (e.g. Xvfb)");
        return nullptr;
    }
    if (!shared)
        shared.reset(new CEffectScene());
    if (!shared->error.empty())
    {
        state.SkipWithError(shared->error.c_str());
        return nullptr;
    }
    return shared.get();
}

/// Switches one effect on (true) or off (false) in a scene.
typedef void (*Switch)(CEffectScene& scene, bool on);

void SwitchHdr(CEffectScene& scene, bool on)
{
    CGraphicApplicationManager& manager = scene.Manager();
    if (!on)
    {
        manager.DestroyHdrEffect();
        return;
    }
    CHDRCompositor* hdr = manager.CreateHdrEffect(manager.GetWindow(), manager.GetCamera());
    hdr->SetToneMapper(1);
    hdr->SetGlareType(1);
    hdr->SetLuminanceAdaptation(true);
    hdr->Create();
    hdr->Enable(true);
}

void SwitchDof(CEffectScene& scene, bool on)
{
    CGraphicApplicationManager& manager = scene.Manager();
    if (on)
        manager.GetDOFManager().Create(manager.GetSceneManager(), manager.GetWindow()->getViewport(0),
                                       manager.GetCamera());
    else
        manager.GetDOFManager().Destroy();
}

SSAOInstallation ssao;

void SwitchSsao(CEffectScene& scene, bool on)
{
    CGraphicApplicationManager& manager = scene.Manager();
    if (on)
        ssao = InstallSSAO(manager.GetWindow()->getViewport(0), manager.GetCamera());
    else
        RemoveSSAO(manager.GetWindow()->getViewport(0), ssao);
}

void SwitchWater(CEffectScene& scene, bool on)
{
    CWaterEffectManager& water = scene.Manager().GetWaterManager();
    if (on)
        water.AddWaterSurface("Lake", "WaterNode", "Water/Fresnel", true, Ogre::Vector3(256, 256, 0),
                              Ogre::Vector3(4000, 4000, 0), 1, Ogre::Vector3::UNIT_Z, Ogre::Vector3::UNIT_Y,
                              Ogre::Vector3(1, 1, 0), true);
    else
        water.ReleaseWaterSurface("Lake");
}

/// Frames with the effect on (on = true) or with the same scene plain.
template <Switch effect, bool on>
void Frames(benchmark::State& state)
{
    CEffectScene* scene = Use(state);
    if (!scene)
        return;
    if (on)
        effect(*scene, true);
    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        scene->Frame();
    for (auto _ : state)
        if (!scene->Frame())
        {
            state.SkipWithError("a frame failed");
            break;
        }
    if (on)
        effect(*scene, false);
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(
        argc, argv,
        {{"HDR", "FrameWithHDR", Frames<SwitchHdr, true>, "FrameWithoutHDR", Frames<SwitchHdr, false>},
         {"Depth of field", "FrameWithDOF", Frames<SwitchDof, true>, "FrameWithoutDOF", Frames<SwitchDof, false>},
         {"SSAO", "FrameWithSSAO", Frames<SwitchSsao, true>, "FrameWithoutSSAO", Frames<SwitchSsao, false>},
         {"Water", "FrameWithWater", Frames<SwitchWater, true>, "FrameWithoutWater", Frames<SwitchWater, false>}},
        "with/without", 0.0, true);
    // The scene's GL objects go while the display connection still exists.
    shared.reset();
    return result;
}
