// The showcase's billboard ring, built on the graphics facade of a real GL
// application through the graphics API alone, as the showcase module does.

#include "tests/e2e/showcase/ShowBillboardParts.h"

#include "tests/support/FacadeScene.h"

#include "graphics/objects/BillboardSet.h"

#include <gtest/gtest.h>

namespace
{

class ShowBillboardSetGlTest : public TestSupport::FacadeSceneTest
{
};

TEST_F(ShowBillboardSetGlTest, TheRingIsFiftyBillboardsDrawnOnTheScreen)
{
    Showcase::ShowBillboardSet(Showcase::CShowPlace{facade.get(), ""});
    TorvaneApi::IBillboardSet* set = facade->BillboardSetGet("ShowcaseBillboards");
    ASSERT_NE(nullptr, set);
    EXPECT_EQ(50, set->GetBillboardsNumber());
    EXPECT_TRUE(set->IsAttached());
    EXPECT_EQ(50u, static_cast<TorvaneApi::CBillboardSet*>(set)->GetBillboardWrapperCount());
    EXPECT_TRUE(RenderFrames(2)) << log.Text();
}

}
