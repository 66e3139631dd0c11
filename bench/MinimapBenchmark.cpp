// One fog-of-war update of the minimap: the player walks on, the brush lifts
// the fog under the new place, and the next frame writes the changed mask
// into the 256 x 256 texture "FogOfWar" through the graphics facade (with the
// frame's map view around it), beside a plain Ogre blitFromMemory of a mask
// of the same size, changed as much, into a texture of the same kind.
//
// On the engine's GL application in a window of its own (an X display,
// Xvfb will do; without DISPLAY both sides skip). Nothing is rendered.

#include "bench/BenchmarkApplication.h"
#include "bench/BenchmarkPairs.h"
#include "bench/GameBenchApis.h"

#include "game/screens/windows/Minimap.h"
#include "game/world/things/MinimapScene.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "logic/Actor.h"

#include <Core/CoreException.h>
#include <Core/os/CriticalSection.h>

#include <OGRE/Ogre.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

const char* const kVideoMode = "320 x 240";
const char* const kRenderSystem = "OpenGL Rendering Subsystem";
constexpr int kFogSide = 256;

/// The scene around the minimap: a player on a 256 x 256 area.
class CBenchMapScene : public Ashgrave::IMinimapScene
{
public:
    TorvaneApi::IActor* GetMapPlayer() override { return &player; }
    TorvaneApi::IActor* GetMapPlayerVehicle() override { return nullptr; }
    bool ReadMapSetting(const std::string&, std::string&) override { return false; }
    bool ReadSceneProperty(const std::string&, std::string&) override { return false; }
    float GetFogAreaSizeX() override { return 256.0f; }
    float GetFogAreaSizeZ() override { return 256.0f; }
    Ashgrave::CLoadSaveManager* GetMapSaves() override { return nullptr; }
    int GetMapGameMode() override { return 0; }
    bool IsIntroScene() override { return true; }
    bool GetViewportSize(float&, float&) override { return false; }

    Axilane::CActor player{"Player", nullptr, "Player", nullptr};
};

/// The GL application, the facade over it, the minimap's media made by
/// hand (its overlay, panel and materials), the minimap, and the plain
/// side's texture and mask.
class CFogBench
{
public:
    CFogBench() : application(kVideoMode, kRenderSystem, false), error(application.Error())
    {
        if (!error.empty())
            return;
        Prismane::CGraphicApplicationManager& manager = application.Manager();
        facade = std::make_unique<TorvaneApi::CGraphicsAPIInterface>(&manager, manager.GetRenderCriticalSection());
        apis.graphics = facade.get();
        {
            Core::Os::CScopedLock lock(*manager.GetRenderCriticalSection());
            MakeMedia();
            plainTexture = Ogre::TextureManager::getSingleton().createManual(
                "PlainFog", Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, kFogSide, kFogSide, 0, Ogre::PF_R8G8B8A8,
                Ogre::TU_DYNAMIC_WRITE_ONLY);
        }
        plainMask.assign(kFogSide * kFogSide * 4, 0);
        minimap = std::make_unique<Ashgrave::CGameMinimap>();
        try
        {
            minimap->CreateWindows();
            minimap->PrepareForScene(&scene);
            minimap->LoadSceneSettings(&scene);
            minimap->Update(0);
        }
        catch (const Core::CCoreException& failure)
        {
            error = "the minimap's set-up failed: " + failure.GetFullDescription();
        }
    }

    ~CFogBench()
    {
        minimap.reset();
        plainTexture.reset();
        facade.reset();
    }

    BenchSupport::CBenchmarkApplication application;
    std::string error;
    std::unique_ptr<TorvaneApi::CGraphicsAPIInterface> facade;
    Bench::CGameBenchApis apis;
    CBenchMapScene scene;
    std::unique_ptr<Ashgrave::CGameMinimap> minimap;
    Ogre::TexturePtr plainTexture;
    std::vector<std::uint8_t> plainMask;
    int step = 0;

private:
    static void MakeMedia()
    {
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        Ogre::Overlay* overlay = overlays.create("Dedaro/Minimap");
        auto* panel = static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", "Dedaro/MinimapPanel"));
        overlay->add2D(panel);
        Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
        const struct
        {
            const char* name;
            int units;
        } made[] = {{"Dedaro/Minimap", 2}, {"Dedaro/QuestArrowDirection", 1}, {"Dedaro/MinimapPlayerUnit", 1}};
        for (const auto& one : made)
        {
            Ogre::MaterialPtr material = materials.create(one.name, Ogre::RGN_DEFAULT);
            Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
            for (int unit = 0; unit < one.units; ++unit)
                pass->createTextureUnitState();
        }
    }
};

std::unique_ptr<CFogBench> bench;

/// The shared set-up, made on first use; null (benchmark skipped) without a
/// display or when the set-up failed.
CFogBench* Use(benchmark::State& state)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
    {
        state.SkipWithError("DISPLAY is not set: this benchmark needs an X server (e.g. Xvfb)");
        return nullptr;
    }
    if (!bench)
        bench = std::make_unique<CFogBench>();
    if (!bench->error.empty())
    {
        state.SkipWithError(bench->error.c_str());
        return nullptr;
    }
    return bench.get();
}

/// Where the walk is at a step: along a row, then the next, so every step
/// lifts fog that was there.
float WalkX(int step) { return static_cast<float>(step % 200) - 100.0f; }
float WalkZ(int step) { return static_cast<float>((step / 200) % 200) - 100.0f; }

void MinimapFogUpdate(benchmark::State& state)
{
    CFogBench* fog = Use(state);
    if (!fog)
        return;
    for (auto _ : state)
    {
        const int step = ++fog->step;
        fog->scene.player.SetPosition(TorvaneMath::CVector3(WalkX(step), 0.0f, WalkZ(step)));
        fog->minimap->RevealArea(WalkX(step), WalkZ(step));
        fog->minimap->Update(0);
        if (fog->step % 40000 == 0)
            fog->minimap->PrepareForScene(&fog->scene);
    }
}

void PlainBlitFromMemory(benchmark::State& state)
{
    CFogBench* fog = Use(state);
    if (!fog)
        return;
    Core::Os::CCriticalSection& section = *fog->application.Manager().GetRenderCriticalSection();
    for (auto _ : state)
    {
        // The same change as the brush's, then the whole mask.
        const int step = ++fog->step;
        const int centre = (static_cast<int>(WalkZ(step)) + 128) * kFogSide + static_cast<int>(WalkX(step)) + 128;
        for (int row = -8; row < 8; ++row)
            for (int column = -8; column < 8; ++column)
            {
                const long cell = centre + row * kFogSide + column;
                if (cell >= 0 && cell < kFogSide * kFogSide)
                    fog->plainMask[static_cast<std::size_t>(cell) * 4 + 3] = 255;
            }
        Core::Os::CScopedLock lock(section);
        fog->plainTexture->getBuffer()->blitFromMemory(
            Ogre::PixelBox(kFogSide, kFogSide, 1, Ogre::PF_R8G8B8A8, fog->plainMask.data()));
    }
}

}

int main(int argc, char** argv)
{
    BenchSupport::SettleMode(argc, argv);
    const int result = BenchSupport::RunPairs(
        argc, argv,
        {{"fog-of-war update of a 256 x 256 mask", "MinimapFogUpdate", MinimapFogUpdate, "PlainBlitFromMemory",
          PlainBlitFromMemory}},
        "minimap/plain blit", 1.50);
    bench.reset();
    return result;
}
