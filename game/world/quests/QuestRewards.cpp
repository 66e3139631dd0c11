// The rewards a finished quest gives, and the doctrine names they use.

#include "game/world/quests/Quest.h"

#include "game/world/quests/QuestWorld.h"
#include "game/rules/rpg/DoctrineAlias.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/RPGBaseLevel.h"
#include "game/rules/rpg/RPGSkill.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/rules/rpg/data/RpgNames.h"

#include <vector>

namespace Ashgrave
{

namespace
{

/// The HUD's message kind of a received reward.
const int REWARD_MESSAGE_KIND = 16;
/// The item "Type" whose reward amount is the quality of one item.
const int ITEM_TYPE_WITH_QUALITY = 1;

/// The item template's "Alias"; the name itself when there is no such template or its alias is empty.
std::string ItemAlias(const std::string& name)
{
    CRPGItemsTemplate* item = RpgGame().GetTemplates().FindItemsTemplate(name);
    const std::string alias = item != nullptr ? item->GetPropertyValue("Alias") : std::string();
    return alias.empty() ? name : alias;
}

void ShowRewardMessage(const std::string& text)
{
    RpgGame().GetRpgWorld().ShowEventMessage(REWARD_MESSAGE_KIND, text);
}

/// The doctrine level of a level name: "Basic" 1 .. "Legacy" 4; 0 for any other name.
int DoctrineLevelFromName(const std::string& name)
{
    // The order sets the level, since a match returns its index plus one: "Advanced" at index 2
    // gives 3. Names must match exactly, case included, and the loop's bound of 4 has to follow
    // the length of this table.
    static const char* const LEVELS[] = {"Basic", "Intermediate", "Advanced", "Legacy"};
    for (int level = 0; level < 4; ++level)
        if (name == LEVELS[level])
            return level + 1;
    return 0;
}

}

// Walks the template's rewards in order and applies each one at once, so those already given stay
// given if a later one ends the walk. Without a player unit the loop still runs: cases that change
// the record or hand over an item check for it themselves, while the teammate reward is passed on
// regardless.
void CQuest::GiveRewards()
{
    if (Template == nullptr)
        return;
    IQuestWorld& world = QuestWorld();
    IRpgUnit* player = RpgGame().GetRpgWorld().GetPlayerUnit();
    CUnitRpgManager* record = player != nullptr ? &player->GetRpgRecord() : nullptr;
    // Read once before the loop, so a reward that raises the character's level does not change how
    // later rewards of the same quest scale. Without a record the factor is 1.
    const int level = record != nullptr ? record->characterLevel : 1;
    const bool atPlayerLevel = TemplateInt("At_player_level") != 0;

    const int count = Template->GetRewardsCount();
    for (int index = 0; index < count; ++index)
    {
        const auto entry = static_cast<unsigned int>(index);
        const int kind = Template->GetRewardType(entry);
        const std::string name = Template->GetRewardId(entry);
        const int amount = Template->GetRewardAmount(entry);
        // With "At_player_level" set, an amount of 50 at level 4 becomes 200. Serum, attributes
        // and skills use this value; items, teammates and random weapons take the plain amount.
        const int scaled = atPlayerLevel ? amount * level : amount;
        switch (kind)
        {
        case QUEST_REWARD_SERUM:
            if (record != nullptr)
                record->serum += static_cast<float>(scaled);
            break;
        case QUEST_REWARD_ITEM:
        {
            CRPGTemplateManager& templates = RpgGame().GetTemplates();
            Core::CPropertiesCollection* item = templates.FindItemsTemplate(name);
            if (item == nullptr)
                item = templates.GetGameSettings().FindDoctrine(name);
            // A reward naming nothing the game knows ends the rewards.
            if (item == nullptr)
                return;
            const bool withQuality = item->GetPropertyValueAsInt("Type") == ITEM_TYPE_WITH_QUALITY;
            // The amount means two things: 30 for an item of type 1 gives one item of quality 30,
            // while 3 for another type gives three items of quality 0.
            const int items = withQuality ? 1 : amount;
            const int quality = withQuality ? amount : 0;
            ShowRewardMessage("Received " + std::to_string(items) + " " + ItemAlias(name) + " as quest reward");
            if (player != nullptr)
                for (int made = 0; made < items; ++made)
                    world.GivePlayerItem(name, quality);
            break;
        }
        case QUEST_REWARD_DOCTRINE:
            if (record != nullptr)
                record->LearnDoctrine(name, false);
            break;
        case QUEST_REWARD_PRIMARY_ATTRIBUTE:
        {
            // A primary attribute grows through experience, whereas a secondary one below has its
            // base value raised directly. In both, a name that yields no attribute skips the
            // reward and the loop goes on.
            CRPGBaseLevel* attribute = record != nullptr ? record->GetPrimaryAttribute(AttributeKindFromName(name))
                                                         : nullptr;
            if (attribute != nullptr)
                attribute->AddExperience(static_cast<float>(scaled), true);
            break;
        }
        case QUEST_REWARD_SECONDARY_ATTRIBUTE:
        {
            CRPGAttribute* attribute =
                record != nullptr ? record->GetSecondaryAttribute(AttributeKindFromName(name)) : nullptr;
            if (attribute != nullptr)
                attribute->SetBase(attribute->base + static_cast<float>(scaled));
            break;
        }
        case QUEST_REWARD_SKILL:
        {
            CRPGSkill* skill = record != nullptr ? record->GetSkill(SkillKindFromName(name)) : nullptr;
            if (skill != nullptr)
                skill->AddExperience(static_cast<float>(scaled));
            break;
        }
        case QUEST_REWARD_TEAMMATE:
            GiveTeammateReward(name, amount);
            break;
        case QUEST_REWARD_DOCTRINE_ITEM:
            // The message depends on the item having been given, so a refused item is not
            // announced.
            if (player != nullptr && world.GivePlayerItem(name, 0))
                ShowRewardMessage("Received " + GetDoctrineAlias(name) + " as quest reward");
            break;
        case QUEST_REWARD_DOCTRINE_ITEM_RANDOM:
            if (player != nullptr)
            {
                // The reward's id is a level name here, not a doctrine's name. An empty result
                // means no doctrine qualified, and nothing is given.
                const std::string doctrine = PickRandomLootDoctrine(name);
                if (!doctrine.empty())
                    world.GivePlayerItem(doctrine, 0);
            }
            break;
        case QUEST_REWARD_WEAPON_RANDOM:
            if (player != nullptr)
            {
                const std::string weapon = world.PickRandomWeaponName(name);
                // The amount goes in as the quality of the single weapon, unscaled by the player's
                // level.
                if (!weapon.empty() && world.GivePlayerItem(weapon, amount))
                    ShowRewardMessage("Received " + ItemAlias(weapon) + " as quest reward");
            }
            break;
        default:
            break;
        }
    }
}

// Gathers the names of all doctrines that are flagged both as loot and for random quests and have
// exactly the asked level, then draws one. An unknown level name becomes level 0, so it matches
// only doctrines whose level reads as 0.
std::string PickRandomLootDoctrine(const std::string& levelName)
{
    const int level = DoctrineLevelFromName(levelName);
    CRpgGameSettings& settings = RpgGame().GetTemplates().GetGameSettings();
    std::vector<std::string> candidates;
    for (int index = 0; index < settings.GetDoctrineCount(); ++index)
    {
        Core::CPropertiesCollection* doctrine = settings.GetDoctrine(static_cast<unsigned int>(index));
        if (doctrine != nullptr && doctrine->GetPropertyValueAsInt("Use_as_loot") != 0 &&
            doctrine->GetPropertyValueAsInt("Use_in_random_quests") != 0 &&
            doctrine->GetPropertyValueAsInt("Doctrine_level") == level)
            candidates.push_back(doctrine->GetPropertyValue("Name"));
    }
    // Leaving here keeps the draw below from being asked for a number out of zero candidates.
    if (candidates.empty())
        return std::string();
    return candidates[static_cast<std::size_t>(RpgGame().GetRandom().Below(static_cast<int>(candidates.size())))];
}

}
