#ifndef TORVANEMATH_ANGLE_H
#define TORVANEMATH_ANGLE_H

// The three angle types live together: each converts from and mixes with the
// others, so none of them is complete without the rest.

#include <TorvaneMath/Constants.h>
#include <TorvaneMath/MathExport.h>

namespace TorvaneMath
{

/// An angle in radians.
class TORVANE_MATH_API CRadian
{
public:
    /// Angle of r radians (0 by default).
    explicit CRadian(float r = 0.0f) : mRad(r) {}
    /// The same angle as a degree value.
    inline CRadian(const CDegree& d);

    /// Assigns r radians.
    CRadian& operator=(float r) { mRad = r; return *this; }
    /// Assigns a degree value, converted to radians.
    inline CRadian& operator=(const CDegree& d);

    /// The stored value in radians.
    float valueRadians() const { return mRad; }
    /// The value in degrees.
    float valueDegrees() const { return mRad * RAD_TO_DEG; }
    /// The value in the math library's angle units.
    inline float valueAngleUnits() const;

    /// The angle itself.
    const CRadian& operator+() const { return *this; }
    /// Sum of two angles.
    CRadian operator+(const CRadian& r) const { return CRadian(mRad + r.mRad); }
    /// Sum with a degree value converted to radians.
    inline CRadian operator+(const CDegree& d) const;
    /// Adds an angle.
    CRadian& operator+=(const CRadian& r) { mRad += r.mRad; return *this; }
    /// Adds a degree value converted to radians.
    inline CRadian& operator+=(const CDegree& d);
    /// The negated angle.
    CRadian operator-() const { return CRadian(-mRad); }
    /// Difference of two angles.
    CRadian operator-(const CRadian& r) const { return CRadian(mRad - r.mRad); }
    /// Difference with a degree value converted to radians.
    inline CRadian operator-(const CDegree& d) const;
    /// Subtracts an angle.
    CRadian& operator-=(const CRadian& r) { mRad -= r.mRad; return *this; }
    /// Subtracts a degree value converted to radians.
    inline CRadian& operator-=(const CDegree& d);
    /// The angle scaled by f.
    CRadian operator*(float f) const { return CRadian(mRad * f); }
    /// The product of the two values.
    CRadian operator*(const CRadian& r) const { return CRadian(mRad * r.mRad); }
    /// Scales the angle by f.
    CRadian& operator*=(float f) { mRad *= f; return *this; }
    /// The angle divided by f.
    CRadian operator/(float f) const { return CRadian(mRad / f); }
    /// Divides the angle by f.
    CRadian& operator/=(float f) { mRad /= f; return *this; }

    bool operator<(const CRadian& r) const { return mRad < r.mRad; }
    bool operator<=(const CRadian& r) const { return mRad <= r.mRad; }
    bool operator==(const CRadian& r) const { return mRad == r.mRad; }
    bool operator!=(const CRadian& r) const { return mRad != r.mRad; }
    bool operator>=(const CRadian& r) const { return mRad >= r.mRad; }
    bool operator>(const CRadian& r) const { return mRad > r.mRad; }

private:
    float mRad;
};

/// An angle in degrees.
class TORVANE_MATH_API CDegree
{
public:
    /// Angle of d degrees (0 by default).
    explicit CDegree(float d = 0.0f) : mDeg(d) {}
    /// The same angle as a radian value.
    CDegree(const CRadian& r) : mDeg(r.valueDegrees()) {}

    /// Assigns d degrees.
    CDegree& operator=(float d) { mDeg = d; return *this; }
    /// Assigns a radian value, converted to degrees.
    CDegree& operator=(const CRadian& r) { mDeg = r.valueDegrees(); return *this; }

    /// The stored value in degrees.
    float valueDegrees() const { return mDeg; }
    /// The value in radians.
    float valueRadians() const { return mDeg * DEG_TO_RAD; }
    /// The value in the math library's angle units.
    inline float valueAngleUnits() const;

    /// The angle itself.
    const CDegree& operator+() const { return *this; }
    /// Sum of two angles.
    CDegree operator+(const CDegree& d) const { return CDegree(mDeg + d.mDeg); }
    /// Sum with a radian value converted to degrees.
    CDegree operator+(const CRadian& r) const { return CDegree(mDeg + r.valueDegrees()); }
    /// Adds an angle.
    CDegree& operator+=(const CDegree& d) { mDeg += d.mDeg; return *this; }
    /// Adds a radian value converted to degrees.
    CDegree& operator+=(const CRadian& r) { mDeg += r.valueDegrees(); return *this; }
    /// The negated angle.
    CDegree operator-() const { return CDegree(-mDeg); }
    /// Difference of two angles.
    CDegree operator-(const CDegree& d) const { return CDegree(mDeg - d.mDeg); }
    /// Difference with a radian value converted to degrees.
    CDegree operator-(const CRadian& r) const { return CDegree(mDeg - r.valueDegrees()); }
    /// Subtracts an angle.
    CDegree& operator-=(const CDegree& d) { mDeg -= d.mDeg; return *this; }
    /// Subtracts a radian value converted to degrees.
    CDegree& operator-=(const CRadian& r) { mDeg -= r.valueDegrees(); return *this; }
    /// The angle scaled by f.
    CDegree operator*(float f) const { return CDegree(mDeg * f); }
    /// The product of the two values.
    CDegree operator*(const CDegree& d) const { return CDegree(mDeg * d.mDeg); }
    /// Scales the angle by f.
    CDegree& operator*=(float f) { mDeg *= f; return *this; }
    /// The angle divided by f.
    CDegree operator/(float f) const { return CDegree(mDeg / f); }
    /// Divides the angle by f.
    CDegree& operator/=(float f) { mDeg /= f; return *this; }

    bool operator<(const CDegree& d) const { return mDeg < d.mDeg; }
    bool operator<=(const CDegree& d) const { return mDeg <= d.mDeg; }
    bool operator==(const CDegree& d) const { return mDeg == d.mDeg; }
    bool operator!=(const CDegree& d) const { return mDeg != d.mDeg; }
    bool operator>=(const CDegree& d) const { return mDeg >= d.mDeg; }
    bool operator>(const CDegree& d) const { return mDeg > d.mDeg; }

private:
    float mDeg;
};

/// An angle in the math library's current angle unit (degrees).
class TORVANE_MATH_API CAngle
{
public:
    /// Angle of a angle units.
    explicit CAngle(float a) : mAngle(a) {}
    /// Assigns a angle units.
    CAngle& operator=(float a) { mAngle = a; return *this; }

    /// The angle in radians.
    inline operator CRadian() const;
    /// The angle in degrees.
    inline operator CDegree() const;

private:
    float mAngle;
};

inline CRadian::CRadian(const CDegree& d) : mRad(d.valueRadians()) {}
inline CRadian& CRadian::operator=(const CDegree& d) { mRad = d.valueRadians(); return *this; }
inline CRadian CRadian::operator+(const CDegree& d) const { return CRadian(mRad + d.valueRadians()); }
inline CRadian& CRadian::operator+=(const CDegree& d) { mRad += d.valueRadians(); return *this; }
inline CRadian CRadian::operator-(const CDegree& d) const { return CRadian(mRad - d.valueRadians()); }
inline CRadian& CRadian::operator-=(const CDegree& d) { mRad -= d.valueRadians(); return *this; }

}

// The angle-unit members are defined in Math.h, after CMath, which declares
// the math library's conversions they call.
#include <TorvaneMath/Math.h>

#endif
