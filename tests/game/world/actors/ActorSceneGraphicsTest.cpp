// The scene's graphics settings and its managed lights, on a graphics
// interface and lights of the test's own: which lights cast shadows, which
// mesh instances get a pathfinding property, and which lights shine by time
// of day and by distance to the player's unit.

#include "game/world/actors/ActorScene.h"

#include "game/world/actors/ScenePlayer.h"
#include "game/world/units/BaseUnit.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameShellFakes.h"
#include "tests/support/StubGraphicsInterface.h"
#include "tests/support/graphics/StubLight.h"
#include "tests/support/graphics/ResourceStubs.h"
#include "tests/support/graphics/StubBareMeshInstance.h"

#include <Core/CoreProperty.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CActorScene;
using TorvaneMath::CVector3;

/// A light with a name, a place and, when `managed` is given, a "Managed" property.
class CTestLight : public CStubLight
{
public:
    CTestLight(const std::string& name, const CVector3& at, const char* managed) : position(at)
    {
        SetName(name);
        if (managed != nullptr)
            AddProperty("Managed")->SetValue(managed);
    }
    void SetCastShadows(bool cast) override { castShadows = cast; }
    void SetVisible(bool show) override { visible = show; }
    TorvaneMath::CVector3 GetAbsolutePosition() override { return position; }

    CVector3 position;
    int castShadows = -1;   ///< -1: never set
    int visible = -1;
};

/// A mesh instance that keeps its properties.
using CTestMeshInstance = CStubBareMeshInstance;

/// A pass that keeps its light limit.
class CTestPass : public ResourceStubs::CStubPass
{
public:
    void SetMaxSimultaneousLights(unsigned short count) override { lights = count; }
    int lights = -1;
};

/// A technique of passes.
class CTestTechnique : public ResourceStubs::CStubTechnique
{
public:
    TorvaneApi::IPass* GetPass(unsigned short index) override { return passes.at(index); }
    unsigned short GetNumPasses() override { return static_cast<unsigned short>(passes.size()); }
    std::vector<TorvaneApi::IPass*> passes;
};

/// A material whose best technique is given (or none).
class CTestMaterial : public ResourceStubs::CStubMaterial
{
public:
    void Compile(bool) override { ++compiled; }
    TorvaneApi::ITechnique* GetBestTechnique(unsigned short) override { return best; }
    TorvaneApi::ITechnique* best = nullptr;
    int compiled = 0;
};

/// The lights, materials and mesh instances of a scene.
class CTestGraphics : public CStubGraphicsInterface
{
public:
    std::vector<TorvaneApi::ILight*> LightGetAll() override { return lights; }
    std::vector<TorvaneApi::IMaterial*> MaterialGetAll() override { return materials; }
    std::vector<TorvaneApi::IMeshInstance*> MeshInstanceGetAll() override { return instances; }

    std::vector<TorvaneApi::ILight*> lights;
    std::vector<TorvaneApi::IMaterial*> materials;
    std::vector<TorvaneApi::IMeshInstance*> instances;
};

/// Hands the scene the test's graphics, a project outside the editor and
/// options of its own for one test.
struct SLightingGraphics
{
    explicit SLightingGraphics(TorvaneApi::IGraphicsInterface* graphics) { apis.graphics = graphics; }

    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedPlace place;
    GameFaceFakes::CHandedSettings options;
};

class CLightingScene : public CActorScene
{
public:
    CLightingScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::ManagedLights;
};

TEST(ActorSceneGraphicsTest, OnlyManagedLightsOtherThanTheSunAndTheShadowLightFollowTheShadowSetting)
{
    CTestGraphics graphics;
    SLightingGraphics inGame(&graphics);
    CTestLight sun("sun", CVector3(), "True");
    CTestLight shadowLight("SHLight", CVector3(), "True");
    CTestLight lamp("Lamp", CVector3(), "False");
    CTestLight plain("Plain", CVector3(), nullptr);
    graphics.lights = {&sun, &shadowLight, &lamp, &plain};
    CActorScene scene("Scene", nullptr, "Scene", nullptr);
    inGame.options.settings.SetPropertyValue("Other_lights_shadow", "False");
    scene.ApplyLightShadowSettings();
    inGame.options.settings.SetPropertyValue("Other_lights_shadow", "True");
    EXPECT_EQ(-1, sun.castShadows);
    EXPECT_EQ(-1, shadowLight.castShadows);
    EXPECT_EQ(0, lamp.castShadows);
    EXPECT_EQ(-1, plain.castShadows);
}

TEST(ActorSceneGraphicsTest, EveryPassOfEveryCompiledMaterialsBestTechniqueTakesTheLightLimit)
{
    CTestGraphics graphics;
    SLightingGraphics inGame(&graphics);
    CTestPass first, second;
    CTestTechnique technique;
    technique.passes = {&first, &second};
    CTestMaterial lit, unsupported;
    lit.best = &technique;
    graphics.materials = {&unsupported, &lit};
    inGame.options.settings.SetPropertyValue("Nolights_affecting_materials", "5");
    CActorScene("Scene", nullptr, "Scene", nullptr).ApplyMaterialLightLimit();
    inGame.options.settings.SetPropertyValue("Nolights_affecting_materials", "2");
    EXPECT_EQ(1, unsupported.compiled);
    EXPECT_EQ(1, lit.compiled);
    EXPECT_EQ(5, first.lights);
    EXPECT_EQ(5, second.lights);
}

TEST(ActorSceneGraphicsTest, PathfindingPropertiesAreAddedInsideTheEditorOnlyAndKeepExistingOnes)
{
    CTestGraphics graphics;
    SLightingGraphics inGame(&graphics);
    CTestMeshInstance bare;
    CTestMeshInstance marked;
    marked.AddProperty("Pathfinding_obstacle")->SetValue("True");
    graphics.instances = {&bare, &marked};
    CActorScene scene("Scene", nullptr, "Scene", nullptr);

    scene.AddPathfindingObstacleProperties();
    EXPECT_EQ(nullptr, bare.GetProperty("Pathfinding_obstacle"));

    inGame.place.editor = true;
    scene.AddPathfindingObstacleProperties();
    Core::CCoreProperty* added = bare.GetProperty("Pathfinding_obstacle");
    ASSERT_NE(nullptr, added);
    EXPECT_EQ(Core::CPT_BOOL, added->GetType());
    EXPECT_EQ(2, added->GetOptionsSize());
    EXPECT_EQ("This tells whether or not this mesh instance influences the pathfinding cell map",
              added->GetDescription());
    EXPECT_EQ("True", marked.GetPropertyValue("Pathfinding_obstacle"));
    EXPECT_EQ(bare.GetNumProperties(), marked.GetNumProperties());   // not added twice
}

TEST(ActorSceneGraphicsTest, ManagedLightsHideByDayAndOtherwiseShineNearThePlayersUnit)
{
    struct SCase
    {
        int time;
        const char* managed;
        float distance;
        int visible;
    };
    // "Managed" "True" lights are off between 08:01 and 19:59 whatever the
    // distance; every other light shines within 17.5 of the player's unit.
    const SCase cases[] = {{1200, "True", 1.0f, 0},   {801, "True", 1.0f, 0},   {1959, "True", 30.0f, 0},
                           {800, "True", 1.0f, 1},    {2000, "True", 30.0f, 0}, {1200, "False", 17.5f, 1},
                           {1200, "False", 17.6f, 0}, {300, "True", 17.0f, 1}};
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(testing::Message() << each.time << " " << each.managed << " " << each.distance);
        CLightingScene scene;
        Ashgrave::CBaseUnit hero("Hero", nullptr, "MainCharacterUnit", nullptr);
        hero.SetPosition(CVector3(2.0f, 0.0f, 3.0f));
        GameShellFakes::FakeHumanPlayer player(&hero);
        scene.ComponentAdd(&player);
        scene.GetCollection("DayNight_Cycle")->SetPropertyValue("Current_time", std::to_string(each.time));
        CTestLight light("Lamp", CVector3(2.0f, 0.0f, 3.0f + each.distance), each.managed);
        scene.ManagedLights.Append(&light);
        scene.Update(40);   // the lights' timer is due after construction
        EXPECT_EQ(each.visible, light.visible);
        light.visible = -1;
        scene.Update(120);   // the timer runs its 0.1 s, and nothing else happens
        EXPECT_EQ(-1, light.visible);
        scene.Update(40);   // then it is due again
        EXPECT_EQ(each.visible, light.visible);
        scene.ComponentRemoveAll();
    }
}

}
