// The tables of the in-game screen's first sections: the trade window's
// direct-buy buttons, the in-game menu panel, the bottom panels with their
// indicators, the hint window and the character corner with the banners and
// penalty icons.

#include "game/screens/hud/PlayerHUDBuilder.h"

namespace Ashgrave
{
namespace HUDBuild
{

namespace
{
namespace HUDPanelRows
{

using HUD = CPlayerHUD;

const char* const kButtonLook = "Dedaro/Button";
const char* const kFastBuyLook = "Dedaro/InventoryWindow/FastBuy";
/// The close button's symbol in each state (its look would draw the window's text, which it has none of).
const char* const kCloseSymbol = "set:Dedaro_Looks image:Close";

/// A direct-buy button of the trade window.
/// A direct-buy button beside its supply row of the trade panel: the rows
/// stand at x 270, 100 wide and 26 high (Exchange.layout); `rowY` is the row's y.
SRow DirectBuy(const char* name, unsigned int id, float rowY)
{
    return Button(name, "NPCTradeWindow", kFastBuyLook).At(374, rowY + 1).Size(24, 24).Id(id).Tip("Buy ammo").Click();
}

/// A penalty border or icon of the left bottom panel.
SRow Penalty(const char* name, const char* image, float x, float y, float side)
{
    return Image(name, "LeftBottomWindow", image).At(x, y).Size(side, side).Hidden();
}

/// A status image over the left bottom panel.
SRow Status(const char* name, const char* image, double dx)
{
    return Image(name, "", image)
        .At(MarginX + 180 + dx, H - MarginY - 200 - 5)
        .Size(32, 32)
        .Prop("Always_on_top", "True")
        .Hidden();
}

/// A centre banner, a horizontal margin right of the screen's centre.
SRow Banner(const char* name, const char* image, float width, float bannerHeight)
{
    return Image(name, "", image)
        .At(W * 0.5 + MarginX - width / 2, MarginY + 200)
        .Size(width, bannerHeight)
        .Hidden();
}

}
}

using namespace HUDPanelRows;

std::vector<SRow> DirectBuyRows()
{
    // Each beside its row, inside the panel on every screen.
    return {
        DirectBuy("NPCTradeDirectAmmo1", 1159, 76),   DirectBuy("NPCTradeDirectAmmo2", 1160, 106),
        DirectBuy("NPCTradeDirectAmmo3", 1161, 136),  DirectBuy("NPCTradeDirectAmmo4", 1162, 166),
        DirectBuy("NPCTradeDirectAmmo5", 1163, 196),  DirectBuy("NPCTradeDirectAmmo6", 1164, 226),
        DirectBuy("NPCTradeDirectGrenades", 1165, 256), DirectBuy("NPCTradeDirectMines", 1166, 286),
        DirectBuy("NPCTradeDirectFlares", 1167, 316),
    };
}

std::vector<SRow> MenuPanelRows()
{
    return {
        Frame("TopCenterWindow", "InGameMenuPanel", "Dedaro/MainHud/TopCenter")
            .At(W * 0.5 - 401.5, MarginY)
            .Size(803, 103)
            .OnTop(),
    };
}

std::vector<SMove> MenuPanelMoves()
{
    // 89 pixels apart, from the pause button at the right to the character button at the left.
    return {
        {"PanelTogglePause", 678, 14}, {"PanelDoctrines", 589, 14}, {"PanelAchievements", 500, 14},
        {"PanelMap", 411, 14},         {"PanelJournal", 322, 14},   {"PanelQuests", 233, 14},
        {"PanelInventory", 144, 14},   {"PanelCharacter", 55, 14},
    };
}

std::vector<SRow> BottomPanelRows()
{
    // The research-points pair stands a margin right of the left panel,
    // placed from the panel's width as read back; the button spans the icon
    // and the count, its text, centred beside it. The infection button lies
    // under its fill and icon, which let the mouse through to it; the fills
    // are drawn 0 high until the HUD gives them a level.
    return {
        Frame("RightBottomWindow", "", "Dedaro/MainHud/RightBottom")
            .At(W - 270 - MarginX, H - 274 - MarginY)
            .Size(270, 274),
        Frame("LeftBottomWindow", "", "Dedaro/MainHud/LeftBottom").At(MarginX, H - 220 - MarginY).Size(442, 220),
        Image("ResearchPointsIcon", "", "set:Dedaro_Doctrines image:Action_DoctrineInfo")
            .At(LeftPanelWidth + MarginX, H - 48 - MarginY)
            .Size(42, 42)
            .Prop("Mouse_pass_trough", "True")
            .Prop("Clipped_by_parent", "False")
            .Hidden(),
        Button("ResearchPointsBtn", "", kButtonLook)
            .At(LeftPanelWidth + MarginX, H - 48 - MarginY)
            .Size(96, 42)
            .Id(1181)
            .Tip("You can use research points to learn or upgrade doctrines\n \n(Click to open the doctrines window)")
            .Prop("Clipped_by_parent", "False")
            .Click()
            .Hidden(),
        Button("InfectedBtn", "LeftBottomWindow", kButtonLook)
            .At(333, 68)
            .Size(42, 42)
            .Id(1158)
            .Tip("Infected status")
            .Click()
            .Hidden()
            .Keep(HUD::HW_INFECTED_BUTTON),
        Image("InfectedProgressImage", "LeftBottomWindow", "set:hud_main image:InfectedFill")
            .At(333, 68)
            .Size(42, 0)
            .MinSize(42, 0)
            .Prop("Mouse_pass_trough", "True")
            .Hidden()
            .Keep(HUD::HW_INFECTED_PROGRESS_IMAGE),
        Image("InfectedIcon", "LeftBottomWindow", "set:hud_main image:InfectedIcon")
            .At(333, 68)
            .Size(42, 42)
            .Prop("Mouse_pass_trough", "True")
            .Alpha(0.4f)
            .Hidden(),
        Image("TirednessProgressImage", "LeftBottomWindow", "set:hud_main image:HealthLitBar")
            .At(278, 68)
            .Size(42, 0)
            .MinSize(42, 0),
        Image("TirednessIcon", "LeftBottomWindow", "set:hud_main image:TiredIcon")
            .At(278, 68)
            .Size(42, 42)
            .Alpha(0.4f)
            .Hidden(),
    };
}

std::vector<SRow> HintRows()
{
    // The hint window stands 24 pixels left of a right-edge panel of its
    // width; its open button hangs under the sheet, so hiding the window
    // leaves the button, centred on the window's height as read back. The
    // two texts show with the window. Its buttons stay inside it, along its
    // top: the previous tip at the left, the next tip and the close button
    // at the right.
    return {
        Frame("HintWindow", "", "Dedaro/CharacterSheet/HintWindow")
            .At(W - MarginX - 400 - 24, MarginY + 100)
            .Size(400, 250)
            .OnTop()
            .Hidden()
            .Keep(HUD::HW_HINT_WINDOW),
        Button("HintOpen", "", "Dedaro/CharacterSheet/HintsOpen")
            .At(W - MarginX - 48, HintHeight * 0.5 + (MarginY + 100) - 24)
            .Size(48, 48)
            .Id(1177)
            .Tip("Open tips window")
            .Click()
            .Hidden()
            .Keep(HUD::HW_HINT_OPEN),
        Row("HintTitle", EKind::StaticText, "HintWindow")
            .At(20, 5)
            .Size(360, 40)
            .Font("Marquee")
            .Prop("HorzFormatting", "WordWrapCentreAligned")
            .Prop("VertFormatting", "CentreAligned")
            .Prop("TextColours", "FFCE9A63")
            .Untouched()
            .Keep(HUD::HW_HINT_TITLE),
        Row("HintMessages", EKind::StaticText, "HintWindow")
            .At(30, 50)
            .Size(350, 195)
            .Font("MarqueeSmall")
            .Prop("HorzFormatting", "WordWrapLeftAligned")
            .Prop("VertFormatting", "TopAligned")
            .Untouched()
            .Keep(HUD::HW_HINT_MESSAGES),
        Button("HintClose", "HintWindow", "Dedaro/CharacterSheet/CloseButton")
            .At(HintWidth - 40, 10)
            .Size(32, 32)
            .Id(1176)
            .Tip("Close")
            .Prop("NormalImage", kCloseSymbol)
            .Prop("HoverImage", kCloseSymbol)
            .Prop("PushedImage", kCloseSymbol)
            .Prop("Always_on_top", "True")
            .Click()
            .Hidden()
            .Keep(HUD::HW_HINT_CLOSE),
        Button("HintNext", "HintWindow", "Dedaro/CharacterSheet/HintsRight")
            .At(HintWidth - 76, 10)
            .Size(32, 32)
            .Id(1174)
            .Tip("Next tip")
            .Prop("Always_on_top", "True")
            .Click()
            .Hidden()
            .Keep(HUD::HW_HINT_NEXT),
        Button("HintPrev", "HintWindow", "Dedaro/CharacterSheet/HintsLeft")
            .At(12, 10)
            .Size(32, 32)
            .Id(1175)
            .Tip("Previous tip")
            .Prop("Always_on_top", "True")
            .Click()
            .Hidden()
            .Keep(HUD::HW_HINT_PREV),
    };
}

std::vector<SRow> CharacterRows()
{
    // The avatar, its flashing border and the button over it share one
    // place; the button, made last, takes the clicks on the avatar's square.
    // Each penalty border is made before its icon, which is drawn over it.
    return {
        Image("MainCharacterAvatar_StaticImage", "LeftBottomWindow", "set:Dedaro_PlayerHUD image:CommanderAvatar")
            .At(30, 22)
            .Size(84, 84)
            .Prop("Mouse_pass_trough", "True"),
        Image("MainCharacterAvatar_StaticImage_Border", "LeftBottomWindow",
              "set:Dedaro_PlayerHUD image:CharacterFlickerSquare")
            .At(20, 12)
            .Size(98, 98)
            .Prop("Mouse_pass_trough", "True")
            .Hidden(),
        // With room for its font's line, centred where a 15-pixel label was.
        Row("PlayerName", EKind::StaticText, "LeftBottomWindow")
            .At(12, 9)
            .Size(118, 21)
            .Font("Postface-13")
            .Keep(HUD::HW_PLAYER_NAME),
        Image("PlayerScoreBackgroundImage_StaticImage", "",
              "set:Dedaro_Quest_Sheet image:GameScreenMessagesBackground")
            .At(W - 150, 100)
            .Size(150, 18)
            .Hidden()
            .Keep(HUD::HW_PLAYER_SCORE_BACKGROUND),
        Row("PlayerScore", EKind::StaticText)
            .At(W - 125, 100)
            .Size(100, 18)
            .Font("hudAmmo")
            .Prop("Always_on_top", "True")
            .Hidden()
            .Keep(HUD::HW_PLAYER_SCORE),
        Button("PlayerSelBtn", "LeftBottomWindow", kButtonLook)
            .At(30, 22)
            .Size(84, 84)
            .Id(3000)
            .Click()
            .Keep(HUD::HW_PLAYER_SELECT_BUTTON),

        Status("Heal_Image", "set:Dedaro_Inventory image:Health", -20).Prop("Mouse_pass_trough", "True"),
        Status("Drink_Image", "set:Dedaro_Inventory image:Stamina", 15).Prop("Mouse_pass_trough", "True"),
        Status("Resting_Image", "set:Dedaro_Doctrines2 image:Resting", 50)
            .Prop("Mouse_pass_trough", "False")
            .Tip("You are resting..."),

        Banner("LevelUpImage", "set:hud_main image:LevelUpImage", 768, 154).Keep(HUD::HW_LEVEL_UP_IMAGE),
        // The two pictures of text are drawn 980 wide (their 1024 x 94 and
        // 1024 x 73 scaled alike), so that they end inside a 1024-wide screen.
        Banner("LeavingAreaImage", "set:hud_main image:LeavingAreaImage", 980, 90),
        Banner("PressAndHoldImage", "set:hud_main image:PressAndHold", 980, 70),

        Penalty("AcccuracyPenaltyIconBorder", kPenaltyBorder, 270, 15, 39),
        Penalty("AcccuracyPenaltyIcon", "set:Dedaro_PlayerHUD image:AimPenalty", 280, 25, 20)
            .Keep(HUD::HW_ACCURACY_PENALTY_ICON),
        Penalty("NoAmmoIconBorder", kPenaltyBorder, 300, 15, 39),
        Penalty("NoAmmoIcon", "set:Dedaro_PlayerHUD image:NoAmmo", 310, 25, 20).Keep(HUD::HW_NO_AMMO_ICON),
        Penalty("EncumbranceIconBorder", kPenaltyBorder, 330, 15, 39),
        Penalty("EncumbranceIcon", "set:Dedaro_PlayerHUD image:OverEncumberedIcon", 340, 25, 20)
            .Tip("You exceed your encumbrance threshold, you will find it harder to run or even move")
            .Keep(HUD::HW_ENCUMBRANCE_ICON),
        Penalty("SlowRegenBorder", kPenaltyBorder, 360, 15, 39),
        Penalty("SlowRegenIcon", "set:Dedaro_PlayerHUD image:SlowRegen", 370, 25, 20).Keep(HUD::HW_SLOW_REGEN_ICON),
    };
}

}
}
