// The game's own face of the world map window's quest: the quest manager.
// The current quest is the active quest of the quest log's selected line
// (the manager's marked quest, which the selection sets before it asks the
// map to highlight the quest's scene), named by its template's "Alias" and
// described as the manager describes it for the world map; before the game
// has built its manager, or while no active quest with a template is
// selected, there is none and the button hides.

#include "game/screens/windows/WorldMapWindow.h"

#include "game/rules/rpg/data/RPGQuestsTemplate.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManager.h"

namespace Ashgrave
{

namespace
{
namespace WorldMapQuestGameParts
{

/// The world map's quest over the quest manager the game reaches now.
class CManagerWorldMapQuest : public IWorldMapQuest
{
public:
    bool GetSelectedQuest(std::string& alias, std::string& description) override
    {
        CQuestManager* manager = QuestManager();
        if (manager == nullptr)
            return false;
        // Found among the active quests by identity alone: a mark left
        // behind by a quest gone is never followed.
        const CQuest* marked = manager->GetMarkedQuest();
        const CQuest* quest = nullptr;
        for (int index = 0; index < manager->GetQuestCount(RPG_QUEST_STATE_ACTIVE) && quest == nullptr; ++index)
            if (manager->GetQuest(index, RPG_QUEST_STATE_ACTIVE) == marked)
                quest = marked;
        if (quest == nullptr || quest->Template == nullptr)
            return false;
        alias = quest->Template->GetPropertyValue("Alias");
        description = manager->GetQuestInfoAsText(quest);
        return true;
    }
};

}
}

template <>
IWorldMapQuest& CFaceLookup<IWorldMapQuest>::Own()
{
    static WorldMapQuestGameParts::CManagerWorldMapQuest own;
    return own;
}

}
