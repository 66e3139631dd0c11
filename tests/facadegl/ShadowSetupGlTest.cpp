// Shadow camera setups in use: a lit cube over a ground plane with texture
// shadows renders with each kind of setup, for the scene and for its light.

#include "tests/support/FacadeScene.h"

#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/Light.h"
#include "graphics/objects/SceneObjects.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using TorvaneMath::CVector3;

// Renders one small lit scene again and again while the way shadow cameras are placed is changed
// through the facade. AfterSetup builds the scene first and then switches on texture shadows
// through the rows of the "Shadows" collection, so each test starts with a working shadow texture.
// The scene is made with Ogre directly, and its light is wrapped once for the calls that take a
// facade light. One test walks through all setups in a table, and the other empties rows and
// checks the texture configuration that results.
class ShadowSetupGlTest : public TestSupport::FacadeSceneTest
{
protected:
    void AfterSetup() override
    {
        FacadeSceneTest::AfterSetup();
        BuildLitScene();
        Core::CPropertiesCollection* shadows = facade->GetCollection("Shadows");
        facade->SetPropertyValue("Technique", "Texture modulative", shadows);
        facade->SetPropertyValue("Texture_size", "512", shadows);
        facade->SetPropertyValue("Texture_pixel_format", "GPF_X8R8G8B8", shadows);
        // Set after format and size, the same order the test with empty rows uses. One texture is
        // enough for the scene's one light.
        facade->SetPropertyValue("Texture_count", "1", shadows);
    }

    /// A ground plane, a cube standing on it, a slanted sun and the main
    /// camera looking at them from above.
    void BuildLitScene()
    {
        Ogre::SceneNode* root = Scene()->getRootSceneNode();
        // A plane of 1000 x 1000 at height 0, facing up. The last vector gives the texture's up
        // direction and must not be parallel to the normal, so Z is used with a normal along Y.
        Ogre::MeshManager::getSingleton().createPlane("ShadowSetupGlTest/Ground",
                                                      Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME,
                                                      Ogre::Plane(Ogre::Vector3::UNIT_Y, 0), 1000, 1000, 1, 1, true, 1, 1,
                                                      1, Ogre::Vector3::UNIT_Z);
        Ogre::Entity* ground = Scene()->createEntity("Ground", "ShadowSetupGlTest/Ground");
        // The ground is there to receive the cube's shadow and casts none itself.
        ground->setCastShadows(false);
        root->attachObject(ground);
        // Ogre's cube is 100 units wide around its centre, so a node at height 50 puts its lower
        // face at 0, on the ground.
        root->createChildSceneNode(Ogre::Vector3(0, 50, 0))->attachObject(
            Scene()->createEntity("Cube", Ogre::SceneManager::PT_CUBE));

        Ogre::Light* sun = Scene()->createLight("Sun");
        sun->setType(Ogre::Light::LT_DIRECTIONAL);
        Ogre::SceneNode* sunNode = root->createChildSceneNode();
        // The light takes its direction from the node it hangs on. The vector points down and to
        // the side, so the shadow falls next to the cube and not under it.
        sunNode->setDirection(Ogre::Vector3(1, -1, 0.5f), Ogre::Node::TS_WORLD);
        sunNode->attachObject(sun);
        light = Prismane::LinkedObject<TorvaneApi::CLight>(sun, facade->GetFacadeRef());

        Ogre::SceneNode* eye = Camera()->getParentSceneNode();
        // The camera may already hang on a node. That node is reused then, because an object can
        // be attached to one node at a time.
        if (eye == nullptr)
        {
            eye = root->createChildSceneNode();
            eye->attachObject(Camera());
        }
        eye->setPosition(0, 400, 400);
        // Has to follow setPosition, since the direction is worked out from where the node stands
        // at the time of the call.
        eye->lookAt(Ogre::Vector3::ZERO, Ogre::Node::TS_WORLD);
    }

    // Facade object of the sun, null until BuildLitScene has run; the per-light setups take it.
    TorvaneApi::ILight* light = nullptr;
};

TEST_F(ShadowSetupGlTest, FramesRenderWithEachSetup)
{
    // Describes the same plane as the ground mesh, normal up and distance 0, for the two plane
    // optimal setups.
    TorvaneApi::IPlane* ground = facade->PlaneAdd(CVector3(0, 1, 0), 0.0f);
    TorvaneApi::CGraphicsAPIInterface& f = *facade;
    // The rows run in order on one scene, so each setup also replaces or joins the one before it.
    // The scene-wide ones come first, then those for the sun, and the last row takes the way
    // through the property.
    const std::vector<std::pair<const char*, std::function<void()>>> setups = {
        {"uniform", [&] { f.ShadowCameraSetupSetUniform(); }},
        {"focused", [&] { f.ShadowCameraSetupSetUniformFocused(); }},
        {"plane optimal", [&] { f.ShadowCameraSetupSetPlaneOptimal(ground); }},
        {"LiSPSM", [&] { f.ShadowCameraSetupSetLISPSM()->SetOptimalAdjustFactor(0.5f); }},
        {"PSSM", [&] { f.ShadowCameraSetupSetPSSM(); }},
        {"uniform for the sun", [&] { f.ShadowCameraSetupSetUniformForLight(light); }},
        {"focused for the sun", [&] { f.ShadowCameraSetupSetUniformFocusedForLight(light); }},
        {"plane optimal for the sun", [&] { f.ShadowCameraSetupSetPlaneOptimalForLight(light, ground); }},
        {"LiSPSM for the sun", [&] { f.ShadowCameraSetupSetLISPSMForLight(light); }},
        {"PSSM for the sun", [&] { f.ShadowCameraSetupSetPSSMForLight(light); }},
        {"the scene property", [&] { f.SetPropertyValue("Shadow_camera_setup", "Plane optimal",
                                                        f.GetCollection("Shadows")); }},
    };
    for (const auto& setup : setups)
    {
        setup.second();
        // A failure is recorded with the setup's name and the log, and the loop goes on, so one
        // bad setup does not hide the others.
        EXPECT_TRUE(RenderFrames(2)) << setup.first << "\n" << log.Text();
    }
}

// A scene file saved before any format or size was chosen holds empty rows:
// loading its count must keep the renderer's own and still render.
TEST_F(ShadowSetupGlTest, AnUnsetTextureFormatOrSizeKeepsTheRenderersOwn)
{
    Core::CPropertiesCollection* shadows = facade->GetCollection("Shadows");
    // Copied, not referenced, because setting the count below changes the list it comes from.
    const Ogre::ShadowTextureConfig before = Scene()->getShadowTextureConfigList().at(0);
    facade->SetPropertyValue("Texture_pixel_format", "", shadows);
    facade->SetPropertyValue("Texture_size", "", shadows);
    // AfterSetup left the count at 1, so 2 is a real change and brings in a second configuration,
    // which the loop below checks as well.
    ASSERT_NO_THROW(facade->SetPropertyValue("Texture_count", "2", shadows));

    for (const Ogre::ShadowTextureConfig& config : Scene()->getShadowTextureConfigList())
    {
        EXPECT_NE(Ogre::PF_UNKNOWN, config.format);
        EXPECT_NE(0u, config.width);
    }
    EXPECT_EQ(before.format, Scene()->getShadowTextureConfigList().at(0).format);
    EXPECT_TRUE(RenderFrames(2)) << log.Text();
}

}
