// The plug-in list of main.cfg: names in file order resolved in Ogre's
// plug-in folder, a missing plug-in or file, unsafe names, a missing section.

#include "graphics/config/PluginList.h"

#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace Prismane;

namespace
{

// Each test gets a plug-in folder with five libraries and writes its own main.cfg beside it.
class PluginListTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        // Must come first, because the paths below are built on the base class's folder.
        TempFolderTest::SetUp();
        plugins = folder + "/plugins";
        std::filesystem::create_directory(plugins);
        // The libraries are empty files. A read that succeeds with them shows that names are only
        // resolved to paths here and that no library is loaded.
        for (const char* name : {"RenderSystem_GL", "Plugin_ParticleFX", "Plugin_OctreeSceneManager",
                                 "Plugin_PCZSceneManager", "Codec_STBI"})
            TestSupport::WriteFile(plugins + "/" + name + ".so", "");
    }

    // Reduces the list to its names in list order, so one comparison checks order, count and
    // spelling.
    std::vector<std::string> Names(const CPluginList& list) const
    {
        std::vector<std::string> names;
        for (const CPluginList::SPlugin& plugin : list.GetPlugins())
            names.push_back(plugin.name);
        return names;
    }

    std::string plugins;
};

TEST_F(PluginListTest, ListsTheSectionsNamesInFileOrderWithTheirLibraries)
{
    // Names count from the section's header to its closing line. Plugin_ParticleFX comes after the
    // close and Plugin_OctreeSceneManager stands in another section; both have a library, so they
    // would be listed if the reader did not stop. Inside the section, spaces around a name, a
    // blank line, a "#" comment and a "\r" before the line end must leave no trace.
    const std::string config = Write("main.cfg",
        "; plug-ins\n"
        "[graphics]\n"
        "Driver = GL\n"
        "[graphics_plugins]\n"
        "  Plugin_PCZSceneManager  \n"
        "\n"
        "# the render system\n"
        "RenderSystem_GL\r\n"
        "Codec_STBI\n"
        "[/graphics_plugins]\n"
        "Plugin_ParticleFX\n"
        "[other]\n"
        "Plugin_OctreeSceneManager\n");
    CPluginList list;
    ASSERT_TRUE(list.Read(config, plugins)) << list.GetError();
    EXPECT_EQ("", list.GetError());
    const std::vector<std::string> names = {"Plugin_PCZSceneManager", "RenderSystem_GL", "Codec_STBI"};
    // ASSERT, because the paths below say little once the names are wrong.
    ASSERT_EQ(names, Names(list));
    for (const CPluginList::SPlugin& plugin : list.GetPlugins())
        EXPECT_EQ(plugins + "/" + plugin.name + ".so", plugin.path);
}

TEST_F(PluginListTest, FilesAndLibrariesAreFoundWhateverTheirCaseAndSeparators)
{
    // The file on disk is in capitals while the read asks for "main.cfg", with a backslash before
    // it.
    Write("MAIN.CFG", "[graphics_plugins]\nrendersystem_gl\n[/graphics_plugins]\n");
    CPluginList list;
    ASSERT_TRUE(list.Read(folder + "\\main.cfg", folder + "\\plugins")) << list.GetError();
    ASSERT_EQ(1u, list.GetPlugins().size());
    // The name stays as the file spells it, while the path takes the spelling found on disk, so it
    // opens on a system that tells case apart.
    EXPECT_EQ("rendersystem_gl", list.GetPlugins()[0].name);
    EXPECT_EQ(plugins + "/RenderSystem_GL.so", list.GetPlugins()[0].path);
}

TEST_F(PluginListTest, AMissingPluginFailsTheReadAndIsNamed)
{
    // The missing plug-in stands between two that exist, so a reader that skipped it or kept those
    // found before it would leave names in the list.
    const std::string config = Write("main.cfg",
        "[graphics_plugins]\nRenderSystem_GL\nPlugin_CgProgramManager\nCodec_STBI\n[/graphics_plugins]\n");
    CPluginList list;
    EXPECT_FALSE(list.Read(config, plugins));
    EXPECT_NE(std::string::npos, list.GetError().find("Plugin_CgProgramManager")) << list.GetError();
    // The folder that was searched is part of the message, since a wrong folder gives the same
    // failure as a wrong name.
    EXPECT_NE(std::string::npos, list.GetError().find(plugins)) << list.GetError();
    EXPECT_TRUE(list.GetPlugins().empty());
}

TEST_F(PluginListTest, AFileWithoutTheSectionOrWithAnEmptyOneLoadsNoPlugin)
{
    // An empty file, a name under a different section, and a section that holds just a comment,
    // with a name after its close. No plug-ins is a valid answer, so the read returns true for
    // each.
    const char* files[] = {
        "",
        "[graphics]\nRenderSystem_GL\n",
        "[graphics_plugins]\n\n; none yet\n[/graphics_plugins]\nRenderSystem_GL\n",
    };
    for (const char* text : files)
    {
        SCOPED_TRACE(text);
        CPluginList list;
        EXPECT_TRUE(list.Read(Write("main.cfg", text), plugins)) << list.GetError();
        EXPECT_TRUE(list.GetPlugins().empty());
    }
}

TEST_F(PluginListTest, AMissingFileFailsAndIsNamed)
{
    CPluginList list;
    // Fills the list first, so that finding it empty at the end proves that a failed read clears
    // what an earlier one left.
    ASSERT_TRUE(list.Read(Write("main.cfg", "[graphics_plugins]\nCodec_STBI\n[/graphics_plugins]\n"), plugins));
    EXPECT_FALSE(list.Read(folder + "/absent.cfg", plugins));
    EXPECT_NE(std::string::npos, list.GetError().find("absent.cfg")) << list.GetError();
    EXPECT_TRUE(list.GetPlugins().empty());
}

TEST_F(PluginListTest, NamesThatLeaveThePluginFolderAreRefused)
{
    // Each of these names a library that exists, so only the name's form
    // can refuse it.
    std::filesystem::create_directory(plugins + "/sub");
    // Targets for the names below, one under the plug-in folder and one beside it; without them a
    // refusal could just mean that the library was not found.
    TestSupport::WriteFile(plugins + "/sub/Evil.so", "");
    TestSupport::WriteFile(folder + "/Evil.so", "");
    // The name ".." with ".so" added gives "...so", so this is the file that ".." would find.
    TestSupport::WriteFile(plugins + "/...so", "");
    const std::string names[] = {
        "../Evil", "..\\Evil", "sub/Evil", "sub\\Evil", folder + "/Evil", "..", "Evil/../../Evil",
    };
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        CPluginList list;
        // A good name comes first, so the list would hold Codec_STBI if the names before a refused
        // one were kept.
        EXPECT_FALSE(list.Read(Write("main.cfg", "[graphics_plugins]\nCodec_STBI\n" + name + "\n[/graphics_plugins]\n"),
                               plugins));
        // The message quotes the name as written, backslashes included, so that it can be found in
        // the file.
        EXPECT_NE(std::string::npos, list.GetError().find("'" + name + "'")) << list.GetError();
        EXPECT_TRUE(list.GetPlugins().empty());
    }
}

// Uses no temporary folder: it reads the sample's own main.cfg against the Ogre plug-in folder set
// at build time, so it fails where one of the five plug-ins is not installed.
TEST(PluginListSampleTest, TheSampleListResolvesInOgresPluginFolder)
{
    CPluginList list;
    ASSERT_TRUE(list.Read(TestSupport::SampleFolder() + "/Bin/main.cfg", TORVANE_OGRE_PLUGIN_DIR))
        << list.GetError();
    std::vector<std::string> names;
    for (const CPluginList::SPlugin& plugin : list.GetPlugins())
    {
        names.push_back(plugin.name);
        EXPECT_TRUE(std::filesystem::is_regular_file(plugin.path)) << plugin.path;
    }
    // Has to be changed together with the sample's main.cfg, in the same order.
    const std::vector<std::string> expected = {"RenderSystem_GL", "Plugin_ParticleFX", "Plugin_OctreeSceneManager",
                                               "Plugin_PCZSceneManager", "Codec_STBI"};
    EXPECT_EQ(expected, names);
}

}
