// The settings container's lists: the default records, lookups by key and
// by position, get-or-create, removal and the option ids of text dialogs.

#include "tests/game/support/RpgDataFixture.h"

#include "game/rules/rpg/data/RpgGameSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace Ashgrave;

// Checks the settings container through its public calls: the records it starts with, lookups by
// key and by index, get-or-create, and removal together with the file that removal rewrites. The
// fixture gives each test its own container, so a list that starts empty holds just what the test
// adds. Pointers handed back by get-or-create are kept and compared with later lookups, which
// shows that a lookup returns the stored record itself and not an equal copy. Whether letter case
// counts depends on the list and also on the call: doctrines and text dialogs are found without
// regard to case but removed only by their exact name.
class RpgSettingsLookupsTest : public GameTests::CRpgDataTest
{
protected:
    CRpgGameSettings settings;
};

// A null record becomes the text "(null)", so a failed lookup shows up as a plain mismatch of
// names instead of a crash.
std::string NameOf(Core::CBase* record) { return record == nullptr ? "(null)" : record->GetPropertyValue("Name"); }

TEST_F(RpgSettingsLookupsTest, AFreshContainerHoldsTheDefaultRecords)
{
    EXPECT_EQ(4, settings.GetDifficultyLevelCount());
    EXPECT_EQ(10, settings.GetSkillCount());
    EXPECT_EQ(12, settings.GetStatCount());
    EXPECT_EQ(55, settings.GetGameActionCount());
    EXPECT_EQ(0, settings.GetDoctrineCount());
    EXPECT_EQ(0, settings.GetTextDialogCount());
    EXPECT_EQ(0, settings.GetSceneSettingsCount());

    // Ids and indices are separate numbers: "Melee" has the id 101, while index 1 holds
    // "Hand_to_hand". The id 100, with which a new skill record starts, belongs to no default
    // skill.
    EXPECT_EQ("Melee", NameOf(settings.FindSkill(101)));
    EXPECT_EQ("Hand_to_hand", NameOf(settings.GetSkill(1)));
    EXPECT_EQ(nullptr, settings.FindSkill(100));
    EXPECT_EQ("Critical_hit", NameOf(settings.FindStat(12)));
    EXPECT_EQ(nullptr, settings.FindStat(7));
    EXPECT_EQ("Teammate_levelup", NameOf(settings.FindGameAction(36)));
    EXPECT_EQ("Resolve quest", NameOf(settings.GetGameAction(0)));
    EXPECT_EQ("Scavenge", NameOf(settings.GetGameAction(54)));
    // The action ids run from 1 to 55 without a gap, while the indices of the same list run from 0
    // to 54. The id is added to the message so that a failure tells which one is absent.
    for (int id = 1; id <= 55; ++id)
        EXPECT_NE(nullptr, settings.FindGameAction(id)) << id;
    EXPECT_EQ(0, settings.FindSkill(101)->GetModifierCount());

    TorvaneApi::IDifficultyLevel* hard = settings.FindDifficultyLevel("Hard");
    // The pointers are compared, so the lookup by name must give the very record that stands at
    // index 2.
    EXPECT_EQ(settings.GetDifficultyLevel(2), hard);
    EXPECT_EQ(75, hard->GetPropertyValueAsInt("Global_luck"));
    EXPECT_EQ(150, hard->GetPropertyValueAsInt("Enemies_stats"));
    EXPECT_EQ(50, settings.FindDifficultyLevel("Impossible")->GetPropertyValueAsInt("Global_luck"));
    EXPECT_EQ(50, settings.GetDifficultyLevel(0)->GetPropertyValueAsInt("Enemies_skills"));
    EXPECT_EQ(nullptr, settings.FindDifficultyLevel("hard"));
}

TEST_F(RpgSettingsLookupsTest, AnIndexAtOrPastTheCountGivesNull)
{
    // These three lists start empty, so one record is put in each. Index 1 is then the first one
    // past the end, as 4, 10, 12 and 55 are for the default lists.
    settings.GetOrCreateDoctrine("Iron skin");
    settings.GetOrCreateTextDialog("Greeting");
    settings.GetOrCreateSceneSettings("start.scs");
    EXPECT_EQ(nullptr, settings.GetDifficultyLevel(4));
    EXPECT_EQ(nullptr, settings.GetSkill(10));
    EXPECT_EQ(nullptr, settings.GetStat(12));
    EXPECT_EQ(nullptr, settings.GetGameAction(55));
    EXPECT_EQ(nullptr, settings.GetDoctrine(1));
    EXPECT_EQ(nullptr, settings.GetTextDialog(1));
    EXPECT_EQ(nullptr, settings.GetSceneSettings(1));
    // This is the largest 32-bit unsigned value, which is also what -1 turns into. A range check
    // done on a signed number would take it as below the count and let it through.
    EXPECT_EQ(nullptr, settings.GetSkill(0xFFFFFFFFu));
    EXPECT_NE(nullptr, settings.GetSceneSettings(0));
}

TEST_F(RpgSettingsLookupsTest, NamesMatchWithOrWithoutLetterCaseAsEachListSays)
{
    // Scene names match by exact letter case, so asking for "Start.scs" makes a second record
    // beside "start.scs" and the count goes to 2.
    TorvaneApi::IRpgSettingsScene* start = settings.GetOrCreateSceneSettings("start.scs");
    EXPECT_EQ(start, settings.FindSceneSettings("start.scs"));
    EXPECT_EQ(nullptr, settings.FindSceneSettings("Start.scs"));
    EXPECT_NE(start, settings.GetOrCreateSceneSettings("Start.scs"));
    EXPECT_EQ(2, settings.GetSceneSettingsCount());

    // Doctrine names match without regard to case. The record keeps the spelling it was created
    // with, and asking for "IRON SKIN" returns it without adding another.
    TorvaneApi::IRpgSettingsDoctrine* doctrine = settings.GetOrCreateDoctrine("Iron Skin");
    EXPECT_EQ("Iron Skin", NameOf(doctrine));
    EXPECT_EQ(1, doctrine->GetPropertyValueAsInt("Doctrine_level"));
    EXPECT_EQ(doctrine, settings.FindDoctrine("iron skin"));
    EXPECT_EQ(doctrine, settings.GetOrCreateDoctrine("IRON SKIN"));
    EXPECT_EQ(1, settings.GetDoctrineCount());
    // The whole name has to match; a longer name that merely begins with a stored one finds
    // nothing.
    EXPECT_EQ(nullptr, settings.FindDoctrine("Iron Skin 2"));

    TorvaneApi::IRpgSettingsTextDialog* dialog = settings.GetOrCreateTextDialog("Greeting");
    EXPECT_EQ(dialog, settings.FindTextDialog("GREETING"));
    EXPECT_EQ(dialog, settings.GetOrCreateTextDialog("greeting"));
    EXPECT_EQ(1, settings.GetTextDialogCount());
}

TEST_F(RpgSettingsLookupsTest, DoctrineLevelsAreFoundByAliasAndLevel)
{
    TorvaneApi::IRpgSettingsDoctrine* first = settings.GetOrCreateDoctrine("Iron skin I");
    // Both records share an alias in different spellings, so only the level tells them apart. The
    // first one keeps the default level of 1, which the lookup further down relies on.
    first->SetPropertyValue("Alias", "Iron skin");
    TorvaneApi::IRpgSettingsDoctrine* second = settings.GetOrCreateDoctrine("Iron skin II");
    second->SetPropertyValue("Alias", "IRON skin");
    second->SetPropertyValueAsInt("Doctrine_level", 2);
    EXPECT_EQ(second, settings.FindDoctrineByAlias("iron SKIN", 2));
    EXPECT_EQ(first, settings.FindDoctrineByAlias("Iron skin", 1));
    // Both halves of the key must fit: a known alias with the unused level 3 gives null, and so
    // does level 1 with an unknown alias.
    EXPECT_EQ(nullptr, settings.FindDoctrineByAlias("Iron skin", 3));
    EXPECT_EQ(nullptr, settings.FindDoctrineByAlias("Stone skin", 1));
}

TEST_F(RpgSettingsLookupsTest, NewTextDialogsTakeFiveOptionIdsThatAreNeverHandedOutAgain)
{
    TorvaneApi::IRpgSettingsTextDialog* first = settings.GetOrCreateTextDialog("First");
    TorvaneApi::IRpgSettingsTextDialog* second = settings.GetOrCreateTextDialog("Second");
    // Each new dialog takes the next five ids: the first gets 1 to 5 and the second 6 to 10.
    EXPECT_EQ(1, first->GetPropertyValueAsInt("Option1_id"));
    EXPECT_EQ(5, first->GetPropertyValueAsInt("Option5_id"));
    EXPECT_EQ(6, second->GetPropertyValueAsInt("Option1_id"));
    EXPECT_EQ(10, second->GetPropertyValueAsInt("Option5_id"));
    // Removing "First" does not free its ids 1 to 5, so "Third" gets 11 to 15. The counter holds
    // the last id handed out, 15, and not the next free one.
    ASSERT_TRUE(settings.RemoveTextDialog("First"));
    TorvaneApi::IRpgSettingsTextDialog* third = settings.GetOrCreateTextDialog("Third");
    EXPECT_EQ(11, third->GetPropertyValueAsInt("Option1_id"));
    EXPECT_EQ(15, third->GetPropertyValueAsInt("Option5_id"));
    EXPECT_EQ(15, settings.GetOptionIdCounter());
}

TEST_F(RpgSettingsLookupsTest, RemovingADialogUnlinksItExactlyAndRewritesTheFile)
{
    settings.GetOrCreateTextDialog("Farewell");
    TorvaneApi::IRpgSettingsTextDialog* hello = settings.GetOrCreateTextDialog("Hello");
    TorvaneApi::IRpgSettingsTextDialog* other = settings.GetOrCreateTextDialog("Other");
    // Two options lead to the dialog about to go, one with its exact name and one in lower case.
    // Only the exact link is reset to "None"; the other stays as it is.
    hello->SetPropertyValue("Option2_next", "Farewell");
    other->SetPropertyValue("Option4_next", "farewell");

    // Removal compares case although the lookup does not. A refused removal also leaves the file
    // unwritten, so its text is still empty here.
    EXPECT_FALSE(settings.RemoveTextDialog("FAREWELL"));
    EXPECT_EQ(3, settings.GetTextDialogCount());
    EXPECT_EQ("", ReadTemplate("TextDialogs.template"));

    ASSERT_TRUE(settings.RemoveTextDialog("Farewell"));
    EXPECT_EQ(2, settings.GetTextDialogCount());
    // The remaining dialogs move up one place but stay the same objects, so pointers taken before
    // the removal still hold for them.
    EXPECT_EQ(hello, settings.GetTextDialog(0));
    EXPECT_EQ("None", hello->GetPropertyValue("Option2_next"));
    EXPECT_EQ("farewell", other->GetPropertyValue("Option4_next"));
    const std::string file = ReadTemplate("TextDialogs.template");
    EXPECT_EQ(std::string::npos, file.find("Name = Farewell"));
    EXPECT_NE(std::string::npos, file.find("[TextDialog0]\r\n"));
    EXPECT_NE(std::string::npos, file.find("Option2_next = None\r\n"));
    EXPECT_NE(std::string::npos, file.find("[TextDialog1]\r\nFinit1 = 0\r\n"));
    EXPECT_EQ(std::string::npos, file.find("[TextDialog2]"));
}

TEST_F(RpgSettingsLookupsTest, RemovingADoctrineMovesTheOthersUpAndRenumbersTheFile)
{
    settings.GetOrCreateDoctrine("Alpha");
    settings.GetOrCreateDoctrine("Beta");
    TorvaneApi::IRpgSettingsDoctrine* gamma = settings.GetOrCreateDoctrine("Gamma");

    EXPECT_FALSE(settings.RemoveDoctrine("alpha"));
    EXPECT_EQ(3, settings.GetDoctrineCount());
    ASSERT_TRUE(settings.RemoveDoctrine("Alpha"));
    EXPECT_EQ(2, settings.GetDoctrineCount());
    EXPECT_EQ("Beta", NameOf(settings.GetDoctrine(0)));
    EXPECT_EQ(gamma, settings.GetDoctrine(1));
    const std::string file = ReadTemplate("Doctrines.template");
    const std::size_t beta = file.find("Name = Beta\r\n");
    const std::size_t second = file.find("[Doctrine1]\r\n");
    // The file begins with the first header at offset 0. Comparing the offsets then shows that
    // "Beta" lies before the header of section 1 and "Gamma" after it, so each name is in its
    // renumbered section.
    EXPECT_EQ(0u, file.find("[Doctrine0]\r\n"));
    EXPECT_LT(beta, second);
    EXPECT_LT(second, file.find("Name = Gamma\r\n"));
    EXPECT_EQ(std::string::npos, file.find("Alpha"));
    EXPECT_EQ(std::string::npos, file.find("[Doctrine2]"));
}

TEST_F(RpgSettingsLookupsTest, TheSingleRecordsAreAlwaysThere)
{
    // The asserts end the test on a null pointer, before the lines below call through these
    // pointers.
    ASSERT_NE(nullptr, settings.GetItemsSettings());
    ASSERT_NE(nullptr, settings.GetQuestsSettings());
    ASSERT_NE(nullptr, settings.GetEnemiesSettings());
    EXPECT_EQ(0, settings.GetItemsSettings()->GetNumProperties());
    EXPECT_EQ(0, settings.GetQuestsSettings()->GetNumProperties());
    EXPECT_EQ(0, settings.GetEnemiesSettings()->GetPropertyValueAsInt("Skills_improvements"));
}

}
