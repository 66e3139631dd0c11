// The two modes without waves: the intro's staging and growls, the
// tutorial's tips on their strip, its map windows and its player death.

#include "game/world/modes/GameModes.h"

#include "game/world/actors/ActorScene.h"
#include "game/world/units/BaseUnit.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/ScreenGuiFakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CGameModeIntro;
using Ashgrave::CGameModeTutorial;
using TorvaneMath::CVector3;

/// One growl the intro asked of its scene.
struct SGrowl
{
    int type;
    CVector3 place;
    // How many pooled effects of this type are passed over before one is taken. The growl test
    // holds it from 0 up to, but not including, the type's limit.
    int skip;
};

/// The owning scene: records what the staged modes ask of it.
class CStagedScene : public Ashgrave::IGameModeScene
{
public:
    void NotifyPlayerUnitDown() override { calls.push_back("PlayerUnitDown"); }
    // Stays false and leaves no entry in the log, so a mode may ask freely without upsetting the
    // exact comparisons of `calls`.
    bool IsPlayerUnitDead() override { return false; }
    void SetMeshInstanceMaterial(const std::string& instance, const std::string& material) override
    {
        calls.push_back("Material " + instance + " " + material);
    }
    void PlaceViewer(const CVector3& at, const CVector3& facing) override
    {
        calls.push_back("Viewer");
        viewer = at;
        viewerFacing = facing;
    }
    void ResumeMeshInstanceAnimations(const std::string& instance) override { calls.push_back("Resume " + instance); }
    // Growls go to their own list instead of `calls`, so a test can count them and read their
    // arguments as numbers.
    void SpawnModeEffect(int type, const CVector3& place, int skip) override { growls.push_back({type, place, skip}); }
    void DisableMapWindows() override { calls.push_back("MapsOff"); }
    void ShowPlayerDeadScreen() override { calls.push_back("DeadScreen"); }
    void ClearTargetInfo() override { calls.push_back("TargetCleared"); }
    CVector3 GetPlayerStart() override { return start; }
    void ForEachStandingTeammate(const std::function<void(Ashgrave::CBaseUnit&)>& visit) override
    {
        // Logged once per call, before any visit, so the entry appears even with no mates and does
        // not depend on how many there are.
        calls.push_back("Teammates");
        // Visits in the order of `mates`. The death test relies on this, as a teammate's place in
        // the line follows from its turn.
        for (Ashgrave::CBaseUnit* mate : mates)
            visit(*mate);
    }

    std::vector<std::string> calls;
    std::vector<SGrowl> growls;
    CVector3 viewer;
    CVector3 viewerFacing;
    CVector3 start;
    // Not owned: the units must outlive every visit.
    std::vector<Ashgrave::CBaseUnit*> mates;
};

// ---------------------------------------------------------------------------
// the intro

TEST(GameModeIntroTest, InitStagesTheSceneAndTheFirstGrowlComesTenSecondsLater)
{
    CStagedScene scene;
    CGameModeIntro intro(&scene);
    intro.Init();
    // Compares the whole log, so a missing, extra or reordered call fails as well as a wrong
    // argument.
    EXPECT_EQ((std::vector<std::string>{"Material MeshInstance0 wpn_m1918_bar", "Viewer", "Resume MeshInstance1"}),
              scene.calls);
    EXPECT_EQ(CVector3(-26.11f, 12.57f, 2.97f), scene.viewer);
    EXPECT_EQ(CVector3(0.795f, -0.564f, -0.222f), scene.viewerFacing);

    // The wait is 10000 ms: 9900 stays short of it, and the 200 that follows brings the total to
    // 10100. The growl itself needs one more update, however short.
    intro.PausedUpdate(9900);
    EXPECT_TRUE(scene.growls.empty());
    intro.PausedUpdate(200);
    EXPECT_TRUE(intro.GetGrowlTimer().done);
    EXPECT_TRUE(scene.growls.empty()) << "the update that ends the wait does nothing else";
    intro.PausedUpdate(16);
    EXPECT_EQ(1u, scene.growls.size());
    EXPECT_FALSE(intro.GetGrowlTimer().done) << "the next growl's wait has begun";
}

TEST(GameModeIntroTest, GrowlsComeFromTheKindsTableWithinTheSquareAndWaitTenToAHundredSeconds)
{
    // The effect types and how many pooled ones a growl of each may skip.
    const std::map<int, int> skipLimits = {{127, 7}, {125, 3}, {133, 9}, {139, 8},
                                           {129, 4}, {131, 3}, {1, 9},   {137, 5}};
    CStagedScene scene;
    CGameModeIntro intro(&scene);   // its timer is done: the first paused update growls
    // A fixed seed makes the draws repeat from run to run with the same C library. The checks
    // after the loop need all eight kinds and both outermost coordinates to turn up within the 400
    // growls.
    std::srand(93);
    float lowest = 0.0f;
    float highest = 0.0f;
    std::set<int> kinds;
    for (int growl = 0; growl < 400; ++growl)
    {
        // Zero time is enough because the timer is already done. It also adds nothing to the new
        // wait, so the 9999 ms further down counts from the wait's start.
        intro.PausedUpdate(0);
        // Asserted rather than expected, because `back()` on an empty list is undefined. The exact
        // count also shows that the two waiting updates of the previous round made no growl.
        ASSERT_EQ(static_cast<std::size_t>(growl + 1), scene.growls.size());
        const SGrowl& made = scene.growls.back();
        // Checked before the `at()` calls, which would throw for a type missing from the table.
        ASSERT_EQ(1u, skipLimits.count(made.type)) << made.type;
        EXPECT_LT(made.skip, skipLimits.at(made.type));
        EXPECT_GE(made.skip, 0);
        EXPECT_EQ(0.0f, made.place.y);
        for (float coordinate : {made.place.x, made.place.z})
        {
            // The cast cuts off any fraction, so only whole coordinates pass: 3.5 would become 3
            // and differ.
            EXPECT_EQ(coordinate, static_cast<float>(static_cast<int>(coordinate)));
            lowest = std::min(lowest, coordinate);
            highest = std::max(highest, coordinate);
        }
        kinds.insert(made.type);
        // The wait is 100 / (r + 1) seconds: never under 10, never over 100.
        intro.PausedUpdate(9999);
        EXPECT_FALSE(intro.GetGrowlTimer().done);
        // Together with the 9999 ms this makes 100001 ms, just past the longest wait of 100 s, so
        // the timer is done whatever was drawn and the next round can growl at once.
        intro.PausedUpdate(90002);
        EXPECT_TRUE(intro.GetGrowlTimer().done);
    }
    // Both ends must actually be reached, so a range that is too narrow fails here just as one
    // that is too wide does.
    EXPECT_EQ(-24.0f, lowest);
    EXPECT_EQ(25.0f, highest);
    EXPECT_EQ(skipLimits.size(), kinds.size()) << "every kind growls";

    // A released mode growls into no scene.
    intro.Release();
    // The last round left the timer done, so this update would growl if the mode still had its
    // scene.
    intro.PausedUpdate(0);
    EXPECT_EQ(400u, scene.growls.size());
}

// ---------------------------------------------------------------------------
// the tutorial

/// The tips' window, keeping its place, size, flags and text.
class CTipWindow : public ScreenFakes::CScreenWindow
{
public:
    CTipWindow(const std::string& theName, std::vector<std::string>& theCalls)
        : ScreenFakes::CScreenWindow(theName, theCalls)
    {
    }
    void SetSize(float theWidth, float theHeight) override
    {
        width = theWidth;
        height = theHeight;
    }
    using ScreenFakes::CScreenWindow::SetPropertyValue;
    // Records only this three-argument form and ignores the collection. The using declaration
    // keeps the base's other overloads visible, which this override would otherwise hide. A
    // property set twice keeps its last value.
    void SetPropertyValue(const std::string& property, const std::string& value, Core::CPropertiesCollection*) override
    {
        looks[property] = value;
    }

    std::map<std::string, std::string> looks;   ///< the look properties set
};

/// The screens' GUI that also makes and removes windows.
class CTutorialGUI : public ScreenFakes::CScreenGUI
{
public:
    TorvaneApi::IGUIWindow* WindowAdd(const std::string& type, const std::string& name, const std::string&) override
    {
        calls.push_back("Add " + type + " " + name);
        // The GUI owns the window and the caller gets a plain pointer. Adding the same name again
        // destroys the earlier window.
        windows[name] = std::make_unique<CTipWindow>(name, calls);
        return windows[name].get();
    }
    void WindowRemove(const std::string& name) override
    {
        calls.push_back("Remove " + name);
        // The window is moved out before its entry is erased, so it lives on and its last text can
        // still be read. An unknown name throws from `at()`.
        removed.push_back(std::move(windows.at(name)));
        windows.erase(name);
    }
    /// The tip window, also once removed.
    CTipWindow& Tips()
    {
        // Prefers the live window and falls back to the last one removed. One of the two must
        // exist, so call this only after a mode's Init has run with this GUI.
        TorvaneApi::IGUIWindow* window =
            windows.count("TutorialWindow") != 0 ? windows.at("TutorialWindow").get() : removed.back().get();
        return *dynamic_cast<CTipWindow*>(window);
    }

    std::vector<std::unique_ptr<TorvaneApi::IGUIWindow>> removed;
};

/// A tutorial over the test's GUI with the HUD's root, and its scene.
class GameModeTutorialTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The HUD's root has to exist before Init, which hangs the strip under it.
        gui.Add({"PlayerDefaultHUD"});
        apis.gui = &gui;
    }

    /// The text on the strip.
    std::string Shown() { return gui.Tips().text; }

    // Declared before `apis`, which holds its address, and so destroyed after it.
    CTutorialGUI gui;
    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedSettings options;
    GameFaceFakes::CHandedPlace place;
    CStagedScene scene;
};

TEST_F(GameModeTutorialTest, InitPutsTheStripUnderTheHudAndKeepsTheMapsHidden)
{
    CGameModeTutorial tutorial(&scene);
    tutorial.Init();
    CTipWindow& strip = gui.Tips();
    EXPECT_EQ(1, std::count(gui.calls.begin(), gui.calls.end(), "Add TaharezLook/StaticText TutorialWindow"));
    const std::vector<TorvaneApi::IGUIWindow*>& hud = gui.Window("PlayerDefaultHUD").children;
    EXPECT_EQ(1, std::count(hud.begin(), hud.end(), &strip));
    EXPECT_EQ(50.0f, strip.x);
    // Works out to 211.5.
    EXPECT_EQ(1023.0f * 0.5f - 300.0f, strip.y);
    // The width Init gives. Stepping to a tip by key later replaces it with one taken from the
    // text's length.
    EXPECT_EQ(2000.0f, strip.width);
    EXPECT_EQ(32.0f, strip.height);
    EXPECT_EQ((std::map<std::string, std::string>{{"BackgroundEnabled", "False"}, {"FrameEnabled", "False"}}),
              strip.looks);
    EXPECT_FALSE(strip.IsSerializable());
    EXPECT_TRUE(strip.visible);
    EXPECT_EQ(std::vector<std::string>{"MapsOff"}, scene.calls);
    EXPECT_FALSE(gui.outsideContext);

    tutorial.Update(15100);
    // Makes sure there is text on the strip, so that the empty text after Release shows it was
    // cleared and not merely never set.
    ASSERT_EQ(CGameModeTutorial::Tips()[0], Shown());
    tutorial.Release();
    EXPECT_EQ("", gui.Tips().text);
    EXPECT_EQ("Remove TutorialWindow", gui.calls.back());
    EXPECT_EQ(nullptr, tutorial.GetScene());
}

TEST_F(GameModeTutorialTest, TipsFollowEveryFifteenSecondsInOrderAndStartAgainAfterTheLast)
{
    const std::vector<std::string>& tips = CGameModeTutorial::Tips();
    ASSERT_EQ(25u, tips.size());
    EXPECT_EQ("Use W, A, S, D to move your character, use mouse to rotate, wheel to zoom", tips.front());
    EXPECT_EQ("Your accuracy will decrease when shooting dedaros outside cursor range", tips.back());

    CGameModeTutorial tutorial(&scene);
    tutorial.Init();
    tutorial.Update(14900);
    EXPECT_EQ("", Shown()) << "not at once";
    tutorial.Update(200);
    EXPECT_EQ(tips[0], Shown());
    for (std::size_t tip = 1; tip < tips.size(); ++tip)
    {
        // Each tip's wait starts from zero. If the 100 ms left over from every 15100 were carried
        // along, the third tip would come early: 200 + 14900 is already past 15000.
        tutorial.Update(14900);
        EXPECT_EQ(tips[tip - 1], Shown());
        tutorial.Update(200);
        EXPECT_EQ(tips[tip], Shown());
    }
    tutorial.Update(15100);
    EXPECT_EQ(tips[0], Shown()) << "after the last, the first";
    tutorial.Release();
}

TEST_F(GameModeTutorialTest, TheKeysStepThroughTheTipsFitTheStripAndRestartTheFifteenSeconds)
{
    const std::vector<std::string>& tips = CGameModeTutorial::Tips();
    CGameModeTutorial tutorial(&scene);
    tutorial.Init();
    tutorial.Update(15100);
    ASSERT_EQ(tips[0], Shown());

    // Before the first tip comes the last, after the last the first.
    tutorial.ShowPreviousTip();
    EXPECT_EQ(tips.back(), Shown());
    // Ten units per character: the last tip has 70 characters, giving 700.
    EXPECT_EQ(10.0f * tips.back().size(), gui.Tips().width) << "the strip is as wide as its text";
    tutorial.ShowNextTip();
    EXPECT_EQ(tips[0], Shown());
    tutorial.ShowNextTip();
    EXPECT_EQ(tips[1], Shown());
    tutorial.ShowPreviousTip();
    EXPECT_EQ(tips[0], Shown());

    // A tip chosen by key stays its 15 seconds.
    tutorial.Update(14900);
    EXPECT_EQ(tips[0], Shown());
    // The 15100 ms since the key press bring the tip after the one chosen by key, so timed steps
    // carry on from wherever the keys left off.
    tutorial.Update(200);
    EXPECT_EQ(tips[1], Shown());
    tutorial.Release();
}

TEST_F(GameModeTutorialTest, WithoutAGUITheTipsStillCountAndNothingBreaks)
{
    apis.gui = nullptr;
    CGameModeTutorial tutorial(&scene);
    tutorial.Init();
    tutorial.Update(15100);
    tutorial.ShowNextTip();
    // The index points past the tip last shown: the timer brought tip 0 and the key tip 1, which
    // leaves 2.
    EXPECT_EQ(2u, tutorial.GetTipIndex());
    tutorial.Release();
    EXPECT_EQ(std::vector<std::string>{"MapsOff"}, scene.calls);
}

TEST_F(GameModeTutorialTest, ThePlayersDeathLinesTheStandingTeammatesUpBesideTheStart)
{
    for (bool editor : {false, true})
    {
        SCOPED_TRACE(editor ? "inside the editor" : "in play");
        place.editor = editor;
        options.settings.SetHardcore("On");
        Ashgrave::CBaseUnit first("First", nullptr, "TeammateUnit", nullptr);
        Ashgrave::CBaseUnit second("Second", nullptr, "TeammateUnit", nullptr);
        // A new scene for each pass keeps the log of one pass out of the other.
        CStagedScene owner;
        owner.start = CVector3(10.0f, 1.0f, -4.0f);
        owner.mates = {&first, &second};
        CGameModeTutorial tutorial(&owner);
        tutorial.EndGame(false);
        EXPECT_TRUE(owner.calls.empty()) << "a game won is no death";
        tutorial.EndGame(true);
        const std::vector<std::string> dead = {"DeadScreen", "PlayerUnitDown", "Teammates", "TargetCleared"};
        // Inside the editor the dead screen is left out, while the other three calls stay in the
        // same order.
        EXPECT_EQ(editor ? std::vector<std::string>(dead.begin() + 1, dead.end()) : dead, owner.calls);
        // Each teammate stands another 0.5 along x from the start, with y and z unchanged: 10 +
        // 0.5 for the first, 10 + 1.0 for the second.
        EXPECT_EQ(CVector3(10.5f, 1.0f, -4.0f), first.GetPosition());
        EXPECT_EQ(CVector3(11.0f, 1.0f, -4.0f), second.GetPosition());
        EXPECT_TRUE(tutorial.IsHardcore());
    }
}

/// The scene actor with its start in reach.
class CStartScene : public Ashgrave::CActorScene
{
public:
    CStartScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::PlayerStartPosition;
};

TEST(GameModeTutorialSceneTest, TheScenesStandingTeammatesAreTheActiveTeammatesThatAreNotDown)
{
    CStartScene scene;
    Ashgrave::CBaseUnit standing("Standing", nullptr, "TeammateUnit", nullptr);
    Ashgrave::CBaseUnit fainted("Fainted", nullptr, "TeammateUnit", nullptr);
    // Each unit meant to be passed over differs from a standing teammate in one respect: this one
    // is down, the next inactive, the third of another type.
    fainted.Down = true;
    Ashgrave::CBaseUnit idle("Idle", nullptr, "TeammateUnit", nullptr);
    idle.Active = false;
    Ashgrave::CBaseUnit goon("Goon", nullptr, "GoonUnit", nullptr);
    Ashgrave::CBaseUnit later("Later", nullptr, "TeammateUnit", nullptr);
    for (Ashgrave::CBaseUnit* unit : {&standing, &fainted, &idle, &goon, &later})
        scene.AddUnit(unit);
    scene.PlayerStartPosition = CVector3(2.0f, 0.0f, 2.0f);
    EXPECT_EQ(CVector3(2.0f, 0.0f, 2.0f), scene.GetPlayerStart());
    std::vector<std::string> visited;
    scene.ForEachStandingTeammate([&](Ashgrave::CBaseUnit& unit) { visited.push_back(unit.GetName()); });
    // Visits follow the order of adding, and "Later" shows that the walk goes on past the units it
    // skips.
    EXPECT_EQ((std::vector<std::string>{"Standing", "Later"}), visited);
}

}
