// Scene settings from a scene file or a script that the renderer cannot
// take: each is refused naming its row or operation, and nothing changes.

#include "tests/support/HeadlessFacade.h"
#include "tests/support/ThrownException.h"

#include <Core/CoreException.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace
{

using TorvaneApi::CColourValue;
using TestSupport::Thrown;

// Prefix of the source function a refusal must report. The row test appends collection and row, so
// "Fog" and "Density" give "TorvaneApi::CGraphicsAPIInterface::Fog::Density"; the operation tests
// append just the operation's name.
const std::string kSettingsFacade = "TorvaneApi::CGraphicsAPIInterface::";

// Gtest builds a new fixture, and with it a new headless facade, for each test, so the scene
// defaults asserted at the end of a test cannot have been changed by another one.
class SceneValueGuardTest : public ::testing::Test
{
protected:
    // Reads Ogre's scene manager directly. Asserts made through it see what the renderer holds,
    // not the texts the facade keeps for its rows.
    Ogre::SceneManager& Scene() { return *headless.ogre.Scene(); }
    TorvaneApi::CGraphicsAPIInterface& Facade() { return headless.facade; }

    TestSupport::CHeadlessFacade headless;
};

// Each row is checked in two ways: the exception must carry the right code and place, and the
// stored text must be the one from before the call. The asserts after the loop then look at Ogre
// itself, since a row could keep its old text and still have passed the value on.
TEST_F(SceneValueGuardTest, BadRowTextsAreRefusedAndKeepTheOldText)
{
    // The texts cover negative numbers, values that are not finite, numbers past a range and words
    // that are no number. Some sizes would look harmless once cut to 16 bits: 65536 would become 0
    // and 70000 would become 4464, so the check has to come before any narrowing.
    const struct
    {
        const char* collection;
        const char* row;
        const char* text;
    } cases[] = {
        {"Fog", "Density", "-0.5"},
        {"Fog", "Density", "nan"},
        {"Fog", "Linear_start", "inf"},
        {"Fog", "Linear_end", "1e39"},   // past the largest float
        {"Shadows", "Texture_count", "1000000"},
        {"Shadows", "Texture_count", "17"},
        {"Shadows", "Texture_count", "-1"},
        {"Shadows", "Texture_size", "65536"},
        {"Shadows", "Texture_size", "70000"},
        {"Shadows", "Texture_size", "-512"},
        {"Shadows", "Far_distance", "-1"},
        {"Shadows", "Far_distance", "nan"},
        {"Shadows", "Extrusion_distance", "-inf"},
        {"Shadows", "Texture_fade_start", "1.5"},
        {"Shadows", "Texture_fade_end", "-0.1"},
        {"Shadows", "Texture_clear_colour", "red"},
        {"Shadows", "Texture_clear_colour", "4294967296"},   // past 32 bits
        {"Shadows", "Light_offset", "nan"},
        {"Shadows", "Optimal_adjust_factor", "-1"},
        {"Shadows", "Buffer_size", "1e12"},
        {"Shadows", "Buffer_size", "-3"},
        {"Sky_box", "Distance", "0"},
        {"Sky_box", "Distance", "inf"},
        {"Octree", "Cell_size", "nan"},
        {"Octree", "Depth", "1000000000"},
    };
    for (const auto& c : cases)
    {
        Core::CPropertiesCollection* collection = Facade().GetCollection(c.collection);
        // Kept as a string of its own and read before the call, so the last assert of the pass
        // compares with the old text and not with whatever the property holds by then.
        const std::string before = collection->GetProperty(c.row)->GetValue();
        const Core::CCoreException e = Thrown([&] { Facade().SetPropertyValue(c.row, c.text, collection); });
        EXPECT_EQ(e.GetErrorCode(), Core::E_INVALID_OPERATION) << c.row << " " << c.text;
        // The place names both collection and row, because a scene file sets many rows through the
        // same call and the operation alone would not tell which one was wrong.
        EXPECT_EQ(e.GetSourceFunction(), kSettingsFacade + c.collection + "::" + c.row) << c.text;
        EXPECT_EQ(collection->GetProperty(c.row)->GetValue(), before) << c.row << " " << c.text;
    }
    // Nothing reached the renderer.
    EXPECT_EQ(Scene().getShadowTextureConfigList().size(), 1u);
    // 51200 is the size a new Ogre scene manager starts with. Had "1e12" or "-3" been converted
    // and handed on, this number would differ.
    EXPECT_EQ(Scene().getShadowIndexBufferSize(), 51200u);
    // Linear_start was given "inf". The assert asks for a finite start rather than a certain
    // number, so it does not depend on Ogre's default.
    EXPECT_TRUE(std::isfinite(Scene().getFogStart()));
}

// The counterpart of the refusals: it keeps the guards from becoming too strict for files that
// already exist. The text must read back exactly as written, so "1024" stays "1024" and is not
// reformatted.
TEST_F(SceneValueGuardTest, TheSampleAndEdgeTextsAreTaken)
{
    // Ranges differ by row. Zero is taken for Far_distance but refused for the sky box Distance,
    // and Linear_start may be negative while Far_distance may not. The clear colour takes both
    // 4294967295 and -1, which are the same 32 bits, all set; 4294967296 no longer fits and is
    // refused in the test above.
    const struct
    {
        const char* collection;
        const char* row;
        const char* text;
    } cases[] = {
        // What the sample scene and old files write ("" reads 0).
        {"Fog", "Density", "0.000000"}, {"Fog", "Linear_end", ""},          {"Shadows", "Far_distance", "0.000000"},
        {"Shadows", "Extrusion_distance", "10000.000000"},                    {"Shadows", "Texture_size", "1024"},
        {"Shadows", "Texture_size", ""},  {"Shadows", "Texture_fade_start", ""}, {"Shadows", "Light_offset", ""},
        {"Shadows", "Buffer_size", "51200"}, {"Shadows", "Optimal_adjust_factor", ""}, {"Sky_box", "Distance", "1000"},
        {"Octree", "Depth", ""},
        // The ends of the ranges.
        {"Shadows", "Texture_size", "16384"}, {"Shadows", "Texture_fade_end", "1"}, {"Octree", "Depth", "16"},
        {"Fog", "Linear_start", "-100"},
        {"Shadows", "Texture_clear_colour", ""}, {"Shadows", "Texture_clear_colour", "4294967295"},
        {"Shadows", "Texture_clear_colour", "-1"},
    };
    for (const auto& c : cases)
    {
        Core::CPropertiesCollection* collection = Facade().GetCollection(c.collection);
        // The rows go to one facade in turn, and Texture_size comes up again further down the
        // table. The text therefore has to be read back in the same pass, before a later row
        // replaces it.
        EXPECT_NO_THROW(Facade().SetPropertyValue(c.row, c.text, collection)) << c.row << " " << c.text;
        EXPECT_EQ(collection->GetProperty(c.row)->GetValue(), c.text) << c.row;
    }
}

// The same guards reached by direct calls, where the value arrives as a number and not as text.
// The reported place is then the operation, without a collection or row.
TEST_F(SceneValueGuardTest, BadOperationArgumentsAreRefusedNamingTheOperation)
{
    TorvaneApi::CGraphicsAPIInterface& f = Facade();
    const float nan = std::nanf("");
    const TorvaneMath::CQuaternion identity;
    // The calls are wrapped in functions so that building the table runs none of them; they run
    // one by one in the loop, where the exception is caught. The lambdas capture by reference, so
    // the locals above must stay alive as long as the table is used. Two size values show why the
    // check must precede a conversion: 65536 + 256 cut to 16 bits is 256, an ordinary size, and
    // 0.5 cut to a whole number is 0.
    const struct
    {
        const char* operation;
        std::function<void()> call;
    } cases[] = {
        {"ShadowsSetTextureCount", [&] { f.ShadowsSetTextureCount(17); }},
        {"ShadowsSetTextureCount", [&] { f.ShadowsSetTextureCount(65535); }},
        {"ShadowSetTextureSettings", [&] { f.ShadowSetTextureSettings(512, 17, TorvaneApi::PIXEL_FORMAT(0)); }},
        {"ShadowSetTextureSettings", [&] { f.ShadowSetTextureSettings(0, 1, TorvaneApi::PIXEL_FORMAT(0)); }},
        {"ShadowSetTextureSettings", [&] { f.ShadowSetTextureSettings(20000, 1, TorvaneApi::PIXEL_FORMAT(0)); }},
        {"ShadowSetTextureSettings", [&] { f.ShadowSetTextureSettings(-1, 1, TorvaneApi::PIXEL_FORMAT(0)); }},
        {"ShadowsSetTextureCountPerLightType", [&] { f.ShadowsSetTextureCountPerLightType(0, 17); }},
        {"ShadowsSetTextureSize", [&] { f.ShadowsSetTextureSize(0, 65536.0f + 256.0f); }},
        {"ShadowsSetTextureSize", [&] { f.ShadowsSetTextureSize(0, 0.5f); }},
        {"ShadowsSetTextureSize", [&] { f.ShadowsSetTextureSize(0, nan); }},
        {"ShadowsSetFarDistance", [&] { f.ShadowsSetFarDistance(-1.0f); }},
        {"ShadowsSetDirectionalLightExtrusionDistance", [&] { f.ShadowsSetDirectionalLightExtrusionDistance(nan); }},
        {"ShadowsSetTextureFadeStart", [&] { f.ShadowsSetTextureFadeStart(2.0f); }},
        {"ShadowsSetTextureFadeEnd", [&] { f.ShadowsSetTextureFadeEnd(nan); }},
        {"ShadowsSetDirLightTextureOffset", [&] { f.ShadowsSetDirLightTextureOffset(-0.5f); }},
        {"AmbientLightSet", [&] { CColourValue c(nan, 0, 0); f.AmbientLightSet(c); }},
        {"ShadowsSetColour", [&] { CColourValue c(0, 0, 0, HUGE_VALF); f.ShadowsSetColour(c); }},
        {"FogSet", [&] { f.FogSet(TorvaneApi::FOG_MODE(1), CColourValue(), -1.0f, 0, 1); }},
        {"FogSet", [&] { f.FogSet(TorvaneApi::FOG_MODE(3), CColourValue(), 0.1f, nan, 1); }},
        {"FogSet", [&] { f.FogSet(TorvaneApi::FOG_MODE(3), CColourValue(nan, 0, 0), 0.1f, 0, 1); }},
        {"SkyBoxSet", [&] { f.SkyBoxSet(true, "Sky/Box", 0.0f, true, identity); }},
        {"SkyBoxSet", [&] { f.SkyBoxSet(true, "Sky/Box", 100.0f, true, TorvaneMath::CQuaternion(0, 0, 0, 0)); }},
        {"SkyDomeSet", [&] { f.SkyDomeSet(true, "Sky/Box", 10, 8, nan, true, identity, 16, 16, -1); }},
        {"SkyDomeSet", [&] { f.SkyDomeSet(true, "Sky/Box", 10, 8, 500, true, identity, 0, 16, -1); }},
        {"SkyDomeSet", [&] { f.SkyDomeSet(true, "Sky/Box", 10, 8, 500, true, identity, 16, 100000, -1); }},
        {"SkyDomeSet", [&] { f.SkyDomeSet(true, "Sky/Box", 10, 8, 500, true, identity, 16, 16, 17); }},
    };
    // A copy, not a reference: a reference would follow a change in the scene manager and the
    // comparison at the end could not fail.
    const Ogre::ShadowTextureConfigList configs = Scene().getShadowTextureConfigList();
    for (const auto& c : cases)
    {
        const Core::CCoreException e = Thrown(c.call);
        EXPECT_EQ(e.GetErrorCode(), Core::E_INVALID_OPERATION) << c.operation;
        EXPECT_EQ(e.GetSourceFunction(), kSettingsFacade + c.operation);
    }
    // A light type the renderer has no slot for, or a count below zero, is
    // no item of the scene.
    for (const auto& args : {std::make_pair(3, 1), std::make_pair(-1, 1), std::make_pair(0, -1)})
    {
        // The pairs hold int, so the count is narrowed to the short the operation takes; 1 and -1
        // both fit.
        const Core::CCoreException e =
            Thrown([&] { f.ShadowsSetTextureCountPerLightType(args.first, static_cast<short>(args.second)); });
        // The code differs from the table's. For light type 0 a count of 17 is an invalid
        // operation, while a count of -1 is an item not found, so callers can tell a value past
        // the limit from one that names nothing.
        EXPECT_EQ(e.GetErrorCode(), Core::E_ITEM_NOT_FOUND) << args.first << " " << args.second;
        EXPECT_EQ(e.GetSourceFunction(), kSettingsFacade + "ShadowsSetTextureCountPerLightType");
    }
    EXPECT_EQ(Scene().getShadowTextureConfigList(), configs);
    EXPECT_EQ(Scene().getShadowTextureCountPerLightType(Ogre::Light::LT_POINT), 1u);
    // Ogre's default shadow colour. The refused call passed black with an infinite alpha, so a
    // partly applied colour would show here.
    EXPECT_EQ(Scene().getShadowColour(), Ogre::ColourValue(0.25f, 0.25f, 0.25f));
    EXPECT_EQ(Scene().getFogMode(), Ogre::FOG_NONE);
    // The refused sky calls pass true as their first argument. An operation that switched the sky
    // on before checking its distance or rotation would leave it enabled.
    EXPECT_FALSE(Scene().isSkyBoxEnabled());
    EXPECT_FALSE(Scene().isSkyDomeEnabled());
}

}

namespace
{

// The test sets up no effect and no surface before the calls, and the short names passed are not
// created here. Getting the invalid operation code thus shows that the numbers are checked before
// the effect or the named objects are looked for.
TEST_F(SceneValueGuardTest, BadEffectArgumentsAreRefusedBeforeAnyEffectIsReached)
{
    TorvaneApi::CGraphicsAPIInterface& f = Facade();
    const float nan = std::nanf("");
    // Ordinary vectors for the arguments that are not under test, so that a row is refused for its
    // one bad value.
    const TorvaneMath::CVector3 one(1, 1, 1), up(0, 1, 0);
    // Bad numbers sit in different places: a plain argument, a texture size inside a vector, or
    // one component of a direction or scale. The size 16385 is one past the 16384 that the
    // Texture_size row takes, and 32767 is the largest value a 16-bit short can hold.
    const struct
    {
        const char* operation;
        std::function<void()> call;
    } cases[] = {
        {"HdrSetKey", [&] { f.HdrSetKey(nan); }},
        {"HdrSetAdaptationScale", [&] { f.HdrSetAdaptationScale(HUGE_VALF); }},
        {"HdrSetGlareStrength", [&] { f.HdrSetGlareStrength(nan); }},
        {"HdrSetStarStrength", [&] { f.HdrSetStarStrength(-HUGE_VALF); }},
        {"HdrSetStarPasses", [&] { f.HdrSetStarPasses(17); }},
        {"HdrSetGlarePasses", [&] { f.HdrSetGlarePasses(32767); }},
        {"DepthOfFieldMoveFocus", [&] { f.DepthOfFieldMoveFocus(nan); }},
        {"DepthOfFieldChangeAperture", [&] { f.DepthOfFieldChangeAperture(HUGE_VALF); }},
        {"CameraSurfaceAdd",
         [&] { f.CameraSurfaceAdd("s", "n", "c", true, up, up, one, "m", one, {16385, 16, 0}, 1, one, false); }},
        {"CameraSurfaceAdd",
         [&] { f.CameraSurfaceAdd("s", "n", "c", true, up, up, one, "m", one, {0, 16, 0}, 1, one, false); }},
        {"CameraSurfaceAdd",
         [&] { f.CameraSurfaceAdd("s", "n", "c", true, up, {nan, 1, 0}, one, "m", one, {16, 16, 0}, 1, one, false); }},
        {"FresnelSurfaceAdd", [&] { f.FresnelSurfaceAdd("s", "n", "m", {256, 1e9f, 0}, one, 1, up, up); }},
        {"FresnelSurfaceAdd", [&] { f.FresnelSurfaceAdd("s", "n", "m", {256, 256, 0}, {nan, 1, 1}, 1, up, up); }},
    };
    for (const auto& c : cases)
    {
        const Core::CCoreException e = Thrown(c.call);
        EXPECT_EQ(e.GetErrorCode(), Core::E_INVALID_OPERATION) << c.operation;
        EXPECT_EQ(e.GetSourceFunction(), kSettingsFacade + c.operation);
    }
}

}
