/*
 * Ties the three item actor classes to the common game factory, each through one constant row that
 * its constructor and its Row() both use.
 */
#include "game/world/things/items/ItemFactories.h"

#include "game/world/things/items/ContainerItems.h"
#include "game/world/things/items/Item.h"
#include "game/world/things/items/SpawnItems.h"

namespace Ashgrave
{

namespace
{

const SFactoryRow kItemRow = {"PickupItem", true, true, nullptr, 0};
const SFactoryRow kSpawnItemsRow = {CSpawnItems::kTypeName, true, false, nullptr, 0};
const SFactoryRow kContainerItemsRow = {CContainerItems::kTypeName, true, false, nullptr, 0};

}

CItemFactory::CItemFactory() : TGameActorFactory<CItem>(kItemRow) {}

const SFactoryRow& CItemFactory::Row() { return kItemRow; }

void CItemFactory::Destroy(TorvaneApi::IComponent* object)
{
    // The look goes first, while the item still exists. Null or an object of another class fails
    // the cast and gets the common removal alone.
    if (auto* item = dynamic_cast<CItem*>(object))
        item->RemoveLook(true);
    CGameActorFactory::Destroy(object);
}

CSpawnItemsFactory::CSpawnItemsFactory() : TGameActorFactory<CSpawnItems>(kSpawnItemsRow) {}

const SFactoryRow& CSpawnItemsFactory::Row() { return kSpawnItemsRow; }

CContainerItemsFactory::CContainerItemsFactory() : TGameActorFactory<CContainerItems>(kContainerItemsRow) {}

const SFactoryRow& CContainerItemsFactory::Row() { return kContainerItemsRow; }

}
