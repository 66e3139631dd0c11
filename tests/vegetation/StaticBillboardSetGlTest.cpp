// Static billboard sets on a real GL application: the mesh a build makes,
// the sprite programs compiled by the GL render system, the shared
// per-frame quads, faded materials, origins, materials by name and the
// fallback without vertex programs, and billboards reaching the screen.

#include "tests/support/GraphicsScene.h"

#include "graphics/vegetation/StaticBillboardSet.h"

#include <Core/CoreException.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace
{

/// What one vertex of the built buffer holds.
struct SReadVertex
{
    // The struct must match the set's vertex layout byte for byte, 12 + 12 + 4 + 8 = 36 bytes
    // without padding, because Vertices() copies the raw buffer into it. All four corners of a
    // billboard store the same position, its centre; the vertex program spreads them apart.
    float position[3];
    // Not a surface normal: x and y are half the width and half the height, z is the corner number
    // 0 to 3 that picks a corner of preRotatedQuad. A 2 x 4 billboard stores (1, 2, c).
    float normal[3];
    // Packed as ABGR, the order the GL render system takes, so expected values go through
    // getAsABGR().
    Ogre::uint32 colour;
    float uv[2];
};

// Tests get sets from Set() and materials from Material(), which both register what they make, so
// TearDown() can release it in the right order even after a failed assertion. The static readers
// look into the built mesh and the program constants, and RedPixels() judges the drawn result.
class StaticBillboardSetGlTest : public TestSupport::GraphicsSceneTest
{
protected:
    void AfterSetup() override
    {
        // On black, red in a frame can come from a billboard alone, and a faded red reads directly
        // as its opacity.
        Camera()->getViewport()->setBackgroundColour(Ogre::ColourValue::Black);
        plain = Material("SBSTest/Plain");
    }

    void TearDown() override
    {
        // Sets go first: they use the scene and hold references to the materials, so both must
        // still exist while they are destroyed. The base class takes its own part down last.
        sets.clear();
        plain.reset();
        // Material() lists each name it creates, so materials made inside a test are removed along
        // with the plain one.
        for (const std::string& name : materials)
            Ogre::MaterialManager::getSingleton().remove(name, "General");
        GraphicsSceneTest::TearDown();
    }

    /// An unlit, two-sided material of one pass without textures.
    Ogre::MaterialPtr Material(const std::string& name)
    {
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, "General");
        material->getTechnique(0)->getPass(0)->setLightingEnabled(false);
        // With culling off a quad draws whichever way its corners wind, so a test sees it from
        // either side.
        material->getTechnique(0)->getPass(0)->setCullingMode(Ogre::CULL_NONE);
        materials.push_back(name);
        return material;
    }

    /// A new accelerated set under the root node, kept until the test ends.
    Forests::StaticBillboardSet& Set(int method = Forests::BB_METHOD_ACCELERATED)
    {
        // The vector holds pointers, so a reference returned earlier stays valid when a later call
        // makes the vector grow; tests keep two sets in use at once.
        sets.push_back(std::make_unique<Forests::StaticBillboardSet>(Scene(), Scene()->getRootSceneNode(), method));
        return *sets.back();
    }

    /// The vertices of the set's built mesh.
    static std::vector<SReadVertex> Vertices(const Forests::StaticBillboardSet& set)
    {
        // Needs a build that had billboards pending; without one the set has no entity to read
        // from.
        const Ogre::VertexData* data = set.getEntity()->getMesh()->getSubMesh(0)->vertexData;
        std::vector<SReadVertex> vertices(data->vertexCount);
        // Position, half sizes, colour and texture coordinates are interleaved in the single
        // buffer bound at source 0, so one read fetches them all.
        data->vertexBufferBinding->getBuffer(0)->readData(0, vertices.size() * sizeof(SReadVertex), vertices.data());
        return vertices;
    }

    /// The indices of the set's built mesh.
    static std::vector<Ogre::uint16> Indices(const Forests::StaticBillboardSet& set)
    {
        const Ogre::IndexData* data = set.getEntity()->getMesh()->getSubMesh(0)->indexData;
        std::vector<Ogre::uint16> indices(data->indexCount);
        data->indexBuffer->readData(0, indices.size() * sizeof(Ogre::uint16), indices.data());
        return indices;
    }

    /// The 16 floats of preRotatedQuad in pass 0 of technique 0.
    static std::vector<float> Quad(const Ogre::MaterialPtr& material)
    {
        // The pass must already have its vertex program. A material gets it from updateAll(), not
        // from setMaterial(), so call this after the first update; a faded copy is read the same
        // way.
        const Ogre::GpuProgramParametersSharedPtr params =
            material->getTechnique(0)->getPass(0)->getVertexProgramParameters();
        const Ogre::GpuConstantDefinition* quad = params->_findNamedConstantDefinition("preRotatedQuad");
        // An empty result makes the comparison in the test fail with a readable message instead of
        // reading through null.
        if (quad == nullptr)
            return {};
        // The physical index is the offset of the constant in the parameters' float store. From
        // there follow four corners of x, y, z, w.
        const float* values = params->getFloatPointer(quad->physicalIndex);
        return std::vector<float>(values, values + 16);
    }

    /// The value of a float constant of pass 0 of technique 0.
    static float Constant(const Ogre::MaterialPtr& material, const std::string& name)
    {
        const Ogre::GpuProgramParametersSharedPtr params =
            material->getTechnique(0)->getPass(0)->getVertexProgramParameters();
        // The name must be a constant that the attached program declares.
        return *params->getFloatPointer(params->_findNamedConstantDefinition(name)->physicalIndex);
    }

    /// True when Ogre holds the program as GLSL compiled without error.
    static bool Compiled(const std::string& name)
    {
        // The lookup yields null for an unknown name, so the pointer is tested before anything is
        // asked of the program.
        Ogre::HighLevelGpuProgramPtr program = Ogre::HighLevelGpuProgramManager::getSingleton().getByName(name);
        return program && program->getLanguage() == "glsl" && program->isLoaded() && !program->hasCompileError();
    }

    /// Pixels of a fresh frame whose red is above half.
    int RedPixels()
    {
        Ogre::Image image;
        // Drawing happens in here, so a change of visibility shows in the next count without
        // rendering a frame first.
        TestSupport::DrawAndReadBackBuffer(Window(), image);
        int count = 0;
        for (unsigned int y = 0; y < image.getHeight(); ++y)
            for (unsigned int x = 0; x < image.getWidth(); ++x)
                count += image.getColourAt(x, y, 0).r > 0.5f ? 1 : 0;
        return count;
    }

    Ogre::MaterialPtr plain;
    std::vector<std::string> materials;
    std::vector<std::unique_ptr<Forests::StaticBillboardSet>> sets;
};

TEST_F(StaticBillboardSetGlTest, ABuildMakesOneMeshOfFourCornersPerBillboard)
{
    Forests::StaticBillboardSet& set = Set();
    ASSERT_EQ(Forests::BB_METHOD_ACCELERATED, set.getRenderMethod());
    // Building with no billboards pending is allowed and leaves the set without an entity.
    set.build();
    EXPECT_EQ(nullptr, set.getEntity()) << "nothing pending: nothing to draw";

    set.setTextureStacksAndSlices(4, 8);
    // The factors are the size of one atlas cell: 1 / 8 slices = 0.125 across and 1 / 4 stacks =
    // 0.25 down.
    EXPECT_EQ(Ogre::Vector2(0.125f, 0.25f), set.getTextureFactors());
    set.createBillboard(Ogre::Vector3(10, 0, 5), 2, 4, Ogre::ColourValue::Red, 3, 1);
    // The defaults are a 1 x 1 size and white, checked below on the last vertex.
    set.createBillboard(Ogre::Vector3(-1, 2, 3));
    set.build();
    ASSERT_NE(nullptr, set.getEntity());
    EXPECT_FALSE(set.getEntity()->getCastShadows());
    EXPECT_EQ(set.getSceneNode(), set.getEntity()->getParentSceneNode());
    // Position 0 means the name starts with this prefix; what follows it is left open.
    EXPECT_EQ(0u, set.getEntity()->getName().find("SBSentity"));
    EXPECT_EQ(0u, set.getEntity()->getMesh()->getName().find("SBSmesh"));

    // Corners run top left, top right, bottom left, bottom right, and two triangles, 0 2 1 and 1 2
    // 3, cover them. The second billboard repeats the pattern with 4 added.
    EXPECT_EQ((std::vector<Ogre::uint16>{ 0, 2, 1, 1, 2, 3, 4, 6, 5, 5, 6, 7 }), Indices(set));
    const std::vector<SReadVertex> vertices = Vertices(set);
    ASSERT_EQ(8u, vertices.size());
    // Corner c of the first billboard: its centre, half sizes and number c,
    // and the corner of texture cell (3, 1).
    const float uvs[4][2] = { { 0.375f, 0.25f }, { 0.5f, 0.25f }, { 0.375f, 0.5f }, { 0.5f, 0.5f } };
    // Slice 3 spans u from 3 x 0.125 = 0.375 to 0.5 and stack 1 spans v from 0.25 to 0.5. Only the
    // corner number and the texture coordinates differ between the four vertices.
    for (int c = 0; c < 4; ++c)
    {
        const SReadVertex& v = vertices[c];
        EXPECT_EQ(Ogre::Vector3(10, 0, 5), Ogre::Vector3(v.position)) << c;
        EXPECT_EQ(Ogre::Vector3(1, 2, c), Ogre::Vector3(v.normal)) << c;
        EXPECT_EQ(Ogre::ColourValue::Red.getAsABGR(), v.colour) << c;
        EXPECT_FLOAT_EQ(uvs[c][0], v.uv[0]) << c;
        EXPECT_FLOAT_EQ(uvs[c][1], v.uv[1]) << c;
    }
    // Vertex 7 is corner 3 of the second billboard, so its z is 3 again and not 7.
    EXPECT_EQ(Ogre::Vector3(0.5f, 0.5f, 3), Ogre::Vector3(vertices[7].normal));
    EXPECT_EQ(0xFFFFFFFFu, vertices[7].colour);

    // The depth extent takes the half width; Ogre pads the mesh bounds a little.
    set.clear();
    set.createBillboard(Ogre::Vector3(10, 0, 5), 2, 4);
    set.build();
    // Around the centre (10, 0, 5) the half width 1 applies to x and z and the half height 2 to y,
    // which gives (9, -2, 4) to (11, 2, 6). The tolerance of 0.1 absorbs the padding.
    const Ogre::AxisAlignedBox& bounds = set.getEntity()->getMesh()->getBounds();
    EXPECT_TRUE(bounds.getMinimum().positionEquals(Ogre::Vector3(9, -2, 4), 0.1f)) << bounds.getMinimum();
    EXPECT_TRUE(bounds.getMaximum().positionEquals(Ogre::Vector3(11, 2, 6), 0.1f)) << bounds.getMaximum();

    // The name is copied before clear(), which destroys the entity it is read from; the mesh must
    // leave the mesh manager as well.
    const std::string mesh = set.getEntity()->getMesh()->getName();
    set.clear();
    EXPECT_EQ(nullptr, set.getEntity());
    EXPECT_FALSE(Ogre::MeshManager::getSingleton().resourceExists(mesh));
    set.build();
    EXPECT_EQ(nullptr, set.getEntity()) << "clear drops the pending billboards too";
}

TEST_F(StaticBillboardSetGlTest, TheSharedUpdateGivesEachMaterialItsUprightCameraFacingQuad)
{
    Forests::StaticBillboardSet& centred = Set();
    centred.setMaterial("SBSTest/Plain");
    Ogre::MaterialPtr bottom = Material("SBSTest/Bottom");
    Forests::StaticBillboardSet& standing = Set();
    standing.setBillboardOrigin(Ogre::BBO_BOTTOM_CENTER);
    standing.setMaterial("SBSTest/Bottom");
    // Choosing a material does not touch its pass yet; the program is attached by the shared
    // update.
    EXPECT_FALSE(plain->getTechnique(0)->getPass(0)->hasVertexProgram());

    // Looking down -z: right (1, 0, 0), up (0, -1, 0) flipped upright.
    Forests::StaticBillboardSet::updateAll(Ogre::Vector3(0, 0, -1));
    EXPECT_EQ("Sprite_vp", plain->getTechnique(0)->getPass(0)->getVertexProgramName());
    EXPECT_TRUE(Compiled("Sprite_vp"));
    // Each corner is plus or minus right, plus or minus up, in units of half a billboard; the half
    // sizes in the vertices scale it. Corner 0 is -right + up = (-1, 1, 0).
    EXPECT_EQ((std::vector<float>{ -1, 1, 0, 0, 1, 1, 0, 0, -1, -1, 0, 0, 1, -1, 0, 0 }), Quad(plain));
    // A bottom origin lifts the quad by one half height: y runs from 0 to 2 instead of -1 to 1, so
    // the billboard stands on its position.
    EXPECT_EQ((std::vector<float>{ -1, 2, 0, 0, 1, 2, 0, 0, -1, 0, 0, 0, 1, 0, 0, 0 }), Quad(bottom));

    // Looking along +x: right (0, 0, 1).
    Forests::StaticBillboardSet::updateAll(Ogre::Vector3(1, 0, 0));
    // The horizontal offsets move from x to z while y stays as it was: corner 0 is now (0, 1, -1).
    EXPECT_EQ((std::vector<float>{ 0, 1, -1, 0, 0, 1, 1, 0, 0, -1, -1, 0, 0, -1, 1, 0 }), Quad(plain));

    // The scroll of the first texture unit selects an atlas cell.
    Ogre::TextureUnitState* unit = plain->getTechnique(0)->getPass(0)->createTextureUnitState();
    // The unit is added after earlier updates, so the next one must read the scroll afresh.
    unit->setTextureScroll(0.25f, 0.5f);
    Forests::StaticBillboardSet::updateAll(Ogre::Vector3(0, 0, -1));
    EXPECT_FLOAT_EQ(0.25f, Constant(plain, "uScroll"));
    EXPECT_FLOAT_EQ(0.5f, Constant(plain, "vScroll"));
}

TEST_F(StaticBillboardSetGlTest, BillboardsReachTheScreenFacingTheCamera)
{
    Forests::StaticBillboardSet& set = Set();
    set.setMaterial("SBSTest/Plain");
    set.createBillboard(Ogre::Vector3(0, 0, -20), 8, 8, Ogre::ColourValue::Red);
    set.build();
    EXPECT_EQ("SBSTest/Plain", set.getEntity()->getSubEntity(0)->getMaterialName());
    // Must come before drawing: it attaches the program and sets the quad that spreads the four
    // coinciding vertices of a billboard. Without it there is no area to fill.
    Forests::StaticBillboardSet::updateAll(Camera()->getDerivedDirection());
    const int drawn = RedPixels();
    EXPECT_GT(drawn, 1000);
    set.setVisible(false);
    EXPECT_EQ(0, RedPixels());
    set.setVisible(true);
    // Hiding discards nothing, so the same number of pixels returns without another build.
    EXPECT_EQ(drawn, RedPixels());
}

TEST_F(StaticBillboardSetGlTest, FadingDrawsAFadedCopySharedBySignature)
{
    Forests::StaticBillboardSet& set = Set();
    try
    {
        // The faded material is a copy of the set's own, so there must be one to copy.
        // ADD_FAILURE() records the missing exception and lets the test go on.
        set.setFade(true, 10, 20);
        ADD_FAILURE() << "fading without a material";
    }
    catch (const Ogre::ItemIdentityException& e)
    {
        EXPECT_EQ("Billboard fading cannot be enabled without a material applied first", e.getDescription());
        EXPECT_EQ("StaticBillboardSet::setFade()", e.getSource());
    }
    set.setFade(false, 10, 20);  // not fading: nothing to undo

    set.setMaterial("SBSTest/Plain");
    set.createBillboard(Ogre::Vector3(0, 0, -20), 8, 8, Ogre::ColourValue::Red);
    set.build();
    // Fading is switched on after the build and still reaches the existing entity, whose material
    // is swapped in place.
    set.setFade(true, 10, 30);
    const Ogre::MaterialPtr faded = set.getFadeMaterial(10, 30);
    EXPECT_EQ(0u, faded->getName().find("ImpostorFade"));
    EXPECT_EQ(faded->getName(), set.getEntity()->getSubEntity(0)->getMaterialName());
    // The set's reference moves from the plain material to the copy. Asking for the copy through
    // getFadeMaterial() adds no reference of its own.
    EXPECT_EQ(0, Forests::StaticBillboardSet::getMaterialReferenceCount(plain));
    EXPECT_EQ(1, Forests::StaticBillboardSet::getMaterialReferenceCount(faded));
    Ogre::Pass* pass = faded->getTechnique(0)->getPass(0);
    EXPECT_EQ("SpriteFade_vp", pass->getVertexProgramName());
    EXPECT_TRUE(Compiled("SpriteFade_vp"));
    EXPECT_EQ(Ogre::SBF_SOURCE_ALPHA, pass->getSourceBlendFactor());
    EXPECT_EQ(Ogre::SBF_ONE_MINUS_SOURCE_ALPHA, pass->getDestBlendFactor());
    EXPECT_FLOAT_EQ(30, Constant(faded, "invisibleDist"));
    // The gap is the length of the fade: 30 - 10 = 20.
    EXPECT_FLOAT_EQ(20, Constant(faded, "fadeGap"));

    // The same distances again share the copy; others make a second one.
    set.setFade(true, 10, 30);
    EXPECT_EQ(faded, set.getFadeMaterial(10, 30));
    EXPECT_EQ(1, Forests::StaticBillboardSet::getMaterialReferenceCount(faded));
    const Ogre::MaterialPtr other = set.getFadeMaterial(5, 30);
    EXPECT_NE(faded, other);

    // The camera 20 from the billboard, inside the fade: drawn half faded
    // over black, so its red is below full but above none.
    Forests::StaticBillboardSet::updateAll(Camera()->getDerivedDirection());
    EXPECT_EQ((std::vector<float>{ -1, 1, 0, 0, 1, 1, 0, 0, -1, -1, 0, 0, 1, -1, 0, 0 }), Quad(faded));
    Ogre::Image image;
    TestSupport::DrawAndReadBackBuffer(Window(), image);
    // Opacity at distance 20 is (30 - 20) / 20 = 0.5. The pixel read is the middle of the 320 x
    // 240 window, where the billboard stands.
    const float red = image.getColourAt(160, 120, 0).r;
    EXPECT_NEAR(0.5f, red, 0.1f);

    // Switching off gives the entity its original material back and returns the reference to it,
    // leaving the copy unreferenced.
    set.setFade(false, 10, 30);
    EXPECT_EQ("SBSTest/Plain", set.getEntity()->getSubEntity(0)->getMaterialName());
    EXPECT_EQ(1, Forests::StaticBillboardSet::getMaterialReferenceCount(plain));
    EXPECT_EQ(0, Forests::StaticBillboardSet::getMaterialReferenceCount(faded));
}

TEST_F(StaticBillboardSetGlTest, RefusedOriginsAndUnknownMaterialsChangeNothing)
{
    Forests::StaticBillboardSet& set = Set();
    // An origin other than the default centre, so that a refused call falling back to the default
    // would be noticed.
    set.setBillboardOrigin(Ogre::BBO_BOTTOM_CENTER);
    try
    {
        set.setBillboardOrigin(Ogre::BBO_TOP_LEFT);
        ADD_FAILURE() << "top left accepted";
    }
    catch (const Ogre::InvalidParametersException& e)
    {
        EXPECT_EQ("Invalid origin - only BBO_CENTER and BBO_BOTTOM_CENTER is supported", e.getDescription());
        EXPECT_EQ("StaticBillboardSet::setBillboardOrigin()", e.getSource());
    }
    EXPECT_EQ(Ogre::BBO_BOTTOM_CENTER, set.getBillboardOrigin());

    set.setMaterial("SBSTest/Plain");
    set.createBillboard(Ogre::Vector3::ZERO);
    set.build();
    for (int method : { Forests::BB_METHOD_ACCELERATED, Forests::BB_METHOD_COMPATIBLE })
    {
        // The accelerated round uses the set built above, whose entity is checked after the loop;
        // the compatible round makes a new set, which is then sets.back().
        Forests::StaticBillboardSet& target = method == Forests::BB_METHOD_ACCELERATED ? set : Set(method);
        if (method == Forests::BB_METHOD_COMPATIBLE)
            target.setMaterial("SBSTest/Plain");
        try
        {
            target.setMaterial("SBSTest/NoSuchMaterial");
            ADD_FAILURE() << "unknown material accepted, method " << method;
        }
        catch (const Ogre::ItemIdentityException& e)
        {
            EXPECT_EQ("StaticBillboardSet::setMaterial()", e.getSource());
            EXPECT_NE(std::string::npos, e.getDescription().find("SBSTest/NoSuchMaterial"));
        }
        EXPECT_EQ(plain, target.getMaterial()) << method;
    }
    EXPECT_EQ("SBSTest/Plain", set.getEntity()->getSubEntity(0)->getMaterialName());
    // The compatible set uses the plain material too but is not counted, so the single reference
    // belongs to the accelerated set and survived the refusal.
    EXPECT_EQ(1, Forests::StaticBillboardSet::getMaterialReferenceCount(plain));
    EXPECT_EQ("SBSTest/Plain", sets.back()->getFallbackSet()->getMaterialName());
    // Nothing null reached the shared update.
    Forests::StaticBillboardSet::updateAll(Ogre::Vector3(0, 0, -1));
}

TEST_F(StaticBillboardSetGlTest, AMeshHoldsNoMoreBillboardsThanItsSixteenBitIndicesReachAndNoEmptyAtlas)
{
    Forests::StaticBillboardSet& set = Set();
    // 16384 billboards x 4 corners = 65536 vertices, numbered 0 to 65535, which is all that a 16
    // bit index can address.
    for (int i = 0; i < 16384; ++i)
        set.createBillboard(Ogre::Vector3(i, 0, 0));
    EXPECT_THROW(set.createBillboard(Ogre::Vector3::ZERO), Core::CCoreException);
    set.build();
    const std::vector<Ogre::uint16> indices = Indices(set);
    // Exactly six indices for each accepted billboard: the refused one left nothing pending.
    ASSERT_EQ(6u * 16384, indices.size());
    // The last corner of the last billboard is 16383 x 4 + 3 = 65535.
    EXPECT_EQ(65535, indices.back());

    EXPECT_THROW(set.setTextureStacksAndSlices(0, 8), Core::CCoreException);
    EXPECT_THROW(set.setTextureStacksAndSlices(4, 0), Core::CCoreException);
    // Both refusals happen before anything is stored, so the factors still describe an atlas of
    // one cell.
    EXPECT_EQ(Ogre::Vector2(1, 1), set.getTextureFactors());
}

TEST_F(StaticBillboardSetGlTest, WithoutVertexProgramsAnOgreBillboardSetDoesTheWork)
{
    Ogre::RenderSystemCapabilities* caps = Ogre::Root::getSingleton().getRenderSystem()->getMutableCapabilities();
    // The set picks its method while it is constructed, so the capability is missing just for that
    // moment and put back at once. The capabilities belong to the render system, not to the set.
    caps->unsetCapability(Ogre::RSC_VERTEX_PROGRAM);
    Forests::StaticBillboardSet& set = Set();
    caps->setCapability(Ogre::RSC_VERTEX_PROGRAM);
    // Set() asked for the accelerated method; the set fell back by itself.
    ASSERT_EQ(Forests::BB_METHOD_COMPATIBLE, set.getRenderMethod());
    ASSERT_NE(nullptr, set.getFallbackSet());
    EXPECT_EQ(set.getSceneNode(), set.getFallbackSet()->getParentSceneNode());

    set.setTextureStacksAndSlices(4, 8);
    set.setBillboardOrigin(Ogre::BBO_BOTTOM_CENTER);
    EXPECT_EQ(Ogre::BBO_BOTTOM_CENTER, set.getFallbackSet()->getBillboardOrigin());
    set.createBillboard(Ogre::Vector3(1, 2, 3), 2, 4, Ogre::ColourValue::Red, 3, 1);
    set.build();
    // Here build() makes no mesh; the billboard lives in Ogre's own set.
    EXPECT_EQ(nullptr, set.getEntity());
    ASSERT_EQ(1, set.getFallbackSet()->getNumBillboards());
    const Ogre::Billboard* billboard = set.getFallbackSet()->getBillboard(0);
    EXPECT_EQ(Ogre::Vector3(1, 2, 3), billboard->getPosition());
    EXPECT_EQ(2, billboard->getOwnWidth());
    EXPECT_EQ(4, billboard->getOwnHeight());
    EXPECT_EQ(Ogre::ColourValue::Red, billboard->getColour());
    // The rectangle holds left, top, right, bottom: cell (3, 1) of the 4 x 8 atlas, with the same
    // edges as in the accelerated mesh.
    EXPECT_EQ(Ogre::FloatRect(0.375f, 0.25f, 0.5f, 0.5f), billboard->getTexcoordRect());
    set.setFade(true, 1, 2);  // does nothing here, even without a material
    set.clear();
    EXPECT_EQ(0, set.getFallbackSet()->getNumBillboards());
}

}
