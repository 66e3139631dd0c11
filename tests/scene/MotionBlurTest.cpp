// Pixel motion blur on our GL window: its support test refuses the GL
// render system, and the refusal leaves the viewport as it was.

#include "tests/support/GraphicsScene.h"

#include "graphics/effects/PixelMotionBlur.h"

#include "tests/support/graphics/MotionBlurRefusal.h"

#include <OGRE/OgreCompositorManager.h>
#include <OGRE/OgreRenderSystem.h>
#include <OGRE/OgreRoot.h>

#include <gtest/gtest.h>

#include <string>

using namespace MotionBlurRefusal;

namespace
{

class MotionBlurTest : public TestSupport::GraphicsSceneTest
{
protected:
    MotionBlurTest() { sampleMedia = true; }
};

}

TEST_F(MotionBlurTest, OurGLRenderSystemIsRefusedAndNothingChanges)
{
    ASSERT_NE(std::string::npos, Ogre::Root::getSingleton().getRenderSystem()->getName().find("GL"));
    Ogre::Viewport* const viewport = Window()->getViewport(0);
    const bool hadChain = Ogre::CompositorManager::getSingleton().hasCompositorChain(viewport);

    const Refusal refusal = RefusalOf([this] { Ogre::PixelMotionBlur blur(Window(), Camera(), "MotionBlur"); });
    EXPECT_EQ(NOT_ON_GL, refusal.description);
    EXPECT_EQ(56, refusal.line);

    // The refused effect touched neither the viewport nor the frames.
    EXPECT_EQ(hadChain, Ogre::CompositorManager::getSingleton().hasCompositorChain(viewport));
    EXPECT_TRUE(RenderFrames(2)) << log.Text();
}
