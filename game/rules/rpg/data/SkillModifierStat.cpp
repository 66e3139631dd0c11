/*
 * Declares the three properties of a modifier entry. CRpgSettingsModifierList sets and reads them
 * by these exact names, so renaming a row here means changing the strings in its Add and Get too.
 */
#include "game/rules/rpg/data/SkillModifierStat.h"

#include "game/rules/rpg/data/RecordRows.h"

namespace Ashgrave
{

CSkillModifier_Stat::CSkillModifier_Stat() = default;
CSkillModifier_Stat::~CSkillModifier_Stat() = default;

const Core::CPropertyTable& CSkillModifier_Stat::ClassProperties()
{
    static const Core::CPropertyTable table = RecordTable<CSkillModifier_Stat>(
        "CSkillModifier_Stat", ".\\SkillModifierStat.cpp",
        {{"Stat_id", Core::CPT_INT, "0", "The id of the stat"},
         {"Stat_name", Core::CPT_STRING, "", "The name of the stat"},
         {"Modifier_value", Core::CPT_INT, "0", "Modfier value(percent)"}});
    return table;
}

}
