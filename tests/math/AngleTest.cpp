// Angle types, constants and the scalar helpers of CMath.

#include "tests/math/MathTestSupport.h"

#include <atomic>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace MathTest
{
namespace
{

TEST(Constants, HaveTheExactSinglePrecisionValues)
{
    // Exact comparisons: data files and network state are written with these
    // and must round-trip bit for bit with Ogre-built content.
    struct Case
    {
        const char* name;
        float ours;
        float expected;
        float ogre;
    };
    const Case cases[] = {
        {"PI", PI, 3.14159274f, Ogre::Math::PI},
        {"TWO_PI", TWO_PI, 6.28318548f, Ogre::Math::TWO_PI},
        {"HALF_PI", HALF_PI, 1.57079637f, Ogre::Math::HALF_PI},
        {"DEG_TO_RAD", DEG_TO_RAD, 0.0174532924f, Ogre::Math::fDeg2Rad},
        {"RAD_TO_DEG", RAD_TO_DEG, 57.2957764f, Ogre::Math::fRad2Deg},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.ours, c.expected) << c.name;
        EXPECT_EQ(c.ours, c.ogre) << c.name << " differs from Ogre's";
    }
}

TEST(Angle, ConvertsBetweenDegreesAndRadians)
{
    EXPECT_EQ(CRadian(CDegree(180.0f)).valueRadians(), 3.14159274f);
    EXPECT_NEAR(CDegree(CRadian(PI)).valueDegrees(), 180.0f, 1e-4f);
    EXPECT_NEAR((CDegree(90.0f) + CRadian(HALF_PI)).valueDegrees(), 180.0f, 1e-4f);
    EXPECT_NEAR((CRadian(HALF_PI) + CDegree(90.0f)).valueRadians(), PI, kTol);

    // The angle unit is degrees.
    EXPECT_NEAR(CRadian(CAngle(90.0f)).valueRadians(), HALF_PI, kTol);
    EXPECT_EQ(CDegree(CAngle(90.0f)).valueDegrees(), 90.0f);
    EXPECT_NEAR(CRadian(PI).valueAngleUnits(), 180.0f, 1e-4f);
    EXPECT_EQ(CDegree(45.0f).valueAngleUnits(), 45.0f);
}

TEST(MathScalar, RoundingAndArcTangent)
{
    EXPECT_EQ(CMath::ICeil(1.2f), 2);
    EXPECT_EQ(CMath::IFloor(-1.2f), -2);
    EXPECT_FLOAT_EQ(CMath::ATan2(1.0f, 0.0f).valueRadians(), HALF_PI);
    EXPECT_FLOAT_EQ(CMath::ATan2(0.0f, -1.0f).valueRadians(), PI);
}

TEST(MathScalar, ACosClampsOutsideItsDomainLikeOgre)
{
    const float inputs[] = {-2.0f, -1.0f, -0.99999994f, -0.5f, 0.0f, 1e-7f, 0.5f, 0.99999994f, 1.0f, 1.0000001f, 3.0f};
    for (float f : inputs)
        EXPECT_TRUE(Near(CMath::ACos(f).valueRadians(), Ogre::Math::ACos(f).valueRadians())) << "ACos(" << Str(f) << ")";

    // Rounding can push a cosine a hair past +-1; the clamp must return the
    // exact end points rather than NaN.
    EXPECT_EQ(CMath::ACos(-1.0f).valueRadians(), PI);
    EXPECT_EQ(CMath::ACos(-1.0000001f).valueRadians(), PI);
    EXPECT_EQ(CMath::ACos(1.0f).valueRadians(), 0.0f);
    EXPECT_EQ(CMath::ACos(1.0000001f).valueRadians(), 0.0f);
}

TEST(MathScalar, SignMatchesOgre)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float denormal = std::numeric_limits<float>::denorm_min();
    const float inputs[] = {-5.0f, -denormal, -0.0f, 0.0f, denormal, 1e-30f, 3.0f, inf, -inf};
    for (float f : inputs)
        EXPECT_EQ(CMath::Sign(f), Ogre::Math::Sign(f)) << "Sign(" << Str(f) << ")";
    EXPECT_EQ(CMath::Sign(CRadian(-2.0f)).valueRadians(), -1.0f);
    EXPECT_EQ(CMath::Sign(CDegree(7.0f)).valueDegrees(), 1.0f);
}

TEST(MathScalar, AngleUnitConversionsMatchOgre)
{
    const float inputs[] = {-720.0f, -180.0f, -1.0f, 0.0f, 1e-6f, 1.0f, 57.2957764f, 90.0f, 180.0f, 1e6f};
    for (float f : inputs)
    {
        SCOPED_TRACE("value " + Str(f));
        EXPECT_TRUE(NearRel(CMath::AngleUnitsToRadians(f), Ogre::Math::AngleUnitsToRadians(f)));
        EXPECT_TRUE(NearRel(CMath::AngleUnitsToDegrees(f), Ogre::Math::AngleUnitsToDegrees(f)));
        EXPECT_TRUE(NearRel(CMath::RadiansToAngleUnits(f), Ogre::Math::RadiansToAngleUnits(f)));
        EXPECT_EQ(CMath::DegreesToAngleUnits(f), f);
        EXPECT_EQ(CMath::DegreesToAngleUnits(f), Ogre::Math::DegreesToAngleUnits(f));
    }
}

/// Both libraries keep their tables in statics: one table object of each
/// lives for the whole suite.
class TrigTables : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sOgre = std::make_unique<Ogre::Math>(4096);
        sOurs = std::make_unique<CMath>(4096);
    }
    static void TearDownTestSuite()
    {
        sOurs.reset();
        sOgre.reset();
    }

    static std::unique_ptr<Ogre::Math> sOgre;
    static std::unique_ptr<CMath> sOurs;
};
std::unique_ptr<Ogre::Math> TrigTables::sOgre;
std::unique_ptr<CMath> TrigTables::sOurs;

TEST_F(TrigTables, CosineIsTheSineTableShiftedAQuarterTurn)
{
    EXPECT_EQ(CMath::Cos(0.0f, true), CMath::Sin(HALF_PI, true));
    EXPECT_EQ(CMath::Cos(0.0f, false), 1.0f);
}

TEST_F(TrigTables, SineAndCosineMatchOgre)
{
    // Index boundaries, whole turns (wrap-around) and negative angles, which
    // take the table's mirrored index path.
    const float table[] = {0.0f,   1e-6f,  0.3f,   HALF_PI, PI,      3.0f * HALF_PI, TWO_PI, TWO_PI + 0.3f, 10.0f * TWO_PI + 0.3f,
                           -1e-6f, -0.3f,  -HALF_PI, -PI,   -TWO_PI, -TWO_PI - 0.3f, 100.0f, -100.0f};
    for (float f : table)
    {
        SCOPED_TRACE("angle " + Str(f));
        EXPECT_TRUE(Near(CMath::Sin(f, true), Ogre::Math::Sin(f, true)));
        EXPECT_TRUE(Near(CMath::Cos(f, true), Ogre::Math::Cos(f, true)));
        EXPECT_TRUE(Near(CMath::Sin(CRadian(f), true), Ogre::Math::Sin(Ogre::Radian(f), true)));
    }

    Rng rng;
    for (int i = 0; i < kRandomCases; ++i)
    {
        const float f = rng.Uniform(-50.0f, 50.0f);
        ASSERT_TRUE(Near(CMath::Sin(f, true), Ogre::Math::Sin(f, true))) << "Sin(" << Str(f) << ", true)";
        ASSERT_TRUE(Near(CMath::Cos(f, true), Ogre::Math::Cos(f, true))) << "Cos(" << Str(f) << ", true)";
    }
}

TEST_F(TrigTables, TangentMatchesOgre)
{
    // Ogre's tangent table indexes out of bounds for negative angles, so only
    // non-negative ones can be compared. Tangents grow without bound near a
    // quarter turn: the tolerance is relative.
    const float table[] = {0.0f, 1e-6f, 0.3f, 1.5f, HALF_PI - 0.01f, HALF_PI, PI, 2.0f, TWO_PI, TWO_PI + 0.3f, 100.0f};
    for (float f : table)
        EXPECT_TRUE(NearRel(CMath::Tan(f, true), Ogre::Math::Tan(f, true))) << "Tan(" << Str(f) << ", true)";

    Rng rng;
    for (int i = 0; i < kRandomCases; ++i)
    {
        const float f = rng.Uniform(0.0f, 50.0f);
        ASSERT_TRUE(NearRel(CMath::Tan(f, true), Ogre::Math::Tan(f, true))) << "Tan(" << Str(f) << ", true)";
    }
}

// Every CMath shares one set of tables, and threads read them without a
// lock: objects made later, at any size, must leave them as they are (a
// rebuild would hand the readers freed or half-written entries).
TEST(TrigTablesShared, LaterObjectsLeaveTheTablesAsTheReadersSeeThem)
{
    const float angles[] = {0.3f, 1.0f, -2.0f, 5.5f};
    std::vector<float> sines;
    std::vector<float> tangents;
    for (float f : angles)
    {
        sines.push_back(CMath::SinTable(f));
        tangents.push_back(CMath::TanTable(f));
    }

    std::atomic<bool> stop{false};
    std::atomic<int> changed{0};
    std::vector<std::thread> threads;
    for (int r = 0; r < 2; ++r)
        threads.emplace_back([&] {
            while (!stop)
                for (size_t i = 0; i < sines.size(); ++i)
                    if (CMath::SinTable(angles[i]) != sines[i] || CMath::TanTable(angles[i]) != tangents[i])
                        ++changed;
        });
    for (int b = 0; b < 2; ++b)
        threads.emplace_back([b] {
            for (int i = 0; i < 20; ++i)
                CMath tables(b == 0 ? 1024 : 8192);
        });
    threads[2].join();
    threads[3].join();
    stop = true;
    threads[0].join();
    threads[1].join();

    CMath coarse(16);
    EXPECT_EQ(changed, 0);
    for (size_t i = 0; i < sines.size(); ++i)
    {
        EXPECT_EQ(CMath::SinTable(angles[i]), sines[i]) << "Sin(" << Str(angles[i]) << ")";
        EXPECT_EQ(CMath::TanTable(angles[i]), tangents[i]) << "Tan(" << Str(angles[i]) << ")";
    }
}

}
}
