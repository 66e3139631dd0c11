// The GUI API object comes up over a started GUI manager.

#include "tests/support/GuiFacadeScene.h"

namespace
{

class FacadeBringUpTest : public TestSupport::CGuiFacadeTest
{
};

TEST_F(FacadeBringUpTest, TheFacadeStandsOverTheStartedGui)
{
    ASSERT_NE(gui->GetSystem(), nullptr);
    EXPECT_EQ(facade->GetGUIManager(), gui.get());
    EXPECT_EQ(facade->GetStartupLookNFeel(), "TaharezLook.looknfeel");
    RenderFrame();
}

}
