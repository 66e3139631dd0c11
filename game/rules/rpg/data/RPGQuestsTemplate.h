#ifndef ASHGRAVE_RPGQUESTSTEMPLATE_H
#define ASHGRAVE_RPGQUESTSTEMPLATE_H

#include "game/rules/rpg/data/NameList.h"
#include "game/rules/rpg/data/QuestReward.h"
#include "game/rules/rpg/data/RecordFile.h"

#include <TorvaneApi/AshgraveRpg/IRPGQuestsTemplate.h>

#include <memory>
#include <vector>

namespace Ashgrave
{

/// A quest template: texts, related scenes, locations and NPCs, place among
/// other quests, flags, level requirements, rewards, the conditions that
/// activate, finish and fail the quest and the events run at its start,
/// end and abort.
class CRPGQuestsTemplate : public TorvaneApi::IRPGQuestsTemplate
{
public:
    CRPGQuestsTemplate();
    ~CRPGQuestsTemplate() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();
    /// The list-valued keys of the class's template file ("Rewards" and the six text lists).
    static std::vector<SRecordListKey<CRPGQuestsTemplate>> ListKeys();

    /// Deletes every reward.
    void ClearRewards() override { rewards.clear(); }
    /// Appends a reward; equal rewards may stand more than once.
    void AddReward(int type, std::string id, int amount) override;
    /// The number of rewards.
    int GetRewardsCount() override { return static_cast<int>(rewards.size()); }
    /// The reward's "Reward_type"; 0 at or past the count.
    int GetRewardType(unsigned int index) override;
    /// A copy of the reward's "Reward_id"; the empty text at or past the count.
    std::string GetRewardId(unsigned int index) override;
    /// The reward's "Reward_ammount"; 0 at or past the count.
    int GetRewardAmount(unsigned int index) override;

    /// Empties the finish conditions.
    void ClearFinishConditions() override { finishConditions.Clear(); }
    /// The number of finish conditions.
    int GetFinishConditionsCount() override { return finishConditions.Count(); }
    /// A copy of the text at the index; the empty text at or past the count.
    std::string GetFinishCondition(unsigned int index) override { return finishConditions.Get(index); }
    /// True when an equal text is in the list.
    bool HasFinishCondition(const std::string& text) const { return finishConditions.Has(text); }
    /// Appends the text unless an equal one is there; true when appended.
    bool AddFinishCondition(std::string text) override { return finishConditions.Add(text); }

    /// Empties the activators.
    void ClearActivators() override { activators.Clear(); }
    /// The number of activators.
    int GetActivatorsCount() override { return activators.Count(); }
    /// A copy of the text at the index; the empty text at or past the count.
    std::string GetActivator(unsigned int index) override { return activators.Get(index); }
    /// True when an equal text is in the list.
    bool HasActivator(std::string text) override { return activators.Has(text); }
    /// Appends the text unless an equal one is there; true when appended.
    bool AddActivator(std::string text) override { return activators.Add(text); }

    /// Empties the fail conditions.
    void ClearFailConditions() override { failConditions.Clear(); }
    /// The number of fail conditions.
    int GetFailConditionsCount() override { return failConditions.Count(); }
    /// A copy of the text at the index; the empty text at or past the count.
    std::string GetFailCondition(unsigned int index) override { return failConditions.Get(index); }
    /// True when an equal text is in the list.
    bool HasFailCondition(std::string text) override { return failConditions.Has(text); }
    /// Appends the text unless an equal one is there; true when appended.
    bool AddFailCondition(std::string text) override { return failConditions.Add(text); }

    /// Empties the post-quest events.
    void ClearPostQuestEvents() override { postQuestEvents.Clear(); }
    /// The number of post-quest events.
    int GetPostQuestEventsCount() override { return postQuestEvents.Count(); }
    /// A copy of the text at the index; the empty text at or past the count.
    std::string GetPostQuestEvent(unsigned int index) override { return postQuestEvents.Get(index); }
    /// True when an equal text is in the list.
    bool HasPostQuestEvent(std::string text) override { return postQuestEvents.Has(text); }
    /// Appends the text unless an equal one is there; true when appended.
    bool AddPostQuestEvent(std::string text) override { return postQuestEvents.Add(text); }

    /// Empties the start-quest events.
    void ClearStartQuestEvents() override { startQuestEvents.Clear(); }
    /// The number of start-quest events.
    int GetStartQuestEventsCount() override { return startQuestEvents.Count(); }
    /// A copy of the text at the index; the empty text at or past the count.
    std::string GetStartQuestEvent(unsigned int index) override { return startQuestEvents.Get(index); }
    /// True when an equal text is in the list.
    bool HasStartQuestEvent(std::string text) override { return startQuestEvents.Has(text); }
    /// Appends the text unless an equal one is there; true when appended.
    bool AddStartQuestEvent(std::string text) override { return startQuestEvents.Add(text); }

    /// Empties the abort-quest events.
    void ClearAbortQuestEvents() override { abortQuestEvents.Clear(); }
    /// The number of abort-quest events.
    int GetAbortQuestEventsCount() override { return abortQuestEvents.Count(); }
    /// A copy of the text at the index; the empty text at or past the count.
    std::string GetAbortQuestEvent(unsigned int index) override { return abortQuestEvents.Get(index); }
    /// True when an equal text is in the list.
    bool HasAbortQuestEvent(std::string text) override { return abortQuestEvents.Has(text); }
    /// Appends the text unless an equal one is there; true when appended.
    bool AddAbortQuestEvent(std::string text) override { return abortQuestEvents.Add(text); }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// Appends the reward of a file's entry ("<type>,<id>,<amount>"); an
    /// entry without two commas adds nothing.
    void AddRewardEntry(const std::string& entry);
    /// The rewards as the file writes them; one too long for the file is
    /// left out with a Warning.
    std::vector<std::string> RewardEntries();
    /// The reward at the index; null at or past the count.
    CQuestReward* Reward(unsigned int index) const;

    std::vector<std::unique_ptr<CQuestReward>> rewards;
    CNameList finishConditions;
    CNameList activators;
    CNameList failConditions;
    CNameList postQuestEvents;
    CNameList startQuestEvents;
    CNameList abortQuestEvents;
};

}

#endif
