// CMatrix4 against Ogre::Matrix4 and Ogre::Affine3 (same row-major storage,
// column vectors).

#include "tests/math/MathTestSupport.h"

namespace MathTest
{
namespace
{

// Draws sixteen random entries, then overwrites the bottom row with 0 0 0 1. The upper 3x4 part
// stays arbitrary, so it may scale, shear or mirror and must not be taken for a rotation.
CMatrix4 RandomAffine(Rng& rng)
{
    CMatrix4 m = rng.Matrix4();
    m[3][0] = 0;
    m[3][1] = 0;
    m[3][2] = 0;
    m[3][3] = 1;
    return m;
}

// The digits 1 to 9 form no rotation, but each one is distinct, so a swapped or transposed element
// shows. Building the matrix only copies values, hence the zero tolerance.
TEST(Matrix4, FromMatrix3AndQuaternionIsTheIdentityAroundTheRotation)
{
    const CMatrix3 m3(1, 2, 3, 4, 5, 6, 7, 8, 9);
    const CMatrix4 m(m3);
    EXPECT_EQ(m, CMatrix4(1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 0, 0, 0, 1));
    EXPECT_TRUE(Near(m, Ogre::Matrix4(ToOgre(m3)), 0.0f));

    Rng rng;
    for (int i = 0; i < 50; ++i)
    {
        const CQuaternion q = rng.UnitQuaternion();
        ASSERT_TRUE(Near(CMatrix4(q), Ogre::Matrix4(ToOgre(q)))) << Str(q);
        // Both sides convert a matrix back to a quaternion. Comparing with q itself would be too
        // strict, because q and -q build the same matrix and the extraction can return either.
        ASSERT_TRUE(Near(CMatrix4(q).ExtractCQuaternion(), Ogre::Quaternion(Ogre::Matrix4(ToOgre(q)).linear()))) << Str(q);
    }
}

TEST(Matrix4, AssigningAMatrix3KeepsTranslationAndLastRow)
{
    // The 3x3 part starts as zeros and the other seven entries as 10 to 16, so the result shows
    // which entries the assignment wrote and which it left.
    CMatrix4 m(0, 0, 0, 10, 0, 0, 0, 11, 0, 0, 0, 12, 13, 14, 15, 16);
    m = CMatrix3(1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ(m, CMatrix4(1, 2, 3, 10, 4, 5, 6, 11, 7, 8, 9, 12, 13, 14, 15, 16));
    CMatrix3 back(0, 0, 0, 0, 0, 0, 0, 0, 0);
    m.Extract3x3Matrix(back);
    EXPECT_EQ(back, CMatrix3(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST(Matrix4, TranslationScaleAndAffineFlag)
{
    // Starting from a scale of 5 proves that MakeTrans resets the whole matrix: a leftover 5 on
    // the diagonal would break the comparison with GetTrans below.
    CMatrix4 t = CMatrix4::GetScale(5, 5, 5);
    t.MakeTrans(1, 2, 3);
    EXPECT_EQ(t.GetTrans(), CVector3(1, 2, 3));
    EXPECT_EQ(t.TransformAffine(CVector3(0, 0, 0)), CVector3(1, 2, 3));
    EXPECT_EQ(t, CMatrix4::GetTrans(CVector3(1, 2, 3)));
    EXPECT_TRUE(t.IsAffine());

    EXPECT_EQ(CMatrix4::GetScale(2, 3, 4) * CVector3(1, 1, 1), CVector3(2, 3, 4));
    EXPECT_EQ(CMatrix4::GetScale(CVector3(2, 3, 4)), CMatrix4::GetScale(2, 3, 4));

    CMatrix4 notAffine = t;
    notAffine[3][3] = 2;
    EXPECT_FALSE(notAffine.IsAffine());
    notAffine = t;
    // The last row is compared exactly, without a tolerance: even 1e-30 in place of 0 makes the
    // matrix non-affine.
    notAffine[3][1] = 1e-30f;
    EXPECT_FALSE(notAffine.IsAffine());

    // SetTrans writes the fourth column and SetScale the diagonal, so neither disturbs the other.
    // The zeros and the last row of the result come from t.
    CMatrix4 s = t;
    s.SetTrans(CVector3(7, 8, 9));
    s.SetScale(CVector3(2, 3, 4));
    EXPECT_EQ(s, CMatrix4(2, 0, 0, 7, 0, 3, 0, 8, 0, 0, 4, 9, 0, 0, 0, 1));
}

TEST(Matrix4, ProductsSumsAndTransposeMatchOgre)
{
    Rng rng;
    for (int i = 0; i < kRandomCases; ++i)
    {
        const CMatrix4 a = rng.Matrix4(), b = rng.Matrix4();
        const Ogre::Matrix4 oa = ToOgre(a), ob = ToOgre(b);
        const CVector4 v4(rng.Uniform(-10, 10), rng.Uniform(-10, 10), rng.Uniform(-10, 10), rng.Uniform(-10, 10));
        const CVector3 v3 = rng.Vector();
        const float s = rng.Uniform(-5, 5);
        // Each entry of a product sums four terms, each bounded by the largest entry of a times
        // the largest of b, so rounding error grows with that bound. Largest entries of 10 and 8
        // allow 80 * kTol; the floor of 1 keeps small matrices from getting a tolerance below
        // kTol.
        const float productScale = std::max(1.0f, MaxAbs(a) * MaxAbs(b));
        // The factor 10 is the bound on the components of v4. If its range is widened, this factor
        // has to grow with it.
        const float vectorScale = std::max(1.0f, MaxAbs(a) * 10.0f);
        SCOPED_TRACE("a " + Str(a) + " b " + Str(b));
        ASSERT_TRUE(Near(a * b, oa * ob, kTol * productScale));
        ASSERT_TRUE(Near(a.Concatenate(b), oa * ob, kTol * productScale));
        ASSERT_TRUE(Near(a * v4, oa * ToOgre(v4), kTol * vectorScale)) << Str(v4);
        ASSERT_TRUE(NearRel(a * s, oa * s));
        ASSERT_TRUE(NearRel(a + b, oa + ob));
        ASSERT_TRUE(NearRel(a - b, oa - ob));
        // Transposing moves values without arithmetic, so the match must be exact.
        ASSERT_TRUE(Near(a.Transpose(), oa.transpose(), 0.0f));
        ASSERT_TRUE(a == a);
        ASSERT_FALSE(a != a);
        ASSERT_FALSE(a == b);

        // The projective product divides by w; keep w away from zero so the
        // quotient is well-conditioned.
        const float w = a[3][0] * v3.x + a[3][1] * v3.y + a[3][2] * v3.z + a[3][3];
        // Cases with a small w are skipped, not failed. Above 1 the division can only shrink the
        // numerators and their error, which is why the tolerance for the undivided product still
        // fits.
        if (std::fabs(w) > 1.0f)
        {
            const CVector3 p = a * v3;
            const Ogre::Vector3 op = oa * ToOgre(v3);
            ASSERT_TRUE(Near(p, op, kTol * vectorScale)) << Str(v3);
        }
    }
}

TEST(Matrix4, AffineOperationsMatchOgre)
{
    Rng rng;
    for (int i = 0; i < kRandomCases; ++i)
    {
        const CMatrix4 a = RandomAffine(rng), b = RandomAffine(rng);
        const Ogre::Affine3 oa = ToOgreAffine(a), ob = ToOgreAffine(b);
        const CVector3 v3 = rng.Vector();
        const CVector4 v4(rng.Uniform(-10, 10), rng.Uniform(-10, 10), rng.Uniform(-10, 10), rng.Uniform(-10, 10));
        const float productScale = std::max(1.0f, MaxAbs(a) * MaxAbs(b));
        const float vectorScale = std::max(1.0f, MaxAbs(a) * 10.0f);
        SCOPED_TRACE("a " + Str(a) + " b " + Str(b));
        ASSERT_TRUE(Near(a.ConcatenateAffine(b), oa * ob, kTol * productScale));
        // Checks the short form against the class's own general product too. The two agree only
        // because both operands end in the row 0 0 0 1.
        ASSERT_TRUE(Near(a.ConcatenateAffine(b), a * b, kTol * productScale));
        ASSERT_TRUE(Near(a.TransformAffine(v3), oa * ToOgre(v3), kTol * vectorScale)) << Str(v3);
        // With four components the translation is multiplied by v4.w, which itself passes through
        // unchanged; no division takes place.
        ASSERT_TRUE(Near(a.TransformAffine(v4), oa * ToOgre(v4), kTol * vectorScale)) << Str(v4);
    }
}

}
}
