// The quest log's list of active quests kept in step with the manager's
// active list: adding and removing lines, children under their parent, the
// selected line with its maps marker and track button, and the HUD's
// tracked-quest entries.

#include "game/world/quests/QuestManager.h"

#include "game/base/EngineApis.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManagerWorld.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

// Named, not anonymous: the build compiles several sources as one.
namespace LineSteps
{

/// The GUI's render section for the scope of one line operation; the
/// section is re-entrant, so operations calling each other nest.
using CHeldGUI = TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface>;

/// A line's prefix under its parent's line.
const char* const kChildLinePrefix = " - ";
/// Siblings at or above this "Child_order" never take the selection of a removed line.
const int kSelectableChildOrder = 100;

// Reads an integer property from the quest's template. A null quest or one without a template
// gives 0, so callers can pass a lookup result straight in, and for them 0 means "not set" as well
// as "no such quest".
int TemplateInt(const CQuest* quest, const char* name)
{
    return quest != nullptr && quest->Template != nullptr ? quest->Template->GetPropertyValueAsInt(name) : 0;
}

// The text counterpart of TemplateInt, with an empty string for a missing quest or template.
std::string TemplateText(const CQuest* quest, const char* name)
{
    return quest != nullptr && quest->Template != nullptr ? quest->Template->GetPropertyValue(name) : std::string();
}

/// A line's colour code: its quest's level colour, dimmed for a quest of no parent.
int LineColourCode(const CQuestManager& manager, std::int32_t id)
{
    // A level colour of 3 gives 103 for a quest without a parent and stays 3 for a child. A quest
    // found in no list has no parent name either, so it also gets the 100 added.
    const int code = manager.GetQuestLevelColour(id);
    return TemplateText(manager.FindQuestInAnyList(id), "Parent_quest").empty() ? code + 100 : code;
}

}

// A line carries its quest's id as the item id, so a linear scan over the ids links the two. Null
// means there is no list or the quest shows no line.
TorvaneApi::IGUIListboxItem* CQuestManager::FindQuestLine(std::int32_t id) const
{
    if (questList == nullptr)
        return nullptr;
    for (unsigned int index = 0; index < questList->GetItemCount(); ++index)
    {
        TorvaneApi::IGUIListboxItem* line = questList->GetItem(index);
        if (line != nullptr && static_cast<std::int32_t>(line->GetID()) == id)
            return line;
    }
    return nullptr;
}

// Picks the first line, from the top, whose active quest has a nonzero "Autoselect", and falls
// back to the top line. A line whose quest is not in the active list reads as 0 and is passed
// over. Null comes back for a missing or empty list.
TorvaneApi::IGUIListboxItem* CQuestManager::AutoselectLine() const
{
    if (questList == nullptr || questList->GetItemCount() == 0)
        return nullptr;
    for (unsigned int index = 0; index < questList->GetItemCount(); ++index)
    {
        TorvaneApi::IGUIListboxItem* line = questList->GetItem(index);
        if (line == nullptr)
            continue;
        if (LineSteps::TemplateInt(FindQuestById(static_cast<std::int32_t>(line->GetID()), RPG_QUEST_STATE_ACTIVE),
                        "Autoselect") != 0)
            return line;
    }
    return questList->GetItem(0);
}

// Blanks the notice by posting an empty text, except in survival mode, where nothing is posted.
void CQuestManager::ClearQuestNotice()
{
    IQuestManagerWorld& world = QuestManagerWorld();
    if (world.GetGameModeNumber() != kSurvivalGameMode)
        world.PostQuestNotice(std::string());
}

// Places the new line in one of three ways: appended, put at the very top for autoselect, or
// sorted under its parent. A parentId of -1 means no parent. A child whose template or parent line
// can't be found gets no line at all.
void CQuestManager::AddQuestLine(const std::string& alias, std::int32_t id, std::int32_t parentId, bool autoselect)
{
    LineSteps::CHeldGUI held(EngineApis().GetGUI());
    if (questList == nullptr)
        return;
    TorvaneApi::IGUIListboxItem* line = nullptr;
    // The empty list has to be tested first, because the autoselect branch inserts ahead of item
    // 0. Into an empty list even a child is appended plainly, without the prefix.
    if (questList->GetItemCount() == 0 || (!autoselect && parentId == -1))
        line = questList->AddItem(alias, id);
    else if (autoselect)
        line = questList->InsertItem(alias, id, questList->GetItem(0));
    else
    {
        const CQuest* quest = FindQuestInAnyList(id);
        if (quest == nullptr || quest->Template == nullptr)
            return;
        const int order = LineSteps::TemplateInt(quest, "Child_order");
        TorvaneApi::IGUIListboxItem* parentLine = FindQuestLine(parentId);
        if (parentLine == nullptr)
            return;
        // The child goes ahead of the first later line that is no earlier sibling.
        TorvaneApi::IGUIListboxItem* position = nullptr;
        bool afterParent = false;
        // With children of order 1 and 3 under the parent, a new child of order 2 passes the 1 and
        // stops at the 3, landing between them. A line of order 0, such as one without
        // "Child_order", ends the search too, which keeps the child within its parent's group. On
        // equal orders the new child goes first.
        for (unsigned int index = 0; index < questList->GetItemCount() && position == nullptr; ++index)
        {
            TorvaneApi::IGUIListboxItem* candidate = questList->GetItem(index);
            if (!afterParent)
            {
                afterParent = candidate == parentLine;
                continue;
            }
            const CQuest* candidateQuest = FindQuestInAnyList(static_cast<std::int32_t>(candidate->GetID()));
            const int candidateOrder = LineSteps::TemplateInt(candidateQuest, "Child_order");
            if (!(candidateOrder > 0 && candidateOrder < order))
                position = candidate;
        }
        // No position means that only earlier siblings, or nothing, follow the parent up to the
        // end of the list, so appending is right.
        const std::string text = LineSteps::kChildLinePrefix + alias;
        line = position != nullptr ? questList->InsertItem(text, id, position) : questList->AddItem(text, id);
    }
    ColourQuestLine(line, false, GetQuestLevelColour(id) + (parentId == -1 ? 100 : 0));
    // The first line in the list is selected whatever its flags. After that only an autoselect
    // line takes the selection, and other additions leave it alone.
    if (questList->GetItemCount() < 2)
        SelectQuestLine(alias, nullptr);
    else if (autoselect)
        SelectQuestLine(alias, line);
}

void CQuestManager::RemoveQuestLine(std::int32_t id)
{
    LineSteps::CHeldGUI held(EngineApis().GetGUI());
    TorvaneApi::IGUIListboxItem* line = FindQuestLine(id);
    if (line == nullptr)
        return;
    // The selection is dropped before the item is removed, so that the later SelectLine does not
    // try to recolour a line that has left the list.
    if (line == selectedLine)
    {
        ClearQuestNotice();
        selectedLine = nullptr;
        if (questText != nullptr)
            questText->SetText(std::string());
        if (abortButton != nullptr)
            abortButton->Hide();
    }
    questList->RemoveItem(line);

    if (questList->GetItemCount() == 0)
    {
        if (questView)
            if (TorvaneApi::IGUIWindow* title = QuestManagerWorld().FindWindow("QuestTitle"))
                ClearQuestTitle(*title);
        return;
    }
    TorvaneApi::IGUIListboxItem* next = nullptr;
    // The lookup covers all lists, so the parent is still found when the quest has already left
    // the active one.
    const std::string parentName = LineSteps::TemplateText(FindQuestInAnyList(id), "Parent_quest");
    if (!parentName.empty())
    {
        // The last remaining sibling that may take the selection, if it shows a line.
        const CQuest* chosen = nullptr;
        // Each match overwrites the one before, so siblings returned with orders 10, 20 and 100
        // yield the 20. The id test leaves out the removed quest itself, which may still be listed
        // as active.
        for (const CQuest* sibling : GetChildQuests(parentName, RPG_QUEST_STATE_ACTIVE))
            if (sibling->Id != id && LineSteps::TemplateInt(sibling, "Child_order") < LineSteps::kSelectableChildOrder)
                chosen = sibling;
        if (chosen != nullptr)
            next = FindQuestLine(chosen->Id);
    }
    if (next == nullptr)
        next = AutoselectLine();
    if (next == nullptr)
        return;
    // The list's own selection must be set first, since SelectQuestLine without arguments reads
    // the line to show from it.
    questList->SetItemSelectState(next, true);
    SelectQuestLine();
}

// Resolved quests go to a separate listbox and are always appended with colour code 0. The cast
// gives null both for a missing window and for one that is no listbox. The first line added
// triggers the selection of the first resolved quest.
void CQuestManager::AddResolvedQuestLine(const std::string& alias, std::int32_t id)
{
    LineSteps::CHeldGUI held(EngineApis().GetGUI());
    auto* resolved = dynamic_cast<TorvaneApi::IGUIListbox*>(QuestManagerWorld().FindWindow("QuestListHidden"));
    if (resolved == nullptr)
        return;
    ColourQuestLine(resolved->AddItem(alias, id), false, 0);
    if (resolved->GetItemCount() < 2)
        SelectFirstResolvedQuest();
}

// Follows the selection already present in the list, hence the false: the list state is not
// written back.
void CQuestManager::SelectQuestLine()
{
    LineSteps::CHeldGUI held(EngineApis().GetGUI());
    if (questList == nullptr)
        return;
    ClearQuestNotice();
    if (TorvaneApi::IGUIListboxItem* line = questList->GetFirstSelectedItem())
        SelectLine(line, false);
}

// Selects from code rather than from the list's state, so the list is told to mark the line. A
// null line leaves the choice to AutoselectLine; the alias is not used.
void CQuestManager::SelectQuestLine(const std::string&, TorvaneApi::IGUIListboxItem* line)
{
    LineSteps::CHeldGUI held(EngineApis().GetGUI());
    if (questList == nullptr || questList->GetItemCount() == 0)
        return;
    ClearQuestNotice();
    if (line == nullptr)
        line = AutoselectLine();
    if (line != nullptr)
        SelectLine(line, true);
}

// Undoes the marks of the previous selection, then applies those of the new line. Both public
// paths check questList and the line beforehand, and this method relies on that.
void CQuestManager::SelectLine(TorvaneApi::IGUIListboxItem* line, bool setListSelection)
{
    IQuestManagerWorld& world = QuestManagerWorld();
    UnmarkQuestLocation();
    markedQuest = nullptr;
    world.ClearQuestSceneHighlight();
    // The old line loses its highlight before the new one gets it. When the same line is selected
    // again, this order leaves it highlighted.
    if (selectedLine != nullptr)
        ColourQuestLine(selectedLine.Get(), false,
                        LineSteps::LineColourCode(*this, static_cast<std::int32_t>(selectedLine->GetID())));
    if (setListSelection)
        questList->SetItemSelectState(line, true);

    const std::int32_t id = static_cast<std::int32_t>(line->GetID());
    ShowActiveQuestInfo(id);
    if (CQuest* quest = FindQuestById(id, RPG_QUEST_STATE_ACTIVE))
    {
        ColourQuestLine(line, true, LineSteps::LineColourCode(*this, id));
        // Showing the quest's flag on the button raises the button's change
        // event, which must not flip the flag back.
        ignoreNextTrackToggle = false;
        // The flag is raised only when the button's state really changes. Setting it without a
        // change would raise no event to consume it, and the player's next click would be
        // swallowed.
        if (trackButton != nullptr && (trackButton->GetSelected() != 0) != quest->Tracked)
        {
            ignoreNextTrackToggle = true;
            trackButton->SetSelected(quest->Tracked);
        }
        if (quest->Template == nullptr)
            return;
        markedQuest = quest;
        MarkQuestLocation(*quest);
        if (!quest->Scene.empty())
            world.HighlightQuestScene(quest->Scene);
    }
    questList->EnsureItemIsVisible(line);
    selectedLine = line;
    selectedQuestId = id;
}

// Reapplies the colour codes to all lines, keeping the highlight on the selected one, without
// touching the selection.
void CQuestManager::RecolourQuestLines()
{
    LineSteps::CHeldGUI held(EngineApis().GetGUI());
    if (questList == nullptr)
        return;
    for (unsigned int index = 0; index < questList->GetItemCount(); ++index)
        if (TorvaneApi::IGUIListboxItem* line = questList->GetItem(index))
            ColourQuestLine(line, line == selectedLine.Get(),
                            LineSteps::LineColourCode(*this, static_cast<std::int32_t>(line->GetID())));
}

void CQuestManager::ToggleTracking()
{
    LineSteps::CHeldGUI held(EngineApis().GetGUI());
    if (selectedLine == nullptr)
        return;
    // The flag works once: the change event caused by SelectLine clears it here and leaves Tracked
    // as it was, and the next event toggles normally.
    if (ignoreNextTrackToggle)
    {
        ignoreNextTrackToggle = false;
        return;
    }
    CQuest* quest = FindQuestById(static_cast<std::int32_t>(selectedLine->GetID()), RPG_QUEST_STATE_ACTIVE);
    if (quest == nullptr || trackButton == nullptr)
        return;
    quest->Tracked = !quest->Tracked;
    Update(0);
}

// Returns the first quest in active-list order that is tracked and not hidden, or null if there is
// none.
const CQuest* CQuestManager::GetTrackedQuest() const
{
    for (const CQuest* quest : lists[RPG_QUEST_STATE_ACTIVE])
        if (quest != nullptr && quest->Template != nullptr && quest->Tracked &&
            LineSteps::TemplateInt(quest, "Hidden") == 0)
            return quest;
    return nullptr;
}

void CQuestManager::RefreshTrackedQuests()
{
    LineSteps::CHeldGUI held(EngineApis().GetGUI());
    IQuestManagerWorld& world = QuestManagerWorld();
    // All entries are blanked first, so one that no quest fills this time keeps no old text.
    // Entries count from 1 here, while the slots passed to ShowQuestInfo below count from 0.
    for (int line = 1; line <= kTrackedEntries; ++line)
        world.SetQuestEntry(line, " ", " ", 0, -1);
    const QuestList& active = lists[RPG_QUEST_STATE_ACTIVE];
    if (active.empty())
    {
        world.ShowQuestTracker(world.HasSceneActor());
        return;
    }
    int shown = 0;
    for (std::size_t index = 0; index < active.size(); ++index)
    {
        // Filling stops once the entries are used up; without a scene actor none are filled.
        if (shown >= kTrackedEntries || !world.HasSceneActor())
            break;
        const CQuest* quest = active[index];
        if (quest == nullptr || !quest->Tracked || LineSteps::TemplateInt(quest, "Hidden") != 0)
            continue;
        // ShowQuestInfo gets the position in the active list, not the quest's id. If the first and
        // third quests are tracked and visible and the second is not, the calls are (0, 0) and (2,
        // 1), so skipped quests leave no gap.
        ShowQuestInfo(static_cast<int>(index), shown);
        ++shown;
    }
}

}
