// The effect entries of the facade on a real GL application: HDR and depth
// of field switched on, changed and off again with frames rendering, Fresnel
// surfaces, the motion blur's refusal of GL and the scene-node display.

#include "tests/support/FacadeScene.h"

#include "tests/support/ThrownException.h"

#include "graphics/effects/HDRCompositor.h"
#include "graphics/facade/GraphicsAPIInterface.h"

#include <Core/CoreException.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{

using TorvaneApi::CGraphicsAPIInterface;

// Switches effects on and off through the facade and checks the outcome both in the facade's
// getters and in Ogre's own state, such as the compositor chain, the entities and the scene
// manager's flag. The fixture brings up the scene and adds the node that carries the water; its
// helpers count compositors on the main viewport and tell one HDR resource from the next. Frames
// are rendered between the steps because a compositor or material that was set up wrongly may fail
// only when it is drawn.
const std::string kEffectsFacade = "TorvaneApi::CGraphicsAPIInterface::";

class EffectsGlTest : public TestSupport::FacadeSceneTest
{
protected:
    // Set in the constructor because gtest runs SetUp only after it, so the base class sees the
    // flag before it starts building the scene.
    EffectsGlTest() { sampleMedia = true; }

    void AfterSetup() override
    {
        // The base goes first: the next statement already needs the scene manager.
        FacadeSceneTest::AfterSetup();
        // Ahead of the main camera and below it, where the water lies.
        Scene()->getRootSceneNode()->createChildSceneNode("WaterNode", Ogre::Vector3(0, -20, -100));
    }

    TorvaneApi::IRenderWindow* MainWindow() { return facade->RenderWindowGetMain(); }
    TorvaneApi::ICamera* MainCamera() { return facade->CameraGet("MainCamera"); }
    Ogre::Viewport* MainViewport() const { return Window()->getViewport(0); }

    /// How many instances of the compositor the main viewport's chain holds.
    size_t InstancesOf(const std::string& compositor) const
    {
        // getCompositorChain makes a chain for a viewport that has none, so hasCompositorChain is
        // asked first; counting then changes nothing and a viewport without a chain gives 0.
        Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
        if (!compositors.hasCompositorChain(MainViewport()))
            return 0;
        size_t count = 0;
        for (Ogre::CompositorInstance* instance :
             compositors.getCompositorChain(MainViewport())->getCompositorInstances())
            count += instance->getCompositor()->getName() == compositor ? 1 : 0;
        return count;
    }

    /// The handle of the HDR compositor resource (0 while not built): a
    /// rebuild makes a new resource.
    Ogre::ResourceHandle HdrHandle() const
    {
        // Both the effect and its compositor may be absent, and either case gives 0. Ogre hands
        // out a new handle for each resource it creates, so two different values mean the
        // compositor was built anew even though its name stayed "HDR".
        const Prismane::CHDRCompositor* hdr = manager->GetHdrEffect();
        return hdr != nullptr && hdr->GetCompositor() ? hdr->GetCompositor()->getHandle() : 0;
    }
};

// One row of the HDR settings table: set changes a value through the facade, stored reads it back,
// and rebuilds says whether the compositor resource must be replaced by that change.
struct CHdrSetter
{
    const char* name;
    bool rebuilds;
    std::function<void(CGraphicsAPIInterface&)> set;
    std::function<bool(CGraphicsAPIInterface&)> stored;
};

TEST_F(EffectsGlTest, HdrIsCreatedOnceRebuiltByTheChainSettingsOnlyAndDestroyed)
{
    using namespace TorvaneApi;
    facade->HdrCreate(MainWindow(), MainCamera());
    Prismane::CHDRCompositor* first = manager->GetHdrEffect();
    ASSERT_NE(nullptr, first);
    facade->HdrCreate(MainWindow(), MainCamera());
    EXPECT_EQ(first, manager->GetHdrEffect()) << "a second create keeps the first compositor";
    facade->HdrEnable(true);

    // The rows run in order on one compositor and nothing is reset between them, so each setting
    // is applied on top of the earlier ones. A new row needs a value that its getter returns
    // exactly, since the floats are compared with ==.
    const CHdrSetter setters[] = {
        {"HdrSetToneMapper", true, [](auto& f) { f.HdrSetToneMapper(HDR_TONE_MAPPER(2)); },
         [](auto& f) { return f.HdrGetToneMapper() == 2; }},
        {"HdrSetGlareType", true, [](auto& f) { f.HdrSetGlareType(HDR_GLARE_TYPE(1)); },
         [](auto& f) { return f.HdrGetGlareType() == 1; }},
        {"HdrSetStarType", true, [](auto& f) { f.HdrSetStarType(HDR_STAR_TYPE(1)); },
         [](auto& f) { return f.HdrGetStarType() == 1; }},
        {"HdrSetStarPasses", true, [](auto& f) { f.HdrSetStarPasses(2); },
         [](auto& f) { return f.HdrGetStarPasses() == 2; }},
        {"HdrSetGlarePasses", true, [](auto& f) { f.HdrSetGlarePasses(3); },
         [](auto& f) { return f.HdrGetGlarePasses() == 3; }},
        {"HdrSetAutoKeying", true, [](auto& f) { f.HdrSetAutoKeying(true); },
         [](auto& f) { return f.HdrGetAutoKeying(); }},
        {"HdrSetLuminaceAdaptation", true, [](auto& f) { f.HdrSetLuminaceAdaptation(true); },
         [](auto& f) { return f.HdrGetLuminaceAdaptation(); }},
        {"HdrSetKey", false, [](auto& f) { f.HdrSetKey(0.3f); }, [](auto& f) { return f.HdrGetKey() == 0.3f; }},
        {"HdrSetAdaptationScale", false, [](auto& f) { f.HdrSetAdaptationScale(8.0f); },
         [](auto& f) { return f.HdrGetAdaptationScale() == 8.0f; }},
        {"HdrSetGlareStrength", false, [](auto& f) { f.HdrSetGlareStrength(15.0f); },
         [](auto& f) { return f.HdrGetGlareStrength() == 15.0f; }},
        {"HdrSetStarStrength", false, [](auto& f) { f.HdrSetStarStrength(4.0f); },
         [](auto& f) { return f.HdrGetStarStrength() == 4.0f; }},
    };
    for (const CHdrSetter& setter : setters)
    {
        // Taken before the setter runs, as the old handle can't be had once the compositor is
        // replaced.
        const Ogre::ResourceHandle before = HdrHandle();
        setter.set(*facade);
        EXPECT_TRUE(setter.stored(*facade)) << setter.name;
        // Checks both directions: HdrSetStarPasses must change the handle, while HdrSetKey must
        // leave it alone. The comparison comes before any frame is drawn, so a rebuild has to
        // happen within the setter call itself.
        EXPECT_EQ(setter.rebuilds, HdrHandle() != before) << setter.name;
        ASSERT_TRUE(RenderFrames(2)) << setter.name;
        // A rebuild that left the old instance in the chain would give 2 here, and one that failed
        // to add the new instance would give 0.
        EXPECT_EQ(1u, InstancesOf("HDR")) << setter.name;
    }
    // Every rebuild kept the flag HdrEnable gave.
    EXPECT_TRUE(Ogre::CompositorManager::getSingleton().getCompositorChain(MainViewport())->getCompositor("HDR")
                    ->getEnabled());

    facade->HdrDestroy();
    EXPECT_FALSE(facade->HdrIsCreated());
    EXPECT_EQ(0u, InstancesOf("HDR"));
    EXPECT_TRUE(RenderFrames(2));
    // Nothing to destroy is no failure, and a new create makes a new compositor.
    facade->HdrDestroy();
    facade->HdrCreate(MainWindow(), MainCamera());
    EXPECT_TRUE(facade->HdrIsCreated());
    facade->HdrDestroy();
}

// Walks one effect through its life: created twice, focused in both modes, pushed to the ends of
// its aperture range, disabled and destroyed. Later steps build on the values left by earlier
// ones.
TEST_F(EffectsGlTest, DepthOfFieldCreatedTwiceKeepsOneEffectAndFocusesAsItsModeSays)
{
    TorvaneApi::IViewport* viewport = MainWindow()->GetViewport(0);
    facade->DepthOfFieldCreate(viewport, MainCamera());
    facade->DepthOfFieldCreate(viewport, MainCamera());
    // The first effect went before the second was built: one compositor only.
    EXPECT_EQ(1u, InstancesOf("DoF_Compositor"));
    // No enable call came before this, so creating the effect is enough to switch it on.
    EXPECT_TRUE(facade->DepthOfFieldIsEnabled());
    ASSERT_TRUE(RenderFrames(2));

    facade->DepthOfFieldEnableWithoutFocusControl();
    facade->DepthOfFieldSetFocalDistance(20.0f);
    facade->DepthOfFieldMoveFocus(1.0f);
    EXPECT_EQ(20.0f, facade->DepthOfFieldGetFocalDistance()) << "automatic focus ignores the focus control";
    facade->DepthOfFieldEnableWithFocusControl();
    facade->DepthOfFieldMoveFocus(1.0f);
    // The distance of 20 set under automatic focus is still there after the mode change, and the
    // same move by 1.0 now adds 10.1 to it. The sum is rounded, hence the float comparison with a
    // tolerance.
    EXPECT_FLOAT_EQ(30.1f, facade->DepthOfFieldGetFocalDistance());

    // A change of 100 in either direction overshoots the range, so the f-stop stops at its limits:
    // 12 at the upper end, then 0.5 at the lower.
    facade->DepthOfFieldChangeAperture(100.0f);
    EXPECT_EQ(12.0f, facade->DepthOfFieldGetFStop());
    facade->DepthOfFieldChangeAperture(-100.0f);
    EXPECT_EQ(0.5f, facade->DepthOfFieldGetFStop());

    facade->DepthOfFieldSetFocalDepths(1.0f, 5.0f, 40.0f);
    facade->DepthOfFieldSetFarBlurCutoff(0.75f);
    // Of the three depths passed, 1, 5 and 40, the getter returns the middle one.
    EXPECT_EQ(5.0f, facade->DepthOfFieldGetFocalDepth());
    EXPECT_EQ(0.75f, facade->DepthOfFieldGetFarBlurCutoff());
    ASSERT_TRUE(RenderFrames(2));

    facade->DepthOfFieldEnable(false);
    EXPECT_FALSE(facade->DepthOfFieldIsEnabled());
    facade->DepthOfFieldDestroy();
    EXPECT_EQ(0u, InstancesOf("DoF_Compositor"));
    // With no effect left the getter answers 0, a value below the 0.5 that a live effect stops at.
    EXPECT_EQ(0.0f, facade->DepthOfFieldGetFStop());
    EXPECT_TRUE(RenderFrames(2));
}

TEST_F(EffectsGlTest, FresnelSurfaceIsAddedFoundUnsavedAndRemoved)
{
    // The surface hangs on WaterNode, which AfterSetup made. Its name is also the name of its
    // entity, which is why "Lake" finds it as a mesh instance below and in the scene manager at
    // the end.
    TorvaneApi::IFresnelSurface* surface =
        facade->FresnelSurfaceAdd("Lake", "WaterNode", "Water/Fresnel", TorvaneMath::CVector3(128, 128, 0),
                                  TorvaneMath::CVector3(2000, 2000, 0), 1, TorvaneMath::CVector3(0, 0, 1),
                                  TorvaneMath::CVector3(0, 1, 0));
    ASSERT_NE(nullptr, surface);
    EXPECT_EQ("Lake", surface->GetName());
    EXPECT_EQ(surface, facade->GetFresnelSurface("Lake"));
    EXPECT_FALSE(facade->MeshInstanceGet("Lake")->IsSerializable()) << "scene saving must skip the water's entity";
    ASSERT_TRUE(RenderFrames(3));

    facade->FresnelSurfaceRemove("Lake");
    // The two failures come from different places: the lookup is refused by the facade itself,
    // while the second removal brings the water manager's own exception, with its code and source,
    // out through the facade.
    TestSupport::ExpectCoreException([&] { facade->GetFresnelSurface("Lake"); },
                                     Core::CCoreException::E_INVALID_OPERATION,
                                     "Fresnel surface invalid operation", kEffectsFacade + "GetFresnelSurface");
    TestSupport::ExpectCoreException([&] { facade->FresnelSurfaceRemove("Lake"); },
                                     Core::CCoreException::E_ALREADY_EXISTS,
                                     "! WATER MANAGER - The surfaces doesnt exist 'Lake'",
                                     "CWaterEffectManager::ReleaseWaterSurface");
    EXPECT_FALSE(Scene()->hasEntity("Lake"));
    EXPECT_TRUE(RenderFrames(2));
}

TEST_F(EffectsGlTest, MotionBlurRefusalOfGlReachesTheCaller)
{
    // The exception is kept rather than matched whole, because its description is only required
    // not to be empty; the code and the source function are compared exactly.
    const Core::CCoreException thrown =
        TestSupport::Thrown([&] { facade->MotionBlurCreate(MainWindow(), MainCamera(), "Blur"); });
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION, thrown.GetErrorCode());
    EXPECT_EQ(kEffectsFacade + "MotionBlurCreate", thrown.GetSourceFunction());
    EXPECT_FALSE(thrown.GetDescription().empty());
    // A refused create must leave nothing half made: the effect counts as not created and the next
    // frame still renders.
    EXPECT_FALSE(facade->MotionBlurIsCreated());
    EXPECT_TRUE(RenderFrames(1));
}

TEST_F(EffectsGlTest, SceneNodeDisplayIsSwitchedOnTheSceneManager)
{
    facade->SceneNodesShow(true);
    EXPECT_TRUE(facade->SceneNodesGet());
    // Reads the flag from Ogre as well, so a facade that merely remembered the value would not
    // pass.
    EXPECT_TRUE(Scene()->getDisplaySceneNodes());
    ASSERT_TRUE(RenderFrames(2));
    facade->SceneNodesShow(false);
    EXPECT_FALSE(facade->SceneNodesGet());
    EXPECT_TRUE(RenderFrames(1));
}

}
