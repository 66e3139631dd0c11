// The character rule records: their declared properties (order, types,
// defaults), their text lists and their modifier lists.

#include "game/rules/rpg/data/DifficultyLevel.h"
#include "game/rules/rpg/data/RpgSettingsDoctrine.h"
#include "game/rules/rpg/data/RpgSettingsEnemies.h"
#include "game/rules/rpg/data/RpgSettingsGameActions.h"
#include "game/rules/rpg/data/RpgSettingsItems.h"
#include "game/rules/rpg/data/RpgSettingsQuests.h"
#include "game/rules/rpg/data/RpgSettingsScene.h"
#include "game/rules/rpg/data/RpgSettingsSkills.h"
#include "game/rules/rpg/data/RpgSettingsStats.h"
#include "game/rules/rpg/data/RpgSettingsTextDialog.h"
#include "game/rules/rpg/data/SkillModifierStat.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;

/// One property expected at an index: name, type and default text.
struct SExpectedRow
{
    // The place in the order of declaration, counted from 0. A property inserted earlier in a
    // record moves the later ones, and their rows then fail.
    int index;
    const char* name;
    Core::COREPROPERTY_TYPE type;
    // The default is compared as text whatever the type is, so a float of zero has to read "0" and
    // not "0.000000".
    const char* initial;
};

// Describes one record class by its number of properties and some sampled rows. The rows may leave
// gaps, because the count catches a property added or dropped between them.
struct SRecordShape
{
    const char* what;
    // A factory and not a finished record, so that each record is built when its turn comes and
    // still holds its defaults.
    std::function<std::unique_ptr<Core::CBase>()> make;
    int count;
    std::vector<SExpectedRow> rows;
};

// Turns a record type into a callable that builds it and hands it out as a Core::CBase, so
// unrelated classes fit in one table. The record is also deleted through that base pointer, which
// needs a virtual destructor there.
template <class T>
std::function<std::unique_ptr<Core::CBase>()> Make()
{
    return [] { return std::unique_ptr<Core::CBase>(new T()); };
}

TEST(RpgSettingsRecordsTest, EachRecordDeclaresItsPropertiesInOrderWithTheirDefaults)
{
    // The sampled rows pin the ends of the numbered groups. In the scene record the Ach values
    // start at 11 and come in twelve groups of three, so Ach5_2 is at 11 + 4 * 3 + 1 = 24 and
    // Ach12_3 at 46; WpS, WD and PD follow with ten each, ending at 76. In the text dialog the
    // option fields come in fives: Option1 at 11, Option1_id at 16, Option5_next at 25.
    const std::vector<SRecordShape> shapes = {
        {"doctrine", Make<CRpgSettingsDoctrine>(), 23,
         {{0, "Name", Core::CPT_STRING, "New doctrine template"},
          {2, "Doctrine_level", Core::CPT_INT, "1"},
          {9, "Icon", Core::CPT_STRING, "set:Dedaro_Inventory image:Doctrine"},
          {13, "Trade_value", Core::CPT_FLOAT, "0"},
          {22, "Related_skill", Core::CPT_INT, "100"}}},
        {"skill", Make<CRpgSettingsSkills>(), 3,
         {{0, "Name", Core::CPT_STRING, ""}, {1, "Id", Core::CPT_INT, "100"}, {2, "Base_experience", Core::CPT_INT, "100"}}},
        {"stat", Make<CRpgSettingsStats>(), 4, {{1, "Id", Core::CPT_INT, "0"}, {3, "Bonus_points", Core::CPT_INT, "0"}}},
        {"game action", Make<CRpgSettingsGameActions>(), 2, {{1, "Id", Core::CPT_INT, "0"}}},
        {"modifier entry", Make<CSkillModifier_Stat>(), 3,
         {{0, "Stat_id", Core::CPT_INT, "0"}, {1, "Stat_name", Core::CPT_STRING, ""}, {2, "Modifier_value", Core::CPT_INT, "0"}}},
        {"enemies", Make<CRpgSettingsEnemies>(), 3, {{2, "Skills_improvements", Core::CPT_INT, "0"}}},
        {"items", Make<CRpgSettingsItems>(), 0, {}},
        {"quests", Make<CRpgSettingsQuests>(), 0, {}},
        {"difficulty level", Make<CDifficultyLevel>(), 11,
         {{0, "Name", Core::CPT_STRING, ""}, {1, "Item_damage", Core::CPT_INT, "100"}, {10, "Global_luck", Core::CPT_INT, "100"}}},
        {"scene", Make<CRpgSettingsScene>(), 77,
         {{0, "Scene_name", Core::CPT_STRING, ""},
          {2, "Exp_modif", Core::CPT_INT, "100"},
          {4, "Player_level", Core::CPT_INT, "1"},
          {5, "Max_rank", Core::CPT_INT, "5"},
          {6, "Player_type", Core::CPT_INT, "3"},
          {10, "Use_rank", Core::CPT_INT, "1"},
          {11, "Ach1_1", Core::CPT_INT, "50"},
          {24, "Ach5_2", Core::CPT_INT, "200"},
          {46, "Ach12_3", Core::CPT_INT, "1000"},
          {47, "WpS1", Core::CPT_INT, "0"},
          {56, "WpS10", Core::CPT_INT, "0"},
          {57, "WD1", Core::CPT_INT, "0"},
          {67, "PD1", Core::CPT_INT, "0"},
          {76, "PD10", Core::CPT_INT, "0"}}},
        {"text dialog", Make<CRpgSettingsTextDialog>(), 48,
         {{0, "Name", Core::CPT_STRING, "New text dialog template"},
          {4, "SoundLine1", Core::CPT_STRING, ""},
          {11, "Option1", Core::CPT_STRING, ""},
          {16, "Option1_id", Core::CPT_INT, "0"},
          {25, "Option5_next", Core::CPT_STRING, ""},
          {28, "Finit1", Core::CPT_INT, "0"},
          {33, "Visible1", Core::CPT_INT, "1"},
          {37, "Visible5", Core::CPT_INT, "1"},
          {40, "Int_prereq_3", Core::CPT_INT, "0"},
          {47, "Int_reward_5", Core::CPT_INT, "0"}}},
    };
    for (const SRecordShape& shape : shapes)
    {
        SCOPED_TRACE(shape.what);
        const std::unique_ptr<Core::CBase> record = shape.make();
        // A wrong count ends the whole test here, since the indices of the rows mean nothing once
        // the number of properties differs.
        ASSERT_EQ(shape.count, record->GetNumProperties());
        for (const SExpectedRow& row : shape.rows)
        {
            const Core::CCoreProperty* property = record->PeekProperty(row.index);
            ASSERT_NE(nullptr, property) << row.name;
            EXPECT_EQ(row.name, property->GetName());
            EXPECT_EQ(row.type, property->GetType()) << row.name;
            EXPECT_EQ(row.initial, record->GetPropertyValue(row.index)) << row.name;
        }
    }
}

TEST(RpgSettingsRecordsTest, DescriptionsAreTheRecordsOwnTexts)
{
    CRpgSettingsTextDialog dialog;
    EXPECT_EQ("The related sound of the text dialog template", dialog.PeekProperty(3)->GetDescription());
    // The properties at 4 to 8 carry the same text as the one at 3, so they are compared with it
    // instead of with a repeated literal.
    for (int i = 4; i <= 8; ++i)
        EXPECT_EQ(dialog.PeekProperty(3)->GetDescription(), dialog.PeekProperty(i)->GetDescription());
    // Index 17 is one past Option1_id at 16 and so belongs to option 2. Index 21 is four before
    // Option5_next at 25 and so belongs to option 1.
    EXPECT_EQ("The option2 Id of the text dialog template", dialog.PeekProperty(17)->GetDescription());
    EXPECT_EQ("The next text dialog related with this option", dialog.PeekProperty(21)->GetDescription());

    CRpgSettingsScene scene;
    EXPECT_EQ("Show character rank for this scene", scene.PeekProperty(10)->GetDescription());
    // Index 11 is Ach1_1, the first of the Ach values; an empty description is the expected result
    // for it.
    EXPECT_EQ("", scene.PeekProperty(11)->GetDescription());
    EXPECT_EQ("Modfier value(percent)", CSkillModifier_Stat().PeekProperty(2)->GetDescription());
    EXPECT_FLOAT_EQ(0.0f, CRpgSettingsDoctrine().GetPropertyValueAsFloat("Trade_value"));
}

TEST(RpgSettingsRecordsTest, TextListsKeepOneOfEachTextInOrderBesideTheProperties)
{
    CRpgSettingsDoctrine doctrine;
    // Adding answers whether the text was stored. An exact repeat is refused, but a text that
    // differs only in letter case counts as a new one.
    EXPECT_TRUE(doctrine.AddEffect("Add,Strength,2"));
    EXPECT_FALSE(doctrine.AddEffect("Add,Strength,2"));
    EXPECT_TRUE(doctrine.AddEffect("add,Strength,2"));
    EXPECT_TRUE(doctrine.AddPrerequisite("Doctrine,Alpha,1"));
    EXPECT_TRUE(doctrine.AddCondition("Fight alone"));
    EXPECT_EQ(2, doctrine.GetEffectCount());
    EXPECT_EQ("add,Strength,2", doctrine.GetEffect(1));
    // The list holds two effects, so index 2 is the first one past the end. Reading there gives an
    // empty text and no error.
    EXPECT_EQ("", doctrine.GetEffect(2));
    EXPECT_EQ(1, doctrine.GetPrerequisiteCount());
    EXPECT_EQ("", doctrine.GetCondition(7));
    // The list entries are kept apart from the properties, so filling the lists leaves the count
    // at 23.
    EXPECT_EQ(23, doctrine.GetNumProperties());
    // Clearing one list must leave the others alone; the condition added above is still there
    // afterwards.
    doctrine.ClearEffects();
    EXPECT_EQ(0, doctrine.GetEffectCount());
    EXPECT_EQ(1, doctrine.GetConditionCount());

    CRpgSettingsScene scene;
    EXPECT_TRUE(scene.AddSubway("dovo_1.scs,Start,Old depot"));
    EXPECT_FALSE(scene.AddSubway("dovo_1.scs,Start,Old depot"));
    EXPECT_FALSE(scene.HasSubway("Dovo_1.scs,Start,Old depot"));
    EXPECT_TRUE(scene.HasSubway("dovo_1.scs,Start,Old depot"));
    EXPECT_EQ(1, scene.GetSubwayCount());
    EXPECT_EQ("", scene.GetSubway(1));
    EXPECT_EQ(77, scene.GetNumProperties());
}

TEST(RpgSettingsRecordsTest, ModifierListsKeepEveryEntryAndHandTheValueOutAsAFloat)
{
    CRpgSettingsGameActions action;
    // Unlike the text lists, this one keeps repeats: the two equal entries take the indices 0 and
    // 1, and "Medical" takes 2.
    action.AddModifier(1, "Strength", 25);
    action.AddModifier(1, "Strength", 25);
    action.AddModifier(106, "Medical", -3);
    ASSERT_EQ(3, action.GetModifierCount());
    EXPECT_EQ(2, action.GetNumProperties());
    // The start values differ from what the first call should deliver, so a call that left its
    // outputs untouched would be noticed.
    int stat = -1;
    std::string name;
    float value = -1.0f;
    action.GetModifier(1, stat, name, value);
    EXPECT_EQ(1, stat);
    EXPECT_EQ("Strength", name);
    EXPECT_FLOAT_EQ(25.0f, value);
    action.GetModifier(2, stat, name, value);
    EXPECT_EQ(106, stat);
    EXPECT_FLOAT_EQ(-3.0f, value);
    // Index 3 is past the three entries. The outputs must be reset to 0, an empty text and 0.0,
    // and not keep the 106 and -3 left by the call before.
    action.GetModifier(3, stat, name, value);
    EXPECT_EQ(0, stat);
    EXPECT_EQ("", name);
    EXPECT_FLOAT_EQ(0.0f, value);
    action.ClearModifiers();
    EXPECT_EQ(0, action.GetModifierCount());
}

}
