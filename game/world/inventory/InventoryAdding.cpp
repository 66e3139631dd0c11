// Items reaching an inventory: the item an actor carries taken into the
// unit's list, a weapon slot or a trader's goods, and pieces made from a
// template name for a unit (game events, quest rewards, scrapping), which
// fall at the unit's feet when the list is full.

#include "game/world/inventory/InventoryItemActors.h"
#include "game/world/inventory/InventoryTemplates.h"
#include "game/world/inventory/UnitInventory.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/SceneFace.h"
#include "game/rules/rpg/ItemRolls.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/things/items/Item.h"
#include "game/world/units/LootScene.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/AshgraveRpg/IRPGItemsTemplate.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneMath/Vector3.h>

#include <cstdlib>
#include <vector>

namespace Ashgrave
{

namespace
{

int gPartyDropNumber = 0;

/// The first record of the list without an item, or null.
CInventoryItem* FirstEmpty(std::vector<CInventoryItem>& list)
{
    for (CInventoryItem& item : list)
        if (item.IsEmpty())
            return &item;
    return nullptr;
}

/// The first filled record whose template is of the kind, else the first empty record.
CInventoryItem* StackOfKind(std::vector<CInventoryItem>& list, int kind)
{
    for (CInventoryItem& item : list)
        if (!item.IsEmpty() && TemplateInt(item.itemTemplate, "Type") == kind)
            return &item;
    return FirstEmpty(list);
}

/// The first record showing that name, else the first empty record.
CInventoryItem* StackOfName(std::vector<CInventoryItem>& list, const std::string& name)
{
    for (CInventoryItem& item : list)
        if (!item.IsEmpty() && item.name == name)
            return &item;
    return FirstEmpty(list);
}

/// The fields every kind takes from its template.
void CommonFill(CInventoryItem& item, TorvaneApi::IRPGItemsTemplate* itemTemplate)
{
    item.itemTemplate = itemTemplate;
    item.name = TemplateShownName(itemTemplate);
    item.templateName = TemplateText(itemTemplate, "Name");
    item.type = TemplateInt(itemTemplate, "Type");
    item.weight = TemplateFloat(itemTemplate, "Weight");
    const std::string picture = TemplateText(itemTemplate, "Inventory_pic");
    item.image = std::string("set:Dedaro_Inventory image:") + (picture.empty() ? "Nothing" : picture);
    item.rankImage = CInventoryItem::kNoImage;
}

/// One more piece on a stack; a piece that joined a stack is no longer a buyback.
void AddPiece(CInventoryItem& item)
{
    ++item.quantity;
    item.stats.spareValue = 0;
}

}

int NextPartyDropNumber() { return gPartyDropNumber++; }

bool CUnitInventory::AddItem(CItem* item, bool toWeaponSlot)
{
    if (item == nullptr)
        return false;
    return AddItem(item->GetTemplateRecord(), item->Stats, toWeaponSlot);
}

bool CUnitInventory::AddTradeItem(CItem* item)
{
    if (item == nullptr)
        return false;
    return AddTradeItem(item->GetTemplateRecord(), item->Stats);
}

bool CUnitInventory::AddItem(TorvaneApi::IRPGItemsTemplate* itemTemplate, const CItemStats& stats, bool toWeaponSlot)
{
    return PlaceItem(itemTemplate, stats, false, toWeaponSlot);
}

bool CUnitInventory::AddTradeItem(TorvaneApi::IRPGItemsTemplate* itemTemplate, const CItemStats& stats)
{
    return PlaceItem(itemTemplate, stats, true, false);
}

bool CUnitInventory::PlaceItem(TorvaneApi::IRPGItemsTemplate* itemTemplate, const CItemStats& stats, bool forSale,
                               bool toWeaponSlot)
{
    if (itemTemplate == nullptr)
        return false;
    // What differs between the two lists: the trade list is described for
    // buying and weighs nothing; weapon parts stack whatever their name
    // only in the unit's own list.
    std::vector<CInventoryItem>& list = forSale ? tradeItems : items;
    const bool charged = !forSale && ownerUnit != nullptr && countWeight;
    auto charge = [this, charged](const CInventoryItem& item) {
        if (charged)
            if (CRPGAttribute* encumbrance = ownerUnit->RpgRecord.GetSecondaryAttribute(RPG_ENCUMBRANCE))
                encumbrance->Increase(item.weight);
    };
    int kind = TemplateInt(itemTemplate, "Type");
    if (forSale && kind == kItemWeaponParts)
        kind = 0;
    CInventoryItem* target = nullptr;
    switch (kind)
    {
    case kItemWeapon:
    {
        if (toWeaponSlot)
        {
            for (CInventoryItem& slot : weaponSlots)
                if (slot.IsEmpty())
                {
                    target = &slot;
                    break;
                }
        }
        else
            target = FirstEmpty(list);
        if (target == nullptr)
            return false;
        target->quantity = 0;
        CommonFill(*target, itemTemplate);
        target->subtype = TemplateInt(itemTemplate, "Subtype");
        target->stats = stats;
        const int durability = TemplateInt(itemTemplate, "Durability_max");
        if (target->stats.durability == -1)
            target->stats.durability = durability;
        if (target->stats.maxDurability == -1)
            target->stats.maxDurability = durability;
        target->rankImage = CUnitRpgManager::ItemRankIcon(target->stats.rarity);
        target->BuildWeaponDescription(forSale);
        // A weapon put straight into a slot is carried whatever the caller counts.
        if (!forSale && ownerUnit != nullptr && (countWeight || toWeaponSlot))
            if (CRPGAttribute* encumbrance = ownerUnit->RpgRecord.GetSecondaryAttribute(RPG_ENCUMBRANCE))
                encumbrance->Increase(target->weight);
        return true;
    }
    case kItemDoctrineManual:
    {
        auto* doctrine = dynamic_cast<TorvaneApi::IRpgSettingsDoctrine*>(itemTemplate);
        target = FirstEmpty(list);
        if (target == nullptr || doctrine == nullptr)
            return false;
        target->stats = stats;
        target->name = TemplateShownName(itemTemplate);
        target->templateName = TemplateText(itemTemplate, "Name");
        target->image = TemplateText(itemTemplate, "Icon");
        target->rankImage = CInventoryItem::kNoImage;
        target->weight = 1.0f;
        target->itemTemplate = itemTemplate;
        target->type = kItemDoctrineManual;
        target->BuildDoctrineManualDescription(forSale);
        charge(*target);
        return true;
    }
    case kItemMedicalKit:
    case kItemWater:
        target = StackOfKind(list, kind);
        if (target == nullptr)
            return false;
        CommonFill(*target, itemTemplate);
        AddPiece(*target);
        target->BuildConsumableDescription(forSale);
        charge(*target);
        return true;
    case kItemLanternBattery:
    {
        target = FirstEmpty(list);
        if (target == nullptr)
            return false;
        CommonFill(*target, itemTemplate);
        target->stats = stats;
        if (target->stats.enchantIndex == -1)
        {
            // A template whose range is upside down gives its minimum.
            const int minimum = TemplateInt(itemTemplate, "Min_damage");
            const int maximum = TemplateInt(itemTemplate, "Max_damage");
            target->stats.enchantIndex = RpgGame().GetRandom().Between(minimum, maximum);
        }
        target->BuildBatteryDescription(forSale);
        charge(*target);
        return true;
    }
    case kItemLetter:
        target = FirstEmpty(list);
        if (target == nullptr)
            return false;
        target->stats = stats;
        CommonFill(*target, itemTemplate);
        target->BuildGenericDescriptionCompact(forSale);
        charge(*target);
        return true;
    case kItemWeaponParts:
        target = StackOfKind(list, kind);
        if (target == nullptr)
            return false;
        CommonFill(*target, itemTemplate);
        if (stats.enchantIndex == -1)
        {
            target->quantity += RpgGame().GetRandom().Below(5) + 1;
            target->stats.enchantIndex = target->quantity;
        }
        else
            ++target->quantity;
        target->stats.spareValue = 0;
        target->BuildGenericDescription(false);
        // Parts weigh nothing in the owner's load.
        return true;
    default:
    {
        // Weapon parts on sale stack only when their template says so.
        const std::string key = TemplateShownName(itemTemplate);
        const bool stackable = TemplateInt(itemTemplate, "Stackable") != 0;
        target = stackable ? StackOfName(list, key) : FirstEmpty(list);
        if (target == nullptr)
            return false;
        CommonFill(*target, itemTemplate);
        if (stackable)
            AddPiece(*target);
        target->BuildGenericDescription(forSale);
        charge(*target);
        return true;
    }
    }
}

bool DropPieceAtFeet(CBaseUnit* unit, const std::string& namePrefix, const std::string& templateName,
                     const CItemStats& stats)
{
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    if (logic == nullptr)
        return false;
    TorvaneApi::IActor* made = nullptr;
    const std::string name = namePrefix + std::to_string(NextPartyDropNumber());
    try
    {
        made = logic->ActorCreate(name, "PickupItem", nullptr);
    }
    catch (const Core::CCoreException& failure)
    {
        if (Core::ILog* log = GameLog())
            log->Write("The dropped item \"" + name + "\" is not made: " + failure.GetDescription() + "\n",
                       Core::LMT_WARNING);
        return false;
    }
    if (made == nullptr)
        return false;
    ILootScene* scene = SceneFace<ILootScene>();
    try
    {
        made->SetPropertyValue("Template", templateName);
    }
    catch (const Core::CCoreException&)
    {
        // An actor refusing the template still lies where it is put.
    }
    // After the template: the maps mark the drop by what it is.
    AddBuildingMaterialsMarkers(made);
    float ground = 0.0f;
    if (scene != nullptr)
        try
        {
            ground = CurrentScene().GetCurrentScene()->GetPropertyValueAsFloat("Ground_height");
        }
        catch (const Core::CCoreException&)
        {
            // A scene without a ground height drops at height 0.
        }
    const TorvaneMath::CVector3 feet = unit != nullptr ? unit->GetPosition() : TorvaneMath::CVector3();
    made->SetPosition(TorvaneMath::CVector3(feet.x, ground + 0.1f, feet.z));
    auto* item = dynamic_cast<CItem*>(made);
    if (item != nullptr)
        item->Yaw(static_cast<float>(RpgGame().GetRandom().Below(360)));
    if (scene != nullptr)
        scene->AddLootable(made);
    if (item != nullptr)
        item->SetStats(stats);
    made->SetSerializable(false);
    return true;
}

CItemStats CUnitInventory::MakePieceStats(TorvaneApi::IRPGItemsTemplate* itemTemplate, int rarity)
{
    CItemStats stats;
    const int kind = TemplateInt(itemTemplate, "Type");
    if (kind == kItemWeapon)
    {
        stats.rarity = rarity == CItemStats::kUnrolled ? RollItemRarity() : rarity;
        if (stats.rarity != 0)
            GenerateRandomItemBonuses(stats, stats.rarity, TemplateInt(itemTemplate, "Attack_type"),
                                      TemplateInt(itemTemplate, "Max_damage"), 0, TemplateInt(itemTemplate, "Subtype"));
    }
    else if (kind == kItemWeaponParts)
        stats.enchantIndex = 1;   // each piece adds exactly one part
    return stats;
}

int CUnitInventory::AddItemsByTemplate(const std::string& templateName, int count)
{
    CRPGItemsTemplate* itemTemplate = RpgGame().GetTemplates().FindItemsTemplate(templateName);
    if (itemTemplate == nullptr)
        return 0;
    const CItemStats stats = MakePieceStats(itemTemplate, TemplateInt(itemTemplate, "Rarity"));
    int handled = 0;
    for (int piece = 0; piece < count; ++piece)
    {
        // The pieces are taken straight from the template and the shared
        // stats: no carrier actor is needed to hand them over.
        if (!AddItem(itemTemplate, stats, false) && !DropPieceAtFeet(ownerUnit, "DropItem_", templateName, stats))
            break;
        ++handled;
    }
    return handled;
}

}
