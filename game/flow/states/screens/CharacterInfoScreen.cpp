#include "game/flow/states/screens/CharacterInfoScreen.h"

#include "game/base/input/KeyCodes.h"
#include "game/flow/states/screens/CharacterScreenGame.h"
#include "game/flow/states/screens/ScreenCodes.h"
#include "game/flow/states/screens/ScreenFlow.h"
#include "game/flow/states/screens/WindowScreenGame.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>
#include <limits>

namespace Ashgrave
{

// Named, not anonymous: the build compiles several sources as one.
namespace CharacterInfoScreenParts
{

using namespace SheetScreenCodes;

/// The full stop key selects the next member, at most once a second.
constexpr int kNextMemberKey = KeyCodes::Period;
constexpr std::uint32_t kNextMemberLimit = 1000;

constexpr int kDoctrineListWidget = 210;
constexpr int kShowBonusesButton = 289;
constexpr int kHideBonusesButton = 1170;
constexpr int kSkillBonusWindowButton = 1069;
constexpr int kFirstLearnSkillBonusButton = 1070;
constexpr int kLastLearnSkillBonusButton = 1074;
constexpr int kHideSkillBonusWindowButton = 1075;
constexpr int kDoctrinesButton = 1213;

/// The pane that offers a waiting promotion's doctrines.
const char* const kPromotionChoice = "DoctrineOptions";

/// A button of the sheet and the record's operation with its argument.
struct SSheetButton
{
    int widgetId;
    ESheetOp op;
    int argument;
};

// Two buttons for each base level and skill; the layout orders them
// otherwise than their kinds (221 is Agility, 230 Unarmed).
const SSheetButton kSheetButtons[] = {
    {220, ESheetOp::ShowAttributeInfo, 1}, {240, ESheetOp::ShowAttributeInfo, 1},
    {223, ESheetOp::ShowAttributeInfo, 2}, {243, ESheetOp::ShowAttributeInfo, 2},
    {221, ESheetOp::ShowAttributeInfo, 3}, {241, ESheetOp::ShowAttributeInfo, 3},
    {222, ESheetOp::ShowAttributeInfo, 4}, {242, ESheetOp::ShowAttributeInfo, 4},
    {225, ESheetOp::ShowAttributeInfo, 5}, {245, ESheetOp::ShowAttributeInfo, 5},
    {224, ESheetOp::ShowAttributeInfo, 6}, {244, ESheetOp::ShowAttributeInfo, 6},
    {231, ESheetOp::ShowSkillInfo, 101},   {251, ESheetOp::ShowSkillInfo, 101},
    {230, ESheetOp::ShowSkillInfo, 102},   {250, ESheetOp::ShowSkillInfo, 102},
    {232, ESheetOp::ShowSkillInfo, 103},   {252, ESheetOp::ShowSkillInfo, 103},
    {233, ESheetOp::ShowSkillInfo, 104},   {253, ESheetOp::ShowSkillInfo, 104},
    {234, ESheetOp::ShowSkillInfo, 105},   {254, ESheetOp::ShowSkillInfo, 105},
    {236, ESheetOp::ShowSkillInfo, 106},   {256, ESheetOp::ShowSkillInfo, 106},
    {235, ESheetOp::ShowSkillInfo, 107},   {255, ESheetOp::ShowSkillInfo, 107},
    {237, ESheetOp::ShowSkillInfo, 108},   {257, ESheetOp::ShowSkillInfo, 108},
    {238, ESheetOp::ShowSkillInfo, 109},   {258, ESheetOp::ShowSkillInfo, 109},
    {239, ESheetOp::ShowSkillInfo, 110},   {259, ESheetOp::ShowSkillInfo, 110},
    {260, ESheetOp::ChooseDoctrine, 1},    {261, ESheetOp::ChooseDoctrine, 2},
    {262, ESheetOp::ChooseDoctrine, 3},
    {kShowBonusesButton, ESheetOp::ShowBonuses, 1},
    {kHideBonusesButton, ESheetOp::ShowBonuses, 0},
    {299, ESheetOp::ToggleInfoPanel, 299}, {398, ESheetOp::ToggleInfoPanel, 398},
    {399, ESheetOp::ToggleInfoPanel, 399}, {1168, ESheetOp::ToggleInfoPanel, 1168},
    {kSkillBonusWindowButton, ESheetOp::ShowSkillBonusWindow, 0},
    {kHideSkillBonusWindowButton, ESheetOp::HideSkillBonusWindow, 0},
    {kUpgradeDoctrineButton, ESheetOp::ConfirmDoctrineUpgrade, 0},
};

/// The doctrine filter's bit of a filter box; 0 for another widget.
int SheetFilterBit(int widgetId)
{
    switch (widgetId)
    {
    case 1128:
        return 1;
    case 1129:
        return 2;
    case 1130:
        return 4;
    default:
        return 0;
    }
}

/// The character window drawn anew, when a member results from a selection step.
void RefreshSheetWhenSelected(bool selected)
{
    if (selected)
        CharacterScreenGame().SheetDo(ESheetOp::Refresh, 0);
}

}

// state, sheet, always pauses, HUD overlays, top centre, quest lines, main frame, opaque,
// close, help topic, help button, leave hides help, tab bar, own tab, full window, scene-only update
const SWindowScreen CCharacterInfoScreen::kRow = {"CharacterInfo", "CharacterInfo", false, true, true, false,
                                                  "CharacterWindow", false, 213, "CharacterInfo", 1134, true,
                                                  true, 1021, true, false};

void CCharacterInfoScreen::Enter(Core::CLogicState* previous)
{
    CWindowScreen::Enter(previous);
    CharacterScreenGame().PulseAvatarBorder(false);
    // Entering activates the sheet's frame, which comes over the promotion
    // choice the refresh showed; a confirmation shown later comes over both.
    windows.Guarded("entering", [this] {
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(CScreenWindows::GUI());
        TorvaneApi::IGUIWindow* options = windows.Find(CharacterInfoScreenParts::kPromotionChoice);
        if (options != nullptr && options->IsVisible())
            options->MoveToFront();
    });
}

void CCharacterInfoScreen::Prepare(TorvaneApi::IGUIWindow* sheet)
{
    using namespace CharacterInfoScreenParts;
    ICharacterScreenGame& game = CharacterScreenGame();
    game.RebuildParty();
    game.SheetDo(ESheetOp::Refresh, 0);
    if (sheet == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(CScreenWindows::GUI());
    if (TorvaneApi::IGUIWindow* confirm = windows.Find(ScreenCodes::kConfirmWindow))
        sheet->AddChildWindow(confirm);
    if (TorvaneApi::IGUIWindow* pane = windows.Find(kDoctrinePane))
        sheet->AddChildWindow(pane);
}

void CCharacterInfoScreen::Leave(Core::CLogicState*)
{
    windows.HideSheet(row.sheet);
    WindowScreenGame().HideHelp();
    CharacterScreenGame().SheetDo(ESheetOp::StopPulses, 0);
}

void CCharacterInfoScreen::Update(int elapsedMilliseconds)
{
    UpdateSceneAndMaps(elapsedMilliseconds);
    CharacterScreenGame().SheetDo(ESheetOp::UpdatePulses, elapsedMilliseconds);
}

void CCharacterInfoScreen::PausedUpdate(uint64_t elapsedMilliseconds)
{
    // The record and the scene count in 32 bits; a longer pause than that is still "long".
    const int elapsed = static_cast<int>(std::min<uint64_t>(elapsedMilliseconds, std::numeric_limits<int>::max()));
    CharacterScreenGame().SheetDo(ESheetOp::UpdatePulses, elapsed);
    UpdateLoadedScene(elapsed);
}

void CCharacterInfoScreen::OnKeyEvent(const SKeyEvent& event)
{
    using namespace CharacterInfoScreenParts;
    if (event.state == ScreenCodes::kReleased)
        return;
    if (event.code == KeyCodes::Space)
        ToggleRealTime();
    else if (event.code == kNextMemberKey)
    {
        // Unsigned: a tick count that wrapped still measures the gap.
        const std::uint32_t time = event.time;
        if (time - nextMemberStamp <= kNextMemberLimit)
            return;
        nextMemberStamp = time;
        RefreshSheetWhenSelected(CharacterScreenGame().SelectNextMember());
    }
}

bool CCharacterInfoScreen::OnOwnGUIEvent(int id, int widgetId)
{
    using namespace CharacterInfoScreenParts;
    if (id == ScreenCodes::kToggle)
    {
        if (const int bit = SheetFilterBit(widgetId); bit != 0)
            CharacterScreenGame().SheetDo(ESheetOp::ToggleFilter, bit);
        return true;
    }
    if (id == ScreenCodes::kListSelection)
    {
        if (widgetId == kDoctrineListWidget)
            CharacterScreenGame().SheetDo(ESheetOp::SelectListEntry, 0);
        return true;
    }
    return id == ScreenCodes::kClick && OnSheetClick(widgetId);
}

bool CCharacterInfoScreen::OnSheetClick(int widgetId)
{
    using namespace CharacterInfoScreenParts;
    ICharacterScreenGame& game = CharacterScreenGame();
    for (const SSheetButton& button : kSheetButtons)
        if (button.widgetId == widgetId)
        {
            game.SheetDo(button.op, button.argument);
            return true;
        }
    if (widgetId >= kFirstLearnSkillBonusButton && widgetId <= kLastLearnSkillBonusButton)
    {
        game.SheetDo(ESheetOp::AskLearnSkillBonus, widgetId);
        return true;
    }
    if (AnswerSheetConfirmation(game, widgetId))
        return true;
    switch (widgetId)
    {
    case kNextMemberButton:
        RefreshSheetWhenSelected(game.SelectNextMember());
        return true;
    case kPreviousMemberButton:
        RefreshSheetWhenSelected(game.SelectPreviousMember());
        return true;
    case kDoctrinesButton:
        MoveToGameState("Doctrines");
        return true;
    case kPlayerPortraitButton:
        game.SelectPlayerMember();
        game.SheetDo(ESheetOp::Refresh, 0);
        return true;
    default:
        return false;
    }
}

void CCharacterInfoScreen::OnOtherClick(int widgetId) { CharacterScreenGame().SelectTeammateForCharacterWindow(widgetId); }

}
