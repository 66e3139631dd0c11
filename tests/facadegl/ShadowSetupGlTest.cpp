// Shadow camera setups in use: a lit cube over a ground plane with texture
// shadows renders with each kind of setup, for the scene and for its light.

#include "../support/GraphicsScene.h"

#include <GraphicsAPIInterface.h>
#include <Light.h>
#include <SceneObjects.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using TorvaneMath::CVector3;

class ShadowSetupGlTest : public TestSupport::GraphicsSceneTest
{
protected:
    void AfterSetup() override
    {
        facade.reset(new TorvaneApi::CGraphicsAPIInterface(manager.get(), manager->GetRenderCriticalSection()));
        BuildLitScene();
        Core::CPropertiesCollection* shadows = facade->GetCollection("Shadows");
        facade->SetPropertyValue("Technique", "Texture modulative", shadows);
        facade->SetPropertyValue("Texture_size", "512", shadows);
        facade->SetPropertyValue("Texture_pixel_format", "GPF_X8R8G8B8", shadows);
        facade->SetPropertyValue("Texture_count", "1", shadows);
    }

    void TearDown() override
    {
        facade.reset();
        GraphicsSceneTest::TearDown();
    }

    /// A ground plane, a cube standing on it, a slanted sun and the main
    /// camera looking at them from above.
    void BuildLitScene()
    {
        Ogre::SceneNode* root = Scene()->getRootSceneNode();
        Ogre::MeshManager::getSingleton().createPlane("ShadowSetupGlTest/Ground",
                                                      Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME,
                                                      Ogre::Plane(Ogre::Vector3::UNIT_Y, 0), 1000, 1000, 1, 1, true, 1, 1,
                                                      1, Ogre::Vector3::UNIT_Z);
        Ogre::Entity* ground = Scene()->createEntity("Ground", "ShadowSetupGlTest/Ground");
        ground->setCastShadows(false);
        root->attachObject(ground);
        root->createChildSceneNode(Ogre::Vector3(0, 50, 0))->attachObject(
            Scene()->createEntity("Cube", Ogre::SceneManager::PT_CUBE));

        Ogre::Light* sun = Scene()->createLight("Sun");
        sun->setType(Ogre::Light::LT_DIRECTIONAL);
        Ogre::SceneNode* sunNode = root->createChildSceneNode();
        sunNode->setDirection(Ogre::Vector3(1, -1, 0.5f), Ogre::Node::TS_WORLD);
        sunNode->attachObject(sun);
        light = Prismane::LinkedObject<TorvaneApi::CLight>(sun, facade->GetFacadeRef());

        Ogre::SceneNode* eye = Camera()->getParentSceneNode();
        if (eye == nullptr)
        {
            eye = root->createChildSceneNode();
            eye->attachObject(Camera());
        }
        eye->setPosition(0, 400, 400);
        eye->lookAt(Ogre::Vector3::ZERO, Ogre::Node::TS_WORLD);
    }

    std::unique_ptr<TorvaneApi::CGraphicsAPIInterface> facade;
    TorvaneApi::ILight* light = nullptr;
};

TEST_F(ShadowSetupGlTest, FramesRenderWithEachSetup)
{
    TorvaneApi::IPlane* ground = facade->PlaneAdd(CVector3(0, 1, 0), 0.0f);
    TorvaneApi::CGraphicsAPIInterface& f = *facade;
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
        EXPECT_TRUE(RenderFrames(2)) << setup.first << "\n" << log.Text();
    }
}

}
