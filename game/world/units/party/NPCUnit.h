#ifndef ASHGRAVE_NPCUNIT_H
#define ASHGRAVE_NPCUNIT_H

// The non-player character of towns and safe havens ("NPCUnit"): traders,
// the doctor, the quest board, the lockers and people with something to
// say. An AI unit dressed from its NPC template (the human body, HumanBody.h)
// that stands or walks a closed path of a movement graph, stops for the
// player, shows its services and quest symbols on the maps and above its
// head, earns serum and renews its trade stock every night, and cannot be
// hurt. A board or a locker is a fixture: no states, planner, path finder,
// walking animations, clothing colours or lantern.
//
// Its planner and states come from the NPC brain (NPCBrain.h); its trade
// stock, map markers, the quest board and its spawner are reached through
// its partners (NPCPartners.h).
//
// Lifetimes: the movement graph and the current target node are watched,
// so a graph or node removed first leaves nothing dangling; the body box
// goes at the leaving of the world and at the destruction; the spawner is
// told once, at the release or at the destruction, whichever comes first.

#include "game/world/actors/SceneNPC.h"
#include "game/world/ai/party/PartyUnit.h"
#include "game/world/inventory/UnitInventory.h"
#include "game/world/spawners/SpawnedAlly.h"
#include "game/base/ramps/EaseRamp.h"
#include "game/world/units/AIUnit.h"
#include "game/world/units/party/HumanBody.h"

#include <Core/WatchedPointer.h>

#include <cstdint>
#include <string>

namespace TorvaneApi
{
class IAnimationState;
class IAnimationsCollection;
class IGraph;
class IGraphCycle;
class IGraphNode;
class IStaticShape;
}

namespace Ashgrave
{

class CRPGNPCTemplate;
class INPCSpawnerLink;

/// An NPC unit ("NPCUnit").
class CNPCUnit : public CAIUnit, public ISceneNPC, public IPartyUnit, public ISpawnedAlly
{
public:
    // --- IPartyUnit: what the NPC's states ask ------------------------------------

    /// The unit itself.
    CAIUnit& GetPartyUnit() override { return *this; }
    /// No one gives an NPC orders.
    bool IsPlayerControlled() override { return false; }

    /// How near (metres) the NPC must come to a path node to have reached it.
    static constexpr float kNodeReach = 0.5f;

    /// An NPC of that name, scripting object, type name and factory: the AI
    /// unit with rotation speed 10, forward speed 1 and the bounds of its type.
    CNPCUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
             const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// Takes the body box down and tells the spawner, unless the release did already.
    ~CNPCUnit() override;

    /// The AI unit's rows, then the six colours.
    static const Core::CPropertyTable& ClassProperties();

    // --- the NPC's own operations ----------------------------------------------------

    /// Dresses the NPC from the NPC template of that name: body, services,
    /// colours, name, trade stock and serum. An unknown name clears the
    /// template (one log line) and leaves the rest as it was.
    void ApplyTemplate(const std::string& templateName) override;
    /// With a movement graph: sets the moving flag and makes the path cycle
    /// (the NPC's name followed by "NPCMove").
    void CreatePathCycle();
    /// With a movement graph: walks on to the current target node (the
    /// cycle's next one when there is none).
    void StartPathMove() override;
    /// With a movement graph: stops on the path and goes idle.
    void StopPathMove() override;
    /// One slice of the path walk: reaching a node heads for the next one,
    /// or waits there its "Timeout" seconds first.
    void UpdatePathMove(int elapsedMilliseconds);
    /// Adds an item to the trade stock; whether it was taken.
    bool AddTradeItem(TorvaneApi::IActor* item);
    /// Selects a trade item and opens the purchase's quantity popup.
    void SelectTradeItem(int index);
    /// Buys from the selected trade slot; a stack with `ask` opens the
    /// quantity popup "PopupMultiItemNPC" first.
    void ShowBuyQuantityPopup(bool ask);
    /// Gives the NPC its movement graph (null: none; the NPC then never walks).
    void SetMovementGraph(TorvaneApi::IGraph* graph) override;
    /// The spawner told of the NPC's release and activity (null: none; a
    /// spawner that goes first gives null, so that the NPC keeps no pointer to it).
    void SetSpawner(INPCSpawnerLink* spawner, bool registered = true);

    // --- the trade stock, the trade panel and buying (TraderStock.cpp, TradePanel.cpp, TraderBuying.cpp)

    /// Fills the trade list anew from the template's stock entries, each by
    /// its chance and rarity; records of kind 10 stay. Nothing without a template.
    void GenerateTradeStock();
    /// Hands up to `count` pieces of a trade record to the selected party
    /// member; a trader's consumables never run out, a stack empties with
    /// its last piece. "Your inventory is full." when the member has no room.
    void GiveItemsToSelected(CInventoryItem* item, int count);
    /// Rewrites the trade panel from the NPC: its name, the 20 trade slots,
    /// the nine supply offers and its serum; nothing without the player's unit.
    void RefreshTradeWindow();
    /// What one piece of a trade record costs the party (the selected
    /// member's buying price, or the NPC's selling price of a buyback).
    float GetTradeUnitPrice(const CInventoryItem& item);
    /// Selects a trade slot (0 .. 19) or supply offer (20 .. 28) and opens
    /// its popup "PopupTradeNPC" at the mouse cursor.
    void ShowTradeItemPopup(int slot);
    /// Selects trade slot `slot` and buys one piece without asking for a count.
    void QuickBuy(int slot);
    /// The quantity popup's "MultiItemOkNPC": buys the count typed in
    /// "MultiItemEditNPC", lowered to what the party can pay for.
    void ConfirmBuyQuantity();
    /// Buys `count` pieces of the selected trade slot (asking for the
    /// player's yes with `ask`) or one pack of the selected supply offer;
    /// a locker hands its records over at once.
    void BuySelectedItem(int count, bool ask);
    /// A direct-buy button (window id 1159 .. 1167): one pack of its supply
    /// for the player's unit, while the unit has room for more.
    void BuySupplyDirect(int windowId);
    /// The confirmed purchase of the selected member's pending action: the
    /// serum goes to the NPC and the pieces to the member.
    void CompletePurchase();

    // --- ISpawnedAlly: what the spawner that made it sets and its save record reads ---

    /// The spawner's NPC side (null: none); the registration stays as it is.
    void SetSpawner(CAllySpawner* spawner) override;
    /// Whether the NPC tells its spawner of its release.
    void SetRegisteredWithSpawner(bool registered) override { RegisteredWithSpawner = registered; }
    /// Whether entering the world makes the lantern.
    void SetUsesLantern(bool uses) override { UsesLantern = uses; }
    /// The lantern setting.
    bool GetUsesLantern() const override { return UsesLantern; }
    /// Whether the NPC stops for the player.
    void SetInteractive(bool interactive) override { Interactive = interactive; }
    /// The current dialog text ("None": the template's).
    std::string GetDialogText() override { return DialogText; }
    /// Sets the current dialog text.
    void SetDialogText(const std::string& text) override { DialogText = text; }
    /// The trade list's 20 goods; the NPC keeps no other list.
    int CountItems(EAllyItemList list) override;
    /// Fills the record from the trade good at the index (the empty record elsewhere).
    void GetItem(EAllyItemList list, int index, SSavedItem& record) override;
    /// Gives the trade good at the index the record's fields.
    void SetItem(EAllyItemList list, int index, const SSavedItem& record) override;
    /// Empties the trade good at the index.
    void ClearItem(EAllyItemList list, int index) override;
    /// Takes the body down (the factory's removal and a failed dressing).
    void RemoveBody();
    /// The dialog window is done with the NPC's dialog ("None").
    void ResetDialog() { DialogText = "None"; }
    /// Whether the NPC is a board or a locker.
    bool IsFixture() const { return Board != 0 || Locker != 0; }
    /// The symbol state the NPC's flags ask for: 3 quest reward, 2 new quest, 4 information, else 1.
    int GetWantedMarkerState() const;

    // --- talking (Conversation.cpp) --------------------------------------------------

    /// The player talks to the NPC: unless its dialog is "None", a doctor
    /// heals the player fully, the quests hear of the talk, and (when no
    /// quest reward is on screen) a trader becomes the trade partner and
    /// the locker's inventory or the dialog opens.
    void BeginConversation();

    // --- as the scene sees it (ISceneNPC) ---------------------------------------------

    /// A copy of the NPC's name.
    std::string GetNPCName() const override { return NPCName; }
    /// The NPC template, or null.
    Core::CPropertiesCollection* GetUnitTemplate() override;
    /// Clears the new-quest and the quest-reward flags.
    void ClearQuestMarkers() override;
    /// The player talks to the NPC (BeginConversation).
    void StartDialog() override;
    /// The interactive flag.
    bool IsInteractive() const override { return Interactive; }

    // --- overrides ------------------------------------------------------------------

    /// The actor's stored direction.
    TorvaneMath::CVector3& GetDirection() override;
    /// The unit base's, then the walking animations of a mesh (not for a fixture).
    void OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* collection) override;
    /// The walking animations go with the mesh component, then the unit base's.
    void OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* collection) override;
    /// The AI unit's update, the body box, the nightly work and the symbols.
    void Update(int elapsedMilliseconds) override;
    /// Stores the flag, shows or hides the NPC, tells the spawner, removes the plain map marker.
    void SetActive(bool active) override;
    /// With a movement graph: ends the path walk and removes its cycle.
    void StopWalking() override;
    /// The AI unit's, the body box, the lantern, then the path cycle (or idle).
    void OnEnterWorld() override;
    /// The body box, the path walk and the lantern go, then the AI unit's.
    void OnLeaveWorld() override;
    /// Walks to the position through the Walk and Movement states (the
    /// brain); without them the AI unit's step.
    void GoTo(const TorvaneMath::CVector3& where) override;
    /// The AI unit's, the animations' culling, the path walk and the lantern.
    void UpdateAI(int elapsedMilliseconds) override;
    /// The brain's planner; a fixture gets none.
    void CreatePlanner() override;
    /// A fixture gets no path finder.
    void CreatePathFinder() override;
    /// The brain's five states; a fixture gets none.
    bool InitilizeStates(Core::CLogicState* initial) override;
    /// The spawner is told, then the AI unit's release.
    void ReleaseApiObject() override;

    // --- the data model, in declaration order ------------------------------------------

    CRPGNPCTemplate* Template = nullptr;             ///< the NPC template of "Template", not owned
    CUnitInventory Inventory;                        ///< its trade goods (`tradeItems`); the NPC is its owner
    bool AddingTradeItem = false;                    ///< set while AddTradeItem runs
    std::int32_t Board = 0;                          ///< a quest board
    std::int32_t Locker = 0;                         ///< a locker
    std::int32_t HasAmmo = 1;                        ///< sells ammunition
    std::int32_t CanRepair = 0;                      ///< repairs
    std::int32_t Doctor = 0;                         ///< the doctor
    std::int32_t AddBonus = 0;                       ///< adds weapon bonuses
    bool HasInfo = false;                            ///< has something to say
    bool Interactive = true;                         ///< stops for the player (set by the spawner)
    bool NewQuest = false;                           ///< has a quest to give
    bool QuestReward = false;                        ///< has a reward to hand out
    bool UsesLantern = true;                         ///< makes its lantern when entering the world
    std::int32_t MarkerState = 0;                    ///< the symbol state shown last (1 .. 4; 0 none yet)
    std::string NPCName;                             ///< the template's "Name"
    std::string DialogText = "None";                 ///< the current dialog
    INPCSpawnerLink* Spawner = nullptr;              ///< the spawner that made the NPC, not owned
    bool RegisteredWithSpawner = false;              ///< the spawner is told at the release
    TorvaneApi::IStaticShape* BodyBox = nullptr;     ///< the static box in "World0"; the world owns it
    bool NightHandled = false;                       ///< this night's work is done
    Core::CWatchedPointer<TorvaneApi::IGraph> MovementGraph;    ///< the path's graph, not owned
    bool Moving = false;                             ///< walks its path
    Core::CWatchedPointer<TorvaneApi::IGraphCycle> PathCycle; ///< the graph's cycle of the path, owned by the graph
    Core::CWatchedPointer<TorvaneApi::IGraphNode> TargetNode;   ///< the node walked to, not owned
    CEaseRamp WaitTimer;                             ///< the wait at a node (seconds)
    bool Waiting = false;                            ///< waits at a node
    TorvaneApi::IAnimationState* Idle1Animation = nullptr;   ///< "idle1", owned by the graphics module
    TorvaneApi::IAnimationState* WalkAnimation = nullptr;    ///< "walk"
    TorvaneApi::IAnimationState* RunBackAnimation = nullptr; ///< "run_back"
    TorvaneApi::IAnimationState* RunAnimation = nullptr;     ///< "run"
    TorvaneApi::INode* HelperNode = nullptr;         ///< the mesh's node under the unit's node

private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

    /// The path's graph when it still exists, else null (and the path forgotten).
    TorvaneApi::IGraph* Graph();
    /// The cycle's next node becomes the target; the NPC walks there when asked.
    void TakeNextNode(bool walk);
    /// Forgets the four animation states.
    void ForgetAnimations();
    /// Adds the body box to "World0"; nothing without physics or that world.
    void CreateBodyBox();
    /// Takes the body box out of "World0".
    void RemoveBodyBox();
    /// Tells the spawner once that the NPC goes.
    void TellSpawner();
    /// The board refill, or a trader's new stock and serum, once a night.
    void UpdateNight();
    /// The map markers and billboards of the wanted symbol state, when it changed.
    void UpdateMarkers();
    /// The lantern's night-and-distance rule and its battery.
    void UpdateLantern(int elapsedMilliseconds);
};

}

#endif
