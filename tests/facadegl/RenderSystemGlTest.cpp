// The render system through the facade on a real GL application: its name,
// capabilities and configuration options, and the list of render systems.

#include "tests/support/FacadeScene.h"

#include "graphics/facade/GraphicsAPIInterface.h"

#include <OGRE/OgreRenderSystemCapabilities.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace
{

// Checks that the facade's view of the render system agrees with Ogre's own. Both tests on
// identity and capabilities start at RenderSystemGet and compare its answers with the list of
// systems or with the object held by Ogre's root, and the last one reads the configuration options
// as a named collection. The fixture adds nothing to its base, so the tests can run in any order.
class RenderSystemGlTest : public TestSupport::FacadeSceneTest
{
};

TEST_F(RenderSystemGlTest, TheGlRenderSystemIsListedAndNamed)
{
    TorvaneApi::IRenderSystem* system = facade->RenderSystemGet();
    ASSERT_NE(nullptr, system);
    EXPECT_EQ("OpenGL Rendering Subsystem", system->GetName());
    const std::vector<TorvaneApi::IRenderSystem*> all = facade->RenderSystemGetAll();
    // Pointers are counted, not names, so the list must hold the very object RenderSystemGet
    // returned, and hold it once.
    EXPECT_EQ(1, std::count(all.begin(), all.end(), system));
}

TEST_F(RenderSystemGlTest, CapabilitiesAreTheRenderSystemsOwn)
{
    const Ogre::RenderSystemCapabilities& own = *Ogre::Root::getSingleton().getRenderSystem()->getCapabilities();
    TorvaneApi::IRenderSystemCapabilities* capabilities = facade->RenderSystemGet()->GetCapabilities();
    ASSERT_NE(nullptr, capabilities);
    EXPECT_GT(capabilities->GetNumTextureUnits(), 0);
    // The expected figures are read from Ogre at run time because they depend on the driver.
    EXPECT_EQ(own.getNumTextureUnits(), capabilities->GetNumTextureUnits());
    EXPECT_EQ(own.getStencilBufferBitDepth(), capabilities->GetStencilBufferDepth());
    EXPECT_EQ(own.hasCapability(Ogre::RSC_VERTEX_PROGRAM),
              capabilities->HasCapability(TorvaneApi::GRSC_VERTEX_PROGRAM));
    EXPECT_TRUE(capabilities->HasCapability(TorvaneApi::GRSC_VBO));
    // GL lists the assembly profiles whenever it runs vertex programs.
    if (own.hasCapability(Ogre::RSC_VERTEX_PROGRAM))
    {
        EXPECT_FALSE(capabilities->GetMaxVertexProgramVersion().empty());
    }
}

TEST_F(RenderSystemGlTest, OptionsCarryTheVideoModeTheWindowWasMadeIn)
{
    Core::CCollection<std::string, TorvaneApi::CConfigOption> options =
        facade->RenderSystemGet()->GetConfigOptions();
    TorvaneApi::CConfigOption* mode = options.GetInstance("Video Mode");
    ASSERT_NE(nullptr, mode);
    EXPECT_EQ("Video Mode", mode->name);
    // A find result of 0 means the text starts with the mode, so anything after "320 x 240" is
    // accepted.
    EXPECT_EQ(0, mode->currentValue.find("320 x 240")) << mode->currentValue;
    EXPECT_FALSE(mode->possibleValues.empty());
    // Released last, after the final use of mode, which was obtained from this collection.
    options.Release();
}

}
