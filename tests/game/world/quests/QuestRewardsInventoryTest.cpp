// A finished quest's rewards reaching the player's inventory as the game
// pays them: the game's own quests' world over a loaded scene (the real
// logic module) whose player's unit is the main character, its real
// inventory and the real template manager. Each kind of item reward ends in
// the record the reward names: medical kits on their stack, a weapon of the
// quality the reward gives, doctrines as their manuals, weapon parts one
// part a piece; an inventory without room leaves the reward at the
// player's feet.

#include "tests/game/support/ItemsFixture.h"

#include "game/world/inventory/InventoryItem.h"
#include "game/world/quests/Quest.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Ashgrave::CInventoryItem;

/// The melee weapons a "Weapon random" reward of class "Melee" draws from.
const char* const kMeleeWeapons[] = {"W_M_Plank", "W_M_Knife", "W_M_Pipe", "W_M_BaseballBat", "W_M_Axe"};

class QuestRewardsInventory : public ItemsFixture::ItemsTest
{
protected:
    void SetUp() override
    {
        ItemsTest::SetUp();
        world.player = hero.get();
        Item("Medical Kit", {{"Type", "7"}, {"Alias", "Medical kit"}});
        Item("WeaponParts", {{"Type", "13"}, {"Alias", "Weapon parts"}});
        Item("Rope", {{"Type", "3"}});
        for (const char* name : kMeleeWeapons)
            Item(name, {{"Type", "1"}, {"Attack_type", "1"}, {"Max_damage", "9"}, {"Durability_max", "100"}});
        TorvaneApi::IRpgSettingsDoctrine* fortitude = rules.templates.GetGameSettings().FindDoctrine("Fortitude");
        fortitude->SetPropertyValue("Alias", "Iron skin");
        fortitude->SetPropertyValue("Icon", "set:Doctrines image:Fortitude");
        fortitude->SetPropertyValue("Use_as_loot", "1");
        fortitude->SetPropertyValue("Use_in_random_quests", "1");
        fortitude->SetPropertyValue("Doctrine_level", "1");
    }

    /// An item template of that name with the values.
    void Item(const char* name, std::vector<std::pair<const char*, const char*>> values)
    {
        Ashgrave::CRPGItemsTemplate* made = rules.templates.GetOrCreateItemsTemplate(name);
        made->SetPropertyValue("Name", name);
        for (const auto& value : values)
            made->SetPropertyValue(value.first, value.second);
    }

    /// A finished quest of a new template paying the one reward.
    void Pay(int kind, const std::string& id, int amount)
    {
        Ashgrave::CRPGQuestsTemplate* rewards =
            rules.templates.GetOrCreateQuestsTemplate("Rewards " + std::to_string(++paid));
        rewards->AddReward(kind, id, amount);
        Ashgrave::CQuest quest;
        quest.Template = rewards;
        quest.GiveRewards();
    }

    /// The filled records of the item list and the weapon slots, in that order.
    std::vector<CInventoryItem*> Filled()
    {
        std::vector<CInventoryItem*> filled;
        for (CInventoryItem& item : hero->Inventory.items)
            if (!item.IsEmpty())
                filled.push_back(&item);
        for (CInventoryItem& slot : hero->Inventory.weaponSlots)
            if (!slot.IsEmpty())
                filled.push_back(&slot);
        return filled;
    }

    /// The reward messages the HUD showed, and forgets them.
    std::vector<std::string> TakeMessages()
    {
        std::vector<std::string> messages;
        for (const std::string& call : world.calls)
            if (call.rfind("message 16 ", 0) == 0)
                messages.push_back(call.substr(11));
        world.calls.clear();
        return messages;
    }

    /// Every record of the item list and the weapon slots emptied.
    void EmptyInventory()
    {
        for (CInventoryItem& item : hero->Inventory.items)
            item.MakeEmpty();
        for (CInventoryItem& slot : hero->Inventory.weaponSlots)
            slot.MakeEmpty();
    }

    int paid = 0;   ///< the quests paid so far, each of a template of its own
};

TEST_F(QuestRewardsInventory, EachItemRewardReachesTheInventoryAsItsKindSays)
{
    constexpr int kAny = -1;   ///< a rarity rolled for the player, 0 .. 3
    struct SRow
    {
        const char* what;
        int kind;
        const char* id;
        int amount;
        const char* templateName;   ///< the record's; "W_M_" for any melee weapon
        int type;                   ///< the record's kind
        int quantity;
        int rarity;                 ///< a weapon's (kAny rolled); 0 for the other kinds
        const char* message;        ///< the HUD's reward message ("Received " and the weapon drawn); "" none
    };
    const SRow rows[] = {
        {"two medical kits on one stack", 1, "Medical Kit", 2, "Medical Kit", 7, 2, 0,
         "Received 2 Medical kit as quest reward"},
        {"a weapon keeps the reward's quality", 1, "W_M_Axe", 2, "W_M_Axe", 1, 0, 2,
         "Received 1 W_M_Axe as quest reward"},
        {"a common weapon has no bonuses", 1, "W_M_Pipe", 0, "W_M_Pipe", 1, 0, 0,
         "Received 1 W_M_Pipe as quest reward"},
        {"a weapon of random quality is rolled", 1, "W_M_Knife", 10, "W_M_Knife", 1, 0, kAny,
         "Received 1 W_M_Knife as quest reward"},
        {"weapon parts add one part a piece", 1, "WeaponParts", 3, "WeaponParts", 13, 3, 0,
         "Received 3 Weapon parts as quest reward"},
        {"an item naming a doctrine gives its manual", 1, "Fortitude", 1, "Fortitude", 5, 0, 0,
         "Received 1 Fortitude as quest reward"},
        {"a doctrine item", 7, "Fortitude", 0, "Fortitude", 5, 0, 0, "Received Iron skin as quest reward"},
        {"a random doctrine item of the level", 8, "Basic", 0, "Fortitude", 5, 0, 0, ""},
        {"a random weapon of the class at the quality", 9, "Melee", 3, "W_M_", 1, 0, 3, "Received "},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        EmptyInventory();
        world.calls.clear();
        Pay(row.kind, row.id, row.amount);

        const std::vector<CInventoryItem*> filled = Filled();
        ASSERT_EQ(1u, filled.size());
        const CInventoryItem& got = *filled.front();
        EXPECT_EQ(0u, got.templateName.rfind(row.templateName, 0)) << got.templateName;
        EXPECT_EQ(row.type, got.type);
        EXPECT_EQ(row.quantity, got.quantity);
        if (row.type == Ashgrave::kItemWeapon)
        {
            if (row.rarity == kAny)
            {
                EXPECT_TRUE(got.stats.rarity >= 0 && got.stats.rarity <= 3) << got.stats.rarity;
            }
            else
            {
                EXPECT_EQ(row.rarity, got.stats.rarity);
            }
            EXPECT_EQ(got.stats.rarity != 0, got.stats.CountEnhancements() > 0) << "a rarity's bonuses come with it";
            EXPECT_EQ(100, got.stats.durability);
        }
        if (row.type == Ashgrave::kItemDoctrineManual)
        {
            EXPECT_EQ("set:Doctrines image:Fortitude", got.image) << "a manual, not a plain item";
        }
        // The random weapon's message names the weapon drawn.
        std::vector<std::string> expected;
        if (row.message[0] != '\0')
            expected.push_back(std::string(row.message) + (row.kind == 9 ? got.templateName + " as quest reward" : ""));
        EXPECT_EQ(expected, TakeMessages());
    }
}

TEST_F(QuestRewardsInventory, RewardsBeyondAFullInventoryLieAtThePlayersFeet)
{
    for (CInventoryItem& item : hero->Inventory.items)
    {
        item.itemTemplate = rules.templates.FindItemsTemplate("Rope");
        item.templateName = "Rope";
    }
    for (const char* name : {"W_M_Axe", "W_M_Knife", "W_M_Pipe"})
        ASSERT_TRUE(hero->Inventory.AddItem(rules.templates.FindItemsTemplate(name), Ashgrave::CItemStats(), true));
    Pay(Ashgrave::QUEST_REWARD_DOCTRINE_ITEM, "Fortitude", 0);
    Pay(Ashgrave::QUEST_REWARD_ITEM, "W_M_Plank", 2);

    Ashgrave::CItem* manual = nullptr;
    Ashgrave::CItem* plank = nullptr;
    int drops = 0;
    for (TorvaneApi::IActor* actor : logic->ActorGetAll())
    {
        if (actor->GetName().rfind("DropItem_", 0) != 0)
            continue;
        ++drops;
        auto* item = dynamic_cast<Ashgrave::CItem*>(actor);
        ASSERT_NE(nullptr, item) << actor->GetName();
        if (item->GetTemplateRecord() == rules.templates.GetGameSettings().FindDoctrine("Fortitude"))
            manual = item;
        if (item->GetTemplateRecord() == rules.templates.FindItemsTemplate("W_M_Plank"))
            plank = item;
    }
    EXPECT_EQ(2, drops);
    ASSERT_NE(nullptr, manual) << "the doctrine's manual lies there";
    ASSERT_NE(nullptr, plank);
    EXPECT_EQ(2, plank->Stats.rarity) << "the dropped weapon keeps the reward's quality";
    EXPECT_TRUE(scene->Lootables.Contains(manual)) << "the player can pick it up";
    EXPECT_TRUE(scene->Lootables.Contains(plank));
}

}
