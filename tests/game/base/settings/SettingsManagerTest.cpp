// The settings: their initial values and properties, what each setter
// changes in the engine and the scene, and main.ini read and written back.

#include "game/base/settings/SettingsManager.h"
#include "game/base/settings/SettingsScene.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameGraphicsFakes.h"
#include "tests/support/BuildTree.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

#include <Core/INIReader.h>
#include <Core/Log.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CSettingsManager;
using Ashgrave::EVolumeChannel;
// Both the scene recorder and the graphics and sound logs are compared with lists of this type. A
// whole-list comparison checks the number and order of the calls as well as their names, so an
// extra or swapped engine call fails a test.
typedef std::vector<std::string> SettingsCalls;

/// The running scene's steps, recorded by name.
class CRecordingSettingsScene : public Ashgrave::ISettingsScene
{
public:
    void ApplyDecalShadowSetting() override { calls.push_back("Decals"); }
    void ApplyPostProcessSettings() override { calls.push_back("PostProcess"); }
    void ApplyLightSettings() override { calls.push_back("Lights"); }
    void ApplyShadowSettings() override { calls.push_back("Shadows"); }
    void ApplyAnimationSettings() override { calls.push_back("Animations"); }
    void ApplyMusicVolumes() override { calls.push_back("Music"); }
    void ApplyGameModeVolumes() override { calls.push_back("GameMode"); }

    // Grows by one name for each step and is not emptied by the recorder. A test that wants to
    // look at a later group of setters clears it first.
    SettingsCalls calls;
};

/// A settings manager of its own handed a project folder, a log, graphics,
/// sound and a difficulty to set of the test's own.
class SettingsManagerTest : public TestSupport::TempFolderTest
{
protected:
    // The base class goes first because folder is copied into place right after it. The screen
    // size query is fixed at 1920 by 1080, so a resolution of "Default" reads the same on every
    // machine instead of depending on the display the tests run on.
    void SetUp() override
    {
        TempFolderTest::SetUp();
        place.folder = folder;
        apis.graphics = &graphics;
        apis.sound = &sound;
        settings.SetScreenSizeQuery([](int& width, int& height) {
            width = 1920;
            height = 1080;
            return true;
        });
    }
    // Properties are the text side of the options: on and off options hold "True" or "False", and
    // counts hold digits. The tests therefore compare strings here, even for numbers.
    std::string Property(const std::string& name) { return settings.GetPropertyValue(name); }
    // Reads the spelling with a capital M. Where file names are case-sensitive this is a different
    // file from "main.ini", and the manager is tested with both spellings. A test that writes the
    // lower-case name has to read that name back itself.
    std::string MainIni() const { return TestSupport::ReadFile(folder + "/Main.ini"); }

    // The declaration order matters. handedLog takes the address of log, so log stands above it,
    // and settings comes last, so it is built after the fakes and destroyed before them.
    TestSupport::CMemoryLog log;
    GameGraphicsFakes::CGraphics graphics;
    GameGraphicsFakes::CSound sound;
    GameFaceFakes::CHandedLog handedLog{&log};
    GameFaceFakes::CHandedPlace place;
    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedDifficulty difficulty;
    CSettingsManager settings;
};

// Uses a manager of its own rather than the fixture's, so what is checked are the values from
// construction, without the screen size query that SetUp hands over.
TEST_F(SettingsManagerTest, StartsWithItsInitialOptionsAndProperties)
{
    CSettingsManager fresh;
    EXPECT_EQ("High", fresh.GetProfile());
    EXPECT_EQ("Normal", fresh.GetDifficulty());
    EXPECT_EQ("Off", fresh.GetHardcore());
    EXPECT_EQ(50, fresh.GetMouseSensitivity());
    EXPECT_EQ(70, fresh.GetSepiaPercent());
    EXPECT_EQ("1600 x 900", fresh.GetResolution());
    EXPECT_EQ("On", fresh.GetFullscreen());
    // The five percents are compared as one vector in the order overall, music, background,
    // effects, dialog. A failure then prints all of them together, and two swapped defaults show
    // up at once.
    EXPECT_EQ((std::vector<int>{80, 50, 50, 60, 65}),
              (std::vector<int>{fresh.GetVolumeOverall(), fresh.GetVolumeMusic(), fresh.GetVolumeBackground(),
                                fresh.GetVolumeFX(), fresh.GetVolumeDialog()}));
    EXPECT_EQ("Generic Software", fresh.GetSoundDriver());
    // The factors start at full volume, not at the initial percents.
    for (EVolumeChannel channel : {EVolumeChannel::Overall, EVolumeChannel::Music, EVolumeChannel::Background,
                                   EVolumeChannel::Effects, EVolumeChannel::Dialog})
        EXPECT_FLOAT_EQ(1.0f, fresh.GetVolumeFactor(channel)) << static_cast<int>(channel);
    // Unlike the volume factors, the mouse factor does agree with its percent from the start: 50 /
    // 100 = 0.5.
    EXPECT_FLOAT_EQ(0.5f, fresh.GetMouseFactor());

    // Asserted rather than expected, because the next lines dereference the properties at index 0
    // and 27, the first and the last of 28. Adding a property means changing this count, and the
    // last index if it goes at the end.
    ASSERT_EQ(28, fresh.GetNumProperties());
    EXPECT_EQ("Profile", fresh.GetProperty(0)->GetName());
    EXPECT_EQ("Additional_animations", fresh.GetProperty(27)->GetName());
    const std::pair<const char*, const char*> initial[] = {
        {"Use_decorative_vegetation", "True"}, {"Shadowed_decals", "False"}, {"Teammate_ragdoll_interaction", "False"},
        {"Nolights_affecting_materials", "2"}, {"Muzzle_flash_light", "True"}, {"Muzzle_flash_light_shadow", "False"},
        {"Post_process_bloom", "False"},       {"Other_lights_shadow", "True"}, {"Profile", ""}};
    for (const auto& property : initial)
        EXPECT_EQ(property.second, fresh.GetPropertyValue(property.first)) << property.first;
    EXPECT_TRUE(fresh.GetLightShadows());
    // Building the options touches no engine interface.
    EXPECT_TRUE(graphics.log.calls.empty());
}

// GetNextIniSection is static and gives the section that follows the one passed in. Starting from
// "engine" and feeding each answer back in must visit six sections in this order and then end the
// loop. "script" has no successor and is not part of the walk, which is why saving leaves a
// [script] section alone.
TEST_F(SettingsManagerTest, TheWalkAndTheShadowTechniqueNames)
{
    std::vector<std::string> walk;
    for (std::string section = "engine"; !section.empty(); section = CSettingsManager::GetNextIniSection(section))
        walk.push_back(section);
    EXPECT_EQ((std::vector<std::string>{"engine", "graphics", "physics", "logic", "scripting", "sound"}), walk);
    EXPECT_EQ("", CSettingsManager::GetNextIniSection("script"));

    // The last row, 19, directly follows two numbers that have names but has none itself. It shows
    // that an unknown technique falls back to "None", the same text as 0.
    const std::pair<int, const char*> names[] = {{0, "None"},
                                                 {17, "Stencil additive"},
                                                 {18, "Stencil modulative"},
                                                 {33, "Texture additive"},
                                                 {34, "Texture modulative"},
                                                 {37, "Texture additive integrated"},
                                                 {38, "Texture modulative integrated"},
                                                 {19, "None"}};
    for (const auto& name : names)
        EXPECT_EQ(name.second, CSettingsManager::GetShadowTechniqueName(name.first)) << name.first;
}

// Each detail level is a row of a table that writes its values into several properties. The levels
// are applied one after another on the same manager, so every check sees the result of the whole
// sequence and not of the last level alone. Reordering the calls can change the expected values.
TEST_F(SettingsManagerTest, DetailTablesSetTheirPropertiesAndLeaveBlanksAsTheyWere)
{
    settings.SetLightingDetails("High");
    settings.SetLightingDetails("Medium");
    EXPECT_EQ("True", Property("Fireball_light"));
    EXPECT_EQ("False", Property("Muzzle_flash_light"));
    EXPECT_EQ("3", Property("Nolights_affecting_materials"));
    settings.SetLightingDetails("Low");
    EXPECT_EQ("False", Property("Fireball_light"));
    EXPECT_EQ("True", Property("Muzzle_flash_light"));

    // All the shadow properties that "None" has to leave at "False". They are checked after
    // Medium, Low and None have run in turn, so a property an earlier level switched on must have
    // been switched off again.
    const char* shadows[] = {"MainCharacter_lantern_shadow", "Teammate_lantern_shadow", "NPC_lantern_shadow",
                             "Other_lights_shadow",          "Flare_light_shadow",      "Lighting_light_shadow",
                             "Muzzle_flash_light_shadow"};
    settings.SetShadowingDetails("Medium");
    EXPECT_EQ("True", Property("Teammate_lantern_shadow"));
    EXPECT_EQ("False", Property("NPC_lantern_shadow"));
    settings.SetShadowingDetails("Low");
    settings.SetShadowingDetails("None");
    for (const char* name : shadows)
        EXPECT_EQ("False", Property(name)) << name;
    EXPECT_FALSE(settings.GetLightShadows());
    // One technique call for each of the three SetShadowingDetails calls: Medium and Low both
    // choose the additive stencil technique, None switches shadows off. The lighting levels set
    // before them add nothing to the graphics log.
    EXPECT_EQ((SettingsCalls{"Shadows Technique Stencil additive", "Shadows Technique Stencil additive",
                     "Shadows Technique None"}),
              graphics.log.calls);

    settings.SetRagdollInteraction("Medium");
    EXPECT_EQ("True", Property("MainCharacter_ragdoll_interaction"));
    EXPECT_EQ("False", Property("Dedaro_ragdoll_interaction"));
    settings.SetRagdollInteraction("High");
    EXPECT_EQ("True", Property("Teammate_ragdoll_interaction"));

    // Other texts are stored and set nothing.
    graphics.log.calls.clear();
    // "low" differs from "Low" in its first letter alone and is still no known level.
    // Dedaro_ragdoll_interaction, "False" after Medium, therefore keeps the "True" it got from
    // High.
    settings.SetShadowingDetails("Ultra");
    settings.SetRagdollInteraction("low");
    EXPECT_EQ("Ultra", settings.GetShadowingDetails());
    EXPECT_EQ("True", Property("Dedaro_ragdoll_interaction"));
    EXPECT_TRUE(graphics.log.calls.empty());
}

// The comparison is exact: a different case, a trailing space or "1" all switch the option off.
// Text from elsewhere must be brought to the form "On" before it reaches these setters.
TEST_F(SettingsManagerTest, SwitchesCompareWithOnExactly)
{
    struct SCase
    {
        // Pointers to member functions let one loop drive all four setters. They share a signature
        // that takes the text by value, and a setter with another parameter type does not fit in
        // this table.
        void (CSettingsManager::*set)(std::string);
        const char* property;
    };
    const SCase cases[] = {{&CSettingsManager::SetVegetationAnimation, "Vegatation_animation"},
                           {&CSettingsManager::SetDetailedDecals, "Shadowed_decals"},
                           {&CSettingsManager::SetAdditionalAnimations, "Additional_animations"},
                           {&CSettingsManager::SetRagdolls, "Ragdolls"}};
    for (const SCase& test : cases)
    {
        (settings.*test.set)("On");
        EXPECT_EQ("True", Property(test.property)) << test.property;
        for (const char* off : {"on", "On ", "Off", "1", ""})
        {
            (settings.*test.set)(off);
            EXPECT_EQ("False", Property(test.property)) << test.property << " " << off;
        }
    }
}

TEST_F(SettingsManagerTest, SepiaGoesToTheOldMovieMaterialBetweenTheCompositorOffAndOn)
{
    struct SCase
    {
        int percent;
        const char* factor;
    };
    const SCase cases[] = {{35, "0.350000"}, {250, "1.000000"}, {100, "1.000000"}, {-20, "-0.200000"}};
    for (const SCase& test : cases)
    {
        graphics.log.calls.clear();
        settings.SetSepiaPercent(test.percent);
        EXPECT_EQ(test.percent, settings.GetSepiaPercent());
        EXPECT_EQ((SettingsCalls{"CompositorEnable OldMovie off", std::string("SetNamedConstant sepiaPercent ") + test.factor,
                         "CompositorEnable OldMovie on"}),
                  graphics.log.calls)
            << test.percent;
    }
    EXPECT_TRUE(log.Lines().empty());
}

// With either the material or the compositor missing, no engine call is made at all, not even the
// half that would be possible. Both are thus looked up before the compositor is switched off. The
// log is not cleared in between, so the line count goes from one to two.
TEST_F(SettingsManagerTest, AMissingMaterialOrCompositorKeepsTheValueWithAWarning)
{
    graphics.hasMaterial = false;
    settings.SetSepiaPercent(40);
    EXPECT_EQ(40, settings.GetSepiaPercent());
    EXPECT_TRUE(graphics.log.calls.empty());
    ASSERT_EQ(1u, log.Lines().size());
    EXPECT_EQ(Core::LMT_WARNING, log.Lines()[0].second);

    graphics.hasMaterial = true;
    graphics.hasCompositor = false;
    settings.SetSepiaPercent(45);
    EXPECT_TRUE(graphics.log.calls.empty());
    ASSERT_EQ(2u, log.Lines().size());
    EXPECT_EQ(Core::LMT_WARNING, log.Lines()[1].second);
}

// "Low" sets the filtering alone and leaves the anisotropy as it was, while "Medium" and "High"
// share a filtering and differ in anisotropy, 2 against 16. A text outside the three levels makes
// no call.
TEST_F(SettingsManagerTest, TextureDetailsSetTheDefaultFiltering)
{
    struct SCase
    {
        const char* value;
        SettingsCalls calls;
    };
    const SCase cases[] = {
        {"Low", {"MaterialSetDefaultTextureFiltering 2"}},
        {"Medium", {"MaterialSetDefaultTextureFiltering 3", "MaterialSetDefaultAnisotropy 2"}},
        {"High", {"MaterialSetDefaultTextureFiltering 3", "MaterialSetDefaultAnisotropy 16"}},
        {"Best", {}},
    };
    for (const SCase& test : cases)
    {
        graphics.log.calls.clear();
        settings.SetTextureDetails(test.value);
        EXPECT_EQ(test.calls, graphics.log.calls) << test.value;
    }
}

// The material scheme is the name of the profile, so it follows SetLOD: a single detail changed by
// hand turns the profile from "High" into "Custom", and the next ApplyCameraSettings passes that
// on. SetLOD makes no engine call itself, so the camera sees the new scheme only when the settings
// are applied again.
TEST_F(SettingsManagerTest, CameraSettingsAndTheGameEnd)
{
    settings.ApplyCameraSettings();
    settings.SetLOD("Low");
    EXPECT_EQ("Custom", settings.GetProfile());
    settings.ApplyCameraSettings();
    settings.OnGameEnded();
    EXPECT_EQ((SettingsCalls{"SetNearClipDistance 1.000000", "SetFarClipDistance 50.000000", "SetMaterialScheme High",
                     "SetNearClipDistance 1.000000", "SetFarClipDistance 50.000000", "SetMaterialScheme Custom",
                     "ShadowsSetTechnique 0"}),
              graphics.log.calls);

    graphics.log.calls.clear();
    settings.SetProfile("Default");
    EXPECT_EQ("Default", Property("Profile"));
    // Without a camera nothing is applied, the material scheme included, and one line is logged.
    // The count of one also shows that the earlier steps of this test logged nothing.
    graphics.hasCamera = false;
    settings.ApplyCameraSettings();
    EXPECT_TRUE(graphics.log.calls.empty());
    EXPECT_EQ(1u, log.Lines().size());
}

// A factor is percent / 100, so 40 becomes 0.4. The overall volume goes to the listener as its
// gain, and the other channels reach the sounds through the scene's two volume steps.
TEST_F(SettingsManagerTest, VolumesSetTheirFactorsTheListenerAndTheScene)
{
    CRecordingSettingsScene scene;
    settings.SetScene(&scene);
    settings.SetVolumeOverall(40);
    settings.SetVolumeMusic(30);
    settings.SetVolumeBackground(20);
    settings.SetVolumeFX(10);
    settings.SetVolumeDialog(0);
    const std::pair<EVolumeChannel, float> factors[] = {{EVolumeChannel::Overall, 0.4f},
                                                        {EVolumeChannel::Music, 0.3f},
                                                        {EVolumeChannel::Background, 0.2f},
                                                        {EVolumeChannel::Effects, 0.1f},
                                                        {EVolumeChannel::Dialog, 0.0f}};
    for (const auto& factor : factors)
        EXPECT_FLOAT_EQ(factor.second, settings.GetVolumeFactor(factor.first)) << static_cast<int>(factor.first);
    EXPECT_FLOAT_EQ(0.3f, settings.GetVolumeFactor(EVolumeChannel::Music));
    // Five volume setters ran but the listener was called once, for the overall volume. Each
    // setter does run both scene steps, music before game mode, which makes 5 x 2 = 10 scene
    // calls.
    EXPECT_EQ(SettingsCalls{"SetGain 0.400000"}, sound.log.calls);
    EXPECT_EQ(10u, scene.calls.size());
    EXPECT_EQ((SettingsCalls{"Music", "GameMode"}), SettingsCalls(scene.calls.begin(), scene.calls.begin() + 2));

    settings.SetMouseSensitivity(75);
    EXPECT_FLOAT_EQ(0.75f, settings.GetMouseFactor());
    settings.SetDifficulty("Hard");
    EXPECT_EQ("Hard", difficulty.difficulty);

    // From here each setter must run exactly one scene step, in the order of the calls. The volume
    // and difficulty calls above have to be cleared away for the list to match.
    scene.calls.clear();
    settings.SetDetailedDecals("On");
    settings.SetPostProcessEffectsDetails("Low");
    settings.SetLightingDetails("Low");
    settings.SetShadowingDetails("Low");
    settings.SetAdditionalAnimations("On");
    EXPECT_EQ((SettingsCalls{"Decals", "PostProcess", "Lights", "Shadows", "Animations"}), scene.calls);

    // A negative volume from a file never reaches the listener.
    sound.log.calls.clear();
    // The setter stores the percent as passed and logs one line instead of setting the gain. The
    // count of one covers the whole test, so none of the valid volumes before it logged anything.
    settings.SetVolumeOverall(-5);
    EXPECT_EQ(-5, settings.GetVolumeOverall());
    EXPECT_TRUE(sound.log.calls.empty());
    EXPECT_EQ(1u, log.Lines().size());

    // Without a scene the scene steps are skipped; the values still change.
    settings.SetScene(nullptr);
    settings.SetVolumeMusic(90);
    EXPECT_FLOAT_EQ(0.9f, settings.GetVolumeFactor(EVolumeChannel::Music));
}

// A missing interface is treated differently from a missing material, compositor or camera: the
// setters skip the engine part without logging. The options and the properties still change, as
// the percent and the shadow property show.
TEST_F(SettingsManagerTest, WithoutEngineInterfacesTheSettersOnlyStore)
{
    // These are changed after settings was built, and the setters have to see it. They go by what
    // is handed over at the time of the call, not by pointers taken at construction.
    apis.graphics = nullptr;
    apis.sound = nullptr;
    settings.SetSepiaPercent(20);
    settings.SetTextureDetails("Low");
    settings.SetShadowingDetails("Low");
    settings.SetVolumeOverall(10);
    settings.ApplyCameraSettings();
    settings.OnGameEnded();
    EXPECT_EQ(20, settings.GetSepiaPercent());
    EXPECT_EQ("False", Property("Lighting_light_shadow"));
    EXPECT_TRUE(graphics.log.calls.empty());
    EXPECT_TRUE(sound.log.calls.empty());
    EXPECT_TRUE(log.Lines().empty());
}

// Runs the setters that reach the engine and searches each recorded call for the word "outside".
// The depth of 0 at the end checks that entering and leaving balance, which a look at the calls
// alone would not show.
TEST_F(SettingsManagerTest, EveryEngineCallIsMadeInsideItsContext)
{
    settings.SetSepiaPercent(50);
    settings.SetTextureDetails("High");
    settings.SetShadowingDetails("High");
    settings.ApplyCameraSettings();
    settings.OnGameEnded();
    settings.SetVolumeOverall(50);
    for (const std::string& call : graphics.log.calls)
        EXPECT_EQ(std::string::npos, call.find("outside")) << call;
    for (const std::string& call : sound.log.calls)
        EXPECT_EQ(std::string::npos, call.find("outside")) << call;
    EXPECT_EQ(0, graphics.log.depth);
}

TEST_F(SettingsManagerTest, ReadingAppliesEveryKeyOfTheWalkedSections)
{
    CRecordingSettingsScene scene;
    settings.SetScene(&scene);
    // [logic] and [scripting] hold no option, but each needs a key: a section without one would
    // end the walk, and the volumes in [sound] would not be read. The key "VegetatiomAnimation" is
    // spelled as the manager looks it up.
    Write("Main.ini", "[engine]\nDifficulty = Hard\nLOD = Low\nHardcore = On\nMouseSensitivity = 75\n"
                      "IntroRunCount = 3\nSepiaPercent = 35\nStartupScene = /Scenes/Start.scs\n"
                      "[graphics]\nResolution = 1280 x 720 @ 32-bit colour\nFullscreen = 0\nFSAA = Level 2\n"
                      "VegetatiomAnimation = Off\nShadowingDetails = Low\n"
                      "[physics]\nRagdolls = Off\nRagdollInteraction = Low\n[logic]\nKept = 1\n[scripting]\nKept = 1\n"
                      "[sound]\nVolumeOverall = 40\nVolumeMusic = 30\nDriver = OpenAL\n");
    EXPECT_TRUE(settings.ReadMainIni());
    EXPECT_EQ("Hard", settings.GetDifficulty());
    EXPECT_EQ("Hard", difficulty.difficulty);
    EXPECT_EQ("Low", settings.GetLOD());
    EXPECT_EQ("High", settings.GetProfile());   // the level of detail read only stores
    EXPECT_EQ("On", settings.GetHardcore());
    EXPECT_EQ(75, settings.GetMouseSensitivity());
    EXPECT_FLOAT_EQ(0.75f, settings.GetMouseFactor());
    EXPECT_EQ(3, settings.GetIntroRunCount());
    EXPECT_EQ(35, settings.GetSepiaPercent());
    // The colour depth is cut off when reading: "1280 x 720 @ 32-bit colour" is kept as "1280 x
    // 720". Fullscreen is translated too, from "0" in the file to "Off" in the option.
    EXPECT_EQ("1280 x 720", settings.GetResolution());
    EXPECT_EQ("Off", settings.GetFullscreen());
    EXPECT_EQ("Level 2", settings.GetFSAA());
    EXPECT_EQ("False", Property("Vegatation_animation"));
    EXPECT_EQ("False", Property("NPC_lantern_shadow"));
    EXPECT_EQ("False", Property("Ragdolls"));
    EXPECT_EQ("False", Property("MainCharacter_ragdoll_interaction"));
    EXPECT_EQ(40, settings.GetVolumeOverall());
    EXPECT_FLOAT_EQ(0.3f, settings.GetVolumeFactor(EVolumeChannel::Music));
    EXPECT_EQ("OpenAL", settings.GetSoundDriver());
    // Searched for rather than compared as a whole list, because other keys of the file, such as
    // the shadow details, record graphics calls as well. The sound log can be compared exactly,
    // since VolumeOverall is the one key here that sets the listener's gain.
    EXPECT_NE(graphics.log.calls.end(),
              std::find(graphics.log.calls.begin(), graphics.log.calls.end(), "SetNamedConstant sepiaPercent 0.350000"));
    EXPECT_EQ(SettingsCalls{"SetGain 0.400000"}, sound.log.calls);
}

// A value an option cannot take is refused with one line naming the key, the
// value and the value used; the option keeps it. So does damage in the file,
// and a file in main.ini's place that is no file.
TEST_F(SettingsManagerTest, BadValuesAndADamagedFileGiveOneLineEach)
{
    struct SRow
    {
        const char* text; ///< main.ini ("" for a FIFO in its place)
        const char* line;
        int mouseSensitivity;
        const char* difficulty;
    };
    // A number is judged in two steps. "75abc" and "1e308" are no whole numbers, while -1 and
    // 99999999999 are, but lie outside the range of their key. One refused key does not stop the
    // reading: MouseSensitivity after the bad IntroRunCount still becomes 60, and Difficulty =
    // Hard stands although Bloom is refused. A damaged section header is worse, since the keys
    // under it are lost and Difficulty stays "Normal".
    const SRow rows[] = {
        {"[engine]\nMouseSensitivity = 75abc\n", "main.ini [engine] MouseSensitivity: \"75abc\" is no whole number; "
                                                 "\"50\" is used", 50, "Normal"},
        {"[engine]\nMouseSensitivity = 1e308\n", "MouseSensitivity: \"1e308\" is no whole number; \"50\" is used", 50,
         "Normal"},
        {"[engine]\nMouseSensitivity = -1\n", "MouseSensitivity: \"-1\" is not between 0 and 100; \"50\" is used", 50,
         "Normal"},
        {"[engine]\nIntroRunCount = 99999999999\nMouseSensitivity = 60\n",
         "IntroRunCount: \"99999999999\" is not between 0 and 2147483647; \"1\" is used", 60, "Normal"},
        {"[engine]\nDifficulty = Brutal\n",
         "main.ini [engine] Difficulty: \"Brutal\" is not one of Easy, Normal, Hard, Impossible; \"Normal\" is used",
         50, "Normal"},
        {"[engine]\nDifficulty = Hard\n[graphics]\nBloom = maybe\n", "Bloom: \"maybe\" is not one of On, Off; \"On\" is used",
         50, "Hard"},
        {"[engine]\nDifficulty = Easy\ngarbage\n",
         "main.ini' line 3 \"garbage\": not a comment, a section header or key = value; it is skipped", 50, "Easy"},
        {"[engine\nDifficulty = Easy\n", "main.ini' line 1 \"[engine\": a section header without its \"]\"", 50,
         "Normal"},
        {"", "main.ini is not read (Cannot open the file '", 50, "Normal"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.text);
        log.Clear();
        // A new manager for each row, because a refused value leaves the option as it is. With a
        // shared one, the expected 50 and "Normal" could be values left by the row before.
        CSettingsManager fresh;
        // The name has to be free before each row: mkfifo fails when something already exists
        // there. Removing a file that does not exist is no error, so the first row passes too.
        std::filesystem::remove(folder + "/main.ini");
        if (*row.text == '\0')
            ASSERT_EQ(0, ::mkfifo((folder + "/main.ini").c_str(), 0600));
        else
            Write("main.ini", row.text);
        fresh.ReadMainIni();
        // The first check finds the expected text somewhere in one log line, and the second makes
        // sure that no other line was logged. Either alone would miss a second, unwanted message.
        EXPECT_EQ(1, log.Count(row.line)) << log.Text();
        EXPECT_EQ(1u, log.Lines().size()) << log.Text();
        EXPECT_EQ(row.mouseSensitivity, fresh.GetMouseSensitivity());
        EXPECT_EQ(row.difficulty, fresh.GetDifficulty());
    }
}

TEST_F(SettingsManagerTest, FullscreenAndResolutionReadAndWriteInTheirForms)
{
    struct SCase
    {
        const char* fullscreen;
        const char* resolution;
        bool screen;
        const char* fullscreenRead;
        const char* resolutionRead;
        const char* fullscreenWritten;
        const char* resolutionWritten;
    };
    // Reading takes "0" as "Off" and values such as "1" and "yes" as "On"; writing gives back "0"
    // or "1". A resolution loses everything from the "@" when read and gets a fixed ending when
    // written, so "640 x 480 @ 16-bit colour" comes back as "640 x 480 @ 32-bit colour". "Default"
    // becomes the measured size, 1920 x 1080.
    const SCase cases[] = {
        {"0", "Default", true, "Off", "1920 x 1080", "0", "1920 x 1080 @ 32-bit colour"},
        {"1", "800 x 600", true, "On", "800 x 600", "1", "800 x 600 @ 32-bit colour"},
        {"yes", "640 x 480 @ 16-bit colour", true, "On", "640 x 480", "1", "640 x 480 @ 32-bit colour"},
        {"", "@", true, "On", "", "1", " @ 32-bit colour"},
        // Without a screen to measure "Default" stays, and is written so.
        {"0", "Default", false, "Off", "Default", "0", "Default"},
    };
    for (const SCase& test : cases)
    {
        // Copied into a local and captured by value, because the manager keeps the query after
        // this statement. When it answers false the two sizes must be ignored, even though they
        // have been filled in.
        const bool screen = test.screen;
        settings.SetScreenSizeQuery([screen](int& width, int& height) {
            width = 1920;
            height = 1080;
            return screen;
        });
        // The [engine] section must be present and hold a key, or the walk would not get as far as
        // [graphics].
        Write("Main.ini", std::string("[engine]\nDifficulty = Normal\n[graphics]\nFullscreen = ") + test.fullscreen +
                              "\nResolution = " + test.resolution + "\n");
        settings.ReadMainIni();
        EXPECT_EQ(test.fullscreenRead, settings.GetFullscreen()) << test.fullscreen;
        EXPECT_EQ(test.resolutionRead, settings.GetResolution()) << test.resolution;
        ASSERT_TRUE(settings.Save());
        // The form in which a section is written: its keys in alphabetical order, lines ended by
        // "\r\n", a closing tag and an empty line.
        EXPECT_EQ(std::string("[engine]\r\nDifficulty = Normal\r\n[/engine]\r\n\r\n[graphics]\r\nFullscreen = ") +
                      test.fullscreenWritten + "\r\nResolution = " + test.resolutionWritten +
                      "\r\n[/graphics]\r\n\r\n",
                  MainIni())
            << test.resolution;
    }
}

TEST_F(SettingsManagerTest, AFileInTheWritersFormReadAndWrittenBackGivesTheSameBytes)
{
    // Already in the writer's form, with sorted keys and closing tags, so any difference after
    // saving is a change made by the manager. It also holds keys that are no options, such as
    // StartupScene and WindowName, comments between sections, and [script], which the walk does
    // not visit. All of these must survive byte for byte.
    const std::string text =
        "; The options of the game.\r\n"
        "[engine]\r\nDifficulty = Hard\r\nIntroRunCount = 3\r\nMouseSensitivity = 20\r\nSepiaPercent = 90\r\n"
        "StartupScene = /Scenes/Start.scs\r\n[/engine]\r\n\r\n"
        "[graphics]\r\nBloom = Off\r\nFullscreen = 0\r\nLightingDetails = Medium\r\n"
        "Resolution = 1024 x 768 @ 32-bit colour\r\nWindowName = Torvane\r\n[/graphics]\r\n\r\n"
        "; between the sections\r\n"
        "[physics]\r\nRagdollInteraction = Medium\r\nRagdolls = On\r\n[/physics]\r\n\r\n"
        "[logic]\r\nKept = 1\r\n[/logic]\r\n\r\n[scripting]\r\nKept = 2\r\n[/scripting]\r\n\r\n"
        "[script]\r\nInstructionBudget = 5\r\n[/script]\r\n\r\n"
        "[sound]\r\nDriver = Generic Software\r\nVolumeDialog = 5\r\nVolumeOverall = 100\r\n[/sound]\r\n\r\n";
    Write("Main.ini", text);
    settings.ReadMainIni();
    EXPECT_EQ(5, settings.GetVolumeDialog());
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(text, MainIni());
    // The key bindings went to input.ini beside it.
    EXPECT_EQ(0u, TestSupport::ReadFile(folder + "/input.ini").find("[keyboard]\r\n"));
}

TEST_F(SettingsManagerTest, SavingRewritesOnlyTheWalkedSectionsWithTheirOwnKeys)
{
    // The plain form, as people write it: keys out of order, a comment
    // inside, comments above the next section, a section the walk never
    // reaches ([logic] is empty, so [scripting] and [sound] are not read).
    Write("Main.ini", "; top\n[engine]\nStartupScene = /Scenes/Start.scs\n; inside\nDifficulty = Normal\n\n"
                      "; about graphics\n[graphics]\nWindowName = Torvane\nFullscreen = 1\n"
                      "[physics]\nRagdolls = On\n\n[logic]\n\n[script]\nBudget = 1\n"
                      "[scripting]\nKept = 1\n[sound]\nVolumeOverall = 80\n");
    settings.ReadMainIni();
    EXPECT_EQ(80, settings.GetVolumeOverall());
    // One change in each of the sections engine, graphics, physics and sound. The first three are
    // reached by the walk and written; the volume is not, because the empty [logic] ends the walk
    // before [sound].
    settings.SetDifficulty("Easy");
    settings.SetFullscreen("Off");
    settings.SetRagdolls("Off");
    settings.SetVolumeOverall(10);
    settings.SetSepiaPercent(5);  // a key of the table the file lacks is not added
    ASSERT_TRUE(settings.Save());
    // Line endings show which parts were rewritten: "\r\n" in the three walked sections, the
    // original "\n" elsewhere. Inside a rewritten section the keys are sorted and the comment ";
    // inside" is gone, while comments above a section header stay. VolumeOverall is still 80 in
    // the file although the option is now 10.
    EXPECT_EQ("; top\n[engine]\r\nDifficulty = Easy\r\nStartupScene = /Scenes/Start.scs\r\n[/engine]\r\n\r\n"
              "; about graphics\n[graphics]\r\nFullscreen = 0\r\nWindowName = Torvane\r\n[/graphics]\r\n\r\n"
              "[physics]\r\nRagdolls = Off\r\n[/physics]\r\n\r\n[logic]\n\n[script]\nBudget = 1\n"
              "[scripting]\nKept = 1\n[sound]\nVolumeOverall = 80\n",
              MainIni());
}

// The three forms of [logic] must act alike: the walk ends there, and [scripting] and [sound] are
// neither read nor rewritten. The volume shows it, since the file says 10 and the option keeps its
// initial 80.
TEST_F(SettingsManagerTest, TheWalkStopsAtTheFirstMissingOrEmptySection)
{
    struct SCase
    {
        const char* what;
        const char* logic;
    };
    const SCase cases[] = {{"missing", ""}, {"empty", "[logic]\n"}, {"comments only", "[logic]\n; nothing\n"}};
    for (const SCase& test : cases)
    {
        CSettingsManager fresh;
        const std::string text = std::string("[engine]\nHardcore = On\n[physics]\nRagdolls = Off\n") + test.logic +
                                 "[scripting]\nKept = 1\n[sound]\nVolumeOverall = 10\n";
        Write("Main.ini", text);
        // Without [graphics] the walk ends after [engine].
        fresh.ReadMainIni();
        EXPECT_EQ("On", fresh.GetHardcore()) << test.what;
        EXPECT_EQ("True", fresh.GetPropertyValue("Ragdolls")) << test.what;

        // [graphics] is put in front of [engine], and the walk still gets through to [physics].
        // The order of the walk is the manager's own, not that of the sections in the file.
        Write("Main.ini", std::string("[graphics]\nBloom = On\n") + text);
        fresh.ReadMainIni();
        EXPECT_EQ("False", fresh.GetPropertyValue("Ragdolls")) << test.what;
        EXPECT_EQ(80, fresh.GetVolumeOverall()) << test.what;
        ASSERT_TRUE(fresh.Save()) << test.what;
        const std::string saved = MainIni();
        EXPECT_NE(std::string::npos, saved.find("[physics]\r\nRagdolls = Off\r\n[/physics]\r\n\r\n")) << test.what;
        EXPECT_NE(std::string::npos, saved.find(std::string(test.logic) + "[scripting]\nKept = 1\n[sound]\n"
                                                                          "VolumeOverall = 10\n"))
            << test.what;
    }
}

// A missing main.ini counts as success for both reading and saving, and saving does not create
// one. The key bindings are written all the same. Both spellings are checked, as either could have
// been created.
TEST_F(SettingsManagerTest, WithoutMainIniNothingIsReadOrCreated)
{
    EXPECT_TRUE(settings.ReadMainIni());
    EXPECT_EQ("Normal", settings.GetDifficulty());
    EXPECT_TRUE(settings.Save());
    EXPECT_FALSE(std::filesystem::exists(folder + "/Main.ini"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/main.ini"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/input.ini"));

    // Without an "engine" section neither.
    Write("main.ini", "[graphics]\nFullscreen = 0\n");
    settings.ReadMainIni();
    EXPECT_EQ("On", settings.GetFullscreen());
    EXPECT_TRUE(settings.Save());
    EXPECT_EQ("[graphics]\nFullscreen = 0\n", TestSupport::ReadFile(folder + "/main.ini"));
}

TEST_F(SettingsManagerTest, AFailedWriteAnswersFalseLogsAnErrorAndKeepsTheOldFiles)
{
    // A zero byte in a kept value cannot be written back whole.
    const std::string text = std::string("[engine]\nDifficulty = Normal\nOther = a\0b\n", 42);
    Write("Main.ini", text);
    // Nothing was read before this call, so Save takes the keys to be kept from the file itself.
    // That is how a value the options know nothing of can make it fail.
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ(text, MainIni());
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(Core::LMT_ERROR, log.Lines().back().second);

    // input.ini cannot be replaced: false, main.ini still written.
    log.Clear();
    Write("Main.ini", "[engine]\nDifficulty = Normal\n");
    std::filesystem::remove(folder + "/input.ini");
    // A directory with a file in it cannot be replaced by a file of the same name, which makes the
    // write of input.ini fail. The two files are saved independently: the answer is false, yet
    // main.ini carries the new difficulty.
    std::filesystem::create_directory(folder + "/input.ini");
    Write("input.ini/old", "old");
    settings.SetDifficulty("Easy");
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ("old", TestSupport::ReadFile(folder + "/input.ini/old"));
    EXPECT_EQ("[engine]\r\nDifficulty = Easy\r\n[/engine]\r\n\r\n", MainIni());
    ASSERT_EQ(1u, log.Lines().size());
    EXPECT_EQ(Core::LMT_ERROR, log.Lines()[0].second);
}

// Works on a copy in the temporary folder, so the sample project itself is not changed by saving.
TEST_F(SettingsManagerTest, TheSampleProjectsMainIniIsWalkedToTheEndAndStaysReadable)
{
    const std::filesystem::path sample = std::filesystem::path(TestSupport::SampleFolder()) / "Bin" / "Main.ini";
    const std::string original = TestSupport::ReadFile(sample.string());
    ASSERT_FALSE(original.empty()) << sample;
    Write("Main.ini", original);

    // Its [sound] section is reached: every section before it holds a key.
    settings.SetVolumeOverall(1);
    settings.ReadMainIni();
    EXPECT_EQ(80, settings.GetVolumeOverall());
    EXPECT_EQ("1024 x 768", settings.GetResolution());
    EXPECT_EQ("Off", settings.GetFullscreen());

    settings.SetVolumeOverall(30);
    ASSERT_TRUE(settings.Save());
    // The saved file is read back with the plain INI reader instead of the settings manager, so a
    // mistake the manager makes both in writing and in reading cannot cancel itself out.
    Core::CINIReader reader;
    reader.fileName = folder + "/Main.ini";
    // A null key means that no particular value is compared, and the section just has to hold at
    // least one pair.
    const std::pair<const char*, const char*> kept[] = {{"engine", "StartupScene"},
                                                        {"graphics", "Program"},
                                                        {"graphics", "GUILayout"},
                                                        {"script", "InstructionBudget"},
                                                        {"logic", nullptr},
                                                        {"scripting", nullptr}};
    for (const auto& key : kept)
    {
        Core::CINIReader before;
        before.fileName = sample.string();
        // The reader parses the one section named in chapter, so both readers get the same name
        // and are parsed again for each row.
        before.chapter = reader.chapter = key.first;
        ASSERT_EQ(Core::CINIReader::PARSE_OK, before._ParseIniFile()) << key.first;
        ASSERT_EQ(Core::CINIReader::PARSE_OK, reader._ParseIniFile()) << key.first;
        EXPECT_FALSE(reader.iniPairs.empty()) << key.first;
        if (key.second != nullptr)
        {
            EXPECT_EQ(before._GetIniValue(key.second), reader._GetIniValue(key.second)) << key.second;
        }
    }
    // Its comments stand outside the rewritten sections: all of them stay.
    const std::string saved = MainIni();
    // getline removes the "\n", so it is added back for the search. A shortened comment, or one
    // joined with the next line, is then not taken for the whole one.
    std::istringstream lines(original);
    for (std::string line; std::getline(lines, line);)
    {
        if (!line.empty() && line[0] == ';')
        {
            EXPECT_NE(std::string::npos, saved.find(line + "\n")) << line;
        }
    }
    reader.chapter = "sound";
    ASSERT_EQ(Core::CINIReader::PARSE_OK, reader._ParseIniFile());
    EXPECT_EQ("30", reader._GetIniValue("VolumeOverall"));
    // Read as "1024 x 768" and "Off", these two must be back in the file's form after saving, with
    // the colour depth added and "0" for "Off".
    reader.chapter = "graphics";
    reader._ParseIniFile();
    EXPECT_EQ("1024 x 768 @ 32-bit colour", reader._GetIniValue("Resolution"));
    EXPECT_EQ("0", reader._GetIniValue("Fullscreen"));
}

}
