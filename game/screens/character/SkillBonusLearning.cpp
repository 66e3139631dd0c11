// Clicks on skill bonuses: on the skills page's five slots and on the rows
// of the doctrines window. A doctrine the selected member already learned
// opens its pane; one it can learn now is not learned at once but stored as
// the member's pending action and asked about ("Learn skill bonus?"), so
// that the player's yes to the confirmation learns it.

#include "game/screens/character/CharacterGUI.h"

#include "game/world/inventory/ConfirmAction.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/inventory/UnitInventory.h"
#include "game/rules/rpg/Doctrine.h"
#include "game/rules/rpg/DoctrineAlias.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/party/TeammateUnit.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ashgrave
{

namespace
{

/// The pending action that learns the doctrine it names once confirmed.
const std::int32_t PA_LEARN_DOCTRINE = 5;
/// The window ids of skill-bonus slots 1 and 5.
const int kFirstSlotId = 1070;
const int kLastSlotId = 1074;

/// Stores the learning of `name` (shown as `shownName` in the result) as the
/// member's pending action, over any earlier unanswered one, and asks the
/// player. Only party units keep pending actions.
void AskToLearn(CBaseUnit& member, const std::string& shownName, const std::string& name)
{
    auto* teammate = dynamic_cast<CTeammateUnit*>(&member);
    if (teammate == nullptr)
        return;
    CPendingAction& pending = teammate->Inventory.pending;
    pending.code = PA_LEARN_DOCTRINE;
    pending.text = shownName;
    pending.name = name;
    ShowConfirmAction("Learn skill bonus?");
}

/// The row's learned doctrine when it still is one of the member's: a row
/// refreshed for another member, or before a doctrine was forgotten, must
/// not hand out a doctrine the member does not hold. Null otherwise.
CDoctrine* HeldRowDoctrine(const CDoctrineWindowRow& row, const CUnitRpgManager& record)
{
    if (row.learnedDoctrine == nullptr)
        return nullptr;
    const auto held = std::find_if(record.doctrines.begin(), record.doctrines.end(),
                                   [&row](const std::unique_ptr<CDoctrine>& doctrine) {
                                       return doctrine.get() == row.learnedDoctrine;
                                   });
    return held != record.doctrines.end() ? row.learnedDoctrine : nullptr;
}

}

void CCharacterGUI::OnSkillBonusClicked(int id)
{
    if (id < kFirstSlotId || id > kLastSlotId)
        return;
    // Before the first refresh of the slots there is nothing to click on.
    const std::size_t slot = static_cast<std::size_t>(id - kFirstSlotId);
    if (slot >= skillBonusSlots.size())
        return;
    const std::string alias = skillBonusSlots[slot].first;
    const std::int32_t level = skillBonusSlots[slot].second;
    if (alias.empty() || alias == "N/A")
        return;
    TorvaneApi::IRpgSettingsDoctrine* setting =
        RpgGame().GetTemplates().GetGameSettings().FindDoctrineByAlias(alias, level);
    if (setting == nullptr)
        return;
    const std::string name = setting->GetPropertyValue("Name");
    CBaseUnit* member = GetPartyList().GetSelected();
    if (member == nullptr)
        return;
    CUnitRpgManager& record = member->GetRpgRecord();
    if (CDoctrine* learned = record.FindDoctrineByName(name))
    {
        ShowDoctrineDetails(learned);
        return;
    }
    int cost = 0;
    if (record.MeetsDoctrinePrerequisites(name, cost) && record.researchPoints != 0)
        AskToLearn(*member, alias, name);
}

void CCharacterGUI::OnDoctrineEntryClicked(int id)
{
    CBaseUnit* member = GetPartyList().GetSelected();
    if (member == nullptr || id >= 400)
        return;
    CUnitRpgManager& record = member->GetRpgRecord();
    if (id < 300)
    {
        // The level-up and loot rows only show what was learned.
        for (const CDoctrineWindowRow& row : id < 200 ? levelUpDoctrines : lootDoctrines)
            if (row.entryCode == id)
                if (CDoctrine* learned = HeldRowDoctrine(row, record))
                {
                    ShowDoctrineDetails(learned);
                    return;
                }
        return;
    }
    const auto row = std::find_if(skillDoctrines.begin(), skillDoctrines.end(),
                                  [id](const CDoctrineWindowRow& candidate) { return candidate.entryCode == id; });
    if (row == skillDoctrines.end())
        return;
    if (CDoctrine* learned = HeldRowDoctrine(*row, record))
    {
        ShowDoctrineDetails(learned);
        return;
    }
    // The doctrines window asks without looking at the research points:
    // the prerequisites name any the doctrine costs.
    int cost = 0;
    if (record.MeetsDoctrinePrerequisites(row->entryName, cost))
        AskToLearn(*member, GetDoctrineAlias(row->entryName), row->entryName);
}

}
