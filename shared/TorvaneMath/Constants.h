#ifndef TORVANEMATH_CONSTANTS_H
#define TORVANEMATH_CONSTANTS_H

namespace TorvaneMath
{
// Angle constants in single precision. They are constant expressions rather
// than values computed by each library at load time: the values are the same
// (pi from atan(1) * 4 rounded to float, the rest derived from that float),
// and no static initialiser of another file can ever see them still zero.

/// Pi rounded to float: 3.14159274.
constexpr float PI = static_cast<float>(3.14159265358979323846);
/// Pi times two: 6.28318548.
constexpr float TWO_PI = PI * 2.0f;
/// Pi halved: 1.57079637.
constexpr float HALF_PI = PI * 0.5f;
/// Radians per degree: 0.0174532924.
constexpr float DEG_TO_RAD = PI / 180.0f;
/// Degrees per radian: 57.2957764.
constexpr float RAD_TO_DEG = 180.0f / PI;
}

#endif
