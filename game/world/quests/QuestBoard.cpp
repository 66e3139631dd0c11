// The quest board: the scene's quests of "Board" templates wait as
// candidates until they are placed on the board, easiest first, from where
// the dialog window lets the player take one. The game's start places a
// few, the board NPC tops the board up, and quests that end may add one.

#include "game/world/quests/QuestManager.h"

#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestWorld.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"

#include <algorithm>
#include <vector>

namespace Ashgrave
{

// Named, not anonymous: the build compiles several sources as one.
namespace BoardPlacing
{

/// What the HUD's log and notice say when a quest comes onto the board.
const char* const kNewBoardQuest = "New board quest available";
/// Suggested levels above this are never placed.
const int kHighestSuggestedLevel = 1000;

/// The candidates of the lowest suggested level (levels of 1 or less count
/// as 1); candidates without template, and levels above the highest, are left out.
std::vector<CQuest*> EasiestCandidates(const std::vector<CQuest*>& candidates)
{
    std::vector<CQuest*> easiest;
    int lowest = kHighestSuggestedLevel + 1;
    for (CQuest* quest : candidates)
    {
        if (quest == nullptr || quest->Template == nullptr)
            continue;
        const int level = std::max(1, quest->Template->GetPropertyValueAsInt("Suggested_level"));
        if (level > kHighestSuggestedLevel || level > lowest)
            continue;
        if (level < lowest)
        {
            lowest = level;
            easiest.clear();
        }
        easiest.push_back(quest);
    }
    return easiest;
}

}

void CQuestManager::FillQuestBoard(bool onlyInitial)
{
    const int candidates = GetQuestCount(RPG_QUEST_STATE_BOARD);
    const int onBoard = GetQuestCount(RPG_QUEST_STATE_BOARD_READY);
    // Once a candidate has left the list since the scene built it (placed, or a
    // loaded game's board restored), the game's start leaves the board as it is.
    if (onlyInitial && candidates != boardSizeAtSceneStart)
        return;
    int count = std::min(RpgGame().GetRandom().Below(3) + 1, candidates);
    if (onlyInitial)
        count = std::min(count, kBoardFillTarget - onBoard);
    else
        count = kBoardFillTarget - onBoard;
    for (int placed = 0; placed < count; ++placed)
        PlaceBoardQuest();
}

void CQuestManager::PlaceBoardQuest()
{
    const QuestList& candidates = lists[RPG_QUEST_STATE_BOARD];
    if (candidates.empty() || GetQuestCount(RPG_QUEST_STATE_BOARD_READY) >= kBoardCapacity)
        return;
    const std::vector<CQuest*> easiest = BoardPlacing::EasiestCandidates(candidates);
    if (easiest.empty())
        return;
    CQuest* quest = easiest[static_cast<std::size_t>(RpgGame().GetRandom().Below(static_cast<int>(easiest.size())))];
    if (!AddQuest(quest, RPG_QUEST_STATE_BOARD_READY))
        return;
    quest->State = RPG_QUEST_STATE_BOARD_READY;
    RemoveQuest(quest->Id, RPG_QUEST_STATE_BOARD, false);
    IQuestWorld& world = QuestWorld();
    world.PostLogText(BoardPlacing::kNewBoardQuest, 0);
    world.PostNotice(BoardPlacing::kNewBoardQuest);
}

CQuest* CQuestManager::PickRandomBoardQuest(int list)
{
    if (list != RPG_QUEST_STATE_BOARD && list != RPG_QUEST_STATE_BOARD_READY)
        return nullptr;
    const QuestList& quests = lists[list];
    if (quests.empty())
        return nullptr;
    return quests[static_cast<std::size_t>(RpgGame().GetRandom().Below(static_cast<int>(quests.size())))];
}

}
