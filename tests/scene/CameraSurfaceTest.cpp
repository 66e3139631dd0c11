// Camera surfaces in a real GL scene: what the surface's camera sees lands in
// its texture and on the plane in the main window; a mirror follows the main
// camera; names and releases leave no Ogre resources behind.

#include "tests/support/GraphicsScene.h"
#include "tests/support/OgreCompare.h"
#include "tests/support/ThrownException.h"

#include "graphics/scene/SurfaceCameraEffectManager.h"

#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreRenderTexture.h>
#include <OGRE/OgreTextureManager.h>

#include <gtest/gtest.h>

#include <string>

using namespace Prismane;

// The cameras here are posed as the engine poses its cameras: by their own
// position and orientation, deprecated calls in Ogre 1.12.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace
{

// What a view's centre can read back in these tests: the cube's own colour, or the viewport
// background when nothing is in front of the camera.
const Ogre::ColourValue cubeRed(1, 0, 0, 1);
const Ogre::ColourValue emptyBlack(0, 0, 0, 1);

::testing::AssertionResult IsColour(const Ogre::ColourValue& expected, const Ogre::ColourValue& actual)
{
    // The helper takes the measured colour first, the reverse of this function's order, which
    // follows gtest's expected-then-actual.
    return TestSupport::Near(actual, expected, 0.1f);
}

// Each test gets the application's scene plus a surface manager of its own. AfterSetup ties the
// two together, and TearDown has to part them again before the base class ends the application.
// The helpers build a scene in which a red centre pixel can be reached through a surface's texture
// alone.
class CameraSurfaceTest : public TestSupport::GraphicsSceneTest
{
protected:
    void AfterSetup() override
    {
        // Comes before any AddCameraSurface call, which looks up its camera and parent node by
        // name in this scene.
        surfaces.SetSceneManager(Scene());
        // The surfaces' own materials are lit: white ambient shows their
        // texture unchanged.
        Scene()->setAmbientLight(Ogre::ColourValue::White);
        // AddRedCube refers to this material by name, so it has to exist before the first cube.
        MakeUnlitMaterial("Red", cubeRed);
        Scene()->getRootSceneNode()->createChildSceneNode("ScreenNode", Ogre::Vector3(0, 0, -50));
    }

    void TearDown() override
    {
        // Ogre goes with the application: the surfaces first.
        surfaces.Release();
        GraphicsSceneTest::TearDown();
    }

    /// A material of one fixed colour, whatever the lights, seen from both
    /// sides.
    static Ogre::MaterialPtr MakeUnlitMaterial(const std::string& name, const Ogre::ColourValue& colour)
    {
        // Ogre raises an exception when a name is created twice in a group, so a test may call
        // this once per name. A new material already has one technique with one pass.
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(
            name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
        pass->setLightingEnabled(false);
        pass->setCullingMode(Ogre::CULL_NONE);
        // The manual source replaces whatever the pass computed, which gives the exact colour.
        // White needs no unit: an unlit pass is white already, and a surface's texture added to it
        // later shows unchanged.
        if (colour != Ogre::ColourValue::White)
            pass->createTextureUnitState()->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL,
                                                                 Ogre::LBS_CURRENT, colour);
        return material;
    }

    /// A red cube of 100 units at position.
    void AddRedCube(const Ogre::Vector3& position)
    {
        // Ogre's prefab cube is centred on its node, so it reaches 50 units from position along
        // each axis.
        Ogre::Entity* cube = Scene()->createEntity(Ogre::SceneManager::PT_CUBE);
        cube->setMaterialName("Red");
        Scene()->getRootSceneNode()->createChildSceneNode(position)->attachObject(cube);
    }

    /// A camera at position looking at target.
    Ogre::Camera* AddCamera(const std::string& name, const Ogre::Vector3& position, const Ogre::Vector3& target)
    {
        Ogre::Camera* camera = Scene()->createCamera(name);
        // Ogre's default near distance is 100 units, which would cut away anything closer.
        camera->setNearClipDistance(1);
        camera->setPosition(position);
        // The direction is worked out from the current position, so the camera has to be placed
        // first.
        camera->lookAt(target);
        return camera;
    }

    /// A screen of 100 x 100 facing the main camera 50 units ahead of it,
    /// filling its view, shown by "SurfaceCamera" looking at a red cube far
    /// away.
    CSurfaceCamera* AddScreen(const std::string& name, const std::string& material = "", int enabled = 1)
    {
        // Camera names are unique in a scene. A second call in the same test, or one after a
        // release, reuses the camera and cube that are already there.
        if (!Scene()->hasCamera("SurfaceCamera"))
        {
            // At x = 5000 the cube is outside the main camera's view. The surface's camera at z =
            // 300 is 250 units from the near face at z = 50, and its centre ray hits that face.
            AddRedCube(Ogre::Vector3(5000, 0, 0));
            AddCamera("SurfaceCamera", Ogre::Vector3(5000, 0, 300), Ogre::Vector3(5000, 0, 0));
        }
        return surfaces.AddCameraSurface(name, "ScreenNode", "SurfaceCamera", enabled, Ogre::Vector3::UNIT_Y,
                                         Ogre::Vector3::UNIT_Z, Ogre::Vector3(100, 100, 0), material,
                                         Ogre::Vector3::ZERO, Ogre::Vector3(64, 64, 0), 1, Ogre::Vector3(1, 1, 0),
                                         false);
    }

    /// The centre of what the surface's texture holds now.
    static Ogre::ColourValue TextureCentre(const CSurfaceCamera& surface)
    {
        // The surface must be switched on: one added with enabled 0 has no render target to read.
        // For a 64 x 64 texture the pixel read is (32, 32).
        Ogre::RenderTarget* target = surface.GetRenderTarget();
        return TestSupport::Contents(target).getColourAt(target->getWidth() / 2, target->getHeight() / 2, 0);
    }

    Ogre::ColourValue WindowCentre() { return Pixel(Window()->getWidth() / 2, Window()->getHeight() / 2); }

    static bool HasTexture(const std::string& name)
    {
        // Asks without creating or loading anything, so a check cannot bring back the resource it
        // is looking for.
        return Ogre::TextureManager::getSingleton().resourceExists(
            name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    }

    static bool HasMesh(const std::string& name)
    {
        return Ogre::MeshManager::getSingleton().resourceExists(
            name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    }

    // Registered surfaces are released through this manager; one it refused stays with the caller.
    CSurfaceCameraEffectManager surfaces;
};

TEST_F(CameraSurfaceTest, ScreenShowsWhatItsCameraSeesInItsTextureAndInTheWindow)
{
    ASSERT_TRUE(RenderFrames(1));
    // The baseline: without it, red in the window later would not prove that the screen put it
    // there.
    EXPECT_TRUE(IsColour(emptyBlack, WindowCentre())) << "nothing in front of the main camera yet";

    CSurfaceCamera* screen = AddScreen("Screen");
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(screen, surfaces.GetCameraSurface("Screen"));
    EXPECT_EQ(surfaces.GetManager(), Scene());
    ASSERT_NE(nullptr, screen->GetRenderTarget());
    EXPECT_EQ(64u, screen->GetRenderTarget()->getWidth());
    EXPECT_EQ(1, screen->GetEnabled());
    EXPECT_EQ(CSurfaceCamera::MODE_SCREEN, screen->GetMode());
    // The node's offset along the normal went into the plane.
    EXPECT_EQ(Ogre::Vector3::ZERO, Scene()->getSceneNode("ScreenNode")->getPosition());
    // Points of an Ogre plane satisfy normal · p + d = 0. With normal (0, 0, 1) and z = -50 that
    // gives -50 + d = 0, so d = 50. The node moves to the origin, otherwise the offset would count
    // twice.
    EXPECT_FLOAT_EQ(50.0f, screen->GetPlane().d);
    // With an empty material name the surface makes a material under its own name.
    EXPECT_EQ("Screen", screen->GetEntity()->getSubEntity(0)->getMaterialName());

    ASSERT_TRUE(RenderFrames(2));
    // The texture is checked before the window: if just the window check fails, the surface's
    // camera works and the plane or its material does not.
    EXPECT_TRUE(IsColour(cubeRed, TextureCentre(*screen)));
    EXPECT_TRUE(IsColour(cubeRed, WindowCentre()));
    // A screen's camera stays where it is.
    EXPECT_EQ(Ogre::Vector3(5000, 0, 300), Scene()->getCamera("SurfaceCamera")->getPosition());
}

// The plane lies at z = -50, so the cube at z = 150 has its image at 2 * -50 - 150 = -250,
// straight ahead of the main camera at the origin.
TEST_F(CameraSurfaceTest, MirrorFollowsTheMainCameraAndShowsWhatIsBehindIt)
{
    // Behind the main camera: only the mirror can show it.
    AddRedCube(Ogre::Vector3(0, 0, 150));
    // Starts far from the main camera, so the equal poses checked below can come from nothing but
    // the mirror moving it.
    Ogre::Camera* mirrorCamera = AddCamera("MirrorCamera", Ogre::Vector3(0, 1000, 0), Ogre::Vector3(0, 0, 0));
    MakeUnlitMaterial("MirrorMaterial", Ogre::ColourValue::White);
    // The last argument picks the mode: true makes a mirror, while AddScreen passes false and gets
    // a screen.
    CSurfaceCamera* mirror = surfaces.AddCameraSurface(
        "Mirror", "ScreenNode", "MirrorCamera", 1, Ogre::Vector3::UNIT_Y, Ogre::Vector3::UNIT_Z,
        Ogre::Vector3(400, 400, 0), "MirrorMaterial", Ogre::Vector3::ZERO, Ogre::Vector3(128, 128, 0), 1,
        Ogre::Vector3(1, 1, 0), true);
    ASSERT_NE(nullptr, mirror);
    EXPECT_EQ(CSurfaceCamera::MODE_MIRROR, mirror->GetMode());
    EXPECT_TRUE(mirrorCamera->isReflected());

    // Known by its material's name from now on.
    EXPECT_EQ(mirror, surfaces.GetCameraSurface("MirrorMaterial"));
    // The old key is gone rather than kept as an alias, so releasing by it does nothing and the
    // size stays 1.
    EXPECT_EQ(nullptr, surfaces.GetCameraSurface("Mirror"));
    surfaces.ReleaseCameraSurface("Mirror");
    ASSERT_EQ(1, surfaces.GetSize());

    ASSERT_TRUE(RenderFrames(2));
    EXPECT_TRUE(IsColour(cubeRed, WindowCentre()));

    Camera()->setPosition(Ogre::Vector3(10, 5, 0));
    ASSERT_TRUE(RenderFrames(1));
    // The mirror camera takes the main camera's own pose, not a mirrored one. The reflection set
    // on the camera is applied in its view matrix and does not show in its position.
    EXPECT_EQ(Camera()->getDerivedPosition(), mirrorCamera->getPosition());
    EXPECT_EQ(Camera()->getDerivedOrientation(), mirrorCamera->getOrientation());
    EXPECT_TRUE(mirror->GetEntity()->isVisible()) << "hidden only while its own texture renders";

    surfaces.ReleaseCameraSurface("MirrorMaterial");
    EXPECT_EQ(0, surfaces.GetSize());
    // The camera belongs to the scene and outlives the surface, so a reflection left on would flip
    // its later views.
    EXPECT_FALSE(mirrorCamera->isReflected());
    EXPECT_FALSE(HasTexture("Mirror"));
    // The caller's material stays, without the unit showing the gone texture.
    Ogre::Pass* pass = Ogre::MaterialManager::getSingleton().getByName("MirrorMaterial")->getTechnique(0)->getPass(0);
    EXPECT_EQ(nullptr, pass->getTextureUnitState("Mirror"));
    EXPECT_TRUE(RenderFrames(1));
}

TEST_F(CameraSurfaceTest, UpdateSurfacesRendersEveryTextureAndPassesOverSwitchedOffOnes)
{
    CSurfaceCamera* off = AddScreen("Off", "", 0);
    ASSERT_NE(nullptr, off);
    EXPECT_EQ(nullptr, off->GetRenderTarget());
    // Setting it to 0 again succeeds and still creates no target, as the check at the end of the
    // test confirms.
    EXPECT_TRUE(off->SetEnabled("", Ogre::Vector3(64, 64, 0), 0));

    Ogre::Camera* camera = Scene()->getCamera("SurfaceCamera");
    CSurfaceCamera* screen = surfaces.AddCameraSurface(
        "Screen", "SceneRoot", "SurfaceCamera", 1, Ogre::Vector3::UNIT_Y, Ogre::Vector3::UNIT_Z,
        Ogre::Vector3(10, 10, 0), "", Ogre::Vector3::ZERO, Ogre::Vector3(64, 64, 0), 1, Ogre::Vector3(1, 1, 0), false);
    ASSERT_NE(nullptr, screen);
    surfaces.UpdateSurfaces();
    EXPECT_TRUE(IsColour(cubeRed, TextureCentre(*screen)));

    // From z = 300 the camera now looks towards z = 1000, away from the cube at z = 0. A texture
    // that was not rendered again would still be red.
    camera->lookAt(Ogre::Vector3(5000, 0, 1000));
    surfaces.UpdateSurfaces();
    EXPECT_TRUE(IsColour(emptyBlack, TextureCentre(*screen))) << "rendered again, without a frame";
    EXPECT_EQ(nullptr, off->GetRenderTarget());
}

TEST_F(CameraSurfaceTest, TakenNameIsRefusedWithoutTouchingTheFirstSurface)
{
    CSurfaceCamera* first = AddScreen("Screen");
    ASSERT_NE(nullptr, first);
    // Taken after the first surface is built, so an entity left over by either refused attempt
    // below would change the count.
    const size_t entities = Scene()->getMovableObjects("Entity").size();

    EXPECT_EQ(nullptr, AddScreen("Screen"));
    EXPECT_EQ(first, surfaces.GetCameraSurface("Screen"));

    // The pointer form leaves a refused surface to its caller, whose
    // deletion frees nothing of the registered one.
    auto* second = new CSurfaceCamera("Screen", "ScreenNode", Scene()->getCamera("SurfaceCamera"), Camera(), 0,
                                      &surfaces);
    EXPECT_FALSE(second->BuildPlane(Ogre::Vector3(10, 10, 0), 1, Ogre::Vector3::UNIT_Y, Ogre::Vector3::UNIT_Z,
                                    Ogre::Vector3(1, 1, 0)))
        << "the mesh name is the first surface's";
    EXPECT_FALSE(surfaces.AddCameraSurface(second));
    // Both surfaces are called "Screen", so a destructor that removed resources merely by name
    // would take the first one's texture and mesh with it.
    delete second;

    EXPECT_EQ(1, surfaces.GetSize());
    EXPECT_EQ(entities, Scene()->getMovableObjects("Entity").size());
    EXPECT_TRUE(HasTexture("Screen"));
    EXPECT_TRUE(HasMesh("Screen"));
    ASSERT_TRUE(RenderFrames(2));
    EXPECT_TRUE(IsColour(cubeRed, TextureCentre(*first)));
    EXPECT_TRUE(IsColour(cubeRed, WindowCentre()));
}

TEST_F(CameraSurfaceTest, ReleaseGivesBackEveryOgreResourceAndTheNamesCanBeUsedAgain)
{
    CSurfaceCamera* screen = AddScreen("Screen");
    ASSERT_NE(nullptr, screen);
    ASSERT_TRUE(RenderFrames(1));
    Ogre::RenderSystem* renderSystem = Ogre::Root::getSingleton().getRenderSystem();
    // Copied now because Release destroys the surface and its target; screen must not be used
    // after that.
    const std::string target = screen->GetRenderTarget()->getName();
    ASSERT_NE(nullptr, renderSystem->getRenderTarget(target));

    surfaces.Release();
    EXPECT_EQ(0, surfaces.GetSize());
    EXPECT_FALSE(Scene()->hasEntity("Screen"));
    EXPECT_FALSE(HasTexture("Screen"));
    EXPECT_FALSE(HasMesh("Screen"));
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().resourceExists(
        "Screen", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME));
    EXPECT_EQ(nullptr, renderSystem->getRenderTarget(target));
    // The camera is the scene's: it stays, without the viewport it had.
    EXPECT_TRUE(Scene()->hasCamera("SurfaceCamera"));
    // The viewport belonged to the destroyed texture, so a pointer left in the camera would
    // dangle.
    EXPECT_EQ(nullptr, Scene()->getCamera("SurfaceCamera")->getViewport());
    ASSERT_TRUE(RenderFrames(1));
    EXPECT_TRUE(IsColour(emptyBlack, WindowCentre()));

    // The first build folded the node's depth into its plane.
    Scene()->getSceneNode("ScreenNode")->setPosition(0, 0, -50);
    CSurfaceCamera* again = AddScreen("Screen");
    ASSERT_NE(nullptr, again);
    // A surface can be registered without a plane, so a non-null result alone would not show that
    // the mesh and entity names were free again.
    ASSERT_NE(nullptr, again->GetEntity());
    ASSERT_TRUE(RenderFrames(2));
    EXPECT_TRUE(IsColour(cubeRed, WindowCentre()));
}

TEST_F(CameraSurfaceTest, UnknownCameraRaisesAndUnknownParentNodeShowsAMessageBox)
{
    const Core::CCoreException error = TestSupport::Thrown([&] {
        surfaces.AddCameraSurface("Screen", "ScreenNode", "NoSuchCamera", 1, Ogre::Vector3::UNIT_Y,
                                  Ogre::Vector3::UNIT_Z, Ogre::Vector3(10, 10, 0), "", Ogre::Vector3::ZERO,
                                  Ogre::Vector3(64, 64, 0), 1, Ogre::Vector3(1, 1, 0), false);
    });
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, error.GetErrorCode());
    // Position 0 means that the description starts with this prefix, not just that it contains it.
    EXPECT_EQ(0u, error.GetDescription().find("! CAMERA SURFACE MANAGER - ")) << error.GetDescription();
    EXPECT_NE(std::string::npos, error.GetDescription().find("NoSuchCamera"));
    EXPECT_EQ("CSurfaceCameraEffectManager::AddCameraSurface", error.GetSourceFunction());
    EXPECT_EQ(".\\SurfaceCameraEffectManager", error.GetSourceFile());
    // The failed call leaves neither a registered surface nor a mesh, so the name stays free.
    EXPECT_EQ(0, surfaces.GetSize());
    EXPECT_FALSE(HasMesh("Screen"));

    // With a camera that exists, the parent node is the one unknown name left in the next call.
    AddCamera("SurfaceCamera", Ogre::Vector3(0, 0, 100), Ogre::Vector3::ZERO);
    ::testing::internal::CaptureStderr();
    CSurfaceCamera* orphan = surfaces.AddCameraSurface(
        "Orphan", "NoSuchNode", "SurfaceCamera", 1, Ogre::Vector3::UNIT_Y, Ogre::Vector3::UNIT_Z,
        Ogre::Vector3(10, 10, 0), "", Ogre::Vector3::ZERO, Ogre::Vector3(64, 64, 0), 1, Ogre::Vector3(1, 1, 0), false);
    const std::string shown = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ("NoSuchNode: CSurfaceCamera: TODO - please put a decent message here \n", shown);
    // Registered without a plane; its texture still renders.
    ASSERT_NE(nullptr, orphan);
    EXPECT_EQ(nullptr, orphan->GetParentNode());
    EXPECT_EQ(nullptr, orphan->GetEntity());
    EXPECT_NE(nullptr, orphan->GetRenderTarget());
    // A frame has to cope with a registered surface that has no entity to hide or show.
    EXPECT_TRUE(RenderFrames(1));
}

}
