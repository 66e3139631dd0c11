// The scene's set-up after loading, on a recorded scene: what the
// graphics, the world actors and the services' stand-ins hear goes into
// one log, so the set-up's order shows, and the cases its steps decide
// (the sun, the shadow light, the effect quality, the weather by mode, the
// grass layers, the editor, the spawners' markers) are rows of one table.

#include "game/world/actors/ActorScene.h"

#include "game/world/actors/AICoverArea.h"
#include "game/world/actors/SceneWorldActors.h"
#include "game/base/profiles/GameProfiles.h"
#include "game/base/profiles/ProfilesManager.h"
#include "game/world/spawners/SpawnMonsters.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/DroppedItem.h"
#include "game/world/units/LootSpawner.h"
#include "game/screens/windows/GameMaps.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameShellFakes.h"
#include "tests/game/support/SceneGraphicsFakes.h"
#include "tests/support/LogicFakes.h"
#include "tests/support/StubLogicInterface.h"
#include "tests/support/TempFolder.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <TorvaneMath/Vector4.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CActorScene;
using Ashgrave::CBaseUnit;
using TorvaneMath::CVector3;
using namespace SceneGraphicsFakes;

/// The logic module's actors in the order the test lists them.
class CListedActors : public CStubLogicInterface
{
public:
    // Returned by value, so a caller walks its own copy of the pointers. The order of the list is
    // what the tests' expected logs and marker lists rest on, so reordering a test's actors
    // changes what it must expect.
    std::list<TorvaneApi::IActor*> ActorGetAll() override { return actors; }
    // Borrowed pointers: the test's locals or the rig's vectors own the actors, and they must stay
    // alive through Populate and Release.
    std::list<TorvaneApi::IActor*> actors;
};

/// The scene with its lists in reach, logging every step a stand-in hears.
class CRecordedScene : public CActorScene
{
public:
    // The log is taken by reference and belongs to the rig, so a test declares its rig before its
    // scene; locals die in reverse order and the scene goes first.
    explicit CRecordedScene(CCalls& theCalls) : CActorScene("Scene", nullptr, "Scene", nullptr), calls(theCalls) {}

    using CActorScene::Buildings;
    using CActorScene::CoverAreas;
    using CActorScene::EffectPool;
    using CActorScene::EnemySpawners;
    using CActorScene::EnforcedAreas;
    using CActorScene::ItemContainers;
    using CActorScene::ItemSpawners;
    using CActorScene::LoadMapTriggers;
    using CActorScene::Locations;
    using CActorScene::Lootables;
    using CActorScene::ManagedLights;
    using CActorScene::PickableContainers;
    using CActorScene::Pickables;
    using CActorScene::SoundEffectVolumes;
    using CActorScene::Units;
    using CActorScene::Vehicles;
    using CActorScene::WindProps;

    CCalls& calls;

};

// --- the world actors of the sorting, each logging the scene's call -----------

/// A unit of any of the unit-like types (units, vehicles, pickables, areas).
class CLoggedUnit : public CBaseUnit
{
public:
    // The type name is given twice, once to the base and once inside the maker. The two must
    // agree, which the callers ensure by passing the factory looked up under the same name.
    CLoggedUnit(CCalls& theCalls, const std::string& name, const std::string& type,
                TorvaneApi::IComponentFactory* maker)
        : CBaseUnit(name, nullptr, type, maker), calls(theCalls)
    {
    }
    // Replaces the unit's own entry into the world without calling the base, so a unit leaves one
    // log line here and nothing else happens.
    void OnEnterWorld() override { calls.push_back(GetName() + " enters the world"); }

    CCalls& calls;
};

// A plain actor with the dropped item's interface beside it. Of that interface, the call the
// set-up is expected to make is the one that logs; the setters are silent, so a call to them would
// not show up in an expected log.
class CLoggedPickup : public Axilane::CActor, public Ashgrave::IDroppedItem
{
public:
    CLoggedPickup(CCalls& theCalls, const std::string& name, TorvaneApi::IComponentFactory* maker)
        : CActor(name, nullptr, "PickupItem", maker), calls(theCalls)
    {
    }
    void SetStats(Ashgrave::CItemStats) override {}
    void SetOwner(TorvaneApi::IActor*) override {}
    void SetLevel(int) override {}
    // The sorting test finds the start of its slice of the log by this wording, with "Pistol" in
    // front; changing the text here means changing it there.
    void AddBuildingMaterialsMarkers() override { calls.push_back(GetName() + " marks its materials"); }
    void Yaw(float) override {}

    CCalls& calls;
};

// Logs the cutaway reset, by which both the order test and the sorting test see when a building's
// turn has come.
class CLoggedBuilding : public Axilane::CActor, public Ashgrave::ISceneBuilding
{
public:
    CLoggedBuilding(CCalls& theCalls, const std::string& name, TorvaneApi::IComponentFactory* maker)
        : CActor(name, nullptr, "Building", maker), calls(theCalls)
    {
    }
    void ResetCutaway() override { calls.push_back(GetName() + " resets its cutaway"); }

    CCalls& calls;
};

// The location's trigger check is logged but has no effect, so sorting a location cannot set off
// anything further in the test.
class CLoggedLocation : public Axilane::CActor, public Ashgrave::ISceneLocation
{
public:
    CLoggedLocation(CCalls& theCalls, const std::string& name, TorvaneApi::IComponentFactory* maker)
        : CActor(name, nullptr, "Location", maker), calls(theCalls)
    {
    }
    void CheckTrigger() override { calls.push_back(GetName() + " checks its trigger"); }

    CCalls& calls;
};

// Logs both ends of a container's life in the scene: its initialisation while the actors are
// sorted and the release of its items when the scene is released.
class CLoggedContainer : public Axilane::CActor, public Ashgrave::ISceneItemContainer
{
public:
    CLoggedContainer(CCalls& theCalls, const std::string& name, TorvaneApi::IComponentFactory* maker)
        : CActor(name, nullptr, "ItemContainer", maker), calls(theCalls)
    {
    }
    // With "Chest" in front, this entry marks the end of the slice that the sorting test compares.
    void Initialize() override { calls.push_back(GetName() + " is initialised"); }
    void ReleaseItems() override { calls.push_back(GetName() + " releases its items"); }

    CCalls& calls;
};

/// A map exit or a pickable-unit container: its state is saved with the scene.
class CLoggedSaved : public Axilane::CActor, public Ashgrave::ISceneSavedActor
{
public:
    // The type is a parameter because one class serves two types, "LoadMapTrigger" and
    // "PickableUnitContainer"; the scene puts them into different lists although it asks the same
    // of them.
    CLoggedSaved(CCalls& theCalls, const std::string& name, const std::string& type,
                 TorvaneApi::IComponentFactory* maker)
        : CActor(name, nullptr, type, maker), calls(theCalls)
    {
    }
    // The manager is ignored and nothing is registered with it, so the matching release below has
    // nothing to undo and just logs.
    void RegisterSaves(Ashgrave::CLoadSaveManager&) override { calls.push_back(GetName() + " registers its saves"); }
    void ReleaseFromScene() override { calls.push_back(GetName() + " lets go of its saves"); }

    CCalls& calls;
};

// An item spawner as the scene sees it through the loot spawner's interface. Initialisation and
// release are logged; being marked as a loot spawner or given a level leaves no trace.
class CLoggedItemSpawner : public Axilane::CActor, public Ashgrave::ILootSpawner
{
public:
    CLoggedItemSpawner(CCalls& theCalls, const std::string& name, TorvaneApi::IComponentFactory* maker)
        : CActor(name, nullptr, "ItemSpawner", maker), calls(theCalls)
    {
    }
    void MarkAsLootSpawner() override {}
    void SetLevel(int) override {}
    void Initialize() override { calls.push_back(GetName() + " is initialised"); }
    void ReleaseItems() override { calls.push_back(GetName() + " releases its items"); }

    CCalls& calls;
};

/// A factory per type name, as the sorting reads an actor's type from its factory.
class CTypeFactories
{
public:
    // Makes the factory at the first use of a type name and hands out the same pointer from then
    // on, so actors of one type share a factory. The pointer stays owned by this object.
    TorvaneApi::IComponentFactory* operator[](const std::string& type)
    {
        // A reference to the map's slot, not a copy: looking up a new name inserts an empty
        // pointer, and the assignment below has to fill that very slot for the next lookup to find
        // it.
        std::unique_ptr<LogicFakes::SimpleActorFactory<Axilane::CActor>>& factory = factories[type];
        if (!factory)
            factory = std::make_unique<LogicFakes::SimpleActorFactory<Axilane::CActor>>(type);
        return factory.get();
    }

private:
    // Holding the factories by pointer keeps their addresses apart from the map's own storage.
    // Actors are sorted by asking their factory, so this map must outlive the set-up of any scene
    // that uses them.
    std::map<std::string, std::unique_ptr<LogicFakes::SimpleActorFactory<Axilane::CActor>>> factories;
};

/// The players' profiles of a test.
class CHandedProfiles : public Ashgrave::IGameProfiles
{
public:
    // Hands out the member itself, so what the set-up writes into the profiles is what a case's
    // check reads back from the rig.
    Ashgrave::CProfilesManager& GetProfiles() override { return profiles; }
    Ashgrave::CProfilesManager profiles;

private:
    // Declared after the profiles, hence built after them and destroyed before them: the face is
    // handed out only while there are profiles behind it.
    Ashgrave::CHandedFace<Ashgrave::IGameProfiles> handed{*this};
};

/// The faces the set-up reaches, handed for as long as the rig lives: the
/// graphics, the logic module's actors, a project folder of its own
/// (outside the editor), the options with vegetation, bloom, distortion and
/// the other lights' shadows on; and the case's lights, mesh instances and
/// spawners.
class CPopulateRig
{
public:
    CPopulateRig()
    {
        // The overlays are cached in the class and not in a scene, so they would outlast a rig.
        // Forgetting them here and in the destructor lets each rig's scene look its overlays up in
        // its own graphics, which the "Hide" entries of the log depend on.
        CActorScene::ForgetCachedOverlays();
        // The handed interfaces point at the rig's own members, which is why the rig cannot be
        // copied.
        apis.graphics = &graphics;
        apis.logic = &logic;
        // The project lies in the rig's own scratch folder; the table builds a new rig for each
        // case, so one case's folder is not the next one's.
        place.folder = project.path + "/Game";
        // Set in the constructor, before a case is arranged, so a case can still turn one of them
        // off, as those without vegetation or without decorative vegetation do.
        for (const char* option : {"Use_vegetation", "Use_decorative_vegetation", "Post_process_bloom",
                                   "Post_process_distortion", "Other_lights_shadow"})
            options.settings.SetPropertyValue(option, "True");
        // The value comes back in the expected log as "Lights Rock 3", the call on the scene's one
        // material.
        options.settings.SetPropertyValue("Nolights_affecting_materials", "3");
        // Off is what makes the set-up unregister the wind props' animations; the case with
        // additional animations turns it on and expects no such call.
        options.settings.SetAdditionalAnimations("Off");
    }
    ~CPopulateRig() { CActorScene::ForgetCachedOverlays(); }
    CPopulateRig(const CPopulateRig&) = delete;
    CPopulateRig& operator=(const CPopulateRig&) = delete;

    // Adds a light the rig owns and the graphics list in the order of the calls. That order
    // matters twice: the last suitable light becomes the sun, and the checks reach the lights by
    // index. The returned pointer stays good when the vector grows, since the vector moves owners
    // and not lights.
    CRecordedLight* Light(const std::string& name, bool managed)
    {
        lights.push_back(std::make_unique<CRecordedLight>(calls, name, managed));
        graphics.lights.push_back(lights.back().get());
        return lights.back().get();
    }
    // As with the lights, the rig owns the instance and the graphics borrow it; the name and the
    // mesh are separate because some steps go by one and some by the other.
    CRecordedInstance* Instance(const std::string& name, const char* mesh)
    {
        instances.push_back(std::make_unique<CRecordedInstance>(calls, name, mesh));
        graphics.instances.push_back(instances.back().get());
        return instances.back().get();
    }
    // Makes a spawner with its stage already set, since the sorting decides on its marker from
    // that stage, and appends it to the logic module's actors. Markers therefore come in the order
    // of these calls.
    void Spawner(const std::string& name, const std::string& type, const char* stage)
    {
        spawners.push_back(std::make_unique<Ashgrave::CSpawnMonsters>(name, nullptr, type, types[type]));
        spawners.back()->SetPropertyValue("Spawn_in_game_stage", stage);
        logic.actors.push_back(spawners.back().get());
    }
    /// How often the call was made.
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
    /// The kinds and actors' names of the markers on the minimap, in order, as "kind name".
    CCalls Markers() const
    {
        // Reads the minimap and not the world map. The kind is written as its number, so a
        // pickable's marker reads "10 Crate"; a marker must have an actor, as its name is taken
        // without a check.
        CCalls shown;
        for (const auto& marker : maps.Minimap.GetMarkers())
            shown.push_back(std::to_string(marker->kind) + " " + marker->actor->GetName());
        return shown;
    }

    // The members' order is a rule here: they are built from top to bottom and destroyed from
    // bottom to top, so what others refer to comes first.
    TestSupport::CScratchFolder project;
    // Stands before the graphics, the lights and the instances, which keep a reference to it and
    // log into it.
    CCalls calls;
    CRecordedGraphics graphics{calls};
    CListedActors logic;
    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedPlace place;
    GameFaceFakes::CHandedSettings options;
    GameFaceFakes::CHandedScene current;
    CHandedProfiles profiles;
    // Before the spawners, whose makers come from here, so the factories are still there when the
    // spawners go.
    CTypeFactories types;
    std::vector<std::unique_ptr<CRecordedLight>> lights;
    std::vector<std::unique_ptr<CRecordedInstance>> instances;
    // Held by pointer, as the logic module's list keeps the spawners' addresses while the vector
    // may still grow.
    std::vector<std::unique_ptr<Ashgrave::CSpawnMonsters>> spawners;
    Ashgrave::CGameMaps maps;
    // After the maps it hands out, so they are complete before they can be reached and are
    // withdrawn before they go.
    Ashgrave::CHandedFace<Ashgrave::CGameMaps> handedMaps{maps};
};

// Compares the entire log with one list, so a missing, added or moved call fails it, then looks at
// the state the steps left behind. One object of each kind that a step picks out is enough to make
// the step show.
TEST(ActorScenePopulateTest, TheStepsRunInTheirOrderAndLaterStepsReadWhatEarlierOnesSet)
{
    CPopulateRig rig;
    CCalls& calls = rig.calls;
    CRecordedGraphics& graphics = rig.graphics;
    CTypeFactories& types = rig.types;
    CRecordedScene scene(calls);
    scene.SetPropertyValue("Game_mode", "Intro");   // its set-up shows in the graphics' log
    Ashgrave::CGameMaps& maps = rig.maps;
    // Two settings in the map's collection rather than on the scene itself; the world size is read
    // back from the world map further down.
    scene.GetCollection("Map_minimap_settings")->SetPropertyValue("Map_world_size_X", "300");
    scene.GetCollection("Map_minimap_settings")->SetPropertyValue("Map_screen_size_Y", "600");
    // Saved in an order that is not alphabetical, so the options checked below show that the order
    // of saving is kept.
    scene.SaveDayNightPreset("Dusk");
    scene.SaveDayNightPreset("Dawn");
    // The hero is not among the logic module's actors; it reaches the scene through the player, so
    // its marker comes from the player's step and not from the sorting.
    CBaseUnit hero("Hero", nullptr, "MainCharacterUnit", nullptr);
    GameShellFakes::FakeHumanPlayer player(&hero);
    player.SetPosition(CVector3(4.0f, 0.0f, 2.0f));
    // The player is a local declared after the scene and so dies before it. It has to be removed
    // from the scene by hand at the end of the test.
    scene.ComponentAdd(&player);

    // The steps tell the instances apart by mesh: one is painted, one is a wind prop, one is a
    // tree. The fourth has no mesh name at all.
    CRecordedInstance car(calls, "Car", "car_3_sport.mesh");
    CRecordedInstance flag(calls, "Flag", "prop_flag.mesh");
    CRecordedInstance tree(calls, "Oak", "tree1.mesh");
    CRecordedInstance empty(calls, "Empty", nullptr);
    // The instance without a mesh stands first, so every step that walks the instances has to get
    // past it before it finds its own.
    graphics.instances = {&empty, &car, &flag, &tree};
    // The managed lamp takes the other lights' shadow setting, while the light that is not managed
    // becomes the sun. The names play no part in that here.
    CRecordedLight lamp(calls, "Lamp", true);
    CRecordedLight sun(calls, "Daylight", false);
    graphics.lights = {&lamp, &sun};
    CRecordedMaterial rock(calls);
    graphics.materials = {&rock};
    CLoggedBuilding hall(calls, "Hall", types["Building"]);
    CLoggedSaved exit(calls, "Exit", "LoadMapTrigger", types["LoadMapTrigger"]);
    // The hall before the exit, which fixes the last two entries of the expected log.
    rig.logic.actors = {&hall, &exit};

    // Caught so that a failure shows its description and the log up to the step that threw; FAIL
    // then leaves the test, as nothing below would mean anything.
    try
    {
        scene.Populate();
    }
    catch (const Core::CCoreException& failure)
    {
        FAIL() << failure.GetDescription() << " " << ::testing::PrintToString(calls);
    }

    // The test sets no world size for the vegetation, and the bounds of -50 to 50 are those of a
    // world 100 units wide and long, halved around the origin. The oak's node is removed after the
    // tree was added to its loader, and the world actors come after the vegetation.
    const CCalls expected = {
        "Hide Weapon/CrossHairOverlay",
        "Hide Dedaro/LowHealth",
        "Compositor Bloom",
        "Compositor Distortion",
        "Tint Car",
        "Shadows Lamp on",
        "Lights Rock 3",
        "Unregister Flag",
        "Has MeshInstance0",                // the intro mode's set-up
        "Camera at -2611 1257 297",
        "Has MeshInstance1",
        "OverlayAdd PickupItemUI",
        "Show PickupItemUI",
        "NodeAdd DecalManagerNode",         // the decals' node, kept out of the scene's saves
        "SceneRoot adopts DecalManagerNode",
        "Shadows Daylight on",              // the day and night takes the sun ...
        "Shadows Daylight on",              // ... and its weather sets the sun's shadows again
        // The paged trees of the five tree meshes; the scene has no grass layers.
        "PagedGeometryAdd Trees 15 (-50 -50 50 50) MainCamera",
        "Trees SetInfinite",
        "Trees AddDetailLevel 3 15 15 200 2000",
        "PageLoaderAddTreeLoader2D TreeLoader Trees (-50 -50 50 50)",
        "Trees SetTree2DPageLoader TreeLoader",
        "TreeLoader SetHeightFunction",
        "Trees SetCustomParam Oak windFactorX 0.3",
        "Trees SetCustomParam Oak windFactorY 0.03",
        "TreeLoader AddTree Oak 0 0 0 0 1",
        "NodeRemove OakNode",
        "Hall resets its cutaway",
        "Exit registers its saves",
    };
    // Vectors compare by length and by element, so the order is tested along with the calls.
    EXPECT_EQ(expected, calls);
    // The exit's marker as the actors were sorted, the player's last, on both maps.
    for (const Ashgrave::CGameMinimap* map : {static_cast<Ashgrave::CGameMinimap*>(&maps.Minimap),
                                              static_cast<Ashgrave::CGameMinimap*>(&maps.WorldMap)})
    {
        // An assertion that stops the test, because the lines below index both markers.
        ASSERT_EQ(2u, map->GetMarkers().size());
        EXPECT_EQ(Ashgrave::MINIMAP_EXIT, map->GetMarkers()[0]->kind);
        EXPECT_EQ(&exit, map->GetMarkers()[0]->actor);
        EXPECT_EQ(Ashgrave::MINIMAP_PLAYER, map->GetMarkers()[1]->kind);
        EXPECT_EQ(&hero, map->GetMarkers()[1]->actor);
    }
    // The width is the 300 set above. The test sets no world size for Y, so 220 is what the step
    // leaves without a setting.
    EXPECT_EQ(300.0f, maps.WorldMap.GetWorldSizeX()) << "the map settings step";
    EXPECT_EQ(220.0f, maps.WorldMap.GetWorldSizeY());

    // What the steps left for the ones after them.
    ASSERT_EQ(1u, graphics.madeNodes.size());
    EXPECT_FALSE(graphics.madeNodes.front()->IsSerializable()) << "the decals' node";
    // The position given to the player before the set-up, now kept by the scene.
    EXPECT_EQ(CVector3(4.0f, 0.0f, 2.0f), scene.GetPlayerStartPosition());
    EXPECT_EQ(43u, scene.GetMusicManager().GetMusicList().size());   // the music was initialised
    EXPECT_EQ(&sun, scene.GetDayNightCycle().GetSun()) << "the light that is not managed";
    EXPECT_EQ(1, scene.GetDayNightCycle().GetWeatherApplications()) << "the intro applies its weather";
    const std::vector<Core::ICallback*>& listeners = scene.GetDayNightCycle().GetCallbacks();
    // Exactly one entry: the scene must hear the day and night, and not twice. The cast turns the
    // scene's address into that of its callback base, which is the pointer the list holds.
    EXPECT_EQ(1, std::count(listeners.begin(), listeners.end(), static_cast<Core::ICallback*>(&scene)));
    EXPECT_EQ("", scene.GetPropertyValue("Generic_background_noise_melody"));
    Core::CCoreProperty* presets = scene.GetProperty("DayNightPreset");
    // Stops the test before the pointer is used; the count after it does the same for the two
    // options.
    ASSERT_NE(nullptr, presets);
    ASSERT_EQ(2, presets->GetOptionsSize());
    EXPECT_EQ("Dusk", presets->GetOption(0));
    EXPECT_EQ("Dawn", presets->GetOption(1));
    ASSERT_NE(nullptr, scene.GetGameMode());
    EXPECT_EQ("Intro", scene.GetGameModeName());
    // The two lists of lights exclude each other: the lamp is managed, and the sun must not be.
    EXPECT_TRUE(scene.ManagedLights.Contains(&lamp));
    EXPECT_FALSE(scene.ManagedLights.Contains(&sun));
    EXPECT_TRUE(scene.WindProps.Contains(&flag));
    // The car's paint: three draws of hundredths, the last drawn red, alpha
    // 1, on the six custom parameters of its first sub-mesh.
    EXPECT_EQ((std::vector<short>{0, 1, 2, 3, 4, 5}), car.subs[0].parameters);
    // The fourth component is the alpha, which is fixed and can be compared exactly, unlike the
    // drawn parts.
    EXPECT_EQ(1.0f, car.subs[0].colour.t);
    // The colours are random, so the range is tested and not the values. A draw is a whole number
    // of hundredths below 1: 37 would give 0.37, and the largest possible part is 0.99.
    for (float part : {car.subs[0].colour.x, car.subs[0].colour.y, car.subs[0].colour.z})
        EXPECT_TRUE(part >= 0.0f && part <= 0.99f) << part;
    // The flag has a first sub-mesh too, but its mesh is no car, so the paint must pass it by.
    EXPECT_TRUE(flag.subs[0].parameters.empty());
    // The scene is released while the player, the actors and the graphics' objects are still
    // alive, and only then is the player taken out.
    scene.Release();
    scene.ComponentRemove(&player);
}

// Puts one actor of many types before the sorting in a known order and checks three things: the
// list each one lands in, the calls its type gets, and the markers that appear. The release at the
// end is checked on a log of its own.
TEST(ActorScenePopulateTest, EveryActorJoinsTheListOfItsTypeAfterWhatItsTypeAsksOfIt)
{
    CPopulateRig rig;
    CCalls& calls = rig.calls;
    CTypeFactories& types = rig.types;
    CRecordedScene scene(calls);
    // A mode that does not apply the weather. Together with the vegetation turned off below, it
    // keeps unrelated calls out of the log.
    scene.SetPropertyValue("Game_mode", "ClearTheCity");
    rig.options.settings.SetPropertyValue("Use_vegetation", "False");
    struct SUnitRow
    {
        const char* name;
        const char* type;
        // A pointer to member, so a row can name its list before a scene exists. The lists are
        // reachable because the recorded scene brings them in by name, and a pointer to a base's
        // member converts to one of the derived class.
        Ashgrave::TSceneList<Axilane::CActor> CRecordedScene::*list;   ///< null: Units
    };
    // The loop below pairs these rows with the units by index, and their order is also the order
    // of the unit markers expected at the end.
    const SUnitRow unitRows[] = {
        {"Grunt", "EnemyUnit", nullptr},           {"Mate", "TeammateUnit", nullptr},
        {"Goon", "GoonUnit", nullptr},             {"Wren", "MainCharacterUnit", nullptr},
        {"Walker", "AIUnit", nullptr},             {"Trader", "NPCUnit", nullptr},
        {"Plain", "BaseUnit", nullptr},            {"Zone", "EnforcedArea", &CRecordedScene::EnforcedAreas},
        {"Truck", "Vehicle", &CRecordedScene::Vehicles}, {"Panzer", "Tank", &CRecordedScene::Vehicles},
        {"Racer1", "Racer", &CRecordedScene::Vehicles},  {"Jeepish", "Runabout", &CRecordedScene::Vehicles},
        {"Crate", "PickableUnit", &CRecordedScene::Pickables},
        {"Lever", "PickableMapObject", &CRecordedScene::Pickables},
        {"Barrel", "ExplosiveObject", &CRecordedScene::Pickables},
    };
    // Pointers, so the units' addresses stay the same; the logic module's list and the scene's
    // lists refer to them.
    std::vector<std::unique_ptr<CLoggedUnit>> units;
    for (const SUnitRow& row : unitRows)
        units.push_back(std::make_unique<CLoggedUnit>(calls, row.name, row.type, types[row.type]));
    CLoggedPickup pistol(calls, "Pistol", types["PickupItem"]);
    Ashgrave::CAICoverArea cover("Cover", nullptr, "AICoverArea", types["AICoverArea"]);
    Axilane::CActor echo("Echo", nullptr, "SoundEffectVolume", types["SoundEffectVolume"]);
    CLoggedSaved exit(calls, "Exit", "LoadMapTrigger", types["LoadMapTrigger"]);
    CLoggedSaved locker(calls, "Locker", "PickableUnitContainer", types["PickableUnitContainer"]);
    CLoggedBuilding hall(calls, "Hall", types["Building"]);
    CLoggedItemSpawner stash(calls, "Stash", types["ItemSpawner"]);
    CLoggedLocation square(calls, "Square", types["Location"]);
    CLoggedContainer chest(calls, "Chest", types["ItemContainer"]);
    // A type the sorting has no list for. It goes in among the others to show that it adds no
    // marker and does not get in the way.
    Axilane::CActor stranger("Stranger", nullptr, "Lamp", types["Lamp"]);
    // A vehicle type name of another game is no vehicle here.
    Axilane::CActor old("Old", nullptr, "Bugatti", types["Bugatti"]);
    // The units go in first and the other actors after them, so the units' entries lie before the
    // slice of the log that is compared below.
    for (auto& unit : units)
        rig.logic.actors.push_back(unit.get());
    for (TorvaneApi::IActor* actor : std::initializer_list<TorvaneApi::IActor*>{
             &pistol, &cover, &echo, &exit, &locker, &hall, &stash, &square, &chest, &stranger, &old})
        rig.logic.actors.push_back(actor);

    scene.Populate();

    for (std::size_t index = 0; index < units.size(); ++index)
    {
        SCOPED_TRACE(unitRows[index].name);
        CLoggedUnit* unit = units[index].get();
        // Counted rather than searched for, so that entering the world twice fails as well.
        EXPECT_EQ(1, std::count(calls.begin(), calls.end(), std::string(unitRows[index].name) + " enters the world"));
        if (unitRows[index].list == nullptr)
            EXPECT_TRUE(scene.Units.Contains(unit));
        else
        {
            // The parentheses are needed, as the call and the dot bind tighter than the pointer to
            // member. The second check shows that a vehicle, pickable or area is not listed as a
            // unit besides.
            EXPECT_TRUE((scene.*(unitRows[index].list)).Contains(unit));
            EXPECT_FALSE(scene.Units.Contains(unit));
        }
    }
    EXPECT_TRUE(scene.Lootables.Contains(&pistol));
    EXPECT_TRUE(scene.CoverAreas.Contains(&cover));
    EXPECT_TRUE(scene.SoundEffectVolumes.Contains(&echo));
    EXPECT_TRUE(scene.LoadMapTriggers.Contains(&exit));
    EXPECT_TRUE(scene.PickableContainers.Contains(&locker));
    EXPECT_TRUE(scene.Buildings.Contains(&hall));
    EXPECT_TRUE(scene.ItemSpawners.Contains(&stash));
    EXPECT_TRUE(scene.Locations.Contains(&square));
    EXPECT_TRUE(scene.ItemContainers.Contains(&chest));
    // Truck, Panzer, Racer1 and Jeepish; had "Old" been taken for a vehicle, there would be five.
    EXPECT_EQ(4u, scene.Vehicles.Count());
    // Only the pickable unit and the exit show on the maps; the world
    // actors' steps come in the logic module's order.
    const auto chestDone = std::find(calls.begin(), calls.end(), "Chest is initialised");
    // Must stop the test if the entry is missing, because the next line steps one past it, which
    // the end of the log does not allow.
    ASSERT_NE(calls.end(), chestDone);
    // The range is half open, so the one added takes in the chest's own entry.
    const CCalls sorting(std::find(calls.begin(), calls.end(), "Pistol marks its materials"), chestDone + 1);
    EXPECT_EQ((CCalls{"Pistol marks its materials", "Exit registers its saves", "Locker registers its saves",
                      "Hall resets its cutaway", "Stash is initialised", "Square checks its trigger",
                      "Chest is initialised"}),
              sorting);
    // Units mark themselves as they join: teammates and goons, NPCs with
    // their services, every other unit as an enemy; then the pickable unit
    // and the exit as the actors are sorted.
    EXPECT_EQ((CCalls{"0 Grunt", "1 Mate", "1 Goon", "0 Wren", "0 Walker", "2 Trader", "5 Trader", "6 Trader",
                      "15 Trader", "19 Trader", "16 Trader", "17 Trader", "18 Trader", "0 Plain", "10 Crate",
                      "14 Exit"}),
              rig.Markers());
    // The minimap's 16 markers less the four of kind 0, those of Grunt, Wren, Walker and Plain,
    // leave 12.
    EXPECT_EQ(12u, rig.maps.WorldMap.GetMarkers().size()) << "the enemies only on the minimap";

    // The release lets the saved actors, spawners and containers go through their sides.
    calls.clear();
    scene.Release();
    for (const char* released : {"Stash releases its items", "Chest releases its items", "Exit lets go of its saves",
                                 "Locker lets go of its saves"})
        EXPECT_EQ(1, std::count(calls.begin(), calls.end(), released)) << released;
}

/// One case of the set-up's decisions: the rig and the scene it starts
/// with, then what must hold afterwards.
struct SPopulateCase
{
    // Printed with any failure of the case, as the table runs inside a single test.
    const char* name;
    // Runs after the scene was made and given a default mode, and before Populate, so it can
    // change the mode, the options and the scene's properties.
    std::function<void(CPopulateRig&, CRecordedScene&)> arrange;
    // Runs between Populate and Release, while the scene's lists are still filled.
    std::function<void(CPopulateRig&, CRecordedScene&)> check;
};

/// The game mode of a case's scene: one without rules of its own.
void Mode(CRecordedScene& scene, const char* mode) { scene.SetPropertyValue("Game_mode", mode); }

// Built once, at the first call, and kept. The functions capture nothing and get their rig and
// scene as arguments, so no case carries state over to the next.
const std::vector<SPopulateCase>& PopulateCases()
{
    static const std::vector<SPopulateCase> cases = {
        {"the last light that is not managed is the sun",
         [](CPopulateRig& rig, CRecordedScene&) {
             rig.Light("Early", false);
             rig.Light("Lamp", true);
             rig.Light("Late", false);
         },
         [](CPopulateRig& rig, CRecordedScene& scene) {
             // Index 2 is "Late": a later light that is not managed takes the place of "Early".
             EXPECT_EQ(rig.lights[2].get(), scene.GetDayNightCycle().GetSun());
             // Just the lamp; "Early" lost its place as the sun but does not become managed for
             // that.
             EXPECT_EQ(1u, scene.ManagedLights.Count());
         }},
        {"a \"sun\" that declares \"Managed\" is still the sun",
         [](CPopulateRig& rig, CRecordedScene& scene) {
             // Here the name decides over the flag: the light says it is managed and is still
             // taken as the sun, and "Lamp" alone is counted as managed below.
             rig.Light("sun", true);
             rig.Light("Lamp", true);
             // The third argument names the collection, so the setting lands among the day and
             // night's properties and not on the scene.
             scene.SetPropertyValue("Sun_cast_shadows", "False", scene.GetCollection("DayNight_Cycle"));
         },
         [](CPopulateRig& rig, CRecordedScene& scene) {
             EXPECT_EQ(rig.lights[0].get(), scene.GetDayNightCycle().GetSun());
             // Its shadows are the day and night's, not the other lights' setting.
             EXPECT_EQ(0, rig.lights[0]->castShadows);
             EXPECT_EQ(1u, scene.ManagedLights.Count());
         }},
        {"a scene of managed lights has no sun",
         [](CPopulateRig& rig, CRecordedScene&) { rig.Light("Lamp", true); },
         [](CPopulateRig&, CRecordedScene& scene) { EXPECT_EQ(nullptr, scene.GetDayNightCycle().GetSun()); }},
        {"a managed \"SHLight\" keeps its shadows and is managed; one not managed may be the sun",
         [](CPopulateRig& rig, CRecordedScene&) {
             // Two lights of the same name that differ in being managed; the check tells them
             // apart by index, 0 and 2.
             rig.Light("SHLight", true);
             rig.Light("Lamp", true);
             rig.Light("SHLight", false);
         },
         [](CPopulateRig& rig, CRecordedScene& scene) {
             // The recorded value is still -1, neither the 0 of shadows off nor the 1 of shadows
             // on, so no step has touched this light's shadows. The lamp beside it did get the
             // setting.
             EXPECT_EQ(-1, rig.lights[0]->castShadows);
             EXPECT_EQ(1, rig.lights[1]->castShadows);
             EXPECT_TRUE(scene.ManagedLights.Contains(rig.lights[0].get()));
             EXPECT_EQ(rig.lights[2].get(), scene.GetDayNightCycle().GetSun());
         }},
        {"the quality profile \"Default\" leaves the effect pool as it is",
         [](CPopulateRig& rig, CRecordedScene&) { rig.options.settings.SetPropertyValue("Profile", "Default"); },
         [](CPopulateRig&, CRecordedScene& scene) {
             // An untouched pool to compare with, so the case holds no copy of the default
             // numbers.
             const Ashgrave::CEffectPool fresh;
             // Makes sure the case can tell the profiles apart: 4 is what "Medium" sets for this
             // entry, and were it the default too, the comparison below would pass either way.
             ASSERT_NE(4, fresh.GetInitialCount(1));
             EXPECT_EQ(fresh.GetInitialCount(1), scene.EffectPool.GetInitialCount(1));
             EXPECT_EQ(fresh.GetMaximum(8), scene.EffectPool.GetMaximum(8));
         }},
        {"the quality profile \"Medium\" configures the pool",
         [](CPopulateRig& rig, CRecordedScene&) { rig.options.settings.SetPropertyValue("Profile", "Medium"); },
         [](CPopulateRig&, CRecordedScene& scene) {
             // The same two entries the "Default" case compares with a fresh pool, one initial
             // count and one maximum.
             EXPECT_EQ(4, scene.EffectPool.GetInitialCount(1));
             EXPECT_EQ(5, scene.EffectPool.GetMaximum(8));
         }},
        {"escorting the scientist keeps the weather",
         [](CPopulateRig&, CRecordedScene& scene) { Mode(scene, "EscortScientist"); },
         [](CPopulateRig&, CRecordedScene& scene) {
             // The applications are counted, so these mode cases can tell a weather that was left
             // alone (0) from one applied a single time (1).
             EXPECT_EQ(0, scene.GetDayNightCycle().GetWeatherApplications());
         }},
        {"clearing the city keeps the weather",
         [](CPopulateRig&, CRecordedScene& scene) { Mode(scene, "ClearTheCity"); },
         [](CPopulateRig&, CRecordedScene& scene) {
             EXPECT_EQ(0, scene.GetDayNightCycle().GetWeatherApplications());
         }},
        {"defending an area applies the weather",
         [](CPopulateRig&, CRecordedScene& scene) { Mode(scene, "DefendArea"); },
         [](CPopulateRig&, CRecordedScene& scene) {
             EXPECT_EQ(1, scene.GetDayNightCycle().GetWeatherApplications());
         }},
        {"defending the safe heaven applies the weather",
         [](CPopulateRig&, CRecordedScene& scene) { Mode(scene, "DefendSafeHeaven"); },
         [](CPopulateRig&, CRecordedScene& scene) {
             EXPECT_EQ(1, scene.GetDayNightCycle().GetWeatherApplications());
         }},
        {"the story applies the weather and, reached without an entrance, is the profile's progress",
         [](CPopulateRig& rig, CRecordedScene& scene) {
             // Replaces the default mode the test gave the scene just before.
             Mode(scene, "Story");
             rig.current.name = "dovo_1.scs";
             // The profile starts out at another scene with the entrance "Gate", so the check can
             // see both values being replaced.
             rig.profiles.profiles.AddProfile("Tester", "episode1_1.scs", "Gate", false, true);
             rig.profiles.profiles.SetCurrentProfile("Tester");
         },
         [](CPopulateRig& rig, CRecordedScene& scene) {
             EXPECT_EQ(1, scene.GetDayNightCycle().GetWeatherApplications());
             // The progress moved from "episode1_1.scs" to the current scene, and the entrance was
             // cleared with it.
             EXPECT_EQ("dovo_1.scs", rig.profiles.profiles.GetCurrent().continueScene);
             EXPECT_EQ("", rig.profiles.profiles.GetCurrent().continueLocation);
             // The progress is not just kept in memory: the profiles' file must have been written
             // by now.
             EXPECT_TRUE(std::filesystem::exists(rig.profiles.profiles.GetProfilesPath()));
         }},
        {"the scene file's weather reaches the day and night and shows once, at the set-up",
         [](CPopulateRig&, CRecordedScene& scene) {
             Mode(scene, "Story");
             scene.SetPropertyValue("Weather_preset", "HeavySnow", scene.GetCollection("DayNight_Cycle"));
             // Checked while still arranging: setting the property passes the preset on but
             // applies nothing yet. The single application seen afterwards is therefore the
             // set-up's own.
             EXPECT_EQ(0, scene.GetDayNightCycle().GetWeatherApplications());
         },
         [](CPopulateRig&, CRecordedScene& scene) {
             EXPECT_EQ("HeavySnow", scene.GetDayNightCycle().GetWeatherPreset());
             EXPECT_EQ(1, scene.GetDayNightCycle().GetWeatherApplications());
         }},
        {"an empty grass layer and one of too few fields add nothing",
         [](CPopulateRig&, CRecordedScene& scene) {
             // The fields are separated by "#": the material, the density map's name, then the
             // numbers.
             scene.AddProperty("Grass_details_1")->SetValue("Grass1#Ground#1#2#3");
             scene.AddProperty("Grass_details_2")->SetValue("Grass2#Ground#0.5#1#1.5");
             scene.AddProperty("Grass_details_3")->SetValue("");
             // Three fields are too few. The vegetation case below gets by with four, so the limit
             // lies between the two.
             scene.AddProperty("Grass_details_4")->SetValue("Grass4#Ground#1");
             scene.AddProperty("Grass_details_5")->SetValue("Grass5#Rock#4#5#6");
         },
         [](CPopulateRig&, CRecordedScene& scene) {
             std::vector<std::string> materials;
             for (const CActorScene::SGrassLayer& layer : scene.GetGrassLayers())
                 materials.push_back(layer.material);
             // The empty third entry and the short fourth one are skipped without ending the
             // reading, so the fifth still arrives, in third place.
             EXPECT_EQ((std::vector<std::string>{"Grass1", "Grass2", "Grass5"}), materials);
             // Stops the case before index 2 is read from a shorter list.
             ASSERT_EQ(3u, scene.GetGrassLayers().size());
             EXPECT_EQ("Rock", scene.GetGrassLayers()[2].second);
             // From "Grass5#Rock#4#5#6": "Rock" is the layer's second value, 4 its first number
             // and 6 its third.
             EXPECT_EQ(4.0f, scene.GetGrassLayers()[2].first);
             EXPECT_EQ(6.0f, scene.GetGrassLayers()[2].third);
         }},
        {"the vegetation covers half the world's width and length around the origin, its pages the square around",
         [](CPopulateRig&, CRecordedScene& scene) {
             // Width and length differ, so a mix-up of the two would show in the bounds.
             scene.SetPropertyValue("World_width_units", "200");
             scene.SetPropertyValue("World_length_units", "100");
             scene.AddProperty("Grass_details_1")->SetValue("Grass1#Ground#40#0.5");
         },
         [](CPopulateRig& rig, CRecordedScene&) {
             // Half of 200 is 100 and half of 100 is 50. The pages need a square and take the
             // larger half both ways, giving -100 to 100, while the tree loader and the grass map
             // keep the rectangle of 100 by 50.
             EXPECT_EQ(1, rig.Count("PagedGeometryAdd Trees 15 (-100 -100 100 100) MainCamera"));
             EXPECT_EQ(1, rig.Count("PageLoaderAddTreeLoader2D TreeLoader Trees (-100 -50 100 50)"));
             EXPECT_EQ(1, rig.Count("PagedGeometryAdd Grass 15 (-100 -100 100 100) MainCamera"));
             EXPECT_EQ(1, rig.Count("Grass1 SetMapBounds (-100 -50 100 50)"));
             EXPECT_EQ(1, rig.Count("Grass1 SetMinimumSize 0.4 0.6"));
             // The 40 in the layer's third field reaches the density map as 4.
             EXPECT_EQ(1, rig.Count("Grass1 SetDensityMap 'Ground' 4"));
         }},
        {"a grass layer too dense for the pages is left out, the next one kept",
         [](CPopulateRig&, CRecordedScene& scene) {
             // The two layers differ in material and in the third field, 100000 against 4, so that
             // number is what gets the first one left out.
             scene.AddProperty("Grass_details_1")->SetValue("Grass1#Ground#100000#0.5");
             scene.AddProperty("Grass_details_2")->SetValue("Grass2#Ground#4#0.5");
         },
         [](CPopulateRig& rig, CRecordedScene& scene) {
             ASSERT_EQ(1u, scene.GetGrassLayers().size());
             EXPECT_EQ("Grass2", scene.GetGrassLayers()[0].material);
             // The layer must be missing from the loader's calls too, not just from the scene's
             // list.
             EXPECT_EQ(0, rig.Count("GrassLoader AddLayer Grass1"));
         }},
        {"trees the graphics refuse to page keep their nodes",
         [](CPopulateRig& rig, CRecordedScene&) {
             rig.Instance("Oak", "tree1.mesh");
             // The name "Trees" is taken before the set-up asks for it, which makes the graphics
             // refuse the paged geometry.
             rig.graphics.geometries["Trees"] = std::make_unique<CRecordedPagedGeometry>(rig.calls, "Trees");
         },
         [](CPopulateRig& rig, CRecordedScene& scene) {
             EXPECT_EQ(nullptr, scene.GetVegetationManager().GetTrees());
             // Removing a node is right only once the paged trees have taken over its tree; done
             // here, the oak would vanish from the scene.
             EXPECT_EQ(0, rig.Count("NodeRemove OakNode"));
             EXPECT_EQ(0, rig.Count("TreeLoader AddTree Oak 0 0 0 0 1"));
         }},
        {"without decorative vegetation no grass layer is read",
         [](CPopulateRig& rig, CRecordedScene& scene) {
             rig.options.settings.SetPropertyValue("Use_decorative_vegetation", "False");
             scene.AddProperty("Grass_details_1")->SetValue("Grass1#Ground#1#2#3");
         },
         [](CPopulateRig&, CRecordedScene& scene) { EXPECT_TRUE(scene.GetGrassLayers().empty()); }},
        {"a tree instance named \"tree1.mesh\" loses its leaves in heavy snow",
         [](CPopulateRig& rig, CRecordedScene& scene) {
             // The name and the mesh are the same text here. "Snowed" below shares the mesh but
             // not the name, which shows which of the two the step compares.
             rig.Instance("tree1.mesh", "tree1.mesh");
             rig.Instance("Fir", "fir14_25.mesh");
             rig.Instance("Snowed", "tree1.mesh");
             scene.SetWeatherPreset("HeavySnow");
         },
         [](CPopulateRig& rig, CRecordedScene&) {
             // The second sub-mesh carries the leaves, and its material is exchanged for the empty
             // one.
             EXPECT_EQ("TreeLeafs_Empty", rig.instances[0]->subs[1].material);
             EXPECT_EQ("", rig.instances[1]->subs[1].material);
             EXPECT_EQ("", rig.instances[2]->subs[1].material) << "the instance's own name counts";
             for (const char* tree : {"tree1.mesh", "Fir", "Snowed"})
             {
                 // Losing the leaves does not change the paging: the three trees are added and
                 // their nodes removed alike.
                 EXPECT_EQ(1, rig.Count(std::string("TreeLoader AddTree ") + tree + " 0 0 0 0 1")) << tree;
                 EXPECT_EQ(1, rig.Count(std::string("NodeRemove ") + tree + "Node")) << tree;
             }
         }},
        {"inside the editor no vegetation grows and every mesh instance is an obstacle",
         [](CPopulateRig& rig, CRecordedScene&) {
             // Set before Populate, as the set-up reads it to decide on the vegetation and the
             // obstacles.
             rig.place.editor = true;
             rig.Instance("Oak", "tree1.mesh");
             rig.Instance("Rock", "rock.mesh");
         },
         [](CPopulateRig& rig, CRecordedScene&) {
             EXPECT_EQ(0, rig.Count("PagedGeometryAdd Trees 15 (-50 -50 50 50) MainCamera"));
             EXPECT_EQ(0, rig.Count("NodeRemove OakNode"));
             // The property's presence is what is tested, on the tree as well as on the rock.
             for (auto& instance : rig.instances)
                 EXPECT_NE(nullptr, instance->GetProperty("Pathfinding_obstacle")) << instance->GetName();
         }},
        {"a wind prop the animations refuse stays a wind prop, and the next is unregistered",
         [](CPopulateRig& rig, CRecordedScene&) {
             rig.Instance("Wire", "prop_clothes_wire_3m.mesh");
             rig.Instance("Flag", "prop_flag.mesh");
             // The refusal is tied to the instance's name and falls on the first prop, so the step
             // has to carry on after it to reach the flag.
             rig.graphics.refusedAnimation = "Wire";
         },
         [](CPopulateRig& rig, CRecordedScene& scene) {
             // Both props were listed, so the refusal did not undo the first one's place.
             EXPECT_EQ(2u, scene.WindProps.Count());
             EXPECT_EQ(1, rig.Count("Unregister Flag"));
         }},
        {"with additional animations the wind props keep theirs",
         [](CPopulateRig& rig, CRecordedScene&) {
             rig.Instance("Wire", "prop_clothes_wire_4m.mesh");
             rig.options.settings.SetAdditionalAnimations("On");
         },
         [](CPopulateRig& rig, CRecordedScene& scene) {
             // Joining the list does not depend on the option; just the unregistering does.
             EXPECT_EQ(1u, scene.WindProps.Count());
             EXPECT_EQ(0, rig.Count("Unregister Wire"));
         }},
        {"every car of our four meshes gets its own paint, other meshes none",
         [](CPopulateRig& rig, CRecordedScene&) {
             // The four painted meshes come first and the checks count on that. The fifth also
             // begins with "car_", so a test of the prefix alone would paint it wrongly.
             for (const char* mesh : {"car_racer.mesh", "car_3_sport.mesh", "car_3_cab.mesh", "car_3_avg.mesh",
                                      "car_runabout.mesh"})
                 rig.Instance(mesh, mesh);
         },
         [](CPopulateRig& rig, CRecordedScene&) {
             // Six parameters, as on the car of the order test; painting an instance twice would
             // leave more.
             for (std::size_t car = 0; car < 4; ++car)
                 EXPECT_EQ(6u, rig.instances[car]->subs[0].parameters.size()) << car;
             EXPECT_TRUE(rig.instances[4]->subs[0].parameters.empty());
         }},
        {"a spawner of any stage shows on the maps, one bound to a stage does not",
         [](CPopulateRig& rig, CRecordedScene&) {
             // A stage of -1 stands for any stage. The two type names are mixed with the stages,
             // so the marker is seen to follow the stage and not the type.
             rig.Spawner("Roaming", "EnemySpawner", "-1");
             rig.Spawner("Staged", "EnemySpawnerNoTrigger", "2");
             rig.Spawner("Loose", "EnemySpawnerNoTrigger", "-1");
         },
         [](CPopulateRig& rig, CRecordedScene& scene) {
             // The staged spawner joins the list like the others; being bound to stage 2 costs it
             // just the marker.
             EXPECT_EQ(3u, scene.EnemySpawners.Count());
             EXPECT_EQ((CCalls{"13 Roaming", "13 Loose"}), rig.Markers());
         }},
    };
    return cases;
}

// Takes each case through the same steps: a new rig and scene, the default mode, arrange,
// Populate, check, Release.
TEST(ActorScenePopulateTest, EachCaseOfTheSetUpsDecisionsComesOutAsItsStepSays)
{
    for (const SPopulateCase& one : PopulateCases())
    {
        SCOPED_TRACE(one.name);
        // Made anew for each case and before the scene, so the scene is destroyed while its log
        // and its graphics still exist.
        CPopulateRig rig;
        CRecordedScene scene(rig.calls);
        // Comes before arrange, so a case that needs another mode simply sets it again.
        Mode(scene, "ClearTheCity");
        one.arrange(rig, scene);
        try
        {
            scene.Populate();
        }
        catch (const Core::CCoreException& failure)
        {
            // Records the failure without leaving the test; the case's check is skipped, since the
            // set-up did not finish, and the next case runs.
            ADD_FAILURE() << failure.GetFullDescription() << ::testing::PrintToString(rig.calls);
            continue;
        }
        one.check(rig, scene);
        scene.Release();
        // Counted after the release, so the graphics calls of the set-up and of the release are
        // both covered by the one check.
        EXPECT_EQ(0, rig.Count("(outside the graphics context)")) << ::testing::PrintToString(rig.calls);
    }
}

}
