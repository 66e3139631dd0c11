// The tooltip texts of inventory items: a weapon of each rarity, the price
// line by who pays and by buyback, the generic, consumable, battery and
// bare-hands texts, the infection's toll, zero divisors, names of any
// length, and the small name tables.

#include "tests/game/world/inventory/InventoryFixture.h"

#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/rules/rpg/data/RpgGameSettings.h"
#include "game/base/text/TextFunctions.h"
#include "game/world/units/party/TeammateUnit.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>

#include <cmath>
#include <limits>
#include <string>

namespace ItemTextsTests
{

using Ashgrave::FloatToString;
using InventoryFixture::CInventoryItem;
using InventoryFixture::CItemStats;

// Puts small item templates into the game's records, adds items made from them to the player's
// inventory and searches the tooltip strings that come out. Adding an item writes its description,
// so a test either reads that text at once or changes the record, owner or player and calls a
// Build method or DescribeItem again. The description is a stored string and does not follow later
// changes by itself. Expected prices come from the player's own GetTradePrice, while most other
// figures are literals worked out from the template values set in SetUp.
class ItemTextsTest : public InventoryFixture::CInventoryTest
{
public:
    void SetUp() override
    {
        CInventoryTest::SetUp();
        // These values are tied to literals further down: Trade_value 100 is repeated in the price
        // formula, capacity 12 in the magazine line, skill 103 shows as Small arms and speed 0.4
        // as Normal.
        Template("Pistol", 1,
                 {{"Subtype", "1"}, {"Min_damage", "4"}, {"Max_damage", "8"}, {"Ammunition_capacity", "12"},
                  {"Trade_value", "100"}, {"Related_skill", "103"}, {"Attack_speed", "0.4"}, {"Weight", "1.5"}});
        Template("Stone", 4, {{"Trade_value", "10"}, {"Weight", "0.5"}, {"Stackable", "1"}});
        Template("Medkit", 7, {{"Min_damage", "20"}, {"Max_damage", "40"}, {"Trade_value", "5"}});
        Template("Battery", 9, {{"Trade_value", "40"}, {"Weight", "0.25"}});
        Template("Fists", 1, {{"Subtype", "21"}, {"Related_skill", "102"}, {"Attack_speed", "0.8"}});
    }

    /// A record of the template in the first list record, described as the adding describes it.
    CInventoryItem& Placed(const std::string& name, CItemStats stats = CItemStats())
    {
        // The same record serves every call, so a reference from an earlier call refers to the
        // newer item afterwards. It is emptied first because the tests count on the adding to fill
        // the first free record.
        CInventoryItem& item = inventory.items[0];
        item.MakeEmpty();
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a reference. After a failed add the caller still gets the record,
        // and its text checks fail too.
        EXPECT_TRUE(inventory.AddItem(game.templates.FindItemsTemplate(name), stats, false));
        return item;
    }
    static std::string Colour(const std::string& colour) { return "[colour='" + colour + "']"; }
    // Formats an expected price with two decimals, so the comparison is on the printed digits and
    // not on the float.
    static std::string Fixed(float value) { return FloatToString(value, true); }
};

TEST_F(ItemTextsTest, AWeaponOfEachRarityShowsItsColourNameEffectsAmmunitionAndPrice)
{
    struct SRow
    {
        int rarity;
        const char* colour;
        const char* name;
    };
    // Rarity 10 lies outside the named range and falls back to the name and colour of Common. It
    // is still above 0, so this row gets an enhancement and must show the Effects block, unlike
    // rarity 0.
    const SRow rows[] = {{0, "FF000000", "Common"},
                         {1, "FF004080", "Uncommon"},
                         {2, "FF6F9925", "Rare"},
                         {3, "FFFF6215", "Elite"},
                         {10, "FF000000", "Common"}};
    for (const SRow& row : rows)
    {
        // The number is part of the label because two rows are called Common; they read Common0
        // and Common10 in a failure.
        SCOPED_TRACE(row.name + std::to_string(row.rarity));
        CItemStats stats;
        stats.rarity = row.rarity;
        stats.durability = 50;
        stats.maxDurability = 100;
        // A negative enhancement is listed as well, with its own sign after the fixed plus: -3
        // gives "Damage + -3.00". Rarity 0 keeps no enhancement, so there the heading must be
        // absent.
        if (row.rarity > 0)
            stats.enhancements[0] = -3.0f;
        const std::string text = Placed("Pistol", stats).description;
        EXPECT_NE(std::string::npos, text.find(Colour(row.colour) + "[vert-alignment='centre']  Pistol"));
        EXPECT_NE(std::string::npos,
                  text.find(Colour(row.colour) + row.name + " \t\t\t\t\t\t\tPistol")) << "rarity and subtype";
        EXPECT_NE(std::string::npos, text.find("Small arms, \t\t\t\t\t\t\t[font='Journal-16Bold'][colour='FF000001']Normal"));
        EXPECT_NE(std::string::npos, text.find("12[font='Journal-16'][colour='FF000000'] rounds per magazine"));
        EXPECT_NE(std::string::npos, text.find("(100/200)")) << "the player's pistol bullets";
        EXPECT_NE(std::string::npos, text.find("Durability: [font='Journal-16Bold'][colour='FF000000']50/100"));
        EXPECT_EQ(row.rarity > 0, text.find("Effects:") != std::string::npos);
        EXPECT_EQ(row.rarity > 0, text.find("    Damage + -3.00\n") != std::string::npos);
        // The factor 0.5 is the wear, durability 50 of 100. It multiplies the trade value before
        // GetTradePrice turns that into what the player receives, so changing the durability above
        // means changing this factor.
        const float price =
            player.RpgRecord.GetTradePrice(CItemStats::ComputeTradeValue(stats, row.rarity, 100.0f) * 0.5f, true);
        EXPECT_NE(std::string::npos,
                  text.find("Sell price: [font='Journal-16Bold'][colour='FF000001']" + Fixed(price) +
                            "[font='Journal-16'][colour='FF000001'] serum"))
            << text;
        // The alignment tag is spelled 'centre', as the name line above expects; the other
        // spelling must not appear anywhere in the text.
        EXPECT_EQ(std::string::npos, text.find("'center'"));
    }
}

TEST_F(ItemTextsTest, AWeaponsFiguresAreThoseOfTheUnitWithThatWeaponInHand)
{
    // The doctrine raises the pistol ammunition limit by 10 percent, but its condition holds only
    // with a ranged weapon. That makes the limit depend on what the unit is holding when the text
    // is built.
    TorvaneApi::IRpgSettingsDoctrine* gunsmith = game.templates.GetGameSettings().GetOrCreateDoctrine("Gunsmith");
    gunsmith->AddCondition("Weapon attack type,Ranged,");
    gunsmith->AddEffect("Increase pistol ammo inventory limit(%),,10");
    ASSERT_NE(nullptr, player.RpgRecord.LearnDoctrine("Gunsmith", false));
    // The modifiers are worked out with bare hands first, so the zero bonus below is a real
    // starting point to compare with after the preview.
    player.RpgRecord.RefreshModifiers();
    ASSERT_EQ(0, player.Ammunition.GetStore(0)->bonus) << "bare hands: the condition fails";
    Template("Pistol", 1, {{"Attack_type", "2"}});
    // The limit of 200 plus 10 percent gives 220, although the pistol merely lies in the list. The
    // description is figured as if it were in hand, and the two checks after this one require that
    // the bonus and the preview flag are put back.
    EXPECT_NE(std::string::npos, Placed("Pistol").description.find("(100/220)")) << "the pistol in hand meets it";
    EXPECT_EQ(0, player.Ammunition.GetStore(0)->bonus) << "and the unit is itself again";
    EXPECT_FALSE(player.RpgRecord.previewWeapon);
}

TEST_F(ItemTextsTest, AManualListsItsPrerequisitesAndWhetherTheReaderMayLearnIt)
{
    TorvaneApi::IRpgSettingsDoctrine* plain = game.templates.GetGameSettings().GetOrCreateDoctrine("Plain");
    plain->SetPropertyValue("Trade_value", "30");
    TorvaneApi::IRpgSettingsDoctrine* hard = game.templates.GetGameSettings().GetOrCreateDoctrine("Hard");
    hard->AddPrerequisite("Character level higher (equal),,40");
    // An entry with a blank name must not produce a line. The level requirement of 40 is the one
    // the player fails.
    hard->AddPrerequisite(" ,,");
    CInventoryItem& manual = inventory.items[0];
    ASSERT_TRUE(inventory.AddItem(plain, CItemStats(), false));
    EXPECT_EQ(Ashgrave::kItemDoctrineManual, manual.type);
    EXPECT_FLOAT_EQ(1.0f, manual.weight);
    EXPECT_NE(std::string::npos, manual.description.find("Prerequisites:\n        None"));
    EXPECT_NE(std::string::npos, manual.description.find(Fixed(player.RpgRecord.GetTradePrice(30.0f, true))));
    EXPECT_EQ(std::string::npos, manual.description.find("(You don't meet the prerequisite)"));
    EXPECT_EQ(std::string::npos, manual.description.find("(Already learned)"));
    ASSERT_NE(nullptr, player.RpgRecord.LearnDoctrine("Plain", false));
    // Learning the doctrine leaves the stored text as it was, so the manual has to be described
    // again before the note can appear.
    manual.BuildDoctrineManualDescription(false);
    EXPECT_NE(std::string::npos, manual.description.find("(Already learned)"));

    // The first manual still occupies record 0, so the next one lands in record 1.
    CInventoryItem& second = inventory.items[1];
    ASSERT_TRUE(inventory.AddItem(hard, CItemStats(), false));
    EXPECT_NE(std::string::npos, second.description.find("(You don't meet the prerequisite)"));
    EXPECT_NE(std::string::npos, second.description.find("Character level higher (equal)")) << "the blank entry is skipped";
    EXPECT_EQ(std::string::npos, second.description.find("None"));
}

TEST_F(ItemTextsTest, ThePriceLineShowsWhoPaysWhetherTheItemCrossesBackAndWhatThePlayerAffords)
{
    // GetTradePrice gives the lower figure when the player sells and the higher when the player
    // buys. Going back on a trade uses the price of the original deal: a bought item is sold back
    // at the higher figure, and a sold one is bought back at the lower.
    const float lower = player.RpgRecord.GetTradePrice(10.0f, true);
    const float higher = player.RpgRecord.GetTradePrice(10.0f, false);
    struct SRow
    {
        bool buying;
        int buyback;
        float serum;
        const char* label;
        float price;
        const char* colour;
    };
    // Serum equal to the price is enough for the green colour, and half a unit less turns it red.
    // The buyback row has no serum at all yet keeps its own colour, so affordability does not
    // affect that line.
    const SRow rows[] = {{false, 0, 0.0f, "Sell price: ", lower, "FF000001"},
                         {false, 1, 0.0f, "Sell back price: ", higher, "FF004080"},
                         {true, 0, higher - 0.5f, "Buy price: ", higher, "FFFF0000"},
                         {true, 0, higher, "Buy price: ", higher, "FF009000"},
                         {true, 1, 0.0f, "Buyback price: ", lower, "FF004080"}};
    CInventoryItem& stone = Placed("Stone");
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The serum and the buyback mark have to be set before the rebuild, which reads both. A
        // nonzero spareValue marks the item as crossing back.
        player.RpgRecord.serum = row.serum;
        stone.stats.spareValue = row.buyback;
        stone.BuildGenericDescription(row.buying);
        EXPECT_NE(std::string::npos, stone.description.find(std::string(row.label) + "[font='Journal-16Bold']" +
                                                            Colour(row.colour) + Fixed(row.price)))
            << stone.description;
    }
}

TEST_F(ItemTextsTest, GenericConsumableBatteryAndBareHandsTextsShowTheirFigures)
{
    CInventoryItem& stone = Placed("Stone");
    EXPECT_NE(std::string::npos, stone.description.find("Quantity: [font='Journal-16Bold'][colour='FF000000']1"));
    // Weight is shown for the whole stack: 4 pieces of 0.5 give 2.00.
    stone.quantity = 4;
    stone.BuildGenericDescription(false);
    EXPECT_NE(std::string::npos, stone.description.find("Quantity: [font='Journal-16Bold'][colour='FF000000']4"));
    EXPECT_NE(std::string::npos, stone.description.find("Weight: [font='Journal-16Bold'][colour='FF000001']2.00"));
    EXPECT_NE(std::string::npos, stone.description.find("\n\t\t\t\t\t\t\t[font='Journal-16']")) << "seven tabs";
    // With quantity 0 the quantity line disappears, and the weight shown is that of a single
    // piece, 0.50, not zero.
    stone.quantity = 0;
    stone.BuildGenericDescription(false);
    EXPECT_EQ(std::string::npos, stone.description.find("Quantity:"));
    EXPECT_NE(std::string::npos, stone.description.find("Weight: [font='Journal-16Bold'][colour='FF000001']0.50"));

    // Both values must be set before the medkit is placed, since placing it writes the text. The
    // template's 20 to 40 act as percentages of maximum health: of 50 they give 10 to 20.
    player.RpgRecord.GetSkill(Ashgrave::RPG_MEDICAL)->level = 0;
    player.RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_HEALTH)->maximum = 50.0f;
    EXPECT_NE(std::string::npos, Placed("Medkit").description.find("Heal: [font='Journal-16Bold'][colour='FF004080']10 - 20"));

    CItemStats charged;
    // The charge in percent is kept in enchantIndex and scales the price: 45 percent of the trade
    // value 40 is the 18 used below.
    charged.enchantIndex = 45;
    const std::string battery = Placed("Battery", charged).description;
    EXPECT_NE(std::string::npos, battery.find("Power: [font='Journal-16Bold'][colour='FF004080']45%"));
    EXPECT_NE(std::string::npos, battery.find(Fixed(player.RpgRecord.GetTradePrice(18.0f, true)) +
                                              "[font='Journal-16'][colour='FF000001'] serum"));

    // An empty slot reads "Empty" unless the last argument allows bare hands. Then it is described
    // as a weapon, with a speed of Slow that matches the 0.8 of the Fists template.
    CInventoryItem& slot = *inventory.GetWeaponSlot(2);
    inventory.DescribeItem(&slot, false, false);
    EXPECT_EQ("Empty", slot.description) << "bare hands only where allowed";
    inventory.DescribeItem(&slot, false, true);
    EXPECT_EQ("set:Dedaro_Inventory image:Unarmed", slot.image);
    EXPECT_NE(std::string::npos, slot.description.find("Unarmed, \t\t\t\t\t\t\t[font='Journal-16Bold'][colour='FF000001']Slow"));
    EXPECT_NE(std::string::npos, slot.description.find("DPS: "));
    EXPECT_EQ(std::string::npos, slot.description.find("'center'"));
}

TEST_F(ItemTextsTest, AnInfectedTeammatesRangesShrinkOnlyAboveHalfInfection)
{
    Ashgrave::CTeammateUnit mate("Bob", nullptr, "TeammateUnit", nullptr);
    mate.RpgRecord.GetSkill(Ashgrave::RPG_MEDICAL)->level = 0;
    mate.RpgRecord.GetSecondaryAttribute(Ashgrave::RPG_HEALTH)->maximum = 100.0f;
    mate.Infected = true;
    // At exactly 50 the infection costs nothing, and above it the whole infection counts, not just
    // the part over 50: at 60 the factor is 0.4, so 20 to 40 becomes 8 to 16.
    const std::pair<float, const char*> rows[] = {{50.0f, "20 - 40"}, {60.0f, "8 - 16"}};
    for (const auto& row : rows)
    {
        mate.Infection = row.first;
        // The record is filled by hand because its owner has to be the teammate; the healing
        // figures are taken from the owner's health and infection.
        CInventoryItem kit;
        kit.itemTemplate = game.templates.FindItemsTemplate("Medkit");
        kit.type = Ashgrave::kItemMedicalKit;
        kit.quantity = 1;
        kit.owner = &mate;
        kit.BuildConsumableDescription(false);
        EXPECT_NE(std::string::npos, kit.description.find(row.second)) << row.first << kit.description;
    }
}

TEST_F(ItemTextsTest, ZeroDivisorsGiveZeroAndNamesOfAnyLengthStayWhole)
{
    CItemStats unworn;
    unworn.rarity = 0;
    unworn.durability = 0;
    // A maximum durability of 0 would make the wear ratio 0/0. The price must come out as 0.00 and
    // not as a NaN.
    unworn.maxDurability = 0;
    std::string text = Placed("Pistol", unworn).description;
    EXPECT_NE(std::string::npos, text.find("Sell price: [font='Journal-16Bold'][colour='FF000001']0.00"));

    // With both damage bounds at 0 the range is still printed, with an upper figure of 1.00.
    Template("Broken", 1, {{"Subtype", "6"}, {"Min_damage", "0"}, {"Max_damage", "0"}});
    text = Placed("Broken").description;
    EXPECT_NE(std::string::npos, text.find("[colour='FF004080']0.00 - 1.00")) << text;

    // The alias replaces the template name in the text. At 6000 characters it must appear uncut,
    // and the price line after it must survive too.
    const std::string longName(6000, 'x');
    Template("Scroll", 4, {{"Alias", longName}});
    text = Placed("Scroll").description;
    EXPECT_NE(std::string::npos, text.find("  " + longName + "[vert-alignment='bottom']"));
    EXPECT_NE(std::string::npos, text.find(" serum")) << "the text goes on after the name";
}

TEST(ItemTextNamesTest, SkillsRaritiesSpeedsAndSubtypesHaveTheirNames)
{
    EXPECT_EQ("Melee", Ashgrave::GetSkillName(101));
    EXPECT_EQ("Survival", Ashgrave::GetSkillName(110));
    // The named skills run from 101 to 110; the numbers just outside give an empty string.
    EXPECT_EQ("", Ashgrave::GetSkillName(100));
    EXPECT_EQ("", Ashgrave::GetSkillName(111));
    EXPECT_EQ("Common", Ashgrave::GetRarityName(10));
    EXPECT_EQ("FF000000", Ashgrave::GetRarityColour(10));
    // A negative speed counts as the fastest. NaN compares false with any threshold and still has
    // to get a name, Normal.
    const std::pair<float, const char*> speeds[] = {{1.5f, "Very slow"}, {1.0f, "Slow"},       {0.5f, "Normal"},
                                                    {0.2f, "Fast"},      {0.1f, "Very fast"}, {-1.0f, "Very fast"},
                                                    {std::numeric_limits<float>::quiet_NaN(), "Normal"}};
    for (const auto& speed : speeds)
        EXPECT_EQ(speed.second, Ashgrave::GetAttackSpeedName(speed.first)) << speed.first;
    EXPECT_EQ("K-Bar", Ashgrave::GetItemSubtypeName(29));
    EXPECT_EQ("No subtype", Ashgrave::GetItemSubtypeName(20));

    CItemStats stats;
    stats.enhancements[12] = 5.0f;  // the noise inhibitor
    stats.enhancements[16] = 7.0f;  // the instant reload
    stats.enhancements[13] = 2.9f;  // additional projectiles, whole
    std::string lines;
    // The lines come in a fixed order that is not the index order: 13, 16, then 12. Projectiles
    // are cut to a whole number, 2.9 to 2, while the other two are percentages with two decimals.
    // Entries left at zero add no line.
    Ashgrave::AppendItemBonusLines(lines, stats);
    EXPECT_EQ("    Additional projectiles + 2\n    Instant reload + 7.00%\n    Noise inhibitor + 5.00%\n", lines);
    // The enhancements from above are still set, so the single Range line also shows that the
    // malus list reads bonuses alone.
    stats.bonuses[8] = 12.5f;
    // Both functions append to the string, so the earlier lines have to be cleared first.
    lines.clear();
    Ashgrave::AppendItemMalusLines(lines, stats);
    EXPECT_EQ("    Range - 12.50%\n", lines);
}

}
