#include <TorvaneMath/Matrix3.h>

#include <cmath>
#include <limits>

namespace TorvaneMath
{

namespace
{

const CMatrix3 kIdentity(1.0f, 0.0f, 0.0f,
                         0.0f, 1.0f, 0.0f,
                         0.0f, 0.0f, 1.0f);

/// Golub-Kahan steps before the decomposition settles for what it has.
const unsigned int kSvdMaxIterations = 64;

/// Arc sine; arguments at or beyond -1 and 1 give minus and plus a right angle.
CRadian ASin(float f)
{
    if (-1.0f < f)
    {
        if (f < 1.0f)
            return CRadian(std::asin(f));
        return CRadian(HALF_PI);
    }
    return CRadian(-HALF_PI);
}

// ---------------------------------------------------------------------------
// Euler angles

enum Axis { AxisX, AxisY, AxisZ };

/// The rotation by angle about one coordinate axis.
CMatrix3 AxisRotation(Axis axis, const CRadian& angle)
{
    const float c = CMath::Cos(angle);
    const float s = CMath::Sin(angle);
    switch (axis)
    {
    case AxisX: return CMatrix3(1.0f, 0.0f, 0.0f, 0.0f, c, -s, 0.0f, s, c);
    case AxisY: return CMatrix3(c, 0.0f, s, 0.0f, 1.0f, 0.0f, -s, 0.0f, c);
    default:    return CMatrix3(c, -s, 0.0f, s, c, 0.0f, 0.0f, 0.0f, 1.0f);
    }
}

/// One matrix element, possibly negated.
struct Term
{
    int row, col;
    float sign;
    float Of(const CMatrix3& m) const { return sign * m[row][col]; }
};

/// Where the six decompositions read their angles: they differ only in the
/// elements they take.
struct EulerLayout
{
    Term sinMiddle;                ///< the sine of the middle angle
    Term firstSin, firstCos;       ///< the first angle, through atan2
    Term thirdSin, thirdCos;       ///< the third angle, through atan2
    Term lockSin, lockCos;         ///< first minus third (or plus) at gimbal lock
};

//                                  sinMiddle     first                     third                     gimbal lock
const EulerLayout kEulerXYZ = { {0, 2, 1.0f},  {1, 2, -1.0f}, {2, 2, 1.0f}, {0, 1, -1.0f}, {0, 0, 1.0f}, {1, 0, 1.0f}, {1, 1, 1.0f} };
const EulerLayout kEulerXZY = { {0, 1, -1.0f}, {2, 1, 1.0f},  {1, 1, 1.0f}, {0, 2, 1.0f},  {0, 0, 1.0f}, {2, 0, -1.0f}, {2, 2, 1.0f} };
const EulerLayout kEulerYXZ = { {1, 2, -1.0f}, {0, 2, 1.0f},  {2, 2, 1.0f}, {1, 0, 1.0f},  {1, 1, 1.0f}, {0, 1, -1.0f}, {0, 0, 1.0f} };
const EulerLayout kEulerYZX = { {1, 0, 1.0f},  {2, 0, -1.0f}, {0, 0, 1.0f}, {1, 2, -1.0f}, {1, 1, 1.0f}, {2, 1, 1.0f}, {2, 2, 1.0f} };
const EulerLayout kEulerZXY = { {2, 1, 1.0f},  {0, 1, -1.0f}, {1, 1, 1.0f}, {2, 0, -1.0f}, {2, 2, 1.0f}, {0, 2, 1.0f}, {0, 0, 1.0f} };
const EulerLayout kEulerZYX = { {2, 0, -1.0f}, {1, 0, 1.0f},  {0, 0, 1.0f}, {2, 1, 1.0f},  {2, 2, 1.0f}, {0, 1, -1.0f}, {0, 2, 1.0f} };

bool DecomposeEuler(const CMatrix3& m, const EulerLayout& layout, CRadian& first, CRadian& middle, CRadian& third)
{
    middle = ASin(layout.sinMiddle.Of(m));
    if (middle < CRadian(HALF_PI))
    {
        if (middle > CRadian(-HALF_PI))
        {
            first = CMath::ATan2(layout.firstSin.Of(m), layout.firstCos.Of(m));
            third = CMath::ATan2(layout.thirdSin.Of(m), layout.thirdCos.Of(m));
            return true;
        }
        // Gimbal lock at minus a right angle: only first + third is fixed,
        // so the third angle is taken as zero.
        const CRadian lock = CMath::ATan2(layout.lockSin.Of(m), layout.lockCos.Of(m));
        third = CRadian(0.0f);
        first = third - lock;
        return false;
    }
    // Gimbal lock at plus a right angle: only first - third is fixed.
    const CRadian lock = CMath::ATan2(layout.lockSin.Of(m), layout.lockCos.Of(m));
    third = CRadian(0.0f);
    first = lock - third;
    return false;
}

CMatrix3 ComposeEuler(Axis a, Axis b, Axis c, const CRadian& first, const CRadian& middle, const CRadian& third)
{
    return AxisRotation(a, first) * (AxisRotation(b, middle) * AxisRotation(c, third));
}

// ---------------------------------------------------------------------------
// Singular value decomposition (Golub-Kahan on a 3 x 3 bidiagonal form)

/// Householder reflections that make a upper bidiagonal; l and r collect them.
void Bidiagonalize(CMatrix3& a, CMatrix3& l, CMatrix3& r)
{
    float v[3], w[3];
    bool leftIsIdentity;

    // Map the first column to (*, 0, 0).
    float length = std::sqrt(a[0][0] * a[0][0] + a[1][0] * a[1][0] + a[2][0] * a[2][0]);
    if (length > 0.0f)
    {
        const float sign = a[0][0] > 0.0f ? 1.0f : -1.0f;
        const float t1 = a[0][0] + sign * length;
        const float invT1 = 1.0f / t1;
        v[1] = a[1][0] * invT1;
        v[2] = a[2][0] * invT1;

        const float t2 = -2.0f / (1.0f + v[1] * v[1] + v[2] * v[2]);
        w[0] = t2 * (a[0][0] + a[1][0] * v[1] + a[2][0] * v[2]);
        w[1] = t2 * (a[0][1] + a[1][1] * v[1] + a[2][1] * v[2]);
        w[2] = t2 * (a[0][2] + a[1][2] * v[1] + a[2][2] * v[2]);
        a[0][0] += w[0];
        a[0][1] += w[1];
        a[0][2] += w[2];
        a[1][1] += v[1] * w[1];
        a[1][2] += v[1] * w[2];
        a[2][1] += v[2] * w[1];
        a[2][2] += v[2] * w[2];

        l[0][0] = 1.0f + t2;
        l[0][1] = l[1][0] = t2 * v[1];
        l[0][2] = l[2][0] = t2 * v[2];
        l[1][1] = 1.0f + t2 * v[1] * v[1];
        l[1][2] = l[2][1] = t2 * v[1] * v[2];
        l[2][2] = 1.0f + t2 * v[2] * v[2];
        leftIsIdentity = false;
    }
    else
    {
        l = kIdentity;
        leftIsIdentity = true;
    }

    // Map the first row to (*, *, 0).
    length = std::sqrt(a[0][1] * a[0][1] + a[0][2] * a[0][2]);
    if (length > 0.0f)
    {
        const float sign = a[0][1] > 0.0f ? 1.0f : -1.0f;
        const float t1 = a[0][1] + sign * length;
        v[2] = a[0][2] / t1;

        const float t2 = -2.0f / (1.0f + v[2] * v[2]);
        w[0] = t2 * (a[0][1] + a[0][2] * v[2]);
        w[1] = t2 * (a[1][1] + a[1][2] * v[2]);
        w[2] = t2 * (a[2][1] + a[2][2] * v[2]);
        a[0][1] += w[0];
        a[1][1] += w[1];
        a[1][2] += w[1] * v[2];
        a[2][1] += w[2];
        a[2][2] += w[2] * v[2];

        r[0][0] = 1.0f;
        r[0][1] = r[1][0] = 0.0f;
        r[0][2] = r[2][0] = 0.0f;
        r[1][1] = 1.0f + t2;
        r[1][2] = r[2][1] = t2 * v[2];
        r[2][2] = 1.0f + t2 * v[2] * v[2];
    }
    else
    {
        r = kIdentity;
    }

    // Map the second column to (*, *, 0).
    length = std::sqrt(a[1][1] * a[1][1] + a[2][1] * a[2][1]);
    if (length > 0.0f)
    {
        const float sign = a[1][1] > 0.0f ? 1.0f : -1.0f;
        const float t1 = a[1][1] + sign * length;
        v[2] = a[2][1] / t1;

        const float t2 = -2.0f / (1.0f + v[2] * v[2]);
        w[1] = t2 * (a[1][1] + a[2][1] * v[2]);
        w[2] = t2 * (a[1][2] + a[2][2] * v[2]);
        a[1][1] += w[1];
        a[1][2] += w[2];
        a[2][2] += v[2] * w[2];

        const float ea = 1.0f + t2;
        const float eb = t2 * v[2];
        const float ec = 1.0f + eb * v[2];

        if (leftIsIdentity)
        {
            l[0][0] = 1.0f;
            l[0][1] = l[1][0] = 0.0f;
            l[0][2] = l[2][0] = 0.0f;
            l[1][1] = ea;
            l[1][2] = l[2][1] = eb;
            l[2][2] = ec;
        }
        else
        {
            for (int row = 0; row < 3; ++row)
            {
                const float t0 = l[row][1];
                const float tt = l[row][2];
                l[row][1] = ea * t0 + eb * tt;
                l[row][2] = eb * t0 + ec * tt;
            }
        }
    }
}

/// Plane rotation (cosine and sine) that zeroes z against y.
void Givens(float y, float z, float& c, float& s)
{
    const float invLength = 1.0f / std::sqrt(y * y + z * z);
    s = z * invLength;
    c = -y * invLength;
}

/// Rotates rows i and j of m by (c, s).
void RotateRows(CMatrix3& m, int i, int j, float c, float s)
{
    for (int k = 0; k < 3; ++k)
    {
        const float ti = m[i][k];
        const float tj = m[j][k];
        m[i][k] = c * ti - s * tj;
        m[j][k] = s * ti + c * tj;
    }
}

/// Rotates columns i and j of m by (c, s).
void RotateColumns(CMatrix3& m, int i, int j, float c, float s)
{
    for (int k = 0; k < 3; ++k)
    {
        const float ti = m[k][i];
        const float tj = m[k][j];
        m[k][i] = c * ti - s * tj;
        m[k][j] = s * ti + c * tj;
    }
}

/// One implicit-shift QR step on the bidiagonal a.
void GolubKahanStep(CMatrix3& a, CMatrix3& l, CMatrix3& r)
{
    const float t11 = a[0][1] * a[0][1] + a[1][1] * a[1][1];
    const float t22 = a[1][2] * a[1][2] + a[2][2] * a[2][2];
    const float t12 = a[1][1] * a[1][2];
    const float trace = t11 + t22;
    const float diff = t11 - t22;
    const float discr = std::sqrt(diff * diff + 4.0f * t12 * t12);
    const float root1 = 0.5f * (trace + discr);
    const float root2 = 0.5f * (trace - discr);

    float c, s, t0, t1;

    // Adjust right.
    const float shift = std::fabs(root1 - t22) <= std::fabs(root2 - t22) ? root1 : root2;
    Givens(a[0][0] - shift, a[0][1], c, s);
    t0 = a[0][0];
    t1 = a[0][1];
    a[0][0] = c * t0 - s * t1;
    a[0][1] = s * t0 + c * t1;
    a[1][0] = -s * a[1][1];
    a[1][1] *= c;
    RotateRows(r, 0, 1, c, s);

    // Adjust left.
    Givens(a[0][0], a[1][0], c, s);
    a[0][0] = c * a[0][0] - s * a[1][0];
    t0 = a[0][1];
    t1 = a[1][1];
    a[0][1] = c * t0 - s * t1;
    a[1][1] = s * t0 + c * t1;
    a[0][2] = -s * a[1][2];
    a[1][2] *= c;
    RotateColumns(l, 0, 1, c, s);

    // Adjust right.
    Givens(a[0][1], a[0][2], c, s);
    a[0][1] = c * a[0][1] - s * a[0][2];
    t0 = a[1][1];
    t1 = a[1][2];
    a[1][1] = c * t0 - s * t1;
    a[1][2] = s * t0 + c * t1;
    a[2][1] = -s * a[2][2];
    a[2][2] *= c;
    RotateRows(r, 1, 2, c, s);

    // Adjust left.
    Givens(a[1][1], a[2][1], c, s);
    a[1][1] = c * a[1][1] - s * a[2][1];
    t0 = a[1][2];
    t1 = a[2][2];
    a[1][2] = c * t0 - s * t1;
    a[2][2] = s * t0 + c * t1;
    RotateColumns(l, 1, 2, c, s);
}

/// Closed-form factorisation of the 2 x 2 block of a at (i, i) once the
/// other off-diagonal element has vanished; rotates the matching columns of
/// l and rows of r, and returns the block's two singular values.
void FactorBlock(const CMatrix3& a, int i, CMatrix3& l, CMatrix3& r, float& s0, float& s1)
{
    const int j = i + 1;
    const float tmp = (a[i][i] * a[i][i] - a[j][j] * a[j][j] + a[i][j] * a[i][j]) / (a[i][j] * a[j][j]);
    const float tan0 = 0.5f * (tmp + std::sqrt(tmp * tmp + 4.0f));
    const float cos0 = 1.0f / std::sqrt(1.0f + tan0 * tan0);
    const float sin0 = tan0 * cos0;
    RotateColumns(l, i, j, cos0, sin0);

    const float tan1 = (a[i][j] - a[j][j] * tan0) / a[i][i];
    const float cos1 = 1.0f / std::sqrt(1.0f + tan1 * tan1);
    const float sin1 = -tan1 * cos1;
    RotateRows(r, i, j, cos1, sin1);

    s0 = cos0 * cos1 * a[i][i] - sin1 * (cos0 * a[i][j] - sin0 * a[j][j]);
    s1 = sin0 * sin1 * a[i][i] + cos1 * (sin0 * a[i][j] + cos0 * a[j][j]);
}

/// Largest root of x^3 + c2 x^2 + c1 x + c0, whose three roots are real and
/// positive (the characteristic polynomial of a scaled A^T A).
float MaxCubicRoot(const float coeff[3])
{
    const float oneThird = 1.0f / 3.0f;
    const float epsilon = 1e-06f;
    const float discr = coeff[2] * coeff[2] - 3.0f * coeff[1];
    if (discr <= epsilon)
        return -oneThird * coeff[2];   // triple root: uniform scale

    // An upper bound on the roots to start Newton's method from.
    float x = 1.0f;
    float poly = coeff[0] + x * (coeff[1] + x * (coeff[2] + x));
    if (poly < 0.0f)
    {
        x = std::fabs(coeff[0]);
        float tmp = 1.0f + std::fabs(coeff[1]);
        if (tmp > x)
            x = tmp;
        tmp = 1.0f + std::fabs(coeff[2]);
        if (tmp > x)
            x = tmp;
    }

    const float twoC2 = 2.0f * coeff[2];
    for (int i = 0; i < 16; ++i)
    {
        poly = coeff[0] + x * (coeff[1] + x * (coeff[2] + x));
        if (std::fabs(poly) <= epsilon)
            return x;
        const float deriv = coeff[1] + x * (twoC2 + 3.0f * x);
        x -= poly / deriv;
    }
    return x;
}

}

// ---------------------------------------------------------------------------
// Columns, arithmetic

CVector3 CMatrix3::GetColumn(size_t c) const
{
    return CVector3(m[0][c], m[1][c], m[2][c]);
}

void CMatrix3::SetColumn(size_t c, const CVector3& v)
{
    m[0][c] = v.x;
    m[1][c] = v.y;
    m[2][c] = v.z;
}

void CMatrix3::FromAxes(const CVector3& xAxis, const CVector3& yAxis, const CVector3& zAxis)
{
    SetColumn(0, xAxis);
    SetColumn(1, yAxis);
    SetColumn(2, zAxis);
}

bool CMatrix3::operator==(const CMatrix3& o) const
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (m[r][c] != o.m[r][c])
                return false;
    return true;
}

CMatrix3 CMatrix3::operator*(const CMatrix3& o) const
{
    CMatrix3 p;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p.m[r][c] = m[r][0] * o.m[0][c] + m[r][1] * o.m[1][c] + m[r][2] * o.m[2][c];
    return p;
}

CMatrix3 CMatrix3::operator+(const CMatrix3& o) const
{
    CMatrix3 p;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p.m[r][c] = m[r][c] + o.m[r][c];
    return p;
}

CMatrix3 CMatrix3::operator-(const CMatrix3& o) const
{
    CMatrix3 p;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            p.m[r][c] = m[r][c] - o.m[r][c];
    return p;
}

CMatrix3 CMatrix3::Transpose() const
{
    CMatrix3 t;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            t.m[r][c] = m[c][r];
    return t;
}

float CMatrix3::Determinant() const
{
    const float cofactor00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const float cofactor10 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const float cofactor20 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    return m[0][0] * cofactor00 + m[0][1] * cofactor10 + m[0][2] * cofactor20;
}

// ---------------------------------------------------------------------------
// Decompositions

void CMatrix3::Orthonormalize()
{
    // Gram-Schmidt on the columns: q0 = m0 / |m0|,
    // q1 = m1 - (q0.m1) q0 normalised, q2 = m2 - (q0.m2) q0 - (q1.m2) q1 normalised.
    CVector3 q0 = GetColumn(0);
    q0.Normalise();

    const CVector3 m1 = GetColumn(1);
    CVector3 q1 = m1 - q0 * q0.DotProduct(m1);
    q1.Normalise();

    const CVector3 m2 = GetColumn(2);
    CVector3 q2 = m2 - q0 * q0.DotProduct(m2) - q1 * q1.DotProduct(m2);
    q2.Normalise();

    FromAxes(q0, q1, q2);
}

void CMatrix3::QDUDecomposition(CMatrix3& q, CVector3& d, CVector3& u) const
{
    // Gram-Schmidt on the columns gives the orthogonal q; a zero column keeps
    // its zero length rather than dividing by it.
    const auto invLength = [](float squared) {
        return std::fabs(squared) <= 1.1920929e-07f ? squared : 1.0f / std::sqrt(squared);
    };

    float inv = invLength(m[0][0] * m[0][0] + m[1][0] * m[1][0] + m[2][0] * m[2][0]);
    q[0][0] = m[0][0] * inv;
    q[1][0] = m[1][0] * inv;
    q[2][0] = m[2][0] * inv;

    float dot = q[0][0] * m[0][1] + q[1][0] * m[1][1] + q[2][0] * m[2][1];
    q[0][1] = m[0][1] - dot * q[0][0];
    q[1][1] = m[1][1] - dot * q[1][0];
    q[2][1] = m[2][1] - dot * q[2][0];
    inv = invLength(q[0][1] * q[0][1] + q[1][1] * q[1][1] + q[2][1] * q[2][1]);
    q[0][1] *= inv;
    q[1][1] *= inv;
    q[2][1] *= inv;

    dot = q[0][0] * m[0][2] + q[1][0] * m[1][2] + q[2][0] * m[2][2];
    q[0][2] = m[0][2] - dot * q[0][0];
    q[1][2] = m[1][2] - dot * q[1][0];
    q[2][2] = m[2][2] - dot * q[2][0];
    dot = q[0][1] * m[0][2] + q[1][1] * m[1][2] + q[2][1] * m[2][2];
    q[0][2] -= dot * q[0][1];
    q[1][2] -= dot * q[1][1];
    q[2][2] -= dot * q[2][1];
    inv = invLength(q[0][2] * q[0][2] + q[1][2] * q[1][2] + q[2][2] * q[2][2]);
    q[0][2] *= inv;
    q[1][2] *= inv;
    q[2][2] *= inv;

    // No reflections: q keeps determinant 1.
    const float det = q[0][0] * q[1][1] * q[2][2] + q[0][1] * q[1][2] * q[2][0] +
                      q[0][2] * q[1][0] * q[2][1] - q[0][2] * q[1][1] * q[2][0] -
                      q[0][1] * q[1][0] * q[2][2] - q[0][0] * q[1][2] * q[2][1];
    if (det < 0.0f)
    {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                q[r][c] = -q[r][c];
    }

    // The upper triangular "right" matrix q^T m.
    CMatrix3 right;
    right[0][0] = q[0][0] * m[0][0] + q[1][0] * m[1][0] + q[2][0] * m[2][0];
    right[0][1] = q[0][0] * m[0][1] + q[1][0] * m[1][1] + q[2][0] * m[2][1];
    right[1][1] = q[0][1] * m[0][1] + q[1][1] * m[1][1] + q[2][1] * m[2][1];
    right[0][2] = q[0][0] * m[0][2] + q[1][0] * m[1][2] + q[2][0] * m[2][2];
    right[1][2] = q[0][1] * m[0][2] + q[1][1] * m[1][2] + q[2][1] * m[2][2];
    right[2][2] = q[0][2] * m[0][2] + q[1][2] * m[1][2] + q[2][2] * m[2][2];

    d[0] = right[0][0];
    d[1] = right[1][1];
    d[2] = right[2][2];

    const float invD0 = 1.0f / d[0];
    u[0] = right[0][1] * invD0;
    u[1] = right[0][2] * invD0;
    u[2] = right[1][2] / d[1];
}

void CMatrix3::SingularValueDecomposition(CMatrix3& l, CVector3& s, CMatrix3& r) const
{
    CMatrix3 a = *this;
    Bidiagonalize(a, l, r);

    // An off-diagonal element counts as zero below a few float epsilons of
    // the bidiagonal's size.
    const float norm = std::sqrt(a[0][0] * a[0][0] + a[0][1] * a[0][1] + a[1][1] * a[1][1] +
                                 a[1][2] * a[1][2] + a[2][2] * a[2][2]);
    const float threshold = 8.0f * std::numeric_limits<float>::epsilon() * norm;

    for (unsigned int i = 0;; ++i)
    {
        if (i == kSvdMaxIterations)
        {
            // Out of steps: drop the smaller off-diagonal element so that
            // one of the splits below ends the loop.
            if (std::fabs(a[0][1]) <= std::fabs(a[1][2]))
                a[0][1] = 0.0f;
            else
                a[1][2] = 0.0f;
        }

        const bool upperSplit = std::fabs(a[0][1]) <= threshold;
        const bool lowerSplit = std::fabs(a[1][2]) <= threshold;
        if (upperSplit && lowerSplit)
        {
            s[0] = a[0][0];
            s[1] = a[1][1];
            s[2] = a[2][2];
            break;
        }
        if (upperSplit)
        {
            s[0] = a[0][0];
            FactorBlock(a, 1, l, r, s[1], s[2]);
            break;
        }
        if (lowerSplit)
        {
            FactorBlock(a, 0, l, r, s[0], s[1]);
            s[2] = a[2][2];
            break;
        }
        GolubKahanStep(a, l, r);
    }

    // Make the singular values non-negative, flipping the matching rows of r.
    for (int row = 0; row < 3; ++row)
    {
        if (s[row] < 0.0f)
        {
            s[row] = -s[row];
            for (int col = 0; col < 3; ++col)
                r[row][col] = -r[row][col];
        }
    }
}

void CMatrix3::SingularValueComposition(const CMatrix3& l, const CVector3& s, const CMatrix3& r)
{
    CMatrix3 scaled;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            scaled.m[row][col] = s[row] * r.m[row][col];

    for (int row = 0; row < 3; ++row)
    {
        for (int col = 0; col < 3; ++col)
        {
            m[row][col] = 0.0f;
            for (int mid = 0; mid < 3; ++mid)
                m[row][col] += l.m[row][mid] * scaled.m[mid][col];
        }
    }
}

float CMatrix3::SpectralNorm() const
{
    // The square root of the largest eigenvalue of m^T m, found as the
    // largest root of its characteristic polynomial after scaling by the
    // largest entry.
    CMatrix3 p;
    float pMax = 0.0f;
    for (int row = 0; row < 3; ++row)
    {
        for (int col = 0; col < 3; ++col)
        {
            p.m[row][col] = 0.0f;
            for (int mid = 0; mid < 3; ++mid)
                p.m[row][col] += m[mid][row] * m[mid][col];
            if (p.m[row][col] > pMax)
                pMax = p.m[row][col];
        }
    }

    const float invPMax = 1.0f / pMax;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.m[row][col] *= invPMax;

    float coeff[3];
    coeff[0] = -(p.m[0][0] * (p.m[1][1] * p.m[2][2] - p.m[1][2] * p.m[2][1]) +
                 p.m[0][1] * (p.m[2][0] * p.m[1][2] - p.m[1][0] * p.m[2][2]) +
                 p.m[0][2] * (p.m[1][0] * p.m[2][1] - p.m[2][0] * p.m[1][1]));
    coeff[1] = p.m[0][0] * p.m[1][1] - p.m[0][1] * p.m[1][0] +
               p.m[0][0] * p.m[2][2] - p.m[0][2] * p.m[2][0] +
               p.m[1][1] * p.m[2][2] - p.m[1][2] * p.m[2][1];
    coeff[2] = -(p.m[0][0] + p.m[1][1] + p.m[2][2]);

    return std::sqrt(pMax * MaxCubicRoot(coeff));
}

// ---------------------------------------------------------------------------
// Axis and angle

void CMatrix3::ToAxisAngle(CVector3& axis, CRadian& angle) const
{
    // For a rotation by A about unit axis U, trace = 1 + 2 cos(A) and the
    // skew-symmetric part is sin(A) times the cross-product matrix of U.
    const float trace = m[0][0] + m[1][1] + m[2][2];
    angle = CMath::ACos(0.5f * (trace - 1.0f));

    if (angle <= CRadian(0.0f))
    {
        // The identity: any axis will do.
        axis = CVector3(1.0f, 0.0f, 0.0f);
        return;
    }
    if (angle < CRadian(PI))
    {
        axis.x = m[2][1] - m[1][2];
        axis.y = m[0][2] - m[2][0];
        axis.z = m[1][0] - m[0][1];
        axis.Normalise();
        return;
    }

    // A half turn: the skew part vanishes, so read the axis from the
    // symmetric part, starting from its largest diagonal element.
    float halfInverse;
    if (m[0][0] >= m[1][1] && m[0][0] >= m[2][2])
    {
        axis.x = 0.5f * std::sqrt(m[0][0] - m[1][1] - m[2][2] + 1.0f);
        halfInverse = 0.5f / axis.x;
        axis.y = halfInverse * m[0][1];
        axis.z = halfInverse * m[0][2];
    }
    else if (m[0][0] < m[1][1] && m[1][1] >= m[2][2])
    {
        axis.y = 0.5f * std::sqrt(m[1][1] - m[0][0] - m[2][2] + 1.0f);
        halfInverse = 0.5f / axis.y;
        axis.x = halfInverse * m[0][1];
        axis.z = halfInverse * m[1][2];
    }
    else
    {
        axis.z = 0.5f * std::sqrt(m[2][2] - m[0][0] - m[1][1] + 1.0f);
        halfInverse = 0.5f / axis.z;
        axis.x = halfInverse * m[0][2];
        axis.y = halfInverse * m[1][2];
    }
}

void CMatrix3::FromAxisAngle(const CVector3& axis, const CRadian& angle)
{
    const float c = CMath::Cos(angle);
    const float s = CMath::Sin(angle);
    const float oneMinusCos = 1.0f - c;
    const float x2 = axis.x * axis.x;
    const float y2 = axis.y * axis.y;
    const float z2 = axis.z * axis.z;
    const float xym = axis.x * axis.y * oneMinusCos;
    const float xzm = axis.x * axis.z * oneMinusCos;
    const float yzm = axis.y * axis.z * oneMinusCos;
    const float xSin = axis.x * s;
    const float ySin = axis.y * s;
    const float zSin = axis.z * s;

    m[0][0] = x2 * oneMinusCos + c;
    m[0][1] = xym - zSin;
    m[0][2] = xzm + ySin;
    m[1][0] = xym + zSin;
    m[1][1] = y2 * oneMinusCos + c;
    m[1][2] = yzm - xSin;
    m[2][0] = xzm - ySin;
    m[2][1] = yzm + xSin;
    m[2][2] = z2 * oneMinusCos + c;
}

// ---------------------------------------------------------------------------
// Euler angles

void CMatrix3::FromEulerAnglesXYZ(const CRadian& a, const CRadian& b, const CRadian& c) { *this = ComposeEuler(AxisX, AxisY, AxisZ, a, b, c); }
void CMatrix3::FromEulerAnglesXZY(const CRadian& a, const CRadian& b, const CRadian& c) { *this = ComposeEuler(AxisX, AxisZ, AxisY, a, b, c); }
void CMatrix3::FromEulerAnglesYXZ(const CRadian& a, const CRadian& b, const CRadian& c) { *this = ComposeEuler(AxisY, AxisX, AxisZ, a, b, c); }
void CMatrix3::FromEulerAnglesYZX(const CRadian& a, const CRadian& b, const CRadian& c) { *this = ComposeEuler(AxisY, AxisZ, AxisX, a, b, c); }
void CMatrix3::FromEulerAnglesZXY(const CRadian& a, const CRadian& b, const CRadian& c) { *this = ComposeEuler(AxisZ, AxisX, AxisY, a, b, c); }
void CMatrix3::FromEulerAnglesZYX(const CRadian& a, const CRadian& b, const CRadian& c) { *this = ComposeEuler(AxisZ, AxisY, AxisX, a, b, c); }

bool CMatrix3::ToEulerAnglesXYZ(CRadian& a, CRadian& b, CRadian& c) const { return DecomposeEuler(*this, kEulerXYZ, a, b, c); }
bool CMatrix3::ToEulerAnglesXZY(CRadian& a, CRadian& b, CRadian& c) const { return DecomposeEuler(*this, kEulerXZY, a, b, c); }
bool CMatrix3::ToEulerAnglesYXZ(CRadian& a, CRadian& b, CRadian& c) const { return DecomposeEuler(*this, kEulerYXZ, a, b, c); }
bool CMatrix3::ToEulerAnglesYZX(CRadian& a, CRadian& b, CRadian& c) const { return DecomposeEuler(*this, kEulerYZX, a, b, c); }
bool CMatrix3::ToEulerAnglesZXY(CRadian& a, CRadian& b, CRadian& c) const { return DecomposeEuler(*this, kEulerZXY, a, b, c); }
bool CMatrix3::ToEulerAnglesZYX(CRadian& a, CRadian& b, CRadian& c) const { return DecomposeEuler(*this, kEulerZYX, a, b, c); }

}
