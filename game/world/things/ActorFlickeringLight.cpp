/*
 * Runs a three-state flicker over the attached lights: Update lets the wait run out, then takes
 * one step per call that may shift colours and power, until the duration is up and the captured
 * values go back. The lists lights and captured are paired by index and have to change together.
 * Capture belongs to lights at rest, since shifted values would otherwise become the new base;
 * enabling, attaching and detaching therefore call RestoreIfFlickering first.
 */
#include "game/world/things/ActorFlickeringLight.h"

#include "game/base/EngineApis.h"
#include "game/base/GamePause.h"
#include "game/base/text/TextFunctions.h"

#include <Core/Event.h>
#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace Ashgrave
{

namespace
{

typedef Core::CPropertyTableBuilder<CActorFlickeringLight> CFlickerBuilder;

const char* const kFlickerLightType = "Light";
/// How far, per axis and at most, a shadow-casting light moves off its place (0.001 per step of 100).
const float kFlickerJitterStep = 0.001f;

/// What rand is taken modulo for a jump of up to `range`: its hundredths,
/// truncated, at least one (a range below 0.01 counts as 0.01: its
/// truncated hundredths, 0, would divide by zero) and at most what an int
/// holds.
int FlickerModulus(float range)
{
    // The size alone counts, so -2.5 and 2.5 both give 250.
    const float hundredths = std::fabs(range * 100.0f);
    // The negated test also catches NaN, which fails every comparison and must not reach the cast
    // to int.
    if (!(hundredths >= 1.0f))
        return 1;
    // The largest int rounds up to 2147483648 as a float, a value the cast could not hold, so
    // equality has to end here too.
    if (hundredths >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(hundredths);
}

/// One drawn jump of up to `range`: the lower half of the draws goes down,
/// the upper half up, in steps of 0.01.
float FlickerJump(float range)
{
    // With a range of 1.0 the draw is 0 to 99: a draw of 30 gives 0.30, below the half of 0.5, and
    // returns -0.30, while a draw of 70 returns +0.70.
    const float jump = static_cast<float>(std::rand() % FlickerModulus(range)) * 0.01f;
    return range * 0.5f > jump ? -jump : jump;
}

std::string FlickerIntText(std::int16_t value) { return IntToString(value); }

std::int16_t FlickerIntOf(const std::string& text)
{
    // Read as atoi reads ("abc" is 0), held to the 16 bits the field has.
    return Core::PropertyText::ToInteger<std::int16_t>(text);
}

}

CActorFlickeringLight::CActorFlickeringLight(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                             const std::string& theTypeName,
                                             TorvaneApi::IComponentFactory* theFactory)
    : CActor(name, theScriptingObject, theTypeName, theFactory)
{
}

CActorFlickeringLight::~CActorFlickeringLight() = default;

// The table is built once, on the first call, on top of the actor's own. No setter touches the
// state, the elapsed time or the captured values, so a new timeout or range simply counts from the
// next update on.
const Core::CPropertyTable& CActorFlickeringLight::ClassProperties()
{
    typedef CActorFlickeringLight L;
    const unsigned int w = Core::CPropertyTable::WRITABLE;
    static const Core::CPropertyTable table =
        CFlickerBuilder("CActorFlickeringLight", "ActorFlickeringLight", &CActor::ClassProperties())
            .Linked("Flicker_percent", Core::CPT_INT, w, "How often the flicker occurs while flickering duration is on",
                    [](L& light) { return FlickerIntText(light.flickerPercent); },
                    [](L& light, const std::string& text) { light.flickerPercent = FlickerIntOf(text); })
            .Linked("Sparks_percent", Core::CPT_INT, w, "How often the sparks occurs while flickering duration is on",
                    [](L&) { return std::string(); }, [](L&, const std::string&) {})
            .Linked("Flicker_timeout", Core::CPT_INT, w, "How much pause we take between flickers",
                    [](L& light) { return FlickerIntText(light.flickerTimeout); },
                    [](L& light, const std::string& text) { light.flickerTimeout = FlickerIntOf(text); })
            .Linked("Flicker_duration", Core::CPT_INT, w, "How much the flicker takes",
                    [](L& light) { return FlickerIntText(light.flickerDuration); },
                    [](L& light, const std::string& text) { light.flickerDuration = FlickerIntOf(text); })
            .Linked("Colour_range", Core::CPT_FLOAT, w, "How much colour the flicker can change",
                    [](L& light) { return FloatToString(light.colourRange, false); },
                    [](L& light, const std::string& text) {
                        light.colourRange = Core::PropertyText::ToFloating<float>(text);
                    })
            .Linked("Power_range", Core::CPT_FLOAT, w, "How much power the flicker can change",
                    [](L& light) { return FloatToString(light.powerRange, false); },
                    [](L& light, const std::string& text) {
                        light.powerRange = Core::PropertyText::ToFloating<float>(text);
                    })
            .Linked("Countinuous_flicker", Core::CPT_BOOL, w,
                    "This tells whether or not the flickering formula takes into account the last colour values, "
                    "true if it does",
                    [](L& light) { return Core::PropertyText::FromBool(light.continuous); },
                    [](L& light, const std::string& text) { light.continuous = Core::PropertyText::ToBool(text); })
            .Linked("Animate_light_position", Core::CPT_BOOL, w,
                    "This tells whether or not we animate the light position (good for when shadowing is activated "
                    "on those lights)",
                    [](L& light) { return Core::PropertyText::FromBool(light.animatePosition); },
                    [](L& light, const std::string& text) {
                        light.animatePosition = Core::PropertyText::ToBool(text);
                    })
            .Build();
    return table;
}

const Core::CPropertyTable* CActorFlickeringLight::GetClassPropertyTable() const { return &ClassProperties(); }

// A watched pointer that reads null passes through the cast as null, so one test covers a
// component that is gone and one of another class. Callers skip such an entry but leave it in
// place, which keeps the indices paired. The index is not checked here.
TorvaneApi::ILight* CActorFlickeringLight::LightAt(std::size_t index) const
{
    auto* component = dynamic_cast<TorvaneApi::IComponentLight*>(lights[index].Get());
    return component != nullptr ? component->GetComponentObject() : nullptr;
}

void CActorFlickeringLight::Capture()
{
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    // Every entry is reset first, so one without a live light holds the defaults and the list is
    // again as long as lights.
    captured.assign(lights.size(), SCapturedLight());
    for (std::size_t i = 0; i < lights.size(); ++i)
        if (TorvaneApi::ILight* light = LightAt(i))
        {
            captured[i].diffuse = light->GetDiffuseColour();
            captured[i].specular = light->GetSpecularColour();
            captured[i].power = light->GetPowerScale();
            captured[i].position = light->GetPosition();
        }
}

// Leaves the state alone; callers set it themselves. Entries without a live light are skipped.
void CActorFlickeringLight::Restore()
{
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    for (std::size_t i = 0; i < lights.size() && i < captured.size(); ++i)
        if (TorvaneApi::ILight* light = LightAt(i))
        {
            light->SetDiffuseColour(captured[i].diffuse);
            light->SetSpecularColour(captured[i].specular);
            light->SetPowerScale(captured[i].power);
            light->SetPosition(captured[i].position);
        }
}

void CActorFlickeringLight::RestoreIfFlickering()
{
    // Outside a period the lights are at their captured values already, or
    // at values someone else gave them since, which must stay.
    if (state == kFlickering)
        Restore();
}

void CActorFlickeringLight::Enable()
{
    // This has to come before the state changes, because it tests for kFlickering. A power of 1.0
    // that stands at 1.7 in a period is thus captured as 1.0.
    RestoreIfFlickering();
    Capture();
    state = kWaiting;
    CActor::Enable();
}

void CActorFlickeringLight::Disable()
{
    Restore();
    state = kStopped;
    CActor::Disable();
}

void CActorFlickeringLight::OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* siblings)
{
    if (component != nullptr && component->GetTypeName() == kFlickerLightType)
    {
        // The lights already flickering go back first: their captured values stay what they were.
        RestoreIfFlickering();
        lights.emplace_back(component);
        // Waiting alone does not start the flicker: Update also asks IsEnabled, so a light given
        // to a disabled actor stays at rest.
        state = kWaiting;
        Capture();
    }
    CActor::OnComponentAttached(component, siblings);
}

void CActorFlickeringLight::OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* siblings)
{
    // The null test also keeps the search from matching an entry whose watched pointer has gone
    // null.
    if (component != nullptr && component->GetTypeName() == kFlickerLightType)
    {
        const auto found = std::find_if(lights.begin(), lights.end(),
                                        [component](const Core::CWatchedPointer<TorvaneApi::IComponent>& light) {
                                            return light.Get() == component;
                                        });
        if (found != lights.end())
        {
            // The leaving light and those that stay leave the period at their captured values.
            RestoreIfFlickering();
            // Erasing shifts the later lights down by one while captured still has the old order.
            // A restore after this point would give the second light the first one's values, so it
            // runs before, and Capture rebuilds the pairs.
            lights.erase(found);
            Capture();
        }
        // The lights that remain rest as well, until the actor is enabled, gets another light or
        // is loaded with a scene.
        state = kStopped;
    }
    CActor::OnComponentDetached(component, siblings);
}

int CActorFlickeringLight::PostSerialize(void* archive, bool load, void* flags,
                                         Core::ISerializableAdditionalData* additionalData)
{
    const int result = CActor::PostSerialize(archive, load, flags, additionalData);
    // The pointer's value is itself the bit mask and is not dereferenced here. Both the scene and
    // the by-path bit must be set; otherwise the flicker is left as it is.
    const std::uintptr_t bits = reinterpret_cast<std::uintptr_t>(flags);
    if ((bits & Core::SF_SCENE) == 0 || (bits & Core::SF_BY_PATH) == 0)
        return result;
    if (load)
    {
        Capture();
        state = kWaiting;
    }
    else
    {
        Restore();
        state = kStopped;
    }
    return result;
}

void CActorFlickeringLight::Update(int elapsedMilliseconds)
{
    // Returning before the time is added means that paused or disabled time counts towards neither
    // the wait nor the period.
    if (!IsEnabled() || state == kStopped || lights.empty() || GamePause().IsPaused())
        return;
    elapsed += elapsedMilliseconds;
    if (state == kWaiting)
    {
        if (elapsed >= flickerTimeout)
        {
            state = kFlickering;
            // The surplus is dropped. With the default timeout of 5000 and updates of 16
            // milliseconds, the wait ends at the 313th update, at 5008, and the period still
            // starts from 0.
            elapsed = 0;
        }
        // The first step falls in the next update, whose milliseconds already count towards the
        // duration. A duration of 0 therefore still gives one step, undone in the same call.
        return;
    }
    StepFlicker();
}

void CActorFlickeringLight::StepFlicker()
{
    // Restore takes the context again inside this scope, so the hold has to nest.
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    if (std::rand() % 100 <= flickerPercent)
    {
        // A range of 0 skips its draw, so setting one to 0 changes the random sequence that
        // follows. Colours come before power; swapping them would change it too.
        if (colourRange != 0.0f)
            JumpColours();
        if (powerRange != 0.0f)
            JumpPower();
    }
    // Tested after the jumps, so that the last step's shift is put back before the context is
    // released.
    if (elapsed >= flickerDuration)
    {
        state = kWaiting;
        elapsed = 0;
        Restore();
    }
}

void CActorFlickeringLight::JumpColours()
{
    const float jump = FlickerJump(colourRange);
    // One offset serves red, green and blue of every light, so the lights brighten and darken
    // together; alpha is left unchanged.
    const TorvaneApi::CColourValue offset(jump, jump, jump, 0.0f);
    for (std::size_t i = 0; i < lights.size() && i < captured.size(); ++i)
        if (TorvaneApi::ILight* light = LightAt(i))
        {
            // In continuous mode the shifts add up from step to step until the period's end
            // restores the captured colours; otherwise each step starts again from the captured
            // ones.
            light->SetDiffuseColour((continuous ? light->GetDiffuseColour() : captured[i].diffuse) + offset);
            light->SetSpecularColour((continuous ? light->GetSpecularColour() : captured[i].specular) + offset);
            Jitter(*light, captured[i]);
        }
}

void CActorFlickeringLight::JumpPower()
{
    const float jump = FlickerJump(powerRange);
    for (std::size_t i = 0; i < lights.size() && i < captured.size(); ++i)
        if (TorvaneApi::ILight* light = LightAt(i))
        {
            // From a captured power of 1.0, two jumps of +0.70 give 1.70 both times, or 1.70 and
            // then 2.40 in continuous mode.
            light->SetPowerScale((continuous ? light->GetPowerScale() : captured[i].power) + jump);
            // When colours jumped in the same step, this second jitter replaces the first, as both
            // start from the captured place.
            Jitter(*light, captured[i]);
        }
}

void CActorFlickeringLight::Jitter(TorvaneApi::ILight& light, const SCapturedLight& base)
{
    // A light without shadows uses up no draws, so the number of shadow casters affects the random
    // sequence.
    if (!light.GetCastShadows())
        return;
    // Three draws, x first: the order a seeded game repeats.
    const float x = kFlickerJitterStep * static_cast<float>(std::rand() % 100);
    const float y = kFlickerJitterStep * static_cast<float>(std::rand() % 100);
    const float z = kFlickerJitterStep * static_cast<float>(std::rand() % 100);
    // Starting from the captured place, even in continuous mode, keeps the light from wandering:
    // each axis is 0 to 0.099 above its captured value.
    light.SetPosition(base.position + TorvaneMath::CVector3(x, y, z));
}

}
