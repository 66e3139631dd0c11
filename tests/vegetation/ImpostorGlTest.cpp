// Impostor pages on a real GL application, each test in a fresh working
// folder since atlases are files there: entity keys and atlas file names,
// the atlas rendered once and shared, read back from its file by a later
// run, billboards facing the camera with the atlas cell nearest its angle,
// shared atlases outliving the first batch, atlas files that are whole or
// absent, and a FIFO in an atlas file's place refused.

#include "tests/support/GraphicsScene.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/ProcessWatchdog.h"

#include "graphics/vegetation/ImpostorBatch.h"
#include "graphics/vegetation/ImpostorPage.h"
#include "graphics/vegetation/ImpostorTexture.h"
#include "graphics/vegetation/PagedGeometry.h"
#include "graphics/vegetation/StaticBillboardSet.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace
{

const char* const kRed = "ImpTest/Red";
const char* const kBlue = "ImpTest/Blue";

class ImpostorGlTest : public TestSupport::GraphicsSceneTest
{
protected:
    void AfterSetup() override
    {
        Camera()->getViewport()->setBackgroundColour(Ogre::ColourValue::Black);
        cameraNode = Scene()->getRootSceneNode()->createChildSceneNode();
        cameraNode->attachObject(Camera());
        Glowing(kRed, Ogre::ColourValue::Red);
        Glowing(kBlue, Ogre::ColourValue::Blue);
        // A unit cube: its +X, +Y, +Z faces red, the others blue.
        TestSupport::MakeSplitCubeMesh("ImpTree");
        geom.reset(new Forests::PagedGeometry(Camera(), 10));
    }

    void TearDown() override
    {
        pages.clear();
        geom.reset();
        GraphicsSceneTest::TearDown();
    }

    /// An unlit-looking material glowing in one colour, seen from both sides.
    static void Glowing(const std::string& name, const Ogre::ColourValue& colour)
    {
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, "General");
        Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
        pass->setAmbient(Ogre::ColourValue::Black);
        pass->setDiffuse(Ogre::ColourValue::Black);
        pass->setSelfIllumination(colour);
        pass->setCullingMode(Ogre::CULL_NONE);
    }

    /// A new entity of the cube mesh drawing with the two materials.
    Ogre::Entity* Tree(const std::string& upper = kRed, const std::string& lower = kBlue,
                       const std::string& mesh = "ImpTree")
    {
        Ogre::Entity* entity = Scene()->createEntity(mesh);
        entity->getSubEntity(0)->setMaterialName(upper);
        entity->getSubEntity(1)->setMaterialName(lower);
        return entity;
    }

    /// A new impostor page of the geometry over the square of side 10 at x, z.
    Forests::ImpostorPage& Page(float x = 0, float z = 0)
    {
        pages.push_back(std::make_unique<Forests::ImpostorPage>());
        pages.back()->init(geom.get(), Ogre::Any());
        pages.back()->setRegion(x - 5, z - 5, x + 5, z + 5);
        return *pages.back();
    }

    /// The page's only batch.
    static Forests::ImpostorBatch& OnlyBatch(const Forests::ImpostorPage& page)
    {
        EXPECT_EQ(1u, page.getBatches().size());
        return *page.getBatches().begin()->second;
    }

    /// The atlas file of the cube kind in the working folder.
    static std::string AtlasFile(Ogre::Entity* entity)
    {
        return Forests::ImpostorTexture::getFileBaseName(Forests::ImpostorTexture::getEntityKey(entity)) + ".png";
    }

    /// The image an atlas file holds.
    static Ogre::Image Decoded(const std::string& bytes)
    {
        Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(const_cast<char*>(bytes.data()), bytes.size()));
        Ogre::Image image;
        image.load(stream, "png");
        return image;
    }

    /// A one-colour image of the atlas's size, encoded as extension.
    static std::string SolidImage(const Ogre::ColourValue& colour, const std::string& extension)
    {
        Ogre::Image image(Ogre::PF_BYTE_RGBA, 1024, 512);
        for (unsigned int y = 0; y < 512; ++y)
            for (unsigned int x = 0; x < 1024; ++x)
                image.setColourAt(colour, x, y, 0);
        return image.encode(extension)->getAsString();
    }

    /// The colour at the centre of an atlas cell.
    static Ogre::ColourValue CellCentre(const Ogre::Image& atlas, int pitchRow, int yawColumn)
    {
        return atlas.getColourAt(yawColumn * 128 + 64, pitchRow * 128 + 64, 0);
    }

    /// Places the camera at position looking at target.
    void LookFrom(const Ogre::Vector3& position, const Ogre::Vector3& target)
    {
        cameraNode->setPosition(position);
        cameraNode->lookAt(target, Ogre::Node::TS_WORLD);
    }

    /// Turns the pages to the camera and counts a fresh frame's pixels that
    /// are mostly red and mostly blue.
    std::pair<int, int> RedAndBluePixels()
    {
        for (const auto& page : pages)
            page->update();
        Forests::StaticBillboardSet::updateAll(Camera()->getDerivedDirection());
        Ogre::Image image;
        TestSupport::DrawAndReadBackBuffer(Window(), image);
        std::pair<int, int> counts(0, 0);
        for (unsigned int y = 0; y < image.getHeight(); ++y)
            for (unsigned int x = 0; x < image.getWidth(); ++x)
            {
                const Ogre::ColourValue c = image.getColourAt(x, y, 0);
                counts.first += c.r > 0.5f && c.b < 0.3f ? 1 : 0;
                counts.second += c.b > 0.5f && c.r < 0.3f ? 1 : 0;
            }
        return counts;
    }

    /// The hidden temporary files an atomic write may leave in the folder.
    static int TemporaryFiles()
    {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator("."))
            count += entry.path().filename().string().find(".tmp") != std::string::npos ? 1 : 0;
        return count;
    }

    Ogre::SceneNode* cameraNode = nullptr;
    std::unique_ptr<Forests::PagedGeometry> geom;
    std::vector<std::unique_ptr<Forests::ImpostorPage>> pages;
};

TEST_F(ImpostorGlTest, KindsAreKeyedByMeshAndMaterialsAndNamedInCapitalLetters)
{
    Ogre::Entity* tree = Tree();
    EXPECT_EQ("ImpTree-ImpTest/Red-ImpTest/Blue-8_4_RAO", Forests::ImpostorTexture::getEntityKey(tree));
    EXPECT_EQ(Forests::ImpostorTexture::getEntityKey(tree), Forests::ImpostorTexture::getEntityKey(Tree()));
    EXPECT_NE(Forests::ImpostorTexture::getEntityKey(tree),
              Forests::ImpostorTexture::getEntityKey(Tree(kBlue, kRed)));

    // Each key byte is folded into byte (index mod 32), then spelled as
    // 'A' + (byte mod 26).
    const std::string as(32, 'A');
    const struct
    {
        std::string key;
        std::string letters;
    } rows[] = {
        { "", as },
        { "\x01", "B" + as.substr(1) },
        { "\xff", "V" + as.substr(1) },                          // 255 mod 26 = 21, taken unsigned
        { std::string(33, 'A'), "A" + std::string(31, 'N') },  // byte 32 cancels byte 0; 65 mod 26 = 13
        { "\x01\x02", "BC" + as.substr(2) },
    };
    for (const auto& row : rows)
        EXPECT_EQ("Impostor." + row.letters + ".128", Forests::ImpostorTexture::getFileBaseName(row.key))
            << "key of " << row.key.size() << " bytes";

    const std::string foreign =
        Forests::ImpostorTexture::getFileBaseName("B\xc3\xa4ume-\xc3\x9c\xc3\x96-Rinde\xe2\x82\xac-8_4_RAO", 64);
    ASSERT_EQ(std::string("Impostor.").size() + 32 + 3, foreign.size());
    EXPECT_EQ(".64", foreign.substr(foreign.size() - 3));
    for (char letter : foreign.substr(9, 32))
        EXPECT_TRUE(letter >= 'A' && letter <= 'Z') << int(static_cast<unsigned char>(letter));
}

TEST_F(ImpostorGlTest, AnAtlasIsRenderedOnceAndSharedWithoutFileAccess)
{
    Ogre::Entity* tree = Tree();
    Ogre::SceneNode* home = Scene()->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(7, 0, 0));
    home->attachObject(tree);
    Forests::ImpostorPage& first = Page();
    first.addEntity(tree, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE,
                    Ogre::ColourValue::White);
    first.build();

    // The entity went back where it was, and the scene as it was.
    EXPECT_EQ(home, tree->getParentSceneNode());
    EXPECT_EQ(Ogre::RENDER_QUEUE_MAIN, tree->getRenderQueueGroup());
    EXPECT_EQ(Ogre::SceneManager::SCRQM_EXCLUDE, Scene()->getSpecialCaseRenderQueueMode());
    EXPECT_TRUE(Scene()->isRenderQueueToBeProcessed(Forests::IMPOSTOR_RENDER_QUEUE));
    EXPECT_EQ(1u, Scene()->getCameras().size()) << "the atlas camera is gone";

    // One whole atlas file: 8 directions by 4 heights of 128 pixels, the
    // entity's box filling each cell, on zero-alpha dark green.
    const std::string file = AtlasFile(tree);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(0, TemporaryFiles());
    const Ogre::Image atlas = Decoded(TestSupport::ReadFile(file));
    ASSERT_EQ(1024u, atlas.getWidth());
    ASSERT_EQ(512u, atlas.getHeight());
    EXPECT_GT(CellCentre(atlas, 0, 0).r, 0.9f) << "yaw 0 looks at the +Z face";
    EXPECT_GT(CellCentre(atlas, 0, 4).b, 0.9f) << "yaw 180 looks at the -Z face";
    EXPECT_GT(CellCentre(atlas, 0, 6).b, 0.9f) << "yaw 270 looks at the -X face";
    EXPECT_GT(CellCentre(atlas, 3, 4).r, 0.9f) << "from 67.5 degrees up the +Y face fills the middle";
    // From above, the box's corners leave the cell's corners empty.
    const Ogre::ColourValue corner = atlas.getColourAt(128 + 2, 384 + 2, 0);
    EXPECT_NEAR(0.3f, corner.g, 0.01f);
    EXPECT_EQ(0.0f, corner.a);

    Forests::ImpostorTexture* texture = OnlyBatch(first).getTexture();
    EXPECT_EQ(file, texture->getAtlas()->getName());
    EXPECT_EQ(1u, Forests::ImpostorTexture::getTextureCount());
    EXPECT_FLOAT_EQ(0.5f, texture->getEntityRadius());
    EXPECT_FLOAT_EQ(1.0f, texture->getEntityDiameter());
    const Ogre::Pass* cell = texture->getMaterial(2, 5)->getTechnique(0)->getPass(0);
    EXPECT_FLOAT_EQ(5.0f / 8, cell->getTextureUnitState(0)->getTextureUScroll());
    EXPECT_FLOAT_EQ(2.0f / 4, cell->getTextureUnitState(0)->getTextureVScroll());
    EXPECT_EQ(Ogre::CMPF_GREATER_EQUAL, cell->getAlphaRejectFunction());
    EXPECT_EQ(128, cell->getAlphaRejectValue());
    EXPECT_FALSE(cell->getLightingEnabled());
    EXPECT_EQ(texture->getAtlas(), cell->getTextureUnitState(0)->_getTexturePtr());

    // A second page of the kind, in another place, with the file gone:
    // the same atlas, no render and no file.
    std::filesystem::remove(file);
    Forests::ImpostorPage& second = Page(40, 0);
    second.addEntity(Tree(), Ogre::Vector3(40, 0, 0), Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE,
                     Ogre::ColourValue::White);
    second.build();
    EXPECT_EQ(texture, OnlyBatch(second).getTexture());
    EXPECT_EQ(2, texture->getUserCount());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(OnlyBatch(first).getBillboardSet()->getMaterial(), OnlyBatch(second).getBillboardSet()->getMaterial());
}

TEST_F(ImpostorGlTest, ALaterRunReadsTheAtlasFromItsFileDdsFirst)
{
    Ogre::Entity* tree = Tree();
    const std::string file = AtlasFile(tree);
    {
        Forests::ImpostorPage& page = Page();
        page.addEntity(tree, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE,
                       Ogre::ColourValue::White);
        pages.clear();  // the last user of the atlas: the registry is empty again
    }
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(0u, Forests::ImpostorTexture::getTextureCount());
    EXPECT_EQ(nullptr, Forests::ImpostorTexture::getTexture(nullptr, tree));
    EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists(file, "BinFolder"));
    EXPECT_FALSE(Ogre::ResourceGroupManager::getSingleton().resourceGroupExists("Impostors"));

    // A marker in the file's place: what the next run shows is the file's,
    // and the file is left as it is.
    const std::string magenta = SolidImage(Ogre::ColourValue(1, 0, 1, 1), "png");
    TestSupport::WriteFile(file, magenta);
    Forests::ImpostorPage& page = Page();
    page.addEntity(tree, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE,
                   Ogre::ColourValue::White);
    Ogre::Image loaded;
    OnlyBatch(page).getTexture()->getAtlas()->convertToImage(loaded);
    EXPECT_EQ(Ogre::ColourValue(1, 0, 1, 1), loaded.getColourAt(64, 64, 0));
    EXPECT_TRUE(magenta == TestSupport::ReadFile(file)) << "the file is not written again";
    pages.clear();

    // Beside it a readable DDS file of the name: that one is taken.
    const std::string dds = file.substr(0, file.size() - 4) + ".dds";
    Ogre::Image cyan(Ogre::PF_A8R8G8B8, 1024, 512);
    for (unsigned int y = 0; y < 512; ++y)
        for (unsigned int x = 0; x < 1024; ++x)
            cyan.setColourAt(Ogre::ColourValue(0, 1, 1, 1), x, y, 0);
    cyan.save(dds);
    Forests::ImpostorPage& ddsPage = Page();
    ddsPage.addEntity(tree, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE,
                      Ogre::ColourValue::White);
    EXPECT_EQ(dds, OnlyBatch(ddsPage).getTexture()->getAtlas()->getName());
    OnlyBatch(ddsPage).getTexture()->getAtlas()->convertToImage(loaded);
    EXPECT_EQ(Ogre::ColourValue(0, 1, 1, 1), loaded.getColourAt(64, 64, 0));
}

TEST_F(ImpostorGlTest, AFifoInTheAtlasFilesPlaceIsRefusedAndTheAtlasRenderedAnew)
{
    Ogre::Entity* tree = Tree();
    const std::string file = AtlasFile(tree);
    ASSERT_EQ(0, ::mkfifo(file.c_str(), 0644)) << file;
    // Waiting on the FIFO for a writer would never end.
    TestSupport::ProcessWatchdog watchdog("impostor atlas test", std::chrono::seconds(240));
    Forests::ImpostorPage& page = Page();
    page.addEntity(tree, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE,
                   Ogre::ColourValue::White);
    EXPECT_EQ(1, log.Count("is not opened")) << log.Text();
    EXPECT_TRUE(log.Contains("Graphics - The file ./" + file + " is not opened: not a regular file\n")) << log.Text();
    // The rendered atlas took the FIFO's place.
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(1024u, Decoded(TestSupport::ReadFile(file)).getWidth());
    EXPECT_EQ(file, OnlyBatch(page).getTexture()->getAtlas()->getName());
}

TEST_F(ImpostorGlTest, TheCentreHeightIsTheEntitiesAverageBase)
{
    // A kind whose box centre stands 3 above its origin.
    Ogre::MeshPtr tall = Ogre::MeshManager::getSingleton().getByName("ImpTree")->clone("ImpTall");
    tall->_setBounds(Ogre::AxisAlignedBox(-0.5f, 2.5f, -0.5f, 0.5f, 3.5f, 0.5f), false);
    Ogre::Entity* tree = Tree(kRed, kBlue, "ImpTall");

    Forests::ImpostorPage& page = Page(20, 40);
    EXPECT_EQ(Ogre::Vector3(20, 0, 40), page.getCenter());
    page.addEntity(tree, Ogre::Vector3(19, 2, 41), Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE,
                   Ogre::ColourValue::White);
    page.addEntity(tree, Ogre::Vector3(21, 4, 39), Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE,
                   Ogre::ColourValue::White);
    EXPECT_EQ(2, page.getEntityCount());
    page.build();
    EXPECT_EQ(Ogre::Vector3(20, 6, 40), page.getCenter());  // ((3 + 2) + (3 + 4)) / 2

    // Unloaded, the batch stays and an empty build keeps the height at 0.
    page.removeEntities();
    EXPECT_EQ(0, page.getEntityCount());
    EXPECT_EQ(0.0f, page.getCenter().y);
    page.build();
    EXPECT_EQ(0.0f, page.getCenter().y);
    EXPECT_EQ(1u, page.getBatches().size());
    EXPECT_EQ(nullptr, OnlyBatch(page).getBillboardSet()->getEntity());
}

TEST_F(ImpostorGlTest, TheCellNearestTheViewingAngleIsChosen)
{
    Forests::ImpostorPage& page = Page();
    page.addEntity(Tree(), Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE,
                   Ogre::ColourValue::White);
    Forests::ImpostorBatch& batch = OnlyBatch(page);
    EXPECT_EQ(0, batch.getPitchIndex());
    EXPECT_EQ(0, batch.getYawIndex());

    const struct
    {
        float pitch;
        float yaw;
        int pitchIndex;
        int yawIndex;
    } rows[] = {
        { 45, 0, 2, 0 },      // 10 above, 10 away
        { 67.5f, 0, 3, 0 },   // from 67.5 degrees on the top row
        { 89, 0, 3, 0 },      //
        { -30, 0, 0, 0 },     // below the page
        { 16.875f, 0, 1, 0 }, // 4 x 16.875 / 67.5 = 1
        { 10, 22.5f, 0, 1 },  // trunc(2 x 0.5 + 0.5)
        { 10, -22.5f, 0, 0 }, // trunc(-0.5 + 8 + 0.5) = 8 wraps to 0
        { 10, -30, 0, 7 },    //
        { 10, 180, 0, 4 },    //
        { 10, -180, 0, 4 },   //
        { 10, 337.6f, 0, 0 }, // rounds up to 8, wrapping
    };
    for (const auto& row : rows)
    {
        batch.setAngle(row.pitch, row.yaw);
        EXPECT_EQ(row.pitchIndex, batch.getPitchIndex()) << row.pitch << ", " << row.yaw;
        EXPECT_EQ(row.yawIndex, batch.getYawIndex()) << row.pitch << ", " << row.yaw;
        EXPECT_EQ(batch.getTexture()->getMaterial(row.pitchIndex, row.yawIndex),
                  batch.getBillboardSet()->getMaterial())
            << row.pitch << ", " << row.yaw;
    }

    // Fading draws a faded copy of the cell, and follows the cell.
    page.build();
    page.setFade(true, 10, 30);
    batch.setAngle(45, 90);
    Forests::StaticBillboardSet& set = *batch.getBillboardSet();
    EXPECT_EQ(batch.getTexture()->getMaterial(2, 2), set.getMaterial());
    EXPECT_EQ(set.getFadeMaterial(10, 30)->getName(), set.getEntity()->getSubEntity(0)->getMaterialName());
    page.setFade(false, 10, 30);
    EXPECT_EQ(set.getMaterial()->getName(), set.getEntity()->getSubEntity(0)->getMaterialName());

    // The page measures the angle from its centre: 10 above and 10 away
    // horizontally is 45 degrees; far off, the yaw is the camera's bearing,
    // close by the view direction's.
    const struct
    {
        Ogre::Vector3 camera;
        Ogre::Vector3 target;
        int pitchIndex;
        int yawIndex;
    } views[] = {
        { { 0, 10, 10 }, { 0, 0, 0 }, 2, 0 },
        { { 40, 0, 0 }, { 40, 0, -10 }, 0, 2 },    // 40 > 3 page sizes: east of the page
        { { -40, 0, 0 }, { -40, 0, -10 }, 0, 6 },  // west
        { { 20, 0, 0 }, { 20, 0, -10 }, 0, 0 },    // 20 < 30: looking north
        { { 20, 0, 0 }, { 30, 0, 0 }, 0, 6 },      // looking east
        { { 0, 30, 5 }, { 0, 0, 0 }, 3, 0 },
        { { 0, -5, 10 }, { 0, 0, 0 }, 0, 0 },
    };
    for (const auto& view : views)
    {
        LookFrom(view.camera, view.target);
        page.update();
        EXPECT_EQ(view.pitchIndex, batch.getPitchIndex()) << view.camera;
        EXPECT_EQ(view.yawIndex, batch.getYawIndex()) << view.camera;
    }
}

TEST_F(ImpostorGlTest, BillboardsFaceTheCameraShowingItsSideOfTheEntity)
{
    // A cube of side 2 (red towards +X and +Z, blue towards -X and -Z),
    // seen from 40 away, beyond three page sizes.
    Ogre::Entity* tree = Tree();
    Forests::ImpostorPage& page = Page();
    page.addEntity(tree, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3(2, 2, 2),
                   Ogre::ColourValue::White);
    page.build();

    const struct
    {
        Ogre::Vector3 camera;
        bool red;
    } sides[] = {
        { { 0, 0, 40 }, true },
        { { 40, 0, 0 }, true },
        { { 0, 0, -40 }, false },
        { { -40, 0, 0 }, false },
        { { 28, 0, 28 }, true },
    };
    int shown = 0;
    for (const auto& side : sides)
    {
        LookFrom(side.camera, Ogre::Vector3::ZERO);
        const std::pair<int, int> pixels = RedAndBluePixels();
        const int wanted = side.red ? pixels.first : pixels.second;
        const int other = side.red ? pixels.second : pixels.first;
        EXPECT_GT(wanted, 100) << side.camera << ": the quad faces the camera";
        EXPECT_EQ(0, other) << side.camera;
        if (shown == 0)
            shown = wanted;
        EXPECT_NEAR(shown, wanted, shown / 10) << side.camera << ": the same size from every side";
    }

    // A tree turned 90 degrees about y has its -X face towards +Z: from +Z
    // it shows blue.
    page.removeEntities();
    page.addEntity(tree, Ogre::Vector3::ZERO, Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y),
                   Ogre::Vector3(2, 2, 2), Ogre::ColourValue::White);
    page.build();
    LookFrom(Ogre::Vector3(0, 0, 40), Ogre::Vector3::ZERO);
    const std::pair<int, int> turned = RedAndBluePixels();
    EXPECT_EQ(0, turned.first);
    EXPECT_GT(turned.second, 100);

    page.setVisible(false);
    EXPECT_EQ(0, RedAndBluePixels().second);
}

TEST_F(ImpostorGlTest, ASharedAtlasOutlivesTheFirstBatchAndGoesWithTheLast)
{
    Forests::ImpostorPage& first = Page();
    first.addEntity(Tree(), Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3(2, 2, 2),
                    Ogre::ColourValue::White);
    first.build();
    Forests::ImpostorPage& second = Page();
    second.addEntity(Tree(), Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3(2, 2, 2),
                     Ogre::ColourValue::White);
    second.build();
    Forests::ImpostorTexture* texture = OnlyBatch(second).getTexture();
    const std::string atlas = texture->getAtlas()->getName();
    const std::string material = texture->getMaterial(0, 0)->getName();

    pages.erase(pages.begin());  // the first page and its batch
    ASSERT_EQ(1u, Forests::ImpostorTexture::getTextureCount());
    EXPECT_EQ(texture, Forests::ImpostorTexture::getTexture(nullptr, Tree()));
    EXPECT_EQ(1, texture->getUserCount());
    EXPECT_TRUE(Ogre::TextureManager::getSingleton().resourceExists(atlas, "BinFolder"));
    EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists(material, "Impostors"));
    LookFrom(Ogre::Vector3(0, 0, 40), Ogre::Vector3::ZERO);
    EXPECT_GT(RedAndBluePixels().first, 100) << "the second page still draws its atlas";

    pages.clear();
    EXPECT_EQ(0u, Forests::ImpostorTexture::getTextureCount());
    EXPECT_FALSE(Ogre::TextureManager::getSingleton().resourceExists(atlas, "BinFolder"));
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().resourceExists(material, Ogre::RGN_AUTODETECT));
    EXPECT_FALSE(Ogre::ResourceGroupManager::getSingleton().resourceGroupExists("Impostors"));
    EXPECT_FALSE(Scene()->hasSceneNode("ImpostorPage::renderNode"));
    EXPECT_FALSE(Scene()->hasSceneNode("ImpostorPage::cameraNode"));
}

TEST_F(ImpostorGlTest, AnAtlasFileCutShortIsRenderedAgainAndReplacedWhole)
{
    Ogre::Entity* tree = Tree();
    const std::string file = AtlasFile(tree);
    Page().addEntity(tree, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE,
                     Ogre::ColourValue::White);
    pages.clear();
    const std::string whole = TestSupport::ReadFile(file);
    ASSERT_GT(whole.size(), 1000u);

    // A second name of the cut file shows how it is replaced: a new file
    // moved into place leaves the old one under the other name; a file
    // written where it lies would change under both.
    const std::string cut = whole.substr(0, whole.size() / 2);
    TestSupport::WriteFile(file, cut);
    std::filesystem::create_hard_link(file, "cut.png");
    Forests::ImpostorPage& page = Page();
    page.addEntity(tree, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE,
                   Ogre::ColourValue::White);
    EXPECT_TRUE(whole == TestSupport::ReadFile(file)) << "the file is whole again";
    EXPECT_TRUE(cut == TestSupport::ReadFile("cut.png")) << "replaced, not written over";
    EXPECT_EQ(0, TemporaryFiles());
    Ogre::Image loaded;
    OnlyBatch(page).getTexture()->getAtlas()->convertToImage(loaded);
    EXPECT_GT(CellCentre(loaded, 0, 0).r, 0.9f);
}

TEST_F(ImpostorGlTest, AnAtlasThatCannotBeWrittenLeavesNoFileAndTheSceneAsItWas)
{
    Ogre::Entity* tree = Tree();
    Ogre::SceneNode* home = Scene()->getRootSceneNode()->createChildSceneNode();
    home->attachObject(tree);
    tree->setVisible(false);
    Scene()->setFog(Ogre::FOG_LINEAR, Ogre::ColourValue::Red, 0.5f, 10, 90);
    const std::string file = AtlasFile(tree);
    std::filesystem::create_directory(file);  // the name is taken: the write must fail

    Forests::ImpostorPage& page = Page();
    try
    {
        page.addEntity(tree, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE,
                       Ogre::ColourValue::White);
        ADD_FAILURE() << "the write failure is passed on";
    }
    catch (const Ogre::IOException& e)
    {
        EXPECT_EQ("ImpostorTexture::renderTextures()", e.getSource());
    }
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_EQ(0, TemporaryFiles());
    EXPECT_EQ(0u, Forests::ImpostorTexture::getTextureCount());
    EXPECT_TRUE(page.getBatches().empty());
    EXPECT_EQ(0, page.getEntityCount());

    EXPECT_EQ(home, tree->getParentSceneNode());
    EXPECT_FALSE(tree->getVisible());
    EXPECT_EQ(Ogre::RENDER_QUEUE_MAIN, tree->getRenderQueueGroup());
    EXPECT_EQ(Ogre::FOG_LINEAR, Scene()->getFogMode());
    EXPECT_EQ(Ogre::ColourValue::Red, Scene()->getFogColour());
    EXPECT_EQ(90.0f, Scene()->getFogEnd());
    EXPECT_EQ(Ogre::SceneManager::SCRQM_EXCLUDE, Scene()->getSpecialCaseRenderQueueMode());
    EXPECT_EQ(1u, Scene()->getCameras().size());
    EXPECT_EQ(Ogre::FO_LINEAR, Ogre::MaterialManager::getSingleton().getDefaultTextureFiltering(Ogre::FT_MAG));

    // With the name free again the page loads as usual.
    std::filesystem::remove(file);
    page.addEntity(tree, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, Ogre::Vector3::UNIT_SCALE,
                   Ogre::ColourValue::White);
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(1u, page.getBatches().size());
}

TEST_F(ImpostorGlTest, DetailLevelsMakeImpostorPagesThatShareTheirNodesAndGroup)
{
    Forests::PagedGeometry noCamera;
    EXPECT_THROW(noCamera.addDetailLevel<Forests::ImpostorPage>(50), Ogre::InvalidStateException);
    EXPECT_EQ(0, Forests::ImpostorPage::getInstanceCount());

    geom->addDetailLevel<Forests::ImpostorPage>(50);
    EXPECT_GT(Forests::ImpostorPage::getInstanceCount(), 1);
    EXPECT_TRUE(Scene()->hasSceneNode("ImpostorPage::renderNode"));
    EXPECT_EQ(Scene()->getRootSceneNode(), Scene()->getSceneNode("ImpostorPage::cameraNode")->getParentSceneNode());
    EXPECT_TRUE(Ogre::ResourceGroupManager::getSingleton().resourceGroupExists("Impostors"));

    geom->removeDetailLevels();
    EXPECT_EQ(0, Forests::ImpostorPage::getInstanceCount());
    EXPECT_FALSE(Scene()->hasSceneNode("ImpostorPage::renderNode"));
    EXPECT_FALSE(Scene()->hasSceneNode("ImpostorPage::cameraNode"));
    EXPECT_FALSE(Ogre::ResourceGroupManager::getSingleton().resourceGroupExists("Impostors"));
}

}
