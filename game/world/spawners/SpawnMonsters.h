#ifndef ASHGRAVE_SPAWNMONSTERS_H
#define ASHGRAVE_SPAWNMONSTERS_H

// The monster wave spawner ("EnemySpawner", "EnemySpawnerNoTrigger"): the
// scene actor that brings dedaros into the world. While the player is inside
// its trigger's area (or always, without a trigger) it releases enemies of
// its spawner template in timed passes around its own position; once a
// wave's quota is spent it switches to the slower idle rhythm, starts a
// fresh wave after some in-game hours (or, in the defend-the-area game,
// after a pause of real seconds with more enemies each time), and removes
// left-over idle enemies once the player has walked away. Each enemy's
// class and mutations are rolled as it is made (EnemyMutations.cpp).
//
// The spawner does not own its enemies: the logic module does. It keeps a
// watched link to each, so an enemy taken down by anyone leaves no dangling
// entry, and its own removal unlinks every enemy from it.
//
// Threads: the game module's update thread only; no lock of its own.

#include "game/world/actors/SceneEnemySpawner.h"
#include "game/base/save/SerializableInterface.h"
#include "game/world/units/enemies/EnemySpawnerLink.h"

#include "logic/Actor.h"

#include <Core/WatchedPointer.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Ashgrave
{

class CActorTrigger;
class CBaseUnit;
class CRPGMonstersTemplate;
class CRPGSpawnMonstersTemplate;
class ISpawnedEnemy;

/// A countdown of whole milliseconds: done once the elapsed milliseconds
/// reach its duration (at once for a duration of 0 or less).
struct SSpawnTimer
{
    int duration = 0;   ///< milliseconds to run
    int elapsed = 0;    ///< milliseconds run so far
    bool done = true;   ///< the duration has passed

    /// Starts afresh with that duration.
    void Start(int milliseconds)
    {
        duration = milliseconds;
        elapsed = 0;
        done = milliseconds <= 0;
    }
    /// Runs for that many milliseconds.
    void Advance(int milliseconds)
    {
        if (done)
            return;
        elapsed += milliseconds;
        done = elapsed >= duration;
    }
};

/// The monster wave spawner.
class CSpawnMonsters : public Axilane::CActor,
                       public CSerializableInterface,
                       public ISceneEnemySpawner,
                       public IEnemySpawnerLink
{
public:
    /// The highest living cap and clean-up batch a spawner takes.
    static constexpr int kMaxAliveCap = 1000;
    /// The longest time a spawner's property or template gives, in seconds or hours.
    static constexpr int kMaxTimeCount = 1000000;
    /// The widest spawn radius, in world units.
    static constexpr float kMaxSpawnRadius = 1000.0f;

    /// A spawner of that name, scripting object, type name and factory; idle
    /// timers done, nothing spawned, not initialised.
    CSpawnMonsters(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                   const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// Unlinks every enemy it made from itself; its save registration goes with the base.
    ~CSpawnMonsters() override;

    /// The actor's rows, then the spawner's 25 in declaration order.
    static const Core::CPropertyTable& ClassProperties();

    // --- actor hooks ------------------------------------------------------

    /// A "RoundTrigger" or "BoxTrigger" becomes the spawner's placeable trigger; others are ignored.
    void OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* components) override;
    /// The trigger hears of its detachment and is forgotten, then the actor base.
    void OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* components) override;
    /// The trigger, then the waves and passes, then the clean-up of idle enemies.
    void Update(int elapsedMilliseconds) override;
    /// Events 120 (the trigger's reference entered) and 121 (it left); any other: 0.
    int RaiseEvent(Core::IEvent* event) override;

    // --- the scene's calls --------------------------------------------------

    /// Once, at scene population: save registration, template, respawn
    /// hours, the active flag, the trigger fired when the reference is
    /// inside; without a trigger (or with an enter that came early) it starts.
    void Initialize();
    /// At the scene's release: every remaining enemy leaves the world and
    /// is removed; the list empties and the save registration goes.
    void Release();
    /// Re-reads the active flag from the template's "Active"; fires the
    /// trigger when active and its reference is inside.
    void RefreshActive();
    /// The number of entries in the spawned list.
    int GetSpawnedCount();

    // --- ISceneEnemySpawner ------------------------------------------------------

    /// GetSpawnedCount.
    int CountSpawnedUnits() override { return GetSpawnedCount(); }
    /// The spawner follows its template, not an actor: null.
    TorvaneApi::IActor* GetBoundActor() override { return nullptr; }
    /// RefreshActive; 0.
    int UpdateActive() override;

    // --- the game mode's wave operations ------------------------------------------

    /// Sets the idle flag; the wave timer is done, so the next update starts a pass.
    void ResetWaves(bool idle) override;
    /// Adds the increments to the day and night sums, takes their whole
    /// parts as the new rates and clears the wave's spawned count.
    void AdvanceWave() override;
    /// "Spawn_each_n_wave".
    int GetSpawnEachNWave();
    /// "Spawn_starting_wave_n".
    int GetSpawnStartingWaveN();
    /// "Spawn_in_game_stage" (-1: any stage; the player's distance counts).
    std::int16_t GetSpawnInGameStage();
    /// Every spawned enemy is sent at the player's unit.
    void SendSpawnedUnitsAtPlayer() override;
    /// Destroys every spawned enemy and empties the list; counts stay.
    void DestroyAllSpawnedUnits() override;
    /// An enemy that notifies its spawner is released: its entry goes and
    /// the living count falls (not below 0); false when it is not listed.
    bool RemoveSpawnedUnit(CBaseUnit* unit) override;

    // --- saving ---------------------------------------------------------------------

    /// The actor's own serialization (it keeps nothing), beside the save record.
    using Axilane::CActor::Serialize;
    /// The save record (version 0.4): the wave's spawned count less the
    /// enemies alive, the active flag, the respawn hours and the idle start.
    bool Serialize(bool load) override;

    // --- class and mutations of a new enemy (EnemyMutations.cpp) -----------------------

    /// The enemy's class from "EnemyClass"; for "Normal" the kind's leader
    /// roll sets "Mutation_leader", which makes it a Leader.
    void RollEnemyClass(CBaseUnit* unit);
    /// The mutations of the enemy's class (those asked for, random ones, or
    /// each rolled against the kind's chances) and their effects on its
    /// attributes and skills.
    void ApplyMutations(CBaseUnit* unit, bool useSpawnerMutations, bool speed, bool defence, bool handToHand,
                        bool health);

    // --- reading (for the scene's and the tests' eyes) ------------------------------------

    /// The attached trigger, or null.
    CActorTrigger* GetTrigger() const { return trigger.Get(); }
    /// Forgets the trigger (its factory's removal takes care of it).
    void ForgetTrigger();
    /// The enemies spawned and alive, in spawn order.
    std::vector<CBaseUnit*> GetSpawnedUnits() const;
    /// Whether a pass is due (the trigger's reference inside, or no trigger).
    bool IsRunning() const { return running; }
    /// Whether the first pass ran.
    bool IsStarted() const { return started; }
    /// Whether the template allows spawning.
    bool IsActive() const { return active; }
    /// Whether the wave's quota is spent.
    bool IsIdle() const { return idle; }
    /// Enemies spawned in this wave.
    int GetSpawnedInWave() const { return spawnedInWave; }
    /// Sets the units spawned in the current wave (the console's "respawn" starts it afresh).
    void SetSpawnedInWave(int count) { spawnedInWave = count; }
    /// Enemies alive as the spawner counts them.
    int GetLivingCount() const { return living; }
    /// The enemies of a pass by day.
    int GetDayRate() const { return dayRate; }
    /// The enemies of a pass by night.
    int GetNightRate() const { return nightRate; }
    /// The clean-up batch size ("No_Zmbies_ToKill_InOneRound").
    std::int16_t GetEnemiesPerBatch() const { return enemiesPerBatch; }
    /// The living cap ("Max_Alive_Monsters_Allowed").
    std::int16_t GetLivingCap() const { return livingCap; }

    /// Whether the scene's time (hhmm) is day: 5:59 to 19:59; without a scene it is night.
    static bool IsDayTime(int hhmm);
    /// Whether "Start_TimeOfDay" and "End_TimeOfDay" both are set.
    bool HasTimeWindow();
    /// Whether the time (hhmm) lies inside the window: between the ends when
    /// start < end, else from the start on or up to the end.
    bool IsInTimeWindow(int hhmm);

protected:
    /// One spawn pass; true when it ran to its end.
    bool SpawnPass(bool firstPass);
    /// The clean-up walk: idle enemies farther from the player than their
    /// threat area are destroyed, a batch at a time.
    void DestroyIdleEnemies();
    /// Takes the enemy out of the scene and the world silently and removes it.
    void DestroySpawnedUnit(CBaseUnit* unit);

private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

    /// Reads the template, its numbers and the enemy template of a one-type spawner.
    void Prepare();
    /// The scene's time of day (hhmm); 0 without a scene.
    static int CurrentTime();
    /// The scene's day count; 0 without a scene.
    static int CurrentDay();
    /// Whether it is day in the scene now.
    static bool IsDay();
    /// Drops entries whose enemy went without telling; each counts as released.
    void PruneVanished();
    /// The enemy of the pass made and set up; null (the pass ends) when it could not be.
    CBaseUnit* MakeEnemy(const TorvaneMath::CVector3& at);
    /// Sets up a made enemy (level, class, template, place, mutations, scale).
    void SetUpEnemy(CBaseUnit* unit, ISpawnedEnemy* enemy, const TorvaneMath::CVector3& at);
    /// Writes one line to the game log.
    void WriteLog(const std::string& line, int type) const;

    /// The links a spawner keeps: enemies and trigger may go at any time.
    typedef Core::CWatchedPointer<CBaseUnit> CSpawnedEntry;

    Core::CWatchedPointer<CActorTrigger> trigger;
    std::vector<CSpawnedEntry> spawned;
    CRPGSpawnMonstersTemplate* spawnerTemplate = nullptr;
    CRPGMonstersTemplate* enemyTemplate = nullptr;

    // the template's numbers
    int maxEnemies = 0;           ///< "Max_nr_enemies": the wave's quota
    int firstPassCount = 0;       ///< "Nr_enemies"
    int dayRate = 0;              ///< "Spawn_enemies_rate"
    int dayTimeRate = 0;          ///< "Spawn_enemies_time_rate", seconds
    int nightRate = 0;            ///< "Spawn_enemies_rate_night"
    int nightTimeRate = 0;        ///< "Spawn_enemies_time_rate_night", seconds
    int idleRate = 0;             ///< "Idle_Spawn_enemies_rate"
    int idleTimeRate = 0;         ///< "Idle_Spawn_enemies_time_rate", seconds
    bool destroyEnemies = false;  ///< "Destroy_enemies"
    int destroyEnemiesTime = 0;   ///< "Destroy_enemies_time", seconds
    bool useOnlyOneType = false;  ///< "Use_only_one_type"
    int scaleMin = 100;           ///< "Scale_enemies_min", percent
    int scaleMax = 100;           ///< "Scale_enemies_max", percent
    int pauseBetweenWaves = 0;    ///< own "Pause_between_waves", seconds
    float dayIncrement = 0.0f;    ///< own "Day_enemies_increment"
    float nightIncrement = 0.0f;  ///< own "Night_enemies_increment"
    float dayAccumulator = 0.0f;
    float nightAccumulator = 0.0f;

    int nameCounter = 0;
    int spawnedInWave = 0;
    int living = 0;
    bool idle = false;
    int respawnHours = 0;
    int idleStartDay = 0;
    int idleStartHour = 0;
    std::int16_t enemiesPerBatch = 3;
    std::int16_t livingCap = 15;
    bool active = false;
    bool started = false;
    bool running = false;
    bool initialized = false;
    bool startPending = false;
    bool batchPending = false;
    bool unknownMeshNoted = false;   ///< the log named an unknown mesh once
    SSpawnTimer waveTimer;
    SSpawnTimer cleanupTimer;
    SSpawnTimer batchTimer;
};

}

#endif
