// Screen-space ambient occlusion: the compositor "SSAO" darkens the inside
// corner where a floor meets a wall, its listener feeds the occlusion pass
// the camera's values, and the entry comes off a viewport without a trace.

#include "graphics/effects/SSAOListener.h"

#include "tests/support/GraphicsScene.h"

#include <OGRE/OgreCompositorChain.h>
#include <OGRE/OgreCompositorManager.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace Prismane;

namespace
{

// Scene for the occlusion tests. Each test that installs the effect stores the result in ssao, and
// TearDown removes whatever is still recorded there, even after a failed assertion.
class SSAOScene : public TestSupport::GraphicsSceneTest
{
protected:
    // Set in the constructor because gtest calls SetUp right after it, so the flag is in place
    // before the scene is built.
    SSAOScene() { sampleMedia = true; }

    void TearDown() override
    {
        // Runs while the viewport still exists. It is also reached with nothing installed, or
        // after a test has removed the effect itself, so RemoveSSAO has to accept an empty
        // installation.
        RemoveSSAO(MainViewport(), ssao);
        TestSupport::GraphicsSceneTest::TearDown();
    }

    Ogre::Viewport* MainViewport() const { return Window()->getViewport(0); }

    /// A floor slab whose top lies at y = -50 and a wall whose front lies at
    /// z = -300, both flat grey, seen from the origin down -Z: their inside
    /// corner runs across the lower middle of the picture.
    void BuildCorner()
    {
        // Ogre throws when a material name is already taken, so BuildCorner may run once per
        // scene.
        Ogre::MaterialPtr grey = Ogre::MaterialManager::getSingleton().create("SSAOTest/Grey", Ogre::RGN_DEFAULT);
        Ogre::Pass* const pass = grey->getTechnique(0)->getPass(0);
        // Without lighting, the colour no longer depends on lamps or surface angles. The manual
        // source below then gives 0.8 on every face, and a darker pixel can only come from the
        // effect.
        pass->setLightingEnabled(false);
        pass->createTextureUnitState()->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT,
                                                             Ogre::ColourValue(0.8f, 0.8f, 0.8f));
        // Ogre's prefab cube is 100 units wide, so a scale of 0.2 makes a slab 20 thick: the
        // floor's top is at -60 + 10 = -50 and the wall's front at -310 + 10 = -300. The floor
        // reaches back to z = -400, so it passes under the wall and leaves no gap at the corner.
        AddBox("Floor", Ogre::Vector3(0, -60, -200), Ogre::Vector3(6, 0.2f, 4), grey);
        AddBox("Wall", Ogre::Vector3(0, 0, -310), Ogre::Vector3(6, 4, 0.2f), grey);
    }

    /// Renders a few frames and returns the brightness of the corner (just
    /// above the line where wall and floor meet) and of open wall far above it.
    void Render(float& corner, float& open)
    {
        // A fatal assertion needs a void function, hence the results by reference. It leaves only
        // this helper: on failure the caller carries on with its old values.
        ASSERT_TRUE(RenderFrames(3)) << log.Text();
        // The scene is grey, so the red channel alone serves as brightness.
        corner = Pixel(160, 164).r;
        open = Pixel(160, 60).r;
    }

    // What InstallSSAO returned. RemoveSSAO needs it to undo the installation and sets its
    // pointers back to null.
    SSAOInstallation ssao;

private:
    void AddBox(const std::string& name, const Ogre::Vector3& position, const Ogre::Vector3& scale,
                const Ogre::MaterialPtr& material)
    {
        Ogre::Entity* const box = Scene()->createEntity(name, Ogre::SceneManager::PT_CUBE);
        box->setMaterial(material);
        Ogre::SceneNode* const node = Scene()->getRootSceneNode()->createChildSceneNode(position);
        node->setScale(scale);
        node->attachObject(box);
    }
};

/// The floats of a named constant of parameters.
const float* Constant(const Ogre::GpuProgramParametersSharedPtr& parameters, const char* name)
{
    // An unknown name yields null rather than an exception. The pointer returned leads into the
    // live parameter storage, so a value read through it later shows what has been written since.
    const Ogre::GpuConstantDefinition* const definition = parameters->_findNamedConstantDefinition(name);
    return definition ? parameters->getFloatPointer(definition->physicalIndex) : nullptr;
}

}

TEST_F(SSAOScene, DarkensTheInsideCornerWhileEnabled)
{
    BuildCorner();
    float plainCorner = 0, plainOpen = 0;
    Render(plainCorner, plainOpen);
    ASSERT_NEAR(0.8f, plainCorner, 0.01f);

    // Stored in the fixture before anything is checked, so TearDown removes the effect even if an
    // assertion below ends the test.
    ssao = InstallSSAO(MainViewport(), Camera());
    ASSERT_NE(nullptr, ssao.instance);
    ASSERT_TRUE(ssao.instance->getEnabled());
    float corner = 0, open = 0;
    Render(corner, open);
    // With a plain value of 0.8 the corner has to fall below 0.7, while open wall may shift by no
    // more than 0.02. Darkening the whole picture would therefore not pass.
    EXPECT_LT(corner, plainCorner - 0.1f);
    EXPECT_NEAR(plainOpen, open, 0.02f);

    // Disabling keeps the compositor in the chain; TearDown takes it out.
    Ogre::CompositorManager::getSingleton().setCompositorEnabled(MainViewport(), "SSAO", false);
    Render(corner, open);
    EXPECT_NEAR(plainCorner, corner, 0.01f);
    EXPECT_NEAR(plainOpen, open, 0.01f);
}

TEST_F(SSAOScene, ListenerWritesTheCameraValuesOnlyForPass42)
{
    Ogre::Camera* const camera = Camera();
    // A known far distance gives exact values to expect below: -500 for the corner's z and 500 for
    // far.
    camera->setFarClipDistance(500.0f);
    // The listener writes into a clone, so the shared material keeps its own values. Loading
    // compiles the techniques, without which getBestTechnique has none to offer.
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName("SSAO/Occlusion")->clone("SSAOTest/Occlusion");
    material->load();
    Ogre::Pass* const pass = material->getBestTechnique()->getPass(0);
    const Ogre::GpuProgramParametersSharedPtr vertex = pass->getVertexProgramParameters();
    const Ogre::GpuProgramParametersSharedPtr fragment = pass->getFragmentProgramParameters();
    const float* const farCorner = Constant(vertex, "farCorner");
    const float* const ptMat = Constant(fragment, "ptMat");
    const float* const far = Constant(fragment, "far");
    ASSERT_TRUE(farCorner && ptMat && far);

    SSAOListener listener(camera);
    // 41 and 43 are the direct neighbours of the occlusion pass, so a range check instead of an
    // exact match would show up here.
    for (const Ogre::uint32 passId : {0u, 41u, 43u})
        listener.notifyMaterialRender(passId, material);
    EXPECT_EQ(0.0f, farCorner[0]);
    EXPECT_EQ(0.0f, ptMat[0]);
    EXPECT_EQ(0.0f, *far);

    listener.notifyMaterialRender(SSAOListener::OCCLUSION_PASS, material);
    // Corner 4 is the far plane's top right one. The view matrix takes it into camera space, where
    // the camera looks down -Z: x and y are positive and z is minus the far distance.
    const Ogre::Vector3 expectedCorner = camera->getViewMatrix(true) * camera->getWorldSpaceCorners()[4];
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(expectedCorner[i], farCorner[i]);
    EXPECT_FLOAT_EQ(-500.0f, farCorner[2]);
    EXPECT_GT(farCorner[0], 0.0f);
    EXPECT_GT(farCorner[1], 0.0f);
    // The first matrix maps clip coordinates from -1..1 to 0..1 and flips y, so clip (-1, 1)
    // becomes image (0, 0). The projection has to use the render system's own depth range.
    const Ogre::Matrix4 expectedMatrix =
        Ogre::Matrix4::CLIPSPACE2DTOIMAGESPACE * camera->getProjectionMatrixWithRSDepth();
    // The constant holds the matrix row by row: element 6 is row 1, column 2.
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(expectedMatrix[i / 4][i % 4], ptMat[i]) << i;
    EXPECT_FLOAT_EQ(500.0f, *far);

    // A pass 42 whose programs lack the constants is left alone.
    Ogre::MaterialPtr blur = Ogre::MaterialManager::getSingleton().getByName("SSAO/Blur");
    blur->load();
    // Ogre throws when an unknown named constant is set, unless told to ignore missing ones, so
    // the listener has to allow for their absence.
    EXPECT_NO_THROW(listener.notifyMaterialRender(SSAOListener::OCCLUSION_PASS, blur));
}

TEST_F(SSAOScene, RemoveLeavesNoCompositorOrListenerAndInstallWorksAgain)
{
    BuildCorner();
    float plainCorner = 0, plainOpen = 0;
    Render(plainCorner, plainOpen);
    // This pointer is used through both rounds, so RemoveSSAO may take out its own entry but must
    // leave the chain alive.
    Ogre::CompositorChain* const chain = Ogre::CompositorManager::getSingleton().getCompositorChain(MainViewport());
    // The second round would trip over anything the first removal left registered.
    for (int round = 0; round < 2; ++round)
    {
        ssao = InstallSSAO(MainViewport(), Camera());
        ASSERT_NE(nullptr, ssao.instance) << round;
        EXPECT_EQ(ssao.instance, chain->getCompositor("SSAO"));
        float corner = 0, open = 0;
        Render(corner, open);
        EXPECT_LT(corner, plainCorner - 0.1f) << round;

        RemoveSSAO(MainViewport(), ssao);
        EXPECT_EQ(nullptr, ssao.instance);
        EXPECT_EQ(nullptr, ssao.listener);
        EXPECT_EQ(nullptr, ssao.scheme);
        EXPECT_EQ(Ogre::CompositorChain::NPOS, chain->getCompositorPosition("SSAO"));
        Render(corner, open);
        EXPECT_NEAR(plainCorner, corner, 0.01f) << round;
    }
}

TEST_F(SSAOScene, NothingIsInstalledWithoutAViewport)
{
    // A null viewport gives an empty installation, which TearDown then passes to RemoveSSAO.
    ssao = InstallSSAO(nullptr, Camera());
    EXPECT_EQ(nullptr, ssao.instance);
    EXPECT_EQ(nullptr, ssao.listener);
}
