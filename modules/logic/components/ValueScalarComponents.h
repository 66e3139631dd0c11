#ifndef AXILANE_VALUESCALARCOMPONENTS_H
#define AXILANE_VALUESCALARCOMPONENTS_H

// Components that hold one scalar: a flag, a whole number, a decimal
// number, a text, an angle in degrees or one in radians. Each shows its
// value as the one row "Object"; nothing converts between the two angles.

#include "logic/components/SceneComponentKinds.h"
#include "logic/components/ValueComponent.h"

namespace Axilane
{

/// A flag: "Object" is "True" or "False".
class CComponentBool : public CValueComponent<CComponentBool, TorvaneApi::IComponentBool>
{
public:
    using CValueComponent::CValueComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();
};

/// A 32-bit whole number.
class CComponentInteger : public CValueComponent<CComponentInteger, TorvaneApi::IComponentInteger>
{
public:
    using CValueComponent::CValueComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();
};

/// A 32-bit decimal number.
class CComponentFloat : public CValueComponent<CComponentFloat, TorvaneApi::IComponentFloat>
{
public:
    using CValueComponent::CValueComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();
};

/// A text, kept as given.
class CComponentString : public CValueComponent<CComponentString, TorvaneApi::IComponentString>
{
public:
    using CValueComponent::CValueComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();
};

/// An angle in degrees, shown and written as whole degrees.
class CComponentDegree : public CValueComponent<CComponentDegree, TorvaneApi::IComponentDegree>
{
public:
    using CValueComponent::CValueComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();
};

/// An angle in radians.
class CComponentRadian : public CValueComponent<CComponentRadian, TorvaneApi::IComponentRadian>
{
public:
    using CValueComponent::CValueComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();
};

}

#endif
