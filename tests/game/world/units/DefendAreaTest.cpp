// The defend area: its health drained by the dedaros that stay inside and
// filled by the party and by an empty zone, the stage it is bound to, the
// colour of its mark from clear to occupied, its node and mesh attached and
// detached in either order (the mark's material copy made and removed), its
// diagnostics, and its factory row through the real table and the logic module.

#include "game/world/units/DefendArea.h"

#include "game/world/actors/ActorScene.h"
#include "game/world/modes/GameMode.h"
#include "game/world/modes/GameModeNames.h"
#include "game/flow/module/ActorFactoryTable.h"
#include "game/world/units/DefendAreaFactory.h"

#include "logic/Component.h"
#include "tests/game/support/ActorFactoriesFixture.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/StubGraphicsInterface.h"
#include "tests/support/graphics/ResourceStubs.h"
#include "tests/support/graphics/StubBareMeshInstance.h"
#include "tests/support/graphics/StubSubmeshInstance.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <TorvaneApi/ColourValue.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CBaseUnit;
using Ashgrave::CDefendArea;
using TorvaneApi::CColourValue;
using TorvaneMath::CVector3;

// --- graphics: the mesh's material, its copies and their colours -----------------------

/// The pass of a copy: keeps every self-illumination it is given.
class CMarkPass : public ResourceStubs::CStubPass
{
public:
    using ResourceStubs::CStubPass::SetSelfIllumination;
    void SetSelfIllumination(const CColourValue& colour) override { colours.push_back(colour); }
    std::vector<CColourValue> colours;
};

class CMarkTechnique : public ResourceStubs::CStubTechnique
{
public:
    using ResourceStubs::CStubTechnique::GetPass;
    TorvaneApi::IPass* GetPass(unsigned short index) override { return index == 0 ? &pass : nullptr; }
    CMarkPass pass;
};

/// A material copy with one technique of one pass.
class CMarkMaterial : public ResourceStubs::CStubMaterial
{
public:
    explicit CMarkMaterial(const std::string& name) { SetName(name); }
    TorvaneApi::ITechnique* GetBestTechnique(unsigned short lod) override { return lod == 0 ? &technique : nullptr; }
    CMarkTechnique technique;
};

/// The graphics interface with the material "Mark": its copies are kept
/// here, the removed ones noted by name.
class CAreaGraphics : public CStubGraphicsInterface
{
public:
    /// The mesh's material; Clone makes a copy of the graphics' own.
    class CSourceMaterial : public ResourceStubs::CStubMaterial
    {
    public:
        explicit CSourceMaterial(CAreaGraphics& theGraphics) : graphics(theGraphics) { SetName("Mark"); }
        Core::CBase* Clone(const std::string& name, Core::CBase*) override
        {
            graphics.copies.push_back(std::make_unique<CMarkMaterial>(name));
            return graphics.copies.back().get();
        }
        CAreaGraphics& graphics;
    };

    TorvaneApi::IMaterial* MaterialGet(std::string name) override
    {
        if (name != "Mark")
            throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "No material " + name, "CAreaGraphics::MaterialGet",
                                       "DefendAreaTest", __LINE__);
        return &source;
    }
    using CStubGraphicsInterface::MaterialRemove;
    void MaterialRemove(TorvaneApi::IMaterial* material) override { removed.push_back(material->GetName()); }

    /// The last copy made, or null.
    CMarkMaterial* Copy() const { return copies.empty() ? nullptr : copies.back().get(); }
    /// The colours the last copy's pass was given.
    const std::vector<CColourValue>& Colours() const { return Copy()->technique.pass.colours; }

    CSourceMaterial source{*this};
    std::vector<std::unique_ptr<CMarkMaterial>> copies;
    std::vector<std::string> removed;
};

/// The mark's mesh instance: sub-mesh 0 draws with `material`.
class CMarkMesh : public CStubBareMeshInstance
{
public:
    class CSubMesh : public CStubSubmeshInstance
    {
    public:
        std::string GetMaterialName() override { return material; }
        std::string material = "Mark";
    };

    TorvaneApi::ISubmeshInstance* GetSubMeshInstance(unsigned short index) override
    {
        return index == 0 ? &subMesh : nullptr;
    }
    using CStubBareMeshInstance::GetSubMeshInstance;
    void SetMaterialName(const std::string& name) override { materials.push_back(name); }

    CSubMesh subMesh;
    std::vector<std::string> materials;   ///< the materials set on the whole mesh, in order
};

/// A component of a type name; a "MeshInstance" stands for the mesh given.
/// It notes when its actor lets go of it.
class CAreaComponent : public Axilane::CComponent
{
public:
    CAreaComponent(const std::string& name, const std::string& theTypeName, Core::CBase* theWrapped = nullptr)
        : Axilane::CComponent(name, nullptr, theTypeName, nullptr), wrapped(theWrapped)
    {
    }
    Core::CBase* GetWrappedObject() override { return wrapped; }
    void OnComponentDetached(TorvaneApi::IComponent*, CComponentsCollection*) override { ++detached; }

    Core::CBase* wrapped;
    int detached = 0;
};

// --- the scene ---------------------------------------------------------------------

class CAreaScene : public Ashgrave::CActorScene
{
public:
    CAreaScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::DefendAreas;
    using CActorScene::GameMode;
};

/// A scene with a running game mode, the test's graphics and an area at
/// the origin with its node and mesh, placed in the world: 120 s of
/// health, a dedaro inside costing 1 s a tick.
class DefendAreaTest : public ::testing::Test
{
protected:
    DefendAreaTest()
    {
        apis.graphics = &graphics;
        current.scene = &scene;
        scene.GameMode = std::make_unique<Ashgrave::CGameMode>(Ashgrave::kGameModeStory, &scene);
        area.SetPropertyValue("Dedaro_decrease_time_factor", "0.001");
        area.ComponentAdd(&node);
        area.ComponentAdd(&mark);
        area.OnEnterWorld();
    }
    ~DefendAreaTest() override
    {
        // The units go before the scene that lists them.
        for (auto& unit : units)
            scene.RemoveUnit(unit.get());
    }

    /// A unit of the type at a place, listed in the scene.
    CBaseUnit* Unit(const std::string& type, const CVector3& at, bool down = false)
    {
        units.push_back(std::make_unique<CBaseUnit>("U" + std::to_string(units.size()), nullptr, type, nullptr));
        CBaseUnit* unit = units.back().get();
        unit->SetPosition(at);
        unit->Down = down;
        scene.AddUnit(unit);
        return unit;
    }

    /// Frames of one second: the tick timer runs out in one, the tick runs in the next.
    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
            area.Update(1000);
    }

    CAreaGraphics graphics;
    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedPlace place;   // outside the editor
    GameFaceFakes::CHandedScene current;
    CAreaScene scene;
    CMarkMesh mesh;
    std::vector<std::unique_ptr<CBaseUnit>> units;
    CDefendArea area{"Area1", nullptr, "DefendArea", nullptr};
    // Declared after the area, so they leave it before it goes.
    CAreaComponent node{"AreaNode", "Node"};
    CAreaComponent mark{"AreaMark", "MeshInstance", &mesh};
};

// --- properties ------------------------------------------------------------------------

TEST(DefendAreaRowsTest, TheAreasRowsFollowTheUnitBasesUnlinkedWithTheirStartingTexts)
{
    struct SRow
    {
        const char* name;
        Core::COREPROPERTY_TYPE type;
        const char* initial;
        const char* description;
    };
    const SRow rows[] = {
        {"Radius", Core::CPT_FLOAT, "2.5", ""},
        {"Attack_range", Core::CPT_FLOAT, "2.5", ""},
        {"Occupied_time_max", Core::CPT_FLOAT, "120",
         "The maximum time the zone can stay occupied by dedaros till is anihilated (in seconds)"},
        {"Idle_increase_time_factor", Core::CPT_FLOAT, "", ""},
        {"Dedaro_decrease_time_factor", Core::CPT_FLOAT, "", ""},
        {"Player_in_area_increase_time_factor", Core::CPT_FLOAT, "0.0003", ""},
        {"Player_died_decrease_time", Core::CPT_FLOAT, "20", ""},
        {"Active_in_game_stage", Core::CPT_INT, "0", "This tells in what game stage will this area be active"},
        {"Clear_colour", Core::CPT_COLOUR, "", ""},
        {"Occupied_colour", Core::CPT_COLOUR, "", ""},
        {"Before_stage_activation_colour", Core::CPT_COLOUR, "", ""},
    };
    CDefendArea area("Area", nullptr, "DefendArea", nullptr);
    const int first = CBaseUnit::ClassProperties().GetNumRows();
    ASSERT_EQ(first + 11, area.GetNumProperties());
    int index = first;
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        const Core::CCoreProperty* property = area.GetProperty(index++);
        ASSERT_NE(nullptr, property);
        EXPECT_EQ(row.name, property->GetName());
        EXPECT_EQ(row.type, property->GetType());
        EXPECT_EQ(row.initial, property->GetValue());
        EXPECT_EQ(row.description, property->GetDescription());
        EXPECT_FALSE(property->GetLinked());
    }
    // Built: no health, stage 0; entering the world fills it and sizes the footprint.
    EXPECT_EQ(0.0f, area.Health);
    area.SetPropertyValue("Attack_range", "6");
    area.OnEnterWorld();
    EXPECT_EQ(120.0f, area.Health);
    EXPECT_EQ(0, area.CurrentStage);
    EXPECT_EQ(3.0f, area.FootprintWidth);
    EXPECT_EQ(3.0f, area.FootprintDepth);
}

TEST(DefendAreaRowsTest, ANumberThatIsNotFiniteReadsZeroWithOneWarning)
{
    TestSupport::CMemoryLog log;
    const GameFaceFakes::CHandedLog handed(&log);
    CDefendArea area("Unbounded", nullptr, "DefendArea", nullptr);
    area.SetPropertyValue("Occupied_time_max", "inf");
    area.SetPropertyValue("Attack_range", "nan");
    area.OnEnterWorld();
    area.ResetHealth();
    EXPECT_EQ(0.0f, area.Health);
    EXPECT_EQ(0.0f, area.FootprintWidth);
    const std::vector<TestSupport::CMemoryLog::Line> expected = {
        {"The defend area Unbounded reads its \"Occupied_time_max\" as 0: its text is not a finite number\n",
         Core::LMT_WARNING},
        {"The defend area Unbounded reads its \"Attack_range\" as 0: its text is not a finite number\n",
         Core::LMT_WARNING},
    };
    EXPECT_EQ(expected, log.Lines());
}

// --- health -------------------------------------------------------------------------------

/// Who stands where, and what the area's health is after some frames.
struct SOccupancyCase
{
    const char* name;
    int dedarosInside;
    int dedarosDown;      ///< inside, but down
    int dedarosOutside;   ///< beyond the radius
    int friendsInside;
    int friendsDown;      ///< inside, but down
    const char* idleFactor;
    float startHealth;
    int frames;           ///< of one second; a tick every second frame
    float expected;
};

TEST_F(DefendAreaTest, DedarosThatStayDrainTheAreaWhileThePartyAndAnEmptyZoneFillIt)
{
    const std::vector<SOccupancyCase> cases = {
        {"a dedaro costs nothing in the first tick it is seen", 1, 0, 0, 0, 0, "0", 120.0f, 2, 120.0f},
        {"then one second a tick while it stays", 1, 0, 0, 0, 0, "0", 120.0f, 6, 118.0f},
        {"two dedaros cost twice as much", 2, 0, 0, 0, 0, "0", 120.0f, 6, 116.0f},
        {"a dedaro beyond the radius costs nothing", 0, 0, 1, 0, 0, "0", 120.0f, 6, 120.0f},
        {"a downed dedaro costs nothing", 0, 1, 0, 0, 0, "0", 120.0f, 6, 120.0f},
        {"a friend inside adds 0.3 a tick", 0, 0, 0, 1, 0, "0", 100.0f, 6, 100.9f},
        {"however many friends stand inside", 0, 0, 0, 3, 0, "0", 100.0f, 6, 100.9f},
        {"a downed teammate does not count", 0, 0, 0, 0, 1, "0", 100.0f, 6, 100.0f},
        {"friends and dedaros both count", 1, 0, 0, 1, 0, "0", 100.0f, 6, 98.9f},
        {"an empty zone regains the idle factor every millisecond", 0, 0, 0, 0, 0, "0.001", 100.0f, 3, 103.0f},
        {"never more than the maximum", 0, 0, 0, 0, 0, "0.01", 115.0f, 3, 120.0f},
        {"no idle refill once a dedaro was found inside", 1, 0, 0, 0, 0, "0.001", 100.0f, 6, 100.0f},
    };
    for (const SOccupancyCase& one : cases)
    {
        SCOPED_TRACE(one.name);
        for (auto& unit : units)
            scene.RemoveUnit(unit.get());
        units.clear();
        for (int i = 0; i < one.dedarosInside; ++i)
            Unit("EnemyUnit", CVector3(1.0f, 0.0f, 0.5f * float(i)));
        for (int i = 0; i < one.dedarosDown; ++i)
            Unit("EnemyUnit", CVector3(-1.0f, 0.0f, 0.0f), true);
        for (int i = 0; i < one.dedarosOutside; ++i)
            Unit("EnemyUnit", CVector3(2.6f, 0.0f, 0.0f));
        for (int i = 0; i < one.friendsInside; ++i)
            Unit(i == 0 ? "MainCharacterUnit" : "TeammateUnit", CVector3(0.0f, 0.0f, 1.0f + 0.2f * float(i)));
        for (int i = 0; i < one.friendsDown; ++i)
            Unit("TeammateUnit", CVector3(0.0f, 0.0f, -1.0f), true);
        area.SetPropertyValue("Idle_increase_time_factor", one.idleFactor);
        area.OnEnterWorld();   // the tick restarts with nobody seen yet
        area.Occupants.clear();
        area.AddHealth(one.startHealth - area.Health);

        Frames(one.frames);
        EXPECT_NEAR(one.expected, area.Health, 1e-3);
    }
}

TEST_F(DefendAreaTest, ALostAreaStaysLostUntilTheModeGivesItHealthAgain)
{
    area.SetPropertyValue("Idle_increase_time_factor", "0.001");
    Unit("EnemyUnit", CVector3(1.0f, 0.0f, 0.0f));
    Frames(2);
    area.AddHealth(-1000.0f);
    EXPECT_EQ(0.0f, area.Health);
    EXPECT_FALSE(area.IsStanding());
    // The dedaro leaves; neither the empty zone nor the ticks bring it back.
    for (auto& unit : units)
        scene.RemoveUnit(unit.get());
    Frames(4);
    EXPECT_EQ(0.0f, area.Health);

    area.AddHealth(500.0f);
    EXPECT_EQ(120.0f, area.Health) << "AddHealth holds the health to the maximum";
    area.AddHealth(-1000.0f);
    area.ResetHealth();
    EXPECT_EQ(120.0f, area.Health);
    area.AddScaledHealth(-50.0f, nullptr, nullptr, 0);
    EXPECT_FLOAT_EQ(115.0f, area.Health);
    area.AddScaledHealth(-2000.0f, nullptr, nullptr, 0);
    EXPECT_FLOAT_EQ(-85.0f, area.Health) << "the scaled health has no lower bound";
    area.AddScaledHealth(3000.0f, nullptr, nullptr, 0);
    EXPECT_EQ(120.0f, area.Health);
}

TEST_F(DefendAreaTest, ADedaroLeavingTheSceneLeavesTheOccupants)
{
    CBaseUnit* dedaro = Unit("EnemyUnit", CVector3(1.0f, 0.0f, 0.0f));
    Frames(2);
    ASSERT_EQ(std::vector<CBaseUnit*>{dedaro}, area.Occupants);
    scene.DefendAreas.Append(&area);
    scene.ForgetActor(dedaro);
    EXPECT_TRUE(area.Occupants.empty());
    scene.DefendAreas.Clear();
}

// --- stages ---------------------------------------------------------------------------------

/// What the stage calls and the mode leave of an area bound to a stage.
struct SStageCase
{
    const char* name;
    const char* areaStage;   ///< "Active_in_game_stage"
    int entered;             ///< the stage EnterStage gives; -2: SetActiveStage(-1) instead
    bool modeRunning;        ///< the game mode's stage runs (its active flag)
    bool hasMode;
    bool editor;
    bool updates;            ///< the area's health moves
    bool shown;              ///< the node with the mark is visible
};

TEST_F(DefendAreaTest, OnlyTheAreasOfTheRunningStageTakePart)
{
    const std::vector<SStageCase> cases = {
        {"the area of the running stage", "1", 1, true, true, false, true, true},
        {"an area of a later stage", "2", 1, true, true, false, false, false},
        {"an area of a later stage inside the editor", "2", 1, true, true, true, false, true},
        {"the stage's area while the mode holds", "1", 1, false, true, false, false, true},
        {"the stage's area without a game mode", "1", 1, true, false, false, false, true},
        {"an area set aside by the mode", "1", -2, true, true, false, false, false},
        {"an area at stage 0 before any stage", "0", 0, true, true, false, true, true},
    };
    area.SetPropertyValue("Idle_increase_time_factor", "0.001");
    area.SetPropertyValue("Before_stage_activation_colour", "16711680");   // blue
    scene.DefendAreas.Append(&area);
    for (const SStageCase& one : cases)
    {
        SCOPED_TRACE(one.name);
        place.editor = one.editor;
        area.SetPropertyValue("Active_in_game_stage", one.areaStage);
        if (one.hasMode)
        {
            scene.GameMode = std::make_unique<Ashgrave::CGameMode>(Ashgrave::kGameModeStory, &scene);
            scene.GameMode->SetActive(one.modeRunning);
        }
        else
            scene.GameMode.reset();
        area.ShowIndicator(true);
        graphics.Copy()->technique.pass.colours.clear();
        if (one.entered == -2)
            area.SetActiveStage(-1);
        else
            area.EnterStage(static_cast<std::int16_t>(one.entered));
        EXPECT_EQ(one.shown, node.GetVisible());
        // The dedaros go for the areas that take part.
        std::vector<Ashgrave::SDedaroArea> listed;
        scene.FindActiveDefendAreas(listed);
        EXPECT_EQ(one.updates ? 1u : 0u, listed.size());
        // The game modes read the same stage through their side of the area.
        EXPECT_EQ(std::stoi(one.areaStage), static_cast<Ashgrave::ISceneDefendArea&>(area).GetActiveInGameStage());
        const bool ownStage = one.entered >= 0 && std::to_string(one.entered) == one.areaStage;
        if (!ownStage)
        {
            EXPECT_EQ(std::vector<CColourValue>{CColourValue(0.0f, 0.0f, 1.0f)}, graphics.Colours())
                << "the mark waits in the colour before its stage";
        }

        area.AddHealth(-10.0f);
        Frames(1);
        EXPECT_EQ(one.updates ? 111.0f : 110.0f, area.Health);
        area.ResetHealth();
    }
    // A lost area draws no more dedaros.
    area.Health = 0.0f;
    std::vector<Ashgrave::SDedaroArea> listed;
    scene.FindActiveDefendAreas(listed);
    EXPECT_TRUE(listed.empty());
    scene.DefendAreas.RemoveFirst(&area);
}

// --- the mark -----------------------------------------------------------------------------

TEST_F(DefendAreaTest, TheMarkShiftsFromTheClearColourAtFullHealthToTheOccupiedColourNearNone)
{
    area.SetPropertyValue("Clear_colour", "255");          // red
    area.SetPropertyValue("Occupied_colour", "65280");     // green
    const std::vector<std::pair<float, CColourValue>> cases = {
        {120.0f, CColourValue(1.0f, 0.0f, 0.0f)},
        {30.0f, CColourValue(0.25f, 0.75f, 0.0f)},
        {0.001f, CColourValue(0.0f, 1.0f, 0.0f)},
    };
    for (const auto& [health, colour] : cases)
    {
        SCOPED_TRACE(health);
        area.AddHealth(health - area.Health);
        area.Update(0);
        const CColourValue given = graphics.Colours().back();
        EXPECT_NEAR(colour.r, given.r, 1e-4);
        EXPECT_NEAR(colour.g, given.g, 1e-4);
        EXPECT_NEAR(colour.b, given.b, 1e-4);
        EXPECT_EQ(1.0f, given.a);
    }
    // A lost area keeps its last colour.
    const std::size_t given = graphics.Colours().size();
    area.AddHealth(-1000.0f);
    area.Update(40);
    EXPECT_EQ(given, graphics.Colours().size());
}

TEST_F(DefendAreaTest, TheMarkDrawsWithACopyOfItsOwnThatIsNeverSavedAndGoesWithTheMesh)
{
    ASSERT_EQ(1u, graphics.copies.size());
    EXPECT_EQ("Area1DefendArea", graphics.Copy()->GetName());
    EXPECT_FALSE(graphics.Copy()->IsSerializable());
    EXPECT_EQ(std::vector<std::string>{"Area1DefendArea"}, mesh.materials);
    EXPECT_EQ(graphics.Copy(), area.IndicatorMaterial.get());
    EXPECT_FALSE(node.GetVisible()) << "the mark stays hidden until its stage";

    // A save writes the mesh's own material, then the mark draws with its copy again.
    area.PreSerialize(nullptr, false, nullptr, nullptr);
    EXPECT_EQ("Mark", mesh.materials.back()) << "a saved scene would name the copy it never saves";
    area.PostSerialize(nullptr, false, nullptr, nullptr);
    EXPECT_EQ("Area1DefendArea", mesh.materials.back());
    area.PreSerialize(nullptr, true, nullptr, nullptr);
    area.PostSerialize(nullptr, true, nullptr, nullptr);
    EXPECT_EQ(3u, mesh.materials.size()) << "a load leaves the mesh alone";

    area.OnLeaveWorld();
    EXPECT_EQ(std::vector<std::string>{"Area1DefendArea"}, graphics.removed);
    EXPECT_EQ(nullptr, area.IndicatorMaterial.get());
    area.Update(40);   // no copy left to colour
}

/// The order of the two attachments and of the two detachments.
struct SAttachOrder
{
    const char* name;
    bool meshFirst;
    bool meshLeavesFirst;
    bool editor;
};

TEST(DefendAreaComponentsTest, NodeAndMeshComeAndGoInEitherOrder)
{
    const SAttachOrder orders[] = {
        {"node, mesh; node leaves first", false, false, false},
        {"node, mesh; mesh leaves first", false, true, false},
        {"mesh, node; node leaves first", true, false, false},
        {"mesh, node; mesh leaves first, inside the editor", true, true, true},
    };
    for (const SAttachOrder& order : orders)
    {
        SCOPED_TRACE(order.name);
        CAreaGraphics graphics;
        GameFaceFakes::CHandedApis apis;
        apis.graphics = &graphics;
        GameFaceFakes::CHandedPlace place(std::string(), order.editor);
        CMarkMesh mesh;
        CDefendArea area("Area2", nullptr, "DefendArea", nullptr);
        CAreaComponent node("Node2", "Node");
        CAreaComponent mark("Mark2", "MeshInstance", &mesh);
        node.SetVisible(true);
        for (CAreaComponent* component : order.meshFirst ? std::vector{&mark, &node} : std::vector{&node, &mark})
            area.ComponentAdd(component);
        // A placeable node is moved by the actor too, and still ends where asked.
        if (order.meshFirst)
            area.AddPlaceableComponent(&node);
        EXPECT_EQ(&node, area.AreaNodeComponent);
        EXPECT_EQ(&mark, area.AreaMeshComponent);
        EXPECT_EQ(nullptr, area.NodeComponent) << "the unit base keeps nothing";
        EXPECT_FALSE(node.GetVisible());
        ASSERT_NE(nullptr, area.IndicatorMaterial.get());
        EXPECT_EQ(order.editor ? std::vector<std::string>{} : std::vector<std::string>{"Area2DefendArea"},
                  mesh.materials);
        area.SetPosition(CVector3(3.0f, 0.0f, 4.0f));
        EXPECT_EQ(CVector3(3.0f, 0.0f, 4.0f), node.GetPosition());
        EXPECT_EQ(CVector3(3.0f, 0.0f, 4.0f), area.GetPosition());

        for (CAreaComponent* component :
             order.meshLeavesFirst ? std::vector{&mark, &node} : std::vector{&node, &mark})
        {
            area.ComponentRemove(component);
            EXPECT_EQ(1, component->detached);
            EXPECT_EQ(nullptr, component->GetParentActor());
        }
        EXPECT_EQ(nullptr, area.AreaNodeComponent);
        EXPECT_EQ(nullptr, area.AreaMeshComponent);
        EXPECT_EQ(nullptr, area.IndicatorMaterial.get());
        EXPECT_EQ(std::vector<std::string>{"Area2DefendArea"}, graphics.removed);
        area.ShowIndicator(true);   // no node: nothing
        area.Update(40);
    }
}

TEST(DefendAreaComponentsTest, AMeshWhoseMaterialCannotBeCopiedLeavesTheAreaWithoutColours)
{
    CAreaGraphics graphics;
    GameFaceFakes::CHandedApis apis;
    apis.graphics = &graphics;
    const GameFaceFakes::CHandedPlace place;
    CMarkMesh mesh;
    mesh.subMesh.material = "Missing";
    CDefendArea area("Area3", nullptr, "DefendArea", nullptr);
    CAreaComponent mark("Mark3", "MeshInstance", &mesh);
    area.ComponentAdd(&mark);
    EXPECT_EQ(&mark, area.AreaMeshComponent);
    EXPECT_EQ(nullptr, area.IndicatorMaterial.get());
    EXPECT_TRUE(mesh.materials.empty()) << "the mesh keeps its own material";
    area.SetActiveStage(-1);
    area.EnterStage(0);
    EXPECT_TRUE(graphics.copies.empty());
    // Removing all forgets the kept components.
    area.ComponentRemoveAll();
    EXPECT_EQ(nullptr, area.AreaMeshComponent);
}

TEST(DefendAreaComponentsTest, WithoutANodeTheAreaReportsAnError)
{
    CDefendArea area("Area4", nullptr, "DefendArea", nullptr);
    std::list<TorvaneApi::CComponentMessage> messages;
    area.GetDiagnostics(messages);
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(Core::LMT_ERROR, messages.front().type);
    EXPECT_EQ("No node component attached to the DefendArea, we need a node to define the position of this Area",
              messages.front().text);

    CAreaComponent node("Node4", "Node");
    area.ComponentAdd(&node);
    messages.clear();
    area.GetDiagnostics(messages);
    EXPECT_TRUE(messages.empty());
    area.ComponentRemove(&node);
}

// --- the factory row ------------------------------------------------------------------------

class DefendAreaFactoryTest : public ActorFactoriesFixture::LogicModuleTest
{
};

TEST_F(DefendAreaFactoryTest, RowTwentySevenMakesAreasThatTheSceneSortsAndTheLogicModuleTakesApart)
{
    LoadLogicProject();
    const Ashgrave::SActorFactoryRow* row = nullptr;
    for (const Ashgrave::SActorFactoryRow& each : Ashgrave::CActorFactoryTable::Rows())
        if (each.position == 27)
            row = &each;
    ASSERT_NE(nullptr, row);
    ASSERT_NE(nullptr, row->maker);
    TorvaneApi::IActorFactory* factory = row->maker();
    ASSERT_NE(nullptr, dynamic_cast<Ashgrave::CActorFactoryDefendArea*>(factory));
    EXPECT_EQ("DefendArea", factory->GetTypeName());
    logic->ActorFactoryRegister(factory);

    auto* area = dynamic_cast<CDefendArea*>(logic->ActorAdd("Area", "DefendArea", nullptr));
    ASSERT_NE(nullptr, area);
    EXPECT_FALSE(area->GetAutomaticUpdate());
    area->ComponentAdd(logic->ComponentAdd("AreaNode", "Node", nullptr));
    area->ComponentAdd(logic->ComponentAdd("AreaMark", "MeshInstance", nullptr));
    ASSERT_NE(nullptr, area->AreaNodeComponent);
    ASSERT_NE(nullptr, area->AreaMeshComponent);

    // The scene's sorting puts the area in the world.
    CAreaScene scene;
    scene.SortSceneActors();
    EXPECT_TRUE(scene.DefendAreas.Contains(area));
    EXPECT_EQ(120.0f, area->Health);

    // Its removal takes the components with it and the scene lets go of it.
    scene.ForgetActor(area);
    EXPECT_FALSE(scene.DefendAreas.Contains(area));
    logic->ActorRemove(area);
    EXPECT_TRUE(logic->ActorGetAll().empty());
    EXPECT_TRUE(logic->ComponentGetAll().empty());
}

}
