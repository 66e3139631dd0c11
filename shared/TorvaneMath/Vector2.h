#ifndef TORVANEMATH_VECTOR2_H
#define TORVANEMATH_VECTOR2_H

#include <cmath>
#include <cstddef>

#include <TorvaneMath/MathExport.h>

namespace TorvaneMath
{

/// A two-component single-precision vector; x and y lie contiguous in memory.
class TORVANE_MATH_API CVector2
{
public:
    float x, y;

    /// The zero vector.
    CVector2() : x(0.0f), y(0.0f) {}
    /// The vector (fx, fy).
    CVector2(float fx, float fy) : x(fx), y(fy) {}
    /// Every component set to s.
    explicit CVector2(float s) : x(s), y(s) {}
    /// The components read from an array of two floats.
    explicit CVector2(const float v[2]) : x(v[0]), y(v[1]) {}
    /// The components read from an array of two integers.
    explicit CVector2(const int v[2]) : x(static_cast<float>(v[0])), y(static_cast<float>(v[1])) {}

    /// Sets every component to s.
    CVector2& operator=(float s) { x = s; y = s; return *this; }

    float GetX() const { return x; }
    float GetY() const { return y; }
    void SetX(float f) { x = f; }
    void SetY(float f) { y = f; }
    /// Sets both components.
    void SetVector(float fx, float fy) { x = fx; y = fy; }

    /// Component i (0 or 1).
    float& operator[](size_t i) { return (&x)[i]; }
    /// Component i (0 or 1).
    float operator[](size_t i) const { return (&x)[i]; }
    /// The components as an array of two floats.
    float* Ptr() { return &x; }
    /// The components as an array of two floats.
    const float* Ptr() const { return &x; }

    bool operator==(const CVector2& v) const { return x == v.x && y == v.y; }
    bool operator!=(const CVector2& v) const { return x != v.x || y != v.y; }
    /// True when every component is smaller than v's.
    bool operator<(const CVector2& v) const { return x < v.x && y < v.y; }
    /// True when every component is greater than v's.
    bool operator>(const CVector2& v) const { return x > v.x && y > v.y; }

    CVector2 operator+(const CVector2& v) const { return CVector2(x + v.x, y + v.y); }
    CVector2 operator-(const CVector2& v) const { return CVector2(x - v.x, y - v.y); }
    CVector2 operator*(const CVector2& v) const { return CVector2(x * v.x, y * v.y); }
    CVector2 operator/(const CVector2& v) const { return CVector2(x / v.x, y / v.y); }
    CVector2 operator*(float s) const { return CVector2(x * s, y * s); }
    /// Multiplies by the reciprocal of s; s is not checked for zero.
    CVector2 operator/(float s) const { const float inv = 1.0f / s; return CVector2(x * inv, y * inv); }
    const CVector2& operator+() const { return *this; }
    CVector2 operator-() const { return CVector2(-x, -y); }

    CVector2& operator+=(const CVector2& v) { x += v.x; y += v.y; return *this; }
    CVector2& operator-=(const CVector2& v) { x -= v.x; y -= v.y; return *this; }
    CVector2& operator*=(const CVector2& v) { x *= v.x; y *= v.y; return *this; }
    CVector2& operator/=(const CVector2& v) { x /= v.x; y /= v.y; return *this; }
    CVector2& operator+=(float s) { x += s; y += s; return *this; }
    CVector2& operator-=(float s) { x -= s; y -= s; return *this; }
    CVector2& operator*=(float s) { x *= s; y *= s; return *this; }
    CVector2& operator/=(float s) { const float inv = 1.0f / s; x *= inv; y *= inv; return *this; }

    /// Sum of the component products.
    float DotProduct(const CVector2& v) const { return x * v.x + y * v.y; }
    /// Sum of the squared components.
    float SquaredLength() const { return x * x + y * y; }
    /// Euclidean length.
    float Length() const { return std::sqrt(SquaredLength()); }

    /// Scales to unit length unless the length is 1e-8 or less; returns the former length.
    float Normalise()
    {
        const float length = Length();
        if (length > 1e-08f)
        {
            const float inv = 1.0f / length;
            x *= inv;
            y *= inv;
        }
        return length;
    }
    /// A normalised copy; this vector is unchanged.
    CVector2 NormalisedCopy() const { CVector2 v(*this); v.Normalise(); return v; }
    /// The point half way to v.
    CVector2 MidPoint(const CVector2& v) const { return CVector2((x + v.x) * 0.5f, (y + v.y) * 0.5f); }
    /// Each component becomes the smaller of its own and v's.
    void MakeFloor(const CVector2& v) { if (v.x < x) x = v.x; if (v.y < y) y = v.y; }
    /// Each component becomes the larger of its own and v's.
    void MakeCeil(const CVector2& v) { if (v.x > x) x = v.x; if (v.y > y) y = v.y; }
    /// True when the squared length is below 1e-12.
    bool IsZeroLength() const { return SquaredLength() < 1e-12f; }
    /// The vector turned a quarter turn counter-clockwise: (-y, x).
    CVector2 Perpendicular() const { return CVector2(-y, x); }
    /// The z component of the 3-D cross product.
    float CrossProduct(const CVector2& v) const { return x * v.y - y * v.x; }
    /// The vector mirrored on the plane of normal n (n is used as given).
    CVector2 Reflect(const CVector2& n) const { return *this - n * (2.0f * DotProduct(n)); }
};

}

#endif
