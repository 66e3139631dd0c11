// The INI reader on the engine's closed sections, plain INI files and the
// plug-in list form.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include <Core/INIReader.h>
#include <Core/os/SuppliedFile.h>

#include "tests/support/TempFolder.h"

using namespace Core;

namespace
{

// Feeds small files from a temporary folder to one CINIReader and checks both what it returns and
// what it leaves in its public fields. A test writes a file, names it and a section through Parse,
// then looks at iniPairs, openedPath, lastError and warnings. The reader keeps these between
// calls, so the tests that parse twice also show that a new parse replaces the earlier outcome.
// ParseIniSectionLines and ParseIniFileSections need only fileName set beforehand and hand their
// results back through a vector.
class IniReaderTest : public TestSupport::TempFolderTest
{
protected:
    /// Parses `section` of the file at `path`; returns the result code.
    int Parse(const std::string& path, const std::string& section)
    {
        // The parse call takes no arguments: file and section travel in these two public fields,
        // so both are set before each call.
        reader.fileName = path;
        reader.chapter = section;
        return reader._ParseIniFile();
    }

    // gtest builds a new fixture object for each test, so nothing parsed in one test reaches the
    // next.
    CINIReader reader;
};

typedef CIniPairs Pairs;

TEST_F(IniReaderTest, ClosedSectionsAsTheEngineWritesThem)
{
    std::string path = Write("settings.ini",
                             "[graphics]\n"
                             "Width = 1024\n"
                             "Fullscreen = False\n"
                             "[/graphics]\n"
                             "[sound]\n"
                             "Volume = 80\n"
                             "[/sound]\n");
    EXPECT_EQ(0, Parse(path, "graphics"));
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ((Pairs{{"Width", "1024"}, {"Fullscreen", "False"}}), reader.iniPairs);
    // The same reader is used again: Width and Fullscreen must be gone, or the comparison below
    // fails.
    EXPECT_EQ(0, Parse(path, "sound"));
    EXPECT_EQ((Pairs{{"Volume", "80"}}), reader.iniPairs);
}

TEST_F(IniReaderTest, PlainSectionsEndAtTheNextHeaderOrTheEndOfTheFile)
{
    std::string path = Write("Main.ini",
                             "[engine]\n"
                             "StartupScene = Scenes/Intro.xml\n"
                             "\n"
                             "[graphics]\n"
                             "Width=800\n");
    EXPECT_EQ(0, Parse(path, "engine"));
    // Width must not appear here, although no [/engine] stands before the next header.
    EXPECT_EQ((Pairs{{"StartupScene", "Scenes/Intro.xml"}}), reader.iniPairs);
    EXPECT_EQ(0, Parse(path, "graphics"));
    EXPECT_EQ((Pairs{{"Width", "800"}}), reader.iniPairs);
}

TEST_F(IniReaderTest, LineSyntax)
{
    // The byte-order mark sits before the first ";", and each line ends in CR LF, so a CR that was
    // not stripped would show up at the end of the values compared below.
    std::string path = Write("syntax.ini",
                             "\xEF\xBB\xBF; leading comment\r\n"
                             "[logic]\r\n"
                             "  Padded   =   value with inner  blanks  \r\n"
                             "\tTabbed\t=\t1\r\n"
                             "; Commented = 1\r\n"
                             "# Hashed = 1\r\n"
                             "Equation = a=b=c\r\n"
                             "Empty =\r\n"
                             "no separator here\r\n"
                             "= orphan value\r\n"
                             "Repeated = first\r\n"
                             "Repeated = second\r\n"
                             "Path = ..\\Media\\a;b.zip\r\n"
                             "[/logic]\r\n");
    EXPECT_EQ(0, Parse(path, "logic"));
    // Blanks are cut around key and value but kept inside the value. The split is at the first
    // "=", so "Equation = a=b=c" gives "a=b=c", and a ";" inside a value starts no comment. A key
    // with nothing after "=" is a pair with an empty value, while a line without "=" or without a
    // key gives no pair and does not fail the parse.
    EXPECT_EQ((Pairs{{"Padded", "value with inner  blanks"},
                     {"Tabbed", "1"},
                     {"Equation", "a=b=c"},
                     {"Empty", ""},
                     {"Repeated", "second"},
                     {"Path", "..\\Media\\a;b.zip"}}),
              reader.iniPairs);
}

TEST_F(IniReaderTest, MissingFileOrSectionYieldsNoPairAndAnError)
{
    std::string path = Write("small.ini", "[a]\nk = v\n[/a]\n[empty]\n[/empty]\n");
    // A successful parse comes first so that the failing one below has a pair to lose.
    ASSERT_EQ(0, Parse(path, "a"));
    ASSERT_EQ(1u, reader._GetIniPairMapSize());

    EXPECT_EQ(CINIReader::PARSE_FILE_NOT_FOUND, Parse(folder + "/absent.ini", "a"));
    EXPECT_TRUE(reader.iniPairs.empty()); // the earlier pairs are gone too
    EXPECT_FALSE(reader.lastError.empty());

    EXPECT_EQ(CINIReader::PARSE_SECTION_NOT_FOUND, Parse(path, "b"));
    EXPECT_TRUE(reader.iniPairs.empty());
    EXPECT_NE(0, Parse(path, "A")); // section names are exact

    EXPECT_EQ(0, Parse(path, "empty")); // present but empty is a success
    EXPECT_TRUE(reader.iniPairs.empty());
    // Success also clears the error text that the failed parses above left behind.
    EXPECT_TRUE(reader.lastError.empty());

    // An empty file name is reported like a file that does not exist.
    EXPECT_EQ(CINIReader::PARSE_FILE_NOT_FOUND, Parse("", "a"));
}

TEST_F(IniReaderTest, FileNameIgnoresCaseAndEitherSeparator)
{
    Write("Main.ini", "[engine]\nStartupScene = a.xml\n");
    // Only "Main.ini" exists on disk, so on a case-sensitive file system the other spellings are
    // found only if the reader looks for a match itself.
    const std::string names[] = {folder + "/Main.ini", folder + "/main.ini", folder + "/MAIN.INI",
                                 folder + "\\main.ini"};
    for (const std::string& name : names)
    {
        EXPECT_EQ(0, Parse(name, "engine")) << name;
        EXPECT_EQ("a.xml", reader._GetIniValue("StartupScene")) << name;
        // openedPath holds the spelling found on disk with "/" as separator, not the name that was
        // asked for.
        EXPECT_EQ(folder + "/Main.ini", reader.openedPath) << name;
    }
}

TEST_F(IniReaderTest, PairAccessors)
{
    std::string path = Write("pairs.ini", "[s]\nbeta = 2\nalpha = 1\ngamma = 3\n[/s]\n");
    ASSERT_EQ(0, Parse(path, "s"));
    EXPECT_EQ(3u, reader._GetIniPairMapSize());
    EXPECT_EQ("beta", reader._GetIniProperty(0)); // file order, not key order
    EXPECT_EQ("alpha", reader._GetIniProperty(1));
    EXPECT_EQ("gamma", reader._GetIniProperty(2));
    // Index 3 is one past the last pair; it yields an empty string, not a failure.
    EXPECT_EQ("", reader._GetIniProperty(3));
    EXPECT_EQ("2", reader._GetIniValue("beta"));
    // A missing key also gives an empty string, so this call cannot tell it from a key stored with
    // an empty value.
    EXPECT_EQ("", reader._GetIniValue("delta"));
    EXPECT_EQ(3u, reader._GetIniPairMapSize()); // looking up an absent key adds nothing

    // The copy owns its pairs: clearing the source afterwards must leave all three in it, and the
    // section name is copied too.
    CINIReader copy(reader);
    reader._ClearIniPairsMap();
    EXPECT_EQ(0u, reader._GetIniPairMapSize());
    EXPECT_EQ(3u, copy._GetIniPairMapSize());
    EXPECT_EQ("s", copy.chapter);
}

TEST_F(IniReaderTest, SectionLinesOfAPluginList)
{
    reader.fileName = Write("main.cfg",
                            "# plug-ins Ogre loads at start-up\n"
                            "[graphics_plugins]\n"
                            "RenderSystem_GL\n"
                            "\n"
                            "   Plugin_ParticleFX   \n"
                            "Plugin_OctreeSceneManager\n"
                            "[/graphics_plugins]\n"
                            "Ignored_After_The_Section\n");
    // The old entry shows that the output vector is replaced, not appended to.
    std::vector<std::string> lines{"stale"};
    EXPECT_EQ(0, reader.ParseIniSectionLines("graphics_plugins", lines));
    EXPECT_EQ((std::vector<std::string>{"RenderSystem_GL", "Plugin_ParticleFX", "Plugin_OctreeSceneManager"}),
              lines);
    // Lines go only to the vector; this form leaves the reader's pairs alone.
    EXPECT_TRUE(reader.iniPairs.empty());

    EXPECT_NE(0, reader.ParseIniSectionLines("other_plugins", lines));
    // A failed call empties the vector as well, so no lines of the earlier section can be mistaken
    // for a result.
    EXPECT_TRUE(lines.empty());
}

TEST_F(IniReaderTest, PairsKeepFileOrderAndARepeatedKeyKeepsItsFirstPlace)
{
    // Enough keys that the look-up table grows several times while reading.
    std::string text = "[Locations]\n";
    std::vector<std::string> keys;
    // Counting down makes file order differ from sorted order: Folder40 is at index 0, Folder7 at
    // index 33 and Folder1 at index 39.
    for (int i = 40; i > 0; --i)
    {
        keys.push_back("Folder" + std::to_string(i));
        text += keys.back() + " = Media/" + std::to_string(i) + "\n";
    }
    // The repeated key is the last line of the section. It must change the value at index 33 and
    // add no entry, so the size stays 40, not 41.
    text += "Folder7 = Media/again\n[/Locations]\n";
    ASSERT_EQ(0, Parse(Write("profiles.ini", text), "Locations"));

    ASSERT_EQ(keys.size(), reader._GetIniPairMapSize());
    std::vector<std::string> walked;
    for (const auto& pair : reader.iniPairs)
        walked.push_back(pair.first);
    EXPECT_EQ(keys, walked);
    for (unsigned int i = 0; i < keys.size(); ++i)
        EXPECT_EQ(keys[i], reader._GetIniProperty(i));
    EXPECT_EQ("Media/again", reader._GetIniValue("Folder7"));
    EXPECT_EQ("Media/40", reader._GetIniValue("Folder40"));
    EXPECT_EQ(1u, reader.iniPairs.count("Folder1"));
    EXPECT_EQ(0u, reader.iniPairs.count("Folder41"));

    // Writing a new key appends it; writing a known one keeps its place.
    reader.iniPairs["ProjectDirectory"] = "/game/Bin";
    reader.iniPairs["Folder40"] = "Media/changed";
    // The 40 keys read from the file fill indexes 0 to 39, so the appended key is at index 40.
    EXPECT_EQ("ProjectDirectory", reader._GetIniProperty(static_cast<unsigned int>(keys.size())));
    EXPECT_EQ("Folder40", reader._GetIniProperty(0));
    EXPECT_EQ("Media/changed", reader._GetIniValue("Folder40"));
}

TEST_F(IniReaderTest, AFolderIsNoReadableFile)
{
    std::filesystem::create_directory(folder + "/Main.ini");
    EXPECT_EQ(CINIReader::PARSE_FILE_NOT_FOUND, Parse(folder + "/Main.ini", "engine"));
    EXPECT_NE(std::string::npos, reader.lastError.find("folder")) << reader.lastError;
    EXPECT_TRUE(reader.openedPath.empty());

    std::vector<std::string> lines;
    // The line form refuses the folder with the same result code as the pair form.
    EXPECT_EQ(CINIReader::PARSE_FILE_NOT_FOUND, reader.ParseIniSectionLines("modules", lines));
}

// What the reader refuses and the damage it names, one row each: the result,
// the words of lastError or of the one warning, and the pairs it still reads.
TEST_F(IniReaderTest, RefusedFilesAndDamageAreNamed)
{
    struct SRow
    {
        const char* name;
        std::function<std::string(const std::string& folder)> make; ///< makes the file, gives its path
        int result;
        const char* error;   ///< in lastError ("" none)
        const char* warning; ///< in the one warning ("" none)
        Pairs pairs;
    };
    // Returns a function that writes the file later, once the row's folder exists. The inner
    // lambda captures contents by copy because it outlives this call and its parameter.
    auto text = [](const std::string& contents) {
        return [contents](const std::string& at) {
            TestSupport::WriteFile(at + "/Main.ini", contents);
            return at + "/Main.ini";
        };
    };
    std::string manySections;
    for (int i = 0; i <= CINIReader::kMostSections; ++i)
        manySections += "[s" + std::to_string(i) + "]\nk = " + std::to_string(i) + "\n";
    const std::vector<SRow> rows = {
        {"a FIFO",
         [](const std::string& at) {
             ::mkfifo((at + "/Main.ini").c_str(), 0600);
             return at + "/Main.ini";
         },
         CINIReader::PARSE_FILE_NOT_FOUND, "Main.ini': not a regular file", "", {}},
        {"a folder",
         [](const std::string& at) {
             std::filesystem::create_directory(at + "/Main.ini");
             return at + "/Main.ini";
         },
         CINIReader::PARSE_FILE_NOT_FOUND, "Main.ini': it is a folder", "", {}},
        {"a link out of the project folder",
         [](const std::string& at) {
             std::filesystem::create_symlink("/etc/passwd", at + "/Main.ini");
             return at + "/Main.ini";
         },
         CINIReader::PARSE_FILE_NOT_FOUND, "Main.ini': outside the project folder", "", {}},
        {"too large", text(std::string(CINIReader::kLargestFile + 1, ';')), CINIReader::PARSE_FILE_NOT_FOUND,
         "Main.ini': too large", "", {}},
        {"an unclosed header ends the section before it",
         text("[engine]\na = 1\n[Weapon\nb = 2\n[Weapon\n[/engine]\n"), 0, "",
         "line 3 \"[Weapon\": a section header without its \"]\"; it is skipped (1 more such line too)",
         {{"a", "1"}}},
        {"a line of no pair", text("[engine]\na = 1\n\x01garbage\n= 2\nc = 3\n"), 0, "",
         "line 3 \"?garbage\": not a comment, a section header or key = value; it is skipped (1 more such line too)",
         {{"a", "1"}, {"c", "3"}}},
        {"too many sections", text(manySections + "[engine]\na = 1\n"), CINIReader::PARSE_SECTION_NOT_FOUND,
         "No section 'engine'", "holds more than 10000 sections; those from line 20001 on are not read", {}},
        {"a byte-order mark", text("\xEF\xBB\xBF[engine]\na = 1\n"), 0, "", "", {{"a", "1"}}},
        {"a good file", text("; options\n[engine]\na = 1\n\n# more\nb = x=y\n[/engine]\n[sound]\nv = 2\n"), 0, "",
         "", {{"a", "1"}, {"b", "x=y"}}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Each row gets a folder named after its index, so no row meets the Main.ini of another.
        // The subtraction works because row is a reference into the vector's contiguous storage.
        const std::string at = folder + "/" + std::to_string(&row - rows.data());
        std::filesystem::create_directory(at);
        Os::SetProjectFolder(at);
        const int result = Parse(row.make(at), "engine");
        // The project folder is set outside the reader, so it is put back before the checks: the
        // ASSERT below can leave the function early.
        Os::SetProjectFolder("");
        EXPECT_EQ(row.result, result);
        // An empty expected text needs its own branch, because find("") matches in any string and
        // would hide an unexpected error.
        if (*row.error == '\0')
            EXPECT_TRUE(reader.lastError.empty()) << reader.lastError;
        else
            EXPECT_NE(std::string::npos, reader.lastError.find(row.error)) << reader.lastError;
        if (*row.warning == '\0')
            EXPECT_TRUE(reader.warnings.empty()) << reader.warnings.front();
        else
        {
            // This must be an ASSERT: the next lines index warnings[0], which does not exist in an
            // empty vector.
            ASSERT_EQ(1u, reader.warnings.size());
            EXPECT_NE(std::string::npos, reader.warnings[0].find(row.warning)) << reader.warnings[0];
            // Position 0 means the warning starts with the quoted full path of the file.
            EXPECT_EQ(0u, reader.warnings[0].find("'" + at + "/Main.ini' ")) << reader.warnings[0];
        }
        EXPECT_EQ(row.pairs, reader.iniPairs);
    }
}

// All sections in one pass read as the same file read section by section,
// and a line outside any section is damage there.
TEST_F(IniReaderTest, AllSectionsInOnePass)
{
    reader.fileName = Write("Items.template",
                            "stray\n"
                            "[Template0]\nName = Knife\nId = 1\n[/Template0]\n"
                            "[Template1]\nName = Axe\n[/Template1]\n"
                            "[Template0]\nName = Again\n");
    std::vector<CINIReader::SSection> sections;
    ASSERT_EQ(0, reader.ParseIniFileSections(sections));
    // The two [Template0] sections stay separate entries in file order, not merged, and the last
    // one ends with the file.
    ASSERT_EQ(3u, sections.size());
    EXPECT_EQ("Template0", sections[0].name);
    EXPECT_EQ((Pairs{{"Name", "Knife"}, {"Id", "1"}}), sections[0].pairs);
    EXPECT_EQ((Pairs{{"Name", "Axe"}}), sections[1].pairs);
    EXPECT_EQ("Template0", sections[2].name);
    ASSERT_EQ(1u, reader.warnings.size());
    EXPECT_NE(std::string::npos, reader.warnings[0].find("line 1 \"stray\": a line outside any section"))
        << reader.warnings[0];

    reader.fileName = folder + "/absent.template";
    EXPECT_EQ(CINIReader::PARSE_FILE_NOT_FOUND, reader.ParseIniFileSections(sections));
    // A failed call drops the three sections read before.
    EXPECT_TRUE(sections.empty());
    EXPECT_NE(std::string::npos, reader.lastError.find("absent.template': no such file")) << reader.lastError;
}

}
