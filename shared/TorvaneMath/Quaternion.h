#ifndef TORVANEMATH_QUATERNION_H
#define TORVANEMATH_QUATERNION_H

#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Constants.h>
#include <TorvaneMath/Math.h>
#include <TorvaneMath/MathExport.h>

namespace TorvaneMath
{

/// A rotation as a quaternion. The fields lie x, y, z, w in memory (w is the
/// scalar part), but the four-float constructor takes w first.
class TORVANE_MATH_API CQuaternion
{
public:
    float x, y, z, w;

    /// The identity rotation.
    CQuaternion() : x(0.0f), y(0.0f), z(0.0f), w(1.0f) {}
    /// The quaternion w + xi + yj + zk.
    CQuaternion(float fw, float fx, float fy, float fz) : x(fx), y(fy), z(fz), w(fw) {}
    /// The rotation of an orthonormal matrix.
    explicit CQuaternion(const CMatrix3& rotation) { FromRotationMatrix(rotation); }
    /// The rotation by angle about axis (a unit vector).
    CQuaternion(const CRadian& angle, const CVector3& axis) { FromAngleAxis(angle, axis); }
    /// The rotation by angle, in angle units, about axis (a unit vector).
    CQuaternion(float angle, const CVector3& axis) { FromAngleAxis(angle, axis); }
    /// The rotation whose local axes are the three given orthonormal vectors.
    CQuaternion(const CVector3& xAxis, const CVector3& yAxis, const CVector3& zAxis)
    {
        FromAxes(xAxis, yAxis, zAxis);
    }
    /// The rotation whose local axes are the three vectors of axes.
    explicit CQuaternion(const CVector3* axes) { FromAxes(axes); }

    /// Writes x, y, z, w to buffer.
    void CopyToBuffer(float* buffer) const { buffer[0] = x; buffer[1] = y; buffer[2] = z; buffer[3] = w; }
    /// Reads x, y, z, w from buffer.
    void CopyFromBuffer(const float* buffer) { x = buffer[0]; y = buffer[1]; z = buffer[2]; w = buffer[3]; }

    /// Sets the rotation from an orthonormal matrix.
    void FromRotationMatrix(const CMatrix3& rotation);
    /// The rotation as an orthonormal matrix.
    void ToRotationMatrix(CMatrix3& rotation) const;
    /// Sets the rotation by angle about axis (a unit vector).
    void FromAngleAxis(const CRadian& angle, const CVector3& axis);
    /// Sets the rotation by angle, in angle units, about axis (a unit vector).
    void FromAngleAxis(float angle, const CVector3& axis)
    {
        FromAngleAxis(CRadian(CMath::AngleUnitsToRadians(angle)), axis);
    }
    /// The rotation's angle (0 to two pi) and unit axis.
    void ToAngleAxis(CRadian& angle, CVector3& axis) const;
    /// The rotation's angle in angle units, and its unit axis.
    void ToAngleAxis(float& angle, CVector3& axis) const
    {
        CRadian radians;
        ToAngleAxis(radians, axis);
        angle = CMath::RadiansToAngleUnits(radians.valueRadians());
    }
    /// The rotation's angle in degrees, and its unit axis.
    void ToAngleAxis(CDegree& angle, CVector3& axis) const
    {
        CRadian radians;
        ToAngleAxis(radians, axis);
        angle = CDegree(radians.valueRadians() * RAD_TO_DEG);
    }
    /// Sets the rotation from three orthonormal local axes.
    void FromAxes(const CVector3& xAxis, const CVector3& yAxis, const CVector3& zAxis);
    /// Sets the rotation from an array of three orthonormal local axes.
    void FromAxes(const CVector3* axes);
    /// The local x axis: the unit x vector rotated by this quaternion.
    CVector3 xAxis() const;
    /// The local y axis: the unit y vector rotated by this quaternion.
    CVector3 yAxis() const;
    /// The local z axis: the unit z vector rotated by this quaternion.
    CVector3 zAxis() const;

    /// Scales to unit length; returns the former length.
    float Normalise();
    /// Length of the quaternion as a four-vector.
    float Norm() const;
    /// Four-component dot product.
    float Dot(const CQuaternion& q) const;
    /// The inverse; the zero quaternion for a zero quaternion.
    CQuaternion Inverse() const;
    /// The inverse of a unit quaternion (its conjugate).
    CQuaternion UnitInverse() const;
    /// The exponential.
    CQuaternion Exp() const;
    /// The logarithm of a unit quaternion.
    CQuaternion Log() const;
    /// Rotation about the y axis: the angle of the local z axis projected on the zx plane.
    CRadian GetYaw() const;
    /// Rotation about the x axis: the angle of the local y axis projected on the yz plane.
    CRadian GetPitch() const;
    /// Rotation about the z axis: the angle of the local x axis projected on the xy plane.
    CRadian GetRoll() const;
    /// True when the two rotations differ by at most tolerance.
    bool Equals(const CQuaternion& q, const CRadian& tolerance) const;

    /// Spherical interpolation from p (t = 0) to q (t = 1), along the
    /// shorter arc when shortestPath is set.
    static CQuaternion Slerp(float t, const CQuaternion& p, const CQuaternion& q, bool shortestPath);

    /// The rotation this after q (Hamilton product).
    CQuaternion operator*(const CQuaternion& q) const;
    /// v rotated by this unit quaternion.
    CVector3 operator*(const CVector3& v) const;
    /// Every component times s.
    CQuaternion operator*(float s) const;
    /// Component sum.
    CQuaternion operator+(const CQuaternion& q) const;
    /// Component difference.
    CQuaternion operator-(const CQuaternion& q) const;
    /// Becomes this * q.
    CQuaternion& operator*=(const CQuaternion& q);

    /// All four components exactly equal.
    bool operator==(const CQuaternion& q) const { return x == q.x && y == q.y && z == q.z && w == q.w; }
    /// Any component different.
    bool operator!=(const CQuaternion& q) const { return !(*this == q); }
};

}

#endif
