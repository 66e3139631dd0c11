// The game's own face of the subway map's quests: the quest manager. The
// current quest is the active quest the quest log has selected; before the
// game has built its manager, or while no active quest is selected, no
// station stands out.

#include "game/flow/states/screens/SubwayEntranceScreen.h"

#include "game/rules/rpg/data/RPGQuestsTemplate.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManager.h"

namespace Ashgrave
{

namespace
{
namespace SubwayQuestsGameParts
{

/// The subway map's quests over the quest manager the game reaches now.
class CManagerSubwayQuests : public ISubwayQuests
{
public:
    SSubwayQuest GetCurrentQuest() override
    {
        SSubwayQuest current;
        CQuestManager* manager = QuestManager();
        const CQuest* quest =
            manager != nullptr ? manager->FindQuestById(manager->GetSelectedQuestId(), RPG_QUEST_STATE_ACTIVE) : nullptr;
        if (quest == nullptr)
            return current;
        current.current = true;
        current.location = quest->Location;
        current.hasTemplate = quest->Template != nullptr;
        if (current.hasTemplate)
            current.alias = quest->Template->GetPropertyValue("Alias");
        return current;
    }
};

}
}

template <>
ISubwayQuests& CFaceLookup<ISubwayQuests>::Own()
{
    static SubwayQuestsGameParts::CManagerSubwayQuests own;
    return own;
}

}
