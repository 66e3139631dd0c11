// The facade's planes: the four ways to add one, their removal, their
// numbers, and the plane values themselves. Planes touch no scene, so the
// facade here has no graphics behind it.

#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/Plane.h"
#include "tests/support/ThrownException.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <functional>
#include <memory>

namespace
{

using TorvaneMath::CVector3;

// Each test builds a plane through a facade and checks it either by measuring points against it or
// by reading the Ogre plane behind it. Distances follow Ogre's form, normal·point + d, so a plane
// at y = 2 has d = -2. The facade owns the planes it hands out: PlaneRemove deletes one early, and
// the facade's end deletes the rest. Numbers count up from 1 in each facade, and a removal does
// not give a number back.
class PlaneTest : public ::testing::Test
{
protected:
    static const TorvaneApi::CPlane& Held(TorvaneApi::IPlane* plane)
    {
        return dynamic_cast<const TorvaneApi::CPlane&>(*plane);
    }

    TorvaneApi::CGraphicsAPIInterface facade{nullptr, nullptr};
};

TEST_F(PlaneTest, EachFormMakesItsPlaneUnderTheNextNumber)
{
    // The lambdas only describe the calls. A plane is made when the loop runs its row, so the
    // order of the rows decides the numbers.
    const struct
    {
        const char* form;
        std::function<TorvaneApi::IPlane*()> add;
        // The second row expects d = -(0·3 + 1·2 + 0·0) = -2. In the third the edges from the
        // first point are (0,0,1) and (1,0,0), whose cross product is (0,1,0); swapping the last
        // two points would turn the normal round.
        Ogre::Vector3 normal;
        float d;
    } cases[] = {
        {"nothing", [&] { return facade.PlaneAdd(); }, Ogre::Vector3::ZERO, 0.0f},
        {"normal and point", [&] { return facade.PlaneAdd(CVector3(0, 1, 0), CVector3(3, 2, 0)); },
         Ogre::Vector3::UNIT_Y, -2.0f},
        {"three points",
         [&] { return facade.PlaneAdd(CVector3(0, 1, 0), CVector3(0, 1, 1), CVector3(1, 1, 0)); },
         Ogre::Vector3::UNIT_Y, -1.0f},
        // The distance is measured along the normal: the plane y = 5.
        {"normal and distance", [&] { return facade.PlaneAdd(CVector3(0, 1, 0), 5.0f); }, Ogre::Vector3::UNIT_Y,
         -5.0f},
    };
    std::int32_t key = 0;
    for (const auto& c : cases)
    {
        const TorvaneApi::CPlane& plane = Held(c.add());
        // The increment comes before the comparison, so the four rows expect 1, 2, 3 and 4.
        EXPECT_EQ(plane.GetKey(), ++key) << c.form;
        EXPECT_TRUE(plane.GetOgrePlane().normal.positionEquals(c.normal)) << c.form;
        EXPECT_FLOAT_EQ(plane.GetOgrePlane().d, c.d) << c.form;
    }
}

TEST_F(PlaneTest, DistanceSideAndProjection)
{
    // This is the plane y = 2, so the point at height 3 lies at 3 - 2 = 1, on the positive side.
    TorvaneApi::IPlane* plane = facade.PlaneAdd(CVector3(0, 1, 0), 2.0f);
    EXPECT_FLOAT_EQ(plane->GetDistance(CVector3(5, 3, 1)), 1.0f);
    const struct
    {
        CVector3 point;
        int side;
    } sides[] = {{CVector3(5, 3, 1), 1}, {CVector3(0, 2, 0), 0}, {CVector3(0, 0, 0), -1}};
    for (const auto& s : sides)
        EXPECT_EQ(plane->GetSide(s.point), s.side) << s.point.y;

    // The normal is kept as given: its length scales the distances.
    plane->SetNormal(CVector3(0, 2, 0));
    // With the offset at zero the distance is the bare product 2·1 = 2; a normal brought to unit
    // length would give 1.
    plane->SetDistance(0.0f);
    EXPECT_FLOAT_EQ(plane->GetDistance(CVector3(0, 1, 0)), 2.0f);

    // Three points at y = 0 replace the doubled normal with (0,1,0), so the projection just drops
    // the height of the point.
    plane->Set(CVector3(0, 0, 0), CVector3(0, 0, 1), CVector3(1, 0, 0));
    const CVector3 projected = plane->ProjectVector(CVector3(1, 1, 0));
    EXPECT_FLOAT_EQ(projected.x, 1.0f);
    EXPECT_FLOAT_EQ(projected.y, 0.0f);
    EXPECT_FLOAT_EQ(projected.z, 0.0f);
}

TEST_F(PlaneTest, APlaneHasNoProperties)
{
    TorvaneApi::IPlane* plane = facade.PlaneAdd();
    // The distance is reached through GetDistance and SetDistance, while the property calls refuse
    // the same word for writing and for reading.
    TestSupport::ExpectCoreException([&] { plane->SetPropertyValue("Distance", "1"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     "TorvaneApi::CPlane::SetPropertyValue", "APIGraphicsInterface");
    TestSupport::ExpectCoreException([&] { plane->GetPropertyValue("Distance"); },
                                     Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                                     "TorvaneApi::CPlane::GetPropertyValue", "APIGraphicsInterface");
}

TEST_F(PlaneTest, RemovalDeletesThatPlaneOnlyAndRefusesOthers)
{
    TorvaneApi::IPlane* first = facade.PlaneAdd(CVector3(0, 1, 0), 1.0f);
    TorvaneApi::IPlane* second = facade.PlaneAdd(CVector3(0, 1, 0), 2.0f);
    facade.PlaneRemove(first);
    EXPECT_FLOAT_EQ(second->GetDistance(CVector3(0, 0, 0)), -2.0f);

    // Gone already, never added here, or not a plane of this module.
    TorvaneApi::CGraphicsAPIInterface other(nullptr, nullptr);
    TorvaneApi::IPlane* foreign = other.PlaneAdd();
    // This plane lives on the stack, so the refusal has to come before any attempt to delete it.
    TorvaneApi::CPlane loose{Ogre::Plane()};
    // The casts give the braced list one element type; without them the loop could not deduce it.
    for (TorvaneApi::IPlane* refused : {first, foreign, static_cast<TorvaneApi::IPlane*>(&loose),
                                        static_cast<TorvaneApi::IPlane*>(nullptr)})
        TestSupport::ExpectCoreException([&] { facade.PlaneRemove(refused); },
                                         Core::CCoreException::E_INVALID_OPERATION, "Cannot delete plane",
                                         "TorvaneApi::CGraphicsAPIInterface::PlaneRemove");
    // A default plane has a zero normal and zero d, so it measures 0 everywhere. Reading it shows
    // that the refusal left the other facade's plane alone.
    EXPECT_FLOAT_EQ(foreign->GetDistance(CVector3(0, 0, 0)), 0.0f);
    facade.PlaneRemove(second);
}

// Numbers that wrapped (after 32767 or 65535 additions) would file a new
// plane under the number of one still held, and its removal would delete
// the older plane.
TEST_F(PlaneTest, NumbersNeverWrapAcrossManyAdditions)
{
    TorvaneApi::IPlane* first = facade.PlaneAdd(CVector3(0, 1, 0), 1.0f);
    // The first plane holds number 1 and these additions use 2 to 65536, though each plane is
    // removed at once. The next number is 65537, which a 16-bit counter would turn back into 1,
    // the number of the first plane.
    for (int i = 0; i < 65535; ++i)
        facade.PlaneRemove(facade.PlaneAdd());
    TorvaneApi::IPlane* last = facade.PlaneAdd(CVector3(0, 1, 0), 3.0f);
    EXPECT_EQ(Held(last).GetKey(), 65537);

    facade.PlaneRemove(last);
    // The first plane must still answer 0 - 1 = -1 after the last one has gone.
    EXPECT_FLOAT_EQ(first->GetDistance(CVector3(0, 0, 0)), -1.0f);
    facade.PlaneRemove(first);
}

TEST(PlaneOwnershipTest, TheFacadeDeletesItsPlanesWhenItGoes)
{
    // Counts the bytes the C library's allocator has handed out and not got back.
    const auto inUse = [] { return mallinfo2().uordblks; };
    // The first facade builds the shared property table once for all.
    std::make_unique<TorvaneApi::CGraphicsAPIInterface>(nullptr, nullptr)->PlaneAdd();

    const std::size_t before = inUse();
    {
        TorvaneApi::CGraphicsAPIInterface facade(nullptr, nullptr);
        for (int i = 0; i < 2000; ++i)
            facade.PlaneAdd();
    }
    // The sizes are unsigned, so a plain subtraction would wrap to a huge value if less memory
    // were in use than before.
    const std::size_t leaked = inUse() > before ? inUse() - before : 0;
    // Leaves room for small allocator changes: 2000 leaked planes would exceed the limit of 100 at
    // least twentyfold.
    EXPECT_LT(leaked, 100 * sizeof(TorvaneApi::CPlane));
}

}
