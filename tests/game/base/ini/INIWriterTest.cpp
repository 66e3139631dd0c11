// The game's INI text writer: its layout, which the INI reader must read
// back, the texts it refuses, and the file kept when a write fails.

#include "game/base/ini/INIWriter.h"
#include "game/base/ini/SectionRange.h"

#include "tests/game/support/GameFaceFakes.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

#include <Core/INIReader.h>
#include <Core/Log.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CINIWriter;

// Pins down the exact bytes CINIWriter produces and what becomes of the file on disk. A test opens
// a path, adds sections to a text held in memory, compares that text, then saves and reads the
// file back; the file at the path changes at the save, not before. The log handed over by the
// fixture collects the writer's error lines, so failures are checked by answer, by log and by file
// contents. The last test leaves the writer aside and checks FindSectionRange, which finds the
// bytes of one section in a text.
class INIWriterTest : public TestSupport::TempFolderTest
{
protected:
    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog{&log};
};

TEST_F(INIWriterTest, SectionsComeOutInTheirLayout)
{
    struct SCase
    {
        const char* what;
        // A vector, so the sections are written in the order listed here; sorting applies to the
        // keys inside a section.
        std::vector<std::pair<std::string, CINIWriter::Pairs>> sections;
        std::string text;
    };
    // Byte order puts digits before capitals and capitals before small letters, and compares
    // texts, not numbers: "10" comes before "2" because '1' is less than '2', and "Zeta" comes
    // before "alpha".
    const SCase cases[] = {
        {"pairs", {{"Template0", {{"Name", "Knife"}, {"Range", "1.5"}}}},
         "[Template0]\r\nName = Knife\r\nRange = 1.5\r\n[/Template0]\r\n\r\n"},
        {"keys sorted by bytes", {{"s", {{"Zeta", "1"}, {"Alpha", "2"}, {"alpha", "3"}, {"10", "a"}, {"2", "b"}}}},
         "[s]\r\n10 = a\r\n2 = b\r\nAlpha = 2\r\nZeta = 1\r\nalpha = 3\r\n[/s]\r\n\r\n"},
        {"empty map", {{"empty", {}}}, "[empty]\r\n[/empty]\r\n\r\n"},
        {"two sections, each followed by an empty line",
         {{"a", {{"k", "v"}}}, {"b", {{"x", ""}}}},
         "[a]\r\nk = v\r\n[/a]\r\n\r\n[b]\r\nx = \r\n[/b]\r\n\r\n"},
    };
    for (const SCase& test : cases)
    {
        CINIWriter writer;
        writer.Open(folder + "/out.ini");
        for (const auto& section : test.sections)
            EXPECT_EQ(CINIWriter::RESULT_OK, writer.WriteSection(section.first, section.second)) << test.what;
        EXPECT_EQ(test.text, writer.GetText()) << test.what;
        // ASSERT, because the comparison after it would otherwise read a file that was never
        // written.
        ASSERT_EQ(CINIWriter::RESULT_OK, writer.Save()) << test.what;
        EXPECT_EQ(test.text, TestSupport::ReadFile(folder + "/out.ini")) << test.what;
    }
}

TEST_F(INIWriterTest, TheReaderReadsBackWhatItWrote)
{
    CINIWriter writer;
    writer.Open(folder + "/round.ini");
    // The value holds " = " itself, so the reader must split the line at its first equals sign:
    // key "b", value "two = 2". The keys are handed over unsorted and come back sorted.
    writer.WriteSection("first", {{"b", "two = 2"}, {"a", "one"}});
    writer.WriteSection("second", {{"c", "three"}});
    ASSERT_EQ(CINIWriter::RESULT_OK, writer.Save());

    Core::CINIReader reader;
    reader.fileName = folder + "/round.ini";
    reader.chapter = "first";
    ASSERT_EQ(Core::CINIReader::PARSE_OK, reader._ParseIniFile());
    EXPECT_EQ((Core::CIniPairs{{"a", "one"}, {"b", "two = 2"}}), reader.iniPairs);
    // The same reader object parses again for another chapter. The pairs of "first" must be gone
    // afterwards, or the comparison would find three pairs instead of one.
    reader.chapter = "second";
    ASSERT_EQ(Core::CINIReader::PARSE_OK, reader._ParseIniFile());
    EXPECT_EQ((Core::CIniPairs{{"c", "three"}}), reader.iniPairs);
}

TEST_F(INIWriterTest, OpenStartsANewTextAndSaveKeepsIt)
{
    CINIWriter writer;
    writer.Open(folder + "/first.ini");
    writer.WriteSection("old", {{"k", "v"}});
    // Opening again without a save drops the section "old": it reaches neither the second file nor
    // the first, which is never created.
    writer.Open(folder + "/second.ini");
    writer.WriteSection("new", {});
    EXPECT_EQ("[new]\r\n[/new]\r\n\r\n", writer.GetText());
    EXPECT_EQ(CINIWriter::RESULT_OK, writer.Save());
    // A save does not use up the text, so a second one writes the same bytes again instead of an
    // empty file.
    EXPECT_EQ(CINIWriter::RESULT_OK, writer.Save());
    EXPECT_EQ("[new]\r\n[/new]\r\n\r\n", TestSupport::ReadFile(folder + "/second.ini"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/first.ini"));
}

TEST_F(INIWriterTest, SavingOverALongerFileLeavesOnlyTheNewText)
{
    // The new text is 20 bytes long. Writing it over the old file without cutting that off would
    // leave 4076 of the 'x' bytes behind it.
    const std::string path = Write("long.ini", std::string(4096, 'x'));
    CINIWriter writer;
    writer.Open(path);
    writer.WriteSection("s", {{"k", "v"}});
    ASSERT_EQ(CINIWriter::RESULT_OK, writer.Save());
    EXPECT_EQ("[s]\r\nk = v\r\n[/s]\r\n\r\n", TestSupport::ReadFile(path));
}

TEST_F(INIWriterTest, AFailedWriteAnswersOneLogsAnErrorAndCreatesNothing)
{
    CINIWriter writer;
    // The parent folder does not exist, and the save must not create it.
    writer.Open(folder + "/missing/out.ini");
    writer.WriteSection("s", {{"k", "v"}});
    EXPECT_EQ(CINIWriter::RESULT_FAILED, writer.Save());
    EXPECT_FALSE(std::filesystem::exists(folder + "/missing"));
    ASSERT_EQ(1u, log.Lines().size());
    EXPECT_EQ(Core::LMT_ERROR, log.Lines()[0].second);
    EXPECT_TRUE(log.Contains(folder + "/missing/out.ini"));
}

TEST_F(INIWriterTest, ALineBreakOrZeroByteInANameKeyOrValueIsRefusedAndTheOldFileKept)
{
    struct SCase
    {
        const char* what;
        std::string section;
        std::string key;
        std::string value;
    };
    // The texts with a zero byte are built with a length, since a plain literal would end at that
    // byte and the case would test an ordinary text. The last name would put a header "[x]" on a
    // line of its own if it were written.
    const SCase cases[] = {
        {"LF in a value", "s", "k", "a\nb"},   {"CR in a value", "s", "k", "a\rb"},
        {"CR LF in a key", "s", "k\r\nx", "v"}, {"NUL in a value", "s", "k", std::string("a\0b", 3)},
        {"NUL in a key", "s", std::string("k\0", 2), "v"}, {"LF in a section name", "s\n[x]", "k", "v"},
    };
    for (const SCase& test : cases)
    {
        log.Clear();
        const std::string path = Write("kept.ini", "old contents");
        CINIWriter writer;
        writer.Open(path);
        EXPECT_EQ(CINIWriter::RESULT_OK, writer.WriteSection("good", {{"k", "v"}})) << test.what;
        EXPECT_EQ(CINIWriter::RESULT_FAILED, writer.WriteSection(test.section, {{test.key, test.value}}))
            << test.what;
        // The refused section leaves no trace in the text, not even its header.
        EXPECT_EQ("[good]\r\nk = v\r\n[/good]\r\n\r\n", writer.GetText()) << test.what;
        // One refusal makes the whole save fail, although the text still holds a good section: a
        // file lacking a section must not replace a complete one.
        EXPECT_EQ(CINIWriter::RESULT_FAILED, writer.Save()) << test.what;
        EXPECT_EQ("old contents", TestSupport::ReadFile(path)) << test.what;
        EXPECT_EQ(2u, log.Lines().size()) << test.what;
        for (const TestSupport::CMemoryLog::Line& line : log.Lines())
            EXPECT_EQ(Core::LMT_ERROR, line.second) << test.what;
    }
}

TEST_F(INIWriterTest, SectionRangesFollowTheReader)
{
    struct SCase
    {
        const char* what;
        std::string text;
        std::string name;
        bool found;
        std::string range;  // the bytes the section covers
    };
    // The range takes in at most one empty line after the section. In "blanks around the name" two
    // empty lines follow "k = v"; the first belongs to the range, the second stays outside.
    const SCase cases[] = {
        {"closed form with its empty line", "a\n[s]\r\nk = v\r\n[/s]\r\n\r\n[t]\r\n", "s", true,
         "[s]\r\nk = v\r\n[/s]\r\n\r\n"},
        {"plain form leaves the comment above the next section", "[s]\nk = v\n; next\n[t]\nx = 1\n", "s", true,
         "[s]\nk = v\n"},
        {"plain form at the end without a line break", "[t]\n[s]\nk = v", "s", true, "[s]\nk = v"},
        {"blanks around the name", "  [ s ]  \nk = v\n\n\n[t]", "s", true, "  [ s ]  \nk = v\n\n"},
        {"the first of two", "[s]\na = 1\n[s]\nb = 2\n", "s", true, "[s]\na = 1\n"},
        {"comment lines are not headers", "; [s]\n#[s]\n", "s", false, ""},
        {"names compare exactly", "[S]\nk = v\n", "s", false, ""},
    };
    for (const SCase& test : cases)
    {
        Ashgrave::SSectionRange range;
        ASSERT_EQ(test.found, Ashgrave::FindSectionRange(test.text, test.name, range)) << test.what;
        if (test.found)
        {
            EXPECT_EQ(test.range, test.text.substr(range.begin, range.end - range.begin)) << test.what;
        }
    }
}

}
