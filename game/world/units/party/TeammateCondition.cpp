// A teammate's condition and care: infection by the in-game hour and its
// treatment with serum, health and stamina pouring in after a medical kit
// or a drink, the pacing of the automatic healer, calls for a medic,
// tiredness in bad weather, and its revival by the player.

#include "game/world/units/party/TeammateUnit.h"

#include "game/base/SceneFace.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/RPGBaseLevel.h"
#include "game/rules/rpg/RPGSkill.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/base/settings/GameDifficulty.h"
#include "game/world/effects/EffectScene.h"
#include "game/world/units/CameraScene.h"
#include "game/world/units/ClockScene.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/party/MainCharacterUnit.h"
#include "game/world/units/party/PartyScene.h"
#include "game/world/views/PlayerHUDViewAccess.h"

#include <algorithm>
#include <string>

namespace Ashgrave
{

namespace
{

constexpr int kTeammateHealth = 10;        ///< the record's secondary attribute of health
constexpr int kTeammateStamina = 11;       ///< the record's secondary attribute of stamina
constexpr int kTeammateEndurance = 2;      ///< the record's primary attribute of endurance
constexpr int kTeammateMedicalSkill = 106; ///< the record's "Medical" skill
// Caps what the player's Medical skill adds to a revival: a skill of 40 gives a bonus of 40, a
// skill of 90 gives 75.
constexpr float kTeammateReviveBonusCap = 75.0f;
/// The HUD message kinds of the condition's notices: infection, and a refusal.
constexpr int kInfectionMessageKind = 20;
constexpr int kRefusalMessageKind = 2;

/// The call for a medic of each voice kind (0: none).
struct STeammateMedicRow
{
    int voiceKind;
    int effect;
};
// The main character's voice kind has no row here, so a unit with that voice makes no call,
// however low its health is.
const STeammateMedicRow kTeammateMedicCalls[] = {
    {0, 88}, {1, 89}, {2, 90}, {3, 91}, {CTeammateUnit::kFemaleVoice, 100}};

/// The weather presets in which tiredness changes.
const char* const kTeammateTiringWeathers[] = {"HeavySnow", "HeavyRain", "ClearAutumn", "AfterRain", "BeforeRain",
                                              "Sewer"};

/// Restarts a ramp from 0 to 1 at `speed` per second.
void RestartTeammateTimer(CEaseRamp& timer, float speed) { timer.Start(0.0f, 1.0f, speed, 0.0f, 0.0f, true); }

/// Takes one piece of the first medical kit record of the unit's inventory; false without one.
bool TakeMedicalKit(CBaseUnit* unit)
{
    // The cast gives null both for a missing unit and for one that is not a teammate, so either
    // simply counts as having no kit.
    auto* member = dynamic_cast<CTeammateUnit*>(unit);
    CInventoryItem* kit = member != nullptr ? member->Inventory.FindItemByKind(kItemMedicalKit) : nullptr;
    if (kit == nullptr)
        return false;
    // A stack gives one piece; the last piece (or an unstacked one) empties the record.
    --kit->quantity;
    // A record of 3 goes to 2 and stays. A record of 1 goes to 0, and an unstacked one that held 0
    // goes to -1; both are set to 0 and cleared.
    if (kit->quantity <= 0)
    {
        kit->quantity = 0;
        member->Inventory.ClearItem(kit);
    }
    return true;
}

}

// The cast drops the fraction, so 25.5 reads as 25, while TreatInfection compares the full value.
int CTeammateUnit::GetInfectionLevel() const { return static_cast<int>(Infection); }

// Looks at the clock only when InfectionTimer has run out, about every ten seconds, and compares
// the hour with the one at which the infection last rose.
void CTeammateUnit::UpdateInfection(int elapsedMilliseconds)
{
    if (!Infected)
        return;
    if (!InfectionTimer.done)
    {
        InfectionTimer.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
        return;
    }
    auto* clock = SceneFace<IClockScene>();
    // The time of day is written as hours and minutes in one number, so 1345 gives hour 13.
    // Without a clock the hour counts as 0.
    const int hour = clock != nullptr ? clock->GetTimeOfDay() / 100 : 0;
    // Hour 23 gives way to a new day at any hour up to 22.
    const bool rises = LastInfectionHour == 23 ? hour <= 22 : LastInfectionHour < hour;
    // The step is the same however many hours have gone by since the last rise: from hour 9 to
    // hour 12 adds 2, not 6.
    if (rises)
    {
        Infection += 2.0f;
        RpgGame().GetRpgWorld().ShowEventMessage(kInfectionMessageKind, "Infection increased by 2");
        LastInfectionHour = static_cast<std::int16_t>(hour);
    }
    // Restarted whether or not the infection rose, so that the clock is not asked on every update.
    RestartTeammateTimer(InfectionTimer, 0.1f);
    InfectionTimer.Update(0.0f);
}

// Trades serum for 25 points of infection. It needs strictly more than 25, so the level stays
// above zero: 26 becomes 1, while exactly 25 is refused and costs nothing.
void CTeammateUnit::TreatInfection()
{
    if (!Infected || Infection <= 25.0f || RpgRecord.serum < static_cast<float>(TreatmentCost))
        return;
    RpgRecord.SpendSerum(static_cast<float>(TreatmentCost));
    // The price goes up only after the old one has been paid: at a cost of 3 this treatment takes
    // 3 and the next one asks for 4.
    ++TreatmentCost;
    Infection -= 25.0f;
    WithPlayerHUDView([](IPlayerHUDView& hud) {
        if (IHUDPlayerPanel* panel = hud.GetPlayerPanel())
            panel->UpdateStatusIcons();
        if (IHUDStatusIndicators* status = hud.GetStatus())
            status->UpdateSerum();
    });
}

// Starts one of two independent ramps, health or stamina. While one is running, a second request
// for the same kind is ignored, so rates and durations do not add up.
void CTeammateUnit::StartRegeneration(bool health, int rate, float seconds)
{
    bool& running = health ? HealthRegenerating : StaminaRegenerating;
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // durations; the division below needs a positive value.
    if (running || !(seconds > 0.0f))
        return;
    running = true;
    (health ? HealthRegenerationRate : StaminaRegenerationRate) = rate;
    // The ramp runs from 0 to 1, so the inverse of the duration is its speed: 20 seconds give 0.05
    // per second.
    RestartTeammateTimer(health ? HealthRegenerationTimer : StaminaRegenerationTimer, 1.0f / seconds);
}

// Runs the health regeneration and, separately, the cooldown of self healing. Update does not get
// here while the teammate is down, so both stand still until it is up again.
void CTeammateUnit::UpdateHealthRegeneration(int elapsedMilliseconds)
{
    const float seconds = static_cast<float>(elapsedMilliseconds) * 0.001f;
    if (HealthRegenerating)
    {
        // The update that finds the ramp finished adds no health; it only ends the regeneration
        // and pulses the icon.
        if (HealthRegenerationTimer.done)
        {
            HealthRegenerating = false;
            PulseMainCharacterIcon(*this, true, false);
        }
        else
        {
            // The rate is an amount per five seconds: at a rate of 10, an update of 500
            // milliseconds passes 1 to Increase, and 5000 milliseconds add up to 10.
            if (CRPGAttribute* health = RpgRecord.GetSecondaryAttribute(kTeammateHealth))
                health->Increase(static_cast<float>(elapsedMilliseconds) * static_cast<float>(HealthRegenerationRate) /
                                 5000.0f);
            HealthRegenerationTimer.Update(seconds);
        }
    }
    if (SelfHealCooling)
    {
        if (SelfHealTimer.done)
            SelfHealCooling = false;
        else
            SelfHealTimer.Update(seconds);
    }
}

void CTeammateUnit::UpdateStaminaRegeneration(int elapsedMilliseconds)
{
    if (!StaminaRegenerating)
        return;
    if (StaminaRegenerationTimer.done)
    {
        StaminaRegenerating = false;
        PulseMainCharacterIcon(*this, false, false);
        return;
    }
    if (CRPGAttribute* stamina = RpgRecord.GetSecondaryAttribute(kTeammateStamina))
        stamina->Increase(static_cast<float>(elapsedMilliseconds) * static_cast<float>(StaminaRegenerationRate) /
                          5000.0f);
    StaminaRegenerationTimer.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
}

// Waits for AutoHealTimer and then hands over to AutoHealParty. The timer is not restarted here,
// so once it is done the call repeats on every update until something starts it again.
void CTeammateUnit::UpdateAutoHeal(int elapsedMilliseconds)
{
    if (!PlayerControlled || !AutoHeal || Down)
        return;
    if (!AutoHealTimer.done)
    {
        AutoHealTimer.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
        return;
    }
    AutoHealParty();
}

void CTeammateUnit::UpdateMedicalAttentionCall(int elapsedMilliseconds)
{
    if (!MedicalAttentionTimer.done)
    {
        MedicalAttentionTimer.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
        return;
    }
    const CRPGAttribute* health = RpgRecord.GetSecondaryAttribute(kTeammateHealth);
    // The random draw stands last, so only a teammate below half health uses one up. The draw
    // happens before the voice is looked up, even for a voice kind without a call.
    if (health != nullptr && health->current < health->maximum * 0.5f && RpgGame().GetRandom().Below(100) > 50)
        for (const STeammateMedicRow& row : kTeammateMedicCalls)
            if (row.voiceKind == VoiceKind)
                if (auto* effects = SceneFace<IEffectScene>())
                    effects->SpawnEffect(row.effect, TorvaneMath::CVector3(0.0f, 0.0f, 0.0f), nullptr, false, 0);
    // Restarted after a failed draw or with good health too, which keeps the tries about ten
    // seconds apart.
    RestartTeammateTimer(MedicalAttentionTimer, 0.1f);
}

void CTeammateUnit::UpdateTiredness(int elapsedMilliseconds)
{
    if (!TirednessTracked)
        return;
    auto* clock = SceneFace<IClockScene>();
    const std::string weather = clock != nullptr ? clock->GetWeatherPreset() : std::string();
    const bool tiring = std::find(std::begin(kTeammateTiringWeathers), std::end(kTeammateTiringWeathers), weather) !=
                        std::end(kTeammateTiringWeathers);
    // In other weather tiredness neither grows nor falls, not even inside a building, and the
    // resting indicator is left as it is.
    if (!tiring)
        return;
    const float seconds = static_cast<float>(elapsedMilliseconds) * 0.001f;
    if (InsideBuilding)
    {
        auto* view = SceneFace<ICameraScene>();
        const bool enemiesInView = view != nullptr && view->GetVisibleEnemyCount() > 0;
        Tiredness -= seconds * TirednessRecovery * (enemiesInView ? TirednessRecoveryInSight : 1.0f) * 3.0f;
    }
    else
    {
        float growth = seconds * TirednessGrowth * TirednessMultiplier;
        const CRPGBaseLevel* endurance = RpgRecord.GetPrimaryAttribute(kTeammateEndurance);
        // Each point of endurance takes one percent off: with 30, a growth of 0.5 becomes 0.35. A
        // missing attribute counts as 0 and takes nothing off.
        growth -= growth * static_cast<float>(endurance != nullptr ? endurance->value : 0) * 0.01f;
        // An endurance above 100 shields from tiredness; it never rests a unit outside.
        growth = std::max(0.0f, growth);
        if (GameDifficulty().GetDifficulty() == "Easy")
            growth *= 0.5f;
        Tiredness += growth;
    }
    Tiredness = std::min(100.0f, std::max(0.0f, Tiredness));
    const bool resting = InsideBuilding && Tiredness > 0.0f;
    WithPlayerHUDView([resting](IPlayerHUDView& hud) {
        if (IHUDStatusIndicators* status = hud.GetStatus())
            status->ShowResting(resting);
    });
}

void CTeammateUnit::StartRevive()
{
    CBaseUnit* player = Scene().GetPlayerUnit();
    const CRPGSkill* medical = player != nullptr ? player->RpgRecord.GetSkill(kTeammateMedicalSkill) : nullptr;
    // The skill is the player's, not that of the teammate lying down; without a player or the
    // skill the bonus is 0.
    const float bonus = std::min(kTeammateReviveBonusCap, static_cast<float>(medical != nullptr ? medical->value : 0));
    StartScavenging(bonus);
    ShowBodyState(0.0f);
}

// Reads the scavenge state at the moment of the call, so callers must change the state first and
// show it afterwards.
void CTeammateUnit::ShowBodyState(float progress) const
{
    const auto state = static_cast<std::uint32_t>(GetScavengeState());
    WithPlayerHUDView([state, progress](IPlayerHUDView& hud) {
        if (IHUDScavengeIndicators* indicators = hud.GetScavenge())
            indicators->ShowBodyScavengeState(state, progress);
    });
}

void CTeammateUnit::OnPlayerInRange(float distance)
{
    auto* player = dynamic_cast<CMainCharacterUnit*>(Scene().GetPlayerUnit());
    if (player == nullptr)
        return;
    // A ReviveDistance of -1 means that no distance is held yet. The first teammate in range takes
    // the place; after that only the one in RevivedUnit may renew it.
    if (player->ReviveDistance == -1.0f || player->RevivedUnit == this)
        player->ReviveDistance = distance;
    ShowBodyState(0.0f);
}

// Only refreshes the indicator; the player's ReviveDistance and RevivedUnit are read but not
// changed.
void CTeammateUnit::OnPlayerOutOfRange()
{
    // Another downed teammate the player is busy with keeps the indicator.
    auto* player = dynamic_cast<CMainCharacterUnit*>(Scene().GetPlayerUnit());
    if (player == nullptr)
        return;
    const bool mine = player->ReviveDistance != -1.0f && player->RevivedUnit == this;
    const bool nobody = player->RevivedUnit == nullptr && player->ReviveDistance == -1.0f;
    if (mine || nobody)
        ShowBodyState(0.0f);
}

void CTeammateUnit::OnScavengeComplete()
{
    CScavengeLogic::OnScavengeComplete();
    ShowBodyState(0.0f);
}

void CTeammateUnit::Reset()
{
    CScavengeLogic::Reset();
    ShowBodyState(0.0f);
}

// Returns false while the revival is still running and moves the progress bar on. The kit is
// looked for only when the time is up, so a player without one hears of it at the end.
bool CTeammateUnit::CheckComplete(std::int32_t elapsedMilliseconds)
{
    if (!CScavengeLogic::CheckComplete(elapsedMilliseconds))
    {
        ScavengeProgress.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
        ShowBodyState(ScavengeProgress.progress);
        return false;
    }
    if (TakeMedicalKit(Scene().GetPlayerUnit()))
    {
        if (auto* party = SceneFace<IPartyScene>())
            party->ReviveUnit(this);
    }
    else
        // The teammate stays down.
        RpgGame().GetRpgWorld().ShowEventMessage(kRefusalMessageKind,
                                                 "You do not have a medical kit to revive squad member");
    // Done after a refusal as well, so that the body can be tried again from the beginning.
    Reset();
    return true;
}

}
