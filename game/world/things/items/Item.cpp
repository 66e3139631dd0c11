/*
 * Turns a named item template into a pickup in the world and settles what a unit gains by
 * collecting it. Setting the "Template" property drives the making: the template is looked up, the
 * old look is taken down, a new node and mesh are built with the components that wrap them, and
 * then the unset stats are rolled. The attach and detach hooks keep the two component pointers
 * that positioning, turning and removal work through. Collecting reads the same template record,
 * and release tells the owner. Stats and owner have to be given before the template, because the
 * roll reads both.
 */
#include "game/world/things/items/Item.h"

#include "game/base/CriticalSectionLock.h"
#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/SceneFace.h"
#include "game/world/actors/factories/GameActorFactory.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/ItemRolls.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/things/items/ContainerItems.h"
#include "game/world/things/items/ItemActors.h"
#include "game/world/things/items/SpawnItems.h"
#include "game/world/effects/EffectScene.h"
#include "game/world/units/UnitScene.h"
#include "game/world/views/GameMapsView.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/Log.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>
#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneMath/Angle.h>

#include <algorithm>
#include <cmath>
#include <exception>

namespace Ashgrave
{

namespace
{

/// The look of every doctrine book.
const char* const kDoctrineBookMesh = "Doctrine.mesh";
const char* const kDoctrineBookMaterial = "Dcotrine";
/// The item template whose look casts no shadows.
const char* const kShadowlessTemplate = "Blood";

/// One ammunition a collected item gives: by template type and subtype, the
/// store (CUnitAmmunition's order) and the range of the amount.
struct SPickupAmmunition
{
    // Type and subtype together are the key that ApplyPickup compares with the template's "Type"
    // and "Subtype"; the subtype numbers of weapons and of ammunition items are told apart only by
    // the type.
    int type;
    int subtype;
    int store;
    // Both ends are included in the draw, so a row with 1 and 1 gives exactly one round.
    int low;
    int high;
};

// These values go straight into CUnitAmmunition's GetStore, so they have to change together with
// the order of the stores there; a shifted number would fill another weapon's rounds.
constexpr int kPistolStore = 0, kRifleStore = 1, kMachineGunStore = 2, kShellStore = 3, kFuelStore = 4,
              kRocketStore = 5, kGrenadeStore = 6, kMineStore = 7, kFlareStore = 8;

// ApplyPickup takes the first row that fits and stops, so a second row with the same type and
// subtype would have no effect. Several rows may share a store: weapon subtypes 3 and 4 both feed
// the machine gun store. A subtype without a row gives no rounds, yet the item still counts as
// collected.
const SPickupAmmunition kPickupAmmunition[] = {
    // a ranged weapon picked up while one is in hand gives its rounds
    {CItem::kWeaponType, 1, kPistolStore, 10, 30},
    {CItem::kWeaponType, 2, kRifleStore, 8, 20},
    {CItem::kWeaponType, 3, kMachineGunStore, 20, 50},
    {CItem::kWeaponType, 4, kMachineGunStore, 20, 50},
    {CItem::kWeaponType, 8, kShellStore, 10, 25},
    {CItem::kWeaponType, 10, kFuelStore, 8, 15},
    {CItem::kWeaponType, 12, kRocketStore, 2, 5},
    {CItem::kWeaponType, 13, kRifleStore, 5, 10},
    // ammunition items
    {CItem::kAmmunitionType, 5, kGrenadeStore, 1, 1},
    {CItem::kAmmunitionType, 9, kFlareStore, 2, 2},
    {CItem::kAmmunitionType, 11, kMineStore, 1, 1},
    {CItem::kAmmunitionType, 14, kPistolStore, 15, 30},
    {CItem::kAmmunitionType, 15, kRifleStore, 10, 20},
    {CItem::kAmmunitionType, 16, kMachineGunStore, 25, 50},
    {CItem::kAmmunitionType, 17, kShellStore, 12, 25},
    {CItem::kAmmunitionType, 18, kFuelStore, 8, 15},
    {CItem::kAmmunitionType, 19, kRocketStore, 1, 1},
};

/// The ranged attack type of a template's "Attack_type".
constexpr int kRangedAttack = 2;

/// A whole number drawn from low .. high (both included) by the rules'
/// random source; low for a range that holds nothing (a template's maximum
/// below its minimum).
int DrawPickupAmount(int low, int high) { return RpgGame().GetRandom().Between(low, high); }

/// Whether a mesh or material text names nothing.
bool NamesNothing(const std::string& text) { return text.empty() || text == "None"; }

}

CItem::CItem(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
             const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CActor(name, theScriptingObject, theTypeName, theFactory)
{
}

CItem::~CItem() = default;

const Core::CPropertyTable& CItem::ClassProperties()
{
    // Built on the first call and shared by all items afterwards. The actor's table is asked for
    // inside the initializer, so it exists before this one is chained to it.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CItem>("CItem", "Item", &CActor::ClassProperties())
            .Stored("Template", Core::CPT_STRING, Core::CPropertyTable::READ_ONLY, "The template used by this item",
                    "None")
            .Build();
    return table;
}

const Core::CPropertyTable* CItem::GetClassPropertyTable() const { return &ClassProperties(); }

// ---------------------------------------------------------------------------
// actor hooks

void CItem::SetPropertyValue(const std::string& name, const std::string& value,
                             Core::CPropertiesCollection* collection)
{
    // The actor handles the value first; if it throws for a name it does not know, no look is
    // touched. The template is applied only when the value is meant for the item itself, that is
    // for a null collection or this item, and not for another collection that also has a
    // "Template" row.
    CActor::SetPropertyValue(name, value, collection);
    if (name == "Template" && (collection == nullptr || collection == this))
        SetTemplate(value);
}

void CItem::SetPropertyValue(int index, const std::string& value, Core::CPropertiesCollection* collection)
{
    CActor::SetPropertyValue(index, value, collection);
    if (collection != nullptr && collection != this)
        return;
    // The index is turned back into a row name rather than compared with a fixed number, because
    // the item's own row comes after the actor's rows and its index moves when those change.
    const Core::CCoreProperty* row = GetProperty(index);
    if (row != nullptr && row->GetName() == "Template")
        SetTemplate(value);
}

void CItem::SetPosition(const TorvaneMath::CVector3& at)
{
    // The actor moves its placeable components by its own offset; the node
    // component then lies exactly where the item does, placeable or not.
    CActor::SetPosition(at);
    if (nodeComponent != nullptr)
        nodeComponent->SetPosition(at);
}

void CItem::OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* siblings)
{
    CActor::OnComponentAttached(component, siblings);
    if (component == nullptr)
        return;
    // The type name decides which pointer is taken, and a later component of the same type
    // replaces the earlier one. Components of other types stay with the actor alone.
    if (component->GetTypeName() == "Node")
        nodeComponent = component;
    else if (component->GetTypeName() == "MeshInstance")
        meshComponent = component;
}

void CItem::OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* siblings)
{
    if (component != nullptr && (component == nodeComponent || component == meshComponent))
    {
        // The component hears of the detachment while the item still remembers it; the pointer is
        // cleared right after, so later turning, moving or RemoveLook calls cannot reach a
        // component that has left. Null or unremembered components go directly to the actor's
        // handling.
        component->OnComponentDetached(component, siblings);
        if (component == nodeComponent)
            nodeComponent = nullptr;
        else
            meshComponent = nullptr;
    }
    CActor::OnComponentDetached(component, siblings);
}

void CItem::GetDiagnostics(std::list<TorvaneApi::CComponentMessage>& messages)
{
    CActor::GetDiagnostics(messages);
    if (nodeComponent == nullptr)
        messages.push_back({Core::LMT_ERROR,
                            "No node component attached to this actor, you wont be able to pickup this actor in the game"});
}

void CItem::ReleaseApiObject()
{
    // Told once: the owner forgets the item now.
    TorvaneApi::IActor* told = owned ? owner.Get() : nullptr;
    // Both fields are cleared before the owner is called. If the owner's reaction leads back into
    // this method, the second pass finds nobody to tell and the owner hears of the item once. The
    // owner is watched, so one that has already gone reads as null here.
    owned = false;
    owner = nullptr;
    if (told != nullptr)
    {
        // Containers are recognised by their type name and other owners by a cast to the spawner.
        // An owner that is neither is simply not told. The call comes before the actor's own
        // release, while the item is still whole for the owner to look up.
        if (told->GetTypeName() == CContainerItems::kTypeName)
        {
            if (auto* container = dynamic_cast<CContainerItems*>(told))
                container->ForgetItem(this);
        }
        else if (auto* spawner = dynamic_cast<CSpawnItems*>(told))
        {
            spawner->OnItemTaken(this);
        }
    }
    CActor::ReleaseApiObject();
}

// ---------------------------------------------------------------------------
// the template and the look

void CItem::SetTemplate(const std::string& templateName)
{
    // Item templates are searched before doctrines, so an item template wins when both use the
    // same name. The member is overwritten by the result of the search, even by null, which makes
    // ApplyPickup return false afterwards.
    CRPGTemplateManager& templates = RpgGame().GetTemplates();
    itemTemplate = templates.FindItemsTemplate(templateName);
    if (itemTemplate == nullptr)
        itemTemplate = templates.GetGameSettings().FindDoctrine(templateName);
    if (itemTemplate == nullptr)
        return;

    // The old look goes before the new one is built, because BuildLook derives the names of its
    // node, mesh and components from the item's name and would ask for the same names again.
    RemoveLook();
    std::string meshName;
    std::string material;
    if (ItemPropertyInt(*itemTemplate, "Type") == kDoctrineBookType)
    {
        meshName = kDoctrineBookMesh;
        material = kDoctrineBookMaterial;
    }
    else
    {
        meshName = ItemPropertyText(*itemTemplate, "Mesh");
        material = ItemPropertyText(*itemTemplate, "Material");
    }
    // A template without a mesh skips the building and still gets its stats. A mesh that could not
    // be built ends the method here, so such an item keeps its template but its stats stay
    // unrolled.
    if (!NamesNothing(meshName) && !BuildLook(meshName, material, templateName != kShadowlessTemplate))
        return;
    RollStats();
}

TorvaneApi::INode* CItem::LookNode() const
{
    // Casting a null component yields null, so an item without a node component needs no check of
    // its own.
    auto* link = dynamic_cast<TorvaneApi::IComponentNode*>(nodeComponent);
    return link != nullptr ? link->GetComponentObject() : nullptr;
}

void CItem::ForgetLookComponents()
{
    nodeComponent = nullptr;
    meshComponent = nullptr;
}

void CItem::RemoveLook(bool onlyInstanced)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    // The mesh goes first: the node carries it.
    TorvaneApi::IComponent* component = meshComponent;
    if (component != nullptr && (!onlyInstanced || component->IsInstanced()))
    {
        auto* link = dynamic_cast<TorvaneApi::IComponentMeshInstance*>(component);
        TorvaneApi::IMeshInstance* mesh = link != nullptr ? link->GetComponentObject() : nullptr;
        if (mesh != nullptr && graphics != nullptr)
        {
            // The render section is held only around the removal and is released before the logic
            // module is called below. Taking the logic section inside it would reverse the order
            // in which the two are locked and could deadlock with a thread that takes them the
            // other way round.
            CCriticalSectionLock held(graphics->GetCriticalSection());
            graphics->MeshInstanceRemove(mesh);
        }
        // The component must let go of the mesh just removed, or it would carry a dangling pointer
        // through its own detachment and removal.
        if (link != nullptr)
            link->SetComponentObject(static_cast<TorvaneApi::IMeshInstance*>(nullptr));
        if (component->GetParentActor() == this)
            ComponentRemove(component);
        meshComponent = nullptr;
        if (logic != nullptr)
            logic->ComponentRemove(component);
    }
    component = nodeComponent;
    if (component != nullptr && (!onlyInstanced || component->IsInstanced()))
    {
        auto* link = dynamic_cast<TorvaneApi::IComponentNode*>(component);
        TorvaneApi::INode* node = link != nullptr ? link->GetComponentObject() : nullptr;
        if (node != nullptr && graphics != nullptr)
        {
            CCriticalSectionLock held(graphics->GetCriticalSection());
            graphics->NodeRemove(node);
        }
        if (link != nullptr)
            link->SetComponentObject(static_cast<TorvaneApi::INode*>(nullptr));
        // Only a component that still belongs to this item is detached from it; one that has
        // another parent, or none, goes straight to the logic module.
        if (component->GetParentActor() == this)
            ComponentRemove(component);
        nodeComponent = nullptr;
        if (logic != nullptr)
            logic->ComponentRemove(component);
    }
}

bool CItem::BuildLook(const std::string& meshName, const std::string& material, bool castShadows)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    if (graphics == nullptr || logic == nullptr)
    {
        // A game without graphics (a server, a test) keeps its items bare.
        CBaseUnit::NoteAbsent("the graphics of the pickup items");
        return true;
    }
    const std::string name = GetName();
    // These four pointers live outside the try block so that the undoing below can tell how far
    // the building came. If the mesh cannot be added, for instance, only the node is set, and only
    // the node is taken down.
    TorvaneApi::INode* node = nullptr;
    TorvaneApi::IMeshInstance* mesh = nullptr;
    TorvaneApi::IComponent* madeNode = nullptr;
    TorvaneApi::IComponent* madeMesh = nullptr;
    std::string failure;
    try
    {
        {
            // The render thread walks the scene graph while it draws.
            CCriticalSectionLock held(graphics->GetCriticalSection());
            node = graphics->NodeAdd(name + "Node");
            mesh = graphics->MeshInstanceAdd(name + "Mesh", meshName);
            if (!castShadows)
                mesh->SetCastShadows(false);
        }
        // The components are made after the render section has been left, since the logic module
        // has its own section that must be taken first. That is why the graphics work is split
        // into two locked blocks.
        madeNode = logic->ComponentAdd(name + "NodeComponent", "Node", nullptr);
        madeMesh = logic->ComponentAdd(name + "MeshComponent", "MeshInstance", nullptr);
        auto* nodeLink = dynamic_cast<TorvaneApi::IComponentNode*>(madeNode);
        auto* meshLink = dynamic_cast<TorvaneApi::IComponentMeshInstance*>(madeMesh);
        // Everything is checked before anything is linked. The throw is caught further down in
        // this same method, so a missing piece takes the same undo path as a refusal by the
        // engine.
        if (node == nullptr || mesh == nullptr || nodeLink == nullptr || meshLink == nullptr)
            Core::ThrowApiError(Core::CCoreException::E_INVALID_OPERATION,
                                "The look of the item has no node or mesh to wrap", "CItem::SetTemplate", "Item",
                                __LINE__);
        {
            CCriticalSectionLock held(graphics->GetCriticalSection());
            if (!NamesNothing(material))
                mesh->SetMaterialName(material);
            // A node that is not under the root would not be drawn. Scenes without a "SceneRoot"
            // make the whole look fail instead of leaving an unseen node behind.
            TorvaneApi::INode* root = graphics->NodeGet("SceneRoot");
            if (root == nullptr)
                Core::ThrowApiError(Core::CCoreException::E_INVALID_OPERATION, "There is no node \"SceneRoot\"",
                                    "CItem::SetTemplate", "Item", __LINE__);
            nodeLink->SetComponentObject(node);
            meshLink->SetComponentObject(mesh);
            root->AddChildNode(node);
            node->AttachMeshInstance(mesh);
            mesh->SetPropertyValue("Component", "True");
            node->SetPropertyValue("Component", "True");
            for (Core::CBase* made : {static_cast<Core::CBase*>(node), static_cast<Core::CBase*>(mesh)})
            {
                // The Instanced mark is what RemoveLook goes by when it is asked for instanced
                // parts only. Serializing is switched off because the look is derived from
                // "Template" and is built again whenever that is set.
                MarkInstanced(*made);
                made->SetSerializable(false);
            }
        }
        for (TorvaneApi::IComponent* made : {madeNode, madeMesh})
        {
            MarkInstanced(*made);
            made->SetSerializable(false);
        }
        // Attaching runs OnComponentAttached, which fills nodeComponent and meshComponent, so they
        // need no assignment here. It comes after linking, when the components already stand for
        // their graphics objects.
        ComponentAdd(madeNode);
        ComponentAdd(madeMesh);
        // A look built after the item was placed starts where the item lies.
        madeNode->SetPosition(GetPosition());
        return true;
    }
    catch (const Core::CCoreException& error)
    {
        failure = error.GetDescription();
    }
    catch (const std::exception& error)
    {
        // The graphics module may pass the renderer's own refusal on as it is.
        failure = error.what();
    }
    WriteGameLogOnce("The pickup item \"" + name + "\" has no look of the mesh \"" + meshName + "\": " + failure,
                     Core::LMT_WARNING);
    // Nothing of a half-built look stays: the item is left without node and mesh.
    for (TorvaneApi::IComponent* made : {madeMesh, madeNode})
        if (made != nullptr && made->GetParentActor() == this)
            ComponentRemove(made);
    ForgetLookComponents();
    try
    {
        if (auto* meshLink = dynamic_cast<TorvaneApi::IComponentMeshInstance*>(madeMesh))
            meshLink->SetComponentObject(static_cast<TorvaneApi::IMeshInstance*>(nullptr));
        if (auto* nodeLink = dynamic_cast<TorvaneApi::IComponentNode*>(madeNode))
            nodeLink->SetComponentObject(static_cast<TorvaneApi::INode*>(nullptr));
        {
            CCriticalSectionLock held(graphics->GetCriticalSection());
            if (mesh != nullptr)
                graphics->MeshInstanceRemove(mesh);
            if (node != nullptr)
                graphics->NodeRemove(node);
        }
        for (TorvaneApi::IComponent* made : {madeMesh, madeNode})
            if (made != nullptr)
                logic->ComponentRemove(made);
    }
    catch (const Core::CCoreException&)
    {
        // Undoing goes as far as it can.
    }
    catch (const std::exception&)
    {
    }
    return false;
}

void CItem::RollStats()
{
    Core::CPropertiesCollection& record = *itemTemplate;
    // One number from 0 to 69 is drawn even when the durability is already set, so an item takes
    // the same first step in the random sequence either way.
    const int draw = RpgGame().GetRandom().Below(70);
    if (Stats.maxDurability == -1)
        Stats.maxDurability = ItemPropertyInt(record, "Durability_max");
    // 20 % to 89 % of the maximum.
    if (Stats.durability == -1)
        Stats.durability = (draw + 20) * Stats.maxDurability / 100;
    // An item without a durability does not wear.
    if (Stats.maxDurability > 0)
    {
        const int attackType = ItemPropertyInt(record, "Attack_type");
        const int maxDamage = ItemPropertyInt(record, "Max_damage");
        const float maximum = static_cast<float>(Stats.maxDurability);
        const float durability = static_cast<float>(Stats.durability);
        // Worn items without bonuses can get a penalty. With 15 of 50 the limit is 16.5, so this
        // roll happens, while the next one, with its limit of 5, does not. An item at 5 of 50 or
        // less can pass both checks. The second allows one counted bonus, as the first roll may
        // have changed the count.
        if (maximum * 0.33f >= durability && Stats.CountBonuses() == 0)
            RollRandomItemPenalty(Stats, attackType, maxDamage);
        if (maximum * 0.1f >= durability && Stats.CountBonuses() <= 1)
            RollRandomItemPenalty(Stats, attackType, maxDamage);
    }

    if (ItemPropertyInt(record, "Type") != kWeaponType)
        return;
    // The template's rarity only fills a gap. A template without a "Rarity" leaves the value
    // unrolled, which the branches below rely on to know that it is still open.
    if (Stats.rarity == CItemStats::kUnrolled)
        Stats.rarity = ItemPropertyInt(record, "Rarity", CItemStats::kUnrolled);
    if (TorvaneApi::IActor* madeBy = owner.Get())
    {
        std::string wanted;
        try
        {
            wanted = madeBy->GetPropertyValue("Rarity");
        }
        catch (const Core::CCoreException&)
        {
            // An owner without a rarity keeps the item's.
        }
        static const char* const kRarityNames[] = {"Common", "Uncommon", "Rare", "Unique"};
        // The position in the name list is the rarity number, from 0 for "Common" to 3 for
        // "Unique". A named rarity replaces the one the item has, "Random" rolls a new one, and
        // other text changes nothing.
        for (int rarity = 0; rarity < 4; ++rarity)
            if (wanted == kRarityNames[rarity])
                Stats.rarity = rarity;
        if (wanted == "Random")
            Stats.rarity = RollItemRarity();
    }
    else
    {
        // An item that arrives with its rarity (a drop, a reward) keeps it and its bonuses.
        if (Stats.rarity != CItemStats::kUnrolled)
            return;
        Stats.rarity = RollItemRarity();
    }
    // An owner may have named no rarity and the template none either; the item then counts as
    // common and gets no bonuses.
    if (Stats.rarity == CItemStats::kUnrolled)
        Stats.rarity = 0;
    if (Stats.rarity != 0)
        GenerateRandomItemBonuses(Stats, Stats.rarity, ItemPropertyInt(record, "Attack_type"),
                                  ItemPropertyInt(record, "Max_damage"), 0, ItemPropertyInt(record, "Subtype"));
}

// ---------------------------------------------------------------------------
// turning and markers

void CItem::TurnLook(float degrees, bool aboutOwnAxis)
{
    // The node is looked up on each call rather than kept, because RemoveLook or a new template
    // can replace it between two turns.
    TorvaneApi::INode* node = LookNode();
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (node == nullptr || graphics == nullptr)
        return;
    // The engine takes radians: 90 degrees become 90 * pi / 180, about 1.571.
    const TorvaneMath::CRadian angle(degrees * static_cast<float>(M_PI) / 180.0f);
    // The render thread reads the node while it draws.
    CCriticalSectionLock held(graphics->GetCriticalSection());
    if (aboutOwnAxis)
        node->Roll(angle);
    else
        node->Yaw(angle);
}

void CItem::Yaw(float degrees) { TurnLook(degrees, false); }

void CItem::Roll(float degrees) { TurnLook(degrees, true); }

// The namespace has to be written out, since the member of the same name hides the free function
// inside the class.
void CItem::AddBuildingMaterialsMarkers() { Ashgrave::AddBuildingMaterialsMarkers(this); }

void AddBuildingMaterialsMarkers(TorvaneApi::IActor* actor)
{
    // Each map takes only "BuildingMaterials" pickups; the others show no marker.
    if (actor != nullptr)
        GameMapsView().OnBothMaps([actor](IMapView& map) { map.AddBuildingMaterialsMarker(actor); });
}

void RemoveMapMarkers(TorvaneApi::IActor* actor)
{
    if (actor != nullptr)
        GameMapsView().OnBothMaps([actor](IMapView& map) { map.RemoveMarker(actor); });
}

// ---------------------------------------------------------------------------
// collecting

Core::CPropertiesCollection* CItem::GetItemRecord() { return itemTemplate; }

bool CItem::ApplyPickup(CBaseUnit* unit)
{
    if (itemTemplate == nullptr || unit == nullptr)
        return false;
    Core::CPropertiesCollection& record = *itemTemplate;
    const int type = ItemPropertyInt(record, "Type");
    const int subtype = ItemPropertyInt(record, "Subtype");
    IUnitScene* units = CurrentScene().GetUnitScene();
    CBaseUnit* player = units != nullptr ? units->GetPlayerUnit() : nullptr;

    // A doctrine book counts as collected right away: it gives no rounds or points here and raises
    // no pickup event from this method.
    if (type == kDoctrineBookType)
        return true;
    // Ammunition items give rounds to any unit. A weapon does so only when the unit already holds
    // one and the item's own attack type is ranged; otherwise the pickup adds nothing here but
    // still raises the event and returns true.
    const bool givesRounds = type == kAmmunitionType ||
                             (type == kWeaponType && unit->GetCurrentWeapon() != nullptr &&
                              ItemPropertyInt(record, "Attack_type") == kRangedAttack);
    if (givesRounds)
    {
        for (const SPickupAmmunition& row : kPickupAmmunition)
        {
            if (row.type != type || row.subtype != subtype)
                continue;
            CUnitAmmunition::SStore* rounds = unit->Ammunition.GetStore(row.store);
            const int most = rounds->maximum + rounds->bonus;
            // Only ammunition items are refused by a full store, and the refusal comes before the
            // draw and the event. A weapon for a full store is still collected, just without
            // adding rounds. The effect shows at the player when there is one, even if another
            // unit tried to collect.
            if (type == kAmmunitionType && rounds->count >= most)
            {
                if (IEffectScene* effects = SceneFace<IEffectScene>())
                    effects->SpawnEffect(kCannotPickupEffect,
                                         player != nullptr ? player->GetPosition() : unit->GetPosition(), nullptr,
                                         false, 0);
                return false;
            }
            const int amount = DrawPickupAmount(row.low, row.high);
            // The store never passes its maximum with the bonus; a store above it stays.
            if (rounds->count < most)
                rounds->count = std::min(most, rounds->count + amount);
            break;
        }
    }
    else if (type == kPointsType && player != nullptr)
    {
        // Points items use the template's damage range as their amount. At least one point is
        // given, even when the range is zero or negative. The points go to the player's record,
        // whichever unit collected the item.
        const int low = ItemPropertyInt(record, "Min_damage");
        const int high = ItemPropertyInt(record, "Max_damage");
        const int amount = std::max(1, DrawPickupAmount(low, high));
        CUnitRpgManager& points = player->RpgRecord;
        points.blood = std::min(points.bloodCapacity, points.blood + static_cast<float>(amount));
        // Each conversion takes one point; a pool that would not shrink stops the loop.
        while (points.blood > 1.0f)
        {
            const float before = points.blood;
            points.ConvertBloodToSerum();
            if (!(points.blood < before))
                break;
        }
    }
    const CGameEvent picked = CGameEvent::Named(GAME_EVENT_PICKUP_ITEM, ItemPropertyText(record, "Name"));
    RpgGame().DispatchGameEvent(&picked);
    return true;
}

}
