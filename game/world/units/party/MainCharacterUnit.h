#ifndef ASHGRAVE_MAINCHARACTERUNIT_H
#define ASHGRAVE_MAINCHARACTERUNIT_H

// The unit the player controls ("MainCharacterUnit"), one per scene: a
// teammate with the player's own states, which the player's controller
// drives through the movement operations, a richer animation table,
// footstep sounds, a physics sphere that pushes against the world and that
// the unit follows, the low-health and low-stamina warnings, its own way of
// taking weapons from the inventory and its start-up equipment from the
// scene settings. It also carries the party's save record: its save side is
// registered with the game's save manager while it lives.
//
// The operations are split by theme: its life in the world, movement and
// sounds, hits and position here (MainCharacterUnit.cpp), its animation
// table, equipment, start set-up and the two warnings in
// MainCharacterEquipment.cpp, its save side in MainCharacterSave.cpp.
//
// Lifetimes: the sphere and the ragdoll box go at the leaving of the world
// and at the destruction, whichever comes first. The container and the
// teammate the player works on are held by name only as long as they live:
// the scene tells the player's unit of every actor leaving it
// (ForgetLinkedActor). The pooled effects belong to the scene's effect pool,
// which outlives every unit's update.

#include "game/base/ramps/EaseRamp.h"
#include "game/world/units/party/TeammateUnit.h"

#include <memory>
#include <string>

namespace TorvaneApi
{
class IDynamicShape;
class IMaterial;
class IOverlay;
}

namespace Ashgrave
{

class CEffect;
class CSoundEffect;
class CSerializableInterface;

/// The main character.
class CMainCharacterUnit : public CTeammateUnit
{
public:
    /// Pool type of the walking footsteps.
    static constexpr int kWalkingSoundEffect = 55;
    /// Pool type of the running footsteps.
    static constexpr int kRunningSoundEffect = 56;
    /// Pool type of the low-health warning.
    static constexpr int kLowHealthEffect = 57;
    /// Pool type of the low-stamina warning.
    static constexpr int kLowStaminaEffect = 58;
    /// The weapon type of the bare hands.
    static constexpr int kFistsWeaponType = 21;
    /// The overlay and the material of the low-health tint.
    static constexpr const char* kLowHealthOverlay = "Dedaro/LowHealth";

    /// The main character of that name, scripting object, type name and
    /// factory; its save side registers with the game's save manager.
    CMainCharacterUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                       const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// Takes the sphere and the ragdoll box out, leaves the save manager.
    ~CMainCharacterUnit() override;

    // --- overrides, in slot order ------------------------------------------------------

    /// The unit base's, then the main character's animation table, a
    /// cumulative skeleton and the blend masks (a "MeshInstance" only).
    void OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* collection) override;
    /// The blend masks go with the unit's own mesh; then the teammate's.
    void OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* collection) override;
    /// The teammate's, then the doctrines' frame, then the idle tick of the attack state while it is off.
    void Update(int elapsedMilliseconds) override;
    /// Places the scene's player, the sphere and the ragdoll box at the position.
    void Teleport(const TorvaneMath::CVector3& position) override;
    /// The AI unit's move, then, once the scene has its path grid, the fog
    /// of the maps lifts around the new place.
    void SetPosition(const TorvaneMath::CVector3& position) override;
    /// Not when overloaded; then the walking or running footsteps.
    void StartWalking(bool forward) override;
    /// Only when the unit may run; then the running footsteps.
    void StartRunning() override;
    /// Not when overloaded; then the footsteps of the pace.
    void StartStrafing(bool side) override;
    /// The unit base's; the walking footsteps go on while the Walk state moves.
    void StopStrafing() override;
    /// The unit base's; the walking footsteps go on while strafing.
    void StopWalking() override;
    /// The unit base's; the walking footsteps while walking or strafing, else silence.
    void StopRunning() override;
    /// The unit base's.
    void StopSprinting() override { CBaseUnit::StopSprinting(); }
    /// Weapons, sphere, lantern, footsteps, fists and the start set-up.
    void OnEnterWorld() override;
    /// Footsteps, lantern, sphere and box go, then the AI unit's.
    void OnLeaveWorld() override;
    /// The sphere and the box move first, then the AI unit's step.
    void MoveTo(const TorvaneMath::CVector3& position) override;
    /// The AI unit's death: no items dropped, no voice, no death effect.
    void Die(bool quiet) override { CAIUnit::Die(quiet); }
    /// Health at or below 0 while not down.
    bool IsDead() const override;
    /// Nothing: the player hears of a fainted unit otherwise.
    void OnUnitFainted(TorvaneApi::IActor*) override {}
    /// Down: every action stops, the Faint state, the lantern out.
    void Faint() override;
    /// Up again, Idle; health stays as it is.
    void Revive() override;
    /// Not while down; the teammate's, then a revival or scavenging breaks
    /// off and the player's controller reacts to the hit.
    void TakeHit(float damage, CWeapon* weapon, TorvaneApi::IActor* attacker, std::uint8_t kind,
                 const TorvaneMath::CVector3& direction) override;
    /// "human_mr1.mesh".
    std::string GetRagdollMeshName() override { return "human_mr1.mesh"; }
    /// The sphere and the box move to the actor, then the AI unit's.
    void MoveToActor(TorvaneApi::IActor* actor) override;
    /// The AI unit's, the lantern, tiredness and the two warnings, also while down.
    void UpdateAI(int elapsedMilliseconds) override;
    /// A main character planner, the unit's and initialised with it.
    void CreatePlanner() override;
    /// Nothing: the player steers the main character.
    void CreatePathFinder() override {}
    /// Nothing: the main character has no path finder.
    void DestroyPathFinder() override {}
    /// Nothing: the player heals the main character.
    void UpdateAutoHeal(int) override {}
    /// The low-stamina warning plays once for each fall below half.
    void UpdateLowStamina(int elapsedMilliseconds) override;
    /// The low-health tint and warning.
    void UpdateLowHealth(int elapsedMilliseconds);
    /// The low-health display in place of using kits: the player heals the main character.
    void AutoUseMedicalKit(int elapsedMilliseconds) override { UpdateLowHealth(elapsedMilliseconds); }
    /// The goons' hand table.
    void AttachWeaponToHand() override { AttachWeaponByTable(EHandTable::Goon); }
    /// Takes the item actor's weapon into the selected weapon slot and in
    /// hand; without `keepOld` an item already in the slot goes to the backpack.
    void EquipFromInventory(TorvaneApi::IActor* item, bool keepOld) override;
    /// Stops at the obstacle; both footsteps stop.
    virtual void HitObstacle();
    /// The main character's states.
    bool InitilizeStates(Core::CLogicState* initial) override;

    // --- the scene's links --------------------------------------------------------------

    /// Forgets the scavenged container or the revived teammate that is the leaving actor.
    void ForgetLinkedActor(TorvaneApi::IActor* actor) override;
    /// The player lets go of what it works on: a revival or a scavenging in
    /// progress breaks off (its logic resets), both targets are forgotten
    /// and both reach distances go back to none.
    void BreakOffWork();
    /// Whether the player revives a teammate or scavenges a container.
    bool IsBusyWorking() const { return RevivedUnit != nullptr || ScavengedContainer != nullptr; }
    /// Both reach distances go back to none (-1): the scene does it each slice.
    void ResetReachDistances();

    // --- the save side ----------------------------------------------------------------

    /// The party save record through the save side's stream; false when it refused or failed.
    bool SerializeParty(CSerializableInterface& stream, bool load);
    /// The save side registered with the game's save manager, or null.
    CSerializableInterface* GetSaveSide() const { return SaveSide.get(); }

    // --- serum kept at a locker (LockerSerum.cpp) ------------------------------------

    /// At a locker only: opens "PopupDepositSerum" for depositing the
    /// player's serum, or withdrawing the locker's with `SerumWithdrawMode`;
    /// elsewhere only the popups close.
    void ShowSerumTransferPopup();
    /// At a locker only: moves the amount typed in "DepositSerumEdit", at
    /// most what the giving side holds (a negative or unreadable amount moves nothing).
    void ConfirmSerumTransfer();

    bool SerumWithdrawMode = false;                 ///< the serum popup withdraws from the locker, else deposits

    // --- the data model, in declaration order ---------------------------------------------

    CSoundEffect* WalkingSound = nullptr;           ///< pooled "EffectCharacterWalkingSound", not owned
    CSoundEffect* RunningSound = nullptr;           ///< pooled "EffectCharacterRunningSound", not owned
    TorvaneApi::IActor* ScavengedContainer = nullptr;   ///< the container the player scavenges, not owned
    CBaseUnit* RevivedUnit = nullptr;               ///< the downed teammate the player revives, not owned
    float ScavengeDistance = -1.0f;                 ///< the container's reach distance; -1 none recorded
    float ReviveDistance = -1.0f;                   ///< the teammate's reach distance; -1 none recorded
    CEffect* LowStaminaEffect = nullptr;            ///< the playing low-stamina warning, not owned
    CEffect* LowHealthEffect = nullptr;             ///< the playing low-health warning, not owned
    CEaseRamp LowHealthFade;                        ///< the low-health tint's fade

protected:
    /// The main character's animation table.
    STeammateAnimationTable GetAnimationTable() const override;

private:
    /// Adds the sphere (and the ragdoll box when asked) to "World0".
    void CreateSphere();
    /// Takes the sphere and the ragdoll box out of "World0"; the world may have gone first.
    void RemoveSphere();
    /// The body of the sphere, or null.
    TorvaneApi::IDynamicShape* SphereBody() const;
    /// The sphere's body and geometry, and the ragdoll box, at the position.
    void PlaceShapes(const TorvaneMath::CVector3& position);
    /// Whether both footstep sounds exist.
    bool HasFootsteps() const { return WalkingSound != nullptr && RunningSound != nullptr; }
    /// Whether the current encumbrance is more than twice the maximum.
    bool IsOverloaded() const;
    /// The start set-up of the scene's settings entry (or the bat).
    void ApplySceneStart();
    /// The game mode's rules, the HUD's name, the starting pickups, the HUD's panels.
    void ApplyGameModeStart();
    /// The hand throwers onto the left and the right hand.
    void CreateMainCharacterHandWeapons();

    std::unique_ptr<CSerializableInterface> SaveSide;   ///< registered with the game's save manager
    bool LowHealthLooked = false;                       ///< the overlay and the material were looked up
    TorvaneApi::IOverlay* LowHealthOverlay = nullptr;   ///< the graphics module owns it
    TorvaneApi::IMaterial* LowHealthMaterial = nullptr; ///< the graphics module owns it
};

/// The main character's save side: a savable object whose chunk is the
/// party save record of `unit` (MainCharacterSave.cpp).
std::unique_ptr<CSerializableInterface> MakeMainCharacterSaveSide(CMainCharacterUnit& unit);

}

#endif
