#ifndef ASHGRAVE_WORLD_ITEMS_ITEMFACTORIES_H
#define ASHGRAVE_WORLD_ITEMS_ITEMFACTORIES_H

// The factories of the pickup items ("PickupItem"), the item spawners
// ("ItemSpawner") and the item containers ("ItemContainer"): the common game
// factory of each class, with automatic update off (their scene updates
// them). A new pickup item is Instanced at once, and its removal takes its
// look down first: the item made its node and mesh itself.

#include "game/world/actors/factories/GameActorFactory.h"

namespace Ashgrave
{

class CContainerItems;
class CItem;
class CSpawnItems;

/// "PickupItem": the pickup items.
class CItemFactory : public TGameActorFactory<CItem>
{
public:
    /// Type "PickupItem", no events of its own.
    CItemFactory();
    /// The factory's row.
    static const SFactoryRow& Row();

    /// The item removal: its Instanced mesh, then its Instanced node, each
    /// with its component; then the common removal.
    void Destroy(TorvaneApi::IComponent* object) override;
};

/// "ItemSpawner": the item spawners.
class CSpawnItemsFactory : public TGameActorFactory<CSpawnItems>
{
public:
    /// Type "ItemSpawner", no events of its own.
    CSpawnItemsFactory();
    /// The factory's row.
    static const SFactoryRow& Row();
};

/// "ItemContainer": the item containers.
class CContainerItemsFactory : public TGameActorFactory<CContainerItems>
{
public:
    /// Type "ItemContainer", no events of its own.
    CContainerItemsFactory();
    /// The factory's row.
    static const SFactoryRow& Row();
};

}

#endif
