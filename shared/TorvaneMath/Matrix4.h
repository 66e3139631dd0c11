#ifndef TORVANEMATH_MATRIX4_H
#define TORVANEMATH_MATRIX4_H

#include <cstddef>

#include <TorvaneMath/MathExport.h>
#include <TorvaneMath/Matrix3.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>
#include <TorvaneMath/Vector4.h>

namespace TorvaneMath
{

/// A 4 x 4 single-precision transform stored row by row. It acts on column
/// vectors: the translation lies in the last column and an affine matrix has
/// (0, 0, 0, 1) as its last row.
class TORVANE_MATH_API CMatrix4
{
public:
    /// Leaves the elements unset; the caller fills them.
    CMatrix4() {}
    /// The matrix given row by row.
    CMatrix4(float m00, float m01, float m02, float m03,
             float m10, float m11, float m12, float m13,
             float m20, float m21, float m22, float m23,
             float m30, float m31, float m32, float m33)
    {
        m[0][0] = m00; m[0][1] = m01; m[0][2] = m02; m[0][3] = m03;
        m[1][0] = m10; m[1][1] = m11; m[1][2] = m12; m[1][3] = m13;
        m[2][0] = m20; m[2][1] = m21; m[2][2] = m22; m[2][3] = m23;
        m[3][0] = m30; m[3][1] = m31; m[3][2] = m32; m[3][3] = m33;
    }
    /// The identity with m as its upper-left 3 x 3.
    explicit CMatrix4(const CMatrix3& m3)
    {
        SetIdentity();
        *this = m3;
    }
    /// The identity with the rotation of q as its upper-left 3 x 3.
    explicit CMatrix4(const CQuaternion& q)
    {
        SetIdentity();
        CMatrix3 rotation;
        q.ToRotationMatrix(rotation);
        *this = rotation;
    }

    /// Overwrites the upper-left 3 x 3 only; the other seven elements stay.
    CMatrix4& operator=(const CMatrix3& m3)
    {
        for (size_t r = 0; r < 3; ++r)
            for (size_t c = 0; c < 3; ++c)
                m[r][c] = m3[r][c];
        return *this;
    }

    /// Row r as four floats.
    float* operator[](size_t r) { return m[r]; }
    /// Row r as four floats.
    const float* operator[](size_t r) const { return m[r]; }

    /// The product this x o.
    CMatrix4 Concatenate(const CMatrix4& o) const
    {
        CMatrix4 p;
        for (size_t r = 0; r < 4; ++r)
            for (size_t c = 0; c < 4; ++c)
                p.m[r][c] = m[r][0] * o.m[0][c] + m[r][1] * o.m[1][c] + m[r][2] * o.m[2][c] + m[r][3] * o.m[3][c];
        return p;
    }
    /// The product this x o.
    CMatrix4 operator*(const CMatrix4& o) const { return Concatenate(o); }
    /// The product this x v.
    CVector4 operator*(const CVector4& v) const
    {
        return CVector4(RowDot(0, v.x, v.y, v.z, v.t), RowDot(1, v.x, v.y, v.z, v.t),
                        RowDot(2, v.x, v.y, v.z, v.t), RowDot(3, v.x, v.y, v.z, v.t));
    }
    /// The point v transformed and divided by the resulting w; a zero w is not checked.
    CVector3 operator*(const CVector3& v) const
    {
        const float invW = 1.0f / RowDot(3, v.x, v.y, v.z, 1.0f);
        return CVector3(RowDot(0, v.x, v.y, v.z, 1.0f) * invW,
                        RowDot(1, v.x, v.y, v.z, 1.0f) * invW,
                        RowDot(2, v.x, v.y, v.z, 1.0f) * invW);
    }
    /// Every element times s.
    CMatrix4 operator*(float s) const
    {
        CMatrix4 p;
        for (size_t r = 0; r < 4; ++r)
            for (size_t c = 0; c < 4; ++c)
                p.m[r][c] = m[r][c] * s;
        return p;
    }
    /// Element sum.
    CMatrix4 operator+(const CMatrix4& o) const
    {
        CMatrix4 p;
        for (size_t r = 0; r < 4; ++r)
            for (size_t c = 0; c < 4; ++c)
                p.m[r][c] = m[r][c] + o.m[r][c];
        return p;
    }
    /// Element difference.
    CMatrix4 operator-(const CMatrix4& o) const
    {
        CMatrix4 p;
        for (size_t r = 0; r < 4; ++r)
            for (size_t c = 0; c < 4; ++c)
                p.m[r][c] = m[r][c] - o.m[r][c];
        return p;
    }
    /// Every element exactly equal.
    bool operator==(const CMatrix4& o) const
    {
        for (size_t r = 0; r < 4; ++r)
            for (size_t c = 0; c < 4; ++c)
                if (m[r][c] != o.m[r][c])
                    return false;
        return true;
    }
    /// Any element different.
    bool operator!=(const CMatrix4& o) const { return !(*this == o); }

    /// The transposed matrix; this one is unchanged.
    CMatrix4 Transpose() const
    {
        CMatrix4 t;
        for (size_t r = 0; r < 4; ++r)
            for (size_t c = 0; c < 4; ++c)
                t.m[r][c] = m[c][r];
        return t;
    }

    /// Writes the translation column only.
    void SetTrans(const CVector3& v) { m[0][3] = v.x; m[1][3] = v.y; m[2][3] = v.z; }
    /// The translation column.
    CVector3 GetTrans() const { return CVector3(m[0][3], m[1][3], m[2][3]); }
    /// Becomes the identity with translation v.
    void MakeTrans(const CVector3& v) { MakeTrans(v.x, v.y, v.z); }
    /// Becomes the identity with translation (x, y, z).
    void MakeTrans(float x, float y, float z)
    {
        SetIdentity();
        m[0][3] = x;
        m[1][3] = y;
        m[2][3] = z;
    }
    /// The identity with translation v.
    static CMatrix4 GetTrans(const CVector3& v) { return GetTrans(v.x, v.y, v.z); }
    /// The identity with translation (x, y, z).
    static CMatrix4 GetTrans(float x, float y, float z)
    {
        CMatrix4 t;
        t.MakeTrans(x, y, z);
        return t;
    }
    /// Writes the first three diagonal elements only.
    void SetScale(const CVector3& v) { m[0][0] = v.x; m[1][1] = v.y; m[2][2] = v.z; }
    /// The scale matrix of diagonal (v, 1).
    static CMatrix4 GetScale(const CVector3& v) { return GetScale(v.x, v.y, v.z); }
    /// The scale matrix of diagonal (x, y, z, 1).
    static CMatrix4 GetScale(float x, float y, float z)
    {
        return CMatrix4(x, 0.0f, 0.0f, 0.0f,
                        0.0f, y, 0.0f, 0.0f,
                        0.0f, 0.0f, z, 0.0f,
                        0.0f, 0.0f, 0.0f, 1.0f);
    }

    /// Copies the upper-left 3 x 3 into m3.
    void Extract3x3Matrix(CMatrix3& m3) const
    {
        for (size_t r = 0; r < 3; ++r)
            for (size_t c = 0; c < 3; ++c)
                m3[r][c] = m[r][c];
    }
    /// The rotation of the upper-left 3 x 3.
    CQuaternion ExtractCQuaternion() const
    {
        CMatrix3 m3;
        Extract3x3Matrix(m3);
        return CQuaternion(m3);
    }

    /// True when the last row is exactly (0, 0, 0, 1).
    bool IsAffine() const { return m[3][0] == 0.0f && m[3][1] == 0.0f && m[3][2] == 0.0f && m[3][3] == 1.0f; }
    /// The product this x o of two affine matrices; neither is checked.
    CMatrix4 ConcatenateAffine(const CMatrix4& o) const
    {
        CMatrix4 p;
        for (size_t r = 0; r < 3; ++r)
        {
            for (size_t c = 0; c < 4; ++c)
            {
                float sum = m[r][0] * o.m[0][c] + m[r][1] * o.m[1][c] + m[r][2] * o.m[2][c];
                if (c == 3)
                    sum += m[r][3];
                p.m[r][c] = sum;
            }
        }
        p.m[3][0] = 0.0f;
        p.m[3][1] = 0.0f;
        p.m[3][2] = 0.0f;
        p.m[3][3] = 1.0f;
        return p;
    }
    /// The point v under this affine transform.
    CVector3 TransformAffine(const CVector3& v) const
    {
        return CVector3(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3],
                        m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3],
                        m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3]);
    }
    /// v under this affine transform; its fourth component is kept.
    CVector4 TransformAffine(const CVector4& v) const
    {
        return CVector4(RowDot(0, v.x, v.y, v.z, v.t), RowDot(1, v.x, v.y, v.z, v.t),
                        RowDot(2, v.x, v.y, v.z, v.t), v.t);
    }

private:
    /// Becomes the identity.
    void SetIdentity()
    {
        for (size_t r = 0; r < 4; ++r)
            for (size_t c = 0; c < 4; ++c)
                m[r][c] = (r == c) ? 1.0f : 0.0f;
    }
    /// Row r times the column (x, y, z, w).
    float RowDot(size_t r, float x, float y, float z, float w) const
    {
        return m[r][0] * x + m[r][1] * y + m[r][2] * z + m[r][3] * w;
    }

    float m[4][4];
};

}

#endif
