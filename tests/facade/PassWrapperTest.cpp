// The API object of a material pass without a display: its rows over the
// Ogre pass (the fog rows applied together), the enumerations its
// operations translate both ways, the texture units, programs and
// parameters it hands out, and that removed units and passes take their
// API objects with them at once.

#include "tests/support/HeadlessFacade.h"
#include "tests/support/NullTextureManager.h"
#include "tests/support/ReleaseProbe.h"
#include "tests/support/ThrownException.h"

#include "graphics/bridge/ApiLink.h"
#include "graphics/objects/GpuProgram.h"
#include "graphics/objects/Pass.h"
#include "graphics/objects/Technique.h"
#include "graphics/objects/TextureUnitState.h"

#include <Core/WatchedPointer.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{

using TestSupport::ExpectCoreException;
using TestSupport::Thrown;
using namespace TorvaneApi;

// Holds one pass from both sides: `ogre` is the engine's object and `pass` the API object over it.
// The tests write through one and read through the other, which shows whether a value really
// arrived or was merely remembered by the API object.
class PassWrapperTest : public ::testing::Test
{
protected:
    // The initialisers run in the order in which the members are declared, and each needs the one
    // before: the material gives the technique, the technique its first pass, and that pass its
    // API object. The result of CPass::Of is dereferenced at once, so it must not be null here.
    PassWrapperTest()
        : material(headless.ogre.MakeMaterial("passes")),
          technique(material->getTechnique(0)),
          ogre(technique->getPass(0)),
          pass(*CPass::Of(ogre, facadeRef()))
    {
    }
    // Runs before the members are destroyed, so the high-level programs a test has made are gone
    // before the program manager below is. It also frees names such as "tint" and "shade" for the
    // next test.
    void TearDown() override { Ogre::HighLevelGpuProgramManager::getSingleton().removeAll(); }

    /// The facade's cell, as the technique's API object hands it on.
    const FacadeRef& facadeRef() { return headless.facade.GetFacadeRef(); }

    // Members are destroyed in reverse order, so the material pointer is released before the
    // program and texture managers, and the facade goes last. Keep this order when adding members.
    TestSupport::CHeadlessFacade headless;
    TestSupport::CNullTextureManager textures;
    // An Ogre singleton: constructing it is what makes the manager available to the programs of a
    // test.
    Ogre::GpuProgramManager programs;
    Ogre::MaterialPtr material;
    Ogre::Technique* technique;
    Ogre::Pass* ogre;
    CPass& pass;
};

/// One row: its sub-collection (null: the top level), the text written
/// (null: none) and what it reads afterwards.
struct SPassRow
{
    const char* collection;
    const char* name;
    const char* written;
    const char* expected;
};

/// The place of the named row in `collection`, or -1.
int PassRowIndex(Core::CPropertiesCollection& collection, const std::string& name)
{
    // The comparison is case-sensitive and looks only at the collection's own rows, not at its
    // sub-collections. For the top level the pass itself is given, since it is the collection of
    // those rows.
    for (int i = 0; i < collection.GetNumProperties(); ++i)
        if (collection.GetProperty(i)->GetName() == name)
            return i;
    return -1;
}

/// Every row's text, top level and sub-collections, in order.
std::vector<std::string> PassRowTexts(CPass& pass)
{
    // A snapshot for comparing before and after. The values are read through the pass rather than
    // from the stored texts, and the index starts again at 0 in each sub-collection, so the
    // collection has to be passed along.
    std::vector<std::string> texts;
    for (int i = 0; i < pass.GetNumProperties(); ++i)
        texts.push_back(pass.GetPropertyValue(i));
    for (int c = 0; c < pass.GetNumCollections(); ++c)
    {
        Core::CPropertiesCollection* collection = pass.GetCollection(c);
        for (int i = 0; i < collection->GetNumProperties(); ++i)
            texts.push_back(pass.GetPropertyValue(i, collection));
    }
    return texts;
}

TEST_F(PassWrapperTest, RowsReadWhatTheyWriteIntoThePass)
{
    // Colour rows pack the channels into one number with red in the lowest byte. Ambient (1, 0.5,
    // 0) therefore reads 255 + 127 * 256 = 32767, the half being cut from 127.5 to 127. In the
    // same way 65280 is full green and 16711680 is full blue.
    ogre->setAmbient(1.0f, 0.5f, 0.0f);
    ogre->setDiffuse(0.0f, 0.0f, 0.0f, 0.5f);
    ogre->setSpecular(0.0f, 0.0f, 0.0f, 0.25f);
    // Constant 3 and quadratic 5 are set beforehand to show that writing the linear row alone
    // leaves the other parameters as they are.
    ogre->setPointAttenuation(true, 3.0f, 0.0f, 5.0f);
    // The rows run in this order on one pass, so a row may rely on what an earlier one left:
    // "Factor" with "Add" turns both blend factors to "One", which the next two rows read. Numbers
    // are cut to the width of their field: 70000 - 65536 = 4464 for the 16-bit light count and 300
    // - 256 = 44 for the 8-bit alpha value, while "3abc" is read up to its first letter. Texts are
    // case-sensitive, so "true" reads back as "False" and "wireframe" as "Solid".
    const std::vector<SPassRow> rows = {
        { nullptr, "Name", "renamed", "" },
        { nullptr, "Transparent", "True", "False" },
        { nullptr, "Vertex_program", nullptr, "" },
        { nullptr, "Shadow_receiver_fragment_program", nullptr, "" },
        { "Point", "Point_size", nullptr, "1.000000" },
        { "Point", "Point_size", "2.5", "2.500000" },
        { "Point", "Point_sprite", "True", "True" },
        { "Point", "Point_sprite", "true", "False" },
        { "Point", "Point_attenuation_liniar", "2", "2.000000" },
        { "Point", "Point_attenuation_constant", nullptr, "3.000000" },
        { "Point", "Point_attenuation_quadric", "0.5", "0.500000" },
        { "Point", "Point_attenuation", "True", "True" },
        { "Point", "Point_min_size", "1", "1.000000" },
        { "Point", "Point_max_size", "64", "64.000000" },
        { nullptr, "Max_lights", "70000", "4464" },
        { nullptr, "Max_lights", "3abc", "3" },
        { nullptr, "Start_light_index", "2", "2" },
        { nullptr, "Polygon_mode", "Wireframe", "Wireframe" },
        { nullptr, "Polygon_mode", "wireframe", "Solid" },
        { nullptr, "Ambient_light", nullptr, "32767" },
        { nullptr, "Diffuse_light", "255", "255" },
        { nullptr, "Specular_light", "65280", "65280" },
        { nullptr, "Specular_light_alpha", nullptr, "0.250000" },
        { nullptr, "Shininess", "12", "12.000000" },
        { nullptr, "Self_illumination", "16711680", "16711680" },
        { nullptr, "Self_illumination_alpha", "0.5", "0.500000" },
        { nullptr, "Depth_check", "False", "False" },
        { nullptr, "Depth_write", "False", "False" },
        { nullptr, "Depth_function", "Greater", "Greater" },
        { nullptr, "Depth_function", "greater", "Less equal" },
        { nullptr, "Colour_write", "False", "False" },
        { nullptr, "Manual_culling_mode", "Front", "Front" },
        { nullptr, "Manual_culling_mode", "Sideways", "Back" },
        { nullptr, "Lighting", "False", "False" },
        { nullptr, "Shading_mode", "Phong", "Phong" },
        { nullptr, "Shading_mode", "Smooth", "Gouraud" },
        { nullptr, "Depth_bias", "1.5", "1.500000" },
        { nullptr, "Depth_slope_scale", "2", "2.000000" },
        { "Scene_blending", "Source_factor", "Source alpha", "Source alpha" },
        { "Scene_blending", "Destination_factor", "One minus source alpha", "One minus source alpha" },
        { "Scene_blending", "Factor", "Add", "" },
        { "Scene_blending", "Source_factor", nullptr, "One" },
        { "Scene_blending", "Destination_factor", nullptr, "One" },
        { "Scene_blending", "Source_factor", "Everything", "One" },
        { "LOD", "Level", "3", "" },
        { "LOD", "Distance", "100", "" },
        { "Alpha_rejection", "Alpha_rejection_function", "Greater equal", "Greater equal" },
        { "Alpha_rejection", "Alpha_rejection_value", "300", "44" },
        { "Iterations", "Iterate_per_light", "True", "True" },
        { "Iterations", "For_one_light_type", "True", "True" },
        { "Iterations", "Light_type", "Spot", "Spot" },
        { "Iterations", "Light_type", "Spotlight", "Point" },
        { "Iterations", "Iteration_count", "4", "4" },
        { nullptr, "Component", "True", "True" },
    };
    for (const SPassRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.collection ? row.collection : "") + "/" + row.name + " <- " +
                     (row.written ? row.written : "(nothing)"));
        Core::CPropertiesCollection* collection = row.collection ? pass.GetCollection(row.collection) : nullptr;
        // Ends the test on a wrong collection name. Otherwise the null would be taken for the top
        // level and the row looked up in the wrong place.
        ASSERT_TRUE(row.collection == nullptr || collection != nullptr);
        if (row.written != nullptr)
            pass.SetPropertyValue(row.name, row.written, collection);
        EXPECT_EQ(row.expected, pass.GetPropertyValue(row.name, collection));
        // The road by index must give the same text as the road by name. The index counts within
        // the row's own collection, for which the pass itself stands at the top level.
        EXPECT_EQ(row.expected, pass.GetPropertyValue(PassRowIndex(collection ? *collection : pass, row.name),
                                                      collection));
    }
    // What the rows read is the pass's own state.
    EXPECT_EQ("", ogre->getName());
    // The 2 came from the row and the 3 from the direct call before the table, so one attenuation
    // row does not reset its neighbours.
    EXPECT_FLOAT_EQ(2.0f, ogre->getPointAttenuationLinear());
    EXPECT_FLOAT_EQ(3.0f, ogre->getPointAttenuationConstant());
    // The alpha was 0.5 before the table: writing the diffuse row makes the colour opaque. The
    // specular colour below keeps its earlier alpha of 0.25 when its row is written.
    EXPECT_EQ(Ogre::ColourValue(1, 0, 0, 1), ogre->getDiffuse());
    EXPECT_EQ(Ogre::ColourValue(0, 1, 0, 0.25f), ogre->getSpecular());
    EXPECT_EQ(Ogre::ColourValue(0, 0, 1, 0.5f), ogre->getSelfIllumination());
    // This is the 3 read from "3abc", the last value written to that row.
    EXPECT_EQ(3, ogre->getMaxSimultaneousLights());
    EXPECT_EQ(2, ogre->getStartLight());
    EXPECT_EQ(Ogre::CMPF_LESS_EQUAL, ogre->getDepthFunction());
    EXPECT_EQ(Ogre::SBF_ONE, ogre->getSourceBlendFactor());
    EXPECT_EQ(44, ogre->getAlphaRejectValue());
    // "Spotlight" is not a text this row knows. The one for that type is "Spot", so the write fell
    // back to point lights even though "Spot" had been set just before.
    EXPECT_EQ(Ogre::Light::LT_POINT, ogre->getOnlyLightType());
    EXPECT_TRUE(ogre->getIteratePerLight());
    // "Iteration_count" lands in the number of lights per iteration, not in the number of times
    // the pass is drawn.
    EXPECT_EQ(4, ogre->getLightCountPerIteration());
}

TEST_F(PassWrapperTest, CullingTextsAndValuesGoBothWaysAndUnknownOnesCullAnticlockwise)
{
    // The texts keep their stored meanings; any text nobody knows, "None"
    // included, culls anticlockwise, which reads back as "None".
    const struct
    {
        const char* text;
        Ogre::CullingMode ogre;
        const char* read;
    } texts[] = { { "Clockwise", Ogre::CULL_NONE, "Clockwise" },
                  { "Anticlockwise", Ogre::CULL_CLOCKWISE, "Anticlockwise" },
                  { "None", Ogre::CULL_ANTICLOCKWISE, "None" },
                  { "Anticlockwise", Ogre::CULL_CLOCKWISE, "Anticlockwise" },
                  { "clockwise", Ogre::CULL_ANTICLOCKWISE, "None" } };
    // The texts run through a mapping of their own, separate from the enumeration tested below:
    // the text "Clockwise" gives CULL_NONE, while the value GCM_CLOCKWISE gives CULL_CLOCKWISE.
    // Stored texts depend on the first mapping and calling code on the second, so a change to one
    // must not be carried over to the other.
    for (const auto& c : texts)
    {
        SCOPED_TRACE(c.text);
        pass.SetPropertyValue("Culling_mode", c.text);
        EXPECT_EQ(c.ogre, ogre->getCullingMode());
        EXPECT_EQ(c.read, pass.GetPropertyValue("Culling_mode"));
    }
    const struct
    {
        // An int rather than the enumeration, so that the table can also hold numbers outside it,
        // such as 7 and -1.
        int set;
        Ogre::CullingMode ogre;
        CULLING_MODE read;
    } values[] = { { GCM_NONE, Ogre::CULL_NONE, GCM_NONE },
                   { GCM_CLOCKWISE, Ogre::CULL_CLOCKWISE, GCM_CLOCKWISE },
                   { GCM_ANTICLOCKWISE, Ogre::CULL_ANTICLOCKWISE, GCM_ANTICLOCKWISE },
                   { GCM_NONE, Ogre::CULL_NONE, GCM_NONE },
                   { 7, Ogre::CULL_ANTICLOCKWISE, GCM_ANTICLOCKWISE },
                   { -1, Ogre::CULL_ANTICLOCKWISE, GCM_ANTICLOCKWISE } };
    // The known values are followed by numbers outside the enumeration. GCM_NONE comes a second
    // time after anticlockwise, which shows that the setter can also leave the mode that serves as
    // the fallback.
    for (const auto& c : values)
    {
        SCOPED_TRACE(c.set);
        pass.SetCullingMode(static_cast<CULLING_MODE>(c.set));
        EXPECT_EQ(c.ogre, ogre->getCullingMode());
        EXPECT_EQ(c.read, pass.GetCullingMode());
    }
}

TEST_F(PassWrapperTest, CompareFunctionsGoBothWaysAndUnknownOnesAreEqual)
{
    // The API's numbers are Ogre's own, 0 to 7. The alpha function gets the mirrored value, for
    // example 2 for depth and 5 for alpha. As 7 is odd the two are never equal, so a setter or
    // getter that reached the wrong one of the two would show.
    for (int function = GCMPF_ALWAYS_FAIL; function <= GCMPF_GREATER; ++function)
    {
        SCOPED_TRACE(function);
        pass.SetDepthFunction(static_cast<COMPARE_FUNCTIONS>(function));
        pass.SetAlphaRejectFunction(static_cast<COMPARE_FUNCTIONS>(7 - function));
        EXPECT_EQ(function, ogre->getDepthFunction());
        EXPECT_EQ(function, pass.GetDepthFunction());
        EXPECT_EQ(7 - function, ogre->getAlphaRejectFunction());
        EXPECT_EQ(7 - function, pass.GetAlphaRejectFunction());
    }
    // The fallback for a number differs from that for a text: an unknown number compares as equal,
    // while an unknown text in the depth row gives "Less equal".
    for (int unknown : { 8, 9, -1 })
    {
        SCOPED_TRACE(unknown);
        // Sets a different function first, so that the result below comes from the unknown value
        // and is not a leftover of the previous round.
        pass.SetDepthFunction(GCMPF_LESS);
        pass.SetDepthFunction(static_cast<COMPARE_FUNCTIONS>(unknown));
        EXPECT_EQ(Ogre::CMPF_EQUAL, ogre->getDepthFunction());
        // An unknown function does not stop the call: the reject value of 12 is still applied.
        pass.SetAlphaRejectSettings(static_cast<COMPARE_FUNCTIONS>(unknown), 12);
        EXPECT_EQ(Ogre::CMPF_EQUAL, ogre->getAlphaRejectFunction());
        EXPECT_EQ(12, pass.GetAlphaRejectValue());
    }
    // Alpha to coverage is switched on directly in Ogre, because the API call has no parameter for
    // it. That call then switches it off instead of keeping it.
    ogre->setAlphaRejectSettings(Ogre::CMPF_GREATER, 1, true);
    pass.SetAlphaRejectSettings(GCMPF_LESS, 200);
    EXPECT_FALSE(ogre->isAlphaToCoverageEnabled());
    EXPECT_EQ(Ogre::CMPF_LESS, ogre->getAlphaRejectFunction());
}

TEST_F(PassWrapperTest, OtherEnumerationsGoBothWaysWithTheirFallbacks)
{
    // Each group holds known values and one number its enumeration does not have. The fallback
    // belongs to the setter: polygon mode 0 gives wireframe here, whereas an unknown text in the
    // polygon row gives "Solid". The order matters as well, since a fallback is only seen if the
    // case before it left something else.
    const struct
    {
        const char* what;
        int set;
        int ogre;  // what the pass then has
        int read;  // what the getter answers
    } cases[] = {
        { "manual culling", GMCM_NONE, Ogre::MANUAL_CULL_NONE, GMCM_NONE },
        { "manual culling", GMCM_FRONT, Ogre::MANUAL_CULL_FRONT, GMCM_FRONT },
        { "manual culling", 0, Ogre::MANUAL_CULL_BACK, GMCM_BACK },
        { "shading", GSO_FLAT, Ogre::SO_FLAT, GSO_FLAT },
        { "shading", GSO_PHONG, Ogre::SO_PHONG, GSO_PHONG },
        { "shading", 5, Ogre::SO_GOURAUD, GSO_GOURAUD },
        { "polygon mode", GSDL_POINTS, Ogre::PM_POINTS, GSDL_POINTS },
        { "polygon mode", GSDL_WIREFRAME, Ogre::PM_WIREFRAME, GSDL_WIREFRAME },
        { "polygon mode", 0, Ogre::PM_WIREFRAME, GSDL_WIREFRAME },
        { "polygon mode", GSDL_SOLID, Ogre::PM_SOLID, GSDL_SOLID },
        { "blend factors", GSBF_DEST_ALPHA, Ogre::SBF_DEST_ALPHA, GSBF_DEST_ALPHA },
        { "blend factors", GSBF_ONE_MINUS_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA,
          GSBF_ONE_MINUS_SOURCE_ALPHA },
        { "blend factors", 10, Ogre::SBF_ONE, GSBF_ONE },
        { "light type", GLT_SPOTLIGHT, Ogre::Light::LT_SPOTLIGHT, GLT_SPOTLIGHT },
        { "light type", GLT_DIRECTIONAL, Ogre::Light::LT_DIRECTIONAL, GLT_DIRECTIONAL },
        { "light type", 3, Ogre::Light::LT_DIRECTIONAL, GLT_DIRECTIONAL },
    };
    // The first column chooses the pair of setter and getter. Both the engine's value and the
    // getter's answer are checked, because an error made in both directions would cancel out if
    // only the getter were asked.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.set));
        const std::string what = c.what;
        if (what == "manual culling")
        {
            pass.SetManualCullingMode(static_cast<MANUAL_CULLING_MODE>(c.set));
            EXPECT_EQ(c.ogre, ogre->getManualCullingMode());
            EXPECT_EQ(c.read, pass.GetManualCullingMode());
        }
        else if (what == "shading")
        {
            pass.SetShadingMode(static_cast<SHADE_OPTIONS>(c.set));
            EXPECT_EQ(c.ogre, ogre->getShadingMode());
            EXPECT_EQ(c.read, pass.GetShadingMode());
        }
        else if (what == "polygon mode")
        {
            pass.SetPolygonMode(static_cast<SCENE_DETAIL_LEVEL>(c.set));
            EXPECT_EQ(c.ogre, ogre->getPolygonMode());
            EXPECT_EQ(c.read, pass.GetPolygonMode());
        }
        else if (what == "blend factors")
        {
            // The same factor goes to source and destination, so one case checks both conversions.
            pass.SetSceneBlending(static_cast<SCENE_BLEND_FACTOR>(c.set), static_cast<SCENE_BLEND_FACTOR>(c.set));
            EXPECT_EQ(c.ogre, ogre->getSourceBlendFactor());
            EXPECT_EQ(c.ogre, ogre->getDestBlendFactor());
            EXPECT_EQ(c.read, pass.GetSourceBlendFactor());
            EXPECT_EQ(c.read, pass.GetDestBlendFactor());
        }
        else
        {
            // Whatever is not named above is taken for a light type, so a new group needs its own
            // branch before this one. Both flags are set to true because the type only counts when
            // the pass runs for one light type.
            pass.SetIteratePerLight(true, true, static_cast<LIGHT_TYPES>(c.set));
            EXPECT_EQ(c.ogre, ogre->getOnlyLightType());
            EXPECT_EQ(c.read, pass.GetOnlyLightType());
        }
    }
    // Ready-made blendings in the API's order; an unknown one adds.
    const struct
    {
        int type;
        Ogre::SceneBlendFactor source;
        Ogre::SceneBlendFactor destination;
    } blends[] = { { GSBT_TRANSPARENT_ALPHA, Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA },
                   { GSBT_MODULATE, Ogre::SBF_DEST_COLOUR, Ogre::SBF_ZERO },
                   { GSBT_REPLACE, Ogre::SBF_ONE, Ogre::SBF_ZERO },
                   { 9, Ogre::SBF_ONE, Ogre::SBF_ONE } };
    // The number 9 is no ready-made blending and ends as One and One, which adds the pass to what
    // is already drawn.
    for (const auto& c : blends)
    {
        SCOPED_TRACE(c.type);
        pass.SetSceneBlending(static_cast<SCENE_BLEND_TYPE>(c.type));
        EXPECT_EQ(c.source, ogre->getSourceBlendFactor());
        EXPECT_EQ(c.destination, ogre->getDestBlendFactor());
    }
    // Fog modes keep their numbers; an unknown one is no fog.
    for (int mode : { 1, 2, 3, 4 })
    {
        SCOPED_TRACE(mode);
        pass.SetFog(true, static_cast<FOG_MODE>(mode), CColourValue(0, 1, 0), 0.5f, 2.0f, 8.0f);
        // Modes 1 to 3 come back unchanged and 4, which is outside the enumeration, comes back as
        // no fog.
        EXPECT_EQ(mode == 4 ? FOG_NONE : mode, pass.GetFogMode());
        EXPECT_EQ(mode == 4 ? Ogre::FOG_NONE : mode, ogre->getFogMode());
    }
    // These values stem from the last round, the one with the unknown mode 4. Falling back to no
    // fog therefore does not discard the override, colour, density and range given in the same
    // call.
    EXPECT_TRUE(pass.GetFogOverride());
    EXPECT_EQ(CColourValue(0, 1, 0), pass.GetFogColour());
    EXPECT_FLOAT_EQ(0.5f, pass.GetFogDensity());
    EXPECT_FLOAT_EQ(2.0f, pass.GetFogStart());
    EXPECT_FLOAT_EQ(8.0f, pass.GetFogEnd());
}

TEST_F(PassWrapperTest, FogRowsKeepTheirTextsAndApplyAllSixTogether)
{
    Core::CPropertiesCollection* fog = pass.GetCollection("Fog");
    // Gives the pass fog settings that the rows know nothing of. They are lost at the first row
    // write, because the rows are not filled from the pass.
    ogre->setFog(true, Ogre::FOG_EXP, Ogre::ColourValue::White, 0.5f, 3.0f, 9.0f);
    // The first row set applies the other five as the empty texts they are
    // (linear fog, black, no density, no range).
    pass.SetPropertyValue("Override", "True", fog);
    EXPECT_TRUE(ogre->getFogOverride());
    EXPECT_EQ(Ogre::FOG_LINEAR, ogre->getFogMode());
    EXPECT_EQ(Ogre::ColourValue::Black, ogre->getFogColour());
    EXPECT_EQ(0.0f, ogre->getFogDensity());
    EXPECT_EQ(0.0f, ogre->getFogEnd());
    // A single row is changed, yet all six are applied again: the mode becomes exponential while
    // the colour stays black from its empty text.
    pass.SetPropertyValue("Mode", "Exponential", fog);
    EXPECT_EQ(Ogre::FOG_EXP, ogre->getFogMode());
    EXPECT_EQ(Ogre::ColourValue::Black, ogre->getFogColour());

    // The start of the range is cut to a whole number when it is read, so "12.5" gives 12.000000,
    // while the density keeps its fraction. The mode is written twice, so both remaining texts are
    // covered and the last one stays.
    const std::vector<SPassRow> rows = {
        { "Fog", "Override", "True", "True" },
        { "Fog", "Colour", "255", "255" },
        { "Fog", "Density", "0.25", "0.250000" },
        { "Fog", "Linear_start", "12.5", "12.000000" },
        { "Fog", "Linear_end", "40", "40.000000" },
        { "Fog", "Mode", "Linear", "Linear" },
        { "Fog", "Mode", "Exponential 2", "Exponential 2" },
    };
    for (const SPassRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.name) + " <- " + row.written);
        pass.SetPropertyValue(row.name, row.written, fog);
        EXPECT_EQ(row.expected, pass.GetPropertyValue(row.name, fog));
    }
    EXPECT_TRUE(ogre->getFogOverride());
    // The text "255" fills only the lowest byte, which is red.
    EXPECT_EQ(Ogre::ColourValue::Red, ogre->getFogColour());
    EXPECT_FLOAT_EQ(0.25f, ogre->getFogDensity());
    EXPECT_EQ(12.0f, ogre->getFogStart());
    EXPECT_EQ(40.0f, ogre->getFogEnd());
    // The stored text keeps what was written, while the value read through the pass and the pass's
    // own state are 12. Code that needs the original text has to ask the property, not the pass.
    EXPECT_EQ("12.5", fog->GetProperty("Linear_start")->GetValue());

    // A density that is no finite number is refused, and its old text stays.
    EXPECT_EQ(Core::E_INVALID_OPERATION, Thrown([&] { pass.SetPropertyValue("Density", "1e999", fog); }).GetErrorCode());
    // As every fog row write applies all six texts, a bad text left behind would be applied again
    // with the next row. The refusal therefore has to restore the text as well as spare the pass.
    EXPECT_EQ("0.25", fog->GetProperty("Density")->GetValue());
    EXPECT_FLOAT_EQ(0.25f, ogre->getFogDensity());
}

TEST_F(PassWrapperTest, UnknownRowsAreCodeFiveAndChangeNothing)
{
    // Fills a fog row before the snapshot, so that the comparison at the end covers written texts
    // and not just starting values.
    pass.SetPropertyValue("Mode", "Linear", pass.GetCollection("Fog"));
    const std::vector<std::string> before = PassRowTexts(pass);
    const std::string set = "TorvaneApi::CPass::SetPropertyValue";
    const std::string get = "TorvaneApi::CPass::GetPropertyValue";
    // A sub-collection's row is not one of the top level's.
    for (const char* name : { "Nothing", "Point_size", "Mode" })
    {
        SCOPED_TRACE(name);
        ExpectCoreException([&] { pass.SetPropertyValue(name, "1"); },
                            Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found", set,
                            "APIGraphicsInterface");
        ExpectCoreException([&] { pass.GetPropertyValue(name); },
                            Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found", get);
    }
    // The number of rows is the first index past the end, as the indices start at 0.
    ExpectCoreException([&] { pass.SetPropertyValue(pass.GetNumProperties(), "1"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found", set);
    // The fog collection has six rows, 0 to 5, so 6 is the first index outside it.
    ExpectCoreException([&] { pass.GetPropertyValue(6, pass.GetCollection("Fog")); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found", get);
    EXPECT_EQ(before, PassRowTexts(pass));
    // Writing an unknown name does not add a row. The number is that of the top-level rows alone
    // and has to be adapted when one is added or taken away.
    EXPECT_EQ(28, pass.GetNumProperties());
}

TEST_F(PassWrapperTest, ColourAndNumberOperationsReachThePassAndBadNumbersAreRefused)
{
    // The alpha of 0.3 is dropped and the pass has 1. Self-illumination below treats alpha the
    // same way, whereas diffuse keeps the 0.3 it is given.
    pass.SetAmbient(CColourValue(0.1f, 0.2f, 0.3f, 0.3f));
    EXPECT_EQ(Ogre::ColourValue(0.1f, 0.2f, 0.3f, 1.0f), ogre->getAmbient());
    pass.SetDiffuse(0.5f, 0.5f, 0.5f, 0.3f);
    EXPECT_EQ(CColourValue(0.5f, 0.5f, 0.5f, 0.3f), pass.GetDiffuse());
    pass.SetSelfIllumination(CColourValue(1, 0, 0, 0.3f));
    EXPECT_EQ(CColourValue(1, 0, 0, 1), pass.GetSelfIllumination());
    // Besides checking the call, this and the depth bias set the state which the refused calls
    // further down must leave in place.
    pass.SetPointAttenuation(true, 1, 2, 3);
    EXPECT_TRUE(pass.IsPointAttenuationEnabled());
    EXPECT_EQ(3.0f, pass.GetPointAttenuationQuadratic());
    pass.SetDepthBias(1, 2);
    EXPECT_EQ(2.0f, pass.GetDepthBiasSlopeScale());

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // A number is refused when it is not finite, and for the point size and the fog density also
    // when it is negative: -1 fails there although it is finite. The row goes the same way as the
    // methods, since the text "nan" is refused too, but the error then names SetPropertyValue as
    // its source.
    TestSupport::ExpectFailures(
        {
            { "SetSpecular", [&] { pass.SetSpecular(CColourValue(nan, 0, 0)); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
              "TorvaneApi::CPass::SetSpecular" },
            { "SetShininess", [&] { pass.SetShininess(infinity); }, Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CPass::SetShininess" },
            { "SetPointSize", [&] { pass.SetPointSize(-1); }, Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CPass::SetPointSize" },
            { "SetPointAttenuation", [&] { pass.SetPointAttenuation(false, 0, nan, 0); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
              "TorvaneApi::CPass::SetPointAttenuation" },
            { "SetFog", [&] { pass.SetFog(true, FOG_EXP, CColourValue(), -1, 0, 1); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
              "TorvaneApi::CPass::SetFog" },
            { "SetDepthBias", [&] { pass.SetDepthBias(0, infinity); }, Core::CCoreException::E_INVALID_OPERATION,
             nullptr, "TorvaneApi::CPass::SetDepthBias" },
            { "Point_size row", [&] { pass.SetPropertyValue("Point_size", "nan", pass.GetCollection("Point")); },
             Core::CCoreException::E_INVALID_OPERATION,
              nullptr, "TorvaneApi::CPass::SetPropertyValue" },
        },
        "");
    EXPECT_EQ(Ogre::ColourValue::Black, ogre->getSpecular());
    EXPECT_EQ(1.0f, ogre->getPointSize());
    // The refused call asked for attenuation to be switched off. It is still on, so the numbers
    // are checked before any part of the call is applied. The slope scale of 2 and the absent fog
    // show the same for the other calls.
    EXPECT_TRUE(ogre->isPointAttenuationEnabled());
    EXPECT_EQ(Ogre::FOG_NONE, ogre->getFogMode());
    EXPECT_EQ(2.0f, ogre->getDepthBiasSlopeScale());
}

TEST_F(PassWrapperTest, UnitsAreHandedOutOnceAndTheirApiObjectsGoWithThem)
{
    // The second argument is the texture coordinate set, which is checked on the engine's unit
    // below.
    ITextureUnitState* first = pass.CreateTextureUnitState("wall.png", 1);
    ITextureUnitState* second = pass.CreateTextureUnitState();
    // The name is given on the engine's side, and the lookup by name further down still finds the
    // unit.
    ogre->getTextureUnitState(0)->setName("wall");
    ASSERT_EQ(2u, pass.GetNumTextureUnitStates());
    EXPECT_EQ(1u, ogre->getTextureUnitState(0)->getTextureCoordSet());
    // The cast picks the overload that takes an index. A bare 0 could also be converted to a
    // pointer and so match the one that takes a name.
    EXPECT_EQ(first, pass.GetTextureUnitState(static_cast<unsigned short>(0)));
    EXPECT_EQ(second, pass.GetTextureUnitState(static_cast<unsigned short>(1)));
    EXPECT_EQ(first, pass.GetTextureUnitState("wall"));
    EXPECT_EQ(second, CTextureUnitState::Of(ogre->getTextureUnitState(1), facadeRef()));

    const std::string prefix = "TorvaneApi::CPass::";
    // The c_str() pointers belong to temporary strings, which live until the end of this whole
    // call expression. The table must therefore stay inside the call and cannot be moved into a
    // variable as it is.
    TestSupport::ExpectFailures(
        {
            { "index past the units", [&] { pass.GetTextureUnitState(static_cast<unsigned short>(2)); },
             Core::CCoreException::E_ITEM_NOT_FOUND, nullptr,
              (prefix + "GetTextureUnitState").c_str() },
            { "unknown unit name", [&] { pass.GetTextureUnitState("floor"); }, Core::CCoreException::E_ITEM_NOT_FOUND,
             nullptr,
              (prefix + "GetTextureUnitState").c_str() },
            { "removal past the units", [&] { pass.RemoveTextureUnitState(2); }, Core::CCoreException::E_ITEM_NOT_FOUND,
             nullptr,
              (prefix + "RemoveTextureUnitState").c_str() },
            { "units are made by the pass", [&] { pass.AddTextureUnitState(first); },
             Core::CCoreException::E_FEATURE_NOT_SUPPORTED, "Feature not supported",
              (prefix + "AddTextureUnitState").c_str() },
            { "no index of a unit", [&] { pass.GetTextureUnitStateIndex(first); },
             Core::CCoreException::E_FEATURE_NOT_SUPPORTED, "Feature not supported",
              (prefix + "GetTextureUnitStateIndex").c_str() },
        },
        "APIGraphicsInterface");
    EXPECT_EQ(2u, pass.GetNumTextureUnitStates());

    // The watched pointers read null once their object has been destroyed, so the end of an API
    // object can be checked without touching `first` or `second` afterwards.
    Core::CWatchedPointer<ITextureUnitState> removed(first);
    Core::CWatchedPointer<ITextureUnitState> kept(second);
    pass.RemoveTextureUnitState(0);
    EXPECT_EQ(nullptr, removed.Get());
    EXPECT_EQ(second, kept.Get());
    // The remaining unit moves from index 1 to 0 and keeps its API object, so the link hangs on
    // the unit and not on its position.
    EXPECT_EQ(second, pass.GetTextureUnitState(static_cast<unsigned short>(0)));

    pass.CreateTextureUnitState();
    // The new unit is at index 1, because the removal above left a single unit at 0.
    Core::CWatchedPointer<ITextureUnitState> third(pass.GetTextureUnitState(static_cast<unsigned short>(1)));
    pass.RemoveAllTextureUnitStates();
    EXPECT_EQ(nullptr, kept.Get());
    EXPECT_EQ(nullptr, third.Get());
    EXPECT_EQ(0u, pass.GetNumTextureUnitStates());
}

TEST_F(PassWrapperTest, ReleasingALinkFreesEveryApiObjectLinkedAtOnce)
{
    // A second pass at index 1, so that releasing and removing it does not touch the one `pass`
    // refers to.
    Ogre::Pass* other = technique->createPass();
    Ogre::UserObjectBindings& bindings = other->getUserObjectBindings();
    // An API object linked before the pass's own goes too.
    int probes = 0;
    TestSupport::CReleaseProbe older(probes);
    Prismane::SetApiLink(bindings, &older);
    // Making the pass's API object adds a second link beside the probe. The bindings then answer
    // with the newer one, as the assertion below checks.
    Core::CWatchedPointer<IPass> released(CPass::Of(other, facadeRef()));
    Core::CWatchedPointer<ITextureUnitState> unit(CPass::Of(other, facadeRef())->CreateTextureUnitState());
    ASSERT_EQ(released.Get(), Prismane::GetApiLink(bindings));

    // One call frees the whole chain: the pass's API object, the probe linked before it, and the
    // API object of the texture unit, although that one was handed out for the unit and not for
    // the pass.
    Prismane::ReleaseApiLink(bindings);
    EXPECT_EQ(nullptr, released.Get());
    EXPECT_EQ(nullptr, unit.Get());
    EXPECT_EQ(1, probes);
    EXPECT_EQ(nullptr, Prismane::GetApiLink(bindings));
    // Nothing left to release: neither again, nor when the pass goes.
    Prismane::ReleaseApiLink(bindings);
    // The engine's pass goes only now, after its API objects. The count staying at 1 shows that
    // its end does not release the probe a second time.
    technique->removePass(1);
    EXPECT_EQ(1, probes);
}

TEST_F(PassWrapperTest, CloneIsANewPassOfTheTechniqueWithTheTextsButNotTheState)
{
    // Prepares one value of each kind: the name, a row that is read from the pass, a stored fog
    // text, the owner flags and a plain engine value. The checks below show which of them the copy
    // takes over.
    pass.SetName("original");
    pass.SetPropertyValue("Component", "True");
    pass.SetPropertyValue("Mode", "Exponential", pass.GetCollection("Fog"));
    pass.SetOwnerFlags(3);
    ogre->setShininess(40);

    auto* copy = dynamic_cast<CPass*>(pass.Clone("copy", nullptr));
    ASSERT_NE(nullptr, copy);
    ASSERT_EQ(2, technique->getNumPasses());
    // The clone is appended to the same technique, directly after the original, and is linked to
    // its own new engine pass. CPass::Of therefore finds the copy instead of making another API
    // object.
    EXPECT_EQ(technique->getPass(1), copy->GetOgreObject());
    EXPECT_EQ(copy, CPass::Of(technique->getPass(1), facadeRef()));
    EXPECT_EQ("copy", copy->GetName());
    EXPECT_EQ("copy", technique->getPass(1)->getName());
    // This row is read from the new pass, which starts with its own defaults, so the "True" of the
    // original does not come along.
    EXPECT_EQ("False", copy->GetPropertyValue("Component"));
    // Asks the property for its stored text instead of reading through the pass, because the texts
    // are what the clone takes over.
    EXPECT_EQ("Exponential", copy->GetCollection("Fog")->GetProperty("Mode")->GetValue());
    EXPECT_EQ(3u, copy->GetOwnerFlags());
    // The shininess of 40 was set on the original's engine pass and is not copied. Whoever needs
    // an equal pass has to carry the state over separately.
    EXPECT_EQ(0.0f, copy->GetShininess());
    // The original is as it was.
    EXPECT_EQ("original", pass.GetName());
    EXPECT_EQ("True", pass.GetPropertyValue("Component"));
    EXPECT_EQ(40.0f, pass.GetShininess());
    EXPECT_EQ(1, copy->GetIndex());
}

TEST_F(PassWrapperTest, TheParentIsTheTechniquesApiObject)
{
    // The parent is the one API object of the technique, the same that CTechnique::Of hands out,
    // so pointers may be compared.
    EXPECT_EQ(CTechnique::Of(technique, facadeRef()), pass.GetParent());
    EXPECT_EQ(0, pass.GetIndex());
    EXPECT_EQ(&pass, CPass::Of(ogre, facadeRef()));
}

TEST_F(PassWrapperTest, ProgramsAndParametersAreHandedOutOnceEach)
{
    // A pass without a program answers null for the program and for its parameters and does not
    // throw, so callers have to check before using either.
    EXPECT_EQ(nullptr, pass.GetVertexProgram());
    EXPECT_EQ(nullptr, pass.GetVertexProgramParameters());
    EXPECT_EQ(nullptr, pass.GetShadowCasterVertexProgram());
    EXPECT_FALSE(pass.IsProgrammable());

    IGPUProgram* plain = headless.facade.GpuProgramCreateFromString("plain", "General", "!!ARBvp1.0\nEND\n",
                                                                    GGPT_VERTEX_PROGRAM, "arbvp1");
    // The program is chosen by name through its row, and the getter then hands out the same API
    // object that creating it through the facade returned.
    pass.SetPropertyValue("Vertex_program", "plain");
    EXPECT_TRUE(pass.HasVertexProgram());
    EXPECT_TRUE(pass.IsProgrammable());
    EXPECT_EQ("plain", pass.GetPropertyValue("Vertex_program"));
    EXPECT_EQ(plain, pass.GetVertexProgram());
    EXPECT_EQ(plain, pass.GetVertexProgram());

    IGPUProgramParameters* parameters = pass.GetVertexProgramParameters();
    ASSERT_NE(nullptr, parameters);
    EXPECT_EQ(parameters, pass.GetVertexProgramParameters());
    EXPECT_EQ(plain, parameters->GetParent());
    // The API object refers to the very parameter set of the pass and not to a copy, so what is
    // written through it reaches the pass.
    EXPECT_EQ(ogre->getVertexProgramParameters(),
              dynamic_cast<CGPUProgramParameters&>(*parameters).GetOgreReference());

    // Holding the shared pointer keeps the old set alive after the pass has let go of it, so it
    // can still be compared at the end of this block.
    const Ogre::GpuProgramParametersSharedPtr plainSet = ogre->getVertexProgramParameters();
    // Another program brings new parameters and a new API object for them,
    // while the old one stays usable for whoever holds it.
    IGPUProgram* other = headless.facade.GpuProgramCreateFromString("other", "General", "!!ARBvp1.0\nEND\n",
                                                                    GGPT_VERTEX_PROGRAM, "arbvp1");
    pass.SetVertexProgram("other");
    IGPUProgramParameters* replaced = pass.GetVertexProgramParameters();
    // The parameters belong to the program and not to the pass: after a change of program a caller
    // has to fetch them again, because the earlier object goes on describing "plain" and its set.
    EXPECT_NE(parameters, replaced);
    EXPECT_EQ(other, replaced->GetParent());
    EXPECT_EQ(ogre->getVertexProgramParameters(), dynamic_cast<CGPUProgramParameters&>(*replaced).GetOgreReference());
    EXPECT_EQ(plain, parameters->GetParent());
    EXPECT_EQ(plainSet, dynamic_cast<CGPUProgramParameters&>(*parameters).GetOgreReference());

    // A high-level program without an API object gets a high-level one on
    // the main roads, the same the facade hands out; the shadow roads make a
    // low-level one, which every road then hands out.
    Ogre::HighLevelGpuProgramManager::getSingleton().createProgram("tint", "General", "glsl",
                                                                   Ogre::GPT_FRAGMENT_PROGRAM);
    // The program was made directly in Ogre's manager, so the getter below is the first to need an
    // API object for it and decides its kind.
    pass.SetFragmentProgram("tint");
    IGPUProgram* tint = pass.GetFragmentProgram();
    EXPECT_NE(nullptr, dynamic_cast<CGPUHighLevelProgram*>(tint));
    EXPECT_EQ(tint, headless.facade.GpuProgramGet("tint", true));
    ASSERT_NE(nullptr, pass.GetFragmentProgramParameters());
    EXPECT_EQ(tint, pass.GetFragmentProgramParameters()->GetParent());
    Ogre::HighLevelGpuProgramManager::getSingleton().createProgram("shade", "General", "glsl",
                                                                   Ogre::GPT_VERTEX_PROGRAM);
    // "shade" is a second program without an API object, since "tint" already has one that would
    // simply be handed out again. The first road to ask decides the kind, so the order of the
    // calls matters.
    pass.SetShadowCasterVertexProgram("shade");
    IGPUProgram* caster = pass.GetShadowCasterVertexProgram();
    EXPECT_NE(nullptr, dynamic_cast<CGPUProgram*>(caster));
    EXPECT_EQ(caster, pass.GetShadowCasterVertexProgram());
    EXPECT_EQ("shade", pass.GetPropertyValue("Shadow_caster_vertex_program"));

    // An unknown program is Ogre's failure, as code 5 of the row.
    TestSupport::ExpectFailures({ { "unknown program", [&] { pass.SetPropertyValue("Fragment_program", "missing"); },
                                    Core::CCoreException::E_ITEM_NOT_FOUND, nullptr,
                                    "TorvaneApi::CPass::SetPropertyValue" } },
                                "APIGraphicsInterface");
    // The failed write leaves the earlier program in place, and the row still reads its name.
    EXPECT_EQ("tint", pass.GetPropertyValue("Fragment_program"));
}

}
