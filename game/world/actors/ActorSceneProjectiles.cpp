// The scene's jobs between the units and the world: a unit collecting a
// pickup, pickup items made at run time, the projectiles the weapons fire
// (owned, flown and deleted here), the player's unit put at the entrance
// the party came through, and the interactive NPCs next to the player's
// unit, who stop walking and become the dialog partner.
//
// The projectiles are the scene's: a weapon keeps pointers to its own for
// reuse, so every deletion here goes through the projectile's destructor,
// which takes it out of its weapon's list first; the release deletes every
// projectile still listed, so none outlives the scene or dangles in a weapon.

#include "game/world/actors/ActorScene.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/ProjectPlace.h"
#include "game/world/actors/SceneNPC.h"
#include "game/world/ai/PathFindingDataSource.h"
#include "game/world/views/HUDQuestLines.h"
#include "game/world/views/HUDPartnerPicture.h"
#include "game/world/views/PlayerHUDViewAccess.h"
#include "game/base/profiles/GameProfiles.h"
#include "game/base/profiles/ProfilesManager.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/Projectile.h"
#include "game/world/units/ScenePickupItem.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/party/TeammateUnit.h"
#include "game/world/things/items/Item.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <Core/PropertiesCollection.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Logic.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace Ashgrave
{

namespace
{

const char* const kNearbyNPCType = "NPCUnit";

/// The NPCs within this distance of the player's unit stop and may talk.
const float kNearbyNPCReach = 2.0f;

/// Effect type numbers of the scene's effect pool.
const int kPickupItemSoundEffect = 6;       // "EffectPickupItemSound"

/// The item types that take a place in the inventory.
bool TakesInventoryPlace(int type)
{
    switch (type)
    {
    case 1: case 4: case 5: case 7: case 9: case 10: case 11: case 12: case 13:
        return true;
    default:
        return false;
    }
}

/// The number of the next pickup item; process-wide, from 0, never reset.
std::uint32_t gNextPickupItem = 0;

void WriteProjectilesLog(const std::string& line, Core::LOG_MESSAGE_TYPE type)
{
    if (Core::ILog* log = GameLog())
        log->Write(line + "\n", type);
}

/// The effect that says a pickup stays where it lies.
constexpr int kCannotPickupEffect = 112;

/// A full inventory leaves the pickup in the world; the player hears and reads why.
void ReportInventoryFull(CActorScene& scene)
{
    if (CBaseUnit* player = scene.GetPlayerBaseUnit())
        scene.SpawnEffect(kCannotPickupEffect, player->GetPosition(), nullptr, false, 0);
    WithPlayerHUDView([](IPlayerHUDView& hud) {
        if (IHUDQuestLines* lines = hud.GetQuestLines())
        {
            lines->PostNotice("Your inventory is full.");
            lines->PostLogText("Your inventory is full.");
        }
        hud.GetMessages().ShowMessage(2, "Your inventory is full");
    });
}

/// The record's integer "Type"; 0 when it has none.
int ItemType(Core::CPropertiesCollection& record)
{
    try
    {
        return std::atoi(record.GetPropertyValue("Type").c_str());
    }
    catch (const Core::CCoreException&)
    {
        return 0;
    }
}

}

// ---------------------------------------------------------------------------
// pickups

std::vector<SPickupLoot> CActorScene::GetPickupLoot()
{
    std::vector<SPickupLoot> loot;
    Lootables.ForEach([&loot](TorvaneApi::IActor* lootable) {
        SPickupLoot read;
        read.object = lootable;
        read.range = kPickupReach;
        auto* item = dynamic_cast<IScenePickupItem*>(lootable);
        if (Core::CPropertiesCollection* record = item != nullptr ? item->GetItemRecord() : nullptr)
        {
            read.hasRecord = true;
            read.type = ItemType(*record);
            read.description = record->GetPropertyValue("Description");
        }
        // A rarity still to be rolled shows no badge.
        if (auto* rolled = dynamic_cast<CItem*>(lootable))
            read.rarity = rolled->Stats.rarity >= 0 && rolled->Stats.rarity <= 3 ? rolled->Stats.rarity : 0;
        loot.push_back(std::move(read));
    });
    return loot;
}

bool CActorScene::GetPickupPlayer(TorvaneMath::CVector3& at, bool& driving)
{
    CBaseUnit* unit = GetPlayerUnit();
    if (unit == nullptr)
        return false;
    at = unit->GetPosition();
    driving = unit->Vehicle != nullptr;
    return true;
}

void CActorScene::PickUpAutomatically(TorvaneApi::IActor* object) { AutomaticPickups.AppendUnique(object); }

void CActorScene::TakeAutomaticPickups()
{
    std::vector<TorvaneApi::IActor*> taken;
    AutomaticPickups.ForEach([&taken](TorvaneApi::IActor* object) { taken.push_back(object); });
    if (taken.empty())
        return;
    AutomaticPickups.Clear();
    for (TorvaneApi::IActor* object : taken)
    {
        // A pick-up may take another kept object out of the world: it is then forgotten.
        if (Lootables.Contains(object))
            PickUpItem(GetPlayerUnit(), object, true);
    }
}

void CActorScene::PickUpItem(CBaseUnit* unit, TorvaneApi::IActor* item, bool)
{
    CollectPickup(unit, item, 1);
}

std::vector<TorvaneApi::IActor*> CActorScene::FindPickupsNear(TorvaneApi::IActor* actor, float range)
{
    CPairList found;
    FindLootablesInRange("PickupItem", range, actor, found);
    std::vector<TorvaneApi::IActor*> pickups;
    for (const auto& entry : found)
        pickups.push_back(entry.second);
    return pickups;
}

void CActorScene::CollectPickup(CBaseUnit* unit, TorvaneApi::IActor* pickup, int)
{
    auto* item = dynamic_cast<IScenePickupItem*>(pickup);
    Core::CPropertiesCollection* record = item != nullptr ? item->GetItemRecord() : nullptr;
    if (unit == nullptr || record == nullptr)
        return;
    const int type = ItemType(*record);
    // Units without an inventory (goons, the enemies) take the item's effect only.
    auto* member = dynamic_cast<CTeammateUnit*>(unit);
    if (member != nullptr && TakesInventoryPlace(type))
    {
        if (!member->HasRoomForItem(dynamic_cast<CRPGItemsTemplate*>(record)))
        {
            ReportInventoryFull(*this);
            return;
        }
        if (type != 1 || unit->GetCurrentWeapon() != nullptr)
            member->PickUpItemActor(pickup, false);
        else
            unit->EquipWeaponItem(pickup);
    }
    else if (type == 1 && unit->GetCurrentWeapon() == nullptr)
        unit->EquipWeaponItem(pickup);
    WithPlayerHUDView([](IPlayerHUDView& hud) {
        if (IHUDPlayerPanel* panel = hud.GetPlayerPanel())
            panel->RefreshWeaponPanel();
    });
    if (!item->ApplyToUnit(unit))
    {
        // A full unit leaves the pickup in the world, but for weapon parts:
        // they go all the same, now and then with a "WeaponParts" item.
        if (type != 6)
            return;
        if (member != nullptr && std::rand() % 101 + 1 < 25)
            member->AddItemByTemplate("WeaponParts", 1);
    }
    Units.ForEach([unit, pickup](CBaseUnit* other) {
        if (other != unit)
            other->ForgetPickupTarget(pickup);
    });
    SpawnEffect(kPickupItemSoundEffect, pickup->GetPosition(), nullptr, true, 0);
    {
        // The pickup hints read the lootables inside the rendered frame.
        TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> frame(EngineApis().GetGraphics());
        Lootables.RemoveFirst(pickup);
    }
    pickup->SetVisible(false);
    if (ProjectPlace().IsEditorMode())
    {
        ParkedPickups.Append(pickup);
        return;
    }
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    if (logic == nullptr)
        return;
    try
    {
        logic->ActorRemove(pickup);
    }
    catch (const Core::CCoreException& failure)
    {
        WriteProjectilesLog("The collected pickup \"" + pickup->GetName() + "\" is not removed: " +
                                failure.GetDescription(),
                            Core::LMT_WARNING);
    }
}

TorvaneApi::IActor* CActorScene::CreatePickupItem(std::string templateName)
{
    if (RpgGame().GetTemplates().FindItemsTemplate(templateName) == nullptr)
        return nullptr;
    const std::string name = GetName() + "_Item" + std::to_string(gNextPickupItem++);
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    if (logic == nullptr)
        return nullptr;
    TorvaneApi::IActor* made = nullptr;
    try
    {
        made = logic->ActorCreate(name, "PickupItem", nullptr);
        if (made == nullptr)
            return nullptr;
        // The building-materials markers join with the pickup item's class.
        made->SetPropertyValue("Template", templateName);
    }
    catch (const Core::CCoreException& failure)
    {
        WriteProjectilesLog("The pickup item \"" + name + "\" of the template \"" + templateName +
                                "\" is not made: " + failure.GetDescription(),
                            Core::LMT_WARNING);
        return nullptr;
    }
    AddLootable(made);
    made->SetSerializable(false);
    return made;
}

// ---------------------------------------------------------------------------
// projectiles

CProjectile* CActorScene::CreateProjectile(int kind)
{
    std::unique_ptr<CProjectile> made;
    switch (kind)
    {
    case CProjectile::kBullet: made = std::make_unique<CProjectileBullet>(); break;
    case CProjectile::kGrenade: made = std::make_unique<CProjectileGrenade>(); break;
    case CProjectile::kFlare: made = std::make_unique<CProjectileFlare>(); break;
    case CProjectile::kMine: made = std::make_unique<CProjectileMine>(); break;
    case CProjectile::kRocket: made = std::make_unique<CProjectileRocket>(); break;
    case CProjectile::kTankRocket: made = std::make_unique<CProjectileTankRocket>(); break;
    case CProjectile::kFlameThrower: made = std::make_unique<CProjectileFlameThrower>(); break;
    case CProjectile::kFireball: made = std::make_unique<CProjectileFireball>(); break;
    default: return nullptr;
    }
    Projectiles.push_back(std::move(made));
    return Projectiles.back().get();
}

void CActorScene::UpdateProjectiles(int milliseconds)
{
    // Stable: the rest keep their order.
    auto rest = std::stable_partition(Projectiles.begin(), Projectiles.end(),
                                      [](const std::unique_ptr<CProjectile>& projectile) {
                                          return projectile->IsFlying() || projectile->GetOwner() != nullptr;
                                      });
    for (auto finished = rest; finished != Projectiles.end(); ++finished)
        (*finished)->Stop();
    Projectiles.erase(rest, Projectiles.end());
    // By place: a projectile's arrival may fire another, appended for the next slice.
    const std::size_t count = Projectiles.size();
    for (std::size_t index = 0; index < count && index < Projectiles.size(); ++index)
        Projectiles[index]->Update(milliseconds);
}

void CActorScene::ReleaseProjectiles()
{
    // Taken out of the list first: a weapon's destructor reached from a
    // projectile's blast finds no half-deleted list.
    std::vector<std::unique_ptr<CProjectile>> released;
    released.swap(Projectiles);
    for (std::unique_ptr<CProjectile>& projectile : released)
        projectile->Stop();
    released.clear();
}

void CActorScene::ForgetInProjectiles(TorvaneApi::IActor* actor)
{
    for (std::unique_ptr<CProjectile>& projectile : Projectiles)
        projectile->ForgetActor(actor);
}

// ---------------------------------------------------------------------------
// arrival

bool CActorScene::PlacePlayerAtEntrance()
{
    std::vector<TorvaneApi::IActor*> havens;
    if (TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic())
    {
        try
        {
            for (TorvaneApi::IActor* actor : logic->ActorGetAll())
                if (actor != nullptr && actor->GetTypeName() == "SafeHeavenTrigger")
                    havens.push_back(actor);
        }
        catch (const Core::CCoreException& failure)
        {
            WriteProjectilesLog("The safe havens are not found: " + failure.GetDescription(), Core::LMT_WARNING);
        }
    }
    CBaseUnit* unit = GetPlayerBaseUnit();
    CPathFindingDataSource* grid = GetPathGrid();
    const std::string entrance = GameProfiles().GetArrivalEntrance();
    if (unit == nullptr || grid == nullptr || entrance.empty())
        return false;
    auto placeNear = [unit, grid](const TorvaneMath::CVector3& goal) {
        TorvaneMath::CVector3 cell;
        if (!grid->FindFreeCellNear(goal, 10.0f, 0.5f, 0.5f, cell))
            return false;
        unit->Teleport(cell);
        return true;
    };
    const bool placed = LoadMapTriggers.ForEachUntil([&](Axilane::CActor* trigger) {
        std::string name;
        return ReadPropertyText(*trigger, "SubwayEntranceName", name) && name == entrance &&
               placeNear(trigger->GetPosition() + PlayerPositionOffset(*trigger));
    });
    if (placed)
        return true;
    for (TorvaneApi::IActor* haven : havens)
        if (haven->GetName() == entrance && placeNear(haven->GetPosition()))
            return true;
    return false;
}

// ---------------------------------------------------------------------------
// nearby NPCs

void CActorScene::UpdateNearbyNPCs(int milliseconds)
{
    if (!NearbyNPCTimer.done)
    {
        NearbyNPCTimer.Update(static_cast<float>(milliseconds) * 0.001f);
        return;
    }
    std::vector<CBaseUnit*> found;
    if (CBaseUnit* playerUnit = GetPlayerBaseUnit())
    {
        CActorList near;
        FindUnitsNearActor(kNearbyNPCType, kNearbyNPCReach, playerUnit, false, false, near);
        // In the order of the units, whatever the finder's order. Only a
        // unit found near is cast: a wave's enemies are many, the NPCs by
        // the player few.
        if (!near.empty())
            Units.Read([&near, &found](CBaseUnit* unit) {
                if (std::find(near.begin(), near.end(), unit) == near.end())
                    return;
                auto* npc = dynamic_cast<ISceneNPC*>(unit);
                if (npc != nullptr && npc->IsInteractive())
                    found.push_back(unit);
            });
    }
    NearbyNPCs.ForEach([](CBaseUnit* unit) {
        if (auto* npc = dynamic_cast<ISceneNPC*>(unit))
            npc->StartPathMove();
    });
    NearbyNPCs.Clear();
    for (CBaseUnit* unit : found)
    {
        NearbyNPCs.Append(unit);
        dynamic_cast<ISceneNPC*>(unit)->StopPathMove();
    }
    if (found.empty())
        ClearDialogPartner();
    else
    {
        DialogPartner = found.front();
        // The HUD shows the partner with the template's "Picture" and the NPC's name.
        auto* npc = dynamic_cast<ISceneNPC*>(DialogPartner);
        if (npc->GetUnitTemplate() != nullptr)
            HUDPartnerPicture().ShowPartnerPicture(HUDPartnerInfo{
                DialogPartner, npc->GetNPCName(), npc->GetUnitTemplate()->GetPropertyValue("Picture"), true});
    }
    NearbyNPCTimer.Start(0.0f, 1.0f, 2.0f, 0.0f, 0.0f, false);
}

void CActorScene::ClearDialogPartner()
{
    // The partner's picture leaves the HUD with the partner.
    if (DialogPartner != nullptr)
        HUDPartnerPicture().ShowPartnerPicture(HUDPartnerInfo{});
    DialogPartner = nullptr;
}

}
