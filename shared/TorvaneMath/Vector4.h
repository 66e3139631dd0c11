#ifndef TORVANEMATH_VECTOR4_H
#define TORVANEMATH_VECTOR4_H

#include <cstddef>

#include <TorvaneMath/MathExport.h>
#include <TorvaneMath/Vector3.h>

namespace TorvaneMath
{

/// A four-component single-precision vector (homogeneous points and plain
/// quadruples); x, y, z and t lie contiguous in memory.
class TORVANE_MATH_API CVector4
{
public:
    float x, y, z, t;

    /// The zero vector.
    CVector4() : x(0.0f), y(0.0f), z(0.0f), t(0.0f) {}
    /// The vector (fx, fy, fz, ft).
    CVector4(float fx, float fy, float fz, float ft) : x(fx), y(fy), z(fz), t(ft) {}
    /// Every component set to s.
    explicit CVector4(float s) : x(s), y(s), z(s), t(s) {}
    /// The components read from an array of four floats.
    explicit CVector4(const float v[4]) : x(v[0]), y(v[1]), z(v[2]), t(v[3]) {}
    /// The components read from an array of four integers.
    explicit CVector4(const int v[4])
        : x(static_cast<float>(v[0])), y(static_cast<float>(v[1])),
          z(static_cast<float>(v[2])), t(static_cast<float>(v[3])) {}
    /// The point v with t set to 1.
    explicit CVector4(const CVector3& v) : x(v.x), y(v.y), z(v.z), t(1.0f) {}

    /// Sets every component to s.
    CVector4& operator=(float s) { x = s; y = s; z = s; t = s; return *this; }
    /// Takes the point v, with t set to 1.
    CVector4& operator=(const CVector3& v) { x = v.x; y = v.y; z = v.z; t = 1.0f; return *this; }

    float GetX() const { return x; }
    float GetY() const { return y; }
    float GetZ() const { return z; }
    float GetT() const { return t; }
    void SetX(float f) { x = f; }
    void SetY(float f) { y = f; }
    void SetZ(float f) { z = f; }
    void SetT(float f) { t = f; }
    /// Sets all four components.
    void SetVector(float fx, float fy, float fz, float ft) { x = fx; y = fy; z = fz; t = ft; }

    /// Component i (0 to 3).
    float& operator[](size_t i) { return (&x)[i]; }
    /// Component i (0 to 3).
    float operator[](size_t i) const { return (&x)[i]; }
    /// The components as an array of four floats.
    float* Ptr() { return &x; }
    /// The components as an array of four floats.
    const float* Ptr() const { return &x; }

    bool operator==(const CVector4& v) const { return x == v.x && y == v.y && z == v.z && t == v.t; }
    bool operator!=(const CVector4& v) const { return x != v.x || y != v.y || z != v.z || t != v.t; }

    CVector4 operator+(const CVector4& v) const { return CVector4(x + v.x, y + v.y, z + v.z, t + v.t); }
    CVector4 operator-(const CVector4& v) const { return CVector4(x - v.x, y - v.y, z - v.z, t - v.t); }
    CVector4 operator*(const CVector4& v) const { return CVector4(x * v.x, y * v.y, z * v.z, t * v.t); }
    CVector4 operator/(const CVector4& v) const { return CVector4(x / v.x, y / v.y, z / v.z, t / v.t); }
    CVector4 operator*(float s) const { return CVector4(x * s, y * s, z * s, t * s); }
    /// Multiplies by the reciprocal of s; s is not checked for zero.
    CVector4 operator/(float s) const
    {
        const float inv = 1.0f / s;
        return CVector4(x * inv, y * inv, z * inv, t * inv);
    }
    const CVector4& operator+() const { return *this; }
    CVector4 operator-() const { return CVector4(-x, -y, -z, -t); }

    CVector4& operator+=(const CVector4& v) { x += v.x; y += v.y; z += v.z; t += v.t; return *this; }
    CVector4& operator-=(const CVector4& v) { x -= v.x; y -= v.y; z -= v.z; t -= v.t; return *this; }
    CVector4& operator*=(const CVector4& v) { x *= v.x; y *= v.y; z *= v.z; t *= v.t; return *this; }
    CVector4& operator/=(const CVector4& v) { x /= v.x; y /= v.y; z /= v.z; t /= v.t; return *this; }
    CVector4& operator+=(float s) { x += s; y += s; z += s; t += s; return *this; }
    CVector4& operator-=(float s) { x -= s; y -= s; z -= s; t -= s; return *this; }
    CVector4& operator*=(float s) { x *= s; y *= s; z *= s; t *= s; return *this; }
    CVector4& operator/=(float s)
    {
        const float inv = 1.0f / s;
        x *= inv; y *= inv; z *= inv; t *= inv;
        return *this;
    }

    /// Sum of the component products.
    float DotProduct(const CVector4& v) const { return x * v.x + y * v.y + z * v.z + t * v.t; }
};

}

#endif
