#ifndef ASHGRAVE_INVENTORYITEM_H
#define ASHGRAVE_INVENTORYITEM_H

// One slot of a unit's inventory window and the item it holds. A record is
// bound to its slot's button and overlay windows for the life of its
// inventory; an item "moves" only by copying its content (template, names,
// kind, weight, stats, count, picture and rank badge) from one record to
// another, so assignment copies the content and leaves the slot's own
// fields (windows, enhancement and selection images, owner) where they are.
// A record is empty exactly when it has no item template.

#include "game/rules/rpg/ItemStats.h"

#include <cstdint>
#include <string>

namespace TorvaneApi
{
class IGUIWindow;
class IRPGItemsTemplate;
}

namespace Ashgrave
{

class CBaseUnit;

/// The kinds of item, from an item template's "Type".
enum EInventoryItemKind : std::int32_t
{
    kItemWeapon = 1,          ///< goes into the weapon slots
    kItemDoctrineManual = 5,  ///< its template is also a doctrine
    kItemMedicalKit = 7,      ///< one stack in the item list
    kItemLanternBattery = 9,  ///< a lantern battery
    kItemWater = 11,          ///< one stack in the item list
    kItemLetter = 12,         ///< a letter
    kItemWeaponParts = 13     ///< one stack in the item list
};

/// The name of a skill (101 .. 110); "" for another number.
std::string GetSkillName(int skill);
/// "Uncommon", "Rare" or "Elite" for rarity 1 .. 3, "Common" for any other.
std::string GetRarityName(int rarity);
/// The text colour of a rarity (eight hex digits, alpha first).
std::string GetRarityColour(int rarity);
/// The name of a time between attacks, in seconds ("Very slow" .. "Very fast").
std::string GetAttackSpeedName(float attackSpeed);
/// The shown name of a weapon or ammunition subtype; "No subtype" for an unknown one.
std::string GetItemSubtypeName(int subtype);
/// Appends a line for every enhancement of the block that is not zero.
void AppendItemBonusLines(std::string& text, const CItemStats& stats);
/// Appends a line for every wear penalty of the block that is not zero.
void AppendItemMalusLines(std::string& text, const CItemStats& stats);

/// An inventory record: an item's content and its slot's windows.
class CInventoryItem
{
public:
    /// The picture of an empty record.
    static constexpr const char* kNoPicture = "set:Dedaro_Inventory image:Nothing";
    /// The rank badge, enhancement mark and selection frame of an empty record.
    static constexpr const char* kNoImage = "set:TaharezLook image:Empty";
    /// The tooltip of an empty record.
    static constexpr const char* kEmptyDescription = "Empty";

    /// The empty record, bound to no windows and no owner.
    CInventoryItem();
    /// A full copy, slot-bound fields included (for temporary copies).
    CInventoryItem(const CInventoryItem& other) = default;
    /// Copies the item's content only; the slot's fields stay; self-assignment changes nothing.
    CInventoryItem& operator=(const CInventoryItem& other);

    /// Shows or hides the button and the picture, rank and enhancement
    /// overlays that exist; the selection frame keeps its state.
    void ShowSlotWindows(bool show);
    /// Whether the record holds no item (no template).
    bool IsEmpty() const { return itemTemplate == nullptr; }
    /// Makes the content that of the empty record; the button's text is blanked.
    void MakeEmpty();

    // --- sorting (InventoryQueries.cpp) -------------------------------------------------

    /// The record's place when a list is sorted, higher first: 0 for an
    /// empty record, then by the template's "Type" and "Subtype" (letters
    /// and parts first, then the weapons from the light melee ones down,
    /// manuals, consumables, batteries, the rest).
    int GetSortCategory() const;

    // --- the tooltip texts (ItemTexts.cpp) ------------------------------------------------
    //
    // Each builder replaces `description` and ends with the price for the
    // trade at hand: `buying` when the record is a trader's goods (what the
    // party pays), else what a trader pays. Nothing changes without a
    // template, an owner or a player's unit.

    /// A weapon: rarity, skill, damage and DPS, ammunition, effects, durability, weight, price.
    void BuildWeaponDescription(bool buying);
    /// Any item: name, quantity (a stack), weight of the stack, price.
    void BuildGenericDescription(bool buying);
    /// As BuildGenericDescription, one tab less after the quantity line (letters).
    void BuildGenericDescriptionCompact(bool buying);
    /// A medical kit (heal range) or water (stamina range), with quantity, weight and price.
    void BuildConsumableDescription(bool buying);
    /// A battery: its power, weight and a price by its power.
    void BuildBatteryDescription(bool buying);
    /// A doctrine manual: the doctrine, its prerequisites, weight, price and
    /// whether the reader may learn it or knows it already.
    void BuildDoctrineManualDescription(bool buying);
    /// An empty weapon slot: the "Fists" attack of the owner.
    void BuildUnarmedDescription();

    // --- the item's content -----------------------------------------------------------

    std::string templateName;   ///< the template's "Name": the item's identity (not cleared when emptied)
    std::string name;           ///< the shown name: the template's "Alias", else its "Name"
    std::string description = kEmptyDescription; ///< the tooltip text
    std::int32_t type = 0;      ///< the item kind (EInventoryItemKind or a generic one)
    std::int32_t subtype = 0;   ///< the template's "Subtype" (weapons)
    float weight = 0.0f;        ///< the weight of one piece
    TorvaneApi::IRPGItemsTemplate* itemTemplate = nullptr; ///< the item's template, not owned; null: empty
    CItemStats stats;           ///< the item's stats block, by value

    // --- the slot's own -----------------------------------------------------------------

    TorvaneApi::IGUIWindow* slotWindow = nullptr; ///< the slot's button, not owned

    // --- the item's content (continued) -------------------------------------------------

    std::int32_t quantity = 0;  ///< the stack count; 0: one piece, not stacked
    std::string image = kNoPicture; ///< the item picture's image reference
    std::string rankImage = kNoImage; ///< the rank badge's image reference

    // --- the slot's own (continued) -------------------------------------------------------

    std::string enhancementImage = kNoImage; ///< the enhanced-ammunition mark's image reference
    std::string selectionImage = kNoImage;   ///< the selection frame's image reference
    TorvaneApi::IGUIWindow* imageWindow = nullptr;       ///< shows `image`, not owned
    TorvaneApi::IGUIWindow* rankWindow = nullptr;        ///< shows `rankImage`, not owned
    TorvaneApi::IGUIWindow* enhancementWindow = nullptr; ///< shows `enhancementImage`, not owned
    TorvaneApi::IGUIWindow* selectionWindow = nullptr;   ///< shows `selectionImage`, not owned
    CBaseUnit* owner = nullptr; ///< the unit whose record prices and describes the item, not owned
};

}

#endif
