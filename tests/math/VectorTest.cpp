// The vector value types. Their rules are our own where they differ from
// Ogre's, so most expectations here are fixed values.

#include "tests/math/MathTestSupport.h"

namespace MathTest
{
namespace
{

TEST(Vector, NormaliseLeavesTinyVectorsAloneAndReturnsTheFormerLength)
{
    struct Case
    {
        CVector3 input;
        float length;
        CVector3 expected;
    };
    // For 1e-9 the true length is returned although the vector stays as it is; dividing by it
    // would give (1, 0, 0). The third case has length 5 and becomes (0.6, 0.8, 0).
    const Case cases[] = {
        {CVector3(0.0f, 0.0f, 0.0f), 0.0f, CVector3(0.0f, 0.0f, 0.0f)},
        {CVector3(1e-9f, 0.0f, 0.0f), 1e-9f, CVector3(1e-9f, 0.0f, 0.0f)},
        {CVector3(3.0f, 4.0f, 0.0f), 5.0f, CVector3(0.6f, 0.8f, 0.0f)},
        {CVector3(0.0f, -2.0f, 0.0f), 2.0f, CVector3(0.0f, -1.0f, 0.0f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("input " + Str(c.input));
        CVector3 v3 = c.input;
        EXPECT_FLOAT_EQ(v3.Normalise(), c.length);
        EXPECT_TRUE(Near(v3, c.expected));
        // NormalisedCopy must follow the same rule for tiny vectors as the version that works in
        // place.
        EXPECT_TRUE(Near(c.input.NormalisedCopy(), c.expected));

        // Drops z, which is zero in every case, so the two-component vector has the same length
        // and the same expected result. A new case with a non-zero z would break these checks.
        CVector2 v2(c.input.x, c.input.y);
        EXPECT_FLOAT_EQ(v2.Normalise(), c.length);
        EXPECT_FLOAT_EQ(v2.x, c.expected.x);
        EXPECT_FLOAT_EQ(v2.y, c.expected.y);
    }
}

TEST(Vector, IsZeroLengthThreshold)
{
    // The threshold lies somewhere between the lengths 1e-7 and 1e-5; the test doesn't fix it more
    // closely.
    EXPECT_TRUE(CVector3(1e-7f, 0.0f, 0.0f).IsZeroLength());
    EXPECT_FALSE(CVector3(1e-5f, 0.0f, 0.0f).IsZeroLength());
    EXPECT_TRUE(CVector3().IsZeroLength());
    EXPECT_TRUE(CVector2(1e-7f, 0.0f).IsZeroLength());
    EXPECT_FALSE(CVector2(0.0f, 1e-5f).IsZeroLength());
}

TEST(Vector, ComponentwiseOrderingNeedsEveryComponent)
{
    EXPECT_TRUE(CVector2(1.0f, 5.0f) < CVector2(2.0f, 6.0f));
    EXPECT_FALSE(CVector2(1.0f, 7.0f) < CVector2(2.0f, 6.0f));
    // The vectors (1, 7) and (2, 6) are neither less nor greater than each other. A false <
    // therefore doesn't imply >=, and the operator can't serve as the ordering for std::sort or
    // std::map.
    EXPECT_FALSE(CVector2(1.0f, 7.0f) > CVector2(2.0f, 6.0f));
    EXPECT_TRUE(CVector3(1.0f, 5.0f, 0.0f) < CVector3(2.0f, 6.0f, 1.0f));
    // Equal last components are enough to make < false, since each comparison is strict.
    EXPECT_FALSE(CVector3(1.0f, 5.0f, 1.0f) < CVector3(2.0f, 6.0f, 1.0f));
}

TEST(Vector, AccessorsAndVector4FromPoint)
{
    CVector3 v(1.0f, 2.0f, 3.0f);
    v.SetY(4.0f);
    EXPECT_EQ(v, CVector3(1.0f, 4.0f, 3.0f));

    // Starts with w = 9 to prove that assigning a CVector3 sets w to 1, as for a point, and
    // doesn't keep the old value.
    CVector4 h(9.0f, 9.0f, 9.0f, 9.0f);
    h = CVector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(h, CVector4(1.0f, 2.0f, 3.0f, 1.0f));
    EXPECT_EQ(CVector4(CVector3(1.0f, 2.0f, 3.0f)), CVector4(1.0f, 2.0f, 3.0f, 1.0f));
}

TEST(Vector3, PerpendicularIsAUnitVectorAtRightAngles)
{
    // Many vectors are perpendicular to the input, and these two checks pin which one is returned.
    // Both fit v cross x, with v cross y where that vanishes: x cross x is zero, so the result is
    // x cross y = z.
    EXPECT_TRUE(Near(CVector3(1.0f, 0.0f, 0.0f).Perpendicular(), CVector3(0.0f, 0.0f, 1.0f)));
    EXPECT_TRUE(Near(CVector3(0.0f, 0.0f, 2.0f).Perpendicular(), CVector3(0.0f, 1.0f, 0.0f)));

    Rng rng;
    for (int i = 0; i < kRandomCases; ++i)
    {
        const CVector3 v = rng.Vector();
        const CVector3 p = v.Perpendicular();
        ASSERT_NEAR(p.Length(), 1.0f, kTol) << Str(v);
        // Dividing by the length turns the dot product into the cosine of the angle, so one
        // tolerance suits short and long vectors alike.
        ASSERT_NEAR(p.DotProduct(v) / v.Length(), 0.0f, kTol) << Str(v);
    }
}

TEST(Vector3, DirectionEqualsHoldsWhenRoundingPushesTheDotProductPastOne)
{
    // A unit vector whose dot product with itself rounds above 1 would give
    // acos of more than 1, NaN without the clamp, and compare unequal to itself.
    Rng rng;
    CVector3 found;
    bool haveOne = false;
    for (int i = 0; i < 100000 && !haveOne; ++i)
    {
        CVector3 v = rng.Vector(-1.0f, 1.0f);
        v.Normalise();
        // Whether a normalised vector squares to slightly more than 1 depends on how its
        // components round, so such a vector is searched for instead of being written down.
        if (v.DotProduct(v) > 1.0f)
        {
            found = v;
            haveOne = true;
        }
    }
    // Without this stop, found would still be the default vector and the checks below would say
    // nothing about the clamp.
    ASSERT_TRUE(haveOne) << "no unit vector with a dot product above 1 was found";
    // A tolerance of 0 passes only if the clamped dot product gives acos(1) = 0 exactly and the
    // bound itself is accepted.
    EXPECT_TRUE(found.DirectionEquals(found, CRadian(0.0f))) << Str(found);
    EXPECT_TRUE(found.DirectionEquals(found, CRadian(1e-3f))) << Str(found);

    // The angle between x and y is PI / 2, so tolerances 1e-4 above and below it must accept and
    // reject.
    EXPECT_TRUE(CVector3(1.0f, 0.0f, 0.0f).DirectionEquals(CVector3(0.0f, 1.0f, 0.0f), CRadian(HALF_PI + 1e-4f)));
    EXPECT_FALSE(CVector3(1.0f, 0.0f, 0.0f).DirectionEquals(CVector3(0.0f, 1.0f, 0.0f), CRadian(HALF_PI - 1e-4f)));
}

TEST(Vector3, GetRotationToSpecialCases)
{
    const CVector3 unitX(1.0f, 0.0f, 0.0f);

    const CQuaternion same = unitX.GetRotationTo(unitX);
    // Equal directions must give the exact identity, with no rounding left over from a general
    // formula.
    EXPECT_EQ(same, CQuaternion(1.0f, 0.0f, 0.0f, 0.0f));

    // Opposite directions: a half turn about an axis at right angles to the
    // source, or about the fallback axis when one is given.
    struct Case
    {
        CVector3 fallback;
        CVector3 expectedAxis;
    };
    // A zero fallback means none is given. The axis chosen then is -z, the opposite of what
    // Perpendicular returns for x. Both describe the same half turn, but the component check below
    // tells them apart.
    const Case cases[] = {
        {CVector3(), CVector3(0.0f, 0.0f, -1.0f)},
        {CVector3(0.0f, 1.0f, 0.0f), CVector3(0.0f, 1.0f, 0.0f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("fallback " + Str(c.fallback));
        const CQuaternion q = unitX.GetRotationTo(CVector3(-1.0f, 0.0f, 0.0f), c.fallback);
        // A half turn about a: w = cos(pi / 2), (x, y, z) = a.
        EXPECT_TRUE(Near(q, CQuaternion(0.0f, c.expectedAxis.x, c.expectedAxis.y, c.expectedAxis.z)));
        EXPECT_TRUE(Near(q * unitX, CVector3(-1.0f, 0.0f, 0.0f)));
    }
}

TEST(Vector3, GetRotationToTurnsTheSourceOntoTheDestination)
{
    Rng rng;
    for (int i = 0; i < kRandomCases; ++i)
    {
        const CVector3 from = rng.Vector();
        const CVector3 to = rng.Vector();
        const CQuaternion q = from.GetRotationTo(to);
        // Checked first because a quaternion of another length doesn't describe a pure turn and
        // would make the next comparison hard to interpret.
        ASSERT_NEAR(q.Norm(), 1.0f, kTol) << Str(from) << " to " << Str(to);
        // The two vectors differ in length and a rotation preserves length, so only their
        // directions can be compared.
        ASSERT_TRUE(Near(q * from.NormalisedCopy(), to.NormalisedCopy(), 1e-4f)) << Str(from) << " to " << Str(to);
    }
}

}
}
