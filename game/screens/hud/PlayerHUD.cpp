/*
 * Ties the windows of the HUD screen to the parts that draw on them, and passes frame updates,
 * scene unloads and button presses on to those parts. The windows array, indexed by EHUDWindow, is
 * the shared source: MakeParts creates the parts, then BindPartWindows and BindQueueWindows copy
 * pointers out of it. Messages, Hints, Subtitles and PartyPanel are direct members that outlast a
 * screen, while the other parts are dropped with it. The classes at the end let the scene and the
 * world reach the HUD through WithPlayerHUD.
 */
#include "game/screens/hud/PlayerHUD.h"

#include "game/world/views/PlayerHUDViewAccess.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIWindow.h>

#include <string>
#include <utility>

namespace Ashgrave
{

namespace
{
namespace PlayerHUDParts
{

// Indexed by EHUDWindow, so the order here must follow the enum exactly; a swapped pair compiles
// and binds the wrong windows. A missing entry leaves a null name at the end, while one too many
// does not compile. Numbered names must stay in unbroken runs of five, because the binding code
// adds 0 to 4 to the first one's index.
const char* const kHUDWindowNames[CPlayerHUD::HW_COUNT] = {
    "PlayerDefaultHUD",
    "InfectedBtn", "InfectedProgressImage",
    "HintWindow", "HintOpen", "HintTitle", "HintMessages", "HintClose", "HintNext", "HintPrev",
    "PlayerName", "PlayerScoreBackgroundImage_StaticImage", "PlayerScore", "PlayerSelBtn", "LevelUpImage",
    "AcccuracyPenaltyIcon", "NoAmmoIcon", "EncumbranceIcon", "SlowRegenIcon",
    "OngoingDoctrine1", "OngoingDoctrine2", "OngoingDoctrine3", "OngoingDoctrine4", "OngoingDoctrine5",
    "OngoingDoctrineTimer1", "OngoingDoctrineTimer2", "OngoingDoctrineTimer3", "OngoingDoctrineTimer4",
    "OngoingDoctrineTimer5",
    "MainCharacterLevel_StaticImage", "CurrentSerum_StaticImage",
    "HealthPackIcon_StaticImage", "CurrentHealthPack_StaticImage",
    "StaminaDrinksIcon_StaticImage", "CurrentStaminaDrinks_StaticImage",
    "Health_ProgressBar", "Stamina_ProgressBar", "Experience_ProgressBar", "Lantern_ProgressBar",
    "DefendAreaIcon_StaticImage", "DefendArea_ProgressBar", "DefendAreaInfo_StaticImage",
    "MainCharacterWeaponAvatar_StaticImage", "MainCharacterWeaponRarity_StaticImage",
    "MainCharacterWeaponEnhanceAmmo_StaticImage", "MainCharacterWeaponAmmo_StaticImage",
    "MainCharacterWeaponMaxAmmo_StaticImage",
    "MainCharacterGrenadeAvatar_StaticImage", "MainCharacterGrenadeAmmo_StaticImage",
    "MainCharacterMineAvatar_StaticImage", "MainCharacterMineAmmo_StaticImage",
    "MainCharacterFlareAvatar_StaticImage", "MainCharacterFlareAmmo_StaticImage",
    "CurrentTimeBackgroundImage_StaticImage", "CurrentTime_StaticImage",
    "CurrentTrackedQuestBackgroundImage_StaticImage", "CurrentQuest_StaticImage",
    "NPC_StaticImage", "NPCName_StaticImage",
    "Monster_StaticImage", "HealthMonster_ProgressBar", "MonsterTextBackground_StaticImage",
    "MonsterLevel_StaticImage", "MonsterName_StaticImage", "Monster_Leader_StaticImage",
    "Monster_MiniBoss_StaticImage", "Monster_Boss_StaticImage", "Monster_Health_StaticImage",
    "Monster_Defense_StaticImage", "Monster_Run_StaticImage", "Monster_Damage_StaticImage",
    "QuestLine1GeneralImage_StaticImage", "QuestLine2GeneralImage_StaticImage",
    "QuestLine3GeneralImage_StaticImage", "QuestLine4GeneralImage_StaticImage",
    "QuestLine5GeneralImage_StaticImage",
    "QuestLineBtn1", "QuestLineBtn2", "QuestLineBtn3", "QuestLineBtn4", "QuestLineBtn5",
    "QuestLine1BackgroundImage_StaticImage", "QuestLine2BackgroundImage_StaticImage",
    "QuestLine3BackgroundImage_StaticImage", "QuestLine4BackgroundImage_StaticImage",
    "QuestLine5BackgroundImage_StaticImage",
    "QuestWindow1_StaticImage", "QuestWindow2_StaticImage", "QuestWindow3_StaticImage",
    "QuestWindow4_StaticImage", "QuestWindow5_StaticImage",
    "InfoWindow1_StaticImage", "InfoWindow2_StaticImage", "InfoWindow3_StaticImage", "InfoWindow4_StaticImage",
    "InfoWindow5_StaticImage",
    "InfoWindow1BackgroundImage_StaticImage", "InfoWindow2BackgroundImage_StaticImage",
    "InfoWindow3BackgroundImage_StaticImage", "InfoWindow4BackgroundImage_StaticImage",
    "InfoWindow5BackgroundImage_StaticImage",
    "TutorialWindowBig", "TutorialLineBackgroundImage_StaticImage", "HelpBackgroundImage_StaticImage",
    "HelpMessage",
    "SubtitlesIcon", "SubtitlesWin", "SubtitlesNext", "SubtitlesBackgroundImage",
    "Scavange_StaticImage", "Scavange_StaticImage_Border", "Space_InteractScavenge", "Space_InteractRevive",
    "Scavange_StaticText", "Scavange_ProgressBar", "Revive_StaticImage", "Revive_StaticImage_Border",
    "Revive_StaticText", "Revive_ProgressBar",
    "ActionInfo1", "ActionInfo2", "ActionInfo3", "ActionInfo4", "ActionInfo5"};

}
}

using namespace PlayerHUDParts;

CPlayerHUD::CPlayerHUD() = default;

CPlayerHUD::~CPlayerHUD() = default;

// The index is not checked: HW_COUNT itself is already past the end.
const char* CPlayerHUD::GetWindowName(EHUDWindow window) { return kHUDWindowNames[window]; }

TorvaneApi::IGUIProgressBar* CPlayerHUD::GetProgressBar(EHUDWindow window) const
{
    // Gives null both for an empty slot and for a window that is not a progress bar, so a part may
    // receive a null bar even though its window exists.
    return dynamic_cast<TorvaneApi::IGUIProgressBar*>(windows[window]);
}

void CPlayerHUD::Update(std::int32_t elapsedMilliseconds)
{
    // The parts work on the windows of a whole screen only: a build the GUI
    // refused half-way leaves names they fetch missing.
    if (IsBuilt())
    {
        status->UpdatePulses(elapsedMilliseconds);
        playerPanel->UpdatePulses(elapsedMilliseconds);
        scavenge->UpdatePulses(elapsedMilliseconds);
        Messages.UpdatePulses(elapsedMilliseconds);
    }
    // Subtitles and hints run with or without a screen, so a timed line still ends on time and
    // sends the event that quest conditions wait for.
    Subtitles.UpdateSubtitle(elapsedMilliseconds);
    Hints.UpdateHintTimer(elapsedMilliseconds);
    // Asked again instead of reusing the first answer: the subtitle step above may dispatch a game
    // event, and its listeners run before it returns.
    if (IsBuilt())
    {
        status->UpdateLevelUpImage(elapsedMilliseconds);
        status->UpdatePressAndHold(elapsedMilliseconds);
        playerPanel->UpdatePlayerPanel(elapsedMilliseconds);
    }
    PartyPanel.UpdatePartyAlpha();
}

void CPlayerHUD::OnSceneUnloaded()
{
    // The three queues are emptied even when no screen is built, since they hold lines
    // independently of it. Subtitles are cleared without an end event, so a line cut off by the
    // unload does not count as ended.
    Hints.ClearHints();
    Messages.ClearMessages();
    Subtitles.ClearSubtitles();
    if (IsBuilt())
        status->OnSceneUnloaded();
}

void CPlayerHUD::ResetDoctrineIcons()
{
    // Needs only the status part, so it tests that pointer and not the whole screen as Update
    // does.
    if (status != nullptr)
        status->ResetDoctrineIcons();
}

void CPlayerHUD::MakeParts(TorvaneApi::IGUIInterface& theGui)
{
    // Parts of an earlier screen go first, with their windows forgotten, so building twice in a
    // row leaves no part on the old GUI.
    DropParts();
    gui = &theGui;
    status = std::make_unique<CHUDStatusIndicators>(gui);
    questLines = std::make_unique<CHUDQuestLines>(gui);
    targets = std::make_unique<CHUDTargetPanel>(gui);
    partnerPicture = std::make_unique<CHUDPartnerPicture>(gui);
    scavenge = std::make_unique<CHUDScavengeIndicators>();
    // Comes last because it is constructed over *status, which must exist by now. The new parts
    // have no windows until BindPartWindows runs.
    playerPanel = std::make_unique<CHUDPlayerPanel>(*status, gui);
}

void CPlayerHUD::DropParts()
{
    // Windows are forgotten while all the parts still exist, and only then are the parts
    // destroyed. The null tests let this run when there are no parts, as on the first MakeParts or
    // on a repeated release.
    if (playerPanel != nullptr)
        playerPanel->ForgetWindows();
    if (targets != nullptr)
        targets->ForgetWindows();
    if (partnerPicture != nullptr)
        partnerPicture->ForgetWindows();
    if (scavenge != nullptr)
        scavenge->ForgetWindows();
    if (status != nullptr)
        status->ForgetWindows();
    // The player panel was given a reference to the status part, so it is destroyed before it; the
    // status part goes last.
    playerPanel.reset();
    targets.reset();
    partnerPicture.reset();
    scavenge.reset();
    questLines.reset();
    status.reset();
}

void CPlayerHUD::ReleaseWindows()
{
    // Must come before BindQueueWindows below, which reads this array: once it is cleared, that
    // call hands null windows to messages, hints and subtitles. Subtitles keep their queue and
    // timer through this, so a line on screen goes on running unseen until it ends or the queue is
    // cleared.
    windows.fill(nullptr);
    gui = nullptr;
    DropParts();
    Messages.ForgetWindows();
    PartyPanel.ForgetWindows();
    BindQueueWindows();
}

void CPlayerHUD::BindQueueWindows()
{
    // Serves both directions: with a filled array it attaches the queues to a screen, and after
    // ReleaseWindows has cleared the array it detaches them.
    CHUDMessages::CSlotWindows slots{};
    for (std::size_t index = 0; index < slots.size(); ++index)
        slots[index] = windows[HW_ACTION_INFO_1 + index];
    Messages.SetWindows(slots);
    // Filled by position with pointers of one type, so the compiler would not notice two swapped
    // entries; the order has to be that of the struct's fields.
    Hints.SetWindows(SHUDHintWindows{windows[HW_HUD_SHEET], windows[HW_HINT_WINDOW], windows[HW_HINT_TITLE],
                                     windows[HW_HINT_MESSAGES], windows[HW_HINT_NEXT], windows[HW_HINT_PREV],
                                     windows[HW_HINT_CLOSE], windows[HW_HINT_OPEN]});
    // The struct's order is text, background, icon, next, which differs from the order of these
    // windows in the name table.
    Subtitles.SetWindows(SHUDSubtitleWindows{windows[HW_SUBTITLES_TEXT], windows[HW_SUBTITLES_BACKGROUND],
                                             windows[HW_SUBTITLES_ICON], windows[HW_SUBTITLES_NEXT]});
}

void CPlayerHUD::BindPartWindows()
{
    // Takes an int because adding an index to an enum value yields one; the cast turns it back for
    // GetProgressBar. The parts are used below without null tests, so MakeParts has to run before
    // this method.
    auto bar = [this](int window) { return GetProgressBar(static_cast<EHUDWindow>(window)); };

    SHUDStatusWindows statusWindows;
    statusWindows.level = windows[HW_CHARACTER_LEVEL];
    statusWindows.serum = windows[HW_CURRENT_SERUM];
    statusWindows.health = bar(HW_HEALTH_BAR);
    statusWindows.stamina = bar(HW_STAMINA_BAR);
    // Index 2 pairs the icon "OngoingDoctrine3" with the bar "OngoingDoctrineTimer3"; both runs
    // must keep the same order for an icon to get its own timer.
    for (int index = 0; index < kSlotCount; ++index)
    {
        statusWindows.doctrineIcons[index] = windows[HW_ONGOING_DOCTRINE_1 + index];
        statusWindows.doctrineTimers[index] = bar(HW_ONGOING_DOCTRINE_TIMER_1 + index);
    }
    status->SetWindows(statusWindows);

    SHUDQuestLineWindows lines;
    // Five parallel arrays filled by one index, so a quest line's text, strip and icon share a
    // slot, as do a notice's text and strip.
    for (int index = 0; index < kSlotCount; ++index)
    {
        lines.texts[index] = windows[HW_QUEST_LINE_TEXT_1 + index];
        lines.strips[index] = windows[HW_QUEST_LINE_BACKGROUND_1 + index];
        lines.icons[index] = windows[HW_QUEST_LINE_IMAGE_1 + index];
        lines.noticeTexts[index] = windows[HW_INFO_LINE_TEXT_1 + index];
        lines.noticeStrips[index] = windows[HW_INFO_LINE_BACKGROUND_1 + index];
    }
    lines.helpText = windows[HW_HELP_MESSAGE];
    lines.helpStrip = windows[HW_HELP_BACKGROUND];
    questLines->SetWindows(lines);

    SHUDPlayerPanelWindows panel;
    panel.weaponAvatar = windows[HW_WEAPON_IMAGE];
    panel.weaponRarity = windows[HW_WEAPON_RARITY];
    panel.weaponEnhanceAmmo = windows[HW_WEAPON_ENHANCE_AMMO];
    panel.weaponAmmo = windows[HW_WEAPON_AMMO];
    panel.weaponMaxAmmo = windows[HW_WEAPON_MAX_AMMO];
    panel.noAmmoIcon = windows[HW_NO_AMMO_ICON];
    panel.encumbranceIcon = windows[HW_ENCUMBRANCE_ICON];
    panel.grenadeAvatar = windows[HW_GRENADE_IMAGE];
    panel.grenadeAmmo = windows[HW_GRENADE_COUNT];
    panel.mineAvatar = windows[HW_MINE_IMAGE];
    panel.mineAmmo = windows[HW_MINE_COUNT];
    panel.flareAvatar = windows[HW_FLARE_IMAGE];
    panel.flareAmmo = windows[HW_FLARE_COUNT];
    // The serum window here and the level window below are also held by the status part, so two
    // parts have pointers to the same windows; a change to how one uses them can affect the other.
    panel.serum = windows[HW_CURRENT_SERUM];
    panel.healthPackIcon = windows[HW_HEALTH_PACK_ICON];
    panel.healthPacks = windows[HW_HEALTH_PACK_COUNT];
    panel.waterIcon = windows[HW_STAMINA_DRINKS_ICON];
    panel.water = windows[HW_STAMINA_DRINKS_COUNT];
    panel.level = windows[HW_CHARACTER_LEVEL];
    panel.playerSelect = windows[HW_PLAYER_SELECT_BUTTON];
    panel.experience = bar(HW_EXPERIENCE_BAR);
    panel.lantern = bar(HW_LANTERN_BAR);
    panel.time = windows[HW_CURRENT_TIME];
    panel.quest = windows[HW_CURRENT_QUEST];
    panel.questBackground = windows[HW_TRACKED_QUEST_BACKGROUND];
    panel.score = windows[HW_PLAYER_SCORE];
    panel.scoreBackground = windows[HW_PLAYER_SCORE_BACKGROUND];
    panel.infectedButton = windows[HW_INFECTED_BUTTON];
    panel.infectedBar = windows[HW_INFECTED_PROGRESS_IMAGE];
    playerPanel->SetWindows(panel);

    SHUDTargetWindows target;
    target.portrait = windows[HW_MONSTER_IMAGE];
    // This is one of the five windows the target panel insists on: if the bar comes back null,
    // ShowTargetInfo returns at once and the panel never changes.
    target.health = bar(HW_MONSTER_HEALTH_BAR);
    target.textBackground = windows[HW_MONSTER_TEXT_BACKGROUND];
    target.level = windows[HW_MONSTER_LEVEL];
    target.name = windows[HW_MONSTER_NAME];
    target.leader = windows[HW_MONSTER_LEADER];
    target.miniBoss = windows[HW_MONSTER_MINIBOSS];
    target.boss = windows[HW_MONSTER_BOSS];
    target.healthMutation = windows[HW_MONSTER_HEALTH];
    target.defenseMutation = windows[HW_MONSTER_DEFENSE];
    target.runMutation = windows[HW_MONSTER_RUN];
    target.damageMutation = windows[HW_MONSTER_DAMAGE];
    targets->SetWindows(target);
    partnerPicture->SetWindows(SHUDPartnerWindows{windows[HW_NPC_IMAGE], windows[HW_NPC_NAME]});
    // By position: image, border, text, bar, hint. The hint comes last although its name stands
    // before the caption's in the name table.
    scavenge->SetContainerScavengeWindows(SHUDScavengeWindows{windows[HW_SCAVENGE_ICON], windows[HW_SCAVENGE_BORDER],
                                                              windows[HW_SCAVENGE_CAPTION], bar(HW_SCAVENGE_BAR),
                                                              windows[HW_SCAVENGE_INTERACT]});
    scavenge->SetBodyScavengeWindows(SHUDScavengeWindows{windows[HW_REVIVE_ICON], windows[HW_REVIVE_BORDER],
                                                         windows[HW_REVIVE_CAPTION], bar(HW_REVIVE_BAR),
                                                         windows[HW_REVIVE_INTERACT]});
}

void CPlayerHUD::HandleButton(std::uint32_t id)
{
    // Each answers its own buttons only.
    Hints.HandleButton(id);
    Subtitles.HandleButton(id);
}

// ---------------------------------------------------------------------------
// the party panel as the scene reaches it

namespace
{

/// The scene's party panel: the HUD's, reached while the HUD is built.
class CPartyPanelOfHUD : public IHUDPartyPanel
{
public:
    void AddPartyMember(CBaseUnit* unit) override
    {
        // When no HUD is built the step does not run and the call is simply lost; nothing is
        // stored to be added later. The same holds for removing, dimming and undimming.
        WithPlayerHUD([unit](CPlayerHUD& hud) { hud.PartyPanel.AddPartyMember(unit); });
    }
    void RemovePartyMember(CBaseUnit* unit) override
    {
        WithPlayerHUD([unit](CPlayerHUD& hud) { hud.PartyPanel.RemovePartyMember(unit); });
    }
    void DimPartyMember(CBaseUnit* unit) override
    {
        WithPlayerHUD([unit](CPlayerHUD& hud) { hud.PartyPanel.DimPartyMember(unit); });
    }
    void UndimPartyMember(CBaseUnit* unit) override
    {
        WithPlayerHUD([unit](CPlayerHUD& hud) { hud.PartyPanel.UndimPartyMember(unit); });
    }
    bool HasPartyMember(const CBaseUnit* unit) const override
    {
        // Stays false when no HUD is built, so a caller cannot tell a missing member from a
        // missing HUD.
        bool has = false;
        // The local is captured by reference and returned straight afterwards, which relies on the
        // step running before WithPlayerHUD returns.
        WithPlayerHUD([unit, &has](CPlayerHUD& hud) { has = hud.PartyPanel.HasPartyMember(unit); });
        return has;
    }
    void UpdatePartyAlpha() override
    {
        WithPlayerHUD([](CPlayerHUD& hud) { hud.PartyPanel.UpdatePartyAlpha(); });
    }
    int GetPartyIndexBySelectButton(std::uint32_t id) override
    {
        // The answer when no HUD is built; callers must test for -1 before using the result as an
        // index.
        int index = -1;
        WithPlayerHUD([id, &index](CPlayerHUD& hud) { index = hud.PartyPanel.GetPartyIndexBySelectButton(id); });
        return index;
    }
};

}

template <>
IHUDPartyPanel& CFaceLookup<IHUDPartyPanel>::Own()
{
    // Created on the first call and kept until the program ends, so the returned reference stays
    // valid while HUDs come and go. The object has no data of its own and looks the HUD up on each
    // call.
    static CPartyPanelOfHUD panel;
    return panel;
}

namespace
{

/// The scene's dialog-partner picture: the HUD's, reached while the HUD is
/// built; nothing shows otherwise.
class CPartnerPictureOfHUD : public IHUDPartnerPicture
{
public:
    void ShowPartnerPicture(HUDPartnerInfo info) override
    {
        // Captured by reference so that the move below can really move: a by-value capture would
        // be const inside this lambda, and the move would quietly become a copy. The info is spent
        // after one run.
        WithPlayerHUD([&info](CPlayerHUD& hud) {
            // The picture belongs to the parts that DropParts destroys, so it is tested on each
            // call and not kept.
            if (CHUDPartnerPicture* picture = hud.GetPartnerPicture())
                picture->ShowPartnerPicture(std::move(info));
        });
    }
};

}

template <>
IHUDPartnerPicture& CFaceLookup<IHUDPartnerPicture>::Own()
{
    static CPartnerPictureOfHUD picture;
    return picture;
}

// ---------------------------------------------------------------------------
// the HUD as the world reaches it

namespace
{

/// The world's way to the HUD: the game's HUD record, reached while it is built.
class CPlayerHUDViewOfRecord : public IPlayerHUDViewAccess
{
public:
    void WithPlayerHUDView(const std::function<void(IPlayerHUDView&)>& step) override
    {
        // The HUD is passed on as its IPlayerHUDView base, so the world sees only that interface.
        // Without a built HUD the step is skipped and the caller is not told; the view is meant
        // for use inside the step, since the HUD may be released later.
        WithPlayerHUD([&step](CPlayerHUD& hud) { step(hud); });
    }
};

}

template <>
IPlayerHUDViewAccess& CFaceLookup<IPlayerHUDViewAccess>::Own()
{
    static CPlayerHUDViewOfRecord access;
    return access;
}

}
