// The facade's scene settings that need a render system: shadow textures
// set up through the scene properties, shading, lighting and the vertical
// blank, on a real GL application.

#include "tests/support/FacadeScene.h"

#include "graphics/facade/GraphicsAPIInterface.h"
#include "tests/support/ThrownException.h"

#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/OgreRenderTexture.h>
#include <OGRE/OgreViewport.h>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>

namespace
{

// These tests change settings through the facade and then read the result somewhere else: from
// Ogre's scene manager and window, or straight from GL state. The shadow tests share one helper
// that fills the "Shadows" collection and ends with the count, so textures exist only after that
// last step. The other two cover shading with lighting, and vertical sync.
class FacadeGlTest : public TestSupport::FacadeSceneTest
{
protected:
    /// Sets the shadow texture rows, then the count that applies them.
    void SetUpShadowTextures(const char* clearEveryFrame)
    {
        Core::CPropertiesCollection* shadows = facade->GetCollection("Shadows");
        facade->SetPropertyValue("Texture_size", "512", shadows);
        facade->SetPropertyValue("Texture_pixel_format", "GPF_X8R8G8B8", shadows);
        // Only the low byte of 255 is set, and it is taken as red: the viewport's background is
        // later compared with ColourValue::Red.
        facade->SetPropertyValue("Texture_clear_colour", "255", shadows);   // red
        facade->SetPropertyValue("Texture_clear_every_frame", clearEveryFrame, shadows);
        facade->SetPropertyValue("Texture_count", "2", shadows);
    }

    // Asks GL itself, so a value merely stored by the facade would not pass. It needs the
    // application's GL context to be current.
    GLint ShadeModel() const
    {
        GLint model = 0;
        glGetIntegerv(GL_SHADE_MODEL, &model);
        return model;
    }
};

TEST_F(FacadeGlTest, TextureCountSetsUpShadowTexturesClearedEveryFrame)
{
    // Both strings must lead to the same viewports: the expectations in the loop do not depend on
    // the value passed.
    for (const char* clearEveryFrame : {"True", "False"})
    {
        SetUpShadowTextures(clearEveryFrame);
        // An ASSERT, because the loop below fetches textures 0 and 1 by index and needs both to
        // exist.
        ASSERT_EQ(facade->ShadowsGetTextureCount(), 2u) << clearEveryFrame;
        EXPECT_EQ(facade->GetPropertyValue("Texture_count", facade->GetCollection("Shadows")), "2");
        for (size_t i = 0; i < 2; ++i)
        {
            const Ogre::TexturePtr& texture = Scene()->getShadowTexture(i);
            EXPECT_EQ(texture->getWidth(), 512u);
            EXPECT_EQ(texture->getHeight(), 512u);
            const Ogre::Viewport* viewport = texture->getBuffer()->getRenderTarget()->getViewport(0);
            EXPECT_TRUE(viewport->getClearEveryFrame()) << clearEveryFrame << " texture " << i;
            EXPECT_EQ(viewport->getClearBuffers(), unsigned(Ogre::FBT_COLOUR | Ogre::FBT_DEPTH));
            EXPECT_EQ(viewport->getBackgroundColour(), Ogre::ColourValue::Red);
        }
    }
}

TEST_F(FacadeGlTest, ShadowTexturesComeAsOneApiObjectEachUntilTheyAreRemade)
{
    SetUpShadowTextures("True");
    TorvaneApi::ITexture* first = facade->ShadowGetTexture(0);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, facade->ShadowGetTexture(0));
    EXPECT_NE(first, facade->ShadowGetTexture(1));
    EXPECT_EQ(Scene()->getShadowTexture(0)->getName(), first->GetName());
    // With a count of 2 the valid indexes are 0 and 1, so 2 is the first one past the end and -1
    // lies below the start.
    for (short index : {short(2), short(-1)})
        EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
                  TestSupport::Thrown([&] { facade->ShadowGetTexture(index); }).GetErrorCode()) << index;

    // New settings make new textures: the old API objects are not handed out
    // for them.
    Core::CPropertiesCollection* shadows = facade->GetCollection("Shadows");
    facade->SetPropertyValue("Texture_size", "256", shadows);
    // The count is the same "2" as before, yet setting it again must apply the new size.
    facade->SetPropertyValue("Texture_count", "2", shadows);
    TorvaneApi::ITexture* remade = facade->ShadowGetTexture(0);
    EXPECT_EQ(Scene()->getShadowTexture(0)->getName(), remade->GetName());
    EXPECT_EQ(256u, Scene()->getShadowTexture(0)->getWidth());
}

TEST_F(FacadeGlTest, ShadingAndLightingReachTheRenderSystem)
{
    // Flat comes before Gouraud because GL starts out with GL_SMOOTH: the last check shows a
    // change only after a flat model.
    facade->ShadingSetType(TorvaneApi::SHADING_TYPE(0));
    EXPECT_EQ(ShadeModel(), GL_FLAT);
    facade->ShadingSetType(TorvaneApi::SHADING_TYPE(3));
    EXPECT_EQ(ShadeModel(), GL_FLAT);
    facade->SetPropertyValue("Shading_type", "Gouraud", nullptr);
    EXPECT_EQ(ShadeModel(), GL_SMOOTH);

    facade->LightsSetEnabled(false);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    facade->SetPropertyValue("Lighting", "True", nullptr);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
}

TEST_F(FacadeGlTest, VerticalBlankIsTheMainWindowsVSync)
{
    for (bool wait : {true, false})
    {
        facade->RenderSystemSetWaitForVerticalBlank(wait);
        EXPECT_EQ(Window()->isVSyncEnabled(), wait);
        EXPECT_EQ(facade->RenderSystemGetWaitForVerticalBlank(), wait);
    }
}

}
