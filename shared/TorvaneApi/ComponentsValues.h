#ifndef TORVANEAPI_COMPONENTSVALUES_H
#define TORVANEAPI_COMPONENTSVALUES_H

// The typed interfaces of the components that hold a plain value: a flag, a
// number, a text, a vector, a matrix, a rotation or an angle. Small values
// are read and written whole; compound ones are handed out as writable views.

#include <TorvaneApi/ComponentLinks.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Matrix3.h>
#include <TorvaneMath/Matrix4.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector2.h>
#include <TorvaneMath/Vector3.h>
#include <TorvaneMath/Vector4.h>

#include <cstdint>
#include <string>

namespace TorvaneApi
{

/// A true-or-false value.
class TORVANE_COMPONENT_API IComponentBool : public IComponentScalar<bool>
{
public:
    using IComponentScalar::IComponentScalar;
};

/// A 32-bit whole number.
class TORVANE_COMPONENT_API IComponentInteger : public IComponentScalar<int32_t>
{
public:
    using IComponentScalar::IComponentScalar;
};

/// A decimal number.
class TORVANE_COMPONENT_API IComponentFloat : public IComponentScalar<float>
{
public:
    using IComponentScalar::IComponentScalar;
};

/// A text.
class TORVANE_COMPONENT_API IComponentString : public IComponentAggregate<std::string>
{
public:
    using IComponentAggregate::IComponentAggregate;
};

/// A 2-D vector.
class TORVANE_COMPONENT_API IComponentVector2 : public IComponentAggregate<TorvaneMath::CVector2>
{
public:
    using IComponentAggregate::IComponentAggregate;
};

/// A 3-D vector.
class TORVANE_COMPONENT_API IComponentVector3 : public IComponentAggregate<TorvaneMath::CVector3>
{
public:
    using IComponentAggregate::IComponentAggregate;
};

/// A 4-D vector.
class TORVANE_COMPONENT_API IComponentVector4 : public IComponentAggregate<TorvaneMath::CVector4>
{
public:
    using IComponentAggregate::IComponentAggregate;
};

/// A 3x3 matrix.
class TORVANE_COMPONENT_API IComponentMatrix3 : public IComponentAggregate<TorvaneMath::CMatrix3>
{
public:
    using IComponentAggregate::IComponentAggregate;
};

/// A 4x4 matrix.
class TORVANE_COMPONENT_API IComponentMatrix4 : public IComponentAggregate<TorvaneMath::CMatrix4>
{
public:
    using IComponentAggregate::IComponentAggregate;
};

/// A rotation.
class TORVANE_COMPONENT_API IComponentQuaternion : public IComponentAggregate<TorvaneMath::CQuaternion>
{
public:
    using IComponentAggregate::IComponentAggregate;
};

/// An angle in radians.
class TORVANE_COMPONENT_API IComponentRadian : public IComponentAggregate<TorvaneMath::CRadian>
{
public:
    using IComponentAggregate::IComponentAggregate;
};

/// An angle in degrees.
class TORVANE_COMPONENT_API IComponentDegree : public IComponentAggregate<TorvaneMath::CDegree>
{
public:
    using IComponentAggregate::IComponentAggregate;
};

}

#endif
