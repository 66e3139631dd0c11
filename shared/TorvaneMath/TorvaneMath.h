#ifndef TORVANEMATH_TORVANEMATH_H
#define TORVANEMATH_TORVANEMATH_H

// Every value type of the math library in one include.

#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Constants.h>
#include <TorvaneMath/Math.h>
#include <TorvaneMath/Matrix3.h>
#include <TorvaneMath/Matrix4.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Rectangle.h>
#include <TorvaneMath/Vector2.h>
#include <TorvaneMath/Vector3.h>
#include <TorvaneMath/Vector4.h>

#endif
