// Impostor pages on a real GL application, each test in a fresh working
// folder since atlases are files there: entity keys and atlas file names,
// the atlas rendered once and shared, read back from its file by a later
// run, billboards facing the camera with the atlas cell nearest its angle,
// shared atlases outliving the first batch, and atlas files that are whole
// or absent.

#include "GraphicsScene.h"
#include "MeshFixtures.h"

#include "vegetation/ImpostorBatch.h"
#include "vegetation/ImpostorPage.h"
#include "vegetation/ImpostorTexture.h"
#include "vegetation/PagedGeometry.h"
#include "vegetation/StaticBillboardSet.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

}
