/*
 * Notices enter at the back of a deque and leave from its front, handed on with std::move both
 * ways.
 */
#include "game/world/quests/QuestRewardQueue.h"

#include <utility>

namespace Ashgrave
{

void CQuestRewardQueue::Add(CQuestManager::SQuestRewardNotice notice) { waiting.push_back(std::move(notice)); }

bool CQuestRewardQueue::TakeNext(CQuestManager::SQuestRewardNotice& notice)
{
    if (waiting.empty())
        return false;
    notice = std::move(waiting.front());
    waiting.pop_front();
    return true;
}

}
