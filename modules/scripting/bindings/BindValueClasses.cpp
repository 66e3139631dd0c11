// The value classes: small mathematical values that scripts create, copy and
// compute with. Unlike the engine's interfaces they have constructors and
// operators, and a script's object holds its own copy of the value.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSteps.h"

#include <TorvaneApi/ColourValue.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Matrix3.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Rectangle.h>
#include <TorvaneMath/Vector2.h>
#include <TorvaneMath/Vector3.h>
#include <TorvaneMath/Vector4.h>

#include <vector>

namespace Quillex
{

namespace
{

using luabind::class_;
using luabind::constructor;
using luabind::other;
using luabind::self;
using TorvaneApi::CColourValue;
using TorvaneMath::CDegree;
using TorvaneMath::CMatrix3;
using TorvaneMath::CQuaternion;
using TorvaneMath::CRadian;
using TorvaneMath::CRectangle;
using TorvaneMath::CVector2;
using TorvaneMath::CVector3;
using TorvaneMath::CVector4;

// The rectangle is a plain record in the math library; its script
// operations live here.

/// Stores all four components.
void SetRectangle(CRectangle& rectangle, float left, float top, float right, float bottom)
{
    // Writes through the reference, so the script's own rectangle changes and no new object
    // appears in Lua. The sides are not put in order here: Set(10, 0, 4, 5) is taken as given, and
    // Width then answers 4 - 10 = -6.
    rectangle = CRectangle(left, top, right, bottom);
}

/// The four components as an array (left, top, right, bottom): Lua has no
/// form for the address of the floats themselves.
std::vector<float> GetRectangle(const CRectangle& rectangle)
{
    // Same order as the parameters of SetRectangle, so the array lines up with what Set takes. The
    // vector is built by value: later setter calls on the rectangle leave an array already handed
    // out unchanged.
    return {rectangle.left, rectangle.top, rectangle.right, rectangle.bottom};
}

/// Right minus left, signed.
float RectangleWidth(const CRectangle& rectangle) { return rectangle.right - rectangle.left; }
/// Bottom minus top, signed.
float RectangleHeight(const CRectangle& rectangle) { return rectangle.bottom - rectangle.top; }
// luabind treats a free function as a method when its first parameter is the object, so
// r:GetLeft() passes r as `rectangle`.
float RectangleLeft(const CRectangle& rectangle) { return rectangle.left; }
float RectangleTop(const CRectangle& rectangle) { return rectangle.top; }
float RectangleRight(const CRectangle& rectangle) { return rectangle.right; }
float RectangleBottom(const CRectangle& rectangle) { return rectangle.bottom; }
// The parameter must stay a non-const reference; taken by value, the setter would change a
// temporary copy and the script would see nothing. Each setter moves one side alone, so the size
// changes with it: with left 2 and right 10, SetLeft(4) takes Width from 8 to 6.
void SetRectangleLeft(CRectangle& rectangle, float value) { rectangle.left = value; }
void SetRectangleTop(CRectangle& rectangle, float value) { rectangle.top = value; }
void SetRectangleRight(CRectangle& rectangle, float value) { rectangle.right = value; }
void SetRectangleBottom(CRectangle& rectangle, float value) { rectangle.bottom = value; }

class_<CRectangle> RectangleClass()
{
    // The string is the name scripts construct by. Until BindValueClasses hands the returned
    // object to module()[...], the definitions are only collected in C++ and Lua knows nothing of
    // them.
    class_<CRectangle> bound("Rectangle");
    // Lua assignment copies a reference, so after b = a both names change together; the copy
    // constructor gives scripts an independent rectangle with b = Rectangle(a).
    bound.def(constructor<>())
        .def(constructor<const CRectangle&>())
        .def(constructor<float, float, float, float>())
        .def("Set", &SetRectangle)
        .def("Get", &GetRectangle)
        .def("Width", &RectangleWidth)
        .def("Height", &RectangleHeight)
        .def("GetLeft", &RectangleLeft)
        .def("GetTop", &RectangleTop)
        .def("GetRight", &RectangleRight)
        .def("GetBottom", &RectangleBottom)
        .def("SetLeft", &SetRectangleLeft)
        .def("SetTop", &SetRectangleTop)
        .def("SetRight", &SetRectangleRight)
        .def("SetBottom", &SetRectangleBottom);
    return bound;
}

/// The component-wise and scalar arithmetic and the equality every vector
/// class has.
template <class Vector>
void DefVectorOperators(class_<Vector>& bound)
{
    // Each entry instantiates the matching C++ operator, so a class passed here must have them
    // all. The two forms of * share one Lua metamethod, as do those of /, and luabind picks by the
    // type of the right operand: v * 2 takes the float form, v * w the vector form. The number is
    // accepted on the right only; 2 * v has no entry. Lua derives ~= from the equality.
    bound.def(self - other<const Vector&>())
        .def(self == other<const Vector&>())
        .def(self + other<const Vector&>())
        .def(self * other<const Vector&>())
        .def(self * float())
        .def(self / other<const Vector&>())
        .def(self / float());
}

class_<CVector3> Vector3Class()
{
    class_<CVector3> bound("Vector3");
    // A bare member pointer works only while the name has a single overload. If CVector3 gained a
    // second SetVector or Length, def could not deduce which is meant and the entry would need a
    // cast, as in QuaternionClass.
    bound.def(constructor<>())
        .def(constructor<float, float, float>())
        .def("Set", &CVector3::SetVector)
        .def("GetX", &CVector3::GetX)
        .def("GetY", &CVector3::GetY)
        .def("GetZ", &CVector3::GetZ)
        .def("SetX", &CVector3::SetX)
        .def("SetY", &CVector3::SetY)
        .def("SetZ", &CVector3::SetZ)
        .def("Length", &CVector3::Length)
        .def("SquaredLength", &CVector3::SquaredLength)
        .def("DotProduct", &CVector3::DotProduct)
        .def("Normalise", &CVector3::Normalise)
        .def("CrossProduct", &CVector3::CrossProduct)
        .def("MidPoint", &CVector3::MidPoint)
        .def("Perpendicular", &CVector3::Perpendicular)
        .def("NormalisedCopy", &CVector3::NormalisedCopy)
        .def("Reflect", &CVector3::Reflect);
    DefVectorOperators(bound);
    // Placed outside DefVectorOperators because that template also serves CVector4, which would
    // then need an operator< too. Lua turns a > b into b < a, so this one entry serves both
    // comparisons.
    bound.def(self < other<const CVector3&>());
    return bound;
}

class_<CVector4> Vector4Class()
{
    class_<CVector4> bound("Vector4");
    bound.def(constructor<>())
        .def(constructor<float, float, float, float>())
        .def("Set", &CVector4::SetVector)
        .def("GetX", &CVector4::GetX)
        .def("GetY", &CVector4::GetY)
        .def("GetZ", &CVector4::GetZ)
        .def("SetX", &CVector4::SetX)
        .def("SetY", &CVector4::SetY)
        .def("SetZ", &CVector4::SetZ)
        .def("DotProduct", &CVector4::DotProduct);
    // Only the shared set: unlike the other two vector classes, this one gives scripts no
    // ordering, so v < w raises a Lua error.
    DefVectorOperators(bound);
    return bound;
}

class_<CVector2> Vector2Class()
{
    class_<CVector2> bound("Vector2");
    bound.def(constructor<>())
        .def(constructor<float, float>())
        .def("Set", &CVector2::SetVector)
        .def("GetX", &CVector2::GetX)
        .def("GetY", &CVector2::GetY)
        .def("SetX", &CVector2::SetX)
        .def("SetY", &CVector2::SetY)
        .def("Length", &CVector2::Length)
        .def("SquaredLength", &CVector2::SquaredLength)
        .def("DotProduct", &CVector2::DotProduct)
        .def("Normalise", &CVector2::Normalise)
        .def("CrossProduct", &CVector2::CrossProduct)
        .def("MidPoint", &CVector2::MidPoint)
        .def("Perpendicular", &CVector2::Perpendicular)
        .def("NormalisedCopy", &CVector2::NormalisedCopy)
        .def("Reflect", &CVector2::Reflect);
    DefVectorOperators(bound);
    // table.sort compares with < when it gets no function of its own, so this entry is what it
    // calls for a list of Vector2 objects.
    bound.def(self < other<const CVector2&>());
    return bound;
}

class_<CMatrix3> Matrix3Class()
{
    class_<CMatrix3> bound("Matrix3");
    // Every operator here takes a second matrix, so a product with a number or a vector finds no
    // overload.
    bound.def(constructor<>())
        .def(constructor<float, float, float, float, float, float, float, float, float>())
        .def("GetColumn", &CMatrix3::GetColumn)
        .def("SetColumn", &CMatrix3::SetColumn)
        .def("FromAxes", &CMatrix3::FromAxes)
        .def("Transpose", &CMatrix3::Transpose)
        .def("Determinant", &CMatrix3::Determinant)
        .def("SingularValueDecomposition", &CMatrix3::SingularValueDecomposition)
        .def("SingularValueComposition", &CMatrix3::SingularValueComposition)
        .def("Orthonormalize", &CMatrix3::Orthonormalize)
        .def("QDUDecomposition", &CMatrix3::QDUDecomposition)
        .def("SpectralNorm", &CMatrix3::SpectralNorm)
        .def(self == other<const CMatrix3&>())
        .def(self + other<const CMatrix3&>())
        .def(self - other<const CMatrix3&>())
        .def(self * other<const CMatrix3&>());
    return bound;
}

// Exact signatures for the casts in QuaternionClass. A cast picks the overload that matches
// parameter for parameter; if the library's signature changes, it stops compiling instead of
// binding another overload unnoticed.
typedef void (CQuaternion::*AngleAxisSetter)(const CRadian&, const CVector3&);
typedef void (CQuaternion::*AxesSetter)(const CVector3&, const CVector3&, const CVector3&);

class_<CQuaternion> QuaternionClass()
{
    class_<CQuaternion> bound("Quaternion");
    // The constructors differ in argument count, from none to four, so the count alone settles
    // which one can match; the types must still fit. The angle form takes a Radian, so a value in
    // degrees goes in as Quaternion(Radian(Degree(90)), axis). Multiplication has three forms,
    // chosen by whether the right operand is a quaternion, a number or a Vector3.
    bound.def(constructor<>())
        .def(constructor<float, float, float, float>())
        .def(constructor<const CQuaternion&>())
        .def(constructor<const CRadian&, const CVector3&>())
        .def(constructor<const CVector3&, const CVector3&, const CVector3&>())
        .def("FromAngleAxis", static_cast<AngleAxisSetter>(&CQuaternion::FromAngleAxis))
        .def("FromAxes", static_cast<AxesSetter>(&CQuaternion::FromAxes))
        .def("xAxis", &CQuaternion::xAxis)
        .def("yAxis", &CQuaternion::yAxis)
        .def("zAxis", &CQuaternion::zAxis)
        .def("Dot", &CQuaternion::Dot)
        .def("Norm", &CQuaternion::Norm)
        .def("Normalise", &CQuaternion::Normalise)
        .def("Inverse", &CQuaternion::Inverse)
        .def("UnitInverse", &CQuaternion::UnitInverse)
        .def("Exp", &CQuaternion::Exp)
        .def("Log", &CQuaternion::Log)
        .def("GetRoll", &CQuaternion::GetRoll)
        .def("GetPitch", &CQuaternion::GetPitch)
        .def("GetYaw", &CQuaternion::GetYaw)
        .def("Equals", &CQuaternion::Equals)
        .def(self + other<const CQuaternion&>())
        .def(self - other<const CQuaternion&>())
        .def(self * other<const CQuaternion&>())
        .def(self * float())
        .def(self * other<const CVector3&>())
        .def(self == other<const CQuaternion&>());
    return bound;
}

/// The readings both angle classes answer.
template <class Angle>
void DefAngleValues(class_<Angle>& bound)
{
    // Both classes get the same three names, so script code that reads an angle through them works
    // with a Radian and a Degree alike.
    bound.def("ValueDegrees", &Angle::valueDegrees)
        .def("ValueRadians", &Angle::valueRadians)
        .def("ValueAngleUnits", &Angle::valueAngleUnits);
}

class_<CRadian> RadianClass()
{
    class_<CRadian> bound("Radian");
    // Three of the constructors take one argument, and luabind picks by its type: a number, a
    // Radian or a Degree. The last is how scripts convert between the units; DegreeClass has the
    // reverse.
    bound.def(constructor<>())
        .def(constructor<float>())
        .def(constructor<const CRadian&>())
        .def(constructor<const CDegree&>());
    DefAngleValues(bound);
    // Sums and differences take either unit on the right, but < and == are bound for another
    // Radian only. Convert before comparing: Radian(1) < Radian(Degree(90)) compares 1 with about
    // 1.57.
    bound.def(self + other<const CRadian&>())
        .def(self + other<const CDegree&>())
        .def(self - other<const CRadian&>())
        .def(self - other<const CDegree&>())
        .def(self * other<const CRadian&>())
        .def(self * float())
        .def(self / float())
        .def(self < other<const CRadian&>())
        .def(self == other<const CRadian&>());
    return bound;
}

class_<CDegree> DegreeClass()
{
    class_<CDegree> bound("Degree");
    bound.def(constructor<>())
        .def(constructor<float>())
        .def(constructor<const CDegree&>())
        .def(constructor<const CRadian&>());
    DefAngleValues(bound);
    // The comparisons and the product of two angles take a Degree on the right, so a Radian goes
    // through Degree(r) first; sums and differences need no such step.
    bound.def(self + other<const CRadian&>())
        .def(self + other<const CDegree&>())
        .def(self - other<const CRadian&>())
        .def(self - other<const CDegree&>())
        .def(self * float())
        .def(self * other<const CDegree&>())
        .def(self / float())
        .def(self < other<const CDegree&>())
        .def(self <= other<const CDegree&>())
        .def(self == other<const CDegree&>());
    return bound;
}

class_<CColourValue> ColourValueClass()
{
    class_<CColourValue> bound("ColourValue");
    // The two constructors from numbers are told apart by count, three or four. Multiplication and
    // division take a number on the right, not a second colour.
    bound.def(constructor<>())
        .def(constructor<float, float, float, float>())
        .def(constructor<float, float, float>())
        .def(constructor<const CColourValue&>())
        .def(self + other<const CColourValue&>())
        .def(self - other<const CColourValue&>())
        .def(self * float())
        .def(self / float())
        .def(self == other<const CColourValue&>());
    return bound;
}

}

void BindValueClasses(lua_State* state)
{
    // module() without a name puts the class in Lua's global table. The order of these statements
    // is free: no class here names a base, and luabind looks parameter types up when a call is
    // made, so Radian can mention Degree before Degree is registered.
    luabind::module(state)[RectangleClass()];
    luabind::module(state)[Vector3Class()];
    luabind::module(state)[Vector4Class()];
    luabind::module(state)[Vector2Class()];
    luabind::module(state)[Matrix3Class()];
    luabind::module(state)[QuaternionClass()];
    luabind::module(state)[RadianClass()];
    luabind::module(state)[DegreeClass()];
    luabind::module(state)[ColourValueClass()];
}

}
