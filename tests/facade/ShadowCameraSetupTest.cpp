// Shadow camera setups: each kind installed for the scene or for one light,
// their API objects living exactly as long as Ogre keeps the setup, their
// adjustments, and the scene properties that choose and adjust them.

#include "tests/support/HeadlessOgre.h"
#include "tests/support/ReleaseProbe.h"
#include "tests/support/ThrownException.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/Light.h"
#include "graphics/objects/Plane.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/ShadowCameraSetup.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <cmath>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{

using TorvaneMath::CVector3;

/// Which Ogre kind a setup is, most derived first (PSSM is a kind of
/// LiSPSM, LiSPSM a kind of focused).
std::string KindOf(Ogre::ShadowCameraSetup* setup)
{
    // A dynamic_cast also succeeds for a base class, so the order decides the answer: with the
    // focused test first, a PSSM setup would be reported as "focused".
    if (dynamic_cast<Ogre::PSSMShadowCameraSetup*>(setup))
        return "PSSM";
    if (dynamic_cast<Ogre::LiSPSMShadowCameraSetup*>(setup))
        return "LiSPSM";
    if (dynamic_cast<Ogre::FocusedShadowCameraSetup*>(setup))
        return "focused";
    if (dynamic_cast<Ogre::PlaneOptimalShadowCameraSetup*>(setup))
        return "plane optimal";
    if (dynamic_cast<Ogre::DefaultShadowCameraSetup*>(setup))
        return "uniform";
    // A null setup ends here too, because a dynamic_cast of null gives null. A test then fails on
    // the compared text instead of crashing.
    return "other";
}

/// The API object an Ogre setup is linked to, or null.
Core::IBaseApiInterface* LinkOf(const Ogre::ShadowCameraSetupPtr& setup)
{
    // A cast across to a class Ogre knows nothing of. It succeeds when the concrete setup derives
    // from both Ogre's class and the link, and gives null for a setup that Ogre made itself.
    auto* link = dynamic_cast<CTorvaneAPIInterface*>(setup.get());
    // Null has two causes: the setup carries no link at all, or its link has been emptied. Tests
    // that must tell them apart do the cast themselves.
    return link ? link->GetInterface() : nullptr;
}

/// Install operations by the kind of setup they make.
typedef std::vector<std::pair<std::string, std::function<Core::IBaseApiInterface*()>>> Forms;

// Builds the scene, the manager and the facade, and offers the install operations as tables so
// that a test can run the same checks over the five kinds. Most checks compare the API object a
// facade call returns with the link inside the setup that Ogre then holds.
class ShadowCameraSetupTest : public ::testing::Test
{
protected:
    ShadowCameraSetupTest() : facade(&manager, manager.GetRenderCriticalSection())
    {
        // Gives the manager the scene to work on before a test body runs; the scene-wide
        // operations are checked against this same scene.
        manager.SetDefaultSceneManager(ogre.Scene());
    }

    Ogre::SceneManager& Scene() { return *ogre.Scene(); }
    // Returns a reference on purpose. A returned copy would itself count as an owner, and the
    // use_count of 1 that the tests expect would read 2.
    const Ogre::ShadowCameraSetupPtr& SceneSetup() { return Scene().getShadowCameraSetup(); }
    TorvaneApi::ILight* AddLight(const std::string& name)
    {
        // The light is created in Ogre directly and its API object obtained afterwards, so the
        // tests do not depend on the facade's own way of adding lights.
        return Prismane::LinkedObject<TorvaneApi::CLight>(Scene().createLight(name), facade.GetFacadeRef());
    }
    static Ogre::Light& OgreLight(TorvaneApi::ILight* light)
    {
        // The reference form of dynamic_cast throws std::bad_cast for an object of another class,
        // so a wrong light stops the test here rather than giving a null to dereference.
        return *dynamic_cast<TorvaneApi::CLight&>(*light).GetOgreObject();
    }
    Core::CPropertiesCollection* Shadows() { return facade.GetCollection("Shadows"); }

    /// The five scene-wide operations, by the kind they make.
    Forms SceneForms(TorvaneApi::IPlane* plane)
    {
        // The operations return different interface types; std::function converts them to the
        // common base pointer. The plane is captured by value, because the lambdas outlive this
        // call and a reference to the parameter would dangle.
        return {{"uniform", [this] { return facade.ShadowCameraSetupSetUniform(); }},
                {"focused", [this] { return facade.ShadowCameraSetupSetUniformFocused(); }},
                {"plane optimal", [this, plane] { return facade.ShadowCameraSetupSetPlaneOptimal(plane); }},
                {"LiSPSM", [this] { return facade.ShadowCameraSetupSetLISPSM(); }},
                {"PSSM", [this] { return facade.ShadowCameraSetupSetPSSM(); }}};
    }
    /// The five operations for one light, by the kind they make.
    Forms LightForms(TorvaneApi::ILight* light, TorvaneApi::IPlane* plane)
    {
        // Light and plane are captured by value for the same reason as in SceneForms. The pointers
        // must still be valid when a form is run, not just when the table is built.
        return {{"uniform", [this, light] { return facade.ShadowCameraSetupSetUniformForLight(light); }},
                {"focused", [this, light] { return facade.ShadowCameraSetupSetUniformFocusedForLight(light); }},
                {"plane optimal",
                 [this, light, plane] { return facade.ShadowCameraSetupSetPlaneOptimalForLight(light, plane); }},
                {"LiSPSM", [this, light] { return facade.ShadowCameraSetupSetLISPSMForLight(light); }},
                {"PSSM", [this, light] { return facade.ShadowCameraSetupSetPSSMForLight(light); }}};
    }

    // Members are built in this order and destroyed in reverse. The facade is constructed from the
    // manager and must go before it, and the Ogre scene has to outlast both.
    TestSupport::CHeadlessOgre ogre;
    Prismane::CGraphicApplicationManager manager;
    TorvaneApi::CGraphicsAPIInterface facade;
};

// A form is installed over the one before it, so the test also covers replacing a setup by another
// kind.
TEST_F(ShadowCameraSetupTest, EachKindIsInstalledForTheSceneAndLinkedToWhatIsReturned)
{
    TorvaneApi::IPlane* ground = facade.PlaneAdd(CVector3(0, 1, 0), 0.0f);
    for (const auto& form : SceneForms(ground))
    {
        // The returned pointer belongs to the setup just installed. The next form's install drops
        // that setup, so it must not be used beyond this pass.
        Core::IBaseApiInterface* api = form.second();
        EXPECT_EQ(KindOf(SceneSetup().get()), form.first);
        EXPECT_EQ(LinkOf(SceneSetup()), api) << form.first;
        // The scene manager holds the only reference: the facade keeps none.
        EXPECT_EQ(SceneSetup().use_count(), 1) << form.first;
    }
}

// Same checks as for the scene, read from the light's custom setup, and in addition the scene's
// own setup must not move.
TEST_F(ShadowCameraSetupTest, EachKindForALightLeavesTheSceneSetupAlone)
{
    TorvaneApi::ILight* light = AddLight("Sun");
    TorvaneApi::IPlane* ground = facade.PlaneAdd(CVector3(0, 1, 0), 0.0f);
    // A copy this time: it keeps the first scene setup alive, so a new setup cannot turn up at the
    // same address and pass the comparison by chance.
    const Ogre::ShadowCameraSetupPtr sceneSetup = SceneSetup();
    for (const auto& form : LightForms(light, ground))
    {
        Core::IBaseApiInterface* api = form.second();
        // A reference, so that reading the setup does not raise the use_count checked below. It
        // stays good for this pass; the next install changes what it refers to.
        const Ogre::ShadowCameraSetupPtr& own = OgreLight(light).getCustomShadowCameraSetup();
        EXPECT_EQ(KindOf(own.get()), form.first);
        EXPECT_EQ(LinkOf(own), api) << form.first;
        EXPECT_EQ(own.use_count(), 1) << form.first;
        EXPECT_EQ(SceneSetup(), sceneSetup) << form.first;
    }
}

// Shows ownership by counting releases: the setup's link holds a probe while Ogre drops the setup,
// and the probe must have been released once, neither left behind nor released twice.
TEST_F(ShadowCameraSetupTest, TheApiObjectGoesWithOgresSetup)
{
    TorvaneApi::ILight* light = AddLight("Sun");
    TorvaneApi::IPlane* ground = facade.PlaneAdd();
    // Takes three steps as functions: install a setup, fetch the installed one, and make Ogre let
    // go of it. Scene and light can then share the check though they drop their setups
    // differently.
    const auto check = [](const std::string& form, const std::function<Core::IBaseApiInterface*()>& install,
                          const std::function<Ogre::ShadowCameraSetupPtr()>& installed,
                          const std::function<void()>& replace) {
        Core::IBaseApiInterface* api = install();
        // The shared pointer returned by installed() is a temporary that ends with this statement.
        // The raw link stays valid because the scene or the light still holds the setup, and no
        // extra owner is left to delay its destruction.
        auto* link = dynamic_cast<CTorvaneAPIInterface*>(installed().get());
        ASSERT_NE(link, nullptr) << form;
        // A probe in the link shows the release of whatever it holds.
        TestSupport::CReleaseProbe probe;
        // From here the setup will release the probe and no longer the real API object, which is
        // why that one is released by hand on the next line. The probe is local, so replace() must
        // drop the setup before the lambda returns.
        link->SetInterface(&probe);
        api->ReleaseApiObject();
        replace();
        EXPECT_EQ(probe.releases, 1) << form;
    };
    // The scene gives up its setup when another is installed, so replacing means installing a
    // uniform one.
    for (const auto& form : SceneForms(ground))
        check(form.first, form.second, [this] { return SceneSetup(); },
              [this] { facade.ShadowCameraSetupSetUniform(); });
    // A light can be left with no custom setup, so here replacing means a reset. The light was the
    // sole owner, and the setup is destroyed at once.
    for (const auto& form : LightForms(light, ground))
        check(form.first, form.second, [&] { return OgreLight(light).getCustomShadowCameraSetup(); },
              [&] { OgreLight(light).resetCustomShadowCameraSetup(); });
}

// The opposite order of destruction: the API object goes while Ogre still holds the setup.
TEST_F(ShadowCameraSetupTest, AnApiObjectReleasedFirstLeavesTheSetupUnlinked)
{
    // Deleting the API object has to clear the link as well. A link left filled would point at
    // freed memory, and Ogre's later drop of the setup would release it a second time.
    facade.ShadowCameraSetupSetLISPSM()->ReleaseApiObject();
    EXPECT_EQ(LinkOf(SceneSetup()), nullptr);
    // Ogre then drops the setup without touching the deleted object.
    facade.ShadowCameraSetupSetUniform();
}

// The light is destroyed through Ogre and not through the facade, so the clean-up has to follow
// from ownership alone: light, then setup, then linked object.
TEST_F(ShadowCameraSetupTest, LightRemovalTakesItsSetupAndApiObjectAlong)
{
    TorvaneApi::ILight* light = AddLight("Lamp");
    facade.ShadowCameraSetupSetUniformFocusedForLight(light);
    auto* link = dynamic_cast<CTorvaneAPIInterface*>(OgreLight(light).getCustomShadowCameraSetup().get());
    ASSERT_NE(link, nullptr);
    // The real API object is released before the probe goes in. Releasing it empties the link, as
    // the test above shows, and the probe then fills the empty place.
    link->GetInterface()->ReleaseApiObject();
    TestSupport::CReleaseProbe probe;
    link->SetInterface(&probe);
    Scene().destroyLight("Lamp");
    EXPECT_EQ(probe.releases, 1);
}

// Values are read back through the API object and also from Ogre's setup, so a setter that merely
// stored its value would fail. 0.5 is exact in a float, which makes plain equality fit.
TEST_F(ShadowCameraSetupTest, AdjustmentsReadBack)
{
    TorvaneApi::ILISPSMCameraSetup* lispsm = facade.ShadowCameraSetupSetLISPSM();
    lispsm->SetOptimalAdjustFactor(0.5f);
    lispsm->SetUseSimpleOptimalAdjust(false);
    lispsm->SetUseAgressiveFocusRegion(false);
    EXPECT_EQ(lispsm->GetOptimalAdjustFactor(), 0.5f);
    EXPECT_FALSE(lispsm->GetUseSimpleOptimalAdjust());
    EXPECT_FALSE(lispsm->GetUseAgressiveFocusRegion());
    EXPECT_EQ(dynamic_cast<Ogre::LiSPSMShadowCameraSetup&>(*SceneSetup()).getOptimalAdjustFactor(), 0.5f);

    // Installing the focused setup drops the LiSPSM one together with its API object, so the
    // lispsm pointer must not be used from here on.
    TorvaneApi::IUniformFocusedCameraSetup* focused = facade.ShadowCameraSetupSetUniformFocused();
    focused->SetUseAgressiveFocusRegion(false);
    EXPECT_FALSE(focused->GetUseAgressiveFocusRegion());
    EXPECT_FALSE(dynamic_cast<Ogre::FocusedShadowCameraSetup&>(*SceneSetup()).getUseAggressiveFocusRegion());
}

// Split settings are accepted without an error but have no effect, while the adjustments PSSM
// shares with LiSPSM and focused setups do get through.
TEST_F(ShadowCameraSetupTest, PssmKeepsOgresSplitsWhateverIsAsked)
{
    TorvaneApi::IPSSMCameraSetup* pssm = facade.ShadowCameraSetupSetPSSM();
    auto& ogreSetup = dynamic_cast<Ogre::PSSMShadowCameraSetup&>(*SceneSetup());
    // Copied before the calls, to be compared with Ogre's list afterwards.
    const Ogre::PSSMShadowCameraSetup::SplitPointList splits = ogreSetup.getSplitPoints();

    pssm->CalculateSplitPoints(4, 1.0f, 500.0f, 0.5f);
    pssm->SetSplitPoints({1.0f, 10.0f, 100.0f});
    pssm->SetSplitOptimalAdjustFactor(0, 7.0f);
    pssm->SetSplitPadding(3.0f);
    // The getters give fixed answers, not what was just set: one split although four were asked
    // for, padding 0 after 3, and a factor of 1 after 7. Index 5 is past that single split and
    // gives 1 as well, without an exception.
    EXPECT_EQ(pssm->GetSplitCount(), 1u);
    EXPECT_EQ(pssm->GetSplitPadding(), 0.0f);
    EXPECT_EQ(pssm->GetSplitOptimalAdjustFactor(0), 1.0f);
    EXPECT_EQ(pssm->GetSplitOptimalAdjustFactor(5), 1.0f);
    EXPECT_TRUE(pssm->GetSplitPoints().empty());
    EXPECT_EQ(ogreSetup.getSplitPoints(), splits);

    // These flags are not part of the splits and are passed on, which the read from Ogre's object
    // confirms.
    pssm->SetUseSimpleOptimalAdjust(false);
    pssm->SetUseAgressiveFocusRegion(false);
    EXPECT_FALSE(pssm->GetUseSimpleOptimalAdjust());
    EXPECT_FALSE(ogreSetup.getUseAggressiveFocusRegion());
}

// A setup works on the plane as it was at installation. Later changes to the API plane, or its
// removal, must not reach the setup or leave it with a dangling pointer.
TEST_F(ShadowCameraSetupTest, PlaneOptimalSetupsEachKeepTheirPlaneAsItWas)
{
    TorvaneApi::IPlane* low = facade.PlaneAdd(CVector3(0, 1, 0), 1.0f);
    TorvaneApi::IPlane* high = facade.PlaneAdd(CVector3(0, 1, 0), 9.0f);
    TorvaneApi::ILight* light = AddLight("Sun");
    facade.ShadowCameraSetupSetPlaneOptimalForLight(light, low);
    facade.ShadowCameraSetupSetPlaneOptimal(high);
    // One plane is changed and the other removed after both setups are in place, covering the two
    // ways a shared plane could go wrong.
    low->SetDistance(-4.0f);
    facade.PlaneRemove(high);

    const auto planeOf = [](const Ogre::ShadowCameraSetupPtr& setup) {
        return dynamic_cast<Prismane::CLinkedPlaneOptimalSetup&>(*setup).GetPlane().d;
    };
    // Ogre stores the plane constant with the opposite sign of the distance, so distance 1 gives d
    // = -1 and distance 9 gives d = -9. Had the setup followed the change to -4, d would be 4 by
    // the same rule.
    EXPECT_EQ(planeOf(OgreLight(light).getCustomShadowCameraSetup()), -1.0f);
    EXPECT_EQ(planeOf(SceneSetup()), -9.0f);
}

// Null is the refused argument in these calls. Code, message and place are all compared, and the
// place is the operation that was called, so the scene and the light variants can be told apart.
TEST_F(ShadowCameraSetupTest, ALightOrPlaneOfAnotherKindIsRefused)
{
    TorvaneApi::ILight* light = AddLight("Sun");
    TestSupport::ExpectCoreException([&] { facade.ShadowCameraSetupSetPlaneOptimal(nullptr); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND,
                                     "Not a plane of the graphics module",
                                     "TorvaneApi::CGraphicsAPIInterface::ShadowCameraSetupSetPlaneOptimal");
    // The light is valid here, so the refusal can come from the plane alone; the message must say
    // plane and not light.
    TestSupport::ExpectCoreException([&] { facade.ShadowCameraSetupSetPlaneOptimalForLight(light, nullptr); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND,
                                     "Not a plane of the graphics module",
                                     "TorvaneApi::CGraphicsAPIInterface::ShadowCameraSetupSetPlaneOptimalForLight");
    TestSupport::ExpectCoreException([&] { facade.ShadowCameraSetupSetUniformForLight(nullptr); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND,
                                     "Not a light of the graphics module",
                                     "TorvaneApi::CGraphicsAPIInterface::ShadowCameraSetupSetUniformForLight");
}

// Covers the texts of the Shadow_camera_setup row and then the rows that adjust the installed
// setup.
TEST_F(ShadowCameraSetupTest, SceneSettingChoosesTheSetupAndTheRowsAdjustIt)
{
    // The order matters: LISPSM has to stay last, because the second half of the test adjusts the
    // setup that this loop leaves installed.
    const struct
    {
        const char* option;
        const char* kind;
    } options[] = {{"Uniform", "uniform"},
                   {"Uniform focused", "focused"},
                   {"Plane optimal", "plane optimal"},
                   {"LISPSM", "LiSPSM"}};
    for (const auto& o : options)
    {
        facade.SetPropertyValue("Shadow_camera_setup", o.option, Shadows());
        EXPECT_EQ(KindOf(SceneSetup().get()), o.kind) << o.option;
        // Setups chosen by a property carry an API object too, just as those installed by a direct
        // call.
        EXPECT_NE(LinkOf(SceneSetup()), nullptr) << o.option;
        EXPECT_EQ(facade.GetPropertyValue("Shadow_camera_setup", Shadows()), o.option);
    }

    // The LiSPSM setup installed last is the one the other rows reach.
    facade.SetPropertyValue("Agressive_focus_region", "False", Shadows());
    facade.SetPropertyValue("Simple_optimal_adjust", "False", Shadows());
    facade.SetPropertyValue("Optimal_adjust_factor", "0.25", Shadows());
    // The reference form throws if the loop left another kind behind. It stays valid to the end of
    // the test because the text "Sideways" must not replace the setup.
    auto& lispsm = dynamic_cast<Ogre::LiSPSMShadowCameraSetup&>(*SceneSetup());
    EXPECT_FALSE(lispsm.getUseAggressiveFocusRegion());
    EXPECT_FALSE(lispsm.getUseSimpleOptimalAdjust());
    EXPECT_EQ(lispsm.getOptimalAdjustFactor(), 0.25f);
    // Written as "0.25" and read as "0.250000": the facade's getter formats the number with six
    // decimals instead of returning the written text.
    EXPECT_EQ(facade.GetPropertyValue("Optimal_adjust_factor", Shadows()), "0.250000");

    // Any other text keeps the setup.
    facade.SetPropertyValue("Shadow_camera_setup", "Sideways", Shadows());
    // Compares addresses, so a new setup of the same kind would fail as well.
    EXPECT_EQ(&lispsm, SceneSetup().get());
}

// The setting has no way to name a plane, so it adds its own: upward normal, through the origin.
// Keys count up from 1, so after two settings the next plane added by hand gets key 3.
TEST_F(ShadowCameraSetupTest, PlaneOptimalSettingAddsAGroundPlaneEachTime)
{
    facade.SetPropertyValue("Shadow_camera_setup", "Plane optimal", Shadows());
    facade.SetPropertyValue("Shadow_camera_setup", "Plane optimal", Shadows());
    const Ogre::MovablePlane& plane = dynamic_cast<Prismane::CLinkedPlaneOptimalSetup&>(*SceneSetup()).GetPlane();
    EXPECT_EQ(plane.normal, Ogre::Vector3::UNIT_Y);
    EXPECT_EQ(plane.d, 0.0f);
    // Two planes were added before this one.
    EXPECT_EQ(dynamic_cast<TorvaneApi::CPlane&>(*facade.PlaneAdd()).GetKey(), 3);
}

// The factor must be finite and above zero; zero itself is refused along with negative values.
TEST_F(ShadowCameraSetupTest, LispsmRefusesAnAdjustFactorWithoutAPerspective)
{
    TorvaneApi::ILISPSMCameraSetup* lispsm = facade.ShadowCameraSetupSetLISPSM();
    // A valid value first. The refused ones must leave this 0.5 in place, which the last assert
    // reads back.
    lispsm->SetOptimalAdjustFactor(0.5f);
    for (const float factor : {0.0f, -0.1f, std::nanf(""), INFINITY})
    {
        SCOPED_TRACE(factor);
        const Core::CCoreException refused = TestSupport::Thrown([&] { lispsm->SetOptimalAdjustFactor(factor); });
        EXPECT_EQ(Core::E_INVALID_OPERATION, refused.GetErrorCode());
        // The place is the setup class's own method, since the call goes to the object and not
        // through the facade.
        EXPECT_EQ("TorvaneApi::CLISPSMCameraSetup::SetOptimalAdjustFactor", refused.GetSourceFunction());
    }
    EXPECT_EQ(0.5f, lispsm->GetOptimalAdjustFactor());
}

}
