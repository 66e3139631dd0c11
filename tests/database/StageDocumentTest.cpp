// Stage files on disk: what loads as empty (and which of those is worth a
// log line), and that a save that cannot be written says so and leaves
// what was there.

#include "StageDocument.h"

#include "LoggedFolder.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <filesystem>
#include <string>

namespace
{

class StageDocumentTest : public TestSupport::LoggedFolderTest
{
};

TEST_F(StageDocumentTest, LoadGivesTheElementsOrNothingAndLogsOnlyWhatDoesNotParse)
{
    struct Case
    {
        const char* name;
        const char* contents;  ///< null: no file
        const char* root;      ///< the first element's name, null for none
        bool logged;
    };
    const Case cases[] = {
        {"missing.xml", nullptr, nullptr, false},
        {"empty.xml", "", nullptr, false},
        {"truncated.xml", "<Application>\n<Row Value=\"1\" />\n<Ro", nullptr, true},
        {"other.xml", "<Other><Row Value=\"1\" /></Other>", "Other", false},
    };
    for (const Case& test : cases)
    {
        const std::string path = folder + "/" + test.name;
        if (test.contents != nullptr)
            Write(test.name, test.contents);
        Vaultane::CStageDocument file(path);
        EXPECT_EQ(test.root != nullptr, file.Load()) << test.name;
        TiXmlElement* first = file.FirstElement();
        EXPECT_EQ(test.root != nullptr ? test.root : "", first != nullptr ? first->ValueStr() : "") << test.name;
        EXPECT_EQ(test.logged ? 1 : 0, log.Count(path)) << log.Text();
    }
    // The line says where the parser stopped.
    EXPECT_TRUE(log.Contains("row 3")) << log.Text();
}

TEST_F(StageDocumentTest, SaveWritesThePrintedDocumentWithoutDeclaration)
{
    Vaultane::CStageDocument file(folder + "/a.xml");
    file.GetDocument().LinkEndChild(new TiXmlElement("Application"))->ToElement()->SetAttribute("Type", "Normal");
    ASSERT_TRUE(file.Save());
    EXPECT_EQ("<Application Type=\"Normal\" />\n", TestSupport::ReadFile(folder + "/a.xml"));

    Vaultane::CStageDocument empty(folder + "/empty.xml");
    ASSERT_TRUE(empty.Save());
    EXPECT_EQ("", TestSupport::ReadFile(folder + "/empty.xml"));
}

TEST_F(StageDocumentTest, AFailedSaveIsLoggedAndLeavesWhatWasThere)
{
    Write("file", "old");
    std::filesystem::create_directory(folder + "/busy");
    Write("busy/inside.xml", "old");
    // Below a file nothing can be made; over a folder nothing can be renamed.
    for (const std::string& path : {folder + "/file/a.xml", folder + "/busy"})
    {
        Vaultane::CStageDocument file(path);
        file.GetDocument().LinkEndChild(new TiXmlElement("Application"));
        EXPECT_FALSE(file.Save()) << path;
        EXPECT_EQ(1, log.Count(path)) << log.Text();
    }
    EXPECT_EQ("old", TestSupport::ReadFile(folder + "/file"));
    EXPECT_EQ("old", TestSupport::ReadFile(folder + "/busy/inside.xml"));
}

}
