#ifndef ASHGRAVE_ENEMYLOOT_H
#define ASHGRAVE_ENEMYLOOT_H

// What a dead enemy leaves for the party to loot: an elite enemy's random
// weapon of random rarity, the loot list of its enemy template (each entry
// an item spawner that puts its items down where the enemy fell and goes),
// and the weapon a carrying kind held (CEnemyUnit::DropCarriedWeapon); and
// the operations they use: the weapon pick by attack type, the drop rarity
// and the reward item next to the player's unit, which quest rewards use
// too. CEnemyUnit::DropLoot (the elite weapon, then the template's loot)
// and DropCarriedWeapon are defined in EnemyLoot.cpp.
//
// Every actor a drop makes comes from the loot actors face (the logic
// module's ActorCreate and ActorRemove); an actor that cannot be made is
// skipped alone, and the drop goes on with the next.

#include "game/base/FaceLookup.h"

#include <string>

namespace TorvaneApi
{
class IActor;
}

namespace Ashgrave
{

class CEnemyUnit;
class CRPGMonstersTemplate;

/// Where the drops make and remove their actors.
class ILootActors
{
public:
    virtual ~ILootActors() = default;
    /// A new actor of that name and factory type ("PickupItem",
    /// "ItemSpawner"), or null without a logic module; throws
    /// Core::CCoreException when the actor cannot be made.
    virtual TorvaneApi::IActor* CreateActor(const std::string& name, const std::string& typeName) = 0;
    /// Takes an actor the drops made out of the world and destroys it.
    virtual void RemoveActor(TorvaneApi::IActor* actor) = 0;
};

template <>
ILootActors& CFaceLookup<ILootActors>::Own();

/// The loot actors face to use now.
inline ILootActors& LootActors() { return CFaceLookup<ILootActors>::Get(); }

/// The factory type of the pickup items the drops make.
constexpr const char* kPickupItemType = "PickupItem";
/// The factory type of the item spawners the loot makes.
constexpr const char* kItemSpawnerType = "ItemSpawner";

/// A random weapon item template for the attack type: "Melee" a melee
/// weapon, "Ranged" a ranged one, any other text either, even odds; every
/// ranged class (pistol, submachine gun, rifle, shotgun, heavy) and every
/// name of a class has the same chance.
std::string PickRandomWeaponTemplate(const std::string& attackType);

/// The rarity of a dropped weapon, from `starting` up to at most
/// `highest`, its chances growing with the player's unit's level L (L/5 in
/// whole numbers): unique (while below it) with L/5 + 1 in 150, then rare
/// with L/5 + 3 in 100, then uncommon from common with L/5 + 10 in 100.
/// 0 without a scene actor or a player's unit.
int RollDropRarity(int highest, int starting);

/// A new pickup item of the item template (or doctrine) of that name,
/// named "QuestReward_Item" and a process-wide count, lying within half a
/// unit of the player's unit in x and z (about the origin without one),
/// 0.1 above the scene's ground, turned at random, listed among the
/// scene's lootables and kept out of scene saves. A weapon gets the rarity
/// (rolled when 10) and its random bonuses. Null without such a template,
/// without a scene actor or when the actor cannot be made.
TorvaneApi::IActor* SpawnRewardItem(const std::string& templateName, int rarity);

/// An elite enemy's random weapon: a leader's in 24 of 100 deaths (its
/// rarity rolled by the item), a miniboss's in 49 and a boss's in 99 (the
/// drop rarity from uncommon up to unique), put down where the enemy fell.
void DropEliteWeapon(CEnemyUnit& enemy);

/// The enemy template's loot list, entry by entry: the entry's chance grows
/// by 5 a level the enemy is above the player's unit (at most 10 levels),
/// by 50 for an elite, by a tenth of the party's best survival and by the
/// party's loot bonus in percent; an entry that drops and whose item
/// spawner is loot (or of an active quest) makes its spawner (two of
/// "SpawnBlood" from an elite) where the enemy fell, at the enemy's level,
/// lets it put its items down and removes it.
void DropTemplateLoot(CEnemyUnit& enemy, CRPGMonstersTemplate& enemyTemplate);

}

#endif
