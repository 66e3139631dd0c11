// The HUD's player panel over recorded windows: the weapon and ammunition
// display with the empty-weapon and encumbrance warnings, the one-second
// refresh and what brings it forward, the supplies with their shortcut keys,
// the character summary, lantern, time, tracked quest and score, and the
// infection and tiredness icons; then the target panel, the dialog partner's
// picture and the scavenge indicators, with their missing windows.

#include "game/screens/hud/HUDPlayerPanel.h"
#include "game/screens/hud/HUDPartnerPicture.h"
#include "game/screens/hud/HUDScavengeIndicators.h"
#include "game/screens/hud/HUDTargetPanel.h"

#include "game/world/actors/ActorScene.h"
#include "game/screens/hud/HUDIndicators.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/WeaponKinds.h"
#include "game/world/units/party/TeammateUnit.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameShellFakes.h"

#include "tests/game/support/MenuSectionFakes.h"
#include "tests/game/support/ScreenGuiFakes.h"

#include <TorvaneApi/GUIButtons.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

/// A game whose player unit, mode, time, quest and key bindings the test sets.
class CFakePlayerGame : public Ashgrave::IHUDPlayerGame
{
public:
    // Two separate switches, because the panel asks two separate questions: whether the player has
    // a unit at all, and whether that unit can be read. The tests turn them off one at a time, and
    // either one alone must stop a refresh.
    bool HasPlayerActorUnit() override { return actorUnit; }
    bool GetPlayerView(Ashgrave::HUDPlayerView& theView) override
    {
        // The view is handed over even when the answer is false. A panel that ignored the result
        // would therefore show real-looking values, and the tests that expect an untouched GUI
        // would catch it.
        theView = view;
        return playerUnit;
    }
    bool IsEditorMode() override { return editor; }
    bool GetGameMode(std::int32_t& number, int& theScore) override
    {
        // As with the view, number and score are filled in whatever the result, so a caller has to
        // go by the returned flag and not by the values.
        number = mode;
        theScore = score;
        return hasMode;
    }
    int GetTimeOfDay() override { return time; }
    bool GetTrackedQuestAlias(std::string& theAlias) override
    {
        theAlias = alias;
        // An empty alias stands for no tracked quest, so a test ends the quest by clearing one
        // string.
        return !alias.empty();
    }
    void GetActionBinding(int action, int& mouseCode, int& key) override
    {
        // Code 0 means that no mouse button is bound. count() is asked first because operator[]
        // would add an entry for each action that is looked up.
        mouseCode = mouse.count(action) != 0 ? mouse[action] : 0;
        // Each action has a keyboard key, numbered 100 above the action itself, so a name in the
        // table below tells which action was asked for: 112 is the key of action 12.
        key = action + 100;
    }
    // An unknown code gives "N/A", not an empty string. It is the answer for a mouse code without
    // a button, and the panel must then turn to the keyboard key.
    std::string GetKeyName(int code) override { return names.count(code) != 0 ? names[code] : "N/A"; }

    bool actorUnit = true;
    bool playerUnit = true;
    bool editor = false;
    bool hasMode = true;
    std::int32_t mode = 0;
    int score = 0;
    // Hours times 100 plus minutes, not minutes since midnight: 1200 is shown as 12:00 and 905 as
    // 09:05.
    int time = 1200;
    std::string alias;
    std::map<int, int> mouse;
    // Keyboard names sit at the action plus 100, mouse names at the button code plus 1000. With
    // button 1 bound, an action is therefore shown as "LBC" from entry 1001; without it, the
    // action's entry from 100 upwards is used.
    std::map<int, std::string> names{{115, "G"}, {114, "M"}, {112, "R"}, {107, "1"}, {108, "2"}, {1001, "LBC"}};
    Ashgrave::HUDPlayerView view;
};

/// A firearm with that ammunition.
Ashgrave::HUDWeaponView Firearm(std::int16_t total, std::int16_t magazine, std::int16_t spent)
{
    Ashgrave::HUDWeaponView weapon;
    weapon.present = true;
    // Kind 2 makes the panel show ammunition. The melee case of the ammunition test changes just
    // this field to 1 and expects empty texts, although the weapon still carries 10 rounds.
    weapon.attackKind = 2;
    // The total includes the rounds in the magazine. With 100 in all, a magazine of 30 and 5
    // spent, 25 are loaded and the reserve is 100 - 25 = 75.
    weapon.ammunition = total;
    weapon.magazineSize = magazine;
    weapon.spentRounds = spent;
    // The bare image name, which the panel puts behind its inventory image set, while the rank
    // icon below is already a complete set and image reference and is passed on as it stands.
    weapon.inventoryPicture = "Rifle";
    weapon.rankIcon = "set:Dedaro_Inventory image:Rank2";
    return weapon;
}

// Runs the panel against a recording GUI: a test sets values in the fake game, triggers a refresh
// and reads back what was written to the named windows. The indicators are real too, so values
// that the panel passes on to them can be checked in their icons.
class HUDPlayerPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SHUD& w = windows;
        w.weaponAvatar = Image("MainCharacterWeaponAvatar_StaticImage");
        w.weaponRarity = Image("MainCharacterWeaponRarity_StaticImage");
        w.weaponEnhanceAmmo = Image("MainCharacterWeaponEnhanceAmmo_StaticImage");
        w.weaponAmmo = Image("MainCharacterWeaponAmmo_StaticImage");
        w.weaponMaxAmmo = Image("MainCharacterWeaponMaxAmmo_StaticImage");
        w.noAmmoIcon = Image("NoAmmoIcon", false);
        // Windows made without being stored in the struct, such as this border and the shortcut
        // buttons, can be reached by the panel through the GUI by name alone. Their names here
        // must match the ones the panel looks up.
        Image("NoAmmoIconBorder", false);
        w.encumbranceIcon = Image("EncumbranceIcon", false);
        Image("EncumbranceIconBorder", false);
        w.grenadeAvatar = Image("MainCharacterGrenadeAvatar_StaticImage");
        w.grenadeAmmo = Image("MainCharacterGrenadeAmmo_StaticImage");
        Image("GrenadeBtn");
        w.mineAvatar = Image("MainCharacterMineAvatar_StaticImage");
        w.mineAmmo = Image("MainCharacterMineAmmo_StaticImage");
        w.flareAvatar = Image("MainCharacterFlareAvatar_StaticImage");
        w.flareAmmo = Image("MainCharacterFlareAmmo_StaticImage");
        Image("FlaresBtn");
        w.serum = Image("CurrentSerum_StaticImage");
        w.healthPackIcon = Image("HealthPackIcon_StaticImage");
        w.healthPacks = Image("CurrentHealthPack_StaticImage");
        Image("HealthPackBtn");
        w.waterIcon = Image("StaminaDrinksIcon_StaticImage");
        w.water = Image("CurrentStaminaDrinks_StaticImage");
        Image("MainCharacterAvatar_StaticImage");
        w.level = Image("MainCharacterLevel_StaticImage");
        w.playerSelect = Image("PlayerSelBtn");
        w.experience = Bar("Experience_ProgressBar");
        w.lantern = Bar("Lantern_ProgressBar");
        w.time = Image("CurrentTime_StaticImage");
        w.quest = Image("CurrentQuest_StaticImage");
        // The windows made with false start hidden, so a test that later finds one visible knows
        // that the panel showed it.
        w.questBackground = Image("CurrentTrackedQuestBackgroundImage_StaticImage", false);
        w.score = Image("PlayerScore", false);
        w.scoreBackground = Image("PlayerScoreBackgroundImage_StaticImage", false);
        w.infectedButton = Image("InfectedBtn", false);
        Image("InfectedIcon", false);
        w.infectedBar = Image("InfectedProgressImage", false);
        Image("TirednessIcon", false);
        Image("TirednessProgressImage", false);
        // The status icons the panel passes its values on to.
        for (const char* name : {"ResearchPointsIcon", "ResearchPointsBtn", "AcccuracyPenaltyIcon",
                                 "AcccuracyPenaltyIconBorder", "SlowRegenIcon", "SlowRegenBorder"})
            Image(name, false);
        // The panel was built together with the fixture, before any window existed, so it gets the
        // struct here, after all the fields are filled. Later changes to the fixture's struct
        // would need another call; one test below hands an altered copy to a second panel instead.
        panel.SetWindows(windows);
        game.view.name = "Mara";
        game.view.health = 80.0f;
        // The encumbrance warning compares the load with this maximum. Left at zero, it would
        // leave the test that uses 50 and 49 without its limit.
        game.view.maximumEncumbrance = 50.0f;
    }

    using SHUD = Ashgrave::SHUDPlayerPanelWindows;

    TorvaneApi::IGUIWindow* Image(const std::string& name, bool visible = true)
    {
        TorvaneApi::IGUIWindow* window = gui.Make("TaharezLook/StaticImage", name);
        // The font is needed wherever the panel centres a text, since that takes the text's width.
        // The cast is to a reference, so a window of another type throws here at once instead of
        // failing later in a measurement.
        dynamic_cast<MenuFakes::CMenuWindow&>(*window).drawFont = &font;
        W(name).visible = visible;
        return window;
    }
    TorvaneApi::IGUIProgressBar* Bar(const std::string& name)
    {
        // A window of another type would give null here, and the panel takes a null bar for an
        // optional window that it leaves out. A wrong type name would then show up as a bar that
        // is never filled, not as a crash.
        return dynamic_cast<TorvaneApi::IGUIProgressBar*>(gui.Make("TaharezLook/ProgressBar", name));
    }
    MenuFakes::CWindowRecord& W(const std::string& name) { return gui.Record(name); }

    /// One full refresh: the refresh falls due and one update runs it.
    void Refresh()
    {
        // Marks the refresh as due even if the last one has just run. Without this call, the 16
        // milliseconds below would be far short of the one-second period and the update would
        // change nothing.
        panel.RefreshWeaponPanel();
        panel.UpdatePlayerPanel(16);
    }

    // The declaration order matters: the indicators take the address of the GUI, and the panel
    // takes the indicators, the GUI and the game. Members are built from top to bottom and
    // destroyed in reverse, so what the panel refers to outlives it.
    MenuFakes::CMenuGUI gui;
    ScreenFakes::CFakeFont font;
    CFakePlayerGame game;
    SHUD windows;
    Ashgrave::CHUDStatusIndicators indicators{&gui, nullptr};
    Ashgrave::CHUDPlayerPanel panel{indicators, &gui, &game};
};

TEST_F(HUDPlayerPanelTest, TheAmmunitionShowsTheMagazineAndTheReserveCentredAndWarnsOfAnEmptyWeapon)
{
    // The loaded count is the magazine less the spent rounds, but no more than the total. In the
    // second case 30 - 5 = 25 would fit, yet only 12 rounds exist, so it shows 12/30 and no
    // reserve. The two cases with no rounds warn whatever the spent count says. A weapon of kind 1
    // and an empty hand have no ammunition to show and so nothing to warn about.
    const struct
    {
        Ashgrave::HUDWeaponView weapon;
        const char* magazine;
        const char* reserve;
        bool empty;
    } cases[] = {
        {Firearm(100, 30, 5), "25/30", "75", false},
        {Firearm(12, 30, 5), "12/30", "0", false},
        {Firearm(0, 30, 0), "0/30", "0", true},
        {Firearm(0, 30, 30), "0/30", "0", true},
        {[] { auto melee = Firearm(10, 30, 0); melee.attackKind = 1; return melee; }(), "", "", false},
        {Ashgrave::HUDWeaponView(), "", "", false},
    };
    for (const auto& one : cases)
    {
        const std::string label = std::string(one.magazine) + " " + one.reserve;
        // Each case starts from a shown warning, so the others show its hiding.
        game.view.weapon = Firearm(0, 30, 0);
        panel.RefreshWeaponPanel();
        ASSERT_TRUE(W("NoAmmoIcon").visible) << label;
        game.view.weapon = one.weapon;
        panel.RefreshWeaponPanel();
        EXPECT_EQ(one.magazine, W("MainCharacterWeaponAmmo_StaticImage").text) << label;
        EXPECT_EQ(one.reserve, W("MainCharacterWeaponMaxAmmo_StaticImage").text) << label;
        EXPECT_EQ(one.empty, W("NoAmmoIcon").visible) << label;
        EXPECT_EQ(one.empty, W("NoAmmoIconBorder").visible) << label;
        // Icon, border and pulse are checked apart, since a pulse left running on a hidden icon
        // would not be seen in the visibility flags.
        EXPECT_EQ(one.empty, panel.IsNoAmmoPulsing()) << label;
        // Centring is checked only where there is a text. The fake font counts 10 pixels a
        // character, so "25/30" is 50 wide and starts at 400 - 25 = 375, while "0/30" starts at
        // 380.
        if (one.magazine[0] != '\0')
        {
            EXPECT_FLOAT_EQ(400.0f - 10.0f * std::string(one.magazine).size() * 0.5f,
                            W("MainCharacterWeaponAmmo_StaticImage").x)
                << label;
        }
    }
    game.view.weapon = Firearm(0, 30, 0);
    panel.RefreshWeaponPanel();
    EXPECT_EQ("No ammo", W("NoAmmoIcon").tooltip);

    // Picked-up ammunition hides the warning at the next full refresh.
    game.view.weapon = Firearm(40, 30, 0);
    // The weapon refresh above has left the full refresh due, so 16 milliseconds are enough. Of
    // the 40 rounds 30 fill the magazine, which leaves 10 in reserve.
    panel.UpdatePlayerPanel(16);
    EXPECT_FALSE(W("NoAmmoIcon").visible);
    EXPECT_FALSE(panel.IsNoAmmoPulsing());
    EXPECT_EQ("30/30", W("MainCharacterWeaponAmmo_StaticImage").text);
    EXPECT_EQ("10", W("MainCharacterWeaponMaxAmmo_StaticImage").text);
}

TEST_F(HUDPlayerPanelTest, TheWeaponRefreshSetsPictureBadgesAndEncumbranceAndBringsTheFullRefreshForward)
{
    game.view.hasWeaponSlot = true;
    // Long enough to show that the description reaches the tooltips uncut. It belongs to the
    // weapon slot and not to a weapon, so it appears here although the hand is empty.
    game.view.weaponSlotDescription = std::string(600, 'd');
    panel.RefreshWeaponPanel();
    EXPECT_EQ("set:Dedaro_Inventory image:Unarmed", W("MainCharacterWeaponAvatar_StaticImage").properties["Image"]);
    EXPECT_EQ(game.view.weaponSlotDescription, W("MainCharacterWeaponAvatar_StaticImage").tooltip);
    EXPECT_EQ(game.view.weaponSlotDescription, W("MainCharacterWeaponMaxAmmo_StaticImage").tooltip);

    game.view.weapon = Firearm(10, 10, 0);
    panel.RefreshWeaponPanel();
    EXPECT_EQ("set:Dedaro_Inventory image:Rifle", W("MainCharacterWeaponAvatar_StaticImage").properties["Image"]);
    EXPECT_EQ("set:Dedaro_Inventory image:Rank2", W("MainCharacterWeaponRarity_StaticImage").properties["Image"]);
    // A weapon made without a template has no picture: the GUI would refuse
    // the bare set name, so the bare hand stays.
    Ashgrave::HUDWeaponView bare = Firearm(10, 10, 0);
    bare.inventoryPicture.clear();
    game.view.weapon = bare;
    panel.RefreshWeaponPanel();
    EXPECT_EQ("set:Dedaro_Inventory image:Unarmed", W("MainCharacterWeaponAvatar_StaticImage").properties["Image"]);
    game.view.weapon = Firearm(10, 10, 0);
    panel.RefreshWeaponPanel();
    // Firearm() sets no enhanced damage, so the badge gets the empty image. It is replaced and not
    // hidden, which is why the image property is checked and not the visibility.
    EXPECT_EQ("set:TaharezLook image:Empty", W("MainCharacterWeaponEnhanceAmmo_StaticImage").properties["Image"]);
    game.view.weapon.enhancedAmmoDamage = 4.0f;
    panel.RefreshWeaponPanel();
    EXPECT_EQ("set:Dedaro_PlayerHUD image:EnhanceAmmo",
              W("MainCharacterWeaponEnhanceAmmo_StaticImage").properties["Image"]);

    // The limit itself already counts as overloaded: 50 of 50 warns, 49 of 50 does not.
    game.view.encumbrance = 50.0f;
    panel.RefreshWeaponPanel();
    EXPECT_TRUE(W("EncumbranceIcon").visible);
    EXPECT_TRUE(W("EncumbranceIconBorder").visible);
    EXPECT_TRUE(panel.IsEncumbrancePulsing());
    game.view.encumbrance = 49.0f;
    panel.RefreshWeaponPanel();
    EXPECT_FALSE(W("EncumbranceIcon").visible);
    EXPECT_FALSE(W("EncumbranceIconBorder").visible);
    EXPECT_FALSE(panel.IsEncumbrancePulsing());

    // The refresh period runs a second; the weapon refresh makes the next update refresh at once.
    panel.UpdatePlayerPanel(16);
    // The update above has used up the pending refresh and started a new period. The counting
    // below depends on starting from this point.
    EXPECT_FALSE(panel.IsRefreshDue());
    // Emptying the text makes a refresh visible: the clock does not move in this test, so a
    // rewritten 12:00 could not be told from the old one. Nine updates of 100 stay at 900
    // milliseconds, below the period, and must leave the text empty.
    W("CurrentTime_StaticImage").text.clear();
    for (int done = 0; done < 900; done += 100)
        panel.UpdatePlayerPanel(100);
    EXPECT_EQ("", W("CurrentTime_StaticImage").text);
    panel.RefreshWeaponPanel();
    EXPECT_TRUE(panel.IsRefreshDue());
    panel.UpdatePlayerPanel(16);
    EXPECT_EQ("12:00", W("CurrentTime_StaticImage").text);
    W("CurrentTime_StaticImage").text.clear();
    // Eleven updates of 100 pass the one-second period without any weapon refresh, so the time has
    // to come back on its own.
    for (int done = 0; done < 1100; done += 100)
        panel.UpdatePlayerPanel(100);
    EXPECT_EQ("12:00", W("CurrentTime_StaticImage").text) << "a second later it refreshes by itself";

    // Without the player's unit the weapon refresh leaves the picture.
    game.actorUnit = false;
    // With the recorded properties gone, any picture the panel set now would appear as a new
    // entry.
    W("MainCharacterWeaponAvatar_StaticImage").properties.clear();
    panel.RefreshWeaponPanel();
    EXPECT_TRUE(W("MainCharacterWeaponAvatar_StaticImage").properties.empty());
}

TEST_F(HUDPlayerPanelTest, TheFullRefreshWaitsForAPlayerAGameModeAndAGameOutsideTheEditor)
{
    // Each row takes away one condition and keeps the other three, so a check that was dropped
    // from the panel fails in its own row.
    const struct
    {
        bool actorUnit, playerUnit, editor, hasMode;
    } missing[] = {
        {false, true, false, true},
        {true, false, false, true},
        {true, true, true, true},
        {true, true, false, false},
    };
    for (const auto& one : missing)
    {
        game.actorUnit = one.actorUnit;
        game.playerUnit = one.playerUnit;
        game.editor = one.editor;
        game.hasMode = one.hasMode;
        // The journal records what is done to the GUI. It is cleared after the settings, so an
        // empty journal means that this update touched no window at all.
        gui.journal.clear();
        panel.UpdatePlayerPanel(16);
        EXPECT_TRUE(gui.journal.empty()) << one.actorUnit << one.playerUnit << one.editor << one.hasMode;
        // A refused refresh stays due instead of waiting out another second. The panel thus fills
        // on the first update after the player, the mode and the game are all there, and the next
        // row can try again at once.
        EXPECT_TRUE(panel.IsRefreshDue());
    }
}

TEST_F(HUDPlayerPanelTest, SuppliesShowTheirCountsAndTheKeyOfTheirAction)
{
    // The fields are whether the item is equipped, the count and the most that can be carried.
    // Mines are left at their defaults, so they stand for an item the player does not have.
    game.view.grenades = {true, 2, 5};
    game.view.flares = {true, 3, 10};
    game.view.medicalKits = 4;
    game.view.water = 6;
    game.mouse[Ashgrave::CHUDPlayerPanel::ACTION_FLARE] = 1; // the left button
    // An old count and an odd position are planted to show two different things: the mine text
    // must be emptied actively, and the grenade text must not be moved, while the flare text
    // further down is centred.
    W("MainCharacterMineAmmo_StaticImage").text = "old";
    W("MainCharacterGrenadeAmmo_StaticImage").x = 33.0f;
    panel.UpdatePlayerPanel(16);

    EXPECT_EQ("2/5", W("MainCharacterGrenadeAmmo_StaticImage").text);
    EXPECT_FLOAT_EQ(33.0f, W("MainCharacterGrenadeAmmo_StaticImage").x) << "the grenade count keeps its place";
    const std::string grenades = "Grenades: [font='Journal-16Bold'][colour='FF004080']2 / 5[font='Journal-16']"
                                 "[colour='FF000000']\nShortcut key: [font='Journal-16Bold'][colour='FFFF0000']G";
    EXPECT_EQ(grenades, W("MainCharacterGrenadeAmmo_StaticImage").tooltip);
    EXPECT_EQ(grenades, W("MainCharacterGrenadeAvatar_StaticImage").tooltip);
    EXPECT_EQ("[font='Postface-13Bold'][colour='FF494137']G", W("GrenadeBtn").text);
    EXPECT_EQ("", W("MainCharacterMineAmmo_StaticImage").text) << "no mine item: no count (and no \"MinesBtn\")";

    EXPECT_EQ("3/10", W("MainCharacterFlareAmmo_StaticImage").text);
    // "3/10" has four characters, 40 pixels in the fake font, so half of it, 20, is taken from the
    // centre at 176.
    EXPECT_FLOAT_EQ(176.0f - 20.0f, W("MainCharacterFlareAmmo_StaticImage").x);
    EXPECT_EQ("[font='Postface-13Bold'][colour='FF494137']LBC", W("FlaresBtn").text) << "a mouse binding first";

    EXPECT_EQ("4", W("CurrentHealthPack_StaticImage").text);
    const std::string kits = "Medical kits: [font='Journal-16Bold'][colour='FF004080']4[font='Journal-16']"
                             "[colour='FF000000']\nShortcut key: [font='Journal-16Bold'][colour='FFFF0000']1";
    EXPECT_EQ(kits, W("HealthPackIcon_StaticImage").tooltip);
    EXPECT_EQ("[font='Postface-13Bold'][colour='FF494137']1", W("HealthPackBtn").text);
    EXPECT_EQ("6", W("CurrentStaminaDrinks_StaticImage").text);
    // Only the beginning is compared: position 0 proves that the tooltip starts with the water
    // label, whatever count and key follow.
    EXPECT_EQ(0u, W("StaminaDrinksIcon_StaticImage").tooltip.find("Water: "));

    // The mouse button's name first, the keyboard key's when the button has none.
    EXPECT_EQ("LBC", panel.ShortcutKeyName(Ashgrave::CHUDPlayerPanel::ACTION_FLARE));
    // With no mouse binding the code is 0, which has no name, and the key of the same action takes
    // over: entry 112, "R".
    game.mouse.clear();
    EXPECT_EQ("R", panel.ShortcutKeyName(Ashgrave::CHUDPlayerPanel::ACTION_FLARE));

    // Mines without their optional button; grenades gone empty their count.
    game.view.mines = {true, 1, 3};
    game.view.grenades = {};
    // The update at the start of the test has begun a new period, so without this call the next 16
    // milliseconds would not show the changed supplies.
    panel.RefreshWeaponPanel();
    panel.UpdatePlayerPanel(16);
    EXPECT_EQ("1/3", W("MainCharacterMineAmmo_StaticImage").text);
    EXPECT_EQ("", W("MainCharacterGrenadeAmmo_StaticImage").text);
}

TEST_F(HUDPlayerPanelTest, TheSuppliesRefreshShowsTheCarriedKitsAndWaterAtOnceAndNothingWithoutAPlayer)
{
    // The inventory pauses the game: no update runs, the counts come at once.
    game.view.medicalKits = 3;
    game.view.water = 4;
    panel.RefreshSupplies();
    EXPECT_EQ("3", W("CurrentHealthPack_StaticImage").text);
    EXPECT_EQ("4", W("CurrentStaminaDrinks_StaticImage").text);
    EXPECT_EQ(0u, W("HealthPackIcon_StaticImage").tooltip.find("Medical kits: ")) << "the tooltips follow";

    // One pass lacks the actor unit, the other the readable player unit. The kits in the view drop
    // to 0 in both, so a count that still says 3 proves that the old display was left alone.
    for (bool actorUnit : {false, true})
    {
        game.actorUnit = actorUnit;
        game.playerUnit = !actorUnit;
        game.view.medicalKits = 0;
        panel.RefreshSupplies();
        EXPECT_EQ("3", W("CurrentHealthPack_StaticImage").text) << actorUnit;
    }
}

TEST_F(HUDPlayerPanelTest, TheRefreshFillsTheHealthAndStaminaBarsFromThePlayerUnitWhateverTheyLastShowed)
{
    Ashgrave::SHUDStatusWindows bars;
    bars.health = Bar("Health_ProgressBar");
    bars.stamina = Bar("Stamina_ProgressBar");
    // Only the two bars are handed over; the other fields of the struct keep their defaults. The
    // panel shares this indicators object, so its refresh reaches these bars through it.
    indicators.SetWindows(bars);
    // The last story's character died: its empty bars stay until a value changes.
    indicators.SetHealth(0.0f, 40.0f);
    indicators.SetStamina(0.0f, 30.0f);

    // The new one never changed its values since it became the player's.
    game.view.health = 40.0f;
    game.view.maximumHealth = 40.0f;
    game.view.stamina = 15.0f;
    game.view.maximumStamina = 30.0f;
    Refresh();
    // 40 of 40 fills the health bar, 15 of 30 gives half of the stamina bar. The two ratios
    // differ, so swapped bars would be noticed.
    EXPECT_FLOAT_EQ(1.0f, W("Health_ProgressBar").progress);
    EXPECT_NE(std::string::npos, W("Health_ProgressBar").tooltip.find("40")) << W("Health_ProgressBar").tooltip;
    EXPECT_FLOAT_EQ(0.5f, W("Stamina_ProgressBar").progress);

    // A unit without the attributes leaves the bars as they are (no division by a zero maximum).
    game.view.maximumHealth = 0.0f;
    game.view.maximumStamina = 0.0f;
    // Health drops to 0 as well, which a panel without the check on the maximum could turn into an
    // empty bar or into 0 divided by 0. The earlier 1.0 and 0.5 must remain.
    game.view.health = 0.0f;
    Refresh();
    EXPECT_FLOAT_EQ(1.0f, W("Health_ProgressBar").progress);
    EXPECT_FLOAT_EQ(0.5f, W("Stamina_ProgressBar").progress);
}

TEST_F(HUDPlayerPanelTest, TheSummaryTimeQuestAndScoreFollowTheGame)
{
    Ashgrave::HUDPlayerView& view = game.view;
    view.level = 4;
    // The fraction is dropped before the value is used. The tooltip says 150, and the bar shows
    // (150 - 100) / (300 - 100) = 0.25; with 150.7 it would be about 0.2535 and the comparison
    // below would fail.
    view.experience = 150.7f;
    view.levelExperience = 100.0f;
    view.nextLevelExperience = 300.0f;
    view.debtExperience = 12.0f;
    view.hasLantern = true;
    // The expected half bar below ties this number to its scale: a full lantern holds twice as
    // much, 12960000.
    view.lanternCharge = 6480000.0f;
    game.time = 905;
    game.alias = "Find the well";
    // A position that no centring would produce, so that a moved label is noticed.
    W("CurrentQuest_StaticImage").x = 88.0f;
    // Mode 1 shows the score and mode 2 below hides it. The negative score is raised to 0 for
    // display, hence "Score: 0".
    game.mode = 1;
    game.score = -5;
    panel.UpdatePlayerPanel(16);

    const std::string summary =
        "[font='Journal-20Bold'][colour='FF000000']Mara[font='Journal-16'][colour='FF000000']\t\t\t\t\t\t\t\t\t   \n"
        "Level: [font='Journal-16Bold'][colour='FF004080']4[font='Journal-16'][colour='FF000000']\t\t\t\t\t\t\t\t\t   \n"
        "Experience: [font='Journal-16Bold'][colour='FF004080']150 / 300[font='Journal-16'][colour='FF000000']"
        "\t\t\t\t\t\t\t\t\t   \nDebt experience: [font='Journal-16Bold'][colour='FFFF0000']12"
        "[font='Journal-16'][colour='FF000000']";
    // The four windows share one summary, so the player gets the same tooltip whichever of them
    // the mouse is over. It must be set on all of them together.
    for (const char* name :
         {"MainCharacterAvatar_StaticImage", "MainCharacterLevel_StaticImage", "PlayerSelBtn", "Experience_ProgressBar"})
        EXPECT_EQ(summary, W(name).tooltip) << name;
    EXPECT_FLOAT_EQ(0.25f, W("Experience_ProgressBar").progress);
    EXPECT_FLOAT_EQ(0.5f, W("Lantern_ProgressBar").progress);
    EXPECT_NE(std::string::npos, W("Lantern_ProgressBar").tooltip.find(" 50%"));
    EXPECT_EQ("09:05", W("CurrentTime_StaticImage").text);
    EXPECT_EQ("Current time: [font='Journal-16Bold'][colour='FF004080']09:05[font='Journal-16'][colour='FF000000']",
              W("CurrentTime_StaticImage").tooltip);
    EXPECT_EQ("Find the well", W("CurrentQuest_StaticImage").text);
    // The label stays where the HUD put it in the panel; it centres the title itself.
    EXPECT_FLOAT_EQ(88.0f, W("CurrentQuest_StaticImage").x);
    EXPECT_TRUE(W("CurrentTrackedQuestBackgroundImage_StaticImage").visible);
    EXPECT_EQ("Score: 0", W("PlayerScore").text);
    EXPECT_TRUE(W("PlayerScore").visible);
    EXPECT_TRUE(W("PlayerScoreBackgroundImage_StaticImage").visible);

    // Equal thresholds leave the bar; no quest empties the line; another mode hides the score.
    view.levelExperience = view.nextLevelExperience = 300.0f;
    game.alias.clear();
    game.mode = 2;
    panel.RefreshWeaponPanel();
    panel.UpdatePlayerPanel(16);
    EXPECT_FLOAT_EQ(0.25f, W("Experience_ProgressBar").progress);
    EXPECT_EQ("", W("CurrentQuest_StaticImage").text);
    EXPECT_EQ("", W("CurrentQuest_StaticImage").tooltip);
    EXPECT_FALSE(W("CurrentTrackedQuestBackgroundImage_StaticImage").visible);
    EXPECT_FALSE(W("PlayerScore").visible);
    EXPECT_FALSE(W("PlayerScoreBackgroundImage_StaticImage").visible);

    // The optional windows may be missing.
    SHUD without = windows;
    without.experience = nullptr;
    without.lantern = nullptr;
    without.time = nullptr;
    without.score = nullptr;
    Ashgrave::CHUDPlayerPanel bare(indicators, &gui, &game);
    bare.SetWindows(without);
    // Back to the mode with a score, so that the panel also comes to the score window that is
    // null. The new panel has never refreshed and is due by itself, so a single update goes
    // through all the displays.
    game.mode = 1;
    EXPECT_NO_THROW(bare.UpdatePlayerPanel(16));
}

TEST_F(HUDPlayerPanelTest, InfectionAndTirednessIconsExplainTheirLevelAndRaiseTheirBars)
{
    // Both limits are exclusive: exactly 50 is not yet weak and exactly 25 offers no serum yet,
    // while a hundredth more changes each. The pairs on either side of a limit would reveal a
    // greater-or-equal in place of a greater-than.
    const struct
    {
        float infection;
        bool weak, serumLine;
    } cases[] = {
        {50.0f, false, true},
        {50.01f, true, true},
        {25.0f, false, false},
        {25.01f, false, true},
    };
    // The button's lower edge lies at 100 + 42 = 142. The progress image grows upwards from it, so
    // its height and its top change together while the lower edge stays.
    W("InfectedBtn").y = 100.0f;
    W("InfectedBtn").height = 42.0f;
    W("InfectedProgressImage").x = 9.0f;
    game.view.infected = true;
    game.view.serumShotCost = 15;
    for (const auto& one : cases)
    {
        // Status icons are updated directly and do not wait for the one-second refresh, so no
        // refresh call is needed in this test.
        game.view.infection = one.infection;
        panel.UpdateStatusIcons();
        const std::string& tooltip = W("InfectedBtn").tooltip;
        const std::string label = std::to_string(one.infection);
        // The nested choice writes out the percentage with two decimals as the tooltip shows it.
        // Comparing the floats for equality works because the same literals stand in the table.
        EXPECT_EQ(0u, tooltip.find("[font='Journal-16Bold'][colour='FF000000']Infected: [colour='FF004080']" +
                                   std::string(one.infection == 50.0f ? "50.00" : one.infection == 25.0f ? "25.00"
                                                                                 : one.infection > 50.0f ? "50.01"
                                                                                                         : "25.01") +
                                   "% [font='Journal-16'][colour='FF000000']"))
            << label;
        EXPECT_EQ(one.weak, tooltip.find("You are weak! (infected effects explanation)") != std::string::npos) << label;
        EXPECT_EQ(one.serumLine, tooltip.find("Click for serum shot [font='Journal-16Bold'][colour='FF004080'](15 "
                                              "serum)") != std::string::npos)
            << label;
        EXPECT_TRUE(W("InfectedBtn").visible && W("InfectedIcon").visible && W("InfectedProgressImage").visible)
            << label;
        // At 50 percent the image is 50 * 42 / 100 = 21 high and its top is at 142 - 21 = 121. Its
        // horizontal position is not touched.
        const float height = one.infection * 42.0f / 100.0f;
        EXPECT_FLOAT_EQ(height, W("InfectedProgressImage").height) << label;
        EXPECT_FLOAT_EQ(142.0f - height, W("InfectedProgressImage").y) << label;
        EXPECT_FLOAT_EQ(9.0f, W("InfectedProgressImage").x) << label;
    }
    // Over 50 % infection also slows the regeneration, by the whole infection.
    game.view.infection = 60.0f;
    panel.UpdateStatusIcons();
    EXPECT_TRUE(W("SlowRegenIcon").visible);
    EXPECT_NE(std::string::npos, W("SlowRegenIcon").tooltip.find("- 60.00%"));

    // The infection value stays at 60 on purpose. With the flag cleared it must neither keep the
    // three windows visible nor add to the regeneration penalty checked at the end of this block.
    game.view.infected = false;
    game.view.tired = true;
    game.view.tiredness = 60.0f;
    game.view.health = 2.0f;
    W("TirednessIcon").y = 50.0f;
    W("TirednessIcon").height = 40.0f;
    panel.UpdateStatusIcons();
    for (const char* name : {"InfectedBtn", "InfectedIcon", "InfectedProgressImage"})
        EXPECT_FALSE(W(name).visible) << name;
    EXPECT_TRUE(W("TirednessIcon").visible);
    EXPECT_EQ(0u, W("TirednessIcon").tooltip.find(
                      "[font='Journal-16Bold'][colour='FF000000']Tiredness: [colour='FF004080']60.00% "));
    // The height is 60 * 42 / 100 = 25.2 although this icon is 40 high, so the scale of 42 does
    // not come from the icon. The lower edge does: 50 + 40 = 90, which puts the top at 64.8.
    EXPECT_FLOAT_EQ(90.0f - 25.2f, W("TirednessProgressImage").y);
    EXPECT_FLOAT_EQ(25.2f, W("TirednessProgressImage").height);
    EXPECT_NE(std::string::npos, W("AcccuracyPenaltyIcon").tooltip.find("- 20.00%")) << "10 for health, 10 tired";
    EXPECT_NE(std::string::npos, W("SlowRegenIcon").tooltip.find("- 35.00%")) << "no infection while not infected";

    // A clear tiredness flag hides nothing, and passes no tiredness on.
    game.view.tired = false;
    // Health returns to a level without a penalty. With the tiredness value still at 60 in the
    // view, the hidden icons prove that a cleared flag keeps that value out of the sums.
    game.view.health = 80.0f;
    panel.UpdateStatusIcons();
    EXPECT_TRUE(W("TirednessIcon").visible);
    EXPECT_FALSE(W("AcccuracyPenaltyIcon").visible);
    EXPECT_FALSE(W("SlowRegenIcon").visible);

    // Without a player unit nothing changes.
    game.playerUnit = false;
    gui.journal.clear();
    panel.UpdateStatusIcons();
    EXPECT_TRUE(gui.journal.empty());
}

// --- target, partner and scavenge indicators ---------------------------------------------

class HUDTargetIndicatorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Sets the screen centre at 500, from which the name positions in the tests below are
        // worked out.
        gui.renderWidth = 1000.0f;
        Ashgrave::SHUDTargetWindows& w = windows;
        w.portrait = Image("Monster_StaticImage");
        w.health = Bar("HealthMonster_ProgressBar");
        w.textBackground = Image("MonsterTextBackground_StaticImage");
        w.level = Image("MonsterLevel_StaticImage");
        w.name = Image("MonsterName_StaticImage");
        w.leader = Image("Monster_Leader_StaticImage");
        w.miniBoss = Image("Monster_MiniBoss_StaticImage");
        w.boss = Image("Monster_Boss_StaticImage");
        w.healthMutation = Image("Monster_Health_StaticImage");
        w.defenseMutation = Image("Monster_Defense_StaticImage");
        w.runMutation = Image("Monster_Run_StaticImage");
        w.damageMutation = Image("Monster_Damage_StaticImage");
        partnerWindows.portrait = Image("NPC_StaticImage");
        partnerWindows.name = Image("NPCName_StaticImage");
        // The background is not part of the struct, so the panel has to find it by name; a later
        // test removes it from the GUI to show that it is optional.
        Image("Monster_WindowBck_StaticImage");
        // The name's own height of 22 against the 18 of the rank badges gives the panel something
        // to align: the difference is 4, so a badge sits 2 below the name's top.
        W("MonsterName_StaticImage").y = 14.0f;
        W("MonsterName_StaticImage").height = 22.0f;
        for (const char* badge : {"Monster_Leader_StaticImage", "Monster_MiniBoss_StaticImage", "Monster_Boss_StaticImage"})
            W(badge).height = 18.0f;
        targets.SetWindows(windows);
        partner.SetWindows(partnerWindows);
        for (const char* prefix : {"Scavange", "Revive"})
        {
            const std::string p = prefix;
            // Filled by position: image, border, text, bar and hint. Most of these are plain
            // windows, so a swapped pair would still compile, and only the visibility table of the
            // state test would show it.
            Ashgrave::SHUDScavengeWindows scavenge{Image(p + "_StaticImage"), Image(p + "_StaticImage_Border"),
                                                   Image(p + "_StaticText"), Bar(p + "_ProgressBar"),
                                                   Image(p == "Scavange" ? "Space_InteractScavenge"
                                                                          : "Space_InteractRevive")};
            if (p == "Scavange")
                indicators.SetContainerScavengeWindows(scavenge);
            else
                indicators.SetBodyScavengeWindows(scavenge);
        }
    }

    TorvaneApi::IGUIWindow* Image(const std::string& name)
    {
        TorvaneApi::IGUIWindow* window = gui.Make("TaharezLook/StaticImage", name);
        dynamic_cast<MenuFakes::CMenuWindow&>(*window).drawFont = &font;
        // All windows of this fixture start hidden, unlike most of the player panel's, so each one
        // found visible was shown by the class under test.
        W(name).visible = false;
        return window;
    }
    TorvaneApi::IGUIProgressBar* Bar(const std::string& name)
    {
        auto* bar = dynamic_cast<TorvaneApi::IGUIProgressBar*>(gui.Make("TaharezLook/ProgressBar", name));
        W(name).visible = false;
        return bar;
    }
    MenuFakes::CWindowRecord& W(const std::string& name) { return gui.Record(name); }

    Ashgrave::HUDTargetInfo Target(const std::string& name, std::int32_t flags)
    {
        // Level 7 with 30 of 120 health, which makes a quarter of the bar, then the rank and
        // mutation flags, and last whether the target is to be shown at all.
        return Ashgrave::HUDTargetInfo{name, "set:Monsters image:Dedaro", 7, 30.0f, 120.0f, flags, true};
    }

    // The parts that appear and disappear together for any target. The badges are left out because
    // they depend on the flags.
    static constexpr const char* kPanel[] = {"Monster_StaticImage", "HealthMonster_ProgressBar",
                                            "MonsterTextBackground_StaticImage", "MonsterLevel_StaticImage",
                                            "MonsterName_StaticImage", "Monster_WindowBck_StaticImage"};

    MenuFakes::CMenuGUI gui;
    ScreenFakes::CFakeFont font;
    Ashgrave::SHUDTargetWindows windows;
    Ashgrave::SHUDPartnerWindows partnerWindows;
    Ashgrave::CHUDTargetPanel targets{&gui};
    Ashgrave::CHUDPartnerPicture partner{&gui};
    Ashgrave::CHUDScavengeIndicators indicators;
};

TEST_F(HUDTargetIndicatorsTest, ATargetShowsInCapitalsCentredWithItsRankColourAndBadges)
{
    // Bit 0x01 is the leader, 0x20 the mini-boss and 0x40 the boss. Badges add up, but there is
    // one colour and the highest rank takes it: 0x61 carries all three badges and the boss's red.
    // 0x1E holds the four mutation bits, which light their badges and leave the name black.
    const struct
    {
        std::int32_t flags;
        const char* colour;
        std::vector<std::string> badges;
    } cases[] = {
        {0x00, "FF000000", {}},
        {0x21, "FFDCBD0E", {"Monster_Leader_StaticImage", "Monster_MiniBoss_StaticImage"}},
        {0x61, "FFB20000", {"Monster_Leader_StaticImage", "Monster_MiniBoss_StaticImage", "Monster_Boss_StaticImage"}},
        {0x01, "FF004080", {"Monster_Leader_StaticImage"}},
        {0x1E, "FF000000", {"Monster_Run_StaticImage", "Monster_Defense_StaticImage", "Monster_Health_StaticImage",
                            "Monster_Damage_StaticImage"}},
    };
    const char* const allBadges[] = {"Monster_Leader_StaticImage",  "Monster_MiniBoss_StaticImage",
                                     "Monster_Boss_StaticImage",    "Monster_Health_StaticImage",
                                     "Monster_Defense_StaticImage", "Monster_Run_StaticImage",
                                     "Monster_Damage_StaticImage"};
    // The same panel is used for all the rows, so each call must also undo the last one: going
    // from 0x61 to 0x01 has to take the mini-boss and boss badges away again.
    for (const auto& one : cases)
    {
        targets.ShowTargetInfo(Target("Dedaro", one.flags));
        EXPECT_EQ(one.colour, W("MonsterName_StaticImage").properties["TextColours"]) << one.flags;
        for (const char* badge : allBadges)
            EXPECT_EQ(std::find(one.badges.begin(), one.badges.end(), badge) != one.badges.end(), W(badge).visible)
                << one.flags << " " << badge;
    }
    EXPECT_EQ("DEDARO", W("MonsterName_StaticImage").text);
    EXPECT_EQ("7", W("MonsterLevel_StaticImage").text);
    EXPECT_FLOAT_EQ(0.25f, W("HealthMonster_ProgressBar").progress);
    EXPECT_EQ("set:Monsters image:Dedaro", W("Monster_StaticImage").properties["Image"]);
    for (const char* name : kPanel)
        EXPECT_TRUE(W(name).visible) << name;
    // "DEDARO" is 60 pixels wide, so centring takes 30 from 500, and the name then stands another
    // 30 further left, at 440. The rank badges begin 20 to the left of that, at 420.
    EXPECT_FLOAT_EQ(500.0f - 30.0f - 30.0f, W("MonsterName_StaticImage").x);
    EXPECT_FLOAT_EQ(14.0f, W("MonsterName_StaticImage").y);
    EXPECT_FLOAT_EQ(500.0f - 30.0f - 30.0f - 20.0f, W("Monster_Boss_StaticImage").x);
    // The 18-pixel rank icon's middle on the 22-pixel name's.
    EXPECT_FLOAT_EQ(16.0f, W("Monster_Leader_StaticImage").y);

    // Hidden on request, and an exploding barrel in any letter case is never shown.
    for (const Ashgrave::HUDTargetInfo& hidden :
         {Ashgrave::HUDTargetInfo{"Dedaro", "", 1, 1.0f, 1.0f, 0x7F, false}, Target("Exploding Barrel", 0x7F),
          Target("exploding BARREL", 0)})
    {
        // All seven flags are set first, so the panel and each badge are visible before the hiding
        // call. Otherwise the checks below could pass on windows that were never shown.
        targets.ShowTargetInfo(Target("Dedaro", 0x7F));
        targets.ShowTargetInfo(hidden);
        for (const char* name : kPanel)
            EXPECT_FALSE(W(name).visible) << hidden.name << " " << name;
        for (const char* badge : allBadges)
            EXPECT_FALSE(W(badge).visible) << hidden.name << " " << badge;
    }
}

TEST_F(HUDTargetIndicatorsTest, MissingWindowsLeaveTheTargetAndThePartnerAlone)
{
    // Without the background the panel still shows.
    gui.windows.erase("Monster_WindowBck_StaticImage");
    targets.ShowTargetInfo(Target("Dedaro", 0));
    EXPECT_TRUE(W("MonsterName_StaticImage").visible);

    // The panel works on its own copy of the struct, so one field can be emptied without
    // disturbing the fixture. Unlike the background, the name is required: without it the whole
    // call must do nothing, not just leave out the text.
    Ashgrave::SHUDTargetWindows noName = windows;
    noName.name = nullptr;
    Ashgrave::SHUDPartnerWindows noPartnerName = partnerWindows;
    noPartnerName.name = nullptr;
    Ashgrave::CHUDTargetPanel partial(&gui);
    partial.SetWindows(noName);
    Ashgrave::CHUDPartnerPicture partialPartner(&gui);
    partialPartner.SetWindows(noPartnerName);
    // Cleared after both objects are set up, so that the journal covers the two calls below and
    // nothing earlier.
    gui.journal.clear();
    partial.ShowTargetInfo(Target("Other", 0x7F));
    partialPartner.ShowPartnerPicture({nullptr, "Olga", "set:NPC image:Olga", true});
    EXPECT_TRUE(gui.journal.empty());
}

TEST_F(HUDTargetIndicatorsTest, ThePartnerPictureShowsThePortraitAndTheCentredName)
{
    W("NPCName_StaticImage").y = 40.0f;
    partner.ShowPartnerPicture({nullptr, "Olga", "set:NPC image:Olga", true});
    EXPECT_EQ("set:NPC image:Olga", W("NPC_StaticImage").properties["Image"]);
    EXPECT_EQ("Olga", W("NPCName_StaticImage").text);
    // "Olga" is 40 pixels wide and starts at 500 - 20 = 480. Unlike a target's name it keeps its
    // letter case and gets no further shift, and its height on the screen stays as it was set.
    EXPECT_FLOAT_EQ(500.0f - 20.0f, W("NPCName_StaticImage").x);
    EXPECT_FLOAT_EQ(40.0f, W("NPCName_StaticImage").y);
    EXPECT_TRUE(W("NPC_StaticImage").visible);
    EXPECT_TRUE(W("NPCName_StaticImage").visible);

    // An empty record has its show flag unset, and that alone hides both windows. This is how the
    // picture is taken away when no partner is there.
    partner.ShowPartnerPicture({});
    EXPECT_FALSE(W("NPC_StaticImage").visible);
    EXPECT_FALSE(W("NPCName_StaticImage").visible);
}

TEST_F(HUDTargetIndicatorsTest, ScavengeIndicatorsFollowTheStatesAndOnlyTheContainerGetsItsHintBack)
{
    // State 1 offers the search: image, hint and pulsing border. State 2 is the search itself,
    // where text and bar replace the hint and the pulse stops. State 3 hides everything. State 1
    // comes again after it to prove that the display recovers, and 7, which has no meaning of its
    // own here, is treated like 1.
    const struct
    {
        std::uint32_t state;
        bool image, text, bar, hint, pulse;
    } states[] = {
        {1, true, false, false, true, true},   {2, true, true, true, false, false},
        {3, false, false, false, false, false}, {1, true, false, false, true, true},
        {7, true, false, false, true, true},
    };
    for (const auto& one : states)
    {
        indicators.ShowContainerScavengeState(one.state, 0.3f);
        // Both indicators get the same state, and up to this point they behave alike. They differ
        // only when the state goes back to 0, which is tested below.
        indicators.ShowBodyScavengeState(one.state, 0.3f);
        for (const char* prefix : {"Scavange", "Revive"})
        {
            const std::string p = prefix;
            const std::string label = p + " " + std::to_string(one.state);
            EXPECT_EQ(one.image, W(p + "_StaticImage").visible) << label;
            EXPECT_EQ(one.image, W(p + "_StaticImage_Border").visible) << label;
            EXPECT_EQ(one.text, W(p + "_StaticText").visible) << label;
            EXPECT_EQ(one.bar, W(p + "_ProgressBar").visible) << label;
            EXPECT_EQ(one.hint, W(p == "Scavange" ? "Space_InteractScavenge" : "Space_InteractRevive").visible)
                << label;
        }
        EXPECT_EQ(one.pulse, indicators.IsContainerPulsing()) << one.state;
        EXPECT_EQ(one.pulse, indicators.IsBodyPulsing()) << one.state;
    }
    indicators.ShowContainerScavengeState(2, 0.3f);
    // The bar shows what is left, 1 - 0.3 = 0.7, not the progress that was passed in.
    EXPECT_FLOAT_EQ(0.7f, W("Scavange_ProgressBar").progress) << "the bar empties as scavenging goes on";

    // Leaving a search: the container's hint comes back, the body's stays hidden.
    indicators.ShowBodyScavengeState(2, 0.5f);
    indicators.ShowContainerScavengeState(0, 0.0f);
    indicators.ShowBodyScavengeState(0, 0.0f);
    EXPECT_TRUE(W("Space_InteractScavenge").visible);
    EXPECT_FALSE(W("Space_InteractRevive").visible);
    EXPECT_FALSE(W("Scavange_StaticImage").visible);
    // Idle after idle hides the hint.
    indicators.ShowContainerScavengeState(0, 0.0f);
    EXPECT_FALSE(W("Space_InteractScavenge").visible);
}

TEST_F(HUDTargetIndicatorsTest, RepeatedInRangeCallsKeepOneContinuousBorderPulse)
{
    // The game reports the in-range state again and again while the player stands there, so a
    // repeated call must not begin a new pulse.
    indicators.ShowContainerScavengeState(1, 0.0f);
    indicators.UpdatePulses(350);
    // Kept to compare with after the repeated call. A restart would first put the border back to
    // full alpha, and the fade would never get further than its beginning.
    const float dimmed = W("Scavange_StaticImage_Border").alpha;
    EXPECT_LT(dimmed, 1.0f);
    indicators.ShowContainerScavengeState(1, 0.0f);
    EXPECT_FLOAT_EQ(dimmed, W("Scavange_StaticImage_Border").alpha) << "not restarted from its saved alpha";
    indicators.UpdatePulses(100);
    EXPECT_LT(W("Scavange_StaticImage_Border").alpha, dimmed) << "still fading out";
    // The fade has a lower limit of half the full alpha, so the border stays visible at its
    // dimmest.
    EXPECT_GE(W("Scavange_StaticImage_Border").alpha, 0.5f);
}

// --- the game's own sources ----------------------------------------------------------------

/// A scene whose human player the test sets.
class CPanelScene : public Ashgrave::CActorScene
{
public:
    CPanelScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    void SetHumanPlayer(Axilane::CActor* player) { HumanPlayer = player; }
};

/// A main character with the name it shows.
class CNamedHero : public Ashgrave::CBaseUnit
{
public:
    explicit CNamedHero(const std::string& name) : CBaseUnit("Hero", nullptr, "MainCharacterUnit", nullptr)
    {
        // The display name differs from the "Hero" passed to the base class, so a reader that took
        // the wrong one of the two would be caught.
        DisplayName = name;
    }
};

TEST(HUDSceneSourcesTest, ThePanelAndTheIndicatorsReadTheCurrentScenesPlayerUnitAndNothingWithoutIt)
{
    // The sources under test are built without arguments and look up the current scene for
    // themselves. This object is what hands them one; until its scene is set they find none.
    GameFaceFakes::CHandedScene current;
    CPanelScene scene;
    CNamedHero hero("Mara");
    GameShellFakes::FakeHumanPlayer player;
    scene.SetHumanPlayer(&player);
    Ashgrave::CSceneStatusGame status;
    Ashgrave::CScenePlayerGame panel;
    std::string name = "none";
    Ashgrave::HUDPlayerView view;
    std::int32_t mode = 0;
    int score = 0;

    // Two different gaps: first no scene at all, then a scene whose player has no unit yet. All
    // four questions must be answered with false in both, and the name must not be written to,
    // which the check after the loop confirms.
    for (bool withScene : {false, true})
    {
        current.scene = withScene ? &scene : nullptr;
        EXPECT_FALSE(status.GetPlayerName(name)) << withScene;
        EXPECT_FALSE(panel.HasPlayerActorUnit()) << withScene;
        EXPECT_FALSE(panel.GetPlayerView(view)) << withScene;
        EXPECT_FALSE(panel.GetGameMode(mode, score)) << withScene;
    }
    EXPECT_EQ("none", name);

    player.unit = &hero;
    Ashgrave::CRPGAttribute* health = hero.GetRpgRecord().GetSecondaryAttribute(Ashgrave::RPG_HEALTH);
    ASSERT_NE(nullptr, health);
    health->SetCurrent(2.0f);
    EXPECT_TRUE(status.GetPlayerName(name));
    EXPECT_EQ("Mara", name);
    ASSERT_TRUE(panel.HasPlayerActorUnit());
    ASSERT_TRUE(panel.GetPlayerView(view));
    EXPECT_EQ("Mara", view.name);
    // Compared with the attribute's own current value and not with 2, so the check does not depend
    // on what SetCurrent makes of the number.
    EXPECT_FLOAT_EQ(health->current, view.health);
    EXPECT_FALSE(view.weapon.present);

    // A rifle with 25 of its 30 rounds loaded and 75 in the store it loads
    // from: 100 cartridges in all, 5 spent; the record's level and serum,
    // the throwables' store and the scene's clock.
    auto rifle = std::make_unique<Ashgrave::CMagazineWeapon>(2, 4, 1, 30, 0);
    rifle->attackType = 2;
    rifle->ammoCount = 25;
    // Moving the pointer empties the local variable, so the weapon's fields have to be set before
    // this line. From here on the unit owns it.
    hero.CurrentWeapon = std::move(rifle);
    // The total shown is the 25 loaded rounds plus these 75, and the spent rounds are 30 - 25 = 5.
    // The view thus has to join the weapon and the unit's store.
    hero.Ammunition.GetStore(1)->count = 75;
    hero.Ammunition.GetStore(6)->count = 3;
    hero.GetRpgRecord().characterLevel = 4;
    hero.GetRpgRecord().serum = 12.5f;
    scene.GetDayNightCycle().SetCurrentTime(905);
    ASSERT_TRUE(panel.GetPlayerView(view));
    EXPECT_TRUE(view.weapon.present);
    EXPECT_EQ(2, view.weapon.attackKind);
    EXPECT_EQ(100, view.weapon.ammunition);
    EXPECT_EQ(30, view.weapon.magazineSize);
    EXPECT_EQ(5, view.weapon.spentRounds);
    EXPECT_EQ(4, view.level);
    EXPECT_FLOAT_EQ(12.5f, view.serum);
    EXPECT_FLOAT_EQ(12.5f, status.GetPlayerSerum());
    EXPECT_FALSE(view.grenades.equipped) << "no thrower in hand";
    // The count is read from the store even with nothing equipped. It is the equipped flag, not
    // the count, that decides whether the panel shows it.
    EXPECT_EQ(3, view.grenades.count);
    EXPECT_EQ(905, panel.GetTimeOfDay());
    hero.CurrentWeapon.reset();
    // The player is declared after the scene and so destroyed before it. Clearing the pointer
    // keeps the scene from holding the address of a dead object while it is destroyed itself.
    scene.SetHumanPlayer(nullptr);
}

TEST(HUDSceneSourcesTest, ThePanelCountsThePartyMembersKitsAndWaterAndReadsItsInfectionAndTiredness)
{
    Ashgrave::CRPGItemsTemplate supplies[2];   // outlive the records that point at them
    GameFaceFakes::CHandedScene current;
    CPanelScene scene;
    Ashgrave::CTeammateUnit hero("Hero", nullptr, "MainCharacterUnit", nullptr);
    GameShellFakes::FakeHumanPlayer player;
    player.unit = &hero;
    scene.SetHumanPlayer(&player);
    current.scene = &scene;
    // Different quantities and water first: a count of the stacks would give 1 and 1, and mixed-up
    // types would give 3 and 1 the wrong way round.
    const std::pair<int, int> stacks[] = {{Ashgrave::kItemWater, 1}, {Ashgrave::kItemMedicalKit, 3}};
    for (std::size_t i = 0; i < 2; ++i)
    {
        // The type is set twice, as text in the template and as a number in the item, and the two
        // have to agree. The items go into places 4 and 5, so the count cannot rely on the first
        // places being filled.
        supplies[i].SetPropertyValue("Type", std::to_string(stacks[i].first));
        Ashgrave::CInventoryItem& item = hero.Inventory.items[i + 4];
        item.itemTemplate = &supplies[i];
        item.type = stacks[i].first;
        item.quantity = stacks[i].second;
    }
    Ashgrave::HUDPlayerView view;
    ASSERT_TRUE(Ashgrave::CScenePlayerGame().GetPlayerView(view));
    EXPECT_EQ(3, view.medicalKits);
    EXPECT_EQ(1, view.water);
    EXPECT_FALSE(view.infected);
    EXPECT_FALSE(view.tired);

    // The party unit's own condition, not a fighter's defaults.
    hero.Infected = true;
    hero.Infection = 37.5f;
    hero.TirednessTracked = true;
    // This is the second read with the same unit. The flags were false in the first one, so the
    // changed values show that the condition is read anew each time.
    hero.Tiredness = 60.0f;
    ASSERT_TRUE(Ashgrave::CScenePlayerGame().GetPlayerView(view));
    EXPECT_TRUE(view.infected);
    EXPECT_FLOAT_EQ(37.5f, view.infection);
    EXPECT_TRUE(view.tired);
    EXPECT_FLOAT_EQ(60.0f, view.tiredness);
    scene.SetHumanPlayer(nullptr);
}

TEST(HUDSceneSourcesTest, ThePanelReadsThePlayerUnitsHealthAndStaminaWithTheirMaximums)
{
    GameFaceFakes::CHandedScene current;
    CPanelScene scene;
    Ashgrave::CTeammateUnit hero("Hero", nullptr, "MainCharacterUnit", nullptr);
    GameShellFakes::FakeHumanPlayer player;
    player.unit = &hero;
    scene.SetHumanPlayer(&player);
    current.scene = &scene;
    Ashgrave::CRPGAttribute* health = hero.GetRpgRecord().GetSecondaryAttribute(Ashgrave::RPG_HEALTH);
    Ashgrave::CRPGAttribute* stamina = hero.GetRpgRecord().GetSecondaryAttribute(Ashgrave::RPG_STAMINA);
    ASSERT_NE(nullptr, health);
    ASSERT_NE(nullptr, stamina);
    // Four different numbers, so that current and maximum, or health and stamina, cannot be
    // exchanged without a failure. They are written straight to the fields, which keeps them
    // exactly as given.
    health->maximum = 40.0f;
    health->current = 25.0f;
    stamina->maximum = 30.0f;
    stamina->current = 12.0f;
    Ashgrave::HUDPlayerView view;
    ASSERT_TRUE(Ashgrave::CScenePlayerGame().GetPlayerView(view));
    EXPECT_FLOAT_EQ(25.0f, view.health);
    EXPECT_FLOAT_EQ(40.0f, view.maximumHealth);
    EXPECT_FLOAT_EQ(12.0f, view.stamina);
    EXPECT_FLOAT_EQ(30.0f, view.maximumStamina);
    scene.SetHumanPlayer(nullptr);
}

TEST(HUDSceneSourcesTest, TheIndicatorsShowTheScenesPauseToggleAndRealTimeNeverWithoutAScene)
{
    GameFaceFakes::CHandedScene current;
    CPanelScene scene;
    Ashgrave::CSceneStatusGame status;
    // Set before the scene becomes the current one, so the first answer is false because there is
    // no scene and not because the toggle is off. The same toggle then gives true as soon as the
    // scene is handed over.
    scene.SetPauseToggle(true);
    EXPECT_FALSE(status.IsRealTime());
    current.scene = &scene;
    EXPECT_TRUE(status.IsRealTime());
    scene.SetPauseToggle(false);
    EXPECT_FALSE(status.IsRealTime());
}

}
