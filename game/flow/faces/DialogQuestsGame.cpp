// The game's own face of the dialog window's quests: the game's quest
// manager. A line's "quest" term looks the quest up by name in one of the
// manager's lists, a chosen line lets the quests catch up at once, and a
// quest board's empty line takes one of the manager's board quests into
// the waiting list. Before the game has built its manager, no list holds a
// quest and the board offers none.

#include "game/screens/dialog/DialogQuests.h"

#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManager.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"

namespace Ashgrave
{

namespace
{
namespace DialogQuestsGameParts
{

/// The dialog's quests over the quest manager the game reaches now.
class CManagerDialogQuests : public IDialogQuests
{
public:
    bool HoldsQuest(EDialogQuestList list, const std::string& questName) override
    {
        CQuestManager* manager = QuestManager();
        return manager != nullptr && manager->FindQuest(questName, list) != nullptr;
    }

    bool IsWaiting(const CQuest* quest) override
    {
        // A board line remembers its quest by pointer, and the manager may
        // have deleted that quest since (an aborted quest goes): the pointer
        // is followed only while one of the lists still holds it, and a
        // deleted quest waits no more.
        CQuestManager* manager = QuestManager();
        if (manager == nullptr || quest == nullptr || !IsHeld(*manager, quest))
            return false;
        return manager->FindQuest(quest->GetName(), RPG_QUEST_STATE_WAITING) != nullptr;
    }

    void Update() override
    {
        if (CQuestManager* manager = QuestManager())
            manager->Update(0);
    }

    SDialogBoardOffer TakeRandomBoardQuest() override
    {
        CQuestManager* manager = QuestManager();
        CQuest* quest = manager != nullptr ? manager->PickRandomBoardQuest(RPG_QUEST_STATE_BOARD_READY) : nullptr;
        if (quest == nullptr || !manager->AddQuest(quest, RPG_QUEST_STATE_WAITING))
            return SDialogBoardOffer();
        quest->State = RPG_QUEST_STATE_WAITING;
        manager->RemoveQuest(quest->Id, RPG_QUEST_STATE_BOARD_READY, false);
        SDialogBoardOffer offer;
        offer.quest = quest;
        if (quest->Template != nullptr)
        {
            offer.alias = quest->Template->GetPropertyValue("Alias");
            offer.boardDialog = quest->Template->GetPropertyValue("Board_id");
        }
        return offer;
    }

private:
    /// Whether one of the manager's lists holds that very quest.
    static bool IsHeld(const CQuestManager& manager, const CQuest* quest)
    {
        for (int list = 0; list < CQuestManager::kListCount; ++list)
            for (int index = 0; index < manager.GetQuestCount(list); ++index)
                if (manager.GetQuest(index, list) == quest)
                    return true;
        return false;
    }
};

}
}

template <>
IDialogQuests& CFaceLookup<IDialogQuests>::Own()
{
    static DialogQuestsGameParts::CManagerDialogQuests own;
    return own;
}

}
