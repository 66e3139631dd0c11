// CQuaternion against Ogre::Quaternion.

#include "tests/math/MathTestSupport.h"

#include <vector>

namespace MathTest
{
namespace
{

// Ogre builds the matrix, so the inputs don't depend on the conversions under test. The axis is
// normalised first because Ogre's formula expects unit length, and callers pass axes such as (1,
// 0.2, -0.1).
CMatrix3 OgreRotation(const CVector3& axis, float angle)
{
    Ogre::Matrix3 o;
    o.FromAngleAxis(ToOgre(axis.NormalisedCopy()), Ogre::Radian(angle));
    return FromOgre(o);
}

/// Unit and non-unit quaternions, including ones with zero parts.
std::vector<CQuaternion> QuaternionInputs(bool unitOnly)
{
    // The first five are the identity, its negative and half turns about x, y and z. Four halves
    // make a third of a turn about (1, 1, 1), since cos(60 degrees) = 0.5.
    std::vector<CQuaternion> inputs = {
        CQuaternion(1, 0, 0, 0),
        CQuaternion(-1, 0, 0, 0),
        CQuaternion(0, 1, 0, 0),
        CQuaternion(0, 0, 1, 0),
        CQuaternion(0, 0, 0, 1),
        CQuaternion(0.5f, 0.5f, 0.5f, 0.5f),
        CQuaternion(0.70710678f, 0, 0.70710678f, 0),  // a quarter turn about y
        CQuaternion(0.70710678f, 0.70710678f, 0, 0),  // a quarter turn about x: pitch at the lock
    };
    Rng rng(3);
    for (int i = 0; i < kRandomCases; ++i)
        inputs.push_back(rng.UnitQuaternion());
    // Callers whose function is defined only for unit length, such as UnitInverse, pass true and
    // get the list without the entries below.
    if (!unitOnly)
    {
        // The squared lengths run from 6e-6 for the fourth entry to 13000 for the last, so a
        // formula that quietly assumes length 1 gives a visibly different result.
        const CQuaternion nonUnit[] = {
            CQuaternion(2, 0, 0, 0), CQuaternion(0.5f, 1, 1, 1), CQuaternion(0, 0, 0, 3),
            CQuaternion(1e-3f, 2e-3f, 0, -1e-3f), CQuaternion(100, -50, 20, 10),
        };
        inputs.insert(inputs.end(), std::begin(nonUnit), std::end(nonUnit));
        for (int i = 0; i < kRandomCases; ++i)
            inputs.push_back(rng.Quaternion());
    }
    return inputs;
}

TEST(Quaternion, ConstructorTakesWFirstAndBuffersHoldXYZW)
{
    EXPECT_EQ(CQuaternion(1, 0, 0, 0), CQuaternion());
    // Filled with nines so that a slot CopyToBuffer fails to write is noticed.
    float buffer[4] = {9, 9, 9, 9};
    CQuaternion(1, 0, 0, 0).CopyToBuffer(buffer);
    EXPECT_EQ(buffer[0], 0.0f);
    EXPECT_EQ(buffer[1], 0.0f);
    EXPECT_EQ(buffer[2], 0.0f);
    EXPECT_EQ(buffer[3], 1.0f);

    // The last slot is w: 2, 3, 4, 1 in the buffer becomes CQuaternion(1, 2, 3, 4), whose
    // constructor takes w first.
    const float xyzw[4] = {2, 3, 4, 1};
    CQuaternion q;
    q.CopyFromBuffer(xyzw);
    EXPECT_EQ(q, CQuaternion(1, 2, 3, 4));
}

TEST(Quaternion, FloatAngleOverloadsUseTheirClassUnits)
{
    // Quaternion float angles are angle units (degrees); matrix float angles
    // are radians.
    const CVector3 axis(0, 0, 1);
    // A quarter turn tells the units apart at once: 90 in degrees, about 1.57 in radians. The type
    // of the argument picks the overload, so changing a variable from CDegree to float can change
    // the unit without a compile error.
    const CQuaternion q(CRadian(HALF_PI), axis);
    float units = 0;
    CVector3 qAxis;
    q.ToAngleAxis(units, qAxis);
    EXPECT_NEAR(units, 90.0f, 1e-3f);
    CDegree degrees;
    q.ToAngleAxis(degrees, qAxis);
    EXPECT_NEAR(degrees.valueDegrees(), 90.0f, 1e-3f);
    EXPECT_TRUE(Near(CQuaternion(90.0f, axis), q));

    CMatrix3 m;
    m.FromAxisAngle(axis, CRadian(HALF_PI));
    float radians = 0;
    CVector3 mAxis;
    // The argument order differs as well: the matrix takes the axis first, the quaternion the
    // angle first.
    m.ToAxisAngle(mAxis, radians);
    EXPECT_NEAR(radians, HALF_PI, kTol);
    // The typed overload carries its own unit, so matrix and quaternion both report 90 through
    // CDegree.
    m.ToAxisAngle(mAxis, degrees);
    EXPECT_NEAR(degrees.valueDegrees(), 90.0f, 1e-3f);
}

TEST(Quaternion, FromAngleAxisMatchesOgre)
{
    // The zero axis and (1, 1, 1) aren't unit vectors. Ogre uses the axis as given, so
    // FromAngleAxis must not normalise it: the zero axis at angle 0.5 gives (cos(0.25), 0, 0, 0).
    const CVector3 axes[] = {CVector3(1, 0, 0), CVector3(0, 1, 0), CVector3(0, 0, 1), CVector3(0, -0.6f, 0.8f),
                             CVector3(0, 0, 0), CVector3(1, 1, 1)};
    // The angle must not be wrapped before it is halved. A full turn gives w = cos(PI) = -1, the
    // negated identity, whereas wrapping it to 0 would give +1.
    const float angles[] = {0.0f, 1e-6f, 0.5f, HALF_PI, PI, -PI, TWO_PI, -3.0f, 10.0f};
    for (const CVector3& axis : axes)
    {
        for (float angle : angles)
        {
            CQuaternion q;
            q.FromAngleAxis(CRadian(angle), axis);
            EXPECT_TRUE(Near(q, Ogre::Quaternion(Ogre::Radian(angle), ToOgre(axis))))
                << "axis " << Str(axis) << " angle " << Str(angle);
        }
    }
    Rng rng;
    for (int i = 0; i < kRandomCases; ++i)
    {
        const CVector3 axis = rng.UnitVector();
        const float angle = rng.Uniform(-TWO_PI, TWO_PI);
        ASSERT_TRUE(Near(CQuaternion(CRadian(angle), axis), Ogre::Quaternion(Ogre::Radian(angle), ToOgre(axis))))
            << "axis " << Str(axis) << " angle " << Str(angle);
    }
}

TEST(Quaternion, ToAngleAxisMatchesOgre)
{
    std::vector<CQuaternion> inputs = QuaternionInputs(false);
    inputs.push_back(CQuaternion(1, 0, 1e-20f, 0)); // vector part squares to a denormal: still its axis
    // Here w is one float step below 1, where acos is steep: acos(0.99999994) is about 3.5e-4, not
    // the 3e-4 of the vector part. The angle therefore depends on which of the two it is computed
    // from.
    inputs.push_back(CQuaternion(0.99999994f, 3e-4f, 0, 0));
    // EXPECT lets the loop go on after a mismatch, so one broken formula could report hundreds of
    // inputs; the budget ends the loop early instead.
    FailureBudget budget;
    for (const CQuaternion& q : inputs)
    {
        if (!budget.Continue())
            break;
        // Nines in the outputs reveal a path that returns without setting them. For the identity,
        // Ogre still reports an angle of 0 and the x axis.
        CRadian angle(9.0f);
        CVector3 axis(9, 9, 9);
        q.ToAngleAxis(angle, axis);
        Ogre::Radian ogreAngle;
        Ogre::Vector3 ogreAxis;
        ToOgre(q).ToAngleAxis(ogreAngle, ogreAxis);
        EXPECT_TRUE(NearAngle(angle, ogreAngle)) << "angle of " << Str(q);
        EXPECT_TRUE(Near(axis, ogreAxis)) << "axis of " << Str(q);
    }
}

TEST(Quaternion, FromRotationMatrixMatchesOgreOnEveryBranch)
{
    // A rotation by angle a has the trace 1 + 2 cos(a). One radian gives about 2.08 and takes the
    // trace branch; PI gives -1 and 2.5 about -0.6, so those go to the branch that looks for the
    // largest diagonal element.
    std::vector<CMatrix3> inputs = {
        CMatrix3(1, 0, 0, 0, 1, 0, 0, 0, 1),
        OgreRotation(CVector3(0.3f, -0.2f, 0.9f), 1.0f), // trace > 0
        OgreRotation(CVector3(1, 0, 0), PI),             // x largest on the diagonal
        OgreRotation(CVector3(0, 1, 0), PI),             // y largest
        OgreRotation(CVector3(0, 0, 1), PI),             // z largest
        OgreRotation(CVector3(1, 0.2f, -0.1f), 2.5f),
        OgreRotation(CVector3(0.1f, -1, 0.3f), 2.5f),
        OgreRotation(CVector3(-0.2f, 0.1f, 1), 2.5f),
        // Trace exactly 0 belongs to the diagonal branch; on this matrix the
        // trace branch would give the negated quaternion.
        CMatrix3(0, 1, 0, 0, 0, 1, 1, 0, 0),
        // Ties for the largest diagonal element go to the earlier axis; here
        // the later one would give the negated quaternion.
        CMatrix3(0, -1, 0, -1, 0, 0, 0, 0, -1), // x and y
        CMatrix3(-1, 0, 0, 0, 0, -1, 0, -1, 0), // y and z
        CMatrix3(0, 0, -1, 0, -1, 0, -1, 0, 0), // x and z
    };
    Rng rng;
    for (int i = 0; i < kRandomCases; ++i)
        inputs.push_back(rng.Rotation());
    FailureBudget budget;
    for (const CMatrix3& m : inputs)
    {
        if (!budget.Continue())
            break;
        // No component may keep its 7, whichever branch runs.
        CQuaternion q(7, 7, 7, 7);
        q.FromRotationMatrix(m);
        Ogre::Quaternion o;
        o.FromRotationMatrix(ToOgre(m));
        // The sign counts: q and -q are the same rotation, but FromRotationMatrix has to return
        // the one Ogre picks.
        EXPECT_TRUE(Near(q, o)) << "matrix " << Str(m);
        EXPECT_TRUE(Near(CQuaternion(m), o)) << "constructor, matrix " << Str(m);
    }
}

TEST(Quaternion, ToRotationMatrixMatchesOgre)
{
    FailureBudget budget;
    for (const CQuaternion& q : QuaternionInputs(false))
    {
        if (!budget.Continue())
            break;
        // All nine entries must be overwritten.
        CMatrix3 m(9, 9, 9, 9, 9, 9, 9, 9, 9);
        q.ToRotationMatrix(m);
        Ogre::Matrix3 o;
        ToOgre(q).ToRotationMatrix(o);
        // Non-unit inputs go through the same formula without being normalised. For (0, 0, 0, 3)
        // the first diagonal entry is 1 - 2 * 9 = -17, and for larger inputs the entries reach the
        // thousands, hence the relative comparison.
        EXPECT_TRUE(NearRel(m, o)) << Str(q);
    }
}

TEST(Quaternion, AxesMatchOgre)
{
    Rng rng;
    for (int i = 0; i < kRandomCases; ++i)
    {
        const CMatrix3 m = rng.Rotation();
        // The columns of a rotation matrix are the images of the x, y and z axes, which is the
        // form FromAxes takes. Passing rows would give the inverse rotation.
        const CVector3 axes[3] = {m.GetColumn(0), m.GetColumn(1), m.GetColumn(2)};
        const Ogre::Vector3 ogreAxes[3] = {ToOgre(axes[0]), ToOgre(axes[1]), ToOgre(axes[2])};
        Ogre::Quaternion o;
        o.FromAxes(ogreAxes);
        CQuaternion fromThree, fromArray;
        fromThree.FromAxes(axes[0], axes[1], axes[2]);
        fromArray.FromAxes(axes);
        SCOPED_TRACE("axes of " + Str(m));
        ASSERT_TRUE(Near(fromThree, o));
        ASSERT_TRUE(Near(fromArray, o));
        ASSERT_TRUE(Near(CQuaternion(axes[0], axes[1], axes[2]), o));
        ASSERT_TRUE(Near(CQuaternion(axes), o));
    }
    FailureBudget budget;
    // The axis getters are also checked on non-unit input, where the results need not have length
    // 1.
    for (const CQuaternion& q : QuaternionInputs(false))
    {
        if (!budget.Continue())
            break;
        const Ogre::Quaternion o = ToOgre(q);
        SCOPED_TRACE(Str(q));
        EXPECT_TRUE(NearRel(q.xAxis(), o.xAxis()));
        EXPECT_TRUE(NearRel(q.yAxis(), o.yAxis()));
        EXPECT_TRUE(NearRel(q.zAxis(), o.zAxis()));
    }
}

TEST(Quaternion, NormAndNormaliseMatchOgre)
{
    std::vector<CQuaternion> inputs = QuaternionInputs(false);
    // The square of 1e-20 is about 1e-40, a denormal float with few bits left, while two squares
    // of 1e18 add up to 2e36, still below the float limit of about 3.4e38.
    inputs.push_back(CQuaternion(1e-20f, 0, 0, 0));
    inputs.push_back(CQuaternion(1e18f, 1e18f, 0, 0));
    inputs.push_back(CQuaternion(0, 0, 0, 0)); // Ogre gives NaN components, length 0
    FailureBudget budget;
    for (const CQuaternion& q : inputs)
    {
        if (!budget.Continue())
            break;
        Ogre::Quaternion o = ToOgre(q);
        SCOPED_TRACE(Str(q));
        EXPECT_TRUE(NearRel(q.Norm(), o.Norm()));
        EXPECT_TRUE(NearRel(q.Dot(q), o.Dot(o)));
        // Normalise works in place and returns the length from before. The const input therefore
        // needs a copy, and Norm and Dot are compared above, before o is normalised too.
        CQuaternion n = q;
        const float length = n.Normalise();
        const float ogreLength = o.normalise();
        EXPECT_TRUE(NearRel(length, ogreLength)) << "returned length";
        EXPECT_TRUE(Near(n, o)) << "normalised";
    }
    Rng rng;
    for (int i = 0; i < kRandomCases; ++i)
    {
        const CQuaternion p = rng.Quaternion(), q = rng.Quaternion();
        ASSERT_TRUE(NearRel(p.Dot(q), ToOgre(p).Dot(ToOgre(q)))) << Str(p) << " . " << Str(q);
    }
}

TEST(Quaternion, InversesMatchOgre)
{
    std::vector<CQuaternion> inputs = QuaternionInputs(false);
    inputs.push_back(CQuaternion(0, 0, 0, 0)); // no inverse: the zero quaternion
    FailureBudget budget;
    for (const CQuaternion& q : inputs)
    {
        if (!budget.Continue())
            break;
        // The inverse is the conjugate divided by the squared length, so (2, 0, 0, 0) gives (0.5,
        // 0, 0, 0). Leaving out the division would go unnoticed on unit input.
        EXPECT_TRUE(NearRel(q.Inverse(), ToOgre(q).Inverse())) << Str(q);
    }
    // Pinned as a fixed value, independent of Ogre. An exact comparison also rejects NaN, which
    // dividing by the zero length would produce.
    EXPECT_EQ(CQuaternion(0, 0, 0, 0).Inverse(), CQuaternion(0, 0, 0, 0));

    // UnitInverse skips the division by the squared length, so only unit quaternions are fed to
    // it. The budget carries over from the first loop, and failures there also count here.
    for (const CQuaternion& q : QuaternionInputs(true))
    {
        if (!budget.Continue())
            break;
        EXPECT_TRUE(Near(q.UnitInverse(), ToOgre(q).UnitInverse())) << Str(q);
    }
}

TEST(Quaternion, ExpAndLogMatchOgre)
{
    std::vector<CQuaternion> inputs = QuaternionInputs(false);
    // Pure quaternions around the small-angle and half-turn cut-offs, where
    // sin(angle) / angle needs its limit.
    const CQuaternion pure[] = {
        CQuaternion(0, 0, 0, 0),          CQuaternion(0, 1e-4f, 0, 0),     CQuaternion(0, 9e-4f, 3e-4f, 0),
        CQuaternion(0, 2e-3f, 0, 0),      CQuaternion(0, PI, 0, 0),        CQuaternion(0, 0, PI - 5e-4f, 0),
        CQuaternion(0, 0, 0, HALF_PI),    CQuaternion(0, -1.2f, 0.7f, 2.0f),
        CQuaternion(0.99999994f, 3e-4f, 0, 0), CQuaternion(-0.99999994f, 0, 3e-4f, 0),
    };
    // The third entry has the length sqrt(9e-4^2 + 3e-4^2), about 9.5e-4, just under Ogre's sine
    // cut-off of 1e-3. The last two aren't pure: with w next to 1 and -1 they bring acos(w) in Log
    // close to 0 and to PI.
    inputs.insert(inputs.end(), std::begin(pure), std::end(pure));
    FailureBudget budget;
    for (const CQuaternion& q : inputs)
    {
        if (!budget.Continue())
            break;
        SCOPED_TRACE(Str(q));
        EXPECT_TRUE(NearRel(q.Exp(), ToOgre(q).Exp())) << "Exp";
        // Ogre's Log takes acos only while |w| is below 1, so non-unit inputs such as w = 100
        // still have a defined result, which has to be matched.
        EXPECT_TRUE(NearRel(q.Log(), ToOgre(q).Log())) << "Log";
    }
}

TEST(Quaternion, YawPitchRollMatchOgre)
{
    FailureBudget budget;
    for (const CQuaternion& q : QuaternionInputs(false))
    {
        if (!budget.Continue())
            break;
        const Ogre::Quaternion o = ToOgre(q);
        SCOPED_TRACE(Str(q));
        // Passing true makes Ogre measure the angle from the turned local axis projected onto a
        // plane. With false it uses another definition, which differs once rotations about several
        // axes are combined, so the argument has to stay as it is.
        EXPECT_TRUE(NearAngle(q.GetYaw(), o.getYaw(true))) << "yaw";
        EXPECT_TRUE(NearAngle(q.GetPitch(), o.getPitch(true))) << "pitch";
        EXPECT_TRUE(NearAngle(q.GetRoll(), o.getRoll(true))) << "roll";
    }
}

TEST(Quaternion, EqualsComparesTheRotationAngleLikeOgre)
{
    struct Case
    {
        CQuaternion a, b;
        float tolerance;
        bool expected;
    };
    const CQuaternion q(CRadian(0.8f), CVector3(0.6f, 0, 0.8f));
    // The extra turn is multiplied on the right, so the angle between q and turned is 0.2 whatever
    // q is. Tolerances of 0.21 and 0.19 then lie just either side of it.
    const CQuaternion turned = q * CQuaternion(CRadian(0.2f), CVector3(0, 1, 0));
    // The first and last cases sit on the bound itself, 0 within 0 and PI within PI, and expect
    // true.
    const Case cases[] = {
        {q, q, 0.0f, true},
        {q, CQuaternion(-q.w, -q.x, -q.y, -q.z), 1e-3f, true}, // the same rotation
        {q, turned, 0.21f, true},
        {q, turned, 0.19f, false},
        {CQuaternion(), CQuaternion(0, 1, 0, 0), 3.0f, false}, // a half turn apart
        {CQuaternion(), CQuaternion(0, 1, 0, 0), PI, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Str(c.a) + " vs " + Str(c.b) + " within " + Str(c.tolerance));
        EXPECT_EQ(c.a.Equals(c.b, CRadian(c.tolerance)), c.expected);
        // Agreement with Ogre is checked apart from the fixed expectation, so a failure tells
        // whether the class or the expected value is out of line.
        EXPECT_EQ(c.a.Equals(c.b, CRadian(c.tolerance)), ToOgre(c.a).equals(ToOgre(c.b), Ogre::Radian(c.tolerance)));
    }

    Rng rng;
    for (int i = 0; i < kRandomCases; ++i)
    {
        const CQuaternion p = rng.UnitQuaternion();
        // Angles stay below PI, beyond which the shorter way round would be the angle measured.
        // From 0.05 up, the 5 percent margin is at least 0.0025 radians, enough to stand clear of
        // rounding.
        const float angle = rng.Uniform(0.05f, 3.0f);
        const CQuaternion r = p * CQuaternion(CRadian(angle), rng.UnitVector());
        for (float factor : {0.95f, 1.05f})
        {
            const float tol = angle * factor;
            // An angle of 1 is tried with the tolerances 0.95 and 1.05, and only the second may
            // accept it.
            ASSERT_EQ(p.Equals(r, CRadian(tol)), factor > 1.0f) << Str(p) << " vs " << Str(r) << " within " << Str(tol);
            ASSERT_EQ(p.Equals(r, CRadian(tol)), ToOgre(p).equals(ToOgre(r), Ogre::Radian(tol)));
        }
    }
}

TEST(Quaternion, SlerpMatchesOgre)
{
    Rng rng;
    const CQuaternion p(CRadian(0.7f), CVector3(0, 1, 0));
    const CQuaternion far(CRadian(2.9f), CVector3(0.6f, 0.8f, 0));
    // Turned by 1e-3 from p, so their dot product is cos(5e-4), about 0.9999999. Ogre interpolates
    // linearly once the absolute dot product reaches 0.999; the pair turned by 0.2 has cos(0.1),
    // about 0.995, and stays on the spherical path.
    const CQuaternion nearlyP = p * CQuaternion(CRadian(1e-3f), CVector3(1, 0, 0));
    struct Pair
    {
        const char* what;
        CQuaternion a, b;
    };
    // The dot product of p and far is about 0.39, so negating far makes it -0.39 without changing
    // the rotation it stands for. This is the case in which the shortest flag alters the path.
    std::vector<Pair> pairs = {
        {"ordinary", p, far},
        {"dot below zero", p, CQuaternion(-far.w, -far.x, -far.y, -far.z)},
        {"identical", p, p},
        {"nearly equal: linear path", p, nearlyP},
        {"just outside the linear path", p, p * CQuaternion(CRadian(0.2f), CVector3(1, 0, 0))},
        {"nearly opposite: linear path", p, CQuaternion(-nearlyP.w, -nearlyP.x, -nearlyP.y, -nearlyP.z)},
        {"opposite", p, CQuaternion(-p.w, -p.x, -p.y, -p.z)},
    };
    for (int i = 0; i < 50; ++i)
        pairs.push_back({"random", rng.UnitQuaternion(), rng.UnitQuaternion()});
    // The ends 0 and 1 must reproduce the two inputs up to sign. At 0.5 both weights are equal, so
    // it takes 0.25 and 0.9 to reveal swapped ones.
    const float ts[] = {0.0f, 1.0f, 0.5f, 0.25f, 0.9f};
    for (const Pair& pair : pairs)
    {
        // With shortest set, a negative dot product makes Ogre negate one end first; without it
        // the interpolation goes the long way round.
        for (bool shortest : {false, true})
        {
            for (float t : ts)
            {
                const CQuaternion s = CQuaternion::Slerp(t, pair.a, pair.b, shortest);
                const Ogre::Quaternion o = Ogre::Quaternion::Slerp(t, ToOgre(pair.a), ToOgre(pair.b), shortest);
                EXPECT_TRUE(Near(s, o)) << pair.what << ": " << Str(pair.a) << " to " << Str(pair.b) << " t " << Str(t)
                                        << " shortest " << shortest;
            }
        }
    }
}

TEST(Quaternion, ProductsAndSumsMatchOgre)
{
    Rng rng;
    for (int i = 0; i < kRandomCases; ++i)
    {
        const CQuaternion a = rng.Quaternion(), b = rng.Quaternion();
        const CQuaternion unit = rng.UnitQuaternion();
        const CVector3 v = rng.Vector();
        const float s = rng.Uniform(-5, 5);
        const Ogre::Quaternion oa = ToOgre(a), ob = ToOgre(b);
        SCOPED_TRACE(Str(a) + ", " + Str(b));
        ASSERT_TRUE(NearRel(a * b, oa * ob));
        // The short formula for turning a vector assumes unit length, so unit is used here instead
        // of a or b.
        ASSERT_TRUE(NearRel(unit * v, ToOgre(unit) * ToOgre(v))) << "rotating " << Str(v) << " by " << Str(unit);
        ASSERT_TRUE(NearRel(a * s, oa * s));
        ASSERT_TRUE(NearRel(a + b, oa + ob));
        ASSERT_TRUE(NearRel(a - b, oa - ob));
        // The compound form must multiply on the right: product *= b equals a * b, not b * a, and
        // the two differ for quaternions.
        CQuaternion product = a;
        product *= b;
        ASSERT_TRUE(NearRel(product, oa * ob)) << "*=";
    }
    // Composition order: rz * rx turns by rx first (z to -y), then by rz (-y to x).
    const CQuaternion rx(CRadian(HALF_PI), CVector3(1, 0, 0));
    const CQuaternion rz(CRadian(HALF_PI), CVector3(0, 0, 1));
    // The reverse order would show: rz leaves the z axis where it is and rx then takes it to -y,
    // giving (0, -1, 0) instead of (1, 0, 0).
    EXPECT_TRUE(Near((rz * rx) * CVector3(0, 0, 1), CVector3(1, 0, 0)));
}

}
}
