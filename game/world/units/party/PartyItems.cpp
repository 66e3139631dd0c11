/*
 * Turns inventory items into save records and back, and gives indexed access to an inventory's
 * backpack, weapon slots and trade goods. SavedItemOf and LoadSavedItem are the two directions; a
 * template travels by name, so loading goes through FindPartyItemTemplate to get a live pointer
 * again. GetAllyItem, SetAllyItem and ClearAllyItem sit on top and reach their item through
 * AllyListItem, which decides what an index means for each list.
 */
#include "game/world/units/party/PartyItems.h"

#include "game/base/GameLog.h"
#include "game/world/inventory/InventoryItem.h"
#include "game/world/inventory/UnitInventory.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/rules/rpg/data/RpgGameSettings.h"
#include "game/world/units/party/CharacterRecord.h"

#include <Core/Log.h>
#include <TorvaneApi/AshgraveRpg/IRPGItemsTemplate.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>

#include <cstring>

namespace Ashgrave
{

namespace
{

/// The four bytes of a float as the record's integer.
int BitsOf(float value)
{
    // Copying the bytes keeps the exact bit pattern and needs no pointer cast between unrelated
    // types: 1.0f becomes 1065353216, not 1, and FloatOf turns that back into 1.0f.
    int bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

/// The float whose four bytes the record's integer holds.
float FloatOf(int bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

/// The item's content from a record's resolved fields, in the item's order.
void FillItem(CInventoryItem& item, TorvaneApi::IRPGItemsTemplate* itemTemplate, const std::string& templateName,
              const std::string& name, const int (&counts)[4], const CItemStats& stats, const std::string& image,
              const std::string& rankImage, const std::string& enhancementImage)
{
    // The counts arrive as type, subtype, weight bits and quantity, so only counts[2] goes through
    // FloatOf.
    item.templateName = templateName;
    item.name = name;
    item.type = counts[0];
    item.subtype = counts[1];
    item.weight = FloatOf(counts[2]);
    item.itemTemplate = itemTemplate;
    item.stats = stats;
    item.quantity = counts[3];
    item.image = image;
    item.rankImage = rankImage;
    item.enhancementImage = enhancementImage;
}

}

TorvaneApi::IRPGItemsTemplate* FindPartyItemTemplate(const std::string& name)
{
    // The names that stand for no template return here, before the lookups, so empty slots leave
    // no warning in the log.
    if (name.empty() || name == CCharacterRecord::kNoTemplate)
        return nullptr;
    CRPGTemplateManager& templates = RpgGame().GetTemplates();
    // Item templates are asked before doctrines, so a name known to both gives the item template.
    if (TorvaneApi::IRPGItemsTemplate* found = templates.FindItemsTemplate(name))
        return found;
    if (TorvaneApi::IRPGItemsTemplate* doctrine = templates.GetGameSettings().FindDoctrine(name))
        return doctrine;
    if (Core::ILog* log = GameLog())
        log->Write("A saved item names no item template \"" + name + "\": it loads as an empty item\n",
                   Core::LMT_WARNING);
    return nullptr;
}

SSavedItem SavedItemOf(const CInventoryItem& item)
{
    SSavedItem record;
    // This test must stay ahead of the template access below, which dereferences itemTemplate
    // without a check of its own.
    if (item.IsEmpty())
        return record;
    // The name is asked of the template itself, because LoadSavedItem looks it up again; the
    // item's own templateName travels separately as texts[0].
    record.templateName = item.itemTemplate->GetPropertyValue("Name");
    record.texts = {item.templateName, item.name,        item.description,   item.image,
                    item.rankImage,    item.enhancementImage, item.selectionImage};
    record.counts = {item.type, item.subtype, BitsOf(item.weight)};
    record.integer2 = item.quantity;
    record.stats = item.stats;
    return record;
}

void LoadSavedItem(const SSavedItem& record, CInventoryItem& item)
{
    // The template is resolved before the item is touched, so the item is either filled with a
    // valid template or emptied, never left half loaded.
    TorvaneApi::IRPGItemsTemplate* itemTemplate = FindPartyItemTemplate(record.templateName);
    if (itemTemplate == nullptr)
    {
        item.MakeEmpty();
        return;
    }
    // The quantity is kept apart in integer2 and joins the three counts here as the fourth, the
    // order FillItem reads them in.
    const int counts[4] = {record.counts[0], record.counts[1], record.counts[2], record.integer2};
    FillItem(item, itemTemplate, record.texts[0], record.texts[1], counts, record.stats, record.texts[3],
             record.texts[4], record.texts[5]);
}

// --- an inventory's lists ----------------------------------------------------------------

CInventoryItem* AllyListItem(CUnitInventory& inventory, EAllyItemList list, int index)
{
    // Weapon slots are numbered from 1 in the inventory, so index 0 asks for slot 1 and index 2
    // for slot 3.
    if (list == EAllyItemList::WeaponSlots)
        return inventory.GetWeaponSlot(index + 1);
    std::vector<CInventoryItem>& items = list == EAllyItemList::Backpack ? inventory.items : inventory.tradeItems;
    // The pointer leads into the vector itself, so it must not be kept across a change of the
    // vector's size.
    return index >= 0 && static_cast<std::size_t>(index) < items.size() ? &items[static_cast<std::size_t>(index)]
                                                                          : nullptr;
}

int CountAllyItems(CUnitInventory& inventory, EAllyItemList list)
{
    switch (list)
    {
    case EAllyItemList::Backpack:
        return static_cast<int>(inventory.items.size());
    case EAllyItemList::WeaponSlots:
        return static_cast<int>(inventory.weaponSlots.size());
    case EAllyItemList::TradeList:
        return static_cast<int>(inventory.tradeItems.size());
    }
    // Reached only by a value outside the three named lists.
    return 0;
}

SSavedItem GetAllyItem(CUnitInventory& inventory, EAllyItemList list, int index)
{
    CInventoryItem* item = AllyListItem(inventory, list, index);
    // An index outside the list and an empty item give the same empty record; callers who must
    // tell them apart compare the index with CountAllyItems.
    return item != nullptr ? SavedItemOf(*item) : SSavedItem();
}

void SetAllyItem(CUnitInventory& inventory, EAllyItemList list, int index, const SSavedItem& record)
{
    if (CInventoryItem* item = AllyListItem(inventory, list, index))
        LoadSavedItem(record, *item);
}

void ClearAllyItem(CUnitInventory& inventory, EAllyItemList list, int index)
{
    if (CInventoryItem* item = AllyListItem(inventory, list, index))
        item->MakeEmpty();
}

}
