// The scene's terrains and brushes on a GL application with the real
// terrain kit: a 33 x 33 terrain with two splat maps and a brush saves,
// loads into an empty scene and saves again to the same files byte for
// byte; the maps go into the save request's commit; the editor's terrain
// tool makes them by path and as a snapshot, a merge under the editor makes
// none, a prefab run touches nothing, a save without graphics keeps the
// file; bad elements log their line and the rest loads; no temporary image
// outlives the stage. The TGA writer's bytes
// read back through the image codec the maps load with.

#include "tests/support/StageSerializer.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "tests/support/FacadeScene.h"
#include "tests/support/RecordingEditor.h"
#include "database/commit/SaveCommit.h"
#include "database/scene/TgaWriter.h"
#include "tests/support/ProjectFolderScope.h"
#include "tests/support/ThrownException.h"
#include "graphics/objects/Image.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsTerrain.h>

#include <OGRE/OgreDataStream.h>
#include <OGRE/OgreImage.h>
#include <OGRE/OgreResourceGroupManager.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{

using TestSupport::ReadFile;
using TestSupport::WriteFile;
using TorvaneApi::IImage;
using TorvaneApi::ITerrain;
using TorvaneMath::CVector2;
using TorvaneMath::CVector3;

// Saves terrains and brushes through the terrain stage, loads them back and compares files,
// heights, log lines and leftover images. The usual path is MakeValley, Run(false) to write the
// folder, ClearScene to empty the facade, then Run(true) to read it again. Tests that need damaged
// input rewrite or replace files in the terrain folder between the save and the load. The stage's
// direction and mode are members that Run sets afresh on each call, and the database log is a
// global pointer that must be detached before the log it points to is destroyed. These names are
// the images that must be gone from the registry after a run.
const char* const kTemporaryImages[] = {"SplatMap0", "SplatMap1", "terrainSaveTemp", "Map#Temp"};
// One document, two splat maps, and one height, colour and light map make the six files that the
// tests count.
const char* const kValleyFiles[] = {"terrains.xml",         "ValleySplatMap0.tga", "ValleySplatMap1.tga",
                                    "ValleyHeightmap.tga", "ValleyColourmap.tga", "ValleyLightmap.tga"};

class TerrainsGlTest : public TestSupport::FacadeSceneTest
{
protected:
    void AfterSetup() override
    {
        FacadeSceneTest::AfterSetup();
        Vaultane::SetDatabaseLog(&databaseLog);
        // The folder lies below folder + "/scene", which one test later declares to be the project
        // folder, so the maps count as inside it.
        terrains = folder + "/scene/Graphics/Terrains";
        const std::string brushes = folder + "/brushes";
        std::filesystem::create_directories(terrains);
        std::filesystem::create_directories(brushes);
        stages.paths.sceneTerrains = terrains;
        stages.modules.graphics = facade.get();
        // The brush image, in the group brushes are read from.
        std::string ramp;
        // 64 bytes fill the 8 x 8 grey image; the values run from 0 to 63 * 4 = 252 and so fit in
        // one byte.
        for (int i = 0; i < 64; ++i)
            ramp += static_cast<char>(i * 4);
        WriteFile(brushes + "/round.tga", Vaultane::EncodeTga(Pixels(8, 8, 1, ramp)));
        // Brushes are then found by file name alone, such as "round.tga", without their folder.
        facade->ResourceGroupAddResourceLocation(brushes, "FileSystem", "Custom", false);
    }

    void TearDown() override
    {
        Vaultane::SetDatabaseLog(nullptr);
        // The facade can be null here when setup did not produce one, and then there is no scene
        // to empty.
        if (facade)
            ClearScene();
        FacadeSceneTest::TearDown();
    }

    // Nothing is checked here: the caller must pass w * h * channels bytes, rows from the top, for
    // example 3 * 2 * 3 = 18 for a small colour image.
    static Vaultane::STgaPixels Pixels(unsigned int w, unsigned int h, unsigned int channels, const std::string& bytes)
    {
        Vaultane::STgaPixels pixels;
        pixels.width = w;
        pixels.height = h;
        pixels.channels = channels;
        pixels.bytes = bytes;
        return pixels;
    }

    void Run(bool load, std::uint16_t runMode = Vaultane::SM_BY_PATH)
    {
        // Both members are set on each call, so a mode used by one run does not carry over into
        // the next, which falls back to by path.
        stages.loading = load;
        stages.mode = runMode;
        stages.SerializeTerrainInstances();
    }

    /// An empty scene: no terrain, brush or image.
    void ClearScene()
    {
        facade->TerrainRemoveAll();
        facade->TerrainRemoveAllBrushes();
        // The source images MakeValley registers go too, so a later check sees only what a stage
        // itself left behind.
        facade->ImageRemoveAll();
    }

    /// An image of the registry whose pixel (x, y) is colour(x, y).
    IImage* Image(const std::string& name, Ogre::PixelFormat format, unsigned int w, unsigned int h,
                  const std::function<Ogre::ColourValue(unsigned int, unsigned int)>& colour)
    {
        IImage* image = facade->ImageAdd(name);
        // The cast is to a reference, so an image of another class throws std::bad_cast here
        // instead of giving a null pointer.
        Ogre::Image& ogre = *dynamic_cast<TorvaneApi::CImage&>(*image).GetOgreObject();
        ogre.create(format, w, h);
        for (unsigned int y = 0; y < h; ++y)
            for (unsigned int x = 0; x < w; ++x)
                ogre.setColourAt(colour(x, y), x, y, 0);
        return image;
    }

    /// A 33 x 33 terrain made as the stage makes one, with a slope of
    /// heights, five splat textures in two maps of their own patterns, a
    /// colour map and a computed light map.
    ITerrain* MakeValley()
    {
        // 33 points a side span 32 cells, which is why the saved document and the editor calls
        // state a size of 32.
        CVector2 size(33, 33);
        CVector3 extents(1, 1, 2);
        ITerrain* valley = facade->TerrainAdd("Valley", size, "", extents, nullptr);
        // Five textures are more than the three channels of one map, and two maps offer six.
        valley->SetSplattingTextures({"A", "B", "C", "D", "E"});
        valley->SetHeightmap(Image("Heights", Ogre::PF_L8, 33, 33, [](unsigned int x, unsigned int y) {
            // The largest value is 32 * 5 + 32 * 2 = 224, below 255, so no height is clipped. The
            // unequal factors make the slope differ along x and y.
            const float v = static_cast<float>(x * 5 + y * 2) / 255.0f;
            return Ogre::ColourValue(v, v, v, 1);
        }));
        std::vector<IImage*> splats;
        for (unsigned int map = 0; map < 2; ++map)
            splats.push_back(Image("Splat" + std::to_string(map), Ogre::PF_B8G8R8, 33, 33,
                                   [map](unsigned int x, unsigned int y) {
                                       // Blue is 0 in the first map and 0.5 in the second, so two
                                       // maps loaded in the wrong order would not save to the same
                                       // bytes.
                                       return Ogre::ColourValue(x / 32.0f, y / 32.0f, map * 0.5f, 1);
                                   }));
        valley->SetSplattingMaps(splats);
        // This map is 32 x 32 while the others are 33 x 33, so a save that assumed one size for
        // them all would show in the file length.
        valley->SetColourMap(Image("Colours", Ogre::PF_B8G8R8, 32, 32, [](unsigned int x, unsigned int y) {
            return Ogre::ColourValue((x % 4) / 4.0f, 0.25f, (y % 8) / 8.0f, 1);
        }));
        // Computed only after the heights are set, since the light map is made from the terrain
        // and not supplied as an image.
        valley->ComputeLightmap();
        valley->Update();
        return valley;
    }

    /// Every file of the terrain folder by name, with its bytes; a save's
    /// hidden temporaries are not in place yet.
    std::map<std::string, std::string> Files() const
    {
        // A map sorts by name, so two snapshots compare equal whatever order the directory lists
        // its entries in.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(terrains))
        {
            const std::string name = entry.path().filename().string();
            if (name[0] != '.')
                files[name] = ReadFile(entry.path().string());
        }
        return files;
    }

    bool HasImage(const std::string& name)
    {
        // Presence is read from whether ImageGet throws. Any CCoreException counts as absent,
        // while other exception types pass through to the test.
        try
        {
            facade->ImageGet(name);
            return true;
        }
        catch (const Core::CCoreException&)
        {
            return false;
        }
    }

    /// The temporary images still registered.
    std::string LeftImages()
    {
        // Names are joined with a space after each, such as "SplatMap0 SplatMap1 ", so a failed
        // comparison with "" prints which images stayed.
        std::string left;
        for (const char* name : kTemporaryImages)
            if (HasImage(name))
                left += std::string(name) + " ";
        return left;
    }

    bool HasBrush(const std::string& name) { return facade->HasBrush(name); }

    TestSupport::CStageSerializer stages;
    TestSupport::CMemoryLog databaseLog;
    // The same path the stage works on, kept here so that tests can read, replace or remove its
    // files directly.
    std::string terrains;
};

TEST_F(TerrainsGlTest, ATerrainWithTwoSplatMapsAndABrushSavesLoadsAndSavesTheSameFiles)
{
    ASSERT_TRUE(facade);
    ITerrain* valley = MakeValley();
    // Taken off the diagonal, so exchanged axes would be noticed: (7, 3) is set from 7 * 5 + 3 * 2
    // = 41, but (3, 7) from 3 * 5 + 7 * 2 = 29.
    const float height = valley->GetHeightValue(7, 3);
    facade->TerrainAddBrush("Round", "round.tga", 16, 16);
    Run(false);
    EXPECT_EQ("", LeftImages());
    const std::map<std::string, std::string> saved = Files();
    ASSERT_EQ(6u, saved.size());
    for (const char* name : kValleyFiles)
        EXPECT_EQ(1u, saved.count(name)) << name;
    const std::string& document = saved.at("terrains.xml");
    // The text starts with the element itself, with no XML declaration before it, and Brushes
    // follows as a second top-level element beside Terrains.
    EXPECT_EQ(0u, document.find("<Terrains>")) << document;
    for (const char* part :
         {"<Terrain Name=\"Valley\" Size_X=\"32.000000\" Size_Y=\"32.000000\">", "<SplatTexture Name=\"E\" />",
          "<SplatMap Name=\"ValleySplatMap1.tga\" />", "<Heightmap Name=\"ValleyHeightmap.tga\" />",
          "<Colourmap Name=\"ValleyColourmap.tga\" />", "<Lightmap Name=\"ValleyLightmap.tga\" />",
          "</Terrains>\n<Brushes>", "<Brushes Name=\"Round\" Image=\"round.tga\" />"})
        EXPECT_NE(std::string::npos, document.find(part)) << part << "\n" << document;
    // The heightmap is grey, the colour maps true colour.
    EXPECT_EQ(3, saved.at("ValleyHeightmap.tga")[2]);
    // A TGA header takes 18 bytes and the pixels follow uncompressed: 18 + 1089 = 1107 bytes here,
    // with one byte a pixel.
    EXPECT_EQ(18u + 33 * 33, saved.at("ValleyHeightmap.tga").size());
    // Three bytes a pixel give 18 + 3072 = 3090.
    EXPECT_EQ(18u + 32 * 32 * 3, saved.at("ValleyColourmap.tga").size());

    // With the scene emptied, whatever the checks below find must have come from the files.
    ClearScene();
    Run(true);
    EXPECT_EQ("", databaseLog.Text());
    EXPECT_EQ("", LeftImages());
    ITerrain* loaded = facade->TerrainGet("Valley");
    EXPECT_EQ(2, loaded->GetSplattingMapCount());
    EXPECT_FLOAT_EQ(height, loaded->GetHeightValue(7, 3));
    EXPECT_EQ("round.tga", facade->TerrainGetBrush("Round")->GetPropertyValue("Image"));
    // The terrain folder was a location of "Default" for the load only.
    EXPECT_FALSE(Ogre::ResourceGroupManager::getSingleton().resourceExists("Default", "ValleyHeightmap.tga"));

    Run(false);
    // Compares names and bytes of the whole folder, so a map that changed on its way through load
    // and save fails here even if the document is the same.
    EXPECT_EQ(saved, Files());
}

TEST_F(TerrainsGlTest, MapsGoIntoTheSaveRequestsCommitWithTheDocument)
{
    ASSERT_TRUE(facade);
    MakeValley();
    {
        // While this commit is current the stage's writes stay under hidden names, which Files()
        // passes over; Commit puts them in place.
        Vaultane::CSaveCommit commit(folder);
        commit.MakeCurrent();
        Run(false);
        EXPECT_TRUE(Files().empty()) << "nothing in place before the commit";
        EXPECT_EQ(Vaultane::CSaveCommit::CR_DURABLE, commit.Commit());
    }
    EXPECT_EQ(6u, Files().size());
    const std::map<std::string, std::string> committed = Files();
    {
        // A request that fails later commits none of them.
        Vaultane::CSaveCommit commit(folder);
        commit.MakeCurrent();
        // The height is changed so that the second save would differ from the first; otherwise
        // files put in place by mistake could go unnoticed.
        facade->TerrainGet("Valley")->SetHeightValue(1, 1, 0.9f);
        // The commit is destroyed at the end of this scope without Commit being called, which must
        // leave the earlier files as they were.
        Run(false);
    }
    EXPECT_EQ(committed, Files());
}

TEST_F(TerrainsGlTest, EditorRoadsFollowTheModeAlone)
{
    ASSERT_TRUE(facade);
    const float height = MakeValley()->GetHeightValue(7, 3);
    facade->TerrainAddBrush("Round", "round.tga", 16, 16);
    Run(false);
    ClearScene();
    // The calls expected in order: the terrain, its textures one by one, then the brush. The maps
    // do not go through the recorded calls.
    const std::vector<std::string> toolCalls = {
        "CreateTerrain Valley '' 32 32 0 1", "AddSplatTexture A", "AddSplatTexture B", "AddSplatTexture C",
        "AddSplatTexture D", "AddSplatTexture E", "CreateBrush Round round.tga 16"};
    // The one line a merge under the editor logs. It names only the terrain, although the brush is
    // not made either.
    const std::string merged = "Database - Reading terrain instance ' Valley ' failed \n";
    // Each row gives a mode, whether an editor is attached, and the calls, log text and result
    // expected. The merge rows show that the editor matters there: without it the terrain is made,
    // with it the terrain is refused.
    const struct
    {
        const char* what;
        std::uint16_t mode;
        bool withEditor;
        std::vector<std::string> calls;
        std::string log;
        bool made;
    } cases[] = {
        {"by path, editor", Vaultane::SM_BY_PATH, true, toolCalls, "", true},
        {"snapshot, editor", Vaultane::SM_SNAPSHOT, true, toolCalls, "", true},
        {"merge, editor", Vaultane::SM_MERGE, true, {}, merged, false},
        {"merge, no editor", Vaultane::SM_MERGE, false, {}, "", true},
        {"by path, no editor", Vaultane::SM_BY_PATH, false, {}, "", true},
        {"prefab, editor", Vaultane::SM_PREFAB, true, {}, "", false},
        {"prefab, no editor", Vaultane::SM_PREFAB, false, {}, "", false},
    };
    for (const auto& c : cases)
    {
        TestSupport::CMemoryLog caseLog;
        Vaultane::SetDatabaseLog(&caseLog);
        // The recorder exists in each case but is attached only when the row asks for it, so a row
        // without an editor must record no calls.
        TestSupport::CRecordingEditor editor(*facade);
        stages.modules.editor = c.withEditor ? &editor : nullptr;
        Run(true, c.mode);
        EXPECT_EQ(c.calls, editor.calls) << c.what;
        EXPECT_EQ(c.log, caseLog.Text()) << c.what;
        EXPECT_EQ("", LeftImages()) << c.what;
        EXPECT_EQ(c.made, facade->HasTerrain("Valley")) << c.what;
        EXPECT_EQ(c.made, HasBrush("Round")) << c.what;
        if (c.made)
        {
            EXPECT_EQ(2, facade->TerrainGet("Valley")->GetSplattingMapCount()) << c.what;
            EXPECT_FLOAT_EQ(height, facade->TerrainGet("Valley")->GetHeightValue(7, 3)) << c.what;
        }
        // The editor and the log both live for one pass of the loop, so the stages and the global
        // log pointer let go of them before the pass ends.
        stages.modules.editor = nullptr;
        Vaultane::SetDatabaseLog(&databaseLog);
        ClearScene();
    }

    // A prefab save writes no file either.
    std::filesystem::remove_all(terrains);
    // The folder is emptied of the first save's files, then made again because listing a folder
    // that does not exist throws.
    std::filesystem::create_directories(terrains);
    MakeValley();
    Run(false, Vaultane::SM_PREFAB);
    EXPECT_TRUE(Files().empty());
}

TEST_F(TerrainsGlTest, BadTerrainAndBrushElementsLogTheirLineAndTheRestLoads)
{
    ASSERT_TRUE(facade);
    const float height = MakeValley()->GetHeightValue(7, 3);
    // A real save supplies both the map files that the elements below refer to and a good Valley
    // element to place after them.
    Run(false);
    ClearScene();
    const std::string sizes = "Size_X=\"32.000000\" Size_Y=\"32.000000\"";
    const std::string maps = "<Heightmap Name=\"ValleyHeightmap.tga\" /><Colourmap Name=\"ValleyColourmap.tga\" />"
                             "<Lightmap Name=\"ValleyLightmap.tga\" />";
    const std::string saved = ReadFile(terrains + "/terrains.xml");
    // The space in "<Terrain " keeps the search from stopping at "<Terrains>". The second argument
    // of substr is a length, hence the subtraction.
    const std::string valley = saved.substr(saved.find("<Terrain "), saved.find("</Terrains>") - saved.find("<Terrain "));
    // Short lacks two maps, Holey names a missing splat map, Flat a missing heightmap, Tiny has a
    // zero size, and Climber's heightmap path leads out of the folder. Valley comes last, so it
    // loads only if the failures before it do not end the run.
    WriteFile(terrains + "/terrains.xml",
              "<Terrains>"
              "<Terrain Name=\"Short\" " + sizes + "><SplatTextures /><SplatMaps /><Heightmap Name=\"ValleyHeightmap.tga\" /></Terrain>"
              "<Terrain Name=\"Holey\" " + sizes + "><SplatTextures><SplatTexture Name=\"A\" /></SplatTextures>"
              "<SplatMaps><SplatMap Name=\"Missing.tga\" /></SplatMaps>" + maps + "</Terrain>"
              "<Terrain Name=\"Flat\" " + sizes + "><SplatTextures /><SplatMaps /><Heightmap Name=\"Missing.tga\" />"
              "<Colourmap Name=\"ValleyColourmap.tga\" /><Lightmap Name=\"ValleyLightmap.tga\" /></Terrain>"
              "<Terrain Name=\"Tiny\" Size_X=\"0\"><SplatTextures /><SplatMaps />" + maps + "</Terrain>"
              "<Terrain Name=\"Climber\" " + sizes + "><SplatTextures /><SplatMaps /><Heightmap Name=\"../Heights.tga\" />"
              "<Colourmap Name=\"ValleyColourmap.tga\" /><Lightmap Name=\"ValleyLightmap.tga\" /></Terrain>" +
              valley +
              "</Terrains>"
              "<Brushes><Brushes Name=\"Lost\" Image=\"missing.tga\" /><Brushes Name=\"Round\" Image=\"round.tga\" /></Brushes>");
    Run(true);
    // The lines come in document order. Holey gets the splat map wording, and the brush Lost is
    // reported with the same wording as a terrain.
    EXPECT_EQ("Database - Reading terrain instance ' Short ' failed \n"
              "Database - Reading terrain splat maps ' Holey ' failed \n"
              "Database - Reading terrain instance ' Flat ' failed \n"
              "Database - Reading terrain instance ' Tiny ' failed \n"
              "Database - Reading terrain instance ' Climber ' failed \n"
              "Database - Reading terrain instance ' Lost ' failed \n",
              databaseLog.Text());
    EXPECT_EQ("", LeftImages());
    // Short and Tiny are turned down before a terrain is made, so nothing of them remains in the
    // scene.
    EXPECT_FALSE(facade->HasTerrain("Short"));
    EXPECT_FALSE(facade->HasTerrain("Tiny"));
    // A terrain made before its maps failed stays, as every stage leaves what it made.
    EXPECT_TRUE(facade->HasTerrain("Holey"));
    EXPECT_TRUE(facade->HasTerrain("Flat"));
    EXPECT_FLOAT_EQ(height, facade->TerrainGet("Valley")->GetHeightValue(7, 3));
    EXPECT_FALSE(HasBrush("Lost"));
    EXPECT_TRUE(HasBrush("Round"));
}

TEST_F(TerrainsGlTest, AMapThatIsAFifoOrLeadsOutOfTheProjectIsRefusedUnreadWithItsName)
{
    ASSERT_TRUE(facade);
    MakeValley();
    Run(false);
    const std::string heightmap = terrains + "/ValleyHeightmap.tga";
    const std::string outside = folder + "/outside/ValleyHeightmap.tga";
    std::filesystem::create_directories(folder + "/outside");
    // The copy is a valid heightmap, so only its place outside the project can be the reason for
    // refusing it.
    std::filesystem::copy_file(heightmap, outside);
    // The project folder is the scene folder while this object lives, which makes its neighbour
    // "outside" foreign to it.
    const TestSupport::CProjectFolderScope project(folder + "/scene");
    struct SCase
    {
        const char* what;
        std::function<void()> lay; ///< puts what the case reads in the heightmap's place
        const char* reason;
    };
    const SCase cases[] = {
        // Opened blocking, the FIFO would hold the load until a writer came.
        {"a FIFO", [&] { ASSERT_EQ(0, ::mkfifo(heightmap.c_str(), 0644)); }, "not a regular file"},
        {"a link to a map outside the project", [&] { std::filesystem::create_symlink(outside, heightmap); },
         "outside the project folder"},
        {"a link to /etc/passwd", [&] { std::filesystem::create_symlink("/etc/passwd", heightmap); },
         "outside the project folder"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        ClearScene();
        // Clears what the previous case laid, or the saved map on the first pass. Removing a link
        // deletes the link alone, so its target is untouched.
        std::filesystem::remove(heightmap);
        c.lay();
        // Emptied for each case, because the text is compared as a whole below.
        databaseLog.Clear();
        Run(true);
        // Two lines are expected: the first gives the map's full path and the reason, the second
        // the terrain that failed because of it.
        EXPECT_EQ("Database - The terrain map ' " + heightmap + " ' is not read: " + c.reason +
                      "\nDatabase - Reading terrain instance ' Valley ' failed \n",
                  databaseLog.Text());
        EXPECT_EQ("", LeftImages());
    }
}

TEST_F(TerrainsGlTest, AMissingOrMalformedDocumentLoadsNothing)
{
    ASSERT_TRUE(facade);
    // The folder has no document yet, and that is not an error: the log stays empty.
    Run(true);
    EXPECT_EQ("", databaseLog.Text());
    // The text breaks off inside a start tag, so it cannot be parsed; the log must then name the
    // file.
    WriteFile(terrains + "/terrains.xml", "<Terrains><Terrain Name=\"Valley\" Size_X=\"32\"");
    Run(true);
    EXPECT_TRUE(facade->TerrainGetAll().empty());
    EXPECT_NE(std::string::npos, databaseLog.Text().find("terrains.xml")) << databaseLog.Text();
    // Without a graphics interface a save keeps the old file and warns.
    stages.modules.graphics = nullptr;
    Run(false);
    // The broken text itself must still be there, which shows that the save did not even open the
    // file to empty it.
    EXPECT_EQ("<Terrains><Terrain Name=\"Valley\" Size_X=\"32\"", ReadFile(terrains + "/terrains.xml"));
    EXPECT_EQ(1, databaseLog.Count("' is not saved: its module is absent\n"));
}

TEST_F(TerrainsGlTest, ASaveThatFailsHalfWayLeavesNoTemporaryImage)
{
    ASSERT_TRUE(facade);
    CVector2 size(33, 33);
    CVector3 extents(1, 1, 2);
    // Its name cannot become a file of the terrain folder.
    facade->TerrainAdd("Up/Out", size, "", extents, nullptr);
    // The failure must reach the caller as an exception, and the temporary images must be released
    // on that way out too.
    const Core::CCoreException thrown = TestSupport::Thrown([&] { Run(false); });
    EXPECT_EQ(Core::E_INVALID_OPERATION, thrown.GetErrorCode());
    EXPECT_EQ("", LeftImages());
    EXPECT_FALSE(std::filesystem::exists(folder + "/scene/Graphics/Up"));
}

TEST_F(TerrainsGlTest, TgaFilesReadBackThroughTheImageCodecTopRowFirst)
{
    ASSERT_TRUE(facade);
    // 3 x 2: the top row dark to light, the bottom row apart.
    const struct
    {
        unsigned int channels;
        // The lengths 6 and 18 are given explicitly because the data holds zero bytes, at which a
        // plain string constructor would stop.
        std::string bytes;
        Ogre::ColourValue topLeft, bottomRight;
    } cases[] = {
        {1, std::string("\x00\x40\x80\xc0\xe0\xff", 6), Ogre::ColourValue(0, 0, 0, 1), Ogre::ColourValue(1, 1, 1, 1)},
        {3, std::string("\xff\x00\x00" "\x00\xff\x00" "\x00\x00\xff" "\x00\x00\x00" "\x00\x00\x00" "\x00\xff\xff", 18),
         Ogre::ColourValue(1, 0, 0, 1), Ogre::ColourValue(0, 1, 1, 1)},
    };
    for (const auto& c : cases)
    {
        std::string file = Vaultane::EncodeTga(Pixels(3, 2, c.channels, c.bytes));
        // The stream reads the string's own buffer and does not free it, so the string is declared
        // first and outlives the stream.
        Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(&file[0], file.size(), false, true));
        Ogre::Image image;
        // A memory stream has no file name to tell the format from, so the codec is named.
        image.load(stream, "tga");
        ASSERT_EQ(3u, image.getWidth());
        ASSERT_EQ(2u, image.getHeight());
        // The corners reveal a flipped image: upside down, the grey case would show 0xc0 here
        // instead of 0. In the colour case, red and blue exchanged would turn this pixel blue.
        EXPECT_EQ(c.topLeft, image.getColourAt(0, 0, 0)) << c.channels;
        // Pixel (2, 1) is the last of the 3 x 2 image, so it must match the final bytes given.
        EXPECT_EQ(c.bottomRight, image.getColourAt(2, 1, 0)) << c.channels;
    }
    // The pixels of registry images: grey stays one channel, colour is R, G, B.
    const Vaultane::STgaPixels grey = Vaultane::TgaPixelsOf(*Image("Grey", Ogre::PF_L8, 2, 1, [](unsigned int x, unsigned int) {
        return Ogre::ColourValue(x * 1.0f, x * 1.0f, x * 1.0f, 1);
    }));
    EXPECT_EQ(1u, grey.channels);
    // Again the length is explicit, since the first byte is zero and the text would otherwise be
    // empty.
    EXPECT_EQ(std::string("\x00\xff", 2), grey.bytes);
    const Vaultane::STgaPixels colour = Vaultane::TgaPixelsOf(
        *Image("Colour", Ogre::PF_B8G8R8, 1, 1, [](unsigned int, unsigned int) { return Ogre::ColourValue(1, 0, 0.2f, 1); }));
    EXPECT_EQ(3u, colour.channels);
    // Blue was set to 0.2, and 0.2 * 255 = 51 is 0x33; its place at the end shows the order.
    EXPECT_EQ(std::string("\xff\x00\x33", 3), colour.bytes);
}

}
