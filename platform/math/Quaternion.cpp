#include <TorvaneMath/Quaternion.h>

#include <TorvaneMath/Matrix3.h>
#include <TorvaneMath/Vector3.h>

#include <cmath>

namespace TorvaneMath
{

namespace
{
/// Below this the sine of an angle counts as zero, and two quaternions whose
/// dot product is this close to one are interpolated linearly.
const float kEpsilon = 1e-03f;
}

void CQuaternion::FromRotationMatrix(const CMatrix3& rot)
{
    // Shoemake's method: start from the largest of w, x, y, z so that the
    // square root and the division stay well away from zero.
    const float trace = rot[0][0] + rot[1][1] + rot[2][2];
    if (trace > 0.0f)
    {
        float root = std::sqrt(trace + 1.0f);   // 2w
        w = 0.5f * root;
        root = 0.5f / root;                     // 1 / (4w)
        x = (rot[2][1] - rot[1][2]) * root;
        y = (rot[0][2] - rot[2][0]) * root;
        z = (rot[1][0] - rot[0][1]) * root;
        return;
    }

    static const int next[3] = { 1, 2, 0 };
    int i = 0;
    if (rot[1][1] > rot[0][0])
        i = 1;
    if (rot[2][2] > rot[i][i])
        i = 2;
    const int j = next[i];
    const int k = next[j];

    float root = std::sqrt(rot[i][i] - rot[j][j] - rot[k][k] + 1.0f);
    float* const xyz[3] = { &x, &y, &z };
    *xyz[i] = 0.5f * root;
    root = 0.5f / root;
    w = (rot[k][j] - rot[j][k]) * root;
    *xyz[j] = (rot[j][i] + rot[i][j]) * root;
    *xyz[k] = (rot[k][i] + rot[i][k]) * root;
}

void CQuaternion::ToRotationMatrix(CMatrix3& rot) const
{
    const float tx = x + x;
    const float ty = y + y;
    const float tz = z + z;
    const float twx = tx * w;
    const float twy = ty * w;
    const float twz = tz * w;
    const float txx = tx * x;
    const float txy = ty * x;
    const float txz = tz * x;
    const float tyy = ty * y;
    const float tyz = tz * y;
    const float tzz = tz * z;

    rot[0][0] = 1.0f - (tyy + tzz);
    rot[0][1] = txy - twz;
    rot[0][2] = txz + twy;
    rot[1][0] = txy + twz;
    rot[1][1] = 1.0f - (txx + tzz);
    rot[1][2] = tyz - twx;
    rot[2][0] = txz - twy;
    rot[2][1] = tyz + twx;
    rot[2][2] = 1.0f - (txx + tyy);
}

void CQuaternion::FromAngleAxis(const CRadian& angle, const CVector3& axis)
{
    // q = cos(A/2) + sin(A/2) (x i + y j + z k)
    const CRadian half(0.5f * angle.valueRadians());
    const float s = CMath::Sin(half);
    w = CMath::Cos(half);
    x = s * axis.x;
    y = s * axis.y;
    z = s * axis.z;
}

void CQuaternion::ToAngleAxis(CRadian& angle, CVector3& axis) const
{
    const float squaredLength = x * x + y * y + z * z;
    if (squaredLength > 0.0f)
    {
        angle = CRadian(2.0f * CMath::ACos(w).valueRadians());
        const float invLength = 1.0f / std::sqrt(squaredLength);
        axis.x = x * invLength;
        axis.y = y * invLength;
        axis.z = z * invLength;
    }
    else
    {
        // No rotation: any axis will do.
        angle = CRadian(0.0f);
        axis = CVector3(1.0f, 0.0f, 0.0f);
    }
}

void CQuaternion::FromAxes(const CVector3& xAxis, const CVector3& yAxis, const CVector3& zAxis)
{
    CMatrix3 rot;
    rot.FromAxes(xAxis, yAxis, zAxis);
    FromRotationMatrix(rot);
}

void CQuaternion::FromAxes(const CVector3* axes)
{
    FromAxes(axes[0], axes[1], axes[2]);
}

CVector3 CQuaternion::xAxis() const
{
    const float ty = 2.0f * y;
    const float tz = 2.0f * z;
    const float twy = ty * w;
    const float twz = tz * w;
    const float txy = ty * x;
    const float txz = tz * x;
    const float tyy = ty * y;
    const float tzz = tz * z;
    return CVector3(1.0f - (tyy + tzz), txy + twz, txz - twy);
}

CVector3 CQuaternion::yAxis() const
{
    const float tx = 2.0f * x;
    const float ty = 2.0f * y;
    const float tz = 2.0f * z;
    const float twx = tx * w;
    const float twz = tz * w;
    const float txx = tx * x;
    const float txy = ty * x;
    const float tyz = tz * y;
    const float tzz = tz * z;
    return CVector3(txy - twz, 1.0f - (txx + tzz), tyz + twx);
}

CVector3 CQuaternion::zAxis() const
{
    const float tx = 2.0f * x;
    const float ty = 2.0f * y;
    const float tz = 2.0f * z;
    const float twx = tx * w;
    const float twy = ty * w;
    const float txx = tx * x;
    const float txz = tz * x;
    const float tyy = ty * y;
    const float tyz = tz * y;
    return CVector3(txz + twy, tyz - twx, 1.0f - (txx + tyy));
}

float CQuaternion::Normalise()
{
    const float length = Norm();
    *this = *this * (1.0f / length);
    return length;
}

float CQuaternion::Norm() const
{
    return std::sqrt(w * w + x * x + y * y + z * z);
}

float CQuaternion::Dot(const CQuaternion& q) const
{
    return w * q.w + x * q.x + y * q.y + z * q.z;
}

CQuaternion CQuaternion::Inverse() const
{
    const float squaredNorm = w * w + x * x + y * y + z * z;
    if (squaredNorm > 0.0f)
    {
        const float inv = 1.0f / squaredNorm;
        return CQuaternion(w * inv, -x * inv, -y * inv, -z * inv);
    }
    // A zero quaternion has no inverse; the zero quaternion flags it.
    return CQuaternion(0.0f, 0.0f, 0.0f, 0.0f);
}

CQuaternion CQuaternion::UnitInverse() const
{
    return CQuaternion(w, -x, -y, -z);
}

CQuaternion CQuaternion::Exp() const
{
    // For q = w + A (x i + y j + z k) with (x, y, z) of unit length,
    // exp(q) = e^w (cos(A) + sin(A) (x i + y j + z k)); near A = 0 use
    // sin(A) / A = 1.
    const CRadian angle(std::sqrt(x * x + y * y + z * z));
    const float s = CMath::Sin(angle);
    const float expW = std::exp(w);

    CQuaternion result;
    result.w = expW * CMath::Cos(angle);
    if (std::fabs(angle.valueRadians()) >= kEpsilon)
    {
        const float coeff = expW * (s / angle.valueRadians());
        result.x = coeff * x;
        result.y = coeff * y;
        result.z = coeff * z;
    }
    else
    {
        result.x = expW * x;
        result.y = expW * y;
        result.z = expW * z;
    }
    return result;
}

CQuaternion CQuaternion::Log() const
{
    // For q = cos(A) + sin(A) (x i + y j + z k) with (x, y, z) of unit
    // length, log(q) = A / sin(A) (x i + y j + z k); near sin(A) = 0 the
    // factor is taken as 1. atan2 gives A most stably.
    CQuaternion result(0.0f, x, y, z);
    if (std::fabs(w) < 1.0f)
    {
        const float normV = std::sqrt(x * x + y * y + z * z);
        const CRadian angle = CMath::ATan2(normV, w);
        const float s = CMath::Sin(angle);
        if (std::fabs(s) >= kEpsilon)
        {
            const float coeff = angle.valueRadians() / s;
            result.x = coeff * x;
            result.y = coeff * y;
            result.z = coeff * z;
        }
    }
    return result;
}

CRadian CQuaternion::GetYaw() const
{
    // atan2 of the local z axis's x over its z.
    const float tx = 2.0f * x;
    const float ty = 2.0f * y;
    const float tz = 2.0f * z;
    const float twy = ty * w;
    const float txx = tx * x;
    const float txz = tz * x;
    const float tyy = ty * y;
    return CMath::ATan2(txz + twy, 1.0f - (txx + tyy));
}

CRadian CQuaternion::GetPitch() const
{
    // atan2 of the local y axis's z over its y.
    const float tx = 2.0f * x;
    const float tz = 2.0f * z;
    const float twx = tx * w;
    const float txx = tx * x;
    const float tyz = tz * y;
    const float tzz = tz * z;
    return CMath::ATan2(tyz + twx, 1.0f - (txx + tzz));
}

CRadian CQuaternion::GetRoll() const
{
    // atan2 of the local x axis's y over its x.
    const float ty = 2.0f * y;
    const float tz = 2.0f * z;
    const float twz = tz * w;
    const float txy = ty * x;
    const float tyy = ty * y;
    const float tzz = tz * z;
    return CMath::ATan2(txy + twz, 1.0f - (tyy + tzz));
}

bool CQuaternion::Equals(const CQuaternion& q, const CRadian& tolerance) const
{
    // q and -q are the same rotation: the angle between the two rotations
    // is acos(2 d^2 - 1).
    const float d = Dot(q);
    const CRadian angle = CMath::ACos(2.0f * d * d - 1.0f);
    return std::fabs(angle.valueRadians()) <= tolerance.valueRadians();
}

CQuaternion CQuaternion::Slerp(float t, const CQuaternion& p, const CQuaternion& q, bool shortestPath)
{
    float cosine = p.Dot(q);
    CQuaternion target = q;
    if (cosine < 0.0f && shortestPath)
    {
        cosine = -cosine;
        target = CQuaternion(-q.w, -q.x, -q.y, -q.z);
    }

    if (std::fabs(cosine) < 1.0f - kEpsilon)
    {
        const float sine = std::sqrt(1.0f - cosine * cosine);
        const CRadian angle = CMath::ATan2(sine, cosine);
        const float invSine = 1.0f / sine;
        const float coeff0 = CMath::Sin(CRadian((1.0f - t) * angle.valueRadians())) * invSine;
        const float coeff1 = CMath::Sin(CRadian(t * angle.valueRadians())) * invSine;
        return p * coeff0 + target * coeff1;
    }

    // The two are nearly equal (or nearly opposite, where no single arc is
    // preferred): interpolate linearly and renormalise.
    CQuaternion result = p * (1.0f - t) + target * t;
    result.Normalise();
    return result;
}

CQuaternion CQuaternion::operator*(const CQuaternion& q) const
{
    return CQuaternion(w * q.w - x * q.x - y * q.y - z * q.z,
                       w * q.x + x * q.w + y * q.z - z * q.y,
                       w * q.y + y * q.w + z * q.x - x * q.z,
                       w * q.z + z * q.w + x * q.y - y * q.x);
}

CVector3 CQuaternion::operator*(const CVector3& v) const
{
    // v + 2w (u x v) + 2 u x (u x v), with u the vector part.
    const CVector3 u(x, y, z);
    CVector3 uv = u.CrossProduct(v);
    CVector3 uuv = u.CrossProduct(uv);
    uv *= 2.0f * w;
    uuv *= 2.0f;
    return v + uv + uuv;
}

CQuaternion CQuaternion::operator*(float s) const
{
    return CQuaternion(s * w, s * x, s * y, s * z);
}

CQuaternion CQuaternion::operator+(const CQuaternion& q) const
{
    return CQuaternion(w + q.w, x + q.x, y + q.y, z + q.z);
}

CQuaternion CQuaternion::operator-(const CQuaternion& q) const
{
    return CQuaternion(w - q.w, x - q.x, y - q.y, z - q.z);
}

CQuaternion& CQuaternion::operator*=(const CQuaternion& q)
{
    *this = *this * q;
    return *this;
}

}
