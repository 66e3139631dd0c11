// Editable terrains through the graphics facade and their API objects, on
// the real terrain kit in a GL application: what TerrainAdd builds and
// names, failures that leave nothing behind, two terrains' cursor nodes,
// maps exchanged and computed, the cursor moved, picking, and the property
// rows of terrains and brushes.

#include "tests/support/FacadeScene.h"
#include "tests/support/ThrownException.h"

#include "graphics/objects/Camera.h"
#include "graphics/objects/DeprecatedOgreCalls.h"
#include "graphics/objects/Image.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/Terrain.h"
#include "graphics/objects/TerrainBrush.h"
#include "graphics/scene/TerrainsManager.h"
#include "graphics/terrain/DynamicTexture.h"
#include "graphics/terrain/FlatTerrain.h"
#include "graphics/terrain/Lightmap.h"
#include "graphics/terrain/Page.h"
#include "graphics/terrain/Patch.h"
#include "graphics/terrain/SplattingManager.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{

using TorvaneMath::CVector2;
using TorvaneMath::CVector3;

/// A ground texture file: a 4 x 4 PNG image of one colour.
struct SGroundFile
{
    std::string name;
    Ogre::ColourValue colour;
};

// Runs the facade against the real kit. Tests act through the API objects and then look behind
// them with Record, which reaches the terrain's own node, height field, textures, decal and
// material. The helpers build small inputs with known contents, so expected values can be worked
// out by hand.
class TerrainWiringGlTest : public TestSupport::FacadeSceneTest
{
protected:
    void TearDown() override
    {
        // The facade is missing when setup failed. Terrains and brushes go before the base class
        // tears the scene down.
        if (facade)
        {
            facade->TerrainRemoveAll();
            facade->TerrainRemoveAllBrushes();
        }
        if (!groundMedia.empty())
            Ogre::ResourceGroupManager::getSingleton().removeResourceLocation(groundMedia, "General");
        FacadeSceneTest::TearDown();
    }

    /// Ground texture files where the terrain's material finds its
    /// textures (the group "General"), and `junk` files whose bytes are no
    /// image. Once per test: the location is indexed when it is added.
    void GroundFiles(const std::vector<SGroundFile>& images, const std::vector<std::string>& junk = {})
    {
        groundMedia = folder + "/GroundMedia";
        std::filesystem::create_directories(groundMedia);
        for (const SGroundFile& file : images)
        {
            Ogre::Image pixels;
            // The format keeps an alpha channel, so a file can also be fully transparent, as the
            // cursor texture of the rename drawing test is.
            pixels.create(Ogre::PF_A8B8G8R8, 4, 4);
            for (unsigned int y = 0; y < 4; ++y)
                for (unsigned int x = 0; x < 4; ++x)
                    pixels.setColourAt(file.colour, x, y, 0);
            pixels.save(groundMedia + "/" + file.name);
        }
        for (const std::string& file : junk)
            TestSupport::WriteFile(groundMedia + "/" + file, "no image in here");
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(groundMedia, "FileSystem", "General");
    }

    /// The texture of each ground layer's unit in the terrain's material,
    /// layer by layer: the splatting passes (those of the kit's generated
    /// programs) bind their coverage maps first, then their layers in order.
    std::vector<std::string> LayerUnits(const std::string& terrain)
    {
        std::vector<std::string> names;
        const Ogre::Technique* technique = Record(terrain).GetDecal().GetMaterial()->getTechnique(0);
        for (const Ogre::Pass* pass : technique->getPasses())
        {
            // Comparing rfind at position 0 with 0 means "starts with". The base pass runs
            // ET/Programs/VSLodMorph2, which lacks this prefix, so the colour map, light map and
            // cursor units are left out of the list.
            if (pass->getVertexProgramName().rfind("ET/Programs/Vertex/", 0) != 0)
                continue;
            // Coverage maps are named after the terrain, as in MarshETSplattingMap0; what remains
            // in a splatting pass are the ground layers. The names come out in channel order, so
            // tests compare them directly with GetSplattingTextures.
            for (const Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
                if (unit->getTextureName().rfind(terrain + "ETSplattingMap", 0) != 0)
                    names.push_back(unit->getTextureName());
        }
        return names;
    }

    /// Whether any unit of the terrain's material names the texture.
    bool MaterialNames(const std::string& terrain, const std::string& texture)
    {
        // Unlike LayerUnits this searches all techniques and passes, so an old name left behind in
        // a fallback technique is found too.
        for (const Ogre::Technique* technique : Record(terrain).GetDecal().GetMaterial()->getTechniques())
            for (const Ogre::Pass* pass : technique->getPasses())
                for (const Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
                    if (unit->getTextureName() == texture)
                        return true;
        return false;
    }

    /// A terrain of w x h vertices spaced `spacing` apart, heights scaled by 10 x `vertical`.
    TorvaneApi::ITerrain* Add(const std::string& name, float w, float h, float spacing = 1, float vertical = 1,
                              TorvaneApi::INode* node = nullptr)
    {
        CVector2 size(w, h);
        // The third component is the vertical factor, not a spacing. 33 vertices at spacing 2 and
        // factor 1 span 64 x 64 units, and a height value of 1 stands 10 units high.
        CVector3 extents(spacing, spacing, vertical);
        return facade->TerrainAdd(name, size, "Grass", extents, node);
    }

    Prismane::CTerrainsManager& Terrains() { return manager->GetTerrainsManager(); }
    // The name must belong to a living terrain, as the result is dereferenced unchecked. Tests
    // that remove a terrain ask the facade about it instead.
    Prismane::CTerrain_& Record(const std::string& name) { return *Terrains().GetInstance(name); }

    /// An image of the facade, filled with one colour.
    TorvaneApi::IImage* Image(const std::string& name, Ogre::PixelFormat format, unsigned int w, unsigned int h,
                              const Ogre::ColourValue& colour)
    {
        TorvaneApi::IImage* image = facade->ImageAdd(name);
        // The facade's image starts out without the pixels the test wants, so they are written
        // straight into the Ogre image behind it.
        Ogre::Image& ogre = Ogre(image);
        ogre.create(format, w, h);
        for (unsigned int y = 0; y < h; ++y)
            for (unsigned int x = 0; x < w; ++x)
                ogre.setColourAt(colour, x, y, 0);
        return image;
    }
    static Ogre::Image& Ogre(TorvaneApi::IImage* image)
    {
        // Casting to a reference makes an unexpected image type throw std::bad_cast here, instead
        // of giving a null pointer that fails somewhere later.
        return *dynamic_cast<TorvaneApi::CImage&>(*image).GetOgreObject();
    }

    /// A brush of that size shaped by a white image.
    TorvaneApi::ITerrainBrush* Brush(const std::string& name, short w, short h)
    {
        // The image is named after the brush, so "Round" also takes the image name "RoundImage".
        // Using a brush name again in one test needs the old image removed as well.
        return facade->TerrainAddBrush(name, Image(name + "Image", Ogre::PF_L8, 4, 4, Ogre::ColourValue::White), w, h);
    }

    bool TextureExists(const std::string& name) const
    {
        return Ogre::TextureManager::getSingleton().resourceExists(name, "General");
    }
    bool MaterialExists(const std::string& name) const
    {
        return Ogre::MaterialManager::getSingleton().resourceExists(name, "General");
    }

    /// The folder GroundFiles wrote; empty before.
    std::string groundMedia;
};

TEST_F(TerrainWiringGlTest, TerrainAddBuildsTheKitObjectsUnderAnUnsavedNodeAndDraws)
{
    // Sizes count vertices and lose their fraction, so both sides become 129. That makes 128
    // cells, hence extents of 128 at spacing 1, and 128 / 32 = 4 tiles along a side.
    TorvaneApi::ITerrain* terrain = Add("Hills", 129.9f, 129.2f);
    ASSERT_NE(nullptr, terrain);
    EXPECT_EQ("Hills", terrain->GetName());
    EXPECT_EQ(terrain, facade->TerrainGet("Hills"));
    EXPECT_TRUE(facade->HasTerrain("Hills"));

    Ogre::SceneNode* node = Scene()->getSceneNode("Hills#Terrain");
    EXPECT_EQ(Scene()->getRootSceneNode(), node->getParentSceneNode());
    EXPECT_FALSE(facade->NodeGet("Hills#Terrain")->IsSerializable());

    Prismane::CTerrain_& record = Record("Hills");
    EXPECT_EQ(node, record.GetNode());
    const ET::FlatTerrain& field = *record.GetTerrain();
    EXPECT_EQ(129u, field.getWidth()) << "129.9 truncated";
    EXPECT_EQ(129u, field.getHeight());
    EXPECT_EQ(0.5f, field.getHeight(64, 64)) << "flat at half height";
    EXPECT_EQ(Ogre::Vector3(128, 10, 128), field.getExtents());
    // The colour map has one texel per cell and the light map one per vertex, which is why their
    // sizes differ by one.
    EXPECT_EQ(128u, record.GetColourMapTexture()->getColourArray().getWidth());
    EXPECT_EQ(128u, record.GetColourMapTexture()->getColourArray().getHeight());
    EXPECT_EQ(129u, record.GetLightMapTexture()->getColourArray().getWidth());
    EXPECT_EQ(129u, record.GetLightMapTexture()->getColourArray().getHeight());
    // The kit's texture names are the terrain's name plus a suffix. The failure test below and
    // LayerUnits depend on these exact forms.
    for (const char* texture : {"HillsETColourMap", "HillsETLightMap", "HillsETSplattingMap0"})
        EXPECT_TRUE(TextureExists(texture)) << texture;
    EXPECT_EQ(node, record.GetPage()->getParentSceneNode());
    EXPECT_EQ(4u, record.GetPage()->getNumTilesX());

    // The material: colour times light, the cursor's pass, then the splatting.
    const Ogre::MaterialPtr base = record.GetDecal().GetBaseMaterial();
    // The base material holds just the two passes that come before the splatting. The patches draw
    // with the full material, whose name lacks the "/Base" ending.
    EXPECT_EQ("HillsTerrainMaterial/Base", base->getName());
    const Ogre::Technique* technique = base->getTechnique(0);
    ASSERT_EQ(2u, technique->getNumPasses());
    EXPECT_EQ("ET/Programs/VSLodMorph2", technique->getPass(0)->getVertexProgramName());
    EXPECT_EQ("ET/Programs/PSColour", technique->getPass(0)->getFragmentProgramName());
    EXPECT_EQ("HillsETColourMap", technique->getPass(0)->getTextureUnitState(0)->getTextureName());
    EXPECT_EQ("HillsETLightMap", technique->getPass(0)->getTextureUnitState(1)->getTextureName());
    const Ogre::TextureUnitState* cursor = technique->getPass(1)->getTextureUnitState(0);
    EXPECT_EQ("Brush_Round_simple.tga", cursor->getTextureName());
    EXPECT_TRUE(cursor->getEffects().count(Ogre::TextureUnitState::ET_PROJECTIVE_TEXTURE) == 1);
    EXPECT_EQ("HillsTerrainMaterial", record.GetPage()->getPatch(0, 0)->getMaterial()->getName());
    EXPECT_EQ(std::vector<std::string>{"Grass"}, terrain->GetSplattingTextures());

    Prismane::SetCameraPosition(*Camera(), Ogre::Vector3(64, 60, 64));
    // The target lies one unit off the point below the camera. A view straight down would be
    // parallel to the Y axis, which leaves the camera's turn about its own axis undefined.
    Prismane::CameraLookAt(*Camera(), Ogre::Vector3(64, 0, 63));
    EXPECT_TRUE(RenderFrames(2)) << log.Text();
}

TEST_F(TerrainWiringGlTest, AFailedTerrainAddLeavesNothingAndARetrySucceeds)
{
    // 64.9 x 32.2 gives 64 x 32 vertices, which 33-vertex tiles do not fit;
    // below 2 cells is refused before anything is made.
    const struct
    {
        // A side fits when its vertex count less one is a multiple of 32. 64 and 32 vertices leave
        // 63 and 31, so neither fits; 65 and 33 leave 64 and 32.
        float w, h;
        int code;
    } failures[] = {{64.9f, 32.2f, Core::CCoreException::E_INVALID_OPERATION},
                    {1.5f, 65, Core::CCoreException::E_INVALID_OPERATION},
                    {65, 0, Core::CCoreException::E_INVALID_OPERATION}};
    for (const auto& f : failures)
    {
        SCOPED_TRACE(std::to_string(f.w) + " x " + std::to_string(f.h));
        EXPECT_EQ(f.code, TestSupport::Thrown([&] { Add("Dunes", f.w, f.h); }).GetErrorCode());
        EXPECT_FALSE(facade->HasTerrain("Dunes"));
        EXPECT_FALSE(facade->HasNode("Dunes#Terrain"));
        // A cursor node left over from a failed attempt would also change how the next terrain's
        // cursor node is named, as the shared name would be taken.
        EXPECT_FALSE(Scene()->hasSceneNode("DecalFrustumNode"));
        EXPECT_FALSE(TextureExists("DunesETColourMap"));
        EXPECT_FALSE(TextureExists("DunesETLightMap"));
        EXPECT_FALSE(TextureExists("DunesETSplattingMap0"));
        EXPECT_FALSE(MaterialExists("DunesTerrainMaterial/Base"));
        EXPECT_FALSE(MaterialExists("DunesTerrainMaterial"));
    }
    // The same names again, with sizes the tiles fit: 65.9 x 33.2 is 65 x 33.
    TorvaneApi::ITerrain* dunes = Add("Dunes", 65.9f, 33.2f);
    ASSERT_NE(nullptr, dunes);
    EXPECT_EQ(65u, Record("Dunes").GetTerrain()->getWidth());
    EXPECT_EQ(33u, Record("Dunes").GetTerrain()->getHeight());
    // A taken name is refused and the first terrain stays.
    TorvaneApi::INode* elsewhere = facade->NodeAdd("Elsewhere");
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION,
              TestSupport::Thrown([&] { Add("Dunes", 33, 33, 1, 1, elsewhere); }).GetErrorCode());
    EXPECT_EQ(dunes, facade->TerrainGet("Dunes"));
    EXPECT_EQ(0u, Scene()->getSceneNode("Elsewhere")->numChildren());
    // A node given by the caller stays when its terrain goes.
    Add("Given", 33, 33, 1, 1, elsewhere);
    facade->TerrainRemove("Given");
    EXPECT_TRUE(facade->HasNode("Elsewhere"));
    // The terrain's cursor node is a child of the node it is given. No children left means that
    // the cursor node went with the terrain while the caller's node stayed.
    EXPECT_EQ(0u, Scene()->getSceneNode("Elsewhere")->numChildren());
    EXPECT_TRUE(RenderFrames(1)) << log.Text();
}

TEST_F(TerrainWiringGlTest, OnlyTheFirstTerrainOfASceneHasTheSharedCursorNodeName)
{
    // The plain name goes to a terrain that finds it free. B comes second and gets its own name in
    // front. Once A is gone the plain name is free again, so C takes it although B still lives.
    Add("A", 33, 33);
    Add("B", 33, 33);
    const struct
    {
        const char* terrain;
        const char* node;
    } expected[] = {{"A", "DecalFrustumNode"}, {"B", "B#DecalFrustumNode"}};
    for (const auto& e : expected)
    {
        SCOPED_TRACE(e.terrain);
        EXPECT_EQ(e.node, Record(e.terrain).GetDecal().GetNodeName());
        EXPECT_EQ(Record(e.terrain).GetNode(), Scene()->getSceneNode(e.node)->getParentSceneNode());
        EXPECT_FALSE(facade->NodeGet(e.node)->IsSerializable());
    }
    facade->TerrainRemove("A");
    EXPECT_FALSE(facade->HasNode("DecalFrustumNode"));
    Add("C", 33, 33);
    EXPECT_EQ("DecalFrustumNode", Record("C").GetDecal().GetNodeName());
    EXPECT_TRUE(RenderFrames(1)) << log.Text();
}

TEST_F(TerrainWiringGlTest, AbsentNamesGiveTheirCodeAndListsMakeNoApiObjects)
{
    // B is added before A on purpose: the lists below come back ordered by name, not by the order
    // of creation.
    TorvaneApi::ITerrain* b = Add("B", 33, 33);
    TorvaneApi::ITerrain* a = Add("A", 33, 33);
    const struct
    {
        const char* what;
        std::string description;
        std::function<void()> call;
    } cases[] = {
        {"TerrainGet", "There is no terrain with the supplied name", [&] { facade->TerrainGet("None"); }},
        {"TerrainRemove", "There is no terrain with the supplied name", [&] { facade->TerrainRemove("None"); }},
        {"TerrainGetBrush", "Cannot find specified brush", [&] { facade->TerrainGetBrush("None"); }},
    };
    for (const auto& c : cases)
    {
        const Core::CCoreException error = TestSupport::Thrown(c.call);
        EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, error.GetErrorCode()) << c.what;
        EXPECT_EQ(c.description, error.GetDescription()) << c.what;
    }
    EXPECT_FALSE(facade->HasTerrain("None"));
    // Removing an absent brush by name does nothing, unlike removing an absent terrain, which
    // throws in the table above.
    facade->TerrainRemoveBrush("None");

    // A terrain and a brush nobody has asked an API object for list as null.
    auto* bare = new Prismane::CTerrain_("C", Scene()->getRootSceneNode());
    Terrains().AddInstance("C", bare);
    bare->Create(ET::Array2D<float>(33, 33, 0.5f), "Grass", Ogre::Vector3(1, 1, 1));
    EXPECT_EQ((std::vector<TorvaneApi::ITerrain*>{a, b, nullptr}), facade->TerrainGetAll());
    TorvaneApi::ITerrainBrush* z = Brush("Z", 8, 8);
    // Y is added after Z but is listed before it, again by name, and shows as null because it too
    // was made behind the facade's back.
    Terrains().GetBrushes().AddInstance(
        "Y", new ET::ArrayBrush(ET::Array2D<float>(2, 2, 0.0f), Ogre::Vector2(1, 1), Ogre::Radian(0)));
    EXPECT_EQ((std::vector<TorvaneApi::ITerrainBrush*>{nullptr, z}), facade->TerrainBrushesGetAll());
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              TestSupport::Thrown([&] { Brush("Z", 4, 4); }).GetErrorCode()) << "a taken brush name";
    EXPECT_EQ(z, facade->TerrainGetBrush("Z"));

    facade->TerrainRemoveBrush(z);
    EXPECT_FALSE(facade->HasBrush("Z"));
    facade->TerrainRemove("A");
    EXPECT_EQ((std::vector<TorvaneApi::ITerrain*>{b, nullptr}), facade->TerrainGetAll());
}

TEST_F(TerrainWiringGlTest, SplattingMapsAreExchangedOnlyAsAWholeList)
{
    TorvaneApi::ITerrain* terrain = Add("Field", 33, 33);
    const int maps = terrain->GetSplattingMapCount();
    ASSERT_EQ(1, maps);
    const Ogre::ColourValue red(1, 0, 0, 1);
    std::vector<TorvaneApi::IImage*> images;
    // The loop runs up to and including the count, which gives one image too many. Popping the
    // last one below makes the list fit.
    for (int i = 0; i <= maps; ++i)
        images.push_back(Image("Map" + std::to_string(i), Ogre::PF_B8G8R8, 33, 33, red));

    // The map is looked up anew at each call, so the lambda shows the contents at that moment. A
    // saved colour such as "before" stays as it was.
    const auto coverage = [&]
    { return Record("Field").GetSplattingManager()->getImpl()->getMaps()[0]->getColourArray().at(3, 3); };
    const Ogre::ColourValue before = coverage();
    // A list of the wrong length is ignored without an exception, so a caller can notice it just
    // by looking at the maps.
    terrain->SetSplattingMaps(images);
    EXPECT_EQ(before, coverage()) << "one image too many changes nothing";
    images.pop_back();
    terrain->SetSplattingMaps(images);
    EXPECT_EQ(Ogre::ColourValue(1, 0, 0, 1), coverage());

    std::vector<TorvaneApi::IImage*> none;
    // The call fills the images it is handed and adds none of its own: an empty list stays empty.
    terrain->GetSplattingMaps(none);
    EXPECT_TRUE(none.empty());
    TorvaneApi::IImage* out = Image("Out", Ogre::PF_L8, 1, 1, Ogre::ColourValue::Black);
    std::vector<TorvaneApi::IImage*> one{out};
    terrain->GetSplattingMaps(one);
    // The image went in as one grey pixel. It is made anew in the size and format of the map, so
    // what it held before is lost.
    EXPECT_EQ(33u, Ogre(out).getWidth());
    EXPECT_EQ(Ogre::PF_B8G8R8, Ogre(out).getFormat());
    EXPECT_NEAR(1.0f, Ogre(out).getColourAt(3, 3, 0).r, 1e-6f);

    // A map of another size is refused by the kit; the maps stay.
    std::vector<TorvaneApi::IImage*> small{Image("Small", Ogre::PF_B8G8R8, 4, 4, Ogre::ColourValue::Blue)};
    // The kit's own exception reaches the caller here, not a Core exception, so a handler for Core
    // exceptions alone would miss it.
    EXPECT_THROW(terrain->SetSplattingMaps(small), Ogre::Exception);
    EXPECT_EQ(Ogre::ColourValue(1, 0, 0, 1), coverage());
}

TEST_F(TerrainWiringGlTest, ComputedLightMapsAreBlurredInsideATwoTexelBorderAndSet)
{
    TorvaneApi::ITerrain* terrain = Add("Peaks", 33, 33, 1, 2);
    // A ridge, so there is shading and shadow to blur.
    for (int row = 0; row < 33; ++row)
        for (int column = 0; column < 33; ++column)
            terrain->SetHeightValue(column, row, column % 8 < 4 ? 0.9f : 0.1f);
    terrain->Update();
    const ET::FlatTerrain& field = *Record("Peaks").GetTerrain();
    const Ogre::Vector3 direction(1, -0.5f, 0.3f);
    const Ogre::ColourValue light(0.9f, 0.8f, 0.7f, 1), ambient(0.2f, 0.3f, 0.4f, 1);
    ET::Array2D<Ogre::ColourValue> sharp(33, 33, Ogre::ColourValue::White);
    // The expected map is made with the kit's functions from the same light. Shading overwrites
    // the white array first and the shadows are then laid over it, so the two calls cannot be
    // swapped.
    ET::computeLightmapShading(sharp, field, direction, light, ambient);
    ET::computeLightmapShadows(sharp, field, direction.x, direction.y, direction.z, ambient);

    terrain->ComputeLightmap(CVector3(1, -0.5f, 0.3f), TorvaneApi::CColourValue(0.9f, 0.8f, 0.7f, 1),
                             TorvaneApi::CColourValue(0.2f, 0.3f, 0.4f, 1));
    // This refers to the terrain's live array, not to a copy: after the second ComputeLightmap
    // below it shows the new map.
    const ET::Array2D<Ogre::ColourValue>& set = Record("Peaks").GetLightMapTexture()->getColourArray();
    bool blurred = false;
    for (unsigned int z = 0; z < 33; ++z)
        for (unsigned int x = 0; x < 33; ++x)
        {
            // On 33 texels a border of two leaves columns and rows 2 to 30 to the blur; 0, 1, 31
            // and 32 must match the unblurred map exactly.
            const bool border = x < 2 || z < 2 || x > 30 || z > 30;
            if (border)
            {
                EXPECT_EQ(sharp.at(x, z), set.at(x, z)) << x << ", " << z;
            }
            else
                blurred = blurred || set.at(x, z) != sharp.at(x, z);
        }
    EXPECT_TRUE(blurred) << "the computed map is set, blurred";

    // The fixed light gives another map, set the same way.
    terrain->ComputeLightmap();
    // Texel (1, 1) lies in the border that the blur leaves alone, so a difference here can come
    // only from the other light.
    EXPECT_NE(set.at(1, 1), sharp.at(1, 1));
    EXPECT_TRUE(RenderFrames(1)) << log.Text();
}

TEST_F(TerrainWiringGlTest, BlurAveragesInPlaceAndKeepsTheBorder)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(0, 1);
    // The sides differ, so mixing up width and height would show. With a border of two, columns 2
    // to 6 and rows 2 to 4 are blurred.
    ET::Array2D<Ogre::ColourValue> map(9, 7);
    for (unsigned int z = 0; z < 7; ++z)
        for (unsigned int x = 0; x < 9; ++x)
            map.at(x, z) = Ogre::ColourValue(value(random), value(random), value(random), 1);
    const ET::Array2D<Ogre::ColourValue> original = map;
    Prismane::CTerrain_::Blur(map, 2);
    for (unsigned int z = 0; z < 7; ++z)
        for (unsigned int x = 0; x < 9; ++x)
            if (x < 2 || z < 2 || x > 6 || z > 4)
            {
                EXPECT_EQ(original.at(x, z), map.at(x, z)) << x << ", " << z;
            }
    // Along a row, each element averages its already blurred left neighbours.
    ET::Array2D<Ogre::ColourValue> impulse(5, 5, Ogre::ColourValue::ZERO);
    // In a 5 x 5 map with a border of two this is the only element that is blurred. The first pass
    // averages five elements, 5 / 5 = 1; the second averages that 1 with four zeros, which gives
    // 0.2.
    impulse.at(2, 2) = Ogre::ColourValue(5, 5, 5, 5);
    Prismane::CTerrain_::Blur(impulse, 2);
    EXPECT_FLOAT_EQ(1.0f / 5, impulse.at(2, 2).r) << "one blurred element of five, once per pass";
    EXPECT_EQ(Ogre::ColourValue::ZERO, impulse.at(1, 2)) << "the border stays";

    ET::Array2D<Ogre::ColourValue> grey(6, 6, Ogre::ColourValue(0.5f, 0.5f, 0.5f, 1));
    Prismane::CTerrain_::Blur(grey, 2);
    // An even colour has to survive exactly: five times 0.5 is 2.5, and a fifth of that is 0.5
    // again. A window divided by the wrong count would lighten or darken it.
    EXPECT_EQ(Ogre::ColourValue(0.5f, 0.5f, 0.5f, 1), grey.at(2, 3));
}

TEST_F(TerrainWiringGlTest, DecalMovesReachTheNodeAndTheFrustum)
{
    TorvaneApi::ITerrain* terrain = Add("Hills", 33, 33);
    // The node is moved away from the origin so that the local and the world position of the decal
    // differ below.
    facade->NodeGet("Hills#Terrain")->SetPosition(CVector3(10, 2, -4));
    const Prismane::CTerrainDecal& decal = Record("Hills").GetDecal();
    const Ogre::Quaternion down(Ogre::Degree(90), Ogre::Vector3::UNIT_X);

    EXPECT_TRUE(decal.GetNode()->getOrientation().equals(down, Ogre::Degree(0.1f)));
    terrain->SetDecalRotation(TorvaneMath::CRadian(0));
    EXPECT_TRUE(decal.GetNode()->getOrientation().equals(down, Ogre::Degree(0.1f)));
    // The view axis lies on the vertical, whatever the turn about it.
    terrain->SetDecalRotation(TorvaneMath::CRadian(0.7f));
    // The turn is on the right of the product, so it applies about the decal's own Z axis before
    // the node is tipped. It spins the cursor's picture without tilting its projection.
    const Ogre::Quaternion turned = down * Ogre::Quaternion(Ogre::Radian(0.7f), Ogre::Vector3::UNIT_Z);
    EXPECT_TRUE(decal.GetNode()->getOrientation().equals(turned, Ogre::Degree(0.1f)));
    // The absolute value accepts the axis pointing either up or down; what counts is that it has
    // no sideways part.
    EXPECT_NEAR(1.0f, std::abs((decal.GetNode()->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z).y), 1e-5f);

    terrain->SetDecalPosition(CVector3(3, 4, 5));
    EXPECT_EQ(Ogre::Vector3(3, 4, 5), decal.GetNode()->getPosition());
    terrain->SetDecalWorldPosition(CVector3(3, 4, 5));
    // A world position is turned into one relative to the terrain's node: (3, 4, 5) less (10, 2,
    // -4) is (-7, 2, 9). SetDecalPosition above took the same numbers as they are.
    EXPECT_EQ(Ogre::Vector3(-7, 2, 9), decal.GetNode()->getPosition());

    terrain->SetDecalSize(CVector2(6, 3));
    const Ogre::Frustum& frustum = *decal.GetFrustum();
    EXPECT_EQ(Ogre::PT_ORTHOGRAPHIC, frustum.getProjectionType());
    EXPECT_FLOAT_EQ(6, frustum.getOrthoWindowWidth());
    EXPECT_FLOAT_EQ(3, frustum.getOrthoWindowHeight());
    EXPECT_FLOAT_EQ(3, frustum.getNearClipDistance());
    EXPECT_NEAR(45, frustum.getFOVy().valueDegrees(), 1e-4f);
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION,
              TestSupport::Thrown([&] { terrain->SetDecalSize(CVector2(6, 0)); }).GetErrorCode());

    terrain->SetDecalTexture("Cursor.png");
    EXPECT_EQ("Cursor.png", decal.GetTextureUnit()->getTextureName());
    // Changing the texture must keep the projective effect bound to the same frustum, or the new
    // picture would no longer follow the cursor.
    EXPECT_EQ(&frustum,
              decal.GetTextureUnit()->getEffects().find(Ogre::TextureUnitState::ET_PROJECTIVE_TEXTURE)->second.frustum);
    EXPECT_TRUE(RenderFrames(1)) << log.Text();
}

TEST_F(TerrainWiringGlTest, APickFromAboveHitsTheSurface)
{
    TorvaneApi::ITerrain* terrain = Add("Hills", 33, 33, 2, 1);
    // The position is set explicitly so that the expected world coordinates do not depend on where
    // the terrain's node starts out.
    facade->NodeGet("Hills#Terrain")->SetPosition(CVector3(0, 0, 0));
    const std::pair<bool, CVector3> hit = terrain->RayIntersects(CVector3(20, 50, 30), CVector3(0, -1, 0));
    ASSERT_TRUE(hit.first);
    EXPECT_NEAR(5.0f, hit.second.y, 1e-3f) << "half height of a vertical scale of 10";
    EXPECT_NEAR(20.0f, hit.second.x, 1e-3f);
    // The same start point with the ray turned upwards leads away from the ground, so it must
    // report a miss.
    EXPECT_FALSE(terrain->RayIntersects(CVector3(20, 50, 30), CVector3(0, 1, 0)).first);

    Prismane::SetCameraPosition(*Camera(), Ogre::Vector3(32, 40, 32));
    Prismane::SetCameraOrientation(*Camera(), Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_X));
    ASSERT_TRUE(RenderFrames(1)) << log.Text();
    auto* camera = dynamic_cast<TorvaneApi::ICamera*>(Prismane::LinkedMovable(Camera()));
    // Pixel (160, 120) is the middle of a 320 x 240 view, so its ray runs straight down from the
    // camera and meets the ground under it at (32, 5, 32). The sideways tolerance leaves room for
    // a ray slightly off the exact centre.
    const CVector3 picked = facade->TerrainPick(terrain, camera, 160, 120, 320, 240);
    EXPECT_NEAR(32.0f, picked.x, 0.05f);
    EXPECT_NEAR(5.0f, picked.y, 1e-3f);
    EXPECT_NEAR(32.0f, picked.z, 0.05f);
}

TEST_F(TerrainWiringGlTest, TerrainRowsReadTheirFixedFormsAndIgnoreWritesToReadOnlyRows)
{
    TorvaneApi::ITerrain* terrain = Add("Big", 257, 257, 2, 1);
    facade->NodeGet("Big#Terrain")->SetPosition(CVector3(1, 2, 3));
    const struct
    {
        const char* row;
        const char* value;
    } reads[] = {
        {"Name", "Big"},
        {"Heightmap_width", "512.000000"},
        {"Heightmap_height", "512.000000"},
        {"Heightmap_depth", "10.000000"},
        {"Size_X", "1024.000000"},
        {"Size_Y", "1024.000000"},
        {"X", "1.000000"},
        {"Y", "2.000000"},
        {"Z", "3.000000"},
        {"LOD_level", "5"},
        {"LOD_error", "0.005"},
    };
    for (const auto& r : reads)
        EXPECT_EQ(r.value, terrain->GetPropertyValue(r.row)) << r.row;
    for (const char* row : {"Name", "Size_X", "LOD_level", "Heightmap_width"})
    {
        const std::string before = terrain->GetPropertyValue(row);
        // Writing to a read-only row is ignored rather than refused, so an editor can send back
        // all the rows it has shown.
        terrain->SetPropertyValue(row, "77");
        EXPECT_EQ(before, terrain->GetPropertyValue(row)) << row;
    }
    // Text that is no number counts as 0 and is not refused: Y goes from 2 to 0, while X and Z
    // keep their values.
    terrain->SetPropertyValue("Y", "abc");
    EXPECT_EQ(Ogre::Vector3(1, 0, 3), Record("Big").GetNode()->getPosition());
    terrain->SetPropertyValue("X", "-4.5");
    EXPECT_EQ("-4.500000", terrain->GetPropertyValue("X"));

    // "Width" is a row of brushes, not of terrains. An unknown row throws for reading and writing
    // alike, unlike a write to a read-only row.
    for (const auto& call : std::vector<std::function<void()>>{[&] { terrain->GetPropertyValue("Width"); },
                                                               [&] { terrain->SetPropertyValue("Width", "1"); }})
    {
        const Core::CCoreException error = TestSupport::Thrown(call);
        EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, error.GetErrorCode());
        EXPECT_EQ("Property not found", error.GetDescription());
    }
}

TEST_F(TerrainWiringGlTest, TerrainQueriesOnASmallGrid)
{
    TorvaneApi::ITerrain* terrain = Add("Small", 33, 33);
    // 32 x 32 cells of two triangles with three indices each: 1024 x 6 = 6144.
    EXPECT_EQ(6144, terrain->GetIndexCount());
    // Rows are 33 vertices long, so vertex 33 lies below vertex 0. The first cell is split into
    // the triangles 0, 33, 1 and 33, 34, 1.
    const int first[] = {0, 33, 1, 33, 34, 1};
    for (unsigned int i = 0; i < 6; ++i)
        EXPECT_EQ(first[i], terrain->GetIndex(i)) << i;

    const struct
    {
        float x, z;
        bool on;
    } points[] = {{0, 0, true}, {32, 32, true}, {16, 32, true}, {-0.01f, 5, false}, {5, -1, false}, {32.01f, 5, false}};
    for (const auto& p : points)
        EXPECT_EQ(p.on, terrain->IsOnTerrain(p.x, p.z)) << p.x << ", " << p.z;
    // The overload for a point in space looks at x and z; the height of 99 makes no difference.
    EXPECT_TRUE(terrain->IsOnTerrain(CVector3(32, 99, 32)));

    // Stored at once, unclamped; the mesh follows only on Update.
    const ET::Patch& patch = *Record("Small").GetPage()->getPatch(0, 0);
    const float top = patch.getBoundingBox().getMaximum().y;
    terrain->SetHeightValue(4, 5, 1.5f);
    EXPECT_EQ(1.5f, terrain->GetHeightValue(4, 5));
    EXPECT_EQ(top, patch.getBoundingBox().getMaximum().y);
    terrain->Update();
    // The stored 1.5 is above the usual 0 to 1 and is still used in full: 1.5 x 10 = 15 units.
    EXPECT_NEAR(15.0f, patch.getBoundingBox().getMaximum().y, 1e-4f);
    EXPECT_EQ(CVector3(4, 15, 5), terrain->GetVertexPosition(4, 5));
    // Texture coordinates run from 0 to 1 over the 32 cells: 4 / 32 = 0.125 and 8 / 32 = 0.25.
    EXPECT_EQ(CVector2(0.125f, 0.25f), terrain->GetVertexTextureCoordinates(4, 8));
    EXPECT_EQ(CVector3(32, 10, 32), terrain->GetExtents());
    EXPECT_EQ(CVector3(1, 1, 1), terrain->GetScale());

    // Deforming raises the heights under the brush and shows them at once.
    TorvaneApi::ITerrainBrush* brush = Brush("Round", 4, 4);
    const float before = terrain->GetHeightValue(20, 20);
    terrain->Deform(CVector3(20, 0, 20), brush, 0.25f);
    // The white brush has full intensity at its centre, so the height there rises by the whole
    // 0.25. The amount is in height values, not in world units.
    EXPECT_NEAR(before + 0.25f, terrain->GetHeightValue(20, 20), 1e-5f);
    EXPECT_EQ(Core::E_ITEM_NOT_FOUND,
              TestSupport::Thrown([&] { terrain->Deform(CVector3(20, 0, 20), nullptr, 0.25f); }).GetErrorCode());
}

TEST_F(TerrainWiringGlTest, BrushRowsAndOperations)
{
    TorvaneApi::ITerrainBrush* brush = Brush("Square", 4, 2);
    EXPECT_EQ("Square", brush->GetName());
    const TorvaneMath::CRectangle bounds = brush->GetBounds();
    // Bounds are relative to the brush's centre: a 4 x 2 brush reaches 2 to either side and 1 up
    // and down.
    EXPECT_EQ(-2, bounds.left);
    EXPECT_EQ(-1, bounds.top);
    EXPECT_EQ(2, bounds.right);
    EXPECT_EQ(1, bounds.bottom);

    const std::pair<bool, CVector2> centre = brush->TestPoint(CVector2(10, 10), CVector2(10, 10));
    EXPECT_TRUE(centre.first);
    // The second value is the place within the brush, from 0 to 1 across it, so its centre is
    // (0.5, 0.5). GetIntensity below takes a place in the same form.
    EXPECT_EQ(CVector2(0.5f, 0.5f), centre.second);
    EXPECT_TRUE(brush->TestPoint(CVector2(10, 10), CVector2(12, 11)).first) << "the edge counts as inside";
    // The point is 2.1 from the centre, past the half width of 2.
    EXPECT_FALSE(brush->TestPoint(CVector2(10, 10), CVector2(12.1f, 10)).first);
    EXPECT_NEAR(1.0f, brush->GetIntensity(CVector2(0.5f, 0.5f)), 1e-5f);

    // The brush keeps the fraction and the row drops it: "Width" reads 16, while the right bound
    // further down is 16.75 / 2 = 8.375.
    brush->SetWidth(16.75f);
    const struct
    {
        const char* row;
        const char* value;
    } reads[] = {{"Name", "Square"}, {"Width", "16"}, {"Height", "2"}, {"Image", ""}};
    for (const auto& r : reads)
    {
        EXPECT_EQ(r.value, brush->GetPropertyValue(r.row)) << r.row;
        brush->SetPropertyValue(r.row, "9");
        EXPECT_EQ(r.value, brush->GetPropertyValue(r.row)) << r.row << " is read-only";
    }
    EXPECT_EQ(8.375f, brush->GetBounds().right);
    brush->SetRotation(TorvaneMath::CRadian(Ogre::Math::HALF_PI));
    // The bounds are those of the turned brush. After a quarter turn the height of 2 lies along x,
    // so the right bound is 1.
    EXPECT_NEAR(1.0f, brush->GetBounds().right, 1e-4f) << "turned a quarter";
    // A comparison with NaN is false, so a plain test for sizes of zero or less would let it pass;
    // it has to be refused explicitly.
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION,
              TestSupport::Thrown([&] { brush->SetHeight(NAN); }).GetErrorCode());
    const Core::CCoreException missing = TestSupport::Thrown([&] { brush->GetPropertyValue("LOD_level"); });
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, missing.GetErrorCode());
    EXPECT_EQ("Property not found", missing.GetDescription());
}

TEST_F(TerrainWiringGlTest, ABrushFileIsFoundInCustomOrInAnyGroupThatHoldsIt)
{
    // Only an editor makes the group "Custom": a project keeps its brush
    // images with its other media, and a saved brush is made again from
    // its file name.
    const std::string media = testing::TempDir() + "brushmedia";
    std::filesystem::create_directories(media);
    Ogre::Image pixels;
    pixels.create(Ogre::PF_L8, 4, 4);
    pixels.setColourAt(Ogre::ColourValue::White, 1, 1, 0);
    pixels.save(media + "/media_brush.png");
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(media, "FileSystem", "General");

    // The brush is given by file name here, and the "Image" row returns that name, from which the
    // same brush can be made again.
    TorvaneApi::ITerrainBrush* brush = facade->TerrainAddBrush("FromMedia", "media_brush.png", 8, 8);
    EXPECT_EQ("media_brush.png", brush->GetPropertyValue("Image"));
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              TestSupport::Thrown([&] { facade->TerrainAddBrush("Nowhere", "no_such_brush.png", 8, 8); })
                  .GetErrorCode());
    EXPECT_FALSE(facade->HasBrush("Nowhere"));
    // TearDown knows only the folder from GroundFiles, so this location is taken out here.
    Ogre::ResourceGroupManager::getSingleton().removeResourceLocation(media, "General");
}

TEST_F(TerrainWiringGlTest, PaintingThreeTexturesGivesTheMaterialThreeTextures)
{
    TorvaneApi::ITerrain* terrain = Add("Meadow", 129, 129);
    TorvaneApi::ITerrainBrush* brush = Brush("Round", 16, 16);
    // Painting with a texture the terrain does not have yet adds it as the next channel: Grass
    // stays 0, Sand becomes 1 and Rock 2.
    terrain->Paint(40, 40, brush, "Sand", 1);
    terrain->Paint(80, 80, brush, "Rock", 1);
    EXPECT_EQ((std::vector<std::string>{"Grass", "Sand", "Rock"}), terrain->GetSplattingTextures());
    // The file has to be there before the rename, which loads the new texture and refuses one it
    // cannot load.
    GroundFiles({{"Stone.png", Ogre::ColourValue(0.5f, 0.5f, 0.5f)}});
    terrain->RenameSplattingTexture("Rock", "Stone.png");
    // A texture the terrain does not use is passed over without an exception, in removing and in
    // renaming. "Other" has no file either, yet that is not reported, since there is no layer to
    // rename.
    terrain->RemoveSplattingTexture("Unknown");
    terrain->RenameSplattingTexture("Unknown", "Other");
    const ET::SplattingManager& splatting = *Record("Meadow").GetSplattingManager();
    EXPECT_EQ((std::map<std::string, unsigned int>{{"Grass", 0}, {"Sand", 1}, {"Stone.png", 2}}),
              splatting.getChannelOfTexture());
    const ET::SplattingLayout& layout = *splatting.getImpl();
    // The 16 wide brush reaches 8 from its centre, so Sand covers about 32 to 48. (40, 40) is its
    // middle, and (5, 5) was never touched.
    EXPECT_GT(layout.getChannelValue(40, 40, 1), 0.9f);
    EXPECT_LT(layout.getChannelValue(5, 5, 1), 0.1f);
    terrain->ComputeLightmap();
    EXPECT_TRUE(RenderFrames(1)) << log.Text();
}

// A rename reaches the material at once: the unit that draws the layer, the
// listed textures and the channel go over to the new name, and no unit
// names the old one. A texture that cannot be loaded is refused, and the
// terrain keeps everything as it was.
TEST_F(TerrainWiringGlTest, RenamingASplattingTextureGivesItsLayersUnitTheNewTextureAtOnce)
{
    TorvaneApi::ITerrain* terrain = Add("Marsh", 33, 33);
    // Nine layers: three coverage maps over two passes, so renames reach a
    // layer past a map's last channel and one in the added pass.
    std::vector<std::string> layers = {"Grass", "Sand", "Rock", "Mud", "Snow", "Moss", "Clay", "Ash", "Ice"};
    // These names have no files behind them. Setting the list accepts that; it is the rename that
    // insists on a texture it can load.
    terrain->SetSplattingTextures(layers);
    std::vector<SGroundFile> files;
    for (std::size_t i = 0; i < layers.size(); ++i)
        files.push_back({"layer" + std::to_string(i) + ".png", Ogre::ColourValue(0.1f * i, 0.5f, 0.2f)});
    GroundFiles(files, {"broken.png"});
    ASSERT_EQ(layers, LayerUnits("Marsh"));
    const ET::SplattingManager& splatting = *Record("Marsh").GetSplattingManager();

    for (std::size_t i = 0; i < layers.size(); ++i)
    {
        const std::string old = layers[i];
        // The expected list is changed first. Comparing the whole list after each rename also
        // shows that the other layers kept their units and their order.
        layers[i] = files[i].name;
        SCOPED_TRACE(old + " renamed " + layers[i]);
        terrain->RenameSplattingTexture(old, layers[i]);
        EXPECT_EQ(layers, LayerUnits("Marsh"));
        EXPECT_EQ(layers, terrain->GetSplattingTextures());
        EXPECT_FALSE(MaterialNames("Marsh", old));
        EXPECT_EQ(i, splatting.getChannelOfTexture().at(layers[i]));
        EXPECT_EQ(0u, splatting.getChannelOfTexture().count(old));
    }
    EXPECT_TRUE(RenderFrames(1)) << log.Text();

    // A copy, since "splatting" refers to the live manager: the refused renames below are compared
    // with the state before them.
    const std::map<std::string, unsigned int> channels = splatting.getChannelOfTexture();
    const struct
    {
        const char* what;
        const char* name;
    } refused[] = {{"no such file", "missing.png"}, {"a file that is no image", "broken.png"}, {"no name", ""}};
    for (const auto& r : refused)
    {
        SCOPED_TRACE(r.what);
        const Core::CCoreException e = TestSupport::Thrown([&] { terrain->RenameSplattingTexture(layers[4], r.name); });
        EXPECT_EQ(Core::E_ITEM_NOT_FOUND, e.GetErrorCode());
        EXPECT_EQ("TorvaneApi::CTerrain::RenameSplattingTexture", e.GetSourceFunction());
        EXPECT_FALSE(e.GetDescription().empty());
        EXPECT_EQ(layers, LayerUnits("Marsh"));
        EXPECT_EQ(layers, terrain->GetSplattingTextures());
        EXPECT_EQ(channels, splatting.getChannelOfTexture());
        // Ogre enters a texture in its manager before reading the file, so a failed load can leave
        // an entry under the new name. It has to be gone, or a later lookup would find a texture
        // without an image.
        EXPECT_FALSE(TextureExists(r.name)) << "no texture is left under a refused name";
    }
    EXPECT_TRUE(RenderFrames(1)) << log.Text();
}

// What the frames show follows a rename: the first layer covers the whole
// terrain, and it turns from red to blue when its texture is renamed.
TEST_F(TerrainWiringGlTest, ARenamedLayerIsDrawnWithItsNewTexture)
{
    TorvaneApi::ITerrain* terrain = Add("Pond", 33, 33);
    GroundFiles({{"red.png", Ogre::ColourValue::Red},
                 {"blue.png", Ogre::ColourValue::Blue},
                 {"clear.png", Ogre::ColourValue(0, 0, 0, 0)}});
    // The cursor leaves the ground's colour alone.
    terrain->SetDecalTexture("clear.png");
    // The camera stands 40 units above the middle of the 32 unit wide terrain. A turn of -90
    // degrees about X points its view straight down, so the centre pixel shows the ground.
    Prismane::SetCameraPosition(*Camera(), Ogre::Vector3(16, 40, 16));
    Prismane::SetCameraOrientation(*Camera(), Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_X));

    terrain->RenameSplattingTexture("Grass", "red.png");
    ASSERT_TRUE(RenderFrames(1)) << log.Text();
    const Ogre::ColourValue red = Pixel(160, 120);
    EXPECT_TRUE(red.r > 0.9f && red.g < 0.1f && red.b < 0.1f) << red;

    // The second rename starts from a texture that has already been drawn, so a unit or pass still
    // holding the old one would show red in the next frame.
    terrain->RenameSplattingTexture("red.png", "blue.png");
    ASSERT_TRUE(RenderFrames(1)) << log.Text();
    const Ogre::ColourValue blue = Pixel(160, 120);
    EXPECT_TRUE(blue.b > 0.9f && blue.r < 0.1f && blue.g < 0.1f) << blue;
}

TEST_F(TerrainWiringGlTest, TerrainsBrushesAndImagesGoInAnyOrder)
{
    // Each round uses the same names again, so anything the previous order left behind would get
    // in the way of the next Add or Brush.
    for (int order = 0; order < 3; ++order)
    {
        SCOPED_TRACE(order);
        Add("T", 33, 33);
        TorvaneApi::ITerrainBrush* brush = Brush("B", 4, 4);
        // The brush is used before anything is removed, so that the terrain has worked with it
        // when one of the two goes first.
        facade->TerrainGet("T")->Deform(CVector3(5, 0, 5), brush, 0.1f);
        if (order == 0)
        {
            facade->TerrainRemoveBrush(brush);
            facade->TerrainRemove("T");
        }
        else if (order == 1)
        {
            facade->TerrainRemoveAll();
            facade->TerrainRemoveAllBrushes();
        }
        else
        {
            // The hardest order: the node goes while its terrain still lives, and TerrainRemove
            // then has to manage without it.
            facade->NodeRemove("T#Terrain");
            facade->TerrainRemoveAllBrushes();
            facade->TerrainRemove("T");
        }
        // This frees the name "BImage", which Brush needs again in the next round.
        facade->ImageRemoveAll();
        EXPECT_FALSE(Scene()->hasSceneNode("DecalFrustumNode"));
        EXPECT_FALSE(facade->HasNode("T#Terrain")) << "the node made for the terrain goes with it";
        EXPECT_TRUE(RenderFrames(1)) << log.Text();
    }
}

// The terrain's node and the cursor's are reachable by name: removing
// either leaves the terrain usable where it needs no node, refusing where it
// does, and removable.
TEST_F(TerrainWiringGlTest, NodesRemovedUnderALiveTerrainAreNotUsed)
{
    TorvaneApi::ITerrain* terrain = Add("T", 33, 33);
    TorvaneApi::ITerrainBrush* brush = Brush("B", 4, 4);
    facade->NodeRemove("DecalFrustumNode");
    // Without their node the decal calls do nothing and do not throw, so a cursor that follows the
    // mouse needs no check before each move.
    terrain->SetDecalPosition(CVector3(1, 0, 1));
    terrain->SetDecalRotation(TorvaneMath::CRadian(0.5f));
    EXPECT_TRUE(Record("T").GetDecal().GetNodeName().empty());

    facade->NodeRemove("T#Terrain");
    // The record reports null instead of keeping a pointer to the deleted node; the refusals below
    // depend on noticing this.
    EXPECT_EQ(nullptr, Record("T").GetNode());
    EXPECT_EQ(0.5f, terrain->GetHeightValue(3, 3)) << "the height field stays";
    // The "X" row is read from the node's position and deforming needs the node too, so both
    // refuse. Heights come from the field, which is independent of the node.
    TestSupport::ExpectCoreException([&] { terrain->GetPropertyValue("X"); }, Core::E_INVALID_OPERATION,
                                     "The terrain's node was removed", "TorvaneApi::CTerrain");
    TestSupport::ExpectCoreException([&] { terrain->Deform(CVector3(5, 0, 5), brush, 0.1f); },
                                     Core::E_INVALID_OPERATION, "The terrain's node was removed", "TorvaneApi::CTerrain");
    EXPECT_TRUE(RenderFrames(1)) << log.Text();
    // Removal has to work with both nodes already gone, and the frame after it shows that the
    // scene holds nothing of the terrain that it would still try to draw.
    facade->TerrainRemove("T");
    EXPECT_FALSE(facade->HasTerrain("T"));
    EXPECT_TRUE(RenderFrames(1)) << log.Text();
}

} // namespace
