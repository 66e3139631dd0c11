#ifndef ASHGRAVE_ACTORFLICKERINGLIGHT_H
#define ASHGRAVE_ACTORFLICKERINGLIGHT_H

// Lights that flicker like failing lamps ("ActorFlickeringLight"): the
// "Light" components attached to the actor rest for "Flicker_timeout"
// milliseconds, then flicker for "Flicker_duration": at each update, with a
// chance of "Flicker_percent" in a hundred, their colours jump by up to
// "Colour_range" and their power scale by up to "Power_range" around the
// values captured when the flicker was set going (or, with
// "Countinuous_flicker", around their current values), and the lights that
// cast shadows jitter in place. Each period ends with every light back at
// its captured values. The random numbers come from the C library's rand,
// drawn in a fixed order, so a seeded game repeats its flicker.
//
// A jump is drawn as a whole number of hundredths below the range's
// hundredths; a range below 0.01 (in size) counts as 0.01, whose only draw is
// 0, so it does not change the lights (the shadow casters still jitter).

#include "logic/Actor.h"

#include <Core/WatchedPointer.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace TorvaneApi
{
class ILight;
}

namespace Ashgrave
{

/// The flickering light actor.
class CActorFlickeringLight : public Axilane::CActor
{
public:
    /// Where the flicker stands.
    enum EFlickerState
    {
        kWaiting = 0,      ///< pausing until the next period
        kFlickering = 1,   ///< inside a period
        kStopped = 2       ///< not flickering until enabled or given a light
    };

    /// A flickering light of that name, scripting object, type name and factory; stopped, without lights.
    CActorFlickeringLight(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                          const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    ~CActorFlickeringLight() override;

    /// The actor's rows, then the flicker's eight rows (all linked).
    static const Core::CPropertyTable& ClassProperties();

    /// Captures the lights' values and waits for the next period; then the actor's Enable.
    void Enable() override;
    /// Puts the lights back at their captured values and stops; then the actor's Disable.
    void Disable() override;
    /// A "Light" component joins the flicker, which waits for its next period.
    void OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* siblings) override;
    /// A "Light" component leaves the flicker, which stops.
    void OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* siblings) override;
    /// While enabled, with lights, not stopped and the game not paused: the
    /// wait, or one step of the flicker.
    void Update(int elapsedMilliseconds) override;
    /// After a scene load by path: captures and waits; after a scene save by path: restores and stops.
    int PostSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;

    /// Where the flicker stands.
    EFlickerState GetFlickerState() const { return state; }
    /// Milliseconds spent in the current state.
    int GetElapsed() const { return elapsed; }
    /// How many lights flicker.
    std::size_t GetLightCount() const { return lights.size(); }

private:
    /// One attached light's captured values.
    struct SCapturedLight
    {
        TorvaneApi::CColourValue diffuse;
        TorvaneApi::CColourValue specular;
        float power = 1.0f;
        TorvaneMath::CVector3 position;
    };

    /// Takes every light's current values as the ones to return to.
    void Capture();
    /// Sets every light back to its captured values.
    void Restore();
    /// Restore, only while a period has moved the lights away from their captured values.
    void RestoreIfFlickering();
    /// One update inside a period: the chance of a flicker, then the period's end.
    void StepFlicker();
    /// Jumps every light's colours by one drawn offset.
    void JumpColours();
    /// Jumps every light's power scale by one drawn offset.
    void JumpPower();
    /// Moves a shadow-casting light a little off its captured place.
    void Jitter(TorvaneApi::ILight& light, const SCapturedLight& captured);
    /// The light of the entry; null when its component or light has gone.
    TorvaneApi::ILight* LightAt(std::size_t index) const;
    const Core::CPropertyTable* GetClassPropertyTable() const override;

    // Watched: a light component the engine takes down without detaching it reads null.
    std::vector<Core::CWatchedPointer<TorvaneApi::IComponent>> lights;
    std::int16_t flickerTimeout = 5000;
    std::int16_t flickerDuration = 3000;
    std::int16_t flickerPercent = 50;
    float colourRange = 0.0f;
    float powerRange = 1.0f;
    /// Parallel to lights: entry i belongs to light i.
    std::vector<SCapturedLight> captured;
    bool animatePosition = true;
    EFlickerState state = kStopped;
    int elapsed = 0;
    bool continuous = false;
};

}

#endif
