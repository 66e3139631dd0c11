// The post-process list of the application's configuration: "HDR", "DOF"
// and "SSAO" build their effects on the main viewport at set-up, frames
// then render with all of them, and each effect goes and comes back by
// name at run time.

#include <gtest/gtest.h>
#include "tests/support/GraphicsScene.h"

#include "graphics/effects/DOFManager.h"
#include "graphics/effects/HDRCompositor.h"
#include "graphics/effects/PixelMotionBlur.h"

#include <OGRE/Ogre.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Prismane;

namespace
{

class PostProcessListTest : public TestSupport::GraphicsSceneTest
{
protected:
    PostProcessListTest() { sampleMedia = true; }

    void BeforeSetup(CGraphicApplicationManager& application) override
    {
        application.SetPostProcessEffects("HDR;DOF;SSAO;NoSuchCompositor;Left");
    }

    /// The names of the main viewport's compositor chain, in order.
    std::vector<std::string> Chain()
    {
        std::vector<std::string> names;
        Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
        if (!compositors.hasCompositorChain(Window()->getViewport(0)))
            return names;
        for (Ogre::CompositorInstance* instance :
             compositors.getCompositorChain(Window()->getViewport(0))->getCompositorInstances())
            names.push_back(instance->getCompositor()->getName());
        return names;
    }
};

TEST_F(PostProcessListTest, BuildsEachEntryAndRendersWithAllOfThem)
{
    ASSERT_NE(manager->GetHdrEffect(), nullptr);
    EXPECT_TRUE(manager->IsHdrActive());
    EXPECT_TRUE(manager->GetHdrEffect()->IsEnabled());
    EXPECT_NE(manager->GetDOFManager().GetEffect(), nullptr);
    const std::vector<std::string> chain = Chain();
    EXPECT_NE(std::find(chain.begin(), chain.end(), "HDR"), chain.end());
    EXPECT_NE(std::find(chain.begin(), chain.end(), "SSAO"), chain.end());
    EXPECT_EQ(manager->GetPostProcessEffects(), "Left") << "text after the last ';' is no entry";
    EXPECT_NE(log.Text().find("NoSuchCompositor"), std::string::npos);
    ASSERT_TRUE(RenderFrames(3)) << log.Text();
}

TEST_F(PostProcessListTest, EffectsGoAndComeBackByNameAtRunTime)
{
    for (int round = 0; round < 2; ++round)
    {
        manager->DestroyHdrEffect();
        manager->GetDOFManager().Destroy();
        ASSERT_TRUE(RenderFrames(2)) << "HDR stays marked active, without an effect";
        const std::vector<std::string> chain = Chain();
        EXPECT_EQ(std::find(chain.begin(), chain.end(), "HDR"), chain.end());

        CHDRCompositor* hdr = manager->CreateHdrEffect(Window(), Camera());
        EXPECT_EQ(hdr, manager->CreateHdrEffect(Window(), Camera())) << "one HDR effect at a time";
        hdr->Create();
        hdr->Enable(true);
        manager->GetDOFManager().Create(Scene(), Window()->getViewport(0), Camera());
        ASSERT_TRUE(RenderFrames(2)) << log.Text();
        EXPECT_NE(manager->GetDOFManager().GetEffect(), nullptr);
    }
    // Motion blur is refused on GL, and nothing is kept.
    EXPECT_THROW(manager->CreateMotionBlurEffect(Window(), Camera(), "Blur"), Ogre::Exception);
    EXPECT_EQ(manager->GetMotionBlurEffect(), nullptr);
}

}
