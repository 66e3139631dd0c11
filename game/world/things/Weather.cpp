/*
 * Turns a weather name into calls on the scene's stage and steps the lightning of the rain
 * weathers frame by frame. Apply sets the whole look; the indoor and outdoor methods change only
 * part of it, so they build on an earlier Apply for the same weather. UpdateLightning alternates
 * between waiting and flashing, with one ramp timing each phase. The phase is shared by the whole
 * program, while the ramps, flags and pause bound belong to each object.
 */
#include "game/world/things/Weather.h"

#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/world/things/WeatherStage.h"

#include <vector>

namespace Ashgrave
{

namespace
{

const char* const kHeavyRain = "HeavyRain";
const char* const kClearAutumn = "ClearAutumn";
const char* const kBeforeRain = "BeforeRain";
const char* const kAfterRain = "AfterRain";
const char* const kHeavySnow = "HeavySnow";
const char* const kSewer = "Sewer";

/// The wet look of a rain weather and of the sewer, and the dry one.
const char* const kWetAlpha = "7";
const char* const kWetShininess = "128";
const char* const kDryAlpha = "1";
const char* const kDryShininess = "32";

/// The bloom blurs less in snow, which is bright enough by itself.
constexpr float kSnowBlur = 0.25f;
constexpr float kNormalBlur = 1.0f;

/// With this many enemies on screen a flash would hide them: it only thunders.
constexpr int kEnemiesHidingFlash = 3;
/// The shortest pause between strikes, in seconds.
constexpr int kShortestPause = 5;
/// The thunder comes from one of the first five pooled thunder effects.
constexpr int kThunderSkipChoices = 5;

// The ramps are not shared: a new object that finds a flash under way has a finished flash ramp,
// so its first lightning step goes straight to thunder.
CWeather::ELightningState gLightningState = CWeather::kLightningWaiting;

// Gives 0 to bound - 1 from the game's shared random source, so adding or dropping a draw shifts
// later results for the same seed.
int Below(int bound) { return RpgGame().GetRandom().Below(bound); }

/// A ramp that counts as over until it is started.
CEaseRamp FinishedRamp()
{
    CEaseRamp ramp;
    ramp.done = true;
    return ramp;
}

}

// With both ramps over, the first update can strike at once unless StartLightningWait has been
// called.
CWeather::CWeather() : lightningWait(FinishedRamp()), lightningFlash(FinishedRamp()) {}

bool CWeather::IsRain(const std::string& weather)
{
    return weather == kHeavyRain || weather == kAfterRain || weather == kBeforeRain;
}

bool CWeather::IsKnown(const std::string& weather)
{
    return weather == kClearAutumn || weather == kHeavySnow || weather == kSewer || IsRain(weather);
}

// Written out by hand, so a name added to IsKnown must be added here too.
const char* CWeather::KnownNames() { return "HeavyRain, ClearAutumn, BeforeRain, AfterRain, HeavySnow and Sewer"; }

CWeather::ELightningState CWeather::GetLightningState() { return gLightningState; }

void CWeather::ResetLightningState() { gLightningState = kLightningWaiting; }

void CWeather::StartRamp(CEaseRamp& ramp, float speed) { ramp.Start(0.0f, 1.0f, speed, 0.0f, 0.0f, true); }

void CWeather::StartLightningWait()
{
    StartRamp(lightningWait, 1.0f / kShortestPause);
    // A strike still in the flashing phase thunders on the next step, which then replaces this
    // pause with a random one.
    lightningFlash.done = true;
}

void CWeather::Apply(const std::string& weather, const std::string& season)
{
    // ApplyBloomAndLightning does not test the stage itself and relies on this check. An empty
    // season leaves the music alone.
    if (stage == nullptr)
        return;
    stage->ShowWeatherParticles(weather);
    if (!season.empty())
        stage->PlaySeason(season);
    ApplyMaterials(weather);
    ApplyBloomAndLightning(weather);
}

void CWeather::ApplyBloomAndLightning(const std::string& weather)
{
    if (weather == kHeavySnow)
    {
        RemoveLightning();
        stage->SetBloomBlurWeight(kSnowBlur);
        return;
    }
    stage->SetBloomBlurWeight(kNormalBlur);
    if (!IsRain(weather))
    {
        RemoveLightning();
        return;
    }
    lightningEnabled = true;
    if (weather != kHeavyRain)
    {
        // Before the rain the sky flashes now and then; after it, it only rumbles.
        lightningWithoutFlash = weather == kAfterRain;
        // Raises the longest pause from 34 to 64 seconds: the draw gives 0 to 59, and five is
        // added.
        lightningExtraWait = 60;
    }
    stage->CreateLightning();
}

void CWeather::ApplyMaterials(const std::string& weather)
{
    if (stage == nullptr)
        return;
    // BeforeRain counts as rain for the lightning but keeps dry materials.
    const bool wet = weather == kHeavyRain || weather == kAfterRain || weather == kSewer;
    stage->SetWetLook(wet ? kWetAlpha : kDryAlpha, wet ? kWetShininess : kDryShininess);
    stage->SetSnowLook(weather == kHeavySnow);
}

void CWeather::OnEnterBuilding(const std::string& weather)
{
    if (stage == nullptr)
        return;
    // The emitters stop for the sewer too, although its look stays as it is.
    stage->SetWeatherEmitters(false);
    ApplyIndoorLook(weather);
}

void CWeather::OnLeaveBuilding(const std::string& weather)
{
    if (stage == nullptr)
        return;
    ApplyOutdoorLook(weather);
    stage->SetWeatherEmitters(true);
}

void CWeather::ApplyIndoorLook(const std::string& weather)
{
    if (stage == nullptr)
        return;
    // The sewer is underground already: going in changes nothing.
    if (weather == kSewer)
        return;
    // BeforeRain is dry already. Snow stays on the materials, but its blur weight rises from 0.25
    // to 1.
    if (weather == kHeavyRain || weather == kAfterRain)
        stage->SetWetLook(kDryAlpha, kDryShininess);
    stage->SetBloomBlurWeight(kNormalBlur);
}

void CWeather::ApplyOutdoorLook(const std::string& weather)
{
    if (stage == nullptr)
        return;
    // The other weathers need no call, because going indoors did not change their materials.
    if (weather == kHeavyRain || weather == kAfterRain || weather == kSewer)
        stage->SetWetLook(kWetAlpha, kWetShininess);
    stage->SetBloomBlurWeight(weather == kHeavySnow ? kSnowBlur : kNormalBlur);
}

void CWeather::UpdateLightning(int elapsedMilliseconds, const std::string& weather)
{
    if (stage == nullptr || !IsRain(weather) || !lightningEnabled || !stage->HasLightning())
        return;
    stage->UpdateLightningActor(elapsedMilliseconds);
    const float seconds = static_cast<float>(elapsedMilliseconds) * 0.001f;
    if (gLightningState == kLightningWaiting)
    {
        if (!lightningWait.done)
        {
            lightningWait.Update(seconds);
            return;
        }
        // A draw of 0 means thunder only; 1 or 2 allows light when fewer than three enemies are on
        // screen.
        const int shows = Below(3);
        if (shows > 0 && stage->GetEnemiesOnScreen() < kEnemiesHidingFlash && !lightningWithoutFlash)
        {
            // Below(100) gives 0 to 99, so the offset runs from -0.5 to 0.49; a draw of 75 gives
            // 0.25.
            const float x = static_cast<float>(Below(100)) * 0.01f - 0.5f;
            const float z = static_cast<float>(Below(100)) * 0.01f - 0.5f;
            stage->ShowLightning(x, z);
        }
        // The phase runs even when no light was shown, so the thunder keeps its one-second delay.
        StartRamp(lightningFlash, 1.0f);
        gLightningState = kLightningFlashing;
        return;
    }
    if (!lightningFlash.done)
    {
        lightningFlash.Update(seconds);
        return;
    }
    stage->Thunder(Below(kThunderSkipChoices));
    stage->HideLightning();
    // With a bound of 30, a draw of 12 gives a pause of 17 seconds. The added five also keeps the
    // divisor below above zero.
    const int pause = Below(lightningExtraWait) + kShortestPause;
    StartRamp(lightningWait, 1.0f / static_cast<float>(pause));
    gLightningState = kLightningWaiting;
}

void CWeather::ApplyLightningShadowSetting()
{
    if (stage != nullptr && stage->HasLightning())
        stage->ApplyLightningShadows();
}

void CWeather::RemoveLightning()
{
    if (stage != nullptr)
        stage->RemoveLightning();
}

void CWeather::Release()
{
    if (stage == nullptr)
        return;
    stage->RemoveLightning();
    stage->ForgetWeatherParticles();
}

std::string CWeather::PickRandomWeather(const std::string& season, const std::string& given)
{
    std::vector<const char*> candidates;
    if (season == "autumn")
    {
        if (given == kHeavyRain)
            candidates = {kHeavyRain, kClearAutumn, kAfterRain};
        else if (given == kClearAutumn)
            candidates = {kClearAutumn, kBeforeRain};
        else if (given == kBeforeRain)
            candidates = {kClearAutumn, kHeavyRain, kBeforeRain};
        else if (given == kAfterRain)
            candidates = {kClearAutumn, kHeavyRain, kAfterRain};
        else
            candidates = {kBeforeRain, kClearAutumn, kHeavyRain, kAfterRain};
    }
    else if (season == "winter" && given == kHeavySnow)
        candidates = {kHeavySnow};
    else if (season == "spring" && given == kClearAutumn)
        candidates = {kClearAutumn};
    // Seasons and weathers without a list end here, which also keeps Below from getting a bound of
    // zero.
    if (candidates.empty())
        return std::string();
    // For autumn and ClearAutumn there are two candidates: a draw of 0 keeps ClearAutumn and 1
    // gives BeforeRain.
    return candidates[static_cast<std::size_t>(Below(static_cast<int>(candidates.size())))];
}

}
