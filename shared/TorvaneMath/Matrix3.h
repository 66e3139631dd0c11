#ifndef TORVANEMATH_MATRIX3_H
#define TORVANEMATH_MATRIX3_H

#include <cstddef>

#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Constants.h>
#include <TorvaneMath/MathExport.h>
#include <TorvaneMath/Vector3.h>

namespace TorvaneMath
{

/// A 3 x 3 single-precision matrix stored row by row; it acts on column
/// vectors, so rotations compose right to left.
class TORVANE_MATH_API CMatrix3
{
public:
    /// Leaves the elements unset; the caller fills them.
    CMatrix3() {}
    /// The matrix given row by row.
    CMatrix3(float m00, float m01, float m02,
             float m10, float m11, float m12,
             float m20, float m21, float m22)
    {
        m[0][0] = m00; m[0][1] = m01; m[0][2] = m02;
        m[1][0] = m10; m[1][1] = m11; m[1][2] = m12;
        m[2][0] = m20; m[2][1] = m21; m[2][2] = m22;
    }

    /// Row r as three floats.
    float* operator[](size_t r) { return m[r]; }
    /// Row r as three floats.
    const float* operator[](size_t r) const { return m[r]; }

    /// Column c as a vector.
    CVector3 GetColumn(size_t c) const;
    /// Sets column c.
    void SetColumn(size_t c, const CVector3& v);
    /// Sets the three columns to the given axes.
    void FromAxes(const CVector3& xAxis, const CVector3& yAxis, const CVector3& zAxis);

    /// Every element exactly equal.
    bool operator==(const CMatrix3& o) const;
    /// Any element different.
    bool operator!=(const CMatrix3& o) const { return !(*this == o); }
    /// The product this x o.
    CMatrix3 operator*(const CMatrix3& o) const;
    /// Element sum.
    CMatrix3 operator+(const CMatrix3& o) const;
    /// Element difference.
    CMatrix3 operator-(const CMatrix3& o) const;

    /// The transposed matrix.
    CMatrix3 Transpose() const;
    /// The determinant.
    float Determinant() const;
    /// Makes the columns orthonormal (Gram-Schmidt, column 0 first).
    void Orthonormalize();
    /// Splits into orthogonal q, scales d and shears u (u01, u02, u12).
    void QDUDecomposition(CMatrix3& q, CVector3& d, CVector3& u) const;
    /// Splits into l x diag(s) x r with l and r orthogonal and s non-negative.
    void SingularValueDecomposition(CMatrix3& l, CVector3& s, CMatrix3& r) const;
    /// Becomes l x diag(s) x r.
    void SingularValueComposition(const CMatrix3& l, const CVector3& s, const CMatrix3& r);
    /// The largest singular value.
    float SpectralNorm() const;

    /// Sets the rotation by angle about axis (a unit vector).
    void FromAxisAngle(const CVector3& axis, const CRadian& angle);
    /// Sets the rotation by angle radians about axis (a unit vector).
    void FromAxisAngle(const CVector3& axis, float angle) { FromAxisAngle(axis, CRadian(angle)); }
    /// The rotation's unit axis and angle (0 to pi); the matrix must be orthonormal.
    void ToAxisAngle(CVector3& axis, CRadian& angle) const;
    /// The rotation's unit axis and angle in radians.
    void ToAxisAngle(CVector3& axis, float& angle) const
    {
        CRadian radians;
        ToAxisAngle(axis, radians);
        angle = radians.valueRadians();
    }
    /// The rotation's unit axis and angle in degrees.
    void ToAxisAngle(CVector3& axis, CDegree& angle) const
    {
        CRadian radians;
        ToAxisAngle(axis, radians);
        angle = CDegree(radians.valueRadians() * RAD_TO_DEG);
    }

    // Euler angles. FromEulerAnglesABC rotates by the first angle about A,
    // the second about B and the third about C: the matrix is A x B x C.
    // ToEulerAnglesABC recovers them and returns false where they are not
    // unique (the middle angle at plus or minus a right angle).

    void FromEulerAnglesXYZ(const CRadian& a, const CRadian& b, const CRadian& c);
    void FromEulerAnglesXZY(const CRadian& a, const CRadian& b, const CRadian& c);
    void FromEulerAnglesYXZ(const CRadian& a, const CRadian& b, const CRadian& c);
    void FromEulerAnglesYZX(const CRadian& a, const CRadian& b, const CRadian& c);
    void FromEulerAnglesZXY(const CRadian& a, const CRadian& b, const CRadian& c);
    void FromEulerAnglesZYX(const CRadian& a, const CRadian& b, const CRadian& c);
    bool ToEulerAnglesXYZ(CRadian& a, CRadian& b, CRadian& c) const;
    bool ToEulerAnglesXZY(CRadian& a, CRadian& b, CRadian& c) const;
    bool ToEulerAnglesYXZ(CRadian& a, CRadian& b, CRadian& c) const;
    bool ToEulerAnglesYZX(CRadian& a, CRadian& b, CRadian& c) const;
    bool ToEulerAnglesZXY(CRadian& a, CRadian& b, CRadian& c) const;
    bool ToEulerAnglesZYX(CRadian& a, CRadian& b, CRadian& c) const;

    // The same with the angles as plain floats in radians.

    void FromEulerAnglesXYZ(float a, float b, float c) { FromEulerAnglesXYZ(CRadian(a), CRadian(b), CRadian(c)); }
    void FromEulerAnglesXZY(float a, float b, float c) { FromEulerAnglesXZY(CRadian(a), CRadian(b), CRadian(c)); }
    void FromEulerAnglesYXZ(float a, float b, float c) { FromEulerAnglesYXZ(CRadian(a), CRadian(b), CRadian(c)); }
    void FromEulerAnglesYZX(float a, float b, float c) { FromEulerAnglesYZX(CRadian(a), CRadian(b), CRadian(c)); }
    void FromEulerAnglesZXY(float a, float b, float c) { FromEulerAnglesZXY(CRadian(a), CRadian(b), CRadian(c)); }
    void FromEulerAnglesZYX(float a, float b, float c) { FromEulerAnglesZYX(CRadian(a), CRadian(b), CRadian(c)); }
    bool ToEulerAnglesXYZ(float& a, float& b, float& c) const { return ToEulerFloats(&CMatrix3::ToEulerAnglesXYZ, a, b, c); }
    bool ToEulerAnglesXZY(float& a, float& b, float& c) const { return ToEulerFloats(&CMatrix3::ToEulerAnglesXZY, a, b, c); }
    bool ToEulerAnglesYXZ(float& a, float& b, float& c) const { return ToEulerFloats(&CMatrix3::ToEulerAnglesYXZ, a, b, c); }
    bool ToEulerAnglesYZX(float& a, float& b, float& c) const { return ToEulerFloats(&CMatrix3::ToEulerAnglesYZX, a, b, c); }
    bool ToEulerAnglesZXY(float& a, float& b, float& c) const { return ToEulerFloats(&CMatrix3::ToEulerAnglesZXY, a, b, c); }
    bool ToEulerAnglesZYX(float& a, float& b, float& c) const { return ToEulerFloats(&CMatrix3::ToEulerAnglesZYX, a, b, c); }

private:
    typedef bool (CMatrix3::*EulerDecomposition)(CRadian&, CRadian&, CRadian&) const;

    /// Runs one radian decomposition and hands its angles out as floats.
    bool ToEulerFloats(EulerDecomposition decompose, float& a, float& b, float& c) const
    {
        CRadian ra(0.0f), rb(0.0f), rc(0.0f);
        const bool unique = (this->*decompose)(ra, rb, rc);
        a = ra.valueRadians();
        b = rb.valueRadians();
        c = rc.valueRadians();
        return unique;
    }

    float m[3][3];
};

}

#endif
