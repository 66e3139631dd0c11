// The ray's API object: its property table, what the world's AddRay gives a
// new ray, casting against one shape, a list of shapes or the whole world,
// the camera it follows, clones, and the refusals.

#include "tests/physics/PhysicsFacadeFixture.h"
#include "tests/physics/ReportRecorder.h"

#include "physics/api/Ray.h"
#include "physics/api/World.h"

#include "tests/support/ThrownException.h"

#include <Core/CoreException.h>

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using TestSupport::ExpectCoreException;
using TorvaneApi::IRay;
using TorvaneApi::IStaticShape;
using TorvaneMath::CVector3;

// GoogleTest builds a new fixture for each test, so each test starts with its own world "w" and
// may add a ray called "ray" without meeting one from another test.
class RayApiTest : public PhysicsFacadeFixture
{
protected:
    RayApiTest() : world(World("w")) {}

    /// A manual ray from the origin along +X, ten long.
    IRay* Ray(const std::string& name = "ray", int type = 0)
    {
        // A world refuses a second ray of the same name, so a test that needs two from here must
        // pass different names. The final 0 leaves the ray non-automatic.
        return world->AddRay(name, type, CVector3(0, 0, 0), CVector3(1, 0, 0), 10, 0);
    }

    /// A unit box whose near face, seen from the origin along +X, is at x.
    IStaticShape* BoxAt(const std::string& name, float x) { return Box(world, name, CVector3(x + 0.5f, 0, 0)); }

    /// The property value of row in collection (empty: the ray itself).
    static std::string Read(IRay* ray, const std::string& collection, const std::string& row)
    {
        return ray->GetPropertyValue(row, collection.empty() ? nullptr : ray->GetCollection(collection));
    }

    // An empty collection name becomes a null collection, which addresses the ray's own rows. The
    // order is row, text, collection, while the parameters here put the collection first.
    static void Write(IRay* ray, const std::string& collection, const std::string& row, const std::string& text)
    {
        ray->SetPropertyValue(row, text, collection.empty() ? nullptr : ray->GetCollection(collection));
    }

    TorvaneApi::IWorld* world;
    // Rays are given its address as callback and event receiver, so it has to stay alive through
    // every cast of a test.
    PhysicsTest::CReportRecorder recorder;
};

TEST_F(RayApiTest, RowsReadBackWhatWasWritten)
{
    // The order of the rows matters, because one ray takes them all and each starts from what the
    // earlier ones left. Direction goes from (1, 0, 0) to (1, 1, 0), scaled by 1/1.414214 to
    // 0.707107 each; X = 0 then leaves (0, 0.707107, 0), scaled to (0, 1, 0). "Sideways" follows
    // "Stop", so reading "Normal" shows that an unknown type resets the row instead of keeping the
    // old value. 70000 - 65536 gives 4464.
    const struct
    {
        const char* collection;
        const char* row;
        const char* written;
        const char* read;
    } rows[] = {
        {"Position", "Y", "5", "5.000000"},
        {"Direction", "Y", "1", "0.707107"},  // (1, 1, 0) made unit length
        {"Direction", "X", "0", "0.000000"},  // (0, 1, 0) after the row above
        {"Force_of_impact", "Z", "-3", "-3.000000"},
        {"", "Enabled", "False", "False"},
        {"", "Enabled", "True", "True"},
        {"", "Automatic", "True", "True"},
        {"", "Length", "7.25", "7.250000"},
        {"", "Contacts_number", "4", "4"},
        {"", "Type", "Stop", "Stop"},
        {"", "Type", "Sideways", "Normal"},
        {"", "Type", "Handle object", "Handle object"},
        {"", "Subtracted_force_per_contact", "0.5", "0.500000"},
        {"", "Eventable_ID", "70000", "4464"},  // the low 16 bits
        {"", "Sync_with_camera", "", ""},
        {"", "Name", "other", "ray"},  // read-only: writes ignored
        {"", "Prefab_state", "True", "True"},
    };
    IRay* ray = Ray();
    for (const auto& r : rows)
    {
        Write(ray, r.collection, r.row, r.written);
        EXPECT_EQ(Read(ray, r.collection, r.row), r.read) << r.collection << "/" << r.row << " " << r.written;
    }
    // Writing one position component keeps the others and the direction.
    EXPECT_EQ(Read(ray, "Position", "X"), "0.000000");
    EXPECT_EQ(Read(ray, "Direction", "Y"), "1.000000");
    // "X" is a row of the collections only, so looking it up on the ray itself must fail.
    ExpectCoreException([&] { ray->GetPropertyValue("X"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                        "TorvaneApi::CRay::GetPropertyValue");
}

TEST_F(RayApiTest, AZeroDirectionIsIgnored)
{
    IRay* ray = Ray();
    // The ray points along (1, 0, 0), so clearing X would leave a vector of length zero that
    // cannot be made unit length. The row and the setter both meet this case, and the single read
    // at the end covers both.
    Write(ray, "Direction", "X", "0");
    ray->SetDirection(CVector3(0, 0, 0));
    EXPECT_EQ(Read(ray, "Direction", "X"), "1.000000");
}

TEST_F(RayApiTest, AddRayGivesEveryNewRayTheSameForceSettingsAndOnlyTheFirstFourTypes)
{
    // 3 is the last type taken as given; 4 and -1 lie just outside the range on either side and
    // fall back to "Normal".
    const struct
    {
        int type;
        const char* read;
    } types[] = {{0, "Normal"}, {3, "Handle object"}, {4, "Normal"}, {-1, "Normal"}};
    // Numbers the names, since the world would refuse a repeated one.
    int index = 0;
    for (const auto& t : types)
    {
        IRay* ray = world->AddRay("ray" + std::to_string(index++), t.type, CVector3(1, 2, 3), CVector3(0, 0, 2), 6,
                                  0x100);
        EXPECT_EQ(Read(ray, "", "Type"), t.read) << t.type;
        EXPECT_EQ(Read(ray, "Force_of_impact", "X"), "1.000000");
        EXPECT_EQ(Read(ray, "", "Contacts_number"), "1");
        EXPECT_EQ(Read(ray, "", "Subtracted_force_per_contact"), "0.000000");
        EXPECT_EQ(Read(ray, "", "Length"), "6.000000");
        // Only the lowest byte of the flag counts.
        EXPECT_EQ(Read(ray, "", "Automatic"), "False");
        EXPECT_EQ(Read(ray, "Position", "Z"), "3.000000");
        // (0, 0, 2) is scaled to (0, 0, 1). The length comes from its own argument and stays 6,
        // whatever the length of the direction vector.
        EXPECT_EQ(Read(ray, "Direction", "Z"), "1.000000");
    }
}

TEST_F(RayApiTest, ACastReportsOnlyTheShapesItWasGiven)
{
    // The boxes fill 2 to 3, 4 to 5 and 6 to 7 along X, so a ray of length ten crosses all three,
    // and a missing report can only come from the list passed in.
    IStaticShape* boxes[] = {BoxAt("near", 2), BoxAt("middle", 4), BoxAt("far", 6)};
    IRay* ray = Ray();
    // A new ray reports one contact. Without a higher limit the farther boxes would be cut off and
    // the lists below could not match.
    ray->SetContactsNumber(10);
    ray->SetRayCallback(&recorder);
    ray->SetEventableInterface(&recorder);

    // The first list leaves out the middle box although the ray passes through it. The empty list
    // must report nothing, so it does not stand for the whole world.
    const std::vector<std::vector<IStaticShape*>> lists = {{boxes[0], boxes[2]}, {boxes[1]}, {}};
    for (const auto& list : lists)
    {
        recorder.calls.clear();
        recorder.events.clear();
        ray->Collide(list);
        // Callback and event receiver hear the same hits, one call for each event.
        ASSERT_EQ(recorder.calls.size(), recorder.events.size());
        std::vector<IStaticShape*> hit;
        for (const auto& call : recorder.calls)
        {
            EXPECT_EQ(call.reporter, ray);
            // A shape may be reported through more than one contact, so it is kept once.
            if (std::find(hit.begin(), hit.end(), call.shape) == hit.end())
                hit.push_back(call.shape);
        }
        // Both sides are sorted by address because only the set of shapes is compared here, not
        // the order of the reports.
        std::sort(hit.begin(), hit.end());
        std::vector<IStaticShape*> expected = list;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(hit, expected) << list.size();
        for (const auto& event : recorder.events)
            EXPECT_EQ(event.id, 34);
    }

    // The whole world: every box.
    recorder.calls.clear();
    ray->Collide();
    // At least three, since a box may give more than one contact.
    EXPECT_GE(recorder.calls.size(), 3u);

    // One shape it does not reach: no hit, nobody hears anything.
    recorder.calls.clear();
    // The ray now ends at x = 1, short of the near face at x = 2. Restoring ten afterwards turns
    // the same call into a hit, which ties the miss to the length alone.
    ray->SetLenght(1);
    EXPECT_FALSE(ray->Collide(boxes[0]));
    EXPECT_TRUE(recorder.calls.empty());
    ray->SetLenght(10);
    EXPECT_TRUE(ray->Collide(boxes[0]));
    EXPECT_FALSE(recorder.calls.empty());
}

TEST_F(RayApiTest, NullShapesAreRefused)
{
    IRay* ray = Ray();
    IStaticShape* box = BoxAt("box", 2);
    ray->SetRayCallback(&recorder);
    // The cast selects the overload for a single shape.
    ExpectCoreException([&] { ray->Collide(static_cast<IStaticShape*>(nullptr)); }, Core::E_INVALID_POINTER,
                        "Invalid static shape", "TorvaneApi::CRay::Collide");
    // The valid box stands before the null. Had it been cast against before the null was noticed,
    // the recorder would hold its hit, so the empty recorder below shows that the refusal comes
    // before any report.
    ExpectCoreException([&] { ray->Collide(std::vector<IStaticShape*>{box, nullptr}); }, Core::E_INVALID_POINTER,
                        "Invalid static shape", "TorvaneApi::CRay::Collide");
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(RayApiTest, TheRayFollowsANamedCameraOfTheScene)
{
    Ogre::Camera* camera = ogre.Camera();
    IRay* ray = Ray();
    // Nothing to follow yet.
    ray->SyncWithCamera();
    EXPECT_EQ(Read(ray, "Position", "X"), "0.000000");

    Write(ray, "", "Sync_with_camera", camera->getName());
    // A camera the scene lacks fails with the scene's own words.
    std::string ogreText;
    // The expected text is taken from the scene at run time, so the test does not depend on the
    // wording Ogre uses.
    try
    {
        ogre.Scene()->getCamera("NoSuchCamera");
    }
    catch (const Ogre::Exception& e)
    {
        ogreText = e.getDescription();
    }
    ExpectCoreException([&] { Write(ray, "", "Sync_with_camera", "NoSuchCamera"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, ogreText,
                        "TorvaneApi::CRay::SetPropertyValue");
    // The failed write must leave the earlier camera name in place.
    EXPECT_EQ(Read(ray, "", "Sync_with_camera"), camera->getName());

    ray->SyncWithCamera();
    // The derived values are in world space and include the transforms of any parent node, so the
    // ray has to follow those and not the camera's local pose.
    const Ogre::Vector3 at = camera->getDerivedPosition();
    const Ogre::Vector3 towards = camera->getDerivedDirection();
    EXPECT_NEAR(ray->GetPosition().y, at.y, 1e-4);
    EXPECT_NEAR(ray->GetDirection().z, towards.z, 1e-4);

    Write(ray, "", "Sync_with_camera", "");
    EXPECT_EQ(Read(ray, "", "Sync_with_camera"), "");
}

TEST_F(RayApiTest, RaysAreFoundAndListedByName)
{
    IRay* second = Ray("b");
    IRay* first = Ray("a");
    EXPECT_EQ(world->GetRay("b"), second);
    // "b" was created first, yet "a" comes first in the list: the order is by name, not by
    // creation.
    EXPECT_EQ(world->RayGetAll(), (std::vector<IRay*>{first, second}));
    ExpectCoreException([&] { world->GetRay("c"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Unable to find ray", "TorvaneApi::CWorld::GetRay");
    ExpectCoreException([&] { Ray("a"); },
                        Core::CCoreException::E_INVALID_OPERATION,
                        "Unable to create physical ray", "TorvaneApi::CWorld::AddRay");
    // Rays and triggers are looked up separately, so the ray named "a" does not answer for a
    // trigger.
    ExpectCoreException([&] { world->GetTrigger("a"); },
                        Core::CCoreException::E_ITEM_NOT_FOUND, "Unable to find trigger",
                        "TorvaneApi::CWorld::GetTrigger");
}

TEST_F(RayApiTest, ACloneTakesPlaceAndKindButANewRaysForceSettings)
{
    IRay* ray = world->AddRay("ray", 2, CVector3(1, 2, 3), CVector3(0, 1, 0), 4, 1);
    // The force and the subtraction are set away from a new ray's values, so that copying them by
    // mistake would show: Z would read 9 instead of 0, and the subtraction 2 instead of 0.
    ray->SetForce(CVector3(0, 0, 9));
    ray->SetForceToSubstractPerContact(2);
    ray->SetEventableId(12);
    auto* copy = static_cast<IRay*>(ray->Clone("copy", nullptr));
    ASSERT_EQ(world->GetRay("copy"), copy);
    EXPECT_EQ(Read(copy, "", "Type"), "No gravity");
    EXPECT_EQ(Read(copy, "Position", "Y"), "2.000000");
    EXPECT_EQ(Read(copy, "Direction", "Y"), "1.000000");
    EXPECT_EQ(Read(copy, "", "Length"), "4.000000");
    EXPECT_EQ(Read(copy, "", "Automatic"), "True");
    EXPECT_EQ(Read(copy, "Force_of_impact", "Z"), "0.000000");
    EXPECT_EQ(Read(copy, "", "Subtracted_force_per_contact"), "0.000000");
    EXPECT_EQ(Read(copy, "", "Component"), "False");

    Write(ray, "", "Type", "Stop");
    // "Stop" can be written to a ray's row, but a clone of that ray comes out as "Normal".
    EXPECT_EQ(Read(static_cast<IRay*>(ray->Clone("stop", nullptr)), "", "Type"), "Normal");
}

}
