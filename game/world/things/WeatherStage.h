#ifndef ASHGRAVE_WEATHERSTAGE_H
#define ASHGRAVE_WEATHERSTAGE_H

// What the weather asks of the scene it shows on: which particle systems
// show, how wet the lit materials look, how much snow the materials show,
// how strongly the bloom blurs, the season's music, and the lightning's
// light, actor and thunder. The weather (world/Weather.h) decides; a stage
// carries it out on the graphics (world/GraphicsWeatherStage.h) or, in a
// test, records it.

#include <string>

namespace Ashgrave
{

/// The scene side of the weather.
class IWeatherStage
{
public:
    virtual ~IWeatherStage() = default;

    /// Shows every weather particle system whose "Weather" is `weather`
    /// and keeps it for the emitter switch; hides the other weather
    /// systems; systems without "Weather" are left alone.
    virtual void ShowWeatherParticles(const std::string& weather) = 0;
    /// Starts (true) or stops every emitter of the kept weather systems.
    virtual void SetWeatherEmitters(bool enabled) = 0;
    /// Forgets the kept weather systems (the scene's end).
    virtual void ForgetWeatherParticles() = 0;
    /// Gives every wet pass its "Specular_light_alpha" and "Shininess" texts.
    virtual void SetWetLook(const std::string& specularAlpha, const std::string& shininess) = 0;
    /// "SnowFactor" 0 on every pass with fragment parameters, or, when
    /// `snowing`, 1 on those of them with a "Snow" texture unit.
    virtual void SetSnowLook(bool snowing) = 0;
    /// The bloom's "BlurWeight"; skipped when the bloom material is missing.
    virtual void SetBloomBlurWeight(float weight) = 0;
    /// Starts the season's sound.
    virtual void PlaySeason(const std::string& season) = 0;

    /// Makes the lightning light, its actor and component (hidden, not flickering).
    virtual void CreateLightning() = 0;
    /// Removes the lightning light, component and actor, when there are any.
    virtual void RemoveLightning() = 0;
    /// Whether the lightning exists.
    virtual bool HasLightning() const = 0;
    /// The lightning light casts shadows as the game's settings say.
    virtual void ApplyLightningShadows() = 0;
    /// One update of the lightning actor (its own update is off).
    virtual void UpdateLightningActor(int elapsedMilliseconds) = 0;
    /// A flash: the light shows and flickers, lit from (x, -0.7, z).
    virtual void ShowLightning(float x, float z) = 0;
    /// The flash ends: the flicker stops and the light hides.
    virtual void HideLightning() = 0;
    /// The thunder effect at the origin, skipping `skip` pooled ones.
    virtual void Thunder(int skip) = 0;
    /// Enemies the main camera sees now.
    virtual int GetEnemiesOnScreen() const = 0;
};

}

#endif
