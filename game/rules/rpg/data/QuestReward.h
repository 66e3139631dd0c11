#ifndef ASHGRAVE_QUESTREWARD_H
#define ASHGRAVE_QUESTREWARD_H

// One reward of a quest: a type the quest system gives its meaning, an
// identifier text and an amount. The quest template file writes one as
// "<type>,<id>,<amount>".

#include <Core/Base.h>

#include <memory>
#include <string>

namespace Ashgrave
{

/// One quest reward: "Reward_type", "Reward_id" and "Reward_ammount".
class CQuestReward : public Core::CBase
{
public:
    CQuestReward();
    ~CQuestReward() override;

    /// The class's properties: "Reward_type", "Reward_id" and "Reward_ammount".
    static const Core::CPropertyTable& ClassProperties();
    /// The reward as the template file writes it ("2,Ammo crate,5"); empty
    /// when it is longer than an entry may be (the caller warns).
    std::string ToEntry();
    /// A reward from a file's entry: the type before the first comma, the id
    /// up to the second, the amount from the rest; null without two commas.
    static std::unique_ptr<CQuestReward> FromEntry(const std::string& entry);

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
