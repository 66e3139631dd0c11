#ifndef TESTS_GAME_ITEMSFIXTURE_H
#define TESTS_GAME_ITEMSFIXTURE_H

// A scene for the pickup items, the item spawners and the item containers:
// the real logic module with the game's item rows, a scene actor whose
// lootables and started effects the tests read, the main character as the
// player's unit, and item templates of each kind the items treat apart,
// drawn from a seeded random source.

#include "tests/game/support/ActorFactoriesFixture.h"
#include "tests/game/support/GameShellFakes.h"
#include "tests/game/support/RpgFakes.h"

#include "game/world/actors/ActorScene.h"
#include "game/world/actors/factories/ActorFactoryScene.h"
#include "game/world/effects/Effect.h"
#include "game/flow/module/ActorFactoryTable.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGSpawnItemsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/party/MainCharacterUnit.h"
#include "game/world/things/items/ContainerItems.h"
#include "game/world/things/items/Item.h"
#include "game/world/things/items/SpawnItems.h"

#include "tests/support/MemoryLog.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>
#include <TorvaneMath/Vector3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ItemsFixture
{

/// The scene's ground height ("Ground_height").
constexpr float kGround = 0.5f;

/// The scene actor with its lootables, containers and effect pool open to the tests.
class CItemsScene : public Ashgrave::CActorScene
{
public:
    using CActorScene::CActorScene;
    using CActorScene::EffectPool;
    using CActorScene::ItemContainers;
    using CActorScene::Lootables;
    using CActorScene::MainCamera;
};

/// The main character with a plain weapon to put in its hands.
class CItemsHero : public Ashgrave::CMainCharacterUnit
{
public:
    CItemsHero() : CMainCharacterUnit("Hero", nullptr, "MainCharacterUnit", nullptr) {}
    /// A plain weapon in the unit's hands.
    void TakeWeapon() { CurrentWeapon = std::make_unique<Ashgrave::CWeapon>(); }
};

/// The scene factory making CItemsScene actors, live scenes as the game's are.
class CItemsSceneFactory : public Ashgrave::CActorFactoryScene
{
protected:
    TorvaneApi::IActor* BuildActor(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name) override
    {
        return new CItemsScene(name, scriptingObject, GetTypeName(), this);
    }
};

/// An item template row: name, then (key, value) pairs.
struct STemplateRow
{
    const char* name;
    std::vector<std::pair<const char*, const char*>> values;
};

/// The templates the item tests share: two weapons, the pistol's rounds, a
/// plain item, a points item and a doctrine book.
inline const std::vector<STemplateRow>& ItemTemplateRows()
{
    static const std::vector<STemplateRow> rows = {
        {"Knife", {{"Type", "1"}, {"Subtype", "0"}, {"Attack_type", "1"}, {"Max_damage", "9"}, {"Durability_max", "100"}}},
        {"Pistol",
         {{"Type", "1"}, {"Subtype", "1"}, {"Attack_type", "2"}, {"Max_damage", "14"}, {"Durability_max", "100"}}},
        {"Pistol ammo", {{"Type", "6"}, {"Subtype", "14"}}},
        {"Bandage", {{"Type", "3"}, {"Durability_max", "0"}}},
        {"Blood vial", {{"Type", "8"}, {"Min_damage", "3"}, {"Max_damage", "3"}}},
    };
    return rows;
}

/// The real logic module with the scene and the item rows, the scene loaded
/// with the main character as the player's unit standing at (10, 0, 10).
class ItemsTest : public ActorFactoriesFixture::LogicModuleTest
{
protected:
    void SetUp() override
    {
        LogicModuleTest::SetUp();
        LoadLogicProject();
        logic->ActorFactoryRegister(new CItemsSceneFactory());
        // "PickupItem", "ItemSpawner" and "ItemContainer" from the game's table.
        for (int position : {32, 33, 34})
        {
            const Ashgrave::SActorFactoryRow& row =
                Ashgrave::CActorFactoryTable::Rows()[static_cast<std::size_t>(position - 1)];
            ASSERT_NE(nullptr, row.maker) << row.typeName;
            logic->ActorFactoryRegister(row.maker());
        }
        game.SetGameLog(&log);
        scene = dynamic_cast<CItemsScene*>(logic->ActorAdd("Scene", "Scene", nullptr));
        ASSERT_NE(nullptr, scene);
        game.SetSceneStartMode(-1);
        game.OnSceneLoaded(false, "Items.scs");
        scene->SetPropertyValue("Ground_height", std::to_string(kGround));
        scene->EffectPool.SetMaker(
            [this](const std::string& name, int type) -> Ashgrave::CEffect* {
                effects.push_back(std::make_unique<Ashgrave::CEffect>(name, nullptr, "Effect", nullptr));
                effects.back()->SetEffectType(type);
                return effects.back().get();
            },
            [](Ashgrave::CEffect*) {});
        hero->SetPosition(TorvaneMath::CVector3(10.0f, 0.0f, 10.0f));
        player.unit = hero.get();
        scene->ComponentAdd(&player);
        ASSERT_EQ(hero.get(), scene->GetPlayerUnit());
        rules.random.Seed(93u);

        for (const STemplateRow& row : ItemTemplateRows())
        {
            Ashgrave::CRPGItemsTemplate* made = rules.templates.GetOrCreateItemsTemplate(row.name);
            made->SetPropertyValue("Name", row.name);
            for (const auto& value : row.values)
                made->SetPropertyValue(value.first, value.second);
        }
        TorvaneApi::IRpgSettingsDoctrine* book = rules.templates.GetGameSettings().GetOrCreateDoctrine("Fortitude");
        book->SetPropertyValue("Name", "Fortitude");
        book->SetPropertyValue("Type", "5");
    }

    void TearDown() override
    {
        if (scene != nullptr && player.GetParentActor() == scene)
            scene->ComponentRemove(&player);
        LogicModuleTest::TearDown();
    }

    /// An item-spawner template of that name drawing from `entries`.
    Ashgrave::CRPGSpawnItemsTemplate* SpawnTemplate(const std::string& name, const std::vector<std::string>& entries,
                                                    int perBatch, bool oneType = false)
    {
        Ashgrave::CRPGSpawnItemsTemplate* made = rules.templates.GetOrCreateSpawnItemsTemplate(name);
        made->SetPropertyValue("Name", name);
        made->SetPropertyValue("Nr_items", std::to_string(perBatch));
        made->SetPropertyValue("Use_only_one_type", oneType ? "1" : "0");
        for (const std::string& entry : entries)
            made->AddUsedTemplate(entry);
        return made;
    }

    /// A new actor of the type through the logic module, as the game makes one at run time.
    template <class T>
    T* Make(const std::string& name, const std::string& type)
    {
        auto* made = dynamic_cast<T*>(logic->ActorCreate(name, type, nullptr));
        EXPECT_NE(nullptr, made) << name;
        return made;
    }

    /// Whether the logic module still holds an actor of that name.
    bool Exists(const std::string& name) const
    {
        for (TorvaneApi::IActor* actor : logic->ActorGetAll())
            if (actor->GetName() == name)
                return true;
        return false;
    }

    /// The unit's ammunition store (0 pistol .. 8 flares) with that count and maximum.
    static Ashgrave::CUnitAmmunition::SStore& Store(Ashgrave::CBaseUnit& unit, int kind, int count, int maximum,
                                                    int bonus = 0)
    {
        Ashgrave::CUnitAmmunition::SStore& store = *unit.Ammunition.GetStore(kind);
        store.count = count;
        store.maximum = maximum;
        store.bonus = bonus;
        return store;
    }

    Ashgrave::CRPGGameManager& game = Ashgrave::GetRPGGameManager();
    TestSupport::CMemoryLog log;
    RpgFakes::CFakeWorld world;
    RpgFakes::CHandedRpgGame rules{world};
    CItemsScene* scene = nullptr;
    std::unique_ptr<CItemsHero> hero = std::make_unique<CItemsHero>();
    GameShellFakes::FakeHumanPlayer player;
    std::vector<std::unique_ptr<Ashgrave::CEffect>> effects;
};

}

#endif
