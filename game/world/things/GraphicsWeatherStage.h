#ifndef ASHGRAVE_GRAPHICSWEATHERSTAGE_H
#define ASHGRAVE_GRAPHICSWEATHERSTAGE_H

// The weather shown on the engine's graphics: the particle systems that
// carry a "Weather" property, the lit passes that rain makes wet, the
// "SnowFactor" of the materials' fragment programs, the bloom's
// "BlurWeight", and the lightning as a flickering-light actor with one
// directional light. Every graphics call holds the graphics context.

#include "game/world/things/DayNightScene.h"
#include "game/world/things/WeatherStage.h"

#include <Core/WatchedPointer.h>

#include <vector>

namespace TorvaneApi
{
class IActor;
class IComponent;
class ILight;
class IParticleSystem;
class IPass;
}

namespace Ashgrave
{

/// The weather stage of a scene actor.
class CGraphicsWeatherStage : public IWeatherStage
{
public:
    /// The stage of `scene` (its enemies on screen and its thunder effects).
    explicit CGraphicsWeatherStage(IDayNightHost& theScene) : scene(theScene) {}
    /// Removes the lightning, when there is one and the engine still has it.
    ~CGraphicsWeatherStage() override;

    void ShowWeatherParticles(const std::string& weather) override;
    void SetWeatherEmitters(bool enabled) override;
    /// Forgets the weather systems and the wet passes (the scene ends).
    void ForgetWeatherParticles() override;
    /// The lit passes with fragment parameters, found on first use.
    void SetWetLook(const std::string& specularAlpha, const std::string& shininess) override;
    void SetSnowLook(bool snowing) override;
    void SetBloomBlurWeight(float weight) override;
    /// The season's name becomes the background sound of the scene's music.
    void PlaySeason(const std::string& season) override;
    void CreateLightning() override;
    void RemoveLightning() override;
    bool HasLightning() const override;
    void ApplyLightningShadows() override;
    void UpdateLightningActor(int elapsedMilliseconds) override;
    void ShowLightning(float x, float z) override;
    void HideLightning() override;
    void Thunder(int skip) override;
    int GetEnemiesOnScreen() const override;

private:
    IDayNightHost& scene;
    std::vector<TorvaneApi::IParticleSystem*> weatherSystems;   ///< not owned
    std::vector<TorvaneApi::IPass*> wetPasses;                  ///< not owned
    bool wetPassesFound = false;
    // Watched: the engine may take them down with the scene's actors first.
    Core::CWatchedPointer<TorvaneApi::IActor> lightningActor;         ///< made through the logic interface
    Core::CWatchedPointer<TorvaneApi::IComponent> lightningComponent;
    Core::CWatchedPointer<TorvaneApi::ILight> lightningLight;
};

}

#endif
