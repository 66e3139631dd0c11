/*
 * Shows weather and lightning on the engine's graphics and logic modules, and passes season sound,
 * thunder and the count of enemies in view on to the scene host. ShowWeatherParticles gathers the
 * particle systems that SetWeatherEmitters later switches, and ForgetWeatherParticles drops them
 * together with the stored wet passes. The lightning is an actor, a light and a component kept as
 * one set: CreateLightning builds it hidden, ShowLightning and HideLightning switch it, and
 * UpdateLightningActor steps its flicker. Those last three do nothing while the set is missing.
 */
#include "game/world/things/GraphicsWeatherStage.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/settings/GameSettings.h"
#include "game/base/settings/SettingsManager.h"
#include "game/world/things/MusicManager.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/GraphicsSceneObjects.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Logic.h>

namespace Ashgrave
{

namespace
{

typedef TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> CHeldGraphics;

const char* const kBloomMaterial = "Ogre/Compositor/BloomBlend2";
const char* const kLightningActor = "LightingLightActor";
const char* const kLightningLight = "LightingLight";
const char* const kLightningComponent = "LightingLightComp";
/// The pooled thunder effect ("EffectThunder").
constexpr int kThunderEffect = 166;

/// The fragment parameters of a pass, or null (a pass without a program
/// may also refuse the question).
TorvaneApi::IGPUProgramParameters* FragmentParameters(TorvaneApi::IPass& pass)
{
    // Both outcomes end as null, so callers have one test for a pass they cannot set constants on.
    try
    {
        return pass.GetFragmentProgramParameters();
    }
    catch (const Core::CCoreException&)
    {
        return nullptr;
    }
}

/// Sets a float constant that a program may not have: such a program (most
/// of them: only the game's own shaders know snow and blur) keeps its own.
void SetConstant(TorvaneApi::IGPUProgramParameters& parameters, const char* name, float value)
{
    try
    {
        if (parameters.FindNamedConstantDefinition(name, false) != nullptr)
            parameters.SetNamedConstant(name, value);
    }
    catch (const Core::CCoreException&)
    {
    }
}

/// Calls `visit` with every pass of every material.
template <class Visit>
void EachPass(TorvaneApi::IGraphicsInterface& graphics, Visit visit)
{
    // Nothing is stored between calls, so each use costs a walk through all loaded materials; the
    // caller holds the graphics context.
    for (TorvaneApi::IMaterial* material : graphics.MaterialGetAll())
    {
        if (material == nullptr)
            continue;
        for (unsigned short t = 0; t < material->GetNumTechniques(); ++t)
            if (TorvaneApi::ITechnique* technique = material->GetTechnique(t))
                for (unsigned short p = 0; p < technique->GetNumPasses(); ++p)
                    if (TorvaneApi::IPass* pass = technique->GetPass(p))
                        visit(*pass);
    }
}

/// Whether the pass has a texture unit named "Snow".
bool HasSnowUnit(TorvaneApi::IPass& pass)
{
    const std::uint32_t count = pass.GetNumTextureUnitStates();
    for (std::uint32_t unit = 0; unit < count; ++unit)
        if (TorvaneApi::ITextureUnitState* state = pass.GetTextureUnitState(static_cast<unsigned short>(unit)))
            if (state->GetName() == "Snow")
                return true;
    return false;
}

}

// The lightning lives in the engine's modules and would stay there after the stage is gone.
CGraphicsWeatherStage::~CGraphicsWeatherStage() { RemoveLightning(); }

// The actor stands for the whole set, because CreateLightning takes the actor away again when the
// light is missing or a call throws.
bool CGraphicsWeatherStage::HasLightning() const { return lightningActor.Get() != nullptr; }

void CGraphicsWeatherStage::ShowWeatherParticles(const std::string& weather)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics == nullptr)
        return;
    const CHeldGraphics held(graphics);
    for (TorvaneApi::IParticleSystem* system : graphics->ParticleSystemGetAll())
    {
        // A system without a Weather property is not treated as weather and keeps its visibility;
        // one with another value is hidden.
        const Core::CCoreProperty* kind = system != nullptr ? system->GetProperty("Weather") : nullptr;
        if (kind == nullptr)
            continue;
        const bool shown = kind->GetValue() == weather;
        system->SetVisible(shown);
        // The list only grows here. ForgetWeatherParticles has to run before another weather is
        // shown, or SetWeatherEmitters would go on switching the emitters of the earlier systems.
        if (shown)
            weatherSystems.push_back(system);
    }
}

void CGraphicsWeatherStage::SetWeatherEmitters(bool enabled)
{
    const CHeldGraphics held(EngineApis().GetGraphics());
    // Only emitters change; the systems stay visible or hidden as ShowWeatherParticles left them.
    for (TorvaneApi::IParticleSystem* system : weatherSystems)
        for (unsigned short e = 0; e < system->GetNumEmiters(); ++e)
            if (TorvaneApi::IParticleEmitter* emitter = system->GetEmitter(e))
                emitter->SetEnabled(enabled);
}

void CGraphicsWeatherStage::ForgetWeatherParticles()
{
    weatherSystems.clear();
    wetPasses.clear();
    // With the flag cleared, the next SetWetLook searches again and finds passes of materials
    // loaded since the last search.
    wetPassesFound = false;
}

void CGraphicsWeatherStage::SetWetLook(const std::string& specularAlpha, const std::string& shininess)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics == nullptr)
        return;
    const CHeldGraphics held(graphics);
    // The search runs once and its result is reused. A flag of its own, instead of a test for an
    // empty list, keeps a scene without fitting passes from being searched on each call.
    if (!wetPassesFound)
    {
        EachPass(*graphics, [this](TorvaneApi::IPass& pass) {
            // Wants passes that are repeated per light and also have fragment parameters; others
            // keep their specular and shininess.
            if (pass.GetIteratePerLight() && FragmentParameters(pass) != nullptr)
                wetPasses.push_back(&pass);
        });
        wetPassesFound = true;
    }
    for (TorvaneApi::IPass* pass : wetPasses)
    {
        pass->SetPropertyValue("Specular_light_alpha", specularAlpha);
        pass->SetPropertyValue("Shininess", shininess);
    }
}

void CGraphicsWeatherStage::SetSnowLook(bool snowing)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics == nullptr)
        return;
    const CHeldGraphics held(graphics);
    EachPass(*graphics, [snowing](TorvaneApi::IPass& pass) {
        // Passes with a Snow unit get 1 while it snows and the rest get 0. With snowing false they
        // all get 0, which undoes an earlier snow look. The walk is made anew each time, so it
        // also reaches materials loaded later.
        if (TorvaneApi::IGPUProgramParameters* parameters = FragmentParameters(pass))
            SetConstant(*parameters, "SnowFactor", snowing && HasSnowUnit(pass) ? 1.0f : 0.0f);
    });
}

void CGraphicsWeatherStage::SetBloomBlurWeight(float weight)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics == nullptr)
        return;
    const CHeldGraphics held(graphics);
    try
    {
        TorvaneApi::IMaterial* bloom = graphics->MaterialGet(kBloomMaterial);
        // Only the first pass of the first technique is set. A null at one step carries on down to
        // the parameters, and then nothing is set.
        TorvaneApi::ITechnique* technique = bloom != nullptr ? bloom->GetTechnique(static_cast<unsigned short>(0)) : nullptr;
        TorvaneApi::IPass* pass = technique != nullptr ? technique->GetPass(static_cast<unsigned short>(0)) : nullptr;
        if (TorvaneApi::IGPUProgramParameters* parameters = pass != nullptr ? FragmentParameters(*pass) : nullptr)
            SetConstant(*parameters, "BlurWeight", weight);
    }
    catch (const Core::CCoreException&)
    {
        // No bloom material: nothing to blur.
    }
}

// The season's sound is the scene's background loop; without a sound
// module the music manager skips it and says so once.
void CGraphicsWeatherStage::PlaySeason(const std::string& season) { scene.GetMusicManager().SetBackgroundSound(season); }

void CGraphicsWeatherStage::CreateLightning()
{
    // A second call replaces the set instead of adding another under the same fixed names.
    RemoveLightning();
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    if (graphics == nullptr || logic == nullptr)
        return;
    try
    {
        lightningActor = logic->ActorCreate(kLightningActor, "ActorFlickeringLight", nullptr);
        if (lightningActor.Get() == nullptr)
            return;
        {
            const CHeldGraphics held(graphics);
            lightningLight = graphics->LightAdd(kLightningLight);
            if (lightningLight.Get() == nullptr)
            {
                // With no light yet, RemoveLightning skips its graphics part, so the context held
                // in this block is not taken a second time; it just removes the actor.
                RemoveLightning();
                return;
            }
            lightningLight->SetType(TorvaneApi::GLT_DIRECTIONAL);
            lightningLight->SetDirection(TorvaneMath::CVector3(-0.25f, -0.7f, 0.25f));
            lightningLight->SetDiffuseColour(TorvaneApi::CColourValue(1.0f, 1.0f, 1.0f, 1.0f));
            lightningLight->SetPowerScale(0.0001f);
        }
        lightningComponent = logic->ComponentAdd(kLightningComponent, "Light", nullptr);
        // The cast gives null both for a missing component and for one of another kind, and then
        // the light is not handed over.
        if (auto* wrapping = dynamic_cast<TorvaneApi::IComponentLight*>(lightningComponent.Get()))
            wrapping->SetComponentObject(lightningLight);
        if (lightningComponent.Get() != nullptr)
            lightningActor->ComponentAdd(lightningComponent);
        lightningActor->SetPropertyValue("Flicker_percent", "70");
        lightningActor->SetPropertyValue("Flicker_timeout", "0");
        lightningActor->SetPropertyValue("Flicker_duration", "1000");
        lightningActor->SetPropertyValue("Power_range", "0.1");
        // The manager drives the flicker, and the scene's saves leave it all out.
        lightningActor->SetAutomaticUpdate(false);
        lightningActor->SetSerializable(false);
        if (lightningComponent.Get() != nullptr)
            lightningComponent->SetSerializable(false);
        const CHeldGraphics held(graphics);
        lightningLight->SetSerializable(false);
        lightningLight->SetCastShadows(GameSettings().GetLightShadows());
        lightningActor->Disable();
        lightningLight->SetVisible(false);
    }
    catch (const Core::CCoreException& refused)
    {
        WriteGameLogOnce("The lightning could not be made: " + refused.GetDescription(), Core::LMT_WARNING);
        // Clears whatever was made before the exception, so no half-built set is left for the
        // other lightning calls to use.
        RemoveLightning();
    }
}

void CGraphicsWeatherStage::RemoveLightning()
{
    // Lets CreateLightning and the destructor call this freely: with nothing made, the engine is
    // not asked at all.
    if (lightningActor.Get() == nullptr && lightningLight.Get() == nullptr && lightningComponent.Get() == nullptr)
        return;
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    if (graphics != nullptr && lightningLight.Get() != nullptr)
    {
        const CHeldGraphics held(graphics);
        graphics->LightRemove(lightningLight);
    }
    if (logic != nullptr)
    {
        if (lightningComponent.Get() != nullptr)
            logic->ComponentRemove(lightningComponent);
        if (lightningActor.Get() != nullptr)
            logic->ActorRemove(lightningActor);
    }
    // The handles are cleared even when a module was gone and its removal was skipped, so the set
    // counts as missing afterwards.
    lightningActor = nullptr;
    lightningComponent = nullptr;
    lightningLight = nullptr;
}

void CGraphicsWeatherStage::ApplyLightningShadows()
{
    // Without lightning there is nothing to change, since CreateLightning reads the setting
    // itself.
    if (lightningLight.Get() == nullptr)
        return;
    const CHeldGraphics held(EngineApis().GetGraphics());
    lightningLight->SetCastShadows(GameSettings().GetLightShadows());
}

void CGraphicsWeatherStage::UpdateLightningActor(int elapsedMilliseconds)
{
    // CreateLightning turned automatic updates off, so the flicker relies on this call to advance.
    if (lightningActor.Get() != nullptr)
        lightningActor->Update(elapsedMilliseconds);
}

void CGraphicsWeatherStage::ShowLightning(float x, float z)
{
    if (lightningActor.Get() == nullptr || lightningLight.Get() == nullptr)
        return;
    const CHeldGraphics held(EngineApis().GetGraphics());
    lightningLight->SetVisible(true);
    lightningActor->Enable();
    // The arguments lean the flash while the downward part stays at 0.7: x -0.25 and z 0.25 give
    // the direction set at creation, about 27 degrees off the vertical.
    lightningLight->SetDirection(TorvaneMath::CVector3(x, -0.7f, z));
}

void CGraphicsWeatherStage::HideLightning()
{
    if (lightningActor.Get() == nullptr || lightningLight.Get() == nullptr)
        return;
    const CHeldGraphics held(EngineApis().GetGraphics());
    // The set stays in place for the next ShowLightning, so a flash costs no new objects.
    lightningActor->Disable();
    lightningLight->SetVisible(false);
}

void CGraphicsWeatherStage::Thunder(int skip)
{
    // The effect is placed at the origin without a target, and the false asks for it whether or
    // not that place is in view.
    scene.SpawnEffect(kThunderEffect, TorvaneMath::CVector3(0.0f, 0.0f, 0.0f), nullptr, false, skip);
}

// The host counts during the update, so the answer depends on when in the update it is asked.
int CGraphicsWeatherStage::GetEnemiesOnScreen() const { return scene.GetVisibleEnemyCount(); }

}
