// The main character: its save side in the game's save manager, the
// animation table it binds from its mesh, its physics sphere in and out of
// the world, its start-up from the scene settings and the game mode, the
// footsteps that follow its movement, a hit breaking off a revival, fainting
// that keeps health and shapes, the two warnings, and its making through
// the game's factory table.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameShellFakes.h"
#include "tests/game/world/units/PartyUnitFakes.h"

#include "game/world/actors/ActorScene.h"
#include "game/world/effects/Effect.h"
#include "game/world/effects/SoundEffect.h"
#include "game/base/input/KeyActions.h"
#include "game/base/input/KeyCodes.h"
#include "game/world/inventory/InventoryItem.h"
#include "game/world/player/ActorPlayer.h"
#include "game/world/player/PlayerControllers.h"
#include "game/base/profiles/GameProfiles.h"
#include "game/base/profiles/ProfilesManager.h"
#include "game/world/quests/QuestManager.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/rules/rpg/data/RpgGameSettings.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/base/settings/SettingsManager.h"
#include "game/world/units/BaseUnitState.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/party/MainCharacterUnit.h"
#include "game/world/things/items/Item.h"

#include "tests/support/SoundDouble.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using namespace PartyUnitFakes;
using Ashgrave::CMainCharacterUnit;
using TorvaneMath::CVector3;

/// The scene, its pool and its human player open to the test.
class CMainCharacterScene : public Ashgrave::CActorScene
{
public:
    // A scene with fixed names; the lines below open two inherited members that the tests fill
    // themselves.
    CMainCharacterScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::EffectPool;
    using CActorScene::HumanPlayer;
};

class MainCharacterUnitTest : public TPartySceneTest<CMainCharacterScene>
{
protected:
    // The saves are handed to the game before any unit exists, because a main character enrols its
    // save side as it is made.
    MainCharacterUnitTest() { game.saves = &saves; }

    void SetUp() override
    {
        TPartySceneTest::SetUp();
        // The scene load enrolled the game's journal and quests in these
        // saves too; the tests here watch the main character's record alone.
        saves.UnregisterObject(&Ashgrave::GetRPGGameManager().GetJournal());
        saves.UnregisterObject(Ashgrave::GetRPGGameManager().GetQuestManager());
        // The default for these tests. The start-up test sets another mode for each of its rows.
        scene.SetPropertyValue("Game_mode", "Story");
        // The pool makes plain effects of every type and keeps them.
        scene.EffectPool.SetMaker(
            [this](const std::string& name, int type) -> Ashgrave::CEffect* {
                // The fixture owns the effects and the pool gets plain pointers, so the second
                // function, which takes an effect back, has nothing to do. Each effect is held by
                // its own pointer and keeps its address while the list grows.
                effects.push_back(std::make_unique<Ashgrave::CEffect>(name, nullptr, "Effect", nullptr));
                effects.back()->SetEffectType(type);
                return effects.back().get();
            },
            [](Ashgrave::CEffect*) {});
    }

    /// Health (10), stamina (11) and encumbrance (15) of the unit at these values.
    static void SetAttribute(CMainCharacterUnit& unit, int kind, float current, float maximum)
    {
        // Tests set the values directly, so that a threshold can be hit exactly without playing
        // through hits or loads.
        Ashgrave::CRPGAttribute* attribute = unit.RpgRecord.GetSecondaryAttribute(kind);
        // An ASSERT inside a helper leaves only the helper; the test that called it goes on,
        // marked as failed.
        ASSERT_NE(nullptr, attribute);
        attribute->maximum = maximum;
        attribute->current = current;
    }

    Ashgrave::CLoadSaveManager saves;   ///< the game's save manager
    std::vector<std::unique_ptr<Ashgrave::CEffect>> effects;
};

// --- life and the save side -------------------------------------------------------------------

TEST_F(MainCharacterUnitTest, ANewMainCharacterHasItsValuesAndItsSaveSideLivesInTheGameSavesWithIt)
{
    {
        // The inner block ends the unit's life, so that the check after it sees what its
        // destructor did.
        CMainCharacterUnit unit("Hero", nullptr, "MainCharacterUnit", nullptr);
        EXPECT_FLOAT_EQ(5.0f, unit.AIWakeDistance);
        EXPECT_EQ(CMainCharacterUnit::kMainCharacterVoice, unit.VoiceKind);
        // -1 stands for no scavenging or revival under way; the revival distance comes back to it
        // when a revival is broken off.
        EXPECT_FLOAT_EQ(-1.0f, unit.ScavengeDistance);
        EXPECT_FLOAT_EQ(-1.0f, unit.ReviveDistance);
        EXPECT_FALSE(unit.DisplayName.empty());
        EXPECT_EQ(nullptr, unit.RevivedUnit);
        ASSERT_NE(nullptr, unit.GetSaveSide());
        // Compares the whole list, which works only because SetUp took the journal and the quests
        // out of these saves.
        EXPECT_EQ(std::vector<Ashgrave::CSerializableInterface*>{unit.GetSaveSide()}, saves.GetObjects());
    }
    EXPECT_TRUE(saves.GetObjects().empty()) << "the destruction takes the save side out";
}

TEST_F(MainCharacterUnitTest, TheGameSavesFileKeepsTheMainCharactersRecordAndALoadGivesItBack)
{
    // mkdtemp writes the folder's real name over the X's, so this must be a writable array.
    // Afterwards it holds the path used for the file and for the clean-up.
    char pattern[] = "/tmp/torvane-test-XXXXXX";
    ASSERT_NE(nullptr, ::mkdtemp(pattern));
    const std::string file = std::string(pattern) + "/Story_game.sav";
    // The templates are made outside the block because they must outlive the saved unit: the load
    // has to lead back to these same objects.
    Ashgrave::CRPGItemsTemplate* water = game.templates.GetOrCreateItemsTemplate("Water");
    water->SetPropertyValue("Name", "Water");
    Ashgrave::CRPGItemsTemplate* pistol = game.templates.GetOrCreateItemsTemplate("Pistol_Luger");
    pistol->SetPropertyValue("Name", "Pistol_Luger");
    pistol->SetPropertyValue("Subtype", "2");
    {
        // The block ends the saved unit before the restored one is made. Otherwise both would be
        // enrolled in the same saves when the file is read.
        CMainCharacterUnit unit("Hero", nullptr, "MainCharacterUnit", nullptr);
        unit.RpgRecord.characterLevel = 4;
        unit.Infected = true;
        unit.Infection = 37.5f;
        unit.Tiredness = 12.0f;
        unit.TirednessTracked = true;
        // The items go through the inventory: a backpack stack and the weapon of slot 2, selected.
        unit.Inventory.items[3].itemTemplate = water;
        unit.Inventory.items[3].templateName = "Water";
        unit.Inventory.items[3].quantity = 4;
        // Slots count from 1 for the player and from 0 in the array, so slot 2 is weaponSlots[1].
        unit.Inventory.weaponSlots[1].itemTemplate = pistol;
        unit.Inventory.weaponSlots[1].templateName = "Pistol_Luger";
        unit.Inventory.weaponSlots[1].stats.durability = 41;
        // Done after the slot is filled, as selecting it is what puts the weapon in hand.
        unit.SelectWeaponSlot(2);
        unit.SetAutoEquip(false);
        ASSERT_TRUE(saves.SerializeFile(file, false));
    }
    CMainCharacterUnit restored("Hero", nullptr, "MainCharacterUnit", nullptr);
    ASSERT_TRUE(saves.SerializeFile(file, true));
    // Compares the pointers themselves: the item must refer to the template made above, not to one
    // that merely looks alike.
    EXPECT_EQ(water, restored.Inventory.items[3].itemTemplate);
    EXPECT_EQ(4, restored.Inventory.items[3].quantity);
    // The neighbouring slot shows that the stack came back in its own place and nowhere else.
    EXPECT_TRUE(restored.Inventory.items[4].IsEmpty());
    EXPECT_EQ(pistol, restored.Inventory.weaponSlots[1].itemTemplate);
    EXPECT_EQ(41, restored.Inventory.weaponSlots[1].stats.durability);
    EXPECT_EQ(2, restored.ActiveWeaponSlot);
    // Stops here if nothing is in hand, since the next line reads through the pointer.
    ASSERT_TRUE(restored.CurrentWeapon);
    EXPECT_EQ("Pistol_Luger", restored.CurrentWeapon->templateName);
    EXPECT_FALSE(restored.Inventory.autoEquip);
    EXPECT_EQ(4, restored.RpgRecord.characterLevel);
    EXPECT_TRUE(restored.Infected);
    EXPECT_FLOAT_EQ(37.5f, restored.Infection);
    EXPECT_FLOAT_EQ(12.0f, restored.Tiredness);
    EXPECT_TRUE(restored.TirednessTracked);
    // With an error code the removal does not throw, so a failed clean-up cannot fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
}

// --- animation -------------------------------------------------------------------------------

TEST_F(MainCharacterUnitTest, TheMeshBindsTheMainCharactersTableOnACumulativeSkeletonWithBlendMasks)
{
    CMainCharacterUnit unit("Hero", nullptr, "MainCharacterUnit", nullptr);
    CHumanMesh mesh;
    // This state exists before the mesh is attached and has a speed of its own, to show that the
    // table's factor multiplies a speed and does not replace it.
    mesh.animations.states["bzk_atk"] = std::make_unique<CRecordedAnimation>("bzk_atk");
    mesh.animations.states["bzk_atk"]->speed = 0.5f;
    CMeshComponent component(&mesh);
    // Attaching the mesh is what binds the table; no other call is needed.
    unit.ComponentAdd(&component);

    struct SRow
    {
        int slot;
        const char* name;
        bool loop;
        float speed;
    };
    // A sample of the table: looping moves, single actions and changed speeds. The speeds are the
    // finished products, so bzk_atk is its own 0.5 times a factor of 5, which gives 2.5.
    const SRow rows[] = {
        {Ashgrave::TEAMMATE_STRAFE_LEFT, "strafe_run_left", true, 1.0f},
        {Ashgrave::TEAMMATE_SPRINT, "sprint", true, 1.0f},
        {Ashgrave::TEAMMATE_IDLE3, "idle3", false, 1.0f},
        {Ashgrave::TEAMMATE_BZK_ATK, "bzk_atk", false, 2.5f},
        {Ashgrave::TEAMMATE_ATK_PISTOL, "atk_pistol_eye", false, 5.0f},
        {Ashgrave::TEAMMATE_WALK_DIAGONAL2, "walk_diag_right", true, 1.25f},
        {Ashgrave::TEAMMATE_WALK_DIAGONAL3, "walk_diag_back_right", true, 1.75f},
        {Ashgrave::TEAMMATE_RUN_DIAGONAL4, "run_diag_back_left", true, 1.0f},
        {Ashgrave::TEAMMATE_CARRY_EXTRA4, "carry_right", true, 1.0f},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        auto* state = dynamic_cast<CRecordedAnimation*>(unit.GetAnimation(row.slot));
        ASSERT_NE(nullptr, state);
        EXPECT_EQ(row.name, state->name);
        EXPECT_EQ(row.loop, state->loop);
        EXPECT_FLOAT_EQ(row.speed, state->speed) << "its own speed times the table's factor";
        // Only the slots below this bound are expected to have a mask here, with 24 entries each.
        if (row.slot < Ashgrave::kTeammateAttackGroupEnd)
        {
            EXPECT_EQ(24u, state->mask.size()) << "a blend mask on every state of the two groups";
        }
    }
    EXPECT_EQ(0u, mesh.animations.states.count("strafe_left")) << "the teammate's names are not asked";
    EXPECT_EQ(TorvaneApi::GSABM_ANIMBLEND_CUMULATIVE, mesh.skeleton.blendMode);

    // The mesh itself lives on after it is detached, so its states can still be looked at for
    // leftover masks.
    unit.ComponentRemove(&component);
    EXPECT_EQ(nullptr, unit.GetAnimation(Ashgrave::TEAMMATE_WALK));
    EXPECT_TRUE(mesh.animations.states.at("walk")->mask.empty()) << "the masks go with the mesh";
}

// --- the world -------------------------------------------------------------------------------------

TEST_F(MainCharacterUnitTest, EnteringTheWorldMakesTheSphereAndTheFistsAndLeavingOrTheEndTakesTheShapesAway)
{
    for (bool ragdolls : {false, true})
    {
        SCOPED_TRACE(ragdolls ? "ragdolls" : "no ragdolls");
        // Set before the unit enters the world, because the entry decides which shapes are made.
        options.settings.SetRagdolls(ragdolls ? "On" : "Off");
        options.settings.SetRagdollInteraction(ragdolls ? "High" : "Off");
        // Emptied for each round, as the count of removed shapes is checked at its end.
        physics.world.removed.clear();
        CMainCharacterUnit unit("Hero", nullptr, "MainCharacterUnit", nullptr);
        // Placed before entering, so that the sphere is made where the unit stands.
        unit.SetPosition(CVector3(2.0f, 0.0f, 3.0f));
        unit.OnEnterWorld();

        // The shape is named after the unit, so units with different names do not share one.
        EXPECT_EQ(std::set<std::string>{"HeroStaticGeometry"}, physics.world.spheres);
        // A reference to the recorded body, so the check after the step below sees the moved
        // sphere and not a copy.
        CRecordedBody& sphere = physics.world.bodies["HeroStaticGeometry"];
        EXPECT_FLOAT_EQ(0.3f, sphere.radius);
        EXPECT_FLOAT_EQ(0.5f, sphere.position.y) << "half a metre above the feet";
        EXPECT_FLOAT_EQ(10.0f, sphere.damping.first);
        EXPECT_EQ(2u, sphere.geometry.category);
        EXPECT_EQ(2u, sphere.geometry.collision);
        // The extra box exists only with ragdolls on, and the number of shapes removed on leaving,
        // two against one, follows from that.
        EXPECT_EQ(ragdolls ? 1u : 0u, physics.world.sizes.count("HeroStaticGeometryCollisionRagdoll"));
        ASSERT_NE(nullptr, unit.GetCurrentWeapon());
        EXPECT_EQ(CMainCharacterUnit::kFistsWeaponType, unit.GetCurrentWeapon()->weaponType);
        EXPECT_EQ("_R_Hand", unit.GetCurrentWeapon()->boneName);
        ASSERT_TRUE(unit.GrenadeThrower && unit.MinePlanter);
        EXPECT_FLOAT_EQ(0.214f, unit.GrenadeThrower->boneOffset.x);
        EXPECT_FLOAT_EQ(-0.227f, unit.MinePlanter->boneOrientation.w);

        // A step the way allows carries the sphere along; the unit follows its sphere.
        unit.MoveTo(CVector3(2.5f, 0.0f, 3.0f));
        // The step from 2.0 to 2.5 must show on the sphere as well, or the unit and its shape
        // would drift apart.
        EXPECT_FLOAT_EQ(2.5f, sphere.position.x);

        unit.OnLeaveWorld();
        EXPECT_TRUE(physics.world.spheres.empty());
        EXPECT_EQ(ragdolls ? 2u : 1u, physics.world.removed.size());
    }
    // The last round left ragdolls on, so the next unit has both the sphere and the box.
    physics.world.removed.clear();
    {
        // This unit is deleted without leaving the world first, so its destructor has to take out
        // both shapes, the sphere before the box.
        CMainCharacterUnit unit("Ann", nullptr, "MainCharacterUnit", nullptr);
        unit.OnEnterWorld();
    }
    EXPECT_EQ((std::vector<std::string>{"AnnStaticGeometry", "AnnStaticGeometryCollisionRagdoll"}),
              physics.world.removed);
    EXPECT_TRUE(physics.world.spheres.empty() && physics.world.sizes.empty())
        << "a unit deleted in the world takes its sphere out as a body and its box as a box";
}

/// The logic module of the party scene that also makes the pickup items a
/// start weapon travels in, and takes them down again.
class CPickupLogic : public GameShellFakes::FakeLogic
{
public:
    using FakeLogic::FakeLogic;
    // Makes an item whatever type is asked for and keeps it in the list, so that a test can see
    // whether any pickup is left behind.
    TorvaneApi::IActor* ActorCreate(const std::string& name, const std::string& typeName,
                                    TorvaneApi::IScriptingObject*) override
    {
        made.push_back(std::make_unique<Ashgrave::CItem>(name, nullptr, typeName, nullptr));
        return made.back().get();
    }
    void ActorRemove(TorvaneApi::IActor* actor) override
    {
        // Erasing destroys the item and ends the use of the iterator, hence the return at once. An
        // actor that is not in the list is passed over.
        for (auto it = made.begin(); it != made.end(); ++it)
            if (it->get() == actor)
            {
                made.erase(it);
                return;
            }
    }
    std::vector<std::unique_ptr<Ashgrave::CItem>> made;
};

TEST_F(MainCharacterUnitTest, TheStartComesFromTheSceneSettingsAndTheGameModeElseTheBat)
{
    std::vector<std::string> logicCalls;
    CPickupLogic pickups(logicCalls);
    // The replacement module has to know the same scene as the fixture's own, or the unit would
    // start without its settings.
    pickups.scene = &scene;
    Ashgrave::SModuleInterfaces found;
    found.logic = &pickups;
    // The interfaces are set as a whole, so the physics goes in again beside the new logic.
    found.physics = &physics;
    manager.SetInterfaces(found);
    // The fixture's own logic module again before the pickups' goes, however the test ends.
    struct SLogicBack
    {
        std::function<void()> back;
        // Locals are destroyed in reverse order, so this one, declared after the pickups, runs
        // while they still exist. A failed ASSERT returns from the test and so passes through here
        // too.
        ~SLogicBack() { back(); }
    } logicBack{[this, found]() mutable {
        // The lambda changes its own copy of the interfaces, which is why it is marked mutable.
        found.logic = &logic;
        manager.SetInterfaces(found);
    }};
    Ashgrave::CRPGItemsTemplate* pistol = game.templates.GetOrCreateItemsTemplate("Service Pistol");
    pistol->SetPropertyValue("Name", "Service Pistol");
    // The type is what the weapon in hand is checked for below, where 1 is set against the type of
    // the fists.
    pistol->SetPropertyValue("Type", "1");
    pistol->SetPropertyValue("Subtype", "1");
    struct SRow
    {
        const char* mode;
        bool settings;
        std::string name;   ///< empty: the profile's
        bool tired;
        bool infected;
        bool pistol;
    };
    // Story tracks tiredness and starts infected; Prologue only tracks tiredness. Survival takes
    // the profile's name although the settings say Wren, but still gets the pistol. Tutorial has
    // no settings for the scene, so it falls back to "Aldric" and the bare weapon.
    const SRow rows[] = {
        {"Story", true, "Wren", true, true, true},
        {"Prologue", true, "Wren", true, false, true},
        {"Survival", true, "", false, false, true},
        {"Tutorial", false, "Aldric", false, false, false},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.mode);
        scene.SetPropertyValue("Game_mode", row.mode);
        Ashgrave::CRpgGameSettings& settings = game.templates.GetGameSettings();
        // The entry outlives each round. For the row without settings it is renamed to another
        // scene, so the lookup by this scene's name finds nothing; that row therefore has to come
        // last.
        if (row.settings)
        {
            TorvaneApi::IRpgSettingsScene* entry = settings.GetOrCreateSceneSettings("party.scs");
            entry->SetPropertyValue("Player_name", "Wren");
            entry->SetPropertyValue("Start_weapon_2", "Service Pistol");
        }
        else if (TorvaneApi::IRpgSettingsScene* entry = settings.FindSceneSettings("party.scs"))
            entry->SetPropertyValue("Scene_name", "elsewhere.scs");
        // Made only after the mode and the settings are in place, since entering the world reads
        // them.
        CMainCharacterUnit unit("Hero", nullptr, "MainCharacterUnit", nullptr);
        unit.OnEnterWorld();
        EXPECT_EQ(row.name.empty() ? Ashgrave::GameProfiles().GetProfileName() : row.name, unit.DisplayName);
        EXPECT_EQ(row.tired, unit.TirednessTracked);
        EXPECT_EQ(row.infected, unit.Infected);
        ASSERT_NE(nullptr, unit.GetCurrentWeapon());
        EXPECT_EQ(row.pistol ? 1 : CMainCharacterUnit::kFistsWeaponType, unit.GetCurrentWeapon()->weaponType)
            << "a start weapon goes into the bare hands";
        // The number in the setting's name is not the slot: the weapon of "Start_weapon_2" lands
        // in the first one.
        EXPECT_EQ(row.pistol ? "Service Pistol" : "", unit.Inventory.weaponSlots[0].templateName);
        // The weapon reaches the unit inside a pickup item, and each such item must be removed
        // again once it is handed over.
        EXPECT_TRUE(pickups.made.empty()) << "the pickups it travelled in are gone";
        unit.OnLeaveWorld();
    }
}

// --- footsteps --------------------------------------------------------------------------------------

class MainCharacterFootstepsTest : public MainCharacterUnitTest
{
protected:
    MainCharacterFootstepsTest() : unit("Hero", nullptr, "MainCharacterUnit", nullptr) {}

    void SetUp() override
    {
        MainCharacterUnitTest::SetUp();
        // In place before the effects are set up, so that their calls land in the double.
        apis.sound = &sound;
        for (auto* effect : {&walking, &running})
        {
            Ashgrave::SSoundEffectSettings looped;
            looped.soundFile = effect == &walking ? "Walking.wav" : "Running.wav";
            looped.looping = true;
            looped.unpositioned = true;
            effect->Configure(looped);
            // Both effects start out playing. The map of playing effects begins with true for each
            // to match.
            effect->Activate();
        }
        unit.InitilizeStates(nullptr);
        // Full stamina and a light load, so that neither keeps the unit from running or walking.
        SetAttribute(unit, 11, 100.0f, 100.0f);
        SetAttribute(unit, 15, 10.0f, 100.0f);
        unit.WalkingSound = &walking;
        unit.RunningSound = &running;
        // Drops the calls made by the set-up, so that Playing reads only what a test causes.
        sound.ClearCalls();
    }

    /// Which of the two footsteps play now, by the sound double's last play or stop of each.
    std::string Playing()
    {
        // Goes through the calls in order, so the latest play or stop of an effect wins. An effect
        // without a new call keeps the state from the last time, which the map carries over.
        for (const std::string& call : sound.GetCalls())
            for (auto* effect : {&walking, &running})
            {
                const std::string source = effect->GetSoundSource()->GetName();
                // A stop is matched as a whole, a play only by its beginning, because its
                // arguments differ.
                if (call == source + ":Stop()")
                    playing[effect] = false;
                else if (call.rfind(source + ":Play(", 0) == 0)
                    playing[effect] = true;
            }
        // Cleared so that the next question counts only newer calls.
        sound.ClearCalls();
        // Both at once would read "walkrun", so a test for "walk" also proves that the running
        // steps are silent.
        return std::string(playing[&walking] ? "walk" : "") + (playing[&running] ? "run" : "");
    }

    GameFaceFakes::CHandedApis apis;
    TestSupport::CSoundInterfaceDouble sound;
    Ashgrave::CSoundEffect walking{"Walking", nullptr, "EffectCharacterWalkingSound", nullptr};
    Ashgrave::CSoundEffect running{"Running", nullptr, "EffectCharacterRunningSound", nullptr};
    // Because both begin as playing, a movement must really stop the other sound; it cannot pass
    // by simply never starting it.
    std::map<Ashgrave::CSoundEffect*, bool> playing{{&walking, true}, {&running, true}};
    // Declared last and so destroyed first, before the two effects it points to.
    CMainCharacterUnit unit;
};

TEST_F(MainCharacterFootstepsTest, TheFootstepsFollowWalkingStrafingAndRunning)
{
    unit.StartWalking(true);
    EXPECT_EQ("walk", Playing());
    // Running takes over from walking without the walk being stopped, so the unit is walking and
    // running at the same time from here.
    unit.StartRunning();
    EXPECT_EQ("run", Playing());
    unit.StartStrafing(true);
    EXPECT_EQ("run", Playing()) << "strafing while running plays the running steps";
    unit.StopRunning();
    EXPECT_EQ("walk", Playing()) << "still walking and strafing";
    unit.StopWalking();
    EXPECT_EQ("walk", Playing()) << "stopping the walk while strafing keeps the walking steps";
    // The last movement has ended, and only now do the steps fall silent.
    unit.StopStrafing();
    EXPECT_EQ("", Playing());
    unit.StartWalking(true);
    unit.HitObstacle();
    EXPECT_EQ("", Playing()) << "an obstacle stops both";
}

TEST_F(MainCharacterFootstepsTest, MoreThanTwiceTheMaximumEncumbranceKeepsTheUnitFromWalkingOrStrafing)
{
    // The limit is 200 for a maximum of 100, and only a load above it holds the unit: 201 refuses
    // both moves, while 200 below still walks.
    SetAttribute(unit, 15, 201.0f, 100.0f);
    unit.StartWalking(true);
    unit.StartStrafing(false);
    EXPECT_FALSE(unit.IsWalking());
    EXPECT_FALSE(unit.StrafeState->IsActive());
    SetAttribute(unit, 15, 200.0f, 100.0f);
    unit.StartWalking(true);
    EXPECT_TRUE(unit.IsWalking()) << "twice the maximum still walks";
}

// --- hits, fainting and revival ---------------------------------------------------------------

TEST_F(MainCharacterUnitTest, AHitBreaksOffARevivalAndFaintingAndRevivingKeepHealthAndShapes)
{
    // One unit goes through the whole chain of hit, faint, hit while down, revival and death, so
    // each step starts from the state the last one left.
    CMainCharacterUnit unit("Hero", nullptr, "MainCharacterUnit", nullptr);
    unit.OnEnterWorld();
    SetAttribute(unit, 10, 40.0f, 100.0f);
    Ashgrave::CTeammateUnit downed("Bob", nullptr, "TeammateUnit", nullptr);
    // The teammate has to be down before its revival can start.
    downed.Down = true;
    downed.StartRevive();
    ASSERT_EQ(Ashgrave::CScavengeLogic::kScavenging, downed.GetScavengeState());
    // The two sides of a running revival are set by hand here, without the player's controls, so
    // that the hit has something to break off.
    unit.RevivedUnit = &downed;
    unit.ReviveDistance = 0.5f;

    unit.TakeHit(5.0f, nullptr, nullptr, 0, CVector3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(Ashgrave::CScavengeLogic::kOutOfReach, downed.GetScavengeState()) << "the revival starts over";
    EXPECT_EQ(nullptr, unit.RevivedUnit);
    // Taken after the hit and used as the reference below, so the test does not depend on how much
    // of the 5 points got through.
    const float hurt = unit.RpgRecord.GetSecondaryAttribute(10)->current;

    unit.Faint();
    EXPECT_TRUE(unit.Down);
    EXPECT_FALSE(unit.IsDead()) << "down is not dead";
    EXPECT_EQ(unit.FaintState, unit.GetCurrentState());
    // 50 points are more than the 40 the unit began with, so if this hit counted it would not go
    // unnoticed.
    unit.TakeHit(50.0f, nullptr, nullptr, 0, CVector3(0.0f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(hurt, unit.RpgRecord.GetSecondaryAttribute(10)->current) << "no hits while down";
    EXPECT_EQ(1u, physics.world.spheres.size()) << "fainting leaves the sphere";
    unit.Revive();
    EXPECT_FALSE(unit.Down);
    EXPECT_EQ(unit.IdleState, unit.GetCurrentState());
    EXPECT_FLOAT_EQ(hurt, unit.RpgRecord.GetSecondaryAttribute(10)->current) << "reviving refills nothing";
    // Death follows from health at 0 alone: the unit is up again at this point and not down.
    SetAttribute(unit, 10, 0.0f, 100.0f);
    EXPECT_TRUE(unit.IsDead());
    unit.OnLeaveWorld();
}

TEST_F(MainCharacterUnitTest, HoldingActionByADownedTeammateRevivesItWithAKitAndLettingGoBreaksTheRevivalOff)
{
    // The player's controls, "Action" on the space bar, "WalkForward" on W.
    const int kSpace = Ashgrave::KeyCodes::Space, kW = Ashgrave::KeyCodes::W, kPressed = 2, kReleased = 0;
    // The keys are bound by the test itself, so the result does not depend on anyone's settings.
    GameFaceFakes::CHandedKeyBindings keys;
    keys.bindings.BindKey(kSpace, Ashgrave::KeyActions::Action);
    keys.bindings.BindKey(kW, Ashgrave::KeyActions::WalkForward);
    CMainCharacterUnit hero("Hero", nullptr, "MainCharacterUnit", nullptr);
    hero.InitilizeStates(nullptr);
    Ashgrave::CActorPlayer player("Player", nullptr, "Player", nullptr);
    // A key travels from the controller to the player it is attached to, and from there to the
    // controlled unit. Each of these links has to be set before the first press.
    player.SetControlledUnit(&hero);
    scene.HumanPlayer = &player;
    Ashgrave::CPlayerBirdsEyeController& controller = scene.GetBirdsEyeController();
    player.SetController(&controller);
    controller.Attach(&player);
    Ashgrave::CTeammateUnit downed("Bob", nullptr, "TeammateUnit", nullptr);
    // Half a unit from the hero at the origin, close enough to be in reach.
    downed.SetPosition(CVector3(0.5f, 0.0f, 0.0f));
    downed.Down = true;
    // Both units must be in the scene, as that is where the teammate finds the hero and the
    // controls find the teammate.
    scene.AddUnit(&hero);
    scene.AddUnit(&downed);
    auto key = [](int code, int state) {
        Ashgrave::SKeyEvent event;
        event.code = code;
        event.state = state;
        return event;
    };

    // In reach, without a medical kit: the player is told and revives nobody.
    downed.CScavengeLogic::Update(16, downed.GetPosition());
    // Being close is not enough: the update just above is what brings the teammate into reach, and
    // the press depends on that state.
    ASSERT_EQ(Ashgrave::CScavengeLogic::kInReach, downed.GetScavengeState());
    // The teammate is in reach but the backpack is empty, so the press ends in a message and the
    // revival does not begin.
    controller.OnKeyboardInput(key(kSpace, kPressed));
    EXPECT_EQ(nullptr, hero.RevivedUnit);
    EXPECT_NE(std::string::npos, log.Text().find("You do not have a medical kit to revive squad member"));

    // With one, the press starts the revival; while it runs only "Action" counts.
    Ashgrave::CInventoryItem& kit = hero.Inventory.items[0];
    kit.itemTemplate = game.templates.GetOrCreateItemsTemplate("Medical Kit");
    // The slot is filled by hand with its template, its type and a quantity of one, so that it
    // counts as a kit that can be used.
    kit.type = Ashgrave::kItemMedicalKit;
    kit.quantity = 1;
    controller.OnKeyboardInput(key(kSpace, kPressed));
    EXPECT_EQ(&downed, hero.RevivedUnit);
    EXPECT_EQ(Ashgrave::CScavengeLogic::kScavenging, downed.GetScavengeState());
    // W would start the hero walking at any other time, so a hero standing still shows that the
    // revival holds the key back.
    controller.OnKeyboardInput(key(kW, kPressed));
    EXPECT_FALSE(hero.IsWalking()) << "a key but \"Action\" is ignored while reviving";
    // The release has to undo both sides: the hero forgets the teammate and its distance, and the
    // teammate starts over out of reach.
    controller.OnKeyboardInput(key(kSpace, kReleased));
    EXPECT_EQ(nullptr, hero.RevivedUnit);
    EXPECT_EQ(Ashgrave::CScavengeLogic::kOutOfReach, downed.GetScavengeState()) << "letting go breaks it off";
    EXPECT_FLOAT_EQ(-1.0f, hero.ReviveDistance);

    // The player lets go of its controller as it goes.
    scene.HumanPlayer = nullptr;
    // The scene belongs to the fixture and outlives both units, so they are taken out before they
    // are destroyed.
    scene.RemoveUnit(&downed);
    scene.RemoveUnit(&hero);
}

// --- the warnings -------------------------------------------------------------------------------------

TEST_F(MainCharacterUnitTest, TheLowHealthTintWeighsWoundsAgainstTheInfectionAndTheStaminaWarningPlaysOncePerFall)
{
    struct SRow
    {
        float health;
        float infection;
        bool low;
        float tint;
    };
    // The lower of health and 100 minus the infection decides. These tints fit 1 minus that value
    // divided by 50: 30 gives 0.4, 20 gives 0.6 and 10 gives 0.8. In the second row the lower
    // value is 60, which brings no warning at all.
    const SRow rows[] = {
        {60.0f, 70.0f, true, 0.4f},    // the virus: 30 of 100
        {60.0f, 0.0f, false, 0.0f},
        {30.0f, 0.0f, true, 0.4f},     // the wounds: 30 of 100
        {40.0f, 80.0f, true, 0.6f},    // the virus is worse: 20 of 100
        {10.0f, 20.0f, true, 0.8f},    // the wounds are worse: 10 of 100
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.health) + " " + std::to_string(row.infection));
        // Empties the pool for each row, so that no effect of the row before is still in use.
        scene.EffectPool.Release();
        CMainCharacterUnit unit("Hero", nullptr, "MainCharacterUnit", nullptr);
        SetAttribute(unit, 10, row.health, 100.0f);
        unit.Infection = row.infection;
        unit.UpdateLowHealth(16);
        if (row.low)
        {
            ASSERT_NE(nullptr, unit.LowHealthEffect);
            EXPECT_EQ(CMainCharacterUnit::kLowHealthEffect, unit.LowHealthEffect->GetEffectType());
            // The end of the fade is the tint it aims for, which is the value worked out from the
            // row.
            EXPECT_NEAR(row.tint, unit.LowHealthFade.end, 1e-5f);
            EXPECT_TRUE(unit.LowHealthFade.done) << "the fade reaches the tint within the frame";
        }
        else
        {
            EXPECT_EQ(nullptr, unit.LowHealthEffect);
        }
    }

    scene.EffectPool.Release();
    CMainCharacterUnit unit("Hero", nullptr, "MainCharacterUnit", nullptr);
    // 40 of 100 is below half, which sets the warning off.
    SetAttribute(unit, 11, 40.0f, 100.0f);
    unit.UpdateLowStamina(16);
    // Kept to compare with later: a second warning would be another object.
    Ashgrave::CEffect* warning = unit.LowStaminaEffect;
    ASSERT_NE(nullptr, warning);
    EXPECT_EQ(CMainCharacterUnit::kLowStaminaEffect, warning->GetEffectType());
    // Stamina is still low, and the warning already given must not be replaced by a new one.
    unit.UpdateLowStamina(16);
    EXPECT_EQ(warning, unit.LowStaminaEffect) << "one warning for one fall";
    SetAttribute(unit, 11, 60.0f, 100.0f);
    // Stands for the warning having played to its end. Together with stamina back above half it
    // lets the unit drop the effect, which leaves it ready to warn at the next fall.
    warning->Deactivate();
    unit.UpdateLowStamina(16);
    EXPECT_EQ(nullptr, unit.LowStaminaEffect) << "back above half, the played warning is forgotten";
}


}
