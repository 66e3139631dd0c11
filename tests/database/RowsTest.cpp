// The rows of an object both ways: what is written, in which order, and
// what loading declares and sets.

#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "database/module/DatabaseLog.h"

#include <Core/Base.h>
#include <Core/CoreException.h>
#include <Core/Log.h>
#include <Core/PropertyTable.h>

#include "tests/support/MemoryLog.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

using Vaultane::CFileSystemDatabaseSerializerInterface;

namespace
{

/// A small object: a read-only linked row, a stored row, a row kept out of
/// files and a "Gravity" group.
class CLamp : public Core::CBase
{
public:
    // The "Speed" row is linked to this field, so the row's value and the field are the same: 7
    // put here is written as Value="7", and a load shows up here.
    int speed = 0;

    static const Core::CPropertyTable& ClassProperties()
    {
        // Built once, on the first call, and shared by every lamp. The calls are order-sensitive:
        // rows added between Collection and EndCollection belong to "Gravity", the others to the
        // object itself. The group is declared last here, yet the writer puts it first.
        static const Core::CPropertyTable table =
            Core::CPropertyTableBuilder<CLamp>("CLamp", ".\\Lamp", &Core::CBase::ClassProperties())
                .Field("Speed", Core::CPT_INT, Core::CPropertyTable::READ_ONLY, "Speed", &CLamp::speed)
                .Stored("Secret", Core::CPT_STRING, Core::CPropertyTable::NOT_SERIALIZED, "Kept out", "s")
                .Stored("Note", Core::CPT_STRING, Core::CPropertyTable::WRITABLE, "Free text", "none")
                .Collection("Gravity")
                .Stored("X", Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, "X", "0")
                .Stored("Y", Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, "Y", "0")
                .EndCollection()
                .Build();
        return table;
    }

protected:
    // Lets code that holds only a CBase reach the lamp's own table.
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

// Stream printing leaves out indentation and line breaks, so a whole tree can be compared with one
// string.
std::string Print(const TiXmlNode& node)
{
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    node.Accept(&printer);
    return printer.Str();
}

/// The first element of a parsed fragment, owned by the document.
TiXmlElement* Parse(TiXmlDocument& document, const std::string& xml)
{
    // A parse error marks the test as failed but does not stop it, and the result is null when the
    // text has no element.
    document.Parse(xml.c_str());
    EXPECT_FALSE(document.Error()) << xml;
    return document.FirstChildElement();
}

class RowsTest : public ::testing::Test
{
protected:
    void SetUp() override { Vaultane::SetDatabaseLog(&log); }
    // The database log points at this fixture's member, so it is reset here, before the member is
    // destroyed.
    void TearDown() override { Vaultane::SetDatabaseLog(nullptr); }

    /// A lamp with values in every row and the custom float "Tint".
    static void Fill(CLamp& lamp)
    {
        // Set through the field, as the row is declared READ_ONLY.
        lamp.speed = 7;
        lamp.SetPropertyValue("Note", "a<b");
        // X lives in a group, so the collection has to be passed along with the name.
        lamp.SetPropertyValue("X", "1.5", lamp.GetCollection("Gravity"));
        // "Tint" is in no class table, so a file has to carry its full description for a load to
        // be able to declare it again.
        Core::CCoreProperty* tint = lamp.AddProperty("Tint");
        tint->SetType(Core::CPT_FLOAT);
        tint->SetDescription("Tint of the glass");
        tint->AddOption("A");
        tint->AddOption("B");
        tint->SetDefaultOptionIndex(1);
        // The top bit is set on purpose. The file holds flags as a signed number: 0x80000001 is
        // 2147483649, and minus 4294967296 that is written as -2147483647.
        tint->SetFlags(0x80000001u);
        tint->SetValue("0.25");
    }

    TestSupport::CMemoryLog log;
};

// Class rows carry only their value, because the table already describes them; the custom row also
// carries type, description, options and flags. "Speed" is written although it is read-only, and
// "Secret" is missing because it is NOT_SERIALIZED.
TEST_F(RowsTest, GroupsComeFirstThenSerializableRowsInOrderWithTheObjectsValues)
{
    CLamp lamp;
    Fill(lamp);
    TiXmlElement root("Lamp");
    CFileSystemDatabaseSerializerInterface::WriteObjectRows(&root, &lamp);

    EXPECT_EQ("<Lamp>"
              "<Gravity><X Custom=\"False\" Value=\"1.5\" /><Y Custom=\"False\" Value=\"0\" /></Gravity>"
              "<Speed Custom=\"False\" Value=\"7\" />"
              "<Note Custom=\"False\" Value=\"a&lt;b\" />"
              "<Tint Custom=\"True\" Type=\"CPT_FLOAT\" Readonly=\"False\" Linked=\"False\" "
              "Description=\"Tint of the glass\" Visible=\"True\" Destroyable=\"False\" Options=\"2\" "
              "Option0=\"A\" Option1=\"B\" DefaultOptionIndex=\"1\" Flags=\"-2147483647\" Value=\"0.25\" />"
              "</Lamp>",
              Print(root));
}

TEST_F(RowsTest, ReadingBackDeclaresTheCustomPropertyAndSetsEveryValue)
{
    CLamp saved;
    Fill(saved);
    TiXmlElement root("Lamp");
    CFileSystemDatabaseSerializerInterface::WriteObjectRows(&root, &saved);

    CLamp loaded;
    // The reader is given the first row, not the element around the rows, and goes on through its
    // siblings.
    CFileSystemDatabaseSerializerInterface::ReadObjectRows(root.FirstChildElement(), &loaded);

    // A load sets the read-only row too; READ_ONLY does not keep a saved value out.
    EXPECT_EQ(7, loaded.speed);
    EXPECT_EQ("a<b", loaded.GetPropertyValue("Note"));
    EXPECT_EQ("1.5", loaded.GetPropertyValue("X", loaded.GetCollection("Gravity")));
    const Core::CCoreProperty* tint = loaded.GetProperty("Tint");
    ASSERT_NE(nullptr, tint);
    EXPECT_EQ(Core::CPT_FLOAT, tint->GetType());
    EXPECT_EQ("Tint of the glass", tint->GetDescription());
    ASSERT_EQ(2, tint->GetOptionsSize());
    EXPECT_EQ("B", tint->GetOption(1));
    EXPECT_EQ(1, tint->GetDefaultOptionIndex());
    EXPECT_EQ(0x80000001u, tint->GetFlags());
    EXPECT_EQ("0.25", tint->GetValue());
}

// ReadCustomProperty returns the property it declares, or null when the element is not a custom
// one. Only the exact text "True" counts, so "true" or no Custom attribute declares nothing.
TEST_F(RowsTest, CustomDescriptionsAreReadAsTheFormatDefines)
{
    struct Case
    {
        const char* xml;
        bool declared;
        int options;
        unsigned int flags;
    };
    // The count wraps to 16 bits: 65538 - 65536 is 2, and 40000 - 65536 is -25536, which gives no
    // options. Options without an OptionN attribute still count, as the 65538 case has none and
    // yields 2.
    const Case cases[] = {
        {"<P Custom=\"True\" Options=\"2\" Option0=\"A\" Option1=\"B\" Flags=\"1\" />", true, 2, 1u},
        {"<P Custom=\"true\" Options=\"2\" />", false, 0, 0u},
        {"<P Options=\"2\" />", false, 0, 0u},
        // The count is a 16-bit signed number.
        {"<P Custom=\"True\" Options=\"65538\" />", true, 2, 0u},
        {"<P Custom=\"True\" Options=\"40000\" />", true, 0, 0u},
        {"<P Custom=\"True\" Flags=\"-2147483647\" />", true, 0, 0x80000001u},
    };
    // A list far longer than any editor shows is refused before anything
    // is declared; its saves would cost a lookup per option each.
    for (const char* count : {"1025", "32767", "-32769"})
    {
        // The limit applies to the wrapped count: -32769 + 65536 is 32767, so it is refused like
        // the plain 32767.
        TiXmlDocument document;
        Core::CBase object;
        const std::string xml = std::string("<P Custom=\"True\" Options=\"") + count + "\" />";
        EXPECT_THROW(CFileSystemDatabaseSerializerInterface::ReadCustomProperty(Parse(document, xml), &object),
                     Core::CCoreException)
            << count;
        EXPECT_EQ(0, object.GetNumProperties()) << count;
    }
    {
        // 1024 is the largest count accepted, next to the refused 1025 above.
        TiXmlDocument document;
        Core::CBase object;
        const Core::CCoreProperty* property = CFileSystemDatabaseSerializerInterface::ReadCustomProperty(
            Parse(document, "<P Custom=\"True\" Options=\"1024\" />"), &object);
        ASSERT_NE(nullptr, property);
        EXPECT_EQ(1024, property->GetOptionsSize());
    }
    for (const Case& test : cases)
    {
        TiXmlDocument document;
        Core::CBase object;
        const Core::CCoreProperty* property =
            CFileSystemDatabaseSerializerInterface::ReadCustomProperty(Parse(document, test.xml), &object);
        // Stops the test if null and the expectation disagree, so past the check below the
        // property can be used.
        ASSERT_EQ(test.declared, property != nullptr) << test.xml;
        EXPECT_EQ(test.declared ? 1 : 0, object.GetNumProperties()) << test.xml;
        if (property == nullptr)
            continue;
        EXPECT_EQ(test.options, property->GetOptionsSize()) << test.xml;
        EXPECT_EQ(test.flags, property->GetFlags()) << test.xml;
    }
}

TEST_F(RowsTest, AnElementWithAChildIsAGroupWhateverItsName)
{
    CLamp lamp;
    TiXmlDocument document;
    // "Note" holding a child is read as a group the lamp lacks: its rows
    // are looked up in the lamp itself.
    CFileSystemDatabaseSerializerInterface::ReadObjectRows(
        Parse(document, "<Note><Note Custom=\"False\" Value=\"inner\" /></Note>"), &lamp);
    EXPECT_EQ("inner", lamp.GetPropertyValue("Note"));
}

TEST_F(RowsTest, AnEmptyElementNamedAsACollectionIsThatCollectionAndARowWithoutValueIsSkipped)
{
    struct Case
    {
        const char* rows;
        int warnings;
    };
    // None of these changes a value or throws; each row without "Value" is
    // one Warning naming it, and a custom one declares nothing.
    const Case cases[] = {
        {"<Gravity />", 0},
        {"<Gravity></Gravity><Note Value=\"read\" />", 0},
        {"<Note Custom=\"False\" /><Note Value=\"read\" />", 1},
        {"<Gravity><X Custom=\"False\" /><Y Value=\"3\" /></Gravity><Note Value=\"read\" />", 1},
        {"<Tint Custom=\"True\" Type=\"CPT_FLOAT\" /><Missing /><Note Value=\"read\" />", 2},
    };
    for (const Case& test : cases)
    {
        // The log is not cleared between cases, so each case counts only the lines added after
        // this point.
        const std::size_t before = log.Lines().size();
        CLamp lamp;
        lamp.SetName("Lamp1");
        // A value other than the default "0", so a skipped X row that reset it would be noticed.
        lamp.SetPropertyValue("X", "1.5", lamp.GetCollection("Gravity"));
        TiXmlDocument document;
        // The wrapper gives the document a single root; the rows are then its children, and the
        // reader starts at the first of them.
        const std::string xml = "<Rows>" + std::string(test.rows) + "</Rows>";
        EXPECT_NO_THROW(CFileSystemDatabaseSerializerInterface::ReadObjectRows(
            Parse(document, xml)->FirstChildElement(), &lamp))
            << test.rows;
        // The case's own text decides the expectation: without "read" in it, Note must keep its
        // default "none".
        const bool setsNote = xml.find("read") != std::string::npos;
        EXPECT_EQ(setsNote ? "read" : "none", lamp.GetPropertyValue("Note")) << test.rows;
        EXPECT_EQ("1.5", lamp.GetPropertyValue("X", lamp.GetCollection("Gravity"))) << test.rows;
        EXPECT_EQ(nullptr, lamp.GetProperty("Tint")) << test.rows;
        const std::vector<TestSupport::CMemoryLog::Line> lines = log.Lines();
        // In the last case Tint and Missing have no Value and give one warning each. An unknown
        // row without a value is thus skipped before its name matters; with a value it throws, as
        // the next test shows.
        ASSERT_EQ(before + static_cast<std::size_t>(test.warnings), lines.size()) << test.rows;
        for (std::size_t index = before; index < lines.size(); ++index)
        {
            EXPECT_EQ(Core::LMT_WARNING, lines[index].second) << test.rows;
            EXPECT_NE(std::string::npos, lines[index].first.find("Lamp1")) << lines[index].first;
        }
    }
}

// Rows are applied one at a time and nothing is rolled back, so the caller is left with an object
// that holds the values read before the bad row.
TEST_F(RowsTest, AnUnknownRowThrowsAfterTheRowsBeforeItAreApplied)
{
    // The caller catches per object; "true" in lower case declares nothing.
    for (const char* unknown : {"<Missing Value=\"1\" />", "<Missing Custom=\"true\" Value=\"1\" />"})
    {
        CLamp lamp;
        TiXmlDocument document;
        const std::string xml = "<Rows><Note Value=\"first\" />" + std::string(unknown) + "</Rows>";
        try
        {
            CFileSystemDatabaseSerializerInterface::ReadObjectRows(
                Parse(document, xml)->FirstChildElement(), &lamp);
            // Reached only when the call returns normally; a plain try block is used because the
            // exception's text is checked as well.
            ADD_FAILURE() << "no exception for " << unknown;
        }
        catch (const Core::CCoreException& error)
        {
            EXPECT_EQ("Property not found", error.GetDescription());
        }
        EXPECT_EQ("first", lamp.GetPropertyValue("Note"));
    }
}

TEST_F(RowsTest, APropertyNameThatIsNoXmlNameIsLoggedAndLeftOut)
{
    CLamp lamp;
    lamp.SetName("Lamp1");
    // The space and the "<" cannot stand in an element name. TinyXML prints names as they are
    // given, so writing this row would make the whole file unreadable.
    lamp.AddProperty("Bad name<")->SetFlags(1);
    TiXmlElement root("Lamp");
    CFileSystemDatabaseSerializerInterface::WriteObjectRows(&root, &lamp);

    TiXmlDocument reread;
    // Parsing the printed text again shows that the file stays well formed once the row is left
    // out.
    reread.Parse(Print(root).c_str());
    EXPECT_FALSE(reread.Error()) << Print(root);
    EXPECT_EQ(nullptr, root.FirstChildElement("Bad name<"));
    // The line has to name both the property and its object, as the file itself keeps no trace of
    // the loss.
    EXPECT_TRUE(log.Contains("' Bad name< '")) << log.Text();
    EXPECT_TRUE(log.Contains("Lamp1")) << log.Text();
}

}
