// The effect entries of the facade without a display: what they answer and
// change while no effect exists, the frame-callback registry's refusals,
// Fresnel-surface lookups and the water surface's stored values.

#include "tests/support/HeadlessFacade.h"
#include "tests/support/ThrownException.h"

#include "graphics/effects/WaterSurface.h"

#include <Core/Callback.h>
#include <Core/CoreException.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

class EffectsTest : public ::testing::Test
{
protected:
    TestSupport::CHeadlessFacade harness;
    TorvaneApi::CGraphicsAPIInterface& facade = harness.facade;
};

struct CNeutralAnswer
{
    const char* getter;
    std::function<float(TorvaneApi::CGraphicsAPIInterface&)> read;
    float expected;
};

TEST_F(EffectsTest, HdrWithoutCompositorAnswersNeutralValuesAndIgnoresEverySetter)
{
    using namespace TorvaneApi;
    // Values unlike the neutral ones, so that a setter that stored anything shows.
    facade.HdrEnable(true);
    facade.HdrSetToneMapper(HDR_TONE_MAPPER(3));
    facade.HdrSetGlareType(HDR_GLARE_TYPE(1));
    facade.HdrSetStarType(HDR_STAR_TYPE(1));
    facade.HdrSetStarPasses(4);
    facade.HdrSetGlarePasses(5);
    facade.HdrSetAutoKeying(true);
    facade.HdrSetKey(0.7f);
    facade.HdrSetLuminaceAdaptation(true);
    facade.HdrSetAdaptationScale(10.0f);
    facade.HdrSetGlareStrength(20.0f);
    facade.HdrSetStarStrength(5.0f);

    const CNeutralAnswer answers[] = {
        {"HdrGetToneMapper", [](CGraphicsAPIInterface& f) { return float(f.HdrGetToneMapper()); }, 0.0f},
        {"HdrGetGlareType", [](CGraphicsAPIInterface& f) { return float(f.HdrGetGlareType()); }, 0.0f},
        {"HdrGetStarType", [](CGraphicsAPIInterface& f) { return float(f.HdrGetStarType()); }, 0.0f},
        {"HdrGetStarPasses", [](CGraphicsAPIInterface& f) { return float(f.HdrGetStarPasses()); }, 1.0f},
        {"HdrGetGlarePasses", [](CGraphicsAPIInterface& f) { return float(f.HdrGetGlarePasses()); }, 1.0f},
        {"HdrGetAutoKeying", [](CGraphicsAPIInterface& f) { return float(f.HdrGetAutoKeying()); }, 0.0f},
        {"HdrGetKey", [](CGraphicsAPIInterface& f) { return f.HdrGetKey(); }, 0.0f},
        {"HdrGetLuminaceAdaptation", [](CGraphicsAPIInterface& f) { return float(f.HdrGetLuminaceAdaptation()); },
         0.0f},
        {"HdrGetAdaptationScale", [](CGraphicsAPIInterface& f) { return f.HdrGetAdaptationScale(); }, 0.0f},
        {"HdrGetGlareStrength", [](CGraphicsAPIInterface& f) { return f.HdrGetGlareStrength(); }, 0.0f},
        {"HdrGetStarStrength", [](CGraphicsAPIInterface& f) { return f.HdrGetStarStrength(); }, 0.0f},
    };
    for (const CNeutralAnswer& answer : answers)
        EXPECT_EQ(answer.expected, answer.read(facade)) << answer.getter;
    EXPECT_FALSE(facade.HdrIsCreated()) << "no setter may create the compositor";
    EXPECT_EQ(nullptr, harness.manager.GetHdrEffect());
}

// Decision: without an effect (never created, or destroyed) the depth-of-field
// entries do nothing and answer 0, rather than fail: there is nothing to focus.
TEST_F(EffectsTest, DepthOfFieldWithoutEffectDoesNothingAndAnswersZero)
{
    using namespace TorvaneApi;
    facade.DepthOfFieldEnable(true);
    facade.DepthOfFieldEnableWithFocusControl();
    facade.DepthOfFieldMoveFocus(1.0f);
    facade.DepthOfFieldChangeAperture(1.0f);
    facade.DepthOfFieldSetFocalDepths(1.0f, 2.0f, 3.0f);
    facade.DepthOfFieldSetFarBlurCutoff(0.5f);
    facade.DepthOfFieldSetFrameSize(3.0f);
    facade.DepthOfFieldSetFocalDistance(4.0f);
    facade.DepthOfFieldSetFocalLength(5.0f);
    facade.DepthOfFieldSetFieldOfView(TorvaneMath::CRadian(1.0f));
    facade.DepthOfFieldSetFStop(6.0f);

    const CNeutralAnswer answers[] = {
        {"DepthOfFieldIsEnabled", [](CGraphicsAPIInterface& f) { return float(f.DepthOfFieldIsEnabled()); }, 0.0f},
        {"DepthOfFieldGetNearDepth", [](CGraphicsAPIInterface& f) { return f.DepthOfFieldGetNearDepth(); }, 0.0f},
        {"DepthOfFieldGetFocalDepth", [](CGraphicsAPIInterface& f) { return f.DepthOfFieldGetFocalDepth(); }, 0.0f},
        {"DepthOfFieldGetFarDepth", [](CGraphicsAPIInterface& f) { return f.DepthOfFieldGetFarDepth(); }, 0.0f},
        {"DepthOfFieldGetFarBlurCutoff", [](CGraphicsAPIInterface& f) { return f.DepthOfFieldGetFarBlurCutoff(); },
         0.0f},
        {"DepthOfFieldGetFrameSize", [](CGraphicsAPIInterface& f) { return f.DepthOfFieldGetFrameSize(); }, 0.0f},
        {"DepthOfFieldGetFocalDistance", [](CGraphicsAPIInterface& f) { return f.DepthOfFieldGetFocalDistance(); },
         0.0f},
        {"DepthOfFieldGetFocalLength", [](CGraphicsAPIInterface& f) { return f.DepthOfFieldGetFocalLength(); }, 0.0f},
        {"DepthOfFieldGetFieldOfView",
         [](CGraphicsAPIInterface& f) { return f.DepthOfFieldGetFieldOfView().valueRadians(); }, 0.0f},
        {"DepthOfFieldGetFStop", [](CGraphicsAPIInterface& f) { return f.DepthOfFieldGetFStop(); }, 0.0f},
        {"DepthOfFieldGetHyperfocalLength",
         [](CGraphicsAPIInterface& f) { return f.DepthOfFieldGetHyperfocalLength(); }, 0.0f},
    };
    for (const CNeutralAnswer& answer : answers)
        EXPECT_EQ(answer.expected, answer.read(facade)) << answer.getter;
    EXPECT_FALSE(harness.manager.GetDOFManager().IsCreated());
    // The focus mode is the manager's own setting and is kept for the next effect.
    EXPECT_EQ(Prismane::CDOFManager::FOCUS_MANUAL, harness.manager.GetDOFManager().GetFocusMode());
}

TEST_F(EffectsTest, MotionBlurWithoutEffectIsOffAndKeepsNoEntities)
{
    facade.MotionBlurEnable(true);
    facade.MotionBlurAddMeshInstance(nullptr);
    facade.MotionBlurRemoveMeshInstance(nullptr);
    facade.MotionBlurRemoveAllMeshInstances();
    EXPECT_FALSE(facade.MotionBlurIsEnabled());
    EXPECT_FALSE(facade.MotionBlurIsCreated());
    facade.MotionBlurDestroy(); // Nothing to destroy is no failure.
}

TEST_F(EffectsTest, FrameCallbackRegistryRefusesATakenIdAndAnUnknownOne)
{
    struct CNoop : Core::ICallback
    {
        bool CallPre(void*) override { return true; }
        bool CallPost(void*) override { return true; }
    } first, second;
    facade.FrameCallbackAdd(3, &first);
    TestSupport::ExpectCoreException([&] { facade.FrameCallbackAdd(3, &second); },
                                     Core::CCoreException::E_ALREADY_EXISTS,
                                     "A callback with the supplied id already in the list",
                                     "CGraphicListenerManager::AddCallback");
    facade.FrameCallbackRemove(3);
    TestSupport::ExpectCoreException([&] { facade.FrameCallbackRemove(3); }, Core::CCoreException::E_ITEM_NOT_FOUND,
                                     "A callback with the supplied id doesnt exist in the list",
                                     "CGraphicListenerManager::RemoveCallback");
    // The refused id is free again once removed.
    facade.FrameCallbackAdd(3, &second);
    EXPECT_TRUE(harness.manager.GetListenersManager().HasCallback(3));
    facade.FrameCallbackRemove(3);
}

TEST_F(EffectsTest, UnknownFresnelSurfaceIsCodeSeven)
{
    TestSupport::ExpectCoreException([&] { facade.GetFresnelSurface("Lake"); },
                                     Core::CCoreException::E_INVALID_OPERATION,
                                     "Fresnel surface invalid operation",
                                     "TorvaneApi::CGraphicsAPIInterface::GetFresnelSurface");
}

TEST_F(EffectsTest, WaterSurfaceRecordsMaterialAndTruncatedPlaneSizeOnly)
{
    Prismane::CWaterSurface surface(nullptr, "Lake", "SceneRoot", "Water", true, 64, 64);
    surface.SetMaterialName("Mud");
    EXPECT_EQ("Mud", surface.GetMaterialName());
    EXPECT_EQ(nullptr, surface.GetEntity()) << "recording a material builds nothing";

    surface.SetPlaneSize(2.9f, -2.9f, 0.5f);
    EXPECT_EQ(2, surface.GetPlaneWidth());
    EXPECT_EQ(-2, surface.GetPlaneHeight());
    EXPECT_EQ(0, surface.GetPlaneDepth());
}

}
