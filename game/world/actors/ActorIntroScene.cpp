/*
 * Dresses a staged scene in Populate, keeps it moving in Update and PausedUpdate, and takes it
 * down in Release. The graphics context is held in short scopes and let go before the game mode,
 * music, effects and vegetation are set up or released. Without a graphics interface those parts
 * still run and only the graphics steps fall away. Release takes the managers down in the reverse
 * of the order in which Populate set them up.
 */
#include "game/world/actors/ActorIntroScene.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/ProjectPlace.h"
#include "game/world/modes/GameModeNames.h"
#include "game/base/settings/GameSettings.h"
#include "game/base/settings/SettingsManager.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsOverlays.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Sound.h>
#include <TorvaneMath/Vector4.h>

#include <algorithm>
#include <cstdlib>

namespace Ashgrave
{

namespace
{

/// The meshes (without ".mesh") whose materials take the day/night's ambient colour.
const char* const kFresnelMeshes[] = {
    "Dedaro1",        "Dedaro1_1",          "Dedaro1_2",          "Dedaro1_3",
    "Dedaro1_4",      "Dedaro1_5",          "dedaro1_half",       "dedaro_fat_mb",
    "dedaro_m2",      "dedaro_warden",      "dedaro_spitting",    "DedaroCut",
    "DedaroTall",     "human_mr1",          "Human",              "human_m2",
    "bench",          "barrel_metal",       "barrel_metal_flame", "bld_garage_metal",
    "car_racer",      "car_racer_dust",     "car_wheel",          "car_runabout",
    "mailbox",        "pallet_wooden",      "tank",               "streetlamp1",
    "fence_bricks",   "road_separators",    "crate_wood",         "bl_cityhall",
    "bl1_1_10x10",    "bl3_v2",             "fence_concrete",     "road_spr_grass",
    "bl_fire_exit1",  "bl_bloc3",           "bl5_v2",             "bl_bloc4",
    "fence_wood",     "wpn_colt1911",       "wpn_flamethrower",   "wpn_m1903_springfield",
    "wpn_m1918_bar",  "wpn_m1carbine",      "wpn_m1_garand",      "wpn_m1_tommy",
    "wpn_m3a1_gg",    "wpn_mauser_c96",     "wpn_panzerfaust",    "wpn_sten",
    "wpn_svt40"};

// Both names keep their suffix, so a comparison has to put ".mesh" back onto the stem; "car_racer"
// and "car_racer.mesh" then both match.
const char* const kIntroCar = "car_racer.mesh";
const char* const kIntroTree = "tree1.mesh";

/// The mesh's name without a trailing ".mesh"; empty without a mesh.
std::string IntroMeshStem(TorvaneApi::IMeshInstance& instance)
{
    TorvaneApi::IMesh* mesh = instance.GetMesh();
    if (mesh == nullptr)
        return std::string();
    std::string name = mesh->GetName();
    const std::string suffix = ".mesh";
    // The name must be longer than the suffix, so a mesh called just ".mesh" keeps its name.
    // "tree1.mesh" gives "tree1", and "tree1" stays as it is.
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.erase(name.size() - suffix.size());
    return name;
}

}

CActorIntroScene::CActorIntroScene(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                   const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CActorScene(name, theScriptingObject, theTypeName, theFactory)
{
}

TorvaneApi::ICamera* CActorIntroScene::FindMainCamera(TorvaneApi::IGraphicsInterface& graphics)
{
    // The fallback is looked up again at each call and not stored in MainCamera. Callers hold the
    // graphics context around this call and around their use of the camera.
    return MainCamera != nullptr ? MainCamera : graphics.CameraGet("MainCamera");
}

void CActorIntroScene::Update(int elapsedMilliseconds)
{
    if (!IsEnabled())
        return;
    // A step of zero or less would keep the loop below from ever counting down, so the default
    // takes its place.
    const int step = UpdateStep > 0 ? UpdateStep : kDefaultUpdateStep;
    // With a step of 40, a frame of 250 ms is cut to 100 and runs as slices of 40, 40 and 20. The
    // other 150 ms are dropped, not carried over, and a frame of zero or less runs no slice.
    for (int left = std::min(elapsedMilliseconds, kMaxFrame); left > 0; left -= step)
    {
        const int slice = std::min(left, step);
        MusicManager.Update(slice);
        EffectPool.UpdateActive(slice);
        if (GameMode != nullptr)
            GameMode->Update(slice);
        // Last in the slice, so the listener takes the camera as the game mode left it.
        ListenAtCamera();
    }
}

void CActorIntroScene::ListenAtCamera()
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    TorvaneApi::ISoundInterface* sound = EngineApis().GetSound();
    if (graphics == nullptr || sound == nullptr)
        return;
    try
    {
        TorvaneMath::CVector3 at;
        TorvaneMath::CVector3 facing;
        {
            // The camera is read in this inner scope and the listener written after it. The
            // graphics context is therefore let go before the sound context is taken, and this
            // method never holds both at once.
            const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
            TorvaneApi::ICamera* camera = FindMainCamera(*graphics);
            at = camera->GetPosition();
            facing = camera->GetDirection();
        }
        const TorvaneApi::CHeldContext<TorvaneApi::ISoundInterface> held(sound);
        if (TorvaneApi::ISoundListener* listener = sound->ListenerGet())
        {
            listener->SetPosition(at);
            listener->SetDirection(facing);
        }
    }
    catch (const Core::CCoreException& failure)
    {
        // Every slice would say it again: once per scene.
        if (!ListenerWarned)
            if (Core::ILog* log = GameLog())
                log->Write("The intro's sound listener stays where it is: " + failure.GetDescription() + "\n",
                           Core::LMT_WARNING);
        // Set even when there was no log to write to, so the failure is not reported later either.
        // The next slice still tries to move the listener again.
        ListenerWarned = true;
    }
}

void CActorIntroScene::PausedUpdate(int elapsedMilliseconds)
{
    // A paused frame passes on the whole elapsed time in one go, with neither the 100 ms cut nor
    // the slices of Update, and it does not ask IsEnabled. The listener is not moved here.
    MusicManager.Update(elapsedMilliseconds);
    if (GameMode != nullptr)
        GameMode->PausedUpdate(elapsedMilliseconds);
    EffectPool.UpdateActive(elapsedMilliseconds);
    // The menu's pause would otherwise freeze the staged character.
    ResumeMeshInstanceAnimations("CharacterMeshInstance");
}

void CActorIntroScene::Populate()
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    CSettingsManager& settings = GameSettings();
    if (graphics != nullptr)
    {
        // Held for steps 1 to 4 only. The block ends before the lights, the game mode and the
        // managers are set up, and later graphics steps take the context again.
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        // 1. The post-process compositors of the main camera. The game put
        // them in the camera's chain when it started; adding them again with
        // every visit of the menu would stack a second bloom on the first.
        for (const auto& compositor : {std::make_pair(settings.GetPostProcessBloom(), "Bloom"),
                                       std::make_pair(settings.GetPostProcessDistortion(), "Distortion")})
            if (compositor.first)
                TryGraphicsStep(compositor.second, [&] {
                    // A setting that is off leaves its compositor as it is; nothing here disables
                    // one.
                    graphics->CompositorEnable(FindMainCamera(*graphics)->GetViewport(), compositor.second, true);
                });
        // 2. No cross-hair over the menu.
        TryGraphicsStep("the cross-hair overlay", [&] { graphics->OverlayGet("Weapon/CrossHairOverlay")->Hide(); });
        // 3. Each car its own paint.
        for (TorvaneApi::IMeshInstance* instance : graphics->MeshInstanceGetAll())
        {
            // An instance without a mesh has an empty stem and compares as ".mesh", so it is
            // passed over like any other mesh.
            if (instance == nullptr || IntroMeshStem(*instance) + ".mesh" != kIntroCar)
                continue;
            // Each channel is one of the hundred values from 0.00 to 0.99: a remainder of 37 gives
            // 0.37. The three are drawn inside the loop so that each car gets its own colour. The
            // sequence is the same in every run unless std::srand has been called.
            const float red = static_cast<float>(std::rand() % 100) * 0.01f;
            const float green = static_cast<float>(std::rand() % 100) * 0.01f;
            const float blue = static_cast<float>(std::rand() % 100) * 0.01f;
            // Only the first submesh is painted, and its custom parameters 0 to 5 all take the
            // same opaque colour.
            if (TorvaneApi::ISubmeshInstance* sub = instance->GetSubMeshInstance(static_cast<unsigned short>(0)))
                for (short index = 0; index < 6; ++index)
                    sub->SetCustomParameter(index, TorvaneMath::CVector4(red, green, blue, 1.0f));
        }
        // 4. The intro's own overlay.
        TryGraphicsStep("the intro overlay", [&] { graphics->OverlayGet("Dedaro/Intro")->Show(); });
    }
    // 5. The player's start.
    if (HumanPlayer != nullptr)
        PlayerStartPosition = HumanPlayer->GetPosition();
    // 6. Shadows of the managed lights, the lights per pass.
    ApplyLightShadowSettings();
    ApplyMaterialLightLimit();
    // 7 - 9. Game mode, music, effects.
    CreateGameMode(GameModeFromName(GetPropertyValue("Game_mode")),
                   GetPropertyValueAsBool("Game_mode_initial_activate"),
                   GetPropertyValueAsBool("Game_mode_pause_after_each_game_stage"));
    MusicManager.Initialize(GetPropertyValue("Sound_effect_preset"), GetPropertyValue("Generic_background_noise_melody"),
                            0.4f, 0.1f, 0.5f);
    // A negative number means there is no configuration to apply for this profile, and Configure
    // is then not called.
    const int effectQuality = CEffectPool::ConfigurationOfProfile(settings.GetPropertyValue("Profile"));
    if (effectQuality >= 0)
        EffectPool.Configure(effectQuality);
    // 10. The vegetation: grass layers and the one tree kind.
    ReadGrassLayers();
    // The tree kind is set up here before its instances are added as plants below; keep the two in
    // this order.
    CreateVegetation({kIntroTree}, 25.0f);
    if (graphics != nullptr)
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        for (TorvaneApi::IMeshInstance* instance : graphics->MeshInstanceGetAll())
            if (instance != nullptr && IntroMeshStem(*instance) + ".mesh" == kIntroTree)
                VegetationManager.AddPlant(instance, kTreeWindFactors);
    }
    // 11. Day and night with the weather; the presets to choose from.
    if (CPropertiesCollection* dayNight = GetCollection("DayNight_Cycle"))
        DayNightCycle.Initialize(nullptr, std::atoi(dayNight->GetPropertyValue("Current_time").c_str()),
                                 static_cast<float>(std::atof(dayNight->GetPropertyValue("Time_factor").c_str())),
                                 true);
    // Also runs when the scene has no "DayNight_Cycle" collection and Initialize was skipped. It
    // has to stay ahead of step 12, which reads the ambient light once and copies it onto the
    // materials.
    DayNightCycle.ApplyWeather();
    RefreshDayNightPresetOptions();
    if (graphics == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    // 12. The day/night colour on the props' materials.
    ApplyFresnelColour(*graphics);
    // 13. The main camera stands where the scene's camera does.
    TryGraphicsStep("the camera \"Camera0\"", [&] {
        // Both cameras are looked up before either is used, so a lookup that throws leaves the
        // main camera where it stood. The placing is copied once; a later move of "Camera0" is not
        // followed.
        TorvaneApi::ICamera* staged = graphics->CameraGet("Camera0");
        TorvaneApi::ICamera* camera = FindMainCamera(*graphics);
        camera->SetPosition(staged->GetPosition());
        camera->SetDirection(staged->GetDirection());
    });
}

// Goes from instance to submesh, material, technique and pass. The caller must hold the graphics
// context. The colour is a copy taken at this moment, so a later change of the ambient light does
// not reach the materials through this call.
void CActorIntroScene::ApplyFresnelColour(TorvaneApi::IGraphicsInterface& graphics)
{
    TorvaneApi::CColourValue ambient;
    try
    {
        ambient = graphics.AmbientLightGet();
    }
    catch (const Core::CCoreException&)
    {
        // Without an ambient colour there is nothing to hand out; the materials keep theirs and
        // Populate goes on to the camera.
        return;
    }
    for (TorvaneApi::IMeshInstance* instance : graphics.MeshInstanceGetAll())
    {
        // The comparison is of text, exact and case-sensitive: "dedaro_m2.mesh" is found,
        // "Dedaro_m2.mesh" is not. An instance without a mesh has an empty stem and matches no
        // entry.
        if (instance == nullptr ||
            std::find(std::begin(kFresnelMeshes), std::end(kFresnelMeshes), IntroMeshStem(*instance)) ==
                std::end(kFresnelMeshes))
            continue;
        const unsigned short subs = instance->GetSubMeshInstancesCount();
        for (unsigned short sub = 0; sub < subs; ++sub)
            TryGraphicsStep("a material's fresnel colour", [&] {
                TorvaneApi::ISubmeshInstance* part = instance->GetSubMeshInstance(sub);
                TorvaneApi::IMaterial* material =
                    part == nullptr ? nullptr : graphics.MaterialGet(part->GetMaterialName());
                // Leaves only the lambda, so the loop goes on with the next submesh.
                if (material == nullptr)
                    return;
                for (unsigned short technique = 0; technique < material->GetNumTechniques(); ++technique)
                {
                    TorvaneApi::ITechnique* each = material->GetTechnique(technique);
                    // A null technique counts as one with no passes, which keeps the loop below
                    // from touching it.
                    const unsigned short passes = each == nullptr ? 0 : each->GetNumPasses();
                    for (unsigned short index = 0; index < passes; ++index)
                    {
                        TorvaneApi::IPass* pass = each->GetPass(index);
                        // A pass without a fragment program has no such parameters to set, so that
                        // is asked first.
                        if (pass != nullptr && pass->HasFragmentProgram())
                            pass->GetFragmentProgramParameters()->SetNamedConstant("FresnelColour", ambient);
                    }
                }
            });
    }
}

void CActorIntroScene::Release()
{
    // A second call ends here, so the mode, the managers and the lists are taken down once.
    if (Released)
        return;
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics != nullptr)
    {
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        TryGraphicsStep("the low-health overlay", [&] { graphics->OverlayGet("Dedaro/LowHealth")->Hide(); });
    }
    PauseToggle = false;
    // Day and night, vegetation, effects, music and then the game mode: exactly the reverse of
    // Populate. A manager added there belongs at the mirrored place here.
    DayNightCycle.Release();
    VegetationManager.Release();
    EffectPool.Release();
    MusicManager.Release();
    // The scene actor's common members: the mode, the lists of the set-up, the grid.
    DestroyGameMode();
    WindProps.Clear();
    ManagedLights.Clear();
    GrassLayers.clear();
    PathGrid.Release();
    // Set before the return below, so a release without graphics counts as done too. A failure in
    // the last graphics steps does not lead to a second teardown either.
    Released = true;
    if (graphics == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    TryGraphicsStep("the intro overlay", [&] { graphics->OverlayGet("Dedaro/Intro")->Hide(); });
    // The menu's next scene starts with a camera that looks at nothing.
    if (!ProjectPlace().IsEditorMode())
        TryGraphicsStep("parking the main camera", [&] {
            // Only the position changes; the direction stays as it was. In the editor the camera
            // is not moved at all.
            FindMainCamera(*graphics)->SetPosition(TorvaneMath::CVector3(0.0f, 10000.0f, 0.0f));
        });
}

}
