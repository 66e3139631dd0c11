#ifndef ASHGRAVE_WORLD_ITEMS_CONTAINERITEMS_H
#define ASHGRAVE_WORLD_ITEMS_CONTAINERITEMS_H

// An item container ("ItemContainer"): a chest, a locker, a corpse's bag
// that the player searches by standing beside it for a while. It holds
// pickup items of its own, hidden and out of the units' reach: "Nr_items"
// drawn from the item-spawner template its "Template" names. It is filled
// when the scene sets it up, or, with "Fill_on_start" false, when the player
// first comes within its reach. When a search completes, the player's unit
// collects every item as from the ground; what it cannot carry stays inside
// for another search. The save keeps whether it was filled and the templates
// of the items it still holds.
//
// The container keeps a watched link to each of its items, and an item
// that goes while it is owned makes the container forget it.
//
// Threads: the game's update thread only.

#include "game/base/save/SerializableInterface.h"
#include "game/world/units/ScavengeLogic.h"
#include "game/world/actors/SceneWorldActors.h"

#include "logic/Actor.h"

#include <Core/WatchedPointer.h>

#include <string>
#include <vector>

namespace Ashgrave
{

class CItem;
class CRPGSpawnItemsTemplate;

/// An item container.
class CContainerItems : public Axilane::CActor,
                        public CScavengeLogic,
                        public CSerializableInterface,
                        public ISceneItemContainer
{
public:
    /// The container's actor type.
    static constexpr const char* kTypeName = "ItemContainer";

    /// An empty container of that name, scripting object, type name and
    /// factory, not filled; reach 2, a search of one second.
    CContainerItems(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                    const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// Its items stay (the scene's release has taken them); none calls back.
    ~CContainerItems() override;

    /// The actor's rows, then "Template" and "Fill_on_start".
    static const Core::CPropertyTable& ClassProperties();

    /// The actor's update, then the search with the container's position.
    void Update(int elapsedMilliseconds) override;

    // --- ISceneItemContainer -------------------------------------------------------------

    /// Registers with the scene's save manager, prepares and fills now, or
    /// marks the container to be filled when the player first comes near.
    void Initialize() override;
    /// Takes every item it holds out of the world; the save registration goes.
    void ReleaseItems() override;

    // --- the container's own operations -----------------------------------------------

    /// Finds the item-spawner template its "Template" names (none: the container stays empty).
    void Prepare();
    /// Makes the items it holds, once.
    void Fill();
    /// Forgets one of its items (the item is going); false when it holds no such item.
    bool ForgetItem(CItem* item);

    // --- scavenging -------------------------------------------------------------------

    /// The player came within `distance`: a pending filling happens; when the
    /// player's unit has no reach distance yet, or searches this container,
    /// the distance becomes its reach distance and the HUD shows the search (0 of 1).
    void OnPlayerInRange(float distance) override;
    /// Out of reach again; the HUD shows no search (0 of 1).
    void Reset() override;
    /// Starts the search, `bonusPercent` of its time taken off; the HUD shows it.
    void StartScavenging(float bonusPercent) override;
    /// Runs the search timer by the elapsed time, then completes once it is done.
    bool CheckComplete(std::int32_t elapsedMilliseconds) override;
    /// The search is complete: the player's unit collects every item it can
    /// carry; with items left inside, the container can be searched again.
    void OnScavengeComplete() override;

    /// The actor's own serialization (it keeps nothing), beside the save record.
    using Axilane::CActor::Serialize;
    /// The save record (version 0.1): whether it was filled, the number of
    /// its items and each one's template; a load makes those items again.
    bool Serialize(bool load) override;

    // --- reading ------------------------------------------------------------------------

    /// The items it holds, in the order they were made.
    std::vector<CItem*> GetItems() const;
    /// Whether it has been filled.
    bool IsFilled() const { return filled; }
    /// Whether it waits for the player to come near to be filled.
    bool IsFillPending() const { return fillPending; }


private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

    /// Makes one held item of the template; false when it could not be made.
    bool MakeItem(const std::string& templateName);
    /// Takes every held item out of the world without calling back.
    void RemoveAllItems();
    /// Drops entries whose item went without telling.
    void PruneVanished();

    std::vector<Core::CWatchedPointer<CItem>> items;
    CRPGSpawnItemsTemplate* sourceTemplate = nullptr;   ///< found by Prepare; owned by the templates
    bool filled = false;
    bool fillPending = false;
    int madeCount = 0;   ///< the number the next item's name carries
};

}

#endif
