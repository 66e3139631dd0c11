// The subway map over the paused game: its eight station buttons come from
// the current scene's "Subways" list (scene, entry, label), the rest say
// "N/A" and are disabled, each button's text is centred on x = 190, the
// current quest's station stands out, and a station's button loads its
// scene and records it as the profile's place to continue from.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/RpgFakes.h"
#include "tests/game/flow/states/WindowScreenFakes.h"

#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/flow/states/screens/SubwayEntranceScreen.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsScene.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SubwayEntranceTests
{

using Ashgrave::CSubwayEntranceScreen;

/// A button of the map that also keeps its tooltip and properties.
class CMapButton : public ScreenFakes::CScreenWindow
{
public:
    using TScreenWindow::TScreenWindow;
    void SetTooltipText(const std::string& value) override { tooltip = value; }
    // Keeps the last value set for a key, so after a second build of the buttons the tests see the
    // new colours. The collection argument is ignored.
    void SetPropertyValue(const std::string& key, const std::string& value, Core::CPropertiesCollection*) override
    {
        properties[key] = value;
    }

    std::string tooltip;
    std::map<std::string, std::string> properties;
};

/// The current quest the test sets.
class CQuests : public Ashgrave::ISubwayQuests
{
public:
    // Returned by value, so a test that changes the field between two builds affects the next
    // build and not a quest handed out earlier.
    Ashgrave::SSubwayQuest GetCurrentQuest() override { return quest; }
    Ashgrave::SSubwayQuest quest;
};

// Stations count from 1, so the first button is "SubwayBtn1", while the map's list of stations
// counts from 0.
std::string StationName(int station) { return "SubwayBtn" + std::to_string(station); }

class SubwayEntranceScreenTest : public WindowFakes::CWindowScreenTest
{
protected:
    void SetUp() override
    {
        CWindowScreenTest::SetUp();
        gui.Add({"Subway", "MainMenu"});
        for (int station = 1; station <= 8; ++station)
            Make(StationName(station));
        Make("SubwayCancel");
        // Six characters wide in the fake font, 60 pixels, which puts the button at 190 - 30 = 160
        // once it is centred.
        Window("SubwayCancel").text = "Cancel";
        // Has to be the name that Subways() files its entries under, or the map finds no list for
        // the current scene.
        scene.name = "dovo_1.scs";
    }

    void Make(const std::string& name)
    {
        gui.windows[name] = std::make_unique<CMapButton>(name, gui.calls);
        // A height of its own, so that a test can tell that centring the text changes x and leaves
        // y alone.
        Button(name).y = 40.0f;
    }
    // Throws if the name is unknown or the window is not a CMapButton, so it works for what Make
    // created and not for "Subway" or "MainMenu".
    CMapButton& Button(const std::string& name) { return dynamic_cast<CMapButton&>(*gui.windows.at(name)); }
    /// The current scene's "Subways" list.
    void Subways(std::initializer_list<const char*> entries)
    {
        // The entries go to "dovo_1.scs" whatever the current scene is called, and they are added
        // to those already there. A test that wants a fresh list has to clear it first.
        TorvaneApi::IRpgSettingsScene* settings = rpg.templates.GetGameSettings().GetOrCreateSceneSettings("dovo_1.scs");
        for (const char* entry : entries)
            settings->AddSubway(entry);
    }
    RpgFakes::CFakeWorld world;
    // Built on the world above, so the world must be declared first; the handed faces below depend
    // in the same way on the object declared before each.
    RpgFakes::CHandedRpgGame rpg{world};
    GameFaceFakes::CHandedScene scene;
    Ashgrave::CHandedFace<Ashgrave::ICurrentScene> handedScene{scene};
    CQuests quests;
    Ashgrave::CHandedFace<Ashgrave::ISubwayQuests> handedQuests{quests};
};

TEST_F(SubwayEntranceScreenTest, ThreeStationsFillTheirButtonsAndTheOthersStayDisabled)
{
    // The second label has commas of its own. The third entry has one comma where two are needed,
    // so its entry and label come out empty, yet it still is a station with an enabled button.
    Subways({"dovo_2.scs,North gate,Old depot", "cp_1.scs,Yard,Yard, west side, by the pumps", "mskc_1.scs,Dock"});
    Open("SubwayEntrance");
    ASSERT_EQ("SubwayEntrance", Current());

    struct SButton
    {
        const char* text;
        bool enabled;
        const char* tooltip;
    };
    const SButton buttons[] = {
        {"Old depot", true, "Travel to this location"},
        {"Yard, west side, by the pumps", true, "Travel to this location"},
        {"", true, "Travel to this location"},
        {"N/A", false, "N/A"}, {"N/A", false, "N/A"}, {"N/A", false, "N/A"}, {"N/A", false, "N/A"}, {"N/A", false, "N/A"},
    };
    for (int station = 1; station <= 8; ++station)
    {
        SCOPED_TRACE(station);
        CMapButton& button = Button(StationName(station));
        const SButton& expected = buttons[station - 1];
        // Compares contents and not addresses, because one side is a std::string; two plain char
        // pointers would be compared as pointers.
        EXPECT_EQ(expected.text, button.text);
        EXPECT_EQ(expected.enabled, button.enabled);
        EXPECT_EQ(expected.tooltip, button.tooltip);
        EXPECT_EQ("FFFFFFFF", button.properties["NormalTextColour"]);
        EXPECT_EQ("FF59C3AC", button.properties["HoverTextColour"]);
        EXPECT_EQ("FF59C3AC", button.properties["PushedTextColour"]);
        // 10 pixels a character in the fake font: the text stands centred on 190.
        EXPECT_FLOAT_EQ(190.0f - 5.0f * button.text.size(), button.x);
        EXPECT_FLOAT_EQ(40.0f, button.y);
    }
    EXPECT_FLOAT_EQ(160.0f, Button("SubwayCancel").x);

    struct SStation
    {
        int button;
        const char* scene;
        const char* entry;
    };
    // The button ids run on from 1136 in the order of the list, and the scene and entry are what a
    // click will later travel to.
    const SStation stations[] = {{1136, "dovo_2.scs", "North gate"}, {1137, "cp_1.scs", "Yard"}, {1138, "mskc_1.scs", ""}};
    CSubwayEntranceScreen map;
    // Fills the same eight buttons again from a map object the test owns, because the one behind
    // the open screen can't be asked for its stations from here.
    map.BuildStationButtons();
    ASSERT_EQ(3u, map.GetStations().size());
    for (std::size_t index = 0; index < 3; ++index)
    {
        EXPECT_EQ(stations[index].button, map.GetStations()[index].buttonId);
        EXPECT_EQ(stations[index].scene, map.GetStations()[index].scene);
        EXPECT_EQ(stations[index].entry, map.GetStations()[index].entry);
    }
}

TEST_F(SubwayEntranceScreenTest, EntriesSplitAtTheirFirstTwoCommas)
{
    struct SCase
    {
        const char* text;
        const char* scene;
        const char* entry;
        const char* label;
    };
    // With one comma the scene is kept but "Yard" is dropped, not taken as the entry. With no
    // comma even the scene stays empty. From the third comma on, commas belong to the label.
    const SCase cases[] = {
        {"dovo_2.scs,Gate,Old depot", "dovo_2.scs", "Gate", "Old depot"},
        {"cp_1.scs,Yard,West, by the pumps", "cp_1.scs", "Yard", "West, by the pumps"},
        {"cp_1.scs,,", "cp_1.scs", "", ""},
        {"cp_1.scs,Yard", "cp_1.scs", "", ""},
        {"cp_1.scs", "", "", ""},
        {"", "", "", ""},
    };
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(each.text);
        const Ashgrave::CSubwayStation station = Ashgrave::SplitSubwayEntry(each.text);
        EXPECT_EQ(each.scene, station.scene);
        EXPECT_EQ(each.entry, station.entry);
        EXPECT_EQ(each.label, station.label);
    }
}

TEST_F(SubwayEntranceScreenTest, TheCurrentQuestsStationStandsOutOnlyWhenItsSceneMatchesInLowerCase)
{
    struct SCase
    {
        const char* entry;
        bool current;
        const char* location;
        bool hasTemplate;
        const char* colour;
        const char* tooltip;
    };
    // The quest's location is put into lower case before the comparison and the entry's scene is
    // not: "CP_1.scs" as location finds "cp_1.scs", but "Cp_1.scs" as entry finds nothing. The
    // tooltip names the quest when it has a template and says "current quest" otherwise.
    const SCase cases[] = {
        {"cp_1.scs,Yard,Yard", true, "CP_1.scs", true, "FFCE9A63", "Travel to this location (Lost cargo)"},
        {"cp_1.scs,Yard,Yard", true, "cp_1.scs", false, "FFCE9A63", "Travel to this location (current quest)"},
        {"Cp_1.scs,Yard,Yard", true, "cp_1.scs", true, "FFFFFFFF", "Travel to this location"},
        {"cp_1.scs,Yard,Yard", false, "cp_1.scs", true, "FFFFFFFF", "Travel to this location"},
        // Without a quest an entry whose scene is empty is no quest's station.
        {"cp_1.scs", false, "", false, "FFFFFFFF", "Travel to this location"},
    };
    for (const SCase& each : cases)
    {
        SCOPED_TRACE(std::string(each.entry) + " / " + each.location);
        // Needed because Subways() appends: without it the first case's entry would stay at the
        // first button for all later cases.
        rpg.templates.GetGameSettings().GetOrCreateSceneSettings("dovo_1.scs")->ClearSubways();
        Subways({each.entry});
        quests.quest = {each.current, each.location, each.hasTemplate, "Lost cargo"};
        CSubwayEntranceScreen map;
        map.BuildStationButtons();
        EXPECT_EQ(each.colour, Button(StationName(1)).properties["NormalTextColour"]);
        EXPECT_EQ(each.tooltip, Button(StationName(1)).tooltip);
    }
}

TEST_F(SubwayEntranceScreenTest, ASceneWithoutSettingsLeavesEveryButtonDisabled)
{
    scene.name = "elsewhere.scs";
    // Filed under "dovo_1.scs" while the current scene is "elsewhere.scs", so a list exists but
    // not for the scene the map asks about.
    Subways({"dovo_2.scs,Gate,Old depot"});
    CSubwayEntranceScreen map;
    map.BuildStationButtons();
    EXPECT_TRUE(map.GetStations().empty());
    for (int station = 1; station <= 8; ++station)
    {
        EXPECT_EQ("N/A", Button(StationName(station)).text);
        EXPECT_FALSE(Button(StationName(station)).enabled);
    }
    // A ninth entry gets a station and no button.
    scene.name = "dovo_1.scs";
    // The entry added above is still in the list and comes first, so these eight make nine.
    // Everything moves on by one: the eighth button shows "G", and "H" gets the id 1136 + 8 = 1144
    // without a button to show it.
    Subways({"a.scs,1,A", "b.scs,2,B", "c.scs,3,C", "d.scs,4,D", "e.scs,5,E", "f.scs,6,F", "g.scs,7,G", "h.scs,8,H"});
    map.BuildStationButtons();
    ASSERT_EQ(9u, map.GetStations().size());
    EXPECT_EQ(1144, map.GetStations()[8].buttonId);
    EXPECT_EQ("G", Button(StationName(8)).text);
}

TEST_F(SubwayEntranceScreenTest, TheMapOpensOverThePausedGameWithTheEpisodeMapAttached)
{
    for (int mode : {0, 8})
    {
        SCOPED_TRACE(mode);
        game.mode = mode;
        // Children and pause are reset in each round, so that the attached map and the paused game
        // are the work of this opening and not left from the one before.
        Window("Subway").children.clear();
        manager.PauseGame(false);
        Open("SubwayEntrance");
        EXPECT_EQ(&Window("Subway"), gui.root);
        EXPECT_TRUE(Window("Subway").visible);
        EXPECT_TRUE(gui.cursor);
        EXPECT_TRUE(manager.IsPaused());
        EXPECT_TRUE(Under("WorldMapWindow2", "Subway"));
        // The episode map is attached in both modes, but it is visible in mode 8 and hidden in
        // mode 0.
        EXPECT_EQ(mode == 8, Window("WorldMapWindow2").visible);

        Click(CSubwayEntranceScreen::kCancelButton);
        EXPECT_EQ("GameRuntime", Current());
        EXPECT_FALSE(Window("Subway").visible);
        // Open emptied the journal, so this one entry was written by closing the map.
        EXPECT_EQ(1, Count("HideHelp"));
    }
    Open("SubwayEntrance");
    Click(CSubwayEntranceScreen::kQuestsButton);
    EXPECT_EQ("Quests", Current());
}

TEST_F(SubwayEntranceScreenTest, AStationLoadsItsSceneAndBecomesThePlaceToContinueFrom)
{
    Subways({"dovo_2.scs,North gate,Old depot", "../../outside.scs,Gate,Away"});
    // Gives the profile a known place first, so that the loop below can see that a click which
    // loads nothing also leaves that place as it was.
    manager.GetProfiles().SetProfileProgress("dovo_1.scs", "Start");
    Open("SubwayEntrance");

    // A button without a station, and a station whose scene would leave the
    // scene folder, load nothing and keep the place to continue from.
    for (int button : {1143, 1137})
    {
        SCOPED_TRACE(button);
        Click(button);
        EXPECT_EQ("SubwayEntrance", Current());
        EXPECT_TRUE(RequestedScenes().empty());
        EXPECT_EQ("dovo_1.scs", manager.GetProfiles().GetCurrent().continueScene);
    }
    EXPECT_NE(std::string::npos, gameLog.Text().find("could leave the scene folder"));

    Click(1136);
    ASSERT_EQ(1u, RequestedScenes().size());
    EXPECT_EQ(folder + "/Game/Scenes/dovo_2.scs", RequestedScenes()[0]);
    // Scene and entry of the station both go into the profile: a later continue needs the location
    // inside the scene as well as the scene.
    EXPECT_EQ("dovo_2.scs", manager.GetProfiles().GetCurrent().continueScene);
    EXPECT_EQ("North gate", manager.GetProfiles().GetCurrent().continueLocation);
    EXPECT_EQ("InGameMenu", Current());
    EXPECT_FALSE(Window("MainMenu").visible);
    EXPECT_FALSE(gui.cursor);
}

}
