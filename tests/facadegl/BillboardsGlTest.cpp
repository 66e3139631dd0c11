// Billboards and a ribbon trail made through the facade on a real GL
// application: the frames it renders draw the billboards and grow the trail
// behind the node it follows.

#include "tests/support/FacadeScene.h"

#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/SceneObjects.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <memory>

namespace
{

// Adds a helper for placing nodes in view; the tests set up materials and sizes on the Ogre
// objects directly.
class BillboardsGlTest : public TestSupport::FacadeSceneTest
{
protected:
    /// A node of the scene `distance` ahead of the camera.
    Ogre::SceneNode* NodeAhead(const std::string& name, float distance)
    {
        facade->NodeAdd(name);
        Ogre::SceneNode* node = Scene()->getSceneNode(name);
        Scene()->getRootSceneNode()->addChild(node);
        // The camera's derived values are in world space. They serve as a local position because
        // the node hangs directly from the root.
        node->setPosition(Camera()->getDerivedPosition() + Camera()->getDerivedDirection() * distance);
        return node;
    }
};

TEST_F(BillboardsGlTest, ABillboardSetIsDrawnWhereItsNodeIs)
{
    TorvaneApi::IBillboardSet* set = facade->BillboardSetAdd("sign");
    Ogre::BillboardSet* ogre = static_cast<TorvaneApi::CBillboardSet*>(set)->GetOgreObject();
    ogre->setMaterialName("BaseWhiteNoLighting");
    // At a distance of 5, a 20 by 20 billboard covers the middle of the view by a wide margin.
    ogre->setDefaultDimensions(20, 20);
    ogre->createBillboard(Ogre::Vector3::ZERO, Ogre::ColourValue::Red);
    NodeAhead("signNode", 5);
    facade->BillboardSetAttachToNode("sign", "signNode");

    ASSERT_TRUE(RenderFrames(3));
    // Red must be high and green low, because a white or unlit picture would fail one of the two.
    const Ogre::ColourValue centre = Pixel(160, 120);
    EXPECT_GT(centre.r, 0.9f) << log.Text();
    EXPECT_LT(centre.g, 0.1f);

    facade->BillboardSetRemove("sign");
    EXPECT_TRUE(RenderFrames(2));
}

TEST_F(BillboardsGlTest, ARibbonTrailGrowsBehindTheNodeItFollows)
{
    TorvaneApi::IRibbonTrail* trail = facade->RibbonTrailAdd("trail");
    Ogre::RibbonTrail* ogre = static_cast<TorvaneApi::CRibbonTrail*>(trail)->GetOgreObject();
    ogre->setMaterialName("BaseWhiteNoLighting");
    // Ogre divides the length by the element count, here 50 / 40 = 1.25 units for each segment.
    // Five moves of 1 unit pass that length several times, so the trail has to gain elements.
    ogre->setTrailLength(50);
    ogre->setMaxChainElements(40);
    Ogre::SceneNode* followed = NodeAhead("mover", 10);
    ogre->addNode(followed);
    facade->RibbonTrailAttachToNode(trail, "SceneRoot");
    ASSERT_EQ(std::vector<TorvaneApi::INode*>{facade->NodeGet("mover")}, trail->GetAttachedNodes());

    // Chain 0 belongs to the first node the trail follows.
    const size_t before = ogre->getNumChainElements(0);
    for (int i = 0; i < 5; ++i)
    {
        followed->translate(Ogre::Vector3(1, 0, 0));
        ASSERT_TRUE(RenderFrames(1));
    }
    EXPECT_GT(ogre->getNumChainElements(0), before);
    EXPECT_EQ(trail, facade->RibbonTrailGet("trail"));

    facade->RibbonTrailRemoveAll();
    // Rendering after the removal checks that no followed node still reports to the trail.
    EXPECT_FALSE(facade->HasRibbonTrails("trail"));
    EXPECT_TRUE(RenderFrames(2));
}

}
