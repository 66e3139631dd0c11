// The menus' windows as a new player sees them in the running game (see
// GameWindow.h): the play menu's new-story question shows its answers
// whole, and the title screen's profile panels leave its version line free.

#include "tests/e2e/game/GameWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace GameWindow;

/// CEGUI rounds its pixels: a rectangle may stand this far over its bounds.
constexpr float kTolerance = 1.0f;

// Names a window with its corners, left and top first, so a failed check reads like "VersionNo
// (10, 740)-(200, 760)".
std::string Text(const SShown& shown)
{
    std::ostringstream out;
    out << shown.name << " (" << shown.left << ", " << shown.top << ")-(" << shown.right << ", " << shown.bottom
        << ")";
    return out.str();
}

// True when no edge of `inner` passes its bound by more than kTolerance: against a right bound of
// 1024, a right edge at 1025 passes and one at 1025.5 fails. Touching the bound counts as inside.
bool Within(const SShown& inner, float left, float top, float right, float bottom)
{
    return inner.left >= left - kTolerance && inner.top >= top - kTolerance && inner.right <= right + kTolerance &&
           inner.bottom <= bottom + kTolerance;
}

// The smaller right edge less the larger left one is the width both share, negative when they
// stand apart; the height goes the same way. Both must exceed kTolerance, so panels that touch or
// share a single pixel row do not overlap: right 300 against left 299 shares 1, which is not
// enough.
bool Overlap(const SShown& a, const SShown& b)
{
    return std::fmin(a.right, b.right) - std::fmax(a.left, b.left) > kTolerance &&
           std::fmin(a.bottom, b.bottom) - std::fmax(a.top, b.top) > kTolerance;
}

/// The bright pixels (a button's light text) in the middle band of a shown window.
int BrightPixelsInMiddle(const SGrab& grab, const SShown& shown)
{
    // A quarter is left out at the top and at the bottom, so the button's upper and lower edges do
    // not count as text: a button from 100 to 140 is read in rows 110 to 129.
    const float quarter = (shown.bottom - shown.top) / 4;
    const int top = int(shown.top + quarter), bottom = int(shown.bottom - quarter);
    int bright = 0;
    // Both loops are clamped to the picture, so a button partly off the window is counted by its
    // visible part and one wholly off gives 0.
    for (int y = std::max(top, 0); y < std::min(bottom, grab.height); ++y)
        for (int x = std::max(int(shown.left), 0); x < std::min(int(shown.right), grab.width); ++x)
        {
            const std::uint32_t pixel = grab.At(x, y);
            // A pixel counts as 1 only when red, green and blue are all above 200, so a strong
            // single colour is not taken for light text.
            bright += (pixel >> 16 & 0xff) > 200 && (pixel >> 8 & 0xff) > 200 && (pixel & 0xff) > 200;
        }
    return bright;
}

class MenuLayoutsTest : public CGameWindowTest
{
};

TEST_F(MenuLayoutsTest, TheNewStoryQuestionShowsYesAndNoWhole)
{
    // Filled inside the lambda and checked after Play returns, so both must outlive it.
    SProbe question;
    SGrab grab;
    const HostRunner::HostRun run = Play([&] {
        // A fatal failure in here leaves only the lambda, not the test, so the asserts after Play
        // must stop the test themselves.
        ASSERT_NO_FATAL_FAILURE(ClickId(kPlayMenuId, "the \"Play\" button"));
        ASSERT_NO_FATAL_FAILURE(ClickId(kNewStoryId, "the play menu's \"New story\" button"));
        ASSERT_NO_FATAL_FAILURE(Await(
            [](const SProbe& p) { return p.Shows("ConfirmActionYes") && p.Shows("ConfirmActionNo"); },
            "the question's \"Yes\" and \"No\"", &question));
        grab = Snap("question");
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    // Still empty when a step before the snap failed; the checks below need both the reading and
    // the picture.
    ASSERT_FALSE(grab.pixels.empty());
    const SShown* dialog = question.Named("ConfirmAction");
    const SShown* titlebar = question.After("ConfirmAction", "__auto_titlebar__");
    ASSERT_TRUE(dialog != nullptr && titlebar != nullptr) << question.text;
    // The title bar covers the dialog's top, so the room for text and buttons starts at its lower
    // edge.
    const float clientTop = std::fmax(dialog->top, titlebar->bottom);
    // The question, centred by the play menu, stays inside the dialog too.
    const SShown* text = question.After("ConfirmAction", "ActionText");
    ASSERT_NE(text, nullptr) << question.text;
    EXPECT_EQ("Start a new game?", text->text);
    EXPECT_TRUE(Within(*text, dialog->left, clientTop, dialog->right, dialog->bottom))
        << Text(*text) << " not whole in " << Text(*dialog) << " below its title bar at " << clientTop;

    struct SAnswer
    {
        const char* name;
        const char* text;
    };
    for (const SAnswer& answer : {SAnswer{"ConfirmActionYes", "Yes"}, SAnswer{"ConfirmActionNo", "No"}})
    {
        const SShown* button = question.After("ConfirmAction", answer.name);
        ASSERT_NE(button, nullptr) << answer.name << "\n" << question.text;
        EXPECT_TRUE(Within(*button, dialog->left, clientTop, dialog->right, dialog->bottom))
            << Text(*button) << " not whole in " << Text(*dialog) << " below its title bar at " << clientTop;
        // Being inside the dialog is not enough, as the dialog itself could reach past the window.
        EXPECT_TRUE(Within(*button, 0, 0, float(grab.width), float(grab.height)))
            << Text(*button) << " off the " << grab.width << " x " << grab.height << " window";
        EXPECT_EQ(answer.text, button->text);
        // The probe's text says what the button holds, not that it was drawn; the bright pixels in
        // the picture show that.
        EXPECT_GT(BrightPixelsInMiddle(grab, *button), 10) << Text(*button) << " shows no text";
    }
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

TEST_F(MenuLayoutsTest, TheProfilePanelsLeaveTheVersionLineFreeAndStayOnTheScreen)
{
    SProbe profiles;
    SGrab grab;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(ClickId(kProfilesId, "the \"Profiles\" button"));
        ASSERT_NO_FATAL_FAILURE(Await(
            [](const SProbe& p) {
                return p.Shows("ProfileMainWindow") && p.Shows("ProfileListWindow") && p.Shows("VersionNo");
            },
            "the profile panels and the version line", &profiles));
        grab = Snap("profiles");
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    ASSERT_FALSE(grab.pixels.empty());
    // Dereferenced without a null check: the wait ends well only once VersionNo shows, and
    // otherwise the empty picture has already stopped the test.
    const SShown& version = *profiles.Named("VersionNo");
    // The profile list lies whole inside its frame, which would clip it.
    const SShown* list = profiles.Named("ProfileList");
    const SShown* listFrame = profiles.Named("ProfileListWindow");
    ASSERT_TRUE(list != nullptr && listFrame != nullptr) << profiles.text;
    EXPECT_TRUE(Within(*list, listFrame->left, listFrame->top, listFrame->right, listFrame->bottom))
        << Text(*list) << " cut by " << Text(*listFrame);
    for (const char* panel : {"ProfileMainWindow", "ProfileListWindow"})
    {
        const SShown* shown = profiles.Named(panel);
        ASSERT_NE(shown, nullptr) << panel << "\n" << profiles.text;
        EXPECT_FALSE(Overlap(*shown, version)) << Text(*shown) << " covers " << Text(version);
        EXPECT_TRUE(Within(*shown, 0, 0, float(grab.width), float(grab.height)))
            << Text(*shown) << " off the " << grab.width << " x " << grab.height << " window";
    }
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();
}

}
