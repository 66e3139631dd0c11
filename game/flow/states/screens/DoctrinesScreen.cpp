#include "game/flow/states/screens/DoctrinesScreen.h"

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
namespace DoctrinesScreenParts
{

using namespace SheetScreenCodes;

constexpr int kDoctrinePaneButton = 399;
constexpr int kHideHelpButton = 1134;

const char* const kFirstPanel = "DoctrinesLvlUp";

/// The four panels by number (1 .. 4) and the button that selects each.
struct SPanel
{
    const char* window;
    const char* tabPrefix;
    int button;
};

const SPanel kPanels[] = {
    {"DoctrinesLvlUp", "Show_DocLvl_", 1094},
    {"DoctrinesMisc", "Show_Misc_", 1097},
    {"DoctrinesSkill", "Show_Skill_", 1096},
    {"DoctrinesSupport", "Show_Support_", 1095},
};
constexpr int kPanelCount = 4;

/// The panel number (1 .. 4) a button selects; 0 for another widget.
int DoctrinePanelOf(int widgetId)
{
    for (int number = 1; number <= kPanelCount; ++number)
        if (kPanels[number - 1].button == widgetId)
            return number;
    return 0;
}

/// The doctrines window drawn anew, when a member results from a selection step.
void RedrawDoctrinesWhenSelected(bool selected)
{
    if (selected)
        CharacterScreenGame().SheetDo(ESheetOp::ShowDoctrineBonusPoints, 0);
}

}

// state, sheet, always pauses, HUD overlays, top centre, quest lines, main frame, opaque,
// close, help topic, help button, leave hides help, tab bar, own tab, full window, scene-only update.
// The tabs 1024 and 1181 lead to this very window: it opens anew.
const SWindowScreen CDoctrinesScreen::kRow = {"Doctrines", "Doctrines", false, true, true, false,
                                              nullptr, false, 409, nullptr, 0, true,
                                              true, 0, true, false};

void CDoctrinesScreen::Prepare(TorvaneApi::IGUIWindow* sheet)
{
    using namespace DoctrinesScreenParts;
    ICharacterScreenGame& game = CharacterScreenGame();
    game.RebuildParty();
    game.SheetDo(ESheetOp::ShowDoctrineBonusPoints, 0);
    if (sheet == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(CScreenWindows::GUI());
    if (TorvaneApi::IGUIWindow* pane = windows.Find(kDoctrinePane))
        sheet->AddChildWindow(pane);
    if (TorvaneApi::IGUIWindow* confirm = windows.Find(ScreenCodes::kConfirmWindow))
        sheet->AddChildWindow(confirm);
}

void CDoctrinesScreen::Enter(Core::CLogicState* previous)
{
    using namespace DoctrinesScreenParts;
    CWindowScreen::Enter(previous);
    // The HUD's bottom panels join the sheet after its own windows and so
    // would cover the panel's lower rows and buttons on a low screen; the
    // panels have no main frame that the screen would bring up.
    TorvaneApi::IGUIInterface* gui = CScreenWindows::GUI();
    if (gui == nullptr)
        return;
    windows.Guarded("raising the panel", [&] {
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        for (const SPanel& panel : kPanels)
        {
            TorvaneApi::IGUIWindow* window = windows.Find(*gui, panel.window);
            if (window != nullptr && window->IsVisible())
                window->MoveToFront();
        }
    });
}

void CDoctrinesScreen::Update(int elapsedMilliseconds)
{
    UpdateSceneAndMaps(elapsedMilliseconds);
    CharacterScreenGame().SheetDo(ESheetOp::UpdateDoctrinePulses, elapsedMilliseconds);
}

void CDoctrinesScreen::PausedUpdate(uint64_t elapsedMilliseconds)
{
    // The record and the scene count in 32 bits; a longer pause than that is still "long".
    const int elapsed = static_cast<int>(std::min<uint64_t>(elapsedMilliseconds, std::numeric_limits<int>::max()));
    CharacterScreenGame().SheetDo(ESheetOp::UpdateDoctrinePulses, elapsed);
    UpdateLoadedScene(elapsed);
}

void CDoctrinesScreen::OnGUIEvent(int id, int widgetId)
{
    if (currentPanel.empty())
        currentPanel = DoctrinesScreenParts::kFirstPanel;
    CWindowScreen::OnGUIEvent(id, widgetId);
}

bool CDoctrinesScreen::OnOwnGUIEvent(int id, int widgetId)
{
    using namespace DoctrinesScreenParts;
    if (id != ScreenCodes::kClick)
        return true;
    ICharacterScreenGame& game = CharacterScreenGame();
    if (const int panel = DoctrinePanelOf(widgetId); panel != 0)
    {
        SelectPanel(panel);
        return true;
    }
    if (AnswerSheetConfirmation(game, widgetId))
        return true;
    switch (widgetId)
    {
    case kNextMemberButton:
        RedrawDoctrinesWhenSelected(game.SelectNextMember());
        return true;
    case kPreviousMemberButton:
        RedrawDoctrinesWhenSelected(game.SelectPreviousMember());
        return true;
    case kDoctrinePaneButton:
        game.SheetDo(ESheetOp::ToggleInfoPanel, kDoctrinePaneButton);
        return true;
    case kUpgradeDoctrineButton:
        game.SheetDo(ESheetOp::ConfirmDoctrineUpgrade, 0);
        return true;
    case kHideHelpButton:
        WindowScreenGame().HideHelp();
        return true;
    case kPlayerPortraitButton:
        game.SelectPlayerMember();
        game.SheetDo(ESheetOp::ShowDoctrineBonusPoints, 0);
        return true;
    default:
        return false;
    }
}

void CDoctrinesScreen::OnClose() { WindowScreenGame().HideHelp(); }

void CDoctrinesScreen::OnOtherClick(int widgetId)
{
    ICharacterScreenGame& game = CharacterScreenGame();
    game.SelectTeammateForDoctrines(widgetId);
    game.SheetDo(ESheetOp::OnDoctrineEntryClicked, widgetId);
}

void CDoctrinesScreen::SelectPanel(int number)
{
    using namespace DoctrinesScreenParts;
    TorvaneApi::IGUIInterface* gui = CScreenWindows::GUI();
    if (gui == nullptr)
        return;
    windows.Guarded("switching panels", [&] {
        TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
        for (int other = 1; other <= kPanelCount; ++other)
            if (other != number)
                if (TorvaneApi::IGUIWindow* panel = windows.Find(*gui, kPanels[other - 1].window))
                    panel->Hide();
        if (TorvaneApi::IGUIWindow* panel = windows.Find(*gui, kPanels[number - 1].window))
        {
            panel->Show();
            TorvaneApi::IGUIWindow* current = currentPanel.empty() ? nullptr : windows.Find(*gui, currentPanel);
            if (current != nullptr)
                panel->SetPosition(current->GetXPosition(), current->GetYPosition());
            currentPanel = kPanels[number - 1].window;
        }
        // Only the shown panel's tabs to the other panels work; the support
        // panel's tab to itself too.
        for (int page = 1; page <= kPanelCount; ++page)
            for (int category = 1; category <= kPanelCount; ++category)
            {
                const std::string name = kPanels[category - 1].tabPrefix + std::to_string(page);
                TorvaneApi::IGUIWindow* tab = windows.Find(*gui, name);
                if (tab == nullptr)
                    continue;
                const bool enabled = page == number && (category != number || number == kPanelCount);
                if (enabled)
                    tab->Enable();
                else
                    tab->Disable();
            }
    });
}

}
