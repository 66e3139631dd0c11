#ifndef ASHGRAVE_TEAMMATEUNIT_H
#define ASHGRAVE_TEAMMATEUNIT_H

// The party member ("TeammateUnit"): a human AI unit that follows the
// player, fights beside the main character, obeys orders, carries an
// inventory with three weapon slots and the hand-held throwers, goes down
// instead of dying in the story-like game modes and is revived by the
// player. It is the base of the goon and of the main character.
//
// What other parts of the party build for it (its states and planner, its
// appearance from the ally template) it asks through PartyPartners.h.
//
// The operations are split by theme: its life, properties, states and
// physics boxes here (TeammateUnit.cpp), its hits, going down and death in
// TeammateCombat.cpp, its condition and revival in TeammateCondition.cpp,
// its animation table and blend masks in
// TeammateAnimation.cpp, its weapons and inventory queries in
// TeammateWeapons.cpp.
//
// Lifetimes: the two physics boxes go at the leaving of the world and at
// the destruction, whichever comes first (the world may have gone already);
// the spawner is told once, at the release or at the destruction.

#include "game/world/actors/SceneCombatant.h"
#include "game/world/actors/SceneTeammate.h"
#include "game/world/ai/party/PartyUnit.h"
#include "game/world/spawners/SpawnedAlly.h"
#include "game/world/inventory/UnitInventory.h"
#include "game/base/ramps/EaseRamp.h"
#include "game/world/units/AIUnit.h"
#include "game/world/units/ScavengeLogic.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace TorvaneApi
{
class IAnimationState;
class IAnimationsCollection;
class IMeshInstance;
class INode;
class IRPGItemsTemplate;
class IStaticShape;
}

namespace Ashgrave
{

class CRPGAlliesTemplate;
class CRPGItemsTemplate;
class ITeammateSpawnerLink;

/// The animation slots of a teammate, the movement group first, then the
/// attack group, then the main character's carry slots.
enum ETeammateAnimation
{
    // movement group
    TEAMMATE_WALK,
    TEAMMATE_RUN_BACK,
    TEAMMATE_STRAFE_LEFT,
    TEAMMATE_STRAFE_RIGHT,
    TEAMMATE_RUN,
    TEAMMATE_IDLE1,
    TEAMMATE_DEATH,
    TEAMMATE_SPRINT,
    TEAMMATE_IDLE2,
    TEAMMATE_IDLE3,
    TEAMMATE_IDLE4,
    TEAMMATE_PUSHUP,
    TEAMMATE_SITUP,
    TEAMMATE_WALK_DIAGONAL1,
    TEAMMATE_WALK_DIAGONAL2,
    TEAMMATE_WALK_DIAGONAL3,
    TEAMMATE_WALK_DIAGONAL4,
    TEAMMATE_RUN_DIAGONAL1,
    TEAMMATE_RUN_DIAGONAL2,
    TEAMMATE_RUN_DIAGONAL3,
    TEAMMATE_RUN_DIAGONAL4,
    // attack group
    TEAMMATE_ATK_SWING,
    TEAMMATE_ATK_SWING2,
    TEAMMATE_ATK_SWING3,
    TEAMMATE_ATK_SWING4,
    TEAMMATE_ATK_KNIFE,
    TEAMMATE_ATK_GRENADE,
    TEAMMATE_ATK_PISTOL,
    TEAMMATE_ATK_RIFLE,
    TEAMMATE_BZK_ATK,
    TEAMMATE_ATK_KNIFE2,
    TEAMMATE_ATK_KNIFE3,
    TEAMMATE_ATK_KNIFE4,
    TEAMMATE_ATK1,
    TEAMMATE_ATK2,
    TEAMMATE_RADIO,
    TEAMMATE_CARRY,
    // neither group
    TEAMMATE_CARRY_EXTRA1,
    TEAMMATE_CARRY_EXTRA2,
    TEAMMATE_CARRY_EXTRA3,
    TEAMMATE_CARRY_EXTRA4,
    TEAMMATE_ANIMATION_SLOT_COUNT
};

/// The first slot of the attack group; the movement group lies before it.
constexpr int kTeammateAttackGroupFirst = TEAMMATE_ATK_SWING;
/// The slot after the attack group.
constexpr int kTeammateAttackGroupEnd = TEAMMATE_CARRY_EXTRA1;

/// What binding an animation state does with its loop flag.
enum class EAnimationLoop
{
    Keep,   ///< leaves the state's own flag
    On,     ///< loops
    Off     ///< plays once
};

/// One row of an animation table: the state of that name goes to the slot.
struct STeammateAnimationRow
{
    int slot;                   ///< ETeammateAnimation
    const char* name;           ///< null: only the speed factor, on the state the slot holds already
    EAnimationLoop loop;        ///< the loop flag
    float speedFactor;          ///< multiplies the state's own speed
    bool fallsBackOnSwing;      ///< a mesh without it gives the slot the "atk_swing" state
};

/// An animation table: its rows in binding order.
struct STeammateAnimationTable
{
    const STeammateAnimationRow* rows;
    std::size_t count;
};

/// A hand attachment: where on the right hand a weapon of a kind is held.
struct STeammateHandHold
{
    float position[3];      ///< x, y, z on the bone
    float orientation[4];   ///< quaternion x, y, z, w
};

/// Which right-hand table a unit holds its weapons by.
enum class EHandTable
{
    Teammate,   ///< teammates
    Goon        ///< goons (and the main character)
};

/// The hand attachment of a weapon kind in a table; false for a kind held
/// elsewhere (fists, throwers...).
bool TeammateHandHold(int weaponKind, STeammateHandHold& hold, EHandTable handTable = EHandTable::Teammate);

/// A teammate unit ("TeammateUnit").
class CTeammateUnit : public CAIUnit, public CScavengeLogic, public ISceneTeammate, public IPartyUnit,
                      public ISpawnedAlly, public ISceneCombatant
{
public:
    /// The voice kinds of the appearance set-up.
    static constexpr std::uint8_t kFemaleVoice = 6;
    /// The main character's voice (the goons use it).
    static constexpr std::uint8_t kMainCharacterVoice = 255;

    /// A teammate of that name, scripting object, type name and factory:
    /// the AI unit with the teammate's speeds, bounds of its type, its
    /// property rows and an inventory it owns.
    CTeammateUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                  const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// Takes its physics boxes out and tells its spawner, unless done already.
    ~CTeammateUnit() override;

    /// The AI unit's rows, then "Level", the six colours and "PlayerControlled".
    static const Core::CPropertyTable& ClassProperties();

    // --- properties ---------------------------------------------------------------

    /// Dresses the teammate from the ally template of that name (the party's appearance set-up).
    void ApplyTemplate(const std::string& templateName) override;
    /// The dialog goes back to the template's.
    void ResetDialog() { DialogText = "None"; }
    /// Takes the body down: the mesh instance, the nodes and their components.
    void RemoveBody();

    // --- IPartyUnit: what the party's planner and states ask ----------------------

    /// The unit itself.
    CAIUnit& GetPartyUnit() override { return *this; }
    /// "PlayerControlled".
    bool IsPlayerControlled() override { return PlayerControlled; }
    /// The animation of a slot (below) and the one of a name (the party states').
    using IPartyUnit::GetAnimation;

    // --- ISceneTeammate -------------------------------------------------------------

    /// The ally template (`Template`), or null; the attack rules read the same.
    Core::CPropertiesCollection* GetUnitTemplate() override;

    // --- ISceneCombatant: the party member's condition as the attack rules and the HUD read it

    /// `Infected`.
    bool IsInfected() const override { return Infected; }
    /// `Infection`.
    float GetInfection() const override { return Infection; }
    /// `Infection` rises by `amount`.
    void RaiseInfection(float amount) override { Infection += amount; }
    /// `TirednessTracked`: tiredness counts for this unit.
    bool IsTired() const override { return TirednessTracked; }
    /// `Tiredness`.
    float GetTiredness() const override { return Tiredness; }
    /// The player talks to the teammate (BeginConversation).
    void StartDialog() override;

    // --- talking (Conversation.cpp) --------------------------------------------------

    /// The player talks to the teammate: unless its dialog is "None", the
    /// quests hear of the talk and (when no quest reward is on screen) the
    /// dialog opens. A teammate never becomes the trade partner.
    void BeginConversation();

    // --- the spawner --------------------------------------------------------------------

    /// The spawner told of the unit's activity and release (null: none), not owned.
    void SetSpawner(ITeammateSpawnerLink* spawner) { Spawner = spawner; }

    // --- ISpawnedAlly: what the spawner that made it sets and its save record reads ---

    /// The spawner's teammate side (null: none).
    void SetSpawner(CAllySpawner* spawner) override;
    /// Whether the unit tells its spawner of its release.
    void SetRegisteredWithSpawner(bool registered) override { RegisteredWithSpawner = registered; }
    /// Whether entering the world makes the lantern.
    void SetUsesLantern(bool uses) override { UsesLantern = uses; }
    /// The lantern setting.
    bool GetUsesLantern() const override { return UsesLantern; }
    /// The active weapon slot's number (0: none).
    int GetActiveSlotNumber() override { return ActiveWeaponSlot; }
    /// The size of the inventory's list: 15 backpack items, 3 weapon slots, 20 trade records.
    int CountItems(EAllyItemList list) override;
    /// The record of the inventory item at the index; the empty record outside the list.
    void GetItem(EAllyItemList list, int index, SSavedItem& record) override;
    /// Gives the inventory item at the index the record's fields; nothing outside the list.
    void SetItem(EAllyItemList list, int index, const SSavedItem& record) override;
    /// Empties the inventory item at the index; nothing outside the list.
    void ClearItem(EAllyItemList list, int index) override;
    /// Makes the slot (1 .. 3) the active weapon slot: its weapon item
    /// equipped, else the fists in hand; nothing for another number.
    void SelectWeaponSlot(int slot) override;
    /// The inventory's auto-equip setting.
    bool GetAutoEquip() override { return Inventory.autoEquip; }
    /// Sets the inventory's auto-equip setting.
    void SetAutoEquip(bool autoEquip) override { Inventory.autoEquip = autoEquip; }
    /// The current dialog text ("None": the template's).
    std::string GetDialogText() override { return DialogText; }
    /// Sets the current dialog text.
    void SetDialogText(const std::string& text) override { DialogText = text; }
    /// The spawner, or null.
    ITeammateSpawnerLink* GetSpawner() const { return Spawner; }

    // --- overrides ------------------------------------------------------------------

    /// The unit base's, then the animation states of a "MeshInstance" component.
    void OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* collection) override;
    /// Lets go of the animation states of a "MeshInstance" component, then the unit base's.
    void OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* collection) override;
    /// The AI unit's; while down only the revive logic; the physics boxes
    /// follow the unit; the condition updates; the attention marker.
    void Update(int elapsedMilliseconds) override;
    /// Stores the flag, shows or hides the unit and tells the spawner.
    void SetActive(bool active) override;
    /// The AI unit's, then hand weapons, physics boxes, lantern, faint rule and medical timer.
    void OnEnterWorld() override;
    /// Both physics boxes go, the lantern goes, then the AI unit's.
    void OnLeaveWorld() override;
    /// The AI unit's, then the states' targets that are the dead unit are cleared.
    void OnUnitDied(TorvaneApi::IActor* actor) override;
    /// The AI unit's, then one piece of every item record and the weapon of
    /// every filled slot dropped, the death voice, the die effect and the game event.
    void Die(bool quiet) override;
    /// As OnUnitDied; for the unit itself the event "Teammate state down" (68).
    void OnUnitFainted(TorvaneApi::IActor* actor) override;
    /// The physics boxes are disabled, the AI unit's faint, the death voice.
    void Faint() override;
    /// The AI unit's revive, then the physics boxes are enabled.
    void Revive() override;
    /// The unit base's, then blood, the hurt voice, a body hit and a blood decal.
    void TakeHit(float damage, CWeapon* weapon, TorvaneApi::IActor* attacker, std::uint8_t kind,
                 const TorvaneMath::CVector3& direction) override;
    /// The unit base's; a weapon in hand goes to the right hand, is recorded
    /// in the first free weapon slot and slot 1 becomes active.
    void EquipWeaponItem(TorvaneApi::IActor* item) override;
    /// The target of the Walk, Run, Strafe, Rotate, Attack and HitObstacle states that exist.
    void SetTargetActor(TorvaneApi::IActor* actor) override;
    /// Binds the role-playing record to the unit and gives its attributes
    /// and skills the game's experience settings, then their feeds and gains.
    void BindRpgRecord() override;
    /// "human_m1.mesh".
    std::string GetRagdollMeshName() override;
    /// The Run state's destination, the attack disarmed, the Movement state.
    void GoTo(const TorvaneMath::CVector3& position) override;
    /// The AI unit's; then (not down) the condition, animation culling, lantern and ammunition.
    void UpdateAI(int elapsedMilliseconds) override;
    /// The teammate planner (PartyPartners), a standing hold order for a
    /// unit the player does not control, the story teammates' tuning.
    void CreatePlanner() override;
    /// The teammate states (PartyPartners); without them the unit base's.
    bool InitilizeStates(Core::CLogicState* initial) override;
    /// The spawner forgets the unit.
    void ReleaseApiObject() override;

    // --- condition and care (TeammateCondition.cpp), in slot order ---------------------

    /// Infection rises by 2 once per in-game hour while infected (checked every ten seconds).
    virtual void UpdateInfection(int elapsedMilliseconds);
    /// The automatic healer's timer (the healing itself is the inventory's).
    virtual void UpdateAutoHeal(int elapsedMilliseconds);
    /// Health rises by the regeneration's rate over its timer; the self-heal cooldown runs out.
    virtual void UpdateHealthRegeneration(int elapsedMilliseconds);
    /// Stamina rises by the regeneration's rate over its timer.
    virtual void UpdateStaminaRegeneration(int elapsedMilliseconds);
    /// Every ten seconds, below half health, a call for a medic by chance.
    virtual void UpdateMedicalAttentionCall(int elapsedMilliseconds);
    /// Tiredness grows outside and falls inside in bad weather, within 0 .. 100.
    virtual void UpdateTiredness(int elapsedMilliseconds);

    /// A serum shot: above 25 infection and with the cost in serum, the
    /// infection falls by 25 and the next shot costs one more; else nothing.
    void TreatInfection();
    /// The infection level (0 .. 100) the role-playing checks read.
    int GetInfectionLevel() const override;
    /// Starts a regeneration of health (or stamina) at that rate for `seconds`; not while one runs.
    void StartRegeneration(bool health, int rate, float seconds);

    // --- the revival by the player (CScavengeLogic) ------------------------------------

    /// Reviving done: the player's medical kit revives the unit, else it stays down; the logic resets.
    bool CheckComplete(std::int32_t elapsedMilliseconds) override;
    /// The player's unit in reach: the distance becomes the main character's
    /// revive distance when it records none or revives this unit; the HUD
    /// shows the body's state.
    void OnPlayerInRange(float distance) override;
    /// The player's unit out of reach: the HUD shows the body's state when
    /// the player revives this unit or nobody.
    void OnPlayerOutOfRange() override;
    /// Reviving marked complete; the HUD shows the body's state.
    void OnScavengeComplete() override;
    /// Back to out of reach; the HUD shows the body's state.
    void Reset() override;
    /// The HUD's body indicator shows this unit's scavenge state with that progress (0..1).
    void ShowBodyState(float progress) const;

    // --- animation and blend masks (TeammateAnimation.cpp), in slot order --------------

    /// The five weight arrays for the skeleton's bones and a mask on every
    /// bound state, then the full-body mask.
    virtual void CreateBlendMasks();
    /// The masks of every bound state and the five arrays go.
    virtual void DestroyBlendMasks();
    /// The movement array on the movement group, the attack array on the attack group.
    virtual void ApplySeparateBlendMasks();
    /// The lower body on the movement group, the upper body on the attack group.
    virtual void ApplySplitBodyBlendMasks();
    /// As ApplySeparateBlendMasks.
    virtual void ApplySeparateBlendMasksAlt();
    /// The full array on every bound state.
    virtual void ApplyFullBodyBlendMask();

    // --- more of the teammate's operations, in slot order ------------------------------

    /// Nothing for a teammate (the main character sounds its low stamina).
    virtual void UpdateLowStamina(int elapsedMilliseconds);
    /// The weapon in hand onto the right hand by its kind (TeammateWeapons.cpp).
    virtual void AttachWeaponToHand();
    /// Takes the item into the selected weapon slot and in hand (TeammateWeapons.cpp).
    virtual void EquipFromInventory(TorvaneApi::IActor* item, bool keepOld);
    /// The player starts reviving the unit, faster by the player's "Medical" skill (at most 75 %).
    virtual void StartRevive();
    /// Sets the inside-building flag.
    virtual void OnEnterBuilding() { InsideBuilding = true; }
    /// Clears the inside-building flag.
    virtual void OnLeaveBuilding() { InsideBuilding = false; }

    // --- weapon slots and inventory queries (TeammateWeapons.cpp) -----------------------

    /// The active weapon slot's record, or null when no slot is active.
    CInventoryItem* GetActiveWeaponSlot();
    /// The stats into the active slot's record; nothing without one.
    void SetActiveSlotItem(CItemStats stats);
    /// The active slot's current durability; nothing without one.
    void SetActiveSlotWear(int durability);
    /// The nine wear penalties of the stats into the active slot's; nothing without one.
    void SetActiveSlotBonuses(CItemStats stats);
    /// The slot's stats into the weapon in hand when it is the active slot; the active slot's record.
    CInventoryItem* SyncActiveWeaponStats(CInventoryItem* slot);
    /// Shows the equipment window's three weapon-slot pictures: the active
    /// slot's at alpha 1.0, the others at 0.35; nothing without a GUI.
    void RefreshWeaponSlotIcons();
    /// The repair price of the item: 0 without a template or undamaged.
    float GetItemTradeValue(const CInventoryItem& item);
    /// The count of the first record holding an item of that template name
    /// (at least 1), 0 when none does.
    int HasInventoryItem(const std::string& templateName);
    /// Removes up to that many items of the template name and their weight.
    void RemoveInventoryItems(const std::string& templateName, int count);
    /// The count of the first medical kit record (kind 7), 0 without one.
    int GetMedicalKitCount();
    /// The count of the first water record (kind 11), 0 without one.
    int GetWaterCount();

    // --- the inventory's items and window ---------------------------------------------

    /// Makes `count` items of the template for the unit: into the inventory
    /// (no weight charged unless the inventory counts it), or dropped at
    /// its feet without room; nothing for an unknown template.
    void AddItemByTemplate(const std::string& templateName, int count);
    /// AddItemByTemplate; false when no piece was placed or dropped.
    bool AddItemsByTemplate(const std::string& templateName, int count) override;
    /// Takes up to `count` pieces of the template name out of the inventory; how many went.
    int RemoveItemsByTemplate(const std::string& templateName, int count) override;
    /// Rewrites the inventory window from the unit (InventoryRefresh.cpp); nothing while scrapping.
    void RefreshInventoryWindow();
    /// Hides every popup of the inventory and trade windows (InventoryRefresh.cpp).
    void HideInventoryPopups();

    // --- the pending action and the item popups (PendingAction.cpp, InventoryPopups.cpp)

    /// Carries out the inventory's pending action, then clears it.
    void ConfirmPendingAction();
    /// Hides the inventory popups, undoes what the pending action prepared, then clears it.
    void CancelPendingAction();
    /// Asks before destroying the selected inventory record; nothing for
    /// no selection or an empty record.
    void AskDestroySelectedItem();
    /// The confirmed destruction: one piece off a stack, any other
    /// destroyable record emptied (a weapon scrapped for parts first).
    void DestroyPendingItem();
    /// The action popup of inventory record `index` (0 .. 14), which becomes the selected one.
    void ShowItemPopup(int index);
    /// The popup of weapon slot `slot` (2 or 3; any other number slot 1).
    void ShowWeaponSlotPopup(int slot);
    /// The popup that gives the selected record (or the last selected
    /// weapon slot's, `forWeaponSlot`) to another party member.
    void ShowTransferPopup(bool forWeaponSlot);
    /// The popup that equips the selected weapon.
    void ShowEquipWeaponPopup();

    bool TransferFromEquipment = false;   ///< the transfer popup is for the last selected weapon slot

    // --- weapon slots, transfers and picking up ---------------------------------------

    /// Makes the slot (1 .. 3) the one whose weapon the unit holds (bare
    /// hands for an empty slot); false for another number or when the
    /// carrier actor cannot be made.
    bool ActivateWeaponSlot(int slot);
    /// Gives one piece of the selected record (or of the last selected
    /// weapon slot's, `TransferFromEquipment`) to the party member at the index.
    void TransferSelectedItem(int partyIndex);
    /// Puts a pickup's item into the inventory (into a free weapon slot with
    /// `toWeaponSlot`, or by auto-equip); whether it was taken.
    bool PickUpItemActor(TorvaneApi::IActor* item, bool toWeaponSlot);
    /// As PickUpItemActor for an item of that template and stats block, without an actor.
    bool TakeItem(TorvaneApi::IRPGItemsTemplate* itemTemplate, const CItemStats& stats, bool toWeaponSlot);
    /// One piece of the item template, or else the doctrine, of that name,
    /// made at the quality (a weapon's rarity, 0 common .. 3 unique, 10 one
    /// rolled; a doctrine becomes its manual; weapon parts add one part) and
    /// taken as a pickup is; without room it is dropped at the unit's feet.
    /// False for a name of neither, or when the piece could not be dropped.
    bool ReceiveItem(const std::string& name, int quality);
    /// Whether the item list takes an item of the template: an empty record,
    /// or a record of the same stackable template; false for no template.
    bool HasRoomForItem(CRPGItemsTemplate* itemTemplate);
    /// Takes up an equipped weapon: with `first` the first filled slot that
    /// activates, else the last selected slot (0: none); bare hands when
    /// every slot is empty.
    void ActivateEquippedWeapon(bool first);
    /// Activates the slot after the last selected one (1 after 3 or none).
    void CycleWeaponSlot();
    /// Moves the last selected slot's weapon into the item list (it stays
    /// in the slot when the list is full).
    void UnequipSelectedSlot();
    /// Drops the last selected slot's weapon on the ground at the unit's feet.
    void DropSelectedSlotWeapon();
    /// UnequipSelectedSlot for the active slot, which becomes the selected one.
    void UnequipActiveSlot();
    /// DropSelectedSlotWeapon for the active slot, which becomes the selected one.
    void DropActiveSlotWeapon();
    /// Drops one piece of the selected record on the ground; nothing for
    /// the kinds that cannot lie there (2, 3, 6, 8 and the others).
    void DropSelectedInventoryItem();
    /// Gives the unit a freshly made item of that template into a free
    /// weapon slot (else the item list) and takes up its first weapon;
    /// nothing for an unknown template.
    void GiveStartItem(const std::string& templateName);
    /// Whether the item list has an empty record.
    bool HasEmptyItemRecord() const;
    /// Sorts the item list and shows it anew; nothing while scrapping.
    void SortInventory();

    // --- medical kits, water and healing (MedicalKits.cpp, InventoryHealing.cpp) ------
    //
    // A heal or a drink pours its amount in over a ramp: the health ramp is
    // HealthRegenerating / HealthRegenerationRate / HealthRegenerationTimer,
    // the stamina ramp the StaminaRegeneration ones. SelfHealCooling and
    // SelfHealTimer are the pause between two automatic uses of a kit;
    // AutoHealTimer paces the automatic healing of the party.

    /// Uses a medical kit of the inventory on the patient (null: the unit
    /// itself), taking a party member's kit when it has none (or, with
    /// `searchParty`, when its own is used up); whether a heal started.
    bool UseMedicalKit(CTeammateUnit* patient, bool searchParty);
    /// Gives the drinker (null: the unit itself) water of the inventory;
    /// whether a drink started. The inventory window is rebuilt either way.
    bool DrinkWater(CTeammateUnit* drinker);
    /// Starts pouring `amount` health points in over five seconds (one on an
    /// instant heal); false while a heal runs.
    bool StartHeal(int amount);
    /// Starts pouring `amount` stamina points in over five seconds; false while a drink runs.
    bool StartDrink(int amount);
    /// The per-update hook: below half health, with kits and no pause or
    /// heal running, the unit uses a kit on itself, then pauses a second.
    virtual void AutoUseMedicalKit(int elapsedMilliseconds);
    /// The "use" action of the selected record: a battery goes into the
    /// lantern at once, a medical kit or water opens "PopupHeal" to choose
    /// the party member.
    void UseSelectedConsumable();
    /// The choice in "PopupHeal": a kit (or water, as the popup was opened
    /// for) on the party member at the index; nothing for no member.
    void HealPartyMember(int partyIndex);
    /// Treats the most wounded party member below a third of its health
    /// with a kit from anywhere in the party, then restarts AutoHealTimer.
    void AutoHealParty();

    bool HealPopupHeals = true;   ///< "PopupHeal" was opened for a medical kit (false: for water)

    // --- equipping and reading from the inventory (InventoryEquipLearn.cpp) ----------

    /// Equips the selected weapon record into weapon slot `weaponSlot` (1 .. 3),
    /// or reads the selected doctrine manual (any number); other records do nothing.
    void SelectEquipLearn(int weaponSlot);

    // --- selling and depositing -----------------------------------------------------

    /// The sell button of the popups: sells (or deposits at a locker) the
    /// selected record or the last selected weapon slot's weapon, asking
    /// for a count first with `ask`.
    void StartSale(bool fromWeaponSlot, bool ask);
    /// Sells (or deposits at a locker) `count` pieces of the selected
    /// record, at most what it holds; a sale the trader cannot pay for is
    /// refused with a HUD message. With `ask` the sale waits for "ConfirmAction".
    void SellSelectedItem(int count, bool ask);
    /// The quantity popup's OK: sells the count typed in "MultiItemEdit",
    /// capped at the stack (a text that is no finite number sells nothing).
    void SellTypedQuantity();
    /// Sells one piece at once: `slot` 0 .. 14 of the item list, or minus a
    /// weapon slot (-1 .. -3).
    void QuickSell(int slot);
    /// The confirmed sale: the party is paid from the trader's serum (never
    /// below 0) and the pieces go to the trader; nothing without a stored sale.
    void CompleteSale();
    /// Hands `count` pieces of the record to the trade partner (no payment);
    /// a locker that has no room keeps what it could not take with the party.
    void GiveItemToTrader(CInventoryItem* item, int count);
    /// Turns (one piece of) the selected record into serum for the party, without a trader.
    void ConvertSelectedItemToSerum();

    // --- repairs, weapon bonuses and ammunition from the inventory (InventoryRepair.cpp)

    /// Repairs the selected record (`fromWeaponSlot`: the last selected
    /// weapon slot); nothing for a selection out of range.
    void SelectRepairItem(bool fromWeaponSlot);
    /// Repairs the record: with the party's weapon parts when there is no
    /// trade partner or it is a locker, else by the trader for the player's
    /// serum; refusals are HUD messages. Nothing for an empty record.
    void RepairItem(CInventoryItem& item);
    /// A paid weapon bonus on the selected record (`fromWeaponSlot`: the last selected weapon slot).
    void AddBonusToSelectedWeapon(bool fromWeaponSlot);
    /// Enchants the ammunition of the selected record (`fromItemList`) or of
    /// the last selected weapon slot; nothing for an empty one.
    void EnhanceSelectedAmmo(bool fromItemList);
    /// Makes `item` the scrap target and opens "PopupRepair" at the mouse:
    /// a field repair, or a repair with another weapon of its kind (enabled
    /// only when the inventory holds one).
    void OfferRepairChoice(CInventoryItem& item);
    /// Marks the records that may be scrapped to repair `ScrapTarget` and
    /// waits for the choice; nothing without a target.
    void StartScrapMode();
    /// During the scrap choice, a click on the record (`weaponSlot` 0 a list
    /// record, 1 a weapon slot) asks to scrap it when it matches the
    /// target; true when the scrap choice took the click.
    bool OfferScrapRecord(CInventoryItem& item, int weaponSlot);
    /// The confirmed scrap: the stored record goes, the target is repaired, the choice ends.
    void ConfirmScrap();
    /// Ends the scrap choice: the window as before, no target.
    void EndScrapMode();
    /// The field repair of `ScrapTarget` without parts, which then stops
    /// being the target outside the scrap choice; nothing without a target.
    void FieldRepairScrapTarget();

    CInventoryItem* ScrapTarget = nullptr;     ///< the record a scrapped item would repair, not owned; none
    float RepairBonus = 0.0f;                  ///< percent on a repair's rolled durability
    float FullRepairChance = 0.0f;             ///< percent chance a repair restores the maximum durability
    float RepairImprovementChance = 0.0f;      ///< percent chance a repair adds a weapon bonus
    float RepairCeilingBonus = 0.0f;           ///< percent on the highest durability a repair reaches

    // --- animation table (TeammateAnimation.cpp) ------------------------------------

    /// The animation state bound to a slot, or null.
    TorvaneApi::IAnimationState* GetAnimation(int slot) const;
    /// The lower-body weight array (empty without masks).
    const std::vector<float>& GetLowerBodyWeights() const { return LowerBodyWeights; }
    /// The upper-body weight array (empty without masks).
    const std::vector<float>& GetUpperBodyWeights() const { return UpperBodyWeights; }

    // --- the data model, in declaration order ------------------------------------------

    bool PlayerControlled = true;              ///< mirror of "PlayerControlled"
    std::uint8_t VoiceKind = 0;                ///< 0-3 male voices, 6 female, 255 the main character's
    CRPGAlliesTemplate* Template = nullptr;    ///< the ally template, not owned (the appearance set-up sets it)
    bool HasInfo = false;                      ///< the template's "Has_info"
    std::string DialogText = "None";           ///< stands in for the template's dialog unless "None"
    bool AutoHeal = false;                     ///< heals itself with items
    bool UsesLantern = true;                   ///< entering the world makes the lantern
    CUnitInventory Inventory;                  ///< the unit's inventory
    bool ScrapMode = false;                    ///< items are being scrapped: the inventory window keeps its content
    TorvaneApi::INode* HelperNode = nullptr;   ///< the mesh's node under the unit's node, not owned
    std::int32_t ActiveWeaponSlot = 0;         ///< 0 none, else 1 .. 3
    ITeammateSpawnerLink* Spawner = nullptr;   ///< the spawner that made the unit, not owned
    bool RegisteredWithSpawner = true;         ///< tell `Spawner` at the release
    /// The animation states by ETeammateAnimation; owned by the graphics module.
    std::array<TorvaneApi::IAnimationState*, TEAMMATE_ANIMATION_SLOT_COUNT> Animations{};
    TorvaneApi::IStaticShape* BodyBox = nullptr;        ///< "<name>StaticGeometry"; the world owns it
    TorvaneApi::IStaticShape* RagdollBox = nullptr;     ///< "<name>StaticGeometryCollisionRagdoll"; the world owns it
    CEaseRamp MedicalAttentionTimer;           ///< paces the calls for a medic
    bool InsideBuilding = false;               ///< the unit is inside a building
    TorvaneMath::CVector3 RunDestination;      ///< where GoTo sends the Run state
    bool Infected = false;                     ///< the virus is in the unit
    float Infection = 0.0f;                    ///< percent of the body the virus took
    bool WeatherExposureOn = false;            ///< the weather-exposure meter counts
    float WeatherExposure = 0.0f;              ///< the weather-exposure meter
    std::int16_t LastInfectionHour = -1;       ///< the in-game hour the infection last rose
    CEaseRamp InfectionTimer;                  ///< ten seconds between infection checks
    std::int32_t TreatmentCost = 3;            ///< serum the next treatment costs
    bool HealthRegenerating = false;           ///< a health regeneration runs
    std::int32_t HealthRegenerationRate = 0;   ///< health per five seconds
    CEaseRamp HealthRegenerationTimer;         ///< how long it runs
    bool StaminaRegenerating = false;          ///< a stamina regeneration runs
    std::int32_t StaminaRegenerationRate = 0;  ///< stamina per five seconds
    CEaseRamp StaminaRegenerationTimer;        ///< how long it runs
    bool SelfHealCooling = false;              ///< a self-heal happened within the second
    CEaseRamp SelfHealTimer;                   ///< the self-heal cooldown
    CEaseRamp AutoHealTimer;                   ///< paces the automatic healer
    float Tiredness = 0.0f;                    ///< 0 .. 100
    bool TirednessTracked = false;             ///< tiredness counts (the main character)
    float TirednessGrowth = 0.05f;             ///< per second outside, before the multiplier
    float TirednessMultiplier = 4.0f;          ///< on the growth
    float TirednessRecovery = 0.5f;            ///< per second inside, before the factor 3
    float TirednessRecoveryInSight = 0.5f;     ///< on the recovery while enemies are in view

protected:
    /// The wrapped mesh instance of the mesh component, or null.
    TorvaneApi::IMeshInstance* TeammateMesh() const;
    /// The rows binding fills the animation slots by: the teammate's.
    virtual STeammateAnimationTable GetAnimationTable() const;
    /// Attaches the held weapon to the right hand by the table's row for its kind.
    void AttachWeaponByTable(EHandTable handTable);
    /// The states of a group that are bound, each once (a missing swing shares "atk_swing").
    std::vector<TorvaneApi::IAnimationState*> BoundStates(int first, int end) const;

private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

    /// Looks the states of the animation table up in the mesh (TeammateAnimation.cpp).
    void BindAnimations(TorvaneApi::IMeshInstance& mesh);
    /// Copies an array into the masks of a group's bound states (TeammateAnimation.cpp).
    void ApplyWeights(int first, int end, const std::vector<float>& weights);
    /// The hand weapons of the world: throwers and mine planter, held on the hands.
    void CreateHandWeapons();
    /// Adds the body box (and the ragdoll box when asked) to "World0".
    void CreatePhysicsBoxes();
    /// Takes both boxes out of "World0"; the world may have gone first.
    void RemovePhysicsBoxes();
    /// Enables or disables both boxes that exist.
    void EnablePhysicsBoxes(bool enable);
    /// Moves the boxes with the unit (or the unit with a body driving its box).
    void UpdatePhysicsBoxes();
    /// Tells the spawner once that the unit goes.
    void TellSpawner();
    /// The weapon of the template (its "Subtype" and "Name") in hand from
    /// the weapon slot (1 .. 3), which becomes the active one (TeammateWeapons.cpp).
    void EquipSlotWeapon(TorvaneApi::IActor* item, CRPGItemsTemplate& itemTemplate, int weaponType, int slot);
    /// The death voice of the voice kind at the unit's position (TeammateCombat.cpp).
    void PlayDeathVoice();
    /// Clears the moving and attacking states' targets that are the actor.
    void ClearTargetsAt(TorvaneApi::IActor* actor);
    /// Switches the lantern by the time of day and the player's distance, feeds its battery.
    void UpdateTeammateLantern(int elapsedMilliseconds);

    std::vector<float> FullWeights;            ///< 1 on every bone
    std::vector<float> MovementWeights;        ///< 1 on every bone
    std::vector<float> LowerBodyWeights;       ///< 1 on bones 0-9, 0 above
    std::vector<float> AttackWeights;          ///< 1 on every bone
    std::vector<float> UpperBodyWeights;       ///< 0 on bones 0-9, 1 above
    bool BlendMasksCreated = false;            ///< the masks exist on the bound states
};

/// An option of the game's option collection read as a bool (false when it has none).
bool TeammateOptionIsOn(const char* name);
/// The scene's game mode number: its game mode's, else the one its
/// "Game_mode" names; -1 without a scene.
int TeammateSceneGameMode();

/// Starts or stops the pulse of the HUD's heal icon (`heal`) or drink icon,
/// when the unit is the main character; nothing for another unit (MedicalKits.cpp).
void PulseMainCharacterIcon(CTeammateUnit& unit, bool heal, bool on);

/// Dresses the teammate from the ally template of that name: its template
/// (none for an unknown name, which leaves its look), body, colours and
/// identity. The teammate's appearance set-up behind ApplyTemplate.
void DressTeammate(CTeammateUnit& unit, const std::string& templateName);

}

#endif
