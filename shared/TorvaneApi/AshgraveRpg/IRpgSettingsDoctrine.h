#ifndef TORVANEAPI_ASHGRAVERPG_IRPGSETTINGSDOCTRINE_H
#define TORVANEAPI_ASHGRAVERPG_IRPGSETTINGSDOCTRINE_H

// One level of a doctrine: its values, and its effects, prerequisites and
// activation conditions as text lists. A doctrine can be handled as an item
// (a doctrine manual), so it is an item template too.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <TorvaneApi/AshgraveRpg/IRPGItemsTemplate.h>

#include <string>

namespace TorvaneApi
{

/// One level of a doctrine.
class IRpgSettingsDoctrine : public IRPGItemsTemplate
{
public:
    ~IRpgSettingsDoctrine() override {}

    /// Removes every effect.
    virtual void ClearEffects() = 0;
    /// The number of effects.
    virtual int GetEffectCount() const = 0;
    /// The effect at that position; the empty text at or past the count.
    virtual std::string GetEffect(unsigned int index) const = 0;
    /// Appends the effect unless an equal one is there; true when appended.
    virtual bool AddEffect(std::string text) = 0;
    /// Removes every prerequisite.
    virtual void ClearPrerequisites() = 0;
    /// The number of prerequisites.
    virtual int GetPrerequisiteCount() const = 0;
    /// The prerequisite at that position; the empty text at or past the count.
    virtual std::string GetPrerequisite(unsigned int index) const = 0;
    /// Appends the prerequisite unless an equal one is there; true when appended.
    virtual bool AddPrerequisite(std::string text) = 0;
    /// Removes every activation condition.
    virtual void ClearConditions() = 0;
    /// The number of activation conditions.
    virtual int GetConditionCount() const = 0;
    /// The condition at that position; the empty text at or past the count.
    virtual std::string GetCondition(unsigned int index) const = 0;
    /// Appends the condition unless an equal one is there; true when appended.
    virtual bool AddCondition(std::string text) = 0;
};

}

#endif
