// Stage files on disk: what loads as empty (and which of those is worth a
// log line), and that a save that cannot be written says so and leaves
// what was there.

#include "database/reading/StageDocument.h"

#include "tests/database/LoggedFolder.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

class StageDocumentTest : public TestSupport::LoggedFolderTest
{
};

TEST_F(StageDocumentTest, LoadGivesTheElementsOrNothingAndSaysWhenAFileThereGivesNothing)
{
    const int silent = -1;
    struct Case
    {
        const char* name;
        const char* contents;  ///< null: no file
        const char* root;      ///< the first element's name, null for none
        int line;              ///< the type of the one line logged, or silent
    };
    const Case cases[] = {
        {"missing.xml", nullptr, nullptr, silent},
        {"empty.xml", "", nullptr, Core::LMT_WARNING},
        {"blank.xml", " \n\t", nullptr, Core::LMT_WARNING},
        {"comment.xml", "<?xml version=\"1.0\" ?><!-- <Application> -->", nullptr, Core::LMT_WARNING},
        {"truncated.xml", "<Application>\n<Row Value=\"1\" />\n<Ro", nullptr, Core::LMT_ERROR},
        {"other.xml", "<Other><Row Value=\"1\" /></Other>", "Other", silent},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        const std::size_t before = log.Lines().size();
        const std::string path = folder + "/" + test.name;
        if (test.contents != nullptr)
            Write(test.name, test.contents);
        Vaultane::CStageDocument file(path);
        EXPECT_EQ(test.root != nullptr, file.Load());
        TiXmlElement* first = file.FirstElement();
        EXPECT_EQ(test.root != nullptr ? test.root : "", first != nullptr ? first->ValueStr() : "");
        const std::vector<TestSupport::CMemoryLog::Line> lines = log.Lines();
        if (test.line == silent)
            EXPECT_EQ(before, lines.size()) << log.Text();
        else
        {
            ASSERT_EQ(before + 1, lines.size()) << log.Text();
            EXPECT_NE(std::string::npos, lines.back().first.find("' " + path + " '")) << log.Text();
            EXPECT_EQ(test.line, lines.back().second);
        }
        // The line says where the parser stopped.
        if (test.line == Core::LMT_ERROR)
        {
            EXPECT_TRUE(log.Contains("row 3")) << log.Text();
        }
    }
}

TEST_F(StageDocumentTest, AStageThatExpectsNothingLoadsAnEmptyFileSilently)
{
    const std::string path = Write("archetypes.xml", "");
    EXPECT_FALSE(Vaultane::CStageDocument(path).Load(Vaultane::EEmptyStage::Expected));
    EXPECT_TRUE(log.Lines().empty()) << log.Text();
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
