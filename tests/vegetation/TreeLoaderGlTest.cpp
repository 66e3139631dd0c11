// Tree loaders tinting their trees from a colour map read from an image file
// by the GL render system: the colour under each tree over the loader's own
// bounds, nearest or bilinear as the loader's filter says, and the loader's
// reference to the shared map dropped on a new map, an empty name, a failed
// load and the loader's destruction.

#include "tests/support/GraphicsScene.h"

#include "graphics/vegetation/ColorMap.h"
#include "graphics/vegetation/PagedGeometry.h"
#include "graphics/vegetation/TreeLoader2D.h"
#include "graphics/vegetation/TreeLoader3D.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Rect = Ogre::TRect<Ogre::Real>;

/// Where the entities a page was handed stand and what colour they take.
struct TreeColours
{
    std::vector<Ogre::Vector3> positions;
    std::vector<Ogre::ColourValue> colours;
};

/// A page kind that keeps the colour of every entity it is handed.
class TreeColourPage : public Forests::GeometryPage
{
public:
    void init(Forests::PagedGeometry*, const Ogre::Any&) override {}
    void addEntity(Ogre::Entity*, const Ogre::Vector3& position, const Ogre::Quaternion&, const Ogre::Vector3&,
                   const Ogre::ColourValue& color) override
    {
        placed.positions.push_back(position);
        placed.colours.push_back(color);
    }
    void removeEntities() override {}
    void setFade(bool, Ogre::Real, Ogre::Real) override {}
    void setVisible(bool) override {}

    TreeColours placed;
};

class TreeLoaderGlTest : public TestSupport::GraphicsSceneTest
{
protected:
    void AfterSetup() override
    {
        geom.reset(new Forests::PagedGeometry(Camera(), 100));
        geom->setBounds(Rect(0, 0, 1000, 1000));
        Ogre::MeshManager::getSingleton().createPlane("TreeLoaderGlPlane", "General", Ogre::Plane(Ogre::Vector3::UNIT_Z, 0),
                                                      10, 10);
        tree = Scene()->createEntity("TreeLoaderGlTree", "TreeLoaderGlPlane");
        // 4 x 4 texels: red 60 x column + 10, green 60 x row + 10, blue 100.
        std::vector<Ogre::uint8> bytes;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                bytes.insert(bytes.end(), {Channel(column), Channel(row), 100, 255});
        Ogre::Image image;
        image.loadDynamicImage(bytes.data(), 4, 4, 1, Ogre::PF_BYTE_RGBA);
        const std::string maps = folder + "/Maps";
        std::filesystem::create_directories(maps);
        image.save(maps + "/TreeColours.png");
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(maps, "FileSystem", "General");
    }
    void TearDown() override
    {
        geom.reset();
        if (Ogre::TextureManager::getSingleton().resourceExists("TreeColours.png", "General"))
            Ogre::TextureManager::getSingleton().remove("TreeColours.png", "General");
        GraphicsSceneTest::TearDown();
    }

    static Ogre::uint8 Channel(int texel) { return static_cast<Ogre::uint8>(60 * texel + 10); }
    static Ogre::ColourValue Texel(int column, int row)
    {
        return Ogre::ColourValue(Channel(column) / 255.0f, Channel(row) / 255.0f, 100 / 255.0f, 1);
    }

    /// What loading absolute page (x, z) hands to a page.
    static TreeColours Load(Forests::TreeLoaderBase& loader, int x, int z)
    {
        TreeColourPage page;
        Forests::PageDescription description;
        description.bounds = Rect(x * 100.0f, z * 100.0f, x * 100.0f + 100, z * 100.0f + 100);
        description.centerPoint = Ogre::Vector3(x * 100.0f + 50, 0, z * 100.0f + 50);
        description.xIndex = x;
        description.zIndex = z;
        description.userData = nullptr;
        loader.setGeometryPage(&page);
        loader.loadPage(description);
        loader.setGeometryPage(nullptr);
        return page.placed;
    }

    static void ExpectColour(const Ogre::ColourValue& expected, const Ogre::ColourValue& actual)
    {
        EXPECT_NEAR(expected.r, actual.r, 0.5f / 255);
        EXPECT_NEAR(expected.g, actual.g, 0.5f / 255);
        EXPECT_NEAR(expected.b, actual.b, 0.5f / 255);
        EXPECT_NEAR(expected.a, actual.a, 0.5f / 255);
    }

    std::unique_ptr<Forests::PagedGeometry> geom;
    Ogre::Entity* tree = nullptr;
};

TEST_F(TreeLoaderGlTest, TreesTakeTheColourUnderThemOverTheLoadersOwnBounds)
{
    // Bounds 50..450 on a grid of 0..500: the map's texels are 100 wide from
    // 50 on, where over the grid they would be 125 wide from 0.
    Forests::TreeLoader2D loader(geom.get(), Rect(50, 50, 450, 450));
    loader.setColorMap("TreeColours.png");
    ASSERT_NE(nullptr, loader.getColorMap());
    // The loader's filter (none) reaches the map, whose own default is bilinear.
    EXPECT_EQ(Forests::MAPFILTER_NONE, loader.getColorMap()->getFilter());
    loader.addTree(tree, Ogre::Vector3(140, 0, 60), Ogre::Degree(0), 1);
    loader.addTree(tree, Ogre::Vector3(160, 0, 440), Ogre::Degree(0), 1);

    const TreeColours top = Load(loader, 1, 0);
    ASSERT_EQ(1u, top.colours.size());
    ExpectColour(Texel(0, 0), top.colours[0]);
    const TreeColours bottom = Load(loader, 1, 4);
    ASSERT_EQ(1u, bottom.colours.size());
    ExpectColour(Texel(1, 3), bottom.colours[0]);

    // Bilinear: the map's blend at the tree's stored position.
    loader.setColorMapFilter(Forests::MAPFILTER_BILINEAR);
    EXPECT_EQ(Forests::MAPFILTER_BILINEAR, loader.getColorMap()->getFilter());
    const TreeColours blended = Load(loader, 1, 0);
    ASSERT_EQ(1u, blended.colours.size());
    const Ogre::Vector3& at = blended.positions[0];
    EXPECT_EQ(loader.getColorMap()->getColorAtUnpacked(at.x, at.z, loader.getBounds()), blended.colours[0]);
    EXPECT_NE(top.colours[0], blended.colours[0]);

    // The 3D loader tints the same way.
    Forests::TreeLoader3D loader3D(geom.get(), Rect(50, 50, 450, 450));
    loader3D.setColorMap("TreeColours.png", Forests::CHANNEL_COLOR);
    loader3D.addTree(tree, Ogre::Vector3(160, 5, 440), Ogre::Degree(0), 1);
    // The two loaders share the map, and the filter the last one set.
    EXPECT_EQ(loader.getColorMap(), loader3D.getColorMap());
    EXPECT_EQ(Forests::MAPFILTER_NONE, loader.getColorMap()->getFilter());
    ExpectColour(Texel(1, 3), Load(loader3D, 1, 4).colours.at(0));
}

TEST_F(TreeLoaderGlTest, TheLoaderLetsGoOfItsColourMapOnAnotherMapAnEmptyNameAndDestruction)
{
    Forests::ColorMap* held = Forests::ColorMap::load("TreeColours.png", Forests::CHANNEL_COLOR);
    ASSERT_EQ(1, held->getReferenceCount());
    std::unique_ptr<Forests::TreeLoader2D> loader(new Forests::TreeLoader2D(geom.get(), Rect(0, 0, 1000, 1000)));
    loader->addTree(tree, Ogre::Vector3(10, 0, 10), Ogre::Degree(0), 1);

    loader->setColorMap("TreeColours.png");
    EXPECT_EQ(held, loader->getColorMap());
    EXPECT_EQ(2, held->getReferenceCount());

    // Another channel is another map; the first loses the loader's reference.
    loader->setColorMap("TreeColours.png", Forests::CHANNEL_GREEN);
    EXPECT_NE(held, loader->getColorMap());
    EXPECT_EQ(1, held->getReferenceCount());
    // The green channel as an opaque grey.
    const float green = Channel(0) / 255.0f;
    ExpectColour(Ogre::ColourValue(green, green, green, 1), Load(*loader, 0, 0).colours.at(0));

    loader->setColorMap("");
    EXPECT_EQ(nullptr, loader->getColorMap());
    EXPECT_EQ(Ogre::ColourValue::White, Load(*loader, 0, 0).colours.at(0));

    // A map that fails to load leaves the loader without one.
    loader->setColorMap("TreeColours.png");
    EXPECT_EQ(2, held->getReferenceCount());
    EXPECT_THROW(loader->setColorMap("NoSuchTreeColours.png"), Ogre::Exception);
    EXPECT_EQ(nullptr, loader->getColorMap());
    EXPECT_EQ(1, held->getReferenceCount());

    // A destroyed loader drops its reference as well.
    loader->setColorMap("TreeColours.png");
    EXPECT_EQ(2, held->getReferenceCount());
    loader.reset();
    EXPECT_EQ(1, held->getReferenceCount());
    held->unload();
}

}
