#ifndef ASHGRAVE_ENEMYUNIT_H
#define ASHGRAVE_ENEMYUNIT_H

// The hostile dedaro unit ("EnemyUnit") and the base of the dedaro kinds: an
// AI unit dressed from its enemy template (mesh, material, six clothing
// colours, statistics by level and difficulty), steered by a dedaro planner
// through the dedaro states (both from the dedaro brain, DedaroBrain.h), that
// growls while the player is near, turns on whoever hits it, keeps ragdolls
// off its body with a static box, and dies with a sound, a ragdoll or a die
// effect and the "Kill enemy" game event.
//
// The operations are split by theme: the unit's life here (EnemyUnit.cpp),
// what its template gives it in EnemyUnitTemplate.cpp, its hits and death
// in EnemyUnitCombat.cpp.
//
// Lifetimes: the forced target is watched, so an actor removed without dying
// leaves no dangling target; the wave spawner is told once, at the release
// or at the destruction, whichever comes first; the sense area and the
// collision box go at the leaving of the world, the release and the
// destruction, in any order.

#include "game/world/actors/SceneCombatant.h"
#include "game/world/ai/dedaro/DedaroUnit.h"
#include "game/base/ramps/EaseRamp.h"
#include "game/world/spawners/SpawnedEnemy.h"
#include "game/world/units/AIUnit.h"

#include <Core/WatchedPointer.h>
#include <TorvaneApi/ColourValue.h>

#include <array>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace TorvaneApi
{
class IAnimationState;
class IAnimationsCollection;
class IMeshInstance;
class INode;
class IStaticShape;
}

namespace Ashgrave
{

class CRPGMonstersTemplate;
class CSettingsManager;
class ICameraScene;
class IEnemySpawnerLink;

/// The animation slots of an enemy, in the order of its `AnimationSlots`.
enum EEnemyAnimationSlot
{
    ENEMY_WALK1,
    ENEMY_ATK1,
    ENEMY_ATK2,
    ENEMY_HURT1,
    ENEMY_HURT2,
    ENEMY_RUN1,
    ENEMY_STAND1,
    ENEMY_ATK3,
    ENEMY_HURT3,
    ENEMY_HURT4,
    ENEMY_RUN2,
    ENEMY_RUN3,
    ENEMY_STAND2,
    ENEMY_WALK2,
    ENEMY_WALK3,
    ENEMY_WALK4,
    ENEMY_TAUNT,
    ENEMY_SPAWN,
    ENEMY_ANIMATION_SLOT_COUNT
};

/// The animation name of a slot as the enemy itself loads it ("walk1" .. "spawn"; "" for walk4 and run3).
const char* EnemyAnimationName(int slot);

/// Shifts red, green and blue of `colour` alike by a draw below |degree|
/// (negative for a negative degree) / 255, each held to 0..1; alpha stays.
/// A degree of 0 changes nothing.
void AlterColour(TorvaneApi::CColourValue& colour, int degree);

/// Whether the game option "Ragdolls" is on.
bool AreRagdollsEnabled(const CSettingsManager& options);
/// Whether ragdolls are on and the option "Dedaro_ragdoll_interaction" too.
bool IsDedaroRagdollInteractionEnabled(const CSettingsManager& options);

/// An enemy unit ("EnemyUnit").
class CEnemyUnit : public CAIUnit, public IDedaroUnit, public ISpawnedEnemy, public ISceneCombatant
{
public:
    /// The effect types an enemy starts (the scene's effect pool).
    static constexpr int kHitBurstBloodEffect = 10;   ///< "EffectHitBurstBlood"
    static constexpr int kRagdollEffect = 15;         ///< "EffectRagdoll"
    static constexpr int kDieEffect = 16;             ///< "EffectDie"
    static constexpr int kCommonGrowlEffect = 127;    ///< "EffectDedaroCommonGrawl"

    /// An enemy of that name, scripting object, type name and factory: the
    /// AI unit with the enemy's speeds, bounds of its type, faction 1 and
    /// the property rows of the enemy.
    CEnemyUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
               const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// Takes down what the enemy made itself (sense area, collision box) and
    /// tells the spawner, unless the release did already.
    ~CEnemyUnit() override;

    /// The AI unit's rows, then the six colours, the growl values, "Level"
    /// and the six "Mutation_*" flags.
    static const Core::CPropertyTable& ClassProperties();

    // --- as the dedaro planner and states see it -------------------------------------

    /// The enemy itself.
    CAIUnit& GetDedaroUnit() override { return *this; }
    /// The forced target while its timer runs, else null.
    TorvaneApi::IActor* GetForcedTarget() override;
    /// `SpeedFactor`.
    float GetSpeedFactor() override { return SpeedFactor; }
    /// `WalkSpeeds` of the slot (0 .. 3); 0 out of range.
    float GetWalkSpeed(int slot) override;
    /// `StartInSpawnState`.
    bool GetStartInSpawnState() override { return StartInSpawnState; }
    /// The enemy's animation name of the slot ("" for one it leaves empty).
    std::string GetAnimationName(EDedaroAnimation slot) override;
    /// The animation state the enemy bound to the slot (`AnimationSlots`), or null.
    TorvaneApi::IAnimationState* GetAnimation(EDedaroAnimation slot) override;

    // --- as its wave spawner sets it up ---------------------------------------------

    /// The spawner told of the enemy's release (`Spawner`).
    void SetSpawner(CSpawnMonsters* spawner) override;
    /// `NotifySpawner`.
    void SetNotifySpawner(bool notify) override { NotifySpawner = notify; }
    /// `StartInSpawnState`.
    void SetStartInSpawnState(bool spawnState) override { StartInSpawnState = spawnState; }
    /// The AI unit's `EnemyClass`.
    void SetEnemyClass(int enemyClass) override { EnemyClass = enemyClass; }
    /// The AI unit's `EnemyClass`.
    int GetEnemyClass() const override { return EnemyClass; }
    /// The threat area is the distance the enemy wakes at (`AIWakeDistance`).
    void SetThreatArea(float area) override { AIWakeDistance = area; }
    /// `AIWakeDistance`.
    float GetThreatArea() const override { return AIWakeDistance; }

    // --- as the attack rules see it ---------------------------------------------------

    /// The enemy template of "Template" (its kind and resistances), or null.
    Core::CPropertiesCollection* GetUnitTemplate() override;
    /// The enemy class: 0 ordinary, 1 leader, 2 miniboss, 3 boss.
    int GetEliteKind() const override { return EnemyClass; }

    // --- the enemy's own operations -------------------------------------------------

    /// Growls now and then while the player's unit is near (the growl timer).
    virtual void UpdateGrowl(int elapsedMilliseconds);
    /// The actor the enemy must attack, practically for good (until cleared).
    void ForceTarget(TorvaneApi::IActor* actor) override;
    /// The actor the enemy must attack for the next 10 seconds.
    void ForceTargetBriefly(TorvaneApi::IActor* actor);
    /// No forced target any more.
    void ClearForcedTarget();
    /// Whether a forced target holds (its timer runs).
    bool HasForcedTarget() const { return !ForcedTargetTimer.done; }
    /// Runs the forced target's timer; clears it when it ends.
    void UpdateForcedTarget(int elapsedMilliseconds);
    /// Shows the flat circle of how near the player may come (replacing one shown).
    void CreateSenseArea();
    /// Takes the sense area down; nothing without one.
    void RemoveSenseArea();
    /// Scales the sense area to a radius; nothing without one.
    void SetSenseAreaScale(float radius);
    /// Dresses the enemy from the enemy template of that name (EnemyUnitTemplate.cpp).
    void ApplyTemplate(const std::string& templateName) override;
    /// Re-applies the six colour properties to the mesh's sub-meshes.
    void ReapplyColours();
    /// The animation state of a slot, or null.
    TorvaneApi::IAnimationState* GetAnimation(int slot) const;

    // --- overrides ------------------------------------------------------------------

    /// The unit base's, then the animation set for a "MeshInstance" component.
    void OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* collection) override;
    /// Moves the collision box along, then the AI unit's update.
    void Update(int elapsedMilliseconds) override;
    /// The collision box when dedaro ragdoll interaction is on, then the AI unit's.
    void OnEnterWorld() override;
    /// The AI unit's, then the sense area and the collision box go.
    void OnLeaveWorld() override;
    /// The unit base's; a forced target that died is cleared.
    void OnUnitDied(TorvaneApi::IActor* actor) override;
    /// The unit base's; a forced target that fainted is cleared.
    void OnUnitFainted(TorvaneApi::IActor* actor) override;
    /// Death: a sound, a ragdoll or a die effect when seen, the "Kill
    /// enemy" event, the drops; a silent death only what the AI unit does.
    void Die(bool silent) override;
    /// The hit reaction: the attacker becomes the target for 10 s, the hit
    /// is taken, then the TakeHit state, blood, sounds, a decal, a cheer.
    void TakeHit(float damage, CWeapon* weapon, TorvaneApi::IActor* attacker, std::uint8_t kind,
                 const TorvaneMath::CVector3& hitDirection) override;
    /// The unit base's; above 1 the planner's `SpeedFactor` too.
    void ScaleSpeed(float factor) override;
    /// The role-playing record from the enemy template (EnemyUnitTemplate.cpp).
    void BindRpgRecord() override;
    /// "dedaro_m1_raggdoll.mesh".
    std::string GetRagdollMeshName() override;
    /// Shows or hides the sense area.
    void ShowSenseArea(bool show) override;
    /// Visibility and paused animations, growl, forced target, the AI unit's AI, the sense area's size.
    void UpdateAI(int elapsedMilliseconds) override;
    /// The planner from the dedaro brain (the AI unit's without one), initialised with the unit.
    void CreatePlanner() override;
    /// The dedaro state machine from the dedaro brain, Spawn or Idle first
    /// (the unit base's states without one).
    bool InitilizeStates(Core::CLogicState* initial) override;
    /// After a scene load by path: the colours go onto the mesh again; 0.
    int PostSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;
    /// The sense area goes and the spawner is told.
    void ReleaseApiObject() override;

    // --- the data model, in declaration order ------------------------------------------

    /// walk1, atk1, atk2, hurt1, hurt2, run1, stand1, atk3, hurt3, hurt4, run2,
    /// run3, stand2, walk2, walk3, walk4, taunt, spawn (EEnemyAnimationSlot);
    /// owned by the graphics module, filled when the mesh component arrives.
    std::array<TorvaneApi::IAnimationState*, ENEMY_ANIMATION_SLOT_COUNT> AnimationSlots{};
    /// The mesh's animation collection, which the slots' states belong to:
    /// fetched on the first AI update that needs it and forgotten with the
    /// slots, so that the update does not look it up again every frame.
    TorvaneApi::IAnimationsCollection* Animations = nullptr;
    TorvaneApi::INode* SenseNode = nullptr;          ///< the sense area's node while shown
    TorvaneApi::IMeshInstance* SenseMesh = nullptr;  ///< the sense area's plane while shown
    std::int32_t GrawlFrequencyPercent = 80;         ///< chance in percent that a due growl plays
    std::int32_t GrawlTimeout = 15000;               ///< milliseconds between two growl checks
    float GrawlDistance = 25.0f;                     ///< growls only while the player's unit is nearer
    float SpeedFactor = 1.0f;                        ///< movement multiplier the dedaro planner reads
    TorvaneApi::IStaticShape* CollisionBox = nullptr; ///< keeps ragdolls off the living enemy; the world owns it
    CEaseRamp GrowlTimer;                            ///< paces the growl checks (milliseconds)
    IEnemySpawnerLink* Spawner = nullptr;            ///< the wave spawner that made the enemy, not owned
    bool NotifySpawner = true;                       ///< tell `Spawner` at the release
    CRPGMonstersTemplate* TemplateRecord = nullptr;  ///< the enemy template of "Template", not owned
    Core::CWatchedPointer<TorvaneApi::IActor> ForcedTarget; ///< the actor to attack while its timer runs
    CEaseRamp ForcedTargetTimer;                     ///< ends the forced target (seconds)
    bool StartInSpawnState = true;                   ///< the state machine starts in Spawn (the spawner sets it)
    float WalkSpeeds[4] = {0.0f, 0.0f, 0.0f, 0.0f};  ///< forward speed with walk1, walk2, walk3, walk4
    TorvaneApi::INode* HelperNode = nullptr;         ///< the mesh's node under the unit's node, turned about y
    std::int32_t HandToHandMinDamage = 0;            ///< the template's unarmed damage, lowest
    std::int32_t HandToHandMaxDamage = 0;            ///< the template's unarmed damage, highest

protected:
    /// Fetches the enemy's animation table from the mesh (the kinds load their own).
    virtual void LoadAnimationSet(TorvaneApi::IMeshInstance& mesh);
    /// Where blood bursts and hit sounds start; the kinds use their head bone,
    /// which may throw (a mesh without it): the hit then skips its blood and sounds.
    virtual TorvaneMath::CVector3 GetBloodPosition();
    /// The growl effect type of the enemy's type name and the draw's bound.
    virtual void GetGrowlEffect(int& effectType, int& drawBound);
    /// The growl a hit draws from the enemy and the draw's bound: the common
    /// growl, 7 (the kinds growl their own).
    virtual void GetHitGrowlEffect(int& effectType, int& drawBound);
    /// The animation name the enemy binds to a slot of EEnemyAnimationSlot
    /// ("" leaves it empty): the enemy's own table; the kinds name theirs.
    virtual std::string GetSlotAnimationName(int slot) const;
    /// The elite weapon drop and the template's loot.
    virtual void DropLoot();
    /// Drops the weapon in the enemy's hands as a pickup item, by the
    /// template's "Drop_weapon" chance (50 without a template); the kinds
    /// that carry a weapon of their own call it from their death.
    void DropCarriedWeapon();

    /// The side across and along of the collision box (its height is the
    /// enemy's `Height`); the kinds set their own before entering the world.
    float CollisionBoxSide = 0.3f;

private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

    /// The wrapped mesh instance of the mesh component, or null.
    TorvaneApi::IMeshInstance* EnemyMesh() const;
    /// The running scene's camera face (SceneFace<ICameraScene>), cast once
    /// for the scene actor met last instead of on every AI update.
    ICameraScene* CameraScene();
    /// Adds the collision box to "World0"; nothing without physics or that world.
    void CreateCollisionBox();
    /// Takes the collision box out of "World0".
    void RemoveCollisionBox();
    /// Tells the spawner once that the enemy goes.
    void TellSpawner();
    /// Takes the graphics objects and components of the previous template down (EnemyUnitTemplate.cpp).
    void RemoveTemplateGraphics();
    /// Builds node, helper, mesh and components for the mesh and material;
    /// false (all undone) when a step fails (EnemyUnitTemplate.cpp).
    bool BuildTemplateGraphics(const std::string& mesh, const std::string& material);
    /// Draws the six colours from the template (EnemyUnitTemplate.cpp).
    void DrawTemplateColours();
    /// The death's sound, body and game event (EnemyUnitCombat.cpp).
    void PlayDeathSound();
    void ShowDeadBody();
    void DispatchKillEvent();

    const TorvaneApi::IActor* cameraSceneActor = nullptr; ///< the scene actor `cameraScene` was cast from, not owned
    const std::type_info* cameraSceneType = nullptr;      ///< that actor's dynamic type then
    ICameraScene* cameraScene = nullptr;                  ///< its camera face then, or null
};

}

#endif
