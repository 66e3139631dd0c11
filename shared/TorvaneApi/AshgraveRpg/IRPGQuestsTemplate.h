#ifndef TORVANEAPI_ASHGRAVERPG_IRPGQUESTSTEMPLATE_H
#define TORVANEAPI_ASHGRAVERPG_IRPGQUESTSTEMPLATE_H

// A quest template: a quest's conditions, events and rewards.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

#include <string>

namespace TorvaneApi
{

/// A quest template: a quest's conditions, events and rewards. The
/// conditions and events are texts in the quest system's own notation; each
/// list holds a text at most once.
class IRPGQuestsTemplate : public Core::CBase
{
public:
    ~IRPGQuestsTemplate() override {}

    /// Deletes every reward.
    virtual void ClearRewards() = 0;
    /// Appends a reward of the type, identifier and amount.
    virtual void AddReward(int type, std::string id, int amount) = 0;
    /// The number of rewards.
    virtual int GetRewardsCount() = 0;
    /// The "Reward_type" of the reward at the index (below the count).
    virtual int GetRewardType(unsigned int index) = 0;
    /// A copy of the "Reward_id" of the reward at the index (below the count).
    virtual std::string GetRewardId(unsigned int index) = 0;
    /// The "Reward_ammount" of the reward at the index (below the count).
    virtual int GetRewardAmount(unsigned int index) = 0;

    /// Empties the finish conditions.
    virtual void ClearFinishConditions() = 0;
    /// The number of finish conditions.
    virtual int GetFinishConditionsCount() = 0;
    /// A copy of the text at the index (below the count).
    virtual std::string GetFinishCondition(unsigned int index) = 0;
    /// Appends the text unless an equal one is there; true when appended.
    virtual bool AddFinishCondition(std::string text) = 0;

    /// Empties the activators.
    virtual void ClearActivators() = 0;
    /// The number of activators.
    virtual int GetActivatorsCount() = 0;
    /// A copy of the text at the index (below the count).
    virtual std::string GetActivator(unsigned int index) = 0;
    /// True when an equal text is in the list.
    virtual bool HasActivator(std::string text) = 0;
    /// Appends the text unless an equal one is there; true when appended.
    virtual bool AddActivator(std::string text) = 0;

    /// Empties the fail conditions.
    virtual void ClearFailConditions() = 0;
    /// The number of fail conditions.
    virtual int GetFailConditionsCount() = 0;
    /// A copy of the text at the index (below the count).
    virtual std::string GetFailCondition(unsigned int index) = 0;
    /// True when an equal text is in the list.
    virtual bool HasFailCondition(std::string text) = 0;
    /// Appends the text unless an equal one is there; true when appended.
    virtual bool AddFailCondition(std::string text) = 0;

    /// Empties the post-quest events.
    virtual void ClearPostQuestEvents() = 0;
    /// The number of post-quest events.
    virtual int GetPostQuestEventsCount() = 0;
    /// A copy of the text at the index (below the count).
    virtual std::string GetPostQuestEvent(unsigned int index) = 0;
    /// True when an equal text is in the list.
    virtual bool HasPostQuestEvent(std::string text) = 0;
    /// Appends the text unless an equal one is there; true when appended.
    virtual bool AddPostQuestEvent(std::string text) = 0;

    /// Empties the start-quest events.
    virtual void ClearStartQuestEvents() = 0;
    /// The number of start-quest events.
    virtual int GetStartQuestEventsCount() = 0;
    /// A copy of the text at the index (below the count).
    virtual std::string GetStartQuestEvent(unsigned int index) = 0;
    /// True when an equal text is in the list.
    virtual bool HasStartQuestEvent(std::string text) = 0;
    /// Appends the text unless an equal one is there; true when appended.
    virtual bool AddStartQuestEvent(std::string text) = 0;

    /// Empties the abort-quest events.
    virtual void ClearAbortQuestEvents() = 0;
    /// The number of abort-quest events.
    virtual int GetAbortQuestEventsCount() = 0;
    /// A copy of the text at the index (below the count).
    virtual std::string GetAbortQuestEvent(unsigned int index) = 0;
    /// True when an equal text is in the list.
    virtual bool HasAbortQuestEvent(std::string text) = 0;
    /// Appends the text unless an equal one is there; true when appended.
    virtual bool AddAbortQuestEvent(std::string text) = 0;
};

}

#endif
