// Run-time lines through the facade on a headless scene: their registry in
// the dynamic-renderable manager, their points and vertex buffer, clones;
// and manual objects turned into meshes.

#include "tests/support/HeadlessFacade.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/ThrownException.h"

#include "graphics/objects/ManualObject.h"
#include "graphics/objects/RenderableLine.h"

#include <Core/CoreException.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using TorvaneApi::CRenderableLine;
using TorvaneApi::IRenderableLine;

// Each test gets its own headless facade, drives lines through the public interface, then reads
// the result from the Ogre renderable beneath. A point goes first into the line's own list and
// reaches the vertex buffer and the bounds at Update, so checks of capacity, vertex count or box
// come after that call. The operation type and the material can be read as soon as the line is
// added.
class RenderableLineTest : public ::testing::Test
{
protected:
    // The facade takes the material before the type; this helper turns the two round so that a
    // test can name the type alone.
    IRenderableLine* Add(const std::string& name, TorvaneApi::RENDER_OPERATION_TYPE type = TorvaneApi::GOT_LINE_STRIP,
                         const std::string& material = "")
    {
        return facade.RenderableLineAdd(name, material, type);
    }
    // The cast is unchecked, so pass lines that came from the facade. The reference is borrowed
    // from the line and must not be used once the line is removed.
    static Prismane::CDynamicLineRenderable& Ogre(IRenderableLine* line)
    {
        return *static_cast<CRenderableLine*>(line)->GetOgreObject();
    }
    // The operation is returned by value, but vertexData inside it is a pointer: the copy still
    // looks at the line's live vertex data.
    static Ogre::RenderOperation Drawn(IRenderableLine* line)
    {
        Ogre::RenderOperation drawn;
        Ogre(line).getRenderOperation(drawn);
        return drawn;
    }
    /// The number of vertices the line's buffer has room for (0: none).
    static size_t Capacity(IRenderableLine* line)
    {
        const Ogre::RenderOperation drawn = Drawn(line);
        const Ogre::VertexBufferBinding& binding = *drawn.vertexData->vertexBufferBinding;
        // Ogre throws when asked for a buffer at an unbound index, so the count is tested first.
        // getNumVertices is the allocated size; the number drawn is vertexData->vertexCount.
        return binding.getBufferCount() == 0 ? 0 : binding.getBuffer(0)->getNumVertices();
    }
    // Point i is (i, -i, 2i), so point 2 is (2, -2, 4). Update is left to the caller.
    static void AddPoints(IRenderableLine* line, int count)
    {
        for (int i = 0; i < count; ++i)
            line->AddPoint(float(i), float(-i), 2.0f * float(i));
    }

    // Declared first because the next member is a reference into it. It is also destroyed last,
    // after the mesh fixtures have let go of their meshes.
    TestSupport::CHeadlessFacade headless;
    TorvaneApi::CGraphicsAPIInterface& facade = headless.facade;
    /// The meshes a test made: Ogre's mesh manager outlives the test.
    TestSupport::CMeshFixtures meshes;
};

TEST_F(RenderableLineTest, TheOperationTypeIsKeptAndUnknownTypesDrawLineLists)
{
    // The values are plain integers so that 0 and 7, which lie just outside Ogre's range of 1 to
    // 6, can be tried as well. Both must end up as line lists.
    const struct
    {
        int given;
        Ogre::RenderOperation::OperationType drawn;
    } cases[] = {{0, Ogre::RenderOperation::OT_LINE_LIST},      {1, Ogre::RenderOperation::OT_POINT_LIST},
                 {2, Ogre::RenderOperation::OT_LINE_LIST},      {3, Ogre::RenderOperation::OT_LINE_STRIP},
                 {6, Ogre::RenderOperation::OT_TRIANGLE_FAN},   {7, Ogre::RenderOperation::OT_LINE_LIST}};
    for (const auto& c : cases)
    {
        // The number goes into the name because adding a second line under a taken name throws.
        const std::string name = "Line" + std::to_string(c.given);
        IRenderableLine* line = Add(name, static_cast<TorvaneApi::RENDER_OPERATION_TYPE>(c.given));
        EXPECT_EQ(c.drawn, Drawn(line).operationType) << c.given;
        EXPECT_EQ(name, line->GetName());
    }
}

TEST_F(RenderableLineTest, TheRegistryAsksTheDynamicRenderableManager)
{
    // B is added before A on purpose: the list expected below is A, B, which shows name order and
    // not the order of adding.
    IRenderableLine* b = Add("B");
    IRenderableLine* a = Add("A", TorvaneApi::GOT_LINE_LIST, "BaseWhite");
    EXPECT_EQ("BaseWhite", Ogre(a).getMaterial()->getName());
    EXPECT_EQ("BaseWhiteNoLighting", Ogre(b).getMaterial()->getName());
    // The lines are not the scene manager's: it knows neither of them.
    EXPECT_TRUE(facade.HasRenderableLine("A"));
    EXPECT_FALSE(facade.HasRenderableLine("C"));
    EXPECT_EQ((std::vector<IRenderableLine*>{a, b}), facade.RenderableLineGetAll());
    EXPECT_EQ(a, facade.RenderableLineGet("A"));
    // A taken name is refused with an exception, unlike ImageAdd, which hands back the registered
    // image.
    EXPECT_EQ(Core::CCoreException::E_ALREADY_EXISTS, TestSupport::Thrown([&] { Add("A"); }).GetErrorCode());
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
              TestSupport::Thrown([&] { facade.RenderableLineGet("C"); }).GetErrorCode());

    EXPECT_TRUE(facade.RenderableLineRemove("A"));
    // Removing a missing line answers false, while getting one throws.
    EXPECT_FALSE(facade.RenderableLineRemove("A"));
    EXPECT_EQ(std::vector<IRenderableLine*>{b}, facade.RenderableLineGetAll());
}

TEST_F(RenderableLineTest, AttachingKnowsTheRootInBothFormsAndRemoveAllDetaches)
{
    IRenderableLine* line = Add("Line");
    Add("Other");
    // The test creates no node called SceneRoot; the name has to lead to the scene manager's own
    // root node. This call names the line, the one for Holder passes the line itself.
    facade.RenderableLineAttachToNode("Line", "SceneRoot");
    Ogre::SceneNode* root = headless.ogre.Scene()->getRootSceneNode();
    EXPECT_EQ(root, Ogre(line).getParentSceneNode());
    Ogre::SceneNode* holder = headless.ogre.Scene()->createSceneNode("Holder");
    facade.RenderableLineAttachToNode(facade.RenderableLineGet("Other"), "Holder");
    EXPECT_EQ(1u, holder->numAttachedObjects());

    facade.RenderableLineRemoveAll();
    EXPECT_TRUE(facade.RenderableLineGetAll().empty());
    // Nodes refer to attached objects by pointer, so a line destroyed while still listed would
    // leave its node with a dangling one.
    EXPECT_EQ(0u, root->numAttachedObjects());
    EXPECT_EQ(0u, holder->numAttachedObjects());
}

TEST_F(RenderableLineTest, UpdateSizesTheBufferByPowersOfTwoAndFitsTheBounds)
{
    IRenderableLine* line = Add("Line");
    line->AddPoint(1, 5, -2);
    line->AddPoint(TorvaneMath::CVector3(-3, 0, 4));
    line->AddPoint(2, -1, 0);
    EXPECT_EQ(3, line->GetNumPoints());
    EXPECT_FLOAT_EQ(-3, line->GetPoint(1).x);
    // Three points have indices 0 to 2, so 3 is the first index past the end.
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, TestSupport::Thrown([&] { line->GetPoint(3); }).GetErrorCode());
    line->Update();
    // Three points round up to room for four.
    EXPECT_EQ(4u, Capacity(line));
    // The box takes the smallest and largest value per axis: x from -3 to 2, y from -1 to 5, z
    // from -2 to 4.
    EXPECT_EQ(Ogre::AxisAlignedBox(-3, -1, -2, 2, 5, 4), Ogre(line).getBoundingBox());

    const struct
    {
        int points;
        // The steps share one line, so their order counts. Five points grow the buffer from 4 to
        // 8; a single point then shrinks it from 8 to 2, not to 1.
        size_t capacity;
    } steps[] = {{5, 8}, {1, 2}};
    for (const auto& step : steps)
    {
        line->Clear();
        EXPECT_EQ(0, line->GetNumPoints()) << "before Update";
        AddPoints(line, step.points);
        line->Update();
        EXPECT_EQ(step.capacity, Capacity(line)) << step.points << " points";
        // The vertex count must match the points exactly, since the spare room in the buffer is
        // not to be drawn.
        EXPECT_EQ(size_t(step.points), Drawn(line).vertexData->vertexCount);
    }
    line->Clear();
    line->Update();
    EXPECT_EQ(0u, Drawn(line).vertexData->vertexCount);
    // An emptied line has a null box, not the box of its former points.
    EXPECT_TRUE(Ogre(line).getBoundingBox().isNull());
}

TEST_F(RenderableLineTest, AnUnchangedLineKeepsItsBufferOnUpdate)
{
    IRenderableLine* line = Add("Line");
    AddPoints(line, 3);
    line->Update();
    // Holding the shared pointer keeps the first buffer alive, so a new buffer could not turn up
    // at the same address and pass for the old one.
    const Ogre::HardwareVertexBufferSharedPtr before = Drawn(line).vertexData->vertexBufferBinding->getBuffer(0);
    // The infinite box is a marker: a rewrite would fit the box to the three points again and wipe
    // it out.
    Ogre(line).setBoundingBox(Ogre::AxisAlignedBox::BOX_INFINITE);
    line->Update();
    EXPECT_EQ(before, Drawn(line).vertexData->vertexBufferBinding->getBuffer(0));
    EXPECT_TRUE(Ogre(line).getBoundingBox().isInfinite()) << "a clean line is not rewritten";
}

TEST_F(RenderableLineTest, ACloneDrawsLikeTheOriginalWithoutItsPoints)
{
    IRenderableLine* original = Add("Strip", TorvaneApi::GOT_LINE_STRIP, "BaseWhite");
    AddPoints(original, 4);
    // Clone returns a more general interface, hence the checked cast; the assertion after it stops
    // the test before a null copy is used.
    auto* copy = dynamic_cast<IRenderableLine*>(original->Clone("Copy", nullptr));
    ASSERT_NE(nullptr, copy);
    // The clone is registered under its new name like a line that was added.
    EXPECT_EQ(copy, facade.RenderableLineGet("Copy"));
    EXPECT_EQ(Ogre::RenderOperation::OT_LINE_STRIP, Drawn(copy).operationType);
    EXPECT_EQ("BaseWhite", Ogre(copy).getMaterial()->getName());
    EXPECT_EQ(0, copy->GetNumPoints());
    EXPECT_EQ(4, original->GetNumPoints());
}

TEST_F(RenderableLineTest, AManualObjectBecomesAMeshWithItsOwnApiObject)
{
    TorvaneApi::IManualObject* manual = facade.ManualObjectAdd("Shape");
    Ogre::ManualObject* ogre = static_cast<TorvaneApi::CManualObject*>(manual)->GetOgreObject();
    // The shape is filled in on the Ogre object itself; three positions without indices make one
    // triangle.
    ogre->begin("BaseWhite");
    ogre->position(0, 0, 0);
    ogre->position(1, 0, 0);
    ogre->position(0, 1, 0);
    ogre->end();
    TorvaneApi::IMesh* mesh = manual->ConvertToMesh("ShapeMesh", "General");
    ASSERT_NE(nullptr, mesh);
    EXPECT_EQ("ShapeMesh", mesh->GetName());
    Ogre::MeshPtr made = Ogre::MeshManager::getSingleton().getByName("ShapeMesh", "General");
    ASSERT_TRUE(made);
    // Handed over right after the null check, so that the mesh is cleaned up even if a later
    // expectation fails.
    meshes.Keep(made);
    EXPECT_EQ(3u, made->getSubMesh(0)->vertexData->vertexCount);
    EXPECT_EQ(mesh, facade.MeshGetByName("ShapeMesh")) << "the mesh is linked to its API object";
    // A name in use is Ogre's failure, handed on as it is.
    EXPECT_THROW(manual->ConvertToMesh("ShapeMesh", "General"), Ogre::Exception);
}

}
