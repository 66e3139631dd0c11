// The one reader and writer of the game's rule files, on a small record
// class with a name, a number, a float and one list.

#include "tests/game/support/RpgDataFixture.h"

#include "game/rules/rpg/data/RecordFile.h"
#include "game/rules/rpg/data/RecordRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;

// Serves as the smallest record the file code can handle: three properties described by a table
// and one list kept outside it. RecordFiles::Load and Save reach the properties through the table
// and the list through the two functions in kLamps. The fixture below owns the lamps; loading
// creates one per section and saving passes plain pointers to them. Tests compare the exact bytes
// of the file and the log lines.
class CLamp : public Core::CBase
{
public:
    // The table is built on the first call and then shared by all lamps. Its third column is the
    // default as text, so "40" is what Watts holds until a value is accepted.
    static const Core::CPropertyTable& ClassProperties()
    {
        static const Core::CPropertyTable table = RecordTable<CLamp>(
            "CLamp", ".\\Lamp.cpp",
            {{"Name", Core::CPT_STRING, "New lamp", "The lamp's name"},
             {"Watts", Core::CPT_INT, "40", "The lamp's power"},
             {"Height", Core::CPT_FLOAT, "1.5", "The lamp's height"}});
        return table;
    }
    std::vector<std::string> colours;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

// "Lamp" is the stem of the section names, to which a number from 0 is added. The first function
// of the list takes one entry while reading, the second returns all of them for writing.
const SRecordFileRules<CLamp> kLamps = {
    "Lamps.template", "Lamp", {{"Colours", [](CLamp& lamp, const std::string& entry) { lamp.colours.push_back(entry); },
                                [](CLamp& lamp) { return lamp.colours; }}}};

class RecordFileTest : public GameTests::CRpgDataTest
{
protected:
    /// Loads the lamps file into `lamps`, a lamp per section's "Name".
    int LoadLamps()
    {
        Core::CINIReader reader;
        // Called once for a section that is found. It makes the lamp and names it, and Load fills
        // the rest through the returned pointer. That pointer stays good while the vector grows,
        // because the vector moves the owners and not the lamps.
        return RecordFiles::Load<CLamp>(reader, kLamps, [this](Core::CINIReader& read) {
            lamps.push_back(std::make_unique<CLamp>());
            lamps.back()->SetPropertyValue("Name", read._GetIniValue("Name"));
            return lamps.back().get();
        });
    }
    bool SaveLamps()
    {
        // The order of this list decides the section numbers: the first lamp becomes Lamp0.
        std::vector<CLamp*> records;
        for (const auto& lamp : lamps)
            records.push_back(lamp.get());
        CINIWriter writer;
        return RecordFiles::Save<CLamp>(writer, kLamps, records);
    }

    std::vector<std::unique_ptr<CLamp>> lamps;
};

// This is the writer's exact form: keys in alphabetical order with the list among them, a
// semicolon after each entry, and a blank line after each section. An empty list still has its key
// and the space after the equals sign.
const char* const kTwoLamps = "[Lamp0]\r\nColours = red;blue;\r\nHeight = 2\r\nName = Desk\r\nWatts = 60\r\n[/Lamp0]\r\n\r\n"
                              "[Lamp1]\r\nColours = \r\nHeight = 1.5\r\nName = Hall\r\nWatts = 40\r\n[/Lamp1]\r\n\r\n";

TEST_F(RecordFileTest, AFileInTheWritersFormReadsAndWritesBackTheSameBytes)
{
    WriteTemplate("Lamps.template", kTwoLamps);
    ASSERT_EQ(2, LoadLamps());
    EXPECT_EQ(60, lamps[0]->GetPropertyValueAsInt("Watts"));
    EXPECT_EQ((std::vector<std::string>{"red", "blue"}), lamps[0]->colours);
    EXPECT_TRUE(lamps[1]->colours.empty());
    EXPECT_TRUE(log.Contains("Lamps.template: 2 records read"));

    // Without the removal, a save that wrote nothing would pass on the text put there above.
    std::filesystem::remove(Template("Lamps.template"));
    ASSERT_TRUE(SaveLamps());
    EXPECT_EQ(kTwoLamps, ReadTemplate("Lamps.template"));
}

// With Lamp2 missing, Lamp3 is not reached. In ";red;;green" the two empty entries are dropped,
// and so is "green", which no semicolon closes.
TEST_F(RecordFileTest, ReadingStopsAtAGapAndListsDropWhatNoSemicolonEnds)
{
    WriteTemplate("Lamps.template", "[Lamp0]\r\nName = A\r\nColours = ;red;;green\r\n[/Lamp0]\r\n"
                                    "[Lamp1]\r\nName = B\r\n[/Lamp1]\r\n[Lamp3]\r\nName = D\r\n[/Lamp3]\r\n");
    EXPECT_EQ(2, LoadLamps());
    ASSERT_EQ(2u, lamps.size());
    EXPECT_EQ((std::vector<std::string>{"red"}), lamps[0]->colours);
}

TEST_F(RecordFileTest, BadValuesAreRefusedWithAWarningAndUnknownKeysSkipped)
{
    WriteTemplate("Lamps.template", "[Lamp0]\r\nName = A\r\nWatts = bright\r\nGlow = 3\r\nHeight = 1\r\n[/Lamp0]\r\n");
    ASSERT_EQ(1, LoadLamps());
    // The refused text leaves the default in place, in the number and in the text form alike.
    EXPECT_EQ(40, lamps[0]->GetPropertyValueAsInt("Watts"));
    EXPECT_EQ("40", lamps[0]->GetPropertyValue("Watts"));
    EXPECT_TRUE(log.Contains("Lamps.template, section Lamp0, key \"Watts\": \"bright\" is no whole number; it is "
                             "refused and \"40\" is kept"))
        << log.Text();
    EXPECT_TRUE(log.Contains("key \"Glow\" names no property"));
}

TEST_F(RecordFileTest, AMissingFileReadsNothingAndSaysSoOnce)
{
    EXPECT_EQ(0, LoadLamps());
    EXPECT_TRUE(lamps.empty());
    EXPECT_EQ(1, log.Count("Lamps.template not found"));
}

TEST_F(RecordFileTest, ASaveThatCannotWriteOrBreaksALineKeepsTheOldFile)
{
    WriteTemplate("Lamps.template", kTwoLamps);
    ASSERT_EQ(2, LoadLamps());
    // Written as it is, this name would put a second "Watts" line into the section, and the next
    // load would read it as a value.
    lamps[1]->SetPropertyValue("Name", "Hall\r\nWatts = 9000");
    EXPECT_FALSE(SaveLamps());
    EXPECT_EQ(kTwoLamps, ReadTemplate("Lamps.template"));

    // With a sound name again, the missing folder is the remaining cause for the second save to
    // fail.
    lamps[1]->SetPropertyValue("Name", "Hall");
    std::filesystem::remove_all(templates);
    EXPECT_FALSE(SaveLamps());
}

}
