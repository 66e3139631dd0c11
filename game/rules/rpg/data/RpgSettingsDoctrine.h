#ifndef ASHGRAVE_RPGSETTINGSDOCTRINE_H
#define ASHGRAVE_RPGSETTINGSDOCTRINE_H

#include "game/rules/rpg/data/NameList.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>

namespace Ashgrave
{

/// One level of a doctrine: its values and its "Effects", "Prerequisites"
/// and "Conditions" text lists.
class CRpgSettingsDoctrine : public TorvaneApi::IRpgSettingsDoctrine
{
public:
    CRpgSettingsDoctrine();
    ~CRpgSettingsDoctrine() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();

    /// Removes every effect.
    void ClearEffects() override { effects.Clear(); }
    /// The number of effects.
    int GetEffectCount() const override { return effects.Count(); }
    /// The effect at that position; the empty text at or past the count.
    std::string GetEffect(unsigned int index) const override { return effects.Get(index); }
    /// Appends the effect unless an equal one is there; true when appended.
    bool AddEffect(std::string text) override { return effects.Add(text); }
    /// Removes every prerequisite.
    void ClearPrerequisites() override { prerequisites.Clear(); }
    /// The number of prerequisites.
    int GetPrerequisiteCount() const override { return prerequisites.Count(); }
    /// The prerequisite at that position; the empty text at or past the count.
    std::string GetPrerequisite(unsigned int index) const override { return prerequisites.Get(index); }
    /// Appends the prerequisite unless an equal one is there; true when appended.
    bool AddPrerequisite(std::string text) override { return prerequisites.Add(text); }
    /// Removes every activation condition.
    void ClearConditions() override { conditions.Clear(); }
    /// The number of activation conditions.
    int GetConditionCount() const override { return conditions.Count(); }
    /// The condition at that position; the empty text at or past the count.
    std::string GetCondition(unsigned int index) const override { return conditions.Get(index); }
    /// Appends the condition unless an equal one is there; true when appended.
    bool AddCondition(std::string text) override { return conditions.Add(text); }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    CNameList effects;        ///< "Effects"
    CNameList prerequisites;  ///< "Prerequisites"
    CNameList conditions;     ///< "Conditions"
};

}

#endif
