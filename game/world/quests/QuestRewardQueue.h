#ifndef ASHGRAVE_QUESTS_QUESTREWARDQUEUE_H
#define ASHGRAVE_QUESTS_QUESTREWARDQUEUE_H

// The reward notices of finished quests that wait for the quest reward
// window, which shows one at a time: a quest finished while a notice is on
// screen queues its own, and closing the window shows the oldest waiting
// one. The game keeps one queue for its whole life (the game manager's);
// the quest manager adds to it and the running game's screen takes from it.
// A test hands a queue of its own with CHandedFace.

#include "game/base/FaceLookup.h"
#include "game/world/quests/QuestManager.h"

#include <cstddef>
#include <deque>

namespace Ashgrave
{

/// The quest reward notices waiting to be shown, oldest first.
class CQuestRewardQueue
{
public:
    /// The notice waits behind those queued before it.
    void Add(CQuestManager::SQuestRewardNotice notice);
    /// Takes the oldest waiting notice out into `notice`; false (and `notice`
    /// untouched) when none waits.
    bool TakeNext(CQuestManager::SQuestRewardNotice& notice);
    /// How many notices wait.
    std::size_t GetCount() const { return waiting.size(); }
    /// Every waiting notice goes.
    void Clear() { waiting.clear(); }

private:
    std::deque<CQuestManager::SQuestRewardNotice> waiting;   ///< oldest first
};

template <>
CQuestRewardQueue& CFaceLookup<CQuestRewardQueue>::Own();

/// The game's queue of quest reward notices.
inline CQuestRewardQueue& QuestRewardQueue() { return CFaceLookup<CQuestRewardQueue>::Get(); }

}

#endif
