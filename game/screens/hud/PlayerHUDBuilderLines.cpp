// The tables of the in-game screen's later sections: ongoing doctrines,
// bars and equipment slots; the time, quest, NPC and target panels; the
// quest, message, tutorial and help lines; the scavenge and revive
// indicators and the message icons.

#include "game/screens/hud/HUDPartyPanel.h"
#include "game/screens/hud/PlayerHUDBuilder.h"

namespace Ashgrave
{
namespace HUDBuild
{

namespace
{
namespace HUDLineRows
{

using HUD = CPlayerHUD;

const char* const kHealthBarLook = "Dedaro/PlayerHUD/HealthProgressBar";
const char* const kExperienceBarLook = "Dedaro/PlayerHUD/ExperienceProgressBar";
const char* const kScavengeBarLook = "Dedaro/CharacterSheet/ScavangeProgressBar";
const char* const kMessagesBackground = "set:Dedaro_Quest_Sheet image:GameScreenMessagesBackground";
const char* const kTeammateAvatar = "set:Dedaro_PlayerHUD image:Teammate1Avatar";
const char* const kMutationLeader = "set:Dedaro_PlayerHUD image:DedaroMutationLeader";
const char* const kCountFont = "Postface-13Black";

/// An ongoing-doctrine icon, numbered from the right.
SRow DoctrineIcon(int number)
{
    return Image(("OngoingDoctrine" + std::to_string(number)).c_str(), "", "set:Dedaro_Inventory image:Doctrine")
        .At(W - 50 - 40 * number, 40)
        .Size(40, 40)
        .Hidden()
        .Keep(static_cast<HUD::EHUDWindow>(HUD::HW_ONGOING_DOCTRINE_1 + number - 1));
}

/// An ongoing-doctrine timer, 3 pixels wider than its icon on both sides.
SRow DoctrineTimer(int number, float y)
{
    return Bar(("OngoingDoctrineTimer" + std::to_string(number)).c_str(), "", kHealthBarLook, 1.0f)
        .At(W - 50 - 40 * number - 3, y)
        .Size(46, 1)
        .Hidden()
        .Keep(static_cast<HUD::EHUDWindow>(HUD::HW_ONGOING_DOCTRINE_TIMER_1 + number - 1));
}

/// The image of an equipment slot of the left panel.
SRow SlotImage(const char* name, const char* image, float x, HUD::EHUDWindow keep)
{
    return Image(name, "LeftBottomWindow", image).At(x, 140).Size(55, 55).Keep(keep);
}

/// The count under an equipment slot, with room for its font's line.
SRow SlotCount(const char* name, float x, HUD::EHUDWindow keep)
{
    return Text(name, "LeftBottomWindow", kCountFont).At(x, 193).Size(55, 22).Keep(keep);
}

/// The key label along a usable slot's top, as wide as the slot: a key's
/// name ("N/A" for none, "LBC" for a mouse button) is wider than a corner.
/// The mouse passes it.
SRow KeyLabel(const char* name, float x, const char* text)
{
    return Row(name, EKind::Button, "LeftBottomWindow")
        .Look("Dedaro/Button")
        .At(x, 140)
        .Size(55, 24)
        .Text(text)
        .Prop("Mouse_pass_trough", "True");
}

/// A rank or mutation icon of the target window.
SRow TargetIcon(const char* name, const char* image, const SPlace& x, const SPlace& y, const char* tooltip,
                HUD::EHUDWindow keep)
{
    return Image(name, "", image).At(x, y).Size(18, 18).Tip(tooltip).Hidden().Keep(keep);
}

/// An indicator window at the screen's bottom centre.
SRow Indicator(const char* name, const char* image, const SPlace& x, const SPlace& y, float w, float h,
               HUD::EHUDWindow keep)
{
    return Image(name, "", image).At(x, y).Size(w, h).Hidden().Keep(keep);
}

}
}

using namespace HUDLineRows;

std::vector<SRow> EquipmentRows()
{
    // The fourth timer lies across the middle of its icon, the others along
    // their icon's bottom edge. The counts do not keep one offset from their
    // images. The texts in the 13-point fonts (a line 20 pixels high) stand
    // in labels 22 high, centred where the 18-pixel labels were. The serum
    // count, centred on x 408 by the HUD, ends inside the panel with up to
    // three digits.
    return {
        DoctrineIcon(1),
        DoctrineIcon(2),
        DoctrineIcon(3),
        DoctrineIcon(4),
        DoctrineIcon(5),
        DoctrineTimer(1, 80),
        DoctrineTimer(2, 80),
        DoctrineTimer(3, 80),
        DoctrineTimer(4, 60),
        DoctrineTimer(5, 80),

        Text("MainCharacterLevel_StaticImage", "LeftBottomWindow", "Postface-13")
            .At(114, 78)
            .Size(26, 22)
            .Text("1")
            .Keep(HUD::HW_CHARACTER_LEVEL),
        Text("CurrentSerum_StaticImage", "LeftBottomWindow", kCountFont)
            .At(375, 99)
            .Size(38, 22)
            .Keep(HUD::HW_CURRENT_SERUM),

        SlotImage("HealthPackIcon_StaticImage", "set:Dedaro_Inventory image:Health", 228, HUD::HW_HEALTH_PACK_ICON),
        KeyLabel("HealthPackBtn", 228, "[font='MarqueeSmall'][colour='FF004080']Q"),
        SlotCount("CurrentHealthPack_StaticImage", 246, HUD::HW_HEALTH_PACK_COUNT),
        SlotImage("StaminaDrinksIcon_StaticImage", "set:Dedaro_Inventory image:Stamina", 296,
                  HUD::HW_STAMINA_DRINKS_ICON),
        KeyLabel("StaminaDrinksBtn", 296, "[font='MarqueeSmall'][colour='FF004080']E"),
        SlotCount("CurrentStaminaDrinks_StaticImage", 314, HUD::HW_STAMINA_DRINKS_COUNT),

        Bar("Health_ProgressBar", "LeftBottomWindow", kHealthBarLook, 1.0f)
            .At(174, 66.5)
            .Size(84, 8)
            .Keep(HUD::HW_HEALTH_BAR),
        Bar("Stamina_ProgressBar", "LeftBottomWindow", "Dedaro/PlayerHUD/StaminaProgressBar", 1.0f)
            .At(174, 94.5)
            .Size(84, 8)
            .Keep(HUD::HW_STAMINA_BAR),
        Bar("Experience_ProgressBar", "LeftBottomWindow", kExperienceBarLook, 0.0f)
            .At(8, 121)
            .Size(358, 2)
            .Keep(HUD::HW_EXPERIENCE_BAR),
        Bar("Lantern_ProgressBar", "RightBottomWindow", kExperienceBarLook, 1.0f)
            .At(58, 254)
            .Size(200, 12)
            .Keep(HUD::HW_LANTERN_BAR),

        Image("DefendAreaIcon_StaticImage", "", "set:Dedaro_PlayerHUD image:DefendAreaIcon")
            .At(W - 220 + 34, 32)
            .Size(22, 25)
            .Hidden()
            .Keep(HUD::HW_DEFEND_AREA_ICON),
        Bar("DefendArea_ProgressBar", "", kHealthBarLook, 1.0f)
            .At(W - 165, 35)
            .Size(143, 15)
            .Hidden()
            .Keep(HUD::HW_DEFEND_AREA_BAR),
        // Under the bar, within the screen: the wave's line ("Attack in
        // progress... Wave 1") wraps to two lines of the small bold font,
        // 40 pixels high together.
        Text("DefendAreaInfo_StaticImage", "", "MarqueeSmall")
            .At(W - 220 + 34, 55)
            .Size(220 - 34 - 10, 40)
            .Prop("HorzFormatting", "WordWrapLeftAligned")
            .Hidden()
            .Keep(HUD::HW_DEFEND_AREA_INFO),

        SlotImage("MainCharacterWeaponAvatar_StaticImage", "set:Dedaro_Inventory image:Unarmed", 373,
                  HUD::HW_WEAPON_IMAGE),
        Image("MainCharacterWeaponRarity_StaticImage", "LeftBottomWindow", "set:TaharezLook image:Empty")
            .At(406, 165)
            .Size(15, 26)
            .Keep(HUD::HW_WEAPON_RARITY),
        Image("MainCharacterWeaponEnhanceAmmo_StaticImage", "LeftBottomWindow", "set:TaharezLook image:Empty")
            .At(378, 144)
            .Size(15, 15)
            .Prop("Always_on_top", "True")
            .Keep(HUD::HW_WEAPON_ENHANCE_AMMO),
        SlotCount("MainCharacterWeaponAmmo_StaticImage", 373, HUD::HW_WEAPON_AMMO),
        Text("MainCharacterWeaponMaxAmmo_StaticImage", "LeftBottomWindow", kCountFont)
            .At(373, 120)
            .Size(55, 22)
            .Keep(HUD::HW_WEAPON_MAX_AMMO),

        SlotImage("MainCharacterGrenadeAvatar_StaticImage", "set:Dedaro_Inventory image:Grenade", 13,
                  HUD::HW_GRENADE_IMAGE),
        KeyLabel("GrenadeBtn", 13, "[font='MarqueeSmall'][colour='FF004080']G"),
        SlotCount("MainCharacterGrenadeAmmo_StaticImage", 24, HUD::HW_GRENADE_COUNT),
        SlotImage("MainCharacterMineAvatar_StaticImage", "set:Dedaro_Inventory image:Mine", 81, HUD::HW_MINE_IMAGE),
        KeyLabel("MinesBtn", 81, "[font='MarqueeSmall'][colour='FF004080']X"),
        SlotCount("MainCharacterMineAmmo_StaticImage", 92, HUD::HW_MINE_COUNT),
        SlotImage("MainCharacterFlareAvatar_StaticImage", "set:Dedaro_Inventory image:Flare", 149,
                  HUD::HW_FLARE_IMAGE),
        KeyLabel("FlaresBtn", 149, "[font='MarqueeSmall'][colour='FF004080']Z"),
        SlotCount("MainCharacterFlareAmmo_StaticImage", 149, HUD::HW_FLARE_COUNT),
    };
}

std::vector<SRow> PanelRows()
{
    // The texts in the 13-point fonts (a line 20 pixels high) stand in labels
    // with room for it, 22 high where an 18-pixel label was and 21 on the
    // tracked quest's 15-pixel strip, centred where the label was; the
    // quest's strip ends inside the panel.
    // The target's and the partner's names take 22 pixels as well, and the
    // target's level fills its 24-pixel badge, centred in it.
    // The target window's background lies under all its other parts; the
    // HUD reaches it by name. The three rank icons share one place and one
    // image; the mutation icons form one row, damage to run.
    return {
        Image("CurrentTimeBackgroundImage_StaticImage", "RightBottomWindow", kMessagesBackground)
            .At(0, 230)
            .Size(70, 18)
            .Keep(HUD::HW_CURRENT_TIME_BACKGROUND),
        Text("CurrentTime_StaticImage", "RightBottomWindow", "Postface-13")
            .At(10, 228)
            .Size(56, 22)
            .Keep(HUD::HW_CURRENT_TIME),
        Image("CurrentTrackedQuestBackgroundImage_StaticImage", "RightBottomWindow", kMessagesBackground)
            .At(68, 24)
            .Size(202, 15)
            .Hidden()
            .Keep(HUD::HW_TRACKED_QUEST_BACKGROUND),
        Text("CurrentQuest_StaticImage", "RightBottomWindow", "Postface-13")
            .At(88, 21)
            .Size(170, 21)
            .Prop("HorzFormatting", "CentreAligned")
            .Keep(HUD::HW_CURRENT_QUEST),

        Image("NPC_StaticImage", "", kTeammateAvatar).At(W * 0.5 - 33, 20).Size(67, 67).Hidden().Keep(HUD::HW_NPC_IMAGE),
        Text("NPCName_StaticImage", "", "Postface-13")
            .At(W * 0.5 - 100, 0)
            .Size(200, 22)
            .Hidden()
            .Keep(HUD::HW_NPC_NAME),

        Image("Monster_WindowBck_StaticImage", "", "set:Dedaro_Windows image:DedaroInfoWindowBackground")
            .At(W * 0.5 - 133, MarginY)
            .Size(267, 82)
            .Prop("Mouse_pass_trough", "True")
            .Hidden(),
        Image("Monster_StaticImage", "", kTeammateAvatar)
            .At(W * 0.5 + 59, MarginY + 8)
            .Size(67, 67)
            .Hidden()
            .Keep(HUD::HW_MONSTER_IMAGE),
        Bar("HealthMonster_ProgressBar", "", kHealthBarLook, 1.0f)
            .At(W * 0.5 - 127, MarginY + 41)
            .Size(183, 10)
            .Hidden()
            .Keep(HUD::HW_MONSTER_HEALTH_BAR),
        Image("MonsterTextBackground_StaticImage", "", "set:Dedaro_PlayerHUD image:TextBackgroundImage")
            .At(W * 0.5 - 50, MarginY + 50)
            .Size(24, 24)
            .Hidden()
            .Keep(HUD::HW_MONSTER_TEXT_BACKGROUND),
        Text("MonsterLevel_StaticImage", "", "Postface-13")
            .At(W * 0.5 - 50, MarginY + 50)
            .Size(24, 24)
            .Prop("Always_on_top", "True")
            .Prop("HorzFormatting", "CentreAligned")
            .Prop("VertFormatting", "CentreAligned")
            .Hidden()
            .Keep(HUD::HW_MONSTER_LEVEL),
        Text("MonsterName_StaticImage", "", "Postface-13Bold")
            .At(W * 0.5 - 100, MarginY + 14)
            .Size(200, 22)
            .Hidden()
            .Keep(HUD::HW_MONSTER_NAME),
        TargetIcon("Monster_Leader_StaticImage", kMutationLeader, W * 0.5 - 90, MarginY + 16, "Elite",
                   HUD::HW_MONSTER_LEADER),
        TargetIcon("Monster_MiniBoss_StaticImage", kMutationLeader, W * 0.5 - 90, MarginY + 16, "Miniboss",
                   HUD::HW_MONSTER_MINIBOSS),
        TargetIcon("Monster_Boss_StaticImage", kMutationLeader, W * 0.5 - 90, MarginY + 16, "Boss",
                   HUD::HW_MONSTER_BOSS),
        TargetIcon("Monster_Health_StaticImage", "set:Dedaro_PlayerHUD image:DedaroMutationHealth", W * 0.5 - 5,
                   MarginY + 54, "Increased health", HUD::HW_MONSTER_HEALTH),
        TargetIcon("Monster_Defense_StaticImage", "set:Dedaro_PlayerHUD image:DedaroMutationDefense", W * 0.5 + 15,
                   MarginY + 54, "Increased defense", HUD::HW_MONSTER_DEFENSE),
        TargetIcon("Monster_Run_StaticImage", "set:Dedaro_PlayerHUD image:DedaroMutationRun", W * 0.5 + 35,
                   MarginY + 54, "Run", HUD::HW_MONSTER_RUN),
        TargetIcon("Monster_Damage_StaticImage", "set:Dedaro_PlayerHUD image:DedaroMutationDamage", W * 0.5 - 25,
                   MarginY + 54, "Increased damage", HUD::HW_MONSTER_DAMAGE),
    };
}

SLines QuestLines()
{
    // Line 1 at the top; a line's text starts 5 pixels above its strip, and
    // the button lies over the icon, which lets the mouse through; both are
    // hidden, as the strip is, while the line shows no quest. The strip runs
    // 410 pixels past the text's end, 1000 wide on a screen 1280 wide. The
    // lines start under the party cards' row and its command buttons, which
    // would cover their left ends.
    const SPlace top = MarginY + (CHUDPartyPanel::kRowTop + CHUDPartyPanel::kRowDepth + 7);
    SLines lines;
    lines.rows = {
        Image("QuestLine#GeneralImage_StaticImage", "", "set:Dedaro_Character_Sheet image:QuestsImageNormal")
            .At(10, top)
            .Size(20, 20)
            .Prop("Mouse_pass_trough", "True")
            .Hidden()
            .Keep(HUD::HW_QUEST_LINE_IMAGE_1),
        Row("QuestLineBtn#", EKind::Button)
            .Look("Dedaro/Button")
            .At(10, top)
            .Size(20, 20)
            .Id(1153)
            .Tip("Click to hide quest's info")
            .Click()
            .Hidden()
            .Keep(HUD::HW_QUEST_LINE_BUTTON_1),
        Image("QuestLine#BackgroundImage_StaticImage", "", "set:Dedaro_PlayerHUD image:ScreenMessageLeftBackground")
            .At(30, top)
            .Size(W * 0.5 + 360, 25)
            .Hidden()
            .Keep(HUD::HW_QUEST_LINE_BACKGROUND_1),
        Text("QuestWindow#_StaticImage", "", "hudAmmo")
            .At(30, top - 5)
            .Size(W * 0.5 - 50, 25)
            .Prop("HorzFormatting", "WordWrapLeftAligned")
            .Prop("VertFormatting", "TopAligned")
            .Keep(HUD::HW_QUEST_LINE_TEXT_1),
    };
    lines.count = HUD::kSlotCount;
    lines.step = 30.0;
    return lines;
}

SLines MessageLines()
{
    // Rows 100 to 20 pixels above the line the right bottom panel stands on,
    // taken relative to the menu panel; each strip starts 100 pixels left
    // of its text. A line holds the longest notice (a wave's start, some 60
    // letters) in its small bold font, right-aligned 10 pixels in from the
    // screen's edge.
    const SPlace top = H - 274 - MarginY - 100;
    SLines lines;
    lines.rows = {
        Text("InfoWindow#_StaticImage", "InGameMenuPanel", "MarqueeSmall")
            .At(W - 570, top)
            .Size(560, 18)
            .Prop("HorzFormatting", "RightAligned")
            .Keep(HUD::HW_INFO_LINE_TEXT_1),
        Image("InfoWindow#BackgroundImage_StaticImage", "InGameMenuPanel",
              "set:Dedaro_PlayerHUD image:ScreenMessageRightBackground")
            .At(W - 670, top)
            .Size(670, 18)
            .Hidden()
            .Keep(HUD::HW_INFO_LINE_BACKGROUND_1),
    };
    lines.count = HUD::kSlotCount;
    lines.step = 20.0;
    return lines;
}

std::vector<SRow> TutorialRows()
{
    // No fonts here: the GUI's default font. The tutorial line lies on its
    // strip, both 50 pixels in from the screen's sides (at most 1024 wide,
    // as wide as a new window may be).
    return {
        Text("TutorialWindowBig", "", nullptr).At(50, H - 270).Size(W - 100, 32).Keep(HUD::HW_TUTORIAL_LINE),
        Image("TutorialLineBackgroundImage_StaticImage", "", kMessagesBackground)
            .At(50, H - 270)
            .Size(W - 100, 32)
            .Hidden()
            .Keep(HUD::HW_TUTORIAL_LINE_BACKGROUND),
        // The help line lies on its strip, both 50 pixels in from the
        // screen's sides: as high as the strip, its text centred on it.
        Image("HelpBackgroundImage_StaticImage", "", kMessagesBackground)
            .At(50, 100)
            .Size(W - 100, 32)
            .Hidden()
            .Keep(HUD::HW_HELP_BACKGROUND),
        Text("HelpMessage", "", nullptr).At(100, 100).Size(W - 150, 32).Keep(HUD::HW_HELP_MESSAGE),
    };
}

std::vector<SRow> IndicatorRows()
{
    // Two sets on the same places; each border frames its icon by 4 pixels.
    // The captions are pictures of text.
    return {
        Indicator("Scavange_StaticImage", "set:Dedaro_PlayerHUD image:ScavangeIcon", W * 0.5, H - 130, 41, 40,
                  HUD::HW_SCAVENGE_ICON),
        Indicator("Scavange_StaticImage_Border", kPenaltyBorder, W * 0.5 - 4, H - 134, 49, 48,
                  HUD::HW_SCAVENGE_BORDER),
        Indicator("Space_InteractScavenge", "set:Dedaro_PlayerHUD image:SpaceInteract", W * 0.5 - 49, H - 85, 137, 33,
                  HUD::HW_SCAVENGE_INTERACT),
        Indicator("Space_InteractRevive", "set:Dedaro_PlayerHUD image:SpaceInteract", W * 0.5 - 49, H - 85, 137, 33,
                  HUD::HW_REVIVE_INTERACT),
        Indicator("Scavange_StaticText", "set:Dedaro_PlayerHUD image:ScavangeText", W * 0.5 + 32, H - 100, 70, 12,
                  HUD::HW_SCAVENGE_CAPTION),
        Bar("Scavange_ProgressBar", "", kScavengeBarLook, 1.0f)
            .At(W * 0.5 + 39, H - 115)
            .Size(60, 15)
            .Hidden()
            .Keep(HUD::HW_SCAVENGE_BAR),
        Indicator("Revive_StaticImage", "set:Dedaro_PlayerHUD image:ReviveIcon", W * 0.5, H - 130, 41, 40,
                  HUD::HW_REVIVE_ICON),
        Indicator("Revive_StaticImage_Border", kPenaltyBorder, W * 0.5 - 4, H - 134, 49, 48, HUD::HW_REVIVE_BORDER),
        Indicator("Revive_StaticText", "set:Dedaro_PlayerHUD image:ReviveText", W * 0.5 + 34, H - 100, 70, 12,
                  HUD::HW_REVIVE_CAPTION),
        Bar("Revive_ProgressBar", "", kScavengeBarLook, 1.0f)
            .At(W * 0.5 + 39, H - 115)
            .Size(60, 15)
            .Hidden()
            .Keep(HUD::HW_REVIVE_BAR),
    };
}

SLines MessageIcons()
{
    // "ActionInfo1" lowest, each next one 34 pixels above.
    SLines lines;
    lines.rows = {
        Image("ActionInfo#", "RightBottomWindow", "set:Dedaro_Inventory image:Doctrine")
            .At(15, 190)
            .Size(32, 32)
            .Hidden()
            .Keep(HUD::HW_ACTION_INFO_1),
    };
    lines.count = HUD::kSlotCount;
    lines.step = -34.0;
    return lines;
}

}
}
