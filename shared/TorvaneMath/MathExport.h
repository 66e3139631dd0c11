#ifndef TORVANEMATH_MATHEXPORT_H
#define TORVANEMATH_MATHEXPORT_H

// Every class of the shared headers keeps default visibility so that
// dynamic_cast and typeinfo agree across the dlopen'ed module libraries,
// whatever visibility a library is compiled with.
#define TORVANE_MATH_API __attribute__((visibility("default")))

namespace TorvaneMath
{
class CRadian;
class CDegree;
class CAngle;
class CMath;
class CVector2;
class CVector3;
class CVector4;
class CMatrix3;
class CMatrix4;
class CQuaternion;
}

#endif
