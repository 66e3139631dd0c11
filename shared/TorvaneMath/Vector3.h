#ifndef TORVANEMATH_VECTOR3_H
#define TORVANEMATH_VECTOR3_H

#include <cmath>
#include <cstddef>

#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Constants.h>
#include <TorvaneMath/Math.h>
#include <TorvaneMath/MathExport.h>
#include <TorvaneMath/Quaternion.h>

namespace TorvaneMath
{

/// A three-component single-precision vector for positions, directions and
/// scales; x, y and z lie contiguous in memory.
class TORVANE_MATH_API CVector3
{
public:
    float x, y, z;

    /// The zero vector.
    CVector3() : x(0.0f), y(0.0f), z(0.0f) {}
    /// The vector (fx, fy, fz).
    CVector3(float fx, float fy, float fz) : x(fx), y(fy), z(fz) {}
    /// Every component set to s.
    explicit CVector3(float s) : x(s), y(s), z(s) {}
    /// The components read from an array of three floats.
    explicit CVector3(const float v[3]) : x(v[0]), y(v[1]), z(v[2]) {}
    /// The components read from an array of three integers.
    explicit CVector3(const int v[3])
        : x(static_cast<float>(v[0])), y(static_cast<float>(v[1])), z(static_cast<float>(v[2])) {}

    /// Sets every component to s.
    CVector3& operator=(float s) { x = s; y = s; z = s; return *this; }

    // Not const, unlike Length: scripts holding a read-only view of an
    // engine vector (a const reference result) have relied on the component
    // getters being refused there, so they stay non-const.
    float GetX() { return x; }
    float GetY() { return y; }
    float GetZ() { return z; }
    void SetX(float f) { x = f; }
    void SetY(float f) { y = f; }
    void SetZ(float f) { z = f; }
    /// Sets all three components.
    void SetVector(float fx, float fy, float fz) { x = fx; y = fy; z = fz; }

    /// Component i (0 to 2).
    float& operator[](size_t i) { return (&x)[i]; }
    /// Component i (0 to 2).
    float operator[](size_t i) const { return (&x)[i]; }
    /// The components as an array of three floats.
    float* Ptr() { return &x; }
    /// The components as an array of three floats.
    const float* Ptr() const { return &x; }
    /// The components as an array of three floats.
    float* GetVector() { return &x; }

    bool operator==(const CVector3& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const CVector3& v) const { return x != v.x || y != v.y || z != v.z; }
    /// True when every component is smaller than v's.
    bool operator<(const CVector3& v) const { return x < v.x && y < v.y && z < v.z; }
    /// True when every component is greater than v's.
    bool operator>(const CVector3& v) const { return x > v.x && y > v.y && z > v.z; }

    CVector3 operator+(const CVector3& v) const { return CVector3(x + v.x, y + v.y, z + v.z); }
    CVector3 operator-(const CVector3& v) const { return CVector3(x - v.x, y - v.y, z - v.z); }
    CVector3 operator*(const CVector3& v) const { return CVector3(x * v.x, y * v.y, z * v.z); }
    CVector3 operator/(const CVector3& v) const { return CVector3(x / v.x, y / v.y, z / v.z); }
    CVector3 operator*(float s) const { return CVector3(x * s, y * s, z * s); }
    /// Multiplies by the reciprocal of s; s is not checked for zero.
    CVector3 operator/(float s) const { const float inv = 1.0f / s; return CVector3(x * inv, y * inv, z * inv); }
    const CVector3& operator+() const { return *this; }
    CVector3 operator-() const { return CVector3(-x, -y, -z); }

    CVector3& operator+=(const CVector3& v) { x += v.x; y += v.y; z += v.z; return *this; }
    CVector3& operator-=(const CVector3& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    CVector3& operator*=(const CVector3& v) { x *= v.x; y *= v.y; z *= v.z; return *this; }
    CVector3& operator/=(const CVector3& v) { x /= v.x; y /= v.y; z /= v.z; return *this; }
    CVector3& operator+=(float s) { x += s; y += s; z += s; return *this; }
    CVector3& operator-=(float s) { x -= s; y -= s; z -= s; return *this; }
    CVector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    CVector3& operator/=(float s) { const float inv = 1.0f / s; x *= inv; y *= inv; z *= inv; return *this; }

    /// Sum of the component products.
    float DotProduct(const CVector3& v) const { return x * v.x + y * v.y + z * v.z; }
    /// Sum of the absolute component products.
    float AbsDotProduct(const CVector3& v) const
    {
        return std::fabs(x * v.x) + std::fabs(y * v.y) + std::fabs(z * v.z);
    }
    /// Sum of the squared components.
    float SquaredLength() const { return x * x + y * y + z * z; }
    /// Euclidean length.
    float Length() const { return std::sqrt(SquaredLength()); }
    /// Squared distance to v.
    float SquaredDistance(const CVector3& v) const { return (*this - v).SquaredLength(); }
    /// Distance to v.
    float Distance(const CVector3& v) const { return std::sqrt(SquaredDistance(v)); }

    /// Scales to unit length unless the length is 1e-8 or less; returns the former length.
    float Normalise()
    {
        const float length = Length();
        if (length > 1e-08f)
        {
            const float inv = 1.0f / length;
            x *= inv;
            y *= inv;
            z *= inv;
        }
        return length;
    }
    /// A normalised copy; this vector is unchanged.
    CVector3 NormalisedCopy() const { CVector3 v(*this); v.Normalise(); return v; }
    /// The point half way to v.
    CVector3 MidPoint(const CVector3& v) const
    {
        return CVector3((x + v.x) * 0.5f, (y + v.y) * 0.5f, (z + v.z) * 0.5f);
    }
    /// Each component becomes the smaller of its own and v's.
    void MakeFloor(const CVector3& v)
    {
        if (v.x < x) x = v.x;
        if (v.y < y) y = v.y;
        if (v.z < z) z = v.z;
    }
    /// Each component becomes the larger of its own and v's.
    void MakeCeil(const CVector3& v)
    {
        if (v.x > x) x = v.x;
        if (v.y > y) y = v.y;
        if (v.z > z) z = v.z;
    }
    /// True when the squared length is below 1e-12.
    bool IsZeroLength() const { return SquaredLength() < 1e-12f; }
    /// The cross product this x v.
    CVector3 CrossProduct(const CVector3& v) const
    {
        return CVector3(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
    }
    /// A unit vector at right angles to this one.
    CVector3 Perpendicular() const
    {
        CVector3 p = CrossProduct(CVector3(1.0f, 0.0f, 0.0f));
        if (p.SquaredLength() < 1e-12f)
            p = CrossProduct(CVector3(0.0f, 1.0f, 0.0f));
        p.Normalise();
        return p;
    }
    /// The vector mirrored on the plane of normal n (n is used as given).
    CVector3 Reflect(const CVector3& n) const { return *this - n * (2.0f * DotProduct(n)); }

    /// True when the two points are close relative to their distance from the origin.
    bool PositionCloses(const CVector3& v, float tolerance = 1e-03f) const
    {
        return SquaredDistance(v) <= (SquaredLength() + v.SquaredLength()) * tolerance;
    }
    /// True when the angle between the two unit directions is within tolerance.
    bool DirectionEquals(const CVector3& v, const CRadian& tolerance) const
    {
        // Rounding can push the dot product of two equal unit vectors just
        // past 1; ACos clamps it, so equal directions always compare equal.
        const CRadian angle = CMath::ACos(DotProduct(v));
        return CMath::Abs(angle.valueRadians()) <= tolerance.valueRadians();
    }
    /// The shortest-arc rotation that turns this direction into dest. When
    /// the two are opposite, the rotation is a half turn about fallbackAxis,
    /// or about an axis at right angles to this vector when none is given.
    CQuaternion GetRotationTo(const CVector3& dest, const CVector3& fallbackAxis = CVector3()) const
    {
        CVector3 a(*this);
        CVector3 b(dest);
        a.Normalise();
        b.Normalise();
        const float d = a.DotProduct(b);
        CQuaternion q;
        if (d >= 1.0f)
            return q;
        if (d < (1e-6f - 1.0f))
        {
            if (fallbackAxis != CVector3())
            {
                q.FromAngleAxis(CRadian(PI), fallbackAxis);
            }
            else
            {
                CVector3 axis = CVector3(1.0f, 0.0f, 0.0f).CrossProduct(*this);
                if (axis.IsZeroLength())
                    axis = CVector3(0.0f, 1.0f, 0.0f).CrossProduct(*this);
                axis.Normalise();
                q.FromAngleAxis(CRadian(PI), axis);
            }
            return q;
        }
        const float s = std::sqrt((1.0f + d) * 2.0f);
        const float invs = 1.0f / s;
        const CVector3 c = a.CrossProduct(b);
        q.x = c.x * invs;
        q.y = c.y * invs;
        q.z = c.z * invs;
        q.w = s * 0.5f;
        q.Normalise();
        return q;
    }
};

}

#endif
