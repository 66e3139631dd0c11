// The facade's terrain pick, scene-manager type and render-target switch on
// a headless scene: a terrain that records the ray it is asked about, a
// camera seen by the harness's null target.

#include "tests/support/HeadlessOgre.h"
#include "tests/support/ThrownException.h"
#include "tests/support/graphics/StubCamera.h"
#include "tests/support/graphics/StubTerrain.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/SceneObjects.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

using TorvaneMath::CVector3;

/// A terrain that answers every ray with `answer` and records the rays.
class CRecordingTerrain : public CStubTerrain
{
public:
    std::pair<bool, CVector3> RayIntersects(const CVector3& origin, const CVector3& direction) override
    {
        rays.emplace_back(origin, direction);
        return answer;
    }

    std::pair<bool, CVector3> answer{true, CVector3(4.0f, 5.0f, 6.0f)};
    std::vector<std::pair<CVector3, CVector3>> rays;
};

/// A camera interface the graphics module did not make.
class CForeignCamera : public CStubCamera
{
};

class FacadeApplicationTest : public ::testing::Test
{
protected:
    FacadeApplicationTest() : facade(&manager, manager.GetRenderCriticalSection())
    {
        manager.SetDefaultSceneManager(ogre.Scene());
    }

    /// The API object of an Ogre camera, made on first use.
    static TorvaneApi::ICamera* Wrapped(Ogre::Camera* camera)
    {
        return dynamic_cast<TorvaneApi::ICamera*>(Prismane::LinkedMovable(camera));
    }

    void ExpectNear(const CVector3& actual, const CVector3& expected) const
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }

    TestSupport::CHeadlessOgre ogre;
    Prismane::CGraphicApplicationManager manager;
    TorvaneApi::CGraphicsAPIInterface facade;
    CRecordingTerrain terrain;
};

TEST_F(FacadeApplicationTest, TerrainPickCastsTheRayThroughTheScreenPointScaledToTheViewport)
{
    ogre.Camera()->getParentSceneNode()->setPosition(1.0f, 2.0f, 3.0f);
    ogre.Camera()->setNearClipDistance(1.0f); // rays start on the near plane
    ASSERT_NE(Wrapped(ogre.Camera()), nullptr);

    // The screen's size, not the viewport's 320 x 240 pixels, scales the point.
    const struct
    {
        float x, y, width, height;
    } centres[] = {{160, 120, 320, 240}, {400, 300, 800, 600}, {0.5f, 0.5f, 1, 1}};
    for (const auto& c : centres)
    {
        terrain.rays.clear();
        ExpectNear(facade.TerrainPick(&terrain, Wrapped(ogre.Camera()), c.x, c.y, c.width, c.height),
                   CVector3(4.0f, 5.0f, 6.0f));
        ASSERT_EQ(terrain.rays.size(), 1u) << c.width;
        ExpectNear(terrain.rays[0].first, CVector3(1.0f, 2.0f, 2.0f));
        ExpectNear(terrain.rays[0].second, CVector3(0.0f, 0.0f, -1.0f));
    }

    // The screen's top left corner lies up and to the left of the view.
    terrain.rays.clear();
    facade.TerrainPick(&terrain, Wrapped(ogre.Camera()), 0, 0, 800, 600);
    ASSERT_EQ(terrain.rays.size(), 1u);
    EXPECT_LT(terrain.rays[0].second.x, 0.0f);
    EXPECT_GT(terrain.rays[0].second.y, 0.0f);
    EXPECT_LT(terrain.rays[0].second.z, 0.0f);
}

TEST_F(FacadeApplicationTest, TerrainPickThatMissesGivesTheOrigin)
{
    terrain.answer = {false, CVector3(7.0f, 8.0f, 9.0f)};
    ExpectNear(facade.TerrainPick(&terrain, Wrapped(ogre.Camera()), 10, 20, 320, 240), CVector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(terrain.rays.size(), 1u);
}

TEST_F(FacadeApplicationTest, TerrainPickRefusesCamerasItCannotPickThrough)
{
    const char* const function = "TorvaneApi::CGraphicsAPIInterface::TerrainPick";
    // Before its first render a camera has no viewport.
    Ogre::Camera* unseen = ogre.Scene()->createCamera("Unseen");
    ASSERT_EQ(unseen->getViewport(), nullptr);
    EXPECT_EQ(TestSupport::Thrown([&] { facade.TerrainPick(&terrain, Wrapped(unseen), 1, 1, 2, 2); }).GetErrorCode(),
              Core::CCoreException::E_INVALID_OPERATION);

    CForeignCamera foreign;
    for (TorvaneApi::ICamera* camera : {static_cast<TorvaneApi::ICamera*>(&foreign), (TorvaneApi::ICamera*)nullptr})
    {
        const Core::CCoreException e = TestSupport::Thrown([&] { facade.TerrainPick(&terrain, camera, 1, 1, 2, 2); });
        EXPECT_EQ(e.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
        EXPECT_EQ(e.GetSourceFunction(), function);
        EXPECT_EQ(e.GetSourceFile(), "APIGraphicsInterface");
    }
    EXPECT_TRUE(terrain.rays.empty());
}

TEST_F(FacadeApplicationTest, SceneManagerTypeIsTheApplicationsGenericType)
{
    EXPECT_EQ(facade.SceneManagerGetType(), int(Prismane::SMT_GENERIC));
}

TEST_F(FacadeApplicationTest, AutoUpdateSwitchesTheNamedRenderTargetAndRefusesUnknownNames)
{
    Ogre::RenderSystem* renderSystem = ogre.Root().getRenderSystem();
    renderSystem->attachRenderTarget(ogre.Target());
    for (bool autoUpdate : {false, true})
    {
        facade.SetAutoUpdateRenderWindow("NullTarget", autoUpdate);
        EXPECT_EQ(ogre.Target().isAutoUpdated(), autoUpdate);
    }
    TestSupport::ExpectCoreException([&] { facade.SetAutoUpdateRenderWindow("NoSuchTarget", false); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND,
                                     "Render target not found",
                                     "TorvaneApi::CGraphicsAPIInterface::SetAutoUpdateRenderWindow",
                                     "APIGraphicsInterface");
    // The fixture owns the target: the render system must not delete it.
    renderSystem->detachRenderTarget("NullTarget");
}

}
