// The facade's scene settings and its scene property table on a headless
// scene manager: what needs no render system.

#include "tests/support/HeadlessOgre.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/facade/GraphicsAPIInterface.h"

#include <Core/CoreException.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace
{

using TorvaneApi::CColourValue;

// Tests change a setting through the facade, either by a direct setter or as text in the property
// table, and then read the Ogre scene manager, or the other way round. A text that is set stays in
// its property and is also applied to the renderer where that is possible. Reading prefers the
// renderer's value for many rows and falls back to the kept text for others, so several tests
// store a text that differs from the renderer's value to see which one answers.
class SceneSettingsTest : public ::testing::Test
{
protected:
    // The facade gets the manager's address and its critical section, so the manager has to be
    // built first. The scene must be set before a test makes its first call.
    SceneSettingsTest() : facade(&manager, manager.GetRenderCriticalSection())
    {
        manager.SetDefaultSceneManager(ogre.Scene());
    }

    Ogre::SceneManager& Scene() { return *ogre.Scene(); }
    // Tests pass the collection along with a row's name, and null for rows that stand outside a
    // collection, such as Bounding_boxes.
    Core::CPropertiesCollection* Collection(const char* name) { return facade.GetCollection(name); }

    // The order of these three matters: the facade uses the manager, and the manager uses the Ogre
    // scene. Destruction runs the other way, so none of them outlives what it depends on.
    TestSupport::CHeadlessOgre ogre;
    Prismane::CGraphicApplicationManager manager;
    TorvaneApi::CGraphicsAPIInterface facade;
};

TEST_F(SceneSettingsTest, AmbientLightKeepsColourAndReadsOpaque)
{
    // The alpha of 0.5 comes back as 1. The other parts are multiples of a quarter, which floats
    // hold exactly, so comparing for equality is sound.
    CColourValue half(0.25f, 0.5f, 0.75f, 0.5f);
    facade.AmbientLightSet(half);
    EXPECT_EQ(facade.AmbientLightGet(), CColourValue(0.25f, 0.5f, 0.75f, 1.0f));
}

TEST_F(SceneSettingsTest, OutOfRangeValuesAreIgnoredOrFallBack)
{
    facade.ShadowsSetTechnique(TorvaneApi::SHADOW_TECHNIQUE(33));
    EXPECT_EQ(facade.ShadowsGetTechnique(), 33);
    // An unknown technique is ignored: 33 stays in place.
    facade.ShadowsSetTechnique(TorvaneApi::SHADOW_TECHNIQUE(5));
    EXPECT_EQ(facade.ShadowsGetTechnique(), 33);

    // A real mode comes first, so that the fallback shows. Unlike the shadow technique, an unknown
    // fog mode does not keep the old value but switches the fog off.
    facade.FogSet(TorvaneApi::FOG_MODE(3), CColourValue(), 0.1f, 10, 20);
    facade.FogSet(TorvaneApi::FOG_MODE(7), CColourValue(), 0.1f, 10, 20);
    EXPECT_EQ(Scene().getFogMode(), Ogre::FOG_NONE);
    EXPECT_EQ(facade.FogGetMode(), 0);
}

// Sizes past the largest texture are refused (SceneValueGuardTest), not
// wrapped into sixteen bits.
TEST_F(SceneSettingsTest, ShadowTextureSizeTakesTheWholePart)
{
    const struct
    {
        float size;
        unsigned short expected;
    } cases[] = {{511.9f, 511}, {16384.0f, 16384}, {1.0f, 1}};
    // The fraction is cut off, not rounded: 511.9 gives 511. The one size is used for both width
    // and height.
    for (const auto& c : cases)
    {
        facade.ShadowsSetTextureSize(0, c.size);
        const Ogre::ShadowTextureConfigList& configs = Scene().getShadowTextureConfigList();
        // Stops the test before the first entry of an empty list is read.
        ASSERT_FALSE(configs.empty());
        EXPECT_EQ(configs[0].width, c.expected) << c.size;
        EXPECT_EQ(configs[0].height, c.expected) << c.size;
    }
}

TEST_F(SceneSettingsTest, SelfShadowReadsAsRealOneOrZero)
{
    facade.ShadowsSetTextureSelfShadow(true);
    // The setter takes a boolean, but the getter answers with a number.
    EXPECT_EQ(facade.ShadowsGetTextureSelfShadow(), 1.0f);
    facade.ShadowsSetTextureSelfShadow(false);
    EXPECT_EQ(facade.ShadowsGetTextureSelfShadow(), 0.0f);
}

TEST_F(SceneSettingsTest, SkyPropertiesASceneFileAddsAreReadFromTheRenderer)
{
    // A scene file adds these as linked properties of the sky collections.
    const struct
    {
        const char* collection;
        const char* name;
    } added[] = {{"Sky_box", "Enabled"}, {"Sky_plane", "X_segment"}, {"Sky_dome", "Y_segments_keep"}};
    for (const auto& a : added)
    {
        Core::CCoreProperty* property = Collection(a.collection)->AddProperty(a.name);
        // Linked makes a read go to the renderer. The text stored next is no possible value of
        // these rows, so it shows when the kept text answered instead.
        property->SetLinked(true);
        property->SetValue("stored");
    }
    // Whether the sky box is on can be read before any sky is made, so the stored text is passed
    // over at once.
    EXPECT_EQ("False", facade.GetPropertyValue("Enabled", Collection("Sky_box")));
    ogre.MakeMaterial("Sky/Box");
    facade.SkyBoxSet(true, "Sky/Box", 750.0f, true, TorvaneMath::CQuaternion());
    EXPECT_EQ("True", facade.GetPropertyValue("Enabled", Collection("Sky_box")));
    // Ogre leaves a sky's values unset until that sky is made: the stored
    // text answers until then, the renderer's values after.
    EXPECT_EQ("stored", facade.GetPropertyValue("X_segment", Collection("Sky_plane")));
    EXPECT_EQ("stored", facade.GetPropertyValue("Y_segments_keep", Collection("Sky_dome")));
    EXPECT_EQ("", facade.GetPropertyValue("Curvature", Collection("Sky_dome")));
    // Made on the scene itself, past the facade, so the values read next can come from nowhere but
    // the renderer. The curvature is 12, and the last argument, 8, is the number of segments kept.
    Scene().setSkyDome(true, "Sky/Box", 12, 6, 900, true, Ogre::Quaternion::IDENTITY, 16, 16, 8);
    EXPECT_EQ("8", facade.GetPropertyValue("Y_segments_keep", Collection("Sky_dome")));
    // A real number is written with six decimals, a whole number such as the 8 above without any.
    EXPECT_EQ("12.000000", facade.GetPropertyValue("Curvature", Collection("Sky_dome")));
    // Making the dome sets nothing for the plane, which goes on answering with its stored text.
    EXPECT_EQ("stored", facade.GetPropertyValue("X_segment", Collection("Sky_plane")));

    // Not linked, or in another collection: the stored text.
    Core::CCoreProperty* plain = Collection("Fog")->AddProperty("Enabled");
    plain->SetValue("stored");
    EXPECT_EQ("stored", facade.GetPropertyValue("Enabled", Collection("Fog")));
}

TEST_F(SceneSettingsTest, SkyBoxWithoutSkyMeshesIsSetAndReturns)
{
    // The material has to exist before the sky box refers to it.
    ogre.MakeMaterial("Sky/Box");
    facade.SkyBoxSet(true, "Sky/Box", 750.0f, true, TorvaneMath::CQuaternion());
    EXPECT_TRUE(Scene().isSkyBoxEnabled());
    EXPECT_EQ(Scene().getSkyBoxGenParameters().skyBoxDistance, 750.0f);
    facade.SkyBoxSet(false, "", 750.0f, true, TorvaneMath::CQuaternion());
    EXPECT_FALSE(Scene().isSkyBoxEnabled());
}

// ---- the scene property table -------------------------------------------------

TEST_F(SceneSettingsTest, ChangingOneFogPropertyAppliesAllFiveKeptTexts)
{
    // The rows are set one by one, and a change to one applies the five texts together. This is
    // why the fog set directly on the scene is fully overwritten when Linear_end changes, and not
    // just in its end distance.
    Core::CPropertiesCollection* fog = Collection("Fog");
    facade.SetPropertyValue("Mode", "Linear", fog);
    // The colour is a decimal number with red in its lowest byte: 255 is full red with no green or
    // blue.
    facade.SetPropertyValue("Colour", "255", fog);   // red
    facade.SetPropertyValue("Density", "0.25", fog);
    facade.SetPropertyValue("Linear_start", "10", fog);
    // Something else moves the fog meanwhile; the next change restores the kept texts.
    Scene().setFog(Ogre::FOG_EXP, Ogre::ColourValue::Blue, 0.9f, 1, 2);
    facade.SetPropertyValue("Linear_end", "90", fog);

    EXPECT_EQ(Scene().getFogMode(), Ogre::FOG_LINEAR);
    EXPECT_EQ(Scene().getFogColour(), Ogre::ColourValue::Red);
    EXPECT_FLOAT_EQ(Scene().getFogDensity(), 0.25f);
    EXPECT_FLOAT_EQ(Scene().getFogStart(), 10.0f);
    EXPECT_FLOAT_EQ(Scene().getFogEnd(), 90.0f);
    EXPECT_EQ(facade.GetPropertyValue("Mode", fog), "Linear");
    // The density was stored as 0.25 but comes back with six decimals, so the answer was written
    // anew from the renderer's number.
    EXPECT_EQ(facade.GetPropertyValue("Density", fog), "0.250000");
}

TEST_F(SceneSettingsTest, OctreeRowsOnAnotherSceneManagerOnlyKeepTheirText)
{
    Core::CPropertiesCollection* octree = Collection("Octree");
    // The depth is checked all the same: a whole number.
    for (const auto& row : {std::make_pair("Debug", "True"), std::make_pair("Cell_size", "True"),
                            std::make_pair("Depth", "3")})
    {
        facade.SetPropertyValue(row.first, row.second, octree);
        EXPECT_EQ(facade.GetPropertyValue(row.first, octree), "") << row.first;
        // The text is read from the property itself, past the facade: it must be kept even though
        // this scene manager has no such option to apply it to.
        EXPECT_EQ(octree->GetProperty(row.first)->GetValue(), row.second) << row.first;
    }
}

TEST_F(SceneSettingsTest, BooleansAreTrueOnlyForTheExactText)
{
    const struct
    {
        const char* text;
        bool expected;
    } cases[] = {{"True", true}, {"true", false}, {"1", false}, {"False", false}};
    // The order helps here: after True has switched the boxes on, the text true has to switch them
    // off again, which merely ignoring it would not do.
    for (const auto& c : cases)
    {
        facade.SetPropertyValue("Bounding_boxes", c.text, nullptr);
        EXPECT_EQ(Scene().getShowBoundingBoxes(), c.expected) << c.text;
        EXPECT_EQ(facade.GetPropertyValue("Bounding_boxes", nullptr), c.expected ? "True" : "False") << c.text;
    }
}

TEST_F(SceneSettingsTest, UnknownPropertyIsCodeFiveNamingTheFacade)
{
    // The rows cover a name that does not exist, a name that exists but not in the given
    // collection, and an index beyond the table.
    const struct
    {
        const char* function;
        std::function<void()> call;
    } cases[] = {
        {"TorvaneApi::CGraphicsAPIInterface::SetPropertyValue", [&] { facade.SetPropertyValue("Nope", "1", nullptr); }},
        {"TorvaneApi::CGraphicsAPIInterface::GetPropertyValue", [&] { facade.GetPropertyValue("Nope", nullptr); }},
        {"TorvaneApi::CGraphicsAPIInterface::SetPropertyValue",
         [&] { facade.SetPropertyValue("Ambient_light_colour", "1", Collection("Fog")); }},
        {"TorvaneApi::CGraphicsAPIInterface::GetPropertyValue", [&] { facade.GetPropertyValue(99, nullptr); }},
    };
    for (const auto& c : cases)
        try
        {
            c.call();
            // Reached when the call returns normally. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "no exception for " << c.function;
        }
        catch (const Core::CCoreException& e)
        {
            EXPECT_EQ(e.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
            EXPECT_EQ(e.GetSourceFunction(), c.function);
            EXPECT_EQ(e.GetSourceFile(), "APIGraphicsInterface");
        }
}

TEST_F(SceneSettingsTest, AmbientColourTextRoundTrips)
{
    // 16777215 is 255 in each of the three colour bytes, which is white.
    facade.SetPropertyValue("Ambient_light_colour", "16777215", nullptr);
    EXPECT_EQ(Scene().getAmbientLight(), Ogre::ColourValue::White);
    EXPECT_EQ(facade.GetPropertyValue("Ambient_light_colour", nullptr), "16777215");
}

/// A generic scene manager that shows the shadow materials in use.
class CShadowScene : public Ogre::DefaultSceneManager
{
public:
    // Constructed directly and not through Ogre's root, so it belongs to the test that declares
    // it.
    CShadowScene() : Ogre::DefaultSceneManager("SceneSettingsTest/Shadows") {}
    // The passes sit in a protected part of the scene manager, which is why a derived class is
    // needed to read them.
    const Ogre::Pass* CasterPass() const { return mShadowRenderer.mShadowTextureCustomCasterPass; }
    const Ogre::Pass* ReceiverPass() const { return mShadowRenderer.mShadowTextureCustomReceiverPass; }
};

TEST_F(SceneSettingsTest, EmptyCasterKeepsTheMaterialAndEmptyReceiverClearsIt)
{
    const Ogre::MaterialPtr caster = ogre.MakeMaterial("Shadow/Caster");
    const Ogre::MaterialPtr receiver = ogre.MakeMaterial("Shadow/Receiver");
    CShadowScene scene;
    // The facade follows the manager's default scene, so the settings below reach this scene and
    // not the fixture's.
    manager.SetDefaultSceneManager(&scene);
    Core::CPropertiesCollection* shadows = Collection("Shadows");
    facade.SetPropertyValue("Caster_material", "Shadow/Caster", shadows);
    facade.SetPropertyValue("Receiver_material", "Shadow/Receiver", shadows);
    // Of the material given by name, the scene uses the first pass of the first technique.
    EXPECT_EQ(scene.CasterPass(), caster->getTechnique(0)->getPass(0));
    EXPECT_EQ(scene.ReceiverPass(), receiver->getTechnique(0)->getPass(0));

    facade.SetPropertyValue("Caster_material", "", shadows);
    facade.SetPropertyValue("Receiver_material", "", shadows);
    // Clearing the text leaves the caster in use, while the receiver is reset to none. The
    // caster's row therefore reads as empty although its material is still active.
    EXPECT_EQ(scene.CasterPass(), caster->getTechnique(0)->getPass(0));
    EXPECT_EQ(scene.ReceiverPass(), nullptr);
    EXPECT_EQ(facade.GetPropertyValue("Caster_material", shadows), "");
    // The local scene is destroyed when the test ends, before the fixture. Putting the first scene
    // back keeps the manager from pointing at a dead one.
    manager.SetDefaultSceneManager(ogre.Scene());
}

TEST_F(SceneSettingsTest, PrepareForShadowVolumesReadsTheKeptText)
{
    Core::CPropertiesCollection* shadows = Collection("Shadows");
    facade.SetPropertyValue("Prepare_for_shadow_volumes", "True", shadows);
    EXPECT_TRUE(Ogre::MeshManager::getSingleton().getPrepareAllMeshesForShadowVolumes());
    // Switches the flag off behind the facade's back, so a True in the next check can come from
    // the kept text alone. It also leaves the mesh manager's flag off at the end.
    Ogre::MeshManager::getSingleton().setPrepareAllMeshesForShadowVolumes(false);
    EXPECT_EQ(facade.GetPropertyValue("Prepare_for_shadow_volumes", shadows), "True");
}

}
