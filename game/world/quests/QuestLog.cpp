// The quest log window: its two views (the active quests, and the finished
// and failed ones), the title and page of the shown quest, the look of its
// lines, the difficulty rating of an active quest, and the quest reward
// window with the notices waiting for it.

#include "game/world/quests/QuestManager.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/text/HUDText.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManagerWorld.h"
#include "game/world/quests/QuestRewardQueue.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"

#include <Core/CoreException.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <utility>

namespace Ashgrave
{

// Named, not anonymous: the build compiles several sources as one.
namespace QuestLogParts
{

using CHeldGUI = TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface>;

const char* const kResolvedList = "QuestListHidden";
const char* const kResolvedText = "QuestMultilineEditHidden";
const char* const kTitle = "QuestTitle";
const char* const kViewLabel = "QuestState";
const char* const kViewToggle = "QuestToggleActive";
/// The x the title, the view label and the reward notice's title are centred on.
const float kTitleCentre = 700.0f;
const float kViewLabelCentre = 210.0f;
const float kRewardTitleCentre = 250.0f;
/// The room a label's button look keeps at each side of its text: its end
/// caps are drawn over the text's ends.
const float kLabelCaps = 12.0f;
/// A colour code from this on dims the line's text.
const int kDimmedCode = 100;
/// The colour codes of a resolved line: finished and failed.
const int kFinishedCode = 0;
const int kFailedCode = 4;

/// A window's GUI property; a look without it keeps its own: the layouts are
/// the project's, and a missing switch costs only that switch.
void TrySetProperty(TorvaneApi::IGUIWindow& window, const char* name, const char* value)
{
    try
    {
        window.SetPropertyValue(name, value);
    }
    catch (const Core::CCoreException&)
    {
        WriteGameLogOnce(std::string("The quest log's windows keep their look's ") + name +
                             ": the look has no such switch",
                         Core::LMT_INFO);
    }
}

/// A page text into a page window (its look the quest manager sets once
/// per scene); the text it shows already is not laid out again.
void PutPage(TorvaneApi::IGUIWindow& window, const std::string& text)
{
    if (window.GetText() != text)
        window.SetText(text);
}

/// A label as wide as its text, centred on `centre`, with its current y, shown.
void PutCentredLabel(TorvaneApi::IGUIWindow& window, const std::string& text, float centre)
{
    const float x = CentredTextX(window, text, centre) - kLabelCaps;
    window.SetPosition(x, window.GetYPosition());
    window.SetWidth((centre - x) * 2.0f);
    window.SetText(text);
    window.Show();
}

/// The selection image of a colour code 0 .. 4 (dimming already removed).
const char* SelectionImage(int code)
{
    static const char* const kImages[] = {"SelectionItemImageGrey", "SelectionItemImageGreen",
                                          "SelectionItemImageYellow", "SelectionItemImageOrange",
                                          "SelectionItemImageRed"};
    return code >= 0 && code <= 4 ? kImages[code] : "SelectionItemImage";
}

void ShowWindow(TorvaneApi::IGUIWindow* window, bool show)
{
    if (window == nullptr)
        return;
    if (show)
        window->Show();
    else
        window->Hide();
}

}

void ClearQuestTitle(TorvaneApi::IGUIWindow& title)
{
    title.SetText(std::string());
    title.Hide();
}

// --- the two views ------------------------------------------------------------------------------

void CQuestManager::ToggleQuestView()
{
    QuestLogParts::CHeldGUI held(EngineApis().GetGUI());
    IQuestManagerWorld& world = QuestManagerWorld();
    questView = !questView;
    if (TorvaneApi::IGUIWindow* title = world.FindWindow(QuestLogParts::kTitle))
        ClearQuestTitle(*title);

    auto* resolvedList = dynamic_cast<TorvaneApi::IGUIListbox*>(world.FindWindow(QuestLogParts::kResolvedList));
    TorvaneApi::IGUIWindow* resolvedText = world.FindWindow(QuestLogParts::kResolvedText);
    // The track button tracks an active quest: it has no place among the resolved ones.
    if (!questView && trackButton != nullptr)
        trackButton->Hide();
    QuestLogParts::ShowWindow(questList.Get(), questView);
    QuestLogParts::ShowWindow(questText.Get(), questView);
    QuestLogParts::ShowWindow(resolvedList, !questView);
    QuestLogParts::ShowWindow(resolvedText, !questView);
    if (TorvaneApi::IGUIWindow* toggle = world.FindWindow(QuestLogParts::kViewToggle))
        toggle->SetText(std::string());
    if (TorvaneApi::IGUIWindow* label = world.FindWindow(QuestLogParts::kViewLabel))
    {
        const std::string text = questView ? "Active quests" : "Completed quests";
        QuestLogParts::PutCentredLabel(*label, text, QuestLogParts::kViewLabelCentre);
        label->SetTooltipText(text);
    }

    if (questView)
    {
        if (questList != nullptr)
            if (TorvaneApi::IGUIListboxItem* line = questList->GetFirstSelectedItem())
                ShowActiveQuestInfo(static_cast<std::int32_t>(line->GetID()));
    }
    else if (resolvedList != nullptr)
    {
        if (TorvaneApi::IGUIListboxItem* line = resolvedList->GetFirstSelectedItem())
            ShowResolvedQuestInfo(static_cast<std::int32_t>(line->GetID()));
    }
}

void CQuestManager::ShowActiveQuestInfo(std::int32_t id)
{
    QuestLogParts::CHeldGUI held(EngineApis().GetGUI());
    const CQuest* quest = FindQuestById(id, RPG_QUEST_STATE_ACTIVE);
    if (quest == nullptr || quest->Template == nullptr)
        return;
    IQuestManagerWorld& world = QuestManagerWorld();
    if (world.GetGameModeNumber() != kSurvivalGameMode)
        world.PostQuestNotice(quest->HelpText);
    if (questView)
        if (TorvaneApi::IGUIWindow* title = world.FindWindow(QuestLogParts::kTitle))
            QuestLogParts::PutCentredLabel(*title, quest->Template->GetPropertyValue("Alias"),
                                           QuestLogParts::kTitleCentre);
    if (questText != nullptr)
        QuestLogParts::PutPage(*questText, ActiveQuestPageText(*quest));
}

void CQuestManager::ShowResolvedQuestInfo(std::int32_t id)
{
    QuestLogParts::CHeldGUI held(EngineApis().GetGUI());
    const CQuest* quest = FindQuestById(id, RPG_QUEST_STATE_FINISHED);
    const bool failed = quest == nullptr;
    if (failed)
        quest = FindQuestById(id, RPG_QUEST_STATE_FAILED);
    if (quest == nullptr || quest->Template == nullptr)
        return;
    IQuestManagerWorld& world = QuestManagerWorld();
    if (!questView)
        if (TorvaneApi::IGUIWindow* title = world.FindWindow(QuestLogParts::kTitle))
            QuestLogParts::PutCentredLabel(*title,
                                           quest->Template->GetPropertyValue("Alias") + (failed ? " - Failed" : ""),
                                           QuestLogParts::kTitleCentre);
    if (TorvaneApi::IGUIWindow* page = world.FindWindow(QuestLogParts::kResolvedText))
        QuestLogParts::PutPage(*page, ResolvedQuestPageText(*quest));
}

// --- the resolved list's selection ----------------------------------------------------------------

void CQuestManager::OnResolvedQuestSelected()
{
    QuestLogParts::CHeldGUI held(EngineApis().GetGUI());
    auto* list = dynamic_cast<TorvaneApi::IGUIListbox*>(QuestManagerWorld().FindWindow(QuestLogParts::kResolvedList));
    TorvaneApi::IGUIListboxItem* line = list != nullptr ? list->GetFirstSelectedItem() : nullptr;
    if (line == nullptr)
        return;
    if (markedResolvedLine != nullptr)
        ColourQuestLine(markedResolvedLine.Get(), false, resolvedLineColour);
    MarkResolvedLine(line);
}

void CQuestManager::SelectFirstResolvedQuest()
{
    QuestLogParts::CHeldGUI held(EngineApis().GetGUI());
    auto* list = dynamic_cast<TorvaneApi::IGUIListbox*>(QuestManagerWorld().FindWindow(QuestLogParts::kResolvedList));
    TorvaneApi::IGUIListboxItem* line = list != nullptr ? list->GetItem(0) : nullptr;
    if (line == nullptr)
        return;
    if (markedResolvedLine != nullptr)
        ColourQuestLine(markedResolvedLine.Get(), false, resolvedLineColour);
    list->SetItemSelectState(line, true);
    MarkResolvedLine(line);
}

void CQuestManager::MarkResolvedLine(TorvaneApi::IGUIListboxItem* line)
{
    const auto id = static_cast<std::int32_t>(line->GetID());
    const int code =
        FindQuestById(id, RPG_QUEST_STATE_FINISHED) != nullptr ? QuestLogParts::kFinishedCode : QuestLogParts::kFailedCode;
    ColourQuestLine(line, true, code);
    resolvedLineColour = code;
    ShowResolvedQuestInfo(id);
    markedResolvedLine = line;
}

// --- the lines' looks ---------------------------------------------------------------------------------

void CQuestManager::ColourQuestLine(TorvaneApi::IGUIListboxItem* line, bool selected, int code)
{
    if (line == nullptr)
        return;
    const bool dimmed = code >= QuestLogParts::kDimmedCode;
    if (dimmed)
        code -= QuestLogParts::kDimmedCode;
    line->SetTextColours(dimmed ? TorvaneApi::CColourValue(0.8f, 0.6f, 0.38f, 1.0f)
                                : TorvaneApi::CColourValue(0.0f, 0.0f, 0.0f, 1.0f));
    if (selected)
    {
        line->SetSelectionColours(TorvaneApi::CColourValue(1.0f, 1.0f, 1.0f, 1.0f));
        line->SetSelectionBrushImage("SelectionImage", QuestLogParts::SelectionImage(code));
    }
    else
        line->SetSelectionColours(TorvaneApi::CColourValue(0.0f, 0.0f, 0.0f, 1.0f));
}

int CQuestManager::GetQuestLevelColour(std::int32_t id) const
{
    const int unrated = 2;
    IRpgUnit* player = RpgGame().GetRpgWorld().GetPlayerUnit();
    const CQuest* quest = FindQuestById(id, RPG_QUEST_STATE_ACTIVE);
    if (player == nullptr || quest == nullptr || quest->Template == nullptr)
        return unrated;
    const int suggested = quest->Template->GetPropertyValueAsInt("Suggested_level");
    if (suggested == 0)
        return unrated;
    const int difference = suggested - player->GetRpgRecord().characterLevel;
    if (difference <= -2)
        return 0;
    if (difference == -1)
        return 1;
    if (difference <= 1)
        return 2;
    return difference == 2 ? 3 : 4;
}

TorvaneApi::IActor* CQuestManager::FindLocationActor(const std::string& name)
{
    return QuestManagerWorld().FindLocationActor(name);
}

// --- the reward window -------------------------------------------------------------------------------

void CQuestManager::ShowQuestRewardWindow(SQuestRewardNotice notice)
{
    QuestLogParts::CHeldGUI held(EngineApis().GetGUI());
    IQuestManagerWorld& world = QuestManagerWorld();
    TorvaneApi::IGUIWindow* window = world.FindWindow("QuestRewardWindow");
    if (TorvaneApi::IGUIWindow* text = world.FindWindow("QuestRewardMultilineEdit"))
    {
        QuestLogParts::TrySetProperty(*text, "NormalTextColour", "FF000000");
        text->SetText(notice.Text);
        world.PauseGame(true);
        if (window != nullptr)
            window->Show();
    }
    if (TorvaneApi::IGUIWindow* title = world.FindWindow("QuestRewTitle"))
    {
        title->SetText(notice.Title);
        title->SetPosition(CentredTextX(*title, notice.Title, QuestLogParts::kRewardTitleCentre),
                           title->GetYPosition());
        title->SetText(notice.Title);
    }
    world.ShowMouseCursor();
}

void CQuestManager::QueueQuestReward(SQuestRewardNotice notice)
{
    QuestRewardQueue().Add(std::move(notice));
    bool shown = false;
    {
        QuestLogParts::CHeldGUI held(EngineApis().GetGUI());
        TorvaneApi::IGUIWindow* window = QuestManagerWorld().FindWindow("QuestRewardWindow");
        shown = window != nullptr && window->IsVisible();
    }
    // One notice at a time: the others wait until the window is closed.
    if (!shown)
        ShowNextQuestReward();
}

bool CQuestManager::ShowNextQuestReward()
{
    SQuestRewardNotice notice;
    if (!QuestRewardQueue().TakeNext(notice))
        return false;
    ShowQuestRewardWindow(std::move(notice));
    return true;
}

}
