// The doctrines window's three lists of rows, made from the game's doctrine
// settings: the doctrines offered at a level-up (in settings order), the
// doctrines found as loot and the skill-bonus doctrines (both ordered by
// their "DocId", from the first id of their list up to the first id that no
// setting carries). The rows belong to no character; the refresh for the
// selected member gives them their state afterwards. A slot button without
// a row is hidden: a blank button there would offer nothing to click.

#include "game/screens/character/CharacterGUI.h"

#include "game/base/EngineApis.h"
#include "game/screens/character/CharacterTexts.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Ashgrave
{

namespace
{

using TorvaneApi::IRpgSettingsDoctrine;

/// The window names of one list's rows, each followed by "_" and the row number.
struct SRowWindowNames
{
    const char* row;
    const char* image;
    const char* highlight;
    const char* rank;
};

const SRowWindowNames kLevelUpRowNames = {"DocLvl", "DocLvlImg", "DocLvlFlk", "DocLvlRank"};
const SRowWindowNames kLootRowNames = {"DocMisc", "DocMiscImg", "DocMiscFlk", "DocMiscRank"};
const SRowWindowNames kSkillRowNames = {"DocSkill", "DocSkillImg", "DocSkillFlk", "DocSkillRank"};

/// The first "DocId" of the loot and of the skill-bonus rows.
constexpr int kFirstLootId = 201;
constexpr int kFirstSkillId = 301;

/// A setting the window leaves out of every list.
bool IsHiddenDoctrine(IRpgSettingsDoctrine& setting) { return setting.GetPropertyValue("Scene") == "NONE"; }

/// Hides the slot buttons 1 .. `count` of a list; each row made shows its own again.
void HideRowButtons(const SRowWindowNames& names, std::size_t count, TorvaneApi::IGUIInterface* gui)
{
    for (std::size_t number = 1; number <= count; ++number)
        if (TorvaneApi::IGUIWindow* window = FindCharacterWindow(gui, names.row + ("_" + std::to_string(number))))
            window->Hide();
}

/// Makes row `number` of a list for the doctrine `name`, fills its windows and appends it.
void AppendDoctrineRow(std::vector<CDoctrineWindowRow>& rows, const SRowWindowNames& names, int number,
                       const std::string& name, IRpgSettingsDoctrine& setting, int code,
                       TorvaneApi::IGUIInterface* gui)
{
    const std::string suffix = "_" + std::to_string(number);
    CDoctrineWindowRow row;
    row.entryName = name;
    row.entryWindow = names.row + suffix;
    row.imageWindow = names.image + suffix;
    row.highlightWindow = names.highlight + suffix;
    row.rankWindow = names.rank + suffix;
    if (TorvaneApi::IGUIWindow* highlight = FindCharacterWindow(gui, row.highlightWindow))
        highlight->SetPropertyValue("Image", "set:Dedaro_Windows image:GreenSelection");
    if (TorvaneApi::IGUIWindow* rank = FindCharacterWindow(gui, row.rankWindow))
        rank->Hide();
    row.entryTooltip = DoctrineTooltipText(name, true);
    if (TorvaneApi::IGUIWindow* window = FindCharacterWindow(gui, row.entryWindow))
    {
        window->SetTooltipText(row.entryTooltip);
        window->Enable();
        window->Show();
    }
    if (TorvaneApi::IGUIWindow* icon = FindCharacterWindow(gui, row.imageWindow))
    {
        icon->SetPropertyValue("Image", setting.GetPropertyValue("Icon"));
        icon->Show();
    }
    row.entryCode = code;
    rows.push_back(std::move(row));
}

/// The rows of a list ordered by "DocId": the chosen (id, name) pairs, only
/// the first `limit` of them, fill rows for the ids `firstId`, `firstId` + 1,
/// ... up to the first id no pair fills.
void AppendRowsById(std::vector<CDoctrineWindowRow>& rows, const SRowWindowNames& names,
                    std::vector<std::pair<int, std::string>> pairs, std::size_t limit, int firstId,
                    TorvaneApi::IGUIInterface* gui)
{
    CRpgGameSettings& settings = RpgGame().GetTemplates().GetGameSettings();
    pairs.resize(std::min(pairs.size(), limit));
    int expected = firstId;
    // Ids may come in any order; each pass fills what it meets in turn.
    bool filled = true;
    while (filled)
    {
        filled = false;
        for (const std::pair<int, std::string>& pair : pairs)
        {
            if (pair.first != expected)
                continue;
            IRpgSettingsDoctrine* setting = settings.FindDoctrine(pair.second);
            if (setting == nullptr)
                continue;
            AppendDoctrineRow(rows, names, expected - firstId + 1, pair.second, *setting, expected, gui);
            ++expected;
            filled = true;
        }
    }
}

}

void CCharacterGUI::BuildDoctrinesWindow()
{
    CRpgGameSettings& settings = RpgGame().GetTemplates().GetGameSettings();
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);

    std::vector<std::string> levelUpNames;
    std::vector<std::pair<int, std::string>> lootPairs;
    std::vector<std::pair<int, std::string>> skillPairs;
    for (int index = 0; index < settings.GetDoctrineCount(); ++index)
    {
        IRpgSettingsDoctrine* setting = settings.GetDoctrine(static_cast<unsigned int>(index));
        if (setting == nullptr || IsHiddenDoctrine(*setting))
            continue;
        const std::string name = setting->GetPropertyValue("Name");
        const int id = setting->GetPropertyValueAsInt("DocId");
        // Only a doctrine's first rank has a loot or skill-bonus row; the
        // refresh shows the higher ranks the member learned on it.
        const bool firstRank = setting->GetPropertyValueAsInt("Doctrine_level") == 1;
        if (setting->GetPropertyValueAsInt("Use_at_levelup") == 1)
            levelUpNames.push_back(name);
        if (firstRank && setting->GetPropertyValueAsInt("Use_as_loot") == 1)
            lootPairs.emplace_back(id, name);
        if (firstRank && id != 0 && setting->GetPropertyValueAsInt("Use_as_skill_bonus") == 1)
            skillPairs.emplace_back(id, name);
    }

    HideRowButtons(kLevelUpRowNames, kMaxLevelUpRows, gui);
    HideRowButtons(kLootRowNames, kMaxLevelUpRows, gui);
    HideRowButtons(kSkillRowNames, kMaxSkillRows, gui);
    levelUpDoctrines.clear();
    const std::size_t levelUpCount = std::min(levelUpNames.size(), kMaxLevelUpRows);
    for (std::size_t index = 0; index < levelUpCount; ++index)
    {
        // A name the settings cannot find again leaves its row number unused.
        const int number = static_cast<int>(index) + 1;
        if (IRpgSettingsDoctrine* setting = settings.FindDoctrine(levelUpNames[index]))
            AppendDoctrineRow(levelUpDoctrines, kLevelUpRowNames, number, levelUpNames[index], *setting, number + 100,
                              gui);
    }
    lootDoctrines.clear();
    AppendRowsById(lootDoctrines, kLootRowNames, std::move(lootPairs), kMaxLevelUpRows, kFirstLootId, gui);
    skillDoctrines.clear();
    AppendRowsById(skillDoctrines, kSkillRowNames, std::move(skillPairs), kMaxSkillRows, kFirstSkillId, gui);
}

}
