// The ribbon trail and path-flow components on the graphics facade's own
// API objects in a running GL application: linked by name and index, they
// reach the trail and the flow, and a bad flow index keeps the link.

#include "tests/logicgl/LogicSceneTest.h"

#include "tests/support/ThrownException.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

namespace
{

using TorvaneApi::IComponent;

// Ties a ribbon trail and a path flow to components and checks that each component holds the very
// object the facade returned. The trail is found by name alone; a flow needs its path's name first
// and then an index within that path. Visibility goes from the component to the trail, while the
// flow is run by the spline manager and observed through the node it carries.
class TrailPathComponentsGlTest : public TestSupport::LogicSceneTest
{
};

TEST_F(TrailPathComponentsGlTest, TheTrailComponentShowsAndHidesItsTrail)
{
    TorvaneApi::IRibbonTrail* trail = facade->RibbonTrailAdd("wake");
    facade->RibbonTrailAttachToNode(trail, "SceneRoot");
    IComponent* component = Component("wakeComponent", "RibbonTrail");
    component->SetPropertyValue("Object", "wake");
    EXPECT_EQ(trail, component->GetWrappedObject());

    component->SetVisible(false);
    EXPECT_FALSE(trail->GetVisible());
    component->SetVisible(true);
    EXPECT_TRUE(trail->GetVisible());
    EXPECT_TRUE(RenderFrames(1)) << log.Text();
}

TEST_F(TrailPathComponentsGlTest, TheFlowComponentLinksAFlowThatMovesItsNodeAndKeepsItOnABadIndex)
{
    TorvaneApi::IPath* path = facade->PathAdd("river", true);
    path->AddPoint(0, 0, 0);
    path->AddPoint(10, 0, 0);
    // This flow takes index 0 and has no target, so linking "1" must pick the second flow and not
    // simply the first.
    path->AddFlow(0, 0.5f, 1, false);
    TorvaneApi::IPathFlow* flow = path->AddFlow(0, 0.5f, 1, false);
    flow->SetTarget(facade->NodeAddAsChild("boat", "SceneRoot"));

    IComponent* component = Component("boatFlow", "PathFlow");
    component->SetPropertyValue("Path", "river");
    component->SetPropertyValue("Object", "1");
    EXPECT_EQ(flow, component->GetWrappedObject());

    for (int i = 0; i < 2; ++i)
        manager->GetSplineTraksManager().Update(1000);
    // Halfway between the path's points at x = 0 and x = 10.
    EXPECT_NEAR(5, Scene()->getSceneNode("boat")->getPosition().x, 1e-3f) << "the linked flow carried its node";

    // Two flows make 2 the first index past the end; both the pointer and the row must still show
    // flow 1 after the refusal.
    const Core::CCoreException refused = TestSupport::Thrown([&] { component->SetPropertyValue("Object", "2"); });
    EXPECT_EQ(Core::E_ITEM_NOT_FOUND, refused.GetErrorCode());
    EXPECT_EQ("Flow cannot be found", refused.GetDescription());
    EXPECT_EQ(flow, component->GetWrappedObject());
    EXPECT_EQ("1", component->GetPropertyValue("Object"));
    EXPECT_TRUE(RenderFrames(1)) << log.Text();
}

}
