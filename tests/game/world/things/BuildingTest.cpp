// The building actor: its levels found among its node's children (also when
// the scene loader hangs them there after the component), its normal look
// and its cut-away interior, what it reports to the editor, and the player
// going in and out: the interior, the scene's music and weather stand-ins
// (each noted once), the player's unit, and nothing twice.

#include "game/world/actors/ActorScene.h"
#include "game/world/units/party/TeammateUnit.h"
#include "game/world/things/Building.h"

#include "logic/Component.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameShellFakes.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/graphics/StubNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace BuildingTests
{

using Ashgrave::CBuilding;

/// A node: a building's level when it carries its "Building" text.
class CLevel : public CStubNode
{
public:
    explicit CLevel(const std::string& level = std::string())
    {
        if (!level.empty())
            AddProperty("Building")->SetValue(level);
    }
    void SetVisible(bool shown, bool cascade) override
    {
        visible = shown;
        cascaded = cascade;
    }
    std::vector<Core::CBase*> GetAllAttachedObjects() override { return {}; }
    TorvaneApi::INode* GetChildNode(unsigned short index) override
    {
        return index < children.size() ? children[index] : nullptr;
    }
    using CStubNode::GetChildNode;
    unsigned short GetNodesCount() override { return static_cast<unsigned short>(children.size()); }
    bool HasDynamicShapeAttached() override { return false; }
    TorvaneApi::IDynamicShape* GetAttachedDynamicShape() override { return nullptr; }

    std::vector<TorvaneApi::INode*> children;
    bool visible = true;
    bool cascaded = false;
};

/// A component of a type standing for an engine object.
class CPart : public Axilane::CComponent
{
public:
    CPart(const std::string& name, const std::string& theTypeName, Core::CBase* theWrapped = nullptr)
        : Axilane::CComponent(name, nullptr, theTypeName, nullptr), wrapped(theWrapped)
    {
    }
    Core::CBase* GetWrappedObject() override { return wrapped; }
    Core::CBase* wrapped;
};

/// The scene whose human player the test sets.
class CScene : public Ashgrave::CActorScene
{
public:
    CScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    void SetHumanPlayer(Axilane::CActor* player) { HumanPlayer = player; }
};

TEST(BuildingTest, ItsLevelsAreFoundUnderItsNodeAndOnlyTheInteriorIsCutAway)
{
    CLevel root, floor("floor"), roof("roof"), interior("interior"), secondRoof("roof"), plain;
    CBuilding building("House", nullptr, "Building", nullptr);
    CPart node("HouseNode", "Node", &root);
    CPart shape("HouseShape", "StaticShape");
    // The loader hangs the levels under the node after the component joined.
    building.ComponentAdd(&node);
    EXPECT_EQ(nullptr, building.GetRoofNode());
    root.children = {&plain, &floor, &roof, &secondRoof, &interior};

    std::list<TorvaneApi::CComponentMessage> messages;
    building.GetDiagnostics(messages);
    EXPECT_EQ(1u, messages.size()) << "no intersection shape";
    building.ComponentAdd(&shape);
    messages.clear();
    building.GetDiagnostics(messages);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(&floor, building.GetFloorNode());
    EXPECT_EQ(&roof, building.GetRoofNode()) << "the first roof counts";
    EXPECT_EQ(&interior, building.GetInteriorNode());
    EXPECT_EQ(&shape, building.GetStaticShapeComponent());

    secondRoof.visible = false;
    building.ResetCutaway();
    EXPECT_TRUE(floor.visible);
    EXPECT_TRUE(roof.visible);
    EXPECT_FALSE(interior.visible);
    EXPECT_TRUE(interior.cascaded);
    EXPECT_FALSE(secondRoof.visible) << "a second level of a kind stays as the scene has it";

    // Cut away, the building shows its interior; floor and roof are the camera's business.
    floor.visible = roof.visible = false;
    building.SetCutaway(false);
    EXPECT_TRUE(interior.visible);
    building.SetCutaway(true);
    EXPECT_FALSE(interior.visible);
    EXPECT_FALSE(floor.visible);
    EXPECT_FALSE(roof.visible);

    // A level the scene removes first is forgotten: the building reaches it
    // no more (the sanitizer build sees any touch of the freed node).
    {
        auto annex = std::make_unique<CLevel>("interior");
        CLevel annexRoot;
        annexRoot.children = {annex.get()};
        CBuilding shed("Shed", nullptr, "Building", nullptr);
        CPart shedNode("ShedNode", "Node", &annexRoot);
        shed.ComponentAdd(&shedNode);
        ASSERT_EQ(annex.get(), shed.GetInteriorNode());
        annexRoot.children.clear();
        annex.reset();
        EXPECT_EQ(nullptr, shed.GetInteriorNode());
        shed.SetCutaway(false);
        shed.ResetCutaway();
        shed.ComponentRemove(&shedNode);
    }

    // Without its node it has no levels, and a building without an interior is only warned of.
    building.ComponentRemove(&node);
    EXPECT_EQ(nullptr, building.GetInteriorNode());
    messages.clear();
    building.GetDiagnostics(messages);
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(Core::LMT_WARNING, messages.front().type);
    building.ComponentRemove(&shape);
}

TEST(BuildingTest, ThePlayerGoingInAndOutReachesTheInteriorTheScenesStandInsAndThePlayersUnitOnce)
{
    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog{&log};
    GameFaceFakes::CHandedPlace place;
    GameFaceFakes::CHandedScene current;
    CScene scene;
    Ashgrave::CTeammateUnit hero("Hero", nullptr, "TeammateUnit", nullptr);
    GameShellFakes::FakeHumanPlayer player(&hero);
    scene.SetHumanPlayer(&player);
    current.scene = &scene;

    CLevel root, interior("interior");
    root.children = {&interior};
    CBuilding building("House", nullptr, "Building", nullptr);
    CPart node("HouseNode", "Node", &root);
    building.ComponentAdd(&node);
    building.ResetCutaway();

    building.OnPlayerLeave();   // not inside: nothing
    EXPECT_EQ(1.0f, scene.GetMusicManager().GetDuckFactor());

    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        building.OnPlayerEnter();
        building.OnPlayerEnter();
        EXPECT_TRUE(building.IsPlayerInside());
        EXPECT_TRUE(interior.visible);
        EXPECT_TRUE(hero.InsideBuilding);
        EXPECT_FALSE(scene.GetDayNightCycle().IsWeatherLookShown());
        EXPECT_EQ(Ashgrave::CMusicManager::kBuildingDuck, scene.GetMusicManager().GetDuckFactor());
        building.OnPlayerLeave();
        building.OnPlayerLeave();
        EXPECT_FALSE(building.IsPlayerInside());
        EXPECT_FALSE(interior.visible);
        EXPECT_FALSE(hero.InsideBuilding);
        EXPECT_TRUE(scene.GetDayNightCycle().IsWeatherLookShown());
        EXPECT_EQ(1.0f, scene.GetMusicManager().GetDuckFactor());
    }

    // Without a scene only the interior follows the player.
    current.scene = nullptr;
    building.OnPlayerEnter();
    EXPECT_TRUE(interior.visible);
    EXPECT_FALSE(hero.InsideBuilding);
    building.OnPlayerLeave();
    scene.SetHumanPlayer(nullptr);
    building.ComponentRemove(&node);
}

}
