// Manual objects built through the facade's API objects on a real GL
// application: sections of every operation type are drawn, turned into a
// mesh an entity shows, calls out of order and bad numbers are refused
// before Ogre sees them, and removal in either order with a node is safe.

#include "tests/support/FacadeScene.h"
#include "tests/support/ThrownException.h"

#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/ManualObject.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::IManualObject;

// Prefix of the source function an exception must report; joined to a method name it gives, for
// example, "TorvaneApi::CManualObject::Position".
const char* const kFunction = "TorvaneApi::CManualObject::";

// Fixture that builds objects through the facade's interface and checks them on the Ogre object
// behind it. Tests that need the object drawn hang it from a scene node; one that is merely added
// belongs to no node and is not rendered.
class ManualObjectGlTest : public TestSupport::FacadeSceneTest
{
protected:
    /// A manual object of the facade, hanging from the scene's root.
    IManualObject* AddAttached(const std::string& name)
    {
        IManualObject* object = facade->ManualObjectAdd(name);
        Scene()->getRootSceneNode()->attachObject(OgreOf(object));
        return object;
    }

    /// The Ogre object behind an API object.
    static Ogre::ManualObject* OgreOf(IManualObject* object)
    {
        // The cast is unchecked, so the pointer must come from the facade, whose manual objects
        // are CManualObject.
        return static_cast<TorvaneApi::CManualObject*>(object)->GetOgreObject();
    }

    /// The pure red pixels of the window's last frame whose x lies in [from, to).
    int RedPixels(unsigned int from, unsigned int to)
    {
        // The window is read back once and the loops work on that copy. The image shows the last
        // rendered frame, so a change to the scene needs RenderFrames before it can be counted.
        const Ogre::Image image = WindowContents();
        int count = 0;
        for (unsigned int y = 0; y < image.getHeight(); ++y)
            for (unsigned int x = from; x < to; ++x)
            {
                const Ogre::ColourValue c = image.getColourAt(x, y, 0);
                // The conditional takes the whole && chain as its test, so a pixel adds 1 only if
                // all three channels pass. White fails on green and blue, and a half-blended edge
                // pixel fails on red.
                count += c.r > 0.9f && c.g < 0.1f && c.b < 0.1f ? 1 : 0;
            }
        return count;
    }

    /// Six vertices around the origin, each with every kind of vertex data,
    /// and an index for each.
    static void SixIndexedVertices(IManualObject& object)
    {
        for (unsigned int i = 0; i < 6; ++i)
        {
            // The step is a sixth of a full turn, so the vertices form a hexagon on the unit
            // circle: i = 0 gives (1, 0) and i = 3 gives (-1, 0). The bounding radius of 1
            // expected by a test below rests on this.
            const float angle = static_cast<float>(i) * 1.0471976f;
            // Position must come first for each vertex: it starts the vertex that the following
            // calls fill, and Normal or Colour is refused while there is none.
            object.Position(TorvaneMath::CVector3(std::cos(angle), std::sin(angle), 0));
            object.Normal(0, 0, 1);
            // Five coordinate sets per vertex, of one, two, two, three and three components, pass
            // through both the scalar and the vector overloads.
            object.TextureCoord(0.5f);
            object.TextureCoord(TorvaneMath::CVector2(0.5f, 0.5f));
            object.TextureCoord(0.1f, 0.2f);
            object.TextureCoord(TorvaneMath::CVector3(0.1f, 0.2f, 0.3f));
            object.TextureCoord(0.1f, 0.2f, 0.3f);
            object.Colour(TorvaneApi::CColourValue(0, 1, 0, 1));
        }
        // Indices wait until the vertices exist, because Index refuses a number the open section
        // has no vertex for yet.
        for (unsigned int i = 0; i < 6; ++i)
            object.Index(i);
    }
};

// Draws in clip space and counts pixels in each half of the window, so a wrong transform shows up
// as red in the right half or as too little in the left.
TEST_F(ManualObjectGlTest, ARedTriangleIsDrawnWhereItIsAndNowhereElse)
{
    IManualObject* triangle = AddAttached("triangle");
    // In clip space, in the window's left half whatever the camera does.
    triangle->SetUseIdentityProjection(true);
    triangle->SetUseIdentityView(true);
    // The material has lighting off, so the red given to each vertex reaches the screen unshaded.
    triangle->Begin("BaseWhiteNoLighting", TorvaneApi::GOT_TRIANGLE_LIST);
    // With both identity settings on, x runs from -1 to 1 across the window. Over 320 columns,
    // -0.9 falls at column 16 and -0.1 at column 144, so the shape stays left of column 160, where
    // the second count starts.
    const float corners[3][2] = {{-0.9f, -0.8f}, {-0.1f, -0.8f}, {-0.5f, 0.8f}};
    for (const auto& corner : corners)
    {
        triangle->Position(corner[0], corner[1], 0);
        triangle->Colour(1, 0, 0, 1);
    }
    triangle->Triangle(0, 1, 2);
    triangle->End();
    // Its corners lie outside any camera's frustum in world space.
    triangle->SetBoundingBox(1, 1, 1, -1, -1, -1, true);
    // The last argument of SetBoundingBox asks for an infinite box, which culling does not drop.
    // The corners passed with it are inverted, and such corners are refused when that argument is
    // false.
    EXPECT_TRUE(OgreOf(triangle)->getBoundingBox().isInfinite());

    ASSERT_TRUE(RenderFrames(2)) << log.Text();
    EXPECT_EQ(1u, triangle->GetNumSections());
    // Column 80 is x = -0.5 in clip space, the triangle's axis of symmetry, so the sample is well
    // away from the slanted edges.
    const Ogre::ColourValue inside = Pixel(80, 150);
    EXPECT_GT(inside.r, 0.9f) << log.Text();
    EXPECT_LT(inside.g, 0.1f);
    // The area has only a lower bound, since the exact count depends on how edges are rasterised;
    // the empty half must be exactly 0.
    EXPECT_GT(RedPixels(0, 160), 5000);
    EXPECT_EQ(0, RedPixels(160, 320));

    // Hiding takes effect in the next frame, hence the render before the count.
    triangle->SetVisible(false);
    ASSERT_TRUE(RenderFrames(1));
    EXPECT_EQ(0, RedPixels(0, 320));
}

// Puts one section of each type into a single object, then rewrites one, changes the material of
// another and clears them, rendering after each stage so that the buffers are really used.
TEST_F(ManualObjectGlTest, EveryOperationTypeRendersAndKeepsItsSection)
{
    IManualObject* object = AddAttached("shapes");
    // Six types with six vertices and six indices each make 36 of both.
    object->EstimateVertexCount(36);
    object->EstimateIndexCount(36);
    const std::vector<TorvaneApi::RENDER_OPERATION_TYPE> types = {
        TorvaneApi::GOT_POINT_LIST,     TorvaneApi::GOT_LINE_LIST,      TorvaneApi::GOT_LINE_STRIP,
        TorvaneApi::GOT_TRIANGLE_LIST, TorvaneApi::GOT_TRIANGLE_STRIP, TorvaneApi::GOT_TRIANGLE_FAN};
    for (TorvaneApi::RENDER_OPERATION_TYPE type : types)
    {
        object->Begin("BaseWhiteNoLighting", type);
        SixIndexedVertices(*object);
        object->End();
    }
    ASSERT_EQ(types.size(), object->GetNumSections());
    for (std::size_t i = 0; i < types.size(); ++i)
    {
        // Sections are kept in the order of their Begin calls, so index i pairs a section with the
        // type that opened it.
        Ogre::RenderOperation* operation = OgreOf(object)->getSections()[i]->getRenderOperation();
        // The two enums are unrelated types, so they are compared as ints: the facade's values
        // must match Ogre's number for number.
        EXPECT_EQ(static_cast<int>(types[i]), static_cast<int>(operation->operationType)) << i;
        EXPECT_EQ(6u, operation->vertexData->vertexCount) << i;
        EXPECT_EQ(6u, operation->indexData->indexCount) << i;
    }
    // The six sections repeat the same hexagon around the origin, so the farthest vertex is still
    // at distance 1.
    EXPECT_FLOAT_EQ(1.0f, object->GetBoundingRadius());
    EXPECT_EQ("ManualObject", object->GetMovableType());
    ASSERT_TRUE(RenderFrames(2)) << log.Text();

    // Rewriting a section keeps its type and the count of sections.
    object->BeginUpdate(2);
    // The update supplies the whole section again, vertices and indices, since indices may refer
    // only to vertices given after BeginUpdate.
    SixIndexedVertices(*object);
    object->End();
    // Section 5 is the triangle fan, the last one built. It is closed, and its material changes
    // without reopening it.
    object->SetMaterialName(5, "BaseWhite");
    EXPECT_EQ(types.size(), object->GetNumSections());
    EXPECT_EQ(Ogre::RenderOperation::OT_LINE_STRIP,
              OgreOf(object)->getSections()[2]->getRenderOperation()->operationType);
    EXPECT_EQ("BaseWhite", OgreOf(object)->getSections()[5]->getMaterialName());
    EXPECT_TRUE(RenderFrames(2)) << log.Text();

    // The object stays attached after Clear, so the next frame also covers an object with no
    // sections.
    object->Clear();
    EXPECT_EQ(0u, object->GetNumSections());
    EXPECT_TRUE(RenderFrames(1));
}

// The manual object is not attached to a node here, so what gets rendered is the entity made from
// the converted mesh.
TEST_F(ManualObjectGlTest, ItBecomesAMeshAnEntityShows)
{
    IManualObject* object = facade->ManualObjectAdd("square");
    object->Begin("BaseWhiteNoLighting", TorvaneApi::GOT_TRIANGLE_LIST);
    // Only the first element sets the list's type, a pair of floats; the braced ones after it
    // convert to that, so make_pair cannot be dropped. The corners run counterclockwise seen from
    // +z, the side the normal points to.
    for (const auto& corner : {std::make_pair(-1.0f, -1.0f), {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}})
    {
        object->Position(corner.first, corner.second, 0);
        object->Normal(0, 0, 1);
        object->TextureCoord(corner.first, corner.second);
    }
    // A quad is stored as two triangles, so four vertices give the six indices expected of the
    // submesh below.
    object->Quad(0, 1, 2, 3);
    object->End();

    // The section must be closed by now, as conversion is refused while one is open. The single
    // section becomes the single submesh.
    TorvaneApi::IMesh* mesh = object->ConvertToMesh("SquareMesh", "General");
    ASSERT_NE(nullptr, mesh);
    EXPECT_EQ("SquareMesh", mesh->GetName());
    // The mesh is looked up in Ogre's own manager to show that it is registered there under the
    // given name and group, not just wrapped by the facade.
    Ogre::MeshPtr made = Ogre::MeshManager::getSingleton().getByName("SquareMesh", "General");
    ASSERT_TRUE(made);
    ASSERT_EQ(1u, made->getNumSubMeshes());
    EXPECT_EQ(6u, made->getSubMesh(0)->indexData->indexCount);

    // The instance finds the mesh by name alone, and its own name is also the name of the Ogre
    // entity attached below.
    TorvaneApi::IMeshInstance* instance = facade->MeshInstanceAdd("squareCopy", "SquareMesh");
    ASSERT_NE(nullptr, instance);
    EXPECT_EQ(1, instance->GetSubMeshInstancesCount());
    Scene()->getRootSceneNode()->attachObject(Scene()->getEntity("squareCopy"));
    EXPECT_TRUE(RenderFrames(2)) << log.Text();

    // A name in use is Ogre's failure, passed on as it is.
    EXPECT_THROW(object->ConvertToMesh("SquareMesh", "General"), Ogre::Exception);
}

// Runs a table of setters, checking each value twice: through the API getter and on the Ogre
// object. A setter that only stored its value in the wrapper would pass the first check and fail
// the second.
TEST_F(ManualObjectGlTest, EachSetterIsReadBackAndApplied)
{
    IManualObject* object = AddAttached("settings");
    // One row of the table. The rows run in order on the same object and are not undone, so later
    // rows see the settings of earlier ones.
    struct SCase
    {
        const char* what;
        std::function<void()> write;
        std::function<bool()> readBack;  ///< through the API object
        std::function<bool()> applied;   ///< on the Ogre object
    };
    Ogre::ManualObject* ogre = OgreOf(object);
    // The lambdas capture the two pointers by reference and must run while these locals live. For
    // both kinds of flags, 0x0F with 0x30 added is 0x3F, and taking away 0x01 leaves 0x3E. The
    // bounding box row has no getter to ask, so its readBack is simply true.
    const std::vector<SCase> cases = {
        {"visibility flags", [&] { object->SetVisibilityFlags(0x0F); object->AddVisibilityFlags(0x30);
                                   object->RemoveVisibilityFlags(0x01); },
         [&] { return object->GetVisibilityFlags() == 0x3E; }, [&] { return ogre->getVisibilityFlags() == 0x3E; }},
        {"query flags", [&] { object->SetQueryFlags(0x0F); object->AddQueryFlags(0x30); object->RemoveQueryFlags(0x01); },
         [&] { return object->GetQueryFlags() == 0x3E; }, [&] { return ogre->getQueryFlags() == 0x3E; }},
        {"render queue group", [&] { object->SetRenderQueueGroup(95); },
         [&] { return object->GetRenderQueueGroup() == 95; }, [&] { return ogre->getRenderQueueGroup() == 95; }},
        {"casts shadows", [&] { object->SetCastsShadows(false); }, [&] { return !object->GetCastsShadows(); },
         [&] { return !ogre->getCastShadows(); }},
        {"light mask", [&] { object->SetLightMask(0x5); }, [&] { return object->GetLightMask() == 0x5; },
         [&] { return ogre->getLightMask() == 0x5; }},
        {"rendering distance", [&] { object->SetRenderingDistance(250); },
         [&] { return object->GetRenderingDistance() == 250; }, [&] { return ogre->getRenderingDistance() == 250; }},
        {"visible", [&] { object->SetVisible(false); }, [&] { return !object->GetVisible() && !object->IsVisible(); },
         [&] { return !ogre->getVisible(); }},
        {"dynamic", [&] { object->SetDynamic(true); }, [&] { return object->GetDynamic(); },
         [&] { return ogre->getDynamic(); }},
        {"identity projection", [&] { object->SetUseIdentityProjection(true); },
         [&] { return object->GetUseIdentityProjection(); }, [&] { return ogre->getUseIdentityProjection(); }},
        {"identity view", [&] { object->SetUseIdentityView(true); }, [&] { return object->GetUseIdentityView(); },
         [&] { return ogre->getUseIdentityView(); }},
        {"bounding box", [&] { object->SetBoundingBox(-1, -2, -3, 4, 5, 6, false); },
         [&] { return true; },
         [&] { return ogre->getBoundingBox() == Ogre::AxisAlignedBox(-1, -2, -3, 4, 5, 6); }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.write();
        EXPECT_TRUE(c.readBack());
        EXPECT_TRUE(c.applied());
    }

    // The default query flags are static in Ogre and shared by movable objects created later, so
    // the old value is saved and put back. The check between is an EXPECT, which lets the restore
    // run even when it fails.
    const unsigned int defaults = object->GetDefaultQueryFlags();
    object->SetDefaultQueryFlags(0x7);
    EXPECT_EQ(0x7u, Ogre::MovableObject::getDefaultQueryFlags());
    object->SetDefaultQueryFlags(defaults);

    EXPECT_TRUE(object->IsAttached());
    EXPECT_TRUE(object->IsInScene());
    EXPECT_EQ(facade->NodeGet("SceneRoot"), object->GetParentNode());
    // The parent is a scene node and not a bone's tag point, so this stays null while
    // GetParentNode answers.
    EXPECT_EQ(nullptr, object->GetParentTagPoint());
    // The object has no rows at all.
    for (const char* row : {"Name", "Visible", "Casts_shadows"})
        TestSupport::ExpectCoreException([&] { object->SetPropertyValue(row, "1"); },
                                         Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                         "TorvaneApi::CManualObject::SetPropertyValue", "APIGraphicsInterface");
}

// Goes through three states: no section open, a line list open, and the section closed again. The
// counts checked between them show that refused calls left nothing behind.
TEST_F(ManualObjectGlTest, CallsOutOfOrderAndBadNumbersAreRefusedAndChangeNothing)
{
    IManualObject* object = AddAttached("strict");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Returns a temporary string, and the tables below keep only its c_str(). That pointer lasts
    // until the end of the full expression, so each table must be written inside its
    // ExpectFailures call, not stored in a variable first.
    const auto name = [](const char* operation) { return std::string(kFunction) + operation; };
    const int invalid = Core::E_INVALID_OPERATION;
    const int missing = Core::E_ITEM_NOT_FOUND;

    // No section is open.
    TestSupport::ExpectFailures(
        {
            {"a vertex before Begin", [&] { object->Position(0, 0, 0); }, invalid, nullptr, name("Position").c_str()},
            {"an index before Begin", [&] { object->Index(0); }, invalid, nullptr, name("Index").c_str()},
            {"End before Begin", [&] { object->End(); }, invalid, nullptr, name("End").c_str()},
            {"an update of no section", [&] { object->BeginUpdate(0); }, missing, nullptr, name("BeginUpdate").c_str()},
            {"a material of no section", [&] { object->SetMaterialName(0, "BaseWhite"); }, missing, nullptr,
             name("SetMaterialName").c_str()},
            {"an operation type 0", [&] { object->Begin("BaseWhite", TorvaneApi::RENDER_OPERATION_TYPE(0)); },
             invalid, nullptr, name("Begin").c_str()},
            {"an operation type 7", [&] { object->Begin("BaseWhite", TorvaneApi::RENDER_OPERATION_TYPE(7)); },
             invalid, nullptr, name("Begin").c_str()},
            {"too many vertices", [&] { object->EstimateVertexCount(10000001); }, invalid, nullptr,
             name("EstimateVertexCount").c_str()},
            {"too many indices", [&] { object->EstimateIndexCount(4000000000u); }, invalid, nullptr,
             name("EstimateIndexCount").c_str()},
            {"an inverted box", [&] { object->SetBoundingBox(1, 0, 0, 0, 1, 1, false); }, invalid, nullptr,
             name("SetBoundingBox").c_str()},
            {"a box corner not finite", [&] { object->SetBoundingBox(0, 0, 0, 1, nan, 1, false); }, invalid, nullptr,
             name("SetBoundingBox").c_str()},
            {"a queue past the last", [&] { object->SetRenderQueueGroup(106); }, invalid, nullptr,
             name("SetRenderQueueGroup").c_str()},
        },
        "");
    // The refused Begin calls must not have left a section behind.
    EXPECT_EQ(0u, object->GetNumSections());

    // A line list section is open, with one vertex.
    object->Begin("BaseWhiteNoLighting", TorvaneApi::GOT_LINE_LIST);
    // Normals and colours belong to the vertex started by Position, so an open section without
    // vertices has nothing to put them on.
    TestSupport::ExpectFailures(
        {
            {"a normal before any vertex", [&] { object->Normal(0, 0, 1); }, invalid, nullptr, name("Normal").c_str()},
            {"a colour before any vertex", [&] { object->Colour(1, 0, 0, 1); }, invalid, nullptr,
             name("Colour").c_str()},
        },
        "");
    object->Position(0, 0, 0);
    // Fills every coordinate set of the one vertex, so that a single further coordinate is
    // refused.
    for (int i = 0; i < OGRE_MAX_TEXTURE_COORD_SETS; ++i)
        object->TextureCoord(0.5f, 0.5f);
    // With one vertex, 0 is the only valid index and Index(1) already counts as a missing item.
    // Triangle and Quad are refused for the section's type, even though their index 0 exists.
    TestSupport::ExpectFailures(
        {
            {"Begin twice", [&] { object->Begin("BaseWhite", TorvaneApi::GOT_LINE_LIST); }, invalid, nullptr,
             name("Begin").c_str()},
            {"an update while open", [&] { object->BeginUpdate(0); }, invalid, nullptr, name("BeginUpdate").c_str()},
            {"a mesh while open", [&] { object->ConvertToMesh("Open", "General"); }, invalid, nullptr,
             name("ConvertToMesh").c_str()},
            {"a texture coordinate past the vertex's room", [&] { object->TextureCoord(0.5f); }, invalid, nullptr,
             name("TextureCoord").c_str()},
            {"an index past the vertices", [&] { object->Index(1); }, missing, nullptr, name("Index").c_str()},
            {"a triangle of a line list", [&] { object->Triangle(0, 0, 0); }, invalid, nullptr,
             name("Triangle").c_str()},
            {"a quad of a line list", [&] { object->Quad(0, 0, 0, 0); }, invalid, nullptr, name("Quad").c_str()},
            {"a position not finite", [&] { object->Position(0, nan, 0); }, invalid, nullptr, name("Position").c_str()},
            {"a vector position not finite", [&] { object->Position(TorvaneMath::CVector3(inf, 0, 0)); }, invalid,
             nullptr, name("Position").c_str()},
            {"a normal not finite", [&] { object->Normal(0, 0, inf); }, invalid, nullptr, name("Normal").c_str()},
            {"a coordinate not finite", [&] { object->TextureCoord(TorvaneMath::CVector2(nan, 0)); }, invalid, nullptr,
             name("TextureCoord").c_str()},
            {"a colour not finite", [&] { object->Colour(TorvaneApi::CColourValue(1, nan, 0, 1)); }, invalid, nullptr,
             name("Colour").c_str()},
        },
        "");

    // The refused position started no vertex; the section still closes whole.
    object->Position(1, 0, 0);
    // Two vertices were accepted, so 0 and 1 are valid and 2 is the first index out of range.
    object->Index(0);
    object->Index(1);
    EXPECT_THROW(object->Index(2), Core::CCoreException);
    object->End();
    ASSERT_EQ(1u, object->GetNumSections());
    // One vertex came before the refusals and one after; a count of 3 or more would mean a refused
    // position had been kept.
    EXPECT_EQ(2u, OgreOf(object)->getSections()[0]->getRenderOperation()->vertexData->vertexCount);
    TestSupport::ExpectFailures({{"End twice", [&] { object->End(); }, invalid, nullptr, name("End").c_str()}}, "");

    // Indices count the vertices of the section being built, not earlier ones.
    object->BeginUpdate(0);
    // The section held two vertices before, yet the update starts from none, so even index 0 is
    // refused.
    EXPECT_THROW(object->Index(0), Core::CCoreException);
    // Clear also ends the update in progress, so the Position that follows is refused as it was
    // before any Begin.
    object->Clear();
    EXPECT_THROW(object->Position(0, 0, 0), Core::CCoreException);
    EXPECT_TRUE(RenderFrames(1)) << log.Text();
}

// Frames are rendered after each removal because a stale pointer in the scene would be followed
// there, not in the removal itself.
TEST_F(ManualObjectGlTest, RemovingTheObjectOrItsNodeFirstLeavesNothingDangling)
{
    const auto build = [](IManualObject& object) {
        object.Begin("BaseWhiteNoLighting", TorvaneApi::GOT_TRIANGLE_LIST);
        SixIndexedVertices(object);
        object.End();
    };

    facade->NodeAdd("holder");
    Ogre::SceneNode* holder = Scene()->getSceneNode("holder");
    // The node is placed under the root by hand. Ogre's addChild throws for a node that already
    // has a parent, so this also relies on NodeAdd leaving it without one.
    Scene()->getRootSceneNode()->addChild(holder);
    IManualObject* first = facade->ManualObjectAdd("first");
    build(*first);
    holder->attachObject(OgreOf(first));
    ASSERT_TRUE(RenderFrames(1));
    // The object goes first, so it must leave the node's list; the pointer must not be used after
    // this, and the next check asks by name.
    facade->ManualObjectRemove(first);
    EXPECT_EQ(0u, holder->numAttachedObjects());
    EXPECT_FALSE(facade->HasManualObject("first"));
    ASSERT_TRUE(RenderFrames(1)) << log.Text();

    IManualObject* second = facade->ManualObjectAdd("second");
    build(*second);
    holder->attachObject(OgreOf(second));
    ASSERT_EQ(facade->NodeGet("holder"), second->GetParentNode());
    // The node goes first this time. The object survives it detached, so its pointer stays usable
    // until the removal by name below.
    facade->NodeRemove("holder");
    EXPECT_FALSE(second->IsAttached());
    EXPECT_EQ(nullptr, second->GetParentNode());
    ASSERT_TRUE(RenderFrames(1)) << log.Text();
    facade->ManualObjectRemove("second");
    EXPECT_TRUE(RenderFrames(1));
}

}
