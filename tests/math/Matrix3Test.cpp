// CMatrix3 against Ogre::Matrix3: the non-inline operations must compute
// what Ogre's do, except Orthonormalize and the Q of QDUDecomposition,
// which are a true Gram-Schmidt where Ogre 1.12's is not.

#include "tests/math/MathTestSupport.h"

#include <cfloat>
#include <limits>
#include <vector>

namespace MathTest
{
namespace
{

CMatrix3 Identity() { return CMatrix3(1, 0, 0, 0, 1, 0, 0, 0, 1); }
CMatrix3 Diagonal(float a, float b, float c) { return CMatrix3(a, 0, 0, 0, b, 0, 0, 0, c); }

// ---------------------------------------------------------------------------
// Element access and arithmetic

TEST(Matrix3, ColumnsAndAxesMatchOgre)
{
    Rng rng;
    for (int i = 0; i < kRandomCases; ++i)
    {
        const CMatrix3 m = rng.Matrix();
        const Ogre::Matrix3 o = ToOgre(m);
        for (size_t c = 0; c < 3; ++c)
            ASSERT_TRUE(Near(m.GetColumn(c), o.GetColumn(c), 0.0f)) << "column " << c << " of " << Str(m);

        const CVector3 x = rng.Vector(), y = rng.Vector(), z = rng.Vector();
        CMatrix3 axes = Identity();
        axes.FromAxes(x, y, z);
        Ogre::Matrix3 ogreAxes;
        ogreAxes.FromAxes(ToOgre(x), ToOgre(y), ToOgre(z));
        ASSERT_TRUE(Near(axes, ogreAxes, 0.0f));

        CMatrix3 set = m;
        set.SetColumn(i % 3, x);
        Ogre::Matrix3 ogreSet = o;
        ogreSet.SetColumn(i % 3, ToOgre(x));
        ASSERT_TRUE(Near(set, ogreSet, 0.0f)) << "SetColumn(" << i % 3 << ")";
    }
}

TEST(Matrix3, EqualityIsExactElementComparison)
{
    const CMatrix3 m(1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_TRUE(m == CMatrix3(1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_FALSE(m != CMatrix3(1, 2, 3, 4, 5, 6, 7, 8, 9));
    for (size_t r = 0; r < 3; ++r)
    {
        for (size_t c = 0; c < 3; ++c)
        {
            CMatrix3 other = m;
            other[r][c] = std::nextafter(other[r][c], 100.0f);
            EXPECT_FALSE(m == other) << "element " << r << "," << c;
            EXPECT_TRUE(m != other) << "element " << r << "," << c;
        }
    }
    // Compared as values, not bytes: -0 equals 0 and NaN equals nothing.
    EXPECT_TRUE(Diagonal(-0.0f, 1, 1) == Diagonal(0.0f, 1, 1));
    const CMatrix3 withNaN = Diagonal(std::numeric_limits<float>::quiet_NaN(), 1, 1);
    EXPECT_FALSE(withNaN == withNaN);
    EXPECT_EQ(withNaN == withNaN, ToOgre(withNaN) == ToOgre(withNaN));
}

TEST(Matrix3, ArithmeticAndTransposeMatchOgre)
{
    Rng rng;
    for (int i = 0; i < kRandomCases; ++i)
    {
        const CMatrix3 a = rng.Matrix(), b = rng.Matrix();
        const Ogre::Matrix3 oa = ToOgre(a), ob = ToOgre(b);
        SCOPED_TRACE("a " + Str(a) + " b " + Str(b));
        const float productScale = std::max(1.0f, MaxAbs(a) * MaxAbs(b));
        const float sumScale = std::max(1.0f, std::max(MaxAbs(a), MaxAbs(b)));
        ASSERT_TRUE(Near(a * b, oa * ob, kTol * productScale));
        ASSERT_TRUE(Near(a + b, oa + ob, kTol * sumScale));
        ASSERT_TRUE(Near(a - b, oa - ob, kTol * sumScale));
        ASSERT_TRUE(Near(a.Transpose(), oa.Transpose(), 0.0f));
    }
    // Rotations compose right to left: (Rz * Rx) applied to x turns it about z only.
    CMatrix3 rx, rz;
    rx.FromAxisAngle(CVector3(1, 0, 0), CRadian(HALF_PI));
    rz.FromAxisAngle(CVector3(0, 0, 1), CRadian(HALF_PI));
    const CMatrix3 zx = rz * rx;
    EXPECT_TRUE(Near(zx.GetColumn(0), CVector3(0, 1, 0)));
}

TEST(Matrix3, DeterminantMatchesOgre)
{
    std::vector<CMatrix3> inputs = {
        Identity(),
        Diagonal(2, -3, 0.5f),
        Diagonal(0, 0, 0),
        CMatrix3(1, 2, 3, 2, 4, 6, 1, 0, 1),        // rank 2: row 1 is twice row 0
        CMatrix3(1, 2, 3, 4, 5, 6, 7, 8, 9),        // rank 2
        CMatrix3(1, 2, 3, 2, 4, 6, 3, 6, 9),        // rank 1
        CMatrix3(0, 1, 0, 0, 0, 1, 1, 0, 0),        // cyclic permutation
        CMatrix3(0, 1, 0, 1, 0, 0, 0, 0, 1),        // reflection
        CMatrix3(1e-3f, 0, 0, 0, 1e3f, 0, 0, 0, 1), // badly scaled
    };
    Rng rng;
    for (int i = 0; i < kRandomCases; ++i)
        inputs.push_back(rng.Matrix());
    FailureBudget budget;
    for (const CMatrix3& m : inputs)
    {
        if (!budget.Continue())
            break;
        const float scale = std::max(1.0f, MaxAbs(m) * MaxAbs(m) * MaxAbs(m));
        EXPECT_TRUE(Near(m.Determinant(), ToOgre(m).Determinant(), kTol * scale)) << Str(m);
    }
}

// ---------------------------------------------------------------------------
// Euler angles, one instantiation per axis order

using FromEuler = void (CMatrix3::*)(const CRadian&, const CRadian&, const CRadian&);
using ToEuler = bool (CMatrix3::*)(CRadian&, CRadian&, CRadian&) const;
using OgreFromEuler = void (Ogre::Matrix3::*)(const Ogre::Radian&, const Ogre::Radian&, const Ogre::Radian&);
using OgreToEuler = bool (Ogre::Matrix3::*)(Ogre::Radian&, Ogre::Radian&, Ogre::Radian&) const;

struct EulerOrder
{
    const char* name;
    FromEuler from;
    ToEuler to;
    OgreFromEuler ogreFrom;
    OgreToEuler ogreTo;
};

// Test names show the parameter; print the order rather than its bytes.
void PrintTo(const EulerOrder& order, std::ostream* os) { *os << order.name; }

#define TORVANE_EULER_ORDER(ABC)                                                                            \
    EulerOrder                                                                                              \
    {                                                                                                       \
        #ABC, static_cast<FromEuler>(&CMatrix3::FromEulerAngles##ABC),                                      \
            static_cast<ToEuler>(&CMatrix3::ToEulerAngles##ABC), &Ogre::Matrix3::FromEulerAngles##ABC,      \
            &Ogre::Matrix3::ToEulerAngles##ABC                                                              \
    }

struct EulerAngles
{
    float a, b, c;
};

std::string EulerStr(const EulerAngles& e) { return "(" + Str(e.a) + ", " + Str(e.b) + ", " + Str(e.c) + ")"; }

/// The middle angle at and around plus and minus a right angle, where the
/// first and third angles stop being unique.
std::vector<EulerAngles> GimbalAngles()
{
    const float middles[] = {HALF_PI,
                             -HALF_PI,
                             std::nextafter(HALF_PI, 0.0f),
                             std::nextafter(HALF_PI, 2.0f),
                             std::nextafter(-HALF_PI, 0.0f),
                             std::nextafter(-HALF_PI, -2.0f),
                             HALF_PI - 1e-6f,
                             -HALF_PI + 1e-6f,
                             HALF_PI - 1e-4f,
                             -HALF_PI + 1e-4f,
                             HALF_PI - 1e-2f,
                             HALF_PI + 1e-2f};
    const EulerAngles outers[] = {{0.3f, 0, 0.2f}, {-2.5f, 0, 1.0f}, {0, 0, 0}, {PI, 0, -PI}, {1.0f, 0, 1.0f}};
    std::vector<EulerAngles> angles;
    for (float b : middles)
        for (const EulerAngles& o : outers)
            angles.push_back({o.a, b, o.c});
    return angles;
}

std::vector<EulerAngles> RandomAngles()
{
    Rng rng;
    std::vector<EulerAngles> angles = {{0, 0, 0}, {PI, 0, 0}, {0, PI, 0}, {0, 0, PI}, {0.1f, 0.2f, 0.3f}};
    for (int i = 0; i < kRandomCases; ++i)
        angles.push_back({rng.Angle(), rng.Angle(), rng.Angle()});
    return angles;
}

class MatrixEuler : public ::testing::TestWithParam<EulerOrder>
{
protected:
    CMatrix3 OursFrom(const EulerAngles& e) const
    {
        CMatrix3 m = Identity();
        (m.*GetParam().from)(CRadian(e.a), CRadian(e.b), CRadian(e.c));
        return m;
    }
    Ogre::Matrix3 OgreFrom(const EulerAngles& e) const
    {
        Ogre::Matrix3 m;
        (m.*GetParam().ogreFrom)(Ogre::Radian(e.a), Ogre::Radian(e.b), Ogre::Radian(e.c));
        return m;
    }

    /// Decomposes m with both libraries and compares the flag and the angles.
    /// angleTol widens for matrices whose outer angles are ill-conditioned.
    ::testing::AssertionResult ToMatchesOgre(const CMatrix3& ours, const Ogre::Matrix3& ogre, float angleTol) const
    {
        CRadian a(9.0f), b(9.0f), c(9.0f);
        Ogre::Radian oa(9.0f), ob(9.0f), oc(9.0f);
        const bool unique = (ours.*GetParam().to)(a, b, c);
        const bool ogreUnique = (ogre.*GetParam().ogreTo)(oa, ob, oc);
        const Flat got{{a.valueRadians(), b.valueRadians(), c.valueRadians()}, 3};
        const Flat want{{oa.valueRadians(), ob.valueRadians(), oc.valueRadians()}, 3};
        if (unique != ogreUnique)
            return ::testing::AssertionFailure() << "unique flag " << unique << " vs Ogre " << ogreUnique
                                                 << "; angles " << FlatStr(got) << " vs Ogre " << FlatStr(want);
        return NearFlat(got, want, angleTol, false) << " (unique " << unique << ")";
    }
};

TEST_P(MatrixEuler, FromMatchesOgre)
{
    std::vector<EulerAngles> all = RandomAngles();
    const std::vector<EulerAngles> gimbal = GimbalAngles();
    all.insert(all.end(), gimbal.begin(), gimbal.end());
    for (const EulerAngles& e : all)
        ASSERT_TRUE(Near(OursFrom(e), OgreFrom(e))) << "angles " << EulerStr(e);
}

TEST_P(MatrixEuler, ToMatchesOgreOnTheSameMatrix)
{
    std::vector<EulerAngles> all = RandomAngles();
    const std::vector<EulerAngles> gimbal = GimbalAngles();
    all.insert(all.end(), gimbal.begin(), gimbal.end());
    for (const EulerAngles& e : all)
    {
        const Ogre::Matrix3 ogre = OgreFrom(e);
        ASSERT_TRUE(ToMatchesOgre(FromOgre(ogre), ogre, kTol)) << "matrix of angles " << EulerStr(e) << ": " << Str(FromOgre(ogre));
    }
    Rng rng(7);
    for (int i = 0; i < kRandomCases; ++i)
    {
        const CMatrix3 m = rng.Rotation();
        ASSERT_TRUE(ToMatchesOgre(m, ToOgre(m), kTol)) << "rotation " << Str(m);
    }
}

TEST_P(MatrixEuler, RoundTripMatchesOgre)
{
    std::vector<EulerAngles> all = RandomAngles();
    const std::vector<EulerAngles> gimbal = GimbalAngles();
    all.insert(all.end(), gimbal.begin(), gimbal.end());
    for (const EulerAngles& e : all)
    {
        const CMatrix3 m = OursFrom(e);
        const Ogre::Matrix3 o = OgreFrom(e);
        Ogre::Radian oa, ob, oc;
        const bool ogreUnique = (o.*GetParam().ogreTo)(oa, ob, oc);
        // Near (but not at) the lock the outer angles come from elements of
        // size cos(middle): a rounding step in them moves the angle by about
        // FLT_EPSILON / cos(middle). At the lock they are well-conditioned again.
        const double cosMiddle = std::fabs(std::cos(static_cast<double>(e.b)));
        const float tol = ogreUnique ? kTol + static_cast<float>(4.0 * FLT_EPSILON / cosMiddle) : kTol;
        ASSERT_TRUE(ToMatchesOgre(m, o, tol)) << "angles " << EulerStr(e);

        // The angles must describe the rotation they came from, at least as
        // well as Ogre's do. (Not better: close to the lock the flag snaps to
        // the locked solution and drops a residue of about cos(middle), and at
        // the lock Ogre's XZY, YXZ and ZYX decompositions give angles of a
        // different rotation, which is matched as it is.)
        CRadian a, b, c;
        (m.*GetParam().to)(a, b, c);
        CMatrix3 back = Identity();
        (back.*GetParam().from)(a, b, c);
        Ogre::Matrix3 ogreBack;
        (ogreBack.*GetParam().ogreFrom)(oa, ob, oc);
        float ogreResidue = 0.0f;
        for (size_t r = 0; r < 3; ++r)
            for (size_t k = 0; k < 3; ++k)
                ogreResidue = std::max(ogreResidue, std::fabs(ogreBack[r][k] - o[r][k]));
        ASSERT_TRUE(Near(back, m, kTol + ogreResidue))
            << "angles " << EulerStr(e) << " decomposed to "
            << EulerStr(EulerAngles{a.valueRadians(), b.valueRadians(), c.valueRadians()});
    }
}

INSTANTIATE_TEST_SUITE_P(AllOrders, MatrixEuler,
                         ::testing::Values(TORVANE_EULER_ORDER(XYZ), TORVANE_EULER_ORDER(XZY),
                                           TORVANE_EULER_ORDER(YXZ), TORVANE_EULER_ORDER(YZX),
                                           TORVANE_EULER_ORDER(ZXY), TORVANE_EULER_ORDER(ZYX)),
                         [](const ::testing::TestParamInfo<EulerOrder>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

TEST(Matrix3, EulerFloatOverloadsRouteToTheirOwnOrder)
{
    const float a = 0.3f, b = -0.7f, c = 1.1f;
    struct Case
    {
        const char* name;
        void (CMatrix3::*fromF)(float, float, float);
        bool (CMatrix3::*toF)(float&, float&, float&) const;
        OgreFromEuler ogreFrom;
    };
    const Case cases[] = {
        {"XYZ", &CMatrix3::FromEulerAnglesXYZ, &CMatrix3::ToEulerAnglesXYZ, &Ogre::Matrix3::FromEulerAnglesXYZ},
        {"XZY", &CMatrix3::FromEulerAnglesXZY, &CMatrix3::ToEulerAnglesXZY, &Ogre::Matrix3::FromEulerAnglesXZY},
        {"YXZ", &CMatrix3::FromEulerAnglesYXZ, &CMatrix3::ToEulerAnglesYXZ, &Ogre::Matrix3::FromEulerAnglesYXZ},
        {"YZX", &CMatrix3::FromEulerAnglesYZX, &CMatrix3::ToEulerAnglesYZX, &Ogre::Matrix3::FromEulerAnglesYZX},
        {"ZXY", &CMatrix3::FromEulerAnglesZXY, &CMatrix3::ToEulerAnglesZXY, &Ogre::Matrix3::FromEulerAnglesZXY},
        {"ZYX", &CMatrix3::FromEulerAnglesZYX, &CMatrix3::ToEulerAnglesZYX, &Ogre::Matrix3::FromEulerAnglesZYX},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.name);
        CMatrix3 m = Identity();
        (m.*k.fromF)(a, b, c);
        Ogre::Matrix3 o;
        (o.*k.ogreFrom)(Ogre::Radian(a), Ogre::Radian(b), Ogre::Radian(c));
        EXPECT_TRUE(Near(m, o));
        float ra = 9, rb = 9, rc = 9;
        EXPECT_TRUE((m.*k.toF)(ra, rb, rc));
        EXPECT_TRUE(Near(CVector3(ra, rb, rc), CVector3(a, b, c)));
    }
}

// ---------------------------------------------------------------------------
// Axis and angle

TEST(Matrix3, FromAxisAngleMatchesOgre)
{
    const CVector3 axes[] = {CVector3(1, 0, 0), CVector3(0, 1, 0), CVector3(0, 0, 1),
                             CVector3(1.0f / 3, 2.0f / 3, 2.0f / 3), CVector3(0, -0.6f, 0.8f),
                             CVector3(0, 0, 0), CVector3(1, 1, 1)}; // zero and non-unit axes as given
    const float angles[] = {0.0f, 1e-6f, 0.5f, HALF_PI, PI, -PI, PI - 1e-3f, TWO_PI, -2.0f, 10.0f};
    for (const CVector3& axis : axes)
    {
        for (float angle : angles)
        {
            CMatrix3 m = Identity();
            m.FromAxisAngle(axis, CRadian(angle));
            Ogre::Matrix3 o;
            o.FromAngleAxis(ToOgre(axis), Ogre::Radian(angle));
            EXPECT_TRUE(Near(m, o)) << "axis " << Str(axis) << " angle " << Str(angle);
        }
    }
    Rng rng;
    for (int i = 0; i < kRandomCases; ++i)
    {
        const CVector3 axis = rng.UnitVector();
        const float angle = rng.Uniform(-TWO_PI, TWO_PI);
        CMatrix3 m = Identity();
        m.FromAxisAngle(axis, angle); // the float overload: radians
        Ogre::Matrix3 o;
        o.FromAngleAxis(ToOgre(axis), Ogre::Radian(angle));
        ASSERT_TRUE(Near(m, o)) << "axis " << Str(axis) << " angle " << Str(angle);
    }
}

TEST(Matrix3, ToAxisAngleMatchesOgre)
{
    auto ogreRotation = [](const CVector3& axis, float angle) {
        Ogre::Matrix3 o;
        o.FromAngleAxis(ToOgre(axis.NormalisedCopy()), Ogre::Radian(angle));
        return FromOgre(o);
    };
    std::vector<CMatrix3> inputs = {
        Identity(), // angle 0: any axis, x by convention
        // Half turns take a branch of their own, picked by the largest diagonal element.
        ogreRotation(CVector3(1, 0, 0), PI),
        ogreRotation(CVector3(0, 1, 0), PI),
        ogreRotation(CVector3(0, 0, 1), PI),
        ogreRotation(CVector3(1, 1, 1), PI),
        ogreRotation(CVector3(1, -2, 0.5f), PI),
        CMatrix3(0, 1, 0, 1, 0, 0, 0, 0, -1), // half turn about (1,1,0): tie between x and y
        CMatrix3(-1, 0, 0, 0, 0, 1, 0, 1, 0), // half turn about (0,1,1): tie between y and z
        CMatrix3(-7.0f / 9, 4.0f / 9, 4.0f / 9, 4.0f / 9, -1.0f / 9, 8.0f / 9, 4.0f / 9, 8.0f / 9, -1.0f / 9),
        // Close to the special angles but on the general path.
        ogreRotation(CVector3(0.2f, 0.3f, -1), PI - 1e-3f),
        ogreRotation(CVector3(0.2f, 0.3f, -1), 1e-3f),
        ogreRotation(CVector3(0, 0, 1), 1e-6f),
        ogreRotation(CVector3(1, 0, 0), -HALF_PI),
    };
    Rng rng;
    for (int i = 0; i < kRandomCases; ++i)
        inputs.push_back(rng.Rotation());
    FailureBudget budget;
    for (const CMatrix3& m : inputs)
    {
        if (!budget.Continue())
            break;
        CVector3 axis(9, 9, 9);
        CRadian angle(9.0f);
        m.ToAxisAngle(axis, angle);
        Ogre::Vector3 ogreAxis;
        Ogre::Radian ogreAngle;
        ToOgre(m).ToAngleAxis(ogreAxis, ogreAngle);
        EXPECT_TRUE(Near(axis, ogreAxis)) << "axis of " << Str(m);
        EXPECT_TRUE(NearAngle(angle, ogreAngle)) << "angle of " << Str(m);
    }
}

// ---------------------------------------------------------------------------
// Orthonormalisation

TEST(Matrix3, OrthonormalizeIsGramSchmidtKeepingColumnZero)
{
    Rng rng;
    int tested = 0;
    while (tested < kRandomCases)
    {
        const CMatrix3 m = rng.Matrix();
        const CVector3 m0 = m.GetColumn(0), m1 = m.GetColumn(1), m2 = m.GetColumn(2);
        // Nearly dependent columns leave no direction to keep; skip them.
        if (std::fabs(m.Determinant()) < 0.1f * m0.Length() * m1.Length() * m2.Length())
            continue;
        ++tested;
        CMatrix3 q = m;
        q.Orthonormalize();
        SCOPED_TRACE("input " + Str(m) + " result " + Str(q));
        ASSERT_TRUE(IsOrthonormal(q));
        ASSERT_TRUE(Near(q.GetColumn(0), m0.NormalisedCopy()));
        // Column 1 stays in the plane of the first two input columns, on the
        // side of column 1; column 2 on the side of column 2. With column 0
        // fixed, that leaves exactly the Gram-Schmidt result.
        ASSERT_NEAR(q.GetColumn(1).DotProduct(m0.CrossProduct(m1).NormalisedCopy()), 0.0f, kTol);
        ASSERT_GT(q.GetColumn(1).DotProduct(m1), 0.0f);
        ASSERT_GT(q.GetColumn(2).DotProduct(m2), 0.0f);
    }
}

/// Matrices whose column 2 has no part along the Gram-Schmidt direction of
/// column 1. Ogre adds that part where it should subtract it, so on these
/// inputs (and only these) its orthonormalisation is right.
std::vector<CMatrix3> InputsWithoutColumnTwoPartAlongColumnOne()
{
    std::vector<CMatrix3> inputs = {
        CMatrix3(2, 1, 1, 0, 3, 0, 0, 0, 5), // columns (2,0,0), (1,3,0), (1,0,5)
        CMatrix3(0, 0, 4, 0, 2, 0, 3, 1, 1), // columns (0,0,3), (0,2,1), (4,0,1)
        Identity(),
        Diagonal(-2, 0.5f, 3),
    };
    Rng rng;
    while (inputs.size() < 4 + static_cast<size_t>(kRandomCases))
    {
        const CVector3 m0 = rng.Vector(), m1 = rng.Vector();
        // q0, q1 and their normal in double, so that m2 has no q1 part to
        // float precision.
        const double a[3] = {m0.x, m0.y, m0.z}, b[3] = {m1.x, m1.y, m1.z};
        const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
        double q0[3], q1[3];
        for (int k = 0; k < 3; ++k)
            q0[k] = a[k] / la;
        const double d = q0[0] * b[0] + q0[1] * b[1] + q0[2] * b[2];
        for (int k = 0; k < 3; ++k)
            q1[k] = b[k] - d * q0[k];
        const double l1 = std::sqrt(q1[0] * q1[0] + q1[1] * q1[1] + q1[2] * q1[2]);
        if (l1 < 0.5 * std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]))
            continue; // nearly parallel: q1 would be ill-defined
        for (int k = 0; k < 3; ++k)
            q1[k] /= l1;
        const double n[3] = {q0[1] * q1[2] - q0[2] * q1[1], q0[2] * q1[0] - q0[0] * q1[2], q0[0] * q1[1] - q0[1] * q1[0]};
        const double s = rng.Uniform(-5.0f, 5.0f), t = rng.Uniform(1.0f, 5.0f) * (rng.Uniform(-1, 1) < 0 ? -1 : 1);
        const CVector3 m2(static_cast<float>(s * q0[0] + t * n[0]), static_cast<float>(s * q0[1] + t * n[1]),
                          static_cast<float>(s * q0[2] + t * n[2]));
        CMatrix3 m = Identity();
        m.FromAxes(m0, m1, m2);
        inputs.push_back(m);
    }
    return inputs;
}

TEST(Matrix3, OrthonormalizeAgreesWithOgreWhenColumnTwoHasNoPartAlongColumnOne)
{
    // Ogre adds column 2's projection on column 1 where it should subtract
    // it; where that projection is zero the two results must coincide.
    const std::vector<CMatrix3> inputs = InputsWithoutColumnTwoPartAlongColumnOne();
    FailureBudget budget;
    for (const CMatrix3& m : inputs)
    {
        if (!budget.Continue())
            break;
        CMatrix3 q = m;
        q.Orthonormalize();
        EXPECT_TRUE(Near(q, ToOgre(m).orthonormalised())) << "input " << Str(m);
    }
}

// ---------------------------------------------------------------------------
// Decompositions

/// Matrices for the decompositions: random ones plus the structured cases
/// where iterative algorithms tend to go wrong.
std::vector<CMatrix3> DecompositionInputs(bool includeSingular)
{
    std::vector<CMatrix3> inputs = {
        Identity(),
        Diagonal(2, 3, 4),
        Diagonal(4, 3, 2),
        Diagonal(2, -3, 0.5f), // a reflection
        Diagonal(-1, -1, -1),
        Diagonal(5, 5, 5), // repeated values
        Diagonal(1e-3f, 1, 1e3f),
        CMatrix3(1, 0.5f, -2, 0, 2, 0.25f, 0, 0, -3), // upper triangular: shear
        CMatrix3(0, 1, 0, 0, 0, 1, 1, 0, 0),
        CMatrix3(2, -1, 0, -1, 2, -1, 0, -1, 2),
    };
    CMatrix3 rotation = Identity();
    rotation.FromEulerAnglesYXZ(0.3f, -0.4f, 1.2f);
    inputs.push_back(rotation * Diagonal(1, 2, 3) * CMatrix3(1, 0.3f, 0.1f, 0, 1, -0.2f, 0, 0, 1));
    if (includeSingular)
    {
        const CMatrix3 singular[] = {
            Diagonal(0, 0, 0),
            Diagonal(3, 0, 1),
            Diagonal(0, 2, 0),
            CMatrix3(1, 2, 3, 2, 4, 6, 1, 0, 1), // rank 2
            CMatrix3(1, 2, 3, 4, 5, 6, 7, 8, 9), // rank 2
            CMatrix3(1, 2, 3, 2, 4, 6, 3, 6, 9), // rank 1
            CMatrix3(0, 0, 0, 0, 0, 0, 1, -2, 2),
            CMatrix3(1, 1, 1, 1, 1, 1, 1, 1, 1.0001f), // nearly rank 1
        };
        inputs.insert(inputs.end(), std::begin(singular), std::end(singular));
    }
    Rng rng(11);
    for (int i = 0; i < kRandomCases; ++i)
        inputs.push_back(rng.Matrix());
    for (int i = 0; i < 20; ++i)
        inputs.push_back(rng.Rotation());
    return inputs;
}

TEST(Matrix3, QDUDecompositionFactorsIntoRotationScaleAndShear)
{
    // Singular matrices are left out: their decomposition divides by zero.
    FailureBudget budget;
    for (const CMatrix3& m : DecompositionInputs(false))
    {
        if (!budget.Continue())
            break;
        CMatrix3 q = Identity();
        CVector3 d, u;
        m.QDUDecomposition(q, d, u);
        SCOPED_TRACE("input " + Str(m) + " Q " + Str(q));
        // Gram-Schmidt in single precision loses a little orthogonality on
        // badly conditioned inputs; a wrong projection loses all of it.
        const float tolerance = 1e-4f;
        EXPECT_TRUE(IsOrthonormal(q, tolerance));
        EXPECT_GT(q.Determinant(), 0.0f);
        const CMatrix3 shear(1, u.x, u.y, 0, 1, u.z, 0, 0, 1);
        const CMatrix3 rebuilt = q * Diagonal(d.x, d.y, d.z) * shear;
        EXPECT_TRUE(Near(rebuilt, m, tolerance * std::max(1.0f, MaxAbs(m)))) << "Q x D x U is not the input";
    }
}

TEST(Matrix3, QDUDecompositionAgreesWithOgreWhereOgresGramSchmidtIsRight)
{
    // Ogre builds Q with the same slip as its orthonormalisation.
    FailureBudget budget;
    for (const CMatrix3& m : InputsWithoutColumnTwoPartAlongColumnOne())
    {
        if (!budget.Continue())
            break;
        CMatrix3 q = Identity();
        CVector3 d, u;
        m.QDUDecomposition(q, d, u);
        Ogre::Matrix3 oq;
        Ogre::Vector3 od, ou;
        ToOgre(m).QDUDecomposition(oq, od, ou);
        SCOPED_TRACE("input " + Str(m));
        EXPECT_TRUE(Near(q, oq)) << "Q";
        EXPECT_TRUE(NearRel(d, od)) << "D";
        EXPECT_TRUE(NearRel(u, ou)) << "U";
    }
}

TEST(Matrix3, SingularValueDecompositionMatchesOgre)
{
    FailureBudget budget;
    for (const CMatrix3& m : DecompositionInputs(true))
    {
        if (!budget.Continue())
            break;
        SCOPED_TRACE("input " + Str(m));
        CMatrix3 l = Identity(), r = Identity();
        CVector3 s;
        m.SingularValueDecomposition(l, s, r);
        Ogre::Matrix3 ol, orr;
        Ogre::Vector3 os;
        ToOgre(m).SingularValueDecomposition(ol, os, orr);
        const float scale = std::max(1.0f, MaxAbs(m));
        EXPECT_TRUE(Near(l, ol)) << "L";
        EXPECT_TRUE(Near(s, os, kTol * scale)) << "S";
        EXPECT_TRUE(Near(r, orr)) << "R";

        // The composition of the factors gives the input back. Ogre stops
        // iterating once the off-diagonal falls below 1e-4 of the diagonal,
        // and on some general matrices its factors miss the input by more
        // than that; matching Ogre comes first, so the input is required
        // back only where Ogre's own factors give it.
        CMatrix3 composed = Identity();
        composed.SingularValueComposition(l, s, r);
        Ogre::Matrix3 ogreComposed;
        ogreComposed.SingularValueComposition(ol, os, orr);
        const float reproduceTol = 1e-4f * scale;
        if (Near(ogreComposed, ToOgre(m), reproduceTol))
        {
            EXPECT_TRUE(Near(composed, m, reproduceTol)) << "L x S x R does not reproduce the input";
        }
    }
}

TEST(Matrix3, SingularValueCompositionMatchesOgre)
{
    Rng rng;
    for (int i = 0; i < kRandomCases; ++i)
    {
        const CMatrix3 l = rng.Rotation(), r = rng.Rotation();
        const CVector3 s = rng.Vector(0.0f, 10.0f);
        CMatrix3 m = Identity();
        m.SingularValueComposition(l, s, r);
        Ogre::Matrix3 o;
        o.SingularValueComposition(ToOgre(l), ToOgre(s), ToOgre(r));
        ASSERT_TRUE(Near(m, o, kTol * 10.0f)) << "L " << Str(l) << " S " << Str(s) << " R " << Str(r);
    }
}

TEST(Matrix3, SpectralNormMatchesOgre)
{
    // The zero matrix is included: Ogre divides by its largest element there
    // and returns NaN, which is what must be reproduced.
    FailureBudget budget;
    for (const CMatrix3& m : DecompositionInputs(true))
    {
        if (!budget.Continue())
            break;
        EXPECT_TRUE(NearRel(m.SpectralNorm(), ToOgre(m).SpectralNorm())) << "input " << Str(m);
    }
}

}
}
