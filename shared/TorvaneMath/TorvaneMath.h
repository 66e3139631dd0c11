#ifndef TORVANEMATH_TORVANEMATH_H
#define TORVANEMATH_TORVANEMATH_H

// Every value type of the math library in one include.

#include "Angle.h"
#include "Constants.h"
#include "Math.h"
#include "Matrix3.h"
#include "Matrix4.h"
#include "Quaternion.h"
#include "Rectangle.h"
#include "Vector2.h"
#include "Vector3.h"
#include "Vector4.h"

#endif
