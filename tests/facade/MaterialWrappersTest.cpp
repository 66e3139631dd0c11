// The API objects of materials and techniques without a display: their
// property rows, the render states they set on every pass (every enumeration
// value in and out of range), the lookups and removals of their children
// (whose API objects must go with them), the links the parents keep to
// their children's API objects across every change to the children, and
// their clones.

#include "tests/support/HeadlessFacade.h"
#include "tests/support/NullTextureManager.h"
#include "tests/support/ThrownException.h"

#include "graphics/objects/ChildLinks.h"
#include "graphics/objects/Material.h"
#include "graphics/objects/Pass.h"
#include "graphics/objects/Technique.h"
#include "graphics/objects/TextureUnitState.h"

#include <Core/WatchedPointer.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{

using TestSupport::ExpectCoreException;
using namespace TorvaneApi;

// Fixture for the tests below. Materials are made through Material() or Filled(), which note each
// name in `made`, and TearDown() removes the ones that still exist. Looping tests call TearDown()
// and clear `made` themselves, so that each round can reuse the default name.
class MaterialWrappersTest : public ::testing::Test
{
public:
    // Runs after each test, and by hand at the end of each round in tests that loop over cases. It
    // may run twice: a name already removed fails the existence check and is passed over, so a
    // test is free to remove its material itself.
    void TearDown() override
    {
        Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
        // The same name can stand in the list twice, when a case removes a material and makes it
        // again. The first entry removes it and the second finds nothing.
        for (const std::string& name : made)
            if (materials.resourceExists(name, "General"))
                materials.remove(name, "General");
    }

    /// A material made through the facade: no techniques.
    CMaterial& Material(const std::string& name = "chainprobe")
    {
        // The name is noted before the material is made, so cleanup knows it even if a later step
        // throws. TearDown() copes with a name that never came into being.
        made.push_back(name);
        // The cast to a reference throws std::bad_cast if the facade hands back another class,
        // which ends the test at once instead of going on with a wrong object.
        return dynamic_cast<CMaterial&>(*headless.facade.MaterialAdd(name, "General"));
    }

    /// A material with `techniques` techniques of `passes` passes, each pass with one texture unit.
    CMaterial& Filled(unsigned techniques, unsigned passes, const std::string& name = "chainprobe")
    {
        // Only the material itself comes from the facade here. The children below are made
        // directly in Ogre, so a test meets techniques, passes and units that were not created
        // through the API and asks for their API objects later.
        CMaterial& material = Material(name);
        for (unsigned t = 0; t < techniques; ++t)
        {
            // With Filled(2, 2) this gives 2 techniques, 4 passes and 4 units. Tests that read
            // texture unit 0 of a pass depend on that one unit per pass.
            Ogre::Technique* technique = material.GetOgreObject()->createTechnique();
            for (unsigned p = 0; p < passes; ++p)
                technique->createPass()->createTextureUnitState();
        }
        return material;
    }

    // Declared before the texture manager, so it is constructed first and destroyed last.
    TestSupport::CHeadlessFacade headless;
    /// Units reach the texture manager when their filtering changes.
    TestSupport::CNullTextureManager textures;
    // Names to remove in TearDown(), all in the group "General". A test that makes a material
    // without Material(), such as by cloning, must add the name itself.
    std::vector<std::string> made;
};

/// One row: the text written (null: none) and the text read after it.
struct SChainRow
{
    const char* name;
    // A null pointer skips the write, which is not the same as writing empty text: the row then
    // shows the value the object already has.
    const char* written;
    // The text after the write, which differs from the written text wherever a row is read-only,
    // cuts the number or reads only part of it.
    std::string expected;
};

// Writes and reads the rows in order on one object. Nothing is reset in between, so a row starts
// from what the rows before it left: Receive_shadows is written "False" first, so that the "True"
// after it is a real change.
void ExpectChainRows(Core::CPropertiesCollection& object, const std::vector<SChainRow>& rows)
{
    for (const SChainRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.name) + " <- " + (row.written ? row.written : "(nothing)"));
        // Writing to a read-only row must not throw. The read that follows shows that the old
        // value stayed.
        if (row.written != nullptr)
            object.SetPropertyValue(row.name, row.written);
        EXPECT_EQ(row.expected, object.GetPropertyValue(row.name));
        int index = 0;
        // Finds the index by name, so the tables need not know the order of the rows. The loop has
        // no end test of its own and needs the name to exist; the read by name above already
        // throws for an unknown one.
        while (object.GetProperty(index)->GetName() != row.name)
            ++index;
        // The lookup by index is a second way to the same value and must agree with the lookup by
        // name.
        EXPECT_EQ(row.expected, object.GetPropertyValue(index));
    }
}

// Gives the text the boolean rows use. The capital letter matters: the Serializable row takes
// "True" as true but reads "true" as false.
std::string Flag(bool value) { return value ? "True" : "False"; }

/// The API object of the material's technique at `index`.
ITechnique& TechniqueOf(IMaterial& material, unsigned short index) { return *material.GetTechnique(index); }

// Covers rows that can be written, and rows such as Name, Transparent and Size that accept a write
// without an error and keep their value.
TEST_F(MaterialWrappersTest, MaterialRowsReadTheMaterialAndWriteOnlyWhatTheyMay)
{
    CMaterial& material = Material();
    // The Ogre material behind the API object. Rows whose value depends on Ogre's own state take
    // their expected text from it instead of a fixed word.
    Ogre::Material& ogre = *material.GetOgreObject();
    // In the LOD row a space ends a value. "10 20 30" therefore yields 10 and 20 and drops the
    // unfinished 30. In "5  7 " the second space ends an empty text, which reads as 0, giving 5, 0
    // and 7. "12" has no space, so no value is taken and the earlier list is replaced by an empty
    // one.
    ExpectChainRows(material, {
                                  {"Name", "Other", "chainprobe"},
                                  {"Serializable", nullptr, "False"},
                                  {"Serializable", "True", "True"},
                                  {"Serializable", "true", "False"},
                                  {"Transparent", "True", "False"},
                                  {"Receive_shadows", "False", "False"},
                                  {"Receive_shadows", "True", "True"},
                                  {"Transparency_cast_shadows", "True", "True"},
                                  {"LOD_levels", nullptr, ""},
                                  {"LOD_levels", "10 20 30 ", "10.000000 20.000000 30.000000 "},
                                  // A value is taken only once a space ends it.
                                  {"LOD_levels", "10 20 30", "10.000000 20.000000 "},
                                  {"LOD_levels", "5  7 ", "5.000000 0.000000 7.000000 "},
                                  {"LOD_levels", "12", ""},
                                  {"Reloadable", "False", Flag(ogre.isReloadable())},
                                  {"Manually_loaded", "True", Flag(ogre.isManuallyLoaded())},
                                  {"Loaded", "True", Flag(ogre.isLoaded())},
                                  {"Size", "1024", std::to_string(ogre.getSize())},
                                  {"Category", nullptr, ""},
                                  {"Category", "Walls", "Walls"},
                                  {"Component", "True", "True"},
                              });
    // False because the last write to this row was "true" in small letters, which undid the "True"
    // before it.
    EXPECT_FALSE(material.IsSerializable());
    // Asks Ogre directly, to show that the rows changed the material itself and not just a value
    // held by the API object.
    EXPECT_TRUE(ogre.getReceiveShadows());
    EXPECT_TRUE(ogre.getTransparencyCastsShadows());
    EXPECT_EQ(1u, ogre.getUserLodValues().size());   // the base level only
    // ASSERT, because the next line uses the pointer. The collection exists even though it holds
    // no properties.
    ASSERT_NE(nullptr, material.GetCollection("Generator"));
    EXPECT_EQ(0, material.GetCollection("Generator")->GetNumProperties());
}

// The Lod_index row ends in a 16-bit number, so larger input wraps around instead of being
// refused.
TEST_F(MaterialWrappersTest, TechniqueRowsReadTheTechniqueAndCutTheLodIndexToSixteenBits)
{
    CMaterial& material = Filled(1, 1);
    ITechnique& technique = TechniqueOf(material, 0);
    Ogre::Technique& ogre = *dynamic_cast<CTechnique&>(technique).GetOgreObject();
    // Set through Ogre, because the Name row is read-only: writing "Other" must leave "First" in
    // place.
    ogre.setName("First");
    // The value 2 lets the first Lod_index row, which writes nothing, show that the text comes
    // from the Ogre technique.
    ogre.setLodIndex(2);
    // 70000 does not fit in 16 bits and keeps its remainder, 70000 - 65536 = 4464. "5abc" gives 5
    // from its leading digit, and "none" has no leading digit and gives 0. None of these inputs is
    // an error.
    ExpectChainRows(technique, {
                                   {"Name", "Other", "First"},
                                   {"Supported", "False", Flag(ogre.isSupported())},
                                   {"Scheme", "High", "High"},
                                   {"Transparent", "True", "False"},
                                   {"Lod_index", nullptr, "2"},
                                   {"Lod_index", "3", "3"},
                                   {"Lod_index", "70000", "4464"},
                                   {"Lod_index", "5abc", "5"},
                                   {"Lod_index", "none", "0"},
                                   {"Component", "True", "True"},
                               });
    EXPECT_EQ("High", technique.GetSchemeName());
    EXPECT_EQ("First", technique.GetName());
    // The name can be changed through the setter although the property row ignores writes.
    technique.SetName("Renamed");
    EXPECT_EQ("Renamed", ogre.getName());
}

// Unknown names and indices fail with the same code and message in both classes. Only the class
// name in the reported source differs, so one loop serves both.
TEST_F(MaterialWrappersTest, UnknownRowsOfBothClassesAreCodeFiveAndChangeNothing)
{
    CMaterial& material = Filled(1, 1);
    ITechnique& technique = TechniqueOf(material, 0);
    const struct
    {
        Core::CPropertiesCollection* object;
        std::string className;
        // The number of property rows the class has. It doubles as an invalid index below, since
        // valid indices end at rows - 1.
        int rows;
    } cases[] = {{&material, "TorvaneApi::CMaterial", 12}, {&technique, "TorvaneApi::CTechnique", 6}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.className);
        EXPECT_EQ(c.rows, c.object->GetNumProperties());
        ExpectCoreException([&] { c.object->SetPropertyValue("Nothing", "1"); },
                            Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                            c.className + "::SetPropertyValue", "APIGraphicsInterface");
        ExpectCoreException([&] { c.object->GetPropertyValue("Nothing"); },
                            Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                            c.className + "::GetPropertyValue", "APIGraphicsInterface");
        // The index equal to the count is the first one past the end: 12 for the material, 6 for
        // the technique.
        ExpectCoreException([&] { c.object->GetPropertyValue(c.rows); },
                            Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                            c.className + "::GetPropertyValue", "APIGraphicsInterface");
        // Counted again, because a failed write by name must not have added a row.
        EXPECT_EQ(c.rows, c.object->GetNumProperties());
    }
}

/// One every-pass setter: the call on the API object and what each pass must then show.
template <class W>
struct SPassState
{
    const char* what;
    // Makes the call through the API object. It gets the whole object, so one entry can make
    // several calls, such as moving to a known value first.
    std::function<void(W&)> set;
    // Looks at one Ogre pass and compares numbers exactly. The setters hand the values on
    // unchanged, so no tolerance is needed.
    std::function<bool(const Ogre::Pass&)> shows;
};

// Checks the three filter settings that one filtering option expands to. Trilinear, for example,
// must show as linear for minification, magnification and mip levels.
bool Filters(const Ogre::Pass& pass, Ogre::FilterOptions min, Ogre::FilterOptions mag, Ogre::FilterOptions mip)
{
    // Unit 0 stands for the pass, so the pass must have at least one unit. Filled() gives each
    // pass exactly one.
    const Ogre::TextureUnitState& unit = *pass.getTextureUnitState(0);
    return unit.getTextureFiltering(Ogre::FT_MIN) == min && unit.getTextureFiltering(Ogre::FT_MAG) == mag &&
           unit.getTextureFiltering(Ogre::FT_MIP) == mip;
}

// Ogre keeps a blend type as a pair of factors, so entries that set a type are checked here as
// well: modulate shows as destination colour and zero.
bool Blend(const Ogre::Pass& pass, Ogre::SceneBlendFactor source, Ogre::SceneBlendFactor destination)
{
    return pass.getSourceBlendFactor() == source && pass.getDestBlendFactor() == destination;
}

/// The setters both classes share, each value in and out of its enumeration.
template <class W>
std::vector<SPassState<W>> PassStates()
{
    typedef Ogre::ColourValue C;
    // The order of the entries matters. They run one after another on the same object without a
    // reset, and some rely on what went before. Out-of-range entries mostly follow a different
    // valid value, so a setter that ignored them would leave that value and fail the check.
    std::vector<SPassState<W>> states = {
        {"point size", [](W& w) { w.SetPointSize(4); }, [](const Ogre::Pass& p) { return p.getPointSize() == 4; }},
        {"ambient colour (alpha unused)", [](W& w) { w.SetAmbient(CColourValue(0.1f, 0.2f, 0.3f, 0.5f)); },
         [](const Ogre::Pass& p) { return p.getAmbient() == C(0.1f, 0.2f, 0.3f, 1); }},
        {"ambient", [](W& w) { w.SetAmbient(0.3f, 0.2f, 0.1f); },
         [](const Ogre::Pass& p) { return p.getAmbient() == C(0.3f, 0.2f, 0.1f, 1); }},
        {"diffuse colour, ambient kept", [](W& w) { w.SetDiffuse(CColourValue(0.2f, 0.4f, 0.6f, 0.5f)); },
         [](const Ogre::Pass& p) {
             // The ambient colour expected here was left by the entry just before. Diffuse keeps
             // its alpha of 0.5, while the ambient and self-illumination entries expect 1 whatever
             // alpha was passed in.
             return p.getDiffuse() == C(0.2f, 0.4f, 0.6f, 0.5f) && p.getAmbient() == C(0.3f, 0.2f, 0.1f, 1);
         }},
        {"diffuse", [](W& w) { w.SetDiffuse(0.6f, 0.4f, 0.2f, 0.25f); },
         [](const Ogre::Pass& p) { return p.getDiffuse() == C(0.6f, 0.4f, 0.2f, 0.25f); }},
        {"specular colour", [](W& w) { w.SetSpecular(CColourValue(0.5f, 0.6f, 0.7f, 0.8f)); },
         [](const Ogre::Pass& p) { return p.getSpecular() == C(0.5f, 0.6f, 0.7f, 0.8f); }},
        {"specular", [](W& w) { w.SetSpecular(0.1f, 0.1f, 0.2f, 0.3f); },
         [](const Ogre::Pass& p) { return p.getSpecular() == C(0.1f, 0.1f, 0.2f, 0.3f); }},
        {"shininess", [](W& w) { w.SetShininess(12); }, [](const Ogre::Pass& p) { return p.getShininess() == 12; }},
        {"self-illumination colour", [](W& w) { w.SetSelfIllumination(CColourValue(0.4f, 0.5f, 0.6f, 0.1f)); },
         [](const Ogre::Pass& p) { return p.getSelfIllumination() == C(0.4f, 0.5f, 0.6f, 1); }},
        {"self-illumination", [](W& w) { w.SetSelfIllumination(0.7f, 0.8f, 0.9f); },
         [](const Ogre::Pass& p) { return p.getSelfIllumination() == C(0.7f, 0.8f, 0.9f, 1); }},
        {"depth check off", [](W& w) { w.SetDepthCheckEnabled(false); },
         [](const Ogre::Pass& p) { return !p.getDepthCheckEnabled(); }},
        {"depth write off", [](W& w) { w.SetDepthWriteEnabled(false); },
         [](const Ogre::Pass& p) { return !p.getDepthWriteEnabled(); }},
        {"colour write off", [](W& w) { w.SetColourWriteEnabled(false); },
         [](const Ogre::Pass& p) { return !p.getColourWriteEnabled(); }},
        {"lighting off", [](W& w) { w.SetLightingEnabled(false); },
         [](const Ogre::Pass& p) { return !p.getLightingEnabled(); }},
        {"culling none", [](W& w) { w.SetCullingMode(GCM_NONE); },
         [](const Ogre::Pass& p) { return p.getCullingMode() == Ogre::CULL_NONE; }},
        {"culling clockwise", [](W& w) { w.SetCullingMode(GCM_CLOCKWISE); },
         [](const Ogre::Pass& p) { return p.getCullingMode() == Ogre::CULL_CLOCKWISE; }},
        {"culling 3 is anticlockwise",
         [](W& w) {
             // Starts from no culling, so the anticlockwise mode read afterwards must come from
             // the next call.
             w.SetCullingMode(GCM_NONE);
             w.SetCullingMode(static_cast<CULLING_MODE>(3));
         },
         [](const Ogre::Pass& p) { return p.getCullingMode() == Ogre::CULL_ANTICLOCKWISE; }},
        {"culling -1 is anticlockwise",
         [](W& w) {
             // Needed here above all: the entry before has already left anticlockwise, and without
             // this step a call that did nothing would pass as well.
             w.SetCullingMode(GCM_NONE);
             w.SetCullingMode(static_cast<CULLING_MODE>(-1));
         },
         [](const Ogre::Pass& p) { return p.getCullingMode() == Ogre::CULL_ANTICLOCKWISE; }},
        {"manual culling none", [](W& w) { w.SetManualCullingMode(GMCM_NONE); },
         [](const Ogre::Pass& p) { return p.getManualCullingMode() == Ogre::MANUAL_CULL_NONE; }},
        {"manual culling front", [](W& w) { w.SetManualCullingMode(GMCM_FRONT); },
         [](const Ogre::Pass& p) { return p.getManualCullingMode() == Ogre::MANUAL_CULL_FRONT; }},
        {"manual culling 0 is back", [](W& w) { w.SetManualCullingMode(static_cast<MANUAL_CULLING_MODE>(0)); },
         [](const Ogre::Pass& p) { return p.getManualCullingMode() == Ogre::MANUAL_CULL_BACK; }},
        {"shading flat", [](W& w) { w.SetShadingMode(GSO_FLAT); },
         [](const Ogre::Pass& p) { return p.getShadingMode() == Ogre::SO_FLAT; }},
        {"shading Phong", [](W& w) { w.SetShadingMode(GSO_PHONG); },
         [](const Ogre::Pass& p) { return p.getShadingMode() == Ogre::SO_PHONG; }},
        {"shading 5 is Gouraud", [](W& w) { w.SetShadingMode(static_cast<SHADE_OPTIONS>(5)); },
         [](const Ogre::Pass& p) { return p.getShadingMode() == Ogre::SO_GOURAUD; }},
        {"linear fog", [](W& w) { w.SetFog(true, FOG_LINEAR, CColourValue(0.1f, 0.2f, 0.3f, 0.4f), 0.5f, 10, 20); },
         [](const Ogre::Pass& p) {
             // The override flag is checked with the values, since it is what makes a pass use its
             // own fog instead of the scene's. The fog colour keeps its alpha, 0.4 here.
             return p.getFogOverride() && p.getFogMode() == Ogre::FOG_LINEAR &&
                    p.getFogColour() == C(0.1f, 0.2f, 0.3f, 0.4f) && p.getFogDensity() == 0.5f &&
                    p.getFogStart() == 10 && p.getFogEnd() == 20;
         }},
        {"fog mode 7 is none", [](W& w) { w.SetFog(true, static_cast<FOG_MODE>(7), CColourValue(), 0, 0, 1); },
         [](const Ogre::Pass& p) { return p.getFogOverride() && p.getFogMode() == Ogre::FOG_NONE; }},
        {"depth bias", [](W& w) { w.SetDepthBias(1.5f, 2.5f); },
         [](const Ogre::Pass& p) { return p.getDepthBiasConstant() == 1.5f && p.getDepthBiasSlopeScale() == 2.5f; }},
        {"no filtering", [](W& w) { w.SetTextureFiltering(GTFO_NONE); },
         [](const Ogre::Pass& p) { return Filters(p, Ogre::FO_POINT, Ogre::FO_POINT, Ogre::FO_NONE); }},
        {"trilinear filtering", [](W& w) { w.SetTextureFiltering(GTFO_TRILINIAR); },
         [](const Ogre::Pass& p) { return Filters(p, Ogre::FO_LINEAR, Ogre::FO_LINEAR, Ogre::FO_LINEAR); }},
        {"filtering 9 is anisotropic", [](W& w) { w.SetTextureFiltering(static_cast<TEXTURE_FILTER_OPTIONS>(9)); },
         [](const Ogre::Pass& p) { return Filters(p, Ogre::FO_ANISOTROPIC, Ogre::FO_ANISOTROPIC, Ogre::FO_LINEAR); }},
        {"anisotropy", [](W& w) { w.SetTextureAnisotropy(8); },
         [](const Ogre::Pass& p) { return p.getTextureUnitState(0)->getTextureAnisotropy() == 8; }},
        {"blend factors", [](W& w) { w.SetSceneBlending(GSBF_SOURCE_ALPHA, GSBF_ONE_MINUS_SOURCE_ALPHA); },
         [](const Ogre::Pass& p) { return Blend(p, Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA); }},
        {"blend factors 10 and -1 are one",
         [](W& w) {
             // One value above the range and one below it, one for each factor. The entry before
             // left alpha blending, so a pair of ones shows that both fell back.
             w.SetSceneBlending(static_cast<SCENE_BLEND_FACTOR>(10), static_cast<SCENE_BLEND_FACTOR>(-1));
         },
         [](const Ogre::Pass& p) { return Blend(p, Ogre::SBF_ONE, Ogre::SBF_ONE); }},
        {"blend type modulate", [](W& w) { w.SetSceneBlending(GSBT_MODULATE); },
         [](const Ogre::Pass& p) { return Blend(p, Ogre::SBF_DEST_COLOUR, Ogre::SBF_ZERO); }},
        {"blend type 5 is add", [](W& w) { w.SetSceneBlending(static_cast<SCENE_BLEND_TYPE>(5)); },
         [](const Ogre::Pass& p) { return Blend(p, Ogre::SBF_ONE, Ogre::SBF_ONE); }},
    };
    // Every compare function is handed on; any other value is equal.
    for (int function : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1})
    {
        // The number is cast directly, so the test also holds the API's numbering to Ogre's. For
        // example, 6 must arrive as Ogre's value 6, while 8, 9 and -1 must all arrive as equal.
        const auto expected = Ogre::CompareFunction(function >= 0 && function <= 7 ? function : Ogre::CMPF_EQUAL);
        // The entries share one text. The running number that ExpectPassStates() adds to the trace
        // tells them apart.
        states.push_back({"depth function",
                          [function](W& w) {
                              // Moves away from equal first. The values 8, 9 and -1 come one after
                              // another and all end in equal, so without this step the later ones
                              // could pass on the result of the one before.
                              w.SetDepthFunction(GCMPF_ALWAYS_FAIL);
                              // The number is captured by copy, because the lambda runs after the
                              // loop variable is gone.
                              w.SetDepthFunction(static_cast<COMPARE_FUNCTIONS>(function));
                          },
                          [expected](const Ogre::Pass& p) { return p.getDepthFunction() == expected; }});
    }
    return states;
}

/// Runs every state on `object` and checks it on every pass it holds.
template <class W>
void ExpectPassStates(W& object, const std::vector<Ogre::Pass*>& passes)
{
    // Counts the entries for the trace, since several of them carry the same text.
    int number = 0;
    for (const SPassState<W>& state : PassStates<W>())
    {
        SCOPED_TRACE(std::string(state.what) + " #" + std::to_string(number++));
        // One call on the object, then a check on each pass in the list. The list must hold the
        // passes the object is meant to reach; with an empty list nothing would be checked.
        state.set(object);
        for (const Ogre::Pass* pass : passes)
            EXPECT_TRUE(state.shows(*pass));
    }
}

TEST_F(MaterialWrappersTest, MaterialSettersReachEveryPassOfEveryTechnique)
{
    CMaterial& material = Filled(2, 2);
    // Collects the passes across both techniques, 2 x 2 = 4, so a setter that stopped at the first
    // technique or the first pass would fail.
    std::vector<Ogre::Pass*> passes;
    for (Ogre::Technique* technique : material.GetOgreObject()->getTechniques())
        passes.insert(passes.end(), technique->getPasses().begin(), technique->getPasses().end());
    // The type is named explicitly so that the calls go through the interface. Deduction would
    // pick the concrete class.
    ExpectPassStates<IMaterial>(material, passes);
}

TEST_F(MaterialWrappersTest, TechniqueSettersReachEveryPassOfThatTechniqueOnly)
{
    CMaterial& material = Filled(2, 2);
    ITechnique& technique = TechniqueOf(material, 0);
    // Only the passes of technique 0 are checked for the new states. Technique 1 is left as a
    // control for the lines below.
    ExpectPassStates<ITechnique>(technique, material.GetOgreObject()->getTechnique(0)->getPasses());
    // A pass of the technique that was not touched. It must still show Ogre's defaults, white
    // diffuse and less-or-equal depth, while technique 0 ended with another diffuse colour and the
    // depth function equal.
    const Ogre::Pass& other = *material.GetOgreObject()->getTechnique(1)->getPass(0);
    EXPECT_EQ(Ogre::ColourValue::White, other.getDiffuse());
    EXPECT_EQ(Ogre::CMPF_LESS_EQUAL, other.getDepthFunction());
    // The getters must report what the table left behind. It switches depth check, depth write and
    // colour write off, and no later entry switches them on again.
    EXPECT_FALSE(technique.IsDepthCheckEnabled());
    EXPECT_FALSE(technique.IsDepthWriteEnabled());
    EXPECT_TRUE(technique.HasColourWriteDisabled());
}

TEST_F(MaterialWrappersTest, NumbersThatAreNotFiniteOrInRangeAreRefusedBeforeReachingAPass)
{
    CMaterial& material = Filled(1, 1);
    ITechnique& technique = TechniqueOf(material, 0);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The first value is valid and the second is not, so the refusal must cover the whole list. If
    // 10 had been stored before NaN was met, the count at the end of the test would show it.
    const float lod[] = {10, nan};
    // Noted before the failing calls, to be compared after them.
    const std::size_t lodValues = material.GetOgreObject()->getUserLodValues().size();
    // Material and technique take turns, so both classes' checks are exercised. A null list is
    // reported as a bad pointer, bad numbers as an invalid operation. The text "1e400 " ends in a
    // space, so the value is taken, and it is then too large for a double, whose largest value is
    // about 1.8e308.
    TestSupport::ExpectFailures(
        {
            {"ambient NaN", [&] { material.SetAmbient(nan, 0, 0); }, Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CMaterial::SetAmbient"},
            {"diffuse colour inf", [&] { technique.SetDiffuse(CColourValue(0, 0, 0, inf)); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CTechnique::SetDiffuse"},
            {"shininess inf", [&] { material.SetShininess(inf); }, Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CMaterial::SetShininess"},
            {"point size 0", [&] { technique.SetPointSize(0); }, Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CTechnique::SetPointSize"},
            {"fog density -1", [&] { material.SetFog(true, FOG_EXP, CColourValue(), -1, 0, 1); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CMaterial::SetFog"},
            {"fog end NaN", [&] { technique.SetFog(true, FOG_EXP, CColourValue(), 1, 0, nan); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CTechnique::SetFog"},
            {"depth bias NaN", [&] { material.SetDepthBias(0, nan); }, Core::CCoreException::E_INVALID_OPERATION,
             nullptr,
             "TorvaneApi::CMaterial::SetDepthBias"},
            {"anisotropy -1", [&] { material.SetTextureAnisotropy(-1); }, Core::CCoreException::E_INVALID_OPERATION,
             nullptr,
             "TorvaneApi::CMaterial::SetTextureAnisotropy"},
            {"LOD value NaN", [&] { material.SetLodLevels(lod, 2); }, Core::CCoreException::E_INVALID_OPERATION,
             nullptr,
             "TorvaneApi::CMaterial::SetLodLevels"},
            {"no LOD values", [&] { material.SetLodLevels(nullptr, 2); }, Core::CCoreException::E_INVALID_POINTER,
             nullptr,
             "TorvaneApi::CMaterial::SetLodLevels"},
            {"LOD count past the bound", [&] { material.SetLodLevels(lod, 100000); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CMaterial::SetLodLevels"},
            {"LOD row beyond a double", [&] { material.SetPropertyValue("LOD_levels", "1e400 "); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CMaterial::SetPropertyValue"},
            {"LOD index of NaN", [&] { material.GetLodIndex(nan); }, Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CMaterial::GetLodIndex"},
            {"LOD index of a negative squared depth", [&] { material.GetLodIndexSquaredDepth(-4); },
             Core::CCoreException::E_INVALID_OPERATION, nullptr,
             "TorvaneApi::CMaterial::GetLodIndexSquaredDepth"},
        },
        "");
    // Both objects share this one pass, so a single look shows whether any refused call got
    // through: diffuse is still white, shininess 0 and point size 1.
    const Ogre::Pass& pass = *material.GetOgreObject()->getTechnique(0)->getPass(0);
    EXPECT_EQ(Ogre::ColourValue::White, pass.getDiffuse());
    EXPECT_EQ(0, pass.getShininess());
    EXPECT_EQ(1, pass.getPointSize());
    EXPECT_EQ(lodValues, material.GetOgreObject()->getUserLodValues().size());
}

// Follows LOD values from the API into Ogre and back as text, then as an index chosen by distance,
// and at last as the number of levels that the compiled techniques give.
TEST_F(MaterialWrappersTest, LodLevelsGoToTheMaterialInOrderAndPickTheIndexOfADistance)
{
    // Without units: the headless render system has none, and Ogre cannot
    // compile passes that need more than it has.
    CMaterial& material = Material();
    material.CreateTechnique()->CreatePass();
    material.CreateTechnique()->CreatePass();
    const float values[] = {5, 15};
    material.SetLodLevels(values, 2);
    EXPECT_EQ("5.000000 15.000000 ", material.GetPropertyValue("LOD_levels"));
    // The distance strategy: 10 lies between the levels, its square too.
    EXPECT_EQ(1, material.GetLodIndexSquaredDepth(100));
    // Ogre's distance strategy compares squares, so the levels 5 and 15 stand at 25 and 225. 400
    // lies past both and gives index 2, 100 lies between them and gives 1, and 1 lies before both
    // and gives 0.
    EXPECT_EQ(2, material.GetLodIndexSquaredDepth(400));
    EXPECT_EQ(0, material.GetLodIndexSquaredDepth(1));
    // A count of 0 empties the list and is no error, even though the pointer is a good one.
    material.SetLodLevels(values, 0);
    EXPECT_EQ("", material.GetPropertyValue("LOD_levels"));
    // Technique 0 stays at LOD index 0 and technique 1 moves to 1, which makes the two levels
    // counted below. Set on the Ogre technique before Compile(), because compiling is what sorts
    // techniques by scheme and level.
    material.GetOgreObject()->getTechnique(1)->setLodIndex(1);
    material.Compile(true);
    // The cast selects the overload that takes a scheme index. The next line must reach the same
    // count by the scheme's name.
    EXPECT_EQ(2, material.GetNumLodLevels(static_cast<unsigned short>(0)));
    EXPECT_EQ(2, material.GetNumLodLevels(Ogre::MaterialManager::DEFAULT_SCHEME_NAME));
}

// Pins object identity: however a child is reached, by creation, index, name or as best technique,
// the caller gets the same API object.
TEST_F(MaterialWrappersTest, EachTechniqueAndPassHasOneApiObjectAndFindsItsParent)
{
    CMaterial& material = Material();
    ITechnique* created = material.CreateTechnique();
    ITechnique* second = material.CreateTechnique();
    EXPECT_NE(created, second);
    EXPECT_EQ(2, material.GetNumTechniques());
    EXPECT_EQ(created, material.GetTechnique(static_cast<unsigned short>(0)));
    // Asked a second time on purpose, since a repeated lookup must give the same object and not a
    // new one.
    EXPECT_EQ(created, material.GetTechnique(static_cast<unsigned short>(0)));
    second->SetName("Second");
    EXPECT_EQ(second, material.GetTechnique(std::string("Second")));
    EXPECT_EQ(&material, created->GetParent());
    // The facade's lookup by name must return the same object that MaterialAdd() gave at the
    // start.
    EXPECT_EQ(&material, headless.facade.MaterialGet("chainprobe"));

    IPass* pass = created->CreatePass();
    IPass* next = created->CreatePass();
    EXPECT_NE(pass, next);
    EXPECT_EQ(2, created->GetNumPasses());
    EXPECT_EQ(pass, created->GetPass(static_cast<unsigned short>(0)));
    EXPECT_EQ(pass, created->GetPass(static_cast<unsigned short>(0)));
    // Named directly in Ogre, so the lookup by name has to read the Ogre pass and cannot depend on
    // a name given through the API.
    dynamic_cast<CPass&>(*next).GetOgreObject()->setName("Next");
    EXPECT_EQ(next, created->GetPass(std::string("Next")));
    // Swaps the order of the two passes. Afterwards index 0 must give `next`: an API object
    // belongs to its Ogre pass, not to a place in the list.
    EXPECT_TRUE(created->MovePass(1, 0));
    EXPECT_EQ(next, created->GetPass(static_cast<unsigned short>(0)));
    // With two passes the last index is 1, so 2 is no valid target. A bad move is answered with
    // false, unlike a bad lookup, which throws.
    EXPECT_FALSE(created->MovePass(0, 2));

    // Supported and best techniques are worked out when Ogre compiles the material, so the checks
    // below need this call first.
    material.Compile(true);
    EXPECT_EQ(2, material.GetNumSupportedTechniques());
    EXPECT_EQ(created, material.GetSupportedTechnique(0));
    EXPECT_EQ(created, material.GetBestTechnique(0));
    EXPECT_TRUE(created->IsSupported());
    EXPECT_EQ("General", created->GetResourceGroup());
}

// Lookups and removals of children that do not exist must throw and leave the material as it was.
TEST_F(MaterialWrappersTest, MissingChildrenAreCodeFiveAndChangeNothing)
{
    CMaterial& material = Filled(1, 1);
    ITechnique& technique = TechniqueOf(material, 0);
    CMaterial& empty = Material("emptyprobe");
    // Compiled without any technique, so the supported list is up to date and empty, and
    // GetBestTechnique() has nothing to return.
    empty.Compile(true);
    // The messages are compared as text, so the spelling here must match what the classes throw,
    // letter for letter.
    const char* const noTechnique = "The technique doesnt exist";
    const char* const noPass = "The pass doesnt exist";
    // The material has one technique with one pass, so index 1 is the first that is missing at
    // both levels. A null target for CopyDetailsTo() is reported as an item not found, not as a
    // bad pointer.
    TestSupport::ExpectFailures(
        {
            {"technique 1", [&] { material.GetTechnique(static_cast<unsigned short>(1)); },
             Core::CCoreException::E_ITEM_NOT_FOUND, noTechnique,
             "TorvaneApi::CMaterial::GetTechnique"},
            {"technique of no name", [&] { material.GetTechnique(std::string("none")); },
             Core::CCoreException::E_ITEM_NOT_FOUND, noTechnique,
             "TorvaneApi::CMaterial::GetTechnique"},
            {"remove technique 1", [&] { material.RemoveTechnique(1); }, Core::CCoreException::E_ITEM_NOT_FOUND,
             noTechnique,
             "TorvaneApi::CMaterial::RemoveTechnique"},
            {"supported technique 3", [&] { material.GetSupportedTechnique(3); },
             Core::CCoreException::E_ITEM_NOT_FOUND, noTechnique,
             "TorvaneApi::CMaterial::GetSupportedTechnique"},
            {"best technique of none", [&] { empty.GetBestTechnique(0); }, Core::CCoreException::E_ITEM_NOT_FOUND,
             noTechnique,
             "TorvaneApi::CMaterial::GetBestTechnique"},
            {"pass 1", [&] { technique.GetPass(static_cast<unsigned short>(1)); },
             Core::CCoreException::E_ITEM_NOT_FOUND, noPass,
             "TorvaneApi::CTechnique::GetPass"},
            {"pass of no name", [&] { technique.GetPass(std::string("none")); }, Core::CCoreException::E_ITEM_NOT_FOUND,
             noPass,
             "TorvaneApi::CTechnique::GetPass"},
            {"remove pass 1", [&] { technique.RemovePass(1); }, Core::CCoreException::E_ITEM_NOT_FOUND, noPass,
             "TorvaneApi::CTechnique::RemovePass"},
            {"copy onto nothing", [&] { material.CopyDetailsTo(nullptr); }, Core::CCoreException::E_ITEM_NOT_FOUND,
             nullptr,
             "TorvaneApi::CMaterial::CopyDetailsTo"},
        },
        "APIGraphicsInterface");
    // The failed removals must not have taken the one technique or its one pass.
    EXPECT_EQ(1, material.GetNumTechniques());
    EXPECT_EQ(1, technique.GetNumPasses());
    // Here the source index is the missing one. The answer is false again, not an exception.
    EXPECT_FALSE(technique.MovePass(1, 0));
}

/// Watches the API objects of a technique, its passes and their units.
struct SWatchedChain
{
    // A watched pointer gives null once its object is destroyed. The test can therefore ask about
    // dead API objects without touching them, which plain pointers would not allow.
    Core::CWatchedPointer<ITechnique> technique;
    std::vector<Core::CWatchedPointer<IPass>> passes;
    std::vector<Core::CWatchedPointer<ITextureUnitState>> units;

    /// Makes the API objects of the technique at `index` and of everything below it.
    SWatchedChain(CMaterial& material, unsigned short index) : technique(material.GetTechnique(index))
    {
        // Asking for each pass is what brings its API object into being when the children were
        // made by Ogre. Without this walk there would be nothing to watch.
        for (unsigned short p = 0; p < technique->GetNumPasses(); ++p)
        {
            auto& pass = dynamic_cast<CPass&>(*technique->GetPass(p));
            passes.emplace_back(&pass);
            // Takes the API object of unit 0 only, so the chain is complete for materials from
            // Filled(), where each pass has one unit.
            units.emplace_back(pass.UnitWrapperOf(pass.GetOgreObject()->getTextureUnitState(0)));
        }
    }

    /// How many of the watched API objects are still alive.
    int Alive() const
    {
        // For a technique with two passes the full count is 1 + 2 + 2 = 5.
        int alive = technique.Get() != nullptr ? 1 : 0;
        for (const auto& pass : passes)
            alive += pass.Get() != nullptr ? 1 : 0;
        for (const auto& unit : units)
            alive += unit.Get() != nullptr ? 1 : 0;
        return alive;
    }
};

// Each case removes something from a fresh 2 x 2 material and counts the API objects that survive.
// Removals through the API, by Ogre itself, by copying over the material and by removing the
// material are all covered.
TEST_F(MaterialWrappersTest, RemovalsTakeTheApiObjectsOfTheRemovedChildrenAndAllBelowThem)
{
    // Removing one pass takes its API object and its unit's, so 5 falls to 3. Removing all passes
    // leaves just the technique, so 1. A copy over the material replaces its techniques, so both
    // counts fall to 0 although the material lives on.
    const struct
    {
        const char* what;
        // The fixture is passed in as well, because some cases need the facade or a second
        // material.
        std::function<void(MaterialWrappersTest&, CMaterial&)> remove;
        int firstAlive;   ///< of the first technique's 5 API objects
        int secondAlive;  ///< of the second technique's 5
    } cases[] = {
        {"remove technique 0", [](MaterialWrappersTest&, CMaterial& m) { m.RemoveTechnique(0); }, 0, 5},
        {"remove all techniques", [](MaterialWrappersTest&, CMaterial& m) { m.RemoveAllTechniques(); }, 0, 0},
        {"remove pass 1", [](MaterialWrappersTest&, CMaterial& m) { TechniqueOf(m, 0).RemovePass(1); }, 3, 5},
        {"remove all passes", [](MaterialWrappersTest&, CMaterial& m) { TechniqueOf(m, 1).RemoveAllPasses(); }, 5,
         1},
        {"technique removed by Ogre itself",
         [](MaterialWrappersTest&, CMaterial& m) { m.GetOgreObject()->removeTechnique(1); }, 5, 0},
        {"copy of another material over it",
         [](MaterialWrappersTest& test, CMaterial& m) { test.Filled(1, 1, "sourceprobe").CopyDetailsTo(&m); }, 0, 0},
        {"material removed",
         [](MaterialWrappersTest& test, CMaterial&) { test.headless.facade.MaterialRemove("chainprobe"); }, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Made anew for each case, since the case before changed or removed its material.
        CMaterial& material = Filled(2, 2);
        // Both chains must be set up before the removal. They create the API objects whose end is
        // counted afterwards.
        SWatchedChain first(material, 0);
        SWatchedChain second(material, 1);
        // If the chains were not complete, the counts below would prove nothing, so the test stops
        // here.
        ASSERT_EQ(10, first.Alive() + second.Alive());
        // The reference `material` must not be used after this call: the last case removes the
        // material altogether.
        c.remove(*this, material);
        EXPECT_EQ(c.firstAlive, first.Alive());
        EXPECT_EQ(c.secondAlive, second.Alive());
        // Called by hand so that the next round can make a material of the same name. It also
        // removes the "sourceprobe" of the copy case.
        TearDown();
        made.clear();
        // With the material gone, the API objects that outlived the case itself must be gone too.
        EXPECT_EQ(0, first.Alive() + second.Alive());
    }
}

// Shows what a clone takes over and what it does not. The render state, the shadow setting, and
// the owner and access flags are copied, while Serializable, Component and Category start afresh.
TEST_F(MaterialWrappersTest, MaterialCloneIsANewMaterialWithItsOwnApiObjects)
{
    CMaterial& material = Filled(1, 1);
    // Fetched before cloning, so the source's API objects already exist and can be compared with
    // those of the clone.
    ITechnique* technique = material.GetTechnique(static_cast<unsigned short>(0));
    IPass* pass = technique->GetPass(static_cast<unsigned short>(0));
    material.SetReceiveShadows(false);
    material.SetDiffuse(0.5f, 0.5f, 0.5f, 1);
    material.SetPropertyValue("Serializable", "True");
    material.SetPropertyValue("Component", "True");
    material.SetPropertyValue("Category", "Walls");
    // The two flag sets get different values, so a clone that mixed them up would be noticed.
    material.SetOwnerFlags(0x5);
    material.SetAccessLevelFlags(0x30);

    // Clone() does not go through Material(), so the name has to be noted here for TearDown() to
    // remove the clone.
    made.push_back("M2");
    auto& clone = dynamic_cast<CMaterial&>(*material.Clone("M2", nullptr));
    EXPECT_EQ("M2", clone.GetName());
    // The clone must be known to the facade under its own name, not just returned to the caller.
    EXPECT_EQ(&clone, headless.facade.MaterialGet("M2"));
    EXPECT_EQ("False", clone.GetPropertyValue("Component"));
    EXPECT_EQ("False", clone.GetPropertyValue("Serializable"));
    EXPECT_EQ("", clone.GetPropertyValue("Category"));
    EXPECT_EQ(0x5u, clone.GetOwnerFlags());
    EXPECT_EQ(0x30u, clone.GetAccessLevelFlags());
    EXPECT_EQ("False", clone.GetPropertyValue("Receive_shadows"));
    EXPECT_EQ("General", clone.GetOgreObject()->getGroup());
    // The copied techniques and passes are the clone's, with API objects of their own.
    ITechnique* copiedTechnique = clone.GetTechnique(static_cast<unsigned short>(0));
    auto& copiedPass = dynamic_cast<CPass&>(*copiedTechnique->GetPass(static_cast<unsigned short>(0)));
    EXPECT_NE(technique, copiedTechnique);
    EXPECT_NE(pass, &copiedPass);
    // The copied pass object must stand for the clone's Ogre pass. If it still pointed to the
    // source's pass, changes to one material would show in the other.
    EXPECT_EQ(clone.GetOgreObject()->getTechnique(0)->getPass(0), copiedPass.GetOgreObject());
    EXPECT_EQ(Ogre::ColourValue(0.5f, 0.5f, 0.5f, 1), copiedPass.GetOgreObject()->getDiffuse());
    EXPECT_EQ(&clone, copiedTechnique->GetParent());

    // A name taken already: Ogre's refusal, as code 5.
    TestSupport::ExpectFailures(
        {{"clone under a name taken", [&] { material.Clone("M2", nullptr); }, Core::CCoreException::E_ITEM_NOT_FOUND,
          nullptr, "TorvaneApi::CMaterial::Clone"}},
        "APIGraphicsInterface");
}

// Unlike a material clone, a technique clone does not bring its passes along. It takes the new
// name and the two flag sets.
TEST_F(MaterialWrappersTest, TechniqueCloneIsANewEmptyTechniqueAtTheEndOfTheSameMaterial)
{
    CMaterial& material = Filled(1, 2);
    ITechnique& technique = TechniqueOf(material, 0);
    // Gives the source passes a state of their own, though the clone is expected to hold no pass
    // that could carry it.
    technique.SetDiffuse(0.5f, 0.5f, 0.5f, 1);
    technique.SetPropertyValue("Component", "True");
    technique.SetOwnerFlags(0x3);
    technique.SetAccessLevelFlags(0x9);

    auto* clone = dynamic_cast<ITechnique*>(technique.Clone("T2", nullptr));
    // ASSERT, because the cast gives null for another type and the lines below use the pointer.
    ASSERT_NE(nullptr, clone);
    EXPECT_EQ(2, material.GetNumTechniques());
    // The source stays at index 0, so the new technique is found at index 1, with the same API
    // object that Clone() returned.
    EXPECT_EQ(clone, material.GetTechnique(static_cast<unsigned short>(1)));
    EXPECT_EQ("T2", material.GetOgreObject()->getTechnique(1)->getName());
    // The source has two passes and the clone has none.
    EXPECT_EQ(0, clone->GetNumPasses());
    EXPECT_EQ("False", clone->GetPropertyValue("Component"));
    EXPECT_EQ(0x3u, clone->GetOwnerFlags());
    EXPECT_EQ(0x9u, clone->GetAccessLevelFlags());
    EXPECT_EQ(&material, clone->GetParent());
}

// Copies a material with two techniques over one with none. Content and shadow setting change, but
// the target keeps its identity.
TEST_F(MaterialWrappersTest, CopyDetailsKeepsTheTargetsNameAndLeavesItUsable)
{
    CMaterial& source = Filled(2, 1, "sourceprobe");
    source.SetReceiveShadows(false);
    CMaterial& target = Material("targetprobe");
    source.CopyDetailsTo(&target);
    EXPECT_EQ("targetprobe", target.GetName());
    EXPECT_EQ(2, target.GetNumTechniques());
    EXPECT_FALSE(target.GetReceiveShadows());
    ITechnique* technique = target.GetTechnique(static_cast<unsigned short>(0));
    // The copied technique must name the target as its parent, not the material it was copied
    // from.
    EXPECT_EQ(&target, technique->GetParent());
    EXPECT_NE(source.GetTechnique(static_cast<unsigned short>(0)), technique);
    // Copying a material onto itself must keep its techniques. A copy that cleared the target
    // first would clear its own source here, and the count below would be 0.
    source.CopyDetailsTo(&source);
    EXPECT_EQ(2, source.GetNumTechniques());
}

TEST_F(MaterialWrappersTest, ResourceOperationsAndParametersReachTheMaterial)
{
    CMaterial& material = Material();
    material.CreateTechnique()->CreatePass();   // no unit: loading compiles
    // The parent of a material is the facade, just as the parent of a technique is its material.
    EXPECT_EQ(&headless.facade, material.GetParent());
    material.Load();
    EXPECT_TRUE(material.IsLoaded());
    EXPECT_EQ("True", material.GetPropertyValue("Loaded"));
    // Loading the material must show on its techniques too, through their own API objects.
    EXPECT_TRUE(material.GetTechnique(static_cast<unsigned short>(0))->IsLoaded());
    material.Unload();
    EXPECT_FALSE(material.IsLoaded());
    // An unknown parameter gives false when written and empty text when read. Unknown property
    // rows throw instead.
    EXPECT_FALSE(material.SetParameter("no_such_parameter", "1"));
    EXPECT_EQ("", material.GetParameter("no_such_parameter"));
    EXPECT_EQ(material.GetOgreObject()->getSize(), material.GetSize());
}

/// Walks the material by index down to every unit, twice: each step must
/// give the child's own API object (the one its link gives) standing for the
/// Ogre child now at that place.
void ExpectWalkMatchesOgre(CMaterial& material)
{
    // Taken from the material, because the static Of() lookups below need the facade as well as
    // the Ogre object.
    const FacadeRef& facade = material.GetFacadeRef();
    Ogre::Material& ogre = *material.GetOgreObject();
    // The first round may still have to create API objects or renew links after a change. The
    // second round finds them in place and must give the same answers.
    for (int round = 0; round < 2; ++round)
        for (unsigned short t = 0; t < ogre.getNumTechniques(); ++t)
        {
            // The loops run over Ogre's own lists, so the expected child comes from Ogre and the
            // API has to agree with it at each index.
            Ogre::Technique* technique = ogre.getTechnique(t);
            auto& techniqueApi = dynamic_cast<CTechnique&>(*material.GetTechnique(t));
            // ASSERT leaves this helper at the first mismatch, since the steps below would go on
            // from a wrong object. The calling test itself continues with its next case.
            ASSERT_EQ(technique, techniqueApi.GetOgreObject()) << "technique " << t;
            ASSERT_EQ(&techniqueApi, CTechnique::Of(technique, facade)) << "technique " << t;
            for (unsigned short p = 0; p < technique->getNumPasses(); ++p)
            {
                Ogre::Pass* pass = technique->getPass(p);
                auto& passApi = dynamic_cast<CPass&>(*techniqueApi.GetPass(p));
                ASSERT_EQ(pass, passApi.GetOgreObject()) << "technique " << t << " pass " << p;
                ASSERT_EQ(&passApi, CPass::Of(pass, facade)) << "technique " << t << " pass " << p;
                for (unsigned short u = 0; u < pass->getNumTextureUnitStates(); ++u)
                {
                    auto& unitApi = dynamic_cast<CTextureUnitState&>(*passApi.GetTextureUnitState(u));
                    ASSERT_EQ(pass->getTextureUnitState(u), unitApi.GetOgreObject()) << "unit " << u;
                    // The lookup by index and the lookup by Ogre unit must meet in one API object.
                    // A pass without units simply skips this loop.
                    ASSERT_EQ(&unitApi, passApi.UnitWrapperOf(pass->getTextureUnitState(u))) << "unit " << u;
                }
            }
        }
}

// Walks the material once, changes its children, then walks it again. An index lookup that still
// answered from before the change would give an object for the wrong child, or one already
// destroyed.
TEST_F(MaterialWrappersTest, WalksByIndexFollowEveryChangeToTheChildren)
{
    typedef std::function<CMaterial&(MaterialWrappersTest&, CMaterial&)> Change;
    /// Fills a technique made by Ogre with `passes` passes of one unit each.
    const auto fill = [](Ogre::Technique& technique, unsigned passes) {
        // Works on the Ogre technique directly, so the API is not told about the new passes by its
        // own methods.
        for (unsigned p = 0; p < passes; ++p)
            technique.createPass()->createTextureUnitState();
    };
    const struct
    {
        const char* what;
        Change change;   ///< returns the material to walk after it
    } cases[] = {
        {"technique 0 removed through the API", [](MaterialWrappersTest&, CMaterial& m) -> CMaterial& {
             m.RemoveTechnique(0);
             return m;
         }},
        {"technique 0 removed by Ogre", [](MaterialWrappersTest&, CMaterial& m) -> CMaterial& {
             m.GetOgreObject()->removeTechnique(0);
             return m;
         }},
        // The new techniques may well take the removed ones' addresses.
        {"techniques rebuilt by Ogre", [fill](MaterialWrappersTest&, CMaterial& m) -> CMaterial& {
             // The walk before this case left a link for each of these techniques. If a new
             // technique lands on an old address, comparing addresses alone would hand out the API
             // object of a removed one. The pass counts change as well, from 2 and 2 to 1 and 3.
             m.GetOgreObject()->removeAllTechniques();
             fill(*m.GetOgreObject()->createTechnique(), 1);
             fill(*m.GetOgreObject()->createTechnique(), 3);
             return m;
         }},
        {"techniques removed in reverse order, walked between, then made again",
         [](MaterialWrappersTest&, CMaterial& m) -> CMaterial& {
             // Counts down from the number of techniques and removes t - 1: first index 1, then 0.
             // Stopping at t = 0 keeps the unsigned index from wrapping.
             for (unsigned short t = m.GetNumTechniques(); t > 0; --t)
             {
                 m.RemoveTechnique(static_cast<unsigned short>(t - 1));
                 ExpectWalkMatchesOgre(m);
             }
             // The material has become empty by now, so this child is made at a place whose link
             // was used before.
             m.CreateTechnique()->CreatePass()->CreateTextureUnitState();
             return m;
         }},
        {"technique removed in the middle of a walk", [](MaterialWrappersTest&, CMaterial& m) -> CMaterial& {
             // Goes down to pass 1 of the first technique and no further, so the removal comes
             // with the walk half done. `first` must not be used after that.
             ITechnique* first = m.GetTechnique(static_cast<unsigned short>(0));
             first->GetPass(static_cast<unsigned short>(1));
             m.RemoveTechnique(0);
             // After the removal, index 0 means the former technique 1. Its pass 1 must be found,
             // not the pass reached through the removed technique.
             m.GetTechnique(static_cast<unsigned short>(0))->GetPass(static_cast<unsigned short>(1));
             return m;
         }},
        {"technique and pass renamed", [](MaterialWrappersTest&, CMaterial& m) -> CMaterial& {
             // One rename goes through the API and one through Ogre. Links go by child and place,
             // so new names must not disturb them.
             TechniqueOf(m, 0).SetName("Renamed");
             m.GetOgreObject()->getTechnique(1)->getPass(0)->setName("Renamed");
             return m;
         }},
        {"pass 0 removed through the API", [](MaterialWrappersTest&, CMaterial& m) -> CMaterial& {
             TechniqueOf(m, 0).RemovePass(0);
             return m;
         }},
        // Ogre keeps the removed pass (and its API object) until the next frame.
        {"pass 0 removed by Ogre", [](MaterialWrappersTest&, CMaterial& m) -> CMaterial& {
             m.GetOgreObject()->getTechnique(0)->removePass(0);
             return m;
         }},
        {"passes rebuilt by Ogre and the graveyard emptied", [fill](MaterialWrappersTest&, CMaterial& m) -> CMaterial& {
             // Refers to the Ogre technique itself, which stays while its passes are replaced: two
             // go and three come.
             Ogre::Technique& technique = *m.GetOgreObject()->getTechnique(1);
             technique.removeAllPasses();
             // Destroys the removed passes now instead of at the next frame, so the new passes
             // made below can receive their addresses.
             Ogre::Pass::processPendingPassUpdates();
             fill(technique, 3);
             return m;
         }},
        {"passes moved through the API", [](MaterialWrappersTest&, CMaterial& m) -> CMaterial& {
             TechniqueOf(m, 0).MovePass(1, 0);
             return m;
         }},
        // As the splatting materials put a new pass in front.
        {"pass made and moved to the front by Ogre", [](MaterialWrappersTest&, CMaterial& m) -> CMaterial& {
             Ogre::Technique& technique = *m.GetOgreObject()->getTechnique(1);
             // A new pass is added at the end, here at index 2. Moving it to 0 shifts the two old
             // passes up by one, so each kept place in this technique is out of date. The new pass
             // has no unit.
             Ogre::Pass* front = technique.createPass();
             technique.movePass(front->getIndex(), 0);
             return m;
         }},
        {"units removed and made again through the API", [](MaterialWrappersTest&, CMaterial& m) -> CMaterial& {
             // The pass goes from one unit to two, then one, none and two again. Index 0 thus
             // stands for different units over time, and the walk must find the last ones made.
             IPass* pass = TechniqueOf(m, 0).GetPass(static_cast<unsigned short>(0));
             pass->CreateTextureUnitState();
             pass->RemoveTextureUnitState(0);
             pass->RemoveAllTextureUnitStates();
             pass->CreateTextureUnitState();
             pass->CreateTextureUnitState();
             return m;
         }},
        {"copy of another material over it", [](MaterialWrappersTest& test, CMaterial& m) -> CMaterial& {
             // Replaces 2 techniques of 2 passes by 3 techniques of 1 pass, so the index ranges
             // change at both levels.
             test.Filled(3, 1, "sourceprobe").CopyDetailsTo(&m);
             return m;
         }},
        // Without units: Ogre cannot compile them without a render system.
        {"material loaded and reloaded", [](MaterialWrappersTest&, CMaterial& m) -> CMaterial& {
             // Empties each pass through the API before loading, because loading compiles the
             // material.
             for (unsigned short t = 0; t < m.GetNumTechniques(); ++t)
                 for (unsigned short p = 0; p < TechniqueOf(m, t).GetNumPasses(); ++p)
                     TechniqueOf(m, t).GetPass(p)->RemoveAllTextureUnitStates();
             m.Load();
             m.Reload();
             return m;
         }},
        {"material removed and made again", [](MaterialWrappersTest& test, CMaterial&) -> CMaterial& {
             // The material passed in is destroyed here, which is why the changes return the
             // material to walk. The new one has the same name but 1 technique of 2 passes.
             test.headless.facade.MaterialRemove("chainprobe");
             return test.Filled(1, 2);
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CMaterial& material = Filled(2, 2);
        // This first walk creates the API objects and their links. Without it the change would
        // meet a material with nothing kept, and out-of-date links could not show.
        ExpectWalkMatchesOgre(material);
        // Walks the returned material and not `material`, which the last case has removed.
        ExpectWalkMatchesOgre(c.change(*this, material));
        // Clears away the materials of this case, so that the next one can use the same names.
        TearDown();
        made.clear();
    }
}

/// A child API object as the kept links see it: its token only.
struct SLinkedChild
{
    const CChildToken& ChildToken() const { return token; }
    // Left open to the test, so that it can end the token while the object itself still exists.
    CChildToken token;
};

// Tests the link container by itself, with plain integers as children, so no Ogre objects are
// needed. Find() must match the place, the child's address and a living API object all at once.
TEST_F(MaterialWrappersTest, KeptLinksAnswerOnlyForTheirChildWhileItsApiObjectLives)
{
    // Only the addresses of these integers count. Their values play no part.
    const int children[3] = {};
    CChildLinks<int, SLinkedChild> links;
    // Held by a pointer so that the test can destroy it halfway. The links get the bare address
    // and do not own the object.
    auto first = std::make_unique<SLinkedChild>();
    SLinkedChild second;
    // Nothing has been kept yet, so even place 0 lies outside, and the answer is null and not an
    // error.
    EXPECT_EQ(nullptr, links.Find(0, &children[0]));
    links.Keep(0, &children[0], first.get());
    // Skips place 1 on purpose, which leaves a gap between two kept links. The lookup of place 1
    // below must find that gap empty.
    links.Keep(2, &children[2], &second);
    EXPECT_EQ(first.get(), links.Find(0, &children[0]));
    EXPECT_EQ(&second, links.Find(2, &children[2]));
    // Another child at the place, a place never kept, one past the end.
    EXPECT_EQ(nullptr, links.Find(0, &children[1]));
    EXPECT_EQ(nullptr, links.Find(1, &children[1]));
    EXPECT_EQ(nullptr, links.Find(3, &children[2]));
    // The API object gone (or going), the same child at the same place
    // finds nothing: its address may be a new child's by then.
    second.token.End();
    // `second` is still a living variable here. Ending its token is enough to make the link
    // silent, which covers an object that is partly through its destruction.
    EXPECT_EQ(nullptr, links.Find(2, &children[2]));
    first.reset();
    // Here the object is destroyed without an explicit End(), so the loss of the token with its
    // owner must have the same effect.
    EXPECT_EQ(nullptr, links.Find(0, &children[0]));
    SLinkedChild replacement;
    // A dead link does not block its place: the same child can be linked again to a new API
    // object.
    links.Keep(0, &children[0], &replacement);
    EXPECT_EQ(&replacement, links.Find(0, &children[0]));
}

}
