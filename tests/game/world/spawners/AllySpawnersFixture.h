/*
 * Builds a small live world for each test and puts CFakeAlly objects in it wherever a spawner
 * creates a teammate, goon or NPC. Set-up registers the factories first, because the scene, the
 * hero and the spawners are then made through them by type name, and fills the templates last. A
 * test places spawners with FileSpawner, starts them through the scene or by hand, and reads the
 * outcome from the fakes that Allies returns. Spawner and character point at each other, so
 * whichever goes first has to undo the link. The templates sit in the shared game manager and are
 * cleared again after each test.
 */
#ifndef TESTS_GAME_ALLYSPAWNERSFIXTURE_H
#define TESTS_GAME_ALLYSPAWNERSFIXTURE_H

// A scene for the teammate, goon and NPC spawners: the real logic module
// with the game's scene, unit, spawner and trigger rows, a path grid, the
// player's unit standing where the spawners stand, the spawner and
// character templates, and fake characters behind the spawners' seam.

#include "tests/game/support/ActorFactoriesFixture.h"

#include "game/flow/GameManager.h"
#include "game/world/actors/ActorScene.h"
#include "game/world/actors/ActorTrigger.h"
#include "game/world/actors/SceneTeammate.h"
#include "game/world/actors/factories/GameActorFactory.h"
#include "game/flow/module/ActorFactoryTable.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/data/RPGAlliesTemplate.h"
#include "game/rules/rpg/data/RPGNPCTemplate.h"
#include "game/rules/rpg/data/RPGSpawnAlliesTemplate.h"
#include "game/rules/rpg/data/RPGSpawnNPCTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/world/spawners/AllySpawners.h"
#include "game/world/spawners/SpawnedAlly.h"
#include "game/world/units/AIUnit.h"

#include "tests/support/MemoryLog.h"

#include <Core/Event.h>
#include <TorvaneMath/Vector3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace AllySpawnersFixture
{

/// The ground height of the fixture's path grid.
constexpr float kGround = 0.5f;

/// A teammate, goon or NPC as its spawner sees it: an AI unit with the
/// rows a spawner writes, an inventory of three small lists, and the
/// release hook of the party units; the scene finds it by its template.
class CFakeAlly : public Ashgrave::CAIUnit, public Ashgrave::ISpawnedAlly, public Ashgrave::ISceneTeammate
{
public:
    // Indexed by EAllyItemList cast to int. The constructor sizes the item vectors from it and
    // CountItems answers from it, so the reported count and the real storage agree.
    static constexpr int kListSizes[3] = {15, 3, 4};

    // Adds the two properties with values the tests can tell from a spawner's: a spawner told to
    // write level 4 or "False" visibly replaces "1" and "True", and a character nobody writes to
    // keeps them.
    CFakeAlly(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
              const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
        : CAIUnit(name, theScriptingObject, theTypeName, theFactory)
    {
        AddProperty("PlayerControlled")->SetValue("True");
        AddProperty("Level")->SetValue("1");
        // All slots exist from the start, because GetItem and SetItem index the vectors without a
        // range check.
        for (int list = 0; list < 3; ++list)
            items[list].resize(static_cast<std::size_t>(kListSizes[list]));
    }
    // Takes the character off its spawner's list, but only while it is linked and registered. A
    // spawner that goes first must have reset the pointer through SetSpawner, or this would call
    // into a destroyed object.
    ~CFakeAlly() override
    {
        if (spawner != nullptr && registered)
            spawner->RemoveSpawnedUnit(this);
    }
    void SetSpawner(Ashgrave::CAllySpawner* theSpawner) override { spawner = theSpawner; }
    void SetRegisteredWithSpawner(bool value) override { registered = value; }
    void SetUsesLantern(bool value) override { lantern = value; }
    bool GetUsesLantern() const override { return lantern; }
    void SetInteractive(bool value) override { interactive = value; }
    // Notes whether the graph came before the character entered the world; a later call overwrites
    // both the graph and the note.
    void SetMovementGraph(TorvaneApi::IGraph* theGraph) override
    {
        graph = theGraph;
        graphBeforeWorld = !entered;
    }
    // The flag is raised after the base call, so a graph set while the base class is still
    // entering counts as set before.
    void OnEnterWorld() override
    {
        CAIUnit::OnEnterWorld();
        entered = true;
    }
    // Passes the new state on to the spawner as its validity, after the base class has taken it;
    // an unlinked character changes only itself.
    void SetActive(bool active) override
    {
        CAIUnit::SetActive(active);
        if (spawner != nullptr)
            spawner->SetValid(active);
    }
    int CountItems(Ashgrave::EAllyItemList list) override { return kListSizes[static_cast<int>(list)]; }
    void GetItem(Ashgrave::EAllyItemList list, int index, Ashgrave::SSavedItem& record) override
    {
        record = items[static_cast<int>(list)][static_cast<std::size_t>(index)];
    }
    void SetItem(Ashgrave::EAllyItemList list, int index, const Ashgrave::SSavedItem& record) override
    {
        items[static_cast<int>(list)][static_cast<std::size_t>(index)] = record;
    }
    // Puts an empty record in the slot instead of erasing it, which keeps the list length and the
    // other indices. The counter goes up on every call, also for a slot that was empty already.
    void ClearItem(Ashgrave::EAllyItemList list, int index) override
    {
        items[static_cast<int>(list)][static_cast<std::size_t>(index)] = Ashgrave::SSavedItem();
        ++cleared;
    }
    int GetActiveSlotNumber() override { return weaponSlot; }
    void SelectWeaponSlot(int slot) override { weaponSlot = slot; }
    bool GetAutoEquip() override { return autoEquip; }
    void SetAutoEquip(bool value) override { autoEquip = value; }
    // Looks the template up by name at each call, so it follows whatever was last written to the
    // Template property.
    Core::CPropertiesCollection* GetUnitTemplate() override
    {
        return Ashgrave::RpgGame().GetTemplates().FindAlliesTemplate(GetPropertyValue("Template"));
    }
    void StartDialog() override {}
    std::string GetDialogText() override { return dialog; }
    void SetDialogText(const std::string& text) override { dialog = text; }

    // Not owned; null before a spawner links the character and again after that spawner has gone.
    Ashgrave::CAllySpawner* spawner = nullptr;
    bool registered = false;
    bool lantern = true;
    bool interactive = true;
    TorvaneApi::IGraph* graph = nullptr;
    bool graphBeforeWorld = false;
    bool entered = false;
    std::vector<Ashgrave::SSavedItem> items[3];
    int cleared = 0;
    int weaponSlot = 1;
    bool autoEquip = false;
    std::string dialog = "None";
};

inline const Ashgrave::SFactoryRow kFakeTeammateRow = {"TeammateUnit", true, false, nullptr, 0};
inline const Ashgrave::SFactoryRow kFakeGoonRow = {"GoonUnit", true, false, nullptr, 0};
inline const Ashgrave::SFactoryRow kFakeNPCRow = {"NPCUnit", true, false, nullptr, 0};

/// The factory of a row of the game's table, by position.
inline TorvaneApi::IActorFactory* TableFactory(int position)
{
    // Positions count from 1, so position 2 reads element 1. Position 0 would turn into a huge
    // index outside the table.
    const Ashgrave::SActorFactoryRow& row =
        Ashgrave::CActorFactoryTable::Rows()[static_cast<std::size_t>(position - 1)];
    return row.maker == nullptr ? nullptr : row.maker();
}

class AllySpawnersTest : public ActorFactoriesFixture::LogicModuleTest
{
protected:
    // A failed ASSERT leaves this function at once and the test body is skipped, but TearDown
    // still runs, so it has to cope with a half-built scene.
    void SetUp() override
    {
        LogicModuleTest::SetUp();
        LoadLogicProject();
        // The scene, plain units, the three spawners and the round trigger from the game's table.
        for (int position : {2, 4, 7, 8, 10, 206})
        {
            TorvaneApi::IActorFactory* factory = TableFactory(position);
            ASSERT_NE(nullptr, factory) << "row " << position;
            logic->ActorFactoryRegister(factory);
        }
        // The spawners' characters are made under these type names, which is how a CFakeAlly ends
        // up behind each of them.
        for (const Ashgrave::SFactoryRow* row : {&kFakeTeammateRow, &kFakeGoonRow, &kFakeNPCRow})
            logic->ActorFactoryRegister(new Ashgrave::TGameActorFactory<CFakeAlly>(*row));
        game.SetGameLog(&log);
        scene = dynamic_cast<Ashgrave::CActorScene*>(logic->ActorAdd("Scene", "Scene", nullptr));
        ASSERT_NE(nullptr, scene);
        game.SetSceneStartMode(-1);
        game.OnSceneLoaded(false, "Level.scs");
        scene->SetPropertyValue("World_width_units", "40");
        scene->SetPropertyValue("World_length_units", "40");
        scene->SetPropertyValue("World_cell_size", "1");
        // The text is "0.500000"; one half is exact in a float, so tests may compare the height
        // with ==.
        scene->SetPropertyValue("Ground_height", std::to_string(kGround));
        scene->BuildPathGrid();
        ASSERT_NE(nullptr, scene->GetPathGrid());
        hero = dynamic_cast<Ashgrave::CBaseUnit*>(logic->ActorAdd("Player", "BaseUnit", nullptr));
        hero->SetPosition(TorvaneMath::CVector3(15.0f, 0.0f, 15.0f));
        player.unit = hero;
        // The player is a member of the fixture and is added by address, so TearDown takes it out
        // again before the base class clears up.
        scene->ComponentAdd(&player);
        ASSERT_EQ(hero, scene->GetPlayerUnit());
        // A fixed seed repeats the same draws on each run; a test that wants other draws seeds
        // again.
        game.GetRandom().Seed(92);

        Ashgrave::CRPGTemplateManager& templates = game.GetTemplates();
        spawnAllies = templates.GetOrCreateSpawnAlliesTemplate("Friends");
        spawnAllies->SetPropertyValue("Name", "Friends");
        spawnAllies->SetPropertyValue("Nr_allies", "3");
        // The only name in the list, so all three allies are expected to be Buddy.
        spawnAllies->AddUsedTemplate("Buddy");
        templates.GetOrCreateAlliesTemplate("Buddy")->SetPropertyValue("Name", "Buddy");
        Ashgrave::CRPGSpawnNPCTemplate* spawnNPCs = templates.GetOrCreateSpawnNPCTemplate("Townsfolk");
        spawnNPCs->SetPropertyValue("Name", "Townsfolk");
        spawnNPCs->SetPropertyValue("Nr_NPCs", "2");
        spawnNPCs->AddUsedTemplate("Trader");
        templates.GetOrCreateNPCTemplate("Trader")->SetPropertyValue("Name", "Trader");
    }

    void TearDown() override
    {
        // The scene is null when set-up stopped early, and a test may have released the scene and
        // with it the player.
        if (scene != nullptr && player.GetParentActor() == scene)
            scene->ComponentRemove(&player);
        Ashgrave::CRPGTemplateManager& templates = game.GetTemplates();
        templates.ClearSpawnAlliesTemplates();
        templates.ClearAlliesTemplates();
        templates.ClearSpawnNPCTemplates();
        templates.ClearNPCTemplates();
        LogicModuleTest::TearDown();
    }

    /// A spawner a scene file holds, of the fixture's template, with its own
    /// round trigger, standing at `at` (by default where the player stands).
    Ashgrave::CAllySpawner* FileSpawner(const std::string& type, const std::string& name,
                                        const TorvaneMath::CVector3& at = TorvaneMath::CVector3(15.0f, 0.0f, 15.0f))
    {
        auto* spawner = dynamic_cast<Ashgrave::CAllySpawner*>(logic->ActorAdd(name, type, nullptr));
        // EXPECT and not ASSERT, since a fatal assertion needs a function returning void.
        EXPECT_NE(nullptr, spawner);
        spawner->SetPropertyValue("Template", type == "NPCSpawner" ? "Townsfolk" : "Friends");
        spawner->SetPosition(at);
        TorvaneApi::IActor* gate = logic->ActorAdd(name + "Gate", "RoundTrigger", nullptr);
        gate->SetPosition(at);
        // The trigger has to be attached before the spawner starts, because a player already
        // inside is noticed at the start. Nothing spawns in this helper, so a test can still set
        // properties on the result.
        spawner->ComponentAdd(gate);
        return spawner;
    }

    /// The spawner's characters, in creation order.
    static std::vector<CFakeAlly*> Allies(Ashgrave::CAllySpawner* spawner)
    {
        // A snapshot: later spawning or removal does not change it, and its pointers outlive the
        // characters if those are removed. A unit of another class would show up as null.
        std::vector<CFakeAlly*> allies;
        for (Ashgrave::CBaseUnit* unit : spawner->GetSpawnedUnits())
            allies.push_back(dynamic_cast<CFakeAlly*>(unit));
        return allies;
    }

    /// Whether the scene lists the unit.
    bool IsListed(Ashgrave::CBaseUnit* unit) const
    {
        // Kept in one local so that begin and end belong to the same list.
        const std::vector<Ashgrave::CBaseUnit*> units = scene->GetUnits();
        return std::find(units.begin(), units.end(), unit) != units.end();
    }

    static void Raise(Ashgrave::CAllySpawner* spawner, int id)
    {
        // Goes straight to the spawner, past its trigger, so it works even when the trigger has
        // stopped or the player has not moved. The event lives only for this call.
        Core::CEvent event;
        event.SetID(id);
        spawner->RaiseEvent(&event);
    }

    Ashgrave::CRPGGameManager& game = Ashgrave::GetRPGGameManager();
    TestSupport::CMemoryLog log;
    Ashgrave::CActorScene* scene = nullptr;
    Ashgrave::CBaseUnit* hero = nullptr;
    GameShellFakes::FakeHumanPlayer player;
    Ashgrave::CRPGSpawnAlliesTemplate* spawnAllies = nullptr;
};

}

#endif
