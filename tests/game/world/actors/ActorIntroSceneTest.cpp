// The intro scene actor behind the main menu: its frame in steps with the
// listener at the camera, its paused update, its staging of the scene from
// the camera "Camera0" with the intro overlay, and its release once.

#include "game/world/actors/ActorIntroScene.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameGraphicsFakes.h"
#include "tests/game/support/SceneGraphicsFakes.h"
#include "tests/support/graphics/StubAnimationsCollection.h"
#include "tests/support/sound/StubSoundInterface.h"

#include <Core/CoreProperty.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CActorIntroScene;
using TorvaneMath::CVector3;
using namespace SceneGraphicsFakes;

/// A mode that notes the steps it is given.
class CStepsMode : public Ashgrave::CGameMode
{
public:
    // Type 5 is also what the scene reports for the mode named "Intro" after Populate. The vector
    // is held by reference, so entries show up in the test's own list and the test may clear it
    // between updates.
    CStepsMode(Ashgrave::IGameModeScene* owner, std::vector<std::string>& theSteps)
        : CGameMode(5, owner), steps(theSteps)
    {
    }
    // Neither update calls the base, so noting the step is all the mode does. The prefix tells the
    // paths apart: "mode 40" came through Update, "paused 40" through PausedUpdate.
    void Update(int milliseconds) override { steps.push_back("mode " + std::to_string(milliseconds)); }
    void PausedUpdate(int milliseconds) override { steps.push_back("paused " + std::to_string(milliseconds)); }

    std::vector<std::string>& steps;
};

/// The intro scene with its mode in reach.
class CTestIntroScene : public CActorIntroScene
{
public:
    CTestIntroScene() : CActorIntroScene("Scene", nullptr, "IntroScene", nullptr) {}
    // Puts the mode straight into the scene in place of any earlier one, so a test can run frames
    // without calling Populate.
    void UseStepsMode(std::vector<std::string>& steps) { GameMode = std::make_unique<CStepsMode>(this, steps); }
};

/// A listener that notes where it is put.
class CFollowingListener : public GameGraphicsFakes::CStubSoundListener
{
public:
    // The count is kept beside the position because the camera stands still during a frame: the
    // position alone could not tell one placing from three.
    void SetPosition(const CVector3& at) override
    {
        ++placed;
        position = at;
    }
    void SetDirection(const CVector3& facing) override { direction = facing; }

    int placed = 0;
    CVector3 position;
    CVector3 direction;
};

/// The sound module of the listener; it is held while the listener moves.
class CListenerSound : public CStubSoundInterface
{
public:
    void EnterContext() override { ++depth; }
    void LeaveContext() override { --depth; }
    // The flag latches: once the listener is fetched at depth 0, later fetches inside the context
    // do not clear it. One check after many frames therefore covers them all.
    TorvaneApi::ISoundListener* ListenerGet() override
    {
        outside = outside || depth <= 0;
        return &listener;
    }
    void SourceRemove(TorvaneApi::ISoundSource*) override {}
    void BufferRemove(TorvaneApi::ISoundBuffer*) override {}
    void SoundStreamRemove(TorvaneApi::ISoundStream*) override {}
    void FilterRemove(TorvaneApi::ISoundFilter*) override {}
    void EffectRemove(TorvaneApi::ISoundEffect*) override {}
    void EffectSlotRemove(TorvaneApi::ISoundEffectSlot*) override {}
    void ResourceRemove(TorvaneApi::ISoundResource*) override {}

    CFollowingListener listener;
    int depth = 0;
    bool outside = false;
};

/// The animations of the staged character.
class CResumedAnimations : public CStubAnimationsCollection
{
public:
    void Resume() override { ++resumed; }
    int resumed = 0;
};

class CAnimatedInstance : public CStubBareMeshInstance
{
public:
    TorvaneApi::IAnimationsCollection* GetAnimationsCollection() override { return &animations; }
    CResumedAnimations animations;
};

/// GPU parameters keeping the colour given to a name.
class CColourParameters : public GameGraphicsFakes::CStubGpuParameters
{
public:
    using GameGraphicsFakes::CStubGpuParameters::SetNamedConstant;
    // Appends instead of overwriting, so a colour set twice under one name leaves two entries and
    // fails a check for exactly one.
    void SetNamedConstant(const std::string& name, const TorvaneApi::CColourValue& colour) override
    {
        colours.emplace_back(name, colour);
    }
    std::vector<std::pair<std::string, TorvaneApi::CColourValue>> colours;
};

class CFragmentPass : public ResourceStubs::CStubPass
{
public:
    // Must say yes, so that code which asks before using a fragment program goes on to the
    // recording parameters.
    bool HasFragmentProgram() override { return true; }
    TorvaneApi::IGPUProgramParameters* GetFragmentProgramParameters() override { return &parameters; }
    CColourParameters parameters;
};

class COnePassTechnique : public ResourceStubs::CStubTechnique
{
public:
    using ResourceStubs::CStubTechnique::GetPass;
    TorvaneApi::IPass* GetPass(unsigned short index) override { return index == 0 ? &pass : nullptr; }
    unsigned short GetNumPasses() override { return 1; }
    CFragmentPass pass;
};

// Technique 0 and its pass 0 are held by value, and any other index gives null. A test can thus
// read what the scene wrote through paint.technique.pass.parameters.
class COneTechniqueMaterial : public ResourceStubs::CStubMaterial
{
public:
    using ResourceStubs::CStubMaterial::GetTechnique;
    TorvaneApi::ITechnique* GetTechnique(unsigned short index) override { return index == 0 ? &technique : nullptr; }
    unsigned short GetNumTechniques() override { return 1; }
    COnePassTechnique technique;
};

/// The intro's faces: the graphics with "Camera0", the sound, outside the
/// editor unless a test says otherwise.
class ActorIntroSceneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        apis.graphics = &graphics;
        apis.sound = &sound;
        graphics.hasStagedCamera = true;
        graphics.animated["CharacterMeshInstance"] = &character;
    }

    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    // Has to be declared before graphics, which is built with a reference to it. In the same way
    // apis comes after graphics and sound, so it is destroyed before the objects it points to.
    CCalls calls;
    CRecordedGraphics graphics{calls};
    CListenerSound sound;
    CAnimatedInstance character;
    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedPlace place;
    GameFaceFakes::CHandedSettings options;
    GameFaceFakes::CHandedScene current;
};

TEST_F(ActorIntroSceneTest, AFrameIsCutToATenthOfASecondInStepsAndTheListenerFollowsTheCameraEachStep)
{
    struct SCase
    {
        int elapsed;
        int step;
        std::vector<std::string> steps;
    };
    // A frame is min(elapsed, 100) ms, and the last step takes the remainder: 90 ms in steps of
    // 150 is a single step of 90, 80 ms in steps of 40 is two steps with no empty third, and 0 ms
    // gives no step at all.
    const SCase cases[] = {
        {250, 40, {"mode 40", "mode 40", "mode 20"}},   // the 250 ms are cut to 100 first
        {100, 100, {"mode 100"}},
        {90, 150, {"mode 90"}},
        {80, 40, {"mode 40", "mode 40"}},
        {0, 40, {}},
    };
    for (const SCase& one : cases)
    {
        SCOPED_TRACE(std::to_string(one.elapsed) + " ms in steps of " + std::to_string(one.step));
        CTestIntroScene scene;
        std::vector<std::string> steps;
        scene.UseStepsMode(steps);
        scene.SetUpdateStep(one.step);
        graphics.camera.position = CVector3(1.0f, 2.0f, 3.0f);
        graphics.camera.direction = CVector3(0.0f, 0.0f, -1.0f);
        // The listener belongs to the fixture and outlives each scene, so its count has to start
        // from 0 for every case.
        sound.listener.placed = 0;
        // Update passes no steps on while the scene is disabled, as the end of this loop checks,
        // so the scene is enabled first.
        scene.Enable();
        scene.Update(one.elapsed);
        EXPECT_EQ(one.steps, steps);
        EXPECT_EQ(static_cast<int>(one.steps.size()), sound.listener.placed);
        // Without a step the listener is not placed and still holds the values of the case before,
        // so comparing them would prove nothing.
        if (!one.steps.empty())
        {
            EXPECT_EQ(CVector3(1.0f, 2.0f, 3.0f), sound.listener.position);
            EXPECT_EQ(CVector3(0.0f, 0.0f, -1.0f), sound.listener.direction);
        }
        // Disabled, the intro stands still.
        steps.clear();
        scene.Disable();
        scene.Update(one.elapsed);
        EXPECT_TRUE(steps.empty());
    }
    EXPECT_FALSE(sound.outside);
    EXPECT_EQ(0, Count("(outside the graphics context)"));
}

TEST_F(ActorIntroSceneTest, ThePausedUpdateGoesOnWithTheModeAndKeepsTheCharacterMoving)
{
    CTestIntroScene scene;
    std::vector<std::string> steps;
    scene.UseStepsMode(steps);
    // Works without Enable having been called, and hands the 250 ms over whole where Update would
    // cut them to 100.
    scene.PausedUpdate(250);
    EXPECT_EQ(std::vector<std::string>{"paused 250"}, steps) << "the paused update is not cut";
    EXPECT_EQ(1, character.animations.resumed);
    // Takes the character out of the lookup. The next call has to cope with the missing instance,
    // and the count stays at 1.
    graphics.animated.clear();
    scene.PausedUpdate(40);
    EXPECT_EQ(1, character.animations.resumed) << "a scene without the character skips it";
    EXPECT_EQ(0, Count("(outside the graphics context)"));
}

TEST_F(ActorIntroSceneTest, PopulateStagesTheSceneFromCamera0WithTheIntroOverlay)
{
    // Only bloom is switched on here, so the Distortion compositor must not appear among the
    // calls.
    options.settings.SetPropertyValue("Post_process_bloom", "True");
    CRecordedInstance first(calls, "FirstCar", "car_racer.mesh");
    CRecordedInstance second(calls, "SecondCar", "car_racer.mesh");
    CRecordedInstance sport(calls, "Sport", "car_3_sport.mesh");   // the game's cars, not the intro's
    CRecordedInstance tank(calls, "Tank", "tank.mesh");
    CRecordedInstance crate(calls, "Crate", "crate_wood.mesh");
    // The name ties the tank to the paint registered under "TankPaint" below, which is where the
    // ambient colour has to arrive.
    tank.subs[0].material = "TankPaint";
    graphics.instances = {&first, &second, &sport, &tank, &crate};
    COneTechniqueMaterial paint;
    graphics.named["TankPaint"] = &paint;
    graphics.ambient = TorvaneApi::CColourValue(0.25f, 0.5f, 0.75f, 1.0f);
    // The call log writes camera positions in hundredths, so this point appears there as "Camera
    // at 500 600 700".
    graphics.staged.position = CVector3(5.0f, 6.0f, 7.0f);
    graphics.staged.direction = CVector3(0.0f, -1.0f, 0.0f);
    // The graphics fake holds bare pointers to the instances and the paint above. The scene is
    // declared after them and so is destroyed first, while they still exist.
    CTestIntroScene scene;
    // The mode and the preset have to be in place before Populate, which makes the mode from this
    // property and offers the saved preset as the only option of DayNightPreset.
    scene.SetPropertyValue("Game_mode", "Intro");
    scene.SaveDayNightPreset("Menu");
    // A fixed seed makes whatever Populate draws from std::rand repeat from run to run, so the
    // comparison of the two cars' colours cannot fail by chance now and then.
    std::srand(7);

    scene.Populate();

    EXPECT_EQ(1, Count("Compositor Bloom"));
    EXPECT_EQ(0, Count("Compositor Distortion"));
    EXPECT_EQ(1, Count("Hide Weapon/CrossHairOverlay"));
    EXPECT_EQ(1, Count("Show Dedaro/Intro"));
    // Each of the intro's cars its own paint, alpha 1, on the six parameters.
    for (CRecordedInstance* car : {&first, &second})
    {
        EXPECT_EQ((std::vector<short>{0, 1, 2, 3, 4, 5}), car->subs[0].parameters);
        EXPECT_EQ(1.0f, car->subs[0].colour.t);
    }
    const TorvaneMath::CVector4& one = first.subs[0].colour;
    const TorvaneMath::CVector4& other = second.subs[0].colour;
    // One differing channel is enough. Alpha is left out because it must be 1 on both cars.
    EXPECT_FALSE(one.x == other.x && one.y == other.y && one.z == other.z);
    EXPECT_TRUE(sport.subs[0].parameters.empty());
    // The props of the day/night's colour take the ambient light.
    ASSERT_EQ(1u, paint.technique.pass.parameters.colours.size());
    EXPECT_EQ("FresnelColour", paint.technique.pass.parameters.colours[0].first);
    EXPECT_EQ(0.5f, paint.technique.pass.parameters.colours[0].second.g);
    // The mode, the day and night with the weather, the presets.
    ASSERT_NE(nullptr, scene.GetGameMode());
    EXPECT_EQ(5, scene.GetGameModeType());
    EXPECT_EQ(1, scene.GetDayNightCycle().GetWeatherApplications());
    ASSERT_EQ(1, scene.GetProperty("DayNightPreset")->GetOptionsSize());
    EXPECT_EQ("Menu", scene.GetProperty("DayNightPreset")->GetOption(0));
    EXPECT_EQ(CVector3(), scene.GetPlayerStartPosition()) << "no player, no start";
    // The camera's last move puts it where "Camera0" stands, after the mode's own placing.
    EXPECT_EQ("Camera at 500 600 700", calls.back());
    EXPECT_EQ(CVector3(0.0f, -1.0f, 0.0f), graphics.camera.direction);
    EXPECT_EQ(0, Count("(outside the graphics context)"));
}

TEST_F(ActorIntroSceneTest, PopulateWithoutCamera0OrTheIntroOverlayStagesTheRest)
{
    graphics.hasStagedCamera = false;
    CTestIntroScene scene;
    scene.SetPropertyValue("Game_mode", "Intro");
    // Under another name the overlay is not found as "Dedaro/Intro". Populate has to pass over it,
    // and over the missing camera, and still make the mode and apply the weather once.
    graphics.intro.name = "Dedaro/Gone";   // the project lacks the intro overlay
    scene.Populate();
    EXPECT_NE(nullptr, scene.GetGameMode());
    EXPECT_EQ(1, scene.GetDayNightCycle().GetWeatherApplications());
    EXPECT_EQ(0, Count("Show Dedaro/Intro"));
}

TEST_F(ActorIntroSceneTest, ReleaseUndoesTheStagingOnceAndParksTheCameraOutsideTheEditor)
{
    for (bool editor : {false, true})
    {
        SCOPED_TRACE(editor ? "inside the editor" : "in play");
        place.editor = editor;
        calls.clear();
        CTestIntroScene scene;
        scene.SetPropertyValue("Game_mode", "Intro");
        scene.Populate();
        // Drops what Populate noted, so that the list compared below holds the calls of the
        // release alone.
        calls.clear();
        scene.Release();
        EXPECT_TRUE(scene.IsReleased());
        EXPECT_EQ(nullptr, scene.GetGameMode());
        // The paged trees go with the release, their loader first.
        CCalls expected = {"Hide Dedaro/LowHealth", "PageLoaderRemove TreeLoader", "PagedGeometryRemove Trees",
                           "Hide Dedaro/Intro"};
        // The log's hundredths make this a height of 10000. Inside the editor the camera stays
        // where it is, and the list ends with the intro overlay.
        if (!editor)
            expected.push_back("Camera at 0 1000000 0");
        // Comparing whole lists also fixes the order and fails on an extra call: the low health
        // overlay goes first, the tree loader before the trees it serves, and the camera moves
        // last.
        EXPECT_EQ(expected, calls);

        calls.clear();
        scene.Release();
        EXPECT_TRUE(calls.empty()) << "a second release changes nothing";
    }
}

}
