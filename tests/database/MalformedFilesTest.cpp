// Stage files that cannot be used as they are: one that does not parse is
// copied beside itself before a save can replace it, and what is not a
// regular file of a sane size is refused without being read.

#include "database/reading/StageDocument.h"
#include "database/reading/StageFileReading.h"

#include "tests/database/LoggedFolder.h"
#include "tests/support/BuildTree.h"
#include "tests/support/ProjectFolderScope.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

namespace
{

const char* const kBroken = "<Materials>\n<Material Name=\"Steel\">\n<Fri";

class MalformedFilesTest : public TestSupport::LoggedFolderTest
{
protected:
    /// Loads `path` as a stage does; true when it held an element.
    static bool Load(const std::string& path) { return Vaultane::CStageDocument(path).Load(); }

    /// The files in the folder, by name.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(MalformedFilesTest, AFileThatDoesNotParseIsCopiedBesideItAndTheErrorNamesBoth)
{
    const std::string path = Write("pmaterials.xml", kBroken);
    // A copy of some other broken load already holds the first name.
    Write("pmaterials.xml.malformed", "older");

    EXPECT_FALSE(Load(path));
    const std::string copy = path + ".malformed.1";
    EXPECT_EQ(kBroken, TestSupport::ReadFile(copy));
    EXPECT_EQ(kBroken, TestSupport::ReadFile(path));
    EXPECT_EQ("older", TestSupport::ReadFile(path + ".malformed"));
    ASSERT_EQ(1u, log.Lines().size());
    EXPECT_EQ(Core::LMT_ERROR, log.Lines()[0].second);
    EXPECT_NE(std::string::npos, log.Lines()[0].first.find("' " + path + " '")) << log.Text();
    EXPECT_NE(std::string::npos, log.Lines()[0].first.find("' " + copy + " '")) << log.Text();

    // Loading the same broken file again keeps no second copy of it; a
    // different broken text takes the next number.
    EXPECT_FALSE(Load(path));
    EXPECT_TRUE(log.Contains("' " + copy + " '\n"));
    TestSupport::WriteFile(path, "<Other");
    EXPECT_FALSE(Load(path));
    EXPECT_EQ("<Other", TestSupport::ReadFile(path + ".malformed.2"));
    EXPECT_EQ((std::vector<std::string>{"pmaterials.xml", "pmaterials.xml.malformed", "pmaterials.xml.malformed.1",
                                        "pmaterials.xml.malformed.2"}),
              Names());

    // The save that follows replaces the file, never its copies.
    Vaultane::CStageDocument saved(path);
    saved.GetDocument().LinkEndChild(new TiXmlElement("Materials"));
    ASSERT_TRUE(saved.Save());
    EXPECT_EQ("<Materials />\n", TestSupport::ReadFile(path));
    EXPECT_EQ(kBroken, TestSupport::ReadFile(copy));
    EXPECT_EQ("<Other", TestSupport::ReadFile(path + ".malformed.2"));
}

TEST_F(MalformedFilesTest, FilesThatParseOrHoldNothingAreNotCopied)
{
    Write("blank.xml", " \n\t\n");
    Write("crlf.xml", "<A Value=\"one\r\ntwo\" />\r\n");
    EXPECT_FALSE(Load(folder + "/blank.xml"));
    // Line ends are read as TinyXML reads a file itself.
    Vaultane::CStageDocument crlf(folder + "/crlf.xml");
    ASSERT_TRUE(crlf.Load());
    EXPECT_STREQ("one\ntwo", crlf.FirstElement()->Attribute("Value"));
    EXPECT_EQ((std::vector<std::string>{"blank.xml", "crlf.xml"}), Names());
    // The blank file is no error, but its stage loads nothing and says so.
    ASSERT_EQ(1u, log.Lines().size()) << log.Text();
    EXPECT_EQ(Core::LMT_WARNING, log.Lines()[0].second);
    EXPECT_TRUE(log.Contains("blank.xml")) << log.Text();
}

// A stage file is parsed from the bytes it was read as; what TinyXML's own
// file reading makes of the same file is what the stage must see: line
// ends as "\n", nothing after a zero byte, and a file that does not parse
// kept as it was on disk, its "\r"s too.
TEST_F(MalformedFilesTest, AFileReadsAsTinyXmlReadsItFromDisk)
{
    using namespace std::string_literals;
    const struct
    {
        const char* what;
        std::string file;
        bool parses;
    } cases[] = {
        {"plain line ends", "<A Value=\"one\ntwo\" />\n<B />", true},
        {"CR LF", "<A Value=\"one\r\ntwo\" />\r\n<B />", true},
        {"a lone CR", "<A Value=\"one\rtwo\" />\r<B />", true},
        {"CR CR LF", "<A Value=\"one\r\r\ntwo\" />", true},
        {"a zero byte ends the text", "<A Value=\"one\" />\0<Broken"s, true},
        {"a zero byte after a CR", "<A Value=\"one\rtwo\" />\0\r<Broken"s, true},
        {"broken after a CR LF", "<A Value=\"one\" />\r\n<Broken", false},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.what);
        const std::string path = Write("case.xml", test.file);
        TiXmlDocument disk;
        ASSERT_EQ(test.parses, disk.LoadFile(path.c_str()));

        Vaultane::CStageDocument stage(path);
        EXPECT_EQ(test.parses, stage.Load());
        TiXmlPrinter onDisk, read;
        disk.Accept(&onDisk);
        stage.GetDocument().Accept(&read);
        EXPECT_EQ(test.parses ? onDisk.Str() : "", read.Str());
        if (!test.parses)
        {
            EXPECT_EQ(test.file, TestSupport::ReadFile(path + ".malformed"));
            EXPECT_TRUE(log.Contains("row 2 of ' " + path + " '")) << log.Text();
        }
        EXPECT_EQ(test.file, TestSupport::ReadFile(path));
        std::filesystem::remove(path + ".malformed");
    }
}

/// `levels` nested "<a>" elements around `inner`.
std::string Nested(unsigned int levels, const std::string& inner = "")
{
    std::string text;
    for (unsigned int k = 0; k < levels; ++k)
        text += "<a>";
    text += inner;
    for (unsigned int k = 0; k < levels; ++k)
        text += "</a>";
    return text;
}

/// `count` copies of `text`.
std::string Times(unsigned int count, const std::string& text)
{
    std::string all;
    for (unsigned int k = 0; k < count; ++k)
        all += text;
    return all;
}

TEST_F(MalformedFilesTest, AFileNestedTooDeepIsRefusedUnparsedAndCopied)
{
    // Deep enough to overflow the parser's stack were it parsed.
    const std::string deep = Nested(100000);
    const std::string path = Write("nodes.xml", deep);

    EXPECT_FALSE(Load(path));
    EXPECT_EQ(deep, TestSupport::ReadFile(path + ".malformed"));
    EXPECT_EQ(deep, TestSupport::ReadFile(path));
    ASSERT_EQ(1u, log.Lines().size()) << log.Text();
    EXPECT_EQ(Core::LMT_ERROR, log.Lines()[0].second);
    EXPECT_TRUE(log.Contains("' " + path + " ' nests elements deeper than 256 levels")) << log.Text();
    EXPECT_TRUE(log.Contains("' " + path + ".malformed '")) << log.Text();
}

// Each fragment sits 250 elements deep, so counting a few levels too many
// or too few shows.
TEST_F(MalformedFilesTest, NestingIsCountedAsTheParserNestsElements)
{
    const std::string ten = Nested(10);
    const struct
    {
        const char* what;
        std::string file;
        bool refused;
    } cases[] = {
        {"200 levels", Nested(200), false},
        {"256 levels", Nested(256), false},
        {"257 levels", Nested(257), true},
        {"brackets in a comment", Nested(250, "<!-- " + Times(10, "<a>") + " -->"), false},
        {"brackets in CDATA", Nested(250, "<![CDATA[" + Times(10, "<a> >") + "]]>"), false},
        {"brackets in attribute values",
         Nested(250, "<b v=\"" + Times(10, "<a>") + "\" w='" + Times(10, "<a>") + "' />"), false},
        {"self-closing siblings", Nested(250, Times(20, "<b/><b x=\"1\" /><c></c>")), false},
        {"a declaration and markup", "<?xml version=\"1.0\" encoding='UTF-8' ?><!DOCTYPE a>" +
                                         Nested(250, "<?pi data?>" + Times(20, "x &gt; y > z")), false},
        // The parse ends at the NUL; the count goes on past it, as it may count more, never fewer.
        {"a NUL inside start tags", Nested(250, Times(10, std::string("<a x\0y=\"1\">", 11))), true},
        {"a quoted slash closes nothing", Nested(250, Times(10, "<a x=\"/\">") + Times(10, "</a>")), true},
        // "<!-->" opens a comment without closing it.
        {"a comment closed early", Nested(250, "<!--> <b x=\" -->" + ten + "\">"), true},
        {"a quote in a processing instruction", Nested(250, "<?pi '?>" + ten + "<?pi '?>"), true},
        {"a quote after a declaration's own word", "<?xml any=\"?>" + Nested(260) + "<?pi \"?>", true},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.what);
        const std::size_t before = log.Lines().size();
        const int refusals = log.Count("deeper than 256");
        const std::string path = Write("case.xml", test.file);
        EXPECT_EQ(!test.refused, Load(path));
        // A refusal is the only line; a file let through parses cleanly.
        EXPECT_EQ(refusals + (test.refused ? 1 : 0), log.Count("deeper than 256")) << log.Text();
        EXPECT_EQ(before + (test.refused ? 1 : 0), log.Lines().size()) << log.Text();
        std::filesystem::remove(path + ".malformed");
    }
}

TEST_F(MalformedFilesTest, EverySampleFileLoadsWithoutALine)
{
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TestSupport::SampleFolder()))
        if (entry.path().extension() == ".xml" || entry.path().extension() == ".scs")
        {
            ++files;
            EXPECT_TRUE(Load(entry.path().string())) << entry.path();
        }
    EXPECT_GT(files, 0);
    EXPECT_TRUE(log.Lines().empty()) << log.Text();
}

TEST_F(MalformedFilesTest, WhatIsNotARegularFileOfASaneSizeIsRefusedUnread)
{
    std::filesystem::create_directory(folder + "/gui.xml");
    ASSERT_EQ(0, ::mkfifo((folder + "/sounds.xml").c_str(), 0600));
    // Sparse: the size is there without the bytes.
    const std::string large = Write("scene.xml", "");
    ASSERT_EQ(0, ::truncate(large.c_str(), static_cast<off_t>(Vaultane::MaxStageFileBytes + 1)));

    for (const char* name : {"gui.xml", "sounds.xml", "scene.xml"})
    {
        SCOPED_TRACE(name);
        const std::string path = folder + "/" + name;
        std::future<bool> loaded = std::async(std::launch::async, [&] { return Load(path); });
        if (loaded.wait_for(TestSupport::kWaitLimit) != std::future_status::ready)
        {
            // A writer lets a reader stuck on the FIFO go, so the test ends.
            ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
            ADD_FAILURE() << "the load waited on the file";
        }
        EXPECT_FALSE(loaded.get());
        EXPECT_EQ(1, log.Count("' " + path + " '")) << log.Text();
    }
    EXPECT_TRUE(log.Contains("not a regular file"));
    EXPECT_TRUE(log.Contains("larger than 256 MB"));
    EXPECT_EQ((std::vector<std::string>{"gui.xml", "scene.xml", "sounds.xml"}), Names());
}

TEST_F(MalformedFilesTest, AStageFileLeadingOutOfTheProjectIsRefusedUnreadWithItsName)
{
    const std::string project = folder + "/Project";
    std::filesystem::create_directories(project + "/Scenes");
    std::filesystem::create_directories(folder + "/Elsewhere/Graphics");
    Write("Elsewhere/Graphics/nodes.xml", "<Nodes><Node Name=\"Stolen\"/></Nodes>");
    std::filesystem::create_symlink("/etc/passwd", project + "/Scenes/lights.xml");
    std::filesystem::create_symlink(folder + "/Elsewhere", project + "/Scenes/Start");
    const TestSupport::CProjectFolderScope scope(project);

    for (const std::string& path : {project + "/Scenes/lights.xml", project + "/Scenes/Start/Graphics/nodes.xml",
                                    project + "/Scenes/../../Elsewhere/Graphics/nodes.xml"})
    {
        SCOPED_TRACE(path);
        const std::size_t before = log.Lines().size();
        EXPECT_FALSE(Load(path));
        EXPECT_EQ(1, log.Count("Database - ' " + path + " ' is outside the project folder. It is read as empty\n"))
            << log.Text();
        EXPECT_EQ(before + 1, log.Lines().size()) << log.Text();
    }
    // Read, /etc/passwd would not parse and be copied into the project.
    EXPECT_FALSE(std::filesystem::exists(project + "/Scenes/lights.xml.malformed"));
}

}
