// The teammate, goon and NPC spawners through the real logic module and the
// game's factory table: their factories, their start at the scene's set-up,
// the one spawning when the player enters, what each kind hands its
// characters, the room test and the movement graph, the scene's release and
// the recruitment of one teammate at run time. The characters are fakes
// behind the spawners' seam (SpawnedAlly.h).

#include "tests/game/world/spawners/AllySpawnersFixture.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Logic.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;
using namespace AllySpawnersFixture;
using TorvaneMath::CVector3;

// --- factories and properties -------------------------------------------------------------

TEST_F(AllySpawnersTest, RunTimeSpawnersGetAPlaceableTriggerAndUnknownPropertiesAreRefused)
{
    struct SRow
    {
        const char* type;
        // The source named in the refusal; it differs for each kind and is part of the text
        // compared below.
        const char* function;
        const char* lastRow;   ///< the kind's last property, with its default
        const char* lastValue;
    };
    for (const SRow& row : std::vector<SRow>{{"TeammateSpawner", "CSpawnTeammates::SetPropertyValue", "Valid", "True"},
                                             {"GoonSpawner", "CSpawnGoons::SetPropertyValue", "Use_lantern", "True"},
                                             {"NPCSpawner", "CSpawnNPC::SetPropertyValue", "Valid", "True"}})
    {
        SCOPED_TRACE(row.type);
        // Created at run time and without FileSpawner, so the trigger found below is one the
        // spawner made itself.
        auto* north = dynamic_cast<CAllySpawner*>(logic->ActorCreate("North", row.type, nullptr));
        ASSERT_NE(nullptr, north);
        EXPECT_TRUE(north->IsInstanced());
        EXPECT_FALSE(north->GetAutomaticUpdate());
        CActorTrigger* trigger = north->GetTrigger();
        ASSERT_NE(nullptr, trigger);
        // The trigger's name is built from the spawner's: "North" gives "RoundTrigger_North".
        EXPECT_EQ("RoundTrigger_North", trigger->GetName());
        EXPECT_EQ(north, trigger->GetParentActor());
        EXPECT_EQ("Player", trigger->GetPropertyValue("Actor_reference"));
        EXPECT_TRUE(trigger->GetPlaceable());
        EXPECT_NE(nullptr, north->GetBlueprint()->GetEventHandler(200));
        EXPECT_EQ("None", north->GetPropertyValue("Template"));
        EXPECT_EQ("5", north->GetPropertyValue("Spawn_radius"));
        EXPECT_EQ(row.lastValue, north->GetPropertyValue(row.lastRow));
        try
        {
            north->SetPropertyValue("Nr_zombies", "3");
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "an unknown property is refused";
        }
        catch (const Core::CCoreException& refused)
        {
            // The whole description is compared, including the blank after "found".
            EXPECT_EQ(std::string("Exception with id 'E_ITEM_NOT_FOUND'. The source is '") + row.function +
                          "'. With error description 'Property not found '",
                      refused.GetFullDescription());
        }
        // The next round uses the name North again, so the spawner and its trigger must both be
        // gone by then.
        logic->ActorRemove(north);
        EXPECT_THROW(logic->ActorGet("RoundTrigger_North"), Core::CCoreException) << "its trigger went with it";
    }
}

// --- spawning -------------------------------------------------------------------------------

TEST_F(AllySpawnersTest, APlayerAlreadyInsideSpawnsAtTheStartOnceAtTheSpawnersPlace)
{
    // The hero stands at (15, 0, 15), about 1.1 units away on the ground. The height of 3 differs
    // from the ground's 0.5, so the position check below shows which of the two was used.
    CAllySpawner* camp = FileSpawner("TeammateSpawner", "Camp", CVector3(14.0f, 3.0f, 14.5f));
    // These values all differ from what a fresh fake holds or is expected to hold by default, so
    // finding them on a character proves that the spawner wrote them.
    camp->SetPropertyValue("Level", "4");
    camp->SetPropertyValue("Invulnerable", "True");
    camp->SetPropertyValue("Attack_priority", "2.5");
    camp->SetPropertyValue("PlayerControlled", "False");
    camp->SetOrientation(TorvaneMath::CQuaternion(0.0f, 1.0f, 0.0f, 0.0f));
    // Starts the spawners, and with the player inside the characters are made during this call;
    // everything they should inherit has to be set before it.
    scene->SortSceneActors();

    const std::vector<CFakeAlly*> made = Allies(camp);
    ASSERT_EQ(3u, made.size()) << "Nr_allies at once: the player stands inside";
    EXPECT_TRUE(camp->IsSpawned());
    // The spawner itself is registered with the save manager, while its characters are marked as
    // not serializable further down.
    EXPECT_EQ(scene->GetSaveManager(), camp->GetOwner());
    for (std::size_t i = 0; i < made.size(); ++i)
    {
        CFakeAlly& ally = *made[i];
        SCOPED_TRACE(ally.GetName());
        // Numbers start at 0 and follow creation order: Camp_Teammate0 to Camp_Teammate2.
        EXPECT_EQ("Camp_Teammate" + std::to_string(i), ally.GetName());
        EXPECT_EQ(CVector3(14.0f, kGround, 14.5f), ally.GetPosition()) << "x and z of the spawner, y of the ground";
        EXPECT_EQ(CVector3(1.0f, 1.0f, 1.0f), ally.GetScale()) << "scale 100 leaves the size";
        EXPECT_EQ(camp, ally.spawner);
        EXPECT_TRUE(ally.registered);
        EXPECT_EQ("Buddy", ally.GetPropertyValue("Template"));
        EXPECT_EQ("4", ally.GetPropertyValue("Level"));
        EXPECT_EQ("False", ally.GetPropertyValue("PlayerControlled"));
        EXPECT_TRUE(ally.Invulnerable);
        EXPECT_FLOAT_EQ(2.5f, ally.AttackPriority);
        EXPECT_EQ(camp->GetOrientation(), ally.GetOrientation());
        EXPECT_FALSE(ally.IsSerializable());
        EXPECT_TRUE(ally.entered);
        EXPECT_TRUE(IsListed(&ally));
    }

    // The trigger stops with the spawning: leaving and entering again makes nobody.
    hero->SetPosition(CVector3(-15.0f, 0.0f, -15.0f));
    // One update with the player outside and one with him back inside, so a trigger still running
    // would see both a leave and an enter.
    camp->Update(40);
    hero->SetPosition(CVector3(15.0f, 0.0f, 15.0f));
    camp->Update(40);
    // Delivers the enter event without the trigger, which checks that the spawner itself also
    // refuses a second spawning.
    Raise(camp, CActorTrigger::kEnterEvent);
    EXPECT_EQ(3u, Allies(camp).size());
}

TEST_F(AllySpawnersTest, EachKindHandsItsCharactersWhatItsRowSays)
{
    // The graph must exist before the spawner's property names it, since an unknown name is not
    // kept.
    logic->GraphAdd("Market", "Path", nullptr);
    // Set before the scene starts the spawners, because the goons take their side when they are
    // made.
    scene->SetGoonsAreEnemies(true);
    CAllySpawner* goons = FileSpawner("GoonSpawner", "Gang");
    CAllySpawner* npcs = FileSpawner("NPCSpawner", "Town");
    npcs->SetPropertyValue("MovementGraph", "Market");
    npcs->SetPropertyValue("Interactive", "False");
    npcs->SetPropertyValue("Use_lantern", "False");
    scene->SortSceneActors();

    const std::vector<CFakeAlly*> gang = Allies(goons);
    ASSERT_EQ(3u, gang.size());
    EXPECT_EQ("Gang_Goon2", gang[2]->GetName());
    EXPECT_EQ(1, gang[0]->Faction) << "hostile at once while goons are enemies";
    EXPECT_FALSE(gang[0]->Invulnerable);
    EXPECT_EQ(nullptr, goons->GetOwner()) << "the goon spawner saves nothing";
    // A fake starts with its lantern on, so this shows that the goon spawner, whose Use_lantern
    // defaults to True, leaves it on; the NPC check below shows it being turned off.
    EXPECT_TRUE(gang[0]->lantern);

    const std::vector<CFakeAlly*> town = Allies(npcs);
    ASSERT_EQ(2u, town.size()) << "Nr_NPCs";
    EXPECT_EQ("Town_NPC1", town[1]->GetName());
    EXPECT_EQ("Trader", town[0]->GetPropertyValue("Template"));
    EXPECT_FALSE(town[0]->interactive);
    EXPECT_FALSE(town[0]->lantern);
    EXPECT_EQ(logic->GraphGet("Market"), town[0]->graph);
    EXPECT_TRUE(town[0]->graphBeforeWorld) << "the graph is there when it enters the world";
    EXPECT_EQ("1", town[0]->GetPropertyValue("Level")) << "an NPC keeps its own level";
    EXPECT_EQ(scene->GetSaveManager(), npcs->GetOwner());

    // Setting a graph the scene does not have leaves the property empty.
    npcs->SetPropertyValue("MovementGraph", "Harbour");
    EXPECT_EQ("", npcs->GetPropertyValue("MovementGraph"));
    // The failed name does no lasting harm: a graph that exists is accepted again afterwards.
    npcs->SetPropertyValue("MovementGraph", "Market");
    EXPECT_EQ("Market", npcs->GetPropertyValue("MovementGraph"));
}

TEST_F(AllySpawnersTest, WithoutRoomNobodyComesAndAnNPCSpawnerTriesAgain)
{
    // Every cell within the radius is taken.
    scene->GetPathGrid()->MarkObstacle(15.0f, 15.0f, 8.0f, true);
    // The obstacle's radius of 8 is larger than the default Spawn_radius of 5 and has the same
    // centre, so no free cell remains for either spawner.
    CAllySpawner* camp = FileSpawner("TeammateSpawner", "Camp");
    CAllySpawner* town = FileSpawner("NPCSpawner", "Town");
    scene->SortSceneActors();
    EXPECT_TRUE(Allies(camp).empty());
    EXPECT_TRUE(camp->IsSpawned()) << "the enter event ends a teammate spawner's chance";
    EXPECT_TRUE(Allies(town).empty());
    // Not marked as spawned, which is what lets the next enter event try again.
    EXPECT_FALSE(town->IsSpawned());

    // Room again: only the NPC spawner spawns on the next enter.
    scene->BuildPathGrid();
    // Raised by hand because the player has not moved, so no new entering would come from a
    // trigger. The rebuilt grid no longer carries the obstacle.
    Raise(camp, CActorTrigger::kEnterEvent);
    Raise(town, CActorTrigger::kEnterEvent);
    // Still empty although there is room now: its one chance was used up when it made nobody.
    EXPECT_TRUE(Allies(camp).empty());
    EXPECT_EQ(2u, Allies(town).size());
}

TEST_F(AllySpawnersTest, ScaleAndTemplateChoicesFollowTheSpawnerTemplate)
{
    // Equal limits take chance out of the scale: any draw gives 80, and 80 percent is the factor
    // 0.8 expected below.
    spawnAllies->SetPropertyValue("Scale_teammates_min", "80");
    spawnAllies->SetPropertyValue("Scale_teammates_max", "80");
    spawnAllies->SetPropertyValue("Nr_allies", "1");
    CAllySpawner* small = FileSpawner("TeammateSpawner", "Small");
    scene->SortSceneActors();
    ASSERT_EQ(1u, Allies(small).size());
    EXPECT_EQ(CVector3(0.8f, 0.8f, 0.8f), Allies(small)[0]->GetScale());

    // A spawner template naming no character template of the game makes nobody.
    spawnAllies->ClearUsedTemplates();
    spawnAllies->AddUsedTemplate("Ghost");
    CAllySpawner* empty = FileSpawner("TeammateSpawner", "Empty");
    // Started directly, so that the scene's set-up need not run a second time for the spawner
    // already there.
    empty->Initialize();
    EXPECT_TRUE(Allies(empty).empty());
}

TEST_F(AllySpawnersTest, EachNameOfTheListComesOnceBeforeAnyComesAgain)
{
    // The story's two companions from a list of two: never the same one twice,
    // whatever the draws; a third character starts the list again.
    game.GetTemplates().GetOrCreateAlliesTemplate("Pal")->SetPropertyValue("Name", "Pal");
    // The list is now Buddy and Pal, one template for each of the two companions.
    spawnAllies->AddUsedTemplate("Pal");
    spawnAllies->SetPropertyValue("Use_only_one_type", "0");
    // Two characters use the list up exactly; three force one name to come back, so only the first
    // two are compared.
    for (const char* count : {"2", "3"})
    {
        spawnAllies->SetPropertyValue("Nr_allies", count);
        // Independent draws from two names would match half the time, so passing 12 seeds by luck
        // has a chance of 1 in 4096 for each count.
        for (std::uint32_t seed = 1; seed <= 12; ++seed)
        {
            // Seeded before the spawner starts, since the names are drawn during Initialize.
            game.GetRandom().Seed(seed);
            // Earlier spawners stay in the scene, so count and seed go into the name to keep it
            // unique, from Camp2_1 to Camp3_12.
            CAllySpawner* camp = FileSpawner("TeammateSpawner", std::string("Camp") + count + "_" + std::to_string(seed));
            camp->Initialize();   // the player stands inside: it spawns
            const std::vector<CFakeAlly*> made = Allies(camp);
            // Fatal, because the next check reads the first two elements.
            ASSERT_EQ(static_cast<std::size_t>(std::stoi(count)), made.size()) << count << " seed " << seed;
            EXPECT_NE(made[0]->GetPropertyValue("Template"), made[1]->GetPropertyValue("Template"))
                << count << " seed " << seed;
            camp->DestroySpawnedUnits();   // room for the next spawner's
        }
    }
}

// --- release ---------------------------------------------------------------------------------

TEST_F(AllySpawnersTest, SpawnersAndCharactersComeDownInAnyOrder)
{
    CAllySpawner* camp = FileSpawner("TeammateSpawner", "Camp");
    CAllySpawner* gang = FileSpawner("GoonSpawner", "Gang");
    CAllySpawner* town = FileSpawner("NPCSpawner", "Town");
    scene->SortSceneActors();
    // Fatal, because the element at index 1 is removed next.
    ASSERT_EQ(3u, Allies(camp).size());

    // A character taken down leaves its spawner's list.
    logic->ActorRemove(Allies(camp)[1]);
    // The fake's destructor takes it off the list, so three become two.
    EXPECT_EQ(2u, Allies(camp).size());
    // A null unit is never found; -1 means not on the list.
    EXPECT_EQ(-1, camp->FindSpawnedUnit(nullptr));
    // A spawner taken down first unlinks its characters, which stay.
    const std::vector<CFakeAlly*> orphans = Allies(gang);
    // The characters were copied out beforehand, since the spawner cannot be asked for them once
    // it is removed.
    logic->ActorRemove(gang);
    for (CFakeAlly* orphan : orphans)
    {
        // The link must be cleared here, or the character's destructor would later call into the
        // removed spawner.
        EXPECT_EQ(nullptr, orphan->spawner);
        EXPECT_TRUE(IsListed(orphan));
    }

    // The scene's release removes the characters the other spawners still hold.
    scene->Release();
    // The spawners are still there after the release and can be asked; only their lists have been
    // emptied.
    EXPECT_TRUE(Allies(camp).empty());
    EXPECT_TRUE(Allies(town).empty());
    // Without an owner the spawner is no longer tied to the save manager.
    EXPECT_EQ(nullptr, camp->GetOwner());
    EXPECT_EQ(nullptr, town->GetOwner());
    // Looks at every actor still in the module: one that is not a character passes, and a
    // character passes only if it is one of the goons orphaned above.
    for (TorvaneApi::IActor* actor : logic->ActorGetAll())
    {
        auto* ally = dynamic_cast<CFakeAlly*>(actor);
        EXPECT_TRUE(ally == nullptr || std::count(orphans.begin(), orphans.end(), ally) == 1) << actor->GetName();
    }
}

TEST_F(AllySpawnersTest, ARecruitedTeammateStaysWhenItsRunTimeSpawnerGoes)
{
    // With a single ally, the search below can find only one recruit.
    spawnAllies->SetPropertyValue("Nr_allies", "1");
    // The spawner is made, spawns its teammate and is removed again within this one call; 6 is the
    // level the recruit must carry.
    scene->CreateTeammateSpawner("Friends", 6, true);
    CFakeAlly* recruit = nullptr;
    // The call returns no pointer that the test uses, so the recruit is found by walking through
    // all actors.
    for (TorvaneApi::IActor* actor : logic->ActorGetAll())
    {
        EXPECT_EQ(nullptr, dynamic_cast<CAllySpawner*>(actor)) << "the spawner is removed";
        if (auto* ally = dynamic_cast<CFakeAlly*>(actor))
            recruit = ally;
    }
    ASSERT_NE(nullptr, recruit);
    // The spawners' running number is the module's: earlier tests took some.
    EXPECT_EQ(0u, recruit->GetName().rfind("RPGTeammateSpawner", 0)) << recruit->GetName();
    // The running number stands between the two checked parts, so the end of the name is searched
    // for and not compared at a fixed position.
    EXPECT_NE(std::string::npos, recruit->GetName().find("_Teammate0")) << recruit->GetName();
    // The recruit outlives its spawner, so it must not keep a pointer to it.
    EXPECT_EQ(nullptr, recruit->spawner);
    EXPECT_EQ("6", recruit->GetPropertyValue("Level"));
    EXPECT_TRUE(IsListed(recruit));
    // The save manager must not keep the removed spawner among its objects, as it would then hold
    // a pointer to something that is gone.
    EXPECT_TRUE(scene->GetSaveManager()->GetObjects().empty() ||
                std::none_of(scene->GetSaveManager()->GetObjects().begin(),
                             scene->GetSaveManager()->GetObjects().end(),
                             [](CSerializableInterface* object) { return dynamic_cast<CAllySpawner*>(object); }));
}

}
