#ifndef ASHGRAVE_WORLD_ITEMS_ITEM_H
#define ASHGRAVE_WORLD_ITEMS_ITEM_H

// A pickup lying in the world ("PickupItem"): it shows the mesh of its item
// template, carries that template and a stats block, and is collected by
// units. Its "Template" builds its look (a node under "SceneRoot" with the
// template's mesh, and the "Node" and "MeshInstance" components that stand
// for them) and rolls what is still unset of its stats: durability, wear
// penalties, and for weapons the rarity and the bonuses it gives. Stats
// given before "Template" are kept, so a dropped weapon keeps its own.
//
// An item may belong to the item spawner or the item container that made
// it: while it is owned, its going tells the owner, which forgets it.
//
// Threads: the game's update thread; graphics objects are touched under the
// graphics interface's render section, the logic module's components
// outside it (the logic section comes before the render section).

#include "game/rules/rpg/ItemStats.h"
#include "game/world/units/DroppedItem.h"
#include "game/world/units/ScenePickupItem.h"

#include "logic/Actor.h"

#include <Core/WatchedPointer.h>

#include <list>
#include <string>

namespace TorvaneApi
{
class INode;
class IRPGItemsTemplate;
}

namespace Ashgrave
{

class CBaseUnit;

/// A pickup item.
class CItem : public Axilane::CActor, public IDroppedItem, public IScenePickupItem
{
public:
    /// Template "Type" of weapons.
    static constexpr int kWeaponType = 1;
    /// Template "Type" of doctrine books.
    static constexpr int kDoctrineBookType = 5;
    /// Template "Type" of ammunition.
    static constexpr int kAmmunitionType = 6;
    /// Template "Type" of points items.
    static constexpr int kPointsType = 8;
    /// The pooled effect a unit too full to take an item starts ("EffectCannotPickupItem").
    static constexpr int kCannotPickupEffect = 112;

    /// An item of that name, scripting object, type name and factory: owned,
    /// without owner, template or look, level 0, stats unset.
    CItem(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject, const std::string& theTypeName,
          TorvaneApi::IComponentFactory* theFactory);
    ~CItem() override;

    /// The actor's rows, then "Template".
    static const Core::CPropertyTable& ClassProperties();

    // --- actor hooks ----------------------------------------------------------------

    /// The actor's setting by name (code 5 "Property not found" from
    /// "CItem::SetPropertyValue" for a name the item lacks); "Template" then builds the look.
    void SetPropertyValue(const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override;
    /// The setting at that index, as by name.
    void SetPropertyValue(int index, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override;
    /// The actor takes the position, and the node component exactly that position.
    void SetPosition(const TorvaneMath::CVector3& position) override;
    /// A "Node" or "MeshInstance" component becomes the item's node or mesh component.
    void OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* siblings) override;
    /// A remembered component hears of its detachment and is forgotten; then the actor's default.
    void OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* siblings) override;
    /// Without a node component: the error that the item cannot be picked up.
    void GetDiagnostics(std::list<TorvaneApi::CComponentMessage>& messages) override;
    /// The item's going (OnReleased): a still-owning owner forgets it (a
    /// container) or hears that it was taken (a spawner); then the actor's release.
    void ReleaseApiObject() override;

    // --- the item's own operations --------------------------------------------------

    /// Finds the item template (or the doctrine) of that name, builds its
    /// look and rolls what is unset of the stats; a name of neither leaves
    /// the item without template and with its old look.
    void SetTemplate(const std::string& templateName);
    /// Gives the item's ammunition or points to the unit and raises the
    /// pickup game event; false without template or unit, or when the
    /// ammunition store it fills is full already (effect 112 then starts).
    bool ApplyPickup(CBaseUnit* unit);
    /// Turns the node about its own axis (Z) by `degrees`; nothing without a node.
    void Roll(float degrees);

    // --- IDroppedItem -------------------------------------------------------------------

    /// Replaces the stats block.
    void SetStats(CItemStats given) override { Stats = given; }
    /// The spawner or container told when the item goes; null: none.
    void SetOwner(TorvaneApi::IActor* theOwner) override { owner = theOwner; }
    /// The item's level.
    void SetLevel(int theLevel) override { level = theLevel; }
    /// AddBuildingMaterialsMarkers of this item.
    void AddBuildingMaterialsMarkers() override;
    /// Turns the node about its vertical axis by `degrees`; nothing without a node.
    void Yaw(float degrees) override;

    // --- IScenePickupItem -----------------------------------------------------------

    /// The item template, or null.
    Core::CPropertiesCollection* GetItemRecord() override;
    /// ApplyPickup.
    bool ApplyToUnit(CBaseUnit* unit) override { return ApplyPickup(unit); }

    // --- reading and the owners' side -----------------------------------------------

    /// The item template (or doctrine) found by SetTemplate, or null.
    TorvaneApi::IRPGItemsTemplate* GetTemplateRecord() const { return itemTemplate; }
    /// Gives the item a template found elsewhere, without a look or a roll of
    /// its stats: a carrier that only hands its item on into an inventory.
    void SetTemplateRecord(TorvaneApi::IRPGItemsTemplate* record) { itemTemplate = record; }
    /// The "Node" component, or null.
    TorvaneApi::IComponent* GetNodeComponent() const { return nodeComponent; }
    /// The "MeshInstance" component, or null.
    TorvaneApi::IComponent* GetMeshComponent() const { return meshComponent; }
    /// Takes the mesh, then the node of the look down with their components
    /// (with `onlyInstanced`, each only when its component is Instanced).
    void RemoveLook(bool onlyInstanced = false);
    /// The owner, or null (also once it has gone).
    TorvaneApi::IActor* GetOwner() const { return owner.Get(); }
    /// Whether the owner is told when the item goes.
    bool IsOwned() const { return owned; }
    /// Sets whether the owner is told when the item goes.
    void SetOwned(bool value) { owned = value; }
    /// The item's level.
    int GetLevel() const { return level; }

    /// The item's rarity, durability, bonuses and penalties.
    CItemStats Stats;

private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

    /// Forgets both components.
    void ForgetLookComponents();
    /// Builds the look of that mesh and material; false (nothing left of it) when it failed.
    bool BuildLook(const std::string& meshName, const std::string& material, bool castShadows);
    /// Rolls what is unset of the stats from the template: durability and
    /// wear, and for weapons rarity and bonuses.
    void RollStats();
    /// Turns the look's node by `degrees` about its own axis (Roll) or its vertical axis (Yaw).
    void TurnLook(float degrees, bool aboutOwnAxis);
    /// The node the node component stands for, or null.
    TorvaneApi::INode* LookNode() const;

    TorvaneApi::IComponent* nodeComponent = nullptr;
    TorvaneApi::IComponent* meshComponent = nullptr;
    Core::CWatchedPointer<TorvaneApi::IActor> owner;   ///< the spawner or container; may go first
    bool owned = true;
    TorvaneApi::IRPGItemsTemplate* itemTemplate = nullptr;
    int level = 0;
};

/// Shows the actor as a building material on the minimap, then on the world map.
void AddBuildingMaterialsMarkers(TorvaneApi::IActor* actor);
/// Takes the actor's first marker off the minimap, then off the world map.
void RemoveMapMarkers(TorvaneApi::IActor* actor);

}

#endif
