// Moving the HUD pieces that stay visible under a screen's window, and the
// text trimming the option screens use.

#include "tests/game/support/ScreenGuiFakes.h"

#include "game/flow/states/screens/HudWindowMoves.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

class ScreenHudMovesTest : public ScreenFakes::CScreenTest
{
protected:
    void SetUp() override
    {
        CScreenTest::SetUp();
        // The set has gaps: "TutorialWindowBig" is absent, and the doctrine and quest line numbers
        // are not continuous. The moves have to pass over what is missing and still keep the order
        // of the rest.
        gui.Add({"PlayerDefaultHUD", "Inventory", "SubtitlesBackgroundImage", "SubtitlesIcon", "SubtitlesWin",
                 "SubtitlesNext", "Resting_Image", "OngoingDoctrine1", "OngoingDoctrine5", "OngoingDoctrineTimer3",
                 "HelpInfo", "LeftBottomWindow", "TopCenterWindow", "QuestLine1GeneralImage_StaticImage",
                 "QuestLineBtn1", "QuestWindow3_StaticImage", "QuestLine5BackgroundImage_StaticImage"});
    }

    /// The names of the windows moved under `target`, in order.
    std::vector<std::string> Children(const char* target)
    {
        std::vector<std::string> names;
        for (TorvaneApi::IGUIWindow* child : gui.Window(target).children)
            names.push_back(gui.NameOf(child));
        return names;
    }
};

TEST_F(ScreenHudMovesTest, TheOverlayPiecesMoveInOrderAndTheSubtitlesNextOnlyAwayFromTheHud)
{
    Ashgrave::AttachHUDOverlayWindows(&gui.Window("Inventory"));
    EXPECT_EQ((std::vector<std::string>{"SubtitlesBackgroundImage", "SubtitlesIcon", "SubtitlesWin", "SubtitlesNext",
                                        "Resting_Image", "OngoingDoctrine1", "OngoingDoctrine5",
                                        "OngoingDoctrineTimer3", "HelpInfo", "LeftBottomWindow"}),
              Children("Inventory"));
    Ashgrave::AttachHUDOverlayWindows(&gui.Window("PlayerDefaultHUD"));
    const std::vector<std::string> back = Children("PlayerDefaultHUD");
    // The first move brought ten windows. Going back to the HUD brings nine, since "SubtitlesNext"
    // is left behind.
    EXPECT_EQ(back.end(), std::find(back.begin(), back.end(), "SubtitlesNext"));
    EXPECT_EQ(9u, back.size());
    EXPECT_FALSE(gui.outsideContext);
    // The missing pieces are each reported once for the whole game, however
    // often they are moved: once here, unless the running game's screen of
    // an earlier test moved them first.
    const int reports = gameLog.Count("\"TutorialWindowBig\"");
    EXPECT_LE(reports, 1) << gameLog.Text();
    Ashgrave::AttachHUDOverlayWindows(&gui.Window("Inventory"));
    EXPECT_EQ(reports, gameLog.Count("\"TutorialWindowBig\"")) << gameLog.Text();
}

TEST_F(ScreenHudMovesTest, TheQuestLinesMoveLineByLineAndTheTopCentreWindowAlone)
{
    Ashgrave::AttachQuestLineWindows(&gui.Window("Inventory"));
    EXPECT_EQ((std::vector<std::string>{"QuestLine1GeneralImage_StaticImage", "QuestLineBtn1",
                                        "QuestWindow3_StaticImage", "QuestLine5BackgroundImage_StaticImage"}),
              Children("Inventory"));
    Ashgrave::AttachTopCenterWindow(&gui.Window("PlayerDefaultHUD"));
    EXPECT_EQ(std::vector<std::string>{"TopCenterWindow"}, Children("PlayerDefaultHUD"));
    // A null target has nothing to check afterwards; the test passes when the call returns.
    Ashgrave::AttachTopCenterWindow(nullptr);
}

TEST(ScreenTrimStringTest, EveryLeadingAndTrailingCharacterGoesAndInnerOnesStay)
{
    const struct
    {
        const char* text;
        char character;
        const char* trimmed;
    } cases[] = {
        {",a,b,,", ',', "a,b"}, {"", ',', ""}, {",,,", ',', ""}, {"abc", ',', "abc"}, {"  1600 x 900 ", ' ', "1600 x 900"},
    };
    for (const auto& one : cases)
        EXPECT_EQ(one.trimmed, Ashgrave::TrimString(one.text, one.character)) << '"' << one.text << '"';
}

}
