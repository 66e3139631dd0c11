/*
 * Runs a spawner that sends waves of enemies while its trigger reports someone inside or, having
 * no trigger, from its start on. Initialize reads the template and the properties first; after
 * that, enter and leave events switch the spawner on and off, and Update drives the timers. A wave
 * timer that has run out leads to SpawnPass, which checks the limits and has MakeEnemy and
 * SetUpEnemy build each enemy. Spawning, clean-up and saving share the list of spawned enemies and
 * the counts of the wave and of the living.
 */
#include "game/world/spawners/SpawnMonsters.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/SceneFace.h"
#include "game/world/actors/ActorTrigger.h"
#include "game/world/ai/PathFindingDataSource.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGMonstersTemplate.h"
#include "game/rules/rpg/data/RPGSpawnMonstersTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/base/save/FieldWalk.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/world/spawners/EnemyKinds.h"
#include "game/world/spawners/SpawnedEnemy.h"
#include "game/world/spawners/SpawnerScene.h"
#include "game/world/spawners/SpawnerTrigger.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/BaseUnitState.h"
#include "game/world/units/ClockScene.h"
#include "game/world/units/UnitScene.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/Log.h>
#include <Core/ValueGuard.h>
#include <TorvaneApi/Logic.h>

#include <algorithm>
#include <cstdint>

namespace Ashgrave
{

namespace
{

namespace Guard = Core::ValueGuard;

/// The footprint a spawned enemy needs free (that of "EnemyUnit").
constexpr float kSpawnFootprint = 0.25f;
/// The wave timer's duration when a rate gives none, in milliseconds.
constexpr int kShortestPassPeriod = 30;
/// The clean-up's pause between two batches, in milliseconds.
constexpr int kCleanupBatchPeriod = 1000;

std::string SpawnerMirrorText(std::int16_t value) { return std::to_string(value); }

/// A whole number of the template in [low, high]; refused (one line naming
/// the template and the key) it reads 0.
int SpawnerTemplateNumber(Core::CPropertiesCollection& spawnerTemplate, const std::string& templateName,
                          const char* key, long long high, long long low = 0)
{
    const std::string text = spawnerTemplate.GetPropertyValue(key);
    try
    {
        return Guard::CountText<int>(text, high, "Ashgrave::CSpawnMonsters::Prepare", low, true);
    }
    catch (const Core::CCoreException&)
    {
        if (Core::ILog* log = GameLog())
            log->Write("The enemy spawner template \"" + templateName + "\" gives \"" + text + "\" for \"" + key +
                           "\": must be a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                           "; the spawner takes 0\n",
                       Core::LMT_ERROR);
        // Zero lies outside the range of the scale bounds, whose low is 1, so Prepare can tell a
        // refusal there. For "Max_nr_enemies" it stops all spawning, and for a number of enemies
        // per pass it means that none are made.
        return 0;
    }
}

}

CSpawnMonsters::CSpawnMonsters(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                               const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CActor(name, theScriptingObject, theTypeName, theFactory)
{
}

CSpawnMonsters::~CSpawnMonsters()
{
    // The enemies outlive their spawner: none may call back into it.
    for (CSpawnedEntry& entry : spawned)
        if (auto* enemy = dynamic_cast<ISpawnedEnemy*>(entry.Get()))
            enemy->SetSpawner(nullptr);
    spawned.clear();
}

// The table is built at the first call, on top of CActor's, and serves every spawner. Its
// callbacks therefore take the spawner as an argument and hold nothing of a single object.
const Core::CPropertyTable& CSpawnMonsters::ClassProperties()
{
    namespace T = Core;
    const unsigned int w = Core::CPropertyTable::WRITABLE;
    // The two linked counts are mirrored in 16-bit fields; a value the
    // guard refuses is logged and the mirror keeps what it had.
    auto mirror = [](std::int16_t CSpawnMonsters::*field, const char* key, long long low) {
        // The closure outlives this call inside the static table, so it copies the field, the key
        // pointer and the bound. The key has to be a literal or something else that lives as long.
        return [field, key, low](CSpawnMonsters& spawner, const std::string& text) {
            try
            {
                // The lower bound for the batch size is 1 because DestroyIdleEnemies ends a batch
                // when its running count, which begins at 1, equals that size; 0 would never
                // match. A living cap of 0 is accepted and stops spawning.
                spawner.*field = Guard::CountText<std::int16_t>(text, kMaxAliveCap,
                                                                std::string("Ashgrave::CSpawnMonsters::") + key, low);
            }
            catch (const Core::CCoreException& refused)
            {
                spawner.WriteLog("The enemy spawner \"" + spawner.GetName() + "\" keeps " +
                                     SpawnerMirrorText(spawner.*field) + " for \"" + key +
                                     "\": " + refused.GetDescription(),
                                 Core::LMT_ERROR);
            }
        };
    };
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CSpawnMonsters>("CSpawnMonsters", "SpawnMonsters", &CActor::ClassProperties())
            .Stored("Template", T::CPT_STRING, Core::CPropertyTable::READ_ONLY, "The template used by this enemy",
                    "None")
            .Stored("Test_spawn", T::CPT_BOOL, w, "Use this property to test spawn operation", "False")
            .Stored("Level", T::CPT_INT, w, "The level of the spawned enemies (0 means that use player level", "1")
            .Stored("Threat_area", T::CPT_FLOAT, w,
                    "When this is > 0, is used instead 'Threat_area' property from enemy template class for all "
                    "enemies spawned here",
                    "0")
            .Stored("Inactivate_distance", T::CPT_FLOAT, w,
                    "When distance to player is smaller than this the spawner stop generate enemies", "10")
            .Stored("Spawn_radius", T::CPT_FLOAT, w, "The radius in which the enemies are spawned", "5")
            .Linked("No_Zmbies_ToKill_InOneRound", T::CPT_INT, w,
                    "The number of dedaros to kill in one round, if there are more dedaros to kill they will be "
                    "deleted in short time",
                    [](CSpawnMonsters& s) { return SpawnerMirrorText(s.enemiesPerBatch); },
                    mirror(&CSpawnMonsters::enemiesPerBatch, "No_Zmbies_ToKill_InOneRound", 1))
            .Linked("Max_Alive_Monsters_Allowed", T::CPT_INT, w,
                    "This is the maximum number of monsters this spawner is allowed to spawn at any given time in "
                    "the scene",
                    [](CSpawnMonsters& s) { return SpawnerMirrorText(s.livingCap); },
                    mirror(&CSpawnMonsters::livingCap, "Max_Alive_Monsters_Allowed", 0))
            .Stored("Pause_between_waves", T::CPT_INT, w,
                    "The pause between waves in defence type game (in seconds). If this is 0 is not used", "0")
            .Stored("Day_enemies_increment", T::CPT_FLOAT, w,
                    "Use this value to increase the number of enemies spawned once in day time. Use only if "
                    "Pause_between_waves is not 0",
                    "0")
            .Stored("Night_enemies_increment", T::CPT_FLOAT, w,
                    "Use this value to increase the number of enemies spawned once in night time. Use only if "
                    "Pause_between_waves is not 0",
                    "0")
            .Stored("Spawn_each_n_wave", T::CPT_INT, w,
                    "Use this value to specify the spawning period of this apawner, if the value is negative it "
                    "means the spawner will spawn dedaros that number of times and then stop one wave and then "
                    "again and again",
                    "0")
            .Stored("Spawn_starting_wave_n", T::CPT_INT, w,
                    "Use this value to specify the starting wave for this spanwer (till then the spawner wont spawn "
                    "any dedaros)",
                    "0")
            .Stored("Spawn_in_game_stage", T::CPT_INT, w,
                    "This tells in what defend the area game stage this spawner should spawn. If the game is not a "
                    "Defend the map then this is not taken into account",
                    "-1")
            .Stored("Random_spawn_position", T::CPT_BOOL, w,
                    "Use this property to put spawned enemies to a random position inside given area", "False")
            .Stored("Start_TimeOfDay", T::CPT_INT, w,
                    "If this is set (default is -1) then we will only spawn dedaros starting this time of day", "-1")
            .Stored("End_TimeOfDay", T::CPT_INT, w,
                    "If this is set (default is -1) then we will only spawn dedaros till this time of day", "-1")
            .Kept("Spawn_exit", T::CPT_STRING, w, "", nullptr, nullptr)
            .Options({"Hole", "Ground", "Instant"})
            .Initial("Hole")
            .Stored("EnemyClass", T::CPT_STRING, w, "", "Normal")
            .Options({"Normal", "Leader", "Miniboss", "Boss"})
            .Stored("Respawn_rate", T::CPT_INT, w, "How many hours between respwan", "24")
            .Stored("Use_spawner_mutations", T::CPT_BOOL, w, "", "False")
            .Stored("Speed_mutation", T::CPT_BOOL, w, "", "False")
            .Stored("Health_mutation", T::CPT_BOOL, w, "", "False")
            .Stored("HandToHand_mutation", T::CPT_BOOL, w, "", "False")
            .Stored("Defence_mutation", T::CPT_BOOL, w, "", "False")
            .Build();
    return table;
}

const Core::CPropertyTable* CSpawnMonsters::GetClassPropertyTable() const { return &ClassProperties(); }

void CSpawnMonsters::WriteLog(const std::string& line, int type) const
{
    if (Core::ILog* log = GameLog())
        log->Write(line + "\n", static_cast<Core::LOG_MESSAGE_TYPE>(type));
}

// ---------------------------------------------------------------------------
// the scene's clock

int CSpawnMonsters::CurrentTime()
{
    // The time reads as hour times 100 plus minutes, so 1430 is half past two in the afternoon and
    // dividing by 100 gives the hour. Without a clock it is 0, midnight.
    auto* clock = SceneFace<IClockScene>();
    return clock == nullptr ? 0 : clock->GetTimeOfDay();
}

int CSpawnMonsters::CurrentDay()
{
    auto* clock = SceneFace<IClockScene>();
    return clock == nullptr ? 0 : clock->GetDayCount();
}

// One comparison checks both ends, as anything below 559 wraps to a large 16-bit number. 559 gives
// 0 and 1959 gives 1400, both day; 558 gives 65535 and 2000 gives 1441, both night.
bool CSpawnMonsters::IsDayTime(int hhmm) { return static_cast<std::uint16_t>(hhmm - 559) <= 1400; }

bool CSpawnMonsters::IsDay() { return SceneFace<IClockScene>() != nullptr && IsDayTime(CurrentTime()); }

bool CSpawnMonsters::HasTimeWindow()
{
    // Both ends have to be set; with either at -1 the spawner works round the clock.
    return GetPropertyValueAsInt("Start_TimeOfDay") != -1 && GetPropertyValueAsInt("End_TimeOfDay") != -1;
}

bool CSpawnMonsters::IsInTimeWindow(int hhmm)
{
    const int start = GetPropertyValueAsInt("Start_TimeOfDay");
    const int end = GetPropertyValueAsInt("End_TimeOfDay");
    // A window within one day leaves out its ends: with 800 to 1800, 800 is out and 801 is in.
    if (start < end)
        return start < hhmm && hhmm < end;
    // Otherwise the window runs over midnight and includes its ends: 2200 to 600 holds 2200, 2359,
    // 0 and 600, but not 601. Equal ends hold every time.
    return hhmm >= start || hhmm <= end;
}

// ---------------------------------------------------------------------------
// trigger

void CSpawnMonsters::OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection*)
{
    if (CActorTrigger* attached = TakeSpawnerTrigger(*this, component))
        trigger = attached;
}

// From here on Update takes the spawner for one without a trigger: once started, its waves go on
// whether or not someone is inside, and the clean-up stops.
void CSpawnMonsters::ForgetTrigger() { trigger = nullptr; }

void CSpawnMonsters::OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* siblings)
{
    if (ReleaseSpawnerTrigger(trigger.Get(), component, siblings))
        trigger = nullptr;
    CActor::OnComponentDetached(component, siblings);
}

// ---------------------------------------------------------------------------
// start

void CSpawnMonsters::Prepare()
{
    // Without a template the method stops here; RefreshActive then leaves the spawner inactive and
    // SpawnPass refuses every pass.
    spawnerTemplate = RpgGame().GetTemplates().FindSpawnMonstersTemplate(GetPropertyValue("Template"));
    if (spawnerTemplate == nullptr)
        return;
    CRPGSpawnMonstersTemplate& t = *spawnerTemplate;
    const std::string name = t.GetPropertyValue("Name");
    maxEnemies = SpawnerTemplateNumber(t, name, "Max_nr_enemies", kMaxTimeCount);
    firstPassCount = SpawnerTemplateNumber(t, name, "Nr_enemies", kMaxAliveCap);
    dayRate = SpawnerTemplateNumber(t, name, "Spawn_enemies_rate", kMaxAliveCap);
    // The time rates are seconds, which RaiseEvent and Update multiply by 1000 in an int.
    // kMaxTimeCount must therefore not exceed 2147483, or the product overflows.
    dayTimeRate = SpawnerTemplateNumber(t, name, "Spawn_enemies_time_rate", kMaxTimeCount);
    nightRate = SpawnerTemplateNumber(t, name, "Spawn_enemies_rate_night", kMaxAliveCap);
    nightTimeRate = SpawnerTemplateNumber(t, name, "Spawn_enemies_time_rate_night", kMaxTimeCount);
    idleRate = SpawnerTemplateNumber(t, name, "Idle_Spawn_enemies_rate", kMaxAliveCap);
    idleTimeRate = SpawnerTemplateNumber(t, name, "Idle_Spawn_enemies_time_rate", kMaxTimeCount);
    destroyEnemies = t.GetPropertyValueAsInt("Destroy_enemies") != 0;
    destroyEnemiesTime = SpawnerTemplateNumber(t, name, "Destroy_enemies_time", kMaxTimeCount);
    useOnlyOneType = t.GetPropertyValueAsInt("Use_only_one_type") != 0;
    // A refused scale bound leaves the enemies their own size.
    scaleMin = SpawnerTemplateNumber(t, name, "Scale_enemies_min", kMaxAliveCap, 1);
    scaleMax = SpawnerTemplateNumber(t, name, "Scale_enemies_max", kMaxAliveCap, 1);
    if (scaleMin == 0 || scaleMax == 0)
        scaleMin = scaleMax = 100;
    // The three defence values are taken together or not at all: one refused text zeroes all
    // three.
    try
    {
        // A negative pause is accepted and acts like 0, as waves restart only on a pause above 0.
        pauseBetweenWaves = Guard::CountText<int>(GetPropertyValue("Pause_between_waves"), kMaxTimeCount,
                                                  "Ashgrave::CSpawnMonsters::Pause_between_waves", -kMaxTimeCount);
        dayIncrement = Guard::FiniteText<float>(GetPropertyValue("Day_enemies_increment"),
                                                "Ashgrave::CSpawnMonsters::Day_enemies_increment",
                                                Guard::Between(-kMaxAliveCap, kMaxAliveCap));
        nightIncrement = Guard::FiniteText<float>(GetPropertyValue("Night_enemies_increment"),
                                                  "Ashgrave::CSpawnMonsters::Night_enemies_increment",
                                                  Guard::Between(-kMaxAliveCap, kMaxAliveCap));
    }
    catch (const Core::CCoreException& refused)
    {
        WriteLog("The enemy spawner \"" + GetName() + "\" has no defence waves: " + refused.GetDescription(),
                 Core::LMT_ERROR);
        pauseBetweenWaves = 0;
        dayIncrement = 0.0f;
        nightIncrement = 0.0f;
    }
    // The accumulators keep the fractions that the whole-number rates drop. A negative increment
    // makes the waves shrink.
    dayAccumulator = static_cast<float>(dayRate);
    nightAccumulator = static_cast<float>(nightRate);
    const int count = t.GetUsedTemplatesCount();
    // A spawner of one enemy type draws it once, here, and keeps it; a template with a single name
    // is treated the same. The count has to be above 0 because Below would otherwise have nothing
    // to draw from.
    if (count > 0 && (useOnlyOneType || count == 1))
    {
        useOnlyOneType = true;
        enemyTemplate = RpgGame().GetTemplates().FindMonstersTemplate(
            t.GetUsedTemplate(static_cast<unsigned int>(RpgGame().GetRandom().Below(count))));
    }
}

void CSpawnMonsters::Initialize()
{
    if (auto* scene = SceneFace<ISpawnerScene>())
        if (CLoadSaveManager* saves = scene->GetSaveManager())
            saves->RegisterObject(this);
    Prepare();
    try
    {
        respawnHours = Guard::CountText<int>(GetPropertyValue("Respawn_rate"), kMaxTimeCount,
                                             "Ashgrave::CSpawnMonsters::Respawn_rate");
    }
    catch (const Core::CCoreException& refused)
    {
        WriteLog("The enemy spawner \"" + GetName() + "\" never respawns: " + refused.GetDescription(),
                 Core::LMT_ERROR);
        respawnHours = 0;
    }
    // Set before any event goes out, because RaiseEvent only notes the first enter event of a
    // spawner that is not initialized and does not act on it.
    initialized = true;
    RefreshActive();
    // Someone who was inside before the start is announced now. If RefreshActive has already led
    // to an enter event, the check of `running` in RaiseEvent drops the repeat.
    if (CActorTrigger* watching = trigger.Get())
        if (watching->IsReferenceInside())
            watching->Fire();
    // An enter event noted before the start is made up for here, and a spawner without a trigger
    // sends itself one. On an active spawner this event sets `started`, which Update needs before
    // it runs waves.
    if (startPending || trigger.Get() == nullptr)
    {
        Core::CEvent enter;
        enter.SetID(CActorTrigger::kEnterEvent);
        RaiseEvent(&enter);
    }
}

void CSpawnMonsters::RefreshActive()
{
    // "Active" is read anew at each call, so a change in the template takes effect through
    // UpdateActive. Turning inactive leaves the timers alone; SpawnPass tests the flag.
    active = spawnerTemplate != nullptr && spawnerTemplate->GetPropertyValueAsInt("Active") != 0;
    if (!active)
        return;
    // RaiseEvent drops enter events while the spawner is inactive, so someone still inside is
    // announced again once it is active.
    if (CActorTrigger* watching = trigger.Get())
        if (watching->IsReferenceInside())
            watching->Fire();
}

int CSpawnMonsters::UpdateActive()
{
    RefreshActive();
    return 0;
}

// ---------------------------------------------------------------------------
// events and update

int CSpawnMonsters::RaiseEvent(Core::IEvent* event)
{
    if (event == nullptr)
        return 0;
    if (event->GetID() == CActorTrigger::kEnterEvent)
    {
        // The first enter event before Initialize is kept as a pending start, since the template
        // and its rates are not read yet.
        if (!startPending && !initialized)
        {
            startPending = true;
            return 0;
        }
        // While the spawner runs, another enter event must not restart the wave timer, or repeated
        // entries would keep putting off the next pass.
        if (!active || running)
            return 0;
        // `started` is set even when the pass makes nothing, so that Update goes on trying. Update
        // clears it once the clean-up has emptied the list, and the next entry then gets a first
        // pass again.
        if (!started)
        {
            SpawnPass(true);
            started = true;
        }
        // An idle spawner looks again after one second, whatever its idle rate; Update goes by
        // that rate afterwards.
        const int seconds = idle ? 1 : (IsDay() ? dayTimeRate : nightTimeRate);
        waveTimer.Start(seconds * 1000);
        running = true;
    }
    else if (event->GetID() == CActorTrigger::kLeaveEvent)
    {
        // The enemies stay until this delay has run out. With `running` off, Update neither spawns
        // nor advances the wave timer as long as there is a trigger.
        if (destroyEnemies)
            cleanupTimer.Start(destroyEnemiesTime * 1000);
        running = false;
    }
    return 0;
}

void CSpawnMonsters::Update(int elapsedMilliseconds)
{
    if (CActorTrigger* watching = trigger.Get())
    {
        // A handler of the trigger's events may take the spawner down.
        const Core::CWatchedPointer<CSpawnMonsters> self(this);
        watching->Update(elapsedMilliseconds);
        if (self.Get() == nullptr)
            return;
    }
    // Asked after the trigger's update, whose handlers may have taken the trigger away.
    const bool hasTrigger = trigger.Get() != nullptr;
    if ((running || !hasTrigger) && started)
    {
        // The timer is tested before it is advanced, so a pass falls in the update after the one
        // that ran the timer out.
        if (waveTimer.done)
        {
            bool firstPass = false;
            const int hoursSinceIdle =
                (CurrentDay() - idleStartDay) * 24 + CurrentTime() / 100 - idleStartHour;
            // A spent wave respawns this way only when there are no defence waves. Idle since day
            // 3, hour 22, and now day 4 at 0500 makes 24 + 5 - 22 = 7 hours. Minutes are dropped,
            // so the wait can be almost an hour shorter than the rate.
            if (idle && respawnHours > 0 && pauseBetweenWaves <= 0 && hoursSinceIdle >= respawnHours)
            {
                idle = false;
                spawnedInWave = 0;
                // Survivors of the old wave no longer count against "Max_nr_enemies", but they
                // stay in the list and still count against the living cap.
                living = 0;
                firstPass = true;
            }
            SpawnPass(firstPass);
            // SpawnPass is what sets `idle` once the wave is spent, so this test has to follow it.
            if (idle && pauseBetweenWaves > 0)
            {
                idle = false;
                spawnedInWave = 0;
                // The rate is taken before the increment is added. With a day rate of 3 and an
                // increment of 0.5 the next three waves run at 3, 3 and 4.
                dayRate = static_cast<int>(dayAccumulator);
                nightRate = static_cast<int>(nightAccumulator);
                dayAccumulator += dayIncrement;
                nightAccumulator += nightIncrement;
                waveTimer.Start(pauseBetweenWaves * 1000);
            }
            else
            {
                const int seconds = idle ? idleTimeRate : (IsDay() ? dayTimeRate : nightTimeRate);
                const int period = seconds * 1000;
                waveTimer.Start(period > 0 ? period : kShortestPassPeriod);
            }
        }
        waveTimer.Advance(elapsedMilliseconds);
    }
    if (!hasTrigger)
        return;
    // Coming back inside stops this regular clean-up, but a batch already pending below is still
    // carried out.
    if (!running && destroyEnemies && started)
    {
        if (cleanupTimer.done)
        {
            DestroyIdleEnemies();
            cleanupTimer.Start(destroyEnemiesTime * 1000);
            if (spawned.empty())
                started = false;
        }
        else
            cleanupTimer.Advance(elapsedMilliseconds);
    }
    if (batchPending)
    {
        batchTimer.Advance(elapsedMilliseconds);
        if (batchTimer.done && batchPending)
        {
            // Cleared first, because DestroyIdleEnemies sets it again when it ends on a full
            // batch.
            batchPending = false;
            DestroyIdleEnemies();
        }
    }
}

// ---------------------------------------------------------------------------
// spawning

void CSpawnMonsters::PruneVanished()
{
    // An entry reads null once its unit is gone. The count is held at 0 because a respawn sets
    // `living` to 0 while older enemies are still listed.
    const std::size_t before = spawned.size();
    spawned.erase(std::remove_if(spawned.begin(), spawned.end(),
                                 [](const CSpawnedEntry& entry) { return entry.Get() == nullptr; }),
                  spawned.end());
    // An enemy that went without telling counts as released.
    living = std::max(0, living - static_cast<int>(before - spawned.size()));
}

int CSpawnMonsters::GetSpawnedCount()
{
    PruneVanished();
    return static_cast<int>(spawned.size());
}

std::vector<CBaseUnit*> CSpawnMonsters::GetSpawnedUnits() const
{
    // The pointers are a snapshot that holds only until an enemy is removed, so callers should use
    // them at once and not keep them.
    std::vector<CBaseUnit*> units;
    for (const CSpawnedEntry& entry : spawned)
        if (CBaseUnit* unit = entry.Get())
            units.push_back(unit);
    return units;
}

bool CSpawnMonsters::SpawnPass(bool firstPass)
{
    PruneVanished();
    if (spawnerTemplate == nullptr)
        return false;
    if (HasTimeWindow() && !IsInTimeWindow(CurrentTime()))
        return false;
    // `living` is held against the template's maximum, and the length of the list against the
    // spawner's own cap. The two counts can differ after a respawn, which zeroes only the first.
    if (!active || living >= maxEnemies || static_cast<int>(spawned.size()) >= livingCap)
        return false;
    // `spawnedInWave` counts enemies made and does not drop when they die, so a wave of 20 is
    // spent once 20 are made, however many live. The pass goes on from here, now with the idle
    // rate.
    if (!idle && spawnedInWave >= maxEnemies)
    {
        idle = true;
        if (respawnHours >= 1)
        {
            idleStartDay = CurrentDay();
            idleStartHour = CurrentTime() / 100;
        }
    }
    IUnitScene* scene = CurrentScene().GetUnitScene();
    CBaseUnit* player = scene != nullptr ? scene->GetPlayerUnit() : nullptr;
    // A player close by holds spawning back, but only for a spawner bound to no game stage (-1).
    // The wave may already have been marked as spent above.
    if (GetSpawnInGameStage() == -1 && player != nullptr &&
        GetPosition().Distance(player->GetPosition()) < GetPropertyValueAsFloat("Inactivate_distance"))
        return false;
    int count = idle ? idleRate : (IsDay() ? dayRate : nightRate);
    // The first pass takes "Nr_enemies" only where the regular rate is above 0, so a night rate of
    // 0 keeps a first pass at night empty too.
    if (firstPass && count >= 1)
        count = firstPassCount;
    CPathFindingDataSource* grid = scene != nullptr ? scene->GetPathGrid() : nullptr;
    float radius = 0.0f;
    try
    {
        // The text is read at each pass, so a corrected radius works from the next pass on.
        radius = Guard::FiniteText<float>(GetPropertyValue("Spawn_radius"), "Ashgrave::CSpawnMonsters::Spawn_radius",
                                          Guard::Between(0.0, kMaxSpawnRadius));
    }
    catch (const Core::CCoreException& refused)
    {
        WriteLog("The enemy spawner \"" + GetName() + "\" spawns nothing: " + refused.GetDescription(),
                 Core::LMT_ERROR);
        return false;
    }
    const bool randomPlace = GetPropertyValueAsBool("Random_spawn_position");
    // The cap is tested before each enemy: with 8 listed, a cap of 10 and a count of 5, two are
    // made.
    for (int i = 0; i < count && static_cast<int>(spawned.size()) < livingCap; ++i)
    {
        TorvaneMath::CVector3 at;
        const TorvaneMath::CVector3 centre = GetPosition();
        const bool placed =
            grid != nullptr &&
            (randomPlace ? grid->FindRandomFreePointNear(centre, radius, kSpawnFootprint, kSpawnFootprint, at)
                         : grid->FindFreeCellNear(centre, radius, kSpawnFootprint, kSpawnFootprint, at));
        // The first failure ends the pass. Enemies already made stay and are counted, though the
        // result is false.
        if (!placed)
            return false;
        if (MakeEnemy(at) == nullptr)
            return false;
        // Counted only after MakeEnemy has succeeded, so a failed enemy needs no correction of the
        // counters.
        ++spawnedInWave;
        ++living;
    }
    return true;
}

CBaseUnit* CSpawnMonsters::MakeEnemy(const TorvaneMath::CVector3& at)
{
    CRPGTemplateManager& templates = RpgGame().GetTemplates();
    const int names = spawnerTemplate->GetUsedTemplatesCount();
    // With several types each enemy draws its own. The choice goes into the member because
    // RollEnemyClass and ApplyMutations read the mesh from there.
    if (!useOnlyOneType && names > 0)
    {
        enemyTemplate = templates.FindMonstersTemplate(
            spawnerTemplate->GetUsedTemplate(static_cast<unsigned int>(RpgGame().GetRandom().Below(names))));
        if (enemyTemplate == nullptr)
            return nullptr;
    }
    if (enemyTemplate == nullptr)
        return nullptr;
    // The counter moves on even when no enemy comes of it, so a failed name is not tried again.
    const std::string name = GetName() + "_Enemy" + std::to_string(nameCounter++);
    const std::string mesh = enemyTemplate->GetPropertyValue("Mesh");
    const std::string type = EnemyActorTypeForMesh(mesh);
    if (type.empty())
    {
        // Noted once per spawner, as later passes could run into the same mesh again and again.
        if (!unknownMeshNoted)
            WriteLog("The enemy spawner \"" + GetName() + "\" makes no enemy of the template \"" +
                         enemyTemplate->GetPropertyValue("Name") + "\": its mesh \"" + mesh + "\" is of no known kind",
                     Core::LMT_WARNING);
        unknownMeshNoted = true;
        return nullptr;
    }
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    if (logic == nullptr)
        return nullptr;
    TorvaneApi::IActor* made = nullptr;
    try
    {
        made = logic->ActorCreate(name, type, nullptr);
    }
    catch (const Core::CCoreException&)
    {
        return nullptr;
    }
    // The enemy has to be both a unit and an ISpawnedEnemy. Both casts give null for a null actor,
    // hence the test before its removal.
    auto* unit = dynamic_cast<CBaseUnit*>(made);
    auto* enemy = dynamic_cast<ISpawnedEnemy*>(made);
    if (unit == nullptr || enemy == nullptr)
    {
        WriteLog("The enemy spawner \"" + GetName() + "\" removes \"" + name + "\": a \"" + type +
                     "\" is no enemy it can send",
                 Core::LMT_WARNING);
        if (made != nullptr)
            logic->ActorRemove(made);
        return nullptr;
    }
    // Listed and linked before SetUpEnemy, so that its spawner already knows the unit when it
    // enters the world.
    spawned.emplace_back(unit);
    enemy->SetSpawner(this);
    try
    {
        SetUpEnemy(unit, enemy, at);
    }
    catch (const Core::CCoreException& failure)
    {
        // A half-made enemy does not stay in the world.
        WriteLog("The enemy spawner \"" + GetName() + "\" removes \"" + name +
                     "\", which it could not set up: " + failure.GetDescription(),
                 Core::LMT_WARNING);
        // This is the right entry only as long as SetUpEnemy adds none to the list and takes none
        // out. It goes before the unit does, so a RemoveSpawnedUnit call finds nothing and does
        // not lower `living`, which never counted this enemy.
        spawned.pop_back();
        DestroySpawnedUnit(unit);
        return nullptr;
    }
    return unit;
}

void CSpawnMonsters::SetUpEnemy(CBaseUnit* unit, ISpawnedEnemy* enemy, const TorvaneMath::CVector3& at)
{
    int level = GetPropertyValueAsInt("Level");
    // A level of 1 or more is used as it stands; 0 means the player's level and -2 two below it.
    // Under -1000 the result lies above the player: with the player at 10, -1003 gives 10 + 1003 -
    // 1000 = 13.
    if (level < 1)
    {
        IUnitScene* scene = CurrentScene().GetUnitScene();
        CBaseUnit* player = scene != nullptr ? scene->GetPlayerUnit() : nullptr;
        if (player == nullptr)
            level = 1;
        else if (level >= -1000)
            level += player->GetRpgRecord().characterLevel;
        else
            level = player->GetRpgRecord().characterLevel - level - 1000;
    }
    // The class is settled first, because the level bonus and the scale depend on it.
    RollEnemyClass(unit);
    static const int kClassLevelBonus[] = {0, 2, 3, 4};
    const int enemyClass = enemy->GetEnemyClass();
    if (enemyClass >= 0 && enemyClass <= 3)
        level += kClassLevelBonus[enemyClass];
    // Raised after the bonus: -5 for a normal enemy with a player of level 3 would give -2 and
    // ends at 1.
    level = std::max(level, 1);
    enemy->SetStartInSpawnState(GetPropertyValue("Spawn_exit") != "Instant");
    // Level, template, threat area and place are set before the unit joins the scene and enters
    // the world, so it starts there with its own values.
    unit->SetPropertyValueAsInt("Level", level);
    unit->SetPropertyValue("Template", enemyTemplate->GetPropertyValue("Name"));
    const float threat = GetPropertyValueAsFloat("Threat_area");
    if (threat > 0.0f)
        enemy->SetThreatArea(threat);
    unit->SetPosition(at);
    if (auto* scene = SceneFace<ISpawnerScene>())
        scene->AddUnit(unit);
    unit->OnEnterWorld();
    // Mutations raise the base values and the scale below multiplies them, so the order counts: a
    // miniboss with 40 health and the health mutation gets 40 * 1.5 = 60, then 60 * 1.3 = 78.
    ApplyMutations(unit, GetPropertyValueAsBool("Use_spawner_mutations"), GetPropertyValueAsBool("Speed_mutation"),
                   GetPropertyValueAsBool("Defence_mutation"), GetPropertyValueAsBool("HandToHand_mutation"),
                   GetPropertyValueAsBool("Health_mutation"));
    // Both bounds can come up: 90 to 110 gives 90 plus a draw of 0 to 20. The three special
    // classes replace the result with a fixed size.
    int percent = scaleMin + RpgGame().GetRandom().Below(scaleMax - scaleMin + 1);
    static const int kClassScale[] = {0, 120, 130, 140};
    if (enemyClass >= 1 && enemyClass <= 3)
        percent = kClassScale[enemyClass];
    // A normal enemy at 100 percent is left untouched. Otherwise the one percentage drives body
    // size, health, stamina and speed.
    if (percent != 100 || enemyClass != 0)
    {
        const float factor = static_cast<float>(percent) / 100.0f;
        unit->SetScale(TorvaneMath::CVector3(factor, factor, factor));
        for (int kind : {RPG_HEALTH, RPG_STAMINA})
            if (CRPGAttribute* attribute = unit->GetRpgRecord().GetSecondaryAttribute(kind))
                attribute->SetBase(attribute->base * static_cast<float>(percent) / 100.0f);
        unit->ScaleSpeed(factor);
    }
    // The enemy is kept out of the save; Serialize takes the living off the wave's count instead,
    // so that they can be made again after a load.
    unit->SetSerializable(false);
    unit->SetOrientation(GetOrientation());
}

// ---------------------------------------------------------------------------
// taking enemies out

void CSpawnMonsters::DestroySpawnedUnit(CBaseUnit* unit)
{
    if (unit == nullptr)
        return;
    auto* scene = SceneFace<ISpawnerScene>();
    if (scene != nullptr)
        scene->OnActorRemoved(unit);
    unit->Die(true);
    unit->OnLeaveWorld();
    if (scene != nullptr)
        scene->RemoveUnit(unit);
    // Switched off after Die and before the actor is removed, so that the removal itself is not
    // reported to the spawner.
    if (auto* enemy = dynamic_cast<ISpawnedEnemy*>(unit))
        enemy->SetNotifySpawner(false);
    // The unit must not be used after this call.
    if (TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic())
        logic->ActorRemove(unit);
}

void CSpawnMonsters::DestroyIdleEnemies()
{
    PruneVanished();
    IUnitScene* scene = CurrentScene().GetUnitScene();
    CBaseUnit* player = scene != nullptr ? scene->GetPlayerUnit() : nullptr;
    // The walk goes over a copy: a removal may reach back into the list.
    const std::vector<CBaseUnit*> walk = GetSpawnedUnits();
    int examined = 0;
    for (CBaseUnit* unit : walk)
    {
        auto* enemy = dynamic_cast<ISpawnedEnemy*>(unit);
        // A unit without an idle state is never taken for idle, and so it stays.
        const bool isIdle = unit->IdleState != nullptr && unit->GetCurrentState() == static_cast<Core::CLogicState*>(unit->IdleState);
        const float threat = enemy != nullptr ? enemy->GetThreatArea() : 0.0f;
        // Far means beyond the enemy's own threat area; without a player every enemy counts as
        // far.
        const bool far = player == nullptr || unit->GetPosition().Distance(player->GetPosition()) > threat;
        if (isIdle && far)
        {
            // Searched for again, since the list may have changed after the copy was made. The
            // entry goes before the unit, so a RemoveSpawnedUnit call during the removal finds
            // nothing to erase.
            const auto entry = std::find_if(spawned.begin(), spawned.end(),
                                            [unit](const CSpawnedEntry& listed) { return listed.Get() == unit; });
            if (entry != spawned.end())
                spawned.erase(entry);
            DestroySpawnedUnit(unit);
        }
        // Every unit looked at counts, removed or not. With a size of 5 and 12 enemies, five are
        // looked at and the batch timer starts; the next batch begins at the front of the list
        // again.
        if (++examined == enemiesPerBatch)
        {
            batchPending = true;
            batchTimer.Start(kCleanupBatchPeriod);
            break;
        }
    }
    PruneVanished();
}

void CSpawnMonsters::Release()
{
    auto* scene = SceneFace<ISpawnerScene>();
    const std::vector<CBaseUnit*> walk = GetSpawnedUnits();
    // Emptied before the walk, so a call back to RemoveSpawnedUnit finds nothing. Unlike
    // DestroySpawnedUnit, this path takes the units out without calling Die.
    spawned.clear();
    for (CBaseUnit* unit : walk)
    {
        if (scene != nullptr)
            scene->OnActorRemoved(unit);
        unit->OnLeaveWorld();
        if (scene != nullptr)
            scene->RemoveUnit(unit);
        if (auto* enemy = dynamic_cast<ISpawnedEnemy*>(unit))
        {
            enemy->SetNotifySpawner(false);
            // The link is cut as well, so the enemy holds no pointer to a spawner that is going
            // away.
            enemy->SetSpawner(nullptr);
        }
        if (TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic())
            logic->ActorRemove(unit);
    }
    if (CLoadSaveManager* saves = GetOwner())
        saves->UnregisterObject(this);
}

void CSpawnMonsters::DestroyAllSpawnedUnits()
{
    const std::vector<CBaseUnit*> walk = GetSpawnedUnits();
    // The list stays filled during the walk, so a RemoveSpawnedUnit call from a dying unit still
    // finds it and lowers `living`.
    for (CBaseUnit* unit : walk)
        DestroySpawnedUnit(unit);
    spawned.clear();
}

bool CSpawnMonsters::RemoveSpawnedUnit(CBaseUnit* unit)
{
    const auto found = std::find_if(spawned.begin(), spawned.end(),
                                    [unit](const CSpawnedEntry& entry) { return entry.Get() == unit; });
    // The null test is needed although the search has run: a vanished entry also reads null and
    // would match a null unit.
    if (unit == nullptr || found == spawned.end())
        return false;
    spawned.erase(found);
    living = std::max(0, living - 1);
    return true;
}

void CSpawnMonsters::SendSpawnedUnitsAtPlayer()
{
    IUnitScene* scene = CurrentScene().GetUnitScene();
    CBaseUnit* player = scene != nullptr ? scene->GetPlayerUnit() : nullptr;
    for (CBaseUnit* unit : GetSpawnedUnits())
        if (auto* enemy = dynamic_cast<ISpawnedEnemy*>(unit))
            enemy->ForceTarget(player);
}

// ---------------------------------------------------------------------------
// waves

void CSpawnMonsters::ResetWaves(bool beIdle)
{
    // The wave counters stay as they are. The timer starts at 0, so what was left of the old wait
    // does not hold up the next pass.
    idle = beIdle;
    waveTimer.Start(0);
}

void CSpawnMonsters::AdvanceWave()
{
    // Here the increment is added before the rate is taken, unlike in Update: 3 with an increment
    // of 0.5 gives 3.5, so 3, and the next call gives 4. `idle` is left alone; ResetWaves sets it.
    dayAccumulator += dayIncrement;
    nightAccumulator += nightIncrement;
    dayRate = static_cast<int>(dayAccumulator);
    nightRate = static_cast<int>(nightAccumulator);
    spawnedInWave = 0;
}

int CSpawnMonsters::GetSpawnEachNWave() { return GetPropertyValueAsInt("Spawn_each_n_wave"); }

int CSpawnMonsters::GetSpawnStartingWaveN() { return GetPropertyValueAsInt("Spawn_starting_wave_n"); }

std::int16_t CSpawnMonsters::GetSpawnInGameStage()
{
    return static_cast<std::int16_t>(GetPropertyValueAsInt("Spawn_in_game_stage"));
}

// ---------------------------------------------------------------------------
// saving

bool CSpawnMonsters::Serialize(bool load)
{
    // The number stands for the layout of the record, so a new field needs a higher one and a test
    // of its own on loading.
    constexpr float kVersion = 0.4f;
    if (load)
    {
        CFieldWalk walk(*this);
        float version = 0.0f;
        walk.Float(version, true, "version");
        if (!walk.ok)
        {
            if (!walk.refusal.empty())
                if (Core::ILog* log = GameLog())
                    log->Write("Ashgrave - the enemy spawner ' " + GetName() + " ' save record " + walk.refusal +
                                   "; the spawner keeps its state\n",
                               Core::LMT_WARNING);
            return false;
        }
        // Fields are read in the order they are written. A 0.3 record holds the wave count and the
        // active flag but no respawn data, which then stays as it is.
        if (version > 0.1f)
        {
            int count = 0;
            if (!ReadInt32(count))
                return false;
            // What comes from a file is a count the wave can reach.
            spawnedInWave = std::max(0, std::min(count, kMaxTimeCount));
        }
        if (version > 0.2f)
        {
            bool wasActive = false;
            if (!ReadBool(wasActive))
                return false;
            active = wasActive;
        }
        if (version >= 0.4f)
        {
            int hours = 0, day = 0, hour = 0;
            // Read into locals and stored together, so a record that breaks off here leaves the
            // respawn data untouched; the count and the flag before it are already taken over.
            if (!ReadInt32(hours) || !ReadInt32(day) || !ReadInt32(hour))
                return false;
            respawnHours = hours;
            idleStartDay = day;
            idleStartHour = hour;
        }
    }
    else
    {
        PruneVanished();
        const int alive = static_cast<std::int16_t>(spawned.size());
        // The living are taken off because they are not saved: with 12 made and 5 alive, 7 is
        // written. After a respawn the difference can be negative, which loading raises to 0.
        if (!WriteInt32(FloatBits(kVersion)) || !WriteInt32(spawnedInWave - alive) || !WriteBool(active) ||
            !WriteInt32(respawnHours) || !WriteInt32(idleStartDay) || !WriteInt32(idleStartHour))
            return false;
    }
    return CSerializableInterface::Serialize(load);
}

}
