#include "game/screens/hud/HUDPartyPanel.h"

#include "game/base/EngineApis.h"
#include "game/base/ProjectPlace.h"
#include "game/base/SceneFace.h"
#include "game/world/actors/SceneTeammate.h"
#include "game/world/ai/AITeammateCommands.h"
#include "game/screens/character/CharacterGUI.h"
#include "game/world/inventory/PartyList.h"
#include "game/base/text/TextFunctions.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/party/TeammateUnit.h"
#include "game/world/views/HUDScene.h"

#include <Core/os/Paths.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <sstream>

namespace Ashgrave
{

namespace
{

const char* const kStaticImageType = "TaharezLook/StaticImage";
const char* const kStaticTextType = "TaharezLook/StaticText";
const char* const kButtonType = "TaharezLook/Button";
const char* const kProgressBarType = "TaharezLook/ProgressBar";
const char* const kCardFont = "Postface-13";
/// A name that two lines of the card's font cannot hold takes this smaller one.
const char* const kSmallCardFont = "LvlHealth";
const char* const kCommandButtonLook = "Dedaro/PartyCard/CommandButton";
const char* const kSelectButtonLook = "Dedaro/Button";

/// The card's width: its picture, its name and its command buttons stay within it.
constexpr float kCardWidth = 92.0f;
/// The card's top, below the panel's corner.
constexpr float kCardTop = 10.0f;
/// The name's top under the portrait, from the panel's corner, and the most
/// lines it takes in the card's font: a long name wraps instead of running
/// off the card.
constexpr float kNameTop = 101.0f;
constexpr int kNameLines = 2;
/// The room the card's picture keeps under the name.
constexpr float kCardBottomMargin = 2.0f;

// The suffixes after the unit's name that make its windows' names.
const char* const kBackgroundSuffix = "TeammateBackground_StaticImage";
const char* const kNameSuffix = "TeammateName_StaticImage";
const char* const kAvatarSuffix = "Avatar_StaticImage";
const char* const kHealthSuffix = "HealthTeammate_ProgressBar";
const char* const kLevelBackgroundSuffix = "TeammateTextBackground_StaticImage";
const char* const kLevelSuffix = "TeammateLevel_StaticImage";
const char* const kSelectSuffix = "TeammateSelBtn";
const char* const kTalkSuffix = "TeammateTalkBtn";
const char* const kGotoSuffix = "TeammateGotoBtn";
const char* const kAttackSuffix = "TeammateAttackBtn";
const char* const kRegroupSuffix = "TeammateRegroupBtn";
const char* const kHoldSuffix = "TeammateHoldBtn";

/// The card windows that move onto another sheet, in the order they are added to it.
const char* const kAttachedSuffixes[] = {kBackgroundSuffix, kNameSuffix,  kAvatarSuffix, kHealthSuffix,
                                         kLevelBackgroundSuffix, kLevelSuffix, kSelectSuffix};
/// The five command buttons.
const char* const kCommandSuffixes[] = {kTalkSuffix, kGotoSuffix, kAttackSuffix, kRegroupSuffix, kHoldSuffix};

/// Where a command button sits under the card (its x from the card's left,
/// its row below the card), what it shows and what its tooltip says.
struct SCommandButtonRow
{
    const char* suffix;
    TorvaneApi::IGUIWindow* HUDPartyMember::*window;
    const char* tooltip;
    const char* image;
    float x;
    int row;
};
/// Two rows within the card's width: the talk and go-to buttons centred
/// over the three party orders.
const SCommandButtonRow kCommandButtonRows[] = {
    {kTalkSuffix, &HUDPartyMember::talkButton, "Talk", "set:Dedaro_Looks image:Talk", 17.0f, 0},
    {kGotoSuffix, &HUDPartyMember::gotoButton, "Goto location", "set:Dedaro_Looks image:Goto", 47.0f, 0},
    {kAttackSuffix, &HUDPartyMember::attackButton, "Attack state", "set:Dedaro_Looks image:Attack", 2.0f, 1},
    {kRegroupSuffix, &HUDPartyMember::regroupButton, "Regroup state", "set:Dedaro_Looks image:Regroup", 32.0f, 1},
    {kHoldSuffix, &HUDPartyMember::holdButton, "Hold state", "set:Dedaro_Looks image:Hold", 62.0f, 1},
};
constexpr float kCommandButtonSize = 28.0f;
/// From one row of command buttons to the next, and from the card to the first.
constexpr float kCommandRowStep = 30.0f;
constexpr float kCommandGap = 2.0f;

/// How many lines the text takes word-wrapped to `width` in the font; 0
/// when one of its words alone is wider. A line is measured with the blank
/// after it, as the GUI's wrapping counts it: the GUI never needs more lines.
int WrappedLines(TorvaneApi::IGUIFont& font, const std::string& text, float width)
{
    std::istringstream words(text);
    int lines = 1;
    std::string line;
    for (std::string word; words >> word;)
    {
        if (font.GetTextExtent(word, 1.0f) > width)
            return 0;
        const std::string longer = line.empty() ? word : line + " " + word;
        if (font.GetTextExtent(longer + " ", 1.0f) <= width)
            line = longer;
        else
        {
            ++lines;
            line = word;
        }
    }
    return lines;
}

/// A float as the description shows it: cut to an integer, 0 for no number.
long long WholeNumber(float value)
{
    if (!std::isfinite(value))
        return 0;
    const double cut = std::trunc(static_cast<double>(value));
    const double limit = static_cast<double>(std::numeric_limits<int>::max());
    if (cut > limit)
        return std::numeric_limits<int>::max();
    if (cut < -limit - 1.0)
        return std::numeric_limits<int>::min();
    return static_cast<long long>(cut);
}

bool Matches(TorvaneApi::IGUIWindow* button, std::uint32_t id) { return button != nullptr && button->GetID() == id; }

void SetAlpha(TorvaneApi::IGUIWindow* window, float alpha)
{
    if (window != nullptr)
        window->SetAlpha(alpha);
}

/// The card's twelve windows, the portrait first (the order they are taken down in).
std::array<TorvaneApi::IGUIWindow*, 12> CardWindows(const HUDPartyMember& member)
{
    return {member.avatar,         member.background,   member.healthBar,    member.levelBackground,
            member.level,          member.name,         member.selectButton, member.talkButton,
            member.gotoButton,     member.attackButton, member.regroupButton, member.holdButton};
}

/// The party order a command button gives.
template <class Order>
void GiveOrderUnlessDown(IHUDPartyUnits& units, CBaseUnit& unit)
{
    if (!units.IsPlayerControlled(unit) || units.IsDown(unit))
        return;
    units.GiveOrder(unit, std::make_unique<Order>());
}

}

// ---------------------------------------------------------------------------
// the game's units and screens

bool CGameHUDPartyUnits::IsPlayerControlled(CBaseUnit& unit)
{
    return unit.GetProperty("PlayerControlled") != nullptr && unit.GetPropertyValueAsBool("PlayerControlled");
}

bool CGameHUDPartyUnits::IsActive(CBaseUnit& unit) { return unit.Active; }

bool CGameHUDPartyUnits::IsDown(CBaseUnit& unit) { return unit.Down; }

SHUDPartyCard CGameHUDPartyUnits::ReadCard(CBaseUnit& unit)
{
    SHUDPartyCard card;
    card.displayName = unit.GetDisplayName();
    const CUnitRpgManager& record = unit.RpgRecord;
    card.level = static_cast<float>(record.characterLevel);
    card.experience = record.characterExperience;
    card.nextLevelExperience = record.nextLevelThreshold;
    if (const CRPGAttribute* health = unit.RpgRecord.GetSecondaryAttribute(RPG_HEALTH))
    {
        card.health = health->current;
        card.maximumHealth = health->maximum;
    }
    auto* teammate = dynamic_cast<ISceneTeammate*>(&unit);
    Core::CPropertiesCollection* unitTemplate = teammate != nullptr ? teammate->GetUnitTemplate() : nullptr;
    if (unitTemplate != nullptr)
    {
        card.hasTemplate = true;
        ReadPropertyText(*unitTemplate, "Icon", card.icon);
        ReadPropertyText(*unitTemplate, "Description", card.description);
    }
    return card;
}

bool CGameHUDPartyUnits::ReadTemplateName(CBaseUnit& unit, std::string& name)
{
    auto* teammate = dynamic_cast<ISceneTeammate*>(&unit);
    Core::CPropertiesCollection* unitTemplate = teammate != nullptr ? teammate->GetUnitTemplate() : nullptr;
    if (unitTemplate == nullptr)
        return false;
    name.clear();
    ReadPropertyText(*unitTemplate, "Name", name);
    return true;
}

void CGameHUDPartyUnits::Talk(CBaseUnit& unit)
{
    if (auto* scene = SceneFace<IHUDScene>())
        scene->TalkToTeammate(&unit);
}

void CGameHUDPartyUnits::GiveOrder(CBaseUnit& unit, std::unique_ptr<CBaseCommand> order)
{
    unit.GetAIPlanner().SetCommand(std::move(order));
}

void CGameHUDPartyUnits::RefreshInventoryWindow(CBaseUnit& unit)
{
    // Only the party's own members have an inventory window to rebuild.
    if (auto* member = dynamic_cast<CTeammateUnit*>(&unit))
        member->RefreshInventoryWindow();
}

int CGameHUDPartyScreens::IndexOfName(const std::string& name) { return GetPartyList().IndexOfMember(name); }

void CGameHUDPartyScreens::SelectByName(const std::string& name) { GetPartyList().SelectByName(name); }

void CGameHUDPartyScreens::RefreshCharacterWindow() { CharacterGUI().Refresh(); }

void CGameHUDPartyScreens::ShowDoctrineBonusPoints() { CharacterGUI().RefreshDoctrineEntries(); }

// ---------------------------------------------------------------------------
// the panel

CHUDPartyPanel::CHUDPartyPanel(IHUDPartyUnits* theUnits, IHUDPartyScreens* theScreens, TorvaneApi::IGUIInterface* theGui)
    : units(theUnits), screens(theScreens), gui(theGui)
{
}

IHUDPartyUnits& CHUDPartyPanel::Units()
{
    static CGameHUDPartyUnits gameUnits;
    return units != nullptr ? *units : gameUnits;
}

IHUDPartyScreens& CHUDPartyPanel::Screens()
{
    static CGameHUDPartyScreens gameScreens;
    return screens != nullptr ? *screens : gameScreens;
}

TorvaneApi::IGUIInterface* CHUDPartyPanel::GUI() const { return gui != nullptr ? gui : EngineApis().GetGUI(); }

void CHUDPartyPanel::SetWindows(const SHUDPartyPanelWindows& theWindows) { windows = theWindows; }

void CHUDPartyPanel::ForgetWindows()
{
    windows = SHUDPartyPanelWindows();
    PartyMembers.clear();
}

TorvaneApi::IGUIWindow* CHUDPartyPanel::MakeWindow(TorvaneApi::IGUIInterface& theGui, const std::string& type,
                                                   const std::string& name, float width, float height, float x,
                                                   float y, const std::string& look)
{
    TorvaneApi::IGUIWindow* window = theGui.WindowAdd(type, name, std::string());
    if (windows.hudSheet != nullptr)
        windows.hudSheet->AddChildWindow(window);
    // Made anew in every run: a project save must not keep them.
    window->SetSerializable(false);
    // A look brings its window type's default size (a button's 96 x 32):
    // the window takes its look first and the card's size after it.
    if (!look.empty())
        window->SetPropertyValue("LookNFeel", look);
    window->SetSize(width, height);
    window->SetPosition(x, y);
    return window;
}

TorvaneApi::IGUIWindow* CHUDPartyPanel::MakeButton(TorvaneApi::IGUIInterface& theGui, const std::string& name,
                                                   const std::string& look, float width, float height, float x,
                                                   float y)
{
    TorvaneApi::IGUIWindow* button = MakeWindow(theGui, kButtonType, name, width, height, x, y, look);
    button->SetID(static_cast<unsigned int>(NextWindowId));
    ++NextWindowId;
    if (windows.buttonReceiver != nullptr)
        theGui.SubscribeWindowToPushButtonEvent(button, windows.buttonReceiver);
    return button;
}

void CHUDPartyPanel::AddPartyMember(CBaseUnit* unit)
{
    if (unit == nullptr || !Units().IsPlayerControlled(*unit))
        return;
    TorvaneApi::IGUIInterface* theGui = GUI();
    if (theGui == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(theGui);
    const float x0 = static_cast<float>(PartyMembers.size()) * kCardSpacing + theGui->GetRenderAreaWidth() / 70.0f;
    const float y0 = theGui->GetRenderAreaHeight() / 50.0f + kRowTop;
    const SHUDPartyCard card = Units().ReadCard(*unit);
    const std::string description = DescriptionText(card, JournalText(card.description));
    const std::string prefix = unit->GetName();

    HUDPartyMember member;
    member.unit = unit;

    member.background =
        MakeWindow(*theGui, kStaticImageType, prefix + kBackgroundSuffix, kCardWidth, 112.0f, x0, y0 + kCardTop);
    member.background->SetPropertyValue("Image", "set:hud_main image:TeammateWindow");
    member.background->SetPropertyValue("FrameEnabled", "False");
    member.background->SetPropertyValue("BackgroundEnabled", "False");
    member.background->SetPropertyValue("Always_on_top", "False");
    member.background->SetPropertyValue("Mouse_pass_trough", "True");
    member.background->Show();

    member.selectButton =
        MakeButton(*theGui, prefix + kSelectSuffix, kSelectButtonLook, 67.0f, 67.0f, x0 + 10.0f, y0 + 25.0f);
    member.selectButton->Show();
    member.selectButton->SetTooltipText(description);

    member.avatar = MakeWindow(*theGui, kStaticImageType, prefix + kAvatarSuffix, 67.0f, 67.0f, x0 + 10.0f, y0 + 25.0f);
    if (card.hasTemplate)
        member.avatar->SetPropertyValue("Image", card.icon);
    member.avatar->SetPropertyValue("FrameEnabled", "False");
    member.avatar->SetPropertyValue("BackgroundEnabled", "False");
    member.avatar->SetPropertyValue("Mouse_pass_trough", "True");
    member.avatar->Show();
    member.avatar->SetTooltipText(description);

    // The name, centred on the card, in as many lines of its font as it
    // takes: a name too wide for the card wraps onto a second line, and one
    // that two lines cannot hold takes the smaller font, in as many lines as
    // that needs. The card grows under the lines. CEGUI 0.8 names the formats
    // ("WordWrapCentred" is 0.7's and no value of 0.8's, which would leave
    // the text left aligned).
    member.name = MakeWindow(*theGui, kStaticTextType, prefix + kNameSuffix, kCardWidth, 18.0f, x0, y0 + kNameTop);
    member.name->SetPropertyValue("FrameEnabled", "False");
    member.name->SetPropertyValue("BackgroundEnabled", "false");
    member.name->SetPropertyValue("Always_on_top", "True");
    member.name->SetPropertyValue("HorzFormatting", "WordWrapCentreAligned");
    member.name->SetPropertyValue("VertFormatting", "CentreAligned");
    member.name->SetFont(kCardFont);
    float nameHeight = 18.0f;
    if (TorvaneApi::IGUIFont* font = member.name->GetFont(true))
    {
        int lines = WrappedLines(*font, card.displayName, kCardWidth);
        if (lines == 0 || lines > kNameLines)
        {
            member.name->SetFont(kSmallCardFont);
            font = member.name->GetFont(true);
            lines = font != nullptr ? std::max(WrappedLines(*font, card.displayName, kCardWidth), 1) : 1;
        }
        if (font != nullptr)
            nameHeight = font->GetLineSpacing(1.0f) * static_cast<float>(lines);
    }
    member.name->SetSize(kCardWidth, nameHeight);
    member.name->Show();
    member.name->SetText(card.displayName);
    const float cardBottom = y0 + kNameTop + nameHeight + kCardBottomMargin;
    member.background->SetSize(kCardWidth, cardBottom - (y0 + kCardTop));

    member.healthBar = MakeWindow(*theGui, kProgressBarType, prefix + kHealthSuffix, 86.0f, 10.0f, x0 + 3.0f, y0 + 12.0f);
    member.healthBar->SetLookAndFeel("Dedaro/PlayerHUD/HealthProgressBar");
    // A look brings its window type's default size: the bar takes the
    // card's width again, or it would stand far wider than the card.
    member.healthBar->SetSize(86.0f, 10.0f);
    member.healthBar->Show();
    member.healthProgress = dynamic_cast<TorvaneApi::IGUIProgressBar*>(member.healthBar);
    if (member.healthProgress != nullptr)
        member.healthProgress->SetProgress(1.0f);

    member.levelBackground =
        MakeWindow(*theGui, kStaticImageType, prefix + kLevelBackgroundSuffix, 24.0f, 24.0f, x0 + 63.0f, y0 + 75.0f);
    member.levelBackground->SetPropertyValue("Image", "set:Dedaro_PlayerHUD image:TextBackgroundImage");
    member.levelBackground->SetPropertyValue("FrameEnabled", "False");
    member.levelBackground->SetPropertyValue("BackgroundEnabled", "False");
    member.levelBackground->Show();

    // The level stands in the middle of its 24-pixel badge, which holds a line of the card's font.
    member.level = MakeWindow(*theGui, kStaticTextType, prefix + kLevelSuffix, 24.0f, 24.0f, x0 + 63.0f, y0 + 75.0f);
    member.level->SetPropertyValue("FrameEnabled", "False");
    member.level->SetPropertyValue("BackgroundEnabled", "False");
    member.level->SetPropertyValue("Always_on_top", "True");
    member.level->SetPropertyValue("HorzFormatting", "CentreAligned");
    member.level->SetPropertyValue("VertFormatting", "CentreAligned");
    member.level->SetFont(kCardFont);
    member.level->Show();

    for (const SCommandButtonRow& row : kCommandButtonRows)
    {
        const float y = cardBottom + kCommandGap + static_cast<float>(row.row) * kCommandRowStep;
        TorvaneApi::IGUIWindow* button = MakeButton(*theGui, prefix + row.suffix, kCommandButtonLook,
                                                    kCommandButtonSize, kCommandButtonSize, x0 + row.x, y);
        button->SetPropertyValue("NormalImage", row.image);
        // Under the card the buttons reach into the tracked quests' lines on a
        // screen 768 high: shown in the panel menu, they stay above those and
        // take the clicks.
        button->SetAlwaysOnTop(true);
        button->SetTooltipText(row.tooltip);
        button->Hide();
        member.*row.window = button;
    }

    PartyMembers.push_back(member);
}

void CHUDPartyPanel::RemovePartyMember(CBaseUnit* unit)
{
    TorvaneApi::IGUIInterface* theGui = GUI();
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(theGui);
    for (auto entry = PartyMembers.begin(); entry != PartyMembers.end(); ++entry)
    {
        if (entry->unit != unit)
            continue;
        const HUDPartyMember gone = *entry;
        PartyMembers.erase(entry);
        if (theGui != nullptr)
        {
            for (TorvaneApi::IGUIWindow* window : CardWindows(gone))
                if (window != nullptr)
                    theGui->WindowRemove(window);
        }
        break;
    }
    LayOutAfterRemoval();
}

void CHUDPartyPanel::LayOutAfterRemoval()
{
    TorvaneApi::IGUIInterface* theGui = GUI();
    if (theGui == nullptr || PartyMembers.empty())
        return;
    // Each card moves along the row as a whole: its windows keep their
    // places on the card.
    const float left = theGui->GetRenderAreaWidth() / 70.0f;
    for (std::size_t i = 0; i < PartyMembers.size(); ++i)
    {
        const HUDPartyMember& member = PartyMembers[i];
        if (member.background == nullptr)
            continue;
        const float shift = static_cast<float>(i) * kCardSpacing + left - member.background->GetXPosition();
        for (TorvaneApi::IGUIWindow* window : CardWindows(member))
            if (window != nullptr)
                window->SetPosition(window->GetXPosition() + shift, window->GetYPosition());
    }
}

void CHUDPartyPanel::SetCardAlpha(const HUDPartyMember& member, float alpha)
{
    SetAlpha(member.avatar, alpha);
    SetAlpha(member.healthBar, alpha);
    SetAlpha(member.levelBackground, alpha);
    SetAlpha(member.level, alpha);
}

void CHUDPartyPanel::DimPartyMember(CBaseUnit* unit)
{
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(GUI());
    for (const HUDPartyMember& member : PartyMembers)
        if (member.unit == unit)
        {
            SetCardAlpha(member, kDimmedAlpha);
            return;
        }
}

void CHUDPartyPanel::UndimPartyMember(CBaseUnit* unit)
{
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(GUI());
    for (const HUDPartyMember& member : PartyMembers)
        if (member.unit == unit)
        {
            SetCardAlpha(member, 1.0f);
            return;
        }
}

bool CHUDPartyPanel::HasPartyMember(const CBaseUnit* unit) const
{
    for (const HUDPartyMember& member : PartyMembers)
        if (member.unit == unit)
            return true;
    return false;
}

void CHUDPartyPanel::SetPartyMemberHealth(CBaseUnit* unit, float current, float maximum)
{
    // A unit without Health to have shows an empty bar, not a division by zero.
    const float progress = maximum > 0.0f ? current / maximum : 0.0f;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(GUI());
    for (const HUDPartyMember& member : PartyMembers)
        if (member.unit == unit && member.healthProgress != nullptr)
            member.healthProgress->SetProgress(progress);
}

void CHUDPartyPanel::SetPartyMemberLevel(CBaseUnit* unit, std::int16_t level)
{
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(GUI());
    for (const HUDPartyMember& member : PartyMembers)
        if (member.unit == unit && member.level != nullptr)
            member.level->SetText(IntToString(level));
}

void CHUDPartyPanel::UpdatePartyAlpha()
{
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(GUI());
    for (const HUDPartyMember& member : PartyMembers)
        SetCardAlpha(member, Units().IsActive(*member.unit) ? 1.0f : kInactiveAlpha);
}

void CHUDPartyPanel::AttachPartyPanel(TorvaneApi::IGUIWindow* sheet) { MoveCardWindows(sheet, kAttachedSuffixes); }

void CHUDPartyPanel::AttachCommandButtons(TorvaneApi::IGUIWindow* sheet) { MoveCardWindows(sheet, kCommandSuffixes); }

template <std::size_t Count>
void CHUDPartyPanel::MoveCardWindows(TorvaneApi::IGUIWindow* sheet, const char* const (&suffixes)[Count])
{
    TorvaneApi::IGUIInterface* theGui = GUI();
    if (sheet == nullptr || theGui == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(theGui);
    for (const HUDPartyMember& member : PartyMembers)
    {
        const std::string prefix = member.unit->GetName();
        for (const char* suffix : suffixes)
            sheet->AddChildWindow(theGui->WindowGet(prefix + suffix));
    }
}

void CHUDPartyPanel::ShowTeammateCommandButtons(bool show)
{
    TorvaneApi::IGUIInterface* theGui = GUI();
    if (theGui == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(theGui);
    for (const HUDPartyMember& member : PartyMembers)
    {
        const std::string prefix = member.unit->GetName();
        for (const char* suffix : kCommandSuffixes)
        {
            TorvaneApi::IGUIWindow* button = theGui->WindowGet(prefix + suffix);
            if (show)
                button->Show();
            else
                button->Hide();
        }
    }
}

CBaseUnit* CHUDPartyPanel::FindPartyMemberByName(std::string name)
{
    CBaseUnit* found = nullptr;
    for (const HUDPartyMember& member : PartyMembers)
    {
        std::string templateName;
        if (Units().ReadTemplateName(*member.unit, templateName) && templateName == name)
            found = member.unit;
    }
    return found;
}

int CHUDPartyPanel::GetPartyIndexBySelectButton(std::uint32_t id)
{
    for (const HUDPartyMember& member : PartyMembers)
        if (Matches(member.selectButton, id))
            return Screens().IndexOfName(member.unit->GetName());
    return -1;
}

void CHUDPartyPanel::OnTeammateCommandButton(std::uint32_t id)
{
    for (const HUDPartyMember& member : PartyMembers)
    {
        CBaseUnit& unit = *member.unit;
        if (Matches(member.talkButton, id))
        {
            if (!Units().IsDown(unit))
                Units().Talk(unit);
            return;
        }
        // Going to a place is not an order the party takes.
        if (Matches(member.gotoButton, id))
            return;
        if (Matches(member.attackButton, id))
        {
            GiveOrderUnlessDown<CAITeammateCommandAttack>(Units(), unit);
            return;
        }
        if (Matches(member.regroupButton, id))
        {
            GiveOrderUnlessDown<CAITeammateCommandRegroup>(Units(), unit);
            return;
        }
        if (Matches(member.holdButton, id))
        {
            GiveOrderUnlessDown<CAITeammateCommandHold>(Units(), unit);
            return;
        }
    }
}

void CHUDPartyPanel::OnInventoryPartyButton(std::uint32_t id)
{
    for (const HUDPartyMember& member : PartyMembers)
    {
        if (!Matches(member.selectButton, id))
            continue;
        CBaseUnit& unit = *member.unit;
        Screens().SelectByName(unit.GetName());
        if (!Units().IsDown(unit))
            Units().RefreshInventoryWindow(unit);
        return;
    }
    OnTeammateCommandButton(id);
}

void CHUDPartyPanel::OnCharacterPartyButton(std::uint32_t id)
{
    for (const HUDPartyMember& member : PartyMembers)
    {
        if (!Matches(member.selectButton, id))
            continue;
        Screens().SelectByName(member.unit->GetName());
        if (!Units().IsDown(*member.unit))
            Screens().RefreshCharacterWindow();
    }
    OnTeammateCommandButton(id);
}

void CHUDPartyPanel::OnDoctrinesPartyButton(std::uint32_t id)
{
    for (const HUDPartyMember& member : PartyMembers)
    {
        if (!Matches(member.selectButton, id))
            continue;
        Screens().SelectByName(member.unit->GetName());
        if (!Units().IsDown(*member.unit))
            Screens().ShowDoctrineBonusPoints();
    }
    OnTeammateCommandButton(id);
}

std::string CHUDPartyPanel::DescriptionText(const SHUDPartyCard& card, const std::string& journal)
{
    const std::string valueStart = "[font='Journal-16Bold'][colour='FF004080']";
    const std::string lineEnd = "[font='Journal-16'][colour='FF000000']\t\t\t\t\t\t   \n";
    std::string text = "[font='Journal-20Bold'][colour='FF000000']" + card.displayName + lineEnd;
    text += "Level: " + valueStart + std::to_string(WholeNumber(card.level)) + lineEnd;
    text += "Experience: " + valueStart + std::to_string(WholeNumber(card.experience)) + " / " +
            std::to_string(WholeNumber(card.nextLevelExperience)) + lineEnd;
    text += "Health: " + valueStart + std::to_string(WholeNumber(card.health)) + " / " +
            std::to_string(WholeNumber(card.maximumHealth)) + lineEnd;
    text += " \n" + journal;
    return text;
}

std::string CHUDPartyPanel::JournalText(const std::string& description)
{
    if (description.empty())
        return std::string();
    const std::string path = Core::Os::JoinPath(ProjectPlace().GetProjectDirectory(),
                                                "\\..\\Common\\Teammates\\" + description + ".jrn");
    return ReadTextFile(path);
}

}
