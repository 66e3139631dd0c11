#ifndef ASHGRAVE_SKILLMODIFIERSTAT_H
#define ASHGRAVE_SKILLMODIFIERSTAT_H

#include <Core/Base.h>

namespace Ashgrave
{

/// One modifier entry of a skill, stat or game action: a stat (or skill)
/// number and name, and the value it adds.
class CSkillModifier_Stat : public Core::CBase
{
public:
    CSkillModifier_Stat();
    ~CSkillModifier_Stat() override;

    /// The class's properties: "Stat_id", "Stat_name", "Modifier_value".
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
