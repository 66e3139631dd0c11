#ifndef TORVANEMATH_MATH_H
#define TORVANEMATH_MATH_H

#include <cmath>

#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Constants.h>
#include <TorvaneMath/MathExport.h>

namespace TorvaneMath
{

/// Scalar helpers. The operations are static; an object of the class owns
/// the trigonometric look-up tables that Sin, Cos and Tan use on request.
class TORVANE_MATH_API CMath
{
public:
    /// Builds sine and tangent tables of trigTableSize entries over one turn,
    /// once per process: the first CMath (or table look-up, at 4096 entries)
    /// fixes them, and later objects share them unchanged.
    explicit CMath(unsigned int trigTableSize = 4096);
    ~CMath();

    /// Absolute value of an integer.
    static int IAbs(int a) { return a < 0 ? -a : a; }
    /// Ceiling as an integer.
    static int ICeil(float f) { return static_cast<int>(std::ceil(f)); }
    /// Floor as an integer.
    static int IFloor(float f) { return static_cast<int>(std::floor(f)); }

    /// Absolute value.
    static float Abs(float f) { return std::fabs(f); }
    /// Absolute value of an angle.
    static CRadian Abs(const CRadian& r) { return CRadian(std::fabs(r.valueRadians())); }
    /// Absolute value of an angle.
    static CDegree Abs(const CDegree& d) { return CDegree(std::fabs(d.valueDegrees())); }

    /// Smallest integral value not less than f.
    static float Ceil(float f) { return std::ceil(f); }
    /// Largest integral value not greater than f.
    static float Floor(float f) { return std::floor(f); }
    /// e raised to f.
    static float Exp(float f) { return std::exp(f); }
    /// Natural logarithm.
    static float Log(float f) { return std::log(f); }
    /// base raised to exponent.
    static float Pow(float base, float exponent) { return std::pow(base, exponent); }
    /// f squared.
    static float Sqr(float f) { return f * f; }
    /// Square root.
    static float Sqrt(float f) { return std::sqrt(f); }
    /// Square root of the angle's value.
    static CRadian Sqrt(const CRadian& r) { return CRadian(std::sqrt(r.valueRadians())); }
    /// Square root of the angle's value.
    static CDegree Sqrt(const CDegree& d) { return CDegree(std::sqrt(d.valueDegrees())); }

    /// 1, -1 or 0 by the sign of f.
    static float Sign(float f);
    /// Sign of the angle's value, as an angle.
    static CRadian Sign(const CRadian& r) { return CRadian(Sign(r.valueRadians())); }
    /// Sign of the angle's value, as an angle.
    static CDegree Sign(const CDegree& d) { return CDegree(Sign(d.valueDegrees())); }

    /// Arc cosine; arguments at or beyond -1 and 1 give pi and 0.
    static CRadian ACos(float f);
    /// Arc tangent.
    static CRadian ATan(float f) { return CRadian(std::atan(f)); }
    /// Arc tangent of y / x in the quadrant of (x, y).
    static CRadian ATan2(float y, float x) { return CRadian(std::atan2(y, x)); }

    /// Sine, from the look-up table when useTables is set.
    static float Sin(const CRadian& r, bool useTables = false) { return Sin(r.valueRadians(), useTables); }
    /// Sine of f radians, from the look-up table when useTables is set.
    static float Sin(float f, bool useTables = false) { return useTables ? SinTable(f) : std::sin(f); }
    /// Cosine, from the sine table when useTables is set.
    static float Cos(const CRadian& r, bool useTables = false) { return Cos(r.valueRadians(), useTables); }
    /// Cosine of f radians, from the sine table when useTables is set.
    static float Cos(float f, bool useTables = false) { return useTables ? SinTable(f + HALF_PI) : std::cos(f); }
    /// Tangent, from the look-up table when useTables is set.
    static float Tan(const CRadian& r, bool useTables = false) { return Tan(r.valueRadians(), useTables); }
    /// Tangent of f radians, from the look-up table when useTables is set.
    static float Tan(float f, bool useTables = false) { return useTables ? TanTable(f) : std::tan(f); }

    /// Degrees to radians.
    static float DegreesToRadians(float degrees) { return degrees * DEG_TO_RAD; }
    /// Radians to degrees.
    static float RadiansToDegrees(float radians) { return radians * RAD_TO_DEG; }

    /// Angle units to radians.
    static float AngleUnitsToRadians(float units);
    /// Radians to angle units.
    static float RadiansToAngleUnits(float radians);
    /// Angle units to degrees.
    static float AngleUnitsToDegrees(float units);
    /// Degrees to angle units (the unit is degrees, so the value itself).
    static float DegreesToAngleUnits(float degrees);

    /// Sine of f radians looked up in the table.
    static float SinTable(float f);
    /// Tangent of f radians looked up in the table.
    static float TanTable(float f);
};

inline float CRadian::valueAngleUnits() const { return CMath::RadiansToAngleUnits(mRad); }
inline float CDegree::valueAngleUnits() const { return CMath::DegreesToAngleUnits(mDeg); }
inline CAngle::operator CRadian() const { return CRadian(CMath::AngleUnitsToRadians(mAngle)); }
inline CAngle::operator CDegree() const { return CDegree(CMath::AngleUnitsToDegrees(mAngle)); }

}

#endif
