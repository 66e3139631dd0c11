#ifndef ASHGRAVE_WORLD_ITEMS_ITEMACTORS_H
#define ASHGRAVE_WORLD_ITEMS_ITEMACTORS_H

// What the item spawners and containers share about the pickup items they
// make: reading the records that describe them, making and removing the
// item actors through the logic interface, and the ground they lie on.

#include <string>

namespace Core
{
class CPropertiesCollection;
}

namespace TorvaneApi
{
class ILogicInterface;
}

namespace Ashgrave
{

class CItem;

/// The most items one spawner batch or one container holds: a count from a
/// template or a save file above it is refused.
constexpr int kMaxItemsPerBatch = 64;

/// A text of the record; empty when it has no such property.
std::string ItemPropertyText(Core::CPropertiesCollection& record, const char* key);
/// A whole number of the record (atoi of its text); `fallback` when it has no such property.
int ItemPropertyInt(Core::CPropertiesCollection& record, const char* key, int fallback = 0);
/// The record's "Nr_items" through the value guard (0 .. kMaxItemsPerBatch,
/// "" and no such property 0); a refused count is logged once, naming the
/// `maker` ("The item spawner \"S\""), and taken as 0.
int ItemBatchSize(Core::CPropertiesCollection& record, const std::string& maker);
/// A new "PickupItem" actor of that name; null (logged once) when the logic
/// module refuses it or makes something that is no item (then taken down again).
CItem* MakeItemActor(TorvaneApi::ILogicInterface& logic, const std::string& name);
/// Takes the item out of the world through the logic module; a refusal is logged once.
void RemoveItemActor(CItem* item);
/// The current scene's "Ground_height", where its path grid lies; 0 without
/// a scene or for a value that is no finite number.
float SceneGroundHeight();

}

#endif
