#include "game/world/units/enemies/EnemyLoot.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/SceneFace.h"
#include "game/rules/rpg/ItemRolls.h"
#include "game/rules/rpg/ItemStats.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGMonstersTemplate.h"
#include "game/rules/rpg/data/RPGSpawnItemsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/DroppedItem.h"
#include "game/world/units/LootScene.h"
#include "game/world/units/LootSpawner.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/enemies/EnemyUnit.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/Logic.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Ashgrave
{

namespace
{

/// The game's own loot actors: the logic module's.
class CLogicLootActors : public ILootActors
{
public:
    TorvaneApi::IActor* CreateActor(const std::string& name, const std::string& typeName) override
    {
        TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
        return logic != nullptr ? logic->ActorCreate(name, typeName, nullptr) : nullptr;
    }
    void RemoveActor(TorvaneApi::IActor* actor) override
    {
        if (TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic())
            logic->ActorRemove(actor);
    }
};

/// The melee weapon templates, one per band of a roll of 1 .. 100 (1-20, 21-40, ...).
const char* const kLootMeleeWeapons[5] = {"W_M_Plank", "W_M_Knife", "W_M_Pipe", "W_M_BaseballBat", "W_M_Axe"};

/// The ranged weapon templates: pistols, submachine guns, rifles, shotguns,
/// heavy weapons, each row picked by one roll's band and its name by another's.
const char* const kLootRangedWeapons[5][5] = {
    {"W_P_Colt", "W_P_Enfield", "W_P_Luger", "W_P_Tula", "W_P_Webley"},
    {"W_SMG_MP18", "W_SMG_MP40", "W_SMG_Reising", "W_SMG_Sten", "W_SMG_Thompson"},
    {"W_R_Enfield", "W_R_Garand", "W_R_Gewehr", "W_R_M1_Carabine", "W_R_Springfield"},
    {"W_S_Browning", "W_S_Ithaca", "W_S_Remington", "W_S_Winchester1912", "W_S_WinchesterM1897"},
    {"W_H_BAR-1918", "W_H_Fedorov", "W_H_FG42", "W_H_M2_Carabine", "W_H_Stg44"}};

/// An elite class's weapon drop: it drops when a roll of 1 .. 100 is below
/// the threshold; the weapon's rarity is the drop rarity or left to the item.
struct SEliteDrop
{
    int threshold;
    bool dropRarity;
};

/// By enemy class: normal, leader, miniboss, boss.
const SEliteDrop kEliteDrops[] = {{0, false}, {25, false}, {50, true}, {100, true}};

/// The item template type of weapons.
constexpr int kLootWeaponItemType = 1;
/// The doctrine effect (kind 71) that raises the chance of every loot entry.
const char* const kMonsterLootBonus = "Increase monster loot chance(%)";
/// The loot entry an elite leaves twice.
const char* const kLootBloodSpawner = "SpawnBlood";
/// The drop chance of a carried weapon without an enemy template.
constexpr int kCarriedWeaponChance = 50;
/// The most levels above the player's unit that raise a loot chance.
constexpr int kLootMostLevelsAbove = 10;

/// The reward items made in this process: the next one's number.
unsigned long gRewardItems = 0;

/// A roll of 1 .. 100.
int LootRollPercent() { return RpgGame().GetRandom().Below(100) + 1; }

/// The band (0 .. 4) of a roll of 1 .. 100.
int LootBandOf(int roll) { return (roll - 1) / 20; }

/// A record's whole number; `fallback` when it has no such property.
int LootRecordInt(Core::CPropertiesCollection& record, const char* name, int fallback)
{
    return record.GetProperty(name) != nullptr ? record.GetPropertyValueAsInt(name) : fallback;
}

/// The scene's "Ground_height", where its path grid lies; 0 for a value that is no finite number.
float LootGroundHeight(IUnitScene& scene)
{
    // The path grid reports the bad value when it is built.
    const float height = scene.GetGroundHeight();
    return std::isfinite(height) ? height : 0.0f;
}

/// A warning the game log carries once: every death would repeat it.
void LootWarnOnce(const std::string& line) { WriteGameLogOnce(line, Core::LMT_WARNING); }

/// A new actor through the loot actors face; null when it cannot be made.
TorvaneApi::IActor* MakeLootActor(const std::string& name, const char* typeName)
{
    try
    {
        return LootActors().CreateActor(name, typeName);
    }
    catch (const Core::CCoreException& failure)
    {
        LootWarnOnce(std::string("The drops skip what they cannot make of type \"") + typeName + "\": " +
                     failure.GetDescription());
        return nullptr;
    }
}

/// Takes a drop's actor out again; a refusal is reported and the drop goes on.
void UnmakeLootActor(TorvaneApi::IActor* actor)
{
    try
    {
        LootActors().RemoveActor(actor);
    }
    catch (const Core::CCoreException& failure)
    {
        LootWarnOnce("The drops cannot remove an actor they made: " + failure.GetDescription());
    }
}

/// Gives a new pickup item its stats, markers, owner and level, then its template (its look).
void DressLootItem(TorvaneApi::IActor& actor, const CItemStats& stats, const std::string& templateName)
{
    if (auto* item = dynamic_cast<IDroppedItem*>(&actor))
    {
        item->SetStats(stats);
        item->AddBuildingMaterialsMarkers();
        item->SetOwner(nullptr);
        item->SetLevel(0);
    }
    else
    {
        CBaseUnit::NoteAbsent("the pickup items' stats, markers and turn");
    }
    actor.SetPropertyValue("Template", templateName);
}

/// Places a dressed pickup item, turns it at random and lists it among the scene's lootables.
void PutDownLootItem(TorvaneApi::IActor& actor, const TorvaneMath::CVector3& at, ILootScene& scene)
{
    actor.SetPosition(at);
    const int degrees = RpgGame().GetRandom().Below(360);
    if (auto* item = dynamic_cast<IDroppedItem*>(&actor))
        item->Yaw(static_cast<float>(degrees));
    scene.AddLootable(&actor);
    actor.SetSerializable(false);
}

/// Whether an item spawner's items are loot now: its "Use_as_loot", or its related quest being active.
bool IsLootNow(CRPGSpawnItemsTemplate& spawner, IRpgWorld& world)
{
    if (LootRecordInt(spawner, "Use_as_loot", 0) != 0)
        return true;
    const std::string quest = spawner.GetPropertyValue("Related_quest");
    return !quest.empty() && world.IsQuestActive(quest);
}

/// One item spawner of a loot entry: made where the enemy fell, at the
/// enemy's level, it puts its items down, lets go of them and goes.
void ReleaseLootSpawner(CEnemyUnit& enemy, const std::string& templateName, int entry, int copy)
{
    char numbers[32];
    std::snprintf(numbers, sizeof numbers, "%d_%d", entry, copy);
    TorvaneApi::IActor* actor = MakeLootActor(enemy.GetName() + "_ItemSpawner" + numbers, kItemSpawnerType);
    if (actor == nullptr)
        return;
    auto* spawner = dynamic_cast<ILootSpawner*>(actor);
    if (spawner == nullptr)
        CBaseUnit::NoteAbsent("the item spawners' loot");
    try
    {
        if (spawner != nullptr)
            spawner->MarkAsLootSpawner();
        actor->SetPropertyValue("Template", templateName);
        TorvaneMath::CVector3 at = enemy.GetPosition();
        at.y += 0.02f;
        actor->SetPosition(at);
        if (spawner != nullptr)
        {
            spawner->SetLevel(enemy.RpgRecord.characterLevel);
            spawner->Initialize();
            spawner->ReleaseItems();
        }
    }
    catch (const Core::CCoreException& failure)
    {
        LootWarnOnce("A loot spawner of \"" + templateName + "\" puts nothing down: " + failure.GetDescription());
    }
    UnmakeLootActor(actor);
}

}

template <>
ILootActors& CFaceLookup<ILootActors>::Own()
{
    static CLogicLootActors actors;
    return actors;
}

std::string PickRandomWeaponTemplate(const std::string& attackType)
{
    bool ranged = false;
    if (attackType == "Ranged")
        ranged = true;
    else if (attackType == "Melee")
        ranged = false;
    else
        ranged = LootRollPercent() < 51;
    if (!ranged)
        return kLootMeleeWeapons[LootBandOf(LootRollPercent())];
    const int row = LootBandOf(LootRollPercent());
    return kLootRangedWeapons[row][LootBandOf(LootRollPercent())];
}

int RollDropRarity(int highest, int starting)
{
    IUnitScene* scene = CurrentScene().GetUnitScene();
    CBaseUnit* player = scene != nullptr ? scene->GetPlayerUnit() : nullptr;
    if (player == nullptr)
        return 0;
    const int step = player->RpgRecord.characterLevel / 5;
    CRpgRandom& random = RpgGame().GetRandom();
    int rarity = starting;
    if (highest > 2 && rarity < 3 && random.Below(150) < step + 1)
        rarity = 3;
    if (highest > 1 && rarity < 2 && random.Below(100) < step + 3)
        rarity = 2;
    if (highest > 0 && rarity < 1 && random.Below(100) < step + 10)
        return 1;
    return rarity;
}

TorvaneApi::IActor* SpawnRewardItem(const std::string& templateName, int rarity)
{
    CRPGTemplateManager& templates = RpgGame().GetTemplates();
    TorvaneApi::IRPGItemsTemplate* itemTemplate = templates.FindItemsTemplate(templateName);
    if (itemTemplate == nullptr)
        itemTemplate = templates.GetGameSettings().FindDoctrine(templateName);
    IUnitScene* scene = CurrentScene().GetUnitScene();
    ILootScene* loot = SceneFace<ILootScene>();
    // The item lies in the scene and is listed there: without one it is not made.
    if (itemTemplate == nullptr || scene == nullptr || loot == nullptr)
        return nullptr;
    TorvaneApi::IActor* item = MakeLootActor("QuestReward_Item" + std::to_string(gRewardItems), kPickupItemType);
    if (item == nullptr)
        return nullptr;
    CItemStats stats;
    if (LootRecordInt(*itemTemplate, "Type", 0) == kLootWeaponItemType)
    {
        stats.rarity = rarity == CItemStats::kUnrolled ? RollItemRarity() : rarity;
        if (stats.rarity != 0)
            GenerateRandomItemBonuses(stats, stats.rarity, LootRecordInt(*itemTemplate, "Attack_type", 0),
                                      LootRecordInt(*itemTemplate, "Max_damage", 0), 0,
                                      LootRecordInt(*itemTemplate, "Subtype", 0));
    }
    ++gRewardItems;
    try
    {
        DressLootItem(*item, stats, templateName);
        TorvaneMath::CVector3 at;
        if (CBaseUnit* player = scene->GetPlayerUnit())
            at = player->GetPosition();
        CRpgRandom& random = RpgGame().GetRandom();
        const float dx = static_cast<float>(random.Below(1000)) * 0.001f - 0.5f;
        const float dz = static_cast<float>(random.Below(1000)) * 0.001f - 0.5f;
        PutDownLootItem(*item, TorvaneMath::CVector3(at.x + dx, LootGroundHeight(*scene) + 0.1f, at.z + dz), *loot);
    }
    catch (const Core::CCoreException& failure)
    {
        // A half-dressed item would lie without its look or stats: it goes again.
        LootWarnOnce("A reward item of \"" + templateName + "\" is not put down: " + failure.GetDescription());
        UnmakeLootActor(item);
        return nullptr;
    }
    return item;
}

void DropEliteWeapon(CEnemyUnit& enemy)
{
    const int enemyClass = enemy.EnemyClass;
    if (enemyClass <= 0 || enemyClass >= static_cast<int>(sizeof kEliteDrops / sizeof kEliteDrops[0]))
        return;
    const SEliteDrop& drop = kEliteDrops[enemyClass];
    if (LootRollPercent() >= drop.threshold)
        return;
    const std::string weapon = PickRandomWeaponTemplate("Any");
    if (weapon.empty())
        return;
    const int rarity = drop.dropRarity ? RollDropRarity(3, 1) : CItemStats::kUnrolled;
    if (TorvaneApi::IActor* item = SpawnRewardItem(weapon, rarity))
    {
        TorvaneMath::CVector3 at = enemy.GetPosition();
        at.y += 0.02f;
        item->SetPosition(at);
    }
}

void DropTemplateLoot(CEnemyUnit& enemy, CRPGMonstersTemplate& enemyTemplate)
{
    IRpgWorld& world = RpgGame().GetRpgWorld();
    CRPGTemplateManager& templates = RpgGame().GetTemplates();
    const double bonus = world.GetPartyBestBonus(kMonsterLootBonus);
    IUnitScene* scene = CurrentScene().GetUnitScene();
    CBaseUnit* player = scene != nullptr ? scene->GetPlayerUnit() : nullptr;
    const bool elite = enemy.EnemyClass > 0;
    const int entries = enemyTemplate.GetLootCount();
    for (int entry = 0; entry < entries; ++entry)
    {
        std::string spawnerName;
        int chance = 0;
        enemyTemplate.GetLoot(static_cast<unsigned int>(entry), spawnerName, chance);
        const int above = player != nullptr ? std::clamp(enemy.RpgRecord.characterLevel -
                                                             player->RpgRecord.characterLevel,
                                                         0, kLootMostLevelsAbove)
                                            : 0;
        // In wide numbers: a template's chance may be any whole number.
        long long raised = static_cast<long long>(chance) + 5LL * above + (elite ? 50 : 0);
        raised += world.GetPartyBestSkillLevel(RPG_SURVIVAL) / 10;
        const double percent = static_cast<double>(raised) + static_cast<double>(raised) * bonus / 100.0;
        if (!(LootRollPercent() <= percent))
            continue;
        CRPGSpawnItemsTemplate* spawner = templates.FindSpawnItemsTemplate(spawnerName);
        if (spawner == nullptr || !IsLootNow(*spawner, world))
            continue;
        const int copies = elite && spawnerName == kLootBloodSpawner ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy)
            ReleaseLootSpawner(enemy, spawnerName, entry, copy);
    }
}

void CEnemyUnit::DropLoot()
{
    DropEliteWeapon(*this);
    if (TemplateRecord != nullptr)
        DropTemplateLoot(*this, *TemplateRecord);
}

void CEnemyUnit::DropCarriedWeapon()
{
    CRPGTemplateManager& templates = RpgGame().GetTemplates();
    if (TemplateRecord == nullptr)
        TemplateRecord = templates.FindMonstersTemplate(GetPropertyValue("Template"));
    const int chance =
        TemplateRecord != nullptr ? LootRecordInt(*TemplateRecord, "Drop_weapon", kCarriedWeaponChance) : kCarriedWeaponChance;
    if (RpgGame().GetRandom().Below(100) > chance)
        return;
    CWeapon* weapon = CurrentWeapon.get();
    if (weapon == nullptr || weapon->rpgTemplate == nullptr || weapon->rpgTemplate->GetPropertyValue("Name").empty())
        return;
    const std::string itemTemplate = weapon->rpgTemplate->GetPropertyValue("Alias");
    IUnitScene* scene = CurrentScene().GetUnitScene();
    ILootScene* loot = SceneFace<ILootScene>();
    if (templates.FindItemsTemplate(itemTemplate) == nullptr || scene == nullptr || loot == nullptr)
        return;
    TorvaneApi::IActor* item = MakeLootActor(GetName() + "_DropWeapon", kPickupItemType);
    if (item == nullptr)
        return;
    try
    {
        DressLootItem(*item, weapon->itemStats, itemTemplate);
        const TorvaneMath::CVector3 at = GetPosition();
        PutDownLootItem(*item, TorvaneMath::CVector3(at.x, LootGroundHeight(*scene) + 0.1f, at.z), *loot);
    }
    catch (const Core::CCoreException& failure)
    {
        LootWarnOnce("The weapon of \"" + GetName() + "\" is not put down: " + failure.GetDescription());
        UnmakeLootActor(item);
    }
}

}
