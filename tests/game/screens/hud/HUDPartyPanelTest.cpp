// The HUD's party panel over recorded windows: the cards made from party
// units (layout, window IDs, looks, the description with its journal text),
// removal in any order with the row closing up, the command and select
// buttons reaching the clicked member, the alpha by the active flag, the
// health and level, the command buttons' visibility, moving the cards onto
// another sheet; and the scene's steps that reach the panel.

#include "game/screens/hud/HUDPartyPanel.h"

#include "game/world/actors/ActorScene.h"
#include "game/world/actors/SceneTeammate.h"
#include "game/world/ai/BaseCommand.h"
#include "game/world/units/BaseUnit.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/MenuSectionFakes.h"
#include "tests/game/support/ScreenGuiFakes.h"

#include <Core/CoreException.h>
#include <Core/Event.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CBaseUnit;
using Ashgrave::CHUDPartyPanel;

/// A party unit: a teammate with its "PlayerControlled" property and an optional template.
class CPartyUnit : public CBaseUnit, public Ashgrave::ISceneTeammate
{
public:
    explicit CPartyUnit(const std::string& name, Core::CPropertiesCollection* theTemplate = nullptr,
                        const std::string& shown = std::string())
        : CBaseUnit(name, nullptr, "TeammateUnit", nullptr), unitTemplate(theTemplate)
    {
        DisplayName = shown.empty() ? name + " the Brave" : shown;
        AddProperty("PlayerControlled")->SetValueAsBool(true);
    }
    void SetPlayerControlled(bool controlled) { GetProperty("PlayerControlled")->SetValueAsBool(controlled); }
    Core::CPropertiesCollection* GetUnitTemplate() override { return unitTemplate; }
    void StartDialog() override { ++dialogs; }

    /// The command code of the unit's current order; 0 without one.
    int OrderCode() { return GetAIPlanner().GetCommand() != nullptr ? GetAIPlanner().GetCommand()->GetCode() : 0; }

    Core::CPropertiesCollection* unitTemplate;
    int dialogs = 0;
};

/// A template with a "Name", an "Icon" and a "Description".
std::unique_ptr<Core::CPropertiesCollection> MakeTemplate(const std::string& name, const std::string& description = "")
{
    auto made = std::make_unique<Core::CPropertiesCollection>();
    made->AddProperty("Name")->SetValue(name);
    made->AddProperty("Icon")->SetValue("set:Portraits image:" + name);
    made->AddProperty("Description")->SetValue(description);
    return made;
}

/// The game's units, with the talk kept instead of reaching a scene.
class CRecordingUnits : public Ashgrave::CGameHUDPartyUnits
{
public:
    void Talk(CBaseUnit& unit) override { talked.push_back(unit.GetName()); }
    void RefreshInventoryWindow(CBaseUnit& unit) override { inventories.push_back(unit.GetName()); }

    std::vector<std::string> talked;
    std::vector<std::string> inventories;
};

/// A party list of fixed names that keeps what the panel did.
class CRecordingScreens : public Ashgrave::IHUDPartyScreens
{
public:
    int IndexOfName(const std::string& name) override
    {
        for (std::size_t i = 0; i < party.size(); ++i)
            if (party[i] == name)
                return static_cast<int>(i);
        return -1;
    }
    void SelectByName(const std::string& name) override { calls.push_back("select " + name); }
    void RefreshCharacterWindow() override { calls.push_back("character"); }
    void ShowDoctrineBonusPoints() override { calls.push_back("doctrines"); }

    std::vector<std::string> party{"Hero", "Ann", "Bob"};
    std::vector<std::string> calls;
};

const char* const kSuffixes[] = {"TeammateBackground_StaticImage", "TeammateSelBtn", "Avatar_StaticImage",
                                 "TeammateName_StaticImage", "HealthTeammate_ProgressBar",
                                 "TeammateTextBackground_StaticImage", "TeammateLevel_StaticImage",
                                 "TeammateTalkBtn", "TeammateGotoBtn", "TeammateAttackBtn", "TeammateRegroupBtn",
                                 "TeammateHoldBtn"};
const char* const kCommandSuffixes[] = {"TeammateTalkBtn", "TeammateGotoBtn", "TeammateAttackBtn",
                                        "TeammateRegroupBtn", "TeammateHoldBtn"};

class HUDPartyPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // x0 = n * 100 + 1400 / 70, y0 = 1000 / 50 + 97 (under the command bar).
        gui.renderWidth = 1400.0f;
        gui.renderHeight = 1000.0f;
        gui.font = &font;
        sheet = gui.Make("DefaultWindow", "PlayerDefaultHUD");
        panel.SetWindows(Ashgrave::SHUDPartyPanelWindows{sheet, &receiver});
    }

    MenuFakes::CWindowRecord& W(const std::string& name) { return gui.Record(name); }
    std::uint32_t Id(const std::string& name) { return W(name).id; }
    int CountWindowsOf(const std::string& unit) const
    {
        int count = 0;
        for (const char* suffix : kSuffixes)
            count += static_cast<int>(gui.windows.count(unit + suffix));
        return count;
    }

    MenuFakes::CMenuGUI gui;
    ScreenFakes::CFakeFont font;
    Core::CEventable receiver;
    TorvaneApi::IGUIWindow* sheet = nullptr;
    CRecordingUnits units;
    CRecordingScreens screens;
    CHUDPartyPanel panel{&units, &screens, &gui};
};

TEST_F(HUDPartyPanelTest, ACardIsLaidOutOnTheHudSheetWithConsecutiveButtonIds)
{
    auto annTemplate = MakeTemplate("Ann");
    CPartyUnit ann("Ann", annTemplate.get());
    CPartyUnit bob("Bob");
    CPartyUnit stranger("Stranger");
    stranger.SetPlayerControlled(false);
    panel.AddPartyMember(&ann);
    panel.AddPartyMember(&stranger);
    panel.AddPartyMember(&bob);

    // Only player-controlled units get a card; they keep the order they came in.
    ASSERT_EQ(2u, panel.GetPartyMembers().size());
    EXPECT_EQ(&ann, panel.GetPartyMembers()[0].unit);
    EXPECT_EQ(&bob, panel.GetPartyMembers()[1].unit);
    EXPECT_EQ(0, CountWindowsOf("Stranger"));

    // Bob's card is the second: x0 = 120, y0 = 117. His name, 130 pixels in
    // the fake font, wraps onto a second line of the card's 92: the card
    // reaches down to 117 + 101 + 2 x 12 + 2 = 244, its buttons under it.
    struct SCase
    {
        const char* suffix;
        const char* type;
        float width, height, x, y;
        bool visible;
        unsigned int id;
    };
    const SCase cases[] = {
        {"TeammateBackground_StaticImage", "TaharezLook/StaticImage", 92, 117, 120, 127, true, 0},
        {"TeammateSelBtn", "TaharezLook/Button", 67, 67, 130, 142, true, 3007},
        {"Avatar_StaticImage", "TaharezLook/StaticImage", 67, 67, 130, 142, true, 0},
        {"TeammateName_StaticImage", "TaharezLook/StaticText", 92, 24, 120, 218, true, 0},
        {"HealthTeammate_ProgressBar", "TaharezLook/ProgressBar", 86, 10, 123, 129, true, 0},
        {"TeammateTextBackground_StaticImage", "TaharezLook/StaticImage", 24, 24, 183, 192, true, 0},
        {"TeammateLevel_StaticImage", "TaharezLook/StaticText", 24, 24, 183, 192, true, 0},
        {"TeammateTalkBtn", "TaharezLook/Button", 28, 28, 137, 246, false, 3008},
        {"TeammateGotoBtn", "TaharezLook/Button", 28, 28, 167, 246, false, 3009},
        {"TeammateAttackBtn", "TaharezLook/Button", 28, 28, 122, 276, false, 3010},
        {"TeammateRegroupBtn", "TaharezLook/Button", 28, 28, 152, 276, false, 3011},
        {"TeammateHoldBtn", "TaharezLook/Button", 28, 28, 182, 276, false, 3012},
    };
    for (const SCase& row : cases)
    {
        const MenuFakes::CWindowRecord& record = W(std::string("Bob") + row.suffix);
        EXPECT_EQ(row.type, record.type) << row.suffix;
        EXPECT_EQ(row.width, record.width) << row.suffix;
        EXPECT_EQ(row.height, record.height) << row.suffix;
        EXPECT_FLOAT_EQ(row.x, record.x) << row.suffix;
        EXPECT_EQ(row.y, record.y) << row.suffix;
        EXPECT_EQ(row.visible, record.visible) << row.suffix;
        EXPECT_EQ(row.id, record.id) << row.suffix;
        EXPECT_EQ(sheet, record.parent) << row.suffix;
        EXPECT_FALSE(gui.windows.at(std::string("Bob") + row.suffix)->IsSerializable()) << row.suffix;
    }
    // The first card's buttons come first, 3001 to 3006; each button's clicks go to the receiver.
    const unsigned int annIds[] = {Id("AnnTeammateSelBtn"), Id("AnnTeammateTalkBtn"), Id("AnnTeammateGotoBtn"),
                                   Id("AnnTeammateAttackBtn"), Id("AnnTeammateRegroupBtn"), Id("AnnTeammateHoldBtn")};
    EXPECT_EQ((std::vector<unsigned int>{3001, 3002, 3003, 3004, 3005, 3006}),
              std::vector<unsigned int>(std::begin(annIds), std::end(annIds)));
    EXPECT_EQ(3013, panel.GetNextWindowId());
    EXPECT_EQ(12u, gui.subscriptions.size());
    EXPECT_EQ(std::vector<std::string>{"click"}, gui.KindsOf("BobTeammateHoldBtn"));
    EXPECT_EQ(&receiver, gui.receiver);

    // Looks, texts and tooltips.
    EXPECT_EQ("set:hud_main image:TeammateWindow", W("BobTeammateBackground_StaticImage").properties["Image"]);
    EXPECT_EQ("Dedaro/Button", W("BobTeammateSelBtn").properties["LookNFeel"]);
    // Each command button shows its order's badge in the look made for them.
    const std::pair<const char*, const char*> badges[] = {{"TeammateTalkBtn", "Talk"},
                                                          {"TeammateGotoBtn", "Goto"},
                                                          {"TeammateAttackBtn", "Attack"},
                                                          {"TeammateRegroupBtn", "Regroup"},
                                                          {"TeammateHoldBtn", "Hold"}};
    for (const auto& badge : badges)
    {
        MenuFakes::CWindowRecord& button = W(std::string("Bob") + badge.first);
        EXPECT_EQ("Dedaro/PartyCard/CommandButton", button.properties["LookNFeel"]) << badge.first;
        EXPECT_EQ(std::string("set:Dedaro_Looks image:") + badge.second, button.properties["NormalImage"])
            << badge.first;
        // Above the tracked quests' lines, which they reach into on a low screen.
        EXPECT_TRUE(button.alwaysOnTop) << badge.first;
    }
    // A button's look brings the button class's 96 x 32: each takes its
    // look before its place and size.
    for (const char* suffix : {"TeammateSelBtn", "TeammateTalkBtn", "TeammateHoldBtn"})
    {
        const int look = gui.JournalIndex(std::string("Bob") + suffix + " SetPropertyValue LookNFeel");
        EXPECT_GE(look, 0) << suffix;
        EXPECT_LT(look, gui.JournalIndex(std::string("Bob") + suffix + " SetPosition")) << suffix;
    }
    EXPECT_EQ("Regroup state", W("BobTeammateRegroupBtn").tooltip);
    EXPECT_EQ("Goto location", W("BobTeammateGotoBtn").tooltip);
    EXPECT_EQ("Bob the Brave", W("BobTeammateName_StaticImage").text);
    EXPECT_EQ("Postface-13", W("BobTeammateName_StaticImage").font);
    EXPECT_EQ("WordWrapCentreAligned", W("BobTeammateName_StaticImage").properties["HorzFormatting"]);
    EXPECT_EQ("Dedaro/PlayerHUD/HealthProgressBar", W("BobHealthTeammate_ProgressBar").look);
    EXPECT_EQ(1.0f, W("BobHealthTeammate_ProgressBar").progress);
    EXPECT_EQ("set:Dedaro_PlayerHUD image:TextBackgroundImage",
              W("BobTeammateTextBackground_StaticImage").properties["Image"]);
    // The portrait is the template's icon; a unit without a template has none.
    EXPECT_EQ("set:Portraits image:Ann", W("AnnAvatar_StaticImage").properties["Image"]);
    EXPECT_EQ(0u, W("BobAvatar_StaticImage").properties.count("Image"));
    EXPECT_EQ(W("BobAvatar_StaticImage").tooltip, W("BobTeammateSelBtn").tooltip);
}

TEST_F(HUDPartyPanelTest, ANameTakesTheLinesItNeedsOnTheCardAndOneTooLongForTwoTheSmallerFont)
{
    // The fake font: 10 pixels a character, 12 a line; the card is 92 wide
    // and a line is measured with a blank after it. The card's buttons stand
    // under it, whatever its height.
    struct SCase
    {
        const char* unit;
        const char* shown;
        const char* font;
        float nameHeight;
    };
    const SCase cases[] = {
        {"Al", "Al", "Postface-13", 12},                       // one line
        {"Bo", "Bo the Brave", "Postface-13", 24},             // wraps after "Bo the"
        {"Ed", "Edgar Lee", "Postface-13", 24},                // 90 wide, with a blank 100: room for two
        {"Cy", "Cy of the Northern Reach", "LvlHealth", 48},   // four lines, in the smaller font too
        {"Di", "Maximilianus", "LvlHealth", 12},               // one word wider than the card
    };
    std::vector<std::unique_ptr<CPartyUnit>> party;
    for (const SCase& row : cases)
    {
        party.push_back(std::make_unique<CPartyUnit>(row.unit, nullptr, row.shown));
        panel.AddPartyMember(party.back().get());
        const std::string unit = row.unit;
        const MenuFakes::CWindowRecord& name = W(unit + "TeammateName_StaticImage");
        EXPECT_EQ(row.shown, name.text) << row.shown;
        EXPECT_EQ(row.font, name.font) << row.shown;
        EXPECT_EQ(92.0f, name.width) << row.shown;
        EXPECT_EQ(row.nameHeight, name.height) << row.shown;
        // The card's picture holds the name; the buttons start under it.
        const MenuFakes::CWindowRecord& card = W(unit + "TeammateBackground_StaticImage");
        EXPECT_EQ(name.y + name.height + 2.0f, card.y + card.height) << row.shown;
        EXPECT_EQ(card.y + card.height + 2.0f, W(unit + "TeammateTalkBtn").y) << row.shown;
        EXPECT_EQ(card.y + card.height + 32.0f, W(unit + "TeammateHoldBtn").y) << row.shown;
        for (const char* suffix : kCommandSuffixes)
        {
            const MenuFakes::CWindowRecord& button = W(unit + suffix);
            EXPECT_GE(button.x, card.x) << row.shown << suffix;
            EXPECT_LE(button.x + button.width, card.x + card.width) << row.shown << suffix;
        }
    }
}

TEST_F(HUDPartyPanelTest, TheDescriptionShowsTheUnitsFiguresAndEndsInItsJournalText)
{
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "HUDPartyPanelTest";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Bin");
    std::filesystem::create_directories(root / "Common" / "Teammates");
    const std::string journal = "[colour='FF00FF00']Loyal \xE9 to a fault.\r\nLine two.";
    std::ofstream(root / "Common" / "Teammates" / "AnnStory.jrn", std::ios::binary) << journal;
    GameFaceFakes::CHandedPlace place((root / "Bin").string());

    auto annTemplate = MakeTemplate("Ann", "AnnStory");
    auto lostTemplate = MakeTemplate("Lost", "NoSuchStory");
    CPartyUnit ann("Ann", annTemplate.get());
    CPartyUnit lost("Lost", lostTemplate.get());
    CPartyUnit plain("Plain");
    ann.RpgRecord.characterLevel = 3;
    ann.RpgRecord.characterExperience = 1250.7f;
    ann.RpgRecord.nextLevelThreshold = 2000.0f;
    Ashgrave::CRPGAttribute* health = ann.RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_HEALTH);
    ASSERT_NE(nullptr, health);
    health->maximum = 80.0f;
    health->current = 42.9f;
    for (CPartyUnit* unit : {&ann, &lost, &plain})
        panel.AddPartyMember(unit);

    const std::string lineEnd = "[font='Journal-16'][colour='FF000000']\t\t\t\t\t\t   \n";
    const std::string value = "[font='Journal-16Bold'][colour='FF004080']";
    EXPECT_EQ("[font='Journal-20Bold'][colour='FF000000']Ann the Brave" + lineEnd + "Level: " + value + "3" +
                  lineEnd + "Experience: " + value + "1250 / 2000" + lineEnd + "Health: " + value + "42 / 80" +
                  lineEnd + " \n" + journal,
              W("AnnAvatar_StaticImage").tooltip);
    // A missing journal file and a unit without a template both end in the blank line.
    for (const char* avatar : {"LostAvatar_StaticImage", "PlainAvatar_StaticImage"})
    {
        const std::string tooltip = W(avatar).tooltip;
        ASSERT_GE(tooltip.size(), 3u) << avatar;
        EXPECT_EQ(lineEnd + " \n", tooltip.substr(tooltip.size() - lineEnd.size() - 2)) << avatar;
    }
    std::filesystem::remove_all(root);
}

TEST_F(HUDPartyPanelTest, RemovingInAnyOrderTakesTheCardsWindowsAndClosesUpTheRow)
{
    CPartyUnit a("A"), b("B"), c("C"), d("D");
    for (CPartyUnit* unit : {&a, &b, &c})
        panel.AddPartyMember(unit);
    // The second card's places, which C's card takes when B goes.
    std::map<std::string, std::pair<float, float>> second;
    for (const char* suffix : kSuffixes)
        second[suffix] = {W(std::string("B") + suffix).x, W(std::string("B") + suffix).y};

    panel.RemovePartyMember(&b);
    EXPECT_EQ(0, CountWindowsOf("B"));
    ASSERT_EQ(2u, panel.GetPartyMembers().size());
    EXPECT_EQ(&c, panel.GetPartyMembers()[1].unit);
    // C's card moves along the row as a whole into the second place: each
    // window where B's stood (x0 = 120), none of them jumping on the card.
    EXPECT_EQ(120.0f, W("CTeammateBackground_StaticImage").x);
    for (const char* suffix : kSuffixes)
    {
        EXPECT_EQ(second[suffix].first, W(std::string("C") + suffix).x) << suffix;
        EXPECT_EQ(second[suffix].second, W(std::string("C") + suffix).y) << suffix;
    }

    // A unit without a card only lays the row out again.
    const std::size_t windowCount = gui.windows.size();
    panel.RemovePartyMember(&d);
    EXPECT_EQ(windowCount, gui.windows.size());
    EXPECT_EQ(2u, panel.GetPartyMembers().size());

    // The first and the last go too; IDs keep growing, and a removed unit's names are free again.
    panel.RemovePartyMember(&a);
    EXPECT_EQ(20.0f, W("CTeammateBackground_StaticImage").x);
    panel.RemovePartyMember(&c);
    EXPECT_TRUE(panel.GetPartyMembers().empty());
    EXPECT_EQ(1u, gui.windows.size());
    panel.AddPartyMember(&b);
    EXPECT_EQ(3019u, Id("BTeammateSelBtn"));
    EXPECT_EQ(30.0f, W("BTeammateSelBtn").x);
}

TEST_F(HUDPartyPanelTest, CommandButtonsActOnTheClickedMemberOnly)
{
    struct SCase
    {
        const char* button;
        bool down;
        bool controlled;
        int order;   ///< the order Bob gets; 0 for none
        bool talks;
    };
    const SCase cases[] = {
        {"TeammateHoldBtn", false, true, 5, false},    {"TeammateAttackBtn", false, true, 4, false},
        {"TeammateRegroupBtn", false, true, 6, false}, {"TeammateAttackBtn", true, true, 0, false},
        {"TeammateHoldBtn", false, false, 0, false},   {"TeammateGotoBtn", false, true, 0, false},
        {"TeammateTalkBtn", false, false, 0, true},    {"TeammateTalkBtn", true, true, 0, false},
    };
    for (const SCase& row : cases)
    {
        CHUDPartyPanel fresh(&units, &screens, &gui);
        CPartyUnit ann("Ann"), bob("Bob");
        fresh.AddPartyMember(&ann);
        fresh.AddPartyMember(&bob);
        bob.Down = row.down;
        bob.SetPlayerControlled(row.controlled);
        units.talked.clear();

        fresh.OnTeammateCommandButton(Id(std::string("Bob") + row.button));
        EXPECT_EQ(row.order, bob.OrderCode()) << row.button << " down " << row.down;
        EXPECT_EQ(0, ann.OrderCode()) << row.button;
        EXPECT_EQ(row.talks ? std::vector<std::string>{"Bob"} : std::vector<std::string>{}, units.talked)
            << row.button << " down " << row.down;
        fresh.RemovePartyMember(&ann);
        fresh.RemovePartyMember(&bob);
    }

    // An ID of no card button changes nothing.
    CPartyUnit ann("Ann");
    panel.AddPartyMember(&ann);
    for (std::uint32_t id : {0u, 3000u, 9999u})
    {
        panel.OnTeammateCommandButton(id);
        panel.OnInventoryPartyButton(id);
        EXPECT_EQ(-1, panel.GetPartyIndexBySelectButton(id));
    }
    EXPECT_EQ(0, ann.OrderCode());
    EXPECT_TRUE(units.talked.empty());
    EXPECT_TRUE(units.inventories.empty());
    EXPECT_TRUE(screens.calls.empty());
}

TEST_F(HUDPartyPanelTest, SelectButtonsSelectTheirMemberForTheScreens)
{
    CPartyUnit ann("Ann"), bob("Bob"), cid("Cid");
    for (CPartyUnit* unit : {&ann, &bob, &cid})
        panel.AddPartyMember(unit);
    EXPECT_EQ(2, panel.GetPartyIndexBySelectButton(Id("BobTeammateSelBtn")));
    EXPECT_EQ(-1, panel.GetPartyIndexBySelectButton(Id("CidTeammateSelBtn")));

    panel.OnInventoryPartyButton(Id("BobTeammateSelBtn"));
    EXPECT_EQ(std::vector<std::string>{"select Bob"}, screens.calls);
    EXPECT_EQ(std::vector<std::string>{"Bob"}, units.inventories);
    // A downed member is selected, its inventory not rebuilt.
    ann.Down = true;
    panel.OnInventoryPartyButton(Id("AnnTeammateSelBtn"));
    EXPECT_EQ(std::vector<std::string>{"Bob"}, units.inventories);
    // Not a select button: the command buttons take the click.
    panel.OnInventoryPartyButton(Id("CidTeammateHoldBtn"));
    EXPECT_EQ(5, cid.OrderCode());

    screens.calls.clear();
    panel.OnCharacterPartyButton(Id("BobTeammateSelBtn"));
    panel.OnDoctrinesPartyButton(Id("AnnTeammateSelBtn"));
    panel.OnDoctrinesPartyButton(Id("CidTeammateSelBtn"));
    EXPECT_EQ((std::vector<std::string>{"select Bob", "character", "select Ann", "select Cid", "doctrines"}),
              screens.calls);
    panel.OnCharacterPartyButton(Id("BobTeammateAttackBtn"));
    EXPECT_EQ(4, bob.OrderCode());
}

TEST_F(HUDPartyPanelTest, EachFrameDrawsTheCardByTheActiveFlagAlsoAfterADim)
{
    CPartyUnit ann("Ann"), bob("Bob");
    panel.AddPartyMember(&ann);
    panel.AddPartyMember(&bob);
    const char* const faded[] = {"Avatar_StaticImage", "HealthTeammate_ProgressBar",
                                 "TeammateTextBackground_StaticImage", "TeammateLevel_StaticImage"};
    auto alphas = [&](const std::string& unit) {
        std::vector<float> values;
        for (const char* suffix : faded)
            values.push_back(W(unit + suffix).alpha);
        return values;
    };
    const std::vector<float> full(4, 1.0f), dimmed(4, 0.2f), inactive(4, 0.5f);

    panel.DimPartyMember(&ann);
    EXPECT_EQ(dimmed, alphas("Ann"));
    EXPECT_EQ(full, alphas("Bob"));
    EXPECT_EQ(1.0f, W("AnnTeammateBackground_StaticImage").alpha);

    ann.Active = false;
    panel.UpdatePartyAlpha();
    EXPECT_EQ(inactive, alphas("Ann"));
    EXPECT_EQ(full, alphas("Bob"));
    ann.Active = true;
    panel.DimPartyMember(&ann);
    panel.UpdatePartyAlpha();
    EXPECT_EQ(full, alphas("Ann"));

    panel.DimPartyMember(&bob);
    panel.UndimPartyMember(&bob);
    EXPECT_EQ(full, alphas("Bob"));
}

TEST_F(HUDPartyPanelTest, HealthLevelAndCommandButtonsShowOnTheUnitsCardOnly)
{
    CPartyUnit ann("Ann"), bob("Bob");
    panel.AddPartyMember(&ann);
    panel.AddPartyMember(&bob);

    panel.SetPartyMemberHealth(&bob, 30.0f, 120.0f);
    panel.SetPartyMemberLevel(&bob, 12);
    EXPECT_EQ(0.25f, W("BobHealthTeammate_ProgressBar").progress);
    EXPECT_EQ("12", W("BobTeammateLevel_StaticImage").text);
    EXPECT_EQ(1.0f, W("AnnHealthTeammate_ProgressBar").progress);
    EXPECT_EQ("", W("AnnTeammateLevel_StaticImage").text);
    // No Health to have: an empty bar.
    panel.SetPartyMemberHealth(&bob, 30.0f, 0.0f);
    EXPECT_EQ(0.0f, W("BobHealthTeammate_ProgressBar").progress);

    panel.ShowTeammateCommandButtons(true);
    for (const char* unit : {"Ann", "Bob"})
        for (const char* suffix : kCommandSuffixes)
            EXPECT_TRUE(W(std::string(unit) + suffix).visible) << unit << suffix;
    panel.ShowTeammateCommandButtons(false);
    panel.UpdatePartyAlpha();
    for (const char* unit : {"Ann", "Bob"})
        for (const char* suffix : kCommandSuffixes)
            EXPECT_FALSE(W(std::string(unit) + suffix).visible) << unit << suffix;
}

TEST_F(HUDPartyPanelTest, AttachingMovesTheCardsButNotTheirCommandButtons)
{
    CPartyUnit ann("Ann");
    panel.AddPartyMember(&ann);
    TorvaneApi::IGUIWindow* inventory = gui.Make("DefaultWindow", "Inventory");
    panel.AttachPartyPanel(inventory);
    for (const char* suffix : {"TeammateBackground_StaticImage", "TeammateName_StaticImage", "Avatar_StaticImage",
                               "HealthTeammate_ProgressBar", "TeammateTextBackground_StaticImage",
                               "TeammateLevel_StaticImage", "TeammateSelBtn"})
        EXPECT_EQ(inventory, W(std::string("Ann") + suffix).parent) << suffix;
    for (const char* suffix : kCommandSuffixes)
        EXPECT_EQ(sheet, W(std::string("Ann") + suffix).parent) << suffix;
    // The panel menu takes the command buttons onto its own root sheet.
    TorvaneApi::IGUIWindow* panelMenu = gui.Make("DefaultWindow", "InGameMenuPanel");
    panel.AttachCommandButtons(panelMenu);
    for (const char* suffix : kCommandSuffixes)
        EXPECT_EQ(panelMenu, W(std::string("Ann") + suffix).parent) << suffix;

    // A card window gone from the GUI behind the panel's back: the GUI's error comes through.
    gui.windows.erase("AnnTeammateLevel_StaticImage");
    EXPECT_THROW(panel.AttachPartyPanel(inventory), Core::CCoreException);
}

TEST_F(HUDPartyPanelTest, TheLastMemberOfATemplateNameIsFound)
{
    auto first = MakeTemplate("Twin");
    auto second = MakeTemplate("Twin");
    CPartyUnit plain("Plain"), older("Older", first.get()), younger("Younger", second.get());
    EXPECT_EQ(nullptr, panel.FindPartyMemberByName("Twin"));
    for (CPartyUnit* unit : {&older, &plain, &younger})
        panel.AddPartyMember(unit);
    EXPECT_EQ(&younger, panel.FindPartyMemberByName("Twin"));
    EXPECT_EQ(nullptr, panel.FindPartyMemberByName("Plain"));
    EXPECT_EQ(nullptr, panel.FindPartyMemberByName(""));
}

/// The scene's steps over a panel handed to the scene.
TEST_F(HUDPartyPanelTest, TheSceneAddsDimsAndRemovesCardsAndAForgottenUnitLeavesNone)
{
    Ashgrave::CHandedFace<Ashgrave::IHUDPartyPanel> handed(panel);
    Ashgrave::CActorScene scene("Scene", nullptr, "Scene", nullptr);
    CPartyUnit ann("Ann"), bob("Bob");
    CBaseUnit dedaro("Dedaro", nullptr, "EnemyUnit", nullptr);
    dedaro.AddProperty("PlayerControlled")->SetValueAsBool(true);
    for (CBaseUnit* unit : {static_cast<CBaseUnit*>(&ann), static_cast<CBaseUnit*>(&bob), &dedaro})
        scene.AddUnit(unit);
    ASSERT_EQ(2u, panel.GetPartyMembers().size());

    scene.OnUnitFainted(&bob);
    EXPECT_EQ(0.2f, W("BobAvatar_StaticImage").alpha);
    bob.Down = true;
    scene.ReviveUnit(&bob);
    EXPECT_EQ(1.0f, W("BobAvatar_StaticImage").alpha);

    scene.OnActorRemoved(&ann);
    ASSERT_EQ(1u, panel.GetPartyMembers().size());
    EXPECT_EQ(0, CountWindowsOf("Ann"));

    // Recruited without being listed in the scene's units: forgetting it still takes its card.
    CPartyUnit recruit("Recruit");
    panel.AddPartyMember(&recruit);
    scene.ForgetActor(&recruit);
    scene.ForgetActor(&bob);
    EXPECT_TRUE(panel.GetPartyMembers().empty());
    EXPECT_EQ(0, CountWindowsOf("Recruit"));
    EXPECT_EQ(0, CountWindowsOf("Bob"));
}

TEST(HUDGamePartyUnitsTest, TalkStartsTheTeammatesDialogThroughTheSceneAndNothingWithoutOne)
{
    GameFaceFakes::CHandedScene current;
    Ashgrave::CActorScene scene("Scene", nullptr, "Scene", nullptr);
    Ashgrave::CGameHUDPartyUnits units;
    CPartyUnit ann("Ann");
    units.Talk(ann);
    EXPECT_EQ(0, ann.dialogs);
    current.scene = &scene;
    units.Talk(ann);
    EXPECT_EQ(1, ann.dialogs);
}

}
