// The light's API object on a headless scene manager: its property table,
// what it leaves alone on lights it finds, its shadow camera setup chosen by
// name, and its zone operations outside the zone scene manager.

#include "tests/support/HeadlessOgre.h"
#include "tests/support/RefusedRows.h"
#include "tests/support/ThrownException.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/Light.h"
#include "graphics/objects/SceneObjects.h"

#include <Core/CoreException.h>

#include <OGRE/Ogre.h>
#include <OGRE/OgreShadowCameraSetupLiSPSM.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace
{

using TorvaneApi::CLight;

// Exercises a light's API object against the Ogre light it wraps, writing through one side and
// reading through the other. Lights are made directly in the scene and then linked to the facade,
// as for lights the facade finds and did not create. Properties are reached by name or index,
// within a named collection or at the top level, and their values travel as text. Further tests
// cover shadow setups, cloning, and calls that must fail without changing the light.
class LightTest : public ::testing::Test
{
protected:
    // The facade is built from the manager, so the manager must be declared before it. The scene
    // is handed over only in the body, once all members exist.
    LightTest() : facade(&manager, manager.GetRenderCriticalSection())
    {
        manager.SetDefaultSceneManager(ogre.Scene());
    }

    Ogre::SceneManager& Scene() { return *ogre.Scene(); }

    /// The API object of a light the scene made by itself.
    CLight* Wrap(Ogre::Light* light) { return Prismane::LinkedObject<CLight>(light, facade.GetFacadeRef()); }

    /// A light of that type, made straight through Ogre, and its API object.
    CLight* MakeLight(const std::string& name, Ogre::Light::LightTypes type)
    {
        Ogre::Light* light = Scene().createLight(name);
        light->setType(type);
        return Wrap(light);
    }

    TestSupport::CHeadlessOgre ogre;
    Prismane::CGraphicApplicationManager manager;
    TorvaneApi::CGraphicsAPIInterface facade;
};

TEST_F(LightTest, AWrapperMadeForAnExistingLightKeepsItsAttenuation)
{
    Ogre::Light* light = Scene().createLight("Torch");
    // Four different values, so that a swapped or overwritten one would show; each has an exact
    // binary form and can be compared for equality.
    light->setAttenuation(50, 0.5f, 0.25f, 0.125f);
    CLight* api = Wrap(light);

    EXPECT_EQ(50.0f, light->getAttenuationRange());
    EXPECT_EQ(0.5f, light->getAttenuationConstant());
    EXPECT_EQ(0.25f, light->getAttenuationLinear());
    EXPECT_EQ(0.125f, light->getAttenuationQuadric());
    EXPECT_EQ(0.25f, api->GetAttenuationLiniar());
}

// Each row writes a text and reads the same property back; the two differ where a write is ignored
// or the value is reformatted. Most numbers come back padded to ten characters with five decimals,
// so "25" reads as two spaces and 25.00000, while the shadow distance comes back unpadded with
// six.
TEST_F(LightTest, PropertiesByNameReadAndWriteTheLight)
{
    const struct
    {
        const char* collection;   // null: the light's top level
        const char* name;
        const char* written;
        // The exact text expected, leading spaces included. "Attached" and "Parent_node" keep
        // describing a light without a node, whatever was written to them.
        const char* read;
    } cases[] = {
        {nullptr, "Type", "Directional", "Directional"},
        {nullptr, "Type", "spot", "Point"},   // texts are exact; others give a point light
        {nullptr, "Name", "Other", "Lamp"},   // read-only: writes are ignored
        {nullptr, "Rendering_distance", "100", " 100.00000"},
        {nullptr, "LightMask", "7", "7"},
        {nullptr, "Diffuse_colour", "255", "255"},
        {nullptr, "Specular_colour", "65280", "65280"},
        {nullptr, "Attached", "True", "False"},
        {nullptr, "Visible", "False", "False"},
        {nullptr, "Parent_node", "Holder", ""},
        {nullptr, "Power", "2", "   2.00000"},
        {"Attenuation", "Range", "25", "  25.00000"},
        {"Attenuation", "Quadric", "0.5", "   0.50000"},
        {"Position", "Y", "-2.5", "  -2.50000"},
        {"Spotlight_range", "Inner_angle", "20", "  20.00000"},   // degrees (Ogre starts at 30)
        {"Spotlight_range", "Falloff", "2", "   2.00000"},
        {"Shadows", "Shadow_far_distance", "500", "500.000000"},
        {"Shadows", "Shadow_camera_setup", "Cascade", "Cascade"},   // unknown: only remembered
    };
    for (const auto& c : cases)
    {
        // Each row starts from a new spotlight: the cone rows need that type, and the "spot" row
        // could not show its change to a point light if it began as one.
        CLight* light = MakeLight("Lamp", Ogre::Light::LT_SPOTLIGHT);
        Core::CPropertiesCollection* collection = c.collection ? light->GetCollection(c.collection) : nullptr;
        light->SetPropertyValue(c.name, c.written, collection);
        EXPECT_EQ(c.read, light->GetPropertyValue(c.name, collection)) << c.name;
        // Frees the name, since a scene manager refuses a second light called "Lamp".
        Scene().destroyLight("Lamp");
    }

    // "Range" exists only inside "Attenuation"; without a collection the lookup stays at the top
    // level and must fail.
    const Core::CCoreException missing =
        TestSupport::Thrown([&] { MakeLight("Lamp", Ogre::Light::LT_POINT)->SetPropertyValue("Range", "1"); });
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, missing.GetErrorCode());
    EXPECT_EQ("TorvaneApi::CLight::SetPropertyValue", missing.GetSourceFunction());
}

// Checks the Ogre light itself, which the table above cannot do because it reads back through the
// same API object.
TEST_F(LightTest, ValuesWrittenByNameReachOgre)
{
    CLight* light = MakeLight("Lamp", Ogre::Light::LT_SPOTLIGHT);
    Ogre::Light& ogreLight = *light->GetOgreObject();
    ogreLight.setAttenuation(10, 1, 0, 0);

    // The colour is one packed integer with red in the lowest byte: 255 gives full red, and 65280,
    // which is 255 times 256, gives full green.
    light->SetPropertyValue("Diffuse_colour", "255");
    EXPECT_EQ(Ogre::ColourValue(1, 0, 0, 1), ogreLight.getDiffuseColour());
    light->SetPropertyValue("Linear", "0.25", light->GetCollection("Attenuation"));
    // The order is range, constant, linear, quadric. Ogre sets all four together, so writing one
    // by name has to pass the current values of the others along.
    EXPECT_EQ(Ogre::Vector4f(10, 1, 0.25f, 0), ogreLight.getAttenuation()) << "the other three are kept";
    light->SetPropertyValue("Outer_angle", "60", light->GetCollection("Spotlight_range"));
    // Ogre keeps the angle in radians, so 60 degrees comes back with a small rounding error.
    EXPECT_NEAR(60.0f, ogreLight.getSpotlightOuterAngle().valueDegrees(), 1e-4f);
    light->SetPropertyValue("Z", "4", light->GetCollection("Position"));
    EXPECT_EQ(4.0f, light->GetPosition().z);

    light->SetPropertyValue("Shadow_far_distance", "500", light->GetCollection("Shadows"));
    EXPECT_EQ(500.0f, ogreLight.getShadowFarDistance());
    light->SetPropertyValue("Shadow_far_distance", "0", light->GetCollection("Shadows"));
    EXPECT_EQ(Scene().getShadowFarDistance(), ogreLight.getShadowFarDistance()) << "0 goes back to the scene's";

    // Attaching happens purely in Ogre, so the two reads below show that these properties follow
    // the light's current node and not a stored copy.
    Scene().getRootSceneNode()->createChildSceneNode("Holder")->attachObject(&ogreLight);
    EXPECT_EQ("Holder", light->GetPropertyValue("Parent_node"));
    EXPECT_EQ("True", light->GetPropertyValue("Attached"));
}

// Writing "Cast_shadows" by name also sets the diffuse alpha to 0 or 1, and writing a colour by
// name keeps that alpha. Code that changes either property must keep the pair in step.
TEST_F(LightTest, CastShadowsIsMirroredInTheDiffuseAlpha)
{
    CLight* light = MakeLight("Lamp", Ogre::Light::LT_POINT);
    Core::CPropertiesCollection* shadows = light->GetCollection("Shadows");
    Ogre::Light& ogreLight = *light->GetOgreObject();

    light->SetPropertyValue("Cast_shadows", "False", shadows);
    EXPECT_FALSE(ogreLight.getCastShadows());
    EXPECT_EQ(0.0f, ogreLight.getDiffuseColour().a);
    // The packed number carries only the new green; the alpha stays at the 0 left by the shadow
    // flag.
    light->SetPropertyValue("Diffuse_colour", "65280");
    EXPECT_EQ(Ogre::ColourValue(0, 1, 0, 0), ogreLight.getDiffuseColour()) << "a new colour keeps the flag";
    light->SetPropertyValue("Cast_shadows", "True", shadows);
    EXPECT_EQ(Ogre::ColourValue(0, 1, 0, 1), ogreLight.getDiffuseColour());

    // The operations leave the alpha to the caller.
    light->SetCastShadows(false);
    // The alpha is still 1 from the earlier "True", although shadows have just been turned off:
    // only the write by name updates both.
    EXPECT_EQ(1.0f, ogreLight.getDiffuseColour().a);
    light->SetDiffuseColour(TorvaneApi::CColourValue(0.5f, 0.5f, 0.5f, 0.25f));
    EXPECT_EQ(0.25f, light->GetDiffuseColour().a);
}

// A write by name to a cone property is dropped without an error when the light is no spotlight.
// The overload taking an index makes no such check, so index 0, the inner angle, changes even on a
// point light.
TEST_F(LightTest, TheConeChangesByNameOnlyOnASpotlightButByIndexOnAnyLight)
{
    CLight* point = MakeLight("Bulb", Ogre::Light::LT_POINT);
    Core::CPropertiesCollection* cone = point->GetCollection("Spotlight_range");
    // Saved from Ogre beforehand, so the test does not depend on the default cone angle.
    const Ogre::Radian before = point->GetOgreObject()->getSpotlightInnerAngle();

    point->SetPropertyValue("Inner_angle", "20", cone);
    EXPECT_EQ(before, point->GetOgreObject()->getSpotlightInnerAngle());
    point->SetPropertyValue(0, "20", cone);
    EXPECT_NEAR(20.0f, point->GetOgreObject()->getSpotlightInnerAngle().valueDegrees(), 1e-4f);

    CLight* spot = MakeLight("Spot", Ogre::Light::LT_SPOTLIGHT);
    spot->SetPropertyValue("Falloff", "3", spot->GetCollection("Spotlight_range"));
    EXPECT_EQ(3.0f, spot->GetSpotlightFalloff());
}

TEST_F(LightTest, TypesOutsideTheThreeKnownOnesAreIgnored)
{
    CLight* light = MakeLight("Lamp", Ogre::Light::LT_SPOTLIGHT);
    // The value 5 matches none of the three types, so the light stays a spotlight; it neither
    // throws nor falls back to a point light, as an unknown text does.
    light->SetType(TorvaneApi::LIGHT_TYPES(5));
    EXPECT_EQ(TorvaneApi::GLT_SPOTLIGHT, light->GetType());
    light->SetType(TorvaneApi::GLT_DIRECTIONAL);
    EXPECT_EQ(Ogre::Light::LT_DIRECTIONAL, light->GetOgreObject()->getType());
    EXPECT_EQ(TorvaneApi::GLT_DIRECTIONAL, light->GetType());
}

// The name written to "Shadow_camera_setup" decides which setup object the light holds. The other
// shadow values are remembered by the API object and reach Ogre only when a setup of the matching
// kind is present.
TEST_F(LightTest, TheShadowCameraSetupIsChosenByName)
{
    CLight* light = MakeLight("Lamp", Ogre::Light::LT_DIRECTIONAL);
    Core::CPropertiesCollection* shadows = light->GetCollection("Shadows");
    Ogre::Light& ogreLight = *light->GetOgreObject();
    // Asks the light anew on each use, because every change of name may replace the setup object.
    const auto custom = [&] { return ogreLight.getCustomShadowCameraSetup().get(); };

    // Without a setup of their kind, the setup values are only kept.
    light->SetPropertyValue("Agressive_focus_region", "True", shadows);
    EXPECT_EQ("True", light->GetPropertyValue("Agressive_focus_region", shadows));

    light->SetPropertyValue("Shadow_camera_setup", "LISPSM", shadows);
    // A plain pointer into a setup owned by the light; it must not be used after the next change
    // of setup below.
    auto* lispsm = dynamic_cast<Ogre::LiSPSMShadowCameraSetup*>(custom());
    ASSERT_NE(nullptr, lispsm);
    light->SetPropertyValue("Optimal_adjust_factor", "0.5", shadows);
    light->SetPropertyValue("Agressive_focus_region", "False", shadows);
    EXPECT_EQ(0.5f, lispsm->getOptimalAdjustFactor());
    EXPECT_FALSE(lispsm->getUseAggressiveFocusRegion());
    EXPECT_EQ("0.500000", light->GetPropertyValue("Optimal_adjust_factor", shadows));
    EXPECT_EQ("LISPSM", light->GetPropertyValue("Shadow_camera_setup", shadows));

    light->SetPropertyValue("Shadow_camera_setup", "Uniform focused", shadows);
    EXPECT_NE(nullptr, dynamic_cast<Ogre::FocusedShadowCameraSetup*>(custom()));
    // Needed beside the check above: Ogre's LiSPSM setup derives from the focused one, so a
    // leftover LiSPSM setup would pass the first cast too.
    EXPECT_EQ(nullptr, dynamic_cast<Ogre::LiSPSMShadowCameraSetup*>(custom()));

    light->SetPropertyValue("Shadow_camera_setup", "Default", shadows);
    // With no custom setup, Ogre uses the scene manager's shadow camera setup for this light.
    EXPECT_EQ(nullptr, custom());
    EXPECT_EQ("Default", light->GetPropertyValue("Shadow_camera_setup", shadows));
}

// The fixture's scene is not a zone scene, so every row must be refused. Several rows pass a null
// zone, which requires the scene manager to be checked before the zone is used.
TEST_F(LightTest, ZoneOperationsNeedTheZoneSceneManager)
{
    CLight* light = MakeLight("Lamp", Ogre::Light::LT_POINT);
    const struct
    {
        const char* operation;
        std::function<void()> call;
    } cases[] = {
        {"ClearAffectedZones", [&] { light->ClearAffectedZones(); }},
        {"AddZoneToAffectedZonesList", [&] { light->AddZoneToAffectedZonesList(nullptr); }},
        {"AffectsZone", [&] { light->AffectsZone(nullptr); }},
        {"AffectsVisibleZone", [&] { light->AffectsVisibleZone(); }},
        {"SetAffectsVisibleZone", [&] { light->SetAffectsVisibleZone(true); }},
        {"UpdateZones", [&] { light->UpdateZones(nullptr, 1); }},
        {"RemoveZoneFromAffectedZonesList", [&] { light->RemoveZoneFromAffectedZonesList(nullptr); }},
    };
    for (const auto& c : cases)
    {
        const Core::CCoreException thrown = TestSupport::Thrown(c.call);
        EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION, thrown.GetErrorCode()) << c.operation;
        EXPECT_EQ(std::string("TorvaneApi::CLight::") + c.operation, thrown.GetSourceFunction());
    }
}

// The clone takes over the remembered shadow value, even though no setup exists to hold it, but
// not the "Component" flag, which stays with the original.
TEST_F(LightTest, ACloneIsANewLightOfTheFacadeWithoutAComponent)
{
    CLight* original = MakeLight("Lamp", Ogre::Light::LT_POINT);
    original->SetPropertyValue("Component", "True");
    original->SetPropertyValue("Agressive_focus_region", "True", original->GetCollection("Shadows"));

    Core::CBase* clone = original->Clone("Lamp2", nullptr);
    ASSERT_NE(nullptr, clone);
    EXPECT_TRUE(Scene().hasLight("Lamp2"));
    EXPECT_EQ(Core::BOT_LIGHT, clone->GetObjectType());
    EXPECT_EQ("False", clone->GetPropertyValue("Component"));
    EXPECT_EQ("True", original->GetPropertyValue("Component"));
    EXPECT_EQ("True", clone->GetPropertyValue("Agressive_focus_region", clone->GetCollection("Shadows")));
}

// Covers both ways in: texts written to properties and numbers passed to operations. NaN,
// infinities, negative distances and angles beyond 180 degrees are refused, and so is "1e39",
// which is finite as a double but exceeds the largest float, about 3.4e38.
TEST_F(LightTest, NumbersALightCannotTakeAreRefusedAndChangeNothing)
{
    CLight* light = MakeLight("Guarded", Ogre::Light::LT_SPOTLIGHT);
    TestSupport::ExpectRowsRefused(*light, "TorvaneApi::CLight",
                                   {{nullptr, "Rendering_distance", "-1"},
                                    {nullptr, "Power", "inf"},
                                    {"Attenuation", "Range", "-1"},
                                    {"Attenuation", "Constant", "nan"},
                                    {"Attenuation", "Quadric", "1e39"},
                                    {"Position", "X", "nan"},
                                    {"Direction", "Y", "-inf"},
                                    {"Spotlight_range", "Inner_angle", "-1"},
                                    {"Spotlight_range", "Outer_angle", "181"},
                                    {"Spotlight_range", "Falloff", "nan"},
                                    {"Shadows", "Shadow_far_distance", "nan"},
                                    {"Shadows", "Optimal_adjust_factor", "inf"}});

    // NaN makes ordinary range comparisons false, so a simple check for "less than zero" would let
    // it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        const char* operation;
        std::function<void()> call;
    } calls[] = {
        {"SetAttenuation", [&] { light->SetAttenuation(-1, 1, 0, 0); }},
        {"SetDiffuseColour", [&] { light->SetDiffuseColour(TorvaneApi::CColourValue(nan, 0, 0, 1)); }},
        {"SetSpotlightRange",
         [&] { light->SetSpotlightRange(TorvaneMath::CRadian(nan), TorvaneMath::CRadian(1), 1); }},
        {"SetPowerScale", [&] { light->SetPowerScale(nan); }},
        {"SetPosition", [&] { light->SetPosition(TorvaneMath::CVector3(0, nan, 0)); }},
        {"SetDirection", [&] { light->SetDirection(TorvaneMath::CVector3(0, 0, nan)); }},
    };
    for (const auto& c : calls)
    {
        const Core::CCoreException failure = TestSupport::Thrown(c.call);
        EXPECT_EQ(Core::E_INVALID_OPERATION, failure.GetErrorCode()) << c.operation;
        EXPECT_EQ(std::string("TorvaneApi::CLight::") + c.operation, failure.GetSourceFunction());
    }
    // Looks at Ogre's own values at the end, as one NaN stored there would spread into whatever is
    // computed from it.
    EXPECT_TRUE(std::isfinite(light->GetOgreObject()->getDiffuseColour().r));
    EXPECT_TRUE(std::isfinite(light->GetOgreObject()->getSpotlightInnerAngle().valueRadians()));
    // Would be -1 if the refused SetAttenuation call or the "Range" row had been stored before the
    // check.
    EXPECT_GE(light->GetOgreObject()->getAttenuationRange(), 0.0f);
}

}
