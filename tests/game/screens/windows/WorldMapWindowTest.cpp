// The world map window: its frame, button and locations as built (five
// places of the test's, and the project's story places), the player's
// location and the quest's pulse, the current-quest button, its quest from
// the game's face, and the removal of its windows.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/MenuSectionFakes.h"
#include "tests/game/support/ScreenGuiFakes.h"

#include "game/screens/windows/WorldMapWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Ashgrave::CWorldMapWindow;
using MenuFakes::CWindowRecord;

/// A selected quest of the test's choosing.
class CSelectedQuest : public Ashgrave::IWorldMapQuest
{
public:
    bool GetSelectedQuest(std::string& theAlias, std::string& theDescription) override
    {
        // Both strings are written whatever the answer is, so only the returned flag tells the
        // window whether a quest is selected. Texts left over from an earlier selection still
        // reach the caller.
        theAlias = alias;
        theDescription = description;
        return selected;
    }
    bool selected = false;
    std::string alias;
    std::string description;
};

/// A receiver the button's clicks would reach.
class CReceiver : public Core::CEventable
{
public:
    // The tests only compare this object's address with the receiver the GUI was given, so the
    // result carries no meaning.
    int RaiseEvent(Core::IEvent*) override { return 0; }
};

// Same order as kEpisodePlaces below. The tests address locations by index, so 0 is Sanctuary, 2
// is Old City and 3 is City Central; reordering one table means reordering the other and the
// expected lists.
const char* const kKeys[] = {"episode1_1.scs", "episode1_4.scs", "episode1_5.scs", "episode1_8.scs",
                             "episode1_9.scs"};

/// Five places of an episode, each with its stations.
const std::vector<Ashgrave::SWorldMapPlace> kEpisodePlaces = {
    {"episode1_1.scs", "Sanctuary", 442.0f, 25.0f, "Sanctuary", {{"Chapel Row", 1}}},
    {"episode1_4.scs", "Train Station", 391.0f, 207.0f, "TrainStation", {{"Ironbridge", 19}, {"Millgate", 15}}},
    {"episode1_5.scs", "Old City", 219.0f, 246.0f, "OldCity", {{"Ashford Lane", 12}, {"Cinder Hill", 12}}},
    {"episode1_8.scs", "City Central", 222.0f, 6.0f, "CityCentral", {{"Market Cross", 1}, {"Quarry Steps", 5}}},
    {"episode1_9.scs", "Metropolitan Area", 40.0f, 29.0f, "Metropolitan", {{"Lantern Quay", 3}, {"Hollow Green", 8}}},
};

// Builds the window on a recording GUI with five known places before each test. Members are
// destroyed in reverse order, so the window, declared last, goes first, while the quest it points
// to and the GUI it draws on still exist.
class WorldMapWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The GUI, its font and its render size must be in place before CreateWindows, which
        // creates its windows there and positions the frame from the render size. The odd sizes
        // give fractional positions, so a result rounded to whole pixels would not match.
        apis.gui = &gui;
        gui.font = &font;
        gui.renderWidth = 1281.0f;
        gui.renderHeight = 1023.0f;
        window.CreateWindows(&receiver, kEpisodePlaces);
    }
    /// The record of the location's picture.
    CWindowRecord& Picture(int index)
    {
        // A picture's window is named by its key followed directly by its title, as in
        // "episode1_1.scsSanctuary". The index is not checked, so this may only be called while
        // the window holds its locations, not after they were forgotten or destroyed.
        const Ashgrave::SWorldMapLocation& location = window.GetLocations()[static_cast<std::size_t>(index)];
        return gui.Record(location.key + location.title);
    }
    /// Each location's image name (after "image:") and alpha, as "name alpha".
    std::vector<std::string> Looks()
    {
        std::vector<std::string> looks;
        for (int index = 0; index < 5; ++index)
        {
            const CWindowRecord& record = Picture(index);
            const std::string image = record.properties.at("Image");
            // Skips the 6 characters of "image:", so "set:Dedaro_Windows_Worldmap
            // image:SanctuaryDefault" gives "SanctuaryDefault". The alpha is cut, not rounded: 0.5
            // prints as "0.500000" and becomes "0.5", but 0.75 would become "0.7". Values between
            // tenths are therefore compared on the record itself.
            looks.push_back(image.substr(image.find("image:") + 6) + " " + std::to_string(record.alpha).substr(0, 3));
        }
        return looks;
    }

    GameFaceFakes::CHandedApis apis;
    MenuFakes::CMenuGUI gui;
    ScreenFakes::CFakeFont font;   // 10 pixels a character
    CReceiver receiver;
    CSelectedQuest quest;
    CWorldMapWindow window{&quest};
};

TEST_F(WorldMapWindowTest, TheFrameHoldsTheButtonTheIconAndFiveLocationsWithTheirStations)
{
    CWindowRecord& frame = gui.Record("WorldMapWindow2");
    EXPECT_EQ("TaharezLook/FrameWindow", frame.type);
    EXPECT_EQ("Dedaro/WorldMap/FrameWindow", frame.look);
    EXPECT_EQ("False", frame.properties["Close_button"]);
    EXPECT_EQ("False", frame.properties["Frame"]);
    EXPECT_EQ(629.0f, frame.width);
    EXPECT_EQ(480.0f, frame.height);
    // The left edge is a twenty-fifth of the render width, 1281 / 25 = 51.24. The frame is centred
    // vertically by half its height of 480: 511.5 - 240 = 271.5.
    EXPECT_FLOAT_EQ(1281.0f / 25.0f, frame.x);
    EXPECT_FLOAT_EQ(1023.0f * 0.5f - 240.0f, frame.y);
    EXPECT_TRUE(frame.alwaysOnTop);
    // Drawn over the HUD's bottom panels it lies on, and marked so.
    EXPECT_EQ("True", frame.userStrings["Stacked"]);

    CWindowRecord& button = gui.Record("WorldMapWindowCurrQuest");
    EXPECT_EQ(1913u, button.id);
    EXPECT_EQ("Logbook-20Bold", button.font);
    EXPECT_EQ("Dedaro/MenuButton", button.look);
    EXPECT_FALSE(button.visible);
    EXPECT_EQ("False", button.properties["Clipped_by_parent"]);
    EXPECT_EQ(gui.WindowGet("WorldMapWindow2"), button.parent);
    // The whole list is compared, so a second kind of subscription on the button would fail here
    // as well.
    EXPECT_EQ((std::vector<std::string>{"click"}), gui.KindsOf("WorldMapWindowCurrQuest"));
    EXPECT_EQ(&receiver, gui.receiver);
    CWindowRecord& icon = gui.Record("WorldMapWindowCurrQuest_StaticImage");
    EXPECT_EQ("set:Dedaro_Character_Sheet image:QuestsImageNormal", icon.properties["Image"]);
    EXPECT_FALSE(icon.visible);

    // Stops the test on a wrong count, because the loop below indexes the locations without a
    // check.
    ASSERT_EQ(5u, window.GetLocations().size());
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(kKeys[index], window.GetLocations()[static_cast<std::size_t>(index)].key);
    // The position comes from the place's entry, while the picture's size does not: the table has
    // no field for it. The image name is the entry's image stem with "Default" appended, which is
    // why "Train Station" has the separate stem "TrainStation".
    CWindowRecord& sanctuary = gui.Record("episode1_1.scsSanctuary");
    EXPECT_EQ("set:Dedaro_Windows_Worldmap image:SanctuaryDefault", sanctuary.properties["Image"]);
    EXPECT_EQ(442.0f, sanctuary.x);
    EXPECT_EQ(25.0f, sanctuary.y);
    EXPECT_EQ(180.0f, sanctuary.width);
    EXPECT_EQ(149.0f, sanctuary.height);
    EXPECT_EQ(gui.WindowGet("WorldMapWindow2"), sanctuary.parent);
    EXPECT_EQ("  [font='Logbook-20Bold'][colour='FF000000']Sanctuary[font='Logbook-16'][colour='FF000000']\n \n"
              "[font='Logbook-16Bold'][colour='FF004080']Chapel Row Subway Station[font='Logbook-16']"
              "[colour='FF000000'] (suggested level : [font='Logbook-16Bold'][colour='FF004080']1"
              "[font='Logbook-16'][colour='FF000000'])",
              sanctuary.tooltip);
    // With two stations only the parts that differ are looked for: each station starts on a new
    // line, and the level 19 is directly followed by the markup that ends its bold type.
    const std::string& trains = gui.Record("episode1_4.scsTrain Station").tooltip;
    EXPECT_NE(std::string::npos, trains.find("\n[font='Logbook-16Bold'][colour='FF004080']Ironbridge Subway"));
    EXPECT_NE(std::string::npos, trains.find("19[font="));
    EXPECT_NE(std::string::npos, trains.find("\n[font='Logbook-16Bold'][colour='FF004080']Millgate Subway"));
}

TEST_F(WorldMapWindowTest, ThePlayersLocationIsLitTheOthersDimmedAndAnUnknownSceneDimsThemAll)
{
    window.SetCurrentLocation("episode1_5.scs");
    EXPECT_EQ((std::vector<std::string>{"SanctuaryDefault 0.5", "TrainStationDefault 0.5", "OldCityLocation 1.0",
                                        "CityCentralDefault 0.5", "MetropolitanDefault 0.5"}),
              Looks());
    window.SetCurrentLocation("intro2.scs");
    // The unknown scene still changes the pictures, but the remembered key stays at the last known
    // one. The two can therefore disagree until a known scene is set.
    EXPECT_EQ("episode1_5.scs", window.GetCurrentLocation()) << "an unknown scene is not remembered";
    for (const std::string& look : Looks())
        EXPECT_EQ("0.5", look.substr(look.size() - 3)) << look;

    window.SetCurrentLocation("episode1_1.scs");
    // Puts City Central out of step by hand, so that a refresh becomes visible.
    // OnSceneLoaded(false) must leave the 1.0 alone, and OnSceneLoaded(true) must bring it back to
    // 0.5 from the remembered location.
    Picture(3).alpha = 1.0f;
    window.OnSceneLoaded(false);
    EXPECT_EQ(1.0f, Picture(3).alpha) << "no scene: nothing";
    window.OnSceneLoaded(true);
    EXPECT_EQ((std::vector<std::string>{"SanctuaryLocation 1.0", "TrainStationDefault 0.5", "OldCityDefault 0.5",
                                        "CityCentralDefault 0.5", "MetropolitanDefault 0.5"}),
              Looks());
}

TEST_F(WorldMapWindowTest, TheQuestsLocationPulsesInAnyCaseAndAnUnknownOneStopsThePulse)
{
    window.SetCurrentLocation("episode1_1.scs");
    window.HighlightQuestLocation("EPISODE1_5.SCS");
    EXPECT_EQ((std::vector<std::string>{"SanctuaryLocation 1.0", "TrainStationDefault 0.5", "OldCityDestination 1.0",
                                        "CityCentralDefault 0.5", "MetropolitanDefault 0.5"}),
              Looks());
    ASSERT_TRUE(window.IsPulsing());
    // The time is in milliseconds. The pulse starts at 1.0 and loses 0.5 over 1000 ms, so after
    // 500 ms the alpha is 1.0 - 0.25 = 0.75.
    window.Update(500);
    EXPECT_FLOAT_EQ(0.75f, Picture(2).alpha) << "half-way down to 0.5 in one second";

    window.HighlightQuestLocation("episode9_9.scs");
    EXPECT_FALSE(window.IsPulsing());
    EXPECT_EQ((std::vector<std::string>{"SanctuaryLocation 1.0", "TrainStationDefault 0.5", "OldCityDefault 0.5",
                                        "CityCentralDefault 0.5", "MetropolitanDefault 0.5"}),
              Looks())
        << "the stopped pulse leaves its location dimmed, the current one marked";

    window.HighlightQuestLocation("episode1_8.scs");
    window.ClearQuestHighlight();
    // Clearing gives the quest's picture back its default image and dimmed alpha, and leaves the
    // player's own location lit.
    EXPECT_EQ("CityCentralDefault 0.5", Looks()[3]);
    EXPECT_EQ("SanctuaryLocation 1.0", Looks()[0]);
}

TEST_F(WorldMapWindowTest, TheButtonNamesTheSelectedQuestCentredOnItsTitle)
{
    quest.selected = true;
    // Twenty characters at the fake font's 10 pixels each make the button 200 wide. At x 350 its
    // middle lies at 450, and the icon stands 24 pixels further left, at 326.
    quest.alias = "Twenty letters long.";
    quest.description = "Find the well.";
    window.HighlightQuestLocation("episode1_4.scs");
    CWindowRecord& button = gui.Record("WorldMapWindowCurrQuest");
    CWindowRecord& icon = gui.Record("WorldMapWindowCurrQuest_StaticImage");
    EXPECT_EQ(350.0f, button.x) << "a title 200 pixels wide";
    EXPECT_EQ(415.0f, button.y);
    EXPECT_EQ(200.0f, button.width);
    EXPECT_EQ("Twenty letters long.", button.text);
    EXPECT_EQ("Find the well.\n \n(Click to open the quests window)", button.tooltip);
    EXPECT_TRUE(button.visible);
    EXPECT_EQ(326.0f, icon.x);
    EXPECT_TRUE(icon.visible);

    // The alias and description stay filled in, so hiding the button and icon must follow from the
    // returned flag and not from empty texts.
    quest.selected = false;
    window.HighlightQuestLocation("episode1_4.scs");
    EXPECT_FALSE(button.visible);
    EXPECT_FALSE(icon.visible);
}

TEST_F(WorldMapWindowTest, AWindowWhoseGUIWentForgetsItsWindowsAndItsPulseWithoutACallToThem)
{
    window.HighlightQuestLocation("episode1_5.scs");
    ASSERT_TRUE(window.IsPulsing());
    // Moves the pulse off its starting alpha, so the windows are forgotten in the middle of a
    // fade. The journal is cleared afterwards to hold only what follows.
    window.Update(500);
    gui.journal.clear();
    window.ForgetWindows();
    EXPECT_FALSE(window.IsPulsing());
    EXPECT_TRUE(window.GetLocations().empty());
    // The window's record stands for a window gone: nothing may reach it now.
    gui.Record("episode1_5.scsOld City").alpha = 0.25f;
    // Each of these three calls would normally touch the picture. 0.25 lies below the pulse's low
    // point of 0.5 and matches no alpha the window sets in these tests, so a write would show.
    window.Update(100);
    window.HighlightQuestLocation("episode1_5.scs");
    window.DestroyLocationWindows();
    EXPECT_EQ(0.25f, gui.Record("episode1_5.scsOld City").alpha) << "the pulse put an alpha back";
    EXPECT_EQ(-1, gui.JournalIndex("episode1_5.scsOld City WindowRemove"));
}

TEST(WorldMapWindowPlacesTest, TheProjectsStoryPlacesAreItsScenesAndTheButtonAsksTheGamesFace)
{
    GameFaceFakes::CHandedApis apis;
    MenuFakes::CMenuGUI gui;
    ScreenFakes::CFakeFont font;
    apis.gui = &gui;
    gui.font = &font;
    CSelectedQuest quest;
    // Must outlive the highlight calls below, since the map is built without a quest pointer and
    // looks its quest up through the game's face.
    Ashgrave::CHandedFace<Ashgrave::IWorldMapQuest> handed(quest);
    CWorldMapWindow map;
    // Without a list of places the window takes the project's own, and it accepts a null receiver.
    map.CreateWindows(nullptr);

    ASSERT_EQ(1u, map.GetLocations().size());
    const Ashgrave::SWorldMapLocation& village = map.GetLocations()[0];
    EXPECT_EQ("dovo_1.scs", village.key);
    EXPECT_TRUE(map.HasLocation("dovo_1.scs"));
    EXPECT_FALSE(map.HasLocation("intro2.scs")) << "the menu scene is no story place";
    // The episode keys exist only for a window that was handed them, as the fixture does.
    EXPECT_FALSE(map.HasLocation("episode1_1.scs"));
    EXPECT_EQ("set:Dedaro_Windows_Worldmap image:DovoVillageDefault", village.normalImage);
    const CWindowRecord& picture = gui.Record("dovo_1.scsDovo Village");
    EXPECT_NE(std::string::npos, picture.tooltip.find("Rail Depot Subway Station")) << picture.tooltip;
    // Only bounds are checked here, so the picture may be moved as long as it stays inside the
    // frame's width and ends above the button.
    EXPECT_GE(picture.x, 0.0f);
    EXPECT_LE(picture.x + picture.width, gui.Record("WorldMapWindow2").width) << "the picture stands in the frame";
    EXPECT_LE(picture.y + picture.height, gui.Record("WorldMapWindowCurrQuest").y) << "above the quest's button";

    // Made without a source of its own, the window names the quest the game's face selects.
    map.SetCurrentLocation("dovo_1.scs");
    quest.selected = true;
    quest.alias = "The old house";
    quest.description = "Reach the old house";
    map.HighlightQuestLocation("dovo_1.scs");
    EXPECT_EQ("The old house", gui.Record("WorldMapWindowCurrQuest").text);
    EXPECT_TRUE(gui.Record("WorldMapWindowCurrQuest").visible);
    // When the current location and the quest's location are the same, the destination image wins
    // over the "Location" one.
    EXPECT_EQ(village.destinationImage, gui.Record("dovo_1.scsDovo Village").properties.at("Image"))
        << "the quest leads to where the player stands: the place shows as its destination";
    EXPECT_TRUE(map.IsPulsing());
}

TEST_F(WorldMapWindowTest, DestroyingRemovesEveryPictureThenTheFrameAndStopsThePulse)
{
    // Starts a pulse first, as otherwise the check that it has stopped would prove nothing.
    window.HighlightQuestLocation("episode1_9.scs");
    gui.journal.clear();
    window.DestroyLocationWindows();
    EXPECT_FALSE(window.IsPulsing());
    EXPECT_TRUE(window.GetLocations().empty());
    // The full journal is compared, so order and count both matter: children go before their
    // parent frame. The button and its icon have no removal entry of their own.
    EXPECT_EQ((std::vector<std::string>{"episode1_1.scsSanctuary WindowRemove", "episode1_4.scsTrain Station WindowRemove",
                                        "episode1_5.scsOld City WindowRemove", "episode1_8.scsCity Central WindowRemove",
                                        "episode1_9.scsMetropolitan Area WindowRemove", "WorldMapWindow2 WindowRemove"}),
              gui.journal);
    // With no locations left the key matches nothing, so highlighting and updating after the
    // removal must not start a pulse again.
    window.HighlightQuestLocation("episode1_9.scs");
    window.Update(100);
    EXPECT_FALSE(window.IsPulsing());
}

}
