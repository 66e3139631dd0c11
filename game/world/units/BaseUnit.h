#ifndef ASHGRAVE_BASEUNIT_H
#define ASHGRAVE_BASEUNIT_H

// The base of every creature and crewed machine in a scene: dedaros, the
// main character, teammates, goons, NPCs, vehicles, the defend area and the
// explosive and pickable map objects. A unit is a game actor that holds its
// role-playing record by value, its weapons, lantern, marker billboards and
// its state machine, and offers one virtual operation for every action that
// controllers, planners and states ask of a unit. The base arms, disarms
// and switches the unit's states; the states do the moving.
//
// The operations are split by theme over BaseUnit*.cpp: the actor side and
// properties here, the actions in BaseUnitActions.cpp, health, hits, death
// and retargeting in BaseUnitHealth.cpp, the role-playing checks and weapon
// figures in BaseUnitChecks.cpp, what reaches the weapons, lantern and
// graphics in BaseUnitParts.cpp.

#include "game/world/ai/AIPlanner.h"
#include "game/base/console/CommandExecutor.h"
#include "game/base/ramps/EaseRamp.h"
#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/world/units/UnitAmmunition.h"
#include "game/world/units/Weapon.h"

#include "logic/Actor.h"

#include <TorvaneMath/Vector3.h>
#include <TorvaneMath/Vector4.h>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace TorvaneApi
{
class IBillboardSet;
class IMeshInstance;
class INode;
class IPhysicsInterface;
class IWorld;
}

namespace Core
{
class CPropertiesCollection;
}

namespace Ashgrave
{

class CBaseUnitState;
class CItemStats;
class CLantern;
class IUnitScene;

/// A part the unit owns whose class the unit base knows only by name:
/// whoever makes one hands over how to delete it.
template <class T>
using TOwnedPart = std::unique_ptr<T, std::function<void(T*)>>;

/// What the role-playing checks read of the weapon in a unit's hands.
struct SHeldWeapon
{
    bool held = false;                                ///< the unit holds a weapon
    int attackType = 0;                               ///< 0 unarmed, 1 melee, 2 ranged, 3 area
    int weaponType = 0;                               ///< the weapon type number
    Core::CPropertiesCollection* itemTemplate = nullptr; ///< its item template, or null
    const CItemStats* effects = nullptr;              ///< its item's stats, or null
};

/// A unit's footprint on the path grid and its height.
struct SUnitBounds
{
    float width = -1.0f;  ///< across
    float height = -1.0f; ///< up
    float depth = -1.0f;  ///< along
};

/// The unit base ("BaseUnit").
class CBaseUnit : public Axilane::CActor, public CCommandExecutor, public IRpgUnit
{
public:
    /// A unit of that name, scripting object, type name and factory, with
    /// the data model's starting values and its property rows.
    CBaseUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
              const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// Releases the states still held and the parts the unit owns.
    ~CBaseUnit() override;

    /// The unit base's rows after the actor's: nine speeds and camera
    /// distances, and "Active".
    static const Core::CPropertyTable& ClassProperties();

    // --- queries (BaseUnitActions.cpp) -----------------------------------------

    /// None of throw grenade, throw flare, rotate, walk, strafe, sprint, run and attack is armed.
    bool CanGoIdle() const;
    /// CanGoIdle without the rotate state.
    bool CanGoIdleIgnoringRotation() const;
    /// None of throw grenade, throw flare, sprint, run and attack is armed.
    bool CanStartCarrying() const;
    /// Not overloaded, stamina left, carrying nothing, running allowed.
    bool CanRun();
    /// CanRun without the running permission.
    bool CanSprint();
    /// The sprint state exists and is armed.
    bool IsSprinting() const;
    /// The run state exists and is armed.
    bool IsInRunState() const;
    /// The walk state exists and is moving.
    bool IsWalking() const;
    /// Walking forward, or running or sprinting.
    bool IsMovingForward() const;
    /// The spawn state exists, is armed and is current (skipped by searches and AI).
    bool IsSpawning() const;
    /// Not invisible.
    bool HasNormalLook() const;
    /// Whether the unit carries an actor.
    bool IsCarrying() const { return CarriedActor != nullptr; }
    /// Takes the unit a pickable-unit container holds onto the unit's back;
    /// the container keeps it when the unit carries something already or
    /// cannot start carrying, and for any other actor nothing happens.
    void TakeFromContainer(TorvaneApi::IActor* container);
    /// One Info line in the game log the first time a partner the game does
    /// not have (inventory, scene, weapon kinds...) is reached; the caller
    /// then does without it.
    static void NoteAbsent(const std::string& partner);

    // --- moving (BaseUnitActions.cpp): what the moving states do each update --------

    /// Moves the unit along its facing by speed x elapsed time (a negative speed backs it).
    void StepForward(float speed, int elapsedMilliseconds);
    /// Moves the unit to its right by speed x elapsed time (a negative speed: left).
    void StepSideways(float speed, int elapsedMilliseconds);
    /// Turns the unit about the vertical, to its left for a positive rate (radians per second).
    void Turn(float radiansPerSecond, int elapsedMilliseconds);
    /// StepForward for a mover that has the unit's position (`from`) and its
    /// facing at hand, so that the step reads neither again.
    void StepAlong(const TorvaneMath::CVector3& from, const TorvaneMath::CVector3& facing, float speed,
                   int elapsedMilliseconds);
    /// Turns the unit by `turn`, a rotation about the vertical (Turn's, made by
    /// the caller); `facing`, the unit's facing before, becomes its facing after.
    void TurnBy(const TorvaneMath::CQuaternion& turn, TorvaneMath::CVector3& facing);
    /// Adds run and sprint states to the base states, for the unit kinds of
    /// the full movement set (only they stop walking by StopWalking).
    void AddRunAndSprintStates();

    // --- the lantern switches (BaseUnitParts.cpp) ----------------------------------

    /// Shows the lantern's light; nothing without a lantern.
    void SwitchLanternOn();
    /// Hides the lantern's light; nothing without a lantern.
    void SwitchLanternOff();
    /// Whether the lantern's light is on; false without a lantern.
    bool IsLanternOn() const;

    /// The type of the game event a picked-up pickable unit dispatches ("Pickup teammate").
    static constexpr int kPickupTeammateEvent = 33;

    // --- looks and markers (BaseUnitParts.cpp) ----------------------------------

    /// The name of the mesh skeleton's last bone, or "".
    std::string GetLastBoneName();
    /// Sets the material of the whole mesh.
    void SetMeshMaterial(const std::string& name);
    /// Removes the static shape of that name from the physics world
    /// "World0" under the physics section; nothing when the physics module or
    /// the world has gone (the world takes its shapes with it).
    static void RemoveStaticShapeFromWorld(const std::string& name);
    /// The same for a dynamic shape (a body and its geometries).
    static void RemoveDynamicShapeFromWorld(const std::string& name);
    /// Runs `build` with the physics module and its world "World0", under
    /// the physics section (the physics step walks the world's shapes on its
    /// own thread). Without the module, `absent` is noted once; without the
    /// world nothing is built; a refusal on the way ends the building with
    /// one Warning, `without` and the reason.
    static void BuildInWorld0(const std::string& absent, const std::string& without,
                              const std::function<void(TorvaneApi::IPhysicsInterface&, TorvaneApi::IWorld&)>& build);
    /// Sets a custom shader parameter on every sub-mesh, in order.
    void SetSubMeshCustomParameter(short index, const TorvaneMath::CVector4& value);
    /// Sets the colour packed in the text (red in the low byte, alpha 1; a
    /// text that is no number is black) as custom shader parameter `index`
    /// of every sub-mesh: the clothing and skin colour properties.
    void SetSubMeshColour(short index, const std::string& packedText);
    /// Steps back from an obstacle (the movement rules).
    void StopAtObstacle();
    /// Resumes after an obstacle (the movement rules).
    void ResumeAfterObstacle();
    /// Shows or hides the attention marker, when it exists.
    void ShowAttentionMarker(bool show);
    /// Shows or hides the new-quest marker, when it exists.
    void ShowNewQuestMarker(bool show);
    /// Shows or hides the quest-reward marker, when it exists.
    void ShowQuestRewardMarker(bool show);
    /// Makes the three marker billboards (the movement rules).
    void CreateMarkerBillboards();
    /// Removes the three marker billboards (the movement rules).
    void DestroyMarkerBillboards();

    // --- type tables (BaseUnitHealth.cpp) ---------------------------------------

    /// The footprint and height of a unit type; (-1, -1, -1) for another name.
    static SUnitBounds GetUnitBoundsByType(const std::string& typeName);
    /// Appends the enemy type names, and "GoonUnit" when goons are enemies.
    static void AddEnemyTypeNames(std::list<std::string>& names);
    /// Appends the friendly type names, and "GoonUnit" unless goons are enemies.
    static void AddFriendlyTypeNames(std::list<std::string>& names);
    /// The friendly type names in AddFriendlyTypeNames' order, kept once for
    /// each side the goons take: a search of every re-plan builds no list.
    static const std::vector<std::string>& GetFriendlyTypeNames();
    /// Whether the type name is one of the enemy units' (the dedaros'; goons not).
    static bool IsEnemyTypeName(const std::string& typeName);

    // --- role-playing checks and weapon figures (BaseUnitChecks.cpp) ------------

    /// Whether a doctrine requirement (kind, subject, value texts) is met.
    bool CheckRequirement(const std::string& kind, const std::string& subject, const std::string& value);
    /// Whether a doctrine activation condition (kind, subject, value texts) holds.
    bool CheckActivationCondition(const std::string& kind, const std::string& subject, const std::string& value);
    /// The damage per second of a weapon template with an item's effects in
    /// this unit's hands, and its damage range with and without the unit.
    float ComputeWeaponStatistics(Core::CPropertiesCollection& weaponTemplate, const CItemStats& effects,
                                  float& minimumDamage, float& maximumDamage, float& baseMinimumDamage,
                                  float& baseMaximumDamage);
    /// The unit's attack rating with its current weapon.
    float ComputeAttackRating();

    // --- actor overrides (BaseUnit.cpp) -------------------------------------------

    /// Shows or hides the mesh and the current weapon; hiding puts the lantern out.
    void SetVisible(bool visible) override;
    /// The node's position, kept in the actor's position.
    TorvaneMath::CVector3& GetPosition() override;
    /// Scales the node, then the actor.
    void SetScale(const TorvaneMath::CVector3& scale) override;
    /// The node's forward direction (its orientation applied to -Z), kept in the actor's direction.
    TorvaneMath::CVector3& GetDirection() override;
    /// Turns the actor, then the node.
    void SetDirection(const TorvaneMath::CVector3& direction) override;
    /// Keeps a "Node" component and a "MeshInstance" component.
    void OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* components) override;
    /// Lets go of the kept node or mesh component.
    void OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* components) override;
    /// The actor's update, the states' (they move the unit), the weapons',
    /// invisibility and the carried actor.
    void Update(int elapsedMilliseconds) override;
    /// An Error message when no node component is attached.
    void GetDiagnostics(std::list<TorvaneApi::CComponentMessage>& messages) override;
    /// Builds the base unit states (the argument is ignored).
    bool InitilizeStates(Core::CLogicState* initial) override;

    // --- IRpgUnit ------------------------------------------------------------------

    /// The name the unit shows (`DisplayName`), not its actor name.
    std::string GetUnitName() const override;
    /// The unit's type name.
    std::string GetTypeName() const override;
    /// Not able to faint and no health left.
    bool IsDead() const override;
    /// Fainted (`Down`) or dead with the death handled.
    bool IsDown() const override { return Down || DeathHandled; }
    /// The weapon in the unit's hands (its role-playing record to the rules), or null.
    CWeapon* GetCurrentWeapon() const override { return CurrentWeapon.get(); }
    /// The unit's role-playing record.
    CUnitRpgManager& GetRpgRecord() override { return RpgRecord; }
    /// Adds items of a template to the inventory, which the game lacks: a note, false.
    bool AddItemsByTemplate(const std::string& templateName, int count) override;
    /// Removes items of a template from the inventory, which the game lacks: a note, 0.
    int RemoveItemsByTemplate(const std::string& templateName, int count) override;
    /// Zeroes the bonus of every ammunition store.
    void ResetAmmoLimitBonuses() override;
    /// Raises a store's bonus by a percentage of its maximum.
    void AddAmmoLimitBonus(int kind, float percent) override;

    // --- the unit's operations, in slot order ---------------------------------------

    /// 1. Sets `Active`.
    virtual void SetActive(bool active);
    /// The quests take the unit out of the story or bring it back: stores
    /// `Valid` and hides or shows the unit; an NPC taken out also drops its
    /// quest markers.
    void SetValid(bool valid);
    /// 2. Moves the unit to a position.
    virtual void Teleport(const TorvaneMath::CVector3& position);
    /// 3. Starts turning (the movement rules).
    virtual void StartRotating(bool direction, float amount);
    /// 4. Starts walking (the movement rules).
    virtual void StartWalking(bool forward);
    /// 5. Starts running (the movement rules).
    virtual void StartRunning();
    /// 6. Starts sprinting (the movement rules).
    virtual void StartSprinting();
    /// 7. Starts strafing (the movement rules).
    virtual void StartStrafing(bool side);
    /// 8. Stops turning (the movement rules).
    virtual void StopRotating();
    /// 9. Stops strafing (the movement rules).
    virtual void StopStrafing();
    /// 10. Stops walking (the movement rules).
    virtual void StopWalking();
    /// 11. Running gives way to walking.
    virtual void StopRunning();
    /// 12. Sprinting gives way to walking.
    virtual void StopSprinting();
    /// 13. Arms the attack, unless carrying or sprinting.
    virtual void StartAttack();
    /// 14. Disarms the attack; idle when nothing else runs.
    virtual void StopAttack();
    /// The unit an attack without a chosen target goes at: the nearest
    /// other unit standing within `reach` metres ahead (within the aiming
    /// cone about the unit's facing), or null.
    CBaseUnit* FindTargetAhead(float reach);
    /// 15. A vehicle with a gun starts firing; nothing here.
    virtual void StartVehicleFire();
    /// 16. A vehicle with a gun stops firing; nothing here.
    virtual void StopVehicleFire();
    /// 17. Starts a grenade throw (the movement rules).
    virtual void StartThrowingGrenade();
    /// 18. Ends a grenade throw (the movement rules).
    virtual void StopThrowingGrenade();
    /// 19. Starts a flare throw (the movement rules).
    virtual void StartThrowingFlare();
    /// 20. Ends a flare throw (the movement rules).
    virtual void StopThrowingFlare();
    /// 21. Starts planting a mine (the movement rules).
    virtual void StartPlantingMine();
    /// 22. Ends planting a mine (the movement rules).
    virtual void StopPlantingMine();
    /// 23. Walks to a vehicle to enter it.
    virtual void EnterVehicle(CBaseUnit* vehicle);
    /// 24. Leaves the vehicle when there is a free spot beside it.
    virtual void LeaveVehicle();
    /// 25. Shows the radio billboard (the movement rules).
    virtual void StartRadioTalk();
    /// 26. Hides the radio billboard (the movement rules).
    virtual void StopRadioTalk();
    /// 27. Arms the carry state.
    virtual void StartCarrying();
    /// 28. Disarms the carry state.
    virtual void StopCarrying();
    /// 29. Takes a seat in the vehicle when one is free.
    virtual void BoardVehicle(CBaseUnit* vehicle);
    /// 30. Gets out at a free place beside the vehicle, seen again; without
    /// one (or without a path grid) the unit stays seated.
    virtual void GetOutOfVehicle();
    /// 31. Stops every action, dropping the carried actor when asked.
    virtual void StopAllActions(bool dropCarried);
    /// 32. Frees the path grid cells; nothing here.
    virtual void ReleaseGridCells();
    /// 33. Takes the path grid cells; nothing here.
    virtual void OccupyGridCells();
    /// 34. The unit is placed in the scene: states, markers, own material.
    virtual void OnEnterWorld();
    /// 35. The unit leaves the scene: markers, weapons and states go.
    virtual void OnLeaveWorld();
    /// 36. One movement step to a position.
    virtual void MoveTo(const TorvaneMath::CVector3& position);
    /// 37. Another unit died: the weapon and the states let go of it.
    virtual void OnUnitDied(TorvaneApi::IActor* actor);
    /// 38. The unit dies: a blood decal, and the death is handled.
    virtual void Die(bool quiet);
    /// 40. Whether Die ran.
    virtual bool IsDeathHandled();
    /// 41. An AI event; nothing here.
    virtual void OnAIEvent(int value);
    /// 42. Able to faint, not down yet, and no health left.
    virtual bool ShouldFaint();
    /// 43. Another unit fainted: the weapon and the states let go of it.
    virtual void OnUnitFainted(TorvaneApi::IActor* actor);
    /// 44. The unit goes down.
    virtual void Faint();
    /// 45. The unit gets up with full health.
    virtual void Revive();
    /// 46. A hit: its direction and kind are kept, the damage taken from health.
    virtual void TakeHit(float damage, CWeapon* weapon, TorvaneApi::IActor* attacker, std::uint8_t kind,
                         const TorvaneMath::CVector3& direction);
    /// 47. Takes a weapon item in hand (the movement rules).
    virtual void EquipWeaponItem(TorvaneApi::IActor* item);
    /// 48. The pickup state forgets an item another unit took.
    virtual void ForgetPickupTarget(TorvaneApi::IActor* item);
    /// 49. Makes a weapon of a type (the movement rules).
    virtual void CreateWeapon(TorvaneApi::IActor* item, int weaponType, const std::string& templateName, bool flag,
                              const std::string& text);
    /// 50. Drops the current weapon (the movement rules).
    virtual void DropWeapon(bool fists);
    /// 51. Destroys every weapon (the movement rules).
    virtual void DestroyWeapons();
    /// 52. Picks an actor up (the movement rules).
    virtual void CarryActor(TorvaneApi::IActor* actor);
    /// 53. Puts the carried actor down (the movement rules).
    virtual void DropCarriedActor();
    /// 54. The carried actor follows the unit.
    virtual void UpdateCarriedActor(int elapsedMilliseconds);
    /// 55. A pickable-unit container of the unit's role takes the unit.
    virtual void PairWithContainer(CBaseUnit* unit, TorvaneApi::IActor* container);
    /// 56. Uses a pickable-unit container (its Use); any other actor: nothing.
    virtual void UseContainer(TorvaneApi::IActor* container);
    /// 57. An AI unit made its path finder; nothing here.
    virtual void OnPathFinderCreated(int value);
    /// 58. The moving and attacking states aim at an actor.
    virtual void SetTargetActor(TorvaneApi::IActor* actor);
    /// 59. Scales the walking and running speeds (and above 1 the hit angle).
    virtual void ScaleSpeed(float factor);
    /// 60. Binds the role-playing record to this unit.
    virtual void BindRpgRecord();
    /// 61. The ragdoll mesh's name; "" here.
    virtual std::string GetRagdollMeshName();
    /// 62. Makes the lantern (the movement rules).
    virtual void CreateLantern();
    /// 63. Removes the lantern (the movement rules).
    virtual void DestroyLantern();
    /// 64. Whether the unit is a map object; false here.
    virtual bool IsMapObject();
    /// 65. Turns the invisibility look on or off (the movement rules).
    virtual void SetInvisible(bool visible);
    /// 66. Runs the invisibility look (the movement rules).
    virtual void UpdateInvisibility(int elapsedMilliseconds);
    /// 67. Shows the sense area; nothing here.
    virtual void ShowSenseArea(bool show);

    // --- the data model, in declaration order ------------------------------------------

    CUnitRpgManager RpgRecord;                        ///< the unit's role-playing record
    TorvaneApi::IComponent* NodeComponent = nullptr;  ///< the attached "Node" component, not owned
    TorvaneApi::IComponent* MeshComponent = nullptr;  ///< the attached "MeshInstance" component, not owned
    std::unique_ptr<CWeapon> CurrentWeapon;           ///< the weapon in the unit's hands
    TOwnedPart<CWeaponGrenadeThrower> GrenadeThrower; ///< weapon type 5
    TOwnedPart<CWeaponFlareThrower> FlareThrower;     ///< weapon type 9
    TOwnedPart<CWeaponMinePlanter> MinePlanter;       ///< weapon type 11
    TorvaneMath::CVector3 HitDirection;               ///< direction of the last hit
    float RotationSpeed = 5.0f;                       ///< "RotationSpeed"
    float ForwardMovementSpeed = 5.0f;                ///< "ForwardMovementSpeed"
    float BackwardMovementSpeed = 2.0f;               ///< "BackwardMovementSpeed"
    float SidewaysMovementSpeed = 2.0f;               ///< "SidewaysMovementSpeed"
    float RunningSpeed = 10.0f;                       ///< "RunningSpeed"
    float SprintingSpeed = 14.0f;                     ///< "SprintingSpeed"
    float CameraHeight = 15.0f;                       ///< "CameraHeight"
    float CameraBehindDistance = 5.0f;                ///< "CameraBehindDistance"
    float CameraHorizontalDistance = 0.0f;            ///< "CameraHorizontalDistance"
    std::int32_t Faction = 0;                         ///< 0 the party's side, else hostile
    CEaseRamp MovementRamp;                           ///< the movement states' timer
    TorvaneApi::IActor* RagdollEffect = nullptr;      ///< the death effect from the scene's pool, not owned
    float HitAngle = 0.0f;                            ///< angular size as a target, degrees
    std::uint8_t LastHitKind = 0;                     ///< the kind of the last hit
    float AttackPriority = 1.0f;                      ///< sort key of ranked unit searches
    bool DeathHandled = false;                        ///< set by Die
    bool Down = false;                                ///< fainted
    bool CanFaint = false;                            ///< faints instead of dying
    bool QuietRevive = false;                         ///< the next faint is quiet (a loaded party)
    bool Active = true;                               ///< inactive units are skipped by range queries
    bool Invisible = false;                           ///< the invisibility look is on
    CEaseRamp InvisibilityTimer;                      ///< runs while invisible
    std::string OwnMaterial;                          ///< sub-mesh 0's material when entering the world
    CBaseUnitState* MovementState = nullptr;          ///< the unit's states, owned by the state machine
    CBaseUnitState* IdleState = nullptr;              ///< idle
    CBaseUnitState* WalkState = nullptr;              ///< walk (moving, forward)
    CBaseUnitState* RunState = nullptr;               ///< run
    CBaseUnitState* SprintState = nullptr;            ///< sprint
    CBaseUnitState* StrafeState = nullptr;            ///< strafe (moving, side)
    CBaseUnitState* RotateState = nullptr;            ///< rotate (moving, direction, amount)
    CBaseUnitState* AttackState = nullptr;            ///< attack
    CBaseUnitState* HitObstacleState = nullptr;       ///< hit obstacle (resume mode and direction)
    CBaseUnitState* TakeHitState = nullptr;           ///< take hit
    CBaseUnitState* PickupItemState = nullptr;        ///< pickup item (its target)
    CBaseUnitState* ThrowGrenadeState = nullptr;      ///< throw grenade
    CBaseUnitState* ThrowFlareState = nullptr;        ///< throw flare
    CBaseUnitState* PlantMineState = nullptr;         ///< plant mine
    CBaseUnitState* EnterVehicleState = nullptr;      ///< enter vehicle (its vehicle)
    CBaseUnitState* LeaveVehicleState = nullptr;      ///< leave vehicle
    CBaseUnitState* SpawnState = nullptr;             ///< spawn
    CBaseUnitState* CarryTeammateState = nullptr;     ///< carry teammate
    CBaseUnitState* TauntState = nullptr;             ///< taunt
    CBaseUnitState* FaintState = nullptr;             ///< faint
    bool RadioTalking = false;                        ///< the radio billboard is shown
    TorvaneApi::IBillboardSet* RadioBillboard = nullptr; ///< the "TalkToRadio" billboard
    float FootprintWidth = 0.5f;                      ///< across, on the path grid
    float FootprintDepth = 0.5f;                      ///< along, on the path grid
    float Height = 1.8f;                              ///< the unit's height
    bool Invulnerable = false;                        ///< hits do no damage
    bool NoFatigue = false;                           ///< stamina is never lowered
    std::uint8_t BurningLevel = 0;                    ///< fires burning on the unit
    CBaseUnit* Vehicle = nullptr;                     ///< the vehicle the unit sits in, not owned
    TOwnedPart<CLantern> Lantern;                     ///< the unit's lantern
    CEaseRamp LanternCheckTimer;                      ///< one-second lantern check period
    float LanternDistance = 15.0f;                    ///< lantern off beyond this distance from the player
    CUnitAmmunition Ammunition;                       ///< the nine ammunition stores
    TorvaneApi::IActor* CarriedActor = nullptr;       ///< the actor being carried, not owned
    TorvaneApi::IBillboardSet* AttentionMarker = nullptr;   ///< marker billboard
    TorvaneApi::IBillboardSet* NewQuestMarker = nullptr;    ///< marker billboard
    TorvaneApi::IBillboardSet* QuestRewardMarker = nullptr; ///< marker billboard
    std::string DisplayName;                          ///< the name the unit shows
    std::string DisplayAlias;                         ///< the alias the unit shows
    bool RunAllowed = true;                           ///< StartRunning needs it
    bool TeammatesControl = true;                     ///< the quests let the player command the teammates
    bool Valid = true;                                ///< the quests keep the unit in the story (SetValid)
    std::int32_t LastPlayerHitWeaponType = 0;         ///< weapon type of the main character's last hit on it
    // The party doctrines' percentages on a teammate, summed anew at every rebuild of the doctrines.
    float TeammateDamageBonus = 0.0f;                 ///< "Increase teammates damage(%)"
    float TeammateSpeedBonus = 0.0f;                  ///< "Increase teammates walk/run speed(%)"
    float TeammateAttackSpeedBonus = 0.0f;            ///< "Increase teammates attack speed(%)"
    float TeammateRangeBonus = 0.0f;                  ///< "Increase teammates weapon range(%)"

    // --- services: what the scene's services ask of a unit ----------------------------

    /// A copy of the name the unit shows (the target panel's).
    std::string GetDisplayName() const { return DisplayName; }
    /// The unit's AI planner, which holds the party order the unit follows.
    CAIPlanner& GetAIPlanner() { return AIPlanner; }
    /// Sets the material of the unit's invisibility look (the scene calls it
    /// on the units that are invisible when the post-process details change).
    virtual void SetInvisibleMaterial(const std::string& material) { SetMeshMaterial(material); }
    /// An actor leaves the scene: a unit that keeps a link to it lets go.
    /// The scene calls it on its player's unit; nothing here.
    virtual void ForgetLinkedActor(TorvaneApi::IActor* actor) { (void)actor; }

    CAIPlanner AIPlanner;                             ///< the slot of the unit's current AI order

    // --- bench: what the scene's packed copies and its reaper rely on (BaseUnitHealth.cpp)
    // The scene keeps copies of the units' positions and rests its reaper
    // while nothing can have changed; the journal of moves and the count of
    // changes tell it when to look again. TakeHit, Faint, Revive and Die
    // count their changes, and every change of a Health attribute counts
    // itself (CRPGAttribute); whatever else changes what ShouldFaint or
    // IsDead answer (`CanFaint` or `Down` written directly, a class answering
    // them by rules of its own) calls NoteFaintOrDeathChange.

    /// Moves the actor and notes the unit in the journal of moves.
    void SetPosition(const TorvaneMath::CVector3& position) override;
    /// The units moved through SetPosition since the journal last began, in
    /// order (once per move; the unit may have been destroyed since).
    static const std::vector<CBaseUnit*>& GetMovedUnits() { return MovedUnits; }
    /// How many times the journal began again (it keeps a few thousand moves):
    /// a reader of an earlier round reads every position again.
    static std::uint64_t GetMovedUnitsRound() { return MovedUnitsRound; }
    /// Counts a change of what ShouldFaint or IsDead may answer, of any unit.
    static void NoteFaintOrDeathChange() { ++FaintOrDeathChanges; }
    /// How many such changes were counted.
    static std::uint64_t GetFaintOrDeathChanges() { return FaintOrDeathChanges + CRPGAttribute::GetHealthChanges(); }

protected:
    /// The weapon in hand as the checks read it; weapon kinds answer it.
    virtual SHeldWeapon GetHeldWeapon() const;
    /// Moves a body node that the scene did not make placeable to the
    /// unit's new place (a placeable one follows the actor by itself).
    void CarryBodyNode(const TorvaneMath::CVector3& where);
    /// The infection level of a party member (0 .. 100); 0 here.
    virtual int GetInfectionLevel() const;
    /// The running scene as units see it: the scene actor, or a stand-in
    /// that answers "none" and says so once.
    static IUnitScene& Scene();

private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

    // --- bench: the journal of moves and the count of changes
    static constexpr std::size_t kMovedUnitsKept = 4096;
    inline static std::vector<CBaseUnit*> MovedUnits;
    inline static std::uint64_t MovedUnitsRound = 0;
    inline static std::uint64_t FaintOrDeathChanges = 0;

    /// Whether the state exists and is armed.
    static bool Armed(const CBaseUnitState* state);
    /// Turn and TurnBy's turn of a unit with a body: the node's orientation
    /// turned, the actor's set to it, the node's too when it is not placed.
    void TurnNode(const TorvaneMath::CQuaternion& turn);
    /// Switches the state machine to the state (null: nothing).
    void SwitchTo(CBaseUnitState* state);
    /// Health, Stamina and Encumbrance of the record.
    CRPGAttribute* Attribute(int kind) const;
    /// The current weapon's update, visibility and notifications (BaseUnitParts.cpp).
    void UpdateWeapons(int elapsedMilliseconds);
    void ShowWeapon(bool visible);
    void TellWeaponUnitDied(TorvaneApi::IActor* actor);
    void TellWeaponUnitFainted(TorvaneApi::IActor* actor);
    /// Switches the lantern light (BaseUnitParts.cpp).
    void SwitchLantern(bool on);
    /// The states of the walk, run, sprint, strafe, rotate and attack kinds that aim at `actor` aim at the player's unit.
    void RetargetFrom(TorvaneApi::IActor* actor);
    /// The wrapped mesh instance of the mesh component, or null.
    TorvaneApi::IMeshInstance* Mesh() const;
    /// The material of a sub-mesh of the mesh, or "".
    std::string SubMeshMaterial(unsigned short index) const;
    /// Forgets the state pointers once the state machine released them.
    void ForgetStates();
    /// One step to a position through MoveTo, the body node following.
    void StepTo(const TorvaneMath::CVector3& target);
    /// Switches to the state when it exists and is not current.
    void SwitchToUnlessCurrent(CBaseUnitState* state);
    /// Tells the carry state that the carrier moves (true) or stopped.
    void NotifyCarrier(bool moving);
    /// The start of a throw or a plant with its state.
    void StartThrowing(CBaseUnitState* state);
    /// The end of a throw or a plant with its state; `askIdle`: idle only when nothing else runs.
    void StopThrowing(CBaseUnitState* state, bool askIdle);
    /// Makes one marker billboard set on the unit's node (BaseUnitParts.cpp).
    TorvaneApi::IBillboardSet* AddBillboard(const std::string& name, const std::string& material, float size,
                                            float height);
};

}

#endif
