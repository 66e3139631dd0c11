// Batch pages and wind batch pages on GL: the generated fade materials and
// their names, switching fade on and off, programs and materials shared by
// name, every program format compiled by the GL render system, and faded
// geometry drawn opaque inside its visible distance and not at all beyond
// its invisible one.

#include "tests/vegetation/BatchFixtures.h"
#include "tests/support/GraphicsScene.h"

#include "graphics/vegetation/BatchPage.h"
#include "graphics/vegetation/BatchPageProgram.h"
#include "graphics/vegetation/BatchedGeometry.h"
#include "graphics/vegetation/BatchedGeometrySubBatch.h"
#include "graphics/vegetation/PagedGeometry.h"
#include "graphics/vegetation/WindBatchPage.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Forests::BatchPage;
using Forests::BatchPageProgram;
using Forests::WindBatchPage;

// Draws batch pages on a live GL scene and checks the materials, programs and pixels they end up
// with. A test gets a page from MakePage, fills it through Add with a mesh from Grid, and then
// calls build and setFade in either order. Materials, FirstPass and ProgramOf read the outcome
// from the page's sub-batches. Pages are initialised with a raw pointer to geom and hold entities
// of the base fixture's scene, so pages go first, then geom, then the scene.
class BatchPageGlTest : public TestSupport::GraphicsSceneTest
{
protected:
    void AfterSetup() override
    {
        Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
        // The material names end up in the generated material names, so the tests compare against
        // them letter by letter. This one switches lighting off, while the other two keep Ogre's
        // default lighting and so get the lit programs.
        Ogre::MaterialPtr unlit = materials.create("BatchPageGlUnlit", "General");
        unlit->getTechnique(0)->getPass(0)->setLightingEnabled(false);
        unlit->getTechnique(0)->getPass(0)->setCullingMode(Ogre::CULL_NONE);
        materials.create("BatchPageGlLit", "General");
        materials.create("BatchPageGlBark", "General");
        // A black background lets the fade tests read a black centre pixel as a wall that did not
        // draw.
        Camera()->getViewport()->setBackgroundColour(Ogre::ColourValue::Black);
        geom = std::make_unique<Forests::PagedGeometry>(Camera(), 100);
    }

    // The order matters: the pages were given geom's raw pointer, and both depend on the camera
    // and scene that the base class takes down last.
    void TearDown() override
    {
        pages.clear();
        geom.reset();
        GraphicsSceneTest::TearDown();
    }

    // The cast is sound because the object was created as a Page one line earlier. The returned
    // reference survives later calls, since pages stores pointers and a growing vector moves only
    // those.
    template <class Page>
    Page& MakePage()
    {
        pages.emplace_back(new Page);
        pages.back()->init(geom.get(), Ogre::Any());
        return static_cast<Page&>(*pages.back());
    }

    /// A grid mesh of material (16-bit or 32-bit indices), made once.
    Ogre::MeshPtr Grid(const std::string& material, bool wide = false)
    {
        // The index width is part of the name, as in BatchPageGlUnlitWideGrid. Without it a
        // request for 32-bit indices would be handed the 16-bit mesh made earlier.
        const std::string name = material + (wide ? "Wide" : "") + "Grid";
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().getByName(name);
        // Ogre refuses a second resource of the same name, so an existing mesh is reused. A grid
        // of 3 by 4 vertices has 2 * 3 cells, hence 12 triangles and 36 indices, and spans 2 by 3
        // units before scaling.
        return mesh ? mesh
                    : VegetationTest::MakeGridMesh(name, 3, 4,
                                                   wide ? Ogre::HardwareIndexBuffer::IT_32BIT
                                                        : Ogre::HardwareIndexBuffer::IT_16BIT,
                                                   material);
    }

    // Each call creates a new entity, which the scene manager owns, so one mesh can go into
    // several pages. Any colour other than the default white selects a program with vertex colour
    // in the cases below.
    void Add(BatchPage& page, const Ogre::MeshPtr& mesh, const Ogre::Vector3& position = Ogre::Vector3::ZERO,
             const Ogre::Vector3& scale = Ogre::Vector3::UNIT_SCALE,
             const Ogre::ColourValue& colour = Ogre::ColourValue::White)
    {
        page.addEntity(Scene()->createEntity(mesh), position, Ogre::Quaternion::IDENTITY, scale, colour);
    }

    // Gives one entry for each sub-batch, so a material used by two vertex or index formats
    // appears twice. The list is a snapshot: setFade replaces the materials, so call this again
    // after it.
    static std::vector<Ogre::MaterialPtr> Materials(const BatchPage& page)
    {
        std::vector<Ogre::MaterialPtr> materials;
        for (const auto& entry : page.getBatchedGeometry()->getSubBatches())
            materials.push_back(entry.second->getMaterial());
        return materials;
    }

    static Ogre::Pass& FirstPass(const Ogre::MaterialPtr& material) { return *material->getTechnique(0)->getPass(0); }

    static std::string ProgramOf(const Ogre::MaterialPtr& material)
    {
        return FirstPass(material).getVertexProgramName();
    }

    // Declared before pages, so that even without TearDown the pages are destroyed first, members
    // being destroyed in reverse order.
    std::unique_ptr<Forests::PagedGeometry> geom;
    std::vector<std::unique_ptr<BatchPage>> pages;
};

// Fade is set before build here, so build itself has to give the sub-batches their faded
// materials.
TEST_F(BatchPageGlTest, FadeMaterialsAreNamedByMaterialAndDistances)
{
    struct Case
    {
        const char* material;
        bool wind;
        bool fade;
        // These count only when fade is true; an unfaded material has no distances in its name.
        Ogre::Real visible, invisible;
        Ogre::ColourValue colour;
        const char* name;
        const char* program;
    };
    const Ogre::ColourValue white = Ogre::ColourValue::White, green(0, 1, 0);
    // Each row needs a name of its own, because the name tells neither colour nor wind and an
    // equal name would return the earlier row's material. That is why the unfaded wind row uses
    // Bark: the unfaded Lit name is already taken by a plain page. In the program names, 2 is the
    // grid's two-float texture coordinate and 4_4 the two four-float ones wind adds. The 1e7 and
    // 2.5e-7 row pins how numbers are written, as 1e+07 and 2.5e-07.
    const Case cases[] = {
        { "BatchPageGlLit", false, true, 100, 120, white, "BatchMat|BatchPageGlLit_Batched|100|120|",
          "BatchPage_fade_lit_2_vp" },
        { "BatchPageGlUnlit", false, true, 97.5f, 120.25f, white, "BatchMat|BatchPageGlUnlit_Batched|97.5|120.25|",
          "BatchPage_fade_2_vp" },
        { "BatchPageGlUnlit", false, true, 1e7f, 2.5e-7f, green, "BatchMat|BatchPageGlUnlit_Batched|1e+07|2.5e-07|",
          "BatchPage_fade_clr_2_vp" },
        { "BatchPageGlLit", false, false, 0, 0, green, "BatchMat|BatchPageGlLit_Batched|", "BatchPage_lit_clr_2_vp" },
        { "BatchPageGlUnlit", true, true, 50, 80, white, "BatchMat|BatchPageGlUnlit_Batched|50|80|",
          "BatchPage_fade_2_4_4_vp" },
        { "BatchPageGlBark", true, false, 0, 0, white, "BatchMat|BatchPageGlBark_Batched|",
          "BatchPage_lit_2_4_4_vp" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BatchPage& page = c.wind ? MakePage<WindBatchPage>() : MakePage<BatchPage>();
        ASSERT_TRUE(page.areShadersSupported());
        Add(page, Grid(c.material), Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_SCALE, c.colour);
        page.setFade(c.fade, c.visible, c.invisible);
        page.build();
        const std::vector<Ogre::MaterialPtr> materials = Materials(page);
        // One mesh gives one format and so one sub-batch. The check must stop the test, as the
        // next lines index the first material.
        ASSERT_EQ(1u, materials.size());
        EXPECT_EQ(c.name, materials[0]->getName());
        EXPECT_EQ(c.program, ProgramOf(materials[0]));
        // Wind programs sway with Ogre's elapsed time; plain ones have no time.
        const Ogre::GpuProgramParametersSharedPtr params = FirstPass(materials[0]).getVertexProgramParameters();
        const Ogre::GpuProgramParameters::AutoConstantEntry* time =
            c.wind ? params->findAutoConstantEntry("time") : nullptr;
        // The null check comes first, so a missing entry counts as no time instead of being
        // dereferenced. The next check asks whether the program declares the constant at all,
        // whatever is bound to it.
        EXPECT_EQ(c.wind, time != nullptr && time->paramType == Ogre::GpuProgramParameters::ACT_TIME);
        EXPECT_EQ(c.wind, params->_findNamedConstantDefinition("time") != nullptr);
        // A page that never faded draws with the generated program too.
        EXPECT_EQ(c.material + std::string("_Batched"), page.getUnfadedMaterials()[0]->getName());
    }
}

// Takes one page through unfaded, faded, faded again, unfaded and finally empty, with a single
// build at the start.
TEST_F(BatchPageGlTest, FadeSwitchesMaterialsQueueAndConstants)
{
    BatchPage& page = MakePage<BatchPage>();
    Add(page, Grid("BatchPageGlUnlit"));
    page.build();
    const Forests::BatchedGeometry& batch = *page.getBatchedGeometry();
    const Ogre::uint8 group = batch.getRenderQueueGroup();
    // If the group were 80 from the start, finding 80 after the switch would prove nothing.
    ASSERT_NE(80, group);
    EXPECT_EQ("BatchMat|BatchPageGlUnlit_Batched|", Materials(page)[0]->getName());

    page.setFade(true, 30, 60);
    EXPECT_EQ(80, batch.getRenderQueueGroup());
    const Ogre::MaterialPtr faded = Materials(page)[0];
    EXPECT_EQ("BatchMat|BatchPageGlUnlit_Batched|30|60|", faded->getName());
    EXPECT_EQ("BatchPage_fade_2_vp", ProgramOf(faded));
    const Ogre::GpuProgramParametersSharedPtr params = FirstPass(faded).getVertexProgramParameters();
    // Must stop the test on failure, since the entry is dereferenced next.
    ASSERT_NE(nullptr, params->findAutoConstantEntry("camPos"));
    EXPECT_EQ(Ogre::GpuProgramParameters::ACT_CAMERA_POSITION_OBJECT_SPACE,
              params->findAutoConstantEntry("camPos")->paramType);
    EXPECT_EQ(Ogre::GpuProgramParameters::ACT_CUSTOM, params->findAutoConstantEntry("fadeGap")->paramType);
    EXPECT_EQ(60, *params->getFloatPointer(params->getConstantDefinition("invisibleDist").physicalIndex));
    // The program gets the width of the fade zone, not the visible distance itself: 60 - 30 = 30.
    EXPECT_EQ(30, *params->getFloatPointer(params->getConstantDefinition("fadeGap").physicalIndex));
    EXPECT_EQ(Ogre::ColourValue(0, 0, 0, 1), FirstPass(faded).getSpecular());
    // Fading needs a pass that blends with what is already drawn; the unfaded material below is
    // opaque again.
    EXPECT_TRUE(FirstPass(faded).isTransparent());

    // The same state again changes nothing.
    page.setFade(true, 10, 20);
    // Only the distances differ, 10 and 20 against 30 and 60, and the material stays the same: a
    // page that is already fading keeps the distances it started with.
    EXPECT_EQ(faded, Materials(page)[0]);

    page.setFade(false, 0, 0);
    // Switching fade off restores the material but not the queue group, which stays at 80 instead
    // of returning to its first value.
    EXPECT_EQ(80, batch.getRenderQueueGroup());
    const Ogre::MaterialPtr unfaded = Materials(page)[0];
    EXPECT_EQ("BatchMat|BatchPageGlUnlit_Batched|", unfaded->getName());
    EXPECT_EQ("BatchPage_2_vp", ProgramOf(unfaded));
    const Ogre::GpuProgramParametersSharedPtr plain = FirstPass(unfaded).getVertexProgramParameters();
    EXPECT_EQ(nullptr, plain->_findNamedConstantDefinition("camPos"));
    EXPECT_EQ(nullptr, plain->findAutoConstantEntry("fadeGap"));
    EXPECT_NE(nullptr, plain->findAutoConstantEntry("worldViewProj"));
    EXPECT_FALSE(FirstPass(unfaded).isTransparent());

    page.removeEntities();
    // With the entities gone there are no sub-batches left, and switching fade on must cope with
    // having nothing to change.
    page.setFade(true, 30, 60);
    EXPECT_TRUE(Materials(page).empty());
}

TEST_F(BatchPageGlTest, PagesShareProgramsAndMaterialsByName)
{
    // Two formats of one material: 16-bit and 32-bit indices.
    BatchPage& first = MakePage<BatchPage>();
    Add(first, Grid("BatchPageGlUnlit"));
    Add(first, Grid("BatchPageGlUnlit", true));
    first.setFade(true, 40, 70);
    first.build();
    const std::vector<Ogre::MaterialPtr> firsts = Materials(first);
    // The index width alone splits the meshes into two sub-batches, yet both resolve to the same
    // material name and so to one material object.
    ASSERT_EQ(2u, firsts.size());
    EXPECT_EQ(firsts[0], firsts[1]);

    // A wind page of the same material and distances takes the batch page's
    // material, and with it the batch page's program.
    WindBatchPage& wind = MakePage<WindBatchPage>();
    Add(wind, Grid("BatchPageGlUnlit"));
    wind.build();
    wind.setFade(true, 40, 70);
    EXPECT_EQ(firsts[0], Materials(wind)[0]);
    // A wind page that made this material itself would have BatchPage_fade_2_4_4_vp. Whichever
    // page makes a name first decides the program for all later ones.
    EXPECT_EQ("BatchPage_fade_2_vp", ProgramOf(Materials(wind)[0]));

    // Distances of another page make another material over the same program.
    BatchPage& other = MakePage<BatchPage>();
    Add(other, Grid("BatchPageGlUnlit"));
    other.build();
    // One unit is enough for a new name, 40|71 against 40|70. The distances are constants set on
    // the pass and not part of the program, so the program object is still shared.
    other.setFade(true, 40, 71);
    EXPECT_NE(firsts[0], Materials(other)[0]);
    EXPECT_EQ(FirstPass(firsts[0]).getVertexProgram(), FirstPass(Materials(other)[0]).getVertexProgram());
}

TEST_F(BatchPageGlTest, CustomProgramsWithoutFadeConstantsFailPlainPagesAndAreLoggedByWindPages)
{
    Ogre::HighLevelGpuProgramPtr custom = Ogre::HighLevelGpuProgramManager::getSingleton().createProgram(
        "BatchPageGlCustomVp", "General", "glsl", Ogre::GPT_VERTEX_PROGRAM);
    // The source declares no uniforms, so none of the named constants a batch page sets can be
    // found in it.
    custom->setSource("#version 120\nvoid main() { gl_Position = ftransform(); }\n");
    custom->load();
    // Two materials, so that the wind page does not meet a material generated under the same name
    // for the plain page.
    for (const char* name : { "BatchPageGlCustom", "BatchPageGlCustomWind" })
        Ogre::MaterialManager::getSingleton()
            .create(name, "General")
            ->getTechnique(0)
            ->getPass(0)
            ->setVertexProgram("BatchPageGlCustomVp");

    BatchPage& plain = MakePage<BatchPage>();
    Add(plain, Grid("BatchPageGlCustom"));
    try
    {
        plain.build();
        ADD_FAILURE() << "a custom program without worldViewProj configured";
    }
    catch (const Ogre::InternalErrorException& e)
    {
        EXPECT_EQ("BatchPage::_updateShaders()", e.getSource());
        EXPECT_EQ("Error configuring batched geometry transitions. If you're using materials with custom vertex "
                  "shaders, they will need to implement fade transitions to be compatible with BatchPage.",
                  e.getDescription());
    }

    // Clears any earlier log, so that the text found below can only come from the wind page's
    // build. A file that does not exist is no error here.
    std::remove("exception.log");
    WindBatchPage& wind = MakePage<WindBatchPage>();
    Add(wind, Grid("BatchPageGlCustomWind"));
    EXPECT_NO_THROW(wind.build());
    // The pass keeps its own program; the log holds why it took no parameters.
    EXPECT_EQ("BatchPageGlCustomVp", ProgramOf(Materials(wind)[0]));
    std::ifstream file("exception.log");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. If no log was written, the string is empty and the search below fails.
    const std::string logged((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, logged.find("objSpaceLight does not exist")) << logged;
}

// Goes through 2 * 2 * 2 * 2 flag settings with 3 coordinate lists each, 48 formats in all.
TEST_F(BatchPageGlTest, EveryProgramFormatCompiles)
{
    for (bool wind : { false, true })
        for (bool fade : { false, true })
            for (bool lit : { false, true })
                for (bool colour : { false, true })
                    for (const std::vector<int>& coords :
                         { std::vector<int>{}, std::vector<int>{ 2 }, std::vector<int>{ 1, 3, 4 } })
                    {
                        BatchPageProgram::Format format;
                        format.fade = fade;
                        format.lit = lit;
                        format.colour = colour;
                        format.wind = wind;
                        format.texCoords = coords;
                        // Wind formats carry two more four-float coordinates after the mesh's own:
                        // { 1, 3, 4 } becomes { 1, 3, 4, 4, 4 }, and the empty list becomes { 4, 4
                        // }.
                        if (wind)
                            format.texCoords.insert(format.texCoords.end(), { 4, 4 });
                        // Only the name comes back, so the program has to be registered in the
                        // General group for the lookup to find it.
                        const std::string name = BatchPageProgram::make(format);
                        SCOPED_TRACE(name);
                        const Ogre::HighLevelGpuProgramPtr program =
                            Ogre::HighLevelGpuProgramManager::getSingleton().getByName(name, "General");
                        ASSERT_TRUE(program);
                        EXPECT_EQ("glsl", program->getLanguage());
                        EXPECT_TRUE(program->isLoaded());
                        // Ogre records a compile error in a flag of its own, so the loaded state
                        // is not enough. The source is printed to show what failed.
                        EXPECT_FALSE(program->hasCompileError()) << program->getSource();
                    }
}

// A white wall of unlit grid in front of the camera, faded over the given
// distances; the centre pixel tells whether it drew.
class BatchPageFadeGlTest : public BatchPageGlTest
{
protected:
    Ogre::ColourValue Draw(bool wind, Ogre::Real visible, Ogre::Real invisible, const Ogre::ColourValue& colour)
    {
        // The application's camera looks down -z from where it stands.
        const Ogre::Vector3 eye = Camera()->getDerivedPosition();
        EXPECT_TRUE(Camera()->getDerivedDirection().positionEquals(Ogre::Vector3::NEGATIVE_UNIT_Z));
        BatchPage& page = wind ? MakePage<WindBatchPage>() : MakePage<BatchPage>();
        // The grid's 2 by 3 units scaled by 40 make a wall of 80 by 120. Shifted by -40 and -60 it
        // is centred on the eye, 50 units ahead.
        Add(page, Grid("BatchPageGlUnlit"), eye + Ogre::Vector3(-40, -60, -50), Ogre::Vector3(40, 40, 1), colour);
        page.build();
        page.setFade(true, visible, invisible);
        EXPECT_TRUE(RenderFrames(2));
        const Ogre::ColourValue centre = Pixel(160, 120);
        // The page lives on until TearDown, so it has to be hidden, or this wall would still show
        // in the next case, where black may be expected.
        page.setVisible(false);
        return centre;
    }
};

TEST_F(BatchPageFadeGlTest, FadedPagesDrawInsideTheVisibleDistanceOnly)
{
    struct Case
    {
        bool wind;
        Ogre::Real visible, invisible;
        Ogre::ColourValue colour;
        Ogre::ColourValue drawn;
    };
    const Ogre::ColourValue white = Ogre::ColourValue::White, black = Ogre::ColourValue::Black, green(0, 1, 0);
    // The wall lies 50 to 64 units away in the x-z plane.
    const Case cases[] = {
        { false, 100, 120, white, white },
        { false, 10, 20, white, black },
        // Distances of their own: the material name does not tell formats apart.
        { false, 100, 121, green, green },
        { true, 100, 120, white, white },
        { true, 10, 20, white, black },
        { true, 100, 122, green, green },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.wind) + " " + std::to_string(c.visible) + " " + std::to_string(c.colour.r));
        const Ogre::ColourValue drawn = Draw(c.wind, c.visible, c.invisible, c.colour);
        // The tolerance of 0.02 is about five steps of an 8-bit channel, enough for rounding but
        // far too little to take a half-faded wall for a full one.
        EXPECT_NEAR(c.drawn.r, drawn.r, 0.02f);
        EXPECT_NEAR(c.drawn.g, drawn.g, 0.02f);
        EXPECT_NEAR(c.drawn.b, drawn.b, 0.02f);
    }
}

}  // namespace
