// Picking through the facade on a headless scene: the camera looks down -Z
// from the origin through the null target's 320 x 240 viewport, at cubes of
// edge 1 built in code (shared and own vertices, 16- and 32-bit indices).

#include "tests/support/HeadlessOgre.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/ThrownException.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/Mesh.h"
#include "graphics/objects/MeshInstance.h"
#include "graphics/objects/SceneObjects.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::IMeshInstance;
using TorvaneMath::CVector3;

// Floats, so that the aspect ratio and the normalised screen positions are not cut by integer
// division.
const float kWidth = 320;
const float kHeight = 240;

/// The mesh kinds the triangle walk reads differently.
struct SMeshKind
{
    const char* name;
    // True when both sub-meshes index the mesh's common vertices, false when each brings its own.
    bool shared;
    Ogre::HardwareIndexBuffer::IndexType indexType;
};

// Every combination of vertex ownership and index width; the names are also the mesh names under
// which the fixture registers the cubes.
const SMeshKind kMeshKinds[] = {
    {"Shared16", true, Ogre::HardwareIndexBuffer::IT_16BIT},
    {"Shared32", true, Ogre::HardwareIndexBuffer::IT_32BIT},
    {"Split16", false, Ogre::HardwareIndexBuffer::IT_16BIT},
    {"Split32", false, Ogre::HardwareIndexBuffer::IT_32BIT},
};

// Builds a scene without a window, fills it through the facade and picks with one camera. Ogre
// objects are reached directly where a test needs a state to be set without the facade's help.
class PickingTest : public ::testing::Test
{
protected:
    // The facade is built from the manager's address and lock, so manager has to be declared
    // before it.
    PickingTest() : facade(&manager, manager.GetRenderCriticalSection())
    {
        // Makes the facade work on the headless scene, in which the tests also look up their
        // entities and nodes.
        manager.SetDefaultSceneManager(ogre.Scene());
        for (const SMeshKind& kind : kMeshKinds)
            fixtures.Keep(kind.shared ? TestSupport::MakeSharedCubeMesh(kind.name, kind.indexType)
                                      : TestSupport::MakeSplitCubeMesh(kind.name, kind.indexType));
        // Ogre's default near plane (100) would start every ray far away.
        ogre.Camera()->setNearClipDistance(0.1f);
        // Matches the 320 x 240 screen passed to the picks, so pixels are as wide as they are high
        // in the scene.
        ogre.Camera()->setAspectRatio(kWidth / kHeight);
        // The picks take an API camera, so the Ogre camera gets its linked API object here.
        camera = dynamic_cast<TorvaneApi::ICamera*>(Prismane::LinkedMovable(ogre.Camera(), facade.GetFacadeRef()));
    }

    /// A cube of `mesh` on a node of its own through the facade (both with API objects).
    IMeshInstance* AddCube(const std::string& name, const Ogre::Vector3& position,
                           const Ogre::Quaternion& orientation = Ogre::Quaternion::IDENTITY,
                           const std::string& mesh = "Shared16")
    {
        IMeshInstance* instance = facade.MeshInstanceAdd(name, mesh);
        // The node is named after the cube with Node appended; tests rely on that to find it, as
        // in CubeNode.
        facade.NodeAddAsChild(name + "Node", "SceneRoot");
        facade.MeshInstanceAttachToNode(name, name + "Node");
        Ogre::SceneNode* node = ogre.Scene()->getSceneNode(name + "Node");
        node->setPosition(position);
        node->setOrientation(orientation);
        // Has to come last: the position and orientation set above reach the world box only
        // through this update. A test that changes the node afterwards must call Settle again.
        Settle();
        return instance;
    }

    /// Brings the world boxes up to date, as a frame would: Ogre's queries
    /// read the boxes of the last frame.
    void Settle() { ogre.Scene()->getRootSceneNode()->_update(true, false); }

    Ogre::Entity* EntityOf(const std::string& name) { return ogre.Scene()->getEntity(name); }

    /// The camera placed at `eye`, looking at `target`.
    void LookFrom(const Ogre::Vector3& eye, const Ogre::Vector3& target)
    {
        // The camera is moved by the node it hangs on, so it must be attached to one.
        Ogre::SceneNode* node = ogre.Camera()->getParentSceneNode();
        // Position before lookAt, because the direction to the target is worked out from where the
        // node stands.
        node->setPosition(eye);
        node->lookAt(target, Ogre::Node::TS_WORLD);
    }

    std::pair<int, IMeshInstance*> PickCentre(bool triangles)
    {
        // Pixel (160, 120), the middle of the view, so the ray runs straight along the camera's
        // direction.
        return facade.PickMeshInstance(camera, kWidth / 2, kHeight / 2, kWidth, kHeight, triangles);
    }

    // Declared first and so destroyed last: the meshes, the manager and the facade below all go
    // while Ogre is still there.
    TestSupport::CHeadlessOgre ogre;
    TestSupport::CMeshFixtures fixtures;
    Prismane::CGraphicApplicationManager manager;
    TorvaneApi::CGraphicsAPIInterface facade;
    TorvaneApi::ICamera* camera = nullptr;
};

const Ogre::Quaternion kYawed45(Ogre::Degree(45), Ogre::Vector3::UNIT_Y);
const Ogre::Quaternion kRolled45(Ogre::Degree(45), Ogre::Vector3::UNIT_Z);
const Ogre::Quaternion kTurnedAround(Ogre::Degree(180), Ogre::Vector3::UNIT_Y);

TEST_F(PickingTest, PointPicksTakeTheNearestAndTruncateTheBoxDistance)
{
    // Yawed by 45 degrees the cube shows an edge: its box's face lies
    // 10.69 away (ray from the near plane), the face right of the edge
    // that the ray meets about 11.
    IMeshInstance* cube = AddCube("Cube", Ogre::Vector3(0, 0, -11.5f), kYawed45);
    // A second cube straight behind the first, so the picks have a farther hit to turn down.
    AddCube("Behind", Ogre::Vector3(0, 0, -20));
    for (bool triangles : {false, true})
    {
        // Nine pixels right of the centre, so the ray meets one face clearly and not the edge the
        // yawed cube turns to the camera.
        const auto picked = facade.PickMeshInstance(camera, 169, kHeight / 2, kWidth, kHeight, triangles);
        EXPECT_EQ(cube, picked.second) << triangles;
        // Both modes give 10, the box distance of 10.69 cut down. The triangles decide whether
        // there is a hit, but their own distance of about 11 is not reported.
        EXPECT_EQ(10, picked.first) << triangles;
        EXPECT_EQ(facade.NodeGet("CubeNode"), facade.PickNode(camera, 169, kHeight / 2, kWidth, kHeight, triangles));
    }
    const auto sub = facade.PickSubMeshInstance(camera, 169, kHeight / 2, kWidth, kHeight);
    EXPECT_EQ(cube, sub.first);
    // The yaw turns the +Z face to the right of the edge, which is where pixel 169 looks.
    EXPECT_EQ(cube->GetSubMeshInstance(0), sub.second);   // the +Z face: "Upper"

    // Aside from everything: nothing.
    EXPECT_EQ(std::make_pair(0, static_cast<IMeshInstance*>(nullptr)),
              facade.PickMeshInstance(camera, 5, 5, kWidth, kHeight, true));
    // A miss is an ordinary result, given as null and not as an exception.
    EXPECT_EQ(nullptr, facade.PickNode(camera, 5, 5, kWidth, kHeight, false));
    EXPECT_EQ(nullptr, facade.PickSubMeshInstance(camera, 5, 5, kWidth, kHeight).first);
}

TEST_F(PickingTest, TrianglePicksMissWhatOnlyTheBoxOrBackFacesMeet)
{
    for (const SMeshKind& kind : kMeshKinds)
    {
        SCOPED_TRACE(kind.name);
        struct
        {
            const char* what;
            Ogre::Quaternion orientation;
            bool dropLower;    // only the +X, +Y and +Z faces left
            bool triangleHit;
        } cases[] = {
            {"front face", Ogre::Quaternion::IDENTITY, false, true},
            // Rolled by 45 degrees the cube leaves its box's corners empty.
            {"box corner only", kRolled45, false, false},
            // Its face towards the camera gone, the ray meets the far face
            // from inside.
            {"back face only", kTurnedAround, true, false},
        };
        for (const auto& c : cases)
        {
            const std::string name = std::string(kind.name) + c.what;
            // Each case gets a mesh of its own, because destroying a sub-mesh would otherwise
            // change the cubes the fixture shares among all tests.
            Ogre::MeshPtr mesh = fixtures.Keep(kind.shared ? TestSupport::MakeSharedCubeMesh(name, kind.indexType)
                                                           : TestSupport::MakeSplitCubeMesh(name, kind.indexType));
            if (c.dropLower)
                mesh->destroySubMesh("Lower");
            // The mesh name serves as the cube's name too, which makes the node name unique for
            // each kind and case.
            IMeshInstance* cube = AddCube(name, Ogre::Vector3(0.3f, 0.3f, -10), c.orientation, name);
            // The corner of the rolled cube's box lies up and right.
            const float x = c.orientation == kRolled45 ? 185 : 164;
            const float y = c.orientation == kRolled45 ? 95 : 116;
            // The box pick must hit in every case; without that, a triangle miss below would prove
            // nothing.
            EXPECT_EQ(cube, facade.PickMeshInstance(camera, x, y, kWidth, kHeight, false).second) << c.what;
            EXPECT_EQ(c.triangleHit ? cube : nullptr,
                      facade.PickMeshInstance(camera, x, y, kWidth, kHeight, true).second) << c.what;
            EXPECT_EQ(c.triangleHit ? 1u : 0u, facade.PickMeshInstances(camera, x, y, kWidth, kHeight, true).size())
                << c.what;
            // This pick has no triangle switch; it agrees with the triangle mode in all cases, so
            // a bare box hit is not enough for it.
            EXPECT_EQ(c.triangleHit ? cube : nullptr,
                      facade.PickSubMeshInstance(camera, x, y, kWidth, kHeight).first) << c.what;
            // All cases put their cube in the same place, so one left behind would answer the next
            // case's pick.
            facade.MeshInstanceRemove(cube);
            facade.NodeRemove(name + "Node");
        }
    }
}

TEST_F(PickingTest, PicksPassOverTheBoxTheCameraIsIn)
{
    // The camera stands inside the box of a rolled big cube but outside
    // the cube itself, looking at its face.
    IMeshInstance* around = AddCube("Around", Ogre::Vector3::ZERO, kRolled45);
    // The scale makes the half edge 2, and the rolled box reaches 2.83 along X and Y. The scale is
    // set after AddCube has settled the scene, hence the second Settle.
    ogre.Scene()->getSceneNode("AroundNode")->setScale(4, 4, 4);
    Settle();
    // At (1.9, 1.9, 0) both coordinates are below 2.83, so the camera is within the box. Its
    // distance from the centre along the face normal is 2.69, more than 2, so it is outside the
    // cube.
    LookFrom(Ogre::Vector3(1.9f, 1.9f, 0), Ogre::Vector3::ZERO);

    // A box around the camera is no hit for single, node, list and rectangle picks alike.
    EXPECT_EQ(nullptr, PickCentre(false).second);
    EXPECT_EQ(nullptr, facade.PickNode(camera, kWidth / 2, kHeight / 2, kWidth, kHeight, false));
    EXPECT_TRUE(facade.PickMeshInstances(camera, kWidth / 2, kHeight / 2, kWidth, kHeight, false).empty());
    EXPECT_TRUE(facade.PickMeshInstancesInRectangle(camera, 0, 0, kWidth, kHeight, kWidth, kHeight, 0).empty());
    // The sub-mesh pick is the exception: it goes on to the triangles and finds the face in front
    // of the camera.
    EXPECT_EQ(around, facade.PickSubMeshInstance(camera, kWidth / 2, kHeight / 2, kWidth, kHeight).first);
}

TEST_F(PickingTest, VisibilityFlagsDecideByPick)
{
    const struct
    {
        // The first case shows the difference: an entity with flags 0 is taken by single picks,
        // while the lists want a common bit with the mask and find none in 0 and 0xFFFFFFFF. Flags
        // 2 and mask 1 share no bit either, and there only the node pick hits; 3 and 1 share bit 1
        // and every pick hits.
        Ogre::uint32 flags;
        Ogre::uint32 viewportMask;
        bool single;     // PickMeshInstance and PickSubMeshInstance
        bool node;       // PickNode ignores the mask
        bool lists;      // PickMeshInstances and the rectangle
    } cases[] = {
        {0, 0xFFFFFFFF, true, true, false},
        {0x2, 0x1, false, true, false},
        {0x3, 0x1, true, true, true},
    };
    IMeshInstance* cube = AddCube("Cube", Ogre::Vector3(0, 0, -5));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.flags);
        // Set on the Ogre entity and viewport directly; the cube stays in place, so only the bits
        // differ between cases.
        EntityOf("Cube")->setVisibilityFlags(c.flags);
        ogre.Viewport()->setVisibilityMask(c.viewportMask);
        EXPECT_EQ(c.single ? cube : nullptr, PickCentre(false).second);
        EXPECT_EQ(c.single ? cube : nullptr,
                  facade.PickSubMeshInstance(camera, kWidth / 2, kHeight / 2, kWidth, kHeight).first);
        EXPECT_EQ(c.node ? facade.NodeGet("CubeNode") : nullptr,
                  facade.PickNode(camera, kWidth / 2, kHeight / 2, kWidth, kHeight, false));
        EXPECT_EQ(c.lists ? 1u : 0u, facade.PickMeshInstances(camera, kWidth / 2, kHeight / 2, kWidth, kHeight, false).size());
        EXPECT_EQ(c.lists ? 1u : 0u,
                  facade.PickMeshInstancesInRectangle(camera, 0, 0, kWidth, kHeight, kWidth, kHeight, 0).size());
    }
    // Hidden, no pick takes it.
    ogre.Viewport()->setVisibilityMask(0xFFFFFFFF);
    // The flags are still 3 from the last case, which every pick accepted, and the mask is full
    // again. Hiding the entity is thus the only reason left for a miss.
    EntityOf("Cube")->setVisible(false);
    EXPECT_EQ(nullptr, PickCentre(false).second);
    EXPECT_EQ(nullptr, facade.PickNode(camera, kWidth / 2, kHeight / 2, kWidth, kHeight, false));
}

TEST_F(PickingTest, EntitiesWithoutApiObjectsAreWrappedOnlyBySinglePicks)
{
    // Made in Ogre directly, so neither the entity nor its node gets an API object.
    Ogre::Entity* bare = ogre.Scene()->createEntity("Bare", "Shared16");
    ogre.Scene()->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(0, 0, -5))->attachObject(bare);
    Settle();

    // The checks before the box pick depend on order: once that pick has wrapped the entity, it
    // can no longer stand for one without an API object.
    EXPECT_TRUE(facade.PickMeshInstances(camera, kWidth / 2, kHeight / 2, kWidth, kHeight, false).empty());
    EXPECT_TRUE(facade.PickMeshInstancesInRectangle(camera, 0, 0, kWidth, kHeight, kWidth, kHeight, 0).empty());
    // Its node has no API object either, and none is made.
    EXPECT_EQ(nullptr, facade.PickNode(camera, kWidth / 2, kHeight / 2, kWidth, kHeight, false));
    // A single pick by triangles does not wrap either; only the single pick by box further down
    // does.
    EXPECT_EQ(nullptr, PickCentre(true).second);
    // Looks for an existing API object without making one, which shows that no pick so far left
    // one behind.
    EXPECT_EQ(nullptr, Prismane::FindLinkedMovable(bare));

    // The box pick gives the entity its API object, and from here on the facade finds it by name
    // and the other picks report it.
    IMeshInstance* wrapped = PickCentre(false).second;
    ASSERT_NE(nullptr, wrapped);
    EXPECT_EQ(wrapped, facade.MeshInstanceGet("Bare"));
    EXPECT_EQ(wrapped, PickCentre(true).second);
    EXPECT_EQ(1u, facade.PickMeshInstances(camera, kWidth / 2, kHeight / 2, kWidth, kHeight, true).size());
}

TEST_F(PickingTest, AllHitsComeNearestFirst)
{
    // Ogre walks its entities by name: "A" would come first.
    IMeshInstance* far = AddCube("A", Ogre::Vector3(0, 0, -15.5f));
    IMeshInstance* near = AddCube("B", Ogre::Vector3(0, 0, -5.5f));
    IMeshInstance* middle = AddCube("C", Ogre::Vector3(0, 0, -10.5f), Ogre::Quaternion::IDENTITY, "Split32");
    for (bool triangles : {false, true})
    {
        // Each front face is half an edge before its centre and the ray starts at the near plane:
        // 5.5 - 0.5 - 0.1 = 4.9, cut to 4. The others give 9.9 and 14.9, cut to 9 and 14.
        const std::vector<std::pair<int, IMeshInstance*>> expected = {{4, near}, {9, middle}, {14, far}};
        EXPECT_EQ(expected, facade.PickMeshInstances(camera, kWidth / 2, kHeight / 2, kWidth, kHeight, triangles));
    }
    EXPECT_EQ(near, PickCentre(true).second);
}

TEST_F(PickingTest, RectanglePicksWhatItsVolumeHolds)
{
    // The cubes stand clear of the centre line on either side, so each half of the screen holds
    // exactly one of them.
    IMeshInstance* left = AddCube("Left", Ogre::Vector3(-3, 0, -10));
    IMeshInstance* right = AddCube("Right", Ogre::Vector3(3, 0, -10));
    EXPECT_EQ(std::vector<IMeshInstance*>{left},
              facade.PickMeshInstancesInRectangle(camera, 0, 0, kWidth / 2 - 10, kHeight, kWidth, kHeight, 0));
    // Both half rectangles stop 10 pixels short of the centre; together with the full one they
    // show that the result follows the rectangle and not just the view.
    EXPECT_EQ(std::vector<IMeshInstance*>{right},
              facade.PickMeshInstancesInRectangle(camera, kWidth / 2 + 10, 0, kWidth, kHeight, kWidth, kHeight, 0));
    EXPECT_EQ(2u, facade.PickMeshInstancesInRectangle(camera, 0, 0, kWidth, kHeight, kWidth, kHeight, 0).size());
}

TEST_F(PickingTest, CameraWithoutViewportIsRefused)
{
    // A camera created this way has no viewport until one is added for it, and the picks need one.
    Ogre::Camera* unseen = ogre.Scene()->createCamera("Unseen");
    auto* api = dynamic_cast<TorvaneApi::ICamera*>(Prismane::LinkedMovable(unseen, facade.GetFacadeRef()));
    // The calls are kept as functions so that each is run on its own and one exception does not
    // hide the others.
    for (const std::function<void()>& call : std::vector<std::function<void()>>{
             [&] { facade.PickNode(api, 1, 1, 2, 2, false); },
             [&] { facade.PickMeshInstance(api, 1, 1, 2, 2, false); },
             [&] { facade.PickMeshInstances(api, 1, 1, 2, 2, false); },
             [&] { facade.PickSubMeshInstance(api, 1, 1, 2, 2); },
             [&] { facade.PickMeshInstancesInRectangle(api, 0, 0, 1, 1, 2, 2, 0); }})
        EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, TestSupport::Thrown(call).GetErrorCode());
}

/// The arrays GetMeshInformation and GetSubMeshInformation hand out, freed with delete[].
struct SMeshInformation
{
    unsigned int vertexCount = 0;
    CVector3* vertices = nullptr;
    unsigned int indexCount = 0;
    unsigned int* indices = nullptr;

    // Arrays a call never filled are still null, and delete[] accepts null.
    ~SMeshInformation()
    {
        delete[] vertices;
        delete[] indices;
    }
    // With a count of 0 and a null pointer the range is empty, so this also works before anything
    // was filled in.
    std::vector<CVector3> Vertices() const { return {vertices, vertices + vertexCount}; }
    std::vector<unsigned int> Indices() const { return {indices, indices + indexCount}; }
};

// Compares the sum of the three differences with the tolerance and returns a bool, so it can serve
// in searches as well as in expectations.
bool Near(const CVector3& a, const CVector3& b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z) < 1e-4f; }

TEST_F(PickingTest, MeshInformationPlacesEveryVertexOnceWithItsSubMeshesIndices)
{
    // Scaled (2, 1, 1), turned 90 degrees about Y, moved to (10, 0, 0): the
    // corner (x, y, z) lands on (10 + z, y, -2x).
    const CVector3 position(10, 0, 0);
    const TorvaneMath::CQuaternion orientation =
        Prismane::FromOgre(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y));
    const CVector3 scale(2, 1, 1);
    for (const SMeshKind& kind : kMeshKinds)
    {
        SCOPED_TRACE(kind.name);
        // The mesh is looked up by the kind's name, under which the fixture made it, and gets its
        // API object here.
        TorvaneApi::IMesh* mesh = Prismane::LinkedMesh(Ogre::MeshManager::getSingleton().getByName(kind.name),
                                                       facade.GetSideLinks(), facade.GetFacadeRef());
        SMeshInformation all;
        facade.GetMeshInformation(mesh, all.vertexCount, all.vertices, all.indexCount, all.indices, position,
                                  orientation, scale);
        // Shared, the cube has 8 corners. Split, each of the two sub-meshes has three faces of
        // four vertices of its own, 12 each and 24 together.
        EXPECT_EQ(kind.shared ? 8u : 24u, all.vertexCount);
        // Six faces of two triangles with three indices each, 18 for either sub-mesh.
        ASSERT_EQ(36u, all.indexCount);
        const std::vector<unsigned int> indices = all.Indices();
        // Every index within the vertices; the second half's own vertices follow the first's.
        EXPECT_LT(*std::max_element(indices.begin(), indices.end()), all.vertexCount);
        // The second sub-mesh's own indices start at 0 in its buffer and are moved up by the 12
        // vertices before them. Shared vertices come once, so there the indices stay as they are.
        EXPECT_EQ(kind.shared ? 0u : 12u, *std::min_element(indices.begin() + 18, indices.end()));
        const std::vector<CVector3> vertices = all.Vertices();
        for (const CVector3& v : vertices)
        {
            // The distance of x from 10 is the corner's z, so 0.5, doubled here to 1.
            EXPECT_NEAR(1.0f, std::abs(v.x - 10) * 2, 1e-4f);
            // The new z is -2x, so 1 or -1 for corners at 0.5 and -0.5.
            EXPECT_NEAR(1.0f, std::abs(v.z), 1e-4f);
        }
        // The sizes above hold for either sense of rotation; this corner fixes it. (0.5, 0.5, 0.5)
        // must become 10 + 0.5, 0.5 and -2 * 0.5.
        EXPECT_NE(vertices.end(), std::find_if(vertices.begin(), vertices.end(), [](const CVector3& v) {
                      return Near(v, CVector3(10.5f, 0.5f, -1));
                  }));

        // Carried from one call to the next: the first call sets it when it has given the shared
        // vertices, and the second then leaves them out.
        bool sharedAdded = false;
        SMeshInformation upper;
        SMeshInformation lower;
        facade.GetSubMeshInformation(mesh, 0, upper.vertexCount, upper.vertices, upper.indexCount, upper.indices,
                                     position, orientation, scale, sharedAdded);
        EXPECT_EQ(kind.shared, sharedAdded);
        facade.GetSubMeshInformation(mesh, 1, lower.vertexCount, lower.vertices, lower.indexCount, lower.indices,
                                     position, orientation, scale, sharedAdded);
        EXPECT_EQ(kind.shared ? 8u : 12u, upper.vertexCount);
        EXPECT_EQ(kind.shared ? 0u : 12u, lower.vertexCount);   // shared vertices given once
        // Taken alone, the first sub-mesh has the same indices as in the whole mesh, since no
        // vertices precede it there.
        EXPECT_EQ(std::vector<unsigned int>(indices.begin(), indices.begin() + 18), upper.Indices());
        EXPECT_EQ(18u, lower.indexCount);
        if (!kind.shared)
        {
            // Asked for by itself, the second sub-mesh counts from its own first vertex, so its 12
            // vertices have indices 0 to 11.
            EXPECT_LT(*std::max_element(lower.indices, lower.indices + 18), 12u);   // no offset
        }

        SMeshInformation none;
        // The cube has sub-meshes 0 and 1, so 2 is the first index to be refused.
        EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND,
                  TestSupport::Thrown([&] {
                      facade.GetSubMeshInformation(mesh, 2, none.vertexCount, none.vertices, none.indexCount,
                                                   none.indices, position, orientation, scale, sharedAdded);
                  }).GetErrorCode());
    }
}

TEST_F(PickingTest, AxisDragChoosesThePlaneAndKeepsTheAxis)
{
    // Camera on +Z (or just off -Z, so the ray meets the plane x = 0)
    // looking at the object at the origin; the drag goes from (150, 100) to
    // (180, 140) on the 320 x 240 screen.
    auto pointOn = [&](const Ogre::Vector3& normal, float x, float y) {
        // Ogre wants screen positions from 0 to 1, hence the division of the pixels by the screen
        // size.
        const Ogre::Ray ray = ogre.Camera()->getCameraToViewportRay(x / kWidth, y / kHeight);
        // The second value of the intersection is the distance along the ray. Whether there was a
        // hit is not asked, so each case needs a camera from which the ray meets the plane.
        return ray.getPoint(ray.intersects(Ogre::Plane(normal, Ogre::Vector3::ZERO)).second);
    };
    const struct
    {
        Ogre::Vector3 eye;
        int axis;
        int mode;
        Ogre::Vector3 normal;   // the plane the drag runs in
        int kept;               // the component kept: -1 all, 3 the average
    } cases[] = {
        {{0, 0, 10}, 0, 0, Ogre::Vector3::UNIT_Z, 1},
        {{1, 0, -10}, 0, 0, Ogre::Vector3::UNIT_X, 1},   // 174 degrees from +Z
        {{0, 3, 10}, 1, 0, Ogre::Vector3::UNIT_Y, 2},    // the first choice, X, is edge-on
        {{0, 0, 10}, 2, 0, Ogre::Vector3::UNIT_Z, 0},
        {{0, 0, 10}, 2, 1, Ogre::Vector3::UNIT_Z, 3},
        {{0, 0, 10}, 0, 2, Ogre::Vector3::UNIT_Z, 3},
        {{0, 0, 10}, 4, 1, Ogre::Vector3::UNIT_Z, -1},
        {{0, 10, 1}, 5, 0, Ogre::Vector3::UNIT_Y, -1},
        {{1, 0, 10}, 3, 0, Ogre::Vector3::UNIT_X, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis << " mode " << c.mode << " eye " << c.eye);
        LookFrom(c.eye, Ogre::Vector3::ZERO);
        // The drag's full offset is the difference of two points on the expected plane, found
        // without the facade. A drag run in another plane gives a different offset and fails.
        const Ogre::Vector3 full = pointOn(c.normal, 180, 140) - pointOn(c.normal, 150, 100);
        Ogre::Vector3 expected = full;
        if (c.kept >= 0)
        {
            expected = Ogre::Vector3::ZERO;
            // Axis 0 keeps Y, 1 keeps Z and 2 keeps X; the other components stay zero. A full
            // offset of (3, -6, 0) would give (0, -6, 0) for axis 0 keeping component 1, and (-1,
            // 0, 0) for axis 2 with the average.
            expected[c.axis == 0 ? 1 : c.axis == 1 ? 2 : 0] = c.kept == 3 ? (full.x + full.y + full.z) / 3 : full[c.kept];
        }
        // Guards the comparison: if the expected drag were nearly nothing, a zero offset would
        // pass for the right one.
        ASSERT_GT(full.length(), 0.1f);
        const CVector3 offset =
            facade.GetAxisDragOffset(camera, kWidth, kHeight, c.axis, c.mode, 150, 100, 180, 140, CVector3(), 0);
        EXPECT_TRUE(Near(Prismane::FromOgre(expected), offset))
            << offset.x << " " << offset.y << " " << offset.z << " expected " << expected;
    }
    // Axis 6 is beyond those in the table and gives a zero offset, not an exception.
    EXPECT_TRUE(Near(CVector3(), facade.GetAxisDragOffset(camera, kWidth, kHeight, 6, 0, 150, 100, 180, 140,
                                                          CVector3(), 0)));
}

/// Replaces the position buffer of the mesh's shared vertices by one moved
/// 100 along X.
void SwapInMovedPositions(Ogre::Mesh& mesh)
{
    Ogre::VertexBufferBinding& binding = *mesh.sharedVertexData->vertexBufferBinding;
    // Holds on to the old buffer, whose size and contents are still needed for the new one.
    const Ogre::HardwareVertexBufferSharedPtr old = binding.getBuffer(0);
    std::vector<float> floats(old->getSizeInBytes() / sizeof(float));
    old->readData(0, old->getSizeInBytes(), floats.data());
    // Every third float is an X. This holds only because the buffer at binding 0 has nothing but
    // positions, three floats to a vertex.
    for (std::size_t i = 0; i < floats.size(); i += 3)
        floats[i] += 100;
    // Same vertex size and count as before, so the vertex declaration and the indices still fit
    // the new buffer.
    Ogre::HardwareVertexBufferSharedPtr moved = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        old->getVertexSize(), old->getNumVertices(), Ogre::HardwareBuffer::HBU_STATIC);
    moved->writeData(0, moved->getSizeInBytes(), floats.data());
    // Only the binding changes; the mesh is not told, so the new buffer is the one sign of the
    // change.
    binding.setBinding(0, moved);
}

/// Moves the positions 100 along X in their buffer, then tells the mesh.
void RewritePositionsInPlace(Ogre::Mesh& mesh)
{
    const Ogre::HardwareVertexBufferSharedPtr buffer = mesh.sharedVertexData->vertexBufferBinding->getBuffer(0);
    std::vector<float> floats(buffer->getSizeInBytes() / sizeof(float));
    buffer->readData(0, buffer->getSizeInBytes(), floats.data());
    for (std::size_t i = 0; i < floats.size(); i += 3)
        floats[i] += 100;
    buffer->writeData(0, buffer->getSizeInBytes(), floats.data());
    // The buffer object is the same as before, so the mesh's changed state count is what shows
    // that its contents are new.
    mesh._dirtyState();
}

TEST_F(PickingTest, TrianglesFollowTheMeshWhenItChanges)
{
    // Runs the same checks for both ways a mesh can change: another buffer bound, and the same
    // buffer rewritten.
    for (void (*change)(Ogre::Mesh&) : {&SwapInMovedPositions, &RewritePositionsInPlace})
    {
        // Each way gets its own mesh, since the first one is unloaded at the end of its round.
        const std::string name = change == &SwapInMovedPositions ? "Swapped" : "Rewritten";
        Ogre::MeshPtr mesh = fixtures.Keep(TestSupport::MakeSharedCubeMesh(name));
        IMeshInstance* cube = AddCube("Cube", Ogre::Vector3(0, 0, -5), Ogre::Quaternion::IDENTITY, name);
        TorvaneApi::IMesh* api = cube->GetMesh();
        // Picking and reading once before the change matters: triangles kept from this round would
        // give themselves away by a wrong answer afterwards.
        EXPECT_EQ(cube, PickCentre(true).second);
        SMeshInformation before;
        facade.GetMeshInformation(api, before.vertexCount, before.vertices, before.indexCount, before.indices,
                                  CVector3(), TorvaneMath::CQuaternion(), CVector3(1, 1, 1));

        change(*mesh);
        // The box stays where it was; the faces went 100 to the right.
        EXPECT_EQ(nullptr, PickCentre(true).second);
        // The mesh's bounds were not touched, so the box pick still hits; the triangle miss is
        // therefore due to the moved faces.
        EXPECT_EQ(cube, PickCentre(false).second);
        SMeshInformation after;
        facade.GetMeshInformation(api, after.vertexCount, after.vertices, after.indexCount, after.indices,
                                  CVector3(), TorvaneMath::CQuaternion(), CVector3(1, 1, 1));
        // Still 8 vertices, so they can be compared one by one with those read before the change.
        ASSERT_EQ(8u, after.vertexCount);
        for (unsigned int i = 0; i < 8; ++i)
            EXPECT_FLOAT_EQ(before.vertices[i].x + 100, after.vertices[i].x);

        // Unloaded, the mesh has nothing left to give.
        facade.MeshInstanceRemove(cube);
        // The instance and its node go before the unload, so nothing in the scene uses the mesh
        // any more and the names are free for the next round.
        facade.NodeRemove("CubeNode");
        mesh->unload();
        SMeshInformation unloaded;
        facade.GetMeshInformation(api, unloaded.vertexCount, unloaded.vertices, unloaded.indexCount,
                                  unloaded.indices, CVector3(), TorvaneMath::CQuaternion(), CVector3(1, 1, 1));
        // The API object outlives the mesh's data: asking it for an unloaded mesh gives zero
        // counts and no exception.
        EXPECT_EQ(0u, unloaded.vertexCount);
        EXPECT_EQ(0u, unloaded.indexCount);
    }
}

}
