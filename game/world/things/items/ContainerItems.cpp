/*
 * Creates hidden item actors for a searchable container, offers them to the player's unit when a
 * search completes, and saves and restores them. Initialize looks up the spawner template, then
 * fills at once or leaves a pending flag for the player's approach to settle. The scavenging
 * overrides run the base class's step and pass the resulting state to the HUD. The item list holds
 * watched links that read null once an item is gone, and removal and collection walk a copy
 * because the list can change meanwhile.
 */
#include "game/world/things/items/ContainerItems.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/SceneFace.h"
#include "game/world/views/PlayerHUDViewAccess.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/data/RPGSpawnItemsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/world/units/party/MainCharacterUnit.h"
#include "game/world/things/items/Item.h"
#include "game/world/things/items/ItemActors.h"
#include "game/world/units/LootScene.h"
#include "game/world/units/UnitScene.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>

#include <algorithm>

namespace Ashgrave
{

namespace
{

/// The HUD's container search indicator shows the container's state and progress.
void ShowContainerState(const CScavengeLogic& container, float progress)
{
    // The state is read at the time of the call, so callers run the base class's step first and
    // show the result afterwards.
    const auto state = static_cast<std::uint32_t>(container.GetScavengeState());
    WithPlayerHUDView([state, progress](IPlayerHUDView& hud) {
        if (IHUDScavengeIndicators* indicators = hud.GetScavenge())
            indicators->ShowContainerScavengeState(state, progress);
    });
}

/// The player's unit as the main character, or null.
CMainCharacterUnit* ContainerPlayer()
{
    IUnitScene* scene = CurrentScene().GetUnitScene();
    // The cast also gives null when the player's unit is of another class, so callers must test
    // the result.
    return scene != nullptr ? dynamic_cast<CMainCharacterUnit*>(scene->GetPlayerUnit()) : nullptr;
}

}

CContainerItems::CContainerItems(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                 const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CActor(name, theScriptingObject, theTypeName, theFactory)
{
}

CContainerItems::~CContainerItems()
{
    // Items that outlive the container must not keep a pointer to it, or their own removal would
    // call back into a destroyed object.
    for (Core::CWatchedPointer<CItem>& item : items)
        if (item.Get() != nullptr)
            item->SetOwner(nullptr);
    items.clear();
}

const Core::CPropertyTable& CContainerItems::ClassProperties()
{
    const unsigned int w = Core::CPropertyTable::WRITABLE;
    // Built once, on the first call, and chained to the actor's table so that the inherited rows
    // stay reachable. The default option is an index into the list: 1 selects "True".
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CContainerItems>("CContainerItems", "ContainerItems", &CActor::ClassProperties())
            .Stored("Template", Core::CPT_STRING, w, "The item spawner template whose items fill this container",
                    "None")
            .Stored("Fill_on_start", Core::CPT_BOOL, w,
                    "Fill the container when the scene starts (False: when the player first comes near)", "True")
            .Options({"False", "True"})
            .DefaultOption(1)
            .Build();
    return table;
}

const Core::CPropertyTable* CContainerItems::GetClassPropertyTable() const { return &ClassProperties(); }

// ---------------------------------------------------------------------------
// set-up and filling

void CContainerItems::Initialize()
{
    if (ILootScene* scene = SceneFace<ILootScene>())
        if (CLoadSaveManager* saves = scene->GetSaveManager())
            saves->RegisterObject(this);
    // Must come before Fill, which draws from the template pointer found here. If the container is
    // already filled, neither branch below fills it again.
    Prepare();
    if (GetPropertyValueAsBool("Fill_on_start"))
        Fill();
    else
        fillPending = !filled;
}

void CContainerItems::Prepare()
{
    // The name is looked up only here, so a later change of "Template" has no effect on filling
    // until Prepare runs again.
    sourceTemplate = RpgGame().GetTemplates().FindSpawnItemsTemplate(GetPropertyValue("Template"));
}

void CContainerItems::Fill()
{
    if (filled)
        return;
    // Set before the template is checked, so a container without a template or entries also counts
    // as filled and is not tried again.
    filled = true;
    fillPending = false;
    CRPGSpawnItemsTemplate* source = sourceTemplate;
    const int entries = source != nullptr ? source->GetUsedTemplatesCount() : 0;
    if (entries <= 0)
        return;
    const int count = ItemBatchSize(*source, "The item container \"" + GetName() + "\"");
    const bool oneType = ItemPropertyInt(*source, "Use_only_one_type", 0) != 0;
    CRpgRandom& random = RpgGame().GetRandom();
    std::string entry;
    for (int n = 0; n < count; ++n)
    {
        // With one type, the first draw serves every item. Otherwise each item has its own draw,
        // so for a count of 3 and 4 entries there are three draws, and the same entry may come up
        // twice.
        if (n == 0 || !oneType)
            entry = source->GetUsedTemplate(static_cast<unsigned int>(random.Below(entries)));
        // A failed item is not replaced, so the container may end up with fewer than the batch
        // size.
        MakeItem(entry);
    }
}

bool CContainerItems::MakeItem(const std::string& templateName)
{
    CRPGTemplateManager& templates = RpgGame().GetTemplates();
    // A name is accepted when either the item templates or the doctrines of the game settings know
    // it. Checking first avoids making an actor that would have to be removed again.
    if (templates.FindItemsTemplate(templateName) == nullptr &&
        templates.GetGameSettings().FindDoctrine(templateName) == nullptr)
    {
        WriteGameLogOnce("The item container \"" + GetName() + "\" holds no \"" + templateName +
                             "\": there is no such item template",
                         Core::LMT_WARNING);
        return false;
    }
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    // The counter does not start again after a removal or a load, so this container does not reuse
    // a name: a container "Chest" makes "Chest_Item0", then "Chest_Item1".
    CItem* item = logic != nullptr ? MakeItemActor(*logic, GetName() + "_Item" + std::to_string(madeCount++)) : nullptr;
    if (item == nullptr)
        return false;
    try
    {
        item->SetOwner(this);
        item->SetPropertyValue("Template", templateName);
        // Inside the container: out of sight, out of the units' reach, not in the scene file.
        item->SetPosition(GetPosition());
        item->SetVisible(false);
        item->SetSerializable(false);
        // The item joins the list last, so an engine exception from the setters above leaves the
        // list unchanged.
        items.push_back(item);
        return true;
    }
    catch (const Core::CCoreException& failure)
    {
        WriteGameLogOnce("The item container \"" + GetName() + "\" cannot hold \"" + templateName +
                             "\": " + failure.GetDescription(),
                         Core::LMT_WARNING);
        // Ownership is dropped before the removal so that the item does not call back to a
        // container that never listed it.
        item->SetOwned(false);
        RemoveItemActor(item);
        return false;
    }
}

bool CContainerItems::ForgetItem(CItem* item)
{
    const auto found = std::find_if(items.begin(), items.end(),
                                    [item](const Core::CWatchedPointer<CItem>& held) { return held.Get() == item; });
    // The null test matters because a null item would match the first link whose item has
    // vanished, and that entry would be erased as if it had been found.
    if (item == nullptr || found == items.end())
        return false;
    items.erase(found);
    return true;
}

void CContainerItems::RemoveAllItems()
{
    PruneVanished();
    // The list is copied and emptied first, so nothing that happens during a removal can disturb
    // this loop. The copied links are watched too, so an item that goes along with another one is
    // skipped.
    const std::vector<Core::CWatchedPointer<CItem>> held = items;
    items.clear();
    for (const Core::CWatchedPointer<CItem>& item : held)
        if (CItem* inside = item.Get())
        {
            inside->SetOwned(false);
            RemoveItemActor(inside);
        }
}

void CContainerItems::ReleaseItems()
{
    // The filled flag stays as it is, so a later Initialize does not fill the container again.
    RemoveAllItems();
    if (CLoadSaveManager* saves = GetOwner())
        saves->UnregisterObject(this);
}

std::vector<CItem*> CContainerItems::GetItems() const
{
    // The pointers are a snapshot: the list may change while a caller walks it, but a pointer is
    // good only as long as its item lives.
    std::vector<CItem*> held;
    for (const Core::CWatchedPointer<CItem>& item : items)
        if (item.Get() != nullptr)
            held.push_back(item.Get());
    return held;
}

void CContainerItems::PruneVanished()
{
    items.erase(std::remove_if(items.begin(), items.end(),
                               [](const Core::CWatchedPointer<CItem>& item) { return item.Get() == nullptr; }),
                items.end());
}

// ---------------------------------------------------------------------------
// scavenging

void CContainerItems::Update(int elapsedMilliseconds)
{
    // Both bases have an Update, so each is called by its full name; the search uses the position
    // as it stands after the actor's update.
    CActor::Update(elapsedMilliseconds);
    CScavengeLogic::Update(elapsedMilliseconds, GetPosition());
}

void CContainerItems::OnPlayerInRange(float distance)
{
    // Filling does not depend on the player being a main character, so it comes before that test.
    if (fillPending)
        Fill();
    CMainCharacterUnit* player = ContainerPlayer();
    if (player == nullptr)
        return;
    // A distance of -1 marks a unit that has none yet. When another container has already set it,
    // this one leaves distance and HUD alone unless it is the one being searched.
    if (player->ScavengeDistance == -1.0f || player->ScavengedContainer == this)
    {
        player->ScavengeDistance = distance;
        ShowContainerState(*this, 0.0f);
    }
}

void CContainerItems::Reset()
{
    CScavengeLogic::Reset();
    ShowContainerState(*this, 0.0f);
}

void CContainerItems::StartScavenging(float bonusPercent)
{
    CScavengeLogic::StartScavenging(bonusPercent);
    ShowContainerState(*this, 0.0f);
}

bool CContainerItems::CheckComplete(std::int32_t elapsedMilliseconds)
{
    // The timer's speed is per second.
    if (!ScavengeProgress.done)
    {
        // The elapsed time is in milliseconds, so 250 becomes 0.25 seconds. The timer moves before
        // the base class checks for completion, so this frame's time counts.
        ScavengeProgress.Update(static_cast<float>(elapsedMilliseconds) / 1000.0f);
        ShowContainerState(*this, ScavengeProgress.progress);
    }
    return CScavengeLogic::CheckComplete(elapsedMilliseconds);
}

void CContainerItems::OnScavengeComplete()
{
    CScavengeLogic::OnScavengeComplete();
    ShowContainerState(*this, 0.0f);
    IUnitScene* units = CurrentScene().GetUnitScene();
    CBaseUnit* player = units != nullptr ? units->GetPlayerUnit() : nullptr;
    ILootScene* scene = SceneFace<ILootScene>();
    // Without a player or a loot scene the items stay inside.
    if (player == nullptr || scene == nullptr)
        return;
    // Covers a search that completes while the filling is still pending.
    if (fillPending)
        Fill();
    PruneVanished();
    // Each item goes to the player as from the ground; one that is taken
    // goes out of the world and the container forgets it.
    const std::vector<CItem*> held = GetItems();
    for (CItem* item : held)
    {
        // Collecting may destroy the item, so the raw pointer must not be used after the call; the
        // watched link tells whether there is still an item to hide.
        const Core::CWatchedPointer<CItem> watched(item);
        item->SetVisible(true);
        scene->CollectPickup(player, item, 0);
        if (CItem* left = watched.Get())
            left->SetVisible(false);
    }
    // What the unit could not carry waits for another search.
    if (!GetItems().empty())
        Reset();
}

// ---------------------------------------------------------------------------
// saving

bool CContainerItems::Serialize(bool load)
{
    constexpr float kVersion = 0.1f;
    if (load)
    {
        int version = 0, count = 0;
        bool wasFilled = false;
        // The fields must be read in the order the save branch writes them: version, filled flag,
        // count, then one template name per item.
        if (!ReadInt32(version) || !ReadBool(wasFilled) || !ReadInt32(count))
            return false;
        // Bounds the loop below before a count from the record is used.
        if (count < 0 || count > kMaxItemsPerBatch)
            return false;
        // All names are read before anything is changed, so a record that breaks off leaves the
        // present items in place.
        std::vector<std::string> names;
        for (int index = 0; index < count; ++index)
        {
            std::string name;
            if (!ReadText128(name))
                return false;
            names.push_back(name);
        }
        // What the saved game held replaces what the scene set-up filled.
        RemoveAllItems();
        // The saved flag decides, not the item count: a container that was filled and then emptied
        // loads with a count of 0 and stays empty.
        filled = wasFilled;
        fillPending = !wasFilled && !GetPropertyValueAsBool("Fill_on_start");
        for (const std::string& name : names)
            MakeItem(name);
        // A container saved unfilled whose "Fill_on_start" is true has no approach to wait for, so
        // it is filled here.
        if (!wasFilled && !fillPending)
            Fill();
    }
    else
    {
        // The count and the names both come from this one list, so the number written matches the
        // texts that follow.
        PruneVanished();
        const std::vector<CItem*> held = GetItems();
        if (!WriteInt32(FloatBits(kVersion)) || !WriteBool(filled ? 1 : 0) ||
            !WriteInt32(static_cast<int>(held.size())))
            return false;
        for (CItem* item : held)
            if (!WriteText128(item->GetPropertyValue("Template")))
                return false;
    }
    return CSerializableInterface::Serialize(load);
}

}
