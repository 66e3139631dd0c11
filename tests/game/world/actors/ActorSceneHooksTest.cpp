// The scene actor in the engine's traffic: its day/night properties live in
// its day and night, its bloom tint reaches the bloom material under the
// graphics section, presets are chosen and saved through properties, events
// 100..105 never reach a handler, keys reach the game only inside the
// editor, two physics materials never meet, and the readers of the game's
// settings.

#include "game/world/actors/ActorScene.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameGraphicsFakes.h"
#include "game/flow/GameManager.h"
#include "tests/game/support/GameShellFakes.h"
#include "game/flow/module/PhysicsGeneralCollider.h"
#include "game/flow/states/GameStates.h"
#include "game/world/things/DayNightCycleManager.h"

#include "tests/support/physics/StubPhysicsInterface.h"
#include "tests/support/physics/StubStaticShape.h"
#include "tests/support/TempFolder.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/Event.h>
#include <Core/Log.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/Input.h>
#include <TorvaneMath/Vector4.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CActorScene;
using Ashgrave::CDayNightCycleManager;
using TorvaneApi::CColourValue;
using TorvaneMath::CVector3;

class HookScene : public CActorScene
{
public:
    HookScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::MainCamera;
};

class ActorSceneHooksTest : public GameShellFakes::TLoadedSceneTest<HookScene>
{
protected:
    ActorSceneHooksTest() : TLoadedSceneTest("hooks.scs") {}

    Core::CPropertiesCollection* DayNight() { return scene.GetCollection("DayNight_Cycle"); }
    Core::CPropertiesCollection* Effects() { return scene.GetCollection("Fullscreen_effects"); }
    CDayNightCycleManager& Cycle() { return scene.GetDayNightCycle(); }
    /// How many lines of that type the game log holds that mention `text`.
    int LogLines(int type, const std::string& text)
    {
        int count = 0;
        for (const auto& line : log.Lines())
            count += line.second == type && line.first.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
};

// ---------------------------------------------------------------------------
// day/night properties

TEST_F(ActorSceneHooksTest, DayNightPropertiesChangeTheDayAndNightAtOnceAndReadBackFromIt)
{
    struct SCase
    {
        const char* name;
        const char* value;
        const char* readBack;
        std::function<bool(const CDayNightCycleManager&)> holds;
    };
    const CColourValue red(1.0f, 0.0f, 0.0f, 1.0f);
    const SCase cases[] = {
        {"Current_time", "730", "730", [](const CDayNightCycleManager& m) { return m.GetCurrentTime() == 730; }},
        // Text that is no number is 0: midnight.
        {"Current_time", "abc", "0", [](const CDayNightCycleManager& m) { return m.GetCurrentTime() == 0; }},
        {"Time_factor", "2.5", "2.500000", [](const CDayNightCycleManager& m) { return m.GetTimeFactor() == 2.5f; }},
        {"Time_to_hide_shadows", "1930", "1930",
         [](const CDayNightCycleManager& m) { return m.GetTimeToHideShadows() == 1930; }},
        {"Time_to_show_shadows", "545", "545",
         [](const CDayNightCycleManager& m) { return m.GetTimeToShowShadows() == 545; }},
        {"Sun_time_rise", "515", "515", [](const CDayNightCycleManager& m) { return m.GetSunTimeRise() == 515; }},
        {"Sun_time_set", "2015", "2015", [](const CDayNightCycleManager& m) { return m.GetSunTimeSet() == 2015; }},
        // Only the exact "True" casts shadows.
        {"Sun_cast_shadows", "true", "False", [](const CDayNightCycleManager& m) { return !m.GetSunCastShadows(); }},
        {"Sun_cast_shadows", "True", "True", [](const CDayNightCycleManager& m) { return m.GetSunCastShadows(); }},
        {"Background_sound_name", "wind.ogg", "wind.ogg",
         [](const CDayNightCycleManager& m) { return m.GetBackgroundSoundName() == "wind.ogg"; }},
        // 255 is pure red, in the slot of 12:00.
        {"DiffuseColour_12_00", "255", "255", [red](const CDayNightCycleManager& m) { return m.GetDiffuseColour(4) == red; }},
        // The byte above blue is no channel: it does not come back.
        {"SpecularColour_21_00", "33554431", "16777215",
         [](const CDayNightCycleManager& m) { return m.GetSpecularColour(7) == CColourValue(1.0f, 1.0f, 1.0f, 1.0f); }},
        {"AmbientColour_03_00", "65280", "65280",
         [](const CDayNightCycleManager& m) { return m.GetAmbientColour(1) == CColourValue(0.0f, 1.0f, 0.0f, 1.0f); }},
        {"DiffuseLightPower_18_00", "0.75", "0.750000",
         [](const CDayNightCycleManager& m) { return m.GetDiffuseLightPower(6) == 0.75f; }},
        {"Weather_preset", "HeavyRain", "HeavyRain",
         [](const CDayNightCycleManager& m) { return m.GetWeatherPreset() == "HeavyRain"; }}};
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(std::string(each.name) + " = " + each.value);
        scene.SetPropertyValue(each.name, each.value, DayNight());
        EXPECT_TRUE(each.holds(Cycle()));
        EXPECT_EQ(each.readBack, scene.GetPropertyValue(each.name, DayNight()));
    }
    // Once the day and night has a weather, the scene shows that one.
    Cycle().SetWeatherPreset("Sewer");
    EXPECT_EQ("Sewer", scene.GetPropertyValue("Weather_preset", DayNight()));
}

TEST_F(ActorSceneHooksTest, TheWeatherRowTakesAKnownWeatherShownOnceTheCycleRunsAndRefusesAnyOtherWithAWarning)
{
    struct SCase
    {
        const char* value;
        bool running;          ///< between the cycle's Initialize and Release
        const char* weather;   ///< the day and night's afterwards
        int shown;             ///< weather applications the change made
        bool refused;          ///< with a Warning naming the value
    };
    const SCase cases[] = {
        // The scene file's choice waits for the set-up to show it.
        {"HeavyRain", false, "HeavyRain", 0, false},
        {"Foggy", false, "HeavyRain", 0, true},
        {"HeavySnow", true, "HeavySnow", 1, false},
        {"Sewer", true, "Sewer", 1, false},
        // Names are whole and case-sensitive.
        {"heavysnow", true, "Sewer", 0, true},
        {"", true, "", 1, false},
        {"ClearAutumn", false, "ClearAutumn", 0, false},
    };
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(std::string("\"") + each.value + (each.running ? "\" while running" : "\" before"));
        if (each.running)
            Cycle().Initialize(nullptr, 1200, 12.0f, true);
        const int before = Cycle().GetWeatherApplications();
        const int warnings = LogLines(Core::LMT_WARNING, std::string("\"") + each.value + "\"");
        scene.SetPropertyValue("Weather_preset", each.value, DayNight());
        EXPECT_EQ(each.weather, Cycle().GetWeatherPreset());
        EXPECT_EQ(each.weather, scene.GetPropertyValue("Weather_preset", DayNight()));
        EXPECT_EQ(each.shown, Cycle().GetWeatherApplications() - before);
        EXPECT_EQ(each.refused ? 1 : 0, LogLines(Core::LMT_WARNING, std::string("\"") + each.value + "\"") - warnings);
        EXPECT_EQ("autumn", Cycle().GetSeason()) << "the scene's weather leaves the season as it is";
        Cycle().Release();
    }
    EXPECT_EQ(1, LogLines(Core::LMT_WARNING, "the weather stays \"HeavyRain\""));
}

TEST_F(ActorSceneHooksTest, ADirectionAxisKeepsTheOtherTwoByNameAndByIndex)
{
    Cycle().SetSunRiseDirection(CVector3(0.5f, -0.1f, -0.98f));
    scene.SetPropertyValue("Sun_rise_direction_Y", "0.7", DayNight());
    const CVector3 rise = Cycle().GetSunRiseDirection();
    EXPECT_FLOAT_EQ(0.5f, rise.x);
    EXPECT_FLOAT_EQ(0.7f, rise.y);
    EXPECT_FLOAT_EQ(-0.98f, rise.z);

    int setZ = -1;
    for (int index = 0; index < DayNight()->GetNumProperties(); ++index)
        if (DayNight()->PeekProperty(index)->GetName() == "Sun_set_direction_Z")
            setZ = index;
    ASSERT_GE(setZ, 0);
    scene.SetPropertyValue(setZ, "-2", DayNight());
    EXPECT_EQ(CVector3(-0.5f, -0.1f, -2.0f), Cycle().GetSunSetDirection());
    EXPECT_EQ("-2.000000", scene.GetPropertyValue(setZ, DayNight()));
    EXPECT_EQ(Cycle().GetSunMiddayDirection(), CVector3(0.0f, 1.0f, 0.0f));
}

TEST_F(ActorSceneHooksTest, ColoursReadBackWithEachChannelHeldToAByte)
{
    struct SCase
    {
        CColourValue colour;
        const char* packed;
    };
    const SCase cases[] = {{CColourValue(1.5f, 0.5f, -0.2f, 1.0f), "32767"},   // 255, 127, 0
                           {CColourValue(0.0f, 0.0f, 1.0f, 0.3f), "16711680"},
                           {CColourValue(20 / 255.0f, 20 / 255.0f, 20 / 255.0f, 1.0f), "1315860"}};
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(each.packed);
        Cycle().SetAmbientColour(2, each.colour);
        EXPECT_EQ(each.packed, scene.GetPropertyValue("AmbientColour_06_00", DayNight()));
    }
}

TEST_F(ActorSceneHooksTest, AMissingPropertyThrowsCodeFiveAndChangesNothing)
{
    struct SCase
    {
        std::function<void()> call;
        const char* function;
    };
    const int count = DayNight()->GetNumProperties();
    const SCase cases[] = {
        {[&] { scene.SetPropertyValue("No_such_setting", "1"); }, "CActorScene::SetPropertyValue"},
        // A day/night row is not one of the scene's own.
        {[&] { scene.SetPropertyValue("Current_time", "900"); }, "CActorScene::SetPropertyValue"},
        {[&] { scene.SetPropertyValue(count, "900", DayNight()); }, "CActorScene::SetPropertyValue"},
        {[&] { scene.GetPropertyValue("No_such_setting"); }, "CActorScene::GetPropertyValue"},
        {[&] { scene.GetPropertyValue(count, DayNight()); }, "CActorScene::GetPropertyValue"}};
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(each.function);
        try
        {
            each.call();
            ADD_FAILURE() << "no exception";
        }
        catch (const Core::CCoreException& failure)
        {
            EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, failure.GetErrorCode());
            EXPECT_EQ("Property not found", failure.GetDescription());
            EXPECT_EQ(each.function, failure.GetSourceFunction());
            EXPECT_EQ("ActorScene", failure.GetSourceFile());
        }
    }
    EXPECT_EQ(0, Cycle().GetCurrentTime());
}

// ---------------------------------------------------------------------------
// presets

TEST_F(ActorSceneHooksTest, ChoosingAPresetAppliesItsSettingsAndAnUnknownNameIsOnlyKept)
{
    Core::CPropertiesCollection* dusk = Cycle().GetOrCreatePreset("Dusk");
    dusk->AddProperty("Sun_time_rise")->SetValue("500");
    dusk->AddProperty("DiffuseColour_12_00")->SetValue("65280");
    dusk->AddProperty("Moon_phase")->SetValue("3");   // not a scene setting
    dusk->AddProperty("Background_sound_name")->SetValue("crickets.ogg");

    scene.SetPropertyValue("DayNightPreset", "Foggy");
    EXPECT_EQ(nullptr, Cycle().GetCurrentPreset());
    EXPECT_EQ("Foggy", scene.GetProperty("DayNightPreset")->GetValue());
    EXPECT_EQ("", scene.GetPropertyValue("DayNightPreset"));
    EXPECT_EQ(600, Cycle().GetSunTimeRise());

    scene.SetPropertyValue("DayNightPreset", "Dusk");
    EXPECT_EQ(dusk, Cycle().GetCurrentPreset());
    EXPECT_EQ(500, Cycle().GetSunTimeRise());
    EXPECT_EQ(CColourValue(0.0f, 1.0f, 0.0f, 1.0f), Cycle().GetDiffuseColour(4));
    EXPECT_EQ("crickets.ogg", Cycle().GetBackgroundSoundName());
    // The setting the scene lacks is reported; the property's own text stays.
    EXPECT_EQ(1, LogLines(Core::LMT_WARNING, "Moon_phase"));
    EXPECT_EQ("Foggy", scene.GetProperty("DayNightPreset")->GetValue());
    EXPECT_EQ("Dusk", scene.GetPropertyValue("DayNightPreset"));
    EXPECT_EQ("Dusk", scene.GetPropertyValue("DayNightName"));

    // An empty value does nothing.
    scene.SetPropertyValue("DayNightPreset", "");
    EXPECT_EQ(dusk, Cycle().GetCurrentPreset());
}

TEST_F(ActorSceneHooksTest, NamingTheCycleInsideTheEditorSavesEverySettingButTheClockAsAPreset)
{
    scene.SetPropertyValue("DayNightName", "Noon");
    EXPECT_TRUE(Cycle().GetPresets().empty()) << "outside the editor nothing is saved";

    manager.SetEditorMode(true);
    scene.SetPropertyValue("Sun_time_set", "1845", DayNight());
    scene.SetPropertyValue("Weather_preset", "HeavyRain", DayNight());
    scene.SetPropertyValue("DayNightName", "Noon");
    scene.SetPropertyValue("DayNightName", "Night");
    scene.SetPropertyValue("DayNightName", "");
    manager.SetEditorMode(false);

    ASSERT_EQ(2u, Cycle().GetPresets().size());
    Core::CPropertiesCollection* noon = Cycle().FindPreset("Noon");
    ASSERT_NE(nullptr, noon);
    EXPECT_EQ(Cycle().FindPreset("Night"), Cycle().GetCurrentPreset());
    // "Name" and 48 of the 50 settings.
    EXPECT_EQ(49, noon->GetNumProperties());
    EXPECT_EQ(nullptr, noon->GetProperty("Current_time"));
    EXPECT_EQ(nullptr, noon->GetProperty("Time_factor"));
    for (int index = 0; index < DayNight()->GetNumProperties(); ++index)
    {
        const Core::CCoreProperty* row = DayNight()->PeekProperty(index);
        const Core::CCoreProperty* kept = noon->GetProperty(row->GetName());
        if (kept == nullptr)
            continue;
        SCOPED_TRACE(row->GetName());
        EXPECT_EQ(row->GetType(), kept->GetType());
        EXPECT_EQ(scene.GetPropertyValue(row->GetName(), DayNight()), kept->GetValue());
    }
    EXPECT_EQ("1845", noon->GetProperty("Sun_time_set")->GetValue());
    EXPECT_EQ("HeavyRain", noon->GetProperty("Weather_preset")->GetValue());

    Core::CCoreProperty* choices = scene.GetProperty("DayNightPreset");
    ASSERT_EQ(2, choices->GetOptionsSize());
    EXPECT_EQ("Noon", choices->GetOption(0));
    EXPECT_EQ("Night", choices->GetOption(1));
}

// ---------------------------------------------------------------------------
// bloom

/// Program parameters that record the four-float constants they are given.
class HookBloomParameters : public GameGraphicsFakes::CStubGpuParameters
{
public:
    explicit HookBloomParameters(GameGraphicsFakes::CCallLog& theLog) : log(theLog) {}
    using CStubGpuParameters::SetNamedConstant;
    void SetNamedConstant(const std::string& name, const TorvaneMath::CVector4& value) override
    {
        log.Add("SetNamedConstant " + name + " " + std::to_string(value.x) + " " + std::to_string(value.y) + " " +
                std::to_string(value.z) + " " + std::to_string(value.t));
    }

private:
    GameGraphicsFakes::CCallLog& log;
};

class HookBloomPass : public ResourceStubs::CStubPass
{
public:
    explicit HookBloomPass(GameGraphicsFakes::CCallLog& log) : parameters(log) {}
    TorvaneApi::IGPUProgramParameters* GetFragmentProgramParameters() override { return &parameters; }
    HookBloomParameters parameters;
};

class HookBloomTechnique : public ResourceStubs::CStubTechnique
{
public:
    explicit HookBloomTechnique(GameGraphicsFakes::CCallLog& log) : pass(log) {}
    using CStubTechnique::GetPass;
    TorvaneApi::IPass* GetPass(unsigned short index) override { return index == 0 ? &pass : nullptr; }
    HookBloomPass pass;
};

class HookBloomMaterial : public ResourceStubs::CStubMaterial
{
public:
    explicit HookBloomMaterial(GameGraphicsFakes::CCallLog& log) : technique(log) {}
    using CStubMaterial::GetTechnique;
    TorvaneApi::ITechnique* GetTechnique(unsigned short index) override { return index == 0 ? &technique : nullptr; }
    HookBloomTechnique technique;
};

class HookBloomCamera : public CStubCamera
{
public:
    TorvaneApi::IViewport* GetViewport() override { return &viewport; }
    GameGraphicsFakes::CStubViewport viewport;
};

/// The material "Glow/Transfer" and the camera "MainCamera", each removable,
/// recording what the scene asks of them and whether it held the context.
class HookBloomGraphics : public GameGraphicsFakes::CLoggedGraphics
{
public:
    HookBloomGraphics() : material(log) {}
    TorvaneApi::ICamera* CameraGet(std::string name) override
    {
        if (!hasCamera || name != "MainCamera")
            throw Core::CCoreException(5, "No camera " + name, "HookBloomGraphics::CameraGet", "test", __LINE__);
        return &camera;
    }
    TorvaneApi::IMaterial* MaterialGet(std::string name) override
    {
        if (!hasMaterial || name != "Glow/Transfer")
            throw Core::CCoreException(5, "No material " + name, "HookBloomGraphics::MaterialGet", "test", __LINE__);
        return &material;
    }
    void CompositorEnable(TorvaneApi::IViewport* viewport, std::string compositor, bool enable) override
    {
        log.Add("CompositorEnable " + compositor + (enable ? " on" : " off") +
                (viewport == &camera.viewport ? "" : " (another viewport)"));
    }

    HookBloomCamera camera;
    HookBloomMaterial material;
    bool hasCamera = true;
    bool hasMaterial = true;
};

class ActorSceneBloomTest : public ActorSceneHooksTest
{
protected:
    void SetUp() override
    {
        ActorSceneHooksTest::SetUp();
        manager.SetGraphics(&graphics);
    }
    void TearDown() override
    {
        manager.SetGraphics(nullptr);
        ActorSceneHooksTest::TearDown();
    }
    int IndexOf(const std::string& name)
    {
        for (int index = 0; index < Effects()->GetNumProperties(); ++index)
            if (Effects()->PeekProperty(index)->GetName() == name)
                return index;
        return -1;
    }

    HookBloomGraphics graphics;
};

TEST_F(ActorSceneBloomTest, ATintSetByNameReachesTheMaterialBetweenCompositorOffAndOn)
{
    scene.SetPropertyValue("Bloom_colour_intensifier_r", "2", Effects());
    EXPECT_EQ((std::vector<std::string>{"CompositorEnable Bloom off",
                                        "SetNamedConstant colourIntensifier 2.000000 1.000000 1.000000 1.000000",
                                        "CompositorEnable Bloom on"}),
              graphics.log.calls);
    EXPECT_EQ("2", scene.GetPropertyValue("Bloom_colour_intensifier_r", Effects()));

    // By index only the tint goes, with the components set before.
    graphics.log.calls.clear();
    scene.SetPropertyValue(IndexOf("Bloom_colour_intensifier_b"), "0.5", Effects());
    EXPECT_EQ((std::vector<std::string>{"SetNamedConstant colourIntensifier 2.000000 1.000000 0.500000 1.000000"}),
              graphics.log.calls);

    // The switch is only kept.
    graphics.log.calls.clear();
    scene.SetPropertyValue("Bloom_enabled", "True", Effects());
    EXPECT_TRUE(graphics.log.calls.empty());
    EXPECT_EQ("True", scene.GetPropertyValue("Bloom_enabled", Effects()));
}

TEST_F(ActorSceneBloomTest, AMissingMaterialOrCameraGivesAWarningAndTheTintIsKept)
{
    graphics.hasMaterial = false;
    scene.SetPropertyValue("Bloom_colour_intensifier_g", "3", Effects());
    EXPECT_EQ("3", scene.GetPropertyValue("Bloom_colour_intensifier_g", Effects()));
    EXPECT_EQ(1, LogLines(Core::LMT_WARNING, "Glow/Transfer"));
    EXPECT_EQ((std::vector<std::string>{"CompositorEnable Bloom off", "CompositorEnable Bloom on"}),
              graphics.log.calls);

    graphics.hasMaterial = true;
    graphics.hasCamera = false;
    graphics.log.calls.clear();
    scene.SetPropertyValue("Bloom_colour_intensifier_a", "0.25", Effects());
    EXPECT_EQ(2, LogLines(Core::LMT_WARNING, "MainCamera"));
    EXPECT_EQ((std::vector<std::string>{"SetNamedConstant colourIntensifier 1.000000 3.000000 1.000000 0.250000"}),
              graphics.log.calls);
}

TEST_F(ActorSceneBloomTest, ASceneLoadByPathFindsTheMainCameraAndAProjectSaveByPathSavesThePresets)
{
    const auto flags = [](std::uintptr_t bits) { return reinterpret_cast<void*>(bits); };
    EXPECT_EQ(0, scene.PostSerialize(nullptr, true, flags(Core::SF_SCENE), nullptr));
    EXPECT_EQ(nullptr, scene.MainCamera) << "a scene load by path only";
    EXPECT_EQ(0, scene.PostSerialize(nullptr, true, flags(Core::SF_SCENE | Core::SF_BY_PATH), nullptr));
    EXPECT_EQ(&graphics.camera, scene.MainCamera);

    graphics.hasCamera = false;
    scene.PostSerialize(nullptr, true, flags(Core::SF_SCENE | Core::SF_BY_PATH), nullptr);
    EXPECT_EQ(nullptr, scene.MainCamera);
    EXPECT_EQ(1, LogLines(Core::LMT_WARNING, "MainCamera"));

    // The presets file lies in the project's templates folder, beside its Bin.
    const TestSupport::CScratchFolder project;
    std::filesystem::create_directories(project.path + "/Bin");
    std::filesystem::create_directories(project.path + "/Common/Templates");
    const GameFaceFakes::CHandedPlace place(project.path + "/Bin");
    const std::string presets = project.path + "/Common/Templates/DayNight.presets";
    Cycle().GetOrCreatePreset("Dusk");
    scene.PostSerialize(nullptr, true, flags(Core::SF_PROJECT | Core::SF_BY_PATH), nullptr);
    EXPECT_FALSE(std::filesystem::exists(presets)) << "a load saves nothing";
    EXPECT_EQ(0, scene.PostSerialize(nullptr, false, flags(Core::SF_PROJECT | Core::SF_BY_PATH), nullptr));
    EXPECT_NE(std::string::npos, TestSupport::ReadFile(presets).find("Name = CPT_STRING:Dusk"));
}

// ---------------------------------------------------------------------------
// events and input

/// A sub-actor of the scene that hears the events passed on to it.
class HookEar : public Axilane::CActor
{
public:
    HookEar() : CActor("Ear", nullptr, "Ear", nullptr) {}
    int RaiseEvent(Core::IEvent* event) override
    {
        heard.push_back(event->GetID());
        return 0;
    }
    std::vector<int> heard;
};

TEST_F(ActorSceneHooksTest, EventsOfIdsOneHundredToOneHundredAndFiveNeverReachAHandler)
{
    HookEar ear;
    scene.ComponentAdd(&ear);
    const std::vector<int> ids = {99, 100, 102, 104, 105, 106};
    for (int id : ids)
        scene.GetBlueprint()->AddEventHandler("On" + std::to_string(id), TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN,
                                              nullptr, static_cast<std::int16_t>(id), true);
    for (int id : ids)
    {
        Core::CEvent event;
        event.SetID(id);
        EXPECT_EQ(0, scene.RaiseEvent(&event));
    }
    scene.ComponentRemove(&ear);
    EXPECT_EQ((std::vector<int>{99, 106}), ear.heard);
}

/// A screen of the flow states that notes the keys and mouse events it gets.
class HookInputScreen : public Ashgrave::IGameScreen
{
public:
    explicit HookInputScreen(std::vector<std::string>& theHeard) : heard(theHeard) {}
    void OnKeyEvent(const Ashgrave::SKeyEvent& event) override
    {
        heard.push_back("key " + std::to_string(event.code) + " " + std::to_string(event.state));
    }
    void OnMouseEvent(const Ashgrave::SMouseEvent& event) override
    {
        heard.push_back("mouse " + std::to_string(event.type) + " " + std::to_string(int(event.values[0])));
    }
    std::vector<std::string>& heard;
};

class HookKeyInfo : public TorvaneApi::IControlExecutionInfo
{
public:
    int GetState() override { return 2; }
    unsigned int GetModifiers() override { return 0; }
    void* GetData() override { return &code; }
    unsigned int GetTime() override { return 10; }
    std::uint8_t code = 57;
};

class HookMouseInfo : public TorvaneApi::IControlExecutionInfo, public TorvaneApi::IMouseControlStructure
{
public:
    int GetState() override { return 1; }
    unsigned int GetModifiers() override { return 0; }
    void* GetData() override { return static_cast<TorvaneApi::IMouseControlStructure*>(this); }
    unsigned int GetTime() override { return 20; }
    int GetType() override { return 7; }
    float* GetValues() override { return values; }
    float values[3] = {4.0f, -2.0f, 0.0f};
};

TEST_F(ActorSceneHooksTest, InputReachesTheFlowStatesOnlyInsideTheEditor)
{
    Ashgrave::CGameStates& states = manager.GetGameStates();
    ASSERT_TRUE(states.InitilizeStates(nullptr));
    std::vector<std::string> heard;
    ASSERT_TRUE(states.SetScreen("Inventory", std::make_unique<HookInputScreen>(heard)));
    ASSERT_TRUE(states.MoveToState("Inventory"));
    HookKeyInfo key;
    HookMouseInfo mouse;

    scene.HandleKeyboardInput(&key);
    scene.HandleMouseInput(&mouse);
    EXPECT_TRUE(heard.empty());

    manager.SetEditorMode(true);
    scene.HandleKeyboardInput(&key);
    scene.HandleMouseInput(&mouse);
    manager.SetEditorMode(false);
    EXPECT_EQ((std::vector<std::string>{"key 57 2", "mouse 7 4"}), heard);
}

// ---------------------------------------------------------------------------
// collisions

class HookMaterial : public CStubPhysicsMaterial
{
public:
    explicit HookMaterial(float theId) : id(theId) {}
    float GetID() override { return id; }
    float id;
};

class HookShape : public CStubStaticShape
{
public:
    explicit HookShape(HookMaterial* theMaterial) : material(theMaterial) {}
    TorvaneApi::IPhysicsMaterial* GetMaterial() override { return material; }
    HookMaterial* material;
};

TEST_F(ActorSceneHooksTest, MaterialFiveNeverMeetsTenOrElevenInEitherOrder)
{
    HookMaterial five(5.0f), ten(10.0f), eleven(11.0f), other(4.0f);
    HookShape fiveShape(&five), tenShape(&ten), elevenShape(&eleven), otherShape(&other), bare(nullptr);
    struct SCase
    {
        Core::CBase* first;
        Core::CBase* second;
        bool collide;
    };
    const SCase cases[] = {{&fiveShape, &elevenShape, false}, {&elevenShape, &fiveShape, false},
                           {&fiveShape, &tenShape, false},    {&tenShape, &fiveShape, false},
                           {&tenShape, &elevenShape, true},   {&fiveShape, &fiveShape, true},
                           {&fiveShape, &otherShape, true},   {&fiveShape, &bare, true},
                           {nullptr, &elevenShape, true},     {&scene, &fiveShape, true}};
    Ashgrave::CAshgravePhysicsGeneralCollider collider;
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(std::to_string(&each - cases));
        EXPECT_EQ(each.collide, scene.AllowCollision(nullptr, each.first, each.second));
        // The game's collider asks the current scene.
        EXPECT_EQ(each.collide, collider.OnGeneralCollision(each.first, each.second, nullptr));
    }
    // Between scenes nothing is refused.
    manager.SetEditorMode(true);
    manager.OnSceneUnloaded(std::string());
    manager.SetEditorMode(false);
    ASSERT_EQ(nullptr, manager.GetCurrentScene());
    EXPECT_TRUE(collider.OnGeneralCollision(&fiveShape, &elevenShape, nullptr));
}

// ---------------------------------------------------------------------------
// the paused frame and the readers

TEST_F(ActorSceneHooksTest, ThePausedFrameReachesTheMusic)
{
    scene.PausedUpdate(16);
    scene.PausedUpdate(16);
    // Without a sound module the music says so once.
    EXPECT_EQ(1, LogLines(Core::LMT_INFO, "no sound module"));
}

TEST_F(ActorSceneHooksTest, TheSettingReadersFollowTheGamesSettings)
{
    struct SCase
    {
        const char* property;
        std::function<bool()> read;
    };
    Ashgrave::CSettingsManager& settings = manager.GetSettings();
    const SCase cases[] = {
        {"Use_vegetation", [&] { return scene.UsesVegetation(); }},
        {"MainCharacter_lantern_shadow", [&] { return scene.MainCharacterLanternShadow(); }},
        {"Teammate_lantern_shadow", [&] { return scene.TeammateLanternShadow(); }},
        {"NPC_lantern_shadow", [&] { return scene.NPCLanternShadow(); }},
        {"Additional_animations", [&] { return scene.UsesAdditionalAnimations(); }},
        {"Use_decorative_vegetation", [&] { return settings.GetUseDecorativeVegetation(); }},
        {"Other_lights_shadow", [&] { return settings.GetOtherLightsShadow(); }},
        {"Post_process_bloom", [&] { return settings.GetPostProcessBloom(); }},
        {"Post_process_distortion", [&] { return settings.GetPostProcessDistortion(); }}};
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(each.property);
        const std::string before = settings.GetPropertyValue(each.property);
        settings.SetPropertyValue(each.property, "True");
        EXPECT_TRUE(each.read());
        settings.SetPropertyValue(each.property, "False");
        EXPECT_FALSE(each.read());
        settings.SetPropertyValue(each.property, before);
    }
    const std::string lights = settings.GetPropertyValue("Nolights_affecting_materials");
    settings.SetPropertyValue("Nolights_affecting_materials", "7");
    EXPECT_EQ(7, settings.GetNolightsAffectingMaterials());
    settings.SetPropertyValue("Nolights_affecting_materials", lights);

    EXPECT_EQ("Default", manager.GetDetailProfile());
    manager.SetProfile("Highest");
    EXPECT_EQ("Highest", manager.GetDetailProfile());

    Core::CPropertiesCollection entrance;
    entrance.AddProperty("PlayerPos_X")->SetValue("3.5");
    entrance.AddProperty("PlayerPos_Z")->SetValue("-2");
    EXPECT_EQ(CVector3(3.5f, 0.0f, -2.0f), CActorScene::PlayerPositionOffset(entrance));
}

}
