// Dynamic renderables in a real GL scene: buffers that grow and shrink by
// powers of two, lines drawn as strips, lists and points with bounds that
// follow them, and the manager's ownership of what it registers.

#include "tests/support/GraphicsScene.h"

#include "graphics/scene/DynamicLineRenderable.h"
#include "graphics/scene/DynamicRenderableManager.h"

#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreMaterialManager.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Prismane;

namespace
{

typedef Ogre::RenderOperation Op;

/// A renderable with indexes, to watch both buffers grow and shrink.
class CIndexedRenderable : public CDynamicRenderable
{
public:
    // Initialize is called here and not in a base constructor, because virtual calls made while a
    // base is being constructed would not reach this class's CreateVertexDeclaration.
    CIndexedRenderable() : CDynamicRenderable("Indexed") { Initialize(Op::OT_TRIANGLE_LIST, true); }
    void Prepare(size_t vertices, size_t indexes) { PrepareHardwareBuffers(vertices, indexes); }
    // The tests look at buffer sizes and counts, and this renderable is not put on a node, so
    // there is nothing to write.
    void FillHardwareBuffers() override {}
    const Op& Operation() const { return mRenderOp; }

protected:
    void CreateVertexDeclaration() override
    {
        // One position of three floats at offset 0 of source 0, the source whose buffer the tests
        // measure.
        mRenderOp.vertexData->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    }
};

class DynamicRenderableTest : public TestSupport::GraphicsSceneTest
{
protected:
    // This needs the scene and the camera, so it belongs in the hook that runs after the base has
    // made them. The node is placed ten units along the view direction, which puts points near its
    // origin in sight.
    void AfterSetup() override
    {
        renderables.SetManager(Scene());
        node = Scene()->getRootSceneNode()->createChildSceneNode(
            Camera()->getDerivedPosition() + Camera()->getDerivedDirection() * 10.0f);
    }

    void TearDown() override
    {
        // Renderables hold hardware buffers: they go before Ogre does.
        renderables.Release();
        GraphicsSceneTest::TearDown();
    }

    CDynamicLineRenderable* Line(const std::string& name, Op::OperationType type)
    {
        // The static_cast checks nothing: it relies on the overload that takes an operation type
        // making a CDynamicLineRenderable. A null for a taken name stays null.
        return static_cast<CDynamicLineRenderable*>(renderables.AddRenderable(name, "", type));
    }

    // Asks through getRenderOperation, as Ogre does when it draws. The copy is shallow: its
    // vertexData still belongs to the renderable and must not be used after that is gone.
    static Op Operation(CDynamicRenderable& renderable)
    {
        Op operation;
        renderable.getRenderOperation(operation);
        return operation;
    }

    static size_t VertexCapacity(CDynamicRenderable& renderable)
    {
        // This is the room in the bound buffer, which may exceed vertexCount, the number of
        // vertices drawn.
        return Operation(renderable).vertexData->vertexBufferBinding->getBuffer(0)->getNumVertices();
    }

    /// The number of pixels of the last frame that are bright.
    int BrightPixels()
    {
        const Ogre::Image image = WindowContents();
        int count = 0;
        // Judging by green alone is enough for lines drawn in white.
        for (unsigned int y = 0; y < image.getHeight(); ++y)
            for (unsigned int x = 0; x < image.getWidth(); ++x)
                count += image.getColourAt(x, y, 0).g > 0.5f ? 1 : 0;
        return count;
    }

    CDynamicRenderableManager renderables;
    Ogre::SceneNode* node = nullptr;
};

TEST_F(DynamicRenderableTest, VertexCapacityGrowsAndShrinksByPowersOfTwo)
{
    CDynamicLineRenderable* line = Line("Line", Op::OT_LINE_STRIP);
    // One line goes through the steps in order, so a capacity depends on the one before. It
    // doubles until the points fit and halves while they fill less than half: from 8, four points
    // keep 8, but three bring it to 4. A count swinging between 4 and 5 thus keeps its buffer. No
    // points still leave room for one.
    const struct
    {
        size_t points, capacity;
    } steps[] = {{5, 8}, {4, 8}, {3, 4}, {9, 16}, {16, 16}, {17, 32}, {0, 1}, {1, 1}, {2, 2}};
    for (const auto& step : steps)
    {
        line->Clear();
        for (size_t i = 0; i < step.points; ++i)
            line->AddPoint(Ogre::Real(i), 0, 0);
        line->FillHardwareBuffers();
        EXPECT_EQ(step.capacity, VertexCapacity(*line)) << step.points << " points";
        // The count follows the points exactly, so old vertices in the spare room are not drawn.
        EXPECT_EQ(step.points, Operation(*line).vertexData->vertexCount);
        ASSERT_TRUE(RenderFrames(1));
    }
}

TEST_F(DynamicRenderableTest, IndexCapacityFollowsTheSameRule)
{
    // This one lives on the stack and outside the manager. It is destructed at the end of the test
    // body, before TearDown, while Ogre still runs.
    CIndexedRenderable renderable;
    const struct
    {
        // Vertices and indexes are sized independently. In the third step one vertex brings the
        // capacity from 4 to 2 and no further, since one is not less than half of two; the indexes
        // go from 8 to 4 in the same call.
        size_t vertices, indexes, vertexCapacity, indexCapacity;
    } steps[] = {{3, 5, 4, 8}, {3, 4, 4, 8}, {1, 3, 2, 4}, {9, 0, 16, 1}, {1, 40, 2, 64}};
    for (const auto& step : steps)
    {
        renderable.Prepare(step.vertices, step.indexes);
        const Op& operation = renderable.Operation();
        EXPECT_EQ(step.vertexCapacity, operation.vertexData->vertexBufferBinding->getBuffer(0)->getNumVertices());
        EXPECT_EQ(step.indexCapacity, operation.indexData->indexBuffer->getNumIndexes());
        // Sixteen-bit indexes can address vertices 0 to 65535.
        EXPECT_EQ(Ogre::HardwareIndexBuffer::IT_16BIT, operation.indexData->indexBuffer->getType());
        EXPECT_EQ(step.vertices, operation.vertexData->vertexCount);
        EXPECT_EQ(step.indexes, operation.indexData->indexCount);
    }
}

TEST_F(DynamicRenderableTest, LinesDrawTheirPointsAndFitTheirBounds)
{
    for (Op::OperationType type : {Op::OT_LINE_STRIP, Op::OT_LINE_LIST, Op::OT_POINT_LIST})
    {
        SCOPED_TRACE(type);
        // Release frees the name "Line" for the next type and destroys the previous round's line,
        // so no pointer may be carried over from one round to the next.
        renderables.Release();
        CDynamicLineRenderable* line = Line("Line", type);
        // In C++ the remainder of a negative odd number is -1, so y is -1.5 for negative odd i,
        // -0.5 for positive odd i and -1 for even i. That gives the bounds expected below. The 41
        // points also leave the line list with one point without a partner.
        for (int i = -20; i <= 20; ++i)
            line->AddPoint(i * 0.1f, (i % 2) * 0.5f - 1.0f, i % 3 == 0 ? 0.25f : -0.25f);
        EXPECT_TRUE(line->IsDirty());
        line->FillHardwareBuffers();
        EXPECT_FALSE(line->IsDirty());
        EXPECT_EQ(type, Operation(*line).operationType);
        EXPECT_FALSE(Operation(*line).useIndexes);
        EXPECT_EQ(Ogre::Vector3(-2.0f, -1.5f, -0.25f), line->getBoundingBox().getMinimum());
        EXPECT_EQ(Ogre::Vector3(2.0f, -0.5f, 0.25f), line->getBoundingBox().getMaximum());
        // The radius is measured from the line's own origin to the farthest corner of the box,
        // here the minimum corner at about 2.51; the maximum corner is only about 2.08 away.
        EXPECT_FLOAT_EQ(Ogre::Vector3(-2.0f, -1.5f, -0.25f).length(), line->getBoundingRadius());

        renderables.AttachDynamicToNode(node, line);
        ASSERT_TRUE(RenderFrames(2));
        EXPECT_GT(BrightPixels(), 0);
    }
}

TEST_F(DynamicRenderableTest, EmptyLineHasOneVertexBufferAndNullBounds)
{
    CDynamicLineRenderable* line = Line("Line", Op::OT_LINE_LIST);
    // A point is filled in first, so that the checks below show the old bounds being dropped and
    // not merely never set.
    line->AddPoint(1, 2, 3);
    line->FillHardwareBuffers();
    line->Clear();
    EXPECT_TRUE(line->IsDirty());
    line->FillHardwareBuffers();
    EXPECT_EQ(1u, VertexCapacity(*line));
    EXPECT_EQ(0u, Operation(*line).vertexData->vertexCount);
    EXPECT_TRUE(line->getBoundingBox().isNull());
    EXPECT_EQ(Ogre::Vector3::ZERO, line->getBoundingBox().getMinimum());
    EXPECT_EQ(Ogre::Vector3::ZERO, line->getBoundingBox().getMaximum());
    EXPECT_FLOAT_EQ(0.0f, line->getBoundingRadius());
    // With a zero box the line's middle is the origin, so the squared depth is the squared length
    // of the camera's position.
    EXPECT_FLOAT_EQ(Camera()->getDerivedPosition().squaredLength(), line->getSquaredViewDepth(Camera()));
    renderables.AttachDynamicToNode(node, line);
    EXPECT_TRUE(RenderFrames(1));
}

TEST_F(DynamicRenderableTest, PointsAreReadBySixteenBitIndex)
{
    CDynamicLineRenderable* line = Line("Line", Op::OT_POINT_LIST);
    line->AddPoint(1, 2, 3);
    line->AddPoint(4, 5, 6);
    EXPECT_EQ(2u, line->GetNumPoints());
    EXPECT_EQ(Ogre::Vector3(4, 5, 6), line->GetPoint(1));
    const unsigned int wrapped = 65536 + 1;
    // The cast turns 65537 into 1, so the second point comes back. Points beyond index 65535
    // cannot be reached through this method.
    EXPECT_EQ(Ogre::Vector3(4, 5, 6), line->GetPoint(static_cast<std::uint16_t>(wrapped)));
    // Past the last point there is nothing to read.
    EXPECT_EQ(Ogre::Vector3::ZERO, line->GetPoint(2));
}

TEST_F(DynamicRenderableTest, ManagerRefusesTakenNamesWithoutLeaking)
{
    CDynamicRenderable* first = renderables.AddRenderable("Line", "BaseWhite", Op::OT_LINE_STRIP);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("BaseWhite", first->getMaterial()->getName());
    EXPECT_EQ("Line", first->getName());

    // Taken: nothing is made, and a renderable offered stays the caller's.
    EXPECT_EQ(nullptr, renderables.AddRenderable("Line", "", Op::OT_POINT_LIST));
    CDynamicLineRenderable offered("Offered", Op::OT_LINE_LIST);
    // The offered line is on the stack. Had the manager taken it, its later Release would delete
    // an object that was not made with new.
    EXPECT_EQ(nullptr, renderables.AddRenderable("Line", &offered, ""));
    EXPECT_EQ(1, renderables.GetSize());
    EXPECT_EQ(first, renderables.GetRenderable("Line"));
    EXPECT_EQ(nullptr, renderables.GetRenderable("Offered"));

    // A free name takes the offered renderable over; an unknown material
    // leaves it drawing in white.
    CDynamicRenderable* adopted = new CDynamicLineRenderable("Adopted", Op::OT_LINE_LIST);
    // From here on the manager owns the object and destroys it on Release, so the test does not
    // delete it.
    EXPECT_EQ(adopted, renderables.AddRenderable("Adopted", adopted, "NoSuchMaterial"));
    EXPECT_EQ("BaseWhiteNoLighting", adopted->getMaterial()->getName());
    EXPECT_EQ(adopted, renderables.GetRenderable("Adopted"));
}

TEST_F(DynamicRenderableTest, RemovalAndReleaseTakeRenderablesOffTheirNodes)
{
    CDynamicRenderable* line = renderables.AddRenderable("Line", "", Op::OT_LINE_STRIP);
    renderables.AttachDynamicToNode(node, line);
    // Attaching twice and detaching from a node it is not on are ignored.
    renderables.AttachDynamicToNode(node, line);
    Ogre::SceneNode* other = Scene()->getRootSceneNode()->createChildSceneNode();
    renderables.DetachDynamicFromNode(other, line);
    EXPECT_EQ(node, line->getParentSceneNode());
    EXPECT_EQ(1u, node->numAttachedObjects());

    // This destroys the renderable, so line dangles afterwards and the checks go through the node
    // instead.
    EXPECT_TRUE(renderables.RemoveRenderable("Line"));
    EXPECT_EQ(0u, node->numAttachedObjects());
    EXPECT_FALSE(renderables.RemoveRenderable("Line"));
    // A frame is drawn because a renderable still hanging on a node would be visited here after
    // its destruction.
    EXPECT_TRUE(RenderFrames(1));

    renderables.AttachDynamicToNode(node, renderables.AddRenderable("A", "", Op::OT_LINE_LIST));
    renderables.AttachDynamicToNode(other, renderables.AddRenderable("B", "", Op::OT_POINT_LIST));
    // Resets release the manager twice in a row.
    renderables.Release();
    // The second call finds an empty manager and must neither fail nor touch the nodes again.
    renderables.Release();
    EXPECT_EQ(0, renderables.GetSize());
    EXPECT_EQ(0u, node->numAttachedObjects());
    EXPECT_EQ(0u, other->numAttachedObjects());
    EXPECT_TRUE(RenderFrames(1));
}

}
