#ifndef TORVANE_TESTS_MATH_MATHTESTSUPPORT_H
#define TORVANE_TESTS_MATH_MATHTESTSUPPORT_H

// Shared by the math tests: conversions of our value types to Ogre's (the
// reference the library must agree with), tolerant comparisons that print
// both sides in full, and a seeded generator of inputs.

#include <TorvaneMath/TorvaneMath.h>

#include <OGRE/OgreMath.h>
#include <OGRE/OgreMatrix3.h>
#include <OGRE/OgreMatrix4.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iomanip>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

// gtest prints values through these when an expectation fails.
namespace TorvaneMath
{
inline void PrintTo(const CVector2& v, std::ostream* os)
{
    *os << std::setprecision(9) << "(" << v.x << ", " << v.y << ")";
}
inline void PrintTo(const CVector3& v, std::ostream* os)
{
    *os << std::setprecision(9) << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const CVector4& v, std::ostream* os)
{
    *os << std::setprecision(9) << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.t << ")";
}
inline void PrintTo(const CQuaternion& q, std::ostream* os)
{
    *os << std::setprecision(9) << "(w " << q.w << ", x " << q.x << ", y " << q.y << ", z " << q.z << ")";
}
inline void PrintTo(const CMatrix3& m, std::ostream* os)
{
    *os << std::setprecision(9) << "[";
    for (size_t r = 0; r < 3; ++r)
        *os << (r ? "; " : "") << m[r][0] << ", " << m[r][1] << ", " << m[r][2];
    *os << "]";
}
inline void PrintTo(const CMatrix4& m, std::ostream* os)
{
    *os << std::setprecision(9) << "[";
    for (size_t r = 0; r < 4; ++r)
        *os << (r ? "; " : "") << m[r][0] << ", " << m[r][1] << ", " << m[r][2] << ", " << m[r][3];
    *os << "]";
}
}

namespace MathTest
{
using namespace TorvaneMath;

/// Agreement required with Ogre, absolute for unit-sized values.
constexpr float kTol = 1e-5f;

/// A value as text, for traces and failure messages.
template <typename T>
std::string Str(const T& value)
{
    std::ostringstream os;
    PrintTo(value, &os);
    return os.str();
}
inline std::string Str(float f)
{
    std::ostringstream os;
    os << std::setprecision(9) << f;
    return os.str();
}

inline Ogre::Vector3 ToOgre(const CVector3& v) { return Ogre::Vector3(v.x, v.y, v.z); }
inline Ogre::Vector4 ToOgre(const CVector4& v) { return Ogre::Vector4(v.x, v.y, v.z, v.t); }
inline Ogre::Quaternion ToOgre(const CQuaternion& q) { return Ogre::Quaternion(q.w, q.x, q.y, q.z); }
inline Ogre::Matrix3 ToOgre(const CMatrix3& m)
{
    return Ogre::Matrix3(m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1], m[2][2]);
}
inline Ogre::Matrix4 ToOgre(const CMatrix4& m)
{
    return Ogre::Matrix4(m[0][0], m[0][1], m[0][2], m[0][3], m[1][0], m[1][1], m[1][2], m[1][3],
                         m[2][0], m[2][1], m[2][2], m[2][3], m[3][0], m[3][1], m[3][2], m[3][3]);
}
inline Ogre::Affine3 ToOgreAffine(const CMatrix4& m)
{
    return Ogre::Affine3(m[0][0], m[0][1], m[0][2], m[0][3], m[1][0], m[1][1], m[1][2], m[1][3],
                         m[2][0], m[2][1], m[2][2], m[2][3]);
}

inline CVector3 FromOgre(const Ogre::Vector3& v) { return CVector3(v.x, v.y, v.z); }
inline CQuaternion FromOgre(const Ogre::Quaternion& q) { return CQuaternion(q.w, q.x, q.y, q.z); }
inline CMatrix3 FromOgre(const Ogre::Matrix3& m)
{
    return CMatrix3(m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1], m[2][2]);
}

/// Our value and Ogre's, flattened to the same element order.
struct Flat
{
    float v[16];
    size_t n;
};

inline Flat Flatten(float f) { return {{f}, 1}; }
inline Flat Flatten(const CVector3& v) { return {{v.x, v.y, v.z}, 3}; }
inline Flat Flatten(const Ogre::Vector3& v) { return {{v.x, v.y, v.z}, 3}; }
inline Flat Flatten(const CVector4& v) { return {{v.x, v.y, v.z, v.t}, 4}; }
inline Flat Flatten(const Ogre::Vector4& v) { return {{v.x, v.y, v.z, v.w}, 4}; }
// Quaternions compare as (w, x, y, z).
inline Flat Flatten(const CQuaternion& q) { return {{q.w, q.x, q.y, q.z}, 4}; }
inline Flat Flatten(const Ogre::Quaternion& q) { return {{q.w, q.x, q.y, q.z}, 4}; }
template <typename M3>
Flat Flatten3x3(const M3& m)
{
    Flat f{{}, 9};
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 3; ++c)
            f.v[r * 3 + c] = m[r][c];
    return f;
}
inline Flat Flatten(const CMatrix3& m) { return Flatten3x3(m); }
inline Flat Flatten(const Ogre::Matrix3& m) { return Flatten3x3(m); }
template <typename M4>
Flat Flatten4x4(const M4& m)
{
    Flat f{{}, 16};
    for (size_t r = 0; r < 4; ++r)
        for (size_t c = 0; c < 4; ++c)
            f.v[r * 4 + c] = m[r][c];
    return f;
}
inline Flat Flatten(const CMatrix4& m) { return Flatten4x4(m); }
inline Flat Flatten(const Ogre::Matrix4& m) { return Flatten4x4(m); }
inline Flat Flatten(const Ogre::Affine3& m) { return Flatten4x4(m); }

inline std::string FlatStr(const Flat& f)
{
    std::ostringstream os;
    os << std::setprecision(9) << "(";
    for (size_t i = 0; i < f.n; ++i)
        os << (i ? ", " : "") << f.v[i];
    os << ")";
    return os.str();
}

/// Element-wise agreement within tol; with relative set, tol scales with the
/// larger magnitude of the pair (never below tol itself). Two NaNs agree:
/// the reference producing NaN is part of what must be reproduced.
inline ::testing::AssertionResult NearFlat(const Flat& ours, const Flat& ref, float tol, bool relative)
{
    for (size_t i = 0; i < ours.n; ++i)
    {
        const float a = ours.v[i];
        const float b = ref.v[i];
        if (std::isnan(a) && std::isnan(b))
            continue;
        if (a == b)
            continue; // also covers equal infinities
        const float scale = relative ? std::max(1.0f, std::max(std::fabs(a), std::fabs(b))) : 1.0f;
        const float diff = std::fabs(a - b);
        if (!(diff <= tol * scale))
        {
            return ::testing::AssertionFailure()
                   << "ours " << FlatStr(ours) << " vs expected " << FlatStr(ref) << ": element " << i
                   << " differs by " << Str(diff) << " (tolerance " << Str(tol * scale) << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

/// Our value within kTol (absolute) of Ogre's.
template <typename Ours, typename Ref>
::testing::AssertionResult Near(const Ours& ours, const Ref& ref, float tol = kTol)
{
    return NearFlat(Flatten(ours), Flatten(ref), tol, false);
}

/// Our value within kTol of Ogre's, relative to magnitudes above 1.
template <typename Ours, typename Ref>
::testing::AssertionResult NearRel(const Ours& ours, const Ref& ref, float tol = kTol)
{
    return NearFlat(Flatten(ours), Flatten(ref), tol, true);
}

/// Two angles (radians) within tol of each other.
inline ::testing::AssertionResult NearAngle(const CRadian& ours, const Ogre::Radian& ref, float tol = kTol)
{
    return NearFlat(Flatten(ours.valueRadians()), Flatten(ref.valueRadians()), tol, false);
}

/// True when the columns of m are orthonormal within tol.
inline ::testing::AssertionResult IsOrthonormal(const CMatrix3& m, float tol = kTol)
{
    for (size_t i = 0; i < 3; ++i)
    {
        for (size_t j = 0; j < 3; ++j)
        {
            const float dot = m.GetColumn(i).DotProduct(m.GetColumn(j));
            const float expected = i == j ? 1.0f : 0.0f;
            if (!(std::fabs(dot - expected) <= tol))
                return ::testing::AssertionFailure() << "columns " << i << " and " << j << " have dot product "
                                                     << Str(dot) << " in " << Str(m);
        }
    }
    return ::testing::AssertionSuccess();
}

/// The largest element magnitude, for tolerances of products and sums whose
/// rounding grows with the size of their terms.
template <typename M>
float MaxAbs(const M& m, size_t rows, size_t cols)
{
    float largest = 0.0f;
    for (size_t r = 0; r < rows; ++r)
        for (size_t c = 0; c < cols; ++c)
            largest = std::max(largest, std::fabs(m[r][c]));
    return largest;
}
inline float MaxAbs(const CMatrix3& m) { return MaxAbs(m, 3, 3); }
inline float MaxAbs(const CMatrix4& m) { return MaxAbs(m, 4, 4); }

/// Seeded inputs, so every run and every failure report sees the same values.
class Rng
{
public:
    explicit Rng(unsigned seed = 20240611u) : mGen(seed) {}

    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(mGen); }
    float Angle() { return Uniform(-PI, PI); }

    CVector3 Vector(float lo = -10.0f, float hi = 10.0f) { return CVector3(Uniform(lo, hi), Uniform(lo, hi), Uniform(lo, hi)); }

    CVector3 UnitVector()
    {
        for (;;)
        {
            CVector3 v = Vector(-1.0f, 1.0f);
            const float len = v.Length();
            if (len > 0.1f && len <= 1.0f)
                return v / len;
        }
    }

    CQuaternion Quaternion(float lo = -2.0f, float hi = 2.0f)
    {
        return CQuaternion(Uniform(lo, hi), Uniform(lo, hi), Uniform(lo, hi), Uniform(lo, hi));
    }

    CQuaternion UnitQuaternion()
    {
        for (;;)
        {
            CQuaternion q = Quaternion(-1.0f, 1.0f);
            const float len = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
            if (len > 0.1f && len <= 1.0f)
                return CQuaternion(q.w / len, q.x / len, q.y / len, q.z / len);
        }
    }

    CMatrix3 Matrix(float lo = -10.0f, float hi = 10.0f)
    {
        CMatrix3 m;
        for (size_t r = 0; r < 3; ++r)
            for (size_t c = 0; c < 3; ++c)
                m[r][c] = Uniform(lo, hi);
        return m;
    }

    CMatrix4 Matrix4(float lo = -10.0f, float hi = 10.0f)
    {
        CMatrix4 m;
        for (size_t r = 0; r < 4; ++r)
            for (size_t c = 0; c < 4; ++c)
                m[r][c] = Uniform(lo, hi);
        return m;
    }

    /// A rotation matrix built by Ogre, so a test of a decomposition does not
    /// depend on our own composition.
    CMatrix3 Rotation()
    {
        Ogre::Matrix3 m;
        m.FromAngleAxis(ToOgre(UnitVector()), Ogre::Radian(Angle()));
        return FromOgre(m);
    }

private:
    std::mt19937 mGen;
};

/// Lets a loop over many inputs stop after a few of them have failed, so a
/// broken operation reports some telling examples rather than hundreds.
class FailureBudget
{
public:
    explicit FailureBudget(int failingInputs = 3) : mLeft(failingInputs) {}

    /// Call once per input, before running it: false once enough inputs failed.
    bool Continue()
    {
        const int parts = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        if (parts > mParts)
        {
            mParts = parts;
            --mLeft;
        }
        return mLeft > 0;
    }

private:
    int mLeft;
    int mParts = 0;
};

/// How many seeded inputs each random comparison runs.
constexpr int kRandomCases = 300;

}

#endif
