// GPU resources made by a thread other than the graphics thread, through
// the graphics API object's context, while the graphics thread renders: the
// next frames show them.

#include "tests/support/FacadeScene.h"

#include "graphics/facade/GraphicsAPIInterface.h"

#include <OGRE/Ogre.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace
{

class ThreadAdmissionGlTest : public TestSupport::FacadeSceneTest
{
protected:
    /// A red, unlit plane across the camera's view, its texture, material
    /// and mesh all made here, on the calling thread.
    void BuildRedPlane()
    {
        TorvaneApi::CHeldGraphicsContext held(facade.get());
        const Ogre::String group = Ogre::RGN_DEFAULT;
        Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
            "WorkerTexture", group, Ogre::TEX_TYPE_2D, 4, 4, 0, Ogre::PF_BYTE_RGBA);
        Ogre::Image red;
        red.create(Ogre::PF_BYTE_RGBA, 4, 4);
        red.setTo(Ogre::ColourValue::Red);
        texture->getBuffer()->blitFromMemory(red.getPixelBox());

        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create("WorkerMaterial", group);
        Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
        pass->setLightingEnabled(false);
        pass->setCullingMode(Ogre::CULL_NONE);
        pass->createTextureUnitState("WorkerTexture");
        material->load();

        Ogre::MeshManager::getSingleton().createPlane("WorkerPlane", group, Ogre::Plane(Ogre::Vector3::UNIT_Z, 0),
                                                      1000, 1000, 1, 1, true, 1, 1, 1, Ogre::Vector3::UNIT_Y);
        Ogre::Entity* entity = Scene()->createEntity("WorkerPlaneEntity", "WorkerPlane");
        entity->setMaterialName("WorkerMaterial");
        const Ogre::Vector3 direction = Camera()->getDerivedDirection();
        Ogre::SceneNode* node = Scene()->getRootSceneNode()->createChildSceneNode(
            Camera()->getDerivedPosition() + direction * 50,
            Ogre::Vector3::UNIT_Z.getRotationTo(-direction));
        node->attachObject(entity);
    }
};

TEST_F(ThreadAdmissionGlTest, ResourcesMadeOnAnotherThreadWhileFramesRenderAreDrawn)
{
    ASSERT_TRUE(RenderFrames(2));
    std::atomic<bool> built{false};
    std::thread worker([&] {
        BuildRedPlane();
        built = true;
    });
    // The graphics thread goes on rendering meanwhile.
    while (!built)
        ASSERT_TRUE(RenderFrames(1));
    worker.join();
    ASSERT_TRUE(RenderFrames(2));

    const Ogre::ColourValue centre = Pixel(160, 120);
    EXPECT_GT(centre.r, 0.9f) << log.Text();
    EXPECT_LT(centre.g, 0.1f);
    EXPECT_LT(centre.b, 0.1f);
}

}
