// The camera's API object: its property table reads and writes the Ogre
// camera, screen projections and rays agree with Ogre's own, and the rest of
// its operations reach the Ogre camera.

#include "tests/support/HeadlessOgre.h"
#include "tests/support/RefusedRows.h"
#include "tests/support/ThrownException.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/DeprecatedOgreCalls.h"
#include "graphics/objects/SceneObjects.h"

#include <Core/CoreException.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace
{

// Compares the camera's API object with the Ogre camera behind it: values go in through named
// properties or direct calls and are read back from either side. Tests use the harness camera,
// which hangs from "CameraNode" and has a viewport, or a fresh "Loose" camera that has neither.
// Properties are compared as exact text, while vectors that pass through rotations get a
// tolerance. The refusal tests check the error code and the reporting function, then that the
// camera kept its values.
class CameraTest : public ::testing::Test
{
protected:
    CameraTest() : facade(&manager, manager.GetRenderCriticalSection())
    {
        // The clone test looks for one camera both in this scene and through the facade, so the
        // two must work on the same scene.
        manager.SetDefaultSceneManager(ogre.Scene());
    }

    /// The API object of an Ogre camera, as the facade hands it out.
    TorvaneApi::CCamera* Api(Ogre::Camera* camera)
    {
        return Prismane::LinkedObject<TorvaneApi::CCamera>(camera, facade.GetFacadeRef());
    }

    /// The harness camera, seen by the 320 x 240 viewport.
    TorvaneApi::CCamera* Seen() { return Api(ogre.Camera()); }

    // Declared in the order they depend on each other: the facade, built from the manager, is
    // destroyed first, and Ogre last.
    TestSupport::CHeadlessOgre ogre;
    Prismane::CGraphicApplicationManager manager;
    TorvaneApi::CGraphicsAPIInterface facade;
};

// Compares each component within 1e-4, because directions and derived positions go through float
// rotations and need not come back bit for bit.
void ExpectNear(const TorvaneMath::CVector3& expected, const TorvaneMath::CVector3& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-4f);
    EXPECT_NEAR(expected.y, actual.y, 1e-4f);
    EXPECT_NEAR(expected.z, actual.z, 1e-4f);
}

TEST_F(CameraTest, PropertiesByNameReadAndWriteTheOgreCamera)
{
    struct Case
    {
        const char* collection;   // null: the camera's own level
        const char* name;
        const char* text;
        // What the property reads after the write. It differs from the text where the write is
        // ignored or the text is not understood: "Anything" reads back as "Solid", and "not a
        // number" as zero.
        const char* readBack;
    };
    // The rows run in order on one camera and are not undone, so the checks after the loop see the
    // last write to each property: Scene_detail ends as solid although "Points" went in first.
    const Case cases[] = {
        {"Position", "Y", "2.5", "2.500000"},
        {nullptr, "FovY", "45.000000", "45.000000"},   // whole degrees in, as scene files hold them
        {nullptr, "Scene_detail", "Points", "Points"},
        {nullptr, "Scene_detail", "Anything", "Solid"},
        {nullptr, "Near_clip_distance", "3", "3.000000"},
        {nullptr, "Far_clip_distance", "not a number", "0.000000"},
        {nullptr, "Aspect_ratio", "1.5", "1.500000"},
        {nullptr, "LOD_bias", "2", "2.000000"},
        {nullptr, "Focal_length", "4", "4.000000"},
        {nullptr, "Rendering_distance", "12.25", "12.250000"},
        {nullptr, "Frustum_offset_Y", "0.25", "0.250000"},
        {nullptr, "Visible", "False", "False"},   // read-only for editors, still written
        {nullptr, "Serializable", "True", "True"},
        {nullptr, "Name", "Other", "Camera"},     // no write
        {"Up", "X", "9", "0.000000"},             // no write
        {"Right", "X", "9", "1.000000"},          // no write
        {nullptr, "Parent_node", "Other", "CameraNode"},
        {nullptr, "Prefab_state", "True", "True"},
    };
    TorvaneApi::CCamera* camera = Seen();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.collection ? c.collection : "") + "/" + c.name);
        Core::CPropertiesCollection* collection = c.collection ? camera->GetCollection(c.collection) : nullptr;
        // A null collection stands for the camera's own level, so a collection that was named but
        // not found has to stop the test; otherwise the row would quietly try the wrong level.
        ASSERT_TRUE(c.collection == nullptr || collection != nullptr);
        camera->SetPropertyValue(c.name, c.text, collection);
        EXPECT_EQ(c.readBack, camera->GetPropertyValue(c.name, collection));
    }

    const Ogre::Camera& ogreCamera = *ogre.Camera();
    // The same values seen from Ogre, so a table that only remembered its texts would not pass.
    EXPECT_EQ(Ogre::Vector3(0, 2.5f, 0), Prismane::CameraPosition(ogreCamera));
    EXPECT_NEAR(45.0f, ogreCamera.getFOVy().valueDegrees(), 1e-4f);
    EXPECT_EQ(Ogre::PM_SOLID, ogreCamera.getPolygonMode());
    EXPECT_EQ(Ogre::Vector2(0, 0.25f), ogreCamera.getFrustumOffset()) << "the other component is kept";
    EXPECT_FALSE(ogreCamera.getVisible());
    EXPECT_TRUE(camera->IsSerializable());
    EXPECT_EQ(12.25f, ogreCamera.getRenderingDistance());
}

TEST_F(CameraTest, VectorPropertiesChangeOneComponentOfTheCamerasOwnVectors)
{
    TorvaneApi::CCamera* camera = Seen();
    // Three different components, so a write to Y that reset or swapped its neighbours would show.
    camera->SetPosition(TorvaneMath::CVector3(1, 2, 3));
    camera->SetPropertyValue("Y", "2.5", camera->GetCollection("Position"));
    ExpectNear(TorvaneMath::CVector3(1, 2.5f, 3), camera->GetPosition());

    // The orientation shows the direction looked along, not a quaternion.
    Core::CPropertiesCollection* orientation = camera->GetCollection("Orientation");
    // An unturned Ogre camera looks along negative z.
    EXPECT_EQ("-1.000000", camera->GetPropertyValue("Z", orientation));
    camera->SetPropertyValue("X", "1", orientation);
    // Writing X as 1 beside the kept Z of -1 gives (1, 0, -1), of length 1.414; normalised, that
    // is 0.707 and -0.707.
    ExpectNear(TorvaneMath::CVector3(0.707107f, 0, -0.707107f), camera->GetDirection());
    // A direction has no W: the write is accepted without an error and turns nothing.
    camera->SetPropertyValue("W", "5", orientation);
    ExpectNear(TorvaneMath::CVector3(0.707107f, 0, -0.707107f), camera->GetDirection());

    // A saved direction written back row by row is the direction saved, in
    // the space the rows read it in, also under a turned parent node (each
    // row alone would renormalise a half-written vector, and Ogre takes
    // directions in world space).
    ASSERT_NE(nullptr, ogre.Camera()->getParentSceneNode());
    ogre.Camera()->getParentSceneNode()->pitch(Ogre::Degree(-30));
    // These make a unit vector, 0.36 + 0.64 = 1, so the finished direction needs no rescaling and
    // can be compared as text.
    const std::pair<const char*, const char*> saved[] = {{"X", "0.000000"}, {"Y", "-0.600000"}, {"Z", "-0.800000"}};
    for (const auto& row : saved)
        camera->SetPropertyValue(row.first, row.second, orientation);
    // Read back in a loop of its own, once all three rows are in, because the direction is
    // complete only then.
    for (const auto& row : saved)
        EXPECT_EQ(row.second, camera->GetPropertyValue(row.first, orientation)) << row.first;
    // Turned by other means, the camera's rows start again from where it looks.
    camera->SetDirection(TorvaneMath::CVector3(1, 0, 0));
    const TorvaneMath::CVector3 turned = camera->GetDirection();
    // Writes Y's own value back, which must turn nothing. If the rows still held the saved (0,
    // -0.6, -0.8), this would mix the new Y with the old X and Z and turn the camera.
    camera->SetPropertyValue("Y", camera->GetPropertyValue("Y", orientation), orientation);
    ExpectNear(turned, camera->GetDirection());

    // A camera hanging from nothing has no parent node.
    TorvaneApi::CCamera* loose = Api(ogre.Scene()->createCamera("Loose"));
    // Without a parent the property reads as empty text and does not fail.
    EXPECT_EQ("", loose->GetPropertyValue("Parent_node"));
    EXPECT_EQ("False", loose->GetPropertyValue("Serializable")) << "cameras are not saved by default";
    EXPECT_EQ("False", loose->GetPropertyValue("Component"));
}

TEST_F(CameraTest, AnUnknownPropertyIsNotFoundAndChangesNothing)
{
    TorvaneApi::CCamera* camera = Seen();
    const Core::CCoreException set = TestSupport::Thrown([&] { camera->SetPropertyValue("Zoom", "2"); });
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, set.GetErrorCode());
    EXPECT_EQ("Property not found", set.GetDescription());
    EXPECT_EQ("TorvaneApi::CCamera::SetPropertyValue", set.GetSourceFunction());
    EXPECT_EQ("APIGraphicsInterface", set.GetSourceFile());
    const Core::CCoreException get = TestSupport::Thrown([&] { camera->GetPropertyValue("Zoom"); });
    EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, get.GetErrorCode());
    EXPECT_EQ("TorvaneApi::CCamera::GetPropertyValue", get.GetSourceFunction());
    // Here an unknown name gives null, while the two calls above throw, so a caller of GetProperty
    // has to test its result.
    EXPECT_EQ(nullptr, camera->GetProperty("Zoom"));
}

TEST_F(CameraTest, ProjectsWorldPointsToTheScreen)
{
    TorvaneApi::CCamera* camera = Seen();
    // The result holds the screen position in x and y, from 0 to 1 across the screen, and the
    // projected size in z and t. A point straight ahead lands in the middle.
    const TorvaneMath::CVector4 ahead =
        camera->Project3DPointAndSize(TorvaneMath::CVector3(0, 0, -10), TorvaneMath::CVector2(1, 2));
    EXPECT_NEAR(0.5f, ahead.x, 1e-5f);
    EXPECT_NEAR(0.5f, ahead.y, 1e-5f);
    // The size is projected at the point's depth.
    const Ogre::Matrix4& projection = ogre.Camera()->getProjectionMatrix();
    // The expected size is the world size times the projection's scale, divided by the depth of
    // 10: width 1 with the x scale, height 2 with the y scale.
    EXPECT_NEAR(projection[0][0] * 1 / 10, ahead.z, 1e-5f);
    EXPECT_NEAR(projection[1][1] * 2 / 10, ahead.t, 1e-5f);

    // Up and to the right is up the screen, whose y grows downwards.
    const TorvaneMath::CVector4 upRight =
        camera->Project3DPointAndSize(TorvaneMath::CVector3(1, 1, -10), TorvaneMath::CVector2(0, 0));
    EXPECT_GT(upRight.x, 0.5f);
    EXPECT_LT(upRight.y, 0.5f);

    const TorvaneMath::CVector3 offScreen[] = {
        TorvaneMath::CVector3(0, 0, 10),     // behind
        TorvaneMath::CVector3(100, 0, -1),   // beside
        TorvaneMath::CVector3(0, -100, -1),  // below
    };
    for (const TorvaneMath::CVector3& point : offScreen)
    {
        const TorvaneMath::CVector4 result = camera->Project3DPointAndSize(point, TorvaneMath::CVector2(1, 1));
        // A point off the screen is marked by -1 in both coordinates and a size of zero. Since 0
        // is a valid screen edge, the mark has to lie outside the range.
        EXPECT_EQ(-1.0f, result.x);
        EXPECT_EQ(-1.0f, result.y);
        EXPECT_EQ(0.0f, result.z);
        EXPECT_EQ(0.0f, result.t);
    }
}

TEST_F(CameraTest, RaysGoThroughTheScreenPointOfAnySizedScreen)
{
    // Moves the camera off the origin, so a ray that ignored the parent node would start in the
    // wrong place.
    ogre.Scene()->getSceneNode("CameraNode")->setPosition(0, 0, 5);
    TorvaneApi::CCamera* camera = Seen();
    // The row with no size below relies on this being the viewport whose size is used.
    ASSERT_EQ(ogre.Viewport(), ogre.Camera()->getViewport());

    struct Case
    {
        float x, y, width, height;
    };
    // Each row is the middle of its screen: 160/320, 120/240, 400/800 and 300/600 are all 0.5, so
    // all three must give the same ray.
    const Case centres[] = {
        {160, 120, 320, 240},
        {160, 120, 0, 0},   // the viewport's own size
        {400, 300, 800, 600},
    };
    // Ogre starts its rays on the near plane.
    const float nearZ = 5 - ogre.Camera()->getNearClipDistance();
    for (const Case& c : centres)
    {
        TorvaneMath::CVector3 origin, direction;
        camera->GetCameraToViewportRay(c.x, c.y, origin, direction, c.width, c.height);
        ExpectNear(TorvaneMath::CVector3(0, 0, nearZ), origin);
        ExpectNear(TorvaneMath::CVector3(0, 0, -1), direction);
    }

    TorvaneMath::CVector3 origin, direction;
    // Off centre on purpose: 80/320 is 0.25 and 180/240 is 0.75, so swapped axes or a flipped y
    // would give another ray.
    camera->GetCameraToViewportRay(80, 180, origin, direction, 320, 240);
    const Ogre::Ray expected = ogre.Camera()->getCameraToViewportRay(0.25f, 0.75f);
    ExpectNear(TorvaneMath::CVector3(expected.getOrigin().x, expected.getOrigin().y, expected.getOrigin().z), origin);
    ExpectNear(TorvaneMath::CVector3(expected.getDirection().x, expected.getDirection().y, expected.getDirection().z),
               direction);
}

TEST_F(CameraTest, ARayNeedsAViewportTheCameraRenderedInto)
{
    TorvaneApi::CCamera* loose = Api(ogre.Scene()->createCamera("Loose"));
    // Filled with a value no ray would give, so an origin written before the exception would show.
    TorvaneMath::CVector3 origin(7, 7, 7), direction(7, 7, 7);
    const Core::CCoreException e =
        TestSupport::Thrown([&] { loose->GetCameraToViewportRay(1, 1, origin, direction, 0, 0); });
    EXPECT_EQ(Core::CCoreException::E_INVALID_OPERATION, e.GetErrorCode());
    EXPECT_EQ("TorvaneApi::CCamera::GetCameraToViewportRay", e.GetSourceFunction());
    ExpectNear(TorvaneMath::CVector3(7, 7, 7), origin);
}

TEST_F(CameraTest, ACloneIsANewCameraWithItsOwnCopyOfTheValues)
{
    TorvaneApi::CCamera* camera = Seen();
    camera->SetPropertyValue("Prefab_state", "True");
    // Set to show the difference in cloning: Prefab_state goes over to the clone, while Component
    // starts there as "False".
    camera->GetProperty("Component")->SetValue("True");

    Core::CBase* clone = camera->Clone("Copy", nullptr);
    ASSERT_NE(nullptr, clone);
    EXPECT_TRUE(ogre.Scene()->hasCamera("Copy"));
    // The facade finds the clone under its new name, and it is the same API object that Clone
    // returned.
    EXPECT_EQ(clone, facade.CameraGet("Copy"));
    EXPECT_EQ("Copy", clone->GetPropertyValue("Name"));
    EXPECT_EQ("True", clone->GetPropertyValue("Prefab_state"));
    EXPECT_EQ("False", clone->GetPropertyValue("Component"));
    EXPECT_EQ("True", camera->GetPropertyValue("Component")) << "the original keeps its own";
}

TEST_F(CameraTest, OperationsReachTheOgreCamera)
{
    Ogre::Camera& ogreCamera = *ogre.Camera();
    // With the node at z = 5, relative and absolute positions differ: (1, 0, 0) on the camera is
    // (1, 0, 5) in the world.
    ogre.Scene()->getSceneNode("CameraNode")->setPosition(0, 0, 5);
    TorvaneApi::CCamera* camera = Seen();
    EXPECT_EQ(Core::BOT_CAMERA, camera->GetObjectType());
    EXPECT_EQ(&facade, camera->GetParent());

    // Own values relative to the node, absolute ones with it.
    camera->SetPosition(TorvaneMath::CVector3(1, 0, 0));
    ExpectNear(TorvaneMath::CVector3(1, 0, 0), camera->GetPosition());
    ExpectNear(TorvaneMath::CVector3(1, 0, 5), camera->GetAbsolutePosition());
    ExpectNear(TorvaneMath::CVector3(1, 0, 5), camera->GetWorldPosition());
    camera->Move(TorvaneMath::CVector3(0, 1, 0));
    ExpectNear(TorvaneMath::CVector3(1, 1, 0), camera->GetPosition());

    // Quaternions keep their components by name.
    const TorvaneMath::CQuaternion turned(0.5f, 0.5f, 0.5f, 0.5f);
    camera->SetOrientation(turned);
    const TorvaneMath::CQuaternion read = camera->GetOrientation();
    EXPECT_NEAR(turned.w, read.w, 1e-5f);
    EXPECT_NEAR(turned.x, read.x, 1e-5f);
    EXPECT_EQ(Ogre::Quaternion(0.5f, 0.5f, 0.5f, 0.5f), Prismane::CameraOrientation(ogreCamera));

    // Detail levels outside the list change nothing.
    camera->SetDetailLevel(TorvaneApi::GSDL_WIREFRAME);
    // Neither 0 nor 4 is a level. Wireframe was set just before, so it is a chosen value and not
    // the default that must survive.
    camera->SetDetailLevel(static_cast<TorvaneApi::SCENE_DETAIL_LEVEL>(0));
    camera->SetDetailLevel(static_cast<TorvaneApi::SCENE_DETAIL_LEVEL>(4));
    EXPECT_EQ(Ogre::PM_WIREFRAME, ogreCamera.getPolygonMode());
    EXPECT_EQ(TorvaneApi::GSDL_WIREFRAME, camera->GetDetailLevel());

    camera->SetFov(TorvaneMath::CRadian(Ogre::Math::PI / 4));
    // A quarter of pi is 45 degrees. SetFov takes radians, while the property shows degrees.
    EXPECT_EQ("45.000000", camera->GetPropertyValue("FovY"));
    camera->SetFrustumOffset(0.5f, -0.5f);
    EXPECT_EQ(-0.5f, camera->GetFrustumOffsetY());
    camera->SetProjectionType(0);
    // The projection type goes in as a plain number, and 0 arrives in Ogre as orthographic.
    EXPECT_EQ(Ogre::PT_ORTHOGRAPHIC, ogreCamera.getProjectionType());
    camera->SetOrthoWindow(40, 30);
    EXPECT_NEAR(30.0f, camera->GetOrthoWindowHeight(), 1e-4f);
    camera->SetQueryFlags(0x12);
    EXPECT_EQ(0x12u, ogreCamera.getQueryFlags());
    camera->SetLODBias(2);
    // GetLoadBias is the reader for the value SetLODBias writes.
    EXPECT_EQ(2.0f, camera->GetLoadBias());
    EXPECT_TRUE(camera->GetLights().empty());
    EXPECT_FALSE(camera->GetNormaliseNormals());

    // Matrices travel row by row.
    TorvaneMath::CMatrix4 view = TorvaneMath::CMatrix4::GetTrans(1, 2, 3);
    camera->SetCustomViewMatrix(true, view);
    EXPECT_TRUE(camera->IsCustomViewMatrixEnabled());
    // The translation (1, 2, 3) sits in the last column, so row 1 holds 2 and row 2 holds 3 there.
    // A transposed copy would have them in the last row.
    EXPECT_EQ(2.0f, ogreCamera.getViewMatrix()[1][3]);
    EXPECT_EQ(3.0f, camera->GetViewMatrix()[2][3]);
}

TEST_F(CameraTest, EveryWholeFieldOfViewIsWrittenAsTheWholeDegreesItWasSetTo)
{
    // A saved camera loads again only when its whole degrees come back whole.
    TorvaneApi::CCamera* camera = Seen();
    // Collects every angle that fails, so one run lists them all and does not stop at the first.
    std::string drifted;
    // The whole range the property takes: 0 and 180 are refused.
    for (int degrees = 1; degrees <= 179; ++degrees)
    {
        const std::string text = std::to_string(degrees) + ".000000";
        camera->SetPropertyValue("FovY", std::to_string(degrees));
        // Ogre keeps the angle in radians as a float, which can come back a tiny fraction off a
        // whole degree; the text must not show that.
        const std::string written = camera->GetPropertyValue("FovY");
        if (written != text)
            drifted += text + " as " + written + "; ";
        // The text just read has to be accepted again: "45.000000" counts as whole degrees,
        // although "45.9" does not.
        camera->SetPropertyValue("FovY", written);
    }
    EXPECT_EQ("", drifted);
    camera->SetFov(TorvaneMath::CRadian(Ogre::Math::PI / 7));
    // 180 / 7 is 25.714285 and so on. The limit to whole degrees applies to text written to the
    // property, not to SetFov.
    EXPECT_EQ("25.714285", camera->GetPropertyValue("FovY")) << "a fraction of a degree is kept as it is";
}

TEST_F(CameraTest, NumbersTheFrustumCannotTakeAreRefusedAndChangeNothing)
{
    TorvaneApi::CCamera* camera = Seen();
    // Each row gives collection, name and text, with a null collection for the camera's own level.
    // The limits differ by property: 0 is refused as a near distance, yet taken as a far one just
    // below.
    TestSupport::ExpectRowsRefused(*camera, "TorvaneApi::CCamera",
                                   {{nullptr, "FovY", "0"},
                                    {nullptr, "FovY", "180"},
                                    {nullptr, "FovY", "-30"},
                                    {nullptr, "FovY", "wide"},
                                    {nullptr, "FovY", "45.9"},   // whole degrees only
                                    {nullptr, "FovY", "1e308"},
                                    {nullptr, "Near_clip_distance", "0"},
                                    {nullptr, "Near_clip_distance", "nan"},
                                    {nullptr, "Far_clip_distance", "-1"},
                                    {nullptr, "Far_clip_distance", "inf"},
                                    {nullptr, "Aspect_ratio", "0"},
                                    {nullptr, "Focal_length", "-4"},
                                    {nullptr, "LOD_bias", "0"},
                                    {nullptr, "Rendering_distance", "-1"},
                                    {nullptr, "Frustum_offset_X", "nan"},
                                    {"Position", "X", "inf"},
                                    {"Orientation", "Y", "nan"}});
    // The largest whole angle below the refused 180 still goes in.
    camera->SetPropertyValue("FovY", "179");
    camera->SetPropertyValue("Far_clip_distance", "0");   // infinite
    EXPECT_EQ(0.0f, ogre.Camera()->getFarClipDistance());

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Taken before the direct calls, to be compared exactly after them.
    const Ogre::Vector3 position = ogre.Camera()->getDerivedPosition();
    const struct
    {
        // Joined to the class name to give the expected source function, so it must match the
        // method's spelling, as in SetLodBias.
        const char* operation;
        std::function<void()> call;
    } calls[] = {
        {"SetFov", [&] { camera->SetFov(TorvaneMath::CRadian(0)); }},
        {"SetAspectRatio", [&] { camera->SetAspectRatio(-1); }},
        {"SetNearClipDistance", [&] { camera->SetNearClipDistance(0); }},
        {"SetFarClipDistance", [&] { camera->SetFarClipDistance(nan); }},
        {"SetLodBias", [&] { camera->SetLodBias(0); }},
        {"SetPosition", [&] { camera->SetPosition(TorvaneMath::CVector3(nan, 0, 0)); }},
        {"SetDirection", [&] { camera->SetDirection(TorvaneMath::CVector3()); }},
        {"SetOrientation", [&] { camera->SetOrientation(TorvaneMath::CQuaternion(0, 0, 0, 0)); }},
    };
    for (const auto& c : calls)
    {
        // A direction of zero length and an all-zero quaternion name no orientation, so they are
        // refused along with the numbers out of range.
        const Core::CCoreException failure = TestSupport::Thrown(c.call);
        EXPECT_EQ(Core::E_INVALID_OPERATION, failure.GetErrorCode()) << c.operation;
        EXPECT_EQ(std::string("TorvaneApi::CCamera::") + c.operation, failure.GetSourceFunction());
    }
    EXPECT_EQ(position, ogre.Camera()->getDerivedPosition());
    // The refused near distance and LOD bias were both 0, so a value still above zero shows that
    // neither was written.
    EXPECT_GT(ogre.Camera()->getNearClipDistance(), 0.0f);
    EXPECT_GT(ogre.Camera()->getLodBias(), 0.0f);
}

}
