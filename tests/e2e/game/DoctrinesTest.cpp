// The doctrines window and the start's promotion in a new story, played as
// a player would (see StoryWindow.h). The doctrine key (K) opens the
// doctrines window: its header names the main character as the HUD does,
// its level-up rows and, on the skill page, its skill-bonus row show their
// doctrines' icons and tooltips; a click on the skill bonus "Steady hand"
// asks, and the yes learns it for its research point. The story's first
// level-up has earned a promotion: the pause key (Ctrl) opens the character
// sheet with the promotion's offer, a click on the offered doctrine's
// picture takes it, and the pause key then opens the panel menu. The game's
// log tells of no part of the character window missing.
//
// The menu probe beside the game tells what CEGUI shows.

#include "tests/e2e/game/StoryWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{

using namespace GameWindow;

/// The HUD's count of the rounds of the weapon in hand: the HUD is up; the
/// main character's name on it.
const char* const kAmmoCount = "MainCharacterWeaponAmmo_StaticImage";
const char* const kPlayerName = "PlayerName";

/// The doctrines window, its level-up page's header and two rows' icons.
const char* const kDoctrines = "Doctrines";
const char* const kLevelUpHeader = "Doc_Lvl_BP";
const char* const kFirstLevelUpRow = "DocLvl_1";
const char* const kFirstLevelUpIcon = "DocLvlImg_1";
const char* const kSecondLevelUpIcon = "DocLvlImg_2";
/// The level-up page's tab to the skill page, the skill page, its header,
/// and the row of its first skill bonus ("Steady hand") with its icon.
const char* const kSkillTab = "Show_Skill_1";
const char* const kSkillPage = "DoctrinesSkill";
const char* const kSkillHeader = "Doc_Skill_BP";
const char* const kFirstSkillRow = "DocSkill_1";
const char* const kFirstSkillIcon = "DocSkillImg_1";
/// What a skill-bonus row the member can learn says at its tooltip's end.
const char* const kLearnInvitation = "(Click to learn skill bonus doctrine)";
/// The question and its yes.
const char* const kConfirm = "ConfirmAction";
const int kConfirmYesId = 1080;
/// The research points Steady hand costs.
const int kSteadyHandCost = 1;

/// The character sheet, its promotion panel and the first offer's picture.
const char* const kSheetState = "CharacterInfo";
const char* const kPromotion = "DoctrineOptions";
const char* const kFirstOfferPicture = "DocOptImg_1";
/// The panel menu's state.
const char* const kPanelMenu = "InGameMenuPanel";

/// The text without the GUI's markup ("[font='...']").
std::string Plain(const std::string& text)
{
    std::string plain;
    bool inMarkup = false;
    for (const char c : text)
    {
        if (c == '[')
            inMarkup = true;
        else if (c == ']')
            inMarkup = false;
        else if (!inMarkup)
            plain += c;
    }
    return plain;
}

/// The research points a doctrine page's header gives ("Wren has 2 research
/// points"), or -1 when it gives none.
int PointsIn(const std::string& header)
{
    const std::string plain = Plain(header);
    const std::string::size_type has = plain.find(" has ");
    if (has == std::string::npos || plain.find(" research points") == std::string::npos)
        return -1;
    return std::atoi(plain.c_str() + has + 5);
}

class DoctrinesTest : public CStoryWindowTest
{
protected:
    /// Waits until the probe's root sheet is `root`.
    bool AwaitRoot(const std::string& root, SProbe& seen)
    {
        return AwaitProbe([&](const SProbe& probe) { return probe.root == root; }, seen);
    }

    /// Waits until the game runs again: no window's sheet is the root, the HUD shows.
    bool AwaitRunning(SProbe& seen)
    {
        return AwaitProbe(
            [](const SProbe& probe) {
                return probe.root != kSheetState && probe.root != kPanelMenu && probe.root != kDoctrines &&
                       probe.Shows(kAmmoCount);
            },
            seen);
    }

    std::string Diagnostics(const SProbe& probe) const
    {
        return "\n--- MenuProbe.txt ---\n" + probe.text + GameDiagnostics();
    }
};

TEST_F(DoctrinesTest, TheWindowShowsItsRowsLearnsAClickedSkillBonusAndTheTakenPromotionFreesThePanelMenu)
{
    SProbe hud, rows, skills, confirm, learned, sheet, promoted, running, panel;
    bool hudShown = false, rowsShown = false, skillsShown = false, asked = false, confirmed = false;
    bool sheetShown = false, taken = false, backInGame = false, panelShown = false;
    std::string name;
    int pointsBefore = -1, pointsAfter = -1;
    const HostRunner::HostRun run = Play([&] {
        ASSERT_NO_FATAL_FAILURE(StartNewStory());
        ASSERT_NO_FATAL_FAILURE(AwaitCubeInView());
        hudShown = AwaitProbe(
            [](const SProbe& probe) {
                return probe.Shows(kAmmoCount) && !probe.TextOf(kAmmoCount).empty() &&
                       !probe.TextOf(kPlayerName).empty();
            },
            hud);
        if (!hudShown)
            return;
        name = hud.TextOf(kPlayerName);

        // 1. The doctrines window: the level-up rows with their icons and tooltips.
        rowsShown = Toggle("k", kDoctrines, true, rows) &&
                    AwaitProbe(
                        [](const SProbe& probe) {
                            const SShown* row = probe.Named(kFirstLevelUpRow);
                            return probe.Shows(kFirstLevelUpIcon) && probe.Shows(kSecondLevelUpIcon) &&
                                   row != nullptr && !row->tooltip.empty() &&
                                   PointsIn(probe.TextOf(kLevelUpHeader)) >= 0;
                        },
                        rows);
        Snap("level-up-rows");
        if (!rowsShown)
            return;

        // 2. The skill page's row of Steady hand, learned for its research point.
        ASSERT_NO_FATAL_FAILURE(FindPointerOffset());
        Click(*rows.Named(kSkillTab));
        skillsShown = AwaitProbe(
            [](const SProbe& probe) {
                const SShown* row = probe.Named(kFirstSkillRow);
                return probe.Shows(kSkillPage) && probe.Shows(kFirstSkillIcon) && row != nullptr &&
                       HostRunner::EndsWith(row->tooltip, kLearnInvitation);
            },
            skills);
        Snap("skill-rows");
        if (!skillsShown)
            return;
        pointsBefore = PointsIn(skills.TextOf(kSkillHeader));
        Click(*skills.Named(kFirstSkillRow));
        asked = AwaitProbe(
            [](const SProbe& probe) { return probe.Shows(kConfirm) && probe.WithId(kConfirmYesId) != nullptr; },
            confirm);
        Snap("asked");
        if (!asked)
            return;
        Click(*confirm.WithId(kConfirmYesId));
        confirmed = AwaitProbe(
            [&](const SProbe& probe) {
                pointsAfter = PointsIn(probe.TextOf(kSkillHeader));
                return !probe.Shows(kConfirm) && pointsAfter == pointsBefore - kSteadyHandCost;
            },
            learned);
        Snap("learned");
        SProbe closed;
        Toggle("k", kDoctrines, false, closed);

        // 3. The waiting promotion: the pause key opens the sheet with its
        // offer, and a click on the offered doctrine's picture takes it.
        PressKey("Control_L");
        sheetShown = AwaitProbe(
            [](const SProbe& probe) {
                return probe.root == kSheetState && probe.Shows(kPromotion) && probe.Shows(kFirstOfferPicture);
            },
            sheet);
        Snap("promotion");
        if (!sheetShown)
            return;
        Click(*sheet.Named(kFirstOfferPicture));
        taken = AwaitProbe([](const SProbe& probe) { return probe.root == kSheetState && !probe.Shows(kPromotion); },
                           promoted);
        Snap("promoted");

        // 4. Back in the game, the pause key opens the panel menu.
        PressKey("Control_L");
        backInGame = AwaitRunning(running) && AwaitProbeWrites(2);
        if (!backInGame)
            return;
        PressKey("Control_L");
        panelShown = AwaitRoot(kPanelMenu, panel);
        Snap("panel-menu");
        PressKey("Control_L");
        AwaitRunning(running);
    });
    ASSERT_TRUE(titleShown) << run.Outcome() << GameDiagnostics();
    ASSERT_TRUE(hudShown) << "the HUD never showed the main character" << Diagnostics(hud);

    // 1. The rows, under a header that names the main character.
    ASSERT_TRUE(rowsShown) << "the doctrines window showed no level-up rows with icons and tooltips"
                           << Diagnostics(rows);
    EXPECT_EQ(0u, Plain(rows.TextOf(kLevelUpHeader)).rfind(name + " has ", 0))
        << "the header does not name " << name << Diagnostics(rows);

    // 2. The skill bonus learned.
    ASSERT_TRUE(skillsShown) << "the skill page showed no learnable row of Steady hand" << Diagnostics(skills);
    EXPECT_GE(pointsBefore, kSteadyHandCost) << "the new story's main character has no research point"
                                             << Diagnostics(skills);
    ASSERT_TRUE(asked) << "clicking the skill bonus asked nothing" << Diagnostics(confirm);
    EXPECT_TRUE(confirmed) << "the yes did not spend the doctrine's research point: " << pointsBefore << " then "
                           << pointsAfter << Diagnostics(learned);

    // 3. The promotion taken.
    ASSERT_TRUE(sheetShown) << "the pause key did not open the sheet with the start's promotion" << Diagnostics(sheet);
    EXPECT_TRUE(taken) << "a click on the offered doctrine did not take the promotion" << Diagnostics(promoted);

    // 4. The panel menu.
    ASSERT_TRUE(backInGame) << "the pause key did not lead back into the game" << Diagnostics(running);
    EXPECT_TRUE(panelShown) << "with the promotion taken the pause key did not open the panel menu"
                            << Diagnostics(panel);
    EXPECT_EQ("exit code 0", run.Outcome()) << GameDiagnostics();

    // The game has its character window whole.
    for (const std::string& line : HostRunner::Lines(HostRunner::ReadFile(bin + "/Ashgrave.log")))
        EXPECT_FALSE(line.find("Not in the game yet") != std::string::npos &&
                     line.find("the character window") != std::string::npos)
            << line;
}

}
